// The report window of the route reports (TOpis) as the computation sees it, and the fixed-column
// lines the reports are made of. The report window of the program implements TOknoRaportu and
// installs itself with UstawOknoRaportu; without one the reports go to a line collector
// (TRaportWLiniach) that tests read.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/alignment/raport_elementow.h"
#include "common/text/datetime.h"
#include "common/text/raport.h"

namespace tarvo2 {

// How the element reports of this program differ (common/alignment/raport_elementow.h).
const tras::TCechyRaportu& CechyRaportu();

// The window interface, the line collector and the report line are shared with Pelago.
using txt::TOknoRaportu;
using txt::TRaportWLiniach;

// Installs the report window (nullptr: the built-in collector). Returns the previous one.
TOknoRaportu* UstawOknoRaportu(TOknoRaportu* okno);
TOknoRaportu& OknoRaportu();
// The built-in collector (used when no window is installed).
TRaportWLiniach& RaportDomyslny();

// What the common report header asks of the main window: its caption and the time of the report.
struct TNaglowekRaportu {
  std::function<std::string()> TytulOkna;  // empty: ""
  std::function<txt::TDateTime()> Czas;    // empty: txt::Now()
};
extern TNaglowekRaportu NaglowekRaportu;

using txt::TLiniaRaportu;

}  // namespace tarvo2
