/*
 * Routes the plan view's mouse and command events to EkranT and fills the hook tables through
 * which the plan code reaches dialogs, settings, sections and the profile. Most hooks hold a
 * reference to the main window, so its destruction has to clear them. Global form pointers and
 * optional window hooks are tested when a hook runs rather than at wiring, so they may be set
 * later. The dialogs are modal, and the plan is redrawn after those that can change its look.
 */
#include "tarvo2/app/plan_polaczenia.h"


#include <memory>

#include "common/platform/dialogs.h"
#include "tarvo2/app/dialogi.h"
#include "tarvo2/app/formularze.h"
#include "tarvo2/app/master.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/plan_stan.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/profile/niweleta_obl.h"
#include "tarvo2/profile/parsery.h"
#include "tarvo2/route/plan_ekran.h"
#include "tarvo2/route/plan_polaczenia.h"
#include "tarvo2/route/plan_rysuj.h"
#include "tarvo2/route/ui/opcje_forma.h"
#include "tarvo2/route/ui/parametry_forma.h"
#include "tarvo2/route/ui/skarpy_forma.h"
#include "tarvo2/route/trasa_tabela.h"
#include "tarvo2/route/ui/trasa_forma.h"
#include "tarvo2/route/ui/zalom_forma.h"
#include "tarvo2/sections/lista_pp.h"
#include "tarvo2/sections/obl_pp.h"

namespace tarvo2::app {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Uses the shared form if it exists, otherwise a temporary one that lives until return. At most
// five values can be asked: with seven labels n is 5, while wartosci grows to seven and its last
// two entries are never shown. Returns false on cancel, leaving the passed texts as they were.
bool Wprowadz(TMaster& m, const std::string& pytanie, const std::vector<std::string>& etykiety,
              std::vector<std::string>& wartosci)
{
    std::unique_ptr<TfWprowadz> wlasny;
    TfWprowadz* f = fWprowadz;
    if (!f) {
        wlasny = std::make_unique<TfWprowadz>(&m);
        f = wlasny.get();
    }
    const int n = static_cast<int>(std::min<size_t>(etykiety.size(), 5));
    // Callers may pass fewer starting values than labels; the added entries are empty, so the
    // indexing below stays in range.
    wartosci.resize(etykiety.size());
    QLineEdit* pola[5] = {f->E_dana1, f->E_dana2, f->E_dana3, f->E_Dana4, f->E_Dana5};
    QLabel* opisy[5] = {f->L_opis1, f->L_opis2, f->L_opis3, f->L_opis4, f->L_opis5};
    for (int i = 0; i < n; ++i) {
        opisy[i]->setText(Q(etykiety[i]));
        pola[i]->setText(Q(wartosci[i]));
    }
    f->Pytanie->setText(Q(pytanie));
    // The shared form keeps its state between questions, so an earlier tick is cleared here.
    f->CB_Opcja1->setChecked(false);
    f->PokazPola(n, false);
    if (!plat::IsYes(f->exec()))
        return false;
    for (int i = 0; i < n; ++i)
        wartosci[i] = pola[i]->text().toStdString();
    return true;
}

// The slope definitions form from the plan's command, the menu item and the tool button; the
// rebuild of the slope strokes for the route computation, the project reader and "OBLSK".
// The menu item and the tool button switch the slope preview off and open the form only over
// a valid route; the plan's command opens it as it is.
void PolaczSkarpy(TMaster& m)
{
    auto skarpy = [&m] {
        if (!fSkarpy)
            return;
        fSkarpy->exec();
        m.Przerysuj(kStronaPlan);
        m.UstawDostepnosc();
    };
    PolaczeniaEkranuT.Skarpy = skarpy;
    auto zMenu = [skarpy] {
        // Cleared before the route test, so the preview stays off even when the form is refused.
        kTrasa.PodgladSkarp = false;
        if (DaneUstawieniaTrasy.TrasaPoprawna == 0) {
            plat::Questions().ShowMessage(
                "Do generowania skarp niezbędna jest prawidłowo opisana trasa!");
            return;
        }
        skarpy();
    };
    m.PolaczAkcje("M_Skarpy", zMenu);
    m.PolaczAkcje("TB_TrasaSkarpy", zMenu);
    // Looks at fSkarpy on each call, so strokes can be rebuilt with or without the form. The local
    // lambda skarpy does not hide the namespace of the same name, because a name before :: is
    // looked up only among namespaces and types.
    auto przelicz = [] {
        if (fSkarpy)
            fSkarpy->PrzeliczKreskiSkarp();
        else
            skarpy::PrzeliczKreskiSkarp();
    };
    PolaczeniaEkranuT.PrzeliczKreskiSkarp = przelicz;
    PolaczeniaTrasy.PrzeliczKreskiSkarp = przelicz;
}

}  // namespace

