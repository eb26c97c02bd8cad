// "Opcje rysunkowe" driven headless through its controls.
#include <QApplication>

#include <gtest/gtest.h>

#include "common/platform/dialogs.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/screen/opcje.h"
#include "pelago/screen/ui/opcje_rysunkowe.h"

namespace pelago {
namespace {

// Drives one options dialog through its own controls and reads the results from the global
// settings. Each test starts from a fresh model, types or clicks, then applies the entries with a
// button or by closing the window, and compares the globals with what was entered. Redraw requests
// only raise a counter, and colour or folder questions are answered from a scripted port.
class Opcje : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyModel();
    d_.Przerysuj = [this] { ++przerysowania_; };
  }
  // Declared before the guard, which takes a reference to it, so the port is constructed first and
  // destroyed last.
  plat::ScriptedQuestionPort port_;
  plat::QuestionPortGuard g_{port_};
  TOpcjeRysunkowe d_;
  int przerysowania_ = 0;
};

TEST_F(Opcje, TextsBecomeSettingsWithDefaultsAndMinimaOnClosing) {
  struct P {
    const char* roz;
    float wynik;
  };
  // Unreadable text gives the default 0.4, zero is raised to the minimum 0.01, and a decimal comma
  // is accepted.
  for (const P& p : {P{"abc", 0.4f}, P{"0", 0.01f}, P{"1,25", 1.25f}}) {
    d_.show();
    d_.ISTN.CB_roz->setCurrentText(p.roz);
    d_.close();  // the close box: applied, not redrawn
    EXPECT_NEAR(wlT.WysokoscTekstu, p.wynik, 1e-6) << p.roz;
  }
  EXPECT_EQ(przerysowania_, 0);
  struct Q {
    const char *za, *odl;
    int32_t pZa;
    float pOdl;
  };
  // Limits hold at both ends: 7 becomes 3 and 250 becomes 100, while -2 and unreadable text give a
  // count of 0, and 0 or unreadable text gives a spacing of 1.
  for (const Q& q : {Q{"7", "250", 3, 100.0f}, Q{"x", "x", 0, 1.0f}, Q{"-2", "0", 0, 1.0f}}) {
    d_.show();
    d_.CB_PPZa->setCurrentText(q.za);
    d_.CB_PoprzeczWspOdl->setCurrentText(q.odl);
    d_.Powrot->click();
    EXPECT_EQ(wlpro.IloscPoprzeczekPo, q.pZa) << q.za;
    EXPECT_EQ(wlpro.RozstawPoprzeczek, q.pOdl) << q.odl;
  }
  // One redraw for each of the three Powrot clicks; the closings before them added none.
  EXPECT_EQ(przerysowania_, 3);
  // the preview controls keep what they showed
  wlpro.IloscPoprzeczekPo = 2;
  d_.show();
  // The last row typed -2, which was stored as 0, and the setting is now 2: showing the dialog
  // again reloads neither.
  EXPECT_EQ(d_.CB_PPZa->currentText().toStdString(), "-2");
  // the scroll bar of hdop at 5: 0,005 shown, 0.01 stored
  d_.SB_hdop->setValue(5);
  EXPECT_EQ(d_.L_helim->text().toStdString(), "0,005");
  d_.B_Przerys->click();
  EXPECT_FLOAT_EQ(wlNMT.EliminacjaH, 0.01f);
  EXPECT_EQ(przerysowania_, 4);
  d_.close();
}

TEST_F(Opcje, LabelHeightButtonsSwatchesAndLevels) {
  d_.show();
  d_.ISTN.CB_roz->setCurrentText("0,30");
  // 0,30 goes up by 0,03 here and down by 0,03 below; a dot is read as well, but the result is
  // written with a comma.
  d_.ISTN.B_RozPlus->click();
  EXPECT_EQ(d_.ISTN.CB_roz->currentText().toStdString(), "0,33");
  d_.PROJ.CB_roz->setCurrentText("0.30");
  d_.PROJ.B_RozMinus->click();
  EXPECT_EQ(d_.PROJ.CB_roz->currentText().toStdString(), "0,27");
  // a swatch takes the chosen colour; the setting follows at the next apply
  port_.AnswerColor(plat::RGB(10, 20, 30));
  d_.ISTN.s_kLinie->click();
  // The click only recolours the swatch, so the setting must still differ until the apply.
  EXPECT_NE(wlT.KolorLinii, plat::RGB(10, 20, 30));
  d_.B_Przerys->click();
  EXPECT_EQ(wlT.KolorLinii, plat::RGB(10, 20, 30));
  // the defaults button resets the surface colours in the settings, not the swatches
  d_.B_UstawieniaDomyslne->click();
  EXPECT_EQ(wlT.KolorLinii, plat::RGB(120, 120, 120));
  EXPECT_EQ(d_.ISTN.s_kLinie->Kolor(), plat::RGB(10, 20, 30));
  EXPECT_EQ(d_.ShapeTrasaSty->Kolor(), plat::RGB(255, 255, 0));
  // No longer the 0,33 left by the plus button: this text was rewritten, whereas the swatch kept
  // its colour.
  EXPECT_EQ(d_.ISTN.CB_roz->currentText().toStdString(), "0.30");
  d_.close();
  // contour levels: fewer than 80 steps apart or none
  EXPECT_TRUE(ListaPoziomowWarstwic(0.0, 100.0, 1.0).empty());
  // The ends widen outward to multiples of the step: 10.2 goes down to 10 and 12.1 up to 12.5,
  // giving six levels.
  EXPECT_EQ(ListaPoziomowWarstwic(10.2, 12.1, 0.5),
            (std::vector<std::string>{"10", "10,5", "11", "11,5", "12", "12,5"}));
  bool teren = false;
  // A range of 0 to 100 with a step of 1 makes 100 steps, too many for a list, so the combo box
  // stays empty.
  d_.ZakresZ = [&](bool t, double& a, double& b, int32_t& n) {
    teren = t;
    a = 0.0;
    b = 100.0;
    n = 1;
    return true;
  };
  wlT.WarstwiceKrok = 1.0f;
  d_.show();
  EXPECT_EQ(d_.ISTN.CB_WrZMin->count(), 0);
  EXPECT_TRUE(d_.ISTN.Warstwice->isVisibleTo(&d_));
  d_.close();
}

