// The "Bitmapy" tab of the plan options driven through its controls: a scan added from the file
// dialog, its labels, the width typed, moves, the list's pop-up commands and the picks that close
// the dialog.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <filesystem>
#include <fstream>

#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "tarvo2/core/plan_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/route/plan_polaczenia.h"
#include "tarvo2/route/plan_skany.h"
#include "tarvo2/route/ui/opcje_bitmapy.h"
#include "tarvo2/route/ui/opcje_forma.h"

namespace tarvo2 {
namespace {

namespace fs = std::filesystem;

class OpcjeBitmapy : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyProjekt();
    obraz = (fs::temp_directory_path() / "opcje_bitmapy_skan.bmp").string();
    // The file's content is no bitmap; the picture's size comes from the loader set below, 1000 by
    // 500 pixels whatever the path.
    std::ofstream(obraz) << "bmp";
    PortySkanow().WczytajObraz = [](const std::string&, plat::Bitmap& b) {
      b = plat::Bitmap(1000, 500);
      return true;
    };
  }
  void TearDown() override {
    // The ports are global and the tests put lambdas in them, one holding references to a test's
    // locals, so they are emptied before the next test.
    PortySkanow() = {};
    PolaczeniaEkranuT = {};
    fs::remove(obraz);
  }
  std::string obraz;
  plat::ScriptedQuestionPort port;
  // Declared after the port, so it is destroyed first and the port outlives it.
  plat::QuestionPortGuard g{port};
  // The expected texts, such as "200,00", and the typed "2,5" need the comma as the decimal
  // separator.
  txt::DecimalSeparatorGuard przecinek{','};
};

TEST_F(OpcjeBitmapy, AddedScanIsListedPlacedAndScaledThroughTheTab) {
  TOpcjeT d;
  TBitmapyT& b = *d.Bitmapy;
  d.show();
  // A tab widget hides the pages that are not current, so without this the isVisibleTo check after
  // adding the scan would fail.
  d.PC_Opcje->setCurrentIndex(4);
  EXPECT_EQ(d.PC_Opcje->tabText(4).toStdString(), "Bitmapy");
  EXPECT_FALSE(b.GB_Wlasciwosci->isVisibleTo(&d));  // no image yet
  EXPECT_EQ(b.L_Sciezka->text().toStdString(), "..");
  // Queued before the click, because the file dialog is asked for inside it.
  port.AnswerFile(obraz);
  b.B_DodajSkan->click();
  EXPECT_EQ(port.Asked().back().request.filter,
            "Bitmaps (*.bmp)|*.bmp|Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf");
  ASSERT_EQ(b.LB_ListaSkany->count(), 1);
  EXPECT_EQ(b.LB_ListaSkany->item(0)->text().toStdString(), "1. " + obraz);
  EXPECT_TRUE(b.GB_Wlasciwosci->isVisibleTo(&d));
  EXPECT_TRUE(b.CB_Pokaz->isChecked());
  // Height comes first: 500 by 1000 pixels give 100 by 200 m, that is 0.2 m a pixel.
  EXPECT_EQ(b.L_Rozmiar->text().toStdString(), "Rozmiar h = 100,00  l = 200,00[m]");
  EXPECT_EQ(b.L_WidthHeight->text().toStdString(), "Wielkość h = 500,00  l = 1000,00  punktów(pixeli)");
  EXPECT_TRUE(ProjektZmieniony);

  std::string pytanie;
  PolaczeniaEkranuT.PytanieWprowadz = [&](const std::string& p, std::string& w) {
    pytanie = p;
    EXPECT_EQ(w, "200,00");
    // A negative width ends as 1 m, and the height follows the picture's 2:1 ratio, 0.5 m.
    w = "-0,5";
    return true;
  };
  b.B_Szerokosc->click();
  EXPECT_EQ(pytanie, "Podaj szerokość skanu [m]   l= ");
  EXPECT_DOUBLE_EQ(wlSkan.x2 - wlSkan.x1, 1.0);
  EXPECT_DOUBLE_EQ(wlSkan.y2 - wlSkan.y1, 0.5);

  // One click each way with this step takes the corner from (0, 0) to (2.5, -2.5), while xb stays
  // at 0.
  b.CB_KrokWsp->setCurrentText("2,5");
  b.B_XPlus->click();
  b.B_YMinus->click();
  EXPECT_DOUBLE_EQ(wlSkan.x1, 2.5);
  EXPECT_DOUBLE_EQ(wlSkan.y1, -2.5);
  EXPECT_DOUBLE_EQ(wlSkan.xb, 0.0);
  EXPECT_EQ(b.L_wlSkan_x1->text().toStdString(), "2,50");

  // the corner typed as a geodetic point
  PolaczeniaEkranuT.Wprowadz = [](const std::string& p, const std::vector<std::string>& e,
                                  std::vector<std::string>& w) {
    EXPECT_EQ(p, "Wprowadź współrzędne lewego dolnego narożnika skanu.");
    EXPECT_EQ(e[0], "X  ....................");
    // Geodetic X points north, so the first value, 10, lands in y1 and the second, 20, in x1.
    w = {"10", "20"};
    return true;
  };
  b.B_ZmienLD->click();
  EXPECT_DOUBLE_EQ(wlSkan.x1, 20);
  EXPECT_DOUBLE_EQ(wlSkan.y1, 10);
  PolaczeniaEkranuT.Wprowadz = [](const std::string&, const std::vector<std::string>&,
                                  std::vector<std::string>& w) {
    w = {"abc", "20"};
    return true;
  };
  b.B_ZmienPunkt->click();
  EXPECT_EQ(port.Messages().back(), "Nieprawidłowe dane!");
  d.close();
}

