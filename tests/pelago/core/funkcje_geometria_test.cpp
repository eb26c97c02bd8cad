#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

#include "pelago/core/funkcje.h"
#include "pelago/core/przeciecie_odcinkow.h"
#include "pelago/core/zmienne.h"

namespace pelago {
namespace {

constexpr double PI = 3.141592654;

// ---- independent formulas ---------------------------------------------------------------------

// Lines a1 x + b1 y = c1 and a2 x + b2 y = c2 through two point pairs, by Cramer's rule.
bool Cramer(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
            double y4, double& x, double& y) {
  const double a1 = y2 - y1, b1 = x1 - x2, c1 = a1 * x1 + b1 * y1;
  const double a2 = y4 - y3, b2 = x3 - x4, c2 = a2 * x3 + b2 * y3;
  const double det = a1 * b2 - a2 * b1;
  if (det == 0) return false;
  x = (c1 * b2 - c2 * b1) / det;
  y = (a1 * c2 - a2 * c1) / det;
  return true;
}

// Barycentric coordinates of P in triangle 1-2-3.
void Barycentryczne(double px, double py, double x1, double y1, double x2, double y2, double x3,
                    double y3, double& l1, double& l2, double& l3) {
  const double det = (y2 - y3) * (x1 - x3) + (x3 - x2) * (y1 - y3);
  l1 = ((y2 - y3) * (px - x3) + (x3 - x2) * (py - y3)) / det;
  l2 = ((y3 - y1) * (px - x3) + (x1 - x3) * (py - y3)) / det;
  l3 = 1 - l1 - l2;
}

// Circumcentre by the standard determinant formula.
void Okrag(double ax, double ay, double bx, double by, double cx, double cy, double& ux,
           double& uy) {
  const double d = 2 * (ax * (by - cy) + bx * (cy - ay) + cx * (ay - by));
  const double a2 = ax * ax + ay * ay, b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
  ux = (a2 * (by - cy) + b2 * (cy - ay) + c2 * (ay - by)) / d;
  uy = (a2 * (cx - bx) + b2 * (ax - cx) + c2 * (bx - ax)) / d;
}

// Level at (x, y) on the plane through three points: the 4x4 determinant
// |x y z 1; x1 y1 z1 1; ...| = 0 solved for z by cofactor expansion along the first row.
double ZPlaszczyzny(const TPunktXYZ& p1, const TPunktXYZ& p2, const TPunktXYZ& p3, double x,
                    double y) {
  auto det3 = [](double a, double b, double c, double d, double e, double f, double g, double h,
                 double i) { return a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g); };
  const double mx = det3(p1.Y, p1.Z, 1, p2.Y, p2.Z, 1, p3.Y, p3.Z, 1);
  const double my = det3(p1.X, p1.Z, 1, p2.X, p2.Z, 1, p3.X, p3.Z, 1);
  const double mz = det3(p1.X, p1.Y, 1, p2.X, p2.Y, 1, p3.X, p3.Y, 1);
  const double m1 = det3(p1.X, p1.Y, p1.Z, p2.X, p2.Y, p2.Z, p3.X, p3.Y, p3.Z);
  // x*mx - y*my + z*mz - m1 = 0
  return (m1 - x * mx + y * my) / mz;
}

// ---- tests ----------------------------------------------------------------------------------------

TEST(Geometria, DirectionAnglesAtTheirTolerances) {
  struct P {
    double x2, y2, azymut, azymutPkt, katProstej;
  };
  const P tab[] = {
      {0, 5, PI / 2, PI / 2, 0},
      {0, -5, 4.712388981, 4.712388981, PI},
      {0, 0, 4.712388981, 0, 4.712388981},   // coincident points
      {-5, 0, PI, PI, 4.712388981},
      {5, 0, 0, 0, PI / 2},
      {1, -1, 7 * PI / 4, 7 * PI / 4, 3 * PI / 4},
      {0.00005, 3, PI / 2, PI / 2, std::atan(0.00005 / 3)},
      {3, 0.005, std::atan(0.005 / 3), std::atan(0.005 / 3), PI / 2},  // within KatProstej's 0.01
  };
  for (const P& p : tab) {
    EXPECT_NEAR(Funkcje.Azymut(0, 0, p.x2, p.y2), p.azymut, 1e-9) << p.x2 << " " << p.y2;
    EXPECT_NEAR(Funkcje.AzymutPunktow(0, 0, p.x2, p.y2), p.azymutPkt, 1e-9) << p.x2 << " " << p.y2;
    EXPECT_NEAR(Funkcje.KatProstej(0, 0, p.x2, p.y2), p.katProstej, 1e-9) << p.x2 << " " << p.y2;
  }
  EXPECT_NEAR(Funkcje.KatProstejEkran(0, 0, 5, 0), 4.712388981, 1e-9);
  EXPECT_NEAR(Funkcje.KatProstejEkran(0, 0, -5, 0), PI / 2, 1e-9);
  EXPECT_NEAR(Funkcje.KatProstejEkran(0, 0, -1, 1), PI / 4, 1e-9);  // from +y towards -x
  EXPECT_NEAR(Funkcje.CosKataMiedzy(5.5, 0.5), std::cos(0.5 + 6.283185308 - 5.5), 1e-12);
}

TEST(Geometria, RotationOffsetsAndLocalPoints) {
  const TPunktXY c = Funkcje.ObrocPunkt(3, 4, 3, 4, 1.0);
  EXPECT_EQ(c, (TPunktXY{3, 4}));
  const TPunktXY r = Funkcje.ObrocPunkt(2, 1, 1, 1, PI / 2);
  EXPECT_NEAR(r.X, 1, 1e-9);
  EXPECT_NEAR(r.Y, 2, 1e-9);
  struct D {
    double x1, y1, f, e, ox, oy;
  };
  const D tab[] = {{10, 0, 3, 2, 3, -2}, {0, 10, 3, 2, -2, 3}, {0, -10, 3, 2, -2, -3},
                   {-10, 0, 3, 2, -3, 2}, {0, 0, 3, 2, 0, 0}};
  for (const D& d : tab) {
    const TPunktXY p = Funkcje.PunktZDomiaru(0, 0, d.x1, d.y1, d.f, d.e);
    EXPECT_NEAR(p.X, d.ox, 1e-9) << d.x1 << " " << d.y1;
    EXPECT_NEAR(p.Y, d.oy, 1e-9) << d.x1 << " " << d.y1;
  }
  // On a slanted base the point stays f along and abs(e) across.
  const TPunktXY s = Funkcje.PunktZDomiaru(1, 1, 4, 5, 10, 3);
  EXPECT_NEAR((s.X - 1) * 0.6 + (s.Y - 1) * 0.8, 10, 1e-9);
  EXPECT_NEAR(std::fabs((s.X - 1) * 0.8 - (s.Y - 1) * 0.6), 3, 1e-9);
  const TPunktXY g = Funkcje.PunktLokalnyNaGlobalny(PI / 2, 3, 4, 10, 20);
  EXPECT_NEAR(g.X, 10 - 4, 1e-8);
  EXPECT_NEAR(g.Y, 20 + 3, 1e-8);
}

TEST(Geometria, SegmentsOffsetsAndProjections) {
  const TOdcinek o{0, 0, 10, 0};
  const TOdcinek p = Funkcje.OdcinekRownolegly(o, 2);
  EXPECT_NEAR(p.Y1, -2, 1e-9);  // to the right of the direction
  EXPECT_NEAR(p.Y2, -2, 1e-9);
  const TPunktXY n = Funkcje.PunktNaOdcinku(TOdcinek{0, 0, 3, 4}, 5, 1);
  EXPECT_NEAR(n.X, 3 + 0.8, 1e-9);
  EXPECT_NEAR(n.Y, 4 - 0.6, 1e-9);
  // A base of equal points: the start plus the offset, never NaN.
  const TPunktXY z = Funkcje.PunktNaOdcinku(TOdcinek{5, 5, 5, 5}, 3, 0);
  EXPECT_EQ(z, (TPunktXY{5, 5}));
  const TPunktXY z2 = Funkcje.PunktNaOdcinku(TOdcinek{5, 5, 5, 5}, 3, 2);
  EXPECT_TRUE(std::isfinite(z2.X) && std::isfinite(z2.Y));
  EXPECT_NEAR(Funkcje.Odleglosc(5, 5, z2.X, z2.Y), 2, 1e-9);
  EXPECT_EQ(Funkcje.PunktPodzialuOdcinka(1, 4, TOdcinek{0, 0, 8, 4}), (TPunktXY{2, 1}));
  EXPECT_EQ(Funkcje.PunktPodzialuOdcinka(1, 4, TOdcinek{1, 1, 1.0005, 1}), (TPunktXY{1, 1}));
  const TPunktXYZ d3 = Funkcje.PunktPodzialuOdcinka3D(1, 4, {0, 0, 10}, {8, 6, 30});
  EXPECT_NEAR(d3.Z, 15, 1e-9);

  const TRzutNaOdcinek r = Funkcje.RzutPunktuNaOdcinek(TOdcinek{0, 0, 10, 10}, 10, 0);
  EXPECT_NEAR(r.XR, 5, 1e-9);
  EXPECT_NEAR(r.YR, 5, 1e-9);
  EXPECT_NEAR(r.Odsuniecie, std::sqrt(50.0), 1e-9);
  EXPECT_NEAR(r.Stacja, std::sqrt(50.0), 1e-9);
  const TRzutNaOdcinek r2 = Funkcje.RzutPunktuNaOdcinek(TOdcinek{0, 0, 10, 10}, -3, -1);
  EXPECT_NEAR(r2.Stacja, -std::sqrt(8.0), 1e-9);  // before the start
  EXPECT_LT(r2.Odsuniecie, 0);
  const TPunktXY f = Funkcje.RzutPunktuNaProsta(1, 2, 4, 0);  // y = 2 + x
  EXPECT_NEAR(f.Y - f.X, 2, 1e-12);
  EXPECT_NEAR((4 - f.X) + (0 - f.Y), 0, 1e-12);  // perpendicular
  EXPECT_EQ(Funkcje.ProstaKierunkowa(1, 1, 1.0005, 9), (TProstaKierunkowa{0, 1000000, 0}));
  EXPECT_EQ(Funkcje.ProstaKierunkowa(0, 1, 2, 5), (TProstaKierunkowa{1, 2, 1}));
  EXPECT_DOUBLE_EQ(Funkcje.InterpolujLiniowo(1, 5, 1.0005, 9, 3), 5);
  EXPECT_DOUBLE_EQ(Funkcje.InterpolujLiniowo(0, 0, 10, 5, 4), 2);
  EXPECT_DOUBLE_EQ(Funkcje.SpadekProcent(0, 1, 10, 0.5), -5);  // (h1 - h2) / (s1 - s2)
  EXPECT_DOUBLE_EQ(Funkcje.SpadekProcent(3, 1, 3 + 1e-8, 0.5), 0);
}

TEST(Geometria, SidesAndDistances) {
  // IloczynWektorowy depends on the direction; StronaPunktu does not.
  EXPECT_GT(Funkcje.IloczynWektorowy(0, 0, 0, 10, 1, 5), 0);
  EXPECT_LT(Funkcje.IloczynWektorowy(0, 10, 0, 0, 1, 5), 0);
  EXPECT_GT(Funkcje.StronaPunktu(1, 5, 0, 10, 0, 0), 0);
  EXPECT_DOUBLE_EQ(Funkcje.OdlegloscOdOdcinka(0, 0, 10, 0, 21, 0), 10000);  // 11 beyond the end
  EXPECT_DOUBLE_EQ(Funkcje.OdlegloscOdOdcinka(0, 0, 10, 0, 15, 3), 3);
  EXPECT_DOUBLE_EQ(Funkcje.OdlegloscOdOdcinkaScisle(0, 0, 10, 0, 15, 3), 10000);
  EXPECT_NEAR(Funkcje.OdlegloscOdOdcinka(0, 0, 10, 10, 10, 0), std::sqrt(50.0), 1e-9);
  EXPECT_TRUE(Funkcje.PunktPrzyOdcinku(0.5, 10.4, 0, 0, 0, 10, 0));
  EXPECT_FALSE(Funkcje.PunktPrzyOdcinku(0.5, 10.5, 0, 0, 0, 10, 0));  // strictly inside
  EXPECT_TRUE(Funkcje.PunktPrzyTrojkacie(0.1, -0.05, 0, 0, 0, 4, 0, 0, 3));
}

TEST(Geometria, PointInTriangleAgainstBarycentric) {
  const double t[6] = {1, 1, 9, 2, 4, 8};
  for (double px = 0; px <= 10; px += 0.37) {
    for (double py = 0; py <= 9; py += 0.41) {
      double l1 = 0, l2 = 0, l3 = 0;
      Barycentryczne(px, py, t[0], t[1], t[2], t[3], t[4], t[5], l1, l2, l3);
      const bool wewnatrz = l1 >= 0 && l2 >= 0 && l3 >= 0;
      EXPECT_EQ(Funkcje.PunktWTrojkacieXY(px, py, t[0], t[1], t[2], t[3], t[4], t[5]), wewnatrz)
          << px << " " << py;
      const double pole = Funkcje.PoleTrojkata(t[0], t[1], t[2], t[3], t[4], t[5]);
      const bool scisle = l1 * pole > 0.0011 && l2 * pole > 0.0011 && l3 * pole > 0.0011;
      const bool zewnatrz = l1 < -1e-4 || l2 < -1e-4 || l3 < -1e-4;
      const bool w = Funkcje.PunktWewnatrzTrojkata(px, py, t[0], t[1], t[2], t[3], t[4], t[5]);
      if (scisle) {
        EXPECT_TRUE(w) << px << " " << py;
      }
      if (zewnatrz) {
        EXPECT_FALSE(w) << px << " " << py;
      }
    }
  }
  // A corner and an edge point: on the triangle, but not strictly inside.
  EXPECT_TRUE(Funkcje.PunktWTrojkacieXY(1, 1, t[0], t[1], t[2], t[3], t[4], t[5]));
  EXPECT_FALSE(Funkcje.PunktWewnatrzTrojkata(5, 1.5, t[0], t[1], t[2], t[3], t[4], t[5]));
}

TEST(Geometria, AreasAndPlanesAgainstDeterminants) {
  const TPunktXYZ a{2, 1, 10}, b{7, 3, 12.5}, c{3, 6, 9};
  const double shoelace = 0.5 * std::fabs(a.X * (b.Y - c.Y) + b.X * (c.Y - a.Y) + c.X * (a.Y - b.Y));
  EXPECT_NEAR(Funkcje.PoleTrojkataR(a, b, c), shoelace, 1e-12);
  const TPlaszczyzna p = Funkcje.PlaszczyznaZ3Punktow(a, b, c);
  for (const TPunktXYZ& q : {a, b, c}) EXPECT_NEAR(p.A * q.X + p.B * q.Y + p.C * q.Z + p.D, 0, 1e-9);
  NMT.Oproznij();
  TTrojkatNMT t;
  NMT.UstawRogi(t, {a.X, a.Y, a.Z, b.X, b.Y, b.Z, c.X, c.Y, c.Z});
  NMT.DodajTrojkat(t);
  for (double x : {2.5, 4.0, 6.1}) {
    for (double y : {1.5, 3.0, 5.0}) {
      EXPECT_NEAR(Funkcje.RzednaWTrojkacie(0, x, y), ZPlaszczyzny(a, b, c, x, y), 1e-9);
    }
  }
  EXPECT_EQ(Funkcje.RzednaWTrojkacie(5, 1, 1), -999);
  TEREN.Oproznij();
  for (const TPunktXYZ& q : {a, b, c}) {
    TPunktNMT pn;
    pn.X = q.X;
    pn.Y = q.Y;
    pn.Z = q.Z;
    TEREN.DodajPunkt(pn);
  }
  const TPlaszczyzna pt = Funkcje.PlaszczyznaTEREN(0, 1, 2);
  EXPECT_DOUBLE_EQ(pt.D, p.D);
  NMT.Oproznij();
  TEREN.Oproznij();
}

TEST(Geometria, FirstLevelOfASeries) {
  struct P {
    bool dolny;
    double h, v, w;
  };
  const P tab[] = {{false, 0.5, 12.3, 12.5}, {true, 0.5, 12.3, 12.0}, {false, 1, 12, 12},
                   {false, 0.5, -3.2, -3.0}, {true, 2, -3.2, -4.0}};
  for (const P& p : tab) EXPECT_NEAR(Funkcje.PierwszyPoziom(p.dolny, p.h, p.v), p.w, 1e-9) << p.v;
  EXPECT_EQ(Funkcje.PierwszyPoziom(false, 0, 3.3), 3.3);  // no step: no series
}

TEST(Geometria, LineIntersectionsAgainstCramer) {
  struct P {
    double x1, y1, x2, y2, x3, y3, x4, y4;
  };
  const P tab[] = {{0, 0, 10, 10, 0, 10, 10, 0},
                   {1, 2, 7, 3, 2, -5, 4, 9},
                   {5603412.7, 6012501.3, 5603512.7, 6012551.3, 5603450, 6012400, 5603460, 6012700},
                   {0, 0, 0.0005, 10, -5, 3, 5, 4}};
  for (const P& c : tab) {
    double x = 0, y = 0;
    ASSERT_TRUE(Cramer(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, x, y));
    const double tol = 1e-6 * std::max(1.0, std::fabs(x));
    const TWynikPrzeciecia w2 = Funkcje.PrzeciecieOdcinkow2(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3,
                                                            c.x4, c.y4);
    EXPECT_EQ(w2.Znaleziony, 1);
    if (std::fabs(c.x2 - c.x1) >= 0.001) {  // a near-vertical line is taken as vertical
      EXPECT_NEAR(w2.X, x, tol);
      EXPECT_NEAR(w2.Y, y, tol);
    }
    const TWynikPrzeciecia pr = Funkcje.PrzeciecieProstychPrzesun(c.x1, c.y1, c.x2, c.y2, c.x3,
                                                                  c.y3, c.x4, c.y4);
    if (std::fabs(c.x2 - c.x1) >= 0.001) {
      EXPECT_NEAR(pr.X, x, 1e-6);
      EXPECT_NEAR(pr.Y, y, 1e-6);
    }
    const TPunktXY xy = Funkcje.PrzeciecieProstychXY(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4);
    EXPECT_NEAR(xy.Y, w2.Y, tol);
  }
  // The general form: bisectors of two chords meet in the circumcentre.
  double ux = 0, uy = 0;
  Okrag(1, 2, 6, 1, 4, 7, ux, uy);
  const TWynikPrzeciecia s = Funkcje.PrzeciecieProstychABC(Funkcje.SymetralnaOdcinka(1, 2, 6, 1),
                                                           Funkcje.SymetralnaOdcinka(6, 1, 4, 7));
  EXPECT_EQ(s.Znaleziony, 1);
  EXPECT_NEAR(s.X, ux, 1e-9);
  EXPECT_NEAR(s.Y, uy, 1e-9);
  EXPECT_EQ(Funkcje.PrzeciecieProstychABC({1, 1, 0}, {2, 2, 5}).Znaleziony, 0);
}

TEST(Geometria, SegmentIntersectionsKeepTheirTolerances) {
  struct P {
    const char* opis;
    double x1, y1, x2, y2, x3, y3, x4, y4;
    int nmt, odcinkow, odcinkow2, przecinaja, xy;
  };
  const P tab[] = {
      {"crossing", 0, 0, 10, 10, 0, 10, 10, 0, 1, 1, 1, 1, 1},
      {"shared end", 0, 0, 10, 10, 10, 10, 20, 0, 0, 1, 1, 0, 0},
      {"0.005 from an end", 0, 0, 10, 0, 9.995, -5, 9.995, 5, 0, 1, 1, 1, 1},
      {"apart", 0, 0, 10, 0, 20, -5, 21, 5, 0, 0, 1, 0, 0},
      {"vertical and horizontal", 5, -5, 5, 5, 0, 0, 10, 0, 1, 1, 1, 1, 1},
      {"both vertical", 0, 0, 0, 10, 1, 0, 1, 10, 0, 0, 0, 0, 0},
  };
  for (const P& c : tab) {
    EXPECT_EQ(Funkcje.PrzeciecieOdcinkowNMT(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4)
                  .Znaleziony, c.nmt) << c.opis;
    EXPECT_EQ(Funkcje.PrzeciecieOdcinkow(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4)
                  .Znaleziony, c.odcinkow) << c.opis;
    EXPECT_EQ(Funkcje.PrzeciecieOdcinkow2(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4)
                  .Znaleziony, c.odcinkow2) << c.opis;
    EXPECT_EQ(Funkcje.OdcinkiPrzecinajaSie(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4),
              c.przecinaja == 1) << c.opis;
    EXPECT_EQ(Funkcje.PrzeciecieOdcinkowXY(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4)
                  .Znaleziony, c.xy) << c.opis;
  }
  const TWynikPrzeciecia pion = Funkcje.PrzeciecieOdcinkow2(0, 0, 0, 10, 1, 0, 1, 10);
  EXPECT_EQ(pion.X, 1000000000.0);
  EXPECT_EQ(pion.Y, 100000000.0);
  // The point found just past an end is still returned by PrzeciecieOdcinkowXY.
  const TWynikPrzeciecia za = Funkcje.PrzeciecieOdcinkowXY(0, 0, 10, 0, 12, -5, 12, 5);
  EXPECT_EQ(za.Znaleziony, 0);
  EXPECT_NEAR(za.X, 12, 1e-9);
  // Moved segments: both lines moved 1 to their right.
  const TWynikPrzeciecia rw = Funkcje.PrzeciecieOdcinkowRownoleglych(TOdcinek{0, 0, 10, 0},
                                                                     TOdcinek{10, 0, 10, 10}, 1);
  EXPECT_NEAR(rw.X, 11, 1e-9);
  EXPECT_NEAR(rw.Y, -1, 1e-9);
}

// The crossing of two segments for the roundabouts at survey coordinates: a segment within 0.001
// of north-south lies along its own line (the point returned is on both lines, checked against
// the crossing solved by cross products); segments sharing an end, or one ending 0.2 mm short of
// the other's line, do not cross; one a millimetre inside an end does; two nearly north-south
// segments give no point.
TEST(Geometria, SegmentCrossingForRoundaboutsTakesNearlyNorthSouthSegmentsAlongTheirLines) {
  const double E = 7500123.25, N = 5800456.75;
  struct P {
    const char* opis;
    double x1, y1, x2, y2, x3, y3, x4, y4;
    int flaga;
  };
  const P tab[] = {
      {"north-south and east-west", E, N, E, N + 10, E - 5, N + 5, E + 5, N + 5, 1},
      {"0.8 mm off north-south", E, N, E + 0.0008, N + 10, E - 5, N + 5, E + 5, N + 5, 1},
      {"0.8 mm off, second", E - 5, N + 5, E + 5, N + 5, E + 0.0008, N + 10, E, N, 1},
      {"steep one across it", E, N, E + 0.0008, N + 4, E - 0.02, N + 0.5, E + 0.03, N + 4.5, 1},
      {"leaves its far end", E, N, E + 0.0008, N + 10, E + 0.0008, N + 10, E - 5, N + 8, 0},
      {"leaves its far end, second", E + 0.0008, N + 10, E - 5, N + 8, E, N, E + 0.0008, N + 10,
       0},
      {"leaves its first end", E, N, E + 0.0008, N + 10, E, N, E - 5, N + 2, 0},
      {"ends 0.2 mm short of its line", E - 5, N + 5, E + 0.0002, N + 5, E, N, E + 0.0008, N + 10,
       0},
      {"a millimetre inside its end", E, N, E + 0.0008, N + 10, E - 5, N + 9.999, E + 5,
       N + 9.999, 1},
      {"ends 1 mm past its line", E - 5, N + 5, E + 0.0014, N + 5, E, N, E + 0.0008, N + 10, 1},
  };
  for (const P& c : tab) {
    const TWynikPrzeciecia w =
        Funkcje.PrzeciecieOdcinkowXY(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4);
    EXPECT_EQ(w.Znaleziony, c.flaga) << c.opis;
    const double ux = c.x2 - c.x1, uy = c.y2 - c.y1, vx = c.x4 - c.x3, vy = c.y4 - c.y3;
    const double wx = c.x3 - c.x1, wy = c.y3 - c.y1;
    const double s = (wx * vy - wy * vx) / (ux * vy - uy * vx);
    EXPECT_NEAR(w.X - c.x1, s * ux, 1e-6) << c.opis;
    EXPECT_NEAR(w.Y - c.y1, s * uy, 1e-6) << c.opis;
  }
  const TWynikPrzeciecia obie = Funkcje.PrzeciecieOdcinkowXY(E, N, E + 0.0008, N + 10,
                                                             E + 0.0008, N, E, N + 10);
  EXPECT_EQ(obie.Znaleziony, 0);
  EXPECT_EQ(Funkcje.PrzeciecieDwochOdcinkow(TOdcinek{E, N, E + 0.0008, N + 10},
                                            TOdcinek{E + 0.0008, N + 10, E - 5, N + 8})
                .Znaleziony, 0);
}

// The division-free pre-test says "cannot cross" only where the crossing test agrees: by hand
// on the cases below, then on segments sharing an end (millimetre coordinates, some within the
// 0.009 of parallel to the second axis), which never cross, and on segments that do not.
TEST(Geometria, SegmentsThatCannotCrossWithoutADivision) {
  struct P {
    const char* opis;
    double x1, y1, x2, y2, x3, y3, x4, y4;
    bool moga, przecinaja;
  };
  const P tab[] = {
      {"crossing", 0, 0, 10, 10, 0, 10, 10, 0, true, true},
      {"shared end, to opposite sides", 0, 0, 10, 10, 10, 10, 20, 0, false, false},
      {"shared end, to one side", 0, 0, 10, 10, 0, 0, 10, 5, true, false},
      {"near vertical, its second end shared", 0.005, 0, 0, 10, 0, 10, 1, 9, true, false},
      {"near vertical, crossing the other 2 mm inside its end", 5, -5, 5.004, 5, 5, 0, 10, 0, true, true},
      {"near vertical, passing 2 mm beyond the other's end", 5, -5, 4.996, 5, 5, 0, 10, 0, true, false},
      {"other near vertical, outside the first's range", 0, 0, 10, 0, 12, -5, 12.008, 5, false, false},
      {"both near vertical, crossing", 0, 0, 0.008, 10, 0.001, 0, 0, 10, true, true},
      {"both near vertical, apart", 0, 0, 0.004, 10, 0.005, 0, 0.008, 10, false, false},
  };
  for (const P& c : tab) {
    EXPECT_EQ(MogaSiePrzecinac(c.x1, c.x2, c.x3, c.x4), c.moga) << c.opis;
    EXPECT_EQ(OdcinkiPrzecinajaSieWewnatrz(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4), c.przecinaja)
        << c.opis;
  }
  std::mt19937_64 g(7);
  std::uniform_real_distribution<double> u(-1, 1);
  auto mm = [](double v) { return std::round(v * 1000) / 1000; };
  int przeciec = 0;
  for (int i = 0; i < 400000; ++i) {
    const double sx = mm(5000 + u(g) * 3000), sy = mm(5000 + u(g) * 3000);
    const double szer = i % 3 == 0 ? 0.01 : (i % 3 == 1 ? 1.0 : 10.0);
    const double ax = mm(sx + u(g) * szer), ay = mm(sy + u(g) * 10);
    const double bx = mm(sx + u(g) * szer), by = mm(sy + u(g) * 10);
    // the shared end S first or second in each segment
    const bool sa = (i & 1) != 0, sb = (i & 2) != 0;
    const double x1 = sa ? ax : sx, y1 = sa ? ay : sy, x2 = sa ? sx : ax, y2 = sa ? sy : ay;
    const double x3 = sb ? bx : sx, y3 = sb ? by : sy, x4 = sb ? sx : bx, y4 = sb ? sy : by;
    ASSERT_FALSE(OdcinkiPrzecinajaSieWewnatrz(x1, y1, x2, y2, x3, y3, x4, y4))
        << x1 << " " << y1 << " " << x2 << " " << y2 << " " << x3 << " " << y3 << " " << x4 << " " << y4;
    // the second segment moved off the shared end: those that then cross
    const double dx = mm(u(g) * szer * 0.5), dy = mm(u(g) * 5);
    const double x5 = x3 + dx, y5 = y3 + dy, x6 = x4 + dx, y6 = y4 + dy;
    const bool przecinaja = OdcinkiPrzecinajaSieWewnatrz(x1, y1, x2, y2, x5, y5, x6, y6);
    przeciec += przecinaja ? 1 : 0;
    if (przecinaja) {
      ASSERT_TRUE(MogaSiePrzecinac(x1, x2, x5, x6)) << x1 << " " << y1 << " " << x2 << " " << y2 << " " << x5
                                                     << " " << y5 << " " << x6 << " " << y6;
    }
  }
  EXPECT_GT(przeciec, 0);  // (the sweep does reach crossings)
}

// The TIN crossing tests against the side tests of the exact geometry, at survey coordinates
// and at every angle: segments that share an end point never cross (nor does the TIN edits'
// test), true crossings a millimetre inside an end do (the edits' test asks 0.009 inside, so
// only those 0.05 inside), crossings a millimetre past an end do not; for segments near
// parallel to either axis and steep or flat segments across them.
TEST(Geometria, SegmentCrossingsTheSameAtEveryAngle) {
  const double x0 = 7500123.456, y0 = 5800654.321;
  // directions of the first segment: exactly and nearly along the axes (5 mm over 16.3 m, and
  // 1 mm), and between
  std::vector<double> katy;
  for (double a : {0.0, std::numbers::pi / 2}) {
    for (double d : {0.0, 0.005 / 16.3, -0.005 / 16.3, 0.001 / 16.3, 0.0004, 0.02}) {
      katy.push_back(a + d);
      katy.push_back(a + std::numbers::pi + d);
    }
  }
  for (int k = 1; k < 24; ++k) katy.push_back(k * std::numbers::pi / 12 + 0.013);
  const double dlugosc = 16.3;
  int przypadki = 0;
  for (const double a : katy) {
    const double px = x0, py = y0;
    // Q: 16.3 m from P (so that a = 5 mm / 16.3 m puts Q 5 mm off P's meridian)
    const double qx = px + dlugosc * std::cos(a), qy = py + dlugosc * std::sin(a);
    for (const double b : katy) {
      const double kat = b - a;
      if (std::fabs(std::sin(kat)) < 0.05) continue;  // (near parallel: no clear crossing)
      const double ux = std::cos(b), uy = std::sin(b);
      // segments leaving Q (and P), in both orders of their ends: no crossing
      for (const double l : {0.7, 9.0}) {
        const double rx = qx + l * ux, ry = qy + l * uy, sx = px + l * ux, sy = py + l * uy;
        EXPECT_FALSE(Funkcje.OdcinkiPrzecinajaSie(px, py, qx, qy, qx, qy, rx, ry)) << a << " " << b;
        EXPECT_FALSE(Funkcje.OdcinkiPrzecinajaSie(px, py, qx, qy, rx, ry, qx, qy)) << a << " " << b;
        EXPECT_FALSE(Funkcje.OdcinkiPrzecinajaSie(qx, qy, px, py, rx, ry, qx, qy)) << a << " " << b;
        EXPECT_FALSE(Funkcje.OdcinkiPrzecinajaSie(rx, ry, qx, qy, px, py, qx, qy)) << a << " " << b;
        EXPECT_FALSE(Funkcje.OdcinkiPrzecinajaSie(px, py, qx, qy, sx, sy, px, py)) << a << " " << b;
        EXPECT_EQ(Funkcje.PrzeciecieOdcinkowNMT(px, py, qx, qy, qx, qy, rx, ry).Znaleziony, 0) << a << " " << b;
        EXPECT_EQ(Funkcje.PrzeciecieOdcinkowNMT(rx, ry, qx, qy, qx, qy, px, py).Znaleziony, 0) << a << " " << b;
        EXPECT_EQ(Funkcje.PrzeciecieOdcinkowNMT(px, py, qx, qy, px, py, sx, sy).Znaleziony, 0) << a << " " << b;
      }
      // a segment across P-Q through the point t metres from Q along it (negative: beyond Q),
      // reaching 0.7 and 3 m either side
      for (const double t : {0.001, -0.001, 0.05, -0.05, 8.0}) {
        const double cx = qx - t * std::cos(a), cy = qy - t * std::sin(a);
        const double ax = cx - 0.7 * ux, ay = cy - 0.7 * uy, bx = cx + 3.0 * ux, by = cy + 3.0 * uy;
        // the exact geometry's answer by side tests, far from ambiguous here
        auto strona = [&](double x, double y) { return (qx - px) * (y - py) - (qy - py) * (x - px); };
        const double s1 = strona(ax, ay), s2 = strona(bx, by);
        ASSERT_LT(s1 * s2, 0.0);
        const bool wewnatrz = t > 0 && t < dlugosc;
        EXPECT_EQ(Funkcje.OdcinkiPrzecinajaSie(px, py, qx, qy, ax, ay, bx, by), wewnatrz) << a << " " << b << " " << t;
        EXPECT_EQ(Funkcje.OdcinkiPrzecinajaSie(ax, ay, bx, by, qx, qy, px, py), wewnatrz) << a << " " << b << " " << t;
        EXPECT_EQ(OdcinekPrzeciec(px, py, qx, qy).Przecina(bx, by, ax, ay), wewnatrz) << a << " " << b << " " << t;
        if (wewnatrz) {
          EXPECT_TRUE(MogaSiePrzecinac(px, qx, ax, bx)) << a << " " << b << " " << t;
        }
        // (the crossing 0.05 inside lies 0.05 |cos| or |sin| inside along the axis the edits'
        // test measures, more than its 0.009 at every angle; 0.001 inside less)
        EXPECT_EQ(Funkcje.PrzeciecieOdcinkowNMT(px, py, qx, qy, ax, ay, bx, by).Znaleziony != 0,
                  wewnatrz && t >= 0.05)
            << a << " " << b << " " << t;
        ++przypadki;
      }
    }
  }
  EXPECT_GT(przypadki, 3000);
}

TEST(Geometria, CirclesAgainstTheCircumcentre) {
  struct P {
    double x1, y1, x2, y2, x3, y3;
  };
  const P tab[] = {{0, 10, 10, 0, 0, -10}, {1, 2, 6, 1, 4, 7}, {-3, 0, 0, 3.5, 3, 0.2}};
  for (const P& c : tab) {
    double ux = 0, uy = 0;
    Okrag(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, ux, uy);
    const TLukOkregu l = Funkcje.LukPrzez3Punkty(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3);
    EXPECT_NEAR(l.XS, ux, 1e-9);
    EXPECT_NEAR(l.YS, uy, 1e-9);
    EXPECT_NEAR(l.R, std::hypot(c.x1 - ux, c.y1 - uy), 1e-9);
    EXPECT_GE(l.KatKon, l.KatPocz);
  }
  EXPECT_EQ(Funkcje.LukPrzez3Punkty(0, 0, 1, 1, 2, 2).R, -1);
  // Circle of radius 5 at (1, 2): the ordinates at x = 4 are 2 -+ 4.
  EXPECT_NEAR(Funkcje.RzednaOkreguDolna(4, 5, 1, 2), -2, 1e-5);
  EXPECT_NEAR(Funkcje.RzednaOkreguGorna(4, 5, 1, 2), 6, 1e-5);
  // Tangent circle of radius 2 to y = 0 and y = x: its centre is 2 from both lines.
  const TPunktXY s = Funkcje.SrodekLukuStycznego2(2, 0, 0, 1, 0);
  EXPECT_NEAR(std::fabs(s.Y), 2, 1e-9);
  EXPECT_NEAR(std::fabs(s.Y - s.X) / std::sqrt(2.0), 2, 1e-9);
}

TEST(Geometria, LineAndCircle) {
  // Segment along the first axis through a circle of radius 5 at the origin.
  TPrzeciecieZOkregiem w = Funkcje.PrzeciecieProstejZOkregiem(TOdcinek{-10, 0, 3, 0}, 0, 0, 5, 0,
                                                              6.283185308);
  EXPECT_EQ(w.Jest1, 1);
  EXPECT_NEAR(w.X1, -5, 1e-9);
  EXPECT_EQ(w.Jest2, 0);  // x = 5 lies beyond the segment
  EXPECT_NEAR(w.Kat1, PI, 1e-9);
  EXPECT_EQ(w.WZakresie1, 1);
  w = Funkcje.PrzeciecieProstejZOkregiem(TOdcinek{3, -10, 3, 10}, 0, 0, 5, 0, PI);
  EXPECT_EQ(w.Jest1, 1);
  EXPECT_NEAR(w.Y1, 4, 1e-9);
  EXPECT_EQ(w.WZakresie1, 1);
  EXPECT_EQ(w.Jest2, 1);
  EXPECT_EQ(w.WZakresie2, 0);  // at -4 the angle is past pi
  EXPECT_TRUE(Funkcje.OdcinekPrzecinaLuk(TOdcinek{3, -10, 3, 10}, TLukOkregu{0, 0, 5, 0, PI}));
  EXPECT_FALSE(Funkcje.OdcinekPrzecinaLuk(TOdcinek{3, -10, 3, 0}, TLukOkregu{0, 0, 5, 0, PI}));
  // An arc running past 2pi: the angle of the second part is stored plus 2pi.
  const TPrzeciecieZOkregiem a = Funkcje.PrzeciecieProstejZLukiem(
      TOdcinek{-10, 3, 10, 3}, TLukOkregu{0, 0, 5, 5.5, 6.283185308 + 1.0});
  ASSERT_EQ(a.Jest1 + a.Jest2, 2);
  const double k1 = Funkcje.KatProstejEkran(0, 0, a.X1, a.Y1);
  const double k2 = Funkcje.KatProstejEkran(0, 0, a.X2, a.Y2);
  EXPECT_EQ(a.WZakresie1 + a.WZakresie2, 1);
  EXPECT_NEAR(std::min(k1, k2) + 6.283185308, a.WZakresie1 ? a.Kat1 : a.Kat2, 1e-9);
}

TEST(Geometria, WindowTests) {
  OknoZaznaczenia = TOkno{{0, 0, 0}, {10, 5, 0}};
  EXPECT_TRUE(Funkcje.PunktWOknie({10, 5}));
  EXPECT_FALSE(Funkcje.WspWOknie(10.01, 2));
  EXPECT_TRUE(Funkcje.OdcinekPrzecinaOkno({-5, 2, 5, 2}));
  EXPECT_TRUE(Funkcje.OdcinekPrzecinaOkno({5, -2, 5, 2}));
  EXPECT_FALSE(Funkcje.OdcinekPrzecinaOkno({1, 1, 9, 4}));   // wholly inside
  EXPECT_TRUE(Funkcje.LukPrzecinaOkno({0, 0, 3, 0, 6.283185308}));
  EXPECT_TRUE(Funkcje.ProstokatyNakladajaSie({-5, -5, 0, 0}, 10, 5, 0, 0));  // touching
  EXPECT_FALSE(Funkcje.ProstokatyNakladajaSie({-5, -5, -1, -1}, 10, 5, 0, 0));
  EXPECT_TRUE(Funkcje.ZakresyNakladajaSie(5, 1, 0, 1));
  EXPECT_FALSE(Funkcje.ZakresyNakladajaSie(5, 1, 0, 6));  // only c and d are tested
  OknoZaznaczenia = TOkno{};
}

TEST(Geometria, CollinearPoints) {
  EXPECT_TRUE(Funkcje.PunktyWspolliniowe(0, 0, 0.005, 5, 0.001, 9));
  EXPECT_FALSE(Funkcje.PunktyWspolliniowe(0, 0, 0.005, 5, 3, 9));
  EXPECT_TRUE(Funkcje.PunktyWspolliniowe(0, 0, 1, 2, 3, 6.005));
  EXPECT_FALSE(Funkcje.PunktyWspolliniowe(0, 0, 1, 2, 3, 6.1));
}

// A point 0.1 along A-B and d to its side comes out bit for bit as the segment's azimuth a
// gives it (x + d sin(a), y - d cos(a)), whether or not the azimuth is taken (the cut-and-fill
// outlines' edge test asks it of millions of edges): edges in every direction (the azimuth's four ways: a run under 0.0001 along the first
// axis, a run back, a fall forward, a rise forward), level and steep ones, edges under the
// millimetre that keep the start, at small, survey and far-off coordinates, both offsets of the
// test and others. Leaving out the error of the azimuth's rounded constants in the directions
// of a run back or a fall forward moves most of these points by a few units of the last place.
TEST(FunkcjeGeometria, PunktNaOdcinkuJakPrzezAzymut) {
  uint64_t stan = 0x9e3779b97f4a7c15ull;
  auto los = [&stan] {
    stan ^= stan << 13;
    stan ^= stan >> 7;
    stan ^= stan << 17;
    return static_cast<double>(stan >> 11) / 9007199254740992.0;
  };
  struct Skala {
    double x0, y0, dl;
  };
  const Skala skale[] = {{0, 0, 1}, {3.5, -2.25, 0.002}, {512, 256, 5}, {-75, 40, 0.0004},
                         {5.5e5, 5.8e6, 10}, {7.3e6, 5.6e6, 1.5}, {1e9, -1e9, 50}};
  const double odsuniecia[] = {-0.01, 0.02, 0.5, -1e-7};
  const double kierunki[][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1},
                                {0.00005, 1}, {-0.00005, -1}, {1, 1e-12}, {-1, -1e-12}, {1, -0.0}, {-1, -0.0}};
  size_t n = 0;
  // the azimuth's way, as the point was always worked out
  auto przezAzymut = [](double ax, double ay, double bx, double by, double d) {
    const double a = Funkcje.Azymut(ax, ay, bx, by), dl = Funkcje.Odleglosc(ax, ay, bx, by);
    double x = ax, y = ay;
    if (dl >= 0.001) {
      x += 0.1 / dl * (bx - ax);
      y += 0.1 / dl * (by - ay);
    }
    return TPunktXY{x + d * std::sin(a), y - d * std::cos(a)};
  };
  auto sprawdz = [&n, &przezAzymut](double ax, double ay, double bx, double by, double d) {
    const TPunktXY a = przezAzymut(ax, ay, bx, by, d);
    const TPunktXY b = Funkcje.PunktNaOdcinkuXY(ax, ay, bx, by, 0.1, d);
    ASSERT_EQ(std::bit_cast<uint64_t>(a.X), std::bit_cast<uint64_t>(b.X)) << ax << " " << ay << " " << bx << " " << by << " " << d;
    ASSERT_EQ(std::bit_cast<uint64_t>(a.Y), std::bit_cast<uint64_t>(b.Y)) << ax << " " << ay << " " << bx << " " << by << " " << d;
    ++n;
  };
  for (const Skala& s : skale) {
    for (const double d : odsuniecia) {
      for (const auto& k : kierunki) sprawdz(s.x0, s.y0, s.x0 + k[0] * s.dl, s.y0 + k[1] * s.dl, d);
      for (int i = 0; i < 20000; ++i) {
        const double ax = s.x0 + (los() - 0.5) * 100 * s.dl, ay = s.y0 + (los() - 0.5) * 100 * s.dl;
        const double kat = los() * 2 * std::numbers::pi, dl = s.dl * (0.1 + 3 * los());
        sprawdz(ax, ay, ax + dl * std::cos(kat), ay + dl * std::sin(kat), d);
      }
    }
  }
  EXPECT_EQ(n, std::size(skale) * std::size(odsuniecia) * (std::size(kierunki) + 20000));
}

}  // namespace
}  // namespace pelago
