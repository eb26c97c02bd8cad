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

// The sizes of a kerb or edging, whole centimetres, as the editor takes them and the files hold
// them: each size from -1 (the unused second width and height of an edging) to 1000 (10 m, far
// beyond any kerb, so that the outlines add them in 32-bit integers without overflow); the widths
// on the bench and over the bedding are the sum of two sizes; the rise of the top as the editor
// keeps it.
inline constexpr int32_t kMinWymiarKraweznika = -1;
inline constexpr int32_t kMaksWymiarKraweznika = 1000;
inline constexpr int32_t kMaksSzerokoscKraweznika = 2 * kMaksWymiarKraweznika;
inline constexpr int32_t kMinDyKraweznika = -20;
inline constexpr int32_t kMaksDyKraweznika = 50;
// The lengths of a pavement in cm (layer thickness, step, and the bevel's ratio) as the editor
// takes them and the files hold them: at most 10000 (100 m) either way; the totals (thickness,
// set-off, reserve) as sums of ten layers. Far beyond any road, and far inside what the outlines
// and the drawings compute in single precision.
inline constexpr float kMaksWymiarNawierzchni = 10000.0f;
inline constexpr float kMaksSumaNawierzchni = 10.0f * kMaksWymiarNawierzchni;
// The record with every size brought into those ranges (the outline computations take a kerb
// through it, whatever filled the record).
DaneKraweznika KraweznikWZakresie(DaneKraweznika k);

int32_t ZnajdzNawierzchnie(int32_t numer, char litera);
int32_t ZnajdzNawierzchnieTekst(std::string_view tekst);
bool NumerWolny(int32_t numer, char litera);
void WyczyscNawierzchnie(DaneNawierzchni& n);
void PrzeliczSumy();
// The key text: the type letter and the number as "00000000".
std::string KluczNawierzchni(char typ, int32_t numer);
void SortujNawierzchnie();
std::string DodajNawierzchnie();  // NawierzchniaRobocza from a library file
// NawierzchniaRobocza from the editor; an entry stored over itself unchanged marks nothing.
std::string ZapiszNawierzchnie();
std::string UsunNawierzchnie(int32_t indeks);
float OdsuniecieNaGlebokosci(int32_t indeks, float z);
float GruboscWarstwBitumicznych(int32_t indeks);

int32_t ZnajdzKraweznik(int32_t numer, char litera);
int32_t ZnajdzKraweznikTekst(std::string_view tekst);
void SortujKrawezniki();
std::string DodajKraweznik();
std::string ZapiszKraweznik();  // as ZapiszNawierzchnie
// Two entries alike in all that the library file and the project keep of them (the layers in
// use, not the unused rest of the arrays).
bool TakaSamaNawierzchnia(const DaneNawierzchni& a, const DaneNawierzchni& b);
bool TakiSamKraweznik(const DaneKraweznika& a, const DaneKraweznika& b);
// The catalogues hold the same entries in the same order.
bool TakieSameNawierzchnie(const std::vector<DaneNawierzchni>& a,
                           const std::vector<DaneNawierzchni>& b);
bool TakieSameKrawezniki(const std::vector<DaneKraweznika>& a,
                         const std::vector<DaneKraweznika>& b);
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
