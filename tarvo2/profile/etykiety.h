// Band label lists of the profile sheet and of the editors' previews: one entry per labelled
// station, laid out along the band so that neighbouring labels do not overlap.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "tarvo2/core/niweleta_stan.h"

namespace tarvo2 {

// Display settings the lists depend on (fields of the profile display settings; the view
// fills them before a recompute).
struct UstawieniaEtykiet {
  bool HektoRzedne = true;   // hectometre labels
  bool rRzednePP = false;    // labels at the cross-section stations
  bool rNiwD = false;        // stations of the shown additional profiles
  // Object kinds shown: K Z S B M I P.
  bool Krat = true, Zjaz = true, Skrz = true, Budn = true, Most = true, Inne = true, Prze = true;
  float OdstepOpisowRoznic = 0.0f;  // cm above the higher level
  // Difference of two chosen lines: kind "G", "T", "N" (XYRO), "D" (XY), and index.
  char DowRodzaj1 = ' ';
  int32_t DowIndeks1 = -1;
  char DowRodzaj2 = ' ';
  int32_t DowIndeks2 = -1;
  int32_t DowPik = 1;  // stations from the first (1) or second (2) line
};
UstawieniaEtykiet& UstawieniaEtykietN();

// Chainages of the computed route vertices that the chainage band labels (transition and arc
// ends); empty while the route is not computed. Installed by the route module.
extern std::function<std::vector<double>()> PikietazeTrasyDlaEtykiet;
// Preview x of a station in the XYRO editor (installed by the editor).
extern std::function<float(double pik)> PikNaXEdytoraXYRO;

void DodajEtykieteRzednej(float x, float wartosc, bool glowny);

void EtykietyRzednychNiwelety();
void EtykietyRoznicNiwelety();
void EtykietyPikietazyNiwelety();
void EtykietyTerenuNiwelety();
void EtykietyPrzekrojowNiwelety();
void EtykietyDowolNiwelety();
void EtykietyRoboczeRoznicNiwelety();
void EtykietyRoboczeRzednychNiwelety();
void EtykietyRzednychXYROEdytora();
void RozsunEtykietyTerenuXYRO();
void EtykietyPikietazyXYROEdytora();

// Metres within the hectometre (stations at most 99.99999, negative ones too, unchanged).
double MetryWHektometrze(double pik);
// Hectometre stations of a line from s to e.
std::vector<double> HektometryLinii(double s, double e);

// Layout of one list with label height h (position, sort, duplicates, spread).
void RozlozEtykiety(std::vector<EtykietaWartosci>& l, float h);
void RozlozEtykiety(std::vector<EtykietaRzednej>& l, float h);
void RozlozEtykiety(std::vector<EtykietaWysokosci>& l, float h);
// Steps 1 and 4 only (list already in station order).
void RozsunEtykiety(std::vector<EtykietaWartosci>& l, float h);

}  // namespace tarvo2
