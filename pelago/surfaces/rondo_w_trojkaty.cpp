// The design-surface mesh of the polygon roundabout in the form: the ring band (carriageway and
// apron) on shared ring stations, and at every arm two throat halves and two corner zones whose
// nodes meet the band's and each other's.
#include <algorithm>
#include <cmath>

#include "pelago/core/ekran_okno.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/trasa_pom.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_porty.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/surfaces/gen_nmt.h"
#include "pelago/surfaces/nawierzchnie.h"
#include "pelago/surfaces/nawierzchnie_tekst.h"
#include "pelago/surfaces/obl_nmt.h"
#include "pelago/surfaces/rondo_w.h"

namespace pelago {

// Ring stations in the order the band's strips use them, rebuilt by TrojkatyPierscieniaW; when not
// empty, the list ends with its first station again so that the ring closes.
std::vector<float> PozycjeObwodu;

namespace {

double DlugoscObwodu() { return RondoWEdytowane.PikMax; }

TPunktXYZ PunktRing(double s) {
  const TPunktXY p = TrasaPomPunktNaPik(s);
  return TPunktXYZ{p.X, p.Y, RzednaNaPikW(static_cast<float>(s))};
}

// Stations of a level given on a mouth: none (-999 or less) counts as 0.
double Poziom(float z) { return z > -999.0f ? z : 0.0; }

TPunktXYZ Miedzy(const TPunktXYZ& a, const TPunktXYZ& b, double t) {
  return TPunktXYZ{a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y), a.Z + t * (b.Z - a.Z)};
}

TPunktXYZ NaLuku(const TLukWlotuW& l, double a, double z) {
  return TPunktXYZ{l.XS - l.R * std::sin(a), l.YS + l.R * std::cos(a), z};
}

void Trojkat(const TPunktXYZ& a, const TPunktXYZ& b, const TPunktXYZ& c, const TTypNawierzchni& naw) {
  OblNMT.DodajTrojkatNMT(a, b, c, KolorTypuNawierzchni(naw), WartoscZnakNaTekst(naw));
}

// n + 1 stations from a to b in equal steps; `wgore` the stations grow (through the ring's end
// when b is not above a), else they fall (through the ring's start when b is not below a).
std::vector<double> Stacje(double a, double b, int32_t n, bool wgore) {
  const double L = DlugoscObwodu();
  // Only the sign of d is put right here: with L = 100, stations growing from 95 to 5 give d = -90
  // + 100 = 10, and n = 2 then yields 95, 0 and 5. Equal ends give a whole turn, not an empty
  // range.
  double d = b - a;
  if (wgore && d <= 0) d += L;
  if (!wgore && d >= 0) d -= L;
  std::vector<double> s;
  for (int32_t i = 0; i <= n; ++i) {
    double t = a + d * i / std::max(n, 1);
    if (L > 0) {
      if (t >= L) t -= L;
      if (t < 0) t += L;
    }
    s.push_back(t);
  }
  return s;
}

// The strip pattern between the rungs lo[0..b-1] -> hi..., shared by both halves of a corner
// zone: first (p(0), q(0), a(1)), then rungs of b - 1 and b parts.
void Wachlarz(int32_t n, const std::vector<TPunktXYZ>& brzeg, const std::vector<TPunktXYZ>& luk,
              const TTypNawierzchni& naw) {
  // luk[0] is not read: both lists are taken to start at the same corner point, so the first strip
  // is a single triangle. Both need at least n + 1 points.
  Trojkat(brzeg[0], brzeg[1], luk[1], naw);
  for (int32_t b = 2; b <= n; ++b) {
    const TPunktXYZ& u0 = brzeg[static_cast<size_t>(b - 1)];
    const TPunktXYZ& u1 = luk[static_cast<size_t>(b - 1)];
    const TPunktXYZ& v0 = brzeg[static_cast<size_t>(b)];
    const TPunktXYZ& v1 = luk[static_cast<size_t>(b)];
    // Rung b - 1 is cut into b - 1 parts and rung b into b, so strip b holds 2b - 1 triangles and
    // the fan n * n: 1 + 3 + 5 = 9 for n = 3.
    auto U = [&](int32_t q) { return Miedzy(u0, u1, static_cast<double>(q) / (b - 1)); };
    auto V = [&](int32_t q) { return Miedzy(v0, v1, static_cast<double>(q) / b); };
    Trojkat(U(0), V(0), V(1), naw);
    for (int32_t q = 2; q <= b; ++q) {
      Trojkat(U(q - 2), U(q - 1), V(q - 1), naw);
      Trojkat(U(q - 1), V(q - 1), V(q), naw);
    }
  }
}

// A corner zone: the arc from its edge tangent (aE) to its ring tangent (aR), the edge line
// R -> P1 and the ring stations from sA (at the ring tangent) to sE (at the edge).
void StrefaLuku(int32_t n, const TPunktXYZ& R, const TPunktXYZ& P1, const TLukWlotuW& luk, double aE,
                double aR, double sA, double sE, bool wgore, double Zt, const TTypNawierzchni& naw) {
  // Written as a negation so that a NaN radius is turned away too; n = 0 would divide by zero in
  // dA.
  if (n < 1 || !(luk.R > 0)) return;
  const int32_t n2 = 2 * n;
  // Each half uses n of the arc's 2n steps, one from aE and one from aR, so both end at the arc's
  // middle, at the level halfway between R.Z and Zt. With sE the station of P1, their last rungs
  // coincide and share their nodes.
  const double dA = (aR - aE) / n2;
  std::vector<TPunktXYZ> brzeg, lukE, ring, lukR;
  for (int32_t t = 0; t <= n; ++t) brzeg.push_back(Funkcje.PunktPodzialuOdcinka3D(t, n, R, P1));
  for (int32_t k = 0; k <= n2; ++k)
    lukE.push_back(NaLuku(luk, aE + k * dA, R.Z + (Zt - R.Z) * k / n2));
  const std::vector<double> s = Stacje(sA, sE, n, wgore);
  for (int32_t u = 0; u <= n; ++u) {
    const TPunktXY p = TrasaPomPunktNaPik(s[static_cast<size_t>(u)]);
    ring.push_back(TPunktXYZ{p.X, p.Y, Zt + (P1.Z - Zt) * u / n});
  }
  for (int32_t k = 0; k <= n2; ++k)
    lukR.push_back(NaLuku(luk, aR - k * dA, Zt + (R.Z - Zt) * k / n2));
  Wachlarz(n, brzeg, lukE, naw);
  Wachlarz(n, ring, lukR, naw);
}

}  // namespace

