// The blocks of half-section templates both programs read from a half-section file: a header
// line "Definicja połówki" or "Definicja połówki2", the name line, the row count and three lines
// per row (distance, slope, layer). One walk for both readers; what each program does with a
// block (Tarvo2 keeps the texts, Pelago converts the cells) stays with the caller.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace files {

inline constexpr std::string_view kNaglowekPolowki2 = "Definicja połówki2";
inline constexpr std::string_view kNaglowekPolowki = "Definicja połówki";

// The line is one of the two headers (compared whole).
bool JestNaglowkiemPolowki(std::string_view linia);

// One block found at a header: its name, the row count, the index of its first row line and
// the index of the line after the block. A refused block gets the index of the line where its
// fault shows in `LiniaBledu`: the count line, the header its rows run into, or the number of
// lines (the end of the file) when the block is cut short.
struct BlokPolowki {
  std::string Nazwa;
  int32_t Ilosc = 0;
  size_t PierwszyWiersz = 0;
  size_t Koniec = 0;
  size_t LiniaBledu = 0;
};

// Reads the block whose header is linie[i]. False with a message when the block is cut short
// ("Niepełna definicja połówki - " + name), its count is not a whole number of at least 0, or its
// rows run into the next header (a damaged count, which would take the next block for rows).
bool CzytajBlokPolowki(const std::vector<std::string>& linie, size_t i, BlokPolowki& b,
                       std::string& blad);

}  // namespace files
