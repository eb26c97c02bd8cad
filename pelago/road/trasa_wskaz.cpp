/*
 * Finds the part of the route nearest to a plan point, reading the shared vertex list ZalomyTrasy
 * without changing it. The pixel versions convert the cursor position and hand over to the XY
 * versions. The element pick scans straights first, then the arcs and clothoids at the inner
 * vertices, and keeps one best candidate of each kind. RozstrzygnijWskazanie then chooses between
 * the three. The points and chainages stored in the vertices have to be computed before a pick,
 * because they are used here as they stand.
 */
#include "pelago/road/trasa_wskaz.h"

#include <algorithm>
#include <cmath>

#include "pelago/core/funkcje.h"
#include "pelago/core/klotka.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/trasa_rysuj.h"
#include "pelago/core/zmienne.h"

namespace pelago {

namespace {

// Metres. It bounds the distance to a straight, widens thin boxes and is the margin of the arc's
// triangle test.
constexpr double kLimit = 100.0;

// Strictly inside the axis-parallel box of the two points. A box thinner than 0.01 m across (a
// straight running exactly along an axis) is widened by the pick limit in that direction, or no
// point would ever lie inside it.
bool WPudelku(double px, double py, double x1, double y1, double x2, double y2) {
  // A straight from (0, 0) to (0, 50) has mx = 100 and my = 0, so px may lie between -100 and 100
  // but py must stay between 0 and 50.
  const double mx = std::fabs(x2 - x1) < 0.01 ? kLimit : 0.0;
  const double my = std::fabs(y2 - y1) < 0.01 ? kLimit : 0.0;
  return px > std::min(x1, x2) - mx && px < std::max(x1, x2) + mx &&
         py > std::min(y1, y2) - my && py < std::max(y1, y2) + my;
}

// The straight leaving a vertex starts here. Clothoids are tested before the arc because a vertex
// can carry both, and the curve then ends with its second clothoid; with neither, the vertex
// itself is the end.
TPunktXY KoniecKrzywej(const TZalomTrasy& z) {
  if (z.JestKlotoida) return z.PunktKK2;
  if (z.JestLuk) return z.PunktKLK;
  return {z.X, z.Y};
}
double PikKoncaKrzywej(const TZalomTrasy& z) {
  if (z.JestKlotoida) return z.PikKK2;
  if (z.JestLuk) return z.PikKLK;
  return z.PikW;
}
// The counterpart for the straight arriving at the vertex, with the same order of tests.
TPunktXY PoczatekKrzywej(const TZalomTrasy& z) {
  if (z.JestKlotoida) return z.PunktPK1;
  if (z.JestLuk) return z.PunktPLK;
  return {z.X, z.Y};
}
double PikPoczatkuKrzywej(const TZalomTrasy& z) {
  if (z.JestKlotoida) return z.PikPK1;
  if (z.JestLuk) return z.PikPLK;
  return z.PikW;
}

}  // namespace

// A linear scan with a strict comparison, so of equally distant vertices the first is kept. With
// no vertices X, Y and Nr keep the caller's values and Odl stays at 999999.
void WskazWierzcholekTrasyXY(double x, double y, TWskazanieTrasy& w) {
  w.Rodzaj = 'Z';
  w.Odl = 999999.0;
  w.Pik = 999999999.0;
  w.Dlugosc = 0.0;
  w.DlugoscElementu = -11.0;
  for (int32_t i = 0; i < ZalomyTrasy.Ilosc; ++i) {
    const TZalomTrasy& z = ZalomyTrasy[i];
    const double d = Funkcje.Odleglosc(x, y, z.X, z.Y);
    if (d < w.Odl) {
      w.X = z.X;
      w.Y = z.Y;
      w.Nr = i;
      w.Odl = d;
    }
  }
}

void WskazWierzcholekTrasy(int32_t kolumna, int32_t wiersz, TWskazanieTrasy& w) {
  WskazWierzcholekTrasyXY(EkranNaXT(kolumna), EkranNaYT(wiersz), w);
}

void WskazElementTrasyXY(double cx, double cy, TWskazanieTrasy& w) {
  TWskazanieTrasy prosta, luk, klot;
  // A candidate that is never filled keeps this distance and the kind ' ', so it loses to one that
  // was found.
  prosta.Odl = luk.Odl = klot.Odl = 9999.0;
  w.Rodzaj = ' ';
  w.Pik = 999999.0;
  const int32_t n = ZalomyTrasy.Ilosc;
  // 1. straights
  for (int32_t k = 1; k < n; ++k) {
    const TZalomTrasy& a = ZalomyTrasy[k - 1];
    const TZalomTrasy& b = ZalomyTrasy[k];
    const TPunktXY S = KoniecKrzywej(a), E = PoczatekKrzywej(b);
    if (!WPudelku(cx, cy, S.X, S.Y, E.X, E.Y)) continue;
    // The projection is onto the whole line; the box test above has already dropped points lying
    // past the ends of a slanted straight.
    const TPunktXY F = Funkcje.RzutPunktuNaProsta2P(S.X, S.Y, E.X, E.Y, cx, cy);
    const double d = Funkcje.Odleglosc(cx, cy, F.X, F.Y);
    if (d < kLimit && d < prosta.Odl) {
      const double s = Funkcje.Odleglosc(F.X, F.Y, S.X, S.Y);
      prosta.Rodzaj = 'P';
      prosta.Nr = k - 1;
      prosta.X = F.X;
      prosta.Y = F.Y;
      prosta.Odl = d;
      // With the curve at a ending at 120 and the foot 30 m further on, the chainage is 150.
      prosta.Pik = PikKoncaKrzywej(a) + s;
      prosta.Dlugosc = s;
      prosta.DlugoscElementu = PikPoczatkuKrzywej(b) - PikKoncaKrzywej(a);
    }
  }
  // 2. arcs and 3. clothoids
  for (int32_t k = 1; k + 1 < n; ++k) {
    // Only inner vertices can hold a curve here, as both neighbours are needed for the triangle.
    const TZalomTrasy& p = ZalomyTrasy[k - 1];
    const TZalomTrasy& z = ZalomyTrasy[k];
    const TZalomTrasy& q = ZalomyTrasy[k + 1];
    if (z.JestLuk && Funkcje.PunktPrzyTrojkacie(kLimit, cx, cy, p.X, p.Y, z.X, z.Y, q.X, q.Y)) {
      const TPunktNaLuku r = OblTrasa.PikPunktuNaLuku(z, cx, cy);
      if (r.Wewnatrz && r.Odleglosc < luk.Odl) {
        luk.Rodzaj = 'A';
        luk.Nr = k;
        luk.X = r.Punkt.X;
        luk.Y = r.Punkt.Y;
        luk.Odl = r.Odleglosc;
        // The arc begins where the first clothoid ends, or at its own start point when there are
        // no clothoids.
        luk.Pik = (z.JestKlotoida ? z.PikKK1 : z.PikPLK) + r.Dlugosc;
        luk.Dlugosc = r.Dlugosc;
        luk.DlugoscElementu = z.L;
      }
    }
    if (!z.JestKlotoida ||
        !Funkcje.PunktPrzyTrojkacie(0.0, cx, cy, p.X, p.Y, z.X, z.Y, q.X, q.Y))
      continue;
    if (Funkcje.PunktPrzyOdcinku(0.0, cx, cy, z.PunktPK1.X, z.PunktPK1.Y, z.PunktKK1.X,
                                 z.PunktKK1.Y)) {
      const TNajblizszyPunktKlotoidy r =
          z.ZwrotK1 ? OblKlotka.NajblizszyPunktKlotoidyOdwr(50, cx, cy, z.PunktPK1.X,
                                                            z.PunktPK1.Y, z.AzymutK1, z.R,
                                                            z.Klotoida1.A)
                    : OblKlotka.NajblizszyPunktKlotoidy(50, cx, cy, z.PunktPK1.X, z.PunktPK1.Y,
                                                        z.AzymutK1, z.R, z.Klotoida1.A);
      if (r.Odleglosc < klot.Odl) {
        // The kind comes from the search; RozstrzygnijWskazanie accepts only 'K' and 'L'.
        klot.Rodzaj = r.Znak;
        klot.Nr = k;
        klot.X = r.X;
        klot.Y = r.Y;
        klot.Odl = r.Odleglosc;
        klot.Pik = z.PikPK1 + r.Dlugosc;
        klot.Dlugosc = r.Dlugosc;
        klot.DlugoscElementu = z.Klotoida1.L;
      }
    }
    if (Funkcje.PunktPrzyOdcinku(0.0, cx, cy, z.PunktPK2.X, z.PunktPK2.Y, z.PunktKK2.X,
                                 z.PunktKK2.Y)) {
      // The second clothoid is searched from its far end, PunktKK2, so r.Dlugosc runs against the
      // chainage.
      const TNajblizszyPunktKlotoidy r =
          z.ZwrotK2 ? OblKlotka.NajblizszyPunktKlotoidyOdwr(50, cx, cy, z.PunktKK2.X,
                                                            z.PunktKK2.Y, z.AzymutK2, z.R,
                                                            z.Klotoida2.A)
                    : OblKlotka.NajblizszyPunktKlotoidy(50, cx, cy, z.PunktKK2.X, z.PunktKK2.Y,
                                                        z.AzymutK2, z.R, z.Klotoida2.A);
      if (r.Odleglosc < klot.Odl) {
        klot.Rodzaj = r.Znak;
        klot.Nr = k;
        klot.X = r.X;
        klot.Y = r.Y;
        klot.Odl = r.Odleglosc;
        // With PikPK2 = 500, a length of 60 and r.Dlugosc = 20, the chainage is 540 and the
        // distance along the element 40.
        klot.Pik = z.PikPK2 + z.Klotoida2.L - r.Dlugosc;
        klot.Dlugosc = z.Klotoida2.L - r.Dlugosc;
        klot.DlugoscElementu = z.Klotoida2.L;
      }
    }
  }
  const TWskazanieTrasy r = RozstrzygnijWskazanie(prosta, luk, klot);
  // When nothing was chosen, w keeps the caller's X, Y, Nr and Odl; only the kind and chainage
  // were reset.
  if (r.Rodzaj != ' ') w = r;
}

TWskazanieTrasy RozstrzygnijWskazanie(const TWskazanieTrasy& prosta, const TWskazanieTrasy& luk,
                                      TWskazanieTrasy klot) {
  TWskazanieTrasy w;
  w.Rodzaj = ' ';
  w.Pik = 999999.0;
  // An arc at 5.00 beats a clothoid at 4.95, which counts as 5.05, but loses to one at 4.85. The
  // returned clothoid carries the increased distance.
  klot.Odl += 0.1;
  if ((klot.Rodzaj == 'K' || klot.Rodzaj == 'L') && klot.Odl < luk.Odl && klot.Odl < prosta.Odl)
    w = klot;
  if (luk.Rodzaj == 'A' && luk.Odl < klot.Odl && luk.Odl < prosta.Odl) w = luk;
  if (prosta.Rodzaj == 'P' && prosta.Odl < klot.Odl && prosta.Odl < luk.Odl) w = prosta;
  return w;
}

void WskazElementTrasy(int32_t kolumna, int32_t wiersz, TWskazanieTrasy& w) {
  WskazElementTrasyXY(EkranNaXT(kolumna), EkranNaYT(wiersz), w);
}

}  // namespace pelago
