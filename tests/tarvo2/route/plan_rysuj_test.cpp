// The plan redraw: layer order on a recording canvas, the messages of an empty and of a failed
// route, the DXF export of a computed route, the DXF layer tables and the picks.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "common/platform/recording_canvas.h"
#include "tarvo2/core/dxf_warstwy.h"
#include "tarvo2/core/dxf_warstwy_stan.h"
#include "tarvo2/core/plan_stan.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/dxf/aci.h"
#include "tarvo2/dxf/dxf_writer.h"
#include "tarvo2/route/plan_ekran.h"
#include "tarvo2/route/plan_rysuj.h"
#include "tests/tarvo2/route/dxf_czytnik.h"

namespace tarvo2 {
namespace {

namespace fs = std::filesystem;

// Positions are pinned as well as names, because the colour table is read with the same index:
// slot 4 is OsLuki in both Nazwy and Kolory. Inserting a name in the middle would shift every
// later layer onto the wrong colour.
TEST(WarstwyDXF, DefaultsGivePrefixesAndEveryNameInRecordOrder) {
  DomyslneWarstwyDXF_N();
  DomyslneWarstwyDXF_PP();
  DomyslneWarstwyDXF_TT();
  EXPECT_EQ(NazwyWarstwyDXF.Prefiks, "NN_");
  EXPECT_EQ(NazwyWarstwyDXF_PP.Prefiks, "PP_");
  EXPECT_EQ(NazwyWarstwyDXF_TT.Prefiks, "TT_");
  for (const auto& n : NazwyWarstwyDXF.Nazwy) EXPECT_FALSE(n.empty());
  for (const auto& n : NazwyWarstwyDXF_PP.Nazwy) EXPECT_FALSE(n.empty());
  for (const auto& n : NazwyWarstwyDXF_TT.Nazwy) EXPECT_FALSE(n.empty());
  EXPECT_EQ(NazwyWarstwyDXF.Nazwy[12], "oSkrzyżowania");
  EXPECT_EQ(NazwyWarstwyDXF.Nazwy[27], "wFrezwania");
  EXPECT_EQ(NazwyWarstwyDXF.Nazwy.back(), "nBloki");
  EXPECT_EQ(NazwyWarstwyDXF_PP.Nazwy[15], "iObrzezeIstn");
  EXPECT_EQ(NazwyWarstwyDXF_PP.Nazwy[16], "iGruzIstn");
  EXPECT_EQ(NazwyWarstwyDXF_PP.Nazwy[30], "wWypelaniająca");
  EXPECT_EQ(NazwyWarstwyDXF_PP.Nazwy[31], "wFrezowania");
  EXPECT_EQ(NazwyWarstwyDXF_PP.Nazwy.back(), "sSciek");
  EXPECT_EQ(NazwyWarstwyDXF_TT.Nazwy[4], "OsLuki");
  EXPECT_EQ(NazwyWarstwyDXF_TT.Prefiks + NazwyWarstwyDXF_TT.Nazwy[4], "TT_OsLuki");
  EXPECT_EQ(NazwyWarstwyDXF_TT.Nazwy.back(), "Podklad");
}

TEST(WarstwyDXF, PlanColourSlotsFollowThePlanColours) {
  ZmienneProg.NowyProjekt();
  DomyslneWarstwyDXF_TT();
  kTrasa.kLuki = plat::RGB(255, 0, 0);
  kTrasa.kStyczne = 0;
  // The slots are filled from kTrasa at this call, so the plan colours have to be set before it.
  // Pure red becomes ACI 1 and black becomes ACI 7, the index shown as black or white depending on
  // the background.
  UstawKoloryDXF_TT();
  const auto& k = NazwyWarstwyDXF_TT.Kolory;
  EXPECT_EQ(k[4], 1);    // OsLuki red
  EXPECT_EQ(k[1], 7);    // Styczne black
  EXPECT_EQ(k[6], 253);  // Siatka fixed
  // These three go through the same converter as the code under test, so they check which plan
  // colour feeds which slot and do not depend on the colour values themselves.
  EXPECT_EQ(k[2], KolorRGBNaACI(kTrasa.kProste));
  EXPECT_EQ(k[20], KolorRGBNaACI(kTrasa.kPodklad));
  EXPECT_EQ(k[8], KolorRGBNaACI(kTrasa.kOpisNiwPlan));
}

// The plan code works on globals, so the fixture points them at its own canvas and counters before
// each test and detaches them afterwards. Tests that call PrzerysujPlan get their canvas through
// the PrzygotujBitmape hook; those that call a drawing function directly set PlotnoT themselves.
class PlanRysuj : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyProjekt();
    DomyslneWarstwyDXF_TT();
    UstawWidokPoczatkowyT(800, 600);
    // Starts with all hooks empty, so a test sees calls only from the layers it installs. The
    // redraw has to cope with hooks that are not set.
    PolaczeniaPlanu = {};
    WarstwyPlanu = {};
    PolaczeniaPlanu.PrzygotujBitmape = [this] {
      PlotnoT = &plotno;
      SzerokoscEkranuT = 800;
      WysokoscEkranuT = 600;
    };
    PolaczeniaPlanu.OdswiezEkran = [this] { ++odswiezenia; };
    // The directory carries the test's name, so tests running side by side do not overwrite each
    // other's files.
    katalog = fs::temp_directory_path() /
              ("plan_rysuj_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(katalog);
  }
  void TearDown() override {
    // The hooks capture this and PlotnoT points at a member, so both must be cleared before the
    // fixture is destroyed.
    PolaczeniaPlanu = {};
    WarstwyPlanu = {};
    PlotnoT = nullptr;
    // Repeated here because a failed ASSERT leaves the test body before its own reset, and the
    // next test would then start in DXF mode.
    WyjscieDXF_T = 0;
    std::error_code ec;
    fs::remove_all(katalog, ec);
  }
  // Two straight vertices plus one with clothoids and an arc, set as a computed route.
  void TrasaRecznie() {
    ZalomyTrasy.assign(3, TZalomTrasy{});
    ZalomyDane.assign(3, TZalomDane{});
    ZalomyTrasy[0].x = 0;
    ZalomyTrasy[0].y = 0;
    ZalomyTrasy[0].PunktKK2 = {0, 0};
    TZalomTrasy& z = ZalomyTrasy[1];
    z.x = 100;
    z.y = 0;
    z.JestLuk = 1;
    z.JestKlotoida = 1;
    // The parts are given field by field and do not join into one smooth curve: PunktKK2 (100, 60)
    // is only 50 m from the centre (70, 100) of an arc with R 100. Tests may therefore check each
    // part against its own fields, but not continuity between them.
    z.PunktPK1 = {40, 0};
    z.KierunekPK1 = 0;
    z.Klotoida1.R = 100;
    z.Klotoida1.A = 50;
    z.Srodek = {70, 100};
    z.R = 100;
    z.KatPoczatku = 3.0;
    z.KatKonca = 2.5;
    z.ZakretWPrawo = 0;
    z.PunktKK2 = {100, 60};
    z.KierunekKK2 = 4.71238898f;
    z.Klotoida2.R = 100;
    z.Klotoida2.A = 50;
    z.Klotoida2Odwr = 1;
    ZalomyTrasy[2].x = 100;
    ZalomyTrasy[2].y = 200;
    // The count has to match the size of ZalomyTrasy. TrasaAktualna at 1 keeps the hand-set
    // geometry; the last test sets it to 0 to have the route computed from ZalomyDane.
    DaneUstawieniaTrasy.LiczbaZalomow = 3;
    DaneUstawieniaTrasy.TrasaAktualna = 1;
    DaneUstawieniaTrasy.TrasaPoprawna = 1;
  }
  std::vector<std::string> Teksty() const {
    std::vector<std::string> t;
    for (const auto& c : plotno.CallsOf(plat::CallKind::TextOut)) t.push_back(c.text);
    return t;
  }
  plat::RecordingCanvas plotno{800, 600};
  int odswiezenia = 0;
  fs::path katalog;
};

TEST_F(PlanRysuj, EmptyRouteShowsItsMessageAndTheAxisSymbol) {
  std::vector<std::string> wywolane;
  WarstwyPlanu.RysujSkany = [&] { wywolane.push_back("skany"); };
  // Installed only to prove that it stays silent: with no route the grid is skipped, while the
  // scans are still drawn.
  WarstwyPlanu.RysujSiatke = [&](double, double, double, double, double, double) {
    wywolane.push_back("siatka");
  };
  PrzerysujPlan();
  const auto r = plotno.CallsOf(plat::CallKind::Rectangle);
  ASSERT_FALSE(r.empty());
  // The first rectangle is the background, and its second corner shows that it covers the whole
  // 800 x 600 canvas.
  EXPECT_EQ(r[0].brush.color, 0xDCDCDC);
  EXPECT_EQ(r[0].points[1], (plat::Point{800, 600}));
  EXPECT_EQ(Teksty(), (std::vector<std::string>{"Brak danych trasy!", "X", "Y"}));
  EXPECT_EQ(plotno.CallsOf(plat::CallKind::TextOut)[0].points[0], (plat::Point{10, 10}));
  EXPECT_EQ(plotno.CallsOf(plat::CallKind::Polyline).size(), 2u);
  EXPECT_EQ(wywolane, (std::vector<std::string>{"skany"}));
  EXPECT_EQ(odswiezenia, 1);
  EXPECT_DOUBLE_EQ(PolowaWysokosciEkranu, 300);
}

TEST_F(PlanRysuj, FailedRouteDrawsTangentsGridAndMessageOnly) {
  TrasaRecznie();
  // The route stays marked as up to date but not correct, which selects the error message instead
  // of a new computation.
  DaneUstawieniaTrasy.TrasaPoprawna = 0;
  std::vector<std::string> wywolane;
  WarstwyPlanu.RysujSiatke = [&](double, double, double, double, double krok, double ramie) {
    wywolane.push_back("siatka");
    EXPECT_DOUBLE_EQ(krok, 50);
    EXPECT_DOUBLE_EQ(ramie, 2.5);
  };
  WarstwyPlanu.RysujWspolrzedneZalomow = [&] { wywolane.push_back("wsp"); };
  // This hook and the next must not fire, even though rPodklad is switched on below: a failed
  // route stops before these layers.
  WarstwyPlanu.RysujHektometraz = [&] { wywolane.push_back("hekto"); };
  WarstwyPlanu.RysujPodklad = [&] { wywolane.push_back("podklad"); };
  kTrasa.rPodklad = true;
  PrzerysujPlan();
  EXPECT_EQ(wywolane, (std::vector<std::string>{"siatka", "wsp"}));
  EXPECT_EQ(Teksty(), (std::vector<std::string>{"Dane trasy są błędne!", "X", "Y"}));
  // only the two tangents, in the tangent colour
  const auto l = plotno.CallsOf(plat::CallKind::LineTo);
  // Three vertices give two tangents; a third line would mean that part of the axis was drawn from
  // a failed route.
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0].pen.color, kTrasa.kStyczne);
}

