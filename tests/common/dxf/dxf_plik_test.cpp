// The DXF writer's numbers: every coordinate of a LINE and of a 3D polyline is written exactly as
// the general formatters write it (the scientific form, the 3D-polyline mask), for values of
// every kind (short and long digit strings, tiny and huge, negative, both decimal separators),
// and a file of many entities is complete when it is put in place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "common/dxf/dxf_plik.h"
#include "common/text/cp1250.h"
#include "common/text/numbers.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Linie(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  const std::string t((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  std::vector<std::string> w;
  size_t a = 0;
  while (a < t.size()) {
    const size_t b = t.find("\r\n", a);
    w.push_back(t.substr(a, b - a));
    a = b + 2;
  }
  return w;
}

std::vector<double> Wartosci() {
  std::vector<double> v = {12.5,   7.125,   -3.0,    0.05,     1200.0, 5600123.457, 6010990.0, 0.001,
                           1e-7,   -1e-5,   1e15,    1.5e17,   1e20,   123456789012.345, 0.1 + 0.2,
                           -0.0,   0.0,     2.0 / 3, 99999.99995, 1e-300, 4.9e-324, 1.7976931348623157e308,
                           0.99999999999999989, -9.9999999999999982e5, 1.0000000000000002};
  std::mt19937_64 g(7);
  std::uniform_real_distribution<double> r(-1e7, 1e7);
  for (int i = 0; i < 250; ++i) {
    const double x = r(g);
    v.push_back(x);
    v.push_back(std::round(x * 1000) / 1000);  // three decimals, as a model holds them
    v.push_back(std::round(x * 100) / 100);
    v.push_back(std::ldexp(x, static_cast<int>(i % 200) - 100));
    v.push_back(std::round(x * 100000) / 100000);  // a tie of the fourth decimal, or near one
    v.push_back(x * 1e-12);
  }
  // next to a power of ten (the digits carry into one more), and next to a tie of the sixteenth
  // significant digit
  for (int e = -12; e <= 16; ++e) {
    const double p = std::pow(10.0, e);
    v.push_back(p);
    v.push_back(std::nextafter(p, 0.0));
    v.push_back(std::nextafter(p, 1e300));
    v.push_back(-p * (1 - 5e-16));
    v.push_back(1.234567890123455 * p);
    v.push_back(9.999999999999995 * p);
    v.push_back(9.9999999999999949 * p);
  }
  // powers of two over the whole range and next to them (the decimal exponent is estimated from
  // the binary one), the smallest normal value and the largest subnormal one
  for (int b = -1074; b <= 1023; b += 11) {
    const double p = std::ldexp(1.0, b);
    v.push_back(p);
    v.push_back(-std::nextafter(p, 0.0));
    v.push_back(std::ldexp(1.9999999999999998, b - 1));
  }
  v.push_back(std::numeric_limits<double>::min());
  v.push_back(std::nextafter(std::numeric_limits<double>::min(), 0.0));
  return v;
}

TEST(DxfPlikLiczby, TheNumbersAreThoseOfTheGeneralFormatters) {
  const fs::path p = fs::temp_directory_path() / ("dxf_liczby_" + std::to_string(::getpid()) + ".dxf");
  const std::vector<double> v = Wartosci();
  for (const char sep : {'.', ','}) {
    SCOPED_TRACE(sep);
    const txt::DecimalSeparatorGuard straz(sep);
    dxf::DxfPlik d;
    ASSERT_TRUE(d.Otworz(p.string()));
    for (double x : v) d.Linia("0", 7, x, x, x, x);
    for (double x : v) d.Polilinia3D("0", x, x, x, x, x, x, x, x, x);
    ASSERT_TRUE(d.Zamknij()) << d.Blad();
    const std::vector<std::string> l = Linie(p);
    std::vector<std::string> naukowe, stale;
    for (size_t i = 0; i + 1 < l.size(); ++i) {
      if (l[i] == "10" || l[i] == "21") naukowe.push_back(l[i + 1]);
      // (the polyline's own head holds "0.0", which no coordinate is written as)
      if ((l[i] == " 10" || l[i] == " 30") && l[i + 1] != "0.0") stale.push_back(l[i + 1]);
    }
    ASSERT_EQ(naukowe.size(), 2 * v.size());
    ASSERT_EQ(stale.size(), 6 * v.size());
    for (size_t i = 0; i < v.size(); ++i) {
      EXPECT_EQ(naukowe[2 * i], txt::FormatDxfNumber(v[i])) << v[i];
      EXPECT_EQ(naukowe[2 * i + 1], txt::FormatDxfNumber(v[i])) << v[i];
      for (size_t k = 0; k < 6; ++k) EXPECT_EQ(stale[6 * i + k], dxf::DXFLiczba(v[i])) << v[i];
    }
    EXPECT_EQ(l.back(), "EOF");
  }
  fs::remove(p);
}

// Texts and layers of every length go whole into the file, as windows-1250, between the lines
// of their entity (an entity is made in a small buffer; a long text passes beside it).
TEST(DxfPlikLiczby, LongTextsAndPolishLayersAreWrittenWhole) {
  const fs::path p = fs::temp_directory_path() / ("dxf_teksty_" + std::to_string(::getpid()) + ".dxf");
  dxf::DxfPlik d;
  ASSERT_TRUE(d.Otworz(p.string()));
  std::string dlugi;
  for (int i = 0; i < 700; ++i) dlugi += "zażółć ";
  const std::vector<std::string> teksty = {"a", dlugi, std::string(5000, 'x'), ""};
  for (const std::string& t : teksty) d.Tekst("Warstwa_łąka", 3, t, 1.5, 2.5, 0.0, 0.8, 2.0);
  d.Linia(std::string(3000, 'L'), 7, 1, 2, 3, 4);
  ASSERT_TRUE(d.Zamknij()) << d.Blad();
  const std::vector<std::string> l = Linie(p);
  std::vector<std::string> napisy, warstwy;
  for (size_t i = 0; i + 1 < l.size(); ++i) {
    if (l[i] == "1") napisy.push_back(l[i + 1]);
    if (l[i] == "8") warstwy.push_back(l[i + 1]);
  }
  ASSERT_EQ(napisy.size(), teksty.size());
  for (size_t i = 0; i < teksty.size(); ++i) EXPECT_EQ(napisy[i], txt::Utf8ToCp1250(teksty[i])) << i;
  ASSERT_EQ(warstwy.size(), teksty.size() + 1);
  EXPECT_EQ(warstwy[0], txt::Utf8ToCp1250("Warstwa_łąka"));
  EXPECT_EQ(warstwy.back(), std::string(3000, 'L'));
  // each text entity: its numbers and its text in their order
  const auto t = std::find(l.begin(), l.end(), "TEXT");
  ASSERT_NE(t, l.end());
  const std::vector<std::string> oczekiwane = {"TEXT", "100", "AcDbEntity", "8", txt::Utf8ToCp1250("Warstwa_łąka"), "62", "3",
                                               "100", "AcDbText", "10", txt::FormatDxfNumber(1.5), "20",
                                               txt::FormatDxfNumber(2.5), "40", txt::FormatDxfNumber(2.0), "1", "a", "50",
                                               txt::FormatDxfNumber(0.0), "41", txt::FormatDxfNumber(0.8), "0"};
  EXPECT_EQ(std::vector<std::string>(t, t + static_cast<std::ptrdiff_t>(oczekiwane.size())), oczekiwane);
  EXPECT_EQ(l.back(), "EOF");
  fs::remove(p);
}

}  // namespace
