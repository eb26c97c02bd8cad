// The repair-parameters form driven through its controls: global values, the local table by
// chainage (add, change, order, refuse, delete, copy by double click) and closing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/platform/dialogs.h"
#include "common/platform/qt/string_grid.h"
#include "common/text/numbers.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/sections/obl_pp.h"
#include "tarvo2/sections/porty_przekrojow.h"
#include "tarvo2/sections/ui/parametry_proj.h"

namespace tarvo2 {
namespace {

class ParametryProj : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyProjekt();
    PrzywrocDomyslnePortyPP();
    PortyPP().PrzerysujPP = [this] { ++przerysowania_; };
    f_.show();
    QApplication::processEvents();
  }
  void TearDown() override {
    PrzywrocDomyslnePortyPP();
    ZmienneProg.NowyProjekt();
  }
  void Dodaj(const char* pik, const char* frez = "0,02", const char* scie = "0,05",
             const char* wiaz = "0,06") {
    f_.E_Pik->setText(QString::fromUtf8(pik));
    f_.E_Frez->setText(QString::fromUtf8(frez));
    f_.E_Scie->setText(QString::fromUtf8(scie));
    f_.E_Wiaz->setText(QString::fromUtf8(wiaz));
    f_.B_DodajPozycje->click();
  }
  std::vector<std::string> Pikietaze() const {
    std::vector<std::string> w;
    for (int32_t r = 1; r < f_.SG_TabelaRemonty->RowCount(); ++r)
      if (!f_.SG_TabelaRemonty->Cells(0, r).empty()) w.push_back(f_.SG_TabelaRemonty->Cells(0, r));
    return w;
  }

  txt::DecimalSeparatorGuard sep_{','};
  plat::ScriptedQuestionPort port_;
  plat::QuestionPortGuard g_{port_};
  TfParametryProj f_;
  int przerysowania_ = 0;
};

TEST_F(ParametryProj, ShowsGlobalValuesAndAnEmptyTable) {
  EXPECT_EQ(f_.windowTitle().toStdString(), "Parametry projektowe przekroje");
  EXPECT_EQ(f_.E_minFrez->text().toStdString(), "0,00");
  EXPECT_EQ(f_.E_GrScie->text().toStdString(), "0,04");
  EXPECT_EQ(f_.E_GrWiaz->text().toStdString(), "0,04");
  EXPECT_EQ(f_.E_Scie->text().toStdString(), "0,04");
  EXPECT_TRUE(f_.RB_RemontGlob->isChecked());
  EXPECT_EQ(f_.SG_TabelaRemonty->RowCount(), 11);  // titles and ten empty rows
  EXPECT_EQ(f_.SG_TabelaRemonty->Cells(3, 0), " Gr. wiażąca.");
  EXPECT_EQ(f_.SG_TabelaRemonty->ColWidths(0), 78);
  EXPECT_TRUE(Pikietaze().empty());
}

TEST_F(ParametryProj, LocalEntriesAddedInOrderChangedAndRefused) {
  Dodaj("300");
  Dodaj("100");
  Dodaj("200.0");
  EXPECT_EQ(Pikietaze(), (std::vector<std::string>{"100,00", "200,00", "300,00"}));
  EXPECT_EQ(f_.E_Pik->text().toStdString(), "200,0");  // separator made the system's
  EXPECT_TRUE(f_.RB_RemontLokal->isChecked());
  EXPECT_EQ(IloscRemPP, 4);
  EXPECT_EQ(wlPP.OpisZmiany, "Zmieniono tabelę remontów.");
  EXPECT_EQ(wlPP.PrzekrojeObliczone, 0);
  // 5 mm above 100: that entry changes (and moves); 10 mm above: a new entry
  Dodaj("100,005", "0,03");
  EXPECT_EQ(IloscRemPP, 4);
  EXPECT_FLOAT_EQ(tRemPP[1].MinFrez, 0.03f);
  Dodaj("100,015");
  EXPECT_EQ(IloscRemPP, 5);
  // a value that is no number: the message, nothing changes
  Dodaj("400", "abc");
  EXPECT_EQ(port_.Messages().back(), "Nieprawidłowa (lub brak) wartość liczbowa!");
  EXPECT_EQ(IloscRemPP, 5);
}

TEST_F(ParametryProj, DeleteAsksAndDoubleClickCopiesTheRow) {
  Dodaj("100", "0,02", "0,05", "0,06");
  Dodaj("200", "0,01", "0,03", "0,07");
  // a row below the entries
  f_.SG_TabelaRemonty->SetRow(5);
  f_.B_UsunWpis->click();
  EXPECT_EQ(port_.Messages().back(), "Wskaż wiersz do usunięcia");
  // the double click copies the row into the entry fields
  f_.SG_TabelaRemonty->SetRow(2);
  emit f_.SG_TabelaRemonty->cellDoubleClicked(2, 0);
  EXPECT_EQ(f_.E_Pik->text().toStdString(), "200,00");
  EXPECT_EQ(f_.E_Wiaz->text().toStdString(), "0,07");
  // "Nie" keeps the entry, "Tak" removes it
  port_.AnswerNo();
  f_.SG_TabelaRemonty->SetRow(1);
  f_.B_UsunWpis->click();
  ASSERT_FALSE(port_.Asked().empty());
  EXPECT_EQ(port_.Asked().back().text, "Potwierdz usunięcie pik. 100,00;   (f0,02;s0,05;w0,06).");
  EXPECT_EQ(IloscRemPP, 3);
  port_.AnswerYes();
  f_.B_UsunWpis->click();
  EXPECT_EQ(IloscRemPP, 2);
  EXPECT_EQ(Pikietaze(), (std::vector<std::string>{"200,00"}));
}

TEST_F(ParametryProj, ClosingStoresGlobalValuesAndMode) {
  for (DanePrzekroju& p : TabelaPP) p.Obliczony = 1;
  f_.E_minFrez->setText("0.03");
  f_.E_GrScie->setText("0,05");
  f_.E_GrWiaz->setText("0,06");
  f_.RB_RemontLokal->click();
  f_.B_Powrot->click();
  EXPECT_FALSE(f_.isVisible());
  EXPECT_FLOAT_EQ(tRemPP[0].MinFrez, 0.03f);
  EXPECT_FLOAT_EQ(tRemPP[0].GrWiazaca, 0.06f);
  EXPECT_EQ(wlPP.RemontGlob, 0);
  EXPECT_GT(przerysowania_, 0);
  // an unreadable global value: all three back to their defaults, with the message
  f_.show();
  f_.E_GrWiaz->setText("abc");
  f_.RB_RemontGlob->click();
  f_.B_Powrot->click();
  EXPECT_EQ(port_.Messages().back(), "Nieprawidłowe parametry globalne, przyjęto wartości domyślne.");
  EXPECT_FLOAT_EQ(tRemPP[0].MinFrez, 0.0f);
  EXPECT_FLOAT_EQ(tRemPP[0].GrScieralna, 0.04f);
  EXPECT_EQ(wlPP.RemontGlob, 1);
  // the values in force follow the table
  OblPP.UstawRemontNaPik(150.0f);
  EXPECT_FLOAT_EQ(RemontGrScieralna, 0.04f);
}

}  // namespace
}  // namespace tarvo2
