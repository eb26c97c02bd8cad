/*
 * Holds the autosave and DXF settings and refills them with paths under a given program folder.
 */
#include "tarvo2/core/ustawienia_stan.h"

namespace tarvo2 {

TAutoZapis az;
WlasciwosciDXF wldxf;

void DomyslneUstawieniaProgramu(const std::string& folderProgramu) {
  std::string folder = folderProgramu;
  // An empty folder gains no slash, so the paths stay relative, as in "Przyklady/Tarvo.sbl".
  if (!folder.empty() && folder.back() != '/') folder += '/';
  az = TAutoZapis{};
  az.Dir = folder + "Przyklady/";
  az.PlikSzablon = folder + "Przyklady/Tarvo.sbl";
  az.PlikRoboczy = az.Dir + "schowekPP.ppr";
  az.CzasOstatniegoZapisu = txt::Time();
  az.DataOstatniegoZapisu = txt::Date();
  wldxf = WlasciwosciDXF{};
  wldxf.DirDxf = folder + "Przyklady/";
}

}  // namespace tarvo2
