// The XYRO profile editor's model: list operations, checks, the working copy, terrain levels,
// extents, grid commands and the point panel.
#include "pelago/road/niw_xyro.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/platform/dialogs.h"
#include "common/platform/recording_canvas.h"
#include "common/text/numbers.h"
#include "pelago/core/ekran_wprowadz.h"
#include "pelago/core/niweleta_obl.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_porty.h"
#include "pelago/core/zmienne_prog.h"

namespace pelago {
namespace {

// Data goes from the grid through TabelaNaNiwelete into the working copy NiweletaXYROBiezaca, and
// from there into the list NiweletyXYRO when the profile is stored. The editor e belongs to the
// fixture, but the working copy and the list are global, so NowyModel has to reset them around a
// test.
class NiwNN : public ::testing::Test {
 protected:
  void SetUp() override {
    PrzywrocDomyslnePortyZm();
    ZmienneProg.NowyModel();
    e = TEdytorNiwNN{};
    UstawPortWartosci(&wartosci);
  }
  void TearDown() override {
    // wartosci dies with the fixture, so the global port must not keep its address.
    UstawPortWartosci(nullptr);
    ZmienneProg.NowyModel();
  }
  // Column 2 is the station, 3 the level and 4 the radius. Leaving out R clears an earlier radius
  // in that row, while the description in column 1 is left alone.
  void W(int32_t r, const char* pik, const char* rze, const char* R = "") {
    e.SG_Niw.SetCells(2, r, pik);
    e.SG_Niw.SetCells(3, r, rze);
    e.SG_Niw.SetCells(4, r, R);
  }
  // A stored empty profile "Glowna", current.
  void Nowa(const std::string& nazwa = "Glowna") {
    // ASSERT needs a void function and on failure leaves only Nowa, not the calling test. The
    // profile must be in the list before it can be chosen by name, and the grid is filled last,
    // from the chosen one.
    ASSERT_EQ(e.DodajNiweleteXYRO(nazwa, -1).Ok, 1);
    WybierzNiweleteXYRO(nazwa);
    e.WypelnijTabele();
  }
  TEdytorNiwNN e;
  KolejkaWartosci wartosci;
  plat::ScriptedQuestionPort pytania;
  plat::QuestionPortGuard straz{pytania};
};

TEST_F(NiwNN, AddingProfiles) {
  // The second argument -1 asks for an empty profile, -2 for a copy of the working copy.
  TWynikWpisu w = e.DodajNiweleteXYRO("ab", -1);
  EXPECT_EQ(w.Ok, 0);
  EXPECT_EQ(w.Komunikat, "Anulowano dodanie niwelety XYRO.");
  EXPECT_TRUE(wartosci.Pytania.empty());  // a two-character name is not asked for
  ASSERT_EQ(pytania.Messages().size(), 1u);
  EXPECT_EQ(pytania.Messages()[0], "Nazwa niwelety musi składa się z min. 3 znaków");
  w = e.DodajNiweleteXYRO("Glowna", -1);
  EXPECT_EQ(w.Komunikat, "Dodano niweletę XYRO,nr N1 nazwa : Glowna");
  ASSERT_EQ(NiweletyXYRO.Ilosc, 1);
  // A new profile has no points, so it carries the error text from the start, although adding it
  // succeeded.
  EXPECT_EQ(NiweletyXYRO[0].OpisBledu, "Niweleta musi składać się z min. 2 punktów");
  EXPECT_EQ(NiweletyXYRO[0].Kolor1, 255);
  // a copy of the working copy under a taken name
  NiweletaXYROBiezaca.Nazwa = "Robocza";
  w = e.DodajNiweleteXYRO("Glowna", -2);
  EXPECT_EQ(w.Ok, 0);
  EXPECT_EQ(pytania.Messages().back(), "Istnieje już niweleta o nazwie : Glowna");
  w = e.DodajNiweleteXYRO("Kopia", -2);
  EXPECT_EQ(w.Komunikat, "Dodano niweletę XYRO,nr N2 nazwa : Kopia  i skopiowano Robocza");
  // no name: asked
  wartosci.Przyjmij({"Trzecia"});
  w = e.DodajNiweleteXYRO("", 0);
  EXPECT_EQ(w.Ok, 1);
  EXPECT_EQ(NiweletyXYRO[2].Nazwa, "Trzecia");
}

TEST_F(NiwNN, ChecksAsATable) {
  struct Przypadek {
    std::vector<std::array<const char*, 3>> wiersze;
    const char* komunikat;  // nullptr: ok
  };
  // In the third case both grades are 2 % (1 m in 50 m), so a radius of 500 has no angle to round
  // and is refused; 0,001 on the same grades passes. In the fifth the grades are +2 % and -2 %,
  // and 500 is accepted. Decimal comma and decimal point are both read.
  const Przypadek tab[] = {
      {{{"0", "100", ""}}, "Definicja niwelety musi składać się z min. 2 punktów (pik+rzęd)."},
      {{{"0", "100", ""}, {"0", "101", ""}}, "Malejący (lub równy) pikietaż 0,00 !     pozycja 2"},
      {{{"0", "100", ""}, {"50", "101", "500"}, {"100", "102", ""}},
       "Nie można wpisać promienia między tworzące o jednakowym spadku! PIK=50,00 poz (2)"},
      {{{"0", "100", ""}, {"50", "101", "0,001"}, {"100", "102", ""}}, nullptr},
      {{{"0", "100", ""}, {"50", "101", "500"}, {"100", "100", ""}}, nullptr},
      {{{"0", "1x", ""}, {"50", "101", ""}}, "Błędna rzedna 1x !    pozycja 1"},
      {{{"0", "100", "r"}, {"5q", "101", ""}}, "Błędny pikietaż 5q !    pozycja 2"},
      {{{"0.5", "100", ""}, {"50", "101", ""}}, nullptr},
      // a radius typed on the last data row: its missing neighbour skips the radius test
      {{{"0", "100", ""}, {"50", "101", "300"}}, nullptr},
  };
  for (const Przypadek& p : tab) {
    // A new editor for each case keeps rows and messages of the case before out of the check.
    TEdytorNiwNN t;
    for (size_t i = 0; i < p.wiersze.size(); ++i) {
      t.SG_Niw.SetCells(2, static_cast<int32_t>(i) + 1, p.wiersze[i][0]);
      t.SG_Niw.SetCells(3, static_cast<int32_t>(i) + 1, p.wiersze[i][1]);
      t.SG_Niw.SetCells(4, static_cast<int32_t>(i) + 1, p.wiersze[i][2]);
    }
    const TWynikWpisu w = t.SprawdzTabele();
    if (p.komunikat) {
      EXPECT_EQ(w.Ok, 0) << p.komunikat;
      EXPECT_EQ(w.Komunikat, p.komunikat);
      EXPECT_FALSE(t.KomunikatyNiwelety.empty());
    } else {
      EXPECT_EQ(w.Ok, 1) << w.Komunikat;
    }
  }
  TEdytorNiwNN t;
  t.SG_Niw.SetCells(2, 1, "0.5");
  t.SG_Niw.SetCells(3, 1, "100");
  t.SG_Niw.SetCells(2, 2, "50");
  t.SG_Niw.SetCells(3, 2, "101");
  // The result is not needed here: the check also writes the numbers back in its own form, so a
  // typed 0.5 turns into 0,50.
  t.SprawdzTabele();
  EXPECT_EQ(t.SG_Niw.Cells(2, 1), "0,50");
}

TEST_F(NiwNN, GridToWorkingCopyFirstRadiusAndThreeHundredRows) {
  Nowa();
  // The 400 on the first vertex is dropped without an error and stored as 0, since a curve needs a
  // grade on both sides. The 1000 on the middle vertex, between +2 % and -2 %, stays.
  W(1, "0", "100", "400");
  W(2, "100", "102", "1000");
  W(3, "200", "100", "");
  const TWynikWpisu w = e.TabelaNaNiwelete();
  ASSERT_EQ(w.Ok, 1) << w.Komunikat;
  EXPECT_EQ(w.Komunikat, "Przerys (obliczenie) niwelety Glowna");
  ASSERT_EQ(NiweletaXYROBiezaca.IloscPunktow, 3);
  EXPECT_EQ(NiweletaXYROBiezaca.Punkty[0].R, 0.0);
  EXPECT_EQ(NiweletaXYROBiezaca.Punkty[1].R, 1000.0);
  EXPECT_EQ(NiweletaXYROBiezaca.Poprawna, 1);

  TEdytorNiwNN t;
  // Room for a header and 301 data rows, one more than a profile takes. The conversion still
  // succeeds and stops at row 300, station 3000; station 3010 in row 301 is left out.
  t.SG_Niw.SetRowCount(302);
  for (int32_t r = 1; r <= 301; ++r) {
    t.SG_Niw.SetCells(2, r, std::to_string(r * 10));
    t.SG_Niw.SetCells(3, r, "100");
  }
  ASSERT_EQ(t.TabelaNaNiwelete().Ok, 1);
  EXPECT_EQ(NiweletaXYROBiezaca.IloscPunktow, 300);
  EXPECT_EQ(NiweletaXYROBiezaca.Punkty[299].X, 3000.0);
}

TEST_F(NiwNN, TerrainLevelsAndReferenceLevel) {
  e.TerenNN.Dodaj({10.0, 100.0});
  e.TerenNN.Dodaj({20.0, 110.0});
  e.TerenNN.Dodaj({30.0, 90.0});
  struct P {
    double x;
    uint8_t ok;
    double h;
  };
  // Between points the level is interpolated: 15 lies halfway from 100 to 110 and gives 105. Past
  // the ends 0.001 is still accepted and 0.002 is not. The end level is returned even when
  // Poprawny is 0, so a caller has to test that flag and not the level.
  for (const P& p : {P{9.9990, 1, 100.0}, P{9.998, 0, 100.0}, P{15.0, 1, 105.0},
                     P{25.0, 1, 100.0}, P{30.001, 1, 90.0}, P{30.002, 0, 90.0}}) {
    const WynikRzednej w = e.RzednaTerenu(p.x);
    EXPECT_EQ(w.Poprawny, p.ok) << p.x;
    EXPECT_NEAR(w.Rzedna, p.h, 1e-9) << p.x;
  }
  // smallest level 103.5 with the vertical factor 2: 103.5 - 1.5 = 102
  e.TerenNN.Oproznij();
  e.TerenNN.Dodaj({0.0, 103.5});
  e.TerenNN.Dodaj({10.0, 104.0});
  e.ObliczZakres();
  EXPECT_EQ(e.Widok.y0, 102);
  e.TerenNN.Oproznij();
  e.TerenNN.Dodaj({0.0, 1.0});
  e.TerenNN.Dodaj({10.0, 4.0});
  e.ObliczZakres();
  EXPECT_EQ(e.Widok.y0, -1);  // 1 - 1.5 truncates to 0, and 0 goes one lower
}

TEST_F(NiwNN, TwoColumnPasteAndRowCommands) {
  e.SG_Niw.SetCol(2);
  e.SG_Niw.SetRow(3);
  // The tabs do not spread the values over columns: all six go down column 2, from row 3 to row 8.
  // The target cells are empty, so nothing is asked.
  e.WstawSchowek("1\t2\r\n3\t4\r\n5\t6\r\n");
  EXPECT_TRUE(pytania.Asked().empty());
  for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(e.SG_Niw.Cells(2, 3 + i), std::to_string(i + 1));
  // over filled cells the question has one wording for every count (declined: nothing pasted)
  for (const int n : {1, 3, 350}) {
    std::string schowek;
    for (int i = 0; i < n; ++i) schowek += "9\r\n";
    // Declining leaves the 1 in row 3, so the next round again meets a filled cell and has to ask.
    // Three rounds make the three questions counted further down.
    pytania.AnswerNo();
    const size_t ile = pytania.Asked().size();
    e.WstawSchowek(schowek);
    ASSERT_EQ(pytania.Asked().size(), ile + 1);
    EXPECT_EQ(pytania.Asked().back().text, "W schowku znajdują się " + std::to_string(n) +
                                               " dane. Taka ilość komórek zostanie zastąpiona, kontynuować!");
    EXPECT_EQ(e.SG_Niw.Cells(2, 3), "1");
  }
  // deleting an empty row asks nothing
  e.SG_Niw.SetRow(20);
  e.UsunWierszGNiwClick();
  EXPECT_EQ(pytania.Asked().size(), 3u);
  // a row with data inserted before: the grid grows by one row
  e.SG_Niw.SetRow(4);
  e.WstawWierszGNiwClick();
  // The grid had 301 rows. One more is added so that the last row is not pushed out, and the 2
  // moves from row 4 to row 5.
  EXPECT_EQ(e.SG_Niw.RowCount(), 302);
  EXPECT_EQ(e.SG_Niw.Cells(2, 4), "");
  EXPECT_EQ(e.SG_Niw.Cells(2, 5), "2");
  const std::vector<std::string> t = e.PrzepiszDoTekstu();
  EXPECT_EQ(t[1], "Niweleta");
  EXPECT_EQ(t[3], "Pik.");
}

TEST_F(NiwNN, PanelPointReplacesWithinOneCentimetre) {
  Nowa();
  W(1, "0", "100");
  W(2, "100", "102");
  W(3, "200", "100");
  e.SG_Niw.SetCells(1, 2, "srodek");
  e.TrybWskazania = TEdytorNiwNN::Tryb::Dodaj;
  // 0.009 from the vertex at 100, so that vertex is changed in place: the description stays, and
  // 200 is still in row 3, now written with two decimals.
  e.PanelPik = 100.009;
  e.PanelRze = 103.0;
  e.B_WprowadzKlikClick();
  EXPECT_EQ(e.SG_Niw.Cells(3, 2), "103,00");
  EXPECT_EQ(e.SG_Niw.Cells(1, 2), "srodek");
  EXPECT_EQ(e.SG_Niw.Cells(2, 3), "200,00");
  // 0.011 before the next vertex: a new row in front of it
  W(2, "100", "102");
  e.PanelPik = 99.989;
  // At 0.011 the point counts as a new vertex. It gets an empty description, and the old row moves
  // down with its own, so srodek is now in row 3.
  e.B_WprowadzKlikClick();
  EXPECT_EQ(e.SG_Niw.Cells(2, 2), "99,99");
  EXPECT_EQ(e.SG_Niw.Cells(1, 2), "");
  EXPECT_EQ(e.SG_Niw.Cells(1, 3), "srodek");
  EXPECT_EQ(e.SG_Niw.Cells(2, 4), "200,00");
}

TEST_F(NiwNN, DeleteTakesTheConfirmedProfileAndAFailedStoreKeepsTheGrid) {
  Nowa("Pierwsza");
  Nowa("Druga");
  Nowa("Trzecia");
  WybierzNiweleteXYRO("Pierwsza");
  e.WypelnijTabele();
  // Deleting has to follow the current profile, which the question names, and not the text in the
  // combo.
  e.NazwaCB = "Trzecia";  // the combo shows another name
  pytania.AnswerYes();
  EXPECT_FALSE(e.B_UsunNNClick());
  EXPECT_EQ(pytania.Asked().back().text, "Potwierdź usunięcie niwelety :Pierwsza");
  ASSERT_EQ(NiweletyXYRO.Ilosc, 2);
  EXPECT_EQ(NiweletyXYRO[0].Nazwa, "Druga");
  EXPECT_EQ(NiweletyXYRO[1].Nazwa, "Trzecia");
  // The first profile left in the list becomes the current one.
  EXPECT_EQ(NiweletaXYROBiezaca.Nazwa, "Druga");

  W(1, "0", "100");
  // Equal stations make the check fail, so nothing is stored and the list entry keeps its 0
  // points. The cell reads 0,00 because the check rewrites numbers even when it refuses the grid.
  W(2, "0", "101");
  EXPECT_FALSE(e.B_WprowadzClick());
  EXPECT_EQ(e.SG_Niw.Cells(2, 2), "0,00");  // still there
  EXPECT_EQ(NiweletyXYRO[0].IloscPunktow, 0);
  // switching with a bad grid stays on the profile
  e.ZapisanaNN = 0;
  e.ZmienNiwelete(1);
  EXPECT_EQ(NrNiweletyXYRO, 0);
  EXPECT_EQ(e.SG_Niw.Cells(2, 2), "0,00");
  W(2, "50", "101");
  EXPECT_TRUE(e.B_WprowadzClick());
  EXPECT_EQ(NiweletyXYRO[0].IloscPunktow, 2);
  // the last profile deleted: the editor closes
  pytania.AnswerYes();
  // Two profiles are left at this point. This deletion leaves one, and the next one empties the
  // list and returns true.
  e.B_UsunNNClick();
  pytania.AnswerYes();
  EXPECT_TRUE(e.B_UsunNNClick());
  EXPECT_EQ(NiweletyXYRO.Ilosc, 0);
}

TEST_F(NiwNN, GeneratedTestProfileFollowsTheTerrain) {
  Nowa();
  for (int i = 0; i <= 10; ++i) e.TerenNN.Dodaj({i * 50.0, 100.0 + i});
  // A fixed seed makes the run repeatable, but a random distribution may differ between standard
  // libraries, so the checks below are bounds and not exact vertices.
  std::mt19937 los(7);
  e.GenerujNiwelete(los);
  const NiweletaXYRO& p = NiweletaXYROBiezaca;
  ASSERT_GE(p.IloscPunktow, 3);
  EXPECT_EQ(p.Punkty.front().Opis, "N1");
  EXPECT_DOUBLE_EQ(p.Punkty.back().X, 500.0);
  // Starts at 1 because a vertex is compared with the one before it. Stations must strictly grow,
  // as the grid check refuses equal ones, and levels may leave the terrain by at most half a
  // metre.
  for (int32_t i = 1; i < p.IloscPunktow; ++i) {
    EXPECT_GT(p.Punkty[static_cast<size_t>(i)].X, p.Punkty[static_cast<size_t>(i - 1)].X);
    const double teren = e.RzednaTerenu(p.Punkty[static_cast<size_t>(i)].X).Rzedna;
    EXPECT_NEAR(p.Punkty[static_cast<size_t>(i)].Y, teren, 0.5 + 1e-9);
  }
}

TEST_F(NiwNN, RowMarkAndStationReadout) {
  Nowa();
  W(1, "0", "100");
  W(2, "100", "102");
  e.SG_Niw.SetCells(1, 2, "W2");
  ASSERT_EQ(e.TabelaNaNiwelete().Ok, 1);
  e.TerenNN.Dodaj({0.0, 99.0});
  // The terrain runs 1 m below the profile over the same stations, so both have a level wherever
  // the readout is taken.
  e.TerenNN.Dodaj({100.0, 101.0});
  e.Widok.szerokosc = 800;
  e.Widok.wysokosc = 600;
  e.PokazWszystko();
  plat::RecordingCanvas c(800, 600);
  e.ZnaczWiersz(2, c);
  const auto t = c.CallsOf(plat::CallKind::TextOut);
  ASSERT_EQ(t.size(), 7u);
  EXPECT_EQ(t[0].text, "W2");
  EXPECT_EQ(t[2].text, "100,00");
  const int32_t x = e.Widok.EkranX(e.Widok.PapierX(100.0));
  EXPECT_EQ(t[0].points[0].x, x);
  // a row that fails its number check is not marked
  c.ClearCalls();
  // Typed after the conversion, so the working copy still has two valid points. That nothing is
  // drawn shows the mark depends on the cells of the row.
  W(3, "1x", "5");
  e.ZnaczWiersz(3, c);
  EXPECT_TRUE(c.CallsOf(plat::CallKind::TextOut).empty());
  // readout at station 50: the profile at 101 and the terrain at 100
  const int32_t x50 = e.Widok.EkranX(e.Widok.PapierX(50.0));
  e.OdczytStacji(x50, 300, c);
  bool niw = false, ter = false;
  // Only the beginnings of the texts are compared, as the station of a whole pixel need not be
  // exactly 50.
  for (const auto& k : c.CallsOf(plat::CallKind::TextOut)) {
    niw |= k.text.rfind("NIW.   Rze. = ", 0) == 0;
    ter |= k.text.rfind("TER.   Rze. = ", 0) == 0;
  }
  EXPECT_TRUE(niw);
  EXPECT_TRUE(ter);
  EXPECT_NE(e.Status0.find("; N. = "), std::string::npos);
}

TEST_F(NiwNN, LevelShiftByTheTypedStep) {
  struct P {
    const char* dh;
    double plus;  // the shift of "rze+"
  };
  // A comma, a point and blanks around the number are accepted. A negative step, a word and an
  // empty text count as no shift.
  for (const P& p : {P{"0,01", 0.01}, P{"0.5", 0.5}, P{" 2 ", 2.0}, P{"-1", 0.0}, P{"abc", 0.0},
                     P{"", 0.0}}) {
    // The model is made new for each step because Nowa adds the same name again, which would be
    // refused as taken.
    ZmienneProg.NowyModel();
    e = TEdytorNiwNN{};
    Nowa();
    W(1, "0", "100");
    W(2, "100", "102");
    ASSERT_EQ(e.TabelaNaNiwelete().Ok, 1);
    // Set by hand so that the 0 expected after the click is known to come from the click, even
    // when the step shifts nothing.
    e.ZapisanaNN = 1;
    e.B_RzePlusClick(p.dh);
    EXPECT_NEAR(NiweletaXYROBiezaca.Punkty[0].Y, 100.0 + p.plus, 1e-9) << p.dh;
    EXPECT_NEAR(NiweletaXYROBiezaca.Punkty[1].Y, 102.0 + p.plus, 1e-9) << p.dh;
    // the grid shows the shifted levels and the profile counts as not stored
    EXPECT_NEAR(txt::StrToFloatDef(e.SG_Niw.Cells(3, 1), 0.0), 100.0 + p.plus, 1e-9) << p.dh;
    EXPECT_EQ(e.ZapisanaNN, 0);
    e.B_RzeMinusClick(p.dh);
    // The second minus goes below the start: with 0,01 the level goes 102.01, 102.00, 101.99,
    // which is 102 less one step.
    e.B_RzeMinusClick(p.dh);
    EXPECT_NEAR(NiweletaXYROBiezaca.Punkty[1].Y, 102.0 - p.plus, 1e-9) << p.dh;
    EXPECT_EQ(NiweletaXYROBiezaca.Poprawna, 1);
  }
}

TEST_F(NiwNN, TestProfileNeedsTerrainAsksAndKeepsTheName) {
  Nowa();
  std::mt19937 los(3);
  // Without terrain there is only a message: no question is asked and no profile is made.
  e.B_GenNiwelClick(los);
  ASSERT_EQ(pytania.Messages().size(), 1u);
  EXPECT_EQ(pytania.Messages()[0],
            "Do wygenerowania niwelety potrzebna jest definicja tereny istniejącego.");
  for (int i = 0; i <= 6; ++i) e.TerenNN.Dodaj({i * 100.0, 200.0 - i});
  W(1, "0", "100");
  W(2, "100", "102");
  ASSERT_EQ(e.TabelaNaNiwelete().Ok, 1);
  // The grid now holds a definition that would be lost, so the editor asks first. Declining keeps
  // its 2 points.
  pytania.AnswerNo();
  e.B_GenNiwelClick(los);
  ASSERT_EQ(pytania.Asked().back().text, "Aktualna definicja zostanie zastąpiona, kontynuacja?");
  EXPECT_EQ(NiweletaXYROBiezaca.IloscPunktow, 2);
  pytania.AnswerYes();
  e.B_GenNiwelClick(los);
  const NiweletaXYRO& p = NiweletaXYROBiezaca;
  // Only the points are replaced. The name must survive, because it ties the working copy to its
  // entry in the list.
  EXPECT_EQ(p.Nazwa, "Glowna");
  EXPECT_GE(p.IloscPunktow, 7);
  EXPECT_DOUBLE_EQ(p.Punkty.front().X, 0.0);
  EXPECT_DOUBLE_EQ(p.Punkty.back().X, 600.0);
  EXPECT_EQ(e.SG_Niw.Cells(1, 1), "N1");
  EXPECT_EQ(e.ZapisanaNN, 0);
  EXPECT_NE(e.Tytul.find("Glowna"), std::string::npos);
}

TEST_F(NiwNN, ScalesFromTheValueForm) {
  struct P {
    std::vector<std::string> odp;  // empty: declined
    double sx, sy;
  };
  // The factors are 100 divided by the scale, paper centimetres to a metre: 1000 gives 0.1 and 100
  // gives 1.0. For 0 and abc the scales 1 and 50 are used, giving 100 and 2. Declining leaves the
  // starting 0.2 and 2.
  const P tab[] = {{{"1000", "100"}, 0.1, 1.0},
                   {{"0", "abc"}, 100.0, 2.0},  // below 1 counts as 1, a bad text as 50
                   {{}, 0.2, 2.0}};
  for (const P& p : tab) {
    e = TEdytorNiwNN{};
    if (p.odp.empty())
      wartosci.Odrzuc();
    else
      wartosci.Przyjmij(p.odp);
    int przerysowania = 0;
    // Counts the redraws asked for through the editor's callback.
    e.Przerysuj = [&] { ++przerysowania; };
    EXPECT_EQ(e.Zmieskale1Click(), !p.odp.empty());
    EXPECT_NEAR(e.Widok.sx, p.sx, 1e-12);
    EXPECT_NEAR(e.Widok.sy, p.sy, 1e-12);
    EXPECT_EQ(przerysowania, 1);  // redrawn in every case
  }
  EXPECT_EQ(wartosci.Pytania.back(), "Wprowadź nowe wartości ");
  // the terrain labels follow the new horizontal factor
  e = TEdytorNiwNN{};
  TerenNiwelety.Dodaj({0.0f, 100.0f});
  TerenNiwelety.Dodaj({200.0f, 101.0f});
  // Prepares the labels with the old factor 0.2, where station 200 lies at 45. The check for 25
  // below passes only if the scale change makes them again.
  e.PrzygotujPodglad();
  wartosci.Przyjmij({"1000", "50"});
  e.Zmieskale1Click();
  ASSERT_EQ(e.OpisyTerenuNN.size(), 2u);
  EXPECT_NEAR(e.OpisyTerenuNN[1].X, 200.0 * 0.1 + 5.0, 1e-4);
}

TEST_F(NiwNN, ColourDialogSetsTheProfileColour) {
  Nowa();
  // Marked as stored, so that the test can tell a cancelled dialog, which leaves the mark, from an
  // accepted one, which clears it.
  e.ZapisanaNN = 1;
  pytania.AnswerCancel();
  EXPECT_FALSE(e.Zmienkolorniwelety1Click());
  EXPECT_EQ(NiweletaXYROBiezaca.Kolor1, 255);
  EXPECT_EQ(e.ZapisanaNN, 1);
  pytania.AnswerColor(plat::RGB(0, 128, 0));
  EXPECT_TRUE(e.Zmienkolorniwelety1Click());
  EXPECT_EQ(NiweletaXYROBiezaca.Kolor1, static_cast<int32_t>(plat::RGB(0, 128, 0)));
  EXPECT_EQ(e.ZapisanaNN, 0);
  // drawn in the new colour
  W(1, "0", "100");
  // The profile needs its points before there is a line to draw in the new colour.
  W(2, "100", "102");
  ASSERT_EQ(e.TabelaNaNiwelete().Ok, 1);
  plat::RecordingCanvas c(800, 600);
  e.Widok.szerokosc = 800;
  e.Widok.wysokosc = 600;
  e.RysujPodglad(c);
  bool zielona = false;
  for (const auto& k : c.CallsOf(plat::CallKind::LineTo))
    zielona |= k.pen.color == plat::RGB(0, 128, 0);
  EXPECT_TRUE(zielona);
}

TEST_F(NiwNN, PanelLevelFromProfileOrTerrain) {
  Nowa();
  W(1, "0", "100");
  W(2, "100", "102");
  ASSERT_EQ(e.TabelaNaNiwelete().Ok, 1);
  e.TerenNN.Dodaj({0.0, 90.0});
  e.TerenNN.Dodaj({200.0, 94.0});
  // The difference is what the tolerance of 1e-9 catches: at 50.004 the profile would give
  // 101.00008 and the terrain 91.00008, at 50.00 they give 101 and 91.
  e.PanelPik = 50.004;  // shown as 50,00
  e.PanelRze = 7.0;
  e.RzednaniweletydlaPik1Click();
  EXPECT_NEAR(e.PanelRze, 101.0, 1e-9);
  e.RzednaterenudlaPik1Click();
  EXPECT_NEAR(e.PanelRze, 91.0, 1e-9);
  // beyond the last vertex the profile holds its end level
  e.PanelPik = 150.0;
  e.RzednaniweletydlaPik1Click();
  EXPECT_NEAR(e.PanelRze, 102.0, 1e-9);
  // a profile that failed its check gives no level: the panel keeps its own
  NiweletaXYROBiezaca.Poprawna = 0;
  e.PanelRze = 7.0;
  e.RzednaniweletydlaPik1Click();
  EXPECT_NEAR(e.PanelRze, 7.0, 1e-9);
}

// Adds a current profile with a crest at 100 / 102, no terrain, and an 800 by 600 view, so that
// expected pixels can be worked out from station and level.
class NiwNNZnaki : public NiwNN {
 protected:
  void SetUp() override {
    // Comes first, because it replaces e and would wipe a profile and view set up before it.
    NiwNN::SetUp();
    Nowa();
    W(1, "0", "100");
    W(2, "100", "102");
    W(3, "200", "101");
    ASSERT_EQ(e.TabelaNaNiwelete().Ok, 1);
    e.Widok.szerokosc = 800;
    e.Widok.wysokosc = 600;
    e.PokazWszystko();
  }
  plat::Point Ekran(double pik, double rze) const {
    return {e.Widok.EkranX(e.Widok.PapierX(pik)), e.Widok.EkranY(e.Widok.PapierY(rze))};
  }
  static std::vector<std::string> Teksty(const plat::RecordingCanvas& c) {
    std::vector<std::string> t;
    for (const auto& k : c.CallsOf(plat::CallKind::TextOut)) t.push_back(k.text);
    return t;
  }
};

TEST_F(NiwNNZnaki, PickMarksWithinOneCentimetre) {
  const double cm = 1000.0 / e.Widok.z;  // pixels a paper centimetre
  const plat::Point v = Ekran(100.0, 102.0);
  struct P {
    TEdytorNiwNN::Tryb tryb;
    int32_t dx;  // pixels right of vertex 2
    // Index of the vertex that must be found, counted from 0, or -1 for none. For -1 the colour is
    // not used, as no frame is drawn.
    int32_t k;
    plat::TColor kolor;
    const char* tekst;
  };
  // 0.7 cm is cut down and 1.3 cm goes up by a pixel, so rounding cannot carry either across the
  // limit of 1 cm.
  const int32_t blisko = static_cast<int32_t>(0.7 * cm), daleko = static_cast<int32_t>(1.3 * cm) + 1;
  const P tab[] = {{TEdytorNiwNN::Tryb::Edytuj, blisko, 1, plat::clYellow, "Pik.= 100,00"},
                   {TEdytorNiwNN::Tryb::Usun, blisko, 1, plat::clRed, "Pik.= 100,00"},
                   {TEdytorNiwNN::Tryb::Edytuj, daleko, -1, plat::clNone, " Wskaż wierzchołek do edycji."},
                   {TEdytorNiwNN::Tryb::Usun, daleko, -1, plat::clNone, " Wskaż wierzchołek do usunięcia."}};
  for (const P& p : tab) {
    e.TrybWskazania = p.tryb;
    plat::RecordingCanvas c(800, 600);
    EXPECT_EQ(e.ZnaczNajblizszy(v.x + p.dx, v.y, c), p.k);
    const auto t = Teksty(c);
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t[0], p.tekst);
    const auto r = c.CallsOf(plat::CallKind::Rectangle);
    if (p.k < 0) {
      EXPECT_TRUE(r.empty());
      // With nothing found the hint follows the cursor; with a vertex found, the frame and texts
      // are placed from the vertex, even though the cursor is off to its right.
      EXPECT_EQ(c.CallsOf(plat::CallKind::TextOut)[0].points[0], (plat::Point{v.x + p.dx + 15, v.y + 30}));
      continue;
    }
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].points[0], (plat::Point{v.x - 5, v.y - 5}));
    EXPECT_EQ(r[0].points[1], (plat::Point{v.x + 5, v.y + 5}));
    EXPECT_EQ(r[0].pen.color, p.kolor);
    EXPECT_EQ(r[0].pen.width, 2);
    EXPECT_EQ(t[1], "Rze.= 102,00");
    EXPECT_EQ(c.CallsOf(plat::CallKind::TextOut)[1].points[0], (plat::Point{v.x + 15, v.y - 15}));
    EXPECT_EQ(c.CallsOf(plat::CallKind::TextOut)[1].brush.color, plat::clYellow);
  }
}

