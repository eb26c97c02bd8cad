#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <set>
#include <string>
#include <tuple>

#include "common/runtime/watki.h"
#include "common/runtime/wolne_watki.h"
#include "dziury_modelu.h"
#include "generuj_wzorzec.h"
#include "gwarancje_modelu.h"
#include "pelago/surfaces/gen_nmt.h"
#include "pelago/surfaces/geometria_nmt.h"
#include "pelago/surfaces/obl_nmt.h"
#include "pomoc_testow.h"
#include "zestawy_pomiarowe.h"

namespace pelago {
namespace {

using testy::CzystyModel;

TUstawieniaFormyNMT Metoda(int m) {
  TUstawieniaFormyNMT u;
  u.Metoda = m;
  return u;
}

// While it lives, generation's work on the threads comes in pieces of `minimum` items (so that
// small sets are split among threads too), and it goes as on `wolne` free cores: on eight the
// line tries are settled by the threads' lists of the earlier tries that would refuse each; on
// two one by one, each walk stopping at the first added line that refuses its try; on one also
// the last pass's candidates are found at each core point's turn.
struct SposobWatkow {
  SposobWatkow(int64_t minimum, int32_t wolne) {
    rt::UstawMinimumKawalka(minimum);
    rt::UstawWolneWatki(wolne);
  }
  ~SposobWatkow() {
    rt::UstawMinimumKawalka(0);
    rt::UstawWolneWatki(0);
  }
  SposobWatkow(const SposobWatkow&) = delete;
  SposobWatkow& operator=(const SposobWatkow&) = delete;
};

struct Zestaw {
  const char* nazwa;
  std::vector<TPunktNMT> punkty;
  std::vector<std::pair<int32_t, int32_t>> linie;  // user lines
  float R;
  // The model check's tolerances (0.009 m and the like) flag what the generator makes of points
  // closer than them to other lines; such sets skip that last check.
  bool sprawdzenie = true;
  // Whether no two lines cross by the crossing test asked the other way round: the test is not
  // symmetric for segments within 0.009 of parallel to the second axis, which at survey
  // coordinates the scan may accept against each other.
  bool bezPrzeciec = true;
  // The user lines' first ends stored off their points (as a model file may hold a line whose
  // point was moved after it was made): the generation still matches the plain scans, but what
  // it guarantees holds for lines ending at their points, so those checks are skipped.
  bool konceObok = false;
};

// Break lines from a few points to their nearest neighbours (no two of them crossing).
std::vector<std::pair<int32_t, int32_t>> LinieDoNajblizszych(const std::vector<TPunktNMT>& v) {
  std::vector<std::pair<int32_t, int32_t>> w;
  for (int32_t a : {0, 20, 40, 60, 80, 100}) {
    int32_t b = -1;
    double d = 1e9;
    for (int32_t i = 0; i < static_cast<int32_t>(v.size()); ++i) {
      const double e = nmtgeo::Odleglosc(v[a].X, v[a].Y, v[i].X, v[i].Y);
      if (i != a && e < d) {
        d = e;
        b = i;
      }
    }
    w.push_back({a, b});
  }
  return w;
}

// A platform at survey coordinates (E 7.5e6, N 5.8e6): its top string on its edge, its foot
// string 0.237 m outside, every wall exactly east-west or north-south, the foot shots half a
// step along the wall from the top shots; shots on the platform and on the ground beyond the
// foot, the nearest 2 m out. `lustro` mirrors it north-south. The foot shots of each wall, in
// their order along it (a corner shot at both ends), go into `stopy`. The platform is `szer`
// metres east-west and `wys` north-south (whole metres); `daleko` adds rings of ground shots 6
// and 14 m out.
std::vector<TPunktNMT> Platforma(bool lustro, std::vector<std::vector<int32_t>>& stopy, int szer = 40,
                                 int wys = 24, bool daleko = true) {
  const double e0 = 7500123.456, n0 = 5800456.789, o = 0.237;
  std::vector<TPunktNMT> v;
  auto dodaj = [&](double u, double w, double z) {
    v.push_back(testy::Pkt(e0 + u, lustro ? n0 - w : n0 + w, z));
    return static_cast<int32_t>(v.size()) - 1;
  };
  // the top string round the edge, a shot every metre
  for (int i = 0; i < szer; ++i) dodaj(i, 0.0, 103.0 + 0.01 * i);
  for (int j = 0; j < wys; ++j) dodaj(szer, j, 103.4 + 0.01 * j);
  for (int i = szer; i > 0; --i) dodaj(i, wys, 103.2 + 0.01 * i);
  for (int j = wys; j > 0; --j) dodaj(0.0, j, 103.0 + 0.01 * j);
  // the foot string: south and north walls west to east, west and east walls south to north
  stopy.assign(4, {});
  for (const double w : {-o, wys + o}) {
    auto& s = stopy[w < 0 ? 0 : 1];
    s.push_back(dodaj(-o, w, 100.3));
    for (int i = 0; i < szer; ++i) s.push_back(dodaj(i + 0.5, w, 100.3 + 0.005 * i));
    s.push_back(dodaj(szer + o, w, 100.5));
  }
  for (const double u : {-o, szer + o}) {
    auto& s = stopy[u < 0 ? 2 : 3];
    s.push_back(stopy[0][u < 0 ? 0 : stopy[0].size() - 1]);
    for (int j = 0; j < wys; ++j) s.push_back(dodaj(u, j + 0.5, 100.4 + 0.005 * j));
    s.push_back(stopy[1][u < 0 ? 0 : stopy[1].size() - 1]);
  }
  // the ground: a ring 2 m beyond the foot, a shot every 2 m, and rings 6 m and 14 m out
  for (const auto& [d, krok] : {std::pair{o + 2.0, 2.0}, std::pair{6.0, 4.0}, std::pair{14.0, 6.0}}) {
    if (d > 3.0 && !daleko) break;
    for (double u = -d; u < szer + d; u += krok) dodaj(u, -d, 100.0 + 0.01 * u);
    for (double w = -d; w < wys + d; w += krok) dodaj(szer + d, w, 100.2 + 0.01 * w);
    for (double u = szer + d; u > -d; u -= krok) dodaj(u, wys + d, 100.1 + 0.01 * u);
    for (double w = wys + d; w > -d; w -= krok) dodaj(-d, w, 100.0 + 0.01 * w);
  }
  // shots on the platform
  for (double w = 4.0; w < wys; w += 4.0) {
    for (double u = 4.0; u < szer; u += 4.0) dodaj(u, w, 103.1);
  }
  return v;
}

// The straight strings of the set "ciagi_proste_osie_uklad" (see Zestawy).
std::vector<TPunktNMT> CiagiProsteNaOsiach() {
  testy::LosoweZ g(77);
  const double e0 = 7500000.0 + testy::Mm(g.U(0, 1000)), n0 = 5800000.0 + testy::Mm(g.U(0, 1000));
  std::vector<TPunktNMT> v;
  for (int polnoc = 1; polnoc >= 0; --polnoc) {
    for (int j = 0; j < 2; ++j) {
      const double w = 12.0 * j + testy::Mm(g.U(0, 2));
      int nr = 0;
      for (double t = g.U(0, 1); t < 45.0; t += g.U(0.3, 2.5), ++nr) {
        const double z = 150.0 + 0.03 * t + 0.2 * j;
        const double obok = polnoc && nr % 5 == 4 ? 0.001 * (1 + nr % 9) * (nr % 2 ? 1 : -1) : 0.0;
        if (polnoc) {
          v.push_back(testy::PktMm(e0 + w + obok, n0 + t, z));
        } else {
          v.push_back(testy::PktMm(e0 + 40.0 + t, n0 + w, z));
        }
        if (j == 1 && nr == 12) v.push_back(testy::PktMm(v.back().X + 0.001, v.back().Y, z));
      }
    }
  }
  return v;
}

std::vector<Zestaw> Zestawy() {
  std::vector<Zestaw> z;
  z.push_back({"losowe", testy::Losowe(300, 150.0, 7), {}, 20.0f});
  z.push_back({"losowe_R80", testy::Losowe(70, 120.0, 11), {}, 80.0f});
  z.push_back({"siatka", testy::Siatka(12, 5.0), {}, 20.0f});
  z.push_back({"siatka_R80", testy::Siatka(9, 10.0), {}, 80.0f});
  z.push_back({"z_liniami", testy::Losowe(250, 150.0, 3), LinieDoNajblizszych(testy::Losowe(250, 150.0, 3)), 25.0f});
  // dense: about 120 points within the search distance of each point
  z.push_back({"gesto", testy::Losowe(300, 70.0, 21), {}, 25.0f});
  // a grid moved by less than a millimetre: nearly collinear and nearly equal distances
  std::vector<TPunktNMT> drgania = testy::Siatka(11, 4.0);
  std::mt19937 g(5);
  std::uniform_real_distribution<double> u(-1e-4, 1e-4);
  for (TPunktNMT& p : drgania) {
    p.X += u(g);
    p.Y += u(g);
  }
  z.push_back({"siatka_drgania", drgania, {}, 15.0f, false});
  // points along a few lines, off them by at most a micrometre, among random points
  std::vector<TPunktNMT> wspolliniowe = testy::Losowe(60, 100.0, 13);
  std::uniform_real_distribution<double> mikro(-1e-6, 1e-6);
  for (int k = 0; k < 4; ++k) {
    for (int i = 0; i < 20; ++i) {
      const double x = 3.0 + 4.7 * i;
      wspolliniowe.push_back(testy::Pkt(x + mikro(g), 0.37 * x + 21.0 * k + mikro(g), 100.0 + i));
    }
  }
  z.push_back({"wspolliniowe", wspolliniowe, {}, 20.0f, false});
  // points on a few common first coordinates (vertical lines through ring points), some of
  // them off by less than the 0.009 of the crossing test's vertical segments
  std::vector<TPunktNMT> kolumny;
  std::uniform_real_distribution<double> uy(0.0, 90.0), uo(-0.008, 0.008);
  for (int k = 0; k < 9; ++k) {
    for (int i = 0; i < 18; ++i) {
      const double x = 10.0 * k + (i % 4 == 3 ? uo(g) : 0.0);
      kolumny.push_back(testy::Pkt(x, uy(g), 100.0 + k));
    }
  }
  z.push_back({"kolumny", kolumny, {}, 25.0f, false});
  // exact duplicates and points a few millimetres apart
  std::vector<TPunktNMT> duplikaty = testy::Losowe(150, 120.0, 17);
  for (int i = 0; i < 20; ++i) duplikaty.push_back(duplikaty[static_cast<size_t>(7 * i)]);
  for (int i = 0; i < 10; ++i) {
    TPunktNMT p = duplikaty[static_cast<size_t>(11 * i + 3)];
    p.X += 0.004;
    p.Y -= 0.003;
    duplikaty.push_back(p);
  }
  z.push_back({"duplikaty", duplikaty, {}, 25.0f, false});
  // stars: points on rays from two centres at equal steps, so that rays from a point pass
  // exactly through the vertices of its ring
  std::vector<TPunktNMT> gwiazda;
  for (const auto& [cx, cy] : {std::pair{0.0, 0.0}, std::pair{37.0, 11.0}}) {
    gwiazda.push_back(testy::Pkt(cx, cy, 100.0));
    for (int k = 0; k < 16; ++k) {
      const double a = k * std::numbers::pi / 8;
      for (int m = 1; m <= 5; ++m) {
        gwiazda.push_back(testy::Pkt(cx + 4.0 * m * std::cos(a), cy + 4.0 * m * std::sin(a), 100.0 + m));
      }
    }
  }
  z.push_back({"gwiazda", gwiazda, {}, 30.0f, false});
  // survey coordinates of millions of metres, where rounding is a thousand times coarser:
  // random points, a grid (lines parallel to the axes) and the stars
  auto przesun = [](std::vector<TPunktNMT> v) {
    for (TPunktNMT& p : v) {
      p.X += 5561234.0;
      p.Y += 7483210.0;
    }
    return v;
  };
  z.push_back({"losowe_uklad", przesun(testy::Losowe(300, 150.0, 23)), {}, 20.0f});
  z.push_back({"siatka_uklad", przesun(testy::Siatka(12, 5.0)), {}, 20.0f});
  z.push_back({"gwiazda_uklad", przesun(gwiazda), {}, 30.0f, false});
  z.push_back({"kolumny_uklad", przesun(kolumny), {}, 25.0f, false, false});
  // a grid whose points are moved off its rows and columns by about a millimetre, so that the
  // directions between points lie just off the axes (the bounds of the sectors at angle 0),
  // some nearer than a millimetre and some farther
  std::vector<TPunktNMT> osie = testy::Siatka(10, 4.0);
  const double przesuniecia[] = {0.0, 0.0009, -0.0009, 0.001, -0.001, 0.0011, -0.0011, 1e-5, 0.0};
  std::uniform_int_distribution<int> wybor(0, 8);
  for (TPunktNMT& p : osie) {
    p.X += przesuniecia[wybor(g)];
    p.Y += przesuniecia[wybor(g)];
  }
  z.push_back({"siatka_osie", osie, {}, 20.0f, false});
  z.push_back({"siatka_osie_uklad", przesun(osie), {}, 20.0f, false, false});
  // Ties decided by the set's order between points of different cells, with the set's order
  // unlike the cells': a lattice on (4, 3) and (3, 4), whose nearest points in the first
  // sector, (4, 3) and (3, 4) away, are equally near, and a grid, both listed in random order.
  std::vector<TPunktNMT> krata;
  for (int a = -20; a <= 20; ++a) {
    for (int b = -20; b <= 20; ++b) {
      const double x = 4.0 * a + 3.0 * b, y = 3.0 * a + 4.0 * b;
      if (x >= 0 && x <= 45 && y >= 0 && y <= 45) krata.push_back(testy::Pkt(x, y, 100.0 + 0.01 * x));
    }
  }
  std::shuffle(krata.begin(), krata.end(), g);
  z.push_back({"krata_skosna", krata, {}, 20.0f});
  std::vector<TPunktNMT> wymieszana = testy::Siatka(12, 5.0);
  std::shuffle(wymieszana.begin(), wymieszana.end(), g);
  z.push_back({"siatka_wymieszana", wymieszana, {}, 20.0f});
  z.push_back({"linie_obok_punktow", testy::Losowe(250, 150.0, 3), LinieDoNajblizszych(testy::Losowe(250, 150.0, 3)),
               25.0f, false, false, true});
  // grids turned by less and by more than half a degree: each point's neighbours lie just off
  // the axes, and the points further on along each ray from a point lie on it but for rounding
  auto obrot = [](std::vector<TPunktNMT> v, double stopnie) {
    const double a = stopnie * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
    for (TPunktNMT& p : v) {
      const double x = p.X - 30.0, y = p.Y - 30.0;
      p.X = 30.0 + c * x - s * y;
      p.Y = 30.0 + s * x + c * y;
    }
    return v;
  };
  z.push_back({"siatka_obrot_03", obrot(testy::Siatka(13, 5.0), 0.3), {}, 30.0f, false});
  z.push_back({"siatka_obrot_08", obrot(testy::Siatka(13, 5.0), 0.8), {}, 30.0f, false});
  // a search distance far beyond the neighbours: the scan of the last pass reaches past them
  z.push_back({"losowe_daleko", testy::Losowe(170, 75.0, 31), {}, 80.0f});
  // clusters: six of 40 points (normal spread of 3 m) over 200 m, so that the line half's point
  // cells are made finer than for the mean spacing; also at survey coordinates
  std::vector<TPunktNMT> skupiska;
  std::uniform_real_distribution<double> us(0.0, 1.0);
  for (int k = 0; k < 6; ++k) {
    const double cx = 200.0 * us(g), cy = 200.0 * us(g);
    for (int i = 0; i < 40; ++i) {
      const double r = 3.0 * std::sqrt(-2.0 * std::log(1.0 - us(g))), a = 2.0 * std::numbers::pi * us(g);
      skupiska.push_back(testy::Pkt(cx + r * std::cos(a), cy + r * std::sin(a), 100.0 + us(g)));
    }
  }
  // survey strings 10 m apart, a point every metre, off by up to 2 cm (the benchmark's set in
  // small): a point's neighbours along its string lie a few millimetres off its first axis,
  // long lines along a string pass millimetres from points outside their boxes, and a
  // neighbour on the next string often lies almost straight across; by the search distance
  // of the defaults and by a shorter one (the model check flags the lines so near points)
  z.push_back({"ciagi", testy::Ciagi(6, 70, 0.02, 43), {}, 80.0f, false});
  z.push_back({"ciagi_R20", testy::Ciagi(6, 70, 0.02, 47), {}, 20.0f, false});
  z.push_back({"skupiska", skupiska, {}, 20.0f, false});
  z.push_back({"skupiska_uklad", przesun(skupiska), {}, 20.0f, false, false});
  // long thin triangles: two slanting rows of points half a metre apart, staggered, with points
  // a few centimetres to a metre beside them, so that many points lie in a triangle's box but
  // outside it (the test for a point in a triangle reads a small triangle's whole box and a
  // large one's cells along its sides); also by a search distance that joins far points
  std::vector<TPunktNMT> waskie;
  std::uniform_real_distribution<double> ut(0.0, 1.0);
  const double kx = std::cos(0.45), ky = std::sin(0.45);
  for (int i = 0; i < 40; ++i) {
    const double t = 7.0 * i;
    waskie.push_back(testy::Pkt(kx * t, ky * t, 100.0));
    waskie.push_back(testy::Pkt(kx * (t + 3.5) - ky * 0.5, ky * (t + 3.5) + kx * 0.5, 100.5));
  }
  for (int i = 0; i < 60; ++i) {
    const double t = 280.0 * ut(g), d = (ut(g) < 0.5 ? -1.0 : 1.0) * (0.03 + ut(g));
    waskie.push_back(testy::Pkt(kx * t - ky * (0.25 + d), ky * t + kx * (0.25 + d), 99.0 + ut(g)));
  }
  z.push_back({"waskie", waskie, {}, 20.0f, false});
  z.push_back({"waskie_R80", waskie, {}, 80.0f, false});
  // few points over twice the search distance and a little more, so that the cells come out
  // two thirds of it wide: many lines end beyond the outer window of the cell whose core point
  // they pass, and a line the last pass added in an earlier cell may cross a try it cannot
  // refuse there (none of its ends in the try's window)
  std::vector<TPunktNMT> okna;
  std::mt19937 go(288);
  std::uniform_real_distribution<double> uo2(0.0, 121.0);
  const int ileOkna = std::uniform_int_distribution<int>(8, 30)(go);
  for (int i = 0; i < ileOkna; ++i) {
    const double y = uo2(go);
    okna.push_back(testy::Pkt(uo2(go), y, 100.0));
  }
  okna.push_back(testy::Pkt(0.0, 0.0, 100.0));
  okna.push_back(testy::Pkt(121.0, 121.0, 100.0));
  z.push_back({"okna_waskie", okna, {}, 60.0f, false, false});
  // survey strings at survey coordinates running exactly north-south and a few millimetres
  // off it over their length: most lines along a string lie within 0.009 of parallel to the
  // second axis, and lines across them leave their ends
  z.push_back({"ciagi_pn_uklad", testy::CiagiPomiarowe(4, 60.0, std::numbers::pi / 2, 0.01, 71), {}, 20.0f, false});
  z.push_back({"ciagi_pn_skos_uklad", testy::CiagiPomiarowe(4, 60.0, std::numbers::pi / 2 + 0.0003, 0.004, 73), {},
               80.0f, false});
  // a small platform at survey coordinates, its walls exactly east-west and north-south, its
  // foot string 0.237 m beside its top string (pairs along the axes hidden from one side)
  std::vector<std::vector<int32_t>> stopy;
  z.push_back({"platforma_uklad", Platforma(false, stopy, 7, 4, false), {}, 20.0f, false});
  // straight strings at survey coordinates, exactly north-south (west) and exactly east-west
  // (east), 45 m long over several cells, shots 0.3 - 2.5 m apart; every fifth shot of the
  // north-south strings 1 - 9 mm across its string (within the band where the direction cut of
  // the last pass does not count), and a shot of one string doubled at a millimetre beside it
  z.push_back({"ciagi_proste_osie_uklad", CiagiProsteNaOsiach(), {}, 20.0f, false, false});
  return z;
}

class GenerowanieMetody : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(GenerowanieMetody, SzybkiDajeTeSameLinieITrojkatyCoWzorzecIGwarancje) {
  const auto [nrZestawu, metoda] = GetParam();
  const Zestaw zs = Zestawy()[static_cast<size_t>(nrZestawu)];
  CzystyModel();
  testy::UstawPunkty(NMT, zs.punkty);
  for (auto [a, b] : zs.linie) {
    // Break lines only between points that are not too far apart to stay meaningful.
    testy::DodajLinieUzytkownika(NMT, a, b);
    if (zs.konceObok) {
      // (the line's end A given off its point)
      TKonceNMT k = NMT.Konce(NMT.IloscLinii - 1);
      k.XA += 0.25;
      k.YA -= 0.15;
      NMT.UstawKonce(NMT.Linie.back(), k);
    }
  }
  wlNMT.Odleglosc = zs.R;
  GenNMT.CzytajUstawienia(Metoda(std::min(metoda, 4)));
  if (metoda == 5) {
    // advanced settings: passes with their own radii, three sharing a sector angle
    wlNMT.L = {0.3f, 1.0f, 0.6f, 0.9f};
    wlNMT.KatySektorow = {0.3f, 0.3f, -1.1f, 0.3f};
  }
  // the plain scans: the lines, then the triangles (which mark the lines' sides)
  const TZbiorNMT poczatek = NMT;
  TZbiorNMT wzor = NMT;
  wzorzec::Generator(wzor).GenerujLinie();
  const TZbiorNMT wzorLinie = wzor;
  wzorzec::Generator(wzor).GenerujTrojkaty();
  // the line tries settled all three ways, in pieces of a few items
  for (const int32_t wolne : {8, 2, 1}) {
    SCOPED_TRACE(::testing::Message() << wolne << " free cores");
    const SposobWatkow sposob(metoda + 1, wolne);
    NMT = poczatek;
    OblNMT.GenerujLinie();
    ASSERT_EQ(NMT.IloscLinii, wzorLinie.IloscLinii) << zs.nazwa;
    for (int32_t i = 0; i < NMT.IloscLinii; ++i) ASSERT_EQ(NMT.Linie[i], wzorLinie.Linie[i]) << i;
    OblNMT.GenerujTrojkaty();
    ASSERT_EQ(NMT.IloscTrojkatow, wzor.IloscTrojkatow) << zs.nazwa;
    for (int32_t i = 0; i < NMT.IloscTrojkatow; ++i) {
      ASSERT_EQ(NMT.Trojkaty[i], wzor.Trojkaty[i]) << i;
    }
    for (int32_t i = 0; i < NMT.IloscLinii; ++i) ASSERT_EQ(NMT.Linie[i], wzor.Linie[i]) << i;
  }
  EXPECT_GT(NMT.IloscTrojkatow, 0);
  if (zs.konceObok) return;
  testy::SprawdzGwarancje(NMT, zs.bezPrzeciec);
  // User lines are never crossed and stay.
  for (size_t k = 0; k < zs.linie.size(); ++k) EXPECT_EQ(NMT.Linie[k].Uzytkownika, 1);
  // The check finds nothing.
  if (!zs.sprawdzenie) return;
  TEREN = NMT;
  std::string kom;
  const auto r = GenNMT.SprawdzenieNMT('T', false, kom);
  ASSERT_EQ(r.size(), 7u);
  EXPECT_EQ(r.back(), "OK. Model prawidłowy");
}

INSTANTIATE_TEST_SUITE_P(Zestawy, GenerowanieMetody,
                         ::testing::Combine(::testing::Range(0, 34), ::testing::Range(0, 6)));

// The division shown by "Pokaż podział" against the cells and windows computed here.
TEST(Generowanie, PodzialKomorekJakOknaGenerowania) {
  CzystyModel();
  testy::UstawPunkty(NMT, testy::Losowe(200, 100.0, 9));
  wlNMT.Odleglosc = 20.0f;
  GenNMT.CzytajUstawienia(Metoda(0));
  OblNMT.GenerujLinie();
  const auto komorki = OblNMT.PodzialKomorek();
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (const auto& p : NMT.Punkty) {
    x0 = std::min(x0, p.X);
    y0 = std::min(y0, p.Y);
    x1 = std::max(x1, p.X);
    y1 = std::max(y1, p.Y);
  }
  const int nX = static_cast<int>((x1 - x0) / 20.0) + 1, nY = static_cast<int>((y1 - y0) / 20.0) + 1;
  const double w = (x1 - x0) / nX + 0.1, h = (y1 - y0) / nY + 0.1;
  auto wOknie = [](double x, double y, double a, double b, double c, double d) {
    return a <= x && x < c && b <= y && y < d;
  };
  size_t zPunktami = 0, k = 0;
  for (int i = 1; i <= nX; ++i) {
    for (int j = 1; j <= nY; ++j) {
      const double a = x0 + (i - 1) * w, b = y0 + (j - 1) * h, c = x0 + i * w, d = y0 + j * h;
      // the outer window: the cell and its eight neighbours
      const double oa = x0 + (i - 2) * w, ob = y0 + (j - 2) * h, oc = x0 + (i + 1) * w,
                   od = y0 + (j + 1) * h;
      int rdzen = 0, robocze = 0, linie = 0;
      for (const auto& p : NMT.Punkty) {
        rdzen += wOknie(p.X, p.Y, a, b, c, d);
        robocze += wOknie(p.X, p.Y, oa, ob, oc, od);
      }
      if (rdzen == 0) continue;
      for (const auto& n : NMT.Linie) {
        const TKonceNMT l = NMT.Konce(n);
        linie += wOknie(l.XA, l.YA, oa, ob, oc, od) || wOknie(l.XB, l.YB, oa, ob, oc, od);
      }
      ++zPunktami;
      ASSERT_LT(k, komorki.size());
      EXPECT_EQ(komorki[k].I, i);
      EXPECT_EQ(komorki[k].J, j);
      EXPECT_NEAR(komorki[k].XMin, a, 1e-9);
      EXPECT_NEAR(komorki[k].YMax, d, 1e-9);
      EXPECT_EQ(komorki[k].PunktyRdzenia, rdzen);
      EXPECT_EQ(komorki[k].PunktyRobocze, robocze);
      EXPECT_EQ(komorki[k].LinieRobocze, linie) << i << " " << j;
      ++k;
    }
  }
  EXPECT_EQ(komorki.size(), zPunktami);
}

TEST(Generowanie, KwadratDajePiecLiniiIDwaTrojkaty) {
  CzystyModel();
  testy::UstawPunkty(TEREN, {testy::Pkt(0, 0, 1), testy::Pkt(10, 0, 2), testy::Pkt(10, 10, 3),
                             testy::Pkt(0, 10, 4)});
  const std::string k = GenNMT.GenerujAKTYWNY('T', Metoda(0));
  EXPECT_EQ(TEREN.IloscLinii, 5);
  EXPECT_EQ(TEREN.IloscTrojkatow, 2);
  EXPECT_EQ(k, "TEREN Wygenerowano 5  linii nieciągłości oraz 2  trojkatów.");
  // Generating again keeps the counts.
  EXPECT_EQ(GenNMT.GenerujAKTYWNY('T', Metoda(0)),
            "TEREN Wygenerowano 5  linii nieciągłości oraz 2  trojkatów.");
  EXPECT_EQ(TEREN.IloscLinii, 5);
  EXPECT_EQ(TEREN.IloscTrojkatow, 2);
  // Both triangles together cover the square: 50 + 50 m2.
  double pole = 0;
  for (const auto& t : TEREN.Trojkaty) {
    const TRogiNMT r = TEREN.Rogi(t);
    pole += nmtgeo::PoleTrojkata(r.X1, r.Y1, r.X2, r.Y2, r.X3, r.Y3);
  }
  EXPECT_DOUBLE_EQ(pole, 100.0);
}

TEST(Generowanie, MniejNizCzteryPunktyNicNieDaja) {
  CzystyModel();
  testy::UstawPunkty(TEREN, {testy::Pkt(0, 0, 1), testy::Pkt(10, 0, 2), testy::Pkt(10, 10, 3)});
  EXPECT_EQ(GenNMT.GenerujAKTYWNY('T', Metoda(0)),
            "TEREN Wygenerowano 0  linii nieciągłości oraz 0  trojkatów.");
}

TEST(Generowanie, LiniaUzytkownikaNigdyNiePrzecinana) {
  CzystyModel();
  // A square with a user line along the diagonal the generator would not choose first.
  testy::UstawPunkty(TEREN, {testy::Pkt(0, 0, 1), testy::Pkt(10, 0, 2), testy::Pkt(10, 10, 3),
                             testy::Pkt(0, 10, 4), testy::Pkt(5, 20, 4), testy::Pkt(5, -10, 4)});
  testy::DodajLinieUzytkownika(TEREN, 1, 3);
  GenNMT.GenerujAKTYWNY('T', Metoda(0));
  testy::SprawdzGwarancje(TEREN);
  const auto& u = TEREN.Linie[0];
  EXPECT_EQ(u.Uzytkownika, 1);
  // Triangles on both sides of it.
  EXPECT_EQ(u.StronaDodatnia, 1);
  EXPECT_EQ(u.StronaUjemna, 1);
}

TEST(Generowanie, Metoda4PostepWPasmach) {
  CzystyModel();
  testy::UstawPunkty(TEREN, testy::Siatka(4, 10.0));
  std::vector<int32_t> linie;
  PortyNMT().PokazPostep = [&](int32_t l, int32_t) { linie.push_back(l); };
  GenNMT.GenerujAKTYWNY('T', Metoda(3));
  // One cell (extent 30 < R): passes 1 and 4 start at 0 and 33, the last at 66; the triangle
  // half shows 100.
  ASSERT_GE(linie.size(), 4u);
  EXPECT_EQ(linie[0], 0 + 33);  // start 0, width 33, cell 1 of 1
  EXPECT_EQ(linie[1], 33 + 33);
  EXPECT_EQ(linie[2], 66 + 34);
  EXPECT_EQ(linie.back(), 100);
}

// Survey strings at survey coordinates, running east-west and north-south (exactly, and a few
// millimetres off over a string's length) and at other angles: the model has no hole inside
// (away from the first and last strings and the strings' ends) but slivers a centimetre or two
// wide (where both diagonals of a thin quadrilateral pass within
// 0.01 m of a point, which generation refuses on purpose), and every point is a corner of a
// triangle. (Lines across the strings, or along strings running north-south, within 0.009 of
// parallel to the second axis were refused by the lines leaving their own ends.)
TEST(Generowanie, CiagiPomiaroweBezDziurWKazdymKierunku) {
  const double pol = std::numbers::pi / 2;
  for (const double kat : {0.0, pol, 0.0003, pol - 0.0003, pol + 0.0003, 0.52, 2.3}) {
    CzystyModel();
    const std::vector<TPunktNMT> v = testy::CiagiPomiarowe(9, 150.0, kat, 0.01, 61);
    testy::UstawPunkty(TEREN, v);
    GenNMT.GenerujAKTYWNY('T', Metoda(0));
    ASSERT_GT(TEREN.IloscTrojkatow, 1500) << kat;
    const testy::DziuryModelu d = testy::Dziury(TEREN);
    int32_t dziury = 0;
    double pole = 0, najwieksza = 0;
    for (const testy::Dziura& h : testy::DziuryWewnatrz(d, testy::PunktyNaKrawedziCiagow(v, 5))) {
      if (h.szerokosc() < 0.03) continue;
      ++dziury;
      pole += h.pole;
      najwieksza = std::max(najwieksza, h.pole);
    }
    EXPECT_EQ(dziury, 0) << "strings at " << kat << ": " << pole << " m2, the largest " << najwieksza << " m2";
    EXPECT_EQ(d.punktyBezTrojkata, 0) << kat;
  }
}

// Which sectors of the search at angle teta hold candidate i seen from point k (bits 0 - 3).
int SektoryKandydata(const TPunktNMT& i, const TPunktNMT& k, float teta) {
  const TSektoryNMT s(teta);
  const double kat = nmtgeo::AzymutPunktow(i.X, i.Y, k.X, k.Y);
  int w = 0;
  for (int n = 0; n < 4; ++n) w |= s.W(n, kat) ? 1 << n : 0;
  return w;
}

// Each end of a pair exactly east-west or north-south (at survey coordinates, either end first)
// finds the other in one sector, the ends of a pair in sectors two apart: they search opposite
// sides of it, as the ends of an oblique pair do. East and north lie in sector 2, west and south
// in sector 0, as a survey turned about the diagonal is searched as its mirror. (Bounds rounded
// to single precision put both ends of an east-west pair in the southern sectors; bounds at the
// true angles put the ends of a north-south pair in sectors 3 and 1.)
TEST(Generowanie, ParaNaOsiSzukanaZPrzeciwnychStron) {
  const double e = 7500321.123, n = 5800654.321;
  struct Para {
    double dx, dy;
    int zA, zB;  // the sector of the second point seen from the first, and of the first from it
  };
  const Para pary[] = {
      {1.0, 0.0, 2, 0},   {-1.0, 0.0, 0, 2},  {0.0, 1.0, 2, 0},   {0.0, -1.0, 0, 2},
      {37.5, 0.0, 2, 0},  {0.0, 61.25, 2, 0}, {3.0, 2.0, 2, 0},   {-3.0, 2.0, 3, 1},
      {-3.0, -2.0, 0, 2}, {3.0, -2.0, 1, 3},
      // a hair north of west: from the first point a hair clockwise of +X (AzymutPunktow's 2 pi
      // less a tiny angle, above the true 2 pi), in the sector clockwise of +X as every such
      // direction; from the second within 1e-4 of the axis, which AzymutPunktow takes along it
      {-5.0, 2e-9, 3, 2},
  };
  for (const Para& p : pary) {
    SCOPED_TRACE(::testing::Message() << "(" << p.dx << ", " << p.dy << ")");
    const TPunktNMT a = testy::Pkt(e, n, 100.0), b = testy::Pkt(e + p.dx, n + p.dy, 100.0);
    EXPECT_EQ(SektoryKandydata(b, a, 0.0f), 1 << p.zA);
    EXPECT_EQ(SektoryKandydata(a, b, 0.0f), 1 << p.zB);
  }
}

// Whether segments p1-p2 and q1-q2 cross at a point inside both (by the signs of the
// orientations, from coordinates taken relative to p1).
bool PrzecinajaSieWewnatrz(const TPunktNMT& p1, const TPunktNMT& p2, const TPunktNMT& q1, const TPunktNMT& q2) {
  auto o = [&](const TPunktNMT& a, const TPunktNMT& b, const TPunktNMT& c) {
    const double ax = a.X - p1.X, ay = a.Y - p1.Y, bx = b.X - p1.X, by = b.Y - p1.Y, cx = c.X - p1.X,
                 cy = c.Y - p1.Y;
    const double d = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
    return (d > 1e-9) - (d < -1e-9);
  };
  return o(p1, p2, q1) * o(p1, p2, q2) < 0 && o(q1, q2, p1) * o(q1, q2, p2) < 0;
}

// The platform's foot under generation by the defaults (R 80), and its mirror north-south:
// every two consecutive foot shots of each wall are joined by a line, no line crosses the foot
// string between its shots (the model there lies on the surveyed foot), and the model keeps
// its rules. (The sectors' bounds rounded to single precision made both ends of an east-west
// pair search the southern sectors for each other: on the north foot the top string 0.237 m
// south hid the pair, and lines from the top string to the ground passed over the foot.)
TEST(Generowanie, StopaPlatformyPolaczonaPrzyKazdejScianie) {
  for (const bool lustro : {false, true}) {
    SCOPED_TRACE(lustro ? "mirrored" : "as surveyed");
    CzystyModel();
    std::vector<std::vector<int32_t>> stopy;
    testy::UstawPunkty(TEREN, Platforma(lustro, stopy, 24, 14));
    GenNMT.GenerujAKTYWNY('T', Metoda(0));
    std::set<std::pair<int32_t, int32_t>> linie;
    for (const TLiniaNMT& l : TEREN.Linie) linie.insert(std::minmax(l.PunktA, l.PunktB));
    const char* sciany[] = {"south", "north", "west", "east"};
    for (size_t s = 0; s < stopy.size(); ++s) {
      int32_t bez = 0, przeciete = 0;
      for (size_t k = 0; k + 1 < stopy[s].size(); ++k) {
        const int32_t a = stopy[s][k], b = stopy[s][k + 1];
        bez += linie.count(std::minmax(a, b)) == 0;
        for (const TLiniaNMT& l : TEREN.Linie) {
          if (l.PunktA == a || l.PunktA == b || l.PunktB == a || l.PunktB == b) continue;
          przeciete += PrzecinajaSieWewnatrz(TEREN.Punkty[a], TEREN.Punkty[b], TEREN.Punkty[l.PunktA],
                                             TEREN.Punkty[l.PunktB]);
        }
      }
      EXPECT_EQ(bez, 0) << "consecutive shots of the " << sciany[s] << " foot joined by no line";
      EXPECT_EQ(przeciete, 0) << "lines across the " << sciany[s] << " foot between its shots";
    }
    testy::SprawdzGwarancje(TEREN, true);
  }
}

// Parallel strings at survey coordinates (E 7.5e6, N 5.8e6) running at `kat` (radians from
// east; exactly north-south by swapped coordinates), `odstep` m apart, 20 m long, shots 0.3 -
// 2.5 m apart at irregular spacing; coordinates on whole millimetres. Each string's shots, in
// order along it, go into `ciagi`.
std::vector<TPunktNMT> RownoleglePomiarowe(double kat, double odstep, std::vector<std::vector<int32_t>>& ciagi) {
  testy::LosoweZ g(static_cast<uint64_t>(1000 * odstep + 7));
  const double e0 = 7500000.0 + testy::Mm(g.U(0, 1000)), n0 = 5800000.0 + testy::Mm(g.U(0, 1000));
  const bool polnoc = kat == std::numbers::pi / 2, wschod = kat == 0.0;
  const double c = std::cos(kat), s = std::sin(kat);
  std::vector<TPunktNMT> v;
  auto dodaj = [&](double wzdluz, double wpoprzek, double z) {
    const double x = polnoc ? -wpoprzek : wschod ? wzdluz : c * wzdluz - s * wpoprzek;
    const double y = polnoc ? wzdluz : wschod ? wpoprzek : s * wzdluz + c * wpoprzek;
    v.push_back(testy::PktMm(e0 + testy::Mm(x), n0 + testy::Mm(y), z));
    return static_cast<int32_t>(v.size()) - 1;
  };
  ciagi.assign(3, {});
  for (int j = 0; j < 3; ++j) {
    for (double t = g.U(0, 0.5); t < 20.0; t += g.U(0.3, 2.5)) {
      ciagi[static_cast<size_t>(j)].push_back(dodaj(t, j * odstep, 100.0 + 0.02 * t + (j % 2 ? 0.4 : 0.0)));
    }
  }
  return v;
}

// Parallel strings exactly north-south and east-west and 0.01 gon off them, as points only
// and with each string's shots joined by break lines, at spacings from a wall's foot beside
// its top to strings 16 m apart, by the defaults (R 80): every shot is a corner of a triangle,
// the model keeps its rules (every triangle side a line of the model, no point inside a
// triangle, no lines crossing), and the generator makes what the plain scans make.
TEST(Generowanie, RownolegleCiagiNaOsiachKazdyStrzalWTrojkacie) {
  const double gon = std::numbers::pi / 200;
  for (const double kat : {0.0, std::numbers::pi / 2, 0.01 * gon, std::numbers::pi / 2 - 0.01 * gon}) {
    for (const double odstep : {0.6, 13.0, 16.0}) {
      for (const bool linie : {false, true}) {
        SCOPED_TRACE(::testing::Message() << "angle " << kat << ", " << odstep << " m apart"
                                          << (linie ? ", break lines" : ", points only"));
        CzystyModel();
        std::vector<std::vector<int32_t>> ciagi;
        testy::UstawPunkty(NMT, RownoleglePomiarowe(kat, odstep, ciagi));
        if (linie) {
          for (const auto& c : ciagi) {
            for (size_t k = 0; k + 1 < c.size(); ++k) testy::DodajLinieUzytkownika(NMT, c[k], c[k + 1]);
          }
        }
        wlNMT.Odleglosc = 80.0f;
        GenNMT.CzytajUstawienia(Metoda(0));
        TZbiorNMT wzor = NMT;
        wzorzec::Generator(wzor).GenerujLinie();
        wzorzec::Generator(wzor).GenerujTrojkaty();
        OblNMT.GenerujLinie();
        OblNMT.GenerujTrojkaty();
        ASSERT_EQ(NMT.IloscLinii, wzor.IloscLinii);
        ASSERT_EQ(NMT.IloscTrojkatow, wzor.IloscTrojkatow);
        for (int32_t i = 0; i < NMT.IloscLinii; ++i) ASSERT_EQ(NMT.Linie[i], wzor.Linie[i]) << i;
        for (int32_t i = 0; i < NMT.IloscTrojkatow; ++i) ASSERT_EQ(NMT.Trojkaty[i], wzor.Trojkaty[i]) << i;
        EXPECT_EQ(testy::Dziury(NMT).punktyBezTrojkata, 0);
        testy::SprawdzGwarancje(NMT, true);
      }
    }
  }
}

TEST(Generowanie, PunktBlizejNiz1cmBlokujeLinie) {
  CzystyModel();
  // Points A and B on a diagonal with a third point beside the middle of A-B: 0.0057 m off
  // blocks the line A-B, 0.028 m off does not.
  for (double odsuniecie : {0.004, 0.02}) {
    CzystyModel();
    testy::UstawPunkty(NMT, {testy::Pkt(0, 0, 1), testy::Pkt(10, 10, 1),
                             testy::Pkt(5 + odsuniecie, 5 - odsuniecie, 1),
                             testy::Pkt(15, -5, 1)});
    OblNMT.GenerujLinie();
    bool ab = false;
    for (const auto& l : NMT.Linie) {
      if ((l.PunktA == 0 && l.PunktB == 1) || (l.PunktA == 1 && l.PunktB == 0)) ab = true;
    }
    EXPECT_EQ(ab, odsuniecie > 0.01) << odsuniecie;
  }
}

}  // namespace
}  // namespace pelago

