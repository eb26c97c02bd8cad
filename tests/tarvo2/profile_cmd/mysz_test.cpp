// Mouse work on the profile with synthetic pixels: picks, hover marks, insertion by pointing
// and at a set grade, the release actions of the pick modes.
#include <cmath>
#include <map>

#include "common/platform/recording_canvas.h"
#include "common/text/numbers.h"
#include "polecenia_wspolne.h"
#include "tarvo2/core/widok_niwelety_stan.h"
#include "tarvo2/profile/ekran_n.h"
#include "tarvo2/profile/mysz_n.h"
#include "tarvo2/profile/obiekty_n.h"
#include "tarvo2/profile/opcje_n.h"

using namespace tarvo2;

namespace {

// Adds a recording canvas and a fixed view to the command fixture. A test centres the view with
// Srodek, turns station and level into pixels with X and Y, sends a mouse move or release, then
// reads the drawn texts, the status panels and the edited tables.
class MyszTest : public PoleceniaTest {
 protected:
  void SetUp() override {
    PoleceniaTest::SetUp();
    PrzywrocDomyslneZnacznikiN();
    ZnacznikiN().Plotno = &plotno;
    // A refresh empties the record, so the canvas holds only what was drawn after the latest one.
    ZnacznikiN().OdswiezEkran = [this] { plotno.ClearCalls(); };
    ZnacznikiN().PasekStanu = [this](int32_t p, const std::string& t) { pasek[p] = t; };
    // An entry is the kind letter and the index in the object list, for example K0.
    PortyPolecen().PokazObiekt = [this](int32_t nr, char r) {
      pokazane.push_back(std::string(1, r) + std::to_string(nr));
    };
    WidokN.SkalaWidokuN = 20.0;  // 1 sheet cm = 50 pixels
    // Half of the canvas's 1000 by 600 pixels; change these together with the size given to
    // plotno.
    WidokN.PolSzerokosciEkranu = 500;
    WidokN.PolWysokosciEkranu = 300;
    WidokN.SzerokoscPodgladu = 1000;
  }
  void TearDown() override {
    // The marker hooks point at plotno and capture this, so they are restored before the fixture's
    // members are destroyed.
    PrzywrocDomyslneZnacznikiN();
    PoleceniaTest::TearDown();
  }
  // View centred on a station and level.
  void Srodek(double pik, double rze) {
    WidokN.SrodekWidokuXN = PikNaX(pik);
    WidokN.SrodekWidokuYN = RzednaNaY(rze);
  }
  int32_t X(double pik) { return EkranN.PikNaEkranX(pik); }
  // The station is needed as well, because a variable reference level shifts the row by an amount
  // that depends on it.
  int32_t Y(double pik, double rze) { return EkranN.RzednaNaEkranY(pik, rze); }
  std::vector<std::string> Teksty() const {
    std::vector<std::string> t;
    for (const auto& c : plotno.CallsOf(plat::CallKind::TextOut)) t.push_back(c.text);
    return t;
  }
  bool JestTekst(const std::string& s) const {
    for (const auto& t : Teksty())
      if (t == s) return true;
    return false;
  }

  plat::RecordingCanvas plotno{1000, 600};
  std::map<int32_t, std::string> pasek;
  std::vector<std::string> pokazane;
};

}  // namespace

TEST_F(MyszTest, TheFirstOfTwoObjectsAtOnePlaceIsPicked) {
  ProstaNiweleta();
  Srodek(100, 102);
  EdycjaObiektN.DodajObiektPik('K', "a", 100, 102);
  EdycjaObiektN.DodajObiektPik('I', "b", 100, 102);
  const WynikWskazania w = EkranN.ZnajdzObiekt(X(100), Y(100, 102));
  EXPECT_TRUE(w.Znaleziony);
  EXPECT_EQ(w.Nr, 0);
  // a cursor 1.2 sheet cm (60 px) away finds nothing but names the nearest
  const WynikWskazania d = EkranN.ZnajdzObiekt(X(100) + 60, Y(100, 102));
  EXPECT_FALSE(d.Znaleziony);
  // Nr names the nearest object even on a miss, so code that uses it has to look at Znaleziony
  // first.
  EXPECT_EQ(d.Nr, 0);
}

