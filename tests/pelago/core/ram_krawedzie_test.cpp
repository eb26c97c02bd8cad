#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "pelago/core/ram_obl.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_porty.h"
#include "pelago/core/zmienne_prog.h"

namespace pelago {
namespace {

TZalomDane Z(double x, double y, float R = 0) {
  TZalomDane z;
  z.X = x;
  z.Y = y;
  z.R = R;
  return z;
}

class KrawedzieTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PrzywrocDomyslnePortyZm();
    PrzywrocDomyslnePortyTr();
    ZmienneProg.NowyModel();
  }
  void TearDown() override { ZmienneProg.NowyModel(); }
  static void Oblicz(const std::vector<TZalomDane>& z) {
    ZalomyDane = z;
    DaneUstawieniaTrasy.IloscZalomow = static_cast<int32_t>(z.size());
    OblTrasa.ObliczTrase();
    ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
  }
};

// Station queries stay 1 mm inside the route ends.
void ExpectOdcinek(const TOdcinekKrawedzi& o, double x1, double y1, double x2, double y2) {
  EXPECT_NEAR(o.X1, x1, 1.5e-3);
  EXPECT_NEAR(o.Y1, y1, 1.5e-3);
  EXPECT_NEAR(o.X2, x2, 1.5e-3);
  EXPECT_NEAR(o.Y2, y2, 1.5e-3);
}

TEST_F(KrawedzieTest, AStraightRouteDueEastHasOneSegmentEachSide) {
  Oblicz({Z(0, 0), Z(100, 0)});
  ASSERT_EQ(OdcinkiKrawedzi.size(), 2u);
  ExpectOdcinek(OdcinkiKrawedzi[0], 0, 3, 100, 3);
  ExpectOdcinek(OdcinkiKrawedzi[1], 0, -3, 100, -3);
  EXPECT_TRUE(LukiKrawedzi.empty());
  // Records 0 without rounding: the exit points at the default widths beside the first vertex.
  EXPECT_EQ(KrawedzL[0].JestLuk, 0);
  EXPECT_NEAR(KrawedzL[0].PunktWyj.Y, 3.0, 1e-9);
  EXPECT_NEAR(KrawedzP[0].PunktWyj.Y, -3.0, 1e-9);
}

TEST_F(KrawedzieTest, TheFirstAndLastStraightsEdgesBeginAndEndAtTheRouteEnds) {
  // A 3-4-5 route from a start chainage of 250: the left normal is (-0.8, 0.6), the widths 3 m.
  // Station queries keep 1 mm inside the route; the edges do not.
  const float pocz = DaneUstawieniaTrasy.PikPocz;
  DaneUstawieniaTrasy.PikPocz = 250.0f;
  for (const auto& trasa : {std::vector<TZalomDane>{Z(10, 20), Z(70, 100)},
                            std::vector<TZalomDane>{Z(10, 20), Z(70, 100), Z(70, 200)}}) {
    SCOPED_TRACE(trasa.size());
    Oblicz(trasa);
    const TZalomDane& a = trasa.front();
    const TZalomDane& b = trasa.back();
    const TZalomDane& c = trasa[trasa.size() - 2];
    const double dl = std::hypot(b.X - c.X, b.Y - c.Y), ux = (b.X - c.X) / dl, uy = (b.Y - c.Y) / dl;
    const size_t naStrone = OdcinkiKrawedzi.size() / 2;
    const TOdcinekKrawedzi& l0 = OdcinkiKrawedzi.front();
    const TOdcinekKrawedzi& p0 = OdcinkiKrawedzi[naStrone];
    EXPECT_NEAR(l0.X1, a.X - 0.8 * 3, 1e-8);
    EXPECT_NEAR(l0.Y1, a.Y + 0.6 * 3, 1e-8);
    EXPECT_NEAR(p0.X1, a.X + 0.8 * 3, 1e-8);
    EXPECT_NEAR(p0.Y1, a.Y - 0.6 * 3, 1e-8);
    const TOdcinekKrawedzi& lk = OdcinkiKrawedzi[naStrone - 1];
    const TOdcinekKrawedzi& pk = OdcinkiKrawedzi.back();
    EXPECT_NEAR(lk.X2, b.X - uy * 3, 1e-8);
    EXPECT_NEAR(lk.Y2, b.Y + ux * 3, 1e-8);
    EXPECT_NEAR(pk.X2, b.X + uy * 3, 1e-8);
    EXPECT_NEAR(pk.Y2, b.Y - ux * 3, 1e-8);
  }
  DaneUstawieniaTrasy.PikPocz = pocz;
}

