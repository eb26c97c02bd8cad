// The display options form as a user meets it: its pages, step buttons, the reference-level
// choices and the grid's pop-up menu; and the conversion and limit rules of every number field.
#include <gtest/gtest.h>

#include <QTimer>
#include <functional>

#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/widok_niwelety_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/profile/opcje_n.h"
#include "tarvo2/profile/ui/opcje_n_dialog.h"

using namespace tarvo2;

namespace {

class OpcjeNStronyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyProjekt();
    ResetujWidokNiwelety();
    f.Drukarka = [] { return plat::PrinterMetrics{}; };
    f.PrzerysujNiwelete = [this] { ++przerysowania; };
    f.show();
  }
  // The page of the tab widget that holds the widget.
  int StronaPola(QWidget* w) const {
    for (int i = 0; i < f.PC_WlasciwosciRysNiw->count(); ++i)
      if (f.PC_WlasciwosciRysNiw->widget(i)->isAncestorOf(w)) return i;
    return -1;
  }
  TOpcjeN f;
  int przerysowania = 0;
};

TEST_F(OpcjeNStronyTest, FourPagesAndTheFormOpensAtTheChosenOne) {
  ASSERT_EQ(f.PC_WlasciwosciRysNiw->count(), 4);
  EXPECT_EQ(f.PC_WlasciwosciRysNiw->objectName(), "PC_WlasciwosciRysNiw");
  EXPECT_EQ(f.PC_WlasciwosciRysNiw->tabText(TOpcjeN::sTabelka), "Tabelka");
  EXPECT_EQ(f.PC_WlasciwosciRysNiw->tabText(TOpcjeN::sElementy), "Elementy");
  EXPECT_EQ(f.PC_WlasciwosciRysNiw->tabText(TOpcjeN::sOpisy), "Opisy (rozmiary)");
  EXPECT_EQ(f.PC_WlasciwosciRysNiw->tabText(TOpcjeN::sKolory), "Kolory");
  // Band switches on "Tabelka", object switches on "Elementy", sizes and colours on theirs.
  EXPECT_EQ(StronaPola(f.Przelacznik("CB_rTabRzePROJ")), TOpcjeN::sTabelka);
  EXPECT_EQ(StronaPola(f.RB_PPZmienny), TOpcjeN::sTabelka);
  EXPECT_EQ(StronaPola(f.SG_PP), TOpcjeN::sTabelka);
  EXPECT_EQ(StronaPola(f.Przelacznik("CB_Zjaz")), TOpcjeN::sElementy);
  EXPECT_EQ(StronaPola(f.Pole("CB_wlOpisyTab_h")), TOpcjeN::sOpisy);
  EXPECT_EQ(StronaPola(f.PrzyciskiProbek.at("S_kNiw")), TOpcjeN::sKolory);
  EXPECT_EQ(StronaPola(f.Pole("E_gNiw")), TOpcjeN::sKolory);
  f.hide();
  for (int strona : {TOpcjeN::sKolory, TOpcjeN::sElementy}) {
    QTimer::singleShot(0, &f, [this] { f.reject(); });
    f.PokazNaStronie(strona);
    EXPECT_EQ(f.PC_WlasciwosciRysNiw->currentIndex(), strona);
  }
  QTimer::singleShot(0, &f, [this] { f.reject(); });
  f.PokazNaStronie();  // no page: the last one stays
  EXPECT_EQ(f.PC_WlasciwosciRysNiw->currentIndex(), TOpcjeN::sElementy);
  EXPECT_EQ(przerysowania, 0);
}

