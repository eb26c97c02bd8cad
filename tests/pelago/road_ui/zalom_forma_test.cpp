// The route vertex dialog over the terrain editor's route, driven through its controls.
#include "pelago/road/ui/zalom_forma.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "common/platform/dialogs.h"
#include "pelago/core/raporty_trasy.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_porty.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/road/trasa_tabela.h"

namespace pelago {
namespace {

class OknoZalomu : public ::testing::Test {
 protected:
  void SetUp() override {
    PrzywrocDomyslnePortyZm();
    PrzywrocDomyslnePortyTr();
    ZmienneProg.NowyModel();
    // easting, northing: a right-angle bend at (5000, 3300) with R 150 and clothoids A 80
    WstawWierzcholek(0, "P", 3000, 5000, 0, 0, 0, -1, -1000, -1000);
    WstawWierzcholek(1, "W1", 3300, 5000, 150, 80, 80, -1, -1000, -1000);
    WstawWierzcholek(2, "K", 3300, 5300, 0, 0, 0, -1, -1000, -1000);
    OblTrasa.ObliczTrase();
    ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
    wlpro.ZapisacDoPliku = 0;
  }
  void TearDown() override { ZmienneProg.NowyModel(); }
  plat::ScriptedQuestionPort pytania;
  plat::QuestionPortGuard straz{pytania};
};

TEST_F(OknoZalomu, AnInnerVertexShowsItsFieldsAndARadiusTypedAndAppliedRecomputesTheRoute) {
  TfTZalom f;
  f.PokazZalom(1);
  EXPECT_EQ(f.L_nr_wid->text().toStdString(), "2");
  EXPECT_EQ(f.L_nr->text().toStdString(), "1");
  EXPECT_EQ(f.E_OpisZalom->text().toStdString(), "W1");
  // the northing under "X(N)=", the easting under "Y(E)=", as the route table shows them
  EXPECT_EQ(f.L_X->text().toStdString(), "5000,00");
  EXPECT_EQ(f.L_Y->text().toStdString(), "3300,00");
  EXPECT_EQ(f.E_R->text().toStdString(), "150,00");
  EXPECT_FALSE(f.E_R->isHidden());
  EXPECT_FALSE(f.GB_Luk->isHidden());
  // the defaults stand beside the empty boxes of values not given
  EXPECT_TRUE(f.E_poL->text().isEmpty());
  EXPECT_FALSE(f.L_poL->isHidden());
  EXPECT_EQ(f.L_spLuk->text().toStdString(), "dśl=4,00%");
  EXPECT_TRUE(f.windowTitle().startsWith(QString::fromUtf8("Załom W1  ")));

  f.E_R->setText("200");
  f.B_Przerys->click();
  EXPECT_FLOAT_EQ(ZalomyDane[1].R, 200.0f);
  EXPECT_EQ(ZalomyDane[1].Opis, "W1");  // the description kept
  EXPECT_FLOAT_EQ(ZalomyDane[1].A1, 80.0f);
  EXPECT_EQ(ZalomyDane[1].PoszL, -1000.0f);  // empty boxes stay "not given"
  EXPECT_EQ(wlpro.ZapisacDoPliku, 1);
  EXPECT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
  EXPECT_NEAR(ZalomyTrasy[1].R, 200.0, 1e-6);
  EXPECT_EQ(f.E_R->text().toStdString(), "200,00");
}

TEST_F(OknoZalomu, ApplyingUnchangedFieldsLeavesTheModelUnchanged) {
  TfTZalom f;
  f.PokazZalom(1);
  const TZalomDane przed = ZalomyDane[1];
  f.B_Przerys->click();
  EXPECT_TRUE(ZalomyDane[1] == przed);
  EXPECT_EQ(wlpro.ZapisacDoPliku, 0);
}

TEST_F(OknoZalomu, NudgesMoveTheEditedPointAndNavigationStopsAtTheEnds) {
  TfTZalom f;
  f.PokazZalom(1);
  f.I_dxPlus->click();  // east by the step 0.1
  f.I_dyMinus->click();  // south
  EXPECT_EQ(f.L_Y->text().toStdString(), "3300,10");
  EXPECT_EQ(f.L_X->text().toStdString(), "4999,90");
  EXPECT_FALSE(f.L_dx->isHidden());
  f.B_Przerys->click();
  EXPECT_NEAR(ZalomyDane[1].X, 3300.1, 1e-6);  // the step is a Single
  EXPECT_NEAR(ZalomyDane[1].Y, 4999.9, 1e-6);

  f.I_Prev->click();
  EXPECT_EQ(f.L_nr_wid->text().toStdString(), "1");
  EXPECT_TRUE(f.E_R->isHidden());  // no radius at the first vertex
  EXPECT_EQ(f.L_InfoA->text().toStdString(), "Nie określa się warunków dla pierwszego i ostatniego punktu.");
  f.I_Prev->click();
  EXPECT_EQ(f.L_nr_wid->text().toStdString(), "1");
  f.I_Next->click();
  f.I_Next->click();
  f.I_Next->click();
  EXPECT_EQ(f.L_nr_wid->text().toStdString(), "3");
}

}  // namespace
}  // namespace pelago
