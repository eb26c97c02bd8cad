// The road forms driven headless through their controls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <filesystem>

#include "common/platform/dialogs.h"
#include "common/text/strings.h"
#include "pelago/core/ekran_wprowadz.h"
#include "pelago/road/polowki.h"
#include "pelago/road/ui/polowki_form.h"
#include "pomoc.h"

namespace pelago {
namespace {

namespace fs = std::filesystem;

class FormyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testy::CzystyModel();
    dir_ = fs::temp_directory_path() / "p28_formy";
    fs::create_directories(dir_);
  }
  void TearDown() override {
    fs::remove_all(dir_);
    testy::CzystyModel();
  }
  fs::path dir_;
  plat::ScriptedQuestionPort port_;
};

void Wpisz(plat::StringGrid* g, int c, std::vector<std::string> t) {
  for (int r = 0; r < static_cast<int>(t.size()); ++r) g->SetCells(c, r, t[r]);
}

TEST_F(FormyTest, HalfSectionEditorEntersSavesAndReopens) {
  plat::QuestionPortGuard guard(port_);
  TfPol2 f;
  std::vector<std::string> raport;
  f.PokazRaport = [&](const std::vector<std::string>& l) { raport = l; };
  f.Teraz = [] { return txt::EncodeDate(2024, 5, 17) + txt::EncodeTime(13, 45, 9, 0); };
  f.show();
  f.E_Nazwa->setText("K");
  Wpisz(f.SG_Pol, 0, {"odltg", "sptg", "0,4n"});
  Wpisz(f.SG_Pol, 1, {"-2", "N2,5", ""});
  f.Wprowadz->click();
  EXPECT_EQ(raport, (std::vector<std::string>{
                        "BRAK NAZWY połówki (min. 2 znaki).",
                        "\"-2\"  Odległość nie może być mniejsza od zera. Kolumna 2.",
                        "\"N2,5\"  Błędny opis numeru niwelety dodatkowej N. Kolumna 2.",
                        "\"\"  Nieprawidłowy (brak) wpis nawierzchni. Kolumna 2."}));
  EXPECT_EQ(Polowki.Ilosc, 0);
  EXPECT_EQ(f.SG_Pol->Cells(0, 0), "odlTG");
  // "Powrót i wprowadz" after a failed check keeps the form open and the edits.
  raport.clear();
  f.B_Zamknij->click();
  EXPECT_TRUE(f.isVisible());
  EXPECT_FALSE(raport.empty());
  EXPECT_EQ(f.SG_Pol->Cells(1, 0), "-2");

  f.E_Nazwa->setText("K1");
  Wpisz(f.SG_Pol, 1, {"", "", ""});
  raport.clear();
  f.Wprowadz->click();
  EXPECT_TRUE(raport.empty());
  ASSERT_EQ(Polowki.Ilosc, 1);
  EXPECT_EQ(Polowki[0].Nazwa, "K1");
  EXPECT_EQ(f.L_Polowki->count(), 1);

  const std::string plik = (dir_ / "k.pol").string();
  port_.AnswerFile(plik);
  f.B_Zapisz->click();  // no file yet: "Zapisz jako .."
  ASSERT_TRUE(fs::exists(plik));
  EXPECT_EQ(f.windowTitle().toStdString(), plik);

  // "Nowy plik" asks first; declined nothing goes.
  port_.AnswerNo();
  f.B_NOWY->click();
  EXPECT_EQ(Polowki.Ilosc, 1);
  port_.AnswerYes();
  f.B_NOWY->click();
  EXPECT_EQ(Polowki.Ilosc, 0);
  EXPECT_EQ(f.windowTitle().toStdString(), "..");

  port_.AnswerFile(plik);
  f.B_Otworz->click();
  ASSERT_EQ(Polowki.Ilosc, 1);
  EXPECT_EQ(Polowki[0].Wiersze[0].Warstwa.Litera, 'N');
  EXPECT_EQ(f.windowTitle().toStdString(), plik);
  f.L_Polowki->setCurrentRow(0);
  f.L_PolowkiClick();
  EXPECT_EQ(f.E_Nazwa->text().toStdString(), "K1");
  EXPECT_EQ(f.SG_Pol->Cells(0, 2), "0,40N");
  EXPECT_EQ(port_.Unanswered(), 0);
}

