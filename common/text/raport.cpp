/*
 * Joins collected report lines and builds fixed-column lines, keeping one string per character so
 * that a column number indexes a cell directly, however many bytes the character takes.
 */
#include "common/text/raport.h"

#include <algorithm>
#include <cstddef>

#include "common/text/strings.h"

namespace txt {

namespace {

std::vector<std::string> Znaki(std::string_view s) {
  std::vector<std::string> z;
  for (std::size_t i = 0; i < s.size();) {
    std::size_t j = i + 1;
    while (j < s.size() && (static_cast<unsigned char>(s[j]) & 0xC0) == 0x80) ++j;
    z.emplace_back(s.substr(i, j - i));
    i = j;
  }
  return z;
}

}  // namespace

std::string TRaportWLiniach::Tekst() const {
  std::string s;
  for (const auto& l : Linie) s += l + "\n";
  return s;
}

TLiniaRaportu::TLiniaRaportu(int32_t szerokosc)
    : znaki_(static_cast<std::size_t>(std::max(0, szerokosc)), std::string(" ")) {}

// Overwrites the cells it covers, so where two fields overlap the later call wins; cells beyond
// the old width are first filled with blanks.
TLiniaRaportu& TLiniaRaportu::OdKolumny(std::string_view tekst, int32_t kolumna) {
  const std::vector<std::string> z = Znaki(tekst);
  const std::size_t start = static_cast<std::size_t>(std::max(1, kolumna) - 1);
  if (znaki_.size() < start + z.size()) znaki_.resize(start + z.size(), std::string(" "));
  for (std::size_t i = 0; i < z.size(); ++i) znaki_[start + i] = z[i];
  return *this;
}

// Only works out the start column and leaves the writing to OdKolumny: a 5-character value ending
// at column 10 starts at 10 - 5 + 1 = 6.
TLiniaRaportu& TLiniaRaportu::DoKolumny(std::string_view wartosc, int32_t kolumna) {
  const int32_t n = static_cast<int32_t>(Length(wartosc));
  return OdKolumny(wartosc, std::max(1, kolumna - n + 1));
}

std::string TLiniaRaportu::Tekst() const {
  std::string s;
  for (const auto& z : znaki_) s += z;
  return s;
}

std::string TLiniaRaportu::TekstBezSpacjiKoncowych() const { return TrimRight(Tekst()); }

}  // namespace txt
