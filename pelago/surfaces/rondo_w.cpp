/*
 * Computes the geometry of a polygon roundabout held in one shared work record. The vertices are
 * laid as the auxiliary route TrasaPom, and the arm arcs, edge stations and levels are derived
 * from it, so the ring must be built before anything asks for a station or a crossing.
 * ObliczRondoW runs these steps in order and leaves its results in the record, in TrasaPom and in
 * RzedneObwoduW, where later calls read them. Turning, enlarging and setting defaults do not
 * compute anything, so a computation has to follow them.
 */
#include "pelago/surfaces/rondo_w.h"

#include <algorithm>
#include <cmath>

#include "common/text/datetime.h"
#include "common/text/strings.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/funkcje_luki.h"
#include "pelago/core/trasa_pom.h"
#include "pelago/core/zmienne.h"
#include "pelago/surfaces/rondo_wloty.h"

namespace pelago {

TRondoW& RondoWEdytowane = EdRondoW;
TLista<TRondoW>& ListaRondW = RondaW;
std::vector<std::pair<double, double>> RzedneObwoduW;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double k2Pi = 2.0 * kPi;

// The angle of (x, y) about (cx, cy) in the drawing convention, 0 .. 2pi.
double KatEkran(double cx, double cy, double x, double y) {
  // Zero points along +Y and the angle grows anticlockwise: a point straight to the left of the
  // centre gives pi/2. atan2 answers between -pi and pi, so the negative half is lifted by 2pi.
  double a = std::atan2(-(x - cx), y - cy);
  if (a < 0) a += k2Pi;
  return a;
}

// The inverse of KatEkran: its angle, put in here with the same centre and distance, gives the
// point back.
TPunktXY NaOkregu(double cx, double cy, double r, double a) {
  return TPunktXY{cx - r * std::sin(a), cy + r * std::cos(a)};
}

// The foot of P on the line through A and B.
TPunktXY Rzut(double ax, double ay, double bx, double by, double px, double py) {
  const double dx = bx - ax, dy = by - ay, d2 = dx * dx + dy * dy;
  // Coinciding ends give no direction, so A itself is the answer and the division by d2 is
  // avoided.
  if (!(d2 > 0)) return TPunktXY{ax, ay};
  // t is not clamped to 0..1, so the foot may lie beyond A or B; a tangent point may fall outside
  // the short segment that stands for an edge.
  const double t = ((px - ax) * dx + (py - ay) * dy) / d2;
  return TPunktXY{ax + t * dx, ay + t * dy};
}

// The arc of a ring element with the stations at its ends; stations grow with the angle
// unless `malejaco` (a clockwise fillet).
struct LukElementu {
  bool jest = false;
  TLukOkregu luk;
  double pik0 = 0, pik1 = 0;
  bool malejaco = false;
};

// An index outside the route gives an empty element. An element without a usable arc still carries
// its stations, so callers test `jest` before they touch `luk`.
LukElementu Element(int32_t i) {
  LukElementu w;
  if (i < 0 || i >= TrasaPom.Ilosc) return w;
  const TElementTrasyPom& e = TrasaPom[i];
  w.pik0 = e.PikPoczLuku;
  w.pik1 = e.PikKonLuku;
  if (e.JestLuk != 1 || !(e.Luk.R > 0.01)) return w;
  w.jest = true;
  const TLukStyczny& l = e.Luk;
  w.luk.XS = l.XS;
  w.luk.YS = l.YS;
  w.luk.R = l.R;
  // Mirroring also swaps the two ends, so the range still grows: an arc from t = 1 to t = 2
  // becomes about 4.28 to 5.28, and its start station now belongs to KatKon.
  if (l.ZwrotPrawy == 1) {
    // drawn in the other direction: the angle of the drawing convention is 2pi - t
    w.luk.KatPocz = k2Pi - l.KatKoncowy;
    w.luk.KatKon = k2Pi - l.KatPoczatkowy;
    w.malejaco = true;
  } else {
    w.luk.KatPocz = l.KatPoczatkowy;
    w.luk.KatKon = l.KatKoncowy;
  }
  while (w.luk.KatKon < w.luk.KatPocz) w.luk.KatKon += k2Pi;
  return w;
}

// The angle brought into the element's range (within a small tolerance); false outside.
bool WZakresie(const TLukOkregu& l, double& a) {
  // `a` is changed even when the answer is false. With an arc from 6.0 to 6.8 an angle of 0.3
  // becomes 6.58 and counts as inside.
  const double e = 1e-7;
  while (a < l.KatPocz - e) a += k2Pi;
  while (a - k2Pi >= l.KatPocz - e) a -= k2Pi;
  return a <= l.KatKon + e;
}

// Station = start station plus angle swept times radius. With pik0 = 30, R = 10 and a range of 1
// to 2, the angle 1.2 gives 32, or 38 on a clockwise fillet, which is swept from KatKon downwards.
double PikNaLuku(const LukElementu& e, double a) {
  WZakresie(e.luk, a);
  return e.malejaco ? e.pik0 + (e.luk.KatKon - a) * e.luk.R : e.pik0 + (a - e.luk.KatPocz) * e.luk.R;
}

// Crossings of the segment with the circle, in order along the segment.
std::vector<TPunktXY> PrzeciecieOkregu(const TOdcinek& o, double cx, double cy, double r) {
  std::vector<TPunktXY> w;
  const double dx = o.X2 - o.X1, dy = o.Y2 - o.Y1;
  const double a = dx * dx + dy * dy;
  if (!(a > 0)) return w;
  const double fx = o.X1 - cx, fy = o.Y1 - cy;
  const double b = 2 * (fx * dx + fy * dy), c = fx * fx + fy * fy - r * r;
  const double D = b * b - 4 * a * c;
  if (D < 0) return w;
  const double sd = std::sqrt(D);
  // Since a > 0 the smaller root comes first, which gives the order along the segment. A tangent
  // segment (D = 0) yields the same point twice.
  for (double t : {(-b - sd) / (2 * a), (-b + sd) / (2 * a)})
    if (t >= 0 && t <= 1) w.push_back(TPunktXY{o.X1 + t * dx, o.Y1 + t * dy});
  return w;
}

// A segment moved by d to the right of its direction.
TOdcinek Rownolegly(const TOdcinek& o, double d) { return Funkcje.OdcinekRownolegly(o, d); }

void UstawPunktyLuku(TLukWlotuW& l) {
  const TPunktXY p = NaOkregu(l.XS, l.YS, l.R, l.KatPocz), k = NaOkregu(l.XS, l.YS, l.R, l.KatKon);
  l.XP = p.X;
  l.YP = p.Y;
  l.XK = k.X;
  l.YK = k.Y;
}

// Builds the fillet between the ring and one edge of an arm. Its centre lies at distance R from
// both, so it is found where the ring moved outwards by R meets the edge moved by R. The scan has
// no early exit: when several ring elements give a centre, the last one wins, both in `luk` and in
// the stored station.
void ObliczLuk(bool prawy, int32_t k, TLukWlotuW& luk, double s, double R, double W, double ob) {
  luk = TLukWlotuW{};
  const TPunktXY P = TrasaPomPunktNaPik(s);
  const double az = TrasaPomAzymutNaPik(s);
  const TPunktXY Q1 = Funkcje.ObrocPunkt(P.X, P.Y + 10.0, P.X, P.Y, kPI + az + ob);
  const TPunktXY Q2 = Funkcje.ObrocPunkt(P.X, P.Y + 1.0, P.X, P.Y, az);
  const TOdcinek os{Q1.X, Q1.Y, Q2.X, Q2.Y};
  const double znak = prawy ? 1.0 : -1.0;
  const TOdcinek E = Rownolegly(os, znak * W / 2.0);
  // The edge lies W/2 from the arm axis and the line of possible centres R further out: with W = 6
  // and R = 6 these are 3 and 9.
  const TOdcinek C = Rownolegly(E, znak * R);
  float* pik = nullptr;
  // An arm index outside 0..4 still gets its arc, but no station is stored for it.
  if (k >= 0 && k < 5) pik = prawy ? &RondoWEdytowane.PikLukP[static_cast<size_t>(k)]
                                   : &RondoWEdytowane.PikLukL[static_cast<size_t>(k)];
  const int32_t n = TrasaPom.Ilosc;
  const double L = n > 0 ? TrasaPom[n - 1].PikKonLuku : 0.0;
  for (int32_t i = 1; i <= n - 1; ++i) {
    double pik0 = 0;
    const TOdcinek prosty = OdcinekObwodu(i, pik0);
    const TOdcinek przes = Rownolegly(prosty, R);
    const TWynikPrzeciecia x = Funkcje.PrzeciecieDwochOdcinkow(przes, C);
    if (x.Znaleziony) {
      // The tangent points are the feet of the centre on the ring side and on the arm edge.
      const TPunktXY T1 = Rzut(prosty.X1, prosty.Y1, prosty.X2, prosty.Y2, x.X, x.Y);
      const TPunktXY T2 = Rzut(E.X1, E.Y1, E.X2, E.Y2, x.X, x.Y);
      const double aRing = KatEkran(x.X, x.Y, T1.X, T1.Y), aEdge = KatEkran(x.X, x.Y, T2.X, T2.Y);
      luk.XS = x.X;
      luk.YS = x.Y;
      luk.R = R;
      // Angles have to grow from start to end, so the right arc runs from ring to edge and the
      // left one from edge to ring. The outlines rely on this: they take the end of LukP and the
      // start of LukL as the points on the arm edges.
      luk.KatPocz = prawy ? aRing : aEdge;
      luk.KatKon = prawy ? aEdge : aRing;
      if (luk.KatKon < luk.KatPocz) luk.KatKon += k2Pi;
      UstawPunktyLuku(luk);
      if (pik) {
        // along the piece from its start station; on the first side, which straddles the ring
        // start, a point before the start lies at the end of the ring
        const TElementTrasyPom& pop = TrasaPom[i - 1];
        const double dx = prosty.X2 - prosty.X1, dy = prosty.Y2 - prosty.Y1, dl = std::hypot(dx, dy);
        double st = 0;
        if (i == 1) {
          const double ox = T1.X - pop.Luk.PunktKLK.X, oy = T1.Y - pop.Luk.PunktKLK.Y;
          const double d = dl > 0 ? (ox * dx + oy * dy) / dl : 0.0;
          // The distance along the side is signed here: with a start station of 0 and a ring of
          // 100, a tangent point 3 before the start gets station 97.
          st = pop.PikKonLuku + d;
          if (st < 0) st += L;
        } else {
          st = pop.PikKonLuku + Funkcje.Odleglosc(pop.Luk.PunktKLK.X, pop.Luk.PunktKLK.Y, T1.X, T1.Y);
        }
        *pik = static_cast<float>(st);
      }
      continue;
    }
    // The straight piece gave no centre, so the fillet of the same element is tried. An arc
    // touching it from outside has its centre at the sum of the two radii from the fillet's
    // centre.
    const LukElementu el = Element(i);
    if (!el.jest) continue;
    const std::vector<TPunktXY> kand = PrzeciecieOkregu(C, el.luk.XS, el.luk.YS, el.luk.R + R);
    bool jest = false;
    TPunktXY X;
    double th = 0;
    // If both crossings fall within the fillet, the one further along C is kept.
    for (const TPunktXY& c : kand) {
      double a = KatEkran(el.luk.XS, el.luk.YS, c.X, c.Y);
      if (WZakresie(el.luk, a)) {
        jest = true;
        X = c;
        th = a;
      }
    }
    if (!jest) continue;
    const TPunktXY T2 = Rzut(E.X1, E.Y1, E.X2, E.Y2, X.X, X.Y);
    const double aEdge = KatEkran(X.X, X.Y, T2.X, T2.Y);
    // Seen from the new centre, the touching point lies back towards the fillet's centre, half a
    // turn from th: th = 4 gives 7.14, brought down to 0.86.
    double aRing = th + kPi;
    while (aRing >= k2Pi) aRing -= k2Pi;
    luk.XS = X.X;
    luk.YS = X.Y;
    luk.R = R;
    if (prawy) {
      luk.KatPocz = aRing;
      luk.KatKon = aEdge;
    } else {
      luk.KatPocz = aEdge;
      luk.KatKon = aRing;
    }
    if (luk.KatKon < luk.KatPocz) luk.KatKon += k2Pi;
    UstawPunktyLuku(luk);
    if (pik) *pik = static_cast<float>(PikNaLuku(el, th));
  }
}

}  // namespace

