// The title table placed on the cross-section sheet (the sheet layout dialog sets it; the project
// file keeps it under "TabelkaArkuszPP_2000"). Whether it is drawn and the table's name as chosen
// are the cross-section view's (WidokPP.RysujTab, WidokPP.NazwaTab).
#pragma once

#include <string>

namespace tarvo2 {

struct TTabelkaArkusz {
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
