// Mouse work on the profile page: readouts under Shift and Ctrl, hover marks and prompts of the
// pick modes, the action of each mode when the left button is released, the insertion previews
// and the pick searches (methods of TEkranN declared in rysuj_n.h). Marks go to the paint box's
// overlay (`Plotno`), never into the sheet bitmap; wiping them is `OdswiezEkran`. What belongs
// to windows (the object panel, the vertex-move dialog, the block list, the cross-section page)
// is reached through these hooks; the tests leave them empty or record them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/platform/canvas.h"
#include "tarvo2/core/niweleta_stan.h"

namespace tarvo2 {

// A block placed on the profile sheet, as the picks see it.
struct BlokNaProfilu {
  std::string Nazwa;
  float Pik = 0.0f;
  float Rze = 0.0f;
};

struct TZnacznikiN {
  plat::Canvas* Plotno = nullptr;                 // the paint box's overlay
  std::function<void()> OdswiezEkran;             // the bitmap shown again, marks wiped
  std::function<void(int32_t panel, const std::string&)> PasekStanu;
  std::function<bool()> PanelObiektuWidoczny;
  // The vertex-move dialog for WskazanyPunktN (trybPrzesuwaniaN set around it); false when
  // the dialog is not available.
  std::function<bool()> PrzesunWierzcholek;
  // Placed blocks and the deletion of block n.
  std::function<std::vector<BlokNaProfilu>()> BlokiN;
  std::function<void(int32_t)> UsunBlokN;
  // Cross-section n made current and its page shown.
  std::function<void(int32_t nr)> PokazPrzekrojNr;
};
TZnacznikiN& ZnacznikiN();
void PrzywrocDomyslneZnacznikiN();

// Result of a pick search.
struct WynikWskazania {
  bool Znaleziony = false;
  int32_t Nr = 0;
};

// Number text of the mouse readouts: fixed, 12 significant digits, Dokladnosc decimals.
std::string LiczbaD(double v);

}  // namespace tarvo2
