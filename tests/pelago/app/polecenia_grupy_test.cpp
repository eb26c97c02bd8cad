// The nine command groups driven through the interpreter with scripted hooks: the line, the
// operations called, the message, the active surface and the snap switch.
#include "pelago/app/polecenia_grupy.h"

#include <gtest/gtest.h>

#include <optional>

#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "pelago/app/model_okna.h"
#include "pelago/app/porty_polecen.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/ekran_wprowadz.h"
#include "pelago/core/nmt_typy.h"
#include "pelago/core/raporty_trasy.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"

namespace pelago::app {
namespace {

// Runs typed command lines through the interpreter and checks the answer text, the operations
// called and the global state left behind. The fixture wires the interpreter to program-wide hook
// objects whose lambdas record into its own members, so a test types a line through Wykonaj and
// then reads those records. Operations of other modules start uninstalled, and a test assigns the
// ones it needs to PortyPolecen before typing. Because the hooks, model and ports are globals,
// SetUp must replace them before the first line and TearDown must put them back while the fixture
// still exists.
class Grupy : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZmienneProg.NowyModel();
        // The main window's hooks are copied before they are overwritten, because TearDown
        // restores this copy. The command window and the operation hooks are simply set back to
        // default objects instead.
        okno_ = OknoGlowne();
        TOknoGlowne& o = OknoGlowne();
        o = TOknoGlowne{};
        // Stands in for the window's cancel: it wipes the whole mode record and the edit command.
        // A word that cancels first must therefore set its own mode afterwards, or this hook would
        // clear it again. The tests rely on that to detect a wrong order.
        o.AnulujOperacje = [this] {
            ++anulowania;
            tryby = TTrybyOperacji{};
            edycja.clear();
        };
        // Records the requested surface and also switches the model, 2 for PROJ and 1 for any
        // other name, so an operation run afterwards sees the new surface. The returned text
        // becomes the answer of words such as PP and TT.
        o.UstawAktywnyTeren = [this](const std::string& n) {
            aktywny.push_back(n);
            model::UstawAktywnyTerenModelu(n == "PROJ" ? 2 : 1);
            return n == "PROJ" ? std::string("Aktywny teren projektowany") : std::string("Aktywny teren istniejący");
        };
        o.KomunikatLog = [this](const std::string& t) { log.push_back(t); };
        TOknoPolecen& w = OknoPolecen();
        w = TOknoPolecen{};
        // The command groups write modes straight into the fixture's record through this pointer,
        // so it must be dropped in TearDown before the fixture dies.
        w.Tryby = &tryby;
        w.UstawPolecenieEdycji = [this](const std::string& s) {
            edycja = s;
            return s == "COPY" ? std::string("kopiowanie") : std::string("inne");
        };
        w.TrybArkuszy = [this] { return arkusze; };
        // With empty hooks, the words that depend on them are reported as unknown. Each test
        // therefore begins with no operations left over from another one.
        PortyPolecen() = TPortyPolecen{};
        // New entries go to the front, so historia.front() is the latest answer. One command may
        // add more than one entry: OBL leaves two.
        p.WstawDoHistorii = [this](const std::string& t) { historia.insert(historia.begin(), t); };
        RejestrujGrupyPolecen(p);
        pytania_.emplace(port_);
        // The setter returns the port it replaces. That pointer is kept so TearDown can hand it
        // back, and the same goes for the report window on the next line.
        poprzedniePytania_ = UstawPortWartosci(&wartosci_);
        poprzedniRaport_ = UstawOknoRaportu(&raport);
    }
    // Undoes SetUp roughly in reverse. The hooks capture this fixture, and many capture locals of
    // the test body by reference, so they have to be dropped here before another command could
    // call them.
    void TearDown() override
    {
        UstawOknoRaportu(poprzedniRaport_);
        UstawPortWartosci(poprzedniePytania_);
        pytania_.reset();
        PortyPolecen() = TPortyPolecen{};
        OknoPolecen() = TOknoPolecen{};
        OknoGlowne() = okno_;
        ZmienneProg.NowyModel();
        // The picking words turn snapping on, so it is put back to off explicitly for the next
        // test.
        model::UstawWlaczona(model::Pomoc::Snapy, false);
    }
    // The line run; the top of the history.
    std::string Wykonaj(const std::string& linia)
    {
        p.WykonajPolecenie(linia);
        return historia.empty() ? std::string{} : historia.front();
    }

    TPolecenia p;
    TTrybyOperacji tryby;
    std::vector<std::string> historia, aktywny, log;
    std::string edycja;
    int anulowania = 0;
    bool arkusze = false;
    plat::ScriptedQuestionPort port_;
    // Queue of scripted replies to value questions: Przyjmij supplies the text typed and Odrzuc a
    // refusal. It also keeps the prompts and titles it was asked with.
    KolejkaWartosci wartosci_;
    txt::TRaportWLiniach raport;

private:
    TOknoGlowne okno_;
    std::optional<plat::QuestionPortGuard> pytania_;
    PortWartosci* poprzedniePytania_ = nullptr;
    txt::TOknoRaportu* poprzedniRaport_ = nullptr;
};

// The leading spaces belong to the compared text: the answer is the typed word followed directly
// by this suffix.
constexpr const char* kNieznane9 = "         <- nieznane polecenie.";