TEST_F(PlanRysuj, GridStepOfZeroIsClampedAtUse) {
  TrasaRecznie();
  kTrasa.krokSiatka = 0;
  // Starts at -1 so that a hook that never ran cannot be mistaken for a clamped step. A loop
  // advancing by 0 would never end, hence the replacement by 10.
  double krok = -1;
  WarstwyPlanu.RysujSiatke = [&](double, double, double, double, double k, double) { krok = k; };
  PrzerysujPlan();
  EXPECT_DOUBLE_EQ(krok, 10);
}

TEST_F(PlanRysuj, LayersFollowTheFixedOrder) {
  TrasaRecznie();
  std::vector<std::string> w;
  // Builds a hook that appends its name to w. The hook keeps a reference to w, so w must outlive
  // every redraw, while n points at a string literal and stays valid.
  auto zapisz = [&w](const char* n) { return [&w, n] { w.push_back(n); }; };
  WarstwyPlanu.RysujSkany = zapisz("skany");
  WarstwyPlanu.RysujNMT = zapisz("nmt");
  WarstwyPlanu.RysujTrojkatyTrasy = zapisz("trojkaty");
  WarstwyPlanu.RysujWarstwice = zapisz("warstwice");
  WarstwyPlanu.RysujSiatke = [&w](double, double, double, double, double, double) { w.push_back("siatka"); };
  WarstwyPlanu.RysujWspolrzedneZalomow = zapisz("wspZal");
  WarstwyPlanu.RysujHektometraz = zapisz("hekto");
  WarstwyPlanu.RysujPikietazePunktow = zapisz("pik");
  WarstwyPlanu.RysujGraniceOpracowania = zapisz("granice");
  WarstwyPlanu.RysujWspolrzedneLukow = zapisz("wspLuk");
  WarstwyPlanu.RysujOpisyLukow = zapisz("opisyLuk");
  WarstwyPlanu.RysujPodklad = zapisz("podklad");
  kTrasa.rNMT = true;
  kTrasa.rPodklad = true;
  PrzerysujPlan();
  EXPECT_EQ(w, (std::vector<std::string>{"skany", "nmt", "trojkaty", "warstwice", "siatka", "wspZal",
                                         "hekto", "pik", "granice", "wspLuk", "opisyLuk", "podklad"}));
  w.clear();
  kTrasa.rWarstwiceTrasy = false;
  PrzerysujPlan();
  // Index 2 held "trojkaty" before, with "warstwice" after it. Finding "siatka" there shows that
  // the one switch rWarstwiceTrasy turns off both layers.
  EXPECT_EQ(w.at(2), "siatka");
}

