// The holes of a triangulated model: the loops of the triangles' edges that carry a triangle on
// one side only, walked with the triangles turned counter-clockwise, so that the outer
// boundary runs counter-clockwise and each hole inside clockwise (a negative area), with their
// areas and widths; and the points that are a corner of no triangle.
#pragma once

#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "pelago/core/zmienne.h"

namespace pelago::testy {

struct Dziura {
  double pole = 0;      // m2
  double obwod = 0;     // m
  double x = 0, y = 0;  // a corner
  std::vector<int32_t> punkty;  // its corners, in order
  // the mean width of a thin hole (a long thin quadrilateral: its area over half its perimeter)
  double szerokosc() const { return obwod > 0 ? 2.0 * pole / obwod : 0.0; }
};

struct DziuryModelu {
  std::vector<Dziura> dziury;
  int32_t punktyBezTrojkata = 0;  // points, not at the place of another, in no triangle
};

inline DziuryModelu Dziury(const TZbiorNMT& z) {
  DziuryModelu w;
  if (z.Punkty.empty()) return w;
  const double x0 = z.Punkty[0].X, y0 = z.Punkty[0].Y;
  auto X = [&](int32_t p) { return z.Punkty[static_cast<size_t>(p)].X - x0; };
  auto Y = [&](int32_t p) { return z.Punkty[static_cast<size_t>(p)].Y - y0; };
  // the directed edges of the triangles turned counter-clockwise
  std::map<std::pair<int32_t, int32_t>, int32_t> krawedzie;
  std::vector<char> wTrojkacie(z.Punkty.size(), 0);
  for (const TTrojkatNMT& t : z.Trojkaty) {
    int32_t a = t.Punkt1, b = t.Punkt2, c = t.Punkt3;
    const double o = (X(b) - X(a)) * (Y(c) - Y(a)) - (X(c) - X(a)) * (Y(b) - Y(a));
    if (o < 0) std::swap(b, c);
    for (auto [p, q] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}}) ++krawedzie[{p, q}];
    wTrojkacie[static_cast<size_t>(a)] = wTrojkacie[static_cast<size_t>(b)] = wTrojkacie[static_cast<size_t>(c)] = 1;
  }
  // the boundary: edges whose reverse no triangle has, by their first point
  std::multimap<int32_t, int32_t> brzeg;
  for (const auto& [k, n] : krawedzie) {
    if (!krawedzie.count({k.second, k.first})) brzeg.insert({k.first, k.second});
  }
  while (!brzeg.empty()) {
    auto it = brzeg.begin();
    const int32_t start = it->first;
    int32_t p = start, q = it->second;
    brzeg.erase(it);
    double pole2 = 0, obwod = 0;
    std::vector<int32_t> petla{start};
    while (true) {
      pole2 += X(p) * Y(q) - X(q) * Y(p);
      obwod += std::hypot(X(q) - X(p), Y(q) - Y(p));
      if (q == start) break;
      auto nast = brzeg.find(q);
      if (nast == brzeg.end()) break;  // (not closed: left)
      petla.push_back(q);
      p = q;
      q = nast->second;
      brzeg.erase(nast);
    }
    if (pole2 < 0) w.dziury.push_back({-pole2 / 2, obwod, X(start) + x0, Y(start) + y0, std::move(petla)});
  }
  // points in no triangle, a point at the place of an earlier one counted once
  std::map<std::pair<double, double>, char> miejsca;
  for (size_t i = 0; i < z.Punkty.size(); ++i) {
    char& m = miejsca[{z.Punkty[i].X, z.Punkty[i].Y}];
    m = static_cast<char>(m | (wTrojkacie[i] ? 2 : 1));
  }
  for (const auto& [k, m] : miejsca) w.punktyBezTrojkata += m == 1 ? 1 : 0;
  return w;
}

// The points of a survey of strings (CiagiPomiarowe: the strings one after another, a string's
// points in order along it, more than 4 m from the next string) at the model's edge: those of
// the first and last strings and the first and last `naKoncach` points of every string, where
// long lines along a curving string to its far points leave thin gaps by design.
inline std::set<int32_t> PunktyNaKrawedziCiagow(const std::vector<TPunktNMT>& v, int32_t naKoncach) {
  std::vector<std::pair<int32_t, int32_t>> ciagi;  // first, end
  for (int32_t i = 0; i < static_cast<int32_t>(v.size()); ++i) {
    const bool nowy = i == 0 || std::hypot(v[static_cast<size_t>(i)].X - v[static_cast<size_t>(i) - 1].X,
                                           v[static_cast<size_t>(i)].Y - v[static_cast<size_t>(i) - 1].Y) > 4.0;
    if (nowy) ciagi.push_back({i, i});
    ciagi.back().second = i + 1;
  }
  std::set<int32_t> w;
  for (size_t c = 0; c < ciagi.size(); ++c) {
    const auto [od, do_] = ciagi[c];
    for (int32_t i = od; i < do_; ++i) {
      if (c == 0 || c + 1 == ciagi.size() || i < od + naKoncach || i >= do_ - naKoncach) w.insert(i);
    }
  }
  return w;
}

// The holes none of whose corners is in `krawedz`.
inline std::vector<Dziura> DziuryWewnatrz(const DziuryModelu& d, const std::set<int32_t>& krawedz) {
  std::vector<Dziura> w;
  for (const Dziura& h : d.dziury) {
    bool wewnatrz = true;
    for (int32_t p : h.punkty) wewnatrz &= !krawedz.count(p);
    if (wewnatrz) w.push_back(h);
  }
  return w;
}

}  // namespace pelago::testy
