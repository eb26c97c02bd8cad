#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include <string>
#include <vector>

#include "pelago/core/zmienne.h"
#include "pelago/surfaces/gen_nmt.h"
#include "pelago/surfaces/obl_nmt.h"
#include "pelago/surfaces/geometria_nmt.h"
#include "pelago/surfaces/zapytania.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/surfaces/os_trasy.h"
#include "pomoc_testow.h"

namespace pelago {
namespace {

using testy::CzystyModel;

// A 3 x 3 grid of 10 m with uneven levels, generated as TEREN.
void Teren() {
  CzystyModel();
  std::vector<TPunktNMT> v;
  const double z[9] = {100, 101, 103, 100.5, 102, 101, 99, 100, 104};
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) v.push_back(testy::Pkt(i * 10.0, j * 10.0, z[j * 3 + i]));
  }
  testy::UstawPunkty(TEREN, v);
  GenNMT.GenerujAKTYWNY('T', TUstawieniaFormyNMT{});
  ASSERT_EQ(TEREN.IloscTrojkatow, 8);
}

double Barycentrycznie(const TRogiNMT& t, double x, double y) {
  const double d = (t.Y2 - t.Y3) * (t.X1 - t.X3) + (t.X3 - t.X2) * (t.Y1 - t.Y3);
  const double a = ((t.Y2 - t.Y3) * (x - t.X3) + (t.X3 - t.X2) * (y - t.Y3)) / d;
  const double b = ((t.Y3 - t.Y1) * (x - t.X3) + (t.X1 - t.X3) * (y - t.Y3)) / d;
  return a * t.Z1 + b * t.Z2 + (1 - a - b) * t.Z3;
}

bool Wewnatrz(const TRogiNMT& t, double x, double y) {
  auto s = [](double ax, double ay, double bx, double by, double px, double py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
  };
  const double a = s(t.X1, t.Y1, t.X2, t.Y2, x, y), b = s(t.X2, t.Y2, t.X3, t.Y3, x, y),
               c = s(t.X3, t.Y3, t.X1, t.Y1, x, y);
  return (a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0);
}

TEST(Zapytania, PunktNaTERENJakInterpolacja) {
  Teren();
  for (double x = 0.5; x < 20; x += 3.1) {
    for (double y = 0.3; y < 20; y += 2.7) {
      TPunktNaPowierzchni w;
      PunktNaTEREN(123.0, x, y, w);
      ASSERT_EQ(w.Znaleziony, 1);
      int ostatni = -1;
      for (int t = 0; t < TEREN.IloscTrojkatow; ++t) {
        if (Wewnatrz(TEREN.Rogi(t), x, y)) ostatni = t;
      }
      ASSERT_GE(ostatni, 0);
      EXPECT_NEAR(w.Z, Barycentrycznie(TEREN.Rogi(ostatni), x, y), 1e-9);
      EXPECT_EQ(w.Pik, 123.0);
    }
  }
  TPunktNaPowierzchni w;
  PunktNaTEREN(0, 30, 30, w);
  EXPECT_EQ(w.Znaleziony, 0);
}

TEST(Zapytania, WspolnaKrawedzPozniejszyIWczesniejszy) {
  Teren();
  // Layer thicknesses tell the triangles apart.
  for (int t = 0; t < TEREN.IloscTrojkatow; ++t) TEREN.Trojkaty[t].Typ.Wartosc = 0.1f * (t + 1);
  const TLiniaNMT* l = nullptr;
  for (const auto& k : TEREN.Linie) {
    if (k.StronaDodatnia && k.StronaUjemna) {
      l = &k;
      break;
    }
  }
  ASSERT_NE(l, nullptr);
  const TKonceNMT k = TEREN.Konce(*l);
  const double x = (k.XA + k.XB) / 2, y = (k.YA + k.YB) / 2;
  int pierwszy = -1, ostatni = -1;
  for (int t = 0; t < TEREN.IloscTrojkatow; ++t) {
    if (Wewnatrz(TEREN.Rogi(t), x, y)) {
      if (pierwszy < 0) pierwszy = t;
      ostatni = t;
    }
  }
  ASSERT_NE(pierwszy, ostatni);
  TPunktNaPowierzchni w;
  PunktNaTEREN(0, x, y, w);
  EXPECT_FLOAT_EQ(w.Typ.Wartosc, 0.1f * (ostatni + 1));
  uint8_t jest = 0;
  double xo = 0, yo = 0, z = 0;
  RzednaSpoduTEREN(x, y, jest, xo, yo, z);
  EXPECT_EQ(jest, 1);
  EXPECT_NEAR(z, w.Z - 0.1f * (pierwszy + 1), 1e-6);
}