TEST_F(NiwNNZnaki, PanelPointWithItsNeighbours) {
  // add mode at 50 / 101.5: the neighbours are vertices 1 (0 / 100) and 2 (100 / 102)
  e.TrybWskazania = TEdytorNiwNN::Tryb::Dodaj;
  e.PunktPanelu = true;
  e.PanelPik = 50.0;
  e.PanelRze = 101.5;
  e.PanelR = 0.0;
  plat::RecordingCanvas c(800, 600);
  e.RysujPunktPanelu(c);
  const plat::Point q = Ekran(50.0, 101.5);
  const auto t = Teksty(c);
  // From 0 / 100 to 50 / 101.5 the rise is 1.5 m in 50 m, 3 %; on to 100 / 102 it is 0.5 m in 50
  // m, 1 %. The side before comes first, then the side after, then the point's own values.
  const std::vector<std::string> oczekiwane = {"sp. = 3,00%", "l = 50,00m.", "sp. = 1,00%",
                                               "l = 50,00m.", "Pik. = 50,00", "Rze. = 101,50",
                                               "R. = 0,00"};
  EXPECT_EQ(t, oczekiwane);
  const auto to = c.CallsOf(plat::CallKind::TextOut);
  EXPECT_EQ(to[0].points[0], (plat::Point{q.x - 80, q.y - 80}));
  EXPECT_EQ(to[2].points[0], (plat::Point{q.x + 120, q.y - 80}));
  EXPECT_EQ(to[4].points[0], (plat::Point{q.x + 20, q.y - 40}));
  // the cross reaches 2 cm of paper each way
  const auto l = c.CallsOf(plat::CallKind::LineTo);
  ASSERT_GE(l.size(), 2u);
  // The arm is measured through the view itself, so the exact comparison below uses the same
  // rounding as the drawing.
  const int32_t dwa = e.Widok.EkranX(e.Widok.PapierX(50.0) + 2.0) - q.x;
  EXPECT_NEAR(dwa, 2000.0 / e.Widok.z, 1.0);
  EXPECT_EQ(l[0].points[1], (plat::Point{q.x + dwa, q.y}));
  // edit mode on vertex 3: a square, and only the vertex before it
  e.TrybWskazania = TEdytorNiwNN::Tryb::Edytuj;
  // Index 2 is the last vertex, so there is nothing after it: one grade and one length plus the
  // three own values make 5 texts. From 102 down to 101 over 100 m is -1 %.
  e.Edytowany = 2;
  e.PanelPik = 200.0;
  e.PanelRze = 101.0;
  c.ClearCalls();
  e.RysujPunktPanelu(c);
  const plat::Point k = Ekran(200.0, 101.0);
  const auto r = c.CallsOf(plat::CallKind::Rectangle);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].points[0], (plat::Point{k.x - 5, k.y - 5}));
  EXPECT_EQ(Teksty(c)[0], "sp. = -1,00%");
  EXPECT_EQ(Teksty(c).size(), 5u);
  // the sheet draws it while the panel is open
  c.ClearCalls();
  // PunktPanelu is still set from above, so the whole sheet has to include the panel point.
  e.RysujPodglad(c);
  bool jest = false;
  for (const std::string& s : Teksty(c)) jest |= s == "Pik. = 200,00";
  EXPECT_TRUE(jest);
}

