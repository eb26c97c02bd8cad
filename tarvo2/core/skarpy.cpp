/*
 * Builds the two edges of a slope along the route and hatches the area between them. Edge vertices
 * come from short chords of the route, shifted sideways and appended to the shared lists
 * LiniaGornaSkarpy and LiniaDolnaSkarpy. The end treatment then edits both lists, after which
 * PrzeliczDlugosciLinii must run, because the station lookups and the hatching rely on StacjaDo of
 * the top line. Nothing here empties the shared lists, so a repeated call adds to what they
 * already hold.
 */
#include "tarvo2/core/skarpy.h"

#include <algorithm>
#include <cmath>

#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/stale.h"
#include "tarvo2/core/trasa_obl.h"

namespace tarvo2 {

TOblSkarpy OblSkarpy;

namespace {

TElementTrasyPom Wierzcholek(double x, double y) {
  TElementTrasyPom e;
  e.x = x;
  e.y = y;
  e.JestLuk = 0;
  e.R = 0.0f;
  e.xPocz = e.xKon = x;
  e.yPocz = e.yKon = y;
  return e;
}

// The chord's direction stands in for the route's direction, so the parallel shifts made from it
// are square to the chord.
TOdcinek Cieciwa(double a, double b) {
  const TPunktXY p = OblTrasa.PunktTrasyNaPik(a);
  const TPunktXY q = OblTrasa.PunktTrasyNaPik(b);
  return TOdcinek{p.x, p.y, q.x, q.y};
}

double DlugoscOdcinka(const TElementTrasyPom& a, const TElementTrasyPom& b) {
  return Funkcje.Odleglosc(a.x, a.y, b.x, b.y);
}

// The four end operations on line l with the other line m.
void WydluzPoczatek(std::vector<TElementTrasyPom>& l, std::vector<TElementTrasyPom>& m, double s) {
  // A direction needs two vertices in l, and the length test below needs two in m.
  if (l.size() < 2 || m.size() < 2) return;
  const double a = Funkcje.AzymutPunktow(l[0].x, l[0].y, l[1].x, l[1].y);
  const double qx = l[0].x - s * std::cos(a);
  const double qy = l[0].y - s * std::sin(a);
  l[0].x = qx;
  l[0].y = qy;
  // The other line is led to the new point q: a first segment over 1.0 long gains a vertex in
  // front, a shorter one has its first vertex moved.
  if (DlugoscOdcinka(m[0], m[1]) > 1.0) {
    m.insert(m.begin(), Wierzcholek(qx, qy));
  } else {
    m[0].x = qx;
    m[0].y = qy;
  }
}

void WydluzKoniec(std::vector<TElementTrasyPom>& l, std::vector<TElementTrasyPom>& m, double s) {
  if (l.size() < 2 || m.size() < 2) return;
  const size_t n = l.size() - 1;
  const double a = Funkcje.AzymutPunktow(l[n - 1].x, l[n - 1].y, l[n].x, l[n].y);
  const double qx = l[n].x + s * std::cos(a);
  const double qy = l[n].y + s * std::sin(a);
  l[n].x = qx;
  l[n].y = qy;
  const size_t k = m.size() - 1;
  if (DlugoscOdcinka(m[k - 1], m[k]) > 1.0) {
    m.push_back(Wierzcholek(qx, qy));
  } else {
    m[k].x = qx;
    m[k].y = qy;
  }
}

void SkrocPoczatek(std::vector<TElementTrasyPom>& l, const std::vector<TElementTrasyPom>& m,
                   double s) {
  if (l.size() < 2 || m.size() < 2) return;
  // The inserted vertex must be computed before l[0] moves onto the other line. With a first
  // segment of 5 and s = 2, the line then runs from m[0] to the point 2 along the old segment and
  // on to the old second vertex. The 0.1 margin keeps that point off the second vertex.
  if (DlugoscOdcinka(l[0], l[1]) > s + 0.1) {
    const double a = Funkcje.AzymutPunktow(l[0].x, l[0].y, l[1].x, l[1].y);
    l.insert(l.begin() + 1, Wierzcholek(l[0].x + s * std::cos(a), l[0].y + s * std::sin(a)));
  }
  l[0].x = m[0].x;
  l[0].y = m[0].y;
}

void SkrocKoniec(std::vector<TElementTrasyPom>& l, const std::vector<TElementTrasyPom>& m,
                 double s) {
  if (l.size() < 2 || m.size() < 2) return;
  const size_t n = l.size() - 1;
  if (DlugoscOdcinka(l[n - 1], l[n]) > s + 0.1) {
    // Taken before l[n] is pulled back, so both coordinates move along the original last segment.
    const double a = Funkcje.AzymutPunktow(l[n - 1].x, l[n - 1].y, l[n].x, l[n].y);
    l[n].x -= s * std::cos(a);
    l[n].y -= s * std::sin(a);
    l.push_back(Wierzcholek(m.back().x, m.back().y));
  } else {
    l[n].x = m.back().x;
    l[n].y = m.back().y;
  }
}

}  // namespace

// The first row gives the starting vertex, and each later row continues the lines from the row
// before it, so the rows are taken in their stored order. A single row produces nothing.
void TOblSkarpy::BudujLinieKrawedzi() const {
  const auto& p = PunktySkarpy;
  if (p.size() < 2) return;
  LiniaKrawedzi(p[0].Pik, p[0].Odsuniecie, p[0].Strona);
  for (size_t i = 1; i < p.size(); ++i) {
    LiniaKrawedziKrok(p[i - 1].Pik, p[i].Pik, 10.0, p[i - 1].Odsuniecie, p[i].Odsuniecie,
                      p[i - 1].Strona, p[i].Strona);
  }
}

// Places one vertex on each edge at the start of a 0.1 long chord. The chord is kept within the
// route: with PikPoczatkowy = 0 and c = 0.05 it becomes 0 to 0.1. PikOsi therefore stores c1, the
// chainage really used, and not c.
void TOblSkarpy::LiniaKrawedzi(double c, double l, double z) const {
  const auto& d = DaneUstawieniaTrasy;
  double c1 = c;
  double c2 = c + 0.1;
  if (c + 0.1 > d.PikKoncowy - 0.1) {
    c1 = d.PikKoncowy - 0.1;
    c2 = d.PikKoncowy;
  }
  if (d.PikPoczatkowy + 0.1 > c1) {
    c1 = d.PikPoczatkowy;
    c2 = d.PikPoczatkowy + 0.1;
  }
  const TOdcinek o = Cieciwa(c1, c2);
  // Too short a chord has no usable direction; returning here skips both edges, so neither gets a
  // vertex without the other.
  if (Funkcje.Odleglosc(o.x1, o.y1, o.x2, o.y2) <= 0.01) return;
  const TOdcinek g = Funkcje.OdcinekRownolegly(o, l);
  const TOdcinek dl = Funkcje.OdcinekRownolegly(o, l + z);
  TElementTrasyPom eg = Wierzcholek(g.x1, g.y1);
  eg.PikOsi = static_cast<float>(c1);
  LiniaGornaSkarpy.push_back(eg);
  LiniaDolnaSkarpy.push_back(Wierzcholek(dl.x1, dl.y1));
}

// Takes the far end of the shifted chord, unlike LiniaKrawedzi, which takes the near one, because
// samples are placed at the end of their interval.
void TOblSkarpy::DodajPunktGorny(const TOdcinek& cieciwa, double odsuniecie,
                                 double pikOsi) const {
  const TOdcinek g = Funkcje.OdcinekRownolegly(cieciwa, odsuniecie);
  TElementTrasyPom e = Wierzcholek(g.x2, g.y2);
  e.PikOsi = static_cast<float>(pikOsi);
  LiniaGornaSkarpy.push_back(e);
}

void TOblSkarpy::DodajPunktDolny(const TOdcinek& cieciwa, double odsuniecie) const {
  const TOdcinek g = Funkcje.OdcinekRownolegly(cieciwa, odsuniecie);
  LiniaDolnaSkarpy.push_back(Wierzcholek(g.x2, g.y2));
}

// Adds samples after a, up to and including b; the vertex at a itself is not added. The count is
// truncated, so intervals are stretched rather than shortened: from 0 to 25 with krok 10 gives n =
// 2, d = 12.5 and samples at 12.5 and 25.
void TOblSkarpy::LiniaKrawedziProbki(double a, double b, double krok, double la, double lb,
                                     double za, double zb) const {
  if (std::fabs(b - a) <= 0.05) {
    // Widening by 0.02 on both sides gives a chord with a direction even when a equals b.
    const TOdcinek o = Cieciwa(a - 0.02, b + 0.02);
    DodajPunktGorny(o, la, a);
    DodajPunktDolny(o, la + za);
    return;
  }
  // A step that is not positive would give no end to the samples: one sample then.
  double liczba = krok > 0.0 ? std::trunc(std::fabs(b - a) / krok) : 1.0;
  // The negated test also catches a NaN count, and the cap of 1.0e6 below bounds both the
  // conversion to an integer and the loop.
  if (!(liczba >= 1.0)) liczba = 1.0;
  const int64_t n = static_cast<int64_t>(std::min(liczba, 1.0e6));
  const double d = (b - a) / static_cast<double>(n);
  for (int64_t i = 1; i <= n; ++i) {
    const TOdcinek o = Cieciwa(a + static_cast<double>(i - 1) * d, a + static_cast<double>(i) * d);
    const double t = static_cast<double>(i) * d / (b - a);
    const double l = la + t * (lb - la);
    DodajPunktGorny(o, l, a + static_cast<double>(i) * d);
    DodajPunktDolny(o, l + za + t * (zb - za));
  }
}

// Continues both edges from c1 to c2, cutting the span at the route vertices. Up to PikPK1 single
// vertices are enough, since offset and width change linearly there; from PikPK1 to PikKK2 the
// edge is sampled.
void TOblSkarpy::LiniaKrawedziKrok(double c1, double c2, double krok, double l1, double l2,
                                   double z1, double z2) const {
  const auto& d = DaneUstawieniaTrasy;
  const auto& zt = ZalomyTrasy;
  // Kept from before the clamping, so that cutting the span does not shift the interpolation. With
  // c1 = -20, c2 = 80, l1 = 4, l2 = 9 and a route starting at 0, the offset at 0 is 4 + 5 * 20 /
  // 100 = 5.
  const double c1w = c1;
  const double dc = c2 - c1;
  auto odsuniecie = [&](double c) { return dc != 0.0 ? l1 + (l2 - l1) * (c - c1w) / dc : l1; };
  auto szerokosc = [&](double c) { return dc != 0.0 ? z1 + (z2 - z1) * (c - c1w) / dc : z1; };
  auto wierzcholek = [&](double c) { LiniaKrawedzi(c, odsuniecie(c), szerokosc(c)); };
  auto probki = [&](double a, double b) {
    LiniaKrawedziProbki(a, b, krok, odsuniecie(a), odsuniecie(b), szerokosc(a), szerokosc(b));
  };
  // The inner max keeps the upper bound from falling below the lower one, for which std::clamp is
  // undefined.
  c1 = std::clamp<double>(c1, d.PikPoczatkowy, std::max<double>(d.PikPoczatkowy, d.PikKoncowy));
  c2 = std::clamp<double>(c2, d.PikPoczatkowy, std::max<double>(d.PikPoczatkowy, d.PikKoncowy));
  const size_t n = zt.size();
  if (n < 2) return;
  size_t j1 = n - 1;
  size_t j2 = n - 1;
  // Vertex j covers the chainages from the previous PikKK2 to its own. The last match wins, and a
  // chainage that matches nowhere stays with the last vertex.
  for (size_t j = 1; j < n; ++j) {
    if (zt[j - 1].PikKK2 <= c1 && c1 < zt[j].PikKK2) {
      j1 = j;
    }
    if (zt[j - 1].PikKK2 <= c2 && c2 <= static_cast<double>(zt[j].PikKK2) + 0.01) {
      j2 = j;
    }
  }
  if (j1 == j2) {
    const double P = zt[j1].PikPK1;
    const double K = zt[j1].PikKK2;
    if (c1 < P && P < c2 && c2 < K) {
      if (c2 - P < krok / 2.0) {
        wierzcholek(c2);
      } else {
        probki(P, c2);
      }
    } else if (c1 > P && P < c2 && c2 < K) {
      probki(c1, c2);
    } else if (c1 <= P && c2 <= P) {
      wierzcholek(c2);
    }
    return;
  }
  if (j2 < j1) return;
  if (c2 - c1 > 0.01) {
    const double P = zt[j1].PikPK1;
    const double K = zt[j1].PikKK2;
    if (c1 < P) {
      probki(P, K);
    } else if (c1 > P) {
      probki(c1, K);
    }
  }
  // Vertices lying wholly inside the span: the vertex at PikPK1 closes the stretch before it and
  // supplies the starting point that the samples leave out.
  for (size_t j = j1 + 1; j < j2; ++j) {
    wierzcholek(zt[j].PikPK1);
    probki(zt[j].PikPK1, zt[j].PikKK2);
  }
  // With krok 10, PikPK1 = 280 and c2 = 300, this gives a vertex at 280 and samples at 290 and
  // 300.
  if (c2 <= zt[j2].PikPK1) {
    wierzcholek(c2);
  } else {
    wierzcholek(zt[j2].PikPK1);
    probki(zt[j2].PikPK1, c2);
  }
}

// The order matters: each operation works on the lines as the previous ones left them, and an
// extension can add a vertex to the other line. Stations are not updated here.
void TOblSkarpy::DomknijKonceLinii(const TKonceSkarpy& k, double lskPocz, double lskKon) const {
  auto& g = LiniaGornaSkarpy;
  auto& d = LiniaDolnaSkarpy;
  if (k.WydluzGoraPocz) WydluzPoczatek(g, d, lskPocz);
  if (k.WydluzGoraKon) WydluzKoniec(g, d, lskKon);
  if (k.WydluzDolPocz) WydluzPoczatek(d, g, lskPocz);
  if (k.WydluzDolKon) WydluzKoniec(d, g, lskKon);
  if (k.SkrocGoraPocz) SkrocPoczatek(g, d, lskPocz);
  if (k.SkrocGoraKon) SkrocKoniec(g, d, lskKon);
  if (k.SkrocDolPocz) SkrocPoczatek(d, g, lskPocz);
  if (k.SkrocDolKon) SkrocKoniec(d, g, lskKon);
  ElementyLinii();
}

// The end operations move only x and y of existing vertices, so the start and end points of the
// top line's elements are set to match again.
void TOblSkarpy::ElementyLinii() const {
  for (TElementTrasyPom& e : LiniaGornaSkarpy) {
    e.JestLuk = 0;
    e.R = 0.0f;
    e.xPocz = e.xKon = e.x;
    e.yPocz = e.yKon = e.y;
  }
}

// Each vertex is an element of no length, so both its stations equal the distance from the start:
// segments of 3 and 4 give 0, 3 and 7.
void TOblSkarpy::PrzeliczDlugosciLinii() const {
  auto& g = LiniaGornaSkarpy;
  for (size_t i = 0; i < g.size(); ++i) {
    if (i == 0) {
      g[i].StacjaOd = g[i].StacjaDo = 0.0f;
    } else {
      const float s =
          static_cast<float>(static_cast<double>(g[i - 1].StacjaDo) + DlugoscOdcinka(g[i - 1], g[i]));
      g[i].StacjaOd = g[i].StacjaDo = s;
    }
  }
}

TPunktXY TOblSkarpy::PunktLiniiNaStacji(double s) const {
  const auto& g = LiniaGornaSkarpy;
  if (g.empty()) return TPunktXY{};
  if (g.size() == 1) return TPunktXY{g[0].x, g[0].y};
  // Stations are held 0.02 inside both ends. The lower bound is applied last, so it wins on a line
  // shorter than 0.04.
  const double s0 = static_cast<double>(g.front().StacjaDo) + 0.02;
  const double s1 = static_cast<double>(g.back().StacjaDo) - 0.02;
  if (s > s1) s = s1;
  if (s < s0) s = s0;
  for (size_t i = 1; i < g.size(); ++i) {
    const double a = g[i - 1].StacjaDo;
    const double b = g[i].StacjaDo;
    if (a <= s && s <= b) {
      const double t = b > a ? (s - a) / (b - a) : 0.0;
      return TPunktXY{g[i - 1].x + (g[i].x - g[i - 1].x) * t, g[i - 1].y + (g[i].y - g[i - 1].y) * t};
    }
  }
  return s <= g.front().StacjaDo ? TPunktXY{g.front().x, g.front().y}
                                 : TPunktXY{g.back().x, g.back().y};
}

// Measures the direction between two points 0.1 either side of s. Clamping s first keeps them
// apart: far beyond an end, both would otherwise be clamped to the same point.
double TOblSkarpy::KierunekLiniiNaStacji(double s) const {
  const auto& g = LiniaGornaSkarpy;
  if (g.size() >= 2) {
    const double s0 = static_cast<double>(g.front().StacjaDo) + 0.02;
    const double s1 = static_cast<double>(g.back().StacjaDo) - 0.02;
    if (s > s1) s = s1;
    if (s < s0) s = s0;
  }
  const TPunktXY p1 = PunktLiniiNaStacji(s - 0.1);
  const TPunktXY p2 = PunktLiniiNaStacji(s + 0.1);
  const double dx = p2.x - p1.x;
  const double dy = p2.y - p1.y;
  // Avoids dividing by a tiny dx; coinciding points also end here and give PI_POL.
  if (std::fabs(dx) <= 0.001) return dy >= 0.0 ? PI_POL : PI_3POL;
  double t = std::atan(dy / dx);
  // Brings the arctangent into the range 0 to 2 pi: dx = -0.1 and dy = 0.1 give -0.785 + 3.142 =
  // 2.356.
  if (dx < 0.0) t += PI_L;
  if (dx > 0.0 && dy < 0.0) t += PI_2;
  return t;
}

// The crossing may lie on either side of a. When there is none, wynik is left untouched.
bool TOblSkarpy::PrzeciecieZLinia(const TPunktXY& a, const TPunktXY& b,
                                  const std::vector<TElementTrasyPom>& linia,
                                  TPunktXY& wynik) const {
  bool znaleziono = false;
  double najblizej = 0.0;
  for (size_t i = 1; i < linia.size(); ++i) {
    const TOdcinek o{linia[i - 1].x, linia[i - 1].y, linia[i].x, linia[i].y};
    const TWynikPrzeciecia w = Funkcje.PrzeciecieOdcinkaZProsta(o, a.x, a.y, b.x, b.y);
    if (w.Znaleziono == 0) continue;
    const double odl = Funkcje.Odleglosc(a.x, a.y, w.x, w.y);
    if (!znaleziono || odl < najblizej) {
      znaleziono = true;
      najblizej = odl;
      wynik = TPunktXY{w.x, w.y};
    }
  }
  return znaleziono;
}

// Walks the top line and draws alternately full and half strokes towards the bottom one. The
// length 2.0 only sets the direction, as the crossing is sought along the infinite line.
void TOblSkarpy::KreskujSkarpe(bool zmienny, double rozstaw, double wspolczynnik) const {
  const auto& g = LiniaGornaSkarpy;
  if (g.empty()) return;
  // A spacing of 0 or less (possible from a table or a project file) would never advance.
  if (!(rozstaw >= 0.1)) rozstaw = 0.1;
  double s = g.front().StacjaDo;
  const double calosc = g.back().StacjaDo;
  bool dluga = true;
  double w = 0.0;
  while (s <= calosc) {
    const TPunktXY A = PunktLiniiNaStacji(s);
    const double th = KierunekLiniiNaStacji(s);
    const TPunktXY B{A.x + 2.0 * std::cos(th - PI_POL), A.y + 2.0 * std::sin(th - PI_POL)};
    TPunktXY P;
    if (PrzeciecieZLinia(A, B, LiniaDolnaSkarpy, P)) {
      // The full width is taken before a short stroke is halved, so it governs both the 0.25 limit
      // and the spacing. Without a crossing the previous width stays in force.
      w = Funkcje.Odleglosc(A.x, A.y, P.x, P.y);
      if (!dluga) P = TPunktXY{(A.x + P.x) / 2.0, (A.y + P.y) / 2.0};
      if (w > 0.25) KreskiSkarpy.push_back(KreskaSkarpy{A.x, A.y, P.x, P.y});
    }
    dluga = !dluga;
    if (zmienny) {
      const double krok = wspolczynnik * w;
      // The minimum of 0.5 keeps the walk advancing: with a factor of 0.3, a width of 4 gives 1.2,
      // but a width of 1 gives 0.5.
      s += krok >= 0.5 ? krok : 0.5;
    } else {
      s += rozstaw;
    }
  }
}

// The segments go into the same list as the hatch strokes.
void TOblSkarpy::DodajOdcinkiSkarpy(const std::vector<TElementTrasyPom>& linia) const {
  for (size_t i = 1; i < linia.size(); ++i) {
    KreskiSkarpy.push_back(KreskaSkarpy{linia[i - 1].x, linia[i - 1].y, linia[i].x, linia[i].y});
  }
}

}  // namespace tarvo2
