// Hooks between the TIN code and the main window, and the small helpers the TIN code shares
// (invalidation after an edit, number and coordinate texts, surface-type text and colours).
// The defaults work without windows (tests); the program installs the real hooks at start.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "pelago/core/nmt_typy.h"

namespace pelago {

struct TPortyNMT {
  std::function<void(const std::string&)> KomunikatLog;  // the hidden log
  std::function<void()> Przerysuj;                        // redraw the main view
  std::function<void()> RysujTrojkatyPostep;              // quick redraw of the model
  std::function<void(int32_t, int32_t)> PokazPostep;      // progress panel: lines %, triangles %
  std::function<void()> AnulujOperacje;                   // cancel the drawing-area operation
  std::function<void()> UstawDostepnosc;                  // refresh the command states
  std::function<void(const std::vector<std::string>&)> PokazRaport;  // the report window
  std::function<void()> ZamknijGenerowanie;               // hide the generation form
  // Offset points, then design points, copied into WspW; their messages (empty: nothing to do).
  std::function<std::vector<std::string>()> PrzepiszPunktyProjektowe;
};

// The hooks in use; every member is callable (the defaults do nothing).
TPortyNMT& PortyNMT();
// Restores the do-nothing defaults.
void ResetujPortyNMT();

// Every edit ends with this: the model counts as changed, calculation results are dropped, the
// drawing-area operation is cancelled, a design surface made from the route is dropped on
// kind 'P', and one line goes to the hidden log. Kinds: 'T' existing ground, 'P' design and
// route, 'A' removals in the working set.
void ZerowanieDanychNMT(char rodzaj, const std::string& zrodlo);

// Number texts: "############0.##", "############0.00", "############0.00##".
std::string LiczbaNaTekstZwiezle(double v);
std::string LiczbaNaTekst(double v);
std::string LiczbaNaTekst4(double v);
// "Y(E)=" easting "; X(N)=" northing, global (with the coordinate shift), two decimals.
std::string WspolrzedneNaTekst(double x, double y);

// Surface type from its text: the first of H N G D B C S K O P E found is the letter, the text
// before it the number.
TTypNawierzchni TekstNaTypNawierzchni(const std::string& tekst);
// Colour of a type on the existing ground (wlT) and on the design surface (wlP).
int32_t KolorTypuNawierzchniTEREN(const TTypNawierzchni& t);
int32_t KolorTypuNawierzchni(const TTypNawierzchni& t);

}  // namespace pelago
