/*
 * Checks which hundred-metre chainages and metre values label a profile, and how close labels are
 * merged or pushed apart. The last test goes through a full recompute instead, to see which labels
 * survive a failed one.
 */
#include <cmath>

#include "niweleta_test_wspolne.h"
#include "tarvo2/profile/etykiety.h"

using namespace tarvo2;

TEST(Etykiety, HektometryLinii) {
  struct P {
    double s, e;
    std::vector<double> h;
  };
  // A start of 200 is left out while a start of 0 is listed; an end of 500 is listed while an end
  // of 0 is not.
  for (const P& p : {P{200, 500, {300, 400, 500}}, P{0, 250, {0, 100, 200}}, P{-150, 0, {-100}}})
    EXPECT_EQ(HektometryLinii(p.s, p.e), p.h) << p.s << ".." << p.e;
}

TEST(Etykiety, MetryWHektometrze) {
  EXPECT_DOUBLE_EQ(MetryWHektometrze(-250), -250);
  EXPECT_NEAR(MetryWHektometrze(1234.5), 34.5, 1e-9);
  EXPECT_DOUBLE_EQ(MetryWHektometrze(99.5), 99.5);
}

TEST(Etykiety, DuplikatyPrzekazujaGlownyPunkt) {
  std::vector<EtykietaRzednej> l = {{5.0f, 10.0f, 0, false}, {5.005f, 10.005f, 0, true}};
  RozlozEtykiety(l, 0.35f);
  // The labels differ by 0.005, so one remains, and it must take over Glowny from the dropped one.
  ASSERT_EQ(l.size(), 1u);
  EXPECT_TRUE(l[0].Glowny);
}

TEST(Etykiety, RozsuwanieSasiadow) {
  for (float h : {0.35f, 0.45f}) {
    std::vector<EtykietaWartosci> l = {{1.0f, 1, 0}, {1.1f, 2, 0}, {1.2f, 3, 0}};
    RozlozEtykiety(l, h);
    for (size_t k = 1; k < l.size(); ++k) EXPECT_GE(l[k].Pozycja - l[k - 1].Pozycja, 0.8f * h - 1e-5f);
  }
}

TEST_F(NiweletaTest, EtykietyRzednychZostajaPoBledzie) {
  Niweleta({{0, 100, 0}, {100, 101, 1000}, {200, 100, 0}});
  Teren({{0, 99}, {200, 99}});
  PrzeliczNiwelety();
  const size_t ile = EtykietyRzednychN.size();
  ASSERT_GT(ile, 0u);
  // Both grades are now 1%, so the radius cannot fit and the recompute fails.
  Niweleta({{0, 100, 0}, {100, 101, 500}, {200, 102, 0}});
  PrzeliczNiwelety();
  EXPECT_FALSE(wlNiw.Poprawna);
  EXPECT_EQ(EtykietyRzednychN.size(), ile);
  bool wierzcholek = false;
  for (const auto& e : EtykietyPikietazyN) wierzcholek = wierzcholek || std::fabs(e.x - 100.0f) < 1e-4;
  EXPECT_TRUE(wierzcholek);
}
