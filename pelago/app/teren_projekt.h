// The cut and fill, the design surface from the route and the point import in the main window:
// the forms TfPolZ and TWczytanieDanych, the two plan layers of the calculation, and the
// operations of the words OBL, GT, GPT, GPTS, PTRA, PNIW, RPIKPO, LXYZT, LWT, LXYZP and LWP
// installed into the interpreter's hooks (porty_polecen.h).
#pragma once

namespace pelago {
class TfPolZ;
class TWczytanieDanych;
}  // namespace pelago

namespace pelago::app {

class TForm1;

// Creates the two forms (once per main window) and installs the plan layers and the hooks.
void PolaczTerenProjektowy(TForm1& f);

// The forms of the main window (nullptr before PolaczTerenProjektowy or after the window).
TfPolZ* FormaPolZ();
TWczytanieDanych* FormaWczytania();

}  // namespace pelago::app
