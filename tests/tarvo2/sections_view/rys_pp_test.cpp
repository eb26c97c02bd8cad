// Cross-section sheet primitives: transforms, chords, shapes, texts and their DXF entities.
#include <gtest/gtest.h>

#include <cmath>

#include "../route/dxf_czytnik.h"
#include "tarvo2/core/dxf_warstwy_stan.h"
#include "tarvo2/dxf/aci.h"
#include "tarvo2/dxf/dxf_writer.h"
#include "wspolne.h"

namespace tarvo2::test {
namespace {

using plat::CallKind;

// Checks the sheet drawing primitives by calling them and reading back what reached the outputs.
// SetUp gives each test two recording canvases, a screen and a printer, and the calls of
// PPRysowanie land there as recorded lines, rectangles and texts. The switches in the global
// WidokPP decide which outputs take part, so tests set them before drawing. The DXF test writes a
// temporary file, reads it back and compares entity coordinates. Expected values are sheet
// centimetres turned into pixels or into DXF units.
class PrymitywyPP : public ::testing::Test {
 protected:
  void SetUp() override { NowyWidok(&ekran, &drukarka); }
  plat::RecordingCanvas ekran{800, 600};
  plat::RecordingCanvas drukarka{5000, 7000};
};

TEST_F(PrymitywyPP, TransformsTruncateTowardZero) {
  const double xs[] = {7.3, 10.0, 13.337, -30.05, 5.999};
  for (double x : xs) {
    EXPECT_EQ(PPRysowanie.EkranX(x), EkX(x)) << x;
    EXPECT_EQ(PPRysowanie.EkranY(x), EkY(x)) << x;
    // Printer pixels per centimetre at 600 dots per inch, about 236.22. The argument is narrowed
    // to float first, as in the calls under test, because the lost digits could change a truncated
    // pixel.
    const double pxc = 600 / 2.54;
    EXPECT_EQ(PPRysowanie.DrukarkaX(static_cast<float>(x)),
              static_cast<int32_t>(std::trunc(static_cast<float>(x) * pxc)));
    // Printer rows count down from the top of a 29.7 cm sheet: x = 10 gives 19.7 * 236.22 =
    // 4653.5, truncated to 4653.
    EXPECT_EQ(PPRysowanie.DrukarkaY(static_cast<float>(x)),
              static_cast<int32_t>(std::trunc((29.7 - static_cast<float>(x)) * pxc)));
  }
  // (5.999 - 10) * 100 + 400 = -0.1: truncated to 0, not floored to -1.
  EXPECT_EQ(PPRysowanie.EkranX(5.999), 0);
  // The inverse of the screen transform: (630 - 400) / 100 + 10 = 12.3. For y the sign turns,
  // since pixel rows grow downwards.
  EXPECT_DOUBLE_EQ(PPRysowanie.EkranNaX(630), 12.3);
  EXPECT_DOUBLE_EQ(PPRysowanie.EkranNaY(100), 12.0);
}

TEST_F(PrymitywyPP, PenWidths) {
  EXPECT_EQ(PPRysowanie.GruboscEkran(0.25f), 2);  // trunc(100 * 0.025)
  // Pen widths are in millimetres, hence the factor 0.1 to centimetres: 15 / 2.54 = 5.9, truncated
  // to 5.
  EXPECT_EQ(PPRysowanie.GruboscDrukarka(0.25f), static_cast<int32_t>(600 * 0.25 * 0.1 / 2.54));
  // With this switch on the screen pen stays at one pixel; 2 mm would otherwise give 20.
  WidokPP.BezGrubosciEKRAN = 1;
  EXPECT_EQ(PPRysowanie.GruboscEkran(2.0f), 1);
}

TEST_F(PrymitywyPP, ZoomOfZeroIsClampedToAPositiveMinimum) {
  WidokPP.SkalaPP = 0.0;
  EXPECT_GT(SkalaPPWUzyciu(), 0.0);
  const int32_t x = PPRysowanie.EkranX(10.5);
  // Being positive is not enough for the clamped zoom: it must be large enough for half a
  // centimetre to cover a whole pixel, or truncation would leave x at 400.
  EXPECT_GT(x, 400);  // finite and to the right of the centre
  // NaN makes ordinary comparisons false, so a plain test for "zero or less" would let it through.
  WidokPP.SkalaPP = std::nan("");
  EXPECT_GT(SkalaPPWUzyciu(), 0.0);
  WidokPP.SkalaPoziom = 0.0f;
  WidokPP.SkalaPion = -2.0f;
  EXPECT_EQ(SkalaPoziomWUzyciu(), 1.0f);
  EXPECT_EQ(SkalaPionWUzyciu(), 1.0f);
}

TEST_F(PrymitywyPP, OnlyLiveOutputsReceive) {
  WidokPP.WyjscieDrukPP = 0;
  PPRysowanie.LiniaKolor(plat::clRed, 1, 2, 3, 4, 0.25);
  EXPECT_EQ(ekran.CallsOf(CallKind::LineTo).size(), 1u);
  EXPECT_TRUE(drukarka.Calls().empty());
  WidokPP.WyjscieDrukPP = 1;
  // The second call repeats the first with the printer switched on; its width must come from the
  // printer conversion, not from the screen's.
  PPRysowanie.LiniaKolor(plat::clRed, 1, 2, 3, 4, 0.25);
  ASSERT_EQ(drukarka.CallsOf(CallKind::LineTo).size(), 1u);
  const auto l = drukarka.CallsOf(CallKind::LineTo)[0];
  EXPECT_EQ(l.pen.color, plat::clRed);
  EXPECT_EQ(l.pen.width, PPRysowanie.GruboscDrukarka(0.25f));
  EXPECT_EQ(l.points[1].x, PPRysowanie.DrukarkaX(3.0f));
}

// Start and end angle in radians with the number of chords expected between them.
struct PrzypadekLuku {
  float a, b;
  size_t cieciwy;
};

// The counts agree with chords of at most about ten degrees, rounded up: 0.5 / 0.1745 = 2.9 gives
// 3. A reversed or empty range still yields one chord, which ends at the end angle.
TEST_F(PrymitywyPP, ArcChordCounts) {
  const PrzypadekLuku przypadki[] = {{0.0f, 0.5f, 3}, {1.0f, 0.5f, 1}, {0.0f, 3.14159f, 18},
                                     {0.2f, 0.2f, 1}};
  for (const auto& p : przypadki) {
    ekran.ClearCalls();
    PPRysowanie.Luk(plat::clBlack, 10, 10, 2, 1, 1, p.a, p.b, 0.1);
    const auto l = ekran.CallsOf(CallKind::LineTo);
    ASSERT_EQ(l.size(), p.cieciwy) << p.a << ".." << p.b;
    // The last chord ends at P(end).
    EXPECT_EQ(l.back().points[1].x, EkX(10 + 2 * std::cos(static_cast<double>(p.b))));
    EXPECT_EQ(l.back().points[1].y, EkY(10 + 2 * std::sin(static_cast<double>(p.b))));
  }
}

// Three lines run from (1, 1) to (3, 1) by way of the other level, so the side at y = 1 stays
// undrawn. Just the two free ends are pinned here.
TEST_F(PrymitywyPP, BraceLeavesTheFirstSideOpen) {
  PPRysowanie.Klamra(plat::clBlack, 1, 1, 3, 2, 0.1);
  const auto l = ekran.CallsOf(CallKind::LineTo);
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0].points[0], (plat::Point{EkX(1), EkY(1)}));
  EXPECT_EQ(l[2].points[1], (plat::Point{EkX(3), EkY(1)}));
}

