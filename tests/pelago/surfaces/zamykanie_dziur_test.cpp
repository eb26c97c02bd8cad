// The closing of holes after generation: surveys at survey coordinates whose double shots (two
// points a centimetre apart) and crossing strings leave rings of lines with a triangle on one
// side only, checked against the model's own boundary: the area of the triangles equals the
// area the boundary rings enclose (shoelace), so no triangle overlaps another and none is left
// out, and every hole left is smaller than the model check's smallest triangle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "dziury_modelu.h"
#include "pelago/surfaces/gen_nmt.h"
#include "pelago/surfaces/geometria_nmt.h"
#include "pelago/surfaces/obl_nmt.h"
#include "pomoc_testow.h"
#include "zestawy_pomiarowe.h"

namespace pelago {
namespace {

// The signed areas of the rings of edges that one triangle only uses, walked with the triangles
// turned counter-clockwise (outer rings positive, holes negative), worked out from the corners
// alone; and the sum of the triangles' areas.
struct Brzeg {
  std::vector<double> pierscienie;
  std::vector<std::vector<int32_t>> punkty;  // each ring's corners
  double poleTrojkatow = 0;
  int32_t zewnetrzne() const {
    int32_t n = 0;
    for (double p : pierscienie) n += p > 0 ? 1 : 0;
    return n;
  }
  // The outer boundaries, the outer rings that share a corner counted as one (a boundary that
  // meets itself at a point is walked as two rings there).
  int32_t zewnetrzneBezStykow() const {
    std::vector<size_t> grupa(pierscienie.size());
    for (size_t i = 0; i < grupa.size(); ++i) grupa[i] = i;
    auto korzen = [&](size_t i) {
      while (grupa[i] != i) i = grupa[i];
      return i;
    };
    std::map<int32_t, size_t> pierwszy;  // a corner -> the first outer ring through it
    for (size_t r = 0; r < pierscienie.size(); ++r) {
      if (pierscienie[r] <= 0) continue;
      for (int32_t p : punkty[r]) {
        const auto [it, nowy] = pierwszy.emplace(p, r);
        if (!nowy) grupa[korzen(r)] = korzen(it->second);
      }
    }
    int32_t n = 0;
    for (size_t r = 0; r < pierscienie.size(); ++r) n += pierscienie[r] > 0 && korzen(r) == r ? 1 : 0;
    return n;
  }
  double poleWewnatrzBrzegu() const {
    double s = 0;
    for (double p : pierscienie) s += p;
    return s;
  }
};

Brzeg PoliczBrzeg(const TZbiorNMT& z) {
  Brzeg w;
  const double x0 = z.Punkty[0].X, y0 = z.Punkty[0].Y;
  auto X = [&](int32_t p) { return z.Punkty[static_cast<size_t>(p)].X - x0; };
  auto Y = [&](int32_t p) { return z.Punkty[static_cast<size_t>(p)].Y - y0; };
  std::map<std::pair<int32_t, int32_t>, int32_t> krawedzie;
  for (const TTrojkatNMT& t : z.Trojkaty) {
    int32_t a = t.Punkt1, b = t.Punkt2, c = t.Punkt3;
    const double o = (X(b) - X(a)) * (Y(c) - Y(a)) - (X(c) - X(a)) * (Y(b) - Y(a));
    w.poleTrojkatow += std::fabs(o) / 2;
    if (o < 0) std::swap(b, c);
    for (auto [p, q] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}}) ++krawedzie[{p, q}];
  }
  std::multimap<int32_t, int32_t> brzeg;
  for (const auto& [k, n] : krawedzie) {
    if (!krawedzie.count({k.second, k.first})) brzeg.insert({k.first, k.second});
  }
  while (!brzeg.empty()) {
    auto it = brzeg.begin();
    const int32_t start = it->first;
    int32_t p = start, q = it->second;
    brzeg.erase(it);
    double pole2 = 0;
    std::vector<int32_t> rogi;
    while (true) {
      rogi.push_back(p);
      pole2 += X(p) * Y(q) - X(q) * Y(p);
      if (q == start) break;
      auto nast = brzeg.find(q);
      if (nast == brzeg.end()) break;
      p = q;
      q = nast->second;
      brzeg.erase(nast);
    }
    w.pierscienie.push_back(pole2 / 2);
    w.punkty.push_back(std::move(rogi));
  }
  return w;
}

