// Text reports of the main grade line written into the report window (OknoRaportu): its
// distances, distances with grades, breaks, elements with the vertical-curve data, and levels at
// a regular step. An invalid grade line shows its error text in a message box instead.
#pragma once

namespace tarvo2 {

void RaportOdleglosciNiwelety();
void RaportOdleglosciSpadkiNiwelety();
void RaportZalomyNiwelety();
void RaportElementyNiwelety();
// Levels from `od` to `doPik` every `krok` (below 0.001: every metre); with `wielobok` also the
// level of the tangent polygon and the difference.
void RaportRzedneNiwelety(bool wielobok, float od, float doPik, float krok);

}  // namespace tarvo2
