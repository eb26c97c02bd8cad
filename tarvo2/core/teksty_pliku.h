// The lengths of the texts the project file holds, in characters (one byte each on disk, one
// character each in memory). A field of fixed size keeps the first characters of a longer text
// when it is read, and every editor and command that fills it takes no more than it holds. (The
// fields of fixed size keep their sizes beside their records: MaxDlugoscKomorki,
// MaxDlugoscNazwyPolowki, ...)
#pragma once

#include <cstddef>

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

}  // namespace tarvo2
