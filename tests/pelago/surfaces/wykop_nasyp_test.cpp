// The cut-and-fill drawing: hatches and legend lines on a recording canvas, the outlines after
// the boundary-edge test, and what a second calculation leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <utility>
#include <string>
#include <vector>

#include "common/platform/recording_canvas.h"
#include "common/runtime/watki.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne.h"
#include "pelago/surfaces/troj2z.h"
#include "pelago/surfaces/wykop_nasyp.h"
#include "pelago/surfaces/zapytania.h"
#include "troj2z_pomoc.h"

namespace pelago {
namespace {

class WykopNasypTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testy::CzystyModel();
    SrodekWidokuX = 5.0;
    SrodekWidokuY = 5.0;
    SkalaWidoku = 25.0;
    PolSzerokosci = 500.0;
    PolWysokosci = 300.0;
    Ekran() = {&bitmapa_, nullptr, 1000, 600, nullptr, nullptr, {}, {}};
    OknoGlowne().PiszLegende = [this](const std::string& t, plat::BrushStyle s, plat::TColor k) {
      legenda_.push_back(t);
      EXPECT_EQ(s, plat::BrushStyle::DiagCross);
      kolory_.push_back(k);
    };
    wlP.Kolor1 = plat::RGB(0, 200, 0);
    wlP.Kolor2 = plat::RGB(200, 0, 0);
  }
  void TearDown() override {
    Ekran() = {};
    OknoGlowne().PiszLegende = nullptr;
  }
  // ground 20 x 20 cells of 1 m, a design shifted by 0.3 m each way over it
  static void SiatkiPrzesuniete() {
    for (int j = 0; j < 20; ++j)
      for (int i = 0; i < 20; ++i) {
        const double x = i, y = j;
        DodajTrojkat(TEREN, {x, y}, {x + 1, y}, {x + 1, y + 1}, Plaski);
        DodajTrojkat(TEREN, {x, y}, {x + 1, y + 1}, {x, y + 1}, Plaski);
        DodajTrojkat(WspP, {x + 0.3, y + 0.3}, {x + 1.3, y + 0.3}, {x + 0.3, y + 1.3}, Pochylony);
        DodajTrojkat(WspP, {x + 1.3, y + 0.3}, {x + 1.3, y + 1.3}, {x + 0.3, y + 1.3}, Pochylony);
      }
  }
  plat::RecordingCanvas bitmapa_{1000, 600};
  std::vector<std::string> legenda_;
  std::vector<plat::TColor> kolory_;
};

double Dlugosc(const TLista<TOdcinek3D>& l) {
  double s = 0;
  for (const TOdcinek3D& o : l) s += std::hypot(o.X2 - o.X1, o.Y2 - o.Y1);
  return s;
}

// Every segment lies on one of the lines x = a or y = b of the rectangle's sides.
bool NaObwodzie(const TLista<TOdcinek3D>& l, double x1, double x2, double y1, double y2) {
  auto na = [](double v, double w) { return std::fabs(v - w) < 1e-4; };
  for (const TOdcinek3D& o : l) {
    const bool pion = (na(o.X1, x1) && na(o.X2, x1)) || (na(o.X1, x2) && na(o.X2, x2));
    const bool poz = (na(o.Y1, y1) && na(o.Y2, y1)) || (na(o.Y1, y2) && na(o.Y2, y2));
    if (!pion && !poz) return false;
  }
  return true;
}

