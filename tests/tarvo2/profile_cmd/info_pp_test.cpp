// Shift and Ctrl readouts over the cross-section view, through recording section hooks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/profile/info_pp_n.h"
#include "tarvo2/profile/rysuj_n.h"

namespace tarvo2 {
namespace {

// Puts one cross-section into the global table and replaces the drawing hooks with recorders:
// texts go to zapis under a prefix that names the hook, lines go to linie. The level and segment
// hooks give fixed answers, so in the plain method a test chooses the segment itself instead of
// having it searched for.
class InfoPPTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyProjekt();
    PrzywrocDomyslnyPrzekrojN();
    TabelaPP.resize(1);
    NrBiezacegoPP = 0;
    DanePrzekroju& p = TabelaPP[0];
    // design: -5/100 .. 0/100.1 .. 0/99.1 (a vertical step) .. 4/99
    p.Proj.Ilosc = 4;
    // Points are numbered from 1, so slots 1 to 4 belong to Ilosc = 4. The surface of a segment is
    // read from its first point.
    p.Proj.Pkt[1] = {-5, 100, {0.25f, 'N', 1}};
    p.Proj.Pkt[2] = {0, 100.1f, {0, ' ', -1}};
    p.Proj.Pkt[3] = {0.0005f, 99.1f, {0, ' ', -1}};
    p.Proj.Pkt[4] = {4, 99, {0, ' ', -1}};
    p.Teren.Ilosc = 2;
    p.Teren.Pkt[1] = {-10, 98, {0.3f, 'H', 2}};
    p.Teren.Pkt[2] = {10, 99, {0, ' ', -1}};
    TPrzekrojN& h = PrzekrojN();
    h.OdswiezEkranPP = [this] { zapis.push_back("odswiez"); };
    // Ten pixels make one metre of offset, so pixel 123 reads as 12,30.
    h.EkranNaOdc = [](int32_t x) { return x / 10.0; };
    // Reads projZnaleziony when called, which lets a test switch the design level off halfway.
    h.RzednaProjNaOdc = [this](float) { return WynikRzednej{projZnaleziony, 0, 100.05}; };
    h.RzednaTerenuNaOdc = [](float) { return WynikRzednej{true, 0, 98.5}; };
    h.TypProjNaOdc = [](float) { return TTypNawierzchni{0.25f, 'N', 1}; };
    h.TypTerenuNaOdc = [](float) { return TTypNawierzchni{0.3f, 'H', 2}; };
    h.SegmentProjNaOdc = [this](float) { return segmentProj; };
    h.SegmentTerenuNaOdc = [this](float) { return segmentTerenu; };
    // Makes a text recorder for a given prefix. Only the pointer r is captured, so the prefix has
    // to be a string literal or something else that outlives the hook.
    auto tekst = [this](const char* r) {
      return [this, r](int32_t, int32_t, const std::string& t) { zapis.push_back(std::string(r) + t); };
    };
    h.OpisEkranZolty = tekst("Z:");
    h.OpisEkranSzary = tekst("S:");
    h.OpisPunktZolty = [this](int32_t, int32_t, const std::string& t, double, double) {
      zapis.push_back("PZ:" + t);
    };
    h.OpisPunktSzary = [this](int32_t, int32_t, const std::string& t, double, double) {
      zapis.push_back("PS:" + t);
    };
    // The order is colour, offset 1, level 1, offset 2, level 2. Tests index by position, so
    // linie[0][2] is the first level of the first line.
    h.LiniaPP = [this](int32_t, plat::TColor k, double o1, double r1, double o2, double r2) {
      linie.push_back({static_cast<double>(k), o1, r1, o2, r2});
    };
    h.LiniaEkran = [this](int32_t, int32_t, int32_t, int32_t, int32_t, plat::TColor k) {
      zapis.push_back("pion:" + std::to_string(k));
    };
    h.ZnacznikPunkt = [this](int32_t, double o, double) { zapis.push_back("punkt:" + std::to_string(o)); };
  }
  void TearDown() override {
    // The hooks capture this and the section table is global, so both are reset before the fixture
    // goes away.
    PrzywrocDomyslnyPrzekrojN();
    TabelaPP.clear();
    NrBiezacegoPP = -1;
  }
  // Matches a whole entry with its prefix, wherever it stands in the record.
  bool Jest(const std::string& s) const { return std::find(zapis.begin(), zapis.end(), s) != zapis.end(); }
  std::vector<std::string> zapis;
  std::vector<std::array<double, 5>> linie;
  bool projZnaleziony = true;
  // -1 means no segment under the cursor. Any other value is the number of the segment's first
  // point, so 1 stands for points 1 and 2.
  int32_t segmentProj = -1, segmentTerenu = -1;
};

