// The data page's tables: fill, checks with their report lines, whole-line takes, rows, paste
// and listings, and a grade line typed, taken and recomputed.
#include <algorithm>
#include <cmath>

#include "tabele_wspolne.h"

#include "tarvo2/profile/niweleta_edycja.h"
#include "tarvo2/profile/niweleta_obl.h"
#include "tarvo2/profile/niweleta_przelicz.h"
#include "tarvo2/core/zmienne_prog.h"

using namespace tarvo2;

namespace {
// Column 0 holds the row number, so the first text goes into column 1. Cells beyond the given ones
// keep what they had, and an empty string clears a cell.
void Wpisz(plat::StringTable& t, int32_t r, const std::vector<std::string>& komorki) {
  for (size_t c = 0; c < komorki.size(); ++c) t.SetCells(static_cast<int32_t>(c) + 1, r, komorki[c]);
}
}  // namespace

TEST_F(TabeleTest, SprawdzeniaTabelStrony) {
  struct P {
    const char* nazwa;
    TabelaDanych tabela;
    std::vector<std::vector<std::string>> wiersze;  // columns 1..
    uint8_t ok;
    std::vector<std::string> raport;               // lines after the title
  };
  // The main table has description, chainage, level and radius, the terrain table chainage and
  // level. An empty radius passes but an empty level does not. A decimal point is accepted in a
  // chainage and refused in a radius. Chainages are compared as numbers, so "5" and "5,00" are
  // equal, which the grade line refuses and the terrain allows.
  const std::vector<P> przypadki = {
      {"niweleta poprawna", TabelaDanych::GNiw, {{"", "0", "1", ""}, {"", "10.5", "2", "100"}}, 1, {}},
      {"brak rzednej", TabelaDanych::GNiw, {{"", "7", "", ""}}, 0,
       {"Błędna rzedna  !    pozycja 1"}},
      {"zly pik i promien", TabelaDanych::GNiw, {{"", "a", "1", "r"}}, 0,
       {"Błędny pikietaż a !    pozycja 1", "Błędny promien r !    pozycja 1"}},
      {"promien z kropka", TabelaDanych::GNiw, {{"", "1.5", "1", "2.5"}}, 0,
       {"Błędny promien 2.5 !    pozycja 1"}},
      {"promien 1E300", TabelaDanych::GNiw, {{"", "1,5", "1", "1E300"}}, 0,
       {"Błędny promien 1E300 !    pozycja 1"}},
      {"rowne pik", TabelaDanych::GNiw, {{"", "5", "1", ""}, {"", "5,00", "1", ""}}, 0,
       {"Malejący (lub równy) pikietaż 5,00 !     pozycja 2"}},
      {"teren rowne", TabelaDanych::GTer, {{"5", "1"}, {"5", "1"}}, 1, {}},
      {"teren malejacy", TabelaDanych::GTer, {{"5", "1"}, {"4", "1"}}, 0,
       {"Malejący pikietaż 4 !     pozycja 2"}},
  };
  for (const auto& p : przypadki) {
    // Each case gets a page of its own, filled from the project, so rows typed by the previous
    // case cannot remain below a shorter one.
    DaneStrony s;
    WejdzNaStrone(s);
    auto& t = Tabela(s, p.tabela);
    for (size_t r = 0; r < p.wiersze.size(); ++r) Wpisz(t, static_cast<int32_t>(r) + 1, p.wiersze[r]);
    std::vector<std::string> raport;
    const TWynikWpisu w = p.tabela == TabelaDanych::GNiw ? SprawdzTabeleGNiw(s, raport)
                                                         : SprawdzTabeleGTer(s, raport);
    EXPECT_EQ(w.Ok, p.ok) << p.nazwa;
    EXPECT_EQ(raport, p.raport) << p.nazwa;
    // The returned message is the last line of the report, so with two errors in a row the later
    // one is handed back.
    if (!p.raport.empty()) {
      EXPECT_EQ(w.Komunikat, p.raport.back()) << p.nazwa;
    }
  }
}

