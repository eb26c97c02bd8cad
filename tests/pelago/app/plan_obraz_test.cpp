// The plan repaint draws through the plan's indexes what it drew by going over every list:
// images of the main window's drawing area compared pixel for pixel with the whole-list
// drawing (every item of every list, every shape through Qt), on a small model with every
// TEREN layer and on a generated model of 100,000 points, at zoom all and two zooms in.
#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "common/platform/dialogs.h"
#include "common/platform/qt/qt_canvas.h"
#include "pelago/app/form1.h"
#include "pelago/app/formularze.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/screen/indeks_rysunku.h"
#include "pelago/screen/teren_plan.h"
#include "pelago/surfaces/porty_nmt.h"
#include "pelago/surfaces/proj_z_trasy.h"
#include "pelago/surfaces/wykop_nasyp.h"

namespace pelago::app {
namespace {

namespace fs = std::filesystem;

class PlanObraz : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    folder_ = fs::temp_directory_path() / ("pelago_plan_" + std::to_string(rd()));
    fs::create_directories(folder_ / "Dane");
    std::error_code ec;
    fs::copy_file(fs::path(DROGI_DANE) / "Litery.Lzs", folder_ / "Dane/Litery.Lzs", ec);
    guard_.emplace(port_);
    form1_ = new TForm1(folder_.string() + "/");
    UtworzFormularze(form1_);
    form1_->show();
    QApplication::processEvents();
    form1_->RysT->setFixedSize(360, 240);
    QApplication::processEvents();
    ZmienneProg.NowyModel();
    wlpro.AktywnyTeren = 1;
    wlpro.rTEREN = 1;
  }
  void TearDown() override {
    PlanTylkoWidok() = true;
    plat::QtCanvas::SetSmallShapeShortcut(true);
    TrybyRysowania() = {};
    ZmienneProg.NowyModel();
    delete form1_;
    guard_.reset();
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  // The picture drawn as before the indexes (every item, every shape through Qt, one thread),
  // or as the program draws it (the indexes, the shapes written straight, `pasy_` bands of rows
  // on threads).
  QImage Obraz(bool tylkoWidok) {
    PlanTylkoWidok() = tylkoWidok;
    plat::QtCanvas::SetSmallShapeShortcut(tylkoWidok);
    PlanIloscPasow() = pasy_;
    form1_->RysujPlan();
    QImage im = form1_->BitmapaRysunku().Image().copy();
    PlanTylkoWidok() = true;
    plat::QtCanvas::SetSmallShapeShortcut(true);
    PlanIloscPasow() = 0;
    return im;
  }
  // The picture of the view (centre, metres per 1000 pixels) both ways; the number of pixels
  // that differ and the number that are not the background (so that the view is not empty).
  void Porownaj(double cx, double cy, double skala, const std::string& opis) {
    SrodekWidokuX = cx;
    SrodekWidokuY = cy;
    SkalaWidoku = skala;
    const QImage a = Obraz(false), b = Obraz(true);
    ASSERT_EQ(a.size(), b.size());
    // the drawing area (the bitmap may be larger: it keeps its size when the area shrinks)
    const int w = form1_->RysT->width(), h = form1_->RysT->height();
    ASSERT_LE(w, a.width());
    ASSERT_LE(h, a.height());
    int rozne = 0, rysunek = 0;
    const QRgb tlo = a.pixel(w / 2, 0);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        rozne += a.pixel(x, y) != b.pixel(x, y);
        rysunek += a.pixel(x, y) != tlo;
      }
    EXPECT_EQ(rozne, 0) << opis;

    EXPECT_GT(rysunek, 200) << opis << " " << w << "x" << h;
  }