// A key pressed and released on w, as the keyboard delivers it (unaccepted presses go on to
// the parents, up to the dialog).
void Klawisz(QWidget* w, int key, const QString& tekst = {}) {
  QKeyEvent wcisniety(QEvent::KeyPress, key, Qt::NoModifier, tekst);
  QApplication::sendEvent(w, &wcisniety);
  QKeyEvent puszczony(QEvent::KeyRelease, key, Qt::NoModifier, tekst);
  QApplication::sendEvent(w, &puszczony);
}

// A definition's name is looked up as a definition holds it (its first 150 characters): renaming
// a half to a longer name whose first 150 characters are another half's name is refused, as that
// name is taken; renamed to another longer name, the half and the form hold its first 150.
TEST_F(FormyTest, HalfSectionRenameComparesNamesAsTheDefinitionsHoldThem) {
  std::string dluga;
  while (txt::Length(dluga) < 160) dluga += "Zatoka autobusowa przy ulicy Łąkowej ";
  dluga = txt::Cut(dluga, 160);
  DefinicjaPolowki a, b;
  a.Nazwa = "A";
  b.Nazwa = txt::Cut(dluga, MaksDlugoscNazwyPolowki);
  Polowki.Dodaj(a);
  Polowki.Dodaj(b);
  KolejkaWartosci wartosci;
  PortWartosci* poprzedni = UstawPortWartosci(&wartosci);
  TfPol2 f;
  f.show();
  f.L_Polowki->setCurrentRow(0);
  f.L_PolowkiClick();
  ASSERT_EQ(f.E_Nazwa->text().toStdString(), "A");
  wartosci.Przyjmij({dluga});
  f.Zmienazw1->trigger();  // "Zmień nazwę" of the list's menu
  EXPECT_EQ(Polowki[0].Nazwa, "A");
  EXPECT_EQ(Polowki[1].Nazwa, b.Nazwa);
  std::string inna = dluga;
  inna.replace(0, 1, "X");
  wartosci.Przyjmij({inna});
  f.L_Polowki->setCurrentRow(0);
  f.Zmienazw1->trigger();  // "Zmień nazwę" of the list's menu
  EXPECT_EQ(Polowki[0].Nazwa, txt::Cut(inna, MaksDlugoscNazwyPolowki));
  EXPECT_EQ(f.E_Nazwa->text().toStdString(), Polowki[0].Nazwa);
  EXPECT_EQ(f.L_Polowki->findItems(QString::fromStdString(Polowki[0].Nazwa), Qt::MatchExactly).size(), 1);
  UstawPortWartosci(poprzedni);
}

