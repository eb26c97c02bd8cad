// The grid, centre-node, triangle and shape-function forms driven through their controls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>

#include "common/platform/recording_canvas.h"
#include "pelago/core/ekran_rysowanie.h"

#include "pelago/core/ekran_okno.h"
#include "pelago/core/ekran_wprowadz.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/surfaces/generatory.h"
#include "pelago/surfaces/ui/generatory_form.h"
#include "pelago/surfaces/ui/kszta_form.h"

namespace pelago {
namespace {

// Each test gets a fresh fixture, but the forms work on global lists and global hooks. SetUp
// restores the default settings and installs a cancel hook that counts its calls in anulowane_.
class FormyGeneratorow : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.DaneDomyslne();
    OknoGlowne().AnulujOperacje = [this] { ++anulowane_; };
  }
  void TearDown() override {
    // The hook captures this and the port points at a queue local to a test body, so neither may
    // stay registered once the test is over.
    OknoGlowne().AnulujOperacje = nullptr;
    UstawPortWartosci(nullptr);
  }
  int anulowane_ = 0;
};

TEST_F(FormyGeneratorow, GridFormShowsTheShiftsCrossedComputesTheSizeAndStoresOnAcceptance) {
  TGenSiatka g = EdGenSiatka;
  g.Narozniki = {TPunktXYZ{0, 0, 0}, TPunktXYZ{10, 0, 0}, TPunktXYZ{10, 10, 0}, TPunktXYZ{0, 10, 0}};
  g.Przes0X = 5;
  g.Przes0Y = 2;
  g.Nazwa = "240101120000";
  GenSiatki.Dodaj(g);
  TfGSia f;
  f.WypelnijFormularz(g);
  EXPECT_EQ(f.E_dy0->text().toStdString(), "2,00");  // beside "dx0=": the northing shift
  EXPECT_EQ(f.E_dx0->text().toStdString(), "5,00");
  EXPECT_EQ(f.windowTitle().toStdString(), "Ozn. 240101120000  gr. ");

  // "Oblicz rozmiar": 40 by 20 turned by 0
  KolejkaWartosci q;
  UstawPortWartosci(&q);
  // One question takes all three answers in order: the two sizes, then the turn. That is why a
  // single entry in Pytania is expected.
  q.Przyjmij({"40", "20", "0"});
  f.Obliczrozmiar1->trigger();
  ASSERT_EQ(q.Pytania.size(), 1u);
  EXPECT_EQ(f.SG_WspG->Cells(2, 3), "40,00");  // corner 3 easting
  EXPECT_EQ(f.SG_WspG->Cells(1, 3), "20,00");  // corner 3 northing
  EXPECT_EQ(gsia::Edytowana().Para[0], 40);

  // accepted with the size computed again, 2 by 4 intervals, 2 % rising to the east from 100
  f.Pokaz = [&f, &q] {
    q.Przyjmij({"40", "20", "0"});
    f.Obliczrozmiar1->trigger();
    f.CB_ileX->setEditText("2");
    f.CB_ileY->setEditText("4");
    f.E_Rze0->setText("100");
    f.E_sp->setText("2");
    f.E_alfasp->setText("0");
    f.E_dx0->setText("0");
    f.B_Wprowadz->click();
    // ZmianaDanych takes the outcome from this return value, so the lambda stands in for the modal
    // run: it fills the controls, presses the button and hands back the dialog's result.
    return f.result();
  };
  std::string k;
  f.ZmianaDanych(0, k);
  EXPECT_EQ(k, "Wprawdzono zmiany");
  const TGenSiatka& s = GenSiatki[0];
  EXPECT_EQ(s.IloscN, 2);
  EXPECT_EQ(s.IloscM, 4);
  EXPECT_NEAR(s.Spadek, 0.02, 1e-7);
  EXPECT_NEAR(s.SpadekX, 0.02, 1e-7);
  EXPECT_NEAR(s.Narozniki[2].X, 40, 1e-9);
  // The fall is typed in percent and stored as a fraction. With direction 0 it acts along X alone,
  // so the corner at 40, 20 gets 100 + 0.02 * 40 = 100.8 and its northing adds nothing.
  EXPECT_NEAR(s.Narozniki[2].Z, 100 + 0.02 * 40, 1e-4);
  // unreadable counts keep the old ones; "Rezygnuj" changes nothing
  f.Pokaz = [&f] {
    f.CB_ileX->setEditText("x");
    f.B_Rezygnuj->click();
    return f.result();
  };
  f.ZmianaDanych(0, k);
  EXPECT_EQ(k, "Anulowano.");
  // One call in total: the accepted run before this did not reach the cancel hook.
  EXPECT_EQ(anulowane_, 1);
  EXPECT_EQ(GenSiatki[0].IloscN, 2);
  // The count falls back to that of the grid passed in, here 2.
  EXPECT_EQ(f.CzytajFormularz(GenSiatki[0]).IloscN, 2);
}