TEST_F(WykopNasypTest, HatchesEveryTriangleInItsColourAndWritesTheLegend) {
  DwaKwadraty();
  std::string k;
  ObliczTroj2Z(k);
  bitmapa_.ClearCalls();
  RysujWykopNasyp(true, true);
  int nasyp = 0, wykop = 0;
  for (const plat::CanvasCall& c : bitmapa_.CallsOf(plat::CallKind::Polygon)) {
    EXPECT_EQ(c.brush.style, plat::BrushStyle::DiagCross);
    EXPECT_EQ(c.pen.style, plat::PenStyle::Clear);
    if (c.brush.color == wlP.Kolor1) ++nasyp;
    if (c.brush.color == wlP.Kolor2) ++wykop;
  }
  int oczN = 0, oczW = 0;
  for (const TTroj2Z& t : Troj2Z) {
    oczN += t.IloscNasyp > 0;
    oczW += t.IloscWykop > 0;
  }
  EXPECT_EQ(nasyp, oczN);
  EXPECT_EQ(wykop, oczW);
  EXPECT_GT(wykop, 0);
  ASSERT_EQ(legenda_.size(), 2u);
  EXPECT_EQ(legenda_[0], "NASYP   V = " + Funkcje.LiczbaNaTekstZwiezle(SumyTroj2Z.ObjNasyp) + "m3.  (A = " +
                             Funkcje.LiczbaNaTekstZwiezle(SumyTroj2Z.PoleNasyp) + "m2.)");
  EXPECT_EQ(legenda_[1], "WYKOP   V = " + Funkcje.LiczbaNaTekstZwiezle(SumyTroj2Z.ObjWykop) + "m3  (A = " +
                             Funkcje.LiczbaNaTekstZwiezle(SumyTroj2Z.PoleWykop) + "m2.)");
  EXPECT_EQ(kolory_, (std::vector<plat::TColor>{wlP.Kolor1, wlP.Kolor2}));
}

TEST_F(WykopNasypTest, PavedGroundIsSummedButNeverHatched) {
  DwaKwadraty({0.0f, 'N', -1});
  std::string k;
  ObliczTroj2Z(k);
  bitmapa_.ClearCalls();
  RysujWykopNasyp(true, false);
  EXPECT_TRUE(bitmapa_.CallsOf(plat::CallKind::Polygon).empty());
  EXPECT_GT(SumyTroj2Z.ObjNasyp, 0.0f);
  EXPECT_EQ(legenda_.size(), 1u);
}

TEST_F(WykopNasypTest, OutlinesRunAroundTheCutAndTheFillArea) {
  DwaKwadraty();
  std::string k;
  ObliczTroj2Z(k);
  const double x0 = 10.0 / 3;
  // Cut: x in [3, x0], fill: x in [x0, 10], both for y in [2, 10]; the zero points come from
  // levels rounded to Singles, so they lie within 1e-4 of the exact line.
  EXPECT_TRUE(NaObwodzie(LinieWykopu, 3, x0, 2, 10));
  EXPECT_TRUE(NaObwodzie(LinieNasypu, x0, 10, 2, 10));
  EXPECT_NEAR(Dlugosc(LinieWykopu), 2 * (x0 - 3) + 2 * 8, 1e-4);
  EXPECT_NEAR(Dlugosc(LinieNasypu), 2 * (10 - x0) + 2 * 8, 1e-4);
  // Ends carry the design level.
  for (const TOdcinek3D& o : LinieNasypu) EXPECT_NEAR(o.Z1, 99.0 + 0.3 * o.X1, 1e-6);
}

TEST_F(WykopNasypTest, ASurfaceFromTheRouteGetsOnlyTheZeroLine) {
  DwaKwadraty();
  wlpro.genTRASAPOL = 1;
  std::string k;
  ObliczTroj2Z(k);
  EXPECT_NEAR(Dlugosc(LinieWykopu), 8, 1e-6);
  EXPECT_NEAR(Dlugosc(LinieNasypu), 8, 1e-6);
}

TEST_F(WykopNasypTest, ASecondCalculationDrawsOnlyItsOwnOutlinesAndKeepsTheContours) {
  DwaKwadraty();
  Warstwice.Dodaj(TOdcinekWarstwicy{0, 0, 1, 1, 0});
  std::string k;
  ObliczTroj2Z(k);
  const int32_t w = LinieWykopu.Ilosc, n = LinieNasypu.Ilosc;
  ObliczTroj2Z(k);
  EXPECT_EQ(LinieWykopu.Ilosc, w);
  EXPECT_EQ(LinieNasypu.Ilosc, n);
  EXPECT_EQ(Warstwice.Ilosc, 1);
  bitmapa_.ClearCalls();
  RysujTroj2ZLinie();
  int czerwone = 0, zolte = 0;
  for (const plat::CanvasCall& c : bitmapa_.CallsOf(plat::CallKind::LineTo)) {
    czerwone += c.pen.color == plat::RGB(255, 0, 0);
    zolte += c.pen.color == plat::RGB(255, 255, 0);
  }
  EXPECT_EQ(czerwone, w);
  EXPECT_EQ(zolte, n);
}

