// The computation of one section: reset, grade level, design by the project's method, areas,
// layer sums, layout, humus and terrain layers, map crossings, terrain at the axis.
#include <algorithm>
#include <cmath>

#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/stale.h"
#include "tarvo2/sections/makro_obl.h"
#include "tarvo2/sections/nawierzchnie.h"
#include "tarvo2/sections/obl_pp.h"
#include "tarvo2/sections/porty_przekrojow.h"

namespace tarvo2 {

namespace {

// Computes one section from start to finish and keeps its summary values. ObliczPrzekroj resets
// the sums, obtains the design by the project's method, has the areas measured, then adds humus,
// pavement, terrain layers and map crossings. The steps share state: WyczyscPrzekroj prepares
// SumyMaterialow, and ObliczPowierzchnie sets the repair thicknesses that ObliczWarstwyProj reads.
// ObliczZakresPrzekroju supplies the extents in Teren and Proj that the existing-humus and
// map-crossing steps rely on. Section numbers outside the table are ignored.
bool PoprawnyNr(int32_t nr) { return nr >= 0 && nr < static_cast<int32_t>(TabelaPP.size()); }

// Offsets are taken from the first and last points, so the list must run left to right; levels are
// searched because they follow no order. For an empty list zeroBezPunktow selects 0 as MaxOdc
// instead of the value in slot 1.
void ZakresListy(ListaPktPrzekroju& l, bool zeroBezPunktow) {
  const int32_t n = std::clamp(l.Ilosc, 0, MaxPktPrzekroju);
  const PktPrzekroju& p1 = l.Pkt[1];
  l.MinOdc = p1.Odc;
  l.MaxOdc = n > 0 ? l.Pkt[static_cast<size_t>(n)].Odc : (zeroBezPunktow ? 0.0 : p1.Odc);
  l.MaxRze = p1.Rze;
  l.MinRze = p1.Rze;
  for (int32_t i = 1; i <= n; ++i) {
    l.MaxRze = std::max<double>(l.MaxRze, l.Pkt[static_cast<size_t>(i)].Rze);
    l.MinRze = std::min<double>(l.MinRze, l.Pkt[static_cast<size_t>(i)].Rze);
  }
}

double Dlugosc(double x1, double y1, double x2, double y2) {
  return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

}  // namespace

// Clears only the sums that later steps add to or may not touch. Fill, cut, existing humus and
// terrain layers are reset by the methods that compute them.
void TOblPP::WyczyscPrzekroj(int32_t nr) {
  if (!PoprawnyNr(nr)) return;
  DanePrzekroju& p = TabelaPP[static_cast<size_t>(nr)];
  p.PowNawAsfBet = p.PowNawBeton = p.PowKrawezniki = p.PowObrzeza = p.PowChodnik = p.PowSciek =
      0.0f;
  p.PowScieralna = p.PowWiazaca = 0.0f;
  p.SzerNawAsfBet = p.SzerNawBeton = p.SzerKrawezniki = p.SzerObrzeza = p.SzerChodnik =
      p.SzerSciek = 0.0f;
  p.SzerScieralna = p.SzerWiazaca = 0.0f;
  p.PowHumusProj = p.SzerHumusProj = 0.0f;
  p.PowHumusMakro = p.SzerHumusMakro = p.PowWarstwMakro = 0.0f;
  if (PortyPP().WyczyscElementy) PortyPP().WyczyscElementy();
  // One zero entry per catalogue material. The measuring methods add only to names found here, so
  // this must come before them.
  SumyMaterialow.clear();
  SumyMaterialow.reserve(Materialy.size());
  for (const DaneMaterialu& m : Materialy) SumyMaterialow.push_back(SumaMaterialu{m.Nazwa, 0, 0});
}

void TOblPP::ObliczPrzekroj(int32_t nr) {
  if (!PoprawnyNr(nr)) return;
  WyczyscPrzekroj(nr);
  {
    DanePrzekroju& p = TabelaPP[static_cast<size_t>(nr)];
    WynikRzednej w;
    PortyPP().RzednaNiweletyGlownej(w, p.Pikietaz);
    p.RzednaNiwelety = w.Rzedna;
  }
  if (wlPP.Normalna) {
    PortyPP().ObliczNormalna(nr);
    ZapiszZakresElementow(nr);
  } else {
    if (wlPP.Polowkowa)
      ObliczMetodaPolowkowa(nr);
    else
      ObliczMetodaPowierzchniowa(nr);
    // The callbacks look levels up when called, so the design line has to be in place by now.
    PortyPP().UstawRzedneBlokow(
        nr,
        [nr](float odc) {
          WynikRzednej w;
          OblPP.RzednaTerenuNaOdc(nr, w, odc);
          return w.Rzedna;
        },
        [nr](float odc) {
          WynikRzednej w;
          OblPP.RzednaProjNaOdc(nr, w, odc);
          return w.Rzedna;
        });
    // Computes without drawing. It must precede ObliczWarstwyProj because it also sets the wearing
    // and binding thicknesses for this chainage.
    ObliczPowierzchnie(nr, 1, 0, 0, 0, 0);
    DanePrzekroju& p = TabelaPP[static_cast<size_t>(nr)];
    // Traces of earthwork below 0.01 are dropped before the material sums are added, so a thin
    // pavement layer booked as fill is not lost with them.
    if (std::fabs(p.PowNasyp) < 0.01f) p.PowNasyp = 0.0f;
    if (std::fabs(p.PowWykop) < 0.01f) p.PowWykop = 0.0f;
    ObliczHumusProj(nr);
    ObliczWarstwyProj(nr);
    // Pavement layers of the fill, imported-fill and designed-humus kinds, by material name.
    for (const DaneMaterialu& m : Materialy) {
      // Must follow ObliczWarstwyProj, which fills the sums, and ObliczHumusProj, which assigns
      // the humus fields and would overwrite what is added here.
      if (m.Kod != "N1" && m.Kod != "N2" && m.Kod != "HP") continue;
      for (const SumaMaterialu& s : SumyMaterialow) {
        if (s.Nazwa != m.Nazwa) continue;
        if (m.Kod == "N1") p.PowNasyp = static_cast<float>(p.PowNasyp + s.Pole);
        if (m.Kod == "N2") p.PowNasypDowoz = static_cast<float>(p.PowNasypDowoz + s.Pole);
        if (m.Kod == "HP") {
          p.PowHumusProj = static_cast<float>(p.PowHumusProj + s.Pole);
          p.SzerHumusProj = static_cast<float>(p.SzerHumusProj + s.Szerokosc);
        }
        break;
      }
    }
  }
  PortyPP().UstawUkladPrzekroju(nr);
  ObliczHumusIstn(nr);
  ObliczWarstwyTerenu(nr);
  if (PortyPP().PrzecieciaMapyWlaczone() && PortyPP().IloscLiniiPodkladu() >= 2)
    ObliczPrzecieciaMapy(nr);
  {
    DanePrzekroju& p = TabelaPP[static_cast<size_t>(nr)];
    WynikRzednej wt, wn;
    RzednaTerenuNaOdc(nr, wt, wlPP.Polowkowa ? p.OdcOsi : 0.0f);
    PortyPP().RzednaTerenuNiwelety(wn, p.Pikietaz);
    // Level of the terrain profile less that of the section's terrain at the axis: 101.20 against
    // 101.15 gives 0.05. If the section has no valid level there the difference is 0, not a large
    // false value.
    p.RoznicaTerenuOs = wt.Poprawna ? static_cast<float>(wn.Rzedna - wt.Rzedna) : 0.0f;
  }
  PortyPP().PrzygotujTabeleRzednych(nr);
  // Set last, once all results of the section are in place.
  TabelaPP[static_cast<size_t>(nr)].Obliczony = 1;
}

void TOblPP::ObliczZakresPrzekroju(int32_t nr) {
  if (!PoprawnyNr(nr)) return;
  DanePrzekroju& p = TabelaPP[static_cast<size_t>(nr)];
  ZakresListy(p.Teren, false);
  bool projekt;
  if (wlPP.Normalna) {
    // The design is produced on demand the first time the extents are needed.
    // ZapiszZakresElementow raises Obliczony even when nothing was drawn, so an empty design is
    // not produced again at each call.
    if (!p.ZakresElementow.Obliczony && PortyPP().ProjektNormalnej) {
      const makro::BezLogu cisza;
      PortyPP().ProjektNormalnej(nr);
      ZapiszZakresElementow(nr);
    }
    const ZakresElementowPP& e = p.ZakresElementow;
    projekt = e.Jest;
    p.Proj.MaxOdc = e.Jest ? e.MaxOdc : -999999.0;
    p.Proj.MaxRze = e.Jest ? e.MaxRze : -999999.0;
    p.Proj.MinOdc = e.Jest ? e.MinOdc : -999999.0;
    p.Proj.MinRze = e.Jest ? e.MinRze : -999999.0;
  } else {
    ZakresListy(p.Proj, true);
    projekt = p.Proj.Ilosc > 0;
  }
  const bool teren = p.Teren.Ilosc > 0;
  const ListaPktPrzekroju& t = p.Teren;
  const ListaPktPrzekroju& q = p.Proj;
  // With both lines present the range is their union. With one it is taken alone, because the
  // other's placeholder values, such as -999999, would distort it. With neither, the design's
  // values pass through.
  if (teren && projekt) {
    p.ZakresMaxOdc = std::max(static_cast<float>(t.MaxOdc), static_cast<float>(q.MaxOdc));
    p.ZakresMaxRze = std::max(static_cast<float>(t.MaxRze), static_cast<float>(q.MaxRze));
    p.ZakresMinOdc = std::min(static_cast<float>(t.MinOdc), static_cast<float>(q.MinOdc));
    p.ZakresMinRze = std::min(static_cast<float>(t.MinRze), static_cast<float>(q.MinRze));
  } else if (teren) {
    p.ZakresMaxOdc = t.MaxOdc;
    p.ZakresMaxRze = t.MaxRze;
    p.ZakresMinOdc = t.MinOdc;
    p.ZakresMinRze = t.MinRze;
  } else {
    p.ZakresMaxOdc = q.MaxOdc;
    p.ZakresMaxRze = q.MaxRze;
    p.ZakresMinOdc = q.MinOdc;
    p.ZakresMinRze = q.MinRze;
  }
  float a = 0, b = 0, c = 0, d = 0;
  // Blocks can only widen the range. The port returns minimum and maximum offset, then minimum and
  // maximum level.
  if (wlPP.rBloki && p.Teren.Ilosc > 1 && PortyPP().ZakresBlokow(nr, a, b, c, d)) {
    p.ZakresMinOdc = std::min<double>(p.ZakresMinOdc, a);
    p.ZakresMaxOdc = std::max<double>(p.ZakresMaxOdc, b);
    p.ZakresMinRze = std::min<double>(p.ZakresMinRze, c);
    p.ZakresMaxRze = std::max<double>(p.ZakresMaxRze, d);
  }
}

void TOblPP::ZapiszZakresElementow(int32_t nr) {
  if (!PoprawnyNr(nr)) return;
  ZakresElementowPP& e = TabelaPP[static_cast<size_t>(nr)].ZakresElementow;
  e.Obliczony = true;
  double a = -999999.0, b = -999999.0, c = -999999.0, d = -999999.0;
  // This port fills maxima first, offset then level, and then the minima, unlike ZakresBlokow. The
  // -999999 values remain when it leaves its arguments alone.
  e.Jest = PortyPP().ZakresElementow && PortyPP().ZakresElementow(a, b, c, d);
  e.MaxOdc = a;
  e.MaxRze = b;
  e.MinOdc = c;
  e.MinRze = d;
}

// Measures existing humus only where the design covers it, by clipping each H segment of the
// terrain to the design's extent. That extent must be current. Area uses the horizontal width,
// while the width field sums the length along the slope.
void TOblPP::ObliczHumusIstn(int32_t nr) {
  if (!PoprawnyNr(nr)) return;
  DanePrzekroju& p = TabelaPP[static_cast<size_t>(nr)];
  const double pmin = p.Proj.MinOdc, pmax = p.Proj.MaxOdc;
  double pole = 0.0, szer = 0.0;
  const int32_t n = std::clamp(p.Teren.Ilosc, 0, MaxPktPrzekroju);
  auto teren = [&](double x) {
    WynikRzednej w;
    RzednaTerenuNaOdc(nr, w, static_cast<float>(x));
    return w.Rzedna;
  };
  for (int32_t i = 1; i < n; ++i) {
    const PktPrzekroju& a = p.Teren.Pkt[static_cast<size_t>(i)];
    const PktPrzekroju& b = p.Teren.Pkt[static_cast<size_t>(i + 1)];
    if (a.Typ.Litera != 'H') continue;
    const double x1 = a.Odc, x2 = b.Odc;
    double u1, v1, u2, v2;  // ends of the part and their elevations
    // The cases run in order: design inside the segment, segment cut on the left, wholly covered,
    // cut on the right. With a design from -4 to 6, a segment from -6 to -1 keeps -4 to -1; at
    // thickness 0.2 it adds 0.6. Cut ends take their level from the terrain line.
    if (x1 <= pmin && pmax <= x2) {
      u1 = pmin; v1 = teren(pmin); u2 = pmax; v2 = teren(pmax);
    } else if (x1 <= pmin && pmin <= x2) {
      u1 = pmin; v1 = teren(pmin); u2 = x2; v2 = b.Rze;
    } else if (pmin <= x1 && x2 <= pmax) {
      u1 = x1; v1 = a.Rze; u2 = x2; v2 = b.Rze;
    } else if (x1 <= pmax && pmax <= x2) {
      u1 = x1; v1 = a.Rze; u2 = pmax; v2 = teren(pmax);
    } else {
      continue;
    }
    pole += (u2 - u1) * a.Typ.Wartosc;
    szer += Dlugosc(u1, v1, u2, v2);
  }
  p.PowHumusIstn = static_cast<float>(pole);
  p.SzerHumusIstn = static_cast<float>(szer);
}

void TOblPP::ObliczHumusProj(int32_t nr) {
  if (!PoprawnyNr(nr)) return;
  DanePrzekroju& p = TabelaPP[static_cast<size_t>(nr)];
  double pole = 0.0, szer = 0.0;
  const int32_t n = std::clamp(p.Proj.Ilosc, 0, MaxPktPrzekroju);
  for (int32_t i = 1; i < n; ++i) {
    const PktPrzekroju& a = p.Proj.Pkt[static_cast<size_t>(i)];
    const PktPrzekroju& b = p.Proj.Pkt[static_cast<size_t>(i + 1)];
    // Segments with a catalogue number are left out because ObliczWarstwyProj measures them layer
    // by layer and their humus is added through the HP materials; taking them here would count it
    // twice.
    if (a.Typ.Litera != 'H' || !(a.Typ.Wartosc > 0.009f) || a.Typ.Numer != -1) continue;
    pole += a.Typ.Wartosc * (static_cast<double>(b.Odc) - a.Odc);
    szer += Dlugosc(a.Odc, a.Rze, b.Odc, b.Rze);
  }
  p.PowHumusProj = static_cast<float>(pole);
  p.SzerHumusProj = static_cast<float>(szer);
}

void TOblPP::ObliczWarstwyTerenu(int32_t nr) {
  if (!PoprawnyNr(nr)) return;
  DanePrzekroju& p = TabelaPP[static_cast<size_t>(nr)];
  p.PowGruz = p.SzerGruz = p.PowNieulepszona = p.SzerNieulepszona = 0.0f;
  const int32_t n = std::clamp(p.Teren.Ilosc, 0, MaxPktPrzekroju);
  for (int32_t i = 1; i < n; ++i) {
    const PktPrzekroju& a = p.Teren.Pkt[static_cast<size_t>(i)];
    const float dx = p.Teren.Pkt[static_cast<size_t>(i + 1)].Odc - a.Odc;
    const float t = a.Typ.Wartosc;
    if (a.Typ.Litera == 'G') {
      p.PowGruz += t * dx;
      // Area is summed at any thickness, width only above 0.009, so a layer of practically no
      // thickness does not count as covered width.
      if (t > 0.009f) p.SzerGruz += dx;
    } else if (a.Typ.Litera == 'E') {
      p.PowNieulepszona += t * dx;
      if (t > 0.009f) p.SzerNieulepszona += dx;
    }
  }
}

void TOblPP::ObliczWarstwyProj(int32_t nr) {
  if (!PoprawnyNr(nr)) return;
  DanePrzekroju& p = TabelaPP[static_cast<size_t>(nr)];
  const int32_t n = std::clamp(p.Proj.Ilosc, 0, MaxPktPrzekroju);
  for (int32_t i = 1; i < n; ++i) {
    const PktPrzekroju a = p.Proj.Pkt[static_cast<size_t>(i)];
    const PktPrzekroju b = p.Proj.Pkt[static_cast<size_t>(i + 1)];
    const float dx = b.Odc - a.Odc;
    const float t = a.Typ.Wartosc;
    float* pole = nullptr;
    float* szer = nullptr;
    switch (a.Typ.Litera) {
      case 'N': pole = &p.PowNawAsfBet; szer = &p.SzerNawAsfBet; break;
      case 'B': pole = &p.PowNawBeton; szer = &p.SzerNawBeton; break;
      case 'C': pole = &p.PowChodnik; szer = &p.SzerChodnik; break;
      case 'S': pole = &p.PowSciek; szer = &p.SzerSciek; break;
      case 'K': pole = &p.PowKrawezniki; szer = &p.SzerKrawezniki; break;
      case 'O': pole = &p.PowObrzeza; szer = &p.SzerObrzeza; break;
      default: break;
    }
    if (pole) {
      *pole += t * dx;
      *szer += dx;
    }
    // The wearing and binding layers are measured over N and D segments alike, whereas the switch
    // above books the asphalt area for N only.
    if (a.Typ.Litera == 'N' || a.Typ.Litera == 'D') {
      p.PowScieralna += dx * RemontGrScieralna;
      p.PowWiazaca += dx * RemontGrWiazaca;
    }
    // The number carries two flags for free edges on top of the catalogue number: above 10000 the
    // inner edge, above 20000 the outer, above 30000 both. 20007 therefore means surface 7 with a
    // free outer edge. The ranges are tested from the highest down, since each lower test would
    // also match.
    if (a.Typ.Numer >= 0) {
      int32_t num = a.Typ.Numer;
      bool wew = false, zew = false;
      if (num >= 30001) {
        wew = zew = true;
        num -= 30000;
      } else if (num >= 20001) {
        zew = true;
        num -= 20000;
      } else if (num >= 10001) {
        wew = true;
        num -= 10000;
      }
      const int32_t idx = naw::ZnajdzNawierzchnie(num, a.Typ.Litera);
      if (idx < 0) continue;
      // On the left of the axis the edge towards the axis is the right one.
      const bool lewaStrona = (static_cast<double>(a.Odc) + b.Odc) / 2 < p.OdcOsi;
      // Turns inner and outer into left and right. A segment from -5 to -2 with the axis at 0 lies
      // on the left, so its outer edge is the left one.
      const bool lewaWolna = lewaStrona ? zew : wew;
      const bool prawaWolna = lewaStrona ? wew : zew;
      MierzNawierzchnie(lewaWolna, prawaWolna, idx, a.Odc, a.Rze, b.Odc, b.Rze);
    }
  }
}

// Finds where the section line, extended beyond the terrain on both sides, crosses lines of the
// map. Old entries are invalidated first, because DodajPrzeciecie fills only free slots.
void TOblPP::ObliczPrzecieciaMapy(int32_t nr) {
  if (!PoprawnyNr(nr)) return;
  DanePrzekroju& p = TabelaPP[static_cast<size_t>(nr)];
  for (WynikRzednej& w : p.PrzecieciaMapy) w.Poprawna = false;
  double px = 0.0, py = 0.0;
  PortyPP().PunktTrasyNaPik(p.Pikietaz, px, py);
  const float a = static_cast<float>(PortyPP().KierunekTrasyNaPik(p.Pikietaz));
  const float c = std::cos(a + static_cast<float>(PI_POL)), s = std::sin(a + static_cast<float>(PI_POL));
  const std::vector<TOdcinek> linie = PortyPP().LiniePrzeciec();
  auto strona = [&](float o, bool lewa) {
    // An offset o lies at the axis point minus o * (c, s), so negative and positive offsets fall
    // on opposite sides of the route.
    const double ex = px - static_cast<double>(o * c), ey = py - static_cast<double>(o * s);
    for (const TOdcinek& l : linie) {
      const TWynikPrzeciecia w = Funkcje.PrzeciecieOdcinkow(px, py, ex, ey, l.x1, l.y1, l.x2, l.y2);
      if (!w.Znaleziono) continue;
      const float d = static_cast<float>(Funkcje.Odleglosc(px, py, w.x, w.y));
      if (lewa)
        DodajPrzeciecieL(nr, -d);
      else
        DodajPrzeciecieP(nr, d);
    }
  };
  // With MinOdc = -12 and PrzecieciaMapaL = 5 the search reaches -17.
  strona(static_cast<float>(p.Teren.MinOdc) - wlPP.PrzecieciaMapaL, true);
  strona(static_cast<float>(p.Teren.MaxOdc) + wlPP.PrzecieciaMapaP, false);
}

namespace {
// Each side has three slots starting at od: 1 to 3 on the left, 4 to 6 on the right. They fill in
// the order of the map lines, not by distance.
void DodajPrzeciecie(DanePrzekroju& p, size_t od, float odc) {
  for (size_t i = od; i < od + 3; ++i) {
    if (!p.PrzecieciaMapy[i].Poprawna) {
      p.PrzecieciaMapy[i].Poprawna = true;
      p.PrzecieciaMapy[i].Pik = odc;
      return;
    }
  }
  // With all three slots taken, a crossing only refreshes an entry within 0.001 of it; any other
  // is dropped.
  for (size_t i = od; i < od + 3; ++i)
    if (std::fabs(p.PrzecieciaMapy[i].Pik - odc) < 0.001) p.PrzecieciaMapy[i].Pik = odc;
}
}  // namespace

void TOblPP::DodajPrzeciecieL(int32_t nr, float odc) {
  if (PoprawnyNr(nr)) DodajPrzeciecie(TabelaPP[static_cast<size_t>(nr)], 1, odc);
}

void TOblPP::DodajPrzeciecieP(int32_t nr, float odc) {
  if (PoprawnyNr(nr)) DodajPrzeciecie(TabelaPP[static_cast<size_t>(nr)], 4, odc);
}

}  // namespace tarvo2