TOdcinek OdcinekObwodu(int32_t i, double& pikPocz) {
  pikPocz = 0;
  const int32_t n = TrasaPom.Ilosc;
  // Piece i needs an element before it, so valid indices start at 1; others give an empty segment
  // with station 0.
  if (i < 1 || i >= n) return TOdcinek{};
  const TElementTrasyPom& p = TrasaPom[i - 1];
  const TElementTrasyPom& e = TrasaPom[i];
  pikPocz = p.PikKonLuku;
  return TOdcinek{p.Luk.PunktKLK.X, p.Luk.PunktKLK.Y, e.Luk.PunktPLK.X, e.Luk.PunktPLK.Y};
}

TLukOkregu LukObwodu(int32_t i, double& pikPocz, double& pikKon) {
  const LukElementu e = Element(i);
  pikPocz = e.pik0;
  pikKon = e.pik1;
  TLukOkregu l = e.luk;
  if (!e.jest) l.R = 0;
  return l;
}

void UstawDomyslneRondaW() {
  TRondoW& r = RondoWEdytowane;
  const txt::TDateTime t = txt::Now();
  r.Ozn = txt::Cut(Funkcje.DataNaTekstKrotki(t) + Funkcje.CzasNaTekstKrotki(t), 20);
  r.Opis.clear();
  const TZalomRondaW z[5] = {{20, -1, 6, "1"}, {20, 20, 6, "2"}, {0, 21, 6, "3"}, {0, 0, 6, "4"}, {20, 0, 0, "5"}};
  // The table has five rows for eight slots, so the last three repeat the first row. Only the
  // first iZ = 4 vertices count until the number is raised.
  for (size_t i = 0; i < 8; ++i) r.Zalomy[i] = i < 5 ? z[i] : z[0];
  r.iWW = 4;
  r.iZ = 4;
  for (size_t k = 0; k < 5; ++k) {
    const float p = 20.0f * static_cast<float>(k);
    r.PikWlotu[k] = r.PikKrawL[k] = r.PikLukL[k] = r.PikKrawP[k] = r.PikLukP[k] = p;
    r.Ob[k] = 0;
    r.L[k] = 10;
    r.Rl[k] = r.Rp[k] = r.Szer[k] = 6;
    // -9999 marks a level as not set; readers test against -999.
    r.ZWlotu[k] = {-9999.0f, -9999.0f, -9999.0f};
  }
  r.SzerJezdni = 4.5f;
  r.SzerOpaski = 1.5f;
  r.Sp = r.Spo = 0.02f;
  r.Sko = 0;
  r.dp = 1.5f;
  r.PokazRzedne = 1;
  r.StanTrasy = TWynikWpisu{1, ""};
  r.Naw = TTypNawierzchni{0.4f, 'N', -1};
  r.NawOpaski = TTypNawierzchni{0.4f, 'B', -1};
  for (TRzednaObwoduW& q : r.Rzedne) q = {-9999.0, -9999.0};
}

