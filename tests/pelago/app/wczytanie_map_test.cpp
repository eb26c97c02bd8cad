// The underlay-map form driven through its controls.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include "common/platform/dialogs.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/files/ui/wczytanie_map.h"
#include "tests/support/praca_formy_mapy.h"

namespace pelago {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Linie(const plat::TPanelLinii* e) {
  std::vector<std::string> w;
  for (const QString& s : e->toPlainText().split('\n')) w.push_back(s.toStdString());
  return w;
}

// The form over a fresh model, its main-view redraws counted.
class WczytanieMapForm : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyModel();
    m.Przerysuj = [this] { ++przerysowania; };
  }
  plat::ScriptedQuestionPort port;
  plat::QuestionPortGuard g{port};
  TWczytanieMap m;
  int przerysowania = 0;
};

TEST_F(WczytanieMapForm, ReadsTheLayersOfAFileAndSetsTheirLook) {
  const fs::path p = fs::temp_directory_path() / "mapa_formy.dxf";
  {
    std::ofstream f(p, std::ios::binary);
    for (const char* w : {"0", "SECTION", "2", "ENTITIES", "0", "LINE", "100", "AcDbEntity", "8",
                          "Budynki_2", "10", "1", "20", "2", "11", "3", "21", "4", "0", "ARC", "100",
                          "AcDbEntity", "8", "Drogi", "10", "0", "20", "0", "40", "5", "50", "0", "51",
                          "90", "0", "ENDSEC", "0", "EOF"})
      f << w << "\r\n";
  }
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

// A file the map cannot be read from: each button says which file, which line and why, and
// "Wprowadź dane" with "Usuń aktualny podklad" leaves the map in use as it was.
TEST_F(WczytanieMapForm, ARefusedFileSaysWhyAndTheMapInUseStays) {
  WarstwaPodkladu = {{"Budynki", 0x0000FF, 1}};
  LiniaPodkladu = {{10.0, 20.0, 30.0, 40.0, 0}};
  LukPodkladu = {{50.0, 60.0, 5.0, 0.5, 1.25, 0}};
  const fs::path pusty = fs::temp_directory_path() / "mapa_formy_pusta.dxf";
  const fs::path binarny = fs::temp_directory_path() / "mapa_formy_binarna.dxf";
  const fs::path zly = fs::temp_directory_path() / "mapa_formy_zla.dxf";
  std::ofstream(pusty, std::ios::binary).flush();
  std::ofstream(binarny, std::ios::binary) << std::string("0\r\nSECTION\r\n\0\x01", 13);
  {
    std::ofstream f(zly, std::ios::binary);
    for (const char* w : {"0", "SECTION", "2", "ENTITIES", "0", "LINE", "8", "Nowa", "10", "1", "20", "2", "11",
                          "3", "21", "x4"})
      f << w << "\r\n";
  }
  m.FormShow();
  m.E_Warstwa->setText("no");
  m.CB_UsunAktualny->setChecked(true);
  struct P {
    fs::path plik;
    std::string komunikat;
  };
  for (const P& p : {P{pusty, "Plik " + pusty.string() + ", linia 1: plik jest pusty."},
                     P{binarny, "Plik " + binarny.string() + ", linia 1: plik binarny, a nie plik DXF."},
                     P{zly, "Plik " + zly.string() + ", linia 16: \"x4\" nie jest prawidłową liczbą."}}) {
    port.AnswerFile(p.plik.string());
    m.B_WskazPlik->click();
    ASSERT_EQ(m.windowTitle().toStdString(), p.plik.string());
    if (p.plik != zly) {
      m.B_PokazWarstwy->click();
      EXPECT_EQ(Linie(m.Podglad), std::vector<std::string>{p.komunikat});
    }
    m.B_PokazObiekty->click();
    EXPECT_EQ(Linie(m.Podglad), std::vector<std::string>{p.komunikat});
    m.B_Wprowadz->click();
    EXPECT_EQ(Linie(m.Podglad), std::vector<std::string>{p.komunikat});
    ASSERT_EQ(LiniaPodkladu.size(), 1u) << p.plik;
    EXPECT_EQ(LiniaPodkladu[0].X2, 30.0);
    EXPECT_EQ(LukPodkladu.size(), 1u) << p.plik;
    EXPECT_EQ(WarstwaPodkladu.size(), 1u) << p.plik;
    EXPECT_EQ(m.SG_Wa->Cells(1, 1), "Budynki  (1 linii; 1 łuków)");
  }
}

// A survey map of a few thousand lines through "Wprowadź dane": one preview line per entity, the
// map holds each line once, and while the import runs (its progress shown at once here) a
// second click, "Pokaż obiekty", Esc and closing the window start and end nothing.
TEST_F(WczytanieMapForm, ImportsASurveyMapOncePerClickWithOnePreviewLinePerEntity) {
  const fs::path p = fs::temp_directory_path() / "mapa_formy_pomiar.dxf";
  constexpr int kLinie = 3000, kPowtorki = 30;
  std::vector<std::string> oczekiwane;  // the preview, line by line
  int drogi = 0, budynki = 0;           // the lines each layer stores
  {
    std::mt19937 g(3);
    std::uniform_real_distribution<double> u(0.0, 1500.0), d(-20.0, 20.0);
    std::string t = "0\r\nSECTION\r\n2\r\nENTITIES\r\n";
    char b[256];
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    for (int i = 0; i < kLinie; ++i) {
      const char* w = i % 3 ? "MAPA_budynki" : "Mapa_drogi";
      if (i % 100 == 99) {
        std::swap(x1, x2), std::swap(y1, y2);  // the line before, drawn again reversed
      } else {
        x1 = 7500000.0 + u(g), y1 = 5800000.0 + u(g), x2 = x1 + d(g), y2 = y1 + d(g);
        ++(i % 3 ? budynki : drogi);
      }
      std::snprintf(b, sizeof b, "0\r\nLINE\r\n100\r\nAcDbEntity\r\n8\r\n%s\r\n10\r\n%.3f\r\n20\r\n%.3f\r\n11\r\n%.3f\r\n21\r\n%.3f\r\n", w, x1, y1, x2, y2);
      t += b;
      std::snprintf(b, sizeof b, "LINIA (%s) X1= %.3f Y1= %.3f X2= %.3f Y2= %.3f", w, x1, y1, x2, y2);
      std::string l = b;
      for (char& c : l)
        if (c == '.') c = ',';
      oczekiwane.push_back(l);
      if (i % 10 == 0) {
        // a text and a polyline: no line of the map's
        std::snprintf(b, sizeof b, "0\r\nTEXT\r\n8\r\nMAPA_opisy\r\n10\r\n%.3f\r\n20\r\n%.3f\r\n1\r\n12/%d\r\n", x1, y1, i);
        t += b;
        std::snprintf(b, sizeof b, "0\r\nPOLYLINE\r\n8\r\nMAPA_granice\r\n66\r\n1\r\n0\r\nVERTEX\r\n8\r\nMAPA_granice\r\n10\r\n%.3f\r\n20\r\n%.3f\r\n0\r\nSEQEND\r\n", x2, y2);
        t += b;
      }
    }
    t += "0\r\nENDSEC\r\n0\r\nEOF\r\n";
    std::ofstream(p, std::ios::binary) << t;
  }
  m.show();
  m.Praca->PokazPoMs = 0;  // the progress at the first report, as after a second of a larger map
  port.AnswerFile(p.string());
  m.B_WskazPlik->click();
  m.E_Warstwa->setText("mapa_");
  drogi_test::TProbyWTrakcie proby;
  drogi_test::ProbujWTrakcieCzytania(m, proby);
  m.B_Wprowadz->click();
  EXPECT_EQ(proby.proby, 1);
  EXPECT_FALSE(proby.wlaczony);
  EXPECT_TRUE(proby.postep);
  EXPECT_TRUE(proby.otwarty);
  EXPECT_EQ(m.L_Postep->text().toStdString(), "Wczytywanie mapy - Proszę czekać!");
  EXPECT_TRUE(m.isVisible());
  EXPECT_FALSE(m.PB_Postep->isVisible());
  EXPECT_TRUE(m.B_Wprowadz->isEnabled());
  EXPECT_EQ(przerysowania, 1);
  EXPECT_EQ(Linie(m.Podglad), oczekiwane);
  EXPECT_EQ(m.Liczniki.LinieListowane, kLinie);
  EXPECT_EQ(m.Liczniki.LinieDodane, kLinie - kPowtorki);
  ASSERT_EQ(LiniaPodkladu.size(), static_cast<size_t>(kLinie - kPowtorki));
  ASSERT_EQ(WarstwaPodkladu.size(), 2u);
  EXPECT_EQ(m.SG_Wa->Cells(1, 1), "Mapa_drogi  (" + std::to_string(drogi) + " linii; 0 łuków)");
  EXPECT_EQ(m.SG_Wa->Cells(1, 2), "MAPA_budynki  (" + std::to_string(budynki) + " linii; 0 łuków)");
  fs::remove(p);
}

// An Esc or a click on "Wprowadź dane" or "Zamknij" given during the main view's redraw at the end
// of an import, which reaches the form only after the work: the form stays open with the map read
// once, so that its closing ("Zamknij") brings the map into view.
TEST_F(WczytanieMapForm, AKeyOrClickGivenDuringTheRedrawAfterAnImportDoesNothingAfterIt) {
  const fs::path p = fs::temp_directory_path() / "mapa_formy_pozno.dxf";
  std::ofstream(p, std::ios::binary) << "0\r\nSECTION\r\n2\r\nENTITIES\r\n"
                                        "0\r\nLINE\r\n8\r\nMAPA\r\n10\r\n7500010.5\r\n20\r\n5800020.25\r\n"
                                        "11\r\n7500110.5\r\n21\r\n5800070.25\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n";
  for (const auto& c : drogi_test::PozneDzialania<TWczytanieMap>()) {
    ZmienneProg.NowyModel();
    TWczytanieMap f;
    int przerysowania = 0, zamkniecia = 0;
    f.Przerysuj = [&] {
      if (++przerysowania == 1) c.daj(f);
    };
    f.PoZamknieciu = [&] { ++zamkniecia; };
    f.show();
    port.AnswerFile(p.string());
    f.B_WskazPlik->click();
    f.E_Warstwa->setText("mapa");
    f.B_Wprowadz->click();
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_TRUE(f.isVisible()) << c.nazwa;
    EXPECT_EQ(przerysowania, 1) << c.nazwa;
    EXPECT_EQ(zamkniecia, 0) << c.nazwa;
    EXPECT_EQ(LiniaPodkladu.size(), 1u) << c.nazwa;
    f.B_Powrot->click();
    EXPECT_FALSE(f.isVisible()) << c.nazwa;
    EXPECT_EQ(zamkniecia, 1) << c.nazwa;
  }
  fs::remove(p);
}

}  // namespace
}  // namespace pelago
