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
#include <functional>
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
#include "pelago/surfaces/teren.h"
#include "pelago/surfaces/troj2z.h"
#include "pelago/surfaces/ui/wczytanie_form.h"
#include "../surfaces/pomoc_testow.h"

namespace pelago {
namespace {

namespace fs = std::filesystem;

// The imports write to the global surfaces, so each test starts from an emptied model. pytania_
// answers the questions the dialog asks and records its messages. It is declared before straz_,
// which is built from it, and so outlives it.
class WczytanieFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testy::CzystyModel();
    ZmienneProg.NowyModel();
    // The process id keeps test processes running at the same time out of each other's files.
    // Tests of one process share the name, which is why TearDown removes the directory with its
    // contents.
    dir_ = fs::temp_directory_path() / ("p22_form_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Plik(const std::string& n, const std::string& t) {
    // Binary mode writes the line ends exactly as the test gives them, which the CR LF cases rely
    // on. The unnamed stream is destroyed at the end of the statement, so the file is flushed and
    // closed before its path is handed to the form.
    std::ofstream(dir_ / n, std::ios::binary) << t;
    return (dir_ / n).string();
  }
  // Imports the file into the active surface: choose, test, "Wprowadź dane".
  std::string Importuj(TWczytanieDanych& f, const std::string& plik) {
    // The answer is queued before the dialog runs, because the click on B_WczytajPodglad inside
    // Pokaz is what asks for the file.
    pytania_.AnswerFile(plik);
    // Pokaz takes the place of the modal showing: WczytajDane runs it, and its result decides
    // between entering the points (mrOk) and cancelling (mrNo). It stays in the form after this
    // method returns, so it captures the form alone and none of the locals here.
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
  // The form is never shown in this test, so isVisibleTo is asked: it tells whether the control
  // would appear if the form did, where isVisible would be false in any case.
  EXPECT_FALSE(f.PC_Source->isVisibleTo(&f));
  // Each line is a name, two coordinates and a level. The levels are 3, 6, 9 and 9, which gives
  // the range 3,00 to 9,00 that choosing the file writes into the two fields.
  f.WybierzPlik(Plik("a.txt", "p1 1 2 3\np2 4 5 6\np3 7 8 9\np4 1 9 9\n"));
  EXPECT_EQ(f.Iloscwspolrzednych->text().toStdString(), "4");
  EXPECT_EQ(f.Ilosclinii->text().toStdString(), "4");
  EXPECT_EQ(f.RzednaOd->text().toStdString(), "3,00");
  EXPECT_EQ(f.RzednaDo->text().toStdString(), "9,00");
  EXPECT_FALSE(f.B_Wprowadz->isEnabled());
  f.Test->click();
  EXPECT_TRUE(f.B_Wprowadz->isEnabled());
  // The result of a test holds for the options it was run with. Changing the separator therefore
  // takes the permission to load away again, until the test is repeated with the new setting.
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
  // The expected number of lines is the number of line ends, plus one if text follows the last of
  // them: "\n" alone is one line with no point, and an empty file has none. Points are counted
  // separately, so two points and an empty CR LF line give 3 lines and 2 points.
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
    f.WybierzPlik(Plik(std::string("l") + std::to_string(++n) + ".txt", p.tekst));
    EXPECT_EQ(f.Ilosclinii->text().toStdString(), p.linii);
    EXPECT_EQ(f.Iloscwspolrzednych->text().toStdString(), p.punktow);
  }
}

// A long survey: the preview and the test's list show their first 2000 lines and how many
// more there are, each box opened at its first line; the counts and the points entered are
// those of the whole file.
TEST_F(WczytanieFormTest, ALongSurveyShowsItsFirstLinesAndTheCounts) {
  std::string t;
  // The points fill a 50 by 50 grid, i % 50 across and i / 50 along, so number 2499 lies at (49,
  // 49). No two coincide, and the final message can expect all 2500 entered with no repeats.
  for (int i = 0; i < 2500; ++i)
    t.append("p").append(std::to_string(i)).append(" ").append(std::to_string(i % 50)).append(" ")
        .append(std::to_string(i / 50)).append(" 100\n");
  const std::string plik = Plik("dlugi.txt", t);
  TWczytanieDanych f;
  f.Pokaz = [&f, &plik] {
    f.WybierzPlik(plik);
    EXPECT_EQ(f.Ilosclinii->text().toStdString(), "2500");
    EXPECT_EQ(f.Iloscwspolrzednych->text().toStdString(), "2500");
    // 2000 lines of the file and one closing line that says how many are left: 2500 - 2000 = 500.
    EXPECT_EQ(f.Podglad->document()->blockCount(), 2001);
    EXPECT_EQ(f.Podglad->document()->findBlockByNumber(0).text().toStdString(), "p0 0 0 100");
    EXPECT_EQ(f.Podglad->document()->lastBlock().text().toStdString(), "... (jeszcze 500 wierszy)");
    EXPECT_EQ(f.Podglad->textCursor().position(), 0);
    f.Test->click();
    EXPECT_TRUE(f.B_Wprowadz->isEnabled());
    EXPECT_EQ(f.Podglad->document()->blockCount(), 2001);
    EXPECT_EQ(f.Podglad->textCursor().position(), 0);
    // The number left over is not compared here. The test's listing opens with the range of the
    // coordinates, so its length differs from that of the file.
    EXPECT_EQ(f.Podglad->document()->lastBlock().text().toStdString().rfind("... (jeszcze ", 0), 0u);
    return plat::mrOk;
  };
  std::string k;
  f.WczytajDane(k);
  EXPECT_EQ(k, "Wczytano do teren ISTNIEJĄCY 2500 punktów, pominięto (powtórki) 0 odfiltrowano 0 szt.");
}

// Every layout and separator the dialog offers, driven as a user does it: the file chosen, the
// separator, the layout and the columns set, "Test", "Wprowadź dane". The counters, the whole
// test listing, the message and the points entered (names as the model keeps them: the name
// field without blanks, "_" and the file's name, cut to 20) are written out by hand.
TEST_F(WczytanieFormTest, EveryLayoutAndSeparatorThroughTheDialog) {
  // The fields follow the model's order, which is crossed against the printed labels: x is the
  // model's X, listed as "Y(E)", and y is the model's Y, listed as "X(N)". The point {100.5,
  // 200.25} is thus printed as Y(E)=100,50; X(N)=200,25.
  struct Pkt {
    double x, y, z;
    std::string opis;
  };
  struct Przypadek {
    const char* nazwa;
    std::string tresc;
    std::string separator;
    bool dane4;
    // Column numbers counted from 1, as they stand in a line of the file. With "3 nazwa 2 1" the
    // columns 4, 3, 1, 2 give x = 1, y = 2, z = 3 and the name "nazwa".
    int kolX, kolY, kolZ, kolOpis;
    std::vector<Pkt> istniejace;  // the model's points before the import
    const char* linii;
    const char* punktow;
    std::string podglad, uwagi;  // the test's listing
    std::string komunikat;
    std::vector<Pkt> punkty;     // the model's points after it
    bool trojkaty = false;       // the model's points triangulated before the import
    std::function<void(TWczytanieDanych&)> opcje = nullptr;  // options set after the choice
  };
  // The range of the points (1, 2, 3) and (4, 5, 6), shared by the cases that yield these two. X
  // shows the second coordinate, 2 to 5, and Y the first, 1 to 4.
  const std::string zakres12 =
      "ZAKRES\n\nX  (min,max)  = (2,00 ; 5,00)\nY  (min,max)  = (1,00 ; 4,00)\nZ  (min,max)  = (3 ; 6)\n\n";
  // Some cases turn on small numbers. 1.004 against 1 counts as the same place, so the second
  // point is a repeat. 20 against the model's 20.005 is the same place too, but with level 101
  // instead of 100 it is reported as a differing level and filtered. The point (3, 6) falls inside
  // the triangulated square from 0 to 10 and is filtered, while (20, 20) lies outside and enters.
  // "punkt_o_bardzo_dlugi" already fills the 20 characters, so nothing of the file's name is left
  // in it.
  const std::vector<Przypadek> przypadki = {
      {"blanks, name first, CR LF, a line that is no point", "p1 100.5 200,25 50.125\r\nzle x 1 2\r\n7 300 400 60\r\n",
       "[spacja]", true, 2, 3, 4, 1, {}, "3", "2",
       "ZAKRES\n\nX  (min,max)  = (200,25 ; 400,00)\nY  (min,max)  = (100,50 ; 300,00)\nZ  (min,max)  = (50,13 ; 60)\n\n"
       "OK |1 | p1_s1.txt  Y(E)=100,50; X(N)=200,25 Z = 50,13\nOK |2 | 7_s1.txt  Y(E)=300,00; X(N)=400,00 Z = 60",
       "Wiersze pominięte (nieczytelne współrzędne): 1 szt.\nNieczytelny wiersz 2   zle x 1 2\n",
       "Wczytano do teren ISTNIEJĄCY 2 punktów, pominięto (powtórki) 0 odfiltrowano 0 szt. "
       "Nieczytelne wiersze pliku (pominięte): 1 szt. (lista w teście).",
       {{100.5, 200.25, 50.125, "p1_s1.txt"}, {300, 400, 60, "7_s1.txt"}}},
      {"tabs, a name with blanks, empty fields skipped", "a b\t1\t2\t3\n\t\tq\t4\t5\t6\n", "[tab]", true, 2, 3, 4, 1, {}, "2",
       "2", zakres12 + "OK |1 | ab_s2.txt  Y(E)=1,00; X(N)=2,00 Z = 3\nOK |2 | q_s2.txt  Y(E)=4,00; X(N)=5,00 Z = 6", "",
       "Wczytano do teren ISTNIEJĄCY 2 punktów, pominięto (powtórki) 0 odfiltrowano 0 szt.",
       {{1, 2, 3, "ab_s2.txt"}, {4, 5, 6, "q_s2.txt"}}},
      {"commas, three columns, decimal points", "1.5,2.5,3.5\n,,7,8,9\n", ",", false, 1, 2, 3, 1, {}, "2", "2",
       "ZAKRES\n\nX  (min,max)  = (2,50 ; 8,00)\nY  (min,max)  = (1,50 ; 7,00)\nZ  (min,max)  = (3,5 ; 9)\n\n"
       "OK |1 | none_s3.txt  Y(E)=1,50; X(N)=2,50 Z = 3,5\nOK |2 | none_s3.txt  Y(E)=7,00; X(N)=8,00 Z = 9",
       "", "Wczytano do teren ISTNIEJĄCY 2 punktów, pominięto (powtórki) 0 odfiltrowano 0 szt.",
       {{1.5, 2.5, 3.5, "none_s3.txt"}, {7, 8, 9, "none_s3.txt"}}},
      {"points, three columns, decimal commas", "1,5.2,5.3,5\n4.5.6\n", ".", false, 1, 2, 3, 1, {}, "2", "2",
       "ZAKRES\n\nX  (min,max)  = (2,50 ; 5,00)\nY  (min,max)  = (1,50 ; 4,00)\nZ  (min,max)  = (3,5 ; 6)\n\n"
       "OK |1 | none_s4.txt  Y(E)=1,50; X(N)=2,50 Z = 3,5\nOK |2 | none_s4.txt  Y(E)=4,00; X(N)=5,00 Z = 6",
       "", "Wczytano do teren ISTNIEJĄCY 2 punktów, pominięto (powtórki) 0 odfiltrowano 0 szt.",
       {{1.5, 2.5, 3.5, "none_s4.txt"}, {4, 5, 6, "none_s4.txt"}}},
      {"columns in another order, a windows-1250 name", "3 nazwa 2 1\n6 \xB3\xF3\x64\x9F 5 4\n", "[spacja]", true, 4, 3, 1, 2, {},
       "2", "2", zakres12 + "OK |1 | nazwa_s5.txt  Y(E)=1,00; X(N)=2,00 Z = 3\nOK |2 | łódź_s5.txt  Y(E)=4,00; X(N)=5,00 Z = 6", "",
       "Wczytano do teren ISTNIEJĄCY 2 punktów, pominięto (powtórki) 0 odfiltrowano 0 szt.",
       {{1, 2, 3, "nazwa_s5.txt"}, {4, 5, 6, "łódź_s5.txt"}}},
      {"a long name cut, a point twice in the file", "punkt_o_bardzo_dlugiej_nazwie 1 2 3\nb 1.004 2 3\n", "[spacja]", true, 2, 3, 4,
       1, {}, "2", "2",
       "ZAKRES\n\nX  (min,max)  = (2,00 ; 2,00)\nY  (min,max)  = (1,00 ; 1,00)\nZ  (min,max)  = (3 ; 3)\n\n"
       "OK |1 | punkt_o_bardzo_dlugi  Y(E)=1,00; X(N)=2,00 Z = 3\nOK |2 | b_s6.txt  Y(E)=1,00; X(N)=2,00 Z = 3",
       "", "Wczytano do teren ISTNIEJĄCY 1 punktów, pominięto (powtórki) 1 odfiltrowano 0 szt.",
       {{1, 2, 3, "punkt_o_bardzo_dlugi"}}},
      {"points of the model: a repeat, a new level, one in a triangle-free model", "a 10 10 100\nb 20 20 101\nc 30 30 102\n",
       "[spacja]", true, 2, 3, 4, 1, {{10, 10, 100, "s"}, {20.005, 20, 100, "t"}}, "3", "3",
       "ZAKRES\n\nX  (min,max)  = (10,00 ; 30,00)\nY  (min,max)  = (10,00 ; 30,00)\nZ  (min,max)  = (100 ; 102)\n\n"
       "Wartość Z (rzedna różna od wprowadzonej) 2   Y(E)=20,00; X(N)=20,00 nowa Z = 101 jest Z = 100\n"
       "OK |3 | c_s7.txt  Y(E)=30,00; X(N)=30,00 Z = 102",
       "Powtarza się wpis 1   Y(E)=10,00; X(N)=10,00 Z = 100",
       "Wczytano do teren ISTNIEJĄCY 1 punktów, pominięto (powtórki) 0 odfiltrowano 2 szt.",
       {{10, 10, 100, "s"}, {20.005, 20, 100, "t"}, {30, 30, 102, "c_s7.txt"}}},
      {"a point in a triangle of the model", "a 3 6 100.5\nb 20 20 101\n", "[spacja]", true, 2, 3, 4, 1,
       {{0, 0, 100, "s"}, {10, 0, 100, "s"}, {0, 10, 100, "s"}, {10, 10, 100, "s"}}, "2", "2",
       "ZAKRES\n\nX  (min,max)  = (6,00 ; 20,00)\nY  (min,max)  = (3,00 ; 20,00)\nZ  (min,max)  = (100,5 ; 101)\n\n"
       "Wsp. w trojkącie 1   Y(E)=3,00; X(N)=6,00 Z = 100,5\nOK |2 | b_s8.txt  Y(E)=20,00; X(N)=20,00 Z = 101",
       "", "Wczytano do teren ISTNIEJĄCY 1 punktów, pominięto (powtórki) 0 odfiltrowano 1 szt.",
       {{0, 0, 100, "s"}, {10, 0, 100, "s"}, {0, 10, 100, "s"}, {10, 10, 100, "s"}, {20, 20, 101, "b_s8.txt"}},
       true},
      {"only levels within the range", "a 1 2 99\nb 4 5 103\nc 7 8 106\n", "[spacja]", true, 2, 3, 4, 1, {}, "3", "3",
       "ZAKRES\n\nX  (min,max)  = (2,00 ; 8,00)\nY  (min,max)  = (1,00 ; 7,00)\nZ  (min,max)  = (99 ; 106)\n\n"
       "OK |2 | b_s9.txt  Y(E)=4,00; X(N)=5,00 Z = 103",
       "Rzędna poza zakresem 1   Y(E)=1,00; X(N)=2,00 Z = 99\nRzędna poza zakresem 3   Y(E)=7,00; X(N)=8,00 Z = 106",
       "Wczytano do teren ISTNIEJĄCY 1 punktów, pominięto (powtórki) 0 odfiltrowano 2 szt.", {{4, 5, 103, "b_s9.txt"}}, false,
       [](TWczytanieDanych& f) {
         // These are set after the file is chosen, since the choice fills both fields with the
         // file's own range, here 99 to 106. With 100 to 105 only the level 103 passes.
         f.CB_WczytanieZZakresu->setChecked(true);
         f.RzednaOd->setText("100");
         f.RzednaDo->setText("105");
       }},
  };
  int n = 0;
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.nazwa);
    // The cases use the same small coordinates again and again, so points left from one case would
    // turn up as repeats in the next.
    testy::CzystyModel();
    ZmienneProg.NowyModel();
    for (const Pkt& p : c.istniejace) {
      TPunktNMT q;
      q.X = p.x;
      q.Y = p.y;
      q.Z = p.z;
      q.Opis = p.opis;
      TEREN.DodajPunkt(q);
    }
    // Generation and import both work on the active surface, so it is selected after the existing
    // points are in place and before either of them runs.
    GenNMT.UstawAktywnyTeren("TEREN");
    if (c.trojkaty) {
      GenNMT.GenerujAKTYWNY('T', TUstawieniaFormyNMT{});
      ASSERT_GT(TEREN.IloscTrojkatow, 0);
    }
    // The number of the case goes into the file's name and from there into the expected point
    // names (s1 to s9). A case inserted in the middle of the table shifts the names expected by
    // those after it.
    const std::string plik = Plik(std::string("s") + std::to_string(++n) + ".txt", c.tresc);
    TWczytanieDanych f;
    pytania_.AnswerFile(plik);
    f.Pokaz = [&] {
      f.B_WczytajPodglad->click();
      // The line count is checked before the separator and the columns are set, as it does not
      // depend on them. The number of points does, and is checked after the test.
      EXPECT_EQ(f.Ilosclinii->text().toStdString(), c.linii);
      f.CB_Separator->setCurrentText(QString::fromStdString(c.separator));
      (c.dane4 ? f.Dane4 : f.Dane3)->setChecked(true);
      f.CBX->setCurrentIndex(c.kolX - 1);
      f.CBY->setCurrentIndex(c.kolY - 1);
      f.CBZ->setCurrentIndex(c.kolZ - 1);
      f.CBOpis->setCurrentIndex(c.kolOpis - 1);
      if (c.opcje) c.opcje(f);
      EXPECT_FALSE(f.B_Wprowadz->isEnabled());
      f.Test->click();
      EXPECT_TRUE(f.B_Wprowadz->isEnabled());
      EXPECT_EQ(f.Podglad->toPlainText().toStdString(), c.podglad);
      EXPECT_EQ(f.Uwagi->toPlainText().toStdString(), c.uwagi);
      // PktPlik holds what was read from the file, before the model filters it: the range case has
      // 3 points here and enters 1.
      EXPECT_EQ(PktPlik.Ilosc, std::stoi(c.punktow));
      return plat::mrOk;
    };
    std::string k;
    f.WczytajDane(k);
    EXPECT_EQ(k, c.komunikat);
    // The sizes are asserted first, because the loop below indexes both lists up to the expected
    // count.
    ASSERT_EQ(TEREN.IloscPunktow, static_cast<int32_t>(c.punkty.size()));
    ASSERT_EQ(NMT.IloscPunktow, TEREN.IloscPunktow);
    for (size_t i = 0; i < c.punkty.size(); ++i) {
      const TPunktNMT& p = TEREN.Punkty[i];
      // Exact comparison is meant: the coordinates enter the model as read. The level 50.125 is
      // listed as 50,13 but must not be rounded in the point.
      EXPECT_EQ(p.X, c.punkty[i].x) << i;
      EXPECT_EQ(p.Y, c.punkty[i].y) << i;
      EXPECT_EQ(p.Z, c.punkty[i].z) << i;
      EXPECT_EQ(p.Opis, c.punkty[i].opis) << i;
      EXPECT_EQ(NMT.Punkty[i], p) << i;
    }
  }
}

