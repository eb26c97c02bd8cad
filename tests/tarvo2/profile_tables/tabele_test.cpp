// Grid logic of the profile table forms: clipboard split and paste, checks, markers, the
// three-pass take and the marker renumbering.
#include "tabele_wspolne.h"

#include "common/text/numbers.h"
#include "tarvo2/profile/niweleta_edycja.h"
#include "tarvo2/profile/niweleta_obl.h"
#include "tarvo2/core/przekroje_dane.h"

using namespace tarvo2;

// ---- clipboard split ----------------------------------------------------------------------

TEST(PodzielSchowek, PrzypadkiZTabulatoramiIWierszami) {
  struct P {
    std::string tekst;
    bool ok;
    std::vector<std::string> wynik;
  };
  const std::vector<P> przypadki = {
      {"1\n2\n3", true, {"1", "2", "3"}},
      {"1\t2\t3", true, {"1", "2", "3"}},        // one row arrives as a column
      {"1\t2\t3\t", true, {"1", "2", "3"}},      // a trailing tab adds no value
      {"1\t2\t3\t\t", false, {}},           // the second tab leaves an empty value
      {"1,5\r\n2.5\r\n", true, {"1,5", "2.5"}},  // spreadsheet lines, both separators kept
      {"a\tb\nc\td\n", true, {"a", "b", "c", "d"}},
      {"x\t\ty", true, {"x", "y"}},
      {"5", true, {"5"}},
      {"1\n\n2", false, {}},                     // an empty line is damaged data
      {"\t", false, {}},
  };
  for (const auto& p : przypadki) {
    std::vector<std::string> w;
    EXPECT_EQ(PodzielSchowek(p.tekst, w), p.ok) << p.tekst;
    if (p.ok) {
      EXPECT_EQ(w, p.wynik) << p.tekst;
    }
  }
}

TEST_F(TabeleTest, WklejenieWierszaWypelniaKolumneIZnaczyWiersze) {
  plat::StringTable t(5, 10);
  for (int r = 1; r < 10; ++r) t.SetCells(0, r, std::to_string(r));
  EXPECT_EQ(WstawSchowekKolumna(t, 2, 5, "12,5\t13.75\t14\t", true, MaxPunktowNiwDod),
            WynikWklejenia::Wklejono);
  EXPECT_EQ(t.Cells(2, 5), "12,5");
  EXPECT_EQ(t.Cells(2, 6), "13.75");
  EXPECT_EQ(t.Cells(2, 7), "14");
  EXPECT_EQ(t.Cells(2, 8), "");
  EXPECT_EQ(t.Cells(0, 5), "5*");
  EXPECT_EQ(t.Cells(0, 7), "7*");
  EXPECT_EQ(t.Cells(0, 8), "8");
  EXPECT_TRUE(pytania.empty());  // the target cells were empty
  // both separators pass the check after the paste
  t.SetCells(3, 5, "1");
  t.SetCells(3, 6, "2");
  t.SetCells(3, 7, "3");
  EXPECT_EQ(SprawdzDane(t, LiniaTabeli::XYRO).Ok, 1);
  EXPECT_EQ(t.Cells(2, 6), "13,75");
}

TEST_F(TabeleTest, WklejenieNaTekstPytaIOdmowaNicNieZmienia) {
  plat::StringTable t(3, 6);
  t.SetCells(1, 2, "stare");
  odpowiedz = false;
  EXPECT_EQ(WstawSchowekKolumna(t, 1, 1, "1\n2\n", true, MaxPunktowNiwDod),
            WynikWklejenia::Odmowa);
  ASSERT_EQ(pytania.size(), 1u);
  EXPECT_EQ(pytania[0],
            "W schowku znajdują się 2 dane. Taka ilość komórek zostanie zastąpiona, kontynuować!");
  EXPECT_EQ(t.Cells(1, 1), "");
  EXPECT_EQ(t.Cells(1, 2), "stare");
  odpowiedz = true;
  EXPECT_EQ(WstawSchowekKolumna(t, 1, 1, "1\n2\n", true, MaxPunktowNiwDod),
            WynikWklejenia::Wklejono);
  EXPECT_EQ(t.Cells(1, 2), "2");
}

