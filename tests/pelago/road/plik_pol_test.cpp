// The half-section file: the written layout, the four read layouts and the refusal of a bad file.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "common/files/pliki_tekstowe.h"
#include "common/text/datetime.h"
#include "pelago/road/plik_pol.h"
#include "pelago/road/polowki.h"
#include "pelago/road/polowki_tekst.h"
#include "pomoc.h"

namespace pelago {
namespace {

namespace fs = std::filesystem;

class PlikPolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testy::CzystyModel();
    folder_ = fs::temp_directory_path() /
              ("p28_pol_" + std::to_string(reinterpret_cast<uintptr_t>(this)));
    fs::create_directories(folder_);
    plik_ = (folder_ / "a.pol").string();
  }
  void TearDown() override {
    fs::remove_all(folder_);
    testy::CzystyModel();
  }
  void Zapisz(const std::vector<std::string>& linie) { ASSERT_TRUE(files::ZapiszLinie(plik_, linie)); }
  static DefinicjaPolowki K1() {
    DefinicjaPolowki d;
    d.Nazwa = "K1";
    d.Data = txt::EncodeDate(2024, 5, 17) + txt::EncodeTime(13, 45, 9, 0);
    d.IloscWierszy = 1;
    d.Wiersze[0].OdlPocz = d.Wiersze[0].OdlKon = TekstNaOdl("odlTG");
    d.Wiersze[0].SpadPocz = d.Wiersze[0].SpadKon = TekstNaSpadek("spTG");
    d.Wiersze[0].Warstwa = TekstNaKod("0,40N");
    return d;
  }
  fs::path folder_;
  std::string plik_;
};

TEST_F(PlikPolTest, WritesTheTenLineBlock) {
  Polowki.Dodaj(K1());
  std::string blad;
  ASSERT_TRUE(ZapiszPlikPOL(plik_, blad)) << blad;
  std::ifstream f(plik_, std::ios::binary);
  const std::string bajty((std::istreambuf_iterator<char>(f)), {});
  EXPECT_EQ(bajty,
            "\r\n__________DefPol4\r\nK1\r\n2024-05-17 13:45:09\r\n1\r\nodlTG\r\nspTG\r\n0,40N\r\n"
            "odlTG\r\nspTG\r\n");
  // no temporary file is left beside it
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator{}), 1);
}

TEST_F(PlikPolTest, RoundTripKeepsEveryDefinition) {
  Polowki.Dodaj(K1());
  DefinicjaPolowki d = K1();
  d.Nazwa = "Skarpa Ż";
  d.IloscWierszy = 3;
  const char* t[3][5] = {{"2,5", "0,02", "0,10H", "3,5", "2%"},
                         {"T", "1:1,5", "0", "T", "1:2"},
                         {"R", "N2", "0,2K", "R", "D1"}};
  for (int k = 0; k < 3; ++k) {
    d.Wiersze[k] = {TekstNaOdl(t[k][0]), TekstNaOdl(t[k][3]), TekstNaSpadek(t[k][1]),
                    TekstNaSpadek(t[k][4]), TekstNaKod(t[k][2])};
  }
  Polowki.Dodaj(d);
  const auto przed = Polowki;
  std::string blad;
  ASSERT_TRUE(ZapiszPlikPOL(plik_, blad));
  Polowki.Oproznij();
  ASSERT_TRUE(WczytajPlikPOL(plik_, blad)) << blad;
  ASSERT_EQ(Polowki.Ilosc, 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Polowki[i].Nazwa, przed[i].Nazwa);
    EXPECT_NEAR(Polowki[i].Data, przed[i].Data, 1.0 / 86400);
    for (int k = 0; k < przed[i].IloscWierszy; ++k) {
      const SegmentPolowki &a = Polowki[i].Wiersze[k], &b = przed[i].Wiersze[k];
      EXPECT_EQ(OdlNaTekst(a.OdlPocz), OdlNaTekst(b.OdlPocz));
      EXPECT_EQ(SpadekNaTekst(a.SpadKon), SpadekNaTekst(b.SpadKon));
      EXPECT_EQ(a.Warstwa, b.Warstwa);
      EXPECT_NEAR(a.SpadPocz.Wartosc, b.SpadPocz.Wartosc, 1e-4);
    }
  }
  EXPECT_EQ(EdytowanaPolowka.Nazwa, "Skarpa Ż");
}

