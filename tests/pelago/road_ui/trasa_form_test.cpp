// The route table form driven headless through its controls.
#include "pelago/road/ui/trasa_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidgetItem>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/platform/dialogs.h"
#include "common/platform/qt/string_grid.h"
#include "pelago/core/raporty_trasy.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_porty.h"
#include "pelago/core/zmienne_prog.h"

namespace pelago {
namespace {

class FormaTrasy : public ::testing::Test {
 protected:
  void SetUp() override {
    PrzywrocDomyslnePortyZm();
    PrzywrocDomyslnePortyTr();
    ZmienneProg.NowyModel();
    PolaczeniaTfTrasa() = {};
    PolaczeniaTfTrasa().Przerysuj = [this] { ++przerysowania; };
  }
  void TearDown() override {
    PolaczeniaTfTrasa() = {};
    ZmienneProg.NowyModel();
  }
  static void Wpisz(plat::StringGrid* g, int kol, int wiersz, const char* tekst) {
    g->SetCol(kol);
    g->SetRow(wiersz);
    g->item(wiersz, kol)->setText(QString::fromUtf8(tekst));
  }
  int przerysowania = 0;
  plat::ScriptedQuestionPort pytania;
  plat::QuestionPortGuard straz{pytania};
};

TEST_F(FormaTrasy, ThreeTypedVerticesAndPrzerysComputeTheRoute) {
  TfTrasa f;
  f.show();
  ASSERT_EQ(f.SG_Wsp->RowCount(), 201);
  ASSERT_EQ(f.SG_Wsp->ColCount(), 10);
  EXPECT_EQ(f.SG_Wsp->Cells(2, 0), "    X");
  EXPECT_EQ(f.windowTitle().toStdString(), "Trasa współrzędne, parametry podstawowe");
  Wpisz(f.SG_Wsp, 2, 1, "5000");
  Wpisz(f.SG_Wsp, 3, 1, "3000");
  Wpisz(f.SG_Wsp, 2, 2, "5000");
  Wpisz(f.SG_Wsp, 3, 2, "3300");
  Wpisz(f.SG_Wsp, 4, 2, "150");
  Wpisz(f.SG_Wsp, 5, 2, "80");
  Wpisz(f.SG_Wsp, 6, 2, "80");
  Wpisz(f.SG_Wsp, 2, 3, "5300");
  Wpisz(f.SG_Wsp, 3, 3, "3300");
  EXPECT_EQ(f.SG_Wsp->Cells(0, 3), "*");
  f.B_Przerys->click();
  EXPECT_TRUE(pytania.Messages().empty());
  ASSERT_EQ(ZalomyDane.size(), 3u);
  EXPECT_DOUBLE_EQ(ZalomyDane[1].X, 3300.0);
  EXPECT_DOUBLE_EQ(ZalomyDane[1].Y, 5000.0);
  EXPECT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
  ASSERT_EQ(ZalomyTrasy.Ilosc, 3);
  EXPECT_EQ(ZalomyTrasy[1].JestKlotoida, 1);
  EXPECT_GT(przerysowania, 0);
  EXPECT_EQ(f.SG_Wsp->Cells(0, 3), "3");

  // a bad cell: the message, nothing written back
  Wpisz(f.SG_Wsp, 4, 2, "x");
  f.B_Przerys->click();
  ASSERT_EQ(pytania.Messages().size(), 1u);
  EXPECT_EQ(pytania.Messages()[0], "Błędny promień, pozycja 2!");
  EXPECT_FLOAT_EQ(ZalomyDane[1].R, 150.0f);
  // closing with bad data asks; "no" keeps the form open
  pytania.AnswerNo();
  f.B_Zamknij->click();
  ASSERT_FALSE(pytania.Asked().empty());
  EXPECT_EQ(pytania.Asked().back().text,
            "Dane trasy błędne. Wyjście z pominięciem wprowadzonych zmian?");
  EXPECT_TRUE(f.isVisible());
}

// Three vertices typed in the grid: the route they make, with radius R at the middle one.
void TrzyWierzcholki(plat::StringGrid* g, const char* R,
                     void (*wpisz)(plat::StringGrid*, int, int, const char*)) {
  wpisz(g, 2, 1, "5000");
  wpisz(g, 3, 1, "3000");
  wpisz(g, 2, 2, "5000");
  wpisz(g, 3, 2, "3300");
  wpisz(g, 4, 2, R);
  wpisz(g, 2, 3, "5300");
  wpisz(g, 3, 3, "3300");
}

// "Oblicz A dla załomu" works on the route as last computed: typed rows not yet computed give
// the refusal (Tarvo2's form computes them first); after "Przerys" the panel fills.
TEST_F(FormaTrasy, CriteriaPanelWorksOnTheRouteAsLastComputed) {
  TfTrasa f;
  f.show();
  TrzyWierzcholki(f.SG_Wsp, "150", &Wpisz);
  const QString zakres = f.AminAmax->text();
  f.SG_Wsp->SetRow(2);
  f.ObliczKlotkiA->click();
  ASSERT_EQ(pytania.Messages().size(), 1u);
  EXPECT_EQ(pytania.Messages()[0],
            "Obliczenia warunków tylko dla obliczonej trasy(prawidłowe dane)!");
  EXPECT_EQ(f.AminAmax->text(), zakres);
  EXPECT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 0);
  f.B_Przerys->click();
  ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
  f.SG_Wsp->SetRow(2);
  f.ObliczKlotkiA->click();
  EXPECT_EQ(pytania.Messages().size(), 1u);
  // aesthetics: R / 3 with two decimals
  EXPECT_EQ(f.KlotkaW[2]->text().toStdString(), "49,50");
  EXPECT_NE(f.AminAmax->text(), zakres);
  EXPECT_NE(f.AminAmax->text().indexOf("<A<"), -1);
}

// "Przerys" on a route that cannot be laid (the arc is longer than its straights): the plan is
// redrawn first, then the route's messages are shown (Tarvo2 shows them first). Closing with a
// bad cell asks and leaves the plan as it was.
TEST_F(FormaTrasy, PrzerysRedrawsBeforeTheRouteMessagesAndABadCloseDoesNotRedraw) {
  std::vector<std::string> dziennik;
  PolaczeniaTfTrasa().Przerysuj = [&dziennik] { dziennik.push_back("przerysuj"); };
  PortyTr().PokazOpis = [&dziennik] { dziennik.push_back("bledy"); };
  TfTrasa f;
  f.show();
  TrzyWierzcholki(f.SG_Wsp, "100000", &Wpisz);
  f.B_Przerys->click();
  ASSERT_EQ(ZalomyDane.size(), 3u);
  ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 0);
  EXPECT_EQ(dziennik, (std::vector<std::string>{"przerysuj", "bledy"}));
  dziennik.clear();
  Wpisz(f.SG_Wsp, 4, 2, "x");
  pytania.AnswerNo();
  f.B_Zamknij->click();
  EXPECT_TRUE(dziennik.empty());
  EXPECT_TRUE(f.isVisible());
}

