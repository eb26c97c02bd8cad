// The route table form and the two profile editors of the terrain editor in the main window:
// created at start (place 16), their hooks to the main window, the route layers of the plan,
// and the command words' hooks that reach them (TRA, TRASA; LNIW, LNXYRO, LNXY; EDN, DNN, EDX,
// DNX).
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
