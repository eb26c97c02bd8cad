// The half-section file (extension "pol"): every definition of Polowki as a "__________DefPol4"
// block. Read are that layout, the older "__________DefPol3" and Tarvo2's "Definicja połówki" and
// "Definicja połówki2" blocks (walked by common/files/bloki_polowek.h).
//
// Kept as Pelago's own against Tarvo2's reader: the cells are converted while reading, a
// definition holds up to 51 segments (Tarvo2's editor 50), and a Tarvo2 block is dated 5000 days
// before today to mark it as imported.
//
// The file is read whole into a fresh list, which replaces Polowki only when every block was
// read; a bad line leaves the list as it was and the message names the file and the line.
// Refused besides a cell that does not convert: a surface cell whose number lies beyond a
// Single (a text that is no number reads as the type '.'); rows that end before the count says
// (the end of the file, an empty line or a header where a row was due) and lines right after
// the rows that read as one more whole row of the block's layout (a count smaller than the
// rows), each told at the line where it shows with the block's name, count and count line.
// Any other text between blocks, right after a block's rows too (a comment), is skipped; a file
// of no block at all (empty, UTF-16, binary, a text or file of another kind) is refused whole.
#pragma once

#include <string>
#include <vector>

#include "common/text/datetime.h"

namespace pelago {

inline constexpr const char* kNaglowekDefPol4 = "__________DefPol4";
inline constexpr const char* kNaglowekDefPol3 = "__________DefPol3";

// The lines of the file for the current list (each DefPol4 block after an empty line).
std::vector<std::string> LiniePlikuPOL();
// Writes the list through a temporary file renamed over the path. False with the message; an
// empty list is not written (a file of no block is refused by the reader).
bool ZapiszPlikPOL(const std::string& sciezka, std::string& blad);
// Replaces Polowki by the file's definitions (entering each: same names in Pol_PROJ are
// overwritten, EdytowanaPolowka holds the last block). `dzis` dates Tarvo2's blocks.
bool WczytajPlikPOL(const std::string& sciezka, std::string& blad,
                    txt::TDateTime dzis = txt::Date());

}  // namespace pelago
