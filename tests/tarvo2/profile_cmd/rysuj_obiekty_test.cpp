// Objects on the sheet and the earthwork charts, on a recording screen canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/platform/recording_canvas.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/core/widok_niwelety_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/dxf/dxf_writer.h"
#include "tarvo2/profile/ekran_n.h"
#include "tarvo2/profile/niweleta_porty.h"
#include "tarvo2/profile/obiekty_n.h"
#include "tarvo2/profile/opcje_n.h"
#include "tarvo2/profile/rysuj_n.h"

using namespace tarvo2;

namespace {

// 1 sheet cm = 100 px, sheet (0, 0) at pixel (0, 500); no font, so texts draw nothing.
class RysunekTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyProjekt();
    ResetujWidokNiwelety();
    PrzywrocDomyslnePorty();
    WyjsciaN() = {&ekran, nullptr, nullptr};
    WidokN.SkalaWidokuN = 10.0;
    WidokN.PolSzerokosciEkranu = 0.0;
    WidokN.PolWysokosciEkranu = 500.0;
    WidokN.SzerokoscPodgladu = 0;
    StanWidokuN.WyjscieEkran = 1;
    StanWidokuN.WyjscieDrukarka = 0;
    StanWidokuN.WyjscieDXF = 0;
    wlNiw.PikPoczatkowy = 0;
    wlNiw.PikKoncowy = 200;
    WidokN.PoziomPP = 0;
  }
  void TearDown() override {
    WyjsciaN() = {};
    DXFPorzuc();
    PrzywrocDomyslnePorty();
  }
  // Segments of one colour, in sheet cm (from the pixels).
  std::vector<std::array<double, 4>> Odcinki(plat::TColor kolor) const {
    std::vector<std::array<double, 4>> w;
    for (const auto& k : ekran.CallsOf(plat::CallKind::LineTo))
      if (k.pen.color == kolor)
        w.push_back({k.points[0].x / 100.0, (500 - k.points[0].y) / 100.0, k.points[1].x / 100.0,
                     (500 - k.points[1].y) / 100.0});
    return w;
  }
  // A segment between two sheet points (either direction) within a pixel.
  bool Jest(plat::TColor kolor, double x1, double y1, double x2, double y2) const {
    auto blisko = [](double a, double b) { return std::fabs(a - b) <= 0.011; };
    for (const auto& o : Odcinki(kolor)) {
      if (blisko(o[0], x1) && blisko(o[1], y1) && blisko(o[2], x2) && blisko(o[3], y2)) return true;
      if (blisko(o[0], x2) && blisko(o[1], y2) && blisko(o[2], x1) && blisko(o[3], y1)) return true;
    }
    return false;
  }
  void Przekroje(const std::vector<std::array<float, 3>>& p) {  // station, cut, fill
    TabelaPP.clear();
    for (const auto& r : p) {
      DanePrzekroju d;
      d.Pikietaz = r[0];
      d.PowWykop = r[1];
      d.PowNasyp = r[2];
      TabelaPP.push_back(d);
    }
    IloscPP = static_cast<int32_t>(TabelaPP.size());
    wlPP.PrzekrojeObliczone = 1;
  }
  plat::RecordingCanvas ekran{4000, 1000};
};

}  // namespace

TEST_F(RysunekTest, GrateOutlineAndItsWidthFactor) {
  EdycjaObiektN.DodajObiektPik('K', "k", 50, 2);
  const double x = PikNaX(50), y = RzednaNaY(2);
  EkranN.RysujObiekty();
  // sw = 0.4, sh = 0.8: the outline hangs below the level on both sides
  EXPECT_TRUE(Jest(kKra(), x, y, x - 0.2, y));
  EXPECT_TRUE(Jest(kKra(), x - 0.2, y, x - 0.2, y - 0.8));
  EXPECT_TRUE(Jest(kKra(), x + 0.2, y - 0.8, x + 0.1, y - 0.8));
  EXPECT_TRUE(Jest(kKra(), x + 0.1, y - 0.32, x, y - 0.32));
  // the stem from 0.4 sh below the level down to the reference line
  EXPECT_TRUE(Jest(0, x, y - 0.32, x, RzednaNaY(WidokN.PoziomPP)));
  ekran.ClearCalls();
  sxyObiektN[0] = 2.0f;
  EkranN.RysujObiekty();
  EXPECT_TRUE(Jest(kKra(), x, y, x - 0.4, y));
  EXPECT_TRUE(Jest(kKra(), x - 0.4, y, x - 0.4, y - 0.8));  // the depth stays
}

