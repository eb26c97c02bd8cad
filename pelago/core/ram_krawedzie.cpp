// The carriageway edge (kerb) lines of the route: the edge arcs of the curved vertices, the end
// pieces at the route start and end, and the edge lines along the straights with the break points
// of the edge-offset lists.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "common/geometry/jezdnia.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/funkcje_luki.h"
#include "pelago/core/ram_obl.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/zmienne.h"

namespace pelago {

namespace {

constexpr double kPelnyKat = 6.283185308;

TPunktXY Poczatek(const TOdcinek& o) { return TPunktXY{o.X1, o.Y1}; }

// The corner of the legs P->V and V->N moved by w. Two legs on one line have no corner: the
// vertex moved sideways by w.
TPunktXY Naroznik(const TZalomTrasy& z, double w, double xp, double yp, double xn, double yn) {
  const TOdcinek a{xp, yp, z.X, z.Y};
  if (Funkcje.PunktyWspolliniowe(xp, yp, z.X, z.Y, xn, yn)) {
    const TOdcinek pa = Funkcje.OdcinekRownolegly(a, w);
    return TPunktXY{pa.X2, pa.Y2};
  }
  const TWynikPrzeciecia p =
      Funkcje.PrzeciecieOdcinkowRownoleglych(a, TOdcinek{z.X, z.Y, xn, yn}, w);
  return TPunktXY{p.X, p.Y};
}

float PromienOdsuniety(const TZalomTrasy& z, float d) {
  return static_cast<float>(geo::PromienOdsuniety(z.R, z.ZwrotPrawy != 0, d));
}

}  // namespace

void TOblRAM::DodajOdcinekKrawedzi(const TOdcinekKrawedzi& o) const {
  OdcinkiKrawedzi.push_back(o);
}
void TOblRAM::DodajLukKrawedzi(const TLukKrawedzi& l) const { LukiKrawedzi.push_back(l); }

void TOblRAM::OdsunLuk(const TZalomTrasy& z, TLukStyczny& luk, float d) const {
  const double r = static_cast<double>(PromienOdsuniety(z, d));
  luk.Etykieta = z.Etykieta;
  luk.Cwiartka = z.Cwiartka;
  luk.XS = z.XS;
  luk.YS = z.YS;
  luk.Gamma = z.Gamma;
  luk.KatPoczatkowy = z.KatPoczatkowy;
  luk.KatKoncowy = z.KatKoncowy;
  luk.ZwrotPrawy = z.ZwrotPrawy;
  const auto punkt = [&](double kat) {
    return z.ZwrotPrawy ? FunkcjeLUKI.PunktNaOkreguWprost(z.XS, z.YS, r, kat)
                        : FunkcjeLUKI.PunktNaOkregu(z.XS, z.YS, r, kat);
  };
  luk.PunktPLK = punkt(z.KatPoczatkowy);
  luk.PunktKLK = punkt(z.KatKoncowy);
  luk.PunktSLK = punkt((z.KatPoczatkowy + z.KatKoncowy) / 2.0);
  const double skala = z.R != 0.0 ? r / z.R : 0.0;
  luk.T = z.T * skala;
  luk.B = z.B * skala;
  luk.R = r;
  luk.L = (z.KatKoncowy - z.KatPoczatkowy) * r;
}

void TOblRAM::KrawedzZalomu(const TZalomTrasy& z, TKrawedzZalomu& k, float w, float p, double xp,
                            double yp, double xn, double yn) const {
  k.X = z.X;
  k.Y = z.Y;
  // An inner offset as large as the radius leaves no edge arc: the edge takes the corner of the
  // moved legs instead.
  const bool luk = z.JestLuk && PromienOdsuniety(z, w + p) > 0.0f;
  if (luk) {
    OdsunLuk(z, k.Luk, w + p);
    k.JestLuk = 1;
    k.PunktWej = k.Luk.PunktPLK;
    k.PunktWyj = k.Luk.PunktKLK;
  } else {
    k.JestLuk = 0;
    k.Luk.R = 0.0;
    k.PunktWej = k.PunktWyj = Naroznik(z, w, xp, yp, xn, yn);
  }
  if (luk && z.JestKlotoida) {
    const TPunktXY e1 =
        Poczatek(Funkcje.OdcinekRownolegly(TOdcinek{z.PunktPK1.X, z.PunktPK1.Y, z.X, z.Y}, w));
    k.PrzesWejX = static_cast<float>(k.Luk.PunktPLK.X - z.PunktKK1.X - (e1.X - z.PunktPK1.X));
    k.PrzesWejY = static_cast<float>(k.Luk.PunktPLK.Y - z.PunktKK1.Y - (e1.Y - z.PunktPK1.Y));
    k.A1 = static_cast<float>(z.Klotoida1.A);
    k.PunktWej = e1;
    const TPunktXY e2 =
        Poczatek(Funkcje.OdcinekRownolegly(TOdcinek{z.PunktKK2.X, z.PunktKK2.Y, z.X, z.Y}, -w));
    k.PrzesWyjX = static_cast<float>(k.Luk.PunktKLK.X - z.PunktPK2.X - (e2.X - z.PunktKK2.X));
    k.PrzesWyjY = static_cast<float>(k.Luk.PunktKLK.Y - z.PunktPK2.Y - (e2.Y - z.PunktKK2.Y));
    k.A2 = static_cast<float>(z.Klotoida2.A);
    k.PunktWyj = e2;
    k.JestKlotoida = 1;
  } else {
    k.JestKlotoida = 0;
    k.A1 = k.A2 = 0.0f;
    k.PrzesWejX = k.PrzesWejY = k.PrzesWyjX = k.PrzesWyjY = 0.0f;
  }
}

void TOblRAM::ObliczKrawedzie() const {
  const int32_t n = ZalomyTrasy.Ilosc;
  const TDaneUstawieniaTrasy& d = DaneUstawieniaTrasy;
  KrawedzL.resize(static_cast<std::size_t>(n));
  KrawedzP.resize(static_cast<std::size_t>(n));
  for (int32_t i = 1; i <= n - 2; ++i) {
    const TZalomTrasy& z = ZalomyTrasy[i];
    const float pik = static_cast<float>(z.PikPK1);
    float wL = -SzerokoscJezdniL(pik);
    float wP = SzerokoscJezdniP(pik);
    if (std::fabs(wL) < 0.1f) wL = -0.1f;
    if (std::fabs(wP) < 0.1f) wP = 0.1f;
    float pL = -d.PoszL, pP = d.PoszP;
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
    const TOdcinek kraw = Funkcje.OdcinekRownolegly(baza, odsun);
    k.JestKlotoida = 0;
    if (r < 0.01) {
      k.JestLuk = 0;
      punkt = Poczatek(kraw);
      return;
    }
    const TOdcinek prowadz = Funkcje.OdcinekRownolegly(kraw, strona * (r + 1.0));
    TLukStyczny luk;
    FunkcjeLUKI.LukStyczny(luk, prowadz.X1, prowadz.Y1, kraw.X1, kraw.Y1, kraw.X2, kraw.Y2, r);
    k.Luk = luk;
    punkt = luk.PunktKLK;
    k.JestLuk = 1;
  };
  const TZalomTrasy& v0 = ZalomyTrasy[0];
  const TZalomTrasy& v1 = ZalomyTrasy[1];
  TPunktXY s0{v0.X, v0.Y};
  const double dl0 = Funkcje.Odleglosc(v0.X, v0.Y, v1.X, v1.Y);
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
  const TOdcinek bazaK{sn.X, sn.Y, vm.X, vm.Y};
  koniec(bazaK, aL, kr[4], 1.0, KrawedzL.back(), KrawedzL.back().PunktWej);
  koniec(bazaK, -aP, kr[5], -1.0, KrawedzP.back(), KrawedzP.back().PunktWej);
}

void TOblRAM::BudujKrawedzieProstych() const {
  OdcinkiKrawedzi.clear();
  LukiKrawedzi.clear();
  const int32_t n = ZalomyTrasy.Ilosc;
  const auto& kr = DaneUstawieniaTrasy.Krawezniki;
  for (int strona = 0; strona < 2; ++strona) {
    const bool lewa = strona == 0;
    const double sigma = lewa ? 1.0 : -1.0;
    const std::vector<TOdKrawWpis>& lista = lewa ? OdKrawL : OdKrawP;
    const auto szer = [&](float x) {
      return static_cast<double>(lewa ? SzerokoscJezdniL(x) : SzerokoscJezdniP(x));
    };
    for (int32_t i = 1; i <= n - 1; ++i) {
      float s = static_cast<float>(ZalomyTrasy[i - 1].PikKK2);
      float e = static_cast<float>(ZalomyTrasy[i].PikPK1);
      if (i == 1) s += kr[0] + (lewa ? kr[1] : kr[2]);
      if (i == n - 1) e -= kr[3] + (lewa ? kr[4] : kr[5]);
      const auto przed = [](float x) {
        return [x](const TOdKrawWpis& w) { return w.Pik <= x; };
      };
      const auto k0 = static_cast<std::size_t>(
          std::partition_point(lista.begin(), lista.end(), przed(s)) - lista.begin());
      const auto k1 = static_cast<std::size_t>(
          std::partition_point(lista.begin(), lista.end(), przed(e)) - lista.begin());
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
      const TPunktXY S = naOsi(s, szer(s + 0.01f));
      const TPunktXY E = naOsi(e, szer(e - 0.01f));
      if (k0 >= k1) {
        DodajOdcinekKrawedzi({S.X, S.Y, E.X, E.Y});
        continue;
      }
      TPunktXY C = S;
      TOdcinekKrawedzi oczekujacy{};
      for (std::size_t k = k0; k < k1; ++k) {
        const TOdKrawWpis& w = lista[k];
        const TPunktXY B = naOsi(w.Pik, w.Odsuniecie);
        const TPunktXY M = k + 1 == k1 ? E : naOsi(lista[k1 - 1].Pik, w.Odsuniecie);
        bool ostro = Funkcje.PunktyWspolliniowe(C.X, C.Y, B.X, B.Y, M.X, M.Y) || w.R < 1.0f;
        if (!ostro) {
          TLukStyczny f;
          FunkcjeLUKI.LukStyczny(f, C.X, C.Y, B.X, B.Y, M.X, M.Y, w.R);
          if (Funkcje.Odleglosc(C.X, C.Y, B.X, B.Y) > f.T ||
              Funkcje.Odleglosc(B.X, B.Y, M.X, M.Y) > f.T) {
            double k1a = f.KatPoczatkowy, k2a = f.KatKoncowy;
            if (!f.ZwrotPrawy) {
              k1a = kPelnyKat - f.KatKoncowy;
              k2a = kPelnyKat - f.KatPoczatkowy;
            }
            if (k1a < 0.0 || k2a < 0.0) {
              k1a += kPelnyKat;
              k2a += kPelnyKat;
            }
            DodajOdcinekKrawedzi({C.X, C.Y, f.PunktPLK.X, f.PunktPLK.Y});
            DodajLukKrawedzi({f.XS, f.YS, f.R, k1a, k2a});
            C = f.PunktKLK;
            oczekujacy = {C.X, C.Y, M.X, M.Y};
          } else {
            ostro = true;
          }
        }
        if (ostro) {
          DodajOdcinekKrawedzi({C.X, C.Y, B.X, B.Y});
          C = B;
          oczekujacy = {B.X, B.Y, M.X, M.Y};
        }
      }
      DodajOdcinekKrawedzi(oczekujacy);
    }
  }
}

void TOblRAM::KrawedzieIRampy() const {
  ObliczKrawedzie();
  KoncowkiKrawedzi();
  if (KrawedzL.size() > 1 || KrawedzP.size() > 1) BudujKrawedzieProstych();
  ObliczRampy();
}

}  // namespace pelago
