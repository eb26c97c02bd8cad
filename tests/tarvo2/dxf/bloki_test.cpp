/*
 * Tests the block language from a single command line up to a library file. Commands are parsed
 * and drawn on a recording target, their extents are computed, and blocks are found, read, copied
 * and refreshed by name. A library is a plain list of lines: a marker, ten header lines, the
 * commands and an end marker, and the line numbers expected in the tests follow from that layout.
 * File functions report trouble as a returned or filled-in text, empty when there is none. Drawing
 * also sets the global KolorDXF, which carries over from one call to the next.
 */
#include "tarvo2/dxf/bloki.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/dxf/dxf_writer.h"
#include "tests/support/pliki_obce.h"

namespace tarvo2::bloki {
namespace {

const std::string kPlik = std::string(DROGI_FIXTURES) + "/dxf/bloki.blk";

// What a target was asked to draw.
struct Zapis {
  char co;  // 'L' line, 'A' arc, 'T' text
  plat::TColor kolor;
  double a, b, c, d;  // line ends; arc centre, radius, -; text point, height, width
  double e = 0, f = 0;  // arc angles; text angle
  float g;
  std::string tekst;
};

// Stands in for a real drawing and keeps each primitive in call order, so tests can check both the
// values and the sequence. X and Y only add the base point; the scales have already been applied
// by RysujKomende.
class Nagrywarka : public CelBloku {
 public:
  double bx = 0.0, by = 0.0;
  std::vector<Zapis> z;
  double X(double px) const override { return bx + px; }
  double Y(double py) const override { return by + py; }
  void Linia(plat::TColor k, double x1, double y1, double x2, double y2, float g) override {
    // The values fill Zapis by position, so the order of its members must match these lists. A
    // line has no angles and leaves both as 0.
    z.push_back({'L', k, x1, y1, x2, y2, 0, 0, g, {}});
  }
  void Luk(plat::TColor k, double xs, double ys, double r, float sx, float, double a1, double a2,
           float g) override {
    // The scale sx goes into the fourth number, which lets a test see that a circle is passed on
    // with its scale beside an unscaled radius.
    z.push_back({'A', k, xs, ys, r, sx, a1, a2, g, {}});
  }
  void Tekst(const std::string& t, plat::TColor k, double x, double y, double h, double w,
             double kat, float g) override {
    z.push_back({'T', k, x, y, h, w, kat, 0, g, t});
  }
  std::string Pola(std::string_view t, double, double) const override {
    // The common placeholders are replaced first, then #NR# by a fixed "3", so "Arkusz #nr#" is
    // recorded as "Arkusz 3".
    return ZastapPole(PolaWspolne(t), "#NR#", "3");
  }
};

// A new recorder is used for each call, with its base at 0,0, so the recorded coordinates are just
// the scaled ones.
std::vector<Zapis> Rysuj(const std::string& linia, float sx = 1.0f, float sy = 1.0f) {
  Nagrywarka n;
  RysujKomende(linia, n, 0.0, 0.0, sx, sy);
  return n.z;
}

// The command lines of the language and what each one draws.
TEST(JezykBlokow, CommandLinesDrawWhatTheySay) {
  struct Przypadek {
    const char* linia;
    size_t ile;
    plat::TColor kolor;
    float grubosc;
  };
  // The rows fix how lenient the reader is. Command letters work in either case, but a blank
  // before or after L draws nothing, while LUK accepts one. A lower-case k( is not taken as a
  // colour, though gr( is taken as a width, also with a decimal comma. A colour part of 256 or x
  // costs only the colour: the line is still drawn with colour 0. An unreadable coordinate costs
  // the whole command.
  const Przypadek tab[] = {
      {"L(0,0),(10,5)", 1, 0, 0.0f},
      {"l(0,0),(10,5)", 1, 0, 0.0f},
      {"L (0,0),(10,5)", 0, 0, 0.0f},
      {" L(0,0),(10,5)", 0, 0, 0.0f},
      {"L(0,0),(10,5),K(255,0,0),GR(0.5)", 1, plat::RGB(255, 0, 0), 0.5f},
      {"L(0,0),(10,5),k(255,0,0)", 1, 0, 0.0f},
      {"L(0,0),(10,5),,gr(0,5)", 1, 0, 0.5f},
      {"L(0,0),(10,5),K(256,0,0)", 1, 0, 0.0f},
      {"L(0,0),(10,5),K(0,0,255),2)", 1, plat::RGB(0, 0, 255), 2.0f},
      {"L(0,0),(10,5),K(x,0,255)", 1, 0, 0.0f},
      {"L(a,0),(10,5)", 0, 0, 0.0f},
      {"P(0,0),(2,1)", 4, 0, 0.0f},
      {"O(1,1,2)", 1, 0, 0.0f},
      {"LUK(0,0,5,0,90)", 1, 0, 0.0f},
      {"luk (0,0,5,0,90)", 1, 0, 0.0f},
      {"T(0,0,'a',1,1,0)", 1, 0, 0.0f},
      {"X(0,0)", 0, 0, 0.0f},
      {"", 0, 0, 0.0f},
      {"; L(0,0),(1,1)", 0, 0, 0.0f},
  };
  for (const auto& p : tab) {
    SCOPED_TRACE(p.linia);
    const auto z = Rysuj(p.linia);
    // The size is asserted before z[0] is read. A failure here leaves the whole test, so the rows
    // after it are not tried.
    ASSERT_EQ(z.size(), p.ile);
    if (p.ile == 0) continue;
    EXPECT_EQ(z[0].kolor, p.kolor);
    EXPECT_FLOAT_EQ(z[0].g, p.grubosc);
  }
}

TEST(JezykBlokow, LineAndRectangleCoordinatesAreMappedWithTheScales) {
  Nagrywarka n;
  n.bx = 100.0;
  n.by = 50.0;
  // For the first point, x is 100 + 1 * -1 = 99 and y is 50 + 2 * 2 = 54.
  RysujKomende("L(1,2),(3,4)", n, 0.0, 0.0, -1.0f, 2.0f);  // sx = -1 mirrors
  ASSERT_EQ(n.z.size(), 1u);
  EXPECT_DOUBLE_EQ(n.z[0].a, 99.0);
  EXPECT_DOUBLE_EQ(n.z[0].b, 54.0);
  EXPECT_DOUBLE_EQ(n.z[0].c, 97.0);
  EXPECT_DOUBLE_EQ(n.z[0].d, 58.0);
  // The recorder only appends, so the earlier line has to be removed before the rectangle's four
  // are counted.
  n.z.clear();
  RysujKomende("P(0,0),(2,1)", n, 0.0, 0.0, 1.0f, 1.0f);
  ASSERT_EQ(n.z.size(), 4u);
  // (x1,y1)-(x1,y2), (x2,y2)-(x1,y2), (x2,y2)-(x2,y1), (x1,y1)-(x2,y1)
  const double oczek[4][4] = {{100, 50, 100, 51}, {102, 51, 100, 51}, {102, 51, 102, 50},
                              {100, 50, 102, 50}};
  // Edges are compared by position, so the order and the direction in which the rectangle is drawn
  // are fixed too.
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(n.z[i].a, oczek[i][0]);
    EXPECT_DOUBLE_EQ(n.z[i].b, oczek[i][1]);
    EXPECT_DOUBLE_EQ(n.z[i].c, oczek[i][2]);
    EXPECT_DOUBLE_EQ(n.z[i].d, oczek[i][3]);
  }
}

TEST(JezykBlokow, ArcsAndCirclesKeepTheRadiusAndClampTheAngles) {
  auto z = Rysuj("LUK(0,0,5,0,90)");
  ASSERT_EQ(z.size(), 1u);
  EXPECT_DOUBLE_EQ(z[0].c, 5.0);
  EXPECT_NEAR(z[0].e, 0.0, 1e-12);
  EXPECT_NEAR(z[0].f, M_PI / 2, 1e-9);
  // Angles of -400 and 400 degrees are held to one full turn either way. The limit is the rounded
  // constant 6.283185308, which differs from 2π in the ninth decimal, so a limit computed from
  // M_PI would fail the exact comparison.
  z = Rysuj("LUK(0,0,5,-400,400)");
  EXPECT_DOUBLE_EQ(z[0].e, -6.283185308);
  EXPECT_DOUBLE_EQ(z[0].f, 6.283185308);
  z = Rysuj("O(1,1,2)", 3.0f, 1.0f);  // the primitive scales, the radius stays
  ASSERT_EQ(z.size(), 1u);
  EXPECT_DOUBLE_EQ(z[0].a, 3.0);
  EXPECT_DOUBLE_EQ(z[0].c, 2.0);
  EXPECT_DOUBLE_EQ(z[0].d, 3.0);
  // A circle ends at 2π in float precision. The tolerance of 1e-7 is smaller than the gap of about
  // 1.9e-7 to the limit used for arcs, so the two values cannot be swapped.
  EXPECT_NEAR(z[0].f, 6.2831855, 1e-7);
}

TEST(JezykBlokow, TextsKeepInnerBlanksAndAreCutAtQuoteComma) {
  auto k = CzytajKomendeTekst("T(0,0,'a, b',1,1,0)");
  EXPECT_TRUE(k.ok);
  EXPECT_EQ(k.Tekst, "a, b");
  k = CzytajKomendeTekst("T(1, 2, 'x', 0.5 , 0.4 , 30 ),K(0,255,0)");
  EXPECT_TRUE(k.ok);
  EXPECT_EQ(k.Tekst, "x");
  EXPECT_FLOAT_EQ(k.Wysokosc, 0.5f);
  EXPECT_FLOAT_EQ(k.Szerokosc, 0.4f);
  EXPECT_FLOAT_EQ(k.Kat, 30.0f);
  EXPECT_EQ(k.Kolor, plat::RGB(0, 255, 0));
  // the text ends at the first quote and comma
  k = CzytajKomendeTekst("T(0,0,'ab',c',1,1,0)");
  // The text stops at the quote and comma after "ab", so "c'" is read where a number is expected
  // and ok becomes false. Tekst is filled in all the same, so callers have to look at ok first.
  EXPECT_EQ(k.Tekst, "ab");
  EXPECT_FALSE(k.ok);

  const auto z = Rysuj("T(1,2,'Arkusz #nr#',0.5,0.4,0)", 2.0f, 3.0f);
  ASSERT_EQ(z.size(), 1u);
  EXPECT_EQ(z[0].tekst, "Arkusz 3");
  EXPECT_DOUBLE_EQ(z[0].c, 1.5);  // sy * height
  EXPECT_NEAR(z[0].d, 0.8, 1e-6);  // sx * width
}

TEST(JezykBlokow, PlaceholdersReplaceTheirFirstOccurrenceOnly) {
  const std::string dzis = txt::DateToStr(txt::Date());
  EXPECT_EQ(PolaWspolne("#DATA# i #data#"), dzis + " i #data#");
  EXPECT_EQ(ZastapPole("ąę #rzed#", "#RZED#", "12,50"), "ąę 12,50");
  EXPECT_EQ(ZastapPole("bez pola", "#NR#", "1"), "bez pola");
  // 250 characters plus 9 digits would be 259; the result is held to 255.
  EXPECT_EQ(txt::Length(ZastapPole(std::string(250, 'x') + "#NR#", "#NR#", "123456789")), 255u);
  txt::DecimalSeparatorGuard g(',');
  EXPECT_EQ(LiczbaPola(123.456, 2), "123,46");
}

TEST(JezykBlokow, ColourSetsTheDxfColourIndex) {
  // Starting from 7 makes the change visible, since red maps to index 1.
  KolorDXF = 7;
  Rysuj("L(0,0),(1,1),K(255,0,0)");
  EXPECT_EQ(KolorDXF, KolorRGBNaACI(plat::RGB(255, 0, 0)));
  KolorDXF = 7;
  Rysuj("L(x,0),(1,1),K(255,0,0)");  // unreadable: nothing, the colour untouched
  EXPECT_EQ(KolorDXF, 7);
}

TEST(ZakresyBlokow, CommandExtents) {
  auto litery = std::make_unique<fonts::TabelaLiter>();
  (*litery)['A'].width = 10.0f;
  (*litery)['B'].width = 12.0f;
  ZakresBloku z = ZakresKomendy("O(1,1,2)", litery.get());
  EXPECT_DOUBLE_EQ(z.MaxX, 3.0);
  EXPECT_DOUBLE_EQ(z.MaxY, 3.0);
  EXPECT_DOUBLE_EQ(z.MinX, -1.0);
  EXPECT_DOUBLE_EQ(z.MinY, -1.0);
  // The widths add up to 10 + 12 = 22, and the expected length 0.2596 is 22 * 0.0118.
  z = ZakresKomendy("T(0,0,'AB',1,1,0)", litery.get());
  EXPECT_NEAR(z.MinX, 0.0, 1e-12);
  EXPECT_NEAR(z.MaxX, 0.2596, 1e-12);
  // Both limits of y are 0.2: the extent follows one line at 0.2 of the height and does not span
  // the height of the letters.
  EXPECT_NEAR(z.MinY, 0.2, 1e-12);
  EXPECT_NEAR(z.MaxY, 0.2, 1e-12);
  // a text at 90 degrees runs up from (x - 0.2 h, y)
  z = ZakresKomendy("T(0,0,'AB',1,1,90)", litery.get());
  EXPECT_NEAR(z.MinX, -0.2, 1e-9);
  EXPECT_NEAR(z.MaxY, 0.2596, 1e-9);
  // The angles are ignored: centre 1,0 and radius 1 give a lowest y of -1, although an arc from 0
  // to 10 degrees never goes below 0. No letter table is needed without a text.
  z = ZakresKomendy("LUK(1,0,1,0,10)", nullptr);  // the whole circle
  EXPECT_DOUBLE_EQ(z.MinX, 0.0);
  EXPECT_DOUBLE_EQ(z.MinY, -1.0);
  // A line that cannot be read and a remark both give an extent that must not be merged or used,
  // so it has to be tested with ZakresNieuzywalny first.
  EXPECT_TRUE(ZakresNieuzywalny(ZakresKomendy("L(0,0),(q,1)", nullptr)));
  EXPECT_TRUE(ZakresNieuzywalny(ZakresKomendy("; uwaga", nullptr)));
  EXPECT_FALSE(ZakresNieuzywalny(ZakresKomendy("L(0,0),(1,1)", nullptr)));
}

// A small library text: blocks "A" (twice, the later wins) and "B".
std::vector<std::string> Tekst() {
  // Builds one block: eleven lines from the marker to the end of the header, the name at offset 2
  // and the date at offset 3, then the commands and the end marker.
  auto blok = [](const std::string& n, const std::string& data, std::vector<std::string> k) {
    std::vector<std::string> t = {kZnacznikBloku, "Nazwa", n, data, "12:00", "", "G", "", "", "",
                                  ""};
    t.insert(t.end(), k.begin(), k.end());
    t.push_back(kKoniecBloku);
    return t;
  };
  std::vector<std::string> t;
  for (auto b : {blok("A", "2020-01-01", {"L(0,0),(1,1)"}), blok("B", "2020-01-02", {"O(0,0,1)"}),
                 blok("A", "2020-01-03", {"L(0,0),(2,2)", "L(0,0),(-1,-1)"})})
    t.insert(t.end(), b.begin(), b.end());
  return t;
}

TEST(TekstBlokow, FindTakesTheLastMatchAndItsCommands) {
  const auto t = Tekst();
  DaneBlokWpis w;
  // An empty return value means only that no error occurred. Whether the block exists is told by
  // w.Znaleziony, as the search for "a" below shows.
  EXPECT_EQ(ZnajdzBlok(t, "A", w), "");
  ASSERT_TRUE(w.Znaleziony);
  // The first two blocks take 11 + 1 + 1 = 13 lines each, so the second "A" starts at 26. With two
  // commands it has 14 lines and ends at 39.
  EXPECT_EQ(w.PierwszyWiersz, 26);
  EXPECT_EQ(w.OstatniWiersz, 39);
  EXPECT_DOUBLE_EQ(w.Data, txt::EncodeDate(2020, 1, 3));
  // Time is a fraction of a day, so 12:00 is 0.5.
  EXPECT_DOUBLE_EQ(w.Czas, 0.5);
  EXPECT_EQ(KomendyBloku(t, w), (std::vector<std::string>{"L(0,0),(2,2)", "L(0,0),(-1,-1)"}));
  EXPECT_EQ(ZnajdzBlok(t, "a", w), "");  // names are case-sensitive
  EXPECT_FALSE(w.Znaleziony);
  const ZakresBloku z = ZakresBlokuWTekscie(t, "A", nullptr);
  // The extent joins both commands of the later "A": 2 comes from the first and -1 from the
  // second. The earlier "A" would give 1 and 0.
  EXPECT_DOUBLE_EQ(z.MaxX, 2.0);
  EXPECT_DOUBLE_EQ(z.MinY, -1.0);
  EXPECT_EQ(NazwyBlokowTekstu(t), (std::vector<std::string>{"A", "B", "A"}));
}

// A marker needs two more lines to reach its name. With fewer left the search must end without
// reading past the list, while blocks before it are still found.
TEST(TekstBlokow, MarkerInTheLastTwoLinesEndsTheSearch) {
  for (int doklej = 1; doklej <= 2; ++doklej) {
    auto t = Tekst();
    t.push_back(kZnacznikBloku);
    if (doklej == 2) t.push_back("Nazwa");
    DaneBlokWpis w;
    EXPECT_EQ(ZnajdzBlok(t, "B", w), "");
    EXPECT_TRUE(w.Znaleziony);
    EXPECT_EQ(ZnajdzBlok(t, "", w), "");
    EXPECT_FALSE(w.Znaleziony);
  }
  // a missing end marker: the block ends at the last line
  auto t = Tekst();
  t.pop_back();
  DaneBlokWpis w;
  ZnajdzBlok(t, "A", w);
  EXPECT_EQ(w.OstatniWiersz, static_cast<int32_t>(t.size()) - 1);
}

TEST(TekstBlokow, UnreadableDateIsReported) {
  auto t = Tekst();
  t[3] = "20-1-1";
  DaneBlokWpis w;
  const std::string b = ZnajdzBlok(t, "A", w);
  EXPECT_NE(b.find("20-1-1"), std::string::npos);
  EXPECT_FALSE(w.Znaleziony);
}

TEST(PlikBlokow, ListsReadsAndCopiesTheFixture) {
  std::vector<std::string> plik;
  std::string blad;
  ASSERT_TRUE(CzytajPlikBlokow(kPlik, plik, blad)) << blad;
  const auto bloki = BlokiPliku(plik);
  ASSERT_EQ(bloki.size(), 3u);
  EXPECT_EQ(bloki[0].Nazwa, "Strzałka");
  EXPECT_EQ(bloki[0].Grupa, "Znaki");
  EXPECT_EQ(NazwyBlokowGrupy(bloki, "Znaki"), (std::vector<std::string>{"Strzałka", "Zepsuty"}));
  EXPECT_EQ(NazwyBlokowGrupy(bloki, kWszystkieGrupy).size(), 3u);

  DaneBlok d;
  EXPECT_EQ(CzytajBlokZPliku(kPlik, "Strzałka", d, nullptr), "");
  EXPECT_TRUE(d.Znaleziony);
  EXPECT_DOUBLE_EQ(d.Data + d.Czas, txt::EncodeDate(2020, 5, 1) + 10.0 / 24.0);
  EXPECT_DOUBLE_EQ(d.Zakres.MaxX, 10.0);
  EXPECT_DOUBLE_EQ(d.Zakres.MinX, -1.0);
  EXPECT_DOUBLE_EQ(d.Zakres.MaxY, 5.0);
  // the extent of a file block always holds the origin
  DaneBlok z;
  // The block is found without an error even though no command widens its extent, so a zero extent
  // does not mean that the block is missing.
  EXPECT_EQ(CzytajBlokZPliku(kPlik, "Zepsuty", z, nullptr), "");
  EXPECT_TRUE(z.Znaleziony);
  EXPECT_DOUBLE_EQ(z.Zakres.MaxX, 0.0);
  EXPECT_DOUBLE_EQ(z.Zakres.MinX, 0.0);

  std::vector<std::string> t;
  // The last argument renames the copy, so the name line holds kNazwaTabelki and not "Tabelka".
  // The 14 lines are 11 of header, two commands and the end marker.
  EXPECT_EQ(KopiujBlokZPliku(kPlik, "Tabelka", t, kNazwaTabelki), "");
  ASSERT_EQ(t.size(), 14u);
  EXPECT_EQ(t[0], kZnacznikBloku);
  EXPECT_EQ(t[1], "Nazwa");
  EXPECT_EQ(t[2], kNazwaTabelki);
  EXPECT_EQ(t[3], "2021-01-02");
  EXPECT_EQ(t[10], "");
  EXPECT_EQ(t[11], "P(-10,0),(0,3)");
  EXPECT_EQ(t[13], kKoniecBloku);
}

TEST(PlikBlokow, MissingFileNamesItAndChangesNothing) {
  std::vector<std::string> t = {"x"};
  const std::string b = KopiujBlokZPliku("/nie/ma/takiego.blk", "A", t);
  EXPECT_NE(b.find("/nie/ma/takiego.blk"), std::string::npos);
  EXPECT_EQ(t.size(), 1u);
  DaneBlok d;
  EXPECT_NE(OdswiezDefinicje(t, "/nie/ma/takiego.blk", "A", d, nullptr), "");
  EXPECT_EQ(t.size(), 1u);
}

// A file that holds no block (empty, binary, UTF-16, one line of a MB, a text of another kind)
// is no library: refused with the file and the reason, for the block lists and for a block taken
// from it alike, and nothing is copied.
TEST(PlikBlokow, AFileOfNoBlockIsRefusedWithTheFileAndTheReason) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "bloki_obce";
  std::filesystem::create_directories(folder);
  for (const ::testy::PlikObcy& p : ::testy::PlikiObce()) {
    SCOPED_TRACE(p.nazwa);
    const std::string plik = ::testy::ZapiszPlikObcy(folder, p, ".blk");
    // The line put in beforehand shows the difference between the two calls: a failed read empties
    // its list, while a failed copy below leaves the list as it was.
    std::vector<std::string> linie = {"x"};
    std::string blad;
    EXPECT_FALSE(CzytajPlikBlokow(plik, linie, blad));
    EXPECT_TRUE(linie.empty());
    EXPECT_EQ(blad, "Plik " + plik + ", linia 1: " +
                        (p.powod.empty() ? "brak bloku \"" + std::string(kZnacznikBloku) +
                                               "\", plik nie jest plikiem bloków."
                                         : ::testy::PowodPlikuObcego(p, "bloków")));
    std::vector<std::string> t = {"x"};
    EXPECT_EQ(KopiujBlokZPliku(plik, "A", t), blad);
    EXPECT_EQ(t.size(), 1u);
  }
  std::filesystem::remove_all(folder);
}

