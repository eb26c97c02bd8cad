// Print sheets of the profile: the drawing length, the sheet size from the printer or the user
// sheet, the sheet count and the drawing start of each sheet; the recompute hooks of the view.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/platform/printer.h"

namespace tarvo2 {

// Horizontal length of the profile drawing in cm (Single): (PikKoncowy - PikPoczatkowy) *
// WspPoziomy + xo, raised to the blocks' largest x when blocks are drawn.
float DlugoscRysunkuNiwelety();
// Sheet count Trunc(length / (width - margin)) + 1. The margin is kept below the width (at most
// width - 1 cm, and not negative) and the count is at least 1.
int32_t LiczbaArkuszy(float dlugosc, double szerokosc, float margines);
// The margin actually used for a sheet width.
float MarginesUzyty(double szerokosc, float margines);
// Printer metrics into the view state (DPI and pixels per cm); fallback 300 dpi.
void UstawMetrykiDrukarki(const plat::PrinterMetrics& m);
// Sheet size: the user sheet when ArkuszUser, else the page of the printer (21 x 28 cm when the
// printer cannot be asked).
void UstawRozmiarArkusza(const plat::PrinterMetrics& m);
// Sheet count into LiczbaArkuszyN, BiezacyArkuszN := 0; returns the sheet list texts
// "Arkusz 1" ... for the main window's combo box.
std::vector<std::string> PrzeliczArkusze();
// Drawing start of sheet k in sheet mode: xo - (width - margin) * k.
double PoczatekArkusza(int32_t k);
// Vertical extent (sheet cm) of what the print of the current sheet puts on its page: every
// figure the printer receives, each where it lies across the page (sheet x 0 .. the sheet's
// width). Drawn once to a recording canvas, without touching the screen or a DXF file.
struct ZasiegWydrukuN {
  bool Jest = false;  // anything printed across the page
  double Dol = 0.0, Gora = 0.0;
};
ZasiegWydrukuN ZasiegWydrukuArkuszaN();
// The reference level of the sheet about to be printed. When the drawing reaches higher than
// 0.5 cm under the sheet's top edge (tall vertex tables over a high grade line), P.P. is raised
// by whole metres as far as needed, but never above the sheet's lowest grade or terrain level;
// when the lines dip under the reference line into the band table and the top has room, it is
// lowered towards the profile's own rule (Trunc(level - hYPP / WspPionowy)). With a variable
// reference level in use P.P. stays. Returns how far (cm) the drawing still reaches past the
// page's top or bottom edge, 0 when it lies on it.
double DopasujPoziomPPArkuszaN();
// Reference level P.P. of the drawing, with what stands on it: the variable reference-level
// table's shifts and the label lists placed over the lines (differences, chosen profiles).
void UstawPoziomPPArkuszaN(int32_t poziom);
// The lines of the last print about sheets whose drawing did not fit on the page:
// "Niweleta na arkuszu n wychodzi poza arkusz o m mm", by sheet.
const std::vector<std::string>& KomunikatyWydrukuN();

// Label of the printer page "Rozmiar h=...; b=...[cm]".
std::string OpisArkuszaDrukarki(const plat::PrinterMetrics& m);

// Installs the view's hooks into the profile recompute: PikNaX, RzednaNaY, the reference
// level and its table, and the print-sheet count (before the hook that was there).
void InstalujPortyArkuszaN();

}  // namespace tarvo2

#include <functional>

#include "common/platform/canvas.h"

