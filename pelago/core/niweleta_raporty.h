// Texts built on the XYRO profiles: the list of all profiles, the element report of the current
// one, the one-line description of a station, and the two label lists of the profile editor's
// preview (stations in EtykietyPodgladu1, levels in EtykietyPodgladu2) with their placement.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "pelago/core/punkty_typy.h"

namespace pelago {

// What the labels ask of the profile editor: its station-to-preview transform, the label text
// height and whether the current profile has been stored. The defaults: the station itself,
// height 1, not stored.
struct TPodgladNiwelety {
  std::function<float(double pik)> PodgladX;
  float WysokoscOpisu = 1.0f;
  bool Zapisana = false;
};
TPodgladNiwelety& PodgladNiwelety();

void RaportListaNiwelet();
void RaportElementyNiwelety();
void OpisPikNiwelety(std::string& tekst, double pik);

void ZbierzOpisyNiwelety();
void DodajOpisPikietazu(double pik, float x);
void ZbierzOpisyElementow();
void DodajOpisRzednej(double rzedna, float x);
void SortujOpisyNiwelety(std::vector<TEtykietaPodgladu>& opisy);

}  // namespace pelago
