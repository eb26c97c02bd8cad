// The route layers of the plan through a recording DXF sink and canvas.
#include "pelago/road/trasa_warstwy.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/fonts/stroke_text.h"
#include "common/platform/recording_canvas.h"
#include "pelago/core/dxf_pelago.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/trasa_rysuj.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_porty.h"
#include "pelago/core/zmienne_prog.h"

namespace pelago {
namespace {

// Draws small routes through the plan's layers and checks the lines, texts and layer names that
// come out, along with the functions that supply clothoid points, arc points, DXF angles and
// kilometre marks. A test puts vertices into ZalomyDane, has OblTrasa compute them and then draws;
// while dxf_ is true the output is collected in kreski and teksty, otherwise it goes to the
// recording bitmap. The collected lists only grow, so a test that draws again clears them first.
// Screen, DXF hooks and route are global and are set up and put back around each test.
constexpr double kPi = 3.14159265358979323846;

struct Kreska {
  std::string warstwa;
  double x1, y1, x2, y2;
};

class Warstwy : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyModel();
    PrzywrocDomyslnePortyTr();
    SrodekWidokuX = 0.0;
    SrodekWidokuY = 0.0;
    SkalaWidoku = 1000.0;
    // Half of the 1000 x 600 canvas given to Ekran below; the two must agree.
    PolSzerokosci = 500.0;
    PolWysokosci = 300.0;
    litery_ = {};
    Ekran() = {&bitmapa_, &podglad_, 1000, 600, &litery_, &litery_, {}, {}};
    DXFEkranu() = {};
    // Read through the fixture at each call, so a test can switch between DXF and bitmap by
    // changing dxf_ alone.
    DXFEkranu().ZapisDXF = [this] { return dxf_; };
    DXFEkranu().DXFLiniaGlob = [this](double a, double b, double c, double d) {
      // WarstwaDXF is a global that changes as drawing goes on, so its value is copied along with
      // each line.
      kreski.push_back({WarstwaDXF, a, b, c, d});
    };
    DXFEkranu().DXFTekstGlob = [this](const std::string& t, double, double, double, double,
                                      double) { teksty.push_back(t); };
    WarstwyTrasy() = {};
    ZainstalujWarstwyTrasy();
  }
  void TearDown() override {
    // The screen holds pointers to this fixture's canvases and letters, and the DXF hooks hold the
    // fixture itself, so both must be cleared before it is destroyed.
    Ekran() = {};
    DXFEkranu() = {};
    WarstwyTrasy() = {};
    ZapisDXF = 0;
    ZmienneProg.NowyModel();
  }
  // Each row is east, north, radius and clothoid parameter, the last used on both sides of the
  // arc. Vertices are named from W0, as the name is taken from the list size before the vertex is
  // added.
  static void Trasa(const std::vector<std::array<double, 4>>& z) {
    ZalomyDane.clear();
    for (const auto& v : z) {
      TZalomDane d;
      d.Opis = "W" + std::to_string(ZalomyDane.size());
      d.X = v[0];
      d.Y = v[1];
      d.R = static_cast<float>(v[2]);
      d.A1 = d.A2 = static_cast<float>(v[3]);
      ZalomyDane.push_back(d);
    }
    // The count is kept apart from the list and must match it before the route is computed.
    DaneUstawieniaTrasy.IloscZalomow = static_cast<int32_t>(ZalomyDane.size());
    DaneUstawieniaTrasy.TrasaAktualna = 0;
    OblTrasa.ObliczTrase();
  }
  int Ile(const std::string& warstwa) const {
    int n = 0;
    for (const Kreska& k : kreski) n += k.warstwa == warstwa;
    return n;
  }
  bool dxf_ = true;
  std::vector<Kreska> kreski;
  std::vector<std::string> teksty;
  plat::RecordingCanvas bitmapa_{1000, 600};
  plat::RecordingCanvas podglad_{1000, 600};
  fonts::TabelaLiter litery_{};
};

