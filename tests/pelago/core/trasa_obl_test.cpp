/*
 * Checks how a route is computed from its vertices and how it is then queried by chainage. Input
 * goes into the globals ZalomyDane and DaneUstawieniaTrasy; ObliczTrase turns it into ZalomyTrasy,
 * chainages, validity flags and Komunikaty, and the queries for points and directions answer from
 * that result. They therefore make sense only after ObliczTrase, or after the records have been
 * filled in by hand. Since the state is global, the fixture resets it before and after each test.
 * Lambdas put into the ports stand in for the report window and the cross-section data.
 */
#include "pelago/core/trasa_obl.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "pelago/core/funkcje.h"
#include "pelago/core/klotka.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_porty.h"
#include "pelago/core/zmienne_prog.h"

namespace pelago {
namespace {

TZalomDane Zal(const std::string& opis, double x, double y, float R = 0, float A1 = 0,
               float A2 = 0) {
  TZalomDane z;
  z.Opis = opis;
  z.X = x;
  z.Y = y;
  z.R = R;
  z.A1 = A1;
  z.A2 = A2;
  return z;
}

// The lambdas in the ports capture this fixture, so TearDown has to put the default ports back
// before the object goes away; otherwise a later call through a port would reach a destroyed opis.
class TrasaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PrzywrocDomyslnePortyZm();
    PrzywrocDomyslnePortyTr();
    ZmienneProg.NowyModel();
    PortyZm().DodajOpis = [this](const std::string& t) { opis.push_back(t); };
    PortyTr().WyczyscOpis = [this] { opis.clear(); };
  }
  void TearDown() override {
    PrzywrocDomyslnePortyZm();
    PrzywrocDomyslnePortyTr();
    ZmienneProg.NowyModel();
  }
  // The vertex count is stored apart from the vector and must be set together with it. PikPocz is
  // written on every call, so a start chainage left by an earlier call in the same test cannot
  // leak into the next.
  static void Oblicz(const std::vector<TZalomDane>& z, float pikPocz = 0.0f) {
    ZalomyDane = z;
    DaneUstawieniaTrasy.IloscZalomow = static_cast<int32_t>(z.size());
    DaneUstawieniaTrasy.PikPocz = pikPocz;
    OblTrasa.ObliczTrase();
  }
  std::vector<std::string> opis;
};

// NaN compares unequal even to itself, so the marker has to be tested with std::isnan and not with
// ==.
constexpr double kBrak = std::numeric_limits<double>::quiet_NaN();

