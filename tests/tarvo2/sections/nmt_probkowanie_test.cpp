#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <tuple>
#include <utility>

#include "common/text/numbers.h"

#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/nmt_stan.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/sections/nmt_probkowanie.h"
#include "tests/tarvo2/sections/model_siatki.h"
#include "tests/tarvo2/sections/pomoc.h"

namespace tarvo2::nmt {
namespace {

class NmtProbkowanieTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyProjekt();
    test::NowyStan();
    txt::SetDecimalSeparator(',');  // as on a Polish system, whatever an earlier test left
  }
};

int32_t Punkt(double x, double y, double z) {
  PunktyNMT.push_back({x, y, z, false});
  return static_cast<int32_t>(PunktyNMT.size()) - 1;
}

void Trojkat(int32_t a, int32_t b, int32_t c, const std::string& naw = "") {
  TTrojkatModelu t;
  t.Pkt1 = a, t.Pkt2 = b, t.Pkt3 = c;
  t.Naw = naw;
  TrojkatyNMT.push_back(t);
  ZmienionoNMT();
}

void Linia(double x1, double y1, double z1, double x2, double y2, double z2) {
  TLiniaModelu l;
  UstawKonceLinii(l, {x1, y1, z1, x2, y2, z2});
  LinieNMT.push_back(l);
  ZmienionoNMT();
}

// A line of the model between two of its points (its ends are theirs).
void LiniaPunktow(int32_t a, int32_t b) {
  TLiniaModelu l;
  l.Pkt1 = a, l.Pkt2 = b;
  LinieNMT.push_back(l);
  ZmienionoNMT();
}

// Every side of every triangle a line of the model, once, as a generated model holds them.
void BokiJakoLinie() {
  std::set<std::pair<int32_t, int32_t>> byly;
  for (const TTrojkatModelu& t : TrojkatyNMT)
    for (const auto& [a, b] : {std::pair{t.Pkt1, t.Pkt2}, std::pair{t.Pkt2, t.Pkt3}, std::pair{t.Pkt3, t.Pkt1}})
      if (byly.insert(std::minmax(a, b)).second) LiniaPunktow(a, b);
}

// The test's own reading of the model's lines along the segment from (ax, ay) to (bx, by) (offsets
// s0 + the distance from A): the crossing with every line strictly inside both (Cramer's rule),
// its level straight along the line, and every end of a line within 1e-7 m of the segment inside
// it, its own level.
std::vector<std::pair<double, double>> LinieWzdluz(double ax, double ay, double bx, double by, double s0) {
  std::vector<std::pair<double, double>> w;
  std::set<std::tuple<double, double, double>> punkty;
  const double rx = bx - ax, ry = by - ay, L = std::hypot(rx, ry);
  for (const TLiniaModelu& l : LinieNMT) {
    const TKonceLinii k = KonceLinii(l);
    for (const auto& [x, y, z] : {std::tuple{k.X1, k.Y1, k.Z1}, std::tuple{k.X2, k.Y2, k.Z2}}) {
      const double o = ((x - ax) * rx + (y - ay) * ry) / L, h = ((y - ay) * rx - (x - ax) * ry) / L;
      if (std::fabs(h) < 1e-7 && o > 1e-7 && o < L - 1e-7 && punkty.insert({x, y, z}).second) w.push_back({s0 + o, z});
    }
    // A + u (B - A) = P + v (Q - P)
    const double sx = k.X2 - k.X1, sy = k.Y2 - k.Y1;
    const double den = rx * sy - ry * sx;
    if (std::fabs(den) < 1e-9 * L * std::hypot(sx, sy)) continue;
    const double u = ((k.X1 - ax) * sy - (k.Y1 - ay) * sx) / den;
    const double v = ((k.X1 - ax) * ry - (k.Y1 - ay) * rx) / den;
    if (u * L <= 1e-6 || (1 - u) * L <= 1e-6 || v <= 1e-6 || v >= 1 - 1e-6) continue;
    w.push_back({s0 + u * L, k.Z1 + v * (k.Z2 - k.Z1)});
  }
  std::sort(w.begin(), w.end());
  return w;
}

// The level at (x, y) of the plane through three points of the model, by barycentric weights.
double Baryc(double x, double y, int32_t i1, int32_t i2, int32_t i3) {
  const TPunktModelu &a = PunktyNMT[static_cast<size_t>(i1)], &b = PunktyNMT[static_cast<size_t>(i2)],
                     &c = PunktyNMT[static_cast<size_t>(i3)];
  const double d = (b.Y - c.Y) * (a.X - c.X) + (c.X - b.X) * (a.Y - c.Y);
  const double l1 = ((b.Y - c.Y) * (x - c.X) + (c.X - b.X) * (y - c.Y)) / d;
  const double l2 = ((c.Y - a.Y) * (x - c.X) + (a.X - c.X) * (y - c.Y)) / d;
  return l1 * a.Z + l2 * b.Z + (1.0 - l1 - l2) * c.Z;
}

constexpr double kPiTestu = 3.14159265358979323846;

// A plane z = 100 + 0.1 x + 0.02 y over [-50, 150] x [-50, 50] in two triangles.
double Plaszczyzna(double x, double y) { return 100.0 + 0.1 * x + 0.02 * y; }
void ModelPlaski() {
  const int32_t a = Punkt(-50, -50, Plaszczyzna(-50, -50));
  const int32_t b = Punkt(150, -50, Plaszczyzna(150, -50));
  const int32_t c = Punkt(150, 50, Plaszczyzna(150, 50));
  const int32_t d = Punkt(-50, 50, Plaszczyzna(-50, 50));
  Trojkat(a, b, c, "0,30H");
  Trojkat(a, c, d, "0,10N");
}

// A straight route of two vertices from (0, 0) eastwards to (100, 0), chainage 0 .. 100.
void TrasaProsta() {
  ZalomyDane.assign(2, {});
  ZalomyDane[1].WspY = 100.0;
  DaneUstawieniaTrasy.LiczbaZalomow = 2;
  OblTrasa.ObliczTrase();
  ASSERT_TRUE(DaneUstawieniaTrasy.TrasaPoprawna);
  ASSERT_DOUBLE_EQ(DaneUstawieniaTrasy.PrzesuniecieX, 0.0);
}

TEST_F(NmtProbkowanieTest, PunktWTrojkacieKrawedzieIWierzcholki) {
  struct P {
    double x, y;
    bool w;
  };
  const P p[] = {{0, 0, true},   {4, 0, true},  {0, 3, true},  {2, 0, true},  {2, 1.5, true},
                 {1, 1, true},   {-1e-9, 1, false}, {2.1, 1.5, false}, {5, 0, false}, {0, 0, true}};
  for (const auto& c : p) EXPECT_EQ(PunktWTrojkacieXY(c.x, c.y, 0, 0, 4, 0, 0, 3), c.w) << c.x << "," << c.y;
  // any vertex order
  EXPECT_TRUE(PunktWTrojkacieXY(2, 1.5, 0, 3, 4, 0, 0, 0));
  EXPECT_FALSE(PunktWTrojkacieXY(3, 3, 0, 3, 4, 0, 0, 0));
}