// The drawing aids' grid: a cross at every multiple of the step over the route extent, only
// while the grid is on; a step far too fine for the extent draws nothing. The works boundary
// kept with the model is drawn on its layer whatever the switches.
TEST_F(Warstwy, DrawingAidGridAndWorksBoundary) {
  Trasa({{0, 0, 0, 0}, {100, 50, 0, 0}});
  std::string k;
  RysujTrase(k);
  EXPECT_EQ(Ile("TT_Siatka"), 0);
  EXPECT_EQ(Ile("TT_GranicaRobot"), 0);

  Pomoce.Siatka = 1;
  Pomoce.KrokSiatki = 40.0f;
  kreski.clear();
  RysujTrase(k);
  const TDaneUstawieniaTrasy& d = DaneUstawieniaTrasy;
  std::vector<double> kolumny, wiersze;
  // Repeats the rule for the grid: start at the multiple of the step found by cutting toward zero,
  // and go on to less than one step past the extent. For an extent of 0 to 100 this gives 0, 40,
  // 80 and 120. Each cross is two lines, hence the factor 2 below.
  for (double x = 40.0 * std::trunc(d.Xmin / 40.0); x < d.Xmax + 40.0; x += 40.0) kolumny.push_back(x);
  for (double y = 40.0 * std::trunc(d.Ymin / 40.0); y < d.Ymax + 40.0; y += 40.0) wiersze.push_back(y);
  ASSERT_FALSE(kolumny.empty());
  ASSERT_EQ(Ile("TT_Siatka"), static_cast<int>(2 * kolumny.size() * wiersze.size()));
  for (const Kreska& s : kreski) {
    // Only the horizontal lines are measured; a step of 40 gives an arm of 2, so the whole line is
    // 4 long.
    if (s.warstwa != "TT_Siatka" || s.y1 != s.y2) continue;
    EXPECT_DOUBLE_EQ(s.x2 - s.x1, 2 * 2.0);  // the arm is a twentieth of the step
  }

  Pomoce.KrokSiatki = 0.01f;  // 100 million crosses over this extent
  kreski.clear();
  RysujTrase(k);
  EXPECT_EQ(Ile("TT_Siatka"), 0);

  Pomoce.Siatka = 0;
  GranicaRobot.Dodaj({10, 5, 100, 20, 6, 101});
  // The second piece starts where the first ends, and each is drawn as a line of its own.
  GranicaRobot.Dodaj({20, 6, 101, 30, 8, 102});
  kreski.clear();
  RysujTrase(k);
  EXPECT_EQ(Ile("TT_Siatka"), 0);
  ASSERT_EQ(Ile("TT_GranicaRobot"), 2);
}

TEST_F(Warstwy, TwoVerticesDrawOneTangentAndOneStraight) {
  Trasa({{0, 0, 0, 0}, {100, 50, 0, 0}});
  ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
  std::string k;
  RysujTrase(k);
  EXPECT_EQ(k, "");
  EXPECT_EQ(Ile("TT_Styczne"), 1);
  EXPECT_EQ(Ile("TT_OsProste"), 1);
  EXPECT_EQ(Ile("TT_OsLuki"), 0);
  EXPECT_EQ(Ile("TT_OsKlotoidy"), 0);
}

TEST_F(Warstwy, VertexWithoutRadiusJoinsTwoStraightsAtItself) {
  Trasa({{0, 0, 0, 0}, {100, 0, 0, 0}, {100, 100, 0, 0}});
  kreski.clear();
  // RysujOs draws the axis alone, so the two lines recorded are the straights, with no tangents
  // among them. With no radius they must meet exactly at the vertex (100, 0).
  RysujOs();
  ASSERT_EQ(kreski.size(), 2u);
  EXPECT_DOUBLE_EQ(kreski[0].x2, 100.0);
  EXPECT_DOUBLE_EQ(kreski[1].x1, 100.0);
  EXPECT_DOUBLE_EQ(kreski[1].y1, 0.0);
}

