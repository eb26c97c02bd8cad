// The modes of the drawing area driven through the mouse handlers over a small model, the
// readouts, and the edit panel's write-back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/platform/dialogs.h"
#include "common/platform/recording_canvas.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/screen/ekran_edit.h"
#include "pelago/surfaces/rzedne_glowne.h"

namespace pelago {
namespace {

TPunktNMT P(double x, double y, double z) {
  TPunktNMT p;
  p.X = x;
  p.Y = y;
  p.Z = z;
  return p;
}

class Tryby : public ::testing::Test {
 protected:
  // The tested handlers work on global state, so the model, the view, the ports, the modes and the
  // mouse state are reset before each test. Each test then arms just the modes and fills just the
  // lists it needs.
  void SetUp() override {
    ZmienneProg.NowyModel();
    TEREN.Oproznij();
    NMT.Oproznij();
    SrodekWidokuX = 0.0;
    SrodekWidokuY = 0.0;
    // With the centre at 0,0, this scale and half sizes of 500 give one pixel per metre, which K
    // and W rely on.
    SkalaWidoku = 1000.0;
    PolSzerokosci = 500.0;
    PolWysokosci = 500.0;
    Ekran() = {&podglad_, &podglad_, 1000, 1000, nullptr, nullptr, {}, {}};
    OknoGlowne().Komunikat = [this](const std::string& t) { komunikaty_.push_back(t); };
    ResetujPortyEkranu();
    TrybyEkranu() = {};
    StanEdycjiEkranu() = {};
    StanMyszy() = {};
    PanelEdycji().Widoczny = false;
  }
  void TearDown() override {
    // The canvas and the message lambda belong to the fixture, so the globals that refer to them
    // are cleared here, before the members are destroyed.
    Ekran() = {};
    OknoGlowne() = {};
    ResetujPortyEkranu();
    TrybyEkranu() = {};
  }
  // World metres to canvas pixels: x = 150 gives column 650, and y = 300 gives row 200 because
  // rows grow downwards.
  static int32_t K(double x) { return static_cast<int32_t>(x + 500); }
  static int32_t W(double y) { return static_cast<int32_t>(500 - y); }
  // A real click follows a move to the same place, and some modes act on what the last move
  // picked. Tests that need a click without that move call KlikniecieRysT directly.
  void Klik(double x, double y) {
    RuchMyszyRysT(K(x), W(y));
    KlikniecieRysT(K(x), W(y));
  }
  // Matches the whole text of one TextOut call, so spaces and decimal commas in the expected
  // strings count.
  bool Napis(const std::string& t) const {
    for (const auto& c : podglad_.CallsOf(plat::CallKind::TextOut))
      if (c.text == t) return true;
    return false;
  }
  plat::RecordingCanvas podglad_{1000, 1000};
  std::vector<std::string> komunikaty_;
  // Declared before straz_, because members are built in order of declaration and the guard takes
  // a reference to this port.
  plat::ScriptedQuestionPort pytania_;
  plat::QuestionPortGuard straz_{pytania_};
};

TEST_F(Tryby, DeletingATerenPointFarAwayAsksForTheNearestAndTheDesignPointNeedsAPick) {
  TEREN.DodajPunkt(P(0, 0, 1));
  TEREN.DodajPunkt(P(200, 0, 2));
  TrybyEkranu().UsunPunktT = true;
  // The answer is queued before the click, since the question is asked inside the click handler.
  pytania_.AnswerYes();
  Klik(150, 300);  // 300 px off every point
  ASSERT_EQ(pytania_.Asked().size(), 1u);
  EXPECT_NE(pytania_.Asked()[0].text.find("Potwierdz usunięcie punktu terenu"), std::string::npos);
  EXPECT_EQ(TEREN.IloscPunktow, 1);
  // The survivor is the point at x = 0. The click at x = 150 was 50 px in x from the other point
  // and 150 px from this one, with the same 300 px in y.
  EXPECT_EQ(TEREN.Punkty[0].X, 0);
  EXPECT_FALSE(TrybyEkranu().UsunPunktT);
  // a coordinate design point far from the click: nothing, the mode stays
  TPunktPROJ w;
  w.X = 10;
  w.Y = 10;
  PktWsp.Dodaj(w);
  TrybyEkranu().UsunPunktW = true;
  // 90 px away in both axes is too far for a pick; the later click at 15,12 is only 5 and 2 px
  // away and deletes the point.
  Klik(100, 100);
  EXPECT_EQ(PktWsp.Ilosc, 1);
  EXPECT_TRUE(TrybyEkranu().UsunPunktW);
  Klik(15, 12);
  EXPECT_EQ(PktWsp.Ilosc, 0);
  EXPECT_FALSE(TrybyEkranu().UsunPunktW);
}

TEST_F(Tryby, UserLineEndingOnItsFirstPointAddsNothingAndEnds) {
  NMT.DodajPunkt(P(0, 0, 0));
  NMT.DodajPunkt(P(30, 0, 0));
  TrybyEkranu().DodajLinieUzyt = true;
  // The first click takes the point at 0,0 and hands over from the starting flag to the one that
  // waits for the second end.
  Klik(1, 1);
  EXPECT_TRUE(TrybyEkranu().DodajLinieUzytPierwszy);
  EXPECT_FALSE(TrybyEkranu().DodajLinieUzyt);
  // Again nearest to 0,0 and 28 px in x from the other point, so both ends would be the same
  // point. The mode ends without storing a line.
  Klik(2, -1);
  EXPECT_FALSE(TrybyEkranu().DodajLinieUzytPierwszy);
  EXPECT_FALSE(TrybyEkranu().DodajLinieUzyt);
  EXPECT_EQ(NMT.IloscLinii, 0);
}

TEST_F(Tryby, WidthModeKeepsTheEntryOfTheLastMoveNearTheRoute) {
  // the route is the x axis from 0 to 1000: station = x, distance = |y|
  PortyEkranu().WskazElementTrasy = [](double x, double y) {
    TElementTrasyWskazany e;
    e.Jest = true;
    e.Pik = x;
    e.Odleglosc = std::abs(y);
    e.Rodzaj = 'A';
    e.Indeks = 0;
    return e;
  };
  // The first number of each entry is its station: 100 and 300.
  OdKrawL = {{100.0f, 3.0f, 0.0f}, {300.0f, 4.0f, 0.0f}};
  TrybyEkranu().ZmienKrawL = true;
  RuchMyszyRysT(K(295), W(5));
  // Station 295 is 5 m from the entry at 300 and 195 m from the one at 100, so the move picks
  // index 1.
  EXPECT_EQ(StanMyszy().IndeksWiersza, 1);
  // 150 m off the route the click still changes entry 1 (the value port declines: its answer)
  KlikniecieRysT(K(20), W(150));
  EXPECT_TRUE(TrybyEkranu().ZmienKrawL);
  // Station 20 is nearest to entry 0, so an index still at 1 shows that the click used the pick of
  // the earlier move. That is why the click was sent without a move of its own.
  EXPECT_EQ(StanMyszy().IndeksWiersza, 1);
  ASSERT_FALSE(komunikaty_.empty());
  // a hint 100 m or more off the route asks for a station
  podglad_.ClearCalls();
  // Exactly 100 m, the first distance that counts as off the route.
  RuchMyszyRysT(K(20), W(100));
  EXPECT_TRUE(Napis("Wskaż kraw. do zmiany"));
}

TEST_F(Tryby, CrossSectionClicksOnOnePointGiveASecondPoint10MetresEast) {
  double x1 = 0, x2 = 0, y2 = 0;
  PortyEkranu().PokazPrzekroj = [&](double a, double, double c, double d, bool) {
    x1 = a;
    x2 = c;
    y2 = d;
  };
  TrybyEkranu().PodgladPrzekroju = true;
  Klik(20, 30);
  EXPECT_TRUE(TrybyEkranu().PodgladPrzekrojuPunkt);
  Klik(20, 30);
  EXPECT_EQ(x1, 20);
  // 20 + 10 = 30 in x, with y left at 30, so two equal clicks still give a section with a length
  // and a direction.
  EXPECT_EQ(x2, 30);
  EXPECT_EQ(y2, 30);
  EXPECT_TRUE(TrybyEkranu().PodgladPrzekroju);  // armed again for the next section
}

TEST_F(Tryby, ModesArmedTogetherAllDrawAndTheClickServesTheFirst) {
  NMT.DodajPunkt(P(0, 0, 0));
  NMT.DodajPunkt(P(100, 0, 0));
  NMT.DodajPunkt(P(0, 100, 0));
  TLiniaNMT l;
  // Only the second end is set; the first keeps its default, point 0. The 100,00m readout below
  // confirms the line runs from 0,0 to 100,0.
  l.PunktB = 1;
  NMT.KonceZPunktow(l);
  NMT.DodajLinie(l);
  TTrojkatNMT t;
  // The nine numbers are x, y, z of the three corners in turn.
  NMT.UstawRogi(t, {0, 0, 0, 100, 0, 0, 0, 100, 0});
  NMT.DodajTrojkat(t);
  TrybyEkranu().WskazLinie = true;
  TrybyEkranu().SchowekTrojkatow = true;
  // The cursor is 2 px from the line and inside the triangle (50 + 2 is less than 100), so both
  // modes have something to show.
  RuchMyszyRysT(K(50), W(2));
  EXPECT_TRUE(Napis("Nr linii.=1;  dług.=100,00m"));
  EXPECT_TRUE(Napis("  nr trojkata=0"));
  KlikniecieRysT(K(50), W(2));
  EXPECT_EQ(StanMyszy().TrojkatTEREN, 0);
  // rfind with position 0 tests the start of the message only; the rest of the text is left open.
  EXPECT_EQ(komunikaty_.back().rfind("TNrT:=0   XYZ   1(0;0;0)-", 0), 0u);
  // the delete readout numbers the same line from 0
  TrybyEkranu() = {};
  TrybyEkranu().UsunLinieUzyt = true;
  // Calls recorded by the earlier moves are dropped, so the text found must come from the next
  // move.
  podglad_.ClearCalls();
  RuchMyszyRysT(K(50), W(2));
  EXPECT_TRUE(Napis("Usunąć nr =0?"));
}

TEST_F(Tryby, OverlappingCalculationTrianglesReadTheLaterOne) {
  TTroj2Z a, b;
  a.P = {TPunkt2Z{0, 0, 0, 0}, TPunkt2Z{100, 0, 0, 0}, TPunkt2Z{0, 100, 0, 0}};
  b.P = {TPunkt2Z{0, 0, 0, 0}, TPunkt2Z{50, 0, 0, 0}, TPunkt2Z{0, 50, 0, 0}};
  Troj2Z.Dodaj(a);
  Troj2Z.Dodaj(b);
  TrybyEkranu().WskazTroj2Z = true;
  // Triangle a covers x + y up to 100 and b up to 50. Here the sum is 20, inside both, and the
  // later index 1 wins.
  RuchMyszyRysT(K(10), W(10));
  EXPECT_EQ(StanMyszy().Troj2ZWskazany, 1);
  // The sum is 70, outside b but inside a, so the pick falls back to index 0.
  RuchMyszyRysT(K(60), W(10));
  EXPECT_EQ(StanMyszy().Troj2ZWskazany, 0);
}

TEST_F(Tryby, ShiftReadoutAndClickNeedTheRouteWithin100Metres) {
  int32_t polowki = 0;
  PortyEkranu().WskazElementTrasy = [](double x, double y) {
    TElementTrasyWskazany e;
    e.Jest = true;
    e.Pik = x;
    e.Odleglosc = std::abs(y);
    e.Rodzaj = 'A';
    e.Indeks = 0;
    return e;
  };
  PortyEkranu().PokazPolowkiNaPik = [&](double) { ++polowki; };
  // The limit is strict: at 100 m neither the readout nor the click does anything, while at 99 m
  // the click calls the port once.
  RuchMyszyShiftRysT(K(10), W(100));
  KlikniecieShiftRysT(K(10), W(100));
  EXPECT_TRUE(podglad_.CallsOf(plat::CallKind::TextOut).empty());
  EXPECT_EQ(polowki, 0);
  KlikniecieShiftRysT(K(10), W(99));
  EXPECT_EQ(polowki, 1);
  // on an arc whose fall is 1.99 % or less: no ramps; no rows and no ramps: the default fall
  TRampa r;
  // Sits exactly on the limit, so this ramp must still read as no ramps. The row list is emptied
  // as well to bring out the default fall.
  r.SpLuk = -1.99f;
  Rampy = {r};
  Spadki.clear();
  RuchMyszyShiftRysT(K(10), W(50));
  EXPECT_TRUE(Napis("brak ramp "));
  EXPECT_TRUE(Napis("Spadek domyślny (startowy)"));
  // Element index 0 is shown as [1], and kind 'A' as a circular arc.
  EXPECT_TRUE(Napis(" Elem. trasy [1]: Łuk kołowy  l=0,00[m]  (0,00[m] 0,00%)"));
}

// ---- the edit panel ---------------------------------------------------------------------------------

void Wiersze(const std::vector<std::string>& wartosci) {
  // Column 1 holds the values and column 0 the row labels. Rows past the end of the list are not
  // written and keep their text.
  for (size_t r = 0; r < wartosci.size(); ++r) PanelEdycji().Dane.SetCells(1, static_cast<int32_t>(r), wartosci[r]);
}

TEST_F(Tryby, PanelWriteBackTable) {
  TRzednaGlowna g;
  // Four main levels, 100 to 103. References count from 1, so P3 means 102 and P9 has no level.
  for (int i = 0; i < 4; ++i) {
    g.Rzedna = 100.0 + i;
    RzedneGlowne.Dodaj(g);
  }
  struct Przypadek {
    const char* nazwa;
    const char* typ;
    std::vector<std::string> wartosci;
    bool ok;
    std::string komunikat;  // empty: not checked
  };
  // The cases run in order on one model. A rejected value is quoted in the message with the label
  // of its row, for example "x5" in the fifth row, R.
  const std::vector<Przypadek> przypadki = {
      {"letters in X(N)", "Punkt teren", {"abc", "10", "1", ""}, false, "Wymagana dana liczbowa abc poz. X(N)!"},
      {"Pik with a comma", "Punkt proj. domiar", {"12,5", "3", "1", ""}, true, ""},
      {"Pik with a point", "Punkt proj. domiar", {"14.5", "3", "1", ""}, true, ""},
      {"a reference to no main level", "Punkt proj.", {"1", "2", "P9", ""}, false,
       "Brak definicji rzędnej głównej o podanym numerze."},
      {"R checked like the other numbers", "Siatka łuk", {"1", "2", "3", "4", "x5", "0", "90"}, false,
       "Wymagana dana liczbowa x5 poz. R!"},
      {"lV checked", "Siatka", {"1", "2", "3", "5", "?", "0"}, false, "Wymagana dana liczbowa ? poz. lV!"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    std::string k;
    // Index -1 opens the panel for a new object rather than for an existing one.
    EkranEdit.OtworzPanelEdycji(p.typ, -1, k, "");
    Wiersze(p.wartosci);
    TWynikWpisu w;
    EkranEdit.ZapiszPanelEdycji(w);
    EXPECT_EQ(w.Ok != 0, p.ok) << w.Komunikat;
    if (!p.komunikat.empty()) {
      EXPECT_EQ(w.Komunikat, p.komunikat);
    }
  }
  // "p3" as typed is the stored level text of a design point
  std::string k;
  EkranEdit.OtworzPanelEdycji("Punkt proj.", -1, k, "");
  Wiersze({"1", "2", "p3", ""});
  TWynikWpisu w;
  EkranEdit.ZapiszPanelEdycji(w);
  EXPECT_EQ(w.Ok, 1) << w.Komunikat;
  EXPECT_EQ(ObiektEdytowany.TekstRzednej, "p3");
  EXPECT_EQ(ObiektEdytowany.P1.Z, 102.0);
  // Only the two "Punkt proj. domiar" cases were accepted, and they were stored in table order:
  // first the comma value, then the one with a point.
  EXPECT_EQ(PktDom.Ilosc, 2);
  EXPECT_FLOAT_EQ(PktDom[0].Pik, 12.5f);
  EXPECT_FLOAT_EQ(PktDom[1].Pik, 14.5f);
}

TEST_F(Tryby, PanelStoresMainLevelTextsAnglesAndKeepsRowsOnASeparator) {
  TRzednaGlowna g;
  for (int i = 0; i < 4; ++i) {
    g.Rzedna = 100.0 + i;
    RzedneGlowne.Dodaj(g);
  }
  char rodzaj = ' ';
  // The port notes the kind it was called with and reports success itself, so the panel's work can
  // be checked without building the object.
  PortyEkranu().DodajZWartosci = [&](char r, TWynikWpisu& w) {
    rodzaj = r;
    w.Ok = 1;
  };
  std::string k;
  EkranEdit.OtworzPanelEdycji("Siatka łuk", -1, k, "Dodaj");
  EXPECT_EQ(k, "Dodaj");
  EXPECT_EQ(PanelEdycji().Operacja, "Dodaj");
  Wiersze({"10", "20", "p3", "5", "7", "0", "90"});
  TWynikWpisu w;
  EkranEdit.ZapiszPanelEdycji(w);
  EXPECT_EQ(w.Ok, 1);
  EXPECT_EQ(rodzaj, 'A');
  EXPECT_EQ(ObiektEdytowany.TekstRzednej, "5");  // the text of the last level row read
  // The third row gave the first corner its level from P3, even though the stored text is that of
  // a later row.
  EXPECT_EQ(ObiektEdytowany.Rzedne[0].Indeks, NumerRzednej("P3"));
  EXPECT_EQ(ObiektEdytowany.P1.Z, WartoscRzednej(NumerRzednej("P3")));
  // Angles are typed in degrees and kept as float radians, so the expected value is narrowed to
  // float before the exact comparison.
  EXPECT_EQ(ObiektEdytowany.Kat2, static_cast<float>(90 * 3.141592654 / 180));
  // The first row, X(N), is the northing: it goes to Y of the drawing, less the route offset.
  EXPECT_EQ(ObiektEdytowany.P1.Y, 10 - DaneUstawieniaTrasy.PrzesY2);
  EXPECT_EQ(PanelEdycji().Dane.Cells(1, 0), "");  // emptied after an add, panel open
  EXPECT_TRUE(PanelEdycji().Widoczny);
  // a separator keeps the rows; Wstaw then stores nothing and empties the values
  EkranEdit.OtworzPanelEdycji("-", -1, k, "");
  EXPECT_EQ(PanelEdycji().Dane.Cells(0, 4), "R");
  Wiersze({"1", "2", "3", "4", "5", "6", "7"});
  // Set back to blank so that a second call of the port would show.
  rodzaj = ' ';
  EkranEdit.ZapiszPanelEdycji(w);
  EXPECT_EQ(w.Ok, 1);
  EXPECT_EQ(rodzaj, ' ');
  EXPECT_EQ(PanelEdycji().Dane.Cells(1, 4), "");
}

TEST_F(Tryby, PanelAddsAndChangesATerenPointAndKeepsPikOnAClear) {
  std::string k;
  EkranEdit.OtworzPanelEdycji("Punkt teren", -1, k, "");
  // Rows are northing, easting, level and name, so 20 ends up in Y and 10 in X.
  Wiersze({"20", "10", "5", "p1"});
  TWynikWpisu w;
  EkranEdit.ZapiszPanelEdycji(w);
  ASSERT_EQ(w.Ok, 1) << w.Komunikat;
  ASSERT_EQ(TEREN.IloscPunktow, 1);
  EXPECT_EQ(TEREN.Punkty[0].X, 10 - DaneUstawieniaTrasy.PrzesX2);
  EXPECT_EQ(TEREN.Punkty[0].Y, 20 - DaneUstawieniaTrasy.PrzesY2);
  // the edit mode's click opens it filled for a change; "Zmień" closes it
  TrybyEkranu().EdytujPunktT = true;
  // 3 m beside the stored point, taken from its own coordinates because the route offsets have
  // already been subtracted there.
  Klik(TEREN.Punkty[0].X + 3, TEREN.Punkty[0].Y);
  EXPECT_TRUE(PanelEdycji().Widoczny);
  EXPECT_EQ(PanelEdycji().Operacja, "Edycja");
  EXPECT_EQ(PanelEdycji().NapisWstaw, "Zmień   ");
  EXPECT_FALSE(PanelEdycji().TypWlaczony);
  EXPECT_EQ(PanelEdycji().Dane.Cells(1, 3), "p1");
  // Only the level row is changed, with a decimal comma; the write-back must update point 0 with
  // 7.5.
  PanelEdycji().Dane.SetCells(1, 2, "7,5");
  EkranEdit.ZapiszPanelEdycji(w);
  EXPECT_EQ(w.Ok, 1) << w.Komunikat;
  EXPECT_EQ(TEREN.Punkty[0].Z, 7.5);
  EXPECT_FALSE(PanelEdycji().Widoczny);
  // the offset-point rows after a TEREN point keep the old texts in Pik and Odc
  EkranEdit.OtworzPanelEdycji("Punkt teren", -1, k, "");
  Wiersze({"1", "2", "3", "x"});
  EkranEdit.OtworzPanelEdycji("Punkt proj. domiar", -1, k, "");
  EXPECT_EQ(PanelEdycji().Dane.Cells(0, 0), "Pik");
  EXPECT_EQ(PanelEdycji().Dane.Cells(1, 0), "1");
  EXPECT_EQ(PanelEdycji().Dane.Cells(1, 2), "");
}

TEST(PrzyciskiPanelu, ArrowCornersAreFractionsCutToWholePixels) {
  // Fractions are cut, not rounded: 10.5 becomes 10.
  const auto l = StrzalkaPrzycisku('L', 21, 17);
  EXPECT_EQ(l[0].x, 10);  // 0.5 * 21 = 10.5
  EXPECT_EQ(l[0].y, 5);   // 0.3 * 17 = 5.1
  EXPECT_EQ(l[2].x, 3);   // 0.15 * 21 = 3.15
  EXPECT_EQ(l[3].y, 16);  // 0.95 * 17 = 16.15
  const auto g = StrzalkaPrzycisku('G', 20, 20);
  EXPECT_EQ(g[2].x, 10);
  EXPECT_EQ(g[2].y, 3);
  // Down and right mirror up and left: the tip at 3 on a 20 px button becomes 20 - 3 = 17.
  EXPECT_EQ(StrzalkaPrzycisku('D', 20, 20)[2].y, 17);
  EXPECT_EQ(StrzalkaPrzycisku('P', 20, 20)[2].x, 17);
}

}  // namespace
}  // namespace pelago
