// The design-parameters form's grid logic: design-parameter rows overwritten within 0.01 m or
// added in order, the kerb grids' check, apply and renumbering, the cross-fall grid with its ramp
// marks, and the ramp-length grid.
#include <cmath>
#include <gtest/gtest.h>

#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/route/parametry_trasy.h"
#include "tarvo2/route/spadki_edycja.h"

namespace tarvo2 {
namespace {

using plat::StringTable;

// Exercises the grid and form functions of the parametry namespace against the global project
// state. A test fills a StringTable or a set of field texts as a user would type them, runs a
// check or a store function, and compares the globals, the grid texts and the messages. The
// project tables, such as TabPdk, KrawLT and SpadT, are shared by the tests, so SetUp starts a new
// project before each one. Checks and stores are separate calls, and a check can also fill in
// cells of the grid it is given.
class Parametry : public ::testing::Test {
 protected:
  void SetUp() override { ZmienneProg.NowyProjekt(); }
  // Writes columns from 0 up to the length of k; cells further right keep what they held, which
  // the deletion test relies on.
  static void Wiersz(StringTable& t, int32_t r, std::vector<std::string> k) {
    for (int32_t c = 0; c < static_cast<int32_t>(k.size()); ++c) t.SetCells(c, r, k[c]);
  }
  static StringTable Siatka() { return StringTable(4, 31); }
  // Holds the decimal comma for the life of the test, so the grids show texts such as 50,00.
  txt::DecimalSeparatorGuard przecinek{','};
};

TEST_F(Parametry, DesignRowsWithin1cmAreOverwrittenOthersSorted) {
  parametry::TPolaParametrow p;
  p.Pik = "100";
  p.VProj = "60";
  parametry::DodajWpis(p);
  p.Pik = "50";
  p.VProj = "5";  // raised to the minimum
  parametry::DodajWpis(p);
  p.Pik = "100.004";
  p.VProj = "abc";  // the default
  parametry::DodajWpis(p);
  // A new project already holds one row at index 0. The entries at 100 and 50 make three, and
  // 100.004 lies 0.004 from 100, so it replaces that row's values instead of adding a fourth.
  ASSERT_EQ(TabPdk.size(), 3u);
  EXPECT_FLOAT_EQ(TabPdk[1].Pik, 50);
  EXPECT_FLOAT_EQ(TabPdk[1].Vp, 10);
  EXPECT_FLOAT_EQ(TabPdk[2].Pik, 100.0f);  // as the project file holds it, two decimals
  EXPECT_FLOAT_EQ(TabPdk[2].Vp, 50);
  // 0.02 from the row at 100 is outside the 0.01 limit, so this becomes a row of its own. It also
  // shows that a comma is read as well as the point used above.
  p.Pik = "100,02";
  parametry::DodajWpis(p);
  p.Pik = "";
  parametry::DodajWpis(p);  // the route's starting chainage
  ASSERT_EQ(TabPdk.size(), 5u);
  EXPECT_FLOAT_EQ(TabPdk[1].Pik, DaneUstawieniaTrasy.PikPoczatkowy);
  EXPECT_FLOAT_EQ(TabPdk[4].Pik, 100.02f);
  EXPECT_TRUE(ProjektZmieniony);
  StringTable t;
  parametry::WypelnijParametry(t);
  EXPECT_EQ(t.RowCount(), 21);
  // Grid row r shows TabPdk[r]: the starting chainage has taken index 1 and moved 50 to index 2.
  // With five rows stored, indexes 0 to 4, grid row 5 is blank.
  EXPECT_EQ(t.Cells(0, 2), "50,00");
  EXPECT_EQ(t.Cells(1, 2), "10");
  EXPECT_EQ(t.Cells(2, 2), "0,009");
  EXPECT_EQ(t.Cells(0, 5), "");

  plat::ScriptedQuestionPort port;
  plat::QuestionPortGuard g(port);
  TWynikWpisu w;
  // Row 0 cannot be deleted. It is refused with a message before an answer has been scripted for
  // the port.
  EXPECT_FALSE(parametry::UsunWpis(0, w));
  EXPECT_EQ(w.Komunikat, "Wskaż wiersz do usunięcia.");
  port.AnswerYes();
  // Index 2 is the row at 50, and the question names its chainage in the grid's format.
  EXPECT_TRUE(parametry::UsunWpis(2, w));
  EXPECT_EQ(port.Asked().back().text, "Usuwanie 50,00. Potwierdź.");
  EXPECT_EQ(TabPdk.size(), 4u);
}

// What the grids and fields store is held as the project file gives it back: the chainages and
// speeds in the project's number format, the kerb offsets and radii, the roundings and the ramp
// lengths with two decimals, the design parameters with their own.
TEST_F(Parametry, StoredValuesAreThoseOfTheProjectFile) {
  struct Przypadek {
    int32_t miejsca;
    float pik, vp;  // what the project's format makes of 12.3456 and 60.5555
  };
  for (const Przypadek& c : {Przypadek{2, 12.35f, 60.56f}, Przypadek{3, 12.346f, 60.556f}}) {
    SCOPED_TRACE(c.miejsca);
    ZmienneProg.NowyProjekt();
    // The number of zeros after the point sets the decimals, so three places give a format ending
    // in 0.000.
    FormatRzednych = "#############0." + std::string(static_cast<size_t>(c.miejsca), '0');

    StringTable t = Siatka();
    Wiersz(t, 1, {"*", "12,3456", "3,4567", "15,1234"});
    ASSERT_TRUE(parametry::SprawdzKolejnoscKraw(t).Ok);
    parametry::ZapiszKraw(t, KrawLT);
    ASSERT_EQ(KrawLT.size(), 1u);
    // Compared exactly, not within a tolerance: the stored float has to be the very one that the
    // rounded text gives, or the project would change by being saved and opened.
    EXPECT_EQ(KrawLT[0].Pik, c.pik);
    EXPECT_EQ(KrawLT[0].Odleglosc, 3.46f);
    EXPECT_EQ(KrawLT[0].Promien, 15.12f);

    parametry::CzytajWyokraglenia({"3,5555", "6,0149", "7", "3,4444", "6,126", "6"});
    EXPECT_EQ(DaneUstawieniaTrasy.OdsunP, 3.56f);
    EXPECT_EQ(DaneUstawieniaTrasy.RLp, 6.01f);
    EXPECT_EQ(DaneUstawieniaTrasy.OdsunK, 3.44f);
    EXPECT_EQ(DaneUstawieniaTrasy.RLk, 6.13f);

    parametry::TPolaParametrow p;
    p.Pik = "12,3456";
    p.VProj = "60,5555";
    p.DeltaP = "0,00765";
    p.ParamK = "0,66";
    p.ParamB = "3,256";
    p.ParamI = "0,0549";
    p.Hmax = "2,44";
    p.Hmin = "0,56";
    parametry::DodajWpis(p);
    ASSERT_EQ(TabPdk.size(), 2u);
    const TParametryProjWiersz& r = TabPdk[1];
    EXPECT_EQ(r.Pik, c.pik);
    EXPECT_EQ(r.Vp, c.vp);
    // These decimals do not follow the project's format: DeltaP keeps three, ParamB and ParamI
    // two, ParamK, Hmax and Hmin one. So 0,00765 gives 0.008 and 2,44 gives 2.4 in both passes.
    EXPECT_EQ(r.DeltaP, 0.008f);
    EXPECT_EQ(r.ParamK, 0.7f);
    EXPECT_EQ(r.ParamB, 3.26f);
    EXPECT_EQ(r.ParamI, 0.05f);
    EXPECT_EQ(r.Hmax, 2.4f);
    EXPECT_EQ(r.Hmin, 0.6f);

    ZalomyDane.assign(3, TZalomDane{});
    DaneUstawieniaTrasy.LiczbaZalomow = 3;
    StringTable g(6, 4);
    // Grid row 2 belongs to ZalomyDane[1], as the vertices start at index 0 and the grid rows at
    // 1. Columns 4 and 5 hold Rampa1 and Rampa2.
    g.SetCells(1, 2, "v");
    g.SetCells(4, 2, "25,6789");
    g.SetCells(5, 2, "30,0049");
    TWynikWpisu w;
    ASSERT_TRUE(parametry::ZapiszRampy(g, w));
    // The ramp lengths follow the project's format here: 25,6789 is held as 25.68 with two places
    // and as 25.679 with three.
    EXPECT_EQ(ZalomyDane[1].Rampa1, c.miejsca == 2 ? 25.68f : 25.679f);
    EXPECT_EQ(ZalomyDane[1].Rampa2, c.miejsca == 2 ? 30.0f : 30.005f);
  }
}

// A design row typed beyond what the project file holds keeps the field's default, so the saved
// project still opens.
TEST_F(Parametry, DesignRowBeyondTheFileTakesTheDefaults) {
  // The texts cover a value close to the largest float, one just past the 1e8 limit, a large
  // negative one, and one that does not fit a float at all.
  for (const char* duza : {"3,4e38", "200000000", "-1e9", "1e39"}) {
    SCOPED_TRACE(duza);
    ZmienneProg.NowyProjekt();
    parametry::TPolaParametrow p;
    p.Pik = duza;
    p.VProj = p.DeltaP = p.ParamK = p.ParamB = p.ParamI = p.Hmax = p.Hmin = duza;
    parametry::DodajWpis(p);
    ASSERT_EQ(TabPdk.size(), 2u);
    const TParametryProjWiersz& r = TabPdk[1];
    // Looks at all eight numbers of the row, since a single one over the limit would be enough to
    // spoil the saved file.
    for (const float v : {r.Pik, r.Vp, r.DeltaP, r.ParamK, r.ParamB, r.ParamI, r.Hmax, r.Hmin})
      EXPECT_LE(std::fabs(v), 1e8f);
    const bool ujemna = duza[0] == '-';
    // a negative number is below every minimum and takes it; beyond the file, the default
    EXPECT_EQ(r.Vp, ujemna ? 10.0f : 50.0f);
    EXPECT_EQ(r.ParamK, ujemna ? 0.3f : 0.6f);
    EXPECT_EQ(r.Hmax, ujemna ? 0.0f : 2.5f);  // the file keeps one decimal
  }
}

TEST_F(Parametry, KerbRowTypedBetweenTwoIsAppliedInOrder) {
  KrawLT = {{0, 3.5f, 0}, {100, 3.5f, 0}};
  StringTable t = Siatka();
  parametry::WypelnijKraw(t, KrawLT);
  EXPECT_EQ(t.RowCount(), 31);
  EXPECT_EQ(t.Cells(1, 2), "100,00");
  // a row inserted above the second and typed into
  Wiersz(t, 3, {"2", "100,00", "3,50", "0,00"});
  // The leading blank and the decimal point are both accepted although the separator is a comma.
  // The star without a number marks a new entry.
  Wiersz(t, 2, {"*", " 50", "3.75", ""});
  ASSERT_TRUE(parametry::SprawdzKolejnoscKraw(t).Ok);
  EXPECT_EQ(t.Cells(3, 2), "0");  // an empty radius becomes 0
  parametry::ZapiszKraw(t, KrawLT);
  ASSERT_EQ(KrawLT.size(), 3u);
  EXPECT_FLOAT_EQ(KrawLT[1].Pik, 50);
  EXPECT_FLOAT_EQ(KrawLT[1].Odleglosc, 3.75f);
  // After the store the markers are plain numbers in chainage order; the star of the new row is
  // gone.
  EXPECT_EQ(t.Cells(0, 1), "1");
  EXPECT_EQ(t.Cells(0, 2), "2");
  EXPECT_EQ(t.Cells(0, 3), "3");
}

TEST_F(Parametry, PendingMarkersFollowAMovedEntry) {
  StringTable t = Siatka();
  Wiersz(t, 1, {"1*"});
  Wiersz(t, 2, {"2"});
  Wiersz(t, 3, {"3"});
  // Row 1 holds a pending edit of entry 1. With entry 2 placed in front of it that entry becomes
  // number 2, so its marker turns into 2*. Row 2 has no star and keeps its number.
  parametry::Przenumeruj(t, 2, 0);  // entry 2 moved to the front
  EXPECT_EQ(t.Cells(0, 1), "2*");
  EXPECT_EQ(t.Cells(0, 2), "2");

  KrawPT = {{0, 3, 0}, {50, 3, 0}, {100, 3, 0}};
  parametry::WypelnijKraw(t, KrawPT);
  Wiersz(t, 2, {"2*", "200", "3", "0"});  // entry 1 moves to the end
  Wiersz(t, 3, {"3*", "100", "7", "0"});  // still entry 2 (100), now at index 1
  ASSERT_TRUE(parametry::SprawdzKolejnoscKraw(t).Ok == 0);  // 200 then 100: not in order
  // Storing row 2 sends its entry from 50 to 200 and so to the end, which makes the entry at 100
  // number 2. The marker 3* of the next row has to follow, or the offset 7 would land on the entry
  // at 200. The failed order check does not stop a store that is called directly.
  parametry::ZapiszKraw(t, KrawPT);
  ASSERT_EQ(KrawPT.size(), 3u);
  EXPECT_FLOAT_EQ(KrawPT[1].Pik, 100);
  EXPECT_FLOAT_EQ(KrawPT[1].Odleglosc, 7);
  EXPECT_FLOAT_EQ(KrawPT[2].Pik, 200);
  EXPECT_FLOAT_EQ(KrawPT[2].Odleglosc, 3);
}

TEST_F(Parametry, ClearedChainageDeletesAndChecksReportTheLastFailure) {
  KrawLT = {{0, 3, 0}, {50, 3, 0}, {100, 3, 0}};
  StringTable t = Siatka();
  parametry::WypelnijKraw(t, KrawLT);
  // Just the marker and the chainage are written; offset and radius stay filled in. The empty
  // chainage alone is what deletes the entry.
  Wiersz(t, 2, {"2*", ""});
  parametry::ZapiszKraw(t, KrawLT);
  ASSERT_EQ(KrawLT.size(), 2u);
  EXPECT_FLOAT_EQ(KrawLT[1].Pik, 100);

  StringTable z = Siatka();
  Wiersz(z, 1, {"1", "0", "3", ""});
  Wiersz(z, 2, {"2", "50", "3", "0"});
  Wiersz(z, 3, {"3", "50", "3", "0"});
  // Row 3 repeats the chainage 50 of row 2, and equal counts as not increasing.
  TWynikWpisu w = parametry::SprawdzKolejnoscKraw(z);
  EXPECT_FALSE(w.Ok);
  EXPECT_EQ(w.Komunikat, "Malejący (równy) pikietaż poz. 3");
  // The empty radius was filled with 0 even though the check as a whole failed.
  EXPECT_EQ(z.Cells(3, 1), "0");
  // Chainage, offset and radius are all wrong here, and the message is the one for the radius, the
  // last of the three.
  Wiersz(z, 2, {"2", "x", "y", "z"});
  w = parametry::SprawdzKraw(z);
  EXPECT_EQ(w.Komunikat, "Błędny promień 2");
}

TEST_F(Parametry, RoundingTextsThatAreNoNumberFallBack) {
  // The texts are, in order, offset and two radii for the start, then the same for the end.
  // Offsets fall back to 3.5 and radii to 6, and an empty text counts as no number.
  parametry::CzytajWyokraglenia({"abc", "abc", "7,5", "", "1.5", "x"});
  EXPECT_FLOAT_EQ(DaneUstawieniaTrasy.OdsunP, 3.5f);
  EXPECT_FLOAT_EQ(DaneUstawieniaTrasy.RLp, 6.0f);
  EXPECT_FLOAT_EQ(DaneUstawieniaTrasy.RPp, 7.5f);
  EXPECT_FLOAT_EQ(DaneUstawieniaTrasy.OdsunK, 3.5f);
  EXPECT_FLOAT_EQ(DaneUstawieniaTrasy.RLk, 1.5f);
  EXPECT_FLOAT_EQ(DaneUstawieniaTrasy.RPk, 6.0f);
}

TEST_F(Parametry, AutomaticRampRowIsStoredAtItsLongestLengthAndShownAgainAsTheMark) {
  StringTable t = Siatka();
  Wiersz(t, 1, {"*", "0.00", "2", "-2"});
  // A mark with no length after it asks for an automatic ramp, unlike lr=30, which gives one.
  Wiersz(t, 2, {"*", "LR=", "-4", "4"});
  ASSERT_TRUE(parametry::SprawdzKolejnoscSpadkow(t).Ok);
  const std::vector<float> pik = parametry::ObliczPikSpadkow(t);
  // The expected ramp is built from the row before: chainage 0, its falls 2 and -2, the new falls
  // -4 and 4, and -1 for a length not given.
  const TSpadkiWiersz r = spadki::WierszRampy(0, 2, -2, -4, 4, -1);
  // The result is indexed by grid row, so two filled rows give three elements and row 2 is at
  // index 2.
  ASSERT_EQ(pik.size(), 3u);
  EXPECT_FLOAT_EQ(pik[2], r.Lmax);
  parametry::ZapiszSpadki(t);
  ASSERT_EQ(SpadT.size(), 2u);
  EXPECT_FLOAT_EQ(SpadT[0].Pik, 0);
  EXPECT_EQ(SpadT[1].Przejscie, 1);
  EXPECT_FLOAT_EQ(SpadT[1].Pik, r.Lmax);
  EXPECT_FLOAT_EQ(SpadT[1].LZadana, -1);
  // The cell shows the mark again and not the computed chainage; otherwise the next store would
  // read the row as an ordinary one at a fixed chainage.
  EXPECT_EQ(t.Cells(1, 2), "LR=");
  EXPECT_EQ(t.Cells(0, 2), "2");
  EXPECT_EQ(t.RowCount(), 30);
}

TEST_F(Parametry, CrossFallGridChecks) {
  StringTable t = Siatka();
  // A ramp's chainage is counted from the row before it, which the first row does not have.
  Wiersz(t, 1, {"*", "lr=5", "2", "-2"});
  EXPECT_EQ(parametry::SprawdzSpadki(t).Komunikat,
            "Nie można deklarować rampy na pierwszej pozycji!");
  StringTable u = Siatka();
  Wiersz(u, 1, {"*", "0", "2", "-2"});
  Wiersz(u, 2, {"*", "100", "2", "-2"});
  Wiersz(u, 3, {"*", "80", "2", "-2"});
  TWynikWpisu w = parametry::SprawdzKolejnoscSpadkow(u);
  EXPECT_EQ(w.Komunikat, "Malejący (równy) pikietaż poz. 3");
  // Replacing the falling chainage with a ramp mark also cures the order, since the row's place
  // now comes from row 2. The mark is accepted in small letters.
  Wiersz(u, 3, {"*", "lr=30", "-3", "3"});
  w = parametry::SprawdzKolejnoscSpadkow(u);
  EXPECT_TRUE(w.Ok) << w.Komunikat;
  parametry::ZapiszSpadki(u);
  ASSERT_EQ(SpadT.size(), 3u);
  EXPECT_FLOAT_EQ(SpadT[2].LZadana, 30);
  // The ramp ends its length L after the previous row at 100. LZadana keeps the length as it was
  // asked for.
  EXPECT_NEAR(SpadT[2].Pik, 100 + SpadT[2].L, 1e-3);
  // Neither a number nor a ramp mark, so the row is reported by its position.
  Wiersz(u, 2, {"2", "1x0", "2", "-2"});
  EXPECT_EQ(parametry::SprawdzSpadki(u).Komunikat, "Błędny pik. pozycja 2");
}

TEST_F(Parametry, RampLengthGridChecksNumbersAndStoresNotGivenForEmptyCells) {
  ZalomyDane.assign(3, TZalomDane{});
  DaneUstawieniaTrasy.LiczbaZalomow = 3;
  ZalomyDane[1].Rampa1 = 40;
  StringTable t(6, 30, 4, 1);
  parametry::WypelnijRampy(t);
  EXPECT_EQ(t.Cells(4, 2), "40,00");
  EXPECT_EQ(t.Cells(2, 2), "Brak ramp.");
  t.SetCells(1, 1, "A");
  t.SetCells(1, 2, "B");
  t.SetCells(1, 3, "C");
  // Grid row 3 and column 5, the numbers the message below gives.
  t.SetCells(5, 3, "abc");
  TWynikWpisu w;
  EXPECT_FALSE(parametry::ZapiszRampy(t, w));
  EXPECT_EQ(w.Komunikat, "Wymagana wartość liczbowa RAMPY (wiersz 3; kolumna 5 ) !");
  t.SetCells(5, 3, "25.5");
  // An emptied cell is valid and replaces the 40 held before with NieZadano.
  t.SetCells(4, 2, "");
  EXPECT_TRUE(parametry::ZapiszRampy(t, w));
  EXPECT_FLOAT_EQ(ZalomyDane[1].Rampa1, NieZadano);
  EXPECT_FLOAT_EQ(ZalomyDane[2].Rampa2, 25.5f);
  EXPECT_TRUE(ProjektZmieniony);
}

// The rows of the kerb, cross-fall and ramp grids and the rounding edits take no number beyond
// what the project file holds (a row of 1e9 was saved into a project that did not open again);
// the file's largest number is taken.
TEST_F(Parametry, RowsTakeOnlyNumbersTheProjectFileHolds) {
  struct Przypadek {
    const char* tekst;
    bool przyjety;
  };
  // The limit itself is accepted with either sign. A float cannot tell 100000001 from 100000000,
  // so the refusal of the former needs a comparison made in double, before the value is narrowed.
  for (const Przypadek& p : {Przypadek{"100000000", true}, Przypadek{"-100000000", true},
                             Przypadek{"100000001", false}, Przypadek{"1e9", false},
                             Przypadek{"3,4e38", false}}) {
    SCOPED_TRACE(p.tekst);
    // One cell at a time gets the text while the rest of the row stays valid, so a refusal can be
    // put down to that column.
    for (int32_t kol = 1; kol <= 3; ++kol) {
      StringTable k = Siatka();
      Wiersz(k, 1, {"*", "100", "3,5", "0"});
      k.SetCells(kol, 1, p.tekst);
      const TWynikWpisu w = parametry::SprawdzKraw(k);
      EXPECT_EQ(w.Ok != 0, p.przyjety) << kol << " " << w.Komunikat;
    }
    for (int32_t kol = 1; kol <= 3; ++kol) {
      StringTable u = Siatka();
      Wiersz(u, 1, {"*", "0", "2", "-2"});
      Wiersz(u, 2, {"*", "100", "2", "-2"});
      // In column 1 the text -100000000 lies before row 1 at 0 and is still accepted, because
      // SprawdzSpadki does not judge the order; SprawdzKolejnoscSpadkow does.
      u.SetCells(kol, 2, p.tekst);
      const TWynikWpisu w = parametry::SprawdzSpadki(u);
      EXPECT_EQ(w.Ok != 0, p.przyjety) << kol << " " << w.Komunikat;
    }
    ZalomyDane.assign(3, TZalomDane{});
    DaneUstawieniaTrasy.LiczbaZalomow = 3;
    StringTable r(6, 30, 4, 1);
    parametry::WypelnijRampy(r);
    for (int32_t w = 1; w <= 3; ++w) r.SetCells(1, w, "W");
    r.SetCells(4, 2, p.tekst);
    EXPECT_EQ(parametry::SprawdzRampy(r).Ok != 0, p.przyjety);
    parametry::CzytajWyokraglenia({p.tekst, p.tekst, p.tekst, p.tekst, p.tekst, p.tekst});
    EXPECT_FLOAT_EQ(DaneUstawieniaTrasy.OdsunP, p.przyjety ? std::stof(p.tekst) : 3.5f);
    EXPECT_FLOAT_EQ(DaneUstawieniaTrasy.RPk, p.przyjety ? std::stof(p.tekst) : 6.0f);
  }
}

}  // namespace
}  // namespace tarvo2