TEST_F(PlikPolTest, MixedLayoutsAndANameTwice) {
  Pol_PROJ.Dodaj(DefinicjaPolowki{"A", 0, 0, {}});
  Zapisz({"komentarz", "Definicja połówki", "A", "1", "2.5", "0.02", "0,1H", "", "__________DefPol4",
          "B", "2024-01-02 03:04:05", "0", "Definicja połówki2", "C", "1", "odlTG", "spTG", "0",
          "__________DefPol3", "B", "2023-01-02 03:04:05", "nieużywana", "1", "1", "K2", "0", "1", "K3"});
  std::string blad;
  const txt::TDateTime dzis = txt::EncodeDate(2025, 1, 1);
  ASSERT_TRUE(WczytajPlikPOL(plik_, blad, dzis)) << blad;
  ASSERT_EQ(Polowki.Ilosc, 3);
  EXPECT_EQ(Polowki[0].Nazwa, "A");
  EXPECT_DOUBLE_EQ(Polowki[0].Data, dzis - 5000);
  EXPECT_EQ(Polowki[0].Wiersze[0].OdlKon, Polowki[0].Wiersze[0].OdlPocz);
  EXPECT_FLOAT_EQ(Polowki[0].Wiersze[0].SpadKon.Wartosc, 0.02f);
  EXPECT_EQ(Polowki[1].Nazwa, "B");  // the later block of the name
  EXPECT_EQ(Polowki[1].IloscWierszy, 1);
  EXPECT_EQ(Polowki[1].Wiersze[0].SpadPocz.Rodzaj, 'K');
  EXPECT_FLOAT_EQ(Polowki[1].Wiersze[0].SpadKon.Wartosc, 3.0f);
  EXPECT_EQ(Polowki[2].Wiersze[0].OdlPocz.Rodzaj, 'G');
  EXPECT_EQ(Pol_PROJ[0], Polowki[0]);
}

TEST_F(PlikPolTest, ABadFileLeavesTheListAndNamesTheLine) {
  Polowki.Dodaj(K1());
  const auto przed = Polowki;
  std::vector<std::string> l52 = {"__________DefPol4", "X", "2024-01-02 03:04:05", "52"};
  struct P { std::vector<std::string> linie; std::string koniec; };
  const P tab[] = {
      {{"__________DefPol4", "A", "2024-01-02 03:04:05", "1", "abc", "0", "0", "0", "0"},
       ", linia 5: "},
      {{"__________DefPol4", "A", "2024-01-02 03:04:05", "2", "1", "0", "0", "1", "0"},
       ", linia 10: nieoczekiwany koniec pliku (plik niekompletny)."},
      {l52, ", linia 4: liczba odcinków połówki 52 przekracza 51."},
      // a ratio of 0, whose save would give "1:INF", in each layout
      {{"__________DefPol4", "A", "2024-01-02 03:04:05", "1", "1", "0:1,5", "0", "1", "1:1,5"},
       ", linia 6: '0:1,5' nie jest prawidłowym spadkiem"},
      {{"Definicja połówki2", "A", "1", "1", "0:1.5", "0"}, ", linia 5: '0:1"},
      // a wall so steep that its save would give "1:0"
      {{"__________DefPol4", "A", "2024-01-02 03:04:05", "1", "1", "1:1,5", "0", "1", "111111:2"},
       ", linia 9: '111111:2' nie jest prawidłowym spadkiem"},
      {{"Definicja połówki", "A", "x"}, ", linia 3: 'x' nie jest prawidłową liczbą całkowitą"},
  };
  for (const P& p : tab) {
    Zapisz(p.linie);
    std::string blad;
    EXPECT_FALSE(WczytajPlikPOL(plik_, blad));
    EXPECT_EQ(blad.rfind("Plik " + plik_, 0), 0u) << blad;
    EXPECT_NE(blad.find(p.koniec), std::string::npos) << blad;
    EXPECT_EQ(Polowki.Ilosc, 1);
    EXPECT_EQ(Polowki[0], przed[0]);
  }
  std::string blad;
  EXPECT_FALSE(WczytajPlikPOL((folder_ / "brak.pol").string(), blad));
  EXPECT_EQ(blad, "Plik : " + (folder_ / "brak.pol").string() + " nie istnieje.");
}


