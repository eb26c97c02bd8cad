// Layer fills and the quantity legend: units by HumusM2, legend rows under the header lines,
// screen legend only for a single section, existing humus clipped to the design, outlines.
#include <gtest/gtest.h>

#include <cmath>

#include "../route/dxf_czytnik.h"
#include "common/text/numbers.h"
#include "tarvo2/dxf/dxf_writer.h"
#include "tarvo2/sections/obl_pp.h"
#include "wspolne.h"

namespace tarvo2::test {
namespace {

using plat::CallKind;

class WypelnieniaPP : public ::testing::Test {
 protected:
  void SetUp() override {
    NowyWidok(&ekran);
    txt::SetDecimalSeparator(',');
    // Everything off but what a case switches on.
    TWidokPrzekrojow& v = WidokPP;
    v.HumusIstn = v.INaw = v.IBet = v.INeU = v.IKrw = v.IObz = v.ICho = v.Gruz = v.HumusProj =
        v.rCho = v.rBet = v.rSek = v.rNPrj = v.rKrw = v.rObz = v.rPodb = v.WykopNasyp = v.Frez = 0;
    nr = DodajSekcje(100, 6, 8, {{-6, 102}, {-2, 101.5f}, {2, 101.5f}, {6, 102}},
                     {{-3, 102.5f}, {3, 102.5f}});
    TabelaPP[0].Teren.Pkt[1].Typ = {0.3f, 'H', -1};
    TabelaPP[0].Teren.Pkt[2].Typ = {0.3f, 'H', -1};
    TabelaPP[0].SzerHumusProj = 4.5f;
    TabelaPP[0].PowHumusProj = 0.675f;
    RysPrzekroje.UstawUkladPrzekroju(nr);
    RysPrzekroje.XBazowy = TabelaPP[0].ArkuszX;
    RysPrzekroje.YBazowy = TabelaPP[0].ArkuszY;
    RysPrzekroje.WierszLegendy = 0;
  }
  std::vector<std::string> TekstyEkranu() const {
    std::vector<std::string> t;
    for (const auto& c : ekran.CallsOf(CallKind::TextOut)) t.push_back(c.text);
    return t;
  }
  plat::RecordingCanvas ekran{800, 600};
  int32_t nr = 0;
};

TEST_F(WypelnieniaPP, LegendUnitsFollowHumusM2) {
  WidokPP.HumusProj = 1;
  wlPP.HumusM2 = 1;
  RysPrzekroje.Grafiki(nr);
  EXPECT_EQ(TekstyEkranu(),
            (std::vector<std::string>{"Szerokość HUMUS PROJEKTOWANY 4,50mb"}));
  ekran.ClearCalls();
  wlPP.HumusM2 = 0;
  RysPrzekroje.WierszLegendy = 0;
  RysPrzekroje.Grafiki(nr);
  EXPECT_EQ(TekstyEkranu(),
            (std::vector<std::string>{"Pole powierzchni HUMUS PROJEKTOWANY 0,68m2"}));
}

TEST_F(WypelnieniaPP, CutAndFillEntriesWithAndWithoutImportedFill) {
  WidokPP.WykopNasyp = 1;
  wlPP.HumusM2 = 1;  // cut and fill state areas anyway
  RysPrzekroje.Grafiki(nr);
  auto t = TekstyEkranu();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0], "Pole powierzchni NASYP 0,00m2");
  EXPECT_EQ(t[1], "Pole powierzchni WYKOP 0,00m2");
  // Screen boxes stack 30 pixels apart.
  const auto r = ekran.CallsOf(CallKind::Rectangle);
  ASSERT_GE(r.size(), 2u);
  EXPECT_EQ(r[r.size() - 1].points[0], (plat::Point{10, 40}));
  ekran.ClearCalls();
  wlPP.NasDow = 1;
  RysPrzekroje.WierszLegendy = 0;
  RysPrzekroje.Grafiki(nr);
  EXPECT_EQ(TekstyEkranu().size(), 3u);
  EXPECT_EQ(RysPrzekroje.WierszLegendy, 3);
  // In sheet mode no screen legend.
  ekran.ClearCalls();
  WidokPP.TrybArkuszaPP = true;
  RysPrzekroje.Grafiki(nr);
  EXPECT_TRUE(TekstyEkranu().empty());
}

