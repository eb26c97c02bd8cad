// The sheet dialog driven through its controls, and printing all sheets to PDF: one page per
// sheet.
#include <gtest/gtest.h>

#include <QPrinter>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "../sections_view/wspolne.h"
#include "common/platform/dialogs.h"
#include "common/platform/qt/qt_canvas.h"
#include "common/text/numbers.h"
#include "tarvo2/sections/ekran_pp.h"
#include "tarvo2/sections/ui/ustaw_pp.h"

namespace tarvo2::test {
namespace {

class UstawPPForma : public ::testing::Test {
 protected:
  void SetUp() override {
    NowyWidok(&ekran);
    EkranPPPorty() = TEkranPPPorty{};
    PortyPP().RzednaNiweletyGlownej = [](WynikRzednej& w, double pik) {
      w.Poprawna = true;
      w.Pik = pik;
      w.Rzedna = 100.0;
    };
    txt::SetDecimalSeparator(',');
  }
  plat::RecordingCanvas ekran{800, 600};
};

TEST_F(UstawPPForma, ControlsEditTheSheetStateAndOkLaysTheSectionsOut) {
  for (int k = 0; k < 3; ++k) DodajSekcje(100 + 20 * k, 6, 8, {{-5, 102}, {5, 103}}, {});
  TfUstawPP f;
  f.Drukarka = [] { return plat::FallbackPrinterMetrics(); };
  std::vector<std::string> lista;
  f.ListaArkuszy = [&](const std::vector<std::string>& l) { lista = l; };
  int32_t przerysowania = 0;
  f.Przerysuj = [&] { ++przerysowania; };
  plat::ScriptedQuestionPort port;
  plat::QuestionPortGuard g(port);
  wlPPWidok.MLef = 0.7f;
  wlPPWidok.MRht = 0.9f;
  f.show();
  EXPECT_EQ(f.E_BArkusz->text().toStdString(), "21,00");
  EXPECT_EQ(f.E_MLef->text().toStdString(), "0,70");
  f.E_MTop->setText("1,5");
  f.E_MLef->setText("abc");  // not a number: 0, without a word
  f.E_MRht->setText("1e9");  // beyond the file's limit: the margin keeps its value, and says so
  f.RB_RecznieArkusz->setChecked(true);
  f.E_BArkusz->setText("30");
  f.E_HArkusz->setText("20");
  f.E_Nagl[0]->setText("Droga gminna");
  f.E_Stop[2]->setText("Arkusz #nr#");
  f.RB_NL->setChecked(true);
  f.RB_SR->setChecked(true);
  f.CB_DoJedenPlik->setChecked(false);
  f.CB_RysujTab->setChecked(true);
  f.E_PoprawkaNR->setText("5");
  f.RB_JedenPrzek->setChecked(true);
  f.Powrot->click();
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(f.result(), QDialog::Accepted);
  EXPECT_FLOAT_EQ(wlPPWidok.MTop, 1.5f);
  EXPECT_EQ(f.E_MLef->text().toStdString(), "0");
  EXPECT_FLOAT_EQ(wlPPWidok.MLef, 0.0f);
  EXPECT_EQ(f.E_MRht->text().toStdString(), "0,90");
  EXPECT_FLOAT_EQ(wlPPWidok.MRht, 0.9f);
  EXPECT_EQ(port.Messages(), std::vector<std::string>{"Nieprawidłowe dane! Margines prawy [cm]: 1e9 - dopuszczalny "
                                                      "zakres od -100000000 do 100000000."});
  EXPECT_EQ(WidokPP.rArkuszUser, 1);
  EXPECT_FLOAT_EQ(WidokPP.BArkusz, 30.0f);
  EXPECT_FLOAT_EQ(WidokPP.HArkusz, 20.0f);
  EXPECT_EQ(WidokPP.Nagl[0], "Droga gminna");
  EXPECT_EQ(WidokPP.Stop[2], "Arkusz #nr#");
  EXPECT_EQ(WidokPP.WyrownanieNagl, 1);
  EXPECT_EQ(WidokPP.WyrownanieStop, 3);
  EXPECT_EQ(WidokPP.DoJedenPlik, 0);
  EXPECT_EQ(WidokPP.RysujTab, 1);
  EXPECT_FLOAT_EQ(wlPPWidok.PoprawkaNR, 5.0f);
  // One section per sheet, in station order.
  for (int k = 0; k < 3; ++k) EXPECT_EQ(TabelaPP[static_cast<size_t>(k)].NrArkusza, k);
  EXPECT_FALSE(lista.empty());
  EXPECT_EQ(przerysowania, 1);
  // Shown again, the controls read the state back.
  f.show();
  EXPECT_EQ(f.E_MTop->text().toStdString(), "1,50");
  EXPECT_TRUE(f.RB_RecznieArkusz->isChecked());
  EXPECT_TRUE(f.RB_NL->isChecked());
  EXPECT_EQ(f.E_Nagl[0]->text().toStdString(), "Droga gminna");
  f.reject();
}

// The title table's name is the project's: after a project without one the dialog shows none,
// and closing it leaves the new project without one, whatever list of names was read before.
TEST_F(UstawPPForma, TheTitleTableNameIsThatOfTheProjectShown) {
  DodajSekcje(100, 6, 8, {{-5, 102}, {5, 103}}, {});
  const std::filesystem::path plik =
      std::filesystem::temp_directory_path() / "tabelki_arkusza.blk";
  {
    std::ofstream f(plik, std::ios::binary);
    for (const char* n : {"T1", "T2"})
      f << "____________________v1.0\r\n\r\n" << n << "\r\n0\r\n0\r\n1\r\n1\r\n";
  }
  plat::ScriptedQuestionPort port;
  plat::QuestionPortGuard g(port);
  TfUstawPP f;
  f.Drukarka = [] { return plat::FallbackPrinterMetrics(); };
  f.show();
  port.AnswerFile(plik.string());
  f.B_WczytajBlokiLista->click();
  ASSERT_EQ(f.CB_NazwaTab->count(), 2);
  f.CB_NazwaTab->setCurrentIndex(1);
  f.reject();
  EXPECT_EQ(WidokPP.NazwaTab, "T2");

  NowyWidok(&ekran);  // the project replaced by one without a title table
  DodajSekcje(100, 6, 8, {{-5, 102}, {5, 103}}, {});
  ASSERT_EQ(WidokPP.NazwaTab, "");
  f.show();
  EXPECT_EQ(f.CB_NazwaTab->currentText().toStdString(), "");
  f.reject();
  EXPECT_EQ(WidokPP.NazwaTab, "");
  std::filesystem::remove(plik);
}

// A4 portrait by hand, one section a sheet, no margins: the wide section (4 + 0.5 + 20 + 0.5 cm
// = 25 cm on a 21 cm sheet) is told in the pane before anything is printed; the narrow one not.
TEST_F(UstawPPForma, OkTellsTheSectionsThatPassTheSheet) {
  DodajSekcje(100, 6, 8, {{-5, 102}, {5, 103}}, {});
  DodajSekcje(120, 6, 8, {{-10, 102}, {10, 103}}, {});
  // laid out as the computation of every section leaves them before the dialog
  for (int i = 0; i < 2; ++i) RysPrzekroje.UstawUkladPrzekroju(i);
  TfUstawPP f;
  f.Drukarka = [] { return plat::FallbackPrinterMetrics(); };
  std::vector<std::string> pane;
  f.Komunikat = [&](const std::string& t) { pane.insert(pane.begin(), t); };
  f.show();
  for (QLineEdit* e : {f.E_MTop, f.E_MBot, f.E_MLef, f.E_MRht}) e->setText("0");
  f.RB_RecznieArkusz->setChecked(true);
  f.E_BArkusz->setText("21");
  f.E_HArkusz->setText("29,7");
  f.RB_JedenPrzek->setChecked(true);
  f.Powrot->click();
  EXPECT_EQ(pane, (std::vector<std::string>{"Przekrój 0+120,00 wychodzi poza arkusz o 40 mm"}));
}

// Without a printer the label of the automatic sheet names the sheet the layout will take - the
// PDF file's A4 page, or the A size the widest section needs with the margins as typed - and the
// layout takes that sheet. Sections at 1:100 are 4 + 0.5 + width + 0.5 cm wide with their table.
TEST_F(UstawPPForma, WithoutAPrinterTheLabelNamesTheSheetTheLayoutTakes) {
  DodajSekcje(100, 6, 8, {{-5, 102}, {5, 103}}, {});
  TfUstawPP f;
  f.Drukarka = [] { return plat::FallbackPrinterMetrics(); };
  struct Krok {
    const char* opis;
    std::function<void()> przed, po;  // before the dialog opens, and typed in it
    const char* etykieta;
    double W, H;
  };
  const Krok kroki[] = {
      {"przekrój 15 cm", [] {}, [] {}, "Brak drukarki, przyjmuję A4 pionowo: h = 29,70; b = 21,00", 21.0, 29.7},
      {"przekrój 65 cm", [] { DodajSekcje(120, 6, 8, {{-30, 102}, {30, 103}}, {}); }, [] {},
       "Brak drukarki, przyjmuję A1 poziomo: h = 59,40; b = 84,10", 84.1, 59.4},
      {"margines lewy 20 cm", [] {},
       [&] {
         f.E_MLef->setText("20");
         emit f.E_MLef->textEdited(f.E_MLef->text());
       },
       "Brak drukarki, przyjmuję A0 poziomo: h = 84,10; b = 118,90", 118.9, 84.1},
  };
  for (const Krok& k : kroki) {
    SCOPED_TRACE(k.opis);
    wlPPWidok.MTop = wlPPWidok.MBot = wlPPWidok.MLef = wlPPWidok.MRht = 0.0f;
    k.przed();
    f.show();
    k.po();
    EXPECT_EQ(f.L_OpisArkuszAUTO->text().toStdString(), k.etykieta);
    f.Powrot->click();
    EXPECT_NEAR(WidokPP.BArkuszDrukarki, k.W, 1e-4);
    EXPECT_NEAR(WidokPP.HArkuszDrukarki, k.H, 1e-4);
  }
}

int32_t StronyPdf(const std::string& plik) {
  std::ifstream f(plik, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  const std::string t = s.str();
  const std::regex strona("/Type\\s*/Page(?![a-zA-Z])");
  return static_cast<int32_t>(
      std::distance(std::sregex_iterator(t.begin(), t.end(), strona), std::sregex_iterator()));
}

TEST_F(UstawPPForma, PrintingAllSheetsToPdfGivesOnePagePerSheet) {
  WidokPP.TrybArkuszaPP = true;
  WidokPP.Tab = 0;
  DodajSekcje(100, 6, 8, {{-5, 102}, {5, 103}}, {}, 0);
  DodajSekcje(120, 6, 8, {{-6, 104}, {6, 104.5f}}, {}, 1);
  DodajSekcje(140, 6, 8, {{-4, 99}, {4, 98.5f}}, {}, 2);
  const std::string plik = TymczasowyPlik("ustaw_pp_test_arkusze.pdf");
  std::filesystem::remove(plik);
  {
    QPrinter drukarka(QPrinter::HighResolution);
    plat::ConfigurePdfPrinter(drukarka, plik, 210.0, 297.0, 300);
    plat::QtPrinterCanvas kanwa(drukarka);
    ASSERT_TRUE(kanwa.Active());
    EkranPPPorty().NowaStrona = [&] { return kanwa.NewPage(); };
    plat::PrinterMetrics m;
    m.dpiX = m.dpiY = 300;
    m.pageWidth = 2480;
    m.pageHeight = 3508;
    m.fromPrinter = true;
    DrukujPP(kanwa, m, true);
    kanwa.EndDoc();
  }
  EkranPPPorty().NowaStrona = nullptr;
  EXPECT_EQ(WidokPP.WyjscieDrukPP, 0);
  EXPECT_EQ(WyjsciaPP().Drukarka, nullptr);
  ASSERT_TRUE(std::filesystem::exists(plik));
  EXPECT_EQ(StronyPdf(plik), 3);
  std::filesystem::remove(plik);
}

}  // namespace
}  // namespace tarvo2::test
