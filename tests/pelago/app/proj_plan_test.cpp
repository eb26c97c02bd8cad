// The design-surface layers, the offset base, the cross-section scheme and the diagnostic lines
// on a recording canvas.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/platform/recording_canvas.h"
#include "pelago/core/dxf_pelago.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/screen/ekran_edit.h"
#include "pelago/screen/proj_plan.h"
#include "pelago/surfaces/rzedne_glowne.h"

namespace pelago {
namespace {

// One text sent to the DXF side: content, position, height, angle, and the layer that was current
// at the moment of the call.
struct TekstDxf {
  std::string t;
  double x, y, h, kat;
  std::string warstwa;
};

// The drawing functions work on global state, so SetUp starts a new model, fixes the view and
// replaces the outputs with recorders. Tests then read either the DXF lists or the calls kept by
// the bitmap canvas.
class WarstwyProj : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyModel();
    SrodekWidokuX = 0.0;
    SrodekWidokuY = 0.0;
    // The half sizes match the 1000 by 400 canvases; keep them in step, since the screen positions
    // expected below come from this view.
    SkalaWidoku = 25.0;
    PolSzerokosci = 500.0;
    PolWysokosci = 200.0;
    Ekran() = {&bitmapa_, &podglad_, 1000, 400, nullptr, nullptr, {}, {}};
    // the DXF side of the primitives records what the plan export would write
    DXFEkranu().ZapisDXF = [this] { return dxf_; };
    // WarstwaDXF is a global that changes during drawing, so it is copied here with each text. The
    // unnamed fifth argument is not kept.
    DXFEkranu().DXFTekstGlob = [this](const std::string& s, double x, double y, double h, double,
                                      double k) { teksty_.push_back({s, x, y, h, k, WarstwaDXF}); };
    DXFEkranu().DXFLiniaGlob = [this](double a, double b, double c, double d) {
      linie_.push_back({a, b, c, d});
    };
    StanTrybow() = {};
    TrybyRysowania() = {};
  }
  void TearDown() override {
    // Ekran() points to canvases owned by the fixture and the DXF callbacks capture this; both
    // must be dropped before the fixture is destroyed.
    Ekran() = {};
    DXFEkranu() = {};
  }
  // Adds a line marked on one side, or on both when obie is true. A line with one side only is
  // what the boundary drawing picks up.
  static void Linia(TZbiorNMT& z, double x1, double y1, double x2, double y2, bool obie, bool uzytk = false) {
    TLiniaNMT l;
    z.UstawKonce(l, {x1, y1, 0, x2, y2, 0});
    l.StronaUjemna = 1;
    l.StronaDodatnia = obie;
    l.Uzytkownika = uzytk;
    z.DodajLinie(l);
  }
  plat::RecordingCanvas bitmapa_{1000, 400};
  plat::RecordingCanvas podglad_{1000, 400};
  bool dxf_ = true;
  std::vector<TekstDxf> teksty_;
  std::vector<std::array<double, 4>> linie_;
};

TEST_F(WarstwyProj, GreyWhileTerenIsEditedAndOneBoundaryLineIsEnough) {
  dxf_ = false;
  wlP.KolorLinii = plat::RGB(1, 1, 1);
  wlP.KolorLiniiUzytk = plat::RGB(2, 2, 2);
  wlP.KolorGranic = plat::RGB(3, 3, 3);
  // One line serves two layers: it is a user line and, with a single side marked, also a boundary,
  // so two strokes are expected.
  Linia(WspP, 0, 0, 1, 0, false, true);
  std::string k = "x";
  wlpro.AktywnyTeren = 1;
  RysujObiektyPROJ(k);
  // The message replaces the old content of k, and the line is drawn all the same.
  EXPECT_EQ(k, "PROJ : Brak");
  auto kolory = [this] {
    std::vector<plat::TColor> v;
    for (const auto& c : bitmapa_.CallsOf(plat::CallKind::LineTo)) v.push_back(c.pen.color);
    return v;
  };
  // the user line in its grey, then the one boundary line
  EXPECT_EQ(kolory(), (std::vector<plat::TColor>{plat::RGB(170, 170, 200), plat::RGB(160, 160, 160)}));
  bitmapa_.ClearCalls();
  wlpro.AktywnyTeren = 2;
  RysujObiektyPROJ(k);
  // With another active surface the configured colours return. KolorLinii appears in neither list,
  // as the user line is not drawn as an ordinary one too.
  EXPECT_EQ(kolory(), (std::vector<plat::TColor>{plat::RGB(2, 2, 2), plat::RGB(3, 3, 3)}));
}