TEST_F(NmtProbkowanieTest, RzednaJakInterpolacjaBarycentryczna) {
  const int32_t a = Punkt(3, 1, 100), b = Punkt(17, 4, 104.5), c = Punkt(8, 12, 98.25);
  Trojkat(a, b, c, "0,30H");
  std::mt19937 g(7);
  std::uniform_real_distribution<double> u(0.0, 1.0);
  for (int i = 0; i < 200; ++i) {
    double l1 = u(g), l2 = u(g);
    if (l1 + l2 > 1.0) l1 = 1.0 - l1, l2 = 1.0 - l2;
    const double l3 = 1.0 - l1 - l2;
    const double x = l1 * 3 + l2 * 17 + l3 * 8, y = l1 * 1 + l2 * 4 + l3 * 12;
    TPunktZnaleziony p;
    PunktNaModelu(p, 1.5, x, y);
    ASSERT_TRUE(p.Jest);
    EXPECT_NEAR(p.z, l1 * 100 + l2 * 104.5 + l3 * 98.25, 1e-9);
    EXPECT_EQ(p.Naw, "0,30H");
    EXPECT_DOUBLE_EQ(p.Odl, 1.5);
  }
}

TEST_F(NmtProbkowanieTest, OstatniTrojkatNaLiscieDecydujeAStojacyPomijany) {
  const int32_t a = Punkt(0, 0, 10), b = Punkt(10, 0, 10), c = Punkt(0, 10, 10), d = Punkt(10, 10, 20);
  Trojkat(a, b, c, "0,30H");
  Trojkat(b, d, c, "0,20NNNNNN");  // shares the edge b-c; text cut to 7
  TPunktZnaleziony p;
  PunktNaModelu(p, 0, 5, 5);  // on the shared edge
  ASSERT_TRUE(p.Jest);
  EXPECT_EQ(p.Naw, "0,20NNN");
  PunktNaModelu(p, 0, 0, 0);
  EXPECT_EQ(p.Naw, "0,30H");
  PunktNaModelu(p, 0, 10.5, 5);
  EXPECT_FALSE(p.Jest);
  // a triangle standing on edge (collinear in plan) holds nothing and never divides by 0
  const int32_t e = Punkt(0, 0, 50), f = Punkt(5, 5, 60), h = Punkt(10, 10, 70);
  Trojkat(e, f, h, "0,00X");
  PunktNaModelu(p, 0, 2, 2);
  ASSERT_TRUE(p.Jest);
  EXPECT_EQ(p.Naw, "0,30H");
  EXPECT_NEAR(p.z, 10.0, 1e-12);
}

// The grids answer exactly what a scan of all triangles or of all lines gives.
TEST_F(NmtProbkowanieTest, IndeksJakPelnePrzeszukanie) {
  std::mt19937 g(2024);
  std::uniform_real_distribution<double> u(0.0, 500.0), r(-15.0, 15.0), z(90.0, 110.0);
  for (int i = 0; i < 3000; ++i) {
    const double x = u(g), y = u(g);
    const int32_t a = Punkt(x, y, z(g));
    const int32_t b = Punkt(x + r(g), y + r(g), z(g));
    const int32_t c = Punkt(x + r(g), y + r(g), z(g));
    Trojkat(a, b, c, std::to_string(i % 97));
  }
  for (int i = 0; i < 800; ++i) {
    const double x = u(g), y = u(g);
    Linia(x, y, z(g), x + 3 * r(g), y + 3 * r(g), z(g));
  }
  for (int i = 0; i < 20; ++i) Linia(u(g), u(g), z(g), u(g), u(g), z(g));  // break lines across the model
  auto pelne = [](double x, double y) {
    int32_t w = -1;
    for (size_t i = 0; i < TrojkatyNMT.size(); ++i) {
      const auto& t = TrojkatyNMT[i];
      const auto pl = PlaszczyznaTrojkata(t.Pkt1, t.Pkt2, t.Pkt3);
      const auto &a = WierzcholekNMT(t, 0), &b = WierzcholekNMT(t, 1), &c = WierzcholekNMT(t, 2);
      if (PunktWTrojkacieXY(x, y, a.X, a.Y, b.X, b.Y, c.X, c.Y) && std::fabs(pl.C) >= kMinC)
        w = static_cast<int32_t>(i);
    }
    return w;
  };
  std::vector<std::pair<double, double>> miejsca;
  for (int i = 0; i < 3000; ++i) miejsca.push_back({u(g), u(g)});
  for (size_t i = 0; i < TrojkatyNMT.size(); i += 7) {  // vertices and edge midpoints
    const auto &a = WierzcholekNMT(TrojkatyNMT[i], 0), &b = WierzcholekNMT(TrojkatyNMT[i], 1),
               &c = WierzcholekNMT(TrojkatyNMT[i], 2);
    miejsca.push_back({a.X, a.Y});
    miejsca.push_back({(b.X + c.X) / 2, (b.Y + c.Y) / 2});
  }
  int trafien = 0;
  for (const auto& [x, y] : miejsca) {
    const int32_t w = pelne(x, y);
    ASSERT_EQ(TrojkatNaModelu(x, y), w) << x << "," << y;
    trafien += w >= 0;
  }
  EXPECT_GT(trafien, 500);
  // the ground along segments: the samples a scan of every line gives, in the same order
  auto konce = [](int64_t i) {
    const TKonceLinii k = KonceLinii(LinieNMT[static_cast<size_t>(i)]);
    return geo::Krawedz{{k.X1, k.Y1, k.Z1}, {k.X2, k.Y2, k.Z2}};
  };
  size_t probek = 0;
  for (int i = 0; i < 300; ++i) {
    const double x1 = u(g), y1 = u(g);
    const double x2 = i % 3 == 0 ? x1 : u(g), y2 = u(g);
    PunktyOdczytuNMT.clear();
    PrzecieciaOdcinka(i % 2 == 0, 1.0, x1, y1, x2, y2);
    std::vector<geo::PunktOdcinka> wzor;
    geo::PowierzchniaNaOdcinku(konce, static_cast<int64_t>(LinieNMT.size()), {x2, y2}, {x1, y1}, 1.0,
                               kRegulyPrzekrojuNMT, wzor);
    ASSERT_EQ(PunktyOdczytuNMT.size(), wzor.size()) << i;
    probek += wzor.size();
    for (size_t k = 0; k < wzor.size(); ++k) {
      EXPECT_EQ(PunktyOdczytuNMT[k].Odl, static_cast<float>(i % 2 == 0 ? -std::fabs(wzor[k].Odl) : wzor[k].Odl));
      EXPECT_EQ(PunktyOdczytuNMT[k].Rz, static_cast<float>(wzor[k].Rz));
      EXPECT_EQ(PunktyOdczytuNMT[k].X, static_cast<float>(wzor[k].X));
    }
  }
  EXPECT_GT(probek, 3000u);
}

