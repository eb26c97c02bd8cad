// Ordinate table of a cross-section: row lists, the table and its rows, milling thicknesses and
// level differences.
#include "tarvo2/sections/rys_pp_tabela.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "common/text/numbers.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/profile/rysuj_n.h"
#include "tarvo2/sections/elementy_pp.h"
#include "tarvo2/sections/makro_normalna.h"
#include "tarvo2/sections/makro_obl.h"
#include "tarvo2/sections/obl_pp.h"
#include "tarvo2/sections/rys_pp.h"
#include "tarvo2/sections/rys_pp_przekroj.h"

namespace tarvo2 {

// These lists are global and hold one section at a time. PrzygotujTabeleRzednych fills the first
// six for a given section number, and the row methods read them without knowing which section they
// came from, so the table must be drawn for the section prepared last. ListaRoznic is merely
// cleared there; OpisyRoznicRzednych reads it after OblPP.OpisyRoznic has run.
std::vector<WpisTabeliPP> ListaRzednychProj;
std::vector<WpisTabeliPP> ListaRzednychKons;
std::vector<WpisTabeliPP> ListaRzednychTeren;
std::vector<WpisTabeliPP> ListaOdleglosci;
std::vector<WpisWarstwyPP> ListaRzednychFrez;
std::vector<WpisWarstwyPP> ListaRzednychPodb;
std::vector<WpisRoznicyPP> ListaRoznic;

namespace {

// Pushing one pair of texts apart can close the gap to the next one, so the number of passes is
// not known beforehand. This limit ends the loop even if a row never settles.
constexpr int32_t kMaxPrzebiegow = 1000;

int32_t DRze() { return DokladnoscN(wlPPWidok.PPdRze); }
int32_t DTer() { return DokladnoscN(wlPPWidok.PPdTer); }
int32_t DOdc() { return DokladnoscN(wlPPWidok.PPdOdc); }

// Copies the text positions into a plain vector so that one spreading routine serves the three
// entry types. The entries must already be sorted by tick, because RozsunOpisy compares neighbours
// by index. Ticks are left alone, so a moved text still belongs to its true offset.
template <class T>
void Rozsun(std::vector<T>& l) {
  std::vector<float> x;
  x.reserve(l.size());
  for (const T& e : l) x.push_back(e.XOpisu);
  RozsunOpisy(x, wlPPWidok.kPP_h);
  for (size_t k = 0; k < l.size(); ++k) l[k].XOpisu = x[k];
}

// The text spacing of the table rows: the ordinate text height, not below 0.1.
float OdstepOpisow() { return std::max(0.1f, static_cast<float>(wlPPWidok.kPP_h)); }

// The text x starts equal to the tick x; Porzadkuj moves it later. In the distance row the offset
// is passed twice, once as position and once as the printed value.
void DodajWpis(std::vector<WpisTabeliPP>& l, double odc, double wartosc) {
  const auto x = static_cast<float>(RysPrzekroje.OdcNaX(odc));
  l.push_back({x, static_cast<float>(wartosc), x});
}

// Texts half a spacing right of their ticks, ordered by tick, an entry dropped when its tick and
// value both lie within 0.01 of the entry before it (walking from the end), texts spread.
void Porzadkuj(std::vector<WpisTabeliPP>& l) {
  const float h = OdstepOpisow();
  for (WpisTabeliPP& e : l) e.XOpisu = e.XZnacznika + 0.5f * h;
  // The sort is stable so that points sharing one offset, such as the top and foot of a vertical
  // step, keep the order in which they were added.
  std::stable_sort(l.begin(), l.end(), [](const WpisTabeliPP& a, const WpisTabeliPP& b) {
    return a.XZnacznika < b.XZnacznika;
  });
  // Going down from the end keeps the lower indexes valid after an erase. Each entry is compared
  // with its neighbour before that one is itself tested, so closeness chains: values 1.000, 1.008
  // and 1.016 on one tick shrink to 1.000 alone.
  for (size_t k = l.size(); k-- > 1;) {
    if (std::fabs(l[k].XZnacznika - l[k - 1].XZnacznika) < 0.01f &&
        std::fabs(l[k].Wartosc - l[k - 1].Wartosc) < 0.01f)
      l.erase(l.begin() + static_cast<std::ptrdiff_t>(k));
  }
  Rozsun(l);
}

// Layer counterpart of DodajWpis and Porzadkuj. It also carries the offset and Roznica, stored as
// Grubosc, which GrubosciFrezowania needs later. Neither of them is compared when entries are
// dropped.
std::vector<WpisWarstwyPP> ZListyWarstw(const std::vector<RzednaWarstwy>& z) {
  std::vector<WpisWarstwyPP> l;
  for (const RzednaWarstwy& r : z) {
    const auto x = static_cast<float>(RysPrzekroje.OdcNaX(r.Odc));
    l.push_back({x, r.Odc, r.Rze, x, r.Roznica});
  }
  const float h = OdstepOpisow();
  for (WpisWarstwyPP& e : l) e.XOpisu = e.XZnacznika + 0.5f * h;
  std::stable_sort(l.begin(), l.end(), [](const WpisWarstwyPP& a, const WpisWarstwyPP& b) {
    return a.XZnacznika < b.XZnacznika;
  });
  // A drop creates a new pair of neighbours that the running pass has already gone by, hence the
  // repetition. With 1.000, 1.008 and 0.995 on one tick, the first pass keeps 0.995 (0.013 from
  // 1.008) and drops 1.008; the second finds 0.995 within 0.005 of 1.000 and drops it too.
  for (bool usunieto = true; usunieto;) {
    usunieto = false;
    for (size_t k = l.size(); k-- > 1;) {
      if (std::fabs(l[k].XZnacznika - l[k - 1].XZnacznika) < 0.01f &&
          std::fabs(l[k].Rze - l[k - 1].Rze) < 0.01f) {
        l.erase(l.begin() + static_cast<std::ptrdiff_t>(k));
        usunieto = true;
      }
    }
  }
  Rozsun(l);
  return l;
}

void Liczba(double v, int32_t d, plat::TColor kolor, double x, double y) {
  PPRysowanie.Tekst(LiczbaTabeliPP(v, d), kolor, x, y, wlPPWidok.kPP_h, wlPPWidok.kPP_w, 90.0,
                    WidokPP.kPP_pt);
}

void Tytul(const std::string& t, double x, double y) {
  PPRysowanie.Tekst(t, plat::clBlack, x, y, wlPPWidok.kPP_ht, wlPPWidok.kPP_wt, 0.0,
                    WidokPP.kPP_ptt);
}

// Rows grow downwards from their top edge y, so the tick hangs 0.1 into the row.
void Znacznik(double x, double y) {
  PPRysowanie.LiniaKolor(WidokPP.kTab, x, y, x, y - 0.1, WidokPP.kPP_pt);
}

// y is the top edge of the row and h its height. With y = 10 and h = 1.5 the numbers stand at
// 8.65, which is 0.15 above the bottom edge, and the ticks run from 10 to 9.9. Text and tick use
// separate x values because the texts may have been spread.
void Wiersz(const std::vector<WpisTabeliPP>& l, float h, float y, int32_t d, plat::TColor kolor) {
  for (const WpisTabeliPP& e : l) {
    Liczba(e.Wartosc, d, kolor, e.XOpisu, y - h + 0.15);
    Znacznik(e.XZnacznika, y);
  }
}

// Prints the ordinate of a layer entry; its thickness is drawn separately by GrubosciFrezowania.
void WierszWarstw(const std::vector<WpisWarstwyPP>& l, float h, float y) {
  for (const WpisWarstwyPP& e : l) {
    Liczba(e.Rze, DRze(), WidokPP.kTab, e.XOpisu, y - h + 0.15);
    Znacznik(e.XZnacznika, y);
  }
}

}  // namespace

std::string LiczbaTabeliPP(double v, int32_t d) {
  return txt::FloatToStrF(v, txt::FloatFormat::Fixed, 12, d);
}

// The input must be ascending, since the difference is signed and a pair in the wrong order counts
// as too close. For h = 1, positions 5.0 and 5.2 have the mean 5.1 and go to 4.69 and 5.51. The
// new gap of 0.82 exceeds the 0.8 limit a little, so rounding does not normally set the same pair
// moving again.
void RozsunOpisy(std::vector<float>& x, float h) {
  const float odstep = 0.8f * h;
  // The negated test stops on a height of zero, a negative one and NaN alike, leaving the
  // positions as they are.
  if (!(odstep > 0.0f)) return;
  for (int32_t przebieg = 0; przebieg < kMaxPrzebiegow; ++przebieg) {
    bool zmiana = false;
    for (size_t k = 1; k < x.size(); ++k) {
      // The pair is centred on its mean, so x[k - 1] moves left and may now crowd x[k - 2], which
      // this pass does not revisit. Three texts at 0 with h = 1 stand at -0.41, -0.205 and 0.615
      // after one pass and need further ones.
      if (x[k] - x[k - 1] < odstep) {
        const float m = (x[k] + x[k - 1]) / 2.0f;
        x[k - 1] = m - 0.41f * h;
        x[k] = m + 0.41f * h;
        zmiana = true;
      }
    }
    if (!zmiana) return;
  }
}

void PrzygotujTabeleRzednych(int32_t nr) {
  ListaRzednychProj.clear();
  ListaRzednychKons.clear();
  ListaRzednychTeren.clear();
  ListaOdleglosci.clear();
  ListaRoznic.clear();
  // A number outside the table leaves all the lists empty. The two layer lists are cleared just
  // here because a valid section overwrites them at the end.
  if (nr < 0 || nr >= static_cast<int32_t>(TabelaPP.size())) {
    ListaRzednychFrez.clear();
    ListaRzednychPodb.clear();
    return;
  }
  const bool normalna = wlPP.Normalna != 0;
  // Runs before the point count is read below, so that whatever it changes in the section's design
  // list is taken into account.
  if (normalna) makro::ProjektZElementow(nr);
  const DanePrzekroju& s = TabelaPP[static_cast<size_t>(nr)];
  const ListaPktPrzekroju& p = s.Proj;
  const ListaPktPrzekroju& t = s.Teren;
  // Points are numbered from 1 to Ilosc, with index 0 unused by these loops; the clamp keeps the
  // index within MaxPktPrzekroju.
  const int32_t n = std::clamp<int32_t>(p.Ilosc, 0, MaxPktPrzekroju);
  if (normalna) {
    // Both ends of each element are added, so a point shared by two neighbours enters twice and
    // Porzadkuj removes the repeat.
    for (const TrojkatOpis& e : TrojkatyOpis) {
      if (!makro::GoraLiczona(e.Typ.Litera)) continue;
      DodajWpis(ListaRzednychProj, e.X1, e.Y1);
      DodajWpis(ListaRzednychProj, e.X2, e.Y2);
    }
    for (const OdcinekOpis& e : ElementyOpis2) {
      if (e.Typ.Litera != 'N') continue;
      DodajWpis(ListaRzednychKons, e.X1, e.Y1);
      DodajWpis(ListaRzednychKons, e.X2, e.Y2);
    }
  } else {
    for (int32_t k = 1; k <= n; ++k) {
      const PktPrzekroju& q = p.Pkt[static_cast<size_t>(k)];
      DodajWpis(ListaRzednychProj, q.Odc, q.Rze);
    }
    // Construction levels: under every design segment of a pavement, kerb or edging (letters
    // N, B, K, O, S, C) wider than 0.009 m, both its ends lowered by the segment's thickness.
    for (int32_t k = 1; k < n; ++k) {
      const PktPrzekroju& a = p.Pkt[static_cast<size_t>(k)];
      const PktPrzekroju& b = p.Pkt[static_cast<size_t>(k + 1)];
      if (std::string_view("NBKOSC").find(a.Typ.Litera) == std::string_view::npos ||
          a.Typ.Litera == '\0' || !(std::fabs(b.Odc - a.Odc) > 0.009))
        continue;
      // Example: a segment from 0.00 to 3.50 with ordinates 100.00 and 99.93 and thickness 0.20
      // gives 99.80 and 99.73. The thickness comes from the first point, which describes the
      // segment up to the next one.
      DodajWpis(ListaRzednychKons, a.Odc, a.Rze - a.Typ.Wartosc);
      DodajWpis(ListaRzednychKons, b.Odc, b.Rze - a.Typ.Wartosc);
    }
  }
  const int32_t nt = std::clamp<int32_t>(t.Ilosc, 0, MaxPktPrzekroju);
  for (int32_t k = 1; k <= nt; ++k) {
    const PktPrzekroju& q = t.Pkt[static_cast<size_t>(k)];
    DodajWpis(ListaRzednychTeren, q.Odc, q.Rze);
    DodajWpis(ListaOdleglosci, q.Odc, q.Odc);
  }
  // The distance row joins the terrain offsets with those of the design, so an offset present in
  // both appears once after sorting.
  if (normalna) {
    for (const TrojkatOpis& e : TrojkatyOpis) {
      if (!makro::GoraLiczona(e.Typ.Litera)) continue;
      DodajWpis(ListaOdleglosci, e.X1, e.X1);
      DodajWpis(ListaOdleglosci, e.X2, e.X2);
    }
    for (const OdcinekOpis& e : ElementyOpis2) {
      if (e.Typ.Litera != 'N' && e.Typ.Litera != 'D') continue;
      DodajWpis(ListaOdleglosci, e.X1, e.X1);
      DodajWpis(ListaOdleglosci, e.X2, e.X2);
    }
  } else {
    for (int32_t k = 1; k <= n; ++k) {
      const PktPrzekroju& q = p.Pkt[static_cast<size_t>(k)];
      DodajWpis(ListaOdleglosci, q.Odc, q.Odc);
    }
  }
  Porzadkuj(ListaRzednychProj);
  Porzadkuj(ListaRzednychKons);
  Porzadkuj(ListaRzednychTeren);
  Porzadkuj(ListaOdleglosci);
  // the milling row of the table: the normal method makes the milling and levelling entries of
  // this section again (the other methods' area computation has just made them)
  if (normalna && wlPP.rTabWiersze[1]) makro::ObliczFrezowanie(nr, false, false, true);
  // Must follow the milling computation above, since the entries are copied here and later changes
  // to the source lists would not show in the table.
  ListaRzednychFrez = ZListyWarstw(RzedneFrezowania);
  ListaRzednychPodb = ZListyWarstw(RzednePodbudowy);
}

void PorzadkujRoznice(std::vector<WpisRoznicyPP>& l) {
  const float h = OdstepOpisow();
  for (WpisRoznicyPP& e : l) e.XOpisu = e.X + 0.5f * h;
  std::stable_sort(l.begin(), l.end(),
                   [](const WpisRoznicyPP& a, const WpisRoznicyPP& b) { return a.X < b.X; });
  // A single pass, as in Porzadkuj. YOpisu is not compared, so of two entries taken as equal the
  // earlier one's height stays.
  for (size_t k = l.size(); k-- > 1;) {
    if (std::fabs(l[k].X - l[k - 1].X) < 0.01f && std::fabs(l[k].Wartosc - l[k - 1].Wartosc) < 0.01f)
      l.erase(l.begin() + static_cast<std::ptrdiff_t>(k));
  }
  Rozsun(l);
}

// ---- rows -------------------------------------------------------------------------------------

void TRysPrzekroje::WierszRzednychProj(float h, float y) {
  // The row methods share one signature, height and top edge, because TabelaRzednych passes them
  // around as member pointers.
  Wiersz(ListaRzednychProj, h, y, DRze(), kPP.PRze);
}
void TRysPrzekroje::WierszRzednychFrez(float h, float y) { WierszWarstw(ListaRzednychFrez, h, y); }
void TRysPrzekroje::WierszRzednychPodb(float h, float y) { WierszWarstw(ListaRzednychPodb, h, y); }
void TRysPrzekroje::WierszRzednychKons(float h, float y) {
  Wiersz(ListaRzednychKons, h, y, DRze(), WidokPP.kTab);
}
void TRysPrzekroje::WierszRzednychTeren(float h, float y) {
  Wiersz(ListaRzednychTeren, h, y, DTer(), WidokPP.kTab);
}
void TRysPrzekroje::WierszOdleglosci(float h, float y) {
  Wiersz(ListaOdleglosci, h, y, DOdc(), WidokPP.kTab);
}

void TRysPrzekroje::TabelaRzednych(int32_t nr) {
  if (nr < 0 || nr >= static_cast<int32_t>(TabelaPP.size())) return;
  const DanePrzekroju& s = TabelaPP[static_cast<size_t>(nr)];
  const TWidokPrzekrojow& v = WidokPP;
  // The table has two columns: titles from xL to xT, LTab wide, and numbers from xT to xR, which
  // follows the section's largest offset.
  const double xT = static_cast<double>(XBazowy) - wlPPWidok.dxTabL;
  const double xL = xT - wlPPWidok.LTab;
  const double xR = OdcNaX(s.ZakresMaxOdc) + wlPPWidok.dxTabP;
  UstawWarstwePP(wprTabela);
  if (v.rPP) {
    Tytul("P.P.  =  " + txt::IntToStr(PoziomPorownawczy) + txt::DecimalSeparator() + "00",
          xL + 0.5, YBazowy + 0.15);
  }
  if (WysokoscTabeliPP() > 0.0f || v.rPP) {
    PPRysowanie.LiniaKolor(plat::clBlack, xT, YBazowy, xR, YBazowy, 0.18);
    PPRysowanie.LiniaKolor(plat::clBlack, xL, YBazowy, xT, YBazowy, 0.18);
  }
  const float h = wlPPWidok.kPP_hw;
  // Two cursors, both moving down: y starts at the datum line for rows of the table, yW at the top
  // of the sheet area for rows carried out. From a datum at 10 with rows 1.5 high, the first row
  // takes 10 to 8.5 and the second 8.5 to 7.
  float y = YBazowy;
  auto yW = static_cast<float>(s.ArkuszMaxY);
  auto wTabeli = [&](const std::string& tytul, void (TRysPrzekroje::*wiersz)(float, float),
                     bool obniz) {
    PPRysowanie.Klamra(plat::clBlack, xT, y, xR, y - h, 0.18);
    PPRysowanie.Klamra(plat::clBlack, xL, y, xT, y - h, 0.18);
    Tytul(tytul, xL + 0.2, y - h + 0.15);
    (this->*wiersz)(h, y);
    if (obniz) y -= h;
  };
  auto wyniesiony = [&](const std::string& tytul, void (TRysPrzekroje::*wiersz)(float, float),
                        bool obniz) {
    Tytul(tytul, static_cast<double>(XBazowy) - 1.5, yW - h + 0.15);
    (this->*wiersz)(h, yW);
    if (obniz) yW -= h;
  };
  const auto& r = wlPP.rTabWiersze;
  if (r[0]) {
    if (v.rWyniesProj) {
      wyniesiony("PROJ.", &TRysPrzekroje::WierszRzednychProj, true);
    } else {
      wTabeli("RZĘDNE PROJ.", &TRysPrzekroje::WierszRzednychProj, true);
    }
  }
  if (r[1]) {
    if (v.rWyniesFrez) {
      wyniesiony("FREZ", &TRysPrzekroje::WierszRzednychFrez, true);
    } else {
      wTabeli("RZĘDNE FREZ", &TRysPrzekroje::WierszRzednychFrez, true);
    }
  }
  if (r[2]) wTabeli("RZĘDNE PODB.", &TRysPrzekroje::WierszRzednychPodb, true);
  if (v.rWyniesGrFrez) GrubosciFrezowania(nr);
  if (r[3]) {
    if (v.rWyniesKons) {
      // No step down is needed, as this is the last row that can be carried out.
      wyniesiony("KONS.", &TRysPrzekroje::WierszRzednychKons, false);
    } else {
      wTabeli("RZĘDNE KONS.", &TRysPrzekroje::WierszRzednychKons, true);
    }
  }
  if (r[4]) wTabeli("RZĘDNE TEREN", &TRysPrzekroje::WierszRzednychTeren, true);
  if (r[5]) wTabeli("ODLEGŁOŚCI", &TRysPrzekroje::WierszOdleglosci, false);
}

void TRysPrzekroje::GrubosciFrezowania(int32_t nr) {
  UstawWarstwePP(wprTabRoznice);
  for (const WpisWarstwyPP& e : ListaRzednychFrez) {
    WynikRzednej t, p;
    OblPP.RzednaTerenuNaOdc(nr, t, e.Odc);
    OblPP.RzednaProjNaOdc(nr, p, e.Odc);
    // The text stands above the higher of terrain and design at the entry's offset. The two shifts
    // add up: with RoznicePT and Spadki both on it sits 0.5 + 0.35 + 0.15 = 1.00 above that
    // surface.
    double yS = RzednaNaY(std::max(t.Rzedna, p.Rzedna));
    if (WidokPP.RoznicePT) yS += 0.5;
    if (WidokPP.Spadki) yS += 0.35;
    Liczba(e.Grubosc, DRze(), WidokPP.kTab, e.XOpisu, yS + 0.15);
  }
}

void TRysPrzekroje::OpisyRoznicRzednych(int32_t nr) {
  // Has to come before the list is read, and after PrzygotujTabeleRzednych, which empties
  // ListaRoznic.
  OblPP.OpisyRoznic(nr);
  UstawWarstwePP(wprTabRoznice);
  for (const WpisRoznicyPP& e : ListaRoznic) {
    Liczba(e.Wartosc, DRze(), WidokPP.kTab, e.XOpisu, e.YOpisu + 0.2);
  }
}

}  // namespace tarvo2
