// The descriptive plan layers, read back from the plan DXF: label positions and texts against the
// label geometry computed here, chainage marks, cross-fall wedges, ramp labels, profile and
// section levels, driveways, the underlay and the grid; and the scan placement arithmetic.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "common/platform/recording_canvas.h"
#include "common/text/numbers.h"
#include "tarvo2/core/dxf_warstwy.h"
#include "tarvo2/core/dxf_warstwy_stan.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/plan_stan.h"
#include "tarvo2/core/projekt_dodatki_stan.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/dxf/dxf_writer.h"
#include "tarvo2/route/plan_ekran.h"
#include "tarvo2/route/plan_opisy.h"
#include "tarvo2/route/plan_polaczenia.h"
#include "tarvo2/route/plan_rysuj.h"
#include "tarvo2/route/plan_skany.h"
#include "tests/tarvo2/route/dxf_czytnik.h"

namespace tarvo2 {
namespace {

namespace fs = std::filesystem;
using test::EncjaDXF;

constexpr double kPi = 3.14159265358979;

// A pair of easting and northing; geodetic where a route is entered, local (less the offsets)
// where a position is compared.
struct Pkt {
  double x, y;
};

// Each test draws one layer into a small DXF file through Dxf, reads the entities back and
// compares their positions with geometry worked out here from the route. Kotwica undoes the shift
// the writer gives to texts, so positions can be compared in local coordinates.
class PlanOpisy : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyProjekt();
    DomyslneWarstwyDXF_TT();
    UstawWidokPoczatkowyT(800, 600);
    PolaczeniaPlanu = {};
    WarstwyPlanu = {};
    // Installed after WarstwyPlanu has been emptied; the other order would wipe the label layers
    // out again.
    ZainstalujWarstwyOpisowPlanu();
    katalog = fs::temp_directory_path() /
              ("plan_opisy_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(katalog);
  }
  void TearDown() override {
    PolaczeniaPlanu = {};
    WarstwyPlanu = {};
    // The scan tests replace the image loader; it is taken out here so that it does not reach
    // later tests.
    PortySkanow() = {};
    PlotnoT = nullptr;
    WyjscieDXF_T = 0;
    std::error_code ec;
    fs::remove_all(katalog, ec);
  }
  // Route through the given geodetic points (easting, northing), radius at the middle vertex.
  void Trasa(std::vector<Pkt> p, float R = 0, float pikPocz = 0) {
    ZalomyDane.assign(p.size(), TZalomDane{});
    for (size_t i = 0; i < p.size(); ++i) {
      ZalomyDane[i].WspY = p[i].x;
      ZalomyDane[i].WspX = p[i].y;
      ZalomyDane[i].Opis = "Z" + std::to_string(i);
    }
    // The radius belongs to the middle vertex, so a route with another number of points ignores
    // it.
    if (p.size() == 3) ZalomyDane[1].R = R;
    DaneUstawieniaTrasy.LiczbaZalomow = static_cast<int32_t>(p.size());
    DaneUstawieniaTrasy.PikPoczatkowy = pikPocz;
    // Marks the previous result as out of date, so that a test may call this helper again with
    // another route.
    DaneUstawieniaTrasy.TrasaAktualna = 0;
    OblTrasa.ObliczTrase();
    ASSERT_TRUE(DaneUstawieniaTrasy.TrasaPoprawna);
  }
  // A right-angled left turn. In local coordinates it runs from (2000, 4000) through the vertex
  // (2300, 4000) to (2300, 4300); the tangents are 200 m, so the arc starts 100 m from the
  // beginning, at (2100, 4000).
  void ZakretR200() { Trasa({{12000, 34000}, {12300, 34000}, {12300, 34300}}, 200); }
  // Runs f with the plan DXF output open and reads the file back.
  std::vector<EncjaDXF> Dxf(const std::function<void()>& f) {
    // The counter gives each call its own file, so one test can draw several versions.
    const std::string plik = (katalog / ("w" + std::to_string(++licznik) + ".dxf")).string();
    UstawKoloryDXF_TT();
    // While this flag is 1 the drawing routines write to the file; it is set before the header and
    // put back to 0 before the file is read.
    WyjscieDXF_T = 1;
    // EXPECT and not ASSERT, because the ASSERT macros can only be used in functions that return
    // nothing.
    EXPECT_TRUE(DXFNaglowek(plik));
    f();
    EXPECT_TRUE(DXFKoniec());
    WyjscieDXF_T = 0;
    const test::PlikDXF d = test::CzytajDXF(plik);
    EXPECT_TRUE(d.ok) << d.blad;
    return d.encje;
  }
  // Picks entities by type, in file order; when no layer is named, all layers are taken.
  static std::vector<EncjaDXF> Typu(const std::vector<EncjaDXF>& e, const std::string& typ,
                                    const std::string& warstwa = "") {
    std::vector<EncjaDXF> w;
    for (const auto& x : e)
      if (x.typ == typ && (warstwa.empty() || x.warstwa == warstwa)) w.push_back(x);
    return w;
  }
  // Returns the first text equal to t or null. The pointer leads into the caller's list and is
  // valid only as long as that list is.
  static const EncjaDXF* Tekst(const std::vector<EncjaDXF>& e, const std::string& t) {
    for (const auto& x : e)
      if (x.typ == "TEXT" && x.tekst == t) return &x;
    return nullptr;
  }
  // The local anchor of a text: the writer moves it half the text height across its direction.
  static Pkt Kotwica(const EncjaDXF& e) {
    // In DXF, group 40 is the text height, 50 the rotation in degrees, and 10 and 20 the insertion
    // point. For a text without rotation the anchor has the same x and lies half of h below the
    // insertion point.
    const double h = e.liczby.at(40) / 0.7;
    const double a = e.liczby.at(50) * kPi / 180;
    return {e.liczby.at(10) - DaneUstawieniaTrasy.PrzesuniecieX + std::sin(a) * 0.5 * h,
            e.liczby.at(20) - DaneUstawieniaTrasy.PrzesuniecieY - std::cos(a) * 0.5 * h};
  }
  // The default tolerance of 1 mm leaves room for the rounding of numbers written to the file.
  static void Blisko(const Pkt& a, const Pkt& b, double tol = 1e-3) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
  }
  fs::path katalog;
  int licznik = 0;
};

// Left normal and tangent of a direction.
Pkt N(double t) { return {-std::sin(t), std::cos(t)}; }
// T points along the route and N to its left, so negative multiples of N stand for the right-hand
// side.
Pkt T(double t) { return {std::cos(t), std::sin(t)}; }
Pkt Plus(Pkt a, Pkt b, double s) { return {a.x + s * b.x, a.y + s * b.y}; }