// A section reads the model's lines: the sides of its two triangles and a break line a metre
// under them. At chainage 60 the diagonal crosses the section 5 m left of the axis at the plane's
// level and the break line 8.57 m left at its own; at chainage 50 the diagonal passes through the
// axis point (no sample of its own there) and the break line crosses 2.86 m left. The ends and the
// axis come from the triangles.
TEST_F(NmtProbkowanieTest, PrzekrojPoprzecznyZLiniiModelu) {
  ModelPlaski();
  BokiJakoLinie();
  Linia(10, -20, 90, 80, 20, 98);
  TrasaProsta();
  test::DodajPrzekroj(60.0);
  test::DodajPrzekroj(50.0);
  OdczytajPrzekroj(0, WlasnosciNMT.odcMin, WlasnosciNMT.odcMax);
  SortujOdczyt();
  ASSERT_EQ(PunktyOdczytuNMT.size(), 5u);
  const auto& p = PunktyOdczytuNMT;
  // positive offsets lie right of the route (south of an eastward route)
  const double odl[] = {-10.0, -60.0 / 7.0, -5.0, 0.0, 10.0};
  const double rz[] = {Plaszczyzna(60.0, 10.0), 90.0 + 8.0 * 50.0 / 70.0, Plaszczyzna(60.0, 5.0),
                       Plaszczyzna(60.0, 0.0), Plaszczyzna(60.0, -10.0)};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(p[i].Odl, odl[i], 1e-5) << i;
    EXPECT_NEAR(p[i].Rz, rz[i], 1e-4) << i;
  }
  // each sample's text is the surface that starts at it (the diagonal splits the square)
  EXPECT_EQ(p[0].Naw, "0,10N");
  EXPECT_EQ(p[1].Naw, "0,10N");
  EXPECT_EQ(p[2].Naw, "0,30H");
  EXPECT_EQ(p[4].Naw, "0,30H");
  // an edge through the axis point itself gives no sample of its own
  OdczytajPrzekroj(1, -10, 10);
  SortujOdczyt();
  ASSERT_EQ(PunktyOdczytuNMT.size(), 4u);
  EXPECT_NEAR(PunktyOdczytuNMT[1].Odl, -20.0 / 7.0, 1e-5);
  EXPECT_NEAR(PunktyOdczytuNMT[1].Rz, 90.0 + 8.0 * 40.0 / 70.0, 1e-4);
  EXPECT_NEAR(PunktyOdczytuNMT[2].Odl, 0.0, 1e-6);
  // only the list mode, with an empty list: nothing
  WlasnosciNMT.TrybAUTO = false;
  WlasnosciNMT.TrybWSKAZ = true;
  OdczytajPrzekroj(0, -10, 10);
  EXPECT_TRUE(PunktyOdczytuNMT.empty());
  WlasnosciNMT.ListaOdc[0] = -2.5f;
  WlasnosciNMT.ListaOdc[1] = 4.0f;
  WlasnosciNMT.iListaOdc = 2;
  OdczytajPrzekroj(0, -10, 10);
  ASSERT_EQ(PunktyOdczytuNMT.size(), 2u);
  EXPECT_NEAR(PunktyOdczytuNMT[1].Rz, Plaszczyzna(60, -4), 1e-4);
  // into the section
  OdczytDoPrzekroju(0);
  EXPECT_EQ(TabelaPP[0].Teren.Ilosc, 2);
  EXPECT_FLOAT_EQ(TabelaPP[0].Teren.Pkt[1].Odc, -2.5f);
  EXPECT_EQ(TabelaPP[0].Teren.Pkt[2].Typ.Litera, 'H');
}

// The route's axis reads the model's lines: three strips of triangles across it, their sides the
// lines, at x = 30 and x = 60 and the middle strip's diagonal at x = 45; the levels are the lines'
// own, between their ends (the strips are no plane).
TEST_F(NmtProbkowanieTest, OsTrasyProsta) {
  const double xs[] = {-50, 30, 60, 150};
  const double zd[] = {100, 96, 80, 110}, zg[] = {100, 98, 84, 110};  // at y = -50 and y = 50
  int32_t d[4], g[4];
  for (int i = 0; i < 4; ++i) {
    d[i] = Punkt(xs[i], -50, zd[i]);
    g[i] = Punkt(xs[i], 50, zg[i]);
  }
  for (int i = 0; i < 3; ++i) {
    Trojkat(d[i], d[i + 1], g[i + 1]);
    Trojkat(d[i], g[i + 1], g[i]);
  }
  BokiJakoLinie();
  TrasaProsta();
  OdczytajOsTrasy();
  EXPECT_EQ(LiczbaWszystkichNMT, 5);
  SortujOdczyt();
  ASSERT_EQ(PunktyOdczytuNMT.size(), 5u);
  // the start and the end by barycentric weights in their triangles (the start below its strip's
  // diagonal, which passes x = -10 at y = 0, the end above it, at x = 105)
  const float pik[] = {0, 30, 45, 60, 100};
  const double rz[] = {Baryc(0, 0, d[0], d[1], g[1]), (zd[1] + zg[1]) / 2, (zd[1] + zg[2]) / 2, (zd[2] + zg[2]) / 2,
                       Baryc(100, 0, d[2], g[3], g[2])};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(PunktyOdczytuNMT[i].Odl, pik[i], 1e-4) << i;
    EXPECT_NEAR(PunktyOdczytuNMT[i].Rz, rz[i], 1e-4) << i;
  }
  WlasnosciNMT.Eliminacja = false;
  EliminujOdczytNiwelety(0.01f, 1.0f);
  OdczytDoTerenuNiwelety(true);
  ASSERT_EQ(wlTer.Liczba, 5);
  EXPECT_EQ(WierszeTerenu[1].Pik, "30,00");
  EXPECT_EQ(WierszeTerenu[3].Rze, "82,00");
  ASSERT_EQ(wlNiw.Liczba, 2);
  EXPECT_EQ(WierszeNiwelety[1].Pik, "100,00");
  EXPECT_EQ(WierszeNiwelety[1].R, "0,00");
}

// A wall 10 m high and 4 cm wide in plan, at survey coordinates, triangulated between its toe
// and its top (rungs 1 m long zig-zagging between them) with sloping floors on either side; every
// side of a triangle is a line of the model, as generation keeps them.
struct Sciana {
  std::vector<std::array<int32_t, 3>> trojkaty;

