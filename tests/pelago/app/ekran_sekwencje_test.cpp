// Snapping, the point of a click, the point sequences that build design objects and the
// route, the screen edit commands and the typed point input.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/platform/recording_canvas.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/ekran_wprowadz.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/screen/ekran_edit.h"

namespace pelago {
namespace {

constexpr double kPi = 3.141592654;

// One pixel per metre: column = x + 500, row = 500 - y.
class Sekwencje : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyModel();
    TEREN.Oproznij();
    SrodekWidokuX = 0.0;
    SrodekWidokuY = 0.0;
    SkalaWidoku = 1000.0;
    PolSzerokosci = 500.0;
    PolWysokosci = 500.0;
    Ekran() = {&podglad_, &podglad_, 1000, 1000, nullptr, nullptr, {}, {}};
    OknoGlowne().Komunikat = [this](const std::string& t) { komunikaty_.push_back(t); };
    ResetujPortyEkranu();
    TrybyEkranu() = {};
    StanEdycjiEkranu() = {};
    StanMyszy() = {};
    PortyEkranu().DodajGLuk = [this](const TGenLuk& g, uint8_t o, TWynikWpisu& w) {
      luki_.push_back(g);
      orientacje_.push_back(o);
      w.Ok = 1;
      w.Komunikat = "Dodano łuk.";
    };
  }
  void TearDown() override {
    Ekran() = {};
    OknoGlowne() = {};
    ResetujPortyEkranu();
    TrybyEkranu() = {};
    StanEdycjiEkranu() = {};
  }
  static int32_t K(double x) { return static_cast<int32_t>(std::lround(x + 500)); }
  static int32_t W(double y) { return static_cast<int32_t>(std::lround(500 - y)); }
  void Klik(double x, double y) {
    RuchMyszyRysT(K(x), W(y));
    KlikniecieRysT(K(x), W(y));
  }
  plat::RecordingCanvas podglad_{1000, 1000};
  std::vector<std::string> komunikaty_;
  std::vector<TGenLuk> luki_;
  std::vector<uint8_t> orientacje_;
};

void Znaleziony(TPunktWskazany& p, int32_t odl, char rodzaj, double x) {
  p.Znaleziony = 1;
  p.Odleglosc = odl;
  p.Rodzaj = rodzaj;
  p.X = x;
  p.Y = 0;
}

TEST_F(Sekwencje, SnapTakesTheStrictlyNearestAndTheEarlierKindOnTies) {
  Pomoce.Snapy = 1;
  wlpro.rPROJ = wlpro.rGeneratory = wlpro.rTEREN = 1;
  wlpro.rMapa = 0;
  auto& l = PortyEkranu().Listy;
  l[static_cast<size_t>(ListaGen::Linie)].NajblizszySrodekBoku = [](int32_t, int32_t, TPunktWskazany& p) {
    Znaleziony(p, 5, 'S', 1);
  };
  l[static_cast<size_t>(ListaGen::Siatki)].NajblizszyWierzcholek = [](int32_t, int32_t, TPunktWskazany& p) {
    Znaleziony(p, 5, 'K', 2);
  };
  l[static_cast<size_t>(ListaGen::Centra)].NajblizszySrodek = [](int32_t, int32_t, TPunktWskazany& p) {
    Znaleziony(p, 6, 'C', 3);
  };
  // a TEREN point 5 px away: asked last, it does not replace the middle of the line
  TPunktNMT t;
  t.X = 3;
  t.Y = 4;
  TEREN.DodajPunkt(t);
  SzukajSnapu(K(0), W(0));
  const TPunktWskazany& s = StanMyszy().PunktWskazanyBiezacy;
  EXPECT_EQ(s.Znaleziony, 1);
  EXPECT_EQ(s.Rodzaj, 'S');
  EXPECT_EQ(s.X, 1);
  // a nearer centre wins whatever its place in the order
  l[static_cast<size_t>(ListaGen::Centra)].NajblizszySrodek = [](int32_t, int32_t, TPunktWskazany& p) {
    Znaleziony(p, 4, 'C', 3);
  };
  SzukajSnapu(K(0), W(0));
  EXPECT_EQ(StanMyszy().PunktWskazanyBiezacy.Rodzaj, 'C');
  // switched off, the middles are not asked
  Pomoce.SnapSrodek = 0;
  Pomoce.SnapCentrum = 0;
  SzukajSnapu(K(0), W(0));
  EXPECT_EQ(StanMyszy().PunktWskazanyBiezacy.Rodzaj, 'K');
  // the snap lives one move: a move without snapping clears it
  Pomoce.Snapy = 0;
  RuchMyszyRysT(K(0), W(0));
  EXPECT_EQ(StanMyszy().PunktWskazanyBiezacy.Znaleziony, 0);
}