void ObliczObwodRondaW() {
  TRondoW& r = RondoWEdytowane;
  TrasaPom.Oproznij();
  r.PikPocz = 0;
  r.PikMax = 0;
  const int32_t iz = std::min(r.iZ, 8);
  if (iz >= 2) {
    for (int32_t i = 0; i < iz; ++i) {
      const TZalomRondaW& z = r.Zalomy[static_cast<size_t>(i)];
      TrasaPomDodajOdcinek(z.PlanX, z.PlanY, z.R);
    }
    // The first two vertices are laid again to close the ring: four vertices go in as 0, 1, 2, 3,
    // 0, 1, so vertex 0 also gets both its neighbours. With fewer than two vertices the route
    // stays empty and PikMax stays 0.
    for (int32_t i = 0; i < 2; ++i) {
      const TZalomRondaW& z = r.Zalomy[static_cast<size_t>(i)];
      TrasaPomDodajOdcinek(z.PlanX, z.PlanY, z.R);
    }
    TrasaPomOblicz();
    r.PikMax = static_cast<float>(TrasaPom[TrasaPom.Ilosc - 1].PikKonLuku);
  }
  r.StanTrasy = TrasaPomSprawdzPiki();
}

void ObliczLukPrawyW(int32_t k, TLukWlotuW& luk, double s, double R, double W, double ob) {
  ObliczLuk(true, k, luk, s, R, W, ob);
}