// A step in the ground: a flat half at 100 m for x in 0..10, a flat half at 101 m for x in
// 10..20, joined by a wall of two vertical triangles along x = 10 (no area in plan), which come
// first and last in the list. The level at any point is the flat half's, in the scan that stops at
// the first triangle found and in the one that keeps the last: a vertical face holds no point
// (its plane gives no level: -1,000,000 before).
TEST(Zapytania, PionowaSciana) {
  CzystyModel();
  testy::UstawPunkty(TEREN, {testy::Pkt(0, 0, 100), testy::Pkt(10, 0, 100), testy::Pkt(10, 10, 100),
                             testy::Pkt(0, 10, 100), testy::Pkt(10, 0, 101), testy::Pkt(20, 0, 101),
                             testy::Pkt(20, 10, 101), testy::Pkt(10, 10, 101)});
  auto trojkat = [](int a, int b, int c) {
    TTrojkatNMT t;
    t.Punkt1 = a;
    t.Punkt2 = b;
    t.Punkt3 = c;
    TEREN.RogiZPunktow(t);
    TEREN.DodajTrojkat(t);
  };
  trojkat(1, 2, 7);  // the wall
  trojkat(0, 1, 2);
  trojkat(0, 2, 3);
  trojkat(4, 5, 6);
  trojkat(4, 6, 7);
  trojkat(1, 7, 4);  // the wall
  const struct {
    double x, y, z;
  } tab[] = {{5, 5, 100}, {2, 8, 100}, {9.9, 0.1, 100}, {15, 5, 101}, {19, 9.5, 101}, {10.1, 3, 101}};
  for (const auto& p : tab) {
    SCOPED_TRACE(testing::Message() << p.x << " " << p.y);
    TPunktNaPowierzchni w;
    PunktNaTEREN(0, p.x, p.y, w);
    EXPECT_EQ(w.Znaleziony, 1);
    EXPECT_NEAR(w.Z, p.z, 1e-9);
    uint8_t jest = 0;
    double xo = 0, yo = 0, z = 0;
    RzednaSpoduTEREN(p.x, p.y, jest, xo, yo, z);
    EXPECT_EQ(jest, 1);
    EXPECT_NEAR(z, p.z, 1e-9);
  }
  // off the model: no triangle, the wall included
  TPunktNaPowierzchni w;
  PunktNaTEREN(0, 30, 5, w);
  EXPECT_EQ(w.Znaleziony, 0);
  // the plain inside test still finds the point in the wall (what the level queries must not use)
  EXPECT_TRUE(nmtgeo::PunktWTrojkacieXY(30, 5, 10, 0, 10, 10, 10, 10));
  EXPECT_FALSE(nmtgeo::PunktWTrojkacieZPolemXY(30, 5, 10, 0, 10, 10, 10, 10));
  EXPECT_FALSE(nmtgeo::PunktWTrojkacieZPolemXY(10, 5, 10, 0, 10, 10, 10, 0));
  CzystyModel();
}

// Along the grid diagonal the straight passes through the middle point (10, 10) of the model,
// where the crossings of the lines meeting there lie at their ends and do not count: the point
// itself gives the terrain line its level there, once.
TEST(Zapytania, ProstaPrzezPunktTINDajeJegoRzedna) {
  Teren();
  std::string k;
  ObliczTerenNiweletyProsta(0, k, 0.0f, 20, 20, 0, 0);
  int32_t wSrodku = 0;
  for (int32_t i = 0; i < TerenNiwelety.Ilosc; ++i) {
    const auto& p = TerenNiwelety[i];
    if (std::fabs(p.X - 10) < 1e-3 && std::fabs(p.Y - 10) < 1e-3) {
      ++wSrodku;
      EXPECT_NEAR(p.Rze, 102.0, 1e-4);
      EXPECT_NEAR(p.Pik, std::hypot(10.0, 10.0), 1e-4);
    }
  }
  EXPECT_EQ(wSrodku, 1);
  EXPECT_EQ(k.rfind("Obliczono teren. Punktów (eliminacja wyłączona) = ", 0), 0u) << k;
  // Every point lies on the surface.
  for (int32_t i = 0; i < TerenNiwelety.Ilosc; ++i) {
    const auto& p = TerenNiwelety[i];
    TPunktNaPowierzchni w;
    PunktNaTEREN(0, p.X, p.Y, w);
    EXPECT_NEAR(p.Rze, w.Z, 1e-3);
    EXPECT_NEAR(p.Pik, std::hypot(p.X, p.Y), 1e-3);
  }
  ObliczTerenNiweletyProsta(0, k, 0.0f, 50, 50, 40, 40);
  EXPECT_EQ(k, "Brak przecięć z terenem istniejącym.");
}