TEST_F(TabeleTest, SprawdzenieTabeliInnaXY) {
  struct P {
    const char* nazwa;
    std::vector<std::vector<std::string>> wiersze;
    uint8_t ok;
    std::string komunikat;
  };
  // A lone "-" in the level column marks a gap. It may stand neither first, nor last, nor beside
  // another one. For two neighbouring gaps the report gives the position of the first, 2 here.
  const std::vector<P> przypadki = {
      {"przerwa w srodku", {{"0", "1"}, {"5", "-"}, {"9", "2"}}, 1, ""},
      {"przerwa pierwsza", {{"0", "-"}, {"9", "2"}}, 0,
       "Niweleta XY nie może zaczynać się od znacznika przerwy!     pozycja 1"},
      {"przerwa ostatnia", {{"0", "1"}, {"9", "-"}}, 0,
       "Niweleta XY nie może konczyć się znacznikiem przerwy!     pozycja 2"},
      {"dwie przerwy", {{"0", "1"}, {"3", "-"}, {"6", "-"}, {"9", "2"}}, 0,
       "Znaczniki przerwy nie mogą znajdować się obok siebie!   pozycja 2"},
      {"malejacy", {{"3", "1"}, {"2", "1"}}, 0, "Malejący (lub równy) pikietaż 2 !     pozycja 2"},
  };
  for (const auto& p : przypadki) {
    DaneStrony s;
    // The name has to be set before the page is entered, because entering fills the additional
    // table from the profile chosen by it.
    s.TekstInna1 = NiweletyXY[0].Nazwa;
    WejdzNaStrone(s);
    ASSERT_EQ(s.Inna1.Rodzaj, 'D');
    for (size_t r = 0; r < p.wiersze.size(); ++r)
      Wpisz(s.SG_Inna1, static_cast<int32_t>(r) + 1, p.wiersze[r]);
    std::vector<std::string> raport;
    const TWynikWpisu w = SprawdzTabeleInna(s, raport);
    EXPECT_EQ(w.Ok, p.ok) << p.nazwa;
    EXPECT_EQ(w.Komunikat, p.komunikat) << p.nazwa;
  }
}

TEST_F(TabeleTest, PodpisyIWyborProfiluOTejSamejNazwie) {
  NiweletyXYRO.push_back(NiweletaXYRO{});
  // With the same name in both lists the XYRO profile is found first. The table therefore has the
  // XYRO form: a number column with four data columns, and a header with 300 rows.
  NiweletyXYRO[0].Nazwa = NiweletyXY[1].Nazwa;  // shared with an XY profile
  DaneStrony s;
  s.TekstInna1 = NiweletyXY[1].Nazwa;
  s.TekstInna2 = "nie ma takiej";
  WejdzNaStrone(s);
  EXPECT_EQ(PodpisInna1(s), "N1");        // the XYRO one is named and shown
  EXPECT_EQ(s.SG_Inna1.ColCount(), 5);
  EXPECT_EQ(s.SG_Inna1.RowCount(), 301);
  EXPECT_EQ(PodpisInna2(s), "...");
  // A name that matches no profile is cleared, and the caption becomes "...", from which no
  // profile can be read back.
  EXPECT_EQ(s.TekstInna2, "");
  EXPECT_EQ(s.ListaInna.size(), 3u);
  EXPECT_EQ(s.ListaInna[0], NiweletyXYRO[0].Nazwa);
  OznaczZmiane(s, TabelaDanych::Inna1);
  EXPECT_EQ(PodpisInna1(s), " * N1 * ");
  ProfilTabeli p;
  // The caption is also the key to the profile: the stars of a changed table are ignored, the
  // letter gives the kind, and the number counts from 1 while Indeks counts from 0.
  ASSERT_TRUE(ProfilZPodpisu(PodpisInna1(s), p));
  EXPECT_EQ(p.Rodzaj, 'N');
  EXPECT_EQ(p.Indeks, 0);
  EXPECT_FALSE(ProfilZPodpisu("...", p));
  EXPECT_EQ(PodpisGNiw(s), "Niweleta");
  OznaczZmiane(s, TabelaDanych::GNiw);
  EXPECT_EQ(PodpisGNiw(s), " * Niweleta * ");
}

