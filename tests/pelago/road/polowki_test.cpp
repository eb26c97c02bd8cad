// Half-section definitions: lookups, entering, evaluation at a station, the design section's
// halves over the existing ground and the triangles between two stations.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "pelago/core/ram_obl.h"
#include "pelago/road/polowki.h"
#include "pelago/road/polowki_tekst.h"
#include "pomoc.h"
#include "teren_gesty.h"

namespace pelago {
namespace {

SegmentPolowki Seg(const char* odl, const char* sp, const char* typ) {
  SegmentPolowki s;
  s.OdlPocz = s.OdlKon = TekstNaOdl(odl);
  s.SpadPocz = s.SpadKon = TekstNaSpadek(sp);
  s.Warstwa = TekstNaKod(typ);
  return s;
}

DefinicjaPolowki Def(const std::string& nazwa, std::vector<SegmentPolowki> segs) {
  DefinicjaPolowki d;
  d.Nazwa = nazwa;
  d.IloscWierszy = static_cast<int32_t>(segs.size());
  for (size_t i = 0; i < segs.size(); ++i) d.Wiersze[i] = segs[i];
  return d;
}

// The worked definition: the road edge, a kerb step and a slope down to the ground.
DefinicjaPolowki K1() {
  return Def("K1", {Seg("odlTG", "spTG", "0,2H"), Seg("0,50", "-0,15K", "0,1B"),
                    Seg("T", "1:1,5", "0,3G")});
}

class PolowkiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testy::CzystyModel();
    PrzywrocDomyslnePortyTr();
    testy::TrasaProsta();
    DaneUstawieniaTrasy.SzerL = DaneUstawieniaTrasy.SzerP = 3.5f;
    testy::NiweletaPozioma("N", 100.0);
    testy::TerenPlaski(101.0);
  }
  void TearDown() override {
    testy::CzystyModel();
    PrzywrocDomyslnePortyTr();
  }
};

TEST_F(PolowkiTest, WorkedRightHalfAndItsLeftMirror) {
  ASSERT_NEAR(OblRAM.SzerokoscCalkowitaP(50.0f), 3.5f, 1e-6);
  ASSERT_NEAR(OblRAM.SpadekPoprzeczny(50.0f).SpP, -2.0f, 1e-6);
  ASSERT_NEAR(OblRAM.SpadekPoprzeczny(50.0f).SpL, 2.0f, 1e-6);
  Polowki.Dodaj(K1());
  PrzypisaniaP = {TPrzypisaniePolowki{0, "K1"}};
  PrzypisaniaL = {TPrzypisaniePolowki{0, "K1"}};
  PolowkiNaPik(50.0);
  // The slope 1:1.5 rises 1.22 m to the ground: 1.22 * 1.5 = 1.83 m further out.
  const double x3 = 4.0 + (101.0 - 99.78) * 1.5;
  const double oczek[4][2] = {{0, 100.0}, {3.5, 99.93}, {4.0, 99.78}, {x3, 101.0}};
  const char typy[4] = {'H', 'B', 'G', ' '};
  for (const TPunktyPolowki* l : {&PunktyPolowkiP, &PunktyPolowkiL}) {
    const double znak = l == &PunktyPolowkiP ? 1.0 : -1.0;
    ASSERT_EQ(l->Ilosc, 4);
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(l->P[i].Odl, znak * oczek[i][0], 1e-4) << i;
      EXPECT_NEAR(l->P[i].Rze, oczek[i][1], 1e-4) << i;
      EXPECT_EQ(l->P[i].Typ.Litera, typy[i]) << i;
    }
  }
  // The terrain line reached as far as the width estimate: 5 + 0.5 + 2 on either side.
  EXPECT_NEAR(PunktyTerenuPik.P[0].Odl, -7.5, 1e-4);
  EXPECT_NEAR(PunktyTerenuPik.P[PunktyTerenuPik.Ilosc - 1].Odl, 7.5, 1e-4);
}

TEST_F(PolowkiTest, OutsideTheProfileBothHalvesStayEmpty) {
  Polowki.Dodaj(K1());
  PrzypisaniaP = {TPrzypisaniePolowki{0, "K1"}};
  PolowkiNaPik(250.0);
  EXPECT_EQ(PunktyPolowkiP.Ilosc, 0);
  EXPECT_EQ(PunktyPolowkiL.Ilosc, 0);
}