TEST_F(WypelnieniaPP, SheetLegendBoxUnderTheLastHeaderLine) {
  WidokPP.HumusProj = 1;
  const std::string plik = TymczasowyPlik("wypelnienia_pp_legenda.dxf");
  ASSERT_TRUE(DXFNaglowek(plik));
  WidokPP.WyjscieDxfPP = 1;
  RysPrzekroje.Grafiki(nr);
  WidokPP.WyjscieDxfPP = 0;
  ASSERT_TRUE(DXFKoniec());
  const PlikDXF d = CzytajDXF(plik);
  std::filesystem::remove(plik);
  ASSERT_TRUE(d.ok) << d.blad;
  const double dy = 29.7 + 5.0;
  const DanePrzekroju& s = TabelaPP[0];
  bool legenda = false;
  for (const EncjaDXF& e : d.encje) {
    if (e.warstwa == "PP_Legenda" && e.typ == "LINE") {
      legenda = true;
      EXPECT_EQ(e.kolor, 7);
    }
    if (e.typ == "TEXT") {
      EXPECT_EQ(e.tekst, "Hum. proj.= 0,68m2");
      // rNr on: T = 2.0 whatever rPik and rSkale say; first row.
      EXPECT_NEAR(e.liczby.at(20), s.ArkuszMaxY - 2.0 - 0.4 - dy + 0.2 * 0.3, 1e-5);
      EXPECT_NEAR(e.liczby.at(10), s.ArkuszMinX + 0.6, 1e-5);
    }
  }
  EXPECT_TRUE(legenda);
}

TEST_F(WypelnieniaPP, LowDrawingIsRaisedSoThatTheLegendClearsTheTable) {
  // the section's own box reaches 4.5 cm over the table's top line; under the 2 cm of header
  // lines there is room for 4 rows above the table's captions
  WidokPP.LegendaArk = 0;
  RysPrzekroje.UstawUkladPrzekroju(nr);
  const double wlasna = TabelaPP[0].ArkuszMaxY;
  EXPECT_NEAR(wlasna - 8.0, 4.5, 1e-5);
  WidokPP.LegendaArk = 1;
  struct Przypadek {
    std::vector<uint8_t*> pola;
    int32_t wiersze;
  };
  TWidokPrzekrojow& v = WidokPP;
  for (const Przypadek& p : std::vector<Przypadek>{
           {{&v.HumusProj}, 1},
           {{&v.WykopNasyp, &v.HumusIstn, &v.HumusProj}, 4},
           {{&v.WykopNasyp, &wlPP.NasDow, &v.HumusIstn, &v.Gruz, &v.INeU, &v.Frez, &wlPP.Nakladki}, 10},
           {{&v.rCho, &v.rBet, &v.rSek, &v.rNPrj, &v.rPodb, &v.HumusProj}, 6}}) {
    for (uint8_t* u : p.pola) *u = 1;
    // the rows the layout expects are the rows the fills write
    RysPrzekroje.UstawUkladPrzekroju(nr);
    EXPECT_EQ(WierszeLegendyPP(nr), p.wiersze);
    const DanePrzekroju& s = TabelaPP[0];
    EXPECT_NEAR(s.ArkuszMaxY, std::max(wlasna, 8.0 + 0.6 + 2.0 + 0.4 * p.wiersze), 1e-5);
    RysPrzekroje.YBazowy = s.ArkuszY;
    RysPrzekroje.WierszLegendy = 0;
    RysPrzekroje.Grafiki(nr);
    EXPECT_EQ(RysPrzekroje.WierszLegendy, p.wiersze);
    // the lowest box ends above the table's captions and datum text
    EXPECT_GE(s.ArkuszMaxY - 2.0 - 0.4 * RysPrzekroje.WierszLegendy, 8.0 + 0.6 - 1e-6);
    for (uint8_t* u : p.pola) *u = 0;
  }
  // the normal method's material rows count from the section's own material sums
  wlPP.Normalna = wlPP.rWarstwyNaw = wlPP.rWarstwyWart = 1;
  NazwyMatPP = {"NAS", "NAW", "POD"};
  PolaMatPP.assign(1, {0.24f, 0.0f, 1.2f});
  SzerokosciMatPP.assign(1, {6.0f, 0.0f, 6.0f});
  EXPECT_EQ(WierszeLegendyPP(nr), 2);
  wlPP.rWarstwyWart = 0;
  EXPECT_EQ(WierszeLegendyPP(nr), 0);
  wlPP.Normalna = wlPP.rWarstwyNaw = 0;
  NazwyMatPP.clear();
  PolaMatPP.clear();
  SzerokosciMatPP.clear();
  // rows only the data gives (warnings) count from the last drawing on
  TabelaPP[0].WierszeLegendy = 9;
  RysPrzekroje.UstawUkladPrzekroju(nr);
  EXPECT_NEAR(TabelaPP[0].ArkuszMaxY, 8.0 + 0.6 + 2.0 + 0.4 * 9, 1e-5);
}

