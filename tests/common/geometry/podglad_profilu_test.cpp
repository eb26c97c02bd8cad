#include "common/geometry/podglad_profilu.h"

#include <gtest/gtest.h>

#include <vector>

namespace geo {
namespace {

struct Punkt {
  double Pik, Rze;
};
struct Etykieta {
  float X;
  float Miejsce;
};

TEST(ZakresZTerenemTest, TerrainWidensTheProfilesExtents) {
  double pikMin = 100.0, pikMax = 300.0, rzeMin = 95.0, rzeMax = 97.0;
  const std::vector<Punkt> teren = {{50.0, 96.0}, {250.0, 99.5}, {320.0, 94.0}};
  ZakresZTerenem(teren, pikMin, pikMax, rzeMin, rzeMax);
  EXPECT_EQ(pikMin, 50.0);
  EXPECT_EQ(pikMax, 320.0);
  EXPECT_EQ(rzeMin, 94.0);
  EXPECT_EQ(rzeMax, 99.5);
}

TEST(ZakresZTerenemTest, NothingToShowGivesZeroToTen) {
  double pikMin = 1e8, pikMax = -1e8, rzeMin = 1e8, rzeMax = -1e8;
  ZakresZTerenem(std::vector<Punkt>{}, pikMin, pikMax, rzeMin, rzeMax);
  EXPECT_EQ(pikMin, 0.0);
  EXPECT_EQ(pikMax, 10.0);
  EXPECT_EQ(rzeMin, 0.0);
  EXPECT_EQ(rzeMax, 10.0);
  // a terrain line of one point: its station stays, the levels are one point too
  pikMin = rzeMin = 1e8;
  pikMax = rzeMax = -1e8;
  ZakresZTerenem(std::vector<Punkt>{{40.0, 101.0}}, pikMin, pikMax, rzeMin, rzeMax);
  EXPECT_EQ(pikMin, 40.0);
  EXPECT_EQ(pikMax, 40.0);
  EXPECT_EQ(rzeMin, 101.0);
  EXPECT_EQ(rzeMax, 101.0);
}

TEST(RozsunEtykietyTest, CloseLabelsMoveApartAboutTheirMiddle) {
  const float h = 0.5f;
  // two labels at one place move 0.82 h apart about it; a far one stays
  std::vector<Etykieta> l = {{0.0f, 2.0f}, {0.0f, 2.0f}, {0.0f, 10.0f}};
  RozsunEtykiety(l, &Etykieta::Miejsce, h, 1000);
  EXPECT_FLOAT_EQ(l[0].Miejsce, 2.0f - 0.41f * h);
  EXPECT_FLOAT_EQ(l[1].Miejsce, 2.0f + 0.41f * h);
  EXPECT_FLOAT_EQ(l[2].Miejsce, 10.0f);
  // labels already 0.8 h apart or more do not move
  std::vector<Etykieta> r = {{0.0f, 1.0f}, {0.0f, 1.5f}, {0.0f, 2.5f}};
  RozsunEtykiety(r, &Etykieta::Miejsce, h, 1000);
  EXPECT_FLOAT_EQ(r[0].Miejsce, 1.0f);
  EXPECT_FLOAT_EQ(r[1].Miejsce, 1.5f);
  EXPECT_FLOAT_EQ(r[2].Miejsce, 2.5f);
}

TEST(RozsunEtykietyTest, ACrowdEndsAtLeastFourFifthsOfTheHeightApartOrStopsAtThePassLimit) {
  const float h = 0.35f;
  std::vector<Etykieta> l(6, Etykieta{0.0f, 5.0f});
  RozsunEtykiety(l, &Etykieta::Miejsce, h, 100000);
  for (size_t k = 1; k < l.size(); ++k) EXPECT_GE(l[k].Miejsce - l[k - 1].Miejsce, 0.8f * h) << k;
  // one pass only: the first pair moves apart about 5, the second then about its own middle,
  // which leaves the first pair crowded again
  std::vector<Etykieta> r(3, Etykieta{0.0f, 5.0f});
  RozsunEtykiety(r, &Etykieta::Miejsce, h, 1);
  const float b = 5.0f + 0.41f * h, m = (b + 5.0f) / 2.0f;
  EXPECT_FLOAT_EQ(r[0].Miejsce, 5.0f - 0.41f * h);
  EXPECT_FLOAT_EQ(r[1].Miejsce, m - 0.41f * h);
  EXPECT_FLOAT_EQ(r[2].Miejsce, m + 0.41f * h);
  EXPECT_LT(r[1].Miejsce - r[0].Miejsce, 0.8f * h);
}

}  // namespace
}  // namespace geo
