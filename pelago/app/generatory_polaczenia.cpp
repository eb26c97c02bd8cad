// The grid, centre-node and triangle generators and the shape functions in the main window.
// The shared drawing-area hooks (values of the edit panel, the editor of one object) are
// chained: the kinds of this file are answered here, the others passed on.
#include "pelago/app/generatory_polaczenia.h"

#include <cmath>

#include "pelago/app/polecenia_grupy.h"
#include "pelago/app/porty_polecen.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/zmienne.h"
#include "pelago/screen/ekran_edit.h"
#include "pelago/screen/proj_plan.h"
#include "pelago/screen/raporty.h"
#include "pelago/surfaces/gen_pasy.h"
#include "pelago/surfaces/generatory.h"
#include "pelago/surfaces/proj.h"
#include "pelago/surfaces/ui/generatory_form.h"
#include "pelago/surfaces/ui/kszta_form.h"

namespace pelago::app {

namespace {

// Shows a message in the main window if it has at least two bytes. Callers can therefore pass on a
// string that was left empty without testing it, and nothing happens while the window's hook is
// unset.
void Komunikat(const std::string& k)
{
    if (k.size() >= 2 && OknoGlowne().Komunikat)
        OknoGlowne().Komunikat(k);
}

// Both helpers read the editing state at the moment of the call, which is why the list hooks below
// wrap them in lambdas instead of storing a value.
bool Wnetrze() { return StanEdycjiEkranu().KierunekOkna != 0; }
const std::string& Polecenie() { return StanEdycjiEkranu().Polecenie; }

// Fills one entry of Listy for each kind of generator. Functions that need no screen state are
// assigned directly; selection by window and the edit preview go through lambdas that add the
// current window direction or command.
void PolaczListy()
{
    TListaGeneratora& s = PortyEkranu().Listy[static_cast<size_t>(ListaGen::Siatki)];
    s.ZaznaczOknem = [](int32_t n) { return gsia::ZaznaczOknem(n, Wnetrze()); };
    s.PrzesunZaznaczone = gsia::PrzesunZaznaczone;
    s.RozciagnijZaznaczone = gsia::RozciagnijZaznaczone;
    s.KopiujZaznaczone = gsia::KopiujZaznaczone;
    s.UsunZaznaczone = gsia::UsunZaznaczone;
    s.RysujPodgladEdycji = [] { gsia::RysujPodgladEdycji(Polecenie()); };
    s.NajblizszyWierzcholek = gsia::NajblizszyWierzcholek;
    s.NajblizszySrodekBoku = gsia::NajblizszySrodekBoku;

    TListaGeneratora& c = PortyEkranu().Listy[static_cast<size_t>(ListaGen::Centra)];
    c.ZaznaczOknem = [](int32_t n) { return gcen::ZaznaczOknem(n, Wnetrze()); };
    c.PrzesunZaznaczone = gcen::PrzesunZaznaczone;
    c.RozciagnijZaznaczone = gcen::RozciagnijZaznaczone;
    c.KopiujZaznaczone = gcen::KopiujZaznaczone;
    c.UsunZaznaczone = gcen::UsunZaznaczone;
    c.RysujPodgladEdycji = [] { gcen::RysujPodgladEdycji(Polecenie()); };
    c.NajblizszyWierzcholek = gcen::NajblizszyWierzcholek;
    c.NajblizszySrodekBoku = gcen::NajblizszySrodekBoku;
    // Set for centre nodes alone; the grid and triangle entries keep whatever they already held
    // here.
    c.NajblizszySrodek = gcen::NajblizszySrodek;

    // NajblizszySrodekBoku is not assigned for triangles either, so a new hook in the structure
    // has to be considered for each of the three lists.
    TListaGeneratora& t = PortyEkranu().Listy[static_cast<size_t>(ListaGen::Trojkaty)];
    t.ZaznaczOknem = [](int32_t n) { return gtro::ZaznaczOknem(n, Wnetrze()); };
    t.PrzesunZaznaczone = gtro::PrzesunZaznaczone;
    t.RozciagnijZaznaczone = gtro::RozciagnijZaznaczone;
    t.KopiujZaznaczone = gtro::KopiujZaznaczone;
    t.UsunZaznaczone = gtro::UsunZaznaczone;
    t.RysujPodgladEdycji = [] { gtro::RysujPodgladEdycji(Polecenie()); };
    t.NajblizszyWierzcholek = gtro::NajblizszyWierzcholek;
}

void PolaczAdery()
{
    TPortyEkranu& e = PortyEkranu();
    e.DodajGSiaZPunktow = [](const std::array<TPunktXYZ, 4>& p, TWynikWpisu& w) {
        gsia::DodajGSiaZPunktow(p, w.Komunikat);
        // Success is recognised by the message itself, including its leading space. If the text in
        // gsia changes, this comparison must change with it, or an added grid is reported with Ok
        // 0.
        w.Ok = w.Komunikat == " Dodano siatkę" ? 1 : 0;
        Komunikat(w.Komunikat);
    };
    // gtro::DodajGTro gives no result that is used here, so Ok is 1 after each call.
    e.DodajGTro = [](const TPunktXYZ& a, const TPunktXYZ& b, const TPunktXYZ& c, const std::string& typ,
                     TWynikWpisu& w) {
        gtro::DodajGTro(a, b, c, typ);
        w.Ok = 1;
    };
    e.DodajGCen = [](const TGenCentrum& g, TWynikWpisu& w) {
        gcen::DodajGCen(g, w);
        wlpro.rGenCentra = 1;
    };
    // the values of the edit panel: "Siatka" ('S'), "Siatka węzeł linia" ('W'), "Siatka węzeł
    // łuk" ('V')
    auto poprzedni = e.DodajZWartosci;
    // The handler found at installation is captured by value, so it survives being replaced here.
    // Letters other than S, W and V go to it; if there was none, w stays as it was.
    e.DodajZWartosci = [poprzedni](char r, TWynikWpisu& w) {
        const TObiektEdytowany& o = ObiektEdytowany;
        if (r == 'S') {
            // The panel's angle is in radians and the grid takes degrees: 1.570796327 * 180 /
            // 3.141592654 gives 90.
            gsia::DodajGSiaZWartosci(o.P1.X, o.P1.Y, o.P1.Z, o.Rzedne[0].Indeks, o.PikLH, o.OdcLV,
                                     o.Kat * 180.0 / 3.141592654, w);
            wlpro.rGenSiatki = 1;
            return;
        }
        if (r == 'W') {
            gcen::DodajWezelLiniaZWartosci(o.P1, o.P2, o.P3, o.Rzedne, w);
            wlpro.rGenCentra = 1;
            return;
        }
        if (r == 'V') {
            // P2 contributes only its Z, as the second height. Both angles are passed on without
            // the conversion to degrees used for 'S'.
            gcen::DodajWezelLukZWartosci(o.P1, o.P1.Z, o.P2.Z, o.R, o.Kat, o.Kat2, o.P3, o.Rzedne, w);
            wlpro.rGenCentra = 1;
            return;
        }
        if (poprzedni)
            poprzedni(r, w);
    };
}

void PolaczFormy(QWidget& okno)
{
    FormyGeneratorow& f = Generatory();
    f.GSia = new TfGSia(&okno);
    f.GCen = new TfGCen(&okno);
    f.GTro = new TfGTro(&okno);
    f.Kszta = new TfKszta(&okno);
    f.GSia->ListaSiatka = [] { ListaSiatka(); };

    TPortyEkranu& e = PortyEkranu();
    // the editor of one object under a double click: grids 'S', centres 'C', triangles 'T',
    // central 'F' and linear 'H' shape functions
    auto poprzedni = e.EdytujObiekt;
    // The three generator forms write their message straight into k. The shape form keeps its
    // message in a member, so that is cleared before the call, or an earlier edit's text would be
    // returned, and copied to k afterwards.
    e.EdytujObiekt = [poprzedni](char r, int32_t i, std::string& k) {
        FormyGeneratorow& g = Generatory();
        switch (r) {
            case 'S': g.GSia->ZmianaDanych(i, k); return;
            case 'C': g.GCen->ZmianaDanych(i, k); return;
            case 'T': g.GTro->ZmianaDanych(i, k); return;
            case 'F':
                g.Kszta->Komunikat.clear();
                g.Kszta->EdytujKsztaCentralna(i);
                k = g.Kszta->Komunikat;
                return;
            case 'H':
                g.Kszta->Komunikat.clear();
                g.Kszta->EdytujKsztaLiniowa(i);
                k = g.Kszta->Komunikat;
                return;
            default: break;
        }
        if (poprzedni)
            poprzedni(r, i, k);
    };
    e.PokazFormeKsztaltu = [](bool centralna) {
        TfKszta* k = Generatory().Kszta;
        k->Komunikat.clear();
        k->NowaFunkcja(centralna);
        Komunikat(k->Komunikat);
    };
    e.DodajKsztaCentralna = [](const TFunkcjaKsztaltuCentralna& f) {
        std::string k;
        kszta::DodajKsztaCentralna(f, k);
        Komunikat(k);
    };
    TPortyPolecen& p = PortyPolecen();
    // Takes a number one higher than the form's index, so nr 3 edits index 2. EdytujObiekt passes
    // its index unchanged.
    p.EdytujFunkcjeKsztaltu = [](bool centralna, int32_t nr) {
        TfKszta* k = Generatory().Kszta;
        k->Komunikat.clear();
        if (centralna)
            k->EdytujKsztaCentralna(nr - 1);
        else
            k->EdytujKsztaLiniowa(nr - 1);
        Komunikat(k->Komunikat);
    };
}

void PolaczPolecenia()
{
    TPortyPolecen& p = PortyPolecen();
    // The command ports pass the value first and the message second, while gsia expects the
    // reverse, hence the lambdas.
    p.GenerujPROJ = [](double poziom, std::string& k) { gsia::GenerujPROJ(k, poziom); };
    p.GenerujTEREN = [](double poziom, std::string& k) { gsia::GenerujTEREN(k, poziom); };
    p.GenerujTerenTrasy = [](double h, std::string& k) { gsia::GenerujTerenTrasy(k, h); };
    p.FunkcjeKsztaltuTrasy = [](std::string& k) { gsia::FunkcjeKsztaltuTrasy(k); };
    // The window's hook is tested at each call, so it may be installed later than this one; until
    // then generation gets default-constructed settings.
    gsia::UstawieniaGenerowania() = [] {
        return OknoPolecen().UstawieniaGenerowania ? OknoPolecen().UstawieniaGenerowania()
                                                   : TUstawieniaFormyNMT{};
    };
    // "GL": every line band, arc band, grid, centre node and triangle, in this order
    PortyGeneratorowPROJ().DodajTrojkaty = [](float, float) {
        std::string k;
        // n adds up the counts returned by each generator: 40 from lines, 25 from arcs and two
        // grids of 50 give 165. The text left in k is not passed on, and neither float argument is
        // used.
        int32_t n = GenerujTrojkatyLinii(k);
        n += GenerujTrojkatyLukow(k);
        for (const TGenSiatka& g : GenSiatki)
            n += gsia::GenerujTrojkaty(g, 'P');
        for (const TGenCentrum& g : GenCentra)
            n += gcen::GenerujTrojkaty(g);
        for (const TGenTrojkat& t : GenTrojkaty)
            n += gtro::GenerujTrojkaty(t);
        return n;
    };
    RysunkiGeneratorow().Centra = [] { gcen::RysujCentra(); };
}

}  // namespace

// One instance for the whole program, created at first use. Its pointers are null until
// PolaczFormy has run, and the hooks use them without a test, so PolaczGeneratory must come before
// any of those hooks is called.
FormyGeneratorow& Generatory()
{
    static FormyGeneratorow f;
    return f;
}

// A second call would create another set of forms and chain the edit hooks onto their own earlier
// versions.
void PolaczGeneratory(QWidget& okno)
{
    PolaczListy();
    PolaczAdery();
    PolaczFormy(okno);
    PolaczPolecenia();
}

}  // namespace pelago::app