TEST_F(Warstwy, ClothoidChordsFollowTheFresnelIntegrals) {
  // L = 100 * 100 / 200 = 50 m, so 50 chords are a metre of curve each and give 51 points with the
  // start.
  const double A = 100.0, R = 200.0, L = A * A / R;
  const std::vector<TPunktXY> p = PunktyKlotoidy(50, 10.0, 20.0, 0.0, R, A, false);
  ASSERT_EQ(p.size(), 51u);
  // x(l) = int cos(t^2 / (2 A^2)), y(l) = int sin(...), Simpson with 200 steps per point
  for (int j = 0; j <= 50; ++j) {
    const double l = L * j / 50.0;
    // Simpson's rule needs an even number of steps. The weights are 1, 4, 2, ..., 4, 1 and the
    // step is l / n, which gives the factor l / (3 n) below; at j = 0 it is zero and the point is
    // the start itself.
    const int n = 200;
    double sx = 0.0, sy = 0.0;
    for (int i = 0; i <= n; ++i) {
      const double t = l * i / n, w = (i == 0 || i == n) ? 1.0 : (i % 2 ? 4.0 : 2.0);
      sx += w * std::cos(t * t / (2 * A * A));
      sy += w * std::sin(t * t / (2 * A * A));
    }
    EXPECT_NEAR(p[static_cast<size_t>(j)].X, 10.0 + sx * l / (3 * n), 1e-6) << j;
    EXPECT_NEAR(p[static_cast<size_t>(j)].Y, 20.0 + sy * l / (3 * n), 1e-6) << j;
  }
  // one metre of curve per chord
  EXPECT_NEAR(std::hypot(p[1].X - p[0].X, p[1].Y - p[0].Y), 1.0, 1e-6);
  const std::vector<TPunktXY> q = PunktyKlotoidy(50, 0.0, 0.0, 0.0, R, A, true);
  // The last argument turns the curve to the other side. The second curve starts at 0 and the
  // first at 20, so 20 is taken off before the signs are compared.
  EXPECT_NEAR(q[50].Y, -(p[50].Y - 20.0), 1e-9);
}

TEST_F(Warstwy, ArcOfTenAndAHalfDegrees) {
  const double t0 = 0.3, t1 = 0.3 + 10.5 * kPi / 180.0;
  const std::vector<TPunktXY> p = PunktyLuku(5.0, 6.0, 100.0, t0, t1, true);
  ASSERT_EQ(p.size(), 12u);  // ten one-degree chords and a last one of half a degree
  const auto kat = [](const TPunktXY& a, const TPunktXY& b) {
    // The angle at the centre is found from the chord c as 2 asin(c / 2R), with 2R = 200.
    return 2.0 * std::asin(std::hypot(b.X - a.X, b.Y - a.Y) / 200.0) * 180.0 / kPi;
  };
  EXPECT_NEAR(kat(p[0], p[1]), 1.0, 1e-6);
  EXPECT_NEAR(kat(p[10], p[11]), 0.5, 1e-6);
  // Arc angles are counted from north, so X goes with the sine and Y with the cosine; with the
  // last argument false the X offset changes sign.
  EXPECT_NEAR(p[11].X, 5.0 + 100.0 * std::sin(t1), 1e-9);
  EXPECT_NEAR(p[11].Y, 6.0 + 100.0 * std::cos(t1), 1e-9);
  const std::vector<TPunktXY> m = PunktyLuku(0.0, 0.0, 100.0, t0, t1, false);
  EXPECT_NEAR(m[11].X, -100.0 * std::sin(t1), 1e-9);
}

