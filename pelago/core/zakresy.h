// Extents of the data kinds and of the drawing, and the re-centring of the survey coordinates
// near the origin (global = internal + the shift of DaneUstawieniaTrasy).
#pragma once

#include <string>

namespace pelago {

// Bounding box of the TEREN points into ZakresTerenu (unchanged without points).
void ZakresTEREN();
// Bounding box of the design objects into ZakresProj (unchanged without any).
void ZakresPROJ();
// Bounding box of the underlay map into ZakresMapyR: line end points and arc centres.
void ZakresMapy();
// The drawing extents into ZakresRysunku; `wszystko` takes every data kind regardless of the
// display switches of wlpro.
void ObliczZakresRysunku(bool wszystko);
// Adds (dx, dy) to every stored internal coordinate and moves the shift by (-dx, -dy). A real
// move also moves the offset points and the derived lists in internal coordinates and clears
// the route-current flag, so nothing stays in the old frame.
void PrzesunDane(double dx, double dy);
// Moves the data by whole multiples of 10000 so that the centre of the drawing lies within
// 9999 of the origin; `komunikat` tells the move or "Brak danych do przesuwania".
void PrzesunUkladWspolrzednych(std::string& komunikat);

}  // namespace pelago
