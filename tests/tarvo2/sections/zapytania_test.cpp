// Values at an offset, surface types, segments, slope and layer texts.
#include <gtest/gtest.h>

#include "pomoc.h"

namespace tarvo2 {
namespace {

using test::Pkt;

// Each test starts from a fresh state holding one section at station 100. S() looks the section up
// in TabelaPP by nr on each call, so it holds no reference that a change of the table could leave
// dangling.
class Zapytania : public ::testing::Test {
 protected:
  void SetUp() override {
    test::NowyStan();
    nr = test::DodajPrzekroj(100.0);
  }
  DanePrzekroju& S() { return TabelaPP[static_cast<size_t>(nr)]; }
  int32_t nr = 0;
};

TEST_F(Zapytania, RzednaTerenuTabela) {
  struct P {
    float odc;
    double rze;
    bool ok;
  };
  // The terrain rises 2 m over 20 m, so offset 0 gives 100 + 10 * 0.1 = 101. Past either end the
  // end elevation is returned: 0.005 outside still counts as valid, 0.02 outside clears Poprawna
  // but keeps the elevation.
  test::UstawListe(S().Teren, {{-10, 100}, {10, 102}});
  for (const P& p : {P{0, 101, true}, P{10.005f, 102, true}, P{10.02f, 102, false},
                     P{-10.005f, 100, true}, P{-10.02f, 100, false}}) {
    WynikRzednej w;
    OblPP.RzednaTerenuNaOdc(nr, w, p.odc);
    EXPECT_NEAR(w.Rzedna, p.rze, 1e-4) << p.odc;
    EXPECT_EQ(w.Poprawna, p.ok) << p.odc;
    EXPECT_FLOAT_EQ(static_cast<float>(w.Pik), p.odc);
  }
  // With no terrain points the elevation is 0 and not valid, so a caller has to look at Poprawna
  // before using it.
  WynikRzednej w;
  test::UstawListe(S().Teren, {});
  OblPP.RzednaTerenuNaOdc(nr, w, 0);
  EXPECT_FALSE(w.Poprawna);
  EXPECT_EQ(w.Rzedna, 0.0);
}

TEST_F(Zapytania, UskokTerenuIProjektu) {
  WynikRzednej w;
  // At a vertical step two elevations share one offset. Both terrain steps must give 100, which is
  // the lower point and also the one on the side of offset 0; the design with the same shape as
  // the first step gives 101 instead.
  test::UstawListe(S().Teren, {{-10, 100}, {2, 100}, {2, 101}, {10, 101}});
  OblPP.RzednaTerenuNaOdc(nr, w, 2);
  EXPECT_DOUBLE_EQ(w.Rzedna, 100.0);
  test::UstawListe(S().Teren, {{-10, 101}, {-2, 101}, {-2, 100}, {10, 100}});
  OblPP.RzednaTerenuNaOdc(nr, w, -2);
  EXPECT_DOUBLE_EQ(w.Rzedna, 100.0);
  test::UstawListe(S().Proj, {{-10, 100}, {2, 100}, {2, 101}, {10, 101}});
  OblPP.RzednaProjNaOdc(nr, w, 2);
  EXPECT_DOUBLE_EQ(w.Rzedna, 101.0);
  // Offsets equal within 0.001 in one segment: the mean.
  test::UstawListe(S().Teren, {{0, 100}, {0.0005f, 101}, {5, 101}});
  // Plain interpolation at 0.0003 would give 100.6, so 100.5 shows that the mean is used.
  OblPP.RzednaTerenuNaOdc(nr, w, 0.0003f);
  EXPECT_NEAR(w.Rzedna, 100.5, 1e-6);
}

TEST_F(Zapytania, TypISegment) {
  // A point's type holds from that point to the next one, so offset 0 is already 'N'. The last
  // point still belongs to the range, but 0.001 beyond it there is no type: no end tolerance as
  // for elevations.
  test::UstawListe(S().Teren, {{-10, 100, 'H', 0.2f}, {0, 100, 'N', 0.3f}, {10, 100}});
  TTypNawierzchni t;
  OblPP.TypNawierzchniTerenuNaOdc(nr, t, 10);
  EXPECT_EQ(t.Litera, 'N');
  OblPP.TypNawierzchniTerenuNaOdc(nr, t, 10.001f);
  EXPECT_EQ(t.Litera, ' ');
  EXPECT_EQ(t.Numer, -1);
  OblPP.TypNawierzchniTerenuNaOdc(nr, t, 0);
  EXPECT_EQ(t.Litera, 'N');
  OblPP.TypNawierzchniTerenuNaOdc(nr, t, -0.5f);
  EXPECT_EQ(t.Litera, 'H');
  EXPECT_FLOAT_EQ(t.Wartosc, 0.2f);
  // Segments count from 1 and own their right end, so offset 0 lies in segment 1 although its
  // surface type comes from the segment that starts there. The left end -10 belongs to none and
  // gives -1.
  EXPECT_EQ(OblPP.SegmentTerenuNaOdc(nr, 0), 1);
  EXPECT_EQ(OblPP.SegmentTerenuNaOdc(nr, 0.1f), 2);
  EXPECT_EQ(OblPP.SegmentTerenuNaOdc(nr, -10), -1);
  EXPECT_EQ(OblPP.SegmentProjNaOdc(nr, 0), -1);
}

TEST_F(Zapytania, SpadekZTekstu) {
  struct P {
    const char* t;
    float s;
  };
  // A ratio is divided out, 1:2 = 0.5, and both decimal separators are read. Unreadable text and a
  // zero divisor give 0, which can't be told from a level slope.
  for (const P& p : {P{"2%", 0.02f}, P{"1:2", 0.5f}, P{"-0.03", -0.03f}, P{"-0,03", -0.03f},
                     P{"", 0}, P{"1:0", 0}, P{"abc", 0}, P{"x%", 0}})
    EXPECT_FLOAT_EQ(OblPP.SpadekZTekstu(p.t), p.s) << p.t;
}

TEST_F(Zapytania, TekstNaTypNawierzchni) {
  DaneNawierzchni n;
  n.Typ = 'N';
  n.Numer = 5;
  // The catalogue thickness of 45 comes back as 0.45 in Wartosc, so it is divided by 100.
  n.H = 45;
  KatalogNawierzchni = {n};
  struct P {
    const char* t;
    char strona;
    char litera;
    float wartosc;
    int32_t numer;
  };
  // Edge letters are added to the number: 10000 for the letter opposite to the given side, 20000
  // for the same side, 30000 for both. A number that is not in the catalogue gives -(number + 10),
  // so 77 becomes -87, with thickness 0.
  for (const P& p : {P{"0.30H", 'P', 'H', 0.30f, -1}, P{"0,30H", 'L', 'H', 0.30f, -1},
                     P{"N5", 'P', 'N', 0.45f, 5}, P{"N5L", 'P', 'N', 0.45f, 10005},
                     P{"N5L", 'L', 'N', 0.45f, 20005}, P{"N5p", 'L', 'N', 0.45f, 10005},
                     P{"N5LP", 'P', 'N', 0.45f, 30005}, P{"N77", 'P', 'N', 0.0f, -87},
                     P{"", 'P', ' ', 0.0f, -1}}) {
    TTypNawierzchni t;
    EXPECT_TRUE(OblPP.TekstNaTypNawierzchni(p.t, p.strona, t)) << p.t;
    EXPECT_EQ(t.Litera, p.litera) << p.t;
    EXPECT_FLOAT_EQ(t.Wartosc, p.wartosc) << p.t;
    EXPECT_EQ(t.Numer, p.numer) << p.t;
  }
  TTypNawierzchni t;
  EXPECT_FALSE(OblPP.TekstNaTypNawierzchni("Nx", 'P', t));
  EXPECT_FALSE(OblPP.TekstNaTypNawierzchni("aH", 'P', t));
  TypNawierzchniKrawedzie k;
  EXPECT_TRUE(OblPP.TekstNaTypNawierzchniNormalna("N5L", 'P', k));
  // Here Numer is the index in the catalogue, 0 for pavement 5, and the edges are separate flags:
  // L on the right side sets the inner one.
  EXPECT_EQ(k.Numer, 0);
  EXPECT_EQ(k.KrawedzWew, 1);
  EXPECT_EQ(k.KrawedzZew, 0);
  EXPECT_TRUE(OblPP.TekstNaTypNawierzchniNormalna("N9", 'P', k));
  // An unknown pavement gets 0.5 here, not 0 as above, while its number is coded the same way: -(9
  // + 10) = -19.
  EXPECT_FLOAT_EQ(k.Wartosc, 0.5f);
  EXPECT_EQ(k.Numer, -19);
  // Only the sign of the number shows in Wartosc, and reversed: -3 gives 1 and 3 gives -1 on the
  // left side.
  EXPECT_TRUE(OblPP.TekstNaTypNawierzchniNormalna("K-3", 'L', k));
  EXPECT_EQ(k.Litera, 'K');
  EXPECT_FLOAT_EQ(k.Wartosc, 1.0f);
  EXPECT_TRUE(OblPP.TekstNaTypNawierzchniNormalna("K3", 'L', k));
  EXPECT_FLOAT_EQ(k.Wartosc, -1.0f);
}

}  // namespace
}  // namespace tarvo2