TEST_F(Sekwencje, PointOfAClickGridHalvesToEvenOrthoAndZ) {
  Pomoce.Siatka = 1;
  Pomoce.KrokSiatki = 5.0f;
  TPunktXYZ p = PunktKlikniecia(K(12.4), W(-7.6), {});
  // the cursor lands on whole pixels: 12 and -8 here, the grid point (10, -10)
  EXPECT_EQ(p.X, 10.0);
  EXPECT_EQ(p.Y, -10.0);
  EXPECT_EQ(p.Z, 0.0);
  SkalaWidoku = 100.0;  // ten pixels per metre: 12.5 and 17.5 exactly
  EXPECT_EQ(PunktSiatki(625, 500).X, 10.0);          // 2.5 steps: to 2
  EXPECT_EQ(PunktSiatki(675, 500).X, 20.0);          // 3.5 steps: to 4
  EXPECT_EQ(PunktSiatki(500, 500 + 125).Y, -10.0);   // -2.5 steps: to -2
  SkalaWidoku = 1000.0;
  Pomoce.Siatka = 0;
  Pomoce.Orto = 1;
  const TPunktJest ref{1, 0, 0, 0};
  p = PunktKlikniecia(K(10), W(10), ref);  // exactly diagonal: keeps the reference's X
  EXPECT_EQ(p.X, 0.0);
  EXPECT_EQ(p.Y, 10.0);
  p = PunktKlikniecia(K(10), W(9), ref);
  EXPECT_EQ(p.X, 10.0);
  EXPECT_EQ(p.Y, 0.0);
  p = PunktKlikniecia(K(10), W(9), {});  // no reference: the cursor
  EXPECT_EQ(p.Y, 9.0);
}

TEST_F(Sekwencje, ArcByCentreRadiusAndPickedAnglesTakesAtMostHalfATurn) {
  TTrybyOperacji& t = TrybyEkranu();
  struct Przypadek {
    double kx, ky;  // end angle pick
    uint8_t orient;
    float a1, a2;
  };
  // start at 0 (east); end at north: a quarter, kept; end at south (3/2 pi): stored reversed
  for (const Przypadek& c : {Przypadek{0, 30, 1, 0.0f, static_cast<float>(kPi / 2)},
                             Przypadek{0, -30, 0, static_cast<float>(3 * kPi / 2), 0.0f}}) {
    luki_.clear();
    orientacje_.clear();
    t.SlowoElementu = "GLUK";
    t.LicznikWGA = 0;
    Klik(0, 0);
    Klik(20, 0);   // radius 20
    Klik(40, 0);   // start angle 0
    Klik(c.kx, c.ky);
    ASSERT_EQ(luki_.size(), 1u);
    EXPECT_EQ(orientacje_[0], c.orient);
    EXPECT_NEAR(luki_[0].ParaLuku[0], c.a1, 1e-6);
    EXPECT_NEAR(luki_[0].ParaLuku[1], c.a2, 1e-6);
    EXPECT_FLOAT_EQ(luki_[0].WartoscLuku, 20.0f);
    EXPECT_EQ(t.LicznikWGA, -1);
    EXPECT_EQ(komunikaty_.back(), "Dodano łuk.");
  }
}

