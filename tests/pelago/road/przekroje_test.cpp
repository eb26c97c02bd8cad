// The cross-section list and the computation of all sections through both surfaces.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/text/numbers.h"
#include "pelago/road/polowki.h"
#include "pelago/road/polowki_tekst.h"
#include "pelago/road/przekroje.h"
#include "pelago/surfaces/zapytania.h"
#include "pomoc.h"
#include "teren_gesty.h"

namespace pelago {
namespace {

class PrzekrojeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testy::CzystyModel();
    PrzywrocDomyslnePortyTr();
    PrzekrojePROJzPolowek = 0;
  }
  void TearDown() override {
    testy::CzystyModel();
    PrzywrocDomyslnePortyTr();
    PrzekrojePROJzPolowek = 0;
  }
  static void Dodaj(std::initializer_list<float> piki) {
    for (float p : piki) {
      TWynikWpisu w;
      DodajPrzekroj(txt::FloatToStr(p), w);
      ASSERT_EQ(w.Ok, 1) << p;
    }
  }
  static std::vector<float> Piki() {
    std::vector<float> v;
    for (const auto& p : Przekroje) v.push_back(p.Pik);
    return v;
  }
};

TEST_F(PrzekrojeTest, AddingRefusesNeighboursAndKeepsOrder) {
  Dodaj({50, 10});
  TWynikWpisu w;
  DodajPrzekroj("10,004", w);
  EXPECT_EQ(w.Ok, 0);
  EXPECT_EQ(w.Komunikat, "Przekroj o pik. =10,00 już istnieje!");
  DodajPrzekroj("10.02", w);
  EXPECT_EQ(w.Ok, 1);
  DodajPrzekroj("abc", w);
  EXPECT_EQ(w.Komunikat, "Nieprawidłowa wartość pikietaża!");
  EXPECT_EQ(Piki(), (std::vector<float>{10.0f, 10.02f, 50.0f}));
  EXPECT_FLOAT_EQ(Przekroje[1].SzerL, -100000.0f);
  ZmienPrzekroj(0, "70");
  EXPECT_EQ(Piki(), (std::vector<float>{10.02f, 50.0f, 70.0f}));
  ZmienPrzekroj(0, "50,0005");  // within 0.001 of another: kept
  EXPECT_EQ(Piki(), (std::vector<float>{10.02f, 50.0f, 70.0f}));
  EXPECT_EQ(UsunPrzekroj(2), 1);  // the last deleted: the new last is selected
  EXPECT_EQ(UsunPrzekroj(5), -1);
  EXPECT_EQ(LiniePrzekrojow(), (std::vector<std::string>{"10,02", "50,00"}));
}

TEST_F(PrzekrojeTest, SteppedAdd) {
  std::string blad;
  ASSERT_TRUE(DodajPrzekrojeKrok("0", "100", "10", blad));
  EXPECT_EQ(Przekroje.Ilosc, 11);
  EXPECT_FLOAT_EQ(Przekroje[10].Pik, 100.0f);
  Przekroje.Oproznij();
  ASSERT_TRUE(DodajPrzekrojeKrok("0", "0,05", "0", blad));  // raised to 0.01
  EXPECT_EQ(Przekroje.Ilosc, 6);
  EXPECT_FALSE(DodajPrzekrojeKrok("0", "x", "1", blad));
  EXPECT_EQ(blad, "Nieprawidłowa wartość pikietaża końcowego!");
  // Far along a long route a Single running sum would stop growing; the adds end.
  Przekroje.Oproznij();
  ASSERT_TRUE(DodajPrzekrojeKrok("262144", "262144,1", "0,01", blad));
  EXPECT_GT(Przekroje.Ilosc, 0);
  EXPECT_LE(Przekroje.Ilosc, 11);
}

TEST_F(PrzekrojeTest, RouteAddAtArcMiddlesOnly) {
  ZalomyTrasy.Dodaj(TZalomTrasy{});
  for (double s : {100.0, 300.0}) {
    TZalomTrasy z;
    z.JestLuk = 1;
    z.PikPLK = s - 20;
    z.PikKLK = s + 20;
    z.PikSLK = s;
    ZalomyTrasy.Dodaj(z);
  }
  ZalomyTrasy.Dodaj(TZalomTrasy{});
  TPunktyGlowne p;
  p.Pocz = p.PK1 = p.PLK = p.KLK = p.KK2 = p.Kon = false;
  DodajPrzekrojeTrasa(p);
  EXPECT_EQ(Piki(), (std::vector<float>{100.0f, 300.0f}));
}

