// The route table form of the terrain editor in the main window: created at start (place 16),
// its hooks to the main window, the route layers of the plan, and the words that reach it
// (TRA, TRASA; LNIW, LNIW(, LNXYRO, LNXY), the XYRO profile editor (EDN, EDN(, DNN, DNC() and the XY one (EDX, EDX(, DNX,
// DNX().
#pragma once

namespace pelago {
class TfTrasa;
class TENiwNN;
class TENiwXY;
}

namespace pelago::app {

class TForm1;

void UtworzOknaTrasy(TForm1& f);
// The form created by UtworzOknaTrasy (nullptr before).
TfTrasa* OknoTrasy();
TENiwNN* OknoNiwelety();
TENiwXY* OknoNiweletyXY();

}  // namespace pelago::app