  // Where the barycentric weights of (x, y) in triangle t are all >= -1e-12: its level there.
  bool Rzedna(size_t t, double x, double y, double& z) const {
    const auto& r = trojkaty[t];
    const TPunktModelu &a = PunktyNMT[static_cast<size_t>(r[0])], &b = PunktyNMT[static_cast<size_t>(r[1])],
                       &c = PunktyNMT[static_cast<size_t>(r[2])];
    const double d = (b.Y - c.Y) * (a.X - c.X) + (c.X - b.X) * (a.Y - c.Y);
    const double l1 = ((b.Y - c.Y) * (x - c.X) + (c.X - b.X) * (y - c.Y)) / d;
    const double l2 = ((c.Y - a.Y) * (x - c.X) + (a.X - c.X) * (y - c.Y)) / d;
    if (l1 < -1e-12 || l2 < -1e-12 || 1.0 - l1 - l2 < -1e-12) return false;
    z = l1 * a.Z + l2 * b.Z + (1.0 - l1 - l2) * c.Z;
    return true;
  }
  bool Rzedna(double x, double y, double& z) const {
    for (size_t t = 0; t < trojkaty.size(); ++t)
      if (Rzedna(t, x, y, z)) return true;
    return false;
  }

  // The ground along A-B as (offset, level): A and B by barycentric weights, and the model's
  // lines read by the test (LinieWzdluz). Offsets are s0 + the distance from A. Every point lies on
  // the triangles, and nothing is missed: halfway between two neighbours the surface is their
  // chord.
  std::vector<std::pair<double, double>> Wzdluz(double ax, double ay, double bx, double by, double s0) const {
    std::vector<std::pair<double, double>> w = LinieWzdluz(ax, ay, bx, by, s0);
    const double L = std::hypot(bx - ax, by - ay);
    double z = 0.0;
    for (const auto& [o, rz] : w) {
      const double u = (o - s0) / L;
      EXPECT_TRUE(Rzedna(ax + u * (bx - ax), ay + u * (by - ay), z));
      EXPECT_NEAR(z, rz, 1e-6) << o;
    }
    if (Rzedna(ax, ay, z)) w.push_back({s0, z});
    if (Rzedna(bx, by, z)) w.push_back({s0 + L, z});
    std::sort(w.begin(), w.end());
    for (size_t k = 0; k + 1 < w.size(); ++k) {
      const double o = (w[k].first + w[k + 1].first) / 2, u = (o - s0) / L;
      const bool jest = Rzedna(ax + u * (bx - ax), ay + u * (by - ay), z);
      EXPECT_TRUE(jest);
      EXPECT_NEAR(z, (w[k].second + w[k + 1].second) / 2, 1e-6) << o;
    }
    return w;
  }
};

// Crossing that wall, a route and sections across it read every crossing of its lines, the three
// of the wall within five centimetres of each other, at the level of the triangles there.
TEST_F(NmtProbkowanieTest, TrasaIPrzekrojePrzezScianeLinii) {
  struct Przypadek {
    double dE, dN;  // the route's second vertex from its first (50 m)
    double kat;     // the wall's direction from the route's, degrees
  };
  for (const Przypadek c : {Przypadek{-40, -30, 60}, Przypadek{14, 48, 115}, Przypadek{48, -14, 75}}) {
    SCOPED_TRACE(testing::Message() << c.dE << " " << c.dN << " " << c.kat);
    ZmienneProg.NowyProjekt();
    test::NowyStan();
    ZalomyDane.assign(2, {});
    ZalomyDane[0].WspY = 7500123.4, ZalomyDane[0].WspX = 5800456.7;
    ZalomyDane[1].WspY = 7500123.4 + c.dE, ZalomyDane[1].WspX = 5800456.7 + c.dN;
    DaneUstawieniaTrasy.LiczbaZalomow = 2;
    OblTrasa.ObliczTrase();
    ASSERT_TRUE(DaneUstawieniaTrasy.TrasaPoprawna);
    const double pik0 = DaneUstawieniaTrasy.PikPoczatkowy;
    const TPunktXY p0 = OblTrasa.PunktTrasyNaPik(pik0), p1 = OblTrasa.PunktTrasyNaPik(pik0 + 50.0);
    const double ux = (p1.x - p0.x) / 50.0, uy = (p1.y - p0.y) / 50.0;
    ASSERT_NEAR(std::hypot(ux, uy), 1.0, 1e-6);
    const double a = c.kat * kPiTestu / 180.0;
    const double dx = ux * std::cos(a) - uy * std::sin(a), dy = ux * std::sin(a) + uy * std::cos(a);
    // the toe's point 0 lies 0.3 m along the wall before the route's crossing at chainage 25
    const double cx = p0.x + 25 * ux - 0.3 * dx, cy = p0.y + 25 * uy - 0.3 * dy;
    auto pkt = [&](double wzdluz, double w_poprzek, double z) {
      return Punkt(cx + wzdluz * dx - w_poprzek * dy, cy + wzdluz * dy + w_poprzek * dx, z);
    };
    std::map<int, int32_t> F, T, P, H;
    for (int i = -20; i <= 20; ++i) {
      F[i] = pkt(2 * i, -30, 98 + 0.03 * i);
      T[i] = pkt(2 * i, 0, 100 + 0.05 * std::sin(i));
    }
    for (int i = -20; i < 20; ++i) {
      P[i] = pkt(2 * i + 1, 0.04, 110 + 0.02 * i);
      H[i] = pkt(2 * i + 1, 30, 112 - 0.04 * i);
    }
    Sciana s;
    auto tr = [&](int32_t x, int32_t y, int32_t z) {
      Trojkat(x, y, z);
      s.trojkaty.push_back({x, y, z});
    };
    for (int i = -20; i < 20; ++i) {
      tr(F[i], F[i + 1], T[i + 1]);
      tr(F[i], T[i + 1], T[i]);
      tr(T[i], T[i + 1], P[i]);
      if (i + 1 < 20) {
        tr(T[i + 1], P[i + 1], P[i]);
        tr(P[i], P[i + 1], H[i + 1]);
        tr(P[i], H[i + 1], H[i]);
      }
    }
    BokiJakoLinie();
    auto porownaj = [](std::vector<TPunktOdczytuNMT> p, const std::vector<std::pair<double, double>>& w) {
      std::sort(p.begin(), p.end(), [](const auto& x, const auto& y) { return x.Odl < y.Odl; });
      ASSERT_EQ(p.size(), w.size());
      for (size_t k = 0; k < w.size(); ++k) {
        EXPECT_NEAR(p[k].Odl, w[k].first, 2e-5) << k;
        EXPECT_NEAR(p[k].Rz, w[k].second, 1e-4) << k;
      }
    };
    // the route
    OdczytajOsTrasy();
    const auto os = s.Wzdluz(p0.x, p0.y, p1.x, p1.y, pik0);
    // the three crossings of the wall lie within 5 cm of each other
    // (the rung's, the only one on the face, between the toe's and the top's)
    auto naScianie = [](const auto& q) { return q.second > 100.06 && q.second < 109.5; };
    ASSERT_EQ(std::count_if(os.begin(), os.end(), naScianie), 1);
    const auto sc = std::find_if(os.begin(), os.end(), naScianie);
    ASSERT_TRUE(sc > os.begin() && sc + 1 < os.end());
    EXPECT_LT(sc[1].first - sc[-1].first, 0.05);
    EXPECT_NEAR(std::min(sc[-1].second, sc[1].second), 100.0, 0.06);
    EXPECT_GT(std::max(sc[-1].second, sc[1].second), 109.5);
    EXPECT_GT(sc->second, 101.0);
    EXPECT_LT(sc->second, 109.0);
    porownaj(PunktyOdczytuNMT, os);
    // sections before and after the crossing, across the wall's face
    for (const double pik : {pik0 + 22.0, pik0 + 29.0}) {
      SCOPED_TRACE(pik);
      TabelaPP.clear();
      test::DodajPrzekroj(pik);
      OdczytajPrzekroj(0, -25, 25);
      // positive offsets lie right of the route
      const double ox = p0.x + (pik - pik0) * ux, oy = p0.y + (pik - pik0) * uy;
      auto w = s.Wzdluz(ox - 25 * uy, oy + 25 * ux, ox + 25 * uy, oy - 25 * ux, -25.0);
      double z = 0.0;
      ASSERT_TRUE(s.Rzedna(ox, oy, z));
      w.push_back({0.0, z});
      std::sort(w.begin(), w.end());
      EXPECT_GE(std::count_if(w.begin(), w.end(), [](const auto& q) { return q.second > 100.06 && q.second < 109.5; }), 1);
      porownaj(PunktyOdczytuNMT, w);
    }
  }
}

