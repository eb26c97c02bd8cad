// The mouse operations' calls into the route table and the cross-section preview: vertices
// added, given a radius, selected, moved and marked by the drawing area's modes, the route
// element under the pointer for the station modes and the Shift readout, and the preview of the
// half-sections at a station or of a drawn section line.
#include "pelago/app/ekran_trasa_polaczenia.h"

#include "pelago/app/przekroje_polaczenia.h"
#include "pelago/core/zmienne.h"
#include "pelago/road/trasa_tabela.h"
#include "pelago/road/trasa_wskaz.h"
#include "pelago/road/ui/podglad_form.h"
#include "pelago/screen/ekran_edit.h"

namespace pelago::app {

void PolaczEkranTrasy()
{
    TPortyEkranu& e = PortyEkranu();
    e.DodajWierzcholek = [](const std::string& opis, double x, double y) {
        DodajWierzcholek(opis, x, y, 0.0f, 0.0f, 0.0f, -1.0f, -1000.0f, -1000.0f);
    };
    e.UstawPromienWierzcholka = [](int32_t i, float r) {
        if (i < 0 || i >= static_cast<int32_t>(ZalomyDane.size()))
            return;
        const TZalomDane& z = ZalomyDane[static_cast<size_t>(i)];
        ZmienWierzcholek(i, z.Opis, z.X, z.Y, r, z.A1, z.A2, z.SpLuk, z.PoszL, z.PoszP);
    };
    e.PrzeliczTrase = [] { PrzeliczTrase(); };
    e.ZaznaczZalomyWOknie = [](int32_t licznik) { return ZaznaczWOknie(licznik); };
    e.PrzesunZalomy = [](int32_t licznik, double dx, double dy) { return PrzesunZaznaczone(licznik, dx, dy); };
    e.RysujZaznaczoneZalomy = [] { RysujZaznaczone(); };
    e.WskazElementTrasy = [](double x, double y) {
        TWskazanieTrasy w;
        WskazElementTrasyXY(x, y, w);
        TElementTrasyWskazany el;
        el.Jest = w.Rodzaj != ' ';
        el.Pik = w.Pik;
        el.Odleglosc = w.Odl;
        el.Rodzaj = w.Rodzaj;
        el.Indeks = w.Nr;
        el.Dlugosc = w.DlugoscElementu;
        el.Pozycja = w.Dlugosc;
        return el;
    };
    e.PokazPolowkiNaPik = [](double s) {
        if (TPrzekrojPodglad* o = Przekrojowe().PrzekrojPodglad)
            PokazPolowkiNaPik(*o, s);
    };
    e.PokazPrzekroj = [](double x1, double y1, double x2, double y2, bool proj) {
        if (TPrzekrojPodglad* o = Przekrojowe().PrzekrojPodglad)
            o->PokazLinie({x1, y1}, {x2, y2}, !proj);
    };
}

}  // namespace pelago::app
