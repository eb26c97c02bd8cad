// Point import: parsing of text lines, the test's rules and listing, loading only what a listed
// test accepted, DXF layers and TEXT entities, and file errors reported in the remarks.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "common/text/numbers.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/surfaces/gen_nmt.h"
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

// Every layout and separator the dialog offers: the points, their line numbers and names.
TEST_F(WczytanieTest, EveryLayoutAndSeparatorGivesThePointsOfItsLines) {
  struct Pkt {
    double x, y, z;
    int32_t ref;
    std::string opis;
  };
  struct Przypadek {
    const char* nazwa;
    std::string separator;
    bool dane4;
    int32_t kolX, kolY, kolZ, kolOpis;
    std::string tresc;
    std::vector<Pkt> punkty;
  };
  const std::string dlugi(30, 'n');
  const std::string dlugaLinia = "d 1 2 3" + std::string(260, ' ') + "\n" + "e 1 2" + std::string(250, ' ') + "3\n";
  const std::vector<Przypadek> przypadki = {
      {"blanks, name first", "[spacja]", true, 2, 3, 4, 1,
       "p1  100.5 200,25 50.125\r\nzle x 1 2\r\n7 300 400 60", {{100.5, 200.25, 50.125, 1, "p1_s.txt"}, {300, 400, 60, 3, "7_s.txt"}}},
      {"tabs, a name with blanks", "[tab]", true, 2, 3, 4, 1, "a b\t1\t2\t3\n\t\tq\t4\t5\t6\n\t\t4\t5\t6\n",
       {{1, 2, 3, 1, "ab_s.txt"}, {4, 5, 6, 2, "q_s.txt"}}},
      {"commas, three columns, decimal points", ",", false, 1, 2, 3, 1, "1.5,2.5,3.5\n,,7,8,9\n",
       {{1.5, 2.5, 3.5, 1, "none_s.txt"}, {7, 8, 9, 2, "none_s.txt"}}},
      {"points, three columns, decimal commas", ".", false, 1, 2, 3, 1, "1,5.2,5.3,5\n", {{1.5, 2.5, 3.5, 1, "none_s.txt"}}},
      {"another separator text is a blank", "xyz", false, 3, 2, 1, 1, "9 8 7\n", {{7, 8, 9, 1, "none_s.txt"}}},
      {"columns in another order", "[spacja]", true, 4, 3, 1, 2, "10 nazwa 30 20\n", {{20, 30, 10, 1, "nazwa_s.txt"}}},
      {"a long name cut to 25, then with the file to 20", "[spacja]", true, 2, 3, 4, 1, dlugi + " 1 2 3\n",
       {{1, 2, 3, 1, std::string(20, 'n')}}},
      {"a windows-1250 name", "[spacja]", true, 2, 3, 4, 1, "\xB3\xF3\x64\x9F 1 2 3\n", {{1, 2, 3, 1, "łódź_s.txt"}}},
      {"more than three decimals and exponents as the file will hold them", "[spacja]", true, 2, 3, 4, 1,
       "a 100.12349 1e2 -0.0004\n", {{100.123, 100, 0, 1, "a_s.txt"}}},
      {"signs, zeros and the edge of the far numbers", "[spacja]", true, 2, 3, 4, 1,
       "a -0.000 +5 99999999.999\nb 100000000.001 1 2\nc -5600123.233 0012,5 1234567.123456789\n",
       {{0, 5, 99999999.999, 1, "a_s.txt"}, {-5600123.233, 12.5, 1234567.123, 3, "c_s.txt"}}},
      {"a line is read up to its 255th character", "[spacja]", true, 2, 3, 4, 1, dlugaLinia, {{1, 2, 3, 1, "d_s.txt"}}},
      {"bad numbers and far numbers are no points", "[spacja]", true, 2, 3, 4, 1, "a 1 2 x\nb 1 2 1e9\nc 1,2,3 4 5\n", {}},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.nazwa);
    u.Separator = c.separator;
    u.Dane4 = c.dane4;
    u.KolX = c.kolX;
    u.KolY = c.kolY;
    u.KolZ = c.kolZ;
    u.KolOpis = c.kolOpis;
    TWynikWczytania w;
    ASSERT_TRUE(L.WczytajPlikTXT(Plik("s.txt", c.tresc), u, w));
    ASSERT_EQ(PktPlik.Ilosc, static_cast<int32_t>(c.punkty.size()));
    for (size_t i = 0; i < c.punkty.size(); ++i) {
      const TPunktNMT& p = PktPlik[static_cast<int32_t>(i)];
      EXPECT_DOUBLE_EQ(p.X, c.punkty[i].x) << i;
      EXPECT_DOUBLE_EQ(p.Y, c.punkty[i].y) << i;
      EXPECT_DOUBLE_EQ(p.Z, c.punkty[i].z) << i;
      EXPECT_EQ(p.Ref, c.punkty[i].ref) << i;
      EXPECT_EQ(p.Opis, c.punkty[i].opis) << i;
      EXPECT_EQ(p.Znacznik, 0) << i;
    }
  }
}