TEST_F(Grupy, WordsOfOperationsNotInstalledAreNotRecognised)
{
    // Nothing has been assigned to PortyPolecen yet, so these words must fail both the lookup and
    // the run. The answer echoes the line in upper case, parameter included, hence DuzeLitery.
    for (const char* w : {"LWT", "LNIW(Oś)", "WPRO(1)", "DRON", "URON(1)", "EFC(1)", "DSI", "OBL", "GT", "GPT",
                          "OBLPP", "ZNT", "EKSP_PP", "TRA", "POL", "LPOL", "LPP", "EDN", "DNN", "DNX", "FKT",
                          "DPF", "PTRA", "PNIW", "LNXYRO", "LNXY", "WTER"}) {
        EXPECT_FALSE(p.ZnaneSlowo(w)) << w;
        EXPECT_EQ(Wykonaj(w), DuzeLitery(w) + kNieznane9) << w;
    }
    // words of this program's own operations are known
    for (const char* w : {"INFO", "WGS", "WPT", "RBA", "GRID(1)", "GENT", "TT", "WTR", "DSP", "SECRET", "FK-(1)",
                          "MPTO"})
        EXPECT_TRUE(p.ZnaneSlowo(w)) << w;
    // The hooks are read at the moment of the lookup, not at registration, so assigning one after
    // SetUp makes its words known at once.
    PortyPolecen().PokazEdytorXYRO = [] {};
    EXPECT_TRUE(p.ZnaneSlowo("edn(2)"));
    EXPECT_FALSE(p.ZnaneSlowo("DNN"));  // needs the add operation too
    PortyPolecen().DodajNiweleteXYRO = [](const std::string&) { return true; };
    EXPECT_TRUE(p.ZnaneSlowo("DNC(x)"));
}

TEST_F(Grupy, DataWords)
{
    std::vector<std::string> wywolania;
    TPortyPolecen& c = PortyPolecen();
    c.WczytajDane = [&](std::string& k) {
        // Notes the active surface at the time of the call. LWP must give "dane 2", which holds
        // only if the switch to PROJ happens before the reading starts.
        wywolania.push_back("dane " + std::to_string(model::AktywnyTeren()));
        k = "Anulowano wczytanie współrzędnych.";
    };
    c.WczytajGNiwTARVO = [&](const std::string& n, std::string& k) {
        wywolania.push_back("niw [" + n + "]");
        k = "Wczytano";
    };
    c.GenerujPROJ = [&](double z, std::string& k) {
        wywolania.push_back("proj " + txt::FormatFloat("0.##", z));
        k = "Wygenerowano 4 punktów terenu PROJ.";
    };
    // Fixes the comma as decimal separator for the scope of the test, both for reading 12,5 and
    // for the formatted result, so the outcome does not depend on the machine's locale.
    txt::DecimalSeparatorGuard g(',');
    struct Case {
        const char* linia;
        const char* wywolanie;
        const char* odp;
    };
    // An empty second field means the operation must not be called. Words are matched without
    // regard to case, but a text parameter keeps its own: lniw(ab) passes "ab". WPRO without
    // brackets calls the operation with -99999, while WPRO() with empty brackets is refused before
    // any call.
    const Case cases[] = {
        {"lxyzt", "dane 1", "Anulowano wczytanie współrzędnych."},
        {"LWP", "dane 2", "Anulowano wczytanie współrzędnych."},
        {"LNIW(Oś główna)", "niw [Oś główna]", "Wczytano"},
        {"lniw(ab)", "niw [ab]", "Wczytano"},
        {"LNIW", "niw []", "Wczytano"},
        {"WPRO(-20000)", "proj -20000", "Wygenerowano 4 punktów terenu PROJ."},
        {"wpro(12,5)", "proj 12,5", "Wygenerowano 4 punktów terenu PROJ."},
        {"WPRO", "proj -99999", "Wygenerowano 4 punktów terenu PROJ."},
        {"WPRO(x)", "", "Nieprawidłowy zapis"},
        {"WPRO()", "", "Nieprawidłowy (brak) parametru"},
    };
    for (const auto& t : cases) {
        wywolania.clear();
        EXPECT_EQ(Wykonaj(t.linia), t.odp) << t.linia;
        EXPECT_EQ(wywolania.empty() ? std::string{} : wywolania.front(), t.wywolanie) << t.linia;
    }
    // the map deleted without a question
    MapaLinie.push_back({});
    EXPECT_EQ(Wykonaj("usunmapa"), "Usunięto mapę (luki, linie).");
    EXPECT_TRUE(MapaLinie.empty());
    EXPECT_TRUE(port_.Asked().empty());
}

TEST_F(Grupy, DeletingTerenWithProjActiveSwitchesToTerenFirst)
{
    // Starts on PROJ so the switch to TEREN is visible in aktywny; the expected list has exactly
    // one entry, so no switch back follows.
    model::UstawAktywnyTerenModelu(2);
    TEREN.DodajPunkt({});
    TEREN.DodajTrojkat({});
    port_.AnswerYes();
    EXPECT_EQ(Wykonaj("USUNTT"), "Usunięto TEREN dane o terenie istniejącym(linie, trójkąty, nawierzchnie).");
    EXPECT_EQ(aktywny, (std::vector<std::string>{"TEREN"}));
    ASSERT_EQ(port_.Asked().size(), 1u);
    EXPECT_EQ(port_.Asked()[0].text, "Potwierdź usunięcie danych o terenie (linie, trójkaty, nawierzchnie)!");
    // USUNTT removes the triangles but leaves the points, which is why one point remains. That
    // same point then shows that refusing USUNTTWSPALL deletes nothing.
    EXPECT_EQ(TEREN.IloscTrojkatow, 0);
    EXPECT_EQ(TEREN.IloscPunktow, 1);
    port_.AnswerNo();
    EXPECT_EQ(Wykonaj("USUNTTWSPALL"), "Usuwanie ANULOWANO!.");
    EXPECT_EQ(TEREN.IloscPunktow, 1);
}

