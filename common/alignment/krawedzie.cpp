/*
 * Lays edges beside a route axis by moving legs sideways and joining them with arcs. The vertex
 * edge and the kerb return share one sideways move, while the edge line takes corners already
 * placed by its caller. Vertex arcs keep the axis arc's centre and angles and change only the
 * radius; the other roundings come from UlozLukStyczny, and where it fails the corner stays
 * unrounded.
 */
#include "common/alignment/krawedzie.h"

#include <cmath>

#include "common/geometry/jezdnia.h"

namespace tras {

void OdcinekRownolegly(const TCechyKrawedzi& c, const geo::Punkt& a, const geo::Punkt& b,
                       double d, geo::Punkt& a2, geo::Punkt& b2) {
  double kat = geo::Azymut(a.x, a.y, b.x, b.y);
  // A leg of no length then counts as running along +x, so d = 2 moves both points by (0, -2).
  if (c.KierunekZeroBezDlugosci && std::fabs(b.x - a.x) < 0.0001 && b.y == a.y) kat = 0.0;
  const double s = std::sin(kat), co = std::cos(kat);
  a2 = geo::Punkt{a.x + d * s, a.y - d * co};
  b2 = geo::Punkt{b.x + d * s, b.y - d * co};
}

namespace {

// The point of a circle at angle t of the turn's convention (right: from +y towards +x).
geo::Punkt PunktOkregu(const geo::Punkt& s, double r, double t, bool prawy) {
  if (prawy) return geo::Punkt{s.x + r * std::sin(t), s.y + r * std::cos(t)};
  return geo::Punkt{s.x + r * std::sin(geo::PI_2 - t), s.y + r * std::cos(geo::PI_2 - t)};
}

}  // namespace

KrawedzPrzyZalomie KrawedzZalomu(const TCechyKrawedzi& c, const ZalomOsi& z, double szer,
                                 double e, const geo::Punkt& naroznik) {
  KrawedzPrzyZalomie k;
  double r = geo::PromienOdsuniety(z.R, z.Prawy, e);
  if (c.PromienPojedynczy) r = static_cast<double>(static_cast<float>(r));
  k.JestLuk = z.JestLuk && (!c.PromienPojedynczy || r > 0.0);
  if (k.JestLuk) {
    k.R = r;
    k.PLK = PunktOkregu(z.Srodek, r, z.KatPoczatku, z.Prawy);
    k.KLK = PunktOkregu(z.Srodek, r, z.KatKonca, z.Prawy);
    k.SLK = PunktOkregu(z.Srodek, r, (z.KatPoczatku + z.KatKonca) / 2.0, z.Prawy);
    // At an unchanged turning angle the tangent and external distance grow with the radius: R =
    // 100 and r = 103 turn T = 40 into 41.2. A zero axis radius gives 0 instead of a division by
    // zero.
    const double skala = z.R != 0.0 ? r / z.R : 0.0;
    k.T = z.T * skala;
    k.B = z.B * skala;
    k.DlugoscLuku = r * (z.KatKonca - z.KatPoczatku);
    k.Wejscie = k.PLK;
    k.Wyjscie = k.KLK;
  } else {
    k.Wejscie = k.Wyjscie = naroznik;
  }
  if (k.JestLuk && z.JestKlotoida) {
    geo::Punkt e1, e2, nic;
    OdcinekRownolegly(c, z.PK1, z.W, szer, e1, nic);
    k.DX1 = (k.PLK.x - z.KK1.x) - (e1.x - z.PK1.x);
    k.DY1 = (k.PLK.y - z.KK1.y) - (e1.y - z.PK1.y);
    // This leg runs from KK2 back to W, against the route, which swaps right and left; negating
    // szer keeps the edge on the same side.
    OdcinekRownolegly(c, z.KK2, z.W, -szer, e2, nic);
    k.DX2 = (k.KLK.x - z.PK2.x) - (e2.x - z.KK2.x);
    k.DY2 = (k.KLK.y - z.PK2.y) - (e2.y - z.KK2.y);
    k.Wejscie = e1;
    k.Wyjscie = e2;
    k.JestKlotoida = true;
  }
  return k;
}

PowrotKraweznika PowrotKraweznikaNaKoncu(const TCechyKrawedzi& c, const TCechyLukuStycznego& f,
                                         const geo::Punkt& start, const geo::Punkt& cel,
                                         double w, double strona, double r) {
  PowrotKraweznika p;
  geo::Punkt k1, k2;
  OdcinekRownolegly(c, start, cel, w, k1, k2);
  p.Koniec = k1;
  if (r < 0.01) return p;
  geo::Punkt g1, g2;
  // Either way g1 lies r + 1 square off k1, the corner to be rounded. A right angle needs a
  // tangent of r, so r = 6 uses 6 m of a 7 m leg.
  if (c.ProwadnicaOdOsi) {
    OdcinekRownolegly(c, start, cel, w + strona * (r + 1.0), g1, g2);
  } else {
    OdcinekRownolegly(c, k1, k2, strona * (r + 1.0), g1, g2);
  }
  p.JestLuk = true;
  // The guide line is square to the kerb line, so a rounding always fits; were it not laid,
  // the kerb would meet the edge square.
  p.Ulozony = UlozLukStyczny(f, g1.x, g1.y, k1.x, k1.y, k2.x, k2.y, r, p.Luk);
  if (p.Ulozony) p.Koniec = p.Luk.KLK;
  return p;
}

void LiniaKrawedzi(const TCechyLukuStycznego& f, const geo::Punkt& S, const geo::Punkt& E,
                   const std::vector<ZmianaKrawedzi>& zmiany, std::vector<OdcinekKrawedzi>& odcinki,
                   std::vector<LukKrawedzi>& luki) {
  geo::Punkt C = S;
  geo::Punkt M = E;
  for (const ZmianaKrawedzi& z : zmiany) {
    const geo::Punkt& B = z.Naroznik;
    M = z.Dalej;
    bool ostro = geo::PunktyWspolliniowe(C.x, C.y, B.x, B.y, M.x, M.y) || z.R < 1.0;
    if (!ostro) {
      LukStyczny l;
      if (UlozLukStyczny(f, C.x, C.y, B.x, B.y, M.x, M.y, z.R, l) &&
          (geo::Odleglosc(C.x, C.y, B.x, B.y) > l.T || geo::Odleglosc(B.x, B.y, M.x, M.y) > l.T)) {
        LukKrawedzi a{l.Srodek, z.R, l.KatPoczatku, l.KatKonca};
        if (!l.Prawy) {
          // Subtracting from PI_2 reverses the order of the angles, so start and end swap to keep
          // the start below the end.
          a.KatPoczatku = geo::PI_2 - l.KatKonca;
          a.KatKonca = geo::PI_2 - l.KatPoczatku;
        }
        if (a.KatPoczatku < 0.0 || a.KatKonca < 0.0) {
          a.KatPoczatku += geo::PI_2;
          a.KatKonca += geo::PI_2;
        }
        odcinki.push_back({C, l.PLK});
        luki.push_back(a);
        // The next corner's incoming leg starts where this rounding ends, so its length check sees
        // only what is left.
        C = l.KLK;
      } else {
        ostro = true;
      }
    }
    if (ostro) {
      odcinki.push_back({C, B});
      C = B;
    }
  }
  // M is the last change's Dalej, or E when there are no changes.
  odcinki.push_back({C, M});
}

}  // namespace tras
