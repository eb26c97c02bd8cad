/*
 * Draws the parts of a profile sheet and the marks laid over it. Stations and levels first become
 * paper centimetres through TWidokProfilu's PapierX and PapierY, then pixels through EkranX and
 * EkranY; offsets of the yellow texts and the cross are plain pixels and don't change with the
 * zoom. The functions keep no state of their own but leave their pen, brush and font settings on
 * the canvas, so a caller sets what it needs again after a call. RysujPasyProfilu answers the
 * bottom of the table it drew, from which the caller places the markers of RysujKilometraz.
 */
#include "pelago/road/niw_podglad.h"

#include <algorithm>
#include <cmath>

#include "common/fonts/stroke_canvas.h"
#include "common/text/numbers.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/funkcje.h"
#include "pelago/road/niw_xy.h"

namespace pelago {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

// Mind the argument order: py comes before px. A skipped text leaves the pen untouched, a drawn
// one leaves it at kolor and width 1, so a wider pen has to be set again after a label.
void TekstWektorowy(plat::Canvas& c, const TWidokProfilu& v, std::string_view tekst,
                    plat::TColor kolor, double piorMM, double kat, double w, double h, double py,
                    double px) {
  const fonts::TabelaLiter* litery = Ekran().litery;
  if (!litery || tekst.empty()) return;
  const int32_t x0 = v.EkranX(px);
  if (x0 < -10 || x0 > v.szerokosc + 1) return;
  c.pen.color = kolor;
  // 1000 / z is the number of pixels in a paper centimetre and piorMM * 0.1 the pen in
  // centimetres: 0.1 mm at z = 5 gives 200 * 0.01 = 2 pixels, at z = 25 it gives 0.4, which is cut
  // to 0 and raised to 1.
  c.pen.width = std::max(1, txt::ClampTruncToInt(1000.0 / v.z * piorMM * 0.1));
  const fonts::UlozenieTekstu u = fonts::UlozenieWysokosc(px, py, h, w, kat * kPi / 180.0);
  fonts::RysujTekst(c, *litery, tekst, u,
                    [&v](double x, double y) { return plat::Point{v.EkranX(x), v.EkranY(y)}; });
  c.pen.width = 1;
}

// Works downwards from gora, which PapierY(y0) puts at paper 5: three bands of 1 cm have their
// bottoms at 4, 3 and 2, and 2 is the answer. Without bands the answer is gora itself. The titles
// stand in a column 4 cm wide between xt and x0.
double RysujPasyProfilu(plat::Canvas& c, const TWidokProfilu& v, double pikMin, double pikMax,
                        const std::vector<TPasProfilu>& pasy) {
  const auto linia = [&](double x1, double y1, double x2, double y2) {
    c.MoveTo(v.EkranX(x1), v.EkranY(y1));
    c.LineTo(v.EkranX(x2), v.EkranY(y2));
  };
  c.pen.color = plat::clBlack;
  c.pen.width = std::max(1, txt::ClampTruncToInt(1000.0 / v.z * 0.1 * 0.1));
  const double gora = v.PapierY(v.y0);
  const double x0 = v.PapierX(pikMin) - 0.5, x1 = v.PapierX(pikMax) + 0.5, xt = x0 - 4.0;
  TekstWektorowy(c, v, "P.P.  =  " + std::to_string(v.y0) + txt::DecimalSeparator() + "00",
                 plat::clBlack, 0.1, 0.0, 0.3, 0.45, gora + 0.15, xt + 0.5);
  // sx is paper centimetres for a metre, so 100 / sx is the scale's denominator: 0.2 prints 1:500,
  // and sy = 2.0 below prints 1:50.
  TekstWektorowy(c, v, "Skala pozioma  1:" + txt::FormatFloat("########0", 100.0 / v.sx),
                 plat::clBlack, 0.1, 0.0, 0.3, 0.45, gora + 2.15, xt + 0.5);
  TekstWektorowy(c, v, "Skala pionowa  1:" + txt::FormatFloat("########0", 100.0 / v.sy),
                 plat::clBlack, 0.1, 0.0, 0.3, 0.45, gora + 3.15, xt + 0.5);
  linia(xt, gora, x1, gora);
  double y = gora;
  for (const TPasProfilu& p : pasy) {
    const double dol = y - p.Wysokosc;
    linia(xt, dol, x1, dol);
    linia(xt, y, xt, dol);
    linia(x0, y, x0, dol);
    linia(x1, y, x1, dol);
    TekstWektorowy(c, v, p.Tytul, plat::clBlack, 0.1, 0.0, 0.3, 0.45, dol + 0.15, xt + 0.2);
    if (p.Opisy) {
      for (const TEtykietaPodgladu& e : *p.Opisy) {
        c.pen.color = plat::clBlack;
        // The tick stands at e.X, the true place of the value, while its text stands at
        // e.Polozenie, which may have been moved aside to keep labels apart.
        linia(e.X, y, e.X, y - 0.1);
        TekstWektorowy(c, v, txt::FormatFloat("0.00", e.Wartosc), plat::clBlack, 0.1, 90.0, 0.2,
                       0.35, dol + 0.15, e.Polozenie);
      }
    }
    if (p.Rysuj) p.Rysuj(y);
    y = dol;
  }
  return y;
}

void RysujKilometraz(plat::Canvas& c, const TWidokProfilu& v, double s0, double s1, double y,
                     double dy, double dyTekst) {
  // Swapping the two end points of the Pie fills the other half of the disc, so kilometre and
  // hectometre circles are black on opposite sides. The radius is in paper centimetres.
  const auto kolo = [&](double x, double yc, double r, bool lewa) {
    const int32_t a = v.EkranX(x - r), b = v.EkranY(yc + r), d = v.EkranX(x + r), e = v.EkranY(yc - r);
    const int32_t xs = v.EkranX(x);
    c.pen.color = plat::clBlack;
    c.brush.style = plat::BrushStyle::Solid;
    c.brush.color = plat::clWhite;
    c.Ellipse(a, b, d, e);
    c.brush.color = plat::clBlack;
    if (lewa)
      c.Pie(a, b, d, e, xs, e, xs, b);
    else
      c.Pie(a, b, d, e, xs, b, xs, e);
    c.brush.style = plat::BrushStyle::Clear;
  };
  int32_t od = 0, do_ = 0;
  ZakresJednostek(s0, s1, 1000.0, od, do_);
  for (int32_t k = od; k <= do_; ++k) {
    const double x = v.PapierX(1000.0 * k);
    kolo(x, y + dy, 0.3, true);
    TekstWektorowy(c, v, std::to_string(k), plat::clBlack, 0.1, 0.0, 0.5, 0.6, y + dyTekst, x - 1.0);
  }
  // Full kilometres are hectometres too: h = 10 falls on k = 1, and its small circle is drawn over
  // the larger one, with the digit 0 beside it.
  ZakresJednostek(s0, s1, 100.0, od, do_);
  for (int32_t h = od; h <= do_; ++h) {
    const double x = v.PapierX(100.0 * h);
    kolo(x, y + dy, 0.15, false);
    c.MoveTo(v.EkranX(x), v.EkranY(y + dy));
    c.LineTo(v.EkranX(x), v.EkranY(y));
    // The remainder of a negative number is negative in C++, hence the second step: h = -3 gives
    // -3, then 7, and h = 23 gives 3.
    TekstWektorowy(c, v, std::to_string(((h % 10) + 10) % 10), plat::clBlack, 0.1, 0.0, 0.2, 0.35,
                   y + dyTekst, x + 0.5);
  }
}

void OpisRzednejProfilu(plat::Canvas& c, const TWidokProfilu& v, double x, double y, double rze,
                        plat::TColor kolor, double piorMM) {
  TekstWektorowy(c, v, txt::FormatFloat("###########0.00", rze), kolor, piorMM, 0.0, 0.2, 0.35, y,
                 x + 0.1);
  // The triangle is 0.14 cm high and wide. Its top line runs on to x + 0.1, where the text begins.
  // The colour is set again because a skipped text leaves the pen as it was.
  const double k = 0.4 * 0.35;
  c.pen.color = kolor;
  c.MoveTo(v.EkranX(x), v.EkranY(y));
  c.LineTo(v.EkranX(x - k / 2.0), v.EkranY(y + k));
  c.MoveTo(v.EkranX(x), v.EkranY(y));
  c.LineTo(v.EkranX(x + k / 2.0), v.EkranY(y + k));
  c.MoveTo(v.EkranX(x - k / 2.0), v.EkranY(y + k));
  c.LineTo(v.EkranX(x + 0.1), v.EkranY(y + k));
}

// ---- marks ----------------------------------------------------------------------------------------

void TloPodgladu(plat::Canvas& c, const TWidokProfilu& v) {
  c.brush.style = plat::BrushStyle::Solid;
  c.brush.color = plat::RGB(220, 220, 220);
  c.pen.color = plat::clBlack;
  c.pen.width = 1;
  c.Rectangle(0, 0, v.szerokosc, v.wysokosc);
}

void LiniaProfilu(plat::Canvas& c, const TWidokProfilu& v, double s1, double h1, double s2, double h2) {
  const plat::Point a = v.Ekran(s1, h1), b = v.Ekran(s2, h2);
  c.MoveTo(a.x, a.y);
  c.LineTo(b.x, b.y);
}

void TekstNaZoltym(plat::Canvas& c, int32_t x, int32_t y, std::string_view tekst) {
  c.brush.style = plat::BrushStyle::Solid;
  c.brush.color = plat::clYellow;
  c.font.color = plat::clBlack;
  c.TextOut(x, y, tekst);
}

// The distance is measured on paper, so the reach in pixels follows the zoom: 1 cm is 40 pixels at
// z = 25. An n larger than the vector is cut to its size.
int32_t NajblizszyPunktProfilu(const TWidokProfilu& v, const std::vector<TWierzcholekXYRO>& punkty,
                               int32_t n, int32_t x, int32_t y) {
  const float px = static_cast<float>(v.PapierZEkranuX(x));
  const float py = static_cast<float>(v.PapierZEkranuY(y));
  n = std::min(n, static_cast<int32_t>(punkty.size()));
  int32_t k = -1;
  float best = 1.0f;
  for (int32_t i = 0; i < n; ++i) {
    const TWierzcholekXYRO& w = punkty[static_cast<size_t>(i)];
    if (!(w.Y > -9999.0)) continue;  // a gap of an XY profile
    const float d = std::hypot(static_cast<float>(v.PapierX(w.X)) - px,
                               static_cast<float>(v.PapierY(w.Y)) - py);
    if (d < best) {
      best = d;
      k = i;
    }
  }
  return k;
}

void ZnaczWskazanie(plat::Canvas& c, const TWidokProfilu& v, const TWierzcholekXYRO* w, bool usun,
                    int32_t x, int32_t y) {
  if (!w) {
    TekstNaZoltym(c, x + 15, y + 30,
                  usun ? " Wskaż wierzchołek do usunięcia." : " Wskaż wierzchołek do edycji.");
    return;
  }
  const int32_t sx = v.EkranX(v.PapierX(w->X)), sy = v.EkranY(v.PapierY(w->Y));
  c.pen.color = usun ? plat::clRed : plat::clYellow;
  c.pen.width = 2;
  // A filled square would cover the vertex it marks.
  c.brush.style = plat::BrushStyle::Clear;
  c.Rectangle(sx - 5, sy - 5, sx + 5, sy + 5);
  c.pen.width = 1;
  TekstNaZoltym(c, sx + 15, sy - 30, "Pik.= " + Funkcje.LiczbaNaTekst(w->X));
  TekstNaZoltym(c, sx + 15, sy - 15, "Rze.= " + Funkcje.LiczbaNaTekst(w->Y));
}

void PodpowiedzDodawania(plat::Canvas& c, int32_t x, int32_t y) {
  TekstNaZoltym(c, x + 15, y + 30, " Wskaż nowy wierzchołek niwelety.");
}

// The + 1 makes up for a line that stops short of its end pixel: r = 10 then covers x - 10 to x +
// 10, equal on both sides.
void KrzyzEkranu(plat::Canvas& c, int32_t x, int32_t y, int32_t r, plat::TColor kolor) {
  c.pen.color = kolor;
  c.MoveTo(x - r, y);
  c.LineTo(x + r + 1, y);
  c.MoveTo(x, y - r);
  c.LineTo(x, y + r + 1);
}

void RysujKomunikaty(plat::Canvas& c, const TWidokProfilu& v,
                     const std::vector<TKomunikat>& komunikaty, bool znaczniki) {
  c.brush.style = plat::BrushStyle::Solid;
  c.brush.color = plat::RGB(220, 220, 220);
  c.font.color = plat::clRed;
  for (size_t i = 0; i < komunikaty.size(); ++i)
    c.TextOut(10, static_cast<int32_t>(15 * (i + 1)),
              std::to_string(i + 1) + "  " + komunikaty[i].Tekst);
  if (!znaczniki) return;
  c.brush.color = plat::RGB(150, 100, 100);
  // Messages without a place are passed over but still counted, so a marker's number matches its
  // line in the list above.
  for (size_t i = 0; i < komunikaty.size(); ++i) {
    const TKomunikat& k = komunikaty[i];
    if (!(k.X > -9999.0f)) continue;  // a message without a place
    c.TextOut(v.EkranX(v.PapierX(k.X)), v.EkranY(v.PapierY(k.Y)),
              " " + std::to_string(i + 1) + ". ");
  }
}

}  // namespace pelago