void Lista(const std::vector<std::pair<float, float>>& v) {
  TerenNiwelety.Oproznij();
  TerenNiweletyElim.Oproznij();
  for (auto [p, z] : v) TerenNiwelety.Dodaj({p, z, 0, 0});
}

std::vector<float> Piki() {
  std::vector<float> w;
  for (int32_t i = 0; i < TerenNiwelety.Ilosc; ++i) w.push_back(TerenNiwelety[i].Pik);
  return w;
}

TEST(Zapytania, PrzerzedzanieTabela) {
  struct Przypadek {
    std::vector<std::pair<float, float>> we;
    std::vector<float> wy;
  };
  const std::vector<Przypadek> tab = {
      {{{10.0f, 5.0f}, {10.03f, 5.005f}}, {10.03f}},
      {{{10.0f, 5.0f}, {10.03f, 5.02f}}, {10.0f, 10.03f}},
      {{{1.0f, 5.0f}, {1.02f, 5.0f}, {1.04f, 5.0f}}, {1.04f}},
      {{{3.0f, 1.0f}, {1.0f, 1.0f}, {2.0f, 1.0f}}, {1.0f, 2.0f, 3.0f}},
      // the foot of a wall: a crossing 4 cm before the next, a centimetre below it, holds the
      // wall's 10 m between it and the crossing a centimetre before: all three stay
      {{{5.0f, 90.0f}, {5.01f, 100.0f}, {5.05f, 100.008f}}, {5.0f, 5.01f, 5.05f}},
      // the same near points on a straight slope: the middle one goes
      {{{5.0f, 99.998f}, {5.01f, 100.0f}, {5.05f, 100.008f}}, {5.0f, 5.05f}},
  };
  for (const auto& p : tab) {
    Lista(p.we);
    SortujIPrzerzedz();
    EXPECT_EQ(Piki(), p.wy);
  }
}

TEST(Zapytania, EliminacjaCoDrugiego) {
  std::vector<std::pair<float, float>> v;
  for (int i = 0; i < 11; ++i) v.push_back({i * 0.5f, 100.0f + 0.02f * i * 0.5f});
  Lista(v);
  Eliminuj(0.02f, 1.0f);
  // The second, fourth, ... go; the first and the last two stay.
  EXPECT_EQ(Piki(), (std::vector<float>{0.0f, 1.0f, 2.0f, 3.0f, 4.0f, 4.5f, 5.0f}));
  EXPECT_EQ(TerenNiweletyElim.Ilosc, 4);
  // Points far apart stay.
  v.clear();
  for (int i = 0; i < 6; ++i) v.push_back({i * 2.0f, 100.0f});
  Lista(v);
  Eliminuj(0.02f, 1.0f);
  EXPECT_EQ(TerenNiwelety.Ilosc, 6);
}

TEST(Zapytania, UstawEliminacjePrzezDialog) {
  CzystyModel();
  PortyNMT().Wprowadz = [](TZapytanieWartosci& z) {
    EXPECT_EQ(z.Tytul, " Parametry eliminacja");
    EXPECT_EQ(z.Wartosci[0], "0,020");
    EXPECT_EQ(z.Wartosci[1], "1,00");
    z.Wartosci = {"5", "abc"};
    z.Wybor = true;
    return true;
  };
  UstawEliminacje();
  EXPECT_EQ(wlNMT.EliminacjaH, 1.0f);
  EXPECT_EQ(wlNMT.EliminacjaL, 5.0f);
  EXPECT_EQ(wlNMT.Eliminacja, 1);
}

