// What the design surface from the route and its form need of the half-section and profile
// editors (pelago/road): laying one half-section definition on the band between two sections,
// the definition editor, the slope-strip progress drawing and the profile editor's actions.
// The editors install the real calls at program start; the defaults lay nothing and answer
// "not done", so the computation runs (with no bands) without them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "pelago/core/punkty_typy.h"

namespace pelago {

// A section line at a station: the axis point (X1, Y1) and the point 10 m from it at right
// angles on the side the half-section lies on (X2, Y2).
struct TLiniaPrzekroju {
  double X1 = 0.0, Y1 = 0.0;
  double X2 = 0.0, Y2 = 0.0;

  bool operator==(const TLiniaPrzekroju&) const = default;
};

struct TPortyPolowek {
  // Lays every row of the definition on the band between the previous and the current section
  // (side 'L' or 'P'), interpolating its cells between the assignment's chainages od .. do_,
  // starting at the profile levels of both stations; adds the triangles to the NMT working set
  // and appends the slope strips of its slope rows to PasySkarp. Answers the number of
  // triangles added.
  std::function<int32_t(const TLiniaPrzekroju& poprzednia, const TLiniaPrzekroju& biezaca,
                        char strona, const DefinicjaPolowki& definicja, float pikOd, float pikDo,
                        double rzednaPoprzednia, double rzednaBiezaca, double pikBiezacy,
                        double pikPoprzedni)>
      NalozPolowke;
  // The half-section definition editor, shown modally (edits Polowki).
  std::function<void()> EdytujDefinicje;
  // Draws the inner and outer edges of the slope strips 0 .. ostatni in red on the plan bitmap.
  std::function<void(int32_t ostatni)> RysujPasySkarp;

  // ---- the profile editor --------------------------------------------------------------------
  // Adds a new XYRO profile (the editor asks its name); true when one was added.
  std::function<bool()> DodajNiweleteXYRO;
  // Shows the editor modally on the current profile (already selected and prepared); true when
  // the user confirmed (the edited working copy is then stored by the editor).
  std::function<bool()> EdytujNiwelete;
  // Reads the main profile of a Tarvo2 project file as a new XYRO profile and makes it the
  // design profile; answers the message for the message pane.
  std::function<std::string()> WczytajNiweleteTVR;
  // The short route element report in the report window.
  std::function<void()> RaportElementyTrasySkrocony;
};

// The hooks in use; every member is callable.
TPortyPolowek& PortyPolowek();
// Restores the defaults (no editors).
void ResetujPortyPolowek();

}  // namespace pelago
