// The preview sheet of the additional-profile editors: range and reference level, fitting,
// zoom, the zoom rectangle, the XY labels and levels, picking, and the drawing on a recording
// canvas checked against geometry computed here.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/platform/recording_canvas.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/profile/edytory_niwelet.h"
#include "tarvo2/profile/niweleta_obl.h"
#include "tarvo2/profile/podglad_edytora.h"

namespace tarvo2 {
namespace {

// The preview works on the global profiles being edited, not on data handed to it. Each test
// therefore starts from empty profiles, terrain and message lists, and the main state is reset
// again afterwards.
class PodgladTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetujStanNiwelety();
    TerenEdytora.clear();
    NiweletaXYROBiezaca = NiweletaXYRO{};
    NiweletaXYBiezaca = NiweletaXY{};
    KomunikatyXYRO.clear();
    KomunikatyXY.clear();
  }
  void TearDown() override { ResetujStanNiwelety(); }
  // Each row is chainage, level and radius. The curve elements are derived data, so the profile is
  // marked for recalculation and computed here; without that the preview would meet vertices with
  // no elements behind them.
  static void Xyro(const std::vector<std::array<double, 3>>& w) {
    NiweletaXYRO& n = NiweletaXYROBiezaca;
    n.Liczba = static_cast<int32_t>(w.size());
    for (size_t k = 0; k < w.size(); ++k) n.Wierzcholki[k] = {w[k][0], w[k][1], w[k][2], ""};
    n.DoPrzeliczenia = true;
    ObliczElementyXYRO(true);
  }
  // An XY profile consists of points only, so nothing is computed here. Its range is worked out
  // when the preview calls ObliczZakres.
  static void Xy(const std::vector<std::array<double, 2>>& w) {
    NiweletaXY& n = NiweletaXYBiezaca;
    n.Liczba = static_cast<int32_t>(w.size());
    for (size_t k = 0; k < w.size(); ++k) n.Punkty[k] = {w[k][0], w[k][1]};
  }
  static std::vector<std::string> Teksty(const plat::RecordingCanvas& c) {
    std::vector<std::string> t;
    for (const auto& k : c.CallsOf(plat::CallKind::TextOut)) t.push_back(k.text);
    return t;
  }
  static bool Jest(const std::vector<std::string>& t, const std::string& s) {
    return std::find(t.begin(), t.end(), s) != t.end();
  }
};

TEST_F(PodgladTest, ReferenceLevelTruncatesAndGoesOneLowerAtOrBelowZero) {
  struct Przypadek {
    double najnizsza;
    int32_t pp;
  };
  for (bool xy : {false, true}) {
    // Taking 2 off the lowest level and truncating toward zero gives 98, -1 and 0. The last two
    // are not above zero and go one lower, to -2 and -1.
    for (const Przypadek& p : {Przypadek{100.2, 98}, Przypadek{0.4, -2}, Przypadek{1.6, -1}}) {
      if (xy) Xy({{0, p.najnizsza}, {50, p.najnizsza + 1}});
      else Xyro({{0, p.najnizsza}, {50, p.najnizsza + 1, 0}});
      TPodgladEdytora v(xy);
      v.ObliczZakres();
      EXPECT_EQ(v.PoziomPP, p.pp) << p.najnizsza << (xy ? " XY" : " XYRO");
      EXPECT_DOUBLE_EQ(v.RzeMin, p.najnizsza);
      EXPECT_DOUBLE_EQ(v.PikStart, 0.0);
    }
  }
  // the XY preview starts at its first chainage; a first gap starts the level fields at -10000
  Xy({{250, -10000}, {300, 5}, {320, 6}});
  // With a gap as the first point its marker, -10000, stays in RzednaMin as the minimum, since no
  // real level lies below it.
  TPodgladEdytora v(true);
  v.ObliczZakres();
  EXPECT_DOUBLE_EQ(v.PikStart, 250.0);
  EXPECT_DOUBLE_EQ(NiweletaXYBiezaca.RzednaMin, -10000.0);
}