namespace pelago {
namespace {

// A model file may carry a search distance of 0: generation uses 1 m, as the advanced tab.
TEST(Generowanie, OdlegloscZeroJakJedenMetr) {
  for (float r : {0.0f, -5.0f}) {
    CzystyModel();
    testy::UstawPunkty(NMT, testy::Siatka(4, 0.5));
    wlNMT.Odleglosc = r;
    OblNMT.GenerujLinie();
    OblNMT.GenerujTrojkaty();
    TZbiorNMT zero = NMT;
    CzystyModel();
    testy::UstawPunkty(NMT, testy::Siatka(4, 0.5));
    wlNMT.Odleglosc = 1.0f;
    OblNMT.GenerujLinie();
    OblNMT.GenerujTrojkaty();
    EXPECT_GT(NMT.IloscTrojkatow, 0);
    EXPECT_EQ(zero.Linie, NMT.Linie) << r;
    EXPECT_EQ(zero.Trojkaty, NMT.Trojkaty) << r;
  }
}

}  // namespace
}  // namespace pelago

namespace pelago {
namespace {

// The local rebuild around marked points against the literal reference: points added into a
// generated model (marked), the rebuild in both, the same lines and triangles in the same order;
// its tries settled as on eight free cores and as on one.
TEST(Generowanie, PrzebudowaLokalnaJakWzorzec) {
  struct Przypadek {
    std::vector<TPunktNMT> punkty;
    float R;
  };
  const Przypadek przypadki[] = {{testy::Losowe(200, 120.0, 31), 20.0f},
                                 {testy::Siatka(10, 6.0), 15.0f}};
  for (const int32_t wolne : {8, 2, 1}) {
    for (const auto& pr : przypadki) {
      SCOPED_TRACE(::testing::Message() << wolne << " free cores");
      const SposobWatkow sposob(2, wolne);
      CzystyModel();
      testy::UstawPunkty(NMT, pr.punkty);
      wlNMT.Odleglosc = pr.R;
      GenNMT.CzytajUstawienia(Metoda(0));
      OblNMT.GenerujLinie();
      OblNMT.GenerujTrojkaty();
      // the lines of a region deleted with their triangles, new points added there, and the
      // points of the region marked
      auto wObszarze = [](double x, double y) { return x > 20.0 && x < 45.0 && y > 20.0 && y < 45.0; };
      for (int32_t l = NMT.IloscLinii - 1; l >= 0; --l) {
        const TKonceNMT n = NMT.Konce(l);
        if (wObszarze(n.XA, n.YA) || wObszarze(n.XB, n.YB)) OblNMT.UsunLinieNMT(l, false);
      }
      std::mt19937 g(3);
      std::uniform_real_distribution<double> u(22.0, 43.0);
      for (int i = 0; i < 8; ++i) {
        NMT.Punkty.push_back(testy::Pkt(u(g), u(g), 105.0));
        ++NMT.IloscPunktow;
      }
      for (auto& p : NMT.Punkty) p.Znacznik = wObszarze(p.X, p.Y) ? 1 : 0;
      TZbiorNMT wzor = NMT;
      const int32_t liniePrzed = NMT.IloscLinii, trojkatyPrzed = NMT.IloscTrojkatow;
      OblNMT.PrzebudujLokalnie();
      wzorzec::Generator(wzor).PrzebudujLokalnie();
      ASSERT_EQ(NMT.IloscLinii, wzor.IloscLinii);
      for (int32_t i = 0; i < NMT.IloscLinii; ++i) ASSERT_EQ(NMT.Linie[i], wzor.Linie[i]) << i;
      ASSERT_EQ(NMT.IloscTrojkatow, wzor.IloscTrojkatow);
      for (int32_t i = 0; i < NMT.IloscTrojkatow; ++i) ASSERT_EQ(NMT.Trojkaty[i], wzor.Trojkaty[i]) << i;
      // the new points were joined and triangles made around them
      EXPECT_GT(NMT.IloscLinii, liniePrzed);
      EXPECT_GT(NMT.IloscTrojkatow, trojkatyPrzed);
    }
  }
}

}  // namespace
}  // namespace pelago
