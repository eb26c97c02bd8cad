// Plane geometry of TFunkcje: angles in their three conventions, intersections with their
// tolerances, projections, offsets, areas, circles.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tarvo2/core/funkcje.h"

namespace tarvo2 {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct PrzypadekKata {
  double x2, y2;
  double oczekiwany;
};

TEST(GeometriaKaty, AzymutOdOsiXKuY) {
  const std::vector<PrzypadekKata> tab = {
      {5, 0, 0.0},           {0, 5, kPi / 2},       {-1, 0, kPi},         {0, -5, 3 * kPi / 2},
      {1, 1, kPi / 4},       {-1, 1, 3 * kPi / 4},  {-1, -1, 5 * kPi / 4}, {1, -1, 7 * kPi / 4},
      {0.00005, 3, kPi / 2},  // within 0.0001 of the y axis
  };
  for (const auto& p : tab) {
    EXPECT_NEAR(Funkcje.Azymut(0, 0, p.x2, p.y2), p.oczekiwany, 2e-9) << p.x2 << "," << p.y2;
  }
  EXPECT_DOUBLE_EQ(Funkcje.Azymut(0, 0, 0, 5), 1.570796327);  // the rounded constants
  EXPECT_DOUBLE_EQ(Funkcje.Azymut(0, 0, 0, -5), 4.712388981);
  EXPECT_DOUBLE_EQ(Funkcje.AzymutPunktow(3, 3, 3, 3), 0.0);
  EXPECT_DOUBLE_EQ(Funkcje.AzymutPunktow(0, 0, -4, 0.00001), 3.141592654);
  EXPECT_DOUBLE_EQ(Funkcje.Azymut(2, 2, 2, 2), 0.0);  // coincident points: no NaN
}

TEST(GeometriaKaty, KatProstejOdOsiYKuX) {
  const std::vector<PrzypadekKata> tab = {
      {1, 0, kPi / 2},  {0, 1, 0.0},          {-1, 0, 3 * kPi / 2}, {0, -1, kPi},
      {1, 1, kPi / 4},  {1, -1, 3 * kPi / 4}, {-1, -1, 5 * kPi / 4}, {-1, 1, 7 * kPi / 4},
      {3, 0.005, kPi / 2},  // the 0.01 tolerance applies to dy
  };
  for (const auto& p : tab) {
    EXPECT_NEAR(Funkcje.KatProstej(0, 0, p.x2, p.y2), p.oczekiwany, 2e-9) << p.x2 << "," << p.y2;
  }
  // Screen convention: from +y towards -x.
  EXPECT_NEAR(Funkcje.KatProstejEkran(0, 0, 1, 0), 3 * kPi / 2, 2e-9);
  EXPECT_NEAR(Funkcje.KatProstejEkran(0, 0, -1, 0), kPi / 2, 2e-9);
  EXPECT_NEAR(Funkcje.KatProstejEkran(0, 0, -1, 1), kPi / 4, 2e-9);
}

TEST(GeometriaPrzeciecia, ProsteIOdcinki) {
  auto w = Funkcje.PrzeciecieProstych(0, 0, 10, 10, 0, 10, 10, 0);
  EXPECT_EQ(w.Znaleziono, 1);
  EXPECT_NEAR(w.x, 5, 1e-12);
  EXPECT_NEAR(w.y, 5, 1e-12);
  // Parallel lines.
  w = Funkcje.PrzeciecieProstych(0, 0, 10, 1, 0, 5, 10, 6);
  EXPECT_EQ(w.Znaleziono, 0);
  // Both nearly parallel to the y axis: the fixed point.
  w = Funkcje.PrzeciecieProstych(0, 0, 0.0005, 10, 5, 0, 5.0002, 10);
  EXPECT_EQ(w.Znaleziono, 0);
  EXPECT_EQ(w.x, 1e9);
  EXPECT_EQ(w.y, 1e8);
  // One line vertical.
  w = Funkcje.PrzeciecieProstych(3, -5, 3, 5, 0, 0, 10, 10);
  EXPECT_EQ(w.Znaleziono, 1);
  EXPECT_NEAR(w.x, 3, 1e-12);
  EXPECT_NEAR(w.y, 3, 1e-12);
  // Degenerate line (points closer than 0.001).
  EXPECT_EQ(Funkcje.PrzeciecieProstych(0, 0, 0.0005, 0, 0, 0, 0, 10).Znaleziono, 0);
  // Segments touching at an end point meet; segments on one line do not; segments that would
  // meet beyond their ends do not.
  EXPECT_EQ(Funkcje.PrzeciecieOdcinkow(0, 0, 10, 0, 10, 0, 10, 10).Znaleziono, 1);
  EXPECT_EQ(Funkcje.PrzeciecieOdcinkow(0, 0, 10, 0, 12, 0, 20, 0).Znaleziono, 0);
  EXPECT_EQ(Funkcje.PrzeciecieOdcinkow(0, 0, 1, 1, 5, 0, 4, 1).Znaleziono, 0);
  EXPECT_EQ(Funkcje.PrzeciecieOdcinkowR({0, 0}, {10, 10}, {0, 10}, {10, 0}).Znaleziono, 1);
  // Segment and line: the line reaches beyond the segment.
  EXPECT_EQ(Funkcje.PrzeciecieProstejZOdcinkiem(0, 0, 4, 4, 0, 10, 10, 0).Znaleziono, 0);
  EXPECT_EQ(Funkcje.PrzeciecieProstejZOdcinkiem(0, 0, 6, 6, 0, 10, 10, 0).Znaleziono, 1);
  auto w2 = Funkcje.PrzeciecieOdcinkaZProsta(TOdcinek{0, 0, 10, 10}, 0, 8, 1, 7);
  EXPECT_EQ(w2.Znaleziono, 1);
  EXPECT_NEAR(w2.x, 4, 1e-12);
  EXPECT_EQ(Funkcje.PrzeciecieOdcinkaZProsta(TOdcinek{0, 0, 3, 3}, 0, 8, 1, 7).Znaleziono, 0);
}

TEST(GeometriaPrzeciecia, DuzeWspolrzedneDajaTenSamPunkt) {
  const double X = 7400000, Y = 5600000;
  const auto blisko = Funkcje.PrzeciecieProstych(12.3, 4.5, 112.3, 54.5, 20, 90, 80, -30);
  const auto daleko = Funkcje.PrzeciecieProstychPrzesun(X + 12.3, Y + 4.5, X + 112.3, Y + 54.5,
                                                        X + 20, Y + 90, X + 80, Y - 30);
  ASSERT_EQ(daleko.Znaleziono, 1);
  EXPECT_NEAR(daleko.x - X, blisko.x, 1e-6);
  EXPECT_NEAR(daleko.y - Y, blisko.y, 1e-6);
  // The fixed "no point" is moved back as well.
  const auto pion = Funkcje.PrzeciecieProstychPrzesun(X, Y, X, Y + 10, X + 5, Y, X + 5, Y + 10);
  EXPECT_EQ(pion.Znaleziono, 0);
  EXPECT_NEAR(pion.x, 1e9 + X, 1e-3);
  EXPECT_NEAR(pion.y, 1e8 + Y, 1e-3);
}

TEST(GeometriaPrzeciecia, PostacABCIOdsuniete) {
  auto w = Funkcje.PrzeciecieProstychABC({1, 0, -2}, {0, 1, -3});
  EXPECT_EQ(w.Znaleziono, 1);
  EXPECT_NEAR(w.x, 2, 1e-12);
  EXPECT_NEAR(w.y, 3, 1e-12);
  w = Funkcje.PrzeciecieProstychABC({1, 1, 0}, {2, 2, 5});
  EXPECT_EQ(w.Znaleziono, 0);
  EXPECT_EQ(w.x, 0);
  // Two legs of a corner moved 1 to the right: (0,0)-(10,0) and (10,0)-(10,10) -> (9, -1).
  w = Funkcje.PrzeciecieOdsunietych({0, 0, 10, 0}, {10, 0, 10, 10}, 1);
  EXPECT_EQ(w.Znaleziono, 1);
  EXPECT_NEAR(w.x, 11, 1e-9);
  EXPECT_NEAR(w.y, -1, 1e-9);
}

TEST(GeometriaRzuty, OdsuniecieIPunktZDomiaru) {
  auto o = Funkcje.OdcinekRownolegly({0, 0, 10, 0}, 2);
  EXPECT_NEAR(o.x1, 0, 1e-9);
  EXPECT_NEAR(o.y1, -2, 1e-9);
  EXPECT_NEAR(o.x2, 10, 1e-9);
  EXPECT_NEAR(o.y2, -2, 1e-9);
  o = Funkcje.OdcinekRownolegly({0, 0, 10, 0}, -2);
  EXPECT_NEAR(o.y1, 2, 1e-9);
  o = Funkcje.OdcinekOdsuniety2({0, 0, 0, 10}, 1, 3);
  EXPECT_NEAR(o.x1, 1, 1e-9);
  EXPECT_NEAR(o.x2, 3, 1e-9);

  auto p = Funkcje.PunktZDomiaru(3, 2, 0, 0, 0, 10);
  EXPECT_NEAR(p.x, 2, 1e-12);
  EXPECT_NEAR(p.y, 3, 1e-12);
  p = Funkcje.PunktZDomiaru(3, 2, 0, 0, 10, 0);
  EXPECT_NEAR(p.x, 3, 1e-12);
  EXPECT_NEAR(p.y, -2, 1e-12);
  // Diagonal lines: the offset still lies to the right of the direction A -> B.
  for (double s : {1.0, -1.0}) {
    p = Funkcje.PunktZDomiaru(0, 2, 0, 0, 10 * s, 10 * s);
    const double cross = (10 * s) * p.y - (10 * s) * p.x;  // z of AB x AP
    EXPECT_LT(cross, 0) << s;
    EXPECT_NEAR(std::hypot(p.x, p.y), 2, 1e-12);
  }
  p = Funkcje.PunktZDomiaru(3, 2, 5, 5, 5.0005, 5);
  EXPECT_EQ(p.x, 5);
  EXPECT_EQ(p.y, 5);
}

TEST(GeometriaRzuty, RzutyOdlegloscIInterpolacja) {
  auto r = Funkcje.RzutPunktuNaProsta(1, 0, 0, 2);
  EXPECT_NEAR(r.x, 1, 1e-12);
  EXPECT_NEAR(r.y, 1, 1e-12);
  r = Funkcje.RzutPunktuNaProsta2P(0, 0, 10, 10, 0, 2);
  EXPECT_NEAR(r.x, 1, 1e-12);
  EXPECT_NEAR(r.y, 1, 1e-12);
  r = Funkcje.RzutPunktuNaProsta2P(4, 0, 4.0005, 10, 0, 7);
  EXPECT_NEAR(r.x, 4.00025, 1e-12);
  EXPECT_EQ(r.y, 7);
  r = Funkcje.RzutPunktuNaProsta2P(0, 3, 10, 3.0005, 6, 0);
  EXPECT_EQ(r.x, 6);
  EXPECT_NEAR(r.y, 3.00025, 1e-12);
  EXPECT_EQ(Funkcje.OdlegloscOdOdcinka(0, 0, 10, 0, 21.5, 0), 10000.0);
  EXPECT_NEAR(Funkcje.OdlegloscOdOdcinka(0, 0, 10, 0, 5, 5), 5, 1e-12);
  EXPECT_NEAR(Funkcje.OdlegloscOdOdcinka(0, 0, 10, 10, 0, 2), std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(Funkcje.Interpolacja(0, 0, 10, 5, 4), 2, 1e-12);
  EXPECT_NEAR(Funkcje.Interpolacja(0, 0, 10, 5, 14), 7, 1e-12);
  EXPECT_NEAR(Funkcje.Interpolacja(1, 2, 1, 6, 100), 4, 1e-12);
  EXPECT_NEAR(Funkcje.InterpolacjaR({0, 0}, {2, 2}, 1), 1, 1e-12);
  EXPECT_DOUBLE_EQ(Funkcje.SpadekProcent(0, 1, 100, 3), 2.0);
  EXPECT_DOUBLE_EQ(Funkcje.SpadekProcent(5, 1, 5, 3), 0.0);
  double k = 0, b = 0;
  EXPECT_TRUE(Funkcje.ProstaPrzez2Punkty(0, 1, 2, 5, k, b));
  EXPECT_DOUBLE_EQ(k, 2);
  EXPECT_DOUBLE_EQ(b, 1);
  EXPECT_FALSE(Funkcje.ProstaPrzez2Punkty(2, 1, 2, 5, k, b));
  auto o = Funkcje.ObrocPunkt(1, 1, 2, 1, static_cast<float>(kPi / 2));
  EXPECT_NEAR(o.x, 1, 1e-6);
  EXPECT_NEAR(o.y, 2, 1e-6);
  EXPECT_TRUE(Funkcje.PunktyWspolliniowe(0, 0, 1, 1, 2, 2));
  EXPECT_FALSE(Funkcje.PunktyWspolliniowe(0, 0, 1, 1, 2, 3));
  EXPECT_TRUE(Funkcje.PunktyWspolliniowe(0, 0, 0.001, 5, 0.002, 9));
  EXPECT_FALSE(Funkcje.PunktyWspolliniowe(0, 0, 0.001, 5, 3, 9));
}

TEST(GeometriaPola, ZnakIZawieranie) {
  EXPECT_DOUBLE_EQ(Funkcje.PoleWielokata({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), -1.0);
  EXPECT_DOUBLE_EQ(Funkcje.PoleWielokata({{0, 1}, {1, 1}, {1, 0}, {0, 0}}), 1.0);
  EXPECT_DOUBLE_EQ(Funkcje.PoleWielokata({{0, 0}, {1, 0}}), 0.0);
  EXPECT_DOUBLE_EQ(Funkcje.PoleTrojkata(0, 0, 4, 0, 0, 3), 6.0);
  // Quadrilateral p1, p2, p4, p3 cut along p2-p3: a unit square.
  EXPECT_DOUBLE_EQ(Funkcje.PoleCzworokata(0, 0, 1, 0, 0, 1, 1, 1), 1.0);
  EXPECT_DOUBLE_EQ(Funkcje.PoleCzworokataR({0, 0, 2, 0, 0, 2, 2, 2}), 4.0);
  const TTrojkatXY t{0, 0, 4, 0, 0, 4};
  EXPECT_TRUE(Funkcje.PunktWTrojkacie(t, 1, 1));
  EXPECT_TRUE(Funkcje.PunktWTrojkacie(t, 2, 2));   // on the boundary
  EXPECT_TRUE(Funkcje.PunktWTrojkacie(t, 0, 0));
  EXPECT_FALSE(Funkcje.PunktWTrojkacie(t, 3, 3));
  EXPECT_FALSE(Funkcje.PunktWTrojkacie(t, -0.1, 1));
  EXPECT_TRUE(Funkcje.PunktPrzyOdcinku(0, 0, 10, 0, 5, 0.5, 1));
  EXPECT_FALSE(Funkcje.PunktPrzyOdcinku(0, 0, 10, 0, 5, 1, 1));  // strictly inside
  EXPECT_TRUE(Funkcje.PunktPrzyTrojkacie(t, 4.5, 1, 1));
  EXPECT_TRUE(Funkcje.ZakresyNachodza(1, 3, 2, 5));
  EXPECT_FALSE(Funkcje.ZakresyNachodza(0, 10, 2, 5));
  EXPECT_FLOAT_EQ(Funkcje.MaxS(1, 2), 2);
  EXPECT_DOUBLE_EQ(Funkcje.Min3(3, -1, 2), -1);
}

TEST(GeometriaOkregi, LukPrzez3PunktyIProstaZLukiem) {
  auto l = Funkcje.LukPrzez3Punkty(0, 0, 1, 1, 2, 2);
  EXPECT_EQ(l.Promien, -1);
  l = Funkcje.LukPrzez3Punkty(1, 0, 0, 1, -1, 0);
  EXPECT_NEAR(l.SrodekX, 0, 1e-12);
  EXPECT_NEAR(l.SrodekY, 0, 1e-12);
  EXPECT_NEAR(l.Promien, 1, 1e-12);
  EXPECT_NEAR(l.KatPoczatku, 3 * kPi / 2, 1e-8);  // P1 = (1,0) seen from +y towards -x
  EXPECT_NEAR(l.KatKonca, kPi / 2 + 2 * kPi, 1e-8);
  // Independent check: every point lies on the circle.
  l = Funkcje.LukPrzez3Punkty(3, 7, 10, 2, -4, -1);
  for (auto [x, y] : {std::pair{3.0, 7.0}, {10.0, 2.0}, {-4.0, -1.0}}) {
    EXPECT_NEAR(std::hypot(x - l.SrodekX, y - l.SrodekY), l.Promien, 1e-9);
  }

  auto w = Funkcje.PrzeciecieProstejZLukiemXY(-10, 0, 10, 0, 0, 0, 5, 0, 6.283185308);
  EXPECT_EQ(w.Znaleziono1, 1);
  EXPECT_EQ(w.Znaleziono2, 1);
  EXPECT_NEAR(w.x1, -5, 1e-12);
  EXPECT_NEAR(w.x2, 5, 1e-12);
  EXPECT_NEAR(w.Kat1, kPi, 1e-6);
  // Tangent line: one point only when the discriminant is exactly 0.
  w = Funkcje.PrzeciecieProstejZLukiemXY(-10, 5, 10, 5, 0, 0, 5, 0, 1);
  EXPECT_EQ(w.Znaleziono1, 1);
  EXPECT_EQ(w.Znaleziono2, 0);
  // A vertical line through the centre: points only between y1 and y2.
  w = Funkcje.PrzeciecieProstejZLukiemXY(0, 0, 0, 10, 0, 0, 5, 0, 6);
  EXPECT_EQ(w.Znaleziono1, 1);
  EXPECT_NEAR(w.y1, 5, 1e-12);
  EXPECT_EQ(w.Znaleziono2, 0);
  // On-arc flags, arc through angle 0 (start 5.5, end 0.5 + 2pi).
  w = Funkcje.PrzeciecieProstejZLukiemXY(-10, 0, 10, 0, 0, 0, 5, 5.5, 0.5 + 6.283185308);
  EXPECT_EQ(w.NaLuku2, 1);  // angle 0
  EXPECT_EQ(w.NaLuku1, 0);  // angle pi

  EXPECT_NEAR(Funkcje.RzednaOkreguGorna(0, 10, 5, 3), 14, 1e-5);
  EXPECT_NEAR(Funkcje.RzednaOkreguDolna(0, 10, 5, 3), 6, 1e-5);

  // Tangent circles of y = 0 and y = x: below both and above both.
  const auto c1 = Funkcje.SrodekLukuStycznego1(0, 1, 0, 0, 1);
  EXPECT_NEAR(c1.y, -1, 1e-12);
  EXPECT_NEAR(std::fabs(c1.y - c1.x) / std::sqrt(2.0), 1, 1e-12);
  const auto c2 = Funkcje.SrodekLukuStycznego2(0, 1, 0, 0, 1);
  EXPECT_NEAR(c2.y, 1, 1e-12);
  EXPECT_NEAR(std::fabs(c2.y - c2.x) / std::sqrt(2.0), 1, 1e-12);
  const auto c3 = Funkcje.SrodekLukuStycznego2(1, 1, 0, 2, 1);  // parallel: no NaN
  EXPECT_TRUE(std::isfinite(c3.x) && std::isfinite(c3.y));
}

TEST(GeometriaBudowanie, RekordyOdcinkow) {
  const auto o = Funkcje.UtworzOdcinek(1, 2, 3, 4);
  const auto r = Funkcje.OdwrocOdcinek(o);
  EXPECT_EQ(r.x1, 3);
  EXPECT_EQ(r.y2, 2);
  const auto op = Funkcje.OdcinekZOpisem(o, 7, 1.5f, 9);
  EXPECT_EQ(op.Kod, 7);
  EXPECT_EQ(op.Znacznik, 9);
  EXPECT_EQ(op.x2, 3);
  const auto t = Funkcje.UtworzTrojkatOpis(1, 2, 0, 0, 1, 0, 0, 1, 3.f, 4, 5);
  EXPECT_EQ(t.FlagaB, 5);
  EXPECT_EQ(t.y3, 1);
  TWynikPrzeciecia w;
  w.x = 4;
  w.y = 5;
  EXPECT_EQ(Funkcje.PunktZWyniku(w).y, 5);
}

}  // namespace
}  // namespace tarvo2
