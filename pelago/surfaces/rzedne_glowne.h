// Main design levels: the list RzedneGlowne, the level entries that refer to them ("P(n)") or
// hold a plain number, and the grid logic of the form "Lista rzednych GŁÓWNYCH" (TfLRzed).
#pragma once

#include <cstdint>
#include <string>

#include "common/platform/string_table.h"
#include "pelago/core/generatory_typy.h"

namespace pelago {

// Level of main level index + 1; 0 for a negative index or one beyond the list.
double WartoscRzednej(int32_t indeks);
// The element index a text refers to ("P3", "p(3)=12", ...), or -1.
int32_t NumerRzednej(const std::string& tekst);
// The number part of a reference.
std::string WyciagnijNumer(const std::string& tekst);
// A level entry from a text: a reference takes the main level's value; a plain number (the
// default when unreadable) sets both values.
void TekstNaRzedna(const std::string& tekst, float domyslna, TRzednaWpis& wpis);
// "12,5" for a plain entry; "P(n)=" and the current main level (or "??") for a reference.
std::string RzednaNaTekst(const TRzednaWpis& wpis);

// The grid SG_Lista: 3 columns, 11 rows or count + 10; row i the level of element i - 1.
void PokazRzedneGlowne(plat::StringTable& sg);
// "Wprowadź": every non-empty level cell must be a number (else false and the message
// "Błędna rzedna - poz. (" row ")!" for the last bad row); the list becomes the rows down to
// the first empty level cell.
bool WprowadzRzedneGlowne(plat::StringTable& sg, std::string& komunikat);
// "Przyklad": rows 1 to 3 with the three example levels.
void PrzykladRzednych(plat::StringTable& sg);

}  // namespace pelago
