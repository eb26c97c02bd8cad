// Operations on the whole project started from the profile command line: the terrain line
// corrected from the cross-sections (POPTER), the chainage reversed (ODW) and shifted (REP).
// ODW and REP convert every list of the project kept by chainage (profiles, objects, placed
// blocks, cross-sections, the route with its chainage tables); a section is computed again
// through the hook ObliczPrzekroj, which the program installs.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tarvo2 {

// Terrain level of one cross-section at its axis, as POPTER reads it.
struct TerenPrzekroju {
  double Pik = 0.0;
  bool Znaleziony = false;
  double Rzedna = 0.0;
};

struct PortyOperacjiN {
  // POPTER: the allowed difference, the sections' axis terrain levels (table order), the
  // difference stored in section i, and the notes window (lines; true for OK / yes).
  std::function<double()> DopuszczalnaRoznica;
  std::function<std::vector<TerenPrzekroju>()> TerenPrzekrojow;
  std::function<void(int32_t nr, double roznica)> UstawRozniceTerenu;
  std::function<bool(const std::vector<std::string>&)> Notki;
  // ODW: cross-section nr computed again after its reversal.
  std::function<void(int32_t nr)> ObliczPrzekroj;
  // The profile page redrawn.
  std::function<void()> Przerysuj;
};
PortyOperacjiN& PortyOperacji();
void PrzywrocDomyslnePortyOperacji();

// Number format of levels, stations and radii in tables and reports (by wlNiw.Dokladnosc).
std::string FormatRzednychN();

// The lines POPTER shows before it asks to go on (header and the sections that differ).
std::vector<std::string> LiniePoprawyTerenu(const std::vector<TerenPrzekroju>& pp, double d);
void PoprawTerenNiwelety();
// Every chainage s becomes L - s and every list kept by chainage is reversed.
void OdwrocPikietaz(float L);
// Every chainage s becomes s + d (ProjektZmieniony only when d is not 0; the undo journal is
// emptied in any case).
void Repikietaz(float d);

// The parts of ODW and REP outside the profile, each usable alone.
// Sections: stations, order, halves and terrain turned around (not computed again here).
void OdwrocPrzekroje(float L);
void OdwrocTrase(float L);
void PrzesunPrzekroje(float d);
void PrzesunTrase(float d);

}  // namespace tarvo2
