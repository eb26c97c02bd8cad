/*
 * Builds the program's dialogs and fills the hook objects through which the libraries and the
 * command interpreter reach the main window. UtworzFormularze creates the dialogs in a fixed
 * order, calls the connecting functions between and after them, and returns the pointers in a
 * Formularze. ZainstalujPorty then takes its dialogs from that structure, so it comes second. The
 * hooks set in PolaczOkno hold a reference to the main window, not a copy, so the window must
 * exist whenever one of them is called.
 */
#include "pelago/app/formularze.h"

#include "pelago/app/ekran_trasa_polaczenia.h"
#include "pelago/app/generatory_polaczenia.h"
#include "pelago/app/haki_polaczenia.h"
#include "pelago/app/model_okna.h"
#include "pelago/app/mysz_polaczenia.h"
#include "pelago/app/okna_nmt.h"
#include "pelago/app/pasy_polaczenia.h"
#include "pelago/app/pliki_modelu.h"
#include "pelago/app/polecenia.h"
#include "pelago/app/polecenia_dxf.h"
#include "pelago/app/polecenia_okno.h"
#include "pelago/app/przekroje_polaczenia.h"
#include "pelago/app/rondow_polaczenia.h"
#include "pelago/app/rondo_polaczenia.h"
#include "pelago/app/teren_projekt.h"
#include "pelago/app/trasa_polaczenia.h"
#include "pelago/app/warstwy_planu.h"
#include "pelago/core/dxf_pelago.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/ekran_wprowadz.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/trasa_rysuj.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_porty.h"