// The edge test's grids take over the memory of the previous calculation's: a set smaller or
// larger than the one before, or the same one again, gets the outlines it gets the first time.
TEST_F(WykopNasypTest, OutlinesDoNotDependOnTheCalculationBefore) {
  using Linie = std::vector<std::array<double, 6>>;
  auto oblicz = [](void (*model)()) {
    TEREN.Oproznij();
    WspP.Oproznij();
    model();
    std::string k;
    ObliczTroj2Z(k);
    std::pair<Linie, Linie> l;
    for (const TOdcinek3D& o : LinieWykopu) l.first.push_back({o.X1, o.Y1, o.Z1, o.X2, o.Y2, o.Z2});
    for (const TOdcinek3D& o : LinieNasypu) l.second.push_back({o.X1, o.Y1, o.Z1, o.X2, o.Y2, o.Z2});
    return l;
  };
  auto kwadraty = [] { DwaKwadraty(); };
  const auto maly = oblicz(kwadraty);
  const auto duzy = oblicz(SiatkiPrzesuniete);
  ASSERT_FALSE(maly.first.empty());
  ASSERT_FALSE(duzy.first.empty());
  ASSERT_FALSE(duzy.second.empty());
  EXPECT_EQ(oblicz(kwadraty), maly);
  EXPECT_EQ(oblicz(SiatkiPrzesuniete), duzy);
  EXPECT_EQ(oblicz(SiatkiPrzesuniete), duzy);
  EXPECT_EQ(oblicz(kwadraty), maly);
  // As many triangles as before with other levels (a mound on the ground) or other corners (the
  // ground moved and waved) after the calculation before them, against the same after a set of
  // another size.
  auto kopiec = [] {
    SiatkiPrzesuniete();
    for (TPunktNMT& p : TEREN.Punkty)
      if (p.X >= 10 && p.X <= 13 && p.Y >= 5 && p.Y <= 9) p.Z = 110;
  };
  auto przesuniety = [] {
    SiatkiPrzesuniete();
    for (TPunktNMT& p : TEREN.Punkty) {
      p.X += 2.35;
      p.Y += 1.15;
      p.Z += 0.5 * std::sin(1.3 * p.X) * std::cos(0.7 * p.Y);
    }
  };
  oblicz(kwadraty);
  const auto zKopcem = oblicz(kopiec);
  oblicz(kwadraty);
  const auto zPrzesunietym = oblicz(przesuniety);
  EXPECT_NE(zKopcem, duzy);
  EXPECT_NE(zPrzesunietym, duzy);
  oblicz(SiatkiPrzesuniete);
  EXPECT_EQ(oblicz(kopiec), zKopcem);
  EXPECT_EQ(oblicz(przesuniety), zPrzesunietym);
  EXPECT_EQ(oblicz(SiatkiPrzesuniete), duzy);
}

TEST_F(WykopNasypTest, OutlinesGoToTheirDxfLayers) {
  DwaKwadraty();
  std::string k;
  ObliczTroj2Z(k);
  std::vector<std::string> warstwy;
  DXFEkranu().ZapisDXF = [] { return true; };
  DXFEkranu().DXFLiniaGlob = [&](double, double, double, double) { warstwy.push_back(DXFWarstwa); };
  RysujTroj2ZLinie();
  DXFEkranu() = {};
  ASSERT_EQ(warstwy.size(), static_cast<size_t>(LinieWykopu.Ilosc + LinieNasypu.Ilosc));
  EXPECT_EQ(warstwy.front(), "NMT_OBL_wykop");
  EXPECT_EQ(warstwy.back(), "NMT_OBL_nasyp");
}