void DodajPozycjeW(double s) { PozycjeObwodu.push_back(static_cast<float>(s)); }

// Adds the inner stations of a gap cut into c parts. For a growing pair the ends are left to the
// caller: a = 10, b = 14, c = 4 gives 11, 12, 13. Gaps of 0.2 or less get none.
void DodajPozycjePosrednieW(int32_t c, double a, double b) {
  const TRondoW& r = RondoWEdytowane;
  if (std::fabs(b - a) <= 0.2 || c < 1) return;
  if (b > a) {
    for (int32_t j = 1; j <= c - 1; ++j) DodajPozycjeW(a + j * (b - a) / c);
    return;
  }
  const int32_t ost = std::clamp(r.iWW, 1, 5) - 1;
  // A falling pair is accepted only as the gap through the ring's start, after the last arm and
  // before the first; other falling pairs add nothing.
  if (!(a > r.PikLukL[static_cast<size_t>(ost)] && b < r.PikLukP[0])) return;
  const double L = DlugoscObwodu();
  // With L = 100, a = 96, b = 4 and c = 4 the step is 8 / 4 = 2: the first loop adds 98, then t =
  // 100 is brought back to 0 and the walk goes on from there.
  const double krok = (b + L - a) / c;
  if (!(krok > 0)) return;
  double t = a + krok;
  while (t < L) {
    DodajPozycjeW(t);
    t += krok;
  }
  t -= L;
  while (t < b + 0.01) {
    DodajPozycjeW(t);
    t += krok;
  }
}

