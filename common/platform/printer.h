// Printer resolution and page metrics as drawing code needs them.
#pragma once

#include <cstdint>

namespace plat {

struct PrinterMetrics {
  int32_t dpiX = 300;          // LOGPIXELSX
  int32_t dpiY = 300;          // LOGPIXELSY
  int32_t pageWidth = 2480;    // printable area in printer pixels (a PDF file: the whole page)
  int32_t pageHeight = 3508;
  bool fromPrinter = false;    // false: the fallback below
  bool pdf = false;            // the page of a PDF file: no printer, the page takes the sheet's size
};

// A4 portrait, 21 x 29.7 cm at 300 DPI: the metrics used when no printer is installed.
PrinterMetrics FallbackPrinterMetrics();

// How a sheet of a drawing goes onto a printer's paper, its top-left corner at the sheet's. The
// paper and its printable area are given upright (portrait), the sheet as drawn; all in one unit.
// The paper is turned across for a sheet wider than high. The sheet stands at the corner of the
// printable area when that holds it, else at the corner of the paper (what lies under the
// printer's own margins is lost); a sheet larger than the paper does not fit. Half a millimetre
// (in millimetres: 0.5) is forgiven, page sizes being whole points.
struct SheetPlacement {
  bool fits = false;
  bool landscape = false;
  bool fullPage = false;  // placed at the paper's corner
};
SheetPlacement PlaceSheet(double sheetW, double sheetH, double paperW, double paperH,
                          double areaW, double areaH, double tolerance);

}  // namespace plat
