// After the program's start-up every hook between a library and the window is installed, each one
// listed here by name; a hook struct that grows a member not listed here fails, so that a hook
// added later is not forgotten. Every menu item and tool button is connected or disabled.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTimer>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "tarvo2/sections/mysz_pp.h"
#include "tarvo2/sections/ui/pobliczenia.h"
#include "tarvo2/profile/ui/edycja_strona_danych.h"
#include "tarvo2/sections/ui/naw_forma.h"
#include "tarvo2/sections/ui/ppolowki_forma.h"
#include "tarvo2/sections/ui/pproj_forma.h"
#include "tarvo2/sections/ui/ustaw_pp.h"
#include "tarvo2/sections/plik_polowek.h"
#include "tarvo2/core/przekroje_dane.h"

#include <cstddef>
#include <string>
#include <vector>

#include "../app/folder_programu.h"
#include "common/platform/qt/qt_dialogs.h"
#include "tarvo2/app/dialogi.h"
#include "tarvo2/app/formularze.h"
#include "tarvo2/app/polaczenia_menu.h"
#include "tarvo2/profile/ui/ustaw_n.h"
#include "tarvo2/sections/ui/ustaw_pp.h"
#include "common/text/numbers.h"
#include "tarvo2/sections/polecenia_pp.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/wiadomosci.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/profile/niweleta_przelicz.h"
#include "tarvo2/profile/edytory_niwelet.h"
#include "tarvo2/app/polaczenia.h"
#include "tarvo2/core/raporty_trasy.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/profile/ekran_n.h"
#include "tarvo2/profile/mysz_n.h"
#include "tarvo2/profile/niweleta_porty.h"
#include "tarvo2/profile/operacje_n.h"
#include "tarvo2/profile/polecenia_n.h"
#include "tarvo2/profile/info_pp_n.h"
#include "tarvo2/profile/przesun_wierzcholek.h"
#include "tarvo2/profile/rysuj_n.h"
#include "tarvo2/profile/etykiety.h"
#include "tarvo2/route/plan_polaczenia.h"
#include "tarvo2/profile/tabele_niwelet.h"
#include "tarvo2/project/autozapis.h"
#include "tarvo2/project/plik_roboczy.h"
#include "tarvo2/project/projekt.h"
#include "tarvo2/route/plan_ekran.h"
#include "tarvo2/route/plan_rysuj.h"
#include "tarvo2/route/trasa_tabela.h"
#include "tarvo2/sections/ekran_pp.h"
#include "tarvo2/sections/porty_przekrojow.h"
#include "tarvo2/sections/rys_pp.h"
#include "tarvo2/sections/rys_pp_przekroj.h"