TEST_F(PlanRysuj, AxisDrawsStraightClothoidArcClothoidInTheirColours) {
  TrasaRecznie();
  kTrasa.rSiatka = false;
  PrzerysujPlan();
  // colours of the successive line runs
  std::vector<plat::TColor> kolory;
  // Neighbouring lines of one colour collapse into one entry, so the many short clothoid segments
  // count once. The two clothoids stay separate because the arc lies between them.
  for (const auto& c : plotno.CallsOf(plat::CallKind::LineTo))
    if (kolory.empty() || kolory.back() != c.pen.color) kolory.push_back(c.pen.color);
  // The expected colours are read from a default-built KoloryTrasa, so the test also relies on the
  // redraw having used the default colours.
  kTrasa = KoloryTrasa{};
  EXPECT_EQ(kolory, (std::vector<plat::TColor>{kTrasa.kStyczne, kTrasa.kProste, kTrasa.kKlotki,
                                               kTrasa.kLuki, kTrasa.kKlotki, kTrasa.kProste}));
}

TEST_F(PlanRysuj, DxfOfTheHandMadeRoutePutsEachPartOnItsLayer) {
  TrasaRecznie();
  DaneUstawieniaTrasy.PrzesuniecieX = 5000;
  DaneUstawieniaTrasy.PrzesuniecieY = 7000;
  kTrasa.rKraw = true;
  // Only the first left edge gets an arc; the right edges stay without one, which is why a single
  // TT_Krawezniki entity is expected.
  KrawedzieL.assign(3, TKrawedzZalomu{});
  KrawedzieP.assign(3, TKrawedzZalomu{});
  KrawedzieL[0].JestLuk = 1;
  KrawedzieL[0].Luk.R = 5;
  KrawedzieL[0].Luk.ZakretWPrawo = 1;
  KrawedzieL[0].Luk.KatPoczatku = 0;
  KrawedzieL[0].Luk.KatKonca = 1;
  UstawKoloryDXF_TT();
  const std::string plik = (katalog / "plan.dxf").string();
  // Switches the redraw from the canvas to the DXF writer. The header must be written before the
  // redraw and DXFKoniec called after it, before the file is read back.
  WyjscieDXF_T = 1;
  ASSERT_TRUE(DXFNaglowek(plik));
  PrzerysujPlan();
  ASSERT_TRUE(DXFKoniec());
  WyjscieDXF_T = 0;
  const test::PlikDXF d = test::CzytajDXF(plik);
  ASSERT_TRUE(d.ok) << d.blad;
  std::vector<std::pair<std::string, int>> grupy;  // layer runs with their counts
  for (const auto& e : d.encje) {
    // Counts runs, not totals, so the order of the layers is checked too: the clothoid layer
    // appears twice with 50 lines, once on each side of the arc.
    if (grupy.empty() || grupy.back().first != e.warstwa + ":" + e.typ)
      grupy.push_back({e.warstwa + ":" + e.typ, 0});
    ++grupy.back().second;
  }
  const std::vector<std::pair<std::string, int>> oczekiwane = {
      {"TT_Styczne:LINE", 2},     {"TT_OsProste:LINE", 1}, {"TT_OsKlotoidy:LINE", 50},
      {"TT_OsLuki:ARC", 1},       {"TT_OsKlotoidy:LINE", 50}, {"TT_OsProste:LINE", 1},
      {"TT_Krawezniki:ARC", 1}};
  EXPECT_EQ(grupy, oczekiwane);
  // the arc: centre plus offset, left-hand angles 90 + theta
  const auto& luk = d.encje[2 + 1 + 50];
  EXPECT_DOUBLE_EQ(luk.liczby.at(10), 5070);
  EXPECT_DOUBLE_EQ(luk.liczby.at(20), 7100);
  // 3.0 rad gives 90 + 171.887 = 261.887 degrees. The rounded pi is needed here: a full-precision
  // pi would shift the result by about 2e-8, more than the tolerance of 1e-9.
  EXPECT_NEAR(luk.liczby.at(50), 90 + 3.0 * 180 / 3.141592654, 1e-9);
  EXPECT_NEAR(luk.liczby.at(51), 90 + 2.5 * 180 / 3.141592654, 1e-9);
  EXPECT_EQ(luk.kolor, NazwyWarstwyDXF_TT.Kolory[4]);
  // the first clothoid ends at L = A^2 / R = 25 m along its series (x by the series, y to the left)
  const auto& koniecKlotoidy = d.encje[2 + 1 + 49];
  const double L = 25, A = 50;
  const double x = L - std::pow(L, 5) / (40 * std::pow(A, 4)) + std::pow(L, 9) / (3456 * std::pow(A, 8)) -
                   std::pow(L, 13) / (599040 * std::pow(A, 12));
  const double y = std::pow(L, 3) / (6 * A * A) - std::pow(L, 7) / (336 * std::pow(A, 6)) +
                   std::pow(L, 11) / (42240 * std::pow(A, 10));
  EXPECT_NEAR(koniecKlotoidy.liczby.at(11), 5040 + x, 1e-9);
  EXPECT_NEAR(koniecKlotoidy.liczby.at(21), 7000 + y, 1e-9);
  // the first kerb arc is right-hand: 90 + (2pi - theta1) .. 90 + (2pi - theta0)
  const auto& kraw = d.encje.back();
  // With angles 0 and 1 the start is 90 + 302.704 = 392.704 and the end is 450. The ends swap
  // places because a right-hand arc is mirrored, and the angles are written without reduction to
  // 360.
  EXPECT_NEAR(kraw.liczby.at(50), 90 + (6.283185308 - 1) * 180 / 3.141592654, 1e-9);
  EXPECT_NEAR(kraw.liczby.at(51), 90 + 6.283185308 * 180 / 3.141592654, 1e-9);
  EXPECT_EQ(kraw.kolor, NazwyWarstwyDXF_TT.Kolory[0]);
}