TEST_F(RysunekTest, SwitchedOffOrUnknownKindsDrawNothing) {
  EdycjaObiektN.DodajObiektPik('K', "k", 50, 2);
  ObiektNiwelety x;
  x.Rodzaj = 'X';
  x.Pik = 60;
  EdycjaObiektN.DodajObiekt(x);
  UstawPas(pKrat, false);
  EkranN.RysujObiekty();
  EXPECT_TRUE(ekran.Calls().empty());
}

TEST_F(RysunekTest, LeftDrivewayFlagsLieLeftOfTheMast) {
  EdycjaObiektN.DodajObiektPik('L', "z", 50, 2);
  EdycjaObiektN.DodajObiektPik('R', "z", 150, 2);
  EkranN.RysujObiekty();
  const auto wielokaty = ekran.CallsOf(plat::CallKind::Polygon);
  ASSERT_EQ(wielokaty.size(), 4u);  // two flags per driveway
  const int32_t xL = EkranX(PikNaX(50)), xP = EkranX(PikNaX(150));
  for (int k = 0; k < 2; ++k)
    for (const auto& p : wielokaty[static_cast<size_t>(k)].points) EXPECT_LE(p.x, xL);
  for (int k = 2; k < 4; ++k)
    for (const auto& p : wielokaty[static_cast<size_t>(k)].points) EXPECT_GE(p.x, xP);
  // default variant: the upper pennant empty, the lower one filled
  EXPECT_EQ(wielokaty[0].brush.style, plat::BrushStyle::Clear);
  EXPECT_EQ(wielokaty[1].brush.style, plat::BrushStyle::Solid);
  // the line 3 m of station either side at the level
  const double y = RzednaNaY(2);
  EXPECT_TRUE(Jest(0, PikNaX(47), y, PikNaX(53), y));
}

TEST_F(RysunekTest, MassChartAgainstAverageEndAreas) {
  // cut 10, 0, 5 and fill 0, 8, 2 at 0, 100, 200
  Przekroje({{{0, 10, 0}}, {{100, 0, 8}}, {{200, 5, 2}}});
  wlMas.Mas_xo = kGNiw.kGNiw_xo;
  wlMas.Mas_yo = 0;
  EkranN.WykresMas();
  const double y0 = 10;
  // running balance by average end areas: V1 = (5 - 4) x 100 = 100, V2 = V1 + (2.5 - 5) x 100
  const double V1 = (10.0 + 0) / 2 * 100 - (0 + 8.0) / 2 * 100;
  const double V2 = V1 + ((0 + 5.0) / 2 - (8.0 + 2) / 2) * 100;
  const double skala = wlMas.hmax_Bilans / std::max(std::fabs(V1), std::fabs(V2));
  EXPECT_DOUBLE_EQ(SkalaBilansuMas(), skala);
  const plat::TColor b = kGNiw.kMasBilans;
  EXPECT_TRUE(Jest(b, PikNaX(0), y0, PikNaX(100), y0 - skala * V1));
  EXPECT_TRUE(Jest(b, PikNaX(100), y0 - skala * V1, PikNaX(200), y0 - skala * V2));
  // bars: scale 3 / 10; the cut bar of the first section spans 0 .. 50 below the zero line
  EXPECT_TRUE(Jest(0x329632, PikNaX(0), y0 - 3.0, PikNaX(50), y0 - 3.0));
  // the fill bar of the middle section spans 50 .. 150 above it
  EXPECT_TRUE(Jest(0x647864, PikNaX(50), y0 + 0.3 * 8, PikNaX(150), y0 + 0.3 * 8));
}

