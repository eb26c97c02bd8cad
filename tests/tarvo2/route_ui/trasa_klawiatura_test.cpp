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
  drogi_test::TrzyWpisaneWierszeZapisane<TfTrasa>(ZalomyDane, GetParam());
}

INSTANTIATE_TEST_SUITE_P(KoniecKomorki, KlawiaturaTrasy,
                         ::testing::Values(KoniecKomorki::Enter, KoniecKomorki::Tab,
                                           KoniecKomorki::Strzalka, KoniecKomorki::Klik),
                         [](const auto& i) { return drogi_test::Nazwa(i.param); });

TEST_F(KlawiaturaTrasy, EnterMessageBoxWhileEditingThenClickAndTab) {
  drogi_test::KomunikatPrzyOtwartejKomorce<TfTrasa>(ZalomyDane);
}


// A description too long for a vertex, taken by Return or by leaving the grid: the message box
// takes the focus from the grid while the table is stored, and the route is still stored once.
TEST_F(KlawiaturaTrasy, LongDescriptionIsStoredOnceAndSaidOnce) {
  drogi_test::DlugiOpisPrzyjetyRaz<TfTrasa>(
      ZalomyDane,
      [](int i, const std::string& opis, double x, double y) {
        WstawZalom(i, opis, y, x, 0, 0, 0, -1, -1000, -1000);
      },
      {"Za długi tekst (Opis, wiersz ?): zachowano pierwsze 15 znaków."});
}

// Polish letters and every printable sign typed into a vertex's description reach the route whole.
TEST_F(KlawiaturaTrasy, TypedDescriptionsKeepEveryCharacter) {
  drogi_test::OpisyWpisaneCale<TfTrasa>(
      ZalomyDane,
      [](int i, const std::string& opis, double x, double y) {
        WstawZalom(i, opis, y, x, 0, 0, 0, -1, -1000, -1000);
      },
      15);
}

}  // namespace
}  // namespace tarvo2
