// The repair table as data: adding or changing a local entry, deleting one, the grid rows, and
// the global values taken when the repair window closes. Every change marks the sections for
// recomputation ("Zmieniono tabelę remontów.").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo2 {

// Adds a local entry, or changes the last one within 0.009 m of the chainage; keeps the local
// entries ascending (entry 0 stays first).
void DodajZmienRemont(float pik, float frez, float scieralna, float wiazaca);
// The four field texts of the window: false (with the message) when one is no number.
bool DodajZmienRemontZTekstu(std::string_view pik, std::string_view frez,
                             std::string_view scieralna, std::string_view wiazaca,
                             std::string& komunikat);
// Deletes local entry r (1 .. IloscRemPP - 1); false when r names no local entry.
bool UsunRemont(int32_t r);
// The grid rows under the titles: max(11, IloscRemPP + 1) - 1 rows of four cells; row i - 1
// shows entry i.
std::vector<std::vector<std::string>> WierszeTabeliRemontow();
// Closing the window: the three global texts into entry 0 (all three defaults 0, 0.04, 0.04
// with the message when one is unreadable), the mode, and every section marked not computed.
// Returns the message ("" when none).
std::string ZamknijParametryRemontu(std::string_view frez, std::string_view scieralna,
                                    std::string_view wiazaca, bool globalne);

}  // namespace tarvo2
