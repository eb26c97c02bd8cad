// Blocks on cross-sections and the sheet title table: the dialog's checks, the reach of a
// section's blocks, the I/O failure that changes nothing, and one block drawn on the sheet and on
// a section (screen and DXF).
#include "tarvo2/sections/bloki_pp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "../route/dxf_czytnik.h"
#include "common/text/numbers.h"
#include "tarvo2/core/tabelka_arkusza_stan.h"
#include "tarvo2/core/ustawienia_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/dxf/dxf_writer.h"
#include "wspolne.h"

namespace tarvo2 {
namespace {

using plat::CallKind;
using test::EkX;
using test::EkY;
using test::PlikDXF;
using test::EncjaDXF;
using test::CzytajDXF;

// The library read by these tests; they take the blocks "Strzałka" and "Tabelka" from it.
const std::string kPlik = std::string(DROGI_FIXTURES) + "/dxf/bloki.blk";

// Gives each test one section at 10.0 with known terrain and design, and a canvas that records
// drawing calls. The block list, the definitions, the title table and the change flag are globals,
// so SetUp clears them; a test may then expect the flag to stay 0 until something is accepted.
class BlokiPPTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::NowyWidok(&ekran);
    BlokiPP.clear();
    DefinicjeBlokowPP.clear();
    ResetujTabelkeArkusza();
    az.PlikBlokPP = kPlik;
    ProjektZmieniony = 0;
    // terrain 100 at the axis rising 1 m per 10 m; design at 101
    nr = test::DodajSekcje(10.0, 5, 5, {{-10, 99}, {10, 101}}, {{-5, 101}, {5, 101}});
  }
  // WyjsciaPP is emptied here, before the fixture's own canvas is destroyed.
  void TearDown() override {
    az.PlikBlokPP.clear();
    WyjsciaPP() = {};
    ResetujTabelkeArkusza();
  }
  plat::RecordingCanvas ekran;
  int32_t nr = 0;
};

