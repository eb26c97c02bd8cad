#include "common/platform/printer.h"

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

}  // namespace plat
