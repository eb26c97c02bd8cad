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
  std::string status;
  EXPECT_EQ(DodajZSiatki(g, p, status), "");
  EXPECT_EQ(status, "Dodano nawierzchnię : Jezdnia");
  EXPECT_EQ(NapisPrzyciskuDodaj(p), "Zmień : N12");
  p.Nr = "13";
  EXPECT_EQ(DodajZSiatki(g, p, status), "");
  p.Typ = " ";
  EXPECT_EQ(DodajZSiatki(g, p, status), "Aby dodać nawierzchnię należy określić typ oraz numer.");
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

}  // namespace
}  // namespace tarvo2