TEST_F(TabeleTest, PrzyjecieNiweletyGlownejIPrzeliczenie) {
  DaneStrony s;
  WejdzNaStrone(s);
  EXPECT_EQ(s.SG_Niw.RowCount(), 150);
  // a crest at 100 with R = 2000 between +2 % and -2 %, then +1 %
  Wpisz(s.SG_Niw, 1, {"start", "0", "100", "500"});
  Wpisz(s.SG_Niw, 2, {"", "100,0", "102", "2000"});
  Wpisz(s.SG_Niw, 3, {"", "200.0", "100", ""});
  Wpisz(s.SG_Niw, 4, {"koniec", "300", "101", "700"});
  OznaczZmiane(s, TabelaDanych::GNiw);
  Wpisz(s.SG_Ter, 1, {"0", "99"});
  Wpisz(s.SG_Ter, 2, {"300", "100"});
  OznaczZmiane(s, TabelaDanych::GTer);
  // An unrelated step is put on the undo list first, so that the takes can be seen to add to it
  // and not replace it.
  NUndoRedo.DodajKrok(KrokCofki{});
  // Leaving the page takes the tables marked as changed, the grade line before the terrain. The
  // undo steps and window messages below follow that order, and uwaga holds the text of the later
  // take.
  ASSERT_TRUE(OpuscStrone(s));
  ASSERT_EQ(WierszeNiwelety.size(), 4u);
  // The typed 500 and 700 are dropped, since an end vertex has no second tangent to round against.
  EXPECT_EQ(WierszeNiwelety[0].R, "0");   // first and last radius cleared
  EXPECT_EQ(WierszeNiwelety[3].R, "0");
  EXPECT_EQ(WierszeNiwelety[1].R, "2000");
  EXPECT_EQ(WierszeNiwelety[2].R, "0");   // empty radius taken as "0"
  EXPECT_EQ(WierszeNiwelety[0].Opis, "start");
  EXPECT_EQ(wlNiw.Liczba, 4);
  EXPECT_EQ(wlTer.Liczba, 2);
  EXPECT_TRUE(wlNiw.Zmieniona);
  EXPECT_TRUE(projektZmieniony);
  // each take is one undo step after the step that was there
  ASSERT_EQ(CofkaIlosc, 3);
  EXPECT_EQ(Cofka[1].nazwa, "TabelaGNiw");
  EXPECT_EQ(Cofka[2].nazwa, "TabelaGTer");
  EXPECT_EQ(uwaga, "Zmieniono definicję Terenu!");
  EXPECT_EQ(komunikatyOkna,
            (std::vector<std::string>{"Wprowadzono dane niwelety głównej.",
                                      "Wprowadzono dane terenu."}));
  EXPECT_EQ(PodpisGNiw(s), "Niweleta");
  EXPECT_EQ(PodpisGTer(s), "Teren");

  // Taking the tables stores the rows and marks the line as changed. The elements used by the
  // level functions below exist only after this recalculation.
  PortyTabelNiw().PrzerysujNiwelete();
  ASSERT_TRUE(wlNiw.Poprawna) << wlNiw.OpisBledu;
  // independent circle: centre on x = 100, tangent to both grades
  const double R = 2000.0, k = std::sqrt(1.0 + 0.02 * 0.02);
  // With equal grades up and down the centre lies straight below the vertex, at a distance of R *
  // sqrt(1 + g²), about 2000.40. That puts the top of the curve near 101.60, and the level 10 m
  // beside it about 0.025 lower.
  const double yc = 102.0 - R * k;
  WynikRzednej w;
  RzednaNiweletyGlownej(w, 90.0);
  ASSERT_TRUE(w.Poprawna);
  EXPECT_NEAR(w.Rzedna, yc + std::sqrt(R * R - 10.0 * 10.0), 1e-6);
  RzednaNiweletyGlownej(w, 250.0);
  // Chainage 250 is halfway along the last straight, from 100 at 200 to 101 at 300. The terrain at
  // 150 is likewise the mean of 99 and 100.
  EXPECT_NEAR(w.Rzedna, 100.5, 1e-9);
  RzednaTerenuNiwelety(w, 150.0);
  EXPECT_NEAR(w.Rzedna, 99.5, 1e-9);

  // the refilled page shows the computed values; the takes are undone one by one
  WejdzNaStrone(s);
  // Entering the page again writes the values in the project's form, so the typed "200.0" comes
  // back as "200,00".
  EXPECT_EQ(s.SG_Niw.Cells(2, 3), "200,00");
  EXPECT_EQ(s.SG_Niw.Cells(4, 2), "2000,00");
  // Undo runs backwards: the terrain, taken last, goes first and the grade line stays until the
  // second call.
  ASSERT_TRUE(NUndoRedo.Cofnij());
  EXPECT_EQ(WierszeNiwelety.size(), 4u);
  EXPECT_TRUE(WierszeTerenu.empty());
  ASSERT_TRUE(NUndoRedo.Cofnij());
  EXPECT_TRUE(WierszeNiwelety.empty());
}