// A straight route of 60 m at survey coordinates, north-north-east.
void TrasaPomiaru() {
  ZalomyDane.assign(2, {});
  ZalomyDane[0].WspY = 7500321.25, ZalomyDane[0].WspX = 5800654.5;
  ZalomyDane[1].WspY = 7500321.25 + 20.0, ZalomyDane[1].WspX = 5800654.5 + 56.5685;
  DaneUstawieniaTrasy.LiczbaZalomow = 2;
  OblTrasa.ObliczTrase();
  ASSERT_TRUE(DaneUstawieniaTrasy.TrasaPoprawna);
}

// The samples (offset, level) in ascending offset against the test's own reading.
void PorownajProbki(std::vector<TPunktOdczytuNMT> p, const std::vector<std::pair<double, double>>& w) {
  std::sort(p.begin(), p.end(), [](const auto& x, const auto& y) { return x.Odl < y.Odl; });
  ASSERT_EQ(p.size(), w.size());
  for (size_t k = 0; k < w.size(); ++k) {
    EXPECT_NEAR(p[k].Odl, w[k].first, 2e-5) << k;
    EXPECT_NEAR(p[k].Rz, w[k].second, 1e-4) << k;
  }
}

// A section running along a surveyed line: a string of points on the section's own line, joined
// by lines, with strips of triangles on either side whose sides are lines. No line crosses the
// section inside (the string's own lie along it, the others end on it): each point of the string
// gives its own level, the ends and the axis (on the string's lines) theirs from the triangles.
TEST_F(NmtProbkowanieTest, PrzekrojWzdluzLiniiPomiaru) {
  TrasaPomiaru();
  const double pik = DaneUstawieniaTrasy.PikPoczatkowy + 31.7;
  test::DodajPrzekroj(pik);
  const TPunktXY o = OblTrasa.PunktTrasyNaPik(pik);
  const double teta = OblTrasa.KierunekTrasyNaPik(pik) + kPiTestu / 2.0;
  // the point at offset t (positive right of the route), and the route's direction
  auto xy = [&](double t) { return std::pair{o.x - t * std::cos(teta), o.y - t * std::sin(teta)}; };
  const double wx = -std::sin(teta), wy = std::cos(teta);
  const double t[] = {-13.0, -9.3, -7.1, -4.4, -2.2, 1.7, 3.9, 6.6, 8.8, 12.5};
  auto rz = [](double v) { return 101.0 + 0.8 * std::sin(v / 2.1) + 0.01 * v * v; };
  std::vector<int32_t> ciag, lewy, prawy;
  for (const double v : t) {
    const auto [x, y] = xy(v);
    ciag.push_back(Punkt(x, y, rz(v)));
    lewy.push_back(Punkt(x - 3.0 * wx, y - 3.0 * wy, 99.0 + 0.1 * v));
    prawy.push_back(Punkt(x + 3.0 * wx, y + 3.0 * wy, 103.0 - 0.1 * v));
  }
  for (size_t k = 0; k + 1 < ciag.size(); ++k) {
    Trojkat(ciag[k], ciag[k + 1], lewy[k + 1]);
    Trojkat(ciag[k], lewy[k + 1], lewy[k]);
    Trojkat(ciag[k], prawy[k], prawy[k + 1]);
    Trojkat(ciag[k], prawy[k + 1], ciag[k + 1]);
  }
  BokiJakoLinie();
  OdczytajPrzekroj(0, -10.0, 10.0);
  // the string's level at an offset, straight between its points
  auto naCiagu = [&](double v) {
    size_t k = 0;
    while (t[k + 1] < v) ++k;
    return rz(t[k]) + (rz(t[k + 1]) - rz(t[k])) * (v - t[k]) / (t[k + 1] - t[k]);
  };
  std::vector<std::pair<double, double>> w = {{-10.0, naCiagu(-10.0)}, {0.0, naCiagu(0.0)}, {10.0, naCiagu(10.0)}};
  for (const double v : t)
    if (std::fabs(v) < 10.0) w.push_back({v, rz(v)});
  std::sort(w.begin(), w.end());
  ASSERT_EQ(w.size(), 11u);
  PorownajProbki(PunktyOdczytuNMT, w);
}