TEST_F(TrasaTest, Scenarios) {
  struct Scenariusz {
    const char* nazwa;
    std::vector<TZalomDane> zalomy;
    float pikPocz;
    int poprawna;
    std::vector<TKomunikat> komunikaty;
    double pikKon;  // NaN: not checked
  };
  const std::string pocz = "Nie można wpisywać łuku na początku trasy! Zmieniam R=0!";
  // The messages count vertices in two ways. Those about a refused curve end in the index from 0,
  // so the second vertex is "1.", while those about a pair of vertices give "poz." from 1, so the
  // same vertex is "poz. 2".
  const std::string kon = "Nie można wpisywać łuku na końcu trasy! Zmieniam R=0! Załom ";
  const std::string prosta =
      "Nie można wpisywać łuku pomiędzy 3 punkty znajdujęce się na jednej prostej! Zmieniam "
      "R=0! Załom ";
  // A right-angle turn has a tangent equal to R, so two radii of 50 use up the 100 m side and are
  // refused, while 49.99 leaves 100 - 99.98 = 0.02 m. In "nakladanie" the turn of about 50.2
  // degrees gives tangents of about 93.7 m each on a side of only 78.1 m. In "dwa z lukami" the
  // curves at the ends are reported but the route stays valid, and its end is 20 + hypot(30, 40) =
  // 70.
  const Scenariusz tab[] = {
      {"pusta", {}, 0, 0, {}, kBrak},
      {"jeden", {Zal("A", 5, 5)}, 0, 0,
       {{0, 0, "Definicja trasy musi składać się z min 2 punktów!", 1}}, kBrak},
      {"dwa z lukami", {Zal("A", 100, 200, 50), Zal("B", 130, 240, 60)}, 20, 1,
       {{100, 200, pocz, 1}, {130, 240, kon + "1.", 1}}, 70.0},
      {"promien 0.011", {Zal("A", 0, 0, 0.011f), Zal("B", 0, 80)}, 0, 1, {}, 80.0},
      {"wspolliniowe pionowo", {Zal("A", 0, 0), Zal("B", 0, 50, 100), Zal("C", 0, 120)}, 0, 0,
       {{0, 50, prosta + "1.", 1}}, kBrak},
      {"wspolliniowe ukosnie", {Zal("A", 0, 0), Zal("B", 50, 25, 100), Zal("C", 120, 60)}, 0, 0,
       {{50, 25, prosta + "1.", 1}}, kBrak},
      {"bez luku R 0.01", {Zal("A", 0, 0), Zal("B", 100, 0, 0.01f), Zal("C", 100, 100)}, 0, 1,
       {}, 200.0},
      {"start 1000", {Zal("A", 0, 0), Zal("B", 100, 0), Zal("C", 100, 100)}, 1000, 1, {},
       1200.0},
      // Two right-angle arcs whose tangents fill the straight between them exactly, and the
      // same 0.02 m apart.
      {"styk krzywych",
       {Zal("A", 0, 0), Zal("B", 100, 0, 50), Zal("C", 100, 100, 50), Zal("D", 0, 100)}, 0, 0,
       {{100, 0, " Załom B poz. 2 oraz  załom C poz. 3 Zachodzą na siebie", 1}}, kBrak},
      {"krzywe 0.02 od siebie",
       {Zal("A", 0, 0), Zal("B", 100, 0, 49.99f), Zal("C", 100, 100, 49.99f), Zal("D", 0, 100)},
       0, 1, {}, 300.0 - 4 * 49.99 + 2 * 49.99 * 1.570796327},
      {"nakladanie",
       {Zal("A", 0, 0), Zal("P", 100, 0, 200), Zal("Q", 150, 60, 200), Zal("D", 300, 60)}, 0, 0,
       {{100, 0, " Załom P poz. 2 oraz  załom Q poz. 3 Zachodzą na siebie", 1}}, kBrak},
      // Two vertices in a row at one place (a model written before the editors refused them):
      // without the check the curves at them lose their clothoids and the route grows.
      {"dwa zalomy w jednym punkcie",
       {Zal("A", 0, 0), Zal("B", 100, 0, 50, 30, 30), Zal("C", 100.005, 0.004, 50, 30, 30),
        Zal("D", 200, 100)},
       0, 0, {{100, 0, " Załom B poz. 2 oraz  załom C poz. 3 w tym samym punkcie", 1}}, kBrak},
      {"dwa punkty w jednym miejscu",
       {Zal("A", 7500000, 5800000), Zal("B", 7500000.01, 5800000.01)}, 0, 0,
       {{7500000, 5800000, " Załom A poz. 1 oraz  załom B poz. 2 w tym samym punkcie", 1}},
       kBrak},
      {"2 cm obok to osobny zalom",
       {Zal("A", 7500000, 5800000), Zal("B", 7500000.02, 5800000), Zal("C", 7500300.02, 5800400)},
       0, 1, {}, 500.02},
  };
  for (const Scenariusz& s : tab) {
    ZmienneProg.NowyModel();
    Oblicz(s.zalomy, s.pikPocz);
    EXPECT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, s.poprawna) << s.nazwa;
    // A refused route still counts as up to date: TrasaAktualna says that the computation has run,
    // TrasaPoprawna whether its result can be used.
    EXPECT_EQ(DaneUstawieniaTrasy.TrasaAktualna, 1) << s.nazwa;
    // This has to be an ASSERT, because the loop below uses Komunikaty's count to index the
    // expected list.
    ASSERT_EQ(Komunikaty.Ilosc, static_cast<int32_t>(s.komunikaty.size())) << s.nazwa;
    for (int32_t i = 0; i < Komunikaty.Ilosc; ++i) {
      const TKomunikat& k = Komunikaty[i];
      const TKomunikat& o = s.komunikaty[static_cast<std::size_t>(i)];
      EXPECT_EQ(k.Tekst, o.Tekst) << s.nazwa;
      EXPECT_FLOAT_EQ(k.X, o.X) << s.nazwa;
      EXPECT_FLOAT_EQ(k.Y, o.Y) << s.nazwa;
      EXPECT_EQ(k.Flaga, 1) << s.nazwa;
    }
    // Nothing in this loop empties opis, so the sizes agree only if the code under test also calls
    // WyczyscOpis between scenarios; otherwise the lines would pile up from one to the next.
    EXPECT_EQ(opis.size(), s.komunikaty.size()) << s.nazwa;  // each also in the report window
    if (!std::isnan(s.pikKon)) {
      EXPECT_NEAR(DaneUstawieniaTrasy.PikKon, s.pikKon, 1e-3) << s.nazwa;
    }
  }
}

