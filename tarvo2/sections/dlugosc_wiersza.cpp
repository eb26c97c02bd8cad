/*
 * Classifies the length and slope cells of a half's row and explains why a cell cannot be used.
 * The two classifiers fix the order in which codes are tested, and the two checkers build on them,
 * validating only the part that carries a number. The slope depends on the kind of the length
 * cell, so the length has to be classified first.
 */
#include "tarvo2/sections/dlugosc_wiersza.h"

#include <cmath>

#include "common/files/linie_danych.h"
#include "common/text/numbers.h"
#include "common/text/teksty.h"

namespace tarvo2 {

namespace {

bool Zawiera(std::string_view s, char c) { return s.find(c) != std::string_view::npos; }

// A number as the computations read one, within the files' limit.
bool LiczbaWLimicie(std::string_view s, double& v) {
  v = 0.0;
  // NaN fails the comparison with the limit, so it is refused along with values that are too
  // large.
  return txt::TryStrToFloat(txt::PoprawSeparator(s), v) && std::fabs(v) <= files::MaksWartosc;
}

std::string BladNumeruProfilu(std::string_view kod, char litera) {
  int32_t k = 0;
  // The digits are looked for after the first character, wherever the letter stood: "N3" passes,
  // while "N" and "AN3" are refused.
  if (kod.size() > 1 && txt::TryStrToInt(kod.substr(1), k)) return {};
  return std::string("brak numeru niwelety po \"") + litera + "\"";
}

}  // namespace

RodzajDlugosci RodzajKomorkiDlugosci(std::string_view d, MetodaPolowki m) {
  // Tested first because "odlTG" holds a "T" and the normal method would otherwise take it as a
  // slope to the terrain.
  if (d == "odlTG") return RodzajDlugosci::Trasa;
  if (m == MetodaPolowki::Normalna ? Zawiera(d, 'T') : d == "T") return RodzajDlugosci::Teren;
  if (d == "R") return RodzajDlugosci::Rowu;
  if (Zawiera(d, 'N')) return RodzajDlugosci::ProfilN;
  if (Zawiera(d, 'D')) return RodzajDlugosci::ProfilD;
  return RodzajDlugosci::Liczba;
}

int32_t NumerProfilu(std::string_view kod) {
  return txt::TekstNaCalkowita(kod.size() > 1 ? kod.substr(1) : std::string_view(), 0);
}

std::string BladDlugosci(std::string_view d, MetodaPolowki m) {
  switch (RodzajKomorkiDlugosci(d, m)) {
    case RodzajDlugosci::ProfilN:
    case RodzajDlugosci::ProfilD:
      return BladNumeruProfilu(d, RodzajKomorkiDlugosci(d, m) == RodzajDlugosci::ProfilN ? 'N' : 'D');
    case RodzajDlugosci::Liczba: {
      double v = 0.0;
      return LiczbaWLimicie(d, v) ? std::string() : "nieprawidłowa długość elementu";
    }
    // Route, terrain and ditch cells carry no number, so there is nothing to check.
    default:
      return {};
  }
}

RodzajSpadku RodzajKomorkiSpadku(std::string_view s, RodzajDlugosci d, MetodaPolowki m) {
  if (s == "spTG") return RodzajSpadku::Trasa;
  // Comes after "spTG", which counts in any row, and before the elevation codes, which need a
  // typed length.
  if (d != RodzajDlugosci::Liczba) return RodzajSpadku::Liczba;
  const bool polowkowa = m == MetodaPolowki::Polowkowa;
  if (polowkowa && Zawiera(s, 'K')) return RodzajSpadku::Stopien;
  if (Zawiera(s, 'T')) return RodzajSpadku::Teren;
  if (s == "R") return RodzajSpadku::Rowu;
  if (Zawiera(s, 'D')) return RodzajSpadku::ProfilD;
  if (Zawiera(s, 'N')) return RodzajSpadku::ProfilN;
  if (!polowkowa && (Zawiera(s, 'K') || Zawiera(s, 'k'))) return RodzajSpadku::Stopien;
  return RodzajSpadku::Liczba;
}

std::string BladSpadku(std::string_view s, RodzajDlugosci d, MetodaPolowki m) {
  const std::string zly = "nieprawidłowy spadek";
  double a = 0.0, b = 0.0;
  switch (RodzajKomorkiSpadku(s, d, m)) {
    case RodzajSpadku::ProfilD: return BladNumeruProfilu(s, 'D');
    case RodzajSpadku::ProfilN: return BladNumeruProfilu(s, 'N');
    case RodzajSpadku::Stopien: {
      // The kind guarantees that a K is present. It may not be the first character: "0.12K" reads
      // 0.12, "K" alone is refused, and text after the K is not looked at.
      const size_t k = m == MetodaPolowki::Polowkowa ? s.find('K') : s.find_first_of("Kk");
      return k > 0 && LiczbaWLimicie(s.substr(0, k), a) ? std::string() : zly;
    }
    case RodzajSpadku::Liczba: {
      if (s.empty()) return {};
      // as both computations read a slope: the first "%", else the first ":", else the number
      if (const size_t p = s.find('%'); p != std::string_view::npos)
        return p > 0 && LiczbaWLimicie(s.substr(0, p), a) ? std::string() : zly;
      // The divisor is tested before the division, so "1:0" is refused without dividing; "1:3"
      // gives about 0.333, and the quotient itself must also stay within the limit.
      if (const size_t p = s.find(':'); p != std::string_view::npos)
        return p > 0 && LiczbaWLimicie(s.substr(0, p), a) && LiczbaWLimicie(s.substr(p + 1), b) && b != 0.0 &&
                       std::fabs(a / b) <= files::MaksWartosc
                   ? std::string()
                   : zly;
      return LiczbaWLimicie(s, a) ? std::string() : zly;
    }
    default:
      return {};
  }
}

}  // namespace tarvo2