TEST_F(PrymitywyPP, FontTextBelowNinePixelsIsAGreyBox) {
  WidokPP.WyjscieDrukPP = 0;
  plat::Font f;
  // 0.06 cm at zoom 10: trunc(0.06 * 120) = 7 pixels.
  PPRysowanie.TekstCzcionka("Tytul", f, 5, 5, 0.06);
  const auto r = ekran.CallsOf(CallKind::Rectangle);
  ASSERT_EQ(r.size(), 1u);
  // The expected width is measured at font height 8 and then scaled by 7 / 12 * 0.9 = 0.525, so
  // the height must be set before TextWidth is called.
  ekran.font.height = 8;
  const int32_t w = static_cast<int32_t>(ekran.TextWidth("Tytul") * 7 / 12.0 * 0.9);
  EXPECT_EQ(r[0].points[0], (plat::Point{EkX(5), EkY(5) - 7}));
  EXPECT_EQ(r[0].points[1], (plat::Point{EkX(5) + w, EkY(5)}));
  EXPECT_EQ(r[0].brush.color, plat::RGB(128, 128, 128));
  EXPECT_TRUE(ekran.CallsOf(CallKind::TextOut).empty());
  // 0.5 cm: 60 pixels, text at the bottom-left anchor.
  PPRysowanie.TekstCzcionka("Tytul", f, 5, 5, 0.5);
  const auto t = ekran.CallsOf(CallKind::TextOut);
  ASSERT_EQ(t.size(), 1u);
  // The recorded point is the top-left corner of the text, so it lies 60 pixels above the
  // bottom-left anchor.
  EXPECT_EQ(t[0].points[0], (plat::Point{EkX(5), EkY(5) - 60}));
  EXPECT_EQ(t[0].font.height, 60);
}

