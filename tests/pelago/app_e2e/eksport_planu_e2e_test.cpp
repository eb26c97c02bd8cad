// "EKSP" in the window: the plan DXF holds byte for byte what the whole repaint of the plan writes
// while DXF output is on, and the window keeps its picture (the plan is not drawn again, nor
// painted without its labels), unless the view or the drawing area changed since it was drawn.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "common/platform/dialogs.h"
#include "common/platform/qt/qt_canvas.h"
#include "pelago/app/form1.h"
#include "pelago/app/formularze.h"
#include "pelago/core/dxf_pelago.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_porty.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/files/mapa.h"
#include "tests/pelago/files/przyklad.h"

namespace pelago::app {
namespace {

namespace fs = std::filesystem;

std::string Bajty(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

class EksportPlanu : public ::testing::Test {
 protected:
  // The window and the example model (a survey and its TIN, a route, its profile and the design
  // surface), made once; each test starts from the drawing switches as they were made.
  static void SetUpTestSuite() {
    std::random_device rd;
    folder_ = fs::temp_directory_path() / ("pelago_eksp_" + std::to_string(rd()));
    fs::create_directories(folder_ / "Dane");
    std::error_code ec;
    fs::copy_file(fs::path(DROGI_DANE) / "Litery.Lzs", folder_ / "Dane/Litery.Lzs", ec);
    ZmienneProg.NowyModel();
    f_ = new TForm1((folder_ / "").string());
    UtworzFormularze(f_);
    f_->show();
    QApplication::processEvents();
    f_->RysT->setFixedSize(400, 300);
    QApplication::processEvents();
    blad_ = testy::BudujPrzyklad(folder_);
    // the DXF files go into the program's folder
    wldxf.dirAuto = 0;
    wldxf.DirDxf = (folder_ / "").string();
    wlT0_ = wlT;
    wlP0_ = wlP;
    wlpro0_ = wlpro;
  }
  static void TearDownTestSuite() {
    ZmienneProg.NowyModel();
    delete f_;
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  void SetUp() override {
    ASSERT_EQ(blad_, "");
    guard_.emplace(port_);
    wlT = wlT0_;
    wlP = wlP0_;
    wlpro = wlpro0_;
    WarstwaPodkladu.clear();
    LiniaPodkladu.clear();
    f_->RysT->setFixedSize(400, 300);
  }
  void TearDown() override { guard_.reset(); }
  void Wpisz(const char* slowo) {
    f_->E_Polecenie->setText(QString::fromUtf8(slowo));
    QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(f_->E_Polecenie, &k);
  }
  // The command typed; the path of the file it names in its answer.
  std::string Eksp() {
    Wpisz("EKSP");
    const std::string m = f_->RE_Polecenia->toPlainText().split(QLatin1Char('\n')).front().toStdString();
    const std::string p = "Eksport przekroje do : ";
    EXPECT_EQ(m.rfind(p, 0), 0u) << m;
    return m.rfind(p, 0) == 0 ? m.substr(p.size()) : std::string();
  }
  // The file that the export through the whole repaint of the window writes (the window's
  // bitmap painted, as the export drew before).
  std::string Wzor() {
    const fs::path wzor = folder_ / "wzor.dxf";
    std::string k;
    EXPECT_TRUE(EksportPlanuDXF(wzor.string(), [] { f_->Przerysuj(); }, k)) << k;
    return Bajty(wzor);
  }
  QImage Obraz() { return f_->BitmapaRysunku().Image().copy(); }

  inline static fs::path folder_;
  inline static TForm1* f_ = nullptr;
  inline static std::string blad_;
  inline static DaneUstawieniaWyswietlaniaNMT wlT0_, wlP0_;
  inline static TWlPro wlpro0_;
  plat::ScriptedQuestionPort port_;
  std::optional<plat::QuestionPortGuard> guard_;
};

// The same bytes as the whole repaint with DXF output on (the window's bitmap painted, as the
// export drew before), whatever the plan shows; the window's picture stays pixel for pixel, and
// the plan is not drawn again.
TEST_F(EksportPlanu, WritesWhatTheRepaintWritesAndLeavesThePicture) {
  const struct {
    const char* opis;
    void (*ustaw)();
  } przypadki[] = {
      {"design surface active, its levels and triangles",
       [] {
         wlpro.AktywnyTeren = 2;
         wlP.rRzedne = wlP.rTrojkaty = 1;
       }},
      {"ground active, its levels, numbers and descriptions, filled triangles",
       [] {
         wlpro.AktywnyTeren = 1;
         wlT.rRzedne = wlT.rNumery = wlT.rOpisy = wlT.rTrojkaty = 1;
       }},
      {"labels in the screen font, the map underlay, the info column",
       [] {
         wlT.rRzedne = wlT.rStalyTekst = 1;
         WarstwaPodkladu = {{"Budynki", plat::RGB(255, 0, 0), 1}};
         LiniaPodkladu = {{0, 0, 50, 50, 0}};
       }},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    p.ustaw();
    f_->PokazWszystko();
    const std::string b = Wzor();
    f_->Przerysuj();
    const QImage przed = Obraz();
    const int64_t rysunki = f_->RysunkiPlanu();
    const std::string plik = Eksp();
    ASSERT_FALSE(plik.empty());
    const std::string a = Bajty(plik);
    EXPECT_GT(a.size(), 10000u);
    EXPECT_TRUE(a == b) << a.size() << " bytes against " << b.size();
    EXPECT_EQ(a.find("Budynki"), std::string::npos);
    EXPECT_EQ(f_->RysunkiPlanu(), rysunki);
    EXPECT_TRUE(Obraz() == przed);
    EXPECT_FALSE(ZapisDXFWlaczony());
    EXPECT_EQ(Ekran().bitmapa, &f_->BitmapaRysunku());
  }
}

// A view or a drawing area other than the picture's: the plan is drawn once after the export,
// and the file is that of the view as it is now.
TEST_F(EksportPlanu, DrawsThePlanOnceWhenTheViewIsNotThePictures) {
  const struct {
    const char* opis;
    void (*zmien)(TForm1&);
  } przypadki[] = {
      {"the scale and the centre", [](TForm1&) {
         SkalaWidoku *= 2.0;
         SrodekWidokuX += 10.0;
       }},
      {"the drawing area's size", [](TForm1& f) { f.RysT->setFixedSize(420, 300); }},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    f_->RysT->setFixedSize(400, 300);
    f_->PokazWszystko();
    p.zmien(*f_);
    const int64_t rysunki = f_->RysunkiPlanu();
    const std::string plik = Bajty(Eksp());
    EXPECT_EQ(f_->RysunkiPlanu() - rysunki, 1);
    // nothing changed since: the next export draws nothing
    EXPECT_TRUE(Bajty(Eksp()) == plik);
    EXPECT_EQ(f_->RysunkiPlanu() - rysunki, 1);
    EXPECT_TRUE(plik == Wzor());
  }
  // another command after the export draws the plan again as always
  f_->PokazWszystko();
  const int64_t rysunki = f_->RysunkiPlanu();
  Eksp();
  Wpisz("RYT");
  EXPECT_EQ(f_->RysunkiPlanu() - rysunki, 1);
}

}  // namespace
}  // namespace pelago::app
