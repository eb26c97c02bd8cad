/*
 * Keeps one shared set of hooks, created on first use, and drops messages while the window has no
 * hook.
 */
#include "pelago/files/porty_plikow.h"

#include "pelago/core/ekran_okno.h"

namespace pelago::pliki {

PortyPlikow& Porty() {
  static PortyPlikow p;
  return p;
}

void PrzywrocDomyslnePorty() { Porty() = PortyPlikow{}; }

void Komunikat(const std::string& tekst) {
  if (OknoGlowne().Komunikat) OknoGlowne().Komunikat(tekst);
}

}  // namespace pelago::pliki
