// The data, pick, point, display, computation and surface groups of the command interpreter.
#include "pelago/app/polecenia_grupy.h"

#include <algorithm>
#include <cmath>

#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "pelago/app/model_okna.h"
#include "pelago/app/porty_polecen.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/ekran_wprowadz.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/nmt_typy.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/surfaces/gen_nmt.h"
#include "pelago/surfaces/proj.h"
#include "pelago/surfaces/warstwice.h"
#include "pelago/surfaces/zapytania.h"

namespace pelago::app {

namespace grupy {
// While this is null, Interp() falls back to the program's shared interpreter. The groups read
// TekstPolecenia and write ParametrPolecenia through it, so it must point to the interpreter that
// is running the line.
TPolecenia* interpreter = nullptr;
}  // namespace grupy

TOknoPolecen& OknoPolecen()
{
    // One record for the whole program. Its hooks may be empty, which is why the groups test a
    // hook before calling it.
    static TOknoPolecen o;
    return o;
}

namespace {

TPortyPolecen& P() { return PortyPolecen(); }
TPolecenia& Interp() { return grupy::interpreter ? *grupy::interpreter : Polecenia(); }

void Anuluj()
{
    // Without the hook nothing is cancelled, and the callers still go on to set their new mode.
    if (OknoGlowne().AnulujOperacje)
        OknoGlowne().AnulujOperacje();
}

std::string Aktywny(const char* nazwa)
{
    // The returned text is the answer of the words PP and TT; the other callers drop it and want
    // just the switch of surface.
    return OknoGlowne().UstawAktywnyTeren ? OknoGlowne().UstawAktywnyTeren(nazwa) : std::string{};
}

TTrybyOperacji& Tryby()
{
    // Stands in when no window has supplied its record, so the groups can set modes without a
    // test. It is static, so the returned reference stays valid and the values last between calls.
    static TTrybyOperacji zapas;
    return OknoPolecen().Tryby ? *OknoPolecen().Tryby : zapas;
}

// The number in brackets of the capital line as a whole number, with its default.
int32_t Numer(const std::string& slowo, int32_t domyslna)
{
    return Funkcje.TekstNaCalkowita(Funkcje.TekstWNawiasie(slowo), domyslna);
}

// The level of "WPRO(", "WTER(", "DPF(" read into the interpreter's parameter; false with the
// parser's error text as the message.
bool PoziomWNawiasie(std::string& komunikat, double& poziom)
{
    // Reads the line as typed, not the word in capitals. The result is stored in the interpreter
    // even when parsing fails, whereas poziom is written on success alone.
    PktOpisRRealSpr w;
    TTekstPolecenia::CzytajLiczbe(Interp().TekstPolecenia, w);
    Interp().ParametrPolecenia = w;
    if (!w.ok) {
        komunikat = w.blad;
        return false;
    }
    poziom = w.x;
    return true;
}

// A byte of any nonzero value counts as on and becomes 0; 0 becomes 1.
void Odwroc(uint8_t& b) { b = b ? 0 : 1; }

// Shows two decimals at least and four at most, so 1.5 is written with a trailing zero.
std::string Format4(double v) { return txt::FormatFloat("############0.00##", v); }

}  // namespace

// ---- 2. reading, deleting and exporting data ------------------------------------------------

void PoleceniaPliki(const SlowoPolecenia& s, std::string& k)
{
    // The tests are independent rather than an else chain. A word whose port is not installed
    // leaves the message empty, so the interpreter goes on offering the line to the later groups.
    const std::string& w = s.slowo;
    if ((w == "LXYZT" || w == "LWT") && P().WczytajDane) {
        // The reader takes no surface argument, so the target surface has to be made active before
        // the call.
        Aktywny("TEREN");
        P().WczytajDane(k);
    }
    if ((w == "LXYZP" || w == "LWP") && P().WczytajDane) {
        Aktywny("PROJ");
        P().WczytajDane(k);
    }
    if ((w == "PRZYKLADY" || w == "POKAZ") && OknoPolecen().OtworzPrzyklady)
        OknoPolecen().OtworzPrzyklady(k);
    if (w == "USUNMAPA")
        ZmienneProg.UsunMape(false, k);
    if ((s.p5 == "LNIW(" || w == "LNIW") && P().WczytajGNiwTARVO) {
        // Taken from the line as typed, because the word in capitals would change the letter case
        // of the name.
        std::string nazwa = Funkcje.TekstWNawiasie(Interp().TekstPolecenia);
        // Plain LNIW has no brackets and hands over an empty name, whatever the bracket reader
        // returned.
        if (w == "LNIW")
            nazwa.clear();
        P().WczytajGNiwTARVO(nazwa, k);
    }
    if (w == "LNXYRO" && P().WczytajNXYROTARVO)
        P().WczytajNXYROTARVO(k);
    if (w == "LNXY" && P().WczytajNXYTARVO)
        P().WczytajNXYTARVO(k);
    if (w == "USUNTT" || w == "USUNTTWSPALL") {
        Aktywny("TEREN");
        // The two words differ in the second flag alone, which is true for the form ending in
        // WSPALL.
        ZmienneProg.UsunDaneTerenTEREN(true, w == "USUNTTWSPALL", k);
    }
    if (w == "USUNPP" || w == "USUNPPWSPALL") {
        Aktywny("PROJ");
        ZmienneProg.UsunDaneTerenPROJ(true, w == "USUNPPWSPALL", k);
    }
    // Without brackets the fixed value -99999.0 is passed, so a typed "WPRO(-99999)" makes exactly
    // the same call.
    if (w == "WPRO" && P().GenerujPROJ)
        P().GenerujPROJ(-99999.0, k);
    if (s.p5 == "WPRO(" && P().GenerujPROJ) {
        double poziom = 0.0;
        // A level that cannot be read leaves the parser's error in k and generates nothing; the
        // 0.0 above is never used as a level.
        if (PoziomWNawiasie(k, poziom))
            P().GenerujPROJ(poziom, k);
    }
    if (w == "WTER" && P().GenerujTEREN)
        P().GenerujTEREN(-99999.0, k);
    if (s.p5 == "WTER(" && P().GenerujTEREN) {
        double poziom = 0.0;
        if (PoziomWNawiasie(k, poziom))
            P().GenerujTEREN(poziom, k);
    }
}

// ---- 3. pick modes, roundabouts, shape functions and screen edit commands --------------------

namespace {

// "URON", "ERON", "UROW", "EROW" and their numbered forms.
void Rondo(bool wielokat, bool edycja, int32_t n, std::string& k)
{
    // The caller must have tested the hook that these two flags select, since calling an empty
    // std::function throws.
    const auto& hook = wielokat ? (edycja ? P().EdytujRondoW : P().UsunRondoW)
                                : (edycja ? P().EdytujRondo : P().UsunRondo);
    // Numbers start at 1: with three roundabouts 1 to 3 reach the hook, 4 is answered as not
    // existing, and the -1 that stands for an unreadable number gets the first message.
    const int32_t ile = wielokat ? RondaW.Ilosc : Ronda.Ilosc;
    // a number outside the list is answered alike for editing and deleting
    if (n < 1)
        k = "Brak lub nieprawidłowy numer ronda";
    else if (n > ile)
        k = "Brak ronda o takim numerze.";
    else
        hook(n, k);
}

void RondoBezNumeru(bool wielokat, bool edycja, std::string& k)
{
    // The count decides: none gives a message, a single one is taken as number 1 without a pick,
    // and with more the user has to point at one.
    const int32_t ile = wielokat ? RondaW.Ilosc : Ronda.Ilosc;
    TTrybyOperacji& t = Tryby();
    if (ile == 0) {
        k = edycja ? "Brak rond do edycji" : "Brak rond do usunięcia";
    } else if (ile == 1) {
        if (edycja) {
            k = "Edycja rondo nr 1";
            // The editor's own message goes into m and is dropped, so the text set above stays the
            // answer; deleting hands over k itself.
            std::string m;
            (wielokat ? P().EdytujRondoW : P().EdytujRondo)(1, m);
        } else {
            (wielokat ? P().UsunRondoW : P().UsunRondo)(1, k);
        }
    } else {
        // a pick without cancelling the running operation
        if (wielokat)
            (edycja ? t.EdytujRondoW : t.UsunRondoW) = true;
        else
            (edycja ? t.EdytujRondo : t.UsunRondo) = true;
        k = "Edycja Rondo wskazanie.";
    }
}

// "EFC(n)" and "EFL(n)".
void EdycjaFunkcji(bool centralna, const std::string& slowo, std::string& k)
{
    // Set first as the answer for success; the two refusals below overwrite it.
    k = centralna ? "Edycja funkcji kształtu (centralna)." : "Edycja funkcji kształtu (liniowa).";
    // A number that cannot be read becomes 1 for the central functions, so the first one is
    // edited, but -1 for the linear ones, which the next test refuses.
    const int32_t n = Numer(slowo, centralna ? 1 : -1);
    const int32_t ile = centralna ? FunkcjeCentralne.Ilosc : FunkcjeLiniowe.Ilosc;
    if (n < 1) {
        k = "Brak lub nieprawidłowy numer funkcji";
        return;
    }
    if (n > ile) {
        k = "Brak funkcji o takim numerze.";
        return;
    }
    if (centralna)
        EdFunkcjaCentralna = FunkcjeCentralne[n - 1];
    else
        EdFunkcjaLiniowa = FunkcjeLiniowe[n - 1];
    // The chosen function is put into the editor's global before the editor is called. The list
    // counts from 0 and the commands from 1: "EFC(2)" takes element 1 and passes the number 2.
    P().EdytujFunkcjeKsztaltu(centralna, n);
}

}  // namespace

void PoleceniaWskazania(const SlowoPolecenia& s, std::string& k)
{
    // Copies, because the short forms EFC and EFL are rewritten further down.
    std::string w = s.slowo;
    std::string p4 = s.p4;
    // cancels the running operation, then the record of the modes
    auto A = []() -> TTrybyOperacji& {
        // The cancel has to run before the mode is set; run afterwards, it would end the operation
        // just started.
        Anuluj();
        return Tryby();
    };
    if (w == "WGS") {
        A().LicznikWGS = 0;
        // The drawing switches are set to 1, not toggled as in PoleceniaWidok, so starting a pick
        // cannot hide the generators.
        wlpro.rGeneratory = 1;
        wlpro.rGenSiatki = 1;
        k = "Wskazanie siatka";
    }
    if (w == "WGT") {
        A().LicznikWGT = 0;
        wlpro.rGeneratory = 1;
        wlpro.rGenTrojkaty = 1;
        k = "Wskazanie trojkat projektowany";
    }
    // The argument A().LicznikWGL is evaluated before this body runs, so the old operation is
    // cancelled before the counter and the element word are written. Several words share a
    // counter, and SlowoElementu tells their sequences apart.
    auto sekwencja = [&](int32_t& licznik, int32_t start, const char* rodzaj) {
        licznik = start;
        Tryby().SlowoElementu = rodzaj;
    };
    if (w == "WGL") {
        // The WGL counter starts at 1 and the WGA counter at 0.
        sekwencja(A().LicznikWGL, 1, "GLIN");
        wlpro.rGeneratory = 1;
        k = "Wskazanie linia";
    }
    if (w == "WGA") {
        sekwencja(A().LicznikWGA, 0, "GLUK");
        wlpro.rGeneratory = 1;
        wlpro.rGenLuki = 1;
        k = "Wskazanie luk";
    }
    if (w == "WA3") {
        A().LicznikWA3 = 0;
        wlpro.rGeneratory = 1;
        wlpro.rGenLuki = 1;
        k = "Wskazanie luk, 3 punkty.";
    }
    if (w == "WGC") {
        // Same counter as WGA; the element word GCEN instead of GLUK marks the difference.
        sekwencja(A().LicznikWGA, 0, "GCEN");
        wlpro.rGeneratory = 1;
        wlpro.rGenCentra = 1;
        k = "Wskazanie centrum (węzeł).";
    }
    if (w == "WGC2") {
        sekwencja(A().LicznikWGL, 1, "GCNL");
        wlpro.rGeneratory = 1;
        k = "Wskazanie centrum (węzeł).";
    }
    if (w == "ODL") {
        // Measuring borrows the line sequence under its own element word and leaves the drawing
        // switches alone, since no generator is added.
        sekwencja(A().LicznikWGL, 1, "ODL");
        k = "Odleglość..";
    }
    if (w == "DRON" && P().EdytujRondo) {
        A().DodajRondo = true;
        k = "Dodaj rondo.";
    }
    // The -1 makes a missing or unreadable number fail the range test in Rondo.
    if (s.p5 == "ERON(" && P().EdytujRondo)
        Rondo(false, true, Numer(w, -1), k);
    if (s.p5 == "URON(" && P().UsunRondo)
        Rondo(false, false, Numer(w, -1), k);
    if (w == "URON" && P().UsunRondo)
        RondoBezNumeru(false, false, k);
    if (w == "ERON" && P().EdytujRondo)
        RondoBezNumeru(false, true, k);
    if (w == "DROW" && P().NoweRondoW) {
        std::string odp = "4";
        // Asked before A() is called, so declining the question leaves the running operation as it
        // was.
        if (Wartosci().ZapytajTekst("Podaj ilość załomów min. 4 max.8.", odp, "Dodaj rondo wielokąt")) {
            A().LicznikRondaW = 0;
            // The answer is forced into 4 to 8: "12" gives 8, "2" gives 4, and text that is no
            // number gives 4.
            P().NoweRondoW(std::clamp(Funkcje.TekstNaCalkowita(odp, 4), 4, 8));
            k = "Dodaj rondo wielokąt.";
        } else {
            k = "Anulowano dodawanie ronda";
        }
    }
    if (s.p5 == "UROW(" && P().UsunRondoW)
        Rondo(true, false, Numer(w, -1), k);
    if (w == "UROW" && P().UsunRondoW)
        RondoBezNumeru(true, false, k);
    if (w == "EROW" && P().EdytujRondoW)
        RondoBezNumeru(true, true, k);
    if (s.p5 == "EROW(" && P().EdytujRondoW)
        Rondo(true, true, Numer(w, -1), k);
    if (w == "DFC") {
        A().FunkcjaCentralna = true;
        k = "Dodaj funkcje kształtu (centralna).";
    }
    if (w == "EFC" && P().EdytujFunkcjeKsztaltu) {
        // Plain EFC becomes the numbered form for function 1. p4 must change too, because the next
        // test looks at p4 and not at w; for the same reason the rewrite stands before that test.
        w = "EFC(1)";
        p4 = "EFC(";
    }
    if (p4 == "EFC(" && P().EdytujFunkcjeKsztaltu)
        EdycjaFunkcji(true, w, k);
    if (w == "DFL") {
        A().FunkcjaLiniowa = true;
        k = "Dodaj funkcje kształtu (liniowa).";
    }
    if (w == "EFL" && P().EdytujFunkcjeKsztaltu) {
        w = "EFL(1)";
        p4 = "EFL(";
    }
    if (p4 == "EFL(" && P().EdytujFunkcjeKsztaltu)
        EdycjaFunkcji(false, w, k);

    // Looks at the message, not at the word, so a refusal also turns the snaps on. It stands
    // before the edit commands, so CO, DEL, MO, MTR and ST do not turn them on by themselves.
    if (txt::Length(k) >= 2)
        model::UstawWlaczona(model::Pomoc::Snapy, true);

    auto edycja = [&](const char* polecenie) {
        Anuluj();
        // The answer comes from the hook. Without it the running operation is cancelled all the
        // same, but k stays empty and the line passes on to the later groups.
        if (OknoPolecen().UstawPolecenieEdycji)
            k = OknoPolecen().UstawPolecenieEdycji(polecenie);
    };
    if (w == "CO")
        edycja("COPY");
    if (w == "DEL")
        edycja("DEL");
    if (w == "MO")
        edycja("MOVE");
    if (w == "MTR")
        edycja("MOVETRASA");
    if (w == "ST")
        edycja("STRETCH");

    // Placed last so that it covers the picks and the edit commands alike: both work with PROJ as
    // the active surface. The aids are shown again after the snaps may have changed.
    if (txt::Length(k) >= 2) {
        Aktywny("PROJ");
        if (OknoPolecen().PokazPomoce)
            OknoPolecen().PokazPomoce();
    }
}

// ---- 4. side panel and point modes ------------------------------------------------------------

void PoleceniaPunkty(const SlowoPolecenia& s, std::string& k)
{
    const std::string& w = s.slowo;
    struct Panel {
        const char* slowo;
        const char* rodzaj;
        const char* komunikat;
    };
    // The middle text is handed to OtworzPanelEdycji to name the kind of panel, and the last one
    // is the answer in the history.
    static const Panel panele[] = {
        {"DSL", "Siatka oś", "Dodaj siatkę os."},
        {"DSI", "Siatka", "Dodaj siatkę."},
        {"DSA", "Siatka łuk", "Dodaj siatkę luk."},
        {"DWA", "Siatka węzeł łuk", "Dodaj siatkę wezel luk."},
        {"DWL", "Siatka węzeł linia", "Dodaj siatkę wezel linia."},
        {"DPD", "Punkt proj. domiar", "Dodaj punkt PROJ. domiarowy."},
        {"DPW", "Punkt proj.", "Dodaj punkt PROJ. współrzędne."},
    };
    auto panel = [&](const Panel& p) {
        // Without the panel hook the word is not taken, and the running operation is not cancelled
        // either.
        if (w != p.slowo || !P().OtworzPanelEdycji)
            return;
        Anuluj();
        P().OtworzPanelEdycji(p.rodzaj);
        k = p.komunikat;
    };
    for (const Panel& p : panele)
        panel(p);
    using Flaga = bool TTrybyOperacji::*;
    // The pointer to member lets one helper set any bool of the mode record. These modes need no
    // port, so their words are answered even when no window is connected.
    auto tryb = [&](const char* slowo, Flaga f, const char* komunikat) {
        if (w != slowo)
            return;
        // Cancel first, then set the flag, as in PoleceniaWskazania.
        Anuluj();
        Tryby().*f = true;
        k = komunikat;
    };
    tryb("EPW", &TTrybyOperacji::EdytujPunktW, "Edycja punkt proj. współrzędne");
    tryb("EPT", &TTrybyOperacji::EdytujPunktT, "Edycja punkt teren.");
    tryb("EPD", &TTrybyOperacji::EdytujPunktD, "Edycja punkt proj. domiar");
    panel({"DPT", "Punkt teren", "Dodaj punkt TEREN."});
    tryb("WPT", &TTrybyOperacji::WprowadzPunktyTEREN, "Dodawanie punkt terenu.");
    tryb("UPW", &TTrybyOperacji::UsunPunktW, "Usun punkt współrzędne PROJ");
    tryb("UPD", &TTrybyOperacji::UsunPunktD, "Usun punkt domiar PROJ");
    tryb("UPT", &TTrybyOperacji::UsunPunktT, "Usun punkt TEREN.");
    tryb("DLU", &TTrybyOperacji::DodajLinieUzyt, "Dodaj linię nieciągłości użytkownika.");
    tryb("ULU", &TTrybyOperacji::UsunLinieUzyt, "Usun linię nieciągłości użytkownika.");
    // ULU needs a second flag. It is set after tryb has run, because the cancel inside tryb comes
    // before the new mode and could clear it.
    if (w == "ULU")
        Tryby().WskazLinie = true;
}

// ---- 5. display switches ------------------------------------------------------------------------

void PoleceniaWidok(const SlowoPolecenia& s, std::string& k)
{
    const std::string& w = s.slowo;
    struct Przelacznik {
        const char* slowo;
        uint8_t* bajt;
        const char* komunikat;
    };
    // Some words share a byte: RYT and RRT both flip rT.rRzeTerPP, so typing one after the other
    // restores the first state.
    const Przelacznik przelaczniki[] = {
        {"RYT", &rT.rRzeTerPP, "Włącz/Wyłącz rysowanie punktów TERENU przekroje."},
        {"RYP", &rT.rRzeProjPP, "Włącz/Wyłącz rysowanie punktów PROJ przekroje."},
        {"RSPOL", &rT.rPolowki, "Włącz/Wyłącz rysowanie schemat połówki."},
        {"RBA", &wlpro.rBaza, "Włącz/wyłącz rysowanie baza domiarowa"},
        {"RFK", &wlpro.rFunkcjeKsztaltu, "Włącz/wyłącz rysowanie funkcji"},
        {"RNA", &wlP.Przelaczniki[3], "Włącz/Wyłącz nasyp"},
        {"RWY", &wlP.Przelaczniki[4], "Włącz/Wyłącz wykop"},
        {"RDOM", &wlP.Przelaczniki[1], "Włącz/Wyłącz punkty PROJ domiar."},
        {"RWSP", &wlP.Przelaczniki[0], "Włącz/Wyłącz punkty PROJ współrzędne."},
        {"RPP", &rT.rSchemPP, "Włącz/wyłącz rysowanie przekroje (na trasie)."},
        {"RGEN", &wlpro.rGeneratory, "Wyłącz/Włącz obiekty generowanie"},
        {"RRP", &rT.rSpadkiOpis, "Włącz/Wyłącz pik. rampy."},
        {"RKR", &rT.rKrawezniki, "Włącz/Wyłącz krawężniki."},
        {"RSP", &rT.rSpadki, "Włącz/Wyłącz rampy."},
        {"RTN", &rT.rTerenNiw, "Włącz/Wyłącz rysowanie punktów terenu niwelety"},
        {"RBAZA", &wlpro.rBaza, "Włącz/Wyłącz baza domiarowa"},
        // the further words of the help list: the edge scheme is the kerb layer, the inlets are
        // the junction generators, the vertex roundings the arc descriptions, the profile
        // levels the terrain line along the profile, rnas and rwyk the long forms of rna and rwy
        {"RSK", &rT.rKrawezniki, "Włącz/Wyłącz schemat krawędzi."},
        {"RWL", &wlpro.rGenCentra, "Włącz/Wyłącz rysowanie wlotów (węzły)."},
        {"RWZ", &rT.rLukiOpis, "Włącz/Wyłącz rysowanie wyokrągleń załomów."},
        {"RRN", &rT.rTerenNiw, "Włącz/Wyłącz rysowanie rzędnych niwelety."},
        {"RRT", &rT.rRzeTerPP, "Włącz/Wyłącz rzędne przekrojów TEREN."},
        {"RNAS", &wlP.Przelaczniki[3], "Włącz/Wyłącz nasyp"},
        {"RWYK", &wlP.Przelaczniki[4], "Włącz/Wyłącz wykop"},
    };
    for (const Przelacznik& p : przelaczniki) {
        // The loop does not stop at a match, so a word may stand in the table once; a second row
        // with the same word and byte would flip it back.
        if (w == p.slowo) {
            Odwroc(*p.bajt);
            k = p.komunikat;
        }
    }
    if (s.p5 == "GRID(" || s.p5 == "SIAT(") {
        PktOpisRRealSpr a;
        // Read from the typed line, where a comma in the brackets is a decimal separator:
        // "GRID(2,5)" sets a step of 2.5. On an error the grid keeps its step and state.
        TTekstPolecenia::CzytajLiczbe(Interp().TekstPolecenia, a);
        Interp().ParametrPolecenia = a;
        if (!a.ok) {
            k = a.blad;
        } else {
            // Zero, negative and tiny steps are raised to 0.01, so the grid step stays positive.
            const float krok = std::max(static_cast<float>(a.x), 0.01f);
            // The step is stored before the grid is switched on and the aids are shown, so the
            // display does not see the old step.
            model::UstawKrokSiatki(krok);
            model::UstawWlaczona(model::Pomoc::Siatka, true);
            if (OknoPolecen().PokazPomoce)
                OknoPolecen().PokazPomoce();
            k = "Siatka włączona l=" + txt::FormatFloat("############0.##", krok);
        }
    }
}

// ---- 6. computations ------------------------------------------------------------------------------

void PoleceniaObliczenia(const SlowoPolecenia& s, std::string& k)
{
    const std::string& w = s.slowo;
    if (w == "GENP" || w == "GENT") {
        const bool proj = w == "GENP";
        // The surface is made active first because GenerujAKTYWNY works on the active one; the
        // letter passed below has to agree with it.
        Aktywny(proj ? "PROJ" : "TEREN");
        // Without the settings hook the generation runs with the default values of the record.
        const TUstawieniaFormyNMT u =
            OknoPolecen().UstawieniaGenerowania ? OknoPolecen().UstawieniaGenerowania() : TUstawieniaFormyNMT{};
        k = GenNMT.GenerujAKTYWNY(proj ? 'P' : 'T', u);
    }
    // The check receives its surface as a letter and does not change the active one.
    if (w == "SPRT" || w == "SPRP")
        GenNMT.SprawdzenieNMT(w == "SPRT" ? 'T' : 'P', false, k);
    if (w == "OBLWAR")
        ObliczWarstwice(k);
    if (w == "OBL" && P().ObliczTroj2Z) {
        double t1 = 0.0, t2 = 0.0;
        P().ObliczTroj2Z(k, t1, t2);
        // The two times go to the log and not into k, which keeps the answer given by the
        // computation.
        if (OknoGlowne().KomunikatLog)
            OknoGlowne().KomunikatLog("Czas gen. trój2z = " + Format4(t1) + "[s]  obl.ALL = " + Format4(t2) + "[s]");
    }
    if (w == "GT" && P().PokazGenerowaniePROJzTrasy) {
        // GT opens the window for this generation, while GPT and GPTS below start it directly and
        // differ in the first argument, 0 or 1.
        P().PokazGenerowaniePROJzTrasy();
        k = "Generowanie PROJ z trasy, połówek i niwelety";
    }
    if (w == "GPT" && P().GenerujPROJzTrasy)
        P().GenerujPROJzTrasy(0, k);
    if (w == "GPTS" && P().GenerujPROJzTrasy)
        P().GenerujPROJzTrasy(1, k);
    if (w == "GL") {
        dPROJ.DodajTrojkatyGeneratorow(k, 2.0f, 2.0f);
    }
    struct Przekroje {
        const char* slowo;
        bool teren, proj, lista;
    };
    // The flags are terrain, design and list: OBLPPTL computes the terrain sections with the list,
    // OBLPP both surfaces without it. Whole words are compared, so OBLPPT does not also run OBLPP.
    static const Przekroje przekroje[] = {
        {"OBLPPT", true, false, false}, {"OBLPPP", false, true, false}, {"OBLPP", true, true, false},
        {"OBLPPTL", true, false, true}, {"OBLPPPL", false, true, true}, {"OBLPPL", true, true, true},
    };
    for (const Przekroje& p : przekroje)
        if (w == p.slowo && P().ObliczPrzekroje)
            P().ObliczPrzekroje(p.teren, p.proj, p.lista, k);
    if (w == "RYSPP" && OknoPolecen().WlaczTrybArkuszy)
        OknoPolecen().WlaczTrybArkuszy(k);
    if (w == "OBLNT" || w == "OBLNTE") {
        TWynikWpisu r;
        ObliczTerenNiweletyTrasa(w == "OBLNTE" ? 1 : 0, r);
        // The message is taken over as it is; if it is empty, the line counts as unanswered and
        // goes on to the later groups.
        k = r.Komunikat;
    }
}

// ---- 7. surfaces --------------------------------------------------------------------------------

void PoleceniaTeren(const SlowoPolecenia& s, std::string& k)
{
    const std::string& w = s.slowo;
    TTrybyOperacji& t = Tryby();
    // While this mode is on, any line that reaches this part is treated as a new surface type and
    // passed as typed, with its letter case. Lines answered by an earlier group do not get here,
    // so their words keep working during the mode.
    if (t.ZmianaNawierzchni && P().ZmienTypNawierzchni)
        k = P().ZmienTypNawierzchni(model::AktywnyTeren() != 2, Interp().TekstPolecenia);
    if ((w == "ZNT" || w == "ZNP") && P().ZmienTypNawierzchni) {
        const bool proj = w == "ZNP";
        Anuluj();
        Aktywny(proj ? "PROJ" : "TEREN");
        // Counted after the switch of surface above, so that the count belongs to the surface
        // named by the word.
        const bool sa = NMT.IloscTrojkatow >= 1;
        // Assigned in both cases: without triangles the mode is off and later lines are not read
        // as surface types.
        Tryby().ZmianaNawierzchni = sa;
        if (sa) {
            const std::string typ = proj ? wlP.TypDomyslny : wlT.TypDomyslny;
            // The hint has 63 characters, so a first part cut to 63 leaves room for all of it
            // within 126. The fixed opening takes 38, which leaves 25 for the type name.
            k = txt::Copy("Zmiana nawierzchni trójkątów TEREN na " + typ, 1, 63) +
                "   (aby zmienić wprowadź nowy typ nawierzchni do pola poleceń.)";
            k = txt::Copy(k, 1, 126);
        } else {
            k = "Brak trójkątów (zmiana nawierzchni jest możliwa przy min. 1 trójkącie).";
        }
    }
    if (w == "AUM") {
        const bool on = !model::Wlaczona(model::Pomoc::AutoUzupelnianie);
        // The new state is kept in a local so that the stored value and the answer below agree.
        model::UstawWlaczona(model::Pomoc::AutoUzupelnianie, on);
        if (OknoPolecen().PokazPomoce)
            OknoPolecen().PokazPomoce();
        k = on ? "AutoUzupełnianie terenu istniejącego włączone." : "AutoUzupełnianie terenu istniejącego wyłączone.";
    }
    if (w == "ZZ") {
        Anuluj();
        Tryby().PodgladPrzekroju = true;
        k = "Podglad przekrój";
    }
    if (w == "PP" || w == "TT") {
        Anuluj();
        // The answer is the hook's own text; without the hook it is empty and the line passes on.
        k = Aktywny(w == "PP" ? "PROJ" : "TEREN");
    }
    if (w == "UTR") {
        Anuluj();
        // Set after the cancel, so that the new mode is the one left running.
        Tryby().UsunTrojkat = true;
        k = "Usun trójkąt.";
    }
    if (w == "EKSP_PP" && P().EksportPrzekrojeDXF) {
        // Export needs the sheet mode, which RYSPP switches on. A missing hook counts as the mode
        // being off, so the refusal is given then too.
        if (OknoPolecen().TrybArkuszy && OknoPolecen().TrybArkuszy())
            P().EksportPrzekrojeDXF(k);
        else
            k = " Eksport przekroi możliwy tylko w trybie wyświetlania arkuszy (menu Pliki/Tryb rysowania porzekroje)";
    }
}

}  // namespace pelago::app
