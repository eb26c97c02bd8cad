// The existing-ground, map and legend layers of the plan on a recording canvas.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/platform/recording_canvas.h"
#include "pelago/core/dxf_pelago.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/files/mapa.h"
#include "pelago/screen/teren_plan.h"

namespace pelago {
namespace {

class WarstwyTeren : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyModel();
    SrodekWidokuX = 0.0;
    SrodekWidokuY = 0.0;
    SkalaWidoku = 25.0;
    PolSzerokosci = 500.0;
    PolWysokosci = 200.0;
    Ekran() = {&bitmapa_, &podglad_, 1000, 400, nullptr, nullptr, {}, {}};
    DXFEkranu() = {};
    TrybyRysowania() = {};
    OknoGlowne().PiszNaRysunku = [this](const std::string& t) { napisy_.push_back(t); };
  }
  void TearDown() override {
    Ekran() = {};
    DXFEkranu() = {};
    OknoGlowne().PiszNaRysunku = nullptr;
  }
  // A line of TEREN with a triangle on its left or on both sides.
  static void DodajLinie(double x1, double y1, double x2, double y2, bool obie, bool uzytk = false) {
    TLiniaNMT l;
    TEREN.UstawKonce(l, {x1, y1, 0, x2, y2, 0});
    l.StronaUjemna = 1;
    l.StronaDodatnia = obie;
    l.Uzytkownika = uzytk;
    TEREN.DodajLinie(l);
  }
  std::vector<plat::TColor> KoloryLinii() const {
    std::vector<plat::TColor> k;
    for (const auto& c : bitmapa_.CallsOf(plat::CallKind::LineTo)) k.push_back(c.pen.color);
    return k;
  }
  std::vector<std::string> Teksty() const {
    std::vector<std::string> t;
    for (const auto& c : bitmapa_.CallsOf(plat::CallKind::TextOut)) t.push_back(c.text);
    return t;
  }
  plat::RecordingCanvas bitmapa_{1000, 400};
  plat::RecordingCanvas podglad_{1000, 400};
  std::vector<std::string> napisy_;
};

TEST_F(WarstwyTeren, ColoursOfLinesAndBoundary) {
  wlT.KolorLinii = plat::RGB(1, 2, 3);
  wlT.KolorGranic = plat::RGB(4, 5, 6);
  wlT.KolorLiniiUzytk = plat::RGB(7, 8, 9);
  wlT.rRzedne = 0;
  DodajLinie(0, 0, 1, 0, false);
  DodajLinie(0, 0, 0, 1, true, true);
  struct P {
    int32_t aktywny;
    std::vector<plat::TColor> kolory;
  };
  const plat::TColor szary = plat::RGB(185, 185, 185), uzytk = plat::RGB(170, 170, 200),
                     granica = plat::RGB(160, 160, 160);
  for (const P& p : {P{1, {plat::RGB(1, 2, 3), plat::RGB(7, 8, 9), plat::RGB(4, 5, 6)}},
                     P{2, {szary, uzytk, granica}}}) {
    wlpro.AktywnyTeren = p.aktywny;
    bitmapa_.ClearCalls();
    EXPECT_EQ(RysujTEREN(), "TEREN : Brak");
    EXPECT_EQ(KoloryLinii(), p.kolory) << p.aktywny;
  }
  // one break line only: no boundary even with a triangle on one side
  TEREN.UsunLinie();
  DodajLinie(0, 0, 1, 0, false);
  bitmapa_.ClearCalls();
  RysujTEREN();
  EXPECT_EQ(KoloryLinii().size(), 1u);
}

TEST_F(WarstwyTeren, MapArcAcrossZeroAndHiddenLayers) {
  WarstwaPodkladu = {{"a", plat::RGB(0, 0, 255), 1}, {"b", 0, 0}};
  const double pi = 3.141592654;
  LukPodkladu = {{0, 0, 10, 350 * pi / 180, 10 * pi / 180, 0}};
  LiniaPodkladu = {{0, 0, 5, 5, 1}};
  EXPECT_EQ(RysujMape(), "");
  const auto l = bitmapa_.CallsOf(plat::CallKind::LineTo);
  ASSERT_FALSE(l.empty());
  // 20 degrees of chords ending at +10 degrees; the hidden layer's line is not drawn
  EXPECT_NEAR(l.back().points[1].x, EkranX(10 * std::cos(10 * pi / 180)), 1);
  EXPECT_NEAR(l.back().points[1].y, EkranY(10 * std::sin(10 * pi / 180)), 1);
  for (const auto& c : l) EXPECT_GE(c.points[0].x, EkranX(9.0));
  const auto m = bitmapa_.CallsOf(plat::CallKind::MoveTo);
  ASSERT_FALSE(m.empty());
  // drawn from -10 degrees up to 10 degrees: the start point lies below the x axis
  EXPECT_NEAR(m[0].points[0].x, EkranX(10 * std::cos(-10 * pi / 180)), 1);
  EXPECT_NEAR(m[0].points[0].y, EkranY(10 * std::sin(-10 * pi / 180)), 1);
  EXPECT_EQ(l[0].pen.color, plat::RGB(0, 0, 255));
  LukPodkladu.clear();
  LiniaPodkladu.clear();
  EXPECT_EQ(RysujMape(), "MAPA : Brak ");
}

