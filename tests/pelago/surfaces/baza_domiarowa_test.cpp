/*
 * Checks how a measuring base typed into a grid places points given by distance along it and
 * offset from it. Each test clears the model and resets the ports, adds any points to the global
 * list, fills the grid and passes it to WprowadzBaze, which sets the base and recomputes the
 * points' coordinates. A valid route takes the base's place as the axis.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/text/numbers.h"
#include "pelago/core/zmienne.h"
#include "pelago/surfaces/baza_domiarowa.h"
#include "pomoc_testow.h"

namespace pelago {
namespace {

using testy::CzystyModel;

void Punkt(float pik, float domiar) {
  TPunktDomiar p;
  p.Pik = pik;
  p.Domiar = domiar;
  PktDom.Dodaj(p);
}

// PokazBaze prepares the grid before the cells are overwritten. Column 1 holds northings and
// column 2 eastings, one row for each base end.
plat::StringTable Siatka(const char* n1, const char* e1, const char* n2, const char* e2) {
  plat::StringTable sg;
  PokazBaze(sg);
  sg.SetCells(1, 1, n1);
  sg.SetCells(2, 1, e1);
  sg.SetCells(1, 2, n2);
  sg.SetCells(2, 2, e2);
  return sg;
}

TEST(BazaDomiarowa, PunktyWzdluzBazy) {
  CzystyModel();
  ResetujPortyBazy();
  Punkt(3.0f, 2.0f);
  auto sg = Siatka("0", "0", "0", "10");  // along the easting
  std::string k;
  ASSERT_TRUE(WprowadzBaze(sg, false, true, k));
  // 3 m along, 2 m to the right of the direction of growing easting.
  EXPECT_NEAR(PktDom[0].X, 3.0, 1e-9);
  EXPECT_NEAR(PktDom[0].Y, -2.0, 1e-9);
  EXPECT_EQ(wlpro.rBaza, 1);
  EXPECT_EQ(wlpro.DomiarTrasa, 0);
}

TEST(BazaDomiarowa, TenSamPunktDajeBazeOdlugosciPierwiastekZDwoch) {
  CzystyModel();
  ResetujPortyBazy();
  // Coinciding ends would leave the base without a direction, so B is moved by 1 on both axes,
  // from (7, 5) to (8, 6).
  auto sg = Siatka("5", "7", "5", "7");
  std::string k;
  ASSERT_TRUE(WprowadzBaze(sg, true, false, k));
  EXPECT_DOUBLE_EQ(std::hypot(wlpro.BazaB.X - wlpro.BazaA.X, wlpro.BazaB.Y - wlpro.BazaA.Y),
                   std::sqrt(2.0));
  EXPECT_EQ(wlpro.BazaB.X, 8.0);
  EXPECT_EQ(wlpro.BazaB.Y, 6.0);
}

TEST(BazaDomiarowa, PrzesuniecieIObaSeparatory) {
  for (char sep : {',', '.'}) {
    CzystyModel();
    ResetujPortyBazy();
    txt::DecimalSeparatorGuard g(sep);
    DaneUstawieniaTrasy.PrzesX2 = 1000;
    DaneUstawieniaTrasy.PrzesY2 = 2000;
    // Typed values include the model offset: 2012.5 - 2000 = 12.5 and 1100 - 1000 = 100.
    auto sg = Siatka("2012,5", "1000", "2012.5", "1100");
    std::string k;
    ASSERT_TRUE(WprowadzBaze(sg, false, true, k)) << k;
    EXPECT_EQ(wlpro.BazaA.Y, 12.5);
    EXPECT_EQ(wlpro.BazaB.X, 100.0);
  }
}

TEST(BazaDomiarowa, BlednaKomorka) {
  CzystyModel();
  ResetujPortyBazy();
  const TPunktXY a = wlpro.BazaA, b = wlpro.BazaB;
  // Two cells are bad, and the message names the later one. The base keeps both old ends.
  auto sg = Siatka("x", "0", "0", "y");
  std::string k;
  EXPECT_FALSE(WprowadzBaze(sg, false, true, k));
  EXPECT_EQ(k, "Nieprawidłowa współrzędna (poz. 2;2)");
  EXPECT_EQ(wlpro.BazaA, a);
  EXPECT_EQ(wlpro.BazaB, b);
}

TEST(BazaDomiarowa, WaznaTrasaWygrywa) {
  CzystyModel();
  ResetujPortyBazy();
  DaneUstawieniaTrasy.TrasaPoprawna = 1;
  // A route along the northing from (100, 0): direction pi/2.
  PortyBazy().PunktOsi = [](double pik, double& x, double& y, double& a) {
    x = 100;
    y = pik;
    a = std::acos(-1.0) / 2;
  };
  // The route gives (100, 5) plus 2 m east; the typed base would have given (5, -2).
  Punkt(5.0f, 2.0f);
  auto sg = Siatka("0", "0", "0", "10");
  std::string k;
  WprowadzBaze(sg, false, true, k);  // the base radio button chosen
  EXPECT_NEAR(PktDom[0].X, 102.0, 1e-9);
  EXPECT_NEAR(PktDom[0].Y, 5.0, 1e-9);
}

}  // namespace
}  // namespace pelago
