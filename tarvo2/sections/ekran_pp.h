// The cross-section view redraw: paper and sheet outline, the current section or the whole
// current sheet, header and footer lines, the axonometric neighbours; and the jobs that run the
// same redraw for the printer (one or all sheets) and for the DXF export of all sheets.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "common/platform/canvas.h"
#include "common/platform/printer.h"

namespace tarvo2 {

// What the redraw needs of the main window (empty: nothing done).
struct TEkranPPPorty {
  // Size of the paint box P_RysP in pixels.
  int32_t SzerokoscPola = 800;
  int32_t WysokoscPola = 600;
  std::function<void()> KopiujNaEkran;   // bitmap onto the paint box
  std::function<void()> FokusPolecenia;  // focus to the command line
  std::function<void()> AutoZapis;
  std::function<void()> TabelkaArkusza;  // the sheet's title-table block
  // Starts a new printer page (between sheets of one job); false stops the job.
  std::function<bool()> NowaStrona;
};
TEkranPPPorty& EkranPPPorty();

// Repaints the view (and every other output switched on).
void PrzerysujPP();
void OpisArkusza();
void NumerArkusza();
void PrzekrojeSasiednie();
void PrzekrojPoprzedni();
// The bottom footer line of the current sheet: Stop3 with its first "#nr#" replaced.
std::string TekstNumeruArkusza();

// Number of sheets in use: the largest NrArkusza + 1 (at least 1).
int32_t PoliczArkuszePP();

// Printer metrics into the view state (DPI and pixels per cm).
void UstawDrukarkePP(const plat::PrinterMetrics& m);

// Prints the current sheet (wszystkie false) or every sheet onto the printer canvas, one page
// per sheet (EkranPPPorty().NowaStrona between them), then redraws the screen.
void DrukujPP(plat::Canvas& drukarka, const plat::PrinterMetrics& m, bool wszystkie);

// Exports every sheet into one DXF file. False (the old file kept) when the file cannot be
// written; blad holds the reason. The screen is redrawn afterwards.
bool EksportDxfPP(const std::string& plik, std::string& blad);

}  // namespace tarvo2