namespace pelago::app {

Formularze UtworzFormularze(TForm1* form1)
{
    Formularze f;
    f.Form1 = form1;
    // 2: the about window; its creation paints the start screen
    f.FormaOProgramie = new TFormaOProgramie(form1);
    // The main window needs its own pointer before EkranStartowy runs. The dialogs created further
    // down don't exist yet at that moment.
    form1->FormaOProgramie = f.FormaOProgramie;
    form1->EkranStartowy();
    // 3 TWczytanieDanych: subsystem 11
    f.PytanieTakNie = new TPytanieTakNie(form1);  // 4
    // 5 TOpcjeRysunkowe
    f.PytanieTak = new TPytanieTak(form1);  // 6
    // 7 TPrzekrojPodglad
    f.PytanieTakNieKasuj = new TPytanieTakNieKasuj(form1);  // 8
    f.Opis = new TOpis(form1);  // 9
    form1->Opis = f.Opis;
    UtworzOknaNMT(f);  // 10 TfBazaDomiarowa, 11 TfLRzed, 12 TGenNMT
    PolaczPrzekroje(*form1);  // 7 TPrzekrojPodglad, 14 TfPrzekroje, 15 TUstawieniePrzekroje, TfPol2
    f.PytanieWprowadz = new TPytanieWprowadz(form1);  // 13
    PolaczWyborZListy(f.PytanieWprowadz);
    // 14 TfPrzekroje, 15 TUstawieniePrzekroje
    UtworzOknaTrasy(*form1);  // 16 TfTrasa
    PolaczGeneratory(*form1);  // 17 TfGSia, then TfGCen, TfGTro, TfKszta
    f.fWprowadz = new TfWprowadz(form1);  // 18
    // 19 TWczytanieMap .. 32 TfGenRonW
    PolaczRondo(*form1);  // 30 TfGenRondo
    PolaczOkno(*form1);
    PolaczPlikiModelu(*form1);
    PolaczEkranTrasy();
    PolaczPasy(*form1);  // TfGLin, TfGLuk
    PolaczRondoW(*form1);  // 32 TfGenRonW
    // Has to follow PolaczPrzekroje: it looks up the sheet settings form and, finding null, skips
    // the printer page and "Opcje" hooks without a message.
    PolaczHakiBezWlasciciela(*form1);
    return f;
}

// The ports are kept in function statics so that they outlast the call, since the libraries go on
// using them. A repeated call frees the previous pair and registers a new one; on the first call
// both pointers are null and delete does nothing.
void ZainstalujPorty(Formularze& f)
{
    static PortPytanPelago* pytania = nullptr;
    static PortWartosciPelago* wartosci = nullptr;
    delete pytania;
    delete wartosci;
    pytania = new PortPytanPelago(f.PytanieTakNie, f.PytanieTakNieKasuj);
    wartosci = new PortWartosciPelago(f.fWprowadz, f.PytanieWprowadz);
    plat::SetQuestionPort(pytania);
    UstawPortWartosci(wartosci);
}

void PolaczOkno(TForm1& f)
{
    TOknoGlowne& o = OknoGlowne();
    o.Komunikat = [&f](const std::string& t) { f.Komunikat(t); };
    o.KomunikatLog = [&f](const std::string& t) { f.KomunikatLog(t); };
    o.Przerysuj = [&f] { f.Przerysuj(); };
    o.PokazBitmape = [&f] { f.PokazBitmape(); };
    o.PiszNaRysunku = [&f](const std::string& t) { f.PiszNaRysunku(t); };
    o.PiszInfo = [&f](const std::string& t) { f.PiszInfo(t); };
    o.PiszLegende = [&f](const std::string& t, plat::BrushStyle s, plat::TColor c) { f.PiszLegende(t, s, c); };
    o.UstawAktywnyTeren = [&f](const std::string& n) { return f.UstawAktywnyTeren(n); };
    o.UstawDostepnosc = [&f] { f.UstawDostepnosc(); };
    o.AnulujOperacje = [&f] { f.AnulujOperacje(); };
    o.PokazWszystko = [&f] { f.PokazWszystko(); };
    o.RysujWarstwice = [&f] { f.RysujWarstwice(); };
    o.RysujTrojkatyPostep = [&f] { f.RysujTrojkatyPostep(); };
    // the primitives write through the DXF writer while its output switch is on
    PodlaczDXFEkranu();
    // QString converts from and to UTF-8 here, so a title read through Tytul and set again keeps
    // its Polish letters.
    o.UstawTytul = [&f](const std::string& t) { f.setWindowTitle(QString::fromStdString(t)); };
    o.Tytul = [&f] { return f.windowTitle().toStdString(); };
    o.UstawPrzyciskiWarstw = [&f] { f.UstawPrzyciskiWarstw(); };
    o.DodajOstatniPlik = [&f](const std::string& p) { f.DodajOstatniPlik(p); };

    // the route on the plan: its layers, and the message for the info line
    WarstwyPlanu().Trasa = [] {
        std::string komunikat;
        RysujTrase(komunikat);
        return komunikat;
    };

    // what the model-state operations ask of the window
    PortyZmiennych& z = PortyZm();
    z.UstawTytul = [&f](const std::string& t) { f.setWindowTitle(QString::fromStdString(t)); };
    z.UstawAktywnyTeren = [&f](const std::string& n) { f.UstawAktywnyTeren(n); };
    // The settings passed in are not used; the hook only tells the window to show its switches
    // again.
    z.UstawPomoceRysowania = [&f](const TPomoceRysowania&) { f.PokazPrzelaczniki(); };
    z.AnulujOperacje = [&f] { f.AnulujOperacje(); };
    z.KomunikatLog = [&f](const std::string& t) { f.KomunikatLog(t); };
    // Opis is looked up at each call, so text that arrives while the window has no description
    // form is dropped.
    z.DodajOpis = [&f](const std::string& t) {
        if (f.Opis)
            f.Opis->Dodaj(t);
    };
    // The question port is fetched when the question is asked, so ZainstalujPorty may run after
    // this function. Any answer other than mrYes counts as no.
    z.PytanieTakNie = [](const std::string& q) {
        return plat::Questions().AskYesNo(q, "Tarvo. Pytanie?") == plat::mrYes;
    };

    TPolecenia& p = Polecenia();
    p.WstawDoHistorii = [&f](const std::string& t) { f.WstawDoHistorii(t); };
    p.PokazListe = [&f](const std::vector<std::string>& l) { f.PokazListe(l); };
    // The drawing extent is recalculated first and the redraw comes last, so that the picture is
    // made after both the extent and the enabled controls are up to date.
    p.PoPoleceniu = [&f] {
        model::ObliczZakresRysunku(true);
        f.UstawDostepnosc();
        f.PrzerysujPoPoleceniu();
    };
    PolaczPoleceniaDXF(f);
    PolaczPoleceniaOkna(f);
    PolaczWarstwyPlanu(f);
    PolaczTerenProjektowy(f);
    PolaczMysz(f);
}

}  // namespace pelago::app
