#include "pelago/files/pola.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/platform/color.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "pelago/core/zmienne.h"

namespace pelago::pliki {

double PrzesuniecieX() { return DaneUstawieniaTrasy.PrzesX2; }
double PrzesuniecieY() { return DaneUstawieniaTrasy.PrzesY2; }

std::string F(std::string_view maska, double v) { return txt::FormatFloat(maska, v); }

// FloatToStrF(v, Fixed, 15, 3) by the same rule (the shortest decimal form rounded half away
// from zero to three decimals; below 1e11 the 15 digits never bind), without its general
// machinery: the model file writes millions of these. Values that round to zero and large values
// take the general way.
std::string F3(double v) {
  if (!std::isfinite(v) || std::fabs(v) >= 1e11 || std::fabs(v) < 1e-3)
    return txt::FloatToStrF(v, txt::FloatFormat::Fixed, 15, 3);
  char buf[64];
  // the shortest form in fixed notation: [-]digits[.digits], at most 11 integer digits here
  const auto r = std::to_chars(buf + 1, buf + sizeof buf, v, std::chars_format::fixed);
  const bool ujemna = buf[1] == '-';
  char* const poczatek = buf + (ujemna ? 2 : 1);  // first digit
  char* koniec = r.ptr;
  char* kropka = std::find(poczatek, koniec, '.');
  if (kropka == koniec) *koniec++ = '.';
  // exactly three decimals: pad with zeros or cut with the rounding of the fourth
  const long ulamek = koniec - kropka - 1;
  bool wGore = false;
  if (ulamek > 3) {
    wGore = kropka[4] >= '5';
    koniec = kropka + 4;
  } else {
    for (long i = ulamek; i < 3; ++i) *koniec++ = '0';
  }
  char* cyfry = poczatek;
  if (wGore) {
    char* c = koniec - 1;
    for (;; --c) {
      if (c == kropka) continue;
      if (c < poczatek) {  // 9.9996 -> 10.000: one digit more in front
        cyfry = poczatek - 1;
        *cyfry = '1';
        if (ujemna) buf[0] = '-';
        break;
      }
      if (*c == '9') {
        *c = '0';
      } else {
        ++*c;
        break;
      }
    }
  }
  bool zero = true;
  for (char* c = cyfry; c < koniec; ++c)
    if (*c >= '1' && *c <= '9') zero = false;
  if (zero) return txt::FloatToStrF(v, txt::FloatFormat::Fixed, 15, 3);
  *kropka = txt::DecimalSeparator();
  return std::string(ujemna ? cyfry - 1 : cyfry, koniec);
}

void PiszLinie(PisarzLinii& w, std::string_view tekst) { w.ZapiszLinie(tekst); }

void PiszTN(PisarzLinii& w, bool b) { w.ZapiszTN(b); }

void PiszDwieLiczby(PisarzLinii& w, double a, double b) {
  w.ZapiszLinie(F(kR2, a) + ";" + F(kR2, b));
}

void PiszDwieLiczbyDokl(PisarzLinii& w, double a, double b) {
  w.ZapiszLinie(F(kR8, a) + ";" + F(kR8, b));
}

void PiszPunktXY(PisarzLinii& w, double x, double y) {
  PiszDwieLiczby(w, x + PrzesuniecieX(), y + PrzesuniecieY());
}

void PiszTrzyLiczby(PisarzLinii& w, double a, double b, double c) {
  w.ZapiszLinie(F(kR0004, a) + ";" + F(kR0004, b) + ";" + F(kR0004, c));
}

void PiszPunktXYZ(PisarzLinii& w, double x, double y, double z) {
  PiszTrzyLiczby(w, x + PrzesuniecieX(), y + PrzesuniecieY(), z);
}

void PiszPunkt3D(PisarzLinii& w, const TPunktXYZ& p) { PiszPunktXYZ(w, p.X, p.Y, p.Z); }

void PiszTrzyCalkowite(PisarzLinii& w, int32_t i, int32_t j, int32_t k) {
  w.ZapiszLinie(std::to_string(i) + ";" + std::to_string(j) + ";" + std::to_string(k));
}

void PiszCalkowitaIDwieLiczby(PisarzLinii& w, const TRzednaWpis& r) {
  w.ZapiszLinie(std::to_string(r.Indeks) + ";" + F(kR00, r.Wartosc) + ";" + F(kR00, r.Wartosc2));
}

void PiszPunktXYDokl(PisarzLinii& w, double x, double y) {
  auto f = [](double v) { return txt::FloatToStrF(v, txt::FloatFormat::Fixed, 12, 2); };
  w.ZapiszLinie(f(x + PrzesuniecieX()) + ";" + f(y + PrzesuniecieY()));
}

void PiszLiczbaIOpis(PisarzLinii& w, const TLiczbaIOpis& r) {
  w.ZapiszLinie(F(kR2, r.Liczba) + ";" + r.Opis);
}

std::string KolorNaTekst(int32_t kolor) { return plat::ColorToString(kolor); }

void PiszKolor(PisarzLinii& w, int32_t kolor) { w.ZapiszLinie(KolorNaTekst(kolor)); }

bool TekstNaKolor(std::string_view tekst, int32_t& kolor) {
  plat::TColor c = 0;
  if (!plat::StringToColor(tekst, c)) return false;
  kolor = c;
  return true;
}

bool TekstNaLogiczna(std::string_view s) {
  if (s == "T") return true;
  if (s.size() != 4) return false;
  std::string d(s);
  for (char& c : d)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return d == "TRUE";
}

TPunktXYZ TekstNaPunkt3D(std::string_view s, TPunktXYZ p) {
  PktOpisRRealSpr r;
  r.Pik = p.X;
  r.Rze = p.Y;
  files::TekstNaPktOpisR(s, r);
  return {r.Pik, r.Rze, r.R};
}

TRzednaWpis TekstNaCalkowitaIDwieLiczby(std::string_view s) {
  TRzednaWpis r{-1, -999999.0f, -999999.0f};
  size_t p = s.find(';');
  int32_t i = 0;
  if (!txt::TryStrToInt(s.substr(0, p), i)) return r;
  r.Indeks = i;
  if (p == std::string_view::npos) return r;
  std::string_view reszta = s.substr(p + 1);
  p = reszta.find(';');
  double v = 0.0;
  if (!txt::TryStrToFloat(txt::NormalizeSeparators(reszta.substr(0, p)), v)) return r;
  r.Wartosc = static_cast<float>(v);
  if (p == std::string_view::npos) return r;
  if (!txt::TryStrToFloat(txt::NormalizeSeparators(reszta.substr(p + 1)), v)) return r;
  r.Wartosc2 = static_cast<float>(v);
  return r;
}

bool TekstNaLiczbaIOpis(std::string_view s, TLiczbaIOpis& r) {
  r = TLiczbaIOpis{};
  const size_t p = s.find(';');
  double v = 0.0;
  if (!txt::TryStrToFloat(txt::NormalizeSeparators(s.substr(0, p)), v)) return false;
  r.Liczba = static_cast<float>(v);
  if (p != std::string_view::npos) r.Opis = txt::Cut(s.substr(p + 1), 150);
  return true;
}

}  // namespace pelago::pliki