TEST_F(KrawedzieTest, EdgeArcsAreTheAxisArcMovedByWidthAndWidening) {
  // Turning right (clockwise) at (200, 0): left edge outside, right edge inside.
  TZalomDane v = Z(200, 0, 100);
  v.PoszL = v.PoszP = 0.5f;
  Oblicz({Z(0, 0), v, Z(400, -200)});
  const TZalomTrasy& z = ZalomyTrasy[1];
  ASSERT_EQ(z.ZwrotPrawy, 1);
  const TKrawedzZalomu& l = KrawedzL[1];
  const TKrawedzZalomu& p = KrawedzP[1];
  ASSERT_EQ(l.JestLuk, 1);
  ASSERT_EQ(p.JestLuk, 1);
  EXPECT_NEAR(l.Luk.R, 103.5, 1e-4);
  EXPECT_NEAR(p.Luk.R, 96.5, 1e-4);
  for (const TKrawedzZalomu* k : {&l, &p}) {
    EXPECT_EQ(k->Luk.XS, z.XS);
    EXPECT_EQ(k->Luk.YS, z.YS);
    EXPECT_EQ(k->Luk.KatPoczatkowy, z.KatPoczatkowy);
    EXPECT_EQ(k->Luk.KatKoncowy, z.KatKoncowy);
    // Each edge arc point lies on the ray from the centre through the axis point.
    for (const auto& [e, a] : {std::pair{k->Luk.PunktPLK, z.PunktPLK},
                               std::pair{k->Luk.PunktKLK, z.PunktKLK}}) {
      EXPECT_NEAR(std::hypot(e.X - z.XS, e.Y - z.YS), k->Luk.R, 1e-4);
      const double c = (e.X - z.XS) * (a.Y - z.YS) - (e.Y - z.YS) * (a.X - z.XS);
      EXPECT_NEAR(c, 0.0, 1e-6);
    }
  }
  // The left edge lies outside: farther from the centre than the axis.
  EXPECT_GT(std::hypot(l.PunktWej.X - z.XS, l.PunktWej.Y - z.YS), z.R);
}

TEST_F(KrawedzieTest, BreakEntriesTaperWithRoundingsAndSharpCorners) {
  DaneUstawieniaTrasy.SzerL = 3.5f;
  OdKrawL = {{100, 3.5f, 0}, {120, 6.5f, 20}, {160, 6.5f, 20}, {180, 3.5f, 0}};
  Oblicz({Z(0, 0), Z(400, 0)});
  // Rounding at 120: turning right from the taper onto the parallel at 6.5 m; its tangent length
  // R tan(theta / 2) with theta the taper's angle.
  const double th = std::atan2(3.0, 20.0);
  const double T = 20.0 * std::tan(th / 2.0);
  ASSERT_EQ(LukiKrawedzi.size(), 1u);
  const TLukKrawedzi& f = LukiKrawedzi[0];
  EXPECT_NEAR(f.R, 20.0, 1e-6);
  EXPECT_NEAR(f.XS, 120.0 + T, 1e-3);
  EXPECT_NEAR(f.YS, 6.5 - 20.0, 1e-3);
  // Left side: five segments, then the right side's one.
  ASSERT_EQ(OdcinkiKrawedzi.size(), 6u);
  ExpectOdcinek(OdcinkiKrawedzi[0], 0, 3.5, 100, 3.5);
  ExpectOdcinek(OdcinkiKrawedzi[1], 100, 3.5, 120 - T * std::cos(th), 6.5 - T * std::sin(th));
  ExpectOdcinek(OdcinkiKrawedzi[2], 120 + T, 6.5, 160, 6.5);
  ExpectOdcinek(OdcinkiKrawedzi[3], 160, 6.5, 180, 3.5);
  ExpectOdcinek(OdcinkiKrawedzi[4], 180, 3.5, 400, 3.5);
  ExpectOdcinek(OdcinkiKrawedzi[5], 0, -3, 400, -3);
  // The arc runs between its tangent points in the clockwise convention.
  const double x1 = f.XS + f.R * std::sin(f.KatPocz), y1 = f.YS + f.R * std::cos(f.KatPocz);
  const double x2 = f.XS + f.R * std::sin(f.KatKon), y2 = f.YS + f.R * std::cos(f.KatKon);
  EXPECT_NEAR(x1, OdcinkiKrawedzi[1].X2, 1e-3);
  EXPECT_NEAR(y1, OdcinkiKrawedzi[1].Y2, 1e-3);
  EXPECT_NEAR(x2, 120 + T, 1e-3);
  EXPECT_NEAR(y2, 6.5, 1e-3);
}

