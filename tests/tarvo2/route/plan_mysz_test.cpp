// Mouse work and typed commands of the plan on a computed route: readouts under the cursor with
// their distance limits, the two-click distance and scan scaling, cross-fall rows added and
// deleted by clicking, the jump to a cross-section, and the command line's words.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/platform/dialogs.h"
#include "common/platform/recording_canvas.h"
#include "common/text/numbers.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/plan_stan.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/raporty_trasy.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/route/plan_ekran.h"
#include "tarvo2/route/plan_polaczenia.h"
#include "tarvo2/route/plan_rysuj.h"

namespace tarvo2 {
namespace {

// Expected chainage texts go through the program's own formatter, so these tests follow its
// chainage layout instead of fixing one of their own.
std::string P(double pik) { return Funkcje.PikietazNaTekst(pik); }

// Drives EkranT through clicks, cursor moves and typed words, and reads the result from three
// places: the texts recorded on the screen canvas, the collected messages, and the global route
// and mode variables. Those globals outlive a test, which is why the setup puts the project, the
// view, the callbacks and the report back to a known state before the first step.
class PlanMysz : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyProjekt();
    UstawWidokPoczatkowyT(800, 600);
    SkalaEkranuT = 100.0;  // 0.1 m a pixel, (0, 0) at pixel (400, 300)
    // The callback tables are emptied before the fixture installs its own, so a callback left by
    // an earlier test cannot take part in this one.
    PolaczeniaPlanu = {};
    WarstwyPlanu = {};
    PolaczeniaEkranuT = {};
    // Gives the plan its drawing surface and size whenever it asks for a bitmap; 800 x 600 must
    // agree with the centre pixel (400, 300) used by K and W.
    PolaczeniaPlanu.PrzygotujBitmape = [this] {
      PlotnoT = &bitmapa;
      SzerokoscEkranuT = 800;
      WysokoscEkranuT = 600;
    };
    // Counts redraws and drops the texts recorded so far. After a handler that refreshes first and
    // then writes its readout, the canvas holds that readout alone, which lets a test assert that
    // a text is gone.
    PolaczeniaPlanu.OdswiezEkran = [this] {
      ++odswiezenia;
      ekran.ClearCalls();
    };
    PlotnoEkranuT = &ekran;
    // Result lines are kept in order, so back() is the answer to the latest command or click.
    PolaczeniaEkranuT.Komunikat = [this](const std::string& t) { komunikaty.push_back(t); };
    // The default report is shared by the whole program; emptying it lets the table tests address
    // its lines by index and count them exactly.
    RaportDomyslny().Linie.clear();
    RaportDomyslny().Pokazano = 0;
  }
  // The callbacks capture this fixture and both canvas pointers aim at its members, so they have
  // to be dropped before the fixture is destroyed.
  void TearDown() override {
    PlotnoT = nullptr;
    PlotnoEkranuT = nullptr;
    PolaczeniaPlanu = {};
    PolaczeniaEkranuT = {};
  }

  // (0, 0) - (800, 600) - (200, 1400): a right angle turning left with R = 100 at the middle
  // vertex; the first straight runs along (0.8, 0.6) from chainage 0 to 900.
  void Trasa() {
    // Vertex 0 keeps its default coordinates, the origin. WspY holds the easting, used as x in
    // these tests, and WspX the northing, used as y.
    ZalomyDane.assign(3, TZalomDane{});
    ZalomyDane[1].WspY = 800;
    ZalomyDane[1].WspX = 600;
    ZalomyDane[1].R = 100;
    ZalomyDane[2].WspY = 200;
    ZalomyDane[2].WspX = 1400;
    DaneUstawieniaTrasy.LiczbaZalomow = 3;
    DaneUstawieniaTrasy.TrasaAktualna = 0;
    // The vertices, their count and the cleared up-to-date flag must be in place before this call,
    // which computes the route from them.
    OblTrasa.ObliczTrase();
    ASSERT_TRUE(DaneUstawieniaTrasy.TrasaPoprawna);
  }

