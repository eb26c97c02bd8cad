/*
 * Installs the band operations as callbacks in tables that the screen, the drawing and the model
 * file own, so those parts reach GLin and GLuk without naming them. One helper fills the callbacks
 * that both plan lists share, and PolaczPasy adds what a single kind supports. The hooks for typed
 * values and for editing wrap whatever was installed before, so they must be connected after the
 * other kinds' hooks to pass unknown letters on. The form pointers sit in one shared record, which
 * the edit hook reads again at each call.
 */
#include "pelago/app/pasy_polaczenia.h"

#include "pelago/app/form1.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/zmienne.h"
#include "pelago/files/porty_plikow.h"
#include "pelago/screen/ekran_edit.h"
#include "pelago/screen/proj_plan.h"
#include "pelago/screen/raporty.h"
#include "pelago/surfaces/gen_pasy.h"
#include "pelago/surfaces/ui/pas_form.h"

namespace pelago::app {

OknaPasow& Pasowe()
{
    static OknaPasow o;
    return o;
}

namespace {

// The callbacks keep a reference to logika, so it must outlive the list's hooks; the two callers
// pass the program-wide GLin and GLuk.
void PolaczListe(TListaGeneratora& l, auto& logika)
{
    // The window direction is read when the selection runs, not when the hook is installed; a
    // nonzero value is passed as true.
    l.ZaznaczOknem = [&logika](int32_t n) { return logika.ZaznaczOknem(n, StanEdycjiEkranu().KierunekOkna != 0); };
    l.PrzesunZaznaczone = [&logika](int32_t n, double dx, double dy) { return logika.PrzesunZaznaczone(n, dx, dy); };
    l.KopiujZaznaczone = [&logika](int32_t n, double dx, double dy) { return logika.KopiujZaznaczone(n, dx, dy); };
    l.UsunZaznaczone = [&logika](int32_t n) { return logika.UsunZaznaczone(n); };
    l.RysujPodgladEdycji = [&logika] { logika.RysujPodgladEdycji(StanEdycjiEkranu().Polecenie); };
    l.NajblizszyWierzcholek = [&logika](int32_t x, int32_t y, TPunktWskazany& p) {
        logika.NajblizszyWierzcholek(x, y, p);
    };
    l.NajblizszySrodekBoku = [&logika](int32_t x, int32_t y, TPunktWskazany& p) {
        logika.NajblizszySrodekBoku(x, y, p);
    };
}

void ListaPunktowTerenuOkno()
{
    const std::string k = ListaPunktowTerenuNiwelety();
    if (!k.empty() && OknoGlowne().Komunikat)
        OknoGlowne().Komunikat(k);
}

}  // namespace

void PolaczPasy(TForm1& f)
{
    OknaPasow& o = Pasowe();
    o.fGLin = new TfGLin(&f);
    o.fGLuk = new TfGLuk(&f);
    o.fGLin->PokazListePunktowTerenu = ListaPunktowTerenuOkno;
    o.fGLuk->PokazListePunktowTerenu = ListaPunktowTerenuOkno;
    // forms destroyed with their window leave a newer window's forms alone
    QObject::connect(o.fGLin, &QObject::destroyed, [p = o.fGLin] {
        // p serves as an address to compare and is not dereferenced, because the form is already
        // being destroyed here.
        if (Pasowe().fGLin == p)
            Pasowe().fGLin = nullptr;
    });
    QObject::connect(o.fGLuk, &QObject::destroyed, [p = o.fGLuk] {
        if (Pasowe().fGLuk == p)
            Pasowe().fGLuk = nullptr;
    });

    // the plan's edit commands on the two lists (arcs are not stretched)
    TPortyEkranu& pe = PortyEkranu();
    TListaGeneratora& linie = pe.Listy[static_cast<size_t>(ListaGen::Linie)];
    PolaczListe(linie, GLin);
    linie.RozciagnijZaznaczone = [](int32_t n, double dx, double dy) { return GLin.RozciagnijZaznaczone(n, dx, dy); };
    TListaGeneratora& luki = pe.Listy[static_cast<size_t>(ListaGen::Luki)];
    PolaczListe(luki, GLuk);
    luki.NajblizszySrodek = [](int32_t x, int32_t y, TPunktWskazany& p) { GLuk.NajblizszySrodek(x, y, p); };

    // the mouse sequences WGL, WGA, WA3
    pe.DodajGLin = [](const TGenLinia& g, TWynikWpisu& w) { GLin.DodajGLin(g, w); };
    pe.DodajGLuk = [](const TGenLuk& g, uint8_t lewy, TWynikWpisu& w) {
        // The incoming arc is const and its side arrives separately, so the side is written into a
        // copy before the arc is added.
        TGenLuk k = g;
        k.Lewy = lewy;
        GLuk.DodajGLuk(k, w);
    };
    // the edit panel's adders and the double click editor, chained with the other kinds'
    auto dodaj = pe.DodajZWartosci;
    // The earlier hook is captured by value because this assignment replaces it in the port;
    // calling through the port here would recurse.
    pe.DodajZWartosci = [dodaj](char r, TWynikWpisu& w) {
        const TObiektEdytowany& e = ObiektEdytowany;
        if (r == 'L') {
            GLin.DodajGLinZWartosci(e.Rzedne[0].Indeks, e.Rzedne[1].Indeks, e.P1.X, e.P1.Y, e.P1.Z, e.P2.X, e.P2.Y,
                                    e.P2.Z, w);
            return;
        }
        // An arc takes one plan point with two levels (P1.Z and P2.Z), a radius and two angles,
        // where a line takes two full points.
        if (r == 'A') {
            GLuk.DodajGLukZWartosci(e.Rzedne[0].Indeks, e.Rzedne[1].Indeks, e.P1.X, e.P1.Y, e.P1.Z, e.P2.Z, e.R,
                                    e.Kat, e.Kat2, w);
            return;
        }
        if (dodaj)
            dodaj(r, w);
    };
    auto edytuj = pe.EdytujObiekt;
    pe.EdytujObiekt = [edytuj](char r, int32_t i, std::string& k) {
        OknaPasow& o = Pasowe();
        if (r == 'L') {
            if (o.fGLin && i >= 0 && i < GenLinie.Ilosc)
                o.fGLin->ZmianaDanych(GenLinie[i], i, k);
            return;
        }
        if (r == 'A') {
            if (o.fGLuk && i >= 0 && i < GenLuki.Ilosc)
                o.fGLuk->ZmianaDanych(GenLuki[i], i, k);
            return;
        }
        if (edytuj)
            edytuj(r, i, k);
    };

    // the plan drawing and the model file's loaded bands
    RysunkiGeneratorow().Linie = [] { RysujGLinie(); };
    RysunkiGeneratorow().Luki = [] { RysujGLuki(); };
    pliki::Porty().PrzeliczGenLinia = [](TGenLinia& g) {
        g = GLin.ObliczNarozniki(g);
        // Cleared after the assignment, which replaces the whole record, so a loaded band starts
        // unselected.
        g.Zaznaczony = 0;
    };
    pliki::Porty().PrzeliczGenLuk = [](TGenLuk& g) {
        g = GLuk.ObliczNarozniki(g);
        g.Zaznaczony = 0;
    };
}

}  // namespace pelago::app
