// The terrain-model windows of the main window (the offset base, the main design levels, the
// triangulation window) and the hooks of the TIN code, the offset base and the route reports
// that reach the main window.
#pragma once

namespace pelago::app {

struct Formularze;

// Creates the three windows (creation places 10, 11 and 12), connects their tool buttons and
// installs the hooks; they go back to the libraries' defaults when the main window is destroyed.
void UtworzOknaNMT(Formularze& f);

}  // namespace pelago::app