  // The pixel of a world point (nearest pixel).
  int32_t K(double x) const {
    // A metre is 1000 / 100 = 10 pixels here, so with the view centred on 0 the point x = 3 falls
    // on column 430.
    return static_cast<int32_t>(std::lround((x - SrodekEkranuXT) * 1000.0 / SkalaEkranuT + 400));
  }
  // Rows grow downwards while y grows upwards, hence the subtraction: y = 4 falls on row 300 - 40
  // = 260.
  int32_t W(double y) const {
    return static_cast<int32_t>(std::lround(300 - (y - SrodekEkranuYT) * 1000.0 / SkalaEkranuT));
  }
  // The point at chainage s of the first straight, bok metres to its left.
  double X(double s, double bok) const { return 0.8 * s - 0.6 * bok; }
  // The pair uses the direction (0.8, 0.6) and its left normal (-0.6, 0.8). Chainage 500 with 5 m
  // to the left gives (400 - 3, 300 + 4) = (397, 304).
  double Y(double s, double bok) const { return 0.6 * s + 0.8 * bok; }

  // Returns the texts recorded since the last refresh, in drawing order.
  std::vector<std::string> Teksty() const {
    std::vector<std::string> t;
    for (const auto& c : ekran.CallsOf(plat::CallKind::TextOut)) t.push_back(c.text);
    return t;
  }
  // The whole text must match, including trailing spaces.
  bool JestTekst(const std::string& s) const {
    const auto t = Teksty();
    return std::find(t.begin(), t.end(), s) != t.end();
  }
  // Compares only the beginning, for readouts whose tail is a computed value that the test does
  // not fix.
  bool JestPoczatek(const std::string& s) const {
    for (const auto& t : Teksty())
      if (t.rfind(s, 0) == 0) return true;
    return false;
  }

  // Two canvases keep the layers apart: the plan is drawn on the bitmap, the readouts under the
  // cursor on the screen, and only the latter is searched for texts.
  plat::RecordingCanvas bitmapa{800, 600};
  plat::RecordingCanvas ekran{800, 600};
  int odswiezenia = 0;
  std::vector<std::string> komunikaty;
  // Holds the decimal comma for the life of the fixture; expected texts such as "2,00" depend on
  // it.
  txt::DecimalSeparatorGuard przecinek{','};
};

// The 100 m limit is exclusive. The two cursor positions differ by a single pixel in each
// direction and fall on either side of it: 0.6 * 60.1 + 0.8 * 79.8 = 99.9 and 0.6 * 60 + 0.8 * 80
// = 100.
TEST_F(PlanMysz, ShiftReadoutNeedsTheRouteCloserThan100m) {
  Trasa();
  // from the foot at chainage 500, (-60.1, 79.8) is 99.9 m to the left, (-60, 80) 100 m
  SrodekEkranuXT = 400;
  SrodekEkranuYT = 300;
  const int32_t k1 = K(400 - 60.1), w1 = W(300 + 79.8);
  // Checks that the rounding to pixels has not moved the point over the limit; both coordinates
  // are whole tenths of a metre, which is one pixel at this scale.
  ASSERT_NEAR(std::fabs(-0.6 * (EkranT.EkranNaXT(k1) - 400) + 0.8 * (EkranT.EkranNaYT(w1) - 300)),
              99.9, 1e-6);
  EkranT.InfoKursor(k1, w1);
  EXPECT_TRUE(JestPoczatek(" Elem. trasy [1]: Prosta  l=")) << ::testing::PrintToString(Teksty());
  // The foot of the point lies at 500 - 0.8 * 60.1 + 0.6 * 79.8 = 499.8. Only the first three
  // characters of the chainage are compared, so the last decimals may vary.
  EXPECT_TRUE(JestPoczatek("Pik =" + P(499.8).substr(0, 3)));
  // No cross-fall rows were entered, so the readout falls back to the starting cross-fall of 2 %
  // on each side.
  EXPECT_TRUE(JestTekst("Spadek domyślny (startowy)"));
  EXPECT_TRUE(JestTekst("spL=2,00   spP=-2,00%"));
  const int32_t k2 = K(400 - 60), w2 = W(300 + 80);
  ASSERT_DOUBLE_EQ(-0.6 * (EkranT.EkranNaXT(k2) - 400) + 0.8 * (EkranT.EkranNaYT(w2) - 300), 100.0);
  EkranT.InfoKursor(k2, w2);
  // Nothing is written at exactly 100 m, and the texts of the first readout must be gone as well.
  EXPECT_TRUE(Teksty().empty());
}

