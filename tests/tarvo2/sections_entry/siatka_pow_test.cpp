// The surface-method point grid: layer texts, the checks, the three-pass take with its
// renumbering, the single-point operations and the pop-up menu operations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/sections/lista_pp.h"
#include "tarvo2/sections/obl_pp.h"
#include "tarvo2/sections/pow_siatka.h"

namespace tarvo2 {
namespace {

using namespace powpp;

// Prepares two sections and a surface catalogue with the single entry N 12, then drives the grid
// functions on them. Grid columns count from 0 while the points in Pkt count from 1, so column k
// shows point k + 1. Section tables and the project flags are globals, which is why the project is
// reset both before and after a test.
class SiatkaPow : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyProjekt();
    ASSERT_TRUE(listapp::DodajPrzekroj(100.0).Ok);
    ASSERT_TRUE(listapp::DodajPrzekroj(110.0).Ok);
    DaneNawierzchni n;
    n.Typ = 'N';
    n.Numer = 12;
    n.H = 30.0f;
    KatalogNawierzchni = {n};
    IloscNawierzchni = 1;
  }
  void TearDown() override { ZmienneProg.NowyProjekt(); }
  // The default index 1 is the second section, so that the one at index 0 can serve as its
  // previous section. The result is a reference into the global table: writing to it changes the
  // project data directly, past the checks of the grid.
  static ListaPktPrzekroju& L(int32_t nr = 1) { return TabelaPP[static_cast<size_t>(nr)].PktPowierzchniowe; }
  static std::vector<float> Odcinki(int32_t nr = 1) {
    std::vector<float> v;
    for (int32_t k = 1; k <= L(nr).Ilosc; ++k) v.push_back(L(nr).Pkt[static_cast<size_t>(k)].Odc);
    return v;
  }
  static std::vector<float> Rzedne(int32_t nr = 1) {
    std::vector<float> v;
    for (int32_t k = 1; k <= L(nr).Ilosc; ++k) v.push_back(L(nr).Pkt[static_cast<size_t>(k)].Rze);
    return v;
  }
  // Fills one column from top to bottom. The first cell decides what a take does with it: "*" is a
  // new point, "2*" is stored point 2 with changes, and a bare "2" is point 2 as stored.
  static void Kolumna(plat::StringTable& s, int32_t k, const std::string& nr, const std::string& odc,
                      const std::string& rze, const std::string& war) {
    s.SetCells(k, 0, nr);
    s.SetCells(k, 1, odc);
    s.SetCells(k, 2, rze);
    s.SetCells(k, 3, war);
  }
  // Points 1..n at offsets 0, 1, .. with elevations 10, 11, .. through the grid.
  static plat::StringTable Punkty(int32_t n) {
    plat::StringTable s = NowaSiatka();
    for (int32_t k = 0; k < n; ++k)
      Kolumna(s, k, "*", std::to_string(k), std::to_string(10 + k), "0,10N");
    // The check goes before the take because it also rewrites cells into their normal form. EXPECT
    // is used since the ASSERT macros need a function returning void.
    EXPECT_TRUE(SprawdzPowierzchniowa(s).Ok);
    EXPECT_TRUE(WprowadzPowierzchniowa(1, s).Ok);
    return s;
  }
  txt::DecimalSeparatorGuard sep_{','};
};

