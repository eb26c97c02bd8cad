/*
 * Keeps one message handler and the last text; a report stores its text first, then calls the
 * handler if one is set.
 */
#include "tarvo2/core/wiadomosci.h"

#include <utility>

namespace tarvo2 {

namespace {
// Built on first call, so a report from another file's static initialiser still finds it.
ObslugaWiadomosci& Obsluga() {
  static ObslugaWiadomosci o;
  return o;
}
std::string& Ostatnia() {
  static std::string s;
  return s;
}
}  // namespace

ObslugaWiadomosci UstawObslugeWiadomosci(ObslugaWiadomosci obsluga) {
  ObslugaWiadomosci poprzednia = std::move(Obsluga());
  Obsluga() = std::move(obsluga);
  return poprzednia;
}

void PokazWiadomosc(std::string_view tekst) {
  Ostatnia() = std::string(tekst);
  if (Obsluga()) {
    try {
      Obsluga()(Ostatnia());
    } catch (...) {
      // a failing window must not break the computation that reported
    }
  }
}

const std::string& OstatniaWiadomosc() { return Ostatnia(); }

}  // namespace tarvo2
