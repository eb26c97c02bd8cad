// The design-parameters form driven through its controls: a parameter row added by "Dodaj", a
// kerb typed into the left grid and applied by Enter, the ramp lengths applied on closing, and the
// message box of a refused grid shown once for one Return.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <functional>
#include <string>
#include <vector>

#include "common/platform/dialogs.h"
#include "common/platform/qt/string_grid.h"
#include "common/text/numbers.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/route/plan_ekran.h"
#include "tarvo2/route/plan_rysuj.h"
#include "tarvo2/route/ui/parametry_forma.h"
#include "tests/support/siatka_klawisze.h"

namespace tarvo2 {
namespace {

class FormaParametrow : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyProjekt();
    PolaczeniaPlanu = {};
  }
  txt::DecimalSeparatorGuard przecinek{','};
};

TEST_F(FormaParametrow, AddsARowThroughTheEntryFields) {
  TfTrasaParametry f;
  f.FormShow();
  f.E_Pik->setText("120");
  f.CB_VProj->setEditText("70");
  f.DodajWpis->click();
  ASSERT_EQ(TabPdk.size(), 2u);
  EXPECT_FLOAT_EQ(TabPdk[1].Pik, 120);
  EXPECT_FLOAT_EQ(TabPdk[1].Vp, 70);
  EXPECT_EQ(f.SG_Tab->Cells(0, 1), "120,00");
  EXPECT_EQ(f.SG_Tab->Cells(1, 1), "70");
}

// "Wstaw domyślne" puts the route table's default design values into the entry fields; only
// "Dodaj" adds them.
TEST_F(FormaParametrow, InsertDefaultsFillsTheEntryFieldsAndDodajAddsThem) {
  TabPdk.assign(1, TParametryProjWiersz{});
  TParametryProjWiersz& d = TabPdk[0];
  d.Vp = 70;
  d.DeltaP = 0.007f;
  d.ParamK = 0.3f;
  d.ParamB = 2.5f;
  d.ParamI = 0.04f;
  d.Hmin = 0.6f;
  d.Hmax = 2.0f;
  TfTrasaParametry f;
  f.FormShow();
  for (QComboBox* c : {f.CB_VProj, f.CB_delta_p, f.CB_param_k, f.CB_param_b, f.CB_Param_i,
                       f.CB_Odsun_Hmin, f.CB_Odsun_Hmax})
    c->setEditText("x");
  f.E_Pik->setText("200");
  ASSERT_TRUE(f.Domyslne->isEnabled());
  f.Domyslne->click();
  EXPECT_EQ(f.CB_VProj->currentText().toStdString(), "70");
  EXPECT_EQ(f.CB_delta_p->currentText().toStdString(), "0,007");
  EXPECT_EQ(f.CB_param_k->currentText().toStdString(), "0,3");
  EXPECT_EQ(f.CB_param_b->currentText().toStdString(), "2,50");
  EXPECT_EQ(f.CB_Param_i->currentText().toStdString(), "0,04");
  EXPECT_EQ(f.CB_Odsun_Hmin->currentText().toStdString(), "0,6");
  EXPECT_EQ(f.CB_Odsun_Hmax->currentText().toStdString(), "2,0");
  EXPECT_EQ(f.E_Pik->text().toStdString(), "200");
  EXPECT_EQ(TabPdk.size(), 1u);
  f.DodajWpis->click();
  ASSERT_EQ(TabPdk.size(), 2u);
  EXPECT_FLOAT_EQ(TabPdk[1].Pik, 200);
  EXPECT_FLOAT_EQ(TabPdk[1].Vp, 70);
  EXPECT_FLOAT_EQ(TabPdk[1].DeltaP, 0.007f);
  EXPECT_FLOAT_EQ(TabPdk[1].ParamB, 2.5f);
  EXPECT_FLOAT_EQ(TabPdk[1].Hmin, 0.6f);
  EXPECT_FLOAT_EQ(TabPdk[1].Hmax, 2.0f);
  // Without a default row the controls' initial texts.
  TabPdk.clear();
  f.Domyslne->click();
  EXPECT_EQ(f.CB_VProj->currentText().toStdString(), "50");
  EXPECT_EQ(f.CB_delta_p->currentText().toStdString(), "0,009");
  EXPECT_EQ(f.CB_Odsun_Hmax->currentText().toStdString(), "2,5");
}

TEST_F(FormaParametrow, KerbTypedAndEnterAppliesIt) {
  KrawLT = {{0, 3.5f, 0}};
  TfTrasaParametry f;
  f.Pages->setCurrentIndex(1);
  f.FormShow();
  EXPECT_EQ(f.SG_KrawL->Cells(0, 1), "1");
  f.SG_KrawL->SetCells(0, 2, "*");
  f.SG_KrawL->SetCells(1, 2, "80");
  f.SG_KrawL->SetCells(2, 2, "4");
  f.SG_KrawL->SetCells(3, 2, "");
  f.EnterKrawL();
  ASSERT_EQ(KrawLT.size(), 2u);
  EXPECT_FLOAT_EQ(KrawLT[1].Pik, 80);
  EXPECT_FLOAT_EQ(KrawLT[1].Odleglosc, 4);
  EXPECT_EQ(f.SG_KrawL->Cells(0, 2), "2");
  EXPECT_EQ(f.SG_KrawL->Cells(3, 2), "0,00");
}