// Values typed finer than the project file holds them (two decimals) are computed as the file
// gives them back: the crest of the test above typed with stray millimetres is the same crest,
// and the additional profiles lie on their rounded vertices.
TEST_F(TabeleTest, WartosciDokladniejszeNizPlikLiczoneJakZPliku) {
  DaneStrony s;
  WejdzNaStrone(s);
  // Rounding to two decimals leads back to the earlier crest: 0,0036 becomes 0, 99,9951 becomes
  // 100 and 2000,0041 becomes 2000. Stray digits kept anywhere in the calculation would show
  // against the tolerance of 1e-9 used below.
  Wpisz(s.SG_Niw, 1, {"start", "0,0036", "99,9951", "0"});
  Wpisz(s.SG_Niw, 2, {"", "100,0037", "102,0049", "2000,0041"});
  Wpisz(s.SG_Niw, 3, {"", "199,9962", "100,0021", ""});
  Wpisz(s.SG_Niw, 4, {"koniec", "300,0044", "101,0033", "0"});
  OznaczZmiane(s, TabelaDanych::GNiw);
  Wpisz(s.SG_Ter, 1, {"0,0012", "99,0049"});
  Wpisz(s.SG_Ter, 2, {"299,9951", "99,9962"});
  OznaczZmiane(s, TabelaDanych::GTer);
  ASSERT_TRUE(OpuscStrone(s));
  PortyTabelNiw().PrzerysujNiwelete();
  ASSERT_TRUE(wlNiw.Poprawna) << wlNiw.OpisBledu;
  const double R = 2000.0, k = std::sqrt(1.0 + 0.02 * 0.02);
  const double yc = 102.0 - R * k;
  WynikRzednej w;
  RzednaNiweletyGlownej(w, 90.0);
  ASSERT_TRUE(w.Poprawna);
  EXPECT_NEAR(w.Rzedna, yc + std::sqrt(R * R - 10.0 * 10.0), 1e-9);
  RzednaNiweletyGlownej(w, 250.0);
  EXPECT_NEAR(w.Rzedna, 100.5, 1e-9);
  RzednaTerenuNiwelety(w, 150.0);
  EXPECT_NEAR(w.Rzedna, 99.5, 1e-9);

  // One additional table serves both kinds of profile in turn. The name is changed and the page
  // entered again after the first take, which refills the table in the form of the XY profile.
  NiweletyXYRO.push_back(NiweletaXYRO{});
  NiweletyXYRO[0].Nazwa = "N";
  s.TekstInna1 = "N";
  WejdzNaStrone(s);
  Wpisz(s.SG_Inna1, 1, {"", "0,0049", "98,0051", "0"});
  Wpisz(s.SG_Inna1, 2, {"", "200,0046", "100,0048", "0"});
  OznaczZmiane(s, TabelaDanych::Inna1);
  ASSERT_TRUE(WprowadzInna(s));
  s.TekstInna1 = NiweletyXY[0].Nazwa;
  WejdzNaStrone(s);
  Wpisz(s.SG_Inna1, 1, {"0,0049", "97,0051"});
  Wpisz(s.SG_Inna1, 2, {"100,0046", "98,0048"});
  OznaczZmiane(s, TabelaDanych::Inna1);
  ASSERT_TRUE(WprowadzInna(s));
  EXPECT_EQ(NiweletyXY[0].Punkty[1].Pik, 100.0);
  EXPECT_EQ(NiweletyXY[0].Punkty[1].Rze, 98.0);
  // The XYRO profile is only marked for recalculation by its take, so it has to be computed before
  // a level is asked for.
  PrzeliczNiwelety();
  RzednaNiweletyNr(0, w, 50.0);
  ASSERT_TRUE(w.Poprawna);
  // A quarter of the way along, the level is 98.01 + 0.25 * 1.99 = 98.5075.
  EXPECT_NEAR(w.Rzedna, 98.5075, 1e-9);  // from 98.01 at 0 to 100.00 at 200
  RzednaNiweletyXYNr(0, w, 50.0);
  ASSERT_TRUE(w.Poprawna);
  EXPECT_NEAR(w.Rzedna, 97.505, 1e-5);  // from 97.01 at 0 to 98.00 at 100 (in floats)
}

TEST_F(TabeleTest, NieudanePrzyjecieZachowujeTabele) {
  DaneStrony s;
  WejdzNaStrone(s);
  // The second row has a smaller chainage as well as an empty level, yet the expected report names
  // the level only.
  Wpisz(s.SG_Niw, 1, {"", "10", "1", ""});
  Wpisz(s.SG_Niw, 2, {"", "5", "", ""});
  OznaczZmiane(s, TabelaDanych::GNiw);
  EXPECT_FALSE(WprowadzGNiw(s));
  ASSERT_EQ(raporty.size(), 1u);
  EXPECT_EQ(raporty[0], (std::vector<std::string>{"", "Sprawdzenie niweleta.",
                                                  "Błędna rzedna  !    pozycja 2"}));
  // A refused take leaves the typed text, the star in the caption and the project as they were, so
  // the user can correct the entry.
  EXPECT_EQ(s.SG_Niw.Cells(2, 2), "5");
  EXPECT_EQ(PodpisGNiw(s), " * Niweleta * ");
  EXPECT_TRUE(WierszeNiwelety.empty());
  // Leaving the page runs the same check but adds no report. The false result tells the caller
  // that the page still holds data that was not taken.
  EXPECT_FALSE(OpuscStrone(s));
  EXPECT_EQ(raporty.size(), 1u);  // silently on leaving the page
  // choosing another profile while the edited additional table fails keeps it
  s.TekstInna1 = NiweletyXY[0].Nazwa;
  WypelnijTabeleInna1(s);
  Wpisz(s.SG_Inna1, 1, {"x", "1"});
  OznaczZmiane(s, TabelaDanych::Inna1);
  // Choosing another profile first tries to take the edited one. The "x" in the chainage fails, so
  // the table and caption stay with D1 and nothing typed is lost.
  EXPECT_FALSE(WybierzInna1(s, NiweletyXY[1].Nazwa));
  EXPECT_EQ(s.SG_Inna1.Cells(1, 1), "x");
  EXPECT_EQ(PodpisInna1(s), " * D1 * ");
}

