// Line and arc bands: their PROJ triangles and points against levels computed here from the
// band's definition (base + |d| * c(s) at every generated vertex), the list operations and the
// bands' part in the plan's edit commands.
#include "pelago/surfaces/gen_pasy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "pelago/core/ekran_widok.h"
#include "pelago/core/niweleta_obl.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/liczby_pliku.h"
#include "pelago/surfaces/proj.h"
#include "pomoc_testow.h"

namespace pelago {
namespace {

constexpr double kPi = 3.14159265358979;

class PasyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testy::CzystyModel();
    ZmienneProg.NowyModel();
    NMT.Oproznij();
    ZegarPasow() = [] { return txt::TDateTime(46000.5); };
  }
  void TearDown() override { ZegarPasow() = [] { return txt::Now(); }; }

  static TGenLinia Linia(double x1, double y1, double z1, double x2, double y2, double z2) {
    TGenLinia g = EdGenLinia;
    g.Punkty[1] = {x1, y1, z1};
    g.Punkty[2] = {x2, y2, z2};
    return GLin.ObliczNarozniki(g);
  }
  static TGenLuk Luk(double cx, double cy, double R, double a1deg, double a2deg, bool lewy) {
    TGenLuk g = EdGenLuk;
    g.Punkty[0] = {cx, cy, 0};
    g.WartoscLuku = static_cast<float>(R);
    g.ParaLuku = {static_cast<float>(a1deg * kPi / 180), static_cast<float>(a2deg * kPi / 180)};
    g.Lewy = lewy ? 1 : 0;
    return GLuk.ObliczNarozniki(g);
  }
};

// Vertices of the NMT working set's triangles.
std::vector<TPunktXYZ> Wierzcholki() {
  std::vector<TPunktXYZ> v;
  for (int32_t i = 0; i < NMT.IloscTrojkatow; ++i) {
    const TRogiNMT t = NMT.Rogi(i);
    v.push_back({t.X1, t.Y1, t.Z1});
    v.push_back({t.X2, t.Y2, t.Z2});
    v.push_back({t.X3, t.Y3, t.Z3});
  }
  return v;
}

// Station along the axis and offset (positive to the right) of a plan point.
void StacjaOdsuniecie(const TGenLinia& g, double x, double y, double& s, double& d) {
  const TPunktXYZ &a = g.Punkty[1], &b = g.Punkty[2];
  const double L = std::hypot(b.X - a.X, b.Y - a.Y);
  const double ux = (b.X - a.X) / L, uy = (b.Y - a.Y) / L;
  s = (x - a.X) * ux + (y - a.Y) * uy;
  d = (x - a.X) * uy - (y - a.Y) * ux;
}

// The level of a line band at a plan point by its definition.
double PoziomLinii(const TGenLinia& g, double x, double y) {
  double s = 0, d = 0;
  StacjaOdsuniecie(g, x, y, s, d);
  const TPunktXYZ &a = g.Punkty[1], &b = g.Punkty[2];
  const double t = s / std::hypot(b.X - a.X, b.Y - a.Y);
  const auto& c = g.Spadki;  // L1, L2, P1, P2
  const double spadek = d < 0 ? c[0] + (c[1] - c[0]) * t : c[2] + (c[3] - c[2]) * t;
  return a.Z + (b.Z - a.Z) * t + std::fabs(d) * spadek;
}

