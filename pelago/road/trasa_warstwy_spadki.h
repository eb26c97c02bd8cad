// The route layers of the road's cross-section data on the plan: cross-fall wedges with the
// carriageway widths, the superelevation ramp symbols and their labels, the cross-section scheme
// and the TEREN and PROJ levels of the computed sections. Wedges and level marks are drawn on the
// bitmap only; lines and texts also go into a running plan DXF export.
#pragma once

#include <cstdint>
#include <string>

namespace pelago {

void RysujRampy(int32_t i);
void RysujSpadkiRampy();
// One reference label: a leader across the axis (26 m, 50 m for a warning) and two texts.
void OpisSpadku(double pik, const std::string& t1, const std::string& t2, bool ostrzezenie);
void RysujSpadkiOpis();
void RysujSchemPP();
void RysujRzeTerPP();
void RysujRzeProjPP();
// Installs these into WarstwyTrasy() (ZainstalujWarstwyTrasy calls it).
void ZainstalujWarstwySpadkow();

}  // namespace pelago