TEST_F(InfoPPTest, OutsideEverySegmentOnlyTheLineAndThreeTexts) {
  EkranN.InfoPrzekrojPP(123, 50);
  // The full list is compared, so the order counts too: the refresh has to come first, since it
  // would wipe what was drawn before it.
  EXPECT_EQ(zapis, (std::vector<std::string>{"odswiez", "pion:255", "Z:Odc = 12,30",
                                             "Z:rzeP = 100,05", "Z:rzeT = 98,50"}));
  EXPECT_TRUE(linie.empty());
  zapis.clear();
  EkranN.InfoSpadekPP(-40, 50);
  EXPECT_EQ(zapis, (std::vector<std::string>{"odswiez", "pion:8421504", "S:Odc = -4,00",
                                             "S:rzeP = 100,05", "S:rzeT = 98,50"}));
}

TEST_F(InfoPPTest, ShiftOnADesignSegment) {
  segmentProj = 1;
  // Pixel -20 only gives the offset -2; the segment comes from segmentProj.
  EkranN.InfoPrzekrojPP(-20, 50);
  // the layer's underside 0.25 below, the segment, its grade (0.1 / 5 = 2 %) and its surface
  ASSERT_EQ(linie.size(), 2u);
  EXPECT_DOUBLE_EQ(linie[0][2], 100 - 0.25);
  EXPECT_DOUBLE_EQ(linie[1][1], -5);
  // The level is stored as a float, and 100.1f is not exactly 100.1 as a double, hence the
  // tolerance.
  EXPECT_NEAR(linie[1][4], 100.1, 1e-5);
  EXPECT_TRUE(Jest("PZ:rze= 100,00"));
  EXPECT_TRUE(Jest("PZ:odc= -5,00"));
  EXPECT_TRUE(Jest("PZ:sp[%]= 2,00"));
  EXPECT_TRUE(Jest("PZ:Na: " + Funkcje.WartoscNaTekst(TTypNawierzchni{0.25f, 'N', 1})));
  // without a design level there is no surface text
  zapis.clear();
  projZnaleziony = false;
  EkranN.InfoPrzekrojPP(-20, 50);
  EXPECT_FALSE(Jest("PZ:Na: " + Funkcje.WartoscNaTekst(TTypNawierzchni{0.25f, 'N', 1})));
}

TEST_F(InfoPPTest, AVerticalSegmentShowsTenThousandPercent) {
  segmentProj = 2;
  EkranN.InfoPrzekrojPP(0, 50);
  // Segment 2 drops 1 m over 0.0005 m, which would work out at -200000 %. The readout shows the
  // fixed 10000,00 without a minus sign.
  EXPECT_TRUE(Jest("PZ:sp[%]= 10000,00"));
}

TEST_F(InfoPPTest, CtrlOnATerrainSegment) {
  segmentTerenu = 1;
  EkranN.InfoSpadekPP(0, 50);
  EXPECT_TRUE(Jest("PZ:sp[%]= 5,00"));  // 1 m over 20 m
  EXPECT_TRUE(Jest("PZ:Na: " + Funkcje.WartoscNaTekst(TTypNawierzchni{0.3f, 'H', 2})));
  ASSERT_EQ(linie.size(), 2u);
  EXPECT_NEAR(linie[1][2], 98 - 0.3, 1e-6);  // the terrain layer's underside
}