TEST_F(Warstwy, DxfArcAnglesOfBothSenses) {
  double a = 0, b = 0;
  KatyLukuDXF(0.5, 1.0, true, a, b);
  // DXF arcs run counter-clockwise from east, so for a right turn the ends are exchanged: 1.0 rad
  // gives the start at 392.70 degrees and 0.5 the end at 421.35. The results are not brought below
  // 360. For a left turn the order stays, 118.65 to 147.30.
  EXPECT_NEAR(a, (2 * kPi - 1.0) * 180.0 / kPi + 90.0, 1e-4);
  EXPECT_NEAR(b, (2 * kPi - 0.5) * 180.0 / kPi + 90.0, 1e-4);
  KatyLukuDXF(0.5, 1.0, false, a, b);
  EXPECT_NEAR(a, 0.5 * 180.0 / kPi + 90.0, 1e-6);
  EXPECT_NEAR(b, 1.0 * 180.0 / kPi + 90.0, 1e-6);

  // a real export: one ARC on layer TT_OsLuki; both its ends lie on the drawn arc
  Trasa({{0, 0, 0, 0}, {300, 0, 100, 0}, {300, 300, 0, 0}});
  ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
  const std::string plik = (std::filesystem::temp_directory_path() / "p29_luk.dxf").string();
  // The collecting hooks give way to the real DXF output, or the arc would never reach the file.
  DXFEkranu() = {};
  PodlaczDXFEkranu();
  {
    EksportDXF e(true, false);
    ASSERT_TRUE(e.Otworz(plik));
    RysujOs();
    // The drawing is finished and the exporter goes out of scope before the file is read.
    ASSERT_TRUE(DXFKoniec());
  }
  std::ifstream f(plik);
  std::stringstream s;
  s << f.rdbuf();
  std::filesystem::remove(plik);
  const std::string t = s.str();
  const size_t arc = t.find("ARC");
  ASSERT_NE(arc, std::string::npos);
  EXPECT_NE(t.find("TT_OsLuki", arc), std::string::npos);
  const TZalomTrasy& z = ZalomyTrasy[1];
  double p = 0, k = 0;
  KatyLukuDXF(z.KatPoczatkowy, z.KatKoncowy, z.ZwrotPrawy != 0, p, k);
  // the DXF angle (counter-clockwise from east) of the arc start must point at PLK
  const double alfa = std::atan2(z.PunktPLK.Y - z.YS, z.PunktPLK.X - z.XS) * 180.0 / kPi;
  const double beta = std::atan2(z.PunktKLK.Y - z.YS, z.PunktKLK.X - z.XS) * 180.0 / kPi;
  const auto rowne = [](double u, double v) {
    // The remainder brings the difference to within half a turn, so 421.35 and 61.35 count as the
    // same direction.
    return std::fabs(std::remainder(u - v, 360.0)) < 1e-3;
  };
  // Which end of the arc comes first depends on the sense of the turn, so either pairing will do,
  // but both ends must fit.
  EXPECT_TRUE((rowne(p, alfa) && rowne(k, beta)) || (rowne(p, beta) && rowne(k, alfa)));
}

TEST_F(Warstwy, InvalidRouteDrawsTangentsAndLabelsButNoAxis) {
  Trasa({{0, 0, 0, 0}, {100, 0, 0, 0}, {200, 0, 0, 0}, {200, 0, 0, 0}});
  // The flags are set by hand, so the drawing of a faulty route is tested whatever the computation
  // made of the two vertices at (200, 0).
  DaneUstawieniaTrasy.TrasaPoprawna = 0;
  DaneUstawieniaTrasy.TrasaAktualna = 1;
  std::string k;
  RysujTrase(k);
  EXPECT_EQ(k, "TRASA : Dane trasy błędne.");
  EXPECT_GT(Ile("TT_Styczne"), 0);
  EXPECT_EQ(Ile("TT_OsProste"), 0);
  ASSERT_FALSE(teksty.empty());
  EXPECT_EQ(teksty[0], "W0");
  EXPECT_EQ(teksty[1], "X = 0,00 Y = 0,00");
}