TEST_F(SiatkaPow, TekstyWarstw) {
  struct P {
    const char* tekst;
    bool ok;
    const char* wynik;
  };
  // On success Komunikat carries the normalised text instead of an error: "N12L" becomes "N12l"
  // and "N12,7" loses its fraction. A letter in front needs a number after it, so "NX" and "GX"
  // fail, and the message names the letter.
  const P p[] = {
      {"", false, "Brak definicji WARSTWY!"},
      {"N12", true, "N12"},
      {"N12L", true, "N12l"},
      {"N12P", true, "N12p"},
      {"N12LP", true, "N12lp"},
      {"N12,7", true, "N12"},
      {"NX", false, "nawierzchni N"},
      {"0,30H", true, "0,30H"},
      {"0,30", true, "0,30"},
      {"X0,3", false, "Nieprawidłowa definicja WARSTWY!"},
      // rubble and E: the letters of a surface type beyond the template codes
      {"0,30G", true, "0,30G"},
      {"0,00E", true, "0,00E"},
      {"G5", true, "G5"},
      {"E7L", true, "E7l"},
      {"GX", false, "nawierzchni G"},
      {"1E5", true, "1E5"},
  };
  for (const P& c : p) {
    const TWynikTerenu w = SprawdzWarstwe(c.tekst);
    EXPECT_EQ(w.Ok, c.ok) << c.tekst;
    EXPECT_EQ(w.Komunikat, c.wynik) << c.tekst;
  }
  struct T {
    TTypNawierzchni typ;
    const char* tekst;
  };
  // The side is carried in the ten thousands of Numer: 10003 is N3l, 20003 is N3p and 30003 is
  // N3lp. With -1 there is no catalogue number, so the value and letter are shown; with a number
  // the value 0.3 does not appear.
  for (const T& c : {T{{0.3f, 'N', -1}, "0,30N"}, T{{0.3f, 'N', 10003}, "N3l"},
                     T{{0.3f, 'N', 20003}, "N3p"}, T{{0.3f, 'N', 30003}, "N3lp"},
                     T{{0.0f, 'N', -22}, "N12"}, T{{0.3f, 'D', 7}, "D7"}})
    EXPECT_EQ(TypNawierzchniNaTekst(c.typ), c.tekst);
}

// Whatever surface cell the project reader takes (Pelago's export writes the value and the
// letter, blank for none), the grid shows it in a text that both checks accept, closing the
// editor changes nothing, and the text reads back as the same surface type.
TEST_F(SiatkaPow, KazdyTypCzytelnikaPrzechodziKontroleSiatki) {
  // These 11 texts plus four for each of the 11 letters below make 55 points, which stays under
  // the limit of 100 per section.
  std::vector<std::string> komorki = {"0,00", "0,00 ", "0,00.", "1,00", "-0,25", "N12", "N12L", "N3", "K2",
                                      "O1", "1E5"};
  for (const char l : std::string_view("HGNDBCSKOPE")) {
    komorki.push_back("0,30" + std::string(1, l));
    komorki.push_back("0,00" + std::string(1, l));
    komorki.push_back(std::string(1, l) + "5");
    komorki.push_back(std::string(1, l) + "5P");
  }
  ListaPktPrzekroju& l = L();
  l.Ilosc = 0;
  for (const std::string& k : komorki) {
    TTypNawierzchni t;
    ASSERT_TRUE(OblPP.TekstNaTypNawierzchni(k, 'P', t)) << k;  // as the project reader does
    ++l.Ilosc;
    // The running number doubles as the offset, so the offsets rise and the grid check has no
    // reason to complain about their order.
    l.Pkt[static_cast<size_t>(l.Ilosc)] = {static_cast<float>(l.Ilosc), 100.0f, t};
  }
  // A copy, since l refers to the live list that the take below works on; comparing l with itself
  // would prove nothing.
  const ListaPktPrzekroju przed = l;
  plat::StringTable s = NowaSiatka();
  PokazPowierzchniowa(1, s);
  const TWynikTerenu w = SprawdzPowierzchniowa(s);
  EXPECT_TRUE(w.Ok) << w.Komunikat;
  for (int32_t k = 1; k <= l.Ilosc; ++k) {
    const std::string tekst = s.Cells(k - 1, 3);
    EXPECT_TRUE(SprawdzWarstwe(tekst).Ok) << komorki[static_cast<size_t>(k - 1)] << " -> " << tekst;
    TTypNawierzchni t;
    // The text shown in the grid is parsed again and compared exactly, float value included. Two
    // decimals are enough for the values used here, so no tolerance is needed.
    ASSERT_TRUE(OblPP.TekstNaTypNawierzchni(tekst, 'P', t)) << tekst;
    const TTypNawierzchni& p = przed.Pkt[static_cast<size_t>(k)].Typ;
    EXPECT_TRUE(t.Wartosc == p.Wartosc && t.Litera == p.Litera && t.Numer == p.Numer) << tekst;
  }
  EXPECT_TRUE(WprowadzPowierzchniowa(1, s).Ok);
  ASSERT_EQ(l.Ilosc, przed.Ilosc);
  for (int32_t k = 1; k <= l.Ilosc; ++k) {
    const PktPrzekroju &a = l.Pkt[static_cast<size_t>(k)], &b = przed.Pkt[static_cast<size_t>(k)];
    EXPECT_TRUE(a.Odc == b.Odc && a.Rze == b.Rze && a.Typ.Wartosc == b.Typ.Wartosc && a.Typ.Litera == b.Typ.Litera &&
                a.Typ.Numer == b.Typ.Numer)
        << k;
  }
}

