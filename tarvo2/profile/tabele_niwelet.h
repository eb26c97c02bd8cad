// Grid logic of the profile table forms (grade line with XYRO profiles, terrain line with XY
// profiles) over plain tables of strings: filling, row markers, number and order checks, the
// three-pass take of marked rows through the single-point edits, marker renumbering, row
// insertion and deletion, the clipboard split and column paste, and the column listings.
//
// Grid layout: row 0 headers, column 0 the row marker, data from row 1.
//   XYRO form: 1 description, 2 chainage, 3 level, 4 radius.
//   XY form:   1 chainage, 2 level.
// Row marker: "k" point k (1-based); "k*" edited point k; "*" new row without a point.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/platform/string_table.h"
#include "tarvo2/core/geometria_typy.h"

namespace tarvo2 {

// The line a table shows.
enum class LiniaTabeli { Niweleta, XYRO, Teren, XY };

// Hooks of the table logic: the report window (TOpis, modal), the main window's message line
// and the profile page redraw. Defaults: the report and the message go to the profile model's
// message box; the redraw recomputes the profile when it was changed.
struct PortyTabel {
  std::function<void(const std::vector<std::string>& linie)> PokazOpis;
  std::function<void(const std::string& tekst)> KomunikatOkna;
  std::function<void()> PrzerysujNiwelete;
  // The three-field input form (question, labels, texts in and out); true when accepted.
  // Default: not accepted.
  std::function<bool(const std::string& pytanie, const std::vector<std::string>& etykiety,
                     std::vector<std::string>& wartosci)>
      WprowadzPola;
  // Level of cross-section nr (index in TabelaPP) at offset odc: existing terrain, or the design
  // line when projektowana; false when not found. Default: never found.
  std::function<bool(int32_t nr, bool projektowana, float odc, double& rzedna)> RzednaPrzekroju;
};
PortyTabel& PortyTabelNiw();
void PrzywrocDomyslnePortyTabel();

// Chainages, levels and radii as the tables write them: "#############0.00" at precision 2
// (".0", ".000", ".0000" at 1, 3, 4), precision of the main grade line.
std::string LiczbaTabeli(double v);

// A number text as typed: only the program's decimal separator is accepted.
bool LiczbaSystemowa(const std::string& s, double& v);

// Column of chainage and level of a line's grid.
int32_t KolumnaPik(LiniaTabeli l);
int32_t KolumnaRze(LiniaTabeli l);
inline bool FormaXYRO(LiniaTabeli l) { return l == LiniaTabeli::Niweleta || l == LiniaTabeli::XYRO; }

// Number of points of line (l, i) in the model.
int32_t LiczbaPunktowLinii(LiniaTabeli l, int32_t i);

// Fills the grid with line (l, i): counts, headers, numbered data rows, everything else empty.
// i is the profile index for XYRO and XY (ignored for the main lines).
void WypelnijSiatkeLinii(plat::StringTable& t, LiniaTabeli l, int32_t i);
// Writes point k of line (l, i) to row k + 1 (marker k + 1 and values); other cells untouched.
void WpiszPunktyLinii(plat::StringTable& t, LiniaTabeli l, int32_t i);

// Appends "*" to column 0 of the row unless it holds one.
void OznaczWiersz(plat::StringTable& t, int32_t row);
// Point index of a marker: the number with every "*" removed, minus one; -1 without a number.
int32_t IndeksZnacznika(const std::string& znacznik);

// Checks (the last failure found is the one reported). bladKolejnosci is set when the chainage
// order failed (the form then shows its "Wprowadź" button).
TWynikWpisu SprawdzLiczby(plat::StringTable& t, LiniaTabeli l);
TWynikWpisu SprawdzDane(plat::StringTable& t, LiniaTabeli l, bool* bladKolejnosci = nullptr);

// Takes the marked rows into line (l, i): changed points, deleted points (bottom-up), new
// points; then the profile page is redrawn and the grid refilled.
void WprowadzZmiany(plat::StringTable& t, LiniaTabeli l, int32_t i);
// Renumbers pending markers after the point at old index a moved to new index b.
void PrzenumerujZmiany(plat::StringTable& t, int32_t a, int32_t b);

// "Wstaw wiersz" of a form at row y: the grid grows when its last row holds data, then row y
// becomes an empty new row (nothing typed is pushed out).
void WstawWierszFormy(plat::StringTable& t, int32_t y);
// "Usuń wiersz" of a form at row y. A row without a point closes up; a point is deleted after
// the full check and the confirmation. True when the grid or the model changed.
bool UsunWierszFormy(plat::StringTable& t, LiniaTabeli l, int32_t i, int32_t y);

// Named checks of the terrain line (the XY form while the terrain line is shown).
inline TWynikWpisu SprawdzLiczbyTerenu(plat::StringTable& t) { return SprawdzLiczby(t, LiniaTabeli::Teren); }
inline TWynikWpisu SprawdzDaneTerenu(plat::StringTable& t, bool* bladKolejnosci = nullptr) {
  return SprawdzDane(t, LiniaTabeli::Teren, bladKolejnosci);
}

// "Wstaw rzędne terenu / projektowane z przekrojów": replaces profile (l, i) by the levels of
// the cross-sections between two chainages at one offset (refused for the main lines). More
// sections than a profile holds are refused with the capacity message, leaving the profile as
// it was. True when the profile was replaced.
bool WstawRzednePrzekrojow(LiniaTabeli l, int32_t i, bool projektowane);

// The clipboard split: tab-separated cells and lines become one value per line. False when the
// text is damaged (an empty line).
bool PodzielSchowek(const std::string& tekst, std::vector<std::string>& wartosci);

enum class WynikWklejenia { Wklejono, Odmowa, Blad };
extern const char* const kBladSchowka;
// How many points line l holds: the last data row a paste into its grid may fill.
int32_t PojemnoscLinii(LiniaTabeli l);
// Pastes the clipboard values into column x from row y on (asks before overwriting text). The
// grid grows as far as row `pojemnosc` when the values need it (a longer grid keeps its rows);
// values past its last row are left out and the question, or else a message, says how many and
// from which value on. oznaczWiersze: the form's "*" row markers.
WynikWklejenia WstawSchowekKolumna(plat::StringTable& t, int32_t x, int32_t y,
                                   const std::string& tekst, bool oznaczWiersze, int32_t pojemnosc);

// One block of a column listing.
struct BlokListy {
  std::string Naglowek;
  std::string Koniec;
  std::vector<std::string> Wartosci;
};
// "", title, "", then each block: header, dashes, values, dashes, end; "" between blocks.
std::vector<std::string> UlozListe(const std::string& tytul, const std::vector<BlokListy>& bloki);
// Listing of a form's grid ("Przepisz dane do tekstu").
std::vector<std::string> PrzepiszSiatkeFormy(const plat::StringTable& t, LiniaTabeli l);

}  // namespace tarvo2
