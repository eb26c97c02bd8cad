// Survey-like point sets of a given size, the same on every machine (64-bit Mersenne twister's
// raw output, no library distribution), coordinates on whole millimetres: uniform random
// points, survey strings and clusters.
#pragma once

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "pelago/core/zmienne.h"

namespace pelago::testy {

class LosoweZ {
 public:
  explicit LosoweZ(uint64_t ziarno) : g_(ziarno) {}
  // uniform in [a, b)
  double U(double a, double b) { return a + (b - a) * static_cast<double>(g_() >> 11) * 0x1.0p-53; }

 private:
  std::mt19937_64 g_;
};

inline double Mm(double v) { return std::round(v * 1000.0) / 1000.0; }

inline TPunktNMT PktMm(double x, double y, double z) {
  TPunktNMT p;
  p.X = Mm(x);
  p.Y = Mm(y);
  p.Z = Mm(z);
  return p;
}

// n points uniform over a square of about 100 m2 a point.
inline std::vector<TPunktNMT> Rownomierne(int32_t n, uint64_t ziarno) {
  LosoweZ g(ziarno);
  const double bok = std::sqrt(n * 100.0);
  std::vector<TPunktNMT> v;
  v.reserve(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) {
    const double x = g.U(0, bok), y = g.U(0, bok);
    v.push_back(PktMm(x, y, g.U(100, 120)));
  }
  return v;
}

// Survey strings: `ciagi` gently curving strings 10 m apart, a point every metre along each
// (`naCiagu` points), each point off by up to `rozrzut` m; levels of a smooth surface.
inline std::vector<TPunktNMT> Ciagi(int32_t ciagi, int32_t naCiagu, double rozrzut, uint64_t ziarno) {
  LosoweZ g(ziarno);
  std::vector<TPunktNMT> v;
  v.reserve(static_cast<size_t>(ciagi) * static_cast<size_t>(naCiagu));
  for (int32_t j = 0; j < ciagi; ++j) {
    for (int32_t i = 0; i < naCiagu; ++i) {
      const double x = i + g.U(-rozrzut, rozrzut);
      const double y = 10.0 * j + 0.8 * std::sin(x / 37.0 + j) + g.U(-rozrzut, rozrzut);
      v.push_back(PktMm(x, y, 100.0 + 3.0 * std::sin(x / 50.0) + 0.1 * j));
    }
  }
  return v;
}

// A survey of strings at survey coordinates (near E 7,500,000, N 5,800,000): `ciagi` strings
// 5 - 20 m apart, each `dlugosc` m long with points 0.5 - 2 m apart along it, each off it by up
// to `rozrzut` m, the strings curving gently; they run in the direction `kat` (radians from
// east, counter-clockwise): at 0 east-west, at pi/2 north-south with the coordinates swapped
// exactly (no rounding of a turn), otherwise turned by kat.
inline std::vector<TPunktNMT> CiagiPomiarowe(int32_t ciagi, double dlugosc, double kat, double rozrzut,
                                             uint64_t ziarno) {
  LosoweZ g(ziarno);
  std::vector<TPunktNMT> v;
  const double e0 = 7500000.0 + Mm(g.U(0, 1000)), n0 = 5800000.0 + Mm(g.U(0, 1000));
  const double c = std::cos(kat), s = std::sin(kat);
  const bool polnoc = kat == 1.5707963267948966;
  double w = 0.0;
  for (int32_t j = 0; j < ciagi; ++j) {
    w += j == 0 ? 0.0 : g.U(5, 20);
    for (double t = g.U(0, 1); t < dlugosc; t += g.U(0.5, 2)) {
      const double wzdluz = t + g.U(-rozrzut, rozrzut);
      const double wpoprzek = w + 1.5 * std::sin(t / 41.0 + j) + g.U(-rozrzut, rozrzut);
      const double z = 200.0 + 4.0 * std::sin(t / 60.0) + 0.05 * w;
      if (polnoc) {
        v.push_back(PktMm(e0 + wpoprzek, n0 + wzdluz, z));
      } else {
        v.push_back(PktMm(e0 + c * wzdluz - s * wpoprzek, n0 + s * wzdluz + c * wpoprzek, z));
      }
    }
  }
  return v;
}

// Clusters of 250 points (normal spread of 6 m about centres uniform over a square of about
// 100 m2 a point), n points in all.
inline std::vector<TPunktNMT> Skupiska(int32_t n, uint64_t ziarno) {
  LosoweZ g(ziarno);
  const double bok = std::sqrt(n * 100.0);
  std::vector<TPunktNMT> v;
  v.reserve(static_cast<size_t>(n));
  double cx = 0, cy = 0;
  for (int32_t i = 0; i < n; ++i) {
    if (i % 250 == 0) {
      cx = g.U(0, bok);
      cy = g.U(0, bok);
    }
    // Box-Muller
    const double r = 6.0 * std::sqrt(-2.0 * std::log(1.0 - g.U(0, 1))), a = g.U(0, 6.283185307179586);
    v.push_back(PktMm(cx + r * std::cos(a), cy + r * std::sin(a), g.U(100, 105)));
  }
  return v;
}

}  // namespace pelago::testy