TEST_F(Grupy, PickWordsSetTheirModeSnapAndProj)
{
    struct Case {
        const char* linia;
        const char* odp;
    };
    const Case cases[] = {
        {"WGS", "Wskazanie siatka"},           {"WGT", "Wskazanie trojkat projektowany"},
        {"WGL", "Wskazanie linia"},            {"WGA", "Wskazanie luk"},
        {"WA3", "Wskazanie luk, 3 punkty."},   {"WGC", "Wskazanie centrum (węzeł)."},
        {"WGC2", "Wskazanie centrum (węzeł)."}, {"ODL", "Odleglość.."},
        {"DFC", "Dodaj funkcje kształtu (centralna)."}, {"DFL", "Dodaj funkcje kształtu (liniowa)."},
    };
    for (const auto& c : cases) {
        // Snapping is turned off and the list of switches emptied before each word, so the checks
        // below prove what this word did and not what an earlier one left.
        model::UstawWlaczona(model::Pomoc::Snapy, false);
        aktywny.clear();
        EXPECT_EQ(Wykonaj(c.linia), c.odp) << c.linia;
        EXPECT_TRUE(model::Wlaczona(model::Pomoc::Snapy)) << c.linia;
        EXPECT_EQ(aktywny, (std::vector<std::string>{"PROJ"})) << c.linia;
    }
    // the last mode set is the only one left (each word cancels first)
    EXPECT_TRUE(tryby.FunkcjaLiniowa);
    EXPECT_FALSE(tryby.FunkcjaCentralna);
    // ODL keeps its own word in SlowoElementu and starts LicznikWGL at 1. WGC stores GCEN instead
    // of the word typed, so code reading SlowoElementu must not expect the command's name there.
    Wykonaj("ODL");
    EXPECT_EQ(tryby.SlowoElementu, "ODL");
    EXPECT_EQ(tryby.LicznikWGL, 1);
    Wykonaj("wgc");
    EXPECT_EQ(tryby.SlowoElementu, "GCEN");
    EXPECT_EQ(tryby.LicznikWGA, 0);
    // a grid pick during a copy cancels the copy
    EXPECT_EQ(Wykonaj("CO"), "kopiowanie");
    EXPECT_EQ(edycja, "COPY");
    // The count is taken after CO, which may cancel by itself, so the next check measures WGS
    // alone: exactly one cancel. The emptied edycja shows that the copy ended with it.
    const int n = anulowania;
    Wykonaj("WGS");
    EXPECT_EQ(anulowania, n + 1);
    EXPECT_TRUE(edycja.empty());
    EXPECT_EQ(tryby.LicznikWGS, 0);
    // the edit commands leave snapping as it was, PROJ active
    model::UstawWlaczona(model::Pomoc::Snapy, false);
    aktywny.clear();
    EXPECT_EQ(Wykonaj("CO"), "kopiowanie");
    EXPECT_FALSE(model::Wlaczona(model::Pomoc::Snapy));
    EXPECT_EQ(aktywny, (std::vector<std::string>{"PROJ"}));
}

TEST_F(Grupy, ShapeFunctionEditing)
{
    std::vector<std::pair<bool, int>> edycje;
    PortyPolecen().EdytujFunkcjeKsztaltu = [&](bool c, int32_t n) { edycje.emplace_back(c, n); };
    // With no functions defined, the default number 1 is already out of range, so the answer is
    // the one for a missing function and the editor is not opened.
    EXPECT_EQ(Wykonaj("EFC"), "Brak funkcji o takim numerze.");
    TFunkcjaKsztaltuCentralna f;
    f.X = 5.0;
    FunkcjeCentralne.Dodaj(f);
    FunkcjeLiniowe.Dodaj({});
    struct Case {
        const char* linia;
        const char* odp;
        size_t edycji;
    };
    // The last field is the running total of editor calls, not the calls of one line. Numbers
    // count from 1: EFC(2) is past the single function and EFC(0) is a bad number. An unreadable
    // number falls back to function 1 for EFC but is refused for EFL, so the two words do not
    // share this rule.
    const Case cases[] = {
        {"EFC", "Edycja funkcji kształtu (centralna).", 1},
        {"EFC(x)", "Edycja funkcji kształtu (centralna).", 2},
        {"EFC(2)", "Brak funkcji o takim numerze.", 2},
        {"EFC(0)", "Brak lub nieprawidłowy numer funkcji", 2},
        {"EFL(x)", "Brak lub nieprawidłowy numer funkcji", 2},
        {"EFL", "Edycja funkcji kształtu (liniowa).", 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Wykonaj(c.linia), c.odp) << c.linia;
        EXPECT_EQ(edycje.size(), c.edycji) << c.linia;
    }
    EXPECT_EQ(edycje[0], std::make_pair(true, 1));
    EXPECT_EQ(edycje[2], std::make_pair(false, 1));
    // The chosen function's values are found in the edit record EdFunkcjaCentralna: X is the 5.0
    // given to function 1 above.
    EXPECT_DOUBLE_EQ(EdFunkcjaCentralna.X, 5.0);
}

