/*
 * Tests how a profile drawing is divided into sheets and printed, from the sheet size through the
 * sheet count to the pages of a real PDF. The fixture loads a small profile into the global state
 * and sends screen drawing to a recording canvas. The print tests fix the sheet size, recompute
 * the count, print through a Qt printer and then read the PDF's raw bytes to count and measure its
 * pages. The last test reaches the same settings through the dialog instead.
 */
#include <gtest/gtest.h>

#include <QPrinter>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "common/platform/qt/qt_dialogs.h"
#include "common/platform/recording_canvas.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/widok_niwelety_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/profile/arkusz_n.h"
#include "tarvo2/profile/ekran_n.h"
#include "tarvo2/profile/niweleta_porty.h"
#include "tarvo2/profile/niweleta_przelicz.h"
#include "tarvo2/profile/opcje_n.h"
#include "tarvo2/profile/ui/druk_n_qt.h"
#include "tarvo2/profile/ui/ustaw_n.h"

using namespace tarvo2;

namespace {

class ArkuszUiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyProjekt();
    ResetujWidokNiwelety();
    PrzywrocDomyslnePorty();
    // Comes after the defaults are restored, which would otherwise overwrite these hooks.
    InstalujPortyArkuszaN();
    litery = {};
    // Only the character '1' gets a glyph, with a single entry; the rest of the table stays reset.
    auto& a = litery[static_cast<unsigned char>('1')];
    a.count = 1;
    a.width = 20;
    a.x2[0] = 10;
    a.y2[0] = 67;
    WyjsciaN() = {&ekran, nullptr, &litery};
    // Texts in the order station, level, description, radius: the line climbs 2 over the first
    // 100, falls 2 over the next, and has radius 1000 at the middle point.
    WierszeNiwelety = {{"0", "100", "", "0"}, {"100", "102", "", "1000"}, {"200", "100", "", "0"}};
    wlNiw.Liczba = 3;
    WierszeTerenu = {{"0", "99"}, {"200", "99.5"}};
    wlTer.Liczba = 2;
    wlNiw.Zmieniona = true;
    // Runs once rows, counts and the changed flag are set, so the tests start from a computed
    // profile.
    PrzeliczNiwelety();
  }
  void TearDown() override {
    // The outputs point at members of this fixture, so they are cleared before it is destroyed.
    WyjsciaN() = {};
    PrzywrocDomyslnePorty();
  }
  plat::RecordingCanvas ekran{800, 600};
  fonts::TabelaLiter litery{};
};

