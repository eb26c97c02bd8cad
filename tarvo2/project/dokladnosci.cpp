/*
 * Turns the accuracy code into texts, formats and decimal places, and applies a new code to the
 * project data. Codes outside 1 to 4 are treated as two places. ZmienDokladnosc stores the code
 * and the format first, then marks the sections, rounds the profile vertices and finally
 * recomputes the route and the profiles.
 */
#include "tarvo2/project/dokladnosci.h"

#include <algorithm>

#include "tarvo2/core/liczby_pliku.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/profile/niweleta_przelicz.h"
#include "tarvo2/sections/obl_pp.h"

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
  // Code 3 gives "#############0.000"; code 7 gives two zeros.
  return "#############0." + std::string(static_cast<size_t>(kod >= 1 && kod <= 4 ? kod : 2), '0');
}

namespace {
int32_t Miejsca(int32_t kod) { return kod >= 1 && kod <= 4 ? kod : 2; }
}  // namespace

bool DokladnoscZaokragla(int32_t kod) {
  const int teraz = MiejscaLiczbPliku();
  // Going from 4 places to 2 loses digits, from 2 to 4 does not. A negative current count always
  // answers yes.
  return teraz < 0 || Miejsca(kod) < teraz;
}

std::string PytanieOZaokraglenie(int32_t kod) {
  const int32_t n = Miejsca(kod);
  return "Zmiana dokładności zaokrągli dane projektu do " + std::to_string(n) +
         (n == 1 ? " miejsca" : " miejsc") + " po przecinku. Kontynuować?";
}

void ZmienDokladnosc(int32_t kod) {
  wlNiw.Dokladnosc = kod;
  FormatRzednych = FormatDokladnosci(kod);
  for (int32_t nr = 0; nr < static_cast<int32_t>(TabelaPP.size()); ++nr)
    OznaczZmianePrzekrojow("Zmieniono dokładność projektu.", nr);
  for (NiweletaXYRO& n : NiweletyXYRO) {
    const int32_t ile = std::clamp(n.Liczba, 0, MaxPunktowNiwDod);
    for (int32_t k = 0; k < ile; ++k) {
      PunktNiwelety& p = n.Wierzcholki[static_cast<size_t>(k)];
      p.Pik = LiczbaPliku(p.Pik);
      p.Rze = LiczbaPliku(p.Rze);
      p.R = LiczbaPliku(p.R);
    }
    // The rounded vertices make the computed profile outdated; the flag is set before
    // PrzeliczNiwelety runs.
    n.DoPrzeliczenia = true;
  }
  if (!ZalomyDane.empty()) OblTrasa.ObliczTrase();
  // (the recompute takes each XY profile's points to the new format as it sets its range)
  PrzeliczNiwelety();
}

}  // namespace tarvo2::projekt
