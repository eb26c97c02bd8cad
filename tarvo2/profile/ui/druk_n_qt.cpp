/*
 * Runs a print job whose canvas exists only between a successful Rozpocznij and Zakoncz; outside
 * that span NowaStrona does nothing.
 */
#include "tarvo2/profile/ui/druk_n_qt.h"

#include "common/platform/qt/qt_dialogs.h"

namespace tarvo2 {

bool TZadanieDrukuQt::Rozpocznij(const std::string& tytul) {
  drukarka_.setDocName(QString::fromStdString(tytul));
  plat::PrinterMetrics m = plat::PrinterMetricsOf(drukarka_);
  m.fromPrinter = true;
  UstawMetrykiDrukarki(m);
  plotno_ = std::make_unique<plat::QtPrinterCanvas>(drukarka_);
  if (!plotno_->Active()) {
    // Dropping the inactive canvas makes Plotno() return null after a failed start.
    plotno_.reset();
    return false;
  }
  return true;
}

void TZadanieDrukuQt::NowaStrona() {
  if (plotno_) plotno_->NewPage();
}

void TZadanieDrukuQt::Zakoncz() {
  if (plotno_) plotno_->EndDoc();
  plotno_.reset();
}

}  // namespace tarvo2