TEST_F(PrymitywyPP, StrokeTextOnTheScreenRotatesAboutTheAnchor) {
  WidokPP.WyjscieDrukPP = 0;
  // Height 1 cm, width 0.5 cm at zoom 10: fy = 1.2 px, fx = 0.6 px per glyph unit.
  struct Przypadek {
    double kat;
  } przypadki[] = {{0.0}, {90.0}, {30.0}};
  for (const auto& p : przypadki) {
    ekran.ClearCalls();
    PPRysowanie.Tekst("AA", plat::clBlue, 10, 10, 1.0, 0.5, p.kat, 0.1f);
    const auto l = ekran.CallsOf(CallKind::LineTo);
    ASSERT_EQ(l.size(), 2u);
    // A shortened pi / 180: 90 degrees becomes 1.570788, just below a right angle. The expectation
    // uses the same constant because truncation can turn a tiny difference into a whole pixel.
    const double a = p.kat * 0.0174532;
    const int32_t px = EkX(10), py = EkY(10);
    for (int g = 0; g < 2; ++g) {
      // Each glyph here is one stroke from (0, 0) to (10, 50) with an advance of 20 units.
      // Unrotated, the first runs from (401, 300) to (407, 240) and the second starts 12 pixels
      // further right.
      const double u0 = 1 + g * 20 * 0.6;
      const double u1 = u0 + 10 * 0.6, v1 = 50 * 1.2;
      auto X = [&](double u, double v) { return static_cast<int32_t>(std::trunc(px + u * std::cos(a) - v * std::sin(a))); };
      auto Y = [&](double u, double v) { return static_cast<int32_t>(std::trunc(py - (u * std::sin(a) + v * std::cos(a)))); };
      EXPECT_EQ(l[static_cast<size_t>(g)].points[0], (plat::Point{X(u0, 0), Y(u0, 0)})) << p.kat;
      EXPECT_EQ(l[static_cast<size_t>(g)].points[1], (plat::Point{X(u1, v1), Y(u1, v1)})) << p.kat;
    }
    EXPECT_EQ(ekran.pen.width, 1);
  }
  // Anchors outside the box are skipped on the screen.
  ekran.ClearCalls();
  PPRysowanie.Tekst("A", plat::clBlue, -100, 10, 1.0, 0.5, 0, 0.1f);
  EXPECT_TRUE(ekran.CallsOf(CallKind::LineTo).empty());
  // The same width in sheet centimetres: 0.006 cm per glyph unit, so two advances of 20 units make
  // 0.24.
  EXPECT_FLOAT_EQ(PPRysowanie.SzerokoscTekstu("AA", 0.5f), 2 * 20 * 0.5f * 0.012f);
}