// The normal method: its segment lists and outlines.
class NormalnaTest : public InfoPPTest {
 protected:
  void SetUp() override {
    // The base set-up has to run first, because it restores the default hooks and would wipe those
    // installed below.
    InfoPPTest::SetUp();
    wlPP.Normalna = 1;
    TPrzekrojN& h = PrzekrojN();
    h.SegmentyProj = [] {
      return std::vector<SegmentProjN>{{{-4, 100}, {0, 100.08}, {}}, {{0, 100.08}, {4, 100}, {}}};
    };
    h.SegmentyNaw = [this] { return naw; };
    // Leaves two entries per call, the side with the sign flag (krawL+) and the surface number, so
    // a test can tell which kerb was asked for.
    h.ObrysKraw = [this](const TTypNawierzchni& t, bool lewy, bool wstaw, double, double) {
      zapis.push_back(std::string("kraw") + (lewy ? "L" : "P") + (wstaw ? "+" : "-"));
      zapis.push_back("krawnr:" + std::to_string(t.Numer));
      return std::vector<TPunktXY>{{0, 0}, {0.1, 0.1}};
    };
    // The sign s tells the side, 1 for left and -1 for right, so naw1 and naw-1 are the two
    // outlines.
    h.ObrysNawierzchni = [this](const TTypNawierzchni&, int32_t s, double o1, double, double o2,
                                double) {
      zapis.push_back("naw" + std::to_string(s));
      zapis.push_back("nawodc:" + Funkcje.LiczbaNaTekst(o1) + "/" + Funkcje.LiczbaNaTekst(o2));
      return std::vector<TPunktXY>{{0, 0}, {0, -0.5}};
    };
    // Four touching segments from -4 to 4. The third point of an entry is where its marker goes:
    // the entry with (1, 100) gives punkt:1.000000. The two flags ask for the left and the right
    // outline.
    naw = {{{-4, 100}, {-3.5, 100.01}, {-3.7, 100}, {0.15f, 'K', 3}, true, false},
           {{-3.5, 100.01}, {0, 100.08}, {-1, 100}, {0, 'N', 1}, false, true},
           {{0, 100.08}, {3.5, 100.01}, {1, 100}, {0, 'N', 1}, false, false},
           {{3.5, 100.01}, {4, 100}, {3.7, 100}, {-0.15f, 'O', 5}, false, false}};
  }
  void TearDown() override {
    // The flag is global, and the plain-method tests need it at 0.
    wlPP.Normalna = 0;
    InfoPPTest::TearDown();
  }
  std::vector<SegmentNawN> naw;
};

TEST_F(NormalnaTest, TheSegmentEndBelongsToTheNextSegment) {
  EkranN.InfoPrzekrojPP(0, 50);  // offset 0: the start of the third pavement segment
  EXPECT_TRUE(Jest("PZ:odc= 0,00"));
  EXPECT_TRUE(Jest("PZ:odc= 3,50"));
  EXPECT_TRUE(Jest("PS:odc= 4,00"));  // the second design segment, on grey
  // This level is taken from the design segment list; the level hook would have answered 100,05.
  EXPECT_TRUE(Jest("Z:rzeP = 100,08"));
  EXPECT_TRUE(Jest("punkt:1.000000"));
  EXPECT_TRUE(Jest("PZ:Na: N  nr:1  h:0,00"));
}

TEST_F(NormalnaTest, KerbsFirstAndLastDrawNoNeighbourOutsideTheList) {
  // Pixel -38 is offset -3.8, between -4 and -3.5.
  EkranN.InfoPrzekrojPP(-38, 50);  // the first segment, a kerb with its left outline
  EXPECT_TRUE(Jest("PZ:sL"));
  EXPECT_TRUE(Jest("naw1"));
  EXPECT_TRUE(Jest("nawodc:-4,00/-3,50"));  // the segment's own ends
  EXPECT_FALSE(Jest("krawP+"));
  EXPECT_FALSE(Jest("krawP-"));
  // at the next segment's start, the kerb's own number and sign (0.15: placed, factor +1)
  EXPECT_TRUE(Jest("krawL+"));
  EXPECT_TRUE(Jest("krawnr:3"));
  zapis.clear();
  EkranN.InfoPrzekrojPP(38, 50);  // the last one, an edging facing the other way
  EXPECT_TRUE(Jest("krawP-"));    // at the segment before's end, sign -0.15: factor -1
  EXPECT_TRUE(Jest("krawnr:5"));
  EXPECT_FALSE(Jest("krawL+"));
  EXPECT_FALSE(Jest("krawL-"));
  zapis.clear();
  // Offset -1 lies between -3.5 and 0.
  EkranN.InfoPrzekrojPP(-10, 50);  // the second, with its right outline
  EXPECT_TRUE(Jest("PZ:sP"));
  EXPECT_TRUE(Jest("naw-1"));
  EXPECT_TRUE(Jest("nawodc:-3,50/0,00"));
  // outside every list nothing but the wipe
  zapis.clear();
  // Offset 50 is past the last segment. Unlike the plain method, this one then draws neither the
  // vertical line nor the three texts.
  EkranN.InfoPrzekrojPP(500, 50);
  EXPECT_EQ(zapis, std::vector<std::string>{"odswiez"});
}

}  // namespace
}  // namespace tarvo2
