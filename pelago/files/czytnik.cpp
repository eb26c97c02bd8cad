#include "pelago/files/czytnik.h"

#include <algorithm>
#include <cmath>

#include "common/text/numbers.h"

namespace pelago::pliki {

double CzytnikNMT::LiczbaDomyslna(double domyslna, double min) {
  double v = domyslna;
  if (!txt::TryStrToFloat(txt::NormalizeSeparators(Czytaj()), v) || std::fabs(v) > MaksWartosc)
    v = domyslna;
  return std::max(v, min);
}

int32_t CzytnikNMT::CalkowitaDomyslna(int32_t domyslna, int32_t min) {
  int32_t v = domyslna;
  if (!txt::TryStrToInt(Czytaj(), v)) v = domyslna;
  return std::max(v, min);
}

int32_t CzytnikNMT::LicznikDomyslny(int32_t max, std::string_view czego, int32_t liniNaWpis) {
  const int32_t n = CalkowitaDomyslna(0, 0);
  if (n > max)
    Blad("liczba " + std::string(czego) + " " + std::to_string(n) + " poza zakresem 0.." +
         std::to_string(max) + " (plik uszkodzony).");
  if (static_cast<int64_t>(n) * std::max(liniNaWpis, 1) > static_cast<int64_t>(LiniiDoSekcji()))
    Blad("liczba " + std::string(czego) + " " + std::to_string(n) +
         " większa niż liczba linii pliku (plik uszkodzony).");
  return n;
}

int32_t CzytnikNMT::KolorPliku() { return Kolor(); }

}  // namespace pelago::pliki
