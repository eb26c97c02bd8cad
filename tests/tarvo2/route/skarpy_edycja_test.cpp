// Slope definitions: the checks of each mode with the last failing message, the point table
// (two points at least, the cell message, the rows rewritten), the table rows moved, the
// defaults, one definition hatched by each mode against the offsets of a straight route, the
// search of the face in the designed cross-sections and the rebuild of every slope.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/text/numbers.h"
#include "tarvo2/core/plan_stan.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/route/skarpy_edycja.h"

namespace tarvo2 {
namespace {

using skarpy::TPolaSkarpy;
using skarpy::Tryb;

class Skarpy : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyProjekt();
    // a straight route from (0, 0) to (200, 0): the right side of travel is y < 0
    ZalomyDane.assign(2, TZalomDane{});
    ZalomyDane[1].WspY = 200;
    DaneUstawieniaTrasy.LiczbaZalomow = 2;
    DaneUstawieniaTrasy.TrasaAktualna = 0;
    OblTrasa.ObliczTrase();
    ASSERT_TRUE(DaneUstawieniaTrasy.TrasaPoprawna);
  }
  void TearDown() override { ZmienneProg.NowyProjekt(); }

  // A section whose designed line falls from (x1, 100) to (x2, 100 - 2 (x2 - x1)).
  static DanePrzekroju Przekroj(double pik, float x1, float x2) {
    DanePrzekroju s;
    s.Pikietaz = pik;
    const float pkt[][2] = {{-10, 100}, {x1, 100}, {x2, 100 - 2 * (x2 - x1)}, {x2 + 10, 90}};
    s.Proj.Ilosc = 4;
    for (int i = 0; i < 4; ++i) {
      s.Proj.Pkt[static_cast<size_t>(i) + 1].Odc = pkt[i][0];
      s.Proj.Pkt[static_cast<size_t>(i) + 1].Rze = pkt[i][1];
    }
    return s;
  }

  // Every stroke checked against the face between y = -top and y = -(top + width): strokes
  // across the face (constant x) run from the top edge to the bottom or half way; strokes along
  // it lie on one of the edges. Returns the number of strokes along the edges.
  static int SprawdzKreski(const std::vector<KreskaSkarpy>& k, double gora, double szer,
                           double od, double doPik) {
    int wzdluz = 0, dlugie = 0, polowy = 0;
    for (const KreskaSkarpy& s : k) {
      EXPECT_GE(std::min(s.x1, s.x2), od - 3.01);
      EXPECT_LE(std::max(s.x1, s.x2), doPik + 3.01);
      if (std::fabs(s.y1 - s.y2) < 1e-6) {
        ++wzdluz;
        EXPECT_TRUE(std::fabs(s.y1 + gora) < 1e-3 || std::fabs(s.y1 + gora + szer) < 1e-3) << s.y1;
        continue;
      }
      EXPECT_NEAR(s.x1, s.x2, 1e-3);
      EXPECT_NEAR(s.y1, -gora, 1e-3);
      if (std::fabs(s.y2 + gora + szer) < 1e-3)
        ++dlugie;
      else if (std::fabs(s.y2 + gora + szer / 2) < 1e-3)
        ++polowy;
      else
        ADD_FAILURE() << "stroke ends at " << s.y2;
    }
    EXPECT_GT(dlugie, 5);
    EXPECT_GT(polowy, 5);
    return wzdluz;
  }

  txt::DecimalSeparatorGuard przecinek{','};
};

