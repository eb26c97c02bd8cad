// Connects the profile page's command line, mouse work and object panel to the profile
// library: the page interpreter, the hooks of the command words (report window, forms, the
// cross-sections, settings files, view) and of the whole-project operations. Called once by
// PolaczPodsystemy; the hooks that use the window are put back when the window is destroyed.
#pragma once

namespace tarvo2::app {

class TMaster;

void PolaczProfil(TMaster& m);

}  // namespace tarvo2::app