TEST_F(PodgladTest, EmptyPreviewFitsTheDefaultSheet) {
  for (bool xy : {false, true}) {
    TPodgladEdytora v(xy);
    // The box is 5 pixels larger each way than the 400 by 300 used for fitting. The sheet of 22 by
    // 28.5 needs 55 for its width and 95 for its height; the larger value wins, because a higher
    // Zoom shows more of the sheet.
    v.UstawRozmiar(405, 305);
    v.ObliczZakres();
    EXPECT_DOUBLE_EQ(v.PikMin, 0.0);
    EXPECT_DOUBLE_EQ(v.PikMax, 10.0);
    EXPECT_DOUBLE_EQ(v.RzeMax, 10.0);
    v.PokazWszystko();
    EXPECT_DOUBLE_EQ(v.SrodekX, 11.0);
    EXPECT_DOUBLE_EQ(v.SrodekY, 14.25);
    EXPECT_NEAR(v.Zoom, std::max(22.0 * 1000 / 400, 28.5 * 1000 / 300), 1e-3);
    // the fitted sheet corners lie inside the paint box
    EXPECT_GE(v.EkranX(0.0), 0);
    EXPECT_LE(v.EkranX(22.0), 405);
    EXPECT_LE(v.EkranY(0.0), 305);
    EXPECT_GE(v.EkranY(28.5), 0);
  }
}

TEST_F(PodgladTest, MappingsRoundTripThroughPixels) {
  TPodgladEdytora v(false);
  v.UstawRozmiar(800, 600);
  // One sheet centimetre takes 1000 / Zoom pixels, here 200. Chainage 100 lies 5 cm right of the
  // centre and so falls at 400 + 1000 = 1400.
  v.Zoom = 5.0;
  v.SrodekX = 20.0;
  v.SrodekY = 10.0;
  v.PoziomPP = 98;
  // chainage 100 at 1:500 is 20 cm right of the margin; level 100 at 1:50 is 4 cm above it
  EXPECT_DOUBLE_EQ(v.PodgladX(100.0), 25.0);
  // Level 100 is 1 cm below the centre of the view. Pixel rows grow downwards, so the offset is
  // added: 300 + 200 = 500.
  EXPECT_DOUBLE_EQ(v.PodgladY(100.0), 9.0);
  EXPECT_EQ(v.PikNaEkranX(100.0), 400 + static_cast<int32_t>(5.0 * 1000 / 5.0));
  EXPECT_EQ(v.RzednaNaEkranY(100.0), 300 + static_cast<int32_t>(1.0 * 1000 / 5.0));
  // The tolerances are just over one pixel: 0.005 cm on the sheet is 0.025 m along the line at
  // 1:500 and 0.0025 m in level at 1:50.
  EXPECT_NEAR(v.PikZEkranu(v.PikNaEkranX(100.0)), 100.0, 0.03);
  EXPECT_NEAR(v.RzednaZEkranu(v.RzednaNaEkranY(100.0)), 100.0, 0.003);
  EXPECT_EQ(v.GruboscPiora(0.2), 4);
}

TEST_F(PodgladTest, ZoomStepsAndTheZoomRectangle) {
  TPodgladEdytora xy(true), xyro(false);
  // The two button steps undo each other and lead back to the starting 25. The two wheel steps
  // below do not: their factors multiply to 0.99.
  xy.Powieksz();
  xy.Pomniejsz();
  EXPECT_NEAR(xy.Zoom, 25.0, 1e-12);
  xyro.Powieksz();
  EXPECT_NEAR(xyro.Zoom, 22.5, 1e-12);
  xyro.Kolko(true);
  xyro.Kolko(false);
  EXPECT_NEAR(xyro.Zoom, 22.5 * 0.99, 1e-12);
  struct Para {
    int32_t a, b, a2, b2;
  };
  // The pairs two apart come out as 8 and 10 whichever end was given first. The pair 20, 5 is only
  // put in order, and 3, 8 stays as it is.
  for (const Para& p : {Para{10, 12, 8, 10}, Para{12, 10, 8, 10}, Para{20, 5, 5, 20}, Para{3, 8, 3, 8}}) {
    int32_t a = p.a, b = p.b;
    TPodgladEdytora::UporzadkujPare(a, b);
    EXPECT_EQ(a, p.a2);
    EXPECT_EQ(b, p.b2);
  }
  // a dragged rectangle becomes the centre and fills the box in its tighter direction
  TPodgladEdytora v(false);
  v.UstawRozmiar(400, 300);
  // The edges are read before Okno runs, since it changes the centre and zoom these conversions
  // depend on.
  const double x0 = v.ArkuszX(100), x1 = v.ArkuszX(300), yg = v.ArkuszY(50), yd = v.ArkuszY(100);
  v.Okno(100, 50, 300, 100);
  EXPECT_NEAR(v.SrodekX, (x0 + x1) / 2, 1e-6);
  EXPECT_NEAR(v.SrodekY, (yg + yd) / 2, 1e-6);
  // The rectangle of 200 by 50 could grow 2 times in width and 6 times in height. The smaller
  // factor is taken, so its left and right edges land on the borders of the box.
  EXPECT_NEAR(v.ArkuszX(0), x0, 1e-3);
  EXPECT_NEAR(v.ArkuszX(400), x1, 1e-3);
}

