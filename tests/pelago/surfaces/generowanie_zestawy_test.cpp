// Generation from survey-like sets of thousands of points (uniform, survey strings, clusters):
// the counts and a checksum of the lines and triangles, pinned, so that any change of the
// generator that changes what it makes shows here.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "pelago/surfaces/gen_nmt.h"
#include "pelago/surfaces/obl_nmt.h"
#include "pomoc_testow.h"
#include "zestawy_pomiarowe.h"

namespace pelago {
namespace {

// (Thin triangles, which the model loader deletes, are no longer made: the counts and the
// checksum of the others are as before. Since lines within 0.009 of parallel to the second
// axis are no longer refused by the lines leaving their own ends, the survey strings' models
// have no holes: 166 and 370 triangles more on the strings, 10 on the clusters. The closing of
// the holes the passes still leave, thin gaps between strings, adds 113 triangles and 61 lines
// on the strings and 96 and 57 on the narrow ones; the uniform points and the clusters have
// none. The closing gave the record of a line it freed to two new sides on the strings, so that
// one side of two of its triangles was no line: that line is there now, 15273 lines. The
// sectors' bounds in double precision put a neighbour exactly along an axis in one sector, the
// one after the axis: on these sets, whose coordinates are whole millimetres, such pairs take
// other lines, and the narrow strings get one line and one triangle more. A neighbour exactly
// north or south lies in the sector before the axis again, as east and west do in the one
// after it: the counts stay, the checksums change (the uniform points' back to what they were
// before the bounds in double precision).)
// FNV-1a over the lines' ends (set indexes and coordinates) and over the triangles of at least
// 0.001 m2 (their lines and points), in order.
class Suma {
 public:
  void Dodaj(const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) h_ = (h_ ^ b[i]) * 1099511628211ull;
  }
  void Dodaj(int32_t v) { Dodaj(&v, sizeof v); }
  void Dodaj(double v) { Dodaj(&v, sizeof v); }
  uint64_t Wynik() const { return h_; }

 private:
  uint64_t h_ = 1469598103934665603ull;
};

double Pole(const TRogiNMT& t) {
  const double ux = t.X2 - t.X1, uy = t.Y2 - t.Y1, vx = t.X3 - t.X1, vy = t.Y3 - t.Y1;
  return std::fabs(ux * vy - vx * uy) / 2;
}

struct Wynik {
  int32_t linie = 0, trojkaty = 0, male = 0;  // male: triangles under 0.001 m2
  uint64_t suma = 0;
  bool operator==(const Wynik&) const = default;
};

Wynik Policz(const TZbiorNMT& z) {
  Wynik w;
  Suma s;
  w.linie = z.IloscLinii;
  for (const TLiniaNMT& n : z.Linie) {
    const TKonceNMT l = z.Konce(n);
    s.Dodaj(n.PunktA);
    s.Dodaj(n.PunktB);
    s.Dodaj(l.XA);
    s.Dodaj(l.YA);
    s.Dodaj(l.XB);
    s.Dodaj(l.YB);
  }
  for (const TTrojkatNMT& t : z.Trojkaty) {
    if (Pole(z.Rogi(t)) < 0.001) {
      ++w.male;
      continue;
    }
    ++w.trojkaty;
    for (int32_t v : {t.Linia1, t.Linia2, t.Linia3, t.Punkt1, t.Punkt2, t.Punkt3}) s.Dodaj(v);
  }
  w.suma = s.Wynik();
  return w;
}

struct Przypadek {
  const char* nazwa;
  std::vector<TPunktNMT> (*punkty)();
  Wynik oczekiwany;
};

void PrintTo(const Wynik& w, std::ostream* os) {
  char b[160];
  std::snprintf(b, sizeof b, "{%d, %d, %d, 0x%016" PRIx64 "ull}", w.linie, w.trojkaty, w.male, w.suma);
  *os << b;
}

const Przypadek kPrzypadki[] = {
    {"rownomierne", [] { return testy::Rownomierne(5000, 101); }, {14937, 9938, 0, 0x08cb0c4b7fb40160ull}},
    {"ciagi", [] { return testy::Ciagi(13, 400, 0.02, 102); }, {15273, 10051, 0, 0x9421ce9fc8fcd7c8ull}},
    // (points off their strings by at most 2 mm: thin triangles along the strings)
    {"ciagi_waskie", [] { return testy::Ciagi(8, 400, 0.002, 104); }, {9104, 5889, 0, 0xe241f37a25099473ull}},
    {"skupiska", [] { return testy::Skupiska(5000, 103); }, {14809, 9819, 0, 0x7adc52251e9e66dcull}},
};

class GenerowanieZestawow : public ::testing::TestWithParam<int> {};

TEST_P(GenerowanieZestawow, LiczbyISumaKontrolnaJakUstalone) {
  const Przypadek& p = kPrzypadki[GetParam()];
  testy::CzystyModel();
  testy::UstawPunkty(TEREN, p.punkty());
  GenNMT.GenerujAKTYWNY('T', TUstawieniaFormyNMT{});
  EXPECT_EQ(Policz(TEREN), p.oczekiwany) << p.nazwa;
}

INSTANTIATE_TEST_SUITE_P(Zestawy, GenerowanieZestawow, ::testing::Range(0, 4));

}  // namespace
}  // namespace pelago
