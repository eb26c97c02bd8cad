/*
 * Turns the entered values of a circular roundabout into its derived geometry and keeps the list
 * of stored ones, with screen picks to find them again. ObliczRondo is the centre: for each entry
 * slot it places the axis, has LukWlotu fit both corner arcs, takes edge points and ring angles
 * from them and sets the mesh step counts. It also rebuilds RzedneObwodu, shared state read by the
 * ring level lookup, so the roundabout computed last decides those levels. Adding and changing
 * round and recompute RondoEdytowane before copying it into ListaRond.
 */
#include "pelago/surfaces/rondo_kolowe.h"

#include <algorithm>
#include <cmath>

#include "common/platform/dialogs.h"
#include "common/text/datetime.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne.h"

namespace pelago {

TLista<TRondo>& ListaRond = Ronda;
TRondo& RondoEdytowane = EdRondo;
std::vector<TRzednaObwodu> RzedneObwodu;
TGenRondo GenRondo;

namespace {

size_t U(int32_t i) { return static_cast<size_t>(i); }

TPunktXY2 P2(const TPunktXY& p) { return {p.X, p.Y}; }

// The point at distance d from (cx, cy) in direction k.
TPunktXY2 WKierunku(double cx, double cy, double d, double k) {
  return {cx + d * std::cos(k), cy + d * std::sin(k)};
}

// The corner arc of one side: s = +1 clockwise side, -1 counter-clockwise side.
TLukWlotu LukWlotu(int s, float R, float szer, float k, float o, float Rz, double cx, double cy) {
  const TPunktXY2 pr = WKierunku(cx, cy, Rz, k);
  TPunktXY2 a1{cx, cy};
  TPunktXY2 a2 = WKierunku(cx, cy, static_cast<double>(Rz) + R + 10.0, k);
  if (std::fabs(o) >= 0.001f) {
    a1 = P2(Funkcje.ObrocPunkt(a1.X, a1.Y, pr.X, pr.Y, o));
    a2 = P2(Funkcje.ObrocPunkt(a2.X, a2.Y, pr.X, pr.Y, o));
  }
  const TOdcinek A{a1.X, a1.Y, a2.X, a2.Y};
  const TOdcinek E = Funkcje.OdcinekRownolegly(A, s * szer / 2.0);
  const TOdcinek F = Funkcje.OdcinekRownolegly(A, s * (szer / 2.0 + R));
  // A circle of radius R touches the edge line when its centre lies on F, and touches the ring
  // from outside when its centre is Rz + R from the middle; a crossing satisfies both. With width
  // 6, R 5 and Rz 12, F runs 8 from the axis and meets the circle of radius 17 at 15 along it.
  const TPrzeciecieZOkregiem p =
      Funkcje.PrzeciecieProstejZOkregiem(F, cx, cy, static_cast<double>(Rz) + R, 0.0, 0.0);
  TLukWlotu l;
  if (!p.Jest1 && !p.Jest2) {
    // no arc fits: marked absent, its ends where the edge line passes the ring point
    const TPunktXY e = Funkcje.RzutPunktuNaProsta2P(E.X1, E.Y1, E.X2, E.Y2, pr.X, pr.Y);
    l.Sx = pr.X;
    l.Sy = pr.Y;
    l.P0 = l.P1 = P2(e);
    return l;
  }
  l.Sx = p.Jest2 ? p.X2 : p.X1;
  l.Sy = p.Jest2 ? p.Y2 : p.Y1;
  l.R = R;
  const double phi = Funkcje.AzymutPunktow(cx, cy, l.Sx, l.Sy);
  const TPunktXY st = Funkcje.RzutPunktuNaProsta2P(E.X1, E.Y1, E.X2, E.Y2, l.Sx, l.Sy);
  const double krawedz = Funkcje.AzymutPunktow(l.Sx, l.Sy, st.X, st.Y);
  // The arc ends where the centre's perpendicular meets the edge line and where the line back to
  // the middle meets the ring. On the clockwise side it runs from edge to ring, on the other side
  // from ring to edge, so P0 and P1 swap roles with s.
  if (s > 0) {
    l.A0 = krawedz;
    l.A1 = phi - M_PI;
  } else {
    l.A0 = phi + M_PI;
    l.A1 = krawedz;
  }
  // Keeps A0 <= A1, since the drawing and the corner mesh walk the arc with rising angle.
  if (l.A0 > l.A1) l.A1 += 2.0 * M_PI;
  l.P0 = {l.Sx + l.R * std::cos(l.A0), l.Sy + l.R * std::sin(l.A0)};
  l.P1 = {l.Sx + l.R * std::cos(l.A1), l.Sy + l.R * std::sin(l.A1)};
  return l;
}

}  // namespace

void TGenRondo::UstawDomyslne(TRondo& r) const {
  const txt::TDateTime teraz = txt::Now();
  r.Ozn = txt::Copy(Funkcje.DataNaTekstKrotki(teraz) + Funkcje.CzasNaTekstKrotki(teraz), 1, 20);
  r.Opis.clear();
  r.SrodekX = r.SrodekY = 0.0;
  r.Rw = 9;
  r.Rz = 12;
  // Rs is not derived from Rw and Rz anywhere in ObliczRondo, so code that changes those radii has
  // to set it too.
  r.Rs = 10.5f;
  r.Ro = 6;
  r.Sp = r.Spo = 0.02f;
  r.Sko = 0;
  r.dp = 1.5f;
  r.iWW = 4;
  for (size_t i = 0; i < 5; ++i) {
    // Quarter turns from 0; the fifth slot lands on the first one's direction and stays out of the
    // drawing and the mesh while iWW is 4.
    r.Kat[i] = static_cast<float>(i * kPI / 2.0);
    r.L[i] = 7;
    r.Rp[i] = r.Rl[i] = 5;
    r.Szer[i] = 6;
    r.ZWlotu[i] = TRzedneWlotu{};
  }
  r.Rzedne.fill(TRzednaObwodu{});
  r.PokazRzedne = 1;
  r.Naw = {0.4f, 'N', -1};
  r.NawOpaski = {0.4f, 'B', -1};
}

TLukWlotu TGenRondo::ObliczLukLewy(float R, float szer, float k, float o, float Rz, double cx,
                                   double cy) const {
  return LukWlotu(+1, R, szer, k, o, Rz, cx, cy);
}

TLukWlotu TGenRondo::ObliczLukPrawy(float R, float szer, float k, float o, float Rz, double cx,
                                    double cy) const {
  return LukWlotu(-1, R, szer, k, o, Rz, cx, cy);
}

void TGenRondo::ObliczRondo(const TRondo& we, TRondo& wy) const {
  const TRondo r = we;  // `we` and `wy` may be one record
  wy = r;
  const double cx = r.SrodekX, cy = r.SrodekY;
  for (size_t i = 0; i < 5; ++i) {
    wy.OsPierscien[i] = WKierunku(cx, cy, r.Rz, r.Kat[i]);
    wy.OsKoniec[i] = WKierunku(cx, cy, static_cast<double>(r.Rz) + r.L[i], r.Kat[i]);
    if (std::fabs(r.Ob[i]) > 0.001f)
      wy.OsKoniec[i] = P2(Funkcje.ObrocPunkt(wy.OsKoniec[i].X, wy.OsKoniec[i].Y, wy.OsPierscien[i].X,
                                             wy.OsPierscien[i].Y, r.Ob[i]));
    wy.LukP[i] = ObliczLukPrawy(r.Rp[i], r.Szer[i], r.Kat[i], r.Ob[i], r.Rz, cx, cy);
    wy.LukL[i] = ObliczLukLewy(r.Rl[i], r.Szer[i], r.Kat[i], r.Ob[i], r.Rz, cx, cy);
    // The right arc runs from ring to edge and the left one from edge to ring, hence P1 here and
    // P0 for the left edge point.
    wy.KrawP[i] = wy.LukP[i].P1;
    wy.KrawL[i] = wy.LukL[i].P0;
    const TPunktXY2 a = wy.OsKoniec[i], b = wy.OsPierscien[i];
    wy.KoniecP[i] = P2(Funkcje.PunktNaOdcinkuXY(a.X, a.Y, b.X, b.Y, 0.0, r.Szer[i] / 2.0));
    wy.KoniecL[i] = P2(Funkcje.PunktNaOdcinkuXY(a.X, a.Y, b.X, b.Y, 0.0, -r.Szer[i] / 2.0));
    wy.KatL[i] = static_cast<float>(Funkcje.AzymutPunktow(cx, cy, wy.LukL[i].P1.X, wy.LukL[i].P1.Y));
    wy.KatP[i] = static_cast<float>(Funkcje.AzymutPunktow(cx, cy, wy.LukP[i].P0.X, wy.LukP[i].P0.Y));
  }
  const size_t ost = U(std::clamp(r.iWW, 1, 5) - 1);
  // The closing ring arc runs from the last entry in use to the first, so its end must not be
  // below its start. For instance, 298 degrees to 10 degrees becomes 298 to 370.
  if (wy.KatL[0] < wy.KatP[ost]) wy.KatL[0] = static_cast<float>(wy.KatL[0] + 2.0 * kPI);
  // ring levels in row order, then sorted by angle; equal angles keep their order
  RzedneObwodu.clear();
  for (const TRzednaObwodu& p : r.Rzedne)
    if (p.Z > -999.0) RzedneObwodu.push_back(p);
  std::stable_sort(RzedneObwodu.begin(), RzedneObwodu.end(),
                   [](const TRzednaObwodu& a, const TRzednaObwodu& b) { return a.Kat < b.Kat; });
  const double mx = (wy.LukP[0].P1.X + wy.LukL[0].P0.X) / 2.0;
  const double my = (wy.LukP[0].P1.Y + wy.LukL[0].P0.Y) / 2.0;
  // The floor keeps a zero or negative spacing from reaching the divisions below.
  const double dp = std::max(r.dp, 0.01f);
  // The first entry's throat length sets the count for all entries. A throat of 3 with dp 2 gives
  // trunc(1.5) + 1 = 2 steps; a negative length is lifted to 1 on the next line.
  wy.nWzdluz = static_cast<int32_t>(std::trunc((Funkcje.Odleglosc(mx, my, cx, cy) - r.Rz) / dp)) + 1;
  wy.nWzdluz = std::max(wy.nWzdluz, 1);
  for (size_t i = 0; i < 5; ++i)
    wy.nWszerz[i] = static_cast<int32_t>(std::trunc(r.Szer[i] / 2.0 / dp)) + 1;
}

// ---- the list ----------------------------------------------------------------------------------

namespace {

// The six entry tables keep the four decimals the model file gives them (the directions and
// skews are radians), and what is derived from them is computed from those: a roundabout saved
// and reopened is the same.
void JakWPliku(const TGenRondo& g, TRondo& r) {
  // For example 1.5707964 becomes 1.5708. The recomputation has to follow, or the arcs and edge
  // points would still belong to the unrounded values.
  for (std::array<float, 5>* t : {&r.Kat, &r.Ob, &r.L, &r.Rp, &r.Rl, &r.Szer})
    for (float& v : *t) v = static_cast<float>(std::round(static_cast<double>(v) * 1e4) / 1e4);
  g.ObliczRondo(r, r);
}

}  // namespace

// The rounding is done on RondoEdytowane itself, so the edited record and the stored copy hold the
// same values.
void TGenRondo::DodajRondo() const {
  JakWPliku(*this, RondoEdytowane);
  ListaRond.Dodaj(RondoEdytowane);
}

void TGenRondo::ZmienRondo(int32_t indeks) const {
  if (indeks < 0 || indeks >= ListaRond.Ilosc) return;
  JakWPliku(*this, RondoEdytowane);
  ListaRond[indeks] = RondoEdytowane;
}

void TGenRondo::UsunRondo(int32_t indeks, std::string& komunikat) const {
  if (indeks < 0 || indeks >= ListaRond.Ilosc) return;
  const std::string nr = txt::IntToStr(indeks + 1);
  const int odp = plat::Questions().AskYesNo("Potwierdz usuwanie ronda nr " + nr, "Pytanie");
  if (!plat::IsYes(odp)) {
    komunikat = "Nie ma ronda o wskazanym numerze";
    return;
  }
  // Ilosc is kept by hand beside the vector and has to drop together with the erased element.
  ListaRond.Dane.erase(ListaRond.Dane.begin() + indeks);
  --ListaRond.Ilosc;
  komunikat = "Usunięto rondo nr " + nr;
}

int32_t TGenRondo::WskazRondo(int32_t x, int32_t y) const {
  int32_t best = 500, wynik = -1;
  for (int32_t i = 0; i < ListaRond.Ilosc; ++i) {
    const TRondo& r = ListaRond[i];
    const int32_t sx = EkranX(r.SrodekX), sy = EkranY(r.SrodekY);
    const int32_t rp = EkranX(r.SrodekX + r.Rs) - sx;
    const double d = Funkcje.Odleglosc(sx, sy, x, y);
    // Measures the gap to the middle circle, not to the centre: with a screen radius of 100 px, a
    // click 130 px from the centre is 30 px off. On a tie the earlier roundabout wins.
    const int32_t roznica = std::abs(static_cast<int32_t>(std::trunc(d)) - rp);
    if (roznica < best) {
      best = roznica;
      wynik = i;
    }
  }
  return best <= 50 ? wynik : -1;
}

void TGenRondo::NajblizszySrodek(int32_t x, int32_t y, TPunktWskazany& p) const {
  p = TPunktWskazany{};
  p.Rodzaj = 'C';
  int64_t best = -1;
  int32_t dx = 0, dy = 0;
  for (const TRondo& r : ListaRond) {
    const int32_t ex = EkranX(r.SrodekX) - x, ey = EkranY(r.SrodekY) - y;
    // Widened before multiplying, so the squares of far off-screen distances do not overflow 32
    // bits.
    const int64_t d = static_cast<int64_t>(ex) * ex + static_cast<int64_t>(ey) * ey;
    if (best < 0 || d < best) {
      best = d;
      dx = ex;
      dy = ey;
      p.X = r.SrodekX;
      p.Y = r.SrodekY;
      p.Z = 0.0;
    }
  }
  if (best < 0) return;
  p.Odleglosc = static_cast<int32_t>(std::trunc(std::sqrt(static_cast<double>(best))));
  // The nearest centre is reported at any distance, but counts as found only inside a square:
  // offsets of 15 and 15 px pass although the distance is 21. An empty list returns earlier with
  // only Rodzaj set.
  p.Znaleziony = (std::abs(dx) < 20 && std::abs(dy) < 20) ? 1 : 0;
}

}  // namespace pelago