// d is 0 at the edge the throats meet and negative across the band, so a positive Sp raises the
// level: d = -6 and Sp = 0.02 add 0.12.
TPunktXYZ PunktJezdniW(double s, double d) {
  const TPunktXY p = TrasaPomPunktOdsuniety(s, d);
  return TPunktXYZ{p.X, p.Y, RzednaNaPikW(static_cast<float>(s)) - d * RondoWEdytowane.Sp};
}

// At d = -SzerJezdni the last term is zero, which leaves the carriageway's level there plus Sko;
// beyond it Spo is the slope.
TPunktXYZ PunktOpaskiW(double s, double d) {
  const TRondoW& r = RondoWEdytowane;
  const TPunktXY p = TrasaPomPunktOdsuniety(s, d);
  return TPunktXYZ{p.X, p.Y,
                   RzednaNaPikW(static_cast<float>(s)) + r.SzerJezdni * r.Sp + r.Sko - (d + r.SzerJezdni) * r.Spo};
}

// Collects the stations first, then lays strips across them. An arm's stations use the same
// nWzdluz and nWszerz counts as the corner zones and throat grids, which lets their nodes
// coincide; a count changed here must change there too.
void TrojkatyPierscieniaW() {
  const TRondoW& r = RondoWEdytowane;
  const double L = DlugoscObwodu();
  const double dp = r.dp > 0 ? r.dp : 1.5;
  PozycjeObwodu.clear();
  const int32_t iww = std::clamp(r.iWW, 0, 5);
  for (int32_t k = 0; k < iww; ++k) {
    const size_t u = static_cast<size_t>(k);
    if (k > 0) {
      const double a = r.PikLukP[u - 1], b = r.PikLukL[u];
      // Rounding down and adding one keeps a part no longer than dp: a gap of 10 with dp = 1.5
      // gives 6 + 1 = 7 parts of about 1.43.
      DodajPozycjePosrednieW(static_cast<int32_t>(std::trunc((b - a) / dp)) + 1, a, b);
    }
    DodajPozycjeW(r.PikLukL[u]);
    DodajPozycjePosrednieW(r.nWzdluz, r.PikLukL[u], r.PikKrawL[u]);
    DodajPozycjeW(r.PikKrawL[u]);
    DodajPozycjePosrednieW(r.nWszerz[u], r.PikKrawL[u], r.PikWlotu[u]);
    DodajPozycjeW(r.PikWlotu[u]);
    DodajPozycjePosrednieW(r.nWszerz[u], r.PikWlotu[u], r.PikKrawP[u]);
    DodajPozycjeW(r.PikKrawP[u]);
    DodajPozycjePosrednieW(r.nWzdluz, r.PikKrawP[u], r.PikLukP[u]);
    DodajPozycjeW(r.PikLukP[u]);
  }
  if (iww > 0) {
    const double a = r.PikLukP[static_cast<size_t>(iww - 1)], b = r.PikLukL[0];
    const double gap = b - a > 0 ? b - a : b + L - a;
    DodajPozycjePosrednieW(static_cast<int32_t>(std::trunc(gap / dp)) + 1, a, b);
  }
  if (!PozycjeObwodu.empty()) PozycjeObwodu.push_back(PozycjeObwodu.front());

  auto pas = [&](double f0, double szer, bool opaska, const TTypNawierzchni& naw) {
    const int32_t nA = static_cast<int32_t>(std::trunc(szer / dp)) + 1;
    const double h = szer / nA;
    auto punkt = [&](double s, double d) { return opaska ? PunktOpaskiW(s, d) : PunktJezdniW(s, d); };
    for (size_t i = 1; i < PozycjeObwodu.size(); ++i) {
      const double s0 = PozycjeObwodu[i - 1], s1 = PozycjeObwodu[i];
      double f = f0;
      TPunktXYZ A = punkt(s0, f), B = punkt(s1, f);
      for (int32_t j = 0; j < nA; ++j) {
        const TPunktXYZ C = punkt(s0, f - h), D = punkt(s1, f - h);
        // Both triangles of a cell share the diagonal A-D; C and D then become the next cell's A
        // and B.
        Trojkat(A, B, D, naw);
        Trojkat(A, C, D, naw);
        A = C;
        B = D;
        f -= h;
      }
    }
  };
  pas(0.0, r.SzerJezdni, false, r.Naw);
  if (r.Opaska) pas(-r.SzerJezdni, r.SzerOpaski, true, r.NawOpaski);
}

