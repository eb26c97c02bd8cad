// Picking the route's vertices and elements.
#include "pelago/road/trasa_wskaz.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "pelago/core/klotka.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_porty.h"
#include "pelago/core/zmienne_prog.h"

namespace pelago {
namespace {

// Every test starts on an empty model with the default route ports. The model is emptied again
// afterwards because the vertices and route live in globals that the next test would otherwise
// inherit.
class Wskazanie : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyModel();
    PrzywrocDomyslnePortyTr();
  }
  void TearDown() override { ZmienneProg.NowyModel(); }
  // Each row is X, Y, radius and one clothoid parameter used for both sides. The ASSERT leaves
  // only this helper, so a test carries on after a route that failed to compute.
  static void Trasa(const std::vector<std::array<double, 4>>& z) {
    ZalomyDane.clear();
    for (const auto& v : z) {
      TZalomDane d;
      d.X = v[0];
      d.Y = v[1];
      d.R = static_cast<float>(v[2]);
      d.A1 = d.A2 = static_cast<float>(v[3]);
      ZalomyDane.push_back(d);
    }
    // The count is held apart from the vector and has to match it before the route is computed.
    DaneUstawieniaTrasy.IloscZalomow = static_cast<int32_t>(ZalomyDane.size());
    OblTrasa.ObliczTrase();
    ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
  }
};

TEST_F(Wskazanie, VertexPickWithoutVerticesAndWithTwo) {
  TWskazanieTrasy w;
  w.Nr = 7;
  // With no vertices Nr keeps its 7, so Nr alone does not tell a hit from a miss.
  WskazWierzcholekTrasyXY(1, 1, w);
  EXPECT_EQ(w.Odl, 999999.0);
  EXPECT_EQ(w.Nr, 7);
  EXPECT_EQ(w.DlugoscElementu, -11.0);
  Trasa({{0, 0, 0, 0}, {100, 50, 0, 0}});
  WskazWierzcholekTrasyXY(1000, 1000, w);  // no distance limit
  EXPECT_EQ(w.Rodzaj, 'Z');
  EXPECT_EQ(w.Nr, 1);
  EXPECT_NEAR(w.Odl, std::hypot(900.0, 950.0), 1e-9);
}

TEST_F(Wskazanie, StraightOfTwoVerticesAndTheLimit) {
  Trasa({{0, 0, 0, 0}, {100, 50, 0, 0}});
  TWskazanieTrasy w;
  WskazElementTrasyXY(50, 30, w);
  ASSERT_EQ(w.Rodzaj, 'P');
  // distance of (50, 30) from the line x - 2y = 0; foot along the line
  EXPECT_NEAR(w.Odl, std::fabs(50.0 - 2 * 30.0) / std::sqrt(5.0), 1e-9);
  // The dot product with the line's direction gives the foot: 6500 / 111.80 = 58.14 m from the
  // start.
  const double s = (50.0 * 100 + 30.0 * 50) / std::hypot(100.0, 50.0);
  EXPECT_NEAR(w.Dlugosc, s, 1e-9);
  EXPECT_NEAR(w.Pik, s, 1e-6);
  EXPECT_NEAR(w.DlugoscElementu, std::hypot(100.0, 50.0), 1e-6);
  // 120 m beside a long straight: nothing
  Trasa({{0, 0, 0, 0}, {1000, 1000, 0, 0}});
  // The offset runs square to the diagonal from its midpoint. w still holds the earlier hit, so
  // the blank kind also shows that a miss clears the old result.
  WskazElementTrasyXY(500 - 120 / std::sqrt(2.0), 500 + 120 / std::sqrt(2.0), w);
  EXPECT_EQ(w.Rodzaj, ' ');
  EXPECT_EQ(w.Pik, 999999.0);
}

