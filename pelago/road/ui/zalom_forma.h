// The route vertex dialog TfTZalom over the terrain editor's route tables: the shared form with
// this program's vertex logic.
#pragma once

#include "common/route/ui/zalom_forma.h"
#include "pelago/road/zalom_edycja.h"

namespace pelago {

class TfTZalom : public trasa::TfTZalomBaza {
 public:
  explicit TfTZalom(QWidget* parent = nullptr) : trasa::TfTZalomBaza(Edycja, parent) {}

  TEdycjaZalomu Edycja;
};

}  // namespace pelago