TEST_F(WarstwyProj, OffsetBaseTicks) {
  struct B {
    double dl;
    std::vector<std::string> tiki;
  };
  // Ticks stand every 10 m and at the end. A base of 25 m gets an extra one at 25,00; at 20 m the
  // end falls on a regular tick and is not repeated; a base of zero length keeps just 0,00.
  for (const B& b : {B{25.0, {"0,00", "10,00", "20,00", "25,00"}}, B{20.0, {"0,00", "10,00", "20,00"}},
                     B{0.0, {"0,00"}}}) {
    teksty_.clear();
    linie_.clear();
    wlpro.BazaA = {5.0, 5.0};
    wlpro.BazaB = {5.0 + b.dl * 0.6, 5.0 + b.dl * 0.8};
    RysujBazeDomiarowa();
    ASSERT_FALSE(teksty_.empty());
    EXPECT_EQ(teksty_[0].t, "Baza DOMIAROWA");
    EXPECT_EQ(teksty_[0].warstwa, "NMT_PROJ_BazaDomiarowa");
    std::vector<std::string> tiki;
    for (size_t i = 1; i < teksty_.size(); ++i) tiki.push_back(teksty_[i].t);
    EXPECT_EQ(tiki, b.tiki) << b.dl;
    // One line for each tick and one for the base itself.
    EXPECT_EQ(linie_.size(), b.tiki.size() + 1);
  }
  // a tick 2 m across the base at 10 m: the base runs (0.6, 0.8)
  wlpro.BazaA = {0.0, 0.0};
  wlpro.BazaB = {30.0, 40.0};
  linie_.clear();
  RysujBazeDomiarowa();
  // Index 0 is the base, 1 the tick at 0 m and 2 the tick at 10 m, which starts on the base at (6,
  // 8).
  ASSERT_GE(linie_.size(), 3u);
  const auto& t = linie_[2];
  EXPECT_NEAR(t[0], 6.0, 1e-9);
  EXPECT_NEAR(t[1], 8.0, 1e-9);
  EXPECT_NEAR(std::hypot(t[2] - t[0], t[3] - t[1]), 2.0, 1e-9);
  EXPECT_NEAR((t[2] - t[0]) * 0.6 + (t[3] - t[1]) * 0.8, 0.0, 1e-9);  // across
}

TEST_F(WarstwyProj, CrossSectionSchemeTakesTheDefaultLimits) {
  wlpro.BazaA = {0.0, 0.0};
  wlpro.BazaB = {100.0, 0.0};
  wlPP.SzerL = -7.0f;
  wlPP.SzerP = 9.0f;
  PrzekrojPoprzeczny p;
  p.Pik = 30.0f;
  // This value makes the left limit come from wlPP.SzerL, -7, while the right limit keeps its own
  // 4 instead of the default 9. The drawn width is 4 + 7 = 11.
  p.SzerL = -100000.0f;
  p.SzerP = 4.0f;
  Przekroje.Dodaj(p);
  RysujPrzekrojeBaza();
  ASSERT_EQ(linie_.size(), 1u);
  EXPECT_NEAR(linie_[0][0], 30.0, 1e-9);
  EXPECT_NEAR(std::fabs(linie_[0][1] - linie_[0][3]), 11.0, 1e-9);  // from -7 to 4
  ASSERT_EQ(teksty_.size(), 1u);
  EXPECT_EQ(teksty_[0].warstwa, "TT_SchemPP");
}