  // A model of n x n points over a square of `bok` metres, each moved at random by up to a
  // third of the spacing, levels on a slope with noise; two triangles a cell with their lines
  // (the outer ones with a triangle on one side only: the boundary).
  static void Model(int32_t n, double bok, uint32_t ziarno) {
    TEREN.Oproznij();
    std::mt19937 g(ziarno);
    const double d = bok / (n - 1);
    std::uniform_real_distribution<double> u(-d / 3, d / 3), z(0.0, 2.0);
    for (int32_t j = 0; j < n; ++j)
      for (int32_t i = 0; i < n; ++i) {
        TPunktNMT p;
        p.X = i * d + u(g);
        p.Y = j * d + u(g);
        p.Z = 100.0 + 0.05 * p.X + z(g);
        TEREN.DodajPunkt(p);
      }
    // (the lines and triangles join their points: their ends and corners are the points')
    auto P = [&](int32_t i, int32_t j) -> const TPunktNMT& { return TEREN.Punkty[static_cast<size_t>(j * n + i)]; };
    auto numer = [&](const TPunktNMT& p) { return static_cast<int32_t>(&p - TEREN.Punkty.data()); };
    auto linia = [&](const TPunktNMT& a, const TPunktNMT& b, bool brzeg, bool uzytk) {
      TLiniaNMT l;
      l.PunktA = numer(a);
      l.PunktB = numer(b);
      TEREN.UstawKonce(l, {a.X, a.Y, a.Z, b.X, b.Y, b.Z});
      l.StronaUjemna = 1;
      l.StronaDodatnia = !brzeg;
      l.Uzytkownika = uzytk;
      TEREN.DodajLinie(l);
    };
    for (int32_t j = 0; j < n - 1; ++j)
      for (int32_t i = 0; i < n - 1; ++i) {
        const TPunktNMT &a = P(i, j), &b = P(i + 1, j), &c = P(i + 1, j + 1), &e = P(i, j + 1);
        for (int k = 0; k < 2; ++k) {
          TTrojkatNMT t;
          const TPunktNMT& q = k == 0 ? b : e;
          t.Punkt1 = numer(a);
          t.Punkt2 = numer(q);
          t.Punkt3 = numer(c);
          TEREN.UstawRogi(t, {a.X, a.Y, a.Z, q.X, q.Y, q.Z, c.X, c.Y, c.Z});
          t.Kolor = static_cast<int32_t>(plat::RGB(200 + (i * 7 + k * 20) % 50, 210, 190 + (j * 11) % 60));
          t.DoUsuniecia = (i * 31 + j * 17) % 97 == 0;
          TEREN.DodajTrojkat(t);
        }
        linia(a, b, j == 0, false);
        linia(a, e, i == 0, (i + j) % 13 == 0);
        linia(a, c, false, false);
        if (i == n - 2) linia(b, c, true, false);
        if (j == n - 2) linia(e, c, true, false);
      }
    ++LicznikZmianDanych;
  }

  int32_t pasy_ = 7;
  fs::path folder_;
  plat::ScriptedQuestionPort port_;
  std::optional<plat::QuestionPortGuard> guard_;
  TForm1* form1_ = nullptr;
};

// A small model with every TEREN layer: filled triangles (one selected), break lines, user lines,
// boundary, point markers and levels in the stroke font and in the screen font, numbers,
// descriptions, contours and the crosses of a triangle pick.
TEST_F(PlanObraz, SmallModelEveryLayerTheSamePictureAtEveryZoom) {
  Model(12, 110.0, 7);
  for (int32_t i = 0; i < TEREN.IloscPunktow; i += 5) TEREN.Punkty[static_cast<size_t>(i)].Opis = "pkt" + std::to_string(i);
  // contours: one piece along each tenth of the model, three levels
  for (int k = 0; k < 3; ++k) {
    TPoziomWarstwicy p;
    p.Rzedna = static_cast<float>(101 + k);
    p.Kolor = static_cast<int32_t>(plat::RGB(255 - 60 * k, 40 * k, 90));
    PoziomyWarstwic.Dodaj(p);
  }
  for (int k = 0; k < 40; ++k) {
    TOdcinekWarstwicy o;
    o.X1 = 2.7 * k; o.Y1 = 5 + k; o.X2 = 2.7 * k + 3; o.Y2 = 8 + k;
    o.Poziom = k % 3;
    Warstwice.Dodaj(o);
  }
  struct Ustawienie {
    const char* opis;
    bool staly, numery, opisy, warstwice, wybor;
  };
  for (const Ustawienie u : {Ustawienie{"stroke labels, contours, triangle pick", false, true, true, true, true},
                             Ustawienie{"screen labels", true, true, true, false, false}}) {
    wlT.rStalyTekst = u.staly;
    wlT.rNumery = u.numery;
    wlT.rOpisy = u.opisy;
    wlT.rWarstwice = u.warstwice;
    TrybyRysowania().WyborTrojkatow = u.wybor;
    const std::string o = u.opis;
    Porownaj(55, 55, 110.0 * 1000 / 200, o + ", all");
    Porownaj(75, 40, 110.0 * 1000 / 200, o + ", all, moved");
    Porownaj(30, 70, 40.0 * 1000 / 360, o + ", zoom 1");
    Porownaj(80, 12, 10.0 * 1000 / 360, o + ", zoom 2");
    // the program's drawing on one thread (no bands: a single core, DXF output)
    pasy_ = 1;
    Porownaj(30, 70, 40.0 * 1000 / 360, o + ", zoom 1, one thread");
    pasy_ = 7;
  }
  // the picture is drawn in bands indeed (not on one thread for want of a bitmap to split)
  PlanIloscPasow() = 7;
  form1_->RysujPlan();
  const int32_t n = TEREN.IloscTrojkatow;
  int32_t ile = 0;
  EXPECT_TRUE(DlaWidocznychWPasach(IndeksTrojkatow(TEREN, IndeksyPlanu().TrojkatyTEREN), n, 2.0,
                                   [&](plat::Canvas&, int32_t, int32_t) { return false; }));
  PlanWPasach() = false;
  EXPECT_FALSE(DlaWidocznychWPasach(IndeksTrojkatow(TEREN, IndeksyPlanu().TrojkatyTEREN), n, 2.0,
                                    [&](plat::Canvas&, int32_t, int32_t) { return ++ile > 0; }));
  PlanWPasach() = true;
  PlanIloscPasow() = 0;
  EXPECT_EQ(ile, 0);
}

