// Route computation: scenarios with the chainages of the main points and the messages.
#include <gtest/gtest.h>

#include <utility>

#include <cmath>

#include "tarvo2/core/plan_stan.h"
#include "trasa_test_wspolne.h"

namespace trasa_test {
namespace {

// Expected chainages of one vertex; zalom is its zero-based index in ZalomyTrasy. Without
// clothoids PK1 equals KK1 and PK2 equals KK2, and at the end of a straight all four are the same.
struct Pik5 {
  int zalom;
  double PK1, KK1, PK2, KK2;
};

// A negative pikKoncowy means the end chainage is not checked, and an empty piki skips the main
// points. komunikaty has no such escape: the whole list must match, order included.
struct Scenariusz {
  const char* nazwa;
  std::vector<TZalomDane> zalomy;
  uint8_t poprawna;
  double pikKoncowy;
  std::vector<Pik5> piki;  // chainages of the main points, 0.01 m
  std::vector<std::string> komunikaty;
};

// Plain arc R = 50 at (100, 0) between (0, 0) and (200, 100): T = 50 tan(pi/8), L = 50 pi/4.
const double kT50 = 50.0 * std::tan(M_PI / 8.0);
// The legs turn by 45 degrees, so T50 is 20.71 m and the arc 39.27 m.
const double kL50 = 50.0 * M_PI / 4.0;
// The clothoid corner R = 300, A = 150 of (0,0)-(1000,0)-(2000,1000): T1 = T2 = 162.068,
// clothoids of 75 m, arc 160.619 m.
const double kPK1 = 1000.0 - 162.068;
// Each clothoid is A^2 / R = 22500 / 300 = 75 m long and turns by 75 / 600 = 0.125 rad, which
// leaves 300 * (pi/4 - 0.25) = 160.619 m of arc. The four chainages come to 837.932, 912.932,
// 1073.551 and 1148.551.
const double kKK1 = kPK1 + 75.0;
const double kPK2 = kKK1 + 160.619;
const double kKK2 = kPK2 + 75.0;

// The message texts are compared byte for byte, so a change of wording in the program must be
// repeated here. Numbers after "poz." count vertices from 1, while those in the "Zmieniam R=0!"
// messages are zero-based indices.
std::vector<Scenariusz> Scenariusze() {
  // One zero clothoid parameter is reported, yet the route still counts as correct (poprawna is
  // 1), unlike a radius on an end vertex or on collinear points.
  const std::string jedenZ =
      "Załom  poz. 2. Jeden z parametrów (A1 lub A2)=0 drugi różny od zera, nie można obliczyć "
      "takiej krzywej przejściowej.";
  // Several rows sit close to a limit. With R = 180 the two tangents need 2 * 74.56 = 149.12 m of
  // a 141.42 m leg, so the curves overlap; with R = 170.7 they need 141.412 m and just fit.
  // Vertices 0.01 apart on both axes count as one place, while 0.02 on one axis makes a separate
  // vertex, and that route is 0.02 + 500 m long (a 3-4-5 leg).
  return {
      {"prosta", {Zalom(0, 0), Zalom(100, 0)}, 1, 100.0, {{1, 100, 100, 100, 100}}, {kBrakPrzekrojow}},
      {"luk",
       {Zalom(0, 0), Zalom(100, 0, 50), Zalom(200, 100)},
       1,
       (100.0 - kT50 + kL50) - kT50 + std::sqrt(20000.0),
       {{1, 100 - kT50, 100 - kT50, 100 - kT50 + kL50, 100 - kT50 + kL50}},
       {kBrakPrzekrojow}},
      {"klotoidy",
       {Zalom(0, 0), Zalom(1000, 0, 300, 150, 150), Zalom(2000, 1000)},
       1,
       kKK2 - 162.068 + std::sqrt(2.0) * 1000.0,
       {{1, kPK1, kKK1, kPK2, kKK2}},
       {kBrakPrzekrojow}},
      {"A1 zero, A2 150",
       {Zalom(0, 0), Zalom(1000, 0, 300, 0, 150), Zalom(2000, 1000)},
       1,
       -1.0,
       {},
       {jedenZ, kBrakPrzekrojow}},
      {"promien na koncach",
       {Zalom(0, 0, 30), Zalom(100, 0), Zalom(200, 50, 20)},
       0,
       -1.0,
       {},
       {"Nie można wpisywać łuku na początku trasy! Zmieniam R=0!",
        "Nie można wpisywać łuku na końcu trasy! Zmieniam R=0! Załom 2."}},
      {"wspolliniowe",
       {Zalom(0, 0), Zalom(50, 50, 100), Zalom(100, 100)},
       0,
       -1.0,
       {},
       {"Nie można wpisywać łuku pomiędzy 3 punkty znajdujęce się na jednej prostej! Zmieniam "
        "R=0! Załom 1."}},
      {"wspolliniowe pionowo",
       {Zalom(10, 0), Zalom(10.005, 50, 100), Zalom(10, 100)},
       0,
       -1.0,
       {},
       {"Nie można wpisywać łuku pomiędzy 3 punkty znajdujęce się na jednej prostej! Zmieniam "
        "R=0! Załom 1."}},
      {"luki zachodza",
       {Zalom(0, 0), Zalom(100, 0, 180, 0, 0, "A"), Zalom(200, 100, 180, 0, 0, "B"),
        Zalom(400, 100)},
       0,
       -1.0,
       {},
       {" Załom A poz. 2 oraz  załom B poz. 3 Zachodzą na siebie"}},
      {"luki stykaja sie",
       {Zalom(-200, 0), Zalom(100, 0, 170.7), Zalom(200, 100, 170.7), Zalom(500, 100)},
       1,
       -1.0,
       {},
       {kBrakPrzekrojow}},
      {"jeden zalom", {Zalom(5, 5)}, 0, -1.0, {}, {"Definicja trasy musi składać się z min 2 punktów!"}},
      // Two vertices in a row at one place (a project written before the editors refused
      // them): without the check the curves at them lose their clothoids and the route grows.
      {"dwa zalomy w jednym punkcie",
       {Zalom(0, 0), Zalom(1000, 0, 300, 150, 150, "A"), Zalom(1000.005, 0.004, 300, 150, 150, "B"),
        Zalom(2000, 1000)},
       0,
       -1.0,
       {},
       {" Załom A poz. 2 oraz  załom B poz. 3 w tym samym punkcie"}},
      {"poczatek w jednym punkcie",
       {Zalom(7500000, 5800000, 0, 0, 0, "P"), Zalom(7500000.01, 5800000.01, 0, 0, 0, "Q"),
        Zalom(7500300, 5800400)},
       0,
       -1.0,
       {},
       {" Załom P poz. 1 oraz  załom Q poz. 2 w tym samym punkcie"}},
      {"2 cm obok to osobny zalom",
       {Zalom(7500000, 5800000), Zalom(7500000.02, 5800000), Zalom(7500300.02, 5800400)},
       1,
       500.02,
       {},
       {kBrakPrzekrojow}},
  };
}

class ScenariuszeTrasy : public TrasaTest, public ::testing::WithParamInterface<Scenariusz> {};

TEST_P(ScenariuszeTrasy, PikietazeIKomunikaty) {
  const Scenariusz& s = GetParam();
  Oblicz(s.zalomy);
  EXPECT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, s.poprawna);
  // Expected for refused routes too: this flag tells that the computation has run, not that its
  // result is usable.
  EXPECT_EQ(DaneUstawieniaTrasy.TrasaAktualna, 1);
  EXPECT_EQ(Komunikaty(), s.komunikaty);
  if (s.pikKoncowy >= 0.0) {
    EXPECT_NEAR(DaneUstawieniaTrasy.PikKoncowy, s.pikKoncowy, 0.01);
  }
  for (const Pik5& p : s.piki) {
    const TZalomTrasy& z = ZalomyTrasy[p.zalom];
    EXPECT_NEAR(z.PikPK1, p.PK1, 0.01);
    EXPECT_NEAR(z.PikKK1, p.KK1, 0.01);
    EXPECT_NEAR(z.PikPK2, p.PK2, 0.01);
    EXPECT_NEAR(z.PikKK2, p.KK2, 0.01);
  }
  if (s.poprawna == 1) {
    // invariants of a computed route
    const auto& zt = ZalomyTrasy;
    // The end vertices carry no curve, so all main points of the first one fall on the start
    // chainage and the last one closes the route.
    EXPECT_EQ(zt.front().PikPK1, DaneUstawieniaTrasy.PikPoczatkowy);
    EXPECT_EQ(zt.front().PikKK2, DaneUstawieniaTrasy.PikPoczatkowy);
    EXPECT_EQ(zt.back().PikKK2, DaneUstawieniaTrasy.PikKoncowy);
    // A curve may begin exactly where the previous one ends, but not before it.
    for (size_t i = 1; i < zt.size(); ++i) EXPECT_LE(zt[i - 1].PikKK2, zt[i].PikPK1);
  }
}

INSTANTIATE_TEST_SUITE_P(Trasa, ScenariuszeTrasy, ::testing::ValuesIn(Scenariusze()),
                         [](const auto& info) {
                           // gtest accepts only letters, digits and underscores here, so "A1 zero,
                           // A2 150" becomes "A1_zero__A2_150". Names must stay distinct after the
                           // replacement.
                           std::string n = info.param.nazwa;
                           for (char& c : n) {
                             // The cast matters: std::isalnum is undefined for negative char
                             // values.
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return n;
                         });

TEST_F(TrasaTest, RadiusOnEndVertexIsReportedAgainAtNextComputation) {
  Oblicz({Zalom(0, 0, 30), Zalom(100, 0)});
  ASSERT_EQ(Komunikaty().size(), 1u);
  EXPECT_EQ(ZalomyDane[0].R, 30.0f);  // the entered table keeps it
  OblTrasa.ObliczTrase();
  // Still one message, not two: the list starts empty at each computation, and the radius kept in
  // ZalomyDane triggers the report again.
  EXPECT_EQ(Komunikaty().size(), 1u);
  EXPECT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 0);
}

TEST_F(TrasaTest, OffsetInWholeTenThousands) {
  Oblicz({Zalom(5600123.4, 7432987.6), Zalom(5600223.4, 7432987.6)});
  EXPECT_EQ(DaneUstawieniaTrasy.PrzesuniecieX, 5600000.0);
  EXPECT_EQ(DaneUstawieniaTrasy.PrzesuniecieY, 7430000.0);
  EXPECT_NEAR(ZalomyTrasy[0].x, 123.4, 1e-6);
  EXPECT_NEAR(ZalomyTrasy[0].y, 2987.6, 1e-6);
  // the offset follows the first vertex at every computation
  ZalomyDane[0].WspY = 19999.5;
  // WspY supplies the route's x and WspX its y. 19999.5 less 10000 leaves 9999.5, above the 9999
  // limit, so a second step is taken and the local x becomes -0.5; the negative WspX needs no
  // offset.
  ZalomyDane[1].WspY = 20099.5;
  ZalomyDane[0].WspX = ZalomyDane[1].WspX = -5.0;
  OblTrasa.ObliczTrase();
  EXPECT_EQ(DaneUstawieniaTrasy.PrzesuniecieX, 20000.0);
  EXPECT_EQ(DaneUstawieniaTrasy.PrzesuniecieY, 0.0);
  EXPECT_NEAR(ZalomyTrasy[0].x, -0.5, 1e-9);
  EXPECT_NEAR(DaneUstawieniaTrasy.MinX, -0.5, 1e-9);
  EXPECT_NEAR(DaneUstawieniaTrasy.MaxX, 99.5, 1e-9);
}

// The offset is the number of whole 10000 steps that bring the coordinate to 9999 or below,
// also for coordinates far beyond any survey (the computation ends and stays exact).
TEST_F(TrasaTest, OffsetOfAnyCoordinateInOneStep) {
  // The pairs straddle the limit: 19999.0 leaves exactly 9999 after one step, 19999.5 needs two.
  // Negative values get offset 0. Taking off 10000 at a time would need about 1e11 rounds for
  // 1e15.
  const std::pair<double, double> przypadki[] = {
      {9999.0, 0.0},      {9999.5, 10000.0},  {19999.0, 10000.0}, {19999.5, 20000.0},
      {20000.0, 20000.0}, {5400000.0, 5400000.0}, {-25000.0, 0.0},
      {1e15, 1e15},       {1e15 + 12345.0, 1e15 + 10000.0}};
  for (const auto& [v, oczekiwane] : przypadki) {
    Oblicz({Zalom(v, 0.0), Zalom(v + 100.0, 0.0)});
    // Exact equality is fair, as a double holds whole numbers exactly up to 2^53, about 9e15.
    EXPECT_EQ(DaneUstawieniaTrasy.PrzesuniecieX, oczekiwane) << v;
    EXPECT_LE(v - DaneUstawieniaTrasy.PrzesuniecieX, 9999.0) << v;
  }
}

TEST_F(TrasaTest, ResizedTableGetsStartChainageOnFirstVertex) {
  // Leftovers from a longer route: the table must shrink to two rows, and neither the 777
  // chainages nor the arc flag may survive in the first one.
  ZalomyTrasy.assign(3, TZalomTrasy{});
  ZalomyTrasy[0].PikPK1 = ZalomyTrasy[0].PikKK1 = 777.0f;
  ZalomyTrasy[0].JestLuk = 1;
  Oblicz({Zalom(0, 0), Zalom(100, 0)}, 50.0f);
  EXPECT_EQ(ZalomyTrasy[0].PikPK1, 50.0f);
  EXPECT_EQ(ZalomyTrasy[0].PikKK1, 50.0f);
  EXPECT_EQ(ZalomyTrasy[0].PikZalomu, 50.0);
  EXPECT_EQ(ZalomyTrasy[0].JestLuk, 0);
  EXPECT_NEAR(DaneUstawieniaTrasy.PikKoncowy, 150.0, 1e-4);
}

TEST_F(TrasaTest, WideningRuleOfTheRouteTable) {
  DaneUstawieniaTrasy.PoszerzenieLDomyslne = 0.7f;
  auto z = Zalom(100, 0, 50);
  // -1000 is replaced by the default of 0.7, whereas -999 on the other side passes through
  // unchanged and so does not ask for the default.
  z.PoszerzenieL = -1000.0f;
  z.PoszerzenieP = -999.0f;
  Oblicz({Zalom(0, 0), z, Zalom(200, 100)});
  EXPECT_EQ(ZalomyTrasy[1].PoszerzenieL, 0.7f);
  EXPECT_EQ(ZalomyTrasy[1].PoszerzenieP, -999.0f);
}

TEST_F(TrasaTest, ChangedClothoidParameterIsReported) {
  Oblicz({Zalom(0, 0), Zalom(1000, 0, 300, 250, 150), Zalom(2000, 1000)});
  const auto k = Komunikaty();
  ASSERT_EQ(k.size(), 2u);
  EXPECT_EQ(k[0],
            "Załom  poz. 2.  Zmieniono parametr A1 klotoidy najazdowej z 250.00 na   A1=200.62");
  EXPECT_NEAR(ZalomyTrasy[1].Klotoida1.A, 200.622, 0.01);
}

TEST_F(TrasaTest, DesignParametersByChainage) {
  TabPdk.assign(3, TParametryProjWiersz{});
  TabPdk[1].Pik = 100.0f;
  TabPdk[1].Vp = 70.0f;
  TabPdk[2].Pik = 200.0f;
  TabPdk[2].Vp = 90.0f;
  TParametryProjWiersz w;
  // Before the first row that row's values apply, but Pik in the result is the chainage asked for.
  OblTrasa.ParametryProjNaPik(-5.0f, w);
  EXPECT_EQ(w.Vp, 50.0f);
  EXPECT_EQ(w.Pik, -5.0f);
  // Values hold from their row up to the next one without interpolation: 70 here, not 80.
  OblTrasa.ParametryProjNaPik(150.0f, w);
  EXPECT_EQ(w.Vp, 70.0f);
  // At exactly a row's chainage the new row already applies, and this variant sets the global Vp
  // instead of filling a row.
  OblTrasa.UstawParametryProjNaPik(200.0);
  EXPECT_EQ(Vp, 90.0f);
}

TEST_F(TrasaTest, AfterReadingOnlyTheGeometry) {
  ZalomyDane = {Zalom(0, 0), Zalom(1000, 0, 300, 150, 150), Zalom(2000, 1000)};
  // Both flags are cleared beforehand to show that the call leaves them alone: it fills the vertex
  // geometry and chainages but builds no ramps.
  DaneUstawieniaTrasy.TrasaPoprawna = 0;
  DaneUstawieniaTrasy.TrasaAktualna = 0;
  EXPECT_TRUE(OblTrasa.ObliczTrasePoWczytaniu());
  EXPECT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 0);
  EXPECT_EQ(DaneUstawieniaTrasy.TrasaAktualna, 0);
  EXPECT_TRUE(RampyT.empty());
  EXPECT_NEAR(ZalomyTrasy[1].PikPK1, kPK1, 0.01);
  ZalomyDane.clear();
  // An empty vertex table is the failure case.
  EXPECT_FALSE(OblTrasa.ObliczTrasePoWczytaniu());
}