TEST_F(WypelnieniaPP, ExistingHumusOnlyUnderTheDesign) {
  WidokPP.HumusIstn = 1;
  RysPrzekroje.Grafiki(nr);
  const auto p = ekran.CallsOf(CallKind::Polygon);
  // Segments -6..-2 (crossing the design's left end -3) and -2..2 (inside); 2..6 has no humus.
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].points[0].x, RysPrzekroje.OdcNaEkranX(-3.0));
  EXPECT_EQ(p[0].points[3].x, RysPrzekroje.OdcNaEkranX(-2.0));
  // The cut end takes the terrain elevation at -3: 102 - 0.5 * 3/4 = 101.625.
  EXPECT_EQ(p[0].points[0].y, RysPrzekroje.RzednaNaEkranY(101.625));
  EXPECT_EQ(p[0].points[1].y, RysPrzekroje.RzednaNaEkranY(101.625 - 0.3f));
  // Design line moved wholly right of the humus: no strip, the legend stays.
  ekran.ClearCalls();
  TabelaPP[0].Proj.MinOdc = 2.5;
  RysPrzekroje.WierszLegendy = 0;
  RysPrzekroje.HumusIstniejacy(nr);
  EXPECT_TRUE(ekran.CallsOf(CallKind::Polygon).empty());
  EXPECT_EQ(TekstyEkranu().size(), 1u);
}

TEST_F(WypelnieniaPP, ExistingLayerOutline) {
  struct Przypadek {
    TTypNawierzchni typ;
    float x2;
    size_t linie;
  } przypadki[] = {
      {{0.3f, 'H', -1}, 2.0f, 3}, {{0.0f, 'H', -1}, 2.0f, 0}, {{0.3f, 'N', -1}, 0.005f, 0},
      {{0.3f, 'X', -1}, 2.0f, 0}, {{0.2f, 'G', -1}, 2.0f, 3},
  };
  for (const auto& p : przypadki) {
    ekran.ClearCalls();
    RysPrzekroje.ObrysWarstwyIstn(p.typ, 0.0f, 101.0f, p.x2, 101.0f);
    EXPECT_EQ(ekran.CallsOf(CallKind::LineTo).size(), p.linie) << p.typ.Litera;
  }
}

}  // namespace
}  // namespace tarvo2::test