// The design surface PROJ, active: its filled triangles, lines, boundary and the crosses of a
// triangle pick, over the grey TEREN.
TEST_F(PlanObraz, DesignSurfaceTheSamePictureAtEveryZoom) {
  Model(10, 90.0, 5);
  WspP = TEREN;
  for (auto& t : WspP.Trojkaty) t.Kolor = static_cast<int32_t>(plat::RGB(180, 220, 250));
  for (int32_t i = 0; i < WspP.IloscLinii; i += 7) WspP.Linie[static_cast<size_t>(i)].DoUsuniecia = 1;
  ++LicznikZmianDanych;
  wlpro.AktywnyTeren = 2;
  wlpro.rPROJ = 1;
  wlP.rTrojkaty = 1;
  TrybyRysowania().WyborTrojkatow = true;
  Porownaj(45, 45, 90.0 * 1000 / 200, "all");
  Porownaj(20, 60, 30.0 * 1000 / 360, "zoom 1");
  Porownaj(70, 10, 8.0 * 1000 / 360, "zoom 2");
}

// A generated model of 100,000 points (200,000 triangles, 300,000 lines) with the default
// switches: triangles of about 1, 11, 28 and 110 pixels.
TEST_F(PlanObraz, LargeModelTheSamePictureAtEveryZoom) {
  Model(317, 3000.0, 11);
  ASSERT_GE(TEREN.IloscPunktow, 100000);
  Porownaj(1500, 1500, 3100.0 * 1000 / 240, "all");
  // (the first view of a part: the indexes' grids made in the background after the picture of
  // all of it, or waited for)
  Porownaj(900, 2100, 300.0 * 1000 / 360, "zoom 1");
  // triangles of about 28 pixels, near the largest that the image canvas fills straight
  Porownaj(1200, 1300, 120.0 * 1000 / 360, "zoom 1.5");
  Porownaj(2400, 700, 30.0 * 1000 / 360, "zoom 2");
  // zoom all moved by a pan: most of the model in view
  Porownaj(1900, 1100, 3100.0 * 1000 / 240, "all, moved");
  // bands of a few rows: most shapes cross a band's edge
  pasy_ = 37;
  Porownaj(1500, 1500, 3100.0 * 1000 / 240, "all, 37 bands");
  Porownaj(900, 2100, 300.0 * 1000 / 360, "zoom 1, 37 bands");
}

