#include "tarvo2/project/dokladnosci.h"

namespace tarvo2::projekt {

std::string DokladnoscNaTekst(int32_t kod) {
  switch (kod) {
    case 1: return "0.0";
    case 3: return "0.000";
    case 4: return "0.0000";
    default: return "0,00";
  }
}

int32_t TekstNaDokladnosc(std::string_view t) {
  if (t == "0,0" || t == "0.0") return 1;
  if (t == "0,000" || t == "0.000") return 3;
  if (t == "0,0000" || t == "0.0000") return 4;
  return 2;
}

std::string FormatDokladnosci(int32_t kod) {
  return "#############0." + std::string(static_cast<size_t>(kod >= 1 && kod <= 4 ? kod : 2), '0');
}

}  // namespace tarvo2::projekt