// The start vertex has no curve, so its chainage stands without a point name, d + 1 m from the
// axis instead of the d used for the curve points.
TEST_F(PlanOpisy, VertexWithoutCurveGetsItsBareChainageRightOfTheAxis) {
  ZakretR200();
  kTrasa.rOdnosnikPik = true;
  const auto e = Dxf([] { RysujPikietazePunktow(); });
  const std::string pik0 = Funkcje.PikietazNaTekst(0.0);
  const EncjaDXF* t = Tekst(e, pik0);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->warstwa, "TT_OpisPik");
  // start vertex: local (2000, 4000), the route heads east
  const double teta = 0.0, d = kTrasa.OdsPik, h = kTrasa.h_Pik;
  // With the route heading east the anchor is at (2000 - 3h, 4000 - d - 1).
  Blisko(Kotwica(*t), Plus(Plus({2000, 4000}, N(teta), -(d + 1)), T(teta), -3 * h));
  EXPECT_NEAR(t->liczby.at(50), 270.0, 1e-4);
  // plain arc: PLK, SLK and KLK labels; KLK 6h further back than its text1 place
  const TZalomTrasy& z = ZalomyTrasy[1];
  const EncjaDXF* klk = Tekst(e, "KLK " + Funkcje.PikietazNaTekst(z.PikKLK));
  ASSERT_NE(klk, nullptr);
  const double tk = OblTrasa.KierunekTrasyNaPik(z.PikKLK);
  Blisko(Kotwica(*klk), Plus(Plus({z.PunktKLK.x, z.PunktKLK.y}, N(tk), -d), T(tk), -6 * h));
  EXPECT_NE(Tekst(e, "PLK " + Funkcje.PikietazNaTekst(z.PikPLK)), nullptr);
  EXPECT_NE(Tekst(e, "SLK " + Funkcje.PikietazNaTekst(z.PikSLK)), nullptr);
  // leaders: from the point to P - e n
  bool odnosnik = false;
  // At PLK the heading is 0 and the normal has no x component, so both ends of the leader have the
  // x of PLK plus the offset of 10000.
  for (const auto& l : Typu(e, "LINE"))
    if (std::fabs(l.liczby.at(10) - 10000 - z.PunktPLK.x) < 1e-6 &&
        std::fabs(l.liczby.at(11) - 10000 - (z.PunktPLK.x - kTrasa.LOdnosnikPik * N(OblTrasa.KierunekTrasyNaPik(z.PikPLK)).x)) < 1e-4)
      odnosnik = true;
  EXPECT_TRUE(odnosnik);
}

TEST_F(PlanOpisy, ClothoidPointsGetTheirParametersAndTheEntryTableItsTangent) {
  ZalomyDane.assign(3, TZalomDane{});
  const Pkt p[] = {{12000, 34000}, {12500, 34000}, {12500, 34500}};
  for (size_t i = 0; i < 3; ++i) {
    ZalomyDane[i].WspY = p[i].x;
    ZalomyDane[i].WspX = p[i].y;
  }
  ZalomyDane[1].R = 200;
  // With A = 120 and R = 200 each clothoid is 120 * 120 / 200 = 72 m long, which leaves room for
  // an arc between the two.
  ZalomyDane[1].A1 = ZalomyDane[1].A2 = 120;
  DaneUstawieniaTrasy.LiczbaZalomow = 3;
  DaneUstawieniaTrasy.TrasaAktualna = 0;
  OblTrasa.ObliczTrase();
  ASSERT_TRUE(DaneUstawieniaTrasy.TrasaPoprawna);
  const TZalomTrasy& z = ZalomyTrasy[1];
  ASSERT_TRUE(z.JestKlotoida);
  const auto e = Dxf([] { RysujPikietazePunktow(); });
  const EncjaDXF* pk1 = Tekst(e, "PK1  " + Funkcje.PikietazNaTekst(z.PikPK1));
  ASSERT_NE(pk1, nullptr);
  const KoloryTrasa& kt = kTrasa;
  const double t = OblTrasa.KierunekTrasyNaPik(z.PikPK1);
  Blisko(Kotwica(*pk1), Plus(Plus({z.PunktPK1.x, z.PunktPK1.y}, N(t), -kt.OdsPik), T(t), -3 * kt.h_Pik));
  // the parameters at d1 from the axis, the second 6 h1 further back
  const auto param = [&](const std::string& tekst) {
    for (const auto& x : Typu(e, "TEXT")) {
      if (x.tekst != tekst) continue;
      const Pkt k = Kotwica(x);
      if (std::hypot(k.x - z.PunktPK1.x, k.y - z.PunktPK1.y) < 20) return k;
    }
    ADD_FAILURE() << tekst;
    return Pkt{0, 0};
  };
  const Pkt a = Plus({z.PunktPK1.x, z.PunktPK1.y}, N(t), -kt.OdsPikKlotka);
  Blisko(param("A = 120,00"), a);
  // The clothoid begins on the straight, where the radius is infinite.
  Blisko(param("R = niesk"), Plus(a, T(t), -6 * kt.h1_Pik));
  EXPECT_NE(Tekst(e, "KK2  " + Funkcje.PikietazNaTekst(z.PikKK2)), nullptr);
  EXPECT_NE(Tekst(e, "PK2  " + Funkcje.PikietazNaTekst(z.PikPK2)), nullptr);
  // the entry table: its tangent from the vertex to PK1
  const auto tab = Dxf([] { RysujOpisyLukow(); });
  const double To = std::hypot(z.x - z.PunktPK1.x, z.y - z.PunktPK1.y);
  EXPECT_NE(Tekst(tab, "To= " + txt::FormatFloat("#####0.00", To)), nullptr);
  EXPECT_NE(Tekst(tab, "A= 120,00"), nullptr);
  // the arc table of a vertex with clothoids has no T and B lines
  for (const auto& x : Typu(tab, "TEXT")) {
    // The labels are tested by their beginnings, so the check does not depend on the values behind
    // them.
    EXPECT_NE(x.tekst.rfind("T= ", 0), 0u) << x.tekst;
    EXPECT_NE(x.tekst.rfind("B= ", 0), 0u) << x.tekst;
  }
}

// The ramp is entered by hand and not computed, so the expected places follow from three
// chainages: 20 for R1, 40 for S1 and 80 for the end.
TEST_F(PlanOpisy, OneSidedEntryRampIsLabelledAtItsPoints) {
  ZakretR200();
  RampyT.assign(3, TRampa{});
  TRampa& r = RampyT[1];
  r.Ok = r.OkNajazd = 1;
  // The length agrees with the chainages, 80 - 40 = 40, and appears in both labels.
  r.L1 = 40;
  r.SpadekNajazdL = 2;
  r.SpadekNajazdP = 2;  // one plane before the curve
  r.RR1 = 20;
  r.RS1 = 40;
  r.RK1 = 80;
  const auto e = Dxf([] { RysujPikietazeRamp(); });
  const EncjaDXF* r1 = Tekst(e, "R1 RAMPA L=40,00");
  const EncjaDXF* s1 = Tekst(e, "S1 RAMPA L=40,00");
  ASSERT_NE(r1, nullptr);
  ASSERT_NE(s1, nullptr);
  // Chainage 20 on the straight heading east is (2020, 4000); the label stands 26 m to the left,
  // at (2020, 4026).
  Blisko(Kotwica(*r1), Plus({2020, 4000}, N(0.0), 26));
  Blisko(Kotwica(*s1), Plus({2040, 4000}, N(0.0), 26));
  const EncjaDXF* pik = Tekst(e, "Pik= " + Funkcje.PikietazNaTekst(40));
  ASSERT_NE(pik, nullptr);
  // The chainage is the second line of the S1 label, 3.5 m back along the route.
  Blisko(Kotwica(*pik), Plus(Plus({2040, 4000}, N(0.0), 26), T(0.0), -3.5));
  // "K1 RAMPA " at the end of the ramp on a plain arc
  EXPECT_NE(Tekst(e, "K1 RAMPA "), nullptr);
  for (const auto& x : Typu(e, "TEXT")) EXPECT_EQ(x.warstwa, "TT_SpadkiOpis");
}