// At zoom all (and at a pan that leaves most of the model in view) the triangles and the lines
// are drawn in contiguous pieces of their lists on threads, each piece but the first into a
// picture of its own laid over the bitmap in piece order: the picture is the one drawn on one
// thread, in 2 and 3 pieces, where the order of the items decides a pixel's colour (user lines in
// a colour of their own, every 13th triangle blue, three large triangles over the model at the
// start, middle and end of the list, through Qt). The bitmap is left with the pen, brush and pen
// position of the last piece that drew; a pen that mixes with what is under it draws no pieces.
TEST_F(PlanObraz, ZoomAllInPiecesOfTheListsTheSamePictureAsOneThread) {
  const DaneUstawieniaWyswietlaniaNMT ustawienia = wlT;
  wlT.KolorLinii = plat::RGB(90, 90, 90);
  wlT.KolorLiniiUzytk = plat::RGB(220, 30, 30);
  Model(150, 1500.0, 3);
  const plat::TColor niebieski = plat::RGB(40, 90, 200), zolty = plat::RGB(250, 230, 40);
  for (int32_t i = 0; i < TEREN.IloscTrojkatow; i += 13) TEREN.Trojkaty[static_cast<size_t>(i)].Kolor = static_cast<int32_t>(niebieski);
  const int32_t nt = TEREN.IloscTrojkatow;
  int32_t d = 0;
  for (int32_t i : {0, nt / 2, nt - 1}) {
    TTrojkatNMT& t = TEREN.Trojkaty[static_cast<size_t>(i)];
    const double x = 200.0 + 400.0 * d++;
    TEREN.UstawRogi(t, {x, 200.0, 0, x + 700.0, 300.0, 0, x + 200.0, 1300.0, 0});
    t.Kolor = static_cast<int32_t>(zolty);
  }
  ++LicznikZmianDanych;
  auto obraz = [&](int32_t kawalki) {
    PlanIloscPasow() = kawalki;
    form1_->RysujPlan();
    QImage im = form1_->BitmapaRysunku().Image().copy();
    PlanIloscPasow() = 0;
    return im;
  };
  const int w = form1_->RysT->width(), h = form1_->RysT->height();
  for (const auto& [cx, cy, opis] : {std::tuple{750.0, 750.0, "all"}, std::tuple{950.0, 600.0, "all, moved"}}) {
    SrodekWidokuX = cx;
    SrodekWidokuY = cy;
    SkalaWidoku = 1550.0 * 1000 / 240;
    const QImage jeden = obraz(1);
    // (the items whose order counts are in the picture)
    int uzytk = 0, nieb = 0, zolte = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const QRgb p = jeden.pixel(x, y);
        uzytk += p == qRgb(220, 30, 30);
        nieb += p == qRgb(40, 90, 200);
        zolte += p == qRgb(250, 230, 40);
      }
    EXPECT_GT(uzytk, 50) << opis;
    EXPECT_GT(nieb, 50) << opis;
    EXPECT_GT(zolte, 500) << opis;
    for (const int32_t kawalki : {2, 3}) {
      const QImage b = obraz(kawalki);
      int rozne = 0;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) rozne += jeden.pixel(x, y) != b.pixel(x, y);
      EXPECT_EQ(rozne, 0) << opis << ", " << kawalki << " pieces";
    }
  }
  // the pieces cover the places in order, each on its canvas; the bitmap keeps the last drawing
  // piece's brush and pen position (the third draws nothing)
  PlanIloscPasow() = 3;
  plat::Canvas& bitmapa = form1_->BitmapaRysunku();
  std::vector<std::pair<int64_t, int64_t>> zakresy(3);
  std::vector<const plat::Canvas*> plotna(3);
  EXPECT_TRUE(WKawalkachListy(10, [&](plat::Canvas& c, int32_t k, int64_t od, int64_t do_) {
    zakresy[static_cast<size_t>(k)] = {od, do_};
    plotna[static_cast<size_t>(k)] = &c;
    if (k == 2) return false;
    c.brush.color = plat::RGB(10, 20, 30 + k);
    const plat::Point p[3] = {{10, 10}, {20, 10}, {15, 20}};
    c.Polygon(p);
    c.MoveTo(5 + k, 7);
    return true;
  }));
  EXPECT_EQ(zakresy, (std::vector<std::pair<int64_t, int64_t>>{{0, 3}, {3, 6}, {6, 10}}));
  EXPECT_EQ(plotna[0], &bitmapa);
  EXPECT_NE(plotna[1], &bitmapa);
  EXPECT_EQ(bitmapa.brush.color, plat::RGB(10, 20, 31));
  EXPECT_EQ(bitmapa.PenPos().x, 6);
  bitmapa.pen.mode = plat::PenMode::Xor;
  EXPECT_FALSE(WKawalkachListy(10, [&](plat::Canvas&, int32_t, int64_t, int64_t) { return true; }));
  bitmapa.pen.mode = plat::PenMode::Copy;
  PlanIloscPasow() = 1;
  EXPECT_FALSE(WKawalkachListy(10, [&](plat::Canvas&, int32_t, int64_t, int64_t) { return true; }));
  PlanIloscPasow() = 0;
  wlT = ustawienia;
}

