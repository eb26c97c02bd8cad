#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "pelago/core/zmienne.h"
#include "pelago/surfaces/gen_nmt.h"
#include "pelago/surfaces/obl_nmt.h"
#include "pomoc_testow.h"

namespace pelago {
namespace {

using testy::CzystyModel;

// Crossing strictly inside both segments, by orientations (independent of the model code).
bool Przecinaja(double ax, double ay, double bx, double by, double cx, double cy, double dx,
                double dy) {
  auto o = [](double px, double py, double qx, double qy, double rx, double ry) {
    const double v = (qx - px) * (ry - py) - (qy - py) * (rx - px);
    return v > 1e-9 ? 1 : v < -1e-9 ? -1 : 0;
  };
  return o(ax, ay, bx, by, cx, cy) * o(ax, ay, bx, by, dx, dy) < 0 &&
         o(cx, cy, dx, dy, ax, ay) * o(cx, cy, dx, dy, bx, by) < 0;
}

// The model check of the working set finds nothing.
void ModelPoprawny() {
  GenNMT.NMT_Do_ISTN();
  wlpro.AktywnyTeren = 1;
  std::string k;
  const auto r = GenNMT.SprawdzenieNMT('T', false, k);
  ASSERT_FALSE(r.empty());
  EXPECT_EQ(r.back(), "OK. Model prawidłowy") << [&] {
    std::string s;
    for (const auto& l : r) s += l + "\n";
    return s;
  }();
}

TPunktXYZ V(double x, double y, double z = 100) { return {x, y, z}; }

// The copies between the working set and the surfaces: the target holds the source's counted
// records and nothing more, whatever it held (the same records, the same points with other
// lines, longer lists, records past the counts), and each copy writes its log line.
TEST(Prymitywy, KopiaZbioruTrzymaRekordyZrodla) {
  CzystyModel();
  std::vector<std::string> log;
  PortyZm().KomunikatLog = [&](const std::string& t) { log.push_back(t); };
  auto zbior = [](int32_t punkty, int32_t linie, int32_t trojkaty, double przesuniecie) {
    TZbiorNMT z;
    for (int32_t i = 0; i < punkty; ++i) {
      TPunktNMT p = testy::Pkt(i, 2.0 * i + przesuniecie, 100.0 + i);
      p.Opis = "p" + std::to_string(i);
      z.DodajPunkt(p);
    }
    for (int32_t i = 0; i < linie; ++i) {
      TLiniaNMT l;
      l.PunktA = i;
      l.PunktB = i + 1;
      // (an end of its own, off its point)
      z.UstawKonce(l, {i + przesuniecie, 0, 0, 0, 0, 0});
      z.DodajLinie(l);
    }
    for (int32_t i = 0; i < trojkaty; ++i) {
      TTrojkatNMT t;
      t.Punkt1 = i;
      z.UstawRogi(t, {i + przesuniecie, 0, 0, 0, 0, 0, 0, 0, 0});
      z.DodajTrojkat(t);
    }
    return z;
  };
  const TZbiorNMT zrodlo = zbior(6, 5, 4, 0.0);
  struct Przypadek {
    const char* opis;
    TZbiorNMT cel;
  };
  TZbiorNMT dluzszy = zbior(9, 8, 7, 0.0);
  dluzszy.IloscPunktow = 6;
  dluzszy.IloscLinii = 5;
  dluzszy.IloscTrojkatow = 4;
  TZbiorNMT tePunkty = zbior(6, 2, 0, 0.0);
  tePunkty.Linie = zbior(6, 5, 4, 1.0).Linie;
  const Przypadek przypadki[] = {
      {"empty", TZbiorNMT{}},
      {"the same", zrodlo},
      {"the same points, other lines", tePunkty},
      {"records past the counts", dluzszy},
      {"other points", zbior(6, 5, 4, 0.5)},
  };
  for (const Przypadek& p : przypadki) {
    // the source with records past its counts, which are not copied
    TEREN = zbior(8, 7, 6, 0.0);
    TEREN.IloscPunktow = 6;
    TEREN.IloscLinii = 5;
    TEREN.IloscTrojkatow = 4;
    NMT = p.cel;
    log.clear();
    GenNMT.ISTN_Do_NMT();
    EXPECT_EQ(NMT.Punkty, zrodlo.Punkty) << p.opis;
    EXPECT_EQ(NMT.Linie, zrodlo.Linie) << p.opis;
    EXPECT_EQ(NMT.Trojkaty, zrodlo.Trojkaty) << p.opis;
    EXPECT_EQ(NMT.IloscPunktow, 6) << p.opis;
    EXPECT_EQ(NMT.IloscLinii, 5) << p.opis;
    EXPECT_EQ(NMT.IloscTrojkatow, 4) << p.opis;
    EXPECT_EQ(log, std::vector<std::string>{"Kopiowanie  ISTN_Do_NMT"}) << p.opis;
  }
  CzystyModel();
  NMT.Oproznij();
  TEREN.Oproznij();
}

TEST(Prymitywy, LiniaIstniejacaStajeSieLiniaUzytkownika) {
  CzystyModel();
  ASSERT_EQ(OblNMT.DodajTrojkatNMT(V(0, 0), V(10, 0), V(0, 10), 0, ""), 1);
  const int32_t linii = NMT.IloscLinii;
  EXPECT_EQ(OblNMT.DodajLinieNMT(1, 0, true, false), 0);
  EXPECT_EQ(NMT.IloscLinii, linii);
  EXPECT_EQ(NMT.IloscTrojkatow, 1);
  int uzytkownika = 0;
  for (const auto& l : NMT.Linie) uzytkownika += l.Uzytkownika;
  EXPECT_EQ(uzytkownika, 1);
  ModelPoprawny();
}

TEST(Prymitywy, LiniaNieciaglosciPrzezTrzyLinie) {
  CzystyModel();
  // L(0,0) and R(30,0) with a strip of four triangles between them; the lines T1-B1, T1-B2
  // and T2-B2 cross L-R.
  const TPunktXYZ L = V(0, 0), R = V(30, 0), T1 = V(10, 10), T2 = V(20, 10), B1 = V(10, -10),
                  B2 = V(20, -10);
  ASSERT_EQ(OblNMT.DodajTrojkatNMT(L, T1, B1, 0, ""), 1);
  ASSERT_EQ(OblNMT.DodajTrojkatNMT(T1, B1, B2, 0, ""), 1);
  ASSERT_EQ(OblNMT.DodajTrojkatNMT(T1, T2, B2, 0, ""), 1);
  ASSERT_EQ(OblNMT.DodajTrojkatNMT(T2, B2, R, 0, ""), 1);
  // One triangle far away, so that the rebuild runs.
  ASSERT_EQ(OblNMT.DodajTrojkatNMT(V(200, 200), V(210, 200), V(200, 210), 0, ""), 1);
  ModelPoprawny();
  GenNMT.ISTN_Do_NMT();
  int przeciete = 0;
  for (const auto& n : NMT.Linie) {
    const TKonceNMT l = NMT.Konce(n);
    przeciete += Przecinaja(0, 0, 30, 0, l.XA, l.YA, l.XB, l.YB);
  }
  ASSERT_EQ(przeciete, 3);
  const int32_t linii = NMT.IloscLinii;
  // Points: L 0, T1 1, B1 2, B2 3, T2 4, R 5.
  EXPECT_EQ(OblNMT.DodajLinieNMT(0, 5, false, false), 1);
  EXPECT_EQ(NMT.IloscLinii, linii - 3 + 1);
  EXPECT_EQ(NMT.IloscTrojkatow, 1);
  const TLiniaNMT& u = NMT.Linie.back();
  EXPECT_EQ(u.Uzytkownika, 1);
  EXPECT_EQ(u.Numer, NMT.IloscLinii - 1);
  for (const auto& n : NMT.Linie) {
    const TKonceNMT l = NMT.Konce(n);
    EXPECT_FALSE(Przecinaja(0, 0, 30, 0, l.XA, l.YA, l.XB, l.YB));
  }
  // With rebuild the gap is filled again and nothing crosses the break line.
  CzystyModel();
  ASSERT_EQ(OblNMT.DodajTrojkatNMT(L, T1, B1, 0, ""), 1);
  ASSERT_EQ(OblNMT.DodajTrojkatNMT(T1, B1, B2, 0, ""), 1);
  ASSERT_EQ(OblNMT.DodajTrojkatNMT(T1, T2, B2, 0, ""), 1);
  ASSERT_EQ(OblNMT.DodajTrojkatNMT(T2, B2, R, 0, ""), 1);
  ASSERT_EQ(OblNMT.DodajTrojkatNMT(V(200, 200), V(210, 200), V(200, 210), 0, ""), 1);
  EXPECT_EQ(OblNMT.DodajLinieNMT(0, 5, true, false), 1);
  EXPECT_GT(NMT.IloscTrojkatow, 1);
  for (const auto& n : NMT.Linie) {
    const TKonceNMT l = NMT.Konce(n);
    EXPECT_FALSE(Przecinaja(0, 0, 30, 0, l.XA, l.YA, l.XB, l.YB));
  }
  ModelPoprawny();
}

// A break line at survey coordinates 16.3 m long whose end Q lies 5 mm east of P's meridian
// (or north of its parallel), with lines leaving Q steeply back towards P's side and a line
// truly crossing it: only the crossing line goes, whichever way the break line runs.
TEST(Prymitywy, LiniaNieciaglosciPrawieWzdluzOsiUsuwaTylkoPrzeciete) {
  for (const bool polnoc : {true, false}) {
    CzystyModel();
    const double x0 = 7500231.417, y0 = 5800112.083;
    // (along, across) of the break line's direction
    auto pkt = [&](double wzdluz, double wpoprzek) {
      return polnoc ? testy::Pkt(x0 + wpoprzek, y0 + wzdluz, 200.0) : testy::Pkt(x0 + wzdluz, y0 + wpoprzek, 200.0);
    };
    // P 0, Q 1, beside Q 2 (back towards P, steep) and 3, 4 - 5 across the break line, 6 beside P
    testy::UstawPunkty(NMT, {pkt(0, 0), pkt(16.3, 0.005), pkt(12.6, -0.295), pkt(17.1, 3.0), pkt(8.0, -2.0),
                             pkt(8.002, 2.0), pkt(1.5, -0.12)});
    for (auto [a, b] : {std::pair{1, 2}, std::pair{3, 1}, std::pair{4, 5}, std::pair{6, 0}}) {
      testy::DodajLinieUzytkownika(NMT, a, b);
    }
    ASSERT_EQ(OblNMT.DodajLinieNMT(0, 1, false, false), 1);
    std::vector<std::pair<int32_t, int32_t>> linie;
    for (const TLiniaNMT& l : NMT.Linie) linie.push_back({l.PunktA, l.PunktB});
    const std::vector<std::pair<int32_t, int32_t>> oczekiwane = {{1, 2}, {3, 1}, {6, 0}, {0, 1}};
    EXPECT_EQ(linie, oczekiwane) << (polnoc ? "north-south" : "east-west");
  }
}

TEST(Prymitywy, PunktPonownieUzytyLubNowy) {
  struct Przypadek {
    double odsuniecie;
    int32_t punktow;
  };
  for (const Przypadek p : {Przypadek{0.005, 3}, Przypadek{0.02, 4}}) {
    CzystyModel();
    testy::UstawPunkty(NMT, {testy::Pkt(0, 0, 100), testy::Pkt(10, 0, 100), testy::Pkt(0, 10, 100)});
    // The third vertex beside the existing point (0, 10), moved away from the triangle.
    ASSERT_EQ(OblNMT.DodajTrojkatNMT(V(0, 0), V(10, 0), V(-p.odsuniecie, 10 + p.odsuniecie), 0,
                                     ""),
              1);
    EXPECT_EQ(NMT.IloscPunktow, p.punktow) << p.odsuniecie;
    EXPECT_EQ(NMT.IloscLinii, 3);
    ModelPoprawny();
  }
}

TEST(Prymitywy, PoleRowneMinimumNieJestDodawane) {
  CzystyModel();
  EXPECT_EQ(OblNMT.DodajTrojkatNMT(V(0, 0), V(1, 0), V(0, 0.02), 0, ""), 0);
  EXPECT_EQ(NMT.IloscPunktow, 0);
  EXPECT_EQ(OblNMT.DodajTrojkatNMT(V(0, 0), V(1, 0), V(0, 0.0201), 0, ""), 1);
}

TEST(Prymitywy, TenSamTrojkatDwaRazyJestOdrzucony) {
  CzystyModel();
  ASSERT_EQ(OblNMT.DodajTrojkatNMT(V(0, 0), V(10, 0), V(0, 10), 0, ""), 1);
  EXPECT_EQ(OblNMT.DodajTrojkatNMT(V(0, 0), V(10, 0), V(0, 10), 0, ""), 0);
  EXPECT_EQ(OblNMT.DodajTrojkatNMT(V(10, 0), V(0, 10), V(0, 0), 0, ""), 0);
  EXPECT_EQ(NMT.IloscTrojkatow, 1);
  // A neighbour on the free side of the shared line is still added.
  EXPECT_EQ(OblNMT.DodajTrojkatNMT(V(10, 0), V(0, 10), V(10, 10), 0, ""), 1);
  EXPECT_EQ(NMT.IloscTrojkatow, 2);
  ModelPoprawny();
}

TEST(Prymitywy, TrojkatNaroznikiILinie) {
  CzystyModel();
  ASSERT_EQ(OblNMT.DodajTrojkatNMT(V(0, 0, 1), V(10, 0, 2), V(0, 10, 3), 0x123456, "0,25H"), 1);
  const TTrojkatNMT& t = NMT.Trojkaty[0];
  // Corners (P3, P1, P2) opposite lines (P1P2, P2P3, P3P1).
  EXPECT_EQ(t.Punkt1, 2);
  EXPECT_EQ(t.Punkt2, 0);
  EXPECT_EQ(t.Punkt3, 1);
  const TRogiNMT r = NMT.Rogi(t);
  EXPECT_EQ(r.Z1, 3);
  EXPECT_EQ(r.Z2, 1);
  EXPECT_EQ(r.Z3, 2);
  EXPECT_EQ(t.Kolor, 0x123456);
  EXPECT_EQ(t.Typ.Litera, 'H');
  EXPECT_FLOAT_EQ(t.Typ.Wartosc, 0.25f);
  EXPECT_DOUBLE_EQ(NMT.Rogi(t).XS(), 10.0 / 3);
  const TLiniaNMT& l1 = NMT.Linie[t.Linia1];
  EXPECT_TRUE((l1.PunktA == 0 && l1.PunktB == 1));
}

TEST(Prymitywy, SiatkaTrzyNaTrzyDajeOsiem) {
  CzystyModel();
  SiatkaWezlow.Wiersze = 3;
  SiatkaWezlow.Kolumny = 3;
  SiatkaWezlow.W.assign(3, std::vector<TPunktXYZ>(3));
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) SiatkaWezlow.W[r][c] = V(c * 5.0, r * 5.0, 100 + r + c);
  }
  EXPECT_EQ(OblNMT.DodajTrojkatySiatki("", 0), 8);
  EXPECT_EQ(NMT.IloscTrojkatow, 8);
  EXPECT_EQ(NMT.IloscPunktow, 9);
  EXPECT_EQ(NMT.IloscLinii, 16);
  ModelPoprawny();
}

