#include "pelago/app/haki_polaczenia.h"

#include <cmath>

#include "common/platform/qt/qt_dialogs.h"
#include "pelago/app/form1.h"
#include "pelago/app/przekroje_polaczenia.h"
#include "pelago/app/warstwy_planu.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/road/trasa_warstwy.h"
#include "pelago/road/ui/ustawienie_przekroje.h"
#include "pelago/screen/ui/opcje_rysunkowe.h"
#include "pelago/surfaces/porty_polowek.h"

namespace pelago::app {

bool StronaDrukarki(double& b, double& h)
{
    const plat::PrinterMetrics m = plat::CurrentPrinterMetrics();
    if (!m.fromPrinter || m.dpiX <= 0 || m.dpiY <= 0 || m.pageWidth <= 0 || m.pageHeight <= 0)
        return false;
    b = m.pageWidth / (m.dpiX / 2.54);
    h = m.pageHeight / (m.dpiY / 2.54);
    return std::isfinite(b) && std::isfinite(h);
}

void PolaczHakiBezWlasciciela(TForm1& f)
{
    TPortyPolowek& p = PortyPolowek();
    // the progress of the slopes: the strips made so far, in red on the plan
    p.RysujPasySkarp = [&f](int32_t ostatni) {
        RysujPasySkarp(ostatni);
        f.PokazBitmape();
    };
    // "Elementy trasy" of the design-surface form: the short report in the report window
    p.RaportElementyTrasySkrocony = [] { OblTrasa.RaportElementyTrasySkrocony(0); };

    // the sheet settings measure the printer's page (21 x 28 cm without a printer); their
    // "Opcje" opens the drawing options on the page of the cross-sections
    if (TUstawieniePrzekroje* u = Przekrojowe().UstawieniePrzekroje) {
        u->RozmiarStrony = [](double& b, double& h) { return StronaDrukarki(b, h); };
        u->PokazRozmiarDrukarki();
        u->PokazOpcje = [] {
            TOpcjeRysunkowe* o = FormaOpcji();
            if (!o)
                return;
            o->Strony->setCurrentIndex(2);
            o->exec();
        };
    }
    QObject::connect(&f, &QObject::destroyed, [] {
        PortyPolowek().RysujPasySkarp = [](int32_t) {};
        PortyPolowek().RaportElementyTrasySkrocony = [] {};
    });
}

}  // namespace pelago::app
