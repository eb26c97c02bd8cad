// The blocks in the program: the drawing passes of the profile and of the sections, the title
// table of the section sheets, the recompute steps and undo of the profile blocks, the profile's
// block listings and block form, the block picks and the block dialog of the section view.
#include <QObject>

#include "common/platform/dialogs.h"
#include "tarvo2/app/master.h"
#include "tarvo2/profile/bloki_n.h"
#include "tarvo2/profile/mysz_n.h"
#include "tarvo2/profile/niweleta_porty.h"
#include "tarvo2/profile/polecenia_n.h"
#include "tarvo2/profile/rysuj_n.h"
#include "tarvo2/profile/ui/wstaw_blok_n.h"
#include "tarvo2/sections/bloki_pp.h"
#include "tarvo2/sections/ekran_pp.h"
#include "tarvo2/sections/mysz_pp.h"
#include "tarvo2/sections/polecenia_pp.h"
#include "tarvo2/sections/porty_przekrojow.h"
#include "tarvo2/sections/rys_pp_przekroj.h"
#include "tarvo2/sections/ui/wstaw_blok_pp.h"

namespace tarvo2::app {

void PolaczBloki(TMaster& m)
{
    // profile: the two passes, the extents before the elements and the levels after them
    DodatkiRysunkuN().RysujBlokiN = [] { blokin::RysujBlokiN(); };
    DodatkiRysunkuN().RysujBlokiN2 = [] { blokin::RysujBlokiN2(); };
    PortyNiwelety& n = Porty();
    n.PrzeliczBloki = [] { blokin::PrzeliczZakresBlokowN(); };
    n.CofkaBloku = [](const KrokCofki& k, bool cofnij) { blokin::CofkaBloku(k, cofnij); };
    auto poEtykietach = n.PrzeliczPoEtykietach;
    n.PrzeliczPoEtykietach = [poEtykietach] {
        blokin::UstawRzedneBlokowN();
        blokin::PrzeliczZakresBlokowN();
        if (poEtykietach)
            poEtykietach();
    };
    ZnacznikiN().BlokiN = [] { return blokin::BlokiNaProfilu(); };
    ZnacznikiN().UsunBlokN = [&m](int32_t i) {
        blokin::UsunBlokN(i);
        m.Przerysuj(kStronaNiweleta);
    };
    PortyPolecenN& p = PortyPolecen();
    p.ListaBlokow = [] { return blokin::ListaBlokowUmieszczonych(); };
    p.DefinicjeBlokow = [] { return DefinicjeBlokowN; };
    p.ListaBlokowN = [] {
        if (PortyPolecen().Raport)
            PortyPolecen().Raport(blokin::ListaBlokowN(), true);
    };
    p.ListaBlokowZakres = [] {
        const std::vector<std::string> l = blokin::ListaBlokowZakres();
        if (l.empty()) {
            plat::Questions().ShowMessage("Brak bloków.");
        } else if (PortyPolecen().Raport) {
            PortyPolecen().Raport(l, true);
        }
    };
    static TWstawBlokN* formaN = nullptr;
    formaN = new TWstawBlokN(&m);
    auto formularz = p.Formularz;
    p.Formularz = [formularz](const std::string& forma, int32_t strona) {
        if (forma == "TWstawBlokN") {
            formaN->exec();
            return true;
        }
        return formularz && formularz(forma, strona);
    };

    // sections: the passes, the title table, the levels and extents of the computation
    DodatkiRysunkuPP().BlokiPrzekroju = [](int32_t nr) { blokipp::RysujBlokiPrzekroju(nr); };
    DodatkiRysunkuPP().BlokiNaRysunku = [](int32_t nr) { blokipp::RysujBlokiNaRysunku(nr); };
    EkranPPPorty().TabelkaArkusza = [] { blokipp::RysujTabelkeArkusza(); };
    PortyPP().UstawRzedneBlokow = [](int32_t nr, const std::function<double(float)>& t,
                                     const std::function<double(float)>& pr) {
        blokipp::UstawRzedneBlokow(nr, t, pr);
    };
    PortyPP().ZakresBlokow = [](int32_t nr, float& a, float& b, float& c, float& d) {
        return blokipp::ZakresBlokow(nr, a, b, c, d);
    };
    static TWstawBlokPP* formaPP = nullptr;
    formaPP = new TWstawBlokPP(&m);
    formaPP->Przerysuj = [&m] { m.Przerysuj(kStronaPrzekroje); };
    MyszPPPorty().EdytujBlok = [](int32_t nr) { formaPP->Pokaz(nr); };
    MyszPPPorty().WstawBlokWPunkcie = [](const std::string& odc, const std::string& rze) {
        formaPP->PunktWskazany(odc, rze);
    };
    auto& h = poleceniapp::PolaczeniaPolecenPP();
    auto pokaz = h.PokazFormularz;
    h.PokazFormularz = [pokaz](const std::string& slowo) {
        if (slowo == "DBL") {
            formaPP->Pokaz(-1);
            return true;
        }
        return pokaz && pokaz(slowo);
    };
    QObject::connect(&m, &QObject::destroyed, [] {
        DodatkiRysunkuN().RysujBlokiN = nullptr;
        DodatkiRysunkuN().RysujBlokiN2 = nullptr;
        MyszPPPorty().EdytujBlok = nullptr;
        MyszPPPorty().WstawBlokWPunkcie = nullptr;
        EkranPPPorty().TabelkaArkusza = nullptr;
        formaN = nullptr;
        formaPP = nullptr;
    });
}

}  // namespace tarvo2::app
