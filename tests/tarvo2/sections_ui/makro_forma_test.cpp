// The macro-levelling form driven headless: "ustaw START", the default halves and dh, and
// "Przerys Makro" computing and drawing a normal-method section on its macro line; the
// surface-point grid of the designed-section editor taken on Enter and through its menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>

#include "common/platform/input.h"
#include "common/platform/qt/string_grid.h"
#include "tarvo2/sections/makro_normalna.h"
#include "tarvo2/sections/makro_obl.h"
#include "tarvo2/sections/makro_szablony.h"
#include "tarvo2/sections/ui/makro_forma.h"
#include "tarvo2/sections/ui/pproj_forma.h"
#include "tarvo2/sections/ui/pproj_powierzchnia.h"
#include "tests/tarvo2/sections/pomoc.h"
#include "tests/tarvo2/sections_view/wspolne.h"

namespace tarvo2 {
namespace {

class FormaMakro : public ::testing::Test {
 protected:
  void SetUp() override {
    test::NowyWidok(&ekran_);
    test::NowyStan(100.0);
    ZainstalujPortyWidokuPP();
    makro::ZainstalujNormalna();
    makro::ZainstalujMakro();
    const int32_t nr = test::DodajPrzekroj(10.0);
    DanePrzekroju& s = TabelaPP[static_cast<size_t>(nr)];
    test::UstawListe(s.Teren, {{-20, 99.0f}, {20, 99.0f}});
    for (WierszeParametrow* t : {&s.NormalnaL, &s.NormalnaP}) {
      (*t)[0] = {"3.5", "-2%", "0,30N"};
      (*t)[1] = {"T", "1:1.5", "0,20H"};
    }
    NrBiezacegoPP = 0;
    wlPP.Polowkowa = 0;
    wlPP.Normalna = 1;
    wlPP.Makroniwelacja = 1;
    wlPP.DhMakro = 0.5f;
    PolowkiMakro.clear();
    txt::SetDecimalSeparator(',');
  }
  plat::RecordingCanvas ekran_{800, 600};
};

TEST_F(FormaMakro, UstawStartPrzerysMakroLiczyIRysuje) {
  TfPMakro f;
  int32_t przerysowania = 0;
  f.Przerysuj = [&] {
    ++przerysowania;
    RysPrzekroje.RysujPrzekroj(NrBiezacegoPP);
  };
  f.show();
  EXPECT_EQ(f.E_dh->text().toStdString(), "0,50");
  EXPECT_NE(f.windowTitle().toStdString().find("Pik : 10,00"), std::string::npos);
  f.Button1->click();
  ASSERT_EQ(f.L_MPol->count(), 2);
  EXPECT_EQ(f.CB_MakroPrawa->count(), 2);
  f.L_MPol->setCurrentRow(1);
  f.L_MPolClick();
  EXPECT_EQ(f.E_Nazwa->text().toStdString(), "MakPrawa");
  EXPECT_EQ(f.SG_MPol->Cells(4, 0), "T");
  f.CB_MakroLewa->setEditText("MakLewa");
  f.CB_MakroPrawa->setEditText("MakPrawa");
  f.B_Wyjscie->click();  // closing stores the defaults
  EXPECT_EQ(wlPP.MakroLewa, "MakLewa");
  EXPECT_FLOAT_EQ(wlPP.DhMakro, 0.5f);
  f.show();
  f.E_dh->setText("0,75");
  f.B_ObliczMakro->click();
  EXPECT_EQ(przerysowania, 1);
  EXPECT_FLOAT_EQ(wlPP.DhMakro, 0.75f);
  const DanePrzekroju& s = TabelaPP[0];
  EXPECT_EQ(s.Obliczony, 1);
  // the ditch of the right half lies 0.22 under the terrain over 1 m
  EXPECT_NEAR(s.PowWykopMakro, 0.22, 1e-4);
  EXPECT_GT(s.PowNasypMakro, 1.0);
  ASSERT_EQ(IloscLiniaMakro, 8);
  EXPECT_NEAR(LiniaMakro[0].X, -3.77, 0.005);
  // the macro line drawn: one line per segment in its colour
  int32_t linie = 0;
  for (const plat::CanvasCall& c : ekran_.Calls())
    if (c.kind == plat::CallKind::LineTo && c.pen.color == plat::RGB(128, 128, 0)) ++linie;
  EXPECT_GE(linie, 7);
  // the elements of the normal method were placed and measured against the macro terrain
  // (the pavement bottom lies 0.45 m and more above the macro line near the axis)
  EXPECT_GT(s.PowNasyp, 3.5 * 0.45);
  f.close();
}

TEST_F(FormaMakro, DodajIZlyWpis) {
  TfPMakro f;
  f.show();
  f.B_DodajZmien->click();
  EXPECT_EQ(f.StatusBar1->currentMessage().toStdString(), "Brak nazwy dla połówki makro.");
  f.E_Nazwa->setText("Rów");
  f.SG_MPol->SetCells(0, 0, "2");
  f.SG_MPol->SetCells(0, 1, "-0,3K");
  f.B_DodajZmien->click();
  EXPECT_EQ(f.StatusBar1->currentMessage().toStdString(), "Dodano polówkę makro : Rów");
  ASSERT_EQ(f.L_MPol->count(), 1);
  EXPECT_EQ(f.L_MPol->currentRow(), 0);
  f.B_NowaClick();
  EXPECT_TRUE(f.E_Nazwa->text().isEmpty());
  EXPECT_EQ(f.SG_MPol->Cells(0, 0), "");
  f.CB_WykopNasyp->click();
  EXPECT_EQ(wlPP.rMakroWyNa, 1);
  f.close();
}

TEST(SiatkaPowUI, EnterPrzyjmujeIMenuOdmawiaPelnejKolumny) {
  test::NowyStan(100.0);
  test::DodajPrzekroj(0.0);
  NrBiezacegoPP = 0;
  txt::SetDecimalSeparator(',');
  TfPProj f(nullptr);
  QMenu* m = PodlaczSiatkePowierzchniowa(f, {});
  plat::StringGrid* g = f.SG_Pow;
  ASSERT_EQ(g->ColCount(), 150);
  g->SetCells(0, 0, "*");
  g->SetCells(0, 1, "-2");
  g->SetCells(0, 2, "101");
  g->SetCells(0, 3, "0,3n");
  g->SetCells(1, 0, "*");
  g->SetCells(1, 1, "3");
  g->SetCells(1, 2, "100,5");
  g->SetCells(1, 3, "N12L");
  uint16_t enter = plat::VK_RETURN;
  g->onKeyUp(enter, {});
  const ListaPktPrzekroju& l = TabelaPP[0].PktPowierzchniowe;
  ASSERT_EQ(l.Ilosc, 2);
  EXPECT_FLOAT_EQ(l.Pkt[2].Rze, 100.5f);
  EXPECT_EQ(g->Cells(0, 0), "1");
  EXPECT_EQ(g->Cells(0, 3), "0,30N");
  // the last column in use: "Wstaw kolumnę" refuses
  g->SetCells(149, 1, "9");
  g->SetCells(149, 2, "9");
  g->SetCol(0);
  QAction* wstaw = nullptr;
  for (QAction* a : m->actions())
    if (a->text() == QString::fromUtf8("Wstaw kolumnę")) wstaw = a;
  ASSERT_NE(wstaw, nullptr);
  wstaw->trigger();
  EXPECT_EQ(f.SB_Kom->currentMessage().toStdString(), "Maksymalna ilość punktów w przekroju!");
  EXPECT_EQ(g->Cells(0, 1), "-2,00");
}

}  // namespace
}  // namespace tarvo2
