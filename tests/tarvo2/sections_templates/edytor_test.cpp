// Designed-section editor logic: method pages, nearest section, moving, status line, terrain.
#include <gtest/gtest.h>

#include "common/text/numbers.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/sections/pproj_edytor.h"
#include "tests/tarvo2/sections/pomoc.h"

namespace tarvo2::pproj {
namespace {

// Redraw requests are counted instead of drawn, so the tests can check how often an action asks
// for one. The comma separator shapes the expected texts, such as "10,00".
class Edytor : public ::testing::Test {
 protected:
  void SetUp() override {
    test::NowyStan(100.0);
    PortyPP().PrzerysujPP = [this] { ++przerysowania; };
  }
  int przerysowania = 0;
  txt::DecimalSeparatorGuard sep{','};
};

TEST_F(Edytor, MethodPages) {
  wlPP.Polowkowa = 0;
  wlPP.Normalna = 1;
  EXPECT_EQ(StronaMetody(), kStronaNormalna);
  WybierzStrone(kStronaPolowkowa);
  EXPECT_EQ(wlPP.Polowkowa, 1);
  EXPECT_EQ(wlPP.Normalna, 0);
  WybierzStrone(kStronaNormalna);
  // Two flags encode three pages, and choosing the normal page sets only Normalna. Polowkowa
  // therefore keeps the 1 from the half-section page, and it takes the surface page to clear both.
  EXPECT_EQ(wlPP.Polowkowa, 1);
  EXPECT_EQ(wlPP.Normalna, 1);
  WybierzStrone(kStronaPowierzchniowa);
  EXPECT_EQ(wlPP.Polowkowa, 0);
  EXPECT_EQ(wlPP.Normalna, 0);
  EXPECT_EQ(StronaMetody(), kStronaPowierzchniowa);
  EXPECT_EQ(przerysowania, 3);
}

// Turning to the normal method switches on what it draws (its elements and layers, the
// material legend); choosing its page again leaves the switches as the designer set them.
TEST_F(Edytor, TurningToTheNormalMethodShowsItsDrawing) {
  wlPP.Polowkowa = 1;
  wlPP.Normalna = 0;
  // All three switches start at 0 under another method, so the ones expected below can only come
  // from the change of page.
  wlPP.rMakroNaw = wlPP.rWarstwyNaw = wlPP.rWarstwyWart = 0;
  WybierzStrone(kStronaNormalna);
  EXPECT_EQ(wlPP.rMakroNaw, 1);
  EXPECT_EQ(wlPP.rWarstwyNaw, 1);
  EXPECT_EQ(wlPP.rWarstwyWart, 1);
  wlPP.rMakroNaw = 0;  // "rman" typed
  WybierzStrone(kStronaNormalna);
  EXPECT_EQ(wlPP.rMakroNaw, 0);
  // the other methods leave them
  wlPP.rWarstwyWart = 0;
  WybierzStrone(kStronaPolowkowa);
  WybierzStrone(kStronaPowierzchniowa);
  EXPECT_EQ(wlPP.rMakroNaw, 0);
  EXPECT_EQ(wlPP.rWarstwyWart, 0);
}

TEST_F(Edytor, NearestSectionFirstOfEqual) {
  for (double p : {0.0, 10.0, 20.0, 30.0}) test::DodajPrzekroj(p);
  struct C {
    const char* tekst;
    int32_t nr;
  };
  // "15" lies 5 from both 10 and 20, and the lower index 1 wins. "16.5" is 3.5 from 20 but 6.5
  // from 10, giving 2. Values beyond either end give the end section, and text that is not a
  // number gives -1.
  for (const C& c : {C{"15", 1}, C{"16.5", 2}, C{"-100", 0}, C{"1e6", 3}, C{"abc", -1}}) {
    EXPECT_EQ(NajblizszyPrzekroj(c.tekst), c.nr) << c.tekst;
  }
  EXPECT_EQ(TekstyPikietazy()[1], "10,00");
}

TEST_F(Edytor, MovingStaysWithinTable) {
  test::DodajPrzekroj(0.0);
  test::DodajPrzekroj(10.0);
  NrBiezacegoPP = 0;
  EXPECT_EQ(PrzesunPrzekroj(-1), 0);
  EXPECT_EQ(PrzesunPrzekroj(1), 1);
  TabelaPP[1].Obliczony = 1;
  // Already at the last section, so the index stays 1, yet the computed mark is still cleared and
  // a redraw requested. That is why three calls give three redraws though only one moved.
  EXPECT_EQ(PrzesunPrzekroj(1), 1);
  EXPECT_EQ(TabelaPP[1].Obliczony, 0);
  EXPECT_EQ(przerysowania, 3);
}

TEST_F(Edytor, StatusLine) {
  test::DodajPrzekroj(5.0);
  EXPECT_EQ(TekstRzednych(0), "Rzędne: Niweleta = 100,00; Teren = ---");
  PortyPP().RzednaNiweletyGlownej = [](WynikRzednej& w, double) { w.Poprawna = false; };
  PortyPP().RzednaTerenuNiwelety = [](WynikRzednej& w, double) {
    w.Poprawna = true;
    w.Rzedna = 98.5;
  };
  EXPECT_EQ(TekstRzednych(0), "Rzędne: Niweleta = ---; Teren = 98,50");
  // An index of -1, meaning no section, gives an empty text rather than dashes.
  EXPECT_EQ(TekstRzednych(-1), "");
}

TEST_F(Edytor, TerrainGridShowsEveryPoint) {
  test::DodajPrzekroj(0.0);
  ListaPktPrzekroju& l = TabelaPP[0].Teren;
  l.Ilosc = 60;
  // Points are numbered from 1 while grid columns start at 0, so point 60 appears in column 59.
  // The grid is created with 45 columns and has to grow to 60.
  for (int32_t i = 1; i <= 60; ++i) {
    l.Pkt[static_cast<size_t>(i)].Odc = static_cast<float>(i);
    l.Pkt[static_cast<size_t>(i)].Rze = 100.0f;
  }
  l.Pkt[1].Typ = TTypNawierzchni{0.3f, 'H', -1};
  plat::StringTable t(45, 3, 0, 0);
  PokazTeren(0, t);
  EXPECT_EQ(t.ColCount(), 60);
  EXPECT_EQ(t.Cells(59, 0), "60,00");
  EXPECT_EQ(t.Cells(0, 2), "0,30H");
}

TEST_F(Edytor, OffsetAndMacroTexts) {
  test::DodajPrzekroj(0.0);
  UstawOdsuniecie(0, "1.5");
  EXPECT_EQ(TekstOdsuniecia(0), "1,50");
  // Unreadable text sets the offset to zero; the earlier 1.5 is not kept.
  UstawOdsuniecie(0, "x");
  EXPECT_EQ(TekstOdsuniecia(0), "0,00");
  EXPECT_EQ(TekstMakroDh(0), "");
  TabelaPP[0].MakroDhPrzekroju = 0.05f;
  EXPECT_EQ(TekstMakroDh(0), "0,05");
}

}  // namespace
}  // namespace tarvo2::pproj
