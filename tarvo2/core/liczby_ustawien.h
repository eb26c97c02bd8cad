// Real numbers typed into the editors of the settings (the display options of the three views,
// the print and sheet settings): an editor takes no number the project file would refuse, so that
// what it takes is saved and opens again with the same value. Every such editor and every command
// that fills one of these fields converts through here.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/files/linie_danych.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "common/text/teksty.h"

namespace tarvo2 {

// The largest magnitude of a real of the settings: the limit of the project file's numbers.
inline constexpr double kMaksLiczbaUstawien = files::MaksWartosc;

// The smallest scale factor (100 / n of a scale 1:n) the file's two decimals give back: 1:10000.
// A larger denominator is taken as 1:10000, a smaller one than 100 / kMaksLiczbaUstawien as that.
inline constexpr double kMinWspSkali = 0.01;

inline bool WZakresieUstawien(double v) { return std::fabs(v) <= kMaksLiczbaUstawien; }

// The typed text as a number (either decimal separator), or domyslna where it is no number or
// one beyond kMaksLiczbaUstawien.
inline float LiczbaUstawien(std::string_view tekst, float domyslna) {
  double v = 0.0;
  if (!txt::TryStrToFloat(txt::PoprawSeparator(tekst), v) || !WZakresieUstawien(v)) return domyslna;
  return static_cast<float>(v);
}

// The same raised to minimum.
inline float LiczbaUstawienMin(std::string_view tekst, float domyslna, float minimum) {
  return std::max(LiczbaUstawien(tekst, domyslna), minimum);
}

// A whole number kept in a real field of the settings (a reference level, a height in table rows,
// the first sheet number): the typed integer, or domyslna where it is none or one beyond
// kMaksLiczbaUstawien (the file writes the field rounded to an integer and reads it back so).
inline int32_t CalkowitaUstawien(std::string_view tekst, int32_t domyslna) {
  int32_t v = 0;
  if (!txt::TryStrToInt(txt::Trim(tekst), v) || !WZakresieUstawien(v)) return domyslna;
  return v;
}

// The scale factor 100 / n of the typed denominator n of "1:n", its magnitude kept between
// kMinWspSkali and kMaksLiczbaUstawien (the sign as typed); fallback where n is no number or 0.
inline float WspSkaliZTekstu(std::string_view tekst, float fallback) {
  double n = 0.0;
  if (!txt::TryStrToFloat(txt::PoprawSeparator(tekst), n) || n == 0.0 || !std::isfinite(n))
    return fallback;
  const double w = std::clamp(std::fabs(100.0 / n), kMinWspSkali, kMaksLiczbaUstawien);
  return static_cast<float>(n < 0.0 ? -w : w);
}

// A number typed into a field that keeps its value when a number beyond what the project file
// holds is typed (a margin of the sheet): Ok with the value (`brak` for a text that is no number
// at all, the field's own fallback, without a word), or for such a number the message naming the
// field (pole): "Nieprawidłowe dane! <pole>: <text> - dopuszczalny zakres od -100000000 do
// 100000000.".
struct LiczbaPola {
  bool Ok = false;
  double Wartosc = 0.0;
  std::string Komunikat;
};
LiczbaPola LiczbaPolaUstawien(std::string_view tekst, std::string_view pole, double brak);

// The message for a typed scale denominator n of "1:n" whose factor 100 / n lies beyond what the
// file holds (scales from 1:0,000001 to 1:10000, either sign): "Nieprawidłowe dane! <pole>
// 1:<n> - dopuszczalny zakres od 1:0,000001 do 1:10000."; empty for any other text (a scale
// within the range, or no number at all, which takes the field's own fallback).
std::string SkalaPozaZakresem(std::string_view tekst, std::string_view pole);

}  // namespace tarvo2