TEST_F(NiwNNZnaki, CheckMessagesListedOverASheetWithData) {
  // The message is put in by hand, so the drawing can be tested without a profile that really
  // breaks a rule.
  e.KomunikatyNiwelety.clear();
  TKomunikat m;
  m.X = 100.0f;
  m.Y = 102.0f;
  m.Tekst = "Za krótka styczna";
  e.KomunikatyNiwelety.push_back(m);
  plat::RecordingCanvas c(800, 600);
  e.RysujPodglad(c);
  const auto t = c.CallsOf(plat::CallKind::TextOut);
  const plat::Point v = Ekran(100.0, 102.0);
  bool lista = false, znak = false;
  for (const auto& k : t) {
    // The number in front of the message in the list at the top left is repeated at the station
    // and level of the message, so the two can be matched on the sheet.
    lista |= k.text == "1  Za krótka styczna" && k.points[0] == plat::Point{10, 15};
    znak |= k.text == " 1. " && k.points[0] == v && k.brush.color == plat::RGB(150, 100, 100);
  }
  EXPECT_TRUE(lista);
  EXPECT_TRUE(znak);
}

TEST_F(NiwNN, SheetOrdinatesLevelMarksAndCurveSign) {
  Nowa();
  W(1, "0", "100");
  W(2, "100", "104", "2000");
  W(3, "200", "100");
  ASSERT_EQ(e.TabelaNaNiwelete().Ok, 1);
  e.TerenNN.Dodaj({0.0, 99.0});
  e.TerenNN.Dodaj({150.0, 98.0});
  // The terrain came in after the conversion and lies below the profile, so the reference level
  // has to be found again before the view is fitted.
  e.ObliczZakres();
  e.Widok.szerokosc = 1000;
  e.Widok.wysokosc = 700;
  e.PokazWszystko();
  plat::RecordingCanvas c(1000, 700);
  e.RysujPodglad(c);
  const TWidokProfilu& v = e.Widok;
  const ElementNiwelety& el = NiweletaXYROBiezaca.Elementy[1];
  ASSERT_TRUE(el.JestLuk);
  // a circular crest of R 2000 between grades +4 % and -4 %: its ends R sin(atan 0.04) from the
  // vertex, its top R (1 / cos(atan 0.04) - 1) below it
  const double a = std::atan(0.04);
  // sin(atan 0.04) is about 0.03997, so the curve reaches about 79.94 m to each side, from 20.06
  // to 179.94, and fits between the neighbouring vertices.
  EXPECT_NEAR(el.PikPLK, 100.0 - 2000.0 * std::sin(a), 1e-6);
  EXPECT_NEAR(el.PikKLK, 100.0 + 2000.0 * std::sin(a), 1e-6);
  const auto lin = c.CallsOf(plat::CallKind::LineTo);
  const auto jest = [&](plat::Point a, plat::Point b, plat::TColor kol) {
    for (const auto& l : lin)
      if (l.points[0] == a && l.points[1] == b && l.pen.color == kol) return true;
    return false;
  };
  const auto E = [&](double px, double py) { return plat::Point{v.EkranX(px), v.EkranY(py)}; };
  const plat::TColor szary = plat::RGB(150, 150, 150);
  // Paper height of the reference level; the ordinates start here and the table hangs below it.
  const double y0 = v.PapierY(v.y0);
  // ordinates at the curve start, at the crest inside the curve and at a terrain point
  EXPECT_TRUE(jest(E(v.PapierX(el.PikPLK), y0), E(v.PapierX(el.PikPLK), v.PapierY(el.RzednaPLK)), szary));
  // On a crest the centre of the circle lies below the road, so the top is the centre plus R,
  // about 1.6 m under the vertex: 102.40.
  const double szczyt = el.RzednaSrodka + el.R;
  EXPECT_NEAR(szczyt, 104.0 - 2000.0 * (1.0 / std::cos(a) - 1.0), 1e-6);
  EXPECT_TRUE(jest(E(v.PapierX(100.0), y0), E(v.PapierX(100.0), v.PapierY(szczyt)), szary));
  EXPECT_TRUE(jest(E(v.PapierX(150.0), y0), E(v.PapierX(150.0), v.PapierY(98.0)), szary));
  // the level mark: a triangle with its apex at the curve start
  const double c3 = 0.4 * 0.35, xp = v.PapierX(el.PikPLK), yp = v.PapierY(el.RzednaPLK);
  const plat::TColor czerwony = plat::RGB(255, 0, 0);
  EXPECT_TRUE(jest(E(xp, yp), E(xp - c3 / 2.0, yp + c3), czerwony));
  EXPECT_TRUE(jest(E(xp, yp), E(xp + c3 / 2.0, yp + c3), czerwony));
  // the curve sign in the element band (two bands of 1 cm under the table top): half a sine of
  // ten segments from 5 % into the curve, its base 0.3 of the band down, its peak 0.25 above it
  const double x1 = v.PapierX(el.PikPLK), x2 = v.PapierX(el.PikKLK);
  // The third band is 1.3 cm high, so the base lies 2.39 cm below the reference level.
  const double baza = y0 - 2.0 - 0.3 * 1.3;
  const plat::Point p0 = E(x1 + 0.05 * (x2 - x1), baza);
  // The sign covers 5 % to 95 % of the curve, 9 % to a segment. Five segments end at 50 %, where
  // the half sine has its peak.
  const plat::Point p5 = E(x1 + 0.05 * (x2 - x1) + 0.45 * (x2 - x1), baza + 0.25 * 1.3);
  size_t k = 0;
  while (k < lin.size() && !(lin[k].points[0] == p0 && lin[k].pen.color == czerwony)) ++k;
  // Covers both a sign that was not found, where k equals the size, and one with too few lines
  // after it, before k + 9 is read.
  ASSERT_LT(k + 9, lin.size());
  // The ten segments must follow one another in the recording: the fifth ends at the peak and the
  // tenth is back at the height of the base.
  EXPECT_EQ(lin[k + 4].points[1], p5);
  EXPECT_EQ(lin[k + 9].points[1].y, p0.y);
}

}  // namespace
}  // namespace pelago
