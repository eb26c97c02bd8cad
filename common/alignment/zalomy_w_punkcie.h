// Two route vertices in a row at one place. The straight between them has no direction, so the
// curves at them lose their clothoids and grow; both programs refuse such a vertex wherever one
// is entered (the route table, the vertex dialog, the plan's edit commands, the imports) and their
// route checks report a pair that came in anyway (an older file) and mark the route invalid.
// "One place": each coordinate within kTolPunktuZalomu, the tolerance of the route check.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

inline constexpr const char* kZalomyWJednymPunkcie = "Dwa kolejne załomy w tym samym punkcie";
inline constexpr double kTolPunktuZalomu = 0.011;

inline bool TenSamPunkt(double x1, double y1, double x2, double y2) {
  return std::fabs(x1 - x2) < kTolPunktuZalomu && std::fabs(y1 - y2) < kTolPunktuZalomu;
}

// The refusal for the vertex at position r (counted from 1).
inline std::string KomunikatTegoSamegoPunktu(int32_t r) {
  return std::string(kZalomyWJednymPunkcie) + ", pozycja " + std::to_string(r) + "!";
}

// The first vertex (index from 0) that lies at the place of the vertex before it, or -1. x(i) and
// y(i) give the coordinates of vertex i of n.
template <class FX, class FY>
int32_t ZalomWPunkciePoprzedniego(int32_t n, FX&& x, FY&& y) {
  for (int32_t i = 1; i < n; ++i) {
    if (TenSamPunkt(x(i), y(i), x(i - 1), y(i - 1))) return i;
  }
  return -1;
}

// The route check's line for vertices i - 1 and i (indices from 0; positions counted from 1), in
// the words of its other lines about a pair of vertices.
inline std::string KomunikatParyWJednymPunkcie(const std::string& opisPoprzedniego,
                                               const std::string& opis, int32_t i) {
  return " Załom " + opisPoprzedniego + " poz. " + std::to_string(i) + " oraz  załom " + opis +
         " poz. " + std::to_string(i + 1) + " w tym samym punkcie";
}