// The model offset is taken off, the coordinates kept as the file holds them.
TEST_F(WczytanieTest, TheModelOffsetIsTakenOffTheSurvey) {
  DaneUstawieniaTrasy.PrzesX2 = 5600000.0;
  DaneUstawieniaTrasy.PrzesY2 = 6010000.0;
  TWynikWczytania w;
  ASSERT_TRUE(L.WczytajPlikTXT(Plik("o.txt", "1 5600012.345 6010001.005 101.5\n"), u, w));
  ASSERT_EQ(PktPlik.Ilosc, 1);
  EXPECT_DOUBLE_EQ(PktPlik[0].X, 5600012.345 - 5600000.0);
  EXPECT_DOUBLE_EQ(PktPlik[0].Y, 6010001.005 - 6010000.0);
  EXPECT_DOUBLE_EQ(PktPlik[0].Z, 101.5);
}

// "Test" and "Wprowadź dane" use the points parsed last while the file and the layout stay; a
// changed layout or a changed file is parsed again.
TEST_F(WczytanieTest, TheTestParsesAgainOnlyWhatChanged) {
  const std::string q = Plik("r.txt", "a 1 2 3\nb 4 5 6\n");
  L.UstawPlik(q);
  TWynikWczytania w;
  L.TestujDane(1, u, true, w);
  ASSERT_EQ(PktPlik.Ilosc, 2);
  EXPECT_EQ(PktPlik[0].Znacznik, 0);
  w = {};
  L.TestujDane(1, u, false, w);
  EXPECT_EQ(PktPlik[0].Znacznik, 1);
  w = {};
  L.TestujDane(1, u, true, w);  // the marks of the quiet test are cleared
  TWczytanieDanychLogika swiezy;
  swiezy.UstawPlik(q);
  TWynikWczytania w2;
  swiezy.TestujDane(1, u, true, w2);
  EXPECT_EQ(w.Podglad, w2.Podglad);
  EXPECT_EQ(w.Uwagi, w2.Uwagi);
  EXPECT_TRUE(Zawiera(w.Podglad, "OK |2 | b_r.txt  ")) << ::testing::PrintToString(w.Podglad);
  u.Dane4 = false;
  u.KolX = 1;
  u.KolY = 2;
  u.KolZ = 3;
  w = {};
  L.TestujDane(1, u, true, w);
  EXPECT_EQ(PktPlik.Ilosc, 0);  // "a" is no number
  u = {};
  std::ofstream(q, std::ios::binary) << "a 1 2 3\nb 4 5 6\nc 7 8 9\n";
  w = {};
  L.TestujDane(1, u, true, w);
  EXPECT_EQ(PktPlik.Ilosc, 3);
  L.WprowadzDane(1, u, w);
  EXPECT_EQ(TEREN.IloscPunktow, 3);
  // the descriptions went over into the model and its working set; a further test reads the
  // file again and finds the points entered
  ASSERT_EQ(NMT.Punkty.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(TEREN.Punkty[i].Opis, std::string(1, static_cast<char>('a' + i)) + "_r.txt");
    EXPECT_EQ(NMT.Punkty[i], TEREN.Punkty[i]);
  }
  w = {};
  L.TestujDane(1, u, true, w);
  ASSERT_EQ(PktPlik.Ilosc, 3);
  EXPECT_EQ(PktPlik[2].Opis, "c_r.txt");
  EXPECT_TRUE(Zawiera(w.Uwagi, "Powtarza się wpis 3")) << ::testing::PrintToString(w.Uwagi);
}

// A dialog that shows only the first lines gets them as they would be, and the count of the rest.
TEST_F(WczytanieTest, ALimitedListingCountsTheLinesItLeavesOut) {
  std::string t;
  for (int i = 0; i < 10; ++i) t += "p " + std::to_string(i) + " 0 100\n";
  L.UstawPlik(Plik("g.txt", t));
  TWynikWczytania pelny, krotki;
  L.TestujDane(1, u, true, pelny);
  krotki.Limit = 8;
  L.TestujDane(1, u, true, krotki);
  ASSERT_GE(pelny.Podglad.size(), 10u);
  EXPECT_EQ(krotki.Podglad, std::vector<std::string>(pelny.Podglad.begin(), pelny.Podglad.begin() + 8));
  EXPECT_EQ(krotki.PodgladPoza, pelny.Podglad.size() - 8);
  std::vector<std::string> linie;
  size_t ile = 0;
  TWynikWczytania w;
  ASSERT_TRUE(L.CzytajPodglad(L.Plik(), linie, w, 3, ile));
  EXPECT_EQ(linie, (std::vector<std::string>{"p 0 0 100", "p 1 0 100", "p 2 0 100"}));
  EXPECT_EQ(ile, 10u);
  size_t poza = 0;
  testy::UstawPunkty(TEREN, {testy::Pkt(1, 1, 1), testy::Pkt(2, 2, 2), testy::Pkt(3, 3, 3)});
  const std::vector<std::string> info = InfoWczytanych(1, 1, poza);
  const std::vector<std::string> wszystko = InfoWczytanych(1);
  EXPECT_EQ(info, std::vector<std::string>(wszystko.begin(), wszystko.end() - 2));
  EXPECT_EQ(poza, 2u);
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
  EXPECT_TRUE(Zawiera(w.Podglad, "OK |2 | b_p.txt  "));
  EXPECT_TRUE(Zawiera(w.Uwagi, "Powtarza się wpis 3   "));
  EXPECT_TRUE(w.PokazZmienZ);
  L.WprowadzDane(1, u, w);
  EXPECT_EQ(w.Komunikat, "Wczytano do teren ISTNIEJĄCY 1 punktów, pominięto (powtórki) 0 odfiltrowano 2 szt.");
  ASSERT_EQ(TEREN.IloscPunktow, 3);
  EXPECT_EQ(TEREN.Punkty[2].Opis, "b_p.txt");
  EXPECT_EQ(NMT.IloscPunktow, 3);
}

