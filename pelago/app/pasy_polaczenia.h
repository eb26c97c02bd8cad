// The line and arc bands in the program: their forms (created at start), the plan's edit
// commands on the two lists, the adders of the mouse sequences and the edit panel, the double
// click editor, the plan drawing and the model file's recomputation of loaded bands.
#pragma once

namespace pelago {
class TfGLin;
class TfGLuk;
}  // namespace pelago

namespace pelago::app {

class TForm1;

struct OknaPasow {
    TfGLin* fGLin = nullptr;
    TfGLuk* fGLuk = nullptr;
};
OknaPasow& Pasowe();

// Creates the two forms and installs every hook they serve.
void PolaczPasy(TForm1& f);

}  // namespace pelago::app