void PokazTabeleTrasy(TMaster& m)
{
    kTrasa.PodgladSkarp = false;
    // A stack object with a parent is fine in Qt: its destructor detaches it from the window
    // before the window could delete it.
    TfTrasa d(&m);
    d.KomunikatPlanu = [&m](const std::string& t) { m.Komunikat(t); };
    d.UstawRozmiarCzcionki(m.Ustawienia.hFontGlobal, m.Ustawienia.dxTabGlobal);
    d.exec();
    m.Przerysuj(kStronaPlan);
    m.UstawDostepnosc();
}

void PolaczEkranPlanu(TMaster& m)
{
    // PolaczPlan has already filled other members of this same view, so handlers are assigned one
    // by one; replacing the whole object would lose them.
    auto& v = m.Widoki[kStronaPlan];
    v.RuchMyszy = [](int32_t x, int32_t y) { EkranT.RuchMyszy(x, y); };
    v.NacisniecieMyszy = [](int32_t x, int32_t y) { EkranT.NacisniecieMyszy(x, y); };
    v.InfoKursor = [](int32_t x, int32_t y) { EkranT.InfoKursor(x, y); };
    v.InfoPrzekroj = [](int32_t x, int32_t y) { EkranT.InfoPrzekroj(x, y); };
    v.PokazPrzekroj = [](int32_t x, int32_t y) { EkranT.PokazPrzekroj(x, y); };
    v.Edytuj = [](int32_t x, int32_t y) { EkranT.EdytujZalom(x, y); };
    v.KasujTryby = [] { ZmienneProg.KasujTrybyT(); };

    // the plan's command line
    v.WykonajPolecenie = [](const std::string& linia) { EkranT.WykonajPolecenie(linia); };

    TPolaczeniaEkranuT& h = PolaczeniaEkranuT;
    // the plan code keeps no hook into a window that is gone
    QObject::connect(&m, &QObject::destroyed, [] {
        // The window's own part is already destroyed when this runs, so the lambda captures
        // nothing. Resetting the whole table also covers Skarpy from PolaczSkarpy; a window hook
        // added to another table needs its own line here.
        PolaczeniaEkranuT = {};
        PolaczeniaTabeliTrasy.PokazZalom = nullptr;
        PolaczeniaTrasy.PrzeliczKreskiSkarp = nullptr;
    });
    h.Komunikat = [&m](const std::string& t) { m.OdpowiedzPolecenia(kStronaPlan, t); };
    h.Wprowadz = [&m](const std::string& p, const std::vector<std::string>& e,
                      std::vector<std::string>& w) { return Wprowadz(m, p, e, w); };
    // wartosc is both the proposed text and the result; cancel leaves it untouched.
    h.PytanieWprowadz = [&m](const std::string& pytanie, std::string& wartosc) {
        std::unique_ptr<TPytanieWprowadz> wlasny;
        TPytanieWprowadz* f = PytanieWprowadz;
        if (!f) {
            wlasny = std::make_unique<TPytanieWprowadz>(&m);
            f = wlasny.get();
        }
        f->Pytanie->setText(Q(pytanie));
        f->E_opis->setText(Q(wartosc));
        if (!plat::IsYes(f->exec()))
            return false;
        wartosc = f->E_opis->text().toStdString();
        return true;
    };
    // An invalid profile leaves rzedna untouched, but a failed station still writes it, so the
    // caller must rely on the returned flag.
    h.RzednaNiwelety = [](double pik, double& rzedna) {
        if (!wlNiw.Poprawna)
            return false;
        WynikRzednej w;
        RzednaNiweletyGlownej(w, pik);
        rzedna = w.Rzedna;
        return w.Poprawna;
    };
    // the vertex dialog, from the plan and from the route table
    auto zalom = [&m](int32_t n) {
        if (!fTZalom)
            return;
        // Opens over the vertex dialog and redraws the plan at once, so changed options show while
        // that dialog is still open.
        fTZalom->PokazOpcje = [&m] {
            TOpcjeT d(&m);
            d.exec();
            m.Przerysuj(kStronaPlan);
        };
        // The vertex is loaded first because exec blocks until the dialog closes.
        fTZalom->PokazZalom(n);
        fTZalom->exec();
        m.Przerysuj(kStronaPlan);
    };
    h.EdytujZalom = zalom;
    // the design parameters on a page (-1: the page last shown)
    auto parametry = [&m](int32_t strona) {
        if (!fTrasaParametry)
            return;
        kTrasa.PodgladSkarp = false;
        fTrasaParametry->TabelaSpadkow = [] { EkranT.TabelaSpadkowRamp(); };
        // The form is reused, so skipping this for -1 keeps its last page; the widening command
        // passes 1 and the ramps command 2.
        if (strona >= 0)
            fTrasaParametry->Pages->setCurrentIndex(strona);
        fTrasaParametry->exec();
        m.Przerysuj(kStronaPlan);
        m.UstawDostepnosc();
    };
    h.Parametry = parametry;
    m.PolaczAkcje("TB_TrasaParametry", [parametry] { parametry(-1); });
    m.PolaczAkcje("M_Poszerzenia", [parametry] { parametry(1); });
    m.PolaczAkcje("M_RampyiSpadki", [parametry] { parametry(2); });
    PolaczeniaTabeliTrasy.PokazZalom = zalom;
    PolaczSkarpy(m);
    h.PokazPrzekroj = [&m](int32_t indeks) {
        // Stored before the page switch, so that the switch and the list refresh already find the
        // new section current.
        NrBiezacegoPP = indeks;
        m.PC_Glowny->setCurrentIndex(kStronaPrzekroje);
        if (m.OdswiezListePP)
            m.OdswiezListePP();
        m.UstawDostepnosc();
    };
    h.PokazOpcje = [&m] {
        TOpcjeT d(&m);
        d.exec();
        m.Przerysuj(kStronaPlan);
    };
    h.TabelaTrasy = [&m] { PokazTabeleTrasy(m); };
    h.ObliczPrzekroje = [](bool raport) {
        WynikObliczenPP w;
        OblPP.ObliczPrzekroje(raport ? 1 : 0, w);
    };
    h.ZoomWszystko = [&m] { m.ZoomWszystko(); };
    // Settings files are numbered from 1: nr 3 reads PlikUst[2], while 0 or 6 gives an empty
    // string.
    h.PlikUstawien = [&m](int32_t nr) {
        return nr >= 1 && nr <= 5 ? m.Ustawienia.PlikUst[nr - 1] : std::string();
    };
    h.OdczytajUstawienia = [&m](int32_t nr, bool wszystko) {
        if (!m.OdczytajUstawienia || nr < 1 || nr > 5)
            return std::string();
        // The flags go in the order profile, route, sections: route settings are read every time,
        // the other two only with wszystko.
        return m.OdczytajUstawienia(m.Ustawienia.PlikUst[nr - 1], wszystko, true, wszystko);
    };
    h.DodajPrzekroj = [&m](double pik) {
        const listapp::WynikPP w = listapp::DodajPrzekroj(pik);
        if (m.OdswiezListePP)
            m.OdswiezListePP();
        // An empty string means success; the list is refreshed in either case.
        return w.Ok ? std::string() : w.Komunikat;
    };
    h.UsunPrzekroj = [&m](int32_t indeks) {
        listapp::UsunPrzekroj(indeks);
        if (m.OdswiezListePP)
            m.OdswiezListePP();
    };
    h.ListaPrzekrojow = [&m] {
        if (m.PokazListePrzekrojow)
            m.PokazListePrzekrojow();
    };
    h.ZmienStrone = [&m](int32_t strona) { m.PC_Glowny->setCurrentIndex(strona); };
    h.CzytajLiczbe = [](const std::string& linia, double& liczba, bool& ok, std::string& blad) {
        PktOpisRRealSpr w;
        TEkranNParsery::CzytajLiczbe(linia, w);
        // The number is copied out even when parsing failed, so ok must be tested before liczba is
        // used.
        liczba = w.x;
        ok = w.Ok;
        blad = w.Blad;
    };
}

}  // namespace tarvo2::app