// At zoom all the triangles and lines take their corners' pixels from a list of the points'
// pixels made for the repaint: a point moved between two repaints of the same view, and a line
// and a triangle given ends and corners of their own (not their points'), are drawn where they
// are now. Each case puts its shape in the empty strip right of the model, whose column at
// x = 130 m shows nothing but that shape.
TEST_F(PlanObraz, ZoomAllDrawsLinesAndTrianglesWhereTheyAreNow) {
  struct Przypadek {
    const char* opis;
    std::function<void()> zmien;
  };
  const Przypadek przypadki[] = {
      {"a point moved", [] {
         // the last point but one of the sixth row, inside the boundary (the boundary's lines are
         // drawn from their ends): its lines and triangles reach x = 140
         TEREN.Punkty[static_cast<size_t>(5 * 12 + 10)].X = 140.0;
       }},
      {"a line with ends of its own", [] {
         TLiniaNMT& l = TEREN.Linie[0];
         TEREN.UstawKonce(l, {125.0, 20.0, 0, 135.0, 100.0, 0});
       }},
      {"a triangle with corners of its own", [] {
         TTrojkatNMT& t = TEREN.Trojkaty[0];
         TEREN.UstawRogi(t, {120.0, 30.0, 0, 140.0, 30.0, 0, 130.0, 90.0, 0});
       }},
  };
  for (const Przypadek& p : przypadki) {
    Model(12, 110.0, 7);
    SrodekWidokuX = SrodekWidokuY = 55;
    SkalaWidoku = 110.0 * 1000 / 200;
    auto kolumna = [&] {
      form1_->RysujPlan();
      const QImage im = form1_->BitmapaRysunku().Image();
      const int x = EkranX(130.0), h = form1_->RysT->height();
      // (inside the frame of the clearing rectangle)
      const QRgb tlo = im.pixel(x, 1);
      int rysunek = 0;
      for (int y = 1; y < h - 1; ++y) rysunek += im.pixel(x, y) != tlo;
      return rysunek;
    };
    EXPECT_EQ(kolumna(), 0) << p.opis;
    p.zmien();
    ++LicznikZmianDanych;
    EXPECT_GT(kolumna(), 0) << p.opis;
  }
}

// At zoom all the triangles and lines are read from packed copies of their lists kept from one
// repaint to the next: each change made through the lists (a colour, a mark for deletion, a
// user's line, a boundary, a corner or end moved to another point, a point moved, a shorter
// list), with no other sign of it, changes the picture, to the one drawn with every copy made
// afresh. The packed lines and triangles name their points by places in an order of the points
// by where they lie: a point added far off, which moves every other point's place and shows
// nothing itself, leaves the picture as it was.
TEST_F(PlanObraz, ZoomAllFollowsEveryChangeOfTheLists) {
  struct Przypadek {
    const char* opis;
    std::function<void()> zmien;
    bool widac = true;  // the change shows in the picture
  };
  const int32_t t0 = 2 * (11 * 5 + 4);  // the first triangle of the cell (4, 5), in the middle
  const int32_t l0 = 3 * (11 * 5 + 4);  // the first line of that cell
  const Przypadek przypadki[] = {
      {"a triangle marked for deletion", [&] { TEREN.Trojkaty[static_cast<size_t>(t0)].DoUsuniecia = 1; }},
      {"a triangle's colour", [&] { TEREN.Trojkaty[static_cast<size_t>(t0 + 1)].Kolor = static_cast<int32_t>(plat::RGB(0, 0, 255)); }},
      {"colours through the list's vector",
       [&] {
         for (TTrojkatNMT& t : TEREN.Trojkaty.Wlasny()) t.Kolor = static_cast<int32_t>(plat::RGB(0, 160, 0));
       }},
      {"a user's line", [&] { TEREN.Linie[static_cast<size_t>(l0 + 2)].Uzytkownika = 1; }},
      {"a boundary line", [&] { TEREN.Linie[static_cast<size_t>(l0 + 2)].StronaDodatnia = 0; }},
      {"a triangle's corner at another point", [&] { TEREN.Trojkaty[static_cast<size_t>(t0)].Punkt3 = 11 * 12 + 11; }},
      {"a line's end at another point", [&] { TEREN.Linie.data()[l0].PunktB = 11 * 12 + 11; }},
      {"a point moved", [&] { TEREN.Punkty.data()[5 * 12 + 4].X += 4.0; }},
      {"fewer triangles and lines",
       [&] {
         TEREN.IloscTrojkatow -= 40;
         TEREN.IloscLinii -= 60;
       }},
      {"a point added far off",
       [&] {
         TPunktNMT p;
         p.X = 5000.0;
         p.Y = -5000.0;
         TEREN.DodajPunkt(p);
       },
       false},
  };
  for (const Przypadek& p : przypadki) {
    Model(12, 110.0, 7);
    wlT.rGranice = 1;
    SrodekWidokuX = SrodekWidokuY = 55;
    SkalaWidoku = 110.0 * 1000 / 200;
    const QImage przed = Obraz(true);
    p.zmien();
    const QImage po = Obraz(true);
    if (p.widac)
      EXPECT_NE(po, przed) << p.opis;
    else
      EXPECT_EQ(po, przed) << p.opis;
    // every copy made afresh
    TEREN.Punkty.Wlasny();
    TEREN.Linie.Wlasny();
    TEREN.Trojkaty.Wlasny();
    EXPECT_EQ(Obraz(true), po) << p.opis;
  }
}

