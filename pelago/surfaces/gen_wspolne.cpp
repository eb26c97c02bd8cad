// The clock, random numbers and names of the generators, and the shared snap, window and
// preview helpers.
#include <cmath>
#include <random>

#include "common/text/strings.h"
#include "pelago/core/ekran_bezposredni.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne.h"
#include "pelago/surfaces/gen_pomoc.h"
#include "pelago/surfaces/generatory.h"
#include "pelago/surfaces/rzedne_glowne.h"

namespace pelago {

namespace {

// The one engine behind Zasiej and Losuj. Its fixed starting seed makes the draws before any
// seeding the same in each run.
std::mt19937& Generator() {
  static std::mt19937 g(12345u);
  return g;
}

TZegarGeneratorow Domyslny() {
  TZegarGeneratorow z;
  z.Teraz = [] { return txt::Now(); };
  z.Zasiej = [](uint32_t s) { Generator().seed(s); };
  z.Losuj = [] { return std::uniform_real_distribution<double>(0.0, 1.0)(Generator()); };
  return z;
}

}  // namespace

// Returned by reference so that a caller can put in its own clock or random source; names, seeds
// and jitter all follow it.
TZegarGeneratorow& ZegarGeneratorow() {
  static TZegarGeneratorow z = Domyslny();
  return z;
}

// Puts the default functions back but does not reseed the engine, whose sequence goes on from
// where it was.
void ResetujZegarGeneratorow() { ZegarGeneratorow() = Domyslny(); }

std::string NazwaZCzasu() {
  // The clock is read once for both parts, so a name made around midnight cannot join one day's
  // date to the next day's time.
  const txt::TDateTime t = ZegarGeneratorow().Teraz();
  return txt::Copy(Funkcje.DataNaTekstKrotki(t) + Funkcje.CzasNaTekstKrotki(t), 1, 20);
}

std::string NazwaUnikalna(const std::string& nazwa,
                          const std::function<bool(const std::string&)>& zajeta) {
  const std::string baza = txt::Copy(nazwa, 1, 20);
  if (!zajeta(baza)) return baza;
  for (int32_t k = 2;; ++k) {
    const std::string s = "_" + std::to_string(k);
    // The base is shortened to make room for the suffix: a 20-character name keeps 18 characters
    // before "_2" and 17 before "_10". The loop ends only when zajeta lets a name through.
    const std::string n = txt::Copy(baza, 1, 20 - static_cast<int32_t>(s.size())) + s;
    if (!zajeta(n)) return n;
  }
}

double WartoscWpisuRzednej(const TRzednaWpis& r) {
  // An index outside the present list, -1 included, falls back to the typed value.
  if (r.Indeks >= 0 && r.Indeks < RzedneGlowne.Ilosc) return WartoscRzednej(r.Indeks);
  return r.Wartosc;
}

namespace gen {

// Compares squared distances on the screen, so the nearest point depends on the view, but keeps
// the model coordinates for the result. Of equally near candidates the first stays.
void SzukanieSnapu::Kandydat(double x, double y, double z) {
  const double px = EkranX(x), py = EkranY(y);
  const double d = (px - mx_) * (px - mx_) + (py - my_) * (py - my_);
  const double b = (bx_ - mx_) * (bx_ - mx_) + (by_ - my_) * (by_ - my_);
  if (d < b) {
    bx_ = px;
    by_ = py;
    X_ = x;
    Y_ = y;
    Z_ = z;
    jest_ = true;
  }
}

void SzukanieSnapu::Zakoncz(TPunktWskazany& p) const {
  if (!jest_) return;
  p.X = X_;
  p.Y = Y_;
  p.Z = Z_;
  p.Odleglosc = static_cast<int32_t>(std::trunc(Funkcje.Odleglosc(bx_, by_, mx_, my_)));
  // Found means within a square of 20 pixels either way, not a circle: an offset of 15 and 15
  // counts although Odleglosc is 21, an offset of 20 and 0 does not. The coordinates are filled in
  // either way.
  p.Znaleziony = std::fabs(bx_ - mx_) < 20 && std::fabs(by_ - my_) < 20 ? 1 : 0;
}

void ResetSnapu(TPunktWskazany& p, char rodzaj) {
  p = TPunktWskazany{};
  p.Rodzaj = rodzaj;
}

bool WOknie(const TPunktXYZ& p) { return Funkcje.WspWOknie(p.X, p.Y); }

bool OdcinekPrzecina(const TPunktXYZ& a, const TPunktXYZ& b) {
  return Funkcje.OdcinekPrzecinaOkno(TOdcinek{a.X, a.Y, b.X, b.Y});
}

bool LukPrzecina(double xs, double ys, double r, double a1, double a2) {
  constexpr double k2Pi = 6.283185308;
  if (r <= 0) return false;
  // the arc test takes angles within one turn: the part past 2 pi is tested a turn lower
  if (Funkcje.LukPrzecinaOkno(TLukOkregu{xs, ys, r, a1, std::min(a2, k2Pi)})) return true;
  if (a2 > k2Pi && Funkcje.LukPrzecinaOkno(TLukOkregu{xs, ys, r, 0.0, a2 - k2Pi})) return true;
  // A negative start is tested again one turn higher: an arc from -1 to 1 also gets the piece from
  // 5.283 to 2 pi.
  if (a1 < 0 && Funkcje.LukPrzecinaOkno(TLukOkregu{xs, ys, r, a1 + k2Pi, k2Pi})) return true;
  return false;
}

void LiniaPodgladu(const TPunktXYZ& a, const TPunktXYZ& b) { LiniaEkran(a.X, a.Y, b.X, b.Y); }

Px PunktRozciagany(const TPunktXYZ& p) {
  Px w{EkranX(p.X), EkranY(p.Y)};
  // The same window test as in the stretch itself, made on the unmoved point, so the preview
  // shifts the vertices that will move.
  if (WOknie(p)) {
    w.x += PrzesuniecieEkranu().dx;
    w.y += PrzesuniecieEkranu().dy;
  }
  return w;
}

void LukPodgladu(double xs, double ys, double r, double a1, double a2) {
  constexpr double krok = 6.283185308 / 72;
  double a = a1;
  // Chords of 5 degrees, with the remainder left to the last line so that it ends exactly at a2:
  // from 0 to 0.2 the chords end at 0.087, 0.175 and 0.2.
  while (a + krok < a2) {
    LiniaEkran(xs + r * std::cos(a), ys + r * std::sin(a), xs + r * std::cos(a + krok),
               ys + r * std::sin(a + krok));
    a += krok;
  }
  LiniaEkran(xs + r * std::cos(a), ys + r * std::sin(a), xs + r * std::cos(a2), ys + r * std::sin(a2));
}

}  // namespace gen

}  // namespace pelago
