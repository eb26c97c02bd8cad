// Grids, centre nodes, single triangles and shape functions: the common edit interface over
// their lists, the node layouts and triangles, the whole-model generators and the list
// operations, against values computed here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "pelago/core/ekran_widok.h"
#include "pelago/core/ekran_wprowadz.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/surfaces/generatory.h"
#include "pelago/surfaces/proj.h"
#include "pomoc_testow.h"

namespace pelago {
namespace {

using testy::CzystyModel;

// The lists, the view and the wlpro switches are globals that outlive a test, so the fixture puts
// them into a known state before each test body. The static helpers only build records; a test
// must add them to a list itself.
class Generatory : public ::testing::Test {
 protected:
  void SetUp() override {
    CzystyModel();
    ResetujZegarGeneratorow();
    // one pixel a metre, the world origin at pixel (500, 300)
    SrodekWidokuX = 0;
    SrodekWidokuY = 0;
    SkalaWidoku = 1000;
    PolSzerokosci = 500;
    PolWysokosci = 300;
  }
  // Some tests hand the port a queue that lives on their stack, and one gives the clock a lambda
  // that captures locals by reference. Both must be detached here, because the next test would
  // otherwise reach objects that no longer exist.
  void TearDown() override {
    UstawPortWartosci(nullptr);
    ResetujZegarGeneratorow();
  }
  // The corners may come in any order, as they are sorted into Min and Max. The drag direction is
  // lost by that, so the selecting calls take it as a separate flag.
  static void Okno(double x1, double y1, double x2, double y2) {
    OknoZaznaczenia.Min = {std::min(x1, x2), std::min(y1, y2), 0};
    OknoZaznaczenia.Max = {std::max(x1, x2), std::max(y1, y2), 0};
  }
  // A right triangle with legs of 10 whose three levels differ, so a check on Z also shows which
  // vertex it came from. The hypotenuse runs from (x + 10, y) to (x, y + 10).
  static TGenTrojkat Trojkat(double x, double y) {
    TGenTrojkat t;
    t.Wierzcholki = {TPunktXYZ{x, y, 100}, TPunktXYZ{x + 10, y, 101}, TPunktXYZ{x, y + 10, 102}};
    return t;
  }
  // Corners run counter-clockwise from the lower left, so index 2 lies opposite index 0.
  // Everything but the corners is taken from the edit record EdGenSiatka.
  static TGenSiatka Kwadrat(double x, double y, double a) {
    TGenSiatka g = EdGenSiatka;
    g.Narozniki = {TPunktXYZ{x, y, 0}, TPunktXYZ{x + a, y, 0}, TPunktXYZ{x + a, y + a, 0}, TPunktXYZ{x, y + a, 0}};
    return g;
  }
  // A node with a straight edge: points 4 and 5 are the ends of the edge and point 3 is the node
  // itself. ObliczGeometrie comes last because it works from the points set above it.
  static TGenCentrum Centrum(double x) {
    TGenCentrum g = EdGenCentrum;
    g.Przelacznik = 0;
    g.Punkty[4] = {x, 0, 100};
    g.Punkty[5] = {x + 10, 0, 100};
    g.Punkty[3] = {x + 5, 10, 100};
    gcen::ObliczGeometrie(g);
    return g;
  }
};

// ---- the common edit interface -------------------------------------------------------------------

TEST_F(Generatory, MemberTableOfTheGridCentreAndTriangleLists) {
  // a window over the middle of the triangle's hypotenuse, no vertex inside
  GenTrojkaty.Dodaj(Trojkat(0, 0));
  // The hypotenuse is x + y = 10. It passes through (5, 5), while the window corners (3, 3) and
  // (6, 6) lie on either side of it, so only an edge test can find this triangle.
  Okno(3, 3, 6, 6);
  EXPECT_EQ(gtro::ZaznaczOknem(0, false), 1);  // dragged to the left: crossing
  EXPECT_EQ(GenTrojkaty[0].Zaznaczony, 1);
  EXPECT_EQ(gtro::ZaznaczOknem(0, true), 0);   // dragged to the right: wholly inside only
  EXPECT_EQ(GenTrojkaty[0].Zaznaczony, 0);

  // a grid whose corners lie on the window's border is inside; the count runs on
  GenSiatki.Dodaj(Kwadrat(0, 0, 10));
  Okno(0, 0, 10, 10);
  // The first argument is the count so far, which lets the lists be called in a chain: 5 handed in
  // plus 1 grid selected gives 6.
  EXPECT_EQ(gsia::ZaznaczOknem(5, true), 6);
  EXPECT_EQ(GenSiatki[0].Zaznaczony, 1);

  // hidden grids keep their flags and add nothing; the other lists still select
  wlpro.rGenSiatki = 0;
  // This window is far from the grid, so a visible grid would lose its flag here, as the triangle
  // did above. The flag staying at 1 shows that the hidden list was skipped altogether.
  Okno(100, 100, 200, 200);
  EXPECT_EQ(gsia::ZaznaczOknem(0, true), 0);
  EXPECT_EQ(GenSiatki[0].Zaznaczony, 1);
  Okno(-1, -1, 11, 11);
  EXPECT_EQ(gtro::ZaznaczOknem(0, true), 1);
  wlpro.rGenSiatki = 1;

  // MOVE with nothing selected: the count stays and nothing is invalidated
  for (auto& g : GenSiatki) g.Zaznaczony = 0;
  for (auto& t : GenTrojkaty) t.Zaznaczony = 0;
  const uint64_t zmiany = LicznikZmianDanych;
  int32_t n = gsia::PrzesunZaznaczone(0, 5, 5);
  n = gcen::PrzesunZaznaczone(n, 5, 5);
  n = gtro::PrzesunZaznaczone(n, 5, 5);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(LicznikZmianDanych, zmiany);
  EXPECT_EQ(GenTrojkaty[0].Wierzcholki[0].X, 0);

  // COPY of two triangles: two shifted copies, all four selected
  GenTrojkaty.Dodaj(Trojkat(50, 0));
  for (auto& t : GenTrojkaty) t.Zaznaczony = 1;
  // The count handed in is 3 and two triangles are copied, so 5 comes back. The copies go to the
  // end of the list while the originals are taken from the last to the first: index 1 gives index
  // 2, and index 0 gives index 3.
  EXPECT_EQ(gtro::KopiujZaznaczone(3, 0, 100), 5);
  ASSERT_EQ(GenTrojkaty.Ilosc, 4);
  for (const auto& t : GenTrojkaty) EXPECT_EQ(t.Zaznaczony, 1);
  EXPECT_EQ(GenTrojkaty[2].Wierzcholki[0].X, 50);  // the last one first
  EXPECT_EQ(GenTrojkaty[2].Wierzcholki[0].Y, 100);
  EXPECT_EQ(GenTrojkaty[3].Wierzcholki[0].X, 0);
  EXPECT_EQ(GenTrojkaty[3].Wierzcholki[2].Z, 102);

  // DEL of 1 and 3 among five, for triangles and for centres (whose deletions invalidate)
  GenTrojkaty.Oproznij();
  for (int i = 0; i < 5; ++i) {
    GenTrojkaty.Dodaj(Trojkat(100.0 * i, 0));
    GenCentra.Dodaj(Centrum(100.0 * i));
  }
  for (int i : {1, 3}) GenTrojkaty[i].Zaznaczony = GenCentra[i].Zaznaczony = 1;
  // The inner call runs first and returns 2 for the triangles; the centres add 2 more. The
  // survivors 0, 2 and 4 must close up in their old order, which the x values 0, 200 and 400 show.
  EXPECT_EQ(gcen::UsunZaznaczone(gtro::UsunZaznaczone(0)), 4);
  ASSERT_EQ(GenTrojkaty.Ilosc, 3);
  ASSERT_EQ(GenCentra.Ilosc, 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(GenTrojkaty[i].Wierzcholki[0].X, std::vector<double>({0, 200, 400})[i]);
    EXPECT_EQ(GenCentra[i].Punkty[4].X, std::vector<double>({0, 200, 400})[i]);
  }

  // STRETCH with one grid corner in the window moves only that corner; every vertex examined
  // counts: 4 a grid, 3 a centre, 3 a triangle
  GenSiatki.Oproznij();
  GenSiatki.Dodaj(Kwadrat(0, 0, 10));
  Okno(9, 9, 11, 11);
  // Only corner 2 at (10, 10) lies in the window, and it moves to (12, 13). The result is still 4,
  // so it must not be read as the number of corners moved.
  EXPECT_EQ(gsia::RozciagnijZaznaczone(0, 2, 3), 4);
  EXPECT_EQ(gtro::RozciagnijZaznaczone(gcen::RozciagnijZaznaczone(0, 0, 0), 0, 0), 3 * 3 + 3 * 3);
  const auto& c = GenSiatki[0].Narozniki;
  EXPECT_EQ(c[2].X, 12);
  EXPECT_EQ(c[2].Y, 13);
  EXPECT_EQ(c[0].X, 0);
  EXPECT_EQ(c[1].X, 10);
  EXPECT_EQ(c[1].Y, 0);
  EXPECT_EQ(c[3].Y, 10);
}

TEST_F(Generatory, SnapsTakeTheFirstOfEqualCandidatesAndFindUnderTwentyPixels) {
  // mouse at pixel (500, 300) = world (0, 0); one pixel a metre, rows downwards
  TGenTrojkat a = Trojkat(200, 200), b = Trojkat(200, 200);
  // Both offsets are 19 pixels, so the point is found although the straight distance is about
  // 26.87. The limit of 20 therefore applies to each axis on its own, and the reported distance is
  // cut to 26.
  a.Wierzcholki[0] = {19, 19, 1};
  b.Wierzcholki[0] = {-19, -19, 2};
  GenTrojkaty.Dodaj(a);
  GenTrojkaty.Dodaj(b);
  TPunktWskazany p;
  gtro::NajblizszyWierzcholek(500, 300, p);
  EXPECT_EQ(p.Znaleziony, 1);
  EXPECT_EQ(p.Rodzaj, 'K');
  EXPECT_EQ(p.Z, 1);  // the earlier of two at the same distance
  EXPECT_EQ(p.Odleglosc, 26);
  EXPECT_EQ(p.Indeks, -1);
  // An offset of exactly 20 pixels is already too far. The nearest candidate is still written to
  // p, so a caller must look at Znaleziony before using the coordinates.
  GenTrojkaty[0].Wierzcholki[0] = {20, 0, 1};
  GenTrojkaty[1].Wierzcholki[0] = {0, -20, 2};
  gtro::NajblizszyWierzcholek(500, 300, p);
  EXPECT_EQ(p.Znaleziony, 0);
  EXPECT_EQ(p.Z, 1);
  // hidden centres offer nothing; grids: corners and side midpoints
  GenCentra.Dodaj(Centrum(0));
  wlpro.rGenCentra = 0;
  // The centre has a point right under the mouse, so being hidden is the only reason to miss it. p
  // still holds the previous result, and the call must overwrite it with the far-off X.
  gcen::NajblizszyWierzcholek(500, 300, p);
  EXPECT_EQ(p.X, -10000000.0);
  EXPECT_EQ(p.Znaleziony, 0);
  GenSiatki.Dodaj(Kwadrat(-5, 0, 10));
  // The first side runs from (-5, 0, 0) to (5, 0, 4), so its midpoint (0, 0, 2) lies under the
  // mouse with the mean of both levels.
  GenSiatki[0].Narozniki[1].Z = 4;
  gsia::NajblizszySrodekBoku(500, 300, p);
  EXPECT_EQ(p.Znaleziony, 1);
  EXPECT_EQ(p.Rodzaj, 'S');
  EXPECT_EQ(p.X, 0);
  EXPECT_EQ(p.Y, 0);
  EXPECT_EQ(p.Z, 2);
}

// ---- grids -------------------------------------------------------------------------------------

TEST_F(Generatory, FourPicksWhoseSecondSideCrossesTheFourthAreReordered) {
  std::string k;
  // Taken in this order, the side (10, 0)-(0, 10) and the closing side (10, 10)-(0, 0) cross at
  // (5, 5). Swapping the last two picks turns the outline into a plain square.
  gsia::DodajGSiaZPunktow({TPunktXYZ{0, 0, 0}, TPunktXYZ{10, 0, 0}, TPunktXYZ{0, 10, 0}, TPunktXYZ{10, 10, 0}}, k);
  EXPECT_EQ(k, " Dodano siatkę");
  ASSERT_EQ(GenSiatki.Ilosc, 1);
  const auto& c = GenSiatki[0].Narozniki;
  EXPECT_EQ(c[2].X, 10);
  EXPECT_EQ(c[2].Y, 10);
  EXPECT_EQ(c[3].X, 0);
  EXPECT_EQ(c[3].Y, 10);
  // a degenerate outline adds nothing and still invalidates
  const uint64_t zmiany = LicznikZmianDanych;
  gsia::DodajGSiaZPunktow({TPunktXYZ{0, 0, 0}, TPunktXYZ{1, 1, 0}, TPunktXYZ{2, 2, 0}, TPunktXYZ{3, 3, 0}}, k);
  EXPECT_EQ(k, "Nieprawidłowe dane siatki!");
  EXPECT_EQ(GenSiatki.Ilosc, 1);
  EXPECT_EQ(LicznikZmianDanych, zmiany + 1);
}

TEST_F(Generatory, TwoByTwoGridNodesLieOnThePlaneAndSplitAlongTheRisingDiagonal) {
  TGenSiatka g = Kwadrat(0, 0, 10);
  // These are intervals, not nodes: two a side give 3 x 3 nodes and four cells, hence the 8
  // triangles below.
  g.IloscN = g.IloscM = 2;
  g.Rzedna = {-1, 100, 100};
  g.Spadek = 0.02;
  g.KierunekSpadku = 0;
  // Must follow the slope and its direction. With direction 0 the plane rises along x alone, from
  // 100 at x = 0 to 100 + 0.02 * 10 = 100.2 at x = 10.
  gsia::ObliczSpadki(g);
  for (int i = 0; i <= 2; ++i) {
    for (int j = 0; j <= 2; ++j) {
      const TPunktXYZ p = gsia::Wezel(g, i, j);
      EXPECT_NEAR(p.X, 5.0 * i, 1e-9);
      EXPECT_NEAR(p.Y, 5.0 * j, 1e-9);
      EXPECT_NEAR(p.Z, 100 + 0.02 * p.X, 1e-6);
    }
  }
  EXPECT_NEAR(gsia::Wezel(g, 2, 1).Z, 100.2, 1e-6);
  NMT.Oproznij();
  EXPECT_EQ(gsia::GenerujTrojkaty(g, 'P'), 8);
  ASSERT_EQ(NMT.IloscTrojkatow, 8);
  // no triangle joins the falling diagonal (5, 0)-(0, 5) of the first cell
  for (int32_t t = 0; t < NMT.IloscTrojkatow; ++t) {
    std::set<std::pair<double, double>> v;
    for (int32_t p : {NMT.Trojkaty[t].Punkt1, NMT.Trojkaty[t].Punkt2, NMT.Trojkaty[t].Punkt3})
      v.insert({NMT.Punkty[p].X, NMT.Punkty[p].Y});
    // Each cell is split in two, and both halves must share the diagonal from the lower left to
    // the upper right. A triangle holding both of these points would mean the other split.
    EXPECT_FALSE(v.count({5, 0}) && v.count({0, 5}));
    EXPECT_EQ(NMT.Trojkaty[t].Typ.Litera, ' ');
  }
  // The call takes no grid, so it reports what the earlier calls left behind: one line a node, the
  // last one being the far corner, with decimal commas.
  ASSERT_EQ(gsia::RaportWezlow().size(), 9u);
  EXPECT_EQ(gsia::RaportWezlow()[8], "X = 10,00;  Y = 10,00; Z = 100,20");

  // the zero point 5 along the easting from corner 1
  g.Przes0X = 5;
  // The level of 100 now belongs to x = 5, whatever y is. Corner 1 lies 5 before it and drops by 5
  // * 0.02 to 99.9.
  EXPECT_NEAR(gsia::RzednaSiatki(g, 5, 7), 100.0, 1e-9);
  EXPECT_NEAR(gsia::RzednaSiatki(g, 0, 0), 99.9, 1e-6);

  // a grid without intervals (only from a file) gives nothing
  g.IloscM = 0;
  EXPECT_EQ(gsia::GenerujTrojkaty(g, 'P'), 0);
}

TEST_F(Generatory, GridsFromValuesAndTheirNamesAreUnique) {
  // With the clock stopped, the three grids start from the same name, so the later ones have to
  // get a suffix.
  ZegarGeneratorow().Teraz = [] { return 46000.5; };  // a fixed second
  TWynikWpisu w;
  // The arguments are corner 1, its level, an index of -1, the two side lengths and the turn in
  // degrees.
  gsia::DodajGSiaZWartosci(10, 20, 101, -1, 30, 20, 90, w);
  EXPECT_EQ(w.Komunikat, " Dodano siatkę");
  gsia::DodajGSiaZWartosci(10, 20, 101, -1, 30, 20, 0, w);
  gsia::DodajGSiaZWartosci(10, 20, 101, -1, 30, 20, 0, w);
  ASSERT_EQ(GenSiatki.Ilosc, 3);
  const std::string n = GenSiatki[0].Nazwa;
  EXPECT_EQ(n.size(), 12u);
  EXPECT_EQ(GenSiatki[1].Nazwa, n + "_2");
  EXPECT_EQ(GenSiatki[2].Nazwa, n + "_3");
  // turned by 90 degrees about corner 1: corner 2 straight north of it
  EXPECT_NEAR(GenSiatki[0].Narozniki[1].X, 10, 1e-6);
  // The side (30, 0) turned by 90 degrees becomes (0, 30), so corner 2 is at (10, 50). The
  // diagonal (30, 20) becomes (-20, 30), which puts corner 3 at x = -10.
  EXPECT_NEAR(GenSiatki[0].Narozniki[1].Y, 50, 1e-6);
  EXPECT_NEAR(GenSiatki[0].Narozniki[2].X, -10, 1e-6);
  EXPECT_EQ(GenSiatki[0].Rzedna.Wartosc, 101.0f);
  EXPECT_EQ(GenSiatki[1].Para[0], 30);
  EXPECT_EQ(GenSiatki[1].Narozniki[2].X, 40);
  EXPECT_EQ(GenSiatki[1].Narozniki[2].Y, 40);
  // The name already has 20 characters, so it is cut to 18 before the suffix goes on and the
  // length stays at 20. The predicate answers whether a name is taken.
  EXPECT_EQ(NazwaUnikalna("12345678901234567890", [](const std::string& s) { return s == "12345678901234567890"; }),
            "123456789012345678_2");
}

TEST_F(Generatory, WproLaysAGridOfDesignPointsWhereTheTerrainIs) {
  std::vector<TPunktNMT> teren = {testy::Pkt(0, 0, 1), testy::Pkt(100, 0, 1), testy::Pkt(0, 100, 1),
                                  testy::Pkt(100, 100, 1), testy::Pkt(50, 50, 1)};
  testy::UstawPunkty(TEREN, teren);
  KolejkaWartosci q;
  UstawPortWartosci(&q);
  // The first answer is the level and the second the step. They are asked for because the level
  // passed to GenerujPROJ is -99999; both end up in wlpro.
  q.Przyjmij({"150", "20"});
  std::string k;
  gsia::GenerujPROJ(k, -99999);
  // nodes every 20 from -20 to 120 kept within 30 of a terrain point in x and in y
  int32_t n = 0;
  // The expected number is counted by brute force. Node (20, 20) stays because of the terrain
  // point (0, 0), while (40, 0) is dropped, being more than 30 from every point in x or y. A wider
  // loop would add nothing, since -40 and 140 are 40 away from the nearest x.
  for (int i = -1; i <= 6; ++i)
    for (int j = -1; j <= 6; ++j) {
      bool jest = false;
      for (const auto& p : teren) jest = jest || (std::fabs(p.X - 20 * i) <= 30 && std::fabs(p.Y - 20 * j) <= 30);
      n += jest;
    }
  ASSERT_EQ(PktWsp.Ilosc, n);
  EXPECT_EQ(k, "Wygenerowano " + std::to_string(n) + " punktów terenu PROJ.");
  for (const TPunktPROJ& p : PktWsp) {
    EXPECT_NEAR(p.Z, 150, 1e-9);
    EXPECT_EQ(p.Opis, "genPROJ");
    // std::remainder gives the signed distance to the nearest multiple, so a value a hair below 20
    // passes too; fmod would return almost 20 for it.
    EXPECT_NEAR(std::remainder(p.X, 20.0), 0, 1e-9);
  }
  EXPECT_EQ(wlpro.SiatkaWartosc1, 20);
  EXPECT_EQ(wlpro.SiatkaWartosc2, 150);
  // a terrain narrower than the step
  CzystyModel();
  testy::UstawPunkty(TEREN, {testy::Pkt(0, 0, 1), testy::Pkt(10, 0, 1), testy::Pkt(5, 100, 1)});
  wlpro.SiatkaWartosc1 = 20;
  // A level passed in directly needs no answer from the queue, so the step must already stand in
  // wlpro. The terrain is 10 wide in x against a step of 20.
  gsia::GenerujPROJ(k, 150);
  EXPECT_EQ(k, "Do wygenerowania terenu projektowanego potrzebne są min. 3 punkty istniejącego.");
  EXPECT_EQ(PktWsp.Ilosc, 0);
  q.Odrzuc();
  gsia::GenerujPROJ(k, -99999);
  EXPECT_EQ(k, "Anulowano generownie terenu PROJ.");
}

TEST_F(Generatory, DpfAddsTerrainPointsAlongTheRouteAndBeyondItsEnds) {
  std::string k;
  gsia::GenerujTerenTrasy(k, 0);
  EXPECT_EQ(k, "Brak trasy lub definicja nieprawidłowa.");
  TZalomDane a, b;
  b.X = 100;
  ZalomyDane = {a, b};
  DaneUstawieniaTrasy.IloscZalomow = 2;
  // The route is computed from ZalomyDane and the vertex count, so both must be set first. The
  // result is a straight line of length 100 along the x axis.
  OblTrasa.ObliczTrase();
  ASSERT_TRUE(DaneUstawieniaTrasy.TrasaPoprawna);
  gsia::GenerujTerenTrasy(k, 2.5);
  // The 49 points are 5 on the axis, 3 cross-sections of 10, and 7 beyond each of the two ends.
  // Since the set below also has 49 members, no point was laid twice.
  EXPECT_EQ(k, "Aktualna ilosc punktów terenu = 49.");
  std::set<std::pair<long, long>> jest, oczekiwane;
  for (int32_t i = 0; i < TEREN.IloscPunktow; ++i) {
    const TPunktNMT& p = TEREN.Punkty[i];
    jest.insert({std::lround(p.X), std::lround(p.Y)});
    EXPECT_NEAR(p.Z, 2.5, 1e-9);
    EXPECT_EQ(p.Opis, "GEN");
  }
  for (int s : {0, 20, 40, 60, 80}) oczekiwane.insert({s, 0});
  // The offset 0 is left out because the axis points already cover 0, 40 and 80.
  for (int s : {0, 40, 80})
    for (int d : {-50, -40, -30, -20, -10, 10, 20, 30, 40, 50}) oczekiwane.insert({s, d});
  for (int d = -30; d <= 30; d += 10) {
    oczekiwane.insert({-30, d});
    oczekiwane.insert({130, d});
  }
  EXPECT_EQ(jest, oczekiwane);
}

TEST_F(Generatory, FktLaysShapeFunctionsWithTheInjectedRandomNumbersAndItsDefaultsWhenCancelled) {
  TZalomDane a, b;
  b.X = 100;
  ZalomyDane = {a, b};
  DaneUstawieniaTrasy.IloscZalomow = 2;
  OblTrasa.ObliczTrase();
  // The draws are handed out in this order, so any change in how often or when the generator draws
  // shifts all later results. Asking for more than nine makes at() throw and fails the test.
  std::vector<double> r = {0.25, 0.0, 0.75, 0.2, 0.5, 0.0, 0.75, 0.7, 0.5};
  size_t i = 0;
  // Seeding is made a no-op so that it cannot disturb the fixed sequence.
  ZegarGeneratorow().Zasiej = [](uint32_t) {};
  ZegarGeneratorow().Losuj = [&] { return r.at(i++); };
  KolejkaWartosci q;
  UstawPortWartosci(&q);
  // The single question is refused. Unlike the terrain generator, this one then goes on with its
  // defaults instead of stopping.
  q.Odrzuc();
  std::string k;
  gsia::FunkcjeKsztaltuTrasy(k);
  ASSERT_EQ(q.Pytania.size(), 1u);
  EXPECT_EQ(k, "Aktualna ilość funkcji kształtu = 2.");
  ASSERT_EQ(FunkcjeCentralne.Ilosc, 2);
  // s = 0 - 0.25 * 200 + 50 = 0; R = 50; h = 0.25 * 0.3 * 50; then s = 75
  const TFunkcjaKsztaltuCentralna& f = FunkcjeCentralne[0];
  EXPECT_EQ(f.Typ, 1);
  EXPECT_EQ(f.Rodzaj, 'T');
  EXPECT_NEAR(f.X, 0, 0.01);
  EXPECT_NEAR(f.r, 50, 1e-6);
  EXPECT_NEAR(f.h, 3.75, 1e-6);
  // The slope is the height over the radius: 3.75 / 50 = 0.075.
  EXPECT_NEAR(f.sp, 0.075, 1e-6);
  EXPECT_NEAR(FunkcjeCentralne[1].X, 75, 0.01);
  EXPECT_EQ(FunkcjeCentralne[1].Typ, 2);
}

TEST_F(Generatory, GridPointExportsTheNodesOnceAndAnOutlineWithARaster) {
  WspPom.Oproznij();
  TGenSiatka g = Kwadrat(0, 0, 10);
  g.IloscN = g.IloscM = 2;
  g.Rzedna = {-1, 50, 50};
  g.Nazwa = "S1";
  // The letter picks the target list: 'i' writes to WspPom, while 'P' further down writes to
  // PktWsp. A second export to the same list adds 0, as each node is found there already.
  EXPECT_EQ(gsia::PunktySiatkiDo(g, 'i'), 9);
  ASSERT_EQ(WspPom.Ilosc, 9);
  std::set<std::pair<double, double>> v;
  for (const TPunktNMT& p : WspPom) {
    v.insert({p.X, p.Y});
    EXPECT_EQ(p.Z, 50);
    EXPECT_EQ(p.Opis, "S1");
  }
  EXPECT_EQ(v.size(), 9u);
  EXPECT_TRUE(v.count({5, 5}));
  EXPECT_EQ(gsia::PunktySiatkiDo(g, 'i'), 0);
  TWynikWpisu w;
  // A point 0.005 off an existing node counts as the same place and is refused.
  gsia::DodajPunktDo("x", w, 'i', 1, 10.005, 0);
  EXPECT_EQ(w.Ok, 0);
  // Searching backwards from position 0 can only match at the start, so this checks the prefix and
  // leaves the coordinates that follow open.
  EXPECT_EQ(w.Komunikat.rfind("Istnieje punkt (X;Y;Z)= (", 0), 0u);
  // a grid without intervals exports nothing
  g.IloscN = 0;
  EXPECT_EQ(gsia::PunktySiatkiDo(g, 'i'), 0);
  // an outline of one interval a side (10 / (2 * 5 - 0.1) < 2) and one raster point inside
  EXPECT_EQ(gsia::PunktyAREA(g, 5, 'P'), 5);
  ASSERT_EQ(PktWsp.Ilosc, 5);
  EXPECT_EQ(PktWsp[4].Opis.substr(0, 1), "O");
  EXPECT_NEAR(PktWsp[4].X, 5, 1.25);
  WspPom.Oproznij();
}

// ---- centre nodes ------------------------------------------------------------------------------

TEST_F(Generatory, ArcNodeLayoutInterpolatesByAngleOnTheEdgeAndByDistanceOnTheSpokes) {
  TGenCentrum g = EdGenCentrum;
  // With the switch at 1 the edge is an arc: centre in point 0, radius in Wartosc2, start and end
  // angle in Para. Points 1 and 2 supply the end levels, and point 3 is the node.
  g.Przelacznik = 1;
  g.Punkty[0] = {0, 0, 0};
  g.Wartosc2 = 10;
  g.Para = {0.0, 1.5708};
  g.Ilosci = {2, 2};
  g.Punkty[1].Z = 100;
  g.Punkty[2].Z = 102;
  g.Punkty[3] = {20, 20, 110};
  gcen::ObliczGeometrie(g);
  // The first index runs along the edge and the second along the spoke, from the edge at 0 to the
  // node at the last place. All spokes therefore end in the same point.
  const auto w = gcen::Wezly(g, false);
  ASSERT_EQ(w.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const double a = 1.5708 * i / 2;
    const TPunktXYZ& e = w[i][0];
    EXPECT_NEAR(e.X, 10 * std::cos(a), 1e-6);
    EXPECT_NEAR(e.Y, 10 * std::sin(a), 1e-6);
    EXPECT_NEAR(e.Z, 100 + i, 1e-6);
    EXPECT_NEAR(w[i][1].X, (e.X + 20) / 2, 1e-6);
    EXPECT_NEAR(w[i][1].Y, (e.Y + 20) / 2, 1e-6);
    EXPECT_NEAR(w[i][1].Z, (e.Z + 110) / 2, 1e-6);
    EXPECT_EQ(w[i][2].Z, 110);
  }
  // cells at the node give one triangle each: 2 + 2 + 1 + 1
  NMT.Oproznij();
  EXPECT_EQ(gcen::GenerujTrojkaty(g), 6);
  // with the shape-function levels and no function of kind 'P', the edge and spokes take what
  // the functions give, the node keeps its level
  TFunkcjaKsztaltuLiniowa l;
  l.Zasieg = 1000;
  // The slope of 0.01 gives 0.1 at x = 10 on the edge and 0.2 at the node's x = 20.
  l.spP = 0.01;
  l.spL = -999999;
  FunkcjeLiniowe.Dodaj(l);
  g.Przelacznik2 = 1;
  const auto f = gcen::Wezly(g, false);
  EXPECT_NEAR(f[0][0].Z, Funkcje.RzednaFunkcjiKsztaltu('P', 10, 0), 1e-9);
  EXPECT_NEAR(f[0][0].Z, 0.1, 1e-6);
  EXPECT_EQ(f[1][2].Z, 110);
  // With true the node takes its level from the functions as well, so its own 110 gives way to 20
  // * 0.01 = 0.2.
  EXPECT_NEAR(gcen::Wezly(g, true)[1][2].Z, 0.2, 1e-6);
}

TEST_F(Generatory, AddingANodeTurnsTheEndAngleUpOnceAndStraightEdgesInterpolateByDistance) {
  TGenCentrum g = EdGenCentrum;
  g.Para = {5.0, 1.0};
  g.Wartosc2 = 10;
  TWynikWpisu w;
  gcen::DodajGCen(g, w);
  EXPECT_EQ(w.Komunikat, "Dodano siatkę węzeł (centrum).");
  // The end angle 1.0 lies before the start 5.0, so a full turn is added, giving about 7.283. The
  // sum is stored with float precision, and the exact comparison only holds if the expected value
  // is rounded the same way.
  EXPECT_EQ(GenCentra[0].Para[1], static_cast<double>(static_cast<float>(1.0f + 6.283185308)));
  EXPECT_EQ(GenCentra[0].Para[0], 5.0);

  TGenCentrum s = EdGenCentrum;
  s.Przelacznik = 0;
  s.Ilosci = {4, 2};
  s.Punkty[4] = {0, 0, 0};
  s.Punkty[5] = {40, 0, 0};
  // The edge levels come from points 1 and 2. The zeros given as levels of the edge ends 4 and 5
  // do not count: the first edge node is at 100.
  s.Punkty[1].Z = 100;
  s.Punkty[2].Z = 104;
  s.Punkty[3] = {20, 30, 90};
  gcen::ObliczGeometrie(s);
  const auto v = gcen::Wezly(s, false);
  for (int i = 0; i <= 4; ++i) {
    EXPECT_NEAR(v[i][0].Z, 100 + i, 1e-9);
    EXPECT_NEAR(v[i][0].X, 10.0 * i, 1e-9);
  }
  // "Dodaj Punkty" twice: the second finds every point there already
  s.Nazwa = "W1";
  std::string k;
  // Five nodes on the edge, five halfway along the spokes and the shared node, taken once, make
  // 11.
  gcen::DodajPunktyPROJ(s, k);
  EXPECT_EQ(k, "Dodano 11 punktów projektowanych.");
  EXPECT_EQ(PktWsp.Ilosc, 11);
  gcen::DodajPunktyPROJ(s, k);
  EXPECT_EQ(k, "Dodano 0 punktów projektowanych.");
  EXPECT_EQ(PktWsp[10].Opis, "W1");

  // Calls take an index from 0 while messages number from 1, so index 3 is reported as 4.
  gcen::UsunGCen(3, w);
  EXPECT_EQ(w.Ok, 0);
  EXPECT_EQ(w.Komunikat, " Nie ma obiektu o numerze 4 !");
}

// ---- triangles and shape functions -----------------------------------------------------------------

TEST_F(Generatory, TrianglesCarryTheirLevelsAndSurfaceTypeAndAreRefusedOverAPoint) {
  gtro::DodajGTro({0, 0, 100}, {10, 0, 101}, {0, 10, 102}, "0,40N");
  gtro::DodajGTro({50, 0, 100}, {60, 0, 101}, {50, 10, 102}, "0,40N");
  ASSERT_EQ(GenTrojkaty.Ilosc, 2);
  EXPECT_EQ(GenTrojkaty[0].Rzedne[2].Indeks, -1);
  EXPECT_EQ(GenTrojkaty[0].Rzedne[2].Wartosc, 102.0f);
  EXPECT_EQ(GenTrojkaty[0].Typ.Litera, 'N');
  NMT.Oproznij();
  EXPECT_EQ(gtro::GenerujTrojkaty(GenTrojkaty[0]) + gtro::GenerujTrojkaty(GenTrojkaty[1]), 2);
  NMT.Oproznij();
  // The point (2, 2) lies inside the first triangle, as 2 + 2 is less than 10. With it already in
  // the model, the triangle is refused and 0 comes back.
  NMT.DodajPunkt(testy::Pkt(2, 2, 5));
  EXPECT_EQ(gtro::GenerujTrojkaty(GenTrojkaty[0]), 0);
  TWynikWpisu w;
  gtro::UsunGTro(-1, w);
  EXPECT_EQ(w.Komunikat, " Nie ma obiektu o numerze 0 !");
}

TEST_F(Generatory, ShapeFunctionListsAndWhatTheyAdd) {
  std::string k;
  kszta::DodajKsztaCentralnaZWartosci(1, 'P', 0.5, 10, 0, 0, k);
  EXPECT_EQ(k, "Dodano f. kształtu: nr = 1  dx = 0,00 dy = 0,00 r = 10,00 h = 0,50");
  EXPECT_NEAR(FunkcjeCentralne[0].sp, 0.05, 1e-7);
  // Halfway out, at 5 of 10, type 1 falls in a straight line to 0.25, type 2 follows a quarter
  // cosine wave to about 0.354, and type 3 keeps the full 0.5. All three are 0 at the radius
  // itself.
  const double oczekiwane[] = {0.25, 0.5 * std::cos(3.141592654 / 4), 0.5};
  for (int typ = 1; typ <= 3; ++typ) {
    FunkcjeCentralne[0].Typ = typ;
    EXPECT_NEAR(Funkcje.RzednaFunkcjiKsztaltu('P', 5, 0), oczekiwane[typ - 1], 1e-3) << typ;
    EXPECT_NEAR(Funkcje.RzednaFunkcjiKsztaltu('P', 10, 0), 0, 1e-6);
    EXPECT_EQ(Funkcje.RzednaFunkcjiKsztaltu('T', 5, 0), 0);
  }
  // The slope is 0.3 / 60 = 0.005. The last two arguments are y and then x, so X becomes 2.
  kszta::DodajKsztaCentralnaZWartosci(2, 'T', 0.3, 60, 1, 2, k);
  EXPECT_NEAR(FunkcjeCentralne[1].sp, 0.005, 1e-9);
  EXPECT_EQ(FunkcjeCentralne[1].X, 2);
  EdFunkcjaCentralna = FunkcjeCentralne[1];
  EdFunkcjaCentralna.r = 7;
  // A change copies the edit record over the entry at the given index, so the record has to be
  // filled first.
  kszta::ZmienKsztaCentralna(0, k);
  EXPECT_EQ(k, "Zmieniono f. kształtu: nr = 1");
  EXPECT_EQ(FunkcjeCentralne[0].r, 7.0f);
  kszta::UsunKsztaCentralna(5, k);
  EXPECT_EQ(k, "Nie ma funkcji o podanym numerze");
  kszta::UsunKsztaCentralna(0, k);
  EXPECT_EQ(k, "Usunięto f. kształtu: nr = 1");
  kszta::UsunWszystkieKsztaCentralne(k);
  EXPECT_EQ(FunkcjeCentralne.Ilosc, 0);
  EXPECT_EQ(k, "Usunięto funkcje kształtu(centrum), wszystkie.");

  // a hinge: +-0.06 three metres either side with 2 %, 0.03 on the left with 1 %
  TFunkcjaKsztaltuLiniowa l;
  l.Zasieg = 10;
  l.spP = 0.02;
  // This value means that the left side has no slope of its own: the right one carries on through
  // the line, giving -3 * 0.02 = -0.06. Once spL is 0.01, the left side rises to 3 * 0.01 = 0.03
  // instead.
  l.spL = -999999;
  kszta::DodajKsztaLiniowa(l, k);
  EXPECT_EQ(k, "Dodano f. kształtu(spadki)");
  EXPECT_NEAR(Funkcje.RzednaFunkcjiKsztaltu('T', 3, 0), 0.06, 1e-9);
  EXPECT_NEAR(Funkcje.RzednaFunkcjiKsztaltu('P', -3, 0), -0.06, 1e-9);
  EdFunkcjaLiniowa = l;
  EdFunkcjaLiniowa.spL = 0.01;
  kszta::ZmienKsztaLiniowa(0, k);
  EXPECT_NEAR(Funkcje.RzednaFunkcjiKsztaltu('P', -3, 0), 0.03, 1e-9);
  // an overlapping later function alone counts
  l.spP = 0.1;
  kszta::DodajKsztaLiniowa(l, k);
  // The result is 3 * 0.1 = 0.3 and not 0.36, so linear functions do not add up where they
  // overlap; their order in the list decides.
  EXPECT_NEAR(Funkcje.RzednaFunkcjiKsztaltu('P', 3, 0), 0.3, 1e-9);
  kszta::UsunKsztaLiniowa(1, k);
  EXPECT_EQ(k, "Usunięto f. kształtu(spadek): nr = 2");
}

}  // namespace
}  // namespace pelago