// Counts page objects by plain text search, which works as long as the PDF writes them
// uncompressed and with this exact spacing.
int StronyPdf(const std::string& plik) {
  std::ifstream f(plik, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  const std::string s = ss.str();
  int n = 0;
  // The search text is also the start of "/Type /Pages", the page tree node, so those 12
  // characters are compared and such hits are not counted.
  for (size_t p = s.find("/Type /Page"); p != std::string::npos; p = s.find("/Type /Page", p + 1))
    if (s.compare(p, 12, "/Type /Pages") != 0) ++n;
  return n;
}

TEST_F(ArkuszUiTest, PrintAllSheetsToPdfGivesOnePagePerSheet) {
  // User sheet 21 x 29.7 cm with a 1 cm margin: the drawing of 45 cm needs 3 sheets.
  UstawPas(pArkuszUser, true);
  kGNiw.ArkuszX_User = 21;
  kGNiw.ArkuszY_User = 29.7f;
  wlNiw.MarginesArkusza = 1;
  WidokN.ArkuszSzerokosc = 21;
  WidokN.ArkuszWysokosc = 29.7;
  PrzeliczArkusze();
  // One centimetre of the 21 goes to the margin: 45 / 20 = 2.25, cut to 2, plus 1 gives 3.
  ASSERT_EQ(WidokN.LiczbaArkuszyN,
            static_cast<int32_t>(DlugoscRysunkuNiwelety() / 20.0f) + 1);
  ASSERT_EQ(WidokN.LiczbaArkuszyN, 3);
  WidokN.TrybArkuszaN = true;
  const std::string plik =
      (std::filesystem::temp_directory_path() / "drogi_psheet_profil.pdf").string();
  // A PDF left by an earlier run must not be able to satisfy the page count.
  std::filesystem::remove(plik);
  QPrinter drukarka(QPrinter::HighResolution);
  plat::ConfigurePdfPrinter(drukarka, plik, 210, 297, 300);
  TZadanieDrukuQt zadanie(drukarka);
  const auto przerysuj = [this] { PrzerysujNiweleteNa({&ekran, 800, 600, {}}); };
  ASSERT_TRUE(DrukujWszystkoN(zadanie, "NOWY PROJEKT ArkuszALL", przerysuj));
  EXPECT_EQ(WidokN.DrukarkaDpiX, 300);
  EXPECT_NEAR(WidokN.DrukarkaPikseliNaCmX, 300 / 2.54, 1e-9);
  EXPECT_EQ(StronyPdf(plik), 3);
}

// Page sizes of a PDF in points, from its /MediaBox entries.
std::vector<std::pair<double, double>> RozmiaryStronPdf(const std::string& plik) {
  std::ifstream f(plik, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  const std::string s = ss.str();
  std::vector<std::pair<double, double>> w;
  // The four groups are left, bottom, right and top, so width is group 3 minus group 1 and height
  // is group 4 minus group 2.
  const std::regex wzor(R"(/MediaBox\s*\[\s*([-0-9.]+)\s+([-0-9.]+)\s+([-0-9.]+)\s+([-0-9.]+)\s*\])");
  for (auto it = std::sregex_iterator(s.begin(), s.end(), wzor); it != std::sregex_iterator(); ++it)
    w.push_back({std::stod((*it)[3]) - std::stod((*it)[1]), std::stod((*it)[4]) - std::stod((*it)[2])});
  return w;
}

// The automatic sheet is the printer's page: its width in cm is page pixels / (dpi / 2.54), the
// count Trunc(length / (width - margin)) + 1, and every sheet is one page of that size.
TEST_F(ArkuszUiTest, AutomaticSheetFromThePdfPageGivesOnePagePerSheetOfThatSize) {
  struct Przypadek {
    double szerMm;
    double wysMm;
    int32_t dpi;
  };
  // Portrait gives 45 / 20 = 2.25, so 3 sheets; landscape gives 45 / 28.7 = 1.57, so 2. The third
  // case halves the resolution, which must leave the size in centimetres and the count unchanged.
  const Przypadek przypadki[] = {{210, 297, 300}, {297, 210, 300}, {210, 297, 150}};
  for (const Przypadek& p : przypadki) {
    UstawPas(pArkuszUser, false);
    wlNiw.MarginesArkusza = 1;
    const std::string plik =
        (std::filesystem::temp_directory_path() / "drogi_psheet_auto.pdf").string();
    std::filesystem::remove(plik);
    QPrinter drukarka(QPrinter::HighResolution);
    plat::ConfigurePdfPrinter(drukarka, plik, p.szerMm, p.wysMm, p.dpi);
    const plat::PrinterMetrics m = plat::PrinterMetricsOf(drukarka);
    UstawMetrykiDrukarki(m);
    UstawRozmiarArkusza(m);
    // Independent sheet metrics: the page in cm from the millimetres asked for.
    EXPECT_NEAR(WidokN.ArkuszSzerokosc, p.szerMm / 10.0, 0.02) << p.szerMm;
    // The tolerance covers a page rounded to whole pixels: at 150 dpi one pixel is 2.54 / 150 =
    // 0.017 cm.
    EXPECT_NEAR(WidokN.ArkuszWysokosc, p.wysMm / 10.0, 0.02) << p.wysMm;
    EXPECT_NEAR(WidokN.DrukarkaPikseliNaCmX, p.dpi / 2.54, 1e-9);
    EXPECT_NEAR(WidokN.DrukarkaPikseliNaCmY, p.dpi / 2.54, 1e-9);
    PrzeliczArkusze();
    const int32_t arkusze = static_cast<int32_t>(std::trunc(
                                DlugoscRysunkuNiwelety() / (WidokN.ArkuszSzerokosc - 1.0))) + 1;
    ASSERT_EQ(WidokN.LiczbaArkuszyN, arkusze);
    EXPECT_EQ(arkusze, p.szerMm < 250 ? 3 : 2);  // 45 cm of drawing
    WidokN.TrybArkuszaN = true;
    TZadanieDrukuQt zadanie(drukarka);
    // The redraw asks the same printer for the sheet size.
    const auto przerysuj = [this, m] { PrzerysujNiweleteNa({&ekran, 800, 600, m}); };
    ASSERT_TRUE(DrukujWszystkoN(zadanie, "NOWY PROJEKT ArkuszALL", przerysuj));
    EXPECT_EQ(StronyPdf(plik), arkusze);
    // Checked again after printing, because the redraw is handed the metrics too and must not end
    // up with another count.
    EXPECT_EQ(WidokN.LiczbaArkuszyN, arkusze);
    const auto rozmiary = RozmiaryStronPdf(plik);
    // The scan picks up each /MediaBox wherever it stands in the file, so only a lower bound holds
    // for their number, while each one found must have the page size.
    ASSERT_GE(rozmiary.size(), static_cast<size_t>(arkusze));
    for (const auto& [b, h] : rozmiary) {
      // PDF points are 1/72 inch: 210 mm is 210 / 25.4 * 72 = 595.3 points.
      EXPECT_NEAR(b, p.szerMm / 25.4 * 72, 1.0);
      EXPECT_NEAR(h, p.wysMm / 25.4 * 72, 1.0);
    }
  }
}

TEST_F(ArkuszUiTest, PrintSettingsDialogFixesSheetAndCount) {
  TUstawN f;
  f.Drukarka = [] { return plat::PrinterMetrics{}; };  // no printer
  std::vector<std::string> lista;
  f.ListaArkuszy = [&](const std::vector<std::string>& l) { lista = l; };
  f.show();
  EXPECT_EQ(f.L_OpisArkuszAUTO->text().toStdString(), "Rozmiar h=28,0; b=21,0[cm]");
  EXPECT_TRUE(f.RB_ArkuszAuto->isChecked());
  f.E_ArkuszX_User->setText("5");
  // In Qt, setText does not emit textEdited, so the signal is raised by hand to imitate typing.
  emit f.E_ArkuszX_User->textEdited("5");  // typing selects the user sheet
  EXPECT_TRUE(f.RB_ArkuszUser->isChecked());
  f.E_ArkuszY_User->setText("x");
  f.E_DxZakladDruk->setText("1");
  f.Powrot->click();
  EXPECT_FLOAT_EQ(kGNiw.ArkuszX_User, 10.0f);  // raised to 10
  EXPECT_FLOAT_EQ(kGNiw.ArkuszY_User, 10.0f);  // unreadable: 10
  EXPECT_DOUBLE_EQ(WidokN.ArkuszSzerokosc, 10.0);
  EXPECT_EQ(WidokN.DrukarkaDpiX, 300);
  // Length 45 cm on a 10 cm sheet with 1 cm margin: Trunc(45 / 9) + 1.
  EXPECT_EQ(WidokN.LiczbaArkuszyN, static_cast<int32_t>(DlugoscRysunkuNiwelety() / 9.0f) + 1);
  ASSERT_EQ(static_cast<int32_t>(lista.size()), WidokN.LiczbaArkuszyN);
  // Sheet names count from 1, while the current sheet index checked below starts at 0.
  EXPECT_EQ(lista.front(), "Arkusz 1");
  EXPECT_EQ(WidokN.BiezacyArkuszN, 0);
}

}  // namespace