TEST_F(SiatkaPow, KontroleTabeli) {
  struct P {
    std::vector<std::array<const char*, 3>> kolumny;  // offset, elevation, layer
    bool ok;
    const char* komunikat;
  };
  // An offset may lie slightly below the one on its left: 4,995 after 5,00 passes with a drop of
  // 0,005, and 4,98 with a drop of 0,02 is refused. An empty layer is reported with its position,
  // here 2.
  const P p[] = {
      {{{"5,00", "1", "0,1N"}, {"4,995", "1", "0,1N"}}, true, ""},
      {{{"5,00", "1", "0,1N"}, {"4,98", "1", "0,1N"}}, false, "Malejąca odcięta na poz. 2"},
      {{{"1", "1", "0,1N"}, {"2", "1", ""}}, false, "Nieprawidłowa definicja WARSTWY na pozycji nr 2"},
      {{{"1 ,5", "1", "n12"}}, true, ""},
      {{{"x", "1", "0,1N"}}, false, "Błędna odcieta! pozycja 1"},
      {{{"1", "", "0,1N"}}, false, "Błędna rzędna! pozycja 1"},
  };
  for (const P& c : p) {
    plat::StringTable s = NowaSiatka();
    for (size_t k = 0; k < c.kolumny.size(); ++k)
      Kolumna(s, static_cast<int32_t>(k), "*", c.kolumny[k][0], c.kolumny[k][1], c.kolumny[k][2]);
    const TWynikTerenu w = SprawdzPowierzchniowa(s);
    EXPECT_EQ(w.Ok, c.ok) << c.kolumny[0][0];
    EXPECT_EQ(w.Komunikat, c.komunikat);
    // The accepted cells are rewritten in the grid: the blank inside "1 ,5" is removed and the
    // layer letter becomes a capital.
    if (c.ok && std::string(c.kolumny[0][2]) == "n12") {
      EXPECT_EQ(s.Cells(0, 3), "N12");
      EXPECT_EQ(s.Cells(0, 1), "1,5");
    }
  }
}

TEST_F(SiatkaPow, RowneOdcieteIOdniesienieKatalogowe) {
  plat::StringTable s = NowaSiatka();
  Kolumna(s, 0, "*", "0", "1", "0,1N");
  Kolumna(s, 1, "*", "0", "2", "0,1N");   // equal to the column on its left: after it
  Kolumna(s, 2, "*", "5", "3", "N12L");
  ASSERT_TRUE(SprawdzPowierzchniowa(s).Ok);
  ASSERT_TRUE(WprowadzPowierzchniowa(1, s).Ok);
  EXPECT_EQ(Rzedne(), (std::vector<float>{1, 2, 3}));
  // N12L is catalogue number 12 plus 10000 for the side, and the take writes the normal form
  // "N12l" and the number 3 back into the column.
  EXPECT_EQ(L().Pkt[3].Typ.Numer, 10012);
  EXPECT_EQ(s.Cells(2, 3), "N12l");
  EXPECT_EQ(s.Cells(2, 0), "3");
  // a new column whose equal offsets lie only to its right goes before them
  Kolumna(s, 0, "*", "0", "9", "0,1N");
  Kolumna(s, 1, "*", "0", "1", "0,1N");
  Kolumna(s, 2, "*", "0", "2", "0,1N");
  Kolumna(s, 3, "*", "5", "3", "0,1N");
  // Plain numbers make columns 1 to 3 the stored points 1 to 3, which leaves column 0 as the one
  // new column.
  for (int k = 1; k <= 3; ++k) s.SetCells(k, 0, std::to_string(k));
  ASSERT_TRUE(WprowadzPowierzchniowa(1, s).Ok);
  // The new point also has offset 0, but with no equal offset to its left it must go in front of
  // both stored ones, giving 9 before 1 and 2.
  EXPECT_EQ(Rzedne(), (std::vector<float>{9, 1, 2, 3}));
  // The change makes earlier results stale, so the calculated mark is cleared and the description
  // of the change is set.
  EXPECT_FALSE(TabelaPP[1].Obliczony);
  EXPECT_EQ(wlPP.OpisZmiany, "Zmieniono definicję terenu (met. powierzchniowa)!");
}