TEST_F(PasyTest, LineBandTrianglesFollowTheBandLevelsWithTheirNet) {
  struct Przypadek {
    const char* nazwa;
    float L1, L2, P1, P2, sL1, sL2, sP1, sP2, krok, poprzek;
    std::set<double> stacje;  // expected distinct stations
    int32_t nL, nP;
  };
  const Przypadek przypadki[] = {
      {"12 m step 5", 3.5f, 3.5f, 3.5f, 3.5f, 0.02f, -0.02f, 0.02f, -0.02f, 5, 3, {0, 4, 8, 12}, 2, 2},
      {"left widths 3.5 to 7.2 step 3", 3.5f, 7.2f, 3.5f, 3.5f, 0.02f, 0.02f, 0.02f, 0.02f, 5, 3, {0, 4, 8, 12}, 3, 2},
      {"step across beyond both widths", 2.0f, 2.5f, 1.0f, 1.5f, 0.03f, 0.01f, -0.04f, 0.05f, 5, 4, {0, 4, 8, 12}, 1, 1},
      {"right falls differ from the left ones", 3.0f, 3.0f, 4.0f, 2.0f, 0.02f, 0.02f, -0.05f, 0.03f, 7, 2, {0, 6, 12}, 2, 3},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    NMT.Oproznij();
    // an oblique 12 m axis from (10, 20) rising from 100 to 101.2
    TGenLinia g = EdGenLinia;
    g.Punkty[1] = {10, 20, 100};
    g.Punkty[2] = {10 + 12 * 0.6, 20 + 12 * 0.8, 101.2};
    g.Szerokosci = {p.L1, p.L2, p.P1, p.P2, 5.0f};
    g.Spadki = {p.sL1, p.sL2, p.sP1, p.sP2};
    g = GLin.ObliczNarozniki(g);
    const int32_t n = GLin.GenerujTrojkaty(g, p.krok, p.poprzek);
    const int32_t pary = static_cast<int32_t>(p.stacje.size()) - 1;
    EXPECT_EQ(n, 2 * pary * (p.nL + p.nP));
    EXPECT_EQ(NMT.IloscTrojkatow, n);
    std::set<double> stacje;
    double minD = 0, maxD = 0;
    for (const TPunktXYZ& v : Wierzcholki()) {
      EXPECT_NEAR(v.Z, PoziomLinii(g, v.X, v.Y), 1e-4);
      double s = 0, d = 0;
      StacjaOdsuniecie(g, v.X, v.Y, s, d);
      stacje.insert(std::round(s * 1000) / 1000);
      // offsets are whole divisions of the width at the station
      const double t = s / 12.0;
      const double w = d < 0 ? p.L1 + (p.L2 - p.L1) * t : p.P1 + (p.P2 - p.P1) * t;
      const double k = std::fabs(d) / (w / (d < 0 ? p.nL : p.nP));
      EXPECT_NEAR(k, std::round(k), 1e-4);
      minD = std::min(minD, d);
      maxD = std::max(maxD, d);
    }
    EXPECT_EQ(stacje, p.stacje);
    EXPECT_NEAR(minD, -std::max(p.L1, p.L2), 1e-4);
    EXPECT_NEAR(maxD, std::max(p.P1, p.P2), 1e-4);
  }
  // the surface meets the right corners' levels
  TGenLinia g = Linia(0, 0, 50, 10, 0, 52);
  g.Szerokosci = {3, 3, 4, 2, 5};
  g.Spadki = {0.02f, 0.02f, -0.05f, 0.03f};
  g = GLin.ObliczNarozniki(g);
  EXPECT_NEAR(g.Punkty[4].Z, 50 - 4 * 0.05, 1e-6);
  EXPECT_NEAR(g.Punkty[5].Z, 52 + 2 * 0.03, 1e-6);
  EXPECT_NEAR(g.Punkty[4].Y, -4, 1e-9);  // right of an eastward axis is south
  EXPECT_NEAR(g.Punkty[6].Y, 3, 1e-9);
}

TEST_F(PasyTest, LineBandSplitsEachQuadFromTheInnerPointAtTheLowerStation) {
  // one division each side, one station pair: the left half first; each quad is cut along the
  // diagonal from the axis point at station 0 to the outer point at the higher station
  TGenLinia g = Linia(0, 0, 10, 4, 0, 10);
  g.Szerokosci = {1, 1, 1, 1, 5};
  g = GLin.ObliczNarozniki(g);
  ASSERT_EQ(GLin.GenerujTrojkaty(g, 5, 2), 4);
  auto maKrawedz = [](const TRogiNMT& t, double xa, double ya, double xb, double yb) {
    const double x[3] = {t.X1, t.X2, t.X3}, y[3] = {t.Y1, t.Y2, t.Y3};
    auto jest = [&](double px, double py) {
      for (int i = 0; i < 3; ++i)
        if (std::fabs(x[i] - px) < 1e-9 && std::fabs(y[i] - py) < 1e-9) return true;
      return false;
    };
    return jest(xa, ya) && jest(xb, yb);
  };
  for (int i = 0; i < 4; ++i) {
    const TRogiNMT t = NMT.Rogi(i);
    const double znak = i < 2 ? 1.0 : -1.0;  // left (north of an eastward axis), then right
    EXPECT_GT(znak * (t.Y1 + t.Y2 + t.Y3), 0.5) << i;
    EXPECT_TRUE(maKrawedz(t, 0, 0, 4, znak)) << i;
    EXPECT_FALSE(maKrawedz(t, 4, 0, 0, znak)) << i;
  }
}

TEST_F(PasyTest, LineBandPointAtAnOffsetFollowsTheInterpolatedCrossFall) {
  TGenLinia g = Linia(0, 0, 100, 20, 0, 100);
  g.Spadki = {0.02f, -0.02f, 0.0f, 0.0f};
  GLin.Pas = GLin.ObliczNarozniki(g);
  GLin.Dlugosc = 20;
  EXPECT_NEAR(GLin.PunktPasa(0, -2).Z, 100.04, 1e-6);
  EXPECT_NEAR(GLin.PunktPasa(20, -2).Z, 99.96, 1e-6);
  EXPECT_NEAR(GLin.PunktPasa(10, -2).Z, 100.0, 1e-6);
  EXPECT_NEAR(GLin.PunktPasa(10, -2).Y, 2.0, 1e-9);
}

