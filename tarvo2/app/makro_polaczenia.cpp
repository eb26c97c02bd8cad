// The macro-levelling form and the surface-point grid in the program: the form is made once and
// opened by the designed-section editor's "Poł. Makro." and the cross-section command MA; the
// editor's macro switch is shown on its normal page; the surface grid's checks, take, events and
// pop-up menu are connected.
#include <QCheckBox>
#include <QObject>

#include "tarvo2/app/formularze.h"
#include "tarvo2/app/master.h"
#include "tarvo2/app/polaczenia.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/sections/makro_szablony.h"
#include "tarvo2/sections/obl_pp.h"
#include "tarvo2/sections/polecenia_pp.h"
#include "tarvo2/sections/ui/makro_forma.h"
#include "tarvo2/sections/ui/pproj_forma.h"
#include "tarvo2/sections/ui/pproj_powierzchnia.h"

namespace tarvo2::app {

TfPMakro* fPMakro = nullptr;

void PolaczMakro(TMaster& m)
{
    fPMakro = new TfPMakro(&m);
    fPMakro->Przerysuj = [&m] { m.Przerysuj(kStronaPrzekroje); };
    fPMakro->OtworzPomoc = [&m](const std::string& plik) { m.OtworzPomoc(plik); };
    auto pokaz = [] {
        if (fPMakro)
            fPMakro->exec();
    };
    if (fPProj) {
        fPProj->OtworzMakro = pokaz;
        fPProj->NazwyMakro = [] { return makro::NazwyPolowek(); };
        fPProj->CB_wlPPMakroniwelacja->setVisible(true);
        QObject::connect(fPProj->CB_wlPPMakroniwelacja, &QCheckBox::clicked, fPProj, [&m] {
            OznaczZmianePrzekrojow("Zmieniono ustawienia makroniwelacji", -2);
            m.Przerysuj(kStronaPrzekroje);
        });
        PolaczeniaSiatkiPow p;
        p.Komunikat = [&m](const std::string& k) { m.Komunikat(k); };
        p.Polecenie = [&m](const std::string& slowo) { m.WstawPolecenie(kStronaPrzekroje, slowo); };
        PodlaczSiatkePowierzchniowa(*fPProj, p);
    }
    auto& h = poleceniapp::PolaczeniaPolecenPP();
    auto pokazPP = h.PokazFormularz;
    h.PokazFormularz = [pokazPP, pokaz](const std::string& slowo) {
        if (slowo == "MA") {
            pokaz();
            return true;
        }
        return pokazPP && pokazPP(slowo);
    };
    QObject::connect(&m, &QObject::destroyed, [] { fPMakro = nullptr; });
}

}  // namespace tarvo2::app
