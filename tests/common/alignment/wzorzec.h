// Golden outputs of the route geometry: a test writes what a program computes as lines of text
// (numbers with nine significant digits) and compares them with a stored file of
// tests/fixtures/alignment. With DROGI_ZAPISZ_WZORCE=1 in the environment the files are written
// instead (the way to record them from the current code).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace wzorzec {

inline std::string Liczba(double v) {
  char b[40];
  std::snprintf(b, sizeof b, "%.9g", v);
  return b;
}

// Lines of one golden file.
class Zapis {
 public:
  explicit Zapis(std::string nazwa) : nazwa_(std::move(nazwa)) {}

  // A line: a key followed by numbers.
  void Wiersz(const std::string& klucz, std::initializer_list<double> liczby) {
    std::string l = klucz;
    for (double v : liczby) l += " " + Liczba(v);
    linie_.push_back(l);
  }
  void Tekst(const std::string& linia) { linie_.push_back("|" + linia); }

  // Compares with the stored file (or writes it). Texts must agree exactly; two numbers agree
  // when they differ by no more than one unit in their ninth digit (or by 1e-9 at most, for
  // values that are zero but for rounding), so that a computation reordered within the double
  // precision keeps its golden.
  void Sprawdz() const {
    const std::string sciezka = std::string(DROGI_FIXTURES) + "/alignment/" + nazwa_ + ".txt";
    const char* zapisz = std::getenv("DROGI_ZAPISZ_WZORCE");
    if (zapisz && std::string(zapisz) == "1") {
      std::ofstream f(sciezka, std::ios::binary);
      for (const auto& l : linie_) f << l << "\n";
      return;
    }
    std::ifstream f(sciezka, std::ios::binary);
    ASSERT_TRUE(f.good()) << "no golden file " << sciezka;
    std::vector<std::string> wzor;
    for (std::string l; std::getline(f, l);) wzor.push_back(l);
    ASSERT_EQ(wzor.size(), linie_.size()) << nazwa_;
    int bledy = 0;
    for (size_t i = 0; i < wzor.size() && bledy < 10; ++i) {
      if (!Zgodne(wzor[i], linie_[i])) {
        ADD_FAILURE() << nazwa_ << " line " << i + 1 << "\n golden: " << wzor[i]
                      << "\n   now:  " << linie_[i];
        ++bledy;
      }
    }
  }

 private:
  static bool Zgodne(const std::string& a, const std::string& b) {
    if (a == b) return true;
    if (a.empty() || b.empty() || a[0] == '|' || b[0] == '|') return false;
    std::istringstream sa(a), sb(b);
    std::string ta, tb;
    sa >> ta;
    sb >> tb;
    if (ta != tb) return false;
    while (true) {
      const bool ma = static_cast<bool>(sa >> ta), mb = static_cast<bool>(sb >> tb);
      if (ma != mb) return false;
      if (!ma) return true;
      if (ta == tb) continue;
      char* ka = nullptr;
      char* kb = nullptr;
      const double va = std::strtod(ta.c_str(), &ka), vb = std::strtod(tb.c_str(), &kb);
      if (*ka || *kb) return false;
      const double skala = std::max({std::fabs(va), std::fabs(vb), 1e-300});
      const double jednostka = std::pow(10.0, std::floor(std::log10(skala)) - 8.0);
      // Values that are zero but for rounding (below a nanometre or a nanoradian) agree too.
      if (std::fabs(va - vb) > std::max(jednostka * 1.01, 1e-9)) return false;
    }
  }

  std::string nazwa_;
  std::vector<std::string> linie_;
};

// The test routes, the same in both programs: (x, y) = (easting, northing) of each vertex, the
// radius and the clothoid parameters.
struct Wierzcholek {
  double x, y;
  float R, A1, A2;
};
struct Trasa {
  const char* nazwa;
  float V;      // design speed of the route's parameter row
  double krok;  // step of the chainages sampled
  std::vector<Wierzcholek> w;
};

inline const std::vector<Trasa>& Trasy() {
  static const std::vector<Trasa> t = {
      // Ordinary curves, both turns, a curve without clothoids.
      {"zwykla", 50.0f, 2.1,
       {{0, 0, 0, 0, 0},
        {400, 50, 300, 150, 150},
        {700, 500, 200, 110, 130},
        {1100, 450, 250, 0, 0},
        {1350, 700, 0, 0, 0}}},
      // Straights along the second axis (the vertical layout variants).
      {"pionowe", 50.0f, 2.1,
       {{100, 0, 0, 0, 0},
        {100, 400, 100, 60, 60},
        {600, 450, 120, 70, 70},
        {600, 1000, 110, 65, 65},
        {100, 1100, 0, 0, 0}}},
      // Hairpins: small radii with long clothoids, deflections near 170 degrees.
      {"agrafka", 20.0f, 0.7,
       {{0, 0, 0, 0, 0},
        {200, 0, 15, 25, 25},
        {10, 80, 14, 24, 23},
        {260, 160, 16, 26, 26},
        {300, 360, 0, 0, 0}}},
  };
  return t;
}

}  // namespace wzorzec