TEST_F(PasyTest, ProfileModeMapsDistancesOntoTheProfileFromItsStartStation) {
  NiweletaXYRO n;
  n.Nazwa = "N1";
  n.Punkty = {{100, 50, 0, ""}, {200, 60, 0, ""}};
  n.IloscPunktow = 2;
  ObliczElementyXYRO(n);
  NiweletyXYRO.Dodaj(n);
  TGenLinia g = Linia(0, 0, 0, 20, 0, 0);
  g.ZNiwelety = 1;
  g.Tekst = "N1";
  g.PikP = 120;
  g.Szerokosci = {2, 2, 2, 2, 5};
  g.Spadki = {0, 0, 0, 0};
  ASSERT_GT(GLin.GenerujTrojkaty(g, 5, 3), 0);
  for (const TPunktXYZ& v : Wierzcholki()) EXPECT_NEAR(v.Z, 50 + (120 + v.X - 100) * 0.1, 1e-4) << v.X;
  double maxX = 0;
  for (const TPunktXYZ& v : Wierzcholki()) maxX = std::max(maxX, v.X);
  EXPECT_NEAR(maxX, 20, 1e-4);  // the profile stations 120..140 span the band
  // a profile name that does not exist gives nothing
  NMT.Oproznij();
  g.Tekst = "brak";
  EXPECT_EQ(GLin.GenerujTrojkaty(g, 5, 3), 0);
  EXPECT_EQ(NMT.IloscTrojkatow, 0);
}

TEST_F(PasyTest, ShapeModeTakesTheShapeFunctionsAndKeepsTypedCorners) {
  TFunkcjaKsztaltuCentralna f;
  f.Typ = 1;
  f.X = 5;
  f.Y = 0;
  f.r = 20;
  f.h = 2;
  f.sp = 0.1f;
  FunkcjeCentralne.Dodaj(f);
  TGenLinia g = Linia(0, 0, 100, 10, 0, 100);
  g.ZFunkcji = 1;
  g = GLin.ObliczNarozniki(g);
  ASSERT_GT(GLin.GenerujTrojkaty(g, 5, 3), 0);
  bool rozne = false;
  for (const TPunktXYZ& v : Wierzcholki()) {
    EXPECT_NEAR(v.Z, Funkcje.RzednaFunkcjiKsztaltu('P', v.X, v.Y), 1e-6);
    rozne = rozne || std::fabs(v.Z - 100) > 1;
  }
  EXPECT_TRUE(rozne);
  EXPECT_NEAR(g.Punkty[3].Z, 100 + 3.5 * 0.02, 1e-6);
}

TEST_F(PasyTest, LineBandPointsRightHalfFirstThenLeft) {
  TGenLinia g = Linia(0, 0, 100, 12, 0, 101.2);
  g.Nazwa = "PAS1";
  EXPECT_EQ(GLin.DodajPunktyPROJ(g, 5, 3), "Dodano 20 punktów projektowanych.");
  ASSERT_EQ(PktWsp.Ilosc, 20);
  // the first station: axis, the right half outward, then the left half
  EXPECT_NEAR(PktWsp[0].Y, 0, 1e-9);
  EXPECT_NEAR(PktWsp[2].Y, -3.5, 1e-9);
  EXPECT_NEAR(PktWsp[3].Y, 3.5 / 2, 1e-9);
  for (const TPunktPROJ& p : PktWsp) {
    EXPECT_NEAR(p.Z, PoziomLinii(g, p.X, p.Y), 0.006);
    EXPECT_EQ(p.Opis, "PAS1");
  }
  // the same net again is refused point by point
  EXPECT_EQ(GLin.DodajPunktyPROJ(g, 5, 3), "Dodano 0 punktów projektowanych.");
}

// The level of an arc band at a plan point by its definition (typed levels; the left-arc flag
// does not matter): interpolated from a1 to a2, inner side L1 to L2, outer side P1 to P2.
double PoziomLuku(const TGenLuk& g, double x, double y) {
  const double cx = g.Punkty[0].X, cy = g.Punkty[0].Y;
  const double a1 = g.ParaLuku[0], a2 = g.ParaLuku[1];
  double th = std::atan2(y - cy, x - cx);
  while (th < a1 - 1e-6) th += 2 * kPi;
  const double t = (th - a1) / (a2 - a1);
  const double d = std::hypot(x - cx, y - cy) - g.WartoscLuku;  // outward positive
  const auto& c = g.Spadki;
  const double sp = d > 0 ? c[2] + (c[3] - c[2]) * t : c[0] + (c[1] - c[0]) * t;
  return g.Punkty[1].Z + (g.Punkty[2].Z - g.Punkty[1].Z) * t + std::fabs(d) * sp;
}

