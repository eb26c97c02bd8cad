// Route edges: the edge curve at every vertex, the kerb returns at the route ends and the kerb
// lines along the straights.
#include <cmath>
#include <vector>

#include "common/alignment/krawedzie.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/klotka.h"
#include "tarvo2/core/funkcje_luki.h"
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
TPunktXY Pkt(const geo::Punkt& p) { return TPunktXY{p.x, p.y}; }
geo::Punkt Geo(const TPunktXY& p) { return geo::Punkt{p.x, p.y}; }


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
  const tras::PowrotKraweznika p = tras::PowrotKraweznikaNaKoncu(
      CechyKrawedzi(), CechyLukuStycznego(), Geo(start), Geo(cel), w, w < 0.0 ? -1.0 : 1.0, r);
  k.JestKlotoida = 0;
  k.A1 = k.A2 = 0.0f;
  k.JestLuk = p.JestLuk ? 1 : 0;
  k.Luk = TLukZalomu{};
  if (p.Ulozony) KopiujLukStyczny(p.Luk, r, k.Luk);
  return Pkt(p.Koniec);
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

// Tarvo2's edges: the radius of an edge arc in Double, laid whatever it is; a leg of no length
// has direction 0; the guide line of a kerb return moved from the leg at once.
const tras::TCechyKrawedzi& CechyKrawedzi() {
  static constexpr tras::TCechyKrawedzi c{
    .PromienPojedynczy = false, .KierunekZeroBezDlugosci = true, .ProwadnicaOdOsi = true};
  return c;
}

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
  tras::ZalomOsi o;
  o.W = geo::Punkt{z.x, z.y};
  o.JestLuk = z.JestLuk != 0;
  o.JestKlotoida = z.JestKlotoida != 0;
  o.Prawy = z.ZakretWPrawo != 0;
  o.R = z.R;
  o.T = z.T;
  o.B = z.B;
  o.Srodek = Geo(z.Srodek);
  o.KatPoczatku = z.KatPoczatku;
  o.KatKonca = z.KatKonca;
  o.PK1 = Geo(z.PunktPK1);
  o.KK1 = Geo(z.PunktKK1);
  o.PK2 = Geo(z.PunktPK2);
  o.KK2 = Geo(z.PunktKK2);
  TPunktXY naroznik{};
  if (z.JestLuk == 0) {
    const TOdcinek o1{poprzedni.x, poprzedni.y, z.x, z.y};
    const TOdcinek o2{z.x, z.y, nastepny.x, nastepny.y};
    const TWynikPrzeciecia w = Funkcje.PrzeciecieOdsunietych(o1, o2, szer);
    naroznik = TPunktXY{w.x, w.y};
    // legs on one line: the corner is the vertex moved sideways
    if (w.Znaleziono == 0) naroznik = Koniec(Funkcje.OdcinekRownolegly(o1, szer));
  }
  const tras::KrawedzPrzyZalomie e =
      tras::KrawedzZalomu(CechyKrawedzi(), o, szer, szer + posz, Geo(naroznik));
  k.JestLuk = e.JestLuk ? 1 : 0;
  if (e.JestLuk) {
    k.Luk.Etykieta = z.Etykieta;
    k.Luk.Kwadrant = z.Kwadrant;
    k.Luk.Srodek = z.Srodek;
    k.Luk.KatPoczatku = z.KatPoczatku;
    k.Luk.KatKonca = z.KatKonca;
    k.Luk.KatZwrotu = z.KatZwrotu;
    k.Luk.ZakretWPrawo = z.ZakretWPrawo;
    k.Luk.PunktPLK = Pkt(e.PLK);
    k.Luk.PunktKLK = Pkt(e.KLK);
    k.Luk.PunktSLK = Pkt(e.SLK);
    k.Luk.T = e.T;
    k.Luk.B = e.B;
    k.Luk.R = static_cast<float>(e.R);
    k.Luk.DlugoscLuku = e.DlugoscLuku;
  } else {
    k.Luk.R = 0.0f;
  }
  k.PunktPoczatku = Pkt(e.Wejscie);
  k.PunktKonca = Pkt(e.Wyjscie);
  k.JestKlotoida = e.JestKlotoida ? 1 : 0;
  k.A1 = e.JestKlotoida ? static_cast<float>(z.Klotoida1.A) : 0.0f;
  k.A2 = e.JestKlotoida ? static_cast<float>(z.Klotoida2.A) : 0.0f;
  k.PrzesuniecieDX1 = e.DX1;
  k.PrzesuniecieDY1 = e.DY1;
  k.PrzesuniecieDX2 = e.DX2;
  k.PrzesuniecieDY2 = e.DY2;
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
      std::vector<tras::ZmianaKrawedzi> zmiany;
      for (size_t j = j0; j < j1; ++j) {
        const TOdKrawWpis& e = lista[j];
        const double o = lewa ? e.Odleglosc : -e.Odleglosc;
        const TPunktXY pa = OblTrasa.PunktTrasyNaPik(e.Pik);
        tras::ZmianaKrawedzi z;
        z.Naroznik = geo::Punkt{pa.x + o * nn.x, pa.y + o * nn.y};
        if (j + 1 == j1) {
          z.Dalej = Geo(Koniec(przes));
        } else {
          const TPunktXY pl = OblTrasa.PunktTrasyNaPik(lista[j1 - 1].Pik);
          z.Dalej = geo::Punkt{pl.x + o * nn.x, pl.y + o * nn.y};
        }
        z.R = e.Promien;
        zmiany.push_back(z);
      }
      std::vector<tras::OdcinekKrawedzi> odcinki;
      std::vector<tras::LukKrawedzi> luki;
      tras::LiniaKrawedzi(CechyLukuStycznego(), Geo(Poczatek(przes)), Geo(Koniec(przes)), zmiany,
                          odcinki, luki);
      for (const tras::OdcinekKrawedzi& o : odcinki) {
        DodajOdcinekKraweznika(TOdcinek{o.A.x, o.A.y, o.B.x, o.B.y});
      }
      for (const tras::LukKrawedzi& l : luki) {
        DodajLukKraweznika(TLukOkregu{l.Srodek.x, l.Srodek.y, l.R, l.KatPoczatku, l.KatKonca});
      }
    }
  }
}

}  // namespace tarvo2
