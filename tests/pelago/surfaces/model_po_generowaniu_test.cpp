// The model generation leaves, on surveys of the shape users bring (a quarry of benches cut by a
// spiral ramp with double shots 1 - 2 cm apart and long exact north-south and east-west runs;
// a grid round an empty square; strings round an unsurveyed patch), all at survey coordinates:
// one consistent model (each triangle's sides stored lines carrying the marker of its side, no
// point inside a triangle or on its sides, no line twice), which a second generation leaves
// as it is and in which the model check finds nothing but the small triangles of double shots;
// and over an unsurveyed area no triangle longer in a side than the search distance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "dziury_modelu.h"
#include "gwarancje_modelu.h"
#include "pelago/surfaces/gen_nmt.h"
#include "pelago/surfaces/geometria_nmt.h"
#include "pomoc_testow.h"
#include "zestawy_pomiarowe.h"

namespace pelago {
namespace {

// The longest side of the model's triangles, from their corners.
double NajdluzszyBok(const TZbiorNMT& z) {
  double d = 0;
  for (int32_t t = 0; t < z.IloscTrojkatow; ++t) {
    const TRogiNMT r = z.Rogi(t);
    d = std::max({d, std::hypot(r.X2 - r.X1, r.Y2 - r.Y1), std::hypot(r.X3 - r.X2, r.Y3 - r.Y2),
                  std::hypot(r.X1 - r.X3, r.Y1 - r.Y3)});
  }
  return d;
}

double PoleTrojkatow(const TZbiorNMT& z) {
  double p = 0;
  for (int32_t t = 0; t < z.IloscTrojkatow; ++t) {
    const TRogiNMT r = z.Rogi(t);
    p += std::fabs((r.X2 - r.X1) * (r.Y3 - r.Y1) - (r.X3 - r.X1) * (r.Y2 - r.Y1)) / 2;
  }
  return p;
}

// Generating again on the same points adds nothing and changes nothing.
void DrugieGenerowanieNicNieZmienia() {
  const TZbiorNMT pierwsze = TEREN;
  GenNMT.GenerujAKTYWNY('T', TUstawieniaFormyNMT{});
  EXPECT_EQ(TEREN.IloscLinii, pierwsze.IloscLinii);
  EXPECT_EQ(TEREN.IloscTrojkatow, pierwsze.IloscTrojkatow);
  EXPECT_TRUE(testy::TenSamModel(TEREN, pierwsze));
}

// The quarry (double shots at every second shot, so that a few thousand points meet every case
// a survey of hundreds of thousands meets) at the search distance of the defaults.
TEST(ModelPoGenerowaniu, KamieniolomJednymSpojnymModelem) {
  testy::CzystyModel();
  testy::UstawPunkty(TEREN, testy::Kamieniolom(4, 80.0, 60.0, 2, 3));
  GenNMT.GenerujAKTYWNY('T', TUstawieniaFormyNMT{});
  ASSERT_GT(TEREN.IloscTrojkatow, 7000);
  testy::SprawdzGwarancje(TEREN);
  // the double shots closed: what stays open is slivers no triangle the model keeps fits in
  for (const testy::Dziura& h : testy::Dziury(TEREN).dziury) {
    EXPECT_LT(h.pole, 0.01) << "a hole at " << std::fixed << h.x << " " << h.y;
  }
  EXPECT_LE(NajdluzszyBok(TEREN), 80.0);
  // The check finds nothing but the triangles under 0.01 m2 (each of them at least the 0.001
  // m2 the loader keeps, as SprawdzGwarancje saw): a triangle holding both shots of a pair 1 - 2
  // cm apart reaches 0.01 m2 only with its third corner 1 - 2 m off their line.
  const TZbiorNMT model = TEREN;
  std::string kom;
  const std::vector<std::string> r = GenNMT.SprawdzenieNMT('T', false, kom);
  ASSERT_GE(r.size(), 7u);
  size_t male = 0;
  for (size_t i = 3; i < r.size(); ++i) {
    if (r[i].rfind("Pole trój mniejsze niż 0.01m2 nr troj ", 0) == 0) {
      ++male;
      continue;
    }
    EXPECT_TRUE(r[i].rfind("Trojkaty ... ilosc = ", 0) == 0 || r[i] == "_________________ Koniec" || r[i].empty() ||
                r[i].rfind("Błędy zostaną usunięte", 0) == 0)
        << r[i];
  }
  EXPECT_GT(male, 0u);
  EXPECT_TRUE(testy::TenSamModel(TEREN, model));
  DrugieGenerowanieNicNieZmienia();
}

// A 5 m grid, a band 50 m wide round an empty square of 200 m, by a search distance of 20 m:
// the square stays open but for its corners, where a line of length R reaches from one side
// to the other: there the model takes the triangle of two sides' grid points whose third side
// is at most R, the largest such.
TEST(ModelPoGenerowaniu, PasWokolPustegoKwadratuZostajeOtwarty) {
  testy::CzystyModel();
  testy::UstawPunkty(TEREN, testy::PasWokolKwadratu(200.0, 50.0));
  wlNMT.Odleglosc = 20.0f;
  GenNMT.GenerujAKTYWNY('T', TUstawieniaFormyNMT{});
  testy::SprawdzGwarancje(TEREN);
  EXPECT_LE(NajdluzszyBok(TEREN), 20.0);
  double naroznik = 0;
  for (double a = 5; a <= 20; a += 5) {
    for (double b = 5; b <= 20; b += 5) {
      if (std::hypot(a, b) <= 20.0) naroznik = std::max(naroznik, a * b / 2);
    }
  }
  ASSERT_EQ(naroznik, 75.0);
  const double pas = 300.0 * 300.0 - 200.0 * 200.0;
  EXPECT_NEAR(PoleTrojkatow(TEREN), pas + 4 * naroznik, 1e-6);
  const testy::DziuryModelu d = testy::Dziury(TEREN);
  ASSERT_EQ(d.dziury.size(), 1u);
  EXPECT_NEAR(d.dziury[0].pole, 200.0 * 200.0 - 4 * naroznik, 1e-6);
  DrugieGenerowanieNicNieZmienia();
}

// Survey strings with the shots of a patch 120 m across left out, by the search distance of the
// defaults (80 m): no triangle has a side longer than 80 m, and the middle of the patch stays
// open. (Every point of a triangle whose sides are at most R lies within R / sqrt(3) of one
// of its corners, and the patch's middle lies 60 m from every shot.)
TEST(ModelPoGenerowaniu, NiezmierzonaPlamaWsrodCiagowZostajeOtwarta) {
  const std::vector<TPunktNMT> v = testy::CiagiPomiarowe(12, 300.0, 0.4, 0.01, 8);
  double cx = 0, cy = 0;
  for (const TPunktNMT& p : v) {
    cx += p.X / static_cast<double>(v.size());
    cy += p.Y / static_cast<double>(v.size());
  }
  std::vector<TPunktNMT> w;
  for (const TPunktNMT& p : v) {
    if (std::hypot(p.X - cx, p.Y - cy) >= 60.0) w.push_back(p);
  }
  testy::CzystyModel();
  testy::UstawPunkty(TEREN, w);
  GenNMT.GenerujAKTYWNY('T', TUstawieniaFormyNMT{});
  testy::SprawdzGwarancje(TEREN);
  EXPECT_LE(NajdluzszyBok(TEREN), 80.0);
  const double otwarte = 60.0 - 80.0 / std::sqrt(3.0);
  for (int k = 0; k < 16; ++k) {
    const double x = cx + otwarte * 0.99 * std::cos(k * 0.3927), y = cy + otwarte * 0.99 * std::sin(k * 0.3927);
    for (int32_t t = 0; t < TEREN.IloscTrojkatow; ++t) {
      const TRogiNMT r = TEREN.Rogi(t);
      ASSERT_FALSE(nmtgeo::PunktWTrojkacieXY(x, y, r.X1, r.Y1, r.X2, r.Y2, r.X3, r.Y3)) << "triangle " << t;
    }
  }
  DrugieGenerowanieNicNieZmienia();
}

}  // namespace
}  // namespace pelago
