// What the plan shows after the designer's commands, with every window and command connected as
// in the program: a model opened from the menu (or from a recent entry) is drawn whole, wherever
// the view was, and a refused file leaves the view; the profile-levels switch draws the terrain
// line's points along the route and takes them off again.
#include <QAction>
#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>

#include "common/platform/dialogs.h"
#include "common/platform/qt/qt_canvas.h"
#include "pelago/app/form1.h"
#include "pelago/app/formularze.h"
#include "pelago/app/model_okna.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/files/model_plik.h"
#include "tests/pelago/files/przyklad.h"

namespace pelago::app {
namespace {

namespace fs = std::filesystem;

class PlanPoOdczycie : public ::testing::Test {
 protected:
  // The example model (survey, its TIN, a route with a profile and half-sections, the design
  // surface), built once through the editors' functions with a window connected, and saved.
  static void SetUpTestSuite() {
    ZmienneProg.NowyModel();
    std::random_device rd;
    przyklad_ = fs::temp_directory_path() / ("pelago_plan_przyklad_" + std::to_string(rd()));
    fs::create_directories(przyklad_ / "Dane");
    std::error_code ec;
    fs::copy_file(fs::path(DROGI_DANE) / "Litery.Lzs", przyklad_ / "Dane/Litery.Lzs", ec);
    auto* f = new TForm1((przyklad_ / "").string());
    UtworzFormularze(f);
    bledy_ = testy::BudujPrzyklad(przyklad_);
    std::string k;
    if (bledy_.empty() && !pliki::ZapiszProjektNMT(Plik(), k)) bledy_ = k;
    ZmienneProg.NowyModel();
    delete f;
  }
  static void TearDownTestSuite() {
    std::error_code ec;
    fs::remove_all(przyklad_, ec);
  }
  static std::string Plik() { return (przyklad_ / "model.mtp").string(); }
  inline static fs::path przyklad_;
  inline static std::string bledy_;