TEST_F(PlanMysz, ArcReadoutShowsRampsFromTwoPercentOn) {
  Trasa();
  // the middle of the arc: 100 m from the centre (660, 620) towards the vertex (800, 600)
  const double d = std::hypot(140.0, 20.0);
  SrodekEkranuXT = 660;
  SrodekEkranuYT = 620;
  // The vertex is 141.42 m from the centre, so scaling the vector (140, -20) by 100 / d gives the
  // arc point (758.99, 605.86), which is pixel (1390, 441).
  const int32_t k = K(660 + 100 * 140 / d), w = W(620 - 100 * 20 / d);
  // The route computation sizes the ramp table by itself; index 1 belongs to the middle vertex and
  // has to exist before it is written.
  ASSERT_GE(RampyT.size(), 2u);
  RampyT[1].SpadekLuk = -1.98f;
  EkranT.InfoKursor(k, w);
  ASSERT_TRUE(JestPoczatek(" Elem. trasy [2]: Łuk kołowy")) << ::testing::PrintToString(Teksty());
  EXPECT_TRUE(JestTekst("brak ramp "));
  RampyT[1].SpadekLuk = 2.0f;
  EkranT.InfoKursor(k, w);
  EXPECT_FALSE(JestTekst("brak ramp "));
  EXPECT_TRUE(JestTekst("na łuku          =2,00%"));
  EXPECT_TRUE(JestPoczatek("najazd     sL ="));
  EXPECT_TRUE(JestPoczatek("zjazd         sL ="));
}

// The cursor stands at chainage 500, 5 m off the axis. The sections at 495 and 508 are both in
// reach and the one at 470 is not; the later one wins although 495 is nearer.
TEST_F(PlanMysz, CtrlReadoutAndDoubleClickTakeTheLaterOfTwoSectionsWithin10m) {
  Trasa();
  TabelaPP.assign(3, DanePrzekroju{});
  TabelaPP[0].Pikietaz = 470;
  TabelaPP[1].Pikietaz = 495;
  TabelaPP[2].Pikietaz = 508;
  int32_t pokazany = -1;
  // Records the index handed to the jump; -1 stands for no call.
  PolaczeniaEkranuT.PokazPrzekroj = [&](int32_t i) { pokazany = i; };
  const int32_t k = K(X(500, 5)), w = W(Y(500, 5));
  EkranT.InfoPrzekroj(k, w);
  EXPECT_TRUE(JestTekst("PP =" + P(508) + " podwójne kliknięcie"))
      << ::testing::PrintToString(Teksty());
  // The interval is bounded by the sections on either side of the cursor's chainage, here 495 and
  // 508.
  EXPECT_TRUE(JestTekst("Przedział " + P(495) + "   -   " + P(508)));
  EkranT.PokazPrzekroj(k, w);
  EXPECT_EQ(pokazany, 2);
  // 20 m beside the route: no jump
  pokazany = -1;
  EkranT.PokazPrzekroj(K(X(500, 20)), W(Y(500, 20)));
  EXPECT_EQ(pokazany, -1);
}

// The second point is 3 m east and 4 m north of the first, a 3-4-5 triangle. In the result line dx
// is the change in northing (4) and dy the change in easting (3), the reverse of the screen axes.
TEST_F(PlanMysz, DistanceLineGivesLengthAndTheChangesInNorthingAndEasting) {
  EkranT.WykonajPolecenie("odl");
  EXPECT_EQ(komunikaty.back(), "Zmierz odległość.");
  // The command arms the first stage, the first click arms the second, and the second click clears
  // both flags, so a third click would no longer measure.
  EXPECT_TRUE(TrybyT.TrybOdleglosc1);
  EkranT.NacisniecieMyszy(K(0), W(0));
  EXPECT_TRUE(TrybyT.TrybOdleglosc2);
  // Between the clicks a mouse move writes the running length at the cursor.
  EkranT.RuchMyszy(K(3), W(4));
  EXPECT_TRUE(JestTekst("Odl.  L = 5,00"));
  EkranT.NacisniecieMyszy(K(3), W(4));
  EXPECT_EQ(komunikaty.back(), "Odległość l = 5,00         dx = 4,00         dy = 3,00");
  EXPECT_FALSE(TrybyT.TrybOdleglosc1);
  EXPECT_FALSE(TrybyT.TrybOdleglosc2);
}

