// Half-section assignments: adding within 0.009 m changes, the lookups at their boundaries,
// the copies in Pol_PROJ, validation, deletion and the readiness status and report.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "pelago/core/niweleta_obl.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/surfaces/przypisania_polowek.h"
#include "polowki_atrapa.h"
#include "troj2z_pomoc.h"

namespace pelago {
namespace {

// Fixture giving each test a cleared model and two library half-sections, A and B, told apart by
// their first value (3.5 and 5.0). The route ends at chainage 100, which closes the range of the
// last entry in a list.
class PrzypisaniaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testy::CzystyModel();
    ZmienneProg.NowyModel();
    Polowki.Dodaj(testy::Polowka("A", {{3.5f, -0.02f}}));
    Polowki.Dodaj(testy::Polowka("B", {{5.0f, -0.02f}}));
    DaneUstawieniaTrasy.PikKon = 100;
  }
};

TEST_F(PrzypisaniaTest, AnEntryWithinNineMillimetresIsChangedFurtherOnesAppended) {
  std::string k;
  DodajWpisL("A", 2.0f, k);
  EXPECT_EQ(k.rfind("Dodano wpis lewej połówki pik = ", 0), 0u) << k;
  // 2.005 is 0.005 m from 2.0, so the entry is changed in place and takes both the new name and
  // the new chainage.
  DodajWpisL("B", 2.005f, k);
  ASSERT_EQ(PrzypisaniaL.size(), 1u);
  EXPECT_EQ(PrzypisaniaL[0].Nazwa, "B");
  EXPECT_EQ(PrzypisaniaL[0].PikOd, 2.005f);
  EXPECT_NE(k.find("  z A  na B"), std::string::npos) << k;
  // Measured from the moved entry at 2.005 the gap is 0.010 m, so this one is appended.
  DodajWpisL("A", 2.015f, k);
  EXPECT_EQ(PrzypisaniaL.size(), 2u);
  // 2.009 as a Single is 2.0090001: 0.009 m from 2.0.
  PrzypisaniaL = {{2.0f, "A"}};
  // The gap must be below 0.009 m for a change; here it comes out a hair above, so a second entry
  // appears.
  DodajWpisL("B", 2.009f, k);
  EXPECT_EQ(PrzypisaniaL.size(), 2u);
  DodajWpisP("A", 50.0f, k);
  DodajWpisP("B", 10.0f, k);
  EXPECT_EQ(k.rfind("Dodano wpis prawej połówki pik = ", 0), 0u) << k;
  ASSERT_EQ(PrzypisaniaP.size(), 2u);
  EXPECT_EQ(PrzypisaniaP[0].Nazwa, "B");  // sorted
  // Six additions on both sides used two names, and Pol_PROJ holds one copy per name.
  EXPECT_EQ(Pol_PROJ.Ilosc, 2);
}

TEST_F(PrzypisaniaTest, LookupsAtAndAroundTheBoundaries) {
  PrzypisaniaL = {{10, "A"}, {20, "B"}, {30, "C"}};
  struct P {
    double pik;
    const char* nazwa;
    double od, do_;
  };
  // The limits start at -5 so that a lookup which leaves them unwritten fails, even where 0, 0 is
  // expected.
  auto sprawdz = [](const std::vector<P>& t) {
    for (const P& p : t) {
      double od = -5, do_ = -5;
      std::string n;
      ZakresPolowkiL(p.pik, od, do_);
      NazwaPolowkiL(p.pik, n);
      EXPECT_EQ(n, p.nazwa) << p.pik;
      EXPECT_EQ(od, p.od) << p.pik;
      EXPECT_EQ(do_, p.do_) << p.pik;
    }
  };
  // A range includes its start and excludes its end: 19.999 gives A, 20 gives B. Before the first
  // entry (5) and past the route's end (150) the last entry answers.
  sprawdz({{5, "C", 30, 100}, {10, "A", 10, 20}, {19.999, "A", 10, 20}, {20, "B", 20, 30}, {30, "C", 30, 100},
           {150, "C", 30, 100}});
  // With the end at 25 the pair 20-30 still answers for 27, but the last entry starts at 30,
  // beyond the end, so chainages left to it get an empty name and 0, 0.
  DaneUstawieniaTrasy.PikKon = 25;
  sprawdz({{27, "B", 20, 30}, {35, "", 0, 0}, {5, "", 0, 0}});
  // a list read out of order from a file: every neighbouring pair is tried, the last one holding
  // the chainage wins, and elsewhere the last entry holds
  DaneUstawieniaTrasy.PikKon = 100;
  PrzypisaniaL = {{10, "A"}, {30, "C"}, {20, "B"}};
  // The pair 30-20 can hold no chainage, so 25 stays with A (10-30); 35 and 5 fall to B, last in
  // the list though not the highest.
  sprawdz({{15, "A", 10, 30}, {25, "A", 10, 30}, {20, "A", 10, 30}, {35, "B", 20, 100}, {5, "B", 20, 100}});
}

