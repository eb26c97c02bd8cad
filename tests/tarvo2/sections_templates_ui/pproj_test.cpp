// The designed-section editor driven headless: a template defined and saved in the template
// editor, applied left and right by clicking the lists, navigation and the method pages.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidgetItem>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/platform/dialogs.h"
#include "common/platform/qt/string_grid.h"
#include "common/text/cp1250.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/sections/obl_pp.h"
#include "tarvo2/sections/plik_polowek.h"
#include "tarvo2/sections/tabele_pp.h"
#include "tarvo2/sections/ui/ppolowki_forma.h"
#include "tarvo2/sections/ui/pproj_forma.h"
#include "tests/tarvo2/sections/pomoc.h"

namespace tarvo2 {
namespace {

namespace fs = std::filesystem;

class EdytorPP : public ::testing::Test {
 protected:
  void SetUp() override {
    test::NowyStan(100.0);
    PortyPP().PrzerysujPP = [this] { ++przerysowania; };
    katalog_ = fs::temp_directory_path() / "pproj_forma_test";
    fs::remove_all(katalog_);
    fs::create_directories(katalog_);
    plik_ = (katalog_ / "drogi.pol").string();
    for (double pik : {0.0, 20.0, 40.0}) {
      const int32_t nr = test::DodajPrzekroj(pik);
      test::UstawListe(TabelaPP[static_cast<size_t>(nr)].Teren, {{-20, 99.0f}, {20, 99.0f}});
    }
    NrBiezacegoPP = 1;
  }
  void TearDown() override { fs::remove_all(katalog_); }

  static void Wpisz(plat::StringGrid* g, int kol, int wiersz, const char* tekst) {
    g->SetCol(kol);
    g->SetRow(wiersz);
    g->item(wiersz, kol)->setText(QString::fromUtf8(tekst));
  }
  static std::string Tekst(const QString& s) { return s.toUtf8().toStdString(); }

  void Zdefiniuj(TfPPolowki& f) {
    pytania_.AnswerFile(plik_);
    f.B_NowyPlikPolowek->click();
    Wpisz(f.pol, 0, 0, "3.5");
    Wpisz(f.pol, 0, 1, "-2%");
    Wpisz(f.pol, 0, 2, "0");
    Wpisz(f.pol, 1, 0, "T");
    Wpisz(f.pol, 1, 1, "1:1.5");
    Wpisz(f.pol, 1, 2, "0");
    f.E_NazwaPolowki->setText("JEZDNIA");
    f.BZapiszPolowke->click();
  }