TEST_F(PolowkiTest, ASlopeSegmentBeyondTheTerrainLineAddsNoPoint) {
  // 1 m below the ground at 1:10 meets it 10 m out, beyond the 2 m of the terrain line.
  Polowki.Dodaj(Def("S", {Seg("0,00", "-1,0K", "0H"), Seg("T", "1:10", "0N")}));
  PrzypisaniaP = {TPrzypisaniePolowki{0, "S"}};
  PolowkiNaPik(50.0);
  ASSERT_EQ(PunktyPolowkiP.Ilosc, 2);
  EXPECT_NEAR(PunktyPolowkiP.P[1].Rze, 99.0, 1e-4);
}

// A half assigned from a chainage holds up to the next assignment of its side, the last one up
// to the route's end, and one before the first assignment takes the last one's stretch: a route
// of 300 m in survey coordinates, left halves from 0 and 100, a right half from 50, each a
// single row of a plain width and slope, the width changing along its stretch.
TEST_F(PolowkiTest, HalvesHoldBetweenAssignmentsUpToTheRoutesEnd) {
  TZalomDane a, b;
  a.X = 7500000.0;
  a.Y = 5800000.0;
  b.X = 7500180.0;
  b.Y = 5800240.0;  // 300 m on the bearing 3:4
  ZalomyDane = {a, b};
  DaneUstawieniaTrasy.IloscZalomow = 2;
  OblTrasa.ObliczTrase();
  ASSERT_NEAR(DaneUstawieniaTrasy.PikKon, 300.0, 1e-6);
  NiweletyXYRO.Oproznij();
  testy::NiweletaPozioma("N", 100.0, 300.0);
  auto wiersz = [](const char* nazwa, float odlPocz, float odlKon, float spadek) {
    DefinicjaPolowki d = Def(nazwa, {Seg("0", "0", "0N")});
    d.Wiersze[0].OdlPocz = {odlPocz, ' '};
    d.Wiersze[0].OdlKon = {odlKon, ' '};
    d.Wiersze[0].SpadPocz = d.Wiersze[0].SpadKon = {spadek, ' '};
    return d;
  };
  Polowki.Dodaj(wiersz("L1", 3.0f, 5.0f, -0.02f));
  Polowki.Dodaj(wiersz("L2", 6.0f, 6.0f, -0.04f));
  Polowki.Dodaj(wiersz("P1", 2.0f, 7.0f, -0.03f));
  PrzypisaniaL = {{0.0f, "L1"}, {100.0f, "L2"}};
  PrzypisaniaP = {{50.0f, "P1"}};
  // width = start + (end - start) * (s - from) / (to - from); level = 100 + slope * width
  struct Przypadek {
    double s, szerL, spL, szerP;
  } const przypadki[] = {
      {75.0, 3.0 + 2.0 * 75.0 / 100.0, -0.02, 2.0 + 5.0 * 25.0 / 250.0},     // L1 [0, 100), P1 [50, 300]
      {30.0, 3.0 + 2.0 * 30.0 / 100.0, -0.02, 2.0 + 5.0 * -20.0 / 250.0},    // before P1: its stretch
      {100.0, 6.0, -0.04, 2.0 + 5.0 * 50.0 / 250.0},                         // L2 from its own station
      {262.5, 6.0, -0.04, 2.0 + 5.0 * 212.5 / 250.0},                        // L2 [100, 300]
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.s);
    PolowkiNaPik(p.s);
    ASSERT_EQ(PunktyPolowkiL.Ilosc, 2);
    ASSERT_EQ(PunktyPolowkiP.Ilosc, 2);
    EXPECT_NEAR(PunktyPolowkiL.P[1].Odl, -p.szerL, 1e-4);
    EXPECT_NEAR(PunktyPolowkiL.P[1].Rze, 100.0 + p.spL * p.szerL, 1e-4);
    EXPECT_NEAR(PunktyPolowkiP.P[1].Odl, p.szerP, 1e-4);
    EXPECT_NEAR(PunktyPolowkiP.P[1].Rze, 100.0 - 0.03 * p.szerP, 1e-4);
    EXPECT_EQ(PunktyPolowkiP.P[0].Typ.Litera, 'N');
  }
}