// A DXF drawing through the dialog: its layers listed, the level texts of the chosen layer
// shown and entered.
TEST_F(WczytanieFormTest, LevelTextsOfADxfLayerThroughTheDialog) {
  const std::string dxf = Plik("t.dxf",
                               "  0\nSECTION\n  2\nENTITIES\n"
                               "  0\nTEXT\n100\nAcDbEntity\n  8\nRzedne_pkt\n 10\n100.5\n 20\n200.25\n  1\n51.75\n"
                               "  0\nTEXT\n100\nAcDbEntity\n  8\nOpisy\n 10\n1\n 20\n2\n  1\n3\n"
                               "  0\nTEXT\n100\nAcDbEntity\n  8\nrzedne\n 10\n7\n 20\n8\n  1\n9,5\n"
                               "  0\nTEXT\n100\nAcDbEntity\n  8\nRzedne_pkt\n 10\n1\n 20\n2\n  1\nabc\n"
                               "  0\nENDSEC\n  0\nEOF\n");
  GenNMT.UstawAktywnyTeren("TEREN");
  TWczytanieDanych f;
  // In DXF, group 8 is the layer, 10 and 20 are the coordinates and 1 is the text. Of the four
  // texts two become points: "Opisy" is not picked by "RZ", and "abc" is no level. "9,5" is read
  // with its decimal comma.
  pytania_.AnswerFile(dxf);
  f.Pokaz = [&] {
    f.B_WczytajPodglad->click();
    EXPECT_EQ(f.PC_Source->currentIndex(), 1);
    // Layers are listed once, in the order they first occur, although Rzedne_pkt carries two
    // texts. Names that differ in case or ending remain separate entries, yet "RZ" below picks
    // both Rzedne_pkt and rzedne.
    EXPECT_EQ(f.Podglad->toPlainText().toStdString(), "Rzedne_pkt\nOpisy\nrzedne");
    f.E_Warstwa->setText("RZ");
    f.B_PokazObiekty->click();
    EXPECT_EQ(f.Podglad->toPlainText().toStdString(),
              "PUNKT (Rzedne_pkt) X= 200,250 Y= 100,500 Z= 51,750\nPUNKT (rzedne) X= 8,000 Y= 7,000 Z= 9,500");
    // For a drawing, showing the objects does the work of the test: loading is allowed without a
    // click on Test.
    EXPECT_TRUE(f.B_Wprowadz->isEnabled());
    return plat::mrOk;
  };
  std::string k;
  f.WczytajDane(k);
  EXPECT_EQ(k, "Wczytano do teren ISTNIEJĄCY 2 punktów, pominięto (powtórki) 0 odfiltrowano 0 szt.");
  ASSERT_EQ(TEREN.IloscPunktow, 2);
  EXPECT_EQ(TEREN.Punkty[0].X, 100.5);
  EXPECT_EQ(TEREN.Punkty[0].Y, 200.25);
  EXPECT_EQ(TEREN.Punkty[0].Z, 51.75);
  EXPECT_EQ(TEREN.Punkty[0].Opis, "");
  EXPECT_EQ(TEREN.Punkty[1].X, 7.0);
  EXPECT_EQ(TEREN.Punkty[1].Y, 8.0);
  EXPECT_EQ(TEREN.Punkty[1].Z, 9.5);
}

