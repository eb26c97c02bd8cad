// Cross-falls, widths and widenings of the route at a chainage.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "common/geometry/jezdnia.h"
#include "pelago/core/ram_obl.h"
#include "pelago/core/zmienne.h"

namespace pelago {

TOblRAM OblRAM;

namespace {

// Both searches start from this answer and return it unchanged when no row or ramp covers x: the
// route's own cross-falls, no ramp, Indeks -1 and Odl -100.
WynikSpadku Poczatek(float x, float znacznik) {
  WynikSpadku w;
  w.Pik = x;
  w.SpL = DaneUstawieniaTrasy.SpadL;
  w.SpP = DaneUstawieniaTrasy.SpadP;
  w.WRampie = 0;
  w.Indeks = -1.0f;
  w.Odl = -100.0f;
  w.Znacznik = znacznik;
  return w;
}

// From a towards b at rate k over the distance d, stopping at b.
float DoCelu(float a, float b, float k, float d) {
  // With a = 2, b = -2 and k = 0.2, d = 5 gives 1, while d = 30 would give -4 and is held at -2.
  const float v = a + (b >= a ? 1.0f : -1.0f) * k * d;
  return b >= a ? std::min(v, b) : std::max(v, b);
}

float ZeZnakiem(float wartosc, float wzor) { return wzor < 0.0f ? -wartosc : wartosc; }

float Szerokosc(const std::vector<TOdKrawWpis>& lista, float domyslna, float x) {
  if (lista.empty()) return domyslna;
  for (int32_t i = 0; i < ZalomyTrasy.Ilosc; ++i) {
    const TZalomTrasy& z = ZalomyTrasy[i];
    const float ts = static_cast<float>(z.PikPK1), st = static_cast<float>(z.PikKK2);
    // Inside a curve the width is frozen at its value at PikPK1. With 3.0 at 100, 4.0 at 200 and a
    // curve from 140 to 180, x = 160 is read at 140 and gives 3.4.
    if (ts < x && x < st) x = ts;
  }
  float w = domyslna;
  if (x >= lista.back().Pik) w = lista.back().Odsuniecie;
  for (std::size_t j = 1; j < lista.size(); ++j) {
    const TOdKrawWpis& a = lista[j - 1];
    const TOdKrawWpis& b = lista[j];
    // Before the first entry the default stays. The strict upper end makes b.Pik - a.Pik positive,
    // so two entries at one chainage act as a step and not as a division by zero.
    if (a.Pik <= x && x < b.Pik) {
      w = a.Odsuniecie + (b.Odsuniecie - a.Odsuniecie) * (x - a.Pik) / (b.Pik - a.Pik);
    }
  }
  return w;
}

float Poszerzenie(float x, bool lewe) {
  double w = 0.0;
  for (int32_t i = 0; i < ZalomyTrasy.Ilosc; ++i) {
    const TZalomTrasy& z = ZalomyTrasy[i];
    const float ts = static_cast<float>(z.PikPK1), sc = static_cast<float>(z.PikKK1);
    const float cs = static_cast<float>(z.PikPK2), st = static_cast<float>(z.PikKK2);
    geo::PoszerzenieNaKrzywej(x, ts, sc, cs, st, lewe ? z.PoszL : z.PoszP,
                              std::fabs(sc - cs) > 0.01f, w);
  }
  return static_cast<float>(w);
}

}  // namespace

WynikSpadku TOblRAM::SpadekZeSpadkow(float x) const {
  WynikSpadku w = Poczatek(x, -99.0f);
  const std::vector<TSpadkiWiersz>& s = Spadki;
  for (std::size_t i = 1; i < s.size(); ++i) {
    const TSpadkiWiersz& a = s[i - 1];
    const TSpadkiWiersz& b = s[i];
    if (!(a.Pik <= x && x < b.Pik)) continue;
    if (b.Rampa) {
      w.WRampie = 1;
      w.Indeks = static_cast<float>(i);
      w.Odl = -20.0f;
      const float dL = std::fabs(b.SpL - a.SpL), dP = std::fabs(b.SpP - a.SpP);
      // From 2/-2 to 4/4 over 30 the right side changes by 6, so k = 0.2; at d = 10 the left side
      // is already at 4 while the right one is at 0.
      const float k = std::max(dL, dP) / (b.Pik - a.Pik);
      const float d = x - a.Pik;
      // The side that changes more sets the rate and runs its whole way; the other turns at the
      // same rate and stops at its target.
      w.SpL = DoCelu(a.SpL, b.SpL, k, d);
      w.SpP = DoCelu(a.SpP, b.SpP, k, d);
    } else {
      w.Indeks = static_cast<float>(i - 1);
      w.SpL = a.SpL;
      w.SpP = a.SpP;
      w.Odl = x - a.Pik;
    }
  }
  // The last row holds from its chainage onwards without an end, and a table of a single row is
  // answered only here.
  if (!s.empty() && x >= s.back().Pik) {
    w.WRampie = 0;
    w.Indeks = static_cast<float>(s.size() - 1);
    w.SpL = s.back().SpL;
    w.SpP = s.back().SpP;
    w.Odl = x - s.back().Pik;
  }
  return w;
}

WynikSpadku TOblRAM::SpadekZRamp(float x) const {
  WynikSpadku w = Poczatek(x, -100.0f);
  const int32_t n = static_cast<int32_t>(Rampy.size());
  // The first and last entries are skipped. The loop does not stop at a match, so a later ramp
  // overwrites what an earlier one set.
  for (int32_t k = 1; k <= n - 2; ++k) {
    const TRampa& r = Rampy[static_cast<std::size_t>(k)];
    const float a = r.SpLuk;
    const float aa = std::fabs(a);
    if (x > r.RS1 && aa > 1.99f) {
      w.WRampie = 0;
      w.Indeks = static_cast<float>(k);
      if (r.Ok2) {
        w.SpL = r.SpL2;
        w.SpP = r.SpP2;
        w.Odl = x - r.RK2;
      } else {
        w.SpL = w.SpP = a;
        w.Odl = x - r.RS2;
      }
    }
    if (r.RS1 < x && x < r.RK1 && r.Ok1) {
      w.WRampie = 1;
      w.Odl = -1.0f;
      w.Indeks = static_cast<float>(k);
      if (x >= r.RR1) {
        const float t = r.RK1 - x;
        // At RK1 t is 0 and the fall is exactly a; with a = -4, iR12 = 0.1 and t = 10 it is -3.
        w.SpL = w.SpP = ZeZnakiem(aa - std::fabs(t * r.iR12), a);
      } else {
        const float t = r.RR1 - x;
        if (r.SpL1 * r.SpP1 > 0.0f && r.SpL1 * a < 0.0f) {
          // A one-sided fall turns over through zero: with SpL1 = 2, a = -4 and iR11 = 0.2, t = 20
          // gives 2, t = 10 gives 0 and t = 0 gives -2.
          w.SpL = w.SpP = ZeZnakiem(std::fabs(r.SpL1) - std::fabs(t * r.iR11), a);
        } else if (a > 0.0f) {
          // Only this side turns, reaching SpL1 at RR1; the other keeps the value assigned before.
          w.SpP = r.SpL1 - std::fabs(t * r.iR11);
        } else {
          w.SpL = r.SpP1 + std::fabs(t * r.iR11);
        }
      }
    }
    // Both ends are included because the ramps before and after exclude RK1 and RS2.
    if (r.RK1 <= x && x <= r.RS2 && r.RS2 - r.RK1 > 0.001f) {
      w.WRampie = 1;
      w.Odl = -10.0f;
      w.Indeks = static_cast<float>(k);
      w.SpL = w.SpP = a;
    }
    if (r.RS2 < x && x < r.RK2 && r.Ok2) {
      w.WRampie = 1;
      w.Odl = -2.0f;
      w.Indeks = static_cast<float>(k);
      if (x <= r.RR2) {
        const float t = x - r.RS2;
        w.SpL = w.SpP = ZeZnakiem(aa - std::fabs(t * r.iR22), a);
      } else {
        const float t = x - r.RR2;
        if (r.SpL2 * r.SpP2 > 0.0f && r.SpL2 * a < 0.0f) {
          w.SpL = w.SpP = ZeZnakiem(std::fabs(r.SpL2) - std::fabs(t * r.iR21), a);
        } else if (a > 0.0f) {
          w.SpP = r.SpL2 - std::fabs(t * r.iR21);
        } else {
          w.SpL = r.SpP2 + std::fabs(t * r.iR21);
        }
      }
    }
  }
  return w;
}

WynikSpadku TOblRAM::SpadekPoprzeczny(float x) const {
  const WynikSpadku a = SpadekZeSpadkow(x);
  const WynikSpadku b = SpadekZRamp(x);
  // The negative Odl codes set by the two searches are input to this choice, so changing one can
  // change which answer wins.
  return geo::SpadekZWierszy(b.WRampie, b.Odl, a.WRampie, a.Odl) ? a : b;
}

float TOblRAM::SzerokoscJezdniL(float x) const {
  return Szerokosc(OdKrawL, DaneUstawieniaTrasy.SzerL, x);
}
float TOblRAM::SzerokoscJezdniP(float x) const {
  return Szerokosc(OdKrawP, DaneUstawieniaTrasy.SzerP, x);
}
float TOblRAM::PoszerzenieLNaPik(float x) const { return Poszerzenie(x, true); }
float TOblRAM::PoszerzeniePNaPik(float x) const { return Poszerzenie(x, false); }
float TOblRAM::SzerokoscCalkowitaL(float x) const {
  return SzerokoscJezdniL(x) + PoszerzenieLNaPik(x);
}
float TOblRAM::SzerokoscCalkowitaP(float x) const {
  return SzerokoscJezdniP(x) + PoszerzeniePNaPik(x);
}

}  // namespace pelago
