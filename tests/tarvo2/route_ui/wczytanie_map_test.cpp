// The underlay dialog driven through its controls: the file, the layer list, the filter, the
// preview, the import, a layer's colour and visibility, and a bad file that changes nothing.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "common/platform/dialogs.h"
#include "common/platform/qt/praca_formy.h"
#include "common/platform/qt/string_grid.h"
#include "common/platform/recording_canvas.h"
#include "common/text/numbers.h"
#include "tarvo2/core/plan_stan.h"
#include "tarvo2/core/projekt_dodatki_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/route/plan_ekran.h"
#include "tarvo2/route/plan_opisy.h"
#include "tarvo2/route/ui/wczytanie_map.h"
#include "tests/support/praca_formy_mapy.h"

namespace tarvo2 {
namespace {

namespace fs = std::filesystem;

const std::string kMapa = std::string(DROGI_FIXTURES) + "/dxf/podklad_mapa.dxf";

class WczytanieMap : public ::testing::Test {
 protected:
  void SetUp() override { ZmienneProg.NowyProjekt(); }
  bool Zawiera(const TWczytanieMap& f, const std::string& linia) {
    const auto l = f.LiniePodgladu();
    return std::find(l.begin(), l.end(), linia) != l.end();
  }
  plat::ScriptedQuestionPort port;
  plat::QuestionPortGuard g{port};
  txt::DecimalSeparatorGuard przecinek{','};
};

TEST_F(WczytanieMap, FileLayersPreviewAndImportThroughTheButtons) {
  TWczytanieMap f;
  f.show();
  EXPECT_EQ(f.PageControl1->currentWidget(), f.TabSheet2);  // no underlay yet
  EXPECT_EQ(f.Plik(), "..");
  port.AnswerFile(kMapa);
  f.B_WskazPlik->click();
  EXPECT_EQ(f.Plik(), kMapa);
  EXPECT_EQ(kTrasa.PlikPodkladu, kMapa);
  EXPECT_EQ(port.Asked().back().request.filter, "Plik Dxf  |*.dxf|Wszystkie pliki|*.*");

  f.B_PokazWarstwy->click();
  EXPECT_EQ(f.LiniePodgladu(), (std::vector<std::string>{"MAPA_budynki", "MAPA_drogi", "INNE", "MAPA_rowy"}));

  f.E_Warstwa->setText("m");
  f.B_PokazObiekty->click();
  EXPECT_EQ(f.LiniePodgladu(), (std::vector<std::string>{"", "Pole warstwa musi zawierać min 2 znaki."}));
  f.B_Wprowadz->click();
  EXPECT_TRUE(LiniePodkladu.empty());
  EXPECT_TRUE(f.isVisible());

  f.E_Warstwa->setText("map");
  f.B_PokazObiekty->click();
  EXPECT_TRUE(Zawiera(f, "Linii  ....................... 4 szt. "));
  EXPECT_TRUE(Zawiera(f, "Łuków  ....................... 1 szt. "));
  EXPECT_TRUE(Zawiera(f, "LINIA (MAPA_drogi) X1= 5,000 Y1= 0,000 X2= 5,000 Y2= 10,000"));
  EXPECT_TRUE(LiniePodkladu.empty());  // the preview stores nothing

  f.B_Wprowadz->click();
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(LiniePodkladu.size(), 9u);
  EXPECT_EQ(LukiPodkladu.size(), 2u);
  EXPECT_TRUE(ProjektZmieniony);
  ASSERT_EQ(f.SG_Wa->RowCount(), 4);
  EXPECT_EQ(f.SG_Wa->Cells(1, 1), "MAPA_budynki  (2 linii; 0 łuków)");
  EXPECT_EQ(f.SG_Wa->Cells(1, 3), "MAPA_rowy  (5 linii; 1 łuków)");
  EXPECT_EQ(f.SG_Wa->Cells(3, 2), " T");

  // shown again: the layer page and the file in the caption
  f.show();
  EXPECT_EQ(f.PageControl1->currentWidget(), f.TabSheet1);
  EXPECT_EQ(f.Plik(), kMapa);
}

TEST_F(WczytanieMap, HiddenLayerIsNotDrawnAndAColourIsChosenInItsCell) {
  WarstwyPodkladu = {{"A", 0x0000FF, true}, {"B", 0x00FF00, true}};
  LiniePodkladu = {{0, 0, 10, 0, 0}, {0, 5, 10, 5, 1}, {0, 9, 10, 9, 1}};
  TWczytanieMap f;
  f.show();
  EXPECT_EQ(f.PageControl1->currentWidget(), f.TabSheet1);
  emit f.SG_Wa->cellClicked(2, 3);
  EXPECT_FALSE(WarstwyPodkladu[1].Widoczna);
  EXPECT_EQ(f.SG_Wa->Cells(3, 2), " N");
  port.AnswerColor(0x123456);
  emit f.SG_Wa->cellClicked(1, 2);
  EXPECT_EQ(WarstwyPodkladu[0].Kolor, 0x123456);
  f.B_Powrot->click();
  plat::RecordingCanvas plotno(800, 600);
  PlotnoT = &plotno;
  RysujPodklad();
  PlotnoT = nullptr;
  const auto l = plotno.CallsOf(plat::CallKind::LineTo);
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0].pen.color, 0x123456);
}

