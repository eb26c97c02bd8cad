/*
 * Drives the offset-survey base form through its grid, radio buttons and buttons, checking the
 * computed point in the shared PktDom list and the setting in wlpro.
 */
#include <gtest/gtest.h>

#include "common/platform/dialogs.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/surfaces/baza_domiarowa.h"
#include "pelago/surfaces/ui/baza_form.h"

namespace pelago {
namespace {

TEST(TfBazaDomiarowaForma, WprowadzIWskaz) {
  ZmienneProg.DaneDomyslne();
  ResetujPortyBazy();
  TPunktDomiar p;
  p.Pik = 3;
  p.Domiar = 2;
  PktDom.Dodaj(p);
  TfBazaDomiarowa f;
  f.WypelnijZBazy();
  f.show();
  EXPECT_EQ(f.SG_Baza->Cells(1, 0), "    X (N)");
  f.SG_Baza->SetCells(1, 1, "0");
  f.SG_Baza->SetCells(2, 1, "0");
  f.SG_Baza->SetCells(1, 2, "0");
  f.SG_Baza->SetCells(2, 2, "10");
  f.RB_DomiarBaza->setChecked(true);
  f.B_Wprowadz->click();
  EXPECT_FALSE(f.isVisible());
  // The base runs from (0, 0) to 10 in the second column, the easting: station 3 gives X = 3,
  // offset 2 falls right of it, so Y = -2.
  EXPECT_NEAR(PktDom[0].X, 3.0, 1e-9);
  EXPECT_NEAR(PktDom[0].Y, -2.0, 1e-9);
  EXPECT_EQ(wlpro.rBaza, 1);
  bool wskazano = false;
  f.WskazBaze = [&] { wskazano = true; };
  f.show();
  // Selected first so that the check after the click proves the button itself switches back to
  // RB_DomiarBaza.
  f.RB_DomiarTrasa->setChecked(true);
  f.B_WskazBaza->click();
  EXPECT_TRUE(wskazano);
  EXPECT_TRUE(f.RB_DomiarBaza->isChecked());
  EXPECT_FALSE(f.isVisible());
}

}  // namespace
}  // namespace pelago
