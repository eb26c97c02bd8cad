// What a generated model guarantees, checked on a set from the points' coordinates alone: each
// triangle's lines join its corners and carry the marker of its side, each side of a line
// carries at most one triangle, no line joins the points of another, no triangle is so small
// that the model loader would delete it, no point lies inside a triangle or on its sides, and
// (where asked) no two lines cross. The searches near a triangle or a line go through a grid
// of boxes, which only narrows the candidates: every test is the plain one.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "pelago/core/zmienne.h"
#include "pelago/surfaces/geometria_nmt.h"

namespace pelago::testy {

// Items (numbers) by the cells of a square grid that their boxes touch.
class SiatkaPudelekTestu {
 public:
  SiatkaPudelekTestu(double x0, double y0, double krok) : x0_(x0), y0_(y0), krok_(krok) {}
  void Dodaj(double xa, double ya, double xb, double yb, int32_t nr) {
    for (int64_t i = Nr(xa, x0_); i <= Nr(xb, x0_); ++i) {
      for (int64_t j = Nr(ya, y0_); j <= Nr(yb, y0_); ++j) kom_[{i, j}].push_back(nr);
    }
  }
  // The items whose cells touch the box, each once, in order.
  std::vector<int32_t> W(double xa, double ya, double xb, double yb) const {
    std::vector<int32_t> w;
    for (int64_t i = Nr(xa, x0_); i <= Nr(xb, x0_); ++i) {
      for (int64_t j = Nr(ya, y0_); j <= Nr(yb, y0_); ++j) {
        const auto it = kom_.find({i, j});
        if (it != kom_.end()) w.insert(w.end(), it->second.begin(), it->second.end());
      }
    }
    std::sort(w.begin(), w.end());
    w.erase(std::unique(w.begin(), w.end()), w.end());
    return w;
  }

 private:
  int64_t Nr(double v, double v0) const { return static_cast<int64_t>(std::floor((v - v0) / krok_)); }
  double x0_, y0_, krok_;
  std::map<std::pair<int64_t, int64_t>, std::vector<int32_t>> kom_;
};

// The lines of the triangles: each triangle's lines join its corners and carry the marker of
// its side, each side of a line carries at most one triangle, no line joins the points of
// another (but two user lines the user gave so).
inline void SprawdzLinieTrojkatow(const TZbiorNMT& z) {
  ASSERT_TRUE(z.Spojny());
  std::map<std::pair<int32_t, int32_t>, int32_t> konce;
  for (int32_t l = 0; l < z.IloscLinii; ++l) {
    const TLiniaNMT& n = z.Linie[l];
    const auto [it, nowa] = konce.emplace(std::pair{std::min(n.PunktA, n.PunktB), std::max(n.PunktA, n.PunktB)}, l);
    EXPECT_TRUE(nowa || (n.Uzytkownika && z.Linie[it->second].Uzytkownika))
        << "line " << l << " joins the points of line " << it->second;
  }
  std::map<std::pair<int32_t, int>, int> strony;
  for (const auto& t : z.Trojkaty) {
    const int32_t lin[3] = {t.Linia1, t.Linia2, t.Linia3};
    const int32_t nar[3] = {t.Punkt1, t.Punkt2, t.Punkt3};
    for (int k = 0; k < 3; ++k) {
      const auto& l = z.Linie[lin[k]];
      const TKonceNMT e = z.Konce(lin[k]);
      const auto& p = z.Punkty[nar[k]];
      const double s = StronaPunktu(p.X, p.Y, e.XA, e.YA, e.XB, e.YB);
      ASSERT_NE(s, 0.0);
      const int strona = s > 0 ? 1 : -1;
      EXPECT_EQ((++strony[std::make_pair(lin[k], strona)]), 1) << "line " << lin[k];
      EXPECT_EQ(strona > 0 ? l.StronaDodatnia : l.StronaUjemna, 1);
      // Line k joins the two other corners.
      const int32_t a = nar[(k + 1) % 3], b = nar[(k + 2) % 3];
      EXPECT_TRUE((l.PunktA == a && l.PunktB == b) || (l.PunktA == b && l.PunktB == a))
          << "line " << lin[k] << " of a triangle does not join its corners";
    }
  }
}

// The lines of the triangles as above; no triangle so small that the model loader would
// delete it, no point inside a triangle or on its sides, and where asked no two lines crossing.
inline void SprawdzGwarancje(const TZbiorNMT& z, bool bezPrzeciec = true) {
  SprawdzLinieTrojkatow(z);
  if (z.IloscPunktow == 0) return;
  double x0 = z.Punkty[0].X, y0 = z.Punkty[0].Y, dl = 0;
  for (const auto& p : z.Punkty) {
    x0 = std::min(x0, p.X);
    y0 = std::min(y0, p.Y);
  }
  for (int32_t l = 0; l < z.IloscLinii; ++l) {
    const TKonceNMT e = z.Konce(l);
    dl += nmtgeo::Odleglosc(e.XA, e.YA, e.XB, e.YB);
  }
  const double krok = std::max(z.IloscLinii > 0 ? dl / z.IloscLinii : 1.0, 0.5);
  SiatkaPudelekTestu punkty(x0, y0, krok);
  for (int32_t i = 0; i < z.IloscPunktow; ++i) punkty.Dodaj(z.Punkty[i].X, z.Punkty[i].Y, z.Punkty[i].X, z.Punkty[i].Y, i);
  for (const auto& t : z.Trojkaty) {
    // Not so small that the model loader would delete it.
    const TRogiNMT r = z.Rogi(t);
    EXPECT_GE(std::fabs((r.X2 - r.X1) * (r.Y3 - r.Y1) - (r.X3 - r.X1) * (r.Y2 - r.Y1)) / 2, 0.001);
    // No point inside or on the triangle.
    for (int32_t o : punkty.W(std::min({r.X1, r.X2, r.X3}), std::min({r.Y1, r.Y2, r.Y3}), std::max({r.X1, r.X2, r.X3}),
                              std::max({r.Y1, r.Y2, r.Y3}))) {
      if (o == t.Punkt1 || o == t.Punkt2 || o == t.Punkt3) continue;
      ASSERT_FALSE(nmtgeo::PunktWTrojkacieXY(z.Punkty[o].X, z.Punkty[o].Y, r.X1, r.Y1, r.X2, r.Y2, r.X3, r.Y3))
          << "point " << o << " in a triangle";
    }
  }
  // No two lines cross.
  if (!bezPrzeciec) return;
  SiatkaPudelekTestu linie(x0, y0, krok);
  for (int32_t l = 0; l < z.IloscLinii; ++l) {
    const TKonceNMT e = z.Konce(l);
    linie.Dodaj(std::min(e.XA, e.XB), std::min(e.YA, e.YB), std::max(e.XA, e.XB), std::max(e.YA, e.YB), l);
  }
  for (int32_t i = 0; i < z.IloscLinii; ++i) {
    const TKonceNMT a = z.Konce(i);
    for (int32_t j : linie.W(std::min(a.XA, a.XB), std::min(a.YA, a.YB), std::max(a.XA, a.XB), std::max(a.YA, a.YB))) {
      if (j <= i) continue;
      const TKonceNMT b = z.Konce(j);
      ASSERT_FALSE(nmtgeo::OdcinkiPrzecinajaSie(a.XA, a.YA, a.XB, a.YB, b.XA, b.YA, b.XB, b.YB)) << i << " x " << j;
    }
  }
}

}  // namespace pelago::testy
