// Temporary marks on the cross-section paint box: pick and delete squares, read-outs on yellow
// or grey, marker circles and rubber-band lines. They draw on the paint box's canvas only (never
// on the view bitmap, the printer or DXF), in the frame of the section laid out last, and last
// until the next copy of the bitmap.
#include <cstdlib>

#include "tarvo2/sections/rys_pp.h"
#include "tarvo2/sections/rys_pp_przekroj.h"

namespace tarvo2 {

// One object for the whole program, built at the first call. Its canvas and status-bar callback
// may be empty, so the drawing routines here test them before use.
TZnacznikiPP& ZnacznikiPP() {
  static TZnacznikiPP z;
  return z;
}

namespace {

constexpr plat::TColor kZolty = plat::RGB(255, 255, 0);

plat::Canvas* Plotno() { return ZnacznikiPP().Plotno; }

// The brush is left solid in the colour tlo, so a caller that needs another brush must set it
// again afterwards.
void TekstNaTle(int32_t x, int32_t y, const std::string& tekst, plat::TColor tlo) {
  plat::Canvas* c = Plotno();
  if (!c) return;
  c->brush.style = plat::BrushStyle::Solid;
  c->brush.color = tlo;
  c->TextOut(x, y, tekst);
}

void Znacznik(int32_t mx, int32_t my, const std::string& tekst, double odc, double rze,
              plat::TColor pioro, plat::TColor tlo, const char* podpowiedz) {
  plat::Canvas* c = Plotno();
  if (!c) return;
  // The square is centred on the section point, while the text follows the position mx, my.
  const int32_t px = RysPrzekroje.OdcNaEkranX(odc), py = RysPrzekroje.RzednaNaEkranY(rze);
  c->pen.width = 2;
  c->pen.color = pioro;
  c->pen.style = plat::PenStyle::Solid;
  // A clear brush keeps the drawing inside the square visible. The square must come before
  // TekstNaTle, which makes the brush solid.
  c->brush.style = plat::BrushStyle::Clear;
  c->Rectangle(px - 6, py - 6, px + 6, py + 6);
  TekstNaTle(mx + 10, my - 20, tekst, tlo);
  if (ZnacznikiPP().PasekStanu) ZnacznikiPP().PasekStanu(2, tekst + podpowiedz);
  // ZnacznikPunkt sets no pen width of its own, so a width of 2 left here would thicken its
  // circles.
  c->pen.width = 1;
}

// Takes pixels; LiniaPP, LiniaEkran and LiniaSwiat differ only in how they get them. The pen style
// is not set, so the line uses the one left on the canvas.
void Linia(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t grubosc, plat::TColor kolor) {
  plat::Canvas* c = Plotno();
  if (!c) return;
  c->pen.width = grubosc;
  c->pen.color = kolor;
  c->MoveTo(x1, y1);
  c->LineTo(x2, y2);
}

}  // namespace

void TRysPrzekroje::ZnacznikWyboru(int32_t mx, int32_t my, const std::string& tekst, double odc,
                                   double rze) {
  Znacznik(mx, my, tekst, odc, rze, kZolty, kZolty, " Naciśnij LEWY klawisz myszy aby wybrać.");
}

void TRysPrzekroje::ZnacznikUsuwania(int32_t mx, int32_t my, const std::string& tekst,
                                     double odc, double rze) {
  Znacznik(mx, my, tekst, odc, rze, plat::clRed, plat::RGB(200, 100, 100),
           " Naciśnij LEWY klawisz myszy aby USUNĄĆ.");
}

void TRysPrzekroje::OpisEkranRamka(int32_t x, int32_t y, const std::string& tekst) {
  plat::Canvas* c = Plotno();
  if (!c) return;
  c->pen.width = 1;
  c->pen.color = plat::clBlack;
  c->brush.style = plat::BrushStyle::Solid;
  c->brush.color = plat::RGB(180, 180, 180);
  // The frame is drawn first because its fill would cover the text. The absolute value allows for
  // a negative font height: at x = 100, y = 50, with text 60 wide and height -13, the frame runs
  // from 97, 47 to 164, 67.
  c->Rectangle(x - 3, y - 3, x + c->TextWidth(tekst) + 4, y + std::abs(c->font.height) + 4);
  c->TextOut(x, y, tekst);
}

void TRysPrzekroje::OpisEkranZolty(int32_t x, int32_t y, const std::string& tekst) {
  TekstNaTle(x, y, tekst, kZolty);
}

void TRysPrzekroje::OpisEkranSzary(int32_t x, int32_t y, const std::string& tekst) {
  TekstNaTle(x, y, tekst, plat::clMedGray);
}

void TRysPrzekroje::ZnacznikPunkt(int32_t r, double odc, double rze) {
  plat::Canvas* c = Plotno();
  if (!c) return;
  const int32_t px = OdcNaEkranX(odc), py = RzednaNaEkranY(rze);
  c->pen.color = plat::clBlack;
  c->brush.style = plat::BrushStyle::Solid;
  c->brush.color = kZolty;
  // r is in pixels, so the circle keeps its size on the screen at any scale.
  c->Ellipse(px - r, py - r, px + r, py + r);
}

void TRysPrzekroje::OpisPunkt(int32_t dx, const std::string& tekst, double odc, double rze) {
  TekstNaTle(OdcNaEkranX(odc) + dx, RzednaNaEkranY(rze), tekst, kZolty);
}

void TRysPrzekroje::OpisPunktZolty(int32_t dx, int32_t dy, const std::string& tekst, double odc,
                                   double rze) {
  // dx and dy are added after the conversion to pixels, so the text stays at the same distance
  // from the point at any scale.
  TekstNaTle(OdcNaEkranX(odc) + dx, RzednaNaEkranY(rze) + dy, tekst, kZolty);
}

void TRysPrzekroje::OpisPunktSzary(int32_t dx, int32_t dy, const std::string& tekst, double odc,
                                   double rze) {
  TekstNaTle(OdcNaEkranX(odc) + dx, RzednaNaEkranY(rze) + dy, tekst, plat::clMedGray);
}

void TRysPrzekroje::LiniaPP(int32_t grubosc, plat::TColor kolor, double odc1, double rze1,
                            double odc2, double rze2) {
  Linia(OdcNaEkranX(odc1), RzednaNaEkranY(rze1), OdcNaEkranX(odc2), RzednaNaEkranY(rze2),
        grubosc, kolor);
}

void TRysPrzekroje::LiniaEkran(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t grubosc,
                               plat::TColor kolor) {
  Linia(x1, y1, x2, y2, grubosc, kolor);
}

void TRysPrzekroje::LiniaSwiat(int32_t grubosc, plat::TColor kolor, double x1, double y1,
                               double x2, double y2) {
  // World coordinates go through PPRysowanie directly, not through the offset and elevation
  // conversion that LiniaPP uses.
  Linia(PPRysowanie.EkranX(x1), PPRysowanie.EkranY(y1), PPRysowanie.EkranX(x2),
        PPRysowanie.EkranY(y2), grubosc, kolor);
}

}  // namespace tarvo2
