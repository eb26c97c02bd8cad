// The marks drawn straight on the drawing area (the overlay, Ekran().podglad), never on the
// bitmap: hints, readouts, snap markers, rubber bands and the previews of the edit commands.
// The next copy of the bitmap wipes them. Each routine sets only the pen and brush properties
// named here and leaves the others as found (KrzyzykEkran leaves the pen at width 2).
#pragma once

#include <cstdint>
#include <string_view>

#include "common/platform/canvas.h"
#include "pelago/core/geometria_typy.h"

namespace pelago {

// The drag offset in pixels of the selection an edit command moves (written by its preview,
// read by LiniaEkran alone).
struct TPrzesuniecieEkranu {
  int32_t dx = 0;
  int32_t dy = 0;
};
TPrzesuniecieEkranu& PrzesuniecieEkranu();

void LiniaEkran(double x1, double y1, double x2, double y2);  // shifted by the drag offset
void LiniaEkranBezPrzesuniecia(double x1, double y1, double x2, double y2);
void LiniaEkranKolor(plat::TColor kolor, double x1, double y1, double x2, double y2);
void OdcinekEkran(const TOdcinek& o, plat::TColor kolor);
// Moved sideways by `odsuniecie` metres (positive: to the right of first-to-second).
void OdcinekRownoleglyEkran(const TOdcinek& o, plat::TColor kolor, float odsuniecie);
void LiniaEkranPx(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void LiniaEkranPxKolor(int32_t x1, int32_t y1, int32_t x2, int32_t y2, plat::TColor kolor);
void ElipsaEkran(plat::TColor kolor, double x1, double y1, double x2, double y2);
// Chords of 1/n turn from A1 to A2 (radians counter-clockwise from north), shifted by the drag
// offset; nothing for n < 1.
void LukEkran(int32_t n, float xc, float yc, float r, float a1, float a2);
// An arc about a pixel point, radius in pixels, angles counter-clockwise from the right on the
// screen; 7.5 degree steps; from A2 - A1 of pi on the complementary arc, clockwise.
void LukEkranPx(int32_t x, int32_t y, double a1, double a2, double r);
void UstawKoloryEkran(plat::TColor pioro, plat::TColor pedzel, plat::BrushStyle styl);
// The text on a yellow ground with its top-left corner 10 pixels right and 2 font heights
// (the signed font height) below the point.
void TekstEkran(std::string_view tekst, double x, double y);
void PodpowiedzEkran(int32_t x, int32_t y, std::string_view tekst);
void KrzyzykEkran(int32_t a, plat::TColor kolor, double x, double y);
void KwadratEkran(int32_t a, plat::TColor kolor, double x, double y);
void ZnacznikKwadrat(int32_t s, plat::TColor kolor, double x, double y);
void ZnacznikOkrag(int32_t s, plat::TColor kolor, double x, double y);
void ZnacznikTrojkat(int32_t s, plat::TColor kolor, double x, double y);
// 'K' square, 'C' circle, 'S' triangle, in red; any other kind "?" at the point.
void ZnacznikSnapu(char rodzaj, double x, double y);
void TrojkatEkran(plat::TColor pioro, plat::TColor pedzel, uint8_t wypelniony, plat::BrushStyle styl,
                  const TPunktXY& p1, const TPunktXY& p2, const TPunktXY& p3);

}  // namespace pelago
