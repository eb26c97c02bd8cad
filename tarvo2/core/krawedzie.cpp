// Route edges: the edge curve at every vertex, the kerb returns at the route ends and the kerb
// lines along the straights.
#include <cmath>

#include "common/geometry/jezdnia.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/klotka.h"
#include "tarvo2/core/krawedzie_luk.h"
#include "tarvo2/core/stale.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_szer.h"

namespace tarvo2 {

std::vector<TOdcinek> KraweznikOdcinki;
std::vector<TLukOkregu> KraweznikLuki;

void ResetujKrawezniki() {
  KraweznikOdcinki.clear();
  KraweznikLuki.clear();
}

namespace {

TPunktXY Poczatek(const TOdcinek& o) { return TPunktXY{o.x1, o.y1}; }
TPunktXY Koniec(const TOdcinek& o) { return TPunktXY{o.x2, o.y2}; }

// Width at a curve: at least 0.1 in magnitude, with the side's sign.
double SzerokoscMin(double w, double znak) {
  const double a = std::fabs(w) < 0.1 ? 0.1 : std::fabs(w);
  return znak * a;
}

// Point at distance d from a toward b (a itself when d <= 0.01).
TPunktXY PunktOdsuniety(const TPunktXY& a, const TPunktXY& b, double d) {
  if (d <= 0.01) return a;
  const double dl = Funkcje.Odleglosc(a.x, a.y, b.x, b.y);
  if (dl <= 0.0) return a;
  return TPunktXY{a.x + (b.x - a.x) * d / dl, a.y + (b.y - a.y) * d / dl};
}

// Kerb return at one route end: the leg from `start` toward `cel` moved sideways by w; with a
// radius the fillet between the perpendicular from the outer line and the edge line.
// Returns the point where the kerb meets the edge line.
TPunktXY PowrotKraweznika(TKrawedzZalomu& k, const TPunktXY& start, const TPunktXY& cel,
                          double w, double r) {
  const TOdcinek noga{start.x, start.y, cel.x, cel.y};
  const TOdcinek kraw = Funkcje.OdcinekRownolegly(noga, w);
  k.JestKlotoida = 0;
  k.A1 = k.A2 = 0.0f;
  if (r < 0.01) {
    k.JestLuk = 0;
    k.Luk.R = 0.0f;
    return Poczatek(kraw);
  }
  const double dalej = w < 0.0 ? w - (r + 1.0) : w + (r + 1.0);
  const TOdcinek zew = Funkcje.OdcinekRownolegly(noga, dalej);
  TLukZalomu luk;
  ZaokraglenieNaroznika(luk, zew.x1, zew.y1, kraw.x1, kraw.y1, kraw.x2, kraw.y2, r);
  k.Luk = luk;
  k.JestLuk = 1;
  return luk.PunktKLK;
}

// Restores the two route points that the kerb lines overwrite, on every way out.
class PrzywrocKonceTrasy {
 public:
  PrzywrocKonceTrasy() = default;
  ~PrzywrocKonceTrasy() {
    if (ZalomyTrasy.empty()) return;
    TZalomTrasy& a = ZalomyTrasy.front();
    a.PunktKK2 = TPunktXY{a.x, a.y};
    TZalomTrasy& b = ZalomyTrasy.back();
    b.PunktPK1 = TPunktXY{b.x, b.y};
  }
  PrzywrocKonceTrasy(const PrzywrocKonceTrasy&) = delete;
  PrzywrocKonceTrasy& operator=(const PrzywrocKonceTrasy&) = delete;
};

}  // namespace

void TOblRAM::ObliczKrawedzie() const {
  KrawedzieZalomow();
  KraweznikiPoczatekKoniec();
  if (KrawedzieL.size() > 1 || KrawedzieP.size() > 1) KraweznikiNaProstych();
}

void TOblRAM::KrawedzieZalomow() const {
  const auto& d = DaneUstawieniaTrasy;
  const size_t n = ZalomyTrasy.size();
  KrawedzieL.assign(n, TKrawedzZalomu{});
  KrawedzieP.assign(n, TKrawedzZalomu{});
  for (size_t i = 1; i + 1 < n; ++i) {
    const TZalomTrasy& z = ZalomyTrasy[i];
    const float s = z.PikPK1;
    const double wL = OdKrawLNaPik(s);
    const double wR = OdKrawPNaPik(s);
    float pL = d.PoszerzenieLDomyslne;
    float pR = d.PoszerzeniePDomyslne;
    if (i < ZalomyDane.size()) {
      if (ZalomyDane[i].PoszerzenieL != NieZadano) pL = ZalomyDane[i].PoszerzenieL;
      if (ZalomyDane[i].PoszerzenieP != NieZadano) pR = ZalomyDane[i].PoszerzenieP;
    }
    const TPunktXY p{ZalomyTrasy[i - 1].x, ZalomyTrasy[i - 1].y};
    const TPunktXY q{ZalomyTrasy[i + 1].x, ZalomyTrasy[i + 1].y};
    KrawedzZalomu(z, KrawedzieL[i], SzerokoscMin(wL, -1.0), -pL, p, q);
    KrawedzZalomu(z, KrawedzieP[i], SzerokoscMin(wR, 1.0), pR, p, q);
  }
}

void TOblRAM::KrawedzZalomu(const TZalomTrasy& z, TKrawedzZalomu& k, double szer, double posz,
                            const TPunktXY& poprzedni, const TPunktXY& nastepny) const {
  k.x = z.x;
  k.y = z.y;
  if (z.JestLuk != 0) {
    LukKrawedzi(z, k.Luk, szer + posz);
    k.JestLuk = 1;
    k.PunktPoczatku = k.Luk.PunktPLK;
    k.PunktKonca = k.Luk.PunktKLK;
  } else {
    k.JestLuk = 0;
    k.Luk.R = 0.0f;
    const TOdcinek o1{poprzedni.x, poprzedni.y, z.x, z.y};
    const TOdcinek o2{z.x, z.y, nastepny.x, nastepny.y};
    const TWynikPrzeciecia w = Funkcje.PrzeciecieOdsunietych(o1, o2, szer);
    TPunktXY naroznik{w.x, w.y};
    if (w.Znaleziono == 0) {
      // legs on one line: the corner is the vertex moved sideways
      naroznik = Koniec(Funkcje.OdcinekRownolegly(o1, szer));
    }
    k.PunktPoczatku = naroznik;
    k.PunktKonca = naroznik;
  }
  if (z.JestKlotoida != 0) {
    const TOdcinek s1 = Funkcje.OdcinekRownolegly(TOdcinek{z.PunktPK1.x, z.PunktPK1.y, z.x, z.y}, szer);
    k.PunktPoczatku = Poczatek(s1);
    k.PrzesuniecieDX1 = (k.Luk.PunktPLK.x - z.PunktKK1.x) - (s1.x1 - z.PunktPK1.x);
    k.PrzesuniecieDY1 = (k.Luk.PunktPLK.y - z.PunktKK1.y) - (s1.y1 - z.PunktPK1.y);
    const TOdcinek s2 =
        Funkcje.OdcinekRownolegly(TOdcinek{z.PunktKK2.x, z.PunktKK2.y, z.x, z.y}, -szer);
    k.PunktKonca = Poczatek(s2);
    k.PrzesuniecieDX2 = (k.Luk.PunktKLK.x - z.PunktPK2.x) - (s2.x1 - z.PunktKK2.x);
    k.PrzesuniecieDY2 = (k.Luk.PunktKLK.y - z.PunktPK2.y) - (s2.y1 - z.PunktKK2.y);
    k.A1 = static_cast<float>(z.Klotoida1.A);
    k.A2 = static_cast<float>(z.Klotoida2.A);
    k.JestKlotoida = 1;
  } else {
    k.JestKlotoida = 0;
    k.A1 = k.A2 = 0.0f;
    k.PrzesuniecieDX1 = k.PrzesuniecieDY1 = 0.0;
    k.PrzesuniecieDX2 = k.PrzesuniecieDY2 = 0.0;
  }
}

void TOblRAM::LukKrawedzi(const TZalomTrasy& z, TLukZalomu& luk, double e) const {
  const double R = z.R;
  const double nowyR = geo::PromienOdsuniety(R, z.ZakretWPrawo != 0, e);
  const double skala = R != 0.0 ? nowyR / R : 0.0;
  luk.Etykieta = z.Etykieta;
  luk.Kwadrant = z.Kwadrant;
  luk.Srodek = z.Srodek;
  luk.KatPoczatku = z.KatPoczatku;
  luk.KatKonca = z.KatKonca;
  luk.KatZwrotu = z.KatZwrotu;
  luk.ZakretWPrawo = z.ZakretWPrawo;
  auto punkt = [&](double kat) {
    return z.ZakretWPrawo != 0 ? OblKlotka.PunktNaLuku(z.Srodek.x, z.Srodek.y, nowyR, kat)
                               : OblKlotka.PunktNaLukuOdwr(z.Srodek.x, z.Srodek.y, nowyR, kat);
  };
  luk.PunktPLK = punkt(z.KatPoczatku);
  luk.PunktKLK = punkt(z.KatKonca);
  luk.PunktSLK = punkt((z.KatPoczatku + z.KatKonca) / 2.0);
  luk.T = z.T * skala;
  luk.B = z.B * skala;
  luk.R = static_cast<float>(nowyR);
  luk.DlugoscLuku = nowyR * (z.KatKonca - z.KatPoczatku);
}

void TOblRAM::KraweznikiPoczatekKoniec() const {
  const auto& d = DaneUstawieniaTrasy;
  const size_t n = ZalomyTrasy.size();
  if (n < 2 || KrawedzieL.size() != n || KrawedzieP.size() != n) return;
  const TPunktXY v0{ZalomyTrasy[0].x, ZalomyTrasy[0].y};
  const TPunktXY v1{ZalomyTrasy[1].x, ZalomyTrasy[1].y};
  const TPunktXY vn{ZalomyTrasy[n - 1].x, ZalomyTrasy[n - 1].y};
  const TPunktXY vp{ZalomyTrasy[n - 2].x, ZalomyTrasy[n - 2].y};
  const TPunktXY s0 = PunktOdsuniety(v0, v1, d.OdsunP);
  const TPunktXY sn = PunktOdsuniety(vn, vp, d.OdsunK);
  for (TKrawedzZalomu* k : {&KrawedzieL[0], &KrawedzieP[0]}) {
    k->x = v0.x;
    k->y = v0.y;
  }
  for (TKrawedzZalomu* k : {&KrawedzieL[n - 1], &KrawedzieP[n - 1]}) {
    k->x = vn.x;
    k->y = vn.y;
  }
  KrawedzieL[0].PunktKonca = PowrotKraweznika(KrawedzieL[0], s0, v1, -d.aL, d.RLp);
  KrawedzieP[0].PunktKonca = PowrotKraweznika(KrawedzieP[0], s0, v1, d.aP, d.RPp);
  // the last leg runs backwards: the widths change their sign
  KrawedzieL[n - 1].PunktPoczatku = PowrotKraweznika(KrawedzieL[n - 1], sn, vp, d.aL, d.RLk);
  KrawedzieP[n - 1].PunktPoczatku = PowrotKraweznika(KrawedzieP[n - 1], sn, vp, -d.aP, d.RPk);
}

void TOblRAM::DodajOdcinekKraweznika(const TOdcinek& o) const { KraweznikOdcinki.push_back(o); }

void TOblRAM::DodajLukKraweznika(const TLukOkregu& l) const { KraweznikLuki.push_back(l); }

void TOblRAM::KraweznikiNaProstych() const {
  const auto& d = DaneUstawieniaTrasy;
  KraweznikOdcinki.clear();
  KraweznikLuki.clear();
  const size_t n = ZalomyTrasy.size();
  if (n < 2) return;
  // The axis points that stand in for the route's start and end (after the kerb returns).
  const TPunktXY pocz = OblTrasa.PunktTrasyNaPik(static_cast<double>(d.PikPoczatkowy) + d.OdsunP + d.RLp);
  const TPunktXY kon = OblTrasa.PunktTrasyNaPik(static_cast<double>(d.PikKoncowy) - d.OdsunK - d.RLk);
  PrzywrocKonceTrasy przywroc;
  ZalomyTrasy[0].PunktKK2 = pocz;
  ZalomyTrasy[n - 1].PunktPK1 = kon;

  for (int strona = 0; strona < 2; ++strona) {
    const bool lewa = strona == 0;
    const auto& lista = lewa ? KrawLT : KrawPT;
    const double znak = lewa ? -1.0 : 1.0;
    auto szer = [&](double s) {
      return lewa ? OdKrawLNaPik(static_cast<float>(s)) : OdKrawPNaPik(static_cast<float>(s));
    };
    for (size_t i = 1; i < n; ++i) {
      const TZalomTrasy& za = ZalomyTrasy[i - 1];
      const TZalomTrasy& zb = ZalomyTrasy[i];
      double a = za.PikKK2;
      double b = zb.PikPK1;
      if (i == 1) a += static_cast<double>(d.OdsunP) + (lewa ? d.RLp : d.RPp);
      if (i == n - 1) b -= static_cast<double>(d.OdsunK) + (lewa ? d.RLk : d.RPk);
      size_t j0 = 0;
      size_t j1 = 0;
      for (const TOdKrawWpis& e : lista) {
        if (e.Pik <= a) ++j0;
        if (e.Pik <= b) ++j1;
      }
      const TOdcinek os{za.PunktKK2.x, za.PunktKK2.y, zb.PunktPK1.x, zb.PunktPK1.y};
      const TOdcinek przes =
          Funkcje.OdcinekOdsuniety2(os, znak * szer(a + 0.01), znak * szer(b - 0.01));
      if (j0 >= j1) {
        DodajOdcinekKraweznika(przes);
        continue;
      }
      // the normal of the axis segment, to the left of its direction
      const double kat = Funkcje.Azymut(os.x1, os.y1, os.x2, os.y2) + PI_POL;
      const TPunktXY nn{std::cos(kat), std::sin(kat)};
      TPunktXY poprz = Poczatek(przes);
      TPunktXY nast = Koniec(przes);
      for (size_t j = j0; j < j1; ++j) {
        const TOdKrawWpis& e = lista[j];
        const double o = lewa ? e.Odleglosc : -e.Odleglosc;
        const double rho = e.Promien;
        const TPunktXY pa = OblTrasa.PunktTrasyNaPik(e.Pik);
        const TPunktXY naroznik{pa.x + o * nn.x, pa.y + o * nn.y};
        if (j + 1 == j1) {
          nast = Koniec(przes);
        } else {
          const TPunktXY pl = OblTrasa.PunktTrasyNaPik(lista[j1 - 1].Pik);
          nast = TPunktXY{pl.x + o * nn.x, pl.y + o * nn.y};
        }
        bool zaokraglij = false;
        TLukZalomu luk;
        if (!Funkcje.PunktyWspolliniowe(poprz.x, poprz.y, naroznik.x, naroznik.y, nast.x, nast.y) &&
            rho >= 1.0) {
          ZaokraglenieNaroznika(luk, poprz.x, poprz.y, naroznik.x, naroznik.y, nast.x, nast.y, rho);
          zaokraglij = Funkcje.Odleglosc(poprz.x, poprz.y, naroznik.x, naroznik.y) > luk.T ||
                       Funkcje.Odleglosc(naroznik.x, naroznik.y, nast.x, nast.y) > luk.T;
        }
        if (zaokraglij) {
          DodajOdcinekKraweznika(TOdcinek{poprz.x, poprz.y, luk.PunktPLK.x, luk.PunktPLK.y});
          TLukOkregu l;
          l.SrodekX = luk.Srodek.x;
          l.SrodekY = luk.Srodek.y;
          l.Promien = luk.R;
          if (luk.ZakretWPrawo != 0) {
            l.KatPoczatku = luk.KatPoczatku;
            l.KatKonca = luk.KatKonca;
          } else {
            l.KatPoczatku = PI_2 - luk.KatKonca;
            l.KatKonca = PI_2 - luk.KatPoczatku;
          }
          if (l.KatPoczatku < 0.0 || l.KatKonca < 0.0) {
            l.KatPoczatku += PI_2;
            l.KatKonca += PI_2;
          }
          DodajLukKraweznika(l);
          poprz = luk.PunktKLK;
        } else {
          DodajOdcinekKraweznika(TOdcinek{poprz.x, poprz.y, naroznik.x, naroznik.y});
          poprz = naroznik;
        }
      }
      DodajOdcinekKraweznika(TOdcinek{poprz.x, poprz.y, nast.x, nast.y});
    }
  }
}

}  // namespace tarvo2