TEST_F(PrzekrojeTest, SurfaceTypeTexts) {
  TWynikWpisu w;
  ZmienTypNawierzchniPROJ("0,3n", w);
  EXPECT_EQ(w.Ok, 1);
  EXPECT_EQ(w.Komunikat, "Zmiana typu nawierzchni PROJ : 0,3N");
  EXPECT_EQ(wlP.TypDomyslny, "0,3N");
  ZmienTypNawierzchniPROJ("N", w);
  EXPECT_EQ(w.Komunikat, "Nieprawidłowa definicja WARSTWY!");
  ZmienTypNawierzchniTEREN("", w);
  EXPECT_EQ(w.Komunikat, "Brak definicji WARSTWY!");
  ZmienTypNawierzchniTEREN("0.1G", w);
  EXPECT_EQ(w.Komunikat, "Zmiana typu nawierzchni TEREN : 0.1G");
}

class ObliczanieTest : public PrzekrojeTest {
 protected:
  void SetUp() override {
    PrzekrojeTest::SetUp();
    testy::TrasaProsta();
    ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
    testy::NiweletaPozioma("N", 100.0);
    testy::TerenPlaski(101.0);
  }
};

TEST_F(ObliczanieTest, ResultTextsAndStations) {
  Dodaj({0.0f, 100.0f, 150.0f, 200.0f, 250.0f});
  Przekroje[1].SzerL = -20.0f;
  std::string k;
  ObliczPrzekroje(k, true, false, false);
  EXPECT_EQ(k, "Obliczono przekroje : TEREN  5 przekroje.");
  EXPECT_EQ(RaportPrzekrojow[2], "Obliczenie przekroje poprzeczne. Przekroje TRASA. Trasa ok.");
  EXPECT_EQ(RaportPrzekrojow.size(), 10u);
  // The sections at the start and at the end are computed 0.01 inside the route.
  for (int i : {0, 2, 3}) {
    ASSERT_EQ(Przekroje[i].Teren.Jest, 1) << i;
    EXPECT_NEAR(Przekroje[i].Teren.P[0].Odl, -10.0, 1e-4);
    EXPECT_NEAR(Przekroje[i].Teren.P[Przekroje[i].Teren.Ilosc - 1].Odl, 10.0, 1e-4);
    EXPECT_NEAR(Przekroje[i].Teren.P[0].Rze, 101.0, 1e-4);
  }
  EXPECT_NEAR(Przekroje[1].Teren.P[0].Odl, -20.0, 1e-4);
  EXPECT_EQ(RaportPrzekrojow[5].rfind("PIK : 0,00    odc.  <-10,00;10,00)   TEREN : ", 0), 0u);
  EXPECT_NE(RaportPrzekrojow[9].find(" Pik. poza definicją trasy (lub defnicja trasy nieprawidłowa)."),
            std::string::npos);
  EXPECT_EQ(Przekroje[4].Teren.Jest, 0);
  EXPECT_EQ(Przekroje[0].Proj.Jest, 0);  // PROJ untouched
  ObliczPrzekroje(k, true, true, false);
  EXPECT_EQ(k, "Obliczono przekroje : TEREN PROJ.  5 przekroje.");
  Przekroje.Oproznij();
  ObliczPrzekroje(k, false, false, false);
  EXPECT_EQ(k, "Obliczono przekroje :  0 przekroje.");
  EXPECT_EQ(RaportPrzekrojow.size(), 5u);
}

TEST_F(ObliczanieTest, StationBeforeTheStartIsOutsideTheRoute) {
  // 0.005 before the start: pulled back to 0.014 before it, which is not within 0.01 of the
  // start, so the section lies outside the route.
  DaneUstawieniaTrasy.PikPocz = 0.0f;
  Dodaj({-0.005f});
  std::string k;
  ObliczPrzekroje(k, true, false, false);
  EXPECT_EQ(Przekroje[0].Teren.Jest, 0);
}