// The width a line edit has for its text: its contents less its frame and text margins and the
// two pixels a side it keeps clear.
int MiejsceNaTekst(QLineEdit* e) {
  // QLineEdit keeps its own filling of the style option protected, so the option is put together
  // here. The frame width is taken from the style without asking the field, so the result is meant
  // for fields drawn with a frame.
  QStyleOptionFrame o;
  o.initFrom(e);
  o.rect = e->rect();
  o.lineWidth = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e);
  o.midLineWidth = 0;
  o.state |= QStyle::State_Sunken;
  o.features = QStyleOptionFrame::None;
  const QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &o, e);
  const QMargins m = e->textMargins();
  // The smaller of the two widths is taken, so that neither the style nor the widget's contents
  // margins can make the room look larger than it is.
  return std::min(r.width(), e->contentsRect().width()) - m.left() - m.right() - 2 * 2;
}

TEST_F(WczytanieFormTest, TheLevelRangeFieldsShowTheWholeLevel) {
  TWczytanieDanych f;
  f.Przygotuj();
  f.WybierzPlik(Plik("a.txt", "p1 1 2 3\np2 4 5 110\np3 7 8 -1250.5\n"));
  f.show();
  // The layout gives the fields their real widths once the form is shown and its pending events
  // are handled; measured earlier, they could still have provisional sizes.
  QApplication::processEvents();
  for (QLineEdit* e : {f.RzednaOd, f.RzednaDo}) {
    for (const char* t : {"110,00", "-1250,50", "2500,00"}) {
      e->setText(t);
      EXPECT_LE(e->fontMetrics().horizontalAdvance(t), MiejsceNaTekst(e)) << t << " in a field " << e->width();
    }
  }
  f.hide();
}

