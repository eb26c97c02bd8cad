// Hooks whose library default only stood in for the program: the working file of copied
// sections reads into the project's working-section buffer and pastes through the section list's
// own routines, the station band of the profile sheet labels the main points of the computed
// route, and the profile's display options redraw the profile when applied.
#include <functional>

#include "tarvo2/app/master.h"
#include "tarvo2/app/polaczenia.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/profile/etykiety.h"
#include "tarvo2/profile/ui/opcje_n_dialog.h"
#include "tarvo2/project/plik_roboczy.h"
#include "tarvo2/project/projekt.h"
#include "tarvo2/sections/edycja_pp.h"

namespace tarvo2::app {

std::vector<double> PikietazeGlownychPunktowTrasy()
{
    std::vector<double> p;
    if (!DaneUstawieniaTrasy.TrasaPoprawna)
        return p;
    p.reserve(ZalomyTrasy.size() * 4);
    for (const TZalomTrasy& z : ZalomyTrasy) {
        if (z.JestKlotoida) {
            p.push_back(z.PikPK1);
            p.push_back(z.PikPLK);
            p.push_back(z.PikKLK);
            p.push_back(z.PikKK2);
        } else if (z.JestLuk) {
            p.push_back(z.PikPLK);
            p.push_back(z.PikKLK);
        } else {
            p.push_back(z.PikKK2);
        }
    }
    return p;
}

int PokazOpcjeN(TMaster& m, int strona)
{
    TOpcjeN d(&m);
    d.Drukarka = [&m] { return m.MetrykiDrukarki(); };
    // "Przerys" and "Zatwierdź" apply the options and the profile is drawn with them at once
    d.PrzerysujNiwelete = [&m] { m.Przerysuj(kStronaNiweleta); };
    return d.PokazNaStronie(strona);
}

void PolaczHakiBezWlasciciela()
{
    // A block read from the working file lands in the project's working-section buffer (emptied
    // by a new project); its summary, its listing and its paste are the section list's.
    auto& r = projekt::PortyRobocze();
    r.Bufor = []() -> DanePrzekroju& { return PrzekrojRoboczy; };
    r.Opis = [](const DanePrzekroju&, bool teren, bool proj) {
        return edycjapp::OpisSchowkaCzesci(teren, proj);
    };
    r.NaEkran = [](const DanePrzekroju&, bool teren, bool proj) {
        std::string kom;
        return edycjapp::SchowekNaEkran(teren, proj, kom);
    };
    r.Wstaw = [](const DanePrzekroju&, bool teren, bool proj, double pik) {
        std::string kom;
        edycjapp::WstawZeSchowka(teren, proj, kom, pik);
        // the pasted sections have to be computed again
        if (teren || proj)
            wlPP.PrzekrojeObliczone = 0;
    };

    PikietazeTrasyDlaEtykiet = [] { return PikietazeGlownychPunktowTrasy(); };
    // A project read recomputes its profiles before its route, so the station band is laid out
    // again once the route is computed.
    // (the library's step kept from the first connection, so that connecting again wraps it once)
    static const std::function<void(bool)> przeliczTrase = projekt::Haki.PrzeliczTrase;
    projekt::Haki.PrzeliczTrase = [](bool staraTrasa) {
        if (przeliczTrase)
            przeliczTrase(staraTrasa);
        EtykietyPikietazyNiwelety();
    };
}

}  // namespace tarvo2::app