TEST(Zapytania, TrasaBezTerenu) {
  CzystyModel();
  TWynikWpisu w;
  ObliczTerenNiweletyTrasa(0, w);
  EXPECT_EQ(w.Ok, 0);
  EXPECT_EQ(w.Komunikat,
            "Do obliczenia terenu niwelety potrzebne są teren istniejący oraz prawidłowa definicja "
            "trasy.");
  Teren();
  DaneUstawieniaTrasy.TrasaPoprawna = 1;
  PortyNMT().OsTrasy = [] {
    TOsTrasy o;
    o.XPocz = 1;
    o.YPocz = 5;
    o.PikPocz = 100;
    o.XKon = 19;
    o.YKon = 5;
    o.PikKon = 118;
    o.Cieciwy = {{1, 5, 19, 5, 100, 1}};
    return o;
  };
  ObliczTerenNiweletyTrasa(0, w);
  EXPECT_EQ(w.Ok, 1);
  EXPECT_EQ(TerenNiwelety[0].Pik, 100.0f);
  EXPECT_EQ(TerenNiwelety[TerenNiwelety.Ilosc - 1].Pik, 118.0f);
  EXPECT_EQ(w.Komunikat, "Obliczono teren niwelety dla trasy głównej. Punktów (eliminacja "
                         "wyłączona) = " + std::to_string(TerenNiwelety.Ilosc) + " szt.");
}

// A route A - W - B with an arc of 200 m and clothoids of 100 at W, over a plane of existing
// ground z = 100 + 0.01 x + 0.02 y.
TEST(Zapytania, OsObliczonejTrasyICieciwyNaPlaszczyznie) {
  CzystyModel();
  ZmienneProg.NowyModel();
  std::vector<TPunktNMT> v;
  for (int j = 0; j <= 8; ++j) {
    for (int i = 0; i <= 10; ++i) {
      v.push_back(testy::Pkt(-50.0 + i * 100.0, -50.0 + j * 100.0,
                             100.0 + 0.01 * (-50.0 + i * 100.0) + 0.02 * (-50.0 + j * 100.0)));
    }
  }
  testy::UstawPunkty(TEREN, v);
  wlNMT.Odleglosc = 150.0f;
  GenNMT.GenerujAKTYWNY('T', TUstawieniaFormyNMT{});
  ASSERT_GT(TEREN.IloscTrojkatow, 100);
  const double a = 0.6;
  std::vector<TZalomDane> z(3);
  z[1].X = 500;
  z[1].R = 200;
  z[1].A1 = z[1].A2 = 100;
  z[2].X = 500 + 400 * std::cos(a);
  z[2].Y = 400 * std::sin(a);
  ZalomyDane = z;
  DaneUstawieniaTrasy.IloscZalomow = 3;
  OblTrasa.ObliczTrase();
  ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
  const TZalomTrasy& w = ZalomyTrasy[1];
  ASSERT_EQ(w.JestKlotoida, 1);

  const TOsTrasy os = OsObliczonejTrasy();
  const double kat = std::fabs(w.KatKoncowy - w.KatPoczatkowy);
  const size_t nLuk = static_cast<size_t>(std::ceil(kat / (std::numbers::pi / 360.0)));
  ASSERT_EQ(os.Cieciwy.size(), 1 + 50 + nLuk + 50 + 1);
  EXPECT_EQ(os.XPocz, 0.0);
  EXPECT_EQ(os.PikKon, DaneUstawieniaTrasy.PikKon);
  double dlugosc = 0;
  for (size_t i = 0; i < os.Cieciwy.size(); ++i) {
    const TCieciwaOsi& c = os.Cieciwy[i];
    dlugosc += std::hypot(c.X2 - c.X1, c.Y2 - c.Y1);
    if (i + 1 < os.Cieciwy.size()) {
      EXPECT_NEAR(c.X2, os.Cieciwy[i + 1].X1, 1e-9);
      EXPECT_NEAR(c.Y2, os.Cieciwy[i + 1].Y1, 1e-9);
      EXPECT_LT(c.Pik1, os.Cieciwy[i + 1].Pik1);
    }
    // the arc's chords end on its circle
    if (i > 50 && i <= 50 + nLuk) {
      EXPECT_NEAR(std::hypot(c.X1 - w.XS, c.Y1 - w.YS), 200.0, 1e-5);
      EXPECT_NEAR(std::hypot(c.X2 - w.XS, c.Y2 - w.YS), 200.0, 1e-5);
    }
  }
  // the chords are as long as the route, less what they cut off the curves
  EXPECT_NEAR(dlugosc, DaneUstawieniaTrasy.PikKon - DaneUstawieniaTrasy.PikPocz, 0.01);
  EXPECT_NEAR(os.Cieciwy.back().X2, z[2].X, 1e-9);
  EXPECT_NEAR(os.Cieciwy.front().X1, 0.0, 1e-9);

  // the terrain line along the route takes the plane's levels where the chords cross the lines
  TWynikWpisu wynik;
  ObliczTerenNiweletyTrasa(0, wynik);
  ASSERT_EQ(wynik.Ok, 1);
  ASSERT_GT(TerenNiwelety.Ilosc, 10);
  EXPECT_EQ(TerenNiwelety[0].Pik, 0.0f);
  for (int32_t i = 0; i < TerenNiwelety.Ilosc; ++i) {
    const TPunktTerenuNiwelety& p = TerenNiwelety[i];
    EXPECT_NEAR(p.Rze, 100.0 + 0.01 * p.X + 0.02 * p.Y, 2e-3) << i;
    if (i > 0) {
      EXPECT_GE(p.Pik, TerenNiwelety[i - 1].Pik);
    }
  }
  ZmienneProg.NowyModel();
}