// The entered length divided by the picked length is the scale factor of the frame. The picks are
// 10 m apart and 0.05 is raised to 0.1, which gives 0.01 and turns the 200 x 100 frame into 2 x 1.
TEST_F(PlanMysz, ScanScalingRaisesTheDistanceToATenthAndRefusesCoincidentPicks) {
  wlSkan.x1 = 0;
  wlSkan.x2 = 200;
  wlSkan.y1 = 0;
  wlSkan.y2 = 100;
  // The insertion point is the fixed point of the scaling; placed on the frame's lower left
  // corner, it leaves x1 at 0.
  wlSkan.xb = wlSkan.yb = 0;
  // The bitmap has the same 2:1 proportion as the frame, so width and height give the same result
  // whichever one the scaling starts from.
  SzerokoscBitmapySkanu = 1000;
  WysokoscBitmapySkanu = 500;
  std::string zapytano;
  PolaczeniaEkranuT.PytanieWprowadz = [&](const std::string& p, std::string& w) {
    // The question arrives with the measured distance already filled in, so both the prompt and
    // the proposed value are kept for the check.
    zapytano = p + "|" + w;
    // A decimal point is accepted although the program is set to the comma.
    w = "0.05";
    return true;
  };
  // The mode flag is set directly, since this test is about the two clicks and not about the
  // command that starts them.
  TrybyT.TrybSkalowanie1 = 1;
  EkranT.NacisniecieMyszy(K(0), W(0));
  EkranT.NacisniecieMyszy(K(10), W(0));
  EXPECT_EQ(zapytano, "Wprowadź odległość między wskazanymi punktami|10,00");
  // 0.1 m over 10 m of a 200 m frame: 2 m wide, 1 m high, about the insertion point
  EXPECT_NEAR(wlSkan.x2 - wlSkan.x1, 2.0, 1e-9);
  EXPECT_NEAR(wlSkan.y2 - wlSkan.y1, 1.0, 1e-9);
  EXPECT_NEAR(wlSkan.x1, 0.0, 1e-9);

  // Message boxes go to the scripted port from here on, so the refusal can be read instead of
  // waiting for a user.
  plat::ScriptedQuestionPort port;
  plat::QuestionPortGuard g(port);
  // A copy of the whole property record: after the refusal no field may differ, not only the frame
  // corners.
  const WlasnosciSkanTrasa przed = wlSkan;
  TrybyT.TrybSkalowanie1 = 1;
  EkranT.NacisniecieMyszy(K(5), W(5));
  // The same pixel twice gives a distance of 0, from which no scale factor can be formed.
  EkranT.NacisniecieMyszy(K(5), W(5));
  ASSERT_EQ(port.Messages().size(), 1u);
  EXPECT_EQ(port.Messages()[0], "Nieprawidłowa odległość.");
  EXPECT_EQ(wlSkan, przed);
}

// The click only has to be near the route; the values of the new row come from the dialog, which
// accepts both decimal separators.
TEST_F(PlanMysz, ClickAddsACrossFallRowThroughItsDialog) {
  Trasa();
  std::vector<std::string> etykiety;
  // Plays the user: keeps the labels it was shown and fills the three fields in their order,
  // chainage, left fall, right fall.
  PolaczeniaEkranuT.Wprowadz = [&](const std::string&, const std::vector<std::string>& e,
                                   std::vector<std::string>& w) {
    etykiety = e;
    w[0] = "200";
    w[1] = "2,5";
    w[2] = "-2.5";
    return true;
  };
  EkranT.WykonajPolecenie("DSP");
  EXPECT_TRUE(TrybyT.TrybDodajSpadek);
  // The command also switches the ramps layer on, so the new row can be seen on the plan.
  EXPECT_TRUE(kTrasa.rSpRampy);
  // 20 m off the route: nothing
  EkranT.NacisniecieMyszy(K(X(200, 20)), W(Y(200, 20)));
  EXPECT_TRUE(SpadT.empty());
  // A click too far from the route does not use up the mode; the next one still adds the row.
  EXPECT_TRUE(TrybyT.TrybDodajSpadek);
  EkranT.NacisniecieMyszy(K(X(200, 3)), W(Y(200, 3)));
  ASSERT_EQ(SpadT.size(), 1u);
  EXPECT_FLOAT_EQ(SpadT[0].Pik, 200.0f);
  EXPECT_FLOAT_EQ(SpadT[0].SpadekL, 2.5f);
  EXPECT_FLOAT_EQ(SpadT[0].SpadekP, -2.5f);
  // A successful insertion ends the mode, unlike the missed click before it.
  EXPECT_FALSE(TrybyT.TrybDodajSpadek);
  EXPECT_EQ(komunikaty.back(), "Dodano spadek pik. = " + P(200));
  EXPECT_EQ(etykiety, (std::vector<std::string>{"Pik.  = ", "spadek lewy  ...  [%]",
                                                "spadek prawy ...  [%]"}));
}