class Usuwanie : public ::testing::Test {
 protected:
  void SetUp() override {
    CzystyModel();
    SiatkaWezlow.Wiersze = 3;
    SiatkaWezlow.Kolumny = 3;
    SiatkaWezlow.W.assign(3, std::vector<TPunktXYZ>(3));
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 3; ++c) SiatkaWezlow.W[r][c] = V(c * 5.0, r * 5.0, 100 + r + c);
    }
    ASSERT_EQ(OblNMT.DodajTrojkatySiatki("", 0), 8);
  }
};

TEST_F(Usuwanie, TrojkatZLiniamiBezTrojkatow) {
  // The first triangle (0,0) (0,5) (5,5) has one outer line, (0,0)-(0,5): it goes with it.
  OblNMT.UsunNMTTroj(0);
  EXPECT_EQ(NMT.IloscTrojkatow, 7);
  EXPECT_EQ(NMT.IloscLinii, 15);
  for (const auto& n : NMT.Linie) {
    const TKonceNMT l = NMT.Konce(n);
    EXPECT_FALSE(l.XA == 0 && l.XB == 0 && l.YA + l.YB == 5);
  }
  ModelPoprawny();
}

TEST_F(Usuwanie, LiniaUzytkownikaZostaje) {
  NMT.Linie[0].Uzytkownika = 1;  // an outer line of triangle 0
  OblNMT.UsunNMTTroj(0);
  EXPECT_EQ(NMT.IloscTrojkatow, 7);
  EXPECT_EQ(NMT.IloscLinii, 16);
  EXPECT_EQ(NMT.Linie[0].Uzytkownika, 1);
  ModelPoprawny();
}