TEST_F(WarstwyProj, DesignPointLabelsAndDxfHeights) {
  for (double v : {101.0, 102.0, 103.25}) RzedneGlowne.Dodaj(TRzednaGlowna{"P", v});
  TPunktDomiar d;
  d.X = 1.0;
  d.Y = 1.0;
  d.Opis = "kraw";
  // With index -1 the point shows its own Z. An index from 0 up selects a main level, whose value
  // is shown in place of Z, although Z is still 12.5 in the second point.
  d.Rzedna.Indeks = -1;
  d.Z = 12.5;
  PktDom.Dodaj(d);
  d.Rzedna.Indeks = 2;  // the third main level
  PktDom.Dodaj(d);
  RysujPunktyDomiar();
  // Two texts for each point: number with description, then the height.
  ASSERT_EQ(teksty_.size(), 4u);
  EXPECT_EQ(teksty_[0].t, "1   kraw");
  EXPECT_EQ(teksty_[1].t, "Z=12,50 nr=1");
  // The label counts from one, the index from zero.
  EXPECT_EQ(teksty_[3].t, "P(3)  = 103,25");
  EXPECT_EQ(teksty_[0].warstwa, "NMT_PROJ_pkt_dom");
  // editing that main level changes the label at the next drawing
  RzedneGlowne.Dane[2].Rzedna = 104.0;
  teksty_.clear();
  RysujPunktyDomiar();
  EXPECT_EQ(teksty_[3].t, "P(3)  = 104");
  // labels of PROJ points: roz / 15 in the DXF, nothing with the constant-size labels
  TPunktNMT p;
  p.Z = 7.0;
  WspP.DodajPunkt(p);
  wlP.WysokoscTekstu = 0.3;
  wlP.rRzedne = 1;
  teksty_.clear();
  std::string k;
  RysujObiektyPROJ(k);
  EXPECT_EQ(k, "");
  ASSERT_FALSE(teksty_.empty());
  EXPECT_EQ(teksty_.back().t, "7,00");
  // 0.7 * 5 * 0.3 = 1.05, and divided by 15 this gives a height of 0.07.
  EXPECT_NEAR(teksty_.back().h, 0.7 * 5 * 0.3 / 15, 1e-12);
  EXPECT_EQ(teksty_.back().warstwa, "NMT_PROJ_pkt");
  wlP.rStalyTekst = 1;
  teksty_.clear();
  RysujObiektyPROJ(k);
  for (const auto& t : teksty_) EXPECT_NE(t.t, "7,00");
}

TEST_F(WarstwyProj, StatisticsAndModeLines) {
  // With nothing loaded only TEREN reports missing data; the others return the bare heading.
  EXPECT_EQ(StatystykaTEREN(), "TEREN .... : Brak danych.");
  EXPECT_EQ(StatystykaPROJP(), "PROJP .... :");
  EXPECT_EQ(StatystykaPROJW(), "PROJW .... :");
  EXPECT_EQ(StatystykaNMT(), "NMT ..... :");
  TPunktNMT p;
  WspP.DodajPunkt(p);
  // The same point added twice counts as two: DodajPunkt does not merge duplicates here.
  WspP.DodajPunkt(p);
  Linia(WspP, 0, 0, 1, 1, false);
  wlpro.genOBIEKT = 1;
  // The ending "lista obiekty" comes from genOBIEKT, not from the counts.
  EXPECT_EQ(StatystykaPROJP(), "PROJP .... :2 punktów, 1 linii, 0 trójkatów.    lista obiekty");
  PktWsp.Dodaj(TPunktPROJ{});
  EXPECT_EQ(StatystykaPROJW(), "PROJW .... :0 punktów, 0 linii, 0 trójkatów.  (1 pktWsp;  0 pktDom)    lista obiekty");
  TEREN.DodajPunkt(p);
  EXPECT_EQ(StatystykaTEREN(), "TEREN .... : 1 punktów, 0 linii, 0 trójkatów.");
  wlpro.genOBIEKT = 0;
  wlpro.DomiarTrasa = 0;
  EXPECT_EQ(OpisAktywnychTrybow(), "");
  // Zero already counts as an active arc mode and is shown; -1 is the idle value, as the last
  // check confirms.
  StanTrybow().KlikLuk = 0;
  StanTrybow().PEdit = true;
  StanTrybow().RodzajSekwencji = "L";
  EXPECT_EQ(OpisAktywnychTrybow(), " W_Luk = 0 P_Edit.Visible  kod = L");
  StanTrybow().KlikLuk = -1;
  EXPECT_EQ(OpisAktywnychTrybow().find("W_Luk"), std::string::npos);
}

