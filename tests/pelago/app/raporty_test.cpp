// The text lists and information reports: the row builder, the eight-character cells and the
// reports of small fixture models, byte for byte.
#include "pelago/screen/raporty.h"

#include <gtest/gtest.h>

#include "common/text/numbers.h"
#include "pelago/core/nmt_typy.h"
#include "pelago/core/raporty_trasy.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/surfaces/generatory.h"
#include "pelago/surfaces/troj2z.h"

namespace pelago {
namespace {

// Checks the row builder with a table of cases. The row starts as a run of blanks as wide as the
// constructor's argument; each call inserts its text at a column counted from 1, and `Tekst()`
// gives the row without trailing blanks, which is why no expected string is padded out to its
// width.
TEST(WierszRaportu, ValuesAreInsertedIntoTheTemplate)
{
    struct Case {
        const char* opis;
        std::string wynik;
        // Copied into the failure message, so that a broken case is known by its description and
        // not only by two nearly equal strings of blanks.
        const char* oczekiwany;
    };
    // `DoKolumny` gives the column of the last character, `OdKolumny` that of the first: "ab" to 4
    // starts at 4 - 2 + 1 = 3, after two blanks, while "ab" from 4 has three blanks before it.
    // Text is inserted, not written over: with "x" already in column 8, "abc" put in columns 1 to
    // 3 moves it to column 11. Reports therefore have to fill a row from left to right to keep
    // their columns.
    const Case cases[] = {
        {"ends at", TWierszRaportu(10).DoKolumny("ab", 4).Tekst(), "  ab"},
        {"two columns", TWierszRaportu(10).DoKolumny("ab", 4).DoKolumny("xyz", 9).Tekst(), "  ab  xyz"},
        {"starts at", TWierszRaportu(10).OdKolumny("ab", 4).Tekst(), "   ab"},
        {"longer than its room starts at 1",
         TWierszRaportu(10).DoKolumny("12345", 3).DoKolumny("x", 8).Tekst(), "12345  x"},
        {"an earlier column pushes a later one right", TWierszRaportu(10).DoKolumny("x", 8).DoKolumny("abc", 3).Tekst(),
         "abc       x"},
        {"a position below 1 is 1", TWierszRaportu(5).OdKolumny("q", -3).Tekst(), "q"},
        {"past the end appended", TWierszRaportu(2).OdKolumny("q", 9).Tekst(), "  q"},
        {"characters, not bytes", TWierszRaportu(8).DoKolumny("łuk", 5).DoKolumny("ż", 7).Tekst(), "  łuk ż"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.wynik, c.oczekiwany) << c.opis;
}

// A cell is exactly eight characters. The text ends in column 6 while it fits, so "1,5" gets three
// blanks before and two after; seven or eight characters start in column 1 and use up the two
// spare columns, and the ninth character is cut off. Length is counted in characters, so the
// two-letter "ąę" gets six blanks although it takes more bytes.
TEST(WierszRaportu, EightCharacterCells)
{
    EXPECT_EQ(Komorka8("1,5"), "   1,5  ");
    EXPECT_EQ(Komorka8("12,345"), "12,345  ");
    EXPECT_EQ(Komorka8("123,456"), "123,456 ");
    EXPECT_EQ(Komorka8("1234,567"), "1234,567");
    EXPECT_EQ(Komorka8("123456789"), "12345678");
    EXPECT_EQ(Komorka8(""), "        ");
    EXPECT_EQ(Komorka8("ąę"), "    ąę  ");
}

// The reports read the global model and write to the current report window. The fixture therefore
// supplies both: an emptied model, which each test fills with just the data it needs, and a window
// that keeps the lines in memory for comparison.
class Raporty : public ::testing::Test {
protected:
    // Clears the model before the test adds anything, because the expected texts include "Brak
    // ..." lines and counts that data left from an earlier test would change. The window replaced
    // here is kept for `TearDown`.
    void SetUp() override
    {
        ZmienneProg.NowyModel();
        poprzedni_ = UstawOknoRaportu(&r);
    }
    // The previous window has to go back before the fixture is destroyed, since `r` is a member
    // and the global setting would otherwise point to a dead object. The model is cleared again so
    // that nothing is left for tests outside this fixture.
    void TearDown() override
    {
        UstawOknoRaportu(poprzedni_);
        ZmienneProg.NowyModel();
    }
    // Sets the coordinates only; the other fields keep their defaults, and a test that needs a
    // reference or a description sets it on the result.
    static TPunktNMT Pkt(double x, double y, double z)
    {
        TPunktNMT p;
        p.X = x;
        p.Y = y;
        p.Z = z;
        return p;
    }
    // The corners are zero-based indices of points in the same set, so the points are added first
    // and their order in the test matters.
    static void Trojkat(TZbiorNMT& s, int32_t a, int32_t b, int32_t c)
    {
        TTrojkatNMT t;
        t.Punkt1 = a;
        t.Punkt2 = b;
        t.Punkt3 = c;
        s.DodajTrojkat(t);
    }
    // Receives the report output. A new report replaces the lines of the one before, so a test may
    // run several reports and index `Linie` from 0 each time.
    txt::TRaportWLiniach r;
    // All expected numbers use a decimal comma. As a member the guard is in place before `SetUp`
    // and stays until after `TearDown`, so it covers the whole test.
    txt::DecimalSeparatorGuard g_{','};

private:
    // The window that was current before the test; held only to be put back, not owned.
    txt::TOknoRaportu* poprzedni_ = nullptr;
};

// Pins the exchange of axes: the report's X column is the stored Y plus `PrzesY2`, and its Y
// column the stored X plus `PrzesX2`. For the first point that is 200.25 + 2000 = 2200,25 and
// 100.5 + 1000 = 1100,50. The two shifts differ so that a mix-up would show.
TEST_F(Raporty, TerenPointListWithShiftAndFileDate)
{
    DaneUstawieniaTrasy.PrzesX2 = 1000.0;
    DaneUstawieniaTrasy.PrzesY2 = 2000.0;
    TEREN.DodajPunkt(Pkt(100.5, 200.25, 10.0));
    // A negative coordinate and a height with three decimals: -3 + 1000 gives 997,00, and
    // 123456.789 is rounded to 123456,79 while still ending in the same column as 10,00.
    TEREN.DodajPunkt(Pkt(-3.0, 4.0, 123456.789));
    wlT.PlikZrodlowy = "teren.txt";
    EXPECT_EQ(ListaPunktowTerenu(), "Lista punktów TEREN (terenu istniejącego).");
    const std::vector<std::string> oczekiwane = {
        "",
        "Lista punktów teren",
        "",
        "Plik :teren.txt",
        "",
        "Lp.               X              Y              Z",
        "",
        "     1.     2200,25        1100,50          10,00",
        "     2.     2004,00         997,00      123456,79",
    };
    EXPECT_EQ(r.Linie, oczekiwane);
    // One call shows the window once, however many lines it writes.
    EXPECT_EQ(r.Pokazano, 1);
    // a file date adds its line
    wlT.DataPliku = 45000.5;
    // The same report again with a date set; the lines start afresh, so the positions count from
    // the top of this second report.
    ListaPunktowTerenu();
    ASSERT_GT(r.Linie.size(), 4u);
    // The date is a day number with the time as its fraction: day 45000 is 2023-03-15 and .5 is
    // noon. Its line comes straight after the file name at index 3.
    EXPECT_EQ(r.Linie[4], "Data :2023-03-15; godz:12:00:00");
}

// The auxiliary list shifts and exchanges the axes as the terrain list does, but has no file line,
// and appends the reference number and description to the row.
TEST_F(Raporty, AuxiliaryPointListWithReferenceAndDescription)
{
    DaneUstawieniaTrasy.PrzesX2 = 1000.0;
    DaneUstawieniaTrasy.PrzesY2 = 2000.0;
    TPunktNMT p = Pkt(100.5, 200.25, 10.0);
    p.Ref = 17;
    p.Opis = "słup";
    WspPom.Dodaj(p);
    EXPECT_EQ(ListaPunktowPomocniczych(), "Lista punktów pomocniczych.");
    const std::vector<std::string> oczekiwane = {
        "",
        "Lista punktów pomocniczych",
        "",
        "Lp.               X              Y              Z",
        "",
        "     1.     2200,25        1100,50          10,00             17      słup",
    };
    EXPECT_EQ(r.Linie, oczekiwane);
    // The list is global, so the point is taken out here and does not reach a later test.
    WspPom.Oproznij();
}

// An empty list still gives the heading and its rules. The last rule has 84 dashes against 83 in
// the others; the comparison is exact, so that difference has to be kept.
TEST_F(Raporty, StationListWithoutStationsHasItsHeaderOnly)
{
    ListaPiki();
    EXPECT_EQ(r.Linie, (std::vector<std::string>{std::string(83, '-'), "       LISTA Piki", std::string(83, '-'),
                                                 "  NR        PIK.           ", std::string(84, '-')}));
    TPikTrasy p;
    p.Pik = 10.0f;
    p.Znacznik = 'T';
    p.X = 1.0;
    p.Y = 2.0;
    PikiTrasy.Dodaj(p);
    ListaPiki();
    // Only the last line is compared, as the heading was checked above. The stored X is labelled
    // Y(E) and the stored Y is labelled X(N), the same exchange of axes as in the point lists,
    // here with no shift set.
    EXPECT_EQ(r.Linie.back(), "   1       10,00" + std::string(12, ' ') + "T" + std::string(10, ' ') + "Y(E)=1,00; X(N)=2,00");
}

// Covers both cross-section lists with the same two sections: the first has terrain points and
// only a left limit, the second has no points and a left limit far out of range.
TEST_F(Raporty, CrossSectionLimitsAndCells)
{
    PrzekrojPoprzeczny a;
    a.Pik = 100.0f;
    a.SzerL = -12.5f;  // the right limit is not set
    // The number of entries of `P` in use; the report writes one cell per counted point, so it
    // must agree with the entries filled in below.
    a.Teren.Ilosc = 2;
    a.Teren.P[0] = {-1.5f, 123.456f, {0.3f, 'N', -1}};
    a.Teren.P[1] = {2.0f, 1234.567f, {}};
    Przekroje.Dodaj(a);
    PrzekrojPoprzeczny b;
    b.Pik = 1234.5f;
    // A value this far out counts as no limit and is printed as -10, just as the missing right
    // limit of the first section is printed as 10.
    b.SzerL = -100000.0f;
    b.SzerP = 7.25f;
    Przekroje.Dodaj(b);
    EXPECT_EQ(ListaPrzekrojow(), "Lista przekrojów");
    EXPECT_EQ(r.Linie, (std::vector<std::string>{"", std::string(63, '-'), "       Lista punktów przekroje",
                                                 std::string(63, '-'), "Lp.        pik.        (min,max)",
                                                 " 1.         100,00      (-12,5;10)",
                                                 " 2.        1234,50      (-10;7,25)"}));
    // The detailed list builds each row from a label of eight characters and one eight-character
    // cell per point: "-1,500" becomes "-1,500  " and "2,000" becomes " 2,000  ". The trailing
    // blanks are part of the expected text. A surface without points leaves the labels alone on
    // their rows.
    EXPECT_EQ(ListaPunktowPrzekrojow(), "Lista przekrojów (opis terenów istniejącego i projektowanego)");
    const std::vector<std::string> oczekiwane = {
        "",
        std::string(63, '-'),
        "       Lista punktów przekroje",
        std::string(63, '-'),
        "",
        std::string(73, '-'),
        " PP PIK. = 100,00 ( min. = -12,5;  max. = 10 )",
        " TEREN ISTNIEJĄCY",
        "Odcięta -1,500   2,000  ",
        "Rze.IST 123,456 1234,567",
        "Warstwa  0,30N    0,00  ",
        " TEREN PROJEKTOWANY",
        "Odcięta ",
        "Rze.PRJ ",
        "Warstwa ",
        std::string(73, '-'),
        " PP PIK. = 1234,50 ( min. = -10;  max. = 7,25 )",
        " TEREN ISTNIEJĄCY",
        "Odcięta ",
        "Rze.IST ",
        "Warstwa ",
        " TEREN PROJEKTOWANY",
        "Odcięta ",
        "Rze.PRJ ",
        "Warstwa ",
    };
    EXPECT_EQ(r.Linie, oczekiwane);
}

// Fills some kinds of data and leaves others empty, so that one report shows both forms of its
// lines: a count where there is data and "Brak ..." where there is none.
TEST_F(Raporty, InfoSummaryOfAModelWithEveryKindOfData)
{
    MapaWarstwy.push_back({"drogi", 1, 1});
    MapaLinie.push_back({0.0, 0.0, 1.0, 1.0, 0});
    TEREN.DodajPunkt(Pkt(0.0, 0.0, 1.0));
    TEREN.DodajPunkt(Pkt(10.0, 0.0, 2.0));
    TEREN.DodajPunkt(Pkt(0.0, 10.0, 3.0));
    TEREN.DodajLinie({});
    Trojkat(TEREN, 0, 1, 2);
    ZalomyDane.assign(2, TZalomDane{});
    // The number of route vertices is held apart from the vector, so the tests set both to the
    // same value.
    DaneUstawieniaTrasy.IloscZalomow = 2;
    // Only the left edge gets a point; the right one stays empty and must be reported as "brak" in
    // the same block.
    OdKrawL.push_back({5.0f, 3.5f, 0.0f});
    for (int i = 0; i < 3; ++i)
        GenCentra.Dodaj({});
    NiweletaXYRO n;
    n.Nazwa = "Oś";
    n.PikPoczatkowy = 0.0;
    n.PikKoncowy = 100.0;
    n.RzednaMin = 10.0;
    n.RzednaMax = 12.5;
    NiweletyXYRO.Dodaj(n);
    // Unequal shifts again, because the vector block exchanges them: dxNMT shows `PrzesY2` (7,50)
    // and dyNMT shows `PrzesX2` (5,00).
    DaneUstawieniaTrasy.PrzesX2 = 5.0;
    DaneUstawieniaTrasy.PrzesY2 = 7.5;
    EXPECT_EQ(InfoDane(), "Info dane w projekcie!");
    const std::string k31(31, '-');
    const std::vector<std::string> oczekiwane = {
        "",
        k31,
        "            ***INFO.***",
        k31,
        "dane ...",
        "MAPA ..... : 1 linii, 0 łuków.",
        "TEREN .... : 3 punktów, 1 linii, 1 trójkatów.",
        "PROJ ..... : Brak danych.",
        "TRASA .... : 2 punktów trasy.",
        "             krawędzie (krawężniki) : ",
        "               lewa : 1 punktów.",
        "             prawa  : brak ",
        "              spadki : brak ",
        "",
        "",
        "Obiekty składowe terenu projektowanego (PROJ)",
        "Brak punktów PROJ współrzędne.",
        "Brak punktów PROJ domiar.",
        "Brak punktów pomocniczych.",
        "",
        "Brak siatek liniowych.",
        "Brak siatek lukowych.",
        "Brak siatek 4 punkty.",
        "3 siatek wezeł (łącznie na łuk lub prostej).",
        "Brak siatek trójkąt..",
        "",
        "1 niwelet(y) XYRO.",
        "1  Oś  Pik.(min,max)=(0,00 ; 100,00)  Rze.(min,max)=(10,00 ; 12,50)",
        "Brak niwelet XY.",
        "Brak połówek.",
        "",
        k31,
        "OBLICZENIA...",
        "Trojkąty 2Z(wykop, nasyp) : Brak obliczen.",
        "Teren niwelety : Brak obliczen.",
        "Teren przekroje : Brak obliczen.",
        "Projektowany przekroje : Brak obliczen.",
        "",
        k31,
        "Wektory...",
        "",
        "dxNMT   = 7,50   dyNMT   = 5,00",
        "dxTrasa = 0,00   dyTrasa = 0,00",
        "dxMapa  = 0,00   dyMapa  = 0,00",
    };
    EXPECT_EQ(r.Linie, oczekiwane);
    // an empty map
    MapaLinie.clear();
    // Layers and lines are both removed, so nothing of the map is left to count and its line, at
    // index 5 in either report, changes to "Brak danych.".
    MapaWarstwy.clear();
    InfoDane();
    EXPECT_EQ(r.Linie[5], "MAPA ..... : Brak danych.");
}

// The terrain is a 10 by 10 square cut along a diagonal: two triangles of 50 m2, together 100 m2,
// so the smallest and the largest area are equal.
TEST_F(Raporty, InfoTerenOfBothSurfaces)
{
    TEREN.DodajPunkt(Pkt(0.0, 0.0, 1.0));
    TEREN.DodajPunkt(Pkt(10.0, 0.0, 2.0));
    TEREN.DodajPunkt(Pkt(0.0, 10.0, 3.0));
    TEREN.DodajPunkt(Pkt(10.0, 10.0, 3.0));
    TLiniaNMT u;
    // Marks one of the two lines as the user's, which gives "2 szt." with 1 in the brackets.
    u.Uzytkownika = 1;
    TEREN.DodajLinie(u);
    TEREN.DodajLinie({});
    Trojkat(TEREN, 0, 1, 2);
    Trojkat(TEREN, 1, 3, 2);
    // PROJ: two triangles under the minimum area and one above it
    for (auto p : {Pkt(0, 0, 0), Pkt(0.1, 0, 0), Pkt(0, 0.1, 0), Pkt(20, 0, 0), Pkt(0, 20, 0)})
        WspP.DodajPunkt(p);
    Trojkat(WspP, 0, 1, 2);
    // The same corners as the triangle before, in the opposite order. Each has an area of 0.1 *
    // 0.1 / 2 = 0.005, and with the 200 of the large one the total is 200,01. Areas must be added
    // without sign; with a sign the two small ones would cancel out to 200,00.
    Trojkat(WspP, 0, 2, 1);
    Trojkat(WspP, 0, 3, 4);
    // The limit for the "Poniżej" note: 0.005 is below 0.01 twice, so the count is 2. The terrain
    // triangles of 50 m2 are above it, and their "Min" line has no such note.
    wlpro.MinPoleTrojkata = 0.01;
    wlT.PlikZrodlowy = "t.txt";
    EXPECT_EQ(InfoTEREN(), "Info o terenie istniejącym i projektowanym!");
    const auto& l = r.Linie;
    // Guards the iterator range and the indexing below, which would otherwise run past the end of
    // a report that is too short.
    ASSERT_GT(l.size(), 30u);
    const std::vector<std::string> poczatek = {
        "",
        "Info TEREN",
        "",
        "Plik :t.txt",
        "",
        "Ilość punktów   -  4 szt.",
        "Linii nieciągłości - 2 szt.  (w tym użytkownika - 1szt.)",
        "Ilość trójkątow - 2 szt.  Powierzchnia razem =   100,00m2",
        "ZAKRES",
        "",
        "X  (min,max)  = (0,00 ; 10,00)",
        "Y  (min,max)  = (0,00 ; 10,00)",
        "Z  (min,max)  = (1 ; 3)",
        "",
        "Powierzchnie trójkątów",
        "Min = 50,00  m2.",
        "Max = 50,00  m2.",
    };
    EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + static_cast<long>(poczatek.size())), poczatek);
    // PROJ: the extents block before its triangle line, the count under the minimum
    auto znajdz = [&l](const std::string& s) { return std::find(l.begin(), l.end(), s) - l.begin(); };
    // `znajdz` gives the index of an exactly equal line, or the number of lines if there is none,
    // so the two `ASSERT_LT` checks mean "found" and have to come before the index is used.
    const auto proj = znajdz("Info PROJEKTOWANY");
    const auto troj = znajdz("Ilość trójkątow - 3 szt.  Powierzchnia razem =   200,01m2");
    ASSERT_LT(proj, static_cast<long>(l.size()));
    ASSERT_LT(troj, static_cast<long>(l.size()));
    EXPECT_EQ(l[static_cast<size_t>(proj) + 4], "Ilość punktów   -  5 szt.");
    EXPECT_EQ(l[static_cast<size_t>(proj) + 5], "ZAKRES");
    // In this part the extents come before the triangle line, while in the terrain part they
    // follow it.
    EXPECT_GT(troj, proj + 5);
    // An area below the limit is printed with three decimals; with two, 0.005 could not be shown
    // exactly.
    EXPECT_EQ(l[static_cast<size_t>(troj) + 3], "Min = 0,005  m2.  (Poniżej 0,01m2.  jest 2 szt.)");
    EXPECT_EQ(l[static_cast<size_t>(troj) + 4], "Max = 200,00  m2.");
}

// Missing terrain and a missing route each give a message, and the report still goes on to edges
// and falls, which do not need vertices. The return value repeats the route message in place of
// the usual title.
TEST_F(Raporty, RouteReportWithoutARouteStillListsEdgesAndFalls)
{
    // Station, width and radius of a right edge point. With the left list empty, one report shows
    // both "Brak wpisów." and a table.
    OdKrawP.push_back({12.5f, 3.0f, 8.0f});
    TSpadkiWiersz s;
    s.Pik = 10.0f;
    s.SpL = 2.0f;
    s.SpP = -2.0f;
    // Printed as "T" in the Rampa column.
    s.Rampa = 1;
    s.L = -1.0f;
    Spadki.push_back(s);
    EXPECT_EQ(InfoTrasa(), "BRAK PUNKTÓW TRASY (lub definicja nieprawidłowa)!");
    const std::string k71(71, '-');
    const std::vector<std::string> oczekiwane = {
        "",
        "Info trasa",
        "",
        "",
        "BRAK PUNKTÓW TERENU!",
        "",
        "BRAK PUNKTÓW TRASY (lub definicja nieprawidłowa)!",
        "",
        "Kraweżniki (krawedzie)",
        "Lewy : ",
        "Brak wpisów.",
        "Prawy : ",
        "",
        k71,
        "   Zmiany krawężnik (krawędz) strona prawa",
        k71,
        "Lp.      Pik.     szer.       R=",
        "",
        "1.      12,50   3,00   8,00",
        "",
        "Spadki",
        "",
        "",
        k71,
        "   Tabela spadków i ramp",
        k71,
        "Lp.      Pik.    spL    spP     Rampa    L=       LR=    Lmin=   LMax=",
        "",
        "1.      10,00   2,00  -2,00        T      -      -1,00     0,00     0,00",
    };
    EXPECT_EQ(r.Linie, oczekiwane);
}

// The route's extents meet the terrain's only in part: 10 to 60 lies within 0 to 100, but 50 to
// 150 runs beyond it, so the report has to choose the "CZĘSCIOWO" message.
TEST_F(Raporty, RouteHalfInsideTheTerrain)
{
    TEREN.DodajPunkt(Pkt(0.0, 0.0, 0.0));
    TEREN.DodajPunkt(Pkt(100.0, 100.0, 0.0));
    ZakresTerenu = {100.0, 100.0, 0.0, 0.0, 0.0, 0.0};
    ZalomyDane.assign(2, TZalomDane{});
    ZalomyDane[1].X = 60.0;
    ZalomyDane[1].Y = 150.0;
    ZalomyDane[1].R = 25.0f;
    DaneUstawieniaTrasy.IloscZalomow = 2;
    // With this flag and two vertices there is a usable route, and the call returns its normal
    // title, unlike in the test without a route.
    DaneUstawieniaTrasy.TrasaPoprawna = 1;
    DaneUstawieniaTrasy.Xmin = 10.0;
    DaneUstawieniaTrasy.Xmax = 60.0;   // easting inside
    DaneUstawieniaTrasy.Ymin = 50.0;
    DaneUstawieniaTrasy.Ymax = 150.0;  // northing beyond
    EXPECT_EQ(InfoTrasa(), "Info o definicji trasy.");
    const auto& l = r.Linie;
    EXPECT_NE(std::find(l.begin(), l.end(), "Współrzędne trasy zawierają CZĘSCIOWO się w obszarze współrzędnych NMT"),
              l.end());
    // The second vertex, stored as X = 60 and Y = 150, is printed with the 150 first. The vertices
    // are numbered from 1 here, whereas the ramp report numbers them from 0.
    EXPECT_NE(std::find(l.begin(), l.end(), "   2.        150,00          60,00          25,00      0,00      0,00"),
              l.end());
}

// The end of one ramp is compared with the start of the next: the first ends at 102.5 and the
// second starts at 100, so 102.5 - 100 = 2,5 m is missing.
TEST_F(Raporty, OverlappingRampsAreReported)
{
    ZalomyDane.assign(3, TZalomDane{});
    ZalomyDane[0].Opis = "P";
    ZalomyDane[1].Opis = "W1";
    ZalomyDane[2].Opis = "W2";
    DaneUstawieniaTrasy.IloscZalomow = 3;
    // Ramps match the vertices by index. Entry 0 keeps its defaults and is reported as "Brak
    // ramp.".
    Rampy.assign(3, TRampa{});
    Rampy[1].JestRampa = 1;
    Rampy[1].RS1 = 10.0f;
    Rampy[1].RK2 = 102.5f;
    Rampy[2].JestRampa = 1;
    Rampy[2].RS1 = 100.0f;
    EXPECT_EQ(InfoRampy(), "Info paramtry ramp na łukach poziomych.");
    const auto& l = r.Linie;
    ASSERT_GT(l.size(), 6u);
    EXPECT_EQ(l[0], std::string(75, '-'));
    EXPECT_EQ(l[1], "   Rampy");
    EXPECT_EQ(l[4], "Załom  0  P   Brak ramp.");
    // `rfind` with position 0 tests for a prefix only; the rest of this line holds ramp values
    // that this test does not fix.
    EXPECT_EQ(l[6].rfind("Załom  1  W1   p.p.[%]=", 0), 0u);  // no overlap line before the first ramp
    const std::string blad = "    BŁĄD    " + std::string(42, '-') + std::string(15, ' ') +
                             "Pik. ramp 1 i 2 zachodzą na siebie ( brakuje 2,5m. )  !";
    EXPECT_NE(std::find(l.begin(), l.end(), blad), l.end());
}

// First an empty map, which ends after "Brak danych." with no extents, then one with two layers
// and a single line.
TEST_F(Raporty, MapReport)
{
    InfoMapa();
    EXPECT_EQ(r.Linie, (std::vector<std::string>{"", "INFO MAPA", "", "Brak danych."}));
    MapaWarstwy.push_back({"drogi", 1, 1});
    MapaWarstwy.push_back({"rowy", 2, 1});
    // The last value is the zero-based layer index, so 1 counts for "rowy" and "drogi" keeps 0.
    // The ends (1, 2) and (3, 4) give X from 2 to 4 and Y from 1 to 3, because the report
    // exchanges the axes.
    MapaLinie.push_back({1.0, 2.0, 3.0, 4.0, 1});
    InfoMapa();
    EXPECT_EQ(r.Linie, (std::vector<std::string>{"", "INFO MAPA", "", "1.drogi  (0 linii; 0 łuków)",
                                                 "2.rowy  (1 linii; 0 łuków)", "", "ZAKRES", "",
                                                 "X  (min,max)  = (2,00 ; 4,00)", "Y  (min,max)  = (1,00 ; 3,00)"}));
}

TEST_F(Raporty, ShapeFunctionsAndTriangleGenerators)
{
    TFunkcjaKsztaltuCentralna f;
    f.Typ = 3;
    f.X = 1.5;
    f.Y = -2.0;
    f.r = 4.0f;
    f.h = 0.25f;
    FunkcjeCentralne.Dodaj(f);
    EXPECT_EQ(ListaFunkcjiKsztaltu(), "Lista funkcji kształtu.");
    // The shape function is printed in its stored order, 1,50 and then -2,00, unlike the triangle
    // vertices below.
    EXPECT_EQ(r.Linie.back(), " 1.       3         1,50          -2,00           4,00           0,25");
    TGenTrojkat t;
    // Only the middle vertex is set; the other two are printed as zeros. Its 10 and 20 change
    // places under X(N) and Y(E), and the height is written without fixed decimals, as 3,5 and 0.
    t.Wierzcholki[1] = {10.0, 20.0, 3.5};
    t.Typ = {0.3f, 'B', -1};
    GenTrojkaty.Dodaj(t);
    EXPECT_EQ(ListaTrojkatow(), "Lista trójkątów.");
    EXPECT_EQ(r.Linie, (std::vector<std::string>{"", "Lista trojkaty (układ geodezyjny)", "",
                                                 "NR  TROJKĄT =1  " + std::string(37, '-'), "Na=0,30B",
                                                 "  Lp.          X(N)           Y(E)              Z ",
                                                 "   1.          0,00           0,00              0",
                                                 "   2.         20,00          10,00            3,5",
                                                 "   3.          0,00           0,00              0"}));
}

// The half-sections are added as "b-pol" and then "a-pol", so the expected order can come only
// from sorting. The report covers two lists, the main one and the one assigned to the route, each
// numbered from 1.
TEST_F(Raporty, HalfSectionListSortsTheMainListByName)
{
    DefinicjaPolowki b;
    b.Nazwa = "b-pol";
    b.IloscWierszy = 2;
    // Equal start and end give the short form of a segment; the next segment runs from 1.0 to 2.0
    // and is marked "zmienna".
    b.Wiersze[0].OdlPocz = b.Wiersze[0].OdlKon = {3.5f, ' '};
    b.Wiersze[0].Warstwa = {0.3f, 'N', -1};
    b.Wiersze[1].OdlPocz = {1.0f, ' '};
    b.Wiersze[1].OdlKon = {2.0f, ' '};
    Polowki.Dodaj(b);
    DefinicjaPolowki a;
    a.Nazwa = "a-pol";
    Polowki.Dodaj(a);
    Pol_PROJ.Dodaj(b);
    EXPECT_EQ(ListaPolowek(false), "Lista polowek.");
    const std::string k63(63, '-');
    const std::string naglowek = "Lp.        nazwa                                       segmenty";
    EXPECT_EQ(r.Linie, (std::vector<std::string>{"", k63, "       Lista połówek", k63, naglowek,
                                                 " 1.  a-pol" + std::string(48, ' ') + "0",
                                                 " 2.  b-pol" + std::string(48, ' ') + "2", "", k63,
                                                 "       Lista połówek (przypisanych do trasy)", k63, naglowek,
                                                 " 1.  b-pol" + std::string(48, ' ') + "2"}));
    // the list stays sorted for what reads it next
    EXPECT_EQ(Polowki[0].Nazwa, "a-pol");
    // With `true` each half-section is followed by its segments. "a-pol" has none and "b-pol"
    // stands at index 6, so its two segments are at 7 and 8.
    ListaPolowek(true);
    ASSERT_GE(r.Linie.size(), 9u);
    EXPECT_EQ(r.Linie[7].rfind("       (3,50;", 0), 0u);  // start and end agree: the short form
    EXPECT_EQ(r.Linie[7].substr(r.Linie[7].size() - 7), ";0,30N)");
    EXPECT_EQ(r.Linie[8].rfind("       (1,00;", 0), 0u);
    EXPECT_EQ(r.Linie[8].substr(r.Linie[8].size() - 11), ")   zmienna");
}

// First both parts without points, each with its own "BRAK punktów!", then two coordinate points
// and one point given by station and offset.
TEST_F(Raporty, DesignPointList)
{
    EXPECT_EQ(ListaPunktowProjektowanych(), "Lista punktów projektowanych : współrzędne i domiarowe");
    const std::vector<std::string> pusta = {
        "", "Lista punktów projektowanych",
        "Punkty te służą do generowania trójkatów terenu PROJ. (projektowanego) bezpośrednio ze współrzędnych.", "",
        "Współrzędne:", "", "BRAK punktów!", "", "Domiar:", "", "BRAK punktów!"};
    EXPECT_EQ(r.Linie, pusta);
    TPunktPROJ p;
    p.X = 1.0;
    p.Y = 2.0;
    p.Z = 3.5;
    p.Opis = "p1";
    PktWsp.Dodaj(p);
    // Changed after the first `Dodaj`, yet only the second row shows "T = ", so the list keeps its
    // own copy of the point. The longer text still ends in the same column as the plain 3,50.
    p.Teren = 1;
    PktWsp.Dodaj(p);
    TPunktDomiar d;
    d.Pik = 12.0f;
    d.Domiar = -3.0f;
    d.Z = 4.0;
    // Printed at the end of the row; the coordinate points leave their reference at its default,
    // which appears as -1.
    d.Ref = 7;
    PktDom.Dodaj(d);
    ListaPunktowProjektowanych();
    const std::vector<std::string> oczekiwane = {
        "", "Lista punktów projektowanych",
        "Punkty te służą do generowania trójkatów terenu PROJ. (projektowanego) bezpośrednio ze współrzędnych.", "",
        "Współrzędne:", "", "  Lp.             X              Y              Z", "",
        "     1." + std::string(8, ' ') + "2,00" + std::string(11, ' ') + "1,00" + std::string(11, ' ') + "3,50" +
            std::string(13, ' ') + "-1" + std::string(5, ' ') + "p1",  // the row is short of column 71: appended
        "     2." + std::string(8, ' ') + "2,00" + std::string(11, ' ') + "1,00" + std::string(7, ' ') + "T = 3,50" +
            std::string(13, ' ') + "-1" + std::string(6, ' ') + "p1",
        "", "Domiar:", "", "  Lp.           Pik            Odc              Z", "",
        "     1." + std::string(7, ' ') + "12,00" + std::string(10, ' ') + "-3,00" + std::string(11, ' ') + "4,00" +
            std::string(14, ' ') + "7"};
    EXPECT_EQ(r.Linie, oczekiwane);
}

// Point 0 is the arc centre according to the heading, so for a straight edge the rows start at
// point 1.
TEST_F(Raporty, CentreWithAStraightEdgeListsItsPointsFromOne)
{
    TGenCentrum c;
    c.Przelacznik = 0;
    // Printed as ile=3 and ile2=2; three rows follow, which makes `Punkty[3]` the last one listed.
    c.Ilosci = {3, 2};
    c.Punkty[3] = {1.0, 2.0, 3.0};
    GenCentra.Dodaj(c);
    EXPECT_EQ(ListaCentrum(), "Lista Centrum(Węzeł).");
    EXPECT_EQ(r.Linie, (std::vector<std::string>{
                           "", "Lista Centrum(Węzeł) (układ geodezyjny)", "",
                           "NR Centrum(Wezel) =1  " + std::string(37, '-'), "ile=3 ile2=2 Na=0,00",
                           "Krawędź opisana prostą",
                           "  Lp.          X(N)           Y(E)              Z (nr 0 środek łuku nr 3 pkt węzłowy)",
                           "   1.          0,00           0,00              0",
                           "   2.          0,00           0,00              0",
                           "   3.          2,00           1,00              3"}));
}

// Eliminated points have a section of their own, and the columns for copying hold only the points
// still in use: 10,000 and 100,500 appear there, 12,500 and 101,000 do not.
TEST_F(Raporty, TerrainLineWithEliminatedPoints)
{
    TerenNiwelety.Dodaj({10.0f, 100.5f, 0.0f, 0.0f});
    TerenNiweletyElim.Dodaj({12.5f, 101.0f, 0.0f, 0.0f});
    EXPECT_EQ(ListaPunktowTerenuNiwelety(), "Lista punktów terenu niwelety.");
    const std::string k83(83, '-');
    EXPECT_EQ(r.Linie, (std::vector<std::string>{k83, "       LISTA PUNKTÓW TERENU NIWELETY", k83,
                                                 "  NR        PIK.        RZE.   ", std::string(84, '-'),
                                                 "   1      10,000       100,500", "", k83, "       LISTA ELIMINACJA",
                                                 k83, "", "   1    12,500        101,000", "",
                                                 "       LISTA PUNKTÓW (do kopiowania)", "       (pik start)", "10,000",
                                                 "       (pik koniec)", "", "       (rze start)", "100,500",
                                                 "       (rze koniec)"}));
}

// One object is added twice with changes in between, giving a faulty profile and a correct one
// with the same single point.
TEST_F(Raporty, ProfileLists)
{
    NiweletaXYRO n;
    n.Nazwa = "NN";
    n.IloscPunktow = 1;
    n.Punkty = {{0.0, 100.25, 0.0, ""}};
    n.OpisBledu = "za mało punktów";
    NiweletyXYRO.Dodaj(n);
    n.Nazwa = "Dobra";
    // This flag alone decides the wording: the error text set above is still in the object, yet
    // the second profile is reported as "Dane Ok". The range line too appears only for a correct
    // profile.
    n.Poprawna = 1;
    n.PikPoczatkowy = 0.0;
    n.PikKoncowy = 50.5;
    n.RzednaMin = 99.0;
    n.RzednaMax = 101.0;
    NiweletyXYRO.Dodaj(n);
    EXPECT_EQ(ListaNiweletXYRO(), "Lista niwelet XYRO.");
    EXPECT_EQ(r.Linie, (std::vector<std::string>{"", "Lista Niwelet XYRO", "", "N1  Nazwa : NN",
                                                 "Ilość pkt : 1  Błąd : za mało punktów", "", "N2  Nazwa : Dobra",
                                                 "Ilość pkt : 1  Dane Ok", "Eks. Pik. (0 - 50,5)  Rze. (99 - 101)"}));
    // `InfoNiweleta` reports on the current profile and not on the list, so one has to be chosen
    // first. The title joins "Info" and the name without a space.
    NiweletaXYROBiezaca = NiweletyXYRO[0];
    EXPECT_EQ(InfoNiweleta(), "InfoNN.");
    EXPECT_EQ(r.Linie, (std::vector<std::string>{"", "Niweleta NN", "Nazwa : NN", "Ilość pkt : 1",
                                                 "Błąd (ewe. brak danych) : za mało punktów",
                                                 "Pik 0  Rze 100,25  R = 0"}));
}

// Runs the report before and after the calculation flag is set, so both the "NIEOBLICZONE" ending
// and the full set of sums are checked.
TEST_F(Raporty, CalculationTrianglesReport)
{
    EXPECT_EQ(InfoObliczenia2Z(), "Info o obliczeniach na trójkątach terenu istniejącego i projektowanego.");
    EXPECT_EQ(r.Linie.back(), "Trójkąty 2Z NIEOBLICZONE");
    TTroj2Z t;
    t.Pole = 12.5f;
    Troj2Z.Dodaj(t);
    // Eight different values show which bound goes where: 3 and 4 come out as X, 1 and 2 as Y,
    // followed by the two height ranges.
    ZakresTroj2Z = {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0};
    wlpro.ObliczoneTroj2Z = 1;
    wlpro.MinPoleTrojkata = 0.01;
    // The sums are global, so they are saved here and put back right after the report, before the
    // comparison, which works on the captured lines alone.
    const TSumyTroj2Z zapis = SumyTroj2Z;
    SumyTroj2Z.ObjWykop = 10.0f;
    SumyTroj2Z.ObjNasyp = 20.0f;
    SumyTroj2Z.PoleWykop = 3.0f;
    SumyTroj2Z.PoleNasyp = 4.0f;
    SumyTroj2Z.TerenObj = {1.0f, 2.0f, 3.0f};
    SumyTroj2Z.TerenPole = {4.0f, 5.0f, 6.0f};
    // Values that differ show which entries are printed and in what order: 11 and 17 do not
    // appear, 18 (Ściek) comes before 16 (Krawężnik), and 15 (Obrzeże) is last.
    SumyTroj2Z.ProjObj = {10.0f, 11.0f, 12.0f, 13.0f, 14.0f, 15.0f, 16.0f, 17.0f, 18.0f};
    SumyTroj2Z.ProjPole = {};
    InfoObliczenia2Z();
    SumyTroj2Z = zapis;
    // The volume and the area lines share these labels and differ only in the number and the unit.
    const std::string w = "WYKOP ................... ............ ", n = "NASYP ................... ............ ";
    const std::vector<std::string> oczekiwane = {
        "", "Info obliczenia (trójkaty 2Z)", "", "Ilość trójkątow - 1szt.",
        "Minimalna powierzchnia trójkątów obliczeniowych = 0,01 m2.",
        "Łączna powierzchnia trójkątów poniżej min. = 0,00 m2.", "", "", "ZAKRES", "",
        "X         (min,max)  = (3,00 ; 4,00)", "Y         (min,max)  = (1,00 ; 2,00)",
        "Z (teren) (min,max)  = (5,00 ; 6,00)", "Z (proj.) (min,max)  = (7,00 ; 8,00)", "",
        "Powierzchnia razem =   12,50m2", "", "Trójkąty 2Z obliczone", "", w + "10,00 m3", n + "20,00 m3", w + "3,00 m2",
        n + "4,00 m2", "", "Objętości nawierzchnie isniejące:", "Humus  ............ 1,00 m3",
        "Gruz  ............. 2,00 m3", "Nawierzchnia  ..... 3,00 m3", "", "Powierzchnie nawierzchnie isniejące:",
        "Humus  ............ 4,00 m2", "Gruz  ............. 5,00 m2", "Nawierzchnia  ..... 6,00 m2", "",
        "Objętości nawierzchnie projektowane:", "Humus  .......... 10,00 m3", "Nawierzchnia  ... 12,00 m3",
        "Beton  .......... 13,00 m3", "Chodnik  ........ 14,00 m3", "Ściek  .......... 18,00 m3",
        "Krawężnik  ...... 16,00 m3", "Obrzeże  ........ 15,00 m3", "", "Powierzchnie nawierzchnie projektowane:",
        "Humus  .......... 0,00 m2", "Nawierzchnia  ... 0,00 m2", "Beton  .......... 0,00 m2",
        "Chodnik  ........ 0,00 m2", "Ściek  .......... 0,00 m2", "Krawężnik  ...... 0,00 m2",
        "Obrzeże  ........ 0,00 m2"};
    EXPECT_EQ(r.Linie, oczekiwane);
}

}  // namespace
}  // namespace pelago