TEST_F(WarstwyTeren, LegendRowsAndStep) {
  EXPECT_EQ(RysujLegende(10, 10, 0.5, 200, 100), 10 + 15 * 18);  // the y below the box
  const auto t = Teksty();
  ASSERT_EQ(t.size(), 14u);  // title and 13 rows
  EXPECT_EQ(t[0], "LEGENDA:");
  EXPECT_EQ(t[1], "200,00");
  EXPECT_EQ(t[2], "192,00");
  EXPECT_EQ(t[13], "104,00");
  const auto r = bitmapa_.CallsOf(plat::CallKind::Rectangle);
  ASSERT_FALSE(r.empty());
  EXPECT_EQ(r[0].points[1].y, 10 + 15 * 18);
  // a step of 0 or below, or falling levels: no legend, no endless loop
  for (auto [krok, gora, dol] : {std::tuple{0.0, 200.0, 100.0}, {-1.0, 200.0, 100.0}, {1.0, 100.0, 200.0}}) {
    bitmapa_.ClearCalls();
    EXPECT_EQ(RysujLegende(10, 10, krok, gora, dol), 10) << krok;
    EXPECT_TRUE(bitmapa_.Calls().empty()) << krok;
  }
}

TEST_F(WarstwyTeren, LabelsInTheDxfExportAndOnScreen) {
  TPunktNMT p;
  p.X = 1.0;
  p.Y = 2.0;
  p.Z = 123.456;
  p.Opis = "słup";
  TEREN.DodajPunkt(p);
  wlT.rRzedne = 1;
  wlT.rNumery = 1;
  wlT.rOpisy = 1;
  wlT.WysokoscTekstu = 1.5;
  struct T {
    std::string t;
    double h;
    std::string warstwa;
  };
  std::vector<T> teksty;
  int linie = 0;
  DXFEkranu().ZapisDXF = [] { return true; };
  DXFEkranu().DXFTekstGlob = [&](const std::string& s, double, double, double h, double, double) {
    teksty.push_back({s, h, WarstwaDXF});
  };
  DXFEkranu().DXFLiniaGlob = [&](double, double, double, double) { ++linie; };
  UstawKoloryDXF_TERENY();
  // the DXF marker goes to the file itself; without an open file it writes nothing
  RysujTEREN();
  ASSERT_EQ(teksty.size(), 3u);
  EXPECT_EQ(teksty[0].t, "123,46");
  EXPECT_NEAR(teksty[0].h, 0.7 * 5 * 1.5 / 15, 1e-12);  // roz / 15 as the text height
  EXPECT_EQ(teksty[0].warstwa, "NMT_ISTN_pkt");
  EXPECT_EQ(teksty[1].t, "1");
  EXPECT_EQ(teksty[1].warstwa, "NMT_ISTN_nrpkt");
  EXPECT_EQ(teksty[2].t, "słup");
  EXPECT_EQ(teksty[2].warstwa, "NMT_ISTN_pktopis");
  // screen-font labels never reach a DXF
  wlT.rStalyTekst = 1;
  teksty.clear();
  bitmapa_.ClearCalls();
  RysujTEREN();
  EXPECT_TRUE(teksty.empty());
  EXPECT_TRUE(Teksty().empty());
  DXFEkranu() = {};
  RysujTEREN();
  EXPECT_EQ(Teksty(), (std::vector<std::string>{"123,46", "1", "słup"}));
  // while the view is panned the labels wait
  TrybyRysowania().Przesuwanie = true;
  bitmapa_.ClearCalls();
  RysujTEREN();
  EXPECT_TRUE(Teksty().empty());
}

TEST_F(WarstwyTeren, TerrainLinePointsAndTheirCounts) {
  RysujPunktyTerenuNiwelety();
  EXPECT_EQ(napisy_, (std::vector<std::string>{"Brak trójkątów terenu istniejącego lub def. trasy nieprawidłowa."}));
  napisy_.clear();
  TerenNiwelety.Dodaj({10.0f, 101.5f, 1.0f, 1.0f});
  TerenNiweletyElim.Dodaj({12.0f, 101.0f, 2.0f, 1.0f});
  wlNMT.Eliminacja = 1;
  // the layer drawn before left a small red turned font: the labels do not take it over
  bitmapa_.font.height = 3;
  bitmapa_.font.color = plat::RGB(255, 0, 0);
  bitmapa_.font.orientation = 900;
  RysujPunktyTerenuNiwelety();
  for (const auto& t : bitmapa_.CallsOf(plat::CallKind::TextOut)) EXPECT_EQ(t.font, plat::Font{}) << t.text;
  EXPECT_EQ(napisy_, (std::vector<std::string>{"Ilość wszystkich punktów = : 2", "Ilość usuniętych = : 1",
                                               "Ilość końcowa = : 1",
                                               "Eliminacja : włączona. hdop = 0,020   lmax = 1,00"}));
  EXPECT_EQ(Teksty(), (std::vector<std::string>{"101,50 pik=10,00", "101,00 pik=12,00"}));
  EXPECT_EQ(bitmapa_.CallsOf(plat::CallKind::LineTo).size(), 2u);  // the cross of the eliminated point
}

}  // namespace
}  // namespace pelago