TEST_F(TabeleTest, WklejenieUszkodzoneIPonizejSiatki) {
  plat::StringTable t(3, 4);
  EXPECT_EQ(WstawSchowekKolumna(t, 1, 1, "1\n\n2", true, 3), WynikWklejenia::Blad);
  ASSERT_EQ(komunikaty.size(), 1u);
  EXPECT_EQ(komunikaty[0], kBladSchowka);
  EXPECT_EQ(t.Cells(1, 1), "");
  // rows 2..3 exist and the line holds 3 points: the rest is left out, and said so
  EXPECT_EQ(WstawSchowekKolumna(t, 1, 2, "a\nb\nc\nd", false, 3), WynikWklejenia::Wklejono);
  EXPECT_EQ(t.Cells(1, 3), "b");
  EXPECT_EQ(t.RowCount(), 4);
  EXPECT_EQ(t.Cells(1, 4), "");
  EXPECT_EQ(t.Cells(0, 2), "");  // no markers asked for
  ASSERT_EQ(komunikaty.size(), 2u);
  EXPECT_EQ(komunikaty[1],
            "Tabela mieści najwyżej 3 wierszy danych: wstawiono 2 z 4 danych schowka, pominięto 2 "
            "(od 3. danej schowka).");
}

// A paste fills the grid up to the capacity of its line, growing it as far as that; what does
// not fit is named (how many, from which clipboard value) in the question or in a message.
TEST_F(TabeleTest, WklejenieDoPojemnosciLinii) {
  struct P {
    const char* nazwa;
    int32_t wiersze;    // grid rows, header included
    int32_t y;          // start row
    int32_t n;          // clipboard values
    bool zajete;        // the start cell holds text
    bool tak;           // the answer to the question
    int32_t wstawione;  // values in the grid afterwards
    const char* tekst;  // the question (when asked) or the message; "" none
  };
  const std::vector<P> przypadki = {
      {"fewer than the grid", 150, 1, 120, false, true, 120, ""},
      {"grid grows to the capacity", 150, 1, 300, false, true, 300, ""},
      {"past the capacity", 150, 1, 350, false, true, 300,
       "Tabela mieści najwyżej 300 wierszy danych: wstawiono 300 z 350 danych schowka, "
       "pominięto 50 (od 301. danej schowka)."},
      {"from row 101", 150, 101, 350, false, true, 200,
       "Tabela mieści najwyżej 300 wierszy danych: wstawiono 200 z 350 danych schowka, "
       "pominięto 150 (od 201. danej schowka)."},
      {"over text, fits", 150, 1, 300, true, true, 300,
       "W schowku znajdują się 300 dane. Taka ilość komórek zostanie zastąpiona, kontynuować!"},
      {"over text, past the capacity", 150, 1, 350, true, true, 300,
       "W schowku znajdują się 350 dane. Tabela mieści najwyżej 300 wierszy danych: wstawionych "
       "zostanie 300, pominiętych 50 (od 301. danej schowka). Taka ilość komórek (300) zostanie "
       "zastąpiona, kontynuować!"},
      {"over text, refused", 150, 1, 350, true, false, 0,
       "W schowku znajdują się 350 dane. Tabela mieści najwyżej 300 wierszy danych: wstawionych "
       "zostanie 300, pominiętych 50 (od 301. danej schowka). Taka ilość komórek (300) zostanie "
       "zastąpiona, kontynuować!"},
      {"a grid longer than the capacity keeps its rows", 450, 1, 449, false, true, 449, ""},
  };
  for (const P& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    komunikaty.clear();
    pytania.clear();
    odpowiedz = p.tak;
    plat::StringTable t(3, p.wiersze);
    if (p.zajete) t.SetCells(1, p.y, "stare");
    std::string schowek;
    for (int32_t k = 1; k <= p.n; ++k) schowek += std::to_string(k) + "\r\n";
    const WynikWklejenia w = WstawSchowekKolumna(t, 1, p.y, schowek, false, MaxPunktowNiw);
    EXPECT_EQ(w, p.tak ? WynikWklejenia::Wklejono : WynikWklejenia::Odmowa);
    const std::vector<std::string>& powiedziane = p.zajete ? pytania : komunikaty;
    if (*p.tekst) {
      ASSERT_EQ(powiedziane.size(), 1u);
      EXPECT_EQ(powiedziane[0], p.tekst);
    }
    EXPECT_EQ((p.zajete ? komunikaty : pytania).size(), 0u);
    if (!*p.tekst) { EXPECT_TRUE(komunikaty.empty()); }
    if (!p.tak) {  // refused: nothing changed, not even the grid's size
      EXPECT_EQ(t.RowCount(), p.wiersze);
      EXPECT_EQ(t.Cells(1, p.y), "stare");
      continue;
    }
    // the first values in order, nothing past them; the grid as long as it must be
    for (int32_t k = 1; k <= p.wstawione; ++k)
      ASSERT_EQ(t.Cells(1, p.y + k - 1), std::to_string(k)) << k;
    EXPECT_EQ(t.RowCount(), std::max(p.wiersze, p.y + p.wstawione));
    if (p.y + p.wstawione < t.RowCount()) { EXPECT_EQ(t.Cells(1, p.y + p.wstawione), ""); }
  }
}