TEST(Zapytania, LukCieciwyCoPolStopnia) {
  const auto c = CieciwyLuku(1, 10.0, 0.1, 0.0, 100.0, 0, 0);
  // 0.1 rad is 5.73 degrees: 12 chords, the last ending at the end angle.
  ASSERT_EQ(c.size(), 12u);
  EXPECT_NEAR(c.back().X2, 100 * std::cos(0.1), 1e-9);
  EXPECT_NEAR(c[1].Pik1, 10.0 + 100 * std::numbers::pi / 360, 1e-9);
}

// The chords of a clothoid end on the true curve (Fresnel integrals by quadrature), also on a
// hairpin's clothoid that turns through 180 degrees, where three series terms alone would miss
// by metres; a right-hand clothoid is the mirror image, and an exit clothoid counts its
// chainage back from its end.
TEST(Zapytania, KlotoidaCieciwyNaKrzywejFresnela) {
  struct Przypadek {
    double A, R;
  };
  const Przypadek przypadki[] = {{150.0, 300.0}, {60.0, 20.0}};
  for (const Przypadek& p : przypadki) {
    const double L = p.A * p.A / p.R;
    auto fresnel = [&](double s, double& x, double& y) {
      const int n = 4000;
      x = y = 0.0;
      for (int k = 0; k < n; ++k) {
        const double t = (k + 0.5) * s / n;
        x += std::cos(t * t / (2 * p.A * p.A)) * s / n;
        y += std::sin(t * t / (2 * p.A * p.A)) * s / n;
      }
    };
    const double kat = 0.3, x0 = 10.0, y0 = -5.0;
    for (const bool lewa : {true, false}) {
      const auto c = CieciwyKlotoidy(true, p.A, p.R, x0, y0, kat, lewa, 100.0);
      ASSERT_EQ(c.size(), 50u);
      for (size_t i = 0; i < c.size(); i += 7) {
        const double s = L * static_cast<double>(i + 1) / 50.0;
        double u = 0, v = 0;
        fresnel(s, u, v);
        if (!lewa) v = -v;
        EXPECT_NEAR(c[i].X2, x0 + u * std::cos(kat) - v * std::sin(kat), 1e-5) << p.A << " " << i;
        EXPECT_NEAR(c[i].Y2, y0 + u * std::sin(kat) + v * std::cos(kat), 1e-5) << p.A << " " << i;
        EXPECT_NEAR(c[i].Pik1, 100.0 + s - L / 50.0, 1e-9);
      }
    }
    const auto w = CieciwyKlotoidy(false, p.A, p.R, x0, y0, kat, true, 100.0);
    EXPECT_NEAR(w.front().Pik1, 100.0 + L, 1e-9);
    EXPECT_EQ(w.front().Znak, -1);
  }
}

TEST(Zapytania, PowierzchniaPROJ) {
  Teren();
  WspP = TEREN;
  WspP.Trojkaty[0].Typ.Litera = 'H';
  EXPECT_DOUBLE_EQ(PowierzchniaPROJ('A'), 400.0);
  EXPECT_DOUBLE_EQ(PowierzchniaPROJ('H'), 50.0);
}

}  // namespace
}  // namespace pelago