TEST_F(PolowkiTest, LookupsWidthAndEntering) {
  Polowki.Dodaj(Def("A", {Seg("2", "0", "0")}));
  Polowki.Dodaj(Def("A", {Seg("3", "0", "0")}));
  EXPECT_EQ(IndeksPolowki("A"), 1);
  EXPECT_EQ(IndeksPolowki("a"), -1);
  Polowki.Dodaj(K1());
  EXPECT_FLOAT_EQ(SzerokoscPolowki(2), 5.0f + 0.5f + 2.0f);
  EXPECT_FLOAT_EQ(SzerokoscPolowki(3), 0.0f);
  Pol_PROJ.Dodaj(Def("K1", {}));
  DefinicjaPolowki k = K1();
  k.Wiersze[1].OdlPocz.Wartosc = 0.75f;
  PolowkaWprowadzona = false;
  ZapiszPolowkeNaLiscie(k);
  EXPECT_EQ(Polowki.Ilosc, 3);
  EXPECT_EQ(Polowki[2], k);
  EXPECT_EQ(Pol_PROJ[0], k);
  EXPECT_TRUE(PolowkaWprowadzona);
  ZapiszPolowkeNaLiscie(Def("0", {}));
  SortujPolowki();
  EXPECT_EQ(Polowki[0].Nazwa, "0");
  EXPECT_EQ(Polowki[1].Wiersze[0].OdlPocz.Wartosc, 2.0f);  // stable among equal names
}

TEST_F(PolowkiTest, InterpolationKeepsStartCellsOnAVeryShortStretch) {
  DefinicjaPolowki d = Def("I", {Seg("1", "0,02", "0")});
  d.Wiersze[0].OdlKon = TekstNaOdl("3");
  EXPECT_FLOAT_EQ(InterpolujPolowke(d, 'P', 100.004, 100.0, 100.005).Segmenty[0].Odl.Wartosc, 1.0f);
  EXPECT_NEAR(InterpolujPolowke(d, 'P', 150.0, 100.0, 200.0).Segmenty[0].Odl.Wartosc, 2.0, 1e-6);
  const PolowkaNaPik g = InterpolujPolowke(K1(), 'L', 50, 0, 200);
  EXPECT_FLOAT_EQ(g.Segmenty[0].Odl.Wartosc, 3.5f);
  EXPECT_FLOAT_EQ(g.Segmenty[0].Spadek.Wartosc, 0.02f);
}

TEST(RzednaTerenuTest, InterpolatesAndHoldsTheEnds) {
  PunktyTerenuPik = {};
  PunktyTerenuPik.P[0] = {-5, 100, {}};
  PunktyTerenuPik.P[1] = {0, 101, {}};
  PunktyTerenuPik.P[2] = {5, 99, {}};
  PunktyTerenuPik.Ilosc = 3;
  for (auto [x, z] : {std::pair{-7.0, 100.0}, {2.5, 100.0}, {5.0, 99.0}, {7.0, 99.0}, {-2.5, 100.5}})
    EXPECT_FLOAT_EQ(RzednaTerenuNaOdl(x), z) << x;
  PunktyTerenuPik.Ilosc = 0;
  EXPECT_FLOAT_EQ(RzednaTerenuNaOdl(1), 0.0f);
}

