/*
 * Turns the vertices of a profile into a table of elements and answers level and station questions
 * from it. Element k, counted from 0, belongs to vertex k + 1 and holds the tangent leading to it
 * and the curve at it, so the profile runs from PikKLK of one element to PikPLK of the next, then
 * along the curve. ObliczElementyXYRO has to run after the vertices change, because the XYRO
 * queries and the station generator read its table, end stations and valid flag. Queries by number
 * or name read the lists, the others the current copy.
 */
#include "pelago/core/niweleta_obl.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "common/geometry/luk_pionowy.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne.h"

namespace pelago {

namespace {

int32_t IloscXY(const NiweletaXY& p) {
  return std::clamp<int32_t>(
      std::min<int32_t>(p.IloscPunktow, static_cast<int32_t>(p.Punkty.size())), 0, MaxPunktowXY);
}

const TWierzcholekXYRO& W(const NiweletaXYRO& p, int32_t k) {  // vertex k counted from 1
  return p.Punkty[static_cast<std::size_t>(k - 1)];
}

// A vertex without a curve gets both curve ends at the vertex itself, so lookups by PikPLK and
// PikKLK also work for the first and last vertex.
void ElementBezLuku(ElementNiwelety& e, const TWierzcholekXYRO& w) {
  e = ElementNiwelety{};
  e.Pik = e.PikPLK = e.PikKLK = w.X;
  e.Rzedna = e.RzednaPLK = e.RzednaKLK = w.Y;
}

std::string TekstRownychSpadkow(int32_t poz) {
  return "Nie można wpisać promienia między tworzące o jednakowym spadku! poz (" +
         std::to_string(poz) + ")";
}

// Elements are in use and in order: the curve ends never run back (a valid profile).
bool ElementyGotowe(const NiweletaXYRO& p, int32_t n) {
  return n >= 2 && static_cast<int32_t>(p.Elementy.size()) >= n;
}

// Level on an XYRO profile at x strictly between its start and end stations: the first element
// whose curve end is at or beyond x, then its tangent or its curve.
double RzednaWewnatrz(const NiweletaXYRO& p, int32_t n, double x) {
  const ElementNiwelety* e = p.Elementy.data();
  int32_t j = n - 1;
  if (p.Poprawna) {
    // A valid profile has its curve ends in order: the first one at or beyond x by bisection.
    j = static_cast<int32_t>(
        std::partition_point(e, e + n, [x](const ElementNiwelety& a) { return a.PikKLK < x; }) - e);
  } else {
    for (int32_t k = 0; k < n; ++k) {
      if (e[k].PikKLK >= x) {
        j = k;
        break;
      }
    }
  }
  // Element 0 has no tangent before it, and the code below reads element j - 1.
  j = std::clamp(j, 1, n - 1);
  const ElementNiwelety& b = e[j];
  if (x > b.PikPLK && b.JestLuk) return geo::RzednaNaLuku(b, x);
  const ElementNiwelety& a = e[j - 1];
  const double ds = b.PikPLK - a.PikKLK;
  if (std::fabs(ds) < 1e-12) return b.RzednaPLK;
  return a.RzednaKLK + (b.RzednaPLK - a.RzednaKLK) * (x - a.PikKLK) / ds;
}

// Steps 3 and 4 of the level query: before the start the first level, after the end the last.
double RzednaProfilu(const NiweletaXYRO& p, int32_t n, double x) {
  if (x <= p.PikPoczatkowy) return W(p, 1).Y;
  if (x >= p.PikKoncowy) return W(p, n).Y;
  if (!ElementyGotowe(p, n)) return 0.0;
  return RzednaWewnatrz(p, n, x);
}

void DodajPikiete(float pik) { PikiPodzialu.Dodaj(pik); }

}  // namespace

int32_t IloscWierzcholkow(const NiweletaXYRO& p) {
  return std::clamp<int32_t>(
      std::min<int32_t>(p.IloscPunktow, static_cast<int32_t>(p.Punkty.size())), 0,
      MaxPunktowXYRO);
}

void WybierzNiweleteXYRO(const std::string& nazwa) {
  NrNiweletyXYRO = -1;
  // Only the count and the flags are cleared, so after a failed search the record still holds the
  // vertices of the earlier profile, and the zero count is what hides them.
  NiweletaXYROBiezaca.IloscPunktow = 0;
  NiweletaXYROBiezaca.Zmieniona = 0;
  NiweletaXYROBiezaca.Poprawna = 0;
  for (int32_t i = 0; i < NiweletyXYRO.Ilosc; ++i) {
    if (NiweletyXYRO[i].Nazwa == nazwa) NrNiweletyXYRO = i;
  }
  if (NrNiweletyXYRO >= 0) NiweletaXYROBiezaca = NiweletyXYRO[NrNiweletyXYRO];
}

void WybierzNiweleteXY(const std::string& nazwa) {
  NrNiweletyXY = -1;
  NiweletaXYBiezaca.IloscPunktow = 0;
  NiweletaXYBiezaca.Flaga = 0;
  for (int32_t i = 0; i < NiweletyXY.Ilosc; ++i) {
    if (NiweletyXY[i].Nazwa == nazwa) NrNiweletyXY = i;
  }
  if (NrNiweletyXY >= 0) NiweletaXYBiezaca = NiweletyXY[NrNiweletyXY];
}

void ObliczLukPionowy(ElementNiwelety& e, double s1, double h1, double s2, double h2, double s3,
                      double h3, double R) {
  const float g1 = static_cast<float>(Funkcje.SpadekProcent(s1, h1, s2, h2));
  const float g2 = static_cast<float>(Funkcje.SpadekProcent(s2, h2, s3, h3));
  geo::ObliczLukPionowy(e, s1, h1, s2, h2, s3, h3, R, g1, g2);
  e.BladLuku = false;
}

void ObliczElementyXYRO() { ObliczElementyXYRO(NiweletaXYROBiezaca); }

// Fills the inner vertices first, then the last one, then compares neighbours. Each error
// overwrites OpisBledu, so the text that remains is the last one found, and an overlap hides a
// refused radius.
void ObliczElementyXYRO(NiweletaXYRO& p) {
  const int32_t n = IloscWierzcholkow(p);
  p.Elementy.assign(static_cast<std::size_t>(n), ElementNiwelety{});
  bool poprawna = true;
  p.OpisBledu.clear();
  if (n > 0) ElementBezLuku(p.Elementy[0], W(p, 1));
  // i counts vertex a from 1, so vertex b is number i + 1 and its element has index i. With n = 4
  // the loop fills elements 1 and 2, while 0 and 3 are the ends.
  for (int32_t i = 1; i <= n - 2; ++i) {
    const TWierzcholekXYRO& a = W(p, i);
    const TWierzcholekXYRO& b = W(p, i + 1);
    const TWierzcholekXYRO& c = W(p, i + 2);
    ElementNiwelety& e = p.Elementy[static_cast<std::size_t>(i)];
    const float r = static_cast<float>(b.R);
    if (r > 0.0f) {
      const double g1 = Funkcje.SpadekProcent(a.X, a.Y, b.X, b.Y);
      const double g2 = Funkcje.SpadekProcent(b.X, b.Y, c.X, c.Y);
      // A tangent of no length has no direction, so no curve can touch it either: refused like
      // a radius between equal grades (the circle would come out of a division by zero).
      const bool styczne = std::fabs(b.X - a.X) >= 1e-7 && std::fabs(c.X - b.X) >= 1e-7;
      if (std::fabs(g1 - g2) > 1e-8 && styczne) {
        ObliczLukPionowy(e, a.X, a.Y, b.X, b.Y, c.X, c.Y, static_cast<double>(r));
      } else {
        poprawna = false;
        p.OpisBledu = TekstRownychSpadkow(i + 1);
        // The element is computed without a radius so the table has no hole; BladLuku must be set
        // after the call because ObliczLukPionowy clears it.
        ObliczLukPionowy(e, a.X, a.Y, b.X, b.Y, c.X, c.Y, 0.0);
        e.BladLuku = true;
      }
    } else {
      ObliczLukPionowy(e, a.X, a.Y, b.X, b.Y, c.X, c.Y, 0.0);
    }
  }
  if (n >= 2) {
    ElementNiwelety& e = p.Elementy[static_cast<std::size_t>(n - 1)];
    const TWierzcholekXYRO& a = W(p, n - 1);
    const TWierzcholekXYRO& b = W(p, n);
    ElementBezLuku(e, b);
    e.Spadek = std::fabs(a.X - b.X) < 1e-8
                   ? 100.0f
                   : static_cast<float>(Funkcje.SpadekProcent(a.X, a.Y, b.X, b.Y));
  }
  // Also catches vertices that run backwards. The 0.001 absorbs rounding: after a curve end at
  // 150, a start at 149.9995 passes and one at 149.998 is an overlap.
  for (int32_t k = 1; k <= n - 1; ++k) {
    if (p.Elementy[static_cast<std::size_t>(k)].PikPLK + 0.001 <
        p.Elementy[static_cast<std::size_t>(k - 1)].PikKLK) {
      poprawna = false;
      p.OpisBledu = "PROMIENIE (lub promień i wierzchołek) na pozycji " + std::to_string(k) +
                    " oraz " + std::to_string(k + 1) + " zachodzą na siebie.";
    }
  }
  p.Poprawna = poprawna ? 1 : 0;
  p.PikPoczatkowy = 0.01;
  p.PikKoncowy = -0.01;
  if (n > 0) {
    p.PikPoczatkowy = W(p, 1).X;
    p.PikKoncowy = W(p, n).X;
    p.RzednaMin = p.RzednaMax = W(p, 1).Y;
    for (int32_t k = 2; k <= n; ++k) {
      p.RzednaMin = std::min(p.RzednaMin, W(p, k).Y);
      p.RzednaMax = std::max(p.RzednaMax, W(p, k).Y);
    }
  }
  p.Zmieniona = 0;
}

// Outside the profile the level of the nearer end is given, and Poprawny tells the difference. On
// a profile from 0 to 500, x = 500.005 gives the last level with Poprawny 1, x = 510 the same
// level with 0. The profile's own Poprawna isn't consulted.
void RzednaNiweletyNr(int32_t indeks, WynikRzednej& w, double x) {
  w.Pik = x;
  w.Rzedna = 0.0;
  w.Poprawny = 0;
  if (indeks < 0 || indeks >= NiweletyXYRO.Ilosc) return;
  const NiweletaXYRO& p = NiweletyXYRO[indeks];
  w.Poprawny = (p.PikPoczatkowy - 0.01 <= x && x <= p.PikKoncowy + 0.01) ? 1 : 0;
  const int32_t n = IloscWierzcholkow(p);
  if (n == 0) {
    // The range 0.01 to -0.01 of a profile without vertices, widened by 0.01 at both ends, still
    // admits x = 0, so the flag is withdrawn here.
    w.Poprawny = 0;
    return;
  }
  w.Rzedna = RzednaProfilu(p, n, x);
}

void RzednaNiweletyNazwa(const std::string& nazwa, WynikRzednej& w, double x) {
  int32_t indeks = -1;
  for (int32_t i = 0; i < NiweletyXYRO.Ilosc; ++i) {
    if (NiweletyXYRO[i].Nazwa == nazwa) indeks = i;
  }
  RzednaNiweletyNr(indeks, w, x);
}

// Poprawny is also 1 for stations beyond the ends, which get the end levels: it speaks for the
// profile, not for the station.
void RzednaNiweletyBiezacej(WynikRzednej& w, double x) {
  const NiweletaXYRO& p = NiweletaXYROBiezaca;
  const int32_t n = IloscWierzcholkow(p);
  w.Pik = x;
  w.Rzedna = 0.0;
  w.Poprawny = 0;
  if (!p.Poprawna || n == 0) return;
  w.Poprawny = 1;
  w.Rzedna = RzednaProfilu(p, n, x);
}

void RzednaNiweletyXYNr(int32_t indeks, WynikRzednej& w, double x) {
  w.Pik = x;
  w.Rzedna = 0.0;
  w.Poprawny = 0;
  if (indeks < 0 || indeks >= NiweletyXY.Ilosc) return;
  const NiweletaXY& p = NiweletyXY[indeks];
  const int32_t n = IloscXY(p);
  if (n == 0) return;
  const auto P = [&p](int32_t k) -> const TWierzcholekXYRO& {  // point k counted from 1
    return p.Punkty[static_cast<std::size_t>(k - 1)];
  };
  w.Poprawny = (p.PikPoczatkowy - 0.0001 <= x && x <= p.PikKoncowy + 0.0001) ? 1 : 0;
  if (x <= p.PikPoczatkowy) {
    w.Rzedna = P(1).Y;
    return;
  }
  if (x >= p.PikKoncowy) {
    w.Rzedna = P(n).Y;
    return;
  }
  const float xs = static_cast<float>(x);
  bool poprawny = w.Poprawny != 0;
  for (int32_t i = 1; i < n; ++i) {
    const float s1 = static_cast<float>(P(i).X), s2 = static_cast<float>(P(i + 1).X);
    // The segment is chosen in single precision while x itself is passed on in double. The loop
    // has no break, so at a point shared by two segments the later one decides.
    if (!(s1 <= xs && xs <= s2)) continue;
    geo::RzednaOdcinkaXY(x, P(i).X, P(i).Y, P(i + 1).X, P(i + 1).Y, w.Rzedna, poprawny);
  }
  w.Poprawny = poprawny ? 1 : 0;
}

// Spans are open at the start and closed at the end, so the first station fits none and is given
// to element 1 separately. With curve ends at 0, 150 and 400, x = 150 gives 1, x = 151 gives 2 and
// x = 401 gives -1.
int32_t IndeksElementuNiwelety(double x) {
  const NiweletaXYRO& p = NiweletaXYROBiezaca;
  const int32_t n = std::min(IloscWierzcholkow(p), static_cast<int32_t>(p.Elementy.size()));
  int32_t wynik = -1;
  if (n > 0 && x == p.PikPoczatkowy) wynik = 1;
  for (int32_t k = 1; k <= n - 1; ++k) {
    if (p.Elementy[static_cast<std::size_t>(k - 1)].PikKLK < x &&
        x <= p.Elementy[static_cast<std::size_t>(k)].PikKLK) {
      wynik = k;
    }
  }
  return wynik;
}

// Appends stations after a up to b; a itself is left to the caller, so joined parts don't repeat
// their common point. From 0 to 25 with krok 10 there are trunc(2.5) + 1 = 3 pieces, giving 8.33,
// 16.67 and 25.
void GenerujPikietyOdcinka(float a, float b, float krok) {
  if (b <= a + 0.01f) return;
  // A step of no length would divide by zero: the part is then taken whole.
  const float m = krok > 0.0f ? std::trunc((b - a) / krok) + 1.0f : 1.0f;
  const float d = (b - a) / m;
  float s = a;
  // The margin ends the loop when the summed steps stop slightly short of b; without it one more
  // station would land beyond b.
  while (s < b - 0.009f) {
    s += d;
    DodajPikiete(s);
  }
}

void GenerujPikietyLuku(bool ekstremum, float a, float b, float krok, float zalamanie) {
  // Splitting at zalamanie makes it a station; outside the requested part there is nothing to
  // split.
  if (ekstremum && a < zalamanie && zalamanie < b) {
    GenerujPikietyOdcinka(a, zalamanie, krok);
    GenerujPikietyOdcinka(zalamanie, b, krok);
  } else {
    GenerujPikietyOdcinka(a, b, krok);
  }
}

void GenerujPikietyNiwelety(float od, float doPik, float krok) {
  const NiweletaXYRO& p = NiweletaXYROBiezaca;
  const float krokP = std::min(krok, wlGen.KrokStyczne);
  const float krokL = std::min(krok, wlGen.KrokLukiPionowe);
  od = std::max(od, static_cast<float>(p.PikPoczatkowy));
  doPik = std::min(doPik, static_cast<float>(p.PikKoncowy));
  const int32_t g = IndeksElementuNiwelety(od);
  const int32_t h = IndeksElementuNiwelety(doPik);
  if (g <= -1) return;
  DodajPikiete(od);
  const auto E = [&](int32_t k) -> const ElementNiwelety& {
    return p.Elementy[static_cast<std::size_t>(k)];
  };
  const auto P = [&](int32_t k) { return static_cast<float>(E(k).PikPLK); };
  const auto K = [&](int32_t k) { return static_cast<float>(E(k).PikKLK); };
  const auto prosta = [&](float a, float b) { GenerujPikietyOdcinka(a, b, krokP); };
  const auto luk = [&](int32_t k, float a, float b) {
    GenerujPikietyLuku(E(k).Ekstremum, a, b, krokL, static_cast<float>(E(k).PikSrodka));
  };
  if (g == h) {
    if (od < P(g) && doPik <= P(g)) {
      prosta(od, doPik);
    } else if (od < P(g) && P(g) < doPik) {
      prosta(od, P(g));
      luk(g, P(g), doPik);
    } else if (od >= P(g)) {
      luk(g, od, doPik);
    }
  } else if (g < h) {
    if (od <= P(g)) {
      prosta(od, P(g));
      luk(g, P(g), K(g));
    } else {
      luk(g, od, K(g));
    }
    // Elements strictly between the two ends are taken whole. A curve of no length adds nothing,
    // since GenerujPikietyOdcinka skips parts of up to 0.01.
    for (int32_t k = g + 1; k < h; ++k) {
      prosta(K(k - 1), P(k));
      luk(k, P(k), K(k));
    }
    if (doPik <= P(h)) {
      prosta(K(h - 1), doPik);
    } else {
      prosta(K(h - 1), P(h));
      luk(h, P(h), doPik);
    }
  }
}

}  // namespace pelago
