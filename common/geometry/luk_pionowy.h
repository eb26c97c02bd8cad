// The circular vertical curve both programs lay at a profile vertex: the element record, the
// station-level line helpers and the curve tangent to both grade lines. Each program computes the
// two grades by its own rule (Tarvo2 from single-precision points, Pelago in double) and passes
// them in; everything else is the same.
#pragma once

#include <cstdint>

namespace geo {

// The element at one profile vertex. Without a curve PLK, KLK and the vertex coincide.
struct ElementNiwelety {
  double Pik = 0.0;
  double Rzedna = 0.0;
  double PikKLK = 0.0;     // curve end (the vertex when there is no curve)
  double RzednaKLK = 0.0;
  double PikPLK = 0.0;     // curve start (the vertex when there is no curve)
  double RzednaPLK = 0.0;
  float AzymutPLK = 0.0f;  // direction of PLK seen from the centre, radians
  float AzymutKLK = 0.0f;
  bool JestLuk = false;
  bool BladLuku = false;   // a radius that could not be laid
  float Spadek = 0.0f;     // percent, tangent that ends at this vertex
  float R = 0.0f;          // 0 = no curve
  bool Wypukly = false;    // crest
  bool Wklesly = false;    // sag
  bool Ekstremum = false;  // grade changes sign inside the curve
  double PikSrodka = 0.0;  // centre of the circle
  double RzednaSrodka = 0.0;
  double T = 0.0;          // tangent length
  double B = 0.0;          // external distance

  bool operator==(const ElementNiwelety&) const = default;
};

double OdlegloscSH(double x1, double y1, double x2, double y2);

// Line y = k*x + b through two points of different stations.
void ProstaPrzez2Punkty(double& k, double& b, double x1, double y1, double x2, double y2);

// Centre of the circle of radius R tangent to y = k1 x + b1 and y = k2 x + b2: below both lines
// (ponizej: crest) or above both (sag).
void SrodekLukuStycznego(double& xc, double& yc, double k1, double k2, double b1, double b2,
                         double R, bool ponizej);

// Foot of the perpendicular from (px, py) to y = k x + b.
void RzutPunktuNaProsta(double& x, double& y, double k, double b, double px, double py);

// The element of vertex (x1, y1) between (x0, y0) and (x2, y2) with radius R (0 for none);
// g1 and g2 are the incoming and outgoing grades in percent. The directions of the curve ends
// seen from the centre are KatProstej of plaska.h (stations as the first axis).
void ObliczLukPionowy(ElementNiwelety& e, double x0, double y0, double x1, double y1, double x2,
                      double y2, double R, float g1, float g2);

// Level on the curve of e at station x (the upper circle on a crest, the lower in a sag).
double RzednaNaLuku(const ElementNiwelety& e, double x);

// Level at x on the segment (s1, r1)-(s2, r2) of an XY profile that brackets x, as both programs
// answer it: the stations come rounded to single precision; two real levels (above -9999) are
// interpolated between their single-precision values (the mean when the stations lie within
// 0.001); with a gap, the real end within 0.001 of x gives its level, else the answer is not
// valid and carries the level of the real end (of the first end when both are gaps).
void RzednaOdcinkaXY(double x, double s1, double r1, double s2, double r2, double& rzedna,
                     bool& poprawna);

}  // namespace geo