// A survey of strings with a second shot a centimetre from every `co`-th point, in a direction
// of its own.
std::vector<TPunktNMT> ZDublami(std::vector<TPunktNMT> v, int co, uint64_t ziarno) {
  testy::LosoweZ g(ziarno);
  std::vector<TPunktNMT> w;
  for (size_t i = 0; i < v.size(); ++i) {
    w.push_back(v[i]);
    if (static_cast<int>(i) % co != 0) continue;
    const double a = g.U(0, 2 * std::numbers::pi);
    TPunktNMT p = v[i];
    p.X = testy::Mm(p.X + 0.01 * std::cos(a));
    p.Y = testy::Mm(p.Y + 0.01 * std::sin(a));
    p.Z += 0.003;
    w.push_back(p);
  }
  return w;
}

// What a generated survey must be: one outer boundary (walked as one ring, or where
// `jedenPierscien` is false, as rings that meet at points); the triangles cover exactly what the
// boundary encloses; holes, if any, below the check's smallest triangle (three shots in a line
// closer than the smallest triangle generation makes).
void SprawdzModel(const std::string& nazwa, bool jedenPierscien = true) {
  SCOPED_TRACE(nazwa);
  const Brzeg b = PoliczBrzeg(TEREN);
  EXPECT_EQ(b.zewnetrzneBezStykow(), 1);
  if (jedenPierscien) {
    EXPECT_EQ(b.zewnetrzne(), 1);
  }
  EXPECT_NEAR(b.poleTrojkatow, b.poleWewnatrzBrzegu(), 1e-6 * b.poleTrojkatow);
  for (const testy::Dziura& h : testy::Dziury(TEREN).dziury) {
    EXPECT_LT(h.pole, 0.01) << "a hole at " << std::fixed << h.x << " " << h.y;
  }
}

// Strings at several bearings with double shots: the generation's passes leave holes around
// them (up to metres long), the closing fills them.
TEST(ZamykanieDziur, DubleWCiagachWKazdymKierunku) {
  const double pol = std::numbers::pi / 2;
  for (const double kat : {0.0, 0.3, 0.9, pol, 2.0, 2.8}) {
    testy::CzystyModel();
    testy::UstawPunkty(TEREN, ZDublami(testy::CiagiPomiarowe(9, 150.0, kat, 0.01, 61), 20, 5));
    GenNMT.GenerujAKTYWNY('T', TUstawieniaFormyNMT{});
    SprawdzModel("strings at " + std::to_string(kat));
  }
}

// The same strings with a second shot a centimetre from every third point: the rings around
// the pairs have ears too small to keep, lines without a triangle cross the holes, and at bearing
// 0.3 a ring folds back along the last string between lines of 30 - 40 m that run within a few
// centimetres of it (no ear of the fold may be made). What is left open are slivers below the
// smallest triangle. At bearing pi/2 the outer boundary meets itself at a point of the second
// string: the model's edge runs in to it from the first string and out again, between shots 0.8
// m and 1 m apart, around a piece of two triangles that hangs on that point (outside the model,
// not a hole in it), so that it is walked as two rings there.
TEST(ZamykanieDziur, DubleCoTrzeciPunktWKazdymKierunku) {
  const double pol = std::numbers::pi / 2;
  for (const double kat : {0.0, 0.3, 0.9, pol, 2.0, 2.8}) {
    testy::CzystyModel();
    testy::UstawPunkty(TEREN, ZDublami(testy::CiagiPomiarowe(9, 150.0, kat, 0.01, 61), 3, 5));
    GenNMT.GenerujAKTYWNY('T', TUstawieniaFormyNMT{});
    SprawdzModel("strings at " + std::to_string(kat), kat != pol);
  }
}

