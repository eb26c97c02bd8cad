// Precision codes of the project settings (the number of decimals, 1 to 4) and their texts in the
// dialog's boxes, which offer "0,0" to "0,0000" and read the point spellings alike.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvo2::projekt {

// 1 "0.0", 3 "0.000", 4 "0.0000", any other code "0,00".
std::string DokladnoscNaTekst(int32_t kod);
// "0,0"/"0.0" 1, "0,000"/"0.000" 3, "0,0000"/"0.0000" 4, any other text 2.
int32_t TekstNaDokladnosc(std::string_view tekst);
// The project number format of a global code: "#############0.0" to "#############0.0000".
std::string FormatDokladnosci(int32_t kod);

// Whether setting the project's decimals to kod rounds the project's data: the new format holds
// fewer decimals than the present one (or the present one is of another shape).
bool DokladnoscZaokragla(int32_t kod);
// The question asked before such a change: "Zmiana dokładności zaokrągli dane projektu do 1
// miejsca po przecinku. Kontynuować?" (2 to 4: "miejsc").
std::string PytanieOZaokraglenie(int32_t kod);

// Sets the project's decimals (wlNiw.Dokladnosc and FormatRzednych of the code) and brings what
// the file will hold in the new format to the values it will give back: the sections' point
// lists, the route (computed again), the vertices of the additional profiles (the profiles
// computed again; the grade and terrain lines are taken at the format whenever computed). The
// sections are left to be computed again, so the quantities of the session stay those of the
// saved and reopened project.
void ZmienDokladnosc(int32_t kod);

}  // namespace tarvo2::projekt