TEST_F(TrasaTest, VertexWithoutCurveAndTheStartChainage) {
  Oblicz({Zal("A", 0, 0), Zal("B", 100, 0, 0.01f), Zal("C", 100, 100)}, 1000);
  const TZalomTrasy& a = ZalomyTrasy[0];
  // With no curve at the first vertex all its characteristic points fall together, so each
  // chainage equals the start value.
  for (double p : {a.PikW, a.PikPK1, a.PikKK1, a.PikPLK, a.PikSLK, a.PikKLK, a.PikPK2, a.PikKK2})
    EXPECT_DOUBLE_EQ(p, 1000.0);
  // A radius of 0.01 counts as no curve: the vertex keeps its place at 1000 + 100 and its curve
  // points collapse onto it.
  const TZalomTrasy& b = ZalomyTrasy[1];
  EXPECT_EQ(b.Etykieta, " R=0");
  EXPECT_EQ(b.JestLuk, 0);
  EXPECT_DOUBLE_EQ(b.PikW, 1100.0);
  EXPECT_DOUBLE_EQ(b.PikPK1, 1100.0);
  // The label is placed 10 to the right of the vertex and 10 below it, so (100, 0) gives (110,
  // -10).
  EXPECT_DOUBLE_EQ(b.OpisX, 110.0);
  EXPECT_DOUBLE_EQ(b.OpisY, -10.0);
  // From the direction angles: B->A (pi) minus C->B (3pi/2).
  EXPECT_NEAR(b.Gamma, kPI - k3PI2, 1e-9);
  EXPECT_DOUBLE_EQ(ZalomyTrasy[2].PikKK2, 1200.0);
  // A radius of 0.02 gets the layout.
  Oblicz({Zal("A", 0, 0), Zal("B", 100, 0, 0.02f), Zal("C", 100, 100)});
  EXPECT_EQ(ZalomyTrasy[1].JestLuk, 1);
  EXPECT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
}

