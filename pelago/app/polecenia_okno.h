// The command groups connected to the main window.
#pragma once

namespace pelago::app {

class TForm1;

// Installs what the command groups ask of the window and registers the nine groups (once).
void PolaczPoleceniaOkna(TForm1& f);

}  // namespace pelago::app