// Each switch is tried on and off through the whole plan export. The case with the switch on
// proves that the layer would have appeared, so its absence means something.
TEST_F(PlanOpisy, SwitchedOffLayersDrawNothingInThePlanExport) {
  ZakretR200();
  struct Przypadek {
    bool* przelacznik;
    const char* warstwa;
  };
  kTrasa.rWspLuki = false;  // its coordinates share the tables' DXF layer
  // Pointers to the switches let one loop turn them; each is paired with the DXF layer that it
  // alone must control.
  const Przypadek przypadki[] = {{&kTrasa.rPik, "TT_OpisPik"},
                                 {&kTrasa.rOpisyLuki, "TT_OpisLukiKlotki"},
                                 {&kTrasa.rWspZalom, "TT_OpisWierzcholki"},
                                 {&kTrasa.rMetraz, "TT_OpisHekto"}};
  for (const Przypadek& p : przypadki) {
    for (bool wl : {true, false}) {
      *p.przelacznik = wl;
      const std::string plik = (katalog / "plan.dxf").string();
      ASSERT_TRUE(EksportujPlanDXF(plik));
      const test::PlikDXF d = test::CzytajDXF(plik);
      ASSERT_TRUE(d.ok) << d.blad;
      const bool jest = std::any_of(d.encje.begin(), d.encje.end(),
                                    [&](const EncjaDXF& x) { return x.warstwa == p.warstwa; });
      EXPECT_EQ(jest, wl) << p.warstwa;
    }
  }
}

TEST_F(PlanOpisy, ArcTableListsTheCrossFallOnlyAboveTwoPercent) {
  ZakretR200();
  struct Przypadek {
    float spadek;
    const char* linia;
  };
  // The limit is exclusive: 2.0 is not listed and 2.01 is. With -3.5 the default of 1.5 applies,
  // which is below the limit and so is not listed either.
  for (const Przypadek& p : {Przypadek{2.0f, nullptr}, Przypadek{2.01f, "i= 2,01%"},
                             Przypadek{-3.5f, nullptr}}) {
    ZalomyDane[1].SpadekLuk = p.spadek;
    DaneUstawieniaTrasy.SpDomysl = 1.5f;  // a negative cross-fall takes this default
    const auto e = Dxf([] { RysujOpisyLukow(); });
    int procent = 0;
    for (const auto& t : Typu(e, "TEXT"))
      if (t.tekst.rfind("i= ", 0) == 0) ++procent;
    EXPECT_EQ(procent, p.linia ? 1 : 0) << p.spadek;
    if (p.linia) {
      EXPECT_NE(Tekst(e, p.linia), nullptr);
    }
    // The heading and the radius appear in each case, so a missing fall line is not just a missing
    // table.
    EXPECT_NE(Tekst(e, "Łuk  Z1"), nullptr);
    EXPECT_NE(Tekst(e, "R= 200,00"), nullptr);
  }
}

TEST_F(PlanOpisy, TableWithAllSwitchesOffKeepsHeadingRadiusAndGrads) {
  ZakretR200();
  // The four optional groups of the table are off; what remains is the part that no switch
  // removes.
  kTrasa.rTab_rd = kTrasa.rTab_BTL = kTrasa.rTab_Wsp = kTrasa.rTab_Sp = false;
  // glyphs 50 units wide: at the table's measuring size 4.75 w = 1.9 each counts 1 m
  static fonts::TabelaLiter czcionka{};
  for (auto& g : czcionka) g.width = 50;
  CzcionkaT = &czcionka;
  const auto e = Dxf([] { RysujOpisyLukow(); });
  // The font is taken away again right after drawing, so that later output does not measure with
  // it.
  CzcionkaT = nullptr;
  std::vector<std::string> t;
  for (const auto& x : Typu(e, "TEXT")) t.push_back(x.tekst);
  // The order counts as well: heading, radius, angle. The right-angled turn is 100 grads.
  EXPECT_EQ(t, (std::vector<std::string>{"Łuk  Z1", "R= 200,00", "g[g]= 100,0000"}));
  // two boxes (the lines' and the heading's): eight sides
  EXPECT_EQ(Typu(e, "LINE").size(), 8u);
  // the lines' box: from (X - 0.5, Y + s + 0.5) down to Y - s (c - 1) with c = 2 lines
  const double s = 5 * kTrasa.h_luk;
  const TZalomTrasy& z = ZalomyTrasy[1];
  // The outer edges are found as the extremes over all eight sides, without relying on the order
  // in which they are drawn.
  double dol = 1e9;
  double prawo = -1e9;
  for (const auto& l : Typu(e, "LINE")) {
    dol = std::min({dol, l.liczby.at(20), l.liczby.at(21)});
    prawo = std::max({prawo, l.liczby.at(10), l.liczby.at(11)});
  }
  // Below the heading there are two lines, so the box ends at OpisY - s * (2 - 1).
  EXPECT_NEAR(dol - DaneUstawieniaTrasy.PrzesuniecieY, z.OpisY - s, 1e-6);
  // the widest line, "g[g]= 100,0000", is 14 characters: the box ends 1 m beyond it
  EXPECT_NEAR(prawo - DaneUstawieniaTrasy.PrzesuniecieX, z.OpisX + 14 + 1, 1e-6);
}

TEST_F(PlanOpisy, VertexWithoutCurveGetsATurnTable) {
  // The same vertices as in ZakretR200 but with radius 0, so the vertex stays a plain break of
  // direction.
  Trasa({{12000, 34000}, {12300, 34000}, {12300, 34300}}, 0);
  const auto e = Dxf([] { RysujOpisyLukow(); });
  EXPECT_NE(Tekst(e, "Załom  Z1"), nullptr);
  // Either side is accepted; the test requires only that a direction is given.
  EXPECT_TRUE(Tekst(e, "w lewo") != nullptr || Tekst(e, "w prawo") != nullptr);
  EXPECT_NE(Tekst(e, "g[g]= 100,0000"), nullptr);
}

