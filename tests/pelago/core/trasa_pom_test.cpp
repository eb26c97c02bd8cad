/*
 * Checks the fillet between two straights and the auxiliary route whose corners can carry fillets.
 * LukStyczny fills one record from three points and a radius. TrasaPomDodajOdcinek appends
 * vertices to the global TrasaPom, TrasaPomOblicz checks them and assigns chainages, and
 * TrasaPomSprawdzPiki and the queries by chainage rely on that having been done. Refusals come
 * back as Ok 0 with a message.
 */
#include "pelago/core/trasa_pom.h"

#include <gtest/gtest.h>

#include <cmath>

#include "pelago/core/funkcje.h"
#include "pelago/core/funkcje_luki.h"
#include "pelago/core/zmienne.h"

namespace pelago {
namespace {

TEST(FunkcjeLUKI, SecondStraightAlongTheSecondAxisClockwise) {
  TLukStyczny l;
  // The sides are 3-4-5 triangles, so the turn has cosine 0.6: Gamma is 0.9273, T = 50 * tan(Gamma
  // / 2) = 25 and B = 50 * (1 / cos(Gamma / 2) - 1) = 5.902.
  FunkcjeLUKI.LukStyczny(l, 15240, 11820, 15000, 12000, 15000, 12300, 50);
  EXPECT_EQ(l.Etykieta, "2 2Pion");
  EXPECT_EQ(l.Cwiartka, 'E');
  EXPECT_EQ(l.ZwrotPrawy, 0);
  EXPECT_NEAR(l.XS, 15050, 1e-6);
  EXPECT_NEAR(l.YS, 12025, 1e-6);
  EXPECT_NEAR(l.PunktPLK.X, 15020, 1e-6);
  EXPECT_NEAR(l.PunktPLK.Y, 11985, 1e-6);
  EXPECT_NEAR(l.PunktKLK.X, 15000, 1e-6);
  EXPECT_NEAR(l.PunktKLK.Y, 12025, 1e-6);
  // The starting angle belongs to KLK and the final one to PLK, the reverse of the order of
  // travel. They differ by Gamma.
  EXPECT_NEAR(l.KatPoczatkowy, 1.570796327, 1e-8);
  EXPECT_NEAR(l.KatKoncowy, 2.4981, 1e-4);
  EXPECT_NEAR(l.L, 46.365, 1e-3);
  EXPECT_NEAR(l.Gamma, 0.9273, 1e-4);
  EXPECT_NEAR(l.B, 5.902, 1e-3);
  EXPECT_NEAR(l.T, 25.0, 1e-6);
  // The angles in the record's (mirrored) convention give the tangent points.
  const TPunktXY a = FunkcjeLUKI.PunktNaOkregu(l.XS, l.YS, 50, l.KatPoczatkowy);
  EXPECT_NEAR(a.X, l.PunktKLK.X, 1e-6);
  EXPECT_NEAR(a.Y, l.PunktKLK.Y, 1e-6);
  const TPunktXY b = FunkcjeLUKI.PunktNaOkregu(l.XS, l.YS, 50, l.KatKoncowy);
  EXPECT_NEAR(b.X, l.PunktPLK.X, 1e-6);
  EXPECT_NEAR(b.Y, l.PunktPLK.Y, 1e-6);
}

TEST(FunkcjeLUKI, Case4AndTheBandMove) {
  TLukStyczny l;
  // The previous corner turned by half a circle about its vertex, so both angles grow by pi:
  // 1.5708 becomes 4.7124 and 2.4981 becomes 5.6397.
  FunkcjeLUKI.LukStyczny(l, 14760, 12180, 15000, 12000, 15000, 11700, 50);
  EXPECT_EQ(l.Etykieta, "4 2Pion");
  EXPECT_EQ(l.Cwiartka, 'W');
  EXPECT_EQ(l.ZwrotPrawy, 0);
  EXPECT_NEAR(l.XS, 14950, 1e-6);
  EXPECT_NEAR(l.YS, 11975, 1e-6);
  EXPECT_NEAR(l.KatPoczatkowy, 4.712388981, 1e-8);
  EXPECT_NEAR(l.KatKoncowy, 5.6397, 1e-4);
  EXPECT_NEAR(l.PunktKLK.X, 15000, 1e-6);
  EXPECT_NEAR(l.PunktPLK.X, 14980, 1e-6);
  EXPECT_NEAR(l.PunktPLK.Y, 12015, 1e-6);
  // The same corner moved near 5000 and near 25000 gives the same fillet, moved.
  for (double dx : {-10000.0, 10000.0}) {
    TLukStyczny m;
    FunkcjeLUKI.LukStyczny(m, 14760 + dx, 12180 + dx, 15000 + dx, 12000 + dx, 15000 + dx,
                           11700 + dx, 50);
    EXPECT_NEAR(m.XS - dx, l.XS, 1e-6);
    EXPECT_NEAR(m.YS - dx, l.YS, 1e-6);
    EXPECT_NEAR(m.PunktSLK.X - dx, l.PunktSLK.X, 1e-6);
    EXPECT_NEAR(m.KatKoncowy, l.KatKoncowy, 1e-9);
  }
  // The middle point lies on the arc, on the corner's side of the centre.
  EXPECT_NEAR(std::hypot(l.PunktSLK.X - l.XS, l.PunktSLK.Y - l.YS), 50.0, 1e-6);
  EXPECT_NEAR(std::hypot(l.PunktSLK.X - 15000, l.PunktSLK.Y - 12000), l.B, 1e-6);
}

TEST(FunkcjeLUKI, CollinearPointsLeaveTheRecord) {
  TLukStyczny l;
  // Marker values show that a refused fillet leaves the record alone, so a caller that reuses a
  // record would still see the old fillet in it.
  l.Etykieta = "stary";
  l.XS = 7;
  FunkcjeLUKI.LukStyczny(l, 0, 0, 10, 10, 20, 20, 5);
  EXPECT_EQ(l.Etykieta, "stary");
  EXPECT_DOUBLE_EQ(l.XS, 7.0);
}

class TrasaPomTest : public ::testing::Test {
 protected:
  void SetUp() override { TrasaPom.Oproznij(); }
  void TearDown() override { TrasaPom.Oproznij(); }
  // The first two corners are repeated at the end so that the ring closes and the corner at (0, 0)
  // gets a full turn with a side before and after it.
  static void Kwadrat(double R) {
    TrasaPom.Oproznij();
    const double p[6][2] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}, {100, 0}};
    for (const auto& v : p) TrasaPomDodajOdcinek(v[0], v[1], R);
  }
};

