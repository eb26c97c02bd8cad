/*
 * Turns surface types into text such as "3.50H" and back, gives them their display colours and
 * sums triangle areas by type letter. Terrain colours come from wlT and design colours from wlP,
 * through one shared lookup.
 */
#include "pelago/surfaces/nawierzchnie.h"

#include <cmath>
#include <stdexcept>

#include "common/geometry/plaska.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "common/text/teksty.h"
#include "pelago/core/zmienne.h"

namespace pelago {

namespace {

constexpr int32_t kSzary = 9868950;  // 0x969696

int32_t Kolor(const DaneUstawieniaWyswietlaniaNMT& w, char litera) {
  // The place of a letter here is its index in KoloryTypow, so 'G' takes colour 2. D, S and P can
  // be read from text but are missing here, so they come out grey.
  static constexpr char kKolejnosc[] = "HNGBOECK";
  for (int i = 0; i < 8; ++i) {
    if (kKolejnosc[i] == litera) return w.KoloryTypow[static_cast<size_t>(i)];
  }
  return kSzary;
}

}  // namespace

std::string TypNawierzchniNaTekst(const TTypNawierzchni& t) {
  // (TekstNaTypNawierzchni takes no value beyond a Single: a file never gets "INF" or "NAN")
  return txt::FormatFloat("###0.00", std::isfinite(t.Wartosc) ? t.Wartosc : 0.0f) + std::string(1, t.Litera);
}

TTypNawierzchni TekstNaTypNawierzchni(std::string_view tekst) {
  TTypNawierzchni t{0.0f, ' ', -1};
  // The order of this list, not of the text, decides which letter is taken. Everything before that
  // letter must be a number; a text with none of the letters gives the blank type.
  for (char litera : std::string_view("HNGDBCSKOPE")) {
    const size_t p = tekst.find(litera);
    if (p == std::string_view::npos) continue;
    t.Litera = litera;
    double v = 0.0;
    const std::string liczba = txt::PoprawSeparator(tekst.substr(0, p));
    // a number beyond a Single's range converts no more than a word
    if (!txt::TryStrToFloat(liczba, v) || !txt::MiesciSieWSingle(v)) {
      throw std::invalid_argument("'" + txt::Excerpt(tekst.substr(0, p)) +
                                  "' nie jest prawidłową wartością zmiennoprzecinkową");
    }
    t.Wartosc = static_cast<float>(v);
    return t;
  }
  return t;
}

int32_t KolorTypuNawierzchniTEREN(const TTypNawierzchni& t) { return Kolor(wlT, t.Litera); }

int32_t KolorTypuNawierzchni(const TTypNawierzchni& t) { return Kolor(wlP, t.Litera); }

double PowierzchniaTEREN(char litera) {
  double suma = 0.0;
  for (const TTrojkatNMT& t : std::as_const(TEREN).Trojkaty) {
    // 'A' takes in every type. The area is the plan area, from X and Y only, so slopes add
    // nothing.
    if (litera != 'A' && t.Typ.Litera != litera) continue;
    const TRogiNMT r = TEREN.Rogi(t);
    suma += geo::PoleTrojkata(r.X1, r.Y1, r.X2, r.Y2, r.X3, r.Y3);
  }
  return suma;
}

}  // namespace pelago
