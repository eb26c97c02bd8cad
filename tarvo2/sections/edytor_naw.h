// The pavement and kerb catalogue editor without its window: the layer grid (11 rows: titles and
// ten layers; columns 1-4 material, thickness, step, bevel of a layer; 5-6 material and thickness
// of an offset layer) read into NawierzchniaRobocza and shown from it, its check, the row
// operations of its popup menu, the renaming of catalogue pavements, the list and report texts,
// and the kerb page's list and bulk operations. Catalogue changes go through tarvo2::naw.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/platform/string_table.h"
#include "tarvo2/core/przekroje_dane.h"

namespace tarvo2::edytornaw {

inline constexpr int32_t kWarstwy = 10;

// The fields beside the grid.
struct PolaNawierzchni {
  std::string Typ = "N";  // CB_typ
  std::string Nr;         // E_nr
  std::string Nazwa;      // E_Nazwa
  bool Schodkowanie = false;
};

// 7 columns and 11 rows with the titles and the row numbers 1 to 10.
void UstawSiatke(plat::StringTable& g);
// Empties the layer cells and the fields (the type becomes one blank).
void WyczyscSiatke(plat::StringTable& g, PolaNawierzchni& p);

// NawierzchniaRobocza from the grid and the fields (the type is written back upper-cased).
void CzytajSiatke(const plat::StringTable& g, PolaNawierzchni& p);
// The record in the grid and the fields. A plain-number bevel is shown as a number that reads
// back to the same value.
void PokazNawierzchnie(const DaneNawierzchni& n, plat::StringTable& g, PolaNawierzchni& p);

struct WynikSiatki {
  bool Ok = true;
  std::string Komunikat;            // the last message
  std::vector<std::string> Linie;  // every error line
};
// Normalises the cells (names upper-cased without blanks, separators, bevels without blanks) and
// checks them: materials, numbers, bevels, and with a stepped edge each bevel against the steps.
WynikSiatki SprawdzSiatke(plat::StringTable& g, bool schodkowanie);

// "Dodaj nawierzchnię" or "Zmień : " + key for the typed key.
std::string NapisPrzyciskuDodaj(const PolaNawierzchni& p);
// One line per catalogue pavement after sorting the catalogue.
std::vector<std::string> ListaNawierzchni();

// ---- row operations of the grid's popup (the group is chosen by the cursor's column) ----
bool GrupaOdsadzek(int32_t kolumna);
// Insert an empty row at the cursor; refused (message) while row 10 of the group is in use.
std::string WstawPozycje(plat::StringTable& g);
void UsunPozycje(plat::StringTable& g);
bool PrzesunWGore(plat::StringTable& g);
bool PrzesunWDol(plat::StringTable& g);
// The chosen material into the cursor's row (the layer group shifts down when the row is in
// use; refused while row 10 is in use); ZmienMaterial overwrites without a shift.
std::string WstawMaterial(plat::StringTable& g, const DaneMaterialu& m);
void ZmienMaterial(plat::StringTable& g, const DaneMaterialu& m);
// Double click on a material list: the first row with an empty material or thickness, else 10.
void MaterialDoPierwszegoWolnego(plat::StringTable& g, bool odsadzki, const DaneMaterialu& m);

// ---- catalogue operations of the page ----
// "Dodaj (zmień) nawierzchnię": "" and the status text in status, or the message box text. A
// material's name longer than the catalogue holds is cut in the grid to what is stored, and
// `uwaga` says so ("" when every name fits).
std::string DodajZSiatki(plat::StringTable& g, PolaNawierzchni& p, std::string& status,
                         std::string& uwaga);
std::string PytanieTypu(int32_t indeks);
std::string PytanieNumeru(int32_t indeks);
// The renaming with the dialog's answer (anulowano: the dialog was cancelled).
std::string ZmienTypNawierzchni(int32_t indeks, const std::string& odpowiedz, bool anulowano);
std::string ZmienNumerNawierzchni(int32_t indeks, const std::string& odpowiedz, bool anulowano);
// Empties the pavement catalogue (project changed, sections to recompute).
void WyczyscKatalogNawierzchni();

// ---- reports ----
std::vector<std::string> OpisNawierzchni(const DaneNawierzchni& n);
std::vector<std::string> ListaMaterialow();

// ---- kerb page ----
std::vector<std::string> ListaKraweznikow();
// Every kerb deleted through the catalogue (project changed, sections to recompute).
void UsunWszystkieKrawezniki();

}  // namespace tarvo2::edytornaw

namespace tarvo2::edytornaw {

// The kerb page's fields as typed.
struct PolaKraweznika {
  std::string Typ = "K", Nr = "1", Nazwa, dy = "18";
  bool Sciek = true, Plask = false;
  std::string ks1 = "4", ks2 = "11", kh1 = "12", kh2 = "18", ph1 = "5";
  std::string ls1 = "5", ls2 = "10", lh11 = "10", lh12 = "10", lh2 = "10";
  std::string ss1 = "20", sh1 = "8", sph1 = "3";
  bool operator==(const PolaKraweznika&) const = default;
};
// KraweznikRoboczy from the fields (texts that are no number take their defaults).
void CzytajKraweznik(const PolaKraweznika& p);
void PokazKraweznik(const DaneKraweznika& k, PolaKraweznika& p);
void WyczyscPolaKraw(PolaKraweznika& p);
// Default dimensions for the record's type, flatness and gutter.
void DomyslnyKraweznik(DaneKraweznika& k);
// A kerb shown from the list and the fields as they showed it.
struct PokazanyKraweznik {
  DaneKraweznika Kraweznik;
  PolaKraweznika Pola;
};
// "Dodaj (zmień) Kraw.(Obrzeże)": "" and the status text, or the message box text. While the
// fields still show the kerb `pokazany`, that kerb is stored as it is: a size the fields limit
// (an edging's -1, "none") and the sizes derived from the others stay as they were.
std::string DodajKrawZPol(const PolaKraweznika& p, std::string& status,
                          const PokazanyKraweznik* pokazany = nullptr);
// "Krawężniki podstawowe": the message box text when the catalogue is not empty.
std::string DodajKraweznikiPodstawowe();

}  // namespace tarvo2::edytornaw
