// The lengths of the texts the project file holds, in characters (one byte each on disk, one
// character each in memory): the reader refuses a longer line as a damaged file, and every
// editor and command that fills a field keeps to its length. (The fields of fixed size keep
// their sizes beside their records: MaxDlugoscKomorki, MaxDlugoscNazwyPolowki, ...)
#pragma once

#include <cstddef>

namespace tarvo2 {

inline constexpr size_t kMaksNazwaProjektu = 255;    // "__________NazwaProjektu"
inline constexpr size_t kMaksLiniaKomentarza = 1000;  // a line of the project's description
inline constexpr size_t kMaksSciezka = 4096;          // a file's path (the system's own limit)
inline constexpr size_t kMaksTekstUstawien = 100;     // the short texts of the view settings
inline constexpr size_t kMaksTekstWydruku = 255;      // a sheet's header and footer lines, font names
inline constexpr size_t kMaksNazwa = 255;             // names of profiles, blocks, descriptions

}  // namespace tarvo2