// A model of break lines without triangles (a survey's strings and the lines across them, at
// survey coordinates): the route and a section read every crossing of its lines, at the lines'
// levels, and no end (nothing holds them); the samples write into the section.
TEST_F(NmtProbkowanieTest, ModelLiniiBezTrojkatow) {
  TrasaPomiaru();
  const double pik0 = DaneUstawieniaTrasy.PikPoczatkowy;
  const TPunktXY p0 = OblTrasa.PunktTrasyNaPik(pik0);
  const TPunktXY p1 = OblTrasa.PunktTrasyNaPik(DaneUstawieniaTrasy.PikKoncowy);
  // strings running east-south-east across the route, 4.3 m apart, a point every 2.9 m
  std::vector<std::vector<int32_t>> ciagi;
  for (int j = 0; j < 16; ++j) {
    std::vector<int32_t> c;
    for (int i = 0; i < 14; ++i) {
      const double u = -19.0 + 2.9 * i, v = -4.0 + 4.3 * j + 0.4 * std::sin(i);
      c.push_back(Punkt(p0.x + u * 0.96 + v * 0.28, p0.y - u * 0.28 + v * 0.96, 100.0 + 0.05 * u + 0.3 * std::cos(j + i)));
    }
    for (size_t i = 0; i + 1 < c.size(); ++i) LiniaPunktow(c[i], c[i + 1]);
    if (!ciagi.empty())
      for (size_t i = 0; i + 1 < c.size(); ++i) {
        LiniaPunktow(ciagi.back()[i], c[i + 1]);
        if (i % 3 == 0) LiniaPunktow(ciagi.back()[i], c[i]);
      }
    ciagi.push_back(std::move(c));
  }
  ASSERT_TRUE(TrojkatyNMT.empty());
  OdczytajOsTrasy();
  const auto os = LinieWzdluz(p0.x, p0.y, p1.x, p1.y, pik0);
  ASSERT_GT(os.size(), 20u);
  PorownajProbki(PunktyOdczytuNMT, os);
  // a section: the left half's offsets negative
  const double pik = pik0 + 23.4;
  test::DodajPrzekroj(pik);
  OdczytajPrzekroj(0, -10.0, 10.0);
  const TPunktXY o = OblTrasa.PunktTrasyNaPik(pik);
  const double teta = OblTrasa.KierunekTrasyNaPik(pik) + kPiTestu / 2.0;
  const double cx = std::cos(teta), cy = std::sin(teta);
  auto w = LinieWzdluz(o.x, o.y, o.x + 10.0 * cx, o.y + 10.0 * cy, 0.0);
  for (auto& q : w) q.first = -q.first;
  const auto prawa = LinieWzdluz(o.x, o.y, o.x - 10.0 * cx, o.y - 10.0 * cy, 0.0);
  w.insert(w.end(), prawa.begin(), prawa.end());
  std::sort(w.begin(), w.end());
  ASSERT_GT(w.size(), 4u);
  PorownajProbki(PunktyOdczytuNMT, w);
  SortujOdczyt();
  EXPECT_EQ(OdczytDoPrzekroju(0), 0);
  EXPECT_EQ(TabelaPP[0].Teren.Ilosc, static_cast<int32_t>(PunktyOdczytuNMT.size()));
}

std::vector<TPunktOdczytuNMT> Lista(std::initializer_list<std::tuple<float, float, const char*>> l) {
  std::vector<TPunktOdczytuNMT> v;
  for (const auto& [o, z, n] : l) v.push_back({o, z, 0, 0, n});
  return v;
}

TEST_F(NmtProbkowanieTest, PowtorkiISortowanie) {
  struct P {
    std::vector<TPunktOdczytuNMT> we;
    std::vector<float> wy;
  };
  const P p[] = {
      {Lista({{5, 1, ""}, {0, 1, ""}, {5.03f, 1.005f, ""}}), {0, 5.03f}},
      {Lista({{5, 1, ""}, {0, 1, ""}, {5.06f, 1.005f, ""}}), {0, 5, 5.06f}},
      {Lista({{5, 1, ""}, {5.03f, 1.005f, ""}}), {5, 5.03f}},  // two: never thinned
      {Lista({{0, 1, ""}, {5, 1, ""}, {5.03f, 1.02f, ""}}), {0, 5, 5.03f}},
  };
  for (const auto& c : p) {
    PunktyOdczytuNMT = c.we;
    SortujOdczyt();
    ASSERT_EQ(PunktyOdczytuNMT.size(), c.wy.size());
    for (size_t i = 0; i < c.wy.size(); ++i) EXPECT_FLOAT_EQ(PunktyOdczytuNMT[i].Odl, c.wy[i]);
  }
}

TEST_F(NmtProbkowanieTest, PrzerzedzaniePrzekroju) {
  struct P {
    float z;
    const char* tekst;
    size_t zostaje;
  };
  // the middle point 0.5 m from each neighbour: allowed 0.6 h + 0.4 h * 0.5 = 0.008
  const P p[] = {{100.007f, "0,30H", 4}, {100.0085f, "0,30H", 5}, {100.0f, "0,30N", 5}};
  for (const auto& c : p) {
    PunktyOdczytuNMT = Lista({{0, 100, "0,30H"}, {0.5f, c.z, c.tekst}, {1, 100, "0,30H"},
                              {2, 101, "0,30H"}, {3, 100, "0,30H"}});
    EliminujOdczytPrzekroju(0.01f, 1.0f);
    EXPECT_EQ(PunktyOdczytuNMT.size(), c.zostaje) << c.z;
    EXPECT_EQ(LiczbaNiwNMT, 5);
    EXPECT_EQ(LiczbaUsunietychNMT, static_cast<int32_t>(5 - c.zostaje));
  }
  // profile thinning keeps the removed points; the last two never go
  PunktyOdczytuNMT = Lista({{0, 100, ""}, {1, 100, ""}, {2, 100, ""}, {3, 100, ""}, {4, 100, ""}});
  WlasnosciNMT.Eliminacja = true;
  EliminujOdczytNiwelety(0.01f, 5.0f);
  EXPECT_EQ(LiczbaNiwNMT, 4);  // 1 goes, 2 is skipped after it, 3 is one of the last two
  EXPECT_EQ(LiczbaUsunietychNMT, 1);
  EXPECT_EQ(LiczbaNiwNMT + LiczbaUsunietychNMT, 5);
}

TEST_F(NmtProbkowanieTest, StoDwadziesciaProbekDoPrzekroju) {
  test::DodajPrzekroj(10);
  PunktyOdczytuNMT.clear();
  for (int i = 0; i < 120; ++i) PunktyOdczytuNMT.push_back({i * 0.5f - 30, 100, 0, 0, "0,30H"});
  EXPECT_EQ(OdczytDoPrzekroju(0), 20);
  EXPECT_EQ(TabelaPP[0].Teren.Ilosc, 100);
  EXPECT_FLOAT_EQ(TabelaPP[0].Teren.Pkt[100].Odc, 99 * 0.5f - 30);
  const auto notka = NotkaDanychZNMT(0);
  EXPECT_NE(notka[notka.size() - 2].find("pominięto 20"), std::string::npos);
}

