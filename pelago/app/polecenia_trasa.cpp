// The route, profile and half-section group and the developer group of the command interpreter.
#include <algorithm>
#include <cmath>

#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "pelago/app/polecenia_grupy.h"
#include "pelago/app/porty_polecen.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/ekran_wprowadz.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/niweleta_obl.h"
#include "pelago/core/nmt_typy.h"
#include "pelago/core/raporty_trasy.h"
#include "pelago/core/zmienne.h"
#include "pelago/surfaces/gen_nmt.h"

namespace pelago::app {

namespace grupy {
extern TPolecenia* interpreter;
}  // namespace grupy

// One clipboard for the whole program, created on first use with both indices at -1, so the mouse
// pick and the commands below see the same values.
TSchowekTrojkatow& SchowekTrojkatow()
{
    static TSchowekTrojkatow s;
    return s;
}

namespace {

TPortyPolecen& P() { return PortyPolecen(); }
// The registered interpreter, or the global one while nothing has been registered. The command
// text is read from it and the parsed parameter written to it, so both must refer to the same
// object.
TPolecenia& Interp() { return grupy::interpreter ? *grupy::interpreter : Polecenia(); }

// Without a window the flags go to a spare record, which lets the commands run without a null
// check at every use. Flags set there are not carried over when a window installs its own record
// later.
TTrybyOperacji& Tryby()
{
    static TTrybyOperacji zapas;
    return OknoPolecen().Tryby ? *OknoPolecen().Tryby : zapas;
}

// Does nothing while the main window has not installed its cancel hook.
void Anuluj()
{
    if (OknoGlowne().AnulujOperacje)
        OknoGlowne().AnulujOperacje();
}

// Returns the hook's text, or an empty string without the hook, in which case the caller's message
// stays empty too.
std::string Aktywny(const char* nazwa)
{
    return OknoGlowne().UstawAktywnyTeren ? OknoGlowne().UstawAktywnyTeren(nazwa) : std::string{};
}

// Any nonzero value counts as on, so the result is exactly 0 or 1 whatever was stored before.
void Odwroc(uint8_t& b) { b = b ? 0 : 1; }

std::string Format4(double v) { return txt::FormatFloat("############0.00##", v); }

// The number in brackets of the line read into the interpreter's parameter; false with the
// parser's error text as the message.
bool LiczbaWNawiasie(const std::string& linia, std::string& komunikat, double& v)
{
    PktOpisRRealSpr w;
    TTekstPolecenia::CzytajLiczbe(linia, w);
    // Stored before the check, so after a failed parse the interpreter holds the failed result as
    // well. v is written only on success, and on failure the caller keeps its own default.
    Interp().ParametrPolecenia = w;
    if (!w.ok) {
        komunikat = w.blad;
        return false;
    }
    v = w.x;
    return true;
}

// The name between the first "(" and the first ")" of the line as typed.
std::string NazwaWNawiasie()
{
    const std::string& t = Interp().TekstPolecenia;
    const size_t a = t.find('(');
    if (a == std::string::npos)
        return {};
    const size_t b = t.find(')', a + 1);
    // For "dnn(ab)" a is 3 and b is 6, so two characters from position 4 give "ab". Without ")"
    // the rest of the line is taken; without "(" the function has already returned an empty name.
    return t.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
}

void Pokaz(const std::vector<std::string>& linie)
{
    txt::TOknoRaportu& o = OknoRaportu();
    o.Wyczysc();
    for (const auto& l : linie)
        o.Dodaj(l);
    o.Pokaz();
}

// Text for display only: it is built once and shown by SECRET. Changing a line here does not
// change which words are recognised.
const std::vector<std::string>& ListaSecret()
{
    static const std::vector<std::string> l = {
        "",
        "Lista polecen dodatkowych (SECRET)",
        "",
        "?linie          - wskazanie linii nieciągłości.",
        "?troj           - wskazanie trójkąta.",
        "saveTrojT       - zapis pliku trójkątów terenu istniejącego.",
        "?sztt           - wskazanie trójkąta TEREN do schowka.",
        "?sztr           - wskazanie trójkąta PROJ do schowka (?sztp).",
        "?wt             - lista trójkątów ze schowka.",
        "?uwt            - pozostaw tylko trójkąty ze schowka.",
        "lpol            - wczytanie połówek z pliku.",
        "SAVETROJT       - zapis pliku trójkątów.",
        "dfk             - wskazanie funkcji kształtu.",
        "fkt             - funkcje kształtu wzdłuż trasy.",
        "dpf(rze0)       - punkty terenu wzdłuż trasy na rzędnej rze0.",
        "",
        "mpto            - minimalna powierzchnia trójkątów obliczeniowych.",
        "wt2Z            - wskazywanie trójkątów obliczeniowych.",
        "",
        "fk+(nr)         - dodanie funkcji kształtu.",
        "dfk             - wskazanie funkcji kształtu.",
        "fk-(nr)         - usunięcie funkcji kształtu nr.",
        "fkall           - usunięcie wszystkich funkcji kształtu (ufall).",
        "fk?             - lista poleceń funkcji kształtu.",
        "",
        " dotyczą funkcji kształtu i trasy ",
        "FKT             - funkcje kształtu wzdłuż trasy.",
        "DPF             - punkty terenu wzdłuż trasy.",
        "DPF(rz0)        - punkty terenu wzdłuż trasy na rzędnej rz0.",
        "",
    };
    return l;
}

}  // namespace

// ---- 8. route, profiles and half-sections -----------------------------------------------------

void PolecenieWTR(std::string& k)
{
    // The question is asked only when there is a route to lose. Any answer other than yes leaves
    // before the first assignment, so the old route stays whole.
    if (DaneUstawieniaTrasy.IloscZalomow > 0 &&
        plat::Questions().AskYesNo("Aktualna definicja trasy zostanie usunięta, potwierdź.", "Pytanie") !=
            plat::mrYes) {
        k = "Anulowano wskazanie trasy.";
        return;
    }
    // The count, the two state flags, the stored points and the pick counter are reset together.
    // If one were left behind, the next pick would start from data of the removed route.
    DaneUstawieniaTrasy.IloscZalomow = 0;
    DaneUstawieniaTrasy.TrasaPoprawna = 0;
    DaneUstawieniaTrasy.TrasaAktualna = 0;
    ZalomyDane.clear();
    Tryby().LicznikWTR = 0;
    k = "Wskazanie załomów trasy.";
}

namespace {

// Shared by EDN and EDX; xyro selects the collection, the editor and the hint in the message. goly
// means the word came without a bracket, in which case the first profile is opened and no number
// is parsed.
void EdycjaNiwelety(bool xyro, const std::string& linia, bool goly, std::string& k)
{
    double v = 1.0;
    if (!goly && !LiczbaWNawiasie(linia, k, v))
        return;
    // Profile numbers are 1-based and the fraction is cut off: 2.9 gives n = 2 and index 1, while
    // 0.5 gives 0 and is refused below. With an empty collection even the default 1 is out of
    // range.
    const int32_t n = static_cast<int32_t>(std::trunc(v));
    const int32_t ile = xyro ? NiweletyXYRO.Ilosc : NiweletyXY.Ilosc;
    if (n < 1 || n > ile) {
        k = "Brak niwelety o podanym numerze nr=" + std::to_string(n) +
            (xyro ? "   (użyj polecenia dnn - dodaj niw. XYRO)" : "   (użyj polecenia dnx - dodaj niw. XY)");
        return;
    }
    // the editor shows modally; the answer names the profile that was opened
    if (xyro) {
        // The name is copied before the modal editor runs, so neither the selection nor the
        // message depends on what the collection holds after it closes. The profile is selected
        // first because the editor is opened without an argument.
        const std::string nazwa = NiweletyXYRO[n - 1].Nazwa;
        WybierzNiweleteXYRO(nazwa);
        P().PokazEdytorXYRO();
        k = "Edycja niwelety XYRO nr " + std::to_string(n) + " " + nazwa;
    } else {
        const std::string nazwa = NiweletyXY[n - 1].Nazwa;
        WybierzNiweleteXY(nazwa);
        P().PokazEdytorXY();
        k = "Edycja niwelety XY nr " + std::to_string(n) + " " + nazwa;
    }
}

}  // namespace

// Only the exact word "EDN" counts as bare; any other line goes to the number parser, whose error
// text becomes the message.
void PolecenieEDN(const std::string& linia, std::string& k) { EdycjaNiwelety(true, linia, linia == "EDN", k); }

void PolecenieEDX(const std::string& linia, std::string& k) { EdycjaNiwelety(false, linia, linia == "EDX", k); }

// Needs both the add hook and the editor hook, since calling an empty std::function throws;
// PoleceniaTrasa checks them first. A bare word passes an empty name. When the add hook returns
// false, the editor is not opened.
void PolecenieDNN(std::string& k)
{
    if (!P().DodajNiweleteXYRO(NazwaWNawiasie())) {
        k = "Anulowano dodawanie niwelety.";
        return;
    }
    // The last element is taken as the profile just added, which relies on the hook appending at
    // the end.
    if (NiweletyXYRO.Ilosc > 0)
        WybierzNiweleteXYRO(NiweletyXYRO[NiweletyXYRO.Ilosc - 1].Nazwa);
    P().PokazEdytorXYRO();
    // The name is read again after the editor has closed, unlike in EdycjaNiwelety, so a change of
    // the last profile made there shows up in the message.
    k = "Dodano niweletę XYRO " + (NiweletyXYRO.Ilosc > 0 ? NiweletyXYRO[NiweletyXYRO.Ilosc - 1].Nazwa : std::string{});
}

// The XY counterpart of PolecenieDNN, with the same conditions and the same order of adding,
// selecting and editing.
void PolecenieDNX(std::string& k)
{
    if (!P().DodajNiweleteXY(NazwaWNawiasie())) {
        k = "Anulowano dodawanie niwelety.";
        return;
    }
    if (NiweletyXY.Ilosc > 0)
        WybierzNiweleteXY(NiweletyXY[NiweletyXY.Ilosc - 1].Nazwa);
    P().PokazEdytorXY();
    k = "Dodano niweletę XY " + (NiweletyXY.Ilosc > 0 ? NiweletyXY[NiweletyXY.Ilosc - 1].Nazwa : std::string{});
}

// Whole words are compared with s.slowo, bracket forms with s.p4. Each hook is tested again beside
// its word, so a direct call without the hook skips the row and leaves k alone.
void PoleceniaTrasa(const SlowoPolecenia& s, std::string& k)
{
    const std::string& w = s.slowo;
    if (w == "PTRA" && P().WprowadzPodzialTrasy)
        P().WprowadzPodzialTrasy(k);
    if (w == "PNIW" && P().WprowadzPodzialNiwelety)
        P().WprowadzPodzialNiwelety(k);
    if (w == "WTR")
        PolecenieWTR(k);
    if (w == "RPIKPO" && P().GenerujPikiTrasy) {
        // The old state is saved before the flip, because the points are generated only when the
        // drawing is being switched on: 0 becomes 1 and generates, 1 becomes 0 and only changes
        // the flag.
        const bool bylo = rT.rOpisyPikiet != 0;
        Odwroc(rT.rOpisyPikiet);
        if (!bylo)
            P().GenerujPikiTrasy();
        k = "Włącz/Wyłącz rysowanie podział na odcinki trasy (generowanie terenu).";
    }
    if ((w == "TRA" || w == "TRASA") && P().PokazMenadzerTrasy) {
        k = "Menadzer trasa współrzędne, parametry.";
        P().PokazMenadzerTrasy();
        // Runs after the manager has closed: the route is switched on for drawing first, and then
        // the window refreshes its button from that state.
        wlpro.rTrasa = 1;
        if (OknoPolecen().PokazTrase)
            OknoPolecen().PokazTrase();
    }
    if (w == "POL" && P().PokazEdytorPolowek) {
        P().PokazEdytorPolowek();
        k = "Definowanie połówek";
    }
    if ((w == "EDN" || s.p4 == "EDN(") && P().PokazEdytorXYRO)
        PolecenieEDN(w, k);
    if ((w == "EDX" || s.p4 == "EDX(") && P().PokazEdytorXY)
        PolecenieEDX(w, k);
    // "DN" and "DXY", the help list's words, add a profile as "DNN" and "DNX" do
    if ((w == "DNN" || w == "DN" || s.p4 == "DNC(") && P().DodajNiweleteXYRO && P().PokazEdytorXYRO)
        PolecenieDNN(k);
    if ((w == "DNX" || w == "DXY" || s.p4 == "DNX(") && P().DodajNiweleteXY && P().PokazEdytorXY)
        PolecenieDNX(k);
    if (w == "ETERNIW") {
        Odwroc(wlNMT.Eliminacja);
        k = "Włącz/Wyłącz eliminacja punktów terenu niwelety";
    }
    if (w == "LPP" && P().PokazListePrzekrojow) {
        k = "Pokaż menadzera przekrojów (listę PP)";
        P().PokazListePrzekrojow();
    }
    using Flaga = bool TTrybyOperacji::*;
    // One row per pending operation of the route: the word, the flag it raises through a pointer
    // to member, and the answer. A new operation of this kind needs a row here and its word in the
    // registration list.
    struct Tryb {
        const char* slowo;
        Flaga flaga;
        const char* komunikat;
    };
    static const Tryb tryby[] = {
        {"DSP", &TTrybyOperacji::DodajSpadek, "Dodaj spadek trasa"},
        {"ZSP", &TTrybyOperacji::ZmienSpadek, "Zmien spadek trasa"},
        {"USP", &TTrybyOperacji::UsunSpadek, "Usun spadek trasa"},
        {"DRP", &TTrybyOperacji::DodajRampe, "Dodaj rampa trasa"},
        {"ZRP", &TTrybyOperacji::ZmienRampe, "Zmien rampa trasa"},
        {"URP", &TTrybyOperacji::UsunRampe, "Usun rampa trasa"},
        {"DKRL", &TTrybyOperacji::DodajKrawL, "Dodaj kraw. LEWY trasa"},
        {"ZKRL", &TTrybyOperacji::ZmienKrawL, "Zmien kraw. LEWY trasa"},
        {"UKRL", &TTrybyOperacji::UsunKrawL, "Usun kraw. LEWY trasa"},
        {"DKRP", &TTrybyOperacji::DodajKrawP, "Dodaj kraw. PRAWY trasa"},
        {"ZKRP", &TTrybyOperacji::ZmienKrawP, "Zmien kraw. PRAWY trasa"},
        {"UKRP", &TTrybyOperacji::UsunKrawP, "Usun kraw. PRAWY trasa"},
    };
    for (const Tryb& t : tryby) {
        if (w == t.slowo) {
            // The pending operation is cancelled before the new flag is raised; in the reverse
            // order the cancel could take the new mode down too. DRP, for example, cancels first,
            // then sets DodajRampe and answers "Dodaj rampa trasa".
            Anuluj();
            Tryby().*t.flaga = true;
            k = t.komunikat;
        }
    }
}

// ---- 9. developer commands ------------------------------------------------------------------------

void PolecenieMPTO(std::string& k)
{
    // The prompt starts with the current value. Cancelling it returns with both the value and k
    // untouched.
    std::string odp = Format4(wlpro.MinPoleTrojkata);
    if (!Wartosci().ZapytajTekst("Minimalna powierzchnia trójkątów obliczeniowych =", odp))
        return;
    // The typed text passes through the separator correction before it is converted within limits.
    // The answer formats the stored value, not the typed text, so the user sees what was really
    // accepted.
    wlpro.MinPoleTrojkata = Funkcje.TekstNaLiczbeZakres(Funkcje.PoprawSeparator(odp), 1.0f, 0.001f, 0.005f);
    k = "Minimalna powierzchnia trójkątów obliczeniowych = " + Format4(wlpro.MinPoleTrojkata) + " m2.";
}

// Parses the line as typed, not the command word. The number is 1-based, so "FK-(3)" removes index
// 2; zero, negative and too large numbers are refused before the erase.
void PolecenieUsunFK(std::string& k)
{
    double v = 0.0;
    if (!LiczbaWNawiasie(Interp().TekstPolecenia, k, v))
        return;
    const int32_t n = static_cast<int32_t>(std::trunc(v));
    if (n < 1 || n > FunkcjeCentralne.Ilosc) {
        k = "Nie ma funkcji o podanym numerze";
        return;
    }
    // The vector and its separate counter have to change together. Later functions move down by
    // one: after removing number 2 of 4, the former 3 answers to number 2.
    FunkcjeCentralne.Dane.erase(FunkcjeCentralne.Dane.begin() + (n - 1));
    --FunkcjeCentralne.Ilosc;
    wlpro.ZapisacDoPliku = 1;
    k = "Usunięto f. kształtu: nr = " + std::to_string(n);
}

namespace {

// Both clipboard triangles picked and still in their surfaces.
bool SchowekPelny()
{
    // The upper bounds matter as much as the -1 test, because a surface may have lost triangles
    // since the pick. An index equal to the count is already out of range.
    const TSchowekTrojkatow& s = SchowekTrojkatow();
    return s.TEREN >= 0 && s.TEREN < TEREN.IloscTrojkatow && s.PROJ >= 0 && s.PROJ < WspP.IloscTrojkatow;
}

void PokazTrojkatyWskazane()
{
    // With an incomplete clipboard the command ends without a window and without a message.
    if (!SchowekPelny())
        return;
    std::vector<std::string> l;
    // Adds 18 lines for one triangle: a label and a value for X, Y and Z of each of three
    // vertices. With the two headings the whole report has 38 lines.
    auto troj = [&l](const TZbiorNMT& z, int32_t i) {
        const auto& t = z.Trojkaty[static_cast<size_t>(i)];
        for (int j = 0; j < 3; ++j) {
            const int32_t v = j == 0 ? t.Punkt1 : (j == 1 ? t.Punkt2 : t.Punkt3);
            const auto& p = z.Punkty[static_cast<size_t>(v)];
            const std::string n = std::to_string(j + 1);
            l.push_back("X" + n + " =");
            l.push_back(txt::FormatFloat("#########0.00000", p.X));
            l.push_back("Y" + n + " =");
            l.push_back(txt::FormatFloat("#########0.00000", p.Y));
            l.push_back("Z" + n + " =");
            l.push_back(txt::FormatFloat("#########0.00000", p.Z));
        }
    };
    l.push_back("Istniejący ;");
    troj(TEREN, SchowekTrojkatow().TEREN);
    l.push_back("Projektowany ;");
    troj(WspP, SchowekTrojkatow().PROJ);
    Pokaz(l);
}

// The picked triangle becomes the only triangle of its surface.
void ZostawTrojkat(TZbiorNMT& z, int32_t i)
{
    // The triangle is copied and its corners are read before the surface is emptied; a reference
    // into Trojkaty would not survive UsunTrojkaty. The corners are then written back into the
    // copy, which is added as the only triangle.
    auto t = z.Trojkaty[static_cast<size_t>(i)];
    const TRogiNMT r = z.Rogi(t);
    z.UsunTrojkaty();
    z.UstawRogi(t, r);
    z.DodajTrojkat(t);
}

void FunkcjeKsztaltuPomoc(std::string& k)
{
    // The current values are formatted once and used both in the last line of the list and in the
    // message, so the two agree. The number after "nr =" is f.Typ.
    const TFunkcjaKsztaltuCentralna& f = EdFunkcjaCentralna;
    auto L = [](double v) { return txt::FormatFloat("###########0.00", v); };
    const std::string wartosci = std::to_string(f.Typ) + "   dx = " + L(f.X) + "   dy = " + L(f.Y) +
                                 "  h = " + L(f.h) + "  r = " + L(f.r);
    std::vector<std::string> l = {
        "",
        "Lista polecen programu funkcje kształtu ver.  2.0.0",
        "",
        "UWAGA! Symbolem dzisiętnym jest \" . - kropka\", \" , - przecinek\" służy odzieleniu wartości.",
        "       Wielkość liter nie ma znaczenia.",
        "",
        "\" \" (spacja)   -   powtórzenie ostatniego polecenia, pierwszego z listy.",
        "",
        "LISTAFK lub LFK      - lista funkcji kształtu.",
        "FKXY(dx.00,dy.00)    - przesunięcie funkcji kształtu.",
        "FKRH(r.00,h.00),nr   - promień i wysokość funkcji kształtu nr.",
        "FK+(nr)              - dodanie funkcji kształtu nr.",
        "EFK(nr)              - edycja funkcji kształtu nr.",
        "FK+                  - dodanie funkcji kształtu.",
        "FK-(nr)              - usunięcie funkcji kształtu nr.",
        "UFALL                - usunięcie wszystkich funkcji kształtu.",
        "FK?                  - ta lista.",
        "",
        "Funkcja kształtu :  nr = " + wartosci,
    };
    Pokaz(l);
    k = "Lista polecen funkcji kształtu akt. dane :  nr = " + wartosci;
}

}  // namespace

// Rows are tested one after another against the whole word or one of the prefixes p3, p4 and p5.
// Commands that take a bracketed number read it from the typed line through Interp().
void PoleceniaDodatkowe(const SlowoPolecenia& s, std::string& k)
{
    const std::string& w = s.slowo;
    if (w == "SECRET") {
        Pokaz(ListaSecret());
        k = "Spis SECRET";
    }
    if (w == "?SZTT" || w == "?SZTP") {
        // The surface is made active before the pick flag is raised, so the pick starts with TEREN
        // or PROJ already chosen. The text returned by the activation becomes the answer.
        k = Aktywny(w == "?SZTT" ? "TEREN" : "PROJ");
        GenNMT.AKTYWNY_Do_NMT();
        Tryby().SchowekTrojkatow = true;
    }
    if (w == "?WT")
        PokazTrojkatyWskazane();
    // Both picks must be valid, because both surfaces are cut down in one go; with just one
    // picked, neither is touched.
    if (w == "?UWT" && SchowekPelny()) {
        ZostawTrojkat(TEREN, SchowekTrojkatow().TEREN);
        ZostawTrojkat(WspP, SchowekTrojkatow().PROJ);
        // The old indices mean nothing once each surface holds a single triangle, so the clipboard
        // returns to -1 and the pick mode ends. The active surface is handed over again after the
        // change.
        SchowekTrojkatow() = {};
        Tryby().SchowekTrojkatow = false;
        GenNMT.AKTYWNY_Do_NMT();
    }
    if (w == "LPOL" && P().OtworzPlikPOL) {
        std::string m;
        P().OtworzPlikPOL(m);  // the editor's own message goes to the message pane
        if (!m.empty() && OknoGlowne().Komunikat)
            OknoGlowne().Komunikat(m);
    }
    if (w == "?LINIE")
        Tryby().WskazLinie = true;
    if (w == "?TROJ")
        Tryby().WskazTrojkat = true;
    if (w == "WT2Z") {
        // Toggles, so repeating the word ends the mode; ?LINIE and ?TROJ only switch theirs on.
        Tryby().WskazTroj2Z = !Tryby().WskazTroj2Z;
        k = "Włącz/wyłącz wskazywanie trojkątów 2Z (obliczeniowych).";
    }
    if (w == "MPTO")
        PolecenieMPTO(k);
    if (w == "FKT" && P().FunkcjeKsztaltuTrasy)
        P().FunkcjeKsztaltuTrasy(k);
    if (s.p4 == "FK-(")
        PolecenieUsunFK(k);
    if (s.p5 == "UFALL") {
        FunkcjeCentralne.Oproznij();
        wlpro.ZapisacDoPliku = 1;
        k = "Usunięto funkcje kształtu(centrum), wszystkie.";
    }
    if (s.p3 == "FK?")
        FunkcjeKsztaltuPomoc(k);
    if (w == "DFK") {
        // The two wlpro flags are set to 1, not flipped, so repeating DFK leaves them on.
        Tryby().FunkcjaKsztaltu = true;
        wlpro.rGeneratory = 1;
        wlpro.rFunkcjeKsztaltu = 1;
        k = "Wskazanie funkcji kształtu";
    }
    // The bare word uses level 0.0, while "DPF(101.5)" passes 101.5. If the number cannot be read,
    // k gets the parser's error and nothing is generated.
    if (w == "DPF" && P().GenerujTerenTrasy)
        P().GenerujTerenTrasy(0.0, k);
    if (s.p4 == "DPF(" && P().GenerujTerenTrasy) {
        double v = 0.0;
        if (LiczbaWNawiasie(Interp().TekstPolecenia, k, v))
            P().GenerujTerenTrasy(v, k);
    }
    // One row serves both words: the comparison yields true for MS+, which shows the log, and
    // false for MS-, which hides it.
    if ((w == "MS+" || w == "MS-") && OknoPolecen().PokazLog)
        OknoPolecen().PokazLog(w == "MS+");
}

}  // namespace pelago::app