TEST_F(MyszTest, ASwitchedOffKindCannotBePicked) {
  ProstaNiweleta();
  Srodek(100, 102);
  EdycjaObiektN.DodajObiektPik('K', "a", 100, 102);
  // The object lies exactly under the cursor, so hiding its strip is the only reason for the miss.
  UstawPas(pKrat, false);
  Wykonaj("z");
  ASSERT_TRUE(JestTrybN(trybZmienObiektN));
  EkranN.RuchMyszy(X(100), Y(100, 102));
  EXPECT_EQ(WskazanyPunktN.Znaleziony, 0);
  EXPECT_EQ(WskazanyPunktN.Nr, 0);
  EXPECT_TRUE(JestTekst("Wskaż obiekt do edycji!"));
  EkranN.ZwolnienieMyszy(X(100), Y(100, 102));
  EXPECT_TRUE(pokazane.empty());
  EXPECT_TRUE(JestTrybN(trybZmienObiektN));  // stays on when nothing was picked
  UstawPas(pKrat, true);
  // The move is sent again so that the pick is made anew, now with the kind switched on, before
  // the button is released.
  EkranN.RuchMyszy(X(100), Y(100, 102));
  EXPECT_EQ(WskazanyPunktN.Znaleziony, 1);
  EXPECT_EQ(pasek[2], "a  Pik.=100,00[m]; Rzed.=102,00[m]. Naciśnij LEWY klawisz myszy aby wybrać.");
  EkranN.ZwolnienieMyszy(X(100), Y(100, 102));
  EXPECT_EQ(pokazane, std::vector<std::string>{"K0"});
  EXPECT_FALSE(JestTrybN(trybZmienObiektN));
}

TEST_F(MyszTest, ObjectsArePickedWhereTheVariableReferenceLevelDrawsThem) {
  ProstaNiweleta();
  Srodek(300, 102);
  kGNiw.PPZmienny = 1;
  ListaZmiennyPP = {{0.0, 250.0f, static_cast<float>(WidokN.PoziomPP + 3), 0.0f}};
  // Has to follow the filling of the list and come before any shift is read, since the shift at
  // station 300 depends on that list.
  PrzeliczZmiennyPP();
  ASSERT_NE(PrzesuniecieZmiennyPP(PikNaX(300)), 0.0);
  EdycjaObiektN.DodajObiektPik('K', "k", 300, 101);
  // drawn lowered: the unshifted row is far from the mark
  const int32_t y = Y(300, 101);
  EXPECT_NE(y, EkranY(RzednaNaY(101)));
  EXPECT_TRUE(EkranN.ZnajdzObiekt(X(300), y).Znaleziony);
  // The same level without the shift gives a row where nothing is drawn, and picking there has to
  // miss.
  EXPECT_FALSE(EkranN.ZnajdzObiekt(X(300), EkranY(RzednaNaY(101))).Znaleziony);
}

TEST_F(MyszTest, HoveringWithTheVariableReferenceLevelNamesItsEntryInPanelOne) {
  ProstaNiweleta();
  Srodek(300, 102);
  // off: panel 1 is left alone
  EkranN.RuchMyszy(X(300), Y(300, 101));
  // Uses count, because pasek[1] would create the entry it is looking for.
  EXPECT_EQ(pasek.count(1), 0u);
  // one entry from station 250 on, 3 m above the sheet's reference level
  kGNiw.PPZmienny = 1;
  ListaZmiennyPP = {{0.0, 250.0f, static_cast<float>(WidokN.PoziomPP + 3), 0.0f}};
  PrzeliczZmiennyPP();
  // Station 300 is past the entry at 250, so it gets index 0 and a shift of 3,00. Station 200
  // comes before it and gets index -1 and 0,00.
  const struct {
    double pik;
    const char* pozycja;
  } przypadki[] = {{300, "   pozX=0 dy= 3,00"}, {200, "   pozX=-1 dy= 0,00"}};
  for (const auto& p : przypadki) {
    const int32_t x = X(p.pik);
    EkranN.RuchMyszy(x, Y(p.pik, 101));
    // The expected station is computed back from the pixel, because rounding to whole pixels moves
    // it slightly away from p.pik.
    EXPECT_EQ(pasek[1], "Pik = " + txt::FormatFloat("#####0.00", EkranNaPik(x)) + p.pozycja)
        << p.pik;
    EXPECT_NEAR(EkranNaPik(x), p.pik, 0.5);
  }
}