TEST_F(PlanRysuj, ArcPolylineStepsOneDegreeAndEndsExactly) {
  // At scale 1000 one metre is one pixel, so the radius of 200 can be read directly from the
  // pixels. The view is set by hand because no redraw runs here.
  SkalaEkranuT = 1000;
  PlotnoT = &plotno;
  SzerokoscEkranuT = 800;
  WysokoscEkranuT = 600;
  PolowaSzerokosciEkranu = 400;
  PolowaWysokosciEkranu = 300;
  RysujLukPrawyT(false, 0, 0, 200, 0, 10.5 * 3.141592654 / 180);
  const auto l = plotno.CallsOf(plat::CallKind::LineTo);
  ASSERT_EQ(l.size(), 10u);  // 9 whole degrees then the end point
  // 200 * sin(10.5 deg) is 36.447, so the expected pixel is 436.447 cut to 436. The last segment
  // spans the remaining 1.5 degrees after the ninth whole step.
  EXPECT_EQ(l.back().points[1].x, static_cast<int>(400 + 200 * std::sin(10.5 * 3.141592654 / 180)));
  // Angle 0 points up the screen: the centre is at pixel (400, 300) and the start lies 200 pixels
  // above it.
  EXPECT_EQ(l.front().points[0], (plat::Point{400, 100}));
}

