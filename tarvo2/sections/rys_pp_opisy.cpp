// Labels and marks of a cross-section: cross-fall and slope labels, the main profile's level
// mark, ditch levels, map intersections and the terrain-difference warning.
#include <cmath>

#include "common/text/numbers.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/sections/porty_przekrojow.h"
#include "tarvo2/sections/rys_pp.h"
#include "tarvo2/sections/rys_pp_przekroj.h"

namespace tarvo2 {

namespace {

// Writes the slope, level and map labels of one section. The methods that take a section number
// check it here, read the section from TabelaPP, convert with OdcNaX and RzednaNaY and draw
// through PPRysowanie. Amounts added after the conversion are sheet centimetres, those added
// before it are section metres. The slope and map methods select their DXF layer first, while
// RzednaNiwelety and RzedneRowow draw on the layer already selected. The terrain warning differs:
// it is written in pixels straight to the screen canvas.
bool Poprawny(int32_t nr) { return nr >= 0 && nr < static_cast<int32_t>(TabelaPP.size()); }

// Triangle pointing down at (x, y) as three lines, half width b and height h.
void ZnakRzednej(plat::TColor kolor, double x, double y, double b, double h) {
  PPRysowanie.LiniaKolor(kolor, x, y, x + b, y + h, 0.1);
  PPRysowanie.LiniaKolor(kolor, x - b, y + h, x + b, y + h, 0.1);
  PPRysowanie.LiniaKolor(kolor, x - b, y + h, x, y, 0.1);
}

}  // namespace

// The percentage is printed without its sign, so the arrow alone shows the direction: it points
// downhill. A rise from 100.00 to 100.10 over 5 m to the right gives s = 2 and an arrow to the
// left. A level segment takes the second branch and points right.
void TRysPrzekroje::OpisSpadkuProcent(plat::TColor kolor, float pioro, float s, float x1,
                                      float z1, float x2, float z2) {
  (void)kolor;
  const std::string tekst = txt::FormatFloat("###0.##", std::fabs(s)) + "%";
  const double w = PPRysowanie.SzerokoscTekstu(tekst, 0.28f);
  const double l = (static_cast<double>(x1) + x2) / 2.0, m = (static_cast<double>(z1) + z2) / 2.0;
  const double y0 = RzednaNaY(m) + 0.15;
  const auto f = [](double v) { return static_cast<float>(v); };
  if (s > 0.0f) {
    PPRysowanie.Trojkat(plat::clBlack, plat::clBlack, f(OdcNaX(l - 0.8)), f(y0),
                        f(OdcNaX(l - 0.45)), f(y0 + 0.1), f(OdcNaX(l - 0.45)), f(y0), true, 0.1);
    PPRysowanie.LiniaKolor(plat::clBlack, OdcNaX(l - 0.45), y0, OdcNaX(l + w - 0.35), y0, pioro);
    PPRysowanie.Tekst(tekst, plat::clBlack, OdcNaX(l - 0.4), y0, 0.35, 0.28, 0.0, pioro);
  } else {
    PPRysowanie.Trojkat(plat::clBlack, plat::clBlack, f(OdcNaX(l + 0.8)), f(y0),
                        f(OdcNaX(l + 0.45)), f(y0 + 0.1), f(OdcNaX(l + 0.45)), f(y0), true, 0.1);
    PPRysowanie.LiniaKolor(plat::clBlack, OdcNaX(l + 0.3 - w), y0, OdcNaX(l + 0.45), y0, pioro);
    PPRysowanie.Tekst(tekst, plat::clBlack, OdcNaX(l + 0.35 - w), y0, 0.35, 0.28, 0.0, 0.15f);
  }
}

void TRysPrzekroje::OpisySpadkowNawierzchni(int32_t nr) {
  if (!Poprawny(nr)) return;
  UstawWarstwePP(wprSpadkiOpis);
  const ListaPktPrzekroju& p = TabelaPP[static_cast<size_t>(nr)].Proj;
  for (int32_t k = 2; k <= p.Ilosc; ++k) {
    const PktPrzekroju& a = p.Pkt[static_cast<size_t>(k - 1)];
    const PktPrzekroju& b = p.Pkt[static_cast<size_t>(k)];
    const char c = a.Typ.Litera;
    // The segment's type is that of its starting point; only these three letters get a percentage.
    if (c != 'N' && c != 'B' && c != 'C') continue;
    // Besides hiding labels on short segments, this keeps the division below away from a zero
    // width, as long as minLSp is not negative.
    if (!(std::fabs(b.Odc - a.Odc) > wlPPWidok.minLSp)) continue;
    const float s = (b.Rze - a.Rze) / (b.Odc - a.Odc) * 100.0f;
    OpisSpadkuProcent(plat::clBlack, 0.18f, s, a.Odc, a.Rze, b.Odc, b.Rze);
  }
}

// Writes the slope as 1:n along the line. The ratio comes from section metres, so differing
// horizontal and vertical scales do not distort it, while the angle comes from sheet coordinates,
// so the text follows the line as drawn. A width of 3 m with a drop of 2 m gives n = 1.5.
bool TRysPrzekroje::OpisSpadkuSkarpy(plat::TColor kolor, float pioro, float x1, float z1,
                                     float x2, float z2) {
  (void)pioro;
  const double dz = std::fabs(static_cast<double>(z2) - z1);
  // The height difference is the divisor of the ratio, so a level segment is refused with false
  // and nothing is drawn.
  if (dz < 1e-6) return false;
  const std::string tekst =
      "1:" + txt::FormatFloat("###0.##", std::fabs(static_cast<double>(x2) - x1) / dz);
  const double px1 = OdcNaX(x1), py1 = RzednaNaY(z1), px2 = OdcNaX(x2), py2 = RzednaNaY(z2);
  double a = std::atan2(py2 - py1, px2 - px1);
  if (a < 0) a += 2.0 * 3.141592653589793;
  const double w = PPRysowanie.SzerokoscTekstu(tekst, 0.25f);
  // Moves back half the text's length along the line's direction, which centres the rotated text
  // on the segment.
  const double x = (px1 + px2) / 2.0 - std::cos(a) * w / 2.0;
  const double y = (py1 + py2) / 2.0 - std::sin(a) * w / 2.0;
  PPRysowanie.Tekst(tekst, kolor, x, y, 0.25, 0.2, a * 180.0 / 3.141592654, 0.18f);
  return true;
}

void TRysPrzekroje::OpisySpadkowSkarp(int32_t nr) {
  if (!Poprawny(nr)) return;
  UstawWarstwePP(wprSpadkiOpis);
  const ListaPktPrzekroju& p = TabelaPP[static_cast<size_t>(nr)].Proj;
  for (int32_t k = 2; k <= p.Ilosc; ++k) {
    const PktPrzekroju& a = p.Pkt[static_cast<size_t>(k - 1)];
    const PktPrzekroju& b = p.Pkt[static_cast<size_t>(k)];
    const char c = a.Typ.Litera;
    // A blank or zero letter counts as a slope here, together with 'H'.
    if (c != 'H' && c != ' ' && c != '\0') continue;
    const float szer = std::fabs(b.Odc - a.Odc);
    if (!(szer > wlPPWidok.minLSpSkarpa)) continue;
    // The steepness limit is compared without sign, so cuttings and embankments are treated alike.
    // The width test above has to come first because of this division.
    const float proc = std::fabs((b.Rze - a.Rze) / (b.Odc - a.Odc) * 100.0f);
    if (!(proc > wlPPWidok.minPrSpSkarpa)) continue;
    OpisSpadkuSkarpy(plat::clBlack, kPP.gPrj, a.Odc, a.Rze, b.Odc, b.Rze);
  }
}

void TRysPrzekroje::RzednaNiwelety(int32_t nr) {
  if (!Poprawny(nr)) return;
  const DanePrzekroju& s = TabelaPP[static_cast<size_t>(nr)];
  WynikRzednej n, t;
  // Both ports are optional; when one is not set, its result keeps the initial value.
  if (PortyPP().RzednaNiweletyGlownej) PortyPP().RzednaNiweletyGlownej(n, s.Pikietaz);
  if (PortyPP().RzednaTerenuNiwelety) PortyPP().RzednaTerenuNiwelety(t, s.Pikietaz);
  const double x = OdcNaX(s.OdcOsi), y = RzednaNaY(n.Rzedna);
  ZnakRzednej(WidokPP.kPrj, x, y, 0.12, 0.25);
  PPRysowanie.Tekst("N= " + txt::FormatFloat("#########0.00", n.Rzedna), plat::clBlack, x + 0.3,
                    y + 0.5, wlPPWidok.kPP_ht, wlPPWidok.kPP_wt, 0.0, 0.2f);
  // The terrain text hangs on the height of the profile mark, not on the terrain level, so the two
  // texts stay side by side.
  PPRysowanie.Tekst("T= " + txt::FormatFloat("#########0.00", t.Rzedna), plat::clBlack, x - 1.6,
                    y + 0.5, 0.7 * wlPPWidok.kPP_ht, 0.7 * wlPPWidok.kPP_wt, 0.0, 0.2f);
}

void TRysPrzekroje::RzedneRowow(int32_t nr) {
  if (!Poprawny(nr)) return;
  const DanePrzekroju& s = TabelaPP[static_cast<size_t>(nr)];
  for (const WynikRzednej* r : {&s.DnoRowuL, &s.DnoRowuP}) {
    if (!r->Poprawna) continue;
    // Pik is used as the offset within the section here, not as a position along the road.
    const double x = OdcNaX(r->Pik), y = RzednaNaY(r->Rzedna);
    ZnakRzednej(plat::clBlack, x, y, 0.1, 0.2);
    PPRysowanie.Tekst(txt::FormatFloat("#########0.00", r->Rzedna), plat::clBlack, x + 0.1,
                      y - wlPPWidok.kPP_ht - 0.1, wlPPWidok.kPP_ht, wlPPWidok.kPP_wt, 0.0, 0.2f);
  }
}

void TRysPrzekroje::PrzecieciaMapy(int32_t nr) {
  if (!Poprawny(nr)) return;
  const DanePrzekroju& s = TabelaPP[static_cast<size_t>(nr)];
  UstawWarstwePP(wprMapa);
  const double y0 = RzednaNaY(PoziomPorownawczy);
  // Starts at 1, so entry 0 of the list is never drawn.
  for (size_t k = 1; k < s.PrzecieciaMapy.size(); ++k) {
    const WynikRzednej& e = s.PrzecieciaMapy[k];
    if (!e.Poprawna) continue;
    const double x = OdcNaX(e.Pik);
    PPRysowanie.LiniaKolor(plat::clRed, x, y0, x, RzednaNaY(s.ZakresMaxRze), 0.1);
    PPRysowanie.Tekst(WidokPP.PrOpis, plat::clRed, x - 0.05, y0 + 0.2, wlPPWidok.kPP_h,
                      wlPPWidok.kPP_w, 90.0, 0.2f);
    if (WidokPP.rPrOdcieta) {
      // Text turned by 90 degrees extends to the left of its starting x. Adding one text height
      // plus 0.1 puts the offset to the right of the line, with the description on the left.
      PPRysowanie.Tekst(txt::FormatFloat("#####0.00", e.Pik), plat::clRed,
                        x + wlPPWidok.kPP_h + 0.1, y0 + 0.2, wlPPWidok.kPP_h, wlPPWidok.kPP_w,
                        90.0, 0.2f);
    }
  }
}

void TRysPrzekroje::OstrzezenieRoznicyTerenu(int32_t nr) {
  if (!Poprawny(nr)) return;
  const float r = TabelaPP[static_cast<size_t>(nr)].RoznicaTerenuOs;
  // The negated comparison also leaves quietly when the difference is not a number.
  if (!(std::fabs(r) > wlPPWidok.DopRoznica0)) return;
  if (plat::Canvas* e = WyjsciaPP().Ekran) {
    // The font has to be set before TextWidth is called, as the measured right end of the text is
    // passed on to find the row's top.
    e->font.height = 14;
    e->brush.color = kPP.kTlo;
    e->brush.style = plat::BrushStyle::Solid;
    const std::string tekst = "Różnica rzędnych terenu niwelety i terenu w przekroju wynosi " +
                              txt::FormatFloat("####0.0000", r) + "m.";
    e->TextOut(15, GoraWierszaLegendyEkran(WierszLegendy, 15 + e->TextWidth(tekst)) + 2, tekst);
  }
  // The row is counted even without a screen canvas, so the legend's row numbers do not depend on
  // which outputs are present.
  ++WierszLegendy;
}

}  // namespace tarvo2
