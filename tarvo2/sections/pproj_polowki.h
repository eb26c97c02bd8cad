// Applying half-section templates of the current half-section file (wlPP.NazwaPlikuPolowek) to
// the sections: name lists with filters, copying a template into a section, removing a half,
// replacing halves in a range of sections and re-reading them from the file. The designed-
// section editor, the main window's half lists and the command line call these.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/sections/plik_polowek.h"

namespace tarvo2::pproj {

enum class Strona { Lewa, Prawa };

inline constexpr std::string_view kBrakNazwy = "____Brak____";
inline constexpr std::string_view kZmianaDefinicji = "Zmieniono definicję przekroju";
inline constexpr std::string_view kAktualizacjaDefinicji = "Aktualizacja definicji przekroju";

struct WynikOperacji {
  bool Zmieniono = false;  // a section changed
  std::string Komunikat;
  std::string Etykieta;  // label text after a copy ("L : name" / "P: name")
};

// The name lists of the current file.
struct ListyPolowek {
  bool PlikIstnieje = false;
  std::vector<std::string> Nazwy;  // file order
  std::vector<std::string> Lewe;   // sorted
  std::vector<std::string> Prawe;  // sorted
  int32_t ZnalezionoL = 0;
  int32_t ZnalezionoP = 0;
  std::string Status;     // status line with filters on, else empty
  std::string Komunikat;  // message with filters on, else empty
};

// Names containing the filter (case-sensitive; at the start when odPoczatku) into lista; the
// count found. With none found (an empty filter too) the list gets every name.
int32_t Filtruj(const std::vector<std::string>& nazwy, std::string_view filtr, bool odPoczatku,
                std::vector<std::string>& lista);

ListyPolowek WczytajPolowki(bool filtry, std::string_view filtrL, bool poczL,
                            std::string_view filtrP, bool poczP);

// Adds a non-empty filter text to a combo's items unless it is there.
void ZapamietajFiltr(std::vector<std::string>& pozycje, std::string_view filtr);

// The rows and name of one half of a section (normal method or half method).
WierszeParametrow& WierszePolowki(DanePrzekroju& p, Strona s, bool normalna);
std::string& NazwaPolowki(DanePrzekroju& p, Strona s, bool normalna);

// Label texts of a section's halves: half method left/right, normal method left/right.
struct EtykietyPolowek {
  std::string Lewa, Prawa, NorL, NorP;
};
EtykietyPolowek Etykiety(const DanePrzekroju& p);

// Reads the template of that name into rows 0..N-1 (the rest emptied), each text cut to 10
// characters, at most 50 rows (each cell one the computation of the method takes), through the block walk of the half-section file (only the line
// after a header names a block; the last block wins). Ok false with an empty message when the
// name is not there, with a message when the file cannot be read or the block is incomplete;
// rows untouched.
polowki::WynikPliku CzytajSzablon(const std::string& sciezka, std::string_view nazwa, bool normalna,
                                  WierszeParametrow& wiersze);

// Copies the named template into section nr (target rows by wlPP.Normalna). No file chosen,
// a missing file, or a name not in the file change nothing and say so.
WynikOperacji WstawPolowke(int32_t nr, Strona s, const std::string& nazwa,
                           std::string_view dxPol);
inline WynikOperacji WstawLewaPolowke(int32_t nr, const std::string& nazwa,
                                      std::string_view dxPol) {
  return WstawPolowke(nr, Strona::Lewa, nazwa, dxPol);
}
inline WynikOperacji WstawPrawaPolowke(int32_t nr, const std::string& nazwa,
                                       std::string_view dxPol) {
  return WstawPolowke(nr, Strona::Prawa, nazwa, dxPol);
}

// Empties a half of section nr (rows and name).
WynikOperacji UsunPolowke(int32_t nr, Strona s, bool normalna);

// Replaces halves in the sections whose station lies in [od, do]: those whose half is named
// `aktualna` (or empty when aktualna is "____Brak____") get the template `nowa`. All sections
// or none: bad input or an unreadable file changes nothing.
WynikOperacji ZamienZakres(Strona s, bool normalna, std::string_view pikOd,
                           std::string_view pikDo, std::string_view aktualna,
                           std::string_view nowa, std::string_view dxPol);

// Re-reads the halves from the file: of every section (wszystkie) or of section nr.
WynikOperacji Aktualizuj(bool wszystkie, bool normalna, int32_t nr, std::string_view dxPol);

// Macro controls of the normal page (stored silently).
void UstawMakroNazwe(int32_t nr, Strona s, std::string_view tekst);
void UstawMakroDh(int32_t nr, std::string_view tekst);

}  // namespace tarvo2::pproj