TEST_F(OpcjeNStronyTest, StepButtonsWriteTheirControlAndApply) {
  struct Krok {
    const char* przycisk;
    const char* pole;
    const char* przed;
    const char* po;
    std::function<float()> ustawienie;
    float oczekiwana;
  };
  const Krok kroki[] = {
      {"B_powieksz_xo", "E_kGNiw_xo", "5,00", "5,25", [] { return kGNiw.kGNiw_xo; }, 5.25f},
      {"B_pomiejsz_yo", "E_kGNiw_yo", "6,50", "6,25", [] { return kGNiw.kGNiw_yo; }, 6.25f},
      {"B_PomniejszMas_xo", "E_Mas_xo", "1,00", "0,75", [] { return wlMas.Mas_xo; }, 0.75f},
      {"B_PowiekszFrW_yo", "E_FrW_yo", "55,00", "55,25", [] { return wlMas.FrW_yo; }, 55.25f},
      {"B_PomniejszOpisy", "CB_wlOpisyTab_hw", "1,00", "0,90", [] { return wlOpisyTab.hw; }, 0.9f},
      {"B_PowiekszOpisuElem", "CB_wlOpisyTab_he", "0,50", "0,55", [] { return wlOpisyTab.he; }, 0.55f},
      {"B_PowiekszTytul", "CB_wlOpisyTab_ht", "0,40", "0,42", [] { return wlOpisyTab.ht; }, 0.42f},
      {"B_PomniejszZalom", "CB_wlOpisyTab_wz", "0,30", "0,27", [] { return wlOpisyTab.wz; }, 0.27f},
      {"B_PowiekszOpisObiekt", "CB_wlOpisyTab_wo", "0,30", "0,33", [] { return wlOpisyTab.wo; }, 0.33f},
  };
  int oczekiwane = 0;
  for (const Krok& k : kroki) {
    ASSERT_TRUE(f.PrzyciskiKrokow.count(k.przycisk)) << k.przycisk;
    f.UstawTekst(k.pole, QString::fromUtf8(k.przed));
    f.PrzyciskiKrokow.at(k.przycisk)->click();
    EXPECT_EQ(f.Tekst(k.pole).toStdString(), k.po) << k.przycisk;
    EXPECT_FLOAT_EQ(k.ustawienie(), k.oczekiwana) << k.przycisk;
    EXPECT_EQ(przerysowania, ++oczekiwane) << k.przycisk;
  }
  // The reference-level margin: an integer, "-" may go below 0 in the box, the apply raises it.
  f.CB_kGNiw_hYPP->setCurrentText("0");
  f.PrzyciskiKrokow.at("B_Pomniejsz_hYPP")->click();
  EXPECT_EQ(f.CB_kGNiw_hYPP->currentText(), "-1");
  EXPECT_FLOAT_EQ(hYPP(), 0.0f);
  f.PrzyciskiKrokow.at("B_Powieksz_hYPP")->click();
  EXPECT_EQ(f.CB_kGNiw_hYPP->currentText(), "0");
  // Every step button of the form exists: 24 of them.
  EXPECT_EQ(f.PrzyciskiKrokow.size(), 24u);
}

// AUTO and typed are one choice; the variable reference level is a switch beside it, so that
// turning it on keeps the level it starts from (a new project's AUTO, not its typed -1).
TEST_F(OpcjeNStronyTest, VariableReferenceLevelIsASwitchBesideAutoAndTyped) {
  EXPECT_TRUE(f.RB_PPAuto->isChecked());
  EXPECT_FALSE(f.RB_PPZmienny->isChecked());
  EXPECT_FALSE(f.SG_PP->isVisibleTo(&f));
  f.RB_PPZmienny->click();
  EXPECT_TRUE(f.RB_PPZmienny->isChecked());
  EXPECT_TRUE(f.SG_PP->isVisibleTo(&f));
  EXPECT_TRUE(f.B_WprowadzPP->isVisibleTo(&f));
  EXPECT_TRUE(f.RB_PPAuto->isChecked());
  EXPECT_EQ(przerysowania, 0);  // the radio buttons do not apply
  f.B_Przerys->click();
  EXPECT_TRUE(PPZmienny());
  EXPECT_TRUE(PPAuto());
  // typed and AUTO exclude each other and leave the switch as it is
  f.RB_PPRecznie->click();
  EXPECT_FALSE(f.RB_PPAuto->isChecked());
  EXPECT_TRUE(f.RB_PPZmienny->isChecked());
  f.RB_PPAuto->click();
  EXPECT_FALSE(f.RB_PPRecznie->isChecked());
  EXPECT_TRUE(f.RB_PPZmienny->isChecked());
  // a second click turns the switch off and hides its grid
  f.RB_PPZmienny->click();
  EXPECT_FALSE(f.RB_PPZmienny->isChecked());
  EXPECT_FALSE(f.SG_PP->isVisibleTo(&f));
  f.B_Przerys->click();
  EXPECT_FALSE(PPZmienny());
  EXPECT_TRUE(PPAuto());
  // Both stored switches are shown as they are: the profile command's variable level over the
  // typed level survives a showing and an apply.
  kGNiw.PPZmienny = 1;
  kGNiw.Przelacznik1 = 0;
  f.FormShow();
  EXPECT_TRUE(f.RB_PPZmienny->isChecked());
  EXPECT_TRUE(f.RB_PPRecznie->isChecked());
  f.B_Przerys->click();
  EXPECT_TRUE(PPZmienny());
  EXPECT_FALSE(PPAuto());
  // Switched off from outside (the profile command): the next showing leaves it off.
  kGNiw.PPZmienny = 0;
  f.FormShow();
  EXPECT_FALSE(f.RB_PPZmienny->isChecked());
  EXPECT_FALSE(f.SG_PP->isVisibleTo(&f));
}