TEST_F(OpcjeBitmapy, PopupCommandsNeedASelectionAndDeletingTheOnlyScanClearsIt) {
  TOpcjeT d;
  TBitmapyT& b = *d.Bitmapy;
  d.show();
  port.AnswerFile(obraz);
  b.B_DodajSkan->click();
  // Row -1 leaves nothing selected, so both commands only show their message and the scan stays
  // for the real deletion below.
  b.LB_ListaSkany->setCurrentRow(-1);
  b.M_UsunSkan->trigger();
  EXPECT_EQ(port.Messages().back(), "Wskaż skan do usunięcia.");
  b.M_WskazPlik->trigger();
  EXPECT_EQ(port.Messages().back(), "Wskaż skan do zmiany.");
  b.LB_ListaSkany->setCurrentRow(0);
  b.M_UsunSkan->trigger();
  EXPECT_EQ(b.LB_ListaSkany->count(), 0);
  EXPECT_FALSE(wlSkan.Wczytany);
  EXPECT_EQ(b.L_Sciezka->text().toStdString(), "..");
  d.close();
}

TEST_F(OpcjeBitmapy, PicksOnThePlanCloseTheDialogAndStoreThePlacement) {
  TOpcjeT d;
  TBitmapyT& b = *d.Bitmapy;
  d.show();
  port.AnswerFile(obraz);
  b.B_DodajSkan->click();
  // With no step chosen the click moves the scan by 1 m, the value looked for in the stored scan.
  b.B_XPlus->click();
  b.B_SkalaOdleglosc->click();
  EXPECT_FALSE(d.isVisible());
  EXPECT_TRUE(TrybyT.TrybSkalowanie1);
  EXPECT_DOUBLE_EQ(Skany[0].x1, 1.0);  // stored when the dialog closed
  // Shown again because the first pick closed it, so the second pick's closing can be seen.
  d.show();
  b.B_WskazPunkt->click();
  EXPECT_FALSE(d.isVisible());
  EXPECT_TRUE(TrybyT.TrybPunktWstawienia);
}

}  // namespace
}  // namespace tarvo2