// The two options driven as a user does: shown after the file is chosen while any point needs
// them, ticked, the test run again, "Wprowadź dane": the points they let through are entered.
// At the next showing they are hidden and unticked again.
TEST_F(WczytanieFormTest, TickedOptionsEnterThePointsTheyApplyTo) {
  constexpr double E0 = 7500000.0, N0 = 5800000.0;
  // Nine points 50 apart make 2 by 2 squares, so 8 triangles. Points are stored row by row at
  // index 3 * j + i, which puts the centre of the grid, the place of point c, at index 4.
  for (int j = 0; j <= 2; ++j)
    for (int i = 0; i <= 2; ++i) TEREN.DodajPunkt(testy::Pkt(E0 + 50.0 * i, N0 + 50.0 * j, 100.0));
  GenNMT.UstawAktywnyTeren("TEREN");
  GenNMT.GenerujAKTYWNY('T', TUstawieniaFormyNMT{});
  ASSERT_EQ(TEREN.IloscTrojkatow, 8);
  // two spot heights inside triangles, then a surveyed place of the grid with another level, the
  // file's last line a point off the model (so that the last point alone would show no box)
  const std::string plik = Plik("pikiety.txt",
                                "a 7500012.5 5800031.25 100.75\r\nb 7500081.5 5800062.75 101.25\r\n"
                                "c 7500050.0 5800050.0 99.5\r\nd 7500300.0 5800300.0 98\r\n");
  TWczytanieDanych f;
  std::string k;
  f.Pokaz = [&] {
    f.WybierzPlik(plik);
    EXPECT_TRUE(f.CB_ZmienZ->isVisibleTo(&f));
    EXPECT_TRUE(f.CB_WTrojDodaj->isVisibleTo(&f));
    f.CB_WTrojDodaj->setChecked(true);
    f.CB_ZmienZ->setChecked(true);
    EXPECT_FALSE(f.B_Wprowadz->isEnabled());
    f.Test->click();
    EXPECT_TRUE(f.B_Wprowadz->isEnabled());
    return plat::mrOk;
  };
  f.WczytajDane(k);
  // All four points count as entered, but c only changes the level of an existing point, so 9
  // becomes 12 and not 13. Two of the eight triangles are gone, as many as there were points put
  // inside one (a and b).
  EXPECT_EQ(k, "Wczytano do teren ISTNIEJĄCY 4 punktów, pominięto (powtórki) 0 odfiltrowano 0 szt.");
  EXPECT_EQ(TEREN.IloscPunktow, 12);
  EXPECT_EQ(TEREN.IloscTrojkatow, 6);
  EXPECT_DOUBLE_EQ(TEREN.Punkty[4].Z, 99.5);
  // unticked: filtered as before
  f.Pokaz = [&] {
    // This has to be checked before the file is chosen, because the choice brings the boxes back
    // for points that need them. Point e lies in a square that neither a nor b touched, and f
    // repeats the first grid point with the level 97.25 instead of 100.
    EXPECT_FALSE(f.CB_ZmienZ->isChecked());
    EXPECT_FALSE(f.CB_WTrojDodaj->isVisibleTo(&f));
    f.WybierzPlik(Plik("druga.txt", "e 7500062.5 5800012.5 100.5\r\nf 7500000.0 5800000.0 97.25\r\n"));
    EXPECT_TRUE(f.CB_ZmienZ->isVisibleTo(&f));
    EXPECT_TRUE(f.CB_WTrojDodaj->isVisibleTo(&f));
    f.Test->click();
    return plat::mrOk;
  };
  f.WczytajDane(k);
  EXPECT_EQ(k, "Wczytano do teren ISTNIEJĄCY 0 punktów, pominięto (powtórki) 0 odfiltrowano 2 szt.");
  EXPECT_EQ(TEREN.IloscPunktow, 12);
  EXPECT_EQ(TEREN.IloscTrojkatow, 6);
  EXPECT_DOUBLE_EQ(TEREN.Punkty[0].Z, 100.0);
}