// Refusing the question leaves both the table and the mode as they were, so the user can click
// again without retyping the command.
TEST_F(PlanMysz, CancelledDeletionsKeepTheRowsAndTheMode) {
  Trasa();
  // Row 0 stays at chainage 0. Rows 2 and 3 form a ramp: the row at 340 is marked as a transition
  // 40 m long, so it begins at the row at 300.
  SpadT.assign(5, TSpadkiWiersz{});
  SpadT[1].Pik = 100;
  SpadT[2].Pik = 300;
  SpadT[3].Pik = 340;
  SpadT[3].Przejscie = 1;
  SpadT[3].L = 40;
  SpadT[4].Pik = 600;
  plat::ScriptedQuestionPort port;
  plat::QuestionPortGuard g(port);
  // The answers are queued before the click, because the question is asked inside the mouse
  // handler.
  port.AnswerNo();
  EkranT.WykonajPolecenie("usp");
  // The click is 3 m past the row at 100; the question must name the chainage of the row and not
  // that of the cursor.
  EkranT.NacisniecieMyszy(K(X(103, 2)), W(Y(103, 2)));
  EXPECT_EQ(komunikaty.back(), "Anulowano usuń spadek.");
  EXPECT_TRUE(TrybyT.TrybUsunSpadek);
  EXPECT_EQ(SpadT.size(), 5u);
  ASSERT_EQ(port.Asked().size(), 1u);
  EXPECT_EQ(port.Asked()[0].text, "Potwierdź usunięcie spadku pik.= " + P(100));

  port.AnswerNo();
  EkranT.WykonajPolecenie("URP");
  // Chainage 320 lies between the two ends of the ramp and 20 m from either row, so the ramp is
  // found by its extent.
  EkranT.NacisniecieMyszy(K(X(320, 2)), W(Y(320, 2)));
  EXPECT_EQ(komunikaty.back(), "Anulowano usuń rampa.");
  EXPECT_TRUE(TrybyT.TrybUsunRampe);
  EXPECT_EQ(SpadT.size(), 5u);

  port.AnswerYes();
  // No command is typed again: the deletion mode has survived the refusal.
  EkranT.NacisniecieMyszy(K(X(320, 2)), W(Y(320, 2)));
  // A ramp goes with both of its rows, 5 - 2 = 3, which moves the row at 600 from index 4 to index
  // 2.
  EXPECT_EQ(SpadT.size(), 3u);
  EXPECT_FALSE(TrybyT.TrybUsunRampe);
  EXPECT_FLOAT_EQ(SpadT[2].Pik, 600.0f);
}

// The search returns an index into TrojkatyTrasy, or -1 when no triangle holds the point, the
// empty list included.
TEST_F(PlanMysz, TriangleUnderTheCursorIsTheLastContainingItSidesIncluded) {
  EXPECT_EQ(EkranT.TrojkatPodKursorem(1, 1), -1);
  TrojkatyTrasy.assign(3, TTrojkatTrasy{});
  // Each entry lists three corners as x, y pairs followed by three levels. The first two triangles
  // share the side from (10, 0) to (0, 10), on which (5, 5) lies.
  TrojkatyTrasy[0] = {0, 0, 10, 0, 0, 10, 1, 1, 1};
  TrojkatyTrasy[1] = {10, 0, 10, 10, 0, 10, 1, 1, 1};
  TrojkatyTrasy[2] = {20, 0, 30, 0, 20, 10, 1, 1, 1};
  EXPECT_EQ(EkranT.TrojkatPodKursorem(1, 1), 0);
  EXPECT_EQ(EkranT.TrojkatPodKursorem(5, 5), 1);  // on the shared side
  // x = 15 falls into the gap between the square, which ends at 10, and the third triangle, which
  // starts at 20.
  EXPECT_EQ(EkranT.TrojkatPodKursorem(15, 5), -1);
}

