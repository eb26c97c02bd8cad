// Applying templates of a half-section file to sections: copy, remove, range replacement,
// update from the file, name filters.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/text/numbers.h"
#include "tarvo2/sections/plik_polowek.h"
#include "tarvo2/sections/pproj_polowki.h"
#include "tests/tarvo2/sections/pomoc.h"

namespace tarvo2::pproj {
namespace {

namespace fs = std::filesystem;

// The tests work on global state (TabelaPP, wlPP, OblPP), so SetUp must run before sections are
// added. The first section a test adds is then expected at TabelaPP[0].
class Wstawianie : public ::testing::Test {
 protected:
  void SetUp() override {
    // 100.0 is the height of the axis point that the designed line is expected to pass through.
    test::NowyStan(100.0);
    // The directory carries the test's name, so tests of this fixture do not share a template
    // file. Removing it before creating it clears what an interrupted run left behind.
    katalog_ = fs::temp_directory_path() /
               ("pproj_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(katalog_);
    fs::create_directories(katalog_);
    plik_ = (katalog_ / "szablony.pol").string();
  }
  void TearDown() override { fs::remove_all(katalog_); }

  // Writes the blocks in the order given, which matters to the tests on duplicate names and on
  // names that look like rows, and then makes the file the chosen one. Tests that need no chosen
  // file must clear the path afterwards.
  void Zapisz(const std::vector<polowki::PolowkaPliku>& polowki) {
    std::vector<std::string> linie;
    for (const auto& p : polowki) {
      auto b = polowki::LinieBloku(p);
      linie.insert(linie.end(), b.begin(), b.end());
    }
    // A failed ASSERT leaves just this helper, not the calling test. The path is then not set, and
    // the test goes on with the earlier one.
    ASSERT_TRUE(polowki::ZapiszLinie(plik_, linie).Ok);
    wlPP.NazwaPlikuPolowek = plik_;
  }

  // Adds a section at the given station with flat terrain at terenZ from 20 m left to 20 m right
  // of the axis. The returned number is its index in TabelaPP.
  static int32_t Przekroj(double pik, float terenZ) {
    const int32_t nr = test::DodajPrzekroj(pik);
    test::UstawListe(TabelaPP[static_cast<size_t>(nr)].Teren, {{-20, terenZ}, {20, terenZ}});
    return nr;
  }

  fs::path katalog_;
  std::string plik_;
};

// A lane 3.5 m wide falling at 2 %, then a 1:1.5 slope that runs until it meets the terrain.
const polowki::PolowkaPliku kJezdnia{
    "JEZDNIA", {{"3,50", "-2%", "N1"}, {"T", "1:1,5", "0,00"}}};

TEST_F(Wstawianie, TemplatePairGivesDesignedLine) {
  txt::DecimalSeparatorGuard sep(',');
  Zapisz({kJezdnia});
  const int32_t nr = Przekroj(50.0, 99.0f);
  // Marked as calculated beforehand, so that the 0 expected further down can come just from the
  // insertions.
  TabelaPP[0].Obliczony = 1;
  const WynikOperacji l = WstawLewaPolowke(nr, "JEZDNIA", "0");
  const WynikOperacji p = WstawPrawaPolowke(nr, "JEZDNIA", "");
  EXPECT_EQ(l.Komunikat, "Wprowadzono lewą połówkę : JEZDNIA");
  EXPECT_EQ(p.Komunikat, "Wprowadzono prawą połówkę : JEZDNIA");
  EXPECT_EQ(l.Etykieta, "L : JEZDNIA");
  EXPECT_EQ(p.Etykieta, "P: JEZDNIA");
  EXPECT_EQ(TabelaPP[0].NazwaPolowkiL, "JEZDNIA");
  EXPECT_EQ(TabelaPP[0].PolowkaP[1].Dlugosc, "T");
  EXPECT_EQ(TabelaPP[0].Obliczony, 0);
  OblPP.ObliczMetodaPolowkowa(nr);
  // Independent: lane edge 3.5 m at -2 %, then a 1:1.5 fill slope down to the terrain at 99.
  const double zKr = 100.0 - 0.02 * 3.5;
  // With zKr at 99.93 the drop to the terrain is 0.93 m, so the slope takes 1.395 m and ends 4.895
  // m from the axis.
  const double xSk = 3.5 + (zKr - 99.0) * 1.5;
  const std::vector<std::pair<double, double>> oczekiwane = {
      {-xSk, 99.0}, {-3.5, zKr}, {0.0, 100.0}, {3.5, zKr}, {xSk, 99.0}};
  const ListaPktPrzekroju& pr = TabelaPP[0].Proj;
  // The two halves share the axis point, which gives 5 points and not 6. The ASSERT also keeps the
  // loop below from reading points that were not produced.
  ASSERT_EQ(pr.Ilosc, 5);
  for (size_t k = 0; k < oczekiwane.size(); ++k) {
    // Pkt is read from index 1, hence k + 1 against the expected list, which starts at 0.
    EXPECT_NEAR(pr.Pkt[k + 1].Odc, oczekiwane[k].first, 1e-4) << k;
    EXPECT_NEAR(pr.Pkt[k + 1].Rze, oczekiwane[k].second, 1e-4) << k;
  }
}

// When a name occurs twice in the file, the later block is applied. A template without rows is
// still a valid one: it sets the name and empties the rows left by the template before it.
TEST_F(Wstawianie, LastBlockWinsAndEmptyTemplateEmptiesRows) {
  Zapisz({{"A", {{"1", "2%", "0"}}}, {"PUSTA", {}}, {"A", {{"2", "3%", "0"}, {"4", "1%", "0"}}}});
  const int32_t nr = Przekroj(0.0, 99.0f);
  // The offset from the axis is given as text. No separator guard is set here, and the dot is read
  // properly; the range replacement test passes "0,25" with a comma in the same way.
  WstawLewaPolowke(nr, "A", "1.5");
  EXPECT_EQ(TabelaPP[0].PolowkaL[0].Dlugosc, "2");
  EXPECT_EQ(TabelaPP[0].PolowkaL[1].Dlugosc, "4");
  EXPECT_FLOAT_EQ(TabelaPP[0].OdcOsi, 1.5f);
  WstawLewaPolowke(nr, "PUSTA", "0");
  EXPECT_EQ(TabelaPP[0].NazwaPolowkiL, "PUSTA");
  EXPECT_EQ(TabelaPP[0].PolowkaL[0].Dlugosc, "");
}

// A template whose name is also a row text of another template ("T", the distance to the
// terrain) is found by its header, whichever template comes first, on insert and on update.
TEST_F(Wstawianie, TemplateNamedLikeARowTextIsApplied) {
  const polowki::PolowkaPliku t{"T", {{"2,00", "-3%", "0"}}};
  for (const auto& kolejnosc : {std::vector<polowki::PolowkaPliku>{t, kJezdnia},
                                std::vector<polowki::PolowkaPliku>{kJezdnia, t}}) {
    // Starts each pass from a fresh state. Otherwise the second pass would add its section at
    // index 1 while the checks kept reading the first pass's section at index 0.
    SetUp();
    Zapisz(kolejnosc);
    const int32_t nr = Przekroj(0.0, 99.0f);
    const WynikOperacji w = WstawLewaPolowke(nr, "T", "0");
    EXPECT_EQ(w.Komunikat, "Wprowadzono lewą połówkę : T");
    EXPECT_EQ(TabelaPP[0].NazwaPolowkiL, "T");
    EXPECT_EQ(TabelaPP[0].PolowkaL[0].Dlugosc, "2,00");
    EXPECT_EQ(TabelaPP[0].PolowkaL[0].Spadek, "-3%");
    // An empty second row shows that reading stopped at the end of block "T" and took nothing from
    // JEZDNIA.
    EXPECT_EQ(TabelaPP[0].PolowkaL[1].Dlugosc, "");
    // the update from the file reads the edited template by the same walk
    polowki::PolowkaPliku t2 = t;
    t2.Wiersze[0].Dlugosc = "2,50";
    // Rewrites the file with the edited template in the same place as before, so the update is
    // tried in both orders as well.
    Zapisz({kolejnosc[0].Nazwa == "T" ? t2 : kJezdnia, kolejnosc[0].Nazwa == "T" ? kJezdnia : t2});
    // With the first flag false the section is chosen by nr. Its stored name "T" leads to the
    // template, whose distance has changed from "2,00" to "2,50".
    Aktualizuj(false, false, nr, "0");
    EXPECT_EQ(TabelaPP[0].PolowkaL[0].Dlugosc, "2,50");
    // the template JEZDNIA is read whole, its row "T" included
    WstawPrawaPolowke(nr, "JEZDNIA", "");
    EXPECT_EQ(TabelaPP[0].PolowkaP[1].Dlugosc, "T");
  }
}

// With wlPP.Normalna set, the same insertion writes to the normal name and rows, and the ordinary
// half keeps its empty name.
TEST_F(Wstawianie, NormalFlagChoosesNormalRows) {
  Zapisz({kJezdnia});
  const int32_t nr = Przekroj(0.0, 99.0f);
  wlPP.Normalna = 1;
  WstawLewaPolowke(nr, "JEZDNIA", "0");
  EXPECT_EQ(TabelaPP[0].NazwaNormalnaL, "JEZDNIA");
  EXPECT_EQ(TabelaPP[0].NormalnaL[0].Dlugosc, "3,50");
  EXPECT_EQ(TabelaPP[0].NazwaPolowkiL, "");
}

// The section gets recognisable old values, and the insertions pass the offset "2", so a write of
// name, rows, offset or calculated mark before the failure is found would show.
TEST_F(Wstawianie, FailuresChangeNothing) {
  const int32_t nr = Przekroj(0.0, 99.0f);
  TabelaPP[0].NazwaPolowkiL = "STARA";
  TabelaPP[0].PolowkaL[0] = {"1", "2%", "0"};
  TabelaPP[0].OdcOsi = 0.5f;
  TabelaPP[0].Obliczony = 1;
  auto bezZmian = [&] {
    EXPECT_EQ(TabelaPP[0].NazwaPolowkiL, "STARA");
    EXPECT_EQ(TabelaPP[0].PolowkaL[0].Dlugosc, "1");
    EXPECT_FLOAT_EQ(TabelaPP[0].OdcOsi, 0.5f);
    EXPECT_EQ(TabelaPP[0].Obliczony, 1);
  };
  wlPP.NazwaPlikuPolowek.clear();
  WynikOperacji w = WstawLewaPolowke(nr, "JEZDNIA", "2");
  EXPECT_EQ(w.Komunikat, "Nie wskazano pliku połówek!");
  bezZmian();
  // The path is set but no file exists yet. The message is searched just for the path, not
  // compared as a whole.
  wlPP.NazwaPlikuPolowek = plik_;  // not written
  w = WstawLewaPolowke(nr, "JEZDNIA", "2");
  EXPECT_NE(w.Komunikat.find(plik_), std::string::npos) << w.Komunikat;
  bezZmian();
  Zapisz({kJezdnia});
  w = WstawLewaPolowke(nr, "INNA", "2");
  EXPECT_EQ(w.Komunikat, " Błąd problem ...  brak połówki INNA");
  EXPECT_FALSE(w.Zmieniono);
  bezZmian();
}

// The sections stand at 0, 10, 20, 30 and 40. In the range 5 to 40 the name "A1" is found at 10
// and 40, so the upper bound belongs to the range, while the "A1" at 0 lies outside and stays.
TEST_F(Wstawianie, RangeReplacementOnFiveSections) {
  Zapisz({kJezdnia});
  const std::vector<std::string> nazwy = {"A1", "A1", "", "B1", "A1"};
  for (size_t i = 0; i < nazwy.size(); ++i) {
    Przekroj(10.0 * static_cast<double>(i), 99.0f);
    TabelaPP[i].NazwaPolowkiP = nazwy[i];
    TabelaPP[i].Obliczony = 1;
  }
  WynikOperacji w = ZamienZakres(Strona::Prawa, false, "5", "40", "A1", "JEZDNIA", "0,25");
  EXPECT_TRUE(w.Komunikat.empty()) << w.Komunikat;
  const std::vector<std::string> po = {"A1", "JEZDNIA", "", "B1", "JEZDNIA"};
  for (size_t i = 0; i < po.size(); ++i) {
    EXPECT_EQ(TabelaPP[i].NazwaPolowkiP, po[i]) << i;
    // The calculated mark is dropped on all five sections, including those whose half was not
    // replaced.
    EXPECT_EQ(TabelaPP[i].Obliczony, 0) << i;
  }
  EXPECT_EQ(TabelaPP[1].PolowkaP[0].Dlugosc, "3,50");
  EXPECT_FLOAT_EQ(TabelaPP[4].OdcOsi, 0.25f);
  // The offset goes just to sections whose half was replaced: the one at 40 gets 0.25, and the one
  // at 30 keeps 0.
  EXPECT_FLOAT_EQ(TabelaPP[3].OdcOsi, 0.0f);
  // kBrakNazwy stands for a half with no name, so this call fills the section at 20. The section
  // at 0 is now within the range but keeps "A1", since its name does not match.
  ZamienZakres(Strona::Prawa, false, "0", "40", std::string(kBrakNazwy), "JEZDNIA", "0");
  EXPECT_EQ(TabelaPP[2].NazwaPolowkiP, "JEZDNIA");
  EXPECT_EQ(TabelaPP[0].NazwaPolowkiP, "A1");
}

// One refused call. plik tells whether a template file is written and chosen before it.
struct ZlyZakres {
  const char* od;
  const char* doP;
  const char* akt;
  const char* nowa;
  bool plik;
  const char* komunikat;
};

// The fourth case has a wrong range and wrong names as well as no file, and the file message wins,
// so that check comes first. "A" and "J" are beginnings of existing names and are still refused: a
// name must match in full.
TEST_F(Wstawianie, RangeReplacementRefusals) {
  Przekroj(0.0, 99.0f);
  TabelaPP[0].NazwaPolowkiL = "A1";
  const std::vector<ZlyZakres> przypadki = {
      {"x", "10", "A1", "JEZDNIA", true, "Nieprawidłowy zakres przekrojów!"},
      {"0", "10", "A1", "J", true, "Nieprawidłowa nazwa połówki do wstawienia!"},
      {"0", "10", "A", "JEZDNIA", true, "Nieprawidłowa aktualna nazwa połówki!"},
      {"x", "10", "A", "J", false, "Nie wskazano pliku połówek!"},
      {"0", "10", "A1", "JEZDNIA", false, "Nie wskazano pliku połówek!"},
  };
  for (const auto& c : przypadki) {
    if (c.plik) {
      Zapisz({kJezdnia});
    } else {
      // Must be cleared here, because the earlier cases left a written file chosen.
      wlPP.NazwaPlikuPolowek.clear();
    }
    // The offset "1" differs from the section's 0, so an offset stored before the refusal would be
    // noticed.
    const WynikOperacji w = ZamienZakres(Strona::Lewa, false, c.od, c.doP, c.akt, c.nowa, "1");
    EXPECT_EQ(w.Komunikat, c.komunikat);
    EXPECT_EQ(TabelaPP[0].NazwaPolowkiL, "A1");
    EXPECT_FLOAT_EQ(TabelaPP[0].OdcOsi, 0.0f);
  }
  // A chosen file that is missing: nothing changes, the message names it.
  wlPP.NazwaPlikuPolowek = (katalog_ / "brak.pol").string();
  const WynikOperacji w = ZamienZakres(Strona::Lewa, false, "0", "10", "A1", "JEZDNIA", "1");
  EXPECT_NE(w.Komunikat.find("brak.pol"), std::string::npos);
  EXPECT_FLOAT_EQ(TabelaPP[0].OdcOsi, 0.0f);
}

TEST_F(Wstawianie, UpdateFromFileMatchesFirst40Characters) {
  // The section carries 45 characters while the block in the file has the first 40 of them. The
  // match is made on those 40, and the section keeps its longer name after the update.
  const std::string dluga(45, 'X');
  Zapisz({{"A", {{"1", "2%", "0"}}}, {dluga.substr(0, 40), {{"7", "2%", "0"}}}});
  Przekroj(0.0, 99.0f);
  Przekroj(10.0, 99.0f);
  TabelaPP[0].NazwaPolowkiL = "A";
  TabelaPP[1].NazwaPolowkiP = dluga;
  // With the first flag true the update reaches both sections, although the number passed is 0,
  // and it covers left and right halves alike.
  Aktualizuj(true, false, 0, "0,5");
  EXPECT_EQ(TabelaPP[0].PolowkaL[0].Dlugosc, "1");
  EXPECT_EQ(TabelaPP[1].PolowkaP[0].Dlugosc, "7");
  EXPECT_EQ(TabelaPP[1].NazwaPolowkiP, dluga);
  EXPECT_FLOAT_EQ(TabelaPP[1].OdcOsi, 0.5f);
}

// Removing a half clears its name and its rows. The expected labels differ in a trailing space,
// which is part of the exact comparison.
TEST_F(Wstawianie, RemoveHalf) {
  Przekroj(0.0, 99.0f);
  TabelaPP[0].NazwaPolowkiP = "A";
  TabelaPP[0].PolowkaP[0] = {"1", "2%", "0"};
  const WynikOperacji w = UsunPolowke(0, Strona::Prawa, false);
  EXPECT_EQ(w.Etykieta, "PRAWA POŁÓWKA ");
  EXPECT_EQ(TabelaPP[0].NazwaPolowkiP, "");
  EXPECT_EQ(TabelaPP[0].PolowkaP[0].Dlugosc, "");
  const EtykietyPolowek e = Etykiety(TabelaPP[0]);
  EXPECT_EQ(e.Prawa, "PRAWA POŁÓWKA");
  EXPECT_EQ(e.NorL, "LEWA POŁÓWKA ");
}

// A filter matches the beginning of a name: "AB" keeps "ABX" and drops "XAB". When nothing
// matches, as with "Q", the full sorted list is given while the found count stays 0.
TEST_F(Wstawianie, Filters) {
  Zapisz({{"XAB", {}}, {"ABX", {}}, {"CD", {}}});
  ListyPolowek l = WczytajPolowki(true, "AB", true, "Q", false);
  EXPECT_EQ(l.Lewe, std::vector<std::string>{"ABX"});
  EXPECT_EQ(l.ZnalezionoL, 1);
  EXPECT_EQ(l.ZnalezionoP, 0);
  EXPECT_EQ(l.Prawe, (std::vector<std::string>{"ABX", "CD", "XAB"}));
  EXPECT_EQ(l.Status, "    LEWE znaleziono  1  z  3      PRAWE znaleziono  0  z  3");
  EXPECT_EQ(l.Komunikat, " Odfiltrowano Lewe :AB   Prawe:Q");
  l = WczytajPolowki(false, "", false, "", false);
  // Nazwy keeps the order of the file, unlike the sorted left and right lists.
  EXPECT_EQ(l.Nazwy, (std::vector<std::string>{"XAB", "ABX", "CD"}));
  std::vector<std::string> combo;
  // A filter text is remembered once; repeating it or passing an empty one leaves the list as it
  // was.
  ZapamietajFiltr(combo, "AB");
  ZapamietajFiltr(combo, "AB");
  ZapamietajFiltr(combo, "");
  EXPECT_EQ(combo, std::vector<std::string>{"AB"});
}

}  // namespace
}  // namespace tarvo2::pproj
