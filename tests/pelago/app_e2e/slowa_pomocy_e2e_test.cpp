// Every command word the main help list ("?") offers, typed into the main window's command line
// with the example model open, is answered: none gets "nieznane polecenie".
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <sstream>

#include "common/platform/dialogs.h"
#include "tests/pelago/app_e2e/slowa_wpisu.h"
#include "pelago/app/form1.h"
#include "pelago/app/formularze.h"
#include "pelago/app/polecenia.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"

namespace fs = std::filesystem;

namespace pelago::app {
namespace {

using testy::SlowaWpisu;

// Duplicates are recognised by the DuzeLitery form of a word, but the spelling met first is the
// one returned, so the words come in the order and letter case of the help list and each is typed
// once.
std::vector<std::string> SlowaPomocy() {
  std::vector<std::string> wynik;
  std::set<std::string> byly;
  for (const std::string& l : GlownaPomoc())
    for (const std::string& w : SlowaWpisu(l))
      if (byly.insert(DuzeLitery(w)).second) wynik.push_back(w);
  return wynik;
}

class SlowaListyPomocy : public ::testing::Test {
 protected:
  void SetUp() override {
    // A random suffix keeps the folders of separate runs apart in the shared temp directory.
    std::random_device rd;
    folder_ = fs::temp_directory_path() / ("pelago_slowa_" + std::to_string(rd()));
    fs::create_directories(folder_ / "Dane");
    std::error_code ec;
    fs::copy_file(fs::path(DROGI_DANE) / "Litery.Lzs", folder_ / "Dane/Litery.Lzs", ec);
    // The port is installed before a test builds its window, so questions the program asks go to
    // the script and not to a real dialog that would block the run.
    guard_.emplace(port_);
  }
  void TearDown() override {
    guard_.reset();
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  // sendEvent delivers the key synchronously: the word has run, with any modal window it opened
  // closed again, by the time this returns.
  void Wpisz(TForm1& f, const std::string& tekst) {
    f.E_Polecenie->setText(QString::fromStdString(tekst));
    QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(f.E_Polecenie, &k);
  }
  void Esc(TForm1& f) {
    QKeyEvent k(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(f.E_Polecenie, &k);
  }
  // The program's latest answer is read from the first line of the box, so it has to be taken
  // before another word is typed.
  std::string Gora(TForm1& f) const {
    return f.RE_Polecenia->toPlainText().split(QLatin1Char('\n')).front().toStdString();
  }

  fs::path folder_;
  plat::ScriptedQuestionPort port_;
  // Declared after port_, so it is also destroyed before the port it refers to.
  std::optional<plat::QuestionPortGuard> guard_;
};

TEST_F(SlowaListyPomocy, TheHelpListNamesTheWordsOfItsEntries) {
  EXPECT_EQ(SlowaWpisu("oblppt i oblppp - obliczenie przekrojów TEREN lub PROJ,"),
            (std::vector<std::string>{"oblppt", "oblppp"}));
  EXPECT_EQ(SlowaWpisu("grid(l.00) lub siat(l.00)   -  włącz siatka l.00 skok punktów."),
            (std::vector<std::string>{"grid(1)", "siat(1)"}));
  EXPECT_EQ(SlowaWpisu("efc(X)      – edycja funkcji kształtu centralnej."), (std::vector<std::string>{"efc(1)"}));
  EXPECT_EQ(SlowaWpisu("  POłÓWKI "), std::vector<std::string>{});
  const std::vector<std::string> s = SlowaPomocy();
  // A lower bound on the count: if the parsing of entries broke, the loop over the words below
  // could pass with hardly anything typed.
  EXPECT_GT(s.size(), 130u);
  for (const char* w : {"rSK", "rrt", "dn", "dxy", "rpikpo", "wpro(123.45)", "lXYZt"})
    EXPECT_NE(std::find(s.begin(), s.end(), std::string(w)), s.end()) << w;
}

TEST_F(SlowaListyPomocy, EveryWordOfTheHelpListIsAnsweredWithTheExampleModelOpen) {
  const std::string przyklad = (fs::path(DROGI_FIXTURES) / "../../data/PrzykladyNMT/Przyklad.mtp").string();
  ASSERT_TRUE(fs::exists(przyklad));
  auto* form1 = new TForm1(folder_.string() + "/");
  [[maybe_unused]] Formularze okna = UtworzFormularze(form1);
  // the window stays hidden: every word still runs and redraws the plan's bitmap
  form1->resize(400, 300);
  // every window a word opens modally is closed as soon as it shows
  QTimer zamykacz;
  // A modal window runs its own event loop, in which this timer goes on firing; it repeats because
  // one word may open several windows in turn.
  QObject::connect(&zamykacz, &QTimer::timeout, [] {
    if (QWidget* w = QApplication::activeModalWidget()) w->close();
  });
  zamykacz.start(5);

  auto otworz = [&] {
    // The file answer is queued first, since the question comes while the word is still running.
    port_.AnswerFile(przyklad);
    Wpisz(*form1, "load");
    ASSERT_EQ(TEREN.IloscPunktow, 143) << Gora(*form1);
  };
  otworz();
  // Triangle counts of the freshly loaded example, the measure for deciding after each word
  // whether it has to be loaded again.
  const int32_t trojkatyT = TEREN.IloscTrojkatow, trojkatyP = WspP.IloscTrojkatow;
  for (const std::string& w : SlowaPomocy()) {
    Wpisz(*form1, w);
    const std::string odp = Gora(*form1);
    EXPECT_EQ(odp.find("nieznane polecenie"), std::string::npos) << w << ": " << odp;
    // Escape comes after the answer is read and ends what the word may have left waiting for a
    // click, so the next word starts from rest.
    Esc(*form1);
    // a word that deleted data leaves the next one the whole example again
    if (TEREN.IloscPunktow != 143 || TEREN.IloscTrojkatow != trojkatyT || WspP.IloscTrojkatow != trojkatyP ||
        DaneUstawieniaTrasy.IloscZalomow != 3) {
      // With the change mark cleared, the reload is not held up by the question about saving, for
      // which no answer is queued.
      wlpro.ZapisacDoPliku = 0;
      otworz();
    }
  }
  zamykacz.stop();
  ZmienneProg.NowyModel();
  delete form1;
}

}  // namespace
}  // namespace pelago::app
