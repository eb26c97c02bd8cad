/*
 * Converts typed text to a number and, when it lies beyond the settings' limits, builds the
 * message naming the field and the allowed range. Both functions trim the text and unify its
 * decimal separator before parsing.
 */
#include "tarvo2/core/liczby_ustawien.h"

namespace tarvo2 {

namespace {

std::string Zakres(std::string_view od, std::string_view doW) {
  return " - dopuszczalny zakres od " + std::string(od) + " do " + std::string(doW) + ".";
}

}  // namespace

LiczbaPola LiczbaPolaUstawien(std::string_view tekst, std::string_view pole, double brak) {
  LiczbaPola w;
  const std::string t = txt::Trim(tekst);
  if (!txt::TryStrToFloat(txt::PoprawSeparator(t), w.Wartosc)) {
    w.Wartosc = brak;
    w.Ok = true;
  } else if (!WZakresieUstawien(w.Wartosc)) {
    const std::string granica = txt::FormatFloat("0", kMaksLiczbaUstawien);
    w.Komunikat = "Nieprawidłowe dane! " + std::string(pole) + ": " + txt::Excerpt(t) +
                  Zakres("-" + granica, granica);
  } else {
    w.Ok = true;
  }
  return w;
}

std::string SkalaPozaZakresem(std::string_view tekst, std::string_view pole) {
  const std::string t = txt::Trim(tekst);
  double n = 0.0;
  // Zero is rejected before the division below; such text yields no message.
  if (!txt::TryStrToFloat(txt::PoprawSeparator(t), n) || n == 0.0 || !std::isfinite(n)) return {};
  const double w = std::fabs(100.0 / n);
  // For 1:20000 the factor is 100 / 20000 = 0.005, below 0.01, so a message follows; 1:500 gives
  // 0.2 and passes.
  if (w >= kMinWspSkali && w <= kMaksLiczbaUstawien) return {};
  return "Nieprawidłowe dane! " + std::string(pole) + " 1:" + txt::Excerpt(t) +
         Zakres("1:" + txt::FormatFloat("0.######", 100.0 / kMaksLiczbaUstawien),
                "1:" + txt::FormatFloat("0", 100.0 / kMinWspSkali));
}

}  // namespace tarvo2
