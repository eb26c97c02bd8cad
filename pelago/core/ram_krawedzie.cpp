// The carriageway edge (kerb) lines of the route: the edge arcs of the curved vertices, the end
// pieces at the route start and end, and the edge lines along the straights with the break points
// of the edge-offset lists.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "common/alignment/krawedzie.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/funkcje_luki.h"
#include "pelago/core/ram_obl.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/zmienne.h"

namespace pelago {

namespace {

TPunktXY Pkt(const geo::Punkt& p) { return TPunktXY{p.x, p.y}; }
geo::Punkt Geo(const TPunktXY& p) { return geo::Punkt{p.X, p.Y}; }


// The corner of the legs P->V and V->N moved by w. Two legs on one line have no corner: the
// vertex moved sideways by w.
TPunktXY Naroznik(const TZalomTrasy& z, double w, double xp, double yp, double xn, double yn) {
  // The leg ends at the vertex, so the second end of its moved copy is the vertex moved sideways;
  // the collinear case below relies on this direction.
  const TOdcinek a{xp, yp, z.X, z.Y};
  if (Funkcje.PunktyWspolliniowe(xp, yp, z.X, z.Y, xn, yn)) {
    const TOdcinek pa = Funkcje.OdcinekRownolegly(a, w);
    return TPunktXY{pa.X2, pa.Y2};
  }
  // Reached only when the legs turn, so the two moved lines are not parallel and have a crossing
  // to take.
  const TWynikPrzeciecia p =
      Funkcje.PrzeciecieOdcinkowRownoleglych(a, TOdcinek{z.X, z.Y, xn, yn}, w);
  return TPunktXY{p.X, p.Y};
}

}  // namespace

// Pelago's edges: the radius of an edge arc a Single, and no arc where the inner offset leaves
// none above 0; a leg of no length has the shared azimuth's direction; the guide line of a kerb
// return moved from the kerb line.
const tras::TCechyKrawedzi& CechyKrawedzi() {
  // Static, so the returned reference stays valid for the whole run and every call gives the same
  // object.
  static constexpr tras::TCechyKrawedzi c{
    .PromienPojedynczy = true, .KierunekZeroBezDlugosci = false, .ProwadnicaOdOsi = false};
  return c;
}

void TOblRAM::DodajOdcinekKrawedzi(const TOdcinekKrawedzi& o) const {
  OdcinkiKrawedzi.push_back(o);
}
void TOblRAM::DodajLukKrawedzi(const TLukKrawedzi& l) const { LukiKrawedzi.push_back(l); }

// Fills k, the edge record of one vertex, from the axis vertex z. The offset w is signed:
// ObliczKrawedzie passes the left side as negative and the right as positive, and p, the extra
// offset, with the sign of its side. The sum w + p is formed from floats and only then widened.
// The neighbours P and N serve only to find the corner handed over for the case without an arc.
void TOblRAM::KrawedzZalomu(const TZalomTrasy& z, TKrawedzZalomu& k, float w, float p, double xp,
                            double yp, double xn, double yn) const {
  k.X = z.X;
  k.Y = z.Y;
  tras::ZalomOsi o;
  o.W = geo::Punkt{z.X, z.Y};
  o.JestLuk = z.JestLuk != 0;
  o.JestKlotoida = z.JestKlotoida != 0;
  o.Prawy = z.ZwrotPrawy != 0;
  o.R = z.R;
  o.T = z.T;
  o.B = z.B;
  o.Srodek = geo::Punkt{z.XS, z.YS};
  o.KatPoczatku = z.KatPoczatkowy;
  o.KatKonca = z.KatKoncowy;
  o.PK1 = Geo(z.PunktPK1);
  o.KK1 = Geo(z.PunktKK1);
  o.PK2 = Geo(z.PunktPK2);
  o.KK2 = Geo(z.PunktKK2);
  // An inner offset as large as the radius leaves no edge arc: the edge takes the corner of the
  // moved legs instead.
  const tras::KrawedzPrzyZalomie e = tras::KrawedzZalomu(
      CechyKrawedzi(), o, w, static_cast<double>(w + p), Geo(Naroznik(z, w, xp, yp, xn, yn)));
  if (e.JestLuk) {
    TLukStyczny& luk = k.Luk;
    luk.Etykieta = z.Etykieta;
    luk.Cwiartka = z.Cwiartka;
    // The edge arc is concentric with the axis arc, so centre and angles are taken over from z;
    // only the tangent points, T, B, radius and length differ and come from e.
    luk.XS = z.XS;
    luk.YS = z.YS;
    luk.Gamma = z.Gamma;
    luk.KatPoczatkowy = z.KatPoczatkowy;
    luk.KatKoncowy = z.KatKoncowy;
    luk.ZwrotPrawy = z.ZwrotPrawy;
    luk.PunktPLK = Pkt(e.PLK);
    luk.PunktKLK = Pkt(e.KLK);
    luk.PunktSLK = Pkt(e.SLK);
    luk.T = e.T;
    luk.B = e.B;
    luk.R = e.R;
    luk.L = e.DlugoscLuku;
    k.JestLuk = 1;
  } else {
    // Only the radius is cleared here. The other fields of k.Luk keep what they held before, so a
    // reader must check JestLuk first.
    k.JestLuk = 0;
    k.Luk.R = 0.0;
  }
  k.PunktWej = Pkt(e.Wejscie);
  k.PunktWyj = Pkt(e.Wyjscie);
  k.JestKlotoida = e.JestKlotoida ? 1 : 0;
  k.A1 = e.JestKlotoida ? static_cast<float>(z.Klotoida1.A) : 0.0f;
  k.A2 = e.JestKlotoida ? static_cast<float>(z.Klotoida2.A) : 0.0f;
  k.PrzesWejX = static_cast<float>(e.DX1);
  k.PrzesWejY = static_cast<float>(e.DY1);
  k.PrzesWyjX = static_cast<float>(e.DX2);
  k.PrzesWyjY = static_cast<float>(e.DY2);
}

// Computes the edges at the inner vertices 1 to n - 2 for both sides. The first and last records
// are only made room for; KoncowkiKrawedzi sets their end pieces. With fewer than three vertices
// the loop does nothing.
void TOblRAM::ObliczKrawedzie() const {
  const int32_t n = ZalomyTrasy.Ilosc;
  const TDaneUstawieniaTrasy& d = DaneUstawieniaTrasy;
  KrawedzL.resize(static_cast<std::size_t>(n));
  KrawedzP.resize(static_cast<std::size_t>(n));
  for (int32_t i = 1; i <= n - 2; ++i) {
    const TZalomTrasy& z = ZalomyTrasy[i];
    // One width serves the whole vertex, the one at the station where its curve begins.
    const float pik = static_cast<float>(z.PikPK1);
    float wL = -SzerokoscJezdniL(pik);
    float wP = SzerokoscJezdniP(pik);
    // A width under 0.1 is raised to 0.1 on its own side, so the edge never falls onto the axis: a
    // left width of 0.04 gives -0.04 and then -0.1.
    if (std::fabs(wL) < 0.1f) wL = -0.1f;
    if (std::fabs(wP) < 0.1f) wP = 0.1f;
    float pL = -d.PoszL, pP = d.PoszP;
    // The route's extra offsets hold unless the vertex has its own; -1000 marks a side without
    // one. With a left width of 3.5 and an own PoszL of 0.5, wL is -3.5, pL is -0.5 and their sum
    // -4.0. The bound check covers a ZalomyDane shorter than the vertex list.
    if (i < static_cast<int32_t>(ZalomyDane.size())) {
      const TZalomDane& zd = ZalomyDane[static_cast<std::size_t>(i)];
      if (zd.PoszL != -1000.0f) pL = -zd.PoszL;
      if (zd.PoszP != -1000.0f) pP = zd.PoszP;
    }
    const TZalomTrasy& a = ZalomyTrasy[i - 1];
    const TZalomTrasy& b = ZalomyTrasy[i + 1];
    KrawedzZalomu(z, KrawedzL[static_cast<std::size_t>(i)], wL, pL, a.X, a.Y, b.X, b.Y);
    KrawedzZalomu(z, KrawedzP[static_cast<std::size_t>(i)], wP, pP, a.X, a.Y, b.X, b.Y);
  }
}

// Sets the edge ends at the route's start and end. It needs both lists already sized to the vertex
// count, so it runs after ObliczKrawedzie. Of Krawezniki, items 0 and 3 shift the start and end
// along the axis, 1 and 4 are the left radii, 2 and 5 the right ones.
void TOblRAM::KoncowkiKrawedzi() const {
  const int32_t n = ZalomyTrasy.Ilosc;
  if (n < 2 || static_cast<int32_t>(KrawedzL.size()) < n ||
      static_cast<int32_t>(KrawedzP.size()) < n) {
    return;
  }
  const TDaneUstawieniaTrasy& d = DaneUstawieniaTrasy;
  const double aL = d.SzerL, aP = d.SzerP;
  const auto& kr = d.Krawezniki;
  // One end piece: the edge moved off the base, turning outwards with a rounding of radius r.
  const auto koniec = [](const TOdcinek& baza, double odsun, double r, double strona,
                         TKrawedzZalomu& k, TPunktXY& punkt) {
    const tras::PowrotKraweznika p = tras::PowrotKraweznikaNaKoncu(
        CechyKrawedzi(), CechyLukuStycznego(), geo::Punkt{baza.X1, baza.Y1},
        geo::Punkt{baza.X2, baza.Y2}, odsun, strona, r);
    k.JestKlotoida = 0;
    k.JestLuk = p.JestLuk ? 1 : 0;
    if (p.JestLuk) {
      // Emptied first, so that no value of an earlier computation remains when the arc could not
      // be laid out.
      k.Luk = TLukStyczny{};
      if (p.Ulozony) KopiujLukStyczny(p.Luk, r, k.Luk);
    }
    punkt = Pkt(p.Koniec);
  };
  const TZalomTrasy& v0 = ZalomyTrasy[0];
  const TZalomTrasy& v1 = ZalomyTrasy[1];
  TPunktXY s0{v0.X, v0.Y};
  const double dl0 = Funkcje.Odleglosc(v0.X, v0.Y, v1.X, v1.Y);
  // Moves the start along the first leg: with kr[0] = 5 and a leg from (0, 0) to (100, 0), s0
  // becomes (5, 0). The length check prevents a division by zero.
  if (kr[0] > 0.01f && dl0 > 0.0) {
    s0.X = v0.X + (v1.X - v0.X) * kr[0] / dl0;
    s0.Y = v0.Y + (v1.Y - v0.Y) * kr[0] / dl0;
  }
  const TOdcinek bazaP{s0.X, s0.Y, v1.X, v1.Y};
  koniec(bazaP, -aL, kr[1], -1.0, KrawedzL.front(), KrawedzL.front().PunktWyj);
  koniec(bazaP, aP, kr[2], 1.0, KrawedzP.front(), KrawedzP.front().PunktWyj);

  const TZalomTrasy& vn = ZalomyTrasy[n - 1];
  const TZalomTrasy& vm = ZalomyTrasy[n - 2];
  TPunktXY sn{vn.X, vn.Y};
  const double dln = Funkcje.Odleglosc(vn.X, vn.Y, vm.X, vm.Y);
  if (kr[3] > 0.01f && dln > 0.0) {
    sn.X = vn.X - (vn.X - vm.X) * kr[3] / dln;
    sn.Y = vn.Y - (vn.Y - vm.Y) * kr[3] / dln;
  }
  // This base runs from the end back into the route, so left and right change places: the left
  // edge takes the positive offset here, the negative one at the start.
  const TOdcinek bazaK{sn.X, sn.Y, vm.X, vm.Y};
  koniec(bazaK, aL, kr[4], 1.0, KrawedzL.back(), KrawedzL.back().PunktWej);
  koniec(bazaK, -aP, kr[5], -1.0, KrawedzP.back(), KrawedzP.back().PunktWej);
}

// Rebuilds both result lists from empty, side by side and leg by leg. Leg i runs from the end of
// the curve at vertex i - 1 to the start of the curve at vertex i.
void TOblRAM::BudujKrawedzieProstych() const {
  OdcinkiKrawedzi.clear();
  LukiKrawedzi.clear();
  const int32_t n = ZalomyTrasy.Ilosc;
  const auto& kr = DaneUstawieniaTrasy.Krawezniki;
  for (int strona = 0; strona < 2; ++strona) {
    const bool lewa = strona == 0;
    // Offsets here are positive on both sides; sigma puts them left or right of the axis along the
    // normal (nx, ny).
    const double sigma = lewa ? 1.0 : -1.0;
    const std::vector<TOdKrawWpis>& lista = lewa ? OdKrawL : OdKrawP;
    const auto szer = [&](float x) {
      return static_cast<double>(lewa ? SzerokoscJezdniL(x) : SzerokoscJezdniP(x));
    };
    for (int32_t i = 1; i <= n - 1; ++i) {
      float s = static_cast<float>(ZalomyTrasy[i - 1].PikKK2);
      float e = static_cast<float>(ZalomyTrasy[i].PikPK1);
      // The end pieces take up the outer legs' ends: with kr[0] = 5 and kr[1] = 6 the left edge
      // starts 11 further on. With two vertices both cuts fall on the same leg.
      if (i == 1) s += kr[0] + (lewa ? kr[1] : kr[2]);
      if (i == n - 1) e -= kr[3] + (lewa ? kr[4] : kr[5]);
      const auto przed = [](float x) {
        return [x](const TOdKrawWpis& w) { return w.Pik <= x; };
      };
      // Selects the entries with s < Pik <= e; the list must be sorted by Pik. For s = 100, e =
      // 200 and entries at 100, 150, 200 and 250, k0 is 1 and k1 is 3, which leaves 150 and 200.
      const auto k0 = static_cast<std::size_t>(
          std::partition_point(lista.begin(), lista.end(), przed(s)) - lista.begin());
      const auto k1 = static_cast<std::size_t>(
          std::partition_point(lista.begin(), lista.end(), przed(e)) - lista.begin());
      // The axis is straight between s and e, so one direction, read at the middle and away from
      // the curves, gives the normal for every point of the leg.
      const double alfa = OblTrasa.AzymutTrasyNaPik((static_cast<double>(s) + e) / 2.0);
      const double nx = std::cos(alfa + 1.570796327), ny = std::sin(alfa + 1.570796327);
      const auto naOsi = [&](double pik, double odl) {
        // Station queries stay 1 mm inside the route; the edges begin and end at its very ends.
        TPunktXY p;
        if (static_cast<float>(pik) <= DaneUstawieniaTrasy.PikPocz)
          p = TPunktXY{ZalomyTrasy[0].X, ZalomyTrasy[0].Y};
        else if (static_cast<float>(pik) >= DaneUstawieniaTrasy.PikKon)
          p = TPunktXY{ZalomyTrasy[n - 1].X, ZalomyTrasy[n - 1].Y};
        else
          p = OblTrasa.PunktTrasyNaPik(pik);
        return TPunktXY{p.X + sigma * odl * nx, p.Y + sigma * odl * ny};
      };
      // The widths are read 0.01 inside the leg, while the points lie at s and e themselves.
      const TPunktXY S = naOsi(s, szer(s + 0.01f));
      const TPunktXY E = naOsi(e, szer(e - 0.01f));
      std::vector<tras::ZmianaKrawedzi> zmiany;
      for (std::size_t k = k0; k < k1; ++k) {
        const TOdKrawWpis& w = lista[k];
        tras::ZmianaKrawedzi z;
        z.Naroznik = Geo(naOsi(w.Pik, w.Odsuniecie));
        // A second point that gives the edge's direction after the change: the last change's
        // station at this entry's offset. For changes at 120, 150 and 180 the first two both look
        // to 180. The last would meet its own corner there, so it runs to E.
        z.Dalej = Geo(k + 1 == k1 ? E : naOsi(lista[k1 - 1].Pik, w.Odsuniecie));
        z.R = w.R;
        zmiany.push_back(z);
      }
      std::vector<tras::OdcinekKrawedzi> odcinki;
      std::vector<tras::LukKrawedzi> luki;
      tras::LiniaKrawedzi(CechyLukuStycznego(), Geo(S), Geo(E), zmiany, odcinki, luki);
      for (const tras::OdcinekKrawedzi& o : odcinki) DodajOdcinekKrawedzi({o.A.x, o.A.y, o.B.x, o.B.y});
      for (const tras::LukKrawedzi& l : luki) {
        DodajLukKrawedzi({l.Srodek.x, l.Srodek.y, l.R, l.KatPoczatku, l.KatKonca});
      }
    }
  }
}

// The order matters: ObliczKrawedzie sizes the edge lists, and KoncowkiKrawedzi returns without
// effect while they are shorter than the vertex list.
void TOblRAM::KrawedzieIRampy() const {
  ObliczKrawedzie();
  KoncowkiKrawedzi();
  if (KrawedzL.size() > 1 || KrawedzP.size() > 1) BudujKrawedzieProstych();
  ObliczRampy();
}

}  // namespace pelago