// ---- the command line ----------------------------------------------------------------------

class PlanPolecenia : public PlanMysz {};

// A failed or unknown command has to answer and redraw in the same way as a successful one: one
// result line and one refresh for each typed line.
TEST_F(PlanPolecenia, EveryLineRedrawsAndWritesOneResultLine) {
  struct Przypadek {
    const char* linia;
    const char* wynik;
  };
  // The cases show the matching rules. Letter case is ignored, but a trailing space makes "rkr "
  // unknown. One character after "ust" is taken as a slot and checked against 1-5, while two
  // digits are no command at all. After a slash a zoom letter still zooms; other text is read as a
  // chainage.
  const Przypadek przypadki[] = {
      {"rkr", "Włącz/Wyłącz krawężniki."},
      {"RKR", "Włącz/Wyłącz krawężniki."},
      {"rKr", "Włącz/Wyłącz krawężniki."},
      {"rkr ", "Nieznane polecenie"},
      {"xyz", "Nieznane polecenie"},
      {"ust0", "Nieprawidłowy nr ustawienia, dopuszczalny zakres 1-5."},
      {"ust6", "Nieprawidłowy nr ustawienia, dopuszczalny zakres 1-5."},
      {"ustA", "Nieprawidłowy nr ustawienia, dopuszczalny zakres 1-5."},
      {"ustALL9", "Nieprawidłowy nr ustawienia, dopuszczalny zakres 1-5."},
      {"ust55", "Nieznane polecenie"},
      {"ust2", "Ustawienie o numerze 2 nie ma przypisanego pliku."},
      {"lb(0)", "Brak bitmapy o nr 0"},
      {"lb(x)", "Nieprawidłowy zapis"},
      {"A", "Powieksz"},
      {"q", "Pomniejsz"},
      {"/A", "Powieksz"},
      {"/abc", "/abc  - nieprawidłowy pikiet"},
      {"wpik", "Pokaz opis pik."},
  };
  for (const auto& p : przypadki) {
    // Emptied for each case, so the size below counts the lines written by this command alone.
    komunikaty.clear();
    const int przed = odswiezenia;
    EkranT.WykonajPolecenie(p.linia);
    ASSERT_EQ(komunikaty.size(), 1u) << p.linia;
    EXPECT_EQ(komunikaty[0], p.wynik) << p.linia;
    EXPECT_EQ(odswiezenia, przed + 1) << p.linia;
  }
}

// Checks what the words change rather than what they answer; each flag is first brought to the
// opposite state where the change would otherwise not show.
TEST_F(PlanPolecenia, StateChangesOfTheWords) {
  const bool kraw = kTrasa.rKraw;
  EkranT.WykonajPolecenie("rKr");
  EXPECT_NE(kTrasa.rKraw, kraw);
  EkranT.WykonajPolecenie("rkr ");
  // The value is still the toggled one, so the unknown word with a trailing space has not toggled
  // it back.
  EXPECT_NE(kTrasa.rKraw, kraw);

  const double s = SkalaEkranuT;
  EkranT.WykonajPolecenie("/A");
  // The scale number goes from 100 to 100 / 0.8 = 125.
  EXPECT_DOUBLE_EQ(SkalaEkranuT, s / 0.8);

  // every matching entry runs: SPADKI is the 3-character entry SPA
  std::vector<int32_t> strony;
  PolaczeniaEkranuT.Parametry = [&](int32_t s2) { strony.push_back(s2); };
  EkranT.WykonajPolecenie("SPADKI");
  EkranT.WykonajPolecenie("krawedzie");
  EkranT.WykonajPolecenie("pa");
  // Pages arrive in the order of the typed words: SPADKI opens 2, krawedzie 1, and pa passes -1
  // instead of a page number.
  EXPECT_EQ(strony, (std::vector<int32_t>{2, 1, -1}));

  int listy = 0;
  PolaczeniaEkranuT.ListaPrzekrojow = [&] { ++listy; };
  // Text after a matching word does not stop it: LPPxyz runs LPP once.
  EkranT.WykonajPolecenie("LPPxyz");
  EXPECT_EQ(listy, 1);
  EXPECT_EQ(komunikaty.back(), "Szukaj pik. trasy");

  // the modes clear the others; WZAL leaves the ramps layer alone
  kTrasa.rSpRampy = false;
  // One mode is switched on by hand to show that the next command puts it out; two active modes
  // would both claim the same click.
  TrybyT.TrybInfoPik = 1;
  EkranT.WykonajPolecenie("wzal");
  EXPECT_TRUE(TrybyT.TrybEdycjaZalomu);
  EXPECT_FALSE(TrybyT.TrybInfoPik);
  EXPECT_FALSE(kTrasa.rSpRampy);
  EkranT.WykonajPolecenie("drp");
  EXPECT_FALSE(TrybyT.TrybEdycjaZalomu);
  EXPECT_TRUE(TrybyT.TrybDodajRampe);
  // Adding a ramp switches its layer on, in contrast to the vertex editing above, which left it
  // off.
  EXPECT_TRUE(kTrasa.rSpRampy);

  // The word "nic" also ends the slope preview, which is not one of the click modes.
  kTrasa.PodgladSkarp = true;
  EkranT.WykonajPolecenie("nic");
  EXPECT_FALSE(kTrasa.PodgladSkarp);
}