TEST_F(ObliczanieTest, OffsetBaseWhenTheRouteIsNotValid) {
  DaneUstawieniaTrasy.TrasaPoprawna = 0;
  wlpro.BazaA = {0, 0};
  wlpro.BazaB = {10, 100};
  Dodaj({50});
  std::string k;
  ObliczPrzekroje(k, true, true, false);
  EXPECT_EQ(RaportPrzekrojow[2], "Obliczenie przekroje poprzeczne. Przekroje TRASA.");
  EXPECT_EQ(Przekroje[0].Teren.Jest, 1);
  EXPECT_NE(RaportPrzekrojow[5].find("   PROJ : 0 pkt."), std::string::npos);
}

TEST_F(ObliczanieTest, HalvesJoinWithTheAxisOnce) {
  DefinicjaPolowki d;
  d.Nazwa = "H";
  d.IloscWierszy = 2;
  d.Wiersze[0] = {TekstNaOdl("3"), TekstNaOdl("3"), TekstNaSpadek("-0,02"), TekstNaSpadek("-0,02"),
                  TekstNaKod("0,2H")};
  d.Wiersze[1] = {TekstNaOdl("2"), TekstNaOdl("2"), TekstNaSpadek("0,5"), TekstNaSpadek("0,5"),
                  TekstNaKod("0,1G")};
  Polowki.Dodaj(d);
  PrzypisaniaL = PrzypisaniaP = {TPrzypisaniePolowki{0, "H"}};
  PrzekrojePROJzPolowek = 1;
  Dodaj({50});
  std::string k;
  ObliczPrzekroje(k, false, true, false);
  const TLiniaPP& p = Przekroje[0].Proj;
  ASSERT_EQ(p.Ilosc, 5);
  const float odl[5] = {-5, -3, 0, 3, 5};
  const char typ[5] = {'G', 'H', 'H', 'G', ' '};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(p.P[i].Odl, odl[i], 1e-4) << i;
    EXPECT_EQ(p.P[i].Typ.Litera, typ[i]) << i;
  }
  EXPECT_NEAR(p.P[0].Rze, 100 - 0.06 + 1.0, 1e-4);
  EXPECT_NE(RaportPrzekrojow[5].find("   PROJ : 5 pkt. (połówki)"), std::string::npos);
}

TEST_F(ObliczanieTest, ExtentsAndReferenceLevel) {
  Dodaj({50, 60});
  ObliczRamkePrzekroju(0);
  EXPECT_EQ(Przekroje[0].Poziom, -4);
  EXPECT_FLOAT_EQ(Przekroje[0].OdlMax, 0.0f);
  auto punkty = [](TLiniaPP& l, std::initializer_list<std::pair<float, float>> p) {
    l.Ilosc = 0;
    for (auto [o, z] : p) l.P[l.Ilosc++] = {o, z, {}};
    l.Jest = 1;
  };
  punkty(Przekroje[0].Teren, {{-8, 104}, {8, 105}});
  punkty(Przekroje[0].Proj, {{-6, 103.7f}, {9, 106}});
  Przekroje[0].PolX = 5;
  Przekroje[0].PolY = 7;
  ObliczRamkePrzekroju(0);
  const PrzekrojPoprzeczny& p = Przekroje[0];
  EXPECT_EQ(p.Poziom, 99);
  EXPECT_FLOAT_EQ(p.OdlMin, -8);
  EXPECT_FLOAT_EQ(p.OdlMax, 9);
  EXPECT_FLOAT_EQ(p.RzeMax, 106);
  EXPECT_NEAR(p.Lewa, 5 - 3.1, 1e-5);
  EXPECT_NEAR(p.Prawa, 5 + 17 + 0.35, 1e-5);
  EXPECT_NEAR(p.Dol, 7 - 4.0, 1e-5);
  EXPECT_NEAR(p.Gora, 7 + 7 + 0.35, 1e-5);
  EXPECT_NEAR(p.Szerokosc, 17 + 3.1 + 0.35, 1e-5);
  punkty(Przekroje[1].Teren, {{-1, -2.5f}});
  ObliczRamkePrzekroju(1);
  EXPECT_EQ(Przekroje[1].Poziom, -6);
}

