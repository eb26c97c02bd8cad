// Operations on the whole project started from the profile command line: the terrain line
// corrected from the cross-sections (POPTER), the chainage reversed (ODW) and shifted (REP).
// The profile's own lists are handled here; the cross-sections, the route and the placed
// blocks through the hooks of PortyOperacjiN(), which the program installs. Without them the
// two chainage operations refuse, so that a project is never left half converted.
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
  // ODW: the sections, the route and the placed blocks reversed about L.
  std::function<void(float L)> OdwrocPrzekroje, OdwrocTrase, OdwrocBloki;
  // REP: the sections, the route with its edge, cross-fall, parameter and slope lists, and the
  // placed blocks shifted by d.
  std::function<void(float d)> PrzesunPrzekroje, PrzesunTrase, PrzesunBloki;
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
// False (nothing changed) when a hook the operation needs is missing.
bool OdwrocPikietaz(float L);
bool Repikietaz(float d);

}  // namespace tarvo2