TEST_F(PlanRysuj, EarthworksBoundaryOfOneSegmentIsNotDrawn) {
  PlotnoT = &plotno;
  GranicaRobot = {TOdcinek{0, 0, 1, 1}};
  RysujGraniceRobot();
  EXPECT_TRUE(plotno.CallsOf(plat::CallKind::LineTo).empty());
  GranicaRobot.push_back(TOdcinek{1, 1, 2, 2});
  RysujGraniceRobot();
  EXPECT_EQ(plotno.CallsOf(plat::CallKind::LineTo).size(), 2u);
}

TEST_F(PlanRysuj, VertexPickTakesTheFirstOfEquallyNear) {
  ZalomyTrasy.assign(3, TZalomTrasy{});
  ZalomyTrasy[0].x = -1;
  ZalomyTrasy[1].x = 1;
  ZalomyTrasy[2].x = 5;
  DaneUstawieniaTrasy.LiczbaZalomow = 3;
  SkalaEkranuT = 1000;
  PolowaSzerokosciEkranu = 400;
  PolowaWysokosciEkranu = 300;
  TElementWskazanyT w;
  // Pixel (400, 300) is the world origin, so the vertices at x -1 and x 1 are both exactly 1 m
  // away. The earlier one has to win, which a "less or equal" comparison would break.
  NajblizszyZalomT(400, 300, w);
  EXPECT_EQ(w.Rodzaj, 'Z');
  EXPECT_EQ(w.Numer, 0);
  EXPECT_DOUBLE_EQ(w.Odleglosc, 1);
  EXPECT_DOUBLE_EQ(w.DlugoscElementu, -11);
}

