// Route queries at a chainage: axis point, direction, azimuth, element description, and the
// projection of a point onto the arc of a vertex.
#include <cmath>

#include "common/text/numbers.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/klotka.h"
#include "tarvo2/core/stale.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_zapytania_indeks.h"

namespace tarvo2 {

namespace {

using tras::Ulamek;

std::string Liczba(double v) { return txt::FormatFloat("####0.00", v); }

}  // namespace

void TOblTrasa::PunktTrasyNaPik(double pik, TPunktXY& p) const {
  const auto& d = DaneUstawieniaTrasy;
  const auto& zt = ZalomyTrasy;
  const geo::Punkt brak = zt.empty() ? geo::Punkt{} : geo::Punkt{zt[0].x, zt[0].y};
  const double s = tras::PikWTrasie(CechyPrzebiegu(), pik, d.PikPoczatkowy, d.PikKoncowy);
  const geo::Punkt q =
      tras::PunktMiejsca<indeks::PolaZalomu>(zt, indeks::MiejsceNaPik(s), s, brak);
  p = TPunktXY{q.x, q.y};
}

TPunktXY TOblTrasa::PunktTrasyNaPik(double pik) const {
  TPunktXY p;
  PunktTrasyNaPik(pik, p);
  return p;
}

double TOblTrasa::KierunekTrasyNaPik(double pik) const {
  double v = -9999.0;
  size_t od = 0;
  size_t do_ = 0;
  indeks::ProsteWokol(pik, od, do_);
  for (size_t i = od; i < do_; ++i) {
    if (ZalomyTrasy[i - 1].PikKK2 <= pik && pik <= ZalomyTrasy[i].PikPK1) {
      v = ZalomyTrasy[i].KierunekProstej;
    }
  }
  if (v >= -999.0) return v;
  return AzymutTrasyNaPik(pik);
}

double TOblTrasa::AzymutTrasyNaPik(double pik) const {
  const auto& d = DaneUstawieniaTrasy;
  const auto punkt = [this](double s) {
    const TPunktXY p = PunktTrasyNaPik(s);
    return geo::Punkt{p.x, p.y};
  };
  // The element holding the chainage: the tangent is taken on it alone, never across the joint
  // with the next element.
  const auto element = [](double s, double& a, double& b) {
    size_t k0 = 0, k1 = 0, p0 = 0, p1 = 0;
    indeks::ZalomyWokol(s, k0, k1);
    indeks::ProsteWokol(s, p0, p1);
    tras::ElementNaPik<indeks::PolaZalomu>(ZalomyTrasy, s, k0, k1, p0, p1, a, b);
  };
  return tras::KierunekOsi(CechyPrzebiegu(), pik, d.PikPoczatkowy, d.PikKoncowy, punkt, element);
}

void TOblTrasa::OpisTrasyNaPik(double pik, std::string& opis) const {
  const auto& zt = ZalomyTrasy;
  const double s = pik;
  opis = "Brak definicji trasy";
  auto tekst = [](const char* nazwa, double a, double L, const char* sep) {
    return std::string(nazwa) + Liczba(a) + " (" + Liczba(Ulamek(a * 100.0, L)) + "%)" + sep +
           Liczba(L);
  };
  const tras::MiejsceNaPik m = indeks::MiejsceNaPik(s);
  if (m.czesc == tras::Czesc::Brak) return;
  const TZalomTrasy& z = zt[m.i];
  const char* zakret = z.ZakretWPrawo != 0 ? " zakręt w prawo." : " zakręt w lewo.";
  switch (m.czesc) {
    case tras::Czesc::Klotoida1:
      opis = tekst("Klotoida 1, pik =", s - z.PikPK1, static_cast<double>(z.PikKK1) - z.PikPK1,
                   "  z ") +
             zakret;
      break;
    case tras::Czesc::LukKlotoid:
      opis = tekst("Łuk (klotoidy), pik =", s - z.PikKK1,
                   static_cast<double>(z.PikPK2) - z.PikKK1, "  z ") +
             zakret;
      break;
    case tras::Czesc::Klotoida2:
      opis = tekst("Klotoida 2, pik =", z.Klotoida2.L - (s - z.PikPK2),
                   static_cast<double>(z.PikKK2) - z.PikPK2, " z ") +
             zakret;
      break;
    case tras::Czesc::Luk:
      opis = tekst("Łuk , pik =", s - z.PikKK1, static_cast<double>(z.PikPK2) - z.PikKK1, "  z ") +
             zakret;
      break;
    case tras::Czesc::Prosta: {
      const TZalomTrasy& a = zt[m.i - 1];
      opis = tekst("Prosta , pik =", s - a.PikKK2, static_cast<double>(z.PikPK1) - a.PikKK2,
                   "  z ");
      break;
    }
    case tras::Czesc::Brak:
      break;
  }
}

std::string TOblTrasa::OpisTrasyNaPik(double pik) const {
  std::string s;
  OpisTrasyNaPik(pik, s);
  return s;
}

double ZakresLuku(double a1, double a2) {
  double zakres = a2 - a1;
  if (zakres < 0.0) zakres = std::fmod(zakres, PI_2) + PI_2;
  return zakres;
}

void RzutNaLuk(double cx, double cy, double R, bool wPrawo, double a1, double zakres, double px,
               double py, TRzutNaLuk& rzut) {
  rzut.NaLuku = 0;
  rzut.x = -1.0;
  rzut.y = -1.0;
  const double r = Funkcje.Odleglosc(cx, cy, px, py);
  if (std::fabs(r - R) >= 100.0) return;
  const double t0 = wPrawo ? Funkcje.KatProstej(cx, cy, px, py) : Funkcje.KatProstejEkran(cx, cy, px, py);
  // The angle from the arc's start, turned the arc's way, in [0, 2pi): the arc holds the point
  // when it is within the arc's sweep, wherever the start and end angles lie (through 0, past 2pi).
  // (fmod gives an angle under a turn back as it is: the call is spared for those)
  const double x = t0 - a1;
  double d = std::fabs(x) < PI_2 ? x : std::fmod(x, PI_2);
  if (d < 0.0) d += PI_2;
  if (d <= zakres + 1e-12) {
    rzut.NaLuku = 1;
  } else if (PI_2 - d < d - zakres) {
    d -= PI_2;  // before the start rather than past the end
  }
  const double t = a1 + d;
  rzut.Dlugosc = (t - a1) * R;
  if (wPrawo) {
    rzut.x = cx + R * std::sin(t);
  } else {
    rzut.x = cx - R * std::sin(t);
  }
  rzut.y = cy + R * std::cos(t);
  rzut.Odleglosc = Funkcje.Odleglosc(rzut.x, rzut.y, px, py);
}

void TOblTrasa::PikPunktuNaLuku(const TZalomTrasy& v, TRzutNaLuk& rzut, double px, double py) const {
  RzutNaLuk(v.Srodek.x, v.Srodek.y, v.R, v.ZakretWPrawo != 0, v.KatPoczatku, ZakresLuku(v.KatPoczatku, v.KatKonca),
            px, py, rzut);
}

}  // namespace tarvo2
