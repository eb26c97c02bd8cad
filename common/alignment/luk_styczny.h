// The fillet: the plain circular arc of a given radius tangent to two straights meeting at a
// corner (kerb returns, rounded edges, the auxiliary route), laid by both programs with the arc
// of the vertex layout (luk_klotoidy.h) without clothoids. The corner's coordinates are moved
// into the band around 10000 by whole 10000s first and back afterwards. Each program copies the
// plain result into its own record; where the two describe the arc differently, the difference
// is a field of TCechyLukuStycznego.
#pragma once

#include <string>

#include "common/alignment/luk_klotoidy.h"

namespace tras {

// How an arc whose outgoing straight runs along the second axis is described.
enum class OpisPion2 {
  // A clockwise turn in the left-hand convention, traversed from its end; an anticlockwise one
  // as laid (Pelago: the convention flag is always 0).
  PrawyOdKonca,
  // Every turn in the convention opposite to its own, traversed from its end (Tarvo2: the flag
  // is 1 for the anticlockwise cases 1 and 3).
  KazdyOdKonca,
};

// The form the two angles are written in.
enum class PostacKatow {
  // As the vertex layout gives them: the start in 0 .. 2pi; a negative end lifts both by 2pi
  // (Pelago).
  PelnyObrot,
  // Each case's own form of its table, the same angles less a whole turn where the table
  // reads them so: e.g. -pi/2 where the layout gives 3pi/2 for the start of case 1 along
  // the first axis, or pi - t for case 4 of the general layout (Tarvo2).
  TabelaPrzypadkow,
};

struct TCechyLukuStycznego {
  TCechyLuku Luk;  // the program's rules of the vertex layout
  OpisPion2 Pion2 = OpisPion2::PrawyOdKonca;
  PostacKatow Postac = PostacKatow::PelnyObrot;
  // The deflection angle: the angle between the two straights' directions (Tarvo2), or the
  // difference of the plain arc's end and start angles, in the rounded constants (Pelago).
  bool ZwrotZProstych = false;
};

struct LukStyczny {
  PrzypadekLuku Przypadek;  // case, the centre's quadrant, the turn's own side
  std::string Etykieta;
  bool Prawy = false;       // the convention the angles are given in (right: from +y to +x)
  geo::Punkt Srodek, PLK, SLK, KLK;
  double T = 0.0, B = 0.0;  // tangent length and external distance
  double Gamma = 0.0;       // deflection angle
  double KatPoczatku = 0.0, KatKonca = 0.0;
  double DlugoscLuku = 0.0;
};

// The shift by whole 10000s that brings three coordinates into the band around 10000: down
// while all exceed 9999, then up while all are below 9999 (0 for a value that is not finite).
double PrzesuniecieDoPasma(double a, double b, double c);

// The fillet at corner (x2, y2) between (x1, y1) on the first and (x3, y3) on the second
// straight. False when no case holds (collinear legs, equal slopes): nothing written.
bool UlozLukStyczny(const TCechyLukuStycznego& c, double x1, double y1, double x2, double y2,
                    double x3, double y3, double R, LukStyczny& wynik);

}  // namespace tras
