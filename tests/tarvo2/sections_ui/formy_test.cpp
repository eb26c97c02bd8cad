/*
 * Drives the section list form and then the terrain form through their widgets in one test. The
 * two share the global section table and the current section number, so the sections the list
 * creates are the ones the terrain grid then fills.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "common/platform/dialogs.h"
#include "common/platform/qt/string_grid.h"
#include "common/text/numbers.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/sections/ui/przekroje_lista.h"
#include "tarvo2/sections/ui/przekroje_teren.h"

namespace tarvo2 {
namespace {

TEST(FormyPP, StepSectionsThenTypedTerrain) {
  ZmienneProg.NowyProjekt();
  txt::DecimalSeparatorGuard sep(',');
  plat::ScriptedQuestionPort port;
  plat::QuestionPortGuard g(port);
  {
    TfPrzekrojeLista lista;
    lista.show();
    lista.E_PikP->setText("0");
    lista.E_PikK->setText("100");
    lista.E_dPik->setText("20");
    lista.B_DodajPrzekrojKrokl->click();
    // Both ends of the range count: 0, 20, 40, 60, 80 and 100 make six sections.
    ASSERT_EQ(lista.L_PP->count(), 6);
    EXPECT_EQ(lista.L_PP->item(5)->text().toStdString(), "100,00");
    // Only 0.004 away from the section at 20,00, so it is refused as a duplicate.
    lista.E_Pik->setText("20,004");
    lista.B_DodajPrzekroj->click();
    ASSERT_EQ(port.Messages().size(), 1u);
    EXPECT_EQ(port.Messages()[0], "Przekrój na pik. 20,00 już istnieje!");
    lista.L_PP->setCurrentRow(5);
    // The reply must be queued before the click, which asks for it while running.
    port.AnswerYes();
    lista.B_UsunPrzekroj->click();
    EXPECT_EQ(lista.L_PP->count(), 5);
    EXPECT_EQ(lista.L_PP->currentRow(), 4);
    std::vector<std::string> stacje;
    lista.PoZamknieciu = [&stacje](const std::vector<std::string>& s) { stacje = s; };
    lista.B_Powrot->click();
    EXPECT_EQ(stacje.size(), 5u);
  }
  EXPECT_EQ(NrBiezacegoPP, 0);
  NrBiezacegoPP = 1;
  TfPTeren teren;
  int przerysowania = 0;
  teren.PrzerysujPP = [&przerysowania] { ++przerysowania; };
  teren.show();
  const char* dane[3][3] = {{"-5", "100", "0,30H"}, {"0", "100,5", "0,1N"}, {"5", "100", ""}};
  for (int k = 0; k < 3; ++k) {
    teren.SG_Ter->SetCells(k, 0, "*");
    for (int r = 0; r < 3; ++r) teren.SG_Ter->SetCells(k, r + 1, dane[k][r]);
  }
  teren.CB_DomyslHumus->setChecked(true);
  EXPECT_TRUE(teren.PrzerysClick());
  const ListaPktPrzekroju& t = TabelaPP[1].Teren;
  ASSERT_EQ(t.Ilosc, 3);
  EXPECT_EQ(t.Pkt[2].Rze, 100.5f);
  // Points count from 1, so this is grid column 2, whose type was left blank and takes the default
  // from the checkbox.
  EXPECT_EQ(t.Pkt[3].Typ.Litera, 'H');
  EXPECT_EQ(teren.SG_Ter->Cells(2, 0), "3");
  EXPECT_GT(przerysowania, 0);
  teren.BB_Next->click();
  EXPECT_EQ(NrBiezacegoPP, 2);
  // Section 2 has no terrain yet, so the grid must not keep the previous section's points.
  EXPECT_EQ(teren.SG_Ter->Cells(0, 1), "");
  ZmienneProg.NowyProjekt();
}

}  // namespace
}  // namespace tarvo2