TEST_F(SiatkaPow, PrzesuniecieNumerujeOznaczoneKolumny) {
  plat::StringTable s = Punkty(6);
  // point 2 moves behind point 5; points 3 to 5 change their elevations in the same take
  s.SetCells(1, 0, "2*");
  s.SetCells(1, 1, "4,5");
  for (int k = 2; k <= 4; ++k) {
    // Moving point 2 shifts points 3 to 5 down to places 2 to 4 in the list. Their marks have to
    // be renumbered within the take, or the elevations 102 to 104 would land one point too far.
    s.SetCells(k, 0, std::to_string(k + 1) + "*");
    s.SetCells(k, 2, std::to_string(100 + k));
  }
  ASSERT_TRUE(WprowadzPowierzchniowa(1, s).Ok);
  EXPECT_EQ(Odcinki(), (std::vector<float>{0, 2, 3, 4, 4.5f, 5}));
  // The moved point keeps its elevation 11 and now stands between offsets 4 and 5; points 1 and 6
  // are untouched.
  EXPECT_EQ(Rzedne(), (std::vector<float>{10, 102, 103, 104, 11, 15}));
  // emptying two marked columns deletes both points
  s.SetCells(1, 0, "2*");
  s.SetCells(1, 1, "");
  s.SetCells(1, 2, "");
  s.SetCells(3, 0, "4*");
  s.SetCells(3, 1, "");
  s.SetCells(3, 2, "");
  // Once point 2 is gone, the marked point 4 is number 3 in the list. Without following that shift
  // the second deletion would take 15 instead of 104.
  ASSERT_TRUE(WprowadzPowierzchniowa(1, s).Ok);
  EXPECT_EQ(Rzedne(), (std::vector<float>{10, 103, 11, 15}));
  EXPECT_EQ(s.Cells(3, 0), "4");
  EXPECT_EQ(s.Cells(4, 0), "");
}

TEST_F(SiatkaPow, PelnaListaIKolumny) {
  plat::StringTable s = Punkty(100);
  Kolumna(s, 100, "*", "200", "1", "0,1N");
  // Kept to show that a refused take leaves the grid with the user's entries, the surplus column
  // included.
  const plat::StringTable przed = s;
  const TWynikTerenu w = WprowadzPowierzchniowa(1, s);
  EXPECT_FALSE(w.Ok);
  EXPECT_EQ(w.Komunikat, "Maksymalna ilość punktów w przekroju!");
  EXPECT_EQ(L().Ilosc, 100);
  EXPECT_TRUE(s.SameContent(przed));
  // a column inserted with the last one in use is refused
  Kolumna(s, 149, "*", "300", "1", "0,1N");
  // Column 149 is the last one. Inserting at 0 would push its content out of the grid, so the call
  // is refused and the cell stays.
  EXPECT_FALSE(WstawKolumne(1, s, 0).Ok);
  EXPECT_EQ(s.Cells(149, 1), "300");
  // a column without a number is removed from the grid only
  UsunKolumne(1, s, 100);
  // The columns on the right move one place left, from 149 to 148, and the point list keeps its
  // 100 points.
  EXPECT_EQ(s.Cells(148, 1), "300");
  EXPECT_EQ(L().Ilosc, 100);
}