TEST_F(PrzypisaniaTest, DesignCopiesAreReplacedAndUnusedOnesRemoved) {
  std::string k;
  Dodaj_POL_PROJ("A", k);
  EXPECT_EQ(k, "Dodano połówkę A do Pol_PROJ");
  // The library original is edited, then added again: the copy of that name is overwritten and the
  // count stays 1.
  Polowki[0].Wiersze[0].OdlPocz.Wartosc = 4.0f;
  Dodaj_POL_PROJ("A", k);
  EXPECT_EQ(k, "Zamiana połówkę A do Pol_PROJ");
  ASSERT_EQ(Pol_PROJ.Ilosc, 1);
  EXPECT_EQ(Pol_PROJ[0].Wiersze[0].OdlPocz.Wartosc, 4.0f);
  Dodaj_POL_PROJ("X", k);
  EXPECT_EQ(k, "Brak połówki o nazwie X  (fPolZ.Dodaj_POL_PROJ)");
  Dodaj_POL_PROJ("B", k);
  // Use on one side is enough to keep B; A, assigned nowhere, is removed.
  PrzypisaniaP = {{0, "B"}};
  UsunNieuzywane(k);
  ASSERT_EQ(Pol_PROJ.Ilosc, 1);
  EXPECT_EQ(Pol_PROJ[0].Nazwa, "B");
}

TEST_F(PrzypisaniaTest, ValidationAndChangeOfAnEntry) {
  std::string k, b;
  SprawdzWpis("12,5", "A", k);
  EXPECT_EQ(k, "");
  SprawdzWpis("1x", "A", k);
  EXPECT_EQ(k, "Nieprawidłowy pikietaż.");
  // With both fields wrong the name's message is the one reported.
  SprawdzWpis("1x", "Q", k);
  EXPECT_EQ(k, "Nie ma połówki o podanej nazwie");
  PrzypisaniaL = {{10, "A"}, {20, "A"}};
  ZmienWpis('L', 5, "1", "A", b, k);
  EXPECT_EQ(b, "Nie wskazano wpisu do zmiany.");
  // Entry numbers here count from 1, so 1 changes PrzypisaniaL[0], unlike UsunWpis, which takes 0
  // for the first. A refusal goes to b, the log text to k.
  ZmienWpis('L', 1, "5.5", "B", b, k);
  EXPECT_EQ(b, "");
  EXPECT_EQ(k.rfind("Zmienionow wpis polówek (LEWA strona) pik = ", 0), 0u) << k;
  EXPECT_EQ(PrzypisaniaL[0].Nazwa, "B");
  EXPECT_EQ(PrzypisaniaL[0].PikOd, 5.5f);
}

