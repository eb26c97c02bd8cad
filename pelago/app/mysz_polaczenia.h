// The mouse work of the drawing area and the edit panel, connected to the main window.
#pragma once

namespace pelago::app {

class TForm1;

// Installs the mouse handlers, the typed point input of the interpreter and the edit panel's
// controls (inside P_Edit).
void PolaczMysz(TForm1& f);

}  // namespace pelago::app
