// ODW and REP on a small project holding one item of every list kept by chainage.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

#include "common/text/cp1250.h"
#include "common/text/numbers.h"
#include "polecenia_wspolne.h"
#include "tarvo2/core/projekt_dodatki_stan.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/raporty_trasy.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/trasa_szer.h"
#include "tarvo2/project/projekt.h"

namespace tarvo2 {
namespace {

TZalomDane Zalom(double e, double n, float R = 0, float A1 = 0, float A2 = 0) {
  TZalomDane z;
  z.WspY = e;
  z.WspX = n;
  z.R = R;
  z.A1 = A1;
  z.A2 = A2;
  z.KopiujNajazd = 1;
  return z;
}

class OperacjeTest : public PoleceniaTest {
 protected:
  void SetUp() override {
    PoleceniaTest::SetUp();
    Porty().ProjektZmieniony = [this] { ++zmiany; };
    PortyOperacji().ObliczPrzekroj = [this](int32_t nr) { obliczone.push_back(nr); };
    Niweleta({{0, 100, 0}, {150, 103, 0}, {400, 100, 0}});
    Teren({{0, 99}, {300, 101}, {400, 102}});
    NiweletyXYRO.resize(1);
    NiweletyXYRO[0].Liczba = 2;
    NiweletyXYRO[0].Wierzcholki[0].Pik = 10;
    NiweletyXYRO[0].Wierzcholki[0].R = 500;
    NiweletyXYRO[0].Wierzcholki[1].Pik = 90;
    NiweletyXYRO[0].DoPrzeliczenia = false;
    NiweletyXY.resize(1);
    NiweletyXY[0].Liczba = 2;
    NiweletyXY[0].Punkty[0] = {20, 5};
    NiweletyXY[0].Punkty[1] = {60, 6};
    ObiektyN = {ObiektNiwelety{}, ObiektNiwelety{}};
    ObiektyN[0].Rodzaj = 'Z';
    ObiektyN[0].Pik = 100;
    ObiektyN[0].sx = -1;
    ObiektyN[1].Rodzaj = 'M';
    ObiektyN[1].Pik = 200;
    ObiektyN[1].Pik2 = 230;
    ObiektyN[1].sx = 1;
    LinieN.resize(1);
    LinieN[0].Pik1 = 5;
    LinieN[0].Pik2 = 25;
    OpisyN.resize(1);
    OpisyN[0].Pik = 33;
    BlokiN.resize(1);
    BlokiN[0].Pik = 70;
    BlokiN[0].sx = 2;
    ListaZmiennyPP = {WpisZmiennyPP{0, 120, 90, 0}};
    // two sections: the first with a terrain line of three points and a kerb type on its
    // first segment, a shifted axis and different half-section templates
    TabelaPP.resize(2);
    DanePrzekroju& a = TabelaPP[0];
    a.Pikietaz = 100;
    a.Obliczony = 1;
    a.OdcOsi = 1.5f;
    a.Teren.Ilosc = 3;
    a.Teren.Pkt[1] = {-10, 99, {0.2f, 'K', 4}};
    a.Teren.Pkt[2] = {0, 100, {0.0f, 'N', 2}};
    a.Teren.Pkt[3] = {12, 101, {0.0f, ' ', -1}};
    a.Teren.MinOdc = -10;
    a.Teren.MaxOdc = 12;
    a.NazwaPolowkiL = "LEWA";
    a.NazwaPolowkiP = "PRAWA";
    a.PolowkaL[0].Dlugosc = "3,5";
    a.PolowkaP[0].Dlugosc = "4";
    TabelaPP[1].Pikietaz = 300;
    NrBiezacegoPP = 0;
    // a route of 2 straights and a curve with unequal clothoids
    ZalomyDane = {Zalom(0, 0), Zalom(1000, 0, 300, 150, 200), Zalom(2000, 1000)};
    ZalomyDane[1].PoszerzenieL = 0.5f;
    DaneUstawieniaTrasy.PikPoczatkowy = 10;
    OblTrasa.ObliczTrase();
    KrawLT = {TOdKrawWpis{40, 3, 0}};
    KrawPT = {TOdKrawWpis{60, 3, 0}};
    SpadT = {TSpadkiWiersz{}};
    SpadT[0].Pik = 80;
    TabPdk.resize(2);
    TabPdk[0].Pik = 0;
    TabPdk[1].Pik = 500;
    SkarpyT.resize(1);
    SkarpyT[0].PikOd = 100;
    SkarpyT[0].PikDo = 200;
    SkarpyT[0].Tabela[3].Pik = 150;
    // one undo step
    Wykonaj("dl(150,5)");
    ASSERT_GT(CofkaIlosc, 0);
    zmiany = 0;
  }
  void TearDown() override {
    TabelaPP.clear();
    ZalomyDane.clear();
    PoleceniaTest::TearDown();
  }
  int zmiany = 0;
  std::vector<int32_t> obliczone;
};

TEST_F(OperacjeTest, ReversalTurnsEveryListAround) {
  const double koniecTrasy = DaneUstawieniaTrasy.PikKoncowy;
  const double dlugosc = koniecTrasy - 10;
  ASSERT_GT(dlugosc, 2000.0);
  OdwrocPikietaz(400);
  // the profile rows, reversed and formatted
  ASSERT_EQ(WierszeNiwelety.size(), 3u);
  EXPECT_EQ(WierszeNiwelety[0].Pik, "0,00");
  EXPECT_EQ(WierszeNiwelety[1].Pik, "250,00");
  EXPECT_EQ(WierszeNiwelety[1].Rze, "103,00");
  EXPECT_EQ(WierszeTerenu[0].Pik, "0,00");
  EXPECT_EQ(WierszeTerenu[0].Rze, "102,00");
  EXPECT_EQ(WierszeTerenu[1].Pik, "100,00");
  EXPECT_DOUBLE_EQ(NiweletyXYRO[0].Wierzcholki[0].Pik, 310.0);
  EXPECT_FLOAT_EQ(NiweletyXYRO[0].Wierzcholki[1].R, 500.0f);  // the radius stays with its vertex
  EXPECT_TRUE(NiweletyXYRO[0].DoPrzeliczenia);
  EXPECT_DOUBLE_EQ(NiweletyXY[0].Punkty[0].Pik, 340.0);
  EXPECT_DOUBLE_EQ(NiweletyXY[0].Punkty[0].Rze, 6.0);
  EXPECT_FLOAT_EQ(ObiektyN[0].Pik, 300.0f);
  EXPECT_FLOAT_EQ(ObiektyN[0].sx, 1.0f);  // driveways change side
  EXPECT_FLOAT_EQ(ObiektyN[1].Pik2, 170.0f);
  EXPECT_FLOAT_EQ(ObiektyN[1].sx, 1.0f);  // other kinds keep it
  EXPECT_DOUBLE_EQ(LinieN[0].Pik1, 395.0);
  EXPECT_DOUBLE_EQ(OpisyN[0].Pik, 367.0);
  EXPECT_DOUBLE_EQ(BlokiN[0].Pik, 330.0);
  EXPECT_FLOAT_EQ(BlokiN[0].sx, -2.0f);
  EXPECT_EQ(CofkaIlosc, 0);
  EXPECT_EQ(zmiany, 1);
  // sections: order, stations, halves exchanged, terrain reversed with the types following
  // their segments, the axis mirrored, each computed again
  ASSERT_EQ(TabelaPP.size(), 2u);
  EXPECT_DOUBLE_EQ(TabelaPP[0].Pikietaz, 100.0);
  const DanePrzekroju& a = TabelaPP[1];
  EXPECT_DOUBLE_EQ(a.Pikietaz, 300.0);
  EXPECT_EQ(a.NazwaPolowkiL, "PRAWA");
  EXPECT_EQ(a.PolowkaL[0].Dlugosc, "4");
  EXPECT_EQ(a.PolowkaP[0].Dlugosc, "3,5");
  EXPECT_FLOAT_EQ(a.OdcOsi, -1.5f);
  EXPECT_EQ(a.Obliczony, 0);
  EXPECT_EQ(NrBiezacegoPP, 1);
  ASSERT_EQ(a.Teren.Ilosc, 3);
  EXPECT_FLOAT_EQ(a.Teren.Pkt[1].Odc, -12.0f);
  EXPECT_FLOAT_EQ(a.Teren.Pkt[1].Rze, 101.0f);
  EXPECT_EQ(a.Teren.Pkt[1].Typ.Litera, 'N');  // the segment 0..12 now runs -12..0
  EXPECT_EQ(a.Teren.Pkt[2].Typ.Litera, 'K');
  EXPECT_FLOAT_EQ(a.Teren.Pkt[2].Typ.Wartosc, 0.2f);
  EXPECT_EQ(a.Teren.Pkt[3].Typ.Numer, -1);
  EXPECT_FLOAT_EQ(a.Teren.Pkt[3].Odc, 10.0f);
  EXPECT_DOUBLE_EQ(a.Teren.MinOdc, -12.0);
  EXPECT_EQ(obliczone, (std::vector<int32_t>{0, 1}));
  // the route: reversed vertices with their clothoids exchanged, starting at L - old end
  ASSERT_EQ(ZalomyDane.size(), 3u);
  EXPECT_DOUBLE_EQ(ZalomyDane[0].WspY, 2000.0);
  EXPECT_FLOAT_EQ(ZalomyDane[1].A1, 200.0f);
  EXPECT_FLOAT_EQ(ZalomyDane[1].A2, 150.0f);
  EXPECT_FLOAT_EQ(ZalomyDane[1].PoszerzenieP, 0.5f);
  EXPECT_FLOAT_EQ(DaneUstawieniaTrasy.PikPoczatkowy, static_cast<float>(400 - koniecTrasy));
  EXPECT_NEAR(DaneUstawieniaTrasy.PikKoncowy, 400 - 10, 0.01);
}

// The sections are computed again against the grade line as it runs after the reversal:
// 0 -> 100, 250 -> 103, 400 -> 100 (not the levels the line had before at the same stations).
TEST_F(OperacjeTest, ReversedSectionsReadTheReversedGradeLine) {
  std::vector<double> rzedne;
  PortyOperacji().ObliczPrzekroj = [&rzedne](int32_t nr) {
    WynikRzednej w;
    RzednaNiweletyGlownej(w, TabelaPP[static_cast<size_t>(nr)].Pikietaz);
    rzedne.push_back(w.Poprawna ? w.Rzedna : -1.0);
  };
  OdwrocPikietaz(400);
  ASSERT_EQ(rzedne.size(), 2u);
  EXPECT_NEAR(rzedne[0], 100.0 + 100.0 * 3.0 / 250.0, 1e-6);  // section at 100
  EXPECT_NEAR(rzedne[1], 103.0 - 50.0 * 3.0 / 150.0, 1e-6);   // section at 300
}

TEST_F(OperacjeTest, ReversalAtTheLastStationKeepsAscendingOrder) {
  OdwrocPikietaz(400);
  for (size_t k = 1; k < WierszeNiwelety.size(); ++k)
    EXPECT_LT(TekstNaLiczbeNiw(WierszeNiwelety[k - 1].Pik), TekstNaLiczbeNiw(WierszeNiwelety[k].Pik));
  EXPECT_LT(TabelaPP[0].Pikietaz, TabelaPP[1].Pikietaz);
}

// "ODW" turns the project about the main profile's end, wherever the route ends: a profile
// ending at 700 on a route of 891,20 m puts every station s at 700 - s, and one ending a few
// centimetres short of or past the route's end turns about its own end too, the reversed route
// then starting that little before or after 0.
TEST_F(OperacjeTest, ReversalCommandTurnsAboutTheProfilesEnd) {
  struct Przypadek {
    int miejsca;     // the project's decimals
    float poczatek;  // the route's start (a straight line of 891 m, 3:4 north-east, follows)
    double profil;   // the profile's end
    const char* wynik;
  };
  const Przypadek przypadki[] = {
      {2, 0.2f, 700.0, "Obwróć Pik = 700,00"},   {1, 0.25f, 891.3, "Obwróć Pik = 891,30"},
      {1, 0.25f, 891.2, "Obwróć Pik = 891,20"},  {2, 0.25f, 891.3, "Obwróć Pik = 891,30"},
      {2, 0.2f, 891.21, "Obwróć Pik = 891,21"},  {3, 0.2f, 891.19, "Obwróć Pik = 891,19"},
  };
  const double E = 7512345.5, N = 5804321.2;
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(testing::Message() << p.miejsca << " miejsc, poczatek " << p.poczatek << ", profil " << p.profil);
    wlNiw.Dokladnosc = p.miejsca;
    FormatRzednych = "#############0." + std::string(static_cast<size_t>(p.miejsca), '0');
    ZalomyDane = {Zalom(E, N), Zalom(E + 534.6, N + 712.8)};
    DaneUstawieniaTrasy.PikPoczatkowy = p.poczatek;
    OblTrasa.ObliczTrase();
    ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
    const double Lr = DaneUstawieniaTrasy.PikKoncowy;
    ASSERT_NEAR(Lr, p.poczatek + 891.0, 1e-4);
    Niweleta({{0, 100, 0}, {350, 104, 0}, {p.profil, 101, 0}});
    ASSERT_NEAR(wlNiw.PikKoncowy, p.profil, 1e-9);
    Teren({{0, 99}, {p.profil, 100}});
    const std::vector<double> stacje = {p.poczatek, 100, 650, std::min(Lr, p.profil)};
    TabelaPP.assign(stacje.size(), DanePrzekroju{});
    for (size_t i = 0; i < stacje.size(); ++i) TabelaPP[i].Pikietaz = stacje[i];
    NrBiezacegoPP = 0;

    EXPECT_EQ(Wykonaj("ODW"), p.wynik);
    ASSERT_EQ(TabelaPP.size(), stacje.size());
    for (size_t i = 0; i < stacje.size(); ++i)
      EXPECT_NEAR(TabelaPP[i].Pikietaz, p.profil - stacje[stacje.size() - 1 - i], 1e-4) << i;
    EXPECT_NEAR(DaneUstawieniaTrasy.PikPoczatkowy, p.profil - Lr, 1e-4);
    EXPECT_NEAR(DaneUstawieniaTrasy.PikKoncowy, p.profil - p.poczatek, 1e-3);
    ASSERT_EQ(WierszeNiwelety.size(), 3u);
    EXPECT_NEAR(TekstNaLiczbeNiw(WierszeNiwelety[1].Pik), p.profil - 350, 1e-9);
  }
}

// ODW twice gives the project back: the file written after two reversals is the file read
// before them, at one, two and three decimals, on a curved route of kilometres in survey
// coordinates, the profile ending short of the route's end, at it as the decimals hold it, and
// past it; and without a route.
TEST_F(OperacjeTest, ReversalTwiceGivesBackTheSameFile) {
  const double E = 7512345.67, N = 5804321.12;
  const auto trasa = [&] {
    return std::vector<TZalomDane>{Zalom(E, N), Zalom(E + 1400.31, N + 1300.72, 450, 180, 200),
                                   Zalom(E + 2650.93, N + 3820.44)};
  };
  struct Haki {
    projekt::HakiProjektu stare = projekt::Haki;
    ~Haki() { projekt::Haki = stare; }
  } przywroc;
  projekt::Haki.PrzeliczNiwelety = [] { PrzeliczNiwelety(); };
  projekt::Haki.PrzeliczTrase = [](bool) { OblTrasa.ObliczTrase(); };
  projekt::Haki.PrzeliczPrzekroje = nullptr;
  for (const int miejsca : {1, 2, 3}) {
    for (const double dalej : {-0.03, 0.0, 0.03, 1e9}) {
      SCOPED_TRACE(testing::Message() << miejsca << " miejsc, profil " << dalej << " za koncem trasy");
      wlNiw.Dokladnosc = miejsca;
      FormatRzednych = "#############0." + std::string(static_cast<size_t>(miejsca), '0');
      const bool bezTrasy = dalej > 1e8;
      ZalomyDane = bezTrasy ? std::vector<TZalomDane>{} : trasa();
      DaneUstawieniaTrasy.PikPoczatkowy = 0;
      OblTrasa.ObliczTrase();
      const double Lr = bezTrasy ? 3982.385 : DaneUstawieniaTrasy.PikKoncowy;
      const double skala = std::pow(10.0, miejsca);
      const double profil = std::round(Lr * skala) / skala + (bezTrasy ? 0.0 : dalej);
      Niweleta({{0, 100, 0}, {1500, 104, 3000}, {profil, 101, 0}});
      Teren({{0, 99}, {2000.5, 103}, {profil, 100}});
      TabelaPP.assign(3, DanePrzekroju{});
      TabelaPP[0].Pikietaz = 20;
      TabelaPP[1].Pikietaz = 1234.5;
      // a terrain with the humus typed on every point, the last one too
      ListaPktPrzekroju& t = TabelaPP[1].Teren;
      t.Ilosc = 3;
      t.Pkt[1] = {-12, 101.5f, {0.2f, 'H', -1}};
      t.Pkt[2] = {0, 101, {0.3f, 'H', -1}};
      t.Pkt[3] = {10, 100.5f, {0.25f, 'H', -1}};
      t.MinOdc = -12;
      t.MaxOdc = 10;
      TabelaPP[2].Pikietaz = std::min(Lr, profil);
      NrBiezacegoPP = 0;
      // the project as its file holds it
      const std::string przed = projekt::ZbudujProjekt().Tekst();
      ASSERT_TRUE(projekt::OdczytajProjektZTekstu(txt::Utf8ToCp1250(przed), "odw.tvr").Ok);
      ASSERT_EQ(projekt::ZbudujProjekt().Tekst(), przed);
      const std::string odw = "Obwróć Pik = " + txt::FormatFloat("###########0.00", wlNiw.PikKoncowy);
      EXPECT_EQ(Wykonaj("ODW"), odw);
      EXPECT_EQ(Wykonaj("ODW"), odw);
      EXPECT_EQ(projekt::ZbudujProjekt().Tekst(), przed);
    }
  }
}

// ODW on a route of kilometres in survey coordinates with a clothoid curve and a plain arc, the
// reversal length a few millimetres short of the route's end (the profile's end as typed): the
// reversed route starts at L - end, a remainder below zero that the element report writes as
// 0+000,00, not 0-000,00; its main points are the mirrored ones of the original route, as the
// clothoid series and the arc give them.
TEST_F(OperacjeTest, ReversedRouteStartsAtItsStartChainageAndMirrorsTheMainPoints) {
  const double E = 7500000, N = 5800000;
  ZalomyDane = {Zalom(E, N), Zalom(E + 1000, N, 300, 150, 150), Zalom(E + 2000, N + 1000, 500),
                Zalom(E + 3500, N + 1000)};
  DaneUstawieniaTrasy.PikPoczatkowy = 0;
  OblTrasa.ObliczTrase();
  ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);

