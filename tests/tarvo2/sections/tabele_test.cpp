// The quantity and earthwork tables: golden texts of a three-section fixture in both HumusM2
// modes and both line modes, byte-exact, and the worked examples checked column by column.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "common/text/datetime.h"
#include "pomoc.h"
#include "tarvo2/sections/tabele_pp.h"

namespace tarvo2 {
namespace {

// Writes the tables into an in-memory report and compares them in two ways. Small two-section
// examples check chosen columns against numbers that can be worked out by hand, while the
// three-section set is compared as whole texts with stored files. Such a comparison needs the same
// input on every run, so the fixture fixes the separator, project name, window title and clock
// before a table is written.
class Tabele : public ::testing::Test {
 protected:
  void SetUp() override {
    test::NowyStan();
    txt::SetDecimalSeparator(',');
    ZapisDrogowyN = false;
    NazwaProjektu = "Droga testowa";
    PortyPP().TytulOknaGlownego = [] { return std::string("/projekty/droga.tar"); };
    PortyPP().Teraz = [] { return txt::EncodeDate(2024, 5, 6) + txt::EncodeTime(12, 30, 15, 0); };
    PortyPP().Raport = &raport;
  }
  void TearDown() override { PortyPP().Raport = nullptr; }

  // Unequal distances of 20 and 15.5 show whether each interval uses its own length. The zeros
  // cover sections without a given quantity, and the gutter width of 1234567 overfills its column
  // on purpose-sized fields.
  void TrzyPrzekroje() {
    struct W {
      double pik;
      float nasyp, wykop, dowoz, szerSciek, powSciek, szerPodb, powPodb, frez;
    };
    const W w[] = {{100.0, 2.0f, 1.0f, 0.5f, 3.0f, 0.45f, 7.0f, 1.75f, 0.3f},
                   {120.0, 4.25f, 0.0f, 0.75f, 5.0f, 0.8f, 7.5f, 1.9f, 0.0f},
                   {135.5, 0.0f, 6.4f, 0.0f, 1234567.0f, 0.33f, 6.0f, 1.5f, 1.25f}};
    for (const W& x : w) {
      const int32_t nr = test::DodajPrzekroj(x.pik);
      DanePrzekroju& p = TabelaPP[static_cast<size_t>(nr)];
      p.PowNasyp = x.nasyp;
      p.PowWykop = x.wykop;
      p.PowNasypDowoz = x.dowoz;
      p.SzerSciek = x.szerSciek;
      p.PowSciek = x.powSciek;
      p.SzerPodbudowa = x.szerPodb;
      p.PowPodbudowa = x.powPodb;
      p.PowFrez = x.frez;
    }
  }

  std::string Tekst() const {
    std::string s;
    for (const std::string& l : raport.Linie) s += l + "\n";
    return s;
  }

  // Compares with the golden file; DROGI_ZAPISZ_WZORCE=1 writes it instead.
  void Wzorzec(const std::string& nazwa) {
    const std::string sciezka = std::string(DROGI_FIXTURES) + "/sections/" + nazwa;
    // The mere presence of the variable switches to writing, whatever its value. Nothing is
    // compared in that case, so such a run says nothing about the tables.
    if (std::getenv("DROGI_ZAPISZ_WZORCE")) {
      // Binary mode here and in the read below keeps line ends as they are, which a byte-exact
      // comparison depends on.
      std::ofstream(sciezka, std::ios::binary) << Tekst();
      return;
    }
    std::ifstream f(sciezka, std::ios::binary);
    // A missing file ends this helper but not the calling test, which goes on to the next table.
    ASSERT_TRUE(f.good()) << sciezka;
    std::stringstream ss;
    ss << f.rdbuf();
    EXPECT_EQ(Tekst(), ss.str()) << nazwa;
  }

