// The route table typed at the keyboard through the real grid: what is typed is stored, whichever
// way each cell is left, and a message box raised by Enter in an open cell editor is safe.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>

#include "common/platform/dialogs.h"
#include "common/platform/qt/string_grid.h"
#include "common/platform/qt/paint_box.h"
#include "tarvo2/core/dxf_warstwy.h"
#include "tarvo2/core/plan_stan.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/route/plan_ekran.h"
#include "tarvo2/route/plan_rysuj.h"
#include "tarvo2/route/ui/plan_strona.h"
#include "tarvo2/route/ui/trasa_forma.h"
#include "tests/common/route/wpisywanie_trasy.h"

namespace tarvo2 {
namespace {

using drogi_test::KoniecKomorki;

class KlawiaturaTrasy : public ::testing::TestWithParam<KoniecKomorki> {
 protected:
  void SetUp() override {
    ZmienneProg.NowyProjekt();
    DomyslneWarstwyDXF_TT();
    PolaczeniaPlanu = {};
    PolaczeniaTabeliTrasy = {};
    WarstwyPlanu = {};
    box.resize(400, 300);
    PodlaczPlan(box);
    UstawWidokPoczatkowyT(400, 300);
  }
  void TearDown() override {
    PolaczeniaPlanu = {};
    PlotnoT = nullptr;
    PlotnoEkranuT = nullptr;
  }
  plat::PaintBox box;
};

TEST_P(KlawiaturaTrasy, ThreeTypedRowsAreAllStored) {
  plat::ScriptedQuestionPort pytania;
  plat::QuestionPortGuard straz{pytania};
  TfTrasa f;
  f.show();
  f.SG_Wsp->setFocus();
  drogi_test::WpiszTrzyWiersze(f.SG_Wsp, GetParam());
  const size_t przed = pytania.Messages().size();
  f.B_Przerys->click();
  EXPECT_EQ(pytania.Messages().size(), przed);  // "Przerys" finds the table valid
  ASSERT_EQ(ZalomyDane.size(), 3u) << drogi_test::Nazwa(GetParam());
  EXPECT_FLOAT_EQ(ZalomyDane[1].R, 150.0f);
  drogi_test::SprawdzTrzyWiersze(f.SG_Wsp, GetParam());
}

INSTANTIATE_TEST_SUITE_P(KoniecKomorki, KlawiaturaTrasy,
                         ::testing::Values(KoniecKomorki::Enter, KoniecKomorki::Tab,
                                           KoniecKomorki::Strzalka, KoniecKomorki::Klik),
                         [](const auto& i) { return drogi_test::Nazwa(i.param); });

// Enter on a row with X only: the modal box says what is wrong while the cell editor was open;
// then a click and a Tab. Nothing crashes (the sanitizers watch the closed editor) and the
// typed X is kept; the row completed afterwards is stored.
TEST_F(KlawiaturaTrasy, EnterMessageBoxWhileEditingThenClickAndTab) {
  drogi_test::ModalnyKomunikat pytania;
  plat::QuestionPortGuard straz{pytania};
  TfTrasa f;
  f.show();
  QApplication::setActiveWindow(&f);
  f.SG_Wsp->setFocus();
  drogi_test::KliknijKomorke(f.SG_Wsp, 2, 1);
  drogi_test::PiszWSiatce(f.SG_Wsp, "7500000");
  drogi_test::KlawiszWSiatce(f.SG_Wsp, Qt::Key_Return);
  QApplication::processEvents();
  ASSERT_EQ(pytania.Messages().size(), 1u);
  EXPECT_EQ(pytania.Messages()[0], "Błędna wsp. Y, pozycja 1!");
  EXPECT_EQ(f.SG_Wsp->Cells(2, 1), "7500000");
  drogi_test::KliknijKomorke(f.SG_Wsp, 2, 1);
  drogi_test::KlawiszWSiatce(f.SG_Wsp, Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_EQ(f.SG_Wsp->Col(), 3);
  drogi_test::PiszWSiatce(f.SG_Wsp, "5800000");
  drogi_test::KlawiszWSiatce(f.SG_Wsp, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(pytania.Messages().size(), 1u);
  ASSERT_EQ(ZalomyDane.size(), 1u);
  EXPECT_EQ(f.SG_Wsp->Cells(0, 1), "1");
  EXPECT_DOUBLE_EQ(drogi_test::Liczba(f.SG_Wsp->Cells(2, 1)), 7500000.0);
  EXPECT_DOUBLE_EQ(drogi_test::Liczba(f.SG_Wsp->Cells(3, 1)), 5800000.0);
}

}  // namespace
}  // namespace tarvo2
