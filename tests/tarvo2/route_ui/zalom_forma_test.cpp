// The vertex dialog driven through its controls over a plan paint box: filled for a vertex,
// radius typed and applied, nudges shown, the exit cross-falls switched, navigation.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "common/platform/qt/paint_box.h"
#include "common/text/numbers.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/route/plan_ekran.h"
#include "tarvo2/route/plan_rysuj.h"
#include "tarvo2/route/ui/plan_strona.h"
#include "tarvo2/route/ui/zalom_forma.h"

namespace tarvo2 {
namespace {

// The route is a Z of three 300 m legs with right-angle turns at vertices 1 and 2: (0, 0), (300,
// 0), (300, 300), (600, 300) as WspY, WspX. Vertex 1 has an arc and vertex 2 has none, so both
// looks of the dialog can be tested.
class FormaZalomu : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyProjekt();
    PolaczeniaPlanu = {};
    WarstwyPlanu = {};
    box.resize(400, 300);
    PodlaczPlan(box);
    UstawWidokPoczatkowyT(400, 300);
    ZalomyDane.assign(4, TZalomDane{});
    const double w[4][2] = {{0, 0}, {300, 0}, {300, 300}, {600, 300}};
    for (int i = 0; i < 4; ++i) {
      ZalomyDane[i].WspY = w[i][0];
      ZalomyDane[i].WspX = w[i][1];
    }
    ZalomyDane[1].R = 80;
    ZalomyDane[2].R = 0;
    DaneUstawieniaTrasy.LiczbaZalomow = 4;
    OblTrasa.ObliczTrase();
    // The tests compare recomputed values, so a route that does not compute stops the setup here.
    // The change flag is cleared after the calculation to start from 0.
    ASSERT_TRUE(DaneUstawieniaTrasy.TrasaPoprawna);
    ProjektZmieniony = 0;
  }
  // The hooks and canvas pointers are globals that outlive the fixture, so they are reset before
  // box is destroyed.
  void TearDown() override {
    PolaczeniaPlanu = {};
    PlotnoT = nullptr;
    PlotnoEkranuT = nullptr;
  }
  plat::PaintBox box;
  txt::DecimalSeparatorGuard przecinek{','};
};

TEST_F(FormaZalomu, RadiusTypedAndAppliedRecomputesTheRoute) {
  TfTZalom f;
  f.PokazZalom(1);
  EXPECT_EQ(f.L_nr_wid->text(), "2");
  EXPECT_EQ(f.E_R->text(), "80,00");
  EXPECT_FALSE(f.GB_Luk->isHidden());
  // Applying untouched values must not mark the project as changed.
  f.B_Przerys->click();
  EXPECT_FALSE(ProjektZmieniony);
  // At a right angle an arc of 120 takes 120 * tan(45°) = 120 of each 300 leg, so the new radius
  // still fits.
  f.E_R->setText("120");
  f.B_Przerys->click();
  EXPECT_TRUE(ProjektZmieniony);
  EXPECT_FLOAT_EQ(ZalomyDane[1].R, 120.0f);
  EXPECT_FLOAT_EQ(ZalomyTrasy[1].R, 120.0f);
  EXPECT_EQ(f.E_R->text(), "120,00");
}

TEST_F(FormaZalomu, GroupsFollowTheRadiusAndTheExitCrossFallsTheCopySwitch) {
  TfTZalom f;
  f.PokazZalom(2);  // no arc
  EXPECT_TRUE(f.GB_Najazd->isHidden());
  EXPECT_TRUE(f.GB_Zjazd->isHidden());
  f.PokazZalom(1);
  f.CB_KopiujSp1DoSp2->setChecked(true);
  // setChecked does not emit clicked, so the handler is called by hand. The click() further down
  // switches the box off and emits the signal itself.
  f.CB_KopiujSp1DoSp2Click();
  EXPECT_TRUE(f.E_spL2->isHidden());
  EXPECT_FALSE(f.L_spL2->isHidden());
  f.CB_KopiujSp1DoSp2->click();
  EXPECT_FALSE(f.E_spL2->isHidden());
  f.E_spL2->setText("-3");
  f.B_Przerys->click();
  EXPECT_FLOAT_EQ(ZalomyDane[1].SpadekZjazdL, -3.0f);
  EXPECT_EQ(ZalomyDane[1].KopiujNajazd, 0);
}

TEST_F(FormaZalomu, NudgesMoveTheVertexByTheStepAndNavigationStopsAtTheEnds) {
  TfTZalom f;
  f.PokazZalom(1);
  f.CB_Krok->setEditText("1.0");
  f.I_dxPlus->click();
  f.I_dyMinus->click();
  EXPECT_EQ(f.L_Y->text(), "301,00");
  EXPECT_EQ(f.L_X->text(), "-1,00");
  EXPECT_FALSE(f.L_dx->isHidden());
  EXPECT_EQ(f.L_dx->text(), "dx = 1,00");
  f.B_Przerys->click();
  EXPECT_DOUBLE_EQ(ZalomyDane[1].WspY, 301.0);
  EXPECT_DOUBLE_EQ(ZalomyDane[1].WspX, -1.0);
  // From index 1 two steps reach index 3, the last vertex, and the third step stays there. The
  // label counts from 1 and shows "4".
  f.I_Next->click();
  f.I_Next->click();
  f.I_Next->click();
  EXPECT_EQ(f.L_nr_wid->text(), "4");
  EXPECT_TRUE(f.E_R->isHidden());
  EXPECT_EQ(f.L_InfoA->text().toStdString(),
            "Nie określa się warunków dla pierwszego i ostatniego punktu.");
}

}  // namespace
}  // namespace tarvo2
