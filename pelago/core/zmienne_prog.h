// TZmienneProg: the operations on the model state of Pelago (one global instance `ZmienneProg`
// without fields): the flagged-point helpers, emptying the working set, the new-model defaults,
// the deletions and the invalidation every edit ends with.
#pragma once

#include <cstdint>
#include <string>

#include "pelago/core/zmienne.h"

namespace pelago {

class TZmienneProg {
 public:
  // ---- flagged 3-D points ---------------------------------------------------------------------
  TPunktXYZ KopiujXYZ(const TPunktXYZ& p) const { return p; }
  void UstawPktXYZ(TPunktJest& cel, const TPunktXYZ& p) const { cel = {1, p.X, p.Y, p.Z}; }
  void ZerujPktXYZ(TPunktJest& cel) const { cel = {0, 0.0, 0.0, 0.0}; }
  void UstawZaznaczenie(uint8_t rodzaj, double x, double y, double z) const {
    KlikEdit = {rodzaj, x, y, z};
  }
  // Empties the NMT working set.
  void UsunDaneNMT() const { NMT.Oproznij(); }
};

extern TZmienneProg ZmienneProg;

}  // namespace pelago
