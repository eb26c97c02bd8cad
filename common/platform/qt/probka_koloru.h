// The colour swatch of the options forms: a small flat button that shows one colour.
#pragma once

#include <QString>

#include "common/platform/color.h"

namespace plat {

// The style sheet of a colour swatch. With a border of its own the sheet draws the whole box,
// so the colour shows on a flat button under every platform and style (a background colour
// alone is left to the style, which paints no face for a flat button).
inline QString StylProbkiKoloru(TColor k) {
  return QString("background-color: rgb(%1,%2,%3); border: 1px solid rgb(128,128,128);")
      .arg(GetRValue(k))
      .arg(GetGValue(k))
      .arg(GetBValue(k));
}

}  // namespace plat
