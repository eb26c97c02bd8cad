#include <algorithm>
#include <cmath>
#include <array>
// The catalogue editor's logic over its grid texts: reading and showing, the check and the bevel
// rule, the row operations, renaming, the kerb page.
#include "tarvo2/sections/edytor_naw.h"

#include <gtest/gtest.h>

#include "common/text/numbers.h"
#include "pomoc.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/sections/nawierzchnie.h"

namespace tarvo2 {
namespace {

using namespace edytornaw;

class EdytorNaw : public ::testing::Test {
 protected:
  void SetUp() override {
    test::NowyStan();
    UstawSiatke(g);
  }
  void Wiersz(int32_t r, std::vector<std::string> t) {
    for (size_t c = 0; c < t.size(); ++c) g.SetCells(static_cast<int32_t>(c) + 1, r, t[c]);
  }
  void Kursor(int32_t c, int32_t r) {
    g.SetCol(c);
    g.SetRow(r);
  }
  plat::StringTable g;
  PolaNawierzchni p;
  txt::DecimalSeparatorGuard sep{','};
};

TEST_F(EdytorNaw, ReadingSkipsEmptyRowsAndMendsTheType) {
  Wiersz(2, {"nas", "4", "", "", "pb", "5"});
  p.Typ = "z";
  p.Nr = "12";
  p.Nazwa = "Jezdnia";
  CzytajSiatke(g, p);
  const DaneNawierzchni& n = NawierzchniaRobocza;
  EXPECT_EQ(p.Typ, "Z");
  EXPECT_EQ(n.Typ, 'X');
  EXPECT_EQ(n.Numer, 12);
  ASSERT_EQ(n.IloscWarstw, 1);
  EXPECT_EQ(n.Warstwy[0].Material, "NAS");
  EXPECT_FLOAT_EQ(n.H, 4.0f);
  EXPECT_EQ(n.IloscWarstwOds, 1);
  p.Nr = "x";
  p.Typ = "";
  CzytajSiatke(g, p);
  EXPECT_EQ(NawierzchniaRobocza.Numer, 1);
  EXPECT_EQ(NawierzchniaRobocza.Typ, 'N');
}

TEST_F(EdytorNaw, CheckNormalisesNamesAndReportsEachCell) {
  Wiersz(1, {"n as", "4.5", "", ""});
  Wiersz(2, {"BRAK", "x", "y", "1:0"});
  Wiersz(3, {"", "nie sprawdzane"});
  WynikSiatki w = SprawdzSiatke(g, false);
  EXPECT_EQ(g.Cells(1, 1), "NAS");
  EXPECT_EQ(g.Cells(2, 1), "4,5");
  EXPECT_FALSE(w.Ok);
  EXPECT_EQ(w.Linie, (std::vector<std::string>{"Nieprawidłowy (brak) materiał : BRAK na  poz. 2",
                                               "Nieprawidłowa grubość materiału : x na poz. 2",
                                               "Nieprawidłowa odsadzka : y na poz. 2",
                                               "Nieprawidłowy skos : 1:0 na poz. 2"}));
  EXPECT_EQ(w.Komunikat, w.Linie.back());
}

TEST_F(EdytorNaw, BevelMayNotPassTheStepsBelow) {
  Wiersz(1, {"NAS", "10", "0", "50%"});
  Wiersz(2, {"NAW", "6", "4", ""});
  EXPECT_TRUE(SprawdzSiatke(g, false).Ok);  // the rule holds for a stepped edge only
  WynikSiatki w = SprawdzSiatke(g, true);
  EXPECT_FALSE(w.Ok);
  EXPECT_EQ(w.Komunikat, "Skos materiału nie może przekraczać obrysu segmentu 50% na poz. 1");
  g.SetCells(3, 2, "5");
  EXPECT_TRUE(SprawdzSiatke(g, true).Ok);
}

TEST_F(EdytorNaw, ShownRecordReadsBackTheSame) {
  Wiersz(1, {"NAS", "4", "2", "1:2"});
  Wiersz(2, {"NAW", "6", "0", ""});
  p.Typ = "N";
  p.Nr = "7";
  p.Schodkowanie = true;
  CzytajSiatke(g, p);
  DaneNawierzchni n = NawierzchniaRobocza;
  n.Skosy[1] = {0.25, ' '};  // a plain-number bevel
  PolaNawierzchni q;
  plat::StringTable h;
  UstawSiatke(h);
  PokazNawierzchnie(n, h, q);
  EXPECT_EQ(h.Cells(4, 1), "1:2");
  EXPECT_FALSE(h.Cells(4, 2).empty());
  CzytajSiatke(h, q);
  EXPECT_DOUBLE_EQ(NawierzchniaRobocza.Skosy[1].Wartosc, 0.25);
  EXPECT_DOUBLE_EQ(NawierzchniaRobocza.Skosy[0].Wartosc, 0.5);
  EXPECT_FLOAT_EQ(NawierzchniaRobocza.Odsadzki[0], 2.0f);
  EXPECT_TRUE(NawierzchniaRobocza.Schodkowanie);
  EXPECT_EQ(q.Nr, "7");
}

TEST_F(EdytorNaw, RowOperationsWorkOnTheCursorsGroup) {
  for (int32_t r = 1; r <= 3; ++r) Wiersz(r, {"M" + std::to_string(r), "1", "", "", "O" + std::to_string(r), "2"});
  Kursor(4, 1);  // the bevel column moves the layer group
  EXPECT_EQ(WstawPozycje(g), "");
  EXPECT_EQ(g.Cells(1, 1), "");
  EXPECT_EQ(g.Cells(1, 2), "M1");
  EXPECT_EQ(g.Cells(5, 1), "O1");
  Kursor(5, 1);
  EXPECT_EQ(WstawPozycje(g), "");
  EXPECT_EQ(g.Cells(5, 2), "O1");
  UsunPozycje(g);
  EXPECT_EQ(g.Cells(5, 1), "O1");
  Kursor(1, 1);
  EXPECT_FALSE(PrzesunWGore(g));
  EXPECT_TRUE(PrzesunWDol(g));
  EXPECT_EQ(g.Row(), 2);
  EXPECT_EQ(g.Cells(1, 1), "M1");
  EXPECT_EQ(g.Cells(1, 2), "");
  Kursor(1, 10);
  EXPECT_FALSE(PrzesunWDol(g));
  // row 10 in use: an insert would push it out of the grid
  Wiersz(10, {"NAS", "4"});
  Kursor(1, 1);
  EXPECT_NE(WstawPozycje(g), "");
  EXPECT_EQ(g.Cells(1, 10), "NAS");
  DaneMaterialu m;
  m.Nazwa = "NAW";
  m.GruboscDomyslna = 8;
  EXPECT_NE(WstawMaterial(g, m), "");
  EXPECT_EQ(g.Cells(1, 1), "M1");
  g.SetCells(1, 10, "");
  g.SetCells(2, 10, "");
  g.SetCells(3, 1, "5");
  EXPECT_EQ(WstawMaterial(g, m), "");
  EXPECT_EQ(g.Cells(1, 1), "NAW");
  EXPECT_EQ(g.Cells(2, 1), "8,0");
  EXPECT_EQ(g.Cells(3, 1), "5");  // the row keeps its step
  EXPECT_EQ(g.Cells(1, 2), "M1");
  // a double click fills the first free row, or row 10 when all are full
  for (int32_t r = 1; r <= 10; ++r) Wiersz(r, {"X", "1"});
  MaterialDoPierwszegoWolnego(g, false, m);
  EXPECT_EQ(g.Cells(1, 10), "NAW");
}

TEST_F(EdytorNaw, AddButtonAndRenaming) {
  p.Typ = "N";
  p.Nr = "";
  EXPECT_EQ(NapisPrzyciskuDodaj(p), "Dodaj nawierzchnię");
  Wiersz(1, {"NAS", "4"});
  p.Nr = "12";
  p.Nazwa = "Jezdnia";
  std::string status, uwaga;
  EXPECT_EQ(DodajZSiatki(g, p, status, uwaga), "");
  EXPECT_EQ(status, "Dodano nawierzchnię : Jezdnia");
  EXPECT_EQ(uwaga, "");
  EXPECT_EQ(NapisPrzyciskuDodaj(p), "Zmień : N12");
  p.Nr = "13";
  EXPECT_EQ(DodajZSiatki(g, p, status, uwaga), "");
  p.Typ = " ";
  EXPECT_EQ(DodajZSiatki(g, p, status, uwaga), "Aby dodać nawierzchnię należy określić typ oraz numer.");
  ASSERT_EQ(KatalogNawierzchni.size(), 2u);
  EXPECT_EQ(ListaNawierzchni()[0], "N12  Jezdnia  0,04N");

  ProjektZmieniony = 0;
  EXPECT_EQ(PytanieNumeru(0), "Podaj nowy numer dla nawierzchni : N12.");
  EXPECT_EQ(ZmienNumerNawierzchni(0, "12", false), "Nie zmieniono nr nawierzchni.");
  EXPECT_EQ(ZmienNumerNawierzchni(0, "1000", false), "Numer musi zawierać się a przedziale <1,999>.");
  EXPECT_EQ(ZmienNumerNawierzchni(0, "13", false), "Istnieje już nawierzchnia o takim numerze.");
  EXPECT_EQ(ZmienNumerNawierzchni(0, "abc", false), "Nieprawidłowy numer nawierzchni.");
  EXPECT_EQ(ProjektZmieniony, 0);
  EXPECT_EQ(ZmienNumerNawierzchni(0, "999", false), "Zmieniono numer z 12  na 999 .");
  EXPECT_EQ(ProjektZmieniony, 1);
  EXPECT_EQ(ZmienTypNawierzchni(1, "p", false), "Niedopuszczalny typ nawierzchni.");
  KatalogNawierzchni[0].Typ = 'C';
  KatalogNawierzchni[0].Numer = 13;
  EXPECT_EQ(ZmienTypNawierzchni(1, " c ", false),
            "Istnieje już nawierzchnia o takim typie i numerze.");
  EXPECT_EQ(ZmienTypNawierzchni(1, "B", false), "Zmieniono typ z N  na B .");
  EXPECT_EQ(ZmienTypNawierzchni(1, "B", true), "Anulowano zmianę numeru nawierzchni.");
}

TEST_F(EdytorNaw, DescriptionOfAPavement) {
  Wiersz(1, {"NAS", "4", "2", "1:2"});
  p.Typ = "N";
  p.Nr = "5";
  p.Nazwa = "Chodnik";
  CzytajSiatke(g, p);
  const auto l = OpisNawierzchni(NawierzchniaRobocza);
  ASSERT_EQ(l.size(), 8u);
  EXPECT_EQ(l[2], "Nawierzchnia  : N5");
  EXPECT_EQ(l[4], "Nazwa : Chodnik   typ : 0,04N");
  EXPECT_EQ(l[6], "Warstwy H = 4,0");
  EXPECT_EQ(l[7], "1. NAS Warstwa ścieralna  (gr.= 4,0cm.)Ods. = 2,0  skos = 1:2");
}

TEST_F(EdytorNaw, KerbPage) {
  PolaKraweznika k;
  k.Typ = "";
  std::string status;
  EXPECT_EQ(DodajKrawZPol(k, status), "Aby dodać krawężnik należy określić typ oraz numer.");
  k.Typ = "K";
  k.Nr = "1000";
  EXPECT_EQ(DodajKrawZPol(k, status), "");
  EXPECT_EQ(status, "Numer krawężnika(obrzeża) musi zawierać się <1,999>");
  k.Nr = "1";
  k.Nazwa = "Mój";
  k.dy = "80";
  EXPECT_EQ(DodajKrawZPol(k, status), "");
  EXPECT_EQ(KraweznikRoboczy.dy, 50);
  EXPECT_EQ(KraweznikRoboczy.SzerokoscLawa, 15);
  EXPECT_EQ(ListaKraweznikow(), std::vector<std::string>{"K1  Mój"});
  k.dy = "-30";
  CzytajKraweznik(k);
  EXPECT_EQ(KraweznikRoboczy.dy, -20);
  k.dy = "x";
  CzytajKraweznik(k);
  EXPECT_EQ(KraweznikRoboczy.dy, 12);
  EXPECT_NE(DodajKraweznikiPodstawowe(), "");
  ProjektZmieniony = 0;
  UsunWszystkieKrawezniki();
  EXPECT_EQ(ProjektZmieniony, 1);
  EXPECT_EQ(DodajKraweznikiPodstawowe(), "");
  const auto l = ListaKraweznikow();
  ASSERT_EQ(l.size(), 9u);
  EXPECT_EQ(l[0].substr(0, 4), "K1  ");
  EXPECT_EQ(l[8].substr(0, 4), "O2  ");
  EXPECT_EQ(KraweznikRoboczy.Typ, 'O');

  DaneKraweznika d;
  d.Typ = 'K';
  DomyslnyKraweznik(d);
  EXPECT_EQ(d.SzerokoscLawa, 15);
  EXPECT_EQ(d.dy, 12);
  d.NaPlask = true;
  d.ZeSciekiem = true;
  DomyslnyKraweznik(d);
  EXPECT_EQ(d.SzerokoscLawa, 30);
  EXPECT_EQ(d.dy, 4);
  EXPECT_EQ(d.lh11, 0);
  EXPECT_EQ(d.ls1, 23);
  PolaKraweznika q;
  PokazKraweznik(d, q);
  EXPECT_EQ(q.kh2, "18");
  WyczyscPolaKraw(q);
  EXPECT_TRUE(q.ks1.empty());
}

}  // namespace
}  // namespace tarvo2