// A surface cell whose number lies beyond a Single is a damaged file in every layout (a save
// could only write it back as "INF"): refused at its line with a short excerpt, the list, the
// design's halves and the edited half as they were. A text that is no number reads as the type
// '.', which a save writes back.
TEST_F(PlikPolTest, ASurfaceCellBeyondASingleIsRefused) {
  Polowki.Dodaj(K1());
  Pol_PROJ.Dodaj(K1());
  EdytowanaPolowka = K1();
  const auto przed = Polowki;
  const auto przedProj = Pol_PROJ;
  const std::string dlugi = "1" + std::string(70, '0') + "H";
  struct P {
    std::vector<std::string> linie;
    std::string koniec;
  };
  const P tab[] = {
      {{"", "__________DefPol4", "A", "2024-01-02 03:04:05", "1", "1", "0", "1e39H", "1", "0"},
       ", linia 8: \"1e39H\": liczba poza zakresem (plik uszkodzony)."},
      {{"__________DefPol3", "A", "2023-01-02 03:04:05", "x", "1", "1", "0", "-3,5E38", "1", "0"},
       ", linia 8: \"-3,5E38\": liczba poza zakresem (plik uszkodzony)."},
      {{"Definicja połówki2", "A", "2", "1", "0", "0", "2", "0", dlugi},
       ", linia 9: \"" + dlugi.substr(0, 60) + "...\": liczba poza zakresem (plik uszkodzony)."},
  };
  for (const P& p : tab) {
    SCOPED_TRACE(p.koniec);
    Zapisz(p.linie);
    std::string blad;
    EXPECT_FALSE(WczytajPlikPOL(plik_, blad));
    EXPECT_EQ(blad, "Plik " + plik_ + p.koniec);
    ASSERT_EQ(Polowki.Ilosc, 1);
    EXPECT_EQ(Polowki[0], przed[0]);
    EXPECT_EQ(Pol_PROJ[0], przedProj[0]);
    EXPECT_EQ(EdytowanaPolowka, K1());
  }
  // not a number: the type '.', kept through a save
  Zapisz({"", "__________DefPol4", "A", "2024-01-02 03:04:05", "1", "1", "0", "xyz", "1", "0"});
  std::string blad;
  ASSERT_TRUE(WczytajPlikPOL(plik_, blad)) << blad;
  EXPECT_EQ(Polowki[0].Wiersze[0].Warstwa.Litera, '.');
  ASSERT_TRUE(ZapiszPlikPOL(plik_, blad)) << blad;
  Polowki.Oproznij();
  ASSERT_TRUE(WczytajPlikPOL(plik_, blad)) << blad;
  EXPECT_EQ(Polowki[0].Wiersze[0].Warstwa.Litera, '.');
}

// Whatever surface type a definition holds (from the editor, the model file or a read file),
// the save writes a cell that the reader accepts: the largest Singles of either sign (written
// with 15 digits, a little beyond them) come back as they were, values no file holds (infinite,
// not a number) as 0 with their letter.
TEST_F(PlikPolTest, EverySurfaceTypeSavesIntoACellThatReadsBack) {
  const float duza = std::numeric_limits<float>::max();
  struct P {
    TTypNawierzchni typ, oczekiwany;
  };
  const P tab[] = {
      {{duza, 'H', -1}, {duza, 'H', -1}},
      {{-duza, ' ', -1}, {-duza, ' ', -1}},
      {{std::numeric_limits<float>::denorm_min(), 'K', -1}, {0.0f, 'K', -1}},
      {{std::numeric_limits<float>::infinity(), 'G', -1}, {0.0f, 'G', -1}},
      {{std::numeric_limits<float>::quiet_NaN(), 'N', -1}, {0.0f, 'N', -1}},
      {{0.0f, '.', -1}, {0.0f, '.', -1}},
      {{-0.4f, 'P', -1}, {-0.4f, 'P', -1}},
  };
  DefinicjaPolowki d = K1();
  d.IloscWierszy = static_cast<int32_t>(std::size(tab));
  for (size_t k = 0; k < std::size(tab); ++k) {
    d.Wiersze[k] = K1().Wiersze[0];
    d.Wiersze[k].Warstwa = tab[k].typ;
  }
  // and so do the distance and slope cells of the largest Singles
  d.Wiersze[0].OdlPocz = {duza, ' '};
  d.Wiersze[0].SpadKon = {-duza, ' '};
  Polowki.Dodaj(d);
  std::string blad;
  ASSERT_TRUE(ZapiszPlikPOL(plik_, blad)) << blad;
  Polowki.Oproznij();
  ASSERT_TRUE(WczytajPlikPOL(plik_, blad)) << blad;
  ASSERT_EQ(Polowki.Ilosc, 1);
  EXPECT_EQ(Polowki[0].Wiersze[0].OdlPocz.Wartosc, duza);
  EXPECT_EQ(Polowki[0].Wiersze[0].SpadKon.Wartosc, -duza);
  for (size_t k = 0; k < std::size(tab); ++k) {
    const TTypNawierzchni& t = Polowki[0].Wiersze[k].Warstwa;
    EXPECT_EQ(t.Litera, tab[k].oczekiwany.Litera) << k;
    EXPECT_NEAR(t.Wartosc, tab[k].oczekiwany.Wartosc, std::fabs(tab[k].oczekiwany.Wartosc) * 1e-7 + 0.005) << k;
    EXPECT_TRUE(std::isfinite(t.Wartosc)) << k;
  }
}