  void SetUp() override {
    ASSERT_EQ(bledy_, "");
    ZmienneProg.NowyModel();
    std::random_device rd;
    dir_ = fs::temp_directory_path() / ("pelago_plan_odczyt_" + std::to_string(rd()));
    fs::create_directories(dir_ / "Dane");
    std::error_code ec;
    fs::copy_file(fs::path(DROGI_DANE) / "Litery.Lzs", dir_ / "Dane/Litery.Lzs", ec);
    guard_.emplace(port_);
    f_ = new TForm1((dir_ / "").string());
    UtworzFormularze(f_);
    f_->show();
    QApplication::processEvents();
    f_->RysT->setFixedSize(400, 300);
    QApplication::processEvents();
  }
  void TearDown() override {
    ZmienneProg.NowyModel();
    delete f_;
    guard_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // The picture of the drawing area as the last repaint left it.
  QImage Obraz() const {
    return f_->BitmapaRysunku().Image().copy(0, 0, f_->RysT->width(), f_->RysT->height());
  }
  // Pixels that are not the plan's background.
  int64_t Narysowane(const QImage& im) const {
    const QRgb tlo = qRgb(plat::GetRValue(model::KolorPodkladu()), plat::GetGValue(model::KolorPodkladu()),
                          plat::GetBValue(model::KolorPodkladu()));
    int64_t n = 0;
    for (int y = 0; y < im.height(); ++y)
      for (int x = 0; x < im.width(); ++x) n += (im.pixel(x, y) & 0xFFFFFFu) != (tlo & 0xFFFFFFu);
    return n;
  }
  // The world box the view shows.
  struct Pudelko {
    double x0, y0, x1, y1;
  };
  Pudelko Widok() const {
    return {EkranNaX(0), EkranNaY(f_->RysT->height()), EkranNaX(f_->RysT->width()), EkranNaY(0)};
  }

  fs::path dir_;
  plat::ScriptedQuestionPort port_;
  std::optional<plat::QuestionPortGuard> guard_;
  TForm1* f_ = nullptr;
};

// The box of the existing ground's points, from the points themselves.
struct Zasieg {
  double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
};
Zasieg ZasiegTEREN() {
  Zasieg z;
  for (int32_t i = 0; i < TEREN.IloscPunktow; ++i) {
    const TPunktNMT& p = TEREN.Punkty[static_cast<size_t>(i)];
    z.x0 = std::min(z.x0, p.X);
    z.y0 = std::min(z.y0, p.Y);
    z.x1 = std::max(z.x1, p.X);
    z.y1 = std::max(z.y1, p.Y);
  }
  return z;
}

TEST_F(PlanPoOdczycie, AnOpenedModelIsDrawnWholeWhereverTheViewWas) {
  const std::string plik = Plik();
  const std::string zly = (dir_ / "zly.mtp").string();
  std::ofstream(zly, std::ios::binary) << "to nie jest model\r\n";

  // the two ways the designer opens a model: the menu's open dialog and a recent entry
  struct Droga {
    const char* opis;
    std::function<void()> otworz;
  };
  const Droga drogi[] = {
      {"Pliki > Odczyt", [&] {
         port_.AnswerFile(plik);
         f_->Akcja("M_Open")->trigger();
       }},
      {"ostatni plik", [&] {
         std::string m;
         f_->WczytajPlik(plik, m);
       }},
  };
  for (const Droga& d : drogi) {
    SCOPED_TRACE(d.opis);
    model::UstawZmieniony(false);
    f_->BNowyClick();
    ASSERT_EQ(TEREN.IloscPunktow, 0);
    // the view somewhere far from the model, and zoomed in to a few metres
    SrodekWidokuX = 40000.0;
    SrodekWidokuY = -30000.0;
    SkalaWidoku = 5.0;
    f_->Przerysuj();
    d.otworz();
    ASSERT_GT(TEREN.IloscPunktow, 0) << f_->RE_Polecenia->toPlainText().toStdString();
    const Zasieg z = ZasiegTEREN();
    ASSERT_LT(z.x0, z.x1);
    const Pudelko w = Widok();
    EXPECT_LE(w.x0, z.x0);
    EXPECT_LE(w.y0, z.y0);
    EXPECT_GE(w.x1, z.x1);
    EXPECT_GE(w.y1, z.y1);
    // and not a speck in a wide view: the model fills one side of the drawing area
    EXPECT_GT((z.x1 - z.x0) / (w.x1 - w.x0) + (z.y1 - z.y0) / (w.y1 - w.y0), 0.9);
    // the picture was drawn after the view changed: a good part of the area is the model
    const QImage im = Obraz();
    EXPECT_GT(Narysowane(im), int64_t{im.width()} * im.height() / 20);
  }

  // a refused file keeps the open model and the view the designer had
  SrodekWidokuX = 12.0;
  SrodekWidokuY = -7.0;
  SkalaWidoku = 33.0;
  const int32_t punkty = TEREN.IloscPunktow;
  port_.AnswerFile(zly);
  f_->Akcja("M_Open")->trigger();
  EXPECT_EQ(TEREN.IloscPunktow, punkty);
  EXPECT_EQ(SrodekWidokuX, 12.0);
  EXPECT_EQ(SrodekWidokuY, -7.0);
  EXPECT_EQ(SkalaWidoku, 33.0);
}

TEST_F(PlanPoOdczycie, AModelOpenedInSheetModeIsDrawnOnThePlan) {
  const std::string plik = Plik();
  std::string k;
  f_->WczytajPlik(plik, k);
  ASSERT_GT(TEREN.IloscPunktow, 0) << k;
  // the sheets shown, as "RYSPP" leaves them (its settings window is modal)
  f_->TrybArkuszy = true;
  f_->P_Arkusze->show();
  f_->WczytajPlik(plik, k);
  EXPECT_FALSE(f_->TrybArkuszy);
  EXPECT_FALSE(f_->P_Arkusze->isVisible());
  const QImage im = Obraz();
  EXPECT_GT(Narysowane(im), int64_t{im.width()} * im.height() / 20);
}

// The levels of the ground along the route: each kept point of the terrain line is a yellow
// circle with a red rim at its place on the plan.
TEST_F(PlanPoOdczycie, TheProfileLevelsSwitchDrawsTheTerrainLinePoints) {
  std::string k;
  f_->WczytajPlik(Plik(), k);
  ASSERT_GT(TEREN.IloscTrojkatow, 0) << k;
  wlT.rTrojkaty = 0;  // the ground's triangles unfilled, so that nothing else is yellow
  f_->PokazWszystko();
  f_->UstawDostepnosc();
  QAction* menu = f_->Akcja("M_PokazRzedneDlaNiw");
  ASSERT_TRUE(menu->isEnabled());
  auto zolte = [](const QImage& im) {
    int64_t n = 0;
    for (int y = 0; y < im.height(); ++y)
      for (int x = 0; x < im.width(); ++x) n += (im.pixel(x, y) & 0xFFFFFFu) == 0xFFFF00u;
    return n;
  };
  const int64_t przed = zolte(Obraz());

  menu->trigger();
  EXPECT_EQ(rT.rTerenNiw, 1);
  ASSERT_GT(TerenNiwelety.Ilosc, 2) << f_->RE_Polecenia->toPlainText().toStdString();
  const QImage im = Obraz();
  int32_t trafione = 0;
  for (int32_t i = 0; i < TerenNiwelety.Ilosc; ++i) {
    const TPunktTerenuNiwelety& p = TerenNiwelety[i];
    const int x = EkranX(p.X), y = EkranY(p.Y);
    if (x < 0 || y < 0 || x >= im.width() || y >= im.height())
      continue;
    const QRgb c = im.pixel(x, y) & 0xFFFFFFu;
    trafione += c == 0xFFFF00u || c == 0xFF0000u;
  }
  // (two points closer than a circle share one; the labels go under the circles)
  EXPECT_GE(trafione, TerenNiwelety.Ilosc * 9 / 10);
  EXPECT_GT(zolte(im), przed + TerenNiwelety.Ilosc * 4);

  // a second click takes them off
  menu->trigger();
  EXPECT_EQ(rT.rTerenNiw, 0);
  EXPECT_EQ(zolte(Obraz()), przed);

  // the sections' switch goes on with its computation and off again the same way
  QAction* przekroje = f_->Akcja("M_PokazRzednePrzekroje");
  ASSERT_TRUE(przekroje->isEnabled());
  przekroje->trigger();
  EXPECT_TRUE(model::RzednePrzekrojow());
  przekroje->trigger();
  EXPECT_FALSE(model::RzednePrzekrojow());
}

}  // namespace
}  // namespace pelago::app
