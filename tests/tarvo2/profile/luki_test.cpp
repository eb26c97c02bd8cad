// Vertical curves against a circle computed here, and levels at a chainage.
#include <cmath>

#include "niweleta_test_wspolne.h"

using namespace tarvo2;

namespace {

// Centre of the circle of radius R tangent to both grade lines (independent construction:
// along the bisector of the angle at the vertex, at distance R / sin(half the angle)).
struct Okrag {
  double xc, yc;
};
Okrag SrodekNiezalezny(double x0, double y0, double x1, double y1, double x2, double y2, double R) {
  // Both rays start at the vertex and point outwards, so the sum of their unit vectors points to
  // the inside of the bend: down for a crest, up for a sag. Equal grades would make that sum zero
  // and the division by ld meaningless, so callers must pass differing grades.
  const double ux0 = x0 - x1, uy0 = y0 - y1, ux2 = x2 - x1, uy2 = y2 - y1;
  const double l0 = std::hypot(ux0, uy0), l2 = std::hypot(ux2, uy2);
  const double ax = ux0 / l0, ay = uy0 / l0, bx = ux2 / l2, by = uy2 / l2;
  double dx = ax + bx, dy = ay + by;  // bisector direction (inside the angle)
  const double ld = std::hypot(dx, dy);
  dx /= ld;
  dy /= ld;
  const double cosFull = ax * bx + ay * by;
  const double half = std::acos(cosFull) / 2.0;  // half the angle between the two rays
  // With grades of +1% and -1% the half angle falls about 0.01 rad short of a right angle, its
  // sine is about 0.99995, and R = 1000 gives a distance of 1000.05.
  const double dist = R / std::sin(half);          // vertex to centre
  return {x1 + dx * dist, y1 + dy * dist};
}

}  // namespace

TEST_F(NiweletaTest, WypuklyLukPrzykladRobocz) {
  ElementNiwelety e;
  // The arguments are three vertices as chainage and level pairs, then the radius. The grades
  // mirror each other about 100, so the centre and the highest point of the curve lie at that
  // chainage.
  ObliczLukPionowy(e, 0, 100, 100, 101, 200, 100, 1000);
  EXPECT_TRUE(e.JestLuk);
  EXPECT_TRUE(e.Wypukly);
  EXPECT_FALSE(e.Wklesly);
  EXPECT_TRUE(e.Ekstremum);
  EXPECT_NEAR(e.PikSrodka, 100.0, 1e-9);
  EXPECT_NEAR(101.0 - e.RzednaSrodka, 1000.05, 1e-3);
  EXPECT_NEAR(100.0 - e.PikPLK, e.PikKLK - 100.0, 1e-9);
  // T ~ R |g2 - g1| / 2 and B ~ T^2 / (2R)
  EXPECT_NEAR(e.T, 1000 * 0.02 / 2, 0.01);
  EXPECT_NEAR(e.B, 0.05, 1e-3);
  const Okrag o = SrodekNiezalezny(0, 100, 100, 101, 200, 100, 1000);
  EXPECT_NEAR(e.PikSrodka, o.xc, 1e-6);
  EXPECT_NEAR(e.RzednaSrodka, o.yc, 1e-6);
  // Spadek is in percent and belongs to the side before the vertex: a rise of 1 over 100 gives +1,
  // whereas the side after it falls.
  EXPECT_FLOAT_EQ(e.Spadek, 1.0f);
}

TEST_F(NiweletaTest, WkleslyLukSrodekPowyzej) {
  ElementNiwelety e;
  ObliczLukPionowy(e, 0, 100, 100, 99, 200, 100, 1000);
  EXPECT_TRUE(e.Wklesly);
  EXPECT_FALSE(e.Wypukly);
  // A coarse check that the centre is on the upper side, nearly a full radius above the vertex at
  // 99; the independent circle then checks it closely.
  EXPECT_GT(e.RzednaSrodka, 99.0 + 999.0);
  const Okrag o = SrodekNiezalezny(0, 100, 100, 99, 200, 100, 1000);
  EXPECT_NEAR(e.PikSrodka, o.xc, 1e-6);
  EXPECT_NEAR(e.RzednaSrodka, o.yc, 1e-6);
}