#include "common/platform/recording_canvas.h"
#include "tarvo2/sections/schemat_naw.h"

namespace tarvo2 {
namespace {

TEST(SchematNaw, FrameAndLeftEdgeFollowTheSteps) {
  plat::RecordingCanvas c(400, 300);
  TSchemat s;
  s.Plotno = &c;
  s.Rozmiar(400, 300);
  s.Domyslne();
  EXPECT_EQ(s.X0, 260);
  EXPECT_EQ(s.Y0, 150);
  DaneNawierzchni n;
  n.IloscWarstw = 0;
  RysujSchematNawierzchni(s, n);
  auto r = c.CallsOf(plat::CallKind::Rectangle);
  ASSERT_EQ(r.size(), 2u);  // the cleared surface and the red frame
  EXPECT_EQ(r[1].pen.color, plat::TColor{255});
  EXPECT_EQ(r[1].points[0].x, 260 - 180);
  EXPECT_EQ(r[1].points[1].x, 260);
  EXPECT_EQ(r[1].points[0].y, 150);
  EXPECT_EQ(r[1].points[1].y, 150);
  const auto l = c.CallsOf(plat::CallKind::LineTo);
  ASSERT_EQ(l.size(), 1u);  // the grey line from (0, 0) to (0, 0)
  EXPECT_EQ(l[0].points[1].x, 260);

  // steps summing to 51 move the left edge to -61; a layer is filled in its material's colour
  c.ClearCalls();
  n.IloscWarstw = 2;
  n.Warstwy[0] = {4.0f, "NAS"};
  n.Warstwy[1] = {10.0f, "BRAK"};
  n.Odsadzki[0] = 50;
  n.Odsadzki[1] = 1;
  n.H = 14;
  RysujSchematNawierzchni(s, n);
  r = c.CallsOf(plat::CallKind::Rectangle);
  ASSERT_GE(r.size(), 4u);
  EXPECT_EQ(r[1].points[0].x, 260 - 183);
  // not stepped: full-width layers from the lowest up, the unknown material red
  EXPECT_EQ(r[2].brush.color, plat::TColor{255});
  EXPECT_EQ(r[2].points[1].x, 260);
  EXPECT_EQ(r[3].brush.color, naw::KolorMaterialu("NAS"));
  EXPECT_EQ(r[3].points[0].y, 150);
  EXPECT_EQ(r[3].points[1].y, 150 + 12);
}

TEST(SchematNaw, KerbPartsAroundTheMiddle) {
  test::NowyStan();
  plat::RecordingCanvas c(400, 300);
  TSchemat s;
  s.Plotno = &c;
  s.Rozmiar(400, 300);
  s.Domyslne();
  naw::KraweznikiPodstawowe();
  RysujSchematKraw(s, KatalogKraweznikow[0]);
  EXPECT_EQ(s.X0, 200);
  // the body's top back corner (15, 0) gets the red dot of radius 2
  bool kropka = false;
  for (const auto& e : c.CallsOf(plat::CallKind::Ellipse))
    if (e.brush.color == plat::RGB(255, 0, 0) && e.points[0].x == 200 + 45 - 2 &&
        e.points[0].y == 150 - 2)
      kropka = true;
  EXPECT_TRUE(kropka);
}

// Dimension lines of a drawing: the main line of each dimension (5 pixels past its ends) in the
// pen colour, as (fixed coordinate, from, to) in pixels, with the texts in drawing order.
struct Wymiary {
  std::vector<std::array<int32_t, 3>> pion, poz;
  std::vector<std::string> teksty;
};
Wymiary WymiaryNaPlotnie(const plat::RecordingCanvas& c, plat::TColor kolor) {
  Wymiary w;
  const auto l = c.CallsOf(plat::CallKind::LineTo);
  // a main line counts when the crossbar of its first end follows it
  for (size_t i = 0; i + 1 < l.size(); ++i) {
    const auto& k = l[i];
    if (k.pen.color != kolor || k.pen.width != 1) continue;
    const auto a = k.points[0], b = k.points[1];
    const auto c0 = l[i + 1].points[0], c1 = l[i + 1].points[1];
    if (a.x == b.x && std::abs(b.y - a.y) > 6 && c0 == plat::Point{a.x - 3, a.y + 5} &&
        c1 == plat::Point{a.x + 3, a.y + 5})
      w.pion.push_back({a.x, a.y + 5, b.y - 5});
    if (a.y == b.y && std::abs(b.x - a.x) > 6 && c0 == plat::Point{a.x + 5, a.y - 3} &&
        c1 == plat::Point{a.x + 5, a.y + 3})
      w.poz.push_back({a.y, a.x + 5, b.x - 5});
  }
  for (const auto& t : c.CallsOf(plat::CallKind::TextOut)) w.teksty.push_back(t.text);
  return w;
}

TEST(SchematNaw, KerbDimensionChainsNameTheFields) {
  plat::RecordingCanvas c(400, 300);
  TSchemat s;
  s.Plotno = &c;
  s.Rozmiar(400, 300);
  s.Domyslne();
  DaneKraweznika k;
  k.Typ = 'K';
  DomyslnyKraweznik(k);  // upright, no gutter: ks1 4, ks2 11, kh1 12, kh2 18, ph1 5, lh2 10
  ASSERT_EQ(k.kh1, 12);
  RysujSchematKraw(s, k);
  // pixels of the schematic: origin in the middle, 3 per cm cut towards zero, y down
  auto X = [](double x) { return 200 + static_cast<int32_t>(std::trunc(3.0 * x)); };
  auto Y = [](double y) { return 150 + static_cast<int32_t>(std::trunc(3.0 * y)); };
  const Wymiary w = WymiaryNaPlotnie(c, plat::RGB(128, 128, 128));
  // values down the left at x -20 (kh1, kh2, ph1, lh2), their sum at -30; names at 45 and 60
  const std::vector<std::array<int32_t, 3>> pion = {
      {X(-20), Y(0), Y(12)},  {X(-20), Y(12), Y(30)}, {X(-20), Y(30), Y(35)},
      {X(-20), Y(35), Y(45)}, {X(-30), Y(0), Y(45)},  {X(45), Y(0), Y(12)},
      {X(45), Y(12), Y(30)},  {X(45), Y(30), Y(35)},  {X(45), Y(35), Y(45)},
      {X(60), Y(35 - 15), Y(35)}};
  EXPECT_EQ(w.pion, pion);
  // values along y -10 from -ls1 (ls1, ks1, ks2, ls2), the sum at -20; names at y 60
  const double l = -k.ls1;
  std::vector<std::array<int32_t, 3>> poz;
  for (double y : {-10.0, 60.0}) {
    double x = l;
    for (int32_t d : {k.ls1, k.ks1, k.ks2, k.ls2}) {
      poz.push_back({Y(y), X(x), X(x + d)});
      x += d;
    }
    if (y < 0) poz.push_back({Y(-20), X(l), X(x)});
  }
  EXPECT_EQ(w.poz, poz);
  for (const char* t : {"12", "18", "45", "kh1", "kh2", "ph1", "lh2", "lh12", "ls1", "ks1", "ks2", "ls2"})
    EXPECT_NE(std::find(w.teksty.begin(), w.teksty.end(), t), w.teksty.end()) << t;

  // a length of 0 leaves no dimension and no gap; the sum shrinks with it
  c.ClearCalls();
  k.ls2 = 0;
  RysujSchematKraw(s, k);
  const Wymiary w0 = WymiaryNaPlotnie(c, plat::RGB(128, 128, 128));
  ASSERT_EQ(w0.poz.size(), poz.size() - 2);
  EXPECT_EQ(w0.poz[3], (std::array<int32_t, 3>{Y(-20), X(l), X(l + k.ls1 + k.ks1 + k.ks2)}));

  // flat with a gutter: values at -30 (ks1, ks2, ph1, lh2), names at 60, lh12 and lh2 at 75
  c.ClearCalls();
  k = DaneKraweznika{};
  k.Typ = 'K';
  k.NaPlask = k.ZeSciekiem = true;
  DomyslnyKraweznik(k);
  RysujSchematKraw(s, k);
  const Wymiary wp = WymiaryNaPlotnie(c, plat::RGB(128, 128, 128));
  ASSERT_FALSE(wp.pion.empty());
  EXPECT_EQ(wp.pion[0], (std::array<int32_t, 3>{X(-30), Y(0), Y(k.ks1)}));
  const int32_t sciek = k.ks1 + k.ks2 + k.ph1;
  EXPECT_NE(std::find(wp.pion.begin(), wp.pion.end(),
                      std::array<int32_t, 3>{X(75), Y(sciek - k.lh12), Y(sciek)}),
            wp.pion.end());
  EXPECT_EQ(wp.poz.back()[0], Y(40));
}

TEST(SchematNaw, OffsetLayersGetTheirCalloutRightOfTheReferenceLine) {
  txt::SetDecimalSeparator(',');
  plat::RecordingCanvas c(400, 300);
  TSchemat s;
  s.Plotno = &c;
  s.Rozmiar(400, 300);
  s.Domyslne();
  DaneNawierzchni n;
  n.Schodkowanie = true;
  n.IloscWarstw = 1;
  n.Warstwy[0] = {10.0f, "NAS"};
  n.H = 10;
  n.onaw = 20;
  n.IloscWarstwOds = 2;
  n.WarstwyOds[0] = {4.0f, "NAS"};
  n.WarstwyOds[1] = {6.0f, "BRAK"};
  n.hods = 10;
  RysujSchematNawierzchni(s, n);
  auto X = [](double x) { return 260 + static_cast<int32_t>(std::trunc(3.0 * x)); };
  auto Y = [](double y) { return 150 + static_cast<int32_t>(std::trunc(3.0 * y)); };
  const Wymiary w = WymiaryNaPlotnie(c, plat::clBlack);
  // one mark per offset layer at x0 + 15 = 13, no total; the layer's own marks at -25 and -38
  std::vector<std::array<int32_t, 3>> ods;
  for (const auto& d : w.pion)
    if (d[0] == X(13)) ods.push_back(d);
  EXPECT_EQ(ods, (std::vector<std::array<int32_t, 3>>{{X(13), Y(0), Y(4)}, {X(13), Y(4), Y(10)}}));
  // the leader at x0 = -2 from above the rows down to the lowest offset layer's middle
  const double a = 24.0 / 3.0;
  bool prowadnica = false;
  for (const auto& k : c.CallsOf(plat::CallKind::LineTo))
    if (k.points[0] == plat::Point{X(-2), Y(-3 * a - 5)} && k.points[1] == plat::Point{X(-2), Y(10 - 3)})
      prowadnica = true;
  EXPECT_TRUE(prowadnica);
  // the rows' underlines run from x0 - 5 cm to x0 + 50 cm
  int32_t podkreslenia = 0;
  for (const auto& k : c.CallsOf(plat::CallKind::LineTo))
    if (k.points[0].x == X(-2 - 5.0) && k.points[1].x == X(-2 + 50.0) &&
        k.points[0].y == k.points[1].y)
      ++podkreslenia;
  EXPECT_EQ(podkreslenia, 2);
  // both thickness labels
  for (const char* t : {"4,0", "6,0"})
    EXPECT_NE(std::find(w.teksty.begin(), w.teksty.end(), t), w.teksty.end()) << t;
}

}  // namespace
}  // namespace tarvo2
