// Markers of the project file shared by its writer and reader.
#pragma once

#include <array>
#include <string>

namespace tarvo2::projekt {

inline const std::string kKlucz(10, '_');    // key line: ten underscores + key
inline const std::string kSekcja(30, '_');   // section line: thirty underscores + name

// The cross-section keys whose values the settings file holds in a row after the key line
// "wlPP.2014_12v2", in this order; the project file writes each under its own key.
inline constexpr std::array<const char*, 9> kKluczeBlokuPP{
    "wlPP.rBloki",          "wlPP.RoznicaWykNas",      "wlPP.rPoziomyDN_Lewa",
    "wlPP.dxTabL",          "wlPP.rRoznicaTeren0",     "wlPP.PrzecieciaMapa2000",
    "wlPP.rRzedneRowy",     "wlPP.RemontGlob",         "wlPP.rPodb"};

}  // namespace tarvo2::projekt
