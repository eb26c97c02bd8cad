#include "pelago/app/rondow_polaczenia.h"

#include "pelago/app/form1.h"
#include "pelago/app/porty_polecen.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/zmienne.h"
#include "pelago/files/porty_plikow.h"
#include "pelago/screen/ekran_edit.h"
#include "pelago/screen/proj_plan.h"
#include "pelago/surfaces/rondo_w.h"
#include "pelago/surfaces/ui/gen_ron_w.h"

namespace pelago::app {

namespace {

TfGenRonW* forma = nullptr;

void Komunikat(const std::string& k)
{
    if (!k.empty() && OknoGlowne().Komunikat)
        OknoGlowne().Komunikat(k);
}

}  // namespace

TfGenRonW* FormaRondaW() { return forma; }

void PolaczRondoW(TForm1& f)
{
    forma = new TfGenRonW(&f);  // owned by the main window
    TfGenRonW* g = forma;

    // the words
    TPortyPolecen& pc = PortyPolecen();
    pc.NoweRondoW = [](int32_t wierzcholki) {
        UstawDomyslneRondaW();
        RondoWEdytowane.iZ = wierzcholki;
    };
    pc.EdytujRondoW = [g](int32_t nr, std::string& k) { g->EdytujRondo(nr - 1, k); };
    pc.UsunRondoW = [g](int32_t nr, std::string& k) { g->UsunRondo(nr - 1, k); };

    // the drawing area: the last picked vertex opens the form; picks, edits and deletes of the
    // polygon kind, the other kinds passed on
    TPortyEkranu& pe = PortyEkranu();
    pe.NoweRondoW = [g] { g->NoweRondo(true); };
    auto wskaz = pe.WskazRondo;
    pe.WskazRondo = [wskaz](char r, int32_t x, int32_t y) -> int32_t {
        if (r == 'W')
            return WskazRondoW(x, y);
        return wskaz ? wskaz(r, x, y) : -1;
    };
    auto edytuj = pe.EdytujRondo;
    pe.EdytujRondo = [edytuj, g](char r, int32_t i) {
        if (r == 'W') {
            std::string k;
            g->EdytujRondo(i, k);
            Komunikat(k);
            return;
        }
        if (edytuj)
            edytuj(r, i);
    };
    auto usun = pe.UsunRondo;
    pe.UsunRondo = [usun, g](char r, int32_t i) {
        if (r == 'W') {
            std::string k;
            g->UsunRondo(i, k);
            Komunikat(k);
            return;
        }
        if (usun)
            usun(r, i);
    };
    auto srodek = pe.NajblizszySrodekRonda;
    pe.NajblizszySrodekRonda = [srodek](int32_t x, int32_t y, TPunktWskazany& p) {
        if (srodek)
            srodek(x, y, p);
        NajblizszySrodekRondaW(x, y, p);
    };

    // the plan: the roundabout computed last, then the stored ones
    auto ronda = RysunkiGeneratorow().Ronda;
    RysunkiGeneratorow().Ronda = [ronda] {
        if (ronda)
            ronda();
        if (wlpro.rRondoWEdycja && ListaRondW.Ilosc > 0)
            RysujRondoEdytowaneW();
        if (wlpro.rRondaW)
            RysujRondaW();
    };

    // the model file: each stored roundabout computed once, then the outlines
    pliki::Porty().ObliczRondoW = [](TRondoW& r) { ObliczZapisaneRondoW(r); };
    auto wszystkie = pliki::Porty().ObliczRonda;
    pliki::Porty().ObliczRonda = [wszystkie] {
        if (wszystkie)
            wszystkie();
        ObliczRondaW();
    };
}

}  // namespace pelago::app
