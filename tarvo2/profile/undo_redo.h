// The undo journal of the profile: a value history of single-element edits. Each step holds
// the element before and after the edit and its position; undo and redo write those values
// straight back into the lists (no edit routine is re-run and no step is registered).
#pragma once

#include <string>
#include <vector>

#include "tarvo2/core/niweleta_stan.h"

namespace tarvo2 {

class TNUndoRedo {
 public:
  // Registers a step (after the edit has been applied); discards the redo steps.
  void DodajKrok(const KrokCofki& krok);
  // Undoes the step at cofkaPoz ("Koniec Undo" when there is none). False when nothing done;
  // a step whose position is out of range is dropped with kKrokCofkiPozaZakresem.
  bool Cofnij();
  // Re-applies the step after cofkaPoz ("Koniec Redo" when there is none).
  bool Przywroc();
  // Text of the journal listing (memo lines), newest step first.
  std::vector<std::string> Lista() const;
};

extern TNUndoRedo NUndoRedo;

// Message of an undo or redo step whose stored position or profile does not fit the lists as
// they are now: the step is taken out of the journal and nothing is applied.
extern const char* const kKrokCofkiPozaZakresem;

// Row texts as the edits and the journal write them: fixed, 12 significant digits,
// `dokladnosc` decimals, the system decimal separator.
std::string LiczbaNaTekstNiw(double v, int32_t dokladnosc);

}  // namespace tarvo2