TEST_F(SiatkaPow, OperacjeMenu) {
  plat::ScriptedQuestionPort q;
  plat::QuestionPortGuard g(q);
  plat::StringTable s = NowaSiatka();
  // the first section has no previous one
  EXPECT_EQ(WstawPoprzedni(0, s).Komunikat, "Nie ma poprzedniego przekroju!");
  // Section 1 has a predecessor, but that one holds no points yet, which gives a message of its
  // own.
  EXPECT_EQ(WstawPoprzedni(1, s).Komunikat,
            "Definicja poprzedniego przekroju nie ma wprowadzonej definicji projektu!");
  L(0).Pkt[1] = PktPrzekroju{-1, 7, {0.1f, 'N', -1}};
  L(0).Ilosc = 1;
  s = Punkty(2);
  // The section already has two points, so the copy has to ask; no leaves them alone and yes
  // replaces both with the single point of section 0.
  q.AnswerNo();
  EXPECT_FALSE(WstawPoprzedni(1, s).Ok);
  EXPECT_EQ(L().Ilosc, 2);
  q.AnswerYes();
  EXPECT_TRUE(WstawPoprzedni(1, s).Ok);
  EXPECT_EQ(Rzedne(), (std::vector<float>{7}));
  EXPECT_EQ(s.Cells(0, 2), "7,00");
  // a shift by 0 changes no offset but marks the change
  ProjektZmieniony = 0;
  // Stands in for the input dialog: it puts the given text into t and returns true, as if the user
  // had accepted it.
  auto pytaj = [](const char* odp) {
    return [odp](const std::string&, std::string& t) {
      t = odp;
      return true;
    };
  };
  EXPECT_TRUE(PrzesunOdciete(1, s, pytaj("0")).Ok);
  EXPECT_EQ(Odcinki(), (std::vector<float>{-1}));
  EXPECT_EQ(ProjektZmieniony, 1);
  EXPECT_TRUE(PrzesunOdciete(1, s, pytaj("2,5")).Ok);
  // From -1 a shift of 2,5 gives 1,5. The shifts work on the stored points, so each step of this
  // test builds on the one before.
  EXPECT_EQ(Odcinki(), (std::vector<float>{1.5f}));
  EXPECT_EQ(PrzesunOdciete(1, s, pytaj("x")).Komunikat,
            "Nieprawidłowa (lub brak) wartości przesunięcia odciętych.");
  EXPECT_TRUE(ZmienRzedne(1, s, pytaj("-0,5")).Ok);
  EXPECT_EQ(Rzedne(), (std::vector<float>{6.5f}));
  // replacing layer texts, case ignored
  EXPECT_EQ(WpisyWarstw(s), (std::vector<std::string>{"0,10N"}));
  // The search text "0,10n" finds "0,10N", and the new text goes through the same normalising: it
  // is shown as "N12" and stored as catalogue number 12.
  EXPECT_TRUE(ZmienWpisy(1, s, "0,10n", "n12").Ok);
  EXPECT_EQ(s.Cells(0, 3), "N12");
  EXPECT_EQ(L().Pkt[1].Typ.Numer, 12);
  // deleting a point column asks first
  q.AnswerYes();
  EXPECT_TRUE(UsunKolumne(1, s, 0).Ok);
  EXPECT_EQ(L().Ilosc, 0);
  EXPECT_NE(q.Asked().back().text.find("Potwierdź usunięcie  odc.="), std::string::npos);
  // With the last point deleted the grid is empty, and an empty grid counts as correct.
  EXPECT_EQ(SprawdzWpisy(s).Komunikat, "Dane proj. powierzchniowa prawidłowe.");
  // replacing a surface type in the section
  L().Pkt[1] = PktPrzekroju{0, 0, {0.2f, 'H', -1}};
  L().Ilosc = 1;
  // Set by hand, so that the replacement below has something to clear; it returns how many points
  // matched, here 1.
  TabelaPP[1].Obliczony = 1;
  EXPECT_EQ(ZamienTypNawierzchni(1, {0.2f, 'H', -1}, {0.1f, 'N', -1}), 1);
  EXPECT_EQ(L().Pkt[1].Typ.Litera, 'N');
  EXPECT_FALSE(TabelaPP[1].Obliczony);
}

}  // namespace
}  // namespace tarvo2
