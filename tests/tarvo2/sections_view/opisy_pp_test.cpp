// Labels of a cross-section: cross-fall and slope labels, level segments, the terrain warning.
#include <gtest/gtest.h>

#include <cmath>

#include "../route/dxf_czytnik.h"
#include "common/text/numbers.h"
#include "tarvo2/dxf/dxf_writer.h"
#include "wspolne.h"

namespace tarvo2::test {
namespace {

class OpisyPP : public ::testing::Test {
 protected:
  void SetUp() override {
    NowyWidok(&ekran);
    txt::SetDecimalSeparator(',');
    nr = DodajSekcje(100, 6, 8, {{-8, 100}, {8, 100}},
                     {{-7, 101}, {-4, 103}, {-2, 103.05f}, {0, 103.0f}, {1.5f, 102.9625f}, {4, 103}});
    TabelaPP[0].Proj.Pkt[3].Typ.Litera = 'C';  // -2 .. 0: 2 m footway falling 2.5 %
    TabelaPP[0].Proj.Pkt[4].Typ.Litera = 'C';  // 0 .. 1.5: exactly minLSp wide
    RysPrzekroje.UstawUkladPrzekroju(nr);
  }
  std::vector<EncjaDXF> Teksty(const std::function<void()>& rysuj) {
    const std::string plik = TymczasowyPlik("opisy_pp_test.dxf");
    EXPECT_TRUE(DXFNaglowek(plik));
    WidokPP.WyjscieDxfPP = 1;
    rysuj();
    WidokPP.WyjscieDxfPP = 0;
    EXPECT_TRUE(DXFKoniec());
    const PlikDXF d = CzytajDXF(plik);
    std::filesystem::remove(plik);
    std::vector<EncjaDXF> t;
    for (const EncjaDXF& e : d.encje) {
      if (e.typ == "TEXT") t.push_back(e);
    }
    return t;
  }
  plat::RecordingCanvas ekran{800, 600};
  int32_t nr = 0;
};

TEST_F(OpisyPP, CrossFallLabelsOnWideEnoughPavements) {
  const auto t = Teksty([&] { RysPrzekroje.OpisySpadkowNawierzchni(nr); });
  ASSERT_EQ(t.size(), 1u);  // the 1.5 m segment is not wider than minLSp
  EXPECT_EQ(t[0].tekst, "2,5%");
  EXPECT_EQ(t[0].warstwa, "PP_rSpadkiOpis");
  // Falling to the right: the arrow stands right of the middle, the text left of it.
  const double w = PPRysowanie.SzerokoscTekstu("2,5%", 0.28f);
  EXPECT_NEAR(t[0].liczby.at(10), RysPrzekroje.OdcNaX(-1 + 0.35 - w), 1e-5);
}

TEST_F(OpisyPP, SlopeLabelsAlongTheEmbankment) {
  const auto t = Teksty([&] { RysPrzekroje.OpisySpadkowSkarp(nr); });
  // -7..-4 rises 2 m over 3 m (66.7 % > 30 %): 1:1,5; the flat 1.5..4 segment is 1.5 %.
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].tekst, "1:1,5");
  EXPECT_NEAR(t[0].liczby.at(50), std::atan2(2.0, 3.0) * 180.0 / 3.141592654, 1e-4);
}

TEST_F(OpisyPP, LevelSegmentGetsNoSlopeLabel) {
  EXPECT_FALSE(RysPrzekroje.OpisSpadkuSkarpy(plat::clBlack, 0.2f, 0, 100, 3, 100));
  EXPECT_TRUE(RysPrzekroje.OpisSpadkuSkarpy(plat::clBlack, 0.2f, 0, 100, 3, 102));
}

TEST_F(OpisyPP, TerrainWarningOnlyAboveTheTolerance) {
  TabelaPP[0].RoznicaTerenuOs = wlPPWidok.DopRoznica0;
  RysPrzekroje.WierszLegendy = 0;
  RysPrzekroje.OstrzezenieRoznicyTerenu(nr);
  EXPECT_TRUE(ekran.CallsOf(plat::CallKind::TextOut).empty());
  TabelaPP[0].RoznicaTerenuOs = 0.25f;
  RysPrzekroje.OstrzezenieRoznicyTerenu(nr);
  const auto t = ekran.CallsOf(plat::CallKind::TextOut);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].text, "Różnica rzędnych terenu niwelety i terenu w przekroju wynosi 0,2500m.");
  EXPECT_EQ(RysPrzekroje.WierszLegendy, 1);
}

}  // namespace
}  // namespace tarvo2::test
