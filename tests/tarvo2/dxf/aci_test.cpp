/*
 * Checks how KolorRGBNaACI turns a colour into an index of the AutoCAD palette and what the
 * PaletaACI table must look like for that. The parameterized cases feed in single colours; the two
 * table tests walk the rows themselves. Colours keep red in the lowest byte, so 0x0000FF is red
 * and 0xFF0000 is blue. Ties and repeated colours are settled by row order, so moving rows in the
 * table changes results even when no row is edited.
 */
#include "tarvo2/dxf/aci.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>

namespace tarvo2 {
namespace {

struct PrzypadekKoloru {
  const char* opis;
  plat::TColor kolor;
  int32_t indeks;
};

// GoogleTest finds this overload through the argument's namespace and prints the label instead of
// the raw bytes of the structure.
void PrintTo(const PrzypadekKoloru& p, std::ostream* os) { *os << p.opis; }

class KolorRGBNaACITest : public ::testing::TestWithParam<PrzypadekKoloru> {};

TEST_P(KolorRGBNaACITest, NearestPaletteIndex) {
  EXPECT_EQ(KolorRGBNaACI(GetParam().kolor), GetParam().indeks) << GetParam().opis;
}

// A tie in numbers: 0,0,160 is 255 - 160 = 95 away from pure blue, which the table lists under 5
// and again under 170, and the earlier row wins.
INSTANTIATE_TEST_SUITE_P(
    Cases, KolorRGBNaACITest,
    ::testing::Values(
        // pure colours of the palette
        PrzypadekKoloru{"red", 0x0000FF, 1}, PrzypadekKoloru{"yellow", 0x00FFFF, 2},
        PrzypadekKoloru{"lime", 0x00FF00, 3}, PrzypadekKoloru{"blue", 0xFF0000, 5},
        PrzypadekKoloru{"white", 0xFFFFFF, 7}, PrzypadekKoloru{"black", 0x000000, 7},
        PrzypadekKoloru{"grey 128", 0x808080, 8}, PrzypadekKoloru{"silver", 0xC0C0C0, 9},
        PrzypadekKoloru{"11 = 255,127,127", plat::RGB(255, 127, 127), 11},
        PrzypadekKoloru{"127 = 63,127,110", plat::RGB(63, 127, 110), 127},
        PrzypadekKoloru{"191 = 191,127,255", plat::RGB(191, 127, 255), 191},
        PrzypadekKoloru{"254 = 214,214,214", plat::RGB(214, 214, 214), 254},
        // a colour listed twice keeps the earlier index
        PrzypadekKoloru{"aqua is 4 before 130", 0xFFFF00, 4},
        PrzypadekKoloru{"fuchsia is 6 before 210", 0xFF00FF, 6},
        // near colours
        PrzypadekKoloru{"navy: 146 at distance 96", 0x800000, 146},
        PrzypadekKoloru{"green 128", 0x008000, 96},
        PrzypadekKoloru{"near black", 0x0A0A0A, 7},
        PrzypadekKoloru{"dark grey", 0x404040, 250},
        PrzypadekKoloru{"almost red", plat::RGB(250, 5, 3), 1},
        PrzypadekKoloru{"grey 160 is nearest 253", plat::RGB(160, 160, 160), 253},
        // a colour exactly between two entries keeps the one listed first
        PrzypadekKoloru{"30,30,30: 19 and 99 both at 62", plat::RGB(30, 30, 30), 19},
        PrzypadekKoloru{"0,0,160: 5 and 170 both at 95", plat::RGB(0, 0, 160), 5},
        // the top byte is ignored
        PrzypadekKoloru{"clWindow 0xFF000005 maps as 5,0,0: black", plat::clWindow, 7},
        PrzypadekKoloru{"0xFF0000FF maps as red", static_cast<plat::TColor>(0xFF0000FFu), 1},
        PrzypadekKoloru{"top byte on red", static_cast<plat::TColor>(0x020000FF), 1},
        PrzypadekKoloru{"clNone low bytes are white", plat::clNone, 7}));

TEST(PaletaACITest, LayoutOfTheTable) {
  ASSERT_EQ(PaletaACI.size(), 172u);
  EXPECT_EQ(PaletaACI.front().indeks, 1);
  // Black closes the table and shares index 7 with white, which is why 172 rows give 171 different
  // indices.
  const WpisPaletyACI& czarny = PaletaACI.back();
  EXPECT_EQ(czarny.indeks, 7);
  EXPECT_EQ(czarny.r + czarny.g + czarny.b, 0);
  std::set<int32_t> indeksy;
  for (const WpisPaletyACI& w : PaletaACI) {
    EXPECT_GE(w.indeks, 1);
    EXPECT_LE(w.indeks, 254);
    indeksy.insert(w.indeks);
  }
  EXPECT_EQ(indeksy.size(), 171u);  // only 7 appears twice
  for (int32_t nigdy : {10, 50, 90, 152, 159, 162, 169, 248, 255})
    EXPECT_EQ(indeksy.count(nigdy), 0u) << nigdy;
}

// Every palette colour maps back to its own index, except the colours listed twice, which map
// to the first index carrying them.
TEST(PaletaACITest, EveryPaletteColourMapsToItsFirstIndex) {
  for (const WpisPaletyACI& w : PaletaACI) {
    // Three colours have an earlier twin, so 130, 170 and 210 can never be returned; the search
    // stops improving at 4, 5 and 6.
    int32_t oczekiwany = w.indeks;
    if (w.indeks == 130) oczekiwany = 4;
    if (w.indeks == 170) oczekiwany = 5;
    if (w.indeks == 210) oczekiwany = 6;
    EXPECT_EQ(KolorRGBNaACI(plat::RGB(w.r, w.g, w.b)), oczekiwany) << "index " << w.indeks;
  }
}

}  // namespace
}  // namespace tarvo2
