/*
 * Checks saving cross-sections to a working file and loading them back, by direct calls and by
 * typed command words. A load reads blocks through one shared buffer, asks for confirmation
 * through a port, and only then changes the section table, taking terrain, design or both as the
 * command word says. The fixture replaces the ports with lambdas that record the lines shown and
 * return a preset answer. Project, buffer and ports are global state, so each test starts from a
 * reset and an empty temporary folder.
 */
#include "tarvo2/project/plik_roboczy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/text/cp1250.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/ustawienia_stan.h"
#include "tarvo2/core/zmienne_prog.h"

namespace tarvo2::projekt {
namespace {

namespace fs = std::filesystem;

std::string Czytaj(const fs::path& p) {
  // Binary mode keeps the "\r\n" line ends, which one of the tests compares byte for byte.
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Hand-made files are typed as UTF-8 and stored in windows-1250, the encoding the reader expects.
// Binary mode leaves a bare "\n", so these files also show that the reader does not need "\r\n".
void Pisz(const fs::path& p, const std::string& utf8) {
  std::ofstream f(p, std::ios::binary);
  f << txt::Utf8ToCp1250(utf8);
}

// Builds a section with two terrain points, one surface point and two rows in the left half; the
// right half has a name but no rows. Points are filled from index 1, half-section rows from index
// 0.
DanePrzekroju Przekroj(double pik, float rzTeren, float rzProj, const char* nazwaL) {
  DanePrzekroju p;
  p.Pikietaz = pik;
  p.Teren.Ilosc = 2;
  p.Teren.Pkt[1].Odc = -5.0f;
  p.Teren.Pkt[1].Rze = rzTeren;
  p.Teren.Pkt[2].Odc = 5.0f;
  p.Teren.Pkt[2].Rze = rzTeren + 0.5f;
  p.PktPowierzchniowe.Ilosc = 1;
  p.PktPowierzchniowe.Pkt[1].Rze = rzProj;
  p.NazwaPolowkiL = nazwaL;
  p.NazwaPolowkiP = "P";
  // Cells are texts, not numbers: "3.5" keeps its dot and "-8" gains no decimals on the way
  // through the file.
  p.PolowkaL[0] = {"3.5", "-2", "N1"};
  p.PolowkaL[1] = {"1", "-8", "0,00"};
  p.OdcOsi = 0.25f;
  return p;
}

class PlikRoboczyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyProjekt();
    StanPoczatkowyBufora();
    // Clears the ports before the two lambdas are set, so a port such as the file picker stays
    // unset unless a test supplies it.
    PortyRobocze() = {};
    kat = fs::temp_directory_path() / "tarvo2_roboczy";
    fs::remove_all(kat);
    fs::create_directories(kat);
    az.Dir = kat.string() + "/";
    UstawPlikRoboczyOdczytu("");
    // Stands for the user: keeps the lines of the last question and answers with odpowiedz, which
    // a test sets to false to cancel.
    PortyRobocze().Potwierdz = [this](const std::vector<std::string>& l) {
      notki = l;
      ++pytania;
      return odpowiedz;
    };
    PortyRobocze().Raport = [this](const std::vector<std::string>& l) { raport = l; };
  }
  // The lambdas hold this fixture's address, so they must not stay in the global ports after it is
  // destroyed.
  void TearDown() override { PortyRobocze() = {}; }

  // Stations 0, 20 and 40 with heights that differ by section, so a value loaded into the wrong
  // section shows. The current index 1 makes station 20 the one that single-section commands work
  // on.
  void Trzy() {
    TabelaPP = {Przekroj(0.0, 100.0f, 101.0f, "L0"), Przekroj(20.0, 102.0f, 103.0f, "L20"),
                Przekroj(40.0, 104.0f, 105.0f, "L40")};
    IloscPP = 3;
    NrBiezacegoPP = 1;
  }
  // Empties the project in memory only; the working file on disk stays, ready to be loaded back.
  // Index -1 goes with an empty table.
  void Pusty() {
    ZmienneProg.NowyProjekt();
    TabelaPP.clear();
    IloscPP = 0;
    NrBiezacegoPP = -1;
  }

