// Shape functions, grids and design triangles on the plan, through the primitives' DXF side.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/platform/recording_canvas.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/surfaces/rysunki_generatorow.h"

namespace pelago {
namespace {

// Captures what the drawing functions emit in two ways: polygons land in the recording canvas,
// while texts and lines arrive through the DXF hooks in teksty_ and linie_. Both vectors keep call
// order, which the tests index into.
class RysunkiGen : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyModel();
    SrodekWidokuX = 0.0;
    SrodekWidokuY = 0.0;
    SkalaWidoku = 25.0;
    PolSzerokosci = 500.0;
    PolWysokosci = 300.0;
    // The canvas size of 1000 x 600 is twice the half extents set above, so change them together.
    Ekran() = {&bitmapa_, &podglad_, 1000, 600, nullptr, nullptr, {}, {}};
    DXFEkranu().ZapisDXF = [] { return true; };
    // Only the string is kept; the five numbers are dropped, so text positions and sizes go
    // unchecked.
    DXFEkranu().DXFTekstGlob = [this](const std::string& s, double, double, double, double, double) {
      teksty_.push_back(s);
    };
    DXFEkranu().DXFLiniaGlob = [this](double a, double b, double c, double d) { linie_.push_back({a, b, c, d}); };
  }
  void TearDown() override {
    // The globals hold pointers to this fixture's canvases and lambdas capturing this, so they
    // must be reset before the fixture is destroyed.
    Ekran() = {};
    DXFEkranu() = {};
  }
  plat::RecordingCanvas bitmapa_{1000, 600};
  plat::RecordingCanvas podglad_{1000, 600};
  std::vector<std::string> teksty_;
  std::vector<std::array<double, 4>> linie_;
};

TEST_F(RysunkiGen, LinearShapeFunctionWithAndWithoutTheLeftFall) {
  TFunkcjaKsztaltuLiniowa f;
  f.Zasieg = 10.0;
  f.spP = 0.02;
  // -999 stands for no left fall and gives a single label, whereas 0.0 further down is a real fall
  // and gets its own "0,00%".
  f.spL = -999.0;
  RysujFunkcjeKsztaltuLiniowa(f, plat::RGB(0, 128, 0));
  EXPECT_EQ(teksty_, (std::vector<std::string>{"2,00%"}));
  const size_t strzalki = bitmapa_.CallsOf(plat::CallKind::Polygon).size();
  teksty_.clear();
  bitmapa_.ClearCalls();
  f.spL = 0.0;
  RysujFunkcjeKsztaltuLiniowa(f, plat::RGB(0, 128, 0));
  EXPECT_EQ(teksty_, (std::vector<std::string>{"2,00%", "0,00%"}));
  // Compared with the first drawing's count, so the number of polygons per arrow isn't fixed here.
  EXPECT_EQ(bitmapa_.CallsOf(plat::CallKind::Polygon).size(), 2 * strzalki);
}

TEST_F(RysunkiGen, GridDivisionsLabelsAndArrows) {
  TGenSiatka s;
  s.Narozniki = {TPunktXYZ{0, 0, 100}, TPunktXYZ{40, 0, 101}, TPunktXYZ{40, 20, 102}, TPunktXYZ{0, 20, 103}};
  struct P {
    int32_t nX;
    std::vector<std::string> etykiety;
    size_t podzialy;
  };
  // n divisions give n + 1 labels and n - 1 inner lines: 4 gives "0" to "4" and 3 lines, 1 gives
  // two labels and none.
  for (const P& p : {P{4, {"0", "1", "2", "3", "4"}, 3}, P{1, {"0", "1"}, 0}}) {
    s.IloscN = p.nX;
    s.IloscM = 1;
    teksty_.clear();
    linie_.clear();
    RysujSiatke(s, plat::RGB(128, 128, 128), plat::RGB(200, 150, 150));
    // labels along X come first
    EXPECT_EQ(std::vector<std::string>(teksty_.begin(), teksty_.begin() + p.etykiety.size()), p.etykiety);
    // 4 sides, the X divisions, then the arrows' strokes
    size_t pionowe = 0;
    for (size_t i = 2; i < 2 + p.podzialy; ++i)
      if (linie_[i][0] == linie_[i][2] && linie_[i][1] == 0.0 && linie_[i][3] == 20.0) ++pionowe;
    EXPECT_EQ(pionowe, p.podzialy) << p.nX;
    // The axis names are drawn last, so they are indexed from the end whatever the label count.
    EXPECT_EQ(teksty_[teksty_.size() - 2], "X");
    EXPECT_EQ(teksty_.back(), "Y");
  }
  teksty_.clear();
  RysujSiatke(s, 0, 0, 1.5f, 0.0f);
  EXPECT_EQ(teksty_[teksty_.size() - 2], "X dx0=1,50");
  // Corner labels count from 1: the corner at index 2, with Z = 102, is "3".
  EXPECT_NE(std::find(teksty_.begin(), teksty_.end(), "3  Z=102,00"), teksty_.end());
}

TEST_F(RysunkiGen, TriangleOutlineAndLabels) {
  TGenTrojkat t;
  t.Wierzcholki = {TPunktXYZ{1, 2, 10}, TPunktXYZ{5, 2, 11}, TPunktXYZ{1, 6, 12.5}};
  RysujGTro(t);
  EXPECT_EQ(linie_.size(), 3u);
  // Two texts for each of the three vertices; the last is the third vertex's level, 12.5 written
  // as "12,50".
  ASSERT_EQ(teksty_.size(), 6u);
  EXPECT_NE(teksty_[0].find("; Z=10,00"), std::string::npos);
  EXPECT_EQ(teksty_[5], "Z=12,50");
}

}  // namespace
}  // namespace pelago
