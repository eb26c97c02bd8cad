// Installs the hooks that the computational libraries leave for the program to fill: the
// cross-section view's hooks into the section computation, the profile sheet transforms and
// the steps of the profile recompute, the data page's report window, input form and section
// levels, the route reports' window and caption, the route computation's questions about the
// cross-sections, and the route and profile queries of the cross-sections. Called once after
// PolaczPodsystemy; hooks that use the window are put back to what was there when the window is
// destroyed.
#pragma once

namespace tarvo2::app {

class TMaster;

void PolaczPorty(TMaster& m);

}  // namespace tarvo2::app