// Enter in the vertex grid (no cell being edited) presses no button: before, it pressed the
// first button of the form ("Oblicz A dla załomu"), whose refusal interrupted the typing.
TEST_F(FormaTrasy, EnterInTheGridPressesNoButton) {
  TfTrasa f;
  f.show();
  Wpisz(f.SG_Wsp, 1, 1, "W1");
  Wpisz(f.SG_Wsp, 2, 1, "5000");
  Wpisz(f.SG_Wsp, 3, 1, "3000");
  f.SG_Wsp->setFocus();
  int klikniecia = 0;
  for (QPushButton* b : f.findChildren<QPushButton*>())
    QObject::connect(b, &QPushButton::clicked, [&klikniecia] { ++klikniecia; });
  for (int klawisz : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
    QKeyEvent wcisniety(QEvent::KeyPress, klawisz, Qt::NoModifier, "\r");
    QApplication::sendEvent(f.SG_Wsp, &wcisniety);
    QKeyEvent puszczony(QEvent::KeyRelease, klawisz, Qt::NoModifier, "\r");
    QApplication::sendEvent(f.SG_Wsp, &puszczony);
  }
  EXPECT_EQ(klikniecia, 0);
  EXPECT_TRUE(pytania.Messages().empty());
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(f.SG_Wsp->Cells(2, 1), "5000,000");  // the grid's own Enter formats the row
  // Enter on a focused button still presses that one
  f.B_Przerys->setFocus();
  QKeyEvent naPrzycisku(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
  QApplication::sendEvent(&f, &naPrzycisku);
  EXPECT_EQ(klikniecia, 1);
}

TEST_F(FormaTrasy, CriterionSwitchesFollowTheCheckBoxes) {
  TfTrasa f;
  f.show();
  EXPECT_FALSE(f.CB_W[0]->isEnabled());
  EXPECT_TRUE(f.CB_W[2]->isChecked());
  f.CB_W[2]->click();
  EXPECT_EQ(DaneUstawieniaTrasy.WarunekW3, 0);
}

TEST_F(FormaTrasy, RouteFromATarvoProjectFile) {
  TfTrasa f;
  f.show();
  std::string komunikat;
  pytania.AnswerCancel();
  f.WczytajTrasaTARVO(komunikat);
  EXPECT_EQ(komunikat, "Anulowano wczytanie danych trasy.");
  const std::string plik = std::string(DROGI_FIXTURES) + "/project/eksport_pelago.tvr";
  pytania.AnswerFile(plik);
  f.WczytajTrasaTARVO(komunikat);
  EXPECT_EQ(komunikat, "Wczytano dane trasy z pliku : " + plik);
  ASSERT_EQ(ZalomyDane.size(), 3u);
  EXPECT_EQ(ZalomyDane[1].Opis, "W1");
  EXPECT_FLOAT_EQ(ZalomyDane[1].R, 250.0f);
  EXPECT_EQ(f.SG_Wsp->Cells(1, 2), "W1");
  EXPECT_EQ(f.SG_Wsp->Cells(4, 2), "250,000");
  EXPECT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
}

TEST_F(FormaTrasy, MainProfileNamesFromTheFileName) {
  EXPECT_EQ(NazwaNiweletyGlownej("", "/a/b/proj.tvr"), "NiwZ_proj.tvr");
  NiweletaXYRO n;
  n.Nazwa = "NiwZ_proj.tvr";
  NiweletyXYRO.Dodaj(n);
  EXPECT_EQ(NazwaNiweletyGlownej("ab", "/a/b/proj.tvr"), "NiwZ_proj.tvr2");
  n.Nazwa = "NiwZ_proj.tvr2";
  NiweletyXYRO.Dodaj(n);
  EXPECT_EQ(NazwaNiweletyGlownej("", "/a/b/proj.tvr"), "NiwZ_proj.tvr22");
  EXPECT_EQ(NazwaNiweletyGlownej("Glowna", "/a/b/proj.tvr"), "Glowna");
}

TEST_F(FormaTrasy, PolylineImportFillsTheGridAndEmptiesTheRoute) {
  ZalomyDane.resize(2);
  DaneUstawieniaTrasy.IloscZalomow = 2;
  const std::string sciezka =
      (std::filesystem::temp_directory_path() / "p_trasa_polilinia.dxf").string();
  {
    std::ofstream o(sciezka);
    o << "0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n8\nTT__TrasaOpis\n"
         "10\n0\n20\n0\n10\n100\n20\n0\n42\n1.0\n10\n100\n20\n20\n0\nENDSEC\n0\nEOF\n";
  }
  TfTrasa f;
  f.show();
  f.miejsc2->setChecked(true);
  f.ImportujPolilinieDXF(sciezka);
  std::filesystem::remove(sciezka);
  EXPECT_TRUE(ZalomyDane.empty());
  EXPECT_EQ(f.SG_Wsp->Cells(0, 3), "*");
  EXPECT_EQ(f.SG_Wsp->Cells(2, 3), "20,00");
  EXPECT_EQ(f.SG_Wsp->Cells(3, 3), "100,00");
  EXPECT_EQ(f.SG_Wsp->Cells(4, 3), "10,00");
  EXPECT_FALSE(RaportDomyslny().Linie.empty());
  // no polyline on the named layer
  f.CB_WyborWarstwy->setChecked(true);
  f.PytanieWarstwa = [](std::string& w) {
    w = "Inna";
    return true;
  };
  {
    std::ofstream o(sciezka);
    o << "0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n";
  }
  f.ImportujPolilinieDXF(sciezka);
  std::filesystem::remove(sciezka);
  ASSERT_FALSE(pytania.Messages().empty());
  EXPECT_EQ(pytania.Messages().back(), "Nie znaleziono polilinii na warstwie Inna");
}

}  // namespace
}  // namespace pelago