TEST_F(FormyTest, HalfSectionEnterInTheGridNeverPressesAButtonAndTypedRowsGoAfterTheQuestion) {
  plat::QuestionPortGuard guard(port_);
  TfPol2 f;
  f.show();
  QApplication::processEvents();
  // a half-section typed into the grid: Enter closes the cell, a second Enter stays there
  f.E_Nazwa->setText("K2");
  f.SG_Pol->setCurrentCell(0, 0);
  f.SG_Pol->editItem(f.SG_Pol->item(0, 0));
  QPointer<QLineEdit> edytor;
  for (QLineEdit* e : f.SG_Pol->findChildren<QLineEdit*>())
    if (e->isVisible()) edytor = e;
  ASSERT_FALSE(edytor.isNull());
  edytor->selectAll();
  Klawisz(edytor, Qt::Key_5, "5");
  Klawisz(edytor, Qt::Key_Return, "\r");
  QApplication::processEvents();
  ASSERT_TRUE(edytor.isNull() || !edytor->isVisible());  // Enter ended the edit
  for (int i = 0; i < 2; ++i) Klawisz(f.SG_Pol, Qt::Key_Return, "\r");
  Klawisz(f.SG_Pol, Qt::Key_Enter, "\r");
  QApplication::processEvents();
  EXPECT_EQ(f.SG_Pol->Cells(0, 0), "5");
  EXPECT_EQ(f.E_Nazwa->text().toStdString(), "K2");
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(port_.Unanswered(), 0);
  for (QPushButton* b : f.findChildren<QPushButton*>()) EXPECT_FALSE(b->isDefault()) << b->text().toStdString();
  // clearing the typed rows asks first: "Nie" keeps them, "Tak" clears them
  for (QPushButton* b : {f.B_Nowa, f.B_NOWY}) {
    port_.AnswerNo();
    b->click();
    EXPECT_EQ(f.SG_Pol->Cells(0, 0), "5") << b->text().toStdString();
    EXPECT_EQ(f.E_Nazwa->text().toStdString(), "K2");
  }
  port_.AnswerYes();
  f.B_Nowa->click();
  EXPECT_EQ(f.SG_Pol->Cells(0, 0), "");
  EXPECT_EQ(f.E_Nazwa->text().toStdString(), "");
  // nothing typed since: a new half-section asks nothing
  f.B_Nowa->click();
  EXPECT_EQ(port_.Unanswered(), 0);
}

}  // namespace
}  // namespace pelago

#include "pelago/road/arkusze_pp.h"
#include "pelago/road/przekroje.h"
#include "pelago/road/ui/przekroje_form.h"
#include "pelago/road/ui/ustawienie_przekroje.h"

namespace pelago {
namespace {

TEST_F(FormyTest, SectionListAddsStepsAndDeletes) {
  plat::QuestionPortGuard guard(port_);
  TfPrzekroje f;
  f.show();
  f.E_Pik->setText("50");
  f.B_DodajPrzekroj->click();
  EXPECT_EQ(f.E_Pik->text(), "");
  f.E_Pik->setText("50,004");
  f.B_DodajPrzekroj->click();
  EXPECT_EQ(port_.Messages(), (std::vector<std::string>{"Przekroj o pik. =50,00 już istnieje!"}));
  f.CB_PikOd->setEditText("0");
  f.CB_PikDo->setEditText("30");
  f.E_Krok->setText("10");
  f.DodajPrzekrojeNiwel->click();
  EXPECT_EQ(f.ListaPP->count(), 5);
  EXPECT_EQ(f.SG_ListaPP->Cells(0, 5), "5.       50,00");
  f.ListaPP->setCurrentRow(4);
  f.ListaPPClick();
  EXPECT_EQ(f.B_UsunPrzekroj->text().toStdString(), "Usuń 50,00");
  f.B_UsunPrzekroj->click();
  EXPECT_EQ(f.ListaPP->count(), 4);
  EXPECT_EQ(f.ListaPP->currentRow(), 3);
  f.CB_szerL->setEditText("15");
  EXPECT_FLOAT_EQ(wlPP.SzerL, -15.0f);
}

TEST_F(FormyTest, LayoutDialogPlacesSectionsWhenClosed) {
  TUstawieniePrzekroje d;
  for (int i = 0; i < 3; ++i) {
    PrzekrojPoprzeczny p;
    p.Pik = static_cast<float>(10 * i);
    p.Teren.Ilosc = 2;
    p.Teren.Jest = 1;
    p.Teren.P[0] = {-10, 100, {}};
    p.Teren.P[1] = {10, 101, {}};
    Przekroje.Dodaj(p);
  }
  d.RB_JedenPrzek->setChecked(true);
  d.E_HArkusz->setText("abc");
  d.E_TopMarg->setText("-2");
  d.show();
  d.Powrot->click();
  EXPECT_EQ(d.E_HArkusz->text(), "28");
  EXPECT_FLOAT_EQ(ArkuszH, 28.0f);
  EXPECT_FLOAT_EQ(ArkuszB, 60.0f);
  EXPECT_EQ(ArkuszOstatni, 2);
  EXPECT_EQ(Przekroje[2].Arkusz, 2);
  // the frame height: levels 100 .. 101 over a reference level of 96, plus 0.35 and the table
  EXPECT_NEAR(Przekroje[0].Wysokosc, 5 + 0.35 + 4, 1e-4);
  EXPECT_NEAR(Przekroje[0].PolY, 28 - (2 + 9.35 + 0.5) + 4, 1e-4);
}

}  // namespace
}  // namespace pelago

