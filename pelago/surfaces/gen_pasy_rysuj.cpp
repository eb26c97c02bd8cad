// Line and arc bands on the plan. Lines, arcs and texts go through the plan primitives, so they
// also reach the plan DXF; the outline polygon and the arrowheads stay on the screen.
#include <cmath>
#include <string>

#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne.h"
#include "pelago/surfaces/gen_pasy.h"
#include "pelago/surfaces/nawierzchnie.h"

namespace pelago {

namespace {

// Draws generator lines and arcs on the plan canvas. RysujGLinie and RysujGLuki walk the stored
// records and hand each one, with the same three colours, to RysujGLin or RysujGLuk. Those two
// draw the labels or the band outline first, then the axis, with the arrowhead after it. The
// helpers change the pen and brush of the shared canvas, and that state lasts into the next call,
// so the order of pen, brush and drawing calls matters. With no canvas the helpers do nothing,
// while the plan primitives are still called.
constexpr double kPi = 3.141592654;

plat::Canvas* B() { return Ekran().bitmapa; }

void Pioro(plat::TColor k, plat::PenStyle styl) {
  if (!B()) return;
  B()->pen.color = k;
  B()->pen.style = styl;
}

void PedzelPelny(plat::TColor k) {
  if (!B()) return;
  B()->brush.color = k;
  B()->brush.style = plat::BrushStyle::Solid;
}

void PedzelPusty() {
  if (B()) B()->brush.style = plat::BrushStyle::Clear;
}

double H() { return static_cast<float>(wlP.WysokoscTekstu); }

std::string Z(double z) { return "Z=" + Funkcje.LiczbaNaTekstZwiezle(z); }

}  // namespace

void RysujGLin(const TGenLinia& g, plat::TColor c1, plat::TColor c2, plat::TColor c3) {
  // Points 1 and 2 are the axis ends; 3 to 6 are the band corners used by the outline.
  const TPunktXYZ &A1 = g.Punkty[1], &A2 = g.Punkty[2];
  const double h = H();
  const double w = Funkcje.AzymutPunktow(A1.X, A1.Y, A2.X, A2.Y);
  // The azimuth comes in radians; texts take degrees, while the arrowhead below takes the radians.
  const double wd = w * 180.0 / kPi;
  auto tekst = [&](const std::string& t, double x, double y) { Tekst(t, x, y, h, 0.6 * h, wd); };
  if (g.ZPolowek) {
    const TPunktXY l = Funkcje.PunktNaOdcinkuXY(A1.X, A1.Y, A2.X, A2.Y, 2.0, 0.0);
    tekst("LEWA : " + g.PolowkaL, l.X, l.Y);
    const TPunktXY p = Funkcje.PunktNaOdcinkuXY(A1.X, A1.Y, A2.X, A2.Y, 2.0, 10.0 * h);
    tekst("PRAWA : " + g.PolowkaP, p.X, p.Y);
  } else {
    Pioro(KolorTypuNawierzchni(g.Typ), plat::PenStyle::Dot);
    // A clear brush keeps the polygon from covering what is already drawn inside the band.
    PedzelPusty();
    if (B()) {
      const plat::Point p[4] = {EkranXY(g.Punkty[3].X, g.Punkty[3].Y), EkranXY(g.Punkty[4].X, g.Punkty[4].Y),
                                EkranXY(g.Punkty[5].X, g.Punkty[5].Y), EkranXY(g.Punkty[6].X, g.Punkty[6].Y)};
      B()->Polygon(p);
    }
    Pioro(c2, plat::PenStyle::Solid);
    for (size_t k = 3; k <= 6; ++k) tekst(Z(g.Punkty[k].Z), g.Punkty[k].X, g.Punkty[k].Y);
  }
  if (g.ZNiwelety) {
    // The offset has the opposite sign to that of the PRAWA label: with a text height of 0.5 it is
    // -5 against +5.
    const TPunktXY p = Funkcje.PunktNaOdcinkuXY(A1.X, A1.Y, A2.X, A2.Y, 1.0, -10.0 * h);
    tekst("NIW : " + g.Tekst + " pik. :" + Funkcje.LiczbaNaTekstZwiezle(g.PikP), p.X, p.Y);
  } else {
    tekst(Z(A1.Z), A1.X, A1.Y);
    tekst(Z(A2.Z), A2.X, A2.Y);
  }
  // Only the colour changes; the pen keeps its current style, which is solid after the outline
  // branch.
  Pioro(c1, B() ? B()->pen.style : plat::PenStyle::Solid);
  Linia(A1.X, A1.Y, A2.X, A2.Y);
  PedzelPelny(c3);
  GrotStrzalki(static_cast<float>(A2.X), static_cast<float>(A2.Y), 1.0f, 0.5f, static_cast<float>(w));
}

void RysujGLuk(const TGenLuk& g, plat::TColor c1, plat::TColor c2, plat::TColor c3) {
  const double h = H();
  const double cx = g.Punkty[0].X, cy = g.Punkty[0].Y, R = g.WartoscLuku;
  const double a1 = g.ParaLuku[0], a2 = g.ParaLuku[1];
  // m is the middle direction in degrees, used to place and turn the labels: for an arc from 0 to
  // 90 degrees it is 45, and the texts lie at m - 90 = -45, square to the radius.
  const double a1d = a1 * 180.0 / kPi, a2d = a2 * 180.0 / kPi, m = (a1d + a2d) / 2.0;
  const TPunktXYZ &S = g.Punkty[1], &E = g.Punkty[2];
  const auto& K = g.Punkty;  // 3, 4 at the start, 5, 6 at the end
  const auto& sz = g.Szerokosci;  // L1, L2, P1, P2
  // Takes the point at distance r on the +X side of the centre and rotates it to the middle
  // direction, so labels move in or out by r alone.
  auto Q = [&](double r) { return Funkcje.ObrocPunkt(cx + r, cy, cx, cy, m * kPi / 180.0); };
  auto tekst = [&](const std::string& t, double x, double y, double kat) { Tekst(t, x, y, h, 0.6 * h, kat); };
  Pioro(c2, plat::PenStyle::Solid);
  if (g.Przelaczniki[1]) {
    const TPunktXY q0 = Q(R), q1 = Q(R - 10.0 * h);
    // The two labels swap places with the turn: a left arc has PRAWA at the radius and LEWA ten
    // text heights nearer the centre.
    if (g.Lewy) {
      tekst("PRAWA : " + g.PolowkaP, q0.X, q0.Y, m - 90.0);
      tekst("LEWA : " + g.PolowkaL, q1.X, q1.Y, m - 90.0);
    } else {
      tekst("LEWA : " + g.PolowkaL, q0.X, q0.Y, m - 90.0);
      tekst("PRAWA : " + g.PolowkaP, q1.X, q1.Y, m - 90.0);
    }
  } else {
    Pioro(KolorTypuNawierzchni(g.Typ), plat::PenStyle::Dot);
    PedzelPusty();
    const auto f = [](double v) { return static_cast<float>(v); };
    // The inner edge runs from R - L1 to R - L2, so a band can widen along the arc: R = 100 with
    // widths 3 and 4 gives 97 to 96. The outer edge adds P1 and P2 instead.
    LukZmiennyPromien(72, f(cx), f(cy), f(R - sz[0]), f(R - sz[1]), f(a1), f(a2));
    Linia(S.X, S.Y, K[3].X, K[3].Y);
    Linia(E.X, E.Y, K[6].X, K[6].Y);
    LukZmiennyPromien(72, f(cx), f(cy), f(R + sz[2]), f(R + sz[3]), f(a1), f(a2));
    Linia(S.X, S.Y, K[4].X, K[4].Y);
    Linia(E.X, E.Y, K[5].X, K[5].Y);
    Pioro(c2, plat::PenStyle::Solid);
    tekst(Z(K[3].Z), K[3].X, K[3].Y, a1d - 90.0);
    tekst(Z(K[4].Z), K[4].X, K[4].Y, a1d - 90.0);
    tekst(Z(K[5].Z), K[5].X, K[5].Y, a2d - 90.0);
    tekst(Z(K[6].Z), K[6].X, K[6].Y, a2d - 90.0);
  }
  Pioro(c1, B() ? B()->pen.style : plat::PenStyle::Solid);
  LukAzymut(72, static_cast<float>(cx), static_cast<float>(cy), static_cast<float>(R), static_cast<float>(a1),
            static_cast<float>(a2));
  PedzelPelny(c3);
  // The angles keep their order for both turns, so the arrowhead shows the direction: a left arc
  // ends at E, a right one at S, each turned a quarter circle from the radius.
  if (g.Lewy)
    GrotStrzalki(static_cast<float>(E.X), static_cast<float>(E.Y), 1.0f, 0.5f, static_cast<float>(a2 + kPi / 2));
  else
    GrotStrzalki(static_cast<float>(S.X), static_cast<float>(S.Y), 1.0f, 0.5f, static_cast<float>(a1 - kPi / 2));
  if (g.Przelaczniki[0]) {
    const TPunktXY q = Q(R + 10.0 * h);
    tekst("NIW : " + g.Tekst + " pik. :" + Funkcje.LiczbaNaTekstZwiezle(g.Para2[0]), q.X, q.Y, m - 90.0);
  } else {
    tekst(Z(S.Z), S.X, S.Y, a1d - 90.0);
    tekst(Z(E.Z), E.X, E.Y, a2d - 90.0);
  }
}

void RysujGLinie() {
  for (const TGenLinia& g : GenLinie)
    RysujGLin(g, plat::RGB(255, 0, 0), plat::RGB(128, 128, 128), plat::RGB(200, 150, 150));
}

void RysujGLuki() {
  for (const TGenLuk& g : GenLuki)
    RysujGLuk(g, plat::RGB(255, 0, 0), plat::RGB(128, 128, 128), plat::RGB(200, 150, 150));
}

}  // namespace pelago