TEST_F(Sekwencje, ThreePointArcThroughTheMiddlePointAndCollinearPointsRefused) {
  TTrybyOperacji& t = TrybyEkranu();
  // clockwise: from (30, 10) over (20, -2) to (2, 14)
  const double x1 = 30, y1 = 10, x2 = 20, y2 = -2, x3 = 2, y3 = 14;
  t.LicznikWA3 = 0;
  Klik(x1, y1);
  Klik(x2, y2);
  Klik(x3, y3);
  ASSERT_EQ(luki_.size(), 1u);
  // the circumcentre from the determinant formula
  const double d = 2 * (x1 * (y2 - y3) + x2 * (y3 - y1) + x3 * (y1 - y2));
  const double ux = ((x1 * x1 + y1 * y1) * (y2 - y3) + (x2 * x2 + y2 * y2) * (y3 - y1) + (x3 * x3 + y3 * y3) * (y1 - y2)) / d;
  const double uy = ((x1 * x1 + y1 * y1) * (x3 - x2) + (x2 * x2 + y2 * y2) * (x1 - x3) + (x3 * x3 + y3 * y3) * (x2 - x1)) / d;
  EXPECT_NEAR(luki_[0].Punkty[0].X, ux, 1e-6);
  EXPECT_NEAR(luki_[0].Punkty[0].Y, uy, 1e-6);
  EXPECT_NEAR(luki_[0].WartoscLuku, std::hypot(x1 - ux, y1 - uy), 1e-4);
  EXPECT_EQ(orientacje_[0], 0);
  // the stored arc, counter-clockwise from its first angle to its second, holds the middle point
  double a1 = luki_[0].ParaLuku[0], a2 = luki_[0].ParaLuku[1];
  double m = std::atan2(y2 - uy, x2 - ux);
  auto norm = [](double a) { return std::fmod(a + 4 * kPi, 2 * kPi); };
  a1 = norm(a1);
  const double rozpietosc = norm(a2 - a1), doSrodka = norm(m - a1);
  EXPECT_LT(doSrodka, rozpietosc);
  // collinear points: nothing stored, the message, the sequence ends
  t.LicznikWA3 = 0;
  Klik(0, 0);
  Klik(10, 10);
  Klik(20, 20);
  EXPECT_EQ(luki_.size(), 1u);
  EXPECT_EQ(komunikaty_.back(), "Punkty leżą na jednej prostej.");
  EXPECT_EQ(t.LicznikWA3, -1);
}

TEST_F(Sekwencje, CentreNodeWithEqualAnglesIsRefused) {
  int32_t dodane = 0;
  PortyEkranu().DodajGCen = [&](const TGenCentrum&, TWynikWpisu& w) {
    ++dodane;
    w.Ok = 1;
  };
  TStanMyszy& s = StanMyszy();
  s.Promien = 5;
  s.KatPoczatkowy = s.KatKoncowy = 1.0;
  TWynikWpisu w;
  DodajCentrumZPunktow(w);
  EXPECT_EQ(w.Komunikat, "Kąt początkowy i koncowy musi być rózny.");
  EXPECT_EQ(dodane, 0);
  // the line variant ignores the angles and takes point 3 as its node
  s.Promien = 0;
  s.PunktySekwencji[3] = {7, 8, 9};
  DodajCentrumZPunktow(w);
  EXPECT_EQ(dodane, 1);
  EXPECT_EQ(EdGenCentrum.Punkty[3], (TPunktXYZ{7, 8, 9}));
}

TEST_F(Sekwencje, RouteVerticesSkipANearClickAndTheTypedRadiusGoesToThePreviousVertex) {
  std::vector<std::string> wierzcholki;
  std::vector<std::pair<int32_t, float>> promienie;
  PortyEkranu().DodajWierzcholek = [&](const std::string& o, double, double) { wierzcholki.push_back(o); };
  PortyEkranu().UstawPromienWierzcholka = [&](int32_t i, float r) { promienie.push_back({i, r}); };
  TrybyEkranu().LicznikWTR = 0;
  Klik(0, 0);
  Klik(0, 0);  // within 0.01 of the previous vertex: nothing
  Klik(100, 0);
  EXPECT_TRUE(EkranEdit.WprowadzWspolrzedne("25"));
  EXPECT_EQ(komunikaty_.back(), "Promien łuku R = 25");
  Klik(100, 100);
  ASSERT_EQ(wierzcholki, (std::vector<std::string>{"W1", "W2", "W3"}));
  ASSERT_EQ(promienie.size(), 1u);
  EXPECT_EQ(promienie[0].first, 1);  // W2, now in the middle
  EXPECT_EQ(promienie[0].second, 25.0f);
  Klik(200, 100);  // a radius of 0 leaves the vertex unchanged
  EXPECT_EQ(promienie.size(), 1u);
}

