// The route pass and the queries at a chainage, laid alike by both programs: the chainages of a
// vertex's main points from the chainage of the vertex, the base the next vertex is reckoned
// from, which element of the computed route holds a chainage (the straights before and after a
// curve, the entry clothoid, the arc, the exit clothoid) and the axis point there. Each program
// keeps its own vertex records and its own index of the chainages; it reads its records through
// a small adaptor (see PolaZalomu below) and states its differences in TCechyPrzebiegu.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "common/alignment/klotoida.h"
#include "common/geometry/plaska.h"

namespace tras {

// How the direction of the axis at a chainage is taken.
enum class MetodaKierunku {
  // From two points a millimetre apart on the element holding the chainage, never across a joint
  // with the next element; a chainage outside the route takes its end; the angle from atan2
  // (Tarvo2).
  NaElemencie,
  // From the chord between two points SondaKierunku before and after the chainage, kept 0.05
  // inside the route (pulled there within 0.06 of an end); a chord of |dx| up to 0.001 points
  // straight up or down, any other takes the arctangent of its slope moved into its quadrant
  // (Pelago).
  Sondy,
};

struct TCechyPrzebiegu {
  // The chainages of the clothoid ends (PK1, KK1, PK2, KK2) are Singles, each reckoned from the one
  // rounded before it (Tarvo2), or Doubles like the arc's (Pelago).
  bool PikietazePojedyncze = false;
  // A query outside the route takes the route's end (0, Tarvo2), or a chainage this far inside
  // it, the ends themselves included (0.001, Pelago).
  double MarginesKonca = 0.0;
  // The direction of the axis at a chainage: on the element holding it (Tarvo2) or from a chord
  // across it (Pelago), and the half-length of that chord.
  MetodaKierunku Kierunek = MetodaKierunku::NaElemencie;
  double SondaKierunku = 0.03;
};

// ---- the pass ----------------------------------------------------------------------------------

struct PikietazeGlowne {
  double PLK = 0.0, SLK = 0.0, KLK = 0.0;        // the arc's start, middle and end
  double PK1 = 0.0, KK1 = 0.0, PK2 = 0.0, KK2 = 0.0;  // the clothoids' ends
};

// The main points of a vertex at chainage pikW: with an arc and clothoids (T1 the entry
// tangent, L1 and L2 the clothoids' lengths), with a plain arc (T its tangent), or without a
// curve (every point at the vertex). dlLuku is the arc's length.
PikietazeGlowne PikietazeZalomu(const TCechyPrzebiegu& c, bool luk, bool klotoida, double pikW,
                                double T, double T1, double L1, double dlLuku, double L2);

// The chainage the next vertex's distance is added to: the vertex point reckoned back from the
// end of its curve (KK2 less the exit tangent T2 with clothoids, KLK less T without).
inline double PikBazowy(bool klotoida, double KK2, double T2, double KLK, double T) {
  return klotoida ? KK2 - T2 : KLK - T;
}

// ---- queries -------------------------------------------------------------------------------------

// A chainage brought into the route [start, koniec] by the program's rule.
inline double PikWTrasie(const TCechyPrzebiegu& c, double s, double start, double koniec) {
  if (c.MarginesKonca > 0.0) {
    if (!(s > start)) s = start + c.MarginesKonca;
    if (!(s < koniec)) s = koniec - c.MarginesKonca;
    return s;
  }
  if (s < start) s = start;
  if (s > koniec) s = koniec;
  return s;
}

// The point at length l of a clothoid of parameter A from (x0, y0) in direction az, bending left
// (right when odwr); without a parameter the start point.
geo::Punkt PunktKlotoidy(double x0, double y0, double az, double A, double l, bool odwr);

// The part of the route a chainage lies on.
enum class Czesc { Brak, Klotoida1, LukKlotoid, Klotoida2, Luk, Prosta };
struct MiejsceNaPik {
  Czesc czesc = Czesc::Brak;
  std::size_t i = 0;  // the vertex of the curve, or the vertex ending the straight
};

// An adaptor P reads a program's vertex record Z: each a static inline function of the record.
//   bool Luk(z), Klotoida(z), Prawy(z), Odwr1(z), Odwr2(z)
//   double PK1(z), KK1(z), PK2(z), KK2(z)           the main chainages as the record keeps them
//   geo::Punkt PunktPK1(z), PunktKK2(z), Srodek(z)
//   double R(z), KatPoczatku(z), KatKonca(z), Kierunek1(z), Kierunek2(z), A1(z), A2(z), L2(z)

// The part holding s among the curves [k0, k1) and the straights [p0, p1) (p0 >= 1: straight i
// runs from vertex i-1 to i) that may hold it; where parts meet the last one in that order wins
// (a straight over the curve it touches), as a scan over the whole table would give.
template <class P, class V>
MiejsceNaPik MiejsceNaPikTrasy(const V& zt, double s, std::size_t k0, std::size_t k1,
                               std::size_t p0, std::size_t p1) {
  MiejsceNaPik m;
  for (std::size_t i = k0; i < k1; ++i) {
    const auto& z = zt[i];
    if (P::Klotoida(z)) {
      if (P::PK1(z) < s && s < P::KK1(z)) {
        m = {Czesc::Klotoida1, i};
      } else if (P::KK1(z) <= s && s <= P::PK2(z)) {
        m = {Czesc::LukKlotoid, i};
      } else if (P::PK2(z) < s && s < P::KK2(z)) {
        m = {Czesc::Klotoida2, i};
      }
    } else if (P::Luk(z)) {
      if (P::KK1(z) < s && s < P::PK2(z)) m = {Czesc::Luk, i};
    }
  }
  for (std::size_t i = p0; i < p1; ++i) {
    if (P::KK2(zt[i - 1]) <= s && s <= P::PK1(zt[i])) m = {Czesc::Prosta, i};
  }
  return m;
}

// A fraction of a length; a length of 0 (touching curves, an arc of no length) gives 0, the
// common point.
inline double Ulamek(double a, double dlugosc) { return dlugosc != 0.0 ? a / dlugosc : 0.0; }

// The axis point at s on the part m; `brak` where no part holds s.
template <class P, class V>
geo::Punkt PunktMiejsca(const V& zt, const MiejsceNaPik& m, double s, const geo::Punkt& brak) {
  const auto& z = zt[m.i];
  const auto luk = [&](double t) {
    const double h = P::KatPoczatku(z) + (P::KatKonca(z) - P::KatPoczatku(z)) * t;
    const geo::Punkt c = P::Srodek(z);
    const double r = P::R(z);
    if (P::Prawy(z)) return geo::Punkt{c.x + r * std::sin(h), c.y + r * std::cos(h)};
    return geo::Punkt{c.x + r * std::sin(geo::PI_2 - h), c.y + r * std::cos(geo::PI_2 - h)};
  };
  switch (m.czesc) {
    case Czesc::Klotoida1: {
      const geo::Punkt a = P::PunktPK1(z);
      return PunktKlotoidy(a.x, a.y, P::Kierunek1(z), P::A1(z), s - P::PK1(z), P::Odwr1(z));
    }
    case Czesc::LukKlotoid:
      return luk(Ulamek(s - P::KK1(z), P::PK2(z) - P::KK1(z)));
    case Czesc::Klotoida2: {
      const geo::Punkt a = P::PunktKK2(z);
      return PunktKlotoidy(a.x, a.y, P::Kierunek2(z), P::A2(z), P::L2(z) - (s - P::PK2(z)),
                           P::Odwr2(z));
    }
    case Czesc::Luk:
      return luk(Ulamek(s - P::KK1(z), P::KK2(z) - P::PK1(z)));
    case Czesc::Prosta: {
      const auto& a = zt[m.i - 1];
      const geo::Punkt p = P::PunktKK2(a), q = P::PunktPK1(z);
      const double t = Ulamek(s - P::KK2(a), P::PK1(z) - P::KK2(a));
      return geo::Punkt{p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t};
    }
    case Czesc::Brak:
      break;
  }
  return brak;
}

// The chainages [a, b] of the element holding s among the curves [k0, k1) and the straights
// [p0, p1) (closed ranges: each clothoid, the arc, a bare arc, a straight), the last in that order
// winning; a and b are left as they are where none holds s.
template <class P, class V>
void ElementNaPik(const V& zt, double s, std::size_t k0, std::size_t k1, std::size_t p0,
                  std::size_t p1, double& a, double& b) {
  const auto w = [&](double od, double do_) {
    if (od <= s && s <= do_) a = od, b = do_;
  };
  for (std::size_t i = k0; i < k1; ++i) {
    const auto& z = zt[i];
    if (P::Klotoida(z)) {
      w(P::PK1(z), P::KK1(z));
      w(P::KK1(z), P::PK2(z));
      w(P::PK2(z), P::KK2(z));
    } else if (P::Luk(z)) {
      w(P::KK1(z), P::PK2(z));
    }
  }
  for (std::size_t i = p0; i < p1; ++i) w(P::KK2(zt[i - 1]), P::PK1(zt[i]));
}

// The direction of the axis at s in radians, from 0 to 2 pi, by the program's method
// (TCechyPrzebiegu::Kierunek) on the route [start, koniec]. punkt(s) gives the axis point at s as
// a geo::Punkt; element(s, a, b) narrows [a, b], the whole route on entry, to the element holding
// s (asked by NaElemencie only).
template <class FP, class FE>
double KierunekOsi(const TCechyPrzebiegu& c, double s, double start, double koniec, FP&& punkt,
                   FE&& element) {
  if (c.Kierunek == MetodaKierunku::Sondy) {
    if (start + 0.06 > s) s = start + 0.05;
    if (!(koniec - 0.06 >= s)) s = koniec - 0.05;
    const geo::Punkt p = punkt(s - c.SondaKierunku);
    const geo::Punkt q = punkt(s + c.SondaKierunku);
    const double dx = q.x - p.x, dy = q.y - p.y;
    if (!(std::fabs(dx) > 0.001)) return dy >= 0.0 ? geo::PI_POL : geo::PI_3POL;
    double t = std::atan(dy / dx);
    if (!std::isfinite(t)) return 0.0;
    if (dx < 0.0) {
      t += geo::PI_L;
    } else if (dx > 0.0 && dy < 0.0) {
      t += geo::PI_2;
    }
    return t;
  }
  if (s < start) s = start;
  if (s > koniec) s = koniec;
  double a = start, b = koniec;
  element(s, a, b);
  const double h = 1e-3;
  double s1 = std::max(a, s - h), s2 = std::min(b, s + h);
  if (s2 - s1 < h) s1 = s - h, s2 = s + h;  // an element shorter than the step
  const geo::Punkt p1 = punkt(s1);
  const geo::Punkt p2 = punkt(s2);
  const double dx = p2.x - p1.x, dy = p2.y - p1.y;
  if (dx == 0.0 && dy == 0.0) return 0.0;
  double t = std::atan2(dy, dx);
  if (!std::isfinite(t)) return 0.0;
  if (t < 0.0) t += geo::PI_2;
  return t;
}

}  // namespace tras