// The terrain line across a station of a survey-coordinate route over dense ground (some 600
// crossings in 200 m, more than the line's 100 points): thinned from the whole ground, it still
// runs from the left offset to the right one, each point a crossing of the model, and keeps to
// the ground at every crossing within centimetres, where the first 100 points alone would end a
// third of the way across.
TEST(TerenPolowekTest, DenseGroundIsThinnedAcrossTheWholeWidth) {
  testy::CzystyModel();
  PrzywrocDomyslnePortyTr();
  const double kier = 148.0 * std::acos(-1.0) / 180.0;
  TZalomDane z0, z1;
  z0.X = 7509876.5;
  z0.Y = 5807654.25;
  z1.X = z0.X + 500.0 * std::cos(kier);
  z1.Y = z0.Y + 500.0 * std::sin(kier);
  ZalomyDane = {z0, z1};
  DaneUstawieniaTrasy.IloscZalomow = 2;
  DaneUstawieniaTrasy.PikPocz = 0.0f;
  OblTrasa.ObliczTrase();
  ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
  const TPunktXY a = OblTrasa.PunktOdsunietyNaPik(250.0, -100.0), b = OblTrasa.PunktOdsunietyNaPik(250.0, 100.0);
  testy::TerenGesty t;
  t.DodajPas({a.X, a.Y}, {b.X, b.Y}, 4.0, 77u);
  const std::vector<testy::Przeciecie> kr = t.Przeciecia({a.X, a.Y}, {b.X, b.Y});
  ASSERT_GT(kr.size(), 400u);
  ProfilTerenuNaPik(250.0, -100.0, 100.0);
  const TPunktyPolowki& l = PunktyTerenuPik;
  ASSERT_LE(l.Ilosc, MaxPunktowPolowki);
  ASSERT_GE(l.Ilosc, MaxPunktowPolowki * 3 / 4);
  EXPECT_NEAR(l.P[0].Odl, -100.0, 1e-4);
  EXPECT_NEAR(l.P[static_cast<size_t>(l.Ilosc - 1)].Odl, 100.0, 1e-3);
  for (int32_t k = 0; k < l.Ilosc; ++k) {
    const PktPrzekroju& p = l.P[static_cast<size_t>(k)];
    if (k > 0) { EXPECT_GE(p.Odl, l.P[static_cast<size_t>(k - 1)].Odl) << k; }
    const double d = (p.Odl + 100.0) / 200.0;
    double z = 0.0;
    ASSERT_TRUE(t.Poziom(a.X + (b.X - a.X) * d, a.Y + (b.Y - a.Y) * d, z)) << k;
    EXPECT_NEAR(p.Rze, z, 2e-4) << k;
  }
  double odch = 0.0;
  for (const testy::Przeciecie& q : kr)
    odch = std::max(odch, std::fabs(RzednaTerenuNaOdl(-100.0 + q.Odl) - q.Rz));
  EXPECT_LT(odch, 0.1);
  testy::CzystyModel();
}

TEST(KomorkiPolowkiTest, TextsRoundTrip) {
  struct P { const char* wej; char rodzaj; double wartosc; const char* wyj; bool spadek; };
  const P tab[] = {
      {"1:1,5", ':', 1 / 1.5, "1:1,5", true}, {"2%", '%', 0.02, "2,0%", true},
      {"-0,15K", 'K', -0.15, "-0,15K", true}, {"N2", 'N', 2, "N2", true},
      {"D0", 'D', 0, "D0", true},             {"spTG", 'G', -0.02, "spTG", true},
      {"0.02", ' ', 0.02, "0,02", true},      {"odlTG", 'G', 3, "odlTG", false},
      {"ODLTG", 'T', 0, "T", false},          {"2.5", ' ', 2.5, "2,50", false},
      {"R", 'R', 0, "R", false},
  };
  for (const P& p : tab) {
    const TKomorkaPolowki k = p.spadek ? TekstNaSpadek(p.wej) : TekstNaOdl(p.wej);
    EXPECT_EQ(k.Rodzaj, p.rodzaj) << p.wej;
    EXPECT_NEAR(k.Wartosc, p.wartosc, 1e-6) << p.wej;
    EXPECT_EQ(p.spadek ? SpadekNaTekst(k) : OdlNaTekst(k), p.wyj) << p.wej;
  }
  EXPECT_THROW(TekstNaSpadek("x"), std::invalid_argument);
  // no ratio: "a:0", and "0:b" (a slip for 1:b) whose 1:n form would be "1:INF"; numbers beyond
  // a Single, which the cell would hold as INF
  for (const char* t : {"1:0", "0:1,5", "0.0:2", "-0:3", "1:1E-39", "1E39", "1E39%", "1E39K", "N1E39"})
    EXPECT_THROW(TekstNaSpadek(t), std::invalid_argument) << t;
  // so steep that n of "1:n" is 0 at four decimals: the file would get "1:0"; the steepest ratio
  // it can write is 1:0,0001
  for (const char* t : {"111111:2", "1:0,00004", "-1:0,000049", "1E9:1"})
    EXPECT_THROW(TekstNaSpadek(t), std::invalid_argument) << t;
  for (const auto& [t, w] : {std::pair{"1:0,00005", "1:0,0001"}, {"-20000:1", "1:-0,0001"}, {"1:0,0001", "1:0,0001"}})
    EXPECT_EQ(SpadekNaTekst(TekstNaSpadek(t)), w) << t;
  EXPECT_THROW(TekstNaOdl("1E39"), std::invalid_argument);
  float r = 0.0f;
  EXPECT_TRUE(StosunekSpadku("1:1,5", r));
  EXPECT_FLOAT_EQ(r, 1.0f / 1.5f);
  EXPECT_TRUE(StosunekSpadku("-1:2", r));
  EXPECT_EQ(SpadekNaTekst(TekstNaSpadek("-1:2")), "1:-2");
  // a cell no reader gives never reaches a file as INF or NAN: written as a level slope
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(SpadekNaTekst({0.0f, ':'}), "0,0");
  EXPECT_EQ(SpadekNaTekst({inf, ':'}), "0,0");
  EXPECT_EQ(SpadekNaTekst({nan, ' '}), "0,0");
  EXPECT_EQ(SpadekNaTekst({-inf, '%'}), "0,0");
  EXPECT_EQ(SpadekNaTekst({inf, 'K'}), "0,00K");
  EXPECT_EQ(SpadekNaTekst({nan, 'N'}), "N0");
  EXPECT_EQ(OdlNaTekst({nan, ' '}), "0,00");
  struct K { const char* wej; float w; char l; };
  for (const K& k : {K{"0,40N", 0.4f, 'N'}, K{"0,4", 0.4f, ' '}, K{"", 0, '.'},
                     K{"abcH", 0, '.'}, K{"0,2NH", 0, '.'}}) {
    const TTypNawierzchni t = TekstNaKod(k.wej);
    EXPECT_FLOAT_EQ(t.Wartosc, k.w) << k.wej;
    EXPECT_EQ(t.Litera, k.l) << k.wej;
    EXPECT_EQ(t.Indeks, -1);
  }
  EXPECT_EQ(WartoscZnakNaTekst({0.2f, 'H', -1}), "0,20H");
  EXPECT_EQ(WartoscZnakNaTekst({0.0f, ' ', -1}), "0,00");
}

