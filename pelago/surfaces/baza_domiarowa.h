// The offset base: design offset points are placed by chainage and offset along the route
// axis when a valid route exists, otherwise along the base (a straight from a start point to
// an end point kept in wlpro). The grid logic of the dialog "fBazaDomiarowa".
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "common/platform/string_table.h"

namespace pelago {

struct TPortyBazy {
  // The axis point and direction (counter-clockwise from +X) at a chainage of the valid route.
  std::function<void(double pik, double& x, double& y, double& kierunek)> PunktOsi;
  // Re-entry of offset point i with its own level text, description, chainage and offset
  // (the design-point editing's change operation, TdPROJ.ZmienPunktDOMIAR).
  std::function<void(int32_t i)> ZmienPunktDomiaru;
  std::function<void()> Przerysuj;
};
TPortyBazy& PortyBazy();
void ResetujPortyBazy();

// Plan position of offset point i from its chainage and offset.
void PolozeniePunktuDomiaru(int32_t i);
// Every offset point re-entered in list order, then a redraw.
void PrzeliczPunktyDomiaru();

// SG_Baza: 3 x 3, column 1 "    X (N)", column 2 "    Y (E)", rows "Start" and "Koniec";
// filled from the stored base (global coordinates).
void PokazBaze(plat::StringTable& sg);
// The four coordinate cells normalised and checked: false and "Nieprawidłowa współrzędna
// (poz. " col ";" row ")" for the last bad cell.
bool SprawdzBaze(plat::StringTable& sg, std::string& komunikat);
// "Wprowadź": the base from the grid when valid; an end closer than 1 m to the start moves by
// +1 m in both coordinates; the two flags from the radio buttons; every offset point
// recomputed. Returns false with the message when a cell was refused.
// With `pokazana` (the grid as PokazBaze filled it) a coordinate left as shown keeps the base's
// own.
bool WprowadzBaze(plat::StringTable& sg, bool trasy, bool bazy, std::string& komunikat,
                  const plat::StringTable* pokazana = nullptr);

}  // namespace pelago
