// The print of a profile whose vertex tables stand high over a high grade line: every sheet is
// drawn with the reference level that keeps its drawing on the page, and a sheet whose drawing
// is taller than its page is named with how far it reaches past it.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "arkusz_test_wspolne.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/poza_arkuszem.h"
#include "tarvo2/profile/arkusz_n.h"
#include "tarvo2/profile/etykiety.h"
#include "tarvo2/profile/niweleta_obl.h"
#include "tarvo2/profile/niweleta_przelicz.h"
#include "tarvo2/profile/rysuj_n.h"

using namespace tarvo2;

namespace {

// A print job that keeps each page on a recording canvas.
class ZadanieStron : public TZadanieDrukuN {
 public:
  bool Rozpocznij(const std::string&) override {
    strony.emplace_back(100000, 100000);
    return true;
  }
  void NowaStrona() override { strony.emplace_back(100000, 100000); }
  void Zakoncz() override {}
  plat::Canvas* Plotno() override { return &strony.back(); }
  std::vector<plat::RecordingCanvas> strony;
};

// Rows of what a page shows between its left and right edge (columns 0 .. szer): segments cut
// at the edges, boxes and circles by their corners.
struct Wiersze {
  double gora = std::numeric_limits<double>::infinity();
  double dol = -std::numeric_limits<double>::infinity();
  void Dodaj(double y) {
    gora = std::min(gora, y);
    dol = std::max(dol, y);
  }
};
Wiersze WierszeStrony(const plat::RecordingCanvas& c, double szer) {
  Wiersze w;
  for (const auto& k : c.Calls()) {
    const auto& p = k.points;
    if (k.kind == plat::CallKind::LineTo) {
      double x1 = p[0].x, y1 = p[0].y, x2 = p[1].x, y2 = p[1].y;
      if (x1 > x2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
      }
      if (x2 < 0 || x1 > szer) continue;
      for (double x : {std::max(x1, 0.0), std::min(x2, szer)})
        w.Dodaj(x2 - x1 < 1e-9 ? y1 : y1 + (y2 - y1) * (x - x1) / (x2 - x1));
    } else if (k.kind == plat::CallKind::Rectangle || k.kind == plat::CallKind::Pie ||
               k.kind == plat::CallKind::Ellipse) {
      if (std::max(p[0].x, p[1].x) < 0 || std::min(p[0].x, p[1].x) > szer) continue;
      w.Dodaj(p[0].y);
      w.Dodaj(p[1].y);
    }
  }
  return w;
}

// A road of 3 km at grades between 150 and 156 m over a terrain line half a metre under it,
// drawn 1:500 and 1:50 with the new project's settings (P.P. 147 automatically, vertex tables
// 6 cm over the grade line) on an A4 sheet across, 29.7 x 21 cm, printed at 300 dpi.
class WysokoscArkuszaTest : public ArkuszTest {
 protected:
  void SetUp() override {
    ArkuszTest::SetUp();
    InstalujPortyArkuszaN();
    // 'A' is the only glyph with strokes: the tables are their frames, 0.4 cm wide
    WierszeNiwelety = {{"0", "150.0", "", "0"},         {"400", "151.0", "", "10000"},
                       {"900", "155.6", "", "6000"},    {"1200", "153.0", "", "8000"},
                       {"1500", "156.0", "A", "3000"},  {"1650", "150.2", "", "3000"},
                       {"2300", "152.5", "", "10000"},  {"3000", "151.0", "", "0"}};
    wlNiw.Liczba = static_cast<int32_t>(WierszeNiwelety.size());
    WierszeTerenu.clear();
    for (int pik = 0; pik <= 3000; pik += 100) WierszeTerenu.push_back({std::to_string(pik), "0"});
    wlTer.Liczba = static_cast<int32_t>(WierszeTerenu.size());
    wlNiw.Zmieniona = true;
    PrzeliczNiwelety();
    ASSERT_TRUE(wlNiw.Poprawna) << wlNiw.OpisBledu;
    // the terrain half a metre under the grade line at its stations
    for (auto& t : WierszeTerenu) {
      WynikRzednej w;
      RzednaNiweletyGlownej(w, std::stod(t.Pik));
      t.Rze = std::to_string(w.Rzedna - 0.5);
    }
    wlNiw.Zmieniona = true;
    PrzeliczNiwelety();
    UstawPas(pArkuszUser, true);
    kGNiw.ArkuszX_User = 29.7f;
    kGNiw.ArkuszY_User = 21.0f;
    WidokN.ArkuszSzerokosc = 29.7;
    WidokN.ArkuszWysokosc = 21.0;
    WidokN.DrukarkaDpiX = WidokN.DrukarkaDpiY = 300;
    WidokN.DrukarkaPikseliNaCmX = WidokN.DrukarkaPikseliNaCmY = 300 / 2.54;
    PrzeliczArkusze();
    WidokN.TrybArkuszaN = true;
  }
  void Przerysuj() { PrzerysujNiweleteNa({&ekran, 800, 600, {}}); }
  static double Teren(double pik) {
    WynikRzednej w;
    RzednaTerenuNiwelety(w, pik);
    return w.Rzedna;
  }
  static double Rzedna(double pik) {
    WynikRzednej w;
    RzednaNiweletyGlownej(w, pik);
    return w.Rzedna;
  }
};

TEST_F(WysokoscArkuszaTest, EverySheetPrintsOnItsPageOrIsNamedWithHowFarItReachesPast) {
  const int32_t P = WidokN.PoziomPP;
  ASSERT_EQ(P, 147);  // Trunc(150 - 5 / 2)
  ASSERT_EQ(WidokN.LiczbaArkuszyN, 21);  // 605 cm of drawing on 29.7 cm sheets
  ZadanieStron z;
  // the differences of grade and terrain written over the lines stand where the sheet's own
  // reference level puts the lines: their sheet positions as a fresh list has them
  ASSERT_FALSE(EtykietyRoznicN.empty());
  int32_t nieswoje = 0;
  const auto przerysuj = [this, &nieswoje] {
    Przerysuj();
    const std::vector<EtykietaWysokosci> narysowane = EtykietyRoznicN;
    EtykietyRoznicNiwelety();
    for (size_t i = 0; i < narysowane.size(); ++i)
      if (std::abs(narysowane[i].PozycjaRzednej - EtykietyRoznicN[i].PozycjaRzednej) > 1e-4f) ++nieswoje;
  };
  ASSERT_TRUE(DrukujWszystkoN(z, "t", przerysuj));
  EXPECT_EQ(nieswoje, 0);
  ASSERT_EQ(z.strony.size(), static_cast<size_t>(WidokN.LiczbaArkuszyN));
  // the view keeps its reference level
  EXPECT_EQ(WidokN.PoziomPP, P);
  const double naCm = 300 / 2.54, W = 29.7, H = 21.0;
  const double dol = DolArkuszaN(), gora = dol + H;  // the page's edges on the sheet
  const double yo = kGNiw.kGNiw_yo, hTab = kGNiw.hTabWierzcholek;
  int podniesione = 0;
  std::vector<std::string> oczekiwane;
  std::vector<int32_t> mm;
  for (int32_t k = 0; k < WidokN.LiczbaArkuszyN; ++k) {
    SCOPED_TRACE(k + 1);
    WidokN.PoczatekRysunkuX = PoczatekArkusza(k);
    const double a = -WidokN.PoczatekRysunkuX / 0.2, b = (W - WidokN.PoczatekRysunkuX) / 0.2;
    // the lowest level of the lines across the sheet, sampled every 10 cm, and the terrain's
    // points
    double najnizsza = std::numeric_limits<double>::infinity();
    for (int64_t i = static_cast<int64_t>(std::ceil(std::max(a, 0.0) * 10)); i <= std::min(b, 3000.0) * 10; ++i)
      najnizsza = std::min({najnizsza, Rzedna(i / 10.0), Teren(i / 10.0)});
    for (const auto& t : WierszeTerenu)
      if (std::stod(t.Pik) >= a && std::stod(t.Pik) <= b) najnizsza = std::min(najnizsza, std::stod(t.Rze));
    // the highest vertex table over the sheet: its frame 0.2 over the base hTab over the grade
    // line, and a description's frame 0.65 over that
    double tabliczki = -std::numeric_limits<double>::infinity();
    for (const auto& r : WierszeNiwelety) {
      const double pik = std::stod(r.Pik);
      const double x = (pik - 0.0) * 0.2 + WidokN.PoczatekRysunkuX;
      if (x < -0.3 || x > W + 0.3) continue;
      tabliczki = std::max(tabliczki, yo + (Rzedna(pik) - P) * 2.0 + hTab + (r.Opis.empty() ? 0.2 : 0.85));
    }
    const Wiersze s = WierszeStrony(z.strony[k], W * naCm);
    ASSERT_LE(s.gora, s.dol);
    const double gornaStrony = gora - s.gora / naCm, dolnaStrony = gora - s.dol / naCm;
    // the band table with its kilometre marks lies on the page, 0.5 cm over its bottom edge
    EXPECT_GE(dolnaStrony, dol + 0.45);
    if (!std::isfinite(tabliczki)) {
      EXPECT_LE(gornaStrony, gora);
      continue;
    }
    // whole metres up as far as needed for 0.5 cm under the top edge, the lines staying over
    // the reference line
    int32_t D = P;
    while (tabliczki - 2.0 * (D - P) > gora - 0.5 + 1e-9 && D + 1 <= std::floor(najnizsza)) ++D;
    if (D > P) ++podniesione;
    const double szczyt = tabliczki - 2.0 * (D - P);
    EXPECT_NEAR(gornaStrony, szczyt, 0.02);
    if (szczyt > gora + kTolerancjaArkusza) {
      oczekiwane.push_back("Niweleta na arkuszu " + std::to_string(k + 1));
      mm.push_back(static_cast<int32_t>(std::ceil((szczyt - gora) * 10.0 - 0.01)));
    } else {
      EXPECT_LE(gornaStrony, gora + 0.005);
    }
  }
  // the user's case: sheets that the old print cut at the top now hold their drawing, and the
  // steep climb to 156 from 150 within one sheet cannot fit 21 cm
  EXPECT_GE(podniesione, 3);
  ASSERT_FALSE(oczekiwane.empty());
  const std::vector<std::string>& komunikaty = KomunikatyWydrukuN();
  ASSERT_EQ(komunikaty.size(), oczekiwane.size());
  for (size_t i = 0; i < komunikaty.size(); ++i) {
    const std::string poczatek = oczekiwane[i] + " wychodzi poza arkusz o ";
    ASSERT_EQ(komunikaty[i].rfind(poczatek, 0), 0u) << komunikaty[i];
    EXPECT_NEAR(std::stoi(komunikaty[i].substr(poczatek.size())), mm[i], 1) << komunikaty[i];
    EXPECT_EQ(komunikaty[i].substr(komunikaty[i].size() - 3), " mm");
  }
}

// One sheet: the same placing, and the view's reference level back after the print.
TEST_F(WysokoscArkuszaTest, OneSheetPrintKeepsTheViewsReferenceLevel) {
  // the sheet of the vertex at 900 (155.6 over P.P. 147: its table's top at 29.9 cm)
  const int32_t k = static_cast<int32_t>((900 * 0.2 + 5.0) / 29.7);
  WidokN.BiezacyArkuszN = k;
  Przerysuj();
  ZadanieStron z;
  ASSERT_TRUE(DrukujArkuszN(z, "t", [this] { Przerysuj(); }));
  EXPECT_EQ(WidokN.PoziomPP, 147);
  EXPECT_TRUE(KomunikatyWydrukuN().empty());
  ekran.ClearCalls();
  Przerysuj();
  const Wiersze s = WierszeStrony(z.strony[0], 29.7 * 300 / 2.54);
  EXPECT_GE(s.gora, 0.5 * 300 / 2.54 - 2);  // 0.5 cm under the top edge or lower
  // the screen shows the view's own level again: the table over the vertex stands where P.P.
  // 147 puts it
  bool tabliczka = false;
  const int32_t yTab = EkranY(kGNiw.kGNiw_yo + (Rzedna(900) - 147) * 2.0 + kGNiw.hTabWierzcholek + 0.2);
  for (const auto& c : ekran.CallsOf(plat::CallKind::Rectangle))
    tabliczka |= std::abs(std::min(c.points[0].y, c.points[1].y) - yTab) <= 1;
  EXPECT_TRUE(tabliczka);
}

TEST(PozaArkuszemTest, WholeMillimetresRoundedUpPastTheNoise) {
  struct Przypadek {
    double cm;
    const char* tekst;
  };
  const Przypadek przypadki[] = {
      {3.5, "X wychodzi poza arkusz o 35 mm"},
      {0.0011, "X wychodzi poza arkusz o 1 mm"},
      {3.5000004, "X wychodzi poza arkusz o 35 mm"},  // single-precision noise
      {3.51, "X wychodzi poza arkusz o 36 mm"},
  };
  for (const Przypadek& p : przypadki) EXPECT_EQ(KomunikatPozaArkuszem("X", p.cm), p.tekst) << p.cm;
}

}  // namespace