TEST_F(PolowkiTest, TrianglesBetweenTwoStations) {
  const TOdcinekPoprzeczny s1{50, 0, 50, -10}, s2{60, 0, 60, -10};  // right of an eastward axis
  const DefinicjaPolowki d = Def("G", {Seg("odlTG", "spTG", "0,2H")});
  EXPECT_EQ(TrojkatyPolowki(s1, s2, 'P', d, 50, 60, 100, 100, 0, 200), 2);
  ASSERT_GE(NMT.IloscTrojkatow, 2);
  // The outer corners lie 3.5 m out, 0.07 m below the axis.
  bool jest = false;
  for (const TPunktNMT& p : NMT.Punkty)
    if (std::fabs(p.X - 60) < 1e-6 && std::fabs(p.Y + 3.5) < 1e-6) {
      jest = true;
      EXPECT_NEAR(p.Z, 99.93, 1e-6);
    }
  EXPECT_TRUE(jest);
  DaneUstawieniaTrasy.SzerP = 0.0f;
  NMT.Oproznij();
  EXPECT_EQ(TrojkatyPolowki(s1, s2, 'P', d, 50, 60, 100, 100, 0, 200), 0);
}

TEST(PasySkarpTest, ShortStripsAreNotAdded) {
  PasySkarp.Oproznij();
  DodajPasSkarpy({0, 0, 0}, {0.01, 0, 0}, {0, 5, 0}, {1, 5, 0}, 1, 1, {});
  DodajPasSkarpy({0, 0, 0}, {1, 0, 0}, {0, 0.01, 0}, {1, 5, 0}, 1, 1, {});
  EXPECT_EQ(PasySkarp.Ilosc, 0);
  DodajPasSkarpy({0, 0, 0}, {1, 0, 0}, {0, 5, 0}, {1, 5, 0}, 1, 2, {});
  EXPECT_EQ(PasySkarp.Ilosc, 1);
  const TPunktXYZ p = PunktNaPoprzecznej({0, 0, 3, 4}, 2.5);
  EXPECT_DOUBLE_EQ(p.X, 1.5);
  EXPECT_DOUBLE_EQ(p.Y, 2.0);
  EXPECT_DOUBLE_EQ(p.Z, -999999.0);
}

}  // namespace
}  // namespace pelago