// The level at x of a line of (position, level) rows, ascending (the test's own interpolation);
// a place within the rows' rounding (half a centimetre) past an end takes the end's level.
double NaLinii(const std::vector<std::pair<double, double>>& l, double x) {
  if (x < l.front().first && x > l.front().first - 0.006) return l.front().second;
  if (x > l.back().first && x < l.back().first + 0.006) return l.back().second;
  for (size_t j = 0; j + 1 < l.size(); ++j)
    if (x >= l[j].first && x <= l[j + 1].first) {
      const auto [x1, z1] = l[j];
      const auto [x2, z2] = l[j + 1];
      return x2 > x1 ? z1 + (z2 - z1) * (x - x1) / (x2 - x1) : z1;
    }
  ADD_FAILURE() << x << " outside the line " << l.front().first << " .. " << l.back().first;
  return 0.0;
}

// A road of 3.6 km over a model of its corridor: the samples of its axis are far more than the
// profile's terrain line holds even after the elimination; the line kept reaches the route's end
// and every sample of the model lies within the stated tolerance of it.
TEST_F(NmtProbkowanieTest, DlugaTrasaTerenDoKoncaWTolerancji) {
  ASSERT_TRUE(test::TrasaDluga());
  const auto& d = DaneUstawieniaTrasy;
  EXPECT_NEAR(d.PikKoncowy - d.PikPoczatkowy, 3600.0, 150.0);
  test::ModelSiatki m;
  m.x0 = std::floor(ZalomyTrasy[0].x) - 100.25;
  m.y0 = std::floor(ZalomyTrasy[0].y) - 100.25;
  m.WzdluzTrasy(30.0);
  m.Zbuduj();
  OdczytajOsTrasy();
  SortujOdczyt();
  const std::vector<TPunktOdczytuNMT> probki = PunktyOdczytuNMT;
  ASSERT_GT(probki.size(), 700u);
  for (const bool eliminacja : {true, false}) {
    SCOPED_TRACE(eliminacja ? "with the elimination" : "without the elimination");
    WlasnosciNMT.Eliminacja = eliminacja;
    EliminujOdczytNiwelety(0.01f, 1.0f);
    ASSERT_LE(PunktyNiwNMT.size(), static_cast<size_t>(MaxPunktowNiw));
    EXPECT_GT(PunktyNiwNMT.size(), static_cast<size_t>(MaxPunktowNiw) / 2);
    EXPECT_EQ(static_cast<size_t>(LiczbaNiwNMT + LiczbaUsunietychNMT), probki.size());
    const double hdop = HdopLimituNMT;
    EXPECT_GT(hdop, 0.0);
    EXPECT_LT(hdop, 0.5);
    EXPECT_EQ(OdczytDoTerenuNiwelety(true), 0);
    ASSERT_EQ(wlTer.Liczba, static_cast<int32_t>(PunktyNiwNMT.size()));
    std::vector<std::pair<double, double>> linia;
    for (const auto& w : WierszeTerenu) linia.push_back({txt::StrToFloatDef(w.Pik, -1e9), txt::StrToFloatDef(w.Rze, -1e9)});
    EXPECT_NEAR(linia.front().first, d.PikPoczatkowy, 0.006);
    EXPECT_NEAR(linia.back().first, d.PikKoncowy, 0.006);
    // the rows hold the project's decimals: half a unit of the last
    const double tol = hdop + 0.5 * std::pow(10.0, -wlNiw.Dokladnosc) + 1e-3;
    double najdalej = 0.0;
    for (const auto& q : probki) {
      double z = 0.0;
      ASSERT_TRUE(m.Rzedna(q.X, q.Y, z)) << q.Odl;
      EXPECT_NEAR(q.Rz, z, 1e-3) << q.Odl;  // the sample is the model's level at its place
      const TPunktXY o = OblTrasa.PunktTrasyNaPik(q.Odl);
      EXPECT_LT(std::hypot(o.x - q.X, o.y - q.Y), 0.02) << q.Odl;  // on the route
      const double r = std::fabs(NaLinii(linia, q.Odl) - z);
      EXPECT_LT(r, tol) << q.Odl;
      najdalej = std::max(najdalej, r);
    }
    EXPECT_GT(najdalej, 0.5 * hdop);  // the tolerance is what the thinning needed
  }
}

// A section line of 100 m over a fine model gives some 400 samples, more than a section holds:
// the section is thinned over its whole width (not cut at one side), every sample lies within
// the stated tolerance of its terrain, every change of surface stays, and the notes say so.
TEST_F(NmtProbkowanieTest, PrzekrojPonadLimitPrzerzedzonyNaCalejSzerokosci) {
  TrasaProsta();
  test::ModelSiatki m;
  m.g = 0.5;
  m.x0 = 40.25;
  m.y0 = -60.0;
  for (int i = 14; i < 25; ++i)
    for (int j = 8; j < 232; ++j) m.kwadraty.insert({i, j});
  m.Zbuduj([](double, double y) {
    return std::fabs(y) <= 3.5 ? "0,30N" : std::fabs(y) <= 5.0 ? "0,10G" : "0,00H";
  });
  test::DodajPrzekroj(50.0);
  for (const bool eliminacja : {true, false}) {
    SCOPED_TRACE(eliminacja ? "with the elimination" : "without the elimination");
    WlasnosciNMT.EliminacjaPP = eliminacja;
    OdczytajPrzekroj(0, -50.0, 50.0);
    SortujOdczyt();
    const std::vector<TPunktOdczytuNMT> probki = PunktyOdczytuNMT;
    ASSERT_GT(probki.size(), 300u);
    const double hdop = PrzerzedzOdczytPrzekroju();
    EXPECT_EQ(hdop, HdopLimituNMT);
    EXPECT_GT(hdop, 0.0);
    ASSERT_LE(PunktyOdczytuNMT.size(), static_cast<size_t>(MaxPktPrzekroju));
    EXPECT_EQ(static_cast<size_t>(LiczbaNiwNMT), probki.size());
    EXPECT_EQ(static_cast<size_t>(LiczbaUsunietychNMT), probki.size() - PunktyOdczytuNMT.size());
    const auto notka = NotkaDanychZNMT(0);
    EXPECT_NE(std::find(notka.begin(), notka.end(),
                        " Przekrój mieści 100 punktów: przerzedzono cały teren z hdop = " +
                            txt::FormatFloat("#0.000", hdop) +
                            " m (rzędne różnią się od odczytu z NMT mniej niż hdop)."),
              notka.end());
    EXPECT_EQ(OdczytDoPrzekroju(0), 0);
    const ListaPktPrzekroju& t = TabelaPP[0].Teren;
    ASSERT_EQ(t.Ilosc, static_cast<int32_t>(PunktyOdczytuNMT.size()));
    EXPECT_FLOAT_EQ(t.Pkt[1].Odc, -50.0f);
    EXPECT_FLOAT_EQ(t.Pkt[static_cast<size_t>(t.Ilosc)].Odc, 50.0f);
    std::vector<std::pair<double, double>> linia;
    for (int32_t k = 1; k <= t.Ilosc; ++k) linia.push_back({t.Pkt[static_cast<size_t>(k)].Odc, t.Pkt[static_cast<size_t>(k)].Rze});
    const double tol = hdop + 0.006;  // the terrain holds the project's two decimals
    for (size_t i = 0; i < probki.size(); ++i) {
      const auto& q = probki[i];
      double z = 0.0;
      ASSERT_TRUE(m.Rzedna(q.X, q.Y, z)) << q.Odl;
      EXPECT_NEAR(q.Rz, z, 1e-3) << q.Odl;
      EXPECT_LT(std::fabs(NaLinii(linia, q.Odl) - z), tol) << q.Odl;
      if (i == 0 || q.Naw == probki[i - 1].Naw) continue;
      // a change of surface: a point of the terrain at its offset, of its layer
      const auto k = std::find_if(linia.begin(), linia.end(),
                                  [&](const auto& p) { return std::fabs(p.first - q.Odl) < 0.006; });
      ASSERT_NE(k, linia.end()) << "the change at " << q.Odl;
      EXPECT_EQ(t.Pkt[static_cast<size_t>(k - linia.begin()) + 1].Typ.Litera, q.Naw.back()) << q.Odl;
    }
  }
}

