// The profiles of the terrain editor: XYRO profiles (vertices with vertical curves) and XY
// profiles (polylines with gaps). Selection by name into the current copy, the element table of
// the current XYRO profile, the level queries and the subdivision stations of the current profile
// for the design-surface generators.
//
// Differences from Tarvo2's profiles, kept on purpose: a radius between equal grades makes the
// profile invalid and its element gets R 0; the overlap message names the vertices k and k+1;
// the last element's grade is 100 for coincident last stations; XY levels are interpolated in
// single precision and a gap answers the level of its real end.
#pragma once

#include <cstdint>
#include <string>

#include "pelago/core/punkty_typy.h"

namespace pelago {

// Capacities of the two profile kinds.
inline constexpr int32_t MaxPunktowXYRO = 301;
inline constexpr int32_t MaxPunktowXY = 300;

// Makes the profile of that name (the last one of equal name, case-sensitive) current; an unknown
// name leaves the current copy invalid and without vertices.
void WybierzNiweleteXYRO(const std::string& nazwa);
void WybierzNiweleteXY(const std::string& nazwa);

// The element table, range, valid flag and error text of the current XYRO profile.
void ObliczElementyXYRO();
// The same for any profile record (the loaders compute a list entry through the current copy).
void ObliczElementyXYRO(NiweletaXYRO& p);

// One element from three consecutive vertices (Pelago's grades: double, 0 within 1e-7).
void ObliczLukPionowy(ElementNiwelety& e, double s1, double h1, double s2, double h2, double s3,
                      double h3, double R);

// Levels at a station.
void RzednaNiweletyNr(int32_t indeks, WynikRzednej& w, double pik);
void RzednaNiweletyNazwa(const std::string& nazwa, WynikRzednej& w, double pik);
void RzednaNiweletyBiezacej(WynikRzednej& w, double pik);
void RzednaNiweletyXYNr(int32_t indeks, WynikRzednej& w, double pik);

// The element of the current profile whose span holds the station; -1 outside.
int32_t IndeksElementuNiwelety(double pik);

// Subdivision stations of the current profile appended to PikiPodzialu.
void GenerujPikietyNiwelety(float od, float doPik, float krok);
void GenerujPikietyOdcinka(float a, float b, float krok);
void GenerujPikietyLuku(bool ekstremum, float a, float b, float krok, float zalamanie);

// The number of vertices in use of a profile (the count held within the slots and capacity).
int32_t IloscWierzcholkow(const NiweletaXYRO& p);

}  // namespace pelago
