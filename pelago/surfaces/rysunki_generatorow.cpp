/*
 * Turns generator objects into plan lines, arcs, arrows and texts. A routine sets the pen through
 * Pioro and then calls the plan primitives, so colour and style are canvas state that holds until
 * changed, and the order of the calls matters. The canvas may be null: direct uses of it are
 * guarded, and the primitives are still called. The two plural routines walk the global lists
 * FunkcjeCentralne and FunkcjeLiniowe up to Ilosc, while grids and triangles are drawn one at a
 * time, with text sized by wlP.WysokoscTekstu.
 */
#include "pelago/surfaces/rysunki_generatorow.h"

#include <cmath>
#include <string>

#include "common/text/numbers.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne.h"

namespace pelago {

namespace {

constexpr double kPi = 3.141592654;

plat::Canvas* B() { return Ekran().bitmapa; }

void Pioro(plat::TColor k, plat::PenStyle styl) {
  if (!B()) return;
  B()->pen.color = k;
  B()->pen.style = styl;
}

float H() { return static_cast<float>(wlP.WysokoscTekstu); }

TPunktXY Obroc(double px, double py, double cx, double cy, double kat) {
  return Funkcje.ObrocPunkt(px, py, cx, cy, kat);
}

// The point at distance d from (x, y) in direction a.
TPunktXY Punkt(double x, double y, double d, double a) { return Obroc(x + d, y, x, y, a); }

}  // namespace

// Draws the range circle and cross first, then the shape's profile as two mirrored, hatched
// halves, with the shape value times h laid off along Y.
void RysujFunkcjeKsztaltuCentralna(const TFunkcjaKsztaltuCentralna& f) {
  const double x = f.X, y = f.Y, r = f.r, h = f.h;
  Pioro(plat::RGB(170, 170, 170), plat::PenStyle::Dot);
  if (B()) B()->brush.style = plat::BrushStyle::Clear;
  LukAzymut(72, static_cast<float>(x), static_cast<float>(y), static_cast<float>(r), 0.0f,
            static_cast<float>(2 * kPi));
  Pioro(plat::RGB(170, 170, 170), plat::PenStyle::Solid);
  Linia(x, y, x, y + h);
  Linia(x - r, y, x + r, y);
  // Only the hatched halves need the canvas itself; without one, the circle and cross above have
  // still gone to the primitives.
  if (!B()) return;
  B()->brush.color = plat::RGB(255, 0, 0);
  B()->brush.style = plat::BrushStyle::DiagCross;
  for (double strona : {-1.0, 1.0}) {
    plat::Point p[12];
    for (int i = 0; i <= 10; ++i) {
      const double v = Funkcje.WartoscFunkcjiKsztaltu(f.Typ, i / 10.0, 0.0, 1.0);
      // Eleven samples run from the centre out to r: with r = 5, strona = -1 and i = 4 the point
      // lies at x - 2. The twelfth point is the centre, which closes the polygon.
      p[i] = EkranXY(x + strona * i * r / 10.0, y + h * v);
    }
    p[11] = EkranXY(x, y);
    B()->Polygon(p);
  }
}

void RysujFunkcjeKsztaltuCentralne() {
  for (int32_t i = 0; i < FunkcjeCentralne.Ilosc; ++i) RysujFunkcjeKsztaltuCentralna(FunkcjeCentralne.Dane[static_cast<size_t>(i)]);
}

void RysujFunkcjeKsztaltuLiniowa(const TFunkcjaKsztaltuLiniowa& f, plat::TColor kolor) {
  // Keeps the pen style already set, so the look of the lines depends on what was drawn before.
  Pioro(kolor, B() ? B()->pen.style : plat::PenStyle::Solid);
  const double R = f.Zasieg, a = f.alfa;
  Luk(72, static_cast<float>(f.X), static_cast<float>(f.Y), static_cast<float>(R), 0.0f,
      static_cast<float>(2 * kPi));
  const double px = f.X + f.dx, py = f.Y + f.dy;
  const TPunktXY k1 = Punkt(px, py, 0.25 * R, a + kPi / 2), k2 = Punkt(px, py, 0.25 * R, a - kPi / 2);
  Linia(k1.X, k1.Y, k2.X, k2.Y);
  const double stopnie = a * 180.0 / kPi;
  auto strzalka = [&](double kat, double spadek, double odl) {
    const TPunktXY s = Punkt(px, py, 0.2, kat);
    StrzalkaRysunek(kolor, plat::RGB(128, 128, 128), s.X, s.Y, 1.0, 1.0, kat, true);
    const TPunktXY t = Punkt(px, py, odl, kat);
    Tekst(Funkcje.LiczbaNaTekst(spadek * 100.0) + "%", t.X, t.Y, 0.05, 0.035, stopnie);
  };
  strzalka(a, f.spP, 1.2);
  // A left slope of -999 or less counts as not given. Otherwise its arrow points the opposite way,
  // with the label at 2.2 instead of 1.2.
  if (f.spL > -999.0) strzalka(a + kPi, f.spL, 2.2);
}

void RysujFunkcjeKsztaltuLiniowe() {
  for (int32_t i = 0; i < FunkcjeLiniowe.Ilosc; ++i)
    RysujFunkcjeKsztaltuLiniowa(FunkcjeLiniowe.Dane[static_cast<size_t>(i)], plat::RGB(0, 128, 0));
}

void RysujSiatke(const TGenSiatka& s, plat::TColor co, plat::TColor cd, float dx0, float dy0) {
  const float h = H();
  const auto& P = s.Narozniki;
  auto D = [](int32_t i, int32_t n, const TPunktXYZ& a, const TPunktXYZ& b) {
    if (n < 1) return TPunktXY{a.X, a.Y};  // no division: the start point
    return Funkcje.PunktPodzialuOdcinka(i, n, TOdcinek{a.X, a.Y, b.X, b.Y});
  };
  const int32_t nX = s.IloscN, nY = s.IloscM;
  if (B()) B()->brush.style = plat::BrushStyle::Clear;
  Pioro(co, plat::PenStyle::Dot);
  Linia(P[0].X, P[0].Y, P[1].X, P[1].Y);
  Linia(P[3].X, P[3].Y, P[2].X, P[2].Y);
  Pioro(cd, plat::PenStyle::Dot);
  for (int32_t i = 1; i < nX; ++i) {
    // Both sides are divided in the same direction, P[0] to P[1] and P[3] to P[2]; reversing one
    // would make the division lines cross.
    const TPunktXY a = D(i, nX, P[0], P[1]), b = D(i, nX, P[3], P[2]);
    Linia(a.X, a.Y, b.X, b.Y);
  }
  // The max keeps label 0 for a count below 1, where D returns the side's start point.
  for (int32_t i = 0; i <= std::max(nX, 0); ++i) {
    const TPunktXY a = D(i, nX, P[0], P[1]);
    Tekst(std::to_string(i), a.X - h, a.Y, h, 0.6 * h, 0.0);
  }
  Pioro(co, plat::PenStyle::Dot);
  Linia(P[1].X, P[1].Y, P[2].X, P[2].Y);
  Linia(P[0].X, P[0].Y, P[3].X, P[3].Y);
  Pioro(cd, plat::PenStyle::Dot);
  for (int32_t i = 1; i < nY; ++i) {
    const TPunktXY a = D(i, nY, P[1], P[2]), b = D(i, nY, P[0], P[3]);
    Linia(a.X, a.Y, b.X, b.Y);
  }
  for (int32_t i = 0; i <= std::max(nY, 0); ++i) {
    const TPunktXY a = D(i, nY, P[0], P[3]);
    Tekst(std::to_string(i), a.X, a.Y - h, h, 0.6 * h, 0.0);
  }
  Pioro(cd, plat::PenStyle::Solid);
  const double ox[4] = {-3.0 * h, 0, 0, -3.0 * h}, oy[4] = {0, -3.0 * h, -3.0 * h, 0};
  for (int k = 0; k < 4; ++k)
    Tekst(std::to_string(k + 1) + "  Z=" + Funkcje.LiczbaNaTekst(P[k].Z), P[k].X + ox[k], P[k].Y + oy[k], h,
          0.6 * h, 0.0);
  const double bx = P[0].X + dx0, by = P[0].Y + dy0;
  Pioro(plat::RGB(255, 0, 0), plat::PenStyle::Solid);
  StrzalkaPionowa(bx, by + 20 * h, 20 * h, 20 * h);
  // This label lies along the horizontal arrow drawn next, not the vertical one above; dx0 is
  // written only when it is not zero.
  Tekst(dx0 == 0.0f ? std::string("X") : "X dx0=" + txt::FormatFloat("#####0.00", dx0), bx + 15 * h,
        by + 2 * h, h, h, 0.0);
  StrzalkaPozioma(bx + 20 * h, by, 20 * h, 20 * h);
  Tekst(dy0 == 0.0f ? std::string("Y") : "Y dy0=" + txt::FormatFloat("#####0.00", dy0), bx + 2 * h,
        by + 15 * h, h, h, 0.0);
}

void RysujGTro(const TGenTrojkat& t) {
  const auto& V = t.Wierzcholki;
  const float h = H();
  Pioro(plat::RGB(255, 0, 0), plat::PenStyle::Dot);
  Linia(V[0].X, V[0].Y, V[1].X, V[1].Y);
  Linia(V[1].X, V[1].Y, V[2].X, V[2].Y);
  Linia(V[2].X, V[2].Y, V[0].X, V[0].Y);
  Pioro(plat::RGB(128, 128, 128), plat::PenStyle::Solid);
  // The coordinates change places in the text: the plan's Y goes through XNaTekst and comes first,
  // the plan's X through YNaTekst second.
  for (const TPunktXYZ& v : V)
    Tekst(Funkcje.XNaTekst(v.Y) + "; " + Funkcje.YNaTekst(v.X) + "; Z=" + txt::FormatFloat("#########0.00", v.Z),
          v.X, v.Y, h, 0.6 * h, 0.0);
  for (const TPunktXYZ& v : V) Tekst("Z=" + txt::FormatFloat("#########0.00", v.Z), v.X, v.Y, h, 0.6 * h, 0.0);
}

}  // namespace pelago
