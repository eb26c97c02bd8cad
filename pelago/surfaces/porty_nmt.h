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

// The value dialog (TfWprowadz): a title, up to four labelled text fields and a check box.
struct TZapytanieWartosci {
  std::string Tytul;
  std::vector<std::string> Etykiety;  // one per field shown
  std::vector<std::string> Wartosci;  // in: shown, out: typed
  bool PoleWyboru = false;            // the check box is shown
  std::string TekstWyboru;
  bool Wybor = false;                 // in: shown, out: ticked
};

// One chord of an axis for the terrain line: from (X1, Y1) to (X2, Y2); a crossing at I gets
// the chainage Pik1 + Znak * (plan distance from (X1, Y1) to I).
struct TCieciwaOsi {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  double Pik1 = 0;
  int32_t Znak = 1;
};

// The main route as the terrain line samples it: its start and end points with their
// chainages and the chords of its pieces in order (straights, clothoids and arcs).
struct TOsTrasy {
  double XPocz = 0, YPocz = 0, PikPocz = 0;
  double XKon = 0, YKon = 0, PikKon = 0;
  std::vector<TCieciwaOsi> Cieciwy;
};

struct TPortyNMT {
  std::function<void()> Przerysuj;                        // redraw the main view
  std::function<void()> RysujTrojkatyPostep;              // quick redraw of the model
  std::function<void(int32_t, int32_t)> PokazPostep;      // progress panel: lines %, triangles %
  std::function<void()> UstawDostepnosc;                  // refresh the command states
  // The report window: cleared and filled with the lines (default: the lines through the
  // model state's report hook).
  std::function<void(const std::vector<std::string>&)> PokazRaport;
  std::function<void()> ZamknijGenerowanie;               // hide the generation form
  // Offset points, then design points, copied into WspW; their messages (default: TdPROJ's copies).
  std::function<std::vector<std::string>()> PrzepiszPunktyProjektowe;
  // The value dialog shown modally: true on OK (default: Cancel).
  std::function<bool(TZapytanieWartosci&)> Wprowadz;
  // The computed route's chords (called only when the route is valid; default: the computed
  // main route, os_trasy.h).
  std::function<TOsTrasy()> OsTrasy;
  // DXF colour index of a colour (default: the DXF writer's palette search).
  std::function<int32_t(int32_t)> KolorRGBNaACI;
  // The station list report "LISTA Piki" of the report window (default: nothing).
  std::function<void()> ListaPiki;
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
