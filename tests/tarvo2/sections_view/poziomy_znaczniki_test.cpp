// Additional-profile levels (spreading of labels), the route scheme texts, the screen marks on
// the paint box, and a computed section whose drawn cut and fill strips add up to its areas.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "../route/dxf_czytnik.h"
#include "common/text/numbers.h"
#include "tarvo2/core/dxf_warstwy_stan.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/dxf/dxf_writer.h"
#include "tarvo2/sections/obl_pp.h"
#include "wspolne.h"

namespace tarvo2::test {
namespace {

using plat::CallKind;

// Labels are spread in place and keep their index. For 10.0 and 10.1 the gap grows from 0.1 to
// 0.357 around the mean 10.05, so they end near 9.8715 and 10.2285.
TEST(RozsuwaniePoziomow, PairsMoveApartAroundTheirMean) {
  std::vector<double> y{10.0, 10.1};
  RozsunEtykietyPoziomow(y);
  EXPECT_NEAR(y[1] - y[0], 0.357, 1e-9);
  EXPECT_NEAR((y[0] + y[1]) / 2, 10.05, 1e-9);
  // A third label between them ends above the second; a later label lying lower counts too.
  y = {10.0, 10.2, 10.1};
  RozsunEtykietyPoziomow(y);
  EXPECT_GE(y[1] - y[0], 0.35);
  EXPECT_GE(y[2] - y[1], 0.35);
  // A pair already 2.0 apart must come back untouched, so the comparison is exact, with no
  // tolerance.
  y = {10.0, 12.0};
  RozsunEtykietyPoziomow(y);
  EXPECT_EQ(y, (std::vector<double>{10.0, 12.0}));
}

// The decimal separator is shared by the whole test program. SetUp picks the point for the
// expected texts and TearDown puts the comma back for whatever runs next.
class DxfOpisow : public ::testing::Test {
 protected:
  void SetUp() override {
    NowyWidok(&ekran);
    txt::SetDecimalSeparator('.');
  }
  void TearDown() override { txt::SetDecimalSeparator(','); }
  // Runs the drawing between the DXF header and its end, then reads the file back. The result is
  // parsed before the temporary file is removed, so callers need no file. The checks are EXPECT
  // because a gtest ASSERT cannot be used in a function that returns a value.
  PlikDXF Rysuj(const std::function<void()>& f) {
    const std::string plik = TymczasowyPlik("poziomy_pp_test.dxf");
    EXPECT_TRUE(DXFNaglowek(plik));
    // The output switch is on only while f draws. It is global, so leaving it on would carry over
    // into later drawing.
    WidokPP.WyjscieDxfPP = 1;
    f();
    WidokPP.WyjscieDxfPP = 0;
    EXPECT_TRUE(DXFKoniec());
    PlikDXF d = CzytajDXF(plik);
    std::filesystem::remove(plik);
    return d;
  }
  // Texts come back in file order, so comparing the whole list checks the order of drawing as well
  // as the wording.
  static std::vector<std::string> Teksty(const PlikDXF& d) {
    std::vector<std::string> t;
    for (const EncjaDXF& e : d.encje)
      if (e.typ == "TEXT") t.push_back(e.tekst);
    return t;
  }
  plat::RecordingCanvas ekran{800, 600};
};

// Two lists feed the labels: NiweletyXY gives the D numbers and NiweletyXYRO the N numbers, each
// counted from 1. Index 0 therefore reads D1 or N1.
TEST_F(DxfOpisow, AdditionalProfileLevelsWithNamesAcrossTheDesign) {
  const int32_t nr = DodajSekcje(50, 10, 10, {{-5, 100}, {5, 100}}, {{-4, 100}, {4, 100}});
  // The level lines must span the design, -4 to 4, and not the wider terrain, -5 to 5. The x
  // checks below depend on these two values.
  TabelaPP[0].Proj.MinOdc = -4;
  TabelaPP[0].Proj.MaxOdc = 4;
  NiweletyXY.assign(2, NiweletaXY{});
  NiweletyXY[0].Nazwa = "Rów L";
  NiweletyXY[1].Nazwa = "Poza";
  NiweletyXYRO.assign(1, NiweletaXYRO{});
  NiweletyXYRO[0].Nazwa = "Jezdnia";
  // Only index 0 has a valid level here. The second profile, "Poza", must then leave neither a
  // text nor a line, which is why two lines are expected from three profiles.
  PortyPP().RzednaNiweletyXYNr = [](int32_t i, WynikRzednej& w, double) {
    w.Poprawna = i == 0;
    w.Rzedna = 99.5;
  };
  PortyPP().RzednaNiweletyNr = [](int32_t, WynikRzednej& w, double) {
    w.Poprawna = true;
    w.Rzedna = 101.25;
  };
  FormatRzednych = "#############0.00";
  RysPrzekroje.UstawUkladPrzekroju(nr);
  const PlikDXF d = Rysuj([&] { RysPrzekroje.PoziomyNiweletDodatkowych(nr); });
  ASSERT_TRUE(d.ok) << d.blad;
  EXPECT_EQ(Teksty(d), (std::vector<std::string>{"D1.  Rów L   99.50", "N1.  Jezdnia   101.25"}));
  int32_t linie = 0;
  for (const EncjaDXF& e : d.encje) {
    EXPECT_EQ(e.warstwa, "PP_rPoziomyNiweletDodatkowych");
    if (e.typ == "LINE") {
      ++linie;
      // In a DXF LINE, group codes 10 and 11 hold the x of the start and of the end. OdcNaX gives
      // the expected sheet positions from the layout set before drawing.
      EXPECT_NEAR(e.liczby.at(10), RysPrzekroje.OdcNaX(-4), 1e-6);
      EXPECT_NEAR(e.liczby.at(11), RysPrzekroje.OdcNaX(4), 1e-6);
    }
  }
  EXPECT_EQ(linie, 2);
  // The screen pen is solid again afterwards.
  EXPECT_EQ(ekran.pen.style, plat::PenStyle::Solid);
}

TEST_F(DxfOpisow, RouteSchemeWithAndWithoutWidening) {
  const int32_t nr = DodajSekcje(50, 10, 10, {{-5, 100}, {5, 100}}, {{-4, 100}, {4, 100}});
  RysPrzekroje.UstawUkladPrzekroju(nr);
  PortyPP().RzednaNiweletyGlownej = [](WynikRzednej& w, double) {
    w.Poprawna = true;
    w.Rzedna = 100.0;
  };
  PortyPP().OdKrawP = [](float) { return 3.5f; };
  // The right widening arrives negative but counts by its size: 3.50 + 0.50 makes 4.00 m. At -2 %
  // that drops 0.08 m from 100.00, giving 99.92.
  PortyPP().PoszerzenieP = [](float) { return -0.5f; };
  PortyPP().OdKrawL = [](float) { return 3.0f; };
  PortyPP().PoszerzenieL = [](float) { return 0.0f; };
  // Both cross-falls are signed as seen going right, so +2 on the left side means falling
  // outwards: 3.00 m at 2 % drops 0.06 m, giving 99.94. The two signs differ although both sides
  // fall from the axis.
  PortyPP().SpadekPoprzeczny = [](float, float& l, float& p) {
    l = 2.0f;
    p = -2.0f;
  };
  const PlikDXF d = Rysuj([&] { RysPrzekroje.SchematTrasy(nr); });
  const auto t = Teksty(d);
  // A hard stop on the count, since the lines below index up to t[7]. Within each pair the right
  // side comes first, then the left.
  ASSERT_EQ(t.size(), 8u);
  EXPECT_EQ(t[0], "-2.00%");
  EXPECT_EQ(t[1], "2.00%");
  EXPECT_EQ(t[2], "rzed=100.00");
  EXPECT_EQ(t[3], "pik=50.00");
  EXPECT_EQ(t[4], "3.50 + 0.50 m");  // widening: width with it, level without a unit
  EXPECT_EQ(t[5], "r. =99.92");
  EXPECT_EQ(t[6], "3.00 m");
  EXPECT_EQ(t[7], "r. =99.94 m");
}

// Marks go to the canvas set in ZnacznikiPP, not to the view's own, which is null here. That
// shared object holds a pointer to this fixture's canvas and a lambda over its status texts, so
// TearDown must clear it before the fixture is destroyed.
class ZnacznikiEkranu : public ::testing::Test {
 protected:
  void SetUp() override {
    NowyWidok(nullptr);
    ZnacznikiPP().Plotno = &plotno;
    ZnacznikiPP().PasekStanu = [this](int32_t panel, const std::string& t) {
      pasek[panel] = t;
    };
    // With this frame, sheet x = 10 + offset and y = 10 + (level - 100). Offset 1 at level 101
    // therefore lands on sheet (11, 11).
    RysPrzekroje.XBazowy = 10;
    RysPrzekroje.YBazowy = 10;
    RysPrzekroje.OdcPocz = 0;
    RysPrzekroje.PoziomPorownawczy = 100;
  }
  void TearDown() override { ZnacznikiPP() = TZnacznikiPP{}; }
  plat::RecordingCanvas plotno{800, 600};
  std::map<int32_t, std::string> pasek;
};

TEST_F(ZnacznikiEkranu, PickSquareTextAndStatusBar) {
  // The two positions play different parts: the square is centred on the section point (1.0,
  // 101.0), while the text follows the pixel position, from (100, 200) to (110, 180).
  RysPrzekroje.ZnacznikWyboru(100, 200, "Pkt 3", 1.0, 101.0);
  const int32_t px = EkX(11.0), py = EkY(11.0);
  const auto r = plotno.CallsOf(CallKind::Rectangle);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].points.at(0).x, px - 6);
  EXPECT_EQ(r[0].points.at(1).y, py + 6);
  EXPECT_EQ(r[0].pen.width, 2);
  EXPECT_EQ(r[0].pen.color, plat::RGB(255, 255, 0));
  const auto t = plotno.CallsOf(CallKind::TextOut);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].points.at(0).x, 110);
  EXPECT_EQ(t[0].points.at(0).y, 180);
  EXPECT_EQ(pasek[2], "Pkt 3 Naciśnij LEWY klawisz myszy aby wybrać.");
  EXPECT_EQ(plotno.pen.width, 1);
  RysPrzekroje.ZnacznikUsuwania(100, 200, "Pkt 3", 1.0, 101.0);
  // The recorder still holds the first, yellow square, so the newest call is taken from the back.
  EXPECT_EQ(plotno.CallsOf(CallKind::Rectangle).back().pen.color, plat::clRed);
  EXPECT_EQ(pasek[2], "Pkt 3 Naciśnij LEWY klawisz myszy aby USUNĄĆ.");
}

