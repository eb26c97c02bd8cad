// The shared element reports: the rows of a straight, a plain arc and an arc with clothoids in
// their columns, and each field of TCechyRaportu through the two programs' own records.
#include "common/alignment/raport_elementow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text/numbers.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/raporty_trasy.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/raporty_trasy.h"

namespace {

const tras::TCechyRaportu& T2() { return tarvo2::CechyRaportu(); }
const tras::TCechyRaportu& PE() { return pelago::CechyRaportu(); }

class RaportElementow : public ::testing::Test {
 protected:
  void SetUp() override {
    separator_ = txt::DecimalSeparator();
    txt::SetDecimalSeparator('.');
  }
  void TearDown() override { txt::SetDecimalSeparator(separator_); }
  std::vector<std::string> Linie(const std::function<void(const tras::Linia&)>& f) {
    std::vector<std::string> w;
    f([&w](const std::string& s) { w.push_back(s); });
    return w;
  }
  char separator_ = ',';
};

tras::ZalomRaportu Luk() {
  tras::ZalomRaportu z;
  z.Luk = true;
  z.PK1 = z.KK1 = 120.0;
  z.PK2 = z.KK2 = 180.0;
  z.R = 300;
  z.T = 30.5;
  z.B = 1.55;
  z.DlugoscLuku = 60;
  z.Gamma = 0.2;
  return z;
}

// The columns: the label from column 2, the chainages ending at 24 and 37, the values at 49, 64
// and 79; the plain arc's deflection in radians and in grads.
TEST_F(RaportElementow, ArcRowsInTheirColumns) {
  const auto l = Linie([](const tras::Linia& d) { tras::ParametryZalomu(T2(), Luk(), d); });
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0].substr(0, 13), " Łuk kołowy");
  // the values end at columns 49, 64 and 79 (bytes count the two Polish letters twice)
  const size_t p = l[0].find("R=300.00m");
  ASSERT_NE(p, std::string::npos);
  EXPECT_EQ(p + 9 - 2, 49u);
  EXPECT_EQ(l[0].find("T=30.50m") + 8 - 2, 64u);
  EXPECT_EQ(l[0].find("B=1.55m") + 7 - 2, 79u);
  EXPECT_EQ(l[1].find("L=60.00m") + 8, 49u);
  EXPECT_NE(l[1].find("g=0.2000rd"), std::string::npos);
  EXPECT_NE(l[1].find("g=12.7324g"), std::string::npos);  // 0.2 rad in grads
}

// Pik: each program's chainage text.
TEST_F(RaportElementow, ChainageTextOfEachProgram) {
  EXPECT_EQ(T2().Pik(1234.5), tarvo2::Funkcje.PikietazNaTekst(1234.5));
  EXPECT_EQ(PE().Pik(1234.5), pelago::Funkcje.PikietazNaTekstZnak(1234.5f));
}

// DlugoscProstejPojedyncza: a straight whose length has more digits than a Single keeps shows
// the rounded length in Pelago's report only.
TEST_F(RaportElementow, StraightLengthSingleOrAsGiven) {
  tras::ZalomRaportu a, b;
  a.KK2 = 0.0;
  b.PK1 = 16777216.125;  // 2^24 + 1/8: a Single holds 2^24
  const auto t = Linie([&](const tras::Linia& d) { tras::WierszProstej(T2(), a, b, d); });
  const auto p = Linie([&](const tras::Linia& d) { tras::WierszProstej(PE(), a, b, d); });
  EXPECT_NE(t[0].find("L=16777216.13m"), std::string::npos) << t[0];
  EXPECT_NE(p[0].find("L=16777216.00m"), std::string::npos) << p[0];
}

// ZWKlotoidzie2: the exit clothoid's table shows the curve's shift in Pelago, T alone in
// Tarvo2; the entry clothoid's shows it in both.
TEST_F(RaportElementow, ExitClothoidShift) {
  tras::ZalomRaportu z = Luk();
  z.Klotoida = true;
  z.Z = 1.25;
  z.K1.T = z.K2.T = 40;
  const auto t = Linie([&](const tras::Linia& d) { tras::ParametryZalomu(T2(), z, d); });
  const auto p = Linie([&](const tras::Linia& d) { tras::ParametryZalomu(PE(), z, d); });
  ASSERT_EQ(t.size(), 15u);
  ASSERT_EQ(p.size(), 15u);
  EXPECT_NE(t[3].find("Z=1.25m"), std::string::npos);
  EXPECT_NE(p[3].find("Z=1.25m"), std::string::npos);
  EXPECT_NE(t[11].find("T=40.00m"), std::string::npos);
  EXPECT_EQ(t[11].find("Z="), std::string::npos);
  EXPECT_NE(p[11].find("Z=1.25m"), std::string::npos);
}

// The list: the straight before each vertex, then its curve; coordinate lines where asked.
TEST_F(RaportElementow, ListOfElements) {
  std::vector<tras::ZalomRaportu> z(3);
  z[1] = Luk();
  z[2].PK1 = z[2].KK2 = 250.0;
  std::vector<size_t> wsp;
  const auto l = Linie([&](const tras::Linia& d) {
    tras::RaportElementow(
        T2(), true, z.size(), [&](size_t i) { return z[i]; },
        [&](size_t i) { wsp.push_back(i); }, d);
  });
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0].substr(0, 11), "     Prosta");
  EXPECT_NE(l[0].find("L=120.00m"), std::string::npos) << l[0];
  EXPECT_NE(l[1].find("L=60.00m"), std::string::npos) << l[1];
  EXPECT_NE(l[2].find("L=70.00m"), std::string::npos) << l[2];
  EXPECT_EQ(wsp, (std::vector<size_t>{0, 1, 2}));
  EXPECT_EQ(tras::WierszWspolrzednych("W1", 5500000.1234, 7400000.5),
            std::string(16, ' ') + "W1  (X = 5500000.123;Y = 7400000.500)");
}

}  // namespace
