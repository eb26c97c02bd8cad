/*
 * Draws the red marks and the text readouts that show a proposed terrain edit on the section view,
 * reading the section without changing it. Lines are placed in sheet coordinates through
 * PPRysowanie, texts in screen coordinates through RysPrzekroje, so each mark converts its offset
 * and elevation twice. The mark functions only draw; PokazZnaki then passes the result to the
 * screen and has to be called after them and before the user is asked.
 */
#include "tarvo2/sections/teren_zwez_znaki.h"

#include <string>
#include <vector>

#include "common/platform/canvas.h"
#include "common/text/numbers.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/sections/ekran_pp.h"
#include "tarvo2/sections/obl_pp.h"
#include "tarvo2/sections/rys_pp.h"
#include "tarvo2/sections/rys_pp_przekroj.h"
#include "tarvo2/sections/teren_pp.h"

namespace tarvo2::terenpp {

namespace {

constexpr double kPioro = 0.1;      // mm, every mark line
constexpr double kPolZnaku = 1.0;   // sheet cm: half the length of the short lines and crosses
constexpr const char* kMaska = "########0.00";

bool Jest(int32_t nr) { return nr >= 0 && nr < static_cast<int32_t>(TabelaPP.size()); }

float Rzedna(int32_t nr, float odc) {
  WynikRzednej w;
  OblPP.RzednaTerenuNaOdc(nr, w, odc);
  return static_cast<float>(w.Rzedna);
}

TTypNawierzchni Typ(int32_t nr, float odc) {
  TTypNawierzchni t;
  OblPP.TypNawierzchniTerenuNaOdc(nr, t, odc);
  return t;
}

// Both ends are section offsets and elevations, so the line scales with the drawing, unlike the
// fixed-size marks.
void Linia(double odc1, double rze1, double odc2, double rze2) {
  PPRysowanie.LiniaKolor(plat::clRed, RysPrzekroje.OdcNaX(odc1), RysPrzekroje.RzednaNaY(rze1),
                         RysPrzekroje.OdcNaX(odc2), RysPrzekroje.RzednaNaY(rze2), kPioro);
}

// A short vertical line of the mark's length centred on the terrain at the offset.
void KrotkiPion(double odc, double rze) {
  // Only the centre is converted; kPolZnaku is added in sheet units, which keeps the mark 2 sheet
  // cm long at any scale.
  const double x = RysPrzekroje.OdcNaX(odc), y = RysPrzekroje.RzednaNaY(rze);
  PPRysowanie.LiniaKolor(plat::clRed, x, y - kPolZnaku, x, y + kPolZnaku, kPioro);
}

// Readout lines stacked from (x, y) down; to the right of x, or ending left of it.
void Odczyty(int32_t x, int32_t y, const std::vector<std::string>& linie, bool zolty, bool wLewo) {
  plat::Canvas* e = WyjsciaPP().Ekran;
  // The text size is measured on the screen canvas, so without one the readouts are left out while
  // the lines are still drawn.
  if (!e) return;
  // One height is used for all lines, which keeps the spacing even: a text height of 14 puts them
  // at y, y + 16 and y + 32.
  const int32_t h = e->TextHeight("Ag") + 2;
  for (size_t i = 0; i < linie.size(); ++i) {
    const std::string& t = linie[i];
    // To the left, each line is shifted by its own width so that all end 4 pixels before x: with x
    // = 200 and a width of 60 the text starts at 136.
    const int32_t xx = wLewo ? x - 4 - e->TextWidth(t) : x + 4;
    const int32_t yy = y + static_cast<int32_t>(i) * h;
    if (zolty)
      RysPrzekroje.OpisBitmapaZolty(xx, yy, t);
    else
      RysPrzekroje.OpisBitmapaCzerwony(xx, yy, t);
  }
}

std::vector<std::string> OdcRzeWa(float odc, float rze, const TTypNawierzchni& t) {
  return {"Odc. = " + txt::FormatFloat(kMaska, odc), "Rze. = " + txt::FormatFloat(kMaska, rze),
          "Wa. = " + TypNawierzchniNaTekst(t)};
}

// One rubble strip from a to b (a < b) under the terrain, with the closing line at `kon` and
// its readouts.
void Pas(int32_t nr, float a, float b, float kon, const TTypNawierzchni& warstwa) {
  // kon is the end of the strip that faces the middle of the zone: b for the left strip, a for the
  // right one. The line from a to b is straight and does not follow terrain points between them.
  const float za = Rzedna(nr, a), zb = Rzedna(nr, b), zk = Rzedna(nr, kon);
  RysPrzekroje.PasWarstwy(WidokPP.wGruz, warstwa.Wartosc, a, za, b, zb);
  KrotkiPion(kon, zk);
  Linia(a, za, b, zb);
  Odczyty(RysPrzekroje.OdcNaEkranX(kon), RysPrzekroje.RzednaNaEkranY(zk),
          OdcRzeWa(kon, zk, warstwa), true, false);
}

}  // namespace

// The widths come as c (left), then b (right), the reverse of WstawGruz. The zone edges are marked
// even when neither side can be done, so a refusal still shows which zone was found.
void ZnakiGruzu(int32_t nr, float p, float q, bool lewa, bool prawa, float c, float b) {
  if (!Jest(nr)) return;
  if (p > -10000.0f) KrotkiPion(p, Rzedna(nr, p));
  if (q > -10000.0f) KrotkiPion(q, Rzedna(nr, q));
  if (lewa) Pas(nr, p, p + c, p + c, Typ(nr, p + 0.01f));
  if (prawa) Pas(nr, q - b, q, q - b, Typ(nr, q - 0.01f));
}

void ZnakiZwezenia(int32_t nr, bool lewa, bool prawa, float d, float e) {
  if (!Jest(nr)) return;
  const DanePrzekroju& s = TabelaPP[static_cast<size_t>(nr)];
  // The cut lines run from the section's reference level to 2 above its highest elevation, and the
  // readout sits at that upper end.
  const double dol = s.PoziomPorownawczy, gora = s.ZakresMaxRze + 2.0;
  auto znak = [&](float odc, const char* opis, bool wLewo) {
    Linia(odc, dol, odc, gora);
    Odczyty(RysPrzekroje.OdcNaEkranX(odc), RysPrzekroje.RzednaNaEkranY(gora),
            {opis + txt::FormatFloat(kMaska, odc)}, false, wLewo);
  };
  // The left readout ends left of its line and the right one starts right of it, so both lie on
  // the side to be cut off.
  if (lewa) znak(e, "OdlL. = ", true);
  if (prawa) znak(d, "OdlP. = ", false);
}

// Called once for each group, with the middle position and the type of the point that will remain,
// so the readout shows the merged point in advance.
void ZnakEliminacji(int32_t nr, float odc, float rze, const TTypNawierzchni& t) {
  if (!Jest(nr)) return;
  const double x = RysPrzekroje.OdcNaX(odc), y = RysPrzekroje.RzednaNaY(rze);
  PPRysowanie.LiniaKolor(plat::clRed, x - kPolZnaku, y - kPolZnaku, x + kPolZnaku, y + kPolZnaku,
                         kPioro);
  PPRysowanie.LiniaKolor(plat::clRed, x - kPolZnaku, y + kPolZnaku, x + kPolZnaku, y - kPolZnaku,
                         kPioro);
  Odczyty(RysPrzekroje.OdcNaEkranX(odc), RysPrzekroje.RzednaNaEkranY(rze), OdcRzeWa(odc, rze, t),
          false, false);
}

void PokazZnaki() {
  // The port may be unset; the marks are then drawn but not copied.
  if (EkranPPPorty().KopiujNaEkran) EkranPPPorty().KopiujNaEkran();
}

}  // namespace tarvo2::terenpp