TEST_F(MyszTest, InsertingBetweenPlainVerticesByPointing) {
  ProstaNiweleta();
  Srodek(100, 102);
  EXPECT_EQ(Wykonaj("dw"), "Dodaj wierzchołek niwelety.");
  const int32_t x = X(100), y = Y(100, 103);
  EkranN.RuchMyszy(x, y);
  // The mouse code sees only pixels, so the expected values start from the same rounded position.
  // At s = 100 and z = 103 the grades would be i1 = 3 % from the vertex at level 100 and i2 = 1 %
  // up to the one at 104.
  const double s = EkranNaPik(x), z = EkranNaRzedna(y, x);
  const std::string i1 = LiczbaD((z - 100) / s * 100), i2 = LiczbaD((104 - z) / (200 - s) * 100);
  EXPECT_TRUE(JestTekst("i1=" + i1 + "%; l1=" + LiczbaD(s) + "[m]"));
  EXPECT_TRUE(JestTekst("i2=" + i2 + "%; l2=" + LiczbaD(200 - s) + "[m]"));
  EkranN.ZwolnienieMyszy(x, y);
  ASSERT_EQ(WierszeNiwelety.size(), 4u);
  EXPECT_EQ(WierszeNiwelety[1].Pik, LiczbaD(s));
  EXPECT_EQ(WierszeNiwelety[1].Rze, LiczbaD(z));
  EXPECT_NEAR(TekstNaLiczbeNiw(WierszeNiwelety[1].Rze), 103.0, 0.05);
  EXPECT_TRUE(JestTrybN(trybDodajWierzcholekN));  // stays on for the next point
  // One undo step takes the whole insertion back.
  ASSERT_TRUE(NUndoRedo.Cofnij());
  EXPECT_EQ(WierszeNiwelety.size(), 3u);
}

TEST_F(MyszTest, BesideACurveOnlyOnTheTangentAndNeverOnTheCurve) {
  // R = 1000 at 200 between grades of +2 % and -2 %: a circle tangent to both, T = R tan(a)
  // = 20 m along each tangent of direction a = atan(0.02), so the curve starts near 180
  Niweleta({{0, 100, 0}, {200, 104, 1000}, {400, 100, 0}});
  Teren({{0, 99}, {400, 101}});
  ASSERT_TRUE(wlNiw.Poprawna);
  // Elements hold horizontal stations, so the 20 m along the slope shrink to 19.996 and the curve
  // starts at 180.004.
  ASSERT_NEAR(ElementyNiwelety[1].PikPLK, 200.0 - 20.0 * std::cos(std::atan(0.02)), 1e-6);
  Srodek(150, 103);
  Wykonaj("dw");
  // The tangent is at about 103 here; the cursor is put at 110 so that a level taken from the
  // cursor would show.
  EkranN.RuchMyszy(X(150), Y(150, 110));
  EXPECT_TRUE(JestTekst("UWAGA! Wprowadzenie punktu tylko"));
  const double s = EkranNaPik(X(150));
  EkranN.ZwolnienieMyszy(X(150), Y(150, 110));
  ASSERT_EQ(WierszeNiwelety.size(), 4u);
  // on the tangent at the cursor's station, whatever the cursor's level
  EXPECT_EQ(WierszeNiwelety[1].Rze, LiczbaD(100 + 0.02 * s));
  NUndoRedo.Cofnij();
  // Recomputed after the undo, so that the curve is in place again when the mouse points at
  // station 200.
  PrzeliczNiwelety();
  Srodek(200, 103);
  EkranN.RuchMyszy(X(200), Y(200, 103));
  EXPECT_TRUE(JestTekst("Nie można wprowadzać punktu na łuku pionowym!"));
  EkranN.ZwolnienieMyszy(X(200), Y(200, 103));
  EXPECT_EQ(WierszeNiwelety.size(), 3u);
}

TEST_F(MyszTest, AtASetGradeTheLevelIsCutNotRounded) {
  ProstaNiweleta();
  Srodek(50, 101);
  Wykonaj("ds(2)");
  const int32_t x = X(33.337), y = Y(33.337, 106);  // cursor above the tangent from A
  const double s = EkranNaPik(x);
  // The level is cut to two decimals first and the station then follows from the cut level, which
  // keeps the vertex on the grade. With s = 33.35 the level 100.667 becomes 100.66 and the station
  // 0.66 / 0.02 = 33.
  const double z = std::trunc((100 + 0.02 * s) * 100) / 100;
  EkranN.ZwolnienieMyszy(x, y);
  // This mode ends after one point, unlike plain insertion with dw.
  EXPECT_FALSE(JestTrybN(trybDodajWierzcholekSpadekN));
  ASSERT_EQ(WierszeNiwelety.size(), 4u);
  EXPECT_EQ(WierszeNiwelety[1].Rze, LiczbaD(z));
  EXPECT_EQ(WierszeNiwelety[1].Pik, LiczbaD((z - 100) / 0.02));
  // a grade of 0 means 20 %; a cursor below A gives a falling level
  NUndoRedo.Cofnij();
  PrzeliczNiwelety();
  Wykonaj("ds(0)");
  // At s2 = 10 the 20 % grade gives 100 - 2 = 98: the cursor decides the direction, not the level
  // itself.
  const int32_t y2 = Y(10, 95);
  const double s2 = EkranNaPik(X(10));
  EkranN.ZwolnienieMyszy(X(10), y2);
  ASSERT_EQ(WierszeNiwelety.size(), 4u);
  const double z2 = std::trunc((100 - 0.2 * s2) * 100) / 100;
  EXPECT_EQ(WierszeNiwelety[1].Rze, LiczbaD(z2));
}