void ObliczLukLewyW(int32_t k, TLukWlotuW& luk, double s, double R, double W, double ob) {
  ObliczLuk(false, k, luk, s, R, W, ob);
}

double PikPrzecieciaW(double x1, double y1, double x2, double y2) {
  double w = -9999;
  const TOdcinek o{x1, y1, x2, y2};
  // All elements are tried and the last crossing found wins; on one element a crossing with the
  // arc replaces one with the straight piece.
  for (int32_t i = 1; i <= TrasaPom.Ilosc - 1; ++i) {
    double pik0 = 0;
    const TOdcinek p = OdcinekObwodu(i, pik0);
    const TWynikPrzeciecia x = Funkcje.PrzeciecieDwochOdcinkow(p, o);
    if (x.Znaleziony) w = pik0 + Funkcje.Odleglosc(p.X1, p.Y1, x.X, x.Y);
    const LukElementu el = Element(i);
    if (!el.jest) continue;
    for (const TPunktXY& c : PrzeciecieOkregu(o, el.luk.XS, el.luk.YS, el.luk.R)) {
      double a = KatEkran(el.luk.XS, el.luk.YS, c.X, c.Y);
      if (WZakresie(el.luk, a)) w = PikNaLuku(el, a);
    }
  }
  return w;
}