// A pan with the mouse: the view follows each move, and the moves that came together are drawn
// once, when they have all been taken (at the view they reached); the release where the mouse
// last moved leaves that picture, a release elsewhere, or one that comes before that drawing,
// draws the view of the release, once; either way the picture is that of a redraw at the final
// view.
TEST_F(PlanObraz, PanDrawsTheMovesThatCameTogetherOnceAndTheReleaseOnlyWhereTheViewMoved) {
  Model(40, 400.0, 9);
  SrodekWidokuX = SrodekWidokuY = 200;
  SkalaWidoku = 400.0 * 1000 / 240;
  form1_->Przerysuj();
  auto& bitmapa = form1_->BitmapaRysunku();
  const plat::ShiftState srodkowy = plat::ssMiddle;
  struct Puszczenie {
    const char* opis;
    bool poRysunku;  // the moves drawn before the release
    int x, y;        // where the mouse is released
    bool rysuje;     // the release draws
  };
  const Puszczenie puszczenia[] = {
      {"where the mouse last moved", true, 150, 120, false},
      {"elsewhere", true, 160, 125, true},
      {"before the moves were drawn", false, 150, 120, true},
  };
  for (const Puszczenie& p : puszczenia) {
    SCOPED_TRACE(p.opis);
    const plat::Widok start = WidokPlanu();
    form1_->RysTMouseDown(plat::MouseButton::Middle, srodkowy, 100, 100);
    const int64_t rysunki = form1_->RysunkiPlanu();
    form1_->RysTMouseMove(srodkowy, 130, 110);
    form1_->RysTMouseMove(srodkowy, 150, 120);
    // the point under the mouse at the press follows it: 50 pixels right and 20 down
    const plat::Widok poRuchu = WidokPlanu();
    EXPECT_NEAR(poRuchu.cx, start.cx - 50 * start.s / 1000, 1e-9);
    EXPECT_NEAR(poRuchu.cy, start.cy + 20 * start.s / 1000, 1e-9);
    EXPECT_EQ(form1_->RysunkiPlanu(), rysunki);
    if (p.poRysunku) {
      QApplication::processEvents();
      EXPECT_EQ(form1_->RysunkiPlanu() - rysunki, 1);
    }
    // a mark on the picture: it stays only when the release draws nothing
    bitmapa.SetPixel(1, 1, plat::RGB(1, 2, 3));
    const int64_t przedPuszczeniem = form1_->RysunkiPlanu();
    form1_->RysTMouseUp(plat::MouseButton::Middle, 0, p.x, p.y);
    QApplication::processEvents();
    EXPECT_EQ(bitmapa.GetPixel(1, 1) == plat::RGB(1, 2, 3), !p.rysuje);
    EXPECT_EQ(form1_->RysunkiPlanu() - przedPuszczeniem, p.rysuje ? 1 : 0);
    EXPECT_EQ(WidokPlanu().cx == poRuchu.cx && WidokPlanu().cy == poRuchu.cy, p.x == 150);
    bitmapa.SetPixel(1, 1, plat::clWhite);
    const QImage poPuszczeniu = bitmapa.Image().copy();
    form1_->Przerysuj();
    const QImage przerysowany = bitmapa.Image().copy();
    int rozne = 0;
    for (int y = 2; y < form1_->RysT->height(); ++y)
      for (int x = 0; x < form1_->RysT->width(); ++x) rozne += poPuszczeniu.pixel(x, y) != przerysowany.pixel(x, y);
    EXPECT_EQ(rozne, 0);
  }
}

