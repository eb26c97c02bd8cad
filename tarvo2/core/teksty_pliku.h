// The lengths of the texts the project file holds, in characters (one byte each on disk, one
// character each in memory). A field of fixed size keeps the first characters of a longer text
// when it is read, and every editor and command that fills it takes no more than it holds. (The
// fields of fixed size keep their sizes beside their records: MaxDlugoscKomorki,
// MaxDlugoscNazwyPolowki, ...)
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/platform/string_table.h"

namespace tarvo2 {

// The longest line of a file of the project's family (project, working file, libraries, settings):
// far past every field the files size (the longest holds 255 characters). No writer of either
// program makes a longer line, and the reader refuses one at once, before it converts it.
inline constexpr size_t kMaksDlugoscLinii = 65536;

// The texts the file holds whole (the project's name and the lines of its description, paths,
// the sheets' headers and footers, labels of the views): as long as a line may be, which their
// editors keep to.
inline constexpr size_t kMaksTekstCaly = kMaksDlugoscLinii;

inline constexpr size_t kMaksTekstUstawien = 100;  // the short texts of the plan view's settings
inline constexpr size_t kMaksNazwa = 255;          // names of profiles, blocks, descriptions
inline constexpr size_t kMaksOpisObiektu = 100;    // a profile object's description
inline constexpr size_t kMaksOpisZalomu = 15;      // a route vertex's description

// A text typed into a field of n characters as the field keeps it: its first n characters, as the
// reader keeps a longer one. The editors whose field is a grid cell say so: `uwaga` gets the line
// for the designer when the text was longer ("gdzie" names the cell), and is left as it was
// otherwise.
std::string TekstPola(std::string_view tekst, size_t n, std::string_view gdzie, std::string& uwaga);
// The same for the cells of one column of a grid (from row 1 on): each one longer than n
// characters is cut in the grid itself, so that it shows what is kept; the line for the designer
// names the column and the rows ("" when every cell fits).
std::string ObetnijKolumne(plat::StringTable& t, int32_t kolumna, size_t n, std::string_view nazwa);

}  // namespace tarvo2
