// Cross-section sheets: view fit, label spreading, what one sheet shows, layer bands, the DXF of
// stacked sheets and the placement of sections on sheets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "common/dxf/czytnik_par.h"
#include "common/platform/qt/qt_canvas.h"
#include "common/platform/recording_canvas.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/road/arkusze_pp.h"
#include "pelago/road/przekroje.h"
#include "pomoc.h"

namespace pelago {
namespace {

namespace fs = std::filesystem;

// Checks how cross-sections become sheets: fitted to the view, drawn, laid out and exported to
// DXF. Sections, sheet size, current sheet, view scale and screen target are all global, so the
// fixture resets them around its tests and puts a recording canvas in place of the screen. A test
// adds sections, sets the sheet or view it needs, calls the drawing, layout or export code, then
// inspects the recorded calls, the written file or the changed sections. Drawing tests clear the
// recorded calls just before the call they measure.
class ArkuszeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testy::CzystyModel();
    UstawArkuszA4();
    ArkuszOstatni = -1;
    ArkuszBiezacy = 0;
    Ekran().bitmapa = &c_;
    // Same size as c_; the expected pixel values, such as 505 for the middle of the width, depend
    // on it.
    Ekran().szerokosc = 1010;
    Ekran().wysokosc = 715;
  }
  void TearDown() override {
    // c_ is destroyed with the fixture, so the global screen targets must not keep its address.
    Ekran() = CeleEkranu{};
    testy::CzystyModel();
  }
  // A section with a TEREN line of the given points, framed and placed on sheet `ark`.
  static void Przekroj(float pik, std::initializer_list<TPunktPP> teren, int32_t ark) {
    PrzekrojPoprzeczny p;
    p.Pik = pik;
    for (const TPunktPP& t : teren) p.Teren.P[p.Teren.Ilosc++] = t;
    p.Teren.Jest = 1;
    Przekroje.Dodaj(p);
    // The frame is computed from the stored section, so it must be in the table first; sheet and
    // position are written afterwards as fixed values, without running the layout.
    ObliczRamkePrzekroju(Przekroje.Ilosc - 1);
    Przekroje[Przekroje.Ilosc - 1].Arkusz = ark;
    Przekroje[Przekroje.Ilosc - 1].PolX = 5;
    Przekroje[Przekroje.Ilosc - 1].PolY = 10;
  }
  plat::RecordingCanvas c_{1010, 715};
};

// The scale is sheet units per 1000 pixels: the 29.7 height spread over 700 pixels gives 42.43.
// WidokSkala / 1000 is therefore one pixel, the tolerance of the round trip through whole pixels.
TEST_F(ArkuszeTest, FitsTheWholeSheet) {
  UstawWidokPrzekroje();
  EXPECT_NEAR(WidokSkala, 29.7 * 1000 / 700, 1e-5);
  EXPECT_NEAR(WidokSkala, 42.43, 0.005);
  EXPECT_DOUBLE_EQ(WidokX0, 10.5);
  EXPECT_NEAR(WidokY0, 14.85, 1e-6);
  EXPECT_EQ(ArkuszNaEkranX(10.5), 505);
  EXPECT_NEAR(EkranNaYArkusz(ArkuszNaEkranY(3.0)), 3.0, WidokSkala / 1000);
}

// A model without sections: the sheet view was never fitted (scale 0), or it was zoomed in far
// past any sheet detail. The empty sheet is drawn on a real image with no overflow, and every
// corner of the sheet rectangle keeps its width and height within an int32.
TEST_F(ArkuszeTest, EmptySheetWithAnUnfittedOrExtremeViewIsDrawn) {
  struct Przypadek {
    const char* nazwa;
    double skala;
  };
  for (const Przypadek& p : {Przypadek{"never fitted", 0.0}, Przypadek{"negative", -5.0},
                             Przypadek{"zoomed in far", 1e-12}}) {
    SCOPED_TRACE(p.nazwa);
    ASSERT_EQ(Przekroje.Ilosc, 0);
    WidokX0 = WidokY0 = 0.0;
    WidokSkala = p.skala;
    plat::QtImageCanvas obraz(1010, 715);
    Ekran().bitmapa = &obraz;
    RysujArkuszPrzekroje();
    // obraz lives only for this pass of the loop, so the target goes back to c_ before it is
    // destroyed.
    Ekran().bitmapa = &c_;
    c_.ClearCalls();
    // The first drawing may have refitted the view, so the case's scale is set again for the
    // recorded one.
    WidokSkala = p.skala;
    RysujArkuszPrzekroje();
    const auto prostokaty = c_.CallsOf(plat::CallKind::Rectangle);
    ASSERT_EQ(prostokaty.size(), 2u);  // the background and the sheet, nothing else
    const auto& r = prostokaty[1].points;
    // Subtracted in 64 bits, because the difference of two int32 corners can itself overflow.
    const int64_t szer = int64_t{r[1].x} - r[0].x, wys = int64_t{r[1].y} - r[0].y;
    EXPECT_GT(szer, 0);
    EXPECT_GT(wys, 0);
    EXPECT_LE(szer, std::numeric_limits<int32_t>::max());
    EXPECT_LE(wys, std::numeric_limits<int32_t>::max());
    if (p.skala <= 0.0) {
      // fitted as "Wszystko" would: the whole A4 sheet in the drawing area
      EXPECT_NEAR(WidokSkala, 29.7 * 1000 / 700, 1e-5);
      EXPECT_GE(r[0].x, 0);
      EXPECT_LE(r[1].x, 1010);
      EXPECT_GE(r[0].y, 0);
      EXPECT_LE(r[1].y, 715);
    }
  }
}