  // the original chainages, independently: two 45-degree turns
  const double alfa = std::numbers::pi / 4;
  const double R1 = 300, A = 150, Lk = A * A / R1, tau = Lk / (2 * R1);
  const double xs = Lk - std::pow(Lk, 5) / (40 * std::pow(A, 4)) + std::pow(Lk, 9) / (3456 * std::pow(A, 8));
  const double ys = std::pow(Lk, 3) / (6 * A * A) - std::pow(Lk, 7) / (336 * std::pow(A, 6));
  const double dR = ys - R1 * (1 - std::cos(tau));
  const double T1 = (R1 + dR) * std::tan(alfa / 2) + xs - R1 * std::sin(tau);
  const double R2 = 500, T2 = R2 * std::tan(alfa / 2);
  const double PK1 = 1000 - T1, KK1 = PK1 + Lk, PK2 = KK1 + R1 * (alfa - 2 * tau), KK2 = PK2 + Lk;
  const double L1 = KK2 + std::sqrt(2.0) * 1000 - T1 - T2, L2 = L1 + R2 * alfa;
  const double koniec = L2 + 1500 - T2;
  ASSERT_NEAR(DaneUstawieniaTrasy.PikKoncowy, koniec, 0.005);
  ASSERT_NEAR(ZalomyTrasy[1].PikPK1, PK1, 0.005);

