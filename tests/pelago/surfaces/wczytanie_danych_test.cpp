// Point import: parsing of text lines, the test's rules and listing, loading only what a listed
// test accepted, DXF layers and TEXT entities, and file errors reported in the remarks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/surfaces/wczytanie_danych.h"
#include "troj2z_pomoc.h"

namespace pelago {
namespace {

namespace fs = std::filesystem;

class WczytanieTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testy::CzystyModel();
    ZmienneProg.NowyModel();
    dir_ = fs::temp_directory_path() / ("p22_wczytanie_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Plik(const std::string& nazwa, const std::string& tresc) {
    const fs::path p = dir_ / nazwa;
    std::ofstream(p, std::ios::binary) << tresc;
    return p.string();
  }
  bool Zawiera(const std::vector<std::string>& l, const std::string& poczatek) {
    for (const std::string& s : l)
      if (s.rfind(poczatek, 0) == 0) return true;
    return false;
  }
  fs::path dir_;
  TWczytanieDanychLogika L;
  TUstawieniaWczytania u;
};

TEST_F(WczytanieTest, ALineWithDescriptionEastingNorthingAndLevel) {
  TWynikWczytania w;
  const std::string q = Plik("pomiar_glowny2.txt", "pkt1  100,00  200,00 50,0\r\nzle x 1 2\r\n7 300.5 400.25 60\r\n");
  ASSERT_TRUE(L.WczytajPlikTXT(q, u, w));
  ASSERT_EQ(PktPlik.Ilosc, 2);
  EXPECT_DOUBLE_EQ(PktPlik[0].X, 100.0);
  EXPECT_DOUBLE_EQ(PktPlik[0].Y, 200.0);
  EXPECT_DOUBLE_EQ(PktPlik[0].Z, 50.0);
  EXPECT_EQ(PktPlik[0].Opis, "pkt1_pomiar_glo");
  EXPECT_EQ(PktPlik[0].Ref, 1);
  EXPECT_EQ(PktPlik[1].Ref, 3);
  EXPECT_DOUBLE_EQ(PktPlik[1].Y, 400.25);
}

TEST_F(WczytanieTest, TheListOfPointsInTheModelHasNumberNorthingEastingAndLevelInColumns) {
  // Each line: 53 blanks with the number and "." put at character 6, the northing at 20, the
  // easting at 35 and the level at 50 (shifts added), trailing blanks dropped.
  DaneUstawieniaTrasy.PrzesX2 = 521000.0;
  DaneUstawieniaTrasy.PrzesY2 = 4900.0;
  testy::UstawPunkty(TEREN, {testy::Pkt(94.82, 92.2179, 100.1), testy::Pkt(0.5, 0.25, 7.0)});
  const std::vector<std::string> l = InfoWczytanych(1);
  ASSERT_GE(l.size(), 3u);
  EXPECT_EQ(l[0], "Info _aktualnie wczytane_ TEREN ISTN.    Ilość punktów   -  2 szt.");
  const std::vector<std::string> punkty(l.end() - 3, l.end());
  EXPECT_EQ(punkty, (std::vector<std::string>{
                        "Lp.               X              Y              Z",
                        "     1.            4992,22        521094,82      100,10",
                        "     2.            4900,25        521000,50      7,00"}));
}

TEST_F(WczytanieTest, ThreeColumnsAndTheTabSeparator) {
  u.Dane4 = false;
  u.Separator = "[tab]";
  u.KolX = 1;
  u.KolY = 2;
  u.KolZ = 3;
  TWynikWczytania w;
  ASSERT_TRUE(L.WczytajPlikTXT(Plik("a.txt", "1\t\t2\t3\n"), u, w));
  ASSERT_EQ(PktPlik.Ilosc, 1);
  EXPECT_EQ(PktPlik[0].Opis, "none_a.txt");
  EXPECT_EQ(TWczytanieDanychLogika::ZgadnijSeparator("a\tb c", "[tab]"), "[spacja]");
  EXPECT_EQ(TWczytanieDanychLogika::ZgadnijSeparator("a\tb", "[spacja]"), "[tab]");
}

TEST_F(WczytanieTest, OnlyAListedTestMakesPointsLoadable) {
  TEREN.DodajPunkt(testy::Pkt(10, 10, 100));
  TEREN.DodajPunkt(testy::Pkt(50, 50, 100));
  L.UstawPlik(Plik("p.txt", "a 10.005 10 101\nb 20 20 100\nc 50 50 100\n"));
  TWynikWczytania w;
  L.TestujDane(1, u, false, w);
  L.WprowadzDane(1, u, w);
  EXPECT_EQ(w.Komunikat, "Wczytano do teren ISTNIEJĄCY 0 punktów, pominięto (powtórki) 0 odfiltrowano 3 szt.");
  w = {};
  L.TestujDane(1, u, true, w);
  EXPECT_TRUE(Zawiera(w.Podglad, "Wartość Z (rzedna różna od wprowadzonej) 1   "));
  EXPECT_TRUE(Zawiera(w.Podglad, "OK |2 | b  "));
  EXPECT_TRUE(Zawiera(w.Uwagi, "Powtarza się wpis 3   "));
  EXPECT_TRUE(w.PokazZmienZ);
  L.WprowadzDane(1, u, w);
  EXPECT_EQ(w.Komunikat, "Wczytano do teren ISTNIEJĄCY 1 punktów, pominięto (powtórki) 0 odfiltrowano 2 szt.");
  ASSERT_EQ(TEREN.IloscPunktow, 3);
  EXPECT_EQ(TEREN.Punkty[2].Opis, "b_p.txt");
  EXPECT_EQ(NMT.IloscPunktow, 3);
}

TEST_F(WczytanieTest, AFarPointIsAPlanOutlierAndALevelRangeFilters) {
  std::string t;
  for (int i = 0; i < 99; ++i) t += "p " + std::to_string(i % 10) + " " + std::to_string(i / 10) + " 100\n";
  t += "far 20000 0 100\nlow 5 5.5 10\n";
  L.UstawPlik(Plik("d.txt", t));
  u.AutoXY = true;
  u.ZZakresu = true;
  u.RzednaOd = "50";
  u.RzednaDo = "200";
  TWynikWczytania w;
  L.TestujDane(1, u, true, w);
  EXPECT_TRUE(Zawiera(w.Uwagi, "Współrzędna poza zakresem XY 100   "));
  EXPECT_TRUE(Zawiera(w.Uwagi, "Rzędna poza zakresem 101   "));
  EXPECT_TRUE(Zawiera(w.Uwagi, "ZAKRES"));
  L.WprowadzDane(1, u, w);
  EXPECT_EQ(TEREN.IloscPunktow, 99);
}

TEST_F(WczytanieTest, WithoutAFileTheTestAsksForOne) {
  TWynikWczytania w;
  L.TestujDane(1, u, true, w);
  EXPECT_EQ(w.Komunikat, "Wskaż plik danych!");
  L.WprowadzDane(1, u, w);
  EXPECT_EQ(w.Modalny, "Wskaż plik danych wejściowych *.txt !");
}

TEST_F(WczytanieTest, FarCoordinatesAreTestedAndEnteredLikeNearOnes) {
  // far beyond any survey: the search for repeated points must not overflow its cells (a model
  // point so far can only come from elsewhere; the file's far numbers are skipped on import)
  TEREN.DodajPunkt(testy::Pkt(1e68, 5, 100));
  L.UstawPlik(Plik("far.txt", "a 1e68 5 100\nb -1e300 2.5e13 101\nc 10 10 102\n"));
  TWynikWczytania w;
  L.TestujDane(1, u, true, w);
  L.WprowadzDane(1, u, w);
  ASSERT_EQ(TEREN.IloscPunktow, 2);
  EXPECT_DOUBLE_EQ(TEREN.Punkty[0].X, 1e68);
  EXPECT_DOUBLE_EQ(TEREN.Punkty[1].X, 10.0);
  EXPECT_DOUBLE_EQ(TEREN.Punkty[1].Z, 102.0);
}

TEST_F(WczytanieTest, AFileThatCannotBeReadIsSaidInTheRemarks) {
  TWynikWczytania w;
  PktPlik.Dodaj(TPunktNMT{});
  EXPECT_FALSE(L.WczytajPlikTXT((dir_ / "brak.txt").string(), u, w));
  EXPECT_EQ(PktPlik.Ilosc, 0);
  EXPECT_EQ(w.Uwagi, std::vector<std::string>{"Błąd! Sprawdz czy ścieżka do pliku jest poprawna."});
  w = {};
  L.WczytajTekstyDXF((dir_ / "brak.dxf").string(), "PKT", true, w);
  EXPECT_EQ(w.Uwagi, std::vector<std::string>{"Błąd! Sprawdz czy ścieżka do pliku jest poprawna."});
}

TEST_F(WczytanieTest, DxfLayersAndLevelTexts) {
  TWynikWczytania w;
  L.PokazWarstwyDXF(Plik("bez.dxf", "  0\nSECTION\n  2\nHEADER\n  0\nENDSEC\n  0\nEOF\n"), w);
  EXPECT_TRUE(w.Podglad.empty());
  EXPECT_EQ(w.Uwagi, std::vector<std::string>{"Brak sekcji ENTITIES (nieprawidłowa wersja pliku dxf  - tylko r2000)."});
  const std::string dxf = Plik("t.dxf",
                               "  0\nSECTION\n  2\nENTITIES\n"
                               "  0\nTEXT\n100\nAcDbEntity\n  8\nRzedne_pkt\n 10\n100.5\n 20\n200.25\n  1\n51.75\n"
                               "  0\nTEXT\n100\nAcDbEntity\n  8\nOpisy\n 10\n1\n 20\n2\n  1\n3\n"
                               "  0\nTEXT\n100\nAcDbEntity\n  8\nrzedne\n 10\n1\n 20\n2\n  1\nabc\n"
                               "  0\nENDSEC\n  0\nEOF\n");
  w = {};
  L.PokazWarstwyDXF(dxf, w);
  EXPECT_EQ(w.Podglad, (std::vector<std::string>{"Rzedne_pkt", "Opisy", "rzedne"}));
  w = {};
  L.WczytajTekstyDXF(dxf, "Rz", true, w);
  EXPECT_EQ(w.Modalny, "");
  ASSERT_EQ(PktPlik.Ilosc, 1);
  EXPECT_DOUBLE_EQ(PktPlik[0].X, 100.5);
  EXPECT_DOUBLE_EQ(PktPlik[0].Y, 200.25);
  EXPECT_DOUBLE_EQ(PktPlik[0].Z, 51.75);
  EXPECT_EQ(PktPlik[0].Ref, -1001);
  ASSERT_EQ(w.Podglad.size(), 1u);
  EXPECT_EQ(w.Podglad[0].rfind("PUNKT (Rzedne_pkt) X= 200", 0), 0u) << w.Podglad[0];
  L.WczytajTekstyDXF(dxf, "R", true, w);
  EXPECT_EQ(w.Modalny, "Wymagana nazwa warstwy min. 2 znaki.");
}

}  // namespace
}  // namespace pelago
