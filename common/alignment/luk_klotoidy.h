// The arc with two clothoids at a route vertex, laid the same way by both programs: the case of
// the turn, the plain arc tangent to both straights, the clothoid parameters clamped into their
// limits, and the arc shifted inwards with the clothoids on both sides. Each program's TOblKlotka
// finds the vertex, calls UlozLukZKlotoidami and copies the result into its own vertex record;
// where the programs differ, the difference is a field of TCechyLuku.
#pragma once

#include <cstdint>
#include <string>

#include "common/alignment/klotoida.h"
#include "common/geometry/plaska.h"
#include "common/geometry/trasa_geometria.h"

namespace tras {

// The three layouts: the general one, and those where the incoming (Pion1) or the outgoing
// (Pion2) straight runs along the second axis.
enum class WariantLuku { Ogolny, Pion1, Pion2 };

struct TCechyLuku {
  TCechyZakresuA Zakres;
  // The clothoid start directions are kept as Singles and the clothoids are laid along them
  // (Tarvo2), or kept as Doubles with the clothoids set out along the straights' own directions
  // (Pelago).
  bool KierunkiPojedyncze = false;
  // After the clothoids the arc's start, middle and end points are laid again on the shifted arc
  // in every variant (Tarvo2), or only in the general one, the two vertical variants keeping the
  // plain arc's points (Pelago).
  bool PunktyLukuTylkoOgolny = false;
  // The arc's end angle: the start angle plus their difference brought into (-pi, pi] (Tarvo2), or
  // the end's own angle with a full turn added while it is below the start (Pelago).
  bool KatKoncaZaPoczatkiem = false;
  // The plain arc's tangent length T: from the vertex to the arc's start in every variant
  // (Tarvo2), or to its end where the incoming straight runs along the second axis (Pelago); the
  // two differ by rounding only.
  bool StycznaPion1DoKonca = false;
  // The angle of a point in the left-hand convention takes the negated offset as 0 - dx
  // (Tarvo2: a point straight below the centre reads pi) or as -dx (Pelago: it reads -pi, then
  // 2pi added in the rounded constants, 3.1415926544, so that the mirrored circle point with the
  // same constant lands on it).
  bool KatLewyMinusZero = false;
};

// The design values the limits of A are taken with.
struct TParametryA {
  float V = 0.0f, k = 0.0f, p = 0.0f, b = 0.0f, i = 0.0f, Hmin = 0.0f, Hmax = 0.0f;
  TPrzelacznikiA Przelaczniki;
};

// The case of a turn: number (0 when none holds), the letter of the centre's quadrant, and
// whether the route turns right. A later row that also holds wins.
struct PrzypadekLuku {
  int Numer = 0;
  char Cwiartka = ' ';
  bool Prawy = false;
};
PrzypadekLuku WybierzPrzypadek(WariantLuku w, double x1, double y1, double xW, double yW,
                               double x4, double y4);

struct LukZKlotoidami {
  // Plain arc (written when a case holds).
  PrzypadekLuku Przypadek;
  std::string Etykieta;
  geo::Punkt Srodek;               // the shifted arc's centre once the clothoids are laid
  geo::Punkt PLK, SLK, KLK;        // arc start, middle, end
  double T = 0.0, B = 0.0;         // tangent length and external distance of the plain arc
  double Gamma = 0.0;              // deflection angle
  double KatPoczatku = 0.0, KatKonca = 0.0;
  double DlugoscLuku = 0.0;
  // Limits (written when both parameters were above 0.01).
  bool JestZakres = false;
  float Amin = 0.0f, Amax = 0.0f;
  // Clothoids (written when both clamped parameters are still above 0.01).
  bool JestKlotoida = false;
  ElementyKlotoidy K1, K2;
  geo::Punkt PK1, KK1, PK2, KK2;
  double Kierunek1 = 0.0, Kierunek2 = 0.0;  // start directions of the clothoids (K2 traced back)
  double Styczna1 = 0.0, Styczna2 = 0.0;    // from the vertex to PK1 and to KK2
  double Z = 0.0;                           // vertex to the shifted centre, less R
};

// The angle of point p seen from centre c in the convention of the turn (right: from +y towards
// +x; left: mirrored), in 0 .. 2pi.
double KatNaLuku(const TCechyLuku& c, const geo::Punkt& s, const geo::Punkt& p, bool prawy);
// The arc's end angle t2 after its start angle t1, by the rule of KatKoncaZaPoczatkiem.
double KatKoncaLuku(const TCechyLuku& c, double t1, double t2);

// The layout at vertex W between P1 on the incoming and P4 on the outgoing straight. Returns
// false when no case holds (nothing written).
bool UlozLukZKlotoidami(const TCechyLuku& c, const TParametryA& pa, WariantLuku w, double x1,
                        double y1, double xW, double yW, double x4, double y4, double R,
                        double A1, double A2, LukZKlotoidami& wynik);

}  // namespace tras
