// The half-section file (extension "pol"): a library of named half-section templates, each a
// block of a header line, the name line, the row count and three lines per row (distance,
// slope, layer). Windows-1250 text with CR LF. Every rewrite goes through a unique temporary
// file in the same folder that replaces the old file only after the whole copy was written;
// a failure leaves the old file as it was and reports a message.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/sections/dlugosc_wiersza.h"

namespace tarvo2::polowki {

inline constexpr std::string_view kNaglowek = "Definicja połówki2";
inline constexpr std::string_view kNaglowekStary = "Definicja połówki";
inline constexpr int32_t kMaxWierszyEdytora = 50;  // columns of the template editor

struct WierszPolowki {
  std::string Dlugosc;
  std::string Spadek;
  std::string Warstwa;
  bool operator==(const WierszPolowki&) const = default;
};

struct PolowkaPliku {
  std::string Nazwa;
  std::vector<WierszPolowki> Wiersze;
  bool operator==(const PolowkaPliku&) const = default;
};

struct WynikPliku {
  bool Ok = true;
  std::string Komunikat;
};

bool JestNaglowkiem(std::string_view linia);

// The rows of an edited half: the grid columns up to the first empty distance text.
std::vector<WierszPolowki> WierszeDoZapisu(const std::vector<WierszPolowki>& kolumny);

// The lines of one block: header "Definicja połówki2", name, count, 3 lines per row.
std::vector<std::string> LinieBloku(const PolowkaPliku& p);

// Every line of the file (UTF-8, without line ends). False with the message when the file
// cannot be opened.
bool CzytajLinie(const std::string& sciezka, std::vector<std::string>& linie, WynikPliku& w);

// Whether the file may become the project's half-section file: a text of half blocks (an empty
// file, as "Nowy plik połówek" makes it, holds none). Refused, with the file and the line: a
// file that cannot be opened, a binary or UTF-16 file, bare CR line ends, a block cut short, a
// count that is no whole number, beyond the editor's 50 rows or running into the next block,
// rows left after a block (a count smaller than its rows) and any other line outside the blocks
// but empty ones. nazwy (when given) gets the names in file order.
WynikPliku SprawdzPlikPolowek(const std::string& sciezka, std::vector<std::string>* nazwy = nullptr);

// Makes the path the project's half-section file (wlPP.NazwaPlikuPolowek); a path other than the
// one before marks the project changed, since the project file names its half-section file.
void UstawPlikPolowek(const std::string& sciezka);

// Writes the lines (windows-1250, CR LF) through a unique temporary file in the same folder
// renamed over the target. The old file stays untouched on failure.
WynikPliku ZapiszLinie(const std::string& sciezka, const std::vector<std::string>& linie);

// Names of the halves in file order (the line after each header); duplicates kept.
WynikPliku NazwyPolowek(const std::string& sciezka, std::vector<std::string>& nazwy);

// Loads the half of that name (the later one when the name occurs twice), each text passed
// through the separator rule; at most 50 rows are kept. Ok false when the name is not there
// (empty message) or the file is bad (message).
WynikPliku WczytajPolowke(const std::string& sciezka, const std::string& nazwa,
                          PolowkaPliku& wynik);

// The lines of the file without every half of that name; checks every block of the file.
WynikPliku BezPolowki(const std::vector<std::string>& linie, const std::string& nazwa,
                      std::vector<std::string>& wynik);

// Rewrites the file without every half of that name.
WynikPliku UsunPolowkeZPliku(const std::string& sciezka, const std::string& nazwa);
// Rewrites the file without every half of the new half's name and appends the new half.
WynikPliku ZamienPolowkeWPliku(const std::string& sciezka, const PolowkaPliku& nowa);
// Appends an empty line and the block.
WynikPliku DodajPolowkeDoPliku(const std::string& sciezka, const PolowkaPliku& nowa);
// Creates (or empties) the file.
WynikPliku NowyPlikPolowek(const std::string& sciezka);

// Saving the edited half ("Zapisz ->"): the caption check, the file check, the name check, then
// replace after the question (only "Tak") when the list holds the name, else append and add
// the name to the list. sprawdzenieOk: the template check passed. zapisano: the half was
// written (the form then sets its status label to "(Połówka zapisana)").
WynikPliku ZapiszPolowke(const std::string& sciezka, bool sprawdzenieOk,
                         const PolowkaPliku& polowka, std::vector<std::string>& nazwyListy,
                         bool& zapisano);

// "Nowy plik połówek" after the save dialog: an existing file is emptied only on "Tak".
WynikPliku NowyPlikPoPytaniu(const std::string& sciezka, bool& utworzono);

// Copies the named half into the left or right rows of a section (the file's rows 1..N go to
// slots 0..N-1, where the section computation reads them; each text cut to 10 characters) after
// emptying all 51 rows. A block starts only at a name line that follows a
// header; a later block of the name replaces an earlier one. False when the name is not found
// or the file is bad, or a cell is none the computation of method m takes (the rows are then
// untouched).
WynikPliku KopiujPolowkeDoWierszy(const std::string& sciezka, const std::string& nazwa, MetodaPolowki m,
                                  WierszeParametrow& wiersze);

}  // namespace tarvo2::polowki