// Limits outside the route are moved to its nearest end: -50 becomes 0 and 99999 becomes the last
// chainage. The labels then stand 30 m to the left of those points.
TEST_F(PlanOpisy, UserStartBeforeTheRouteAndEndAfterItAreMovedOntoTheRoute) {
  ZakretR200();
  kTrasa.rPoczOpracowania = kTrasa.rKoncOpracowania = true;
  kTrasa.PoczOpraUSER = kTrasa.KoncOpraUSER = true;
  kTrasa.PikPoczOpra = -50;
  kTrasa.PikKoncOpra = 99999;
  const auto e = Dxf([] { RysujGraniceOpracowania(); });
  const EncjaDXF* p = Tekst(e, "POCZĄTEK OPRACOWANIA");
  const EncjaDXF* k = Tekst(e, "KONIEC OPRACOWANIA");
  ASSERT_NE(p, nullptr);
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(p->warstwa, "TT_GranicaOpracowania");
  EXPECT_EQ(p->kolor, 10);
  Blisko(Kotwica(*p), Plus({2000, 4000}, N(0.0), 30));
  // the end: local (2300, 4300), heading north; 5.5 h back along the route
  const double tk = kPi / 2, h = kTrasa.h_wsp;
  // At the end the route heads north, so left is west: the label goes to (2270, 4300) and then 5.5
  // h to the south.
  Blisko(Kotwica(*k), Plus(Plus({2300, 4300}, N(tk), 30), T(tk), -5.5 * h));
  // the user start inside the route is kept
  kTrasa.PikPoczOpra = 40;
  const auto e2 = Dxf([] { RysujGraniceOpracowania(); });
  // Chainage 40 is on the first straight, which gives (2040, 4030).
  Blisko(Kotwica(*Tekst(e2, "POCZĄTEK OPRACOWANIA")), Plus({2040, 4000}, N(0.0), 30));
}

TEST_F(PlanOpisy, VertexNamesNumberTheVerticesFromTheUserStart) {
  ZakretR200();
  kTrasa.wspZalomProstopadle = true;
  kTrasa.wspZalomOPIS = true;
  // With the names from the vertex table off, the labels are built from the user's mark and a
  // running number that starts at wspNrOd.
  kTrasa.wspOpisZTabeli = false;
  kTrasa.wspOznUSER = "W";
  kTrasa.wspNrOd = 1;
  const auto e = Dxf([] { RysujWspolrzedneZalomow(); });
  for (const char* n : {"W 1", "W 2", "W 3"}) EXPECT_NE(Tekst(e, n), nullptr) << n;
  // the entered coordinates, without offsets added twice
  EXPECT_NE(Tekst(e, "X = 34000,00"), nullptr);
  EXPECT_NE(Tekst(e, "Y = 12300,00"), nullptr);
  // the name at P + 30 n of the vertex
  Blisko(Kotwica(*Tekst(e, "W 1")), Plus({2000, 4000}, N(0.0), 30));
}

TEST_F(PlanOpisy, CurvePointCoordinatesCarryTheOffsets) {
  ZakretR200();
  // The coordinates are then written as one line beside the point, which makes the whole text
  // comparable.
  kTrasa.WspLukiProstopadle = false;
  const auto e = Dxf([] { RysujWspolrzedneLukow(); });
  const TZalomTrasy& z = ZalomyTrasy[1];
  // Local coordinates get the offsets back: the northing 4000 + 30000 and the easting 2100 +
  // 10000.
  const std::string t = "PLK X = " + txt::FormatFloat("#########.00", z.PunktPLK.y + 30000) +
                        " Y = " + txt::FormatFloat("#########.00", z.PunktPLK.x + 10000);
  // Ties the computed text to numbers written by hand, so an error in the helper expression cannot
  // hide one in the label.
  EXPECT_EQ(t, "PLK X = 34000,00 Y = 12100,00");
  EXPECT_NE(Tekst(e, t), nullptr);
}

TEST_F(PlanOpisy, KilometreMarksOfARouteFromZeroToOneThousand) {
  Trasa({{12000, 34000}, {13000, 34000}});
  // With the hundred-metre marks off only whole kilometres remain; both ends of this route, 0 and
  // 1000, are marked.
  kTrasa.metraz100 = false;
  const auto e = Dxf([] { RysujHektometraz(); });
  const auto kola = Typu(e, "CIRCLE", "TT_OpisHekto");
  ASSERT_EQ(kola.size(), 2u);
  EXPECT_NEAR(kola[0].liczby.at(10), 12000, 1e-6);
  EXPECT_NEAR(kola[1].liczby.at(10), 13000, 1e-6);
  // Group 40 of a circle is its radius.
  EXPECT_NEAR(kola[0].liczby.at(40), 2 * kTrasa.wspr_hk, 1e-9);
  EXPECT_NE(Tekst(e, " 0"), nullptr);
  EXPECT_NE(Tekst(e, " 1"), nullptr);
  // the text 10 hk back along the route
  Blisko(Kotwica(*Tekst(e, " 1")), {3000 - 10 * kTrasa.wspr_hk, 4000});
}

// The route runs from chainage 100 to 450. Marks fall at 200, 300 and 400; the start at 100 gets
// none.
TEST_F(PlanOpisy, HectometreMarksOfARouteFromOneHundredToFourHundredFifty) {
  Trasa({{12000, 34000}, {12350, 34000}}, 0, 100);
  kTrasa.metraz1000 = false;
  const auto e = Dxf([] { RysujHektometraz(); });
  const auto kola = Typu(e, "CIRCLE");
  ASSERT_EQ(kola.size(), 3u);
  // The distances are measured from the beginning of the route, so the mark at chainage 200 is 100
  // m along it.
  for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(kola[i].liczby.at(10) - 12000, 100.0 * (i + 1), 1e-6);
  for (const char* t : {" 2", " 3", " 4"}) EXPECT_NE(Tekst(e, t), nullptr) << t;
}

// The route covers chainages 1250 to 1400. Marks carry one digit, the hundreds at a full hundred
// and the tens elsewhere: 1300 shows 3 and 1310 shows 1.
TEST_F(PlanOpisy, MarksAtThirteenHundredAndThirteenTenShowTheirDigit) {
  Trasa({{12000, 34000}, {12150, 34000}}, 0, 1250);
  kTrasa.metraz10 = true;
  auto e = Dxf([] { RysujHektometraz(); });
  EXPECT_NE(Tekst(e, " 3"), nullptr);  // 1300 m
  EXPECT_NE(Tekst(e, " 1"), nullptr);  // 1310 m
  // Written across the axis, the marks give metres with a unit: 300m within the kilometre and 10m
  // within the hundred.
  kTrasa.metrazOpisProstopadle = true;
  e = Dxf([] { RysujHektometraz(); });
  EXPECT_NE(Tekst(e, "300m"), nullptr);
  EXPECT_NE(Tekst(e, "10m"), nullptr);
}