// Mouse moves of a pan queued together (the drawing of a large model takes longer than the
// moves' interval): one drawing for them all, at the view of the last one.
TEST_F(PlanObraz, PanMovesQueuedTogetherDrawOnce) {
  Model(40, 400.0, 9);
  SrodekWidokuX = SrodekWidokuY = 200;
  SkalaWidoku = 400.0 * 1000 / 240;
  form1_->Przerysuj();
  const plat::Widok start = WidokPlanu();
  form1_->RysTMouseDown(plat::MouseButton::Middle, plat::ssMiddle, 100, 100);
  const int64_t rysunki = form1_->RysunkiPlanu();
  for (int i = 1; i <= 10; ++i) {
    const QPointF q(100 + 7 * i, 100 + 3 * i);
    QCoreApplication::postEvent(form1_->RysT, new QMouseEvent(QEvent::MouseMove, q, form1_->RysT->mapToGlobal(q),
                                                              Qt::NoButton, Qt::MiddleButton, Qt::NoModifier));
  }
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  EXPECT_EQ(form1_->RysunkiPlanu() - rysunki, 1);
  EXPECT_NEAR(SrodekWidokuX, start.cx - 70 * start.s / 1000, 1e-9);
  EXPECT_NEAR(SrodekWidokuY, start.cy + 30 * start.s / 1000, 1e-9);
  form1_->RysTMouseUp(plat::MouseButton::Middle, 0, 170, 130);
  QApplication::processEvents();
  EXPECT_EQ(form1_->RysunkiPlanu() - rysunki, 1);
  EXPECT_FALSE(form1_->TrybPrzesuwania);
}

// The long steps (TIN generation, its quick redraw of the triangles, cut and fill, the design
// surface from the route) draw their progress on the drawing area's bitmap, and the drawing area
// is painted at once, inside the step, without the event loop running.
TEST_F(PlanObraz, ProgressOfLongStepsIsPaintedAtOnce) {
  int malowania = 0;
  form1_->RysT->onPaint = [&] { ++malowania; };
  form1_->RysT->odstepMalowaniaMs = 0;  // the loop counts as silent for the interval at once
  struct Krok {
    const char* opis;
    std::function<void()> f;
  };
  const Krok kroki[] = {
      {"TIN generation", [] { PortyNMT().PokazPostep(40, 10); }},
      {"TIN triangles", [] { PortyNMT().RysujTrojkatyPostep(); }},
      {"cut and fill", [] { PokazPostepTroj2Z(0.5f); }},
      {"design surface", [] { PokazPostepGenerowania(30, 0); }},
  };
  for (const Krok& k : kroki) {
    const int przed = malowania;
    form1_->BitmapaRysunku().Fill(plat::clWhite);
    k.f();
    EXPECT_EQ(malowania, przed + 1) << k.opis;
    // what was painted is the progress drawn on the bitmap
    EXPECT_NE(form1_->BitmapaRysunku().Image().pixel(7, 7), qRgb(255, 255, 255)) << k.opis;
  }
  form1_->RysT->onPaint = nullptr;
}

