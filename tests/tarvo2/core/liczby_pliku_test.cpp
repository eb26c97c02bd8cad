// Numbers as the project file gives them back: the quick decisions (whole numbers, values far
// from a tie, texts that already have the format's decimals) against the writer's text read
// back as the readers read it, and the route brought to the file's values vertex by vertex.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "common/text/numbers.h"
#include "tarvo2/core/liczby_pliku.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/zmienne_prog.h"

namespace tarvo2 {
namespace {

// What the writer puts down with the picture, read back as the readers do.
double Odczytana(std::string_view maska, double v) {
  double w = 0.0;
  EXPECT_TRUE(txt::TryStrToFloat(txt::FormatFloat(maska, v), w)) << v;
  return w;
}

class LiczbyPliku : public ::testing::Test {
 protected:
  void SetUp() override { ZmienneProg.NowyProjekt(); }
  void TearDown() override { ZmienneProg.NowyProjekt(); }
  txt::DecimalSeparatorGuard przecinek{','};
};

// Survey coordinates, levels, offsets and parameters with any decimals, the ties of every
// picture (x.xx5 as typed, as a Single), whole numbers and sentinels, both signs.
std::vector<double> Wartosci() {
  std::vector<double> w = {0.0,        -0.0,       0.005,      -0.005,     0.125,     2.345,
                           100.125,    -3.3335,    7512345.675, 5804321.885, 1e11 + 0.5, -999.0,
                           -1000.0,    1e15,       123456789012.345, 0.0049999999, 0.00051};
  for (double v : {2.345, 100.125, 0.655, 1.0005, 99.995}) {
    w.push_back(static_cast<float>(v));
    w.push_back(-static_cast<double>(static_cast<float>(v)));
  }
  std::mt19937_64 los(20261217);
  std::uniform_real_distribution<double> wsp(5.0e6, 8.0e6), rze(-50.0, 2500.0), odc(-60.0, 60.0);
  std::uniform_int_distribution<int> miejsca(0, 6);
  for (int i = 0; i < 4000; ++i) {
    const double skala = std::pow(10.0, miejsca(los));
    for (double v : {wsp(los), rze(los), odc(los)}) {
      w.push_back(std::round(v * skala) / skala);
      w.push_back(v);
      w.push_back(static_cast<float>(v));
    }
  }
  return w;
}

TEST_F(LiczbyPliku, QuickDecisionsAreThoseOfTheWrittenText) {
  const std::vector<double> wartosci = Wartosci();
  for (std::string_view maska :
       {std::string_view("#############0.0"), std::string_view("############0.00"),
        std::string_view("#############0.000"), std::string_view("#############0.0000"),
        kMaskaDwochMiejscPliku, kMaskaDeltaPPliku, kMaskaJednegoMiejscaPliku, kMaskaTypuPliku,
        kMaskaOdcOsiPliku, std::string_view("#0.00##")}) {
    SCOPED_TRACE(std::string(maska));
    for (double v : wartosci) {
      const double w = WartoscMaskiPliku(maska, v);
      ASSERT_EQ(w, Odczytana(maska, v)) << txt::FloatToStrF(v, txt::FloatFormat::General, 17, 0);
      // the file's value is written and read back as itself
      ASSERT_EQ(WartoscMaskiPliku(maska, w), w);
    }
  }
}

TEST_F(LiczbyPliku, TextsReadAsTheFileGivesThemBack) {
  struct Przypadek {
    const char* tekst;
    double dwa, trzy;  // at two and at three decimals of the project
  };
  const Przypadek przypadki[] = {
      {"103,6", 103.6, 103.6},          {"103,60456", 103.6, 103.605},
      {"-0,004", 0.0, -0.004},          {"620.00444", 620.0, 620.004},
      {" 12,345 ", 12.35, 12.345},      {"1e3", 1000.0, 1000.0},
      {"abc", 0.0, 0.0},                {"", 0.0, 0.0},
      {"7512345,6789", 7512345.68, 7512345.679}, {"+2,5", 2.5, 2.5},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.tekst);
    FormatRzednych = "############0.00";
    EXPECT_EQ(LiczbaTekstuPliku(c.tekst, MiejscaLiczbPliku()), c.dwa);
    FormatRzednych = "#############0.000";
    EXPECT_EQ(LiczbaTekstuPliku(c.tekst, MiejscaLiczbPliku()), c.trzy);
  }
  FormatRzednych = "#0.00##";  // a format of another shape: always through the written text
  EXPECT_EQ(MiejscaLiczbPliku(), -1);
  EXPECT_EQ(LiczbaTekstuPliku("1,234567", MiejscaLiczbPliku()), 1.2346);
}

// The route is brought to the file's values whatever changed since: one vertex edited, a vertex
// inserted in front, the project's decimals changed.
TEST_F(LiczbyPliku, RouteFollowsEveryChangeOfItsVertices) {
  ZalomyDane.assign(3, TZalomDane{});
  for (size_t k = 0; k < 3; ++k) {
    ZalomyDane[k].WspY = 7512345.6789 + 100.0 * static_cast<double>(k);
    ZalomyDane[k].WspX = 5804321.1234;
    ZalomyDane[k].R = 250.456f;
  }
  TrasaJakWPliku();
  EXPECT_EQ(ZalomyDane[2].WspY, 7512545.68);
  EXPECT_EQ(ZalomyDane[1].R, 250.46f);
  ZalomyDane[1].A1 = 90.123f;
  TrasaJakWPliku();
  EXPECT_EQ(ZalomyDane[1].A1, 90.12f);
  TZalomDane z;
  z.WspY = 7512000.005;
  z.WspX = 5804000.0049;
  ZalomyDane.insert(ZalomyDane.begin(), z);
  TrasaJakWPliku();
  EXPECT_EQ(ZalomyDane[0].WspY, Odczytana("0.00", 7512000.005));
  EXPECT_EQ(ZalomyDane[0].WspX, 5804000.0);
  FormatRzednych = "#############0.0";
  TrasaJakWPliku();
  EXPECT_EQ(ZalomyDane[3].WspY, 7512545.7);
  EXPECT_EQ(ZalomyDane[2].R, 250.5f);
  KrawLT = {{12.3456f, 3.4567f, 15.1234f}};
  TrasaJakWPliku();
  EXPECT_EQ(KrawLT[0].Pik, 12.3f);
  EXPECT_EQ(KrawLT[0].Odleglosc, 3.46f);
}

}  // namespace
}  // namespace tarvo2
