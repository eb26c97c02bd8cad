// The half-section file: the written layout, the four read layouts and the refusal of a bad file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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
      {{"Definicja połówki", "A", "x"}, ", linia 1: 'x' nie jest prawidłową liczbą całkowitą"},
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

}  // namespace
}  // namespace pelago
