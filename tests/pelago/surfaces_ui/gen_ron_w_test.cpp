// The polygon roundabout form driven through its controls: new, edit in place, delete with
// renumbering, the limits of the fields, hiding an arm row, the arrows, "sortuj", turning and
// the mesh of a ring whose check failed.
#include <gtest/gtest.h>

#include <cmath>

#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_porty.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/surfaces/rondo_w.h"
#include "pelago/surfaces/ui/gen_ron_w.h"

namespace pelago {
namespace {

class FormaRondaW : public ::testing::Test {
 protected:
  void SetUp() override {
    PrzywrocDomyslnePortyZm();
    ZmienneProg.DaneDomyslne();
    f_ = std::make_unique<TfGenRonW>();
    f_->Pokaz = [this] {
      ++pokazana_;
      return 0;
    };
  }
  void TearDown() override { PrzywrocDomyslnePortyZm(); }
  // A new roundabout as DROW leaves it: the defaults with the picked vertices, arms spread.
  void Nowe(double dx) {
    UstawDomyslneRondaW();
    for (auto& z : RondoWEdytowane.Zalomy) z.PlanX += dx;
    f_->NoweRondo(true);
  }
  static std::string T(double v) { return Funkcje.LiczbaNaTekst(v); }

  std::unique_ptr<TfGenRonW> f_;
  int pokazana_ = 0;
};

TEST_F(FormaRondaW, NewSpreadsTheArmsAppendsEditsInPlaceAndDeletesWithRenumbering) {
  Nowe(0);
  EXPECT_EQ(pokazana_, 1);
  const float L = RondoWEdytowane.PikMax;
  ASSERT_GT(L, 60.0f);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(f_->SG->Cells(1, k + 1), T(L * k / 4.0f)) << k;
  EXPECT_EQ(f_->L_NrRonda->text().toStdString(), "-1");
  f_->Wprowadz->click();
  ASSERT_EQ(ListaRondW.Ilosc, 1);
  EXPECT_NEAR(ListaRondW[0].PikWlotu[2], L / 2, 0.006);  // two decimals in the form
  EXPECT_FALSE(KrawedzieRondW.empty());  // closing the form computed the outlines
  Nowe(100);
  f_->Wprowadz->click();
  Nowe(200);
  f_->Wprowadz->click();
  ASSERT_EQ(ListaRondW.Ilosc, 3);
  // edit of number 2 in place
  std::string k;
  f_->EdytujRondo(1, k);
  EXPECT_EQ(k, "Edycja rondo nr 2");
  EXPECT_EQ(f_->windowTitle().toStdString().rfind("Nr = 2     ozn.:", 0), 0u);
  f_->E_l->setText("5,5");
  f_->Wprowadz->click();
  ASSERT_EQ(ListaRondW.Ilosc, 3);
  EXPECT_FLOAT_EQ(ListaRondW[1].SzerJezdni, 5.5f);
  EXPECT_NEAR(ListaRondW[1].Zalomy[0].PlanX, 120.0, 1e-9);
  // delete 2 of 3: the third becomes number 2
  std::string pytanie;
  bool odpowiedz = false;
  PortyZm().PytanieTakNie = [&](const std::string& p) {
    pytanie = p;
    return odpowiedz;
  };
  k.clear();
  f_->UsunRondo(1, k);
  EXPECT_EQ(pytanie, "Potwierdz usuwanie ronda nr 2");
  EXPECT_EQ(k, "Nie ma ronda o wskazanym numerze");
  EXPECT_EQ(ListaRondW.Ilosc, 3);
  odpowiedz = true;
  f_->UsunRondo(1, k);
  EXPECT_EQ(k, "Usunięto rondo nr 2");
  ASSERT_EQ(ListaRondW.Ilosc, 2);
  EXPECT_NEAR(ListaRondW[1].Zalomy[0].PlanX, 220.0, 1e-9);
  k = "bez zmian";
  f_->UsunRondo(5, k);  // outside the list: nothing
  EXPECT_EQ(k, "bez zmian");
}

TEST_F(FormaRondaW, FieldsAreLimitedAndAnUnreadableFallIsTwoPercent) {
  Nowe(0);
  struct Przypadek {
    const char* ob;
    float oczekiwany;
  };
  for (const Przypadek& p : {Przypadek{"45", 0.5235988f}, Przypadek{"-45", -0.5235988f},
                             Przypadek{"30", 0.5235988f}, Przypadek{"10", static_cast<float>(10 * 3.14159265358979 / 180)}}) {
    f_->SG->SetCells(2, 1, p.ob);
    EXPECT_NEAR(f_->CzytajFormularz().Ob[0], p.oczekiwany, 1e-6) << p.ob;
  }
  f_->CB_iWW->setCurrentText("7");
  EXPECT_EQ(f_->CzytajFormularz().iWW, 5);
  f_->E_Sp->setText("abc");
  f_->E_Spo->setText("3");
  const TRondoW r = f_->CzytajFormularz();
  EXPECT_FLOAT_EQ(r.Sp, 0.02f);
  EXPECT_FLOAT_EQ(r.Spo, 0.03f);
  f_->E_l->setText("0,1");
  EXPECT_FLOAT_EQ(f_->CzytajFormularz().SzerJezdni, 0.5f);
  // empty level cells are none
  EXPECT_EQ(f_->CzytajFormularz().ZWlotu[0].Zp, -99999.0f);
}

TEST_F(FormaRondaW, FewerArmsHideTheRowAndKeepItsValues) {
  Nowe(0);
  const float stary = RondoWEdytowane.PikWlotu[3];
  f_->SG->SetCells(1, 4, "33");
  f_->CB_iWW->setCurrentText("3");
  EXPECT_EQ(f_->SG->RowCount(), 4);
  EXPECT_EQ(f_->SG_RWW->RowCount(), 4);
  TRondoW r = f_->CzytajFormularz();
  EXPECT_EQ(r.iWW, 3);
  EXPECT_EQ(r.PikWlotu[3], stary);
  f_->CB_iWW->setCurrentText("4");
  EXPECT_EQ(f_->SG->Cells(1, 4), "33");
  EXPECT_EQ(f_->CzytajFormularz().PikWlotu[3], 33.0f);
}

TEST_F(FormaRondaW, ArrowsMoveTheCurrentVertexOrAllOfThem) {
  Nowe(0);
  f_->CB_krok->setCurrentText("0.05");
  const std::string x1 = f_->SG_Wsp->Cells(1, 1);
  const double x2 = Funkcje.TekstNaLiczbe(f_->SG_Wsp->Cells(1, 2), 0);
  f_->SG_Wsp->SetRow(2);
  f_->I_Dol->click();
  EXPECT_NEAR(Funkcje.TekstNaLiczbe(f_->SG_Wsp->Cells(1, 2), 0), x2 - 0.05, 1e-9);
  EXPECT_EQ(f_->SG_Wsp->Cells(1, 1), x1);
  f_->CB_WspALL->setChecked(true);
  std::vector<double> y;
  for (int w = 1; w <= 4; ++w) y.push_back(Funkcje.TekstNaLiczbe(f_->SG_Wsp->Cells(2, w), 0));
  f_->I_Next->click();
  for (int w = 1; w <= 4; ++w) EXPECT_NEAR(Funkcje.TekstNaLiczbe(f_->SG_Wsp->Cells(2, w), 0), y[w - 1] + 0.05, 1e-9);
  // the preview read the moved vertices
  EXPECT_NEAR(RondoWEdytowane.Zalomy[3].PlanX, y[3] + 0.05 - DaneUstawieniaTrasy.PrzesX2, 1e-9);
}

TEST_F(FormaRondaW, SortPutsAStationlessLevelFirstAndEmptiesTheRest) {
  Nowe(0);
  f_->SG_Rze->SetCells(1, 1, "30");
  f_->SG_Rze->SetCells(2, 1, "104");
  f_->SG_Rze->SetCells(1, 2, "10");
  f_->SG_Rze->SetCells(2, 2, "100");
  f_->SG_Rze->SetCells(2, 4, "99");
  f_->sortuj1->trigger();
  EXPECT_EQ(f_->SG_Rze->Cells(1, 1), T(-99999));
  EXPECT_EQ(f_->SG_Rze->Cells(2, 1), T(99));
  EXPECT_EQ(f_->SG_Rze->Cells(1, 2), T(10));
  EXPECT_EQ(f_->SG_Rze->Cells(1, 3), T(30));
  EXPECT_EQ(f_->SG_Rze->Cells(2, 3), T(104));
  EXPECT_EQ(f_->SG_Rze->Cells(1, 4), "");
  EXPECT_EQ(f_->SG_Rze->Cells(2, 4), "");
}

TEST_F(FormaRondaW, ATurnIsAQuarterOfTheStep) {
  Nowe(0);
  f_->CB_krok->setCurrentText("0.05");
  const TRondoW przed = f_->CzytajFormularz();
  f_->B_ObrotPlus->click();
  const TRondoW po = f_->CzytajFormularz();
  for (size_t i = 0; i < 4; ++i) {
    const double a0 = std::atan2(przed.Zalomy[i].PlanY - 10, przed.Zalomy[i].PlanX - 10);
    const double a1 = std::atan2(po.Zalomy[i].PlanY - 10, po.Zalomy[i].PlanX - 10);
    // the form keeps two decimals
    EXPECT_NEAR(a1 - a0, 0.0125, 0.01 / 10) << i;
  }
  f_->B_PowiekszRondo->click();  // step 0.05: arm 2 moves 0.10 along the ring
  EXPECT_NEAR(f_->CzytajFormularz().PikWlotu[1] - po.PikWlotu[1], 0.10, 0.006);
}

TEST_F(FormaRondaW, MeshOfAFailedRingWritesTheCheckAndKeepsTheDesignSurface) {
  Nowe(0);
  for (int w = 1; w <= 4; ++w) f_->SG_Wsp->SetCells(3, w, "12");
  WspP.DodajPunkt(TPunktNMT{});
  const std::string k = f_->B_GenTrojkatyClick();
  EXPECT_EQ(k.rfind("Zachodzi luk ", 0), 0u) << k;
  EXPECT_EQ(WspP.IloscPunktow, 1);
  // the good ring meshes into the design surface
  for (int w = 1; w <= 4; ++w) f_->SG_Wsp->SetCells(3, w, "6");
  EXPECT_EQ(f_->B_GenTrojkatyClick(), "");
  EXPECT_GT(WspP.IloscTrojkatow, 100);
}

}  // namespace
}  // namespace pelago
