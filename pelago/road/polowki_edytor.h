// The logic of the half-section editor over its grid (51 columns, one per segment; rows:
// distance, slope, surface, end distance, end slope; no fixed cells): the check of every cell,
// the copy of the grid into a definition and back, the report of a definition, renaming and
// deleting, the grid's column insert and delete, and the scheme of the edited definition.
//
// The end rows are checked like the first two rows when they are filled, so a bad end cell is
// reported instead of stopping the copy.
#pragma once

#include <string>
#include <vector>

#include "common/platform/canvas.h"
#include "common/platform/string_table.h"
#include "common/text/datetime.h"
#include "pelago/core/punkty_typy.h"

namespace pelago {

inline constexpr int32_t KolumnySiatkiPolowki = 51;
inline constexpr int32_t WierszeSiatkiPolowki = 5;

// 5 rows x 51 columns, no fixed cells, emptied.
void UstawSiatkePolowki(plat::StringTable& sg);

// The message of a cell that fails; "" when it passes.
std::string SprawdzOdl(const std::string& komorka);
std::string SprawdzSpadek(const std::string& komorka);

// Normalises every cell (upper case, no blanks, the decimal separator; "odlTG"/"spTG" in the
// first two rows) and checks them; the report lines of every failure. True when it passed.
bool SprawdzTabele(plat::StringTable& sg, const std::string& nazwa,
                   std::vector<std::string>& raport);

// The grid as a definition (columns with an empty distance, slope or surface are skipped; empty
// end cells copy the start cells), dated `teraz`.
DefinicjaPolowki TabelaNaPolowke(const plat::StringTable& sg, const std::string& nazwa,
                                 txt::TDateTime teraz);
// The definition in the grid; end rows only where the end cells differ from the start cells.
void PokazPolowke(const DefinicjaPolowki& d, plat::StringTable& sg);

// The text report of a definition.
std::vector<std::string> PolowkaDoTekstu(const DefinicjaPolowki& d);

// At least 2 characters and no definition of that name yet.
bool SprawdzNazwe(const std::string& nazwa);
// Renames the last definition of that name (Pol_PROJ keeps the old name); false when refused.
bool ZmienNazwePolowki(const std::string& stara, const std::string& nowa);
// Removes the last definition of that name; false when there is none.
bool UsunPolowke(const std::string& nazwa);

// Grid columns: an empty one inserted at `kol` (the last column's content dropped); column
// `kol` deleted (the last column emptied).
void WstawKolumne(plat::StringTable& sg, int32_t kol);
void UsunKolumne(plat::StringTable& sg, int32_t kol);

// The scheme of the definition on a canvas of that height: start version from (2, -1) and end
// version from (5, 2) metres, `skala` mm per pixel; the start or end cells of one column
// highlighted (-1: none).
void RysujSchemat(plat::Canvas& c, int32_t szerokosc, int32_t wysokosc, double skala,
                  const DefinicjaPolowki& d, int32_t kolPocz, int32_t kolKon);

}  // namespace pelago
