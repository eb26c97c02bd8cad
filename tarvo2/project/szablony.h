// Description templates of profile objects (file extension "sbl"): ready texts offered by object
// type and ordered by how often each was used. One template a line: the use count, ";", the type
// character (a blank for every type), ";", the text. No header, no end marker.
//
// The templates are written back only to the file they were read from (or the file a new list
// was started in), through a temporary file beside it, so a failed write keeps the old file and
// a settings path that changed meanwhile never receives them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/platform/string_table.h"

namespace tarvo2::projekt {

struct TSzablonOpisu {
  std::string Typ = " ";  // one character: the object type letter, a blank for every type
  std::string Tekst;  // at most 200 characters
  int32_t Wsk = 0;    // use count

  bool operator==(const TSzablonOpisu&) const = default;
};

inline constexpr size_t kMaxTekstSzablonu = 200;

extern std::vector<TSzablonOpisu> Szablony;      // all templates in file order
extern std::vector<TSzablonOpisu> SzablonyFiltr;  // made by FiltrujSzablony
// The file the templates belong to (empty until one was read or started).
extern std::string PlikWczytanychSzablonow;

// Templates of the type t and of blank type, most used first (equal counts in table order).
void FiltrujSzablony(std::string_view t);
// A description chosen from the list: every template with that text is counted once more.
void UzytoSzablonu(std::string_view tekst);

// The lines of a template file into templates (lines that do not parse are skipped).
std::vector<TSzablonOpisu> CzytajLinieSzablonow(const std::vector<std::string>& linie);
std::vector<std::string> LinieSzablonow(const std::vector<TSzablonOpisu>& s);

// Reads the file into Szablony. A missing file: "Plik : <file>   nie istnieje." (nothing when the
// name has three characters or fewer) and nothing changes; else the file becomes the templates'
// file and the message is "Wczytano plik szablonów: <file>".
std::string WczytajSzablony(const std::string& plik);
// Writes Szablony into the file (through a temporary file): "Zapisano szablony do pliku :<file>"
// or, for a file that was not there, "Utworzono nowy pusty plik szablonów :<file>"; a failure
// "Wystąpił problem z zapisem do pliku :<file> sprawdź poprawność nazwy.".
bool ZapiszSzablony(const std::string& plik, std::string& komunikat);
// At program exit: the templates go back to the file they were read from, and only when there
// are two or more. True when nothing had to be written or the write succeeded.
bool ZapiszSzablonyPrzyWyjsciu(std::string& komunikat);

// The template grid: columns "Lp.", " Typ", " Tekst", " Wsk."; one title row and 110 rows, ten
// rows more than templates from 90 templates on.
inline constexpr int32_t kWierszeSiatkiSzablonow = 111;
void TytulySiatkiSzablonow(plat::StringTable& g);
void SzablonyNaSiatke(plat::StringTable& g);
// Rows whose text is blank are skipped; the type cell is written back without blanks and
// upper-cased; the count is 0 unless an integer.
void SiatkaNaSzablony(plat::StringTable& g);
// "Wstaw wiersz": rows from r move down by one and r is emptied; a grid whose last row is in use
// grows by one row so that nothing is lost. False (and nothing done) without a data row selected.
bool WstawWierszSzablonu(plat::StringTable& g, int32_t r);
// "Usuń wiersz": later rows move up, the last is emptied.
bool UsunWierszSzablonu(plat::StringTable& g, int32_t r);

// The autosave interval combo: whole minutes (10 when not an integer, at least 1) as a time of
// day of hours n div 60 and minutes n mod 60; and back to whole minutes.
double TekstNaInterwal(std::string_view tekst);
int32_t InterwalNaMinuty(double dtime);

}  // namespace tarvo2::projekt