TEST_F(Usuwanie, LiniaZJejTrojkatami) {
  // An inner line carries two triangles.
  int32_t wewn = -1;
  for (int32_t i = 0; i < NMT.IloscLinii; ++i) {
    if (NMT.Linie[i].StronaDodatnia && NMT.Linie[i].StronaUjemna) wewn = i;
  }
  ASSERT_GE(wewn, 0);
  OblNMT.UsunNMTTrojLINIA(wewn);
  EXPECT_EQ(NMT.IloscTrojkatow, 6);
  EXPECT_EQ(NMT.IloscLinii, 15);
  int oznaczone = 0;
  for (const auto& p : NMT.Punkty) oznaczone += p.Znacznik;
  EXPECT_EQ(oznaczone, 4);
  ModelPoprawny();
  // Lines without triangles are then gone too.
  GenNMT.ISTN_Do_NMT();
  OblNMT.UsunLinieBezTrojNMT(false);
  ModelPoprawny();
  EXPECT_EQ(wlpro.ZapisacDoPliku, 1);
}

// The small triangles deleted where they lie in one pass give what the working set's deletion
// of each from the last gives (the same points, lines with their markers, triangles with their
// renumbered lines, the same resets and log lines), on grids with tiny cells at a corner and
// inside, a user line on a tiny triangle, a line without markers on a large triangle; where
// the one pass would act otherwise (a tiny triangle on a line without markers, a triangle
// already marked for deletion) it refuses and the set stays as it was.
TEST(Prymitywy, MaleTrojkatyUsunieteWZbiorzeJakPrzezZbiorRoboczy) {
  struct P {
    const char* opis;
    std::vector<double> x, y;  // the grid's columns and rows
    std::function<void(TZbiorNMT&)> zmien;
    bool wJednymPrzejsciu;
  };
  auto nic = [](TZbiorNMT&) {};
  auto male = [](const TZbiorNMT& z, const TTrojkatNMT& tr) {
    const TRogiNMT t = z.Rogi(tr);
    return std::fabs((t.X2 - t.X1) * (t.Y3 - t.Y1) - (t.X3 - t.X1) * (t.Y2 - t.Y1)) / 2 < 0.001;
  };
  const P tab[] = {
      {"corner", {0, 0.01, 5, 10}, {0, 0.05, 5, 10}, nic, true},
      {"inside", {0, 5, 5.01, 10}, {0, 5, 5.05, 10}, nic, true},
      {"two tiny cells", {0, 0.01, 5, 5.01, 10}, {0, 0.05, 5, 5.05, 10}, nic, true},
      {"user line on a tiny triangle", {0, 0.01, 5, 10}, {0, 0.05, 5, 10},
       [&](TZbiorNMT& z) {
         for (const TTrojkatNMT& t : z.Trojkaty)
           if (male(z, t)) {
             z.Linie[static_cast<size_t>(t.Linia1)].Uzytkownika = 1;
             break;
           }
       },
       true},
      {"line without markers on a large triangle", {0, 5, 5.01, 10}, {0, 5, 5.05, 10},
       [&](TZbiorNMT& z) {
         const TTrojkatNMT& t = z.Trojkaty.back();
         z.Linie[static_cast<size_t>(t.Linia2)].StronaDodatnia = 0;
         z.Linie[static_cast<size_t>(t.Linia2)].StronaUjemna = 0;
       },
       true},
      {"tiny triangle on a line without markers", {0, 0.01, 5, 10}, {0, 0.05, 5, 10},
       [&](TZbiorNMT& z) {
         for (const TTrojkatNMT& t : z.Trojkaty)
           if (male(z, t)) {
             TLiniaNMT& l = z.Linie[static_cast<size_t>(t.Linia3)];
             l.StronaDodatnia = l.StronaUjemna = l.Uzytkownika = 0;
           }
       },
       false},
      {"a triangle marked for deletion", {0, 0.01, 5, 10}, {0, 0.05, 5, 10},
       [](TZbiorNMT& z) { z.Trojkaty[3].DoUsuniecia = 1; }, false},
  };
  for (const P& p : tab) {
    CzystyModel();
    SiatkaWezlow.Wiersze = static_cast<int32_t>(p.y.size());
    SiatkaWezlow.Kolumny = static_cast<int32_t>(p.x.size());
    SiatkaWezlow.W.assign(p.y.size(), std::vector<TPunktXYZ>(p.x.size()));
    for (size_t r = 0; r < p.y.size(); ++r)
      for (size_t c = 0; c < p.x.size(); ++c) SiatkaWezlow.W[r][c] = V(5.0 * c, 5.0 * r, 100 + r + c);
    ASSERT_GT(OblNMT.DodajTrojkatySiatki("", 0), 0) << p.opis;
    // the grid's nodes moved to the columns and rows of the case (the grid's own triangles are
    // never that small)
    auto x = [&](double& v) { v = p.x[static_cast<size_t>(std::lround(v / 5.0))]; };
    auto y = [&](double& v) { v = p.y[static_cast<size_t>(std::lround(v / 5.0))]; };
    std::vector<TKonceNMT> konce;
    std::vector<TRogiNMT> rogi;
    for (const TLiniaNMT& l : std::as_const(NMT).Linie) konce.push_back(NMT.Konce(l));
    for (const TTrojkatNMT& t : std::as_const(NMT).Trojkaty) rogi.push_back(NMT.Rogi(t));
    for (TPunktNMT& q : NMT.Punkty) x(q.X), y(q.Y);
    for (size_t i = 0; i < konce.size(); ++i) {
      TKonceNMT& k = konce[i];
      x(k.XA), y(k.YA), x(k.XB), y(k.YB);
      NMT.UstawKonce(NMT.Linie[i], k);
    }
    for (size_t i = 0; i < rogi.size(); ++i) {
      TRogiNMT& r = rogi[i];
      x(r.X1), y(r.Y1), x(r.X2), y(r.Y2), x(r.X3), y(r.Y3);
      NMT.UstawRogi(NMT.Trojkaty[i], r);
    }
    p.zmien(NMT);
    const TZbiorNMT przed = NMT;
    std::vector<std::string> log;
    PortyZm().KomunikatLog = [&](const std::string& t) { log.push_back(t); };
    // the working set's way
    const uint64_t l0 = LicznikZmianDanych;
    int32_t oczekiwane = 0;
    for (int32_t i = NMT.IloscTrojkatow - 1; i >= 0; --i)
      if (male(NMT, NMT.Trojkaty[static_cast<size_t>(i)])) {
        OblNMT.UsunNMTTroj(i);
        ++oczekiwane;
      }
    ASSERT_GT(oczekiwane, 0) << p.opis;
    const TZbiorNMT wzor = NMT;
    const std::vector<std::string> logWzoru = std::move(log);
    const uint64_t zmianWzoru = LicznikZmianDanych - l0;
    // in one pass
    log.clear();
    TZbiorNMT z = przed;
    const uint64_t l1 = LicznikZmianDanych;
    int32_t usuniete = -1;
    const bool ok = OblNMT.UsunMaleTrojkatyWZbiorze(z, usuniete);
    ASSERT_EQ(ok, p.wJednymPrzejsciu) << p.opis;
    if (!ok) {
      EXPECT_TRUE(testy::TenSamModel(z, przed)) << p.opis;
      EXPECT_EQ(LicznikZmianDanych, l1) << p.opis;
      continue;
    }
    EXPECT_EQ(usuniete, oczekiwane) << p.opis;
    EXPECT_LT(z.IloscLinii, przed.IloscLinii) << p.opis;
    EXPECT_EQ(z.IloscPunktow, wzor.IloscPunktow) << p.opis;
    EXPECT_EQ(z.IloscLinii, wzor.IloscLinii) << p.opis;
    EXPECT_EQ(z.IloscTrojkatow, wzor.IloscTrojkatow) << p.opis;
    EXPECT_TRUE(testy::TenSamModel(z, wzor)) << p.opis;
    EXPECT_EQ(LicznikZmianDanych - l1, zmianWzoru) << p.opis;
    EXPECT_EQ(log, logWzoru) << p.opis;
  }
}

TEST(Prymitywy, UsunLinieITrojkatyZostawiaLinieUzytkownika) {
  CzystyModel();
  testy::UstawPunkty(TEREN, testy::Siatka(4, 10.0));
  testy::DodajLinieUzytkownika(TEREN, 0, 5);
  testy::DodajLinieUzytkownika(TEREN, 6, 11);
  GenNMT.GenerujAKTYWNY('T', TUstawieniaFormyNMT{});
  ASSERT_GT(TEREN.IloscTrojkatow, 0);
  GenNMT.ISTN_Do_NMT();
  GenNMT.UsunLinieTrojNMT(false, false);
  ASSERT_EQ(TEREN.IloscLinii, 2);
  EXPECT_EQ(TEREN.IloscTrojkatow, 0);
  for (const auto& l : TEREN.Linie) {
    EXPECT_EQ(l.Uzytkownika, 1);
    EXPECT_EQ(l.StronaDodatnia, 0);
    EXPECT_EQ(l.StronaUjemna, 0);
  }
}

}  // namespace
}  // namespace pelago