// ---- checks of the forms ------------------------------------------------------------------

TEST_F(TabeleTest, SprawdzeniaFormyXYRO) {
  struct P {
    const char* nazwa;
    std::vector<std::vector<std::string>> wiersze;  // marker, description, pik, rze, R
    uint8_t ok;
    std::string komunikat;
    bool kolejnosc;
  };
  const std::vector<P> przypadki = {
      {"poprawne", {{"1", "a", "0", "100", ""}, {"2", "", "100,5", "101.25", "2000"}}, 1, "", false},
      {"zly pik", {{"1", "", "0", "100", ""}, {"2", "", "1x0", "101", ""}}, 0,
       "Błędny pikietaż! pozycja 2", false},
      {"brak rzednej", {{"1", "", "10", "", ""}}, 0, "Błędna rzedna! pozycja 1", false},
      {"brak pik", {{"1", "", "", "5", ""}}, 0, "Błędny pikietaż! pozycja 1", false},
      {"promien z kropka", {{"1", "", "10", "5", "2.5"}}, 0, "Błędny promień! pozycja 1", false},
      // numbers the project file cannot hold (typed or pasted)
      {"pik 1E300", {{"1", "", "1E300", "100", ""}}, 0, "Błędny pikietaż! pozycja 1", false},
      {"rzedna 1E8 + 1", {{"1", "", "0", "100000001", ""}}, 0, "Błędna rzedna! pozycja 1", false},
      {"promien -1E300", {{"1", "", "0", "100", "-1E300"}}, 0, "Błędny promień! pozycja 1", false},
      {"na granicy", {{"1", "", "-100000000", "100000000", "100000000"}}, 1, "", false},
      {"ostatni blad wygrywa", {{"1", "", "x", "1", ""}, {"2", "", "5", "y", ""}}, 0,
       "Błędna rzedna! pozycja 2", false},
      {"rowne pik", {{"1", "", "10", "1", ""}, {"2", "", "10", "2", ""}}, 0,
       "Malejący (równy) pikietaż poz. 2", true},
      {"malejacy", {{"1", "", "10", "1", ""}, {"2", "", "20", "2", ""}, {"3", "", "15", "3", ""}},
       0, "Malejący (równy) pikietaż poz. 3", true},
  };
  for (const auto& p : przypadki) {
    plat::StringTable t = Siatka(5, 10, p.wiersze);
    bool kol = false;
    const TWynikWpisu w = SprawdzDane(t, LiniaTabeli::XYRO, &kol);
    EXPECT_EQ(w.Ok, p.ok) << p.nazwa;
    EXPECT_EQ(w.Komunikat, p.komunikat) << p.nazwa;
    EXPECT_EQ(kol, p.kolejnosc) << p.nazwa;
  }
}

