#include "tarvo2/sections/dlugosc_wiersza.h"

#include <cmath>

#include "common/files/linie_danych.h"
#include "common/text/numbers.h"
#include "common/text/teksty.h"

namespace tarvo2 {

namespace {

bool Zawiera(std::string_view s, char c) { return s.find(c) != std::string_view::npos; }

}  // namespace

RodzajDlugosci RodzajKomorkiDlugosci(std::string_view d, MetodaPolowki m) {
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
    case RodzajDlugosci::ProfilD: {
      const char kod = RodzajKomorkiDlugosci(d, m) == RodzajDlugosci::ProfilN ? 'N' : 'D';
      int32_t k = 0;
      if (d.size() > 1 && txt::TryStrToInt(d.substr(1), k)) return {};
      return std::string("brak numeru niwelety po \"") + kod + "\"";
    }
    case RodzajDlugosci::Liczba: {
      double v = 0.0;
      if (txt::TryStrToFloat(txt::PoprawSeparator(d), v) && std::fabs(v) <= files::MaksWartosc) return {};
      return "nieprawidłowa długość elementu";
    }
    default:
      return {};
  }
}

}  // namespace tarvo2
