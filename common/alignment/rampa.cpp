/*
 * Works out the ramps on both sides of a curve: edge rises give ramp lengths, and these are set
 * off outwards from the arc's ends to give the chainages. The exit repeats the entry with the
 * order reversed. TempaKoncaRampy separately turns falls and part lengths into rates. Arithmetic
 * runs in T and is rounded to Single when stored.
 */
#include "common/alignment/rampa.h"

#include <algorithm>
#include <cmath>

#include "common/geometry/jezdnia.h"

namespace tras {

namespace {

template <typename T>
T Przyrost(const TCechyRampy& c, T s, T e, T w) {
  if (c.PrzyrostPrzezUlamek) return std::fabs(s - e) * T(0.01) * w * T(100);
  return std::fabs(s - e) * w;
}

// The lengths of one end: eL and eP the outer falls of the left and right edge.
template <typename T>
void DlugosciKonca(const TCechyRampy& c, T s, T eL, T eP, T wL, T wP, T iDop, T iMinL, T iMinP,
                   KoniecRampy& k) {
  const T hL = Przyrost(c, s, eL, wL);
  const T hP = Przyrost(c, s, eP, wP);
  k.hL = static_cast<float>(hL);
  k.hP = static_cast<float>(hP);
  // The lengths use the unrounded hL and hP, not the Singles just stored. The width cancels out of
  // the longest ramp, leaving 10 times the fall difference: from -2 to 5 at width 3.5 the rise is
  // 24.5 cm and 0.245 / 0.0035 = 70.
  k.LminP = static_cast<float>(T(0.01) * hP / iDop);
  k.LmaxP = static_cast<float>(T(0.01) * hP / iMinP);
  k.LminL = static_cast<float>(T(0.01) * hL / iDop);
  k.LmaxL = static_cast<float>(T(0.01) * hL / iMinL);
  k.L = std::max(k.LmaxL, k.LmaxP);
}

// Whether the outer fall turns at the near end by the longer edge's ramp: falls of one sign,
// the curve's of the same sign.
template <typename T>
bool OdwrocenieProste(T e, T f, T s) {
  return e * f >= T(0) && e * s > T(0);
}

template <typename T>
float Tempo(const TCechyRampy& c, T zmiana, T dlugosc) {
  if (dlugosc == T(0)) return 0.0f;
  if (c.TempoNieskonczoneZero && !std::isfinite(dlugosc)) return 0.0f;
  return static_cast<float>(zmiana / dlugosc);
}

}  // namespace

template <typename T>
bool TempaKoncaRampy(const TCechyRampy& c, T eL, T eP, T s, T dlZewn, T dlWewn, float& iZewn,
                     float& iWewn) {
  T e;
  // The left fall leads unless the two falls have opposite signs and s is negative; then the right
  // one does. What remains is a right fall of 0 with the left against s.
  if ((eL * eP >= T(0) && eL * s >= T(0)) || (eL * eP > T(0) && eL * s < T(0))) {
    e = eL;
  } else if (eL * eP < T(0)) {
    e = s < T(0) ? eP : eL;
  } else {
    return false;
  }
  // Turning -e into +e changes the fall by 2|e|: for e = -2 and s = 5 the outer part covers 4 and
  // the inner 3. The inner rate is negative when |s| is below |e|.
  iZewn = Tempo<T>(c, T(2) * std::fabs(e), dlZewn);
  iWewn = Tempo<T>(c, std::fabs(s) - std::fabs(e), dlWewn);
  return true;
}

template <typename T>
RampaLuku UlozRampeLuku(const TCechyRampy& c, float pikPLK, float pikKLK, float wL, float wP,
                        float eL, float eP, float s, float xL, float xP, float V) {
  RampaLuku r;
  if (std::fabs(s) <= 1.99f) return r;
  r.JestRampa = true;
  r.iDop = geo::PochylenieDopuszczalne(V);
  r.iMinL = 0.001f * wL;
  r.iMinP = 0.001f * wP;
  const T iDop = r.iDop, iMinL = T(0.001) * T(wL), iMinP = T(0.001) * T(wP);
  const T ts = s;
  // Entry.
  KoniecRampy& n = r.Najazd;
  DlugosciKonca<T>(c, ts, eL, eP, wL, wP, iDop, iMinL, iMinP, n);
  n.RK = pikPLK;
  n.RS = n.RK - n.L;
  if (OdwrocenieProste<T>(eL, eP, ts)) {
    // With falls 2 and 1 and s = 4 the edges need 20 and 30, so RS lies 30 before the arc and RR
    // 20 before it.
    n.RR = n.RK - std::min(n.LmaxL, n.LmaxP);
  } else {
    // Dividing by 0.1 matches the longest ramp's rate: falls -2 and 2 put RR 40 after RS, and with
    // s = 5 (L = 70) 30 remain.
    n.RR = static_cast<float>(T(n.RS) + (std::fabs(T(eL)) + std::fabs(T(eP))) / T(0.1));
  }
  // Exit, mirrored.
  KoniecRampy& z = r.Zjazd;
  DlugosciKonca<T>(c, ts, xL, xP, wL, wP, iDop, iMinL, iMinP, z);
  z.RS = pikKLK;
  z.RK = z.RS + z.L;
  if (OdwrocenieProste<T>(xL, xP, ts)) {
    z.RR = z.RS + std::min(z.LmaxL, z.LmaxP);
  } else {
    z.RR = static_cast<float>(T(z.RK) - (std::fabs(T(xL)) + std::fabs(T(xP))) / T(0.1));
  }
  return r;
}

// The template bodies are visible only here, so another number type needs its own instantiation or
// its callers will not link.
template RampaLuku UlozRampeLuku<float>(const TCechyRampy&, float, float, float, float, float,
                                        float, float, float, float, float);
template RampaLuku UlozRampeLuku<double>(const TCechyRampy&, float, float, float, float, float,
                                         float, float, float, float, float);
template bool TempaKoncaRampy<float>(const TCechyRampy&, float, float, float, float, float, float&,
                                     float&);
template bool TempaKoncaRampy<double>(const TCechyRampy&, double, double, double, double, double,
                                      float&, float&);

}  // namespace tras