TEST_F(TrasaPomTest, SquareRingWithoutFillets) {
  Kwadrat(0);
  const TWynikWpisu w = TrasaPomOblicz();
  EXPECT_EQ(w.Ok, 1);
  EXPECT_EQ(w.Komunikat, "Obliczono trasę (6).");
  // The ends are moved to the middle of the shared side: the route starts and finishes at (50, 0),
  // which gives a first leg of 50 and a total of 400.
  EXPECT_DOUBLE_EQ(TrasaPom[0].X, 50.0);
  EXPECT_DOUBLE_EQ(TrasaPom[5].X, 50.0);
  const double piki[] = {0, 50, 150, 250, 350};
  for (int k = 0; k < 5; ++k) EXPECT_NEAR(TrasaPom[k].PikPoczLuku, piki[k], 1e-9) << k;
  EXPECT_NEAR(TrasaPom[5].PikKoncowy, 400.0, 1e-9);
  EXPECT_EQ(TrasaPomSprawdzPiki().Komunikat, "Piki OK.");
  // Direction on the second side and the offset point.
  EXPECT_NEAR(TrasaPomAzymutNaPik(100.0), 1.570796327, 1e-9);
  const TPunktXY o = TrasaPomPunktOdsuniety(100.0, 5.0);
  EXPECT_NEAR(o.X, 105.0, 1e-6);
  EXPECT_NEAR(o.Y, 50.0, 1e-6);
  TPunktXY a, b;
  // The points come out in the opposite order to the offsets: a takes the second offset, 5, and b
  // the first, -2.
  TrasaPomOdcinekPoprzeczny(100.0, -2.0, 5.0, a, b);
  EXPECT_NEAR(a.X, 105.0, 1e-6);
  EXPECT_NEAR(b.X, 98.0, 1e-6);
  // Stations outside the route.
  TPunktXY p = TrasaPomPunktNaPik(-3.0);
  EXPECT_NEAR(p.X, 50.0, 1e-9);
  EXPECT_NEAR(p.Y, 0.0, 1e-9);
  p = TrasaPomPunktNaPik(1000.0);
  // Past the end the query stops 0.001 short of it, on a side running east; before the start it
  // gives the start point itself.
  EXPECT_NEAR(p.X, 50.0 - 0.001, 1e-9);
  EXPECT_NEAR(p.Y, 0.0, 1e-9);
}

