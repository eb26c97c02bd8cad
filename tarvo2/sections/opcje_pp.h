// The number conversions of the cross-section display options: numeric texts with a fallback
// and a lower limit, the drawing scales 1:N, the neighbour-spacing scroll bar and the +/- steps
// of the text sizes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvo2::opcjepp {

// "." and "," both decimal signs; not a number, or one beyond what the project file holds
// (kMaksLiczbaUstawien), gives the fallback, a value below the limit the limit.
float Liczba(std::string_view tekst, float domyslna, float minimum);
// Sheet cm per metre of the scale 1:N typed as N: 100 / N, kept within what the project file
// gives back (WspSkaliZTekstu); a text that is not a number, or a scale of 0 or below, gives 1
// (1:100).
float SkalaZTekstu(std::string_view tekst);
// The message for a scale 1:N typed beyond what the file holds (SkalaPozaZakresem); empty for a
// scale SkalaZTekstu takes, and for a text it replaces by 1 (no number, 0 or below).
std::string SkalaPozaZakresemPP(std::string_view tekst, std::string_view pole);
// The scale box text of a factor: 100 / factor as a whole number.
std::string TekstSkali(float skala);
// The spacing factor of the neighbour sections and the scroll bar position (-19..20).
float WspAksoZPozycji(int32_t pozycja);
int32_t PozycjaZWspAkso(float wsp);
// One "+" (wiekszy) or "-" step of a text size: 5 % up or down, rounded to two decimals; a step
// beyond what the project file holds keeps v.
float KrokRozmiaru(float v, bool wiekszy);
// The text of a size or length box ("#######0.00").
std::string TekstRozmiaru(double v);

}  // namespace tarvo2::opcjepp