TEST_F(PasyTest, ArcBandTrianglesFollowTheLevelsInBothDirections) {
  for (bool lewy : {true, false}) {
    SCOPED_TRACE(lewy ? "left arc" : "right arc");
    NMT.Oproznij();
    TGenLuk g = EdGenLuk;
    g.Punkty[0] = {100, 200, 0};
    g.Punkty[1].Z = 10;
    g.Punkty[2].Z = 12;
    g.WartoscLuku = 20;
    g.ParaLuku = {0.0f, static_cast<float>(kPi / 2)};
    g.Szerokosci = {2, 3, 6, 4};
    g.Spadki = {0.02f, 0.01f, -0.03f, 0.05f};
    g.Lewy = lewy;
    g = GLuk.ObliczNarozniki(g);
    const int32_t n = GLuk.GenerujTrojkaty(g, 2, 2);
    // 16 divisions of 1.9635 m; inner widths 2..3 -> 2 divisions, outer 6..4 -> 4
    EXPECT_EQ(n, 16 * 2 * (2 + 4));
    std::set<long> stacje;
    double rMin = 1e9, rMax = 0;
    for (const TPunktXYZ& v : Wierzcholki()) {
      EXPECT_NEAR(v.Z, PoziomLuku(g, v.X, v.Y), 1e-4);
      const double th = std::atan2(v.Y - 200, v.X - 100);
      stacje.insert(std::lround(th * 20 / 1.9634954 * 1000));
      const double r = std::hypot(v.X - 100, v.Y - 200);
      if (std::fabs(th) < 1e-6) {
        rMin = std::min(rMin, r);
        rMax = std::max(rMax, r);
      }
    }
    EXPECT_EQ(stacje.size(), 17u);
    EXPECT_NEAR(rMin, 18, 1e-4);  // the inner edge at a1 2 m from the axis
    EXPECT_NEAR(rMax, 26, 1e-4);  // the outer edge 6 m
    EXPECT_NEAR(g.Punkty[3].Z, 10 + 2 * 0.02, 1e-6);
    EXPECT_NEAR(g.Punkty[4].Z, 10 - 6 * 0.03, 1e-6);
    EXPECT_NEAR(std::hypot(g.Punkty[4].X - 100, g.Punkty[4].Y - 200), 26, 1e-6);
  }
}

TEST_F(PasyTest, ArcCornersRaiseAnEndAngleBelowTheStart) {
  // by as many turns as it takes (a file may hold a start of 51 rad and an end of 2,5), once:
  // computed again, the corners keep the angle
  const TGenLuk d = Luk(0, 0, 10, 51 * 180 / kPi, 2.5 * 180 / kPi, true);
  EXPECT_GE(d.ParaLuku[1], d.ParaLuku[0]);
  EXPECT_LT(d.ParaLuku[1] - d.ParaLuku[0], 2 * kPi);
  EXPECT_NEAR(d.ParaLuku[1] - 8 * 2 * kPi, 2.5, 1e-5);
  EXPECT_EQ(GLuk.ObliczNarozniki(d).ParaLuku, d.ParaLuku);
  const TGenLuk g = Luk(0, 0, 10, 90, 0, true);
  EXPECT_NEAR(g.ParaLuku[1], 2 * kPi, 1e-5);
  EXPECT_NEAR(g.Punkty[1].Y, 10, 1e-5);
  EXPECT_NEAR(g.Punkty[2].X, 10, 1e-5);
  // the band covers 270 degrees counter-clockwise from 90: its middle point lies west-south
  GLuk.Pas = g;
  GLuk.Dlugosc = (g.ParaLuku[1] - g.ParaLuku[0]) * 10;
  const TPunktXYZ m = GLuk.PunktPasa(GLuk.Dlugosc / 2, 0);
  EXPECT_NEAR(m.X, -10 * std::sqrt(0.5), 1e-4);
  EXPECT_NEAR(m.Y, -10 * std::sqrt(0.5), 1e-4);
}