TEST_F(TrasaTest, WideningsAndTheShift) {
  DaneUstawieniaTrasy.PoszL = 0.7f;
  DaneUstawieniaTrasy.PoszP = 0.4f;
  TZalomDane w = Zal("B", 1100, 2000, 50);
  // A widening of -1000 means "take the value of the whole route", here 0.7. The -999 on the other
  // side is already an ordinary value and must come through unchanged.
  w.PoszL = -1000.0f;
  w.PoszP = -999.0f;
  ZalomyDane = {Zal("A", 1000, 2000), w, Zal("C", 1100, 2100)};
  DaneUstawieniaTrasy.IloscZalomow = 3;
  // The shift is subtracted from the input coordinates, so (1100, 2000) becomes (100, 0). The
  // extents checked below are in the shifted system too.
  DaneUstawieniaTrasy.PrzesX1 = 1000.0;
  DaneUstawieniaTrasy.PrzesY1 = 2000.0;
  OblTrasa.ObliczTrase();
  ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
  EXPECT_FLOAT_EQ(ZalomyTrasy[1].PoszL, 0.7f);
  EXPECT_FLOAT_EQ(ZalomyTrasy[1].PoszP, -999.0f);
  EXPECT_DOUBLE_EQ(ZalomyTrasy[1].X, 100.0);
  EXPECT_DOUBLE_EQ(ZalomyTrasy[1].Y, 0.0);
  EXPECT_DOUBLE_EQ(DaneUstawieniaTrasy.Xmax, 100.0);
  EXPECT_DOUBLE_EQ(DaneUstawieniaTrasy.Ymax, 100.0);
  EXPECT_DOUBLE_EQ(DaneUstawieniaTrasy.Xmin, 0.0);
  // Bare arc of 90 degrees: tangent R, arc R pi/2.
  const TZalomTrasy& b = ZalomyTrasy[1];
  EXPECT_NEAR(b.T, 50.0, 1e-9);
  EXPECT_NEAR(b.PikPLK, 50.0, 1e-9);
  EXPECT_NEAR(b.PikKLK, 50.0 + 50.0 * kPI2, 1e-6);
  // Without clothoids the outer curve points must coincide with the ends of the arc, so code that
  // walks from PK1 to KK2 meets clothoids of zero length.
  EXPECT_EQ(b.PunktPK1, b.PunktPLK);
  EXPECT_EQ(b.PunktKK2, b.PunktKLK);
  // Straight 50, arc 78.54 and the remaining 50 of the second side: about 178.54.
  EXPECT_NEAR(DaneUstawieniaTrasy.PikKon, 50.0 + 50.0 * kPI2 + 50.0, 1e-3);
}

TEST_F(TrasaTest, DesignParametersByChainage) {
  TabPdk.Oproznij();
  // Empty table: the new-model row.
  TParametryProjWiersz w = OblTrasa.ParametryProjNaPik(10.0f);
  EXPECT_FLOAT_EQ(w.V, 50.0f);
  EXPECT_FLOAT_EQ(w.Hmin, 0.5f);
  EXPECT_FLOAT_EQ(w.Pik, 10.0f);
  // After the leading 0 a row holds Pik and V, then the values that UstawParametryProjNaPik copies
  // to ParamP, ParamK, ParamB, ParamI, OdsunHmax and OdsunHmin, in that order.
  TabPdk.Dodaj(TParametryProjWiersz{0, 0.0f, 50.0f, 0.009f, 0.5f, 3.0f, 0.05f, 2.5f, 0.5f});
  TabPdk.Dodaj(TParametryProjWiersz{0, 500.0f, 70.0f, 0.008f, 0.4f, 3.5f, 0.04f, 2.0f, 0.3f});
  // A row takes effect at its own chainage inclusive: 499.9 still gets the first row, 500.0
  // already the second.
  EXPECT_FLOAT_EQ(OblTrasa.ParametryProjNaPik(499.9f).V, 50.0f);
  EXPECT_FLOAT_EQ(OblTrasa.ParametryProjNaPik(500.0f).V, 70.0f);
  OblTrasa.UstawParametryProjNaPik(500.0);
  EXPECT_FLOAT_EQ(VProj, 70.0f);
  EXPECT_FLOAT_EQ(ParamK, 0.4f);
  EXPECT_FLOAT_EQ(ParamP, 0.008f);
  EXPECT_FLOAT_EQ(ParamB, 3.5f);
  EXPECT_FLOAT_EQ(ParamI, 0.04f);
  EXPECT_FLOAT_EQ(OdsunHmin, 0.3f);
  EXPECT_FLOAT_EQ(OdsunHmax, 2.0f);
  // Out of order: the last row in table order not above the chainage wins; row 0 applies
  // below the second row whatever its own chainage.
  TabPdk.Dodaj(TParametryProjWiersz{0, 100.0f, 40.0f, 0.009f, 0.5f, 3.0f, 0.05f, 2.5f, 0.5f});
  // The chainages now stand as 0, 500, 100. All are below 600, so the third row wins with 40,
  // although 500 is nearer.
  EXPECT_FLOAT_EQ(OblTrasa.ParametryProjNaPik(600.0f).V, 40.0f);
  TabPdk[0].Pik = 300.0f;
  // At 50 none of the chainages 300, 500 and 100 has been reached, and row 0 is the fallback.
  EXPECT_FLOAT_EQ(OblTrasa.ParametryProjNaPik(50.0f).V, 50.0f);
}