TEST_F(ZnacznikiEkranu, FramedEmptyTextBoxAndLines) {
  // A negative font height gives the character height in pixels, here 11. The frame adds 7, so the
  // box is 18 high.
  plotno.font.height = -11;
  RysPrzekroje.OpisEkranRamka(50, 60, "");
  const auto r = plotno.CallsOf(CallKind::Rectangle);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].points.at(1).x - r[0].points.at(0).x, 7);
  EXPECT_EQ(r[0].points.at(1).y - r[0].points.at(0).y, 11 + 7);
  RysPrzekroje.LiniaPP(3, plat::clBlue, 0.0, 100.0, 2.0, 100.0);
  const auto l = plotno.CallsOf(CallKind::LineTo);
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0].points.at(0).x, EkX(10.0));
  EXPECT_EQ(l[0].points.at(1).x, EkX(12.0));
  EXPECT_EQ(l[0].pen.width, 3);
  EXPECT_EQ(plotno.pen.color, plat::clBlue);
  RysPrzekroje.ZnacznikPunkt(4, 0.0, 100.0);
  const auto e = plotno.CallsOf(CallKind::Ellipse);
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].points.at(1).x - e[0].points.at(0).x, 8);
}

// A section computed by the surface method: terrain in a V, a flat design at 100.5 with a
// plain (no pavement) surface, so the strips are pure cut and fill. The strips drawn to DXF,
// turned back into metres, add up to the section's computed areas.
TEST(WypelnieniaObliczone, DrawnStripsMatchComputedCutAndFill) {
  plat::RecordingCanvas ekran{800, 600};
  NowyWidok(&ekran);
  // One metre is 2 cm across and 1 cm up on the sheet. With unequal scales, an area converted by
  // only one of them would not match.
  WidokPP.SkalaPoziom = 2.0f;  // 1:50 across, 1:100 up
  wlPP.Polowkowa = 0;
  DanePrzekroju s;
  s.Pikietaz = 10;
  // Points are stored from index 1, as the count is raised before each write. The range is read
  // from the first and last point, so points must be listed from left to right.
  auto ustaw = [](ListaPktPrzekroju& l, std::initializer_list<std::pair<float, float>> p) {
    l = ListaPktPrzekroju{};
    for (const auto& [o, r] : p) {
      ++l.Ilosc;
      l.Pkt[static_cast<size_t>(l.Ilosc)].Odc = o;
      l.Pkt[static_cast<size_t>(l.Ilosc)].Rze = r;
    }
    l.MinOdc = l.Pkt[1].Odc;
    l.MaxOdc = l.Pkt[static_cast<size_t>(l.Ilosc)].Odc;
  };
  ustaw(s.Teren, {{-6, 102}, {0, 99}, {6, 102}});
  ustaw(s.PktPowierzchniowe, {{-6, 100.5f}, {6, 100.5f}});
  TabelaPP = {s};
  IloscPP = 1;
  NrBiezacegoPP = 0;
  OblPP.ObliczPrzekroj(0);
  // The table holds its own copy of s, so the results are read from TabelaPP[0]. The reference
  // stays valid because the table is not resized afterwards.
  const DanePrzekroju& p = TabelaPP[0];
  ASSERT_EQ(p.Obliczony, 1);
  // Independent: the V crosses 100.5 at +-3: fill 2 x (3 x 1.5 / 2), cut 2 x (3 x 1.5 / 2)
  // (the computation works in Single and splits at the crossings, hence the tolerance).
  EXPECT_NEAR(p.PowNasyp, 4.5, 0.01);
  EXPECT_NEAR(p.PowWykop, 4.5, 0.01);

  WidokPP.WykopNasyp = 1;
  RysPrzekroje.UstawUkladPrzekroju(0);
  // Grafiki is called on its own here, so the frame is filled by hand from the section's entry in
  // the table. This comes after the computation and before any drawing.
  RysPrzekroje.XBazowy = p.ArkuszX;
  RysPrzekroje.YBazowy = p.ArkuszY;
  RysPrzekroje.OdcPocz = static_cast<float>(p.ZakresMinOdc);
  RysPrzekroje.PoziomPorownawczy = p.PoziomPorownawczy;
  const std::string plik = TymczasowyPlik("wypelnienia_obliczone.dxf");
  ASSERT_TRUE(DXFNaglowek(plik));
  WidokPP.WyjscieDxfPP = 1;
  RysPrzekroje.Grafiki(0);
  WidokPP.WyjscieDxfPP = 0;
  ASSERT_TRUE(DXFKoniec());
  const PlikDXF d = CzytajDXF(plik);
  std::filesystem::remove(plik);
  ASSERT_TRUE(d.ok) << d.blad;
  // Each strip is a closed outline of four lines: vertices are the starts of the first three
  // and the end of the third.
  std::map<std::string, std::vector<const EncjaDXF*>> linie;
  for (const EncjaDXF& e : d.encje)
    if (e.typ == "LINE") linie[e.warstwa].push_back(&e);
  // Sums the strips of one layer. A layer that was never drawn gives an empty list and area 0,
  // which then fails against the computed 4.5.
  auto pole = [&](const std::string& warstwa) {
    const auto& l = linie[warstwa];
    EXPECT_EQ(l.size() % 4, 0u) << warstwa;
    double suma = 0.0;
    // Written as k + 3 < size because size - 3 would wrap round to a huge unsigned number on an
    // empty list.
    for (size_t k = 0; k + 3 < l.size(); k += 4) {
      const double x[4] = {l[k]->liczby.at(10), l[k + 1]->liczby.at(10), l[k + 2]->liczby.at(10),
                           l[k + 2]->liczby.at(11)};
      const double y[4] = {l[k]->liczby.at(20), l[k + 1]->liczby.at(20), l[k + 2]->liczby.at(20),
                           l[k + 2]->liczby.at(21)};
      double a = 0.0;
      // Shoelace formula over the four corners, giving twice the signed area. It does not depend
      // on where the frame lies, and a strip narrowed to a triangle still comes out right.
      for (int i = 0; i < 4; ++i) a += x[i] * y[(i + 1) % 4] - x[(i + 1) % 4] * y[i];
      // The absolute value is taken per strip, so outlines drawn in opposite directions do not
      // cancel each other.
      suma += std::fabs(a) / 2.0;
    }
    // Sheet cm2 back to m2 through the two scales.
    return suma / (WidokPP.SkalaPoziom * WidokPP.SkalaPion);
  };
  // Drawing and computation are compared with each other, not with the hand values, so the
  // tolerance can be ten times tighter than above.
  EXPECT_NEAR(pole("PP_wNasyp"), p.PowNasyp, 1e-3);
  EXPECT_NEAR(pole("PP_wWykop"), p.PowWykop, 1e-3);
}

}  // namespace
}  // namespace tarvo2::test