struct PrzypadekLuku {
  // The signs of the grades follow increasing chainage, so g1 > g2 makes a crest and g1 < g2 a
  // sag.
  double g1, g2, R;  // grades in percent, radius
  double tol;
};

class LukiTest : public NiweletaTest, public ::testing::WithParamInterface<PrzypadekLuku> {};

TEST_P(LukiTest, RzednaNaLukuJakOkragNiezalezny) {
  const auto c = GetParam();
  const double y1 = 200.0;
  // Each arm is 500 long, so a grade of 2% puts the first vertex 10 below the middle one. The
  // longest curve in the table, R = 20000 with grades 2 and -1.5, has T of about 350 and still
  // fits between the vertices.
  const double y0 = y1 - c.g1 / 100.0 * 500.0, y2 = y1 + c.g2 / 100.0 * 500.0;
  Niweleta({{1000, y0, 0}, {1500, y1, c.R}, {2000, y2, 0}});
  PrzeliczNiwelety();
  ASSERT_TRUE(wlNiw.Poprawna) << wlNiw.OpisBledu;
  const ElementNiwelety& e = ElementyNiwelety[1];
  const Okrag o = SrodekNiezalezny(1000, y0, 1500, y1, 2000, y2, c.R);
  // tangent length of the true arc and its usual approximation
  const double Tapprox = c.R * std::fabs(c.g2 - c.g1) / 100.0 / 2.0;
  EXPECT_NEAR(e.T, Tapprox, Tapprox * 0.01);
  const bool wypukly = c.g1 > c.g2;
  // Starts half a metre inside the curve and moves on by a seventh of its length, so the samples
  // stay between PLK and KLK.
  for (double x = e.PikPLK + 0.5; x < e.PikKLK; x += (e.PikKLK - e.PikPLK) / 7.0) {
    WynikRzednej w;
    RzednaNiweletyGlownej(w, x);
    ASSERT_TRUE(w.Poprawna);
    const double h = std::sqrt(c.R * c.R - (x - o.xc) * (x - o.xc));
    // A crest is the upper arc of its circle and a sag the lower one, hence the sign.
    const double oczek = wypukly ? o.yc + h : o.yc - h;
    EXPECT_NEAR(w.Rzedna, oczek, c.tol) << "x=" << x;
  }
  // at the vertex: below (crest) or above (sag) the tangents' intersection by B
  WynikRzednej w;
  RzednaNiweletyGlownej(w, 1500);
  EXPECT_NEAR(std::fabs(w.Rzedna - y1), e.B, c.tol);
  // the curve meets the tangents at PLK and KLK
  RzednaNiweletyGlownej(w, e.PikPLK);
  // At PLK the incoming grade g1 still applies and at KLK the outgoing g2 already does, so each
  // end is compared with its own tangent.
  EXPECT_NEAR(w.Rzedna, y1 + (e.PikPLK - 1500) * c.g1 / 100.0, c.tol);
  RzednaNiweletyGlownej(w, e.PikKLK);
  EXPECT_NEAR(w.Rzedna, y1 + (e.PikKLK - 1500) * c.g2 / 100.0, c.tol);
}

// The discriminant of the circle ordinate is held in single precision, so large radii carry
// an error of about a millimetre.
INSTANTIATE_TEST_SUITE_P(Tabela, LukiTest,
                         ::testing::Values(PrzypadekLuku{1, -1, 1000, 1e-4},
                                           PrzypadekLuku{-2, 3, 3000, 5e-4},
                                           PrzypadekLuku{4, 0.5, 5000, 5e-4},
                                           PrzypadekLuku{2, -1.5, 20000, 3e-3},
                                           PrzypadekLuku{-0.5, 0.7, 30000, 3e-3}));