namespace tarvo2::app {
namespace {

// The number of members of an aggregate: the longest brace list of "anything" it accepts.
struct Cokolwiek {
    // Declared without a body. It is named only inside a requires expression, which is not
    // evaluated, so no definition has to be linked. The conversion is implicit, so one such value
    // can stand in for a member of whatever type the aggregate has in that place.
    template <class T>
    operator T() const;
};
// Counts at compile time by trying ever longer brace lists. For a struct with two hooks, T{c} and
// T{c, c} are accepted and T{c, c, c} is not, so the recursion ends with two types in A and
// returns 2. T has to be an aggregate. A nested struct counts as one member, but an array member
// takes one value per element and so counts as several.
template <class T, class... A>
consteval std::size_t LiczbaPol()
{
    // The requires expression depends on template parameters, so a list that is too long gives
    // false here instead of a compile error. That false is what ends the recursion.
    if constexpr (requires { T{A{}..., Cokolwiek{}}; })
        return LiczbaPol<T, A..., Cokolwiek>();
    else
        return sizeof...(A);
}

// What the program does with a hook at start.
enum class Stan {
    // Sprawdz asserts this state and Domyslny. A hook listed with one of the four other states is
    // counted but may be set or empty, so the state chosen for a hook decides whether its absence
    // is caught.
    Zainstalowany,   // installed by the program at start
    Domyslny,        // the library's own default is the whole behaviour (no window behind it)
    Wbudowany,       // empty on purpose: the library then does its own built-in work
    Zadanie,         // set only for the length of a job (printing, a redraw)
    BezWlasciciela,  // the feature behind it is not in this program yet
    Dane,            // a value, not a hook
};

// A snapshot of one member, taken while the list in the test is being built; a hook installed
// afterwards does not change it. The name points to a string literal made by the macros below, so
// nothing has to be freed.
struct Hak {
    const char* nazwa;
    bool zainstalowany;
    Stan stan;
};

// The member is spelled once and gives both the name in the failure text and the value read, so
// the two cannot drift apart, and a misspelled member does not compile. The explicit cast is
// needed because std::function converts to bool only explicitly; it serves plain pointers as well.
#define HAK(s, pole, st) Hak{#pole, static_cast<bool>((s).pole), Stan::st}
// Takes no struct and reads nothing: the entry is there to make the count come out right. A value
// that must be non-null at start needs its own expectation beside the list, as Plotno of
// ZnacznikiN() has.
#define DANA(pole) Hak{#pole, true, Stan::Dane}

// Compares the length of the handwritten list with the member count worked out by LiczbaPol, then
// looks at the hooks that must be set. Both steps use EXPECT, so one run reports a wrong count
// together with all the empty hooks of that struct, and the test goes on to the next struct.
void Sprawdz(const char* struktura, const std::vector<Hak>& haki, std::size_t pola)
{
    SCOPED_TRACE(struktura);
    // The comparison is by number, not by name, so each member has to be listed exactly once. A
    // struct of 14 members with 13 entries fails here, and the text names the struct whose list
    // must grow.
    EXPECT_EQ(haki.size(), pola) << "a member of " << struktura
                                 << " is not listed in the wiring test";
    // The states for built-in work, jobs, features without an owner and plain values are passed
    // over, since an empty hook is legitimate for them at start.
    for (const Hak& h : haki)
        if (h.stan == Stan::Zainstalowany || h.stan == Stan::Domyslny) {
            EXPECT_TRUE(h.zainstalowany) << struktura << "." << h.nazwa << " is not installed";
        }
}

// Each test of this fixture gets the program as it stands right after its start: forms created,
// subsystems wired, main window shown. Tests may therefore replace hooks of Master freely, but
// global data such as the section table or the catalogues lies outside the forms and is put in
// order by the tests themselves.
class Podlaczenia : public FolderProgramuTest {
protected:
    void SetUp() override
    {
        // Folder() and port_ used further down are the base fixture's, so its set-up has to come
        // first.
        FolderProgramuTest::SetUp();
        // The ports are reached through free functions and outlive a single test. They go back to
        // their defaults before the wiring, so that a hook put there by a preceding test does not
        // pass for one installed by this start. The entries marked Domyslny also rest on these
        // defaults.
        PrzywrocDomyslnePorty();
        PrzywrocDomyslnePortyPP();
        PrzywrocDomyslnePortyTabel();
        // as main() starts the program
        UtworzFormularze(Folder(), {});
        // From here on the program's questions and messages go to the scripted port: tests queue
        // the answers beforehand and read Messages() and Asked() afterwards. The port is handed
        // over as a plain pointer and stays owned by the fixture.
        plat::SetQuestionPort(&*port_);
        // Answers false and leaves both numbers untouched, so what the tests see does not hang on
        // the printer of the machine. It is set before the subsystems are connected, so that it is
        // already in place for whatever the wiring does.
        Master->ZapytajDrukarke = [](double&, double&) { return false; };
        PolaczPodsystemy(*Master);
        Master->show();
        // Delivers the events that showing the window has queued, so a test body starts with a
        // window that is already shown.
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The reverse of SetUp: the forms go while the folder and the question port of the base
        // fixture still exist.
        ZwolnijFormularze();
        FolderProgramuTest::TearDown();
    }
};

// Reads the port structs one after another in the state that SetUp left. When a struct gains a
// member, its list here needs one more HAK entry with the state that is true at start; choosing
// Zainstalowany or Domyslny makes the test demand the hook, the other states merely account for
// it.
TEST_F(Podlaczenia, EveryHookOfEveryLibraryIsInstalledAtStart)
{
    const PortyNiwelety& n = Porty();
    Sprawdz("Porty()",
            // the message sink and the question port behind the first two are the program's;
            // the flag, the profile message list and the route state are the libraries' own
            {HAK(n, Komunikat, Domyslny), HAK(n, PytanieTakNie, Domyslny),
             HAK(n, ProjektZmieniony, Domyslny), HAK(n, PrzekrojeNieaktualne, Zainstalowany),
             HAK(n, DodajBladNiwelety, Domyslny), HAK(n, KasujBledyNiwelety, Domyslny),
             HAK(n, Trasa, Domyslny), HAK(n, PikietazePrzekrojow, Zainstalowany),
             HAK(n, PikNaX, Zainstalowany), HAK(n, RzednaNaY, Zainstalowany),
             HAK(n, PrzeliczPoziomOdniesienia, Zainstalowany), HAK(n, PrzeliczBloki, Zainstalowany),
             HAK(n, PrzeliczPoEtykietach, Zainstalowany), HAK(n, CofkaBloku, Zainstalowany)},
            LiczbaPol<PortyNiwelety>());

    const PortyPrzekrojow& p = PortyPP();
    Sprawdz("PortyPP()",
            {HAK(p, OdKrawL, Zainstalowany), HAK(p, OdKrawP, Zainstalowany),
             HAK(p, PoszerzenieL, Zainstalowany), HAK(p, PoszerzenieP, Zainstalowany),
             HAK(p, SpadekPoprzeczny, Zainstalowany), HAK(p, PunktTrasyNaPik, Zainstalowany),
             HAK(p, KierunekTrasyNaPik, Zainstalowany), HAK(p, RzednaNiweletyGlownej, Domyslny),
             HAK(p, RzednaTerenuNiwelety, Domyslny), HAK(p, RzednaNiweletyNr, Domyslny),
             HAK(p, RzednaNiweletyXYNr, Domyslny), HAK(p, ZakresNiwelety, Domyslny),
             HAK(p, PrzecieciaMapyWlaczone, Zainstalowany), HAK(p, IloscLiniiPodkladu, Zainstalowany),
             HAK(p, LiniePrzeciec, Zainstalowany), HAK(p, UstawRzedneBlokow, Zainstalowany),
             HAK(p, ZakresBlokow, Zainstalowany), HAK(p, RysujKawalek, Zainstalowany),
             HAK(p, OdcNaX, Zainstalowany), HAK(p, UstawUkladPrzekroju, Zainstalowany),
             HAK(p, PrzygotujTabeleRzednych, Zainstalowany), HAK(p, PrzerysujPP, Zainstalowany),
             HAK(p, ObliczNormalna, Zainstalowany), HAK(p, ProjektNormalnej, Zainstalowany),
             HAK(p, ZakresElementow, Zainstalowany), HAK(p, WyczyscElementy, Zainstalowany),
             HAK(p, KomunikatyObliczen, Zainstalowany), HAK(p, PokazOknoObliczen, Zainstalowany),
             HAK(p, Raport, Zainstalowany), HAK(p, Komunikat, Zainstalowany),
             HAK(p, TytulOknaGlownego, Zainstalowany), HAK(p, Teraz, Domyslny),
             // off: the main profile's switch of the terrain comparison has no control
             HAK(p, PorownanieTerenuWlaczone, Domyslny)},
            LiczbaPol<PortyPrzekrojow>());

    const PortyTabel& t = PortyTabelNiw();
    Sprawdz("PortyTabelNiw()",
            {HAK(t, PokazOpis, Zainstalowany), HAK(t, KomunikatOkna, Zainstalowany),
             HAK(t, PrzerysujNiwelete, Zainstalowany), HAK(t, WprowadzPola, Zainstalowany),
             HAK(t, RzednaPrzekroju, Zainstalowany)},
            LiczbaPol<PortyTabel>());

    const PortyEdytorowNiwelet& en = PortyEdytorow();
    Sprawdz("PortyEdytorow()", {HAK(en, PytanieWprowadz, Zainstalowany)},
            LiczbaPol<PortyEdytorowNiwelet>());

    Sprawdz("PolaczeniaTrasy",
            {HAK(PolaczeniaTrasy, UzgodnijWspolrzedneNMT, Zainstalowany),
             HAK(PolaczeniaTrasy, PrzeliczKreskiSkarp, Zainstalowany),
             HAK(PolaczeniaTrasy, PrzekrojeObliczone, Zainstalowany),
             HAK(PolaczeniaTrasy, GranicePrzekrojow, Zainstalowany),
             HAK(PolaczeniaTrasy, GenerujTrojkatyIWarstwice, Zainstalowany)},
            LiczbaPol<TPolaczeniaTrasy>());

    Sprawdz("PolaczeniaTabeliTrasy",
            {HAK(PolaczeniaTabeliTrasy, PokazBledyTrasy, Zainstalowany),
             HAK(PolaczeniaTabeliTrasy, UstawDostepnosc, Zainstalowany),
             HAK(PolaczeniaTabeliTrasy, PrzerysujPlan, Zainstalowany),
             HAK(PolaczeniaTabeliTrasy, PokazWszystko, Zainstalowany),
             HAK(PolaczeniaTabeliTrasy, PokazZalom, Zainstalowany)},
            LiczbaPol<TPolaczeniaTabeliTrasy>());

    const TPolaczeniaEkranuT& et = PolaczeniaEkranuT;
    Sprawdz("PolaczeniaEkranuT",
            {HAK(et, Komunikat, Zainstalowany), HAK(et, Wprowadz, Zainstalowany),
             HAK(et, PytanieWprowadz, Zainstalowany), HAK(et, RzednaNiwelety, Zainstalowany),
             HAK(et, EdytujZalom, Zainstalowany), HAK(et, PokazPrzekroj, Zainstalowany),
             HAK(et, PokazOpcje, Zainstalowany), HAK(et, Skarpy, Zainstalowany),
             HAK(et, TabelaTrasy, Zainstalowany), HAK(et, Parametry, Zainstalowany),
             HAK(et, ObliczPrzekroje, Zainstalowany), HAK(et, PrzeliczKreskiSkarp, Zainstalowany),
             HAK(et, ZoomWszystko, Zainstalowany),
             HAK(et, GenerujTrojkatyIWarstwice, Zainstalowany),
             HAK(et, ZapiszTrojkatyDXF, Zainstalowany), HAK(et, WybierzSkan, Zainstalowany),
             HAK(et, OdczytajUstawienia, Zainstalowany), HAK(et, PlikUstawien, Zainstalowany),
             HAK(et, DodajPrzekroj, Zainstalowany), HAK(et, UsunPrzekroj, Zainstalowany),
             HAK(et, ListaPrzekrojow, Zainstalowany), HAK(et, ZmienStrone, Zainstalowany),
             HAK(et, CzytajLiczbe, Zainstalowany)},
            LiczbaPol<TPolaczeniaEkranuT>());

    Sprawdz("PolaczeniaPlanu",
            {HAK(PolaczeniaPlanu, PrzygotujBitmape, Zainstalowany),
             HAK(PolaczeniaPlanu, ZakonczBitmape, Wbudowany),
             HAK(PolaczeniaPlanu, OdswiezEkran, Zainstalowany),
             HAK(PolaczeniaPlanu, AutoZapis, Zainstalowany),
             HAK(PolaczeniaPlanu, FokusPolecenia, Zainstalowany),
             HAK(PolaczeniaPlanu, ZakresNMT, Zainstalowany),
             HAK(PolaczeniaPlanu, ZakresSkanu, Zainstalowany)},
            LiczbaPol<TPolaczeniaPlanu>());

    const TWarstwyPlanu& w = WarstwyPlanu;
    Sprawdz("WarstwyPlanu",
            {HAK(w, RysujSkany, Zainstalowany), HAK(w, RysujNMT, Zainstalowany),
             HAK(w, RysujTrojkatyTrasy, Zainstalowany), HAK(w, RysujWarstwice, Zainstalowany),
             HAK(w, RysujSiatke, Zainstalowany), HAK(w, RysujWspolrzedneZalomow, Zainstalowany),
             HAK(w, RysujHektometraz, Zainstalowany), HAK(w, RysujPikietazePunktow, Zainstalowany),
             HAK(w, RysujGraniceOpracowania, Zainstalowany),
             HAK(w, RysujWspolrzedneLukow, Zainstalowany),
             HAK(w, RysujSchematPrzekrojow, Zainstalowany), HAK(w, RysujOpisyLukow, Zainstalowany),
             HAK(w, RysujSpadkiPoprzeczne, Zainstalowany), HAK(w, RysujPikietazeRamp, Zainstalowany),
             HAK(w, RysujZjazdy, Zainstalowany), HAK(w, RysujKratki, Zainstalowany),
             HAK(w, RysujRzedneNiwelety, Zainstalowany), HAK(w, RysujOpisyNiwelety, Zainstalowany),
             HAK(w, RysujRzedneProjPP, Zainstalowany), HAK(w, RysujRzedneTerenuPP, Zainstalowany),
             HAK(w, SaPunktyNMT, Zainstalowany), HAK(w, RysujPunktyNMT, Zainstalowany),
             HAK(w, RysujPodklad, Zainstalowany)},
            LiczbaPol<TWarstwyPlanu>());

    const TDodatkiRysunkuN& dn = DodatkiRysunkuN();
    Sprawdz("DodatkiRysunkuN()",
            {HAK(dn, RysujBlokiN, Zainstalowany), HAK(dn, RysujBlokiN2, Zainstalowany),
             HAK(dn, RysujObiekty, Zainstalowany), HAK(dn, RysujLinie, Zainstalowany),
             HAK(dn, RysujOpisy, Zainstalowany), HAK(dn, RysujSchematPP, Zainstalowany),
             HAK(dn, RysujWykresMas, Zainstalowany), HAK(dn, RysujWykresFrW, Zainstalowany),
             HAK(dn, RysujPodglad, Zainstalowany), HAK(dn, TrybTabliczek, Zainstalowany),
             HAK(dn, PunktPanelu, Zainstalowany), HAK(dn, TytulOkna, Zainstalowany)},
            LiczbaPol<TDodatkiRysunkuN>());

    const PortyPolecenN& pn = PortyPolecen();
    Sprawdz("PortyPolecen()",
            {HAK(pn, WynikPolecenia, Zainstalowany), HAK(pn, Komunikat, Zainstalowany),
             HAK(pn, Przerysuj, Zainstalowany), HAK(pn, Raport, Zainstalowany),
             HAK(pn, PanelWstaw, Zainstalowany), HAK(pn, PanelTyp, Zainstalowany),
             HAK(pn, PanelUloz, Zainstalowany), HAK(pn, PanelPokaz, Zainstalowany),
             HAK(pn, PokazObiekt, Zainstalowany), HAK(pn, PytanieTakNie, Wbudowany),
             HAK(pn, KolorLinii, Zainstalowany), HAK(pn, WybierzKolorLinii, Zainstalowany),
             HAK(pn, Formularz, Zainstalowany), HAK(pn, DodajNiweleteXYRO, Zainstalowany),
             HAK(pn, DodajNiweleteXY, Zainstalowany), HAK(pn, EdytujNiweleteXYRO, Zainstalowany),
             HAK(pn, EdytujNiweleteXY, Zainstalowany), HAK(pn, DodajPrzekroj, Zainstalowany),
             HAK(pn, UsunPrzekroj, Zainstalowany), HAK(pn, ObliczPrzekroje, Zainstalowany),
             HAK(pn, SprawdzRzedneTerenu, Zainstalowany), HAK(pn, ListaPrzekrojow, Zainstalowany),
             HAK(pn, TypyNasypuZDowozem, Zainstalowany), HAK(pn, PoleceniePP, Zainstalowany),
             HAK(pn, PlikUstawien, Zainstalowany), HAK(pn, OdczytajUstawienia, Zainstalowany),
             HAK(pn, ZoomWszystko, Zainstalowany), HAK(pn, WysokoscPodgladu, Zainstalowany),
             HAK(pn, ResetEkranu, Zainstalowany), HAK(pn, InfoSys, Zainstalowany),
             HAK(pn, Strona, Zainstalowany), HAK(pn, PokazKomunikaty, Wbudowany),
             HAK(pn, Przyklady, Zainstalowany), HAK(pn, ListaBlokow, Zainstalowany),
             HAK(pn, DefinicjeBlokow, Zainstalowany), HAK(pn, ListaBlokowZakres, Zainstalowany),
             HAK(pn, ListaBlokowN, Zainstalowany), HAK(pn, ListaSzablonow, Zainstalowany)},
            LiczbaPol<PortyPolecenN>());

    const PortyOperacjiN& po = PortyOperacji();
    Sprawdz("PortyOperacji()",
            {HAK(po, DopuszczalnaRoznica, Zainstalowany), HAK(po, TerenPrzekrojow, Zainstalowany),
             HAK(po, UstawRozniceTerenu, Zainstalowany), HAK(po, Notki, Zainstalowany),
             HAK(po, ObliczPrzekroj, Zainstalowany),
             HAK(po, Przerysuj, Zainstalowany)},
            LiczbaPol<PortyOperacjiN>());

    const TZnacznikiN& zn = ZnacznikiN();
    Sprawdz("ZnacznikiN()",
            {DANA(Plotno), HAK(zn, OdswiezEkran, Zainstalowany),
             HAK(zn, PasekStanu, Zainstalowany), HAK(zn, PanelObiektuWidoczny, Zainstalowany),
             HAK(zn, PrzesunWierzcholek, Zainstalowany), HAK(zn, BlokiN, Zainstalowany),
             HAK(zn, UsunBlokN, Zainstalowany), HAK(zn, PokazPrzekrojNr, Zainstalowany)},
            LiczbaPol<TZnacznikiN>());
    // The DANA entry above does not look at the member, so the pointer to the drawing surface is
    // tested separately.
    EXPECT_TRUE(zn.Plotno);
    // the vertex-move dialog redraws the page and shows its help
    EXPECT_TRUE(PrzesuwanieWierzcholka.Przerysuj);
    EXPECT_TRUE(PrzesuwanieWierzcholka.Pomoc);

    const TPrzekrojN& px = PrzekrojN();
    Sprawdz("PrzekrojN()",
            {HAK(px, OdswiezEkranPP, Zainstalowany), HAK(px, EkranNaOdc, Zainstalowany),
             HAK(px, RzednaProjNaOdc, Zainstalowany), HAK(px, RzednaTerenuNaOdc, Zainstalowany),
             HAK(px, TypProjNaOdc, Zainstalowany), HAK(px, TypTerenuNaOdc, Zainstalowany),
             HAK(px, SegmentProjNaOdc, Zainstalowany), HAK(px, SegmentTerenuNaOdc, Zainstalowany),
             HAK(px, OpisEkranZolty, Zainstalowany), HAK(px, OpisEkranSzary, Zainstalowany),
             HAK(px, OpisPunktZolty, Zainstalowany), HAK(px, OpisPunktSzary, Zainstalowany),
             HAK(px, LiniaPP, Zainstalowany), HAK(px, LiniaEkran, Zainstalowany),
             HAK(px, ZnacznikPunkt, Zainstalowany), HAK(px, SegmentyProj, Zainstalowany),
             HAK(px, SegmentyNaw, Zainstalowany), HAK(px, ObrysKraw, Zainstalowany),
             HAK(px, ObrysNawierzchni, Zainstalowany)},
            LiczbaPol<TPrzekrojN>());

    // Fourteen of the twenty entries are Wbudowany and are listed for the count alone. The six
    // marked Zainstalowany are the ones that must be set: blocks, macros and their descriptions in
    // the section, blocks on the drawing and the two that ask the route.
    const TDodatkiRysunkuPP& dp = DodatkiRysunkuPP();
    Sprawdz("DodatkiRysunkuPP()",
            {HAK(dp, Grafiki, Wbudowany), HAK(dp, PoziomyDN, Wbudowany),
             HAK(dp, BlokiPrzekroju, Zainstalowany), HAK(dp, MakroPrzekroju, Zainstalowany),
             HAK(dp, NawierzchnieProj, Wbudowany), HAK(dp, OpisyMakro, Zainstalowany),
             HAK(dp, Tabela, Wbudowany), HAK(dp, RoznicePT, Wbudowany),
             HAK(dp, Spadki, Wbudowany), HAK(dp, SpadkiSkarpy, Wbudowany),
             HAK(dp, RzednaGNiw, Wbudowany), HAK(dp, TrasaSpadSzer, Wbudowany),
             HAK(dp, RoznicaTeren0, Wbudowany), HAK(dp, RzedneRowy, Wbudowany),
             HAK(dp, BlokiNaRysunku, Zainstalowany), HAK(dp, PrzecieciaMapy, Wbudowany),
             HAK(dp, ObrysWarstwyIstn, Wbudowany), HAK(dp, ObrysWarstwyProj, Wbudowany),
             HAK(dp, TrasaObliczona, Zainstalowany), HAK(dp, OpisTrasyNaPik, Zainstalowany)},
            LiczbaPol<TDodatkiRysunkuPP>());

    // the block picks open the block dialog
    const TMyszPPPorty& mp = MyszPPPorty();
    Sprawdz("MyszPPPorty()",
            {HAK(mp, EdytujBlok, Zainstalowany), HAK(mp, WstawBlokWPunkcie, Zainstalowany)},
            LiczbaPol<TMyszPPPorty>());
    // the writers of the quantity form, the template preview and the sheet dialog's options
    EXPECT_TRUE(fPObliczenia->PiszTabeleHumusu && fPObliczenia->PiszTabeleHumusuMakro &&
                fPObliczenia->PiszTabeleNakladki && fPObliczenia->PiszTabeleMaterialow);
    // the section editor opens the macro form, lists its templates and takes its surface grid
    EXPECT_TRUE(fPProj->OtworzMakro && fPProj->NazwyMakro && fPProj->SprawdzTabele &&
                fPProj->SprawdzPowierzchniowa && fPProj->WprowadzPowierzchniowa &&
                fPProj->PokazPowierzchniowa);
    // The forms are window classes and not aggregates, so LiczbaPol cannot count their hooks, and
    // a new hook of a form has to be added to these expectations by hand. The conditions are
    // joined with &&, so a failure tells which form is incomplete but not which hook.
    EXPECT_TRUE(fPPolowki->RysujSchemat && fPPolowki->Pomniejsz && fPPolowki->Powieksz &&
                fPPolowki->Reset && fPPolowki->ListaNawierzchni && fPPolowki->PodgladNawierzchni &&
                fPPolowki->OtworzNawierzchnie);
    EXPECT_TRUE(fUstawPP->OpcjeWyswietlania);

    const TZnacznikiPP& z = ZnacznikiPP();
    Sprawdz("ZnacznikiPP()", {HAK(z, Plotno, Zainstalowany), HAK(z, PasekStanu, Zainstalowany)},
            LiczbaPol<TZnacznikiPP>());

    const TEkranPPPorty& e = EkranPPPorty();
    Sprawdz("EkranPPPorty()",
            {DANA(SzerokoscPola), DANA(WysokoscPola), HAK(e, KopiujNaEkran, Zainstalowany),
             HAK(e, FokusPolecenia, Zainstalowany), HAK(e, AutoZapis, Zainstalowany),
             HAK(e, TabelkaArkusza, Zainstalowany), HAK(e, NowaStrona, Zadanie)},
            LiczbaPol<TEkranPPPorty>());

    // Drukarka is marked Zadanie here and in WyjsciaPP() below: it has a target only while a print
    // runs, so its value at start is not asserted, unlike the screen and the letter measuring
    // beside it.
    const TWyjsciaN& wn = WyjsciaN();
    Sprawdz("WyjsciaN()",
            {HAK(wn, Ekran, Zainstalowany), HAK(wn, Drukarka, Zadanie), HAK(wn, Litery, Zainstalowany)},
            LiczbaPol<TWyjsciaN>());
    const TWyjsciaPP& wp = WyjsciaPP();
    Sprawdz("WyjsciaPP()",
            {HAK(wp, Ekran, Zainstalowany), HAK(wp, Drukarka, Zadanie), HAK(wp, Litery, Zainstalowany)},
            LiczbaPol<TWyjsciaPP>());

    {
        // the profile's station band asks the computed route for its main points
        ZalomyDane.assign(2, TZalomDane{});
        ZalomyDane[1].WspY = 100.0;
        DaneUstawieniaTrasy.LiczbaZalomow = 2;
        DaneUstawieniaTrasy.PikPoczatkowy = 0.0f;
        OblTrasa.ObliczTrase();
        // Stops the test if the route was not accepted, since the chainages read next are taken
        // from the computed route and would say nothing about the hook.
        ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
        const std::vector<double> piki = PikietazeTrasyDlaEtykiet();
        ASSERT_EQ(piki.size(), 2u);
        EXPECT_NEAR(piki[1], 100.0, 1e-6);
        EXPECT_TRUE(PikNaXEdytoraXYRO);
    }

    Sprawdz("NaglowekRaportu",
            {HAK(NaglowekRaportu, TytulOkna, Zainstalowany), HAK(NaglowekRaportu, Czas, Wbudowany)},
            LiczbaPol<TNaglowekRaportu>());

    const auto& pol = poleceniapp::PolaczeniaPolecenPP();
    Sprawdz("PolaczeniaPolecenPP",
            {HAK(pol, Odpowiedz, Zainstalowany), HAK(pol, Przerysuj, Zainstalowany),
             HAK(pol, ZoomWszystko, Zainstalowany), HAK(pol, PokazPikietaz, Zainstalowany),
             HAK(pol, OdswiezListe, Zainstalowany), HAK(pol, PokazOpis, Zainstalowany),
             HAK(pol, PokazFormularz, Zainstalowany), HAK(pol, TabelaHumusu, Zainstalowany),
             HAK(pol, TabelaNakladki, Zainstalowany), HAK(pol, ZmienStrone, Zainstalowany),
             HAK(pol, PokazNotki, Zainstalowany), HAK(pol, Wprowadz, Zainstalowany),
             HAK(pol, PlikUstawien, Zainstalowany), HAK(pol, OdczytajUstawienia, Zainstalowany),
             HAK(pol, ZapisPrzekroju, Zainstalowany), HAK(pol, PrzelaczPanel, Zainstalowany),
             HAK(pol, StronaMetody, Zainstalowany), HAK(pol, FiltryPolowek, Zainstalowany),
             HAK(pol, OtworzPlikPolowek, Zainstalowany), HAK(pol, DefiniujPolowki, Zainstalowany)},
            LiczbaPol<poleceniapp::TPolaczeniaPolecenPP>());

    const projekt::HakiProjektu& h = projekt::Haki;
    Sprawdz("projekt::Haki",
            {HAK(h, PrzeliczNiwelety, Domyslny), HAK(h, PrzeliczTrase, Zainstalowany),
             HAK(h, PrzeliczPrzekroje, Domyslny), HAK(h, PobierzKomentarz, Wbudowany),
             HAK(h, UstawKomentarz, Wbudowany), HAK(h, PobierzWidokPlanu, Zainstalowany),
             HAK(h, UstawWidokPlanu, Zainstalowany)},
            LiczbaPol<projekt::HakiProjektu>());

    const projekt::TPortyAutoZapisu& az = projekt::PortyAutoZapisu();
    Sprawdz("projekt::PortyAutoZapisu()",
            {HAK(az, Teraz, Wbudowany), HAK(az, SciezkaProjektu, Zainstalowany),
             HAK(az, Komunikat, Zainstalowany), HAK(az, Zapisz, Wbudowany)},
            LiczbaPol<projekt::TPortyAutoZapisu>());
    // the working file reads into the project's working section; its texts and paste are the
    // section list's, "LOSS(" fills the section clipboard
    const projekt::PortyPlikuRoboczego& pr = projekt::PortyRobocze();
    Sprawdz("projekt::PortyRobocze()",
            {HAK(pr, Bufor, Zainstalowany), HAK(pr, DoSchowka, Zainstalowany), HAK(pr, Opis, Zainstalowany),
             HAK(pr, NaEkran, Zainstalowany), HAK(pr, Wstaw, Zainstalowany), HAK(pr, Raport, Zainstalowany),
             HAK(pr, Potwierdz, Zainstalowany), HAK(pr, WybierzPlik, Zainstalowany)},
            LiczbaPol<projekt::PortyPlikuRoboczego>());
    // The addresses are compared, not the contents: the working file has to read straight into the
    // project's working section, and a separate section with equal values would not do.
    EXPECT_EQ(&pr.Bufor(), &PrzekrojRoboczy);
    {
        // a section read by "LOSS(" lands in the section clipboard
        DanePrzekroju p;
        // Within this block p is a section and hides the reference p to PortyPP() declared above.
        // The value 40 differs from what an untouched section holds, so finding it in the
        // clipboard shows that the hook has copied the section there.
        p.Pikietaz = 40.0;
        pr.DoSchowka(p);
        EXPECT_DOUBLE_EQ(SchowekPP.Pikietaz, 40.0);
        // The section clipboard is global, so it is emptied again for the tests that follow.
        SchowekPP = DanePrzekroju{};
    }

    // the window's own hooks of its pages
    const auto& plan = Master->Widoki[kStronaPlan];
    const auto& niw = Master->Widoki[kStronaNiweleta];
    const auto& pp = Master->Widoki[kStronaPrzekroje];
    // These five hooks are common to the three drawing pages: reading and setting the view,
    // turning screen positions into both coordinates, and the status text. What a single page
    // needs beyond that is tested below, page by page.
    for (const auto* v : {&plan, &niw, &pp}) {
        EXPECT_TRUE(v->Pobierz);
        EXPECT_TRUE(v->Ustaw);
        EXPECT_TRUE(v->EkranNaX);
        EXPECT_TRUE(v->EkranNaY);
        EXPECT_TRUE(v->TekstStatusu);
    }
    EXPECT_TRUE(plan.Przerysuj);
    EXPECT_TRUE(pp.Przerysuj);
    EXPECT_TRUE(pp.OdswiezEkran);
    EXPECT_TRUE(pp.WykonajPolecenie);
    EXPECT_TRUE(pp.InfoPrzekrojPP);
    EXPECT_TRUE(pp.InfoSpadekPP);
    EXPECT_TRUE(plan.WykonajPolecenie);
    // The hooks have different signatures, so each is turned into bool to fit into one list. A
    // failure here does not name the hook; the order in the list is the only guide.
    for (bool b : {bool(plan.RuchMyszy), bool(plan.NacisniecieMyszy), bool(plan.InfoKursor),
                   bool(plan.InfoPrzekroj), bool(plan.PokazPrzekroj), bool(plan.Edytuj),
                   bool(plan.KasujTryby)})
        EXPECT_TRUE(b);
    EXPECT_TRUE(niw.WykonajPolecenie);
    EXPECT_TRUE(Master->PanelObiektuWidoczny);
    EXPECT_TRUE(Master->WskazPunktObiektu);
    EXPECT_TRUE(Master->UkryjPanelObiektu);
    // This list holds the hooks themselves, which compiles only because all seven have one type; a
    // hook with another signature belongs in a bool list like the one for the plan. In this loop h
    // is a single hook and hides the reference to projekt::Haki.
    for (const auto& h : {niw.RuchMyszy, niw.ZwolnienieMyszy, niw.NacisniecieMyszy, niw.InfoKursor,
                          niw.InfoPrzekroj, niw.PokazPrzekroj, niw.Edytuj})
        EXPECT_TRUE(h);
    // The name is paired with the bool so that a failure says which hook of the main window is
    // empty. The bools are taken when the list is built, after the whole start-up has run.
    for (const auto& [nazwa, f] :
         std::vector<std::pair<const char*, bool>>{
             {"OdczytajProjekt", static_cast<bool>(Master->OdczytajProjekt)},
             {"ZapiszProjekt", static_cast<bool>(Master->ZapiszProjekt)},
             {"ZapiszProjektIstn", static_cast<bool>(Master->ZapiszProjektIstn)},
             {"ZapiszUstawienia", static_cast<bool>(Master->ZapiszUstawienia)},
             {"OdczytajUstawienia", static_cast<bool>(Master->OdczytajUstawienia)},
             {"WykonajPolecenie", static_cast<bool>(Master->WykonajPolecenie)},
             {"PrzerysujNiwelete", static_cast<bool>(Master->PrzerysujNiwelete)},
             {"DopasujPlan", static_cast<bool>(Master->DopasujPlan)},
             {"ZakresDanychN", static_cast<bool>(Master->ZakresDanychN)},
             {"ZakresPrzekroju", static_cast<bool>(Master->ZakresPrzekroju)},
             {"Cofnij", static_cast<bool>(Master->Cofnij)},
             {"Przywroc", static_cast<bool>(Master->Przywroc)},
             {"ListaCofania", static_cast<bool>(Master->ListaCofania)},
             {"WprowadzTabele", static_cast<bool>(Master->WprowadzTabele)},
             {"PrzeliczPlan", static_cast<bool>(Master->PrzeliczPlan)},
             {"WypelnijDane", static_cast<bool>(Master->WypelnijDane)},
             {"OdswiezListePP", static_cast<bool>(Master->OdswiezListePP)},
             {"PikietazDoForm", static_cast<bool>(Master->PikietazDoForm)},
             {"WstawLewaPolowke", static_cast<bool>(Master->WstawLewaPolowke)},
             {"PokazListePrzekrojow", static_cast<bool>(Master->PokazListePrzekrojow)},
             {"CzcionkiTabelForm", static_cast<bool>(Master->CzcionkiTabelForm)},
             {"OtworzDokument", static_cast<bool>(Master->OtworzDokument)}})
        EXPECT_TRUE(f) << "TMaster." << nazwa << " is not installed";
}

// The half-section editor's "Lista nawierzchnie" lists the catalogue in the report window and
// "Pokaż podglad nawierzchni" pictures the pavement of the current column's layer text over
// the preview; an unknown text is said so.
TEST_F(Podlaczenia, HalfSectionEditorListsAndPicturesCataloguePavements)
{
    // The letter and the number together form the text "N12" that is typed into the editor below.
    // The one layer of 4 makes the full thickness H 4 as well, so the entry is consistent in
    // itself.
    DaneNawierzchni n;
    n.Typ = 'N';
    n.Numer = 12;
    n.Opis = "Jezdnia";
    n.IloscWarstw = 1;
    n.Warstwy[0] = {4.0f, "Beton asfaltowy"};
    n.H = 4.0f;
    KatalogNawierzchni = {n};
    std::vector<std::string> raport;
    // Takes the place of the program's report, so the lines land in a local vector. The hook keeps
    // a reference to that vector and must not be called after the test body has ended; the forms
    // are released in TearDown.
    fNaw->Raport = [&raport](const std::vector<std::string>& l) { raport = l; };
    fPPolowki->B_ListaNaw->click();
    EXPECT_FALSE(raport.empty());

    // Writes the layer text into column 0, row 2, then makes that column the current one. The
    // preview takes its pavement from the current column, so the second step is as necessary as
    // the first.
    fPPolowki->pol->SetCells(0, 2, "N12");
    fPPolowki->pol->SetCol(0);
    plat::Overlay& o = fPPolowki->Schemat->OverlayCanvas();
    // Emptied first, so that a non-empty overlay afterwards can only come from the preview action.
    // The same is done again before the unknown text, where the picture of N12 would otherwise
    // still be there.
    o.Clear();
    // The menu item is looked up by its caption, accents included, so renaming the item means
    // changing this text too. The pointer stays null when nothing matches, and the assertion below
    // stops the test before it is used.
    QAction* podglad = nullptr;
    for (QAction* a : fPPolowki->PMPolowki->actions())
        if (a->text() == QStringLiteral("Pokaż podglad nawierzchni"))
            podglad = a;
    ASSERT_NE(podglad, nullptr);
    podglad->trigger();
    EXPECT_FALSE(o.Empty());
    // Besides drawing, the preview has put the catalogue entry into the global working pavement;
    // the number 12 shows that it is the entry the text named.
    EXPECT_EQ(NawierzchniaRobocza.Numer, 12);

    o.Clear();
    // The catalogue holds N12 alone, so N99 matches nothing: the overlay has to stay empty and the
    // user gets a message.
    fPPolowki->pol->SetCells(0, 2, "N99");
    podglad->trigger();
    EXPECT_TRUE(o.Empty());
    ASSERT_FALSE(port_->Messages().empty());
    EXPECT_EQ(port_->Messages().back(), "Nieprawidłowy opis nawierzchni lub brak definicji takiej nawierzchni.");
    // The catalogue is global and would otherwise be seen by later tests.
    KatalogNawierzchni.clear();
}

// The half lists of the cross-section page keep the current section's halves selected after
// the designed-section dialog, which fills them again from the half file.
TEST_F(Podlaczenia, HalfListsKeepTheSectionsHalvesAfterTheDesignDialog)
{
    const std::string pol = Folder() + "polowki.pol";
    ASSERT_TRUE(polowki::NowyPlikPolowek(pol).Ok);
    // Each half gets a name and a single row of three texts. Two halves with different names are
    // enough to tell the left list's selection from the right one's.
    for (const char* n : {"ulica z chodnikiem", "jezdnia z poboczem"})
        ASSERT_TRUE(polowki::DodajPolowkeDoPliku(pol, {n, {{"3.5", "-2%", ""}}}).Ok) << n;
    wlPP.NazwaPlikuPolowek = pol;
    wlPP.Normalna = 1;
    DanePrzekroju s;
    s.Pikietaz = 0.0;
    s.NazwaNormalnaL = "ulica z chodnikiem";
    s.NazwaNormalnaP = "jezdnia z poboczem";
    // The table, its count in IloscPP and the current index in NrBiezacegoPP are separate globals
    // and have to be set together; the clean-up at the end uses -1 for no current section.
    TabelaPP = {s};
    IloscPP = 1;
    NrBiezacegoPP = 0;
    Master->PC_Glowny->setCurrentIndex(kStronaPrzekroje);
    QApplication::processEvents();
    std::string k;
    fPProj->WczytajPolowki(k);
    // Checks both lists in the same way before and after the dialog. The count of 2 shows that
    // refilling replaced the items instead of adding them again. The selected item and the current
    // item are tested apart because Qt keeps them separately. A failed ASSERT leaves only this
    // lambda, and the test goes on, so kiedy tells which of the two calls failed.
    const auto sprawdz = [](const char* kiedy) {
        for (auto [lista, nazwa] : {std::pair{Master->L_LewPOL, "ulica z chodnikiem"},
                                    std::pair{Master->L_PraPol, "jezdnia z poboczem"}}) {
            ASSERT_EQ(lista->count(), 2) << kiedy;
            ASSERT_EQ(lista->selectedItems().size(), 1) << kiedy;
            EXPECT_EQ(lista->selectedItems()[0]->text().toStdString(), nazwa) << kiedy;
            ASSERT_NE(lista->currentItem(), nullptr) << kiedy;
            EXPECT_EQ(lista->currentItem()->text().toStdString(), nazwa) << kiedy;
        }
    };
    sprawdz("po wczytaniu");
    // Queued before the action is triggered, because the dialog then runs its own event loop and
    // trigger() does not return until it is closed. The timer fires inside that loop and cancels
    // the dialog.
    QTimer::singleShot(0, [] { fPProj->reject(); });
    // QAction ignores trigger() while it is disabled, so the button is enabled first; the test is
    // about the lists and not about when the button is available.
    Master->Akcja("TB_PProj")->setEnabled(true);
    Master->Akcja("TB_PProj")->trigger();
    QApplication::processEvents();
    sprawdz("po oknie");
    // Puts the global section table and the half settings back, so that no later test finds a
    // current section or a half file that is gone.
    TabelaPP.clear();
    IloscPP = 0;
    NrBiezacegoPP = -1;
    wlPP.Normalna = 0;
    wlPP.NazwaPlikuPolowek.clear();
}

// The data page's "Dodaj niweletę XYRO" and "Dodaj niweletę XY" add an empty profile under the
// name asked for, with the editors staying hidden.
TEST_F(Podlaczenia, DataPageAddsProfilesUnderAnAskedName)
{
    auto* strona = Master->PC_Glowny->widget(kStronaDane)->findChild<StronaDanych*>();
    ASSERT_NE(strona, nullptr);
    ASSERT_TRUE(strona->onDodajNiweleteXYRO && strona->onDodajNiweleteXY);
    // The sizes are noted beforehand, so the test counts what was added and does not depend on the
    // profiles that were there already.
    const size_t xyro = NiweletyXYRO.size(), xy = NiweletyXY.size();
    // The hook that asks for a name belongs to a global port, so the program's own one is kept and
    // put back below.
    const auto pytanie = PortyEdytorow().PytanieWprowadz;
    std::string nazwa = "Rów lewy";
    // Answers as a user who types a name and accepts it. The name is captured by reference, so
    // changing nazwa between the two clicks gives the second profile another name without a new
    // hook.
    PortyEdytorow().PytanieWprowadz = [&nazwa](const std::string&, std::string& t) {
        t = nazwa;
        return true;
    };
    strona->DodajniweletXYRO1Click();
    nazwa = "Ściek";
    strona->DodajniweletXY1Click();
    // Restored before the assertions: a failed ASSERT leaves the test at once, and the global port
    // would then keep a lambda that refers to a local string which no longer exists.
    PortyEdytorow().PytanieWprowadz = pytanie;
    ASSERT_EQ(NiweletyXYRO.size(), xyro + 1);
    EXPECT_EQ(NiweletyXYRO.back().Nazwa, "Rów lewy");
    ASSERT_EQ(NiweletyXY.size(), xy + 1);
    EXPECT_EQ(NiweletyXY.back().Nazwa, "Ściek");
}

// The sheet dialog's lines about sections beyond their sheet go to the cross-section page's pane,
// whichever page is shown.
TEST_F(Podlaczenia, SheetDialogMessagesGoToTheCrossSectionPane)
{
    // Calling an empty std::function throws, so the hook is asserted before it is used below.
    ASSERT_TRUE(fUstawPP->Komunikat);
    // The plan page is shown on purpose. A hook that wrote to the pane of the page in front would
    // put the line there, and both expectations at the end would fail.
    Master->PC_Glowny->setCurrentIndex(kStronaPlan);
    QApplication::processEvents();
    const std::string t = "Przekrój 0+120,00 wychodzi poza arkusz o 35 mm";
    fUstawPP->Komunikat(t);
    // New messages are put at the top of a pane, so the first text block is the latest one.
    EXPECT_EQ(Master->PanelKomunikatow(kStronaPrzekroje)->document()->firstBlock().text().toStdString(), t);
    EXPECT_NE(Master->PanelKomunikatow(kStronaPlan)->document()->firstBlock().text().toStdString(), t);
}

// Goes through all actions once on each of the four pages, because the enabled state changes with
// the page. An enabled action has to count as built for Zbudowana; a disabled one is accepted
// either way and merely ends up in the recorded list.
TEST_F(Podlaczenia, EveryMenuItemAndToolButtonIsConnectedOrDisabled)
{
    const std::vector<QAction*> akcje = Master->WszystkieAkcje();
    // Guards against a list that is empty or far too short, with which the loops below would pass
    // without having tested anything.
    ASSERT_GT(akcje.size(), 100u);
    for (int strona : {kStronaPlan, kStronaNiweleta, kStronaDane, kStronaPrzekroje}) {
        Master->PC_Glowny->setCurrentIndex(strona);
        QApplication::processEvents();
        for (QAction* a : akcje) {
            if (a->isEnabled()) {
                EXPECT_TRUE(Master->Zbudowana(a))
                    << a->objectName().toStdString() << " \"" << a->text().toStdString()
                    << "\" is enabled on page " << strona << " but does nothing";
            }
        }
    }
    // the sheet lists and the sheet buttons are usable in their sheet modes
    Master->PC_Glowny->setCurrentIndex(kStronaNiweleta);
    // The flag alone changes nothing on the screen: UstawDostepnosc works out the enabled states
    // from the shown page and the sheet mode, so it has to be called after both are set.
    Master->TrybArkuszaN = true;
    Master->UstawDostepnosc();
    for (const char* n : {"B_ArkuszNprev", "CB_ArkuszeN", "B_ArkuszNnext", "B_UstawieniaDrukN",
                          "B_DrukArkuszN", "B_DrukWszystkoN", "B_EksportNIW", "B_DrukKoniecN"})
        EXPECT_TRUE(Master->Akcja(n)->isEnabled()) << n;
    Master->PC_Glowny->setCurrentIndex(kStronaPrzekroje);
    Master->TrybArkuszaPP = true;
    Master->UstawDostepnosc();
    for (const char* n : {"ArkuszPPrev", "CB_ArkuszeP", "ArkuszPNext", "UstawieniaDrukP",
                          "DrukArkuszP", "DrukWszystkoP", "EksportdxfPP", "KoniecDrukP"})
        EXPECT_TRUE(Master->Akcja(n)->isEnabled()) << n;
    Master->TrybArkuszaPP = false;
    std::string wylaczone;
    for (QAction* a : akcje)
        if (!Master->Zbudowana(a))
            wylaczone += a->objectName().toStdString() + " ";
    // Goes into the test report as information and fails nothing; it shows which actions are still
    // without a function.
    RecordProperty("niezbudowane", wylaczone);
    // every menu of the menu bar has items
    for (QAction* m : Master->menuBar()->actions())
        if (m->menu()) {
            // Entries of the menu bar that are plain actions have no menu and are skipped by the
            // condition above.
            EXPECT_FALSE(m->menu()->actions().isEmpty()) << m->text().toStdString();
        }
}

// Returns one string for each text block, from the top. A Qt document has at least one block even
// when it is empty, so a blank pane gives one empty string and not an empty vector.
std::vector<std::string> LiniePanelu(const QPlainTextEdit* pane)
{
    std::vector<std::string> l;
    for (QTextBlock b = pane->document()->firstBlock(); b.isValid(); b = b.next())
        l.push_back(b.text().toStdString());
    return l;
}

// Types a command and presses Return. sendEvent delivers the key directly and does not take over
// the event, so it can live on the stack, and the command has been carried out when this function
// returns. A command that opens a modal window therefore blocks here, and whatever closes that
// window has to be queued before the call.
void Wpisz(QLineEdit* line, const char* tekst)
{
    line->setText(QString::fromUtf8(tekst));
    QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(line, &k);
}

TEST_F(Podlaczenia, CommandLinesReachTheirPageInterpreterOrSayTheWordIsUnknown)
{
    // the plan and profile pages answer their words through their own interpreters
    Master->PC_Glowny->setCurrentIndex(kStronaPlan);
    Wpisz(Master->LiniaPolecen(kStronaPlan), "ZA");
    // The command stands above its reply, and the whole pair is put at the top of the pane.
    EXPECT_EQ(LiniePanelu(Master->PanelKomunikatow(kStronaPlan)),
              (std::vector<std::string>{"ZA", "Zoom wszystko."}));
    // the profile's interpreter answers its words and says which it does not know
    Master->PC_Glowny->setCurrentIndex(kStronaNiweleta);
    Wpisz(Master->LiniaPolecen(kStronaNiweleta), "ZA");
    Wpisz(Master->LiniaPolecen(kStronaNiweleta), "XYZ");
    // The later command comes first: XYZ with its reply lies above ZA, although ZA was typed
    // earlier. The full comparison also shows that the plan's lines did not reach this pane.
    EXPECT_EQ(LiniePanelu(Master->PanelKomunikatow(kStronaNiweleta)),
              (std::vector<std::string>{"XYZ", "Nieznane polecenie", "ZA", "Zoom wszystko."}));
    // the cross-section page with a section: its words reply under the command
    TabelaPP.assign(1, DanePrzekroju{});
    IloscPP = 1;
    NrBiezacegoPP = 0;
    Master->PC_Glowny->setCurrentIndex(kStronaPrzekroje);
    QPlainTextEdit* pane = Master->RE_PoleceniaPP;
    Wpisz(Master->E_PoleceniePP, "xyz");
    EXPECT_EQ(LiniePanelu(pane).at(0), "xyz");
    EXPECT_EQ(LiniePanelu(pane).at(1), "Nieznane polecenie");
    port_->AnswerModal(mrOk);  // whatever the check shows
    // The check may bring up a window that is not answered through the question port. The timer
    // closes it from inside its event loop; with no modal widget there is nothing to do, hence the
    // null test.
    QTimer::singleShot(0, [] {
        if (QWidget* w = QApplication::activeModalWidget())
            w->close();
    });
    Wpisz(Master->E_PoleceniePP, "sprpp");
    EXPECT_EQ(LiniePanelu(pane).at(0), "sprpp");
    EXPECT_EQ(LiniePanelu(pane).at(1), "Sprawdź przekroje.");
    EXPECT_EQ(LiniePanelu(pane).at(2), "xyz");
}

// Follows typed commands through to their effects: the view switch, the section table, the list
// box and the current index have to agree after each one. The steps build on each other, so their
// order matters.
TEST_F(Podlaczenia, TypedCrossSectionWordsChangeTheModelTheListAndTheHistory)
{
    TabelaPP.assign(1, DanePrzekroju{});
    IloscPP = 1;
    NrBiezacegoPP = 0;
    Master->OdswiezListePrzekrojow();
    Master->PC_Glowny->setCurrentIndex(kStronaPrzekroje);
    QPlainTextEdit* pane = Master->RE_PoleceniaPP;

    // The switch is remembered because the command flips it and does not set a fixed state: 0
    // becomes 1 and a non-zero value becomes 0.
    const uint8_t hatch = WidokPP.WykopNasyp;
    Wpisz(Master->E_PoleceniePP, "rwn");
    EXPECT_EQ(LiniePanelu(pane).at(0), "rwn");
    EXPECT_EQ(LiniePanelu(pane).at(1), "Włącz/wyłącz wykop i nasyp.");
    EXPECT_EQ(WidokPP.WykopNasyp, hatch ? 0 : 1);

    Wpisz(Master->E_PoleceniePP, "dpp(20)");
    // The decimal separator is taken from the text library, the same one the reply is expected to
    // use, so the expected line is not tied to a comma.
    EXPECT_EQ(LiniePanelu(pane).at(1), "Dodaj przekroj pik. 20" + std::string(1, txt::DecimalSeparator()) + "00");
    ASSERT_EQ(TabelaPP.size(), 2u);
    // The list box is filled separately from the table, so both are counted after adding and again
    // after removing.
    EXPECT_EQ(Master->CB_nrPP->count(), 2);

    // No section was entered at chainage 19. The command still has to choose one, and it is the
    // section with index 1, the second of the two.
    Wpisz(Master->E_PoleceniePP, "/19");
    EXPECT_EQ(NrBiezacegoPP, 1);

    Wpisz(Master->E_PoleceniePP, "upp(20)");
    EXPECT_EQ(TabelaPP.size(), 1u);
    EXPECT_EQ(Master->CB_nrPP->count(), 1);

    // the help list in the report window
    std::vector<std::string> pomoc;
    // The report window is modal, so its lines are copied from a timer that runs while it is open,
    // and the same timer closes it. The vector may be captured by reference because the command
    // below returns only after the window has closed. The dump further down is read in the same
    // way.
    QTimer::singleShot(0, [&pomoc] {
        pomoc = Opis->Linie();
        if (QWidget* w = QApplication::activeModalWidget())
            w->close();
    });
    Wpisz(Master->E_PoleceniePP, "?");
    EXPECT_EQ(LiniePanelu(pane).at(1), "Pomoc, lista polecen.");
    ASSERT_GE(pomoc.size(), 2u);
    EXPECT_EQ(pomoc.at(1), "Lista polecen programu ver.  2.2.0.0");

    // the dump of the sections' extents in the report window
    std::vector<std::string> zrzut;
    QTimer::singleShot(0, [&zrzut] {
        zrzut = Opis->Linie();
        if (QWidget* w = QApplication::activeModalWidget())
            w->close();
    });
    Wpisz(Master->E_PoleceniePP, "exttxt");
    EXPECT_EQ(LiniePanelu(pane).at(1), "Ekstrema do txt.");
    ASSERT_GE(zrzut.size(), 2u);
    // The rest of the line depends on the section's data, so only its fixed beginning is compared.
    EXPECT_EQ(zrzut.at(1).substr(0, 4), "Pik ");
}

TEST_F(Podlaczenia, WordsOfTheCrossSectionLineAreMatchedWhole)
{
    // Letter case does not matter, as "tabz1" and "TabG" are known, but spaces do: "TABZ " and "
    // TABZ" are refused because nothing is trimmed. "TABX" shows that a known beginning is not
    // enough.
    for (auto [slowo, znane] : std::vector<std::pair<const char*, bool>>{
             {"TABZ", true}, {"tabz1", true}, {"TabG", true}, {"TABF1", true}, {"TABP", true},
             {"TABH", true}, {"TABN1", true}, {"TAB", true}, {"SPRPP", true}, {"OBLALL", true},
             {"TABZ ", false}, {" TABZ", false}, {"TABX", false}, {"dbl", false}, {"naw", false}})
        EXPECT_EQ(SlowoPPZnane(slowo), znane) << slowo;
    EXPECT_EQ(PolecenieWidokuPP("TABQ"), "Nieznane polecenie");
    // the block items and the catalogue button post their words to the section line
    TabelaPP.assign(1, DanePrzekroju{});
    IloscPP = 1;
    Master->PC_Glowny->setCurrentIndex(kStronaPrzekroje);
    for (const char* n : {"M_DodajBlokPP", "M_EdytujBlokPP", "M_UsunBlokPP", "TB_Nawierzchnie"})
        EXPECT_TRUE(Master->Akcja(n)->isEnabled()) << n;
    EXPECT_TRUE(Master->Akcja("TB_PTeren")->isEnabled());
    // The menu item goes the same way as typing: the word and its reply appear in the pane just as
    // for a command from the line, and the removal mode is then switched on.
    Master->Akcja("M_UsunBlokPP")->trigger();
    const auto linie = LiniePanelu(Master->PanelKomunikatow(kStronaPrzekroje));
    ASSERT_GE(linie.size(), 2u);
    EXPECT_EQ(linie.at(0), "ubl");
    EXPECT_EQ(linie.at(1), "Usun blok.");
    EXPECT_EQ(TrybyPP.TrybUsuwaniaBloku, 1);
}

// Three cases in turn: the file is missing, the file is there and opens, the file is there but
// cannot be opened. The opener is replaced by one that records the path, so no outside program is
// started.
TEST_F(Podlaczenia, HelpOpensTheDocumentOrNamesTheMissingFile)
{
    std::vector<std::string> otwarte;
    Master->OtworzDokument = [&](const std::string& p) {
        otwarte.push_back(p);
        return true;
    };
    Master->Akcja("M_PomocPlan")->trigger();
    // With the file missing the opener must not be reached at all; the message with the full path
    // takes its place.
    EXPECT_TRUE(otwarte.empty());
    ASSERT_FALSE(port_->Messages().empty());
    EXPECT_EQ(port_->Messages().back(), "Brak pliku " + Folder() + "IPdfs/Inst2_Plan.pdf");

    std::filesystem::create_directories(folder_ / "IPdfs");
    // The contents are a bare header, since the recorded opener does not read the file and its
    // existence is what counts here. The temporary stream closes the file at the end of the
    // statement.
    std::ofstream(folder_ / "IPdfs" / "Skarpy Tarvo.pdf") << "%PDF-1.4\n";
    // Messages accumulate in the port, so the number before is kept: a successful opening must add
    // none, and the failed one below exactly one.
    const size_t przed = port_->Messages().size();
    Master->Akcja("M_PomocSkarpy")->trigger();
    EXPECT_EQ(otwarte, std::vector<std::string>{Folder() + "IPdfs/Skarpy Tarvo.pdf"});
    EXPECT_EQ(port_->Messages().size(), przed);

    // a desktop with no program for PDF files: the message names the file
    Master->OtworzDokument = [&](const std::string& p) {
        otwarte.push_back(p);
        return false;
    };
    Master->Akcja("M_PomocSkarpy")->trigger();
    // The path was recorded a second time, so the opener was asked and its false answer is what
    // led to the message, not a missing file.
    EXPECT_EQ(otwarte.size(), 2u);
    ASSERT_EQ(port_->Messages().size(), przed + 1);
    EXPECT_EQ(port_->Messages().back(),
              std::string(plat::kBrakPrzegladarki) + Folder() + "IPdfs/Skarpy Tarvo.pdf");
}

TEST_F(Podlaczenia, StepReportParametersAreCheckedBeforeTheReport)
{
    float a = 0, b = 0, c = 0;
    // Both the comma and the point are accepted as decimal separators, mixed within one set of
    // parameters.
    EXPECT_TRUE(ParametryRaportu({"0,00", "125.5", "1,00"}, a, b, c));
    EXPECT_FLOAT_EQ(b, 125.5f);
    EXPECT_FLOAT_EQ(c, 1.0f);
    // One bad text is enough to refuse the set, wherever it stands: a word in the step, an empty
    // start, and "1x", where a number is followed by something else.
    for (const auto& t : std::vector<std::array<std::string, 3>>{
             {"0", "100", "abc"}, {"", "100", "1"}, {"0", "1x", "1"}})
        EXPECT_FALSE(ParametryRaportu(t, a, b, c)) << t[0] << "|" << t[1] << "|" << t[2];

    // through the menu: the dialog offers the route's chainages, "abc" gives the message only
    DaneUstawieniaTrasy.PikPoczatkowy = 0.0f;
    DaneUstawieniaTrasy.PikKoncowy = 250.0f;
    Master->PC_Glowny->setCurrentIndex(kStronaPlan);
    std::string start, koniec, krok;
    // Starts as true, the opposite of what is expected, so the check below fails if the timer has
    // not run and read the dialog.
    bool opcjaWidoczna = true;
    // The dialog is modal and opened by the trigger below, so its offered texts are read and its
    // step is spoilt from inside its event loop. The captured locals outlive the dialog because
    // trigger() returns after it has closed.
    QTimer::singleShot(0, [&] {
        start = fWprowadz->E_dana1->text().toStdString();
        koniec = fWprowadz->E_dana2->text().toStdString();
        krok = fWprowadz->E_dana3->text().toStdString();
        opcjaWidoczna = fWprowadz->CB_Opcja1->isVisibleTo(fWprowadz);
        fWprowadz->E_dana3->setText(QStringLiteral("abc"));
        fWprowadz->B_Wprowadz->click();
    });
    Master->Akcja("M_TrasaWspDlaKrokuDoTxt")->trigger();
    EXPECT_EQ(start, "0,00");
    EXPECT_EQ(koniec, "250,00");
    EXPECT_EQ(krok, "1,00");
    EXPECT_FALSE(opcjaWidoczna);
    ASSERT_FALSE(port_->Messages().empty());
    EXPECT_EQ(port_->Messages().back(), "Nieprawidłowe dane!");
}

TEST_F(Podlaczenia, LevelsReportAsksItsParametersAndListsTheLevels)
{
    Master->PC_Glowny->setCurrentIndex(kStronaNiweleta);
    ASSERT_TRUE(Master->Akcja("M_RzedneNiweletyTXT")->isEnabled());
    for (const char* n : {"M_ElementyGNiw", "M_OdleglosciGNiw", "M_OdleglosciSpadekGNiw",
                          "M_OdleglosciSpadekRoznicaGNiw"})
        EXPECT_TRUE(Master->Akcja(n)->isEnabled()) << n;
    // a 2 % grade line from 0 to 100
    WierszeNiwelety = {{"0,00", "100,00", "", "0,00"}, {"100,00", "102,00", "", "0,00"}};
    // The number of rows is kept apart from the rows themselves and has to match them; the changed
    // flag marks the profile as edited by the two rows just set.
    wlNiw.Liczba = 2;
    wlNiw.Zmieniona = true;
    QString pytanie;
    std::vector<std::string> linie;
    // Two timers for two modal windows. The first fills in the parameter dialog and accepts it,
    // then queues the second, which fires in the event loop of the report window opened
    // afterwards, copies the lines and closes it.
    QTimer::singleShot(0, [&] {
        pytanie = fWprowadz->Pytanie->text();
        fWprowadz->E_dana1->setText(QStringLiteral("10.5"));
        fWprowadz->E_dana2->setText(QStringLiteral("90"));
        fWprowadz->E_dana3->setText(QStringLiteral("40"));
        fWprowadz->CB_Opcja1->setChecked(false);
        fWprowadz->B_Wprowadz->click();
        QTimer::singleShot(0, [&] {
            linie = Opis->Linie();
            Opis->done(mrOk);
        });
    });
    Master->Akcja("M_RzedneNiweletyTXT")->trigger();
    EXPECT_EQ(pytanie.toStdString(), "Rzedne niwelety głównej, podaj parametry.");
    // start 10.5, end 90, step 40: 10.5, 50.5 and 90 is passed (90.5)
    ASSERT_GE(linie.size(), 3u);
    EXPECT_EQ(linie[1], "       RZEDNE NIWELETY");
    // The grade line rises 2 over 100, so at 10.5 the level is 100 + 10.5 * 0.02 = 100.21, and at
    // 50.5 it is 101.01. The next step would be 90.5, beyond the end at 90, so the line for 50.5
    // is the last one and this is the last but one.
    EXPECT_EQ(linie[linie.size() - 2], "   0+010,50    100,21");
    EXPECT_EQ(linie.back(), "   0+050,50    101,01");
}

TEST_F(Podlaczenia, MessageListsOfTheRouteAndTheProfile)
{
    // an empty profile list says so in a message box
    KomunikatyNiwelety.clear();
    // With nothing to list no report window opens, so no timer is needed here, unlike in the
    // filled case below.
    PokazKomunikatyNiwelety();
    ASSERT_FALSE(port_->Messages().empty());
    EXPECT_EQ(port_->Messages().back(), "Brak komunikatów (błędów).");
    // a filled one goes to the report window, numbered
    ZmienneProg.DodajBladNiwelety("Pierwszy", 1, 0, 0);
    ZmienneProg.DodajBladNiwelety("Drugi", 1, 0, 0);
    // Closes the report window from inside its own loop. The form keeps its lines after closing,
    // so they can be read once the call has returned.
    QTimer::singleShot(0, [] { Opis->done(mrOk); });
    PokazKomunikatyNiwelety();
    const std::vector<std::string> l = Opis->Linie();
    EXPECT_NE(std::find(l.begin(), l.end(), "  1  Pierwszy"), l.end());
    EXPECT_NE(std::find(l.begin(), l.end(), "  2  Drugi"), l.end());

    // the route table's check on a bad route opens the route message list
    ASSERT_TRUE(PolaczeniaTabeliTrasy.PokazBledyTrasy);
    ZalomyDane.assign(2, TZalomDane{});  // two vertices in one place
    DaneUstawieniaTrasy.LiczbaZalomow = 2;
    // Stays false unless the timer finds the report form visible, which shows that the check has
    // opened the message list.
    bool pokazany = false;
    QTimer::singleShot(0, [&] {
        pokazany = Opis->isVisible();
        Opis->done(mrOk);
    });
    PolaczeniaTabeliTrasy.PokazBledyTrasy();
    EXPECT_TRUE(pokazany);
}

// Checks that the hooks read and write the live values: the caption is returned as it stands now,
// and the plan view travels as three numbers in the order scale, centre X, centre Y. The second
// half sends 30, 1 and 2 the other way and finds 30 in the scale and 2 in the centre Y.
TEST_F(Podlaczenia, CaptionAndPlanViewReachTheLibraries)
{
    Master->setWindowTitle(QStringLiteral("/projekty/droga.tvr"));
    EXPECT_EQ(DodatkiRysunkuN().TytulOkna(), "/projekty/droga.tvr");
    SkalaEkranuT = 12.5;
    SrodekEkranuXT = 100.0;
    SrodekEkranuYT = -40.0;
    EXPECT_EQ(projekt::Haki.PobierzWidokPlanu(), (std::array<double, 3>{12.5, 100.0, -40.0}));
    projekt::Haki.UstawWidokPlanu({30.0, 1.0, 2.0});
    EXPECT_DOUBLE_EQ(SkalaEkranuT, 30.0);
    EXPECT_DOUBLE_EQ(SrodekEkranuYT, 2.0);
}

}  // namespace
}  // namespace tarvo2::app

