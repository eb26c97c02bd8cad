/*
 * Supplies page metrics for when there is no printer and works out, from sizes alone, how a sheet
 * stands on the paper.
 */
#include "common/platform/printer.h"

#include <algorithm>
#include <cmath>

namespace plat {

PrinterMetrics FallbackPrinterMetrics() {
  PrinterMetrics m;
  m.dpiX = 300;
  m.dpiY = 300;
  m.pageWidth = static_cast<int32_t>(std::lround(21.0 / 2.54 * 300.0));   // 2480
  m.pageHeight = static_cast<int32_t>(std::lround(29.7 / 2.54 * 300.0));  // 3508
  m.fromPrinter = false;
  return m;
}

SheetPlacement PlaceSheet(double sheetW, double sheetH, double paperW, double paperH,
                          double areaW, double areaH, double tolerance) {
  SheetPlacement p;
  // The negated tests also turn away NaN; all flags then stay false.
  if (!(sheetW > 0.0) || !(sheetH > 0.0)) return p;
  p.landscape = sheetW > sheetH;
  // the paper as it will stand: its longer side across for a landscape sheet
  const bool obroc = p.landscape != (paperW > paperH);
  // A 297 x 210 sheet on 210 x 297 paper with a 200 x 287 area turns both, to 297 x 210 and 287 x
  // 200: the sheet fits, with fullPage set.
  if (obroc) {
    std::swap(paperW, paperH);
    std::swap(areaW, areaH);
  }
  p.fits = sheetW <= paperW + tolerance && sheetH <= paperH + tolerance;
  p.fullPage = sheetW > areaW + tolerance || sheetH > areaH + tolerance;
  return p;
}

}  // namespace plat
