// The forms of Tarvo2, each created once at start in a fixed order (the main form first) and
// living until the end; dialogs are shown modally and hidden.
#pragma once

#include <string>
#include <vector>

#include "common/fonts/stroke_font.h"

namespace tarvo2 {
class TfPrzekrojeLista;
class TfPProj;
class TfPPolowki;
class TfPTeren;
class TfParametryProj;
class TfPObliczenia;
class TfUstawPP;
class TfTZalom;
class TfTrasaParametry;
class TfSkarpy;
class TfNaw;
class TNUndoRedoForma;
}  // namespace tarvo2

namespace tarvo2::app {

class TMaster;
class TPytanieTakNie;
class TPytanieTakNieKasuj;
class TPytanieWprowadz;
class TfWprowadz;
class TfWCombo;
class TfNotki;
class TOpis;
class TOProgramie;

extern TMaster* Master;
extern TPytanieTakNie* PytanieTakNie;
extern TOpis* Opis;
extern TPytanieWprowadz* PytanieWprowadz;
extern TfWprowadz* fWprowadz;
extern TfNotki* fNotki;
extern TPytanieTakNieKasuj* PytanieTakNieKasuj;
extern TOProgramie* OProgramie;
extern TfWCombo* fWCombo;
// The cross-section forms: section list, designed sections and their half-section templates,
// existing terrain, quantities, sheet settings.
extern tarvo2::TfPrzekrojeLista* fPrzekrojeLista;
extern tarvo2::TfPProj* fPProj;
extern tarvo2::TfPPolowki* fPPolowki;
extern tarvo2::TfNaw* fNaw;  // the pavement and kerb catalogue (made by PolaczKatalog)
extern tarvo2::TfPTeren* fPTeren;
extern tarvo2::TfParametryProj* fParametryProj;  // repair parameters
extern tarvo2::TfPObliczenia* fPObliczenia;
extern tarvo2::TfUstawPP* fUstawPP;
// The route vertex dialog.
extern tarvo2::TfTZalom* fTZalom;
// The design parameters, kerbs, cross-falls and ramps.
extern tarvo2::TfTrasaParametry* fTrasaParametry;
extern tarvo2::TfSkarpy* fSkarpy;
// The listing of the profile's undo journal ("Cofka niweleta").
extern tarvo2::TNUndoRedoForma* NUndoRedoForma;

// The two stroke-font tables read at start: texts are drawn with the first (Romans); the second
// holds the Greek letters.
extern fonts::TabelaLiter TabelaLiterRomans;
extern fonts::TabelaLiter TabelaLiterGreeks;

// Creates every form in the program's order and installs the program's question port.
// programFolder ends with '/'; params are the command-line parameters without the program name.
void UtworzFormularze(const std::string& programFolder, const std::vector<std::string>& params);
// Destroys the forms, the main form last (its destruction writes the settings back).
void ZwolnijFormularze();

// The program folder of the running executable, with a trailing '/'.
std::string FolderProgramuZUruchomienia();

}  // namespace tarvo2::app
