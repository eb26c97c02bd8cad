// The underlay-map form driven through its controls.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/platform/dialogs.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/files/ui/wczytanie_map.h"

namespace pelago {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Linie(const QPlainTextEdit* e) {
  std::vector<std::string> w;
  for (const QString& s : e->toPlainText().split('\n')) w.push_back(s.toStdString());
  return w;
}

TEST(WczytanieMapForm, ReadsTheLayersOfAFileAndSetsTheirLook) {
  ZmienneProg.NowyModel();
  const fs::path p = fs::temp_directory_path() / "mapa_formy.dxf";
  {
    std::ofstream f(p, std::ios::binary);
    for (const char* w : {"0", "SECTION", "2", "ENTITIES", "0", "LINE", "100", "AcDbEntity", "8",
                          "Budynki_2", "10", "1", "20", "2", "11", "3", "21", "4", "0", "ARC", "100",
                          "AcDbEntity", "8", "Drogi", "10", "0", "20", "0", "40", "5", "50", "0", "51",
                          "90", "0", "ENDSEC", "0", "EOF"})
      f << w << "\r\n";
  }
  plat::ScriptedQuestionPort port;
  plat::QuestionPortGuard g(port);
  TWczytanieMap m;
  int przerysowania = 0;
  m.Przerysuj = [&] { ++przerysowania; };
  m.FormShow();
  EXPECT_EQ(m.Strony->currentWidget(), m.PlikDxf);
  port.AnswerFile(p.string());
  m.B_WskazPlik->click();
  EXPECT_EQ(m.windowTitle().toStdString(), p.string());
  m.B_PokazWarstwy->click();
  EXPECT_EQ(Linie(m.Podglad), (std::vector<std::string>{"Budynki_2", "Drogi"}));
  // a filter of one character is refused
  m.E_Warstwa->setText("b");
  m.B_PokazObiekty->click();
  EXPECT_EQ(Linie(m.Podglad), (std::vector<std::string>{"", "Pole warstwa musi zawierać min 2 znaki."}));
  m.E_Warstwa->setText("bud");
  m.B_PokazObiekty->click();
  const auto w = Linie(m.Podglad);
  ASSERT_GE(w.size(), 6u);
  EXPECT_EQ(w[1], "Odnaleziono obiekty (spełniające kryteria warstwy):");
  EXPECT_EQ(w[2], "Łuków  ....................... 0 szt. ");
  EXPECT_EQ(w[3], "Linii  ....................... 1 szt. ");
  EXPECT_TRUE(LiniaPodkladu.empty());
  m.E_Warstwa->setText("DR");
  m.B_Wprowadz->click();
  m.E_Warstwa->setText("DYN");
  m.B_Wprowadz->click();
  ASSERT_EQ(WarstwaPodkladu.size(), 2u);
  EXPECT_EQ(LiniaPodkladu.size(), 1u);
  EXPECT_EQ(LukPodkladu.size(), 1u);
  EXPECT_EQ(m.Strony->currentWidget(), m.Warstwy);
  EXPECT_EQ(m.SG_Wa->Cells(1, 1), "Drogi  (0 linii; 1 łuków)");
  EXPECT_EQ(m.SG_Wa->Cells(3, 2), " T");
  // the visibility column switches, the colour column asks for a colour
  m.SG_WaClick(3, 2);
  EXPECT_EQ(m.SG_Wa->Cells(3, 2), " N");
  EXPECT_EQ(WarstwaPodkladu[1].Widoczna, 0);
  port.AnswerColor(plat::RGB(1, 2, 3));
  m.SG_WaClick(2, 1);
  EXPECT_EQ(WarstwaPodkladu[0].Kolor, plat::RGB(1, 2, 3));
  EXPECT_GE(przerysowania, 4);
  // an unreadable path
  m.setWindowTitle("/nie/ma/takiego.dxf");
  m.B_PokazWarstwy->click();
  EXPECT_EQ(Linie(m.Podglad), (std::vector<std::string>{"Błąd! Sprawdz czy ścieżka do pliku jest poprawna."}));
  // replacing the map keeps the layers
  m.setWindowTitle(QString::fromStdString(p.string()));
  m.CB_UsunAktualny->setChecked(true);
  m.E_Warstwa->setText("bu");
  m.B_Wprowadz->click();
  EXPECT_EQ(LiniaPodkladu.size(), 1u);
  EXPECT_TRUE(LukPodkladu.empty());
  EXPECT_EQ(WarstwaPodkladu.size(), 2u);
}

// "Wprowadź dane" of a file damaged past its first entities, with "Usuń aktualny podklad"
// ticked: the map keeps its lines, arcs and layers, the layer grid shows them, and the pane says
// the file, the line and what is wrong under the form's own message.
TEST(WczytanieMapForm, ADamagedFileLeavesTheMapAsItWas) {
  ZmienneProg.NowyModel();
  LiniaPodkladu = {{10.0, 20.0, 30.0, 40.0, 0}};
  LukPodkladu = {{50.0, 60.0, 5.0, 0.5, 1.25, 0}};
  WarstwaPodkladu = {{"Stara", 0x0000FF, 1}};
  const fs::path p = fs::temp_directory_path() / "mapa_uszkodzona.dxf";
  {
    std::ofstream f(p, std::ios::binary);
    for (const char* w : {"0", "SECTION", "2", "ENTITIES", "0", "LINE", "8", "Nowa", "10", "1", "20", "2", "11", "3",
                          "21", "4", "0", "LINE", "8", "Nowa", "10", "1", "20", "2", "11", "3,5,1", "21", "4", "0",
                          "ENDSEC", "0", "EOF"})
      f << w << "\r\n";
  }
  plat::ScriptedQuestionPort port;
  plat::QuestionPortGuard g(port);
  TWczytanieMap m;
  m.Przerysuj = [] {};
  m.FormShow();
  port.AnswerFile(p.string());
  m.B_WskazPlik->click();
  m.CB_UsunAktualny->setChecked(true);
  m.E_Warstwa->setText("no");
  m.B_Wprowadz->click();
  EXPECT_EQ(Linie(m.Podglad), (std::vector<std::string>{"Błąd! Sprawdz czy ścieżka do pliku jest poprawna.",
                                                         "Plik " + p.string() + ", linia 26: \"3,5,1\" nie jest "
                                                         "prawidłową liczbą (albo leży poza zakresem danych)."}));
  ASSERT_EQ(LiniaPodkladu.size(), 1u);
  EXPECT_EQ(LiniaPodkladu[0].X2, 30.0);
  EXPECT_EQ(LukPodkladu.size(), 1u);
  ASSERT_EQ(WarstwaPodkladu.size(), 1u);
  EXPECT_EQ(m.SG_Wa->Cells(1, 1), "Stara  (1 linii; 1 łuków)");
  EXPECT_EQ(m.SG_Wa->RowCount(), 2);
  std::error_code ec;
  fs::remove(p, ec);
  ZmienneProg.NowyModel();
}

}  // namespace
}  // namespace pelago
