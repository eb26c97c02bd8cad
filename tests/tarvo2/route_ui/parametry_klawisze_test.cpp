// The list grids of the design-parameters form typed at the keyboard: Return stores a grid, and
// the message box that says what is wrong comes once; the Return that closes it (its release
// coming back to the grid) does not bring it back, and a new Return in the grid checks again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabWidget>

#include <functional>
#include <string>
#include <vector>

#include "common/platform/dialogs.h"
#include "common/platform/qt/string_grid.h"
#include "common/text/numbers.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/route/plan_ekran.h"
#include "tarvo2/route/ui/parametry_forma.h"
#include "tests/support/siatka_klawisze.h"

namespace tarvo2 {
namespace {

class KlawiszeParametrow : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyProjekt();
    PolaczeniaPlanu = {};
  }
  txt::DecimalSeparatorGuard przecinek{','};
};

TEST_F(KlawiszeParametrow, ReturnThatClosesTheBoxDoesNotBringItBack) {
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
