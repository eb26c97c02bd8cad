/*
 * Converts between the texts, scroll positions and factors of the display options, leaving limits
 * and number parsing to the shared settings functions.
 */
#include "tarvo2/sections/opcje_pp.h"

#include <cmath>

#include "common/text/numbers.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/liczby_ustawien.h"

namespace tarvo2::opcjepp {

float Liczba(std::string_view tekst, float domyslna, float minimum) {
  return LiczbaUstawienMin(tekst, domyslna, minimum);
}

float SkalaZTekstu(std::string_view tekst) {
  const double n = Funkcje.TekstNaLiczbe(tekst, 0.0);
  return n > 0.0 ? WspSkaliZTekstu(tekst, 1.0f) : 1.0f;
}

std::string SkalaPozaZakresemPP(std::string_view tekst, std::string_view pole) {
  // Tests the same condition as SkalaZTekstu, so a text replaced by 1 there brings no message
  // here.
  return Funkcje.TekstNaLiczbe(tekst, 0.0) > 0.0 ? SkalaPozaZakresem(tekst, pole) : std::string();
}

std::string TekstSkali(float skala) {
  // Factor 2 gives "50"; the test also keeps zero out of the division.
  return skala > 0.0f ? txt::FormatFloat("######0", 100.0 / static_cast<double>(skala)) : "100";
}

// Position -19 gives 0.05 and 20 gives 2, so the factor stays above zero.
float WspAksoZPozycji(int32_t pozycja) { return static_cast<float>(pozycja / 20.0 + 1.0); }

int32_t PozycjaZWspAkso(float wsp) {
  // the stored single is widened before the product, as the position was always taken
  return static_cast<int32_t>(std::trunc((static_cast<double>(wsp) - 1.0) * 20.0));
}

std::string TekstRozmiaru(double v) { return txt::FormatFloat("#######0.00", v); }

float KrokRozmiaru(float v, bool wiekszy) {
  const double w = static_cast<double>(v) * (wiekszy ? 1.05 : 0.95);
  // a step stops at the file's limit
  return LiczbaUstawien(TekstRozmiaru(w), v);
}

}  // namespace tarvo2::opcjepp
