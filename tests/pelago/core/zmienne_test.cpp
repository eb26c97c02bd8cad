#include <gtest/gtest.h>

#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"

namespace pelago {
namespace {

TEST(ModelSets, AppendKeepsCountEqualToLength) {
  TZbiorNMT z;
  for (int i = 0; i < 5; ++i) {
    TPunktNMT p;
    p.X = i;
    EXPECT_EQ(z.DodajPunkt(p), i);
  }
  z.DodajLinie(TLiniaNMT{});
  z.DodajTrojkat(TTrojkatNMT{});
  EXPECT_TRUE(z.Spojny());
  EXPECT_EQ(z.IloscPunktow, 5);
  EXPECT_EQ(z.Punkty[4].X, 4.0);
  z.Oproznij();
  EXPECT_TRUE(z.Spojny());
  EXPECT_EQ(z.IloscPunktow + z.IloscLinii + z.IloscTrojkatow, 0);
}

TEST(ModelSets, NewRecordsCarryTheirDefaults) {
  TTrojkatNMT t;
  EXPECT_EQ(t.Typ.Litera, ' ');
  EXPECT_EQ(t.Typ.Indeks, -1);
  EXPECT_EQ(t.Kolor, plat::RGB(210, 210, 210));
  TPunktNMT p;
  EXPECT_EQ(p.Ref, -1);
  TPunktWskazany w;
  EXPECT_EQ(w.Znaleziony, 0);
  EXPECT_EQ(w.X, -10000000.0);
  EXPECT_EQ(w.Y, -10000000.0);
  EXPECT_EQ(w.Indeks, -1);
}

TEST(ModelSets, CloserSnapWinsAndEqualDistanceKeepsTheFirst) {
  TPunktWskazany a{1, 1, 1, 0, 3, 5, 'K'};
  TPunktWskazany b{1, 2, 2, 0, 4, 5, 'S'};
  EXPECT_EQ(BlizszyWskazany(a, b).Rodzaj, 'K');
  b.Odleglosc = 4;
  EXPECT_EQ(BlizszyWskazany(a, b).Rodzaj, 'S');
  TPunktWskazany pusty;
  EXPECT_EQ(BlizszyWskazany(pusty, a).Rodzaj, 'K');
}

// s(P) against the line A-B, checked against the signed distance across the line measured
// towards growing X (towards growing Y for a line along the X axis).
TEST(ModelSets, SideFunctionIgnoresTheDirectionOfTheLine) {
  struct Przypadek {
    double xa, ya, xb, yb, px, py;
    int znak;
  };
  const Przypadek tab[] = {
      {0, 0, 0, 10, 3, 5, +1},     // vertical line, point to the east
      {0, 0, 0, 10, -3, 5, -1},
      {0, 0, 10, 10, 10, 0, +1},   // diagonal, point below-right
      {0, 0, 10, 10, 0, 10, -1},
      {0, 0, 10, 0, 5, 2, +1},     // equal Y: side by Y
      {0, 0, 10, 0, 5, -2, -1},
      {0, 0, 10, 1e-9, 5, 2, -1},  // tiny Y difference: the first formula
  };
  for (const auto& c : tab) {
    const double s1 = StronaPunktu(c.px, c.py, c.xa, c.ya, c.xb, c.yb);
    const double s2 = StronaPunktu(c.px, c.py, c.xb, c.yb, c.xa, c.ya);
    EXPECT_EQ(s1 > 0 ? 1 : -1, c.znak) << c.px << " " << c.py;
    EXPECT_DOUBLE_EQ(s1, s2);
    if (c.yb != c.ya) {
      // Horizontal distance from P to the line at P's Y.
      const double xLinii = c.xa + (c.py - c.ya) * (c.xb - c.xa) / (c.yb - c.ya);
      EXPECT_NEAR(s1, c.px - xLinii, 1e-9);
    }
  }
}

TEST(ModelState, FlaggedPointHelpers) {
  TPunktJest j;
  ZmienneProg.UstawPktXYZ(j, {1, 2, 3});
  EXPECT_EQ(j, (TPunktJest{1, 1, 2, 3}));
  ZmienneProg.ZerujPktXYZ(j);
  EXPECT_EQ(j, (TPunktJest{0, 0, 0, 0}));
  ZmienneProg.UstawZaznaczenie(2, 4, 5, 6);
  EXPECT_EQ(KlikEdit, (TPunktJest{2, 4, 5, 6}));
  NMT.DodajPunkt({});
  ZmienneProg.UsunDaneNMT();
  EXPECT_EQ(NMT.IloscPunktow, 0);
  EXPECT_TRUE(NMT.Spojny());
}

TEST(ModelState, ListsStartEmpty) {
  EXPECT_TRUE(TEREN.Spojny());
  EXPECT_EQ(PktDom.Ilosc, 0);
  EXPECT_TRUE(PktDom.Spojna());
  TLista<int> l;
  l.Dodaj(7);
  l.Dodaj(8);
  EXPECT_EQ(l.Ilosc, 2);
  EXPECT_EQ(l[1], 8);
  int suma = 0;
  for (int v : l) suma += v;
  EXPECT_EQ(suma, 15);
}

}  // namespace
}  // namespace pelago