// A route east along the first axis turning left at (500, 0) with clothoids.
class StacjeTest : public TrasaTest {
 protected:
  // The base SetUp must come first, since it resets the model that the route is then written into.
  // The turn is 0.6 rad; each clothoid is 100 * 100 / 200 = 50 m long and turns 0.125, which
  // leaves 0.35 rad, or 70 m, for the arc. A fatal failure here keeps the test body from running.
  void SetUp() override {
    TrasaTest::SetUp();
    const double a = 0.6;
    Oblicz({Zal("A", 0, 0), Zal("W", 500, 0, 200, 100, 100),
            Zal("B", 500 + 400 * std::cos(a), 400 * std::sin(a))});
    ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
  }
};

TEST_F(StacjeTest, PointsAgainstTheGeometry) {
  const TZalomTrasy& w = ZalomyTrasy[1];
  ASSERT_EQ(w.JestKlotoida, 1);
  // Ends clamped 0.001 inside.
  TPunktXY p = OblTrasa.PunktTrasyNaPik(-5.0);
  EXPECT_NEAR(p.X, 0.001, 1e-9);
  EXPECT_NEAR(p.Y, 0.0, 1e-9);
  const double kon = DaneUstawieniaTrasy.PikKon;
  p = OblTrasa.PunktTrasyNaPik(kon + 10.0);
  const TPunktXY b{ZalomyTrasy[2].X, ZalomyTrasy[2].Y};
  EXPECT_NEAR(std::hypot(p.X - b.X, p.Y - b.Y), 0.001, 1e-4);
  // Exactly at PK1 on the straight, at KK1 on the arc.
  p = OblTrasa.PunktTrasyNaPik(w.PikPK1);
  EXPECT_NEAR(p.X, w.PunktPK1.X, 1e-9);
  EXPECT_NEAR(p.Y, w.PunktPK1.Y, 1e-9);
  p = OblTrasa.PunktTrasyNaPik(w.PikKK1);
  // (the arc starts where the truncated series ends, within the series' truncation)
  EXPECT_NEAR(p.X, w.PunktKK1.X, 1e-5);
  EXPECT_NEAR(p.Y, w.PunktKK1.Y, 1e-5);
  // The straight's chainage is the distance travelled.
  p = OblTrasa.PunktTrasyNaPik(123.0);
  EXPECT_NEAR(p.X, 123.0, 1e-6);
  EXPECT_NEAR(p.Y, 0.0, 1e-9);
  // On the entry clothoid: the point of the clothoid of parameter 100 started at PK1 eastwards,
  // by its series written out here (terms well below the tolerance dropped).
  const double s = 20.0, A = 100.0;
  p = OblTrasa.PunktTrasyNaPik(w.PikPK1 + s);
  // At s = 20 the correction in x is 0.0008 and the second term of y about 4e-6, both above the
  // tolerance of 1e-6; the next term of x is near 1e-8 and can be dropped.
  const double xl = s - std::pow(s, 5) / (40 * std::pow(A, 4));
  const double yl = std::pow(s, 3) / (6 * A * A) - std::pow(s, 7) / (336 * std::pow(A, 6));
  EXPECT_NEAR(p.X, w.PunktPK1.X + xl, 1e-6);
  EXPECT_NEAR(p.Y, w.PunktPK1.Y + yl, 1e-6);
  // On the arc: at distance R from the centre, the arc's length matching the chainage.
  p = OblTrasa.PunktTrasyNaPik((w.PikKK1 + w.PikPK2) / 2);
  EXPECT_NEAR(std::hypot(p.X - w.XS, p.Y - w.YS), 200.0, 1e-6);
  const double ch = std::hypot(p.X - w.PunktKK1.X, p.Y - w.PunktKK1.Y);
  // The probe is halfway along the arc, so it lies L / 2 from KK1; a chord over an arc of length d
  // is 2R sin(d / 2R), hence L / 4 in the sine.
  EXPECT_NEAR(ch, 2 * 200.0 * std::sin(w.L / 4 / 200.0), 1e-6);
  // Offset +5 to the right of the eastward straight is 5 m south.
  p = OblTrasa.PunktOdsunietyNaPik(100.0, 5.0);
  EXPECT_NEAR(p.X, 100.0, 1e-6);
  EXPECT_NEAR(p.Y, -5.0, 1e-6);
  const TPunktIOdsuniecie po = OblTrasa.PunktIOdsuniecieNaPik(100.0, -2.0);
  EXPECT_NEAR(po.Y, 0.0, 1e-9);
  // A negative offset goes to the left, here north, while the point on the axis itself stays at y
  // = 0.
  EXPECT_NEAR(po.YO, 2.0, 1e-6);
}