namespace tarvo2::test {
namespace {

// A whole computed section with pavements, codes, labels and fills written to DXF: the strict
// reader takes it, and every entity lies on a layer of the table, on a material's layer or on
// one of the fixed label and legend layers.
TEST(DxfPrzekroju, WholeSectionOnTheTablesLayers) {
  plat::RecordingCanvas ekran{800, 600};
  NowyWidok(&ekran);
  txt::SetDecimalSeparator('.');
  DaneNawierzchni n;
  n.Typ = 'N';
  n.Numer = 3;
  n.IloscWarstw = 2;
  // The slash in this name is deliberate: the material's layer is expected as PP_wMA_B, with an
  // underscore in its place.
  n.Warstwy[0] = WarstwaNawierzchni{10, "MA/B"};
  n.Warstwy[1] = WarstwaNawierzchni{20, "PB"};
  n.H = 30;
  n.onaw = 30;
  KatalogNawierzchni = {n};
  Materialy.clear();
  // The names must match those in the pavement's layers.
  for (const char* m : {"MA/B", "PB"}) {
    DaneMaterialu d;
    d.Kod = "NA";
    d.Nazwa = m;
    Materialy.push_back(d);
  }
  wlPP.Polowkowa = 0;
  wlPP.rWarstwyNaw = wlPP.rWarstwyWart = wlPP.rKodyNaw = 1;
  WidokPP.Spadki = WidokPP.rSpadkiSkarpy = WidokPP.RoznicePT = 1;
  DanePrzekroju s;
  s.Pikietaz = 10;
  auto ustaw = [](ListaPktPrzekroju& l,
                  std::initializer_list<std::tuple<float, float, TTypNawierzchni>> p) {
    l = ListaPktPrzekroju{};
    for (const auto& [o, r, t] : p) {
      ++l.Ilosc;
      l.Pkt[static_cast<size_t>(l.Ilosc)] = PktPrzekroju{o, r, t};
    }
    l.MinOdc = l.Pkt[1].Odc;
    l.MaxOdc = l.Pkt[static_cast<size_t>(l.Ilosc)].Odc;
  };
  ustaw(s.Teren, {{-8, 101, {0.2f, 'H', -1}}, {0, 99.5f, {}}, {8, 101.5f, {}}});
  // A point's type describes the segment that starts at it. 10003 means pavement 3 with a free
  // left edge, from -5 to 5; the last point starts no segment and keeps the default type.
  ustaw(s.PktPowierzchniowe, {{-8, 100, {0.5f, ' ', -1}},
                              {-5, 101, {0.3f, 'N', 10003}},
                              {5, 100.9f, {0.5f, ' ', -1}},
                              {8, 100, {}}});
  TabelaPP = {s};
  IloscPP = 1;
  NrBiezacegoPP = 0;
  OblPP.ObliczPrzekroj(0);
  ASSERT_EQ(TabelaPP[0].Obliczony, 1);
  const std::string plik = TymczasowyPlik("przekroj_caly.dxf");
  ASSERT_TRUE(DXFNaglowek(plik));
  WidokPP.WyjscieDxfPP = 1;
  RysPrzekroje.RysujPrzekroj(0);
  WidokPP.WyjscieDxfPP = 0;
  ASSERT_TRUE(DXFKoniec());
  const PlikDXF d = CzytajDXF(plik);
  std::filesystem::remove(plik);
  // A plain TEST has no TearDown, so the comma is put back by hand, ahead of the checks on the
  // file.
  txt::SetDecimalSeparator(',');
  ASSERT_TRUE(d.ok) << d.blad;
  std::set<std::string> dozwolone{"PP_Legenda", "PP_rOpisNaw", "PP_wMA_B", "PP_wPB",
                                  "PP_rPoziomyNiweletDodatkowych"};
  for (const std::string& w : NazwyWarstwyDXF_PP.Nazwy) dozwolone.insert("PP_" + w);
  // Collected for the second half of the check. The loop alone would pass on an empty drawing, so
  // the layers listed at the end must also have been used.
  std::set<std::string> uzyte;
  for (const EncjaDXF& e : d.encje) {
    EXPECT_TRUE(dozwolone.count(e.warstwa)) << e.warstwa;
    uzyte.insert(e.warstwa);
  }
  for (const char* w : {"PP__TEREN", "PP__PROJEKT", "PP_wMA_B", "PP_wPB", "PP_pAsfBetProj",
                        "PP_rOpisNaw", "PP_rTabela"})
    EXPECT_TRUE(uzyte.count(w)) << w;
}

}  // namespace
}  // namespace tarvo2::test
