// The report window of Pelago's route reports (TOpis) as the computation sees it. The program's
// report window installs itself with UstawOknoRaportu; without one the reports go to a line
// collector that tests read. The report line builder is the shared one.
#pragma once

#include "common/alignment/raport_elementow.h"
#include "common/text/raport.h"

namespace pelago {

// How the element reports of this program differ (common/alignment/raport_elementow.h).
const tras::TCechyRaportu& CechyRaportu();

// Installs the report window (nullptr: the built-in collector). Returns the previous one.
txt::TOknoRaportu* UstawOknoRaportu(txt::TOknoRaportu* okno);
txt::TOknoRaportu& OknoRaportu();
txt::TRaportWLiniach& RaportDomyslny();

}  // namespace pelago