// Chainage 150.5 lies on the first straight, so the view centre must become (120.4, 90.3). The
// comma is read as the decimal separator.
TEST_F(PlanPolecenia, SlashZoomsToTheChainageOfTheRoute) {
  Trasa();
  EkranT.WykonajPolecenie("/150,5");
  EXPECT_EQ(komunikaty.back(), "Zoom pik 150,50");
  EXPECT_NEAR(SrodekEkranuXT, 0.8 * 150.5, 1e-3);
  EXPECT_NEAR(SrodekEkranuYT, 0.6 * 150.5, 1e-3);
}

TEST_F(PlanPolecenia, SectionsAreDeletedCloserThan9mm) {
  TabelaPP.assign(2, DanePrzekroju{});
  TabelaPP[0].Pikietaz = 50;
  TabelaPP[1].Pikietaz = 100;
  std::vector<int32_t> usuniete;
  PolaczeniaEkranuT.UsunPrzekroj = [&](int32_t i) { usuniete.push_back(i); };
  // The typed chainage is 0.01 m from the section at 100, just outside the tolerance; the 0.008 m
  // of the next command is inside it.
  EkranT.WykonajPolecenie("upp(100.01)");
  EXPECT_EQ(komunikaty.back(), "Przekroj pik. 100,01 nie istnieje.");
  EXPECT_TRUE(usuniete.empty());
  EkranT.WykonajPolecenie("UPP( 100,008 )");
  // The answer names the section's own chainage, 100,00, and not the typed 100,008. Spaces inside
  // the brackets are ignored.
  EXPECT_EQ(komunikaty.back(), "Usuniecie przekroj pik. 100,00");
  EXPECT_EQ(usuniete, std::vector<int32_t>{1});

  std::vector<double> dodane;
  // The text handed back decides the result line: the refusal for 50 is shown as it is, while 75.5
  // gets the ordinary confirmation.
  PolaczeniaEkranuT.DodajPrzekroj = [&](double p) {
    dodane.push_back(p);
    return p == 50 ? std::string("Przekrój na pik. 50,00 już istnieje!") : std::string();
  };
  EkranT.WykonajPolecenie("dpp(75.5)");
  EXPECT_EQ(komunikaty.back(), "Dodaj przekroj pik. 75,50");
  EkranT.WykonajPolecenie("dpp(50)");
  EXPECT_EQ(komunikaty.back(), "Przekrój na pik. 50,00 już istnieje!");
  EXPECT_EQ(dodane, (std::vector<double>{75.5, 50}));
}

