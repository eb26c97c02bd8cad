// The model file reached from the main window: Open ("Odczyt", "Otwórz", the command words
// LOAD, LMTP, LOADNMT, LNMT), Save and Save as go to the model file's writer and loader; the
// exchange with Tarvo2: "Eksport do *.tvr" (SAVETVR), "Eksport połówek dla *.tvr" and the route
// import (LOADTRASA, LTRASA).
#pragma once

namespace pelago::app {

class TForm1;
class TPytanieWprowadz;

// Connects the window's save and load services and registers the load words in the data group
// (once per program).
void PolaczPlikiModelu(TForm1& f);

// The choice of one name from a list (the profile imports of a Tarvo2 project) through the
// shared value dialog.
void PolaczWyborZListy(TPytanieWprowadz* dialog);

}  // namespace pelago::app
