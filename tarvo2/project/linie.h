// Line layer of the project file: one value per line, CR LF, windows-1250 on disk and UTF-8 in
// memory. The writer collects lines and puts the file in place only when it is complete; the
// reader holds the whole file as lines and reports every bad value with the file's name and the
// number of the line.
#pragma once

#include <algorithm>
#include <cstdint>
#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include "common/platform/color.h"

namespace tarvo2::projekt {

// The whole file as its bytes; false when it cannot be opened.
bool CzytajBajtyPliku(const std::string& sciezka, std::string& bajty);

// Output of the section writers: the lines of a project file, or of one listing for the report
// window (the cross-section listing command takes Linie() instead of a file).
class PisarzLinii {
 public:
  void ZapiszLinie(std::string_view tekst);
  void ZapiszTN(bool b);
  void ZapiszPusta() { ZapiszLinie({}); }
  const std::vector<std::string>& Linie() const { return linie_; }
  // The whole text, CR LF after every line, still UTF-8.
  std::string Tekst() const;
  // Writes the text converted to windows-1250 into a temporary file beside the path and renames
  // it over the path when complete; on failure the old file stays and the message says why.
  bool ZapiszDoPliku(const std::string& sciezka, std::string& blad) const;

 private:
  std::vector<std::string> linie_;
};

// The parsed point line.
struct PktOpisRRealSpr {
  double Pik = 0.0;
  double Rze = 0.0;
  double R = 0.0;
  std::string Opis;  // at most 100 characters
  bool Ok = false;
  std::string Blad;
};

// "T" is true; anything else (an empty line too) is false.
bool TekstTNNaLogiczna(std::string_view s);
// Point line "a;b[;c[;opis]]". Pik, Rze and Blad keep what p held where the text fails.
void TekstNaPktOpisR(std::string_view tekst, PktOpisRRealSpr& p);
struct PktR {
  double Pik = 0.0, Rze = 0.0, R = 0.0;
};
PktR TekstNaPktR(std::string_view tekst);

// The largest number a project file may hold: no chainage, length, level or coordinate of a
// road comes near it, and steps and labels over such a range stay finite.
inline constexpr double MaksWartosc = 1e8;

// The number-format pictures of the project settings (precision 0.0 to 0.0000, and the
// new-project default).
bool PoprawnyFormatLiczb(std::string_view format);

// A file that cannot be a project file: empty, binary, UTF-16, with bare CR line ends or without
// the project header. Returns the reason, empty when the bytes may be read.
std::string PowodOdrzuceniaPliku(std::string_view bajty);

// A damaged file: the read stops, the open project stays.
struct BladPliku {
  std::string Komunikat;
};

class CzytnikLinii {
 public:
  // Splits the windows-1250 bytes into UTF-8 lines (CR LF, LF or a lone last line).
  CzytnikLinii(std::string_view bajty, std::string nazwaPliku);

  bool Koniec() const { return poz_ >= linie_.size(); }
  // The next line; past the end of the file the read stops with "koniec pliku".
  const std::string& Czytaj();
  // Reads the next line only when there is one (a pass of the dispatch loop).
  bool CzytajJesliJest();
  const std::string& Biezaca() const { return biezaca_; }
  size_t NrLinii() const { return poz_; }  // number of the line read last (1-based)
  void Pomin(int n) {
    for (int i = 0; i < n; ++i) Czytaj();
  }

  // A number of the file; beyond MaksWartosc (no length, level or coordinate of a road comes
  // near it) it is a bad number of a damaged file, as is one outside a Single's range.
  double Liczba();
  float LiczbaF() { return static_cast<float>(Liczba()); }
  int32_t Calkowita();
  // A count checked against the capacity of the list it fills and against the lines of the
  // section left (each entry takes at least liniNaWpis lines before the next section line).
  int32_t Licznik(int32_t max, std::string_view czego, int32_t liniNaWpis = 1);
  // A count of a list without a fixed capacity, checked against the lines of the section left.
  int32_t Licznik(std::string_view czego, int32_t liniNaWpis = 1) {
    return Licznik(INT32_MAX, czego, liniNaWpis);
  }
  // A count of free text lines (a comment, a block library): only against the lines left in the
  // file, as such a text may hold any line.
  int32_t LicznikTekstu(std::string_view czego);
  bool TN() { return TekstTNNaLogiczna(Czytaj()); }
  char Znak();  // first character of a one-character line (UTF-8 single byte or '?')
  plat::TColor Kolor();
  std::string Tekst(size_t maxZnakow = 0);
  // Parses a point line into p; a line that does not parse, or holds a number beyond
  // MaksWartosc, stops the read with its line.
  void Pkt(PktOpisRRealSpr& p);
  // The number-format picture of the project settings: one of the pictures the settings dialog
  // offers, anything else stops the read with its line.
  std::string FormatLiczb();

  [[noreturn]] void Blad(std::string_view opis) const;

 private:
  // Lines from poz_ to the next section line (or the end of the file).
  size_t LiniiDoSekcji() const;

  std::vector<std::string> linie_;
  std::vector<uint32_t> nastepnaSekcja_;  // per line: index of the next section line at or after it
  size_t poz_ = 0;
  std::string biezaca_;
  std::string nazwa_;
};

// Number with a Delphi mask, with the program's decimal separator.
std::string F(std::string_view maska, double v);

}  // namespace tarvo2::projekt
