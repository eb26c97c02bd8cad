// The plan layers of the existing ground, the underlay map and the contour legend, and the map
// words of the command interpreter.
#pragma once

namespace pelago {
class TWczytanieMap;
class TOpcjeRysunkowe;
}

namespace pelago::app {

class TForm1;

// Installs the layers in WarstwyPlanu(), creates the map form and registers "LMAPA", "MAPA"
// (the form), "UMTOL" (tolerance), "MTOL" and "MAPTOLNC" (map lines into break lines); creates
// the drawing options dialog and registers "OP".
void PolaczWarstwyPlanu(TForm1& f);
// The map form of the program (created by PolaczWarstwyPlanu).
TWczytanieMap* FormaMapy();
// The drawing options dialog ("OP").
TOpcjeRysunkowe* FormaOpcji();

}  // namespace pelago::app
