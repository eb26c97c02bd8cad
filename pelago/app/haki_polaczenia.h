// Hooks whose library default only stood in for the program: the slope strips drawn as the
// design surface from the route makes them, the short route element report of "Elementy trasy"
// in the design-surface form, and the printer page and the "Opcje" button of the section sheet
// settings.
#pragma once

namespace pelago::app {

class TForm1;

// After the section windows (PolaczPrzekroje), the drawing options and the design-surface form.
void PolaczHakiBezWlasciciela(TForm1& f);

// The default printer's printable page in cm; false when there is no printer to ask.
bool StronaDrukarki(double& b, double& h);

}  // namespace pelago::app
