// The half-section method: the row cases of one half on the right and mirrored on the left, the
// join of both halves, the surface method.
#include <gtest/gtest.h>

#include <vector>

#include "pomoc.h"

namespace tarvo2 {
namespace {

// The three cell texts of one half row, in the order Ustaw copies them; an empty text stands for a
// blank cell.
struct Wiersz {
  const char* d;
  const char* s;
  const char* w;
};
struct XZ {
  float x, z;
};
struct Przypadek {
  // Forms the suffix of the test name, so it must be unique among the cases and hold only ASCII
  // letters, digits and underscores.
  const char* nazwa;
  std::vector<Wiersz> wiersze;
  std::vector<test::Pkt> teren;  // the right side's terrain; mirrored for the left half
  std::vector<XZ> punkty;        // expected right chain from the start point outward
  // Expected validity of the ditch-bottom marker on the half under test; dnoPkt is compared only
  // when this is true.
  bool dno;
  XZ dnoPkt;
};

class Polowki : public ::testing::TestWithParam<Przypadek> {
 protected:
  void SetUp() override {
    // Must come first, because it restores the default hooks and would overwrite the ones set
    // below.
    test::NowyStan(100.0);
    // XY profile 1 (left ditch) and 2 (right ditch) at 98, XYRO 3 at 99.
    PortyPP().RzednaNiweletyXYNr = [](int32_t i, WynikRzednej& w, double) {
      w.Poprawna = i == 0 || i == 1 || i == 2;
      w.Rzedna = 98.0;
    };
    // Index 2 is valid in both hooks but at different elevations, so the case with N3 shows which
    // hook was asked: 1:2 from 100 down to 99 ends 2 out, while 98 would end 4 out.
    PortyPP().RzednaNiweletyNr = [](int32_t i, WynikRzednej& w, double) {
      w.Poprawna = i == 2;
      w.Rzedna = 99.0;
    };
    // The widening is negative, and the odlTG case expects 3 - (-0.5) = 3.5 as its distance.
    PortyPP().OdKrawP = PortyPP().OdKrawL = [](float) { return 3.0f; };
    PortyPP().PoszerzenieP = PortyPP().PoszerzenieL = [](float) { return -0.5f; };
    test::DodajPrzekroj(50.0);
  }
};

void Ustaw(WierszeParametrow& w, const std::vector<Wiersz>& wiersze) {
  // Clears the rows of the previous pass first, so a shorter list leaves no old rows behind. The
  // list must not be longer than the row table.
  w = WierszeParametrow{};
  for (size_t i = 0; i < wiersze.size(); ++i) w[i] = {wiersze[i].d, wiersze[i].s, wiersze[i].w};
}

// Mirroring negates the offsets and also reverses the order, which keeps them ascending: (-20,
// 90), (20, 110) becomes (-20, 110), (20, 90). Points go into slots from 1. MinOdc and MaxOdc stay
// at their defaults here, unlike in test::UstawListe.
void UstawTeren(const std::vector<test::Pkt>& t, bool lustro) {
  ListaPktPrzekroju& l = TabelaPP[0].Teren;
  l = ListaPktPrzekroju{};
  const int32_t n = static_cast<int32_t>(t.size());
  for (int32_t i = 0; i < n; ++i) {
    const test::Pkt& p = lustro ? t[static_cast<size_t>(n - 1 - i)] : t[static_cast<size_t>(i)];
    l.Pkt[static_cast<size_t>(i + 1)].Odc = lustro ? -p.odc : p.odc;
    l.Pkt[static_cast<size_t>(i + 1)].Rze = p.rze;
  }
  l.Ilosc = n;
}

// Each case runs twice with the same rows, once per half, while the other half is emptied so that
// Proj holds the tested chain alone. The left pass must give the same elevations at negated
// offsets.
TEST_P(Polowki, PrawaILewaLustrzana) {
  const Przypadek& c = GetParam();
  for (bool lewa : {false, true}) {
    SCOPED_TRACE(lewa ? "lewa" : "prawa");
    UstawTeren(c.teren, lewa);
    Ustaw(TabelaPP[0].PolowkaL, lewa ? c.wiersze : std::vector<Wiersz>{});
    Ustaw(TabelaPP[0].PolowkaP, lewa ? std::vector<Wiersz>{} : c.wiersze);
    OblPP.ObliczMetodaPolowkowa(0);
    const ListaPktPrzekroju& p = TabelaPP[0].Proj;
    // Stops the test on a wrong count, since the loop below reads slots up to the expected size.
    ASSERT_EQ(p.Ilosc, static_cast<int32_t>(c.punkty.size()));
    for (size_t k = 0; k < c.punkty.size(); ++k) {
      // The left half reads outward from the end of the list.
      const size_t slot = lewa ? c.punkty.size() - k : k + 1;
      EXPECT_NEAR(p.Pkt[slot].Odc, lewa ? -c.punkty[k].x : c.punkty[k].x, 1e-4) << k;
      EXPECT_NEAR(p.Pkt[slot].Rze, c.punkty[k].z, 1e-4) << k;
    }
    const WynikRzednej& dno = lewa ? TabelaPP[0].DnoRowuL : TabelaPP[0].DnoRowuP;
    EXPECT_EQ(dno.Poprawna, c.dno);
    if (c.dno) {
      EXPECT_NEAR(dno.Pik, lewa ? -c.dnoPkt.x : c.dnoPkt.x, 1e-4);
      EXPECT_NEAR(dno.Rzedna, c.dnoPkt.z, 1e-4);
    }
  }
}

// Lies 1 above the start elevation of 100, so a 1:2 rise meets it 2 out.
const std::vector<test::Pkt> kPlaski101 = {{-20, 101}, {20, 101}};

// In the case with two R rows, 1:2 from 100 down to 98 ends at (4, 98), the level row leads to (6,
// 98), and the second R has no height left to cover, so it repeats that point and leaves the
// marker at (4, 98). A T row picks its direction from the terrain: 50% from (1, 100) to terrain at
// 99 falls to (3, 99). When the slope misses the terrain the row adds no point.
INSTANTIATE_TEST_SUITE_P(
    Wiersze, Polowki,
    ::testing::Values(
        Przypadek{"dlugosc_procent", {{"3", "2%", ""}}, kPlaski101, {{0, 100}, {3, 100.06f}}, false, {}},
        Przypadek{"dlugosc_stosunek", {{"2", "1:2", ""}}, kPlaski101, {{0, 100}, {2, 101}}, false, {}},
        Przypadek{"odlTG_spTG", {{"odlTG", "spTG", ""}}, kPlaski101, {{0, 100}, {3.5f, 99.93f}}, false, {}},
        Przypadek{"krawednik_015K", {{"0", "0.15K", ""}}, kPlaski101, {{0, 100}, {0, 100.15f}}, false, {}},
        Przypadek{"do_terenu_w_gore", {{"T", "1:2", ""}}, kPlaski101, {{0, 100}, {2, 101}}, false, {}},
        Przypadek{"do_terenu_w_dol", {{"1", "0", ""}, {"T", "50%", ""}},
                  {{-20, 99}, {20, 99}}, {{0, 100}, {1, 100}, {3, 99}}, false, {}},
        Przypadek{"teren_nieprzeciety", {{"T", "1:2", ""}}, {{-20, 101}, {-5, 101}},
                  {{0, 100}}, false, {}},
        Przypadek{"rowy_pierwszy_znacznik", {{"R", "1:2", ""}, {"2", "0", ""}, {"R", "1:1", ""}},
                  kPlaski101, {{0, 100}, {4, 98}, {6, 98}, {6, 98}}, true, {4, 98}},
        Przypadek{"zero_spadek_rowu", {{"R", "0", ""}, {"1", "0", ""}}, kPlaski101,
                  {{0, 100}, {1, 100}}, false, {}},
        Przypadek{"N3_profil_xyro", {{"N3", "1:2", ""}}, kPlaski101, {{0, 100}, {2, 99}}, true, {2, 99}},
        Przypadek{"teren_w_wierszu_dlugosci", {{"5", "T", ""}}, {{-20, 90}, {20, 110}},
                  {{0, 100}, {5, 102.5f}}, false, {}},
        // " spTG" is no route slope but a text with a capital T: the terrain at the row's end,
        // 90 + 20 * 25/40 on the line from (-20, 90) to (20, 110); a small k is no step (level)
        Przypadek{"spacja_spTG_to_teren", {{"5", " spTG", ""}}, {{-20, 90}, {20, 110}},
                  {{0, 100}, {5, 102.5f}}, false, {}},
        Przypadek{"male_k_to_nie_stopien", {{"0", "0.15k", ""}}, kPlaski101, {{0, 100}, {0, 100}}, false, {}}),
    [](const ::testing::TestParamInfo<Przypadek>& i) { return std::string(i.param.nazwa); });

// Leaves the numbered profile hooks invalid, as NowyStan sets them; a test that needs profile
// elevations installs its own hook.
class PolowkiLaczenie : public ::testing::Test {
 protected:
  void SetUp() override {
    test::NowyStan(100.0);
    test::DodajPrzekroj(0.0);
  }
};

TEST_F(PolowkiLaczenie, BezPolowekIObieStrony) {
  DanePrzekroju& p = TabelaPP[0];
  // Set beforehand to prove that a calculation without rows clears both markers instead of leaving
  // old values.
  p.DnoRowuL.Poprawna = p.DnoRowuP.Poprawna = true;
  OblPP.ObliczMetodaPolowkowa(0);
  EXPECT_EQ(p.Proj.Ilosc, 0);
  EXPECT_FALSE(p.DnoRowuL.Poprawna);
  EXPECT_FALSE(p.DnoRowuP.Poprawna);

  // Two left rows, one right row and the shared start point make four points, at -5, -3, 0 and 4.
  // A point carries the type of the strip to its right, so a left row's type sits on its outer
  // point and a right row's type on its inner one.
  Ustaw(p.PolowkaL, {{"3", "0", "0.3H"}, {"2", "0", "0.1C"}});
  Ustaw(p.PolowkaP, {{"4", "0", "0.5D"}});
  OblPP.ObliczMetodaPolowkowa(0);
  ASSERT_EQ(p.Proj.Ilosc, 4);
  EXPECT_FLOAT_EQ(p.Proj.Pkt[1].Odc, -5);
  EXPECT_EQ(p.Proj.Pkt[1].Typ.Litera, 'C');
  EXPECT_EQ(p.Proj.Pkt[2].Typ.Litera, 'H');
  EXPECT_FLOAT_EQ(p.Proj.Pkt[3].Odc, 0);
  EXPECT_EQ(p.Proj.Pkt[3].Typ.Litera, 'D');  // the shared start point: first right row
  EXPECT_EQ(p.Proj.Pkt[4].Typ.Litera, ' ');
  // Only the left half: the start point ends the list with the blank type.
  Ustaw(p.PolowkaP, {});
  OblPP.ObliczMetodaPolowkowa(0);
  ASSERT_EQ(p.Proj.Ilosc, 3);
  EXPECT_EQ(p.Proj.Pkt[3].Typ.Litera, ' ');
  EXPECT_EQ(p.Proj.Pkt[3].Typ.Numer, -1);
}

// The hook returns a different elevation for each zero-based index, so the resulting 97, 98 or 99
// tells which profile D1, D2 or D3 was mapped to. The section is recalculated after each change of
// rows, and the marker is checked for D1 and D2.
TEST_F(PolowkiLaczenie, ProfilD1NieUstawiaPrawegoZnacznikaD2Ustawia) {
  PortyPP().RzednaNiweletyXYNr = [](int32_t i, WynikRzednej& w, double) {
    w.Poprawna = true;
    w.Rzedna = 97.0 + i;
  };
  DanePrzekroju& p = TabelaPP[0];
  Ustaw(p.PolowkaP, {{"2", "D1", ""}});
  OblPP.ObliczMetodaPolowkowa(0);
  EXPECT_FLOAT_EQ(p.Proj.Pkt[2].Rze, 97.0f);
  EXPECT_FALSE(p.DnoRowuP.Poprawna);
  Ustaw(p.PolowkaP, {{"2", "D2", ""}});
  OblPP.ObliczMetodaPolowkowa(0);
  EXPECT_FLOAT_EQ(p.Proj.Pkt[2].Rze, 98.0f);
  EXPECT_TRUE(p.DnoRowuP.Poprawna);
  // D3 addresses the third XY profile.
  Ustaw(p.PolowkaP, {{"2", "D3", ""}});
  OblPP.ObliczMetodaPolowkowa(0);
  EXPECT_FLOAT_EQ(p.Proj.Pkt[2].Rze, 99.0f);
}

// The expected numbers hold for 51 rows per half: 51 + 1 + 51 = 103 points, from -51 to 51. The
// list keeps the first 100 from the left, so slot 100 is at -51 + 99 = 48 and the three outermost
// right points are dropped. The message names the untrimmed count.
TEST_F(PolowkiLaczenie, DwiePelnePolowkiPrzycinaneDo100ZKomunikatem) {
  DanePrzekroju& p = TabelaPP[0];
  for (size_t i = 0; i < MaxWierszyPolowki; ++i) {
    p.PolowkaL[i] = {"1", "0", ""};
    p.PolowkaP[i] = {"1", "0", ""};
  }
  OblPP.ObliczMetodaPolowkowa(0);
  EXPECT_EQ(p.Proj.Ilosc, 100);
  EXPECT_FLOAT_EQ(p.Proj.Pkt[1].Odc, -51);
  EXPECT_FLOAT_EQ(p.Proj.Pkt[100].Odc, 48);
  ASSERT_EQ(KomunikatyPrzekroje.size(), 1u);
  EXPECT_NE(KomunikatyPrzekroje[0].Tekst.find("103"), std::string::npos);
}

// A level slope can't get from 100 to the ditch at 98, so the row adds no point. Only the start
// point remains, and exactly one message is recorded.
TEST_F(PolowkiLaczenie, ZerowySpadekRowuZapisanyWKomunikatach) {
  Ustaw(TabelaPP[0].PolowkaP, {{"R", "0", ""}});
  PortyPP().RzednaNiweletyXYNr = [](int32_t, WynikRzednej& w, double) {
    w.Poprawna = true;
    w.Rzedna = 98;
  };
  OblPP.ObliczMetodaPolowkowa(0);
  EXPECT_EQ(TabelaPP[0].Proj.Ilosc, 1);
  EXPECT_EQ(KomunikatyPrzekroje.size(), 1u);
}

TEST_F(PolowkiLaczenie, MetodaPowierzchniowaKopiuje) {
  // The second point leaves out its type and takes the defaults of test::Pkt.
  test::UstawListe(TabelaPP[0].PktPowierzchniowe, {{-1, 5, 'N', 0.3f}, {1, 6}});
  OblPP.ObliczMetodaPowierzchniowa(0);
  EXPECT_EQ(TabelaPP[0].Proj.Ilosc, 2);
  EXPECT_EQ(TabelaPP[0].Proj.Pkt[1].Typ.Litera, 'N');
  EXPECT_FLOAT_EQ(TabelaPP[0].Proj.Pkt[2].Rze, 6);
}

}  // namespace
}  // namespace tarvo2