// Fills the shared SiatkaWezlow for one throat half before OblNMT is asked to add the grid's
// triangles. Rows go from the axis M-P0 to the edge R-P1, columns from the mouth to the ring.
void SiatkaWlotuW(int32_t n, int32_t m, const TPunktXYZ& M, const TPunktXYZ& P0, const TPunktXYZ& R,
                  const TPunktXYZ& P1, double s1, double s2, bool wyzsza, const TTypNawierzchni& naw) {
  if (n < 1 || m < 1) return;
  SiatkaWezlow.Wiersze = n + 1;
  SiatkaWezlow.Kolumny = m + 1;
  SiatkaWezlow.W.assign(static_cast<size_t>(n + 1), std::vector<TPunktXYZ>(static_cast<size_t>(m + 1)));
  const std::vector<double> s = Stacje(s1, s2, n, wyzsza);
  for (int32_t i = 0; i <= n; ++i) {
    const TPunktXYZ X = Funkcje.PunktPodzialuOdcinka3D(i, n, M, R);
    const TPunktXYZ Y = Funkcje.PunktPodzialuOdcinka3D(i, n, P0, P1);
    const double dXY = Funkcje.Odleglosc(X.X, X.Y, Y.X, Y.Y);
    auto& w = SiatkaWezlow.W[static_cast<size_t>(i)];
    for (int32_t j = 0; j < m; ++j) {
      const TPunktXYZ A = Funkcje.PunktPodzialuOdcinka3D(j, m, M, P0);
      const TPunktXYZ B = Funkcje.PunktPodzialuOdcinka3D(j, m, R, P1);
      TPunktXY c = Funkcje.PrzeciecieProstychXY(X.X, X.Y, Y.X, Y.Y, A.X, A.Y, B.X, B.Y);
      // A huge or NaN crossing, as nearly parallel lines may give, fails this test and the node
      // falls back to the row's start X.
      if (!(std::fabs(c.X) < 1e8)) c = TPunktXY{X.X, X.Y};
      const double z = dXY > 0 ? X.Z + (Y.Z - X.Z) * Funkcje.Odleglosc(c.X, c.Y, X.X, X.Y) / dXY : X.Z;
      w[static_cast<size_t>(j)] = TPunktXYZ{c.X, c.Y, z};
    }
    // The last column comes from the ring stations, not from crossing straight lines, so it
    // follows the ring and meets the band's nodes.
    w[static_cast<size_t>(m)] = PunktRing(s[static_cast<size_t>(i)]);
  }
  OblNMT.DodajTrojkatySiatki(WartoscZnakNaTekst(naw), KolorTypuNawierzchni(naw));
}

// Swaps the arc's angles, since the shared zone code counts from the edge, and lets the stations
// fall from sA to sE. Here sE comes before sA in the parameters, the reverse of the left-hand
// version.
void TrojkatyLukuPrawegoW(int32_t n, const TPunktXYZ& R, const TPunktXYZ& P1, const TLukWlotuW& luk,
                          double sE, double sA, double Zt, const TTypNawierzchni& naw) {
  // LukP runs from the ring tangent (start) to the edge tangent (end)
  StrefaLuku(n, R, P1, luk, luk.KatKon, luk.KatPocz, sA, sE, false, Zt, naw);
}

