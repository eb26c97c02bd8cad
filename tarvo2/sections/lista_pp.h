// The section list: adding sections (one, by step, at the route's main points, at the profile's
// terrain points), changing a station, deleting one section or a range, sorting and the list
// lines. Works on TabelaPP; placed blocks follow their sections by station after every delete,
// station change and sort.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tarvo2/core/przekroje_dane.h"

namespace tarvo2::listapp {

struct WynikPP {
  bool Ok = true;
  std::string Komunikat;  // at most 255 characters
};

// Stations within this distance (compared in single precision) denote the same section.
inline constexpr float kTolerancjaPik = 0.009f;

// "############0.00"
std::string TekstPik(double pik);

// The station as the project file holds it (two decimals, read back as the reader reads it).
// Every section is made and moved at this station, so that what is in memory is what a save and
// a reopen give back, and the quantities between sections do not shift after reopening.
double PikietazPliku(double pik);

// A new section record: cleared, with the station, no macro height, sheet position 5/5, no sheet.
DanePrzekroju NowyPrzekroj(double pik);

// Appends a section, sorts; refused with "Przekrój na pik. ... już istnieje!" within 0.009 m.
WynikPP DodajPrzekroj(double pik);
// DodajPrzekroj; on success with wstawRzedna the profile's terrain level goes in at offset 0.
WynikPP DodajPrzekrojZRzedna(double pik, bool wstawRzedna);
// Bubble sort by station (equal stations keep their order), then the blocks are re-bound.
void SortujPrzekroje();
// One line per section in table order.
std::vector<std::string> WypelnijListe();
// Deletes section nr and the blocks placed on it, re-binds the other blocks and keeps the
// current index inside the table. Returns the list line to select (-1 when the table is empty).
int32_t UsunPrzekroj(int32_t nr);
// Changes the station of section nr unless another section lies within 0.009 m; the blocks of
// the section move with it; sorts.
WynikPP ZmienPikietaz(int32_t nr, double pik);
// Re-binds every placed block to the section whose station lies within 0.009 m (the last one).
void PrzypiszBloki();
// Sets the current index to 0 when the table is not empty and it is -1; clamps it into the
// table; -1 for an empty table.
void PoprawBiezacy();
// Sections invalidated: "Operacja na przekrojach!", project changed.
void UniewaznijPrzekroje();

// ---- button operations over texts ----
// "Dodaj": E_Pik through the separator rule.
WynikPP DodajZTekstu(std::string_view tekst, bool wstawRzedna);
// "Zmień": the answered value for the selected line.
WynikPP ZmienZTekstu(int32_t nr, std::string_view tekst);
// "Usuń z zakresu": both texts converted before anything is deleted; returns how many.
WynikPP UsunZakres(std::string_view od, std::string_view doPik, int32_t* usuniete = nullptr);
// "Dodaj  przekroje ": from, to and step texts; stations od + k x krok in double precision,
// then "do" itself; duplicates skipped. Returns how many were added.
WynikPP DodajPrzekrojeKrokiem(std::string_view od, std::string_view doPik,
                              std::string_view krok, bool wstawRzedna,
                              int32_t* dodane = nullptr);

// Which route points get sections.
struct PunktyTrasy {
  bool Poczatek = true, PK1 = true, PLK = true, SLK = true, KLK = true, KK2 = true,
       Koniec = true;
};
// The stations of the route's main points in the order they are added.
std::vector<double> PikietazePunktowTrasy(const PunktyTrasy& p);
// "Dodaj przekroje" of the route group; "Brak lub błędna definicja trasy!" without a route.
WynikPP DodajPrzekrojeTrasa(const PunktyTrasy& p, bool wstawRzedna, int32_t* dodane = nullptr);
// "Dodaj przekroje" of the profile-terrain group.
int32_t DodajPrzekrojeTeren(bool wstawRzedna);

// The closing steps of the dialog over the data: current index, Obliczony = 0 everywhere,
// blocks re-bound, profile marked for recompute. Returns the station lines of the main window's
// list ("##############0.00").
std::vector<std::string> ZamknijListe();

}  // namespace tarvo2::listapp
