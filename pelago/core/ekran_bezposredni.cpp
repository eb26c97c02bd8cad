/*
 * Draws on the drawing area's canvas, Ekran().podglad, which is fetched again at each use; while
 * it is null, nothing is drawn. Plan coordinates pass through EkranX and EkranY and end in Kreska
 * or in a shape call of the canvas, while the Px routines and PodpowiedzEkran take pixels as they
 * are. Pen and brush outlive a call, so a routine that sets no colour or width draws with what was
 * left there, and its caller has to set them first.
 */
#include "pelago/core/ekran_bezposredni.h"

#include <cmath>

#include "common/text/numbers.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/funkcje.h"

namespace pelago {

// One offset for all callers, zero at first. It stays until written again, so a leftover value
// shifts the next LiniaEkran and LukEkran too.
TPrzesuniecieEkranu& PrzesuniecieEkranu() {
  static TPrzesuniecieEkranu p;
  return p;
}

namespace {

plat::Canvas* C() { return Ekran().podglad; }

void Kreska(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (!C()) return;
  C()->MoveTo(x1, y1);
  C()->LineTo(x2, y2);
}

int32_t Trunc(double v) { return txt::ClampTruncToInt(v); }

}  // namespace

// The offset is added after the conversion to pixels, so the shift does not depend on the zoom.
void LiniaEkran(double x1, double y1, double x2, double y2) {
  if (!C()) return;
  C()->pen.width = 1;
  const TPrzesuniecieEkranu& p = PrzesuniecieEkranu();
  Kreska(EkranX(x1) + p.dx, EkranY(y1) + p.dy, EkranX(x2) + p.dx, EkranY(y2) + p.dy);
}

void LiniaEkranBezPrzesuniecia(double x1, double y1, double x2, double y2) {
  if (!C()) return;
  C()->pen.width = 1;
  Kreska(EkranX(x1), EkranY(y1), EkranX(x2), EkranY(y2));
}

void LiniaEkranKolor(plat::TColor kolor, double x1, double y1, double x2, double y2) {
  if (!C()) return;
  C()->pen.color = kolor;
  LiniaEkranBezPrzesuniecia(x1, y1, x2, y2);
}

void OdcinekEkran(const TOdcinek& o, plat::TColor kolor) { LiniaEkranKolor(kolor, o.X1, o.Y1, o.X2, o.Y2); }

// The line is moved in metres before the conversion, so the gap on the screen follows the zoom.
// The drag offset is not applied.
void OdcinekRownoleglyEkran(const TOdcinek& o, plat::TColor kolor, float odsuniecie) {
  if (!C()) return;
  C()->pen.color = kolor;
  const TOdcinek r = Funkcje.OdcinekRownolegly(o, odsuniecie);
  Kreska(EkranX(r.X1), EkranY(r.Y1), EkranX(r.X2), EkranY(r.Y2));
}

void LiniaEkranPx(int32_t x1, int32_t y1, int32_t x2, int32_t y2) { Kreska(x1, y1, x2, y2); }

void LiniaEkranPxKolor(int32_t x1, int32_t y1, int32_t x2, int32_t y2, plat::TColor kolor) {
  if (!C()) return;
  C()->pen.color = kolor;
  Kreska(x1, y1, x2, y2);
}

void ElipsaEkran(plat::TColor kolor, double x1, double y1, double x2, double y2) {
  if (!C()) return;
  C()->pen.color = kolor;
  C()->brush.style = plat::BrushStyle::Clear;
  C()->Ellipse(EkranX(x1), EkranY(y1), EkranX(x2), EkranY(y2));
}

// The angle runs as u = 2 pi - a, falling from A1 to A2. Full steps are drawn while more than one
// remains, then a closing chord ends exactly on A2, whatever rounding t has gathered. With n = 8,
// A1 = 0, A2 = 2 the step is 0.785: two full chords, then one of 0.429. For A2 <= A1 only the
// closing chord is drawn.
void LukEkran(int32_t n, float xc, float yc, float r, float a1, float a2) {
  if (n < 1) return;
  const double dwaPi = 6.283185308;
  const double krok = dwaPi / n;
  float t = static_cast<float>(dwaPi - a1);
  const double stop = dwaPi - a2;
  auto P = [&](double u, double& x, double& y) {
    x = xc + r * std::sin(u);
    y = yc + r * std::cos(u);
  };
  double xa, ya, xb, yb;
  while (stop + krok < t) {
    P(t, xa, ya);
    P(t - krok, xb, yb);
    LiniaEkran(xa, ya, xb, yb);
    t = static_cast<float>(t - krok);
  }
  P(t, xa, ya);
  P(stop, xb, yb);
  LiniaEkran(xa, ya, xb, yb);
}

// Screen y grows downwards, so the angles are negated to turn counter-clockwise. With A1 = 0 and
// A2 = 3 pi / 2 the second branch runs t from 0 up to pi / 2: the quarter from the right down to
// the bottom, not the other three quarters.
void LukEkranPx(int32_t x, int32_t y, double a1, double a2, double r) {
  if (!C()) return;
  const double pi = 3.141592654, krok = pi / 24.0;
  auto P = [&](double t) { return plat::Point{Trunc(x + r * std::cos(t)), Trunc(y + r * std::sin(t))}; };
  double t = -a1;
  plat::Point p = P(t);
  C()->MoveTo(p.x, p.y);
  auto do_ = [&](double u) {
    const plat::Point q = P(u);
    C()->LineTo(q.x, q.y);
  };
  if (a2 - a1 < pi) {
    while (t > -a2) {
      do_(t);
      t -= krok;
    }
    do_(-a2);
  } else {
    const double koniec = -a2 + 2 * pi;
    while (t < koniec) {
      do_(t);
      t += krok;
    }
    do_(koniec);
  }
}

void UstawKoloryEkran(plat::TColor pioro, plat::TColor pedzel, plat::BrushStyle styl) {
  if (!C()) return;
  C()->pen.color = pioro;
  C()->pen.width = 1;
  C()->brush.style = styl;
  C()->brush.color = pedzel;
}

// With a negative font height the text goes above the point: -12 puts its top 24 pixels higher.
void PodpowiedzEkran(int32_t x, int32_t y, std::string_view tekst) {
  if (!C()) return;
  C()->brush.color = plat::RGB(255, 255, 0);
  C()->brush.style = plat::BrushStyle::Solid;
  C()->TextOut(x + 10, y + 2 * C()->font.height, tekst);
}

void TekstEkran(std::string_view tekst, double x, double y) { PodpowiedzEkran(EkranX(x), EkranY(y), tekst); }

void KrzyzykEkran(int32_t a, plat::TColor kolor, double x, double y) {
  if (!C()) return;
  C()->pen.width = 2;
  C()->pen.color = kolor;
  C()->pen.style = plat::PenStyle::Solid;
  const int32_t cx = EkranX(x), cy = EkranY(y);
  Kreska(cx, cy + a, cx, cy - a);
  Kreska(cx + a, cy, cx - a, cy);
}

// Drawn as four lines, not as a Rectangle, so the brush cannot fill the inside.
void KwadratEkran(int32_t a, plat::TColor kolor, double x, double y) {
  if (!C()) return;
  C()->pen.width = 2;
  C()->pen.color = kolor;
  C()->pen.style = plat::PenStyle::Solid;
  const int32_t cx = EkranX(x), cy = EkranY(y);
  C()->MoveTo(cx + a, cy + a);
  C()->LineTo(cx + a, cy - a);
  C()->LineTo(cx - a, cy - a);
  C()->LineTo(cx - a, cy + a);
  C()->LineTo(cx + a, cy + a);
  C()->pen.width = 1;
}

namespace {
// Pen width 2 in the colour, brush clear; the half size r = s / 2 truncated.
int32_t Znacznik(int32_t s, plat::TColor kolor) {
  // The canvas is not tested here, so callers do that first; they also set the pen width back to
  // 1.
  C()->pen.width = 2;
  C()->pen.color = kolor;
  C()->brush.style = plat::BrushStyle::Clear;
  return s / 2;
}
}  // namespace

void ZnacznikKwadrat(int32_t s, plat::TColor kolor, double x, double y) {
  if (!C()) return;
  const int32_t r = Znacznik(s, kolor), cx = EkranX(x), cy = EkranY(y);
  // The far corner is counted from the near one, so an odd size is kept: s = 5 gives r = 2 and
  // runs from cx - 2 to cx + 3.
  C()->Rectangle(cx - r, cy - r, cx - r + s, cy - r + s);
  C()->pen.width = 1;
}

void ZnacznikOkrag(int32_t s, plat::TColor kolor, double x, double y) {
  if (!C()) return;
  const int32_t r = Znacznik(s, kolor), cx = EkranX(x), cy = EkranY(y);
  C()->Ellipse(cx - r, cy - r, cx + r, cy + r);
  C()->pen.width = 1;
}

void ZnacznikTrojkat(int32_t s, plat::TColor kolor, double x, double y) {
  if (!C()) return;
  const int32_t r = Znacznik(s, kolor), cx = EkranX(x), cy = EkranY(y);
  C()->MoveTo(cx - r, cy + r);
  C()->LineTo(cx + r, cy + r);
  C()->LineTo(cx, cy - r);
  C()->LineTo(cx - r, cy + r);
  C()->pen.width = 1;
}

void ZnacznikSnapu(char rodzaj, double x, double y) {
  if (!C()) return;
  const plat::TColor czerwony = plat::RGB(255, 0, 0);
  C()->pen.width = 2;
  switch (rodzaj) {
    case 'K': ZnacznikKwadrat(10, czerwony, x, y); break;
    case 'C': ZnacznikOkrag(10, czerwony, x, y); break;
    case 'S': ZnacznikTrojkat(10, czerwony, x, y); break;
    default: C()->TextOut(EkranX(x), EkranY(y), "?"); break;
  }
  C()->pen.width = 1;
}

void TrojkatEkran(plat::TColor pioro, plat::TColor pedzel, uint8_t wypelniony, plat::BrushStyle styl,
                  const TPunktXY& p1, const TPunktXY& p2, const TPunktXY& p3) {
  if (!C()) return;
  C()->brush.color = pedzel;
  C()->pen.color = pioro;
  // When not filled, the style `styl` is ignored and what lies under the triangle stays visible.
  C()->brush.style = wypelniony ? styl : plat::BrushStyle::Clear;
  const plat::Point p[3] = {{EkranX(p1.X), EkranY(p1.Y)}, {EkranX(p2.X), EkranY(p2.Y)}, {EkranX(p3.X), EkranY(p3.Y)}};
  C()->Polygon(p);
}

}  // namespace pelago
