// Route reports: fixed columns, golden text of a small route.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "common/text/strings.h"
#include "tarvo2/core/raporty_trasy.h"
#include "tarvo2/core/trasa_szer.h"
#include "tarvo2/core/wiadomosci.h"
#include "trasa_test_wspolne.h"

namespace trasa_test {
namespace {

// DROGI_NOWE_WZORCE=1 writes the current text over the golden file (after a deliberate change).
std::string Wzorzec(const std::string& nazwa, const std::string& tekst) {
  // Any value of the variable turns the write on, even 0 or an empty one, because only its
  // presence is tested. The text comes back unchanged, so a caller can compare it in the same
  // expression.
  const std::string sciezka = std::string(DROGI_FIXTURES) + "/route/" + nazwa;
  // The temporary stream closes at the end of the statement, and binary mode keeps the line ends
  // byte for byte.
  if (std::getenv("DROGI_NOWE_WZORCE") != nullptr) std::ofstream(sciezka, std::ios::binary) << tekst;
  return tekst;
}

// A file that cannot be opened yields an empty string, so the comparison with a non-empty report
// fails.
std::string Plik(const std::string& nazwa) {
  std::ifstream f(std::string(DROGI_FIXTURES) + "/route/" + nazwa, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class RaportyTest : public TrasaTest {
 protected:
  void SetUp() override {
    TrasaTest::SetUp();
    // okno is a member of the fixture, so the earlier window is kept for TearDown to put back;
    // otherwise the installed pointer would outlive the object.
    poprzednie_ = UstawOknoRaportu(&okno);
    NazwaProjektu = "Obwodnica";
    NaglowekRaportu.TytulOkna = [] { return std::string("Tarvo2 - obwodnica.tvr"); };
    // A fixed title and clock keep the report text the same on every run, which the golden
    // comparisons depend on.
    NaglowekRaportu.Czas = [] { return txt::EncodeDate(2024, 3, 5) + txt::EncodeTime(14, 7, 9, 0); };
    // three vertices, one with clothoids, in geodetic coordinates
    Oblicz({Zalom(5600000.0, 7430000.0, 0, 0, 0, "W1"),
            Zalom(5601000.0, 7430000.0, 300, 150, 150, "W2"),
            Zalom(5602000.0, 7431000.0, 0, 0, 0, "W3")});
  }
  void TearDown() override {
    UstawOknoRaportu(poprzednie_);
    NaglowekRaportu = TNaglowekRaportu{};
    TrasaTest::TearDown();
  }
  TRaportWLiniach okno;
  TOknoRaportu* poprzednie_ = nullptr;
};

TEST_F(RaportyTest, ElementListGolden) {
  OblTrasa.RaportElementyTrasy(1);
  EXPECT_EQ(okno.Pokazano, 1);
  EXPECT_EQ(Wzorzec("elementy_trasy.txt", okno.Tekst()), Plik("elementy_trasy.txt"));
}

TEST_F(RaportyTest, ShortListAndMainPointsGolden) {
  OblTrasa.RaportElementyTrasySkrocony(0);
  // Copied before the next report, since each report starts the window's lines afresh.
  std::string t = okno.Tekst();
  OblTrasa.RaportWspolrzedneGlowne();
  t += okno.Tekst();
  OblTrasa.RaportWspolrzedneZalomow();
  t += okno.Tekst();
  EXPECT_EQ(Wzorzec("elementy_skrocone_punkty.txt", t), Plik("elementy_skrocone_punkty.txt"));
}

TEST_F(RaportyTest, StraightAndCurveRowsAreNinetyWide) {
  OblTrasa.RaportElementyTrasy(0);
  int wiersze = 0;
  for (const auto& l : okno.Linie) {
    if (l.find("Prosta") != std::string::npos || l.find("Klotoida") != std::string::npos) {
      EXPECT_EQ(txt::Length(l), 90u) << l;
      ++wiersze;
    }
  }
  // Two straights and two clothoids; the count keeps the loop from passing on a report without
  // such rows.
  EXPECT_EQ(wiersze, 4);
}

TEST_F(RaportyTest, MessageListNumbersStandInColumnThree) {
  KomunikatyTrasy.clear();
  OblTrasa.RaportBledowTrasy();
  EXPECT_EQ(OstatniaWiadomosc(), "Brak komunikatów (błędów).");
  EXPECT_EQ(okno.Pokazano, 0);
  for (int i = 0; i < 10; ++i) ZmienneProg.DodajBladTrasy("Błąd " + std::to_string(i), 1, 0, 0);
  OblTrasa.RaportBledowTrasy();
  // Six heading lines come first, so message i stands at index 6 + i.
  ASSERT_EQ(okno.Linie.size(), 16u);
  EXPECT_EQ(okno.Linie[6], "  1  Błąd 0");
  EXPECT_EQ(okno.Linie[15], " 10  Błąd 9");
}

TEST_F(RaportyTest, StepReportOrdersAndClamps) {
  // Reversed bounds and a negative step still give ascending rows 0, 20, ..., 100: six of them
  // after the 11 heading lines.
  OblTrasa.RaportWspolrzedneKrok(100, 0, -20);
  std::vector<std::string> dane(okno.Linie.begin() + 11, okno.Linie.end());
  ASSERT_EQ(dane.size(), 6u);
  EXPECT_EQ(dane[0], "   0+000.00      7430000.00       5600000.00");
  EXPECT_EQ(dane[5].substr(0, 11), "   0+100.00");
  OblTrasa.RaportWspolrzedneKrok(0, 3, 0.005f);  // a step below 0.01 prints every metre
  EXPECT_EQ(okno.Linie.size(), 11u + 4u);
}

TEST_F(RaportyTest, StepReportDoesNotStallAtLargeChainages) {
  DaneUstawieniaTrasy.PikPoczatkowy = 300000.0f;
  OblTrasa.ObliczTrase();
  // Near 300000 neighbouring Singles lie 0.03125 apart, so adding 0.01 to a Single would leave it
  // unchanged. The 101 rows are the 0.01 steps over one metre, both ends included.
  OblTrasa.RaportWspolrzedneKrok(300000.0f, 300001.0f, 0.01f);
  EXPECT_EQ(okno.Linie.size(), 11u + 101u);
}

TEST_F(RaportyTest, RampReport) {
  OblRAM.RaportRampy(RampyT[1], 50);
  ASSERT_EQ(okno.Linie.size(), 23u);
  EXPECT_EQ(okno.Linie[1], "  Rampa : ok");
  EXPECT_EQ(okno.Linie[5], "najazd  [%]   sL =2.00  sP =-2.00");
  EXPECT_EQ(okno.Linie.back(), "  Vproj [km/h] = 50.00");
}

}  // namespace
}  // namespace trasa_test