TEST_F(PrzypisaniaTest, DeletingALeftEntryDropsARouteSurfaceARightOneDoesNot) {
  DodajTrojkat(WspP, {0, 0}, {1, 0}, {0, 1}, Plaski);
  wlpro.genTRASAPOL = 1;
  PrzypisaniaL = {{0, "A"}};
  PrzypisaniaP = {{0, "A"}};
  // The right side goes first, while the surface still exists to show that it survives.
  UsunWpis('P', 0);
  EXPECT_EQ(WspP.IloscTrojkatow, 1);
  UsunWpis('L', 0);
  EXPECT_TRUE(PrzypisaniaL.empty());
  EXPECT_EQ(WspP.IloscTrojkatow, 0);
  EXPECT_EQ(wlpro.genTRASAPOL, 0);
}

TEST_F(PrzypisaniaTest, StatusNamesEachMissingInput) {
  TStanDanychPolZ s = SprawdzDane();
  EXPECT_EQ(s.Teren, "BRAK trójkątów terenu (generowanie bez skarp)!");
  EXPECT_EQ(s.Trasa, "BRAK danych trasy lub definicja nieprawidłowa!!!");
  EXPECT_EQ(s.Niweleta, "BRAK przypisania niwelety do trasy!!!");
  EXPECT_EQ(s.Polowki, " BRAK, wymagane jest przypisanie min. 1 defincji do jednej ze stron.");
  EXPECT_TRUE(s.TerenBlad && s.TrasaBlad && s.NiweletaBlad && s.PolowkiBlad);
  std::vector<std::string> r = RaportPolZ();
  EXPECT_EQ(r.back(), "BŁĄD !   TEREN, TRASA, NIWELETA i min. 1 POŁÓWKA jest niezbędna do wygenerowania terenu PROJ.");
  EXPECT_EQ(std::count(r.begin(), r.end(), "SPRAWDZENIE ZAKRESÓW"), 0);

  // A name without a matching grade line gets its own message, distinct from no name at all.
  wlGen.Tekst = "N1";
  EXPECT_EQ(SprawdzDane().Niweleta, "BRAK definicji niwelety o nazwie N1 .");
  NiweletaXYRO n;
  n.Nazwa = "N1";
  n.Punkty = {{0, 100, 0, ""}, {50, 100.5, 0, ""}, {100, 101, 0, ""}};
  n.IloscPunktow = 3;
  ObliczElementyXYRO(n);
  NiweletyXYRO.Dodaj(n);
  DodajTrojkat(TEREN, {-10, -10}, {200, -10}, {200, 20}, Plaski);
  std::vector<TZalomDane> z(2);
  z[1].X = 100;
  ZalomyDane = z;
  DaneUstawieniaTrasy.IloscZalomow = 2;
  // The route is computed after its vertices and their count are set, since it is worked out from
  // them.
  OblTrasa.ObliczTrase();
  // One entry on one side satisfies the half-section check; the left side stays empty and the
  // report says so.
  PrzypisaniaP = {{0, "A"}};
  s = SprawdzDane();
  EXPECT_EQ(s.Teren + s.Trasa + s.Niweleta + s.Polowki, "Ok.Ok.Ok.Ok.");
  r = RaportPolZ();
  EXPECT_EQ(std::count(r.begin(), r.end(), "SPRAWDZENIE ZAKRESÓW"), 1);
  EXPECT_EQ(std::count(r.begin(), r.end(), "LEWA strona : BRAK"), 1);
  EXPECT_EQ(std::count(r.begin(), r.end(), "Sprawdzenie połówek. OK"), 1);
}

TEST_F(PrzypisaniaTest, GridRowsShowNumberChainageAndName) {
  PrzypisaniaL = {{10, "A"}};
  plat::StringTable t;
  // Cells takes column, then row. Row 0 holds the headings, so the first entry is in row 1, and
  // rows past the list stay blank.
  PokazListe('L', t);
  EXPECT_EQ(t.RowCount(), 16);
  EXPECT_EQ(t.Cells(1, 0), " Pik. od");
  EXPECT_EQ(t.Cells(0, 1), "1");
  EXPECT_EQ(t.Cells(2, 1), "A");
  EXPECT_EQ(t.Cells(2, 2), "");
}

}  // namespace
}  // namespace pelago
