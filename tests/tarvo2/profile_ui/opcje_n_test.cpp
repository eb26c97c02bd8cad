/*
 * Drives the profile options form through its own widgets and checks what reaches the global
 * settings (kGNiw, wlOpisyTab, wlMas, wlNiw). The usual path is: type text into a field, click
 * B_Przerys or call Zastosuj, then read the setting back. The settings outlive a test, so the
 * fixture starts a new project before the form is shown. Redraw, printer and colour picker are
 * callbacks on the form, which lets the tests count redraws and answer the picker without a
 * window.
 */
#include <gtest/gtest.h>

#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/widok_niwelety_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/profile/opcje_n.h"
#include "tarvo2/profile/ui/opcje_n_dialog.h"

using namespace tarvo2;

namespace {

class OpcjeNTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset must precede show(), because showing the form loads its fields from these
    // settings.
    ZmienneProg.NowyProjekt();
    ResetujWidokNiwelety();
    f.Drukarka = [] { return plat::PrinterMetrics{}; };
    f.PrzerysujNiwelete = [this] { ++przerysowania; };
    f.show();
  }
  TOpcjeN f;
  int przerysowania = 0;
};

TEST_F(OpcjeNTest, ScalesFallBackWhenNotANumberOrZero) {
  struct P {
    const char* poziom;
    const char* pion;
    float wspPoziom;
    float wspPion;
  };
  // The expected factor is 100 divided by the typed scale: 1000 gives 0.1 and 50 gives 2.0. Zero
  // and unreadable text both fall back, to 0.2 across and 1.0 down.
  const P przypadki[] = {{"0", "x", 0.2f, 1.0f}, {"abc", "0", 0.2f, 1.0f}, {"1000", "50", 0.1f, 2.0f}};
  for (const P& p : przypadki) {
    f.SkalaPoziom->setCurrentText(p.poziom);
    f.SkalaPion->setCurrentText(p.pion);
    f.B_Przerys->click();
    EXPECT_FLOAT_EQ(WspPoziomy(), p.wspPoziom) << p.poziom;
    EXPECT_FLOAT_EQ(WspPionowy(), p.wspPion) << p.pion;
  }
  EXPECT_EQ(przerysowania, 3);
  EXPECT_TRUE(wlNiw.Zmieniona);
}

TEST_F(OpcjeNTest, NumberFieldsTakeDefaultsAndMinimums) {
  struct P {
    const char* pole;
    const char* tekst;
    float oczekiwana;
  };
  // Unreadable or empty text takes the default, a number that is too small is raised to the
  // minimum. "0,05" becomes 0.1 and not the default 0.5, so the comma was read as a decimal sign.
  // The second row starts with 0.1 left by the first, so its 0.5 is the default and not the
  // previous value.
  const P przypadki[] = {
      {"E_gNiw", "0,05", 0.1f}, {"E_gNiw", "x", 0.5f},     {"E_gSty", "0.01", 0.05f},
      {"E_gPom", "", 0.1f},     {"E_kGNiw_xo", "y", 5.0f}, {"E_kGNiw_xo", "-3.5", -3.5f},
      {"CB_LTab", "q", 4.0f},   {"CB_wlOpisyTab_hw", "0.2", 0.5f},
      {"E_Mas_yo", "z", 30.0f}, {"E_ArkuszX_User", "5", 10.0f}, {"E_ArkuszY_User", "-", 29.7f},
  };
  for (const P& p : przypadki) {
    f.UstawTekst(p.pole, QString::fromUtf8(p.tekst));
    f.B_Przerys->click();
    f.FormShow();
    f.UstawTekst(p.pole, QString::fromUtf8(p.tekst));
    f.Zastosuj();
    // No expected value is 0, so a field name that matches none of the lines below fails the
    // check.
    float v = 0;
    if (std::string(p.pole) == "E_gNiw") v = kGNiw.gNiw;
    if (std::string(p.pole) == "E_gSty") v = kGNiw.gSty;
    if (std::string(p.pole) == "E_gPom") v = kGNiw.gPom;
    if (std::string(p.pole) == "E_kGNiw_xo") v = kGNiw.kGNiw_xo;
    if (std::string(p.pole) == "CB_LTab") v = kGNiw.LTab;
    if (std::string(p.pole) == "CB_wlOpisyTab_hw") v = wlOpisyTab.hw;
    if (std::string(p.pole) == "E_Mas_yo") v = wlMas.Mas_yo;
    if (std::string(p.pole) == "E_ArkuszX_User") v = kGNiw.ArkuszX_User;
    if (std::string(p.pole) == "E_ArkuszY_User") v = kGNiw.ArkuszY_User;
    EXPECT_FLOAT_EQ(v, p.oczekiwana) << p.pole << " " << p.tekst;
  }
}

TEST_F(OpcjeNTest, ReferenceLevelMarginStepsDownToZero) {
  f.CB_kGNiw_hYPP->setCurrentText("0");
  // The box shows the stepped -1 while the level read through hYPP() stays at 0. Steps take effect
  // at once, without B_Przerys.
  f.Krok("B_Pomniejsz_hYPP");
  EXPECT_EQ(f.CB_kGNiw_hYPP->currentText(), "-1");
  EXPECT_FLOAT_EQ(hYPP(), 0.0f);
  f.Krok("B_powieksz_xo");
  EXPECT_FLOAT_EQ(kGNiw.kGNiw_xo, 5.25f);
  f.Krok("B_PowiekszOpisy");
  EXPECT_NEAR(wlOpisyTab.h, 0.37f, 1e-6);  // 0.35 x 1.05 shown as 0.37
}

