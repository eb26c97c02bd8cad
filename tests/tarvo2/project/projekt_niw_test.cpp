/*
 * Feeds small project files, written out as strings, to the reader of the older .niw layout and
 * checks what it makes of them. The read result carries success, an error text and progress
 * messages, while the project data itself lands in program-wide globals such as WierszeNiwelety,
 * TabelaPP and ZalomyDane, which the tests then inspect. Because that state outlives a single
 * read, it has to be reset before a read whose result must not mix with an earlier one. The first
 * tests pin how values are taken section by section; the last two check that a refused file leaves
 * the open project untouched.
 */
#include "tarvo2/project/projekt_niw.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "common/text/cp1250.h"
#include "common/platform/color.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/projekt_dodatki_stan.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/widok_niwelety_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/profile/opcje_n.h"

namespace tarvo2::projekt {
namespace {

// A hand-made file of the older layout: profile, terrain, scales, objects, a ditch, an
// additional profile and three cross-sections.
const char* const kPlik =
    "Niweleta\n2\nstart\n0\n100,5\n0\nkoniec\n200\n104.5\n0\n"
    "Teren\n2\n0\n99\n200\n103\n"
    "NUstawienia\n50\n500\n"
    "***Kratki***1274\n1\n50\n101\nkratka\n0\n0\n"
    "***Inne***1274\n1\n60\n101\ninne\n0\n0\n"
    "NiwelLewyRow\n3\n0\n99\n-\n98,5\n20\n-\n"
    "NiwDod1\n2\n0\n100\n\n200\n101\n0\n"
    "PPPikietaże\n2\n0\n20\n40\n"
    "PPTeren\n1\n1\n-5\n99\n0,25H\n5\n\n0N\n0\n0\n-5\n5\n99,5\nabc\n"
    "PPPowProj\n0\n0\n0\n100\n12\n"
    "PPLewePol\n0\n1\n3.5\n-2\nN1\n1\n-8\n0\n"
    "NazwyPolowek\nC:\\polowki\\lib.pol\n1\njezdnia\nprawa\nL20\nP20\n"
    "PUstawieniaMetoda\npowierzchniowa\n"
    "*PUstawieniaModernizacje_Tabela\n0,05\n0,04\n0,04\nx\ntrue\n0\n";

// Test strings are written in UTF-8, but the reader takes CP1250 text, so keys with Polish letters
// such as "PPPikietaże" would not match without the conversion. The file name passed here is the
// one the damaged-file test looks for in the error text.
WynikOdczytu Czytaj(const std::string& utf8) {
  return OdczytajProjekt1XXXZTekstu(txt::Utf8ToCp1250(utf8), "stary.niw");
}

// The reader writes to globals shared by the tests of this program, so the fixture starts a new
// project before a test and again after it. A test that reads several files must call NowyProjekt
// itself wherever leftovers of the earlier read would spoil the next check.
class ProjektNiw : public ::testing::Test {
 protected:
  void SetUp() override { ZmienneProg.NowyProjekt(); }
  // The reset keeps the route's computed end; the tests after these start without a route.
  void TearDown() override {
    ZmienneProg.NowyProjekt();
    DaneUstawieniaTrasy = TUstawieniaTrasy{};
  }
};

// Counts in this layout come in two kinds. "Niweleta", "Teren" and the objects give the real
// number of entries, while the cross-section keys give the last index: "PPPikietaże" with 2 is
// followed by the three stations 0, 20 and 40.
TEST_F(ProjektNiw, HandMadeFileFillsProfileObjectsDitchAndSections) {
  const auto w = Czytaj(kPlik);
  ASSERT_TRUE(w.Ok) << w.Blad;
  ASSERT_EQ(WierszeNiwelety.size(), 2u);
  EXPECT_EQ(WierszeNiwelety[0].Opis, "start");
  EXPECT_EQ(WierszeNiwelety[1].Rze, "104,5");  // the program's separator
  EXPECT_EQ(wlNiw.Liczba, 2);
  ASSERT_EQ(WierszeTerenu.size(), 2u);
  EXPECT_EQ(WierszeTerenu[1].Rze, "103");
  // The factor is 100 divided by the scale's denominator: 1:50 gives 2.0 and 1:500 gives 0.2.
  EXPECT_FLOAT_EQ(WspPionowy(), 2.0f);
  EXPECT_FLOAT_EQ(WspPoziomy(), 0.2f);
  ASSERT_EQ(ObiektyN.size(), 2u);
  EXPECT_EQ(ObiektyN[0].Rodzaj, 'K');
  EXPECT_EQ(ObiektyN[1].Opis, "inne");
  EXPECT_TRUE(Pas(pKrat));
  EXPECT_TRUE(Pas(pInne));
  const NiweletaXY& row = NiweletyXY.at(0);
  EXPECT_EQ(row.Nazwa, "Lewy rów");
  ASSERT_EQ(row.Liczba, 3);
  // The ditch is three pairs of station and level: 0 and 99, "-" and 98,5, then 20 and "-". The
  // second station has no value of its own, so it becomes 0 + 0.01.
  EXPECT_DOUBLE_EQ(row.Punkty[1].Pik, 0.01);  // "-": the previous station + 0.01
  EXPECT_DOUBLE_EQ(row.Punkty[2].Rze, -10000.0);  // "-": a gap
  EXPECT_FALSE(row.PiszPik);
  EXPECT_EQ(NiweletyXY.at(1).Liczba, 0);
  // The first vertex of the additional profile has an empty third line. That is accepted, whereas
  // text that is no number there drops the whole profile, as EdgeCases shows.
  ASSERT_EQ(NiweletyXYRO.size(), 1u);
  EXPECT_EQ(NiweletyXYRO[0].Nazwa, "NiwDod1");
  EXPECT_DOUBLE_EQ(NiweletyXYRO[0].Wierzcholki[1].Rze, 101.0);

  ASSERT_EQ(TabelaPP.size(), 3u);
  EXPECT_EQ(NrBiezacegoPP, 0);
  EXPECT_DOUBLE_EQ(TabelaPP[2].Pikietaz, 40.0);
  const auto& t0 = TabelaPP[0].Teren;
  // The section's terrain has last index 1, so two groups of three lines: -5, 99, 0,25H and 5,
  // empty, 0N. Only the first has a level, and points are numbered from 1, so it is found in
  // Pkt[1].
  ASSERT_EQ(t0.Ilosc, 1);  // the group with an empty level line is dropped
  EXPECT_EQ(t0.Pkt[1].Typ.Litera, 'H');
  EXPECT_FLOAT_EQ(t0.Pkt[1].Typ.Wartosc, 0.25f);
  const auto& t1 = TabelaPP[1].Teren;
  ASSERT_EQ(t1.Ilosc, 1);
  EXPECT_EQ(t1.Pkt[1].Typ.Litera, 'H');  // no letter: H with 0
  EXPECT_FLOAT_EQ(t1.Pkt[1].Typ.Wartosc, 0.0f);
  // A design code without a letter reads as N and keeps its number, so "12" becomes N with 12.
  // Terrain codes differ: there a missing letter gives H.
  EXPECT_EQ(TabelaPP[0].PktPowierzchniowe.Pkt[1].Typ.Litera, 'N');
  EXPECT_FLOAT_EQ(TabelaPP[0].PktPowierzchniowe.Pkt[1].Typ.Wartosc, 12.0f);
  // Half-section cells stay as text, with the decimal point of the file turned into a comma. Last
  // index 1 means two rows, so row 2 must be empty.
  EXPECT_EQ(TabelaPP[0].PolowkaL[0].Dlugosc, "3,5");
  EXPECT_EQ(TabelaPP[0].PolowkaL[1].Spadek, "-8");
  EXPECT_TRUE(TabelaPP[0].PolowkaL[2].Dlugosc.empty());
  // After the library path come a last index and then pairs of left and right names, so section 1
  // gets "L20" and "P20". Backslashes in the path are turned into forward slashes.
  EXPECT_EQ(TabelaPP[1].NazwaPolowkiL, "L20");
  EXPECT_EQ(wlPP.NazwaPlikuPolowek, "C:/polowki/lib.pol");
  // The method name is compared with its case: "powierzchniowa" gives 0 here, while
  // "Powierzchniowa" gives 1 in EdgeCases.
  EXPECT_EQ(wlPP.Polowkowa, 0);
  for (const auto& p : TabelaPP) EXPECT_EQ(p.Obliczony, 0);

  // The order matters as well as the wording, because EdgeCases looks up its warnings by position:
  // index 2 for additional profiles and index 3 for cross-sections.
  const std::vector<std::string> oczek = {
      "Wczytano niweletę i teren.",      "Wczytano obiekty niwelety.",
      "Wczytano niwelety dodatkowe.",    "Wczytano przekroje poprzeczne.",
      "Wczytano trasę v 1.X.X.X.",       "Obliczenia.",
      "Gotowy."};
  EXPECT_EQ(w.Komunikaty, oczek);
}

// A half-section cell of this layout is cut to what a section holds where the cut keeps what it
// reads and taken as the computation takes it: one that is no number where a number stands refuses
// the file on its line, so that the project saved of it opens again.
TEST_F(ProjektNiw, HalfCellTheEditorRefusesRefusesTheFile) {
  // The first three are spellings that a general C++ number parser may accept or treat specially:
  // a not-a-number, a hexadecimal value and one beyond the range of double. The last has the
  // letter but no number after it.
  for (const char* zly : {"NaN", "0x10", "1E309", "N"}) {
    std::string t = kPlik;
    // The 7 is the length of the text searched for, newlines included. Searching with the
    // neighbouring line makes sure the third cell of the first row is the one replaced.
    t.replace(t.find("\n-2\nN1\n"), 7, std::string("\n-2\n") + zly + "\n");
    const WynikOdczytu w = Czytaj(t);
    EXPECT_FALSE(w.Ok) << zly;
    EXPECT_NE(w.Blad.find("linia "), std::string::npos) << w.Blad;
    EXPECT_NE(w.Blad.find("komórka połówki"), std::string::npos) << w.Blad;
  }
  // cut to ten characters where the number keeps its value; one whose value the cut changes
  // refuses the file
  std::string t = kPlik;
  // Ten characters of this cell are "3.50000000", which is 3.5 and no longer 3.50000000001, so
  // cutting would change the value. In the next case only zeros are lost, and the cell is kept as
  // "3,50000000".
  t.replace(t.find("\n3.5\n"), 5, "\n3.50000000001\n");
  EXPECT_FALSE(Czytaj(t).Ok);
  t = kPlik;
  t.replace(t.find("\n3.5\n"), 5, "\n3.500000000000\n");
  const WynikOdczytu w = Czytaj(t);
  ASSERT_TRUE(w.Ok) << w.Blad;
  EXPECT_EQ(TabelaPP[0].PolowkaL[0].Dlugosc, "3,50000000");
}

// The Parts' edge cases, each a small file.
TEST_F(ProjektNiw, EdgeCases) {
  struct Przypadek {
    const char* opis;
    std::string plik;
    // Runs after the read and looks at the globals, so it needs no arguments. A failed ASSERT
    // inside it leaves only this function, not the loop over the cases.
    std::function<void()> sprawdz;
  };
  // Repeated keys behave differently: a second profile replaces the first, while a second list of
  // objects is appended. A "-" as the first ditch station has no earlier station to count from, so
  // that point is dropped and the one at 5 remains. In the last case 0,005 is refused beside 0,
  // and the names still follow the file's numbering: B goes with the refused station and C reaches
  // the section at 20, now at index 1.
  const std::vector<Przypadek> t = {
      {"no keys", "cokolwiek\n12\n", [] { EXPECT_TRUE(WierszeNiwelety.empty()); }},
      {"key with a blank", "Niweleta \n1\na\n0\n1\n0\n", [] { EXPECT_TRUE(WierszeNiwelety.empty()); }},
      {"key in another case", "niweleta\n1\na\n0\n1\n0\n", [] { EXPECT_TRUE(WierszeNiwelety.empty()); }},
      {"profile twice: the second", "Niweleta\n1\na\n0\n1\n0\nNiweleta\n1\nb\n5\n1\n0\n",
       [] {
         ASSERT_EQ(WierszeNiwelety.size(), 1u);
         EXPECT_EQ(WierszeNiwelety[0].Opis, "b");
       }},
      {"objects twice: both", "***Inne***1274\n1\n1\n1\na\n0\n0\n***Inne***1274\n1\n2\n2\nb\n0\n0\n",
       [] { EXPECT_EQ(ObiektyN.size(), 2u); }},
      {"gratings count 0", "***Kratki***1274\n0\n", [] {
         EXPECT_TRUE(ObiektyN.empty());
         EXPECT_TRUE(Pas(pKrat));
       }},
      {"ditch count 0", "NiwelLewyRow\n0\n", [] {
         EXPECT_EQ(NiweletyXY.at(0).Liczba, 0);
         EXPECT_TRUE(NiweletyXY.at(0).PiszPik);
       }},
      {"ditch first station -", "NiwelLewyRow\n2\n-\n1\n5\n2\n", [] {
         ASSERT_EQ(NiweletyXY.at(0).Liczba, 1);
         EXPECT_DOUBLE_EQ(NiweletyXY.at(0).Punkty[0].Pik, 5.0);
       }},
      {"bad additional vertex", "NiwDod1\n3\n0\n1\n0\n10\n2\n0\n20\nx\n0\n",
       [] { EXPECT_TRUE(NiweletyXYRO.empty()); }},
      {"Powierzchniowa", "PUstawieniaMetoda\nPowierzchniowa\n", [] { EXPECT_EQ(wlPP.Polowkowa, 1); }},
      {"design code only N", "PPPikietaże\n0\n0\nPPPowProj\n0\n0\n0\n1\nN\n",
       [] { EXPECT_EQ(TabelaPP.at(0).PktPowierzchniowe.Ilosc, 0); }},
      {"refused station: its data dropped, later sections keep theirs",
       "PPPikietaże\n2\n0\n0,005\n20\nNazwyPolowek\n\n2\nA\nA\nB\nB\nC\nC\n",
       [] {
         ASSERT_EQ(TabelaPP.size(), 2u);
         EXPECT_EQ(TabelaPP[0].NazwaPolowkiL, "A");
         EXPECT_EQ(TabelaPP[1].NazwaPolowkiL, "C");
       }},
  };
  for (const auto& p : t) {
    // Adds the case's description to a failure message, since the cases share the same lines of
    // code.
    SCOPED_TRACE(p.opis);
    // Without this reset, cases that expect an empty profile or a fixed number of objects would
    // see what the case before them read.
    ZmienneProg.NowyProjekt();
    const auto w = Czytaj(p.plik);
    ASSERT_TRUE(w.Ok) << w.Blad;
    p.sprawdz();
  }
  const auto w = Czytaj("NiwDod1\n1\nx\n1\n0\n");
  // A faulty additional profile does not refuse the file; its warning stands where the usual line
  // about additional profiles would be.
  EXPECT_EQ(w.Komunikaty.at(2), "Niwelety dodatkowe błędne, pominięto.");
  const auto d = Czytaj("PPPikietaże\n1\n0\n0,005\n");
  // The station 0,005 appears as 0,01 in the message, rounded to two decimals.
  EXPECT_EQ(d.Komunikaty.at(3), "Przekrój na pik. 0,01 już istnieje, jego dane pominięto.");
}

// Reads a route of three vertices with two legs of 300 meeting at a right angle: from (5000, 3000)
// to (5300, 3000) and on to (5300, 3300). The read also runs the route computation, so the checks
// cover both values taken from the file and values set afterwards.
TEST_F(ProjektNiw, Route) {
  const std::string plik =
      "TrasaWlasciwosci_1281\n1\n2\n3\n4\n3,5\n3,25\n2\n-2\n4\n1.0\n"
      "TrasaParametry\n10\n"
      "TrasaParametryTabela\nx\n1\n100\n0.5\n0\n0\n0\n0\n0\n0\n"
      "TrasaSpadki_1281_v2\n-1\n"
      "TrasaWspolrzedne\n3\n"
      "W1\n5000\n3000\n0\nPuste1\nPuste2\nPuste3\nPuste4\n\n\n"
      "W2\n5300\n3000\n150\n80\n80\n\n1\n\n\n"
      "W3\n5300\n3300\n0\nPuste1\nPuste2\nPuste3\nPuste4\n\n\n"
      "100\n";
  const auto w = Czytaj(plik);
  ASSERT_TRUE(w.Ok) << w.Blad;
  EXPECT_FLOAT_EQ(DaneUstawieniaTrasy.aL, 3.5f);
  EXPECT_FLOAT_EQ(DaneUstawieniaTrasy.PoszerzenieLDomyslne, 0.5f);
  EXPECT_FLOAT_EQ(DaneUstawieniaTrasy.PoszerzeniePDomyslne, 0.5f);
  ASSERT_EQ(TabPdk.size(), 1u);
  // Compared with a freshly built row rather than a literal, so the check follows the default if
  // that is changed.
  EXPECT_FLOAT_EQ(TabPdk[0].Vp, TParametryProjWiersz{}.Vp);
  // The count under "TrasaSpadki_1281_v2" is a last index, so -1 means there are no rows.
  EXPECT_TRUE(SpadT.empty());
  ASSERT_EQ(ZalomyDane.size(), 3u);
  EXPECT_DOUBLE_EQ(ZalomyDane[1].WspX, 5300.0);
  EXPECT_DOUBLE_EQ(ZalomyDane[1].WspY, 3000.0);
  EXPECT_FLOAT_EQ(ZalomyDane[1].PoszerzenieL, 0.5f);
  EXPECT_FLOAT_EQ(ZalomyDane[1].SpadekLuk, -1.0f);
  // -1000 marks a value that is not set. The first vertex has the "Puste" placeholders where the
  // middle one has numbers.
  EXPECT_FLOAT_EQ(ZalomyDane[0].PoszerzenieP, -1000.0f);
  // The start chainage is the single line after the last vertex.
  EXPECT_FLOAT_EQ(DaneUstawieniaTrasy.PikPoczatkowy, 100.0f);
  // the route was computed: both ramps not set and the three switches on
  for (const auto& z : ZalomyDane) {
    EXPECT_FLOAT_EQ(z.Rampa1, -1000.0f);
    EXPECT_EQ(z.WydluzDoKlotoidy1, 1);
  }
  EXPECT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
  // no vertices: no start chainage line
  ZmienneProg.NowyProjekt();
  // With no vertices the next line is already the key "Niweleta". Taking a start chainage here
  // would swallow that key, and the profile checked below would be missing.
  const auto z = Czytaj("TrasaWspolrzedne\n0\nNiweleta\n1\na\n0\n100\n0\n");
  ASSERT_TRUE(z.Ok) << z.Blad;
  EXPECT_EQ(WierszeNiwelety.size(), 1u);
  // a bad number inside the route: refused, nothing of the file taken
  ZmienneProg.NowyProjekt();
  // The profile before the route is valid on its own. It must still be absent afterwards, which
  // shows that data reaches the globals only once the whole file has been read.
  const auto b = Czytaj("Niweleta\n1\na\n0\n100\n0\nTrasaWspolrzedne\n1\nW\nx\n");
  EXPECT_FALSE(b.Ok);
  EXPECT_TRUE(WierszeNiwelety.empty());
}

// The slope record is positional, so lines of "x" hold the place of values this test does not
// check. The numbers 1 to 12 make a shift visible: SzerPocz must be 1 and WspKresek 12.
TEST_F(ProjektNiw, SlopesTextsAndLines) {
  std::string skarpa = "TrasaSkarpy_1281\n0\n10\n90\nnasyp\nTrue\nfalse\nTRUE\n";
  for (int i = 0; i < 12; ++i) skarpa += std::to_string(i + 1) + "\n";
  skarpa += "True\n";
  for (int i = 0; i < 8; ++i) skarpa += (i == 1 ? "True\n" : "x\n");
  // The second number is the last index of the slope table, so 1 announces two rows of three
  // values: 10, 1, 2 and 20, 3, 4. The final 4 is what Tabela[1].Szer must hold.
  skarpa += "2\n1\n10\n1\n2\n20\n3\n4\n";
  const std::string plik = skarpa +
                           "*OpisyN\n1\nx\nx\ntekst\n0,3\n2\n10\n255\n100\n101,5\n45\nx\n"
                           "*LinieN\n1\n65280\n0\n100\n50\n101\n0,5\nx\n";
  const auto w = Czytaj(plik);
  ASSERT_TRUE(w.Ok) << w.Blad;
  ASSERT_EQ(SkarpyT.size(), 1u);
  const auto& s = SkarpyT[0];
  EXPECT_EQ(s.Nazwa, "nasyp");
  EXPECT_TRUE(s.TrybOdleglosci);
  EXPECT_FALSE(s.TrybTabeli);
  EXPECT_FALSE(s.TrybPrzekrojow);  // only "True"
  EXPECT_FLOAT_EQ(s.SzerPocz, 1.0f);
  EXPECT_FLOAT_EQ(s.WspKresek, 12.0f);
  EXPECT_TRUE(s.ZmiennyRozstaw);
  EXPECT_TRUE(s.WydluzDolPocz);
  EXPECT_EQ(s.IloscWierszy, 2);
  EXPECT_FLOAT_EQ(s.Tabela[1].Szer, 4.0f);
  ASSERT_EQ(OpisyN.size(), 1u);
  EXPECT_EQ(OpisyN[0].Tekst, "tekst");
  EXPECT_FLOAT_EQ(OpisyN[0].Szerokosc, 3.5f);  // sx x 0.35
  EXPECT_EQ(OpisyN[0].Kolor, 255);
  EXPECT_DOUBLE_EQ(OpisyN[0].Rze, 101.5);
  ASSERT_EQ(LinieN.size(), 1u);
  EXPECT_EQ(LinieN[0].Kolor, 65280);
  EXPECT_FLOAT_EQ(LinieN[0].Grubosc, 0.5f);
  // a slope table beyond 31 rows is refused
  const auto z = Czytaj(skarpa.substr(0, skarpa.rfind("2\n1\n10")) + "2\n31\n");
  EXPECT_FALSE(z.Ok);
  EXPECT_NE(z.Blad.find("większa niż 31"), std::string::npos) << z.Blad;
}

// The profile settings are 40 lines known only by their position, followed by the list of
// reference levels and the repair table. A line added or removed in the string shifts the meaning
// of those after it.
TEST_F(ProjektNiw, ProfileSettingsReferenceLevelAndRepairs) {
  std::string u = "NiweletaUstawienia_1281\n100\n1000\n15,5\nx\n3\n4\n1,5\n2,5\ntrue\n7\n\nfalse\n";
  // 13..18: driveways, junctions, gratings, buildings, other, culverts
  u += "true\nfalse\ntrue\nTrue\ntrue\nfalse\n";
  // Keeps the place of twelve settings that are not checked, so that the next line really is the
  // 31st.
  for (int i = 19; i <= 30; ++i) u += "x\n";
  u += "true\nfalse\ntrue\ntrue\nx\nfalse\ntrue\ntrue\n12\n34\n";
  // The 3 counts the lines that follow, including "50", which has no level after a semicolon. That
  // line uses up its place in the count but adds no entry.
  u += "###ListaZmiennyPP\ntrue\n3\n0;100\n50\n100;101\n";
  u += "*PUstawieniaModernizacje_Tabela\n0,05\n0,04\n0,03\nx\ntrue\n1\n100\n0,02\n0,05\n0,06\n";
  const auto w = Czytaj(u);
  ASSERT_TRUE(w.Ok) << w.Blad;
  EXPECT_FLOAT_EQ(WspPionowy(), 1.0f);
  EXPECT_FLOAT_EQ(WspPoziomy(), 0.1f);
  EXPECT_DOUBLE_EQ(WidokN.SkalaWidokuN, 15.5);
  EXPECT_FLOAT_EQ(kGNiw.kGNiw_xo, 1.5f);
  EXPECT_TRUE(PPAuto());
  EXPECT_FLOAT_EQ(kGNiw.kGNiw_hYPP, 7.0f);
  EXPECT_FLOAT_EQ(kGNiw.PPRecznie, 0.0f);  // an empty line
  EXPECT_TRUE(Pas(pZjaz));
  EXPECT_FALSE(Pas(pSkrz));
  EXPECT_FALSE(Pas(pBudn));  // "True" is not "true"
  EXPECT_TRUE(Pas(pPoziomy));
  EXPECT_FALSE(Pas(pOpisy));
  EXPECT_FALSE(Pas(pRamka));
  EXPECT_TRUE(Pas(pSchemPP));
  EXPECT_EQ(wlMas.rMas, 1);
  EXPECT_FLOAT_EQ(wlMas.Mas_xo, 12.0f);
  EXPECT_FLOAT_EQ(wlMas.Mas_yo, 34.0f);
  EXPECT_EQ(kGNiw.PPZmienny, 1);
  ASSERT_EQ(ListaZmiennyPP.size(), 2u);  // the line without a level is skipped
  EXPECT_FLOAT_EQ(ListaZmiennyPP[1].Rzedna, 101.0f);
  // Row 0 comes from the values ahead of the count, hence its 0,03, and the counted row for
  // station 100 follows it. One counted row therefore gives two in the table.
  ASSERT_EQ(tRemPP.size(), 2u);
  EXPECT_FLOAT_EQ(tRemPP[0].GrWiazaca, 0.03f);
  EXPECT_FLOAT_EQ(tRemPP[1].Pikietaz, 100.0f);
  // The flag is the reverse of the fifth line of the table: "true" gives 0, and the "x" in the
  // next read gives 1.
  EXPECT_EQ(wlPP.RemontGlob, 0);
  // a count of 0 leaves one repair row
  ZmienneProg.NowyProjekt();
  ASSERT_TRUE(Czytaj("*PUstawieniaModernizacje_Tabela\n0\n0\n0\nx\nx\n0\n").Ok);
  EXPECT_EQ(tRemPP.size(), 1u);
  EXPECT_EQ(wlPP.RemontGlob, 1);
}

// The 43 lines of the older cross-section view settings.
TEST_F(ProjektNiw, CrossSectionViewSettings) {
  std::string u = "PUstawieniaWys1277\n";
  // 1..4 terrain, design, table, graphics; 5..12 fills
  u += "true\nfalse\ntrue\nTrue\nfalse\ntrue\nfalse\ntrue\nfalse\ntrue\ntrue\nfalse\n";
  u += "x\n50\n200\n";           // 13 unused, 14 vertical 1:50, 15 horizontal 1:200
  u += "false\ntrue\n2,5\n";       // 16 scale, 17 chainage, 18 auxiliary lines [cm]
  u += "true\nfalse\ntrue\n3.25\n"; // 19, 20 raise, 21 cross-falls, 22 over this width
  u += "true\ntrue\nx\ntrue\n";    // 23 route, 24 limits, 25 unused, 26 no widths on screen
  u += "clRed\nclBlue\n$00010203\n255\nclGreen\nclNavy\nclOlive\nclTeal\nclMaroon\n";
  u += "0,7\n0,1\nx\n0,4\nx\nx\nx\nx\n";
  const auto w = Czytaj(u + "Teren\n1\n0\n99\n");
  ASSERT_TRUE(w.Ok) << w.Blad;
  const auto& v = WidokPP;
  EXPECT_EQ(v.RysujTeren, 1);
  EXPECT_EQ(v.RysujProj, 0);
  EXPECT_EQ(v.Tab, 1);
  EXPECT_EQ(v.Grafiki, 0);  // only "true"
  EXPECT_EQ(v.WykopNasyp, 0);
  EXPECT_EQ(v.HumusIstn, 1);
  EXPECT_EQ(v.HumusProj, 0);
  EXPECT_EQ(v.INaw, 1);
  EXPECT_EQ(v.Gruz, 0);
  EXPECT_EQ(v.rNPrj, 1);
  EXPECT_EQ(wlPP.Nakladki, 1);
  EXPECT_EQ(v.Frez, 0);
  // As in the profile, the factor is 100 divided by the denominator: 1:50 gives 2.0 and 1:200
  // gives 0.5.
  EXPECT_FLOAT_EQ(v.SkalaPion, 2.0f);
  EXPECT_FLOAT_EQ(v.SkalaPoziom, 0.5f);
  EXPECT_EQ(v.rSkale, 0);
  EXPECT_EQ(v.rPik, 1);
  EXPECT_FLOAT_EQ(wlPPWidok.hYPP, 2.5f);
  EXPECT_EQ(v.rWyniesProj, 1);
  EXPECT_EQ(v.rWyniesKons, 0);
  EXPECT_EQ(v.Spadki, 1);
  EXPECT_FLOAT_EQ(wlPPWidok.minLSp, 3.25f);
  EXPECT_EQ(v.TrasaElement, 1);
  EXPECT_EQ(v.RysujGranice, 1);
  EXPECT_EQ(v.BezGrubosciEKRAN, 1);
  // Colours are accepted in three spellings: a name such as clRed, a hexadecimal value after "$"
  // and a plain decimal number.
  EXPECT_EQ(v.kPrj, plat::clRed);
  EXPECT_EQ(kPP.kPom, plat::clBlue);
  EXPECT_EQ(kPP.kPNaw, 0x00010203);
  EXPECT_EQ(kPP.kTer, 255);
  EXPECT_EQ(kPP.kIHum, plat::clGreen);
  EXPECT_EQ(kPP.kINaw, plat::clNavy);
  EXPECT_EQ(v.kIGru, plat::clOlive);
  EXPECT_EQ(kPP.kPHum, plat::clTeal);
  EXPECT_EQ(kPP.PRze, plat::clMaroon);
  EXPECT_FLOAT_EQ(kPP.gPrj, 0.7f);
  EXPECT_FLOAT_EQ(kPP.gPom, 0.1f);
  EXPECT_FLOAT_EQ(v.gTer, 0.4f);
  EXPECT_EQ(WierszeTerenu.size(), 1u);  // the scan goes on after the 43 lines
  // a colour that is none, or a scale of 1:0, refuses the file
  ZmienneProg.NowyProjekt();
  std::string zly = u;
  zly.replace(zly.find("clTeal"), 6, "zielony");
  EXPECT_NE(Czytaj(zly).Blad.find("\"zielony\" nie jest kolorem"), std::string::npos);
  zly = u;
  zly.replace(zly.find("x\n50\n"), 5, "x\n0\n");
  EXPECT_FALSE(Czytaj(zly).Ok);
}

// Placed blocks of both versions with their library texts.
TEST_F(ProjektNiw, ProfileAndCrossSectionBlocks) {
  // Builds one block of twelve lines. The fifth line has two uses: a letter sets the block's kind,
  // and a number sets its level.
  auto blok1278 = [](const std::string& nazwa, const std::string& piata) {
    return "x\nx\n" + nazwa + "\n120,5\n" + piata + "\n1,5\n2\n1\n2\n3\n4\nNAD\n";
  };
  // The 2 counts the library texts, so "KONIEC" is taken as a text and does not end the list. The
  // 25 counts lines and not blocks: two blocks of twelve use 24 of them.
  std::string plik = "###NiweletaBloki###1278\n2\nBLOK A\nKONIEC\n25\n" + blok1278("a", "T") +
                     blok1278("b", "101,25") + "Teren\n1\n0\n99\n";
  auto w = Czytaj(plik);
  ASSERT_TRUE(w.Ok) << w.Blad;
  EXPECT_EQ(DefinicjeBlokowN, (std::vector<std::string>{"BLOK A", "KONIEC"}));
  ASSERT_EQ(BlokiN.size(), 2u);  // 25 lines: two blocks; the 25th is scanned as any line
  EXPECT_EQ(BlokiN[0].Nazwa, "a");
  EXPECT_EQ(BlokiN[0].Rodzaj, 'T');
  // The fifth line of this block held the letter "T", so no level was given and it stays 0.
  EXPECT_DOUBLE_EQ(BlokiN[0].Rzedna, 0.0);
  EXPECT_EQ(BlokiN[1].Rodzaj, 'T');  // kept from the block before
  EXPECT_DOUBLE_EQ(BlokiN[1].Rzedna, 101.25);
  EXPECT_DOUBLE_EQ(BlokiN[1].Pik, 120.5);
  EXPECT_FLOAT_EQ(BlokiN[1].sx, 1.5f);
  EXPECT_DOUBLE_EQ(BlokiN[1].ZasiegL, 1.0);
  EXPECT_DOUBLE_EQ(BlokiN[1].ZasiegP, 2.0);
  EXPECT_DOUBLE_EQ(BlokiN[1].ZasiegD, 3.0);
  EXPECT_DOUBLE_EQ(BlokiN[1].ZasiegG, 4.0);
  EXPECT_TRUE(BlokiN[1].Przebieg);
  // "Teren" is the line left over from the 25. Had it been skipped as part of the blocks, its key
  // would be lost and there would be no terrain.
  EXPECT_EQ(WierszeTerenu.size(), 1u);

  ZmienneProg.NowyProjekt();
  // Builds one cross-section block of thirteen lines, with the section's number on the second and
  // the drawing flag on the last.
  auto blokPP = [](const std::string& nr, const std::string& flaga) {
    return "znak\n" + nr + "\n999\n-3,5\n100,2\nZ\n1\n1\n0\n0\n0\n0\n" + flaga + "\n";
  };
  // The stations are deliberately out of order, so that a section's number in the file and its
  // index in the sorted table differ.
  plik = "PPPikietaże\n2\n40\n0\n20\n"
         "###NiweletaBlokiDefinicje###1279\n1\nDEF N\n"
         "###NiweletaBloki###1279\n1\nb\n50\n100\nS\n1\n1\n0\n0\n0\n0\nnad\n"
         "###PrzekrojeBlokiDefinicje###1279\n1\nDEF PP\n"
         "###PrzekrojeBloki###1279\n3\n" +
         blokPP("0", "NAD") + blokPP("7", "NAD") + blokPP("2", "x");
  w = Czytaj(plik);
  ASSERT_TRUE(w.Ok) << w.Blad;
  EXPECT_EQ(DefinicjeBlokowN, std::vector<std::string>{"DEF N"});
  EXPECT_EQ(DefinicjeBlokowPP, std::vector<std::string>{"DEF PP"});
  ASSERT_EQ(BlokiN.size(), 1u);
  EXPECT_EQ(BlokiN[0].Rodzaj, 'S');
  EXPECT_FALSE(BlokiN[0].Przebieg);  // "NAD" in lower case
  ASSERT_EQ(BlokiPP.size(), 2u);  // the block of section 7 (of three) is not placed
  // section numbers are those of creation (40, 0, 20); the table is in station order
  ASSERT_EQ(TabelaPP.size(), 3u);
  // Number 0 is the station created first, 40, which sorts to index 2 among 0, 20 and 40. Number 2
  // is station 20 and sorts to index 1. Pik is the station of the section found this way.
  EXPECT_EQ(BlokiPP[0].NrPrzekroju, 2);
  EXPECT_FLOAT_EQ(BlokiPP[0].Pik, 40.0f);
  EXPECT_DOUBLE_EQ(BlokiPP[0].Odcieta, -3.5);
  EXPECT_DOUBLE_EQ(BlokiPP[0].Rzedna, 100.2);
  EXPECT_EQ(BlokiPP[0].Rodzaj, 'Z');
  EXPECT_TRUE(BlokiPP[0].NaRysunku);
  EXPECT_EQ(BlokiPP[1].NrPrzekroju, 1);
  EXPECT_FLOAT_EQ(BlokiPP[1].Pik, 20.0f);
  EXPECT_FALSE(BlokiPP[1].NaRysunku);
  // a count past the end of the file refuses it
  EXPECT_FALSE(Czytaj("###NiweletaBloki###1279\n5\nb\n").Ok);
}

// Damaged files: refused with key and line, the open project as it was.
TEST_F(ProjektNiw, DamagedFilesAreRefusedAndTheOpenProjectStays) {
  // Limits are checked against the number of entries, not the last index: 100 under "PPTeren"
  // means 101 points, and 51 under "PPLewePol" means 52 rows. In the fifth file, "PPPikietaże"
  // with 4 makes five sections, while the half-sections announce six, so the sixth has nowhere to
  // go.
  const std::vector<std::pair<std::string, std::string>> t = {
      {"Niweleta\n2\na\n0\nx\n", "klucz \"Niweleta\""},
      {"Teren\n301\n", "większa niż 300"},
      {"PPPikietaże\n0\n0\nPPTeren\n0\n100\n", "większa niż 100"},
      {"PPPikietaże\n0\n0\nPPLewePol\n0\n51\n", "większa niż 51"},
      {"PPPikietaże\n4\n0\n1\n2\n3\n4\nPPLewePol\n5\n-1\n-1\n-1\n-1\n-1\n-1\n", "przekrój nr 6"},
      {"NUstawienia\n0\n100\n", "nie jest dodatnia"},
      {"Niweleta\n1\na\n", "do końca pliku"},
      {"NiweletaUstawienia_1281\n100\n100\n1\n", "koniec pliku"},
      {"***Budynki***1274\n1\n1\n2\n3\nopis\nq\n0\n", "\"q\""},
  };
  // Stands for a project already open. There is no reset inside the loop, so this one row has to
  // survive the whole series of refused files.
  WierszeNiwelety = {{"0", "100", "otwarty", "0"}};
  wlNiw.Liczba = 1;
  for (const auto& [plik, fragment] : t) {
    const auto w = Czytaj(plik);
    EXPECT_FALSE(w.Ok) << plik;
    EXPECT_NE(w.Blad.find("stary.niw"), std::string::npos) << w.Blad;
    EXPECT_NE(w.Blad.find("linia"), std::string::npos) << w.Blad;
    EXPECT_NE(w.Blad.find(fragment), std::string::npos) << w.Blad;
    ASSERT_EQ(WierszeNiwelety.size(), 1u);
    EXPECT_EQ(WierszeNiwelety[0].Opis, "otwarty");
  }
}

// Mutations of the hand-made file: every read either succeeds or is refused with its key and
// line, leaving the open project as it was.
TEST_F(ProjektNiw, MutatedFilesNeverHalfRead) {
  std::vector<std::string> linie;
  {
    std::istringstream s(kPlik);
    for (std::string l; std::getline(s, l);) linie.push_back(l);
  }
  auto zlacz = [](const std::vector<std::string>& l) {
    std::string t;
    for (const auto& x : l) t += x + "\n";
    return t;
  };
  std::vector<std::string> pliki;
  // Adds the file cut after k lines, from an empty text up to the complete file, so a break at any
  // line boundary is tried.
  for (size_t k = 0; k <= linie.size(); ++k)
    pliki.push_back(zlacz(std::vector<std::string>(linie.begin(), linie.begin() + k)));
  // The fixed seed gives the same mutations on every run, so a failure can be repeated.
  std::mt19937 los(40);
  for (int i = 0; i < 300; ++i) {
    // A fresh copy, so a variant carries one change and not those of the rounds before.
    auto l = linie;
    const size_t j = los() % l.size();
    switch (los() % 4) {
      case 0:  // digits to letters
        for (char& c : l[j])
          if (c >= '0' && c <= '9') c = static_cast<char>('a' + (c - '0'));
        break;
      case 1:  // a count raised
        // The line is picked at random, so the number may also replace a key, a name or a
        // coordinate.
        l[j] = std::to_string(los() % 1000);
        break;
      case 2:  // a key doubled
        // Inserting an element of the vector into itself is allowed: std::vector::insert must cope
        // with an argument that refers to its own content.
        l.insert(l.begin() + static_cast<long>(j), l[j]);
        break;
      default:  // a line dropped
        l.erase(l.begin() + static_cast<long>(j));
    }
    pliki.push_back(zlacz(l));
  }
  for (const auto& p : pliki) {
    // A variant read successfully replaces the open project, so the marker row has to be set again
    // before the next one.
    ZmienneProg.NowyProjekt();
    WierszeNiwelety = {{"0", "100", "otwarty", "0"}};
    wlNiw.Liczba = 1;
    const auto w = Czytaj(p);
    if (w.Ok) continue;
    EXPECT_NE(w.Blad.find("linia"), std::string::npos) << w.Blad;
    EXPECT_NE(w.Blad.find("klucz"), std::string::npos) << w.Blad;
    ASSERT_EQ(WierszeNiwelety.size(), 1u);
    EXPECT_EQ(WierszeNiwelety[0].Opis, "otwarty");
  }
}

}  // namespace
}  // namespace tarvo2::projekt
