// The cut and fill, the design surface from the route and the point import in the main window:
// the forms TfPolZ and TWczytanieDanych, the two plan layers of the calculation, and the words
// OBL, GT, GPT, GPTS, PTRA, PNIW, RPIKPO, LXYZT, LWT, LXYZP and LWP.
#pragma once

#include <string>

namespace pelago {
class TfPolZ;
class TWczytanieDanych;
}  // namespace pelago

namespace pelago::app {

class TForm1;

// Creates the two forms (once per main window), installs the plan layers and registers the
// words.
void PolaczTerenProjektowy(TForm1& f);

// The forms of the main window (nullptr before PolaczTerenProjektowy).
TfPolZ* FormaPolZ();
TWczytanieDanych* FormaWczytania();

// The operations the words run; each answers the message for the history.
std::string PolecenieOBL();
std::string PolecenieGT();
std::string PolecenieGPT(bool skarpy);
std::string PolecenieRPIKPO();
std::string PolecenieWczytaj(const std::string& teren);

}  // namespace pelago::app