TEST_F(PlanOpisy, WedgesOfOnePlaneAZeroStripAndANarrowCarriageway) {
  ZakretR200();
  struct Przypadek {
    double v, wL, wR;
    size_t linie;
    const char* tekst;
  };
  // A sloping wedge is a triangle of three lines, and a fall of 0 becomes a strip of four. When
  // either half of the carriageway is as narrow as 0.1 m or less, nothing is drawn.
  const Przypadek przypadki[] = {{2.0, 3, 3, 3, "2,0%"}, {0.0, 3, 3, 4, "0,0%"},
                                 {2.0, 0.1, 3, 0, nullptr}, {2.0, 3, 0.05, 0, nullptr}};
  for (const Przypadek& p : przypadki) {
    const auto e = Dxf([&] { KlinSpadkuT(p.v, {100, 50}, 0.0, p.wL, p.wR, 1.5, 0.0, 0); });
    EXPECT_EQ(Typu(e, "LINE").size(), p.linie) << p.v << " " << p.wL;
    if (!p.tekst) {
      EXPECT_TRUE(Typu(e, "TEXT").empty());
      continue;
    }
    const EncjaDXF* t = Tekst(e, p.tekst);
    ASSERT_NE(t, nullptr) << p.tekst;
    // b and c are the extents along the route at the right and the left edge. The zero strip is
    // 0.2 m wide at both; the wedge is 1.5 m at the right and narrows to a point at the left.
    const double b = p.v == 0 ? 0.2 : 1.5, c = p.v == 0 ? 0.2 : 0.0;
    const Pkt C3{100 + b, 50 - p.wR}, C4{100 + c, 50 + p.wL};
    // The text lies near the slanting side from C4 to C3. For the 2 % wedge these are (100, 53)
    // and (101.5, 47), which puts the anchor at (100.15, 51.8).
    Blisko(Kotwica(*t), {C4.x + 0.1 * (C3.x - C4.x), C4.y + 0.2 * (C3.y - C4.y)});
    // The text is turned parallel to that side: -90 + atan(1.5 / 6), about -75.96 degrees, for the
    // wedge and exactly -90 for the strip.
    EXPECT_NEAR(t->liczby.at(50), -90 + std::atan((b - c) / (p.wL + p.wR)) * 180 / kPi, 1e-4);
  }
  // the 0 % strip: 0.2 m at both edges
  const auto e = Dxf([] { KlinSpadkuT(0.0, {0, 0}, 0.0, 3, 3, 1.5, 0.0, 0); });
  bool dolny = false;
  // Looks for the edge with both ends at y = -3, the right side of the carriageway, and measures
  // its length along the route.
  for (const auto& l : Typu(e, "LINE"))
    if (std::fabs(l.liczby.at(20) - 30000 + 3) < 1e-9 && std::fabs(l.liczby.at(21) - 30000 + 3) < 1e-9)
      dolny = std::fabs(std::fabs(l.liczby.at(11) - l.liczby.at(10)) - 0.2) < 1e-9;
  EXPECT_TRUE(dolny);
}

TEST_F(PlanOpisy, CrossFallRowsInsideARampAreNeitherWedgedNorLabelled) {
  ZakretR200();
  RampyT.assign(3, TRampa{});
  RampyT[1].Ok = 1;
  RampyT[1].SzerL = RampyT[1].SzerP = 3.5f;
  RampyT[1].SpadekLuk = -2.0f;
  // The ramp reaches from chainage 120 to 200. The row at 150 is inside it and must be skipped,
  // while the row at 50 is before it and stays.
  RampyT[1].RS1 = 120;
  RampyT[1].RK2 = 200;
  SpadT.assign(2, TSpadkiWiersz{});
  SpadT[0].Pik = 50;
  SpadT[0].SpadekL = SpadT[0].SpadekP = 2;
  SpadT[1].Pik = 150;
  SpadT[1].SpadekL = SpadT[1].SpadekP = 2;
  auto e = Dxf([] { RysujPikietazeRamp(); });
  EXPECT_NE(Tekst(e, "Pik =" + Funkcje.PikietazNaTekst(50)), nullptr);
  EXPECT_EQ(Tekst(e, "Pik =" + Funkcje.PikietazNaTekst(150)), nullptr);
  // the plain arc's two wedges and the row at 50 m: three texts of 2 %
  e = Dxf([] { RysujSpadkiPoprzeczne(); });
  int klin = 0;
  for (const auto& t : Typu(e, "TEXT"))
    if (t.tekst == "2,0%") ++klin;
  // Had the row at 150 been drawn as well, the count would be four.
  EXPECT_EQ(klin, 1 + 2);
}

TEST_F(PlanOpisy, ARampTooShortForTheCurveGetsTheRedWarning) {
  ZakretR200();
  RampyT.assign(3, TRampa{});
  TRampa& r = RampyT[1];
  r.Ok = 1;
  r.L1 = 50;
  // With the entry ramp not valid but a length given, the warning replaces the ramp labels.
  r.OkNajazd = 0;
  // The ramp ends at the start of the arc, chainage 100, where the heading is still 0; the warning
  // therefore stands at (2100, 4050).
  r.RK1 = static_cast<float>(ZalomyTrasy[1].PikPLK);
  const auto e = Dxf([] { RysujPikietazeRamp(); });
  const EncjaDXF* za = Tekst(e, "RAMPA ZA ");
  const EncjaDXF* dluga = Tekst(e, "DŁUGA!");
  ASSERT_NE(za, nullptr);
  ASSERT_NE(dluga, nullptr);
  const TZalomTrasy& z = ZalomyTrasy[1];
  const double t = OblTrasa.KierunekTrasyNaPik(r.RK1);
  Blisko(Kotwica(*za), Plus({z.PunktPLK.x, z.PunktPLK.y}, N(t), 50));
  // The warning is written as two texts, the second 3.5 m further back along the route.
  Blisko(Kotwica(*dluga), Plus(Plus({z.PunktPLK.x, z.PunktPLK.y}, N(t), 50), T(t), -3.5));
}

// The straight part of a grade lies between the end of one vertical curve and the start of the
// next, and each element carries the grade that leads to it.
TEST_F(PlanOpisy, GradeLabelStandsAtTheMiddleOfTheStraightPart) {
  Trasa({{12000, 34000}, {13000, 34000}});
  wlNiw.Dokladnosc = 2;
  ElementyNiwelety.assign(3, ElementNiwelety{});
  auto& E = ElementyNiwelety;
  E[0].Pik = E[0].PikPLK = E[0].PikKLK = 0;
  E[1].Pik = 400;
  E[1].PikPLK = 350;
  E[1].PikKLK = 450;
  E[1].JestLuk = true;
  E[1].R = 5000;
  E[1].T = 50;
  E[1].B = 0.25;
  E[1].Spadek = 1.5f;
  E[2].Pik = E[2].PikPLK = E[2].PikKLK = 900;
  E[2].Spadek = -0.75f;
  const auto e = Dxf([] { RysujOpisyNiwelety(); });
  const EncjaDXF* a = Tekst(e, "I=1,500%; L=350,00m");
  // From 0 to 350 the straight part is 350 m long with its middle at chainage 175.
  ASSERT_NE(a, nullptr);
  // a text written along the route is centred on its anchor's normal: the anchor is P(175)
  Blisko(Kotwica(*a), {2175, 4000});
  const EncjaDXF* b = Tekst(e, "I=-0,750%; L=450,00m");
  ASSERT_NE(b, nullptr);
  // From the end of the curve at 450 to 900 the middle is 675 and the length 450, as the label
  // says.
  Blisko(Kotwica(*b), {2000 + (450 + 900) / 2.0, 4000});
  EXPECT_NE(Tekst(e, "R=5000,00; T=50,00; B=0,25"), nullptr);
}

