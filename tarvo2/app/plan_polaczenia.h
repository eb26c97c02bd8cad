// Connects the plan page's mouse work and command line to the plan code and the plan code's
// dialogs, reports and neighbour subsystems to the program. Called once at start.
#pragma once

namespace tarvo2::app {

class TMaster;

void PolaczEkranPlanu(TMaster& m);

// The route table, as the menu item, the tool button and the plan command "TB" open it: the
// slope preview off, plan-pane messages, the grid font of the program settings; the plan
// redrawn after it.
void PokazTabeleTrasy(TMaster& m);

}  // namespace tarvo2::app