TEST_F(TabeleTest, PrzyjecieProfiluXYROIPojemnosc) {
  NiweletyXYRO.push_back(NiweletaXYRO{});
  NiweletyXYRO[0].Nazwa = "N";
  DaneStrony s;
  s.TekstInna1 = "N";
  WejdzNaStrone(s);
  // All 300 rows carry a radius of 5, which shows that exactly the first and last are cleared and
  // the ones between are kept.
  for (int r = 1; r <= 300; ++r) Wpisz(s.SG_Inna1, r, {"", std::to_string(r), "1", "5"});
  OznaczZmiane(s, TabelaDanych::Inna1);
  ASSERT_TRUE(WprowadzInna(s));
  EXPECT_EQ(NiweletyXYRO[0].Liczba, 300);  // the whole capacity is kept
  EXPECT_DOUBLE_EQ(NiweletyXYRO[0].Wierzcholki[0].R, 0.0);
  EXPECT_DOUBLE_EQ(NiweletyXYRO[0].Wierzcholki[1].R, 5.0);
  EXPECT_DOUBLE_EQ(NiweletyXYRO[0].Wierzcholki[299].R, 0.0);
  EXPECT_TRUE(NiweletyXYRO[0].DoPrzeliczenia);
  EXPECT_EQ(komunikatyOkna.back(), "Wprowadzono dane niwelety N.");
  EXPECT_EQ(PodpisInna1(s), "N1");
  // a 301st row: the table grows and the take refuses with the capacity message
  WstawWierszTabeli(s, TabelaDanych::Inna1, 300);
  // The inserted row pushes the filled row 300 down to 301, so the table has to grow by one.
  EXPECT_EQ(s.SG_Inna1.RowCount(), 302);
  // The new chainage 299.5 fits between 299 and 300. The order stays rising, so the count of 301
  // is the only reason for the refusal.
  Wpisz(s.SG_Inna1, 300, {"", "299.5", "1", "0"});
  OznaczZmiane(s, TabelaDanych::Inna1);
  EXPECT_FALSE(WprowadzInna(s));
  EXPECT_EQ(komunikaty.back(), "Maksymalna ilość punktów dla niwelet dodatkowych wynosi 300!");
  EXPECT_EQ(NiweletyXYRO[0].Liczba, 300);
  // The last stored vertex is still the one from the first take, so the refused rows were not
  // written even in part.
  EXPECT_DOUBLE_EQ(NiweletyXYRO[0].Wierzcholki[299].Pik, 300.0);
}

TEST_F(TabeleTest, PrzyjecieProfiluXYZPrzerwa) {
  DaneStrony s;
  s.TekstInna1 = NiweletyXY[1].Nazwa;
  WejdzNaStrone(s);
  Wpisz(s.SG_Inna1, 1, {"0", "5"});
  // The "-" is stored as the marker PrzerwaXY in the level and turned back into "-" when the table
  // is filled again, so a gap survives the round trip through the profile.
  Wpisz(s.SG_Inna1, 2, {"10", "-"});
  Wpisz(s.SG_Inna1, 3, {"20,5", "6"});
  OznaczZmiane(s, TabelaDanych::Inna1);
  ASSERT_TRUE(WprowadzInna(s));
  ASSERT_EQ(NiweletyXY[1].Liczba, 3);
  EXPECT_DOUBLE_EQ(NiweletyXY[1].Punkty[1].Rze, PrzerwaXY);
  EXPECT_DOUBLE_EQ(NiweletyXY[1].Punkty[2].Pik, 20.5);
  EXPECT_EQ(uwaga, "Zmieniono definicję niwelety dodatkowej!");
  WypelnijTabeleInna1(s);
  EXPECT_EQ(s.SG_Inna1.Cells(2, 2), "-");
}

