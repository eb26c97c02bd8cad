/*
 * Splits DXF bytes held whole in memory into pairs of code and value, and checks the numbers taken
 * from them. Ustaw resets the position and the error state, called directly or through Otworz;
 * Nastepna then takes two lines per pair, and Szukaj repeats it until a value matches. An error
 * stops further pairs until Ustaw clears it. The Powod functions for numbers and files return a
 * reason, empty when the input is accepted.
 */
#include "common/dxf/czytnik_par.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "common/files/linie_danych.h"
#include "common/text/cp1250.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"

namespace dxf {

bool CzytnikParDXF::Otworz(const std::string& sciezka) {
  std::ifstream f(sciezka, std::ios::binary);
  if (!f) {
    blad_ = "Nie można otworzyć pliku " + sciezka;
    return false;
  }
  std::ostringstream s;
  s << f.rdbuf();
  Ustaw(s.str());
  return true;
}

void CzytnikParDXF::Ustaw(std::string bajty) {
  bajty_ = std::move(bajty);
  poz_ = 0;
  wiersz_ = 0;
  blad_.clear();
  zlyKod_.clear();
  sekcjaZamknieta_ = false;
  Kod = 0;
  Wartosc.clear();
}

bool CzytnikParDXF::Linia(std::string& linia) {
  if (poz_ >= bajty_.size()) return false;
  size_t k = bajty_.find('\n', poz_);
  if (k == std::string::npos) k = bajty_.size();
  size_t e = k;
  // The bound e > poz_ keeps an empty line from losing a byte of the line before it.
  if (e > poz_ && bajty_[e - 1] == '\r') --e;
  linia.assign(bajty_, poz_, e - poz_);
  // Without a final LF this passes the end: for "0\nEOF" (5 bytes) the second line leaves poz_ at
  // 6, so the progress call in Nastepna clamps it.
  poz_ = k + 1;
  ++wiersz_;
  return true;
}

bool CzytnikParDXF::Nastepna() {
  if (!blad_.empty()) return false;
  std::string kod;
  if (!Linia(kod)) return false;
  int32_t k = 0;
  // A code holding '$', 'x' or 'X' is refused even if TryStrToInt takes it.
  if (!txt::TryStrToInt(kod, k) || kod.find('$') != std::string::npos ||
      kod.find('x') != std::string::npos || kod.find('X') != std::string::npos) {
    blad_ = "Błędny kod grupy w wierszu " + std::to_string(wiersz_) + ": \"" + txt::Excerpt(kod) + "\"";
    zlyKod_ = std::move(kod);
    return false;
  }
  Kod = k;
  if (!Linia(Wartosc)) Wartosc.clear();  // a code on the last line: an empty value
  if (KoniecSekcji(Kod, Wartosc)) sekcjaZamknieta_ = true;
  if (--doPostepu_ == 0) {
    doPostepu_ = kParyPostepu;
    if (postep_) postep_(poz_ < bajty_.size() ? poz_ : bajty_.size(), bajty_.size());
  }
  return true;
}

bool CzytnikParDXF::Szukaj(std::string_view wartosc) {
  // Only the value is compared, whatever its group code.
  while (Nastepna())
    if (Wartosc == wartosc) {
      sekcjaZamknieta_ = false;
      return true;
    }
  return false;
}

std::string CzytnikParDXF::PowodZlegoKodu() const {
  return "\"" + txt::Excerpt(txt::Cp1250ToUtf8(zlyKod_)) + "\" nie jest prawidłowym kodem grupy.";
}

bool LiczbaDXF(std::string_view wartosc, double& v) {
  // the usual shape straight from the bytes (a survey map holds millions), the rest as typed
  const char* koniec = wartosc.data() + wartosc.size();
  // The fast parse counts only if it consumed the whole value.
  if (!wartosc.empty() && txt::ParseSimpleDecimal(wartosc.data(), koniec, v) == koniec) return true;
  return txt::TryStrToFloat(wartosc, v);
}

std::string PowodZlejLiczby(std::string_view wartosc, double& v) {
  const auto tekst = [&] { return "\"" + txt::Excerpt(txt::Cp1250ToUtf8(wartosc)) + "\""; };
  if (!LiczbaDXF(wartosc, v)) return tekst() + " nie jest prawidłową liczbą.";
  // Negated so that NaN, which fails every comparison, is refused too.
  if (!(std::fabs(v) <= files::MaksWartosc)) return "liczba " + tekst() + " poza zakresem (plik uszkodzony).";
  return {};
}

std::string PowodPozaZakresem(std::initializer_list<double> wartosci, std::string_view plik) {
  for (const double v : wartosci)
    if (!(std::fabs(v) <= files::MaksWartosc))
      return "współrzędna lub promień " + txt::FloatToStr(v) + " poza zakresem " + std::string(plik) +
             " (największa wartość " + txt::FloatToStr(files::MaksWartosc) + ").";
  return {};
}

std::string PowodOdrzuceniaDXF(std::string_view bajty) {
  // a drawing has no header line of its own: any first line may begin it
  return files::PowodOdrzuceniaPliku(bajty, "DXF", [](std::string_view) { return true; });
}

}  // namespace dxf