  fs::path kat;
  std::vector<std::string> notki, raport;
  int pytania = 0;
  bool odpowiedz = true;
};

TEST_F(PlikRoboczyTest, ZappallThenLoaaRangeRebuildsEverySectionInAnEmptyProject) {
  Trzy();
  const auto z = ZapiszPrzekrojeRobocze(PlikRoboczyZapisu());
  ASSERT_TRUE(z.Ok) << z.Blad;
  EXPECT_EQ(z.Komunikat, "Zapisano  pik. 0,00 - 40,00  3szt. do " + PlikRoboczyZapisu());
  Pusty();
  const auto w = WczytajPrzekrojeRobocze(PlikRoboczyOdczytu(), "LOAA(", -1000.0, 1000.0);
  ASSERT_TRUE(w.Ok) << w.Blad;
  EXPECT_EQ(w.Komunikat, "Wczytanie przekrojów 3szt. TEREN PROJ..");
  ASSERT_EQ(TabelaPP.size(), 3u);
  EXPECT_DOUBLE_EQ(TabelaPP[2].Pikietaz, 40.0);
  // The second terrain point lies 0.5 above the first: 104 + 0.5 at station 40.
  EXPECT_FLOAT_EQ(TabelaPP[2].Teren.Pkt[2].Rze, 104.5f);
  EXPECT_FLOAT_EQ(TabelaPP[2].PktPowierzchniowe.Pkt[1].Rze, 105.0f);
  EXPECT_EQ(TabelaPP[1].NazwaPolowkiL, "L20");
  EXPECT_EQ(TabelaPP[1].PolowkaL[1].Spadek, "-8");
  EXPECT_FLOAT_EQ(TabelaPP[0].OdcOsi, 0.25f);
  EXPECT_EQ(ProjektZmieniony, 1);
  // The confirmation: two empty lines around the question, then one summary per section.
  ASSERT_EQ(notki.size(), 6u);
  EXPECT_EQ(notki[1], "POTWIERDŹ wczytanie przekrojów 3szt. TEREN PROJ. .");
  EXPECT_EQ(notki[2], "");
  // Only the start of the summary is compared. It says BRAK here, where the project was emptied
  // before the load.
  EXPECT_EQ(notki[3].substr(0, 18), "BRAK  Pik = 0,00  ");
}

TEST_F(PlikRoboczyTest, LottTakesOnlyTheTerrainOfTheCurrentSection) {
  Trzy();
  ASSERT_TRUE(ZapiszPrzekrojRoboczy(PlikRoboczyZapisu()).Ok);
  // Changes the section after the save, so that each value tells its source: 102 can come only
  // from the file, while 7 and "nowa" can come only from the project.
  TabelaPP[1].Teren.Pkt[1].Rze = 0.0f;
  TabelaPP[1].PktPowierzchniowe.Pkt[1].Rze = 7.0f;
  TabelaPP[1].NazwaPolowkiL = "nowa";
  const auto w = WczytajPrzekrojRoboczy(PlikRoboczyOdczytu(), "lott");
  ASSERT_TRUE(w.Ok) << w.Blad;
  EXPECT_EQ(w.Komunikat, "Wczytanie przekroju Pik = 20,00 TEREN.");
  EXPECT_FLOAT_EQ(TabelaPP[1].Teren.Pkt[1].Rze, 102.0f);
  EXPECT_FLOAT_EQ(TabelaPP[1].PktPowierzchniowe.Pkt[1].Rze, 7.0f);
  EXPECT_EQ(TabelaPP[1].NazwaPolowkiL, "nowa");
  // For a single section the question is the first line; the range load puts an empty line before
  // it.
  EXPECT_EQ(notki.at(0), "POTWIERDŹ wczytanie przekroju TEREN .");
}

TEST_F(PlikRoboczyTest, RangeMarginAndInvertedRange) {
  Trzy();
  // A hand-made file: a station 5 mm beyond the range end.
  Pisz(PlikRoboczyZapisu(),
       "__________PP1\n19,995\n0\n0\n0\nL\n0\nP\n0\n"
       "__________PP2\n40,005\n0\n0\n0\nL\n0\nP\n0\n"
       "__________PP3\n40,01\n0\n0\n0\nL\n0\nP\n0\n");
  // The range 20 to 40 takes 19,995 and 40,005, each 5 mm outside it, and leaves out 40,01, which
  // is 10 mm outside.
  const auto w = WczytajPrzekrojeRobocze(PlikRoboczyOdczytu(), "LOPP(", 20.0, 40.0);
  EXPECT_EQ(w.Komunikat, "Wczytanie przekrojów 2szt. PROJ..");
  // The two blocks go into the existing sections at 20 and 40 despite the 5 mm difference; new
  // ones would make the table longer.
  EXPECT_EQ(TabelaPP.size(), 3u);
  // No block stands at exactly 40, so a single station is looked up with a margin as well.
  const auto s = WczytajPrzekrojDoSchowka(PlikRoboczyOdczytu(), 40.0);
  EXPECT_EQ(s.Komunikat, "Wczytano do schowka przekrój Pik = 40,00");

  // Reversed limits are not swapped: the file has a block at 19,995, yet nothing is found between
  // 40 and 0.
  const auto odwr = WczytajPrzekrojeRobocze(PlikRoboczyOdczytu(), "LOAA(", 40.0, 0.0);
  EXPECT_FALSE(odwr.Ok);
  EXPECT_EQ(odwr.Komunikat, "W pliku roboczym nie ma przekroju w zakresie min = 40,00 - max = 0,00");
  const auto brak = WczytajPrzekrojDoSchowka(PlikRoboczyOdczytu(), 60.0);
  EXPECT_EQ(brak.Komunikat, "W pliku roboczym nie ma przekroju  Pik = 60,00");
}

TEST_F(PlikRoboczyTest, ZappReplacesTheFileWithOneBlock) {
  Trzy();
  // Puts three blocks in the file first, so that the single save below has something to replace.
  ASSERT_TRUE(ZapiszPrzekrojeRobocze(PlikRoboczyZapisu()).Ok);
  const auto z = ZapiszPrzekrojRoboczy(PlikRoboczyZapisu());
  EXPECT_EQ(z.Komunikat, "Zapisano pik. 20,00 do " + PlikRoboczyZapisu());
  const std::string t = txt::Cp1250ToUtf8(Czytaj(PlikRoboczyZapisu()));
  // Position 0 means the file starts with this block. It is numbered PP2 because the current index
  // 1 is counted from 1 in the file.
  EXPECT_EQ(t.rfind("__________PP2\r\n20,00\r\n", 0), 0u);
  // The search starts at 1 to pass over the header already found at 0; a second header would be a
  // block left from the earlier save.
  EXPECT_EQ(t.find("__________PP", 1), std::string::npos);
  const auto l = ListaPrzekrojowRoboczych(PlikRoboczyOdczytu());
  EXPECT_EQ(l.Komunikat, "Info, lista przekroje w pliku roboczym.");
  ASSERT_EQ(raport.size(), 4u);
  EXPECT_EQ(raport[1], "Plik roboczy : " + PlikRoboczyZapisu());
  EXPECT_EQ(raport[3],
            "JEST  Pik = 20,00  Teren (2pkt.)  Powierz. (1pkt.)  pol LEWA (L20)  pol PRAWA (P)");
}

TEST_F(PlikRoboczyTest, CancelLeavesTheProjectButTheBufferHoldsTheLastBlock) {
  Trzy();
  ASSERT_TRUE(ZapiszPrzekrojeRobocze(PlikRoboczyZapisu()).Ok);
  // Marks the section: the file holds two terrain points for it, so a count still at 0 proves that
  // nothing was loaded.
  TabelaPP[0].Teren.Ilosc = 0;
  odpowiedz = false;
  const auto w = WczytajPrzekrojeRobocze(PlikRoboczyOdczytu(), "LOAA(", 0.0, 40.0);
  EXPECT_EQ(w.Komunikat, "Anulowano wczytanie przekrojów!");
  EXPECT_EQ(TabelaPP[0].Teren.Ilosc, 0);
  // The blocks are read before the question is asked, so the buffer ends with station 40 even
  // though the answer was no.
  EXPECT_DOUBLE_EQ(BuforRoboczy().Pikietaz, 40.0);
  const auto j = WczytajPrzekrojRoboczy(PlikRoboczyOdczytu(), "LOAA");
  EXPECT_EQ(j.Komunikat, "Anulowano wczytanie przekroju!");
}

TEST_F(PlikRoboczyTest, ShorterBlockEmptiesAllRowsOfThePrevious) {
  Pisz(kat / "dwa.ppr",
       "__________PP1\n10\n0\n0\n0\nL\n2\n1\n-2\nN1\n2\n-3\nB1\nP\n0\n"
       "__________PP2\n20\n0\n0\n0\nL2\n1\n5\n-1\nC1\nP2\n0\n");
  // Finding station 20 takes the two-row block at 10 through the same buffer first. Without
  // clearing, its second row with length "2" would remain behind the single row of the block
  // wanted.
  const auto w = WczytajPrzekrojDoSchowka((kat / "dwa.ppr").string(), 20.0);
  ASSERT_TRUE(w.Ok) << w.Blad;
  EXPECT_EQ(BuforRoboczy().PolowkaL[0].Dlugosc, "5");
  EXPECT_TRUE(BuforRoboczy().PolowkaL[1].Dlugosc.empty());
}

// A name and a cell longer than a section holds keep the characters it holds (the cell when they
// read as the whole of it does).
TEST_F(PlikRoboczyTest, LongerNameAndCellAreCutToTheSection) {
  // The name has 81 characters and keeps 80. The length cell has 11 and keeps 10, which drops a
  // trailing zero, so it still reads as 3.5.
  Pisz(kat / "dlugi.ppr", "__________PP1\n10\n0\n0\n0\n" + std::string(81, 'L') + "\n1\n3,500000000\n-2\n0,00.\nP\n0\n");
  const auto w = WczytajPrzekrojDoSchowka((kat / "dlugi.ppr").string(), 10.0);
  ASSERT_TRUE(w.Ok) << w.Blad;
  EXPECT_EQ(BuforRoboczy().NazwaPolowkiL, std::string(80, 'L'));
  EXPECT_EQ(BuforRoboczy().PolowkaL[0].Dlugosc, "3,50000000");
  EXPECT_EQ(BuforRoboczy().PolowkaL[0].Warstwa, "0,00.");
}

// A project file's "__________PP_NORMALNA" lines start a block too: the half-section name after
// it is no station, so the read ends with the read failure.
TEST_F(PlikRoboczyTest, NormalnaLinesOfAProjectFileEndTheReadWithTheFailure) {
  Pisz(kat / "proj.tvr",
       "__________PP1\n10\n0\n0\n0\nL\n0\nP\n0\n__________PP_NORMALNA 1 Pik 10,00\nNL\n0\nNP\n0\n");
  const auto w = ListaPrzekrojowRoboczych((kat / "proj.tvr").string());
  EXPECT_FALSE(w.Ok);
  EXPECT_EQ(w.Komunikat, "Odczyt z pliku roboczego anulowany!");
  EXPECT_NE(w.Blad.find("proj.tvr"), std::string::npos);
  EXPECT_NE(w.Blad.find("11"), std::string::npos) << w.Blad;  // the name line
}

// Damaged blocks: the read stops with the failure reply and the file's line; nothing is read
// past the buffer's lists.
TEST_F(PlikRoboczyTest, DamagedBlocksAreRefused) {
  // The points and rows announced are really written out, two lines a point and three a row, so
  // these two files are refused without ending early.
  std::string sto1 = "__________PP1\n10\n0\n101\n";
  for (int i = 0; i < 101; ++i) sto1 += "0;0\n \n";
  sto1 += "0\nL\n0\nP\n0\n";
  std::string rows52 = "__________PP1\n10\n0\n0\n0\nL\n52\n";
  for (int i = 0; i < 52; ++i) rows52 += "1\n1\nN1\n";
  rows52 += "P\n0\n";
  // The remaining cases have small counts: a letter O in place of the zero in the station, a file
  // that ends inside its points, and a cell reading NaN.
  const std::vector<std::pair<std::string, std::string>> przypadki = {
      {"101 punktów", sto1},
      {"52 wiersze", rows52},
      {"litera w pikietażu", "__________PP1\n1O\n0\n0\n0\nL\n0\nP\n0\n"},
      {"ucięty", "__________PP1\n10\n0\n2\n0;0\n"},
      // a cell that is no finite number
      {"komórka NaN", "__________PP1\n10\n0\n0\n0\nL\n1\n3,5\n-2\nNaN\nP\n0\n"},
  };
  for (const auto& [opis, tresc] : przypadki) {
    Pisz(kat / "zly.ppr", tresc);
    const auto w = WczytajPrzekrojeRobocze((kat / "zly.ppr").string(), "LOAA(", 0.0, 100.0);
    EXPECT_FALSE(w.Ok) << opis;
    EXPECT_EQ(w.Komunikat, "Odczyt z pliku roboczego anulowany!") << opis;
    EXPECT_NE(w.Blad.find("zly.ppr"), std::string::npos) << opis << ": " << w.Blad;
    // A refused file adds nothing to the table, which the fixture left empty.
    EXPECT_TRUE(TabelaPP.empty()) << opis;
  }
  const auto brak = ListaPrzekrojowRoboczych((kat / "nie_ma.ppr").string());
  EXPECT_EQ(brak.Komunikat, "Odczyt z pliku roboczego anulowany!");
}

TEST_F(PlikRoboczyTest, WritersRefuseWithoutSectionsAndKeepTheFileOnFailure) {
  Pusty();
  EXPECT_FALSE(ZapiszPrzekrojRoboczy(PlikRoboczyZapisu()).Ok);
  EXPECT_FALSE(ZapiszPrzekrojeRobocze(PlikRoboczyZapisu()).Ok);
  EXPECT_EQ(ZapiszPrzekrojeRobocze(PlikRoboczyZapisu()).Komunikat,
            "Brak przekrojów, plik roboczy nie został zapisany.");
  // The refusal comes before the file is opened for writing, so not even an empty file appears.
  EXPECT_FALSE(fs::exists(PlikRoboczyZapisu()));
  Trzy();
  const auto z = ZapiszPrzekrojRoboczy((kat / "brak" / "x.ppr").string());
  EXPECT_FALSE(z.Ok);
  EXPECT_EQ(z.Komunikat, "Zapis do pliku roboczego anulowany!");
  // A read-only working file stays as it was.
  ASSERT_TRUE(ZapiszPrzekrojRoboczy(PlikRoboczyZapisu()).Ok);
  const std::string przed = Czytaj(PlikRoboczyZapisu());
  fs::permissions(PlikRoboczyZapisu(), fs::perms::owner_read);
  // Moves to station 40, so a write that did get through would change the bytes compared below.
  NrBiezacegoPP = 2;
  EXPECT_EQ(ZapiszPrzekrojRoboczy(PlikRoboczyZapisu()).Komunikat,
            "Zapis do pliku roboczego anulowany!");
  // Gives the access back so that the next SetUp can clear the folder also on systems that refuse
  // to delete a read-only file.
  fs::permissions(PlikRoboczyZapisu(), fs::perms::owner_all);
  EXPECT_EQ(Czytaj(PlikRoboczyZapisu()), przed);
}

TEST_F(PlikRoboczyTest, ModesAndReadingFile) {
  // The mode depends on the word in either letter case, with or without the opening bracket. LOSS
  // and the bare LO choose neither part.
  const std::vector<std::tuple<const char*, bool, bool, const char*>> t = {
      {"LOAA", true, true, " TEREN PROJ."}, {"lott(", true, false, " TEREN"},
      {"LOPP(", false, true, " PROJ."},     {"LOSS(", false, false, ""},
      {"LO", false, false, ""}};
  for (const auto& [s, te, pr, sl] : t) {
    const auto m = TrybZSlowa(s);
    EXPECT_EQ(m.Teren, te) << s;
    EXPECT_EQ(m.Proj, pr) << s;
    EXPECT_EQ(m.Slowa, sl) << s;
  }
  UstawPlikRoboczyOdczytu("/x/inny.ppr");
  EXPECT_EQ(PlikRoboczyOdczytu(), "/x/inny.ppr");
  // Choosing a file to read does not move the one written to; saves still go to the default in
  // az.Dir.
  EXPECT_EQ(PlikRoboczyZapisu(), az.Dir + "schowekPP.ppr");
  UstawPlikRoboczyOdczytu("");
  EXPECT_EQ(PlikRoboczyOdczytu(), az.Dir + "schowekPP.ppr");
}

TEST_F(PlikRoboczyTest, ConfirmationWritesTheStoredSectionOut) {
  Trzy();
  ASSERT_TRUE(ZapiszPrzekrojRoboczy(PlikRoboczyZapisu()).Ok);
  // Only the question matters here. With LOPP it lists the design part and no terrain points; a
  // half without rows shows just its name.
  WczytajPrzekrojRoboczy(PlikRoboczyOdczytu(), "LOPP");
  const std::vector<std::string> oczek = {"POTWIERDŹ wczytanie przekroju PROJ. .",
                                          "",
                                          " Pik = 20,00",
                                          "",
                                          "",
                                          "Met. POWIERZCHNIOWA (odcięta ; rzędna ; warstwa)",
                                          "",
                                          "0,00 ; 103,00 ; 0,00 ",
                                          "",
                                          "Met. POŁÓWKOWA (odległość; spadek, warstwa)",
                                          "",
                                          "LEWA : L20",
                                          "3.5 ; -2 ; N1",
                                          "1 ; -8 ; 0,00",
                                          "",
                                          "PRAWA : P",
                                          "",
                                          "Przesunięcie połówki dx = 0,25"};
  EXPECT_EQ(notki, oczek);
}

TEST_F(PlikRoboczyTest, CommandWords) {
  Trzy();
  std::string odp;
  // False means the word is not a command of this group. A known word returns true even when its
  // action fails, and the outcome is then in the reply.
  EXPECT_FALSE(PolecenieRobocze("ZAPPX", odp));
  ASSERT_TRUE(PolecenieRobocze("zappall", odp));
  EXPECT_EQ(odp, "Zapisano  pik. 0,00 - 40,00  3szt. do " + PlikRoboczyZapisu());
  Pusty();
  ASSERT_TRUE(PolecenieRobocze("LOTT(0,20)", odp));
  EXPECT_EQ(odp, "Wczytanie przekrojów 2szt. TEREN.");
  ASSERT_EQ(TabelaPP.size(), 2u);
  // The sections are created by this load, and a terrain-only word leaves their surface points
  // empty.
  EXPECT_EQ(TabelaPP[1].PktPowierzchniowe.Ilosc, 0);
  EXPECT_EQ(TabelaPP[1].Teren.Ilosc, 2);
  ASSERT_TRUE(PolecenieRobocze("LOSS(40)", odp));
  EXPECT_EQ(odp, "Wczytano do schowka przekrój Pik = 40,00");
  // A limit that is no number still counts as a known command, but the table keeps its two
  // sections.
  ASSERT_TRUE(PolecenieRobocze("LOAA(x,20)", odp));
  EXPECT_EQ(TabelaPP.size(), 2u);
  // No file picker is set yet, which gives the same reply as a cancelled choice.
  ASSERT_TRUE(PolecenieRobocze("LOFI", odp));
  EXPECT_EQ(odp, "Wskazanie plik roboczy czytania przekrojów ANULOWANO");
  PortyRobocze().WybierzPlik = [this](std::string& p) {
    p = (kat / "inny.ppr").string();
    return true;
  };
  ASSERT_TRUE(PolecenieRobocze("lofile", odp));
  EXPECT_EQ(odp, "Wskazanie plik roboczy czytania przekrojów : " + (kat / "inny.ppr").string());
  ASSERT_TRUE(PolecenieRobocze("LOIN", odp));
  // The file just chosen was never written, so listing it fails; only the fixed start of the reply
  // is compared.
  EXPECT_EQ(odp.substr(0, 35), "Odczyt z pliku roboczego anulowany!");
  ASSERT_TRUE(PolecenieRobocze("LORESET", odp));
  EXPECT_EQ(PlikRoboczyOdczytu(), PlikRoboczyZapisu());
  ASSERT_TRUE(PolecenieRobocze("LOINFO", odp));
  EXPECT_EQ(odp, "Info, lista przekroje w pliku roboczym.");
  // Without brackets the word acts on the current section, here station 0, whose surface points
  // the LOTT load had left out.
  NrBiezacegoPP = 0;
  ASSERT_TRUE(PolecenieRobocze("LOPP", odp));
  EXPECT_EQ(odp, "Wczytanie przekroju Pik = 0,00 PROJ..");
  EXPECT_EQ(TabelaPP[0].PktPowierzchniowe.Ilosc, 1);
}

}  // namespace
}  // namespace tarvo2::projekt