// The queries remember their last answers and element ranges: the answers must not depend on the
// order of the questions, and a recomputed route answers anew.
TEST_F(StacjeTest, AnswersDoNotDependOnTheOrderOfQuestions) {
  const TZalomTrasy& w = ZalomyTrasy[1];
  std::vector<double> piki = {w.PikPK1, w.PikKK1, w.PikPK2, w.PikKK2, 0.0,
                              DaneUstawieniaTrasy.PikKon};
  for (int i = 0; i <= 400; ++i) piki.push_back(DaneUstawieniaTrasy.PikKon * i / 400.0);
  // Chainages a hair to either side of each joint are where a remembered element range would most
  // easily give the neighbouring element's answer.
  for (double d : {-0.03, 0.03, -1e-9, 1e-9}) {
    for (double s : {w.PikPK1, w.PikKK1, w.PikPK2, w.PikKK2}) piki.push_back(s + d);
  }
  // each answer alone (the memory emptied by a recompute before each)
  std::vector<TPunktXY> punkty;
  std::vector<double> azymuty;
  for (double s : piki) {
    OblTrasa.ObliczTrase();
    punkty.push_back(OblTrasa.PunktTrasyNaPik(s));
    // The route is computed again so that the direction query does not start from what the point
    // query has just remembered.
    OblTrasa.ObliczTrase();
    azymuty.push_back(OblTrasa.AzymutTrasyNaPik(s));
  }
  // forwards, backwards and interleaved, as the station builders ask
  std::vector<size_t> kolejnosc(piki.size());
  // Indices are shuffled rather than the chainages, so each answer can still be matched with its
  // reference.
  for (size_t i = 0; i < piki.size(); ++i) kolejnosc[i] = i;
  for (int przebieg = 0; przebieg < 3; ++przebieg) {
    if (przebieg == 1) std::reverse(kolejnosc.begin(), kolejnosc.end());
    if (przebieg == 2) {
      // The swaps chain: the entry at 0 is carried to the last multiple of 7 and the other entries
      // at those places move back by 7, so the descending run is broken by jumps.
      for (size_t i = 0; i + 7 < kolejnosc.size(); i += 7) std::swap(kolejnosc[i], kolejnosc[i + 7]);
    }
    for (size_t i : kolejnosc) {
      const TPunktXY p = OblTrasa.PunktTrasyNaPik(piki[i]);
      // Exact equality is intended: a remembered answer must be the same double as a fresh one,
      // not merely close to it.
      EXPECT_EQ(p.X, punkty[i].X) << piki[i];
      EXPECT_EQ(p.Y, punkty[i].Y) << piki[i];
      EXPECT_EQ(OblTrasa.AzymutTrasyNaPik(piki[i]), azymuty[i]) << piki[i];
      // Asked again right after the direction query, which may have changed what is remembered.
      EXPECT_EQ(OblTrasa.PunktTrasyNaPik(piki[i]).X, punkty[i].X);
    }
  }
  // a moved vertex: the same chainage answers the new route
  const double s = 100.0;
  const TPunktXY przed = OblTrasa.PunktTrasyNaPik(s);
  // A now lies at (0, -50), so 100 m along the line towards (500, 0) y is about -40.
  ZalomyDane[0].Y = -50.0;
  OblTrasa.ObliczTrase();
  const TPunktXY po = OblTrasa.PunktTrasyNaPik(s);
  EXPECT_NE(po.Y, przed.Y);
  EXPECT_LT(po.Y, 0.0);
}

