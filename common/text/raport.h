// The report window as a computation sees it (cleared, lines added, shown), a line collector
// that tests read, and the fixed-column report line. Shared by both programs' reports.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace txt {

class TOknoRaportu {
 public:
  virtual ~TOknoRaportu() = default;
  // Text cleared, font "Courier New" at height 8.
  virtual void Wyczysc() = 0;
  // One line (an empty text adds an empty line).
  virtual void Dodaj(const std::string& linia) = 0;
  // Shows the window modally.
  virtual void Pokaz() = 0;
};

// Collects the lines; counts the showings.
class TRaportWLiniach : public TOknoRaportu {
 public:
  void Wyczysc() override { Linie.clear(); }
  void Dodaj(const std::string& linia) override { Linie.push_back(linia); }
  void Pokaz() override { ++Pokazano; }
  std::string Tekst() const;  // the lines joined with "\n", each ended by it
  std::vector<std::string> Linie;
  int32_t Pokazano = 0;
};

// A report line built on a line of blanks; columns count from 1 and characters (not bytes).
// A value placed to end at column c stands right-aligned with its last character in column c (a
// value longer than c starts at column 1); a text placed at column c begins there. The line grows
// when a value reaches beyond its width.
class TLiniaRaportu {
 public:
  explicit TLiniaRaportu(int32_t szerokosc);
  TLiniaRaportu& DoKolumny(std::string_view wartosc, int32_t kolumna);
  TLiniaRaportu& OdKolumny(std::string_view tekst, int32_t kolumna);
  std::string Tekst() const;
  std::string TekstBezSpacjiKoncowych() const;

 private:
  std::vector<std::string> znaki_;
};

}  // namespace txt
