// The route table typed at the keyboard through the real grid: what is typed is stored, whichever
// way each cell is left, and a message box raised by Enter in an open cell editor is safe.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>

#include "common/platform/dialogs.h"
#include "common/platform/qt/string_grid.h"
#include "pelago/core/raporty_trasy.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_porty.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/road/trasa_tabela.h"
#include "pelago/road/ui/trasa_form.h"
#include "tests/common/route/wpisywanie_trasy.h"

namespace pelago {
namespace {

using drogi_test::KoniecKomorki;

class KlawiaturaTrasy : public ::testing::TestWithParam<KoniecKomorki> {
 protected:
  void SetUp() override {
    PrzywrocDomyslnePortyZm();
    PrzywrocDomyslnePortyTr();
    ZmienneProg.NowyModel();
    PolaczeniaTfTrasa() = {};
  }
  void TearDown() override {
    PolaczeniaTfTrasa() = {};
    ZmienneProg.NowyModel();
  }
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

// A description too long for a vertex, taken by Return or by leaving the grid: stored once,
// its first 15 characters kept.
TEST_F(KlawiaturaTrasy, LongDescriptionIsStoredOnce) {
  drogi_test::DlugiOpisPrzyjetyRaz<TfTrasa>(
      ZalomyDane,
      [](int i, const std::string& opis, double x, double y) {
        WstawWierzcholek(i, opis, y, x, 0, 0, 0, -1, -1000, -1000);
      },
      {});
}

// Polish letters and every printable sign typed into a vertex's description reach the route whole.
TEST_F(KlawiaturaTrasy, TypedDescriptionsKeepEveryCharacter) {
  drogi_test::OpisyWpisaneCale<TfTrasa>(
      ZalomyDane,
      [](int i, const std::string& opis, double x, double y) {
        WstawWierzcholek(i, opis, y, x, 0, 0, 0, -1, -1000, -1000);
      },
      15);
}

}  // namespace
}  // namespace pelago