// The panel's current point on the plan: a box with the coordinates and a cross of 5 m arms; a
// point by chainage and offset: the line from its foot on the base with both values.
TEST_F(WarstwyProj, ThePanelsCurrentPointMark) {
  // Without the recorder callbacks the mark is read from the bitmap canvas.
  DXFEkranu() = {};
  bitmapa_.ClearCalls();
  // A zero in the first field means no current point, so nothing may be drawn.
  KlikEdit = {0, 0.0, 0.0, 0.0};
  RysujZnacznikPunktu();
  EXPECT_TRUE(bitmapa_.Calls().empty());

  ZmienneProg.UstawZaznaczenie(1, 10.0, 20.0, 101.5);
  PanelEdycji().Domiar1 = 0;
  RysujZnacznikPunktu();
  std::vector<std::string> teksty;
  for (const auto& c : bitmapa_.CallsOf(plat::CallKind::TextOut)) teksty.push_back(c.text);
  ASSERT_EQ(teksty.size(), 3u);
  EXPECT_EQ(teksty[2], "Z = 101,50");
  const auto linie = bitmapa_.CallsOf(plat::CallKind::LineTo);
  ASSERT_GE(linie.size(), 2u);
  // The cross is drawn last, its horizontal stroke before the vertical one, so that stroke is
  // second from the end. It runs from 10 - 5 to 10 + 5 at y 20.
  const auto& poz = linie[linie.size() - 2];
  EXPECT_EQ(poz.points[0], (plat::Point{EkranX(5.0), EkranY(20.0)}));
  EXPECT_EQ(poz.points[1], (plat::Point{EkranX(15.0), EkranY(20.0)}));
  EXPECT_EQ(poz.pen.color, plat::RGB(255, 0, 0));

  // chainage 30, offset 4 along the base (0,0)-(30,40): the foot at (18, 24), the point 4 m
  // across it, to the right of the direction (0.6, 0.8)
  bitmapa_.ClearCalls();
  wlpro.BazaA = {0.0, 0.0};
  wlpro.BazaB = {30.0, 40.0};
  ZmienneProg.UstawZaznaczenie(1, 30.0, 4.0, -999999.0);
  // The same two selection values are now read as chainage and offset instead of x and y.
  PanelEdycji().Domiar1 = 1;
  RysujZnacznikPunktu();
  const auto l = bitmapa_.CallsOf(plat::CallKind::LineTo);
  ASSERT_FALSE(l.empty());
  EXPECT_EQ(l[0].points[0], (plat::Point{EkranX(18.0), EkranY(24.0)}));
  // Canvas points are turned back into terrain metres, hence a tolerance of 0.1 instead of 1e-9.
  // The second check is a dot product with the base direction, zero when the line is square to it.
  const double dx = EkranNaX(l[0].points[1].x) - 18.0, dy = EkranNaY(l[0].points[1].y) - 24.0;
  EXPECT_NEAR(std::hypot(dx, dy), 4.0, 0.1);
  EXPECT_NEAR(dx * 0.6 + dy * 0.8, 0.0, 0.1);
  teksty.clear();
  for (const auto& c : bitmapa_.CallsOf(plat::CallKind::TextOut)) teksty.push_back(c.text);
  EXPECT_EQ(teksty, (std::vector<std::string>{"Pik.=30,00m", "Odc.=4,00m"}));
  // TearDown does not reset the panel or KlikEdit, so the test restores them itself.
  PanelEdycji().Domiar1 = 0;
  KlikEdit = {};
}

}  // namespace
}  // namespace pelago