TEST_F(FormyGeneratorow, TriangleFormTakesAMainLevelReferenceWhenShownModally) {
  RzedneGlowne.Dodaj({"a", 10.5});
  RzedneGlowne.Dodaj({"b", 120.25});
  gtro::DodajGTro({0, 0, 100}, {10, 0, 101}, {0, 10, 102}, "0,40N");
  TfGTro f;
  // Pokaz is not replaced here, so ZmianaDanych blocks in the form's own modal loop. The zero
  // timer has to be queued beforehand; it fires inside that loop and closes the form.
  QTimer::singleShot(0, [&f] {
    EXPECT_EQ(f.SG_Z->Cells(0, 1), "100");
    // "P2" counts from 1, so it refers to the second main level: Indeks 1, level 120.25.
    f.SG_Z->SetCells(0, 1, "P2");
    f.SG_Z->SetCells(0, 3, "abc");
    f.B_Wprowadz->click();
  });
  std::string k;
  f.ZmianaDanych(0, k);
  EXPECT_EQ(k, "Wprawdzono zmiany");
  const TGenTrojkat& t = GenTrojkaty[0];
  EXPECT_EQ(t.Rzedne[0].Indeks, 1);
  EXPECT_EQ(t.Wierzcholki[0].Z, 120.25);
  // An Indeks of -1 means a plain level with no reference.
  EXPECT_EQ(t.Rzedne[1].Indeks, -1);
  EXPECT_EQ(t.Wierzcholki[1].Z, 101);
  EXPECT_EQ(t.Wierzcholki[2].Z, 102);  // unreadable: the previous level
  EXPECT_EQ(t.Typ.Litera, 'N');
}

