// Strip areas of one section (cut, fill, milling, levelling course, base course), the repair
// values in force, the per-material sums and the volumes between sections.
#include <algorithm>
#include <cmath>

#include "tarvo2/core/funkcje.h"
#include "tarvo2/sections/nawierzchnie.h"
#include "tarvo2/sections/obl_pp.h"
#include "tarvo2/sections/porty_przekrojow.h"

namespace tarvo2 {

namespace {

// Measures a section by cutting it into strips and turns the results into volumes.
// ObliczPowierzchnie splits every design segment at the terrain points, and PowierzchniePasa
// builds a four-point polygon per kind of work for each strip, adds its area to the section and
// can pass it on for drawing. UstawRemontNaPik must set the shared repair values before polygons
// that use them are built. MierzNawierzchnie adds catalogue layers to SumyMaterialow, and
// SumyObjetosci needs finished areas in all sections. Lists of points count from 1, and a
// segment's type is held by its left point.
bool PoprawnyNr(int32_t nr) { return nr >= 0 && nr < static_cast<int32_t>(TabelaPP.size()); }

bool Pusta(char c) { return c == ' ' || c == '\0'; }

// Decides whether a strip counts as earthwork. Terrain that is blank, E, G or H does under any
// design; B, C, K, O and S depend on the design letter. Other terrain letters, N among them, yield
// neither cut nor fill.
bool LiteraWykopuNasypu(char terenu, char proj) {
  if (Pusta(terenu) || terenu == 'E' || terenu == 'G' || terenu == 'H') return true;
  if (std::string_view("BCKOS").find(terenu) != std::string_view::npos)
    return Pusta(proj) || std::string_view("BCDHKNOPSZ").find(proj) != std::string_view::npos;
  return false;
}

TCzworokatXY Cz(double ax, double ay, double bx, double by, double cx, double cy, double dx,
                double dy) {
  return TCzworokatXY{ax, ay, bx, by, cx, cy, dx, dy};
}

// The crossing of the lines a (a1 at x1, a2 at x2) and b over [x1, x2].
TPunktXY Przeciecie(float x1, float x2, float a1, float a2, float b1, float b2) {
  const TWynikPrzeciecia w = Funkcje.PrzeciecieOdcinkow(x1, a1, x2, a2, x1, b1, x2, b2);
  if (w.Znaleziono) return TPunktXY{w.x, w.y};
  // When the segment routine finds no crossing, the point is placed by the ratio of the gaps at
  // the ends. Gaps of 1 and -1 give u = 0.5, the middle of the strip; equal gaps would divide by
  // zero and take the middle too.
  const double r1 = static_cast<double>(a1) - b1;
  const double r2 = static_cast<double>(a2) - b2;
  const double u = (r1 == r2) ? 0.5 : r1 / (r1 - r2);
  return TPunktXY{x1 + u * (static_cast<double>(x2) - x1),
                  a1 + u * (static_cast<double>(a2) - a1)};
}

// Four-point polygon between an upper line g and a lower line d: the part where g >= d.
// blisko: both ends within 0.001 also count as a full strip.
TCzworokatXY GornaPonadDolna(float x1, float x2, float g1, float g2, float d1, float d2,
                             bool blisko, bool& niepusty) {
  niepusty = true;
  if ((g1 >= d1 && g2 >= d2) ||
      (blisko && std::fabs(g1 - d1) <= 0.001f && std::fabs(g2 - d2) <= 0.001f))
    return Cz(x1, g1, x1, d1, x2, d2, x2, g2);
  // The upper line starts above and ends below, which leaves a triangle on the left; the crossing
  // is repeated to keep four vertices. With g from 2 to 0 and d = 1 over 0 to 10, the crossing is
  // at 5 and the area is 2.5.
  if (g1 >= d1) {
    const TPunktXY X = Przeciecie(x1, x2, g1, g2, d1, d2);
    return Cz(x1, g1, x1, d1, X.x, X.y, X.x, X.y);
  }
  if (g2 >= d2) {
    const TPunktXY X = Przeciecie(x1, x2, g1, g2, d1, d2);
    return Cz(X.x, X.y, X.x, X.y, x2, d2, x2, g2);
  }
  niepusty = false;
  return TCzworokatXY{};
}

// The part where the lower line l lies at or below the upper line u (fill-like pieces).
TCzworokatXY DolnaPonizejGornej(float x1, float x2, float l1, float l2, float u1, float u2,
                                bool blisko) {
  if ((l1 <= u1 && l2 <= u2) ||
      (blisko && std::fabs(l1 - u1) <= 0.001f && std::fabs(l2 - u2) <= 0.001f))
    return Cz(x1, l1, x1, u1, x2, u2, x2, l2);
  if (l1 <= u1 && l2 > u2) {
    const TPunktXY X = Przeciecie(x1, x2, l1, l2, u1, u2);
    return Cz(x1, l1, X.x, X.y, x1, u1, x1, u1);
  }
  if (l1 >= u1 && l2 < u2) {
    const TPunktXY X = Przeciecie(x1, x2, l1, l2, u1, u2);
    return Cz(X.x, X.y, X.x, X.y, x2, u2, x2, l2);
  }
  // The lower line lies above at both ends: an all-zero quadrilateral stands for no area, and
  // WielokatPodbudowy tests for exactly that.
  return TCzworokatXY{};
}

// Passes a piece on only if its flag is set, its area exceeds 0.0001 and a drawing callback is
// installed, so a run that only computes needs none.
void Rysuj(uint8_t flaga, double pole, int32_t rodzaj, const TCzworokatXY& c) {
  if (flaga && pole > 0.0001 && PortyPP().RysujKawalek) PortyPP().RysujKawalek(rodzaj, c);
}

}  // namespace

// Sets the shared milling depth and layer thicknesses that the polygon methods and
// ObliczWarstwyProj read. An empty table first receives one default entry, so tRemPP[0] exists
// below.
void TOblPP::UstawRemontNaPik(float pik) const {
  if (tRemPP.empty()) tRemPP.push_back(WpisRemontu{0.0f, 0.0f, 0.04f, 0.04f});
  IloscRemPP = static_cast<int32_t>(tRemPP.size());
  const WpisRemontu* w = &tRemPP[0];
  // With RemontGlob equal to 1 the first entry rules everywhere. Otherwise an entry holds from its
  // chainage up to the next one, which is excluded: with entries at 0, 100 and 250, chainage 180
  // takes the second and 250 the third. Chainages before the first entry keep the first. The
  // entries have to be in rising order.
  if (wlPP.RemontGlob != 1) {
    const size_t n = tRemPP.size();
    for (size_t i = 1; i < n; ++i)
      if (tRemPP[i - 1].Pikietaz <= pik && pik < tRemPP[i].Pikietaz) w = &tRemPP[i - 1];
    if (pik >= tRemPP[n - 1].Pikietaz) w = &tRemPP[n - 1];
  }
  RemontMinFrez = w->MinFrez;
  RemontGrScieralna = w->GrScieralna;
  RemontGrWiazaca = w->GrWiazaca;
}

void TOblPP::ObliczPowierzchnie(int32_t nr, uint8_t liczyc, uint8_t rysPodbudowe,
                                uint8_t rysWyrownawcza, uint8_t rysFrezowanie,
                                uint8_t rysWykopNasyp) {
  if (!PoprawnyNr(nr)) return;
  DanePrzekroju& p = TabelaPP[static_cast<size_t>(nr)];
  // Fill is reset and summed only when liczyc is set. ObliczPrzekroj adds material sums to the
  // fill afterwards, and a call made just for drawing must not lose them. The other areas are
  // rebuilt on every call.
  if (liczyc) {
    p.PowNasyp = 0.0f;
    p.PowNasypDowoz = 0.0f;
  }
  p.PowWykop = p.PowWyrownawcza = p.PowFrez = p.PowPodbudowa = p.SzerPodbudowa = 0.0f;
  // These level lists are shared by all sections and describe the one processed last.
  RzedneFrezowania.clear();
  RzednePodbudowy.clear();
  UstawRemontNaPik(static_cast<float>(p.Pikietaz));

  const ListaPktPrzekroju& t = p.Teren;
  const int32_t nt = std::clamp(t.Ilosc, 0, MaxPktPrzekroju);
  const int32_t np = std::clamp(p.Proj.Ilosc, 0, MaxPktPrzekroju);
  auto teren = [&](float x) {
    WynikRzednej w;
    RzednaTerenuNaOdc(nr, w, x);
    return static_cast<float>(w.Rzedna);
  };
  auto typTerenu = [&](float x) {
    TTypNawierzchni tt;
    TypNawierzchniTerenuNaOdc(nr, tt, x);
    return tt;
  };
  for (int32_t i = 1; i < np; ++i) {
    const PktPrzekroju a = p.Proj.Pkt[static_cast<size_t>(i)];
    const PktPrzekroju b = p.Proj.Pkt[static_cast<size_t>(i + 1)];
    const float x1 = a.Odc, x2 = b.Odc;
    // Vertical design steps have no width and so no strip.
    if (!(std::fabs(x2 - x1) > 0.0005f)) continue;
    const TTypNawierzchni tp = a.Typ;
    // The terrain segments holding both ends (indices r and s are found afresh for every
    // design segment).
    int32_t r = -1, s = -1;
    for (int32_t k = 1; k < nt; ++k) {
      const float o1 = t.Pkt[static_cast<size_t>(k)].Odc;
      const float o2 = t.Pkt[static_cast<size_t>(k + 1)].Odc;
      // The two tests are half-open in opposite ways, so an end lying on a terrain point picks the
      // segment inside the design. With terrain at 0, 5, 10, a design segment from 5 to 10 gives r
      // = s = 2 and a single strip.
      if (o1 <= x1 && x1 < o2) r = k;
      if (o1 < x2 && x2 <= o2) s = k;
    }
    // A design segment with either end beyond the terrain adds nothing, not even for the part that
    // lies over it.
    if (r < 0 || s < 0) continue;
    auto proj = [&](float x) {
      return static_cast<float>(Funkcje.Interpolacja(x1, a.Rze, x2, b.Rze, x));
    };
    auto pas = [&](float xa, float xb, float yda, float ydb, float yta, float ytb) {
      // The terrain type is read slightly right of the strip's start, because at a break point the
      // segment to the right is the one wanted.
      PowierzchniePasa(liczyc, typTerenu(xa + 0.0005f), rysPodbudowe, rysWyrownawcza,
                       rysFrezowanie, rysWykopNasyp, nr, tp, xa, xb, yda, ydb, yta, ytb);
    };
    if (r == s) {
      // The right-hand level is read 0.005 before the end, so a vertical terrain step at x2 does
      // not supply the level from its far side.
      pas(x1, x2, a.Rze, b.Rze, teren(x1), teren(x2 - 0.005f));
      continue;
    }
    // A design segment running from right to left ends in an earlier terrain segment and is
    // skipped.
    if (s < r) continue;
    const PktPrzekroju& kr = t.Pkt[static_cast<size_t>(r + 1)];
    // The segment spans several terrain segments and is split at their points. Design 2 to 12 over
    // terrain 0, 5, 10, 15 has r = 1 and s = 3 and gives strips 2 to 5, 5 to 10 and 10 to 12.
    pas(x1, kr.Odc, a.Rze, proj(kr.Odc), teren(x1), kr.Rze);
    for (int32_t k = r + 1; k < s; ++k) {
      const float o1 = t.Pkt[static_cast<size_t>(k)].Odc;
      const float o2 = t.Pkt[static_cast<size_t>(k + 1)].Odc;
      pas(o1, o2, proj(o1), proj(o2), teren(o1), teren(o2 - 0.005f));
    }
    const PktPrzekroju& ps = t.Pkt[static_cast<size_t>(s)];
    pas(ps.Odc, x2, proj(ps.Odc), b.Rze, ps.Rze, teren(x2 - 0.005f));
  }
}

// Adds one strip to the section's running sums, so the caller must have reset them. Strips no
// wider than 0.005 are dropped, which also keeps the caller's reading at x2 - 0.005 inside the
// strip.
void TOblPP::PowierzchniePasa(uint8_t liczyc, const TTypNawierzchni& tt, uint8_t rysPodbudowe,
                              uint8_t rysWyrownawcza, uint8_t rysFrezowanie,
                              uint8_t rysWykopNasyp, int32_t nr, const TTypNawierzchni& tp,
                              float x1, float x2, float yd1, float yd2, float yt1, float yt2) {
  if (!PoprawnyNr(nr)) return;
  if (x2 - x1 <= 0.005f) return;
  DanePrzekroju& p = TabelaPP[static_cast<size_t>(nr)];
  TCzworokatXY c = WielokatWykopu(tt, tp, x1, x2, yd1, yd2, yt1, yt2);
  double A = Funkcje.PoleCzworokataR(c);
  p.PowWykop = static_cast<float>(p.PowWykop + A);
  Rysuj(rysWykopNasyp, A, kKawalekWykop, c);

  c = WielokatNasypu(tt, tp, x1, x2, yd1, yd2, yt1, yt2);
  A = Funkcje.PoleCzworokataR(c);
  // Fill goes to either the imported or the ordinary sum, never both, depending on the design
  // letter of the strip.
  const bool dowoz = wlPP.NasDow && !Pusta(tp.Litera) &&
                     wlPP.NasDowLitery.find(tp.Litera) != std::string::npos;
  if (liczyc) {
    if (dowoz)
      p.PowNasypDowoz = static_cast<float>(p.PowNasypDowoz + A);
    else
      p.PowNasyp = static_cast<float>(p.PowNasyp + A);
  }
  Rysuj(rysWykopNasyp, A, dowoz ? kKawalekNasypDowoz : kKawalekNasyp, c);

  // N over N is a repair of existing pavement, so milling and levelling are measured; its letters
  // exclude it from cut and fill.
  if (tt.Litera == 'N' && tp.Litera == 'N') {
    c = WielokatFrezowania(tt, tp, x1, x2, yd1, yd2, yt1, yt2);
    A = Funkcje.PoleCzworokataR(c);
    p.PowFrez = static_cast<float>(p.PowFrez + A);
    Rysuj(rysFrezowanie, A, kKawalekFrezowanie, c);
    c = WielokatWyrownawczej(tt, tp, x1, x2, yd1, yd2, yt1, yt2);
    A = Funkcje.PoleCzworokataR(c);
    p.PowWyrownawcza = static_cast<float>(p.PowWyrownawcza + A);
    Rysuj(rysWyrownawcza, A, kKawalekWyrownawcza, c);
  }
  if ((tp.Litera == 'N' && tt.Litera != 'N') || tp.Litera == 'D') {
    c = WielokatPodbudowy(tt, tp, x1, x2, yd1, yd2, yt1, yt2);
    A = Funkcje.PoleCzworokataR(c);
    p.PowPodbudowa = static_cast<float>(p.PowPodbudowa + A);
    // The width grows by the whole strip, even if the base polygon turns out empty.
    p.SzerPodbudowa = p.SzerPodbudowa + (x2 - x1);
    Rysuj(rysPodbudowe, A, kKawalekPodbudowa, c);
  }
}

TCzworokatXY TOblPP::WielokatWykopu(const TTypNawierzchni& tt, const TTypNawierzchni& tp,
                                    float x1, float x2, float yd1, float yd2, float yt1,
                                    float yt2) const {
  if (!LiteraWykopuNasypu(tt.Litera, tp.Litera)) return TCzworokatXY{};
  // Cut is measured between the undersides of the existing and the designed layers. Terrain 100.0
  // with a 0.2 layer gives 99.8, design 99.9 with 0.5 gives 99.4, so the cut is 0.4 deep.
  const float tb1 = yt1 - tt.Wartosc, tb2 = yt2 - tt.Wartosc;
  const float db1 = yd1 - tp.Wartosc, db2 = yd2 - tp.Wartosc;
  bool niepusty = false;
  return GornaPonadDolna(x1, x2, tb1, tb2, db1, db2, true, niepusty);
}

TCzworokatXY TOblPP::WielokatNasypu(const TTypNawierzchni& tt, const TTypNawierzchni& tp,
                                    float x1, float x2, float yd1, float yd2, float yt1,
                                    float yt2) const {
  if (!LiteraWykopuNasypu(tt.Litera, tp.Litera)) return TCzworokatXY{};
  const float tb1 = yt1 - tt.Wartosc, tb2 = yt2 - tt.Wartosc;
  const float db1 = yd1 - tp.Wartosc, db2 = yd2 - tp.Wartosc;
  // Uses the same two lines as WielokatWykopu from the other side, so a strip whose lines cross
  // gives a cut triangle and a fill triangle that meet at the crossing.
  return DolnaPonizejGornej(x1, x2, tb1, tb2, db1, db2, true);
}

TCzworokatXY TOblPP::WielokatFrezowania(const TTypNawierzchni& tt, const TTypNawierzchni& tp,
                                        float x1, float x2, float yd1, float yd2, float yt1,
                                        float yt2) {
  if (tt.Litera != 'N' || tp.Litera != 'N') return TCzworokatXY{};
  // Milling reaches the underside of the two new layers, but at least RemontMinFrez deep. With yt
  // = 100.05, yd = 100.10, layers of 0.04 each and a minimum of 0.02, the candidates are 100.02
  // and 100.03; the lower wins and 0.03 is milled.
  const float b1 = std::min(yd1 - RemontGrScieralna - RemontGrWiazaca, yt1 - RemontMinFrez);
  const float b2 = std::min(yd2 - RemontGrScieralna - RemontGrWiazaca, yt2 - RemontMinFrez);
  bool niepusty = false;
  const TCzworokatXY c = GornaPonadDolna(x1, x2, yt1, yt2, b1, b2, false, niepusty);
  if (niepusty) {
    DodajRzednaFrezowania(yt1, static_cast<float>(c.y2), static_cast<float>(c.x2));
    // The offset is set back by 0.005 so that this entry does not coincide with the first entry of
    // the next strip.
    DodajRzednaFrezowania(yt2, static_cast<float>(c.y3), static_cast<float>(c.x3) - 0.005f);
  }
  return c;
}

TCzworokatXY TOblPP::WielokatWyrownawczej(const TTypNawierzchni& tt, const TTypNawierzchni& tp,
                                          float x1, float x2, float yd1, float yd2, float yt1,
                                          float yt2) const {
  if (tt.Litera != 'N' || tp.Litera != 'N') return TCzworokatXY{};
  // Levelling fills from the surface after minimum milling up to the underside of the new layers.
  // With yt = 100.00, a minimum of 0.02, yd = 100.12 and layers of 0.08 in total, it runs from
  // 99.98 to 100.04. Where the first line is higher there is nothing to fill.
  const float m1 = yt1 - RemontMinFrez, m2 = yt2 - RemontMinFrez;
  const float k1 = yd1 - RemontGrScieralna - RemontGrWiazaca;
  const float k2 = yd2 - RemontGrScieralna - RemontGrWiazaca;
  return DolnaPonizejGornej(x1, x2, m1, m2, k1, k2, false);
}

TCzworokatXY TOblPP::WielokatPodbudowy(const TTypNawierzchni& tt, const TTypNawierzchni& tp,
                                       float x1, float x2, float yd1, float yd2, float yt1,
                                       float yt2) {
  (void)yt1;
  (void)yt2;
  if (!((tp.Litera == 'N' && tt.Litera != 'N') || tp.Litera == 'D')) return TCzworokatXY{};
  // Base course is what remains of the design thickness under the two top layers: 0.30 less 0.08
  // leaves 0.22. Both lines are yd less a constant and therefore parallel, so apart from rounding
  // a strip has base course over its full width or not at all.
  const float d1 = yd1 - tp.Wartosc, d2 = yd2 - tp.Wartosc;
  const float k1 = yd1 - RemontGrScieralna - RemontGrWiazaca;
  const float k2 = yd2 - RemontGrScieralna - RemontGrWiazaca;
  if (d1 <= k1 && d2 <= k2) {
    DodajRzednaPodbudowy(d1, d1, x1);
    DodajRzednaPodbudowy(d2, d2, x2 - 0.005f);
    return Cz(x1, d1, x1, k1, x2, k2, x2, d2);
  }
  const TCzworokatXY c = DolnaPonizejGornej(x1, x2, d1, d2, k1, k2, false);
  if (c.x1 == 0.0 && c.y1 == 0.0 && c.x2 == 0.0 && c.y2 == 0.0 && c.x3 == 0.0 && c.y3 == 0.0 &&
      c.x4 == 0.0 && c.y4 == 0.0)
    return c;
  DodajRzednaPodbudowy(d1, static_cast<float>(c.y2), static_cast<float>(c.x2));
  DodajRzednaPodbudowy(d2, static_cast<float>(c.y3), static_cast<float>(c.x3) - 0.005f);
  return c;
}

void TOblPP::DodajRzednaFrezowania(float odniesienie, float rze, float odc) {
  // Without a conversion callback the offset itself serves as x.
  const float x = static_cast<float>(PortyPP().OdcNaX ? PortyPP().OdcNaX(odc) : odc);
  RzedneFrezowania.push_back(RzednaWarstwy{x, odc, rze, x, odniesienie - rze});
}

void TOblPP::DodajRzednaPodbudowy(float odniesienie, float rze, float odc) {
  const float x = static_cast<float>(PortyPP().OdcNaX ? PortyPP().OdcNaX(odc) : odc);
  RzednePodbudowy.push_back(RzednaWarstwy{x, odc, rze, x, odniesienie - rze});
}

// Adds a trapezoid: the mean of gr1 and gr2 times szer. MierzNawierzchnie passes the thickness as
// szer and the two widths as gr1 and gr2, so 0.05 with 7.1 and 7.0 adds 0.3525. A name absent from
// SumyMaterialow is ignored, so WyczyscPrzekroj must have filled the list.
void TOblPP::DodajPowierzchnieMat(std::string_view nazwa, double szer, double gr1, double gr2) {
  for (SumaMaterialu& s : SumyMaterialow)
    if (s.Nazwa == nazwa) s.Pole += (gr1 + gr2) / 2 * szer;
}

void TOblPP::DodajSzerokoscMat(std::string_view nazwa, double nieuzywana, double szer1,
                               double szer2) {
  (void)nieuzywana;
  for (SumaMaterialu& s : SumyMaterialow)
    if (s.Nazwa == nazwa) s.Szerokosc += (szer1 + szer2) / 2;
}

void TOblPP::SumyObjetosci() {
  WlasnosciNiwelety& w = wlNiw;
  w.Bilans = w.ZuzycieNaMiejscu = w.Wykop = w.Nasyp = w.NasypDowoz = w.Frezowania =
      w.Wyrownania = 0.0f;
  // Each volume is the mean of two neighbouring areas times the distance between them: cut areas 3
  // and 5 at 20 apart give 80. Sections must be in rising chainage, and fewer than two leave the
  // totals at zero.
  for (size_t k = 1; k < TabelaPP.size(); ++k) {
    const DanePrzekroju& a = TabelaPP[k - 1];
    const DanePrzekroju& b = TabelaPP[k];
    const float L = static_cast<float>(b.Pikietaz - a.Pikietaz);
    const float Vw = L * (a.PowWykop + b.PowWykop) / 2;
    const float Vn = L * (a.PowNasyp + b.PowNasyp) / 2;
    w.Wykop += Vw;
    w.Nasyp += Vn;
    w.NasypDowoz += L * (a.PowNasypDowoz + b.PowNasypDowoz) / 2;
    // Reuse is limited interval by interval, so surplus cut in one does not cover fill in another.
    // A cut of 80 against a fill of 50 gives 50 reused and a balance of +30; imported fill enters
    // neither figure.
    w.ZuzycieNaMiejscu += std::min(Vw, Vn);
    w.Bilans += Vw - Vn;
    w.Wyrownania += L * (a.PowWyrownawcza + b.PowWyrownawcza) / 2;
    w.Frezowania += L * (a.PowFrez + b.PowFrez) / 2;
  }
}

// Measures the catalogue layers of one design segment from the top down. A free edge is set back
// by onaw and may slope; the space between it and the segment's end is given to the set-off
// layers. An edge that is not free stays at the segment's end.
void TOblPP::MierzNawierzchnie(bool lewaWolna, bool prawaWolna, int32_t idx, float x1, float y1,
                               float x2, float y2) {
  if (idx < 0 || idx >= static_cast<int32_t>(KatalogNawierzchni.size())) return;
  const DaneNawierzchni& n = KatalogNawierzchni[static_cast<size_t>(idx)];
  const int32_t ile = std::clamp(n.IloscWarstw, 0, 10);
  const int32_t ileOds = std::clamp(n.IloscWarstwOds, 0, 10);
  // Depths of the set-off zone's layers, stacked from the surface down (cm).
  std::vector<float> Z(1, 0.0f);
  for (int32_t j = 0; j < ileOds; ++j) Z.push_back(Z.back() + n.WarstwyOds[static_cast<size_t>(j)].Grubosc);
  // Shares the edge space between depths dUp and dLo among the set-off layers, with depths and
  // widths in centimetres. Boundaries 0, 4, 10 and a range of 2 to 9 give 2 to 4 to the first
  // layer and 4 to 9 to the second. The width shrinks by a per unit of depth as the sloped
  // pavement edge moves outward. A range not covered by the layers adds nothing.
  auto skrajne = [&](double a, float dLo, float dUp, float w) {
    dLo = std::min(dLo, n.hods);
    int32_t jUp = -1, jLo = -1;
    for (int32_t j = 0; j < ileOds; ++j) {
      if (Z[static_cast<size_t>(j)] <= dUp && dUp < Z[static_cast<size_t>(j + 1)]) jUp = j;
      if (Z[static_cast<size_t>(j)] < dLo && dLo <= Z[static_cast<size_t>(j + 1)]) jLo = j;
    }
    if (jUp < 0 || jLo < 0 || jLo < jUp) return;
    for (int32_t j = jUp; j <= jLo; ++j) {
      const float d1 = j == jUp ? dUp : Z[static_cast<size_t>(j)];
      const float d2 = j == jLo ? dLo : Z[static_cast<size_t>(j + 1)];
      const double w1 = w - (d1 - dUp) * a;
      const double w2 = w - (d2 - dUp) * a;
      DodajPowierzchnieMat(n.WarstwyOds[static_cast<size_t>(j)].Material, (d2 - d1) / 100.0,
                           w2 / 100.0, w1 / 100.0);
    }
  };
  double eL = lewaWolna ? n.onaw / 100.0 : 0.0;
  double eR = prawaWolna ? n.onaw / 100.0 : 0.0;
  double s = 0.0;
  (void)y1;
  (void)y2;
  for (int32_t k = 0; k < ile; ++k) {
    const size_t kk = static_cast<size_t>(k);
    const double t = n.Warstwy[kk].Grubosc / 100.0;
    const double a = n.Skosy[kk].Wartosc;
    const double gl = x1 + eL, gp = x2 - eR;
    double dl = gl, dp = gp;
    // gl and gp are the layer's top edges, dl and dp its bottom ones; a free sloped edge moves
    // outward by t * a.
    if (std::fabs(a) > 0.001 && lewaWolna) dl = gl - t * a;
    if (std::fabs(a) > 0.001 && prawaWolna) dp = gp + t * a;
    if (prawaWolna && std::fabs(eR) > 0.001)
      skrajne(a, static_cast<float>((s + t) * 100), static_cast<float>(s * 100),
              static_cast<float>(eR * 100));
    if (lewaWolna && std::fabs(eL) > 0.001)
      skrajne(a, static_cast<float>((s + t) * 100), static_cast<float>(s * 100),
              static_cast<float>(eL * 100));
    DodajPowierzchnieMat(n.Warstwy[kk].Material, t, dp - dl, gp - gl);
    DodajSzerokoscMat(n.Warstwy[kk].Material, t, dp - dl, gp - gl);
    s += t;
    // The next layer starts further out by this layer's offset: a set-back of 0.30 with an offset
    // of 10 cm becomes 0.20. This must follow the measuring above, which uses the old value.
    if (lewaWolna) eL -= n.Odsadzki[kk] / 100.0;
    if (prawaWolna) eR -= n.Odsadzki[kk] / 100.0;
  }
  if (n.Schodkowanie) {
    float z = 0.0f;
    for (int32_t j = 0; j < ileOds; ++j) {
      const WarstwaNawierzchni& w = n.WarstwyOds[static_cast<size_t>(j)];
      const float u = naw::OdsuniecieNaGlebokosci(idx, z) + 0.001f;
      const float v = naw::OdsuniecieNaGlebokosci(idx, z + w.Grubosc) - 0.001f;
      const int krawedzie = (lewaWolna ? 1 : 0) + (prawaWolna ? 1 : 0);
      // Stepping adds widths only, once for each free edge. The two 0.001 shifts cancel in the
      // mean.
      for (int e = 0; e < krawedzie; ++e)
        if ((u + v) / 2 / 100 > 0) DodajSzerokoscMat(w.Material, w.Grubosc / 100.0, v / 100.0, u / 100.0);
      z += w.Grubosc;
    }
  }
}

}  // namespace tarvo2