TEST_F(TabeleTest, WierszeStrony) {
  DaneStrony s;
  WejdzNaStrone(s);
  Wpisz(s.SG_Niw, 1, {"", "0", "1", "0"});
  Wpisz(s.SG_Niw, 2, {"", "10", "2", "0"});
  WstawWierszTabeli(s, TabelaDanych::GNiw, 3);  // above an empty row: no growth
  EXPECT_EQ(s.SG_Niw.RowCount(), 150);
  // Row 1 is in use, so the rows move down and the table grows by one. The numbers in column 0 are
  // not moved with them: row 3 still reads "3".
  WstawWierszTabeli(s, TabelaDanych::GNiw, 1);
  EXPECT_EQ(s.SG_Niw.RowCount(), 151);
  EXPECT_EQ(s.SG_Niw.Cells(2, 1), "");
  EXPECT_EQ(s.SG_Niw.Cells(2, 3), "10");
  EXPECT_EQ(s.SG_Niw.Cells(0, 3), "3");
  // An inserted empty row does not count as a change. Deleting one does, although no question is
  // asked for it.
  EXPECT_FALSE(s.NiwZmieniona);
  EXPECT_TRUE(UsunWierszTabeli(s, TabelaDanych::GNiw, 1));  // empty: no question
  EXPECT_TRUE(pytania.empty());
  EXPECT_TRUE(s.NiwZmieniona);
  // The earlier deletion brought the first typed row back to position 1. It has content, so a
  // confirmation is needed, and the answer no leaves it in place.
  odpowiedz = false;
  EXPECT_FALSE(UsunWierszTabeli(s, TabelaDanych::GNiw, 1));
  EXPECT_EQ(pytania.back(), "Potwierdź usunięcie  pik.=0 rzed.=1");
  EXPECT_EQ(s.SG_Niw.Cells(2, 1), "0");
  // paste marks the table, writes no row markers
  s.TerZmieniona = false;
  // The three values separated by tabs run down the column, so the third lands in row 3. They are
  // kept as typed, with "7.25" not turned into a comma.
  EXPECT_TRUE(WstawSchowekTabeli(s, TabelaDanych::GTer, 1, 1, "0\t5,5\t7.25\n"));
  EXPECT_TRUE(s.TerZmieniona);
  EXPECT_EQ(s.SG_Ter.Cells(1, 3), "7.25");
  EXPECT_EQ(s.SG_Ter.Cells(0, 3), "3");
  // All of this edits the page only. The project counts as changed once a table is taken.
  EXPECT_FALSE(projektZmieniony);
}

TEST_F(TabeleTest, ListyTabelStrony) {
  DaneStrony s;
  WejdzNaStrone(s);
  Wpisz(s.SG_Ter, 1, {"0", "1"});
  // A row without a level is left out of both lists, so the chainages and levels still pair up by
  // position.
  Wpisz(s.SG_Ter, 2, {"5", ""});  // not listed
  Wpisz(s.SG_Ter, 3, {"9", "2"});
  EXPECT_EQ(PrzepiszTabele(s, TabelaDanych::GTer),
            (std::vector<std::string>{"", "Teren", "", "Pik.", "----------------", "0", "9",
                                      "----------------", "koniec pik.", "", "Rze.",
                                      "----------------", "1", "2", "----------------",
                                      "koniec rze."}));
}

TEST(UkladTabel, CzcionkaIDodatkowaSzerokosc) {
  // The first column is the one with the row numbers. The total is wider than the columns
  // together: 434 against 466 here, and 187 against 212 for the terrain table.
  const UkladTabeli u = UkladTabeliGNiw(20, 5);
  EXPECT_EQ(u.WysokoscWiersza, 28);
  EXPECT_EQ(u.Kolumny, (std::vector<int32_t>{42, 112, 112, 84, 84}));
  EXPECT_EQ(u.Szerokosc, 466);
  const UkladTabeli t = UkladTabeliGTer(14, 0);
  EXPECT_EQ(t.Kolumny, (std::vector<int32_t>{33, 88, 66}));
  EXPECT_EQ(t.Szerokosc, 33 + 88 + 66 + 25);
}

