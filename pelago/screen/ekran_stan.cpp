// The state of the mouse work, its hooks and the window calls.
#include "common/platform/color.h"
#include "common/text/numbers.h"
#include "pelago/core/ekran_bezposredni.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/screen/ekran_edit.h"
#include "pelago/screen/ekran_pomoc.h"

namespace pelago {

// Holds the single shared instances of the hooks, modes, edit state and mouse state, and passes
// window requests on to OknoGlowne. Each accessor returns a reference to a function-local static,
// built on first use, so callers share one object without depending on start-up order. Window
// calls do nothing while their hook is unset, except the cancel, which then resets the state
// itself.
TPortyEkranu& PortyEkranu() {
  static TPortyEkranu p;
  return p;
}
// Assigns defaults into the same object, so references taken earlier stay valid but see empty
// hooks.
void ResetujPortyEkranu() { PortyEkranu() = TPortyEkranu{}; }

TTrybyOperacji& TrybyEkranu() {
  static TTrybyOperacji t;
  return t;
}
TStanEdycjiEkranu& StanEdycjiEkranu() {
  static TStanEdycjiEkranu s;
  return s;
}
TStanMyszy& StanMyszy() {
  static TStanMyszy s;
  return s;
}
TOknoMyszy& OknoMyszy() {
  static TOknoMyszy o;
  return o;
}

void AnulujStanMyszy() {
  TStanMyszy& s = StanMyszy();
  // a surface-type rectangle in progress is left to its mouse-up
  s.Troj2ZWskazany = -1;
  TrybyEkranu().SlowoElementu.clear();
  PrzesuniecieEkranu() = {};
  PanelEdycji().Widoczny = false;
}

void KomunikatEkranu(const std::string& t) {
  if (OknoGlowne().Komunikat) OknoGlowne().Komunikat(t);
}
void PrzerysujEkran() {
  if (OknoGlowne().Przerysuj) OknoGlowne().Przerysuj();
}
void PokazBitmapeEkranu() {
  if (OknoGlowne().PokazBitmape) OknoGlowne().PokazBitmape();
}
// A set window hook takes over the whole cancel; the reset below is only the fallback without one.
void AnulujOperacjeEkranu() {
  if (OknoGlowne().AnulujOperacje)
    OknoGlowne().AnulujOperacje();
  else {
    TrybyEkranu() = TTrybyOperacji{};
    TStanEdycjiEkranu& e = StanEdycjiEkranu();
    e.CzekaNaOkno = e.OknoPrzeciagniete = e.CzekaNaBaze = e.CzekaNaCel = false;
    e.Polecenie.clear();
    e.TrybWyboru = ' ';
    AnulujStanMyszy();
  }
}

void InfoPunktEkran(const TPunktWskazany& p, bool zolty, int32_t x, int32_t y,
                    const std::string& l1, const std::string& l2, const std::string& l3) {
  plat::Canvas* c = Ekran().podglad;
  if (!c) return;
  PokazBitmapeEkranu();
  const plat::TColor kolor = zolty ? plat::clYellow : plat::RGB(200, 150, 150);
  ZnacznikKwadrat(10, kolor, p.X, p.Y);
  c->brush.style = plat::BrushStyle::Solid;
  c->brush.color = kolor;
  // Lines are stacked upwards from the cursor: with y = 100 and h = 16, l1 is at 68, l2 at 84 and
  // l3 at 100.
  const int32_t h = c->font.height;
  c->TextOut(x + 10, y, l3);
  c->TextOut(x + 10, y - h, l2);
  c->TextOut(x + 10, y - 2 * h, l1);
}

}  // namespace pelago
