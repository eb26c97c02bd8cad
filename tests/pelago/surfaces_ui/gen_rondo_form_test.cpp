// The roundabout form driven through its controls: a new roundabout stored, an edit in place,
// the limits of the entry count and the skew, the fall of an unreadable text, "sortuj", the
// preview on the overlay and the mesh from the button.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "common/platform/dialogs.h"
#include "common/platform/recording_canvas.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_porty.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/surfaces/rondo_kolowe.h"
#include "pelago/surfaces/ui/gen_rondo_form.h"

namespace pelago {
namespace {

class FormaRonda : public ::testing::Test {
 protected:
  void SetUp() override {
    PrzywrocDomyslnePortyZm();
    ZmienneProg.DaneDomyslne();
    ListaRond.Oproznij();
    f_ = std::make_unique<TfGenRondo>();
    f_->PokazModalnie = [this] { f_->show(); };
  }
  void TearDown() override {
    Ekran().podglad = nullptr;
    ListaRond.Oproznij();
  }
  std::unique_ptr<TfGenRondo> f_;
};

// Enter typed in the entry count's box (as a designer confirms a typed value) pressed the first
// button of the form, "+" of the outer radius, which changed it unasked.
TEST_F(FormaRonda, EnterInAFieldPressesNoButton) {
  f_->NoweRondo(10.0, 20.0);
  ASSERT_TRUE(f_->isVisible());
  const QString rz = f_->E_Rz->text();
  QLineEdit* pole = f_->CB_iWW->lineEdit();
  ASSERT_NE(pole, nullptr);
  pole->setText("3");
  for (QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent k(t, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(pole, &k);
  }
  EXPECT_EQ(f_->E_Rz->text(), rz);
  EXPECT_TRUE(f_->isVisible());
  EXPECT_EQ(ListaRond.Ilosc, 0);
}

TEST_F(FormaRonda, NewIsAppendedAndAnEditReplacesInPlace) {
  f_->NoweRondo(10.0, 20.0);
  EXPECT_TRUE(f_->isVisible());
  EXPECT_EQ(f_->l_nr->text(), "-1");
  EXPECT_TRUE(f_->windowTitle().startsWith("Nr = 1     ozn.:"));
  f_->E_Rz->setText("14");
  f_->Wprowadz->click();
  EXPECT_FALSE(f_->isVisible());
  ASSERT_EQ(ListaRond.Ilosc, 1);
  EXPECT_NEAR(ListaRond[0].SrodekX, 10.0, 1e-9);
  EXPECT_NEAR(ListaRond[0].SrodekY, 20.0, 1e-9);
  EXPECT_FLOAT_EQ(ListaRond[0].Rz, 14.0f);
  EXPECT_FLOAT_EQ(ListaRond[0].Rs, (9.0f + 14.0f) / 2);
  // stored computed: the first axis point on the outer ring
  EXPECT_NEAR(ListaRond[0].OsPierscien[0].X, 24.0, 1e-4);
  f_->NoweRondo(100.0, 20.0);
  f_->Wprowadz->click();
  ASSERT_EQ(ListaRond.Ilosc, 2);

  std::string k;
  f_->EdytujRondo(0, k);
  EXPECT_EQ(k, "Edycja rondo nr 1");
  EXPECT_EQ(f_->l_nr->text(), "0");
  EXPECT_EQ(f_->E_Rz->text(), "14,00");
  f_->E_Rw->setText("10");
  f_->Wprowadz->click();
  ASSERT_EQ(ListaRond.Ilosc, 2);
  EXPECT_FLOAT_EQ(ListaRond[0].Rw, 10.0f);
  EXPECT_NEAR(ListaRond[0].SrodekX, 10.0, 1e-9);
  EXPECT_NEAR(ListaRond[1].SrodekX, 100.0, 1e-9);
}

TEST_F(FormaRonda, ReadingLimitsAndDefaults) {
  f_->NoweRondo(0.0, 0.0);
  TRondo r;
  struct Przypadek {
    const char* wejscie;
    int32_t iWW;
  };
  for (const Przypadek& p : {Przypadek{"7", 5}, Przypadek{"1", 2}, Przypadek{"x", 4}, Przypadek{"3", 3}}) {
    f_->CB_iWW->setEditText(p.wejscie);
    f_->CzytajFormularz(r);
    EXPECT_EQ(r.iWW, p.iWW) << p.wejscie;
  }
  // the combo's own change keeps 3..5 and fits the entry grids
  f_->CB_iWW->setEditText("2");
  EXPECT_EQ(RondoEdytowane.iWW, 3);
  EXPECT_EQ(f_->SG->RowCount(), 4);
  EXPECT_EQ(f_->SG_RWW->RowCount(), 4);
  f_->CB_iWW->setEditText("7");
  EXPECT_EQ(RondoEdytowane.iWW, 5);
  EXPECT_EQ(f_->SG->RowCount(), 6);
  // skews beyond 30 degrees either way are cut to it
  f_->SG->SetCells(2, 1, "45");
  f_->SG->SetCells(2, 2, "-60");
  f_->SG->SetCells(2, 3, "10");
  // unreadable falls are 2 %, an unreadable step 0.02, an empty level cell none
  f_->E_Sp->setText("abc");
  f_->E_Spo->setText("");
  f_->E_Sko->setText("?");
  f_->SG_RWW->SetCells(1, 1, "");
  f_->SG_RWW->SetCells(2, 1, "101,5");
  f_->SG->SetCells(1, 2, "kat");
  f_->CzytajFormularz(r);
  EXPECT_FLOAT_EQ(r.Ob[0], 0.5235988f);
  EXPECT_FLOAT_EQ(r.Ob[1], -0.5235988f);
  EXPECT_NEAR(r.Ob[2], 10 * 3.141592654 / 180, 1e-6);
  EXPECT_FLOAT_EQ(r.Sp, 0.02f);
  EXPECT_FLOAT_EQ(r.Spo, 0.02f);
  EXPECT_FLOAT_EQ(r.Sko, 0.02f);
  EXPECT_FLOAT_EQ(r.ZWlotu[0].ZL, -99999.0f);
  EXPECT_FLOAT_EQ(r.ZWlotu[0].Zos, 101.5f);
  EXPECT_NEAR(r.Kat[1], 2 * 0.4 * 3.141592654, 1e-6);
  // the defaults of the form differ from a new roundabout's
  f_->E_Rw->setText("");
  f_->E_Rz->setText("");
  f_->SG->SetCells(4, 1, "");
  f_->CzytajFormularz(r);
  EXPECT_FLOAT_EQ(r.Rw, 6.0f);
  EXPECT_FLOAT_EQ(r.Rz, 9.0f);
  EXPECT_FLOAT_EQ(r.Rl[0], 3.0f);
}

TEST_F(FormaRonda, SortujOrdersTheRingLevels) {
  f_->NoweRondo(0.0, 0.0);
  const char* wiersze[4][2] = {{"90", "101"}, {"0", "100"}, {"270", "103"}, {"180", "102"}};
  for (int w = 0; w < 4; ++w) {
    f_->SG_Rze->SetCells(1, w + 1, wiersze[w][0]);
    f_->SG_Rze->SetCells(2, w + 1, wiersze[w][1]);
  }
  f_->SG_Rze->SetCells(1, 7, "45");  // an angle without a level is dropped
  f_->sortuj1->trigger();
  const char* oczekiwane[4][2] = {{"0,00", "100,00"}, {"90,00", "101,00"}, {"180,00", "102,00"}, {"270,00", "103,00"}};
  for (int w = 0; w < 4; ++w) {
    EXPECT_EQ(f_->SG_Rze->Cells(1, w + 1), oczekiwane[w][0]);
    EXPECT_EQ(f_->SG_Rze->Cells(2, w + 1), oczekiwane[w][1]);
  }
  EXPECT_EQ(f_->SG_Rze->Cells(1, 5), "");
  EXPECT_EQ(f_->SG_Rze->Cells(1, 7), "");
}

TEST_F(FormaRonda, PreviewOnTheOverlayAndTheMeshFromTheButton) {
  plat::RecordingCanvas podglad;
  Ekran().podglad = &podglad;
  SkalaWidoku = 100.0;
  SrodekWidokuX = SrodekWidokuY = 0.0;
  PolSzerokosci = PolWysokosci = 400.0;
  f_->NoweRondo(0.0, 0.0);
  f_->CB_rOpaska1->setChecked(false);
  f_->B_Podglad->click();
  const auto linie = podglad.CallsOf(plat::CallKind::LineTo);
  EXPECT_GT(linie.size(), 100u);
  for (const auto& c : linie) EXPECT_EQ(c.pen.color, plat::RGB(255, 255, 0));
  // the apron adds its circle
  podglad.ClearCalls();
  f_->CB_rOpaska1->click();
  EXPECT_GT(podglad.CallsOf(plat::CallKind::LineTo).size(), linie.size());

  // a click on an entry's cell marks that value on the overlay
  podglad.ClearCalls();
  f_->SG->SetRow(2);
  f_->SG->SetCol(3);
  emit f_->SG->cellClicked(2, 3);
  const auto teksty = podglad.CallsOf(plat::CallKind::TextOut);
  ASSERT_EQ(teksty.size(), 1u);
  EXPECT_EQ(teksty[0].text, "l=7,00");
  // a ring level cell: its station and level
  f_->SG_Rze->SetCells(1, 1, "90");
  f_->SG_Rze->SetCells(2, 1, "101");
  podglad.ClearCalls();
  f_->SG_Rze->SetRow(1);
  emit f_->SG_Rze->cellClicked(1, 1);
  ASSERT_EQ(podglad.CallsOf(plat::CallKind::TextOut).size(), 1u);
  EXPECT_EQ(podglad.CallsOf(plat::CallKind::TextOut)[0].text, "Pik. =90,00. Z=101,00");

  f_->B_ObliczTroj->click();
  EXPECT_GT(WspP.IloscTrojkatow, 500);
  EXPECT_EQ(wlpro.genTRASAPOL, 1);
  EXPECT_EQ(ListaRond.Ilosc, 0);  // meshing stores nothing
}

// The entries on the ring: a new roundabout's entries spread evenly over every count (five at
// 0, 72, 144, 216, 288 degrees, never the fifth on the first); an edited one keeps its entries
// and puts an added one that would lie on another into the middle of the widest gap; after any
// change of the radius or a direction typed past a full turn each entry's axis point lies on the
// outer ring at its angle in [0, 360).
TEST_F(FormaRonda, EntriesLieOnTheRingWithoutTwoInOnePlace) {
  auto katy = [&](int n) {
    std::vector<double> k;
    for (int w = 1; w <= n; ++w) k.push_back(Funkcje.TekstNaLiczbe(f_->SG->Cells(1, w), -1));
    return k;
  };
  const double cx = 7500123.0 - DaneUstawieniaTrasy.PrzesX2, cy = 5800456.0 - DaneUstawieniaTrasy.PrzesY2;
  f_->NoweRondo(cx, cy);
  struct Liczba {
    const char* tekst;
    std::vector<double> katy;
  };
  for (const Liczba& l : {Liczba{"5", {0, 72, 144, 216, 288}}, Liczba{"3", {0, 120, 240}},
                          Liczba{"4", {0, 90, 180, 270}}, Liczba{"5", {0, 72, 144, 216, 288}}}) {
    f_->CB_iWW->setEditText(l.tekst);
    const std::vector<double> k = katy(static_cast<int>(l.katy.size()));
    for (size_t i = 0; i < k.size(); ++i) EXPECT_NEAR(k[i], l.katy[i], 0.006) << l.tekst << " " << i;
  }
  f_->CB_iWW->setEditText("4");
  f_->Wprowadz->click();
  ASSERT_EQ(ListaRond.Ilosc, 1);

  std::string m;
  ListaRond[0].Kat = {0.0f, 1.7453293f, 3.4906585f, 5.2359878f, 6.2831855f};  // 0, 100, 200, 300, 360
  f_->EdytujRondo(0, m);
  f_->CB_iWW->setEditText("5");
  std::vector<double> k = katy(5);
  // 360 lay on the first: into the middle of one of the widest gaps (100 degrees each)
  EXPECT_TRUE(std::fabs(k[4] - 50) < 0.01 || std::fabs(k[4] - 150) < 0.01 || std::fabs(k[4] - 250) < 0.01) << k[4];
  const double byly[4] = {0, 100, 200, 300};
  for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(k[i], byly[i], 0.006) << i;

  struct Edycja {
    const char* opis;
    std::function<void()> zrob;
  };
  const Edycja edycje[] = {
      {"promień +", [&] { f_->B_Rz_Plus->click(); }},
      {"promień wpisany", [&] { f_->E_Rz->setText("31,5"); }},
      {"kierunek za pełnym obrotem", [&] { f_->SG->SetCells(1, 2, "460"); }},
      {"kierunek ujemny", [&] { f_->SG->SetCells(1, 3, "-90"); }},
  };
  for (const Edycja& e : edycje) {
    SCOPED_TRACE(e.opis);
    e.zrob();
    f_->B_Podglad->click();
    const TRondo& r = RondoEdytowane;
    const double obwod = 2 * M_PI * r.Rz;
    for (int i = 0; i < r.iWW; ++i) {
      const size_t u = static_cast<size_t>(i);
      const double pik = r.Kat[u] * r.Rz;
      EXPECT_GE(pik, 0.0) << i;
      EXPECT_LT(pik, obwod) << i;
      EXPECT_NEAR(std::hypot(r.OsPierscien[u].X - cx, r.OsPierscien[u].Y - cy), r.Rz, 1e-6) << i;
      EXPECT_NEAR(std::atan2(r.OsPierscien[u].Y - cy, r.OsPierscien[u].X - cx),
                  std::remainder(static_cast<double>(r.Kat[u]), 2 * M_PI), 1e-6)
          << i;
    }
  }
  EXPECT_NEAR(RondoEdytowane.Kat[1], 100 * M_PI / 180, 1e-6);
  EXPECT_NEAR(RondoEdytowane.Kat[2], 270 * M_PI / 180, 1e-6);
}

// An entry's direction is any angle in degrees, taken as typed: 460 and -90 are the directions
// 100 and 270, with no word, by every button that reads the form. The arm lies where the angle
// points - its axis on the outer ring at the centre plus Rz (cos, sin) of it, its end Rz + l
// out - and the roundabout is the one typed with 100 and 270. A direction on the ring comes back
// as typed (to the file's four decimals of a radian); a full turn is the ring's start.
TEST_F(FormaRonda, ADirectionIsAnyAngleTakenAsTyped) {
  plat::ScriptedQuestionPort port;
  plat::QuestionPortGuard guard(port);
  const double cx = 7500123.0 - DaneUstawieniaTrasy.PrzesX2, cy = 5800456.0 - DaneUstawieniaTrasy.PrzesY2;
  auto rondo = [&](const char* drugi, const char* trzeci, std::initializer_list<QPushButton*> przyciski) {
    f_->NoweRondo(cx, cy);
    f_->SG->SetCells(1, 2, drugi);
    f_->SG->SetCells(1, 3, trzeci);
    f_->SG->SetCells(3, 2, "11,5");  // l of the second arm
    for (QPushButton* b : przyciski) b->click();
    EXPECT_FALSE(f_->isVisible());
    return ListaRond[ListaRond.Ilosc - 1];
  };
  const TRondo wpisane = rondo("460", "-90,0", {f_->B_Podglad, f_->B_ObliczTroj, f_->Wprowadz});
  const TRondo naObwodzie = rondo("100", "270", {f_->Wprowadz});
  ASSERT_EQ(ListaRond.Ilosc, 2);
  EXPECT_TRUE(port.Messages().empty());
  struct Ramie {
    size_t nr;
    double stopnie;  // as typed
    double l;
  };
  for (const Ramie& a : {Ramie{1, 460.0, 11.5}, Ramie{2, -90.0, 7.0}}) {
    SCOPED_TRACE(a.stopnie);
    const double k = a.stopnie * M_PI / 180.0, Rz = wpisane.Rz;
    EXPECT_NEAR(wpisane.OsPierscien[a.nr].X, cx + Rz * std::cos(k), 1e-3);
    EXPECT_NEAR(wpisane.OsPierscien[a.nr].Y, cy + Rz * std::sin(k), 1e-3);
    EXPECT_NEAR(wpisane.OsKoniec[a.nr].X, cx + (Rz + a.l) * std::cos(k), 1e-3);
    EXPECT_NEAR(wpisane.OsKoniec[a.nr].Y, cy + (Rz + a.l) * std::sin(k), 1e-3);
    EXPECT_GE(wpisane.Kat[a.nr], 0.0f);
    EXPECT_LT(wpisane.Kat[a.nr], 2 * M_PI);
  }
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(wpisane.Kat[i], naObwodzie.Kat[i], 1e-6);
    EXPECT_NEAR(wpisane.KatL[i], naObwodzie.KatL[i], 1e-6);
    EXPECT_NEAR(wpisane.KatP[i], naObwodzie.KatP[i], 1e-6);
    for (auto p : {&TRondo::OsPierscien, &TRondo::OsKoniec, &TRondo::KrawL, &TRondo::KrawP, &TRondo::KoniecL,
                   &TRondo::KoniecP}) {
      EXPECT_NEAR((wpisane.*p)[i].X, (naObwodzie.*p)[i].X, 1e-6);
      EXPECT_NEAR((wpisane.*p)[i].Y, (naObwodzie.*p)[i].Y, 1e-6);
    }
  }
  // on the ring: stored as typed, and shown so again
  std::string m;
  f_->EdytujRondo(0, m);
  f_->SG->SetCells(1, 2, "300,5");
  f_->SG->SetCells(1, 4, "360");
  f_->Wprowadz->click();
  EXPECT_NEAR(ListaRond[0].Kat[1], 300.5 * M_PI / 180, 0.5e-4);
  EXPECT_EQ(ListaRond[0].Kat[3], 0.0f);
  f_->EdytujRondo(0, m);
  EXPECT_EQ(f_->SG->Cells(1, 2), "300,50");
  EXPECT_EQ(f_->SG->Cells(1, 4), "0,00");
  EXPECT_EQ(f_->SG->Cells(1, 3), "270,00");
  EXPECT_TRUE(port.Messages().empty());
}

// The entry count typed beyond 3..5 showed "8" while five entries were made: when the typing ends
// (Enter here; Tab and a click elsewhere alike) the box shows the count of rows the form made,
// which is what "Wprowadź" stores.
TEST_F(FormaRonda, TheEntryCountShowsWhatIsMade) {
  f_->NoweRondo(10.0, 20.0);
  QLineEdit* pole = f_->CB_iWW->lineEdit();
  struct Przypadek {
    const char* wpisane;
    const char* pokazane;
  };
  for (const Przypadek& p : {Przypadek{"8", "5"}, Przypadek{"2", "3"}, Przypadek{"x", "4"}, Przypadek{"3", "3"}}) {
    SCOPED_TRACE(p.wpisane);
    pole->selectAll();
    QKeyEvent znak(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8(p.wpisane));
    QApplication::sendEvent(pole, &znak);
    EXPECT_EQ(f_->CB_iWW->currentText().toStdString(), p.wpisane);
    QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(pole, &k);
    EXPECT_EQ(f_->CB_iWW->currentText().toStdString(), p.pokazane);
    EXPECT_EQ(f_->SG->RowCount() - 1, std::stoi(p.pokazane));
  }
  // typed and stored at once: what is stored is what the box then shows
  f_->CB_iWW->setEditText("9");
  f_->Wprowadz->click();
  ASSERT_EQ(ListaRond.Ilosc, 1);
  EXPECT_EQ(ListaRond[0].iWW, 5);
  EXPECT_EQ(f_->CB_iWW->currentText().toStdString(), "5");
}

}  // namespace
}  // namespace pelago
