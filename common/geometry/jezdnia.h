// Small rules of the carriageway that Tarvo2 and Pelago share: the allowed relative slope of a
// ramp edge by the design speed, which cross-fall source is in force, the widening along a curve
// and the radius of an edge arc beside the axis arc. Each program keeps its own lists, records
// and the rest of its cross-fall and ramp code.
#pragma once

namespace geo {

// Largest relative slope of an edge against the axis: 0.009 from 99 km/h, 0.01 from 79,
// 0.016 from 59, else 0.02.
float PochylenieDopuszczalne(float V);

// Of the cross-fall from the rows and from the curve ramps: a ramp in progress wins (the curve's
// first); otherwise the one whose definition began nearer before the chainage (a distance of 0
// or more, the definition beginning at the chainage itself included, wins against a negative
// marker; ties go to the curve ramps). True for the rows.
bool SpadekZWierszy(bool wRampieKrzywej, float odlKrzywej, bool wRampieWierszy, float odlWierszy);

// The widening p of one curve at chainage s (TS, SC, CS, ST): rising along the entry clothoid,
// p on an arc of some length, falling along the exit clothoid; elsewhere w stays.
void PoszerzenieNaKrzywej(double s, double ts, double sc, double cs, double st, double p,
                          bool lukMaDlugosc, double& w);

// The radius of the axis arc moved sideways by d (positive to the right of the direction of
// travel): R - d on a clockwise curve, R + d otherwise.
double PromienOdsuniety(double R, bool zwrotPrawy, double d);

}  // namespace geo
