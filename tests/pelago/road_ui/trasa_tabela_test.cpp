// The route vertex table without windows: check, write-back, row commands, reversal,
// clipboard coordinates and the clothoid criteria.
#include "pelago/road/trasa_tabela.h"

#include <gtest/gtest.h>

#include "common/text/numbers.h"

#include <cmath>
#include <string>
#include <vector>

#include "common/platform/dialogs.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_porty.h"
#include "pelago/core/zmienne_prog.h"

namespace pelago {
namespace {

// Drives the vertex table directly through its cells and commands, then reads back both the cells
// and the shared route list ZalomyDane. Typed cells go through SprawdzTabele, which checks and
// tidies them, then ZapiszTabele, which copies them to ZalomyDane and rewrites the rows, and at
// last OblTrasa.ObliczTrase, which computes the route; the tests keep that order. In column 0 a
// bare "*" stands for a new row, "3*" for a changed vertex 3 and "3" for a stored one. Route,
// settings and hooks are global, so they are reset around each test, and messages and questions
// land in a scripted port.
class TabelaTrasy : public ::testing::Test {
 protected:
  void SetUp() override {
    PrzywrocDomyslnePortyZm();
    PrzywrocDomyslnePortyTr();
    ZmienneProg.NowyModel();
    PolaczeniaTfTrasa() = {};
    // An empty redraw hook lets the table's commands run without a plan to repaint.
    PolaczeniaTfTrasa().Przerysuj = [] {};
  }
  void TearDown() override {
    // The hooks outlive the fixture and may capture a test's local variables, as PokazZalom does
    // below, so they are dropped here.
    PolaczeniaTfTrasa() = {};
    ZmienneProg.NowyModel();
  }
  // Row r: X (north), Y (east) and optional further cells from column 4.
  void Wiersz(int32_t r, const char* lp, const char* x, const char* y,
              std::vector<const char*> dalej = {}) {
    t.SG_Wsp.SetCells(0, r, lp);
    t.SG_Wsp.SetCells(2, r, x);
    t.SG_Wsp.SetCells(3, r, y);
    // The further cells run from the radius in column 4 to the right widening in column 9, so
    // {"150", "60", "70", "", "0,5", "1,25"} leaves column 7, the cross fall, empty. Column 1, the
    // description, is not touched.
    for (size_t i = 0; i < dalej.size(); ++i)
      t.SG_Wsp.SetCells(4 + static_cast<int32_t>(i), r, dalej[i]);
  }
  // A right-angled route with legs of 300 m: east along north 1000 from 2000 to 2300, then north
  // to 1300. Only the middle vertex has a radius, clothoids and widenings.
  void TrzyZalomy() {
    Wiersz(1, "*", "1000", "2000");
    Wiersz(2, "*", "1000", "2300", {"150", "60", "70", "", "0,5", "1,25"});
    Wiersz(3, "*", "1300", "2300");
    ASSERT_EQ(t.SprawdzTabele().Ok, 1);
    t.ZapiszTabele();
    OblTrasa.ObliczTrase();
  }
  TTabelaTfTrasa t;
  plat::ScriptedQuestionPort pytania;
  // Declared after the port it refers to, so it is destroyed first and the port outlives its use.
  plat::QuestionPortGuard straz{pytania};
};

TEST_F(TabelaTrasy, EachFaultyColumnGivesItsMessageAndTheLaterFaultStands) {
  struct Przypadek {
    int32_t kolumna;
    const char* komunikat;
  };
  const Przypadek tab[] = {
      {2, "Błędna wsp. X, pozycja 7!"},       {3, "Błędna wsp. Y, pozycja 7!"},
      {4, "Błędny promień, pozycja 7!"},      {5, "Błędny parametr A1, pozycja 7!"},
      {6, "Błędny parametr A2, pozycja 7!"},  {7, "Błędny spadek, pozycja 7!"},
      {8, "Błędne poszerzenie L, pozycja 7!"}, {9, "Błędne poszerzenie P, pozycja 7!"}};
  // A new table for each case keeps one fault from hiding another. The valid coordinates go in
  // first and the faulty cell overwrites one of them when the column is 2 or 3. Column 0 stays
  // blank, so the row is checked even without a mark.
  for (const Przypadek& p : tab) {
    TTabelaTfTrasa tt;
    tt.SG_Wsp.SetCells(2, 7, "10");
    tt.SG_Wsp.SetCells(3, 7, "20");
    tt.SG_Wsp.SetCells(p.kolumna, 7, "1x");
    const TWynikWpisu w = tt.SprawdzTabele();
    EXPECT_EQ(w.Ok, 0) << p.kolumna;
    EXPECT_EQ(w.Komunikat, p.komunikat);
  }
  // beyond the limit of the data files (which refuse such a vertex, as Tarvo2 does): refused
  // where it is typed; at the limit it stands
  for (const char* v : {"1E300", "-100000000,5", "1,5E8"}) {
    for (int32_t k : {2, 3}) {
      TTabelaTfTrasa tt;
      tt.SG_Wsp.SetCells(2, 7, "10");
      tt.SG_Wsp.SetCells(3, 7, "20");
      tt.SG_Wsp.SetCells(k, 7, v);
      EXPECT_EQ(tt.SprawdzTabele().Komunikat, k == 2 ? "Błędna wsp. X, pozycja 7!" : "Błędna wsp. Y, pozycja 7!")
          << v;
    }
  }
  {
    TTabelaTfTrasa tt;
    tt.SG_Wsp.SetCells(2, 7, "100000000");
    tt.SG_Wsp.SetCells(3, 7, "-1E8");
    EXPECT_EQ(tt.SprawdzTabele().Ok, 1);
  }
  // two faults: the lower row's wins; in one row the later column's
  Wiersz(3, "*", "a", "1");
  // Row 3 has a bad X, row 5 a bad radius "r" and a bad A2 "q", with an empty A1 between them that
  // is no fault. The last fault in table order, column 6 of row 5, gives the message.
  Wiersz(5, "*", "1", "1", {"r", "", "q"});
  EXPECT_EQ(t.SprawdzTabele().Komunikat, "Błędny parametr A2, pozycja 5!");
}

TEST_F(TabelaTrasy, EmptyRadiusAndParametersBecomeZeroAndBlanksGo) {
  // Blanks are removed even inside a number, and a point is taken as the decimal sign: "2.000"
  // becomes "2,000", which is two and not two thousand. The check itself rewrites the cells,
  // before any write-back.
  Wiersz(1, "*", " 1 000,5", "2.000");
  ASSERT_EQ(t.SprawdzTabele().Ok, 1);
  EXPECT_EQ(t.SG_Wsp.Cells(4, 1), "0");
  EXPECT_EQ(t.SG_Wsp.Cells(5, 1), "0");
  EXPECT_EQ(t.SG_Wsp.Cells(6, 1), "0");
  EXPECT_EQ(t.SG_Wsp.Cells(2, 1), "1000,5");
  EXPECT_EQ(t.SG_Wsp.Cells(3, 1), "2,000");
  EXPECT_EQ(t.SG_Wsp.Cells(7, 1), "");  // optional cells stay empty
}

TEST_F(TabelaTrasy, WriteBackPutsNorthInYAndEastInXWithTheUnsetMarkers) {
  TrzyZalomy();
  ASSERT_EQ(ZalomyDane.size(), 3u);
  EXPECT_DOUBLE_EQ(ZalomyDane[1].Y, 1000.0);
  EXPECT_DOUBLE_EQ(ZalomyDane[1].X, 2300.0);
  EXPECT_FLOAT_EQ(ZalomyDane[1].R, 150.0f);
  EXPECT_FLOAT_EQ(ZalomyDane[1].A2, 70.0f);
  // An empty cross fall is stored as -1 and an empty widening as -1000, so a typed 0 remains
  // distinct from a cell left empty.
  EXPECT_FLOAT_EQ(ZalomyDane[1].SpLuk, -1.0f);
  EXPECT_FLOAT_EQ(ZalomyDane[1].PoszL, 0.5f);
  EXPECT_FLOAT_EQ(ZalomyDane[0].PoszP, -1000.0f);
  EXPECT_EQ(DaneUstawieniaTrasy.IloscZalomow, 3);
  EXPECT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
  // The write-back turns the "*" into the vertex number and shows coordinates with three decimals,
  // while widenings keep the short form.
  EXPECT_EQ(t.SG_Wsp.Cells(0, 2), "2");
  EXPECT_EQ(t.SG_Wsp.Cells(2, 2), "1000,000");
  EXPECT_EQ(t.SG_Wsp.Cells(8, 2), "0,5");
  EXPECT_EQ(t.SG_Wsp.Cells(9, 2), "1,25");
}

TEST_F(TabelaTrasy, TwoNewRowsUnderVertexTwoBecomeThreeAndFourInTableOrder) {
  TrzyZalomy();
  // Both inserts happen at row 3, so the stored vertex 3 moves down to row 5 and rows 3 and 4 are
  // free for the new ones.
  t.SG_Wsp.SetRow(3);
  t.WstawWierszTrasaClick();
  t.WstawWierszTrasaClick();
  Wiersz(3, "*", "1100", "2300");
  Wiersz(4, "*", "1200", "2300");
  ASSERT_EQ(t.SprawdzTabele().Ok, 1);
  t.ZapiszTabele();
  ASSERT_EQ(ZalomyDane.size(), 5u);
  EXPECT_DOUBLE_EQ(ZalomyDane[2].Y, 1100.0);
  EXPECT_DOUBLE_EQ(ZalomyDane[3].Y, 1200.0);
  EXPECT_DOUBLE_EQ(ZalomyDane[4].Y, 1300.0);
  EXPECT_EQ(t.SG_Wsp.Cells(0, 5), "5");
}

TEST_F(TabelaTrasy, ChangedRowWithEmptiedCells) {
  TrzyZalomy();
  // With X alone empty the row is faulty, but with both coordinates empty it passes the check.
  // Such a row does not delete its vertex: the list still has three, and the third keeps its old
  // place.
  t.SG_Wsp.SetCells(0, 3, "3*");
  t.SG_Wsp.SetCells(2, 3, "");
  EXPECT_EQ(t.SprawdzTabele().Komunikat, "Błędna wsp. X, pozycja 3!");
  t.SG_Wsp.SetCells(3, 3, "");
  ASSERT_EQ(t.SprawdzTabele().Ok, 1);
  t.ZapiszTabele();
  ASSERT_EQ(ZalomyDane.size(), 3u);
  EXPECT_DOUBLE_EQ(ZalomyDane[2].Y, 1300.0);  // kept
}

TEST_F(TabelaTrasy, InsertIsRefusedWhileRowTwoHundredIsUsed) {
  Wiersz(200, "*", "1", "2");
  Wiersz(5, "*", "5", "6");
  // An insert moves the rows from the selected one down by a place, which would push a used row
  // 200 out of the table. Once that row is emptied the same command works, and the 5 of row 5
  // moves to row 6.
  t.SG_Wsp.SetRow(5);
  t.WstawWierszTrasaClick();
  ASSERT_EQ(pytania.Messages().size(), 1u);
  EXPECT_EQ(pytania.Messages()[0], "Tabela trasy ma tylko 200 wierszy.");
  EXPECT_EQ(t.SG_Wsp.Cells(2, 200), "1");
  EXPECT_EQ(t.SG_Wsp.Cells(2, 5), "5");
  t.SG_Wsp.SetCells(2, 200, "");
  t.SG_Wsp.SetCells(3, 200, "");
  t.SG_Wsp.SetCells(0, 200, "");
  t.WstawWierszTrasaClick();
  EXPECT_EQ(t.SG_Wsp.Cells(2, 5), "");
  EXPECT_EQ(t.SG_Wsp.Cells(2, 6), "5");
}

TEST_F(TabelaTrasy, ReversalPutsTheLastVertexFirstAndSwapsTheWidenings) {
  t.pm_OdwrocWpisyClick();
  ASSERT_EQ(pytania.Messages().size(), 1u);
  EXPECT_EQ(pytania.Messages()[0],
            "Dane trasy powinny być prawidłowe (min 2 szt, przeliczone tzn. brak błędów).");
  TrzyZalomy();
  // The reversal rewrites the cells only. The old last vertex, north 1300, comes first, and the
  // middle row's widenings 0,5 and 1,25 change places because left and right swap with the
  // direction of travel. Rows are marked as changed so that the next store takes them.
  t.pm_OdwrocWpisyClick();
  EXPECT_EQ(t.SG_Wsp.Cells(0, 1), "1*");
  EXPECT_EQ(t.SG_Wsp.Cells(2, 1), "1300,000");
  EXPECT_EQ(t.SG_Wsp.Cells(2, 3), "1000,000");
  EXPECT_EQ(t.SG_Wsp.Cells(8, 2), "1,25");
  EXPECT_EQ(t.SG_Wsp.Cells(9, 2), "0,5");
  EXPECT_DOUBLE_EQ(ZalomyDane[0].Y, 1000.0);  // the list changes at the next write-back
  ASSERT_EQ(t.SprawdzTabele().Ok, 1);
  t.ZapiszTabele();
  EXPECT_DOUBLE_EQ(ZalomyDane[0].Y, 1300.0);
  EXPECT_FLOAT_EQ(ZalomyDane[1].PoszL, 1.25f);
  // a second reversal with a changed row waiting is refused
  t.SG_Wsp.SetCells(0, 1, "1*");
  // The valid flag is set by hand so that the refusal can come only from the marked row, not from
  // the test for a valid route met at the start.
  DaneUstawieniaTrasy.TrasaPoprawna = 1;
  t.pm_OdwrocWpisyClick();
  EXPECT_EQ(pytania.Messages().back(),
            "Dane trasy powinny zostać wprowadzone przed odwróceniem (naciśnij Przerys).");
}

TEST_F(TabelaTrasy, ClipboardXGoesToTheYColumn) {
  t.SG_Wsp.SetRow(4);
  // X in the pasted text is the east coordinate, which the table keeps in column 3. Only the first
  // line is used, and the decimal point stays as pasted, since turning it into a comma is the work
  // of the check.
  t.WstawXYZCada("X= 1.5  Y= 2.5\r\nnext");
  EXPECT_EQ(t.SG_Wsp.Cells(2, 4), "2.5");
  EXPECT_EQ(t.SG_Wsp.Cells(3, 4), "1.5");
  EXPECT_EQ(t.SG_Wsp.Cells(0, 4), "*");
  EXPECT_TRUE(t.Zmieniona);
}

TEST_F(TabelaTrasy, NumberedDescriptionsAndSwap) {
  Wiersz(1, "1", "10", "20");
  Wiersz(3, "", "30", "40");
  EXPECT_EQ(t.PytanieNumeracji(), "Wprowadz ...");
  // An empty prefix becomes "Z" and the count starts at 7. The empty row 2 uses up no number, so
  // row 3 gets Z8 and not Z9.
  t.NumerujZPrefiksem("", "7");
  EXPECT_EQ(t.SG_Wsp.Cells(1, 1), "Z7");
  EXPECT_EQ(t.SG_Wsp.Cells(1, 3), "Z8");
  EXPECT_EQ(t.SG_Wsp.Cells(0, 1), "1*");
  EXPECT_EQ(t.PytanieNumeracji(), "Wprowadz ... (aktualne wpisy zostaną usunięte).");
  t.ZamieXY1Click();
  EXPECT_EQ(t.SG_Wsp.Cells(2, 3), "40");
  EXPECT_EQ(t.SG_Wsp.Cells(3, 3), "30");
  // a second swap marks the row once, so that the next store keeps it
  t.ZamieXY1Click();
  EXPECT_EQ(t.SG_Wsp.Cells(0, 1), "1*");
}

TEST_F(TabelaTrasy, DeletingAVertexAsksAndRenumbers) {
  TrzyZalomy();
  t.SG_Wsp.SetRow(2);
  // The answer must be queued first, since the question is asked and answered inside the delete
  // command.
  pytania.AnswerYes();
  t.UsunWierszTrasaClick();
  ASSERT_EQ(pytania.Asked().size(), 1u);
  EXPECT_EQ(pytania.Asked()[0].text, "Potwierdź usunięcie  X=1000,000 Y=2300,000");
  ASSERT_EQ(ZalomyDane.size(), 2u);
  EXPECT_DOUBLE_EQ(ZalomyDane[1].Y, 1300.0);
  EXPECT_EQ(t.SG_Wsp.Cells(0, 2), "2");
}

TEST_F(TabelaTrasy, ClothoidCriteria) {
  TTabelaTfTrasa pusta;
  EXPECT_EQ(pusta.ObliczKlotkiAClick().Komunikat,
            "Obliczenia warunków tylko dla obliczonej trasy(prawidłowe dane)!");
  TrzyZalomy();
  // Rows 1 and 3 are the ends of the route, where there is no bend to fit a clothoid to; row 5
  // below is past the last vertex and gets a different message.
  for (int32_t r : {1, 3}) {
    t.SG_Wsp.SetRow(r);
    const TWarunkiA k = t.ObliczKlotkiAClick();
    EXPECT_FALSE(k.Ok);
    EXPECT_EQ(k.Komunikat, "Nie określa się warunków dla pierwszego i ostatniego punktu.");
  }
  t.SG_Wsp.SetRow(5);
  EXPECT_EQ(t.ObliczKlotkiAClick().Komunikat, "Wskaż załom.");
  t.SG_Wsp.SetRow(2);
  const TWarunkiA k = t.ObliczKlotkiAClick();
  ASSERT_TRUE(k.Ok);
  // dynamics: sqrt(V^3 / (47 k)) with the form's defaults V 50, k 0.5; aesthetics I: 0.33 R
  EXPECT_NEAR(k.W[0], std::sqrt(50.0 * 50.0 * 50.0 / (47.0 * 0.5)), 1e-3);
  // 50^3 / 23.5 = 5319.15, whose root is 72.93; the third criterion is 0.33 * 150 = 49.5. The
  // texts are rounded to two decimals and use a comma.
  EXPECT_EQ(k.KlotkaW[0], "72,93");
  EXPECT_EQ(k.KlotkaW[2], "49,50");
  EXPECT_NE(k.AminAmax.find("<A<"), std::string::npos);
}

TEST_F(TabelaTrasy, SelectionAndMoveOfVertices) {
  TrzyZalomy();
  OknoZaznaczenia = {};
  OknoZaznaczenia.Min.X = 2250;
  OknoZaznaczenia.Max.X = 2350;
  OknoZaznaczenia.Min.Y = 950;
  OknoZaznaczenia.Max.Y = 1050;
  // The argument is a running count: 4 goes in, the window holds only the vertex at east 2300,
  // north 1000, and 5 comes out.
  EXPECT_EQ(ZaznaczWOknie(4), 5);
  EXPECT_EQ(ZalomyDane[1].Zaznaczony, 1);
  EXPECT_EQ(PrzesunZaznaczone(0, 10.0, -5.0), 1);
  EXPECT_DOUBLE_EQ(ZalomyDane[1].X, 2310.0);
  EXPECT_DOUBLE_EQ(ZalomyDane[1].Y, 995.0);
  EXPECT_EQ(ZalomyDane[1].Zaznaczony, 0);
  EXPECT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
}

// The plan's edits of route vertices refuse a vertex at its neighbour's place (each coordinate
// within 0.011 m) with the table's message and change nothing: MOVE of the selected vertices
// (a vertex onto either neighbour, or two selected vertices ending at one place) and a vertex
// added by the mouse at the last vertex's place.
TEST_F(TabelaTrasy, PlanEditsBringingAVertexOntoItsNeighbourAreRefused) {
  struct Przesuniecie {
    std::vector<int> zaznaczone;
    double dx, dy;
    int pozycja;  // 0: the move is done
  };
  // The vertices stand at (2000, 1000), (2300, 1000) and (2300, 1300), east first. The position
  // named is the later one of the pair, counted from 1: vertex 1 moved by (0.005, 300) meets the
  // last one, hence 3. A move by -299.98 stops 2 cm short and is allowed, and a move of all three
  // keeps their distances.
  const Przesuniecie przypadki[] = {
      {{1}, -300.0, 0.0, 2},        {{1}, 0.005, 300.0, 3},   {{0}, 300.0, -0.01, 2},
      {{1, 2}, -300.0, 0.0, 2},     {{1}, -299.98, 0.0, 0},   {{0, 1, 2}, 10.0, 10.0, 0},
  };
  for (const Przesuniecie& p : przypadki) {
    SCOPED_TRACE(std::to_string(p.dx) + " " + std::to_string(p.dy));
    // Without a new model the rows marked "*" would be added to the vertices of the case before.
    ZmienneProg.NowyModel();
    TrzyZalomy();
    const std::vector<TZalomDane> przed = ZalomyDane;
    for (int i : p.zaznaczone) ZalomyDane[static_cast<size_t>(i)].Zaznaczony = 1;
    // The port keeps the messages of earlier cases, so only the growth of the list tells what this
    // move said.
    const auto komunikaty = pytania.Messages().size();
    const int32_t n = PrzesunZaznaczone(0, p.dx, p.dy);
    if (p.pozycja > 0) {
      EXPECT_EQ(n, 0);
      ASSERT_EQ(pytania.Messages().size(), komunikaty + 1);
      EXPECT_EQ(pytania.Messages().back(), "Dwa kolejne załomy w tym samym punkcie, pozycja " +
                                               std::to_string(p.pozycja) + "!");
      // Compared exactly: a refused move must leave even the other selected vertices where they
      // were, not move them and back.
      for (size_t i = 0; i < przed.size(); ++i) {
        EXPECT_EQ(ZalomyDane[i].X, przed[i].X);
        EXPECT_EQ(ZalomyDane[i].Y, przed[i].Y);
      }
      EXPECT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
    } else {
      EXPECT_EQ(n, static_cast<int32_t>(p.zaznaczone.size()));
      EXPECT_EQ(pytania.Messages().size(), komunikaty);
      EXPECT_NEAR(ZalomyDane[static_cast<size_t>(p.zaznaczone[0])].X,
                  przed[static_cast<size_t>(p.zaznaczone[0])].X + p.dx, 1e-9);
    }
  }
  // a vertex added at the last vertex's place, then 2 cm off it
  ZmienneProg.NowyModel();
  TrzyZalomy();
  const auto komunikaty = pytania.Messages().size();
  // The new vertex is off by 0.004 m east and 0.01 m north, both within the limit. Below, 0.02 m
  // east is enough to accept it although the north coordinate is the same, for both must be close
  // to count as one place.
  DodajWierzcholek("W4", 2300.004, 1300.01, 0, 0, 0, -1, -1000, -1000);
  EXPECT_EQ(ZalomyDane.size(), 3u);
  ASSERT_EQ(pytania.Messages().size(), komunikaty + 1);
  EXPECT_EQ(pytania.Messages().back(), "Dwa kolejne załomy w tym samym punkcie, pozycja 4!");
  DodajWierzcholek("W4", 2300.02, 1300, 0, 0, 0, -1, -1000, -1000);
  EXPECT_EQ(ZalomyDane.size(), 4u);
}

TEST_F(TabelaTrasy, VertexDialogChangesShowInTheRowAndSurviveTheNextStore) {
  TrzyZalomy();
  int32_t pokazany = -1;
  // Takes the part of the vertex dialog: it gets the index from 0, so row 2 gives 1, and changes
  // the vertex in the list behind the table's back. The row must be refreshed afterwards, or the
  // next store would write the old radius of 150 over the new 300.
  PolaczeniaTfTrasa().PokazZalom = [&](int32_t i) {
    pokazany = i;
    ZalomyDane[static_cast<size_t>(i)].R = 300.0f;
  };
  t.SG_Wsp.SetRow(2);
  t.SG_WspDblClick();
  EXPECT_EQ(pokazany, 1);
  EXPECT_EQ(txt::StrToFloatDef(t.SG_Wsp.Cells(4, 2), 0.0), 300.0);
  ASSERT_EQ(t.SprawdzTabele().Ok, 1);
  t.ZapiszTabele();
  EXPECT_EQ(ZalomyDane[1].R, 300.0f);
  // an empty row below the last vertex opens nothing
  pokazany = -1;
  t.SG_Wsp.SetRow(4);
  t.SG_WspDblClick();
  EXPECT_EQ(pokazany, -1);
}

}  // namespace
}  // namespace pelago