// An exactly north-south string crossed by east-west embankment strings, beside strings a
// little off north-south whose long lines pass close to it.
TEST(ZamykanieDziur, CiagPolnocPoludnieSkrzyzowanyZNasypami) {
  testy::CzystyModel();
  std::vector<TPunktNMT> v = testy::CiagiPomiarowe(5, 300.0, std::numbers::pi / 2, 0.0, 81);
  const double e0 = v[0].X, n0 = v[0].Y;
  // (moved so that they begin 23 m east of the first string's first point)
  const std::vector<TPunktNMT> obok = testy::CiagiPomiarowe(6, 300.0, std::numbers::pi / 2 + 0.004, 0.01, 83);
  for (const TPunktNMT& p : obok) v.push_back(testy::PktMm(p.X - obok[0].X + e0 + 23.0, p.Y - obok[0].Y + n0, p.Z));
  for (int k = 0; k < 6; ++k) {
    // an embankment: two strings 3 m apart across the others, points every 1.5 m
    for (int s = 0; s < 2; ++s) {
      for (double t = -20.0; t < 110.0; t += 1.5) {
        v.push_back(testy::PktMm(e0 + t, n0 + 40.0 * k + 17.0 + 3.0 * s + 0.002 * t, 201.0 + s));
      }
    }
  }
  testy::UstawPunkty(TEREN, ZDublami(v, 15, 7));
  GenNMT.GenerujAKTYWNY('T', TUstawieniaFormyNMT{});
  // (the embankments' ends reach out beyond the strings, where the outer boundary meets itself
  // at a point: the walk of this test parts it there)
  SprawdzModel("north-south", false);
}

// A hole cut into a grid at survey coordinates (triangles deleted with the lines they leave
// without a triangle): closed by triangles of its ring, as generation makes them; a break line
// across it stays uncrossed.
TEST(ZamykanieDziur, OtworWSiatceZamknietyTrojkatamiPierscienia) {
  testy::CzystyModel();
  std::vector<TPunktNMT> v = testy::Siatka(8, 5.0);
  for (TPunktNMT& p : v) {
    p.X += 7500000.0;
    p.Y += 5800000.0;
  }
  testy::UstawPunkty(NMT, v);
  wlNMT.Odleglosc = 20.0f;
  OblNMT.GenerujLinie();
  OblNMT.GenerujTrojkaty();
  const Brzeg caly = PoliczBrzeg(NMT);
  ASSERT_EQ(caly.pierscienie.size(), 1u);
  // the triangles whose centre lies within 6 m of the grid's middle
  const double sx = 7500017.5, sy = 5800017.5;
  for (int32_t t = NMT.IloscTrojkatow - 1; t >= 0; --t) {
    const TRogiNMT r = NMT.Rogi(t);
    if (std::hypot(r.XS() - sx, r.YS() - sy) < 6.0) OblNMT.UsunNMTTroj(t);
  }
  const int32_t pozostale = NMT.IloscTrojkatow;
  ASSERT_EQ(PoliczBrzeg(NMT).pierscienie.size(), 2u);
  EXPECT_GT(OblNMT.ZamknijDziury(NMT, NMT.IloscTrojkatow), 0);
  const Brzeg b = PoliczBrzeg(NMT);
  ASSERT_EQ(b.pierscienie.size(), 1u);
  EXPECT_NEAR(b.pierscienie[0], 35.0 * 35.0, 1e-6);
  EXPECT_NEAR(b.poleTrojkatow, 35.0 * 35.0, 1e-6);
  // the new triangles: generated grey, no type, every side marker where its triangle lies
  for (int32_t t = pozostale; t < NMT.IloscTrojkatow; ++t) {
    EXPECT_EQ(NMT.Trojkaty[t].Kolor, kKolorTrojkataGenerowanego);
    EXPECT_EQ(NMT.Trojkaty[t].Typ, (TTypNawierzchni{0.0f, ' ', -1}));
  }
  TEREN = NMT;
  std::string kom;
  EXPECT_EQ(GenNMT.SprawdzenieNMT('T', false, kom).back(), "OK. Model prawidłowy");
  // closing again adds nothing
  EXPECT_EQ(OblNMT.ZamknijDziury(NMT, NMT.IloscTrojkatow), 0);
}

}  // namespace
}  // namespace pelago