TEST_F(PlanRysuj, ElementPickFindsAStraightWithinHundredMetresInsideItsBox) {
  ZalomyTrasy.assign(2, TZalomTrasy{});
  ZalomyTrasy[1].x = 200;
  ZalomyTrasy[1].y = 200;
  ZalomyTrasy[1].PikPK1 = 300;
  DaneUstawieniaTrasy.LiczbaZalomow = 2;
  SkalaEkranuT = 1000;
  PolowaSzerokosciEkranu = 400;
  PolowaWysokosciEkranu = 300;
  TElementWskazanyT w;
  NajblizszyElementT(400 + 100, 300 - 90, w);  // (100, 90): foot (95, 95)
  EXPECT_EQ(w.Rodzaj, 'P');
  EXPECT_NEAR(w.x, 95, 1e-9);
  EXPECT_NEAR(w.Odleglosc, std::sqrt(50.0), 1e-9);
  // The chainage runs along the straight from its start to the foot of the perpendicular, about
  // 134.35 m.
  EXPECT_NEAR(w.Pik, 95 * std::sqrt(2.0), 1e-9);
  // The length comes from the chainage PikPK1 = 300, not from the distance between the vertices,
  // which is about 282.8 m.
  EXPECT_DOUBLE_EQ(w.DlugoscElementu, 300);
  TElementWskazanyT daleko;
  // World point (190, 10) is still inside the box of the straight, so only the 100 m limit can
  // reject it. The result then keeps its "nothing found" values.
  NajblizszyElementT(400 + 190, 300 - 10, daleko);  // 127 m from the straight
  EXPECT_EQ(daleko.Rodzaj, ' ');
  EXPECT_DOUBLE_EQ(daleko.Pik, 999999);
}

