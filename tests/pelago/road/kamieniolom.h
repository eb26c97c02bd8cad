// A quarry survey for the section tests and the sections' benchmark: an open pit of benches
// around a central line, each bench floor a gentle slope and each wall near-vertical (its toe
// and its top a few centimetres to a few decimetres apart in plan, some points on its face),
// shot as a surveyor would: floors on a jittered grid, toes and tops along the walls, toe and
// top shots not opposite each other. Coordinates in survey form (E 7.5e6, N 5.8e6) on whole
// millimetres; the same on every machine.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "pelago/core/nmt_typy.h"
#include "tests/pelago/surfaces/zestawy_pomiarowe.h"

namespace pelago::testy {

struct TKamieniolom {
  double E0 = 7512345.678, N0 = 5834567.891;  // the middle of the central line
  double Kierunek = 0.6;                      // its bearing, radians counter-clockwise from east
  double Dlugosc = 60.0;                      // its length
  int32_t Lawy = 3;                           // benches (walls) around the bottom
  double Szerokosc = 15.0;                    // of each bench floor
  double Wysokosc = 10.0;                     // of each wall
  double Sciana = 0.3;                        // most plan width of a wall, toe to top
  double Krok = 3.0;                          // of the floor grid
  double Brzeg = 20.0;                        // flat ground beyond the top wall
  uint64_t Ziarno = 1;

  // The distance of a local point from the central line.
  double Odleglosc(double u, double v) const {
    const double h = Dlugosc / 2;
    const double du = std::fabs(u) > h ? std::fabs(u) - h : 0.0;
    return std::hypot(du, v);
  }

  std::vector<TPunktNMT> Punkty() const {
    LosoweZ g(Ziarno);
    std::vector<TPunktNMT> w;
    const double c = std::cos(Kierunek), s = std::sin(Kierunek);
    auto dodaj = [&](double u, double v, double z) { w.push_back(PktMm(E0 + u * c - v * s, N0 + u * s + v * c, z)); };
    // floor level at distance d (bench k from the bottom, 0 the bottom): a 1 % rise outwards
    auto podloga = [&](double d) {
      int32_t k = static_cast<int32_t>(std::floor(d / Szerokosc));
      if (k > Lawy) k = Lawy;
      return 250.0 + k * Wysokosc + 0.01 * (d - k * Szerokosc);
    };
    const double R = Lawy * Szerokosc + Brzeg;
    const double h = Dlugosc / 2;
    for (double u = -h - R; u <= h + R; u += Krok)
      for (double v = -R; v <= R; v += Krok) {
        const double pu = u + 0.35 * Krok * g.U(-1, 1), pv = v + 0.35 * Krok * g.U(-1, 1);
        const double d = Odleglosc(pu, pv);
        if (d > R) continue;
        // no floor shot within the walls' bands (a wall at every bench's outer edge)
        const double f = std::fmod(d, Szerokosc);
        if (d > Szerokosc / 2 && d < Lawy * Szerokosc + Sciana + 0.5 && (f < Sciana + 0.5 || f > Szerokosc - 0.5))
          continue;
        dodaj(pu, pv, podloga(d) + 0.04 * g.U(-1, 1));
      }
    // along the ring at distance d, position t in [0, 1): straight sides and half circles
    auto naPierscieniu = [&](double d, double t, double& u, double& v) {
      const double luk = std::numbers::pi * d, obw = 2 * Dlugosc + 2 * luk;
      double p = t * obw;
      if (p < Dlugosc) {
        u = -h + p;
        v = -d;
        return;
      }
      p -= Dlugosc;
      if (p < luk) {
        const double a = -std::numbers::pi / 2 + p / d;
        u = h + d * std::cos(a);
        v = d * std::sin(a);
        return;
      }
      p -= luk;
      if (p < Dlugosc) {
        u = h - p;
        v = d;
        return;
      }
      p -= Dlugosc;
      const double a = std::numbers::pi / 2 + p / d;
      u = -h + d * std::cos(a);
      v = d * std::sin(a);
    };
    for (int32_t k = 1; k <= Lawy; ++k) {
      const double dt = k * Szerokosc;  // the toe
      const double obw = 2 * Dlugosc + 2 * std::numbers::pi * dt;
      const int32_t n = static_cast<int32_t>(obw / 2.0);
      const double zDol = 250.0 + (k - 1) * Wysokosc + 0.01 * Szerokosc, zGora = 250.0 + k * Wysokosc;
      for (int32_t i = 0; i < n; ++i) {
        const double sz = Sciana * (0.1 + 0.9 * std::fabs(g.U(-1, 1)));  // this shot's wall width
        double u = 0, v = 0;
        naPierscieniu(dt, (i + 0.3 * g.U(-1, 1)) / n, u, v);
        dodaj(u, v, zDol + 0.03 * g.U(-1, 1));
        naPierscieniu(dt + sz, (i + 0.5 + 0.3 * g.U(-1, 1)) / n, u, v);
        dodaj(u, v, zGora + 0.03 * g.U(-1, 1));
        if (i % 3 == 1) {  // a shot on the face, part way up
          const double f = 0.2 + 0.6 * std::fabs(g.U(-1, 1));
          naPierscieniu(dt + f * sz, (i + 0.25) / n, u, v);
          dodaj(u, v, zDol + f * (zGora - zDol) + 0.05 * g.U(-1, 1));
        }
      }
    }
    return w;
  }
};

}  // namespace pelago::testy