// The extreme level is the level of the circle's centre plus R for a convex curve and minus R for
// a concave one: -880 + 1000 = 120, 1120 - 1000 = 120, -900 + 1000 = 100.
TEST_F(PlanOpisy, CurveWithAnExtremeShowsItsTopOrBottomLevel) {
  Trasa({{12000, 34000}, {13000, 34000}});
  struct Przypadek {
    bool wypukly;
    double srodek;
    const char* tekst;
  };
  for (const Przypadek& p : {Przypadek{true, -880.0, " 120,00"}, Przypadek{false, 1120.0, " 120,00"},
                             Przypadek{true, -900.0, " 100,00"}}) {
    ElementyNiwelety.assign(1, ElementNiwelety{});
    ElementNiwelety& el = ElementyNiwelety[0];
    el.Pik = 300;
    el.PikPLK = 250;
    el.PikKLK = 350;
    el.RzednaPLK = 119.5;
    el.RzednaKLK = 119.6;
    el.JestLuk = true;
    el.Ekstremum = true;
    el.Wypukly = p.wypukly;
    el.Wklesly = !p.wypukly;
    el.R = 1000;
    el.RzednaSrodka = p.srodek;
    el.PikSrodka = 290;
    const auto e = Dxf([] { RysujRzedneNiwelety(); });
    const EncjaDXF* t = Tekst(e, p.tekst);
    ASSERT_NE(t, nullptr) << p.tekst;
    // The label stands at the chainage of the centre, 290, and not at the vertex at 300.
    Blisko(Kotwica(*t), {2290, 4000});
    EXPECT_NE(Tekst(e, " 119,50"), nullptr);
    // three level marks of three lines each
    EXPECT_EQ(Typu(e, "LINE", "TT_RzeNiw").size(), 9u);
  }
}

TEST_F(PlanOpisy, SectionPointsAreLabelledAtTheirOffset) {
  Trasa({{12000, 34000}, {13000, 34000}});
  TabelaPP.assign(1, DanePrzekroju{});
  DanePrzekroju& pp = TabelaPP[0];
  pp.Pikietaz = 100;
  pp.Teren.Ilosc = 3;
  // The points of a section are numbered from 1. The first number is the offset from the axis,
  // negative to the left, and the second the level.
  pp.Teren.Pkt[1] = {-5.0f, 101.25f, {}};
  pp.Teren.Pkt[2] = {0.0f, 101.5f, {}};
  pp.Teren.Pkt[3] = {7.0f, 100.75f, {}};
  const auto e = Dxf([] { RysujRzedneTerenuPP(); });
  // right of the axis (heading east) lies south
  Blisko(Kotwica(*Tekst(e, "100,75")), {2100, 4000 - 7});
  Blisko(Kotwica(*Tekst(e, "101,50")), {2100, 4000});
  Blisko(Kotwica(*Tekst(e, "101,25")), {2100, 4005});
  const auto s = Dxf([] { RysujSchematPrzekrojow(); });
  const auto l = Typu(s, "LINE", "TT_SchemPP");
  ASSERT_EQ(l.size(), 1u);
  // The scheme of a section is one line from its leftmost to its rightmost point: from 5 m north
  // to 7 m south of the axis, which is -12 in y.
  EXPECT_NEAR(l[0].liczby.at(21) - l[0].liczby.at(20), -12, 1e-6);
}

TEST_F(PlanOpisy, DrivewayOfWidthZeroTakesTheDefaultsFromTheCarriagewayEdge) {
  Trasa({{12000, 34000}, {13000, 34000}});
  ObiektNiwelety o;
  o.Rodzaj = 'Z';
  // The object gives no width of its own, so the default width of 6 and length of 10 apply. sx = 1
  // puts the driveway on the right side.
  o.Pik = 50;
  o.sx = 1;
  o.Opis = "dojazd";
  ObiektyN = {o};
  wlTGNiw.rZjazOpis = false;
  wlTGNiw.Zjaz_dsl_szer = 6;
  wlTGNiw.Zjaz_dsl_L = 10;
  const auto e = Dxf([] { RysujZjazdy(); });
  const auto l = Typu(e, "LINE", "TT_ZjazdKraw");
  ASSERT_EQ(l.size(), 2u);
  const double krawedz = DaneUstawieniaTrasy.aP;
  for (size_t i = 0; i < 2; ++i) {
    // The two edges lie half the width, 3 m, on either side of chainage 50.
    EXPECT_NEAR(l[i].liczby.at(10) - 10000, 2000 + 50 + (i == 0 ? -3.0 : 3.0), 1e-4);
    // The length is measured from the axis, so the far end is at 4000 - 10, while the near end
    // starts at the carriageway edge, aP from the axis.
    EXPECT_NEAR(l[i].liczby.at(20) - 30000, 4000 - 10, 1e-4);
    EXPECT_NEAR(l[i].liczby.at(21) - 30000, 4000 - krawedz, 1e-4);
  }
  // The object has a description, but the switch for it is off.
  EXPECT_TRUE(Typu(e, "TEXT").empty());
}

TEST_F(PlanOpisy, UnderlayDrawsVisibleLayersInTheirColoursAndGoesToOneDxfLayer) {
  ZakretR200();
  WarstwyPodkladu = {{"A", 0x0000FF, true}, {"B", 0x00FF00, false}};
  // The last number of a line or an arc is the index of its layer; the line of layer 1 must not be
  // drawn because that layer is hidden.
  LiniePodkladu = {{0, 0, 10, 0, 0}, {0, 5, 10, 5, 1}};
  LukiPodkladu = {{50, 50, 5, 350 * kPi / 180, 10 * kPi / 180, 0}};
  plat::RecordingCanvas plotno(800, 600);
  PlotnoT = &plotno;
  RysujPodklad();
  const auto linie = plotno.CallsOf(plat::CallKind::LineTo);
  // One visible line and thirty chords of the arc.
  ASSERT_EQ(linie.size(), 1u + 30u);
  for (const auto& c : linie) EXPECT_EQ(c.pen.color, 0x0000FF);
  // The canvas pointer is taken away before the same layer is drawn into the file.
  PlotnoT = nullptr;
  const auto e = Dxf([] { RysujPodklad(); });
  const auto l = Typu(e, "LINE");
  ASSERT_EQ(l.size(), 31u);
  for (const auto& x : l) EXPECT_EQ(x.warstwa, "TT_Podklad");
  // the arc from 350 to 10 degrees runs through 0: its chords stay right of the centre
  for (size_t i = 1; i < l.size(); ++i) EXPECT_GT(l[i].liczby.at(10) - 10000, 50 + 4.9);
}