TEST_F(Skarpy, DistanceChecksGiveTheLastFailingMessage) {
  struct Przypadek {
    void (*zmien)(TPolaSkarpy&);
    const char* komunikat;
  };
  const Przypadek przypadki[] = {
      {[](TPolaSkarpy& p) { p.PikStart = "10"; p.PikKoniec = "110"; }, ""},
      {[](TPolaSkarpy& p) { p.PikStart = "10"; p.PikKoniec = "14.99"; },
       "Wymagana minimalna długość skarpy to 5m!"},
      {[](TPolaSkarpy& p) { p.PikStart = "10"; p.PikKoniec = "15"; }, ""},
      {[](TPolaSkarpy& p) { p.PikStart = "a"; p.PikKoniec = "b"; },
       "Wymagana wartość liczbowa pikietaż końcowy skarpy!"},
      // several bad combos: the last in the check order wins, the range tests are skipped
      {[](TPolaSkarpy& p) { p.PikStart = "x"; p.SzerP = "?"; p.OdlKresk = "0"; },
       "Wymagana wartość liczbowa szerokość poczatkowa!"},
      {[](TPolaSkarpy& p) { p.PikKoniec = "100"; p.SzerK = "y"; p.OdlK = "z"; },
       "Wymagana wartość liczbowa szerokość końcowa!"},
      {[](TPolaSkarpy& p) { p.PikKoniec = "100"; p.LsKonc = "q"; },
       "Wymagana wartość liczbowa dlugość końcówki koniec!"},
      {[](TPolaSkarpy& p) { p.PikKoniec = "100"; p.WspKresk = "k"; p.OdlKresk = "m"; },
       "Wymagana wartość liczbowa odleglości kreskowania!"},
      {[](TPolaSkarpy& p) { p.PikKoniec = "100"; p.LsPocz = "0,05"; },
       "Wymagana wartość dodatnia dlugość końcówki początek!"},
      {[](TPolaSkarpy& p) { p.PikKoniec = "3"; p.LsPocz = "0,05"; p.OdlKresk = "0,09"; },
       "Wymagana wartość dodatnia odległość kresowania!"},
      {[](TPolaSkarpy& p) { p.PikKoniec = "100"; p.WspKresk = "0"; },
       "Wymagana wartość dodatnia współczynnik kreskowania!"},
      // a number beyond what the project file holds is none (the project saved would not open)
      {[](TPolaSkarpy& p) { p.PikKoniec = "100"; p.SzerK = "1e9"; },
       "Wymagana wartość liczbowa szerokość końcowa!"},
      {[](TPolaSkarpy& p) { p.PikKoniec = "100000000"; p.SzerK = "-100000000"; }, ""},
  };
  for (const auto& c : przypadki) {
    TPolaSkarpy p;
    c.zmien(p);
    const TWynikWpisu w = skarpy::SprawdzOdleglosci(p);
    EXPECT_EQ(w.Komunikat, c.komunikat);
    EXPECT_EQ(w.Ok != 0, std::string(c.komunikat).empty()) << c.komunikat;
  }
  // the separators are written back as the system's
  TPolaSkarpy p;
  p.PikKoniec = "100.5";
  p.SzerP = "1.25";
  EXPECT_TRUE(skarpy::SprawdzOdleglosci(p).Ok);
  EXPECT_EQ(p.PikKoniec, "100,5");
  EXPECT_EQ(p.SzerP, "1,25");
}

TEST_F(Skarpy, SectionChecksGiveTheLastFailingMessage) {
  struct Przypadek {
    void (*zmien)(TPolaSkarpy&);
    const char* komunikat;
  };
  const Przypadek przypadki[] = {
      {[](TPolaSkarpy&) {}, ""},
      {[](TPolaSkarpy& p) { p.MinSpad = "0,9"; },
       "Wymagana wartość dodatnia minimalny spadek skarpy!"},
      {[](TPolaSkarpy& p) { p.MinSzer = "0,049"; },
       "Wymagana wartość dodatnia minimalna szerokość skarpy (min. 5 cm)!"},
      {[](TPolaSkarpy& p) { p.MinSzer = "0,04"; p.DopPrzes = "0,05"; },
       "Wymagana wartość dodatnia dopuszczalne przesunięcie skarpy!"},
      {[](TPolaSkarpy& p) { p.MinSpad = "a"; p.OdcPocz = "b"; },
       "Wymagana wartość liczbowa odcięta początkowa skarpy!"},
      {[](TPolaSkarpy& p) { p.MinSzer = "a"; }, "Wymagana wartość liczbowa minimalna szerokość skarpy!"},
      {[](TPolaSkarpy& p) { p.DopPrzes = "a"; },
       "Wymagana wartość liczbowa dopuszczalne przesunięcie skarpy!"},
      // the distance combos of the other mode are not looked at
      {[](TPolaSkarpy& p) { p.OdlP = "a"; p.SzerK = "b"; }, ""},
  };
  for (const auto& c : przypadki) {
    TPolaSkarpy p;
    p.PikKoniec = "100";
    c.zmien(p);
    const TWynikWpisu w = skarpy::SprawdzPrzekroje(p);
    EXPECT_EQ(w.Komunikat, c.komunikat);
    EXPECT_EQ(w.Ok != 0, std::string(c.komunikat).empty()) << c.komunikat;
  }
}