TEST_F(TabeleTest, SprawdzenieFormyXYROZaokraglaIUzupelniaPromien) {
  plat::StringTable t = Siatka(5, 5, {{"1", "", " 12.345 ", "1,2", ""}});
  EXPECT_EQ(SprawdzLiczby(t, LiniaTabeli::XYRO).Ok, 1);
  EXPECT_EQ(t.Cells(2, 1), "12,35");  // rounded to the project's two decimals
  EXPECT_EQ(t.Cells(3, 1), "1,20");
  EXPECT_EQ(t.Cells(4, 1), "0,00");   // empty radius of a row with data
  wlNiw.Dokladnosc = 3;
  t.SetCells(2, 1, "7.1");
  EXPECT_EQ(SprawdzLiczby(t, LiniaTabeli::XYRO).Ok, 1);
  EXPECT_EQ(t.Cells(2, 1), "7,100");
}

TEST_F(TabeleTest, SprawdzeniaFormyXYITerenu) {
  struct P {
    const char* nazwa;
    LiniaTabeli linia;
    std::vector<std::vector<std::string>> wiersze;  // marker, pik, rze
    uint8_t ok;
    std::string komunikat;
  };
  const std::vector<P> przypadki = {
      {"przerwa w srodku", LiniaTabeli::XY, {{"", "0", "1"}, {"", "5", "-"}, {"", "9", "2"}}, 1, ""},
      {"przerwa na poczatku", LiniaTabeli::XY,
       {{"", "5", "1"}, {"", "0", "-"}, {"", "9", "2"}}, 0, "Rów nie może zaczynać się od przerwy!"},
      {"przerwa na koncu", LiniaTabeli::XY, {{"", "0", "1"}, {"", "9", "-"}}, 0,
       "Rów nie może kończyć się od przerwą!"},
      {"zla rzedna XY", LiniaTabeli::XY, {{"", "0", "a"}}, 0, "Błędna rzed. pozycja 1"},
      {"zly pik XY", LiniaTabeli::XY, {{"", "", "1"}}, 0, "Błędny pik. pozycja 1"},
      {"pik XY 1E300", LiniaTabeli::XY, {{"", "1E300", "1"}}, 0, "Błędny pik. pozycja 1"},
      {"rzedna terenu -1E300", LiniaTabeli::Teren, {{"", "0", "-1E300"}}, 0, "Błędna rzed. pozycja 1"},
      {"rowne XY", LiniaTabeli::XY, {{"", "1", "1"}, {"", "1", "2"}}, 0,
       "Malejący (równy) pikietaż poz. 2"},
      {"rowne teren", LiniaTabeli::Teren, {{"", "1", "1"}, {"", "1", "2"}}, 1, ""},
      {"malejacy teren", LiniaTabeli::Teren, {{"", "1", "1"}, {"", "0.5", "2"}}, 0,
       "Malejący (równy) pikietaż poz. 2"},
      {"przerwa w terenie", LiniaTabeli::Teren, {{"", "1", "-"}}, 0, "Błędna rzed. pozycja 1"},
  };
  for (const auto& p : przypadki) {
    plat::StringTable t = Siatka(3, 10, p.wiersze);
    const TWynikWpisu w = SprawdzDane(t, p.linia);
    EXPECT_EQ(w.Ok, p.ok) << p.nazwa;
    EXPECT_EQ(w.Komunikat, p.komunikat) << p.nazwa;
  }
  // the XY form keeps the typed text (no rounding)
  plat::StringTable t = Siatka(3, 4, {{"", "1.234", "2"}});
  EXPECT_EQ(SprawdzDane(t, LiniaTabeli::XY).Ok, 1);
  EXPECT_EQ(t.Cells(1, 1), "1,234");
}

// ---- markers and the take -----------------------------------------------------------------