  txt::DecimalSeparatorGuard sep_{','};
  plat::ScriptedQuestionPort pytania_;
  plat::QuestionPortGuard guard_{pytania_};
  fs::path katalog_;
  std::string plik_;
  int przerysowania = 0;
};

TEST_F(EdytorPP, DefineApplyAndCompute) {
  TfPPolowki fp;
  TfPProj f(&fp);
  Zdefiniuj(fp);
  f.FormShow();
  EXPECT_EQ(Tekst(f.windowTitle()), plik_);
  ASSERT_EQ(f.L_PolLewa->count(), 1);
  EXPECT_EQ(f.CB_Pik->count(), 3);
  EXPECT_EQ(Tekst(f.CB_Pik->currentText()), "20,00");
  EXPECT_EQ(f.PC_WyborMetody->currentIndex(), 0);
  EXPECT_EQ(Tekst(f.SB_Kom->currentMessage()), "Rzędne: Niweleta = 100,00; Teren = ---");

  emit f.L_PolLewa->itemClicked(f.L_PolLewa->item(0));
  emit f.L_PolPrawa->itemClicked(f.L_PolPrawa->item(0));
  EXPECT_EQ(Tekst(f.L_Lewa->text()), "L : JEZDNIA");
  EXPECT_EQ(Tekst(f.L_Prawa->text()), "P: JEZDNIA");
  EXPECT_EQ(TabelaPP[1].NazwaPolowkiL, "JEZDNIA");
  EXPECT_EQ(TabelaPP[0].NazwaPolowkiL, "");

  OblPP.ObliczPrzekroj(1);
  const double zKr = 100.0 - 0.02 * 3.5;
  const double xSk = 3.5 + (zKr - 99.0) * 1.5;
  const ListaPktPrzekroju& p = TabelaPP[1].Proj;
  ASSERT_EQ(p.Ilosc, 5);
  EXPECT_NEAR(p.Pkt[1].Odc, -xSk, 1e-4);
  EXPECT_NEAR(p.Pkt[3].Rze, 100.0, 1e-4);
  EXPECT_NEAR(p.Pkt[5].Odc, xSk, 1e-4);
  const double nasyp = 2.0 * ((1.0 + (zKr - 99.0)) * 0.5 * 3.5 + (zKr - 99.0) * (xSk - 3.5) * 0.5);
  EXPECT_NEAR(TabelaPP[1].PowNasyp, nasyp, 1e-3);
  EXPECT_NEAR(TabelaPP[1].PowWykop, 0.0, 1e-6);

  // Range replacement onto the sections without a half on the right.
  f.CB_PikStart->setCurrentText("0");
  f.CB_PikKoniec->setCurrentText("40");
  f.CB_NazwaAktualna->setCurrentText("____Brak____");
  f.CB_NazwaNowa->setCurrentText("JEZDNIA");
  f.B_WstawPrawe->click();
  EXPECT_EQ(TabelaPP[0].NazwaPolowkiP, "JEZDNIA");
  EXPECT_EQ(TabelaPP[2].NazwaPolowkiP, "JEZDNIA");
  EXPECT_EQ(TabelaPP[0].NazwaPolowkiL, "");

  f.B_UsunLewa->click();
  EXPECT_EQ(TabelaPP[1].NazwaPolowkiL, "");
  EXPECT_EQ(Tekst(f.L_Lewa->text()), "LEWA POŁÓWKA ");
}

// The normal method chosen on its page, a template with a catalogue pavement applied on both
// sides, the sections computed by the checking driver and the material's quantity table.
TEST_F(EdytorPP, NormalMethodSectionsComputeWithTheirPavement) {
  Materialy.clear();
  for (const char* n : {"SCIER", "PODB"}) {
    DaneMaterialu m;
    m.Kod = "NA";
    m.Nazwa = n;
    Materialy.push_back(m);
  }
  IloscMaterialow = 2;
  DaneNawierzchni n;
  n.Typ = 'N';
  n.Numer = 1;
  n.Warstwy[0] = {4.0f, "SCIER"};
  n.Warstwy[1] = {20.0f, "PODB"};
  n.IloscWarstw = 2;
  n.H = 24.0f;
  KatalogNawierzchni = {n};
  IloscNawierzchni = 1;

  TfPPolowki fp;
  TfPProj f(&fp);
  pytania_.AnswerFile(plik_);
  fp.B_NowyPlikPolowek->click();
  Wpisz(fp.pol, 0, 0, "3.5");
  Wpisz(fp.pol, 0, 1, "-2%");
  Wpisz(fp.pol, 0, 2, "N1");
  Wpisz(fp.pol, 1, 0, "T");
  Wpisz(fp.pol, 1, 1, "1:1.5");
  Wpisz(fp.pol, 1, 2, "0");
  fp.E_NazwaPolowki->setText("JEZDNIA");
  fp.BZapiszPolowke->click();
  f.FormShow();
  f.PC_WyborMetody->setCurrentIndex(2);
  ASSERT_EQ(wlPP.Normalna, 1);
  ASSERT_GE(f.L_NORLewa->count(), 1);
  for (int32_t nr = 0; nr < 3; ++nr) {
    f.CB_Pik->setCurrentIndex(nr);
    f.CB_PikSelect();
    emit f.L_NORLewa->itemClicked(f.L_NORLewa->item(0));
    emit f.L_NORPrawa->itemClicked(f.L_NORPrawa->item(0));
    EXPECT_EQ(TabelaPP[static_cast<size_t>(nr)].NazwaNormalnaL, "JEZDNIA");
    EXPECT_EQ(TabelaPP[static_cast<size_t>(nr)].NormalnaP[0].Warstwa, "N1");
  }

  WynikObliczenPP w;
  OblPP.ObliczPrzekroje(0, w);
  EXPECT_EQ(w.Ok, 1) << w.Komunikat;
  // The carriageway 2 x 3.5 falling 2 %, then the fill slope 1:1.5 down to the terrain at 99.
  const double zKr = 100.0 - 0.02 * 3.5;
  const double xSk = 3.5 + (zKr - 99.0) * 1.5;
  const ListaPktPrzekroju& p = TabelaPP[1].Proj;
  ASSERT_EQ(p.Ilosc, 5);
  EXPECT_NEAR(p.Pkt[1].Odc, -xSk, 1e-3);
  EXPECT_NEAR(p.Pkt[1].Rze, 99.0, 1e-3);
  EXPECT_NEAR(p.Pkt[2].Rze, zKr, 1e-4);
  EXPECT_NEAR(p.Pkt[3].Rze, 100.0, 1e-4);
  EXPECT_NEAR(p.Pkt[5].Odc, xSk, 1e-3);
  // Layer areas: two bands 7 m wide.
  EXPECT_NEAR(PoleMaterialuPP(1, "SCIER"), 7.0 * 0.04, 1e-4);
  EXPECT_NEAR(PoleMaterialuPP(1, "PODB"), 7.0 * 0.20, 1e-4);
  EXPECT_NEAR(SzerokoscMaterialuPP(2, "PODB"), 7.0, 1e-4);

  TekstWPamieci raport;
  PortyPP().Raport = &raport;
  PObliczenia.PiszTabeleMaterialow(0, false, false);
  PortyPP().Raport = nullptr;
  bool jest = false;
  for (const std::string& l : raport.Linie)
    if (l.find("0+020") != std::string::npos || l.find("20,00") != std::string::npos)
      jest = jest || l.find("0,28") != std::string::npos;
  EXPECT_TRUE(jest);
  wlPP.Normalna = 0;
  KatalogNawierzchni.clear();
}

TEST_F(EdytorPP, NavigationAndPages) {
  TfPPolowki fp;
  TfPProj f(&fp);
  f.FormShow();
  f.BB_Next->click();
  EXPECT_EQ(NrBiezacegoPP, 2);
  f.BB_Next->click();
  EXPECT_EQ(NrBiezacegoPP, 2);
  EXPECT_EQ(Tekst(f.CB_Pik->currentText()), "40,00");
  f.CB_Pik->setCurrentText("9");
  f.CB_PikSelect();
  EXPECT_EQ(NrBiezacegoPP, 0);
  // The page is the project's method switch, and the message pane says so.
  std::vector<std::string> komunikaty;
  f.Komunikat = [&komunikaty](const std::string& t) { komunikaty.push_back(t); };
  f.PC_WyborMetody->setCurrentIndex(2);
  EXPECT_EQ(wlPP.Normalna, 1);
  EXPECT_EQ(wlPP.Polowkowa, 1);
  f.PC_WyborMetody->setCurrentIndex(1);
  EXPECT_EQ(wlPP.Normalna, 0);
  EXPECT_EQ(wlPP.Polowkowa, 0);
  EXPECT_EQ(komunikaty,
            (std::vector<std::string>{
                "Projekt przekrojów: METODA NORMALNA dla wszystkich przekrojów.",
                "Projekt przekrojów: METODA POWIERZCHNIOWA dla wszystkich przekrojów."}));
  f.CB_PokazTerenIst->click();
  EXPECT_TRUE(f.GB_Teren->isHidden());
  EXPECT_EQ(f.SG_Ter->Cells(1, 0), "20,00");
  f.E_dxPol->setText("0.75");
  wlPP.Polowkowa = 1;
  f.B_PrzerysPOW->click();
  EXPECT_FLOAT_EQ(TabelaPP[0].OdcOsi, 0.75f);
}

// A user at an editable combo box: a click into its text, then the keys ('\b': Backspace).
void WpiszWPole(QComboBox* c, const std::string& tekst) {
  QLineEdit* l = c->lineEdit();
  l->setFocus(Qt::MouseFocusReason);  // what the window does with a click
  ASSERT_TRUE(l->hasFocus()) << QApplication::activeWindow();
  const QPointF p(l->rect().center());
  QMouseEvent nacisk(QEvent::MouseButtonPress, p, l->mapToGlobal(p), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(l, &nacisk);
  QMouseEvent zwolnienie(QEvent::MouseButtonRelease, p, l->mapToGlobal(p), Qt::LeftButton,
                         Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(l, &zwolnienie);
  QCoreApplication::processEvents();
  for (QChar ch : QString::fromUtf8(tekst.c_str())) {
    const bool wstecz = ch == QChar('\b');
    const int kod = wstecz ? Qt::Key_Backspace : ch.isDigit() ? Qt::Key_0 + ch.digitValue() : Qt::Key_A;
    const QString t = wstecz ? QString() : QString(ch);
    QKeyEvent k(QEvent::KeyPress, kod, Qt::NoModifier, t);
    QCoreApplication::sendEvent(l, &k);
    QKeyEvent r(QEvent::KeyRelease, kod, Qt::NoModifier, t);
    QCoreApplication::sendEvent(l, &r);
  }
}

// Replacing halves over a range, on the half page and on the normal page. A refused command
// leaves the fields as typed, and retyping a field replaces its text. An insert empties both name
// fields (the range stays): the right side's insert after the left one - with a half of the right
// list clicked in between for the current section, as the designer picks that side's half - takes
// no name left from the left side, is refused and leaves every right half as it was; with the
// names chosen again each side holds its own half. Each of the normal page's four fields has its
// label.
TEST_F(EdytorPP, RangeReplacementTakesOnlyTheNamesChosenForItsSide) {
  for (const bool normalna : {false, true}) {
    SCOPED_TRACE(normalna);
    for (DanePrzekroju& p : TabelaPP) {
      p.NazwaPolowkiL = p.NazwaPolowkiP = p.NazwaNormalnaL = p.NazwaNormalnaP = "";
      p.PolowkaL = p.PolowkaP = p.NormalnaL = p.NormalnaP = WierszeParametrow{};
    }
    wlPP.Normalna = normalna ? 1 : 0;
    wlPP.Polowkowa = 1;
    fs::remove(plik_);
    const size_t m0 = pytania_.Messages().size();
    TfPPolowki fp;
    TfPProj f(&fp);
    Zdefiniuj(fp);
    // a second template: a shoulder of one lane
    Wpisz(fp.pol, 0, 0, "1.25");
    Wpisz(fp.pol, 0, 1, "-6%");
    fp.E_NazwaPolowki->setText("POBOCZE");
    fp.BZapiszPolowke->click();
    f.show();
    f.activateWindow();
    QCoreApplication::processEvents();
    ASSERT_EQ(f.PC_WyborMetody->currentIndex(), normalna ? 2 : 0);
    QComboBox* od = normalna ? f.CB_PikMakroS : f.CB_PikStart;
    QComboBox* doP = normalna ? f.CB_PikMakroK : f.CB_PikKoniec;
    QComboBox* akt = normalna ? f.CB_MakroAktualna : f.CB_NazwaAktualna;
    QComboBox* nowa = normalna ? f.CB_MakroNowa : f.CB_NazwaNowa;
    QPushButton* lewe = normalna ? f.B_WstawMakroLEWE : f.B_WstawLewe;
    QPushButton* prawe = normalna ? f.B_WstawMakroPRAWE : f.B_WstawPrawe;
    QListWidget* listaPrawa = normalna ? f.L_NORPrawa : f.L_PolPrawa;
    ASSERT_EQ(nowa->count(), 2);
    if (normalna) {
      const std::pair<QComboBox*, const char*> etykiety[] = {
          {od, "Pik. od"}, {doP, "do"}, {akt, "Aktualny wpis"}, {nowa, "Zamień na"}};
      for (const auto& [c, t] : etykiety) {
        bool jest = false;
        for (QLabel* l : f.findChildren<QLabel*>())
          jest = jest || (l->buddy() == c && Tekst(l->text()) == t && l->isVisible());
        EXPECT_TRUE(jest) << t;
      }
    }
    auto lewa = [normalna](const DanePrzekroju& p) {
      return normalna ? p.NazwaNormalnaL : p.NazwaPolowkiL;
    };
    auto prawa = [normalna](const DanePrzekroju& p) {
      return normalna ? p.NazwaNormalnaP : p.NazwaPolowkiP;
    };
    auto spadekPrawej = [normalna](const DanePrzekroju& p) {
      return (normalna ? p.NormalnaP : p.PolowkaP)[0].Spadek;
    };
    // no current name: refused, nothing changes
    WpiszWPole(od, "20");
    WpiszWPole(doP, "40");
    WpiszWPole(nowa, "JEZDNIA");
    WpiszWPole(akt, "\b");
    EXPECT_EQ(Tekst(akt->currentText()), "");
    lewe->click();
    ASSERT_EQ(pytania_.Messages().size(), m0 + 1);
    EXPECT_EQ(pytania_.Messages().back(), "Nieprawidłowa aktualna nazwa połówki!");
    for (const DanePrzekroju& p : TabelaPP) EXPECT_EQ(p.NazwaPolowkiL + p.NazwaNormalnaL, "");
    // the range retyped from the first section on, the current name typed: the left halves
    WpiszWPole(od, "0");
    const std::string t = Tekst(od->currentText());
    EXPECT_TRUE(t == "0" || t == "0,00") << t;  // the list may complete it, never append to it
    WpiszWPole(akt, "____Brak____");
    lewe->click();
    EXPECT_EQ(pytania_.Messages().size(), m0 + 1);
    EXPECT_EQ(Tekst(akt->currentText()), "");
    EXPECT_EQ(Tekst(nowa->currentText()), "");
    EXPECT_EQ(Tekst(od->currentText()), t);
    const std::string t2 = Tekst(doP->currentText());
    EXPECT_TRUE(t2 == "40" || t2 == "40,00") << t2;
    for (const DanePrzekroju& p : TabelaPP) {
      EXPECT_EQ(lewa(p), "JEZDNIA") << p.Pikietaz;
      EXPECT_EQ(prawa(p), "") << p.Pikietaz;
      EXPECT_EQ(normalna ? p.NazwaPolowkiL : p.NazwaNormalnaL, "") << p.Pikietaz;
    }
    // the shoulder clicked in the right list: the current section's right half
    const QList<QListWidgetItem*> pobocze = listaPrawa->findItems("POBOCZE", Qt::MatchExactly);
    ASSERT_EQ(pobocze.size(), 1);
    emit listaPrawa->itemClicked(pobocze.front());
    ASSERT_EQ(prawa(TabelaPP[1]), "POBOCZE");
    // the right insert with the names left empty, then with only the current name chosen:
    // refused, with the message of the name still missing
    prawe->click();
    ASSERT_EQ(pytania_.Messages().size(), m0 + 2);
    EXPECT_EQ(pytania_.Messages().back(), "Nieprawidłowa aktualna nazwa połówki!");
    WpiszWPole(akt, "____Brak____");
    prawe->click();
    ASSERT_EQ(pytania_.Messages().size(), m0 + 3);
    EXPECT_EQ(pytania_.Messages().back(), "Nieprawidłowa nazwa połówki do wstawienia!");
    for (size_t i = 0; i < TabelaPP.size(); ++i) {
      EXPECT_EQ(prawa(TabelaPP[i]), i == 1 ? "POBOCZE" : "") << i;
      EXPECT_EQ(spadekPrawej(TabelaPP[i]), i == 1 ? "-6%" : "") << i;
    }
    // the new name chosen too, and Enter pressed (the form reads the half file again, which
    // keeps the typed names): every section without a right half gets the shoulder
    WpiszWPole(nowa, "POBOCZE");
    QKeyEvent enter(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(&f, &enter);
    EXPECT_EQ(Tekst(akt->currentText()), "____Brak____");
    EXPECT_EQ(Tekst(nowa->currentText()), "POBOCZE");
    prawe->click();
    EXPECT_EQ(pytania_.Messages().size(), m0 + 3);
    for (const DanePrzekroju& p : TabelaPP) {
      EXPECT_EQ(lewa(p), "JEZDNIA") << p.Pikietaz;
      EXPECT_EQ(prawa(p), "POBOCZE") << p.Pikietaz;
      EXPECT_EQ((normalna ? p.NormalnaL : p.PolowkaL)[0].Spadek, "-2%") << p.Pikietaz;
      EXPECT_EQ(spadekPrawej(p), "-6%") << p.Pikietaz;
    }
    EXPECT_EQ(pytania_.Unanswered(), 0);
  }
}

// Halves whose names are longer than a section holds (a street half of 103 characters, a bus bay
// of 111, both with Polish letters about the 80th): assigned from "____Brak____" the sections hold
// the first 80 characters, and replacing the street half, chosen in "Aktualny wpis", by the bus bay
// takes every such section of the range, with the bus bay's rows; the lists then mark the bus bay.
TEST_F(EdytorPP, RangeReplacementFindsHalvesWhoseNamesAreLongerThanASectionHolds) {
  const std::string wspolne = "Ulica klasy L, jezdnia dwupasmowa z chodnikiem po stronie zabudowy, odcinek mię";
  ASSERT_EQ(txt::Length(wspolne), 79u);
  const std::string ulica = wspolne + "ędzy skrzyżowaniami nr 1";
  const std::string zatoka = wspolne + "ś zatoką autobusową przy Łąkowej";
  ASSERT_EQ(txt::Length(ulica), 103u);
  ASSERT_EQ(txt::Length(zatoka), 111u);
  const std::string plik = txt::Utf8ToCp1250("Definicja połówki2\r\n" + ulica + "\r\n1\r\n3,50\r\n-2%\r\n0\r\n" +
                                             "Definicja połówki2\r\n" + zatoka + "\r\n1\r\n6,50\r\n-3%\r\n0\r\n");
  std::ofstream(plik_, std::ios::binary) << plik;
  for (const bool normalna : {false, true}) {
    SCOPED_TRACE(normalna);
    for (DanePrzekroju& p : TabelaPP) {
      p.NazwaPolowkiL = p.NazwaNormalnaL = "";
      p.PolowkaL = p.NormalnaL = WierszeParametrow{};
    }
    wlPP.Normalna = normalna ? 1 : 0;
    wlPP.Polowkowa = 1;
    wlPP.NazwaPlikuPolowek = plik_;
    TfPPolowki fp;
    TfPProj f(&fp);
    f.show();
    f.activateWindow();
    QCoreApplication::processEvents();
    const int szerokosc = f.width();
    QComboBox* akt = normalna ? f.CB_MakroAktualna : f.CB_NazwaAktualna;
    QComboBox* nowa = normalna ? f.CB_MakroNowa : f.CB_NazwaNowa;
    QPushButton* lewe = normalna ? f.B_WstawMakroLEWE : f.B_WstawLewe;
    QListWidget* lista = normalna ? f.L_NORLewa : f.L_PolLewa;
    auto nazwa = [normalna](const DanePrzekroju& p) { return normalna ? p.NazwaNormalnaL : p.NazwaPolowkiL; };
    auto dlugosc = [normalna](const DanePrzekroju& p) { return (normalna ? p.NormalnaL : p.PolowkaL)[0].Dlugosc; };
    auto wybierz = [](QComboBox* c, const std::string& t) {
      const int i = c->findText(QString::fromStdString(t));
      ASSERT_GE(i, 0) << t;
      c->setCurrentIndex(i);  // picked in the box's list
    };
    WpiszWPole(normalna ? f.CB_PikMakroS : f.CB_PikStart, "0");
    WpiszWPole(normalna ? f.CB_PikMakroK : f.CB_PikKoniec, "40");
    wybierz(akt, "____Brak____");
    wybierz(nowa, ulica);
    lewe->click();
    for (const DanePrzekroju& p : TabelaPP) {
      ASSERT_EQ(nazwa(p), txt::Cut(ulica, 80)) << p.Pikietaz;
      EXPECT_EQ(dlugosc(p), "3,50") << p.Pikietaz;
    }
    wybierz(akt, ulica);
    wybierz(nowa, zatoka);
    lewe->click();
    for (const DanePrzekroju& p : TabelaPP) {
      EXPECT_EQ(nazwa(p), txt::Cut(zatoka, 80)) << p.Pikietaz;
      EXPECT_EQ(dlugosc(p), "6,50") << p.Pikietaz;
    }
    ASSERT_NE(lista->currentItem(), nullptr);
    EXPECT_EQ(Tekst(lista->currentItem()->text()), zatoka);
    // the label names the half held; its 80 characters do not widen the window
    EXPECT_EQ(Tekst((normalna ? f.L_NORL : f.L_Lewa)->text()), "LEWA " + txt::Cut(zatoka, 80));
    QCoreApplication::processEvents();
    EXPECT_EQ(f.width(), szerokosc);
    EXPECT_EQ(pytania_.Messages(), std::vector<std::string>{});
  }
}

TEST_F(EdytorPP, TerrainClickMarksPointAndEnterFilters) {
  TfPPolowki fp;
  TfPProj f(&fp);
  f.FormShow();
  double odc = 0.0, rze = 0.0;
  std::string war;
  f.ZaznaczPunktTerenu = [&](double x, double z, const std::string& w) {
    odc = x;
    rze = z;
    war = w;
  };
  f.SG_Ter->SetCol(1);
  f.SG_TerClick();
  EXPECT_DOUBLE_EQ(odc, 20.0);
  EXPECT_DOUBLE_EQ(rze, 99.0);
  EXPECT_EQ(war, "0,00 ");
  f.SG_Ter->SetCol(5);  // no point there: nothing marked
  odc = -1.0;
  f.SG_TerClick();
  EXPECT_DOUBLE_EQ(odc, -1.0);

  std::vector<polowki::PolowkaPliku> p = {{"ABX", {}}, {"XAB", {}}};
  std::vector<std::string> linie;
  for (const auto& b : p) {
    auto l = polowki::LinieBloku(b);
    linie.insert(linie.end(), l.begin(), l.end());
  }
  ASSERT_TRUE(polowki::ZapiszLinie(plik_, linie).Ok);
  wlPP.NazwaPlikuPolowek = plik_;
  f.CB_Filtry->click();
  EXPECT_FALSE(f.B_Filtruj->isHidden());
  f.CB_Filtr_LPol->setCurrentText("AB");
  f.CB_Pocz_LPol->setChecked(true);
  QKeyEvent enter(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(&f, &enter);
  ASSERT_EQ(f.L_PolLewa->count(), 1);
  EXPECT_EQ(Tekst(f.L_PolLewa->item(0)->text()), "ABX");
  EXPECT_EQ(f.L_PolPrawa->count(), 2);
  EXPECT_EQ(f.CB_Filtr_LPol->findText("AB"), 0);
  EXPECT_EQ(Tekst(f.SB_Kom->currentMessage()),
            "    LEWE znaleziono  1  z  2      PRAWE znaleziono  0  z  2");
}

// A section with the full 100 terrain points: the terrain grid shows every one of them, the
// last in column 99, and a click there marks it.
TEST_F(EdytorPP, TerrainGridShowsAllHundredPoints) {
  ListaPktPrzekroju& t = TabelaPP[1].Teren;
  t = ListaPktPrzekroju{};
  for (int32_t i = 1; i <= MaxPktPrzekroju; ++i) {
    t.Pkt[static_cast<size_t>(i)].Odc = -50.0 + i;
    t.Pkt[static_cast<size_t>(i)].Rze = 99.0f;
  }
  t.Ilosc = MaxPktPrzekroju;
  TfPPolowki fp;
  TfPProj f(&fp);
  f.FormShow();
  ASSERT_GE(f.SG_Ter->ColCount(), 100);
  for (int32_t c : {0, 44, 45, 98, 99}) {
    ASSERT_NE(f.SG_Ter->item(0, c), nullptr) << c;
    EXPECT_EQ(Tekst(f.SG_Ter->item(0, c)->text()), txt::FormatFloat(FormatRzednych, -49.0 + c)) << c;
  }
  double odc = 0.0;
  f.ZaznaczPunktTerenu = [&](double x, double, const std::string&) { odc = x; };
  f.SG_Ter->SetCol(99);
  f.SG_TerClick();
  EXPECT_DOUBLE_EQ(odc, 50.0);
}


// "Wczytaj plik poł." and "Wskaż plik połówek" read the chosen file first: a file that is no
// half-section file says why (its file and line) and keeps the project's file and lists; a good
// one is loaded and named.
TEST_F(EdytorPP, BadHalfFileKeepsTheProjectsFileAndLists) {
  TfPPolowki fp;
  TfPProj f(&fp);
  Zdefiniuj(fp);
  f.FormShow();
  ASSERT_EQ(f.L_PolLewa->count(), 1);
  const std::string naglowek = txt::Utf8ToCp1250("Definicja połówki2");
  auto blok = [&](const char* nazwa, const char* ile, int wiersze) {
    std::string b = naglowek + "\r\n" + nazwa + "\r\n" + ile + "\r\n";
    for (int i = 0; i < wiersze; ++i) b += "3.5\r\n-2%\r\n0\r\n";
    return b;
  };
  struct Zly {
    const char* nazwa;
    std::string bajty;
    int linia;
  };
  const std::vector<Zly> zle = {
      {"binarny.pol", naglowek + "\r\nA\r\n1\r\n3.5" + std::string(1, '\0') + "\r\n-2%\r\n0\r\n", 1},
      {"utf16.pol", std::string("\xFF\xFE" "D\0e\0f\0", 8), 1},
      {"cr.pol", naglowek + "\rA\r0\r", 1},
      {"tekst.pol", "Ala ma kota\r\n", 1},
      {"obciety.pol", blok("A", "2", 1), 3},
      {"bez_licznika.pol", naglowek + "\r\nA\r\n", 2},
      {"licznik_tekst.pol", blok("A", "dwa", 0), 3},
      {"licznik_ujemny.pol", blok("A", "-1", 0), 3},
      {"licznik_za_duzy.pol", blok("A", "2", 1) + blok("B", "1", 1), 3},
      {"licznik_za_maly.pol", blok("A", "1", 2) + blok("B", "1", 1), 3},
      {"wiersze_po_bloku.pol", blok("A", "1", 1) + "\r\n3.5\r\n", 8},
      {"za_duzo_wierszy.pol", blok("A", "51", 51), 3},
      {"dlugi_licznik.pol", naglowek + "\r\nA\r\n" + std::string(10'000'000, '7') + "\r\n", 3},
  };
  const std::string projektu = wlPP.NazwaPlikuPolowek;
  for (const Zly& z : zle) {
    const std::string sciezka = (katalog_ / z.nazwa).string();
    {
      std::ofstream o(sciezka, std::ios::binary);
      o << z.bajty;
    }
    for (int forma = 0; forma < 2; ++forma) {
      pytania_.AnswerFile(sciezka);
      const size_t przed = pytania_.Messages().size();
      if (forma == 0) f.B_WczytajPlikPolowek->click();
      else fp.B_ZmienPlik->click();
      const std::vector<std::string> m = pytania_.Messages();
      ASSERT_EQ(m.size(), przed + 1) << z.nazwa;
      EXPECT_EQ(m.back().rfind("Plik " + std::string(z.nazwa) + ", linia " + std::to_string(z.linia) + ": ", 0), 0u)
          << z.nazwa << ": " << m.back().substr(0, 200);
      EXPECT_LT(m.back().size(), 400u) << z.nazwa;
      EXPECT_EQ(wlPP.NazwaPlikuPolowek, projektu) << z.nazwa;
      EXPECT_EQ(Tekst(f.windowTitle()), projektu) << z.nazwa;
      EXPECT_EQ(Tekst(fp.windowTitle()), projektu) << z.nazwa;
      ASSERT_EQ(f.L_PolLewa->count(), 1) << z.nazwa;
      EXPECT_EQ(Tekst(f.L_PolLewa->item(0)->text()), "JEZDNIA") << z.nazwa;
      ASSERT_EQ(fp.L_Polowki->count(), 1) << z.nazwa;
    }
  }
  // an empty file, as "Nowy plik połówek" makes it, and a good one are loaded and named
  const std::string dobry = (katalog_ / "dobry.pol").string();
  {
    std::ofstream o(dobry, std::ios::binary);
    o << "\r\n" + blok("A", "1", 1) + "\r\n" + blok("B", "2", 2);
  }
  pytania_.AnswerFile(dobry);
  const size_t przed = pytania_.Messages().size();
  f.B_WczytajPlikPolowek->click();
  EXPECT_EQ(pytania_.Messages().size(), przed);
  EXPECT_EQ(wlPP.NazwaPlikuPolowek, dobry);
  EXPECT_EQ(Tekst(f.windowTitle()), dobry);
  ASSERT_EQ(f.L_PolLewa->count(), 2);
  EXPECT_EQ(Tekst(f.L_PolLewa->item(0)->text()), "A");
  const std::string pusty = (katalog_ / "pusty.pol").string();
  std::ofstream(pusty, std::ios::binary).flush();
  pytania_.AnswerFile(pusty);
  fp.B_ZmienPlik->click();
  EXPECT_EQ(wlPP.NazwaPlikuPolowek, pusty);
  EXPECT_EQ(fp.L_Polowki->count(), 0);
}

}  // namespace
}  // namespace tarvo2
