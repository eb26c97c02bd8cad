// The reports and lists group of the command interpreter, and the registration of the nine
// groups in the interpreter's order.
#include <string>
#include <vector>

#include "pelago/app/polecenia_grupy.h"
#include "pelago/app/porty_polecen.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/nmt_typy.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/screen/raporty.h"
#include "pelago/surfaces/zapytania.h"

namespace pelago::app {

namespace grupy {
// Set by RejestrujGrupyPolecen and read by Interp() in the route group. It is a plain pointer that
// owns nothing, so the registered interpreter has to stay alive for as long as commands run.
extern TPolecenia* interpreter;
}  // namespace grupy

// The rows are separate tests on the whole word, not an else chain, so "ELEMT" does not also fire
// for "ELEMTS". Most rows replace k with the text of a report; a word that matches no row leaves k
// as it came.
void PoleceniaInfo(const SlowoPolecenia& s, std::string& k)
{
    const std::string& w = s.slowo;
    if (w == "INFO")
        k = InfoDane();
    if (w == "INFOT")
        k = InfoTEREN();
    if (w == "LISTAPT")
        k = ListaPunktowTerenu();
    if (w == "INFO2Z")
        k = InfoObliczenia2Z();
    if (w == "INFOTRASA")
        k = InfoTrasa();
    if (w == "INFORAMPY")
        k = InfoRampy();
    // The map report hands no text back here, so k stays unchanged after INFOM; LISTAPIKT below
    // behaves the same way.
    if (w == "INFOM")
        InfoMapa();
    // The four ELEMT words come from two reports, the short one (ELEMTS, ELEMTSW) and the full one
    // (ELEMT, ELEMTW). The ending W passes 1 instead of 0.
    if (w == "ELEMTS")
        k = OblTrasa.RaportElementyTrasySkrocony(0);
    if (w == "ELEMTSW")
        k = OblTrasa.RaportElementyTrasySkrocony(1);
    if (w == "ELEMT")
        k = OblTrasa.RaportElementyTrasy(0);
    if (w == "ELEMTW")
        k = OblTrasa.RaportElementyTrasy(1);
    if (w == "PUNKTYPP")
        k = ListaPunktowPrzekrojow();
    if (w == "INFOPP")
        k = ListaPrzekrojow();
    if (w == "LISTAPP")
        k = ListaPunktowProjektowanych();
    // Gives the same list as LISTAPT; both words have to stay in the registration list.
    if (w == "LISTATT")
        k = ListaPunktowTerenu();
    if (w == "LISTASIA")
        k = ListaSiatka();
    if (w == "LISTALIN")
        k = ListaLinie();
    if (w == "LISTACEN" || w == "LISTAWEZ")
        k = ListaCentrum();
    if (w == "LISTALUK")
        k = ListaLuki();
    if (w == "LISTATRO")
        k = ListaTrojkatow();
    if (w == "INFONIW")
        k = ListaNiweletXYRO();
    if (w == "INFONN")
        k = InfoNiweleta();
    if (w == "LISTAFK" || w == "LFK")
        k = ListaFunkcjiKsztaltu();
    if (w == "LISTAPOL")
        k = ListaPolowek(false);
    if (w == "LISTAPOLSEG")
        k = ListaPolowek(true);
    // The computation has to come before the list is built, as the list call takes no data from
    // here. r is only there to satisfy the out parameter; its content does not reach k.
    if (w == "LISTATERNIW") {
        TWynikWpisu r;
        ObliczTerenNiweletyTrasa(0, r);
        k = ListaPunktowTerenuNiwelety();
    }
    if (w == "LISTAPIKT")
        ListaPiki();
    if (w == "LISTAPOM" || w == "LPOM")
        k = ListaPunktowPomocniczych();
}

// Each group gets its handler together with the words it answers to. A new row in a handler needs
// its word in the matching list here as well, and a condition below if it depends on a hook that
// may be absent.
void RejestrujGrupyPolecen(TPolecenia& p)
{
    // Stored before anything else so that handlers reading the command text or storing its
    // parameter work on this same object and not on the fallback of Interp().
    grupy::interpreter = &p;
    p.Rejestruj(GrupaPolecen::Raporty, PoleceniaInfo,
                {"INFO", "INFOT", "LISTAPT", "INFO2Z", "INFOTRASA", "INFORAMPY", "INFOM", "ELEMTS", "ELEMTSW",
                 "ELEMT", "ELEMTW", "PUNKTYPP", "INFOPP", "LISTAPP", "LISTATT", "LISTASIA", "LISTALIN",
                 "LISTACEN", "LISTAWEZ", "LISTALUK", "LISTATRO", "INFONIW", "INFONN", "LISTAFK", "LFK",
                 "LISTAPOL", "LISTAPOLSEG", "LISTATERNIW", "LISTAPIKT", "LISTAPOM", "LPOM"});
    p.Rejestruj(GrupaPolecen::Dane, PoleceniaPliki,
                {"LXYZT", "LWT", "LXYZP", "LWP", "PRZYKLADY", "POKAZ", "USUNMAPA", "LNIW(", "LNIW", "LNXYRO", "LNXY", "USUNTT",
                 "USUNTTWSPALL", "USUNPP", "USUNPPWSPALL", "WPRO", "WPRO(", "WTER", "WTER("});
    p.Rejestruj(GrupaPolecen::Wskazania, PoleceniaWskazania,
                {"WGS",  "WGT",   "WGL",  "WGA",  "WA3",  "WGC", "WGC2", "ODL",   "DRON", "ERON(", "URON(",
                 "URON", "ERON",  "DROW", "UROW(", "UROW", "EROW", "EROW(", "DFC",  "EFC",  "EFC(",  "DFL",
                 "EFL",  "EFL(",  "CO",   "DEL",  "MO",   "MTR", "ST"});
    p.Rejestruj(GrupaPolecen::Wprowadzanie, PoleceniaPunkty,
                {"DSL", "DSI", "DSA", "DWA", "DWL", "DPD", "DPW", "EPW", "EPT", "EPD", "DPT", "WPT", "UPW",
                 "UPD", "UPT", "DLU", "ULU"});
    p.Rejestruj(GrupaPolecen::Przelaczniki, PoleceniaWidok,
                {"RYT", "RYP", "RSPOL", "RBA", "RFK", "RNA", "RWY", "RDOM", "RWSP", "RPP", "RGEN", "RRP", "RKR",
                 "RSP", "RTN", "RBAZA", "RSK", "RWL", "RWZ", "RRN", "RRT", "RNAS", "RWYK", "GRID(", "SIAT("});
    p.Rejestruj(GrupaPolecen::Obliczenia, PoleceniaObliczenia,
                {"GENP", "GENT", "SPRT", "SPRP", "OBLWAR", "OBL", "GT", "GPT", "GPTS", "GL", "OBLPPT", "OBLPPP",
                 "OBLPP", "OBLPPTL", "OBLPPPL", "OBLPPL", "RYSPP", "OBLNT", "OBLNTE"});
    p.Rejestruj(GrupaPolecen::Powierzchnie, PoleceniaTeren,
                {"ZNT", "ZNP", "AUM", "ZZ", "PP", "TT", "UTR", "EKSP_PP"});
    // Bare words and forms with an open bracket are listed separately, since PoleceniaTrasa
    // compares the first with s.slowo and the second with s.p4. "DNC(" is the bracket form that
    // goes with "DNN".
    p.Rejestruj(GrupaPolecen::Trasa, PoleceniaTrasa,
                {"PTRA", "PNIW", "WTR", "RPIKPO", "TRA", "TRASA", "POL", "EDN", "EDN(", "EDX", "EDX(", "DNN",
                 "DNC(", "DN", "DNX", "DNX(", "DXY", "ETERNIW", "LPP", "DSP", "ZSP", "USP", "DRP", "ZRP", "URP", "DKRL",
                 "ZKRL", "UKRL", "DKRP", "ZKRP", "UKRP"});
    p.Rejestruj(GrupaPolecen::Deweloper, PoleceniaDodatkowe,
                {"SECRET", "?SZTT", "?SZTP", "?WT", "?UWT", "LPOL", "?LINIE", "?TROJ", "WT2Z", "MPTO", "FKT",
                 "FK-(", "UFALL", "FK?", "DFK", "DPF", "DPF(", "MS+", "MS-"});

    // the words of operations other subsystems install
    auto war = [&p](std::initializer_list<const char*> slowa, std::function<bool()> jest) {
        // Attaches one condition to several words. The lambda runs only during this registration,
        // while the condition passed in is what the interpreter keeps for later.
        for (const char* s : slowa)
            p.UstawWarunek(s, jest);
    };
    // PortyPolecen() returns a reference to a shared record, and the conditions below refer to
    // that record itself. They test the hook when they are asked, not now, so a hook installed
    // after registration makes its words known without registering again.
    const TPortyPolecen& c = PortyPolecen();
    war({"LXYZT", "LWT", "LXYZP", "LWP"}, [&c] { return bool(c.WczytajDane); });
    war({"LNIW(", "LNIW"}, [&c] { return bool(c.WczytajGNiwTARVO); });
    war({"LNXYRO"}, [&c] { return bool(c.WczytajNXYROTARVO); });
    war({"LNXY"}, [&c] { return bool(c.WczytajNXYTARVO); });
    war({"WPRO", "WPRO("}, [&c] { return bool(c.GenerujPROJ); });
    war({"WTER", "WTER("}, [&c] { return bool(c.GenerujTEREN); });
    war({"DRON", "ERON(", "ERON"}, [&c] { return bool(c.EdytujRondo); });
    war({"URON(", "URON"}, [&c] { return bool(c.UsunRondo); });
    war({"EROW(", "EROW"}, [&c] { return bool(c.EdytujRondoW); });
    war({"UROW(", "UROW"}, [&c] { return bool(c.UsunRondoW); });
    war({"DROW"}, [&c] { return bool(c.NoweRondoW); });
    war({"EFC", "EFC(", "EFL", "EFL("}, [&c] { return bool(c.EdytujFunkcjeKsztaltu); });
    war({"FKT"}, [&c] { return bool(c.FunkcjeKsztaltuTrasy); });
    war({"DPF", "DPF("}, [&c] { return bool(c.GenerujTerenTrasy); });
    // Only the words that need the edit panel are tied to it; the others of the same group, such
    // as EPW or UPT, get no condition here.
    war({"DSL", "DSI", "DSA", "DWA", "DWL", "DPD", "DPW", "DPT"}, [&c] { return bool(c.OtworzPanelEdycji); });
    war({"OBL"}, [&c] { return bool(c.ObliczTroj2Z); });
    war({"GT"}, [&c] { return bool(c.PokazGenerowaniePROJzTrasy); });
    war({"GPT", "GPTS"}, [&c] { return bool(c.GenerujPROJzTrasy); });
    war({"OBLPPT", "OBLPPP", "OBLPP", "OBLPPTL", "OBLPPPL", "OBLPPL"}, [&c] { return bool(c.ObliczPrzekroje); });
    // Needs two hooks from two different records, the window's sheet view and the section
    // computation of the plan layers; with one of them missing the word stays unknown.
    war({"RYSPP"}, [] { return bool(OknoPolecen().WlaczTrybArkuszy) && bool(WarstwyPlanu().ObliczPrzekroje); });
    war({"PTRA"}, [&c] { return bool(c.WprowadzPodzialTrasy); });
    war({"PNIW"}, [&c] { return bool(c.WprowadzPodzialNiwelety); });
    war({"RPIKPO"}, [&c] { return bool(c.GenerujPikiTrasy); });
    war({"ZNT", "ZNP"}, [&c] { return bool(c.ZmienTypNawierzchni); });
    war({"EKSP_PP"}, [&c] { return bool(c.EksportPrzekrojeDXF); });
    war({"TRA", "TRASA"}, [&c] { return bool(c.PokazMenadzerTrasy); });
    war({"POL"}, [&c] { return bool(c.PokazEdytorPolowek); });
    war({"LPOL"}, [&c] { return bool(c.OtworzPlikPOL); });
    war({"LPP"}, [&c] { return bool(c.PokazListePrzekrojow); });
    war({"EDN", "EDN("}, [&c] { return bool(c.PokazEdytorXYRO); });
    war({"EDX", "EDX("}, [&c] { return bool(c.PokazEdytorXY); });
    // Both hooks are required because PolecenieDNN calls them one after the other: first the
    // profile is added, then the editor opens. With the add hook alone the command would fail
    // halfway, after the profile had been added.
    war({"DNN", "DNC(", "DN"}, [&c] { return c.DodajNiweleteXYRO && c.PokazEdytorXYRO; });
    war({"DNX", "DNX(", "DXY"}, [&c] { return c.DodajNiweleteXY && c.PokazEdytorXY; });
    // This hook belongs to the window record, not to the ports. PoleceniaDodatkowe tests it once
    // more before calling it.
    war({"MS+", "MS-"}, [] { return bool(OknoPolecen().PokazLog); });
}

}  // namespace pelago::app