TEST_F(NiweletaTest, RzedneNaPikietazuTabela) {
  Niweleta({{0, 100, 0}, {100, 101, 1000}, {200, 100, 0}, {300, 102, 0}});
  PrzeliczNiwelety();
  ASSERT_TRUE(wlNiw.Poprawna);
  struct P {
    double x;
    bool ok;
    double rze;
  };
  const ElementNiwelety& e1 = ElementyNiwelety[1];
  const std::vector<P> tab = {
      {-0.02, false, 100.0},                   // before the first vertex, beyond tolerance
      {-0.005, true, 100.0},                   // within 0.01
      {50.0, true, 100.5},                     // on the first tangent
      {e1.PikPLK, true, 100.0 + e1.PikPLK / 100},
      {250.0, true, 101.0},                    // on the tangent without curve
      {300.0, true, 102.0},                    // at the last
      {300.009, true, 102.0},
      {300.02, false, 102.0},                  // beyond, level of the last vertex
  };
  for (const auto& p : tab) {
    WynikRzednej w;
    // A preset that no row expects: it shows that the lookup writes a level even where it reports
    // the chainage as invalid.
    w.Rzedna = -1;
    RzednaNiweletyGlownej(w, p.x);
    EXPECT_EQ(w.Poprawna, p.ok) << p.x;
    EXPECT_NEAR(w.Rzedna, p.rze, 1e-6) << p.x;
    // The chainage asked for is handed back unchanged, not moved to the nearest end of the line.
    EXPECT_EQ(w.Pik, p.x);
  }
  // polygon ignores the curve
  WynikRzednej w;
  RzednaWielobokuNiwelety(w, 100.0);
  EXPECT_NEAR(w.Rzedna, 101.0, 1e-9);
  RzednaNiweletyGlownej(w, 100.0);
  // On the curve the level at the vertex is lower than the tangents' intersection by B, as this is
  // a crest.
  EXPECT_NEAR(w.Rzedna, 101.0 - e1.B, 1e-4);
}

TEST_F(NiweletaTest, DlugaNiweletaSzukanieBinarne) {
  std::vector<std::array<double, 3>> w;
  // 4001 vertices 10 apart, alternating between 100.0 and 100.5, so picking a neighbouring segment
  // gives a wrong level at the points tried. For x = 12345 the segment is 1234, rising from 100.0
  // to 100.5, and its middle is at 100.25.
  for (int k = 0; k <= 4000; ++k) w.push_back({k * 10.0, 100.0 + (k % 2) * 0.5, 0});
  Niweleta(w);
  PrzeliczNiwelety();
  ASSERT_TRUE(wlNiw.Poprawna);
  for (double x : {5.0, 12345.0, 39995.0, 20001.0}) {
    WynikRzednej r;
    RzednaNiweletyGlownej(r, x);
    const int k = static_cast<int>(x / 10.0);
    const double y0 = 100.0 + (k % 2) * 0.5, y1 = 100.0 + ((k + 1) % 2) * 0.5;
    EXPECT_NEAR(r.Rzedna, y0 + (y1 - y0) * (x - k * 10.0) / 10.0, 1e-9) << x;
  }
}

