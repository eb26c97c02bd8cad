// Survey-like point sets of a given size, the same on every machine (64-bit Mersenne twister's
// raw output, no library distribution), coordinates on whole millimetres: uniform random
// points, survey strings, clusters, a quarry, a grid round an empty square.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

#include "pelago/core/zmienne.h"

namespace pelago::testy {

class LosoweZ {
 public:
  explicit LosoweZ(uint64_t ziarno) : g_(ziarno) {}
  // uniform in [a, b)
  double U(double a, double b) { return a + (b - a) * static_cast<double>(g_() >> 11) * 0x1.0p-53; }

 private:
  std::mt19937_64 g_;
};

inline double Mm(double v) { return std::round(v * 1000.0) / 1000.0; }

inline TPunktNMT PktMm(double x, double y, double z) {
  TPunktNMT p;
  p.X = Mm(x);
  p.Y = Mm(y);
  p.Z = Mm(z);
  return p;
}

// n points uniform over a square of about 100 m2 a point.
inline std::vector<TPunktNMT> Rownomierne(int32_t n, uint64_t ziarno) {
  LosoweZ g(ziarno);
  const double bok = std::sqrt(n * 100.0);
  std::vector<TPunktNMT> v;
  v.reserve(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) {
    const double x = g.U(0, bok), y = g.U(0, bok);
    v.push_back(PktMm(x, y, g.U(100, 120)));
  }
  return v;
}

// Survey strings: `ciagi` gently curving strings 10 m apart, a point every metre along each
// (`naCiagu` points), each point off by up to `rozrzut` m; levels of a smooth surface.
inline std::vector<TPunktNMT> Ciagi(int32_t ciagi, int32_t naCiagu, double rozrzut, uint64_t ziarno) {
  LosoweZ g(ziarno);
  std::vector<TPunktNMT> v;
  v.reserve(static_cast<size_t>(ciagi) * static_cast<size_t>(naCiagu));
  for (int32_t j = 0; j < ciagi; ++j) {
    for (int32_t i = 0; i < naCiagu; ++i) {
      const double x = i + g.U(-rozrzut, rozrzut);
      const double y = 10.0 * j + 0.8 * std::sin(x / 37.0 + j) + g.U(-rozrzut, rozrzut);
      v.push_back(PktMm(x, y, 100.0 + 3.0 * std::sin(x / 50.0) + 0.1 * j));
    }
  }
  return v;
}

// A survey of strings at survey coordinates (near E 7,500,000, N 5,800,000): `ciagi` strings
// 5 - 20 m apart, each `dlugosc` m long with points 0.5 - 2 m apart along it, each off it by up
// to `rozrzut` m, the strings curving gently; they run in the direction `kat` (radians from
// east, counter-clockwise): at 0 east-west, at pi/2 north-south with the coordinates swapped
// exactly (no rounding of a turn), otherwise turned by kat.
inline std::vector<TPunktNMT> CiagiPomiarowe(int32_t ciagi, double dlugosc, double kat, double rozrzut,
                                             uint64_t ziarno) {
  LosoweZ g(ziarno);
  std::vector<TPunktNMT> v;
  const double e0 = 7500000.0 + Mm(g.U(0, 1000)), n0 = 5800000.0 + Mm(g.U(0, 1000));
  const double c = std::cos(kat), s = std::sin(kat);
  const bool polnoc = kat == 1.5707963267948966;
  double w = 0.0;
  for (int32_t j = 0; j < ciagi; ++j) {
    w += j == 0 ? 0.0 : g.U(5, 20);
    for (double t = g.U(0, 1); t < dlugosc; t += g.U(0.5, 2)) {
      const double wzdluz = t + g.U(-rozrzut, rozrzut);
      const double wpoprzek = w + 1.5 * std::sin(t / 41.0 + j) + g.U(-rozrzut, rozrzut);
      const double z = 200.0 + 4.0 * std::sin(t / 60.0) + 0.05 * w;
      if (polnoc) {
        v.push_back(PktMm(e0 + wpoprzek, n0 + wzdluz, z));
      } else {
        v.push_back(PktMm(e0 + c * wzdluz - s * wpoprzek, n0 + s * wzdluz + c * wpoprzek, z));
      }
    }
  }
  return v;
}

// A rounded rectangle of half sides a, b and corner radius r centred at the origin, walked
// counter-clockwise from the middle of its east side: the point at fraction t of the way
// round (any t; whole turns are dropped), and whether it lies on a straight side (east-west or
// north-south, where the point's one coordinate is that of the side).
struct ZaokraglonyProstokat {
  double a, b, r;
  double Obwod() const { return 4 * (a - r) + 4 * (b - r) + 2 * std::numbers::pi * r; }
  bool Punkt(double t, double& x, double& y) const {
    double s = (t - std::floor(t)) * Obwod();
    const double ly = 2 * (b - r), lx = 2 * (a - r), cw = std::numbers::pi / 2 * r;
    // the sides and the quarter circles in turn, from the middle of the east side
    const double dl[9] = {ly / 2, cw, lx, cw, ly, cw, lx, cw, ly / 2};
    int k = 0;
    while (k < 8 && s >= dl[k]) s -= dl[k++];
    const double f = s / r;
    switch (k) {
      case 0: x = a; y = s; return true;
      case 1: x = a - r + r * std::cos(f); y = b - r + r * std::sin(f); return false;
      case 2: x = a - r - s; y = b; return true;
      case 3: x = -(a - r) - r * std::sin(f); y = b - r + r * std::cos(f); return false;
      case 4: x = -a; y = b - r - s; return true;
      case 5: x = -(a - r) - r * std::cos(f); y = -(b - r) - r * std::sin(f); return false;
      case 6: x = -(a - r) + s; y = -b; return true;
      case 7: x = a - r + r * std::sin(f); y = -(b - r) - r * std::cos(f); return false;
      default: x = a; y = -(b - r) + s; return true;
    }
  }
};

// A quarry at survey coordinates (near E 5,450,000, N 7,350,000): `lawy` benches, each a crest
// string and a toe string 1 - 4 m apart in plan and 8 - 12 m in level, with 6 - 14 m of bench
// floor to the next crest; the pit a rounded rectangle of half sides a0 and b0 whose straight
// sides run exactly north-south and east-west (their shots on one coordinate, the shots of the
// curves off by up to 5 mm); a ramp 10 m wide winding twice round the pit from the rim to the
// bottom, cutting the benches (their shots on it left out, its edges shot every 2 m); a second
// shot 1 - 2 cm from every `co`-th shot (on the straight sides half of them along the run, off
// it by up to 3 mm), its level a little off or, for half of them, 0.3 - 3 m below (the foot
// of a wall); spot shots on the floors, a 10 m grid at the bottom and strings beyond the rim.
// Shots 1 - 2.5 m apart along the strings.
inline std::vector<TPunktNMT> Kamieniolom(int32_t lawy, double a0, double b0, int32_t co, uint64_t ziarno) {
  LosoweZ g(ziarno);
  const double e0 = 5450000.0 + Mm(g.U(0, 500)), n0 = 7350000.0 + Mm(g.U(0, 500));
  const double r0 = std::min(a0, b0) * 0.35;
  auto zarys = [&](double o) { return ZaokraglonyProstokat{a0 - o, b0 - o, std::max(r0 - o, 3.0)}; };
  // the benches: the offset inwards and level of the crest and of the toe
  struct Lawa {
    double oKorona, zKorona, oStopa, zStopa;
  };
  std::vector<Lawa> l;
  double o = 0, z = 400.0;
  for (int32_t k = 0; k < lawy; ++k) {
    const double h = g.U(8, 12), w = g.U(1, 4);
    l.push_back({o, z, o + w, z - h});
    o += w + g.U(6, 14);
    z -= h;
  }
  const double oDna = o, zDna = z;
  // the ramp's centre at fraction u of its way: fraction of the way round, offset, level
  const double t0 = 0.13;
  auto rampa = [&](double u, double& t, double& ro, double& rz) {
    t = t0 + 2 * u;
    ro = 5.0 + (oDna - 10.0) * u;
    rz = l[0].zKorona - (l[0].zKorona - zDna) * u;
  };
  auto naRampie = [&](double t, double off) {
    const double f = t - t0 - std::floor(t - t0);
    for (int zwoj = 0; zwoj < 2; ++zwoj) {
      double rt, ro, rz;
      rampa((f + zwoj) / 2, rt, ro, rz);
      if (std::fabs(off - ro) < 6.5) return true;
    }
    return false;
  };
  std::vector<TPunktNMT> v;
  int32_t licznik = 0;
  auto dodaj = [&](double t, double off, double zz) {
    const ZaokraglonyProstokat zr = zarys(off);
    double x, y;
    const bool prosta = zr.Punkt(t, x, y);
    if (!prosta) {
      x += g.U(-0.005, 0.005);
      y += g.U(-0.005, 0.005);
    }
    v.push_back(PktMm(e0 + x, n0 + y, zz + g.U(-0.01, 0.01)));
    if (++licznik % co != 0) return;
    const double d = g.U(0.01, 0.02);
    if (prosta && g.U(0, 1) < 0.5) {
      // along the run, off it by up to 3 mm
      double x2, y2;
      zr.Punkt(t + 0.001, x2, y2);
      const double k = std::atan2(y2 - y, x2 - x) + (g.U(0, 1) < 0.5 ? 0 : std::numbers::pi);
      const double w = std::round(g.U(-3, 3)) / 1000.0;
      v.push_back(PktMm(e0 + x + d * std::cos(k) - w * std::sin(k), n0 + y + d * std::sin(k) + w * std::cos(k),
                        zz + g.U(-0.01, 0.01)));
      return;
    }
    const double k = g.U(0, 2 * std::numbers::pi);
    const double dz = g.U(0, 1) < 0.5 ? g.U(-0.01, 0.01) : -g.U(0.3, 3.0);
    v.push_back(PktMm(e0 + x + d * std::cos(k), n0 + y + d * std::sin(k), zz + dz));
  };
  for (const Lawa& b : l) {
    for (const bool korona : {true, false}) {
      const double off = korona ? b.oKorona : b.oStopa, zz = korona ? b.zKorona : b.zStopa;
      const double obwod = zarys(off).Obwod();
      for (double d = g.U(0, 1); d < obwod; d += g.U(1.0, 2.5)) {
        if (!naRampie(d / obwod, off)) dodaj(d / obwod, off, zz);
      }
    }
  }
  for (size_t k = 0; k + 1 < l.size(); ++k) {
    const double off = (l[k].oStopa + l[k + 1].oKorona) / 2, obwod = zarys(off).Obwod();
    for (double d = g.U(0, 5); d < obwod; d += g.U(10, 20)) {
      if (!naRampie(d / obwod, off)) dodaj(d / obwod, off + g.U(-2, 2), l[k].zStopa + g.U(-0.3, 0.3));
    }
  }
  // the ramp's edges, every 2 m along its centre
  double dl = 0, px = 0, py = 0;
  for (int32_t i = 0; i <= 20000; ++i) {
    double t, ro, rz, x, y;
    rampa(i / 20000.0, t, ro, rz);
    zarys(ro).Punkt(t, x, y);
    if (i > 0) dl += std::hypot(x - px, y - py);
    px = x;
    py = y;
    if (i > 0 && dl < 2.0) continue;
    dl = 0;
    dodaj(t, ro - 5.0, rz + 0.1);
    dodaj(t, ro + 5.0, rz);
  }
  const ZaokraglonyProstokat dno = zarys(oDna + 3);
  for (double x = -dno.a; x <= dno.a; x += 10) {
    for (double y = -dno.b; y <= dno.b; y += 10) v.push_back(PktMm(e0 + x, n0 + y, zDna + g.U(-0.2, 0.2)));
  }
  for (double off = -10; off >= -40; off -= 10) {
    const double obwod = zarys(off).Obwod();
    for (double d = g.U(0, 1); d < obwod; d += g.U(2, 5)) dodaj(d / obwod, off, 401.0 - off * 0.05);
  }
  return v;
}

// A grid of 5 m at survey coordinates (E 7,500,000, N 5,800,000), a band `pas` m wide round an
// empty square of side `bok` (a pond, a block of buildings): its points on the square's sides
// stay.
inline std::vector<TPunktNMT> PasWokolKwadratu(double bok, double pas) {
  std::vector<TPunktNMT> v;
  const auto n = static_cast<int32_t>((bok + 2 * pas) / 5) + 1;
  for (int32_t j = 0; j < n; ++j) {
    for (int32_t i = 0; i < n; ++i) {
      const double x = 5.0 * i, y = 5.0 * j;
      if (x > pas && x < pas + bok && y > pas && y < pas + bok) continue;
      v.push_back(PktMm(7500000.0 + x, 5800000.0 + y, 100.0 + 0.01 * x + 0.02 * y));
    }
  }
  return v;
}

// Clusters of 250 points (normal spread of 6 m about centres uniform over a square of about
// 100 m2 a point), n points in all.
inline std::vector<TPunktNMT> Skupiska(int32_t n, uint64_t ziarno) {
  LosoweZ g(ziarno);
  const double bok = std::sqrt(n * 100.0);
  std::vector<TPunktNMT> v;
  v.reserve(static_cast<size_t>(n));
  double cx = 0, cy = 0;
  for (int32_t i = 0; i < n; ++i) {
    if (i % 250 == 0) {
      cx = g.U(0, bok);
      cy = g.U(0, bok);
    }
    // Box-Muller
    const double r = 6.0 * std::sqrt(-2.0 * std::log(1.0 - g.U(0, 1))), a = g.U(0, 6.283185307179586);
    v.push_back(PktMm(cx + r * std::cos(a), cy + r * std::sin(a), g.U(100, 105)));
  }
  return v;
}

}  // namespace pelago::testy
