/*
 * Drives the main-levels form through its buttons: the example fills three levels and closes it,
 * and an unreadable level is refused with a message, leaving the form open and the stored list as
 * it was.
 */
#include <gtest/gtest.h>

#include "common/platform/dialogs.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/surfaces/ui/rzedne_form.h"

namespace pelago {
namespace {

TEST(TfLRzedForma, PrzykladIBlednaRzedna) {
  ZmienneProg.DaneDomyslne();
  TfLRzed f;
  f.show();
  EXPECT_EQ(f.windowTitle().toStdString(), "Lista rzednych GŁÓWNYCH");
  f.Button1->click();
  ASSERT_EQ(RzedneGlowne.Ilosc, 3);
  EXPECT_FALSE(f.isVisible());
  f.show();
  EXPECT_EQ(f.SG_Lista->Cells(1, 2), "2,00");
  plat::ScriptedQuestionPort port;
  plat::QuestionPortGuard g(port);
  // Row 2 is the second level, hence "(2)" in the message and index 1 below.
  f.SG_Lista->SetCells(1, 2, "dwa");
  f.B_Wprowadz->click();
  ASSERT_EQ(port.Messages().size(), 1u);
  EXPECT_EQ(port.Messages()[0], "Błędna rzedna - poz. (2)!");
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(RzedneGlowne[1].Rzedna, 2.0);
}

}  // namespace
}  // namespace pelago