// Interpolates between neighbouring levels and treats the ring as closed, for stations within one
// ring length. With L = 100 and levels 10 at 20 and 12 at 80, station 90 lies between 80 and 120
// and gives 11.5; station 10 lies between -20 and 20 and gives 10.5.
double RzednaNaPikW(float sf) {
  const double s = sf;
  const auto& p = RzedneObwoduW;
  const size_t n = p.size();
  if (n == 0) return -1;
  const double L = RondoWEdytowane.PikMax;
  const double S1 = p.front().second, Sn = p.back().second;
  if (s >= S1 && s < Sn) {
    // The half-open test passes over two rows with the same station, so no interval of zero length
    // is interpolated.
    for (size_t i = 1; i < n; ++i)
      if (p[i - 1].second <= s && s < p[i].second)
        return Funkcje.InterpolujLiniowo(p[i - 1].second, p[i - 1].first, p[i].second, p[i].first, s);
  }
  if (s >= Sn) return Funkcje.InterpolujLiniowo(Sn, p.back().first, S1 + L, p.front().first, s);
  return Funkcje.InterpolujLiniowo(Sn - L, p.back().first, S1, p.front().first, s);
}

void ObliczRondoW() {
  TRondoW& r = RondoWEdytowane;
  ObliczObwodRondaW();
  for (size_t k = 0; k < 5; ++k) {
    // Radius 0 means no arc to the drawing code. Clearing it first keeps arcs of an earlier state
    // from surviving a failed check or a reduced number of arms.
    r.LukP[k].R = 0;
    r.LukL[k].R = 0;
  }
  const int32_t iww = std::clamp(r.iWW, 0, 5);
  if (r.StanTrasy.Ok) {
    for (int32_t k = 0; k < iww; ++k) {
      const size_t u = static_cast<size_t>(k);
      ObliczLukPrawyW(k, r.LukP[u], r.PikWlotu[u], r.Rp[u], r.Szer[u], r.Ob[u]);
    }
    for (int32_t k = 0; k < iww; ++k) {
      const size_t u = static_cast<size_t>(k);
      ObliczLukLewyW(k, r.LukL[u], r.PikWlotu[u], r.Rl[u], r.Szer[u], r.Ob[u]);
    }
    for (int32_t k = 0; k < iww; ++k) {
      const size_t u = static_cast<size_t>(k);
      TPunktXY a, b;
      TrasaPomOdcinekPoprzeczny(r.PikWlotu[u], -5.0, 5.0, a, b);
      const TOdcinek o{a.X, a.Y, b.X, b.Y};
      // Edge stations come from a cross line at the arm station moved half the width to either
      // side; an edge that misses the ring gets -9999.
      const TOdcinek l = Rownolegly(o, -r.Szer[u] / 2.0), p = Rownolegly(o, r.Szer[u] / 2.0);
      r.PikKrawL[u] = static_cast<float>(PikPrzecieciaW(l.X1, l.Y1, l.X2, l.Y2));
      r.PikKrawP[u] = static_cast<float>(PikPrzecieciaW(p.X1, p.Y1, p.X2, p.Y2));
    }
  }
  RzedneObwoduW.clear();
  for (const TRzednaObwoduW& q : r.Rzedne)
    if (q.Rzedna > -999) RzedneObwoduW.emplace_back(q.Rzedna, q.Pik);
  // RzednaNaPikW needs ascending stations; the stable sort keeps rows with equal stations in their
  // row order.
  std::stable_sort(RzedneObwoduW.begin(), RzedneObwoduW.end(),
                   [](const auto& a, const auto& b) { return a.second < b.second; });
  r.nWzdluz = 3;
  for (size_t k = 0; k < 5; ++k)
    r.nWszerz[k] = static_cast<int32_t>(std::trunc(0.5 * r.Szer[k] / r.dp)) + 1;
}

