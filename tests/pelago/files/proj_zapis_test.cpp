// A design surface generated from the route, the profile and the half-sections, with the cut and
// fill against the existing ground: saved and reopened, the surface and the volumes are the same
// to the bit, because the generated corners enter the model as its file holds them.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "pelago/core/liczby_pliku.h"
#include "pelago/core/niweleta_obl.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/zmienne.h"
#include "pelago/files/model_plik.h"
#include "pelago/road/polowki.h"
#include "pelago/surfaces/generatory.h"
#include "pelago/surfaces/porty_polowek.h"
#include "pelago/surfaces/proj_z_trasy.h"
#include "pelago/surfaces/przypisania_polowek.h"
#include "pelago/surfaces/troj2z.h"
#include "tests/pelago/files/pomoc_plikow.h"

namespace pelago {
namespace {

namespace fs = std::filesystem;

class ProjZapis : public ::testing::Test {
 protected:
  void SetUp() override {
    testy::CzystyModel();
    folder_ = fs::temp_directory_path() / ("pelago_proj_" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    // the half-sections laid band by band as the program lays them
    PortyPolowek().NalozPolowke = [](const TLiniaPrzekroju& a, const TLiniaPrzekroju& b, char strona,
                                     const DefinicjaPolowki& d, float od, float do_, double za, double zb,
                                     double pikB, double pikA) {
      return TrojkatyPolowki({a.X1, a.Y1, a.X2, a.Y2}, {b.X1, b.Y1, b.X2, b.Y2}, strona, d, pikA, pikB, za, zb,
                             od, do_);
    };
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(folder_, ec);
    ResetujPortyPolowek();
    testy::CzystyModel();
  }
  fs::path folder_;
};

// Existing ground on a 20 m grid that rises across the road faster than its profile: the road is
// in fill at its start and in cut at its end.
void Teren() {
  auto z = [](double x, double y) { return WartoscF3(99.0 + 0.025 * x + 0.01 * y + 0.0003 * x * y / 20.0); };
  for (double x = -40; x < 160; x += 20)
    for (double y = -40; y < 100; y += 20) {
      auto p = [&](double px, double py) { return testy::P(px, py, z(px, py)); };
      testy::Trojkat(TEREN, p(x, y), p(x + 20, y), p(x + 20, y + 20));
      testy::Trojkat(TEREN, p(x, y), p(x + 20, y + 20), p(x, y + 20));
    }
}

// A route of two tangents and an arc at absolute coordinates, its profile, and one half-section
// on both sides: a carriageway, a shoulder and a 1:1,5 slope down or up to the ground.
void Droga() {
  DaneUstawieniaTrasy.PrzesX1 = DaneUstawieniaTrasy.PrzesX2 = 5600000.0;
  DaneUstawieniaTrasy.PrzesY1 = DaneUstawieniaTrasy.PrzesY2 = 6010000.0;
  // the route table holds absolute coordinates
  std::vector<TZalomDane> z(3);
  const double xy[3][2] = {{0, 0}, {60.3, 11.7}, {121.9, 57.1}};
  for (size_t i = 0; i < 3; ++i) {
    z[i].X = DaneUstawieniaTrasy.PrzesX2 + xy[i][0];
    z[i].Y = DaneUstawieniaTrasy.PrzesY2 + xy[i][1];
  }
  z[1].R = 80;
  ZalomyDane = z;
  DaneUstawieniaTrasy.IloscZalomow = 3;
  OblTrasa.ObliczTrase();
  ASSERT_TRUE(DaneUstawieniaTrasy.TrasaPoprawna);
  NiweletaXYRO n;
  n.Nazwa = "N1";
  n.Punkty = {{0, 100, 0, ""}, {70, 100.9, 600, ""}, {160, 101.3, 0, ""}};
  n.IloscPunktow = 3;
  ObliczElementyXYRO(n);
  NiweletyXYRO.Dodaj(n);
  wlGen.Tekst = "N1";
  wlGen.KrokProste = 7.3f;
  DefinicjaPolowki d;
  d.Nazwa = "D";
  d.IloscWierszy = 3;
  d.Wiersze[0].OdlPocz = d.Wiersze[0].OdlKon = {3.5f, ' '};
  d.Wiersze[0].SpadPocz = d.Wiersze[0].SpadKon = {-0.02f, ' '};
  d.Wiersze[1].OdlPocz = d.Wiersze[1].OdlKon = {1.25f, ' '};
  d.Wiersze[1].SpadPocz = d.Wiersze[1].SpadKon = {-0.06f, ' '};
  d.Wiersze[2].OdlPocz = d.Wiersze[2].OdlKon = {0.0f, 'T'};
  d.Wiersze[2].SpadPocz = d.Wiersze[2].SpadKon = {1.0f / 1.5f, ':'};
  for (auto& w : d.Wiersze) w.Warstwa = {0.0f, 'N', -1};
  Polowki.Dodaj(d);
  std::string k;
  DodajWpisL("D", 0, k);
  DodajWpisP("D", 0, k);
}

std::vector<std::array<double, 9>> TrojkatyPROJ() {
  std::vector<std::array<double, 9>> v;
  for (const TTrojkatNMT& tr : WspP.Trojkaty) {
    const TRogiNMT t = WspP.Rogi(tr);
    v.push_back({t.X1, t.Y1, t.Z1, t.X2, t.Y2, t.Z2, t.X3, t.Y3, t.Z3});
  }
  return v;
}

TEST_F(ProjZapis, CutAndFillOfTheSurfaceFromTheRouteTheSameAfterASaveAndAReopen) {
  Teren();
  Droga();
  std::string k;
  GenerujPROJzTrasy(1, k);
  ASSERT_GT(TrojkatyBezSkarp, 0) << k;
  ASSERT_GT(WspP.IloscTrojkatow, TrojkatyBezSkarp) << k;  // slopes too
  // every corner as the file writes it: three decimals of the absolute coordinate and the level
  int32_t poza = 0;
  for (const TPunktNMT& p : WspP.Punkty)
    if (p.X != WspolrzednaF3(p.X, DaneUstawieniaTrasy.PrzesX2) ||
        p.Y != WspolrzednaF3(p.Y, DaneUstawieniaTrasy.PrzesY2) || p.Z != WartoscF3(p.Z))
      ++poza;
  EXPECT_EQ(poza, 0) << "of " << WspP.IloscPunktow;
  ObliczTroj2Z(k);
  const TSumyTroj2Z przed = SumyTroj2Z;
  ASSERT_GT(przed.ObjNasyp, 1.0f) << k;
  ASSERT_GT(przed.ObjWykop, 1.0f) << k;
  const auto trojkaty = TrojkatyPROJ();

  const std::string plik = (folder_ / "droga.mtp").string();
  ASSERT_TRUE(pliki::ZapiszProjektNMT(plik, k)) << k;
  testy::CzystyModel();
  ASSERT_TRUE(pliki::WczytajProjektNMT(plik, k)) << k;
  ASSERT_EQ(DaneUstawieniaTrasy.PrzesX2, 5600000.0);
  ASSERT_EQ(DaneUstawieniaTrasy.PrzesY2, 6010000.0);
  EXPECT_TRUE(TrojkatyPROJ() == trojkaty);
  ObliczTroj2Z(k);
  EXPECT_EQ(SumyTroj2Z.ObjNasyp, przed.ObjNasyp);
  EXPECT_EQ(SumyTroj2Z.ObjWykop, przed.ObjWykop);
  EXPECT_EQ(SumyTroj2Z.PoleNasyp, przed.PoleNasyp);
  EXPECT_EQ(SumyTroj2Z.PoleWykop, przed.PoleWykop);
  EXPECT_EQ(SumyTroj2Z.Pole, przed.Pole);
}

// Centre nodes typed with more decimals than the file holds: on an arc (its end points computed
// from the centre, radius and angles, the angles held as float32, an end angle below the start
// turned up once, small angles among them) and on a straight edge. Saved and reopened, every node
// is the one entered, and what it holds agrees with its definition.
TEST_F(ProjZapis, CentreNodesComeBackFromTheFileAsEntered) {
  DaneUstawieniaTrasy.PrzesX1 = DaneUstawieniaTrasy.PrzesX2 = 5600000.0;
  DaneUstawieniaTrasy.PrzesY1 = DaneUstawieniaTrasy.PrzesY2 = 6010000.0;
  struct Luk { TPunktXYZ p0; double r, kat, kat2; };
  const Luk luki[] = {{{100.123456, 20.987654, 0.00004}, 12.3456, 0.05, 0.0123456},
                      {{-3.333333, 7.777777, 0.0}, 0.456, 3.3, 1.23456789},
                      {{10.0, 10.0, 0.0}, 5.0, 0.01, 0.1},
                      {{0.5, -0.5, 0.0}, 40.004, 1.0, 6.2}};
  const std::array<TRzednaWpis, 3> rz{TRzednaWpis{-1, 101.4f, 0}, TRzednaWpis{-1, 101.7f, 0},
                                      TRzednaWpis{-1, 102.0f, 0}};
  TWynikWpisu w;
  for (const Luk& l : luki) {
    gcen::DodajWezelLukZWartosci(l.p0, 101.40006, 101.71234, l.r, l.kat, l.kat2, {102.00005, 25.55555, 102.0}, rz,
                                 w);
    ASSERT_EQ(w.Ok, 1);
  }
  gcen::DodajWezelLiniaZWartosci({-15.12345, 20.00005, 100.55555}, {15.4444, 22.99999, 100.9}, {0.00049, 40, 101.2},
                                 rz, w);
  ASSERT_EQ(GenCentra.Ilosc, 5);
  for (int32_t i = 0; i < 4; ++i) {
    const TGenCentrum& g = GenCentra[i];
    const TPunktXYZ& c = g.Punkty[0];
    for (double a : g.Para) EXPECT_EQ(a, static_cast<double>(static_cast<float>(a))) << i;
    EXPECT_GE(g.Para[1], g.Para[0]) << i;
    EXPECT_LT(g.Para[1] - g.Para[0], 2 * M_PI) << i;
    // the edge's ends on the circle at their angles, within the file's fourth decimal
    for (size_t k : {1u, 2u}) {
      const double a = g.Para[k - 1];
      EXPECT_NEAR(g.Punkty[k].X, c.X + g.Wartosc2 * std::cos(a), 1e-4) << i;
      EXPECT_NEAR(g.Punkty[k].Y, c.Y + g.Wartosc2 * std::sin(a), 1e-4) << i;
      EXPECT_EQ(g.Punkty[k + 3].X, g.Punkty[k].X) << i;
    }
    EXPECT_NEAR(g.Wartosc2, luki[i].r, 0.005) << i;
  }
  std::vector<TGenCentrum> przed = GenCentra.Dane;
  std::string k;
  const std::string plik = (folder_ / "wezly.mtp").string();
  ASSERT_TRUE(pliki::ZapiszProjektNMT(plik, k)) << k;
  testy::CzystyModel();
  ASSERT_TRUE(pliki::WczytajProjektNMT(plik, k)) << k;
  std::vector<TGenCentrum> po = GenCentra.Dane;
  for (auto* v : {&przed, &po})
    for (TGenCentrum& g : *v) g.Grupa.clear();  // the form's caption label, not stored
  ASSERT_EQ(po.size(), przed.size());
  for (size_t i = 0; i < po.size(); ++i) EXPECT_EQ(po[i], przed[i]) << i;
}

}  // namespace
}  // namespace pelago
