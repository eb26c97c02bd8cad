/*
 * Turns numbers, points, colours and flags into single text lines and parses some of these back.
 * The writers join their parts with ';' and hand one finished line to the PisarzLinii they are
 * given. The point writers add an offset read from DaneUstawieniaTrasy at each call, so a change
 * of it between two writes shifts only the later points. The parsers work on one line without its
 * end and keep no state.
 */
#include "pelago/files/pola.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/platform/color.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "pelago/core/liczby_pliku.h"
#include "pelago/core/zmienne.h"

namespace pelago::pliki {

double PrzesuniecieX() { return DaneUstawieniaTrasy.PrzesX2; }
double PrzesuniecieY() { return DaneUstawieniaTrasy.PrzesY2; }

std::string F(std::string_view maska, double v) { return txt::FormatFloat(maska, v); }

std::string F3(double v) { return pelago::F3Pliku(v); }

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

// The offset has only an east and a north part, so z is written as it is.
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

// Fixed notation keeps trailing zeros: with no offset 5.5 becomes 5.50 here, where PiszPunktXY
// gives 5.5.
void PiszPunktXYDokl(PisarzLinii& w, double x, double y) {
  auto f = [](double v) { return txt::FloatToStrF(v, txt::FloatFormat::Fixed, 12, 2); };
  w.ZapiszLinie(f(x + PrzesuniecieX()) + ";" + f(y + PrzesuniecieY()));
}

void PiszLiczbaIOpis(PisarzLinii& w, const TLiczbaIOpis& r) {
  w.ZapiszLinie(F(kR2, r.Liczba) + ";" + r.Opis);
}

std::string KolorNaTekst(int32_t kolor) { return plat::ColorToString(kolor); }

void PiszKolor(PisarzLinii& w, int32_t kolor) { w.ZapiszLinie(KolorNaTekst(kolor)); }

// kolor is set only on success, so the caller's value survives a text that is no colour.
bool TekstNaKolor(std::string_view tekst, int32_t& kolor) {
  plat::TColor c = 0;
  if (!plat::StringToColor(tekst, c)) return false;
  kolor = c;
  return true;
}

// The one-letter form is compared before letters are raised, so a lone "t" is false while "true"
// is true.
bool TekstNaLogiczna(std::string_view s) {
  if (s == "T") return true;
  if (s.size() != 4) return false;
  std::string d(s);
  for (char& c : d)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return d == "TRUE";
}

// Fields are taken from the left and the first bad one ends the parse, keeping what came before:
// "7;1.5;x" gives 7, 1.5 and -999999. A line that ends early is no error, so "7" alone leaves
// zlePole untouched.
TRzednaWpis TekstNaCalkowitaIDwieLiczby(std::string_view s, std::string* zlePole) {
  TRzednaWpis r{-1, -999999.0f, -999999.0f};
  // a field that names no finite number, or a level beyond the data files' limit (a Single would
  // hold INF), converts no more than a text; zlePole gets it
  auto zle = [&](files::PoleLiczby w, std::string_view t) {
    if (w == files::PoleLiczby::Zla && zlePole != nullptr) zlePole->assign(t);
    return w != files::PoleLiczby::Liczba;
  };
  size_t p = s.find(';');
  int32_t i = 0;
  if (zle(files::CzytajPoleCalkowite(s.substr(0, p), i), s.substr(0, p))) return r;
  r.Indeks = i;
  if (p == std::string_view::npos) return r;
  std::string_view reszta = s.substr(p + 1);
  p = reszta.find(';');
  double v = 0.0;
  if (zle(files::CzytajPoleLiczby(reszta.substr(0, p), v), reszta.substr(0, p))) return r;
  r.Wartosc = static_cast<float>(v);
  if (p == std::string_view::npos) return r;
  if (zle(files::CzytajPoleLiczby(reszta.substr(p + 1), v), reszta.substr(p + 1))) return r;
  r.Wartosc2 = static_cast<float>(v);
  return r;
}

// r is reset first, so a failure leaves the defaults. The text is all that follows the first ';':
// "2.5;a;b" gives 2.5 and "a;b".
bool TekstNaLiczbaIOpis(std::string_view s, TLiczbaIOpis& r) {
  r = TLiczbaIOpis{};
  const size_t p = s.find(';');
  double v = 0.0;
  if (files::CzytajPoleLiczby(s.substr(0, p), v) != files::PoleLiczby::Liczba) return false;
  r.Liczba = static_cast<float>(v);
  if (p != std::string_view::npos) r.Opis = txt::Cut(s.substr(p + 1), 150);
  return true;
}

}  // namespace pelago::pliki
