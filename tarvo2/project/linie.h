// Line layer of the project file: the shared data-file lines (common/files/linie_danych.h) with
// the project file's own section lines, booleans and number pictures.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "common/files/linie_danych.h"

namespace tarvo2::projekt {

using files::BladPliku;
using files::CzytajBajtyPliku;
using files::MaksWartosc;
using files::PisarzLinii;
using files::PktOpisRRealSpr;
using files::TekstNaPktOpisR;

// "T" is true; anything else (an empty line too) is false.
bool TekstTNNaLogiczna(std::string_view s);
struct PktR {
  double Pik = 0.0, Rze = 0.0, R = 0.0;
};
PktR TekstNaPktR(std::string_view tekst);

// The number-format pictures of the project settings (precision 0.0 to 0.0000, and the
// new-project default).
bool PoprawnyFormatLiczb(std::string_view format);

// A file that cannot be a project file: empty, binary, UTF-16, with bare CR line ends or without
// the project header. Returns the reason, empty when the bytes may be read.
std::string PowodOdrzuceniaPliku(std::string_view bajty);

// A line that the writers of the project file put between its lists: a section line, a key
// line or a tag that they write (the reader's markers of the ends of lists). Where a record may
// begin, the record's shape decides first: a user's text that reads as one begins a record.
bool ZnacznikPliku(std::string_view linia);

// The reader of a project file: its section lines are those the programs write ("______" x 30
// and a known name), and its lists are checked against their counts with the file's markers
// (ZnacznikPliku), a record that fails naming its place in its list. A line longer than
// kMaksDlugoscLinii is refused at once; a text field keeps the first characters its field holds
// (Tekst(n)).
class CzytnikLinii : public files::CzytnikLinii {
 public:
  CzytnikLinii(std::string_view bajty, std::string nazwaPliku);
  // Over the bytes of an opened file (mapped, not copied), kept alive as long as the reader.
  CzytnikLinii(std::shared_ptr<const files::BajtyPliku> plik, std::string nazwaPliku);
  // Over a file read through a window refilled from it.
  CzytnikLinii(std::shared_ptr<const files::PlikDoOdczytu> plik, std::string nazwaPliku);
  // The number-format picture of the project settings: one of the pictures the settings dialog
  // offers, anything else stops the read with its line.
  std::string FormatRzednych();
  // The line ahead is a whole number (a count); v gets it.
  bool LiniaLiczby(size_t ktora, int32_t* v = nullptr) const;
};

// Shapes of a record's first two lines (a, b) that the lists of the project and of the libraries
// share, for the checks of their counts: a text followed by a colour, by a number, or by one
// character.
bool TekstIKolor(const std::string& a, const std::string& b);
bool TekstILiczba(const std::string& a, const std::string& b);
bool TekstIZnak(const std::string& a, const std::string& b);

// Number with a Delphi mask, with the program's decimal separator.
std::string F(std::string_view maska, double v);

}  // namespace tarvo2::projekt
