// The lines that "Pokaż rzedne (niweleta)" and "Pokaż rzedne (przekroje)" and the layers' info
// write down the plan's top-left corner look the same whatever layer was drawn before them: a
// roundabout's small red labels must not leak into them.
#include <QApplication>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "common/platform/dialogs.h"
#include "pelago/app/form1.h"
#include "pelago/app/formularze.h"
#include "pelago/app/model_okna.h"
#include "common/platform/qt/qt_canvas.h"
#include "pelago/core/zmienne_prog.h"

namespace pelago::app {
namespace {

namespace fs = std::filesystem;

class NapisyPlanu : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    folder_ = fs::temp_directory_path() / ("pelago_napisy_" + std::to_string(rd()));
    fs::create_directories(folder_ / "Dane");
    std::error_code ec;
    fs::copy_file(fs::path(DROGI_DANE) / "Litery.Lzs", folder_ / "Dane/Litery.Lzs", ec);
    guard_.emplace(port_);
    form1_ = new TForm1(folder_.string() + "/");
    UtworzFormularze(form1_);
    form1_->show();
    QApplication::processEvents();
    form1_->RysT->setFixedSize(360, 240);
    QApplication::processEvents();
  }
  void TearDown() override {
    ZmienneProg.NowyModel();
    delete form1_;
    guard_.reset();
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  fs::path folder_;
  plat::ScriptedQuestionPort port_;
  std::optional<plat::QuestionPortGuard> guard_;
  TForm1* form1_ = nullptr;
};

// The corner writers of the main window, on its own drawing: whatever font the layer before
// left (small and red as a roundabout's labels, turned, bold and large), the line is the same
// black upright 12-pixel text.
TEST_F(NapisyPlanu, CornerLinesDoNotDependOnTheFontLeftBefore) {
  struct Pozostawiona {
    const char* opis;
    plat::Font font;
  };
  plat::Font mala;
  mala.height = 3;
  mala.color = plat::RGB(255, 0, 0);
  plat::Font obrocona;
  obrocona.orientation = 900;
  obrocona.color = plat::RGB(0, 0, 255);
  plat::Font gruba;
  gruba.height = -30;
  gruba.bold = true;
  const Pozostawiona przypadki[] = {{"canvas default", plat::Font{}},
                                    {"small red", mala},
                                    {"turned blue", obrocona},
                                    {"large bold", gruba}};
  ZmienneProg.NowyModel();
  model::UstawPokazana(model::Warstwa::Info, true);
  for (auto pisz : {&TForm1::PiszNaRysunku, &TForm1::PiszInfo}) {
    std::optional<QImage> wzor;
    for (const Pozostawiona& p : przypadki) {
      SCOPED_TRACE(p.opis);
      plat::QtImageCanvas& c = form1_->BitmapaRysunku();
      c.brush.style = plat::BrushStyle::Solid;
      c.brush.color = plat::clWhite;
      c.pen.color = plat::clWhite;
      c.Rectangle(0, 0, 360, 80);
      c.font = p.font;
      form1_->LiniaTekstu = 10;
      (form1_->*pisz)("Rzędne TERENU przekroje nieobliczone.");
      EXPECT_EQ(form1_->LiniaTekstu, 30);
      const QImage pas = c.Image().copy(0, 0, 360, 80);
      int32_t czarne = 0, inne = 0;
      for (int32_t y = 0; y < pas.height(); ++y)
        for (int32_t x = 0; x < pas.width(); ++x) {
          const QRgb k = pas.pixel(x, y);
          czarne += qGray(k) < 60;
          inne += qRed(k) != qGreen(k) || qGreen(k) != qBlue(k);  // any colour but grey
        }
      EXPECT_GT(czarne, 40);
      EXPECT_EQ(inne, 0);
      if (!wzor)
        wzor = pas;
      else
        EXPECT_TRUE(*wzor == pas) << "the line differs from the one in the canvas default font";
    }
  }
}

}  // namespace
}  // namespace pelago::app
