// The superelevation ramp of a curved route vertex, laid the same way by both programs: for the
// entry and the exit, the rise of each edge against the axis, the shortest and longest ramp of
// each edge, the ramp's length, and its three chainages (start, the point where the outer fall
// has turned, end). Each program copies the result into its own ramp record; the two compute in
// a different precision, which is the template's number type (Tarvo2 double, Pelago float).
#pragma once

namespace tras {

// One end of the ramp (entry or exit), its lengths and rises as Singles as both records keep
// them.
struct KoniecRampy {
  float hL = 0.0f, hP = 0.0f;        // rise of the left and right edge against the axis (cm)
  float LminL = 0.0f, LmaxL = 0.0f;  // shortest and longest ramp of the left edge
  float LminP = 0.0f, LmaxP = 0.0f;  // and of the right edge
  float L = 0.0f;                    // the ramp's length: the longer of the longest
  // Entry: RS start, RR the outer fall turned, RK the arc's start. Exit: RS the arc's end, RR the
  // outer fall turned, RK end.
  float RS = 0.0f, RR = 0.0f, RK = 0.0f;
};

// What the two programs' ramps compute differently besides the number type.
struct TCechyRampy {
  // The rise of an edge: the fall difference taken as a fraction (0.01 times), times the width,
  // times 100 for centimetres (Tarvo2), or the fall difference times the width at once (Pelago);
  // the two differ by rounding only.
  bool PrzyrostPrzezUlamek = false;
  // A rate over a length that is not finite (a damaged chainage) is 0 (Tarvo2), or the quotient
  // as it comes (Pelago: 0 over an infinite length, not a number over one that is not a number).
  bool TempoNieskonczoneZero = false;
};

struct RampaLuku {
  bool JestRampa = false;  // the arc's fall exceeds 1.99 (otherwise nothing else is written)
  float iDop = 0.0f;       // admissible relative slope of an edge by the design speed
  float iMinL = 0.0f, iMinP = 0.0f;  // the least relative slope: 0.001 times the width
  KoniecRampy Najazd, Zjazd;
};

// The falls are in percent, the arc's fall s negative on a clockwise curve; (eL, eP) before the
// curve, (xL, xP) after it; wL, wP the widths; pikPLK, pikKLK the arc's ends; V the design speed.
// T is the number type the lengths and chainages are computed in before they are kept as
// Singles.
template <typename T>
RampaLuku UlozRampeLuku(const TCechyRampy& c, float pikPLK, float pikKLK, float wL, float wP,
                        float eL, float eP, float s, float xL, float xP, float V);

// The rates of one end of a ramp (entry or exit) from its outer falls eL, eP to the arc's fall s:
// the outer part (length dlZewn) turns the outer fall, the inner part (dlWewn) takes it on to
// s; a rate over a length of 0 is 0. Written only when the falls fit a case (false otherwise:
// an outer fall of 0 on the right with the curve against the left one). The turn's sign is the
// program's to give.
template <typename T>
bool TempaKoncaRampy(const TCechyRampy& c, T eL, T eP, T s, T dlZewn, T dlWewn, float& iZewn,
                     float& iWewn);

extern template RampaLuku UlozRampeLuku<float>(const TCechyRampy&, float, float, float, float,
                                               float, float, float, float, float, float);
extern template RampaLuku UlozRampeLuku<double>(const TCechyRampy&, float, float, float, float,
                                                float, float, float, float, float, float);
extern template bool TempaKoncaRampy<float>(const TCechyRampy&, float, float, float, float, float,
                                            float&, float&);
extern template bool TempaKoncaRampy<double>(const TCechyRampy&, double, double, double, double,
                                             double, float&, float&);

}  // namespace tras