TEST_F(PlanPolecenia, SettingsSlotsAreReadForThePlanOrForEveryView) {
  std::vector<std::string> czytane;
  PolaczeniaEkranuT.PlikUstawien = [](int32_t nr) { return nr == 3 ? std::string("u3.ust") : ""; };
  // The flag tells the two words apart: ust3 reads the file for the plan only, UstAll3 for the
  // other views too.
  PolaczeniaEkranuT.OdczytajUstawienia = [&](int32_t nr, bool wszystko) {
    czytane.push_back(std::to_string(nr) + (wszystko ? "all" : "plan"));
    return std::string("Odczytano.");
  };
  EkranT.WykonajPolecenie("ust3");
  EXPECT_EQ(komunikaty.back(), "Odczytano.");
  EkranT.WykonajPolecenie("UstAll3");
  EkranT.WykonajPolecenie("ust1");
  EXPECT_EQ(komunikaty.back(), "Ustawienie o numerze 1 nie ma przypisanego pliku.");
  // Slot 1 has no file assigned, so it is refused before the reading callback is reached.
  EXPECT_EQ(czytane, (std::vector<std::string>{"3plan", "3all"}));
}

TEST_F(PlanPolecenia, HelpListsItsNinetyEightLines) {
  EkranT.WykonajPolecenie("?");
  EXPECT_EQ(komunikaty.back(), "Lista polecen.");
  const auto& l = RaportDomyslny().Linie;
  ASSERT_EQ(l.size(), 98u);
  // The report is shown once, after all its lines are in place.
  EXPECT_EQ(RaportDomyslny().Pokazano, 1);
  EXPECT_EQ(l[1], "Lista polecen programu ver.  2.2.0.0");
  EXPECT_EQ(l[3],
            "UWAGA! Symbolem dzisiętnym jest \" . - kropka\", \" , - przecinek\" służy odzieleniu "
            "wartości.");
  EXPECT_EQ(l[6], "\" \" (spacja)   -   powtórzenie ostatniego polecenia, pierwszego z listy.");
  EXPECT_EQ(l[8], "\"shift\"        -   pokazuje parametry trasy w miejscu najbliższym kursorowi.");
  EXPECT_EQ(l[97], "NN       -> moduł Niweleta.");
  // Other words lead to the same list, again regardless of letter case.
  for (const char* s : {"LISTA", "speclista", "Pomoc"}) {
    komunikaty.clear();
    EkranT.WykonajPolecenie(s);
    EXPECT_EQ(komunikaty.back(), "Lista polecen.") << s;
  }
}

TEST_F(PlanPolecenia, CrossFallTableInsertsValuesAtFixedPositions) {
  SpadT.assign(2, TSpadkiWiersz{});
  SpadT[0].Pik = 12.5f;
  SpadT[0].SpadekL = 2;
  SpadT[0].SpadekP = -2;
  // 10050,00 takes eight characters. The left fall starts at a fixed column, which splits it after
  // its seventh character and leaves its last 0 behind the inserted 3,00.
  SpadT[1].Pik = 10050;
  SpadT[1].SpadekL = 3;
  SpadT[1].SpadekP = 3;
  EkranT.WykonajPolecenie("tspad");
  const auto& l = RaportDomyslny().Linie;
  ASSERT_EQ(l.size(), 8u);
  EXPECT_EQ(l[2], "   Tabela spadków i ramp");
  EXPECT_EQ(l[1], std::string(71, '-'));
  EXPECT_EQ(l[6], "1.           12,50  2,00   -2,00    N");
  // an 8-character chainage pushes the later inserts into it
  EXPECT_EQ(l[7], "2.           10050,03,000  3,00     N");
}

// From 0 to 2 in steps of 0.5 the table has (2 - 0) / 0.5 + 1 = 5 rows, both ends included, after
// six heading lines.
TEST_F(PlanPolecenia, WidthTableStepsByMultiplesOfTheStep) {
  Trasa();
  PolaczeniaEkranuT.Wprowadz = [](const std::string& p, const std::vector<std::string>& e,
                                  std::vector<std::string>& w) {
    EXPECT_EQ(p, "Spadki, szerokości trasy.");
    EXPECT_EQ(e.size(), 3u);
    // The three answers are the first chainage, the last chainage and the step.
    w = {"0", "2", "0,5"};
    return true;
  };
  EkranT.WykonajPolecenie("tspsz");
  const auto& l = RaportDomyslny().Linie;
  ASSERT_EQ(l.size(), 6u + 5u);  // 0, 0.5, 1, 1.5, 2
  EXPECT_EQ(l[2], "   Tabela szerokosci i spadków");
}

}  // namespace
}  // namespace tarvo2
