// Hooks between the TIN code and the main window, and the small helpers the TIN code shares
// (invalidation after an edit, number and coordinate texts, surface-type text and colours).
// The defaults work without windows (tests); the program installs the real hooks at start.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "pelago/core/nmt_typy.h"
#include "pelago/surfaces/nawierzchnie.h"

namespace pelago {

struct TPortyNMT {
  std::function<void()> Przerysuj;                        // redraw the main view
  std::function<void()> RysujTrojkatyPostep;              // quick redraw of the model
  std::function<void(int32_t, int32_t)> PokazPostep;      // progress panel: lines %, triangles %
  std::function<void()> UstawDostepnosc;                  // refresh the command states
  // The report window: cleared and filled with the lines (default: the lines through the
  // model state's report hook).
  std::function<void(const std::vector<std::string>&)> PokazRaport;
  std::function<void()> ZamknijGenerowanie;               // hide the generation form
  // Offset points, then design points, copied into WspW; their messages (empty: nothing to do).
  std::function<std::vector<std::string>()> PrzepiszPunktyProjektowe;
};

// The hooks in use; every member is callable (the defaults do nothing).
TPortyNMT& PortyNMT();
// Restores the do-nothing defaults.
void ResetujPortyNMT();

// Every edit ends with the model-state invalidation (kind 'T', 'P' or 'A').
void ZerowanieDanychNMT(char rodzaj, const std::string& zrodlo);

// Number and coordinate texts of the utility object.
std::string LiczbaNaTekstZwiezle(double v);
std::string LiczbaNaTekst(double v);
std::string LiczbaNaTekst4(double v);
std::string WspolrzedneNaTekst(double x, double y);

}  // namespace pelago