TEST_F(OpcjeNTest, VariableReferenceLevelGrid) {
  f.RB_PPZmienny->setChecked(true);
  EXPECT_TRUE(f.SG_PP->isVisibleTo(&f));
  auto ustaw = [this](int r, const char* a, const char* b) {
    f.SG_PP->setItem(r, 1, new QTableWidgetItem(a));
    f.SG_PP->setItem(r, 2, new QTableWidgetItem(b));
  };
  // The rows are out of order and the third has no level. The list keeps two entries sorted by
  // Pik, so 50 comes first and 250.5 stays with 100.
  ustaw(0, "100", "250.5");
  ustaw(1, "50", "249");
  ustaw(2, "300", "");
  f.B_WprowadzPP->click();
  ASSERT_EQ(ListaZmiennyPP.size(), 2u);
  EXPECT_FLOAT_EQ(ListaZmiennyPP[0].Pik, 50.0f);
  EXPECT_FLOAT_EQ(ListaZmiennyPP[1].Rzedna, 250.5f);
  EXPECT_EQ(f.SG_PP->item(0, 1)->text(), "50,00");
  // The grid is refilled from the list, so the incomplete row must be gone, whether its cell is
  // missing or just empty.
  EXPECT_TRUE(f.SG_PP->item(2, 1) == nullptr || f.SG_PP->item(2, 1)->text().isEmpty());
  EXPECT_EQ(przerysowania, 0);  // "Wprowadź" takes the grid without applying
  ListaZmiennyPP.assign(25, WpisZmiennyPP{});
  EXPECT_EQ(PokazTabelePP().LiczbaWierszy, 36);
}

TEST_F(OpcjeNTest, SameNameChoosesTheXyroProfile) {
  NiweletyXY[0].Nazwa = "Rów";
  NiweletaXYRO n;
  n.Nazwa = "Rów";
  NiweletyXYRO = {n};
  // The names were set after SetUp had shown the form, so it is loaded again before one is picked.
  f.FormShow();
  f.CB_Dow1->setCurrentText("Rów");
  f.CB_Dow1Change();
  EXPECT_EQ(Dow1Rodzaj(), 'N');
  // The index counts from 0 while the label counts from 1, hence 0 beside "N1". The terrain below
  // has no index and gives -1.
  EXPECT_EQ(Dow1Nr(), 0);
  EXPECT_EQ(f.L_Dow1->text(), "N1");
  f.CB_Dow2->setCurrentText("Teren");
  f.CB_Dow2Change();
  EXPECT_EQ(Dow2Rodzaj(), 'T');
  EXPECT_EQ(Dow2Nr(), -1);
}

TEST_F(OpcjeNTest, ClosingByTheFrameAppliesNothing) {
  f.UstawTekst("E_gNiw", "0,9");
  f.reject();
  EXPECT_FLOAT_EQ(kGNiw.gNiw, 0.5f);
  EXPECT_EQ(przerysowania, 0);
  f.show();
  EXPECT_EQ(f.Tekst("E_gNiw"), "0,50");  // each showing reloads the settings
}

TEST_F(OpcjeNTest, ColourSampleTakesTheChosenColourAtTheNextApply) {
  // The picker receives the current colour by reference, overwrites it with the choice and returns
  // true to accept.
  f.WybierzKolor = [](int32_t& k) {
    EXPECT_EQ(k, plat::RGB(0, 0, 128));  // preset with the sample's colour
    k = plat::RGB(1, 2, 3);
    return true;
  };
  f.PrzyciskiProbek["S_kNiw"]->click();
  EXPECT_EQ(kGNiw.kNiw, plat::RGB(0, 0, 128));
  f.B_Przerys->click();
  EXPECT_EQ(kGNiw.kNiw, plat::RGB(1, 2, 3));
}

TEST_F(OpcjeNTest, DefaultsAndBlackColours) {
  f.UstawCzarne->click();
  f.B_Przerys->click();
  EXPECT_EQ(kGNiw.kNiw, 0);
  EXPECT_EQ(kGNiw.kTlo, plat::RGB(230, 230, 230));  // background keeps its colour
  EXPECT_EQ(kKra(), plat::RGB(0, 128, 0));           // object samples keep theirs
  f.ZmienKolorReset->click();
  EXPECT_EQ(f.Tekst("E_gPom"), "0,10");
  f.B_Przerys->click();
  EXPECT_EQ(kGNiw.kNiw, plat::RGB(0, 0, 128));
  // Changed directly in the settings, so the checks below show that Button1 restores the defaults
  // without a click on B_Przerys.
  wlOpisyTab.h = 0.9f;
  f.Button1->click();
  EXPECT_FLOAT_EQ(wlOpisyTab.h, 0.35f);
  EXPECT_FLOAT_EQ(wlOpisyTab.hwe, 1.3f);
}

}  // namespace