// The arc's float32 values are held as the model file's eight decimals give them back, and its
// points are computed from the angles it keeps: computed again (as the loader does) the record
// is the same to the last bit, the corners at a raised end angle included.
TEST_F(PasyTest, ArcHoldsItsValuesAsTheFileGivesThemBack) {
  struct P { float a1, a2; };
  const P tab[] = {{0.0512345f, -4.5f}, {0.3f, 1.9f}, {0.001234567f, 0.0987654f}, {51.0f, 2.5f}};
  for (const P& p : tab) {
    TGenLuk g = EdGenLuk;
    g.Punkty[0] = {95.123456, -40.987654, 0};
    g.Punkty[1].Z = 100.65432;
    g.WartoscLuku = 15.004f;
    g.ParaLuku = {p.a1, p.a2};
    g.Szerokosci = {4.123457f, 0.0123456789f, 5.987654f, 6.5f};
    g.Spadki = {0.0234567f, -0.02f, 0.031f, -0.0123456789f};
    g.Para2 = {12.345678f, 0.01f / 3};
    const TGenLuk d = GLuk.ObliczNarozniki(g);
    EXPECT_EQ(GLuk.ObliczNarozniki(d), d) << p.a1;
    EXPECT_EQ(d.WartoscLuku, 15.0);
    // each float32 value is the float of its eight-decimal text
    auto wPliku = [](double v) {
      return static_cast<double>(static_cast<float>(WartoscMaski("############0.########", static_cast<float>(v))));
    };
    for (double a : d.ParaLuku) EXPECT_EQ(a, wPliku(a)) << p.a1;
    for (double a : d.Para2) EXPECT_EQ(a, wPliku(a)) << p.a1;
    for (float v : d.Szerokosci) EXPECT_EQ(v, wPliku(v)) << p.a1;
    for (float v : d.Spadki) EXPECT_EQ(v, wPliku(v)) << p.a1;
    EXPECT_EQ(d.ParaLuku[0], wPliku(p.a1));
    EXPECT_GE(d.ParaLuku[1], d.ParaLuku[0]);
    // the end point lies at the kept end angle
    EXPECT_EQ(d.Punkty[2].X, Funkcje.ObrocPunkt(95.123456 + 15.0, -40.987654, 95.123456, -40.987654,
                                                 d.ParaLuku[1]).X);
  }
  // a typed or drawn band's centre and levels as the file holds them, the model offset included
  DaneUstawieniaTrasy.PrzesX2 = 5000000.0;
  DaneUstawieniaTrasy.PrzesY2 = 6000000.0;
  TGenLuk g = EdGenLuk;
  g.Punkty[0] = {95.123456, -40.987654, 1.23456};
  g.Punkty[1].Z = 100.65432;
  g.Punkty[2].Z = 101.23456;
  g.Rzedne = {TRzednaWpis{-1, 100.65432f, 100.65432f}, TRzednaWpis{2, 101.236f, 0.004f}};
  TGLukLogika::JakWPliku(g);
  EXPECT_EQ(g.Punkty[0].X, 5000095.1235 - 5000000.0);
  EXPECT_EQ(g.Punkty[0].Y, 5999959.0123 - 6000000.0);
  EXPECT_EQ(g.Punkty[0].Z, 1.2346);
  EXPECT_EQ(g.Punkty[1].Z, 100.6543);
  EXPECT_EQ(g.Punkty[2].Z, 101.2346);
  EXPECT_EQ(g.Rzedne[0], (TRzednaWpis{-1, 100.65f, 100.65f}));
  EXPECT_EQ(g.Rzedne[1], (TRzednaWpis{2, 101.24f, 0.0f}));
}

TEST_F(PasyTest, ArcProfileModeStartsAtTheEndAngleWithoutTheLeftFlag) {
  NiweletaXYRO n;
  n.Nazwa = "N1";
  n.Punkty = {{0, 50, 0, ""}, {100, 60, 0, ""}};
  n.IloscPunktow = 2;
  ObliczElementyXYRO(n);
  NiweletyXYRO.Dodaj(n);
  for (bool lewy : {true, false}) {
    TGenLuk g = Luk(0, 0, 20, 0, 90, lewy);
    g.Przelaczniki[0] = 1;
    g.Tekst = "N1";
    g.Para2[0] = 5;
    GLuk.Pas = g;
    GLuk.Dlugosc = 10 * kPi;
    WybierzNiweleteXYRO("N1");
    const TPunktXYZ p0 = GLuk.PunktPasa(0, 0);
    EXPECT_NEAR(p0.Z, 50.5, 1e-6);
    EXPECT_NEAR(p0.X, lewy ? 20 : 0, 1e-4);  // station 0 at a1 or at a2
    NMT.Oproznij();
    EXPECT_GT(GLuk.GenerujTrojkaty(g, 2, 2), 0);
  }
}

TEST_F(PasyTest, ArcPointsReplaceExistingOnesAndAlwaysReport) {
  TGenLuk g = Luk(0, 0, 20, 0, 90, true);
  g.Nazwa = "LUK";
  g.Szerokosci = {3, 3, 3, 3};
  EXPECT_EQ(GLuk.DodajPunktyPROJ(g), "Dodano punkty");
  // 31.4 m: 7 divisions of 4.488 m, 8 stations; widths 3 at step 3: 2 divisions a side
  ASSERT_EQ(PktWsp.Ilosc, 8 * 5);
  for (const TPunktPROJ& p : PktWsp) EXPECT_NEAR(std::hypot(p.X, p.Y), 20, 3.0001);
  g.Punkty[1].Z = g.Punkty[2].Z = 7;
  EXPECT_EQ(GLuk.DodajPunktyPROJ(g), "Dodano punkty");
  EXPECT_EQ(PktWsp.Ilosc, 40);
  EXPECT_NEAR(PktWsp[0].Z, 7, 1e-9);
}

