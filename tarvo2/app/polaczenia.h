// Connects the main window to the drawing, file and view code of the other subsystems: the plan
// and profile redraws with their view state and transforms, the project file reader and writer.
// The program calls it once after creating the window; tests may leave the window unconnected.
#pragma once

namespace tarvo2::app {

class TMaster;

void PolaczPodsystemy(TMaster& m);

}  // namespace tarvo2::app
