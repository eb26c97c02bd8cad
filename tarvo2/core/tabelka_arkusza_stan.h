// The title table placed on the cross-section sheet (the sheet layout dialog sets it; the project
// file keeps it under "TabelkaArkuszPP_2000"), with the two cross-section view settings that
// belong to it: draw the table and the table's name as chosen.
#pragma once

#include <string>

namespace tarvo2 {

struct TTabelkaArkusz {
  bool RysujTab = false;     // wlPP.RysujTab: draw the title table ("Rysuj")
  std::string NazwaTab;      // wlPP.NazwaTab: the title table's name as chosen
  bool Wstawiona = false;    // a title table has been inserted
  char KotwicaPion = ' ';    // 'G' top of the sheet, 'D' bottom, ' ' at the given elevation
  char KotwicaPoziom = ' ';  // 'L' left, 'P' right, ' ' at the given offset
  float Odcieta = 0.0f;      // used when the anchor is blank, else 0
  float Rzedna = 0.0f;
  float SkalaX = 1.0f;       // at least 0.1
  float SkalaY = 1.0f;
  std::string NazwaBloku;    // the block's name as loaded (not stored in the file)
  double ZasiegP = 0.0, ZasiegG = 0.0, ZasiegL = 0.0, ZasiegD = 0.0;  // reach from the insertion point
};
inline TTabelkaArkusz TabelkaArkusz;

// New-project value; the new-project reset calls it.
inline void ResetujTabelkeArkusza() { TabelkaArkusz = TTabelkaArkusz{}; }

}  // namespace tarvo2
