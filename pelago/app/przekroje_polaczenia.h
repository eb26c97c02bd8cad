// The cross-section and half-section windows of the terrain editor (the half-section editor,
// the section list, the sheet layout dialog and the section preview), created at start, and
// their connection to the main window: the sheet view, the command words' operations, the
// design surface's half-section calls and the mouse operations' previews.
#pragma once

#include <string>

namespace pelago {
class TfPol2;
class TfPrzekroje;
class TUstawieniePrzekroje;
class TPrzekrojPodglad;
}  // namespace pelago

namespace pelago::app {

class TForm1;

struct OknaPrzekrojow {
    TPrzekrojPodglad* PrzekrojPodglad = nullptr;      // 7
    TfPrzekroje* fPrzekroje = nullptr;                // 14
    TUstawieniePrzekroje* UstawieniePrzekroje = nullptr;  // 15
    TfPol2* fPol2 = nullptr;
};
OknaPrzekrojow& Przekrojowe();

// Creates the windows and installs every hook they serve.
void PolaczPrzekroje(TForm1& f);

// The operations of the words.
void ObliczPrzekrojeSlowo(bool teren, bool proj, bool lista, std::string& komunikat);
void EksportPrzekrojeSlowo(std::string& komunikat);
std::string ZmienTypNawierzchniSlowo(bool teren, const std::string& kod);

}  // namespace pelago::app
