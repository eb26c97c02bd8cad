#include <algorithm>
#include <cmath>
#include <set>

#include "../route/dxf_czytnik.h"
#include "arkusz_test_wspolne.h"
#include "common/text/numbers.h"
#include "tarvo2/core/dxf_warstwy_stan.h"
#include "tarvo2/profile/arkusz_n.h"
#include "tarvo2/profile/niweleta_obl.h"
#include "tarvo2/profile/niweleta_przelicz.h"
#include "tarvo2/profile/rysuj_n.h"

using namespace tarvo2;

namespace {

// Three vertices with one crest curve, a terrain line and one XYRO profile.
class MalyProfilTest : public ArkuszTest {
 protected:
  void SetUp() override {
    ArkuszTest::SetUp();
    InstalujPortyArkuszaN();
    WierszeNiwelety = {{"0", "100", "", "0"}, {"100", "102", "", "1000"}, {"200", "100", "", "0"}};
    wlNiw.Liczba = 3;
    WierszeTerenu = {{"0", "99"}, {"100", "100.5"}, {"200", "99.5"}};
    wlTer.Liczba = 3;
    NiweletaXYRO n;
    n.Nazwa = "Rów";
    n.Liczba = 2;
    n.Wierzcholki[0] = {0, 99.0, 0, ""};
    n.Wierzcholki[1] = {200, 99.0, 0, ""};
    n.DoPrzeliczenia = true;
    NiweletyXYRO = {n};
    wlNiw.Zmieniona = true;
    PrzeliczNiwelety();
  }
};

TEST_F(MalyProfilTest, RecomputeUsesTheViewTransforms) {
  ASSERT_TRUE(wlNiw.Poprawna) << wlNiw.OpisBledu;
  ASSERT_TRUE(NiweletyXYRO[0].Poprawna) << NiweletyXYRO[0].OpisBledu;
  // P.P. = Trunc(RzednaMin - hYPP / WspPionowy) with the new-project settings.
  EXPECT_EQ(WidokN.PoziomPP, static_cast<int32_t>(std::trunc(wlNiw.RzednaMin - hYPP() / WspPionowy())));
  ASSERT_FALSE(EtykietyRzednychN.empty());
  EXPECT_NEAR(EtykietyRzednychN.front().x, PikNaX(0.0), 1e-4);
}

TEST_F(MalyProfilTest, DxfOfTheSheetHasTheLayersInDrawingOrderAndTheBandValues) {
  UstawKoloryDXF();
  const std::string plik = PlikTymczasowy("arkusz.dxf");
  ASSERT_TRUE(DXFNaglowek(plik));
  StanWidokuN.WyjscieDXF = 1;
  EkranN.RysujNiwelete();
  StanWidokuN.WyjscieDXF = 0;
  ASSERT_TRUE(DXFKoniec()) << DXFBlad();
  const auto e = CzytajDxf(plik);
  ASSERT_FALSE(e.empty());
  // The plan's strict reader takes the same file.
  const test::PlikDXF strict = test::CzytajDXF(plik);
  EXPECT_TRUE(strict.ok) << strict.blad;
  EXPECT_EQ(strict.encje.size(), e.size());
  // Order of the parts: first appearance of each layer.
  std::vector<std::string> kolejnosc;
  for (const auto& x : e) {
    if (std::find(kolejnosc.begin(), kolejnosc.end(), x.Tekst(8)) == kolejnosc.end())
      kolejnosc.push_back(x.Tekst(8));
  }
  auto poz = [&](const std::string& w) {
    return std::find(kolejnosc.begin(), kolejnosc.end(), w) - kolejnosc.begin();
  };
  const std::vector<std::string> oczekiwane = {"NN_rRamkaGrubo", "NN_nPomoc", "NN_nStyczne",
                                               "NN_TEREN", "NN_NIWELETA",
                                               "NN_N1Rów", "NN_nTabela", "NN_nTabliczki",
                                               "NN_nOpisLuki"};
  for (size_t i = 0; i < oczekiwane.size(); ++i) {
    ASSERT_LT(poz(oczekiwane[i]), static_cast<long>(kolejnosc.size())) << oczekiwane[i];
    if (i > 0) {
      EXPECT_LT(poz(oczekiwane[i - 1]), poz(oczekiwane[i])) << oczekiwane[i];
    }
  }
  // The grade line starts at the first vertex and ends at the last one.
  std::vector<const EncjaDxf*> niw;
  for (const auto& x : e)
    if (x.typ == "LINE" && x.Tekst(8) == "NN_NIWELETA") niw.push_back(&x);
  ASSERT_GE(niw.size(), 20u);  // two tangents and 20 chords of the curve
  EXPECT_NEAR(niw.front()->Liczba(10), PikNaX(0), 1e-9);
  EXPECT_NEAR(niw.front()->Liczba(20), RzednaNaY(100), 1e-9);
  EXPECT_NEAR(niw.back()->Liczba(11), PikNaX(200), 1e-9);
  EXPECT_NEAR(niw.back()->Liczba(21), RzednaNaY(100), 1e-9);
  // Band values: every grade level, terrain level and distance label is a text of the table.
  std::multiset<std::string> teksty;
  for (const auto& x : e)
    if (x.typ == "TEXT" && x.Tekst(8) == "NN_nTabela") teksty.insert(x.Tekst(1));
  for (const auto& l : EtykietyRzednychN)
    EXPECT_TRUE(teksty.count(LiczbaN(l.Wartosc, 12, 2))) << l.Wartosc;
  for (const auto& l : EtykietyTerenuN) EXPECT_TRUE(teksty.count(LiczbaN(l.Wartosc, 12, 2)));
  for (const auto& l : EtykietyPikietazyN) EXPECT_TRUE(teksty.count(LiczbaN(l.Wartosc, 12, 2)));
  EXPECT_TRUE(teksty.count("RZĘDNE NIWELETY"));
  EXPECT_TRUE(teksty.count("ODLEGŁOŚCI"));
  EXPECT_TRUE(teksty.count("P.P.  =  " + txt::IntToStr(WidokN.PoziomPP) + ",00"));
  // Kilometre mark 0 and hectometre digits 0, 1, 2 (with their circles).
  EXPECT_TRUE(teksty.count("0"));
  EXPECT_TRUE(teksty.count("1"));
  EXPECT_TRUE(teksty.count("2"));
  int kola = 0;
  for (const auto& x : e)
    if (x.typ == "CIRCLE" && x.Tekst(8) == "NN_nTabela") ++kola;
  EXPECT_EQ(kola, 1 + 3);
}

// The same sheet read by the strict reader only: every grade-line vertex lies on the grade line
// computed here (grades +2 % and -2 %, crest curve R = 1000 m with tangent length about
// R |i1 - i2| / 2 = 20 m; the circle puts the tangent points 4 mm nearer the vertex than the
// parabola does), and the layers carry the colour indexes of their settings.
TEST_F(MalyProfilTest, StrictDxfHasTheGradeLineVerticesAndTheLayerColours) {
  UstawKoloryDXF();
  const std::string plik = PlikTymczasowy("arkusz_scisly.dxf");
  ASSERT_TRUE(DXFNaglowek(plik));
  StanWidokuN.WyjscieDXF = 1;
  EkranN.RysujNiwelete();
  StanWidokuN.WyjscieDXF = 0;
  ASSERT_TRUE(DXFKoniec()) << DXFBlad();
  const test::PlikDXF d = test::CzytajDXF(plik);
  ASSERT_TRUE(d.ok) << d.blad;
  auto rzedna = [](double pik) {
    if (pik <= 80) return 100 + 0.02 * pik;
    if (pik >= 120) return 102 - 0.02 * (pik - 100);
    return 100 + 0.02 * pik - (pik - 80) * (pik - 80) / (2 * 1000.0);
  };
  const double x0 = PikNaX(0), skala = PikNaX(1) - PikNaX(0);
  const double y0 = RzednaNaY(0), skalaY = RzednaNaY(1) - RzednaNaY(0);
  int linie = 0;
  bool styczna80 = false, styczna120 = false, wierzcholek = false;
  std::set<int> koloryTabeli;  // rows may take the colour of their line; the grid is 250
  for (const auto& e : d.encje) {
    if (e.typ == "LINE" && e.warstwa == "NN_NIWELETA") {
      ++linie;
      EXPECT_EQ(e.kolor, 5);  // navy grade line
      for (auto [kx, ky] : {std::pair{10, 20}, std::pair{11, 21}}) {
        const double pik = (e.liczby.at(kx) - x0) / skala;
        EXPECT_NEAR((e.liczby.at(ky) - y0) / skalaY, rzedna(pik), 1e-4) << pik;
        if (std::abs(pik - 80) < 0.01) styczna80 = true;
        if (std::abs(pik - 120) < 0.01) styczna120 = true;
      }
    }
    if (e.typ == "LINE" && e.warstwa == "NN_nStyczne")
      for (auto [kx, ky] : {std::pair{10, 20}, std::pair{11, 21}})
        if (std::abs(e.liczby.at(kx) - PikNaX(100)) < 1e-6 &&
            std::abs(e.liczby.at(ky) - RzednaNaY(102)) < 1e-6)
          wierzcholek = true;
    if (e.warstwa == "NN_nTabela") koloryTabeli.insert(e.kolor);
  }
  EXPECT_GE(linie, 3);
  EXPECT_TRUE(styczna80);
  EXPECT_TRUE(styczna120);
  EXPECT_TRUE(wierzcholek);  // the tangents meet at the vertex
  EXPECT_TRUE(koloryTabeli.count(250));
  // Band row titles and values are texts of the table layer.
  std::set<std::string> teksty;
  for (const auto& e : d.encje)
    if (e.typ == "TEXT" && e.warstwa == "NN_nTabela") teksty.insert(e.tekst);
  for (const char* t : {"RZĘDNE NIWELETY", "ODLEGŁOŚCI"}) EXPECT_TRUE(teksty.count(t)) << t;
  for (const auto& l : EtykietyRzednychN) EXPECT_TRUE(teksty.count(LiczbaN(l.Wartosc, 12, 2)));
}

TEST_F(MalyProfilTest, ScreenDrawingStaysOnScreenOnly) {
  EkranN.RysujNiwelete();
  EXPECT_GT(Odcinki(ekran).size(), 50u);
  EXPECT_FALSE(ekran.CallsOf(plat::CallKind::Pie).empty());  // kilometre marks
}

TEST_F(MalyProfilTest, InvalidGradeLineShowsTheErrorView) {
  WierszeNiwelety.resize(1);
  wlNiw.Liczba = 1;
  wlNiw.Zmieniona = true;
  PrzeliczNiwelety();
  ASSERT_FALSE(wlNiw.Poprawna);
  UstawKoloryDXF();
  const std::string plik = PlikTymczasowy("blad.dxf");
  ASSERT_TRUE(DXFNaglowek(plik));
  StanWidokuN.WyjscieDXF = 1;
  EkranN.RysujNiwelete();
  StanWidokuN.WyjscieDXF = 0;
  ASSERT_TRUE(DXFKoniec());
  for (const auto& x : CzytajDxf(plik)) {
    EXPECT_NE(x.Tekst(8), "NN_NIWELETA");
    EXPECT_NE(x.Tekst(1), "ELEMENTY TRASY");
  }
  EXPECT_EQ(ekran.CallsOf(plat::CallKind::Rectangle).size(), 1u);  // one box per vertex
}

// The printed sheet holds the band table with what hangs under it: the lowest figure printed
// (the kilometre symbol at station 0, 1.75 + 0.3 cm under the rows; or the rows of the
// additional profile placed under the table) is where the table's bottom says, and the sheet's
// bottom edge lies 0.5 cm under it when "Pionowo" leaves less room than that above the zero.
TEST_F(MalyProfilTest, PrintedSheetHoldsTheBandTableAndItsMarks) {
  struct Przypadek {
    const char* opis;
    bool znaki, niwD, pod;
    // the rows under the reference line: grade levels 1, grade elements 1.3, terrain levels 1,
    // route elements 1.3 and distances 1 (the cross-falls' row is off in a new project)
    double wiersze;
    double podRowy;  // how far the lowest figure lies under the rows
  };
  const Przypadek przypadki[] = {
      {"new project", true, false, false, 5.6, 2.05},
      {"no kilometre marks", false, false, false, 5.6, 0.0},
      {"profile row in the table", true, true, false, 6.9, 2.05},
      {"profile row under the table", true, true, true, 5.6, 2.0 * 1.3 + 2.0 * 1.3},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    UstawPas(pTabKiloHekto, p.znaki);
    UstawPas(pTabElemNiwD, p.niwD);
    UstawPas(pNiwD, p.niwD);
    UstawPas(pTabNiwD_POD, p.pod);
    wlNiw.Zmieniona = true;
    PrzeliczNiwelety();
    ASSERT_TRUE(wlNiw.Poprawna);
    for (double yo : {6.5, 15.0}) {
      kGNiw.kGNiw_yo = static_cast<float>(yo);
      plat::RecordingCanvas druk{2100, 2970};
      WyjsciaN().Drukarka = &druk;
      StanWidokuN.WyjscieDrukarka = 1;
      WidokN.DrukarkaPikseliNaCmX = WidokN.DrukarkaPikseliNaCmY = 100.0;
      WidokN.ArkuszWysokosc = 29.7;
      const double najnizszy = yo - p.wiersze - p.podRowy;
      EXPECT_NEAR(DolTabeliN(), najnizszy, 1e-4) << yo;
      WidokN.ArkuszDol = DolArkuszaN();
      EXPECT_NEAR(WidokN.ArkuszDol, std::min(0.0, najnizszy - 0.5), 1e-4) << yo;
      EkranN.RysujNiwelete();
      StanWidokuN.WyjscieDrukarka = 0;
      WyjsciaN().Drukarka = nullptr;
      EXPECT_NEAR(kGNiw.hTabela, p.wiersze, 1e-4) << yo;
      int32_t dol = 0;  // the lowest printed row, pixels from the sheet's top
      for (const auto& k : druk.Calls()) {
        const size_t n = k.kind == plat::CallKind::Pie ? 2 : k.points.size();
        if (k.kind == plat::CallKind::MoveTo) continue;
        for (size_t i = 0; i < n; ++i) dol = std::max(dol, k.points[i].y);
      }
      EXPECT_NEAR(WidokN.ArkuszDol + 29.7 - dol / 100.0, najnizszy, 0.02) << yo;
      EXPECT_LE(dol, 2970 - 49) << yo;  // on the sheet, 0.5 cm above its bottom edge or more
    }
  }
}

// ---- print sheets -------------------------------------------------------------------------

TEST(ArkuszeTest, SheetCountExamplesAndBoundedMargin) {
  struct Przypadek {
    float dlugosc;
    double szerokosc;
    float margines;
    int32_t liczba;
  };
  const Przypadek przypadki[] = {
      {100, 21, 1, 6},   // Trunc(100 / 20) + 1
      {20, 21, 1, 2},    // exactly 20 cm
      {10, 21, 0, 1},
      {100, 21, 21, 101},  // margin kept at width - 1 cm
      {100, 21, 50, 101},
      {100, 21, -5, 5},    // negative margin counts as 0
      {100, 0.5, 0, 201},
      {-3, 21, 1, 1},      // never below 1
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(LiczbaArkuszy(p.dlugosc, p.szerokosc, p.margines), p.liczba)
        << p.dlugosc << " " << p.szerokosc << " " << p.margines;
}

TEST_F(ArkuszTest, SheetSizeFromPrinterOrUserSheet) {
  plat::PrinterMetrics brak;  // no printer
  UstawMetrykiDrukarki(brak);
  EXPECT_EQ(WidokN.DrukarkaDpiX, 300);
  UstawPas(pArkuszUser, false);
  UstawRozmiarArkusza(brak);
  EXPECT_DOUBLE_EQ(WidokN.ArkuszSzerokosc, 21.0);
  EXPECT_DOUBLE_EQ(WidokN.ArkuszWysokosc, 28.0);
  EXPECT_EQ(OpisArkuszaDrukarki(brak), "Rozmiar h=28,0; b=21,0[cm]");
  plat::PrinterMetrics m{600, 300, 4960, 3508, true};
  UstawMetrykiDrukarki(m);
  EXPECT_DOUBLE_EQ(WidokN.DrukarkaPikseliNaCmX, 600 / 2.54);
  EXPECT_DOUBLE_EQ(WidokN.DrukarkaPikseliNaCmY, 300 / 2.54);
  UstawRozmiarArkusza(m);
  EXPECT_NEAR(WidokN.ArkuszSzerokosc, 4960 / (600 / 2.54), 1e-9);
  UstawPas(pArkuszUser, true);
  kGNiw.ArkuszX_User = 42;
  kGNiw.ArkuszY_User = 29.7f;
  UstawRozmiarArkusza(m);
  EXPECT_DOUBLE_EQ(WidokN.ArkuszSzerokosc, 42.0);
  // Sheets and their drawing starts.
  wlNiw.PikPoczatkowy = 0;
  wlNiw.PikKoncowy = 400;
  WspPoziomy() = 0.2f;
  kGNiw.kGNiw_xo = 5;
  WidokN.ArkuszSzerokosc = 21;
  wlNiw.MarginesArkusza = 1;
  const auto lista = PrzeliczArkusze();
  EXPECT_EQ(WidokN.LiczbaArkuszyN, 5);  // 85 cm: Trunc(85 / 20) + 1
  ASSERT_EQ(lista.size(), 5u);
  EXPECT_EQ(lista[0], "Arkusz 1");
  EXPECT_DOUBLE_EQ(PoczatekArkusza(2), 5 - 20 * 2);
}

}  // namespace