TEST_F(OpcjeNStronyTest, CheckBoxesOfTheFirstTwoPagesApplyOnClickButNotTheScreenWidthSwitch) {
  f.Przelacznik("CB_Zjaz")->click();
  EXPECT_EQ(przerysowania, 1);
  EXPECT_FALSE(Pas(pZjaz));
  f.Przelacznik("CB_rTabOdleg")->click();
  EXPECT_EQ(przerysowania, 2);
  EXPECT_FALSE(Pas(pTabOdleg));
  f.CB_DowPik->click();
  EXPECT_EQ(przerysowania, 3);
  EXPECT_EQ(DowPik(), 2);
  f.CB_BezGrubosciEkran->click();
  EXPECT_EQ(przerysowania, 3);
}

TEST_F(OpcjeNStronyTest, GridMenuInsertsAndDeletesRowsWithoutTakingThem) {
  ASSERT_EQ(f.PopupMenuPP->actions().size(), 2);
  EXPECT_EQ(f.Wstawwiersz1->text(), "Wstaw wiersz");
  EXPECT_EQ(f.Usuwiersz1->text(), "Usuń wiersz");
  EXPECT_EQ(f.SG_PP->contextMenuPolicy(), Qt::CustomContextMenu);
  const int n = f.SG_PP->rowCount();
  ASSERT_EQ(n, 25);  // 26 rows with the header
  auto tekst = [this](int r, int k) {
    const QTableWidgetItem* i = f.SG_PP->item(r, k);
    return i ? i->text() : QString();
  };
  f.SG_PP->setItem(0, 1, new QTableWidgetItem("10"));
  f.SG_PP->setItem(1, 1, new QTableWidgetItem("20"));
  f.SG_PP->setItem(n - 1, 1, new QTableWidgetItem("ostatni"));
  // No current row: nothing happens.
  f.SG_PP->setCurrentCell(-1, -1);
  f.Wstawwiersz1->trigger();
  EXPECT_EQ(tekst(0, 1), "10");
  f.SG_PP->setCurrentCell(1, 1);
  f.Wstawwiersz1->trigger();
  EXPECT_EQ(tekst(0, 1), "10");
  EXPECT_EQ(tekst(1, 1), "");
  EXPECT_EQ(tekst(2, 1), "20");
  EXPECT_EQ(tekst(n - 1, 1), "");  // the last row's cells are lost
  f.SG_PP->setCurrentCell(0, 1);
  f.Usuwiersz1->trigger();
  EXPECT_EQ(tekst(0, 1), "");
  EXPECT_EQ(tekst(1, 1), "20");
  EXPECT_TRUE(ListaZmiennyPP.empty());  // the table changes only when taken
  EXPECT_EQ(przerysowania, 0);
}

// Every number field of the form: unreadable text gives the default, a value under the minimum
// gives the minimum, a value with a point or a comma is read, and fields without a minimum keep
// negative values.
struct RegulaPola {
  const char* pole;
  std::function<float()> ustawienie;
  float domyslna;
  bool zMinimum;
  float minimum;
};