TEST_F(Grupy, Roundabouts)
{
    std::vector<std::string> w;
    TPortyPolecen& c = PortyPolecen();
    // These hooks only record and answer. UsunRondo does not shorten Ronda, so after URON(2) the
    // list still holds two roundabouts and the range checks below are made against two.
    c.EdytujRondo = [&](int32_t n, std::string& k) {
        w.push_back("E" + std::to_string(n));
        k = "Edycja rondo nr " + std::to_string(n);
    };
    c.UsunRondo = [&](int32_t n, std::string& k) {
        w.push_back("U" + std::to_string(n));
        k = "Usunięto rondo nr " + std::to_string(n);
    };
    c.NoweRondoW = [&](int32_t n) { w.push_back("W" + std::to_string(n)); };
    EXPECT_EQ(Wykonaj("ERON"), "Brak rond do edycji");
    EXPECT_EQ(Wykonaj("URON"), "Brak rond do usunięcia");
    Ronda.Dodaj({});
    // With a single roundabout there is nothing to choose, so ERON edits number 1 directly and the
    // pick mode stays off. From two on, ERON without a number waits for a pick.
    EXPECT_EQ(Wykonaj("ERON"), "Edycja rondo nr 1");
    EXPECT_EQ(w, (std::vector<std::string>{"E1"}));
    EXPECT_FALSE(tryby.EdytujRondo);
    Ronda.Dodaj({});
    tryby.DodajRondo = true;  // a running insertion is not cancelled by the pick
    EXPECT_EQ(Wykonaj("ERON"), "Edycja Rondo wskazanie.");
    EXPECT_TRUE(tryby.EdytujRondo);
    EXPECT_TRUE(tryby.DodajRondo);
    EXPECT_EQ(Wykonaj("ERON(2)"), "Edycja rondo nr 2");
    EXPECT_EQ(Wykonaj("ERON(3)"), "Brak ronda o takim numerze.");
    EXPECT_EQ(Wykonaj("ERON(0)"), "Brak lub nieprawidłowy numer ronda");
    EXPECT_EQ(Wykonaj("URON(2)"), "Usunięto rondo nr 2");
    // outside the list: nothing deleted, the same answers as editing gets
    EXPECT_EQ(Wykonaj("URON(5)"), "Brak ronda o takim numerze.");
    EXPECT_EQ(Wykonaj("URON(0)"), "Brak lub nieprawidłowy numer ronda");
    // The last recorded call is still the deletion of number 2, so neither 5 nor 0 reached the
    // hook.
    EXPECT_EQ(w.back(), "U2");
    // polygon roundabouts: the number of vertices clamped to 4..8
    wartosci_.Przyjmij({"12"});
    EXPECT_EQ(Wykonaj("DROW"), "Dodaj rondo wielokąt.");
    wartosci_.Przyjmij({"x"});
    Wykonaj("DROW");
    wartosci_.Odrzuc();
    EXPECT_EQ(Wykonaj("DROW"), "Anulowano dodawanie ronda");
    EXPECT_EQ(w, (std::vector<std::string>{"E1", "E2", "U2", "W8", "W4"}));
    EXPECT_EQ(wartosci_.Pytania.back(), "Podaj ilość załomów min. 4 max.8.");
    // the question's window is titled for the roundabout, not for a profile's name
    EXPECT_EQ(wartosci_.Tytuly.back(), "Dodaj rondo wielokąt");
}

TEST_F(Grupy, PointAndPanelWords)
{
    std::vector<std::string> panele;
    PortyPolecen().OtworzPanelEdycji = [&](const std::string& r) { panele.push_back(r); };
    EXPECT_EQ(Wykonaj("DSL"), "Dodaj siatkę os.");
    EXPECT_EQ(Wykonaj("DPT"), "Dodaj punkt TEREN.");
    EXPECT_EQ(Wykonaj("dwa"), "Dodaj siatkę wezel luk.");
    // The panel names passed to the hook differ from the messages returned, so changing one text
    // does not change the other.
    EXPECT_EQ(panele, (std::vector<std::string>{"Siatka oś", "Punkt teren", "Siatka węzeł łuk"}));
    EXPECT_EQ(Wykonaj("ULU"), "Usun linię nieciągłości użytkownika.");
    // ULU needs two flags at once, the deletion and the line pick it works through. EPT then
    // cancels first, which clears the deletion flag.
    EXPECT_TRUE(tryby.UsunLinieUzyt && tryby.WskazLinie);
    EXPECT_EQ(Wykonaj("EPT"), "Edycja punkt teren.");
    EXPECT_TRUE(tryby.EdytujPunktT);
    EXPECT_FALSE(tryby.UsunLinieUzyt);
}

