// Layer fills and the quantity legend of a cross-section.
#include <algorithm>
#include <cmath>

#include "common/text/numbers.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/dxf/dxf_writer.h"
#include "tarvo2/sections/obl_pp.h"
#include "tarvo2/sections/rys_pp.h"
#include "tarvo2/sections/rys_pp_przekroj.h"

namespace tarvo2 {

namespace {

std::string F(double v) { return txt::FormatFloat("####0.00", v); }

// Does no range check; Grafiki tests the number before it calls the helpers that use this.
const DanePrzekroju& Sekcja(int32_t nr) { return TabelaPP[static_cast<size_t>(nr)]; }

// Strips under the segments of a point list whose letter matches.
void PasyListy(const ListaPktPrzekroju& l, char litera, plat::TColor kolor, double obnizenie = 0.0,
               double grubosc = -1.0, char litera2 = '\0') {
  // Points count from 1 and segment k runs to point k + 1, taking its letter and thickness from
  // point k. A list of one point or none draws nothing.
  for (int32_t k = 1; k < l.Ilosc; ++k) {
    const PktPrzekroju& a = l.Pkt[static_cast<size_t>(k)];
    const PktPrzekroju& b = l.Pkt[static_cast<size_t>(k + 1)];
    // '\0' stands for "no second letter". Without that test, segments whose letter is empty would
    // match the default.
    if (a.Typ.Litera != litera && (litera2 == '\0' || a.Typ.Litera != litera2)) continue;
    // A negative grubosc, the default, means the segment's own thickness; zero or more replaces
    // it.
    const float t = grubosc >= 0.0 ? static_cast<float>(grubosc) : a.Typ.Wartosc;
    // Lowering both ends by obnizenie lets strips be stacked. Nakladki uses this: with a wearing
    // course of 0.04 and a binder of 0.06, the binder is drawn from 0.04 to 0.10 below the design
    // line.
    RysPrzekroje.PasWarstwy(kolor, t, a.Odc, static_cast<float>(a.Rze - obnizenie), b.Odc,
                            static_cast<float>(b.Rze - obnizenie));
  }
}

}  // namespace

void TRysPrzekroje::PasWarstwy(plat::TColor kolor, float t, float x1, float z1, float x2,
                               float z2) {
  // The corners go round the strip, down the left side and up the right, so the polygon does not
  // cross itself. The thickness is measured vertically, not square to the slope.
  const PunktPP p[4] = {{x1, z1}, {x1, z1 - t}, {x2, z2 - t}, {x2, z2}};
  // Screen, DXF and printer are tested independently, so one call can serve several outputs. The
  // pen takes the fill colour, which keeps dark seams from showing between neighbouring strips.
  if (plat::Canvas* e = WyjsciaPP().Ekran) {
    e->brush.color = kolor;
    e->brush.style = plat::BrushStyle::Solid;
    e->pen.color = kolor;
    plat::Point q[4];
    for (int k = 0; k < 4; ++k) q[k] = {OdcNaEkranX(p[k].first), RzednaNaEkranY(p[k].second)};
    e->Polygon(q);
  }
  if (WidokPP.WyjscieDxfPP) {
    for (int k = 0; k < 4; ++k) {
      const PunktPP& a = p[k];
      // The modulo joins the last corner back to the first, closing the outline.
      const PunktPP& b = p[(k + 1) % 4];
      PPRysowanie.LiniaKolor(plat::clBlack, OdcNaX(a.first), RzednaNaY(a.second), OdcNaX(b.first),
                             RzednaNaY(b.second), 0.1);
    }
  }
  if (WidokPP.WyjscieDrukPP && WyjsciaPP().Drukarka) {
    plat::Canvas* d = WyjsciaPP().Drukarka;
    d->brush.color = kolor;
    d->brush.style = plat::BrushStyle::Solid;
    d->pen.color = kolor;
    d->pen.width = 1;
    plat::Point q[4];
    for (int k = 0; k < 4; ++k) {
      // Printer points are found in two steps, from section to sheet and from sheet to device,
      // whereas the screen has its own direct conversion.
      q[k] = {PPRysowanie.DrukarkaX(static_cast<float>(OdcNaX(p[k].first))),
              PPRysowanie.DrukarkaY(static_cast<float>(RzednaNaY(p[k].second)))};
    }
    d->Polygon(q);
  }
}

void TRysPrzekroje::ObrysWarstwyIstn(const TTypNawierzchni& typ, float x1, float z1, float x2,
                                     float z2) {
  plat::TColor kolor;
  int32_t warstwa;
  // The letter picks colour and layer together. An unlisted letter returns before UstawWarstwePP,
  // so the current layer is not disturbed.
  switch (typ.Litera) {
    case 'B': kolor = kPP.kIBet; warstwa = wpiBetonIstn; break;
    case 'C': kolor = kPP.kICho; warstwa = wpiChodnikIstn; break;
    case 'E': kolor = kPP.kINeU; warstwa = wpiNieUlepszonaIstn; break;
    case 'G': kolor = WidokPP.kIGru; warstwa = wpiGruzIstn; break;
    case 'H': kolor = kPP.kIHum; warstwa = wpiHumusIstn; break;
    case 'K': kolor = kPP.kIKrw; warstwa = wpiKrawIstn; break;
    case 'N': kolor = kPP.kINaw; warstwa = wpiAsfBetIstn; break;
    case 'O': kolor = kPP.kIObz; warstwa = wpiObrzezeIstn; break;
    default: return;
  }
  const float t = typ.Wartosc;
  // Layers without a positive thickness and segments no wider than 0.009 are skipped; the negated
  // comparison rejects a NaN thickness as well.
  if (!(t > 0.0f) || std::fabs(x2 - x1) <= 0.009f) return;
  UstawWarstwePP(warstwa);
  // Draws the left side, the bottom and the right side. The top edge from z1 to z2 is left out.
  PPRysowanie.LiniaKolor(kolor, OdcNaX(x1), RzednaNaY(z1), OdcNaX(x1), RzednaNaY(z1 - t), 0.15);
  PPRysowanie.LiniaKolor(kolor, OdcNaX(x1), RzednaNaY(z1 - t), OdcNaX(x2), RzednaNaY(z2 - t),
                         0.15);
  PPRysowanie.LiniaKolor(kolor, OdcNaX(x2), RzednaNaY(z2), OdcNaX(x2), RzednaNaY(z2 - t), 0.15);
}

void TRysPrzekroje::PozycjaLegendy(int32_t nr, const std::string& ekran,
                                   const std::string& arkusz, plat::TColor kolorTekstu,
                                   plat::TColor wypelnienie) {
  const DanePrzekroju& s = Sekcja(nr);
  // WierszLegendy is the running row number shared by successive legend entries. It goes up by one
  // per call even when neither output draws, so the order of calls fixes the order of rows.
  const int32_t r = WierszLegendy;
  const TWidokPrzekrojow& v = WidokPP;
  if (v.LegendaArk) {
    double T = 0.0;
    // These settings replace one another rather than add up: rNr wins with 2.0, then rSkale with
    // 1.4, then rPik with 0.7.
    if (v.rPik) T = 0.7;
    if (v.rSkale) T = 1.4;
    if (v.rNr) T = 2.0;
    const double x1 = s.ArkuszMinX + 0.1, x2 = s.ArkuszMinX + 0.5;
    // Rows are 0.4 apart and the box leaves a gap of 0.05. With T = 2.0 and r = 1 it spans 2.45 to
    // 2.80 below the sheet top, a box 0.35 high and 0.4 wide.
    const double y1 = s.ArkuszMaxY - T - 0.4 * r - 0.05, y2 = s.ArkuszMaxY - T - 0.4 * (r + 1);
    PPRysowanie.Prostokat(plat::clBlack, wypelnienie, x1, y1, x2, y2, true, 0.18);
    // This layer and colour stay set on return, which is why callers choose their layer again
    // before drawing more.
    WarstwaDXF = "PP_Legenda";
    KolorDXF = 7;
    PPRysowanie.Prostokat(plat::clBlack, wypelnienie, x1, y1, x2, y2, true, 0.18);
    PPRysowanie.Tekst(arkusz, kolorTekstu, s.ArkuszMinX + 0.6, y2, 0.3, 0.25, 0.0, 0.1f);
  }
  if (!v.TrybArkuszaPP) {
    if (plat::Canvas* e = WyjsciaPP().Ekran) {
      // The font height must be set before TextWidth, because the measured width, plus the 45
      // pixels left of the text, decides where the row goes.
      e->font.height = 14;
      const int32_t y = GoraWierszaLegendyEkran(r, 45 + e->TextWidth(ekran));
      e->pen.color = kolorTekstu;
      e->brush.color = wypelnienie;
      e->brush.style = plat::BrushStyle::Solid;
      e->Rectangle(10, y, 40, y + 20);
      // Back to the background colour, so the text is not written on a patch of the swatch colour.
      e->brush.color = kPP.kTlo;
      e->TextOut(45, y + 2, ekran);
    }
  }
  WierszLegendy = r + 1;
}

void TRysPrzekroje::LegendaIlosci(int32_t nr, const std::string& krotka, const std::string& dluga,
                                  float szerokosc, float pole, plat::TColor wypelnienie) {
  // HumusM2 on states the width in running metres, off the area.
  if (wlPP.HumusM2) {
    // The long wording goes to the screen and the short one to the sheet. The switch governs each
    // quantity routed through this method, rubble and pavements included, not humus alone.
    PozycjaLegendy(nr, "Szerokość " + dluga + F(szerokosc) + "mb", krotka + F(szerokosc) + "mb",
                   plat::clBlack, wypelnienie);
  } else {
    PozycjaLegendy(nr, "Pole powierzchni " + dluga + F(pole) + "m2", krotka + F(pole) + "m2",
                   plat::clBlack, wypelnienie);
  }
}

void TRysPrzekroje::HumusIstniejacy(int32_t nr) {
  const DanePrzekroju& s = Sekcja(nr);
  const plat::TColor kolor = kPP.wHIst;
  UstawWarstwePP(wpwHumusIstn);
  // Existing humus is shown just within the range of the design, so terrain segments are clipped
  // to these two offsets.
  const double L = s.Proj.MinOdc, R = s.Proj.MaxOdc;
  // With no design width there are no strips, yet the legend entry below is still written.
  if (std::fabs(R - L) > 0.001) {
    const ListaPktPrzekroju& t = s.Teren;
    for (int32_t k = 1; k < t.Ilosc; ++k) {
      const PktPrzekroju& a = t.Pkt[static_cast<size_t>(k)];
      const PktPrzekroju& b = t.Pkt[static_cast<size_t>(k + 1)];
      if (a.Typ.Litera != 'H') continue;
      if (b.Odc <= L || a.Odc >= R) continue;
      float x1 = a.Odc, z1 = a.Rze, x2 = b.Odc, z2 = b.Rze;
      // A cut end takes its ordinate from the terrain at the limit, keeping the strip on the
      // ground line. With L = -4, a segment from -6 to -2 starts at -4 with the terrain ordinate
      // found there.
      if (x1 < L) {
        WynikRzednej w;
        OblPP.RzednaTerenuNaOdc(nr, w, static_cast<float>(L));
        x1 = static_cast<float>(L);
        z1 = static_cast<float>(w.Rzedna);
      }
      if (x2 > R) {
        WynikRzednej w;
        OblPP.RzednaTerenuNaOdc(nr, w, static_cast<float>(R));
        x2 = static_cast<float>(R);
        z2 = static_cast<float>(w.Rzedna);
      }
      PasWarstwy(kolor, a.Typ.Wartosc, x1, z1, x2, z2);
    }
  }
  LegendaIlosci(nr, "Hum. istn.= ", "HUMUS ISTNIEJĄCY ", s.SzerHumusIstn, s.PowHumusIstn, kolor);
}

void TRysPrzekroje::Grafiki(int32_t nr) {
  if (nr < 0 || nr >= static_cast<int32_t>(TabelaPP.size())) return;
  const DanePrzekroju& s = Sekcja(nr);
  const TWidokPrzekrojow& v = WidokPP;
  const bool normalna = wlPP.Normalna != 0;
  // Strips from the terrain list, without a legend entry; existing layers that need one add it
  // after the call.
  auto istn = [&](uint8_t wl, char lit, plat::TColor kolor, int32_t warstwa) {
    if (!wl) return;
    UstawWarstwePP(warstwa);
    PasyListy(s.Teren, lit, kolor);
  };
  // The normal method skips the strips from the design list but keeps the legend entry. A null
  // krotka does the opposite and leaves the entry out, as for kerbs and edgings.
  auto proj = [&](uint8_t wl, char lit, plat::TColor kolor, int32_t warstwa, const char* krotka,
                  const char* dluga, float szer, float pole) {
    if (!wl) return;
    UstawWarstwePP(warstwa);
    if (!normalna) PasyListy(s.Proj, lit, kolor);
    if (krotka) LegendaIlosci(nr, krotka, dluga, szer, pole, kolor);
  };
  // The order of these calls matters twice: later fills cover earlier ones where they overlap, and
  // legend rows are numbered in the order they are added.
  if (v.HumusIstn) HumusIstniejacy(nr);
  istn(v.INaw, 'N', kPP.wINaw, wpwAsfBetIstn);
  istn(v.IBet, 'B', v.wIBet, wpwBetonIstn);
  istn(v.INeU, 'E', v.wINeU, wpwNawNieUlepszonaIstn);
  istn(v.IKrw, 'K', v.wIKrw, wpiKrawIstn);
  istn(v.IObz, 'O', v.wIObz, wpiObrzezeIstn);
  istn(v.ICho, 'C', v.wICho, wpwChodnikIstn);
  if (v.Gruz) {
    istn(1, 'G', v.wGruz, wpwGruzIstn);
    LegendaIlosci(nr, "Gruz= ", "GRUZ ", s.SzerGruz, s.PowGruz, v.wGruz);
  }
  if (v.INeU) {
    istn(1, 'E', v.wINeU, wpwNawNieUlepszonaIstn);
    LegendaIlosci(nr, "N.NU.= ", "NAW. NIEULEPSZONA ", s.SzerNieulepszona, s.PowNieulepszona,
                  v.wINeU);
  }
  proj(v.HumusProj, 'H', kPP.wHPrj, wpwHumusProj, "Hum. proj.= ", "HUMUS PROJEKTOWANY ",
       s.SzerHumusProj, s.PowHumusProj);
  proj(v.rCho, 'C', v.wNCho, wpwChodnikProj, "CHODNIK= ", "NAW. CHODNIK ", s.SzerChodnik,
       s.PowChodnik);
  proj(v.rBet, 'B', kPP.wNBet, wpwBetonProj, "NAW. BET.= ", "NAW. BET. ", s.SzerNawBeton,
       s.PowNawBeton);
  proj(v.rSek, 'S', v.wNSek, wpwSciekProj, "ŚCIEK= ", "NAW. ŚCIEK ", s.SzerSciek, s.PowSciek);
  proj(v.rNPrj, 'N', kPP.wPNaw, wpwAsfBetProj, "ASF-BET.= ", "NAW. ASF-BET. ", s.SzerNawAsfBet,
       s.PowNawAsfBet);
  if (!normalna) {
    proj(v.rKrw, 'K', v.wNKrw, wppKrawProj, nullptr, nullptr, 0, 0);
    proj(v.rObz, 'O', v.wNObz, wppObrzezeProj, nullptr, nullptr, 0, 0);
    if (v.rPodb) {
      // The quantities are computed before the legend reads them. s refers to the section in
      // TabelaPP itself, so values stored there by the call are seen here.
      OblPP.ObliczPowierzchnie(nr, 0, 1, 0, 0, 0);
      UstawWarstwePP(wpwPodbudowa);
      LegendaIlosci(nr, "PODB.= ", "PODBUDOWA ", s.SzerPodbudowa, s.PowPodbudowa, kPP.wPodb);
    }
  }
  if (v.WykopNasyp) {
    // Outside the normal method the areas are computed just before use; with it, the values
    // already held in the section are printed.
    if (!normalna) OblPP.ObliczPowierzchnie(nr, 0, 0, 0, 0, 1);
    UstawWarstwePP(wpwNasyp);
    PozycjaLegendy(nr, "Pole powierzchni NASYP " + F(s.PowNasyp) + "m2",
                   "NASYP= " + F(s.PowNasyp) + "m2", plat::clBlack, kPP.wNap);
    UstawWarstwePP(wpwWykop);
    PozycjaLegendy(nr, "Pole powierzchni WYKOP " + F(s.PowWykop) + "m2",
                   "WYKOP= " + F(s.PowWykop) + "m2", plat::clBlack, kPP.wWyk);
    if (wlPP.NasDow) {
      UstawWarstwePP(wpwNasypDowoz);
      PozycjaLegendy(nr, "Pole powierzchni NASYP (dowóz) " + F(s.PowNasypDowoz) + "m2",
                     "NAS.(dowóz)= " + F(s.PowNasypDowoz) + "m2", plat::clBlack, kPP.wNasDow);
    }
  }
  if (v.Frez) {
    if (!normalna) OblPP.ObliczPowierzchnie(nr, 0, 0, 0, 1, 0);
    UstawWarstwePP(wpwFrezowania);
    // The minimum milling thickness appears in the screen text alone; the shorter sheet text gives
    // the area.
    PozycjaLegendy(nr,
                   "Pole powierzchni FREZOWANIA " + F(s.PowFrez) + "m2;  min. gr.= " +
                       txt::FormatFloat("##0.00", RemontMinFrez) + "m",
                   "FREZ.= " + F(s.PowFrez) + "m2", plat::clBlack, kPP.wFrez);
  }
  if (wlPP.Nakladki) Nakladki(nr);
}

void TRysPrzekroje::Nakladki(int32_t nr) {
  const DanePrzekroju& s = Sekcja(nr);
  // Plain units serve the normal method, where no thickness is stated. Otherwise both strings are
  // replaced whole, unit included, and they go into the screen text only.
  std::string konS = "m2", konW = "m2";
  if (!wlPP.Normalna) {
    OblPP.ObliczPowierzchnie(nr, 0, 0, 1, 0, 0);
    const float gs = RemontGrScieralna, gw = RemontGrWiazaca;
    if (gs > 0.0001f) {
      UstawWarstwePP(wpScieralna);
      // Letters N and D are both overlaid, with the overlay's thickness in place of the segment's
      // own.
      PasyListy(s.Proj, 'N', kPP.wScie, 0.0, gs, 'D');
    }
    if (gw > 0.0001f) {
      UstawWarstwePP(wpWiazaca);
      // The binder starts below the wearing course, hence gs as the lowering. If gs is nearly
      // zero, the wearing strip is skipped and the binder begins practically at the design line.
      PasyListy(s.Proj, 'N', kPP.wWiaz, gs, gw, 'D');
    }
    konS = "m2; gr.= " + txt::FormatFloat("##0.00", gs) + "m";
    konW = "m2; gr.= " + txt::FormatFloat("##0.00", gw) + "m";
  }
  // The layer is chosen again because drawing the strips may have left the binder's layer current.
  UstawWarstwePP(wpScieralna);
  PozycjaLegendy(nr, "Pole powierzchni ŚCIERALNA " + F(s.PowScieralna) + konS,
                 "ŚCIERAL.= " + F(s.PowScieralna) + "m2", plat::clBlack, kPP.wScie);
  UstawWarstwePP(wpWiazaca);
  PozycjaLegendy(nr, "Pole powierzchni WIĄŻĄCA " + F(s.PowWiazaca) + konW,
                 "WIĄŻĄC.= " + F(s.PowWiazaca) + "m2", plat::clBlack, kPP.wWiaz);
  UstawWarstwePP(wpwWypelniajaca);
  PozycjaLegendy(nr, "Pole powierzchni WYRÓWNAWCZA " + F(s.PowWyrownawcza) + "m2",
                 "WYROWN.= " + F(s.PowWyrownawcza) + "m2", plat::clBlack, kPP.wWyrn);
}

}  // namespace tarvo2
