// The windows of the terrain editor, created once at start in their order and shown and hidden
// afterwards; the hooks between the libraries and the main window.
#pragma once

#include "pelago/app/dialogi.h"
#include "pelago/app/form1.h"

namespace pelago {
class TfBazaDomiarowa;
class TfLRzed;
class TGenNMT;
}  // namespace pelago

namespace pelago::app {

struct Formularze {
    TForm1* Form1 = nullptr;                       // 1
    TFormaOProgramie* FormaOProgramie = nullptr;   // 2
    TPytanieTakNie* PytanieTakNie = nullptr;       // 4
    TPytanieTak* PytanieTak = nullptr;             // 6
    TPytanieTakNieKasuj* PytanieTakNieKasuj = nullptr;  // 8
    TOpis* Opis = nullptr;                         // 9
    TfBazaDomiarowa* fBazaDomiarowa = nullptr;     // 10
    TfLRzed* fLRzed = nullptr;                     // 11
    TGenNMT* GenNMTOkno = nullptr;                 // 12
    TPytanieWprowadz* PytanieWprowadz = nullptr;   // 13
    TfWprowadz* fWprowadz = nullptr;               // 18
};

// Creates the windows after the main window, in the order of the program's creation list (the
// windows of the other subsystems take their places as they come), and connects the main
// window to the libraries and to the command interpreter.
Formularze UtworzFormularze(TForm1* form1);

// The program's question and value-input ports through its own forms (the program installs
// them at start; tests keep their scripted ports).
void ZainstalujPorty(Formularze& f);

// Connects the libraries' hooks of the main window and the interpreter to the window.
void PolaczOkno(TForm1& f);

}  // namespace pelago::app