TEST_F(FormyGeneratorow, CentreFormShowsItsEdgeKindAndRecomputesTheArc) {
  TGenCentrum g = EdGenCentrum;
  g.Przelacznik = 1;
  g.Wartosc2 = 10;
  // Angles are kept in radians but typed in degrees: 90 entered below is stored as pi / 2.
  g.Para = {0.0, 1.0};
  g.Punkty[3] = {20, 20, 110};
  TWynikWpisu w;
  gcen::DodajGCen(g, w);
  TfGCen f;
  f.WypelnijFormularz(GenCentra[0]);
  EXPECT_EQ(f.L_OpisKrawedz->text().toStdString(), "Krawędź opisana łukiem.");
  EXPECT_TRUE(f.SG_Wsp12->isHidden());
  // a click into the radius draws it from the centre to the middle of the arc
  plat::RecordingCanvas podglad(1000, 600);
  Ekran().podglad = &podglad;
  QMouseEvent klik(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(f.E_R, &klik);
  EXPECT_FALSE(podglad.CallsOf(plat::CallKind::LineTo).empty());
  // The canvas is a local of this test, so the global pointer is cleared as soon as the drawing is
  // checked.
  Ekran().podglad = nullptr;
  f.Pokaz = [&f] {
    f.E_alfa2->setText("90");
    f.E_R->setText("-3");
    f.RB_rzeFK->setChecked(true);
    f.B_Wprowadz->click();
    return f.result();
  };
  std::string k;
  f.ZmianaDanych(0, k);
  EXPECT_EQ(k, "Wprawdzono zmiany");
  const TGenCentrum& c = GenCentra[0];
  EXPECT_EQ(c.Wartosc2, 0);  // a radius below 0 becomes 0
  EXPECT_NEAR(c.Para[1], 3.141592654 / 2, 1e-6);
  EXPECT_EQ(c.Przelacznik2, 1);
}

TEST_F(FormyGeneratorow, ShapeFunctionFormAddsEditsAndSteps) {
  TfKszta f;
  EdFunkcjaCentralna = {};
  EdFunkcjaCentralna.X = 3;
  EdFunkcjaCentralna.Y = 4;
  f.Pokaz = [&f] {
    // The replaced Pokaz never shows the window, so the code that prepares the controls must be
    // called by hand before they are read or changed.
    f.FormShow();
    EXPECT_FALSE(f.B_dodaj->isHidden());
    EXPECT_TRUE(f.B_Zmien->isHidden());
    EXPECT_EQ(f.windowTitle().toStdString(), "Dodaj fk. centralną.");
    f.SG_Lin->SetCells(1, 0, "10");
    f.SG_Lin->SetCells(1, 1, "5");
    f.SG_Lin->SetCells(1, 2, "0");  // a type of 0 is stored as 1
    f.B_dodaj->click();
    return f.result();
  };
  f.NowaFunkcja(true);
  ASSERT_EQ(FunkcjeCentralne.Ilosc, 1);
  const TFunkcjaKsztaltuCentralna& c = FunkcjeCentralne[0];
  EXPECT_EQ(c.Typ, 1);
  EXPECT_EQ(c.Rodzaj, 'P');
  EXPECT_NEAR(c.h, 0.5, 1e-6);
  EXPECT_NEAR(c.X, 3, 0.005);
  // rfind from position 0 is a prefix test; the rest of the message is left open.
  EXPECT_EQ(f.Komunikat.rfind("Dodano f. kształtu: nr = 1", 0), 0u);

  // a linear function: the empty left fall is none
  EdFunkcjaLiniowa = {};
  f.Pokaz = [&f] {
    f.FormShow();
    f.SG_Lin->SetCells(1, 2, "2");
    f.SG_Lin->SetCells(1, 3, "");
    f.B_dodaj->click();
    return f.result();
  };
  f.NowaFunkcja(false);
  // A copy, because Dodaj on the same list might move its elements while a reference to one is
  // being read.
  const TFunkcjaKsztaltuLiniowa druga = FunkcjeLiniowe[0];
  FunkcjeLiniowe.Dodaj(druga);
  ASSERT_EQ(FunkcjeLiniowe.Ilosc, 2);
  // -999999 marks an absent fall, which keeps it apart from a real fall of 0.
  EXPECT_EQ(FunkcjeLiniowe[0].spL, -999999);
  EXPECT_NEAR(FunkcjeLiniowe[0].spP, 0.02, 1e-12);

  // editing the first one: "Zmień" after stepping to the last and back
  f.Pokaz = [&f] {
    f.FormShow();
    EXPECT_EQ(f.windowTitle().toStdString(), "Edycja fk. liniowej nr 1");
    f.I_NextClick();
    f.I_NextClick();  // stops at the last
    EXPECT_EQ(f.Nr(), 1);
    f.I_PrevClick();
    // The second step back stays on the first function, so "Zmień" below writes to index 0.
    f.I_PrevClick();
    EXPECT_EQ(f.Nr(), 0);
    f.SG_Lin->SetCells(1, 0, "7");
    f.B_Zmien->click();
    return f.result();
  };
  f.EdytujKsztaLiniowa(0);
  EXPECT_EQ(FunkcjeLiniowe[0].Zasieg, 7);
  EXPECT_EQ(f.Komunikat, "Zmieniono f. kształtu(spadki): nr = 1");
  // Emptied so that the next text can come only from the following call. Index 4 is out of range,
  // as one central function is stored.
  f.Komunikat.clear();
  f.EdytujKsztaCentralna(4);
  EXPECT_EQ(f.Komunikat, "Nie ma funkcji o podanym numerze.");
}

}  // namespace
}  // namespace pelago