#include "pelago/road/podglad_pp.h"
#include "pelago/road/polowki_tekst.h"
#include "pelago/road/ui/podglad_form.h"

namespace pelago {
namespace {

TEST_F(FormyTest, PreviewStepsThroughStations) {
  PrzywrocDomyslnePortyTr();
  testy::TrasaProsta();
  testy::NiweletaPozioma("N", 100.0);
  testy::TerenPlaski(101.0);
  DefinicjaPolowki d;
  d.Nazwa = "H";
  d.IloscWierszy = 1;
  d.Wiersze[0] = {TekstNaOdl("3"), TekstNaOdl("3"), TekstNaSpadek("-0,02"), TekstNaSpadek("-0,02"),
                  TekstNaKod("0,2H")};
  Polowki.Dodaj(d);
  PrzypisaniaP = {TPrzypisaniePolowki{0, "H"}};
  TPrzekrojPodglad okno;
  int pokazane = 0;
  okno.PokazModalnie = [&] { ++pokazane; };
  okno.show();
  PokazPolowkiNaPik(okno, 100.0);
  EXPECT_EQ(pokazane, 1);
  EXPECT_TRUE(okno.P_Polowki->isVisibleTo(&okno));
  EXPECT_FALSE(okno.P_Niweleta->isVisibleTo(&okno));
  EXPECT_EQ(PunktyPolowkiP.Ilosc, 2);
  okno.B_Next_PIK->click();
  EXPECT_EQ(okno.CB_Pik->currentText().toStdString(), "110,00");
  EXPECT_FLOAT_EQ(Podglad.DanePik.Pik, 110.0f);
  okno.RB_ZTrojPROJ->click();
  EXPECT_EQ(Podglad.Widok, WidokPodgladu::Linia);
  PrzywrocDomyslnePortyTr();
}

// Every row title stands beside its grid row: its vertical centre lies within the row's
// rectangle, at the first showing and after the dialog has grown taller.
TEST_F(FormyTest, HalfSectionRowTitlesAreLevelWithTheGridRows) {
  TfPol2 f;
  f.show();
  QApplication::processEvents();
  const std::vector<std::string> tytuly{"DŁUGOŚĆ:", "SPADEK:", "WARSTWA:", "DŁ. konc:", "SP. konc:"};
  ASSERT_EQ(f.EtykietyWierszy.size(), tytuly.size());
  for (int rozmiar : {0, 1}) {
    if (rozmiar) {
      f.resize(f.width() + 50, f.height() + 300);
      QApplication::processEvents();
    }
    for (int r = 0; r < static_cast<int>(tytuly.size()); ++r) {
      QLabel* l = f.EtykietyWierszy[static_cast<size_t>(r)];
      EXPECT_EQ(l->text().toStdString(), tytuly[static_cast<size_t>(r)]);
      ASSERT_TRUE(l->isVisible()) << r;
      const int srodek = l->mapTo(&f, QPoint(0, l->height() / 2)).y();
      const int gora = f.SG_Pol->viewport()->mapTo(&f, QPoint(0, f.SG_Pol->rowViewportPosition(r))).y();
      EXPECT_GE(srodek, gora) << "row " << r << " size " << rozmiar;
      EXPECT_LT(srodek, gora + f.SG_Pol->rowHeight(r)) << "row " << r << " size " << rozmiar;
      // and it stands left of the grid
      EXPECT_LE(l->mapTo(&f, QPoint(l->width(), 0)).x(), f.SG_Pol->mapTo(&f, QPoint(0, 0)).x());
    }
  }
}

}  // namespace
}  // namespace pelago
