/*
 * Places catalogue kerbs in a cross-section and keeps the shared records of the section computed
 * last. WstawKraweznik looks the kerb up, RysujKraweznik walks its parts, and RysujObrys turns
 * each outline segment into section coordinates for the caller's line callback. Catalogue sizes
 * are in centimetres with y downwards, section coordinates in metres with elevation upwards, hence
 * the factor 0.01 and the minus signs. Each placed kerb appends to the global lists, so they must
 * be emptied before another section is computed.
 */
#include "tarvo2/sections/elementy_pp.h"

#include <algorithm>
#include <utility>

#include "tarvo2/sections/rys_pp.h"

namespace tarvo2 {

std::array<PunktMakro, MaxLiniaMakro> LiniaMakro{};
int32_t IloscLiniaMakro = 0;
std::array<PktPrzekroju, MaxTerenMakro> TerenMakro{};
int32_t IloscTerenMakro = 0;

void WyczyscMakro() {
  LiniaMakro.fill(PunktMakro{});
  IloscLiniaMakro = 0;
  TerenMakro.fill(PktPrzekroju{});
  IloscTerenMakro = 0;
}

void TerenMakroZTerenu(int32_t nr) {
  IloscTerenMakro = 0;
  if (nr < 0 || static_cast<size_t>(nr) >= TabelaPP.size()) return;
  const ListaPktPrzekroju& t = TabelaPP[static_cast<size_t>(nr)].Teren;
  // Limits a bad count to the slots of both arrays. The source list counts from 1 and TerenMakro
  // from 0: three points go from Pkt[1..3] to slots 0..2.
  const int32_t n = std::clamp(t.Ilosc, 0, std::min(MaxPktPrzekroju, MaxTerenMakro));
  for (int32_t i = 0; i < n; ++i) TerenMakro[static_cast<size_t>(i)] = t.Pkt[static_cast<size_t>(i + 1)];
  IloscTerenMakro = n;
}

std::vector<OdcinekOpis> ElementyOpis1;
std::vector<OdcinekOpis> ElementyOpis2;
std::vector<TrojkatOpis> TrojkatyOpis;

void WyczyscElementyOpis() {
  ElementyOpis1.clear();
  ElementyOpis2.clear();
  TrojkatyOpis.clear();
}

plat::TColor KolorCzesciKraweznika(const CzescKraweznika& c, const DaneKraweznika&) {
  if (c.Korpus) return plat::RGB(0, 0, 128);
  if (c.Warstwa == wpsLawaBet) return plat::RGB(128, 128, 128);
  if (c.Warstwa == wpsSciek) return plat::RGB(250, 100, 100);
  return plat::RGB(255, 255, 0);
}

PunktCm RysujObrys(const tablica& t, float odc, float rze, float strona, const LiniaElementu& l) {
  if (l)
    for (size_t i = 0; i + 1 < t.Punkty.size(); ++i) {
      const Punkt2D a = NaPrzekroj(t.Punkty[i], odc, rze, strona);
      const Punkt2D b = NaPrzekroj(t.Punkty[i + 1], odc, rze, strona);
      l(0, a.x, a.y, b.x, b.y);
    }
  return {t.WstawX, t.WstawY};
}

PunktCm RysujKraweznik(const DaneKraweznika& k, bool rysuj, float odc, float rze, float strona,
                       const LiniaElementu& l) {
  PunktCm w;
  // The parts are walked even when nothing is drawn, because the body's insertion point is read on
  // the way; WstawKraweznik relies on this for a reversed kerb.
  for (const CzescKraweznika& c : CzesciKraweznika(k)) {
    if (c.Korpus) w = {c.Obrys.WstawX, c.Obrys.WstawY};
    if (!rysuj || !l) continue;
    const plat::TColor kolor = KolorCzesciKraweznika(c, k);
    RysujObrys(c.Obrys, odc, rze, strona,
               [&](plat::TColor, double x1, double y1, double x2, double y2) {
                 l(kolor, x1, y1, x2, y2);
               });
  }
  return w;
}

SpodKrawedzi SpodKraweznikaNaPrzekroju(int32_t indeks, float odc, float rze, float strona) {
  if (indeks < 0 || static_cast<size_t>(indeks) >= KatalogKraweznikow.size()) return {};
  const DaneKraweznika& k = KatalogKraweznikow[static_cast<size_t>(indeks)];
  const SpodKrawedzi s = SpodKraweznika(k);
  // Both ends take their height from y1, so the line is level.
  const double y = static_cast<double>(rze) - 0.01 * (s.y1 - k.dy);
  return {static_cast<double>(odc) + static_cast<double>(strona) * 0.01 * s.x1, y,
          static_cast<double>(odc) + static_cast<double>(strona) * 0.01 * s.x2, y};
}

PunktCm WstawKraweznik(int32_t indeks, bool rysuj, float odc, float rze, float strona,
                       const TTypNawierzchni& element, const LiniaElementu& l) {
  if (indeks < 0 || static_cast<size_t>(indeks) >= KatalogKraweznikow.size()) return {};
  const DaneKraweznika k = KatalogKraweznikow[static_cast<size_t>(indeks)];
  const bool wprost = element.Wartosc > 0.0f;
  PunktCm w;
  // A first pass without drawing fetches the insertion point, then the origin moves by it and the
  // side flips. With odc = 5, rze = 100, strona = 1 and w = (15, 12) the kerb is placed at 5.15,
  // 99.88 with side -1, and gora below comes back to 100.
  if (!wprost) {
    w = RysujKraweznik(k, false, odc, rze, strona, {});
    odc = static_cast<float>(odc + strona * 0.01 * w.x);
    rze = static_cast<float>(rze - 0.01 * w.y);
    strona = -strona;
  }
  w = RysujKraweznik(k, rysuj, odc, rze, strona, l);
  SpodKrawedzi s = SpodKraweznikaNaPrzekroju(indeks, odc, rze, strona);
  // A negative side mirrors x and so reverses the two ends; the swap undoes that.
  if (strona < 0.0f) {
    std::swap(s.x1, s.x2);
    std::swap(s.y1, s.y2);
  }
  ElementyOpis2.push_back({s.x1, s.y1, s.x2, s.y2, element});
  const double gora = static_cast<double>(rze) + 0.01 * w.y;
  TrojkatyOpis.push_back({s.x1, gora, s.x2, gora, static_cast<double>(odc),
                          static_cast<double>(rze), element, false, false});
  // A reversed kerb returns here and leaves no gutter record.
  if (!wprost) return {w.x, -w.y};
  if (k.ZeSciekiem) {
    const int32_t szer = k.NaPlask ? k.kh1 + k.kh2 : k.ks1 + k.ks2;
    const int32_t wys = k.NaPlask ? k.ks1 + k.ks2 : k.kh1 + k.kh2;
    double x1 = s.x1, x2 = s.x2;
    if (strona > 0.0f) x2 -= 0.01 * (k.ls2 + szer);
    else x1 += 0.01 * (k.ls2 + szer);
    const double dz = 0.01 * (k.sph1 + k.sh1 + k.lh11 - k.ph1 - wys);
    // A copy, so that the letter S marks the gutter record alone.
    TTypNawierzchni t = element;
    t.Litera = 'S';
    ElementyOpis1.push_back({x1, gora + dz, x2, gora + dz, t});
  }
  return w;
}

}  // namespace tarvo2
