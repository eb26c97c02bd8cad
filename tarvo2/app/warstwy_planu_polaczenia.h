// Connects the descriptive plan layers, the scan images and the underlay dialog to the program:
// the layers into the plan redraw, the image decoding of the scans, the plan command that makes
// a scan current and the menu item "Wczytaj podkład". Called once at start.
#pragma once

namespace tarvo2::app {

class TMaster;

void PolaczWarstwyPlanu(TMaster& m);

}  // namespace tarvo2::app
