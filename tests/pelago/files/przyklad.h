// The example model of the program folder's PrzykladyNMT/, built only through the program's own
// functions: a survey file read as the import dialog reads it, the existing ground triangulated,
// a route of three vertices with an arc, a profile entered in the profile editor's grid,
// half-sections entered in the half-section editor's grid and assigned along the route, the
// design surface generated from them and cut and fill computed.
#pragma once

#include <filesystem>
#include <string>

namespace pelago::testy {

// The example's file name under PrzykladyNMT/, and the committed copy in the source tree.
inline constexpr const char* kPlikPrzykladu = "Przyklad.mtp";
std::filesystem::path PrzykladWZrodlach();

// Builds the example into the (reset) model; the survey file is written into `roboczy`.
// Returns the message of the last step that failed, empty when every step went through.
std::string BudujPrzyklad(const std::filesystem::path& roboczy);

// The cut and fill volumes of the open model, computed afresh.
struct Objetosci {
  double wykop = 0.0, nasyp = 0.0;
  int32_t trojkaty = 0;
};
Objetosci ObliczWykopNasyp();

}  // namespace pelago::testy
