// Two small surfaces for the cut-and-fill tests: the ground a plane over a square, the design
// a tilted plane over a shifted square, each triangulated along another diagonal.
#pragma once

#include "pelago/core/nmt_typy.h"
#include "pomoc_testow.h"

namespace pelago {

struct XY {
  double x, y;
};

inline void DodajTrojkat(TZbiorNMT& z, XY a, XY b, XY c, double (*f)(double, double), TTypNawierzchni typ = {}) {
  const int32_t i = z.IloscPunktow;
  for (XY p : {a, b, c}) z.DodajPunkt(testy::Pkt(p.x, p.y, f(p.x, p.y)));
  TTrojkatNMT t;
  t.Punkt1 = i;
  t.Punkt2 = i + 1;
  t.Punkt3 = i + 2;
  z.RogiZPunktow(t);
  t.Typ = typ;
  z.DodajTrojkat(t);
}

inline double Plaski(double, double) { return 100.0; }
inline double Pochylony(double x, double) { return 99.0 + 0.3 * x; }

// Ground z = 100 over [0,10]^2 cut by one diagonal; design z = 99 + 0.3x over [3,13]x[2,12]
// cut by the other one.
inline void DwaKwadraty(TTypNawierzchni humus = {}) {
  DodajTrojkat(TEREN, {0, 0}, {10, 0}, {10, 10}, Plaski, humus);
  DodajTrojkat(TEREN, {0, 0}, {10, 10}, {0, 10}, Plaski, humus);
  DodajTrojkat(WspP, {3, 2}, {13, 2}, {3, 12}, Pochylony);
  DodajTrojkat(WspP, {13, 2}, {13, 12}, {3, 12}, Pochylony);
}

}  // namespace pelago