TEST_F(Sekwencje, EditCommandWithATypedRelativeDestinationAndCounts) {
  std::vector<std::pair<double, double>> wektory;
  for (auto& l : PortyEkranu().Listy)
    l.PrzesunZaznaczone = [&](int32_t n, double dx, double dy) {
      wektory.push_back({dx, dy});
      return n + 1;
    };
  TStanEdycjiEkranu& e = StanEdycjiEkranu();
  e.Polecenie = "MOVE";
  e.CzekaNaBaze = true;
  // an absolute entry while awaiting the base point only sets it
  EXPECT_TRUE(EkranEdit.WprowadzWspolrzedne("3,4"));
  EXPECT_TRUE(wektory.empty());
  EXPECT_TRUE(e.CzekaNaCel);
  // "@10,0": the vector whatever base was given
  EXPECT_TRUE(EkranEdit.WprowadzWspolrzedne("@10,0"));
  ASSERT_EQ(wektory.size(), 5u);
  EXPECT_EQ(wektory[0], (std::pair<double, double>{10.0, 0.0}));
  EXPECT_FALSE(e.CzekaNaCel);
  EXPECT_FALSE(e.CzekaNaBaze);
  EXPECT_EQ(komunikaty_.back(), "Przesunięcie (move) 5 obiektów.");
  // STRETCH chains the line, grid, centre and triangle lists (not the arcs)
  e.Polecenie = "STRETCH";
  PortyEkranu().Listy[static_cast<size_t>(ListaGen::Linie)].RozciagnijZaznaczone = [](int32_t n, double, double) { return n + 2; };
  PortyEkranu().Listy[static_cast<size_t>(ListaGen::Siatki)].RozciagnijZaznaczone = [](int32_t n, double, double) { return n + 8; };
  PortyEkranu().Listy[static_cast<size_t>(ListaGen::Luki)].RozciagnijZaznaczone = [](int32_t n, double, double) { return n + 100; };
  EkranEdit.WykonajPolecenie();
  EXPECT_EQ(komunikaty_.back(), "Rozciaganie (stretch) 10 obiektów.");
  // nothing counted: the message with 0, derived results kept
  e.Polecenie = "COPY";
  wlpro.ObliczoneTroj2Z = 1;
  EkranEdit.WykonajPolecenie();
  EXPECT_EQ(komunikaty_.back(), "Kopiowanie (copy) 0 obiektów.");
  EXPECT_EQ(wlpro.ObliczoneTroj2Z, 1);
}

TEST_F(Sekwencje, TypedArcRadiusAnglesAndCornerEntries) {
  TTrybyOperacji& t = TrybyEkranu();
  t.SlowoElementu = "GLUK";
  t.LicznikWGA = 0;
  EXPECT_TRUE(EkranEdit.WprowadzWspolrzedne("5,6"));
  EXPECT_TRUE(EkranEdit.WprowadzWspolrzedne("0"));
  EXPECT_EQ(komunikaty_.back(), "Wartośc R musi być większa od 0 (zera).");
  EXPECT_EQ(t.LicznikWGA, 1);
  EXPECT_TRUE(EkranEdit.WprowadzWspolrzedne("12"));
  EXPECT_TRUE(EkranEdit.WprowadzWspolrzedne("30"));
  EXPECT_EQ(t.LicznikWGA, 3);
  EXPECT_TRUE(EkranEdit.WprowadzWspolrzedne("90"));
  ASSERT_EQ(luki_.size(), 1u);
  EXPECT_NEAR(luki_[0].ParaLuku[0], kPi / 6, 1e-6);
  EXPECT_NEAR(luki_[0].ParaLuku[1], kPi / 2, 1e-6);
  EXPECT_EQ(orientacje_[0], 1);
  EXPECT_EQ(luki_[0].Punkty[0].X, 5);
  EXPECT_EQ(t.LicznikWGA, -1);
  // a bad number leaves the state and is not taken
  t.LicznikWGA = 1;
  EXPECT_FALSE(EkranEdit.WprowadzWspolrzedne("abc"));
  EXPECT_EQ(t.LicznikWGA, 1);
  t.LicznikWGA = -1;
  // grid corners: a relative first corner is refused silently
  std::array<TPunktXYZ, 4> siatka{};
  PortyEkranu().DodajGSiaZPunktow = [&](const std::array<TPunktXYZ, 4>& p, TWynikWpisu& w) {
    siatka = p;
    w.Ok = 1;
  };
  t.LicznikWGS = 0;
  komunikaty_.clear();
  EXPECT_FALSE(EkranEdit.WprowadzWspolrzedne("@5,5"));
  EXPECT_TRUE(komunikaty_.empty());
  EXPECT_TRUE(EkranEdit.WprowadzWspolrzedne("1,2"));
  EXPECT_TRUE(EkranEdit.WprowadzWspolrzedne("@10,0"));
  EXPECT_TRUE(EkranEdit.WprowadzWspolrzedne("@0,10"));
  EXPECT_TRUE(EkranEdit.WprowadzWspolrzedne("1,12"));
  EXPECT_EQ(t.LicznikWGS, -1);
  EXPECT_EQ(siatka[1], (TPunktXYZ{11, 2, 0}));
  EXPECT_EQ(siatka[2], (TPunktXYZ{11, 12, 0}));
  EXPECT_EQ(siatka[3], (TPunktXYZ{1, 12, 0}));
  // nothing running: not taken
  EXPECT_FALSE(EkranEdit.WprowadzWspolrzedne("1,2"));
}

