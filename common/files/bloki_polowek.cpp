/*
 * Recognises half-section headers and checks one block's extent in the list of lines, leaving the
 * cells of its rows unread and reporting a fault by message and line index.
 */
#include "common/files/bloki_polowek.h"

#include <algorithm>

#include "common/text/numbers.h"
#include "common/text/strings.h"

namespace files {

bool JestNaglowkiemPolowki(std::string_view linia) {
  return linia == kNaglowekPolowki2 || linia == kNaglowekPolowki;
}

bool CzytajBlokPolowki(const std::vector<std::string>& linie, size_t i, BlokPolowki& b,
                       std::string& blad) {
  b = BlokPolowki{};
  // The name and the count must both exist before they are indexed below.
  if (i + 2 >= linie.size()) {
    blad = "Niepełna definicja połówki - " + txt::Excerpt(i + 1 < linie.size() ? linie[i + 1] : std::string());
    b.LiniaBledu = linie.size();
    return false;
  }
  b.Nazwa = linie[i + 1];
  const std::string& tekst = linie[i + 2];
  if (!txt::TryStrToInt(tekst, b.Ilosc) || b.Ilosc < 0) {
    blad = "'" + txt::Excerpt(tekst) + "' nie jest prawidłową liczbą całkowitą";
    b.LiniaBledu = i + 2;
    return false;
  }
  b.PierwszyWiersz = i + 3;
  // Multiplied as size_t, because three times a large int32_t count would overflow.
  const size_t n3 = 3 * static_cast<size_t>(b.Ilosc);
  const size_t koniec = std::min(linie.size(), b.PierwszyWiersz + n3);
  // Searched before the length check, so a count that runs into the next header is reported at
  // that header and not as a file cut short.
  for (size_t k = b.PierwszyWiersz; k < koniec; ++k)
    if (JestNaglowkiemPolowki(linie[k])) {
      blad = "Uszkodzona definicja połówki - " + txt::Excerpt(b.Nazwa) + ": liczba wierszy " +
             std::to_string(b.Ilosc) + " sięga następnego nagłówka w linii " +
             std::to_string(k + 1);
      b.LiniaBledu = k;
      return false;
    }
  if (b.PierwszyWiersz + n3 > linie.size()) {
    blad = "Niepełna definicja połówki - " + txt::Excerpt(b.Nazwa);
    b.LiniaBledu = linie.size();
    return false;
  }
  // With the header at 10 and a count of 2, the rows are 13 to 18 and Koniec is 19.
  b.Koniec = b.PierwszyWiersz + n3;
  return true;
}

}  // namespace files