TEST(PlikBlokow, RefreshCopiesMissingAndNewerBlocksOnly) {
  std::vector<std::string> t;
  DaneBlok d;
  EXPECT_EQ(OdswiezDefinicje(t, kPlik, "Strzałka", d, nullptr), "");
  EXPECT_EQ(t.size(), 15u);
  EXPECT_EQ(OdswiezDefinicje(t, kPlik, "Tabelka", d, nullptr), "");
  EXPECT_EQ(t.size(), 29u);
  // The copy in the text is as new as the one in the file, so nothing is added and 15 + 14 = 29
  // lines remain.
  EXPECT_EQ(OdswiezDefinicje(t, kPlik, "Strzałka", d, nullptr), "");
  EXPECT_EQ(t.size(), 29u);
  EXPECT_EQ(t[2], "Strzałka");  // unchanged: stays in place
  // an older copy in the text is replaced and moves to the end
  t[3] = "2019-01-01";
  EXPECT_EQ(OdswiezDefinicje(t, kPlik, "Strzałka", d, nullptr), "");
  ASSERT_EQ(t.size(), 29u);
  EXPECT_EQ(t[2], "Tabelka");
  // Removing the 15 old lines moves "Tabelka" to the start. Its 14 lines put the new copy at 14,
  // with its name at 16 and its date at 17.
  EXPECT_EQ(t[14 + 2], "Strzałka");
  EXPECT_EQ(t[14 + 3], "2020-05-01");
  // a block neither in the text nor in the file
  EXPECT_NE(OdswiezDefinicje(t, kPlik, "Nieznany", d, nullptr), "");
  EXPECT_EQ(t.size(), 29u);
}

