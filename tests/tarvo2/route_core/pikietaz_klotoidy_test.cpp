// End chainage of a route with a clothoid-arc-clothoid curve against exact geometry: the clothoid
// end point from Fresnel integrals by quadrature, not from the power series the program uses.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>

#include "tarvo2/core/trasa_stan.h"
#include "trasa_test_wspolne.h"

namespace trasa_test {
namespace {

// Main-point chainages of a symmetric curve (R, A) at a 90 degree vertex between two straights of
// 300 m, measured from the route start.
struct KrzywaDokladna {
  double PK1, KK1, PK2, KK2;
};

KrzywaDokladna Dokladnie(double R, double A) {
  const double L = A * A / R;
  const double tau = L / (2.0 * R);
  // Simpson's rule on cos and sin of s^2 / (2 A^2): the clothoid end point (X, Y)
  const int n = 2000;
  const double h = L / n;
  double X = 0.0, Y = 0.0;
  for (int i = 0; i <= n; ++i) {
    const double s = i * h;
    const double w = (i == 0 || i == n) ? 1.0 : (i % 2 ? 4.0 : 2.0);
    X += w * std::cos(s * s / (2.0 * A * A));
    Y += w * std::sin(s * s / (2.0 * A * A));
  }
  X *= h / 3.0;
  Y *= h / 3.0;
  const double dR = Y - R * (1.0 - std::cos(tau));  // shift of the arc
  const double Xm = X - R * std::sin(tau);          // abscissa of the shifted centre
  const double alfa = std::numbers::pi / 2.0;
  const double T = (R + dR) * std::tan(alfa / 2.0) + Xm;
  const double luk = R * (alfa - 2.0 * tau);
  const double PK1 = 300.0 - T;
  return {PK1, PK1 + L, PK1 + L + luk, PK1 + 2.0 * L + luk};
}

struct Uklad {
  const char* nazwa;
  double e[3], n[3];
};
void PrintTo(const Uklad& u, std::ostream* os) { *os << u.nazwa; }

// The same corner laid three ways: the first straight along the y axis, the second one along
// it, and neither (a 3-4-5 rotation keeps the legs at exactly 300 m).
const Uklad kUklady[] = {
    {"pierwsza_pionowa", {5000, 5000, 5300}, {3000, 3300, 3300}},
    {"druga_pionowa", {3000, 3300, 3300}, {5000, 5000, 5300}},
    {"ogolny", {1000, 1180, 1420}, {1000, 1240, 1060}},
};

class PikietazKlotoid : public TrasaTest, public ::testing::WithParamInterface<Uklad> {
 protected:
  void Oblicz3(float A) {
    const Uklad& u = GetParam();
    Oblicz({Zalom(u.e[0], u.n[0]), Zalom(u.e[1], u.n[1], 150, A, A), Zalom(u.e[2], u.n[2])});
  }
  // Chainages are Singles of about 500 m (spacing 6e-5) summed from a few Singles; the clothoid
  // series of the program is good to far below a millimetre for L / A = 0.53.
  static void SprawdzPiki(const KrzywaDokladna& k, double koniec) {
    const TZalomTrasy& z = ZalomyTrasy[1];
    EXPECT_NEAR(z.PikPK1, k.PK1, 1e-3);
    EXPECT_NEAR(z.PikKK1, k.KK1, 1e-3);
    EXPECT_NEAR(z.PikPK2, k.PK2, 1e-3);
    EXPECT_NEAR(z.PikKK2, k.KK2, 1e-3);
    EXPECT_NEAR(DaneUstawieniaTrasy.PikKoncowy, koniec, 1e-3);
  }
};

TEST_P(PikietazKlotoid, EndChainageFollowsTheExactClothoid) {
  // new-project design parameters: Amin = W4 = 79.77, Amax = W6 = 119.29, so A = 80 stands
  Oblicz3(80.0f);
  ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
  EXPECT_EQ(ZalomyTrasy[1].Klotoida1.A, 80.0);
  EXPECT_EQ(ZalomyTrasy[1].Klotoida2.A, 80.0);
  EXPECT_EQ(Komunikaty(), std::vector<std::string>{kBrakPrzekrojow});
  const KrzywaDokladna k = Dokladnie(150.0, 80.0);
  SprawdzPiki(k, k.KK2 + k.PK1);  // the second straight is as long as the first
  EXPECT_NEAR(DaneUstawieniaTrasy.PikKoncowy, 534.63757, 1e-3);
}

TEST_P(PikietazKlotoid, ParameterClampedByTheShiftLimitMovesTheEndChainage) {
  // Hmax = 0.5 makes W6 equal W4 = (24 R^3 0.5)^(1/4) = 79.774: A = 80 is clamped to it, and the
  // route is about 1.1 cm longer than with A = 80.
  TabPdk[0].Hmax = 0.5f;
  Oblicz3(80.0f);
  ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
  const double A = std::sqrt(std::sqrt(24.0 * 150.0 * 150.0 * 150.0 * 0.5));
  EXPECT_NEAR(ZalomyTrasy[1].Klotoida1.A, A, 1e-4);
  EXPECT_NEAR(ZalomyTrasy[1].Klotoida2.A, A, 1e-4);
  ASSERT_EQ(Komunikaty().size(), 3u);
  EXPECT_NE(Komunikaty()[0].find("Zmieniono parametr A1 klotoidy najazdowej z 80.00 na   A1=79.77"),
            std::string::npos);
  const KrzywaDokladna k = Dokladnie(150.0, A);
  SprawdzPiki(k, k.KK2 + k.PK1);  // the second straight is as long as the first
  EXPECT_NEAR(DaneUstawieniaTrasy.PikKoncowy, 534.64864, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Trasa, PikietazKlotoid, ::testing::ValuesIn(kUklady),
                         [](const auto& info) { return std::string(info.param.nazwa); });

}  // namespace
}  // namespace trasa_test