TEST_F(ArkuszeTest, CloseLabelsMoveApartAboutTheirMean) {
  Przekroj(10, {{0.0f, 100, {}}, {0.1f, 100, {}}}, 0);
  RozsunOpisyPrzekroju(0, 0.22);
  const auto& o = Przekroje[0].Teren.Opisy;
  // The labels end up 1.02 times the asked spacing apart: 0.22 * 1.02 = 0.2244. They are read at
  // indices 1 and 2, although the points are stored from 0.
  EXPECT_NEAR(o[2] - o[1], 0.2244, 1e-5);
  const double srodek = (OdcNaXArkusz(0.0) + OdcNaXArkusz(0.1)) / 2 + 0.75 * 0.22;
  EXPECT_NEAR((o[1] + o[2]) / 2, srodek, 1e-5);
}

TEST_F(ArkuszeTest, OnlyTheSectionsOfTheShownSheetAreDrawn) {
  UstawWidokPrzekroje();
  c_.ClearCalls();
  RysujArkuszPrzekroje();
  // Line count of a sheet without sections, the baseline for both checks below.
  const size_t pusty = c_.CallsOf(plat::CallKind::LineTo).size();
  Przekroj(10, {{-5, 100, {}}, {5, 101, {}}}, 2);
  c_.ClearCalls();
  RysujArkuszPrzekroje();
  EXPECT_EQ(c_.CallsOf(plat::CallKind::LineTo).size(), pusty);
  ArkuszBiezacy = 2;
  c_.ClearCalls();
  RysujArkuszPrzekroje();
  EXPECT_GT(c_.CallsOf(plat::CallKind::LineTo).size(), pusty);
}

// The limit itself gives no band: thickness 0.001 draws no line in the band colour, 0.0011 draws
// three.
TEST_F(ArkuszeTest, LayerBandsAboveAThousandthOfAMetre) {
  UstawWidokPrzekroje();
  size_t linie[2];
  const float t[2] = {0.001f, 0.0011f};
  for (int k = 0; k < 2; ++k) {
    // Emptied so that the section added next is again number 0, the one drawn.
    Przekroje.Oproznij();
    Przekroj(10, {{-5, 100, {t[k], 'H', -1}}, {5, 101, {}}}, 0);
    c_.ClearCalls();
    RysujPrzekroj(0);
    linie[k] = 0;
    for (const auto& l : c_.CallsOf(plat::CallKind::LineTo))
      if (l.pen.color == plat::RGB(70, 150, 70)) ++linie[k];
  }
  EXPECT_EQ(linie[0], 0u);
  EXPECT_EQ(linie[1], 3u);
}

// The LINE entities of a DXF file as (layer, x1, y1, x2, y2).
struct LiniaDXF {
  std::string warstwa;
  double x1, y1, x2, y2;
};
std::vector<LiniaDXF> LinieDXF(const std::string& plik) {
  dxf::CzytnikParDXF c;
  EXPECT_TRUE(c.Otworz(plik));
  std::vector<LiniaDXF> w;
  bool linia = false;
  LiniaDXF l{};
  while (c.Nastepna()) {
    if (c.Kod == 0) {
      // An entity is complete only when the next code 0 arrives, so a LINE is stored then; the
      // last one relies on the record that follows it.
      if (linia) w.push_back(l);
      linia = c.Wartosc == "LINE";
      // Cleared so that no layer or coordinate carries over from the previous entity.
      l = LiniaDXF{};
      continue;
    }
    double v = 0;
    dxf::LiczbaDXF(c.Wartosc, v);
    switch (c.Kod) {
      case 8: l.warstwa = c.Wartosc; break;
      case 10: l.x1 = v; break;
      case 20: l.y1 = v; break;
      case 11: l.x2 = v; break;
      case 21: l.y2 = v; break;
      default: break;
    }
  }
  return w;
}

