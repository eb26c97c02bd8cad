// "Cofka niweleta", the listing of the profile's undo journal, driven through its buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/profile/niweleta_edycja.h"
#include "tarvo2/profile/niweleta_porty.h"
#include "tarvo2/profile/niweleta_przelicz.h"
#include "tarvo2/profile/ui/cofka_forma.h"
#include "tarvo2/profile/undo_redo.h"

using namespace tarvo2;

namespace {

// Each test starts from a new project and leaves one behind, so steps recorded by one test cannot
// show up in the journal of the next.
class CofkaFormaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyProjekt();
    PrzywrocDomyslnePorty();
  }
  void TearDown() override { ZmienneProg.NowyProjekt(); }
  // An empty memo still gives one empty string here, because the split keeps empty parts; blank
  // lines therefore count in the indexes used below.
  static std::vector<std::string> Linie(const TNUndoRedoForma& f) {
    std::vector<std::string> l;
    for (const QString& s : f.Memo->toPlainText().split('\n')) l.push_back(s.toStdString());
    return l;
  }
};

TEST_F(CofkaFormaTest, AnEmptyJournalSaysSo) {
  TNUndoRedoForma f;
  std::vector<std::string> linie;
  std::string poz, ilosc;
  // exec() blocks in its own event loop, so the readings and clicks are queued beforehand and run
  // once the dialog is up. Without the closing click on Button1 exec() would not return.
  QTimer::singleShot(0, [&] {
    poz = f.L_CofkaPoz->text().toStdString();
    ilosc = f.L_CofkaIlosc->text().toStdString();
    linie = Linie(f);
    f.Button1->click();
  });
  EXPECT_EQ(f.exec(), QDialog::Accepted);
  EXPECT_EQ(f.windowTitle().toStdString(), "Cofka niweleta");
  EXPECT_EQ(f.B_Regen->text().toStdString(), "Odśwież");
  EXPECT_EQ(f.Button1->text().toStdString(), "Powrót");
  EXPECT_EQ(poz, "-1");
  EXPECT_EQ(ilosc, "0");
  EXPECT_EQ(linie, (std::vector<std::string>{"", "Brak pozycji cofki do wyświetlenia"}));
}

TEST_F(CofkaFormaTest, StepsNewestFirstAndRefreshShowsAnUndo) {
  ASSERT_TRUE(DodajPunktGNiw("a", 0, 100, 0));
  ASSERT_TRUE(DodajPunktGNiw("b", 200, 104, 0));
  TNUndoRedoForma f;
  std::vector<std::string> przed, po;
  std::string pozPrzed, pozPo, iloscPo;
  QTimer::singleShot(0, [&] {
    pozPrzed = f.L_CofkaPoz->text().toStdString();
    przed = Linie(f);
    // The undo goes straight to the journal behind the open form; the click on B_Regen then makes
    // the form read it again.
    NUndoRedo.Cofnij();
    f.B_Regen->click();
    pozPo = f.L_CofkaPoz->text().toStdString();
    iloscPo = f.L_CofkaIlosc->text().toStdString();
    po = Linie(f);
    f.Button1->click();
  });
  EXPECT_EQ(f.exec(), QDialog::Accepted);
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(pozPrzed, "1");
  EXPECT_EQ(pozPo, "0");
  EXPECT_EQ(iloscPo, "2");  // the undone step stays as a redo step
  // four lines a step, the newest first
  ASSERT_EQ(przed.size(), 8u);
  // With four lines a step, index 1 is the heading of the newest step and index 5 (4 + 1) that of
  // the older one. Positions count from 0, so two additions end at position 1.
  EXPECT_EQ(przed[1], "  Poz. =1   GNiwDodaj");
  EXPECT_EQ(przed[3].substr(0, 30), "--NN--------  Nr = 1;  Opis=b;");
  EXPECT_EQ(przed[5], "  Poz. =0   GNiwDodaj");
  EXPECT_EQ(po, przed);  // the listing holds the redo step too
}

}  // namespace