TEST_F(Skarpy, TableNeedsTwoPointsAndNumbers) {
  plat::StringTable t = skarpy::NowaTabela();
  EXPECT_EQ(t.Cells(1, 0), "   PIK.");
  EXPECT_EQ(t.Cells(0, 30), "30");
  t.SetCells(1, 1, "10");
  t.SetCells(2, 1, "5");
  t.SetCells(3, 1, "2");
  TWynikWpisu w = skarpy::SprawdzTabele(t);
  EXPECT_FALSE(w.Ok);
  EXPECT_EQ(w.Komunikat, "Wymagane min. 2 punkty skarpy!");

  for (int r = 2; r <= 4; ++r) {
    t.SetCells(1, r, std::to_string(r * 20));
    t.SetCells(2, r, "5.5");
    t.SetCells(3, r, "2");
  }
  t.SetCells(2, 3, "x");
  w = skarpy::SprawdzTabele(t);
  EXPECT_FALSE(w.Ok);
  EXPECT_EQ(w.Komunikat, "Wymagana wartość liczbowa (wiersz 3; kolumna 2) !");
  EXPECT_EQ(t.Cells(2, 2), "5,5");  // separators replaced, not yet formatted

  // the last bad cell wins; rows after the first empty chainage are not tested
  t.SetCells(3, 4, "y");
  t.SetCells(2, 7, "z");
  EXPECT_EQ(skarpy::SprawdzTabele(t).Komunikat,
            "Wymagana wartość liczbowa (wiersz 4; kolumna 3) !");

  t.SetCells(2, 3, "5");
  t.SetCells(3, 4, "2");
  t.SetCells(2, 7, "");
  w = skarpy::SprawdzTabele(t);
  EXPECT_TRUE(w.Ok) << w.Komunikat;
  EXPECT_EQ(t.Cells(1, 1), "10,00");
  EXPECT_EQ(t.Cells(2, 2), "5,50");
  DefinicjaSkarpy d;
  skarpy::CzytajTabele(t, d);
  ASSERT_EQ(d.IloscWierszy, 4);
  EXPECT_FLOAT_EQ(d.Tabela[3].Pik, 80);
  EXPECT_FLOAT_EQ(d.Tabela[1].Odl, 5.5f);
}

TEST_F(Skarpy, TableRowsInsertedRemovedAndFilledFromTheLastSearch) {
  plat::StringTable t = skarpy::NowaTabela();
  for (int r = 1; r <= 30; ++r) t.SetCells(1, r, std::to_string(r));
  skarpy::WstawWiersz(t, 2);
  EXPECT_EQ(t.Cells(1, 1), "1");
  EXPECT_EQ(t.Cells(1, 2), "");
  EXPECT_EQ(t.Cells(1, 3), "2");
  EXPECT_EQ(t.Cells(1, 30), "29");  // the last row's content is lost
  EXPECT_EQ(t.Cells(0, 3), "3");
  skarpy::UsunWiersz(t, 2);
  EXPECT_EQ(t.Cells(1, 2), "2");
  EXPECT_EQ(t.Cells(1, 29), "29");
  EXPECT_EQ(t.Cells(1, 30), "");

  PunktySkarpy.clear();
  for (int i = 0; i < 35; ++i)
    PunktySkarpy.push_back({static_cast<float>(i * 10), 5.25f, -2.0f});
  skarpy::WpiszOstatniOpis(t);
  EXPECT_EQ(t.Cells(1, 1), "0,0");
  EXPECT_EQ(t.Cells(2, 1), "5,25");
  EXPECT_EQ(t.Cells(3, 1), "-2,0");
  EXPECT_EQ(t.Cells(1, 30), "290,0");
  EXPECT_EQ(t.RowCount(), 31);
}

