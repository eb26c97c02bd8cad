// The route table reached by its word and menu item in the running program; the route then
// drawn on the plan.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidgetItem>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <optional>
#include <random>

#include "common/platform/dialogs.h"
#include "common/platform/qt/string_grid.h"
#include "pelago/app/dialogi.h"
#include "pelago/app/formularze.h"
#include "pelago/app/polecenia.h"
#include "pelago/app/trasa_polaczenia.h"
#include "pelago/core/dxf_pelago.h"
#include "pelago/core/trasa_rysuj.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/niweleta_obl.h"
#include "pelago/road/ui/niw_xy_form.h"
#include "pelago/road/ui/niw_xyro_form.h"
#include "pelago/road/ui/trasa_form.h"

namespace fs = std::filesystem;

namespace pelago::app {
namespace {

// Gives each test its own program folder and a scripted question port. The tests build the window
// themselves and drive it through Wpisz and Komorka; the route and profile lists they check are
// globals, not members of the window or of this fixture.
class TrasaWProgramie : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    folder_ = fs::temp_directory_path() / ("pelago_trasa_" + std::to_string(rd()));
    fs::create_directories(folder_ / "Dane");
    std::error_code ec;
    // The error_code overload reports a failed copy in ec instead of throwing, so SetUp goes on to
    // install the port either way.
    fs::copy_file(fs::path(DROGI_DANE) / "Litery.Lzs", folder_ / "Dane/Litery.Lzs", ec);
    guard_.emplace(port_);
  }
  void TearDown() override {
    // The port is taken out before the folder goes; the second error_code keeps a failed removal
    // from throwing out of TearDown.
    guard_.reset();
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  static void Wpisz(TForm1& f, const char* tekst) {
    f.E_Polecenie->setText(QString::fromUtf8(tekst));
    QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(f.E_Polecenie, &k);
  }
  // Takes column before row, while item() takes row before column. The cell is made current first,
  // as when a user moves to it and types. The cell's item must already exist, because item() gives
  // null for a cell without one.
  static void Komorka(plat::StringGrid* g, int kol, int wiersz, const char* tekst) {
    g->SetCol(kol);
    g->SetRow(wiersz);
    g->item(wiersz, kol)->setText(QString::fromUtf8(tekst));
  }
  fs::path folder_;
  plat::ScriptedQuestionPort port_;
  std::optional<plat::QuestionPortGuard> guard_;
};

TEST_F(TrasaWProgramie, TraOpensTheTableAndTheRouteIsDrawnAndExported) {
  auto* form1 = new TForm1(folder_.string() + "/");
  UtworzFormularze(form1);
  form1->show();
  QApplication::processEvents();
  ASSERT_NE(OknoTrasy(), nullptr);
  // (a second window of one test program is connected to an interpreter that knows its words
  // already, so its enabled states come with the next update)
  form1->UstawDostepnosc();
  EXPECT_TRUE(form1->Akcja("M_DaneTrasy")->isEnabled());
  // RysujOs is a callable, so the cast asks whether a drawing function has been assigned to it,
  // without calling it.
  EXPECT_TRUE(static_cast<bool>(WarstwyTrasy().RysujOs));

  TfTrasa* t = OknoTrasy();
  // Queued before the word is typed: "TRA" blocks in the modal table, and the zero timer fires
  // inside that window's event loop. Queued afterwards it would never get to fill the table.
  QTimer::singleShot(0, [t] {
    // Rows 1 to 3 are the three vertices. Columns 2 and 3 give (5000, 3000), (5000, 3300) and
    // (5300, 3300), two legs of 300 meeting at a right angle, and only the middle vertex gets a
    // value in column 4.
    Komorka(t->SG_Wsp, 2, 1, "5000");
    Komorka(t->SG_Wsp, 3, 1, "3000");
    Komorka(t->SG_Wsp, 2, 2, "5000");
    Komorka(t->SG_Wsp, 3, 2, "3300");
    Komorka(t->SG_Wsp, 4, 2, "150");
    Komorka(t->SG_Wsp, 2, 3, "5300");
    Komorka(t->SG_Wsp, 3, 3, "3300");
    t->B_Zamknij->click();
  });
  Wpisz(*form1, "TRA");
  EXPECT_FALSE(t->isVisible());
  ASSERT_EQ(ZalomyDane.size(), 3u);
  EXPECT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
  EXPECT_EQ(wlpro.rTrasa, 1);
  std::string k;
  // An empty message means the drawing had nothing to report about the route.
  RysujTrase(k);
  EXPECT_EQ(k, "");

  // the plan export carries the route layers
  const std::string plik = (folder_ / "plan.dxf").string();
  std::string m;
  // The export is handed the window's redraw as a callback; the layers looked for below are those
  // the plan's drawing puts into the file.
  ASSERT_TRUE(EksportPlanuDXF(plik, [form1] { form1->Przerysuj(); }, m)) << m;
  std::ifstream f(plik);
  std::stringstream s;
  s << f.rdbuf();
  EXPECT_NE(s.str().find("TT_OsLuki"), std::string::npos);
  EXPECT_NE(s.str().find("TT_OsProste"), std::string::npos);
  EXPECT_NE(s.str().find("TT_OpisWierzcholki"), std::string::npos);
  delete form1;
}

TEST_F(TrasaWProgramie, DnnOpensTheProfileEditorAndF4AndWprowadzStoreTheProfile) {
  auto* form1 = new TForm1(folder_.string() + "/");
  UtworzFormularze(form1);
  form1->show();
  QApplication::processEvents();
  TENiwNN* e = OknoNiwelety();
  ASSERT_NE(e, nullptr);
  bool wyswietlony = false;
  // The lambda refers to locals of the test, which is sound because Wpisz does not return until
  // the editor has closed. Visibility is noted here, as the editor is hidden again once the word
  // is done.
  QTimer::singleShot(0, [&] {
    wyswietlony = e->isVisible();
    // Row n of the grid becomes Punkty[n - 1]: the 2000 typed in column 4 of row 2 is checked
    // below as Punkty[1].R.
    Komorka(e->SG_Niw, 2, 1, "0");
    Komorka(e->SG_Niw, 3, 1, "100");
    Komorka(e->SG_Niw, 2, 2, "100");
    Komorka(e->SG_Niw, 3, 2, "102");
    Komorka(e->SG_Niw, 4, 2, "2000");
    Komorka(e->SG_Niw, 2, 3, "250");
    Komorka(e->SG_Niw, 3, 3, "101");
    e->SG_Niw->setFocus();
    // A full key stroke, press and release, is sent to the grid itself, so it does not depend on
    // which window the system holds active.
    QKeyEvent d(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
    QKeyEvent u(QEvent::KeyRelease, Qt::Key_F4, Qt::NoModifier);
    QApplication::sendEvent(e->SG_Niw, &d);
    QApplication::sendEvent(e->SG_Niw, &u);
    // Storing takes two steps. F4 carries the grid into NiweletaXYROBiezaca, checked here while
    // the editor is still open; B_Wprowadz then puts that profile into NiweletyXYRO, checked after
    // the word returns.
    EXPECT_EQ(NiweletaXYROBiezaca.IloscPunktow, 3);
    EXPECT_EQ(NiweletaXYROBiezaca.Poprawna, 1);
    e->B_Wprowadz->click();
  });
  // The text in brackets becomes the name of the new profile, as the check of Nazwa below shows.
  Wpisz(*form1, "DNC(Glowna)");
  EXPECT_TRUE(wyswietlony);
  EXPECT_FALSE(e->isVisible());
  ASSERT_EQ(NiweletyXYRO.Ilosc, 1);
  EXPECT_EQ(NiweletyXYRO[0].Nazwa, "Glowna");
  EXPECT_EQ(NiweletyXYRO[0].IloscPunktow, 3);
  EXPECT_DOUBLE_EQ(NiweletyXYRO[0].Punkty[1].R, 2000.0);

  // EDN(2) of a missing profile
  Wpisz(*form1, "EDN(2)");
  EXPECT_EQ(form1->RE_Polecenia->toPlainText().split(QLatin1Char('\n')).front().toStdString(),
            "Brak niwelety o podanym numerze nr=2   (użyj polecenia dnn - dodaj niw. XYRO)");
  delete form1;
}

TEST_F(TrasaWProgramie, DnxAddsAnXYProfileThroughItsEditor) {
  auto* form1 = new TForm1(folder_.string() + "/");
  UtworzFormularze(form1);
  form1->show();
  QApplication::processEvents();
  TENiwXY* e = OknoNiweletyXY();
  ASSERT_NE(e, nullptr);
  QTimer::singleShot(0, [&] {
    // This grid holds its values in columns 1 and 2, not from column 2 on as in the XYRO editor.
    Komorka(e->SG_Niw, 1, 1, "0");
    Komorka(e->SG_Niw, 2, 1, "100");
    Komorka(e->SG_Niw, 1, 2, "10");
    // A dash stands for a missing level: the point still counts among the three and its Y is
    // stored as -10000.0.
    Komorka(e->SG_Niw, 2, 2, "-");
    Komorka(e->SG_Niw, 1, 3, "20");
    Komorka(e->SG_Niw, 2, 3, "101");
    e->B_Powrot->click();
  });
  Wpisz(*form1, "DNX(Rowek)");
  EXPECT_FALSE(e->isVisible());
  ASSERT_EQ(NiweletyXY.Ilosc, 1);
  EXPECT_EQ(NiweletyXY[0].IloscPunktow, 3);
  EXPECT_EQ(NiweletyXY[0].Punkty[1].Y, -10000.0);
  EXPECT_EQ(form1->RE_Polecenia->toPlainText().split(QLatin1Char('\n')).front().toStdString(),
            "Dodano niweletę XY Rowek");
  // EDX opens it again; closing without storing keeps it
  QTimer::singleShot(0, [&] { e->B_Rezygnuj->click(); });
  Wpisz(*form1, "EDX");
  EXPECT_EQ(NiweletaXYBiezaca.Nazwa, "Rowek");
  delete form1;
}

// LNXYRO and LNXY: the profiles of a Tarvo2 project offered by name in the value dialog; the one
// chosen there is added to the program's list, a refused choice adds nothing.
TEST_F(TrasaWProgramie, ProfilesOfATarvo2ProjectAreChosenByNameInTheDialog) {
  // The project is the fixture's text with a profile section appended. Both files are handled in
  // binary so that the line ends and the single-byte Polish letters stay exactly as written.
  std::ifstream we(fs::path(DROGI_FIXTURES) / "project/pusty.tvr", std::ios::binary);
  std::stringstream tresc;
  tresc << we.rdbuf();
  const std::string pas = std::string(30, '_');
  std::string t = tresc.str();
  // After the section header comes the number of profiles, 2. Each then has a marker line, its
  // name, two colours, four T flags, "0,20", its number of points and that many point lines: 2 for
  // the first profile, 3 for the second. Numbers use a decimal comma, and \xF3 is "ó" in
  // windows-1250.
  for (const char* l : {"", "NNiw_2000", "2", "__________N1", "R\xF3w L", "clRed", "clGray", "T", "T", "T", "T",
                        "0,20", "2", "10;99;0;", "300;98,25;0;", "__________N2", "R\xF3w P", "clRed", "clGray", "T",
                        "T", "T", "T", "0,20", "3", "0;100;0;", "50;101;500;szczyt", "120;100,5;0;"})
    t += (std::string(l) == "NNiw_2000" ? pas + l : std::string(l)) + "\r\n";
  const fs::path plik = folder_ / "dodatkowe.tvr";  // project files are in windows-1250
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the program reads it.
  std::ofstream(plik, std::ios::binary) << t;

  auto* form1 = new TForm1(folder_.string() + "/");
  Formularze f = UtworzFormularze(form1);
  form1->show();
  QApplication::processEvents();
  ASSERT_NE(f.PytanieWprowadz, nullptr);
  // The list outlives the window, so the counts below are taken relative to what is in it now.
  const int32_t przed = NiweletyXYRO.Ilosc;
  QStringList oferowane;
  // Two questions follow one another: the port answers the one for the file, and the timer's
  // lambda answers the one for the name in the value dialog.
  port_.AnswerFile(plik.string());
  QTimer::singleShot(0, [&] {
    for (int i = 0; i < f.PytanieWprowadz->CB_Linia->count(); ++i)
      oferowane << f.PytanieWprowadz->CB_Linia->itemText(i);
    // The second name is chosen, so a program that simply took the first profile offered would
    // fail the checks below.
    f.PytanieWprowadz->CB_Linia->setEditText(QStringLiteral("Rów P"));
    f.PytanieWprowadz->B_Tak->click();
  });
  Wpisz(*form1, "LNXYRO");
  EXPECT_EQ(oferowane, QStringList({QStringLiteral("Rów L"), QStringLiteral("Rów P")}));
  ASSERT_EQ(NiweletyXYRO.Ilosc, przed + 1);
  // A reference into the list, used only before the next LNXYRO could change it.
  const NiweletaXYRO& n = NiweletyXYRO[NiweletyXYRO.Ilosc - 1];
  EXPECT_EQ(n.Nazwa, "Rów P");
  ASSERT_EQ(n.IloscPunktow, 3);
  // Punkty[1] comes from the line "50;101;500;szczyt": X is its first field and R its third.
  EXPECT_DOUBLE_EQ(n.Punkty[1].X, 50.0);
  EXPECT_DOUBLE_EQ(n.Punkty[1].R, 500.0);
  EXPECT_EQ(f.PytanieWprowadz->CB_Linia->count(), 0);  // the list does not stay for other questions

  // The file answer is queued anew because the first LNXYRO used up the earlier one.
  port_.AnswerFile(plik.string());
  QTimer::singleShot(0, [&] { f.PytanieWprowadz->B_Nie->click(); });
  Wpisz(*form1, "LNXYRO");
  EXPECT_EQ(NiweletyXYRO.Ilosc, przed + 1);
  EXPECT_EQ(form1->RE_Polecenia->toPlainText().split(QLatin1Char('\n')).front().toStdString(),
            "Anulowano wczytanie niwelety XYRO.");
  delete form1;
}

}  // namespace
}  // namespace pelago::app
