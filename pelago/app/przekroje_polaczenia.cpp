/*
 * Connects the cross-section and half-section windows to the rest of the program. PolaczPrzekroje
 * creates the four forms, keeps them in the one OknaPrzekrojow object and fills the hook tables of
 * the plan, the command words, the half-sections and the files with small lambdas. Those lambdas
 * hold a reference to that object and read the form pointer when called, so a later
 * PolaczPrzekroje redirects them too. The functions ending in Slowo stand between the command
 * words and the calculations and hand back the message text.
 */
#include "pelago/app/przekroje_polaczenia.h"

#include "pelago/app/form1.h"
#include "pelago/core/dxf_pelago.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/zmienne.h"
#include "pelago/files/porty_plikow.h"
#include "pelago/road/arkusze_pp.h"
#include "pelago/road/polowki.h"
#include "pelago/road/podglad_pp.h"
#include "pelago/road/przekroje.h"
#include "pelago/road/ui/podglad_form.h"
#include "pelago/road/ui/polowki_form.h"
#include "pelago/road/ui/przekroje_form.h"
#include "pelago/road/ui/ustawienie_przekroje.h"
#include "pelago/app/porty_polecen.h"
#include "pelago/surfaces/porty_polowek.h"

namespace pelago::app {

namespace {
// Null until PolaczPrzekroje runs; EksportPrzekrojeSlowo then works with an empty program folder.
TForm1* oknoGlowne = nullptr;
}  // namespace

// The object is built at the first call and lives to the end of the program, which is why the
// hooks may keep a reference to it. Its pointers stay null until PolaczPrzekroje fills them.
OknaPrzekrojow& Przekrojowe()
{
    static OknaPrzekrojow o;
    return o;
}

void ObliczPrzekrojeSlowo(bool teren, bool proj, bool lista, std::string& komunikat)
{
    pelago::ObliczPrzekroje(komunikat, teren, proj, lista);
}

void EksportPrzekrojeSlowo(std::string& komunikat)
{
    const std::string tytul = OknoGlowne().Tytul ? OknoGlowne().Tytul() : std::string();
    const std::string folder = oknoGlowne ? oknoGlowne->FolderProgramu : std::string();
    pelago::EksportPrzekrojeDXF(NazwaPlikuDXF('P', tytul, folder), komunikat);
    // The redraw follows whatever the export reported, since the message is not examined here.
    if (OknoGlowne().Przerysuj)
        OknoGlowne().Przerysuj();
}

std::string ZmienTypNawierzchniSlowo(bool teren, const std::string& kod)
{
    // Only the message of the result reaches the command word; the rest of w is dropped.
    TWynikWpisu w;
    if (teren)
        ZmienTypNawierzchniTEREN(kod, w);
    else
        ZmienTypNawierzchniPROJ(kod, w);
    return w.Komunikat;
}

void PolaczPrzekroje(TForm1& f)
{
    oknoGlowne = &f;
    OknaPrzekrojow& o = Przekrojowe();
    // The forms must exist before any hook below can be called, because the hooks use the pointers
    // in o without a null check.
    o.PrzekrojPodglad = new TPrzekrojPodglad(&f);
    // "Info" of the half-section view: the report of the station shown
    o.PrzekrojPodglad->InfoTrasa = [] { OblTrasa.InfoNaPik(Podglad.DanePik); };
    o.fPrzekroje = new TfPrzekroje(&f);
    o.UstawieniePrzekroje = new TUstawieniePrzekroje(&f);
    o.fPol2 = new TfPol2(&f);
    // the half typed in the editor and not entered belongs to the model it was typed in: asked
    // about before that model is replaced or closed; afterwards the editor shows the new model's
    f.KopieModelu.push_back({nullptr, [&o] { o.fPol2->ModelZastapiony(); }, nullptr,
                             [&o] { return o.fPol2->ZapytajONiewprowadzonej(); }});
    UstawArkuszA4();

    // The sheet view of the main window.
    TWarstwyPlanu& w = WarstwyPlanu();
    w.RysujArkusz = [] { RysujArkuszPrzekroje(); };
    w.UstawWidokArkusza = [] { UstawWidokPrzekroje(); };
    w.ObliczPrzekroje = [](std::string& k) {
        // With no sections the answer is false and k stays as it came; otherwise both terrain and
        // design are computed, without the list, and the answer is true.
        if (Przekroje.Ilosc == 0)
            return false;
        pelago::ObliczPrzekroje(k, true, true, false);
        return true;
    };
    w.ListaArkuszy = [] { return ListaArkuszyPrzekrojow(); };
    w.BiezacyArkusz = [] { return ArkuszBiezacy; };
    w.UstawArkusz = [](int32_t i) {
        ArkuszBiezacy = i;
        if (OknoGlowne().Przerysuj)
            OknoGlowne().Przerysuj();
    };
    w.UstawieniaArkusza = [&o] { o.UstawieniePrzekroje->exec(); };

    f.PokazPodgladPrzekroju = [&o] { o.PrzekrojPodglad->PokazOkno(); };
    // The same calculation as the sheet view's, but without the test for an empty set, and the
    // message is lost with k.
    pliki::Porty().ObliczPrzekroje = [] {
        std::string k;
        pelago::ObliczPrzekroje(k, true, true, false);
    };
    // The command words.
    TPortyPolecen& c = PortyPolecen();
    c.ObliczPrzekroje = [](bool t, bool p, bool l, std::string& k) { ObliczPrzekrojeSlowo(t, p, l, k); };
    c.EksportPrzekrojeDXF = [](std::string& k) { EksportPrzekrojeSlowo(k); };
    c.ZmienTypNawierzchni = [](bool teren, const std::string& kod) { return ZmienTypNawierzchniSlowo(teren, kod); };
    c.PokazEdytorPolowek = [&o] { o.fPol2->exec(); };
    // k changes only when a file was really read; after a failed or abandoned opening it keeps the
    // caller's text.
    c.OtworzPlikPOL = [&o](std::string& k) {
        if (o.fPol2->OtworzPlikPOL())
            k = "Wczytano połówki z pliku : " + o.fPol2->Sciezka();
    };
    c.PokazListePrzekrojow = [&o] { o.fPrzekroje->exec(); };

    // The design surface from the route lays the half-sections band by band.
    TPortyPolowek& h = PortyPolowek();
    // The hook receives pikBiez before pikPoprz, while TrojkatyPolowki takes the previous station
    // first, so the two are exchanged in the call. All are doubles, so the compiler would not
    // notice a wrong order.
    h.NalozPolowke = [](const TLiniaPrzekroju& poprz, const TLiniaPrzekroju& biez, char strona,
                        const DefinicjaPolowki& d, float od, float do_, double rzPoprz, double rzBiez,
                        double pikBiez, double pikPoprz) {
        return TrojkatyPolowki({poprz.X1, poprz.Y1, poprz.X2, poprz.Y2}, {biez.X1, biez.Y1, biez.X2, biez.Y2},
                               strona, d, pikPoprz, pikBiez, rzPoprz, rzBiez, od, do_);
    };
    // PolaczTerenProjektowy sets this hook as well, by way of PokazEdytorPolowek; that also ends
    // in fPol2, so either order of connecting opens the same editor.
    h.EdytujDefinicje = [&o] { o.fPol2->exec(); };

    // The export into Tarvo2's project file evaluates the half-sections as the sections do.
    pliki::Porty().InterpolujPolowke = [](const DefinicjaPolowki& d, char strona, float od, float do_,
                                          float pik) {
        // The station comes last in the hook but before od and do_ here.
        const PolowkaNaPik p = pelago::InterpolujPolowke(d, strona, pik, od, do_);
        pliki::TPolowkaEksport e;
        e.Nazwa = p.Nazwa;
        // h is the index of the last row, not the number of rows: 4 segments give 3.
        e.h = p.Ilosc - 1;
        for (int32_t i = 0; i < p.Ilosc; ++i) {
            const SegmentNaPik& s = p.Segmenty[static_cast<size_t>(i)];
            e.Wiersze.push_back({s.Odl, s.Spadek, s.Nawierzchnia});
        }
        return e;
    };
}

}  // namespace pelago::app