TEST_F(PodgladTest, KilometreAndHectometreMarks) {
  const ZnakiKilometrow z = ZnakiNaOdcinku(0.0, 1250.0);
  EXPECT_EQ(z.PierwszyKm, 0);
  EXPECT_EQ(z.OstatniKm, 1);
  EXPECT_EQ(z.PierwszyHm, 0);
  EXPECT_EQ(z.OstatniHm, 12);
  const ZnakiKilometrow s = ZnakiNaOdcinku(1000.0, 1999.0);
  EXPECT_EQ(s.PierwszyKm, 1);
  EXPECT_EQ(s.PierwszyHm, 10);
  // drawn: numbers 0..9, 0, 1, 2 of the hectometres beside the kilometres 0 and 1
  Xy({{0, 100}, {1250, 101}});
  // Levels and grades are switched off so that their labels cannot mix with the numbers collected
  // below.
  NiweletaXYBiezaca.PiszRzedne = NiweletaXYBiezaca.PiszSpadki = false;
  TPodgladEdytora v(true);
  v.UstawRozmiar(4000, 600);
  v.ObliczZakres();
  v.PokazWszystko();
  plat::RecordingCanvas c(4000, 600);
  v.Rysuj(c);
  std::vector<std::string> liczby;
  for (const auto& k : c.CallsOf(plat::CallKind::TextOut))
    if (k.text.size() == 1 && std::isdigit(static_cast<unsigned char>(k.text[0]))) liczby.push_back(k.text);
  // Hectometres 10, 11 and 12 show their last digit. The 2 kilometres and 13 hectometres also
  // account for the 15 pies.
  EXPECT_EQ(liczby, (std::vector<std::string>{"0", "1", "0", "1", "2", "3", "4", "5", "6", "7", "8",
                                              "9", "0", "1", "2"}));
  EXPECT_EQ(c.CallsOf(plat::CallKind::Pie).size(), 15u);
}

TEST_F(PodgladTest, XyLabelsKeepThePartBelowTheHundred) {
  // The second point is a tenth of a millimetre from the first at the same level and adds no
  // label. The gap at 1300 adds neither a level nor a distance.
  Xy({{1234.56, 123.45}, {1234.56 + 1e-4, 123.45}, {1300, -10000}, {1350, 80}});
  TPodgladEdytora v(true);
  v.ObliczZakres();
  ASSERT_EQ(v.EtykietyRzednych.size(), 2u);  // the same place and value once, no gap
  EXPECT_NEAR(v.EtykietyRzednych[0].Wartosc, 23.45f, 1e-3);
  EXPECT_NEAR(v.EtykietyRzednych[1].Wartosc, 80.0f, 1e-3);
  ASSERT_EQ(v.EtykietyOdleglosci.size(), 2u);
  EXPECT_NEAR(v.EtykietyOdleglosci[0].Wartosc, 34.56f, 1e-3);
  EXPECT_NEAR(v.EtykietyOdleglosci[1].Wartosc, 50.0f, 1e-3);
  EXPECT_TRUE(v.EtykietyTerenu.empty());
}

