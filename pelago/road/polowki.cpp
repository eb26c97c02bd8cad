/*
 * Evaluates half-section definitions at stations along a route and turns them into section lines
 * or surface triangles. PolowkiNaPik drives the section path: it finds the profile height and the
 * definition for each side, samples the ground into PunktyTerenuPik, then has BudujPolowke walk
 * the interpolated segments outward from the axis. The ground line is shared state and must be
 * filled before the halves, because 'T' cells read it. TrojkatyPolowki is a separate path that
 * evaluates the stored cells at two stations itself and joins the results into triangles and slope
 * strips.
 */
#include "pelago/road/polowki.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/niweleta_obl.h"
#include "pelago/core/ram_obl.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/surfaces/nawierzchnie.h"
#include "pelago/surfaces/obl_nmt.h"
#include "pelago/surfaces/przypisania_polowek.h"
#include "pelago/surfaces/zapytania.h"

namespace pelago {

DefinicjaPolowki EdytowanaPolowka;
TPunktyPolowki PunktyPolowkiL, PunktyPolowkiP, PunktyTerenuPik;
bool PolowkaWprowadzona = true;

namespace {

size_t U(int32_t i) { return static_cast<size_t>(i); }

const TTypNawierzchni kBrakTypu{0.0f, ' ', -1};

void Zeruj(TPunktyPolowki& l) {
  for (PktPrzekroju& p : l.P) p = PktPrzekroju{0.0f, 0.0f, kBrakTypu};
  l.Ilosc = 0;
}

// Appends (x, z); the point before it takes the segment's type.
void Dolacz(TPunktyPolowki& l, double x, double z, const TTypNawierzchni& typ) {
  // Points past the limit are dropped. A half needs at most 52, its start plus 51 segment ends, so
  // it fits in the 100.
  if (l.Ilosc >= MaxPunktowPolowki) return;
  if (l.Ilosc > 0) l.P[U(l.Ilosc - 1)].Typ = typ;
  l.P[U(l.Ilosc)] = PktPrzekroju{static_cast<float>(x), static_cast<float>(z), kBrakTypu};
  ++l.Ilosc;
}

bool RzednaXY(int32_t nr, double s, double& z) {
  WynikRzednej w;
  RzednaNiweletyXYNr(nr, w, s);
  if (!w.Poprawny) return false;
  z = w.Rzedna;
  return true;
}

bool RzednaXYRO(int32_t nr, double s, double& z) {
  WynikRzednej w;
  RzednaNiweletyNr(nr, w, s);
  if (!w.Poprawny) return false;
  z = w.Rzedna;
  return true;
}

// One half of the design section: `kier` +1 builds the right half, -1 the left.
void BudujPolowke(TPunktyPolowki& l, const PolowkaNaPik& p, double s, double z0, int kier) {
  double x = 0.0, z = z0;
  // The start point has no type yet; the first segment writes its own type into it through Dolacz.
  Dolacz(l, x, z, kBrakTypu);
  for (int32_t i = 0; i < p.Ilosc && i < MaxSegmentowPolowki; ++i) {
    const SegmentNaPik& seg = p.Segmenty[U(i)];
    const double d = seg.Odl.Wartosc, g = seg.Spadek.Wartosc;
    const char kd = seg.Odl.Rodzaj, kg = seg.Spadek.Rodzaj;
    if (kd == 'G' || kg == 'G') {
      const float fs = static_cast<float>(s);
      const double w = kd == 'G' ? (kier > 0 ? OblRAM.SzerokoscCalkowitaP(fs)
                                             : OblRAM.SzerokoscCalkowitaL(fs))
                                 : d;
      double v = g;
      if (kg == 'G') {
        const WynikSpadku sp = OblRAM.SpadekPoprzeczny(fs);
        // v is the rise per metre going outward, so the left crossfall changes sign: SpL = 2 gives
        // -0.02, and a width of 3.5 lowers the left edge by 0.07.
        v = kier > 0 ? sp.SpP * 0.01 : sp.SpL * -0.01;
      }
      x += kier * w;
      z += v * w;
      Dolacz(l, x, z, seg.Nawierzchnia);
    } else if (kd == 'T') {
      // The segment runs at its slope until it meets the existing ground.
      const double av = std::fabs(g);
      const int32_t n = PunktyTerenuPik.Ilosc;
      for (int32_t k = 0; k + 1 < n; ++k) {
        // Ground pieces are tried from the lowest offset up for the right half and from the
        // highest down for the left: with 5 points the left order is 3, 2, 1, 0.
        const int32_t j = kier > 0 ? k : n - 2 - k;
        const PktPrzekroju& a = PunktyTerenuPik.P[U(j)];
        const PktPrzekroju& b = PunktyTerenuPik.P[U(j + 1)];
        const double x1 = a.Odl, z1 = a.Rze, x2 = b.Odl, z2 = b.Rze;
        bool wyzej;  // the ground lies above the current point
        // A ground piece narrower than 0.0009 counts as a step. Between its two ends the middle
        // height decides, so ends at 10 and 12 lie above a point at 10.5.
        if (std::fabs(x2 - x1) >= 0.0009) {
          wyzej = Funkcje.InterpolujLiniowo(x1, z1, x2, z2, x) >= z;
        } else if (std::max(z1, z2) < z) {
          wyzej = false;
        } else if (std::min(z1, z2) > z) {
          wyzej = true;
        } else {
          wyzej = (z1 + z2) / 2 >= z;
        }
        // The probe line runs towards +x on both sides, so the left half needs the opposite sign.
        // With ground above and av = 0.5, the left v is -0.5, which rises by 0.5 for each metre
        // walked left.
        const double v = (wyzej == (kier > 0)) ? av : -av;
        const TWynikPrzeciecia c = Funkcje.PrzeciecieOdcinkow2(x, z, x + 1, z + v, x1, z1, x2, z2);
        if (!c.Znaleziony || c.X < x1 || c.X > x2) continue;
        // The hit must lie strictly outward, so a segment starting on the ground does not end at
        // its own start. If no piece qualifies, no point is added and the next segment continues
        // from the same x and z.
        if (kier > 0 ? !(c.X > x) : !(c.X < x)) continue;
        x = c.X;
        z = c.Y;
        Dolacz(l, x, z, seg.Nawierzchnia);
        break;
      }
    } else if (kd == 'R') {
      // Runs at its slope to the level of XY profile 1; a flat segment has no run and is
      // skipped.
      double zR = 0.0;
      if (!RzednaXY(1, s, zR) || g == 0.0) continue;
      // Only the size of the run counts, not the sign of g: from z = 100 to zR = 101.5, a slope of
      // 0.5 or -0.5 runs 3 m.
      x += kier * std::fabs((zR - z) / g);
      z = zR;
      Dolacz(l, x, z, seg.Nawierzchnia);
    } else {
      x += kier * d;
      double zn = z;
      // x already stands at the segment's end here, so 'T' reads the ground at the outer offset.
      // For 'D' and 'N' the slope cell holds a profile number; when a profile gives no height, the
      // segment stays level.
      switch (kg) {
        case 'K': zn = z + g; break;
        case 'T': zn = RzednaTerenuNaOdl(x); break;
        case 'R': if (!RzednaXY(1, s, zn)) zn = z; break;
        case 'D': if (!RzednaXY(static_cast<int32_t>(txt::Trunc(g)), s, zn)) zn = z; break;
        case 'N': if (!RzednaXYRO(static_cast<int32_t>(txt::Trunc(g)), s, zn)) zn = z; break;
        default: zn = z + g * d; break;
      }
      z = zn;
      Dolacz(l, x, z, seg.Nawierzchnia);
    }
  }
}

}  // namespace

void ZerujPolowke() {
  EdytowanaPolowka.Nazwa.clear();
  EdytowanaPolowka.IloscWierszy = 0;
  for (SegmentPolowki& s : EdytowanaPolowka.Wiersze)
    s = SegmentPolowki{{0.0f, ' '}, {0.0f, ' '}, {0.0f, ' '}, {0.0f, ' '}, kBrakTypu};
}

int32_t IndeksPolowki(const std::string& nazwa) {
  for (int32_t i = Polowki.Ilosc - 1; i >= 0; --i)
    if (txt::TaSamaNazwaPoCieciu(Polowki[i].Nazwa, nazwa, MaksDlugoscNazwyPolowki)) return i;
  return -1;
}

// Plain distances count with the larger of their start and end values, 'G' as 5 and other kinds as
// 2. Rows of 3 to 4, 'G' and 'T' thus give 4 + 5 + 2 = 11.
float SzerokoscPolowki(int32_t indeks) {
  if (indeks < 0 || indeks >= Polowki.Ilosc) return 0.0f;
  const DefinicjaPolowki& d = Polowki[indeks];
  float w = 0.0f;
  for (int32_t i = 0; i < d.IloscWierszy && i < MaxSegmentowPolowki; ++i) {
    const SegmentPolowki& s = d.Wiersze[U(i)];
    if (s.OdlPocz.Rodzaj == ' ')
      w += std::max(s.OdlPocz.Wartosc, s.OdlKon.Wartosc);
    else if (s.OdlPocz.Rodzaj == 'G')
      w += 5.0f;
    else
      w += 2.0f;
  }
  return w;
}

void ZapiszPolowkeNaLiscie(const DefinicjaPolowki& d) {
  const int32_t i = IndeksPolowki(d.Nazwa);
  if (i >= 0)
    Polowki[i] = d;
  else
    Polowki.Dodaj(d);
  // The copies are matched on the whole stored name, without the cutting IndeksPolowki applies,
  // and nothing is appended to them.
  for (DefinicjaPolowki& p : Pol_PROJ)
    if (p.Nazwa == d.Nazwa) p = d;
  PolowkaWprowadzona = true;
}

// Stability matters because IndeksPolowki picks the last of several equal names; keeping their
// order keeps the same one in force.
void SortujPolowki() {
  std::stable_sort(Polowki.begin(), Polowki.end(),
                   [](const DefinicjaPolowki& a, const DefinicjaPolowki& b) {
                     return a.Nazwa < b.Nazwa;
                   });
}

PolowkaNaPik InterpolujPolowke(const DefinicjaPolowki& d, char strona, double s, double s1,
                               double s2) {
  PolowkaNaPik w;
  w.Nazwa = d.Nazwa;
  w.Ilosc = std::clamp(d.IloscWierszy, 0, MaxSegmentowPolowki);
  // A stretch from 100 to 200 at s = 150 gives f = 0.5, so a distance going from 2 to 4 becomes 3.
  // f is not clamped, so a station outside the stretch extrapolates.
  const double f = (s2 - s1 >= 0.01) ? (s - s1) / (s2 - s1) : 0.0;
  const float fs = static_cast<float>(s);
  for (int32_t i = 0; i < w.Ilosc; ++i) {
    const SegmentPolowki& seg = d.Wiersze[U(i)];
    SegmentNaPik& o = w.Segmenty[U(i)];
    o.Odl.Rodzaj = seg.OdlPocz.Rodzaj;
    if (seg.OdlPocz.Rodzaj == 'G')
      o.Odl.Wartosc = strona == 'L' ? OblRAM.SzerokoscCalkowitaL(fs) : OblRAM.SzerokoscCalkowitaP(fs);
    else
      o.Odl.Wartosc = static_cast<float>(seg.OdlPocz.Wartosc +
                                         (seg.OdlKon.Wartosc - seg.OdlPocz.Wartosc) * f);
    o.Spadek.Rodzaj = seg.SpadPocz.Rodzaj;
    if (seg.SpadPocz.Rodzaj == 'G') {
      const WynikSpadku sp = OblRAM.SpadekPoprzeczny(fs);
      // The left value keeps its sign here. BudujPolowke does not use it: for 'G' cells it reads
      // OblRAM again and applies the sign itself.
      o.Spadek.Wartosc = static_cast<float>((strona == 'L' ? sp.SpL : sp.SpP) * 0.01);
    } else {
      o.Spadek.Wartosc = static_cast<float>(seg.SpadPocz.Wartosc +
                                            (seg.SpadKon.Wartosc - seg.SpadPocz.Wartosc) * f);
    }
    o.Nawierzchnia = seg.Warstwa;
  }
  return w;
}

void ProfilTerenuNaPik(double s, double oL, double oP) {
  const TPunktXY a = OblTrasa.PunktOdsunietyNaPik(s, oL);
  const TPunktXY b = OblTrasa.PunktOdsunietyNaPik(s, oP);
  ListaPktPrzekroju l;
  std::vector<PktPrzekroju> pelny;
  PrzekrojTEREN(l, oL, a, b, &pelny);
  Zeruj(PunktyTerenuPik);
  // more ground than the line holds: the whole ground thinned to fit, not its first points
  std::vector<double> x, z;
  for (const PktPrzekroju& p : pelny) {
    x.push_back(p.Odl);
    z.push_back(p.Rze);
  }
  int32_t n = 0;
  // x and z run parallel to pelny, so the kept indices address the original points and their types
  // come along.
  for (const int32_t i : PrzerzedzDoLimitu(x, z, MaxPunktowPolowki).Zostaja) {
    if (n >= MaxPunktowPolowki) break;
    PunktyTerenuPik.P[U(n++)] = pelny[U(i)];
  }
  PunktyTerenuPik.Ilosc = n;
}

float RzednaTerenuNaOdl(double x) {
  const TPunktyPolowki& t = PunktyTerenuPik;
  if (t.Ilosc <= 0) return 0.0f;
  if (t.Ilosc == 1) return t.P[0].Rze;
  if (x < t.P[0].Odl) return t.P[0].Rze;
  if (x >= t.P[U(t.Ilosc - 1)].Odl) return t.P[U(t.Ilosc - 1)].Rze;
  // The search needs ascending offsets. Intervals are half-open, so a vertical step is never
  // interpolated: with points at 5, 5 and 8, x = 5 skips the first pair and takes the height of
  // the second point.
  for (int32_t i = 0; i + 1 < t.Ilosc; ++i) {
    const PktPrzekroju& a = t.P[U(i)];
    const PktPrzekroju& b = t.P[U(i + 1)];
    if (a.Odl <= x && x < b.Odl)
      return static_cast<float>(Funkcje.InterpolujLiniowo(a.Odl, a.Rze, b.Odl, b.Rze, x));
  }
  return t.P[U(t.Ilosc - 1)].Rze;
}

void PolowkiNaPik(double s) {
  WynikRzednej z0;
  RzednaNiweletyNazwa(wlGen.Tekst, z0, s);
  Zeruj(PunktyPolowkiL);
  Zeruj(PunktyPolowkiP);
  // Without a profile height there is nothing to hang the halves on; they stay empty and the
  // ground is still sampled 10 m to each side.
  if (!z0.Poprawny) {
    ProfilTerenuNaPik(s, -10.0, 10.0);
    return;
  }
  double sL1 = 0, sL2 = 0, sP1 = 0, sP2 = 0;
  ZakresPolowkiL(s, sL1, sL2);
  ZakresPolowkiP(s, sP1, sP2);
  std::string nazwaL, nazwaP;
  NazwaPolowkiP(s, nazwaP);
  NazwaPolowkiL(s, nazwaL);
  const int32_t iP = IndeksPolowki(nazwaP);
  const int32_t iL = IndeksPolowki(nazwaL);
  // A side without a definition has index -1 and therefore width 0, so the ground line stops at
  // the axis there.
  ProfilTerenuNaPik(s, -SzerokoscPolowki(iL), SzerokoscPolowki(iP));
  if (iP >= 0) BudujPolowke(PunktyPolowkiP, InterpolujPolowke(Polowki[iP], 'P', s, sP1, sP2), s,
                            z0.Rzedna, +1);
  if (iL >= 0) BudujPolowke(PunktyPolowkiL, InterpolujPolowke(Polowki[iL], 'L', s, sL1, sL2), s,
                            z0.Rzedna, -1);
}

TPunktXYZ PunktNaPoprzecznej(const TOdcinekPoprzeczny& o, double d) {
  const double len = std::hypot(o.X2 - o.X1, o.Y2 - o.Y1);
  // A segment without length has no direction, so its start point is returned. Otherwise d may
  // exceed the length: (0, 0) to (10, 0) with d = 12 gives x = 12. Callers that need a height must
  // set Z themselves.
  if (!(len > 0.0)) return {o.X1, o.Y1, -999999.0};
  return {o.X1 + d / len * (o.X2 - o.X1), o.Y1 + d / len * (o.Y2 - o.Y1), -999999.0};
}

void DodajPasSkarpy(const TPunktXYZ& p1, const TPunktXYZ& p2, const TPunktXYZ& p3,
                    const TPunktXYZ& p4, float dZ1, float dZ2, const TTypNawierzchni& typ) {
  // Strips whose edge from p1 to p2 or from p1 to p3 is shorter than 0.02 in plan are left out.
  if (std::hypot(p2.X - p1.X, p2.Y - p1.Y) < 0.02) return;
  if (std::hypot(p3.X - p1.X, p3.Y - p1.Y) < 0.02) return;
  TPasSkarpy p;
  p.P = {p1, p2, p3, p4};
  p.Spadek1 = dZ1;
  p.Spadek2 = dZ2;
  p.Warstwa = typ;
  PasySkarp.Dodaj(p);
}

// z1 and z2 arrive as the heights at offset 0 for s1 and s2 and then serve as running heights. sa
// and sb bound the stretch over which the cells are interpolated.
int32_t TrojkatyPolowki(const TOdcinekPoprzeczny& pierwszy, const TOdcinekPoprzeczny& drugi,
                        char strona, const DefinicjaPolowki& d, double s1, double s2, double z1,
                        double z2, double sa, double sb) {
  int32_t ile = 0;
  double o1 = 0.0, o2 = 0.0;
  const double L = wlGen.Krok6;
  const double znak = strona == 'L' ? -0.01 : 0.01;
  // End offset and slope of a segment at one station.
  auto koniec = [&](const SegmentPolowki& seg, double s, double o, double& e, double& g) {
    const float fs = static_cast<float>(s);
    if (seg.OdlPocz.Rodzaj == 'G')
      e = strona == 'L' ? OblRAM.SzerokoscCalkowitaL(fs) : OblRAM.SzerokoscCalkowitaP(fs);
    else
      e = o + Funkcje.InterpolujLiniowo(sa, seg.OdlPocz.Wartosc, sb, seg.OdlKon.Wartosc, s);
    if (seg.SpadPocz.Rodzaj == 'G') {
      const WynikSpadku sp = OblRAM.SpadekPoprzeczny(fs);
      g = (strona == 'L' ? sp.SpL : sp.SpP) * znak;
    } else {
      g = Funkcje.InterpolujLiniowo(sa, seg.SpadPocz.Wartosc, sb, seg.SpadKon.Wartosc, s);
    }
  };
  for (int32_t i = 0; i < d.IloscWierszy && i < MaxSegmentowPolowki; ++i) {
    const SegmentPolowki& seg = d.Wiersze[U(i)];
    double e1 = 0, g1 = 0, e2 = 0, g2 = 0;
    koniec(seg, s1, o1, e1, g1);
    koniec(seg, s2, o2, e2, g2);
    TPunktXYZ A = PunktNaPoprzecznej(pierwszy, o1), B = PunktNaPoprzecznej(pierwszy, e1);
    TPunktXYZ C = PunktNaPoprzecznej(drugi, o2), D = PunktNaPoprzecznej(drugi, e2);
    // For 'K' the slope cell is a height step and the width plays no part; otherwise a slope of
    // -0.02 from offset 3 to 5 lowers the end by 0.04.
    const bool skok = seg.SpadPocz.Rodzaj == 'K';
    A.Z = z1;
    B.Z = skok ? z1 + g1 : z1 + std::fabs(e1 - o1) * g1;
    C.Z = z2;
    D.Z = skok ? z2 + g2 : z2 + std::fabs(e2 - o2) * g2;
    // The strip reaches from the segment's end to L beyond its inner offset, so it must be added
    // before o1 and o2 move on.
    if (seg.OdlPocz.Rodzaj == 'T')
      DodajPasSkarpy(B, PunktNaPoprzecznej(pierwszy, o1 + L), D,
                     PunktNaPoprzecznej(drugi, o2 + L), static_cast<float>(std::fabs(g1) * L),
                     static_cast<float>(std::fabs(g2) * L), seg.Warstwa);
    const int32_t kolor = KolorTypuNawierzchni(seg.Warstwa);
    const std::string typ = TypNawierzchniNaTekst(seg.Warstwa);
    // The four corners are split along the diagonal from A to D, which both triangles share.
    ile += OblNMT.DodajTrojkatNMT(A, B, D, kolor, typ);
    ile += OblNMT.DodajTrojkatNMT(A, C, D, kolor, typ);
    // The outer ends become the inner ends of the next segment at both stations, so neighbouring
    // segments share their edge.
    o1 = e1;
    z1 = B.Z;
    o2 = e2;
    z2 = D.Z;
  }
  return ile;
}

}  // namespace pelago
