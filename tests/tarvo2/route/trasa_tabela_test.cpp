// The route vertex table without windows: check messages, store of changed and new rows, row
// commands, reversal of whole vertices and the criteria panel's refusals.
#include <gtest/gtest.h>

#include "common/platform/dialogs.h"
#include "tarvo2/core/dxf_warstwy.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/route/plan_ekran.h"
#include "tarvo2/route/plan_rysuj.h"
#include "tarvo2/route/trasa_tabela.h"

namespace tarvo2 {
namespace {

// Columns of the grid, in the order of the string lists given to Wiersz, so {"*", "", "1", "x"}
// sets marker, description, X and Y. Grid row 0 is the header, and after a fill row r shows
// ZalomyDane[r - 1].
enum { cLp = 0, cOpis, cX, cY, cR, cA1, cA2, cSp, cPoL, cPoP };

// The table, the vertices and the route settings are joined through globals, so each test first
// sets vertices, fills the grid from them, types into cells and then checks and stores. Messages
// and questions land in pytania, and redraws are counted in przerysowania.
class TabelaTrasy : public ::testing::Test {
 protected:
  // The globals outlive a test, hence the full reset here. The redraw hook comes after
  // PolaczeniaTabeliTrasy is emptied; the other way round the reset would drop it and the counter
  // would stay at 0.
  void SetUp() override {
    ZmienneProg.NowyProjekt();
    DomyslneWarstwyDXF_TT();
    PolaczeniaPlanu = {};
    PolaczeniaTabeliTrasy = {};
    PolaczeniaTabeliTrasy.PrzerysujPlan = [this] { ++przerysowania; };
  }
  // The hook captures this fixture, so it must not stay in the global once the fixture is gone.
  void TearDown() override { PolaczeniaTabeliTrasy = {}; }
  // Writes just as many cells as the list has; the cells to the right keep what they held before.
  void Wiersz(int r, std::vector<std::string> komorki) {
    for (size_t k = 0; k < komorki.size(); ++k) t.SG_Wsp.SetCells(static_cast<int>(k), r, komorki[k]);
  }
  // Replaces the vertices and keeps LiczbaZalomow equal to the size of the vector. The grid is not
  // touched: a test that wants the vertices shown calls WypelnijTabele afterwards.
  static void Zalomy(std::initializer_list<std::pair<double, double>> xy) {
    ZalomyDane.clear();
    for (auto [x, y] : xy) {
      TZalomDane z;
      z.WspX = x;
      z.WspY = y;
      ZalomyDane.push_back(z);
    }
    DaneUstawieniaTrasy.LiczbaZalomow = static_cast<int32_t>(ZalomyDane.size());
  }
  TTabelaTrasy t;
  plat::ScriptedQuestionPort pytania;
  // Declared after pytania because it is built from it; members are destroyed in reverse order, so
  // the guard goes before the port it refers to.
  plat::QuestionPortGuard straz{pytania};
  int przerysowania = 0;
};

struct PrzypadekSprawdzenia {
  std::vector<std::vector<std::string>> wiersze;  // rows 1.. (marker, opis, X, Y, R, A1, A2, sp, poL, poP)
  bool ok;
  // Compared in the accepted cases too, where it must be empty.
  std::string komunikat;
};

// A later failure replaces an earlier message, both within a row and from row to row: with a bad X
// in row 1 and a bad radius in row 2, the radius of position 2 is reported.
TEST_F(TabelaTrasy, CheckReportsTheLastFailure) {
  const PrzypadekSprawdzenia przypadki[] = {
      {{{"*", "", "100", "200"}}, true, ""},
      {{{"*", "", "1 00", " 2 0 0 "}}, true, ""},                       // blanks removed
      {{{"*", "", "", "200"}}, false, "Błędna wsp. X, pozycja 1!"},       // only Y
      {{{"*", "opis only"}}, true, ""},                                    // not used
      {{{"*", "", "100", "abc"}}, false, "Błędna wsp. Y, pozycja 1!"},
      {{{"*", "", "100", "200", "x"}}, false, "Błędny promień, pozycja 1!"},
      {{{"*", "", "100", "200", "", "q"}}, false, "Błędny parametr A1, pozycja 1!"},
      {{{"*", "", "100", "200", "", "", "q"}}, false, "Błędny parametr A2, pozycja 1!"},
      {{{"*", "", "100", "200", "", "", "", "2%"}}, false, "Błędny spadek, pozycja 1!"},
      {{{"*", "", "100", "200", "", "", "", "", "l"}}, false, "Błędne poszerzenie L, pozycja 1!"},
      {{{"*", "", "100", "200", "", "", "", "", "", "p"}}, false, "Błędne poszerzenie P, pozycja 1!"},
      {{{"*", "", "x", "y"}}, false, "Błędna wsp. Y, pozycja 1!"},        // last in the row wins
      {{{"*", "", "x", "1"}, {"*", "", "1", "1", "r"}}, false, "Błędny promień, pozycja 2!"},
      {{{"*", "", "1.5", "2,5", "3.0"}}, true, ""},
      // Beyond the range a road can have: refused, so that no computation loops over it.
      {{{"*", "", "1e15", "200"}}, false, "Błędna wsp. X, pozycja 1!"},
      {{{"*", "", "100", "-1E11"}}, false, "Błędna wsp. Y, pozycja 1!"},
      {{{"*", "", "100", "200", "1E39"}}, false, "Błędny promień, pozycja 1!"},
      {{{"*", "", "100000000", "-100000000"}}, true, ""},
  };
  for (const auto& p : przypadki) {
    // A fresh table for each case, since cells left from a longer case would be checked again in
    // the next one.
    TTabelaTrasy tab;
    for (size_t r = 0; r < p.wiersze.size(); ++r)
      for (size_t k = 0; k < p.wiersze[r].size(); ++k)
        tab.SG_Wsp.SetCells(static_cast<int>(k), static_cast<int>(r) + 1, p.wiersze[r][k]);
    const TWynikWpisu w = tab.SprawdzTabele();
    SCOPED_TRACE(p.komunikat);
    EXPECT_EQ(w.Ok, p.ok ? 1 : 0);
    EXPECT_EQ(w.Komunikat, p.komunikat);
  }
}

// Row 1 is good and row 2 has a bad Y, so the check fails, yet row 1 has been rewritten by then: "
// 1 0.5" loses its blanks and gets a decimal comma, "10,5". Empty radius and clothoid cells become
// "0", while an empty cross-fall stays empty because empty there is not the same as zero.
TEST_F(TabelaTrasy, CheckNormalisesCellsEvenWhenItFails) {
  Wiersz(1, {"*", "", " 1 0.5", "20", "", "", "", "", "", ""});
  Wiersz(2, {"*", "", "1", "bad"});
  EXPECT_FALSE(t.SprawdzTabele().Ok);
  EXPECT_EQ(t.SG_Wsp.Cells(cX, 1), "10,5");
  EXPECT_EQ(t.SG_Wsp.Cells(cR, 1), "0");
  EXPECT_EQ(t.SG_Wsp.Cells(cA1, 1), "0");
  EXPECT_EQ(t.SG_Wsp.Cells(cA2, 1), "0");
  EXPECT_EQ(t.SG_Wsp.Cells(cSp, 1), "");
}

TEST_F(TabelaTrasy, StoreChangedRowKeepsHiddenFieldsAndRefills) {
  Zalomy({{0, 0}, {0, 100}, {100, 100}, {100, 200}, {200, 200}});
  // Rampa1 has no column in the grid. Storing a changed row must therefore update the existing
  // record; one built anew from the cells would lose the 33.
  ZalomyDane[4].Rampa1 = 33;
  t.WypelnijTabele();
  EXPECT_EQ(t.SG_Wsp.Cells(cLp, 5), "5");
  EXPECT_EQ(t.SG_Wsp.Cells(cX, 5), "200,00");
  EXPECT_EQ(t.SG_Wsp.Cells(cSp, 5), "");
  t.SG_Wsp.SetRow(5);
  // Typing marks the current row as changed, so the row is set first. The second key press must
  // not add a second star.
  t.SG_WspKeyPress();
  t.SG_WspKeyPress();
  EXPECT_EQ(t.SG_Wsp.Cells(cLp, 5), "5*");
  t.SG_Wsp.SetCells(cR, 5, "50");
  t.SG_Wsp.SetCells(cOpis, 5, "W5 bardzo długi opis");
  ASSERT_TRUE(t.SprawdzTabele().Ok);
  t.ZapiszTabele();
  EXPECT_EQ(t.SG_Wsp.Cells(cLp, 5), "5");
  // The typed "50" comes back with two decimals, which shows that the grid was filled again from
  // the stored vertices.
  EXPECT_EQ(t.SG_Wsp.Cells(cR, 5), "50,00");
  EXPECT_FLOAT_EQ(ZalomyDane[4].R, 50);
  // The description is cut to 15 characters, with ł counted as one.
  EXPECT_EQ(ZalomyDane[4].Opis, "W5 bardzo długi");
  EXPECT_FLOAT_EQ(ZalomyDane[4].Rampa1, 33);
  // The values of a vertex with nothing given: -1 for the cross-fall on the arc, -1000 for a
  // widening. They must not turn into 0, which would be a real value.
  EXPECT_FLOAT_EQ(ZalomyDane[4].SpadekLuk, -1);
  EXPECT_FLOAT_EQ(ZalomyDane[4].PoszerzenieL, -1000);
  EXPECT_FLOAT_EQ(ZalomyDane[4].PoszerzenieP, -1000);
  // A store changes the data the route was computed from, so the route is no longer current and
  // the project counts as modified.
  EXPECT_EQ(DaneUstawieniaTrasy.TrasaAktualna, 0);
  EXPECT_EQ(ProjektZmieniony, 1);
}

// Two insertions at row 3 push the third vertex down to row 5, where it keeps its old marker "3"
// until the store. Then N1 and N2 take indexes 2 and 3, the old vertex moves to index 4 and its
// row is renumbered "5".
TEST_F(TabelaTrasy, NewRowsBetweenTwoAndThreeBecomeVerticesThreeAndFour) {
  Zalomy({{0, 0}, {0, 100}, {100, 100}});
  t.WypelnijTabele();
  t.SG_Wsp.SetRow(3);
  t.WstawWierszTrasaClick();
  t.WstawWierszTrasaClick();
  EXPECT_EQ(t.SG_Wsp.Cells(cLp, 5), "3");
  Wiersz(3, {"*", "N1", "10", "11", "", "", "", "2,5", "0,5"});
  Wiersz(4, {"*", "N2", "20", "21"});
  ASSERT_TRUE(t.SprawdzTabele().Ok);
  t.ZapiszTabele();
  ASSERT_EQ(ZalomyDane.size(), 5u);
  EXPECT_EQ(ZalomyDane[2].Opis, "N1");
  EXPECT_DOUBLE_EQ(ZalomyDane[2].WspX, 10);
  EXPECT_DOUBLE_EQ(ZalomyDane[2].WspY, 11);
  EXPECT_FLOAT_EQ(ZalomyDane[2].SpadekLuk, 2.5f);
  EXPECT_FLOAT_EQ(ZalomyDane[2].PoszerzenieL, 0.5f);
  // A new row has no earlier record to take the fields without a column from, so they get the "not
  // given" value -999 and the copy flag is set.
  EXPECT_FLOAT_EQ(ZalomyDane[2].SpadekNajazdL, -999);
  EXPECT_FLOAT_EQ(ZalomyDane[2].Rampa2, -999);
  EXPECT_EQ(ZalomyDane[2].KopiujNajazd, 1);
  EXPECT_EQ(ZalomyDane[3].Opis, "N2");
  EXPECT_DOUBLE_EQ(ZalomyDane[4].WspY, 100);
  EXPECT_EQ(DaneUstawieniaTrasy.LiczbaZalomow, 5);
  EXPECT_EQ(t.SG_Wsp.Cells(cLp, 5), "5");
  EXPECT_EQ(t.SG_Wsp.Cells(cSp, 3), "2,5");
  EXPECT_EQ(t.SG_Wsp.Cells(cPoL, 3), "0,5");
}

// With no vertex above the new row there is nothing to insert after, and it has to land at index
// 0.
TEST_F(TabelaTrasy, NewRowAtTheTopIsInsertedFirst) {
  Zalomy({{0, 0}, {0, 100}});
  t.WypelnijTabele();
  t.SG_Wsp.SetRow(1);
  t.WstawWierszTrasaClick();
  Wiersz(1, {"*", "", "5", "5"});
  t.ZapiszTabele();
  ASSERT_EQ(ZalomyDane.size(), 3u);
  EXPECT_DOUBLE_EQ(ZalomyDane[0].WspX, 5);
}

// A full table keeps its last vertex: the insertion is refused with a message.
TEST_F(TabelaTrasy, InsertIsRefusedWhileTheLastRowIsUsed) {
  // Row 200 is the last one, and shifting the rows down would push its vertex out of the grid. Row
  // 5 must also stay as it was, so the refusal comes before any cell is moved.
  Wiersz(200, {"*", "Z", "1", "2"});
  Wiersz(5, {"*", "", "5", "6"});
  t.SG_Wsp.SetRow(5);
  t.WstawWierszTrasaClick();
  ASSERT_EQ(pytania.Messages().size(), 1u);
  EXPECT_EQ(pytania.Messages()[0], "Tabela trasy ma tylko 200 wierszy.");
  EXPECT_EQ(t.SG_Wsp.Cells(1, 200), "Z");
  EXPECT_EQ(t.SG_Wsp.Cells(2, 5), "5");
}

// A new row typed below a changed vertex goes in after that vertex, also with new rows above.
TEST_F(TabelaTrasy, NewRowBelowAChangedVertexFollowsIt) {
  // After both insertions the rows are N1, old vertex 1 (now A), N3, old vertex 2. The marker "1*"
  // still carries the old number although the row is the second, and N1 goes in ahead of it, so A
  // ends at index 1 and N3 must go to index 2. Placing N3 by the old number alone would put it
  // before A.
  Zalomy({{0, 0}, {0, 100}});
  t.WypelnijTabele();
  t.SG_Wsp.SetRow(1);
  t.WstawWierszTrasaClick();
  Wiersz(1, {"*", "N1", "5", "5"});
  Wiersz(2, {"1*", "A", "1", "1"});
  t.SG_Wsp.SetRow(3);
  t.WstawWierszTrasaClick();
  Wiersz(3, {"*", "N3", "7", "7"});
  ASSERT_TRUE(t.SprawdzTabele().Ok);
  t.ZapiszTabele();
  ASSERT_EQ(ZalomyDane.size(), 4u);
  std::vector<std::string> opisy;
  for (const TZalomDane& z : ZalomyDane) opisy.push_back(z.Opis);
  EXPECT_EQ(opisy, (std::vector<std::string>{"N1", "A", "N3", ""}));
}

// A marker without a number means the row has no stored vertex yet. Its removal needs no question
// and moves the rows below up by one: X "3" goes from row 4 to row 3.
TEST_F(TabelaTrasy, DeletingANewRowShiftsTheGridOnly) {
  Zalomy({{0, 0}, {0, 100}});
  t.WypelnijTabele();
  Wiersz(3, {"*", "", "1", "2"});
  Wiersz(4, {"*", "", "3", "4"});
  t.SG_Wsp.SetRow(3);
  t.UsunWierszTrasaClick();
  EXPECT_EQ(t.SG_Wsp.Cells(cX, 3), "3");
  EXPECT_EQ(t.SG_Wsp.Cells(cX, 4), "");
  EXPECT_EQ(ZalomyDane.size(), 2u);
  EXPECT_TRUE(pytania.Asked().empty());
}

TEST_F(TabelaTrasy, DeletingAVertexAsksAndRemovesIt) {
  Zalomy({{0, 0}, {0, 100}, {100, 100}});
  t.WypelnijTabele();
  t.SG_Wsp.SetRow(2);
  // Answers are queued before the click that asks. The same deletion is refused first and then
  // accepted, so the first click must leave the vertices as they were.
  pytania.AnswerNo();
  t.UsunWierszTrasaClick();
  ASSERT_EQ(pytania.Asked().size(), 1u);
  EXPECT_EQ(pytania.Asked()[0].text, "Potwierdź usunięcie  X=0,00 Y=100,00");
  EXPECT_EQ(ZalomyDane.size(), 3u);
  pytania.AnswerYes();
  t.UsunWierszTrasaClick();
  ASSERT_EQ(ZalomyDane.size(), 2u);
  EXPECT_DOUBLE_EQ(ZalomyDane[1].WspY, 100);
  // Y is 100 for both the removed vertex and the one after it; X tells them apart, 0 against 100.
  EXPECT_DOUBLE_EQ(ZalomyDane[1].WspX, 100);
  EXPECT_EQ(t.SG_Wsp.Cells(cLp, 3), "");
}

// The bad radius is in row 1 and the deletion is asked for row 2: the whole table has to be valid,
// not just the row to be removed.
TEST_F(TabelaTrasy, DeletingWithBadCellsIsRefused) {
  Zalomy({{0, 0}, {0, 100}});
  t.WypelnijTabele();
  t.SG_Wsp.SetCells(cR, 1, "zle");
  t.SG_Wsp.SetRow(2);
  t.UsunWierszTrasaClick();
  EXPECT_EQ(pytania.Messages(),
            (std::vector<std::string>{"Aby usunąć punkt wpisy w tabeli muszą być prawidłowe"}));
  EXPECT_EQ(ZalomyDane.size(), 2u);
}

// Row 1 carries a pending edit during both clicks. The first click reports the invalid route
// alone, so that test comes first and ends the command; with the route valid, the second click
// gets as far as the pending edit.
TEST_F(TabelaTrasy, ReversalNeedsAValidRouteThenNoPendingEdits) {
  Zalomy({{0, 0}, {0, 100}});
  t.WypelnijTabele();
  t.SG_Wsp.SetCells(cLp, 1, "1*");
  DaneUstawieniaTrasy.TrasaPoprawna = 0;
  t.pm_OdwrocWpisyClick();
  DaneUstawieniaTrasy.TrasaPoprawna = 1;
  t.pm_OdwrocWpisyClick();
  EXPECT_EQ(pytania.Messages(),
            (std::vector<std::string>{
                "Dane trasy powinny być prawidłowe (min 2 szt, przeliczone tzn. brak błędów).",
                "Dane trasy powinny zostać wprowadzone przed odwróceniem (naciśnij Przerys)."}));
}

// The reversal works in two stages: the click turns the grid round and marks the rows, and the
// store on B_PrzerysClick changes the vertices. The middle vertex keeps its index, so whatever
// changes in it comes from exchanging entry with exit and left with right. Its values all differ,
// so that a mixed-up pair shows.
TEST_F(TabelaTrasy, ReversalReversesWholeVerticesAndSwapsEntryAndExit) {
  Zalomy({{0, 0}, {0, 100}, {100, 100}});
  ZalomyDane[0].Opis = "A";
  ZalomyDane[0].PoszerzenieL = 0.5f;
  ZalomyDane[0].PoszerzenieP = 1.25f;
  ZalomyDane[1].Opis = "B";
  ZalomyDane[1].R = 30;
  ZalomyDane[1].A1 = 10;
  ZalomyDane[1].A2 = 20;
  ZalomyDane[1].SpadekNajazdL = 1;
  ZalomyDane[1].SpadekNajazdP = -1.5f;
  ZalomyDane[1].SpadekZjazdL = 2;
  ZalomyDane[1].SpadekZjazdP = -2.5f;
  ZalomyDane[1].Rampa1 = 11;
  ZalomyDane[1].Rampa2 = 22;
  ZalomyDane[1].WydluzDoKlotoidy1 = 1;
  ZalomyDane[2].Opis = "C";
  DaneUstawieniaTrasy.TrasaPoprawna = 1;
  t.WypelnijTabele();
  t.pm_OdwrocWpisyClick();
  // The marker carries the new position, 1, although the row now shows the old third vertex. The
  // rows thus overwrite the vertices in place, and the count stays 3 after the store.
  EXPECT_EQ(t.SG_Wsp.Cells(cLp, 1), "1*");
  EXPECT_EQ(t.SG_Wsp.Cells(cOpis, 1), "C");
  EXPECT_EQ(t.SG_Wsp.Cells(cOpis, 3), "A");
  EXPECT_EQ(t.SG_Wsp.Cells(cPoL, 3), "1,25");
  EXPECT_EQ(t.SG_Wsp.Cells(cPoP, 3), "0,5");
  EXPECT_EQ(t.SG_Wsp.Cells(cA1, 2), "20,00");
  EXPECT_EQ(ZalomyDane[0].Opis, "A");  // nothing stored yet
  // Entry and exit cross-falls, ramps and clothoid flags have no column in the grid, yet this
  // store must bring them over with their vertex.
  t.B_PrzerysClick();
  ASSERT_EQ(ZalomyDane.size(), 3u);
  EXPECT_EQ(ZalomyDane[0].Opis, "C");
  EXPECT_EQ(ZalomyDane[2].Opis, "A");
  EXPECT_FLOAT_EQ(ZalomyDane[2].PoszerzenieL, 1.25f);
  const TZalomDane& b = ZalomyDane[1];
  EXPECT_FLOAT_EQ(b.A1, 20);
  EXPECT_FLOAT_EQ(b.A2, 10);
  // the exit becomes the entry, and the right side, seen the other way, the left one
  EXPECT_FLOAT_EQ(b.SpadekNajazdL, 2.5f);
  // Each cross-fall comes from the opposite end and side with its sign turned: entry left is 2.5
  // from exit right -2.5, entry right -2 from exit left 2, exit left 1.5 from entry right -1.5,
  // exit right -1 from entry left 1.
  EXPECT_FLOAT_EQ(b.SpadekNajazdP, -2);
  EXPECT_FLOAT_EQ(b.SpadekZjazdL, 1.5f);
  EXPECT_FLOAT_EQ(b.SpadekZjazdP, -1);
  EXPECT_FLOAT_EQ(b.Rampa1, 22);
  EXPECT_FLOAT_EQ(b.Rampa2, 11);
  EXPECT_EQ(b.WydluzDoKlotoidy2, 1);
  EXPECT_EQ(b.WydluzDoKlotoidy1, 0);
  EXPECT_EQ(t.SG_Wsp.Cells(cLp, 1), "1");
}

// Row 2 has "30" and "4": one cell longer than a character is enough for the swap. The header text
// "    X" is longer too, so the loop has to leave row 0 out.
TEST_F(TabelaTrasy, SwapXYMarksOnceAndLeavesTheHeader) {
  Wiersz(1, {"1*", "", "10", "20"});
  Wiersz(2, {"2", "", "30", "4"});
  Wiersz(3, {"3", "", "5", ""});
  t.ZamieXY1Click();
  EXPECT_EQ(t.SG_Wsp.Cells(cX, 0), "    X");
  EXPECT_EQ(t.SG_Wsp.Cells(cX, 1), "20");
  EXPECT_EQ(t.SG_Wsp.Cells(cLp, 1), "1*");
  EXPECT_EQ(t.SG_Wsp.Cells(cY, 2), "30");
  EXPECT_EQ(t.SG_Wsp.Cells(cLp, 2), "2*");
  EXPECT_EQ(t.SG_Wsp.Cells(cX, 3), "5");  // one character each: unchanged
  EXPECT_EQ(t.SG_Wsp.Cells(cLp, 3), "3");
  // The swap raises the flag itself, as no key was pressed in the grid.
  EXPECT_TRUE(t.WierszZmieniony);
}

// Row 3 has no X, so it gets no description and uses up no number: row 4 continues with P12 after
// P11.
TEST_F(TabelaTrasy, NumberingWithPrefixSkipsRowsWithoutX) {
  Wiersz(1, {"1", "", "1", "1"});
  Wiersz(2, {"2", "", "2", "2"});
  Wiersz(4, {"*", "", "4", "4"});
  EXPECT_EQ(t.PytanieNumeracji(), "Wprowadz ...");
  t.NumerujZPrefiksem("P", "10");
  EXPECT_EQ(t.SG_Wsp.Cells(cOpis, 1), "P10");
  EXPECT_EQ(t.SG_Wsp.Cells(cOpis, 2), "P11");
  EXPECT_EQ(t.SG_Wsp.Cells(cOpis, 3), "");
  EXPECT_EQ(t.SG_Wsp.Cells(cOpis, 4), "P12");
  EXPECT_EQ(t.SG_Wsp.Cells(cLp, 1), "1*");
  // Descriptions now exist, so the prompt warns that they will be replaced.
  EXPECT_EQ(t.PytanieNumeracji(), "Wprowadz ... (aktualne wpisy zostaną usunięte).");
  // An empty prefix falls back to Z, and a start that is no number to 1.
  t.NumerujZPrefiksem("", "x");
  EXPECT_EQ(t.SG_Wsp.Cells(cOpis, 1), "Z1");
}

// The X of the pasted text goes to the Y column and its Y to the X column. The decimal point stays
// as pasted, and the empty row gets a bare star, the mark of a new vertex. A second paste onto the
// filled row asks first, and "no" keeps the cells.
TEST_F(TabelaTrasy, CadCoordinatesSwapEastingAndNorthing) {
  t.SG_Wsp.SetRow(2);
  t.WstawXYZCada("X= 5000.10 Y= 6000.20 Z=0\r\nnext line");
  EXPECT_EQ(t.SG_Wsp.Cells(cX, 2), "6000.20");
  EXPECT_EQ(t.SG_Wsp.Cells(cY, 2), "5000.10");
  EXPECT_EQ(t.SG_Wsp.Cells(cLp, 2), "*");
  pytania.AnswerNo();
  t.WstawXYZCada("X=1 Y=2");
  EXPECT_EQ(t.SG_Wsp.Cells(cX, 2), "6000.20");
}

TEST_F(TabelaTrasy, FontSizeTenGivesTheColumnWidths) {
  // The result is the total width: the ten columns make 567, and with 32 and the second argument,
  // 5, that gives 604.
  EXPECT_EQ(t.UstawRozmiarCzcionki(10, 5), 27 + 54 + 108 + 108 + 54 * 3 + 36 * 3 + 32 + 5);
  const int szer[] = {27, 54, 108, 108, 54, 54, 54, 36, 36, 36};
  for (int k = 0; k < 10; ++k) EXPECT_EQ(t.SG_Wsp.ColWidths(k), szer[k]);
  EXPECT_EQ(t.SG_Wsp.DefaultRowHeight(), 18);
}

// Each text is read on its own: the bad and empty ones give their defaults, while the good speed
// 70 beside them is kept and also written to the first row of TabPdk.
TEST_F(TabelaTrasy, DefaultsFallBackOnBadTexts) {
  t.Pola.Odsun_Hmin = "abc";
  t.Pola.Odsun_Hmax = "";
  t.Pola.VP_predkosc = "70";
  t.Pola.CB_SpP = "x";
  t.CzytajUstawienia();
  EXPECT_FLOAT_EQ(Hmin, 0.05f);
  EXPECT_FLOAT_EQ(Hmax, 0.5f);
  EXPECT_FLOAT_EQ(Vp, 70);
  EXPECT_FLOAT_EQ(TabPdk.at(0).Vp, 70);
  EXPECT_FLOAT_EQ(DaneUstawieniaTrasy.SpP, -2);
}

TEST_F(TabelaTrasy, InvalidTableOnPrzerysShowsTheMessageAndStoresNothing) {
  Wiersz(1, {"*", "", "1", "x"});
  t.B_PrzerysClick();
  EXPECT_EQ(pytania.Messages(), (std::vector<std::string>{"Błędna wsp. Y, pozycja 1!"}));
  EXPECT_TRUE(ZalomyDane.empty());
  // The plan is redrawn even though the check failed and nothing was stored.
  EXPECT_EQ(przerysowania, 1);
}

TEST_F(TabelaTrasy, WprowadzWithBadDataAsksBeforeDroppingEdits) {
  Wiersz(1, {"*", "", "1", "x"});
  pytania.AnswerNo();
  // False keeps the window open, true lets it close. The edits are dropped on "yes" alone, and
  // both clicks redraw the plan.
  EXPECT_FALSE(t.B_ZamknijClick());
  pytania.AnswerYes();
  EXPECT_TRUE(t.B_ZamknijClick());
  EXPECT_EQ(pytania.Asked().back().text,
            "Dane niwelety błędne. Wyjście z pominięciem wprowadzonych zmian?");
  EXPECT_EQ(przerysowania, 2);
}

TEST_F(TabelaTrasy, LeavingAnEditedRowStoresIt) {
  Zalomy({{0, 0}, {0, 100}});
  t.WypelnijTabele();
  t.SG_WspEnter();
  t.SG_Wsp.SetRow(1);
  t.SG_WspSelectCell(2, 1);
  t.SG_WspKeyPress();
  t.SG_Wsp.SetCells(cX, 1, "7");
  // Selecting a cell in another row is what stores the edited one. The grid's own row is still 1
  // here; the new row comes as the second argument. Afterwards no row counts as edited.
  t.SG_WspSelectCell(2, 2);
  EXPECT_DOUBLE_EQ(ZalomyDane[0].WspX, 7);
  EXPECT_EQ(t.EdytowanyWiersz, -1);
  EXPECT_FALSE(t.WierszZmieniony);
}

TEST_F(TabelaTrasy, CriteriaPanelRefusesEndVerticesAndMissingRows) {
  Zalomy({{0, 0}, {0, 100}});
  t.WypelnijTabele();
  t.SG_Wsp.SetRow(2);
  const TKryteriaA k = t.ObliczKlotkiAClick();
  // The route itself is valid, so the refusal is about row 2 being the last vertex and not about
  // bad data. Row 5 below lies past both vertices and gets the other message.
  ASSERT_TRUE(DaneUstawieniaTrasy.TrasaPoprawna);
  EXPECT_FALSE(k.Ok);
  EXPECT_EQ(k.Komunikat, "Nie określa się warunków dla pierwszego i ostatniego punktu.");
  t.SG_Wsp.SetRow(5);
  EXPECT_EQ(t.ObliczKlotkiAClick().Komunikat, "Wskaż załom.");
}

TEST_F(TabelaTrasy, CriteriaPanelOnAnArcGivesAllEightValues) {
  // A right-angle turn with legs of 300. For R = 100 the arc's tangents are 100 * tan(45°) = 100
  // long, so the arc fits and the vertex has a range to compute.
  Zalomy({{0, 0}, {0, 300}, {300, 300}});
  ZalomyDane[1].R = 100;
  t.WypelnijTabele();
  t.SG_Wsp.SetRow(2);
  const TKryteriaA k = t.ObliczKlotkiAClick();
  ASSERT_TRUE(k.Ok) << k.Komunikat;
  for (const auto& s : k.KlotkaW) EXPECT_FALSE(s.empty());
  EXPECT_NE(k.AminAmax.find("<A<"), std::string::npos);
  // The red mark means an empty range: the lower limit has reached the upper one.
  EXPECT_EQ(k.Czerwony, k.Amin >= k.Amax);
}

}  // namespace
}  // namespace tarvo2