TEST_F(PodgladTest, XyLevelsEndAtTheLastPointAndAtGaps) {
  Xy({{0, 10}, {10, 12}, {20, -10000}, {30, 14}, {40, 15}});
  struct Przypadek {
    double pik;
    bool ok;
    double rze;
  };
  // A level is valid only between a point and the next real one. Chainage 10 is a point but a gap
  // follows it, and 40 has no successor, so both fail, while 0 opens a segment and passes.
  for (const Przypadek& p : {Przypadek{0, true, 10}, Przypadek{5, true, 11}, Przypadek{10, false, -10000},
                             Przypadek{15, false, -10000}, Przypadek{25, false, -10000},
                             Przypadek{35, true, 14.5}, Przypadek{40, false, -10000},
                             Przypadek{-1, false, -10000}}) {
    WynikRzednej w;
    TPodgladEdytora::RzednaXY(w, p.pik);
    EXPECT_EQ(w.Poprawna, p.ok) << p.pik;
    EXPECT_DOUBLE_EQ(w.Rzedna, p.rze) << p.pik;
  }
}

TEST_F(PodgladTest, PickingTakesTheFirstOfEqualDistancesWithinOneSheetUnit) {
  Xyro({{0, 100, 0}, {100, 100, 0}, {200, 104, 0}});
  TPodgladEdytora v(false);
  v.UstawRozmiar(800, 600);
  v.ObliczZakres();
  v.PokazWszystko();
  // The click is 0.1 m above the vertex, which is 0.2 sheet units at 1:50 and so within reach.
  EXPECT_EQ(v.ZnajdzPunkt(v.PikNaEkranX(100), v.RzednaNaEkranY(100.1)), 1);
  // 0.9 sheet units to the right of a vertex still picks it, 1.1 does not
  const int32_t y = v.RzednaNaEkranY(100);
  EXPECT_EQ(v.ZnajdzPunkt(v.EkranX(v.PodgladX(0) + 0.9), y), 0);
  EXPECT_EQ(v.ZnajdzPunkt(v.EkranX(v.PodgladX(0) + 1.1), y), -1);
  // two vertices at the same distance: the earlier one
  Xyro({{0, 100, 0}, {10, 100, 0}, {200, 104, 0}});
  // The lowest level is still 100, so the reference level does not move and the row y read earlier
  // remains right. Vertices 10 m apart are 2 sheet units apart, which puts the click about 1 unit
  // from both.
  v.ObliczZakres();
  EXPECT_EQ(v.ZnajdzPunkt(v.EkranX((v.PodgladX(0) + v.PodgladX(10)) / 2), y), 0);
}

TEST_F(PodgladTest, TheXyroCurveIsDrawnOnItsCircle) {
  const double R = 2000.0, g = 0.04;
  Xyro({{0, 100, 0}, {100, 104, R}, {200, 100, 0}});
  ASSERT_TRUE(NiweletaXYROBiezaca.Poprawna) << NiweletaXYROBiezaca.OpisBledu;
  NiweletaXYROBiezaca.Kolor = plat::RGB(0, 200, 0);
  NiweletaXYROBiezaca.PiszRzedne = false;  // no level marks beside the curve
  // the circle tangent to both grades, computed here
  const double a = std::atan(g);            // both tangents make this angle with the horizontal
  // T is 2000 * 0.04 = 80, measured along the tangent. The curve runs from about 20.06 to 179.94
  // and starts at level 100.80, so the limit of 100 used below cuts nothing off it.
  const double T = R * std::tan(a);         // tangent length of the deflection 2a
  const double pikPLK = 100 - T * std::cos(a), rzePLK = 104 - T * std::sin(a);
  const double pikKLK = 100 + T * std::cos(a);
  const double cx = pikPLK + R * std::sin(a), cy = rzePLK - R * std::cos(a);  // below a crest
  TPodgladEdytora v(false);
  v.UstawRozmiar(1200, 900);
  v.ObliczZakres();
  v.PokazWszystko();
  plat::RecordingCanvas c(1200, 900);
  v.Rysuj(c);
  int32_t naLuku = 0;
  double najmniejszy = 1e9, najwiekszy = -1e9;
  // Both ends of a segment must lie within the curve. A tangent fails because its outer end is at
  // chainage 0 or 200.
  for (const auto& k : c.CallsOf(plat::CallKind::LineTo)) {
    if (k.pen.color != plat::RGB(0, 200, 0)) continue;
    bool luk = true;
    for (const plat::Point& p : k.points) {
      const double pik = v.PikZEkranu(p.x), rze = v.RzednaZEkranu(p.y);
      // the curve only: neither the tangents from the ends nor the symbol of the element band
      if (pik < pikPLK - 1.0 || pik > pikKLK + 1.0 || rze < 100.0) luk = false;
    }
    if (!luk) continue;
    for (const plat::Point& p : k.points) {
      const double pik = v.PikZEkranu(p.x), rze = v.RzednaZEkranu(p.y);
      // Points are turned back into metres before the check, because the different scales of the
      // two axes make the circle an ellipse on the sheet.
      EXPECT_NEAR(std::hypot(pik - cx, rze - cy), R, 0.05) << pik;
      najmniejszy = std::min(najmniejszy, pik);
      najwiekszy = std::max(najwiekszy, pik);
    }
    ++naLuku;
  }
  EXPECT_GE(naLuku, 20);
  EXPECT_NEAR(najmniejszy, pikPLK, 0.5);
  EXPECT_NEAR(najwiekszy, pikKLK, 0.5);
  // the grade labels of both tangents and the level of the vertex
  const auto t = Teksty(c);
  EXPECT_TRUE(Jest(t, "4,00 %"));
  EXPECT_TRUE(Jest(t, "-4,00 %"));
  EXPECT_TRUE(Jest(t, "<104,00>"));
  EXPECT_TRUE(Jest(t, "RZĘDNE NIWELETY"));
  EXPECT_TRUE(Jest(t, "ELEMENTY NIWELETY"));
}

