// The menu and tool-button commands of the main window that reach the other subsystems, the
// cross-section command line's words and the window hooks of the libraries (called from
// PolaczPodsystemy).
#pragma once

#include <array>
#include <string>

namespace tarvo2::terenpp {
struct ZnacznikTerenu;
}

namespace tarvo2::app {

class TMaster;

void PolaczMenu(TMaster& m);

// The three texts of a report-parameter dialog (start, end, step), each with either decimal
// sign; false when one is no number.
bool ParametryRaportu(const std::array<std::string, 3>& teksty, float& start, float& koniec,
                      float& krok);

// Runs a word of the cross-section command line that exists so far (quantity tables, checks)
// and returns its reply, "Nieznane polecenie" for any other word.
std::string PolecenieWidokuPP(const std::string& polecenie);
bool SlowoPPZnane(const std::string& slowo);

// A point mark of the section editors on the cross-section view's overlay.
void ZaznaczPunktNaWidokuPP(const terenpp::ZnacznikTerenu& z);

}  // namespace tarvo2::app