TEST_F(Skarpy, NewDefinitionDefaultsShownAndReadBack) {
  TabelaPP = {Przekroj(20, 5, 7), Przekroj(140, 5, 7)};
  IloscPP = 2;
  DefinicjaSkarpy d;
  d.OdsuniecieStart = 3.5f;
  d.Nazwa = "stara";
  skarpy::NowaSkarpa(d);
  EXPECT_EQ(d.Nazwa, "");
  EXPECT_FLOAT_EQ(d.PikOd, 20);
  EXPECT_FLOAT_EQ(d.PikDo, 140);
  EXPECT_FLOAT_EQ(d.OdsuniecieStart, 3.5f);
  EXPECT_TRUE(d.TrybOdleglosci);
  EXPECT_TRUE(d.WydluzGoraPocz && d.WydluzGoraKon && !d.SkrocDolKon);

  TPolaSkarpy p;
  plat::StringTable t = skarpy::NowaTabela();
  t.SetCells(1, 5, "stale");
  skarpy::PokazSkarpe(d, p, t);
  EXPECT_EQ(p.PikStart, "20,00");
  EXPECT_EQ(p.MinSpad, "10,0");
  EXPECT_EQ(p.WspKresk, "0,8");
  EXPECT_EQ(p.OdcPocz, "3,5");
  EXPECT_EQ(t.Cells(1, 5), "");
  EXPECT_EQ(skarpy::OpisNazwy(Tryb::Odleglosci, p, t),
            "Odleg.  20,00 - 140,00;   odl. (5,0;5,0) szer. (2,0;2,0)");

  DefinicjaSkarpy e;
  const skarpy::TOpcjeSkarpy o = skarpy::OpcjeDefinicji(d);
  ASSERT_TRUE(skarpy::CzytajSkarpe(Tryb::Przekroje, p, t, o, e).Ok);
  EXPECT_TRUE(e.TrybPrzekrojow && !e.TrybOdleglosci && !e.TrybTabeli);
  EXPECT_FLOAT_EQ(e.MinSpadek, 0.1f);
  EXPECT_FLOAT_EQ(e.PikDo, 140);
  EXPECT_FLOAT_EQ(e.WspKresek, 0.8f);
  EXPECT_TRUE(e.WydluzGoraPocz);
}

TEST_F(Skarpy, TableModeRefusesANonNumberSpacing) {
  plat::StringTable t = skarpy::NowaTabela();
  for (int r = 1; r <= 2; ++r) {
    t.SetCells(1, r, std::to_string(r * 50));
    t.SetCells(2, r, "5");
    t.SetCells(3, r, "2");
  }
  TPolaSkarpy p;
  p.OdlKresk = "abc";
  DefinicjaSkarpy d;
  const TWynikWpisu w = skarpy::CzytajSkarpe(Tryb::Tabela, p, t, {}, d);
  EXPECT_FALSE(w.Ok);
  EXPECT_EQ(w.Komunikat, "Wymagana wartość liczbowa odleglości kreskowania!");
  EXPECT_EQ(d.IloscWierszy, 0);
}

TEST_F(Skarpy, DistanceModeHatchesTheFaceWithItsEdges) {
  DefinicjaSkarpy d;
  skarpy::NowaSkarpa(d);
  d.PikOd = 20;
  d.PikDo = 120;
  d.WydluzGoraPocz = d.WydluzGoraKon = false;  // no end pieces
  skarpy::SkarpaZOdleglosci(d);
  ASSERT_FALSE(KreskiSkarpy.empty());
  EXPECT_GT(SprawdzKreski(KreskiSkarpy, 5, 2, 20, 120), 1);

  // the chainages are clamped to the route
  d.PikOd = -50;
  d.PikDo = 500;
  skarpy::SkarpaZOdleglosci(d);
  SprawdzKreski(KreskiSkarpy, 5, 2, 0, 200);
}

TEST_F(Skarpy, TableModeHatchesWithoutItsEdges) {
  DefinicjaSkarpy d;
  skarpy::NowaSkarpa(d);
  d.TrybOdleglosci = false;
  d.TrybTabeli = true;
  d.WydluzGoraPocz = d.WydluzGoraKon = false;
  d.IloscWierszy = 3;
  d.Tabela[0] = {20, 4, 3};
  d.Tabela[1] = {70, 4, 3};
  d.Tabela[2] = {120, 4, 3};
  skarpy::ObliczSkarpe(d);
  ASSERT_FALSE(KreskiSkarpy.empty());
  EXPECT_EQ(SprawdzKreski(KreskiSkarpy, 4, 3, 20, 120), 0);
}

