// Defaults of the DXF layer-name tables (prefix and names of the profile, cross-section and plan
// drawings). The main window calls them once at start, after the new-project reset.
#pragma once

namespace tarvo2 {

void DomyslneWarstwyDXF_N();
void DomyslneWarstwyDXF_PP();
void DomyslneWarstwyDXF_TT();

}  // namespace tarvo2
