// Program settings kept across projects (not touched by the new-project reset except the
// creation time and date of the project): autosave and libraries (az), DXF export (wldxf).
#pragma once

#include <cstdint>
#include <string>

#include "common/text/datetime.h"

namespace tarvo2 {

struct TAutoZapis {
  std::string Dir;                       // working folder, with a trailing separator
  txt::TDateTime dtime = 10.0 / 1440.0;  // autosave interval ("00:10:00")
  bool wlacz = false;                    // autosave on
  std::string PlikSzablon;               // template file
  std::string PlikBlokN;                 // profile block library
  std::string PlikBlokPP;                // cross-section block library
  std::string PlikRoboczy;               // working file of copied sections (Dir + "schowekPP.ppr")
  txt::TDateTime CzasOstatniegoZapisu = 0.0;  // reference time of the autosave interval
  txt::TDateTime DataOstatniegoZapisu = 0.0;
  txt::TDateTime CzasUtworzenia = 0.0;   // creation time and date of the project (the reset)
  txt::TDateTime DataUtworzenia = 0.0;
};
extern TAutoZapis az;

struct WlasciwosciDXF {
  uint8_t NazwyDomyslne = 1;  // export names are the project name plus fixed endings
  uint8_t dirAuto = 1;        // write DXF into the project's folder
  std::string NazN = "_NIW";    // profile DXF file name or ending
  std::string NazP = "_PPNiw";  // cross-section DXF file name or ending
  std::string NazT = "_TRASA";  // plan DXF file name or ending
  uint8_t NpN = 1;            // the project name first: profile, sections, plan
  uint8_t NpP = 1;
  uint8_t NpT = 1;
  std::string DirDxf;         // DXF output folder
  std::string NazImTrasa = "TT__TrasaOpis";  // layer of the route description texts
};
extern WlasciwosciDXF wldxf;

// The values at program start: working and DXF folders under the program folder
// ("Przyklady/"), template "Przyklady/Tarvo.sbl", the rest as declared above.
void DomyslneUstawieniaProgramu(const std::string& folderProgramu);

}  // namespace tarvo2