TEST_F(MyszTest, DeletingLinesKeepsTheMode) {
  ProstaNiweleta();
  Srodek(100, 102);
  EdycjaObiektN.DodajLiniaWsp(0, 50, 101, 150, 101, 0.2f);
  EdycjaObiektN.DodajLiniaWsp(0, 50, 103, 150, 103, 0.2f);
  Wykonaj("ul");
  EkranN.RuchMyszy(X(100), Y(100, 103));
  EXPECT_EQ(WskazanyPunktN.Nr, 1);
  EXPECT_EQ(plotno.CallsOf(plat::CallKind::Rectangle).size(), 2u);  // a square at each end
  EkranN.ZwolnienieMyszy(X(100), Y(100, 103));
  // The line at 103 is gone, and the one at 101 has moved down to index 0.
  ASSERT_EQ(LinieN.size(), 1u);
  EXPECT_DOUBLE_EQ(LinieN[0].Rze1, 101.0);
  EXPECT_TRUE(JestTrybN(trybUsunLinieN));
  // No mouse move is sent first, so the release has to find the line under the cursor by itself.
  EkranN.ZwolnienieMyszy(X(100), Y(100, 101));
  EXPECT_TRUE(LinieN.empty());
  EXPECT_TRUE(JestTrybN(trybUsunLinieN));
}

TEST_F(MyszTest, DeletingAVertexAsksFirst) {
  ProstaNiweleta();
  Srodek(200, 104);
  Wykonaj("uw");
  EkranN.RuchMyszy(X(200), Y(200, 104));
  EXPECT_EQ(pasek[2], "Pik.=200,00[m]; Rzed.=104,00[m]. USUŃ? Naciśnij LEWY klawisz myszy aby USUNĄĆ.");
  // Answering no keeps the three rows, yet the mode ends all the same.
  odpowiedz = false;
  EkranN.ZwolnienieMyszy(X(200), Y(200, 104));
  EXPECT_EQ(WierszeNiwelety.size(), 3u);
  EXPECT_EQ(pytania.size(), 1u);
  EXPECT_FALSE(JestTrybN(trybUsunWierzcholekN));
}

TEST_F(MyszTest, CtrlReadoutAndTheSectionNearby) {
  ProstaNiweleta();
  Srodek(100, 102);
  // With the cursor at 100 the section at 96 is 4 m away and the one at 120 is 20 m away, so 96 is
  // named as the near one and both as the neighbours.
  przekroje = {96, 120};
  std::vector<int32_t> pokazanePP;
  // The hook refers to a local vector and must not be called after the test body; TearDown puts
  // the default back.
  ZnacznikiN().PokazPrzekrojNr = [&](int32_t nr) { pokazanePP.push_back(nr); };
  EkranN.InfoPrzekroj(X(100), Y(100, 102));
  const double s = EkranNaPik(X(100));
  EXPECT_TRUE(JestTekst("PP =" + Funkcje.PikietazNaTekst(96) + " podwójne kliknięcie"));
  EXPECT_TRUE(JestTekst("( " + Funkcje.PikietazNaTekst(96) + "   -   " +
                        Funkcje.PikietazNaTekst(120) + " )"));
  EXPECT_TRUE(JestTekst("PIK.  " + Funkcje.PikietazNaTekst(s)));
  EkranN.PokazPrzekroj(X(100));
  // The hook gets the index in the list of sections, not the station.
  EXPECT_EQ(pokazanePP, std::vector<int32_t>{0});
  EkranN.PokazPrzekroj(X(150));  // none within 10 m
  EXPECT_EQ(pokazanePP.size(), 1u);
}

TEST_F(MyszTest, ShiftReadoutOfGradeAndTerrain) {
  ProstaNiweleta();
  Srodek(100, 102);
  EkranN.InfoKursor(X(100), Y(100, 102));
  const double s = EkranNaPik(X(100));
  WynikRzednej n, t;
  // The expected levels are calculated at the station of the rounded pixel, the one the readout
  // works with, and not at exactly 100.
  RzednaNiweletyGlownej(n, s);
  RzednaTerenuNiwelety(t, s);
  EXPECT_EQ(pasek[0], "Pik. = " + Funkcje.PikietazNaTekst(s) + "; N. = " + LiczbaD(n.Rzedna) +
                          "; T. = " + LiczbaD(t.Rzedna));
  EXPECT_TRUE(JestTekst("NIW.   Rze. = " + LiczbaD(n.Rzedna)));
  EXPECT_TRUE(JestTekst("TER.   Rze. = " + LiczbaD(t.Rzedna)));
}
