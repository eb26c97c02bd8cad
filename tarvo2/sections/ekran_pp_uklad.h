// Placement of the cross-sections on numbered sheets by the five layout modes of the sheet
// layout dialog, and the dialog's checks of margins, sizes and the first sheet number.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarvo2 {

enum class TrybUkladuPP : int32_t {
  JedenPrzekroj,  // "1 przekrój na arkuszu"
  DwaPrzekroje,   // "2 przekroje na arkuszu"
  MaxKolumna,     // "max przekroi w 1 kolumnie"
  Max2Kolumny,    // "max przekroi w 2 kolumnach"
  Max,            // "max przekroi w max kolumnach"
};

struct ArkuszUkladuPP {
  double W = 21.0, H = 29.7;                             // sheet, cm
  double MTop = 0.0, MBot = 0.0, MLef = 0.0, MRht = 0.0;  // margins
  double dx = 0.5, dy = 0.5;                             // gaps
};

// Where a section's drawing box goes: its sheet and the box's left and bottom edges (cm).
struct MiejscePP {
  int32_t NrArkusza = 0;
  double Lewa = 0.0;
  double Dol = 0.0;
  bool operator==(const MiejscePP&) const = default;
};

// Places boxes (width, height) in order.
std::vector<MiejscePP> RozmiescPrzekroje(TrybUkladuPP tryb, const ArkuszUkladuPP& a,
                                         const std::vector<std::pair<double, double>>& pudelka);

// Brings the drawing box of every section up to date with its data and the display options (the
// boxes are otherwise those of the last layout, which the options or the data may have changed
// since: a section placed by a box too small passes the frame of its sheet).
void DopasujPudelkaPP();

// The sheet "of the printer" for the sections of the table: the printer's page (W x H of a),
// turned across when the widest section's drawing box does not fit between the side margins of
// the page as it stands while the turned page is wider (an upright A4 page holds 21 cm, a road
// section at 1:100 with its table often more). True when it was turned.
bool ObrocStronePodPrzekroje(ArkuszUkladuPP& a);

// The sheet "of the printer" for the sections when there is no printer (the print goes to a PDF
// file, whose page takes the sheet's own size): the page of the set-up (W x H of a) as it stands
// or turned across, or else the smallest ISO A size larger than it, up to A0, upright or across,
// that holds every section's drawing box between the margins (so the widest and the tallest
// section at its scale; two of them one above the other in the mode of two sections a sheet);
// when even A0 does not, A0 the way round that leaves less outside, and `miesci` is false.
// Returns the A size taken with its way round ("A1 poziomo"), empty when the page was kept.
std::string ArkuszPodPrzekrojeBezDrukarki(ArkuszUkladuPP& a, TrybUkladuPP tryb, bool& miesci);

// The label of the automatic sheet when there is no printer: the sheet ArkuszPodPrzekrojeBezDrukarki
// takes for the sections on the page W x H of `a` with its margins, by its ISO A name and way
// round where it is one - "Brak drukarki, przyjmuję A1 poziomo: h = 59,40; b = 84,10" - else
// "Brak drukarki, przyjmuję h = ...; b = ...".
std::string OpisArkuszaBezDrukarki(ArkuszUkladuPP a, TrybUkladuPP tryb);

// Lays out every section of the table: sheet numbers, origins (right of the title column,
// above the table), LiczbaArkuszyPP, NrArkuszaPP = 0, the sheet size used, and every section
// laid out again. Returns the entries of the sheet list ("Arkusz 1", ...).
std::vector<std::string> UlozPrzekrojeNaArkuszach(TrybUkladuPP tryb, const ArkuszUkladuPP& a);

// A laid-out section that reaches beyond its sheet's frame (0, 0)-(W, H): its index in the table
// and the largest distance by which its drawing box passes any edge of the frame (cm).
struct PrzekrojPozaArkuszemPP {
  int32_t Nr = 0;
  double Ile = 0.0;
};
// The sections of the table, in order, whose drawing boxes pass the frame of a W x H sheet by
// more than a hundredth of a millimetre; sections on no sheet are not looked at.
std::vector<PrzekrojPozaArkuszemPP> PrzekrojePozaArkuszemPP(double W, double H);
// One line for each of them: "Przekrój 0+120,00 wychodzi poza arkusz o 35 mm", the distance
// rounded up to whole millimetres so that a fraction of one is not told as none.
std::vector<std::string> KomunikatyPozaArkuszemPP(double W, double H);

// Leaving the sheet mode ("Koniec"): every section gets back its single-section origin (1 cm
// right of the table's title column and gap, 1 cm above the table) and is laid out again; the
// current section is marked for recomputation.
void PrzywrocPolozeniaPojedynczePP();

// A margin or gap typed in an edit: separators normalised; not a number, or one beyond what the
// project file holds (kMaksLiczbaUstawien), gives "0" (tekst is rewritten) and 0; the value is
// stored as its absolute value.
double MarginesZTekstu(std::string& tekst);
// A sheet size typed in an edit: not a number, or one beyond the file's limit, resets the edit to
// `domyslny` ("28", "21").
double RozmiarZTekstu(std::string& tekst, const char* domyslny);
// The first sheet number: not an integer, or one beyond the file's limit, resets the edit to "1"
// and gives 1.
int32_t PoprawkaNrZTekstu(std::string& tekst);

}  // namespace tarvo2
