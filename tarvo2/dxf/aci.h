#pragma once
// DXF colour indexes: the palette and the nearest-index rule are shared with Pelago.
#include "common/dxf/aci.h"

namespace tarvo2 {

using dxf::KolorRGBNaACI;
using dxf::PaletaACI;
using dxf::WpisPaletyACI;

}  // namespace tarvo2