TEST_F(WykopNasypTest, ProgressShowsTheShareAndTheCount) {
  DwaKwadraty();
  std::string k;
  ObliczTroj2Z(k);
  std::vector<std::string> teksty;
  for (const plat::CanvasCall& c : bitmapa_.CallsOf(plat::CallKind::TextOut)) teksty.push_back(c.text);
  ASSERT_GE(teksty.size(), 3u);
  EXPECT_EQ(teksty[teksty.size() - 3], "Generowanie trójkątów - Proszę czekać!");
  EXPECT_EQ(teksty[teksty.size() - 2], "Procent zaawansowania - 100,0%");
  EXPECT_EQ(teksty.back(), "Trójkątów:= " + std::to_string(Troj2Z.Ilosc));
}

// While the loop runs in pieces on several threads, the progress shows the share of all the
// existing triangles done and the calculation triangles made so far by every piece: both grow
// call by call, and the last call (100 %) shows the list's count.
TEST_F(WykopNasypTest, ProgressOfPiecesGrowsToTheWholeCount) {
  SiatkiPrzesuniete();
  // pieces of about 300 of the 800 existing triangles: the calling thread's first piece alone
  // shows the progress three times
  rt::UstawMinimumKawalka(300);
  std::string k;
  ObliczTroj2Z(k);
  rt::UstawMinimumKawalka(0);
  std::vector<double> udzialy;
  std::vector<int64_t> ilosci;
  const std::string pp = "Procent zaawansowania - ", pt = "Trójkątów:= ";
  for (const plat::CanvasCall& c : bitmapa_.CallsOf(plat::CallKind::TextOut)) {
    if (c.text.rfind(pp, 0) == 0) {
      std::string v = c.text.substr(pp.size(), c.text.size() - pp.size() - 1);
      std::replace(v.begin(), v.end(), ',', '.');
      udzialy.push_back(std::stod(v));
    }
    if (c.text.rfind(pt, 0) == 0) ilosci.push_back(std::stoll(c.text.substr(pt.size())));
  }
  ASSERT_GE(udzialy.size(), 3u);
  ASSERT_EQ(udzialy.size(), ilosci.size());
  EXPECT_TRUE(std::is_sorted(udzialy.begin(), udzialy.end()));
  EXPECT_TRUE(std::is_sorted(ilosci.begin(), ilosci.end()));
  EXPECT_EQ(udzialy.back(), 100.0);
  EXPECT_EQ(ilosci.back(), Troj2Z.Ilosc);
  // a call inside the loop, after the first hundred triangles, already counts what they made
  EXPECT_GT(ilosci[ilosci.size() - 2], 0);
  EXPECT_LT(udzialy[udzialy.size() - 2], 100.0);
}

