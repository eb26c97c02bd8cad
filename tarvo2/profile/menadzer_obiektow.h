// The object manager ("Dodawanie, edycja obiektów niwelety") without its window: the data rows
// of each object kind with their defaults, the check of the typed values, the object read from
// them, an object's values shown in them, and the rows of its object table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/profile/panel_n.h"

namespace tarvo2 {

// The kinds of the manager's type box, in order.
const std::vector<std::string>& RodzajeMenadzera();
// The letter of a kind name (K Z S B M P I), ' ' for another text.
char LiteraMenadzera(const std::string& nazwa);
// The rows of a kind with their defaults.
std::vector<WierszPanelu> WierszeMenadzera(char litera);
// Checks every row (separators corrected in place); "" when all convert, else the message of
// the last failing row. Every row the object is read from is checked, so that a bad value
// never reaches the model.
std::string SprawdzDaneMenadzera(std::vector<WierszPanelu>& wiersze);
// The object of the rows (the kind's letter; fields without a row 0).
ObiektNiwelety CzytajObiektMenadzera(char litera, const std::vector<WierszPanelu>& wiersze);
// "Zmień" of object nr: the object as it is, with the values of the rows that no longer show
// what they showed of it (fields without a row, and digits beyond what a row shows, are kept).
// A position outside the list: the object of the rows.
ObiektNiwelety ZmienionyObiektMenadzera(int32_t nr, char litera,
                                        const std::vector<WierszPanelu>& wiersze);
// The rows filled with object nr's values (unchanged for a position outside the list).
void PokazDaneObiektuMenadzera(int32_t nr, std::vector<WierszPanelu>& wiersze);
// "Zmień: pik=...; rze=..." of object nr.
std::string OpisZmianyObiektu(int32_t nr);
// The last object equal to o in station, level and description, -1 when none.
int32_t OstatniTakiObiekt(const ObiektNiwelety& o);
// The object table of one kind: number, station text, level text, description, position + 1.
std::vector<std::vector<std::string>> TabelaMenadzera(char litera);

}  // namespace tarvo2