namespace tarvo2 {

// ---- profile redraw -------------------------------------------------------------------------

// What the main window's profile redraw gives: the canvas of the profile bitmap with its size
// (the paint box), the printer metrics (fromPrinter false: no printer) and the undo buttons.
struct TPrzerysowanieN {
  plat::Canvas* Ekran = nullptr;
  int32_t Szerokosc = 0;   // paint box, pixels
  int32_t Wysokosc = 0;
  plat::PrinterMetrics Drukarka;
};
// Redraw of the profile view into the bitmap: view centre origin, sheet size (user sheet, printer
// page, or 20.5 x 28.5 without a printer), background, sheet-mode shift and outline or the sheet
// outlines of normal mode, recompute when flagged, then the sheet (or "BRAK danych o niwelecie i
// terenie." without data). The caller copies the bitmap to the screen and sets the undo buttons.
void PrzerysujNiweleteNa(const TPrzerysowanieN& p);

// ---- sheet navigation -----------------------------------------------------------------------
// "Następny" / "Poprzedni": the new current sheet, clamped; sets the recompute flag.
int32_t ArkuszNastepnyN();
int32_t ArkuszPoprzedniN();
// Choosing "Arkusz n" in the list: the sheet whose entry equals the text (unchanged otherwise).
int32_t WybierzArkuszN(const std::string& tekst);

// ---- printing -------------------------------------------------------------------------------

// A print job as the main window drives the printer (Qt printer or PDF).
class TZadanieDrukuN {
 public:
  virtual ~TZadanieDrukuN() = default;
  // Starts the job with the title; false when it cannot start (nothing is printed).
  virtual bool Rozpocznij(const std::string& tytul) = 0;
  virtual void NowaStrona() = 0;
  virtual void Zakoncz() = 0;
  // Canvas of the current page (valid between Rozpocznij and Zakoncz).
  virtual plat::Canvas* Plotno() = 0;
};
// Title base: the project name, else the caption's file name without its last 4 characters,
// "NOWY PROJEKT" for the caption "..".
std::string NazwaDoTytuluN(const std::string& nazwaProjektu, const std::string& tytulOkna);
// "<base> Arkusz <index + first>" and "<base> ArkuszALL".
std::string TytulArkuszaN(const std::string& baza, int32_t numer);
std::string TytulWszystkichN(const std::string& baza);
// One sheet: printer output on, the job, one redraw (to printer and bitmap), job end, output
// off, redraw. False when the job did not start.
bool DrukujArkuszN(TZadanieDrukuN& zadanie, const std::string& tytul,
                   const std::function<void()>& przerysuj);
// All sheets in one job, one page each; the current sheet is restored. No job is started when
// there is no sheet. False when nothing was printed.
bool DrukujWszystkoN(TZadanieDrukuN& zadanie, const std::string& tytul,
                     const std::function<void()>& przerysuj);

// ---- DXF export -----------------------------------------------------------------------------

struct WynikEksportu {
  uint8_t ok = 0;
  std::string Komunikat;  // up to 255 characters
};
// The view's DXF path when it has 3 characters or more, else the default.
std::string SciezkaDXF(const std::string& zUstawien, const std::string& domyslna);
// A view's DXF path stored in the project may point anywhere: one that lies in none of `foldery`
// (the project's folder, the DXF folder; empty ones are skipped) is asked about first, and "no"
// cancels the export with its message in `w`. True when the export may go on.
bool PotwierdzFolderDXF(const std::string& sciezka, const std::vector<std::string>& foldery,
                        WynikEksportu& w);
// Steps shared by the exports before writing: a locked file, the overwrite question.
bool SprawdzPlikDXF(const std::string& sciezka, WynikEksportu& w);
// Profile export: validity, file checks, colour indexes, DXF output on around one redraw. The
// outputs and the decimal separator are restored whatever happens; a failed write leaves an
// existing file as it was.
WynikEksportu EksportujNiweleteDXF(const std::string& sciezka,
                                   const std::function<void()>& przerysuj);
// Cross-sections with the profile into one file. The callbacks are the cross-section view's:
// colour indexes, its DXF output switch, the sheet count, the current sheet (get/set) and the
// redraw of the sections.
struct TPrzekrojeDoDXF {
  std::function<void()> UstawKoloryDXF;
  std::function<void(bool)> WyjscieDXF;
  std::function<int32_t()> LiczbaArkuszy;
  std::function<int32_t()> BiezacyArkusz;
  std::function<void(int32_t)> UstawArkusz;
  std::function<void()> Przerysuj;
};
WynikEksportu EksportujPrzekrojeDXF(const std::string& sciezka, const TPrzekrojeDoDXF& pp,
                                    const std::function<void()>& przerysujNiwelete);
// Plan export: route validity, recompute, colour indexes, DXF output on around one redraw.
struct TTrasaDoDXF {
  std::function<bool()> Poprawna;
  std::function<void()> ObliczTrase;
  std::function<void()> UstawKoloryDXF;
  std::function<void(bool)> WyjscieDXF;
  std::function<void()> Przerysuj;
};
WynikEksportu EksportujTraseDXF(const std::string& sciezka, const TTrasaDoDXF& t);

}  // namespace tarvo2
