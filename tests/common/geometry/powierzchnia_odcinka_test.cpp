// The ground along a segment read from a model's lines, and the grid that names the lines near a
// segment, against the test's own computations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "common/geometry/powierzchnia_odcinka.h"

namespace geo {
namespace {

// Whether the box of p-q grown by m meets the segment a-b (the segment clipped to the box).
bool PudelkoSpotyka(const Krawedz& k, double m, const Punkt& a, const Punkt& b) {
  const double lo[2] = {std::min(k.P1.X, k.P2.X) - m, std::min(k.P1.Y, k.P2.Y) - m};
  const double hi[2] = {std::max(k.P1.X, k.P2.X) + m, std::max(k.P1.Y, k.P2.Y) + m};
  const double p[2] = {a.x, a.y}, d[2] = {b.x - a.x, b.y - a.y};
  double t0 = 0.0, t1 = 1.0;
  for (int i = 0; i < 2; ++i) {
    if (!(lo[i] <= hi[i])) return false;  // no finite box
    if (d[i] == 0.0) {
      if (p[i] < lo[i] || p[i] > hi[i]) return false;
      continue;
    }
    double u0 = (lo[i] - p[i]) / d[i], u1 = (hi[i] - p[i]) / d[i];
    if (u0 > u1) std::swap(u0, u1);
    t0 = std::max(t0, u0);
    t1 = std::min(t1, u1);
  }
  return t0 <= t1;
}

// Lines of every length at survey coordinates (a survey's short ones, break lines of hundreds of
// metres, one across the whole model, one of no finite end): the grid names every line whose box
// grown by the margin meets a segment, each once, and few others.
TEST(SiatkaLinii, NamesEveryLineNearASegmentOnce) {
  const double E = 7512345.678, N = 5834567.891;
  std::mt19937 g(5);
  std::uniform_real_distribution<double> u(0.0, 800.0), k(0.0, 6.283185307179586), kr(0.2, 3.0), dl(40.0, 600.0);
  std::vector<Krawedz> linie;
  for (int i = 0; i < 3000; ++i) {
    const double x = E + u(g), y = N + u(g), a = k(g), l = i % 40 == 0 ? dl(g) : kr(g);
    linie.push_back({{x, y, 100.0}, {x + l * std::cos(a), y + l * std::sin(a), 101.0}});
  }
  linie.push_back({{E - 10, N + 400, 100}, {E + 810, N + 390, 100}});
  linie.push_back({{E, N, 100}, {std::numeric_limits<double>::quiet_NaN(), N, 100}});
  linie.push_back({{E + 300, N + 300, 100}, {E + 300, N + 300, 100}});  // a line of no length
  // the area given holds most midpoints, not all (those beyond it are still named)
  SiatkaLinii s;
  s.Zbuduj(static_cast<int64_t>(linie.size()), [&](int64_t i) { return linie[static_cast<size_t>(i)]; },
           Zasieg{E + 50, N + 50, E + 800, N + 800});
  size_t kandydatow = 0, blisko = 0;
  std::vector<int32_t> w;
  for (int i = 0; i < 300; ++i) {
    Punkt a{E + u(g), N + u(g)};
    const double l = i % 4 == 0 ? 300.0 : 20.0, kat = k(g);
    Punkt b{a.x + l * std::cos(kat), a.y + l * std::sin(kat)};
    if (i % 10 == 1) b.x = a.x;      // north-south
    if (i % 10 == 2) b.y = a.y;      // east-west
    if (i % 10 == 3) b = a;          // no length
    if (i % 10 == 4) a = {E + 300, N + 300.01};  // next to the line of no length
    s.KandydaciOdcinka(a, b, w);
    std::vector<int32_t> posortowane = w;
    std::sort(posortowane.begin(), posortowane.end());
    ASSERT_TRUE(std::adjacent_find(posortowane.begin(), posortowane.end()) == posortowane.end()) << i;
    for (size_t j = 0; j < linie.size(); ++j) {
      if (!PudelkoSpotyka(linie[j], kMarginesPudelka, a, b)) continue;
      ++blisko;
      ASSERT_TRUE(std::binary_search(posortowane.begin(), posortowane.end(), static_cast<int32_t>(j))) << i << " " << j;
    }
    kandydatow += w.size();
  }
  EXPECT_GT(blisko, 1000u);
  EXPECT_LT(kandydatow, linie.size() * 300 / 20);  // a segment is given a few hundredths of the lines
}

// The rules of the programs over one model: a line crossing a section 0.05 mm from its end counts
// in Tarvo2's sections (1e-7 m), where in Pelago's (0.1 mm) its end lies on the section and
// gives its own level; a point at a segment's end counts
// for a chord of the route's axis only; a line along the segment crosses it nowhere, its ends
// give their own levels; a line held twice counts once.
TEST(PowierzchniaOdcinka, RulesOfTheProgramsAndLinesAlongTheSegment) {
  const double E = 7500432.125, N = 5800876.5;
  const Punkt a{E, N}, b{E + 10, N};
  const std::vector<Krawedz> linie = {
      {{E + 2, N - 1, 100}, {E + 2, N + 1, 102}},             // crossed at offset 2, level 101
      {{E + 2, N - 1, 100}, {E + 2, N + 1, 102}},             // the same line again
      {{E + 4, N - 1, 90}, {E + 4.5, N + 0.00005, 91}},      // crossed 0.05 mm from its end
      {{E + 6, N, 105}, {E + 7.5, N, 106}},                   // along the segment
      {{E + 7.5, N, 106}, {E + 8, N + 3, 110}},               // from a point on it
      {{E + 10, N, 103}, {E + 11, N + 2, 104}},               // from the segment's end
  };
  struct Przypadek {
    const char* opis;
    RegulyOdcinka r;
    std::vector<std::pair<double, double>> w;  // (offset, level)
  };
  const Przypadek przypadki[] = {
      {"Pelago's section", {1e-4, false}, {{2, 101}, {4.5, 91}, {6, 105}, {7.5, 106}}},
      {"Tarvo2's section", {1e-7, false}, {{2, 101}, {4.5 - 0.5 * 0.00005 / 1.00005, 91 - 0.00005 / 1.00005}, {6, 105}, {7.5, 106}}},
      {"a chord of the axis", kRegulyOsi,
       {{2, 101}, {4.5 - 0.5 * 0.00005 / 1.00005, 91 - 0.00005 / 1.00005}, {6, 105}, {7.5, 106}, {10, 103}}},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.opis);
    std::vector<PunktOdcinka> w;
    PowierzchniaNaOdcinku([&](int64_t i) { return linie[static_cast<size_t>(i)]; },
                          static_cast<int64_t>(linie.size()), a, b, 3.0, c.r, w);
    std::sort(w.begin(), w.end(), [](const PunktOdcinka& p, const PunktOdcinka& q) { return p.Odl < q.Odl; });
    ASSERT_EQ(w.size(), c.w.size());
    for (size_t k = 0; k < w.size(); ++k) {
      EXPECT_NEAR(w[k].Odl, 3.0 + c.w[k].first, 1e-9) << k;
      EXPECT_NEAR(w[k].Rz, c.w[k].second, 1e-9) << k;
      EXPECT_NEAR(w[k].X, E + c.w[k].first, 1e-8) << k;
      EXPECT_NEAR(w[k].Y, N, 1e-8) << k;
    }
  }
}

}  // namespace
}  // namespace geo
