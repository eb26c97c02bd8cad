// The polygon roundabout form (TfGenRonW), created at start, and its connection to the main
// window: the words DROW, EROW, UROW, the vertex picking's end, the picks, edits and deletes of
// kind 'W' from the drawing area, the plan drawing of the roundabouts and the model file's
// recomputation after loading.
#pragma once

namespace pelago {
class TfGenRonW;
}  // namespace pelago

namespace pelago::app {

class TForm1;

// The form (created by PolaczRondoW).
TfGenRonW* FormaRondaW();
void PolaczRondoW(TForm1& f);

}  // namespace pelago::app