TEST_F(Wskazanie, StraightsAlongTheAxesArePicked) {
  Trasa({{0, 0, 0, 0}, {100, 0, 0, 0}, {100, 80, 0, 0}});
  TWskazanieTrasy w;
  WskazElementTrasyXY(40, 3, w);
  ASSERT_EQ(w.Rodzaj, 'P');
  EXPECT_EQ(w.Nr, 0);
  EXPECT_NEAR(w.Odl, 3.0, 1e-9);
  EXPECT_NEAR(w.Pik, 40.0, 1e-6);
  // The point is 2 m from the second leg and 30 m from the first; the station is 100 + 30 = 130.
  WskazElementTrasyXY(98, 30, w);
  ASSERT_EQ(w.Rodzaj, 'P');
  EXPECT_EQ(w.Nr, 1);
  EXPECT_NEAR(w.Pik, 130.0, 1e-6);
}

TEST_F(Wskazanie, ArcAndClothoid) {
  Trasa({{0, 0, 0, 0}, {500, 3, 200, 100}, {503, 500, 0, 0}});
  const TZalomTrasy& z = ZalomyTrasy[1];
  ASSERT_EQ(z.JestKlotoida, 1);
  // 2 m outside the arc's middle
  const double ux = z.PunktSLK.X - z.XS, uy = z.PunktSLK.Y - z.YS, u = std::hypot(ux, uy);
  TWskazanieTrasy w;
  WskazElementTrasyXY(z.PunktSLK.X + 2 * ux / u, z.PunktSLK.Y + 2 * uy / u, w);
  ASSERT_EQ(w.Rodzaj, 'A');
  EXPECT_EQ(w.Nr, 1);
  EXPECT_NEAR(w.Odl, 2.0, 1e-6);
  EXPECT_NEAR(w.Pik, z.PikSLK, 0.01);
  // a point of the first clothoid, 25 m from its start
  const TPunktXY k = z.ZwrotK1 ? OblKlotka.PunktKlotoidyOdwr(z.PunktPK1.X, z.PunktPK1.Y,
                                                             z.AzymutK1, z.R, z.Klotoida1.A, 25)
                               : OblKlotka.PunktKlotoidy(z.PunktPK1.X, z.PunktPK1.Y, z.AzymutK1,
                                                         z.R, z.Klotoida1.A, 25);
  WskazElementTrasyXY(k.X, k.Y, w);
  ASSERT_TRUE(w.Rodzaj == 'K' || w.Rodzaj == 'L') << w.Rodzaj;
  EXPECT_EQ(w.Rodzaj, z.ZwrotK1 ? 'L' : 'K');
  EXPECT_NEAR(w.Pik, z.PikPK1 + 25.0, 0.05);
  EXPECT_NEAR(w.Odl, 0.1, 0.01);  // the handicap
}

TEST_F(Wskazanie, ArcWinsAnEqualDistanceAndTiesPickNothing) {
  TWskazanieTrasy p, a, k;
  p.Rodzaj = 'P';
  p.Odl = 9999.0;
  a.Rodzaj = 'A';
  a.Odl = 3.0;
  k.Rodzaj = 'K';
  k.Odl = 3.0;
  EXPECT_EQ(RozstrzygnijWskazanie(p, a, k).Rodzaj, 'A');
  // A clothoid has to be nearer by more than the handicap: 2.95 + 0.1 = 3.05 loses to the arc's
  // 3.0, while 2.85 + 0.1 = 2.95 wins.
  k.Odl = 2.95;
  EXPECT_EQ(RozstrzygnijWskazanie(p, a, k).Rodzaj, 'A');
  k.Odl = 2.85;
  EXPECT_EQ(RozstrzygnijWskazanie(p, a, k).Rodzaj, 'K');
  // Straight and arc are now level at 3.0 with the clothoid far off, and neither is chosen.
  p.Odl = 3.0;
  k.Odl = 9999.0;
  EXPECT_EQ(RozstrzygnijWskazanie(p, a, k).Rodzaj, ' ');
}

}  // namespace
}  // namespace pelago
