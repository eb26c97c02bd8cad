// The profile print job on a QPrinter (paper or PDF) for DrukujArkuszN / DrukujWszystkoN.
#pragma once

#include <QPrinter>
#include <memory>
#include <string>

#include "common/platform/qt/qt_canvas.h"
#include "tarvo2/profile/arkusz_n.h"

namespace tarvo2 {

class TZadanieDrukuQt : public TZadanieDrukuN {
 public:
  explicit TZadanieDrukuQt(QPrinter& drukarka) : drukarka_(drukarka) {}
  // Sets the document name and the printer metrics of the view, then opens the painter.
  bool Rozpocznij(const std::string& tytul) override;
  void NowaStrona() override;
  void Zakoncz() override;
  plat::Canvas* Plotno() override { return plotno_.get(); }

 private:
  QPrinter& drukarka_;
  std::unique_ptr<plat::QtPrinterCanvas> plotno_;
};

}  // namespace tarvo2