TEST_F(ArkuszeTest, StackedSheetsInOneDxf) {
  Przekroj(10, {{-5, 100, {0.2f, 'H', -1}}, {5, 101, {}}}, 0);
  Przekroj(10, {{-5, 100, {0.2f, 'H', -1}}, {5, 101, {}}}, 1);
  ArkuszOstatni = 1;
  RozsunOpisyPrzekroju(0, 0.22);
  RozsunOpisyPrzekroju(1, 0.22);
  const fs::path dir = fs::temp_directory_path() / "p28_arkusze_dxf";
  fs::create_directories(dir);
  const std::string plik = (dir / "a_PP.dxf").string();
  std::string k;
  ASSERT_TRUE(EksportPrzekrojeDXF(plik, k)) << k;
  EXPECT_EQ(k, "Eksport przekroje do : " + plik);
  std::ifstream f(plik, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  std::ifstream g(std::string(DROGI_FIXTURES) + "/pelago/road/dwa_arkusze_PP.dxf", std::ios::binary);
  std::stringstream wzor;
  wzor << g.rdbuf();
  EXPECT_EQ(ss.str(), wzor.str());
  const auto l = LinieDXF(plik);
  fs::remove_all(dir);
  ASSERT_EQ(l.size() % 2, 0u);
  const size_t n = l.size() / 2;
  // sheet 0's outline: (0, 0)-(21, 0) moved down by 29.7 + 2
  EXPECT_EQ(l[0].warstwa, "PP_Arkusz");
  EXPECT_NEAR(l[0].y1, -31.7, 1e-5);
  // Both sheets hold the same section, so entity i of the first half pairs with entity n + i of
  // the second: same layer and x, but 31.7 lower, one sheet height plus the gap of 2.
  for (size_t i = 0; i < n; ++i) {
    EXPECT_EQ(l[i].warstwa, l[n + i].warstwa);
    EXPECT_NEAR(l[i].x1, l[n + i].x1, 1e-9);
    EXPECT_NEAR(l[i].y1 - l[n + i].y1, 31.7, 1e-5);
  }
}

TEST_F(ArkuszeTest, LayoutModes) {
  auto ramki = [](int n, float h, float b) {
    Przekroje.Oproznij();
    for (int i = 0; i < n; ++i) {
      PrzekrojPoprzeczny p;
      Przekroje.Dodaj(p);
    }
    // frames as the layout reads them (set after ObliczRamkePrzekroju would have run)
    for (auto& p : Przekroje) {
      p.Wysokosc = h;
      p.Szerokosc = b;
    }
  };
  TUkladArkuszy u;
  u.OdstepDx = u.OdstepDy = 0.5f;
  // Each frame takes 10 + 0.5 of the 29.7 height: two need 21.0 and fit, a third would need 31.5
  // and opens sheet 1.
  ramki(3, 10, 15);
  u.Tryb = TrybRozmieszczenia::MaxKolumna;
  RozmiescPrzekroje(u);
  EXPECT_EQ(Przekroje[0].Arkusz, 0);
  EXPECT_EQ(Przekroje[1].Arkusz, 0);
  EXPECT_EQ(Przekroje[2].Arkusz, 1);
  EXPECT_NEAR(Przekroje[2].PolY, 29.7 - 10.5 + 4.0, 1e-4);
  EXPECT_NEAR(Przekroje[1].PolY, 29.7 - 21.0 + 4.0, 1e-4);

  ramki(5, 10, 15);
  u.Tryb = TrybRozmieszczenia::DwaPrzekroje;
  RozmiescPrzekroje(u);
  std::vector<int32_t> ark;
  for (const auto& p : Przekroje) ark.push_back(p.Arkusz);
  EXPECT_EQ(ark, (std::vector<int32_t>{0, 0, 1, 1, 2}));
  EXPECT_EQ(ArkuszOstatni, 2);
  // Sheet numbers count from 0, the listed names from 1.
  EXPECT_EQ(ListaArkuszyPrzekrojow(), (std::vector<std::string>{"Arkusz 1", "Arkusz 2", "Arkusz 3"}));

  // 60 x 28 sheet, frames 15 x 8: three per column, three columns, 9 sections per sheet.
  ArkuszB = 60;
  ArkuszH = 28;
  ramki(10, 8, 15);
  u.Tryb = TrybRozmieszczenia::Max;
  RozmiescPrzekroje(u);
  // Sections fill a column before the next one starts, so i / 3 is the column: sections 0 to 2
  // stand at x = 3.2, 3 to 5 at 18.7, 6 to 8 at 34.2.
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(Przekroje[i].Arkusz, 0) << i;
    EXPECT_NEAR(Przekroje[i].PolX, (i / 3) * 15.5 + 3.1 + 0.1, 1e-4) << i;
  }
  EXPECT_EQ(Przekroje[9].Arkusz, 1);
  EXPECT_NEAR(Przekroje[1].PolY, 28 - 17.0 + 4.0 + 0.5, 1e-4);
}

// CzytajMarginesy also rewrites the text fields it is given, so p is checked after the call: the
// unreadable height becomes "28" and the decimal point a comma, while "-2" is read as 2.
TEST(UkladTest, FieldsAreRepairedAndMarginsTakenAbsolute) {
  TPolaUkladu p;
  p.Gora = "-2";
  p.H = "abc";
  p.Dx = "0.7";
  const TUkladArkuszy u = CzytajMarginesy(p);
  EXPECT_FLOAT_EQ(u.MargGora, 2.0f);
  EXPECT_EQ(p.H, "28");
  EXPECT_EQ(p.Dx, "0,7");
  EXPECT_FLOAT_EQ(u.OdstepDx, 0.7f);
}

}  // namespace
}  // namespace pelago