namespace tarvo2::app {
namespace {

// One printer set-up after another on the same program, so each job starts from the file name left
// by the one before. Answers are queued just before the job that uses them, which makes the order
// of the steps part of the test.
TEST_F(Podlaczenia, PrintingWithoutAPrinterOffersThePrintDialogAndEveryPdfJobNamesItsFile)
{
    // With a default printer the program has no need to offer the print dialog, and the whole
    // sequence would run differently.
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a default printer";
    const std::string pdf = (folder_ / "arkusz.pdf").string();
    // Counts how often the print dialog is shown. It stays at 1 through the later PDF jobs, which
    // go through the save dialog instead.
    int dialogi = 0;
    // the print dialog as a test printer port: the user chooses output to a PDF file
    Master->DialogDrukowania = [&](QPrinter& p) {
        ++dialogi;
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(QString::fromStdString(pdf));
        return true;
    };
    // an earlier print under that name: the print dialog has asked whether to overwrite it, so
    // the program asks no second time
    std::ofstream(pdf) << "stary wydruk";
    QPrinter zadanie(QPrinter::HighResolution);
    ASSERT_TRUE(Master->UstawDrukarke(zadanie));
    EXPECT_EQ(dialogi, 1);
    // The file already exists at this point, so a second question about replacing it would turn up
    // among the questions asked.
    for (const auto& q : port_->Asked())
        EXPECT_EQ(q.text.find("istnieje"), std::string::npos) << q.text;
    ASSERT_FALSE(port_->Messages().empty());
    EXPECT_EQ(port_->Messages().back(), TMaster::kBrakDrukarki);
    EXPECT_EQ(zadanie.outputFileName().toStdString(), pdf);
    {
        // The inner block ends the painter before the file is read; the PDF is completed when
        // painting ends.
        QPainter p(&zadanie);
        ASSERT_TRUE(p.isActive());
        p.drawLine(0, 0, 1000, 1000);
    }
    std::ifstream f(pdf, std::ios::binary);
    // Five characters hold the PDF signature. The old text in the file began differently, so this
    // also shows that it has been replaced.
    std::string naglowek(5, '\0');
    f.read(naglowek.data(), 5);
    EXPECT_EQ(naglowek, "%PDF-");
    Master->ZglosWydruk(zadanie);
    EXPECT_EQ(port_->Messages().back(), "Wydruk zapisano w pliku " + pdf);
    // the next job names its file again: the save dialog proposes the last one, and the file
    // now there is replaced only when the user says so
    const std::string inny = (folder_ / "profil.pdf").string();
    // The answers are used in the order they are queued: first the file name for the save dialog,
    // then No to replacing it, which makes the job fail.
    port_->AnswerFile(pdf);
    port_->AnswerNo();
    QPrinter drugie(QPrinter::HighResolution);
    EXPECT_FALSE(Master->UstawDrukarke(drugie));
    ASSERT_GE(port_->Asked().size(), 2u);
    // The last two questions belong to this job: the save dialog comes last but one and the
    // question about replacing comes last, hence the size of at least 2 asserted above.
    const auto& zapis = port_->Asked()[port_->Asked().size() - 2];
    EXPECT_EQ(zapis.kind, plat::ScriptedQuestionPort::Kind::SaveFile);
    EXPECT_EQ(zapis.request.fileName, "arkusz.pdf");
    EXPECT_EQ(port_->Asked().back().text, "Plik " + pdf + " istnieje. Zamienić?");
    port_->AnswerFile(pdf);
    port_->AnswerYes();
    QPrinter trzecie(QPrinter::HighResolution);
    EXPECT_TRUE(Master->UstawDrukarke(trzecie));
    EXPECT_EQ(trzecie.outputFileName().toStdString(), pdf);
    // another name: no question, and the job goes there
    const size_t pytania = port_->Asked().size();
    port_->AnswerFile(inny);
    QPrinter czwarte(QPrinter::HighResolution);
    ASSERT_TRUE(Master->UstawDrukarke(czwarte));
    // One question more than before is the save dialog itself; a question about replacing would
    // have made it two, and this file does not exist yet.
    EXPECT_EQ(port_->Asked().size(), pytania + 1);
    EXPECT_EQ(czwarte.outputFileName().toStdString(), inny);
    // the save dialog cancelled: no job
    port_->AnswerCancel();
    QPrinter piate(QPrinter::HighResolution);
    EXPECT_FALSE(Master->UstawDrukarke(piate));
    EXPECT_EQ(dialogi, 1);
    // Every queued answer has been used, so no step above skipped a question it was meant to ask.
    EXPECT_EQ(port_->Unanswered(), 0);
    // the dialog cancelled: no job
    Master->DrukarkaProgramu().setOutputFileName(QString());
    Master->DialogDrukowania = [](QPrinter&) { return false; };
    QPrinter szoste(QPrinter::HighResolution);
    EXPECT_FALSE(Master->UstawDrukarke(szoste));
}

// A print to a PDF file proposes a file of its own, named after the print (its document name:
// the project and the print), beside the project (not where the last print went), never the last
// print's file; the save dialog's filter names the pattern once.
TEST_F(Podlaczenia, PdfPrintProposesTheFileOfThisPrint)
{
    std::filesystem::create_directories(folder_ / "projekty");
    // The caption of the window carries the path of the project, and the folder proposed for the
    // PDF is taken from it. The last print's file lies one level higher, so the two folders can be
    // told apart.
    Master->setWindowTitle(QString::fromStdString((folder_ / "projekty" / "droga.tvr").string()));
    const std::string przekroje = (folder_ / "przekroje.pdf").string();
    QPrinter& program = Master->DrukarkaProgramu();
    program.setOutputFormat(QPrinter::PdfFormat);
    program.setOutputFileName(QString::fromStdString(przekroje));
    // The proposed name is the document name with ".pdf" added. Characters that cannot stand in a
    // file name become underscores and the trailing space is dropped, so "Droga: gminna/nowa
    // ArkuszeALL " turns into "Droga_ gminna_nowa ArkuszeALL.pdf". An empty title keeps the last
    // file's name, yet the folder is still the project's.
    const struct {
        const char* tytul;
        const char* proponowana;
    } przypadki[] = {
        {"Droga gminna Arkusz 2", "Droga gminna Arkusz 2.pdf"},
        {"Droga: gminna/nowa ArkuszeALL ", "Droga_ gminna_nowa ArkuszeALL.pdf"},
        {"", "przekroje.pdf"},  // a print without a name: the last file, as before
    };
    for (const auto& c : przypadki) {
        // Cancelling leaves the program's printer with its file name, so the cases do not
        // influence each other and the last one still finds przekroje.pdf.
        port_->AnswerCancel();
        QPrinter zadanie(QPrinter::HighResolution);
        zadanie.setDocName(QString::fromUtf8(c.tytul));
        EXPECT_FALSE(Master->UstawDrukarke(zadanie)) << c.tytul;
        ASSERT_FALSE(port_->Asked().empty());
        const auto& zapis = port_->Asked().back();
        EXPECT_EQ(zapis.kind, plat::ScriptedQuestionPort::Kind::SaveFile);
        EXPECT_EQ(zapis.request.fileName, c.proponowana) << c.tytul;
        // Both paths are normalised before comparing. The empty last part gives the expected path
        // a closing separator, and std::filesystem treats a path with and without one as
        // different, so the proposed folder has to end with a separator too.
        EXPECT_EQ(std::filesystem::path(zapis.request.initialDir).lexically_normal(),
                  (folder_ / "projekty" / "").lexically_normal())
            << c.tytul;
        EXPECT_EQ(plat::QtFileFilter(zapis.request.filter).toStdString(), "Pliki PDF (*.pdf)");
    }
    EXPECT_EQ(port_->Unanswered(), 0);
    program.setOutputFileName(QString());
}

TEST_F(Podlaczenia, SheetLargerThanThePrintersPaperIsRefusedNamingBothSizes)
{
    // The sheet comes first and the paper second, width before height in each pair, in centimetres
    // with one decimal and a comma: 42.0 is written as "42,0".
    EXPECT_EQ(TMaster::KomunikatArkuszNaPapier(42.0, 29.7, 29.7, 21.0),
              "Arkusz 42,0 x 29,7 cm nie mieści się na papierze drukarki 29,7 x 21,0 cm. Wybierz "
              "większy papier w \"Ustawienia drukarki\" albo wydruk do pliku PDF.");
}

TEST_F(Podlaczenia, PrinterSetUpOfBothSheetDialogsOpensThePlatformSetUp)
{
    std::vector<QPrinter*> ustawienia;
    // Stands in for the platform's dialog and notes which printer it was given; the answer true
    // means that the settings were accepted.
    Master->DialogUstawienDrukarki = [&](QPrinter& p) {
        ustawienia.push_back(&p);
        return true;
    };
    // cross-section sheets
    QTimer::singleShot(0, [] {
        fUstawPP->Button2->click();
        fUstawPP->reject();
    });
    fUstawPP->exec();
    // profile sheets
    QTimer::singleShot(0, [] {
        // This dialog is made inside PokazUstawieniaDrukuN and no global pointer to it is used
        // here, so it is found as the active modal window. The cast gives null for a window of
        // another type.
        auto* d = qobject_cast<TUstawN*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->Ustawienia->click();
        d->reject();
    });
    PokazUstawieniaDrukuN(*Master);
    ASSERT_EQ(ustawienia.size(), 2u);
    // The addresses are compared, so both sheet dialogs have to set up the program's one printer;
    // with a copy in either of them the settings made there would not reach the other.
    EXPECT_EQ(ustawienia[0], &Master->DrukarkaProgramu());
    EXPECT_EQ(ustawienia[1], &Master->DrukarkaProgramu());
}

}  // namespace
}  // namespace tarvo2::app
