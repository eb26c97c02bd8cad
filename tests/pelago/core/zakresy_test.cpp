/*
 * Tests recentring of the coordinate frame and the extents of the drawing on the global model. A
 * test fills the model's lists, calls PrzesunUkladWspolrzednych, PrzesunDane or
 * ObliczZakresRysunku, then reads back the lists, the shift pairs and the extents. A move adds a
 * vector to the stored coordinates and its opposite to the shift pairs, so a stored value plus its
 * shift still gives the survey coordinate shown as text. The model is shared by the whole process,
 * so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/text/numbers.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/zakresy.h"
#include "pelago/core/zmienne_prog.h"

namespace pelago {
namespace {

class Zakresy : public ::testing::Test {
 protected:
  void SetUp() override { ZmienneProg.NowyModel(); }
  void TearDown() override { ZmienneProg.NowyModel(); }
  static void PunktTEREN(double x, double y, double z) {
    TPunktNMT p;
    p.X = x;
    p.Y = y;
    p.Z = z;
    TEREN.DodajPunkt(p);
  }
  // Expected texts and typed coordinates use a decimal comma, so the separator is set for the
  // whole life of the fixture, before SetUp runs.
  txt::DecimalSeparatorGuard przecinek_{','};
};

TEST_F(Zakresy, RecentringKeepsTheGlobalCoordinateTexts) {
  PunktTEREN(5603402.7, 6012491.3, 100);
  PunktTEREN(5603422.7, 6012511.3, 110);
  // Taken while the shift is still zero, so these texts hold the survey coordinates themselves.
  const std::string przed0 = Funkcje.WspolrzedneNaTekst(TEREN.Punkty[0].X, TEREN.Punkty[0].Y);
  const std::string przed1 = Funkcje.WspolrzedneNaTekst(TEREN.Punkty[1].X, TEREN.Punkty[1].Y);
  std::string kom;
  PrzesunUkladWspolrzednych(kom);
  EXPECT_EQ(kom, "Wektor przesunięcia dx=-5600000  dy=-6010000");
  EXPECT_NEAR(TEREN.Punkty[0].X, 3402.7, 1e-6);
  EXPECT_NEAR(TEREN.Punkty[0].Y, 2491.3, 1e-6);
  EXPECT_EQ(Funkcje.WspolrzedneNaTekst(TEREN.Punkty[0].X, TEREN.Punkty[0].Y), przed0);
  EXPECT_EQ(Funkcje.WspolrzedneNaTekst(TEREN.Punkty[1].X, TEREN.Punkty[1].Y), przed1);
  // The labels run crosswise to the stored names: the stored X is printed as the easting Y(E), the
  // stored Y as the northing X(N).
  EXPECT_EQ(przed0, "Y(E)=5603402,70; X(N)=6012491,30");
  // The three shift pairs stay equal.
  EXPECT_EQ(DaneUstawieniaTrasy.PrzesX1, 5600000);
  EXPECT_EQ(DaneUstawieniaTrasy.PrzesX2, 5600000);
  EXPECT_EQ(DaneUstawieniaTrasy.PrzesX3, 5600000);
  EXPECT_EQ(DaneUstawieniaTrasy.PrzesY1, 6010000);
  EXPECT_EQ(DaneUstawieniaTrasy.PrzesY3, 6010000);
  // A typed global coordinate comes back internal.
  EXPECT_NEAR(Funkcje.TekstNaY("5603402,70", 0), TEREN.Punkty[0].X, 1e-6);
  // Moving again finds nothing to move and says so by the zero vector.
  PrzesunUkladWspolrzednych(kom);
  // The data now lie around 3412 and 2501, less than one step of 10000 from zero, so the second
  // vector is zero.
  EXPECT_EQ(kom, "Wektor przesunięcia dx=0  dy=0");
}

TEST_F(Zakresy, TheMoveIsAWholeMultipleOf10000) {
  struct P {
    double cx, dx;
  };
  // The points lie 1 either side of cx. The move is not rounded to the nearest step: 9998 gives 0,
  // and 25000 gives two whole steps. Yet 9999.5, half a unit short of a step, already counts as
  // that step, and -9999.5 mirrors it.
  const P tab[] = {{9999.5, -10000}, {-9999.5, 10000}, {9998, 0}, {0, 0}, {25000, -20000}};
  for (const P& p : tab) {
    ZmienneProg.NowyModel();
    PunktTEREN(p.cx - 1, -1, 0);
    PunktTEREN(p.cx + 1, 1, 0);
    std::string kom;
    PrzesunUkladWspolrzednych(kom);
    EXPECT_EQ(kom, "Wektor przesunięcia dx=" + Funkcje.LiczbaNaTekstZwiezle(p.dx) + "  dy=0")
        << p.cx;
    EXPECT_NEAR(TEREN.Punkty[0].X, p.cx - 1 + p.dx, 1e-9) << p.cx;
    EXPECT_EQ(DaneUstawieniaTrasy.PrzesX2, -p.dx);
  }
}

TEST_F(Zakresy, NothingToMove) {
  // One map line alone does not count as data: the call reports that and leaves the line and the
  // shift as they were.
  MapaLinie.push_back(TMapaLinia{5e6, 5e6, 5e6 + 10, 5e6 + 10, 0});
  std::string kom;
  PrzesunUkladWspolrzednych(kom);
  EXPECT_EQ(kom, "Brak danych do przesuwania");
  EXPECT_EQ(MapaLinie[0].X1, 5e6);
  EXPECT_EQ(DaneUstawieniaTrasy.PrzesX2, 0);
  // Two map lines are something to move.
  MapaLinie.push_back(TMapaLinia{5e6, 5e6, 5e6 + 20, 5e6, 0});
  PrzesunUkladWspolrzednych(kom);
  EXPECT_EQ(kom, "Wektor przesunięcia dx=-5000000  dy=-5000000");
  EXPECT_EQ(MapaLinie[1].X2, 20);
}

TEST_F(Zakresy, ASinglePointGivesAFixedWindow) {
  // A single point has no width of its own. The window runs from 5 below it to 105 above it on
  // both axes: X 50 gives 45 to 155.
  PunktTEREN(50, 60, 7);
  ObliczZakresRysunku(false);
  EXPECT_EQ(ZakresRysunku.Xmin, 45);
  EXPECT_EQ(ZakresRysunku.Xmax, 155);
  EXPECT_EQ(ZakresRysunku.Ymin, 55);
  EXPECT_EQ(ZakresRysunku.Ymax, 165);
  EXPECT_EQ(ZakresTerenu.Zmax, 7);
}

TEST_F(Zakresy, HiddenDataKeepThePreviousDrawingExtents) {
  PunktTEREN(0, 0, 1);
  PunktTEREN(100, 50, 2);
  ObliczZakresRysunku(false);
  const TZakres przed = ZakresRysunku;
  // TZakres lists maxima before minima: Xmax, Ymax, Xmin, Ymin, Zmax, Zmin.
  EXPECT_EQ(przed, (TZakres{100, 50, 0, 0, 2, 1}));
  wlpro.rTEREN = 0;
  // Moved far out while hidden, so a recomputation that still read the terrain would show 500 in
  // Xmax.
  TEREN.Punkty[1].X = 500;
  ObliczZakresRysunku(false);
  EXPECT_EQ(ZakresRysunku, przed);
  ObliczZakresRysunku(true);  // all data kinds regardless of the switches
  EXPECT_EQ(ZakresRysunku.Xmax, 500);
}

TEST_F(Zakresy, DrawingExtentsJoinTheKinds) {
  PunktTEREN(0, 0, 1);
  PunktTEREN(10, 10, 5);
  TPunktPROJ p;
  p.X = -20;
  p.Y = 5;
  p.Z = 9;
  PktWsp.Dodaj(p);
  TGenSiatka g;
  g.Narozniki = {TPunktXYZ{30, 0, 0}, TPunktXYZ{40, 0, 0}, TPunktXYZ{40, 15, 0},
                 TPunktXYZ{30, 15, 0}};
  GenSiatki.Dodaj(g);
  DaneUstawieniaTrasy.TrasaPoprawna = 1;
  DaneUstawieniaTrasy.Xmax = 5;
  DaneUstawieniaTrasy.Ymax = 40;
  DaneUstawieniaTrasy.Xmin = 0;
  DaneUstawieniaTrasy.Ymin = -3;
  ObliczZakresRysunku(false);
  // Both levels are 9, the design point's own, so the Z of 0 at the mesh corners does not enter.
  EXPECT_EQ(ZakresProj, (TZakres{40, 15, -20, 0, 9, 9}));
  // The edges have different sources: the mesh gives Xmax 40, the design point Xmin -20, the route
  // box Ymax 40 and Ymin -3. The terrain lies inside them.
  EXPECT_EQ(ZakresRysunku.Xmax, 40);
  EXPECT_EQ(ZakresRysunku.Xmin, -20);
  EXPECT_EQ(ZakresRysunku.Ymax, 40);
  EXPECT_EQ(ZakresRysunku.Ymin, -3);
  EXPECT_EQ(ZakresRysunku.Zmax, 9);
  EXPECT_EQ(ZakresRysunku.Zmin, 0);  // the route box has no levels
  // With a map, the map box is the start.
  MapaLuki.push_back(TMapaLuk{100, 100, 5, 0, 1, 0});
  ObliczZakresRysunku(false);
  // Xmax grows to the arc's 100 while Xmin stays at the design point's -20, so the other kinds
  // widen the map box instead of being replaced by it.
  EXPECT_EQ(ZakresRysunku.Xmax, 100);
  EXPECT_EQ(ZakresRysunku.Xmin, -20);
}

TEST_F(Zakresy, RecentringAModelWithARouteAndOffsetPoints) {
  PunktTEREN(5603402.7, 6012491.3, 100);
  PunktTEREN(5603422.7, 6012511.3, 110);
  // A computed route and an offset point, both in the frame before the move.
  DaneUstawieniaTrasy.TrasaPoprawna = 1;
  DaneUstawieniaTrasy.TrasaAktualna = 1;
  DaneUstawieniaTrasy.Xmax = 5603420;
  DaneUstawieniaTrasy.Xmin = 5603400;
  DaneUstawieniaTrasy.Ymax = 6012510;
  DaneUstawieniaTrasy.Ymin = 6012490;
  TZalomTrasy z;
  z.X = 5603410;
  z.Y = 6012500;
  ZalomyTrasy.Dodaj(z);
  TPunktDomiar d;
  d.X = 5603405;
  d.Y = 6012495;
  PktDom.Dodaj(d);
  const std::string przedDom = Funkcje.WspolrzedneNaTekst(d.X, d.Y);
  const std::string przedZal = Funkcje.WspolrzedneNaTekst(z.X, z.Y);
  std::string kom;
  PrzesunUkladWspolrzednych(kom);
  EXPECT_EQ(kom, "Wektor przesunięcia dx=-5600000  dy=-6010000");
  EXPECT_EQ(DaneUstawieniaTrasy.TrasaAktualna, 0);  // the next redraw recomputes the route
  EXPECT_EQ(Funkcje.WspolrzedneNaTekst(PktDom[0].X, PktDom[0].Y), przedDom);
  EXPECT_EQ(Funkcje.WspolrzedneNaTekst(ZalomyTrasy[0].X, ZalomyTrasy[0].Y), przedZal);
  // The route box moves along with the vertices, 5603420 - 5600000 = 3420, even though the route
  // is now marked for recomputation.
  EXPECT_NEAR(DaneUstawieniaTrasy.Xmax, 3420, 1e-6);
  // The extents are in the new frame too.
  EXPECT_LT(ZakresRysunku.Xmax, 10000);
}

TEST_F(Zakresy, CoordinateTextAfterAMoveOfTheNorthings) {
  // Only the stored Y moves, which is the northing: a stored 0 then reads 0 + 5600000 under X(N),
  // while Y(E) stays 0. Reading a text goes the other way: 5600001,5 - 5600000 = 1.5.
  PrzesunDane(0, -5600000);
  EXPECT_EQ(Funkcje.XNaTekst(0), "X(N)=5600000,00");
  EXPECT_EQ(Funkcje.YNaTekst(0), "Y(E)=0,00");
  EXPECT_DOUBLE_EQ(Funkcje.TekstNaX("5600001,5", -1), 1.5);
}

TEST_F(Zakresy, ThePlainMoveMovesEveryStoredCoordinate) {
  PunktTEREN(1, 2, 3);
  TLiniaNMT l;
  TEREN.UstawKonce(l, {1, 0, 0, 0, 2, 0});
  TEREN.DodajLinie(l);
  TTrojkatNMT t;
  WspW.UstawRogi(t, {3, 0, 0, 3, 0, 0, 6, 5, 0});  // centre (4, 5/3)
  WspW.DodajTrojkat(t);
  TFunkcjaKsztaltuCentralna f;
  f.X = 7;
  FunkcjeCentralne.Dodaj(f);
  TRondoW r;
  r.Zalomy[0] = {1, 1, 5, ""};
  r.Zalomy[1] = {2, 2, 5, ""};
  r.Zalomy[2] = {3, 3, 5, ""};
  // The move covers only the first iZ vertices, so the third entry must stay at 3 while the second
  // goes from 2 to 12.
  r.iZ = 2;
  RondaW.Dodaj(r);
  PrzesunDane(10, 20);
  EXPECT_EQ(TEREN.Punkty[0].X, 11);
  EXPECT_EQ(TEREN.Konce(0).XA, 11);
  EXPECT_EQ(TEREN.Konce(0).YB, 22);
  EXPECT_EQ(WspW.Rogi(WspW.Trojkaty[0]).XS(), 14);
  EXPECT_EQ(WspW.Rogi(0).Y3, 25);
  EXPECT_EQ(FunkcjeCentralne[0].X, 17);
  EXPECT_EQ(RondaW[0].Zalomy[1].PlanX, 12);
  EXPECT_EQ(RondaW[0].Zalomy[2].PlanX, 3);  // past the vertex count
  EXPECT_EQ(wlpro.BazaB, (TPunktXY{10, 120}));
  EXPECT_EQ(DaneUstawieniaTrasy.PrzesX1, -10);
  EXPECT_EQ(DaneUstawieniaTrasy.PrzesY2, -20);
}

}  // namespace
}  // namespace pelago

namespace pelago {
namespace {

// The bounds are inclusive because a vertex that sets the extents may lie exactly on them.
bool Obejmuje(const TZakres& z, double x, double y) { return x >= z.Xmin && x <= z.Xmax && y >= z.Ymin && y <= z.Ymax; }

// A model of one kind only is framed by "Wszystko" (the drawing extents of the shown data): a
// route typed and computed, a circular roundabout, a polygon one; each at survey coordinates.
TEST_F(Zakresy, AModelOfOnlyARouteOrOnlyRoundaboutsIsFramed) {
  // the route, as the route table's "Wprowadź" computes it
  std::vector<TZalomDane> z(3);
  z[0].X = 7500000.0;
  z[0].Y = 5800000.0;
  z[1].X = 7500400.0;
  z[1].Y = 5800300.0;
  z[1].R = 300;
  z[2].X = 7500900.0;
  z[2].Y = 5800250.0;
  ZalomyDane = z;
  DaneUstawieniaTrasy.IloscZalomow = 3;
  OblTrasa.ObliczTrase();
  // Without a valid route the extents below would say nothing about it, so the test stops here.
  ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
  ObliczZakresRysunku(false);
  for (const TZalomDane& w : z) EXPECT_TRUE(Obejmuje(ZakresRysunku, w.X, w.Y)) << w.X << " " << w.Y;
  // The vertices span 900 in X, which leaves less than 100 for margins. A box that also took in
  // the origin would be 7.5 million wide.
  EXPECT_LT(ZakresRysunku.Xmax - ZakresRysunku.Xmin, 1000.0);

  // a circular roundabout alone: its outer circle and its arms' ends
  ZmienneProg.NowyModel();
  TRondo r;
  r.SrodekX = 7500100.0;
  r.SrodekY = 5800200.0;
  r.Rz = 14;
  r.iWW = 4;
  Ronda.Dodaj(r);
  ObliczZakresRysunku(false);
  for (int i = 0; i < 4; ++i) {
    const double a = r.Kat[static_cast<size_t>(i)];
    // The test sets neither Kat nor L, so the expected points come from the record's own defaults.
    // Kat goes straight into std::cos and is therefore in radians.
    EXPECT_TRUE(Obejmuje(ZakresRysunku, r.SrodekX + (r.Rz + r.L[0]) * std::cos(a), r.SrodekY + (r.Rz + r.L[0]) * std::sin(a)));
  }
  EXPECT_LT(ZakresRysunku.Xmax - ZakresRysunku.Xmin, 200.0);

  // a polygon roundabout alone: every ring vertex
  ZmienneProg.NowyModel();
  TRondoW w;
  w.iZ = 4;
  w.Zalomy[0] = {7500000.0, 5800000.0, 6, ""};
  w.Zalomy[1] = {7500060.0, 5800000.0, 6, ""};
  w.Zalomy[2] = {7500060.0, 5800040.0, 6, ""};
  w.Zalomy[3] = {7500000.0, 5800040.0, 6, ""};
  RondaW.Dodaj(w);
  ObliczZakresRysunku(false);
  for (int i = 0; i < 4; ++i)
    EXPECT_TRUE(Obejmuje(ZakresRysunku, w.Zalomy[static_cast<size_t>(i)].PlanX, w.Zalomy[static_cast<size_t>(i)].PlanY));
  EXPECT_LT(ZakresRysunku.Xmax - ZakresRysunku.Xmin, 200.0);
}

}  // namespace
}  // namespace pelago
