// The mesh of the roundabout being edited: ring sectors on shared positions along the middle
// circle, two node grids per entry throat and two fans per entry corner, all through the TIN
// adders into the working set, which then replaces the design surface.
#include <algorithm>
#include <cmath>
#include <optional>

#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_porty.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/surfaces/gen_nmt.h"
#include "pelago/surfaces/nawierzchnie.h"
#include "pelago/surfaces/nawierzchnie_tekst.h"
#include "pelago/surfaces/obl_nmt.h"
#include "pelago/surfaces/porty_nmt.h"
#include "pelago/surfaces/rondo_kolowe.h"

namespace pelago {

namespace {

// The positions along the middle circle are the shared station list of the generators.
TLista<float>& PozycjeObwodu = PikiPodzialu;

size_t Ix(int32_t i) { return static_cast<size_t>(i); }

TPunktXYZ Pkt(const TPunktXY2& p, double z) { return {p.X, p.Y, z}; }

// The point at t of a-b, level interpolated.
TPunktXYZ Dziel(const TPunktXYZ& a, const TPunktXYZ& b, double t) {
  return {a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t, a.Z + (b.Z - a.Z) * t};
}

// The intersection of the line a-b with the line c-d; none for parallel lines.
std::optional<TPunktXY2> Przeciecie(double ax, double ay, double bx, double by, double cx,
                                    double cy, double dx, double dy) {
  const double ux = bx - ax, uy = by - ay, vx = dx - cx, vy = dy - cy;
  const double m = ux * vy - uy * vx;
  const double skala = std::hypot(ux, uy) * std::hypot(vx, vy);
  // The tolerance scales with both lengths, so the test depends on the angle between the lines and
  // not on their size; a zero-length segment also gives none.
  if (skala == 0.0 || std::fabs(m) <= 1e-9 * skala) return std::nullopt;
  // The crossing may lie outside both segments. For a = (0,0), b = (4,0), c = (1,-1), d = (1,1): m
  // is 8, t is 2/8 = 0.25 and the point is (1,0).
  const double t = ((cx - ax) * vy - (cy - ay) * vx) / m;
  return TPunktXY2{ax + ux * t, ay + uy * t};
}

std::string Tekst(const TTypNawierzchni& t) { return WartoscZnakNaTekst(t); }

int32_t Trojkat(const TPunktXYZ& a, const TPunktXYZ& b, const TPunktXYZ& c,
                const TTypNawierzchni& typ) {
  return OblNMT.DodajTrojkatNMT(a, b, c, KolorTypuNawierzchni(typ), Tekst(typ));
}

// Rows of a fan: row k holds k + 1 nodes; 2k - 1 triangles between rows k - 1 and k.
int32_t Wachlarz(const std::vector<std::vector<TPunktXYZ>>& rzedy, const TTypNawierzchni& typ) {
  int32_t n = 0;
  for (size_t k = 1; k < rzedy.size(); ++k) {
    const auto& p = rzedy[k - 1];
    const auto& r = rzedy[k];
    // The first triangle of a row stands alone and each m adds a pair, 1 + 2(k - 1) in all. Rows 0
    // to 2 give 1 + 3 = 4 triangles, rows 0 to n give n squared. Row k must hold at least k + 1
    // nodes.
    n += Trojkat(p[0], r[0], r[1], typ);
    for (size_t m = 1; m < k; ++m) {
      n += Trojkat(p[m - 1], p[m], r[m], typ);
      n += Trojkat(p[m], r[m], r[m + 1], typ);
    }
  }
  return n;
}

// k + 1 equally spaced nodes from a to b.
std::vector<TPunktXYZ> Rzad(const TPunktXYZ& a, const TPunktXYZ& b, int32_t k) {
  std::vector<TPunktXYZ> r;
  // For k = 0 the row is the fan's apex, a alone, which also avoids dividing by zero.
  for (int32_t m = 0; m <= k; ++m) r.push_back(k == 0 ? a : Dziel(a, b, static_cast<double>(m) / k));
  return r;
}

double KatOd(const TRondo& r, double x, double y) {
  return Funkcje.AzymutPunktow(r.SrodekX, r.SrodekY, x, y);
}

double Stopnie(double rad) { return rad * 180.0 / kPI; }

// One throat half; s = +1 clockwise side, -1 counter-clockwise side.
int32_t SiatkaWlotu(int s, int32_t n, int32_t w, const TTypNawierzchni& typ, const TPunktXYZ& T,
                    const TPunktXYZ& U, const TPunktXYZ& M0, const TPunktXYZ& Pring) {
  const TRondo& r = RondoEdytowane;
  n = std::max(n, 1);
  w = std::max(w, 1);
  // SiatkaWezlow is a shared grid that DodajTrojkatySiatki reads at the end, so it is sized and
  // filled anew for every half. Rows go from the axis to the edge, columns from the outer line of
  // the throat to the ring.
  SiatkaWezlow.Wiersze = w + 1;
  SiatkaWezlow.Kolumny = n + 1;
  SiatkaWezlow.W.assign(Ix(w + 1), std::vector<TPunktXYZ>(Ix(n + 1)));
  const double tp = KatOd(r, Pring.X, Pring.Y);
  double tu = KatOd(r, U.X, U.Y);
  // Brings U's angle to the proper side of the axis, so the ring nodes step across the half and
  // not the long way round. With the axis at 10 degrees, a clockwise U at 345 becomes -15.
  if (s > 0 && tu > tp) tu -= 2.0 * kPI;
  if (s < 0 && tu < tp) tu += 2.0 * kPI;
  for (int32_t a = 0; a <= w; ++a) {
    const double ta = static_cast<double>(a) / w;
    const TPunktXYZ Sa = Dziel(M0, T, ta), Ua = Dziel(Pring, U, ta);
    for (int32_t b = 0; b < n; ++b) {
      const double tb = static_cast<double>(b) / n;
      const TPunktXYZ p = Dziel(M0, Pring, tb), q = Dziel(T, U, tb);
      // A node is where the cross line p-q meets the lengthwise line Sa-Ua; if these are parallel,
      // it is interpolated on p-q instead.
      const auto x = Przeciecie(p.X, p.Y, q.X, q.Y, Sa.X, Sa.Y, Ua.X, Ua.Y);
      TPunktXYZ w3 = x ? TPunktXYZ{x->X, x->Y, 0.0} : Dziel(p, q, ta);
      const double l = Funkcje.Odleglosc(Sa.X, Sa.Y, Ua.X, Ua.Y);
      // The level follows the lengthwise line by distance travelled; a line of no length takes the
      // level of its start.
      w3.Z = l > 0 ? Sa.Z + (Ua.Z - Sa.Z) * Funkcje.Odleglosc(w3.X, w3.Y, Sa.X, Sa.Y) / l : Sa.Z;
      SiatkaWezlow.W[Ix(a)][Ix(b)] = w3;
    }
    // The last column lies on the true circle at equal angles, not on the chord Pring-U.
    // TrojkatyPierscienia puts its stations at the same angles with the same count, so throat and
    // ring nodes coincide in plan.
    const double k = tp + a * (tu - tp) / w;
    SiatkaWezlow.W[Ix(a)][Ix(n)] = {r.SrodekX + r.Rz * std::cos(k), r.SrodekY + r.Rz * std::sin(k),
                                  Pring.Z + (U.Z - Pring.Z) * ta};
  }
  return OblNMT.DodajTrojkatySiatki(Tekst(typ), KolorTypuNawierzchni(typ));
}

// One corner zone; s = +1 clockwise side (the arc starts on the edge), -1 counter-clockwise.
int32_t LukWlotu(int s, int32_t n, const TPunktXYZ& T, const TPunktXYZ& U, const TTypNawierzchni& typ,
                 const TLukWlotu& luk, double h) {
  const TRondo& r = RondoEdytowane;
  n = std::max(n, 1);
  // Each of the two fans covers half of the arc in n steps: a sweep of 60 degrees with n = 3 gives
  // steps of 10, and the fans meet at 30.
  const double d = (luk.A1 - luk.A0) / (2.0 * n);
  const double zT = T.Z;
  auto naLuku = [&](double a, double z) {
    return TPunktXYZ{luk.Sx + luk.R * std::cos(a), luk.Sy + luk.R * std::sin(a), z};
  };
  // the edge-side fan walks the arc from its edge end, the ring-side fan from its ring end
  const double krawedz = s > 0 ? luk.A0 : luk.A1, pierscien = s > 0 ? luk.A1 : luk.A0;
  const double kier = s > 0 ? d : -d;
  std::vector<std::vector<TPunktXYZ>> rzedy;
  for (int32_t k = 0; k <= n; ++k) {
    // The level runs only halfway towards the ring end: from zT 100 with h 101 it reaches 100.5 at
    // the middle of the arc, the same value the other fan arrives at from h. The last rows of both
    // fans then join U to that point with the same nodes and leave no gap.
    const TPunktXYZ E = naLuku(krawedz + k * kier, zT + (h - zT) * k / (2.0 * n));
    const TPunktXYZ S = Dziel(T, U, static_cast<double>(k) / n);
    rzedy.push_back(Rzad(S, E, k));
  }
  int32_t wynik = Wachlarz(rzedy, typ);
  // The corner's ring end, from which the second fan starts, is the arc's last point on the
  // clockwise side and its first on the other.
  const TPunktXY2 koniec = s > 0 ? luk.P1 : luk.P0;
  const double t0 = KatOd(r, koniec.X, koniec.Y);
  double tT = KatOd(r, T.X, T.Y);
  // Puts T's angle beyond the ring end in the walking direction, so the steps cross the corner and
  // not the rest of the ring.
  if (s > 0 && tT < t0) tT += 2.0 * kPI;
  if (s < 0 && tT > t0) tT -= 2.0 * kPI;
  rzedy.clear();
  for (int32_t k = 0; k <= n; ++k) {
    const TPunktXYZ G = naLuku(pierscien - k * kier, h + (zT - h) * k / (2.0 * n));
    const double kat = t0 + k * (tT - t0) / n;
    // These nodes split the ring between the corner's end and U into n equal angles, matching the
    // nWzdluz stations of the ring mesh in plan.
    const TPunktXYZ B{r.SrodekX + r.Rz * std::cos(kat), r.SrodekY + r.Rz * std::sin(kat),
                      h + (U.Z - h) * k / n};
    rzedy.push_back(Rzad(B, G, k));
  }
  wynik += Wachlarz(rzedy, typ);
  return wynik;
}

}  // namespace

double TGenRondo::RzednaObwodu(double x) const {
  const auto& t = RzedneObwodu;
  const size_t n = t.size();
  if (n == 0) return -1.0;
  if (n == 1) return t[0].Z;
  // an angle past a full turn (the first entry's ring end raised by 2pi) is the same direction
  if (x >= 360.0) x = std::fmod(x, 360.0);
  // Equal angles return the first level and avoid a division by zero.
  auto interp = [](double a1, double z1, double a2, double z2, double a) {
    return a2 == a1 ? z1 : z1 + (z2 - z1) * (a - a1) / (a2 - a1);
  };
  const double a1 = t[0].Kat, an = t[n - 1].Kat;
  if (a1 < x && x < an) {
    size_t k = 1;
    while (k < n - 1 && !(x < t[k].Kat)) ++k;
    return interp(t[k - 1].Kat, t[k - 1].Z, t[k].Kat, t[k].Z, x);
  }
  // From the last level on, the ring closes towards the first one a turn later. With 102 at 300
  // degrees and 100 at 30, an angle of 330 lies 30/90 of the way from 300 to 390 and gives 101.33.
  if (x >= an && x > a1) return interp(an, t[n - 1].Z, a1 + 360.0, t[0].Z, x);
  // Angles up to the first level belong to the same closing span once raised by a turn: in that
  // example 0 is read as 360 and gives 100.67.
  return interp(an, t[n - 1].Z, a1 + 360.0, t[0].Z, x + 360.0);
}

TPunktXYZ TGenRondo::PunktJezdni(double odsuniecie, float pozycja) const {
  const TRondo& r = RondoEdytowane;
  const double rho = r.Rs + odsuniecie;
  // Positions are arc lengths on the middle circle whatever the offset, so nodes of one position
  // lie on one ray from the centre.
  double kat = static_cast<double>(pozycja) / r.Rs;
  if (pozycja > 2.0 * kPI * r.Rs) kat -= 2.0 * kPI;
  // The ring level holds at the outer edge, and a positive Sp raises the surface inwards: with Rz
  // 12, rho 9 and Sp 0.02 the node is 0.06 higher.
  const double z = RzednaObwodu(Stopnie(kat)) + (r.Rz - rho) * r.Sp;
  return {r.SrodekX + rho * std::cos(kat), r.SrodekY + rho * std::sin(kat), z};
}

TPunktXYZ TGenRondo::PunktOpaski(double odsuniecie, float pozycja) const {
  const TRondo& r = RondoEdytowane;
  const double rho = r.Rs + odsuniecie;
  double kat = static_cast<double>(pozycja) / r.Rs;
  if (pozycja > 2.0 * kPI * r.Rs) kat -= 2.0 * kPI;
  // Carries the carriageway's fall to its inner edge, adds the step Sko, then continues with the
  // apron's own slope. At rho = Rw the two surfaces differ by exactly Sko.
  const double z = RzednaObwodu(Stopnie(kat)) + (r.Rz - r.Rw) * r.Sp + r.Sko + (r.Rw - rho) * r.Spo;
  return {r.SrodekX + rho * std::cos(kat), r.SrodekY + rho * std::sin(kat), z};
}

void TGenRondo::DodajPozycje(float pozycja) const { PozycjeObwodu.Dodaj(pozycja); }

void TGenRondo::UsunPozycje(float pozycja) const {
  // a position and the same one a full turn further denote one point of the ring
  const double obwod = 2.0 * kPI * RondoEdytowane.Rs;
  // Searching from the end removes the most recently added match, and only that one.
  for (int32_t i = PozycjeObwodu.Ilosc - 1; i >= 0; --i) {
    const double d = std::fabs(static_cast<double>(PozycjeObwodu[i]) - pozycja);
    if (d < 0.01 || std::fabs(d - obwod) < 0.01) {
      PozycjeObwodu.Dane.erase(PozycjeObwodu.Dane.begin() + i);
      --PozycjeObwodu.Ilosc;
      return;
    }
  }
}

int32_t TGenRondo::TrojkatyPierscienia(float dpPromien, float dpObwod) const {
  const TRondo& r = RondoEdytowane;
  wlP.rWarstwice = 0;
  if (wlP.WysokoscTekstu > 0.29) wlP.WysokoscTekstu = 0.05;
  // The station list is shared with the other generators, so whatever it held is dropped first.
  PozycjeObwodu.Oproznij();
  const float obwod = static_cast<float>(2.0 * kPI * r.Rs);
  auto p = [&](const TPunktXY2& q) { return static_cast<float>(KatOd(r, q.X, q.Y) * r.Rs); };
  // from s to e (raised by a full turn when below s) in `czesci` parts, s itself not added
  auto odcinek = [&](float s, float e, int32_t czesci) {
    // Returning the raised end lets the next stretch continue from it. With Rs 10.5 a turn is
    // 65.97, so a stretch from 64 to 3 ends at 68.97.
    if (e < s) e += obwod;
    czesci = std::max(czesci, 1);
    for (int32_t k = 1; k <= czesci; ++k) DodajPozycje(s + k * (e - s) / czesci);
    return e;
  };
  const int32_t iWW = std::clamp(r.iWW, 1, 5);
  for (int32_t i = 0; i < iWW; ++i) {
    const size_t j = Ix(i);
    float s = p(r.LukL[j].P1);
    DodajPozycje(s);
    // The four stretches use the step counts of the corner fans and throat grids; changing a count
    // in one place only would make the nodes along the ring disagree.
    s = odcinek(s, p(r.LukL[j].P0), r.nWzdluz);
    s = odcinek(s, p(r.OsPierscien[j]), r.nWszerz[j]);
    s = odcinek(s, p(r.LukP[j].P1), r.nWszerz[j]);
    odcinek(s, p(r.LukP[j].P0), r.nWzdluz);
    if (i < iWW - 1) {
      const float a = p(r.LukP[j].P0), b = p(r.LukL[j + 1].P1);
      const int32_t c = static_cast<int32_t>(std::trunc((b - a) / dpObwod));
      // Only inner positions are added, as a is already in the list and the next entry adds b. A
      // gap of 5 with dpObwod 1.5 gives c = 3 and four steps of 1.25.
      for (int32_t k = 1; k <= c; ++k) DodajPozycje(a + k * (b - a) / (c + 1));
      // When b lies below a, c is not positive and nothing goes between them; a is then taken out
      // before the next entry adds b.
      if (a > b) UsunPozycje(a);
    }
  }
  {
    const float a = p(r.LukP[Ix(iWW - 1)].P0);
    float b = p(r.LukL[0].P1);
    if (b < a) b += obwod;
    const int32_t c = static_cast<int32_t>(std::trunc((b - a) / dpObwod));
    for (int32_t k = 1; k <= c; ++k) DodajPozycje(a + k * (b - a) / (c + 1));
    // Repeating the first position closes the ring, because the bands below are built between
    // neighbours in the list.
    if (PozycjeObwodu.Ilosc > 0) DodajPozycje(PozycjeObwodu[0]);
  }
  int32_t wynik = 0;
  // The extra step keeps each step shorter than dpPromien: a width of 1.5 with spacing 1.5 is
  // split into two of 0.75. The apron reuses j with its own step length.
  const int32_t j = static_cast<int32_t>(std::trunc((r.Rs - r.Rw) / dpPromien)) + 1;
  const int32_t m = static_cast<int32_t>(std::trunc((r.Rz - r.Rs) / dpPromien)) + 1;
  // a band of quads between positions q1 and q2 from offset o0 in `kroki` steps of `krok`
  auto pas = [&](float q1, float q2, double o0, double krok, int32_t kroki, bool opaska,
                 const TTypNawierzchni& typ) {
    auto wezel = [&](double o, float q) { return opaska ? PunktOpaski(o, q) : PunktJezdni(o, q); };
    for (int32_t k = 0; k < kroki; ++k) {
      const TPunktXYZ a0 = wezel(o0 + k * krok, q1), b0 = wezel(o0 + k * krok, q2);
      const TPunktXYZ a1 = wezel(o0 + (k + 1) * krok, q1), b1 = wezel(o0 + (k + 1) * krok, q2);
      // Both triangles share the diagonal a0-b1 and together fill the quad.
      wynik += Trojkat(a0, b0, b1, typ);
      wynik += Trojkat(a0, a1, b1, typ);
    }
  };
  for (int32_t k = 1; k < PozycjeObwodu.Ilosc; ++k) {
    const float q1 = PozycjeObwodu[k - 1], q2 = PozycjeObwodu[k];
    // Carriageway bands start at offset 0 and go inwards and outwards, so they share the nodes of
    // the middle circle; the apron continues from Rw.
    pas(q1, q2, 0.0, -(r.Rs - r.Rw) / j, j, false, r.Naw);
    if (r.Opaska == 1) pas(q1, q2, r.Rw - r.Rs, -(r.Rw - r.Ro) / j, j, true, r.NawOpaski);
    pas(q1, q2, 0.0, (r.Rz - r.Rs) / m, m, false, r.Naw);
  }
  return wynik;
}

int32_t TGenRondo::SiatkaWlotuLewa(int32_t n, int32_t w, const TTypNawierzchni& typ,
                                   const TPunktXYZ& T, const TPunktXYZ& U, const TPunktXYZ& M0,
                                   const TPunktXYZ& Pring) const {
  return SiatkaWlotu(+1, n, w, typ, T, U, M0, Pring);
}

int32_t TGenRondo::SiatkaWlotuPrawa(int32_t n, int32_t w, const TTypNawierzchni& typ,
                                    const TPunktXYZ& T, const TPunktXYZ& U, const TPunktXYZ& M0,
                                    const TPunktXYZ& Pring) const {
  return SiatkaWlotu(-1, n, w, typ, T, U, M0, Pring);
}

int32_t TGenRondo::TrojkatyLukuLewego(int32_t n, const TPunktXYZ& T, const TPunktXYZ& U,
                                      const TTypNawierzchni& typ, const TLukWlotu& luk,
                                      double h) const {
  return LukWlotu(+1, n, T, U, typ, luk, h);
}

int32_t TGenRondo::TrojkatyLukuPrawego(int32_t n, const TPunktXYZ& T, const TPunktXYZ& U,
                                       const TTypNawierzchni& typ, const TLukWlotu& luk,
                                       double h) const {
  return LukWlotu(-1, n, T, U, typ, luk, h);
}

int32_t TGenRondo::TrojkatyWlotu(int32_t i) const {
  const TRondo& r = RondoEdytowane;
  if (i < 1 || i > 5) return 0;
  const size_t j = Ix(i - 1);
  // M0 is where the axis crosses the line through both edge points. Both halves get the same M0,
  // Pring and lengthwise count, so they match along the axis.
  const auto m = Przeciecie(r.OsPierscien[j].X, r.OsPierscien[j].Y, r.OsKoniec[j].X, r.OsKoniec[j].Y,
                            r.KrawL[j].X, r.KrawL[j].Y, r.KrawP[j].X, r.KrawP[j].Y);
  // an axis parallel to the line of the edge points has no throat to mesh
  if (!m) return 0;
  const TRzedneWlotu& zw = r.ZWlotu[j];
  // A level not entered is meshed as 0.
  const TPunktXYZ M0{m->X, m->Y, zw.Zos > -999.0f ? zw.Zos : 0.0};
  const TPunktXYZ Pring{r.SrodekX + r.Rz * std::cos(r.Kat[j]), r.SrodekY + r.Rz * std::sin(r.Kat[j]),
                        RzednaObwodu(Stopnie(r.Kat[j]))};
  // Projects an edge point onto the ring along the ray from the centre, giving the corner that
  // throat grid and corner fans share.
  auto naObwodzie = [&](const TPunktXYZ& T) {
    const double k = KatOd(r, T.X, T.Y);
    return TPunktXYZ{r.SrodekX + r.Rz * std::cos(k), r.SrodekY + r.Rz * std::sin(k),
                     RzednaObwodu(Stopnie(k))};
  };
  int32_t wynik = 0;
  {
    const TPunktXYZ T = Pkt(r.KrawL[j], zw.ZL > -999.0f ? zw.ZL : 0.0);
    const TPunktXYZ Uu = naObwodzie(T);
    wynik += SiatkaWlotuLewa(r.nWzdluz, r.nWszerz[j], r.Naw, T, Uu, M0, Pring);
    // A corner without an arc has no zone to fill. KatL of the first entry may exceed a full turn,
    // which RzednaObwodu folds back.
    if (r.LukL[j].R > 0)
      wynik += TrojkatyLukuLewego(r.nWzdluz, T, Uu, r.Naw, r.LukL[j], RzednaObwodu(Stopnie(r.KatL[j])));
  }
  {
    const TPunktXYZ T = Pkt(r.KrawP[j], zw.ZP > -999.0f ? zw.ZP : 0.0);
    const TPunktXYZ Uu = naObwodzie(T);
    wynik += SiatkaWlotuPrawa(r.nWzdluz, r.nWszerz[j], r.Naw, T, Uu, M0, Pring);
    if (r.LukP[j].R > 0)
      wynik += TrojkatyLukuPrawego(r.nWzdluz, T, Uu, r.Naw, r.LukP[j], RzednaObwodu(Stopnie(r.KatP[j])));
  }
  return wynik;
}

int32_t TGenRondo::ObliczTrojkaty() const {
  wlpro.genTRASAPOL = 1;
  wlpro.genOBIEKT = 0;
  wlpro.genWSP = 0;
  GenNMT.UstawAktywnyTeren("PROJ");
  if (PortyZm().UstawAktywnyTeren) PortyZm().UstawAktywnyTeren("PROJ");
  ZmienneProg.UsunDaneNMT();
  // Must precede all meshing: it renews the derived fields and step counts, and also RzedneObwodu,
  // which may still hold the levels of another roundabout.
  ObliczRondo(RondoEdytowane, RondoEdytowane);
  const TRondo& r = RondoEdytowane;
  int32_t n = TrojkatyPierscienia(r.dp, r.dp);
  for (int32_t i = 1; i <= std::clamp(r.iWW, 1, 5); ++i) n += TrojkatyWlotu(i);
  NMTJakWPliku();
  // The working set replaces the design surface only after ring, entries and NMTJakWPliku are
  // done; the redraw follows, so it comes after the replacement.
  GenNMT.NMT_Do_AKTYWNY();
  if (PortyNMT().Przerysuj) PortyNMT().Przerysuj();
  return n;
}

}  // namespace pelago