void TrojkatyLukuLewegoW(int32_t n, const TPunktXYZ& R, const TPunktXYZ& P1, const TLukWlotuW& luk,
                         double sA, double sE, double Zt, const TTypNawierzchni& naw) {
  // LukL runs from the edge tangent (start) to the ring tangent (end)
  StrefaLuku(n, R, P1, luk, luk.KatPocz, luk.KatKon, sA, sE, true, Zt, naw);
}

// Returns an empty string on success and a message otherwise; a ring whose StanTrasy is not Ok
// ends the work before any triangle is made.
std::string GenerujTrojkatyRondaW() {
  ObliczRondoW();
  const TRondoW& r = RondoWEdytowane;
  if (!r.StanTrasy.Ok) return r.StanTrasy.Komunikat.empty() ? std::string("Piki?") : r.StanTrasy.Komunikat;
  wlpro.genTRASAPOL = 1;
  wlpro.genWSP = 0;
  wlpro.genOBIEKT = 0;
  wlP.rWarstwice = 0;
  if (wlP.WysokoscTekstu > 0.29) wlP.WysokoscTekstu = 0.05;
  if (PortyZm().UstawAktywnyTeren)
    PortyZm().UstawAktywnyTeren("PROJ");
  else
    wlpro.AktywnyTeren = 2;
  ZmienneProg.UsunDaneNMT();
  TrojkatyPierscieniaW();
  for (int32_t k = 0; k < std::clamp(r.iWW, 0, 5); ++k) {
    const size_t u = static_cast<size_t>(k);
    const TLukWlotuW& lp = r.LukP[u];
    const TLukWlotuW& ll = r.LukL[u];
    const TPunktXYZ P0 = PunktRing(r.PikWlotu[u]);
    // the mouth needs both tangent points; a missing corner arc leaves the arm out
    const bool usta = lp.R > 0 && ll.R > 0;
    // M is halfway between the two edge tangent points, the end of one arc and the start of the
    // other. It needs both arcs, and usta keeps it from being used without them.
    const TPunktXYZ M{(lp.XK + ll.XP) / 2, (lp.YK + ll.YP) / 2, Poziom(r.ZWlotu[u].Zos)};
    {
      const TPunktXYZ P1 = PunktRing(r.PikKrawP[u]);
      const TPunktXYZ R{lp.XK, lp.YK, Poziom(r.ZWlotu[u].Zp)};
      if (usta) SiatkaWlotuW(r.nWszerz[u], r.nWzdluz, M, P0, R, P1, r.PikWlotu[u], r.PikKrawP[u], true, r.Naw);
      // Depends on its own arc alone: this corner is still meshed when the opposite arc is missing
      // and the throat halves are skipped.
      if (lp.R > 0)
        TrojkatyLukuPrawegoW(r.nWzdluz, R, P1, lp, r.PikKrawP[u], r.PikLukP[u],
                             RzednaNaPikW(r.PikLukP[u]), r.Naw);
    }
    {
      const TPunktXYZ P1 = PunktRing(r.PikKrawL[u]);
      const TPunktXYZ R{ll.XP, ll.YP, Poziom(r.ZWlotu[u].Zl)};
      if (usta) SiatkaWlotuW(r.nWszerz[u], r.nWzdluz, M, P0, R, P1, r.PikWlotu[u], r.PikKrawL[u], false, r.Naw);
      if (ll.R > 0)
        TrojkatyLukuLewegoW(r.nWzdluz, R, P1, ll, r.PikLukL[u], r.PikKrawL[u],
                            RzednaNaPikW(r.PikLukL[u]), r.Naw);
    }
  }
  NMTJakWPliku();
  GenNMT.NMT_Do_AKTYWNY();
  if (OknoGlowne().Przerysuj) OknoGlowne().Przerysuj();
  return {};
}

}  // namespace pelago