TEST_F(OpcjeNStronyTest, ConversionAndLimitOfEveryNumberField) {
  const RegulaPola reguly[] = {
      {"E_gNiw", [] { return kGNiw.gNiw; }, 0.5f, true, 0.1f},
      {"E_gSty", [] { return kGNiw.gSty; }, 0.2f, true, 0.05f},
      {"E_gTer", [] { return kGNiw.gTer; }, 0.5f, true, 0.1f},
      {"E_gPom", [] { return kGNiw.gPom; }, 0.1f, true, 0.05f},
      {"E_gKra", [] { return kGNiw.gKra; }, 0.2f, true, 0.1f},
      {"E_gZja", [] { return kGNiw.gZja; }, 0.2f, true, 0.1f},
      {"E_gSkr", [] { return kGNiw.gSkr; }, 0.2f, true, 0.1f},
      {"E_gBud", [] { return kGNiw.gBud; }, 0.2f, true, 0.1f},
      {"E_gMos", [] { return kGNiw.gMos; }, 0.2f, true, 0.1f},
      {"E_gIne", [] { return kGNiw.gIne; }, 0.2f, true, 0.1f},
      {"E_gPrz", [] { return kGNiw.gPrz; }, 0.2f, true, 0.1f},
      {"E_gPoP", [] { return kGNiw.gPoP; }, 0.2f, true, 0.1f},
      {"E_gTra", [] { return kGNiw.gTra; }, 0.2f, true, 0.1f},
      {"E_kGNiw_xo", [] { return kGNiw.kGNiw_xo; }, 5, false, 0},
      {"E_kGNiw_yo", [] { return kGNiw.kGNiw_yo; }, 5, false, 0},
      {"CB_hTabWierzcholek", [] { return kGNiw.hTabWierzcholek; }, 6, false, 0},
      {"CB_LTab", [] { return kGNiw.LTab; }, 4, false, 0},
      {"E_ArkuszX_User", [] { return kGNiw.ArkuszX_User; }, 21, true, 10},
      {"E_ArkuszY_User", [] { return kGNiw.ArkuszY_User; }, 29.7f, true, 10},
      {"CB_wlOpisyTab_h", [] { return wlOpisyTab.h; }, 0.45f, true, 0.1f},
      {"CB_wlOpisyTab_w", [] { return wlOpisyTab.w; }, 0.35f, true, 0.1f},
      {"CB_wlOpisyTab_hw", [] { return wlOpisyTab.hw; }, 1, true, 0.5f},
      {"CB_wlOpisyTab_he", [] { return wlOpisyTab.he; }, 0.45f, true, 0.1f},
      {"CB_wlOpisyTab_we", [] { return wlOpisyTab.we; }, 0.35f, true, 0.1f},
      {"CB_wlOpisyTab_hwe", [] { return wlOpisyTab.hwe; }, 1, true, 0.5f},
      {"CB_wlOpisyTab_hz", [] { return wlOpisyTab.hz; }, 0.45f, true, 0.1f},
      {"CB_wlOpisyTab_wz", [] { return wlOpisyTab.wz; }, 0.3f, true, 0.1f},
      {"CB_wlOpisyTab_ht", [] { return wlOpisyTab.ht; }, 0.45f, true, 0.1f},
      {"CB_wlOpisyTab_wt", [] { return wlOpisyTab.wt; }, 0.3f, true, 0.1f},
      {"CB_wlOpisyTab_ho", [] { return wlOpisyTab.ho; }, 0.35f, true, 0.1f},
      {"CB_wlOpisyTab_wo", [] { return wlOpisyTab.wo; }, 0.25f, true, 0.1f},
      {"E_Mas_xo", [] { return wlMas.Mas_xo; }, 5, false, 0},
      {"E_Mas_yo", [] { return wlMas.Mas_yo; }, 30, false, 0},
      {"E_hmax_Slupki", [] { return wlMas.hmax_Slupki; }, 3, false, 0},
      {"E_hmax_Bilans", [] { return wlMas.hmax_Bilans; }, 8, false, 0},
      {"E_FrW_xo", [] { return wlMas.FrW_xo; }, 5, false, 0},
      {"E_FrW_yo", [] { return wlMas.FrW_yo; }, 50, false, 0},
      {"E_FrWhmax_Slupki", [] { return wlMas.FrWhmax_Slupki; }, 8, false, 0},
      {"E_FrWhmax_Bilans", [] { return wlMas.FrWhmax_Bilans; }, 3, false, 0},
  };
  for (const RegulaPola& r : reguly) {
    ASSERT_NE(f.Pole(r.pole), nullptr) << r.pole;
    f.UstawTekst(r.pole, "abc");
    f.Zastosuj();
    EXPECT_FLOAT_EQ(r.ustawienie(), r.domyslna) << r.pole << " unreadable";
    f.UstawTekst(r.pole, "");
    f.Zastosuj();
    EXPECT_FLOAT_EQ(r.ustawienie(), r.domyslna) << r.pole << " empty";
    f.UstawTekst(r.pole, "12.5");
    f.Zastosuj();
    EXPECT_FLOAT_EQ(r.ustawienie(), 12.5f) << r.pole << " point";
    f.UstawTekst(r.pole, "11,25");
    f.Zastosuj();
    EXPECT_FLOAT_EQ(r.ustawienie(), 11.25f) << r.pole << " comma";
    f.UstawTekst(r.pole, "-1,5");
    f.Zastosuj();
    EXPECT_FLOAT_EQ(r.ustawienie(), r.zMinimum ? r.minimum : -1.5f) << r.pole << " negative";
    if (r.zMinimum) {
      f.UstawTekst(r.pole, "0.01");
      f.Zastosuj();
      EXPECT_FLOAT_EQ(r.ustawienie(), r.minimum) << r.pole << " below the minimum";
    }
    f.UstawTekst(r.pole, "abc");  // leave the field at its default for the next rows
  }
}