// The quick redraw of a generation brings the picture up to date by what was added since its
// last call: as the lines grow it gives the picture of a whole redraw pixel for pixel; added
// triangles are drawn, those drawn before are not drawn again; after the plan was drawn, or at
// another view, everything is drawn afresh.
TEST_F(PlanObraz, QuickRedrawOfGenerationDrawsWhatWasAdded) {
  Model(12, 110.0, 7);
  NMT = TEREN;
  const int32_t linie = NMT.IloscLinii, trojkaty = NMT.IloscTrojkatow;
  ASSERT_GT(trojkaty, 100);
  SrodekWidokuX = 55;
  SrodekWidokuY = 55;
  SkalaWidoku = 110.0 * 1000 / 200;
  auto obraz = [&] { return form1_->BitmapaRysunku().Image().copy(); };
  auto rozne = [&](const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < form1_->RysT->height(); ++y)
      for (int x = 0; x < form1_->RysT->width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
  };
  auto calosc = [&] {
    form1_->Przerysuj();
    form1_->RysujTrojkatyPostep();
    return obraz();
  };
  // the lines half: lines only
  NMT.IloscTrojkatow = 0;
  form1_->Przerysuj();
  for (const int32_t n : {0, linie / 3, linie / 2, linie}) {
    NMT.IloscLinii = n;
    form1_->RysujTrojkatyPostep();
  }
  const QImage poLiniach = obraz();
  EXPECT_EQ(rozne(poLiniach, calosc()), 0);
  EXPECT_GT(rozne(poLiniach, [&] { NMT.IloscLinii = 0; return calosc(); }()), 500);

  // the triangles half: a triangle drawn before and moved since stays where it was drawn
  NMT.IloscLinii = linie;
  NMT.IloscTrojkatow = trojkaty / 2;
  form1_->Przerysuj();
  form1_->RysujTrojkatyPostep();
  const QImage polowa = obraz();
  const TTrojkatNMT pierwszy = NMT.Trojkaty[0];
  TRogiNMT przesuniety = NMT.Rogi(0);
  for (double* x : {&przesuniety.X1, &przesuniety.X2, &przesuniety.X3}) *x += 60.0;
  NMT.UstawRogi(NMT.Trojkaty[0], przesuniety);
  NMT.IloscTrojkatow = trojkaty;
  form1_->RysujTrojkatyPostep();
  const QImage wszystkie = obraz();
  EXPECT_GT(rozne(polowa, wszystkie), 500);  // the new half is drawn
  const plat::Point stary = EkranXY(NMT.Rogi(pierwszy).XS(), NMT.Rogi(pierwszy).YS());
  const QRgb wypelnienie = qRgb(210, 210, 210);
  EXPECT_EQ(wszystkie.pixel(stary.x, stary.y), wypelnienie);
  // a whole redraw draws the moved triangle at its new place only
  const QImage nowy = calosc();
  EXPECT_GT(rozne(wszystkie, nowy), 0);
  NMT.Trojkaty[0] = pierwszy;

  // another view: drawn afresh
  NMT.IloscLinii = linie / 2;
  NMT.IloscTrojkatow = 0;
  form1_->Przerysuj();
  form1_->RysujTrojkatyPostep();
  SkalaWidoku *= 2;
  NMT.IloscLinii = linie;
  form1_->RysujTrojkatyPostep();
  const QImage inny = obraz();
  EXPECT_EQ(rozne(inny, calosc()), 0);
  NMT.Oproznij();
}

// The generation's progress: every picture that reaches the screen carries the panel over the
// quick redraw of the model, with the last report's figures; within the interval of the drawing
// area's paints only the last report (the triangles at 100 %) reaches the screen at once, and the
// reports the screen does not show draw no panel.
TEST_F(PlanObraz, GenerationProgressPanelIsOnEveryPaintedPictureAndItsLastReportIsPainted) {
  Model(8, 70.0, 3);
  NMT = TEREN;
  form1_->Przerysuj();
  const QRgb panel = qRgb(0xC0, 0xC0, 0xC0);
  std::vector<QRgb> namalowane;  // the panel's pixel in each picture painted
  std::vector<QImage> obrazy;
  form1_->RysT->onPaint = [&] {
    namalowane.push_back(form1_->BitmapaRysunku().Image().pixel(6, 60));
    obrazy.push_back(form1_->BitmapaRysunku().Image().copy());
  };
  form1_->RysT->odstepMalowaniaMs = 0;
  PortyNMT().PokazPostep(0, 0);
  ASSERT_EQ(namalowane.size(), 1u);
  form1_->RysT->odstepMalowaniaMs = 100000;
  // not shown: the quick redraw draws the model, the panel is left for the next picture shown
  PortyNMT().PokazPostep(40, 0);
  PortyNMT().RysujTrojkatyPostep();
  EXPECT_NE(form1_->BitmapaRysunku().Image().pixel(6, 60), panel);
  PortyNMT().PokazPostep(100, 50);
  EXPECT_EQ(namalowane.size(), 1u);
  PortyNMT().PokazPostep(100, 100);
  ASSERT_EQ(namalowane.size(), 2u);
  // a quick redraw shown at once keeps the panel over the model, with the same figures
  form1_->RysT->odstepMalowaniaMs = 0;
  PortyNMT().RysujTrojkatyPostep();
  ASSERT_EQ(namalowane.size(), 3u);
  for (const QRgb p : namalowane) EXPECT_EQ(p, panel);
  int rozne = 0;
  for (int y = 5; y < 140; ++y)
    for (int x = 5; x < 300; ++x) rozne += obrazy[1].pixel(x, y) != obrazy[2].pixel(x, y);
  EXPECT_EQ(rozne, 0);
  form1_->RysT->onPaint = nullptr;
  form1_->RysT->odstepMalowaniaMs = 100;
  NMT.Oproznij();
}

}  // namespace
}  // namespace pelago::app
