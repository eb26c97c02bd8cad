// The terrain model, route triangles, contours and sampled points on the plan.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/platform/recording_canvas.h"
#include "tarvo2/core/dxf_warstwy.h"
#include "tarvo2/core/nmt_stan.h"
#include "tarvo2/core/plan_stan.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/dxf/dxf_writer.h"
#include "tarvo2/route/plan_ekran.h"
#include "tarvo2/route/plan_nmt.h"
#include "tarvo2/route/plan_rysuj.h"
#include "tests/tarvo2/route/dxf_czytnik.h"

namespace tarvo2 {
namespace {

namespace fs = std::filesystem;

// Draws the terrain model onto a recording canvas or into a DXF file in a folder of its own. The
// model, the route and the callbacks are globals, so the tests fill them through Trojkat and
// direct assignments and count what is drawn.
class PlanNMT : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyProjekt();
    DomyslneWarstwyDXF_TT();
    UstawWidokPoczatkowyT(800, 600);
    PolaczeniaPlanu = {};
    WarstwyPlanu = {};
    PolaczeniaPlanu.PrzygotujBitmape = [this] {
      PlotnoT = &plotno;
      SzerokoscEkranuT = 800;
      WysokoscEkranuT = 600;
    };
    // Connected after both callback tables have been emptied; clearing them later would disconnect
    // the terrain layers again.
    PodlaczWarstwyNMT();
    SrodekEkranuXT = 0.0;
    SrodekEkranuYT = 0.0;
    SkalaEkranuT = 100.0;  // 80 m across the paint box
    // The folder carries the name of the running test, so two tests never write to the same file.
    katalog = fs::temp_directory_path() /
              ("plan_nmt_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(katalog);
  }
  void TearDown() override {
    PolaczeniaPlanu = {};
    WarstwyPlanu = {};
    PlotnoT = nullptr;
    WyjscieDXF_T = 0;
    std::error_code ec;
    // This form reports a failure through the error code, so a folder that cannot be removed does
    // not throw out of the teardown.
    fs::remove_all(katalog, ec);
  }
  // A triangle of three new points.
  static void Trojkat(double x, double y, double d, const char* naw) {
    // Points are referred to by their index in PunktyNMT, so the index of the first one is taken
    // before the three are appended. The right angle is at (x, y), the legs are d long and the
    // levels 100, 101 and 102.
    const auto n = static_cast<int32_t>(PunktyNMT.size());
    PunktyNMT.push_back({x, y, 100, false});
    PunktyNMT.push_back({x + d, y, 101, false});
    PunktyNMT.push_back({x, y + d, 102, false});
    TTrojkatModelu t;
    t.Pkt1 = n, t.Pkt2 = n + 1, t.Pkt3 = n + 2;
    t.Naw = naw;
    TrojkatyNMT.push_back(t);
    // Announces the change once both lists are complete; the drawing tests rely on this call after
    // touching the model.
    ZmienionoNMT();
  }
  plat::RecordingCanvas plotno{800, 600};
  fs::path katalog;
};

// The letters after the thickness choose the colour, and the order of testing matters: "0,30BH"
// takes the H colour although it also holds a B. A lower-case b or a missing letter gives the
// neutral grey.
TEST_F(PlanNMT, KolorTrojkataPoLiterze) {
  const auto& w = WlasnosciNMT;
  const std::pair<const char*, plat::TColor> p[] = {
      {"0,30BH", w.KolorH}, {"0,30N", w.KolorN}, {"0,30GK", w.KolorG}, {"0,30b", 0xC8C8C8},
      {"", 0xC8C8C8},       {"0,30CE", w.KolorE}, {"0,10B", w.KolorB}};
  for (const auto& [t, k] : p) EXPECT_EQ(KolorTrojkataNMT(t), k) << t;
  // These two pin the default colours themselves; the loop above would still pass if a default
  // changed.
  EXPECT_EQ(w.KolorH, 0x96C896u);
  EXPECT_EQ(w.KolorB, 0xBEB4B4u);
}

// At 10 pixels a metre the box shows x from -40 to 40 and y from -30 to 30, so the first two
// triangles are in view and the one at 5000 is not.
TEST_F(PlanNMT, ModelRysowanyTylkoWWidoku) {
  Trojkat(0, 0, 5, "0,30H");
  Trojkat(10, 10, 5, "0,30N");
  Trojkat(5000, 5000, 5, "0,30G");  // far outside the view
  TLiniaModelu l;
  UstawKonceLinii(l, {1, 1, 0, 3, 2, 0});
  LinieNMT.push_back(l);
  ZmienionoNMT();
  // RysujNMT is called directly here, so the test sets the canvas and its size itself, as the
  // PrzygotujBitmape callback does for a full redraw.
  PlotnoT = &plotno;
  SzerokoscEkranuT = 800;
  WysokoscEkranuT = 600;
  RysujNMT();
  const auto tr = plotno.CallsOf(plat::CallKind::Polygon);
  // Two polygons for three triangles: the one outside the view costs no drawing call.
  ASSERT_EQ(tr.size(), 2u);
  EXPECT_EQ(tr[0].brush.color, WlasnosciNMT.KolorH);
  EXPECT_EQ(tr[1].brush.color, WlasnosciNMT.KolorN);
  EXPECT_EQ(tr[0].points[0].x, EkranT.EkranXT(0));
  EXPECT_EQ(tr[0].points[1].x, EkranT.EkranXT(5));
  // the break line and the level marks of the 6 points in view (3 lines each)
  EXPECT_EQ(plotno.CallsOf(plat::CallKind::LineTo).size(), 1u + 6u * 3u);
  // constant-size levels: text and red mark of each point in view only
  plotno.ClearCalls();
  WlasnosciNMT.TrueType = 1;
  RysujNMT();
  const auto teksty = plotno.CallsOf(plat::CallKind::TextOut);
  ASSERT_EQ(teksty.size(), 6u);
  EXPECT_EQ(teksty[0].text, "100,00");
  // The text stands 4 pixels to the right of its point; the x is taken from the rectangle when the
  // recorded call holds no points.
  EXPECT_EQ(teksty[0].points.empty() ? teksty[0].rect.left : teksty[0].points[0].x, EkranT.EkranXT(0) + 4);
}

// Contours reach the DXF file while the terrain model stays on the screen. The same data are drawn
// both ways, and then once more with the contour switch off.
TEST_F(PlanNMT, WarstwiceWDXFModelNigdy) {
  Trojkat(0, 0, 5, "0,30H");
  ZalomyDane.assign(2, {});
  ZalomyDane[1].WspY = 100.0;
  DaneUstawieniaTrasy.LiczbaZalomow = 2;
  OblTrasa.ObliczTrase();  // a route computation empties the route triangles and contours
  ASSERT_TRUE(DaneUstawieniaTrasy.TrasaPoprawna);
  kTrasa.rNMT = true;
  kTrasa.rWarstwiceTrasy = true;
  // what the contour generation leaves after each route computation
  PolaczeniaTrasy.GenerujTrojkatyIWarstwice = [] {
    TrojkatyTrasy = {{0, 0, 10, 0, 0, 10, 100, 101, 102}};
    PoziomyWarstwic = {{100.5f, 0x00FF00, 3, "TT_WAR100_50"}};
    OdcinkiWarstwic = {{1, 1, 5, 5, 0}};
  };
  // Computed a second time so that the callback runs and fills the lists which the computation
  // itself empties.
  OblTrasa.ObliczTrase();
  // in DXF: the contour on its level's layer, the model never
  const std::string plik = (katalog / "plan.dxf").string();
  ASSERT_TRUE(EksportujPlanDXF(plik)) << DXFBlad();
  const test::PlikDXF d = test::CzytajDXF(plik);
  ASSERT_TRUE(d.ok) << d.blad;
  int warstwice = 0;
  for (const auto& e : d.encje) {
    // Tests the beginning of the layer name, so any layer of the NMT_ family in the file fails the
    // test.
    EXPECT_NE(e.warstwa.rfind("NMT_", 0), 0u) << e.warstwa;
    if (e.warstwa == "TT_WAR100_50") ++warstwice;
  }
  EXPECT_EQ(warstwice, 1);
  // on the screen: model triangle, route triangle, contour in the level's colour
  plotno.ClearCalls();
  PrzerysujPlan();
  const auto tr = plotno.CallsOf(plat::CallKind::Polygon);
  ASSERT_EQ(tr.size(), 2u);
  EXPECT_EQ(tr[0].brush.color, WlasnosciNMT.KolorH);
  EXPECT_EQ(tr[1].brush.color, 0xC3C3C3u);
  bool zielona = false;
  for (const auto& c : plotno.CallsOf(plat::CallKind::LineTo)) zielona |= c.pen.color == 0x00FF00u;
  EXPECT_TRUE(zielona);
  // without the route-contour switch neither triangles nor contours
  kTrasa.rWarstwiceTrasy = false;
  plotno.ClearCalls();
  PrzerysujPlan();
  // The single polygon left is the model triangle, which depends on rNMT and not on the contour
  // switch.
  EXPECT_EQ(plotno.CallsOf(plat::CallKind::Polygon).size(), 1u);
  // TearDown does not clear PolaczeniaTrasy, so the generator is removed here; otherwise later
  // route computations would go on producing this triangle and contour.
  PolaczeniaTrasy.GenerujTrojkatyIWarstwice = nullptr;
}

// The counters are derived from one another: 6 read, 4 left after repeats, so 2 repeats; 1 more
// eliminated leaves 3.
TEST_F(PlanNMT, PodgladPunktowNiweletyZLicznikami) {
  ZalomyDane.assign(2, {});
  ZalomyDane[1].WspY = 100.0;
  DaneUstawieniaTrasy.LiczbaZalomow = 2;
  OblTrasa.ObliczTrase();
  ASSERT_TRUE(DaneUstawieniaTrasy.TrasaPoprawna);
  kTrasa.rNMT = true;
  PunktyOdczytuNMT.assign(4, {});
  LiczbaWszystkichNMT = 6;
  PunktyNiwNMT = {{0, 100, 0, 0}, {30, 101, 30, 0}, {60, 102, 60, 0}};
  PunktyUsunieteNMT = {{45, 101.5f, 45, 0}};
  LiczbaNiwNMT = 3;
  LiczbaUsunietychNMT = 1;
  PrzerysujPlan();
  // Collects the texts anew on each call, so it can be used before and after the canvas is
  // cleared.
  auto teksty = [&] {
    std::vector<std::string> t;
    for (const auto& c : plotno.CallsOf(plat::CallKind::TextOut)) t.push_back(c.text);
    return t;
  };
  auto ma = [](const std::vector<std::string>& t, const std::string& s) {
    return std::find(t.begin(), t.end(), s) != t.end();
  };
  EXPECT_FALSE(ma(teksty(), " Ilość końcowa : 3"));  // the preview is off
  WlasnosciNMT.PodgladNiw = true;
  plotno.ClearCalls();
  PrzerysujPlan();
  const auto t = teksty();
  EXPECT_TRUE(ma(t, " Ilość wszystkich punktów = : 6"));
  EXPECT_TRUE(ma(t, " Ilość powtórki : 2"));
  EXPECT_TRUE(ma(t, " Ilość przed eliminacją : 4"));
  EXPECT_TRUE(ma(t, " Ilość usuniętych : 1"));
  EXPECT_TRUE(ma(t, " Ilość końcowa : 3"));
  EXPECT_TRUE(ma(t, "101,00 pik=30,00"));
  // One circle for each of the three kept points; the eliminated point at 45 does not add a
  // fourth.
  EXPECT_EQ(plotno.CallsOf(plat::CallKind::Ellipse).size(), 3u);
}

}  // namespace
}  // namespace tarvo2