namespace tarvo2::test {
namespace {

// A font in which every character is a diagonal stroke 50 units high, 20 units on, so that the
// title's ink is where its characters are.
const fonts::TabelaLiter& PelnaCzcionka() {
  static const fonts::TabelaLiter t = [] {
    fonts::TabelaLiter l{};
    for (size_t c = 33; c < l.size(); ++c) {
      fonts::LiteraWektorowa& a = l[c];
      a.count = 1;
      a.width = 20.0f;
      a.y1[0] = static_cast<uint8_t>(fonts::kLiniaBazowa);
      a.x2[0] = 15;
      a.y2[0] = static_cast<uint8_t>(fonts::kLiniaBazowa + 50);
    }
    l[32].width = 20.0f;
    return l;
  }();
  return t;
}

// Bounds of the strokes a canvas recorded.
plat::Rect Tusz(const plat::RecordingCanvas& c) {
  plat::Rect r{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
  for (const auto& k : c.Calls())
    if (k.kind == CallKind::MoveTo || k.kind == CallKind::LineTo)
      for (const plat::Point& p : k.points) {
        r.left = std::min(r.left, p.x);
        r.top = std::min(r.top, p.y);
        r.right = std::max(r.right, p.x + 1);
        r.bottom = std::max(r.bottom, p.y + 1);
      }
  return r;
}

bool Nachodza(const plat::Rect& a, const plat::Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The screen legend never covers the section's title, wherever the view puts the title: the
// rows that would go below it, the rows above it stay where they were.
TEST_F(WypelnieniaPP, TheScreenLegendLeavesTheTitleFree) {
  WyjsciaPP().Litery = &PelnaCzcionka();
  TWidokPrzekrojow& v = WidokPP;
  v.rPik = v.rSkale = v.rNr = 1;
  v.WykopNasyp = v.HumusIstn = v.HumusProj = 1;
  v.TrybArkuszaPP = 0;
  RysPrzekroje.UstawUkladPrzekroju(nr);
  const DanePrzekroju& s = TabelaPP[0];
  const double xTytulu = s.ArkuszX - wlPPWidok.dxTabL - wlPPWidok.LTab;
  // the title's first line (baseline) at these pixels of the screen
  for (const auto& [kolumna, wiersz] : {std::pair{20, 40}, std::pair{5, 75}, std::pair{60, 200},
                                        std::pair{500, 40}}) {
    v.SrodekXPP = xTytulu + (400.0 - kolumna) * v.SkalaPP / 1000.0;
    v.SrodekYPP = s.ArkuszMaxY - 0.5 - (300.0 - wiersz) * v.SkalaPP / 1000.0;
    // where the title's ink is, drawn alone
    plat::RecordingCanvas tytul{800, 600};
    WyjsciaPP().Ekran = &tytul;
    RysPrzekroje.XBazowy = s.ArkuszX;
    RysPrzekroje.NaglowekPrzekroju(nr);
    const plat::Rect t = Tusz(tytul);
    ASSERT_LT(t.left, t.right);
    // the whole section
    ekran.ClearCalls();
    WyjsciaPP().Ekran = &ekran;
    RysPrzekroje.RysujPrzekroj(nr);
    int wiersze = 0;
    for (const auto& k : ekran.Calls()) {
      plat::Rect r{};
      if (k.kind == CallKind::Rectangle && k.points[0].x == 10) {
        r = {k.points[0].x, k.points[0].y, k.points[1].x, k.points[1].y};
        ++wiersze;
      } else if (k.kind == CallKind::TextOut) {
        int32_t znaki = 0;
        for (unsigned char c : k.text) znaki += (c & 0xC0) != 0x80 ? 1 : 0;
        r = {k.points[0].x, k.points[0].y, k.points[0].x + znaki * plat::FixedCharWidth(k.font),
             k.points[0].y + std::abs(k.font.height)};
      } else {
        continue;
      }
      EXPECT_FALSE(Nachodza(r, t)) << kolumna << "," << wiersz << ": " << k.text;
    }
    EXPECT_GE(wiersze, 3) << kolumna << "," << wiersz;
  }
}

}  // namespace
}  // namespace tarvo2::test