TEST(PrzenumerujZmiany, ZnacznikiNadazajaZaPunktami) {
  struct P {
    int a, b;
    std::vector<std::string> przed, po;
  };
  const std::vector<P> przypadki = {
      {0, 2, {"1", "2*", "3*", "4*", "*"}, {"1", "1*", "2*", "4*", "*"}},
      {3, 1, {"1*", "2*", "3*", "4*", "5"}, {"1*", "3*", "4*", "4*", "5"}},
      {1, 1, {"1*", "2*", "3*"}, {"1*", "2*", "3*"}},
  };
  for (const auto& p : przypadki) {
    plat::StringTable t(5, static_cast<int32_t>(p.przed.size()) + 1);
    for (size_t r = 0; r < p.przed.size(); ++r) t.SetCells(0, static_cast<int32_t>(r) + 1, p.przed[r]);
    PrzenumerujZmiany(t, p.a, p.b);
    for (size_t r = 0; r < p.po.size(); ++r)
      EXPECT_EQ(t.Cells(0, static_cast<int32_t>(r) + 1), p.po[r]) << p.a << "->" << p.b << " " << r;
  }
}

TEST_F(TabeleTest, WprowadzZmianyTrzyPrzebiegi) {
  Niweleta({{0, 100, 0}, {100, 101, 0}, {200, 102, 0}, {300, 103, 0}});
  plat::StringTable t;
  WypelnijSiatkeLinii(t, LiniaTabeli::Niweleta, -1);
  EXPECT_EQ(t.RowCount(), 60);
  EXPECT_EQ(t.Cells(2, 2), "100,00");
  EXPECT_EQ(t.Cells(0, 4), "4");
  // point 1 moves past point 3; point 3 is also edited; point 2 is emptied; a new row
  t.SetCells(2, 1, "250");
  OznaczWiersz(t, 1);
  t.SetCells(1, 3, "trzy");
  OznaczWiersz(t, 3);
  OznaczWiersz(t, 3);  // one mark only
  EXPECT_EQ(t.Cells(0, 3), "3*");
  t.SetCells(2, 2, "");
  t.SetCells(3, 2, "");
  OznaczWiersz(t, 2);
  t.SetCells(2, 10, "50");
  t.SetCells(3, 10, "99");
  OznaczWiersz(t, 10);
  EXPECT_EQ(t.Cells(0, 10), "*");
  ASSERT_EQ(SprawdzDane(t, LiniaTabeli::Niweleta).Ok, 0);  // 250 before 200: order fails
  ASSERT_EQ(SprawdzLiczby(t, LiniaTabeli::Niweleta).Ok, 1);
  WprowadzZmiany(t, LiniaTabeli::Niweleta, -1);
  ASSERT_EQ(WierszeNiwelety.size(), 4u);
  std::vector<std::string> pik, opis;
  for (const auto& w : WierszeNiwelety) {
    pik.push_back(w.Pik);
    opis.push_back(w.Opis);
  }
  EXPECT_EQ(pik, (std::vector<std::string>{"50,00", "200,00", "250,00", "300,00"}));
  EXPECT_EQ(opis[1], "trzy");  // the renumbered marker still pointed at the old point 3
  EXPECT_EQ(przerysowania, 1);
  // the grid is refilled from the model, markers gone
  EXPECT_EQ(t.Cells(0, 1), "1");
  EXPECT_EQ(t.Cells(2, 1), "50,00");
  EXPECT_EQ(t.Cells(2, 10), "");
  EXPECT_EQ(CofkaIlosc, 4);  // two changes, one deletion, one new point, each undoable
}

TEST_F(TabeleTest, WprowadzZmianyProfiluXYZPrzerwa) {
  NiweletyXY[0].Liczba = 2;
  NiweletyXY[0].Punkty[0] = {0, 10};
  NiweletyXY[0].Punkty[1] = {20, 12};
  plat::StringTable t;
  WypelnijSiatkeLinii(t, LiniaTabeli::XY, 0);
  EXPECT_EQ(t.RowCount(), 301);
  t.SetCells(1, 3, "10");
  t.SetCells(2, 3, "-");
  OznaczWiersz(t, 3);
  ASSERT_EQ(SprawdzDane(t, LiniaTabeli::XY).Ok, 0);  // typed below 20: out of order
  ASSERT_EQ(SprawdzLiczby(t, LiniaTabeli::XY).Ok, 1);
  WprowadzZmiany(t, LiniaTabeli::XY, 0);
  ASSERT_EQ(NiweletyXY[0].Liczba, 3);
  EXPECT_DOUBLE_EQ(NiweletyXY[0].Punkty[1].Pik, 10.0);
  EXPECT_DOUBLE_EQ(NiweletyXY[0].Punkty[1].Rze, PrzerwaXY);
  EXPECT_EQ(t.Cells(2, 2), "-");
}