// A count that does not match the rows is told at the line where the rows stop matching it
// (the end of the file, an empty line or a header where a row was due, a row after the last
// the count allows), with the block's name, its count and the count's line: what the user
// corrects. The list stays as it was.
TEST_F(PlikPolTest, ACountThatDoesNotMatchTheRowsIsToldWhereItShows) {
  Polowki.Dodaj(K1());
  const auto przed = Polowki;
  const std::string dlugaNazwa(80, 'Q');
  const std::string wiecej = ", większą niż liczba odcinków w pliku (plik uszkodzony).";
  const std::string mniej = ", mniejszą niż liczba odcinków w pliku (plik uszkodzony).";
  struct P {
    const char* opis;
    std::vector<std::string> linie;
    std::string koniec;
  };
  const P tab[] = {
      {"too big, the next block follows",
       {"", "__________DefPol4", "A", "2024-01-02 03:04:05", "2", "1", "0", "0", "1", "0", "", "__________DefPol4",
        "B", "2024-01-02 03:04:05", "0"},
       ", linia 11: pusta linia w miejscu odcinka nr 2: połówka A ma w linii 5 liczbę odcinków 2" + wiecej},
      {"too big, the file ends inside a row",
       {"__________DefPol4", "A", "2024-01-02 03:04:05", "3", "1", "0", "0", "1", "0", "1", "0"},
       ", linia 12: nieoczekiwany koniec pliku (plik niekompletny). Połówka A ma w linii 4 liczbę odcinków 3, a "
       "plik kończy się w odcinku nr 2."},
      {"too big, a header right after the rows",
       {"__________DefPol3", dlugaNazwa, "2023-01-02 03:04:05", "x", "2", "1", "0", "0", "1", "0",
        "__________DefPol4", "B", "2024-01-02 03:04:05", "0"},
       ", linia 11: \"__________DefPol4\" w miejscu odcinka nr 2: połówka " + dlugaNazwa.substr(0, 60) +
           "... ma w linii 5 liczbę odcinków 2" + wiecej},
      {"too small",
       {"", "__________DefPol4", "A", "2024-01-02 03:04:05", "1", "2,5", "0,02", "0,10H", "3,5", "2%", "T",
        "1:1,5", "0", "T", "1:2"},
       ", linia 11: \"T\" zaraz po ostatnim odcinku: połówka A ma w linii 5 liczbę odcinków 1" + mniej},
      {"Tarvo2's block too big, the next Tarvo2 block follows",
       {"Definicja połówki2", "A", "2", "1", "2", "3", "Definicja połówki2", "B", "1", "1", "2", "3"},
       ", linia 7: Uszkodzona definicja połówki - A: liczba wierszy 2 sięga następnego nagłówka w linii 7"},
      {"Tarvo2's block too big, Pelago's block follows",
       {"Definicja połówki2", "A", "2", "1", "0", "0", "__________DefPol4", "B", "2024-01-02 03:04:05", "0"},
       ", linia 7: \"__________DefPol4\" w miejscu odcinka nr 2: połówka A ma w linii 3 liczbę odcinków 2" +
           wiecej},
      {"Tarvo2's block too big, the file ends",
       {"Definicja połówki", "A", "2", "1", "0", "0", "1"},
       ", linia 8: nieoczekiwany koniec pliku (plik niekompletny). Połówka A ma w linii 3 liczbę odcinków 2, a "
       "plik kończy się w odcinku nr 2."},
      {"Tarvo2's block too small",
       {"Definicja połówki2", "A", "1", "1", "0", "0", "2", "0", "0"},
       ", linia 7: \"2\" zaraz po ostatnim odcinku: połówka A ma w linii 3 liczbę odcinków 1" + mniej},
      {"Tarvo2's block cut before its count",
       {"", "Definicja połówki2", "A"},
       ", linia 4: Niepełna definicja połówki - A (plik niekompletny)."},
  };
  for (const P& p : tab) {
    SCOPED_TRACE(p.opis);
    Zapisz(p.linie);
    std::string blad;
    EXPECT_FALSE(WczytajPlikPOL(plik_, blad));
    EXPECT_EQ(blad, "Plik " + plik_ + p.koniec);
    ASSERT_EQ(Polowki.Ilosc, 1);
    EXPECT_EQ(Polowki[0], przed[0]);
  }
  // text kept apart from a block by an empty line is no row
  Zapisz({"", "__________DefPol4", "A", "2024-01-02 03:04:05", "1", "1", "0", "0", "1", "0", "", "uwaga: T 1:2",
          "Definicja połówki2", "B", "1", "1", "0", "", "", "koniec"});
  std::string blad;
  ASSERT_TRUE(WczytajPlikPOL(plik_, blad)) << blad;
  ASSERT_EQ(Polowki.Ilosc, 2);
  EXPECT_EQ(Polowki[1].Wiersze[0].Warstwa.Litera, '.');  // Tarvo2 keeps a row without a layer
}