TEST_F(Grupy, DisplaySwitchesAndGrid)
{
    const uint8_t baza = wlpro.rBaza;
    EXPECT_EQ(Wykonaj("RBA"), "Włącz/wyłącz rysowanie baza domiarowa");
    EXPECT_NE(wlpro.rBaza, baza);
    // RBA and RBAZA invert the same byte under different messages, so the second word brings back
    // the starting value.
    EXPECT_EQ(Wykonaj("RBAZA"), "Włącz/Wyłącz baza domiarowa");
    EXPECT_EQ(wlpro.rBaza, baza);
    const uint8_t nasyp = wlP.Przelaczniki[3];
    EXPECT_EQ(Wykonaj("rna"), "Włącz/Wyłącz nasyp");
    EXPECT_NE(wlP.Przelaczniki[3], nasyp);
    // the help list's further switch words, each inverting its layer
    struct Slowo {
        const char* slowo;
        uint8_t* bajt;
        const char* komunikat;
    };
    for (const Slowo& w : {Slowo{"rSK", &rT.rKrawezniki, "Włącz/Wyłącz schemat krawędzi."},
                           Slowo{"rWL", &wlpro.rGenCentra, "Włącz/Wyłącz rysowanie wlotów (węzły)."},
                           Slowo{"rWZ", &rT.rLukiOpis, "Włącz/Wyłącz rysowanie wyokrągleń załomów."},
                           Slowo{"rRN", &rT.rTerenNiw, "Włącz/Wyłącz rysowanie rzędnych niwelety."},
                           Slowo{"rrt", &rT.rRzeTerPP, "Włącz/Wyłącz rzędne przekrojów TEREN."},
                           Slowo{"rnas", &wlP.Przelaczniki[3], "Włącz/Wyłącz nasyp"},
                           Slowo{"rwyk", &wlP.Przelaczniki[4], "Włącz/Wyłącz wykop"}}) {
        const uint8_t przed = *w.bajt;
        EXPECT_EQ(Wykonaj(w.slowo), w.komunikat);
        // The switch writes exactly 0 or 1: any nonzero value goes to 0 and 0 goes to 1. The old
        // value is read inside the loop because rnas works on the byte that rna has already
        // inverted.
        EXPECT_EQ(*w.bajt, przed ? 0 : 1) << w.slowo;
    }
    txt::DecimalSeparatorGuard g(',');
    model::UstawWlaczona(model::Pomoc::Siatka, false);
    // A step of 0 is raised to 0,01, so the grid never gets a zero step from this word. The grid
    // was turned off just before, which shows that GRID itself turns it on.
    EXPECT_EQ(Wykonaj("GRID(0)"), "Siatka włączona l=0,01");
    EXPECT_FLOAT_EQ(model::KrokSiatki(), 0.01f);
    EXPECT_TRUE(model::Wlaczona(model::Pomoc::Siatka));
    EXPECT_EQ(Wykonaj("GRID(0,5)"), "Siatka włączona l=0,5");
    EXPECT_EQ(Wykonaj("siat(2)"), "Siatka włączona l=2");
    EXPECT_EQ(Wykonaj("GRID(x)"), "Nieprawidłowy zapis");
    // The unreadable parameter leaves the step at the 2 set by siat(2), an alias of GRID.
    EXPECT_FLOAT_EQ(model::KrokSiatki(), 2.0f);
}

TEST_F(Grupy, ComputationWords)
{
    // The operation returns its message and two times through references. The message becomes the
    // answer even when it reports missing data, and the times go to the log formatted with two
    // decimals: 1.5 gives 1,50.
    PortyPolecen().ObliczTroj2Z = [](std::string& k, double& t1, double& t2) {
        k = "Do wykonania obliczen niezbędny jest teren istniejący i projektowany!";
        t1 = 1.5;
        t2 = 2.25;
    };
    std::vector<std::string> pp;
    // Turns the three flags into letters so each call can be compared as text. A T or P after
    // OBLPP selects one surface, neither selects both, and a closing L sets the third flag:
    // OBLPPTL gives "TL" and OBLPPL gives "TPL".
    PortyPolecen().ObliczPrzekroje = [&](bool t, bool p, bool l, std::string& k) {
        pp.push_back(std::string(t ? "T" : "") + (p ? "P" : "") + (l ? "L" : ""));
        k = "Obliczono";
    };
    txt::DecimalSeparatorGuard g(',');
    EXPECT_EQ(Wykonaj("OBL"), "Do wykonania obliczen niezbędny jest teren istniejący i projektowany!");
    EXPECT_EQ(log, (std::vector<std::string>{"Czas gen. trój2z = 1,50[s]  obl.ALL = 2,25[s]"}));
    EXPECT_EQ(historia.size(), 2u);  // the time line is not in the history
    for (const char* w : {"OBLPPT", "OBLPPP", "OBLPP", "OBLPPTL", "OBLPPPL", "OBLPPL"})
        EXPECT_EQ(Wykonaj(w), "Obliczono");
    EXPECT_EQ(pp, (std::vector<std::string>{"T", "P", "TP", "TL", "PL", "TPL"}));
    aktywny.clear();
    Wykonaj("GENT");
    EXPECT_EQ(aktywny, (std::vector<std::string>{"TEREN"}));
}