TEST_F(PodgladTest, XySegmentsBreakAtGapsAndCarryTheirGrades) {
  // The point at 0 has only a gap after it, so one segment is left, from 20 to 30. It rises 1 m in
  // 10 m, hence "10,00 %".
  Xy({{0, 10}, {10, -10000}, {20, 11}, {30, 12}});
  NiweletaXY& n = NiweletaXYBiezaca;
  n.Kolor = plat::RGB(0, 200, 0);
  n.PiszRzedne = false;
  TPodgladEdytora v(true);
  v.UstawRozmiar(1200, 900);
  v.ObliczZakres();
  v.PokazWszystko();
  plat::RecordingCanvas c(1200, 900);
  v.Rysuj(c);
  std::vector<plat::CanvasCall> linie;
  for (const auto& k : c.CallsOf(plat::CallKind::LineTo))
    if (k.pen.color == plat::RGB(0, 200, 0)) linie.push_back(k);
  ASSERT_EQ(linie.size(), 1u);
  EXPECT_NEAR(v.PikZEkranu(linie[0].points[0].x), 20.0, 0.2);
  EXPECT_NEAR(v.RzednaZEkranu(linie[0].points[0].y), 11.0, 0.02);
  EXPECT_NEAR(v.PikZEkranu(linie[0].points[1].x), 30.0, 0.2);
  EXPECT_TRUE(Jest(Teksty(c), "10,00 %"));
  // grades of 2 and 2.125 percent
  struct Przypadek {
    double koniec;
    const char* tekst;
  };
  // Two decimals are the rule, and a third appears when the grade needs it.
  for (const Przypadek& p : {Przypadek{102.0, "2,00 %"}, Przypadek{102.125, "2,125 %"}}) {
    Xy({{0, 100}, {100, p.koniec}});
    v.ObliczZakres();
    plat::RecordingCanvas d(1200, 900);
    v.Rysuj(d);
    EXPECT_TRUE(Jest(Teksty(d), p.tekst)) << p.tekst;
  }
  // a single point and no terrain: only the message list
  Xy({{0, 100}});
  // The list is filled by hand, as no check of the profile runs here. Comparing all texts shows
  // that no table titles are written either.
  KomunikatyXY.push_back({-10000.0f, -10000.0f, "Niweleta musi składać się z min. 2 punktów.", 1});
  plat::RecordingCanvas e(1200, 900);
  v.Rysuj(e);
  EXPECT_EQ(Teksty(e), (std::vector<std::string>{"1  Niweleta musi składać się z min. 2 punktów."}));
}

}  // namespace
}  // namespace tarvo2
