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

TPunktXY PunktLuku(const TZalomTrasy& z, double t) {
  const double h = z.KatPoczatku + (z.KatKonca - z.KatPoczatku) * t;
  if (z.ZakretWPrawo != 0) return OblKlotka.PunktNaLuku(z.Srodek.x, z.Srodek.y, z.R, h);
  return OblKlotka.PunktNaLukuOdwr(z.Srodek.x, z.Srodek.y, z.R, h);
}

// Fraction of a range; a range of no length (touching curves, an arc of no length) gives 0, so
// that the answer is the common point.
double Ulamek(double a, double dlugosc) { return dlugosc != 0.0 ? a / dlugosc : 0.0; }

std::string Liczba(double v) { return txt::FormatFloat("####0.00", v); }

}  // namespace

void TOblTrasa::PunktTrasyNaPik(double pik, TPunktXY& p) const {
  const auto& d = DaneUstawieniaTrasy;
  const auto& zt = ZalomyTrasy;
  p = zt.empty() ? TPunktXY{} : TPunktXY{zt[0].x, zt[0].y};
  double s = pik;
  if (s < d.PikPoczatkowy) s = d.PikPoczatkowy;
  if (s > d.PikKoncowy) s = d.PikKoncowy;

  size_t od = 0;
  size_t do_ = 0;
  indeks::ZalomyWokol(s, od, do_);
  for (size_t i = od; i < do_; ++i) {
    const TZalomTrasy& z = zt[i];
    if (z.JestKlotoida != 0) {
      if (z.PikPK1 < s && s < z.PikKK1) {
        const double l = s - z.PikPK1;
        p = z.Klotoida1Odwr != 0
                ? OblKlotka.PunktKlotoidyOdwr(z.PunktPK1.x, z.PunktPK1.y, z.KierunekPK1,
                                              z.Klotoida1.R, z.Klotoida1.A, l)
                : OblKlotka.PunktKlotoidy(z.PunktPK1.x, z.PunktPK1.y, z.KierunekPK1,
                                          z.Klotoida1.R, z.Klotoida1.A, l);
      } else if (z.PikKK1 <= s && s <= z.PikPK2) {
        p = PunktLuku(z, Ulamek(s - z.PikKK1, static_cast<double>(z.PikPK2) - z.PikKK1));
      } else if (z.PikPK2 < s && s < z.PikKK2) {
        const double l = z.Klotoida2.L - (s - z.PikPK2);
        p = z.Klotoida2Odwr != 0
                ? OblKlotka.PunktKlotoidyOdwr(z.PunktKK2.x, z.PunktKK2.y, z.KierunekKK2,
                                              z.Klotoida2.R, z.Klotoida2.A, l)
                : OblKlotka.PunktKlotoidy(z.PunktKK2.x, z.PunktKK2.y, z.KierunekKK2,
                                          z.Klotoida2.R, z.Klotoida2.A, l);
      }
    } else if (z.JestLuk != 0) {
      if (z.PikKK1 < s && s < z.PikPK2) {
        p = PunktLuku(z, Ulamek(s - z.PikKK1, static_cast<double>(z.PikKK2) - z.PikPK1));
      }
    }
  }
  indeks::ProsteWokol(s, od, do_);
  for (size_t i = od; i < do_; ++i) {
    const TZalomTrasy& a = zt[i - 1];
    const TZalomTrasy& b = zt[i];
    if (a.PikKK2 <= s && s <= b.PikPK1) {
      const double t = Ulamek(s - a.PikKK2, static_cast<double>(b.PikPK1) - a.PikKK2);
      p.x = a.PunktKK2.x + (b.PunktPK1.x - a.PunktKK2.x) * t;
      p.y = a.PunktKK2.y + (b.PunktPK1.y - a.PunktKK2.y) * t;
    }
  }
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
  double s = pik;
  if (d.PikPoczatkowy + 0.06 > s) s = d.PikPoczatkowy + 0.05;
  if (d.PikKoncowy - 0.06 < s) s = d.PikKoncowy - 0.05;
  const TPunktXY p1 = PunktTrasyNaPik(s - 0.05);
  const TPunktXY p2 = PunktTrasyNaPik(s + 0.05);
  const double dx = p2.x - p1.x;
  const double dy = p2.y - p1.y;
  if (std::fabs(dx) <= 0.001) return dy >= 0.0 ? PI_POL : PI_3POL;
  double t = std::atan(dy / dx);
  if (!std::isfinite(t)) return 0.0;
  if (dx < 0.0) t += PI_L;
  if (dx > 0.0 && dy < 0.0) t += PI_2;
  return t;
}