// Index -1 asks for the fields of a new block, and accepting them appends; the fields of an
// existing index replace that entry.
TEST_F(BlokiPPTest, DialogChecksScalesAndLevels) {
  txt::DecimalSeparatorGuard g(',');
  blokipp::PolaBlokuPP p = blokipp::PolaBloku(-1);
  EXPECT_EQ(p.Sx, "1,00");
  EXPECT_EQ(p.Nazwa, "..");
  p.Odc = "x";
  p.Rze = "";
  p.Sx = "a";
  // every failing check overwrites the message: the last one is shown
  blokipp::WynikBlokuPP w = blokipp::WstawBlokPP(p);
  EXPECT_FALSE(w.Ok);
  EXPECT_EQ(w.Komunikat, "Błędna rzędna.");
  EXPECT_TRUE(BlokiPP.empty());
  p.Rze = "100";
  // The scale is still bad here but the offset message wins, so the scale is checked before the
  // offset and the offset before the level. The missing block name shows only once all three
  // numbers are readable.
  EXPECT_EQ(blokipp::WstawBlokPP(p).Komunikat, "Błędna odcięta.");
  p.Odc = "2,5";
  EXPECT_EQ(blokipp::WstawBlokPP(p).Komunikat, "Błędny współczynnik.");
  p.Sx = "0,05";
  EXPECT_EQ(blokipp::WstawBlokPP(p).Komunikat, "Nie wskazano bloku.");
  EXPECT_EQ(ProjektZmieniony, 0);

  struct S {
    const char* sx;
    float oczek;
  };
  // 0,05 and -0,05 both end as +0,1, so a tiny negative scale loses its mirroring, while -2 is
  // kept as it is.
  for (const S& s : {S{"0,05", 0.1f}, S{"-0,05", 0.1f}, S{"-2", -2.0f}}) {
    p.Nazwa = "Strzałka";
    p.Sx = s.sx;
    // Set anew on each pass because the call writes the trimmed, upper-case "T" back into the
    // fields.
    p.Rze = " t ";
    w = blokipp::WstawBlokPP(p);
    ASSERT_TRUE(w.Ok) << w.Komunikat;
    EXPECT_EQ(p.Rze, "T");
    const BlokPP& b = BlokiPP.back();
    EXPECT_FLOAT_EQ(b.sx, s.oczek);
    EXPECT_EQ(b.Rodzaj, 'T');
    // Terrain runs from 99 at -10 to 101 at 10, so at 2,5 it is 99 + 2 * 12,5 / 20 = 100,25.
    EXPECT_FLOAT_EQ(static_cast<float>(b.Rzedna), 100.25f);  // terrain at 2.5
    EXPECT_EQ(b.NrPrzekroju, nr);
    EXPECT_FLOAT_EQ(b.Pik, 10.0f);
  }
  // a number beyond what the project file holds is refused as unreadable, so the saved project
  // still opens
  struct Poza {
    const char *odc, *rze, *sx, *komunikat;
  };
  const size_t ile = BlokiPP.size();
  // Each row spoils one field and leaves the others valid, so the message must name that field.
  // 3,4e38 still fits a float: the accepted range is narrower than the type's.
  for (const Poza& c : {Poza{"3,4e38", "100", "1", "Błędna odcięta."},
                        Poza{"2,5", "-200000000", "1", "Błędna rzędna."},
                        Poza{"2,5", "100", "1e39", "Błędny współczynnik."}}) {
    p.Odc = c.odc;
    p.Rze = c.rze;
    p.Sx = c.sx;
    EXPECT_EQ(blokipp::WstawBlokPP(p).Komunikat, c.komunikat) << c.odc << " " << c.rze << " " << c.sx;
  }
  EXPECT_EQ(BlokiPP.size(), ile);
  EXPECT_EQ(ProjektZmieniony, 1);
  EXPECT_EQ(TabelaPP[0].Obliczony, 0);
  // the extent read from the file: the block's own box and its origin
  EXPECT_DOUBLE_EQ(BlokiPP[0].ZasiegP, 10.0);
  EXPECT_DOUBLE_EQ(BlokiPP[0].ZasiegL, -1.0);

  // editing a 'T' block without retyping T gives a block of kind ' ' at the shown level
  blokipp::PolaBlokuPP e = blokipp::PolaBloku(0);
  // The fields show the computed level and not the letter, which is why accepting them unchanged
  // turns the kind into ' '.
  EXPECT_EQ(e.Rze, "100,25");
  e.Rze = "P";
  ASSERT_TRUE(blokipp::WstawBlokPP(e).Ok);
  EXPECT_EQ(BlokiPP[0].Rodzaj, 'P');
  // "P" takes the design line, flat at 101 between -5 and 5.
  EXPECT_FLOAT_EQ(static_cast<float>(BlokiPP[0].Rzedna), 101.0f);
  e = blokipp::PolaBloku(0);
  ASSERT_TRUE(blokipp::WstawBlokPP(e).Ok);
  EXPECT_EQ(BlokiPP[0].Rodzaj, ' ');
  // Still the three blocks from the loop: both edits replaced entry 0.
  EXPECT_EQ(BlokiPP.size(), 3u);
}

TEST_F(BlokiPPTest, UnreadableFileLeavesTheListAsItWas) {
  // The other fields are valid, so the file is the only ground for refusal. Neither the block nor
  // any definition may be left behind.
  az.PlikBlokPP = "/nie/ma/bloki.blk";
  blokipp::PolaBlokuPP p = blokipp::PolaBloku(-1);
  p.Nazwa = "Strzałka";
  p.Odc = "1";
  p.Rze = "100";
  const blokipp::WynikBlokuPP w = blokipp::WstawBlokPP(p);
  EXPECT_FALSE(w.Ok);
  EXPECT_NE(w.Komunikat.find("/nie/ma/bloki.blk"), std::string::npos);
  EXPECT_TRUE(BlokiPP.empty());
  EXPECT_TRUE(DefinicjeBlokowPP.empty());
  EXPECT_EQ(ProjektZmieniony, 0);
}

