// The route vertex dialog TfTZalom over Tarvo2's route tables: the shared form with Tarvo2's
// vertex logic.
#pragma once

#include "common/route/ui/zalom_forma.h"
#include "tarvo2/route/zalom_edycja.h"

namespace tarvo2 {

class TfTZalom : public trasa::TfTZalomBaza {
 public:
  explicit TfTZalom(QWidget* parent = nullptr) : trasa::TfTZalomBaza(Edycja, parent) {}

  TEdycjaZalomu Edycja;
};

}  // namespace tarvo2
