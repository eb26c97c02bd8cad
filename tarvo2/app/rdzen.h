// What the main window reads and sets in the program state of the other subsystems, in one
// place: the window code calls these and never the state records directly.
#pragma once

#include <cstdint>
#include <string>

#include "tarvo2/app/konfiguracja.h"

namespace tarvo2::app::rdzen {

// Reset to a new project.
void NowyProjekt();
// Which project is in memory (moved by every reset, the project reads' own included).
uint64_t NumerProjektu();
bool ProjektZmieniony();
int LiczbaPrzekrojow();
// Copies the program settings into the autosave and DXF records and the grid globals, and back.
void UstawUstawienia(const UstawieniaProgramu& s);
void PobierzUstawienia(UstawieniaProgramu& s);
// Default DXF layer tables of profile, cross-sections and plan.
void DomyslneWarstwyDXF();
// Printer and user sheet sizes (cm) of the profile and cross-section settings.
void UstawArkusze(double drukW, double drukH, double uzytkW, double uzytkH);
// Writes the template table back to its file when it holds more than one row; false on failure.
bool ZapiszSzablony(const std::string& path);
void KasujTrybyT();
void KasujTrybyN();
void KasujTrybyPP();
int KursorCofania();
int LiczbaKrokowCofania();
bool TrasaPoprawna();
bool MapaNiepusta();
void WylaczPodgladSkarp();

}  // namespace tarvo2::app::rdzen
