// The length and slope cells of a half's row as the cross-section computations take them: one
// rule, asked by both computations and by every reader that fills a section's rows, so that a file
// opens exactly when its rows compute as they read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvo2 {

// The computation a half's rows go to: the half-section method (a section's PolowkaL, PolowkaP)
// or the normal method (NormalnaL, NormalnaP).
enum class MetodaPolowki { Polowkowa, Normalna };

// What a length cell makes of its row (besides, a slope cell "spTG" makes any row a route row).
// The codes are compared as typed: whole texts, or one upper-case letter anywhere in the text.
enum class RodzajDlugosci {
  Trasa,    // exactly "odlTG": the side's edge offset and widening
  Teren,    // a slope to the terrain: exactly "T" in the half method, any text with "T" in the normal
  Rowu,     // exactly "R": a slope to the side's ditch-bottom profile
  ProfilN,  // a text with "N": a slope to the level of XYRO profile k
  ProfilD,  // a text with "D" (and no "N"): a slope to the level of XY profile k
  Liczba,   // anything else: a length in metres, the number the text reads as
};

RodzajDlugosci RodzajKomorkiDlugosci(std::string_view d, MetodaPolowki m);

// Profile k of a code such as "N3" or "D2": the whole number after the first character, 0 when
// there is none.
int32_t NumerProfilu(std::string_view kod);

// Why a length cell cannot stand in that method's rows, empty when it can: a profile code whose
// text after its first character is no whole number, or a length that reads as no number within
// the files' limit ("t", "3 5", "NaN", "1E309"). Nothing else is refused.
std::string BladDlugosci(std::string_view d, MetodaPolowki m);

// What a slope cell makes of its row, in a row whose length cell is of kind d. The codes are
// compared as typed, as the length codes are. Only a row of a typed length (RodzajDlugosci::Liczba)
// reads the codes of an elevation; every other row reads its slope as a number.
enum class RodzajSpadku {
  Trasa,    // exactly "spTG", in any row: the side's cross-fall from the route
  Stopien,  // a vertical step of the number before the "K": the half method's test is a capital
            // "K" before all others; the normal method reads its slope upper-cased, so "k" too,
            // after its "T", "R", "D" and "N"
  Teren,    // a text with "T": the terrain elevation at the row's end
  Rowu,     // exactly "R": the side's ditch-bottom profile
  ProfilD,  // a text with "D": XY profile k (the half method and the normal one test it before "N")
  ProfilN,  // a text with "N": XYRO profile k
  Liczba,   // anything else: a slope, "a%" (a hundredths), "a:b" (a divided by b) or a number
};

RodzajSpadku RodzajKomorkiSpadku(std::string_view s, RodzajDlugosci d, MetodaPolowki m);

// Why a slope cell cannot stand in a row of length kind d of method m's rows, empty when it can:
// a profile code whose text after its first character is no whole number, a step whose text
// before its "K" is no number, or a slope that reads as no number within the files' limit ("t",
// "sptg", "x%", "1:0", "NaN"). An empty slope is taken (the half method reads it as level).
std::string BladSpadku(std::string_view s, RodzajDlugosci d, MetodaPolowki m);

}  // namespace tarvo2