TEST_F(NmtProbkowanieTest, UstawieniaDialogu) {
  TUstawieniaNMTTekst t;
  struct P {
    const char* min;
    const char* max;
    float oMin, oMax;
  };
  const P p[] = {{"5", "0,5", -5, 1}, {"abc", "x", -10, 10}, {"-2000", "12.5", -1000, 12.5f},
                 {"-5000", "5000", -1000, 1000}, {"-1000", "1000", -1000, 1000}};
  for (const auto& c : p) {
    t.OdcMin = c.min, t.OdcMax = c.max;
    ZapiszUstawienia(t);
    EXPECT_FLOAT_EQ(WlasnosciNMT.odcMin, c.oMin);
    EXPECT_FLOAT_EQ(WlasnosciNMT.odcMax, c.oMax);
  }
  t.Lista = {"3", "", "x", "-1,5", "2"};
  t.Tryb = 1;
  ZapiszUstawienia(t);
  EXPECT_EQ(WlasnosciNMT.iListaOdc, 3);
  EXPECT_FLOAT_EQ(WlasnosciNMT.ListaOdc[0], -1.5f);
  EXPECT_FLOAT_EQ(WlasnosciNMT.ListaOdc[2], 3.0f);
  EXPECT_TRUE(WlasnosciNMT.TrybAUTO && WlasnosciNMT.TrybWSKAZ);
  const auto w = PokazUstawienia();
  EXPECT_EQ(w.Tryb, 1);
  EXPECT_EQ(w.OdcMin, "-1000,00");
  EXPECT_EQ(w.Lista.size(), 3u);
}

}  // namespace
}  // namespace tarvo2::nmt

namespace tarvo2::nmt {
namespace {

// The chords along a clothoid end on the clothoid itself: an edge across the entry clothoid
// is crossed where the true curve (Fresnel integrals by quadrature) passes, within the chord's
// sagitta, and at its chainage along the curve.
TEST_F(NmtProbkowanieTest, CieciwyKlotoidyNaKrzywejFresnela) {
  ZalomyDane.assign(3, {});
  ZalomyDane[1].WspY = 400.0;
  ZalomyDane[2].WspY = 700.0;
  ZalomyDane[2].WspX = 300.0;  // a left turn of 45 degrees
  ZalomyDane[1].R = 300.0f;
  ZalomyDane[1].A1 = ZalomyDane[1].A2 = 150.0f;
  DaneUstawieniaTrasy.LiczbaZalomow = 3;
  OblTrasa.ObliczTrase();
  ASSERT_TRUE(DaneUstawieniaTrasy.TrasaPoprawna);
  const TZalomTrasy& z = ZalomyTrasy[1];
  ASSERT_TRUE(z.JestKlotoida);
  const double A = 150.0, L = A * A / 300.0;  // 75 m
  const TPunktXY p0 = OblTrasa.PunktTrasyNaPik(z.PikPK1);
  // the true clothoid from PK1 along +x (the straight runs east), turning left (+y)
  auto fresnel = [A](double s, double& x, double& y) {
    const int n = 2000;
    x = y = 0.0;
    for (int k = 0; k < n; ++k) {  // midpoint rule
      const double t = (k + 0.5) * s / n;
      x += std::cos(t * t / (2 * A * A)) * s / n;
      y += std::sin(t * t / (2 * A * A)) * s / n;
    }
  };
  // a vertical break line across the clothoid at 2/3 of its length
  double fx = 0, fy = 0;
  fresnel(2.0 * L / 3.0, fx, fy);
  const double X = p0.x + fx;
  ZmienneProg.KasujDaneNMT();
  // two strips of triangles meeting at x = X: their shared side, a line, runs across the clothoid
  const int32_t a = Punkt(X - 30, p0.y - 50, 10), b = Punkt(X, p0.y - 50, 10), c = Punkt(X + 30, p0.y - 50, 10),
                d = Punkt(X - 30, p0.y + 50, 20), e = Punkt(X, p0.y + 50, 20), f = Punkt(X + 30, p0.y + 50, 20);
  Trojkat(a, b, e);
  Trojkat(a, e, d);
  Trojkat(b, c, f);
  Trojkat(b, f, e);
  LiniaPunktow(b, e);
  PrzecieciaKlotoidy(50, z.PikPK1, z.PikKK1);
  const auto k = std::find_if(PunktyOdczytuNMT.begin(), PunktyOdczytuNMT.end(),
                              [X](const TPunktOdczytuNMT& p) { return std::fabs(p.X - X) < 1e-3; });
  ASSERT_NE(k, PunktyOdczytuNMT.end());
  EXPECT_EQ(std::count_if(PunktyOdczytuNMT.begin(), PunktyOdczytuNMT.end(),
                          [X](const TPunktOdczytuNMT& p) { return std::fabs(p.X - X) < 1.0; }),
            1);
  const auto& q = *k;
  // the true curve at x = X: by bisection on the arc length
  double lo = 0, hi = L;
  for (int i = 0; i < 60; ++i) {
    const double m = (lo + hi) / 2;
    fresnel(m, fx, fy);
    (p0.x + fx < X ? lo : hi) = m;
  }
  fresnel(lo, fx, fy);
  const double strzalka = (L / 50) * (L / 50) / (8 * 300.0);  // a chord's sagitta at the tightest
  EXPECT_NEAR(q.Y, p0.y + fy, strzalka + 1e-3);
  EXPECT_NEAR(q.Odl, z.PikPK1 + lo, 0.01);
  EXPECT_NEAR(q.Rz, 10.0 + 10.0 * (q.Y - (p0.y - 50)) / 100.0, 1e-3);
}

}  // namespace
}  // namespace tarvo2::nmt
