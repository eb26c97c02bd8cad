// The thinning of a terrain line to a limit of points, checked against its promises with an
// interpolation of the test's own: the limit, the ends, every level of the whole line within the
// stated tolerance of the thinned line, and the changes of kind kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <random>
#include <tuple>

#include "common/geometry/przerzedzenie.h"

namespace geo {
namespace {

struct Linia {
  std::vector<double> x, z;
};

// A terrain line of a road 3.6 km long: a sample every 2.4 m or so, a rolling ground of a few
// metres with the roughness of a survey.
Linia Teren(size_t n, uint32_t ziarno) {
  std::mt19937 los(ziarno);
  std::uniform_real_distribution<double> krok(0.5, 4.3), szum(-0.05, 0.05);
  Linia l;
  double x = 1250.0;
  for (size_t i = 0; i < n; ++i) {
    l.x.push_back(x);
    l.z.push_back(140.0 + 3.0 * std::sin(x / 180.0) + 0.8 * std::sin(x / 23.0) + szum(los));
    x += krok(los);
  }
  return l;
}

// The level at x of the line through the kept points (the test's own interpolation).
double NaLinii(const Linia& l, const std::vector<int32_t>& k, double x) {
  for (size_t j = 0; j + 1 < k.size(); ++j) {
    const double x1 = l.x[static_cast<size_t>(k[j])], x2 = l.x[static_cast<size_t>(k[j + 1])];
    if (x >= x1 && x <= x2) {
      const double z1 = l.z[static_cast<size_t>(k[j])], z2 = l.z[static_cast<size_t>(k[j + 1])];
      return x2 > x1 ? z1 + (z2 - z1) * (x - x1) / (x2 - x1) : z1;
    }
  }
  ADD_FAILURE() << "x " << x << " outside the thinned line";
  return 0.0;
}

// The promises every answer keeps.
void SprawdzOdpowiedz(const Linia& l, const TPrzerzedzenie& t, int32_t limit) {
  const size_t n = l.x.size();
  ASSERT_LE(t.Zostaja.size(), static_cast<size_t>(limit));
  ASSERT_GE(t.Zostaja.size(), 3u);
  EXPECT_EQ(t.Zostaja.front(), 0);
  EXPECT_EQ(t.Zostaja[t.Zostaja.size() - 2], static_cast<int32_t>(n - 2));
  EXPECT_EQ(t.Zostaja.back(), static_cast<int32_t>(n - 1));
  for (size_t j = 1; j < t.Zostaja.size(); ++j) ASSERT_LT(t.Zostaja[j - 1], t.Zostaja[j]);
  EXPECT_GT(t.Hdop, 0.0);
  EXPECT_NEAR(t.Lmax, l.x.back() - l.x.front(), 1e-9);
  for (size_t i = 0; i < n; ++i)
    EXPECT_LT(std::fabs(NaLinii(l, t.Zostaja, l.x[i]) - l.z[i]), t.Hdop) << "point " << i;
}

TEST(PrzerzedzenieDoLimitu, LongTerrainLineFitsItsLimitWithEveryLevelWithinTheTolerance) {
  for (const auto& [n, limit, ziarno] : {std::tuple{1495u, 300, 1u}, std::tuple{1495u, 100, 2u},
                                         std::tuple{640u, 200, 3u}, std::tuple{301u, 300, 4u}}) {
    SCOPED_TRACE(testing::Message() << n << " points to " << limit);
    const Linia l = Teren(n, ziarno);
    SprawdzOdpowiedz(l, PrzerzedzDoLimitu(l.x, l.z, limit), limit);
  }
}

TEST(PrzerzedzenieDoLimitu, LineThatFitsStaysWholeWithoutTolerance) {
  const Linia l = Teren(300, 5);
  const TPrzerzedzenie t = PrzerzedzDoLimitu(l.x, l.z, 300);
  EXPECT_EQ(t.Zostaja.size(), 300u);
  EXPECT_EQ(t.Hdop, 0.0);
}

// Points that all lie on five straight stretches go at the least tolerance, a millimetre: the
// corners alone stay (and the last two points).
TEST(PrzerzedzenieDoLimitu, StraightStretchesThinAtOneMillimetre) {
  const double rogi[][2] = {{0, 120}, {400, 128}, {900, 121}, {1300, 135}, {2000, 130}, {2600, 131}};
  Linia l;
  for (size_t r = 0; r + 1 < std::size(rogi); ++r)
    for (int k = 0; k < 100; ++k) {
      const double t = k / 100.0;
      l.x.push_back(rogi[r][0] + t * (rogi[r + 1][0] - rogi[r][0]));
      l.z.push_back(rogi[r][1] + t * (rogi[r + 1][1] - rogi[r][1]));
    }
  l.x.push_back(2600.0);
  l.z.push_back(131.0);
  const TPrzerzedzenie t = PrzerzedzDoLimitu(l.x, l.z, 50);
  EXPECT_NEAR(t.Hdop, 0.001, 1e-9);
  SprawdzOdpowiedz(l, t, 50);
  for (int r = 1; r < 5; ++r)
    EXPECT_NE(std::find(t.Zostaja.begin(), t.Zostaja.end(), r * 100), t.Zostaja.end()) << "corner " << r;
}

// The count of points kept does not fall steadily with the tolerance: on these terrain lines a
// tolerance some millimetres below the answer fits while the one a millimetre below it does
// not. The halving finds a tolerance that fits where a millimetre less does not, and every
// promise holds for it.
TEST(PrzerzedzenieDoLimitu, CountNotFallingSteadilyWithTheTolerance) {
  for (const auto& [n, lim, ziarno] : {std::tuple{300u, 100, 22u}, std::tuple{200u, 100, 49u}}) {
    const int32_t limit = lim;
    SCOPED_TRACE(testing::Message() << n << " points to " << limit << ", line " << ziarno);
    const Linia l = Teren(n, ziarno);
    const TPrzerzedzenie t = PrzerzedzDoLimitu(l.x, l.z, limit);
    SprawdzOdpowiedz(l, t, limit);
    const auto mm = std::lround(t.Hdop * 1000.0);
    EXPECT_NEAR(t.Hdop, mm * 0.001, 1e-7);
    auto ile = [&](long h) {
      return static_cast<int64_t>(
          PrzerzedzZTolerancja(l.x, l.z, static_cast<float>(h * 0.001), static_cast<float>(t.Lmax), limit).size());
    };
    EXPECT_EQ(ile(mm), static_cast<int64_t>(t.Zostaja.size()));
    EXPECT_GT(ile(mm - 1), limit);
    long mniejsza = 0;
    for (long h = mm - 10; h < mm - 1 && mniejsza == 0; ++h) mniejsza = ile(h) <= limit ? h : 0;
    EXPECT_GT(mniejsza, 0) << "no tolerance within 10 mm below " << mm << " mm fits";
  }
}

// With kinds (a section's surface texts) a point goes only after a point of its kind: every
// change of kind stays. When the changes alone are more than the limit, nothing fits.
TEST(PrzerzedzenieDoLimitu, ChangesOfKindStay) {
  Linia l;
  std::vector<int32_t> rodzaje;
  for (int i = 0; i <= 240; ++i) {
    const double odc = -30.0 + i * 0.25;
    l.x.push_back(odc);
    l.z.push_back(101.0 - 0.02 * std::fabs(odc) + 0.05 * std::sin(odc * 1.7));
    rodzaje.push_back(odc < -3.5 ? 1 : odc <= 3.5 ? 2 : odc < 6.0 ? 3 : 1);
  }
  const TPrzerzedzenie t = PrzerzedzDoLimitu(l.x, l.z, 100, rodzaje);
  SprawdzOdpowiedz(l, t, 100);
  for (size_t i = 1; i < rodzaje.size(); ++i) {
    if (rodzaje[i] != rodzaje[i - 1]) {
      EXPECT_NE(std::find(t.Zostaja.begin(), t.Zostaja.end(), static_cast<int32_t>(i)), t.Zostaja.end())
          << "change at " << l.x[i];
    }
  }
  // every point a kind of its own
  std::vector<int32_t> kazdy(rodzaje.size());
  for (size_t i = 0; i < kazdy.size(); ++i) kazdy[i] = static_cast<int32_t>(i % 2);
  const TPrzerzedzenie u = PrzerzedzDoLimitu(l.x, l.z, 100, kazdy);
  EXPECT_EQ(u.Zostaja.size(), l.x.size());
}

}  // namespace
}  // namespace geo
