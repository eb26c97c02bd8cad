// The pavement and kerb catalogue as data: lookups by key and by text (the last match wins),
// sorting by key text, adding from library files and from the editor, deleting, the set-back of
// a stepped edge, the thickness of the bituminous top layers, the basic kerbs and the material
// fill colour. Messages are returned to the caller.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tarvo2/core/przekroje_dane.h"

namespace tarvo2::naw {

int32_t ZnajdzNawierzchnie(int32_t numer, char litera);
int32_t ZnajdzNawierzchnieTekst(std::string_view tekst);
bool NumerWolny(int32_t numer, char litera);
void WyczyscNawierzchnie(DaneNawierzchni& n);
void PrzeliczSumy();
// The key text: the type letter and the number as "00000000".
std::string KluczNawierzchni(char typ, int32_t numer);
void SortujNawierzchnie();
std::string DodajNawierzchnie();  // NawierzchniaRobocza from a library file
std::string ZapiszNawierzchnie();  // NawierzchniaRobocza from the editor
std::string UsunNawierzchnie(int32_t indeks);
float OdsuniecieNaGlebokosci(int32_t indeks, float z);
float GruboscWarstwBitumicznych(int32_t indeks);

int32_t ZnajdzKraweznik(int32_t numer, char litera);
int32_t ZnajdzKraweznikTekst(std::string_view tekst);
void SortujKrawezniki();
std::string DodajKraweznik();
std::string ZapiszKraweznik();
void KraweznikiPodstawowe();

plat::TColor KolorMaterialu(std::string_view nazwa);

// The material window's entry of one material (name, kind name and thickness as typed): the
// name upper-cased without blanks, the kind checked, only A-Z and 0-9 allowed; stores through
// nawmat::DodajZmienMaterial and marks the change. Nazwa returns the text for the name field.
struct WynikWpisuMaterialu {
  bool Zapisano = false;
  std::string Komunikat;
  std::string Nazwa;
};
WynikWpisuMaterialu WprowadzMaterial(std::string_view nazwa, std::string_view nazwaRodzaju,
                                     std::string_view grubosc, std::string_view opis1,
                                     std::string_view opis2, std::string_view uwagi1,
                                     std::string_view uwagi2, plat::TColor kolor);
// Deleting one material or every unused one from the window, marking the change.
std::string UsunMaterialZOkna(int32_t indeks);
std::string UsunNieuzywaneZOkna();
// "Dodaj materiały standardowe" of the window, marking the change.
void DodajMaterialyStandardowe();

}  // namespace tarvo2::naw