TEST_F(Grupy, SurfaceWords)
{
    std::vector<std::string> kody;
    PortyPolecen().ZmienTypNawierzchni = [&](bool teren, const std::string& kod) {
        kody.push_back(std::string(teren ? "T:" : "P:") + kod);
        return kod == "0,30n" ? std::string("Zmiana typu nawierzchni TEREN : 0,30N")
                              : std::string(" Nieprawidłowa definicja WARSTWY!");
    };
    EXPECT_EQ(Wykonaj("ZNP"), "Brak trójkątów (zmiana nawierzchni jest możliwa przy min. 1 trójkącie).");
    EXPECT_FALSE(tryby.ZmianaNawierzchni);
    // One triangle is enough for the mode to start. The type shown in the answer comes from
    // wlP.TypDomyslny, set on the next line.
    NMT.DodajTrojkat({});
    wlP.TypDomyslny = "0,20B";
    EXPECT_EQ(Wykonaj("ZNP"), "Zmiana nawierzchni trójkątów TEREN na 0,20B   (aby zmienić wprowadź nowy typ "
                              "nawierzchni do pola poleceń.)");
    EXPECT_EQ(aktywny.back(), "PROJ");
    EXPECT_TRUE(tryby.ZmianaNawierzchni);
    Wykonaj("ZNT");  // with the mode on the word itself is offered as a code first
    EXPECT_EQ(Wykonaj("0,30n"), "Zmiana typu nawierzchni TEREN : 0,30N");
    EXPECT_EQ(Wykonaj("n 0,30"), " Nieprawidłowa definicja WARSTWY!");
    // ZNT arrived while PROJ was active, was refused as a code and then ran as a command, so the
    // later codes carry T. The codes reach the hook as typed, with the small n kept, and when the
    // line is no known word the hook's refusal is the answer.
    EXPECT_EQ(kody, (std::vector<std::string>{"P:ZNT", "T:0,30n", "T:n 0,30"}));
    // a long type: the lead-in and the type capped at 63 characters, the message at 126
    wlT.TypDomyslny = std::string(60, 'x');
    const std::string k = Wykonaj("ZNT");
    // The lead-in takes 38 characters, so 63 - 38 = 25 of the 60 x's remain, followed by three
    // spaces. Lengths count characters and not bytes, which matters because of the Polish letters.
    EXPECT_EQ(txt::Copy(k, 1, 63 + 3), "Zmiana nawierzchni trójkątów TEREN na " + std::string(63 - 38, 'x') + "   ");
    EXPECT_EQ(txt::Length(k), 126u);
    // the sheet export only in the sheet view
    int eksport = 0;
    PortyPolecen().EksportPrzekrojeDXF = [&](std::string& m) {
        ++eksport;
        m = "Eksport";
    };
    EXPECT_EQ(Wykonaj("EKSP_PP"), " Eksport przekroi możliwy tylko w trybie wyświetlania arkuszy (menu Pliki/Tryb "
                                  "rysowania porzekroje)");
    arkusze = true;
    EXPECT_EQ(Wykonaj("eksp_PP"), "Eksport");
    // One call in total: the refusal outside the sheet view did not reach the export, and the view
    // is asked for anew at each command.
    EXPECT_EQ(eksport, 1);
    EXPECT_EQ(Wykonaj("PP"), "Aktywny teren projektowany");
    EXPECT_EQ(Wykonaj("TT"), "Aktywny teren istniejący");
}

TEST_F(Grupy, ProfileWords)
{
    std::vector<std::string> ed;
    TPortyPolecen& c = PortyPolecen();
    // The editors record the current profile's name when opened, so these hooks also prove that
    // the chosen profile is made current before the window is shown.
    c.PokazEdytorXYRO = [&] { ed.push_back("NN:" + NiweletaXYROBiezaca.Nazwa); };
    c.PokazEdytorXY = [&] { ed.push_back("XY:" + NiweletaXYBiezaca.Nazwa); };
    for (const char* n : {"A1", "B2", "C3"}) {
        NiweletaXYRO a;
        a.Nazwa = n;
        NiweletyXYRO.Dodaj(a);
        NiweletaXY b;
        b.Nazwa = std::string("x") + n;
        NiweletyXY.Dodaj(b);
    }
    // an opened editor is answered with the profile it showed
    EXPECT_EQ(Wykonaj("EDN"), "Edycja niwelety XYRO nr 1 A1");
    EXPECT_EQ(Wykonaj("EDN(1)"), "Edycja niwelety XYRO nr 1 A1");
    // A fractional number is cut, not rounded: 2.9 opens profile 2, B2, although a third one
    // exists. EDX counts in its own separate list.
    Wykonaj("EDN(2.9)");
    Wykonaj("EDX(2)");
    EXPECT_EQ(ed, (std::vector<std::string>{"NN:A1", "NN:A1", "NN:B2", "XY:xB2"}));
    EXPECT_EQ(Wykonaj("EDN(0)"), "Brak niwelety o podanym numerze nr=0   (użyj polecenia dnn - dodaj niw. XYRO)");
    EXPECT_EQ(Wykonaj("EDX(4)"), "Brak niwelety o podanym numerze nr=4   (użyj polecenia dnx - dodaj niw. XY)");
    EXPECT_EQ(Wykonaj("EDN(x)"), "Nieprawidłowy zapis");
    std::vector<std::string> nazwy;
    // Simulates the add operation: an empty name stands for a cancelled dialog and returns false,
    // any other name appends a profile. DNC passes its parameter as the name, DNN and DN pass an
    // empty one.
    c.DodajNiweleteXYRO = [&](const std::string& n) {
        nazwy.push_back(n);
        if (n.empty())
            return false;
        NiweletaXYRO a;
        a.Nazwa = n;
        NiweletyXYRO.Dodaj(a);
        return true;
    };
    EXPECT_EQ(Wykonaj("EDX(2)"), "Edycja niwelety XY nr 2 xB2");
    EXPECT_EQ(Wykonaj("DNC(Rów lewy)"), "Dodano niweletę XYRO Rów lewy");
    EXPECT_EQ(ed.back(), "NN:Rów lewy");
    EXPECT_EQ(Wykonaj("DNN"), "Anulowano dodawanie niwelety.");
    // "DN" of the help list adds as "DNN" does, "DXY" as "DNX"
    EXPECT_EQ(Wykonaj("DN"), "Anulowano dodawanie niwelety.");
    EXPECT_EQ(nazwy, (std::vector<std::string>{"Rów lewy", "", ""}));
    c.DodajNiweleteXY = [&](const std::string& n) {
        NiweletaXY b;
        // Gives an unnamed profile a name of its own, so the expected "Rów" shows that the answer
        // uses the name of the profile added and not the empty parameter.
        b.Nazwa = n.empty() ? std::string("Rów") : n;
        NiweletyXY.Dodaj(b);
        return true;
    };
    EXPECT_EQ(Wykonaj("DXY"), "Dodano niweletę XY Rów");
    EXPECT_EQ(ed.back(), "XY:Rów");
}