// The progress draws each calculation triangle's outline dotted in red; seen whole, where a
// triangle lies within two pixels each way, it is the pixel of its first vertex, each such pixel
// drawn once (the rows' runs together cover exactly those pixels); triangles outside the drawing
// area draw nothing. Three views of the same calculation: close (every triangle an outline),
// far (every triangle a pixel) and off to the side (nothing).
TEST_F(WykopNasypTest, ProgressDrawsOutlinesCloseAndOnePixelATriangleFarOff) {
  SiatkiPrzesuniete();
  std::string k;
  ObliczTroj2Z(k);
  ASSERT_GT(Troj2Z.Ilosc, 1000);
  const plat::TColor czerwony = plat::RGB(255, 0, 0);
  struct Widok {
    const char* opis;
    double srodek, skala;
  };
  for (const Widok v : {Widok{"close: 25 pixels a metre", 10.0, 40.0}, Widok{"far: 3 metres a pixel", 10.0, 3000.0},
                        Widok{"off to the side", 5000.0, 25.0}}) {
    SCOPED_TRACE(v.opis);
    SrodekWidokuX = SrodekWidokuY = v.srodek;
    SkalaWidoku = v.skala;
    bitmapa_.ClearCalls();
    NarysowaneTroj2Z() = 0;
    PokazPostepTroj2Z(0.5f);
    // what the triangles make of it, worked out here
    size_t obrysy = 0;
    std::vector<std::pair<int32_t, int32_t>> piksele;
    for (const TTroj2Z& t : Troj2Z) {
      const plat::Point a = EkranXY(t.P[0].X, t.P[0].Y), b = EkranXY(t.P[1].X, t.P[1].Y), c = EkranXY(t.P[2].X, t.P[2].Y);
      const int32_t x0 = std::min({a.x, b.x, c.x}), x1 = std::max({a.x, b.x, c.x});
      const int32_t y0 = std::min({a.y, b.y, c.y}), y1 = std::max({a.y, b.y, c.y});
      if (x1 < 0 || y1 < 0 || x0 >= 1000 || y0 >= 600) continue;
      if (x1 - x0 <= 1 && y1 - y0 <= 1) {
        if (a.x >= 0 && a.y >= 0 && a.x < 1000 && a.y < 600) piksele.emplace_back(a.x, a.y);
      } else {
        ++obrysy;
      }
    }
    std::sort(piksele.begin(), piksele.end());
    piksele.erase(std::unique(piksele.begin(), piksele.end()), piksele.end());
    size_t linie = 0;
    for (const plat::CanvasCall& c : bitmapa_.CallsOf(plat::CallKind::Polyline)) {
      EXPECT_EQ(c.pen.style, plat::PenStyle::Dot);
      EXPECT_EQ(c.pen.color, czerwony);
      EXPECT_EQ(c.points.size(), 4u);
      ++linie;
    }
    EXPECT_EQ(linie, obrysy);
    std::vector<std::pair<int32_t, int32_t>> narysowane;
    for (const plat::CanvasCall& c : bitmapa_.CallsOf(plat::CallKind::FillRect)) {
      EXPECT_EQ(c.brush.color, czerwony);
      EXPECT_EQ(c.rect.Height(), 1);
      for (int32_t x = c.rect.left; x < c.rect.right; ++x) narysowane.emplace_back(x, c.rect.top);
    }
    std::sort(narysowane.begin(), narysowane.end());
    EXPECT_EQ(narysowane, piksele);
    if (v.skala < 100.0 && v.srodek < 1000.0) {
      EXPECT_EQ(linie, static_cast<size_t>(Troj2Z.Ilosc));
    }
    if (v.skala > 100.0) {
      EXPECT_EQ(linie, 0u);
      EXPECT_GT(piksele.size(), 20u);
    }
    if (v.srodek > 1000.0) {
      EXPECT_EQ(linie + narysowane.size(), 0u);
    }
    // the box and its texts as before
    EXPECT_EQ(bitmapa_.CallsOf(plat::CallKind::TextOut).size(), 3u);
  }
}