TEST_F(Opcje, CrossSectionPageScalesAndSizes) {
  struct S {
    const char* tekst;
    float skala;
  };
  // Zero, negative and unreadable scales all fall back to 100. The stored inverse follows the
  // scale: 200 gives 0.5 and 100 gives 1.
  for (const S& t : {S{"200", 200.0f}, S{"0", 100.0f}, S{"-5", 100.0f}, S{"x", 100.0f}}) {
    d_.show();
    d_.CB_SkalaX->setCurrentText(t.tekst);
    d_.B_Przerys->click();
    EXPECT_EQ(wlPP.SkalaH, t.skala) << t.tekst;
    EXPECT_FLOAT_EQ(wlPP.OdwrH, 100.0f / t.skala);
    d_.close();
  }
  d_.show();
  EXPECT_EQ(d_.CB_Font_hw->currentText().toStdString(), "0,30");
  d_.B_PowiekszOpisy->click();
  EXPECT_NE(d_.CB_Font_hw->currentText().toStdString(), "0,30");
  EXPECT_EQ(d_.CB_hw->currentText().toStdString(), "1,05");
  EXPECT_FLOAT_EQ(wlPP.WartH, 0.3f);  // the lists change; the values at the next apply
  d_.CB_hw->setCurrentText("1,5");
  d_.Powrot->click();
  EXPECT_FLOAT_EQ(wlPP.Wspolczynnik, 1.5f);
  // The derived size must be recomputed in the same apply as the factor, or the two would
  // disagree.
  EXPECT_FLOAT_EQ(wlPP.BazaRazy, wlPP.Baza * 1.5f);
}

TEST_F(Opcje, DxfPageAndTheRoadChainageSwitch) {
  d_.show();
  d_.RB_NazwaReczna->setChecked(true);
  d_.E_NazT->setText("plan");
  d_.CB_NpT->setChecked(false);
  // The answer has to be queued before the click, because the click itself asks for the folder.
  port_.AnswerFolder("/rysunki");
  d_.B_WskazDirDxf->click();
  EXPECT_EQ(d_.L_DirDxf->text().toStdString(), "/rysunki/");
  d_.RB_DirWskazanie->setChecked(true);
  d_.CB_ZapisDrogowyT->click();
  // This switch acts at the click, before Powrot applies the page.
  EXPECT_EQ(PikietazWKm, 0);
  d_.Powrot->click();
  EXPECT_EQ(wldxf.NazwyDomyslne, 0);
  EXPECT_EQ(wldxf.dirAuto, 0);
  EXPECT_EQ(wldxf.DirDxf, "/rysunki/");
  EXPECT_EQ(wldxf.NazT, "plan");
  EXPECT_EQ(wldxf.NpT, 0);
}

}  // namespace
}  // namespace pelago

namespace pelago {
namespace {

// The dialog fits a 1600x1000 screen whole: on every page each control lies inside the
// dialog, none cut off at the right or bottom edge.
TEST_F(Opcje, FitsA1600By1000ScreenWithEveryControlInside) {
  const QSize hint = d_.sizeHint();
  EXPECT_LE(hint.width(), 1600);
  EXPECT_LE(hint.height(), 1000);
  d_.show();
  QApplication::processEvents();
  EXPECT_LE(d_.frameGeometry().width(), 1600);
  EXPECT_LE(d_.frameGeometry().height(), 1000);
  const QRect wnetrze = d_.rect();
  for (int i = 0; i < d_.Strony->count(); ++i) {
    d_.Strony->setCurrentIndex(i);
    // A page gets its final geometry only once it is shown and its events have run, so measuring
    // earlier could see stale positions.
    QApplication::processEvents();
    int sprawdzone = 0;
    for (QWidget* w : d_.findChildren<QWidget*>()) {
      // Skips controls of the other pages, which are hidden, and separate windows, which need not
      // lie inside the dialog.
      if (!w->isVisible() || w->isWindow()) continue;
      const QRect r(w->mapTo(&d_, QPoint(0, 0)), w->size());
      EXPECT_TRUE(wnetrze.contains(r)) << d_.Strony->tabText(i).toStdString() << ": "
                                       << w->metaObject()->className() << " "
                                       << w->objectName().toStdString() << " at " << r.x() << ","
                                       << r.y() << " " << r.width() << "x" << r.height();
      EXPECT_GT(r.width(), 0);
      EXPECT_GT(r.height(), 0);
      ++sprawdzone;
    }
    // Keeps the page from passing merely because the loop found almost nothing to check.
    EXPECT_GT(sprawdzone, 10);
  }
  d_.close();
}

}  // namespace
}  // namespace pelago