TEST_F(PlanRysuj, ComputedRouteExportsItsAxisAsLinesAndAnArcWithTheOffset) {
  ZalomyDane.assign(3, TZalomDane{});
  // WspY ends up as the DXF x (group 10) and WspX as the DXF y (group 20), so the route runs 300 m
  // along x and then 300 m along y.
  ZalomyDane[0].WspY = 12000;
  ZalomyDane[0].WspX = 34000;
  ZalomyDane[1].WspY = 12300;
  ZalomyDane[1].WspX = 34000;
  ZalomyDane[1].R = 200;
  ZalomyDane[2].WspY = 12300;
  ZalomyDane[2].WspX = 34300;
  DaneUstawieniaTrasy.LiczbaZalomow = 3;
  // Marks the route as out of date, so the export has to compute it before drawing; TrasaPoprawna
  // is checked afterwards for that reason.
  DaneUstawieniaTrasy.TrasaAktualna = 0;
  const std::string plik = (katalog / "trasa.dxf").string();
  ASSERT_TRUE(EksportujPlanDXF(plik)) << DXFBlad();
  ASSERT_TRUE(DaneUstawieniaTrasy.TrasaPoprawna);
  const test::PlikDXF d = test::CzytajDXF(plik);
  ASSERT_TRUE(d.ok) << d.blad;
  int luki = 0, proste = 0;
  for (const auto& e : d.encje) {
    if (e.warstwa == "TT_OsLuki") {
      ++luki;
      EXPECT_EQ(e.typ, "ARC");
      // the fillet of R 200 in a right angle: centre 200 m back from the vertex on both legs
      EXPECT_NEAR(e.liczby.at(10), 12100, 0.01);
      EXPECT_NEAR(e.liczby.at(20), 34200, 0.01);
      EXPECT_NEAR(e.liczby.at(40), 200, 1e-4);
      // From the centre, the tangent point on the first leg lies straight down (270) and the one
      // on the second leg to the right (0). Adding 720 before fmod brings negative angles into the
      // range 0 to 360.
      EXPECT_NEAR(std::fmod(e.liczby.at(50) + 720, 360), 270, 1e-3);
      EXPECT_NEAR(std::fmod(e.liczby.at(51) + 720, 360), 0, 1e-3);
    }
    if (e.warstwa == "TT_OsProste") {
      ++proste;
      EXPECT_EQ(e.typ, "LINE");
    }
  }
  EXPECT_EQ(luki, 1);
  // The fillet uses 200 m of each 300 m leg, leaving a straight of 100 m on either side.
  EXPECT_EQ(proste, 2);
  // The export has to restore screen mode itself, or the next redraw would go to the DXF writer
  // instead of the canvas.
  EXPECT_EQ(WyjscieDXF_T, 0);
}

}  // namespace
}  // namespace tarvo2
