// Route edges: edge arcs at the vertices, kerb returns at the ends, kerb lines on straights.
#include <gtest/gtest.h>

#include <cmath>

#include "tarvo2/core/trasa_szer.h"
#include "trasa_test_wspolne.h"

namespace trasa_test {
namespace {

using KrawedzieTest = TrasaTest;

TEST_F(KrawedzieTest, EdgeArcsOfALeftTurn) {
  auto v = Zalom(100, 0, 100);
  v.PoszerzenieL = 0.5f;
  v.PoszerzenieP = 0.0f;
  DaneUstawieniaTrasy.aL = DaneUstawieniaTrasy.aP = 3.5f;
  Oblicz({Zalom(-100, 0), v, Zalom(200, 300)});
  ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
  const TZalomTrasy& z = ZalomyTrasy[1];
  ASSERT_EQ(z.ZakretWPrawo, 0);
  const TKrawedzZalomu& L = KrawedzieL[1];
  const TKrawedzZalomu& P = KrawedzieP[1];
  EXPECT_NEAR(L.Luk.R, 96.0f, 1e-4);
  EXPECT_NEAR(P.Luk.R, 103.5f, 1e-4);
  for (const auto* k : {&L, &P}) {
    EXPECT_EQ(k->JestLuk, 1);
    EXPECT_EQ(k->Luk.Srodek.x, z.Srodek.x);
    EXPECT_EQ(k->Luk.KatPoczatku, z.KatPoczatku);
    EXPECT_EQ(k->Luk.KatKonca, z.KatKonca);
    // the moved arc's points lie at the new radius from the centre
    EXPECT_NEAR(std::hypot(k->PunktPoczatku.x - z.Srodek.x, k->PunktPoczatku.y - z.Srodek.y),
                k->Luk.R, 1e-6);
  }
  EXPECT_NEAR(L.Luk.DlugoscLuku, 96.0 * (z.KatKonca - z.KatPoczatku), 1e-9);
}

TEST_F(KrawedzieTest, CornerOfAVertexWithoutArc) {
  DaneUstawieniaTrasy.aL = 3.0f;
  DaneUstawieniaTrasy.aP = 4.0f;
  Oblicz({Zalom(0, 0), Zalom(100, 0), Zalom(100, 100)});
  // legs +x then +y: the left edge (3 m) corner at (97, 3), the right one (4 m) at (104, -4)
  EXPECT_EQ(KrawedzieL[1].JestLuk, 0);
  EXPECT_NEAR(KrawedzieL[1].PunktPoczatku.x, 97.0, 1e-9);
  EXPECT_NEAR(KrawedzieL[1].PunktPoczatku.y, 3.0, 1e-9);
  EXPECT_NEAR(KrawedzieP[1].PunktKonca.x, 104.0, 1e-9);
  EXPECT_NEAR(KrawedzieP[1].PunktKonca.y, -4.0, 1e-9);
}

TEST_F(KrawedzieTest, KerbReturnsAtTheRouteStart) {
  DaneUstawieniaTrasy.aL = DaneUstawieniaTrasy.aP = 3.0f;
  Oblicz({Zalom(0, 0), Zalom(200, 0)});
  // no offset, no radius: the kerb begins at the start moved by the width
  EXPECT_EQ(KrawedzieL[0].JestLuk, 0);
  EXPECT_NEAR(KrawedzieL[0].PunktKonca.x, 0.0, 1e-9);
  EXPECT_NEAR(KrawedzieL[0].PunktKonca.y, 3.0, 1e-9);
  DaneUstawieniaTrasy.OdsunP = 3.5f;
  DaneUstawieniaTrasy.RLp = 9.0f;
  OblTrasa.ObliczTrase();
  const TKrawedzZalomu& k = KrawedzieL[0];
  ASSERT_EQ(k.JestLuk, 1);
  EXPECT_NEAR(k.Luk.R, 9.0f, 1e-6);
  EXPECT_NEAR(k.PunktKonca.x, 12.5, 1e-6);  // the return meets the edge 12.5 m along
  EXPECT_NEAR(k.PunktKonca.y, 3.0, 1e-6);
  EXPECT_NEAR(k.Luk.KatKonca - k.Luk.KatPoczatku, M_PI / 2.0, 1e-6);
  // the first straight kerb piece of the left side begins at 12.5
  ASSERT_FALSE(KraweznikOdcinki.empty());
  EXPECT_NEAR(KraweznikOdcinki.front().x1, 12.5, 1e-3);
  EXPECT_NEAR(KraweznikOdcinki.front().y1, 3.0, 1e-3);
  // the two route points the kerb lines borrow are given back
  EXPECT_EQ(ZalomyTrasy[0].PunktKK2.x, ZalomyTrasy[0].x);
  EXPECT_EQ(ZalomyTrasy[1].PunktPK1.x, ZalomyTrasy[1].x);
}

TEST_F(KrawedzieTest, KerbPiecesThroughEdgeEntries) {
  DaneUstawieniaTrasy.aL = DaneUstawieniaTrasy.aP = 3.0f;
  KrawLT = {{100, 3.5f, 0}, {150, 5.0f, 0}};
  Oblicz({Zalom(0, 0), Zalom(300, 0)});
  // left side: start -> corner at 100 (3.5) -> corner at 150 (5.0) -> end; then the right side
  ASSERT_EQ(KraweznikOdcinki.size(), 4u);
  const auto& o = KraweznikOdcinki;
  EXPECT_NEAR(o[0].x2, 100.0, 1e-6);
  EXPECT_NEAR(o[0].y2, 3.5, 1e-6);
  EXPECT_NEAR(o[1].x2, 150.0, 1e-6);
  EXPECT_NEAR(o[1].y2, 5.0, 1e-6);
  EXPECT_NEAR(o[2].x2, 300.0, 1e-6);
  EXPECT_NEAR(o[3].y1, -3.0, 1e-6);
  EXPECT_TRUE(KraweznikLuki.empty());
  // a kerb radius of 5 at the second entry rounds that corner
  KrawLT[1].Promien = 5.0f;
  OblTrasa.ObliczTrase();
  ASSERT_EQ(KraweznikLuki.size(), 1u);
  EXPECT_NEAR(KraweznikLuki[0].Promien, 5.0, 1e-6);
  EXPECT_GE(KraweznikLuki[0].KatPoczatku, 0.0);
}

}  // namespace
}  // namespace trasa_test