// -75 / 50 is cut towards zero, so the first column is -50 and not -100. The last one, 100, is the
// first multiple past the bound of 60.
TEST_F(PlanOpisy, GridStartsAtTheMultipleNearerToZeroAndClampsItsStep) {
  const auto e = Dxf([] { RysujSiatke(-75, 0, 60, 40, 50, 2.5); });
  std::set<double> kolumny;
  for (const auto& l : Typu(e, "LINE", "TT_Siatka")) {
    EXPECT_EQ(l.kolor, 253);
    // Equal x at both ends picks the upright stroke of a cross, whose x is its column. There is no
    // route here, so no offset is added.
    if (l.liczby.at(10) == l.liczby.at(11)) kolumny.insert(l.liczby.at(10) - 10000 * 0);
  }
  EXPECT_EQ(kolumny, (std::set<double>{-50, 0, 50, 100}));
  // a step below 10 m (a damaged file) draws a 10 m grid
  const auto e2 = Dxf([] { RysujSiatke(0, 0, 15, 5, 0.001, 0.5); });
  // Columns 0, 10, 20 and rows 0, 10 make six crosses of two lines each.
  EXPECT_EQ(Typu(e2, "LINE").size(), 2u * 3u * 2u);
}

// On the screen the grid is limited to the view, since drawing all 40401 crosses on each redraw
// would be wasted work; the file has no view and takes them all.
TEST_F(PlanOpisy, GridOnScreenDrawsOnlyTheCrossesAroundThePaintBox) {
  // scale 25: the 800 x 600 box shows x from -10 to 10 and y from -7.5 to 7.5
  plat::RecordingCanvas plotno(800, 600);
  PlotnoT = &plotno;
  RysujSiatke(-1000, -1000, 1000, 1000, 10, 0.5);
  PlotnoT = nullptr;
  // columns -20 .. 20 and rows -10 .. 10 of the whole grid's steps: 15 crosses
  EXPECT_EQ(plotno.CallsOf(plat::CallKind::LineTo).size(), 2u * 15u);
  // the file gets the whole grid: 201 x 201 crosses
  const auto e = Dxf([] { RysujSiatke(-1000, -1000, 1000, 1000, 10, 0.5); });
  EXPECT_EQ(e.size(), 2u * 201u * 201u);
}

// ---- scans -------------------------------------------------------------------------------

class Skany_ : public PlanOpisy {
 protected:
  // The scan routines check that the file exists, so a real one is written; its content does not
  // matter because the loader is replaced.
  std::string Obraz(const std::string& nazwa) {
    const fs::path p = katalog / nazwa;
    std::ofstream(p) << "obraz";
    return p.string();
  }
  void SetUp() override {
    PlanOpisy::SetUp();
    // Stands in for the image decoder: names containing "zly" fail to load, others give a bitmap
    // of 1000 x 500 pixels, twice as wide as high.
    PortySkanow().WczytajObraz = [](const std::string& plik, plat::Bitmap& b) {
      if (plik.find("zly") != std::string::npos) return false;
      b = plat::Bitmap(1000, 500);
      return true;
    };
  }
};

TEST_F(Skany_, ScanWithoutRouteIsPlacedHundredMetresHighAtTheOrigin) {
  ASSERT_TRUE(DodajSkanT(Obraz("a.bmp")));
  const WlasnosciSkanTrasa& s = wlSkan;
  EXPECT_DOUBLE_EQ(s.x1, 0);
  EXPECT_DOUBLE_EQ(s.y1, 0);
  EXPECT_DOUBLE_EQ(s.x2, 200);
  // Without a route the height is 100 m and the width follows the bitmap, 100 * 1000 / 500 = 200.
  EXPECT_DOUBLE_EQ(s.y2, 100);
  EXPECT_DOUBLE_EQ(s.xb, 0);
  EXPECT_DOUBLE_EQ(s.yb, 0);
  EXPECT_TRUE(s.Wczytany && s.Pokaz && s.rPktWstaw);
  EXPECT_EQ(s.NrSkanu, 0);
  // The list shown to the user counts from 1, while NrSkanu counts from 0.
  EXPECT_EQ(ListaSkanowT(), (std::vector<std::string>{"1. " + Obraz("a.bmp")}));
  // The width is raised to the minimum of 1 m and the height follows the proportion, 0.5 m; the
  // corner at the insertion point stays where it was.
  UstawSzerokoscSkanuT(0.5);
  EXPECT_DOUBLE_EQ(s.x2 - s.x1, 1.0);
  EXPECT_DOUBLE_EQ(s.y2 - s.y1, 0.5);
  EXPECT_DOUBLE_EQ(s.x1, 0);
  EXPECT_DOUBLE_EQ(s.y1, 0);
}

TEST_F(Skany_, RouteAlongOneNorthingFallsBackToTheHundredMetrePlacement) {
  // All points have the same northing, so the route has no height from which a frame could be
  // scaled.
  Trasa({{12000, 34000}, {13000, 34000}});
  ASSERT_TRUE(DodajSkanT(Obraz("a.bmp")));
  EXPECT_DOUBLE_EQ(wlSkan.y2 - wlSkan.y1, 100);
  EXPECT_DOUBLE_EQ(wlSkan.x2 - wlSkan.x1, 200);
  // the width and height routines leave a frame without a side alone
  wlSkan.y2 = wlSkan.y1;
  UstawSzerokoscSkanuT(50);
  UstawWysokoscSkanuT(50);
  EXPECT_TRUE(std::isfinite(wlSkan.x1) && std::isfinite(wlSkan.y1));
  // a route with height places the scan over its northing extent
  Trasa({{12000, 34000}, {12300, 34000}, {12300, 34300}}, 200);
  UstawSkanDomyslnie();
  EXPECT_DOUBLE_EQ(wlSkan.y1, DaneUstawieniaTrasy.MinY);
  EXPECT_DOUBLE_EQ(wlSkan.y2, DaneUstawieniaTrasy.MaxY);
  // The width is twice the height here too, from the proportion of the bitmap.
  EXPECT_DOUBLE_EQ(wlSkan.x2 - wlSkan.x1, 2 * (DaneUstawieniaTrasy.MaxY - DaneUstawieniaTrasy.MinY));
}

TEST_F(Skany_, DeletingTheOnlyScanClearsTheLoadedFlag) {
  ASSERT_TRUE(DodajSkanT(Obraz("a.bmp")));
  // An index outside the list is refused with a message and the scan stays loaded, as the next
  // deletion shows.
  EXPECT_EQ(UsunSkanT(5).Komunikat, "Nieprawidłowy numer skanu.");
  EXPECT_EQ(UsunSkanT(0).Ok, 1);
  EXPECT_FALSE(wlSkan.Wczytany);
  EXPECT_TRUE(Skany.empty());
  // With the last scan the pixels and their stored size go too, so nothing keeps the old
  // proportion.
  EXPECT_TRUE(BitmapaSkanu.Empty());
  EXPECT_EQ(SzerokoscBitmapySkanu, 0);
}