void TOblTrasa::OpisTrasyNaPik(double pik, std::string& opis) const {
  const auto& zt = ZalomyTrasy;
  const double s = pik;
  opis = "Brak definicji trasy";
  auto tekst = [](const char* nazwa, double a, double L, const char* sep) {
    return std::string(nazwa) + Liczba(a) + " (" + Liczba(Ulamek(a * 100.0, L)) + "%)" + sep +
           Liczba(L);
  };
  size_t od = 0;
  size_t do_ = 0;
  indeks::ZalomyWokol(s, od, do_);
  for (size_t i = od; i < do_; ++i) {
    const TZalomTrasy& z = zt[i];
    const char* zakret = z.ZakretWPrawo != 0 ? " zakręt w prawo." : " zakręt w lewo.";
    if (z.JestKlotoida != 0) {
      if (z.PikPK1 < s && s < z.PikKK1) {
        opis = tekst("Klotoida 1, pik =", s - z.PikPK1, static_cast<double>(z.PikKK1) - z.PikPK1,
                     "  z ") +
               zakret;
      } else if (z.PikKK1 <= s && s <= z.PikPK2) {
        opis = tekst("Łuk (klotoidy), pik =", s - z.PikKK1,
                     static_cast<double>(z.PikPK2) - z.PikKK1, "  z ") +
               zakret;
      } else if (z.PikPK2 < s && s < z.PikKK2) {
        opis = tekst("Klotoida 2, pik =", z.Klotoida2.L - (s - z.PikPK2),
                     static_cast<double>(z.PikKK2) - z.PikPK2, " z ") +
               zakret;
      }
    } else if (z.JestLuk != 0) {
      if (z.PikKK1 < s && s < z.PikPK2) {
        opis = tekst("Łuk , pik =", s - z.PikKK1, static_cast<double>(z.PikPK2) - z.PikKK1,
                     "  z ") +
               zakret;
      }
    }
  }
  indeks::ProsteWokol(s, od, do_);
  for (size_t i = od; i < do_; ++i) {
    const TZalomTrasy& a = zt[i - 1];
    const TZalomTrasy& b = zt[i];
    if (a.PikKK2 <= s && s <= b.PikPK1) {
      opis = tekst("Prosta , pik =", s - a.PikKK2, static_cast<double>(b.PikPK1) - a.PikKK2,
                   "  z ");
    }
  }
}

std::string TOblTrasa::OpisTrasyNaPik(double pik) const {
  std::string s;
  OpisTrasyNaPik(pik, s);
  return s;
}

void TOblTrasa::PikPunktuNaLuku(TZalomTrasy v, TRzutNaLuk& rzut, double px, double py) const {
  rzut.NaLuku = 0;
  rzut.x = -1.0;
  rzut.y = -1.0;
  const double R = v.R;
  const double r = Funkcje.Odleglosc(v.Srodek.x, v.Srodek.y, px, py);
  if (std::fabs(r - R) >= 100.0) return;
  const double a1 = v.KatPoczatku;
  const double a2 = v.KatKonca;
  const bool wPrawo = v.ZakretWPrawo != 0;
  double t = wPrawo ? Funkcje.KatProstej(v.Srodek.x, v.Srodek.y, px, py)
                    : Funkcje.KatProstejEkran(v.Srodek.x, v.Srodek.y, px, py);
  if (a1 >= 0.0 && a2 >= 0.0) {
    if (a1 <= t && t <= a2) rzut.NaLuku = 1;
  } else if (a1 < 0.0 && a2 > 0.0) {
    if (t <= PI_L) {
      if (t <= a2) rzut.NaLuku = 1;
    } else {
      t -= PI_2;
      if (t > a1) rzut.NaLuku = 1;
    }
  } else {
    t -= PI_2;
    if (a1 <= t && t <= a2) rzut.NaLuku = 1;
  }
  rzut.Dlugosc = (t - a1) * R;
  if (wPrawo) {
    rzut.x = v.Srodek.x + R * std::sin(t);
  } else {
    rzut.x = v.Srodek.x - R * std::sin(t);
  }
  rzut.y = v.Srodek.y + R * std::cos(t);
  rzut.Odleglosc = Funkcje.Odleglosc(rzut.x, rzut.y, px, py);
}

}  // namespace tarvo2