TEST_F(OpcjeNStronyTest, ScalesReferenceLevelAndTheirShownForms) {
  struct Skala {
    const char* tekst;
    float wsp;  // 100 / number, fallback 1 vertically
    const char* pokazana;
  };
  const Skala pion[] = {{"100", 1.0f, "100"}, {"200", 0.5f, "200"}, {"20", 5.0f, "20"},
                        {"0", 1.0f, "100"},   {"x", 1.0f, "100"}};
  for (const Skala& s : pion) {
    f.SkalaPion->setCurrentText(s.tekst);
    f.Zastosuj();
    EXPECT_FLOAT_EQ(WspPionowy(), s.wsp) << s.tekst;
    f.FormShow();
    EXPECT_EQ(f.SkalaPion->currentText().toStdString(), s.pokazana) << s.tekst;
  }
  f.SkalaPoziom->setCurrentText("");
  f.Zastosuj();
  EXPECT_FLOAT_EQ(WspPoziomy(), 0.2f);
  f.FormShow();
  EXPECT_EQ(f.SkalaPoziom->currentText(), "500");
  // hYPP: IM(5, 0); PPRecznie: I(Trunc(RzednaMin - 5 / WspPionowy)).
  wlNiw.RzednaMin = 101.7;
  f.SkalaPion->setCurrentText("50");  // factor 2
  f.CB_kGNiw_hYPP->setCurrentText("q");
  f.E_PPRecznie->setText("12.5");  // not an integer
  f.Zastosuj();
  EXPECT_FLOAT_EQ(hYPP(), 5.0f);
  EXPECT_FLOAT_EQ(kGNiw.PPRecznie, 99.0f);  // Trunc(101.7 - 2.5)
  f.CB_kGNiw_hYPP->setCurrentText("-4");
  f.E_PPRecznie->setText("95");
  f.Zastosuj();
  EXPECT_FLOAT_EQ(hYPP(), 0.0f);
  EXPECT_FLOAT_EQ(kGNiw.PPRecznie, 95.0f);
  // L_PP: Trunc(RzednaMin - hYPP / WspPionowy) as "#########0.00".
  f.CB_kGNiw_hYPP->setCurrentText("3");
  EXPECT_EQ(f.L_PP->text(), "100,00");  // Trunc(101.7 - 1.5)
  f.FormShow();
  EXPECT_EQ(f.Tekst("E_gNiw"), "0,50");
  EXPECT_EQ(f.CB_kGNiw_hYPP->currentText(), "0");
}

}  // namespace
