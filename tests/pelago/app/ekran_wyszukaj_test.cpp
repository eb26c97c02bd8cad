// Picking on the drawing area: design objects and route vertices by pixel distance, the point
// searches, and the indexed picks of the working set against plain scans.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "common/platform/recording_canvas.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/screen/ekran_edit.h"

namespace pelago {
namespace {

// A view of one pixel per metre: column = x + 500, row = 500 - y.
class Wskazania : public ::testing::Test {
 protected:
  // Lists, view, ports and edit state are global, so each test starts from an empty model and the
  // same view. TEREN and NMT are emptied by calls of their own.
  void SetUp() override {
    ZmienneProg.NowyModel();
    TEREN.Oproznij();
    NMT.Oproznij();
    SrodekWidokuX = 0.0;
    SrodekWidokuY = 0.0;
    SkalaWidoku = 1000.0;
    PolSzerokosci = 500.0;
    PolWysokosci = 500.0;
    Ekran() = {&podglad_, &podglad_, 1000, 1000, nullptr, nullptr, {}, {}};
    OknoGlowne().Komunikat = [this](const std::string& t) { komunikaty_.push_back(t); };
    ResetujPortyEkranu();
    StanEdycjiEkranu() = {};
  }
  void TearDown() override {
    // Runs before the fixture's members are destroyed, so neither the canvas pointers nor the
    // message lambda outlive them.
    Ekran() = {};
    OknoGlowne() = {};
    ResetujPortyEkranu();
  }
  static int32_t K(double x) { return static_cast<int32_t>(x + 500); }
  static int32_t W(double y) { return static_cast<int32_t>(500 - y); }
  plat::RecordingCanvas podglad_{1000, 1000};
  std::vector<std::string> komunikaty_;
};

TPunktNMT P(double x, double y, double z) {
  TPunktNMT p;
  p.X = x;
  p.Y = y;
  p.Z = z;
  return p;
}

TGenTrojkat Trojkat(double x1, double y1, double x2, double y2, double x3, double y3) {
  TGenTrojkat t;
  t.Wierzcholki = {TPunktXYZ{x1, y1, 0}, TPunktXYZ{x2, y2, 0}, TPunktXYZ{x3, y3, 0}};
  return t;
}

constexpr double pi = 3.141592654;

TGenLinia Linia(double x1, double y1, double x2, double y2) {
  TGenLinia g;
  // The ends go into elements 1 and 2; element 0 is left at its default. An arc, by contrast,
  // keeps its centre in element 0.
  g.Punkty[1] = {x1, y1, 0};
  g.Punkty[2] = {x2, y2, 0};
  return g;
}

TGenLuk Luk(double xs, double ys, double r, double a1, double a2) {
  TGenLuk g;
  g.Punkty[0] = {xs, ys, 0};
  g.WartoscLuku = r;
  // Start and end angle in radians; the end may exceed 2 pi for an arc that crosses the zero
  // direction.
  g.ParaLuku = {a1, a2};
  return g;
}

TGenSiatka Siatka(double x1, double y1, double x2, double y2) {
  TGenSiatka g;
  // Two opposite corners are expanded to four, listed in order round the rectangle.
  g.Narozniki = {TPunktXYZ{x1, y1, 0}, TPunktXYZ{x2, y1, 0}, TPunktXYZ{x2, y2, 0}, TPunktXYZ{x1, y2, 0}};
  return g;
}

// Scenes: objects, a click, the kind and index picked, the distance and whether the click
// selects it for an edit command.
TEST_F(Wskazania, ObjectPicksByPixelDistanceKindOrderAndAngleRange) {
  // One scene with its click and expected pick. A miss is kind ' ', index -1 and distance 10000.
  // An object can be picked without being flagged: at 10 px the line is reported, but zaznaczony
  // is false.
  struct Przypadek {
    const char* nazwa;
    std::function<void()> scena;
    double x, y;
    char rodzaj;
    int32_t indeks;
    int32_t odl;
    bool zaznaczony;
  };
  // The arc clicks lie on the ring of radius 50: 30,40 gives the root of 900 + 1600 = 50 at about
  // 0.93 rad, within 0 to pi/2. Point 48,14 is at about 0.28 rad, outside 5.5 to 7.0 until 2 pi is
  // added, which gives 6.57. Point -50,2 is at about 3.10 and stays outside either way.
  const std::vector<Przypadek> przypadki = {
      {"9 px from a line selects", [] { GenLinie.Dodaj(Linia(0, 0, 100, 0)); }, 50, -9, 'L', 0, 9, true},
      {"10 px from a line does not", [] { GenLinie.Dodaj(Linia(0, 0, 100, 0)); }, 50, -10, 'L', 0, 10, false},
      {"line before a shape function at the same distance",
       [] {
         // The line at y = 0 and the function at 50,10 are both 5 px from the click at 50,5, so
         // the order of kinds decides.
         GenLinie.Dodaj(Linia(0, 0, 100, 0));
         FunkcjeCentralne.Dodaj({1, 50, 10, 0, 0, 0, 0, 'P'});
       },
       50, 5, 'L', 0, 5, true},
      {"central before linear shape function on a tie",
       [] {
         // The linear function is added first, yet the central one is expected, so the tie at 10
         // px does not depend on the order of adding.
         FunkcjeLiniowe.Dodaj(TFunkcjaKsztaltuLiniowa{0, 10, 0});
         FunkcjeCentralne.Dodaj({1, 0, 10, 0, 0, 0, 0, 'P'});
       },
       0, 0, 'F', 0, 10, false},
      {"the nearer of two lines, the later one",
       [] {
         // The click at y = 4 is 4 px from the first line and 1 px from the second, so index 1
         // wins on distance.
         GenLinie.Dodaj(Linia(0, 0, 100, 0));
         GenLinie.Dodaj(Linia(0, 5, 100, 5));
       },
       50, 4, 'L', 1, 1, true},
      {"arc ring inside its range", [] { GenLuki.Dodaj(Luk(0, 0, 50, 0, pi / 2)); }, 30, 40, 'A', 0, 0, true},
      {"arc ring outside its range is not picked", [&] { GenLuki.Dodaj(Luk(0, 0, 50, 0, pi / 2)); }, -50, 0, ' ', -1,
       10000, false},
      {"arc across 2pi takes a small angle", [] { GenLuki.Dodaj(Luk(0, 0, 50, 5.5, 7.0)); }, 48, 14, 'A', 0, 0, true},
      {"arc across 2pi refuses the far side", [] { GenLuki.Dodaj(Luk(0, 0, 50, 5.5, 7.0)); }, -50, 2, ' ', -1, 10000,
       false},
      {"inside a grid counts 9 px and selects it", [] { GenSiatki.Dodaj(Siatka(0, 0, 100, 100)); }, 50, 50, 'S', 0, 9,
       true},
      {"a line 5 px away wins over the grid around the click",
       [] {
         // A click inside a grid counts as 9 px, just under the selection limit, so the line at y
         // = 55, 5 px away, beats the grid that contains the click.
         GenSiatki.Dodaj(Siatka(0, 0, 100, 100));
         GenLinie.Dodaj(Linia(0, 55, 100, 55));
       },
       50, 50, 'L', 0, 5, true},
      {"inside a design triangle", [] { GenTrojkaty.Dodaj(Trojkat(0, 0, 100, 0, 0, 100)); },
       10, 10, 'T', 0, 9, true},
      {"roundabout ring reported, never flagged",
       [] {
         Ronda.Dodaj(TRondo{});
       },
       10.5, 3, 'R', 0, 0, false},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    // Empties the design lists between cases, so expected indices start from 0 and no flag is
    // carried over.
    ZmienneProg.NowyModel();
    p.scena();
    TObiektWskazany w;
    EkranEdit.ZaznaczObiekt(K(p.x), W(p.y), w);
    EXPECT_EQ(w.Rodzaj, p.rodzaj);
    EXPECT_EQ(w.Indeks, p.indeks);
    EXPECT_EQ(w.Odleglosc, p.odl);
    // Tells whether some object in these four lists was flagged; which object was picked is
    // checked by kind and index above.
    bool flaga = false;
    for (const auto& g : GenLinie) flaga = flaga || g.Zaznaczony;
    for (const auto& g : GenLuki) flaga = flaga || g.Zaznaczony;
    for (const auto& g : GenSiatki) flaga = flaga || g.Zaznaczony;
    for (const auto& g : GenTrojkaty) flaga = flaga || g.Zaznaczony;
    EXPECT_EQ(flaga, p.zaznaczony);
  }
}

TEST_F(Wskazania, SelectionStepIsAClickUpTo3MetresAndAWindowBeyondEitherWay) {
  GenLinie.Dodaj(Linia(0, 0, 100, 0));
  int32_t okna = 0;
  // The callback receives the running count and returns it increased: lines give 0 + 2 and
  // triangles 2 + 1, hence the 3 expected below. A callback that ignored n would lose the hits of
  // other lists.
  PortyEkranu().Listy[static_cast<size_t>(ListaGen::Linie)].ZaznaczOknem = [&](int32_t n) {
    ++okna;
    return n + 2;
  };
  PortyEkranu().Listy[static_cast<size_t>(ListaGen::Trojkaty)].ZaznaczOknem = [&](int32_t n) { return n + 1; };
  TStanEdycjiEkranu& s = StanEdycjiEkranu();
  s.TrybWyboru = 'G';
  // 3.0 m exactly: a click at the mouse-up position
  s.Naroznik1 = {50, 3, 0};
  s.Naroznik2 = {50, 0, 0};
  EXPECT_EQ(EkranEdit.Wyszukaj(K(50), W(3)), 1);
  EXPECT_EQ(okna, 0);
  EXPECT_EQ(komunikaty_.back(), "Znaleziono obiekt.");
  // longer, dragged to the left: the crossing rule, corners in order
  s.Naroznik1 = {60, 10, 0};
  s.Naroznik2 = {40, -10, 0};
  EXPECT_EQ(EkranEdit.Wyszukaj(K(40), W(-10)), 3);
  // The direction comes from x: from 60 to 40 gives 0, from 40 to 60 gives 1. The stored window
  // has its corners sorted whichever way the drag went.
  EXPECT_EQ(s.KierunekOkna, 0);
  EXPECT_EQ(OknoZaznaczenia.Min.X, 40);
  EXPECT_EQ(OknoZaznaczenia.Min.Y, -10);
  EXPECT_EQ(OknoZaznaczenia.Max.X, 60);
  EXPECT_EQ(OknoZaznaczenia.Max.Y, 10);
  EXPECT_EQ(komunikaty_.back(), "Znaleziono 3 obiektów.");
  // dragged to the right (and down): the wholly-inside rule
  s.Naroznik1 = {40, -10, 0};
  s.Naroznik2 = {60, 10, 0};
  EkranEdit.Wyszukaj(K(60), W(10));
  EXPECT_EQ(s.KierunekOkna, 1);
  // The two windows each called the line callback once; the click did not.
  EXPECT_EQ(okna, 2);
  // a click on nothing: no message, 0
  komunikaty_.clear();
  // Equal corners make this a click, and 300 px from the line nothing is in reach.
  s.Naroznik1 = s.Naroznik2 = {50, 300, 0};
  EXPECT_EQ(EkranEdit.Wyszukaj(K(50), W(300)), 0);
  EXPECT_TRUE(komunikaty_.empty());
  // route vertices by a window
  s.TrybWyboru = 'T';
  PortyEkranu().ZaznaczZalomyWOknie = [](int32_t n) { return n + 4; };
  s.Naroznik1 = {0, 0, 0};
  s.Naroznik2 = {10, 10, 0};
  EXPECT_EQ(EkranEdit.Wyszukaj(K(10), W(10)), 4);
  EXPECT_EQ(komunikaty_.back(), "Znaleziono 4 załomów trasy.");
}

TEST_F(Wskazania, PointSearchesTiesBoxAndEmptyList) {
  TPunktWskazany p;
  // Kind ' ' searches without drawing a readout; 'R' asks for one.
  EkranEdit.NajblizszyPunktTEREN(K(0), W(0), p, ' ');
  EXPECT_EQ(p.Znaleziony, 0);
  EXPECT_EQ(p.Indeks, -1);
  // two points at Manhattan distance 10: the earlier wins
  TEREN.DodajPunkt(P(10, 0, 1.5));
  TEREN.DodajPunkt(P(0, 10, 2.5));
  // Announces the change to the points before the next search.
  ZmienneProg.ZerowanieDanych("T", "test");
  EkranEdit.NajblizszyPunktTEREN(K(0), W(0), p, ' ');
  EXPECT_EQ(p.Indeks, 0);
  EXPECT_EQ(p.Znaleziony, 1);
  EXPECT_EQ(p.Z, 1.5);
  // 19 px in x is found, 20 px is not, though the point is still the nearest
  TEREN.Oproznij();
  // The limit is strict per axis: 19 is below 20 and passes. At 20 the found flag drops, but the
  // index still names the nearest point, so callers must check Znaleziony before using Indeks.
  TEREN.DodajPunkt(P(19, 0, 0));
  EkranEdit.NajblizszyPunktTEREN(K(0), W(0), p, ' ');
  EXPECT_EQ(p.Znaleziony, 1);
  TEREN.Punkty[0].X = 20;
  EkranEdit.NajblizszyPunktTEREN(K(0), W(0), p, ' ');
  EXPECT_EQ(p.Znaleziony, 0);
  EXPECT_EQ(p.Indeks, 0);
  // the snap entry: the truncated pixel distance and kind 'K'
  TEREN.Punkty[0] = P(3, 4, 7);
  EkranEdit.SnapPunktTEREN(K(0), W(0), p);
  EXPECT_EQ(p.Znaleziony, 1);
  EXPECT_EQ(p.Odleglosc, 5);
  EXPECT_EQ(p.Rodzaj, 'K');
  // the working set takes 50 px
  NMT.DodajPunkt(P(49, 0, 0));
  EkranEdit.NajblizszyPunktNMT(K(0), W(0), p);
  EXPECT_EQ(p.Znaleziony, 1);
}

TEST_F(Wskazania, PointReadoutShowsOnlyWhenFound) {
  TEREN.DodajPunkt(P(3, 4, 7));
  TPunktWskazany p;
  // The point is 97 and 96 px away, so the search fails and must leave the canvas untouched.
  EkranEdit.NajblizszyPunktTEREN(K(100), W(100), p, 'R');
  EXPECT_TRUE(podglad_.Calls().empty());
  EkranEdit.NajblizszyPunktTEREN(K(0), W(0), p, 'R');
  bool numer = false;
  for (const auto& c : podglad_.Calls())
    if (c.kind == plat::CallKind::TextOut && c.text == "numer = 0") numer = true;
  EXPECT_TRUE(numer);
}

// ---- indexed picks against plain scans -----------------------------------------------------------

struct Skan {
  // Finds the point with the least sum of pixel offsets. The strict comparison keeps the earlier
  // index on a tie, and the 64-bit sums leave room for points far outside the view.
  static int32_t Punkt(int32_t x, int32_t y, int32_t pole, bool& jest) {
    int32_t best = -1;
    int64_t bm = 0;
    for (int32_t i = 0; i < NMT.IloscPunktow; ++i) {
      const int64_t m = std::llabs(static_cast<int64_t>(x) - EkranX(NMT.Punkty[i].X)) +
                        std::llabs(static_cast<int64_t>(y) - EkranY(NMT.Punkty[i].Y));
      if (best < 0 || m < bm) {
        best = i;
        bm = m;
      }
    }
    // Only the nearest point is tested against the box. With a field of 50, a point at offsets 0
    // and 60 (sum 60) beats one at 45 and 45 (sum 90), so the result is not found although the
    // second would fit.
    jest = best >= 0 && std::abs(EkranX(NMT.Punkty[best].X) - x) < pole &&
           std::abs(EkranY(NMT.Punkty[best].Y) - y) < pole;
    return best;
  }
  static int32_t Linia(int32_t x, int32_t y) {
    int32_t best = -1;
    double bd = 10000000.0;
    for (int32_t i = 0; i < NMT.IloscLinii; ++i) {
      const TKonceNMT l = NMT.Konce(i);
      // The distance is measured between the ends as converted to pixels, not in metres. Rounding
      // can therefore create ties, which the earlier line wins.
      const double d = Funkcje.OdlegloscOdOdcinka(EkranX(l.XA), EkranY(l.YA), EkranX(l.XB), EkranY(l.YB), x, y);
      if (d < bd) {
        bd = d;
        best = i;
      }
    }
    // With no lines bd keeps its large start value, so an empty set also returns -1.
    return bd < 20 ? best : -1;
  }
  static int32_t Trojkat(int32_t x, int32_t y) {
    const double wx = EkranNaX(x), wy = EkranNaY(y);
    int32_t w = -1;
    for (int32_t i = 0; i < NMT.IloscTrojkatow; ++i) {
      const TRogiNMT t = NMT.Rogi(i);
      // No early exit: each hit overwrites the last, so of overlapping triangles the highest index
      // is returned.
      if (Funkcje.PunktWTrojkacieXY(wx, wy, t.X1, t.Y1, t.X2, t.Y2, t.X3, t.Y3)) w = i;
    }
    return w;
  }
};

void PorownajZeSkanem(std::mt19937& g, int32_t proby) {
  // Reaches 50 px past the canvas on both sides, so picks near and beyond the edge are compared
  // too.
  std::uniform_int_distribution<int32_t> px(-50, 1050);
  for (int32_t k = 0; k < proby; ++k) {
    const int32_t x = px(g), y = px(g);
    TPunktWskazany p;
    EkranEdit.NajblizszyPunktNMT(x, y, p);
    bool jest = false;
    const int32_t s = Skan::Punkt(x, y, 50, jest);
    ASSERT_EQ(p.Indeks, s) << x << "," << y;
    ASSERT_EQ(p.Znaleziony != 0, jest);
    TLiniaWskazana l;
    EkranEdit.NajblizszaLiniaNMT(x, y, l);
    const int32_t sl = Skan::Linia(x, y);
    ASSERT_EQ(l.Znaleziony != 0, sl >= 0) << x << "," << y;
    // Without a line within 20 px only the found flag is compared; the index is left open.
    if (sl >= 0) {
      ASSERT_EQ(l.Indeks, sl);
    }
    TTrojkatWskazany t;
    EkranEdit.TrojkatNMTPodKursorem(x, y, t);
    ASSERT_EQ(t.Indeks, Skan::Trojkat(x, y)) << x << "," << y;
  }
}

TEST_F(Wskazania, IndexedPicksMatchScansOnRandomSetsAndEqualGridsAtManyZooms) {
  // A fixed seed repeats the same engine sequence on every run. The generator is passed by
  // reference, so each zoom goes on with new clicks instead of repeating the first ones.
  std::mt19937 g(26);
  // random set: points, lines between them, overlapping triangles
  std::uniform_real_distribution<double> u(0.0, 400.0);
  for (int32_t i = 0; i < 2000; ++i) NMT.DodajPunkt(P(u(g), u(g), u(g)));
  std::uniform_int_distribution<int32_t> ip(0, 1999);
  for (int32_t i = 0; i < 1500; ++i) {
    const TPunktNMT& a = NMT.Punkty[ip(g)];
    const TPunktNMT& b = NMT.Punkty[ip(g)];
    TLiniaNMT l;
    TKonceNMT k;
    k.XA = a.X; k.YA = a.Y; k.XB = b.X; k.YB = b.Y;
    // Two lines in three are cut to 5 % of their length, so the set mixes short segments with ones
    // that may cross the whole area.
    if (i % 3) { k.XB = a.X + (b.X - a.X) * 0.05; k.YB = a.Y + (b.Y - a.Y) * 0.05; }
    NMT.UstawKonce(l, k);
    NMT.DodajLinie(l);
  }
  for (int32_t i = 0; i < 800; ++i) {
    TTrojkatNMT t;
    TRogiNMT r;
    r.X1 = u(g); r.Y1 = u(g);
    // The second corner lies at most 40 m and 20 m from the first, and the third at most 12 m and
    // 40 m, so the triangles are small and many overlap.
    r.X2 = r.X1 + u(g) * 0.1; r.Y2 = r.Y1 + u(g) * 0.05;
    r.X3 = r.X1 + u(g) * 0.03; r.Y3 = r.Y1 + u(g) * 0.1;
    NMT.UstawRogi(t, r);
    NMT.DodajTrojkat(t);
  }
  for (double skala : {1000.0, 400.0, 2500.0, 30.0}) {
    SCOPED_TRACE(skala);
    SkalaWidoku = skala;
    // The middle of the 0 to 400 m area, so each zoom looks at the data.
    SrodekWidokuX = 200;
    SrodekWidokuY = 200;
    PorownajZeSkanem(g, 400);
  }
  // an equal-spaced grid of points (ties everywhere) with its cell edges and triangles
  NMT.Oproznij();
  ZmienneProg.ZerowanieDanych("T", "test");
  // 40 by 40 points 5 m apart span 0 to 195 m, which is why the view below is centred on 97.5.
  for (int32_t j = 0; j < 40; ++j)
    for (int32_t i = 0; i < 40; ++i) NMT.DodajPunkt(P(i * 5.0, j * 5.0, 0));
  for (int32_t j = 0; j < 39; ++j)
    for (int32_t i = 0; i < 39; ++i) {
      const double x = i * 5.0, y = j * 5.0;
      TLiniaNMT a, b;
      // Each cell adds its lower and left edge, so neighbouring cells do not store the same edge
      // twice.
      NMT.UstawKonce(a, {x, y, 0, x + 5, y, 0});
      NMT.UstawKonce(b, {x, y, 0, x, y + 5, 0});
      NMT.DodajLinie(a);
      NMT.DodajLinie(b);
      TTrojkatNMT t1, t2;
      // Both triangles share the diagonal from the lower left to the upper right corner. A click
      // on it may lie in both, which exercises the rule that the later triangle wins.
      NMT.UstawRogi(t1, {x, y, 0, x + 5, y, 0, x + 5, y + 5, 0});
      NMT.UstawRogi(t2, {x, y, 0, x + 5, y + 5, 0, x, y + 5, 0});
      NMT.DodajTrojkat(t1);
      NMT.DodajTrojkat(t2);
    }
  for (double skala : {1000.0, 250.0, 100.0, 10.0}) {
    SCOPED_TRACE(skala);
    SkalaWidoku = skala;
    SrodekWidokuX = 97.5;
    SrodekWidokuY = 97.5;
    PorownajZeSkanem(g, 400);
  }
}

TEST_F(Wskazania, IndexFollowsAnEditOfAPoint) {
  NMT.DodajPunkt(P(0, 0, 0));
  NMT.DodajPunkt(P(100, 0, 0));
  TPunktWskazany p;
  // This first search runs on the old coordinates: point 1 is 10 px away and point 0 is 90 px
  // away.
  EkranEdit.NajblizszyPunktNMT(K(90), W(0), p);
  EXPECT_EQ(p.Indeks, 1);
  NMT.Punkty[1].X = 300;
  // The coordinate was written directly, so the change is announced before searching again. Point
  // 1 is now 210 px away, and an index kept from the first search would still answer 1.
  ZmienneProg.ZerowanieDanych("T", "test");
  EkranEdit.NajblizszyPunktNMT(K(90), W(0), p);
  EXPECT_EQ(p.Indeks, 0);
}

}  // namespace
}  // namespace pelago