TEST_F(Sekwencje, PolygonRoundaboutTakesItsVertexCountOfClicks) {
  int32_t nowe = 0;
  PortyEkranu().NoweRondoW = [&] { ++nowe; };
  EdRondoW.iZ = 4;
  TrybyEkranu().LicznikRondaW = 0;
  Klik(0, 0);
  Klik(50, 0);
  Klik(50, 50);
  EXPECT_EQ(nowe, 0);
  Klik(0, 50);
  EXPECT_EQ(nowe, 1);
  EXPECT_EQ(TrybyEkranu().LicznikRondaW, -1);
  EXPECT_EQ(EdRondoW.Zalomy[2].PlanX, 50);
  EXPECT_EQ(EdRondoW.Zalomy[3].PlanY, 50);
  EXPECT_EQ(EdRondoW.Zalomy[3].R, 6.0);
}

TEST_F(Sekwencje, ShapeFunctionFromThreeClicksAndItsDialog) {
  KolejkaWartosci port;
  PortWartosci* dawny = UstawPortWartosci(&port);
  std::vector<TFunkcjaKsztaltuCentralna> dodane;
  PortyEkranu().DodajKsztaCentralna = [&](const TFunkcjaKsztaltuCentralna& f) { dodane.push_back(f); };
  TTrybyOperacji& t = TrybyEkranu();
  // a reach of 0 typed in the dialog: refused
  port.Przyjmij({"", "", "0", "2", "1P"});
  t.FunkcjaKsztaltu = true;
  Klik(10, 20);
  EXPECT_TRUE(t.FunkcjaKsztaltuP1);
  Klik(13, 24);  // reach 5
  EXPECT_EQ(StanMyszy().l, 5.0);
  Klik(0, 23);   // height 3 above the insertion point
  EXPECT_EQ(StanMyszy().Ly, 3.0);
  ASSERT_EQ(port.Pytania.size(), 1u);
  EXPECT_TRUE(dodane.empty());
  EXPECT_EQ(komunikaty_.back(), "Promień musi być większy od zera.");
  // the values shown are kept: reach 5, height 2 typed, type 1
  port.Przyjmij({});
  t.FunkcjaKsztaltu = true;
  Klik(10, 20);
  Klik(13, 24);
  Klik(0, 22);
  ASSERT_EQ(dodane.size(), 1u);
  EXPECT_FLOAT_EQ(dodane[0].r, 5.0f);
  EXPECT_FLOAT_EQ(dodane[0].h, 2.0f);
  EXPECT_FLOAT_EQ(dodane[0].sp, 0.4f);
  EXPECT_EQ(dodane[0].Typ, 1);
  EXPECT_NEAR(dodane[0].X, 10.0, 0.01);
  UstawPortWartosci(dawny);
}

TEST_F(Sekwencje, TwoPointDistanceSequenceEndsWithItsMessage) {
  TTrybyOperacji& t = TrybyEkranu();
  t.SlowoElementu = "ODL";
  t.LicznikWGL = 1;
  Klik(0, 0);
  Klik(30, 40);
  EXPECT_EQ(komunikaty_.back(), "L = 50   Lx = 30   Ly = 40");
  EXPECT_EQ(t.LicznikWGL, -1);
}

}  // namespace
}  // namespace pelago