TEST_F(BlokiPPTest, ReachOfTheBlocksOfASection) {
  // Unequal scales make the vertical reach differ from the block's own size.
  WidokPP.SkalaPoziom = 1.0f;
  WidokPP.SkalaPion = 10.0f;
  float a, b, c, d;
  // The four outputs are uninitialised and must not be read after a false result.
  EXPECT_FALSE(blokipp::ZakresBlokow(nr, a, b, c, d));
  // With no blocks the results are extremes that lose when merged with real offsets or levels by
  // minimum and maximum.
  EXPECT_FLOAT_EQ(blokipp::MinOdcietaBlokow(nr), 10000.0f);
  EXPECT_FLOAT_EQ(blokipp::MaxRzednaBlokow(nr), -10000.0f);
  BlokPP k;
  k.NrPrzekroju = nr;
  k.Odcieta = 5;
  k.Rzedna = 100;
  k.sx = 1;
  k.sy = 2;
  k.ZasiegL = -2;
  k.ZasiegP = 3;
  k.ZasiegD = -1;
  k.ZasiegG = 1;
  BlokiPP = {k};
  EXPECT_TRUE(blokipp::ZakresBlokow(nr, a, b, c, d));
  // Offsets: 5 - 2 * 1 = 3 and 5 + 3 * 1 = 8. Levels also divide by the scale 10: 100 - 1 * 2 / 10
  // = 99,8 and 100 + 1 * 2 / 10 = 100,2.
  EXPECT_FLOAT_EQ(a, 3.0f);
  EXPECT_FLOAT_EQ(b, 8.0f);
  EXPECT_FLOAT_EQ(c, 99.8f);
  EXPECT_FLOAT_EQ(d, 100.2f);
  EXPECT_FLOAT_EQ(blokipp::MinOdcietaBlokow(nr + 1), 10000.0f);
  // a block whose only command cannot be read keeps zeros as its extent
  DefinicjeBlokowPP = {bloki::kZnacznikBloku, "Nazwa", "Zly", "2020-01-01", "10:00", "", "", "",
                       "", "", "", "L(x,0),(1,1)", bloki::kKoniecBloku};
  // The name ties the block to the definition above, whose "x" is no number. Reading the extent
  // again replaces the earlier -2..3 and -1..1 with zeros.
  BlokiPP[0].Nazwa = "Zly";
  EXPECT_TRUE(bloki::ZakresNieuzywalny(blokipp::ZakresBlokuPP(0)));
  EXPECT_DOUBLE_EQ(BlokiPP[0].ZasiegL, 0.0);
  EXPECT_DOUBLE_EQ(BlokiPP[0].ZasiegG, 0.0);
  ASSERT_TRUE(blokipp::UsunBlokPP(0));
  EXPECT_TRUE(BlokiPP.empty());
  EXPECT_EQ(TabelaPP[0].Obliczony, 0);
}

TEST_F(BlokiPPTest, TitleTableInTheTopRightCornerShowsTheSheetNumber) {
  WidokPP.SzerokoscArkusza = 29.7;
  WidokPP.WysokoscArkusza = 21.0;
  WidokPP.NrArkuszaPP = 2;
  wlPPWidok.PoprawkaNR = 1;
  // An empty name is refused, and so is the position letter "Q" below; lower-case "p" and "g" are
  // accepted.
  EXPECT_EQ(blokipp::WstawTabelkeArkusza(kPlik, "", "P", "G", "1", "1"), "Nieprawidłowe dane!");
  EXPECT_EQ(blokipp::WstawTabelkeArkusza(kPlik, "Tabelka", "Q", "G", "1", "1"),
            "Nieprawidłowe dane!");
  EXPECT_FALSE(TabelkaArkusz.Wstawiona);
  ASSERT_EQ(blokipp::WstawTabelkeArkusza(kPlik, "Tabelka", "p", "g", "0,05", "1"), "");
  // a second placement replaces the first copy
  ASSERT_EQ(blokipp::WstawTabelkeArkusza(kPlik, "Tabelka", "p", "g", "0,05", "1"), "");
  // The definition is stored under one fixed name, so placing the table twice leaves a single
  // copy.
  EXPECT_EQ(bloki::NazwyBlokowTekstu(DefinicjeBlokowPP),
            std::vector<std::string>{bloki::kNazwaTabelki});
  // The given "0,05" ends as 1 here, whereas a section block's scale would become 0,1.
  EXPECT_FLOAT_EQ(TabelkaArkusz.SkalaX, 1.0f);
  EXPECT_EQ(ProjektZmieniony, 1);

  const std::string plik = test::TymczasowyPlik("bloki_pp_test.dxf");
  ASSERT_TRUE(DXFNaglowek(plik));
  // With the flag set, one drawing call reaches both the recording canvas and the DXF file, so the
  // two outputs can be compared. It must go back to 0 before DXFKoniec closes the job.
  WidokPP.WyjscieDxfPP = 1;
  blokipp::RysujTabelkeArkusza();
  WidokPP.WyjscieDxfPP = 0;
  ASSERT_TRUE(DXFKoniec());
  const PlikDXF d = CzytajDXF(plik);
  // The file is already read into d; removing it before the checks leaves nothing behind if one of
  // them fails.
  std::filesystem::remove(plik);
  // The insertion point is the sheet corner less 0,1 on each axis: 29,7 - 0,1 and 21,0 - 0,1.
  EXPECT_FLOAT_EQ(TabelkaArkusz.Odcieta, 29.6f);
  EXPECT_FLOAT_EQ(TabelkaArkusz.Rzedna, 20.9f);
  // the rectangle's first side runs from (x0 - 10, y0) to (x0 - 10, y0 + 3)
  const auto linie = ekran.CallsOf(CallKind::LineTo);
  ASSERT_EQ(linie.size(), 4u + 0u) << "the font draws no strokes for these letters";
  EXPECT_EQ(linie[0].points[0].x, EkX(29.6 - 10.0));
  EXPECT_EQ(linie[0].points[0].y, EkY(20.9));
  EXPECT_EQ(linie[0].points[1].y, EkY(23.9));
  ASSERT_TRUE(d.ok) << d.blad;
  std::vector<std::string> teksty;
  int32_t naBlokach = 0;
  for (const EncjaDXF& e : d.encje) {
    if (e.typ == "TEXT") teksty.push_back(e.tekst);
    if (e.warstwa == "PP_rBloki") ++naBlokach;
  }
  // Sheet index 2 plus the first sheet number 1.
  EXPECT_EQ(teksty, std::vector<std::string>{"Arkusz 3"});
  // The whole table lies on one layer: the four sides seen on the canvas and the text.
  EXPECT_EQ(naBlokach, 5);
}