// Taking a table of the data page is one undo step: undo brings the whole line back as it was
// before the take, redo takes it again, for each kind of line.
TEST_F(TabeleTest, CofnijPrzyjecieTabeli) {
  // Every kind of line starts with content of its own, so undo has an earlier state to bring back
  // and cannot pass by merely clearing the line.
  NiweletyXYRO.push_back(NiweletaXYRO{});
  NiweletyXYRO[0].Nazwa = "N";
  NiweletyXYRO[0].Liczba = 1;
  NiweletyXYRO[0].Wierzcholki[0] = PunktNiwelety{5.0, 7.0, 0.0, "stary"};
  Niweleta({{0, 100, 0}, {50, 101, 0}});
  WierszeTerenu = {{"0,00", "99,00"}};
  wlTer.Liczba = 1;
  DaneStrony s;
  s.TekstInna1 = "N";
  WejdzNaStrone(s);
  struct Przypadek {
    TabelaDanych tabela;
    std::vector<std::vector<std::string>> wiersze;  // columns from 1
  };
  const std::vector<Przypadek> przypadki = {
      {TabelaDanych::GNiw, {{"a", "0", "90", "0"}, {"b", "100", "91", "0"}, {"c", "200", "92", "0"}}},
      {TabelaDanych::GTer, {{"0", "80"}, {"100", "81"}}},
      {TabelaDanych::Inna1, {{"x", "10", "1", "0"}, {"y", "20", "2", "0"}}},
  };
  // Each case notes the lines before the take, takes one table, undoes, compares, and takes again
  // by redo. The redo leaves the taken state in place, so the next case builds on it and three
  // steps remain for the end.
  for (const Przypadek& p : przypadki) {
    const auto niw = WierszeNiwelety;
    const auto ter = WierszeTerenu;
    const int32_t xyro = NiweletyXYRO[0].Liczba;
    const double xyroPik = NiweletyXYRO[0].Wierzcholki[0].Pik;
    plat::StringTable& t = p.tabela == TabelaDanych::GNiw   ? s.SG_Niw
                           : p.tabela == TabelaDanych::GTer ? s.SG_Ter
                                                            : s.SG_Inna1;
    // The page was filled from the project on entry, so the old rows are cleared first. Otherwise
    // the cells not typed over would be taken along.
    for (int32_t r = 1; r < t.RowCount(); ++r)
      for (int32_t c = 1; c < t.ColCount(); ++c) t.SetCells(c, r, "");
    for (size_t r = 0; r < p.wiersze.size(); ++r) {
      Wpisz(t, static_cast<int32_t>(r) + 1, p.wiersze[r]);
    }
    OznaczZmiane(s, p.tabela);
    const bool ok = p.tabela == TabelaDanych::GNiw   ? WprowadzGNiw(s)
                    : p.tabela == TabelaDanych::GTer ? WprowadzGTer(s)
                                                     : WprowadzInna(s);
    ASSERT_TRUE(ok);
    const auto niwPo = WierszeNiwelety;
    const auto terPo = WierszeTerenu;
    const int32_t xyroPo = NiweletyXYRO[0].Liczba;
    ASSERT_GE(cofkaPoz, 0);  // undo is available
    // The text left by the take is removed, so that the next check sees only what undo itself
    // reports.
    uwaga.clear();
    ASSERT_TRUE(NUndoRedo.Cofnij());
    EXPECT_EQ(uwaga, "Operacja UNDO/REDO!");
    ASSERT_EQ(WierszeNiwelety.size(), niw.size());
    for (size_t i = 0; i < niw.size(); ++i) EXPECT_EQ(WierszeNiwelety[i].Pik, niw[i].Pik);
    ASSERT_EQ(WierszeTerenu.size(), ter.size());
    for (size_t i = 0; i < ter.size(); ++i) EXPECT_EQ(WierszeTerenu[i].Rze, ter[i].Rze);
    // The counters are stored apart from the rows, so undo has to bring both back together.
    EXPECT_EQ(wlNiw.Liczba, static_cast<int32_t>(niw.size()));
    EXPECT_EQ(wlTer.Liczba, static_cast<int32_t>(ter.size()));
    EXPECT_EQ(NiweletyXYRO[0].Liczba, xyro);
    EXPECT_DOUBLE_EQ(NiweletyXYRO[0].Wierzcholki[0].Pik, xyroPik);
    ASSERT_TRUE(NUndoRedo.Przywroc());
    ASSERT_EQ(WierszeNiwelety.size(), niwPo.size());
    for (size_t i = 0; i < niwPo.size(); ++i) EXPECT_EQ(WierszeNiwelety[i].Pik, niwPo[i].Pik);
    ASSERT_EQ(WierszeTerenu.size(), terPo.size());
    EXPECT_EQ(NiweletyXYRO[0].Liczba, xyroPo);
  }
  // After the three takes: three undos bring back the lines of the start.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(NUndoRedo.Cofnij());
  ASSERT_EQ(WierszeNiwelety.size(), 2u);
  EXPECT_EQ(WierszeTerenu.size(), 1u);
  EXPECT_EQ(NiweletyXYRO[0].Liczba, 1);
  EXPECT_EQ(NiweletyXYRO[0].Wierzcholki[0].Opis, "stary");
}

