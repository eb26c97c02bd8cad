#include "pelago/core/trasa_rysuj.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/fonts/stroke_text.h"
#include "common/platform/recording_canvas.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_porty.h"
#include "pelago/core/zmienne_prog.h"

namespace pelago {
namespace {

constexpr int32_t B = fonts::kLiniaBazowa;

// A plan of 1000 x 600 pixels centred on (100, 200) at scale 25 (40 pixels a metre); the letter
// 'A' is one stroke from (0, B) to (10, B + 20), 10 units wide; 'I' one stroke up the column
// from (0, B) to (0, B + 20).
class RysujT : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyModel();
    PrzywrocDomyslnePortyTr();
    SrodekWidokuX = 100.0;
    SrodekWidokuY = 200.0;
    SkalaWidoku = 25.0;
    PolSzerokosci = 500.0;
    PolWysokosci = 300.0;
    litery_ = {};
    litery_['A'].count = 1;
    litery_['A'].width = 10.0f;
    litery_['A'].y1[0] = B;
    litery_['A'].x2[0] = 10;
    litery_['A'].y2[0] = B + 20;
    litery_['I'].count = 1;
    litery_['I'].width = 4.0f;
    litery_['I'].y1[0] = B;
    litery_['I'].y2[0] = B + 20;
    Ekran() = {&bitmapa_, &podglad_, 1000, 600, &litery_, &litery_, {}, {}};
    DXFEkranu() = {};
    WarstwyTrasy() = {};
  }
  void TearDown() override {
    Ekran() = {};
    DXFEkranu() = {};
    WarstwyTrasy() = {};
    ZmienneProg.NowyModel();
  }
  // Each drawn stroke as (x1, y1, x2, y2).
  std::vector<std::vector<int32_t>> Kreski() const {
    std::vector<std::vector<int32_t>> w;
    const auto m = bitmapa_.CallsOf(plat::CallKind::MoveTo);
    const auto l = bitmapa_.CallsOf(plat::CallKind::LineTo);
    for (size_t i = 0; i < l.size() && i < m.size(); ++i) {
      w.push_back({m[i].points[0].x, m[i].points[0].y, l[i].points.back().x,
                   l[i].points.back().y});
    }
    return w;
  }
  // World x and y of a pixel position given with fractions.
  static double X(double kolumna) { return 100.0 + (kolumna - 500.0) / 40.0; }
  static double Y(double wiersz) { return 200.0 + (300.0 - wiersz) / 40.0; }

  plat::RecordingCanvas bitmapa_{1000, 600};
  plat::RecordingCanvas podglad_{1000, 600};
  fonts::TabelaLiter litery_{};
};

TEST_F(RysujT, TransformsTruncateTowardZero) {
  struct P {
    double k;
    int32_t oczekiwana;
  };
  for (const P& c : {P{12.9, 12}, P{0.7, 0}, P{-0.7, 0}, P{-1.3, -1}, P{-12.9, -12}}) {
    SCOPED_TRACE(c.k);
    EXPECT_EQ(EkranXT(X(c.k)), c.oczekiwana);
    EXPECT_EQ(EkranYT(Y(c.k)), c.oczekiwana);
  }
  EXPECT_EQ(EkranXT(1e30), INT32_MAX);
  EXPECT_DOUBLE_EQ(EkranNaXT(540), 101.0);
  EXPECT_DOUBLE_EQ(EkranNaYT(260), 201.0);
}

TEST_F(RysujT, HorizontalTextNeedsItsAnchorInsideTheBitmap) {
  RysujTekstPoziomyT("A", X(-1), Y(100), 50, 50);
  RysujTekstPoziomyT("A", X(100), Y(-1), 50, 50);
  RysujTekstPoziomyT("A", X(1000), Y(100), 50, 50);
  EXPECT_TRUE(Kreski().empty());
  RysujTekstPoziomyT("A", X(0), Y(100), 50, 50);
  EXPECT_EQ(Kreski(), (std::vector<std::vector<int32_t>>{{0, 100, 10, 80}}));
}

