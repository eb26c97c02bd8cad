// Readouts of the current cross-section under the cursor with Shift (design surface, segment,
// layers and kerb outlines) and Ctrl (terrain segment and grade): methods of TEkranN
// (InfoPrzekrojPP, InfoSpadekPP). The section view and its queries belong to tarvo2/sections;
// they are reached through the hooks of PrzekrojN(), which the program installs.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/platform/color.h"
#include "tarvo2/core/geometria_typy.h"
#include "tarvo2/core/niweleta_stan.h"

namespace tarvo2 {

// A design segment of the normal method: its ends and surface type.
struct SegmentProjN {
  TPunktXY Poczatek, Koniec;  // x offset, y level
  TTypNawierzchni Typ;
};
// A pavement segment of the normal method: ends, reference point, type, outline switches.
struct SegmentNawN {
  TPunktXY Poczatek, Koniec, Odniesienie;
  TTypNawierzchni Typ;
  bool ObrysL = false, ObrysP = false;
};

struct TPrzekrojN {
  // The section bitmap copied back onto the paint box (wipes the readout).
  std::function<void()> OdswiezEkranPP;
  std::function<double(int32_t x)> EkranNaOdc;
  // Queries on the current section at an offset.
  std::function<WynikRzednej(float odc)> RzednaProjNaOdc, RzednaTerenuNaOdc;
  std::function<TTypNawierzchni(float odc)> TypProjNaOdc, TypTerenuNaOdc;
  std::function<int32_t(float odc)> SegmentProjNaOdc, SegmentTerenuNaOdc;  // -1: none
  // Screen helpers of the section view: texts on yellow or grey at a pixel, or shifted from a
  // section point; lines between section points or pixels; a marker circle.
  std::function<void(int32_t x, int32_t y, const std::string&)> OpisEkranZolty, OpisEkranSzary;
  std::function<void(int32_t dx, int32_t dy, const std::string&, double odc, double rze)>
      OpisPunktZolty, OpisPunktSzary;
  std::function<void(int32_t grubosc, plat::TColor, double odc1, double rze1, double odc2,
                     double rze2)>
      LiniaPP;
  std::function<void(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t grubosc,
                     plat::TColor)>
      LiniaEkran;
  std::function<void(int32_t r, double odc, double rze)> ZnacznikPunkt;
  // The normal method's segment lists of the current section and its outlines: a kerb of the
  // type's catalogue number placed at a point (lewy: the left-side buffer; wstaw: placed with
  // side factor +1), and the stepped edge of the type's pavement at one end of the segment from
  // (odc1, rze1) to (odc2, rze2) (strona +1 its start, -1 its end), relative to that end.
  std::function<std::vector<SegmentProjN>()> SegmentyProj;
  std::function<std::vector<SegmentNawN>()> SegmentyNaw;
  std::function<std::vector<TPunktXY>(const TTypNawierzchni&, bool lewy, bool wstaw, double odc,
                                      double rze)>
      ObrysKraw;
  std::function<std::vector<TPunktXY>(const TTypNawierzchni&, int32_t strona, double odc1,
                                      double rze1, double odc2, double rze2)>
      ObrysNawierzchni;
};
TPrzekrojN& PrzekrojN();
void PrzywrocDomyslnyPrzekrojN();

}  // namespace tarvo2
