// Print sheets of the profile: the drawing length, the sheet size from the printer or the user
// sheet, the sheet count and the drawing start of each sheet; the recompute hooks of the view.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/platform/printer.h"

namespace tarvo2 {

// Horizontal length of the profile drawing in cm (Single): (PikKoncowy - PikPoczatkowy) *
// WspPoziomy + xo, raised to the blocks' largest x when blocks are drawn.
float DlugoscRysunkuNiwelety();
// Sheet count Trunc(length / (width - margin)) + 1. The margin is kept below the width (at most
// width - 1 cm, and not negative) and the count is at least 1.
int32_t LiczbaArkuszy(float dlugosc, double szerokosc, float margines);
// The margin actually used for a sheet width.
float MarginesUzyty(double szerokosc, float margines);
// Printer metrics into the view state (DPI and pixels per cm); fallback 300 dpi.
void UstawMetrykiDrukarki(const plat::PrinterMetrics& m);
// Sheet size: the user sheet when ArkuszUser, else the page of the printer (21 x 28 cm when the
// printer cannot be asked).
void UstawRozmiarArkusza(const plat::PrinterMetrics& m);
// Sheet count into LiczbaArkuszyN, BiezacyArkuszN := 0; returns the sheet list texts
// "Arkusz 1" ... for the main window's combo box.
std::vector<std::string> PrzeliczArkusze();
// Drawing start of sheet k in sheet mode: xo - (width - margin) * k.
double PoczatekArkusza(int32_t k);
// Label of the printer page "Rozmiar h=...; b=...[cm]".
std::string OpisArkuszaDrukarki(const plat::PrinterMetrics& m);

// Installs the view's hooks into the profile recompute: PikNaX, RzednaNaY, the reference
// level and its table, and the print-sheet count (before the hook that was there).
void InstalujPortyArkuszaN();

}  // namespace tarvo2
