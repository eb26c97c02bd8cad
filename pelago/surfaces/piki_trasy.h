// The stations of the route for the design surface: one at every place where something along
// the road changes (main points, cross-fall and edge-offset rows, profile element points,
// half-section assignments), then intermediate ones so that no span is longer than the maximum
// length of the route or profile element it lies on. Kept in PikiTrasy, sorted, no two closer
// than 0.01 m.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pelago {

// Appends a station (axis point and direction at the chainage) unless one lies closer than
// 0.01 m or the chainage is outside the route.
void DodajPikTrasy(char znacznik, float pik);
void PikiPunktowTrasy();
void PikiPunktowNiwelety();
void PikiPrzypisanPolowek();
void SortujPikiTrasy();
// Subdivides the spans that cover the element from `od` to `do_` into pieces of at most
// `maks` metres.
void ZagescPikiTrasy(float maks, float do_, float od);
// The five subdivision passes in their order: 0 route arcs, 1 route clothoids, 2 route
// straights, 3 profile vertical curves, 4 profile straights, by ascending maximum length.
std::vector<int> KolejnoscPrzejsc();
// Builds the whole list; with `raport` shows the station list ("LISTA Piki", through the
// hook). Answers the station count.
int32_t GenerujPikiTrasy(uint8_t raport);

// The maximum-length dialogs (the value port); the message for the message pane.
void WprowadzPodzialTrasy(std::string& komunikat);
void WprowadzPodzialNiwelety(std::string& komunikat);

}  // namespace pelago