  const float L = static_cast<float>(DaneUstawieniaTrasy.PikKoncowy - 0.003);
  const float stary = static_cast<float>(DaneUstawieniaTrasy.PikKoncowy);
  OdwrocPikietaz(L);
  ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
  // the start is L - end as the project file holds it, to the centimetre: the remainder of
  // 3 mm below zero starts the route at 0,00
  EXPECT_LT(L - stary, -0.002f);
  EXPECT_EQ(DaneUstawieniaTrasy.PikPoczatkowy, 0.0f);
  ASSERT_EQ(ZalomyTrasy.size(), 4u);
  EXPECT_EQ(ZalomyTrasy[0].PikZalomu, DaneUstawieniaTrasy.PikPoczatkowy);
  // the plain arc comes first now, then the clothoid curve with its clothoids exchanged
  const TZalomTrasy& luk = ZalomyTrasy[1];
  EXPECT_NEAR(std::min(luk.PikPK1, luk.PikKK1), L - L2, 0.005);
  EXPECT_NEAR(std::max(luk.PikPK2, luk.PikKK2), L - L1, 0.005);
  const TZalomTrasy& k = ZalomyTrasy[2];
  EXPECT_NEAR(k.PikPK1, L - KK2, 0.005);
  EXPECT_NEAR(k.PikKK1, L - PK2, 0.005);
  EXPECT_NEAR(k.PikPK2, L - KK1, 0.005);
  EXPECT_NEAR(k.PikKK2, L - PK1, 0.005);
  EXPECT_NEAR(DaneUstawieniaTrasy.PikKoncowy, L, 0.005);

