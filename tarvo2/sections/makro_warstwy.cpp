/*
 * Turns a catalogue pavement and a top line into layer polygons, which go to PPRysowanie when
 * rysuj is set and to the material sums of OblPP when sumuj is set. WarstwyNaIstniejacej splits a
 * span at the TerenMakro points and passes the pieces on to WarstwyNakladki or WarstwyElementu.
 * WarstwyElementu reads ObrysL and ObrysP without filling them, so both buffers must hold the
 * kerbs of the current element before the call. A buffer of fewer than two points leaves its side
 * uncut.
 */
#include "tarvo2/sections/makro_warstwy.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/sections/makro_rysowanie.h"
#include "tarvo2/sections/nawierzchnie.h"
#include "tarvo2/sections/obl_pp.h"
#include "tarvo2/sections/obrysy_kraw.h"
#include "tarvo2/sections/rys_pp.h"
#include "tarvo2/sections/rys_pp_przekroj.h"

namespace tarvo2::makro {

namespace {

constexpr plat::TColor kKolorObrysu = 8421504;

const DaneNawierzchni* Nawierzchnia(int32_t indeks) {
  if (indeks < 0 || static_cast<size_t>(indeks) >= KatalogNawierzchni.size()) return nullptr;
  return &KatalogNawierzchni[static_cast<size_t>(indeks)];
}

int32_t UzyteWarstwy(const DaneNawierzchni& n) {
  return std::clamp(n.IloscWarstw, 0, static_cast<int32_t>(n.Warstwy.size()));
}

struct Przeciecie {
  bool Jest = false;
  // The hit segment runs from bufor[j] to bufor[j + 1]; the index tells which outline vertices lie
  // between the hits of the top and the bottom edge.
  size_t Odcinek = 0;
  PunktPP P;
};

// The last crossing of the edge a-b with the segments of the buffer.
Przeciecie Przetnij(const PunktPP& a, const PunktPP& b, const std::vector<Punkt2D>& bufor) {
  Przeciecie w;
  for (size_t j = 0; j + 1 < bufor.size(); ++j) {
    const TWynikPrzeciecia p =
        Funkcje.PrzeciecieOdcinkow(a.first, a.second, b.first, b.second, bufor[j].x, bufor[j].y,
                                   bufor[j + 1].x, bufor[j + 1].y);
    if (!p.Znaleziono) continue;
    w.Jest = true;
    w.Odcinek = j;
    w.P = {p.x, p.y};
  }
  return w;
}

std::vector<TPunktXY> NaPunkty(const std::vector<PunktPP>& w) {
  std::vector<TPunktXY> p;
  p.reserve(w.size());
  for (const PunktPP& q : w) p.push_back({q.first, q.second});
  return p;
}

// Writes the layer number counted from 1, the area of the four uncut corners and the area of the
// finished polygon; the last two can differ where a kerb cuts the layer. The text hangs from
// naroza[0], the top left corner.
void OpisyPola(int32_t i, const std::vector<PunktPP>& naroza, const std::vector<PunktPP>& wielokat) {
  if (!wlPP.rNormalnaPowNawierzchni || naroza.size() < 4) return;
  const double pole4 = Funkcje.PoleCzworokata(naroza[0].first, naroza[0].second, naroza[1].first,
                                              naroza[1].second, naroza[2].first, naroza[2].second,
                                              naroza[3].first, naroza[3].second);
  const double pole = Funkcje.PoleWielokata(NaPunkty(wielokat));
  const double x = RysPrzekroje.OdcNaX(naroza[0].first);
  const double y = RysPrzekroje.RzednaNaY(naroza[0].second);
  const std::string teksty[3] = {"i = " + std::to_string(i + 1), Funkcje.LiczbaNaTekst4(pole4),
                                 Funkcje.LiczbaNaTekst4(pole)};
  for (int32_t k = 0; k < 3; ++k)
    PPRysowanie.Tekst(teksty[k], kKolorObrysu, x, y - 0.5 * k, 0.18, 0.18, 0.0, 0.01f);
}

}  // namespace

TOdcinek WarstwyElementu(bool lewa, bool prawa, int32_t indeks, bool sumuj, bool rysuj, float xl,
                         float zl, float xr, float zr) {
  TOdcinek spod;
  const DaneNawierzchni* n = Nawierzchnia(indeks);
  if (!n) return spod;
  auto linia = [&](double x) { return Funkcje.Interpolacja(xl, zl, xr, zr, x); };
  double s = 0.0, sl = 0.0, sr = 0.0;
  const int32_t ile = UzyteWarstwy(*n);
  for (int32_t i = 0; i < ile; ++i) {
    const size_t k = static_cast<size_t>(i);
    const WarstwaNawierzchni& w = n->Warstwy[k];
    // Thicknesses are stored in hundredths: courses of 4 and 8 give t = 0.04 and 0.08, so the
    // second one lies between 0.04 and 0.12 under the line.
    const double t = w.Grubosc * 0.01;
    const double skos = n->Skosy[k].Wartosc;
    const double xL = xl - sl, xR = xr + sr;
    const PunktPP TL{xL, linia(xL) - s}, TR{xR, linia(xR) - s};
    PunktPP BL{xL, linia(xL) - s - t}, BR{xR, linia(xR) - s - t};
    if (lewa && std::fabs(skos) > 0.001) {
      // The lower corner moves outwards by t * skos and is measured down from the line at its new
      // x: t = 0.08 and a slope of 1.5 put it 0.12 further left.
      const double x = xL - t * skos;
      BL = {x, linia(x) - s - t};
    }
    if (prawa && std::fabs(skos) > 0.001) {
      const double x = xR + t * skos;
      BR = {x, linia(x) - s - t};
    }
    // Polygon: top edge, the right side, the left side.
    std::vector<PunktPP> wiel{TL, TR};
    PunktPP dolL = BL, dolP = BR;
    if (ObrysP.size() >= 2) {
      const Przeciecie g = Przetnij(TL, TR, ObrysP);
      const Przeciecie d = Przetnij(BL, BR, ObrysP);
      if (g.Jest) {
        wiel[1] = g.P;
        // The side follows the kerb outline from the top hit to the bottom one: hits on segments 1
        // and 3 insert vertices 2 and 3. When the bottom edge misses the outline, or hits it on an
        // earlier segment than the top edge, the side runs from the top hit straight to BR.
        if (d.Jest && d.Odcinek >= g.Odcinek) {
          for (size_t j = g.Odcinek + 1; j <= d.Odcinek; ++j)
            wiel.push_back({ObrysP[j].x, ObrysP[j].y});
          wiel.push_back(d.P);
          dolP = d.P;
        } else {
          wiel.push_back(BR);
        }
      } else {
        wiel.push_back(BR);
      }
    } else {
      wiel.push_back(BR);
    }
    wiel.push_back(BL);
    if (ObrysL.size() >= 2) {
      const Przeciecie g = Przetnij(TL, TR, ObrysL);
      const Przeciecie d = Przetnij(BL, BR, ObrysL);
      if (g.Jest) {
        wiel[0] = g.P;
        // The polygon now stands at its bottom left corner and has to return to the top, so the
        // vertices are taken backwards: hits on segments 1 and 3 add vertex 3, then 2.
        if (d.Jest && d.Odcinek >= g.Odcinek) {
          wiel.back() = d.P;
          dolL = d.P;
          for (size_t j = d.Odcinek; j > g.Odcinek; --j) wiel.push_back({ObrysL[j].x, ObrysL[j].y});
        }
      }
    }
    if (rysuj)
      PPRysowanie.Wielokat(w.Material, wiel, kKolorObrysu, naw::KolorMaterialu(w.Material),
                           wlPP.rWarstwyNaw != 0, 0.1);
    if (sumuj) {
      OblPP.DodajPowierzchnieMat(w.Material, t, BR.first - BL.first, TR.first - TL.first);
      OblPP.DodajSzerokoscMat(w.Material, t, BR.first - BL.first, TR.first - TL.first);
    }
    if (rysuj) OpisyPola(i, {TL, TR, BR, BL}, wiel);
    s += t;
    // Raised after the layer is built, so the offset of layer k widens the layers below it and not
    // layer k itself.
    if (lewa) sl += n->Odsadzki[k] * 0.01;
    if (prawa) sr += n->Odsadzki[k] * 0.01;
    // Overwritten on each pass, so the lowest used layer remains, with its ends at the kerb hits
    // where there were any.
    spod = {dolL.first, dolL.second, dolP.first, dolP.second};
  }
  return spod;
}

void WarstwyNakladki(bool rysuj, bool sumuj, int32_t indeks, float xl, float zl, float xr,
                     float zr) {
  const DaneNawierzchni* n = Nawierzchnia(indeks);
  if (!n) return;
  const int32_t ile = std::min(2, UzyteWarstwy(*n));
  double s = 0.0;
  for (int32_t i = 0; i < ile; ++i) {
    const WarstwaNawierzchni& w = n->Warstwy[static_cast<size_t>(i)];
    const double t = w.Grubosc * 0.01;
    const std::vector<PunktPP> wiel{
        {xl, zl - s}, {xr, zr - s}, {xr, zr - s - t}, {xl, zl - s - t}};
    if (rysuj) {
      PPRysowanie.Wielokat(w.Material, wiel, kKolorObrysu, naw::KolorMaterialu(w.Material),
                           wlPP.rWarstwyNaw != 0, 0.01);
      OpisyPola(i, {wiel[0], wiel[1], wiel[2], wiel[3]}, wiel);
    }
    if (sumuj) {
      const double szer = static_cast<double>(xr) - xl;
      OblPP.DodajPowierzchnieMat(w.Material, t, szer, szer);
      OblPP.DodajSzerokoscMat(w.Material, t, szer, szer);
    }
    s += t;
  }
}

namespace {

// The TerenMakro segment that contains x: the last i with T[i] <= x < T[i+1]; -1 for none.
int32_t SegmentMakro(double x) {
  int32_t w = -1;
  const int32_t n = std::clamp(IloscTerenMakro, 0, MaxTerenMakro);
  for (int32_t i = 0; i + 1 < n; ++i) {
    const PktPrzekroju& a = TerenMakro[static_cast<size_t>(i)];
    const PktPrzekroju& b = TerenMakro[static_cast<size_t>(i + 1)];
    // The upper end is excluded: with points at 0, 3 and 7, x = 3 gives segment 1 and x = 7 gives
    // -1. A segment of zero width cannot match.
    if (a.Odc <= x && x < b.Odc) w = i;
  }
  return w;
}

bool SegmentN(int32_t i) { return TerenMakro[static_cast<size_t>(i)].Typ.Litera == 'N'; }

}  // namespace

bool JestIstniejacaN(float xl, float xr) {
  const int32_t h = SegmentMakro(xl), m = SegmentMakro(xr);
  if (h < 0 || m < 0) return false;
  for (int32_t i = h; i <= m; ++i)
    if (SegmentN(i)) return true;
  return false;
}

void WarstwyNaIstniejacej(bool lewa, bool prawa, int32_t indeks, bool sumuj, bool rysuj, float xl,
                          float zl, float xr, float zr) {
  const int32_t h = SegmentMakro(xl), m = SegmentMakro(xr);
  if (h < 0 || m < 0) return;
  // The letter is not tested here. For a span inside one segment, JestIstniejacaN returns true
  // exactly when that segment is "N", so the caller should have asked it first.
  if (h == m) {
    WarstwyNakladki(rysuj, sumuj, indeks, xl, zl, xr, zr);
    return;
  }
  auto z = [&](float x) { return static_cast<float>(RzednaNaOdcinku(xl, zl, xr, zr, x)); };
  auto kawalek = [&](int32_t seg, float x1, float x2, bool l, bool p) {
    if (SegmentN(seg))
      WarstwyNakladki(rysuj, sumuj, indeks, x1, z(x1), x2, z(x2));
    else
      WarstwyElementu(l, p, indeks, sumuj, rysuj, x1, z(x1), x2, z(x2));
  };
  auto odc = [](int32_t i) { return TerenMakro[static_cast<size_t>(i)].Odc; };
  kawalek(h, xl, odc(h + 1), lewa, false);
  for (int32_t i = h + 1; i < m; ++i) kawalek(i, odc(i), odc(i + 1), false, false);
  kawalek(m, odc(m), xr, false, prawa);
}

}  // namespace tarvo2::makro