TEST_F(Skany_, ChoosingScansStoresAndReloadsTheirPlacement) {
  ASSERT_TRUE(DodajSkanT(Obraz("a.bmp")));
  PrzesunSkanT(10, 20);
  ASSERT_TRUE(DodajSkanT(Obraz("b.bmp")));
  // Adding a second scan first stores the placement of the current one in the list; the shift
  // would be lost otherwise.
  EXPECT_DOUBLE_EQ(Skany[0].x1, 10);
  EXPECT_EQ(WybierzSkanT(0).Ok, 1);
  EXPECT_DOUBLE_EQ(wlSkan.x1, 10);
  EXPECT_DOUBLE_EQ(wlSkan.y1, 20);
  // again: no change
  EXPECT_EQ(WybierzSkanT(0).Ok, 1);
  EXPECT_DOUBLE_EQ(wlSkan.x1, 10);
  // Two scans have the indexes 0 and 1, so 2 is the first invalid one.
  const TWynikWpisu w = WybierzSkanT(2);
  EXPECT_EQ(w.Ok, 0);
  EXPECT_EQ(w.Komunikat, "Nieprawidłowy numer skanu.");
  Skany[1].Plik = (katalog / "brak.bmp").string();
  EXPECT_EQ(WybierzSkanT(1).Komunikat, "Plik " + Skany[1].Plik + " nie istnieje.");
  // an image that cannot be decoded: the message, the frame kept
  const TWynikWpisu z = ZmienPlikSkanuT(0, Obraz("zly.emf"));
  EXPECT_EQ(z.Komunikat, "Nie powiodło się załadowanie skan ze wskazanej ścieżki.");
  EXPECT_DOUBLE_EQ(wlSkan.x1, 10);
  // a path that is no local file is never opened
  EXPECT_FALSE(DodajSkanT("http://serwer/mapa.bmp"));
  EXPECT_FALSE(DodajSkanT("//serwer/udzial/mapa.bmp"));
}

TEST_F(Skany_, TypedCornerAndInsertionPointAreGeodetic) {
  DaneUstawieniaTrasy.PrzesuniecieX = 10000;
  DaneUstawieniaTrasy.PrzesuniecieY = 30000;
  ASSERT_TRUE(DodajSkanT(Obraz("a.bmp")));
  // The northing comes first: 30050 - 30000 = 50 becomes y1 and 10020 - 10000 = 20 becomes x1. The
  // whole frame and the insertion point move along.
  PrzesunNarozSkanuT(true, 30050, 10020);  // X(N), Y(E)
  EXPECT_DOUBLE_EQ(wlSkan.x1, 20);
  EXPECT_DOUBLE_EQ(wlSkan.y1, 50);
  EXPECT_DOUBLE_EQ(wlSkan.x2, 220);
  EXPECT_DOUBLE_EQ(wlSkan.xb, 20);
  // Moves only the insertion point: the northing 30001 gives yb = 1 and the easting 10002 gives xb
  // = 2.
  UstawPunktWstawieniaT(30001, 10002);
  EXPECT_DOUBLE_EQ(wlSkan.xb, 2);
  EXPECT_DOUBLE_EQ(wlSkan.yb, 1);
  // Enlarges by 10 % about the insertion point: the corner is 18 m from it, so x1 becomes 2 + 19.8
  // = 21.8.
  SkalujSkanT(10, true);
  EXPECT_NEAR(wlSkan.x1, 2 + 18 * 1.1, 1e-9);
}

TEST_F(Skany_, ScansFramesAndTheInsertionMarkOnTheBitmapButNotInDxf) {
  ASSERT_TRUE(DodajSkanT(Obraz("a.bmp")));
  wlSkan.rRamki = true;
  plat::RecordingCanvas plotno(800, 600);
  PlotnoT = &plotno;
  RysujSkany();
  EXPECT_EQ(plotno.CallsOf(plat::CallKind::StretchDraw).size(), 1u);
  EXPECT_EQ(plotno.CallsOf(plat::CallKind::Rectangle).size(), 1u);
  plotno.ClearCalls();
  // While the view is being dragged the image gives way to an outline, which is quicker to draw;
  // together with the frame that makes two rectangles.
  PrzesuwanieWidoku = true;
  RysujSkany();
  PrzesuwanieWidoku = false;
  EXPECT_TRUE(plotno.CallsOf(plat::CallKind::StretchDraw).empty());
  EXPECT_EQ(plotno.CallsOf(plat::CallKind::Rectangle).size(), 2u);
  // not shown: only the insertion cross and circle (2 + 36 lines)
  plotno.ClearCalls();
  wlSkan.Pokaz = false;
  RysujSkany();
  // Two lines for the cross and 36 chords for the circle.
  EXPECT_EQ(plotno.CallsOf(plat::CallKind::LineTo).size(), 38u);
  PlotnoT = nullptr;
  wlSkan.Pokaz = true;
  // without a route the scan layer draws the grid over the frame: only that reaches the file
  kTrasa.rSiatka = true;
  const auto e = Dxf([] { RysujSkany(); });
  EXPECT_FALSE(e.empty());
  for (const auto& x : e) EXPECT_EQ(x.warstwa, "TT_Siatka");
}

// Switches the remaining layers on together and exports the whole plan; the layer names found in
// the file show what has reached it.
TEST_F(Skany_, PlanDxfHoldsGridUnderlayAndLabelsButNoScan) {
  ZakretR200();
  ASSERT_TRUE(DodajSkanT(Obraz("a.bmp")));
  wlSkan.rRamki = true;
  kTrasa.rPodklad = true;
  kTrasa.rSiatka = true;
  // The test enters no rows for several of these layers; the export must still finish and give a
  // file that can be read back.
  kTrasa.rMetraz = kTrasa.rSchemPP = kTrasa.rSpRampy = kTrasa.rPikRampy = true;
  kTrasa.rRzeNiw = kTrasa.rOpisNiw = kTrasa.rRzePPTer = kTrasa.rRzePProj = true;
  kTrasa.rPoczOpracowania = kTrasa.rKoncOpracowania = true;
  wlTGNiw.rZjaz = wlTGNiw.rKrat = true;
  WarstwyPodkladu = {{"MAPA", 0x00FF00, true}};
  LiniePodkladu = {{0, 0, 10, 0, 0}};
  const std::string plik = (katalog / "plan.dxf").string();
  ASSERT_TRUE(EksportujPlanDXF(plik));
  const test::PlikDXF d = test::CzytajDXF(plik);
  ASSERT_TRUE(d.ok) << d.blad;
  std::set<std::string> warstwy;
  for (const auto& x : d.encje) {
    warstwy.insert(x.warstwa);
    // The name of the scan must not slip into the file as a text either.
    EXPECT_EQ(x.tekst.find("a.bmp"), std::string::npos);
  }
  for (const char* w : {"TT_Siatka", "TT_Podklad", "TT_OpisPik", "TT_OpisLukiKlotki",
                        "TT_OpisWierzcholki", "TT_OpisHekto", "TT_GranicaOpracowania"})
    EXPECT_TRUE(warstwy.count(w)) << w;
  // The single line entered for the underlay arrives exactly once.
  EXPECT_EQ(Typu(d.encje, "LINE", "TT_Podklad").size(), 1u);
}

}  // namespace
}  // namespace tarvo2