// The main grade line and its terrain line take at most 300 points, from a table as from a
// typed point: the 301st is refused with the message and nothing changes.
TEST_F(TabeleTest, TrzysetnyPierwszyPunktOdrzucony) {
  for (const bool teren : {false, true}) {
    // The fixture's preparation is repeated by hand so that the terrain pass does not start with
    // the 300 rows taken for the grade line.
    SetUp();
    raporty.clear();
    DaneStrony s;
    WejdzNaStrone(s);
    plat::StringTable& t = teren ? s.SG_Ter : s.SG_Niw;
    // The chainage is in column 1 of the terrain table but in column 2 of the grade line, where
    // the description comes first.
    const int32_t kp = teren ? 1 : 2;
    // The tables are shorter than 301 rows at first, so they are enlarged before the cells are
    // written.
    t.SetRowCount(320);  // rows added as "Wstaw wiersz" adds them
    for (int32_t r = 1; r <= 301; ++r) {
      t.SetCells(kp, r, std::to_string(r));
      t.SetCells(kp + 1, r, "100");
    }
    OznaczZmiane(s, teren ? TabelaDanych::GTer : TabelaDanych::GNiw);
    EXPECT_FALSE(teren ? WprowadzGTer(s) : WprowadzGNiw(s));
    ASSERT_EQ(raporty.size(), 1u);
    // The report is searched rather than compared whole, since only the line for position 301
    // matters here.
    EXPECT_NE(std::find(raporty[0].begin(), raporty[0].end(),
                        KomunikatMaksNiw(teren) + "     pozycja 301"),
              raporty[0].end());
    EXPECT_TRUE((teren ? WierszeTerenu.size() : WierszeNiwelety.size()) == 0u);
    // 300 rows are taken
    t.SetCells(kp, 301, "");
    // With both cells of row 301 empty the row no longer counts, and the same table is accepted
    // with exactly 300 points.
    t.SetCells(kp + 1, 301, "");
    ASSERT_TRUE(teren ? WprowadzGTer(s) : WprowadzGNiw(s));
    ASSERT_EQ(teren ? wlTer.Liczba : wlNiw.Liczba, 300);
    // a typed point past them is refused
    komunikaty.clear();
    // A refused point must leave no undo step behind, or the next undo would appear to do nothing.
    const int32_t kroki = CofkaIlosc;
    EXPECT_FALSE(teren ? DodajPunktGTer(1000, 100) : DodajPunktGNiw("", 1000, 100, 0));
    EXPECT_EQ(komunikaty, std::vector<std::string>{KomunikatMaksNiw(teren)});
    EXPECT_EQ(teren ? WierszeTerenu.size() : WierszeNiwelety.size(), 300u);
    EXPECT_EQ(CofkaIlosc, kroki);
  }
  EXPECT_EQ(KomunikatMaksNiw(false), "Maksymalna ilość punktów niwelety wynosi 300!");
  EXPECT_EQ(KomunikatMaksNiw(true), "Maksymalna ilość punktów terenu wynosi 300!");
}

// Tables typed under a project that was replaced since are never taken into the project in
// memory: leaving the page fills it from that project instead, and "Wprowadź" takes nothing.
TEST_F(TabeleTest, TabeleInnegoProjektuNieSaPrzyjmowane) {
  struct P {
    const char* nazwa;
    TabelaDanych tabela;
    std::vector<std::string> wiersz;  // row 1, columns 1..
  };
  const std::vector<P> przypadki = {
      {"teren", TabelaDanych::GTer, {"900", "102,5"}},
      {"niweleta", TabelaDanych::GNiw, {"", "1000", "104", ""}},
      {"niweleta XY", TabelaDanych::Inna1, {"0", "99"}},
  };
  for (const P& p : przypadki) {
    // Both ways of taking a table are tried for each kind, since leaving the page and the direct
    // take end differently.
    for (bool opusc : {true, false}) {
      SCOPED_TRACE(std::string(p.nazwa) + (opusc ? " leaving the page" : " Wprowadź"));
      // The state is global, so the six runs are separated by a reset. The default XY profiles are
      // then put back, because the page is opened with the name of the first one.
      ResetujStanNiwelety();
      UstawDomyslneNiweletyXY();
      DaneStrony s;
      s.TekstInna1 = NiweletyXY[0].Nazwa;
      WejdzNaStrone(s);
      ASSERT_TRUE(TabeleProjektu(s));
      Wpisz(Tabela(s, p.tabela), 1, p.wiersz);
      OznaczZmiane(s, p.tabela);
      // the project replaced: a terrain line of its own, the default XY profiles
      ++NumerProjektu;
      // The new number makes the page's tables belong to another project. The terrain gets content
      // of its own, so that overwriting it or failing to show it would be noticed. The typed rows
      // are marked as changed, so only the number can keep them out.
      WierszeTerenu = {{"0,00", "99,00"}, {"300,00", "99,50"}};
      wlTer.Liczba = 2;
      projektZmieniony = false;
      // Leaving succeeds because the page is refilled and nothing is pending. The direct take
      // returns false, as it stored nothing.
      const bool wynik = opusc ? OpuscStrone(s)
                               : (p.tabela == TabelaDanych::GTer   ? WprowadzGTer(s)
                                  : p.tabela == TabelaDanych::GNiw ? WprowadzGNiw(s)
                                                                   : WprowadzInna(s));
      EXPECT_EQ(wynik, opusc);
      EXPECT_FALSE(projektZmieniony);
      EXPECT_TRUE(WierszeNiwelety.empty());
      ASSERT_EQ(WierszeTerenu.size(), 2u);
      EXPECT_EQ(WierszeTerenu[1].Pik, "300,00");
      EXPECT_EQ(NiweletyXY[0].Liczba, 0);
      // the page shows the project in memory, nothing marked
      EXPECT_TRUE(TabeleProjektu(s));
      EXPECT_FALSE(MaZmiany(s));
      EXPECT_EQ(s.SG_Ter.Cells(1, 2), "300,00");
      EXPECT_EQ(s.SG_Niw.Cells(2, 1), "");
      EXPECT_TRUE(raporty.empty());
    }
  }
}