TEST_F(TabeleTest, WierszeFormy) {
  plat::StringTable t = Siatka(3, 4, {{"1", "0", "1"}, {"2", "5", "2"}, {"3", "9", "3"}});
  WstawWierszFormy(t, 2);  // the last row holds data: the grid grows, nothing is lost
  EXPECT_EQ(t.RowCount(), 5);
  EXPECT_EQ(t.Cells(1, 2), "");
  EXPECT_EQ(t.Cells(0, 2), "");
  EXPECT_EQ(t.Cells(1, 3), "5");
  EXPECT_EQ(t.Cells(1, 4), "9");
  // deleting a row without a point closes the gap and asks nothing
  EXPECT_TRUE(UsunWierszFormy(t, LiniaTabeli::Teren, -1, 2));
  EXPECT_EQ(t.Cells(1, 2), "5");
  EXPECT_EQ(t.Cells(1, 4), "");
  EXPECT_TRUE(pytania.empty());
  // deleting a point asks with the cells' texts, then deletes it in the model
  WierszeTerenu = {{"0,00", "1,00"}, {"5,00", "2,00"}};
  wlTer.Liczba = 2;
  WypelnijSiatkeLinii(t, LiniaTabeli::Teren, -1);
  EXPECT_TRUE(UsunWierszFormy(t, LiniaTabeli::Teren, -1, 1));
  ASSERT_EQ(pytania.size(), 1u);
  EXPECT_EQ(pytania[0], "Potwierdź usunięcie  pik.=0,00 rze.=1,00");
  ASSERT_EQ(WierszeTerenu.size(), 1u);
  EXPECT_EQ(t.Cells(1, 1), "5,00");
}

TEST_F(TabeleTest, ListaKolumnFormyXYRO) {
  plat::StringTable t = Siatka(5, 5, {{"1", "", "0", "1", "0"}, {"2", "b", "5", "2", "10"}});
  const auto l = PrzepiszSiatkeFormy(t, LiniaTabeli::XYRO);
  const std::vector<std::string> oczekiwane = {
      "", "Niweleta", "", "Pik.", "----------------", "0", "5", "----------------", "koniec pik.",
      "", "Rze.", "----------------", "1", "2", "----------------", "koniec rze.",
      "", "R=", "----------------", "0", "10", "----------------", "koniec R",
      "", "Opis", "----------------", "", "b", "----------------", "koniec opis"};
  EXPECT_EQ(l, oczekiwane);
}

// ---- levels from the cross-sections ------------------------------------------------------------

class RzednePrzekrojowTest : public TabeleTest {
 protected:
  void SetUp() override {
    TabeleTest::SetUp();
    TabelaPP.clear();
    for (double pik : {0.0, 10.0, 20.0, 30.0, 40.0}) {
      DanePrzekroju d;
      d.Pikietaz = pik;
      TabelaPP.push_back(d);
    }
    wlNiw.PikPoczatkowy = 5;
    wlNiw.PikKoncowy = 1234.5;
    auto& p = PortyTabelNiw();
    p.WprowadzPola = [this](const std::string& q, const std::vector<std::string>& e,
                            std::vector<std::string>& w) {
      pytania.push_back(q);
      etykiety = e;
      poczatkowe = w;
      w = pola;
      return przyjete;
    };
    // section 2 has no level at the offset; the level is 100 + station / 10 + offset
    p.RzednaPrzekroju = [this](int32_t nr, bool proj, float odc, double& rze) {
      projektowane = proj;
      if (nr == 2) return false;
      rze = 100.0 + TabelaPP[nr].Pikietaz / 10.0 + odc;
      return true;
    };
  }
  void TearDown() override {
    TabelaPP.clear();
    TabeleTest::TearDown();
  }
  std::vector<std::string> pola = {"5", "35,0", "1.5"}, etykiety, poczatkowe;
  bool przyjete = true, projektowane = false;
};

