// The slope form driven through its controls: a slope typed in the distances mode and added is
// stored and hatched, a name in use is overwritten only on yes, a table slope with one point is
// refused with its message, a slope loaded from the list fills the controls, and the preview
// closes the form only when it has strokes to show.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "common/platform/dialogs.h"
#include "common/platform/qt/string_grid.h"
#include "common/text/cp1250.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/plan_stan.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/route/plan_ekran.h"
#include "tarvo2/route/plan_rysuj.h"
#include "tarvo2/route/ui/skarpy_forma.h"

namespace tarvo2 {
namespace {

class FormaSkarp : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyProjekt();
    PolaczeniaPlanu = {};
    poprzedni_ = plat::SetQuestionPort(&port_);
    // a straight route from (0, 0) east to (200, 0)
    ZalomyDane.assign(2, TZalomDane{});
    ZalomyDane[1].WspY = 200;
    DaneUstawieniaTrasy.LiczbaZalomow = 2;
    DaneUstawieniaTrasy.TrasaAktualna = 0;
    OblTrasa.ObliczTrase();
    ASSERT_TRUE(DaneUstawieniaTrasy.TrasaPoprawna);
  }
  void TearDown() override {
    plat::SetQuestionPort(poprzedni_);
    ZmienneProg.NowyProjekt();
  }
  // Types a distances-mode slope 20..120 at 5 m with 2 m width.
  static void Wpisz(TfSkarpy& f, const char* nazwa, const char* odl) {
    f.RB_PoczKonc->click();
    f.E_NazwaSkarpy->setText(QString::fromUtf8(nazwa));
    f.CB_PikStart->setEditText("20");
    f.CB_PikKoniec->setEditText("120");
    f.CB_OdlSkarpaP->setEditText(odl);
    f.CB_OdlSkarpaK->setEditText(odl);
    f.CB_SzerSkarpaP->setEditText("2");
    f.CB_SzerSkarpaK->setEditText("2");
    f.KoniecPocz[0]->click();
    f.KoniecKon[0]->click();
  }
  plat::ScriptedQuestionPort port_;
  plat::QuestionPort* poprzedni_ = nullptr;
  txt::DecimalSeparatorGuard przecinek{','};
};

TEST_F(FormaSkarp, TypedSlopeIsAddedAndHatched) {
  TfSkarpy f;
  f.FormShow();
  EXPECT_TRUE(f.SG_Skarpa->isHidden());
  Wpisz(f, "prawa", "5.5");
  f.B_DodajSkarpe->click();
  EXPECT_TRUE(port_.Messages().empty());
  ASSERT_EQ(SkarpyT.size(), 1u);
  const DefinicjaSkarpy& d = SkarpyT[0];
  EXPECT_EQ(d.Nazwa, "prawa");
  EXPECT_TRUE(d.TrybOdleglosci);
  EXPECT_FLOAT_EQ(d.PikOd, 20);
  EXPECT_FLOAT_EQ(d.OdlPocz, 5.5f);
  EXPECT_FLOAT_EQ(d.SzerKon, 2);
  EXPECT_FALSE(d.WydluzGoraPocz);
  EXPECT_EQ(f.CB_OdlSkarpaP->currentText(), "5,5");  // separator written back
  EXPECT_TRUE(ProjektZmieniony);
  // the strokes lie between the top edge 5.5 m right of the axis and the bottom edge 7.5 m
  ASSERT_GT(KreskiSkarp.size(), 10u);
  EXPECT_EQ(f.l_IloscKresekSkarp->text().toStdString(), std::to_string(KreskiSkarp.size()));
  for (const KreskaSkarpy& k : KreskiSkarp) {
    EXPECT_LE(std::max(k.y1, k.y2), -5.5 + 1e-3);
    EXPECT_GE(std::min(k.y1, k.y2), -7.5 - 1e-3);
    EXPECT_GE(std::min(k.x1, k.x2), 20 - 1e-3);
    EXPECT_LE(std::max(k.x1, k.x2), 120 + 1e-3);
  }
  EXPECT_EQ(f.LB_ListaSkarp->count(), 1);
}