TEST_F(Grupy, RouteWords)
{
    // The vertex array and its counter are set together. A definition with vertices is what makes
    // WTR ask before discarding it; a refusal leaves the count at 2.
    ZalomyDane.assign(2, TZalomDane{});
    DaneUstawieniaTrasy.IloscZalomow = 2;
    port_.AnswerNo();
    EXPECT_EQ(Wykonaj("WTR"), "Anulowano wskazanie trasy.");
    EXPECT_EQ(DaneUstawieniaTrasy.IloscZalomow, 2);
    EXPECT_EQ(port_.Asked().back().text, "Aktualna definicja trasy zostanie usunięta, potwierdź.");
    port_.AnswerYes();
    // Set by hand as a trace: WTR must leave it on, while DKRL, which cancels first, must clear
    // it.
    tryby.UsunTrojkat = true;
    EXPECT_EQ(Wykonaj("WTR"), "Wskazanie załomów trasy.");
    EXPECT_EQ(DaneUstawieniaTrasy.IloscZalomow, 0);
    EXPECT_EQ(tryby.LicznikWTR, 0);
    EXPECT_TRUE(tryby.UsunTrojkat);  // not cancelled first
    EXPECT_EQ(Wykonaj("DKRL"), "Dodaj kraw. LEWY trasa");
    EXPECT_TRUE(tryby.DodajKrawL);
    EXPECT_FALSE(tryby.UsunTrojkat);
    int menadzer = 0;
    PortyPolecen().PokazMenadzerTrasy = [&] { ++menadzer; };
    // The layer is hidden beforehand to show that the word turns the route's drawing on as well as
    // opening the manager.
    wlpro.rTrasa = 0;
    EXPECT_EQ(Wykonaj("trasa"), "Menadzer trasa współrzędne, parametry.");
    EXPECT_EQ(menadzer, 1);
    EXPECT_EQ(wlpro.rTrasa, 1);
    // the station switch: the stations divided anew when it goes on
    EXPECT_FALSE(p.ZnaneSlowo("RPIKPO"));
    int podzial = 0;
    PortyPolecen().GenerujPikiTrasy = [&] { ++podzial; };
    rT.rOpisyPikiet = 0;
    EXPECT_EQ(Wykonaj("RPIKPO"), "Włącz/Wyłącz rysowanie podział na odcinki trasy (generowanie terenu).");
    EXPECT_EQ(rT.rOpisyPikiet, 1);
    Wykonaj("RPIKPO");
    EXPECT_EQ(rT.rOpisyPikiet, 0);
    // Two runs of the switch but one division: going off does not call the operation.
    EXPECT_EQ(podzial, 1);
}

TEST_F(Grupy, DeveloperWords)
{
    txt::DecimalSeparatorGuard g(',');
    // The value is held to an upper limit, so 5 becomes 1, and unreadable text gives 0,005. A
    // refused question leaves no message, so the word is answered as not recognised.
    wartosci_.Przyjmij({"5"});
    EXPECT_EQ(Wykonaj("MPTO"), "Minimalna powierzchnia trójkątów obliczeniowych = 1,00 m2.");
    EXPECT_DOUBLE_EQ(wlpro.MinPoleTrojkata, 1.0);
    wartosci_.Przyjmij({"abc"});
    EXPECT_EQ(Wykonaj("MPTO"), "Minimalna powierzchnia trójkątów obliczeniowych = 0,005 m2.");
    EXPECT_NEAR(wlpro.MinPoleTrojkata, 0.005, 1e-7);
    wartosci_.Odrzuc();
    EXPECT_EQ(Wykonaj("MPTO"), std::string("MPTO") + kNieznane9);
    EXPECT_EQ(wartosci_.Pytania.back(), "Minimalna powierzchnia trójkątów obliczeniowych =");

    TFunkcjaKsztaltuCentralna a, b;
    a.X = 1.0;
    b.X = 2.0;
    FunkcjeCentralne.Dodaj(a);
    FunkcjeCentralne.Dodaj(b);
    EXPECT_EQ(Wykonaj("FK-(0)"), "Nie ma funkcji o podanym numerze");
    // Numbers count from 1 while the list is indexed from 0. After the removal the remaining
    // function moves down to index 0, recognised by its X of 2.
    EXPECT_EQ(Wykonaj("FK-(1)"), "Usunięto f. kształtu: nr = 1");
    ASSERT_EQ(FunkcjeCentralne.Ilosc, 1);
    EXPECT_DOUBLE_EQ(FunkcjeCentralne[0].X, 2.0);
    EXPECT_EQ(Wykonaj("FK-()"), "Nieprawidłowy (brak) parametru");
    EXPECT_EQ(Wykonaj("UFALLX"), "Usunięto funkcje kształtu(centrum), wszystkie.");
    EXPECT_EQ(FunkcjeCentralne.Ilosc, 0);

    for (const char* w : {"?LINIE", "?TROJ", "?WT", "?UWT", "MS+"})
        EXPECT_EQ(Wykonaj(w), std::string(w) + kNieznane9) << w;
    // These words do their work although they are answered as unknown. Both flags are still on
    // after all five, so none of the later words cancelled the modes.
    EXPECT_TRUE(tryby.WskazLinie && tryby.WskazTrojkat);
    EXPECT_EQ(Wykonaj("WT2Z"), "Włącz/wyłącz wskazywanie trojkątów 2Z (obliczeniowych).");
    EXPECT_TRUE(tryby.WskazTroj2Z);
    // The answer is the text returned by the surface switch to PROJ, so this word has no message
    // of its own while still setting its mode.
    EXPECT_EQ(Wykonaj("?SZTP"), "Aktywny teren projektowany");
    EXPECT_TRUE(tryby.SchowekTrojkatow);
    EXPECT_EQ(Wykonaj("SECRET"), "Spis SECRET");
    EXPECT_EQ(raport.Pokazano, 1);
    EXPECT_EQ(Wykonaj("DFK"), "Wskazanie funkcji kształtu");
    EXPECT_TRUE(tryby.FunkcjaKsztaltu);
}