TEST_F(KrawedzieTest, EntryAtTheStartOfAStraightIsNoBreak) {
  OdKrawL = {{0, 5.0f, 0}};
  Oblicz({Z(0, 0), Z(100, 0)});
  ASSERT_EQ(OdcinkiKrawedzi.size(), 2u);
  ExpectOdcinek(OdcinkiKrawedzi[0], 0, 5, 100, 5);
}

TEST_F(KrawedzieTest, StartSetBackWithARounding) {
  DaneUstawieniaTrasy.Krawezniki = {5, 10, 0, 0, 0, 0};
  Oblicz({Z(0, 0), Z(100, 0)});
  ExpectOdcinek(OdcinkiKrawedzi[0], 15, 3, 100, 3);
  ExpectOdcinek(OdcinkiKrawedzi[1], 5, -3, 100, -3);
  const TKrawedzZalomu& k = KrawedzL[0];
  ASSERT_EQ(k.JestLuk, 1);
  EXPECT_NEAR(k.Luk.R, 10.0, 1e-9);
  EXPECT_NEAR(k.PunktWyj.X, 15.0, 1e-6);
  EXPECT_NEAR(k.PunktWyj.Y, 3.0, 1e-6);
  // A quarter circle turning outwards: its centre 10 m off the edge, away from the axis.
  EXPECT_NEAR(k.Luk.XS, 15.0, 1e-6);
  EXPECT_NEAR(k.Luk.YS, 13.0, 1e-6);
  EXPECT_NEAR(k.Luk.PunktPLK.X, 5.0, 1e-6);
  EXPECT_NEAR(k.Luk.PunktPLK.Y, 13.0, 1e-6);
  EXPECT_EQ(KrawedzP[0].JestLuk, 0);
}

TEST_F(KrawedzieTest, VertexWithoutCurveAndInnerOffsetBeyondTheRadius) {
  // Collinear legs: the vertex moved sideways by the width (no corner exists).
  Oblicz({Z(0, 0), Z(100, 0), Z(200, 0)});
  EXPECT_EQ(KrawedzL[1].JestLuk, 0);
  EXPECT_NEAR(KrawedzL[1].PunktWej.X, 100.0, 1e-9);
  EXPECT_NEAR(KrawedzL[1].PunktWej.Y, 3.0, 1e-9);
  EXPECT_NEAR(KrawedzP[1].PunktWyj.Y, -3.0, 1e-9);
  EXPECT_EQ(KrawedzL[1].Luk.R, 0.0);

  // A right turn of radius 2 with a right width of 3: no inner edge arc, the corner of the legs
  // moved 3 m to the right.
  Oblicz({Z(0, 0), Z(200, 0, 2), Z(400, -200)});
  ASSERT_EQ(ZalomyTrasy[1].JestLuk, 1);
  const TKrawedzZalomu& p = KrawedzP[1];
  EXPECT_EQ(p.JestLuk, 0);
  EXPECT_NEAR(p.PunktWej.X, 203.0 - 6.0 / std::sqrt(2.0), 1e-6);
  EXPECT_NEAR(p.PunktWej.Y, -3.0, 1e-6);
  EXPECT_EQ(KrawedzL[1].JestLuk, 1);
  EXPECT_NEAR(KrawedzL[1].Luk.R, 5.0, 1e-6);
}

}  // namespace
}  // namespace pelago
