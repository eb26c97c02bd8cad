// Superelevation ramps of the route, the cross-fall from the ramps and the one that applies, and
// the cross-fall diagrams.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "common/alignment/rampa.h"
#include "common/geometry/jezdnia.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_szer.h"

namespace tarvo2 {

namespace {

// Mirrors v when wzor is negative; it does not force the sign. With wzor = -5, v = 3 gives -3 but
// v = -2 gives +2, so a fall that has run past zero comes out on the opposite side, as the ramp
// formulas below need. A zero wzor counts as positive.
float ZnakJak(double v, double wzor) { return static_cast<float>(wzor < 0.0 ? -v : v); }

// Tarvo2's ramps: lengths and rates in Doubles, the edge rise through the fall as a fraction, a
// rate over a length that is not finite 0.
const tras::TCechyRampy kCechyRampy{.PrzyrostPrzezUlamek = true, .TempoNieskonczoneZero = true};

void UstawWyjscieRampy(TSpadkiWiersz& w, float L, float P) {
  w.SpadekL = L;
  w.SpadekP = P;
}

// Length from a ramp's outer end to the point where its outer cross-fall has turned: the
// outer falls eL, eP of one side of the curve (entry or exit) against the curve's fall s.
// None when the falls fit no case (a zero outer fall).
std::optional<double> OdcinekOdwrocenia(double eL, double eP, double s) {
  // Falls are in %, and the turn runs at 0.1 % per metre. Outer falls already on the curve's side
  // need no turning, hence 0; a one-way fall of 2 against the curve has to go from -2 to +2, so 2
  // * 2 / 0.1 = 40 m.
  if (eL * eP > 0.0 && eL * s > 0.0) return 0.0;
  if (eL * eP > 0.0 && eL * s < 0.0) return 2.0 * std::fabs(eL) / 0.1;
  // With a two-way outer fall one side keeps its fall and the other turns to match it: the right
  // fall is kept for s < 0, the left one otherwise. SpadekRampy interpolates by the same choice.
  if (eL * eP < 0.0) return (s < 0.0 ? 2.0 * std::fabs(eP) : 2.0 * std::fabs(eL)) / 0.1;
  return std::nullopt;
}

// Chainage of the diagram point where a ramp (entry or exit) holds its outer fall on one side:
// eL, eP its outer falls, e the side's one, s the curve's fall; rr the point of the turned fall,
// zewn the ramp's outer end.
float PikSpadkuZewnetrznego(float eL, float eP, float e, double s, bool lewa, bool wPrawo,
                            float rr, float zewn) {
  // A one-way outer fall (sides within 0.1) is held up to rr when it leans as the curve does,
  // otherwise it starts changing at zewn. With a two-way fall the side that SpadekRampy keeps,
  // left in a left curve and right in a right one, holds up to rr, while the other already turns
  // from zewn.
  if (std::fabs(eP - eL) <= 0.1f) return e * s > 0.0 ? rr : zewn;
  if (lewa) return wPrawo ? zewn : rr;
  return wPrawo ? rr : zewn;
}

}  // namespace

namespace {

uint64_t licznikRamp = 0;  // counts the ramp computations

// The cross-fall of ramp i at chainage s written into w when the chainage lies in its reach;
// whether it did.
bool SpadekRampy(size_t i, double s, TSpadkiWiersz& w) {
  bool jest = false;
  const TRampa& r = RampyT[i];
  const double sl = r.SpadekLuk;
  const double asl = std::fabs(sl);
  // Keeps out the markers -999 and -888 that ObliczRampy stores in SpadekLuk, as well as the small
  // curve falls for which RampaZalomu lays no ramp.
  const bool rampa = asl > 1.99 && asl < 100.0;
  // Written first for whatever lies beyond RS1, as if the ramp were already passed: the exit falls
  // and the distance behind RK2, or the curve's fall and the distance behind RS2 when there is no
  // exit. The branches below overwrite it while the chainage is still inside the ramp, so this one
  // has to stay ahead of them.
  if (s > r.RS1 && rampa) {
    jest = true;
    w.Przejscie = 0;
    w.LZadana = static_cast<float>(i);
    if (r.OkZjazd != 0) {
      w.L = static_cast<float>(s - r.RK2);
      UstawWyjscieRampy(w, r.SpadekZjazdL, r.SpadekZjazdP);
    } else {
      w.L = static_cast<float>(s - r.RS2);
      UstawWyjscieRampy(w, r.SpadekLuk, r.SpadekLuk);
    }
  }
  // Inside the ramp Przejscie is 1 and L carries a negative code instead of a distance: -1 on the
  // entry, -10 on the curve, -2 on the exit.
  if (r.RS1 < s && s < r.RK1 && r.OkNajazd != 0) {
    jest = true;
    w.Przejscie = 1;
    w.L = -1.0f;
    w.LZadana = static_cast<float>(i);
    if (s >= r.RR1) {
      // From RR1 on, both sides form one plane that grows to the curve's fall at RK1. With
      // SpadekLuk = -5, iR12 = 0.05 and 20 m left to RK1: 5 - 1 = 4, signed -4. fabs drops the
      // sign NachyleniaRampy puts on the rates.
      const float v = ZnakJak(asl - std::fabs((r.RK1 - s) * r.iR12), sl);
      UstawWyjscieRampy(w, v, v);
    } else {
      const double dd = r.RR1 - s;
      const double eL = r.SpadekNajazdL;
      const double eP = r.SpadekNajazdP;
      // The outer plane leans against the curve, so both sides turn together through zero. With
      // outer falls -2, curve fall 5 and iR11 = 0.1, the result is 2 at RR1, 0 at 20 m before it
      // and -2 at 40 m before it.
      if (eL * eP > 0.0 && eL * sl < 0.0) {
        const float v = ZnakJak(std::fabs(eL) - std::fabs(dd * r.iR11), sl);
        UstawWyjscieRampy(w, v, v);
      } else if (sl > 0.0) {
        // In a left curve the left side holds its outer fall and the right side reaches the same
        // fall at RR1: for eL = 2 and iR11 = 0.1 the right side is at 0 when 20 m are left. The
        // right curve below swaps the sides.
        UstawWyjscieRampy(w, static_cast<float>(eL),
                          static_cast<float>(eL - std::fabs(dd * r.iR11)));
      } else {
        UstawWyjscieRampy(w, static_cast<float>(eP + std::fabs(dd * r.iR11)),
                          static_cast<float>(eP));
      }
    }
  }
  // Both ends are included because the entry and exit branches leave RK1 and RS2 out. The 1 mm
  // minimum skips vertices whose points ObliczRampy or RampaZalomu has collapsed onto one
  // chainage.
  if (r.RK1 <= s && s <= r.RS2 && static_cast<double>(r.RS2) - r.RK1 > 0.001) {
    jest = true;
    w.Przejscie = 1;
    w.L = -10.0f;
    w.LZadana = static_cast<float>(i);
    UstawWyjscieRampy(w, r.SpadekLuk, r.SpadekLuk);
  }
  // Mirror image of the entry: the plane falls off from RS2 to RR2 at iR22, then the sides part
  // towards the exit falls up to RK2 at iR21.
  if (r.RS2 < s && s < r.RK2 && r.OkZjazd != 0) {
    jest = true;
    w.Przejscie = 1;
    w.L = -2.0f;
    w.LZadana = static_cast<float>(i);
    if (s <= r.RR2) {
      const float v = ZnakJak(asl - std::fabs((s - r.RS2) * r.iR22), sl);
      UstawWyjscieRampy(w, v, v);
    } else {
      const double dd = s - r.RR2;
      const double xL = r.SpadekZjazdL;
      const double xP = r.SpadekZjazdP;
      if (xL * xP > 0.0 && xL * sl < 0.0) {
        const float v = ZnakJak(std::fabs(xL) - std::fabs(dd * r.iR21), sl);
        UstawWyjscieRampy(w, v, v);
      } else if (sl > 0.0) {
        UstawWyjscieRampy(w, r.SpadekZjazdL, static_cast<float>(xL - std::fabs(dd * r.iR21)));
      } else {
        UstawWyjscieRampy(w, static_cast<float>(xP + std::fabs(dd * r.iR21)), r.SpadekZjazdP);
      }
    }
  }
  return jest;
}

// The ramps by the lowest chainage at which each can hold a point: of vertex i, the lowest of
// its start points (a ramp that holds no chainage: none). A ramp may reach back over its
// neighbours, so the lows are not ordered; their minima from each vertex to the last are, and
// give by binary search the last vertex that may hold a chainage.
struct IndeksRamp {
  // Address, size, computation count and fingerprint identify the table the index was built from;
  // Ramy() rebuilds it as soon as one of them differs.
  const TRampa* dane = nullptr;
  size_t n = 0;
  uint64_t licznik = 0;
  double odcisk = 0.0;
  std::vector<double> najnizszy;   // per vertex
  std::vector<double> minimumOd;   // minimum of najnizszy from the vertex to the last
};

double OdciskRamp() {
  const auto& t = RampyT;
  const size_t n = t.size();
  double o = static_cast<double>(n);
  // Samples at most five vertices, near both ends and in the middle, because this runs on each
  // indexed lookup. For a small table n - 3 and n - 2 wrap round to huge unsigned values, which
  // the bounds test drops.
  for (size_t i : {size_t{1}, size_t{2}, n / 2, n - 3, n - 2}) {
    if (i >= n) continue;
    const TRampa& r = t[i];
    o = o * 31.0 + r.RS1 + 3.0 * r.RK1 + 5.0 * r.RS2 + 7.0 * r.RK2 + 11.0 * r.RR1 + 13.0 * r.RR2 +
        17.0 * r.SpadekLuk + 19.0 * r.OkNajazd + 23.0 * r.OkZjazd;
  }
  return o;
}

// The index lives in a function static, so the returned reference shows new contents after a later
// call that rebuilds it. licznikRamp catches a new computation that leaves the table at the same
// address and size.
const IndeksRamp& Ramy() {
  static IndeksRamp ix;
  const auto& t = RampyT;
  const double odcisk = OdciskRamp();
  if (ix.dane == t.data() && ix.n == t.size() && ix.licznik == licznikRamp && ix.odcisk == odcisk)
    return ix;
  ix.dane = t.data();
  ix.n = t.size();
  ix.licznik = licznikRamp;
  ix.odcisk = odcisk;
  const size_t n = t.size();
  constexpr double brak = std::numeric_limits<double>::infinity();
  ix.najnizszy.assign(n, brak);
  // One entry more than there are vertices: the infinite last one lets the backward loop read i +
  // 1 without a special case. The first and last vertex also stay infinite, as they are outside
  // the range the short scan visits.
  ix.minimumOd.assign(n + 1, brak);
  for (size_t i = 1; i + 1 < n; ++i) {
    const TRampa& r = t[i];
    // Each branch of SpadekRampy asks for a chainage at or beyond one of these three points, so
    // below their minimum the ramp cannot answer. RK2 and the RR points only limit or divide a
    // branch and are not needed.
    double d = std::min({static_cast<double>(r.RS1), static_cast<double>(r.RK1),
                         static_cast<double>(r.RS2)});
    if (!(d == d)) d = -brak;  // a damaged value: always looked at
    ix.najnizszy[i] = d;
  }
  // Lows of 100, 300, 250 become minima of 100, 250, 250, which no longer decrease. For chainage
  // 200 the search stops after the first vertex; for 260 it reaches the third.
  for (size_t i = n; i-- > 0;) ix.minimumOd[i] = std::min(ix.najnizszy[i], ix.minimumOd[i + 1]);
  return ix;
}

}  // namespace

TSpadkiWiersz TOblRAM::SpadekZRampNaPik(float pik) const {
  // This default row is what the caller gets when no ramp holds the chainage.
  TSpadkiWiersz w = SpadekDomyslny(pik, -100.0f);
  const size_t n = RampyT.size();
  if (n < 2) return w;
  const double s = pik;
  // The last ramp that holds the chainage gives the fall. A short table is scanned; a long one
  // is searched from the last vertex that may hold it backwards.
  if (n <= 32) {
    // Runs forward into the same row, so a later ramp overwrites an earlier one. A ramp that
    // answers sets the flag, index, distance and both falls, which is why the backward search
    // below can stop at its first hit with the same result.
    for (size_t i = 1; i + 1 < n; ++i) SpadekRampy(i, s, w);
    return w;
  }
  const IndeksRamp& ix = Ramy();
  const auto p = std::partition_point(ix.minimumOd.begin() + 1, ix.minimumOd.begin() + (n - 1),
                                      [&](double m) { return m <= s; });
  // p points one past the last candidate; the decrement in the test starts at the vertex before it
  // and ends with vertex 1. If no vertex qualifies, p is at 1 and the loop does not run.
  for (size_t i = static_cast<size_t>(p - ix.minimumOd.begin()); i-- > 1;) {
    if (!(ix.najnizszy[i] <= s)) continue;
    TSpadkiWiersz v = w;
    if (SpadekRampy(i, s, v)) return v;
  }
  return w;
}

// Looks the chainage up twice, in the ramps and in the list of given falls, and lets
// geo::SpadekZWierszy choose from the two transition flags and L values; true takes the row of the
// list.
TSpadkiWiersz TOblRAM::SpadekPoprzeczny(float pik) const {
  const TSpadkiWiersz r = SpadekZRampNaPik(pik);
  const TSpadkiWiersz s = SpadekZeSpadkowNaPik(pik);
  return geo::SpadekZWierszy(r.Przejscie == 1, r.L, s.Przejscie == 1, s.L) ? s : r;
}

// Stores the inputs of one vertex in r and lays the ramp out, or collapses it when the curve's
// fall is too small. The rates iR11 to iR22 of a laid ramp are not set here:
// UwzglednijDlugosciRamp may still move the points, and NachyleniaRampy derives the rates
// afterwards.
void TOblRAM::RampaZalomu(const TZalomTrasy& z, TRampa& r, float wL, float wR, float eL,
                          float eP, float s, float xL, float xP, float V) const {
  r.SzerL = wL;
  r.SzerP = wR;
  r.SpadekNajazdL = eL;
  r.SpadekNajazdP = eP;
  r.SpadekLuk = s;
  r.SpadekZjazdL = xL;
  r.SpadekZjazdP = xP;
  r.OkNajazd = 1;
  r.OkZjazd = 1;
  // No ramp: the exit takes over the entry falls and xL, xP are dropped, so ObliczRampy carries
  // the approach falls on unchanged to the next vertex. The six points meet at one chainage,
  // leaving no span for SpadekRampy.
  if (std::fabs(s) <= 1.99f) {
    const float slk = static_cast<float>(z.PikSLK);
    r.SpadekZjazdL = eL;
    r.SpadekZjazdP = eP;
    r.LminP1 = r.LmaxP1 = r.LminP2 = r.LmaxP2 = 0.0f;
    r.hP1 = r.hP2 = 0.0f;
    r.LminL1 = r.LmaxL1 = r.LminL2 = r.LmaxL2 = 0.0f;
    r.hL1 = r.hL2 = 0.0f;
    r.iDop = r.iMinL = r.iMinP = 0.0f;
    r.L1 = r.L2 = 0.0f;
    r.iR11 = r.iR12 = r.iR21 = r.iR22 = 0.0f;
    r.RS1 = r.RR1 = r.RK1 = r.RS2 = r.RR2 = r.RK2 = slk;
    r.Ok = 0;
    r.OkNajazd = 0;
    r.OkZjazd = 0;
    return;
  }
  const tras::RampaLuku w = tras::UlozRampeLuku<double>(
      kCechyRampy, static_cast<float>(z.PikPLK), static_cast<float>(z.PikKLK), wL, wR, eL, eP, s,
      xL, xP, V);
  r.Ok = 1;
  r.iDop = w.iDop;
  r.iMinL = w.iMinL;
  r.iMinP = w.iMinP;
  const tras::KoniecRampy& n = w.Najazd;
  r.hP1 = n.hP;
  r.hL1 = n.hL;
  r.LminP1 = n.LminP;
  r.LmaxP1 = n.LmaxP;
  r.LminL1 = n.LminL;
  r.LmaxL1 = n.LmaxL;
  r.L1 = n.L;
  r.RS1 = n.RS;
  r.RR1 = n.RR;
  r.RK1 = n.RK;
  const tras::KoniecRampy& x = w.Zjazd;
  r.hP2 = x.hP;
  r.hL2 = x.hL;
  r.LminP2 = x.LminP;
  r.LmaxP2 = x.LmaxP;
  r.LminL2 = x.LminL;
  r.LmaxL2 = x.LmaxL;
  r.L2 = x.L;
  r.RS2 = x.RS;
  r.RR2 = x.RR;
  r.RK2 = x.RK;
}

// Lays the entry anew for length h, measured back from PikPLK; RK1 stays. With PikPLK = 500, h =
// 60 and one-way outer falls of 2 against the curve, RS1 = 440 and RR1 = 440 + 40 = 480. An index
// out of range, h not above zero or a zero outer fall leaves the ramp as it was.
void TOblRAM::RampaNajazdZDlugosci(int32_t i, float h) const {
  if (i < 0 || static_cast<size_t>(i) >= RampyT.size() ||
      static_cast<size_t>(i) >= ZalomyTrasy.size()) {
    return;
  }
  TRampa& r = RampyT[i];
  const double eL = r.SpadekNajazdL;
  const double eP = r.SpadekNajazdP;
  const double s = r.SpadekLuk;
  if (h <= 0.0f || eL == 0.0 || eP == 0.0) return;
  const std::optional<double> odcinek = OdcinekOdwrocenia(eL, eP, s);
  if (!odcinek) return;
  r.RS1 = static_cast<float>(ZalomyTrasy[i].PikPLK - h);
  r.RR1 = static_cast<float>(r.RS1 + *odcinek);
  r.L1 = h;
}

// Counterpart for the exit, measured forward from PikKLK; RS2 stays. RR2 is counted back from RK2,
// so RK2 has to be set first.
void TOblRAM::RampaZjazdZDlugosci(int32_t i, float h) const {
  if (i < 0 || static_cast<size_t>(i) >= RampyT.size() ||
      static_cast<size_t>(i) >= ZalomyTrasy.size()) {
    return;
  }
  TRampa& r = RampyT[i];
  const double xL = r.SpadekZjazdL;
  const double xP = r.SpadekZjazdP;
  const double s = r.SpadekLuk;
  if (h <= 0.0f || xL == 0.0 || xP == 0.0) return;
  const std::optional<double> odcinek = OdcinekOdwrocenia(xL, xP, s);
  if (!odcinek) return;
  r.RK2 = static_cast<float>(ZalomyTrasy[i].PikKLK + h);
  r.RR2 = static_cast<float>(r.RK2 - *odcinek);
  r.L2 = h;
}

// Applies the lengths given at the vertex to a ramp that RampaZalomu has just computed. At each
// end a set clothoid switch, on a vertex that has clothoids, takes precedence over the typed
// length and uses the clothoid's length instead.
void TOblRAM::UwzglednijDlugosciRamp(int32_t i) const {
  if (i < 0 || static_cast<size_t>(i) >= RampyT.size() ||
      static_cast<size_t>(i) >= ZalomyTrasy.size() || static_cast<size_t>(i) >= ZalomyDane.size()) {
    return;
  }
  const TZalomTrasy& z = ZalomyTrasy[i];
  const TZalomDane& zd = ZalomyDane[i];
  {
    TRampa& r = RampyT[i];
    if (zd.WydluzDoKlotoidy1 != 0 && z.JestKlotoida != 0) {
      RampaNajazdZDlugosci(i, static_cast<float>(z.Klotoida1.L));
    } else {
      const float h = zd.Rampa1;
      if (h <= -0.001f) {
        // not given: the computed ramp stays
      } else if (std::fabs(h) < 0.001f) {
        // A typed zero removes the entry: the points collapse onto RK1 and the cleared flag makes
        // SpadekRampy skip it, so the curve's fall starts abruptly at RK1.
        r.OkNajazd = 0;
        r.L1 = 0.0f;
        r.RS1 = r.RR1 = r.RK1;
      } else if (h > std::max(r.LmaxL1, r.LmaxP1)) {
        RampaNajazdZDlugosci(i, h);
      } else if (std::fabs(r.RK1 - r.RS1) > 0.01f) {
        // A length within the computed maximum scales the ramp about RK1 and keeps its
        // proportions: with RS1 = 450, RR1 = 480, RK1 = 500 and h = 25, RR1 becomes 500 - 25 * 20
        // / 50 = 490 and RS1 becomes 475. The 0.01 test above keeps the divisor from being zero.
        const double rk = r.RK1, rr = r.RR1, rs = r.RS1;
        r.L1 = h;
        r.RR1 = static_cast<float>(rk - h * (rk - rr) / (rk - rs));
        r.RS1 = static_cast<float>(rk - h);
      }
    }
  }
  {
    TRampa& r = RampyT[i];
    if (zd.WydluzDoKlotoidy2 != 0 && z.JestKlotoida != 0) {
      RampaZjazdZDlugosci(i, static_cast<float>(z.Klotoida2.L));
    } else {
      const float h = zd.Rampa2;
      if (h <= -0.001f) {
        // not given
      } else if (std::fabs(h) < 0.001f) {
        // Without an exit the curve's fall runs on behind RS2, so it is also stored as the exit
        // fall that the next vertex starts from.
        r.OkZjazd = 0;
        r.L2 = 0.0f;
        r.RR2 = r.RK2 = r.RS2;
        r.SpadekZjazdL = r.SpadekLuk;
        r.SpadekZjazdP = r.SpadekLuk;
      } else if (h <= std::max(r.LmaxL2, r.LmaxP2)) {
        if (std::fabs(r.RK2 - r.RS2) > 0.01f) {
          // Scales about RS2: with RS2 = 600, RR2 = 630, RK2 = 650 and h = 25, RK2 becomes 625 and
          // RR2 becomes 600 + 25 * 30 / 50 = 615.
          const double rk = r.RK2, rr = r.RR2, rs = r.RS2;
          r.L2 = h;
          r.RK2 = static_cast<float>(rs + h);
          r.RR2 = static_cast<float>(rs + h * (rr - rs) / (rk - rs));
        }
      } else {
        RampaZjazdZDlugosci(i, h);
      }
    }
  }
}

void TOblRAM::NachyleniaRampy(const TRampa& r, int32_t i, TRampa& wynik) const {
  // Works on a copy and writes the result at the end, because ObliczRampy passes the same ramp as
  // r and wynik.
  TRampa k = r;
  const double s = k.SpadekLuk;
  k.iR11 = 0.0f;
  k.iR12 = 0.0f;
  k.iR21 = 0.0f;
  k.iR22 = 0.0f;
  tras::TempaKoncaRampy<double>(kCechyRampy, k.SpadekNajazdL, k.SpadekNajazdP, s,
                                static_cast<double>(k.RR1) - k.RS1,
                                static_cast<double>(k.RK1) - k.RR1, k.iR11, k.iR12);
  tras::TempaKoncaRampy<double>(kCechyRampy, k.SpadekZjazdL, k.SpadekZjazdP, s,
                                static_cast<double>(k.RK2) - k.RR2,
                                static_cast<double>(k.RR2) - k.RS2, k.iR21, k.iR22);
  // The rates get their sign from the direction of the curve: the entry is negated in a left
  // curve, the exit in a right one. An index outside the vertex table counts as left.
  const bool wPrawo = i >= 0 && static_cast<size_t>(i) < ZalomyTrasy.size() &&
                      ZalomyTrasy[i].ZakretWPrawo != 0;
  if (!wPrawo) {
    k.iR11 = -k.iR11;
    k.iR12 = -k.iR12;
  } else {
    k.iR21 = -k.iR21;
    k.iR22 = -k.iR22;
  }
  wynik = k;
}

// Rebuilds the ramp table vertex by vertex along the route, since the falls leaving one curve are
// the approach falls of the next. Raising the counter makes Ramy() drop its index.
void TOblRAM::ObliczRampy() const {
  ++licznikRamp;
  const auto& d = DaneUstawieniaTrasy;
  const size_t n = std::min(ZalomyTrasy.size(), ZalomyDane.size());
  RampyT.assign(n, TRampa{});
  for (size_t i = 0; i < n; ++i) {
    TRampa& r = RampyT[i];
    r.OkNajazd = 0;
    r.OkZjazd = 0;
    r.SpadekNajazdL = r.SpadekNajazdP = r.SpadekLuk = r.SpadekZjazdL = r.SpadekZjazdP = -999.0f;
    const float slk = static_cast<float>(ZalomyTrasy[i].PikSLK);
    r.RS1 = r.RR1 = r.RK1 = r.RS2 = r.RR2 = r.RK2 = slk;
  }
  // State carried along the route: a and b are the current left and right falls, c is the chainage
  // where the last ramp ended.
  float a = d.SpL;
  float b = d.SpP;
  double c = d.PikPoczatkowy;
  for (size_t i = 0; i < n; ++i) {
    const TZalomTrasy& z = ZalomyTrasy[i];
    const TZalomDane& zd = ZalomyDane[i];
    if (z.JestLuk == 0 && z.JestKlotoida == 0) {
      RampyT[i].SpadekLuk = -888.0f;
      continue;
    }
    // The fall is given as a magnitude, a negative entry meaning the default from the settings.
    // Right curves get the minus sign: 5 becomes -5.
    float s = zd.SpadekLuk >= 0.0f ? zd.SpadekLuk : d.SpDomysl;
    if (z.ZakretWPrawo != 0) s = -s;
    // Widths, speed and listed falls are read 9 mm ahead of PikPK1, so that the values of the
    // approach count and not those starting at the curve.
    const float f = z.PikPK1 - 0.009f;
    float wL = OdKrawLNaPik(f);
    float wR = OdKrawPNaPik(f);
    if (std::fabs(wL) < 0.1f) wL = 0.1f;
    if (std::fabs(wR) < 0.1f) wR = 0.1f;
    TParametryProjWiersz pp;
    OblTrasa.ParametryProjNaPik(f, pp);
    const TSpadkiWiersz lista = SpadekZeSpadkowNaPik(f);
    const double p = lista.L;
    // A listed fall replaces the carried one only if it is nearer than the end of the last ramp.
    // With c = 200 and f = 500, L = 120 is taken because 300 > 120, while L = 350 leaves the
    // ramp's exit falls in force. An L of -1 or below does not count.
    if (f - c > p && p > -1.0) {
      a = lista.SpadekL;
      b = lista.SpadekP;
    }
    const float xL = zd.KopiujNajazd != 0 ? a : zd.SpadekZjazdL;
    const float xP = zd.KopiujNajazd != 0 ? b : zd.SpadekZjazdP;
    RampaZalomu(z, RampyT[i], wL, wR, a, b, s, xL, xP, pp.Vp);
    // Has to run before the exit falls are read below, because a zero exit length changes them.
    if (RampyT[i].Ok != 0) UwzglednijDlugosciRamp(static_cast<int32_t>(i));
    const TRampa& r = RampyT[i];
    a = r.SpadekZjazdL;
    b = r.SpadekZjazdP;
    if (std::fabs(s) > 1.99f) {
      if (r.OkZjazd != 0) {
        c = r.RK2;
      } else {
        c = r.RS2;
        a = s;
        b = s;
      }
    }
  }
  // The rates follow in a second pass, when no step moves the points any more. The first and last
  // vertex are left out, as in the lookups.
  for (size_t i = 1; i + 1 < n; ++i) {
    if (RampyT[i].Ok != 0) {
      NachyleniaRampy(RampyT[i], static_cast<int32_t>(i), RampyT[i]);
    } else {
      RampyT[i].iR11 = 0.0f;
      RampyT[i].iR21 = 0.0f;
    }
  }
}

// Builds one point list per side from the route ends, the ramp corners and the given falls, then
// sorts it by chainage. ObliczRampy has to run first, since both the corners and SpadekPoprzeczny
// read its table.
void TOblRAM::ObliczWykresySpadkow() const {
  const auto& d = DaneUstawieniaTrasy;
  for (int strona = 0; strona < 2; ++strona) {
    const bool lewa = strona == 0;
    std::vector<TPunktSpadku>& wykres = lewa ? WykresSpadkowL : WykresSpadkowP;
    wykres.clear();
    auto strony = [&](const TSpadkiWiersz& w) { return lewa ? w.SpadekL : w.SpadekP; };
    wykres.push_back({d.PikPoczatkowy, strony(SpadekPoprzeczny(d.PikPoczatkowy)), 0});
    for (size_t i = 0; i < RampyT.size() && i < ZalomyTrasy.size(); ++i) {
      const TRampa& r = RampyT[i];
      const double s = r.SpadekLuk;
      if (!(std::fabs(s) > 2.0 && std::fabs(s) < 100.0)) continue;
      const bool wPrawo = ZalomyTrasy[i].ZakretWPrawo != 0;
      if (r.OkNajazd != 0 && r.L1 > 0.01f) {
        const float e = lewa ? r.SpadekNajazdL : r.SpadekNajazdP;
        wykres.push_back({PikSpadkuZewnetrznego(r.SpadekNajazdL, r.SpadekNajazdP, e, s, lewa,
                                                wPrawo, r.RR1, r.RS1),
                          e, 0});
      }
      // The flag is 1 at the points where a change of fall arrives, here and at the end of the
      // exit, and 0 at RS2, up to which the fall is constant.
      wykres.push_back({r.RK1, r.SpadekLuk, 1});
      wykres.push_back({r.RS2, r.SpadekLuk, 0});
      if (r.OkZjazd != 0 && r.L2 > 0.01f) {
        const float x = lewa ? r.SpadekZjazdL : r.SpadekZjazdP;
        wykres.push_back({PikSpadkuZewnetrznego(r.SpadekZjazdL, r.SpadekZjazdP, x, s, lewa,
                                                wPrawo, r.RR2, r.RK2),
                          x, 1});
      }
    }
    wykres.push_back({d.PikKoncowy, strony(SpadekPoprzeczny(d.PikKoncowy)), 0});
    for (const TSpadkiWiersz& w : SpadT) {
      wykres.push_back({w.Pik, lewa ? w.SpadekL : w.SpadekP, w.Przejscie});
    }
    // neighbour exchanges until a pass makes none (stable)
    bool zamiana = true;
    while (zamiana) {
      zamiana = false;
      for (size_t k = 0; k + 1 < wykres.size(); ++k) {
        // The strict comparison keeps points of equal chainage in the order they were added, so a
        // given fall stays behind a ramp corner at the same place.
        if (wykres[k].Pik > wykres[k + 1].Pik) {
          std::swap(wykres[k], wykres[k + 1]);
          zamiana = true;
        }
      }
    }
  }
}

}  // namespace tarvo2
