// The circular roundabout in the main window: its form created at start (place 30), the mouse
// operations' hooks for kind 'R' (new at a click, pick, edit, delete, centre snap), the command
// words' hooks (ERON, URON), the model file's recomputation and the plan drawing.
#pragma once

namespace pelago {
class TfGenRondo;
}

namespace pelago::app {

class TForm1;

void PolaczRondo(TForm1& f);
// The form made by PolaczRondo (nullptr before).
TfGenRondo* OknoRonda();

}  // namespace pelago::app