// A placed block keeps its extent in the project file, which holds no number beyond 1E8: a block of
// the file that reaches further (a line, a circle's edge, a text made endlessly wide) is refused
// with its name and the file, and the project's copy is left as it was; one reaching the limit
// itself is taken.
TEST(PlikBlokow, ABlockReachingBeyondWhatTheProjectHoldsIsRefused) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "bloki_zasieg";
  std::filesystem::create_directories(folder);
  struct Przypadek {
    const char* komenda;
    bool przyjety;
  };
  // The circle at 90000000 with radius 20000000 has both numbers within the limit, but its edge
  // reaches 110000000 and it is refused. The one at 50000000 with radius 50000000 reaches exactly
  // 100000000 and is taken.
  const Przypadek przypadki[] = {
      {"L(0,0),(1E300,3)", false},         {"P(-100000001,0),(0,3)", false},
      {"O(90000000,0,20000000)", false},   {"LUK(0,0,1E200,0,90)", false},
      {"T(0,0,'AB',1,1E37,0)", false},      {"L(-100000000,0),(100000000,-100000000)", true},
      {"O(50000000,0,50000000)", true},
  };
  auto litery = std::make_unique<fonts::TabelaLiter>();
  (*litery)['A'].width = 10.0f;
  (*litery)['B'].width = 12.0f;
  for (const Przypadek& p : przypadki) {
    const std::string plik = (folder / "b.blk").string();
    // The unnamed stream is closed at the end of this statement, so the file is complete before it
    // is read back. Opening it again empties it, so each case starts with a fresh file. Binary
    // mode writes the CRLF ends unchanged.
    std::ofstream(plik, std::ios::binary) << "Bloki\r\n" << kZnacznikBloku << "\r\nx\r\nZnak\r\n2021-01-02\r\n"
                                          << "08:30\r\n\r\nGrupa\r\n\r\n\r\n\r\nopis\r\n"
                                          << p.komenda << "\r\n" << kKoniecBloku << "\r\n";
    std::vector<std::string> t = {"x"};
    DaneBlok d;
    const std::string b = OdswiezDefinicje(t, plik, "Znak", d, litery.get());
    if (p.przyjety) {
      EXPECT_EQ(b, "") << p.komenda;
      EXPECT_GT(t.size(), 1u) << p.komenda;
    } else {
      EXPECT_EQ(b, "Blok Znak w pliku " + plik + " sięga poza zakres ±100000000.") << p.komenda;
      EXPECT_EQ(t, std::vector<std::string>{"x"}) << p.komenda;
    }
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tarvo2::bloki