TEST_F(BlokiPPTest, SectionBlocksDrawInTheirPassAtTheirOffsetAndLevel) {
  DefinicjeBlokowPP = {bloki::kZnacznikBloku, "Nazwa", "Znak", "2020-01-01", "10:00", "", "", "",
                       "", "", "", "L(0,0),(1,2)", "T(0,0,'#odc#/#RZED#',1,1,0)",
                       bloki::kKoniecBloku};
  BlokPP k;
  k.NrPrzekroju = nr;
  k.Nazwa = "Znak";
  k.Odcieta = 2;
  k.Rzedna = 100;
  k.sx = -1;
  k.sy = 1;
  // NaRysunku decides which pass draws the block: with false, RysujBlokiNaRysunku must skip it and
  // RysujBlokiPrzekroju must draw it.
  k.NaRysunku = false;
  BlokiPP = {k};
  // The layout has to be set first, because the offset and level conversions below depend on the
  // section's place on the drawing.
  RysPrzekroje.UstawUkladPrzekroju(nr);
  const double x0 = RysPrzekroje.OdcNaX(2), y0 = RysPrzekroje.RzednaNaY(100);
  blokipp::RysujBlokiNaRysunku(nr);
  EXPECT_TRUE(ekran.CallsOf(CallKind::LineTo).empty());
  const std::string plik = test::TymczasowyPlik("bloki_pp_test2.dxf");
  ASSERT_TRUE(DXFNaglowek(plik));
  WidokPP.WyjscieDxfPP = 1;
  // In force before drawing, since the numbers in the text are formatted while the block is drawn.
  txt::DecimalSeparatorGuard g(',');
  blokipp::RysujBlokiPrzekroju(nr);
  WidokPP.WyjscieDxfPP = 0;
  ASSERT_TRUE(DXFKoniec());
  const PlikDXF d = CzytajDXF(plik);
  std::filesystem::remove(plik);
  const auto linie = ekran.CallsOf(CallKind::LineTo);
  ASSERT_EQ(linie.size(), 1u);
  EXPECT_EQ(linie[0].points[1].x, EkX(x0 - 1.0));  // mirrored
  // The line ends at (1,2) in the block: sx = -1 turns the 1 into -1, and sy = 1 keeps the 2.
  EXPECT_EQ(linie[0].points[1].y, EkY(y0 + 2.0));
  ASSERT_TRUE(d.ok) << d.blad;
  std::vector<std::string> teksty;
  for (const EncjaDXF& e : d.encje)
    if (e.typ == "TEXT") teksty.push_back(e.tekst);
  // Both placeholders are filled from the block's own offset 2 and level 100, whether written in
  // small or capital letters.
  EXPECT_EQ(teksty, std::vector<std::string>{"2,00/100,00"});
}

}  // namespace
}  // namespace tarvo2