TEST_F(TrasaTest, DirectionsDueNorthSouthWest) {
  // The expected angle runs counter-clockwise from the first axis: north is pi/2, west pi and
  // south 3pi/2.
  struct Wiersz {
    double x1, y1, x2, y2, kat;
  };
  const Wiersz tab[] = {{0, 0, 0, 100, 1.570796327},
                        {0, 100, 0, 0, 4.712388981},
                        {100, 0, 0, 0, 3.141592654},
                        {0, 0, 100, 100, std::atan(1.0)}};
  for (const Wiersz& r : tab) {
    Oblicz({Zal("A", r.x1, r.y1), Zal("B", r.x2, r.y2)});
    EXPECT_NEAR(OblTrasa.AzymutTrasyNaPik(50.0), r.kat, 1e-9);
    // The ends are probed 0.05 inside.
    EXPECT_NEAR(OblTrasa.AzymutTrasyNaPik(-10.0), r.kat, 1e-9);
  }
}

TEST_F(TrasaTest, ZeroLengthStraightAnswersTheCommonPoint) {
  ZalomyTrasy.Oproznij();
  TZalomTrasy a, b;
  a.PikKK2 = 10.0;
  a.PunktKK2 = TPunktXY{3, 4};
  b.PikPK1 = b.PikKK1 = b.PikPK2 = b.PikKK2 = 10.0;
  b.PunktPK1 = TPunktXY{3, 4};
  ZalomyTrasy.Dodaj(a);
  ZalomyTrasy.Dodaj(b);
  // The limits put chainage 10 well inside the route, so the answer comes from the empty straight
  // between the two records and not from clamping at an end.
  DaneUstawieniaTrasy.PikPocz = 0.0f;
  DaneUstawieniaTrasy.PikKon = 20.0f;
  const TPunktXY p = OblTrasa.PunktTrasyNaPik(10.0);
  EXPECT_DOUBLE_EQ(p.X, 3.0);
  EXPECT_DOUBLE_EQ(p.Y, 4.0);
}

TEST_F(TrasaTest, StationRecordThroughThePorts) {
  Oblicz({Zal("A", 0, 0), Zal("B", 200, 0)});
  PortyTr().RzednaNiwelety = [](float) { return 100.0f; };
  PortyTr().SpadekPoprzeczny = [](float, float& l, float& p) {
    l = 2.0f;
    p = -2.0f;
  };
  PortyTr().SzerokoscJezdniL = [](float) { return 3.0f; };
  PortyTr().SzerokoscJezdniP = [](float) { return 3.0f; };
  // Widening on the left is negative outwards: 3.0 - (-0.5) = 3.5.
  PortyTr().PoszerzenieLNaPik = [](float) { return -0.5f; };
  PortyTr().PoszerzeniePNaPik = [](float) { return 0.0f; };
  const TDanePikiety d = OblTrasa.DaneNaPik(50.0f);
  EXPECT_NEAR(d.X, 50.0, 1e-6);
  EXPECT_FLOAT_EQ(d.SzerL, 3.5f);
  EXPECT_FLOAT_EQ(d.SzerP, 3.0f);
  EXPECT_NEAR(d.XL, 50.0, 1e-5);
  EXPECT_NEAR(d.YL, 3.5, 1e-5);
  EXPECT_NEAR(d.YP, -3.0, 1e-5);
  // A left slope of +2 and a right slope of -2 percent both fall away from the axis, giving 99.93
  // and 99.94.
  EXPECT_NEAR(d.HL, 100.0 - 3.5 * 0.02, 1e-4);
  EXPECT_NEAR(d.HP, 100.0 - 3.0 * 0.02, 1e-4);
  opis.clear();
  int pokazano = 0;
  PortyTr().PokazOpis = [&pokazano] { ++pokazano; };
  OblTrasa.InfoNaPik(d);
  EXPECT_EQ(pokazano, 1);
  ASSERT_EQ(opis.size(), 13u);
  EXPECT_EQ(opis[6], "Lewa krawędź :");
  EXPECT_EQ(opis[10], "Prawa krawędź :");
}