// Kerb rows 0 and 100: a row 50 typed below them through the grid's editor and the grid left
// for another control gives the list 0, 50, 100 and the markers 1, 2, 3.
TEST_F(FormaParametrow, LeavingTheKerbGridAppliesIt) {
  KrawLT = {{0, 3.5f, 0}, {100, 3.5f, 0}};
  TfTrasaParametry f;
  f.Pages->setCurrentIndex(1);
  f.show();
  QApplication::setActiveWindow(&f);
  QCoreApplication::processEvents();
  f.SG_KrawL->setFocus();
  QCoreApplication::processEvents();
  auto wpisz = [&](int kol, const char* tekst) {
    f.SG_KrawL->setCurrentCell(3, kol);
    f.SG_KrawL->editItem(f.SG_KrawL->item(3, kol));
    QCoreApplication::processEvents();
    auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(e, nullptr);
    for (const char* c = tekst; *c; ++c) {
      const QString z(QChar::fromLatin1(*c));
      QKeyEvent p(QEvent::KeyPress, 0, Qt::NoModifier, z), r(QEvent::KeyRelease, 0, Qt::NoModifier, z);
      QCoreApplication::sendEvent(e, &p);
      QCoreApplication::sendEvent(e, &r);
    }
  };
  wpisz(1, "50");
  wpisz(2, "4");
  EXPECT_EQ(f.SG_KrawL->Cells(0, 3), "*");
  EXPECT_EQ(KrawLT.size(), 2u);
  f.E_OdsunP->setFocus();
  QCoreApplication::processEvents();
  ASSERT_EQ(KrawLT.size(), 3u);
  EXPECT_FLOAT_EQ(KrawLT[1].Pik, 50);
  EXPECT_FLOAT_EQ(KrawLT[1].Odleglosc, 4);
  EXPECT_FLOAT_EQ(KrawLT[2].Pik, 100);
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(f.SG_KrawL->Cells(0, r), std::to_string(r));
  f.hide();
}

TEST_F(FormaParametrow, ClosingTakesTheRoundingEdits) {
  TfTrasaParametry f;
  f.FormShow();
  f.E_RLp->setText("abc");
  f.E_OdsunK->setText("2,5");
  f.Button7->click();
  EXPECT_FLOAT_EQ(DaneUstawieniaTrasy.RLp, 6.0f);
  EXPECT_FLOAT_EQ(DaneUstawieniaTrasy.OdsunK, 2.5f);
}

// The list grids typed at the keyboard: Return stores a grid, and the message box that says what
// is wrong comes once; the Return that closes it (its release coming back to the grid) does not
// bring it back, and a new Return in the grid checks again.
TEST_F(FormaParametrow, ReturnThatClosesTheBoxDoesNotBringItBack) {
  struct Przypadek {
    const char* siatka;
    int strona;
    std::function<plat::StringGrid*(TfTrasaParametry&)> g;
    // a row the check refuses: chainage, then the next column's text
    const char* pik;
    const char* zla;
    const char* komunikat;  // empty: any
  };
  const std::vector<Przypadek> przypadki = {
      {"left kerbs", 1, [](TfTrasaParametry& f) { return f.SG_KrawL; }, "100", "x",
       "Błędna odległość pozycja 1"},
      {"right kerbs", 1, [](TfTrasaParametry& f) { return f.SG_KrawP; }, "100", "x",
       "Błędna odległość pozycja 1"},
      {"cross-falls", 2, [](TfTrasaParametry& f) { return f.SG_Spadki; }, "100", "x", ""},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.siatka);
    SetUp();
    drogi_test::KomunikatZamknietyEnterem pytania;
    plat::QuestionPortGuard straz{pytania};
    TfTrasaParametry f;
    f.Pages->setCurrentIndex(p.strona);
    f.show();
    QApplication::setActiveWindow(&f);
    plat::StringGrid* g = p.g(f);
    g->setFocus();
    QApplication::processEvents();
    drogi_test::KliknijKomorke(g, 1, 1);
    drogi_test::PiszWSiatce(g, p.pik);
    drogi_test::KlawiszWSiatce(g, Qt::Key_Tab);
    drogi_test::PiszWSiatce(g, p.zla);
    drogi_test::KlawiszWSiatce(g, Qt::Key_Return);
    for (int i = 0; i < 10; ++i) QApplication::processEvents();
    ASSERT_EQ(pytania.Messages().size(), 1u);
    if (*p.komunikat) {
      EXPECT_EQ(pytania.Messages()[0], p.komunikat);
    }
    // the user presses Return in the grid again: the grid is checked again
    drogi_test::KlawiszWSiatce(g, Qt::Key_Return);
    for (int i = 0; i < 10; ++i) QApplication::processEvents();
    EXPECT_EQ(pytania.Messages().size(), 2u);
    f.hide();
  }
}

}  // namespace
}  // namespace tarvo2