  // the element report: its first chainage is the start's, 0+000,00, and no chainage is negative
  TRaportWLiniach okno;
  TOknoRaportu* poprzednie = UstawOknoRaportu(&okno);
  OblTrasa.RaportElementyTrasy(0);
  UstawOknoRaportu(poprzednie);
  const std::string tekst = okno.Tekst();
  const std::regex pik(R"((\d+)([+-])(\d{3},\d{2}))");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(tekst, m, pik)) << tekst;
  EXPECT_EQ(m.str(0), "0+000,00") << tekst;
  for (auto i = std::sregex_iterator(tekst.begin(), tekst.end(), pik); i != std::sregex_iterator(); ++i)
    EXPECT_EQ((*i)[2].str(), "+") << i->str(0);
}

TEST_F(OperacjeTest, ShiftMovesEveryChainage) {
  const double koniecTrasy = DaneUstawieniaTrasy.PikKoncowy;
  Repikietaz(-5);
  EXPECT_EQ(WierszeNiwelety[1].Pik, "145,00");
  EXPECT_EQ(WierszeTerenu[2].Pik, "395,00");
  EXPECT_DOUBLE_EQ(NiweletyXYRO[0].Wierzcholki[0].Pik, 5.0);
  EXPECT_DOUBLE_EQ(NiweletyXY[0].Punkty[1].Pik, 55.0);
  EXPECT_FLOAT_EQ(ObiektyN[1].Pik2, 225.0f);
  EXPECT_FLOAT_EQ(ObiektyN[0].sx, -1.0f);
  EXPECT_DOUBLE_EQ(LinieN[0].Pik2, 20.0);
  EXPECT_DOUBLE_EQ(OpisyN[0].Pik, 28.0);
  EXPECT_DOUBLE_EQ(BlokiN[0].Pik, 65.0);
  EXPECT_FLOAT_EQ(ListaZmiennyPP[0].Pik, 115.0f);
  EXPECT_DOUBLE_EQ(TabelaPP[1].Pikietaz, 295.0);
  EXPECT_FLOAT_EQ(DaneUstawieniaTrasy.PikPoczatkowy, 5.0f);
  EXPECT_NEAR(DaneUstawieniaTrasy.PikKoncowy, koniecTrasy - 5, 0.01);
  EXPECT_FLOAT_EQ(KrawLT[0].Pik, 35.0f);
  EXPECT_FLOAT_EQ(KrawPT[0].Pik, 55.0f);
  EXPECT_FLOAT_EQ(SpadT[0].Pik, 75.0f);
  EXPECT_FLOAT_EQ(TabPdk[0].Pik, 0.0f);  // the default row stays
  EXPECT_FLOAT_EQ(TabPdk[1].Pik, 495.0f);
  EXPECT_FLOAT_EQ(SkarpyT[0].PikOd, 95.0f);
  EXPECT_FLOAT_EQ(SkarpyT[0].PikDo, 195.0f);
  EXPECT_FLOAT_EQ(SkarpyT[0].Tabela[3].Pik, 145.0f);
  EXPECT_EQ(CofkaIlosc, 0);
  EXPECT_EQ(zmiany, 1);
}