  TekstWPamieci raport;
};

TEST_F(Tabele, PoleLiczbyIPikietazu) {
  // The second argument is the field width and the third the column where the number should end. A
  // longer number first uses up the blanks on the right, as 1234567,00 does, and is then cut at
  // the full width, so 100000000,00 loses its last digit.
  EXPECT_EQ(PoleLiczby(0.5, 11, 9), "     0,50  ");
  EXPECT_EQ(PoleLiczby(1234567.0, 11, 9), "1234567,00 ");
  EXPECT_EQ(PoleLiczby(100000000.0, 11, 9), "100000000,0");
  EXPECT_EQ(PolePikietazu(100, 16, 13), "       100,00   ");
}

TEST_F(Tabele, RobotyZiemnePrzykladDwochPrzekrojow) {
  test::DodajPrzekroj(0);
  test::DodajPrzekroj(10);
  TabelaPP[0].PowNasyp = 2;
  TabelaPP[1].PowNasyp = 4;
  TabelaPP[0].PowWykop = TabelaPP[1].PowWykop = 1;
  PObliczenia.PiszTabeleRobotZiemnych(false);
  EXPECT_EQ(raport.Czcionka, "Courier New");
  EXPECT_EQ(raport.WysokoscCzcionki, 8);
  // Interval line: d ends in column 41, VF 51, VC 61, M 71, X 82.
  const std::string& p = raport.Linie[15];
  EXPECT_EQ(p.substr(35, 6), " 10,00");
  EXPECT_EQ(p.substr(45, 6), " 30,00");
  EXPECT_EQ(p.substr(55, 6), " 10,00");
  EXPECT_EQ(p.substr(65, 6), " 10,00");
  EXPECT_EQ(p.substr(76, 6), "-20,00");
  // Section line: B ends in column 92, 93 characters.
  EXPECT_EQ(raport.Linie[16].size(), 93u);
  EXPECT_EQ(raport.Linie[16].substr(86, 6), "-20,00");
  EXPECT_EQ(raport.Linie[19].substr(44), "  30,00     10,00     10,00  ");
  EXPECT_EQ(raport.Linie[21], " Nadmiar NASYP  20,00m3");
  PObliczenia.PiszTabeleRobotZiemnych(true);
  EXPECT_EQ(raport.Linie[14].size(), 94u);
  EXPECT_EQ(raport.Linie[15].size(), 94u);
  EXPECT_EQ(raport.Linie[15].substr(87, 6), "-20,00");
}

TEST_F(Tabele, SciekPrzykladDwochPrzekrojow) {
  test::DodajPrzekroj(100);
  test::DodajPrzekroj(120);
  TabelaPP[0].SzerSciek = 3;
  TabelaPP[1].SzerSciek = 5;
  // The humus setting also switches the gutter table to widths: (3 + 5) / 2 x 20 = 80 m2.
  wlPP.HumusM2 = 1;
  PObliczenia.PiszTabeleScieku(false);
  const auto& l = raport.Linie;
  // v ends in column 26, S in 74; d in 43, q in 58.
  EXPECT_EQ(l[13], "       100,00         3,00                                            0,00  ");
  EXPECT_EQ(l[14], "                                      20,00          80,00  ");
  EXPECT_EQ(l[15].substr(68, 6), " 80,00");
  EXPECT_EQ(l[16], std::string(95, '-'));
  EXPECT_EQ(l[17], std::string(48, ' ') + "SUMA : ŚCIEK[m2] =    80,00  ");
  PObliczenia.PiszTabeleScieku(true);
  EXPECT_EQ(raport.Linie.back(),
            "(Tabela jednowierszowa. Odległości, objętości dotyczą przekroju poprzedniego z "
            "aktualnym.)");
}

TEST_F(Tabele, WzorceTrzechPrzekrojow) {
  TrzyPrzekroje();
  wlPP.NasDow = 1;
  for (uint8_t m2 : {0, 1}) {
    wlPP.HumusM2 = m2;
    for (bool jeden : {false, true}) {
      // Mode and layout make up the file name, for example sciek_m2_1.txt for the one-line table
      // in m2.
      const std::string k = std::string(m2 ? "_m2" : "_m3") + (jeden ? "_1" : "_2") + ".txt";
      PObliczenia.PiszTabeleRobotZiemnych(jeden);
      Wzorzec("roboty_ziemne" + k);
      PObliczenia.PiszTabeleScieku(jeden);
      Wzorzec("sciek" + k);
      PObliczenia.PiszTabeleAsfaltobetonu(jeden);
      Wzorzec("asfaltobeton" + k);
      PObliczenia.PiszTabelePodbudowy(jeden);
      Wzorzec("podbudowa" + k);
      PObliczenia.PiszTabeleFrezowania(jeden);
      Wzorzec("frezowanie" + k);
    }
  }
  // The macro table is written with this setting off, but with the m2 mode still on from the last
  // pass of the loop.
  wlPP.NasDow = 0;
  PObliczenia.PiszTabeleRobotZiemnychMakro(false);
  Wzorzec("roboty_ziemne_makro.txt");
}

}  // namespace
}  // namespace tarvo2