namespace pelago {
namespace {

TEST(Zapytania, SiatkaTrojkatowJakPrzegladanie) {
  Teren();
  const TSiatkaTrojkatow s(TEREN);
  for (double x = -1; x <= 21; x += 0.5) {
    for (double y = -1; y <= 21; y += 0.5) {
      int32_t w = -1;
      for (int32_t t = 0; t < TEREN.IloscTrojkatow; ++t) {
        const TRogiNMT tr = TEREN.Rogi(t);
        if (nmtgeo::PunktWTrojkacieXY(x, y, tr.X1, tr.Y1, tr.X2, tr.Y2, tr.X3, tr.Y3)) w = t;
      }
      ASSERT_EQ(s.OstatniTrojkat(x, y), w) << x << " " << y;
    }
  }
}

}  // namespace
}  // namespace pelago

namespace pelago {
namespace {

// Tiny triangles crossing the grid's cell lines by 0.01 mm, far from the list's first corner:
// every corner of a triangle must find that triangle (they are all disjoint), wherever the
// model lies.
TEST(Zapytania, SiatkaTrojkatowNaGranicachKomorek) {
  struct Przypadek {
    double X0, Y0;
  };
  const Przypadek przypadki[] = {{0.0, 0.0}, {5600000.0, 6010000.0}, {-300000.5, 250000.25}};
  // 10,000 triangles over 1000 m x 1000 m: cells of 20 m, their lines at X0 + 20 i
  constexpr int kIle = 10000;
  constexpr double d = 1e-5, s = 1e-3;
  for (const Przypadek& p : przypadki) {
    TZbiorNMT z;
    auto trojkat = [&](double x1, double y1, double x2, double y2, double x3, double y3) {
      TTrojkatNMT t;
      t.Punkt1 = z.DodajPunkt(testy::Pkt(x1, y1, 0));
      t.Punkt2 = z.DodajPunkt(testy::Pkt(x2, y2, 0));
      t.Punkt3 = z.DodajPunkt(testy::Pkt(x3, y3, 0));
      z.RogiZPunktow(t);
      z.DodajTrojkat(t);
    };
    const double x0 = p.X0, y0 = p.Y0;
    // the corners of the model's box; the list's first corner off the box's
    trojkat(x0 + 0.3, y0 + 0.7, x0, y0 + 0.7, x0 + 0.3, y0);
    trojkat(x0 + 1000, y0 + 1000, x0 + 999.7, y0 + 1000, x0 + 1000, y0 + 999.7);
    for (int i = 1; i < 50; ++i) {
      for (int j = 1; j < 50; ++j) {
        const double bx = x0 + 20.0 * i, by = y0 + 20.0 * j;
        if ((i + j) % 2 == 0)  // starting just before the lines
          trojkat(bx - d, by - d, bx - d + s, by - d, bx - d, by - d + s);
        else  // ending just after them
          trojkat(bx + d, by + d, bx + d - s, by + d, bx + d, by + d - s);
      }
    }
    for (int k = 0; z.IloscTrojkatow < kIle; ++k) {
      const double x = x0 + 20.0 * (k % 50) + 10.0 + 0.01 * (k / 2500), y = y0 + 20.0 * (k / 50 % 50) + 10.0;
      trojkat(x, y, x + s, y, x, y + s);
    }
    const TSiatkaTrojkatow siatka(z);
    for (int32_t t = 0; t < z.IloscTrojkatow; ++t) {
      const TRogiNMT r = z.Rogi(t);
      const double xy[4][2] = {{r.X1, r.Y1}, {r.X2, r.Y2}, {r.X3, r.Y3}, {r.XS(), r.YS()}};
      for (const auto& q : xy) {
        ASSERT_EQ(siatka.OstatniTrojkat(q[0], q[1]), t) << p.X0 << " " << q[0] << " " << q[1];
        ASSERT_EQ(siatka.PierwszyTrojkat(q[0], q[1]), t) << p.X0 << " " << q[0] << " " << q[1];
        ASSERT_EQ(siatka.IleZawiera(q[0], q[1]), 1) << p.X0 << " " << q[0] << " " << q[1];
      }
    }
  }
}

}  // namespace
}  // namespace pelago
