/*
 * Turns a chain of vertices held in the shared TrasaPom into straights and arcs, then answers
 * points, directions and offsets by station. Vertices are appended first; TrasaPomOblicz then
 * checks them, fits the arcs, may bring both ends together and lays the stations, each step
 * relying on what earlier ones stored in TrasaPom. The queries read those stored results, so they
 * need a computed route, and a changed vertex needs a new computation. TrasaPomSprawdzPiki stands
 * outside that sequence and has to be called separately to learn whether neighbouring arcs
 * overlap.
 */
#include "pelago/core/trasa_pom.h"

#include <cmath>
#include <string>

#include "pelago/core/funkcje.h"
#include "pelago/core/funkcje_luki.h"
#include "pelago/core/zmienne.h"

namespace pelago {

void TrasaPomDodajOdcinek(double x, double y, double R) {
  TElementTrasyPom e;
  e.X = x;
  e.Y = y;
  e.Luk.R = R;
  TrasaPom.Dodaj(e);
}

// Works in two passes and keeps the message of the last failure. The second pass also edits the
// route: it zeroes the offending radius yet still answers Ok = 0, so the computation stops this
// time, while a repeated call no longer trips over that vertex.
TWynikWpisu TrasaPomSprawdz() {
  TWynikWpisu w{1, ""};
  const int32_t n = TrasaPom.Ilosc;
  if (n < 2) return TWynikWpisu{0, "Trasa musi składa się z min. 2 wierzchołków"};
  for (int32_t k = 1; k < n; ++k) {
    if (FunkcjeLUKI.Odleglosc(TrasaPom[k - 1].X, TrasaPom[k - 1].Y, TrasaPom[k].X,
                              TrasaPom[k].Y) < 0.1) {
      w.Ok = 0;
      w.Komunikat = "Odległość pomiędzy wierzchołkami musi być większa niż 0.1m. Załom " +
                    std::to_string(k - 1) + " i Załom " + std::to_string(k) + ".";
    }
  }
  // Spacing must hold before slopes are compared, because two vertices at one place define no
  // line.
  if (!w.Komunikat.empty()) return w;
  for (int32_t k = 1; k <= n - 2; ++k) {
    TElementTrasyPom& e = TrasaPom[k];
    const TElementTrasyPom& p = TrasaPom[k - 1];
    const TElementTrasyPom& nx = TrasaPom[k + 1];
    if (!(e.Luk.R > 0.0)) continue;
    // Vertical legs have no usable slope, so they are recognised by X alone; other legs count as
    // one line when their slopes differ by less than 0.001. The vertices (0,0), (10,10),
    // (20,20.005) give 1 and 1.0005, so the middle one loses its radius.
    bool prosta = std::fabs(p.X - e.X) < 0.011 && std::fabs(e.X - nx.X) < 0.011;
    if (!prosta) {
      const double k1 = FunkcjeLUKI.ProstaPrzezPunkty(e.X, e.Y, p.X, p.Y).k;
      const double k2 = FunkcjeLUKI.ProstaPrzezPunkty(nx.X, nx.Y, e.X, e.Y).k;
      prosta = std::fabs(k1 - k2) < 0.001;
    }
    if (prosta) {
      e.Luk.R = 0.0;
      w.Ok = 0;
      w.Komunikat =
          "Nie można wpisywać łuku pomiędzy 3 punkty znajdujące się na jednej prostej! Zmieniam "
          "R=0! Załom " +
          std::to_string(k) + ".";
    }
  }
  return w;
}

// A vertex without a fillet has its arc points collapsed onto itself, so later steps can run from
// one PunktKLK to the next PunktPLK without a special case. The 0.01 limit must match the one in
// TrasaPomPikietaz, or stations and geometry would disagree.
void TrasaPomLuki() {
  const int32_t n = TrasaPom.Ilosc;
  const auto bezLuku = [](TElementTrasyPom& e) {
    e.JestLuk = 0;
    e.Luk.PunktPLK = e.Luk.PunktKLK = e.Luk.PunktSLK = TPunktXY{e.X, e.Y};
  };
  if (n == 0) return;
  bezLuku(TrasaPom[0]);
  for (int32_t k = 1; k <= n - 2; ++k) {
    TElementTrasyPom& e = TrasaPom[k];
    if (!(e.Luk.R > 0.01)) {
      bezLuku(e);
      e.Luk.B = e.Luk.T = e.Luk.L = 0.0;
    } else {
      FunkcjeLUKI.LukStyczny(e.Luk, TrasaPom[k - 1].X, TrasaPom[k - 1].Y, e.X, e.Y,
                             TrasaPom[k + 1].X, TrasaPom[k + 1].Y, e.Luk.R);
      e.JestLuk = 1;
    }
  }
  if (n >= 2) bezLuku(TrasaPom[n - 1]);
}

void TrasaPomPikietaz() {
  const int32_t n = TrasaPom.Ilosc;
  if (n == 0) return;
  TrasaPom[0].PikKoncowy = TrasaPom[0].PikPoczLuku = TrasaPom[0].PikKonLuku = 0.0;
  for (int32_t k = 1; k <= n - 2; ++k) {
    TElementTrasyPom& e = TrasaPom[k];
    const TElementTrasyPom& p = TrasaPom[k - 1];
    // d reaches to the vertex itself, so T is taken off to get the arc's start and L added to get
    // its end. From station 0 with d = 100, T = 20 and L = 31.4 the arc spans 80 to 111.4.
    const double d = FunkcjeLUKI.Odleglosc(p.Luk.PunktKLK.X, p.Luk.PunktKLK.Y, e.X, e.Y);
    if (!(e.Luk.R > 0.01)) {
      e.PikPoczLuku = e.PikKonLuku = p.PikKonLuku + d;
    } else {
      e.PikPoczLuku = p.PikKonLuku + d - e.Luk.T;
      e.PikKonLuku = e.PikPoczLuku + e.Luk.L;
    }
  }
  if (n >= 2) {
    TElementTrasyPom& e = TrasaPom[n - 1];
    const TElementTrasyPom& p = TrasaPom[n - 2];
    e.PikKoncowy =
        p.PikKonLuku + FunkcjeLUKI.Odleglosc(p.Luk.PunktKLK.X, p.Luk.PunktKLK.Y, e.X, e.Y);
    e.PikPoczLuku = e.PikKonLuku = e.PikKoncowy;
  }
}

TWynikWpisu TrasaPomOblicz() {
  TWynikWpisu w = TrasaPomSprawdz();
  if (w.Ok == 0) return w;
  TrasaPomLuki();
  const int32_t n = TrasaPom.Ilosc;
  TElementTrasyPom& a = TrasaPom[0];
  TElementTrasyPom& z = TrasaPom[n - 1];
  const double d = FunkcjeLUKI.Odleglosc(a.X, a.Y, z.X, z.Y);
  // In a ring the arcs beside the two ends share the side between them, so the ends move to its
  // middle only if both B values fit in it. The midpoint lies on both end legs, which keeps the
  // arcs already fitted valid. PunktKLK and PunktPLK must follow, since stations and points are
  // taken from them.
  if (n >= 3 && !(TrasaPom[1].Luk.B + TrasaPom[n - 2].Luk.B > d)) {
    const TPunktXY m{(a.X + z.X) / 2.0, (a.Y + z.Y) / 2.0};
    a.X = m.X;
    a.Y = m.Y;
    a.Luk.PunktKLK = m;
    z.X = m.X;
    z.Y = m.Y;
    z.Luk.PunktPLK = m;
  }
  TrasaPomPikietaz();
  w.Komunikat = "Obliczono trasę (" + std::to_string(n) + ").";
  return w;
}

TWynikWpisu TrasaPomSprawdzPiki() {
  TWynikWpisu w{1, "Piki OK."};
  for (int32_t k = 1; k < TrasaPom.Ilosc; ++k) {
    if (TrasaPom[k].PikPoczLuku < TrasaPom[k - 1].PikKonLuku) {
      w.Ok = 0;
      w.Komunikat = "Zachodzi luk " + std::to_string(k - 1) + "  oraz " + std::to_string(k);
    }
  }
  return w;
}

TPunktXY TrasaPomPunktNaPik(double s) {
  const int32_t n = TrasaPom.Ilosc;
  if (n == 0) return TPunktXY{-999.0, -999.0};
  TPunktXY p;
  const double dl = TrasaPom[n - 1].PikKonLuku;
  // The negated comparison also sends a NaN station to 0.
  if (!(s > 0.0)) s = 0.0;
  if (!(s < dl)) s = dl - 0.001;
  for (int32_t k = 0; k < n; ++k) {
    const TElementTrasyPom& e = TrasaPom[k];
    // Arc ends are left to the straights below, whose bounds are closed; the strict test also
    // keeps a zero-length arc out of the division.
    if (e.JestLuk == 1 && e.PikPoczLuku < s && s < e.PikKonLuku) {
      const TLukStyczny& l = e.Luk;
      const double t = l.KatPoczatkowy + (l.KatKoncowy - l.KatPoczatkowy) *
                                             (s - e.PikPoczLuku) / (e.PikKonLuku - e.PikPoczLuku);
      p = l.ZwrotPrawy == 1 ? FunkcjeLUKI.PunktNaOkreguWprost(l.XS, l.YS, l.R, t)
                            : FunkcjeLUKI.PunktNaOkregu(l.XS, l.YS, l.R, t);
    }
  }
  for (int32_t k = 1; k < n; ++k) {
    const TElementTrasyPom& a = TrasaPom[k - 1];
    const TElementTrasyPom& b = TrasaPom[k];
    if (a.PikKonLuku <= s && s <= b.PikPoczLuku) {
      const double dd = b.PikPoczLuku - a.PikKonLuku;
      const double t = dd != 0.0 ? (s - a.PikKonLuku) / dd : 0.0;
      p = TPunktXY{a.Luk.PunktKLK.X + t * (b.Luk.PunktPLK.X - a.Luk.PunktKLK.X),
                   a.Luk.PunktKLK.Y + t * (b.Luk.PunktPLK.Y - a.Luk.PunktKLK.Y)};
    }
  }
  return p;
}

double TrasaPomAzymutNaPik(double s) {
  const int32_t n = TrasaPom.Ilosc;
  if (n < 2) return 0.0;
  const double dl = TrasaPom[n - 1].PikKonLuku;
  TPunktXY a, b;
  // Close to an end the whole first or last leg gives the direction; elsewhere a short chord does.
  // At s = 0.045 the rear probe is held at 0, which merely shortens the chord.
  if (s < 0.04) {
    a = TPunktXY{TrasaPom[0].X, TrasaPom[0].Y};
    b = TPunktXY{TrasaPom[1].X, TrasaPom[1].Y};
  } else if (s <= dl - 0.04) {
    a = TrasaPomPunktNaPik(s - 0.05);
    b = TrasaPomPunktNaPik(s + 0.05);
  } else {
    a = TPunktXY{TrasaPom[n - 2].X, TrasaPom[n - 2].Y};
    b = TPunktXY{TrasaPom[n - 1].X, TrasaPom[n - 1].Y};
  }
  const double d1 = b.X - a.X, d2 = b.Y - a.Y;
  if (!(std::fabs(d1) > 0.001)) return d2 >= 0.0 ? kPI2 : k3PI2;
  double t = std::atan(d2 / d1);
  if (!std::isfinite(t)) return 0.0;
  // atan covers only half a turn, so the signs restore the quadrant within 0 to 2 pi: d1 = -1, d2
  // = 1 gives -pi/4 + pi = 3pi/4.
  if (d1 < 0.0) t += kPI;
  else if (d1 > 0.0 && d2 < 0.0) t += k2PI;
  return t;
}

TPunktXY TrasaPomPunktOdsuniety(double s, double o) {
  const TPunktXY p = TrasaPomPunktNaPik(s);
  const double a = TrasaPomAzymutNaPik(s);
  // The offset is laid off as if the route ran along +X, then turned about the axis point: from
  // (10,5) with o = 3, direction 0 gives (10,2) and a quarter turn gives (13,5).
  return Funkcje.ObrocPunkt(p.X, p.Y - o, p.X, p.Y, a);
}

void TrasaPomOdcinekPoprzeczny(double s, double o1, double o2, TPunktXY& p1, TPunktXY& p2) {
  const TPunktXY p = TrasaPomPunktNaPik(s);
  const double a = TrasaPomAzymutNaPik(s);
  p1 = Funkcje.ObrocPunkt(p.X, p.Y - o2, p.X, p.Y, a);
  p2 = Funkcje.ObrocPunkt(p.X, p.Y - o1, p.X, p.Y, a);
}

}  // namespace pelago