// The level under the layer that the boundary-edge test takes through its grid is that of the
// plain scan over the whole set (the first triangle holding the point, a vertical face holding
// none), bit for bit, at points on and about every edge: at the corners, on the edges, 1e-13,
// 1e-9 and 1 - 2 cm to either side, and over a grid of the whole extent. Sets: a grid with
// layer thicknesses; the same at survey coordinates of seven digits; triangles over other
// triangles (before and after them in the list); vertical walls first and last; slivers down to
// a height of 1e-25; coordinates beyond 1e9; long thin triangles leaning across the rows; a
// triangle given twice. The search tries first the triangle that held the point before; and
// whatever triangle it is given to try first, it finds the same.
TEST(WykopNasypPoziom, TheEdgeTestsLevelUnderTheLayerIsThatOfTheScanOverTheSet) {
  auto f = [](double x, double y) { return 100.0 + 0.37 * std::sin(x * 1.3) + 0.21 * y; };
  // k x k cells of side a from (x0, y0), the diagonals alternating, every third triangle with a
  // layer of 0.2 m
  auto siatka = [&f](double x0, double y0, double a, int k) {
    for (int j = 0; j < k; ++j)
      for (int i = 0; i < k; ++i) {
        const double x = x0 + i * a, y = y0 + j * a;
        const TTypNawierzchni typ{(i + j) % 3 == 0 ? 0.2f : 0.0f, 'H', 0};
        auto dodaj = [&](XY p, XY q, XY r) { DodajTrojkat(TEREN, p, q, r, +f, typ); };
        if ((i + j) % 2 == 0) {
          dodaj({x, y}, {x + a, y}, {x + a, y + a});
          dodaj({x, y}, {x + a, y + a}, {x, y + a});
        } else {
          dodaj({x, y}, {x + a, y}, {x, y + a});
          dodaj({x + a, y}, {x + a, y + a}, {x, y + a});
        }
      }
  };
  auto trojkat = [&f](XY p, XY q, XY r, double dz = 0.0) {
    DodajTrojkat(TEREN, p, q, r, +[](double, double) { return 0.0; });
    TTrojkatNMT& t = TEREN.Trojkaty.back();
    TEREN.Punkty[static_cast<size_t>(t.Punkt1)].Z = f(p.x, p.y) + dz;
    TEREN.Punkty[static_cast<size_t>(t.Punkt2)].Z = f(q.x, q.y) - dz;
    TEREN.Punkty[static_cast<size_t>(t.Punkt3)].Z = f(r.x, r.y) + 2 * dz;
    TEREN.RogiZPunktow(t);
  };
  struct Zestaw {
    const char* nazwa;
    void (*buduj)(decltype(siatka)&, decltype(trojkat)&);
  };
  const Zestaw zestawy[] = {
      {"a grid with layers", [](auto& s, auto&) { s(0.0, 0.0, 1.0, 6); }},
      {"survey coordinates", [](auto& s, auto&) { s(5512345.67, 7401234.89, 0.7, 6); }},
      {"triangles over triangles",
       [](auto& s, auto& t) {
         t({0.5, 0.5}, {3.7, 1.1}, {1.2, 3.3}, 0.4);
         s(0.0, 0.0, 1.0, 4);
         t({1.5, 0.25}, {3.9, 3.6}, {0.3, 2.9}, -0.6);
       }},
      {"vertical walls",
       [](auto& s, auto& t) {
         t({2.0, 0.0}, {2.0, 4.0}, {2.0, 2.0}, 0.5);
         s(0.0, 0.0, 1.0, 4);
         t({0.0, 1.5}, {4.0, 1.5}, {1.0, 1.5}, -0.5);
         t({0.0, 0.0}, {4.0, 4.0}, {2.5, 2.5}, 0.3);
       }},
      {"slivers",
       [](auto& s, auto& t) {
         t({0.0, 1.0}, {10.0, 1.0}, {5.0, 1.0 + 1e-9}, 0.2);
         t({0.0, 2.0}, {10.0, 2.0}, {5.0, 2.0 - 1e-25}, -0.2);
         t({0.0, 3.0}, {10.0, 3.0 + 1e-12}, {20.0, 3.0 + 2e-12 + 1e-15}, 0.1);
         t({1.0, 0.0}, {1.0 + 1e-11, 8.0}, {1.0 - 1e-11, 4.0}, 0.3);
         s(0.0, 0.0, 2.0, 5);
       }},
      {"beyond 1e9", [](auto& s, auto&) { s(3e9, -2e9, 1.5, 4); }},
      // the same corners twice: the first one of the grid and one in its middle, the copy of
      // the latter first, another triangle's copy last with other levels
      {"a triangle twice",
       [](auto& s, auto& t) {
         t({2.0, 2.0}, {3.0, 2.0}, {3.0, 3.0}, 0.25);
         s(0.0, 0.0, 1.0, 4);
         t({0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}, -0.3);
       }},
      // long thin triangles leaning across the grid's rows, as between survey strings
      {"thin strips",
       [](auto&, auto& t) {
         for (int j = 0; j < 3; ++j)
           for (int i = 0; i < 12; ++i) {
             const double x = 0.5 * i, y = 6.0 * j, d = 0.05 * i;
             t({x, y + d}, {x + 0.5, y + d + 0.05}, {x + 0.1, y + 6.0 + d}, 0.1);
             t({x + 0.5, y + d + 0.05}, {x + 0.6, y + 6.05 + d}, {x + 0.1, y + 6.0 + d}, -0.1);
           }
       }},
  };
  for (const Zestaw& z : zestawy) {
    SCOPED_TRACE(z.nazwa);
    testy::CzystyModel();
    z.buduj(siatka, trojkat);
    std::vector<TPunktXY> p;
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (const TTrojkatNMT& tr : TEREN.Trojkaty) {
      const TRogiNMT t = TEREN.Rogi(tr);
      const XY v[3] = {{t.X1, t.Y1}, {t.X2, t.Y2}, {t.X3, t.Y3}};
      double sx = 0, sy = 0;
      for (int k = 0; k < 3; ++k) {
        const XY a = v[k], b = v[(k + 1) % 3];
        x0 = std::min(x0, a.x);
        y0 = std::min(y0, a.y);
        x1 = std::max(x1, a.x);
        y1 = std::max(y1, a.y);
        sx += a.x / 3;
        sy += a.y / 3;
        p.push_back({a.x, a.y});
        const double dl = std::hypot(b.x - a.x, b.y - a.y);
        if (dl == 0.0) continue;
        const double nx = -(b.y - a.y) / dl, ny = (b.x - a.x) / dl;
        for (double u : {0.1, 0.5, 0.9})
          for (double d : {0.0, 1e-13, -1e-13, 1e-9, -1e-9, 0.01, -0.01, 0.02, -0.02})
            p.push_back({a.x + u * (b.x - a.x) + d * nx, a.y + u * (b.y - a.y) + d * ny});
      }
      p.push_back({sx, sy});
    }
    for (int j = 0; j <= 41; ++j)
      for (int i = 0; i <= 41; ++i) p.push_back({x0 + (x1 - x0) * i / 41.0, y0 + (y1 - y0) * j / 41.0});
    std::vector<uint8_t> jest;
    std::vector<double> rz;
    RzedneSpoduKrawedzi(TEREN, p, jest, rz);
    ASSERT_EQ(jest.size(), p.size());
    size_t znalezione = 0;
    for (size_t i = 0; i < p.size(); ++i) {
      uint8_t j = 0;
      double xo = 0, yo = 0, r = 0;
      RzednaSpoduTEREN(p[i].X, p[i].Y, j, xo, yo, r);
      ASSERT_EQ(jest[i], j) << i << " " << p[i].X << " " << p[i].Y;
      if (j) {
        ASSERT_EQ(rz[i], r) << i;
        ++znalezione;
      }
    }
    EXPECT_GT(znalezione, p.size() / 2);
    EXPECT_LT(znalezione, p.size());
    // every point with every triangle of the set tried first (and with none)
    std::vector<TPunktXY> q;
    std::vector<int32_t> pierwszy;
    const int32_t n = TEREN.IloscTrojkatow;
    for (const TPunktXY& pk : p)
      for (int32_t t = -1; t < n; ++t) {
        q.push_back(pk);
        pierwszy.push_back(t);
      }
    std::vector<uint8_t> jestQ;
    std::vector<double> rzQ;
    RzedneSpoduKrawedzi(TEREN, q, jestQ, rzQ, &pierwszy);
    ASSERT_EQ(jestQ.size(), q.size());
    for (size_t i = 0; i < q.size(); ++i) {
      const size_t k = i / static_cast<size_t>(n + 1);
      ASSERT_EQ(jestQ[i], jest[k]) << k << " " << pierwszy[i];
      if (jest[k]) {
        ASSERT_EQ(std::bit_cast<uint64_t>(rzQ[i]), std::bit_cast<uint64_t>(rz[k])) << k << " " << pierwszy[i];
      }
    }
  }
}

}  // namespace
}  // namespace pelago