TEST_F(NiweletaTest, PromienMiedzyRownymiSpadkami) {
  // Both sides rise at 1%, so there is no bend for a circle to round. The message counts from 1,
  // so poz (2) is element 1.
  Niweleta({{0, 100, 0}, {100, 101, 500}, {200, 102, 0}});
  PrzeliczNiwelety();
  EXPECT_FALSE(wlNiw.Poprawna);
  EXPECT_EQ(wlNiw.OpisBledu,
            "Nie można wpisać promienia między tworzące o jednakowym spadku! poz (2)");
  EXPECT_TRUE(ElementyNiwelety[1].BladLuku);
  // The main line keeps the radius as entered, unlike the XYRO profile below, which resets it to
  // 0.
  EXPECT_FLOAT_EQ(ElementyNiwelety[1].R, 500.0f);
  WynikRzednej w;
  RzednaNiweletyGlownej(w, 50);
  // Chainage 50 lies on a plain tangent, yet the level is refused because the whole line is
  // invalid. The information text still describes the straight.
  EXPECT_FALSE(w.Poprawna);
  std::string info;
  InfoNiweletyPik(info, 50);
  EXPECT_NE(info.find("PROSTA"), std::string::npos);
  bool jest = false;
  for (const auto& b : bledy)
    jest = jest || b.tekst == "Niw GŁÓWNA: Nie można wpisać promienia między tworzące o "
                              "jednakowym spadku! poz (2)";
  EXPECT_TRUE(jest);

  // the same vertices in an XYRO profile stay valid, with R 0 and a message
  NiweletaXYRO p;
  p.Nazwa = "Rów";
  p.Liczba = 3;
  p.Wierzcholki[0] = {0, 100, 0, ""};
  p.Wierzcholki[1] = {100, 101, 500, ""};
  p.Wierzcholki[2] = {200, 102, 0, ""};
  NiweletyXYRO.push_back(p);
  // Emptied so that the count below covers just what the XYRO calculation reports.
  bledy.clear();
  ObliczNiweleteXYRONr(0);
  EXPECT_TRUE(NiweletyXYRO[0].Poprawna);
  EXPECT_FALSE(NiweletyXYRO[0].DoPrzeliczenia);
  EXPECT_FLOAT_EQ(NiweletyXYRO[0].Elementy[1].R, 0.0f);
  ASSERT_EQ(bledy.size(), 1u);
  EXPECT_EQ(bledy[0].tekst, "Niw. Rów: Nie można wpisać promienia między tworzące o jednakowym "
                            "spadku! poz (2)");
  EXPECT_EQ(bledy[0].flaga, 0);
}

TEST_F(NiweletaTest, NachodzaceLuki) {
  // The grades are 5%, -10% and about 3.3%, which gives tangent lengths of about 375 and 333,
  // while the two curved vertices lie 50 apart.
  Niweleta({{0, 100, 0}, {100, 105, 5000}, {150, 100, 5000}, {300, 105, 0}});
  PrzeliczNiwelety();
  EXPECT_FALSE(wlNiw.Poprawna);
  EXPECT_EQ(wlNiw.OpisBledu, "PROMIENIE (lub promień i wierzchołek) zachodzą na siebie!");
  // The error is marked on the second of the two curves, element 2, which the message numbers as
  // 3.
  EXPECT_TRUE(ElementyNiwelety[2].BladLuku);
  bool jest = false;
  for (const auto& b : bledy)
    jest = jest || b.tekst.rfind("Niw. GŁÓWNA: PROMIENIE (lub promień i wierzchołek) zachodzą na "
                                 "siebie! poz(3)", 0) == 0;
  EXPECT_TRUE(jest);
  // the editor's copy reports positions k and k + 1 with flag 1
  NiweletaXYROBiezaca = NiweletaXYRO{};
  NiweletaXYROBiezaca.Liczba = 4;
  NiweletaXYROBiezaca.Wierzcholki[0] = {0, 100, 0, ""};
  NiweletaXYROBiezaca.Wierzcholki[1] = {100, 105, 5000, ""};
  NiweletaXYROBiezaca.Wierzcholki[2] = {150, 100, 5000, ""};
  NiweletaXYROBiezaca.Wierzcholki[3] = {300, 105, 0, ""};
  ObliczElementyXYRO(true);
  EXPECT_FALSE(NiweletaXYROBiezaca.Poprawna);
  ASSERT_FALSE(KomunikatyXYRO.empty());
  EXPECT_EQ(KomunikatyXYRO.front().Tekst,
            "PROMIENIE (lub promień i wierzchołek) na pozycji 1 oraz 2 zachodzą na siebie.");
  EXPECT_EQ(KomunikatyXYRO.front().Flaga, 1);
}

