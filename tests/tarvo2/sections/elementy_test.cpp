// A catalogue kerb placed as an element: bottom line, top descriptor, gutter line, reversal.
#include "tarvo2/sections/elementy_pp.h"

#include <gtest/gtest.h>

namespace tarvo2 {
namespace {

// Checks where WstawKraweznik puts a catalogue kerb, what it records and how many lines it draws.
// SetUp builds a catalogue of two rows, the second being the first with a gutter added, and the
// tests choose a row by index. A call returns its step in centimetres, while the recorded lines
// and triangles are in metres. The record lists are global, so they are emptied before and after
// each test.
class WstawianieKraweznika : public ::testing::Test {
 protected:
  void SetUp() override {
    DaneKraweznika k;
    k.Typ = 'K';
    k.ks1 = 4;
    k.ks2 = 11;
    k.kh1 = 12;
    k.kh2 = 18;
    k.dy = 12;
    k.ls1 = 5;
    k.ls2 = 10;
    k.lh2 = 10;
    k.lh12 = 10;
    k.ph1 = 5;
    k.SzerokoscLawa = k.SzerokoscPods = 15;
    KatalogKraweznikow = {k};
    // The catalogue already holds its own copy of k, so the changes from here on reach only the
    // second row.
    k.ZeSciekiem = true;
    k.ss1 = 20;
    k.sh1 = 8;
    k.sph1 = 3;
    k.lh11 = 10;
    KatalogKraweznikow.push_back(k);
    WyczyscElementyOpis();
    linie = 0;
    // Counts the lines instead of painting them; the total runs on across the calls of one test.
    rysuj = [this](plat::TColor, double, double, double, double) { ++linie; };
  }
  void TearDown() override {
    KatalogKraweznikow.clear();
    WyczyscElementyOpis();
  }
  int linie = 0;
  LiniaElementu rysuj;
};

TEST_F(WstawianieKraweznika, FacingTheSide) {
  const PunktCm w = WstawKraweznik(0, true, 3.5f, 0.0f, 1.0f, {1.0f, 'K', 0}, rysuj);
  // The step is ks1 + ks2 = 4 + 11 = 15 across and dy = 12 up.
  EXPECT_EQ(w, (PunktCm{15, 12}));
  ASSERT_EQ(ElementyOpis2.size(), 1u);
  // The line starts ls1 = 5 cm before the face at 3.5 and ends 15 + ls2 = 25 cm behind it.
  EXPECT_NEAR(ElementyOpis2[0].X1, 3.45, 1e-6);
  EXPECT_NEAR(ElementyOpis2[0].X2, 3.75, 1e-6);
  // From the top at 12 cm: 12 - 30 (kh1 + kh2) - 10 (bench) - 5 (ph1) = -33 cm.
  EXPECT_NEAR(ElementyOpis2[0].Y1, -0.33, 1e-6);
  EXPECT_EQ(ElementyOpis2[0].Typ.Litera, 'K');
  ASSERT_EQ(TrojkatyOpis.size(), 1u);
  EXPECT_NEAR(TrojkatyOpis[0].Y1, 0.12, 1e-6);
  EXPECT_NEAR(TrojkatyOpis[0].Y2, 0.12, 1e-6);
  EXPECT_NEAR(TrojkatyOpis[0].X3, 3.5, 1e-6);
  EXPECT_TRUE(ElementyOpis1.empty());
  // bedding (4 lines), bench (7) and body (5)
  EXPECT_EQ(linie, 4 + 7 + 5);

  // the other side: computed 3.55 to 3.25, recorded from 3.25 to 3.55
  WstawKraweznik(0, true, 3.5f, 0.0f, -1.0f, {1.0f, 'K', 0}, rysuj);
  // The second call appends to the same list, hence index 1.
  EXPECT_NEAR(ElementyOpis2[1].X1, 3.25, 1e-6);
  EXPECT_NEAR(ElementyOpis2[1].X2, 3.55, 1e-6);
}

TEST_F(WstawianieKraweznika, ReversedKerbHangsFromItsTopBackCorner) {
  const PunktCm w = WstawKraweznik(0, false, 3.5f, 0.12f, 1.0f, {0.0f, 'K', 0}, rysuj);
  EXPECT_EQ(w, (PunktCm{15, -12}));
  EXPECT_EQ(linie, 0);  // not drawn, still recorded
  ASSERT_EQ(ElementyOpis2.size(), 1u);
  ASSERT_EQ(TrojkatyOpis.size(), 1u);
  // the front face at 3.65, the new side -1; the top at 0.12
  EXPECT_NEAR(TrojkatyOpis[0].X3, 3.65, 1e-6);
  EXPECT_NEAR(TrojkatyOpis[0].Y1, 0.12, 1e-6);
  EXPECT_NEAR(ElementyOpis2[0].X1, 3.65 - 0.25, 1e-6);
  EXPECT_NEAR(ElementyOpis2[0].X2, 3.65 + 0.05, 1e-6);
  // a gutter kerb placed reversed records no gutter line
  WstawKraweznik(1, false, 3.5f, 0.12f, 1.0f, {0.0f, 'K', 1}, rysuj);
  EXPECT_TRUE(ElementyOpis1.empty());
}

TEST_F(WstawianieKraweznika, GutterTopFromTheBenchFrontToTheFace) {
  WstawKraweznik(1, false, 3.5f, 0.0f, 1.0f, {1.0f, 'K', 1}, rysuj);
  ASSERT_EQ(ElementyOpis1.size(), 1u);
  const OdcinekOpis& s = ElementyOpis1[0];
  EXPECT_EQ(s.Typ.Litera, 'S');
  EXPECT_NEAR(s.X1, 3.45, 1e-6);
  EXPECT_NEAR(s.X2, 3.75 - 0.25, 1e-6);
  // This is -14 cm, so the gutter line lies at 0.12 - 0.14 = -0.02.
  const double dz = 0.01 * (3 + 8 + 10 - 5 - 30);
  EXPECT_NEAR(s.Y1, 0.12 + dz, 1e-6);
  // A negative catalogue index gives a zero step.
  EXPECT_EQ(WstawKraweznik(-1, true, 0, 0, 1, {1.0f, 'K', -1}, rysuj), (PunktCm{0, 0}));
}

}  // namespace
}  // namespace tarvo2