TEST_F(Grupy, ClipboardTrianglesListedAndKept)
{
    // Adds three points and the same triangle twice, so deleting one leaves one to count. The dx
    // offset keeps the X values of the two sets apart in the listing.
    auto troj = [](TZbiorNMT& z, double dx) {
        for (int i = 0; i < 3; ++i) {
            TPunktNMT p;
            p.X = dx + i;
            p.Y = 10.0 * i;
            p.Z = 100.0 + i;
            z.DodajPunkt(p);
        }
        TTrojkatNMT t;
        t.Punkt1 = 0;
        t.Punkt2 = 1;
        t.Punkt3 = 2;
        z.DodajTrojkat(t);
        z.DodajTrojkat(t);
    };
    troj(TEREN, 0.0);
    troj(WspP, 5.0);
    // Indices from 0: the second triangle of TEREN and the first of the projected set.
    SchowekTrojkatow() = {1, 0};
    txt::DecimalSeparatorGuard g(',');
    Wykonaj("?WT");
    // Each triangle takes 19 lines: a heading, then a label and a value for each of nine
    // coordinates. Two triangles make 38, the second heading falls at index 19, and index 21 is
    // its first X, 0 + 5.
    ASSERT_EQ(raport.Linie.size(), 38u);
    EXPECT_EQ(raport.Linie[0], "Istniejący ;");
    EXPECT_EQ(raport.Linie[1], "X1 =");
    EXPECT_EQ(raport.Linie[3], "Y1 =");
    EXPECT_EQ(raport.Linie[7], "X2 =");
    EXPECT_EQ(raport.Linie[8], "1,00000");
    EXPECT_EQ(raport.Linie[10], "10,00000");
    EXPECT_EQ(raport.Linie[19], "Projektowany ;");
    EXPECT_EQ(raport.Linie[21], "5,00000");
    Wykonaj("?UWT");
    EXPECT_EQ(TEREN.IloscTrojkatow, 1);
    EXPECT_EQ(WspP.IloscTrojkatow, 1);
    // After the deletion the stored index is reset to -1, since the triangle it named no longer
    // exists.
    EXPECT_EQ(SchowekTrojkatow().TEREN, -1);
    // The clipboard is shared state outside the fixture, so it is emptied here for the tests that
    // follow.
    SchowekTrojkatow() = {};
}

TEST_F(Grupy, WordsThatLeaveNoMessageAreAnsweredAsNotRecognised)
{
    int log = 0, pol = 0;
    OknoPolecen().PokazLog = [&](bool) { ++log; };
    PortyPolecen().OtworzPlikPOL = [&](std::string&) { ++pol; };
    for (const char* w : {"INFOM", "LISTAPIKT", "LPOL", "?LINIE", "?TROJ", "?WT", "?UWT", "MS+", "MS-"}) {
        EXPECT_EQ(Wykonaj(w), std::string(w) + kNieznane9) << w;
        // A word that leaves no message is not kept as the last command either, even though its
        // operation ran. The counters below are totals over all nine words.
        EXPECT_NE(p.OstatniePolecenie, w);
    }
    EXPECT_EQ(log, 2);
    EXPECT_EQ(pol, 1);
    EXPECT_EQ(raport.Pokazano, 2);  // the map report and the station list were shown
}

TEST_F(Grupy, ListattShowsTheSameListAsListapt)
{
    TPunktNMT a;
    a.X = 3.0;
    TEREN.DodajPunkt(a);
    EXPECT_EQ(Wykonaj("LISTAPT"), "Lista punktów TEREN (terenu istniejącego).");
    // Copied by value, because the second command refills the same report. Equal contents also
    // show that the report is replaced and not appended to.
    const std::vector<std::string> pt = raport.Linie;
    EXPECT_EQ(Wykonaj("listatt"), "Lista punktów TEREN (terenu istniejącego).");
    EXPECT_EQ(raport.Linie, pt);
    EXPECT_EQ(pt.size(), 8u);
}

}  // namespace
}  // namespace pelago::app
