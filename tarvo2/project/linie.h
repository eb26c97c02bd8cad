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
// line or a tag that they write (a user's text that only looks like one is none).
bool ZnacznikPliku(std::string_view linia);

// The reader of a project file: its section lines are those the programs write ("______" x 30
// and a known name; a user's text of underscores inside a list is no section line). A line longer
// than kMaksDlugoscLinii is refused at once; a text field keeps the first characters its field
// holds (Tekst(n)).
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
  // After the last record of a list whose count was read on line liniaLicznika: the writers
  // follow a list with an empty line, a section or key line ('_'), a tag ('#') or the end of the
  // file. Anything else, or a line that begins another record (poczatekRekordu), is a record the
  // count leaves out, which the reader would pass over: the file is refused on the count's line.
  void KoniecListy(size_t liniaLicznika, std::string_view czego, int32_t n,
                   bool (*poczatekRekordu)(std::string_view) = nullptr);

  // Whether the line ahead (ktora 0: the next one, not read) ends a list: a line of the file's
  // own (ZnacznikPliku), an empty line before one of these, before another empty line or before
  // the end of the file; or the end of the file.
  bool KoniecListyPrzed(size_t ktora = 0) const;
  // The count of a list on line liniaLicznika does not hold its records: larger (a line that ends
  // the list stands where a record should), or smaller (another record follows the last one).
  [[noreturn]] void LicznikWiekszy(size_t liniaLicznika, std::string_view czego, int32_t n) const;
  [[noreturn]] void LicznikMniejszy(size_t liniaLicznika, std::string_view czego, int32_t n) const;
  // Neither told: what follows the records is not what follows the list.
  [[noreturn]] void LicznikNiezgodny(size_t liniaLicznika, std::string_view czego, int32_t n) const;
  // The line ahead is a whole number (a count); v gets it.
  bool LiniaLiczby(size_t ktora, int32_t* v = nullptr) const;

  // The n records of a counted list, its count on line liniaLicznika, czytaj(i) reading record i.
  // Where a record should begin, a line that ends the list (koniec; by default KoniecListyPrzed,
  // but not a line that begins its records, poczatekRekordu) refuses the file on the count's line.
  // A record that fails adds its place in the list to the message (the innermost list's).
  template <class F, class K>
  void Rekordy(size_t liniaLicznika, std::string_view czego, int32_t n, F&& czytaj, K&& koniec) {
    for (int32_t i = 0; i < n; ++i) {
      if (koniec()) LicznikWiekszy(liniaLicznika, czego, n);
      try {
        czytaj(i);
      } catch (BladPliku& e) {
        DodajMiejsce(e, liniaLicznika, czego, i, n);
        throw;
      }
    }
  }
  template <class F>
  void Rekordy(size_t liniaLicznika, std::string_view czego, int32_t n, F&& czytaj,
               bool (*poczatekRekordu)(std::string_view) = nullptr) {
    Rekordy(liniaLicznika, czego, n, std::forward<F>(czytaj), [this, poczatekRekordu] {
      return KoniecListyPrzed() && !(poczatekRekordu != nullptr && PoczatekRekordu(poczatekRekordu));
    });
  }
  // The same followed by KoniecListy: a list followed by an empty line or a marker.
  template <class F>
  void Lista(size_t liniaLicznika, std::string_view czego, int32_t n, F&& czytaj,
             bool (*poczatekRekordu)(std::string_view) = nullptr) {
    Rekordy(liniaLicznika, czego, n, std::forward<F>(czytaj), poczatekRekordu);
    KoniecListy(liniaLicznika, czego, n, poczatekRekordu);
  }

 private:
  bool PoczatekRekordu(bool (*poczatekRekordu)(std::string_view)) const;
  void DodajMiejsce(BladPliku& e, size_t liniaLicznika, std::string_view czego, int32_t i, int32_t n);
  bool miejsce_ = false;  // the message of the failure names its place in a list
};

// Number with a Delphi mask, with the program's decimal separator.
std::string F(std::string_view maska, double v);

}  // namespace tarvo2::projekt