TEST_F(TrasaTest, VertexPreview) {
  TZalomDane z = Zalom(1000, 0, 300, 150, 150);
  TZalomTrasy w;
  OblTrasa.ObliczZalomPodglad(z, {0, 0}, {2000, 1000}, w);
  EXPECT_EQ(w.JestKlotoida, 1);
  EXPECT_NEAR(w.PunktPK1.x, 837.932, 1e-3);
  TZalomTrasy wynik;
  // The chainage is counted from the given previous point: 0 plus the 837.932 m from (0, 0) to
  // PunktPK1.
  OblTrasa.PikietazeZalomu(w, wynik, 0.0f, {0, 0});
  EXPECT_NEAR(wynik.PikPK1, kPK1, 0.01);
  EXPECT_NEAR(wynik.PikKK2, kKK2, 0.01);
  // w is reused, so the label and angle checked below must be written even when there is no curve
  // to compute.
  z.R = 0;
  OblTrasa.ObliczZalomPodglad(z, {0, 0}, {2000, 1000}, w);
  EXPECT_EQ(w.Etykieta, " BRAK KŁ");
  EXPECT_NEAR(w.KatZwrotu, M_PI / 4.0, 1e-9);
}

TEST_F(TrasaTest, HooksAreCalledWhereTheComputationNeedsThem) {
  int nmt = 0, trojkaty = 0;
  // The counters are captured by reference, so these hooks are valid only while this test body
  // runs.
  PolaczeniaTrasy.UzgodnijWspolrzedneNMT = [&] { ++nmt; };
  PolaczeniaTrasy.GenerujTrojkatyIWarstwice = [&] { ++trojkaty; };
  PolaczeniaTrasy.PrzekrojeObliczone = [] { return true; };
  Oblicz({Zalom(0, 0), Zalom(100, 0)});
  EXPECT_EQ(nmt, 1);
  EXPECT_EQ(trojkaty, 1);
  // With PrzekrojeObliczone returning true the usual kBrakPrzekrojow message is left out.
  EXPECT_TRUE(Komunikaty().empty());
  Oblicz({Zalom(0, 0)});
  EXPECT_EQ(trojkaty, 1);  // only after a successful computation
}

TEST_F(TrasaTest, LimitOfEarthworksFromSections) {
  // Switches the earthworks limit on before the computation that fills GranicaRobot.
  kTrasa.rGrRobot = true;
  PolaczeniaTrasy.PrzekrojeObliczone = [] { return true; };
  PolaczeniaTrasy.GranicePrzekrojow = [] {
    // Each row is a chainage with a left and a right offset; left is negative here but comes out
    // as y = +10 on a route heading along +x.
    return std::vector<TGranicaPrzekroju>{{0, -10, 12}, {50, -10, 12}, {100, -10, 12}};
  };
  Oblicz({Zalom(0, 0), Zalom(100, 0)});
  ASSERT_FALSE(GranicaRobot.empty());
  // left line 10 m to the left of the axis (north), right line 12 m to the right
  EXPECT_NEAR(GranicaRobot.front().y1, 10.0, 1e-6);
  // The first and last pieces are enough to see both sides, since the left line is stored before
  // the right one.
  EXPECT_NEAR(GranicaRobot.back().y2, -12.0, 1e-6);
}

}  // namespace
}  // namespace trasa_test
