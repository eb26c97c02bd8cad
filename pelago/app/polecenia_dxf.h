// The DXF export words of the command interpreter.
#pragma once

namespace pelago::app {

class TForm1;

// Registers "EKSP", "ZPDXF" and "ZTDXF" (plan through the window's redraw; triangles through
// the question port's save dialog).
void PolaczPoleceniaDXF(TForm1& f);

}  // namespace pelago::app
