// The plan display options read back by their rules.
#include <gtest/gtest.h>

#include <set>

#include "tarvo2/core/plan_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/dxf/aci.h"
#include "tarvo2/route/plan_opcje.h"

namespace tarvo2 {
namespace {

// Finds a field by the name of its control and throws when there is none, so a mistyped name fails
// the test at once. The result refers to an entry of the option table itself.
const PoleOpcji& Pole(const std::string& nazwa) {
  for (const auto& p : PolaOpcjiT())
    if (p.kontrolka == nazwa) return p;
  throw std::runtime_error("no control " + nazwa);
}

class PlanOpcje : public ::testing::Test {
 protected:
  void SetUp() override { ZmienneProg.NowyProjekt(); }
};

// The insertion into the set fails for a repeated name, and the message then tells which one it
// was.
TEST_F(PlanOpcje, ControlNamesAreUniqueAndPointAtTheirFields) {
  std::set<std::string> nazwy;
  for (const auto& p : PolaOpcjiT()) EXPECT_TRUE(nazwy.insert(p.kontrolka).second) << p.kontrolka;
  EXPECT_EQ(Pole("CB_kTrasa_h_wsp").pole, &kTrasa.h_wsp);
  EXPECT_EQ(Pole("S_WARKolor").pole, &wlWAR.WARKolor);
  EXPECT_EQ(StronyOpcjiT().size(), 5u);
}

// One typed text for a control and the number that must end up in its field.
struct PrzypadekLiczby {
  std::string kontrolka, tekst;
  float oczekiwana;
};

// Two different rules apply: a number below the minimum is raised to it ("0.05" gives 0.1), while
// text that is no number gives the default ("abc" gives 0.4).
TEST_F(PlanOpcje, NumbersTakeTheirDefaultAndMinimum) {
  const PrzypadekLiczby przypadki[] = {
      {"CB_kTrasa_h_wsp", "0.05", 0.1f},  {"CB_kTrasa_h_wsp", "abc", 0.4f},
      {"CB_kTrasa_h_wsp", "0,75", 0.75f}, {"CB_kTrasa_krokSiatka", "0", 10.0f},
      {"CB_kTrasa_krokSiatka", "x", 50.0f}, {"CB_kTrasa_OdsPik", "", 7.0f},
      {"CB_kTrasa_h_PPt", "0.01", 0.02f}, {"CB_dh", "q", 0.5f},
      {"E_metrazlOdnosnik10", "-3", -3.0f}, {"E_Zjaz_dsl_L", "-1", 0.0f},
  };
  for (const auto& p : przypadki) {
    const PoleOpcji& pole = Pole(p.kontrolka);
    CzytajTekstPola(pole, p.tekst);
    // The table holds untyped pointers; the cast is right because the controls listed above are
    // float fields.
    EXPECT_FLOAT_EQ(*static_cast<float*>(pole.pole), p.oczekiwana) << p.kontrolka << " " << p.tekst;
  }
  CzytajTekstPola(Pole("E_wspOznUSER"), "ABCDEFGHIJKL");
  // The user's mark is cut to ten characters.
  EXPECT_EQ(kTrasa.wspOznUSER, "ABCDEFGHIJ");
  CzytajTekstPola(Pole("E_wspNrOd"), "x");
  EXPECT_EQ(kTrasa.wspNrOd, 1);
  EXPECT_EQ(TekstPola(Pole("CB_kTrasa_h_Pik")), "0,45");
}

// Values of -1000000 and 1000000 mean that no limit is set; the edit boxes then stay blank instead
// of showing them.
TEST_F(PlanOpcje, WorksChainagesShowOnlyInsideTheirRange) {
  EXPECT_EQ(TekstPikPoczOpra(), "");
  EXPECT_EQ(TekstPikKoncOpra(), "");
  CzytajPikPoczOpra("120,5");
  EXPECT_EQ(TekstPikPoczOpra(), "120,50");
  CzytajPikPoczOpra("");
  EXPECT_FLOAT_EQ(kTrasa.PikPoczOpra, -1000000);
  CzytajPikKoncOpra("x");
  EXPECT_FLOAT_EQ(kTrasa.PikKoncOpra, 1000000);
}

TEST_F(PlanOpcje, ContourBoundsFollowTheProfileLevels) {
  // With no typed bounds the profile levels are taken to whole metres: 101.3 gives 101 and 108.9
  // gives 109.
  CzytajGraniceWarstwic("", "", 101.3, 108.9);
  EXPECT_FLOAT_EQ(wlWAR.hmin, 101);
  EXPECT_FLOAT_EQ(wlWAR.hmax, 109);
  // Typed bounds of 50 and 105 do not suit a profile from 101.3 to 108.9, so they are replaced by
  // its levels with 2 m to spare, 99.3 and 110.9.
  CzytajGraniceWarstwic("50", "105", 101.3, 108.9);
  EXPECT_NEAR(wlWAR.hmin, 99.3, 1e-4);
  EXPECT_NEAR(wlWAR.hmax, 110.9, 1e-4);
  std::string a, b;
  TekstyGranicWarstwic(a, b);
  EXPECT_EQ(b, "110,90");
  // Two zero bounds count as not set and are shown as blanks.
  wlWAR.hmin = wlWAR.hmax = 0;
  TekstyGranicWarstwic(a, b);
  EXPECT_EQ(a + b, "");
  wlWAR.WARKolor = plat::RGB(0, 0, 255);
  // Saving the options derives the DXF colour index from the screen colour, so the two cannot
  // drift apart.
  PoZapisieOpcji();
  EXPECT_EQ(wlWAR.WARKolorDXF, KolorRGBNaACI(plat::RGB(0, 0, 255)));
}

TEST_F(PlanOpcje, DefaultColoursCoverTheRouteShapesButNotTheUnderlay) {
  // Colours and names are parallel lists matched by index, so their lengths must agree.
  ASSERT_EQ(KoloryDomyslne().size(), KoloryDomyslneNazwy().size());
  EXPECT_EQ(KoloryDomyslne()[0], plat::RGB(255, 255, 0));
  for (const auto& n : KoloryDomyslneNazwy()) EXPECT_NE(n, "S_kPodklad");
}

TEST_F(PlanOpcje, ChainageButtonAlsoScalesOffsetsAndLeader) {
  const auto& pola = RozmiaryPrzycisku("B_PowiekszPik");
  EXPECT_EQ(pola.size(), 7u);
  EXPECT_EQ(pola[4], "CB_kTrasa_OdsPik");
  EXPECT_EQ(RozmiaryPrzycisku("B_PomniejszWspr"), (std::vector<std::string>{"CB_kTrasa_wspr_hk"}));
  EXPECT_TRUE(RozmiaryPrzycisku("nic").empty());
  EXPECT_EQ(SkalujTekst("20,00", 2, 1.05), "21,00");
  // Text that is no number is replaced by the given default before scaling: 2 * 0.95 = 1.90.
  EXPECT_EQ(SkalujTekst("x", 2, 0.95), "1,90");
}

}  // namespace
}  // namespace tarvo2