TEST_F(PasyTest, ZeroLengthBandsGiveNothing) {
  TGenLinia l = Linia(0, 0, 0, 0.05, 0, 0);
  EXPECT_EQ(GLin.GenerujTrojkaty(l, 5, 3), 0);
  EXPECT_EQ(GLin.DodajPunktyPROJ(l, 5, 3), "Dodano 0 punktów projektowanych.");
  for (const TGenLuk& g : {Luk(0, 0, 20, 30, 30, true), Luk(0, 0, 0.05, 0, 90, true), Luk(0, 0, 0, 0, 90, false)}) {
    EXPECT_EQ(GLuk.GenerujTrojkaty(g, 2, 2), 0);
    EXPECT_EQ(GLuk.DodajPunktyPROJ(g), "Dodano punkty");
  }
  EXPECT_EQ(NMT.IloscTrojkatow, 0);
  EXPECT_EQ(PktWsp.Ilosc, 0);
}

TEST_F(PasyTest, AddingRefusesShortLinesAndNamesEachBandUniquely) {
  TWynikWpisu w;
  GLin.DodajGLin(Linia(0, 0, 0, 0.05, 0, 0), w);
  EXPECT_EQ(w.Ok, 0);
  EXPECT_EQ(w.Komunikat, "Anulowano dodawanie siatki os.");
  EXPECT_EQ(GenLinie.Ilosc, 0);
  wlpro.rGenLinie = 0;
  GLin.DodajGLin(Linia(0, 0, 0, 0.2, 0, 0), w);
  EXPECT_EQ(w.Ok, 1);
  EXPECT_EQ(w.Komunikat, "Dodano siatkę os.");
  EXPECT_EQ(wlpro.rGenLinie, 1);
  GLin.DodajGLin(Linia(50, 0, 0, 60, 0, 0), w);
  GLin.DodajGLin(Linia(80, 0, 0, 90, 0, 0), w);
  ASSERT_EQ(GenLinie.Ilosc, 3);
  const std::string n0 = GenLinie[0].Nazwa;
  EXPECT_EQ(n0.size(), 12u);
  EXPECT_EQ(GenLinie[1].Nazwa, n0 + "_2");
  EXPECT_EQ(GenLinie[2].Nazwa, n0 + "_3");
  // the points of one band go without the others'
  GLin.DodajPunktyPROJ(GenLinie[1], 5, 3);
  GLin.DodajPunktyPROJ(GenLinie[2], 5, 3);
  const int32_t ile = PktWsp.Ilosc;
  dPROJ.UsunPunktyPROJOpis(GenLinie[1].Nazwa, w);
  EXPECT_EQ(PktWsp.Ilosc, ile / 2);
  // deleting number 5 from three
  GLin.UsunGLin(5, w);
  EXPECT_EQ(w.Ok, 0);
  EXPECT_EQ(w.Komunikat, " Nie ma linii o numerze 6 !");
  GLuk.UsunGLuk(0, w);
  EXPECT_EQ(w.Komunikat, " Nie ma łuku o numerze 1 !");
  // from typed values: the template's widths and cross-falls
  GLin.DodajGLinZWartosci(-1, 2, 0, 0, 100, 10, 0, 101, w);
  ASSERT_EQ(GenLinie.Ilosc, 4);
  EXPECT_EQ(GenLinie[3].Rzedne[1].Indeks, 2);
  EXPECT_NEAR(GenLinie[3].Punkty[6].Z, 101 - 3.5 * 0.02, 1e-6);
}

TEST_F(PasyTest, AddingAnArcNormalisesItsAnglesRadiusAndDivisions) {
  struct P {
    double a1, a2, R;
    double a2Wynik, RWynik;
    int32_t podzialy;
  };
  const P przypadki[] = {
      {30, 30, 20, 390, 20, 24}, {0, 90, 20, 90, 20, 6}, {0, 5, 20, 5, 20, 1}, {0, 90, 0.05, 90, 1.0, 6},
      {90, 0, 20, 360, 20, 18},
      // a radius drawn or typed to the millimetre is kept as the model file holds it: 2 decimals
      {0, 90, 23.4567, 90, 23.46, 6}, {0, 90, 17.125, 90, 17.13, 6},
  };
  for (const P& p : przypadki) {
    TWynikWpisu w;
    GLuk.DodajGLuk(Luk(0, 0, p.R, p.a1, p.a2, true), w);
    EXPECT_EQ(w.Komunikat, "Dodano siatkę luk.");
    const TGenLuk& g = GenLuki[GenLuki.Ilosc - 1];
    EXPECT_NEAR(g.ParaLuku[1] * 180 / kPi, p.a2Wynik, 1e-3) << p.a1 << " " << p.a2;
    EXPECT_NEAR(g.WartoscLuku, p.RWynik, 1e-6);
    EXPECT_EQ(g.Ilosci[0], p.podzialy) << p.a1 << " " << p.a2;
    EXPECT_NEAR(std::hypot(g.Punkty[2].X, g.Punkty[2].Y), p.RWynik, 1e-5);
  }
  // from typed values: the template's widths 5 and left flag
  TWynikWpisu w;
  GLuk.DodajGLukZWartosci(-1, -1, 10, 10, 100, 101, 20, 0, static_cast<float>(kPi / 2), w);
  const TGenLuk& g = GenLuki[GenLuki.Ilosc - 1];
  EXPECT_EQ(w.Komunikat, "Dodano siatkę luk.");
  EXPECT_EQ(g.Lewy, 1);
  EXPECT_EQ(g.Przelaczniki[0], 0);
  EXPECT_NEAR(std::hypot(g.Punkty[3].X - 10, g.Punkty[3].Y - 10), 15, 1e-5);
  EXPECT_NEAR(g.Punkty[2].Z, 101, 1e-9);
}