TEST_F(Warstwy, KilometreAndHectometreRanges) {
  int32_t od = 0, do_ = 0;
  ZakresZnakow(0.0, 2350.0, 1000.0, od, do_);
  EXPECT_EQ(od, 0);
  EXPECT_EQ(do_, 2);
  ZakresZnakow(0.0, 2350.0, 100.0, od, do_);
  EXPECT_EQ(od, 0);
  EXPECT_EQ(do_, 23);
  std::string etykiety;
  for (int32_t h = od; h <= do_; ++h) etykiety += std::to_string(EtykietaHekto(h));
  // Hectometres 0 to 23 show only their last digit, so 10 and 20 are both labelled 0.
  EXPECT_EQ(etykiety, "012345678901234567890123");
  ZakresZnakow(1000.0, 3500.0, 1000.0, od, do_);
  // A start of 1000 m lies on mark 1 itself, yet the range begins at 2; only a start at 0 keeps
  // its own mark.
  EXPECT_EQ(od, 2);
  ZakresZnakow(-250.0, -20.0, 100.0, od, do_);
  // Below zero the marks inside the range are -200 and -100, hence -2 to -1, and the label keeps
  // its sign.
  EXPECT_EQ(od, -2);
  EXPECT_EQ(do_, -1);
  EXPECT_EQ(EtykietaHekto(-2), -2);
}

TEST_F(Warstwy, HectometreLabelsAlongTheRoute) {
  Trasa({{0, 0, 0, 0}, {350, 0, 0, 0}});
  teksty.clear();
  RysujOpisHekto();
  ASSERT_EQ(teksty.size(), 5u);  // one kilometre mark and hectometres 0 to 3
  EXPECT_EQ(teksty[0], " 0");
  EXPECT_EQ(teksty[4], " 3");
}

TEST_F(Warstwy, ArcTablesCrossFallAndTurnSense) {
  Trasa({{0, 0, 0, 0}, {300, 0, 100, 0}, {300, 300, 0, 0}, {600, 300, 0, 0}});
  ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
  std::string tytul;
  std::vector<std::string> l;
  // The fall set for the whole route closes the table only while the arc has none of its own; once
  // SpLuk is 2 the last line is no longer "i=".
  DaneUstawieniaTrasy.Spad = 4.0f;
  TabelaZalomu(1, 1, tytul, l);
  EXPECT_EQ(tytul, "Łuk  W1");
  EXPECT_EQ(l.back(), "i= 4,00%");
  ZalomyDane[1].SpLuk = 2.0f;
  TabelaZalomu(1, 1, tytul, l);
  EXPECT_EQ(l.back().rfind("i=", 0), std::string::npos);
  // the vertex without arc: "w lewo" for a negative turning angle, the angle shown positive
  TabelaZalomu(2, 1, tytul, l);
  EXPECT_EQ(tytul, "Załom  W2");
  const double g = ZalomyTrasy[2].Gamma;
  EXPECT_EQ(l[0], g > 0 ? "w prawo" : "w lewo");
  EXPECT_EQ(l[1].find('-'), std::string::npos);
  // The sign is forced negative so that the left-turn text is reached whichever way the route
  // bends here.
  ZalomyTrasy[2].Gamma = -std::fabs(g);
  TabelaZalomu(2, 1, tytul, l);
  EXPECT_EQ(l[0], "w lewo");
}

TEST_F(Warstwy, ClothoidArcClothoidOnTheirLayers) {
  Trasa({{0, 0, 0, 0}, {400, 0, 200, 100}, {400, 400, 0, 0}});
  ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
  ASSERT_EQ(ZalomyTrasy[1].JestKlotoida, 1);
  kreski.clear();
  // With DXF off the same drawing must go to the bitmap and leave kreski empty.
  dxf_ = false;
  bitmapa_.ClearCalls();
  RysujOs();
  // 2 straights, 2 x 50 clothoid chords and the arc's polyline, all on the bitmap
  EXPECT_GE(bitmapa_.CallsOf(plat::CallKind::LineTo).size(), 102u + 2u);
  EXPECT_TRUE(kreski.empty());
}

}  // namespace
}  // namespace pelago