// Text right after a block's rows, with no empty line before it (a comment a user wrote into a
// stored file), is text between blocks: skipped, every block read. Only lines that read as one
// more whole row of the block's layout are a count smaller than the rows.
TEST_F(PlikPolTest, TextRightAfterTheRowsIsSkipped) {
  const std::vector<std::string> defPol4 = {"__________DefPol4", "A", "2024-01-02 03:04:05", "1",
                                            "2,5", "0,02", "0,10H", "3,5", "2%"};
  const std::vector<std::string> defPol3 = {"__________DefPol3", "B", "2023-01-02 03:04:05", "x", "1",
                                            "1", "K2", "0", "1", "K3"};
  const std::vector<std::string> tarvo2 = {"Definicja połówki2", "C", "1", "odlTG", "spTG", "0,40N"};
  struct P {
    const char* opis;
    std::vector<std::string> komentarz;
  };
  const P tab[] = {
      {"one line", {"// skarpa do terenu"}},
      {"a line reading as a distance", {"Połówka do ronda R1"}},
      {"two lines reading as a distance and a slope", {"TRASA", "2%"}},
      {"a row cut by the next header", {"T", "1:1,5"}},
      {"a row with a surface that is no number", {"T", "1:1,5", "uwagi", "T", "1:2"}},
      {"a row whose distance is no number", {"uwagi:", "1:1,5", "0", "T", "1:2"}},
  };
  for (const P& p : tab) {
    SCOPED_TRACE(p.opis);
    std::vector<std::string> l;
    for (const auto* blok : {&defPol4, &defPol3, &tarvo2}) {
      l.insert(l.end(), blok->begin(), blok->end());
      l.insert(l.end(), p.komentarz.begin(), p.komentarz.end());
    }
    Zapisz(l);
    std::string blad;
    ASSERT_TRUE(WczytajPlikPOL(plik_, blad)) << blad;
    ASSERT_EQ(Polowki.Ilosc, 3);
    EXPECT_EQ(Polowki[0].Nazwa, "A");
    EXPECT_EQ(Polowki[0].IloscWierszy, 1);
    EXPECT_FLOAT_EQ(Polowki[0].Wiersze[0].OdlKon.Wartosc, 3.5f);
    EXPECT_EQ(Polowki[1].Nazwa, "B");
    EXPECT_FLOAT_EQ(Polowki[1].Wiersze[0].SpadKon.Wartosc, 3.0f);
    EXPECT_EQ(Polowki[2].Nazwa, "C");
    EXPECT_EQ(Polowki[2].Wiersze[0].OdlPocz.Rodzaj, 'G');
  }
  // four cells of Pelago's five-cell row are text
  std::vector<std::string> l = defPol4;
  l.insert(l.end(), {"T", "1:1,5", "0", "T", "", "koniec"});
  Zapisz(l);
  std::string blad;
  ASSERT_TRUE(WczytajPlikPOL(plik_, blad)) << blad;
  EXPECT_EQ(Polowki.Ilosc, 1);
  // a whole row after Tarvo2's rows, its slope and layer empty as Tarvo2 keeps them, is a row
  Zapisz({"Definicja połówki2", "C", "1", "odlTG", "spTG", "0,40N", "2", "", ""});
  EXPECT_FALSE(WczytajPlikPOL(plik_, blad));
  EXPECT_EQ(blad, "Plik " + plik_ + ", linia 7: \"2\" zaraz po ostatnim odcinku: połówka C ma w linii 3 liczbę odcinków 1"
                  ", mniejszą niż liczba odcinków w pliku (plik uszkodzony).");
}

}  // namespace
}  // namespace pelago