TEST_F(RysunekTest, OneSectionAndABalancedProjectDrawNoBalance) {
  Przekroje({{{100, 4, 1}}});
  wlMas.Mas_yo = 0;
  EXPECT_DOUBLE_EQ(SkalaBilansuMas(), 1.0);
  EkranN.WykresMas();
  EXPECT_TRUE(Odcinki(kGNiw.kMasBilans).empty());
  ekran.ClearCalls();
  Przekroje({{{0, 3, 3}}, {{100, 2, 2}}, {{200, 6, 6}}});
  EXPECT_DOUBLE_EQ(SkalaBilansuMas(), 1.0);
  EkranN.WykresMas();
  const auto l = Odcinki(kGNiw.kMasBilans);
  ASSERT_EQ(l.size(), 2u);
  for (const auto& o : l) {
    EXPECT_NEAR(o[1], 10.0, 0.011);
    EXPECT_NEAR(o[3], 10.0, 0.011);
  }
}

TEST_F(RysunekTest, AreasNotCurrentShowOnlyTheFrame) {
  Przekroje({{{0, 10, 0}}, {{100, 0, 8}}});
  wlPP.PrzekrojeObliczone = 0;
  EkranN.WykresMas();
  EXPECT_TRUE(Odcinki(kGNiw.kMasBilans).empty());
  EXPECT_TRUE(Odcinki(0x329632).empty());
  EXPECT_FALSE(Odcinki(0).empty());  // the frame
}

// Both charts at their new-project places: every primitive they draw lies in the box that
// zooming to the whole profile takes in, and the box follows the switches.
TEST_F(RysunekTest, ChartsLieInsideTheBoxTheWholeViewTakesIn) {
  Przekroje({{{0, 10, 0}}, {{100, 0, 8}}, {{150, 4, 4}}, {{200, 5, 2}}});
  const float frez[] = {2, 0, 6, 1}, wyr[] = {0, 3, 1, 7};
  for (size_t i = 0; i < TabelaPP.size(); ++i) {
    TabelaPP[i].PowFrez = frez[i];
    TabelaPP[i].PowWyrownawcza = wyr[i];
  }
  wlNiw.Poprawna = true;
  ZakresArkuszaN z;
  EXPECT_FALSE(ZakresWykresowN(z));  // both charts off
  wlMas.rMas = 1;
  ASSERT_TRUE(ZakresWykresowN(z));
  EXPECT_GE(z.ymax, wlMas.Mas_yo + 21.0);  // the title over the frame
  EXPECT_LE(z.ymin, wlMas.Mas_yo - 1.0);
  wlMas.rFrW = 1;
  ASSERT_TRUE(ZakresWykresowN(z));
  EXPECT_GE(z.ymax, wlMas.FrW_yo + 21.0);
  EXPECT_LE(z.ymin, wlMas.Mas_yo - 1.0);
  // the charts stand above the profile's own box (reference line to the highest level)
  EXPECT_GT(wlMas.Mas_yo - 1.0, RzednaNaY(10.0) + 2.0);

  WidokN.PolWysokosciEkranu = 8000.0;  // room for the charts above the profile
  EkranN.WykresMas();
  EkranN.WykresFrW();
  ASSERT_FALSE(ekran.Calls().empty());
  int punkty = 0;
  for (const auto& k : ekran.Calls())
    for (const auto& p : k.points) {
      const double x = EkranNaX(p.x), y = EkranNaY(p.y);
      EXPECT_GE(x, z.xmin - 0.011);
      EXPECT_LE(x, z.xmax + 0.011);
      EXPECT_GE(y, z.ymin - 0.011);
      EXPECT_LE(y, z.ymax + 0.011);
      ++punkty;
    }
  EXPECT_GT(punkty, 50);
  // bars for every section of either kind with an area: cut and fill, milling and levelling
  auto wypelnione = [&](plat::TColor kolor) {
    int n = 0;
    for (const auto& k : ekran.Calls())
      if ((k.kind == plat::CallKind::Rectangle || k.kind == plat::CallKind::Polygon ||
           k.kind == plat::CallKind::FillRect) &&
          k.brush.color == kolor && k.brush.style == plat::BrushStyle::Solid)
        ++n;
    return n;
  };
  EXPECT_EQ(wypelnione(kPP.wWyk), 3);   // cut at 0, 150, 200
  EXPECT_EQ(wypelnione(kPP.wNap), 3);   // fill at 100, 150, 200
  EXPECT_EQ(wypelnione(0x64C864), 3);   // milling at 0, 150, 200
  EXPECT_EQ(wypelnione(0xE69696), 3);   // levelling at 100, 150, 200

  wlNiw.Poprawna = false;  // no chart without a valid grade line
  EXPECT_FALSE(ZakresWykresowN(z));
}