TEST_F(OperacjeTest, ShiftByZeroOnlyEmptiesTheJournal) {
  Repikietaz(0);
  EXPECT_EQ(zmiany, 0);
  EXPECT_EQ(CofkaIlosc, 0);
  EXPECT_EQ(WierszeNiwelety[1].Pik, "150,00");
}

}  // namespace
}  // namespace tarvo2

namespace tarvo2 {
namespace {

// A route whose every table says something: widths changing along the straights, a curve with a
// superelevation ramp whose entry and exit are given differently, cross-fall rows with steps,
// holds and transitions (equal changes on both sides), design-parameter rows and a slope.
class KierunekTrasy : public OperacjeTest {
 protected:
  void SetUp() override {
    OperacjeTest::SetUp();
    TZalomDane& z = ZalomyDane[1];
    z.SpadekLuk = 5;
    z.Rampa1 = 50;
    z.Rampa2 = 70;
    z.WydluzDoKlotoidy1 = 1;
    z.WydluzDoKlotoidy2 = 0;
    z.SpadekNajazdL = 3;
    z.SpadekNajazdP = -3;
    z.SpadekZjazdL = 3.5f;
    z.SpadekZjazdP = -999;
    z.KopiujNajazd = 1;
    ZalomyDane[0].PoszerzenieP = 0.25f;
    auto& d = DaneUstawieniaTrasy;
    d.aL = 3.25f;
    d.aP = 3.0f;
    d.PoszerzenieLDomyslne = 0.5f;
    d.PoszerzeniePDomyslne = 0.0f;
    // the edge lists cover the whole route, and hold still through the curve (845..1186)
    KrawLT = {{0, 3.5f, 1}, {400, 3.5f, 2}, {600, 4.0f, 3}, {1300, 4.0f, 4}, {1800, 3.0f, 5},
              {2420, 3.0f, 6}};
    KrawPT = {{0, 3.0f, 0}, {700, 3.0f, 0}, {750, 3.75f, 0}, {2420, 3.75f, 0}};
    SpadT.assign(6, TSpadkiWiersz{});
    const float wiersze[6][4] = {{0, 2, -2, 0},     {300, 2, -2, 0},  {350, 3, -3, 1},
                                 {1500, 3, -3, 0},  {1560, 4, -2, 1}, {2000, 2, 2, 0}};
    for (size_t i = 0; i < 6; ++i) {
      SpadT[i].Pik = wiersze[i][0];
      SpadT[i].SpadekL = wiersze[i][1];
      SpadT[i].SpadekP = wiersze[i][2];
      SpadT[i].Przejscie = static_cast<uint8_t>(wiersze[i][3]);
      SpadT[i].L = SpadT[i].LZadana = wiersze[i][3] * 50;
    }
    TabPdk.assign(3, TParametryProjWiersz{});
    TabPdk[1].Pik = 700;
    TabPdk[1].Vp = 80;
    TabPdk[2].Pik = 1400;
    TabPdk[2].Vp = 60;
    TabPdk[2].Hmax = 3;
    SkarpyT.assign(1, DefinicjaSkarpy{});
    DefinicjaSkarpy& s = SkarpyT[0];
    s.PikOd = 100;
    s.PikDo = 300;
    s.OdlPocz = 5;
    s.OdlKon = 7;
    s.SzerPocz = 2;
    s.SzerKon = 3;
    s.LskPocz = 1;
    s.WydluzGoraPocz = true;
    s.IloscWierszy = 2;
    s.Tabela[0] = {100, 5, 2};
    s.Tabela[1] = {300, -6, 1};
    OblTrasa.ObliczTrase();
    ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
    ASSERT_EQ(RampyT[1].Ok, 1);
  }
  static constexpr float L = 2500;
};

struct Przekroj {
  float szerL, szerP, spadekL, spadekP;
};

Przekroj Na(float pik) {
  const TSpadkiWiersz s = OblRAM.SpadekPoprzeczny(pik);
  return {OblRAM.SzerokoscCalkowitaL(pik), OblRAM.SzerokoscCalkowitaP(pik), s.SpadekL, s.SpadekP};
}

TEST_F(KierunekTrasy, ReversedRouteHasTheMirroredCarriageway) {
  const float start = DaneUstawieniaTrasy.PikPoczatkowy;
  const float koniec = static_cast<float>(DaneUstawieniaTrasy.PikKoncowy);
  std::vector<float> piki;
  for (float s = start + 0.05f; s < koniec - 0.05f; s += 2.37f) piki.push_back(s);
  std::vector<Przekroj> przed;
  for (float s : piki) przed.push_back(Na(s));
  // the ramp is really there: superelevation 5 on a left turn in the middle of the arc
  EXPECT_NEAR(Na(980).spadekL, 5.0f, 1e-4);
  OdwrocPikietaz(L);
  ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
  ASSERT_EQ(RampyT[1].Ok, 1);
  for (size_t i = 0; i < piki.size(); ++i) {
    const Przekroj po = Na(L - piki[i]);
    SCOPED_TRACE("pik. " + std::to_string(piki[i]));
    EXPECT_NEAR(po.szerL, przed[i].szerP, 1e-3);
    EXPECT_NEAR(po.szerP, przed[i].szerL, 1e-3);
    EXPECT_NEAR(po.spadekL, -przed[i].spadekP, 1e-3);
    EXPECT_NEAR(po.spadekP, -przed[i].spadekL, 1e-3);
  }
  // the ramp lengths and entry and exit values now belong to the other end of the curve
  const TZalomDane& z = ZalomyDane[1];
  EXPECT_FLOAT_EQ(z.Rampa1, 70);
  EXPECT_FLOAT_EQ(z.Rampa2, 50);
  EXPECT_EQ(z.WydluzDoKlotoidy1, 0);
  EXPECT_EQ(z.WydluzDoKlotoidy2, 1);
  EXPECT_FLOAT_EQ(z.SpadekNajazdL, -999);  // not given stays not given
  EXPECT_FLOAT_EQ(z.SpadekNajazdP, -3.5f);
  EXPECT_FLOAT_EQ(z.SpadekZjazdL, 3);
  EXPECT_FLOAT_EQ(z.SpadekZjazdP, -3);
  EXPECT_FLOAT_EQ(RampyT[1].L1, 70);
  // the slope runs the other way on the other side
  const DefinicjaSkarpy& s = SkarpyT[0];
  EXPECT_FLOAT_EQ(s.PikOd, 2200);
  EXPECT_FLOAT_EQ(s.PikDo, 2400);
  EXPECT_FLOAT_EQ(s.OdlPocz, -7);
  EXPECT_FLOAT_EQ(s.SzerKon, -2);
  EXPECT_FLOAT_EQ(s.LskKon, 1);
  EXPECT_TRUE(s.WydluzGoraKon);
  EXPECT_FLOAT_EQ(s.Tabela[0].Pik, 2200);
  EXPECT_FLOAT_EQ(s.Tabela[0].Odl, 6);
  // the design speed found at a chainage is the one found at its mirror before
  for (float pik : {100.0f, 699.0f, 701.0f, 1399.0f, 1401.0f, 2300.0f}) {
    TParametryProjWiersz a, b;
    OblTrasa.ParametryProjNaPik(L - pik, b);
    OdwrocPikietaz(L);
    OblTrasa.ParametryProjNaPik(pik, a);
    OdwrocPikietaz(L);
    EXPECT_FLOAT_EQ(a.Vp, b.Vp) << pik;
    EXPECT_FLOAT_EQ(a.Hmax, b.Hmax) << pik;
  }
}

template <typename V>
void Rowne(const V& a, const V& b, size_t i) {
  EXPECT_EQ(a, b) << "wiersz " << i;
}

template <typename T, typename... P>
void JakPrzed(const std::vector<T>& a, const std::vector<T>& b, P T::*... pola) {
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) (Rowne(a[i].*pola, b[i].*pola, i), ...);
}

// The widths of the report: left 3.0 m from 0 and 4.0 m from 200, right 3.5 m from 0, the
// defaults 3.0 m. After ODW the left side has the old right width (3.5 m) all along, the right
// side the old left one; after a second ODW every width is back.
TEST_F(KierunekTrasy, TheWidthsOfOneSideAreTheOtherSidesAfterReversal) {
  auto& d = DaneUstawieniaTrasy;
  d.aL = d.aP = 3.0f;
  KrawLT = {{0, 3.0f, 0}, {200, 4.0f, 0}};
  KrawPT = {{0, 3.5f, 0}};
  OblTrasa.ObliczTrase();
  const float start = d.PikPoczatkowy, koniec = d.PikKoncowy;
  std::vector<float> piki;
  for (float s = start; s <= koniec; s += 5) piki.push_back(s);
  piki.push_back(koniec);
  std::vector<Przekroj> przed;
  for (float s : piki) przed.push_back(Na(s));
  EXPECT_FLOAT_EQ(OblRAM.OdKrawPNaPik(koniec), 3.5f);
  OdwrocPikietaz(L);
  ASSERT_EQ(d.TrasaPoprawna, 1);
  EXPECT_NEAR(d.PikKoncowy, L - start, 1e-3);
  for (size_t i = 0; i < piki.size(); ++i) {
    SCOPED_TRACE("pik. " + std::to_string(piki[i]));
    const Przekroj po = Na(L - piki[i]);
    EXPECT_NEAR(po.szerL, przed[i].szerP, 1e-3);
    EXPECT_NEAR(po.szerP, przed[i].szerL, 1e-3);
    EXPECT_NEAR(OblRAM.OdKrawLNaPik(L - piki[i]), 3.5f, 1e-4);
  }
  OdwrocPikietaz(L);
  for (size_t i = 0; i < piki.size(); ++i) {
    const Przekroj po = Na(piki[i]);
    EXPECT_NEAR(po.szerL, przed[i].szerL, 1e-3) << piki[i];
    EXPECT_NEAR(po.szerP, przed[i].szerP, 1e-3) << piki[i];
  }
  ASSERT_EQ(KrawLT.size(), 2u);
  EXPECT_FLOAT_EQ(KrawLT[1].Pik, 200);
  EXPECT_FLOAT_EQ(d.aL, 3.0f);
}

TEST_F(KierunekTrasy, ReversingTwiceGivesEverythingBack) {
  const std::vector<TZalomDane> zalomy = ZalomyDane;
  const auto krawL = KrawLT, krawP = KrawPT;
  const auto spadki = SpadT;
  const auto parametry = TabPdk;
  const auto skarpy = SkarpyT;
  const TUstawieniaTrasy u = DaneUstawieniaTrasy;
  OdwrocPikietaz(L);
  EXPECT_NE(SpadT[1].SpadekP, spadki[1].SpadekP);  // the first reversal did change them
  OdwrocPikietaz(L);
  JakPrzed(ZalomyDane, zalomy, &TZalomDane::Opis, &TZalomDane::WspX, &TZalomDane::WspY,
           &TZalomDane::R, &TZalomDane::A1, &TZalomDane::A2, &TZalomDane::PoszerzenieL,
           &TZalomDane::PoszerzenieP, &TZalomDane::SpadekLuk, &TZalomDane::SpadekNajazdL,
           &TZalomDane::SpadekNajazdP, &TZalomDane::SpadekZjazdL, &TZalomDane::SpadekZjazdP,
           &TZalomDane::Rampa1, &TZalomDane::Rampa2, &TZalomDane::WydluzDoKlotoidy1,
           &TZalomDane::WydluzDoKlotoidy2, &TZalomDane::KopiujNajazd);
  for (const auto& [l, przed] : {std::pair{&KrawLT, &krawL}, std::pair{&KrawPT, &krawP}})
    JakPrzed(*l, *przed, &TOdKrawWpis::Pik, &TOdKrawWpis::Odleglosc,
             &TOdKrawWpis::Promien);
  JakPrzed(SpadT, spadki, &TSpadkiWiersz::Pik, &TSpadkiWiersz::Przejscie, &TSpadkiWiersz::SpadekL,
           &TSpadkiWiersz::SpadekP, &TSpadkiWiersz::Lmax, &TSpadkiWiersz::Lmin, &TSpadkiWiersz::L,
           &TSpadkiWiersz::LZadana);
  EXPECT_EQ(TabPdk, parametry);
  JakPrzed(SkarpyT, skarpy, &DefinicjaSkarpy::PikOd, &DefinicjaSkarpy::PikDo,
           &DefinicjaSkarpy::OdlPocz, &DefinicjaSkarpy::OdlKon, &DefinicjaSkarpy::SzerPocz,
           &DefinicjaSkarpy::SzerKon, &DefinicjaSkarpy::LskPocz, &DefinicjaSkarpy::LskKon,
           &DefinicjaSkarpy::WydluzGoraPocz, &DefinicjaSkarpy::WydluzGoraKon);
  for (size_t i = 0; i < skarpy[0].Tabela.size(); ++i) {
    EXPECT_EQ(SkarpyT[0].Tabela[i].Pik, skarpy[0].Tabela[i].Pik);
    EXPECT_EQ(SkarpyT[0].Tabela[i].Odl, skarpy[0].Tabela[i].Odl);
    EXPECT_EQ(SkarpyT[0].Tabela[i].Szer, skarpy[0].Tabela[i].Szer);
  }
  const TUstawieniaTrasy& d = DaneUstawieniaTrasy;
  EXPECT_EQ(std::tie(d.aL, d.aP, d.SpL, d.SpP, d.PoszerzenieLDomyslne, d.PoszerzeniePDomyslne),
            std::tie(u.aL, u.aP, u.SpL, u.SpP, u.PoszerzenieLDomyslne, u.PoszerzeniePDomyslne));
  EXPECT_NEAR(d.PikPoczatkowy, u.PikPoczatkowy, 1e-3);
}

}  // namespace
}  // namespace tarvo2