// Lines that give no point (a header, a word where a number stands, NaN, inf, a value past the
// model's range, binary bytes) are left out as before, but counted in the message of "Wprowadź
// dane" and listed with their line numbers in the remarks of a listed test; blank lines are no
// fault and are not counted.
TEST_F(WczytanieTest, UnreadableLinesAreCountedAndListedByTheirNumbers) {
  const std::string tresc = std::string("Nr X Y Z\r\n") +          // 1 header
                            "a 7500000.00 5800000.00 101.5\r\n" +   // 2
                            "b 7500001.00 5800000.00 abc\r\n" +     // 3 word for the level
                            "\r\n" +                                 // 4 blank
                            "c nan 5800000.00 101\r\n" +            // 5
                            "d 7500002.00 inf 101\r\n" +            // 6
                            "e 7500003.00 5800000.00 1e300\r\n" +   // 7
                            std::string("f \x01\x02") + '\0' + "\xff 5800000 1\r\n" +  // 8 binary bytes
                            "   \t \r\n" +                          // 9 blanks only
                            "g 7500004.00 5800001.00 102\r\n" +     // 10
                            "h 7500005.00 5800002.00\r\n";          // 11 a field short
  L.UstawPlik(Plik("nieczytelne.txt", tresc));
  TWynikWczytania w;
  L.TestujDane(1, u, true, w);
  ASSERT_EQ(PktPlik.Ilosc, 2);
  EXPECT_EQ(L.IloscNieczytelnych(), 7);
  std::vector<int32_t> numery;
  for (const auto& [nr, tekst] : L.Nieczytelne()) numery.push_back(nr);
  EXPECT_EQ(numery, (std::vector<int32_t>{1, 3, 5, 6, 7, 8, 11}));
  EXPECT_TRUE(Zawiera(w.Uwagi, "Wiersze pominięte (nieczytelne współrzędne): 7 szt."));
  EXPECT_TRUE(Zawiera(w.Uwagi, "Nieczytelny wiersz 1   Nr X Y Z"));
  EXPECT_TRUE(Zawiera(w.Uwagi, "Nieczytelny wiersz 7   e 7500003.00 5800000.00 1e300"));
  EXPECT_TRUE(Zawiera(w.Uwagi, "Nieczytelny wiersz 8   f ???"));  // control bytes shown as "?"
  EXPECT_FALSE(Zawiera(w.Uwagi, "Nieczytelny wiersz 4"));
  EXPECT_FALSE(Zawiera(w.Uwagi, "Nieczytelny wiersz 9"));
  L.WprowadzDane(1, u, w);
  EXPECT_EQ(w.Komunikat,
            "Wczytano do teren ISTNIEJĄCY 2 punktów, pominięto (powtórki) 0 odfiltrowano 0 szt. "
            "Nieczytelne wiersze pliku (pominięte): 7 szt. (lista w teście).");
  EXPECT_EQ(TEREN.IloscPunktow, 2);

  // A limited listing counts what it leaves out; the count stays whole past the kept lines.
  std::string duzo;
  for (int i = 0; i < 1500; ++i) duzo += "x y z w\n";
  duzo += "p 10 20 30\n";
  L.UstawPlik(Plik("duzo.txt", duzo));
  w = {};
  w.Limit = 100;
  L.TestujDane(1, u, true, w);
  EXPECT_EQ(L.IloscNieczytelnych(), 1500);
  EXPECT_EQ(L.Nieczytelne().size(), TWczytanieDanychLogika::kMaksNieczytelnych);
  EXPECT_LE(w.Uwagi.size(), 101u);
  EXPECT_GE(w.UwagiPoza, 1400u);
}

// A point within 0.009 m of one entered before it is a repeat wherever the two lie: on either
// side of the search's cell sides, on whole and half metres, far from the origin, in both axes.
TEST_F(WczytanieTest, ARepeatIsFoundWhereverThePairLies) {
  struct Para {
    double x1, y1, x2, y2;
    int pominiete;
  };
  const Para pary[] = {
      {0, 0, 0.008, 0.008, 1},           {0, 0, -0.008, -0.008, 1},
      {0, 0, 0.010, 0, 0},               {0, 0, 0, -0.010, 0},
      {0.5, 0.5, 0.508, 0.492, 1},       {0.233, 7, 0.241, 7, 1},
      {0.237, 7, 0.229, 7.008, 1},       {7, 0.233, 7, 0.241, 1},
      {0.233, 0.233, 0.241, 0.241, 1},   {0.230, 0.230, 0.241, 0.241, 0},
      {0.996, 1.996, 1.004, 2.004, 1},   {5600123.233, 6010000.5, 5600123.241, 6010000.5, 1},
      {-3.763, -0.763, -3.771, -0.771, 1},
  };
  int n = 0;
  for (const Para& p : pary) {
    SCOPED_TRACE(::testing::Message() << p.x1 << " " << p.y1 << " / " << p.x2 << " " << p.y2);
    testy::CzystyModel();
    ZmienneProg.NowyModel();
    const auto t = [](double v) { return txt::FloatToStrF(v, txt::FloatFormat::Fixed, 15, 3); };
    L.UstawPlik(Plik("para" + std::to_string(++n) + ".txt",
                     "a " + t(p.x1) + " " + t(p.y1) + " 100\nb " + t(p.x2) + " " + t(p.y2) + " 100\n"));
    TWynikWczytania w;
    L.TestujDane(1, u, true, w);
    L.WprowadzDane(1, u, w);
    EXPECT_EQ(w.Komunikat, "Wczytano do teren ISTNIEJĄCY " + std::to_string(2 - p.pominiete) +
                               " punktów, pominięto (powtórki) " + std::to_string(p.pominiete) + " odfiltrowano 0 szt.");
    // and the test against the model now finds both points repeated
    w = {};
    L.TestujDane(1, u, true, w);
    EXPECT_TRUE(Zawiera(w.Uwagi, "Powtarza się wpis 1   ")) << ::testing::PrintToString(w.Uwagi);
    EXPECT_TRUE(Zawiera(w.Uwagi, "Powtarza się wpis 2   ")) << ::testing::PrintToString(w.Uwagi);
  }
}

