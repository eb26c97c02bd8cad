// TWczytanieDanych driven through its controls, and the whole path headless: a survey into
// TEREN, design points into PROJ, both triangulated, and the cut-and-fill message against the
// closed-form volumes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextDocument>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/surfaces/gen_nmt.h"
#include "pelago/surfaces/porty_nmt.h"
#include "pelago/surfaces/troj2z.h"
#include "pelago/surfaces/ui/wczytanie_form.h"
#include "../surfaces/pomoc_testow.h"

namespace pelago {
namespace {

namespace fs = std::filesystem;

class WczytanieFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testy::CzystyModel();
    ZmienneProg.NowyModel();
    dir_ = fs::temp_directory_path() / ("p22_form_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Plik(const std::string& n, const std::string& t) {
    std::ofstream(dir_ / n, std::ios::binary) << t;
    return (dir_ / n).string();
  }
  // Imports the file into the active surface: choose, test, "Wprowadź dane".
  std::string Importuj(TWczytanieDanych& f, const std::string& plik) {
    pytania_.AnswerFile(plik);
    f.Pokaz = [&f] {
      f.B_WczytajPodglad->click();
      EXPECT_FALSE(f.B_Wprowadz->isEnabled());
      f.Test->click();
      EXPECT_TRUE(f.B_Wprowadz->isEnabled());
      return plat::mrOk;
    };
    std::string k;
    f.WczytajDane(k);
    return k;
  }
  fs::path dir_;
  plat::ScriptedQuestionPort pytania_;
  plat::QuestionPortGuard straz_{pytania_};
};

TEST_F(WczytanieFormTest, ChangingAnOptionAfterTheTestDisablesLoading) {
  TWczytanieDanych f;
  f.Przygotuj();
  EXPECT_FALSE(f.PC_Source->isVisibleTo(&f));
  f.WybierzPlik(Plik("a.txt", "p1 1 2 3\np2 4 5 6\np3 7 8 9\np4 1 9 9\n"));
  EXPECT_EQ(f.Iloscwspolrzednych->text().toStdString(), "4");
  EXPECT_EQ(f.Ilosclinii->text().toStdString(), "4");
  EXPECT_EQ(f.RzednaOd->text().toStdString(), "3,00");
  EXPECT_EQ(f.RzednaDo->text().toStdString(), "9,00");
  EXPECT_FALSE(f.B_Wprowadz->isEnabled());
  f.Test->click();
  EXPECT_TRUE(f.B_Wprowadz->isEnabled());
  f.CB_Separator->setCurrentText("[tab]");
  EXPECT_FALSE(f.B_Wprowadz->isEnabled());
  f.Test->click();
  f.CB_SprawdzAUTO_Z->setChecked(true);
  EXPECT_FALSE(f.B_Wprowadz->isEnabled());
  std::string k;
  f.Pokaz = [] { return plat::mrNo; };
  f.WczytajDane(k);
  EXPECT_EQ(k, "Anulowano wczytanie współrzędnych.");
}

// The line counter shows the lines of the file, however its lines end: a final line end starts
// no further line, an empty last line is a line.
TEST_F(WczytanieFormTest, TheLineCounterShowsTheLinesOfTheFile) {
  struct Przypadek {
    const char* opis;
    std::string tekst;
    const char* linii;
    const char* punktow;
  };
  const Przypadek przypadki[] = {
      {"final LF", "p1 1 2 3\np2 4 5 6\np3 7 8 9\n", "3", "3"},
      {"no final line end", "p1 1 2 3\np2 4 5 6\np3 7 8 9", "3", "3"},
      {"CR LF", "p1 1 2 3\r\np2 4 5 6\r\np3 7 8 9\r\n", "3", "3"},
      {"CR LF, none at the end", "p1 1 2 3\r\np2 4 5 6\r\np3 7 8 9", "3", "3"},
      {"empty last line", "p1 1 2 3\np2 4 5 6\np3 7 8 9\n\n", "4", "3"},
      {"empty last line, CR LF", "p1 1 2 3\r\np2 4 5 6\r\n\r\n", "3", "2"},
      {"one line", "p1 1 2 3", "1", "1"},
      {"a single line end", "\n", "1", "0"},
      {"empty file", "", "0", "0"},
  };
  int n = 0;
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    TWczytanieDanych f;
    f.Przygotuj();
    f.WybierzPlik(Plik("l" + std::to_string(++n) + ".txt", p.tekst));
    EXPECT_EQ(f.Ilosclinii->text().toStdString(), p.linii);
    EXPECT_EQ(f.Iloscwspolrzednych->text().toStdString(), p.punktow);
  }
}

