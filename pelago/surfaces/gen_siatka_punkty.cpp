// The grid's point exports (the hidden buttons of TfGSia): its nodes, or a spaced outline and a
// jittered raster inside, as PROJ points, terrain points or auxiliary points.
#include <cmath>

#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne.h"
#include "pelago/surfaces/generatory.h"
#include "pelago/surfaces/proj.h"
#include "pelago/surfaces/teren.h"

namespace pelago {

TLista<TPunktNMT> WspPom;

namespace gsia {

namespace {

// Point k of n equal divisions of the side a-b. Its z stays 0, because the callers pass on only X
// and Y and take the level from RzednaSiatki.
TPunktXYZ NaBoku(const TPunktXYZ& a, const TPunktXYZ& b, int32_t k, int32_t n) {
  const TPunktXY p = Funkcje.PunktPodzialuOdcinka(k, n, TOdcinek{a.X, a.Y, b.X, b.Y});
  return {p.X, p.Y, 0.0};
}

// Seeds from the clock, as milliseconds wrapped below 2^32, since converting a double beyond the
// range of uint32_t is undefined. Both the time and the seeding go through ZegarGeneratorow, so
// replacing its functions makes the jitter repeatable.
void Seed() {
  TZegarGeneratorow& z = ZegarGeneratorow();
  z.Zasiej(static_cast<uint32_t>(std::fmod(std::fabs(z.Teraz()) * 86400000.0, 4294967296.0)));
}

}  // namespace

void DodajPunktDo(const std::string& opis, TWynikWpisu& w, char cel, double z, double x, double y) {
  w = TWynikWpisu{};
  if (cel == 'P') {
    dPROJ.DodajPunktPROJ(txt::FormatFloat("#########0.00", z), opis, x, y, false, false, false, w);
    return;
  }
  if (cel == 'T') {
    dTEREN.DodajPunktTEREN(opis, false, x, y, z, false, false, w);
    return;
  }
  // Only the plan position decides: both differences must be under 0.01, whatever the levels. A
  // refused point leaves the list as it was and w.Ok unset, so the exports do not count it.
  for (const TPunktNMT& p : WspPom) {
    if (std::fabs(p.X - x) < 0.01 && std::fabs(p.Y - y) < 0.01) {
      w.Komunikat = "Istnieje punkt (X;Y;Z)= (" + Funkcje.XNaTekstDokl(p.Y) + ";" + Funkcje.YNaTekstDokl(p.X) +
                    ";" + txt::FormatFloat("##################0.00", p.Z) + ").";
      return;
    }
  }
  TPunktNMT p;
  p.X = x;
  p.Y = y;
  p.Z = z;
  p.Ref = -1;
  p.Opis = txt::Copy(opis, 1, 20);
  WspPom.Dodaj(p);
  w.Ok = 1;
}

// Walks the four sides first, then the inner nodes, and counts only the points the target
// accepted. With nx = 3 and ny = 2 it offers 3 + 2 + 3 + 2 side points and 2 inner ones, 12 in
// all, which is the full 4 by 3 set of nodes.
int32_t PunktySiatkiDo(const TGenSiatka& g, char cel) {
  const int32_t nx = g.IloscN, ny = g.IloscM;
  if (nx < 1 || ny < 1) return 0;
  const auto& c = g.Narozniki;
  int32_t n = 0;
  auto dodaj = [&](double x, double y) {
    TWynikWpisu w;
    DodajPunktDo(g.Nazwa, w, cel, RzednaSiatki(g, x, y), x, y);
    n += w.Ok;
  };
  // The first two sides run from 0 and leave out their end, the last two run from 1 and leave out
  // their start. So each corner is offered once: c[0] and c[1] here, c[2] and c[3] below.
  for (int32_t i = 0; i < nx; ++i) {
    const TPunktXYZ p = NaBoku(c[0], c[1], i, nx);
    dodaj(p.X, p.Y);
  }
  for (int32_t j = 0; j < ny; ++j) {
    const TPunktXYZ p = NaBoku(c[1], c[2], j, ny);
    dodaj(p.X, p.Y);
  }
  for (int32_t i = 1; i <= nx; ++i) {
    const TPunktXYZ p = NaBoku(c[3], c[2], i, nx);
    dodaj(p.X, p.Y);
  }
  for (int32_t j = 1; j <= ny; ++j) {
    const TPunktXYZ p = NaBoku(c[0], c[3], j, ny);
    dodaj(p.X, p.Y);
  }
  Seed();
  for (int32_t i = 1; i < nx; ++i) {
    const TPunktXYZ a = NaBoku(c[0], c[1], i, nx), b = NaBoku(c[3], c[2], i, nx);
    for (int32_t j = 1; j < ny; ++j) {
      const TPunktXYZ cc = NaBoku(c[1], c[2], j, ny), d = NaBoku(c[0], c[3], j, ny);
      TPunktXYZ p = Wezel(g, i, j);
      // Losuj gives [0, 1), so subtracting 0.5 centres the shift on the node. A zero percentage
      // draws no number at all. The level is worked out again in dodaj at the shifted place, so
      // the z from Wezel is not used.
      if (g.Rozmiar1 != 0)
        p.X += (ZegarGeneratorow().Losuj() - 0.5) * (Funkcje.Odleglosc(a.X, a.Y, b.X, b.Y) / nx) * g.Rozmiar1 / 100;
      if (g.Rozmiar2 != 0)
        p.Y += (ZegarGeneratorow().Losuj() - 0.5) * (Funkcje.Odleglosc(cc.X, cc.Y, d.X, d.Y) / ny) * g.Rozmiar2 / 100;
      dodaj(p.X, p.Y);
    }
  }
  return n;
}

// The sides get points about two steps apart, the inside a jittered raster one step apart. krok
// must be positive, as the raster loops advance by it.
int32_t PunktyAREA(const TGenSiatka& g, double krok, char cel) {
  const auto& c = g.Narozniki;
  const std::string opis = "O" + Funkcje.DataNaTekst(ZegarGeneratorow().Teraz());
  int32_t n = 0;
  auto dodaj = [&](double x, double y) {
    TWynikWpisu w;
    DodajPunktDo(opis, w, cel, RzednaSiatki(g, x, y), x, y);
    n += w.Ok;
  };
  auto bok = [&](const TPunktXYZ& a, const TPunktXYZ& b, int32_t od) {
    const double l = Funkcje.Odleglosc(a.X, a.Y, b.X, b.Y);
    // Taking 0.1 off the double step keeps a side just short of a whole multiple from losing a
    // division: with krok 5 a side of 39.99 gives 39.99 / 9.9 = 4.04, so 4 parts, where dividing
    // by 10 would give 3. A short side still gets one part.
    const int32_t k = static_cast<int32_t>(std::trunc(std::max(1.0, l / (2 * krok - 0.1))));
    for (int32_t i = od; i < k + od; ++i) {
      const TPunktXYZ p = NaBoku(a, b, i, k);
      dodaj(p.X, p.Y);
    }
  };
  bok(c[0], c[1], 0);
  bok(c[1], c[2], 0);
  bok(c[3], c[2], 1);
  bok(c[0], c[3], 1);
  Seed();
  double xmin = c[0].X, xmax = c[0].X, ymin = c[0].Y, ymax = c[0].Y;
  for (const TPunktXYZ& p : c) {
    xmin = std::min(xmin, p.X);
    xmax = std::max(xmax, p.X);
    ymin = std::min(ymin, p.Y);
    ymax = std::max(ymax, p.Y);
  }
  for (double x = xmin + krok; x < xmax; x += krok) {
    for (double y = ymin + krok; y < ymax; y += krok) {
      // The shift stays within a quarter of the step either way: with krok 4, at most 1.
      const double px = x + (ZegarGeneratorow().Losuj() - 0.5) * krok * 0.5;
      const double py = y + (ZegarGeneratorow().Losuj() - 0.5) * krok * 0.5;
      // The quadrilateral is tested as two triangles split along c[0]-c[2]. The shifted point is
      // tested, not the raster node, so jitter cannot carry a point outside.
      if (Funkcje.PunktWTrojkacieXY(px, py, c[0].X, c[0].Y, c[1].X, c[1].Y, c[2].X, c[2].Y) ||
          Funkcje.PunktWTrojkacieXY(px, py, c[0].X, c[0].Y, c[2].X, c[2].Y, c[3].X, c[3].Y))
        dodaj(px, py);
    }
  }
  return n;
}

}  // namespace gsia
}  // namespace pelago