TEST_F(RysujT, HorizontalTextAdvancesOneDesignUnitMoreThanTheAngledText) {
  // w = 75: one glyph unit is 1.5 pixels; the advance is trunc(15) + trunc(1.5) = 16, the angled
  // text's trunc(15) = 15.
  RysujTekstPoziomyT("AA", X(100), Y(300), 75, 50);
  const auto p = Kreski();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0], (std::vector<int32_t>{100, 300, 115, 280}));
  EXPECT_EQ(p[1], (std::vector<int32_t>{116, 300, 131, 280}));
  bitmapa_.ClearCalls();
  RysujTekstT("AA", X(100), Y(300), 75, 50, 0);
  const auto q = Kreski();
  ASSERT_EQ(q.size(), 2u);
  EXPECT_NEAR(q[0][2], 115, 1);
  EXPECT_NEAR(q[0][3], 280, 1);
  EXPECT_NEAR(q[1][0], 115, 1);
  EXPECT_NEAR(q[1][2], 130, 1);
  EXPECT_EQ(SzerokoscTekstuT("AA", 75), 30);
}

TEST_F(RysujT, AngledTextTurnsAboutItsAnchor) {
  // 90 degrees counter-clockwise: the stroke (u, v) = (10, 20) from the base point goes to
  // (-20, 10) in the plane, so 20 pixels left and 10 up on the screen.
  RysujTekstT("A", X(300), Y(300), 50, 50, 90);
  auto p = Kreski();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_NEAR(p[0][0], 300, 1);
  EXPECT_NEAR(p[0][1], 300, 1);
  EXPECT_NEAR(p[0][2], 280, 1);
  EXPECT_NEAR(p[0][3], 290, 1);
  // A stroke in the anchor's own column is turned like any other: upright at 0 degrees, lying
  // to the left at 90.
  bitmapa_.ClearCalls();
  RysujTekstT("I", X(300), Y(300), 50, 50, 0);
  p = Kreski();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0], (std::vector<int32_t>{300, 300, 300, 280}));
  bitmapa_.ClearCalls();
  RysujTekstT("I", X(300), Y(300), 50, 50, 90);
  p = Kreski();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_NEAR(p[0][2], 280, 1);
  EXPECT_NEAR(p[0][3], 300, 1);
  // Ending at the point: moved back along its direction by its own width (10 px = 0.25 m).
  bitmapa_.ClearCalls();
  RysujTekstDoPunktuT("A", X(310), Y(300), 50, 50, 0);
  p = Kreski();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_NEAR(p[0][0], 300, 1);
}

TEST_F(RysujT, DxfOutputGoesOnlyToTheSink) {
  struct Linia {
    double x1, y1, x2, y2;
  };
  struct Tekst {
    std::string t;
    double x, y, h, f, kat;
  };
  std::vector<Linia> linie;
  std::vector<Tekst> teksty;
  DXFEkranu().ZapisDXF = [] { return true; };
  DXFEkranu().DXFLiniaGlob = [&](double a, double b, double c, double d) {
    linie.push_back({a, b, c, d});
  };
  DXFEkranu().DXFTekstGlob = [&](const std::string& t, double x, double y, double h, double f,
                                 double k) { teksty.push_back({t, x, y, h, f, k}); };
  ProstokatT(0, 0, 10, 5);
  RysujTekstPoziomyT("A", 1, 2, 1, 1);                // 25/800 = 0.031: raised to 0.1
  RysujTekstT("A", 1, 2, 3200, 6400, 90);            // 100 and 200
  EXPECT_TRUE(bitmapa_.Calls().empty());
  ASSERT_EQ(linie.size(), 4u);
  EXPECT_EQ(linie[0].x1, 10.0);
  EXPECT_EQ(linie[0].y2, 5.0);
  ASSERT_EQ(teksty.size(), 2u);
  EXPECT_DOUBLE_EQ(teksty[0].h, 0.07);
  EXPECT_DOUBLE_EQ(teksty[0].f, 0.8);
  EXPECT_DOUBLE_EQ(teksty[0].y, 2.05);
  EXPECT_EQ(teksty[0].kat, 0.0);
  EXPECT_DOUBLE_EQ(teksty[1].h, 140.0);
  EXPECT_DOUBLE_EQ(teksty[1].f, 0.4);
  EXPECT_NEAR(teksty[1].x, 1 - 100.0, 1e-6);
  EXPECT_NEAR(teksty[1].y, 2.0, 1e-6);
  EXPECT_EQ(teksty[1].kat, 90.0);
}

