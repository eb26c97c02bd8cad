// The pavement and kerb catalogue editor in the program: made once, opened by the menu item and
// tool button "Nawierzchnie", the command NAW of both pages and the "Nawierzchnie" buttons of the
// section editors; its reports go to the report window.
#include <QObject>

#include "tarvo2/app/formularze.h"
#include "tarvo2/app/master.h"
#include "tarvo2/profile/polecenia_n.h"
#include "tarvo2/sections/polecenia_pp.h"
#include "tarvo2/sections/ui/naw_forma.h"
#include "tarvo2/sections/ui/ppolowki_forma.h"
#include "tarvo2/sections/ui/pproj_forma.h"

namespace tarvo2::app {

TfNaw* fNaw = nullptr;

void PolaczKatalog(TMaster& m)
{
    fNaw = new TfNaw(&m);
    fNaw->Raport = [](const std::vector<std::string>& l) {
        if (PortyPolecen().Raport)
            PortyPolecen().Raport(l, true);
    };
    auto pokaz = [&m] {
        if (fNaw)
            fNaw->exec();
        m.Przerysuj(kStronaPrzekroje);
    };
    m.PolaczAkcje("m_Nawierzchnie", pokaz);
    if (fPPolowki)
        fPPolowki->OtworzNawierzchnie = pokaz;
    if (fPProj)
        fPProj->OtworzNawierzchnie = pokaz;
    PortyPolecenN& p = PortyPolecen();
    auto formularz = p.Formularz;
    p.Formularz = [formularz, pokaz](const std::string& forma, int32_t strona) {
        if (forma == "TfNaw") {
            pokaz();
            return true;
        }
        return formularz && formularz(forma, strona);
    };
    auto& h = poleceniapp::PolaczeniaPolecenPP();
    auto pokazPP = h.PokazFormularz;
    h.PokazFormularz = [pokazPP, pokaz](const std::string& slowo) {
        if (slowo == "NAW") {
            pokaz();
            return true;
        }
        return pokazPP && pokazPP(slowo);
    };
    QObject::connect(&m, &QObject::destroyed, [] { fNaw = nullptr; });
}

}  // namespace tarvo2::app