TEST_F(TrasaTest, PointAgainstTheArc) {
  TZalomTrasy z;
  // The angles are measured clockwise from the second axis, as the sin, cos pairs below show, and
  // the range from -0.5 to 0.5 spans the zero direction.
  z.XS = 0;
  z.YS = 0;
  z.R = 100;
  z.ZwrotPrawy = 1;
  z.KatPoczatkowy = -0.5;
  z.KatKoncowy = 0.5;
  // 150 m off the circle.
  TPunktNaLuku w = OblTrasa.PikPunktuNaLuku(z, 0, 250);
  // The direction, angle 0, is within the arc; the point is refused for its distance alone, and
  // (-1, -1) marks that there is no foot point.
  EXPECT_EQ(w.Wewnatrz, 0);
  EXPECT_EQ(w.Punkt, (TPunktXY{-1, -1}));
  // Across angle 0: seen at 6.2 from the centre.
  const double t = 6.2;
  w = OblTrasa.PikPunktuNaLuku(z, 110 * std::sin(t), 110 * std::cos(t));
  EXPECT_EQ(w.Wewnatrz, 1);
  // 6.2 has to be brought back by a full turn to -0.083 before it is compared with the range; the
  // length from the start is then (-0.083 + 0.5) * 100, about 41.7.
  EXPECT_NEAR(w.Dlugosc, (t - k2PI + 0.5) * 100, 1e-6);
  EXPECT_NEAR(w.Punkt.X, 100 * std::sin(t), 1e-6);
  EXPECT_NEAR(w.Punkt.Y, 100 * std::cos(t), 1e-6);
  EXPECT_NEAR(w.Odleglosc, 10.0, 1e-6);
  // Outside on the other side.
  w = OblTrasa.PikPunktuNaLuku(z, 100 * std::sin(0.7), 100 * std::cos(0.7));
  // This point lies exactly on the circle, but 0.7 is beyond the final angle of 0.5.
  EXPECT_EQ(w.Wewnatrz, 0);
}

TEST_F(TrasaTest, PreviewOfOneVertex) {
  TZalomTrasy z;
  OblTrasa.ObliczZalomPodglad(Zal("W", 0, 0, 200), z, -100, 50, 100, 40);
  EXPECT_EQ(z.JestLuk, 1);
  // The directions to and from the vertex differ by 48.37 degrees, so T = 200 * tan(24.18
  // degrees).
  EXPECT_NEAR(z.T, 89.81, 0.01);
  EXPECT_EQ(z.PunktPK1, z.PunktPLK);
  TZalomTrasy st;
  OblTrasa.PikietazeZalomu(z, st, 10.0f, -100, 50);
  // The chainage of the vertex is the previous one plus the straight distance, 10 + 111.80; the
  // arc then starts one tangent earlier, at about 31.99.
  EXPECT_NEAR(st.PikW, 10.0 + std::hypot(100.0, 50.0), 1e-4);
  EXPECT_NEAR(st.PikPLK, st.PikW - z.T, 1e-9);
  TZalomTrasy bez;
  OblTrasa.ObliczZalomPodglad(Zal("W", 0, 0, 0), bez, -100, 50, 100, 40);
  EXPECT_EQ(bez.Etykieta, " BRAK KŁ");
  EXPECT_EQ(bez.JestLuk, 0);
}

}  // namespace
}  // namespace pelago
