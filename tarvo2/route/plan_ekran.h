// The plan view: its scale and centre, the world <-> pixel transforms, the drawing primitives
// that paint the plan bitmap (or, while WyjscieDXF_T is set, write DXF entities instead), the
// stroke-font texts and the transient marks drawn straight on the paint box.
//
// The plan page (main window) owns the bitmap and the paint box; before drawing it hands their
// canvases to this unit (PlotnoT, PlotnoEkranuT) with the paint-box size. Drawing without a
// canvas does nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "common/fonts/stroke_font.h"
#include "common/platform/canvas.h"
#include "common/platform/color.h"
#include "tarvo2/core/geometria_typy.h"

namespace tarvo2 {

// ---- view state ----------------------------------------------------------------------------
extern double SkalaEkranuT;     // world metres across 1000 pixels (25 at start)
extern double SrodekEkranuXT;   // world point at the centre of the paint box
extern double SrodekEkranuYT;
// Half the paint-box size in pixels (shared by the plan, profile and cross-section transforms).
extern double PolowaSzerokosciEkranu;
extern double PolowaWysokosciEkranu;

// Canvas of the plan bitmap (BitmapaT) and the paint-box size; the canvas of the paint box for
// transient marks. Set by the plan page; nullptr: nothing is drawn.
extern plat::Canvas* PlotnoT;
extern plat::Canvas* PlotnoEkranuT;
extern int32_t SzerokoscEkranuT;
extern int32_t WysokoscEkranuT;

// Stroke font of every plan text (the first font table of the main window). nullptr: texts
// draw nothing on the bitmap (DXF texts are still written).
extern const fonts::TabelaLiter* CzcionkaT;

// Sets the view state as the main window does when it is first shown.
void UstawWidokPoczatkowyT(int32_t szerokosc, int32_t wysokosc);
// "Zoom all" of the plan page for a paint box of the given size: the route extents when the route
// has at least two vertices, else the terrain model's, else the scan's; none: scale 25 at (0, 0).
// Sets scale and centre only (the caller redraws).
void ZoomWszystkoT(int32_t szerokosc, int32_t wysokosc);

class TEkranT {
 public:
  // ---- transforms ----
  int32_t EkranXT(double x) const;
  int32_t EkranYT(double y) const;
  double EkranNaXT(int32_t kolumna) const;
  double EkranNaYT(int32_t wiersz) const;
  void PikNaEkranT(double pik, int32_t& kolumna, int32_t& wiersz) const;
  void PunktNaEkranT(double x, double y, int32_t& kolumna, int32_t& wiersz) const;

  // ---- bitmap family (or DXF while WyjscieDXF_T) ----
  void RysujLinieT(double x1, double y1, double x2, double y2) const;
  void ProstokatT(double x1, double y1, double x2, double y2) const;
  void LukT(int32_t n, float cx, float cy, float r, float a0, float a1) const;
  void OkragT(double cx, double cy, double r) const;
  void RysujTekstPoziomyT(std::string_view tekst, double x, double y, float szerokosc,
                          float wysokosc) const;
  void RysujTekstT(std::string_view tekst, double x, double y, float szerokosc, float wysokosc,
                   float kat) const;
  void ZnacznikTrasyT(plat::TColor kolor, double pik, double dlugosc, double lewa,
                      double prawa) const;

  // ---- text measures ----
  int32_t SzerokoscTekstuT(std::string_view tekst, float szerokosc) const;
  double DlugoscTekstuT(std::string_view tekst, float szerokosc) const;

  // ---- paint-box family (transient, never DXF) ----
  void OdswiezEkran() const;
  void TekstEkranT(int32_t kolumna, int32_t wiersz, std::string_view tekst) const;
  void TekstTloEkranT(int32_t kolumna, int32_t wiersz, plat::TColor kolor,
                      std::string_view tekst) const;
  void ZnacznikEkranT(int32_t kolumna, int32_t wiersz, plat::TColor kolor) const;
  void OdcinekEkranT(const TOdcinek& o) const;
  void LiniaEkranT(double x1, double y1, double x2, double y2) const;
  void ZnacznikTrasyEkranT(plat::TColor kolor, double pik, double dlugosc, double lewa,
                           double prawa) const;
  void ProstokatObroconyEkranT(double x, double y, double a, double b, double teta) const;

  // ---- mouse work on the plan (cursor pixel of the paint box) ----
  void RuchMyszy(int32_t x, int32_t y) const;
  void InfoKursor(int32_t x, int32_t y) const;
  void InfoPrzekroj(int32_t x, int32_t y) const;
  void NacisniecieMyszy(int32_t x, int32_t y) const;
  void PokazPrzekroj(int32_t x, int32_t y) const;
  void EdytujZalom(int32_t x, int32_t y) const;
  void InfoZalom(int32_t x, int32_t y) const;
  void InfoDodajSpadek(int32_t x, int32_t y) const;
  void InfoSpadek(int32_t x, int32_t y, char tryb) const;
  void InfoDodajRampe(int32_t x, int32_t y) const;
  void InfoRampa(int32_t x, int32_t y, char tryb) const;
  TWynikWpisu DodajSpadek(double pik) const;
  TWynikWpisu ZmienSpadek(int32_t wiersz) const;
  TWynikWpisu UsunSpadek(int32_t wiersz) const;
  TWynikWpisu DodajRampe(double pik) const;
  TWynikWpisu ZmienRampe(int32_t koniec) const;
  TWynikWpisu UsunRampe(int32_t koniec) const;
  // Route-surface triangle containing the point (on its sides too; the last of several); -1 none.
  int32_t TrojkatPodKursorem(double x, double y) const;

  // ---- typed commands ----
  void WykonajPolecenie(const std::string& linia) const;
  void TabelaSpadkowRamp() const;
  void TabelaSzerokosciSpadkow() const;
};

extern TEkranT EkranT;

// What the plan page does for the drawing code. Each hook may be empty.
struct TPolaczeniaPlanu {
  // Before a redraw: install the bitmap canvas (PlotnoT) sized as the paint box and set
  // SzerokoscEkranuT, WysokoscEkranuT. After it: finish drawing on the bitmap.
  std::function<void()> PrzygotujBitmape;
  std::function<void()> ZakonczBitmape;
  // Copies the whole plan bitmap onto the paint box (wiping the transient marks).
  std::function<void()> OdswiezEkran;
  // Periodic autosave test at the end of a redraw.
  std::function<void()> AutoZapis;
  // Keyboard focus to the plan command line.
  std::function<void()> FokusPolecenia;
  // Extents (x1, y1, x2, y2) of the loaded terrain model and of the loaded scan for "zoom all";
  // false (or empty) when there is none.
  std::function<bool(double&, double&, double&, double&)> ZakresNMT;
  std::function<bool(double&, double&, double&, double&)> ZakresSkanu;
};
extern TPolaczeniaPlanu PolaczeniaPlanu;

// The plan drawn without its shortcuts (the reference that the picture tests and the benchmark
// compare with): every stroke of every stroke text instead of its layout in whole pixels made
// once (fonts::UkladyTekstuPoziomego for horizontal texts, the plan's own for turned ones), and
// the terrain model's items as plan_nmt.h says. Off in the program.
bool& PlanBezSkrotow();

// At the start of every redraw of the plan: the turned labels are asked for from the first again
// (their layouts are found in the order of the last redraw).
void PoczatekRysunkuPlanu();

}  // namespace tarvo2
