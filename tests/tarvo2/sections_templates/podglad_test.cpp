// The half-section preview on a recording canvas: the outline of nominal and real rows, slopes
// to the terrain, catalogue kerbs and unknown pavements, profile markers and the zoom.
#include <gtest/gtest.h>

#include <cmath>

#include "common/platform/recording_canvas.h"
#include "common/text/numbers.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/sections/podglad_polowki.h"

namespace tarvo2 {
namespace {

using plat::CallKind;
using W = polowki::WierszPolowki;

class PodgladPolowki : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetujStanPrzekrojow();
    txt::SetDecimalSeparator('.');
    NiweletyXYRO.clear();
    NiweletyXY.clear();
  }
  void TearDown() override {
    NiweletyXYRO.clear();
    NiweletyXY.clear();
    KatalogKraweznikow.clear();
  }
  // The independent screen transform: 25 mm per pixel, the axis 10 pixels in, mid-height.
  static int32_t X(double x) { return static_cast<int32_t>(std::trunc(x * 1000.0 / 25.0 + 10)); }
  static int32_t Y(double y) { return static_cast<int32_t>(std::trunc(200 / 2.0 - y * 1000.0 / 25.0)); }
  std::vector<plat::Point> Zarys() const {
    const auto p = c.CallsOf(CallKind::Polyline);
    return p.empty() ? std::vector<plat::Point>{} : p.back().points;
  }
  plat::RecordingCanvas c{600, 200};
  TPodgladPolowki podglad;
};

TEST_F(PodgladPolowki, StepAtTheAxisAndNominalRowsToTheTerrain) {
  podglad.RysujPolowke(c, 200, {W{"0", "0.15K", "0"}}, -1);
  EXPECT_EQ(Zarys(), (std::vector<plat::Point>{{X(0), Y(0)}, {X(0), Y(0.15)}}));

  c.ClearCalls();
  const auto pkt = podglad.RysujPolowke(c, 200, {W{"odlTG", "spTG", "0"}, W{"T", "1:1.5", "0"}}, -1);
  ASSERT_EQ(pkt.size(), 3u);
  EXPECT_NEAR(pkt[1].x, 3.0, 1e-9);
  EXPECT_NEAR(pkt[1].y, -0.06, 1e-9);  // 3 m falling at 2 %
  EXPECT_NEAR(pkt[2].x, 4.5, 1e-9);
  EXPECT_NEAR(pkt[2].y, 0.94, 1e-5);  // 1.5 m rising by 1
  // the mirrored slope, dashed, falling by 1, and the two ground marks
  bool lustro = false;
  int znaki = 0;
  for (const auto& l : c.CallsOf(CallKind::LineTo)) {
    if (l.pen.style == plat::PenStyle::Dash && l.points.size() == 2 &&
        l.points[0] == plat::Point{X(3), Y(-0.06)} && l.points[1] == plat::Point{X(4.5), Y(-1.06)})
      lustro = true;
    if (l.pen.color == plat::RGB(100, 100, 100)) ++znaki;
  }
  EXPECT_TRUE(lustro);
  EXPECT_EQ(znaki, 2);
}

TEST_F(PodgladPolowki, KerbsFromTheCatalogueAndUnknownPavements) {
  DaneKraweznika k;
  k.Typ = 'K';
  k.Numer = 1;
  KatalogKraweznikow.push_back(k);
  auto pkt = podglad.RysujPolowke(c, 200, {W{"2.0", "0", "K1"}}, -1);
  EXPECT_NEAR(pkt[1].x, 0.3, 1e-9);  // the kerb makes the row 0.3 wide
  // a kerb with side marks is found as well
  k.Numer = 3;
  KatalogKraweznikow.push_back(k);
  pkt = podglad.RysujPolowke(c, 200, {W{"2.0", "0", "K3lp"}}, -1);
  EXPECT_NEAR(pkt[1].x, 0.3, 1e-9);
  // a pavement not in the catalogue: a red band 0.4 thick under the row
  c.ClearCalls();
  podglad.RysujPolowke(c, 200, {W{"3.5", "0", "N99"}}, -1);
  const auto p = c.CallsOf(CallKind::Polygon);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].brush.color, plat::RGB(255, 0, 0));
  EXPECT_EQ(p[0].points, (std::vector<plat::Point>{{X(0), Y(0)}, {X(0), Y(-0.4)},
                                                   {X(3.5), Y(-0.4)}, {X(3.5), Y(0)}}));
}

TEST_F(PodgladPolowki, ProfileMarkersAndTheClickedRow) {
  NiweletyXYRO.resize(2);
  NiweletyXYRO[1].Kolor = plat::RGB(1, 2, 3);
  podglad.PokazKlik = true;
  podglad.RysujPolowke(c, 200, {W{"N3", "0", "0"}, W{"N2", "0", "0"}}, 0);
  std::vector<std::string> t;
  for (const auto& x : c.CallsOf(CallKind::TextOut)) t.push_back(x.text);
  // profile 3 does not exist: "3?" beside a grey circle; profile 2 in its colour
  EXPECT_NE(std::find(t.begin(), t.end(), "3?"), t.end());
  EXPECT_NE(std::find(t.begin(), t.end(), "2"), t.end());
  const auto e = c.CallsOf(CallKind::Ellipse);
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].pen.color, plat::RGB(128, 128, 128));
  EXPECT_EQ(e[1].brush.color, plat::RGB(1, 2, 3));
  EXPECT_NE(std::find(t.begin(), t.end(), "L=N3"), t.end());
  EXPECT_NE(std::find(t.begin(), t.end(), "sp=0"), t.end());
}

TEST_F(PodgladPolowki, ZoomOutAndInIsNotSymmetric) {
  podglad.Pomniejsz();
  podglad.Pomniejsz();
  podglad.Powieksz();
  podglad.Powieksz();
  float s = 25.0f;
  s = s * 1.2f;
  s = s * 1.2f;
  s = s * 0.8f;
  s = s * 0.8f;
  EXPECT_FLOAT_EQ(podglad.SkalaPodgladu, s);
  EXPECT_NEAR(podglad.SkalaPodgladu, 23.04, 1e-4);
  const auto r = RaportPodgladu(200, 600, 200, 600, podglad.SkalaPodgladu, true, 5, 7);
  EXPECT_EQ(r[7], "wsp. skali   = 23.040");
  EXPECT_EQ(r[12], "xmax = 605");
}

}  // namespace
}  // namespace tarvo2