// A road-corridor survey (E 7.5e6, N 5.8e6) along a kilometre of straight route, sections at
// +-100 m every 250 m, each across ground 0.4 to 1.0 m apart: some 600 edges cross each section,
// more than its ground holds. Each section's ground is thinned from the whole ground, which the
// section keeps beside it; the report line and the result say so with the tolerance, and the
// ground lies within it at every crossing. A narrow section keeps every crossing; a later
// computation that needs no thinning forgets the whole ground.
TEST_F(PrzekrojeTest, DenseCorridorSectionsThinnedWithTheirTolerance) {
  const double e0 = 7504321.25, n0 = 5812345.5, kier = 62.0 * std::acos(-1.0) / 180.0;
  ASSERT_TRUE(testy::ProstaTrasa(e0, n0, kier, 1000.0));
  Dodaj({250, 500, 750, 900});
  struct Odcinek {
    testy::XY a, b;
    double szer;
  };
  std::vector<Odcinek> odcinki;
  testy::TerenGesty t;
  for (int i = 0; i < 4; ++i) {
    PrzekrojPoprzeczny& p = Przekroje[i];
    const double w = i < 3 ? 100.0 : 20.0;
    p.SzerL = static_cast<float>(-w);
    p.SzerP = static_cast<float>(w);
    const float s = p.Pik - 0.009f;  // where the computation lays the section
    const TPunktXY a = OblTrasa.PunktOdsunietyNaPik(s, -w), b = OblTrasa.PunktOdsunietyNaPik(s, w);
    odcinki.push_back({{a.X, a.Y}, {b.X, b.Y}, w});
    t.DodajPas({a.X, a.Y}, {b.X, b.Y}, 4.0, 31u * static_cast<uint32_t>(i + 1));
  }
  std::string k;
  ObliczPrzekroje(k, true, false, false);
  ASSERT_EQ(RaportPrzekrojow.size(), 9u);
  const std::string klucz = "; rzędne różnią się od pełnego terenu mniej niż ";
  double najwiekszy = 0.0;
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const PrzekrojPoprzeczny& p = Przekroje[i];
    const Odcinek& o = odcinki[static_cast<size_t>(i)];
    const std::vector<testy::Przeciecie> kr = t.Przeciecia(o.a, o.b);
    const std::string& linia = RaportPrzekrojow[static_cast<size_t>(5 + i)];
    const std::string glowa = "PIK : " + txt::FormatFloat("0.00", p.Pik) + "    odc.  <" +
                              txt::FormatFloat("0.00", -o.szer) + ";" + txt::FormatFloat("0.00", o.szer) +
                              ")   TEREN : " + std::to_string(p.Teren.Ilosc) + " pkt.";
    EXPECT_EQ(linia.rfind(glowa, 0), 0u) << linia;
    if (i == 3) {
      EXPECT_EQ(linia, glowa);
      ASSERT_EQ(p.Teren.Ilosc, static_cast<int32_t>(kr.size() + 2));
      EXPECT_TRUE(p.TerenPelny.empty());
      for (size_t j = 0; j < kr.size(); ++j) {
        EXPECT_NEAR(p.Teren.P[j + 1].Odl, -o.szer + kr[j].Odl, 1e-4) << j;
        EXPECT_NEAR(p.Teren.P[j + 1].Rze, kr[j].Rz, 1e-4) << j;
      }
      continue;
    }
    ASSERT_GT(kr.size(), 400u);
    ASSERT_LE(p.Teren.Ilosc, 200);
    ASSERT_GE(p.Teren.Ilosc, 150);
    ASSERT_EQ(p.TerenPelny.size(), kr.size() + 2);
    const size_t n = kr.size() + 2, m = static_cast<size_t>(p.Teren.Ilosc);
    const size_t at = linia.find(klucz);
    ASSERT_NE(at, std::string::npos) << linia;
    double hdop = 0.0;
    const size_t od = at + klucz.size();
    ASSERT_TRUE(txt::TryStrToFloat(linia.substr(od, linia.find(' ', od) - od), hdop)) << linia;
    EXPECT_EQ(linia, glowa + " Przerzedzony (eliminacja hdop=" + txt::FormatFloat("#0.000", hdop) +
                         " ; lmax=200,00) " + std::to_string(n) + " - " + std::to_string(n - m) +
                         " = " + std::to_string(m) + " szt." + klucz + txt::FormatFloat("#0.000", hdop) + " m.");
    EXPECT_NEAR(p.TerenHdop, hdop, 1e-6);
    najwiekszy = std::max(najwiekszy, hdop);
    // each kept point a crossing (or an end) of the model, the ground within hdop at every
    // crossing
    for (int32_t j = 0; j < p.Teren.Ilosc; ++j) {
      const PktPrzekroju& q = p.Teren.P[static_cast<size_t>(j)];
      const double d = (q.Odl + o.szer) / (2 * o.szer);
      double zt = 0.0;
      ASSERT_TRUE(t.Poziom(o.a.X + (o.b.X - o.a.X) * d, o.a.Y + (o.b.Y - o.a.Y) * d, zt)) << j;
      EXPECT_NEAR(q.Rze, zt, 2e-4) << j;
    }
    double odch = 0.0;
    for (const testy::Przeciecie& q : kr)
      odch = std::max(odch, std::fabs(testy::PoziomLinii(p.Teren.P, p.Teren.Ilosc, -o.szer + q.Odl) - q.Rz));
    EXPECT_LT(odch, hdop);
    EXPECT_GT(hdop, 0.0);
  }
  EXPECT_EQ(k, "Obliczono przekroje : TEREN  4 przekroje. Teren przerzedzony do 200 punktów w przekrojach: 3 szt." +
                   klucz + txt::FormatFloat("#0.000", najwiekszy) + " m.");

  Przekroje[0].SzerL = -20.0f;
  Przekroje[0].SzerP = 20.0f;
  ObliczPrzekroje(k, true, false, false);
  EXPECT_TRUE(Przekroje[0].TerenPelny.empty());
  EXPECT_EQ(Przekroje[0].TerenHdop, 0.0f);
  EXPECT_FALSE(Przekroje[1].TerenPelny.empty());
  EXPECT_NE(k.find("w przekrojach: 2 szt."), std::string::npos) << k;
}