TEST_F(RysujT, RouteLayersInTheirOrder) {
  std::vector<std::string> kolejnosc;
  TWarstwyTrasy& w = WarstwyTrasy();
  const auto zapisz = [&kolejnosc](const char* n) {
    return [&kolejnosc, n] { kolejnosc.push_back(n); };
  };
  w.RysujStyczne = zapisz("Styczne");
  w.RysujSiatkaT = [&](double, double, double, double, double krok, double znak) {
    kolejnosc.push_back("Siatka " + std::to_string(static_cast<int>(krok * 100)) + " " +
                        std::to_string(static_cast<int>(znak * 100)));
  };
  w.RysujOpisWierzcholki = zapisz("Wierzcholki");
  w.RysujOpisHekto = zapisz("Hekto");
  w.RysujOs = zapisz("Os");
  w.RysujOpisPik = zapisz("Pik");
  w.RysujOpisPunktyGlowne = zapisz("PunktyGlowne");
  w.RysujSchemPP = zapisz("SchemPP");
  w.RysujOpisLukiKlotki = zapisz("LukiKlotki");
  w.RysujKrawezniki = zapisz("Krawezniki");
  w.RysujKraweznikiKonce = zapisz("KraweznikiKonce");
  w.RysujSpadki = zapisz("Spadki");
  w.RysujOpisyPolowek = zapisz("Polowki");
  w.RysujOpisyPikiet = zapisz("Pikiety");
  w.RysujRzeTerPP = zapisz("RzeTer");
  w.RysujRzeProjPP = zapisz("RzeProj");
  w.RysujSpadkiOpis = zapisz("SpadkiOpis");
  w.RysujOpisySzerokosci = zapisz("Szerokosci");
  w.RysujGranicaRobot = zapisz("Granica");

  std::string m;
  RysujTrase(m);
  EXPECT_EQ(m, "TRASA : Brak danych trasy.");
  EXPECT_TRUE(kolejnosc.empty());

  // One vertex is no route: the tangents, the grid and the vertex labels, then the message.
  TZalomDane a, b;
  b.X = 100;
  ZalomyDane = {a};
  DaneUstawieniaTrasy.IloscZalomow = 1;
  Pomoce.Siatka = 1;  // the drawing aids' grid
  RysujTrase(m);
  EXPECT_EQ(m, "TRASA : Dane trasy błędne.");
  EXPECT_EQ(kolejnosc, (std::vector<std::string>{"Styczne", "Siatka 500 25", "Wierzcholki"}));

  // A valid route with every switch on; computed once, on the first drawing after the edit.
  Pomoce.Siatka = 0;
  kolejnosc.clear();
  ZalomyDane = {a, b};
  DaneUstawieniaTrasy.IloscZalomow = 2;
  DaneUstawieniaTrasy.TrasaAktualna = 0;
  rT = TRysowanieTrasy{};
  rT.rKrawezniki = rT.rSchemPP = rT.rRzeTerPP = rT.rRzeProjPP = rT.rSpadki = rT.rSpadkiOpis =
      rT.rOpisyPikiet = rT.rPolowki = 1;
  RysujTrase(m);
  EXPECT_EQ(m, "");
  EXPECT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
  EXPECT_EQ(kolejnosc,
            (std::vector<std::string>{"Styczne", "Wierzcholki", "Hekto", "Os", "Pik",
                                      "PunktyGlowne", "SchemPP", "LukiKlotki", "Krawezniki",
                                      "KraweznikiKonce", "Spadki", "Polowki", "Pikiety", "RzeTer",
                                      "RzeProj", "SpadkiOpis", "Szerokosci", "Granica"}));
  // Switches off: only the tangents, the axis and the two layers drawn always.
  kolejnosc.clear();
  rT = TRysowanieTrasy{};
  rT.rWierzcholki = rT.rHekto = rT.rPikCharakt = rT.rLukiKonce = rT.rLukiOpis = 0;
  RysujTrase(m);
  EXPECT_EQ(kolejnosc, (std::vector<std::string>{"Styczne", "Os", "Szerokosci", "Granica"}));
}

}  // namespace
}  // namespace pelago