TEST_F(Skarpy, SearchFollowsTheFaceThroughTheSections) {
  // the face 5..7 right of the axis; the section at 100 has it 20 m away and ends the search
  TabelaPP = {Przekroj(10, 5, 7), Przekroj(40, 5, 7), Przekroj(70, 5.5f, 7.5f),
              Przekroj(100, 25, 27)};
  IloscPP = 4;
  wlPP.PrzekrojeObliczone = 1;
  double start = 0;
  const auto l = skarpy::SzukajKrawedziSkarpy(0, 200, 0.05, 0.1, 0, 2, "2", &start);
  EXPECT_DOUBLE_EQ(start, 6.0);
  ASSERT_EQ(PunktySkarpy.size(), 3u);
  // a falling segment: its upper end is x1, the width runs to x2
  EXPECT_FLOAT_EQ(PunktySkarpy[2].Pik, 70);
  EXPECT_FLOAT_EQ(PunktySkarpy[2].Odsuniecie, 5.5f);
  EXPECT_FLOAT_EQ(PunktySkarpy[2].Strona, 2);
  const std::vector<std::string> oczekiwane = {
      " Pik. 10,00", " odc(5,00,7,00)  -200,00%", " odc(7,00,17,00)  -60,00%", "",
      "Start odc. pocz.=6,00",
      "Pik. 10,00  l=5,00  szer=2,00    Najbliższa odc.(5,00,7,00)  -200,00%", ""};
  ASSERT_GE(l.size(), oczekiwane.size());
  EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + 7), oczekiwane);
  EXPECT_NE(std::find(l.begin(), l.end(),
                      "POZA KONIEC                     dop. ods. = 2 < 19,50  odl"),
            l.end());
  EXPECT_EQ(l.back(), "Zakończono wyszukiwanie skarpy");

  // not computed: nothing found
  wlPP.PrzekrojeObliczone = 0;
  EXPECT_TRUE(skarpy::SzukajKrawedziSkarpy(0, 200, 0.05, 0.1, 0, 2, "2").empty());
  EXPECT_TRUE(PunktySkarpy.empty());
}

TEST_F(Skarpy, RebuildGathersEverySlopeAndSkipsASearchOfOnePoint) {
  TabelaPP = {Przekroj(10, 5, 7), Przekroj(60, 5, 7), Przekroj(110, 5, 7)};
  IloscPP = 3;
  wlPP.PrzekrojeObliczone = 1;
  DefinicjaSkarpy a;
  skarpy::NowaSkarpa(a);
  a.PikOd = 20;
  a.PikDo = 120;
  SkarpyT = {a};
  const int32_t n1 = skarpy::PrzeliczKreskiSkarp();
  EXPECT_GT(n1, 10);
  EXPECT_EQ(static_cast<size_t>(n1), KreskiSkarp.size());

  // from the sections: the face 5..7 found in all three
  DefinicjaSkarpy b;
  skarpy::NowaSkarpa(b);
  b.TrybOdleglosci = false;
  b.TrybPrzekrojow = true;
  b.PikOd = 0;
  b.PikDo = 200;
  b.WydluzGoraPocz = b.WydluzGoraKon = false;
  SkarpyT.push_back(b);
  const int32_t n2 = skarpy::PrzeliczKreskiSkarp();
  ASSERT_GT(n2, n1);
  const std::vector<KreskaSkarpy> druga(KreskiSkarp.begin() + n1, KreskiSkarp.end());
  SprawdzKreski(druga, 5, 2, 10, 110);

  // only one section in its range: no strokes, also after a slope that had some
  SkarpyT[1].PikOd = 50;
  SkarpyT[1].PikDo = 70;
  EXPECT_EQ(skarpy::PrzeliczKreskiSkarp(), n1);
  SkarpyT.clear();
  EXPECT_EQ(skarpy::PrzeliczKreskiSkarp(), 0);
}

TEST_F(Skarpy, PreviewNeedsThreeStrokesAndFramesThem) {
  KreskiSkarpy = {{0, 0, 1, 1}, {2, 2, 3, 3}};
  kTrasa.PodgladSkarp = false;
  EXPECT_FALSE(skarpy::UstawPodglad(true, 810, 610));
  EXPECT_FALSE(kTrasa.PodgladSkarp);
  EXPECT_EQ(KreskiPodgladu.size(), 2u);
  DefinicjaSkarpy d;
  skarpy::NowaSkarpa(d);
  d.PikOd = 20;
  d.PikDo = 120;
  d.WydluzGoraPocz = d.WydluzGoraKon = false;
  skarpy::SkarpaZOdleglosci(d);
  ASSERT_TRUE(skarpy::UstawPodglad(true, 810, 610));
  EXPECT_TRUE(kTrasa.PodgladSkarp);
  EXPECT_EQ(KreskiPodgladu.size(), KreskiSkarpy.size());
}

}  // namespace
}  // namespace tarvo2