// ---- the bands' rows of the plan's edit commands ----------------------------------------------

class PasyEdycjaTest : public PasyTest {
 protected:
  void SetUp() override {
    PasyTest::SetUp();
    SrodekWidokuX = 0;
    SrodekWidokuY = 0;
    SkalaWidoku = 1000;  // 1 m per pixel
    PolSzerokosci = PolWysokosci = 500;
    TWynikWpisu w;
    GLin.DodajGLin(Linia(0, 0, 0, 10, 0, 0), w);    // outline y -3.5 .. 3.5
    GLin.DodajGLin(Linia(0, 50, 0, 10, 50, 0), w);
    GLuk.DodajGLuk(Luk(100, 0, 20, 0, 90, true), w);
  }
  static void Okno(double x1, double y1, double x2, double y2) {
    OknoZaznaczenia.Min = {x1, y1, 0};
    OknoZaznaczenia.Max = {x2, y2, 0};
  }
};

TEST_F(PasyEdycjaTest, WindowSelectsInsideOrCrossing) {
  struct P {
    const char* nazwa;
    double x1, y1, x2, y2;
    bool wnetrze;
    int32_t linie, luki;
  };
  const P przypadki[] = {
      {"both axis ends inside, bounds included", 0, 0, 10, 0, true, 1, 0},
      {"one end inside", 5, -1, 20, 1, true, 0, 0},
      {"one end, crossing", 5, -1, 20, 1, false, 1, 0},
      {"over the outline side only, crossing", 2, 3, 4, 4, false, 1, 0},
      {"over the outline side only, inside", 2, 3, 4, 4, true, 0, 0},
      {"over the arc's outer edge only", 100 + 25 * 0.7071 - 0.5, 25 * 0.7071 - 0.5, 100 + 25 * 0.7071 + 0.5,
       25 * 0.7071 + 0.5, false, 0, 1},
      {"arc ends inside", 90, -1, 130, 30, true, 0, 1},
  };
  for (const P& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    Okno(p.x1, p.y1, p.x2, p.y2);
    EXPECT_EQ(GLin.ZaznaczOknem(7, p.wnetrze), 7 + p.linie);
    EXPECT_EQ(GLuk.ZaznaczOknem(0, p.wnetrze), p.luki);
    EXPECT_EQ(GenLinie[0].Zaznaczony + GenLinie[1].Zaznaczony, p.linie);
  }
}