// A model of break lines without triangles (143 points on 11 survey strings across the route,
// 382 lines: the strings, lines between them and diagonals): every section's ground is the
// crossings of its lines, as the test reads them from the lines ("TEREN : N pkt." with N of them),
// and so is the route's terrain line.
TEST_F(PrzekrojeTest, ModelOfLinesWithoutTrianglesGivesItsGround) {
  const double e0 = 7512034.5, n0 = 5823456.25, kier = 0.4;
  ASSERT_TRUE(testy::ProstaTrasa(e0, n0, kier, 200.0));
  const double ux = std::cos(kier), uy = std::sin(kier);
  // the strings run across the route, 19 m apart along it, a point every 2.6 m across
  std::vector<std::vector<int32_t>> ciagi;
  for (int j = 0; j < 11; ++j) {
    std::vector<int32_t> c;
    for (int i = 0; i < 13; ++i) {
      const double u = 5.0 + 19.0 * j + 1.5 * std::sin(1.3 * i), v = -16.0 + 2.6 * i;
      c.push_back(TEREN.DodajPunkt(
          TPunktNMT{e0 + u * ux - v * uy, n0 + u * uy + v * ux, 200.0 + 0.02 * u + 0.4 * std::cos(i + 2.0 * j), 0, -1, {}}));
    }
    ciagi.push_back(std::move(c));
  }
  auto linia = [](int32_t a, int32_t b) {
    TLiniaNMT l;
    l.PunktA = a, l.PunktB = b;
    TEREN.DodajLinie(l);
  };
  for (size_t j = 0; j < ciagi.size(); ++j)
    for (size_t i = 0; i < 13; ++i) {
      if (i + 1 < 13) linia(ciagi[j][i], ciagi[j][i + 1]);
      if (j + 1 < ciagi.size()) linia(ciagi[j][i], ciagi[j + 1][i]);
      if (j + 1 < ciagi.size() && i + 1 < 13) linia(ciagi[j][i], ciagi[j + 1][i + 1]);
    }
  ASSERT_EQ(TEREN.IloscPunktow, 143);
  ASSERT_EQ(TEREN.IloscLinii, 382);
  ASSERT_EQ(TEREN.IloscTrojkatow, 0);
  Dodaj({20, 71, 150});
  for (PrzekrojPoprzeczny& p : Przekroje) p.SzerL = -12.0f, p.SzerP = 12.0f;
  std::string k;
  ObliczPrzekroje(k, true, false, false);
  ASSERT_EQ(RaportPrzekrojow.size(), 8u);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const PrzekrojPoprzeczny& p = Przekroje[i];
    const float s = p.Pik - 0.009f;  // where the computation lays the section
    const TPunktXY a = OblTrasa.PunktOdsunietyNaPik(s, -12.0), b = OblTrasa.PunktOdsunietyNaPik(s, 12.0);
    const std::vector<testy::Przeciecie> kr = testy::LinieWzdluz(TEREN, {a.X, a.Y}, {b.X, b.Y});
    ASSERT_GE(kr.size(), 4u);
    EXPECT_EQ(RaportPrzekrojow[static_cast<size_t>(5 + i)],
              "PIK : " + txt::FormatFloat("0.00", p.Pik) + "    odc.  <-12,00;12,00)   TEREN : " +
                  std::to_string(kr.size()) + " pkt.");
    ASSERT_EQ(p.Teren.Ilosc, static_cast<int32_t>(kr.size()));
    for (size_t j = 0; j < kr.size(); ++j) {
      EXPECT_NEAR(p.Teren.P[j].Odl, -12.0 + kr[j].Odl, 2e-5) << j;
      EXPECT_NEAR(p.Teren.P[j].Rze, kr[j].Rz, 1e-4) << j;
    }
  }
  // the terrain line along the route (one chord), without elimination
  TWynikWpisu w;
  ObliczTerenNiweletyTrasa(0, w);
  ASSERT_EQ(w.Ok, 1) << w.Komunikat;
  const std::vector<testy::Przeciecie> kr =
      testy::LinieWzdluz(TEREN, {e0, n0}, {e0 + 200.0 * ux, n0 + 200.0 * uy}, 1e-7);
  ASSERT_GE(kr.size(), 20u);
  ASSERT_EQ(TerenNiwelety.Ilosc, static_cast<int32_t>(kr.size()));
  for (size_t j = 0; j < kr.size(); ++j) {
    EXPECT_NEAR(TerenNiwelety[static_cast<int32_t>(j)].Pik, kr[j].Odl, 1e-4) << j;
    EXPECT_NEAR(TerenNiwelety[static_cast<int32_t>(j)].Rze, kr[j].Rz, 1e-4) << j;
  }
}