TEST_F(RzednePrzekrojowTest, ProfilXYZPrzekrojowWZakresie) {
  NiweletyXY[0].Liczba = 1;
  EXPECT_TRUE(WstawRzednePrzekrojow(LiniaTabeli::XY, 0, true)) << (komunikaty.empty() ? "" : komunikaty[0]);
  ASSERT_EQ(pytania.size(), 2u);
  EXPECT_EQ(pytania[0],
            "Aktualna definicja niwelety zostanie usunięta, operacji nie można cofnąć. Kontynuacja?");
  EXPECT_EQ(pytania[1], "Rzedne projektowane z przekrojów.");
  EXPECT_EQ(etykiety, (std::vector<std::string>{"Pik. start", "Pik. koniec", "Odcięta"}));
  EXPECT_EQ(poczatkowe, (std::vector<std::string>{"5,00", "1234,50", ""}));
  EXPECT_TRUE(projektowane);
  ASSERT_EQ(NiweletyXY[0].Liczba, 2);  // stations 10 and 30 (0 and 40 outside, 20 not found)
  EXPECT_DOUBLE_EQ(NiweletyXY[0].Punkty[0].Pik, 10.0);
  EXPECT_DOUBLE_EQ(NiweletyXY[0].Punkty[1].Rze, 104.5);
  EXPECT_TRUE(projektZmieniony);
  EXPECT_EQ(przerysowania, 1);  // the redraw recomputes the changed profile
}

TEST_F(RzednePrzekrojowTest, OdmowyIBledy) {
  struct P {
    const char* nazwa;
    LiniaTabeli linia;
    int32_t i;
    bool proj;
    std::vector<std::string> pola;
    std::string komunikat;
  };
  const std::vector<P> przypadki = {
      {"glowna teren", LiniaTabeli::Niweleta, -1, false, {}, "Nie można wprowadzać terenu do niwelety głównej"},
      {"glowna proj", LiniaTabeli::Niweleta, -1, true, {},
       "Nie można wprowadzać projektownych rzędnych do niwelety głównej"},
      {"teren", LiniaTabeli::Teren, -1, true, {}, "Nie można wprowadzać terenu do niwelety głównej"},
      {"zle pole", LiniaTabeli::XYRO, 0, false, {"5", "x", "0"}, "Nieprawidłowe dane!"},
  };
  for (const auto& p : przypadki) {
    SetUp();
    komunikaty.clear();
    NiweletyXYRO.push_back(NiweletaXYRO{});
    NiweletyXYRO[0].Liczba = 1;
    NiweletyXYRO[0].Wierzcholki[0].Pik = 7;
    if (!p.pola.empty()) pola = p.pola;
    EXPECT_FALSE(WstawRzednePrzekrojow(p.linia, p.i, p.proj)) << p.nazwa;
    ASSERT_EQ(komunikaty.size(), 1u) << p.nazwa;
    EXPECT_EQ(komunikaty[0], p.komunikat) << p.nazwa;
    EXPECT_EQ(NiweletyXYRO[0].Liczba, 1) << p.nazwa;
  }
  // more matching sections than a profile holds: refused, the profile kept
  SetUp();
  NiweletyXYRO.push_back(NiweletaXYRO{});
  TabelaPP.assign(302, DanePrzekroju{});  // 301 levels found
  pola = {"0", "0", "0"};
  EXPECT_FALSE(WstawRzednePrzekrojow(LiniaTabeli::XYRO, 0, false));
  EXPECT_EQ(komunikaty.back(), "Maksymalna ilość punktów dla niwelet dodatkowych wynosi 300!");
  EXPECT_EQ(NiweletyXYRO[0].Liczba, 0);
  TabelaPP.resize(301);
  EXPECT_TRUE(WstawRzednePrzekrojow(LiniaTabeli::XYRO, 0, false));
  EXPECT_EQ(NiweletyXYRO[0].Liczba, 300);  // the whole capacity (section 2 has no level)
  EXPECT_DOUBLE_EQ(NiweletyXYRO[0].Wierzcholki[299].Rze, 100.0);
}