// A long survey: the preview and the test's list show their first 2000 lines and how many
// more there are; the counts and the points entered are those of the whole file.
TEST_F(WczytanieFormTest, ALongSurveyShowsItsFirstLinesAndTheCounts) {
  std::string t;
  for (int i = 0; i < 2500; ++i) t += "p" + std::to_string(i) + " " + std::to_string(i % 50) + " " + std::to_string(i / 50) + " 100\n";
  const std::string plik = Plik("dlugi.txt", t);
  TWczytanieDanych f;
  f.Pokaz = [&f, &plik] {
    f.WybierzPlik(plik);
    EXPECT_EQ(f.Ilosclinii->text().toStdString(), "2500");
    EXPECT_EQ(f.Iloscwspolrzednych->text().toStdString(), "2500");
    EXPECT_EQ(f.Podglad->document()->blockCount(), 2001);
    EXPECT_EQ(f.Podglad->document()->findBlockByNumber(0).text().toStdString(), "p0 0 0 100");
    EXPECT_EQ(f.Podglad->document()->lastBlock().text().toStdString(), "... (jeszcze 500 wierszy)");
    f.Test->click();
    EXPECT_TRUE(f.B_Wprowadz->isEnabled());
    EXPECT_EQ(f.Podglad->document()->blockCount(), 2001);
    EXPECT_EQ(f.Podglad->document()->lastBlock().text().toStdString().rfind("... (jeszcze ", 0), 0u);
    return plat::mrOk;
  };
  std::string k;
  f.WczytajDane(k);
  EXPECT_EQ(k, "Wczytano do teren ISTNIEJĄCY 2500 punktów, pominięto (powtórki) 0 odfiltrowano 0 szt.");
}

// The width a line edit has for its text: its contents less its frame and text margins and the
// two pixels a side it keeps clear.
int MiejsceNaTekst(QLineEdit* e) {
  QStyleOptionFrame o;
  o.initFrom(e);
  o.rect = e->rect();
  o.lineWidth = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e);
  o.midLineWidth = 0;
  o.state |= QStyle::State_Sunken;
  o.features = QStyleOptionFrame::None;
  const QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &o, e);
  const QMargins m = e->textMargins();
  return std::min(r.width(), e->contentsRect().width()) - m.left() - m.right() - 2 * 2;
}

TEST_F(WczytanieFormTest, TheLevelRangeFieldsShowTheWholeLevel) {
  TWczytanieDanych f;
  f.Przygotuj();
  f.WybierzPlik(Plik("a.txt", "p1 1 2 3\np2 4 5 110\np3 7 8 -1250.5\n"));
  f.show();
  QApplication::processEvents();
  for (QLineEdit* e : {f.RzednaOd, f.RzednaDo}) {
    for (const char* t : {"110,00", "-1250,50", "2500,00"}) {
      e->setText(t);
      EXPECT_LE(e->fontMetrics().horizontalAdvance(t), MiejsceNaTekst(e)) << t << " in a field " << e->width();
    }
  }
  f.hide();
}

TEST_F(WczytanieFormTest, SurveyAndDesignPointsGiveTheClosedFormVolumes) {
  // Ground z = 100 on a 5 m grid over [0, 20]^2; design z = 97.5 + 0.3x over [5, 15]^2.
  std::string teren, proj;
  for (int j = 0; j <= 4; ++j)
    for (int i = 0; i <= 4; ++i) teren += "t" + std::to_string(j * 5 + i) + " " + std::to_string(i * 5) + " " + std::to_string(j * 5) + " 100\n";
  for (int j = 1; j <= 3; ++j)
    for (int i = 1; i <= 3; ++i)
      proj += "p" + std::to_string(j * 5 + i) + " " + std::to_string(i * 5) + " " + std::to_string(j * 5) + " " +
              txt::FormatFloat("0.00", 97.5 + 0.3 * i * 5) + "\n";
  TWczytanieDanych f;
  GenNMT.UstawAktywnyTeren("TEREN");
  EXPECT_EQ(Importuj(f, Plik("teren.txt", teren)),
            "Wczytano do teren ISTNIEJĄCY 25 punktów, pominięto (powtórki) 0 odfiltrowano 0 szt.");
  ASSERT_EQ(TEREN.IloscPunktow, 25);
  GenNMT.GenerujAKTYWNY('T', TUstawieniaFormyNMT{});
  ASSERT_GT(TEREN.IloscTrojkatow, 0);
  GenNMT.UstawAktywnyTeren("PROJ");
  EXPECT_EQ(Importuj(f, Plik("proj.txt", proj)),
            "Wczytano do teren PROJEKTOWANY 9 punktów, pominięto (powtórki) 0 odfiltrowano 0 szt.");
  GenNMT.GenerujAKTYWNY('P', TUstawieniaFormyNMT{});
  ASSERT_GT(WspP.IloscTrojkatow, 0);
  std::string k;
  ObliczTroj2Z(k);
  auto F = [](double x) { return 0.15 * x * x - 2.5 * x; };
  const double x0 = 2.5 / 0.3;
  const double nasyp = 10 * (F(15) - F(x0)), wykop = -10 * (F(x0) - F(5));
  auto liczba = [&k](const std::string& po) {
    const size_t a = k.find(po) + po.size();
    double v = 0;
    EXPECT_TRUE(txt::TryStrToFloat(txt::Trim(k.substr(a, k.find("m3", a) - a)), v)) << k;
    return v;
  };
  EXPECT_NEAR(liczba("WYKOP : "), wykop, 0.01) << k;
  EXPECT_NEAR(liczba("NASYP : "), nasyp, 0.01) << k;
}

}  // namespace
}  // namespace pelago
