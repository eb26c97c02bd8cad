// The object panel of the profile page without its window: the rows of each element kind with
// their defaults, the check of the typed values, and Apply (add or change one element through
// the profile's edits, one undo step). The panel's window lays these rows into its grid.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/platform/color.h"

namespace tarvo2 {

// One row of the panel: caption and value.
using WierszPanelu = std::pair<std::string, std::string>;

// The kinds of the type box, in order, and their letters ("-" separators have none).
char LiteraRodzaju(const std::string& typ);
std::string RodzajLitery(char litera);
// The rows of a kind with the defaults of a freshly laid-out panel.
std::vector<WierszPanelu> WierszePanelu(const std::string& typ);
// Checks every row (the separators are corrected in place); "" when all convert, else the
// message of the last failing row.
std::string SprawdzPanel(const std::string& typ, std::vector<WierszPanelu>& wiersze);
// The "Opis" row as the element of that letter keeps it (a profile point's and an object's 100
// characters, a text's 255), cut in the rows themselves; the line for the designer when it was
// longer, "" otherwise.
std::string ObetnijOpisPanelu(char litera, std::vector<WierszPanelu>& wiersze);
// Apply: adds (nr < 0) or changes element nr of the kind; returns the message to show ("" when
// done). Nothing changes when a row fails or nr names no element.
// A block ("Blok") is placed or changed under nazwaBloku ("Brak nazwy bloku!" without one).
std::string ZastosujPanel(const std::string& typ, std::vector<WierszPanelu>& wiersze, int32_t nr,
                          plat::TColor kolor, const std::string& nazwaBloku = {});
// After an addition: the point and description rows emptied, dx and dy back to 0.
void WyczyscPoDodaniu(std::vector<WierszPanelu>& wiersze);
// The rows of an existing element (letter as PokazObiekt takes it); its first point and colour.
struct ElementPanelu {
  std::vector<WierszPanelu> Wiersze;
  double Pik = 0.0;
  double Rze = 0.0;
  plat::TColor Kolor = 0;
  std::string NazwaBloku;  // a block's name
  bool Znaleziony = false;
};
ElementPanelu ElementDoPanelu(char litera, int32_t nr);
// Variant picked on the 200 x 80 sketch at (x, y) for a kind, 0 when the click changes nothing.
int32_t PodtypZeSzkicu(const std::string& typ, int32_t x, int32_t y);
// The picked point moved by an arrow: 1 with Shift + Ctrl, 0.1 with Shift, else 0.01.
double KrokStrzalki(bool shift, bool ctrl);

}  // namespace tarvo2
