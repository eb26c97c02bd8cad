#include <gtest/gtest.h>

#include <cmath>

#include "common/platform/dialogs.h"
#include "tarvo2/sections/teren_pp.h"
#include "tests/tarvo2/sections/pomoc.h"

namespace tarvo2::terenpp {
namespace {

class TerenGruz : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyProjekt();
    test::NowyStan();
    for (double pik : {0.0, 10.0, 20.0}) test::DodajPrzekroj(pik);
  }
  // a zone of three rubble segments (4 points) and one of one segment (2 points)
  static void Szeroka(int32_t nr) {
    test::UstawListe(TabelaPP[static_cast<size_t>(nr)].Teren,
                     {{-5, 100, 'H'}, {-2, 100, 'G'}, {0, 100, 'G'}, {2, 100, 'G'}, {5, 100, 'H'}});
  }
  static void Waska(int32_t nr) {
    test::UstawListe(TabelaPP[static_cast<size_t>(nr)].Teren,
                     {{-5, 100, 'H'}, {-1, 100, 'G'}, {1, 100, 'H'}, {5, 100, 'H'}});
  }
};

TEST_F(TerenGruz, WersjaZPrzekrojuOWiekszejStrefie) {
  struct P {
    bool szerokaPierwsza;
    const char* komunikat;
  };
  const P p[] = {{true, "Wygenerowane teren istniejący ver 1, w tym 3 punktów naw. typu gruz."},
                 {false, "Wygenerowane teren istniejący ver 2, w tym 3 punktów naw. typu gruz."}};
  for (const auto& c : p) {
    TabelaPP[1].Teren = {};
    if (c.szerokaPierwsza) Szeroka(0), Waska(2);
    else Waska(0), Szeroka(2);
    TWynikTerenu w;
    GenerujTerenGruz(1, w);
    ASSERT_TRUE(w.Ok) << w.Komunikat;
    EXPECT_EQ(w.Komunikat, c.komunikat);
    const auto& l = TabelaPP[1].Teren;
    // the two interpolated ends and the four points of the zone, scaled to its edges (and held
    // with the project file's two decimals)
    ASSERT_EQ(l.Ilosc, 6);
    const double lewa = c.szerokaPierwsza ? -1.5 : -1.5, prawa = 3.0;
    EXPECT_NEAR(l.Pkt[2].Odc, lewa, 1e-5);
    EXPECT_NEAR(l.Pkt[3].Odc, std::round((lewa + 2.0 / 7.0 * (prawa - lewa)) * 100.0) / 100.0, 1e-5);
    EXPECT_NEAR(l.Pkt[5].Odc, prawa, 1e-5);
    EXPECT_EQ(l.Pkt[2].Typ.Litera, 'G');
    EXPECT_EQ(l.Pkt[5].Typ.Litera, 'H');
    EXPECT_EQ(l.Pkt[1].Typ.Litera, ' ');
  }
}

TEST_F(TerenGruz, Odmowy) {
  Szeroka(0), Szeroka(1), Szeroka(2);
  TWynikTerenu w;
  GenerujTerenGruz(0, w);
  EXPECT_EQ(w.Komunikat, "Nie zdefiniowano poprzedniego przekroju!");
  test::UstawListe(TabelaPP[2].Teren, {{-5, 100, 'H'}, {5, 100, 'G'}});  // G only at the last point
  plat::ScriptedQuestionPort port;
  plat::QuestionPortGuard g(port);
  GenerujTerenGruz(1, w);
  EXPECT_FALSE(w.Ok);
  EXPECT_EQ(w.Komunikat, "Brak nawierzchni typu GRUZ w przekroju następnym");
  // No to the replace question keeps the terrain
  Szeroka(2);
  port.AnswerNo();
  GenerujTerenGruz(1, w);
  EXPECT_FALSE(w.Ok);
  EXPECT_EQ(TabelaPP[1].Teren.Ilosc, 5);
}

}  // namespace
}  // namespace tarvo2::terenpp
