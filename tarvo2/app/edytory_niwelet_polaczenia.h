// The additional-profile editors in the program: the two forms, created once, reached by the
// profile words "EDN", "DNN", "EDX" and "DXX", asking names through the value-input form and
// writing their texts with the program's stroke font.
#pragma once

namespace tarvo2 {
class TENiwNN;
class TENiwXY;
}  // namespace tarvo2

namespace tarvo2::app {

class TMaster;

extern tarvo2::TENiwNN* ENiwNN;
extern tarvo2::TENiwXY* ENiwXY;

void PolaczEdytoryNiwelet(TMaster& m);

}  // namespace tarvo2::app
