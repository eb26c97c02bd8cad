// Cut, fill, milling and levelling of the macro line and of the normal method's design outline,
// each area checked against trapezoid sums and shoelace areas computed here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "pomoc.h"
#include "tarvo2/sections/makro_obl.h"
#include "tarvo2/sections/makro_szablony.h"

namespace tarvo2 {
namespace {

using test::Pkt;
using Polilinia = std::vector<std::pair<double, double>>;

// Elevation of a polyline at x (vertical steps: the first point of the step).
double Na(const Polilinia& l, double x) {
  for (size_t i = 0; i + 1 < l.size(); ++i) {
    const auto& a = l[i];
    const auto& b = l[i + 1];
    if (a.first <= x && x <= b.first && b.first > a.first)
      return a.second + (b.second - a.second) * (x - a.first) / (b.first - a.first);
  }
  return x < l.front().first ? l.front().second : l.back().second;
}

// Trapezoid sum of f over [a, b].
double Trapez(const std::function<double(double)>& f, double a, double b, int n = 200000) {
  const double h = (b - a) / n;
  double s = (f(a) + f(b)) / 2;
  for (int i = 1; i < n; ++i) s += f(a + i * h);
  return s * h;
}

double Shoelace(const Polilinia& p) {
  double s = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const auto& a = p[i];
    const auto& b = p[(i + 1) % p.size()];
    s += a.first * b.second - b.first * a.second;
  }
  return std::fabs(s) / 2;
}

class WykopNasyp : public ::testing::Test {
 protected:
  void SetUp() override {
    test::NowyStan(100.0);
    test::DodajPrzekroj(0.0);
    WyczyscElementyOpis();
  }
  static DanePrzekroju& S() { return TabelaPP[0]; }
  // One element whose bottom line is the design outline.
  static void Element(double x1, double y1, double x2, double y2) {
    ElementyOpis2.push_back(OdcinekOpis{x1, y1, x2, y2, TTypNawierzchni{0.3f, 'N', -1}});
    TrojkatyOpis.push_back(TrojkatOpis{x1, y1 + 0.3, x2, y2 + 0.3, x1, y1 + 0.3, {}, false, false});
  }
};

TEST_F(WykopNasyp, MakroNaPlaskimTerenie) {
  makro::UstawPolowkiStart();
  wlPP.Makroniwelacja = 1;
  wlPP.DhMakro = 0.75f;
  wlPP.MakroLewa = "MakLewa";
  wlPP.MakroPrawa = "MakPrawa";
  test::UstawListe(S().Teren, {{-20, 99}, {20, 99}});
  makro::ObliczMakro(0, 100.0);
  makro::WypelnieniaMakro(0, false);
  Polilinia l;
  for (int32_t i = 0; i < IloscLiniaMakro; ++i) l.emplace_back(LiniaMakro[i].X, LiniaMakro[i].Y);
  const double a = l.front().first, b = l.back().first;
  const double nasyp = Trapez([&](double x) { return std::max(Na(l, x) - 99.0, 0.0); }, a, b);
  EXPECT_NEAR(S().PowNasypMakro, nasyp, 1e-3);
  // the ditch below the terrain: a 1.0 x 0.22 rectangle
  EXPECT_NEAR(S().PowWykopMakro, Shoelace({{3.5, 99}, {4.5, 99}, {4.5, 98.78}, {3.5, 98.78}}),
              1e-4);
}

TEST_F(WykopNasyp, ProjektPowyzejTerenuINawierzchniaIstniejaca) {
  struct Przypadek {
    const char* opis;
    std::vector<Pkt> teren;
    Polilinia projekt;
    double wykop;
    double nasyp;
  };
  // The trapezoid sums of the plain cases; the special letters have their own expectations.
  const Polilinia nad{{-5, 100}, {5, 100.5}};
  const double nasypNad =
      Trapez([&](double x) { return Na(nad, x) - 99.0; }, -5, 5);  // all above the terrain
  const Przypadek p[] = {
      {"projekt nad terenem", {{-10, 99}, {10, 99}}, nad, 0.0, nasypNad},
      // existing pavement from -10 to 0: neither cut nor fill there
      {"nawierzchnia N", {{-10, 99, 'N', 0.1f}, {0, 99}, {10, 99}}, {{-10, 98.5}, {10, 98.5}},
       10 * 0.5, 0.0},
      // humus 0.2: a design 0.1 under the surface is no cut, its strip is partly filled again
      {"humus 0.2", {{-10, 99, 'H', 0.2f}, {10, 99}}, {{-10, 98.9}, {10, 98.9}}, 0.0, 20 * 0.1},
      // a terrain crossing in one segment: a cut and a fill triangle
      {"przeciecie", {{-10, 99}, {10, 99}}, {{-10, 98}, {10, 100}}, 5.0, 5.0},
  };
  for (const Przypadek& c : p) {
    WyczyscElementyOpis();
    test::UstawListe(S().Teren, {});
    ListaPktPrzekroju& t = S().Teren;
    for (const Pkt& q : c.teren) {
      ++t.Ilosc;
      t.Pkt[t.Ilosc] = PktPrzekroju{q.odc, q.rze, TTypNawierzchni{q.wartosc, q.litera, q.numer}};
    }
    Element(c.projekt[0].first, c.projekt[0].second, c.projekt[1].first, c.projekt[1].second);
    makro::ObliczMakro(0, 100.0);  // macro-levelling off: the terrain copy
    makro::WypelnieniaWykopNasyp(0, false);
    EXPECT_NEAR(S().PowWykop, c.wykop, 1e-3) << c.opis;
    EXPECT_NEAR(S().PowNasyp, c.nasyp, 1e-3) << c.opis;
  }
}

TEST_F(WykopNasyp, BezElementowBezWykopuINasypu) {
  test::UstawListe(S().Teren, {{-10, 99}, {10, 99}});
  S().PowWykop = 3.0f;
  S().PowNasyp = 6.86f;  // left by an earlier method
  makro::ObliczMakro(0, 100.0);
  makro::WypelnieniaWykopNasyp(0, false);
  EXPECT_FLOAT_EQ(S().PowWykop, 0.0f);
  EXPECT_FLOAT_EQ(S().PowNasyp, 0.0f);
}

TEST_F(WykopNasyp, WaskiKawalekNasypuPominiety) {
  // a terrain spike 0.008 wide pokes through a level design: its two pieces are narrower than
  // 0.01, so the fill runs straight under it; the cut keeps the spike's top
  test::UstawListe(S().Teren, {{-10, 98}, {0, 98}, {0.004f, 100}, {0.008f, 98}, {10, 98}});
  Element(-10, 99, 10, 99);
  makro::ObliczMakro(0, 100.0);
  makro::WypelnieniaWykopNasyp(0, false);
  EXPECT_NEAR(S().PowNasyp, 20.0, 1e-4);
  EXPECT_GT(S().PowWykop, 0.001);
  EXPECT_LT(S().PowWykop, 0.01);
}

class Frezowanie : public WykopNasyp {
 protected:
  void SetUp() override {
    WykopNasyp::SetUp();
    DaneNawierzchni n;
    n.Typ = 'N';
    n.Numer = 1;
    n.Warstwy[0] = {4.0f, "NAS"};
    n.Warstwy[1] = {6.0f, "NAW"};
    n.Warstwy[2] = {20.0f, "PODB"};
    n.IloscWarstw = 3;
    n.H = 30.0f;
    KatalogNawierzchni = {n};
    IloscNawierzchni = 1;
    test::UstawListe(S().Teren, {{-10, 100, 'N', 0.1f}, {10, 100}});
  }
  static void Gora(double x1, double y1, double x2, double y2) {
    TrojkatyOpis = {TrojkatOpis{x1, y1, x2, y2, x1, y1, TTypNawierzchni{0.3f, 'N', 0}, true, true}};
  }
};

TEST_F(Frezowanie, MinimalnaGlebokoscISpodPowyzejIstniejacej) {
  struct Przypadek {
    float minFrez;
    double frez;
    double wyrownanie;
  };
  // new top 0.2 above the existing surface, bituminous layers 0.10: the new bottom lies 0.1 above
  for (const Przypadek& c : {Przypadek{0.0f, 0.0, 6 * 0.1}, Przypadek{0.04f, 6 * 0.04, 6 * 0.14}}) {
    RemontMinFrez = c.minFrez;
    Gora(-3, 100.2, 3, 100.2);
    makro::ObliczFrezowanie(0, false, false, false);
    EXPECT_NEAR(S().PowFrez, c.frez, 1e-5) << c.minFrez;
    EXPECT_NEAR(S().PowWyrownawcza, c.wyrownanie, 1e-5) << c.minFrez;
  }
}

TEST_F(Frezowanie, SpodPrzecinaIstniejacaTrapezy) {
  RemontMinFrez = 0.02f;
  const double hb = 0.10, m = RemontMinFrez;
  for (const auto& [y1, y2] : {std::pair{100.0, 100.2}, std::pair{100.2, 100.0}}) {
    Gora(-3, y1, 3, y2);
    RzedneFrezowania.clear();
    makro::ObliczFrezowanie(0, false, false, true);
    const Polilinia spod{{-3, y1 - hb}, {3, y2 - hb}};
    const double frez =
        Trapez([&](double x) { return std::max(100.0 - Na(spod, x), m); }, -3, 3);
    const double wyr =
        Trapez([&](double x) { return std::max(Na(spod, x) - (100.0 - m), 0.0); }, -3, 3);
    EXPECT_NEAR(S().PowFrez, frez, 1e-4) << y1;
    EXPECT_NEAR(S().PowWyrownawcza, wyr, 1e-4) << y1;
    EXPECT_FALSE(RzedneFrezowania.empty());
  }
  // only a designed pavement over an existing one is milled
  test::UstawListe(S().Teren, {{-10, 100, 'H', 0.1f}, {10, 100}});
  makro::ObliczFrezowanie(0, false, false, false);
  EXPECT_FLOAT_EQ(S().PowFrez, 0.0f);
  EXPECT_FLOAT_EQ(S().PowWyrownawcza, 0.0f);
}

TEST_F(Frezowanie, NakladkiISumyElementow) {
  Gora(-3, 100.2, 3, 100.2);
  TrojkatyOpis.push_back(TrojkatOpis{3, 100.2, 5, 100.0, 3, 100.2, TTypNawierzchni{0.15f, 'C', -1}});
  TrojkatyOpis.push_back(TrojkatOpis{5, 100.0, 6, 100.0, 5, 100.0, TTypNawierzchni{0.1f, 'N', 7}});
  makro::SumyNakladek(0, false);
  EXPECT_NEAR(S().SzerScieralna, 6.0, 1e-6);
  EXPECT_NEAR(S().PowScieralna, 6 * 0.04, 1e-6);
  EXPECT_NEAR(S().PowWiazaca, 6 * 0.06, 1e-6);
  S().PowChodnik = S().SzerChodnik = 0;
  makro::SumyElementow(0);
  EXPECT_NEAR(S().PowChodnik, 2 * 0.15, 1e-6);
  EXPECT_NEAR(S().SzerChodnik, std::hypot(2.0, 0.2), 1e-6);
}

}  // namespace
}  // namespace tarvo2
