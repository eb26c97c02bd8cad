// Markers of the project file shared by its writer and reader.
#pragma once

#include <string>

namespace tarvo2::projekt {

inline const std::string kKlucz(10, '_');    // key line: ten underscores + key
inline const std::string kSekcja(30, '_');   // section line: thirty underscores + name

}  // namespace tarvo2::projekt
