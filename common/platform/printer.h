// Printer resolution and page metrics as drawing code needs them.
#pragma once

#include <cstdint>

namespace plat {

struct PrinterMetrics {
  int32_t dpiX = 300;          // LOGPIXELSX
  int32_t dpiY = 300;          // LOGPIXELSY
  int32_t pageWidth = 2480;    // printable area in printer pixels
  int32_t pageHeight = 3508;
  bool fromPrinter = false;    // false: the fallback below
};

// A4 portrait, 21 x 29.7 cm at 300 DPI: the metrics used when no printer is installed.
PrinterMetrics FallbackPrinterMetrics();

}  // namespace plat