TEST_F(TrasaPomTest, SquareRingWithFillets) {
  Kwadrat(10);
  ASSERT_EQ(TrasaPomOblicz().Ok, 1);
  const TElementTrasyPom& e = TrasaPom[1];
  EXPECT_EQ(e.JestLuk, 1);
  EXPECT_NEAR(e.Luk.T, 10.0, 1e-9);
  EXPECT_NEAR(e.Luk.L, 15.708, 1e-3);
  EXPECT_NEAR(e.PikPoczLuku, 40.0, 1e-9);
  EXPECT_NEAR(e.PikKonLuku, 55.708, 1e-3);
  // Four corners each replace 20 m of tangents with 15.708 m of arc: 400 - 80 + 62.832.
  EXPECT_NEAR(TrasaPom[5].PikKoncowy, 382.832, 1e-3);
  EXPECT_EQ(TrasaPomSprawdzPiki().Ok, 1);
  // Mid fillet: on the circle of radius 10 about (90, 10).
  const TPunktXY p = TrasaPomPunktNaPik((e.PikPoczLuku + e.PikKonLuku) / 2);
  EXPECT_NEAR(std::hypot(p.X - 90.0, p.Y - 10.0), 10.0, 1e-9);
  EXPECT_NEAR(p.X - 90.0, 10.0 * std::sqrt(0.5), 1e-9);
}

TEST_F(TrasaPomTest, OverlappingFillets) {
  Kwadrat(60);
  // The computation accepts fillets that do not fit, and only the separate check reports them. Two
  // tangents of 60 need 120 m on a 100 m side.
  ASSERT_EQ(TrasaPomOblicz().Ok, 1);
  const TWynikWpisu w = TrasaPomSprawdzPiki();
  EXPECT_EQ(w.Ok, 0);
  EXPECT_EQ(w.Komunikat, "Zachodzi luk 3  oraz 4");
}

TEST_F(TrasaPomTest, ChecksRefuseBadVertices) {
  TrasaPomDodajOdcinek(0, 0, 0);
  TrasaPomDodajOdcinek(0, 50, 5);
  TrasaPomDodajOdcinek(0, 100, 0);
  TWynikWpisu w = TrasaPomOblicz();
  EXPECT_EQ(w.Ok, 0);
  EXPECT_EQ(w.Komunikat,
            "Nie można wpisywać łuku pomiędzy 3 punkty znajdujące się na jednej prostej! "
            "Zmieniam R=0! Załom 1.");
  // Refusing a curve on collinear points also changes the stored vertex: its radius is now 0.
  EXPECT_DOUBLE_EQ(TrasaPom[1].Luk.R, 0.0);
  TrasaPom.Oproznij();
  TrasaPomDodajOdcinek(0, 0, 0);
  TrasaPomDodajOdcinek(0.05, 0, 0);
  w = TrasaPomOblicz();
  EXPECT_EQ(w.Ok, 0);
  EXPECT_EQ(w.Komunikat,
            "Odległość pomiędzy wierzchołkami musi być większa niż 0.1m. Załom 0 i Załom 1.");
  EXPECT_DOUBLE_EQ(TrasaPom[1].PikKoncowy, 0.0);  // nothing computed
  TrasaPom.Oproznij();
  EXPECT_EQ(TrasaPomOblicz().Komunikat, "Trasa musi składa się z min. 2 wierzchołków");
  const TPunktXY p = TrasaPomPunktNaPik(5);
  // With an empty route there is no point to clamp to, and -999 marks the missing answer.
  EXPECT_DOUBLE_EQ(p.X, -999.0);
}

}  // namespace
}  // namespace pelago