TEST_F(PasyEdycjaTest, MoveCopyDeleteAndStretchTheSelectedBands) {
  Okno(-1, 49, 11, 51);
  ASSERT_EQ(GLin.ZaznaczOknem(0, true), 1);
  GenLuki[0].Zaznaczony = 1;
  // MOVE: rigid, the corners too
  const TGenLinia przed = GenLinie[1];
  EXPECT_EQ(GLin.PrzesunZaznaczone(0, 5, -2), 1);
  for (size_t k = 1; k <= 6; ++k) {
    EXPECT_NEAR(GenLinie[1].Punkty[k].X, przed.Punkty[k].X + 5, 1e-9);
    EXPECT_NEAR(GenLinie[1].Punkty[k].Y, przed.Punkty[k].Y - 2, 1e-9);
  }
  // an arc moves rigidly as well; its centre is held as the file holds it (four decimals) and
  // its other points are those computed from it, as a reopened model computes them
  const TGenLuk lukPrzed = GenLuki[0];
  EXPECT_EQ(GLuk.PrzesunZaznaczone(3, 1.000049, 1), 4);
  EXPECT_EQ(GenLuki[0].Punkty[0].X, lukPrzed.Punkty[0].X + 1);
  for (size_t k = 0; k <= 6; ++k) {
    EXPECT_NEAR(GenLuki[0].Punkty[k].X, lukPrzed.Punkty[k].X + 1, 1e-9) << k;
    EXPECT_NEAR(GenLuki[0].Punkty[k].Y, lukPrzed.Punkty[k].Y + 1, 1e-9) << k;
  }
  EXPECT_EQ(GLuk.ObliczNarozniki(GenLuki[0]), GenLuki[0]);
  EXPECT_EQ(GenLuki[0].Zaznaczony, 1);
  // COPY: appended with a new name, both selected
  EXPECT_EQ(GLin.KopiujZaznaczone(0, 0, 10), 1);
  ASSERT_EQ(GenLinie.Ilosc, 3);
  EXPECT_NEAR(GenLinie[2].Punkty[1].Y, 58, 1e-9);
  EXPECT_NE(GenLinie[2].Nazwa, GenLinie[1].Nazwa);
  EXPECT_EQ(GenLinie[1].Zaznaczony + GenLinie[2].Zaznaczony, 2);
  EXPECT_EQ(GLuk.KopiujZaznaczone(0, 0, 100), 1);
  ASSERT_EQ(GenLuki.Ilosc, 2);
  EXPECT_NEAR(GenLuki[1].Punkty[1].Y, 101, 1e-5);
  // STRETCH: the end in the window moves, the corners follow; two per band examined
  Okno(9, -1, 11, 1);
  EXPECT_EQ(GLin.RozciagnijZaznaczone(5, 10, 0), 5 + 2 * 3);
  EXPECT_NEAR(GenLinie[0].Punkty[2].X, 20, 1e-9);
  EXPECT_NEAR(GenLinie[0].Punkty[1].X, 0, 1e-9);
  EXPECT_NEAR(GenLinie[0].Punkty[5].X, 20, 1e-9);
  // DEL: the selected ones, the others keep their order
  const std::string pierwsza = GenLinie[0].Nazwa;
  EXPECT_EQ(GLin.UsunZaznaczone(0), 2);
  ASSERT_EQ(GenLinie.Ilosc, 1);
  EXPECT_EQ(GenLinie[0].Nazwa, pierwsza);
  EXPECT_EQ(GLuk.UsunZaznaczone(0), 2);
  EXPECT_EQ(GenLuki.Ilosc, 0);
}

TEST_F(PasyEdycjaTest, SnapsFindTheNearerCandidateUnderTwentyPixels) {
  GenLinie[0].Szerokosci = {0, 0, 0, 0, 5};  // corners on the axis ends
  GenLinie[0] = GLin.ObliczNarozniki(GenLinie[0]);
  const TPunktXYZ& koniec = GenLinie[0].Punkty[2];
  const int32_t kx = EkranX(koniec.X), ky = EkranY(koniec.Y);
  struct P {
    int32_t dx, dy;
    bool znaleziony;
  };
  for (const P& p : {P{19, 19, true}, P{20, 0, false}, P{0, -20, false}, P{19, -19, true}, P{-3, 20, false}}) {
    TPunktWskazany w;
    GLin.NajblizszyWierzcholek(kx + p.dx, ky + p.dy, w);
    EXPECT_EQ(w.Znaleziony, p.znaleziony ? 1 : 0) << p.dx << " " << p.dy;
    EXPECT_EQ(w.Rodzaj, 'K');
  }
  TPunktWskazany w;
  GLin.NajblizszySrodekBoku(EkranX(5), EkranY(0), w);
  EXPECT_EQ(w.Znaleziony, 1);
  EXPECT_NEAR(w.X, 5, 1e-9);
  GLuk.NajblizszySrodek(EkranX(100), EkranY(0), w);
  EXPECT_EQ(w.Znaleziony, 1);
  EXPECT_EQ(w.Rodzaj, 'C');
  GLuk.NajblizszySrodekBoku(EkranX(100 + 20 * std::sqrt(0.5)), EkranY(20 * std::sqrt(0.5)), w);
  EXPECT_EQ(w.Znaleziony, 1);
  // hidden lists offer nothing
  wlpro.rGenLinie = 0;
  wlpro.rGenLuki = 0;
  GLin.NajblizszyWierzcholek(kx, ky, w);
  EXPECT_EQ(w.Znaleziony, 0);
  EXPECT_EQ(w.X, -10000000.0);
  GLuk.NajblizszySrodek(EkranX(100), EkranY(0), w);
  EXPECT_EQ(w.Znaleziony, 0);
}

TEST_F(PasyEdycjaTest, AllBandsGoIntoTheWorkingSet) {
  std::string k;
  const int32_t n = GenerujTrojkatyLinii(k);
  EXPECT_GT(n, 0);
  EXPECT_EQ(k, "Dodano " + std::to_string(n) + " trójkątów.");
  const int32_t m = GenerujTrojkatyLukow(k);
  EXPECT_GT(m, 0);
  EXPECT_EQ(NMT.IloscTrojkatow, n + m);
}

}  // namespace
}  // namespace pelago