// Turns the vertices about their mean point by `kat` radians, anticlockwise when positive. The
// ring keeps its shape and length, so the arm stations stay as they are.
void ObrocRondoW(double kat) {
  TRondoW& r = RondoWEdytowane;
  const int32_t n = std::clamp(r.iZ, 0, 8);
  if (n == 0) return;
  double cx = 0, cy = 0;
  for (int32_t i = 0; i < n; ++i) {
    cx += r.Zalomy[static_cast<size_t>(i)].PlanX;
    cy += r.Zalomy[static_cast<size_t>(i)].PlanY;
  }
  cx /= n;
  cy /= n;
  for (int32_t i = 0; i < n; ++i) {
    TZalomRondaW& z = r.Zalomy[static_cast<size_t>(i)];
    const double d = Funkcje.Odleglosc(cx, cy, z.PlanX, z.PlanY);
    const double t = d < 0.0001 ? 0.0 : std::atan2(z.PlanY - cy, z.PlanX - cx);
    z.PlanX = cx + d * std::cos(t + kat);
    z.PlanY = cy + d * std::sin(t + kat);
  }
}

void PowiekszRondoW(double dd) {
  TRondoW& r = RondoWEdytowane;
  const int32_t n = std::clamp(r.iZ, 0, 8);
  if (n == 0) return;
  double cx = 0, cy = 0;
  for (int32_t i = 0; i < n; ++i) {
    cx += r.Zalomy[static_cast<size_t>(i)].PlanX;
    cy += r.Zalomy[static_cast<size_t>(i)].PlanY;
  }
  cx /= n;
  cy /= n;
  for (int32_t i = 0; i < n; ++i) {
    TZalomRondaW& z = r.Zalomy[static_cast<size_t>(i)];
    const double d = Funkcje.Odleglosc(cx, cy, z.PlanX, z.PlanY);
    // A vertex on the centre has no direction of its own and moves along +X.
    const double t = d < 0.0001 ? 0.0 : std::atan2(z.PlanY - cy, z.PlanX - cx);
    z.PlanX = cx + (d + dd) * std::cos(t);
    z.PlanY = cy + (d + dd) * std::sin(t);
  }
  // Arm stations are shifted by a growing step as the ring gets longer: dd = 2 moves the first
  // three arms by 2, 4 and 6. They are not wrapped here.
  for (int32_t k = 0; k < std::clamp(r.iWW, 0, 5); ++k)
    r.PikWlotu[static_cast<size_t>(k)] += static_cast<float>(dd * (k + 1));
}

void PolozWlotyNaObwodzieW(double dawnaDlugosc) {
  TRondoW& r = RondoWEdytowane;
  // The new length is known only after a computation, which still uses the old stations. When the
  // ring grows from 80 to 100, an arm at 20 then goes to 25.
  ObliczRondoW();
  const double L = r.PikMax;
  if (!(L > 0.0)) return;
  const double skala = dawnaDlugosc > 0.0 ? L / dawnaDlugosc : 1.0;
  bool zmiana = false;
  for (float& s : r.PikWlotu) {
    const float n = static_cast<float>(NaObwodzie(s * skala, L));
    const float w = n < r.PikMax ? n : 0.0f;  // a float rounded up to the length is the start
    zmiana = zmiana || w != s;
    s = w;
  }
  // Arcs and edge stations were derived from the old arm stations, so they are computed again, but
  // only if a station really changed.
  if (zmiana) ObliczRondoW();
}

// Overwrites the work record, which afterwards holds this roundabout; edits not yet stored are
// lost.
void ObliczZapisaneRondoW(TRondoW& r) {
  RondoWEdytowane = r;
  ObliczRondoW();
  r = RondoWEdytowane;
}

}  // namespace pelago
