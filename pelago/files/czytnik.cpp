#include "pelago/files/czytnik.h"

#include <algorithm>
#include <cmath>

#include "common/text/numbers.h"
#include "common/text/strings.h"

namespace pelago::pliki {

bool CzytnikNMT::LiniaSekcji(const std::string& l) {
  static const char* const kNazwy[] = {"TRASA_2020", "TRASA_2000", "TRASA_2000_TabPdk", "UstawT_VID2000",
                                       "NNiw_2000",  "DNiw_2000",  "GNiw_2000",         "GTer_2000",
                                       "PPALL_2000"};
  if (l.size() <= 30 || l.compare(0, 30, std::string(30, '_')) != 0) return false;
  for (const char* n : kNazwy)
    if (l.compare(30, std::string::npos, n) == 0) return true;
  return false;
}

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
  const size_t potrzeba = static_cast<size_t>(n) * static_cast<size_t>(std::max(liniNaWpis, 1));
  if (potrzeba > LiniiDoSekcji(potrzeba))
    Blad("liczba " + std::string(czego) + " " + std::to_string(n) +
         " większa niż liczba linii pliku (plik uszkodzony).");
  return n;
}

int32_t CzytnikNMT::KolorPliku() { return Kolor(); }

TPunktXYZ CzytnikNMT::Punkt3D(TPunktXYZ p) {
  const TPunktXYZ w = TekstNaPunkt3D(Czytaj(), p);
  if (!(std::fabs(w.X) <= MaksWartosc && std::fabs(w.Y) <= MaksWartosc && std::fabs(w.Z) <= MaksWartosc))
    Blad("\"" + txt::Excerpt(Biezaca()) + "\": liczba poza zakresem (plik uszkodzony).");
  return w;
}

void CzytnikNMT::PktOpisR(PktOpisRRealSpr& p) {
  files::TekstNaPktOpisR(Czytaj(), p);
  if (!(std::fabs(p.Pik) <= MaksWartosc && std::fabs(p.Rze) <= MaksWartosc && std::fabs(p.R) <= MaksWartosc))
    Blad("\"" + txt::Excerpt(Biezaca()) + "\": liczba poza zakresem (plik uszkodzony).");
}

}  // namespace pelago::pliki