// A name of Polish letters typed past what the file holds: the box takes 120 characters and the
// slope keeps them whole, none split in two (one byte each in the file).
TEST_F(FormaSkarp, PolishNameKeptWholeUpToItsField) {
  TfSkarpy f;
  f.FormShow();
  Wpisz(f, "", "5");
  QString nazwa;
  while (nazwa.size() < 130) nazwa += QString::fromUtf8("Żółć ąęśźń ");
  nazwa.truncate(130);
  f.E_NazwaSkarpy->setFocus();
  for (const QChar ch : nazwa) {
    QKeyEvent e(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
    QCoreApplication::sendEvent(f.E_NazwaSkarpy, &e);
  }
  EXPECT_EQ(f.E_NazwaSkarpy->text(), nazwa.left(120));
  f.B_DodajSkarpe->click();
  EXPECT_TRUE(port_.Messages().empty());
  ASSERT_EQ(SkarpyT.size(), 1u);
  EXPECT_EQ(SkarpyT[0].Nazwa, nazwa.left(120).toStdString());
  EXPECT_EQ(txt::Utf8ToCp1250(SkarpyT[0].Nazwa).size(), 120u);
  EXPECT_EQ(txt::Utf8ToCp1250(SkarpyT[0].Nazwa).find('?'), std::string::npos);
}

TEST_F(FormaSkarp, ExistingNameIsOverwrittenOnlyOnYes) {
  TfSkarpy f;
  f.FormShow();
  Wpisz(f, "prawa", "5");
  f.B_DodajSkarpe->click();
  ASSERT_EQ(SkarpyT.size(), 1u);
  Wpisz(f, "prawa", "8");
  KreskiSkarp.clear();
  port_.AnswerNo();
  f.B_DodajSkarpe->click();
  ASSERT_EQ(port_.Asked().size(), 1u);
  EXPECT_EQ(port_.Asked()[0].text, "Skarpa o nazwie: prawa  już istnieje. Nadpisać?");
  ASSERT_EQ(SkarpyT.size(), 1u);
  EXPECT_FLOAT_EQ(SkarpyT[0].OdlPocz, 5);
  EXPECT_FALSE(KreskiSkarp.empty());  // recomputed all the same
  port_.AnswerYes();
  f.B_DodajSkarpe->click();
  ASSERT_EQ(SkarpyT.size(), 1u);
  EXPECT_FLOAT_EQ(SkarpyT[0].OdlPocz, 8);
}

TEST_F(FormaSkarp, ShortNameAndBadTableAreRefused) {
  TfSkarpy f;
  f.FormShow();
  f.RB_Tabela->click();
  EXPECT_FALSE(f.SG_Skarpa->isHidden());
  EXPECT_TRUE(f.CB_PikStart->isHidden());
  f.E_NazwaSkarpy->setText("ab");
  f.SG_Skarpa->SetCells(1, 1, "10");
  f.SG_Skarpa->SetCells(2, 1, "5");
  f.SG_Skarpa->SetCells(3, 1, "2");
  f.B_DodajSkarpe->click();
  EXPECT_EQ(port_.Messages(),
            (std::vector<std::string>{"Brak nazwa skarpy!", "Wymagane min. 2 punkty skarpy!"}));
  EXPECT_TRUE(SkarpyT.empty());
}

TEST_F(FormaSkarp, TableSlopeLoadedFromTheListFillsTheControls) {
  DefinicjaSkarpy d;
  skarpy::NowaSkarpa(d);
  d.Nazwa = "tab";
  d.TrybOdleglosci = false;
  d.TrybTabeli = true;
  d.IloscWierszy = 2;
  d.Tabela[0] = {20, 4, 3};
  d.Tabela[1] = {80.5f, 4, 3};
  d.ZmiennyRozstaw = true;
  d.WydluzGoraKon = false;
  d.SkrocDolKon = true;
  SkarpyT = {d};
  TfSkarpy f;
  f.FormShow();
  ASSERT_EQ(f.LB_ListaSkarp->count(), 1);
  f.LB_ListaSkarp->setCurrentRow(0);
  f.LB_ListaSkarpDblClick();
  EXPECT_EQ(f.E_NazwaSkarpy->text(), "tab");
  EXPECT_TRUE(f.RB_Tabela->isChecked());
  EXPECT_EQ(f.SG_Skarpa->Cells(1, 2), "80,5");
  EXPECT_TRUE(f.RB_AutoKresk->isChecked());
  EXPECT_TRUE(f.KoniecKon[4]->isChecked());
  f.B_WstawOpisClick();
  EXPECT_EQ(f.E_NazwaSkarpy->text().toStdString(), "Tabel.  20 - 80,5");
}

TEST_F(FormaSkarp, PreviewClosesOnlyWithStrokes) {
  TfSkarpy f;
  f.FormShow();
  f.show();
  // cross-section mode without computed sections: nothing to show, the form stays
  f.RB_Przekroje->click();
  f.CB_PikStart->setEditText("0");
  f.CB_PikKoniec->setEditText("100");
  f.B_PokazPodglad->click();
  EXPECT_TRUE(f.isVisible());
  EXPECT_FALSE(kTrasa.PodgladSkarp);
  Wpisz(f, "", "5");
  f.B_PokazPodglad->click();
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(kTrasa.PodgladSkarp);
  EXPECT_GT(KreskiPodgladu.size(), 3u);
  EXPECT_TRUE(SkarpyT.empty());
}

}  // namespace
}  // namespace tarvo2