TEST_F(WczytanieMap, BadFileKeepsTheUnderlayAndSaysWhy) {
  const fs::path p = fs::temp_directory_path() / "wczytanie_map_zly.dxf";
  std::ofstream(p, std::ios::binary) << "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nLINE\r\n  8\r\nMAPA\r\n 10\r\n";
  LiniePodkladu = {{1, 1, 2, 2, 0}};
  WarstwyPodkladu = {{"STARA", 0x808080, true}};
  TWczytanieMap f;
  f.show();
  port.AnswerFile(p.string());
  f.B_WskazPlik->click();
  f.E_Warstwa->setText("MAPA");
  f.CB_UsunAktualny->setChecked(true);
  f.B_Wprowadz->click();
  EXPECT_TRUE(f.isVisible());
  ASSERT_FALSE(f.LiniePodgladu().empty());
  EXPECT_EQ(f.LiniePodgladu()[0], "Błąd! Sprawdz czy ścieżka do pliku jest poprawna.");
  EXPECT_EQ(LiniePodkladu.size(), 1u);
  EXPECT_EQ(WarstwyPodkladu.size(), 1u);
  // a file that does not exist
  port.AnswerFile((fs::temp_directory_path() / "wczytanie_map_brak.dxf").string());
  f.B_WskazPlik->click();
  EXPECT_EQ(f.LiniePodgladu()[0], " Plik " + (fs::temp_directory_path() / "wczytanie_map_brak.dxf").string() + " nie istnieje!");
  fs::remove(p);
}

// While an import runs (its progress shown at once here, as after a second of a large map) a
// second "Wprowadź dane", "Pokaż obiekty", Esc and closing the window start and end nothing; the
// one import stores each line of the map once and closes the dialog.
TEST_F(WczytanieMap, ASecondClickWhileTheImportRunsStartsNothing) {
  const fs::path p = fs::temp_directory_path() / "wczytanie_map_duzy.dxf";
  {
    std::ofstream f(p, std::ios::binary);
    f << "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n";
    for (int i = 0; i < 1500; ++i)
      f << "  0\r\nLINE\r\n  8\r\nMAPA\r\n 10\r\n" << 7500000 + i << ".25\r\n 20\r\n5800000.5\r\n 11\r\n"
        << 7500000 + i << ".75\r\n 21\r\n" << 5800003 + i % 7 << ".5\r\n";
    f << "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
  }
  TWczytanieMap f;
  f.show();
  f.Praca->PokazPoMs = 0;
  port.AnswerFile(p.string());
  f.B_WskazPlik->click();
  f.E_Warstwa->setText("map");
  drogi_test::TProbyWTrakcie proby;
  bool pusty = false;  // nothing stored, nothing listed while the import runs
  drogi_test::ProbujWTrakcieCzytania(f, proby, [&] { pusty = LiniePodkladu.empty() && f.LiniePodgladu().empty(); });
  f.B_Wprowadz->click();
  EXPECT_EQ(proby.proby, 1);
  EXPECT_FALSE(proby.wlaczony);
  EXPECT_TRUE(proby.postep);
  EXPECT_TRUE(proby.otwarty);
  EXPECT_TRUE(pusty);
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(f.LiniePodgladu().empty());
  EXPECT_EQ(LiniePodkladu.size(), 1500u);
  EXPECT_FALSE(f.PB_Postep->isVisible());
  EXPECT_TRUE(f.B_Wprowadz->isEnabled());
  fs::remove(p);
}

// An Esc or a click on "Wprowadź dane" or "Zamknij" given late in "Pokaż obiekty", which reaches
// the form only after the reading: the preview stays on screen, nothing is imported, the form
// stays open.
TEST_F(WczytanieMap, AKeyOrClickGivenLateInThePreviewDoesNothingAfterIt) {
  for (const auto& p : drogi_test::PozneDzialania<TWczytanieMap>()) {
    ZmienneProg.NowyProjekt();
    TWczytanieMap f;
    f.show();
    port.AnswerFile(kMapa);
    f.B_WskazPlik->click();
    f.E_Warstwa->setText("map");
    p.daj(f);
    f.B_PokazObiekty->click();
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_TRUE(f.isVisible()) << p.nazwa;
    EXPECT_TRUE(LiniePodkladu.empty()) << p.nazwa;
    EXPECT_TRUE(Zawiera(f, "Linii  ....................... 4 szt. ")) << p.nazwa;
    EXPECT_TRUE(f.B_Wprowadz->isEnabled()) << p.nazwa;
  }
}

}  // namespace
}  // namespace tarvo2