// Side, the two surface ends in metres, then width and depth in centimetres for the top and the
// bottom of the strip. Corners go outer top, outer bottom, inner bottom, inner top. For 'P' the
// inner bottom is at 4 - 0.4 = 3.6, where the surface is 9.64, less 0.15 gives 9.49.
struct PrzypadekSkrajnej {
  char strona;
  double x1, y1, x2, y2, s1, g1, s2, g2;
  std::array<PunktPP, 4> naroza;
};

// The third case is almost vertical, 0.0005 m wide, so its slope is unusable: the inner corners
// hang from the middle level 10.5, giving 10.5 - 0.2 = 10.3 and 10.5 - 0.1 = 10.4.
TEST_F(PrymitywyPP, EdgeStripCorners) {
  // Surface from (0, 10) to (4, 9.6): falls 0.1 m per metre.
  const PrzypadekSkrajnej przypadki[] = {
      {'P', 0, 10, 4, 9.6, 20, 5, 40, 15, {{{4, 9.55}, {4, 9.45}, {3.6, 9.49}, {3.8, 9.570}}}},
      {'L', 0, 10, 4, 9.6, 20, 5, 40, 15, {{{0, 9.95}, {0, 9.85}, {0.4, 9.81}, {0.2, 9.93}}}},
      {'L', 2, 10, 2.0005, 11, 10, 10, 30, 20, {{{2, 9.9}, {2, 9.8}, {2.3, 10.3}, {2.1, 10.4}}}},
  };
  for (const auto& p : przypadki) {
    std::array<PunktPP, 4> n{};
    ASSERT_TRUE(PPRysowanie.NarozaWarstwySkrajnej(p.strona, p.x1, p.y1, p.x2, p.y2, p.s1, p.g1,
                                                  p.s2, p.g2, n));
    for (size_t k = 0; k < 4; ++k) {
      EXPECT_NEAR(n[k].first, p.naroza[k].first, 1e-9) << p.strona << k;
      EXPECT_NEAR(n[k].second, p.naroza[k].second, 1e-9) << p.strona << k;
    }
  }
  std::array<PunktPP, 4> n{};
  EXPECT_FALSE(PPRysowanie.NarozaWarstwySkrajnej('X', 0, 0, 1, 1, 1, 1, 1, 1, n));
}

TEST_F(PrymitywyPP, DxfColoursOfTheLayerTable) {
  // A marker value: slots that still hold 77 afterwards were not written by UstawKoloryDXF.
  NazwyWarstwyDXF_PP.Kolory.fill(77);
  PPRysowanie.UstawKoloryDXF();
  auto kolor = [](int32_t w) {
    return NazwyWarstwyDXF_PP.Kolory[static_cast<size_t>(SlotKoloruWarstwyPP(w))];
  };
  EXPECT_EQ(WarstwaDXF, "pp");
  EXPECT_EQ(KolorDXF, 250);
  EXPECT_EQ(kolor(wppPoboczeProj), 77);
  EXPECT_EQ(kolor(wpwPoboczeProj), 77);
  EXPECT_EQ(kolor(wpsSciek), 20);
  EXPECT_EQ(kolor(wpsKraweznik), 5);
  EXPECT_EQ(kolor(wprTabela), 250);
  EXPECT_EQ(kolor(wprGranicePrzekroju), 10);
  EXPECT_EQ(kolor(wpTEREN), KolorRGBNaACI(kPP.kTer));
  // Minus one means the layer has no colour slot, so such a layer must not go through the lambda
  // above, which uses the slot as an index.
  EXPECT_EQ(SlotKoloruWarstwyPP(wprBloki), -1);
  EXPECT_EQ(SlotKoloruWarstwyPP(wpsSciek), 50);
  UstawWarstwePP(wpTEREN);
  EXPECT_EQ(WarstwaDXF, "PP__TEREN");
}