TEST_F(NiweletaTest, JedenWierzcholekIUjemnyPromien) {
  Niweleta({{10, 100, 0}});
  PrzeliczNiwelety();
  // A single vertex still gets an element, with grade 0. The line is not valid, but no error text
  // is set.
  EXPECT_EQ(ElementyNiwelety.size(), 1u);
  EXPECT_FLOAT_EQ(ElementyNiwelety[0].Spadek, 0.0f);
  EXPECT_FALSE(wlNiw.Poprawna);
  EXPECT_EQ(wlNiw.OpisBledu, "");

  Niweleta({{0, 100, 0}, {100, 101, -300}, {200, 100, 0}});
  PrzeliczNiwelety();
  EXPECT_TRUE(wlNiw.Poprawna);
  // A negative radius means no curve: the vertex stays a plain bend and the line remains valid.
  EXPECT_FALSE(ElementyNiwelety[1].JestLuk);
}

TEST_F(NiweletaTest, ProfilXYZPrzerwa) {
  NiweletaXY& p = NiweletyXY[0];
  p.Liczba = 3;
  p.Punkty[0] = {0, 10};
  // PrzerwaXY in place of a level marks a gap. It must not enter the minimum, which stays at 10.
  p.Punkty[1] = {10, PrzerwaXY};
  p.Punkty[2] = {20, 12};
  ZakresNiweletyXYNr(0);
  EXPECT_DOUBLE_EQ(p.RzednaMin, 10);
  WynikRzednej w;
  RzednaNiweletyXYNr(0, w, 5);
  EXPECT_FALSE(w.Poprawna);
  // Between a point and a gap the result is invalid but carries the level of the point before it.
  // The gap point itself is invalid as well, and the line is valid again at the point after it.
  EXPECT_DOUBLE_EQ(w.Rzedna, 10);
  RzednaNiweletyXYNr(0, w, 10);
  EXPECT_FALSE(w.Poprawna);
  RzednaNiweletyXYNr(0, w, 20);
  EXPECT_TRUE(w.Poprawna);
  EXPECT_DOUBLE_EQ(w.Rzedna, 12);
  // Profile numbers on either side of the list must be refused without indexing it: level 0, with
  // the chainage still handed back.
  for (int32_t i : {-1, 2}) {
    RzednaNiweletyXYNr(i, w, 7);
    EXPECT_FALSE(w.Poprawna);
    EXPECT_EQ(w.Rzedna, 0);
    EXPECT_EQ(w.Pik, 7);
    RzednaNiweletyNr(i, w, 7);
    EXPECT_FALSE(w.Poprawna);
  }
}

TEST_F(NiweletaTest, TerenTolerancjaKonca) {
  Teren({{0, 50}, {100, 52}});
  PrzeliczNiwelety();
  WynikRzednej w;
  // The terrain end is tighter than the grade line's 0.01: 0.00005 past it is accepted, 0.0002 is
  // not, and both return the last level. Chainage 25 is a quarter of the way, so 50 + 2 / 4 =
  // 50.5.
  RzednaTerenuNiwelety(w, 100.00005);
  EXPECT_TRUE(w.Poprawna);
  EXPECT_DOUBLE_EQ(w.Rzedna, 52);
  RzednaTerenuNiwelety(w, 100.0002);
  EXPECT_FALSE(w.Poprawna);
  EXPECT_DOUBLE_EQ(w.Rzedna, 52);
  RzednaTerenuNiwelety(w, 25);
  EXPECT_NEAR(w.Rzedna, 50.5, 1e-9);
}
