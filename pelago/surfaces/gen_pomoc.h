// What the grid, centre and triangle generators share among themselves: the snap search over
// candidate points, the window tests and the preview lines.
#pragma once

#include <cstdint>

#include "pelago/core/geometria_typy.h"
#include "pelago/core/nmt_typy.h"

namespace pelago::gen {

// The nearest candidate in whole screen pixels (strictly nearer replaces, so the first of equal
// ones stays); found when under 20 pixels away in both directions.
class SzukanieSnapu {
 public:
  SzukanieSnapu(int32_t mx, int32_t my) : mx_(mx), my_(my) {}
  void Kandydat(double x, double y, double z);
  void Zakoncz(TPunktWskazany& p) const;

 private:
  int32_t mx_, my_;
  double bx_ = -1e10, by_ = -1e10;
  double X_ = -10000000.0, Y_ = -10000000.0, Z_ = 0.0;
  bool jest_ = false;
};

// The preset snap result of a kind letter.
void ResetSnapu(TPunktWskazany& p, char rodzaj);

bool WOknie(const TPunktXYZ& p);
bool OdcinekPrzecina(const TPunktXYZ& a, const TPunktXYZ& b);
// An arc about (xs, ys) from a1 to a2 (radians from east, a2 not below a1, possibly past 2 pi).
bool LukPrzecina(double xs, double ys, double r, double a1, double a2);

// A line on the drawing area shifted by the drag offset; a line between pixel points.
void LiniaPodgladu(const TPunktXYZ& a, const TPunktXYZ& b);
// The pixel point of a world point, shifted by the drag offset when it lies in the window.
struct Px {
  int32_t x = 0, y = 0;
};
Px PunktRozciagany(const TPunktXYZ& p);
// An arc as 72 chords per turn, shifted by the drag offset.
void LukPodgladu(double xs, double ys, double r, double a1, double a2);

// A point shifted by (dx, dy), z unchanged.
inline void Przesun(TPunktXYZ& p, double dx, double dy) {
  p.X += dx;
  p.Y += dy;
}

}  // namespace pelago::gen