TEST(NazwyWarstwPP, ForbiddenCharactersReplaced) {
  EXPECT_EQ(BezpiecznaNazwaWarstwyDXF("Beton C20/25 \"B\"?"), "Beton C20_25 _B__");
  EXPECT_EQ(BezpiecznaNazwaWarstwyDXF("Piasek żółty"), "Piasek żółty");
}

TEST_F(PrymitywyPP, DxfEntitiesOfASheetStack) {
  const std::string plik = TymczasowyPlik("rys_pp_test_prymitywy.dxf");
  // The sheet height survives the reset (machine state): earlier tests may have changed it.
  WidokPP.WysokoscArkusza = 29.7;
  WidokPP.WyjscieDrukPP = 0;
  ASSERT_TRUE(DXFNaglowek(plik));
  WidokPP.WyjscieDxfPP = 1;
  // Sheets are stacked downwards in one drawing, each 29.7 + 5 lower. Index 2 moves y by three
  // steps, 2 - 104.1 = -102.1, and index 0 already moves it by one.
  WidokPP.NrArkuszaPP = 2;
  UstawWarstwePP(wprPomoc);
  PPRysowanie.Linia(1, 2, 3, 4);
  WidokPP.NrArkuszaPP = 0;
  PPRysowanie.Tekst("AB", plat::clBlack, 5, 6, 0.05, 0.2, 90, 0.1f);
  TabelaPP.push_back(DanePrzekroju{});
  RysPrzekroje.XBazowy = 2;
  RysPrzekroje.YBazowy = 3;
  // Offset -5 and level 100 fall on the base point (2, 3), so the vertex at -3 lands on x = 4.
  RysPrzekroje.OdcPocz = -5;
  RysPrzekroje.PoziomPorownawczy = 100;
  PPRysowanie.Wielokat("Beton/B", {{-5, 100}, {-4, 101}, {-3, 100}}, plat::clBlack, plat::clRed,
                       true, 0.2);
  WidokPP.WyjscieDxfPP = 0;
  ASSERT_TRUE(DXFKoniec());
  const PlikDXF d = CzytajDXF(plik);
  ASSERT_TRUE(d.ok) << d.blad;
  ASSERT_EQ(d.encje.size(), 5u);
  const double dy0 = 29.7 + 5.0;
  EXPECT_EQ(d.encje[0].warstwa, "PP_rPomoc");
  EXPECT_NEAR(d.encje[0].liczby.at(20), 2 - 3 * dy0, 1e-9);
  EXPECT_NEAR(d.encje[0].liczby.at(11), 3, 1e-9);
  const EncjaDXF& t = d.encje[1];
  EXPECT_EQ(t.typ, "TEXT");
  // The expected numbers agree with a working height of 0.1 instead of the 0.05 passed in: 0.7 *
  // 0.1 = 0.07 here, a width factor of 1.5 and a shift of 0.02.
  EXPECT_NEAR(t.liczby.at(40), 0.07, 1e-9);
  EXPECT_NEAR(t.liczby.at(41), 0.75 * 0.2 / 0.1, 1e-9);
  EXPECT_NEAR(t.liczby.at(10), 5 - 0.02, 1e-9);  // moved across the text by 0.2 x height
  EXPECT_NEAR(t.liczby.at(20), 6 - dy0, 1e-9);
  // The polygon: closed outline on its own layer, colour of the fill.
  for (size_t k = 2; k < 5; ++k) {
    EXPECT_EQ(d.encje[k].warstwa, "PP_wBeton_B");
    EXPECT_EQ(d.encje[k].kolor, KolorRGBNaACI(plat::clRed));
  }
  EXPECT_NEAR(d.encje[2].liczby.at(10), 2.0, 1e-9);
  EXPECT_NEAR(d.encje[2].liczby.at(20), 3.0 - dy0, 1e-9);
  EXPECT_NEAR(d.encje[4].liczby.at(11), 4.0, 1e-9);  // closing line back from the last vertex
  std::filesystem::remove(plik);
}

}  // namespace
}  // namespace tarvo2::test
