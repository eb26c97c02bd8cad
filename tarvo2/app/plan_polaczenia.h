// Connects the plan page's mouse work and command line to the plan code and the plan code's
// dialogs, reports and neighbour subsystems to the program. Called once at start.
#pragma once

namespace tarvo2::app {

class TMaster;

void PolaczEkranPlanu(TMaster& m);

}  // namespace tarvo2::app