// A file that gives no point: the test's message names it and says why.
TEST_F(WczytanieFormTest, TheTestNamesAFileWithoutPointsAndTheReason) {
  // The bytes are the UTF-16 mark FF FE and "1 2 3" in two-byte characters, 2 + 10 = 12. The
  // length is passed because a plain string would end at the first zero byte. The literal is split
  // so that a digit is not drawn into the escape before it.
  const std::string plik = Plik("utf16.txt", std::string("\xFF\xFE" "1\0 \0" "2\0 \0" "3\0", 12));
  TWczytanieDanych f;
  f.Przygotuj();
  f.WybierzPlik(plik);
  f.Test->click();
  ASSERT_FALSE(pytania_.Asked().empty());
  EXPECT_EQ(pytania_.Asked().back().text,
            "Brak danych (nie wskazano źródła lub nie ma prawidłowo opisanych wsp.)!\nPlik " + plik +
                ", linia 1: plik zapisany w UTF-16, a nie jako plik danych.");
  EXPECT_FALSE(f.B_Wprowadz->isEnabled());
}

TEST_F(WczytanieFormTest, SurveyAndDesignPointsGiveTheClosedFormVolumes) {
  // Ground z = 100 on a 5 m grid over [0, 20]^2; design z = 97.5 + 0.3x over [5, 15]^2.
  std::string teren, proj;
  for (int j = 0; j <= 4; ++j)
    for (int i = 0; i <= 4; ++i) teren += std::string("t") + std::to_string(j * 5 + i) + " " + std::to_string(i * 5) + " " + std::to_string(j * 5) + " 100\n";
  // The design levels are 99 at x = 5, 100.5 at x = 10 and 102 at x = 15, so the surface passes
  // through the ground between the first two columns and gives both cut and fill.
  for (int j = 1; j <= 3; ++j)
    for (int i = 1; i <= 3; ++i)
      proj += std::string("p") + std::to_string(j * 5 + i) + " " + std::to_string(i * 5) + " " + std::to_string(j * 5) + " " +
              txt::FormatFloat("0.00", 97.5 + 0.3 * i * 5) + "\n";
  TWczytanieDanych f;
  GenNMT.UstawAktywnyTeren("TEREN");
  EXPECT_EQ(Importuj(f, Plik("teren.txt", teren)),
            "Wczytano do teren ISTNIEJĄCY 25 punktów, pominięto (powtórki) 0 odfiltrowano 0 szt.");
  ASSERT_EQ(TEREN.IloscPunktow, 25);
  GenNMT.GenerujAKTYWNY('T', TUstawieniaFormyNMT{});
  ASSERT_GT(TEREN.IloscTrojkatow, 0);
  // The same form now imports into the other surface, since the active surface alone decides the
  // target. The volumes need both surfaces triangulated, so each is generated after its own
  // import.
  GenNMT.UstawAktywnyTeren("PROJ");
  EXPECT_EQ(Importuj(f, Plik("proj.txt", proj)),
            "Wczytano do teren PROJEKTOWANY 9 punktów, pominięto (powtórki) 0 odfiltrowano 0 szt.");
  GenNMT.GenerujAKTYWNY('P', TUstawieniaFormyNMT{});
  ASSERT_GT(WspP.IloscTrojkatow, 0);
  std::string k;
  ObliczTroj2Z(k);
  // F is the integral of design less ground, 0.3x - 2.5, which is zero at x0 = 8.33. Over the
  // width of 10 the cut from 5 to x0 is 16.67 and the fill from x0 to 15 is 66.67. Both surfaces
  // are planes, so triangles reproduce them exactly and the tolerance need only cover rounding.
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

// After "Wprowadź dane" the working set holds the ground's lists without a copy of its own (it had
// no room for them); the designer's edits after it (a point typed in, a second import into the
// filled ground, a point typed in again, the triangles generated) give the same model as when the
// working set had room of its own and took a copy at each import.
TEST_F(WczytanieFormTest, TheWorkingSetSharesTheImportedGroundUntilTheFirstEdit) {
  std::string a, b;
  for (int j = 0; j < 6; ++j)
    for (int i = 0; i < 6; ++i) {
      const std::string nr = std::to_string(j * 6 + i + 1);
      // The first survey lies on multiples of 4 and the second is shifted by 2 both ways, so no
      // point of one falls on the other. The typed points have odd coordinates, (1, 3), (3, 1),
      // (5, 3) and (3, 5), and meet neither.
      a += nr + " " + std::to_string(i * 4) + " " + std::to_string(j * 4) + " " + std::to_string(100 + i) + "\n";
      b += nr + " " + std::to_string(i * 4 + 2) + " " + std::to_string(j * 4 + 2) + " " + std::to_string(101 + j) + "\n";
    }
  const std::string plikA = Plik("pomiar_a.txt", a), plikB = Plik("pomiar_b.txt", b);
  struct Wynik {
    std::vector<std::string> komunikaty;
    std::vector<bool> wspolne;
    TZbiorNMT teren, nmt;
  };
  auto przebieg = [&](bool miejsce) {
    testy::CzystyModel();
    ZmienneProg.NowyModel();
    GenNMT.UstawAktywnyTeren("TEREN");
    Wynik r;
    TWczytanieDanych f;
    auto dodaj = [&](double x, double y) {
      TWynikWpisu w;
      dTEREN.DodajPunktTEREN("dodany", false, x, y, 99.5, false, true, w);
      EXPECT_TRUE(w.Ok) << w.Komunikat;
      // Whether the two lists are shared is recorded after each step, while their contents must be
      // equal at every step, shared or not.
      r.wspolne.push_back(NMT.Punkty.WspolnaZ(TEREN.Punkty));
      EXPECT_EQ(NMT.Punkty, TEREN.Punkty);
    };
    // as in a fresh program: no room in the working set (earlier tests left some)
    NMT.Punkty = TListaPunktowNMT();
    double x = 1.0;
    for (const std::string& plik : {plikA, plikB}) {
      // Room for 200 points is more than the 76 reached at the end. It is reserved before both
      // imports, which makes the working set take a copy instead of sharing.
      if (miejsce) NMT.Punkty.Wlasny().reserve(200);
      r.komunikaty.push_back(Importuj(f, plik));
      r.wspolne.push_back(NMT.Punkty.WspolnaZ(TEREN.Punkty));
      EXPECT_EQ(NMT.IloscPunktow, TEREN.IloscPunktow);
      EXPECT_EQ(NMT.Punkty, TEREN.Punkty);
      dodaj(x, 3.0);
      dodaj(3.0, x);
      x += 4.0;
    }
    GenNMT.GenerujAKTYWNY('T', TUstawieniaFormyNMT{});
    // The results are copied out because the next run empties the global surfaces.
    r.teren = TEREN;
    r.nmt = NMT;
    return r;
  };
  const Wynik wspolny = przebieg(false), kopia = przebieg(true);
  EXPECT_EQ(kopia.wspolne, (std::vector<bool>{false, false, false, false, false, false}));
  // Three entries per import: after the import itself and after each of the two typed points. The
  // lists are shared right after an import, the first edit separates them, and the second import
  // shares them again.
  EXPECT_EQ(wspolny.wspolne, (std::vector<bool>{true, false, false, true, false, false}));
  EXPECT_EQ(wspolny.komunikaty, kopia.komunikaty);
  EXPECT_EQ(wspolny.komunikaty[1], "Wczytano do teren ISTNIEJĄCY 36 punktów, pominięto (powtórki) 0 odfiltrowano 0 szt.");
  // Two surveys of 36 points and four typed ones: 72 + 4 = 76.
  EXPECT_EQ(wspolny.teren.IloscPunktow, 76);
  ASSERT_GT(wspolny.teren.IloscTrojkatow, 0);
  // The ground of the copying run is the reference, and the other three sets must match it in
  // points, lines and triangles, so sharing leaves no trace in the model.
  for (const TZbiorNMT* z : {&wspolny.teren, &wspolny.nmt, &kopia.nmt}) {
    EXPECT_EQ(z->IloscPunktow, kopia.teren.IloscPunktow);
    EXPECT_EQ(z->IloscLinii, kopia.teren.IloscLinii);
    EXPECT_EQ(z->IloscTrojkatow, kopia.teren.IloscTrojkatow);
    EXPECT_EQ(z->Punkty, kopia.teren.Punkty);
    EXPECT_EQ(z->Linie, kopia.teren.Linie);
    EXPECT_EQ(z->Trojkaty, kopia.teren.Trojkaty);
  }
}

}  // namespace
}  // namespace pelago