// The repeat search of the test and of the entry gives what a plain scan of every point gives:
// the last point of the model within 0.009 m in plan (and with the level: a repeated entry),
// and on entry a point refused when a point of the model or one entered before it lies within
// 0.009 m. Surveys of clustered points astride cell sides, strings of points closer than the
// tolerance along either axis, points far apart; negative and far coordinates; the model empty or
// holding some of the points at other levels.
TEST_F(WczytanieTest, TheRepeatSearchGivesWhatAPlainScanGives) {
  struct Zestaw {
    const char* nazwa;
    std::vector<std::array<int64_t, 3>> mm;  // the survey in millimetres
  };
  uint64_t los = 12345;
  auto losowa = [&los](int64_t n) {
    los = los * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<int64_t>((los >> 33) % static_cast<uint64_t>(n));
  };
  std::vector<Zestaw> zestawy;
  for (int64_t baza : {0LL, -1000LL, -3763LL, 5600000237LL, -10000000000LL, 10000000000LL}) {
    Zestaw sk{"skupiska", {}};
    for (int i = 0; i < 400; ++i) {
      // around a few corners of the search's cells (sides 0.2371 m off the whole metres)
      const int64_t r = 237 + 1000 * losowa(3);
      sk.mm.push_back({baza + r + losowa(41) - 20, -baza + r + losowa(41) - 20, 100000 + 4 * losowa(5)});
    }
    zestawy.push_back(sk);
    Zestaw ciagi{"ciągi", {}};
    for (int c = 0; c < 6; ++c)
      for (int i = 0; i < 120; ++i) {
        const int64_t krok = 4 + c, wzdluz = baza + i * krok, w_poprzek = -baza + 500 * c + losowa(3);
        if (c % 2 == 0) ciagi.mm.push_back({wzdluz, w_poprzek, 100000 + i});
        else ciagi.mm.push_back({w_poprzek, wzdluz, 100000});
      }
    // and the first string walked again
    for (int i = 0; i < 120; i += 7) ciagi.mm.push_back({baza + i * 4 + losowa(17) - 8, -baza + losowa(3), 100000});
    zestawy.push_back(ciagi);
    // far apart (a block of the search each, more than the table is made for), some twice
    Zestaw rozrzucone{"rozrzucone", {}};
    for (int i = 0; i < 300; ++i) {
      rozrzucone.mm.push_back({baza + losowa(40000000) - 20000000, -baza + losowa(40000000) - 20000000, 100000});
      if (i % 4 == 0) {
        const auto& p = rozrzucone.mm[static_cast<size_t>(losowa(static_cast<int64_t>(rozrzucone.mm.size())))];
        rozrzucone.mm.push_back({p[0] + losowa(19) - 9, p[1] + losowa(19) - 9, 100000});
      }
    }
    zestawy.push_back(rozrzucone);
  }
  const auto tekst = [](int64_t v) {
    const int64_t a = v < 0 ? -v : v;
    std::string t = std::to_string(a % 1000);
    return (v < 0 ? "-" : "") + std::to_string(a / 1000) + "." + std::string(3 - t.size(), '0') + t;
  };
  const auto wartosc = [&](int64_t v) { return std::strtod(tekst(v).c_str(), nullptr); };
  const auto blisko = [](const TPunktNMT& a, const TPunktNMT& b) {
    return std::fabs(a.X - b.X) < 0.009 && std::fabs(a.Y - b.Y) < 0.009;
  };
  int n = 0;
  for (const Zestaw& z : zestawy) {
    for (int wModelu = 0; wModelu < 2; ++wModelu) {
      SCOPED_TRACE(::testing::Message() << z.nazwa << " " << z.mm[0][0] << " model " << wModelu);
      testy::CzystyModel();
      ZmienneProg.NowyModel();
      ASSERT_EQ(DaneUstawieniaTrasy.PrzesX2, 0.0);
      ASSERT_EQ(DaneUstawieniaTrasy.PrzesY2, 0.0);
      std::vector<TPunktNMT> pomiar, model;
      std::string t;
      for (const auto& [x, y, h] : z.mm) {
        pomiar.push_back(testy::Pkt(wartosc(x), wartosc(y), wartosc(h)));
        t += "p " + tekst(x) + " " + tekst(y) + " " + tekst(h) + "\n";
      }
      // every fifth point of the survey in the model, some of them at a level of their own
      for (size_t i = 0; wModelu && i < pomiar.size(); i += 5) {
        TPunktNMT p = pomiar[i];
        if (i % 3 == 0) p.Z += 0.5 + 0.001 * static_cast<double>(i);
        model.push_back(p);
        TEREN.DodajPunkt(p);
      }
      L.Nowy();
      L.UstawPlik(Plik("skan" + std::to_string(++n) + ".txt", t));
      TWynikWczytania w;
      L.TestujDane(1, u, true, w);
      ASSERT_EQ(PktPlik.Ilosc, static_cast<int32_t>(pomiar.size()));
      // the listing against the model
      std::vector<std::string> oczekiwane[2];
      std::vector<bool> ok(pomiar.size(), false);
      for (size_t i = 0; i < pomiar.size(); ++i) {
        const TPunktNMT& p = pomiar[i];
        int ostatni = -1, tenSam = -1;
        for (size_t j = 0; j < model.size(); ++j)
          if (blisko(p, model[j])) {
            ostatni = static_cast<int>(j);
            if (std::fabs(p.Z - model[j].Z) < 0.009) tenSam = ostatni;
          }
        const std::string nr = std::to_string(i + 1) + "   ";
        if (tenSam >= 0)
          oczekiwane[1].push_back("Powtarza się wpis " + nr);
        else if (ostatni >= 0)
          oczekiwane[0].push_back("Wartość Z (rzedna różna od wprowadzonej) " + nr + "|" +
                                  Funkcje.LiczbaNaTekstZwiezle(model[static_cast<size_t>(ostatni)].Z));
        else
          oczekiwane[0].push_back("OK |" + std::to_string(i + 1) + " |");
        ok[i] = ostatni < 0;
      }
      std::vector<std::string> listy[2];
      for (const std::string& l : w.Podglad) {
        const size_t jest = l.rfind(" jest Z = ");
        if (l.rfind("Wartość Z", 0) == 0 && jest != std::string::npos)
          listy[0].push_back(l.substr(0, l.find("   ") + 3) + "|" + l.substr(jest + 10));
        else if (l.rfind("OK |", 0) == 0)
          listy[0].push_back(l.substr(0, l.find('|', 4) + 1));
      }
      for (const std::string& l : w.Uwagi)
        if (l.rfind("Powtarza", 0) == 0) listy[1].push_back(l.substr(0, l.find("   ") + 3));
      EXPECT_EQ(listy[0], oczekiwane[0]);
      EXPECT_EQ(listy[1], oczekiwane[1]);
      // the entry of the points the test accepted: each against the model and the points entered
      // before it
      std::vector<TPunktNMT> wpisane = model;
      int pominiete = 0, odfiltrowane = 0;
      for (size_t i = 0; i < pomiar.size(); ++i) {
        const TPunktNMT& p = pomiar[i];
        if (!ok[i]) ++odfiltrowane;
        else if (std::any_of(wpisane.begin(), wpisane.end(), [&](const TPunktNMT& q) { return blisko(p, q); })) ++pominiete;
        else wpisane.push_back(p);
      }
      L.WprowadzDane(1, u, w);
      EXPECT_EQ(w.Komunikat, "Wczytano do teren ISTNIEJĄCY " + std::to_string(wpisane.size() - model.size()) +
                                 " punktów, pominięto (powtórki) " + std::to_string(pominiete) + " odfiltrowano " + std::to_string(odfiltrowane) + " szt.");
      ASSERT_EQ(TEREN.Punkty.size(), wpisane.size());
      for (size_t i = 0; i < wpisane.size(); ++i) {
        EXPECT_EQ(TEREN.Punkty[i].X, wpisane[i].X) << i;
        EXPECT_EQ(TEREN.Punkty[i].Y, wpisane[i].Y) << i;
      }
    }
  }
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

// Entered into an empty existing ground (the buffer's list becomes the surface's) or after a
// point the surface holds already (the points appended one by one), the same survey gives the
// same records in the same order and the same counts: repeats within the file, points the test
// filtered out, descriptions cut to 20 characters and a file name with a blank; the working set
// equals the surface, and a further test reads the file again.
TEST_F(WczytanieTest, AnEmptySurfaceTakesTheSamePointsAsAFilledOne) {
  struct Przypadek {
    const char* plik;
    const char* tresc;
    bool zakres;
    const char* wynik;
  };
  const Przypadek przypadki[] = {
      {"d.txt", "a 1 1 100\nb 2 2 101\nc 3 3 102\n", false, "3 punktów, pominięto (powtórki) 0 odfiltrowano 0"},
      {"powt.txt", "a 1 1 100\nb 1.004 1 101\nc 3 3 102\nd 3 3.008 100\ne 4 4 5\n", false,
       "3 punktów, pominięto (powtórki) 2 odfiltrowano 0"},
      {"zakres.txt", "a 1 1 100\nlow 2 2 10\nc 3 3 102\nhigh 4 4 2000\n", true,
       "2 punktów, pominięto (powtórki) 0 odfiltrowano 2"},
      {"nazwa z odstepem.txt", "dlugaNazwaPunktu123456789 1 1 100\nb 2 2 101\n", false,
       "2 punktów, pominięto (powtórki) 0 odfiltrowano 0"},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.plik);
    u = {};
    u.ZZakresu = c.zakres;
    u.RzednaOd = "50";
    u.RzednaDo = "200";
    std::vector<TPunktNMT> punkty[2];
    std::string komunikat[2];
    for (int wypelniony = 0; wypelniony < 2; ++wypelniony) {
      testy::CzystyModel();
      ZmienneProg.NowyModel();
      if (wypelniony) TEREN.DodajPunkt(testy::Pkt(-5000, -5000, 100));
      L.Nowy();
      L.UstawPlik(Plik(c.plik, c.tresc));
      TWynikWczytania w;
      L.TestujDane(1, u, true, w);
      L.WprowadzDane(1, u, w);
      komunikat[wypelniony] = w.Komunikat;
      ASSERT_EQ(TEREN.IloscPunktow, static_cast<int32_t>(TEREN.Punkty.size()));
      punkty[wypelniony].assign(TEREN.Punkty.begin() + wypelniony, TEREN.Punkty.end());
      ASSERT_EQ(NMT.Punkty.size(), TEREN.Punkty.size());
      for (size_t i = 0; i < TEREN.Punkty.size(); ++i) EXPECT_EQ(NMT.Punkty[i], TEREN.Punkty[i]);
      for (const TPunktNMT& p : TEREN.Punkty) {
        EXPECT_LE(p.Opis.size(), 20u);
        EXPECT_EQ(p.Opis.find(' '), std::string::npos);
      }
      // the points entered are found again by a further test
      w = {};
      L.TestujDane(1, u, true, w);
      EXPECT_TRUE(Zawiera(w.Uwagi, "Powtarza się wpis 1   ")) << ::testing::PrintToString(w.Uwagi);
    }
    EXPECT_EQ(komunikat[0], std::string("Wczytano do teren ISTNIEJĄCY ") + c.wynik + " szt.");
    EXPECT_EQ(komunikat[0], komunikat[1]);
    EXPECT_EQ(punkty[0], punkty[1]);
  }
  EXPECT_EQ(TEREN.Punkty[1].Opis, "dlugaNazwaPunktu1234");
  EXPECT_EQ(TEREN.Punkty[2].Opis, "b_nazwazod");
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

// The two options of the test, ticked and not, on a triangulated survey: a 5 x 5 grid of 20 m at
// survey coordinates (E 7.5e6, N 5.8e6) on a tilted plane; the file holds three spot heights
// inside triangles of the model, two surveyed places of the grid with another level and one new
// point off the model. A ticked option lets its points through the test, and the point adder
// takes them with it: a level of the place becomes the new Z; a point inside a triangle removes
// that triangle (the lines left without a triangle with it) and is added. Unticked, they are
// filtered as before.
TEST_F(WczytanieTest, TheTestsOptionsLetTheirPointsThroughToThePointAdder) {
  constexpr double E0 = 7500000.0, N0 = 5800000.0;
  auto plaszczyzna = [](double e, double n) { return 100.0 + 0.01 * (e - E0) + 0.02 * (n - N0); };
  struct Punkt {
    double e, n, z;
  };
  const std::vector<Punkt> wTrojkatach = {{E0 + 26.5, N0 + 33.25, 101.5}, {E0 + 47.75, N0 + 22.5, 99.25},
                                          {E0 + 52.25, N0 + 51.5, 102.75}};
  const std::vector<Punkt> powtorki = {{E0 + 20.0, N0 + 40.0, plaszczyzna(E0 + 20, N0 + 40) + 0.5},
                                       {E0 + 60.0, N0 + 20.0, plaszczyzna(E0 + 60, N0 + 20) - 0.75}};
  const Punkt nowy{E0 + 130.0, N0 + 10.0, 98.5};
  std::string tresc;
  int nr = 0;
  for (const std::vector<Punkt>* l : {&wTrojkatach, &powtorki})
    for (const Punkt& p : *l)
      tresc += "s" + std::to_string(++nr) + " " + txt::FormatFloat("0.000", p.e) + " " + txt::FormatFloat("0.000", p.n) +
               " " + txt::FormatFloat("0.000", p.z) + "\r\n";
  tresc += "s6 " + txt::FormatFloat("0.000", nowy.e) + " " + txt::FormatFloat("0.000", nowy.n) + " 98.500\r\n";
  const std::string plik = Plik("pikiety.txt", tresc);
  // the area of a triangle by the shoelace formula, and whether it holds a point (three areas)
  auto pole = [](const TRogiNMT& r) {
    return std::fabs((r.X2 - r.X1) * (r.Y3 - r.Y1) - (r.X3 - r.X1) * (r.Y2 - r.Y1)) / 2.0;
  };
  auto zawiera = [&pole](const TRogiNMT& r, double x, double y) {
    const double a = pole({x, y, 0, r.X2, r.Y2, 0, r.X3, r.Y3, 0}) + pole({r.X1, r.Y1, 0, x, y, 0, r.X3, r.Y3, 0}) +
                     pole({r.X1, r.Y1, 0, r.X2, r.Y2, 0, x, y, 0});
    return std::fabs(a - pole(r)) < 1e-6;
  };
  struct Przypadek {
    bool zmienZ, wTrojDodaj;
    const char* komunikat;
  };
  const Przypadek przypadki[] = {
      {false, false, "Wczytano do teren ISTNIEJĄCY 1 punktów, pominięto (powtórki) 0 odfiltrowano 5 szt."},
      {true, false, "Wczytano do teren ISTNIEJĄCY 3 punktów, pominięto (powtórki) 0 odfiltrowano 3 szt."},
      {false, true, "Wczytano do teren ISTNIEJĄCY 4 punktów, pominięto (powtórki) 0 odfiltrowano 2 szt."},
      {true, true, "Wczytano do teren ISTNIEJĄCY 6 punktów, pominięto (powtórki) 0 odfiltrowano 0 szt."},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(std::string("ZmienZ ") + (c.zmienZ ? "tak" : "nie") + ", WTrojDodaj " + (c.wTrojDodaj ? "tak" : "nie"));
    testy::CzystyModel();
    ZmienneProg.NowyModel();
    for (int j = 0; j <= 4; ++j)
      for (int i = 0; i <= 4; ++i)
        TEREN.DodajPunkt(testy::Pkt(E0 + 20.0 * i, N0 + 20.0 * j, plaszczyzna(E0 + 20.0 * i, N0 + 20.0 * j)));
    GenNMT.UstawAktywnyTeren("TEREN");
    GenNMT.GenerujAKTYWNY('T', TUstawieniaFormyNMT{});
    // the grid's cells, each in two triangles of 200 m2, 6400 m2 in all
    ASSERT_EQ(TEREN.IloscTrojkatow, 32);
    const int32_t linii = TEREN.IloscLinii;
    std::vector<TRogiNMT> przed;
    for (int32_t t = 0; t < TEREN.IloscTrojkatow; ++t) przed.push_back(TEREN.Rogi(t));
    for (const TRogiNMT& r : przed) ASSERT_NEAR(pole(r), 200.0, 1e-6);

    L.Nowy();
    L.UstawPlik(plik);
    u.ZmienZ = c.zmienZ;
    u.WTrojDodaj = c.wTrojDodaj;
    TWynikWczytania w;
    L.TestujDane(1, u, true, w);
    EXPECT_TRUE(w.PokazZmienZ);
    EXPECT_TRUE(w.PokazWTrojDodaj);
    EXPECT_TRUE(Zawiera(w.Podglad, "OK |"));
    w = {};
    L.WprowadzDane(1, u, w);
    EXPECT_EQ(w.Komunikat, c.komunikat);

    const int32_t dodane = 1 + (c.wTrojDodaj ? 3 : 0);
    EXPECT_EQ(TEREN.IloscPunktow, 25 + dodane);
    // the surveyed places: the new level only with ZmienZ
    for (const Punkt& p : powtorki) {
      int32_t ile = 0;
      for (const TPunktNMT& q : std::as_const(TEREN).Punkty)
        if (std::fabs(q.X - p.e) < 1e-6 && std::fabs(q.Y - p.n) < 1e-6) {
          ++ile;
          EXPECT_NEAR(q.Z, c.zmienZ ? p.z : plaszczyzna(p.e, p.n), 1e-9);
        }
      EXPECT_EQ(ile, 1);
    }
    // the spot heights: each added with its level, its triangle gone; the rest of the model kept
    if (!c.wTrojDodaj) {
      EXPECT_EQ(TEREN.IloscTrojkatow, 32);
      EXPECT_EQ(TEREN.IloscLinii, linii);
      continue;
    }
    ASSERT_EQ(TEREN.IloscTrojkatow, 29);
    EXPECT_EQ(TEREN.IloscLinii, linii);  // inner triangles: every line keeps a triangle
    double suma = 0.0, usuniete = 0.0;
    for (int32_t t = 0; t < TEREN.IloscTrojkatow; ++t) suma += pole(TEREN.Rogi(t));
    for (const Punkt& p : wTrojkatach) {
      const TPunktNMT& q = TEREN.Punkty[static_cast<size_t>(TEREN.IloscPunktow - 4 + (&p - wTrojkatach.data()))];
      EXPECT_DOUBLE_EQ(q.X, p.e);
      EXPECT_DOUBLE_EQ(q.Y, p.n);
      EXPECT_DOUBLE_EQ(q.Z, p.z);
      for (int32_t t = 0; t < TEREN.IloscTrojkatow; ++t) EXPECT_FALSE(zawiera(TEREN.Rogi(t), p.e, p.n)) << t;
      for (const TRogiNMT& r : przed)
        if (zawiera(r, p.e, p.n)) usuniete += pole(r);
    }
    EXPECT_NEAR(usuniete, 600.0, 1e-6);
    EXPECT_NEAR(suma, 6400.0 - usuniete, 1e-6);
    for (int32_t t = 0; t < TEREN.IloscTrojkatow; ++t) {
      const TTrojkatNMT& r = std::as_const(TEREN).Trojkaty[static_cast<size_t>(t)];
      for (int32_t l : {r.Linia1, r.Linia2, r.Linia3}) EXPECT_TRUE(l >= 0 && l < TEREN.IloscLinii) << t;
    }
  }
}

// A file that gives no point is named in the test's message with the reason, quoted short; a
// survey loads. (The 10 MB line is made here: it is too large for a seed of the fuzz target.)
TEST_F(WczytanieTest, AFileWithoutPointsIsNamedWithTheReason) {
  const std::string brak = "Brak danych (nie wskazano źródła lub nie ma prawidłowo opisanych wsp.)!\n";
  const std::string dlugaLinia(10u << 20, '7');
  std::string binarny = "\x7f" "ELF\x02\x01\x01";
  binarny += std::string(3, '\0') + "1 2 3\n\x01\x02";
  struct Przypadek {
    const char* nazwa;
    std::string tresc;
    std::string powod;  // after "Plik <path>"
  };
  const std::vector<Przypadek> przypadki = {
      {"binarny.txt", binarny, ", linia 1: plik binarny, a nie plik danych."},
      {"pusty.txt", "", ", linia 1: plik jest pusty."},
      {"utf16.txt", std::string("\xFF\xFE" "a\0 \0" "1\0 \0" "2\0 \0" "3\0\r\0\n\0", 20),
       ", linia 1: plik zapisany w UTF-16, a nie jako plik danych."},
      {"dluga_linia.txt", dlugaLinia + "\r\n",
       ", linia 1: nieprawidłowo opisane współrzędne \"" + std::string(60, '7') +
           "...\" (żaden wiersz nie daje punktu przy wybranym znaku rozdzielającym i kolejności danych)."},
      {"naglowek.txt", "\r\nNr X Y Z\r\n\r\n",
       ", linia 2: nieprawidłowo opisane współrzędne \"Nr X Y Z\" (żaden wiersz nie daje punktu przy wybranym "
       "znaku rozdzielającym i kolejności danych)."},
      {"same_cr.txt", "p1 1 2 3\rp2 4 5 6\r",
       ", linia 1: nieprawidłowe końce linii (sam znak CR), plik nie jest plikiem danych."},
      {"puste_wiersze.txt", "\r\n  \r\n\t\r\n", ": brak wierszy z danymi (same puste wiersze)."},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.nazwa);
    const std::string plik = Plik(c.nazwa, c.tresc);
    L.Nowy();
    L.UstawPlik(plik);
    TWynikWczytania w;
    L.TestujDane(1, u, true, w);
    EXPECT_EQ(w.Modalny, brak + "Plik " + plik + c.powod);
    // short but for the file's path, which is as long as the temporary folder's
    std::string bezSciezki = w.Modalny;
    if (const size_t p = bezSciezki.find(plik); p != std::string::npos) bezSciezki.erase(p, plik.size());
    EXPECT_LT(bezSciezki.size(), 400u);
    EXPECT_EQ(PktPlik.Ilosc, 0);
    w = {};
    L.WprowadzDane(1, u, w);
    EXPECT_EQ(TEREN.IloscPunktow, 0);
  }
  // a survey loads
  L.Nowy();
  L.UstawPlik(Plik("pomiar.txt", "p1 7500000.00 5800000.00 101.50\r\np2 7500010.00 5800000.00 101.75\r\n"));
  TWynikWczytania w;
  L.TestujDane(1, u, true, w);
  EXPECT_EQ(w.Modalny, "");
  L.WprowadzDane(1, u, w);
  EXPECT_EQ(w.Komunikat, "Wczytano do teren ISTNIEJĄCY 2 punktów, pominięto (powtórki) 0 odfiltrowano 0 szt.");
  EXPECT_EQ(TEREN.IloscPunktow, 2);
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

// A level text on the layer whose place is no number (before, it was taken at 0 of that
// coordinate): the file is refused with the line and the text, and the buffer is left empty, so
// that "Wprowadź dane" adds nothing; such a text on another layer is not looked at.
TEST_F(WczytanieTest, DxfLevelTextWithAnUnreadablePlaceRefusesTheFile) {
  const std::string dxf = Plik("zly.dxf",
                               "  0\nSECTION\n  2\nENTITIES\n"
                               "  0\nTEXT\n100\nAcDbEntity\n  8\nRzedne\n 10\n100.5\n 20\n200.25\n  1\n51.75\n"
                               "  0\nTEXT\n100\nAcDbEntity\n  8\nOpisy\n 10\n1O1\n 20\n2\n  1\n3\n"
                               "  0\nENDSEC\n  0\nEOF\n");
  L.UstawPlik(dxf);
  TWynikWczytania w;
  L.WczytajTekstyDXF(dxf, "rz", true, w);
  EXPECT_EQ(w.Modalny, "");
  EXPECT_EQ(PktPlik.Ilosc, 1);
  w = {};
  L.WczytajTekstyDXF(dxf, "op", true, w);
  EXPECT_EQ(w.Modalny, "Plik " + dxf + ", linia 24: \"1O1\" nie jest prawidłową współrzędną.");
  EXPECT_EQ(PktPlik.Ilosc, 0);
  EXPECT_TRUE(w.Podglad.empty());
  L.WprowadzDane(1, TUstawieniaWczytania{}, w);
  EXPECT_EQ(TEREN.IloscPunktow, 0);
}

// A drawing cut short before its ENTITIES section ends (inside a level text, or between texts) is
// refused with its last line: the points after the cut are missing, so none is kept for
// "Wprowadź dane". A section ended by EOF alone is whole.
TEST_F(WczytanieTest, DxfCutShortBeforeTheSectionsEndRefusesTheFile) {
  const std::string poczatek =
      "  0\nSECTION\n  2\nENTITIES\n"
      "  0\nTEXT\n100\nAcDbEntity\n  8\nRzedne\n 10\n100.5\n 20\n200.25\n  1\n51.75\n";
  for (const std::string& koniec : {std::string("  0\nTEXT\n  8\nRzedne\n 10\n7\n"), std::string("  0\n")}) {
    const std::string dxf = Plik("urwany.dxf", poczatek + koniec);
    const size_t linie = static_cast<size_t>(std::count(poczatek.begin(), poczatek.end(), '\n') +
                                             std::count(koniec.begin(), koniec.end(), '\n'));
    TWynikWczytania w;
    L.WczytajTekstyDXF(dxf, "rz", true, w);
    EXPECT_EQ(w.Modalny, "Plik " + dxf + ", linia " + std::to_string(linie) +
                             ": plik kończy się przed końcem sekcji ENTITIES (plik niekompletny).");
    EXPECT_EQ(PktPlik.Ilosc, 0);
    EXPECT_TRUE(w.Podglad.empty());
  }
  TWynikWczytania w;
  L.WczytajTekstyDXF(Plik("eof.dxf", poczatek + "  0\nEOF\n"), "rz", true, w);
  EXPECT_EQ(w.Modalny, "");
  EXPECT_EQ(PktPlik.Ilosc, 1);
}

}  // namespace
}  // namespace pelago