// The design surface of dense sections is thinned as the ground is: the report line says so
// with the tolerance against the whole design line, the closing message counts the sections, and
// the design, interpolated in its triangles, lies within that tolerance at every crossing.
TEST_F(PrzekrojeTest, DenseDesignSectionsThinnedWithTheirTolerance) {
  const double e0 = 7489012.75, n0 = 5836789.25, kier = 143.0 * std::acos(-1.0) / 180.0;
  ASSERT_TRUE(testy::ProstaTrasa(e0, n0, kier, 800.0));
  Dodaj({200, 450, 700});
  struct Odcinek {
    testy::XY a, b;
    double szer;
  };
  std::vector<Odcinek> odcinki;
  testy::TerenGesty t(WspP);
  for (int i = 0; i < 3; ++i) {
    PrzekrojPoprzeczny& p = Przekroje[i];
    const double w = i < 2 ? 150.0 : 15.0;
    p.SzerL = static_cast<float>(-w);
    p.SzerP = static_cast<float>(w);
    const float s = p.Pik - 0.009f;  // where the computation lays the section
    const TPunktXY a = OblTrasa.PunktOdsunietyNaPik(s, -w), b = OblTrasa.PunktOdsunietyNaPik(s, w);
    // the strip's axis 0.45 m to the right of the section, so that the section runs between
    // two rows of its points
    const double ux = (b.X - a.X) / (2 * w), uy = (b.Y - a.Y) / (2 * w);
    t.DodajPas({a.X + 0.45 * uy, a.Y - 0.45 * ux}, {b.X + 0.45 * uy, b.Y - 0.45 * ux}, 4.0,
               7u * static_cast<uint32_t>(i + 3));
    odcinki.push_back({{a.X, a.Y}, {b.X, b.Y}, w});
  }
  std::string k;
  ObliczPrzekroje(k, false, true, false);
  ASSERT_EQ(RaportPrzekrojow.size(), 8u);
  const std::string klucz = "; rzędne różnią się od pełnego projektu mniej niż ";
  double najwiekszy = 0.0;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const PrzekrojPoprzeczny& p = Przekroje[i];
    const Odcinek& o = odcinki[static_cast<size_t>(i)];
    const std::vector<testy::Przeciecie> kr = t.Przeciecia(o.a, o.b);
    const std::string& linia = RaportPrzekrojow[static_cast<size_t>(5 + i)];
    const std::string glowa = "PIK : " + txt::FormatFloat("0.00", p.Pik) + "    odc.  <" +
                              txt::FormatFloat("0.00", -o.szer) + ";" + txt::FormatFloat("0.00", o.szer) +
                              ")   PROJ : " + std::to_string(p.Proj.Ilosc) + " pkt. (trójkaty)";
    EXPECT_EQ(linia.rfind(glowa, 0), 0u) << linia;
    auto poziom = [&](double odl) {  // the design at an offset of the section
      const double d = (odl + o.szer) / (2 * o.szer);
      double z = 0.0;
      EXPECT_TRUE(t.Poziom(o.a.X + (o.b.X - o.a.X) * d, o.a.Y + (o.b.Y - o.a.Y) * d, z)) << odl;
      return z;
    };
    ASSERT_GE(p.Proj.Ilosc, 2);
    EXPECT_NEAR(p.Proj.P[0].Odl, -o.szer, 1e-4);
    EXPECT_NEAR(p.Proj.P[0].Rze, poziom(-o.szer), 1e-4);
    EXPECT_NEAR(p.Proj.P[static_cast<size_t>(p.Proj.Ilosc - 1)].Odl, o.szer, 1e-3);
    EXPECT_NEAR(p.Proj.P[static_cast<size_t>(p.Proj.Ilosc - 1)].Rze, poziom(o.szer), 1e-4);
    if (i == 2) {
      EXPECT_EQ(linia, glowa);
      EXPECT_LT(kr.size() + 2, 200u);
      continue;
    }
    ASSERT_GT(kr.size(), 700u);
    ASSERT_LE(p.Proj.Ilosc, 200);
    ASSERT_GE(p.Proj.Ilosc, 150);
    const size_t n = kr.size() + 2, m = static_cast<size_t>(p.Proj.Ilosc);
    const size_t at = linia.find(klucz);
    ASSERT_NE(at, std::string::npos) << linia;
    double hdop = 0.0;
    const size_t od = at + klucz.size();
    ASSERT_TRUE(txt::TryStrToFloat(linia.substr(od, linia.find(' ', od) - od), hdop)) << linia;
    EXPECT_EQ(linia, glowa + " Przerzedzony (eliminacja hdop=" + txt::FormatFloat("#0.000", hdop) +
                         " ; lmax=300,00) " + std::to_string(n) + " - " + std::to_string(n - m) + " = " +
                         std::to_string(m) + " szt." + klucz + txt::FormatFloat("#0.000", hdop) + " m.");
    EXPECT_GT(hdop, 0.0);
    najwiekszy = std::max(najwiekszy, hdop);
    // each kept point on the design, and the design within hdop of the line at every crossing
    // (and the Singles' digits)
    for (int32_t j = 0; j < p.Proj.Ilosc; ++j) {
      const PktPrzekroju& q = p.Proj.P[static_cast<size_t>(j)];
      EXPECT_NEAR(q.Rze, poziom(q.Odl), 2e-4) << j;
    }
    for (const testy::Przeciecie& q : kr) {
      const double z = poziom(-o.szer + q.Odl);
      ASSERT_NEAR(q.Rz, z, 1e-6);
      EXPECT_LT(std::fabs(testy::PoziomLinii(p.Proj.P, p.Proj.Ilosc, -o.szer + q.Odl) - z), hdop + 1e-4) << q.Odl;
    }
  }
  EXPECT_EQ(k, "Obliczono przekroje : PROJ.  3 przekroje. Projekt przerzedzony do 200 punktów w przekrojach: 2 szt." +
                   klucz + txt::FormatFloat("#0.000", najwiekszy) + " m.");
}

}  // namespace
}  // namespace pelago
