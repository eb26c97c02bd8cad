// The main help list of the command line (words "?", "LISTA", "POMOC" and F1).
#include "pelago/app/polecenia.h"

namespace pelago::app {

namespace {

// Adds a section: its heading (when given), an empty line, the entries and an empty line.
void Sekcja(std::vector<std::string>& l, const char* naglowek, std::initializer_list<const char*> wpisy)
{
    // The check is required because a std::string must not be built from a null pointer. With
    // nullptr no heading line is added at all, not even an empty one.
    if (naglowek)
        l.emplace_back(naglowek);
    // Runs without a heading too, so a headless section placed after another one stands two empty
    // lines below it: the closing line of the earlier call and this one.
    l.emplace_back();
    // Every literal becomes one element, that is, one line of the list. A section therefore adds
    // its entries plus two lines, or plus three with a heading: "WCZYTYWANIE DANYCH" has 5 entries
    // and gives 8 lines.
    for (const char* w : wpisy)
        l.emplace_back(w);
    // Thanks to this closing line the next heading can follow directly, with no spacing added by
    // the caller.
    l.emplace_back();
}

// Puts the whole text together in reading order; the order of the calls is the order of the lines.
// It reads no program state, so a word is listed even while its hook in TPortyPolecen is empty and
// the interpreter does not know it. The entries are plain text: a command that is added or renamed
// has to be edited here by hand.
std::vector<std::string> Zbuduj()
{
    std::vector<std::string> l;
    // The empty first line makes the title element 1; with the introduction below, the first
    // section heading lands at element 8.
    l.emplace_back();
    // The version is part of the literal, not taken from a constant, so it has to be changed here
    // by hand.
    l.emplace_back("Lista polecen programu ver.  2.0.0");
    l.emplace_back();
    // The escaped quotes belong to the shown text. The rule explains the notation of later
    // entries: in wpro(123.45) the point is the decimal sign, while a comma would separate two
    // values.
    l.emplace_back("UWAGA! Symbolem dzisiętnym jest \" . - kropka\", \" , - przecinek\" służy odzieleniu wartości.");
    // Seven leading spaces match the width of "UWAGA! ", so the line reads as its continuation. As
    // case is ignored, the entries mix it freely: lXYZt here is the word "LXYZT" of the ports
    // header.
    l.emplace_back("       Wielkość liter nie ma znaczenia.");
    l.emplace_back();
    l.emplace_back("\" \" (spacja)   -   powtórzenie ostatniego polecenia, pierwszego z listy.");
    l.emplace_back();
    // The columns are made with spaces inside the literals, so a new entry has to be padded by
    // hand: "lniw" takes 13 spaces to bring its dash after 17 characters. The loadtrasa and lniw
    // entries come back under the route and profile headings, so a changed description has to be
    // edited in both places.
    Sekcja(l, "WCZYTYWANIE DANYCH",
           {"lwt lub lXYZt    - wczytanie (dodawanie) współrzędnych z pliku txt lub dxf. do terenu istniejącego.",
            "lwp lub lXYZp    - wczytanie (dodawanie) współrzędnych z pliku txt lub dxf. do terenu projektowanego.",
            "load lub lnmt    - wczytanie modelu terenu z pliku *.mtp (lnmt - starszy plik *.nmt).",
            "loadtrasa lub ltrasa    - wczytanie definicji trasy z *.niw lub *.tvr",
            "lniw             - wczytanie niwelety z pliku *.tvr"});
    // The last element is not a command but the continuation of the usunPPWspALL entry, so it must
    // stay directly below it.
    Sekcja(l, "USUWANIE DANYCH",
           {"usunTT           - usunięcie trójkątów i linii terenu istniejącego.",
            "usunTTwspALL     - usunięcie trójkątów, linii i współrzędnych terenu istniejącego.",
            "usunPP           - usunięcie trójkątów i linii terenu projektowanego.",
            "usunPPWspALL     - usunięcie trójkątów, linii i współrzędnych terenu projektowanego.",
            "              (jeżeli teren PROJ generowany jest ze współrzędnych, czyli wczytane rzędne lub wprowdzone ręcznie) "});
    // The heading is added separately and the next call gets nullptr; since that call starts with
    // an empty line, the result is the same as passing the heading to it.
    l.emplace_back("TEREN i PROJ");
    Sekcja(l, nullptr,
           {"tt               - aktywny teren istniejący.", "pp               - aktywny teren projektowany."});
    // This group and the next have no heading, so they still read as part of "TEREN i PROJ", set
    // apart by two empty lines.
    Sekcja(l, nullptr,
           {"znt              - zmiana nawierzchni trójkątów terenu istniejącego (okno).",
            "znp              - zmiana nawierzchni trójkątów terenu projektowanego (okno).",
            "rwsp             - rysowanie punktów współrzędnych włącz/wyłącz.",
            "rdom             - rysowanie punktów domiarów włącz/wyłącz."});
    Sekcja(l, nullptr,
           {"infoT            - informacja o terenie istniejącym i projektowanym.",
            "info2Z           - informacja o obliczeniach wykop nasyp.",
            "listaPT          - lista punktów terenu istniejącego.",
            "listaPP          - lista punktów terenu projektowanego.",
            "obl              - obliczenia wykop nasyp (trójkąty 2Z).",
            "rysPP            - tryb rysowania przekrojów poprzecznych (arkusze)."});
    // From here the dash mostly follows 15 characters instead of 17, as in "wtr" with its 12
    // spaces; match the neighbouring entries when adding one.
    Sekcja(l, "TRASA.",
           {"tra lub trasa    - dane trasy (współrzędne załomów, parametry).",
            "wtr            - wskazanie załomów lewym klawiszem myszy (zastępuje dotychczasową)",
            "mtr            - przesunięcie załomów trasy (okno).",
            "infoTrasa      - informacja o trasie.",
            "dsp            - dodanie spadku poprzecznego.",
            "zsp            - zmiana spadku poprzecznego.",
            "usp            - usunięcie spadku poprzecznego.",
            "drp            - dodanie rampy.",
            "zrp            - zmiana rampy.",
            "urp            - usunięcie rampy.",
            "dkrl           - dodanie odsunięcia krawędzi lewej.",
            "zkrl           - zmiana odsunięcia krawędzi lewej.",
            "ukrl           - usunięcie odsunięcia krawędzi lewej.",
            "dkrp           - dodanie odsunięcia krawędzi prawej.",
            "zkrp           - zmiana odsunięcia krawędzi prawej.",
            "ukrp           - usunięcie odsunięcia krawędzi prawej.",
            "loadtrasa lub ltrasa    - wczytanie definicji trasy z *.niw lub *.tvr",
            "elemT          - elementy trasy.",
            "elemTW         - elementy trasy, współrzędne.",
            "elemTS         - elementy trasy, wersja skrócona.",
            "elemTSW        - elementy trasy, wersja skrócona, współrzędne."});
    Sekcja(l, "OPCJE RYSUNKOWE",
           {"rKr            - rysowanie krawędzi trasy włącz/wyłącz.",
            "rSp            - rysowanie spadków poprzecznych włącz/wyłącz.",
            "rRP            - rysowanie ramp włącz/wyłącz.",
            "rSK            - rysowanie schematu krawędzi włącz/wyłącz.",
            "rWL            - rysowanie wlotów włącz/wyłącz.",
            "rWZ            - rysowanie wyokrągleń załomów włącz/wyłącz.",
            "rPP            - rysowanie przekrojów poprzecznych na planie włącz/wyłącz.",
            "rRN            - rysowanie rzędnych niwelety włącz/wyłącz.",
            "rBaza          - rysowanie bazy domiarowej włącz/wyłącz."});
    // The line about the added l continues the entry above it and must follow it: oblpp with l
    // gives oblppl, which computes the cross-sections and shows the list.
    Sekcja(l, "PRZEKROJE POPRZECZNE.",
           {"infoPP         - lista przekrojów do txt.",
            "punktyPP       - lista punktów przekrojów do txt.",
            "lpp            - menadżer przekrojów.",
            "oblpp          - obliczenie przekrojów TEREN i PROJ.",
            "oblppt i oblppp - obliczenie przekrojów TEREN lub PROJ,",
            "                    dodanie l na końcu pokazuje listę np. oblppl",
            "rrt  rrp       - rzędne przekrojów TEREN, PROJ włącz/wyłącz."});
    // Entries sharing a source line are still separate elements. The comma between them matters:
    // without it the compiler joins adjacent literals into one entry and reports no error.
    Sekcja(l, nullptr,
           {"listaSia       - lista siatek.", "listaLin       - lista pasów liniowych.",
            "listaLuk       - lista pasów łukowych.", "listaWez       - lista węzłów.",
            "listaTro       - lista trójkątów generujących."});
    // Adds a third empty line between two headless groups, which would otherwise be two lines
    // apart.
    l.emplace_back();
    Sekcja(l, nullptr,
           {"wt2z           - wskazanie trójkąta obliczeń wykop nasyp.",
            "rna lub rnas   - rysowanie nasypów włącz/wyłącz.",
            "rwy lub rwyk   - rysowanie wykopów włącz/wyłącz."});
    // The entries with "j.w." refer to the line before them, so wpro(123.45) must stay right after
    // wpro, and wter(123.45) right after wter.
    Sekcja(l, "  GENEROWANIE, WSPÓŁRZEDNE, TROJKĄTY i WARSTWICE ",
           {"dpt              - dodanie punktu terenu istniejącego.",
            "ept              - edycja punktu terenu istniejącego.",
            "wpt              - wprowadzanie punktów terenu myszą.",
            "upt              - usunięcie punktu terenu istniejącego.",
            "dpd              - dodanie punktu domiaru.",
            "dpw              - dodanie punktu współrzędnych PROJ.",
            "epd              - edycja punktu domiaru.",
            "epw              - edycja punktu współrzędnych PROJ.",
            "genP             - generowanie terenu projektowanego.",
            "genT             - generowanie terenu istniejącego.",
            "aum              - automatyczne uzupełnianie modelu włącz/wyłącz.",
            "oblwar           - obliczenie warstwic.",
            "mtol             - sprawdzenie linii mapy do linii nieciągłości.",
            "maptolnc         - linie mapy -> linie nieciągłości.",
            "wpro             - wprowadzanie punktów PROJ myszą, rzędna z terenu.",
            "wpro(123.45)     - j.w. rzędna 123.45",
            "wter             - wprowadzanie punktów TEREN myszą, rzędna z terenu.",
            "wter(123.45)     - j.w. rzędna 123.45"});
    // Sets the next heading two empty lines below the previous entries instead of one.
    l.emplace_back();
    Sekcja(l, "  OBIEKTY DLA TROJKĄTÓW PROJEKTOWANYCH",
           {"wgs            - siatka 4 punkty.", "wgl            - pas liniowy.",
            "wga            - pas łukowy.", "wa3            - łuk przez 3 punkty.",
            "wgt            - trójkąt generujący.", "dsi            - definicja siatki.",
            "dsl            - definicja pasa liniowego.", "dsa            - definicja pasa łukowego.",
            "dwl            - definicja węzła liniowego.", "dwa            - definicja węzła łukowego.",
            "rgen           - rysowanie obiektów generujących włącz/wyłącz."});
    // X stands for a number counted from 1, so eron(2) opens the second roundabout.
    Sekcja(l, "  RONDA i funkcje kształtu",
           {"dron        - dodanie ronda.",
            "eron(X)     - edycja ronda (podwójne kliknięcie na osi ronda)",
            "uron(X)     - numer ronda.",
            "dfc         – dodanie funkcji kształtu centralnej.",
            "efc(X)      – edycja funkcji kształtu centralnej.",
            "dfl         – dodanie funkcji kształtu liniowej.",
            "efl(X)      – edycja funkcji kształtu liniowej."});
    // The columns narrow again: from this section on the dash usually follows 12 characters.
    Sekcja(l, "  EDYCJA",
           {"mo          - przesunięcie obiektów (okno).", "co          - kopiowanie obiektów (okno).",
            "del         - usunięcie obiektów (okno).", "st          - rozciąganie obiektów (okno).",
            "grid(l.00) lub siat(l.00)   -  włącz siatka l.00 skok punktów."});
    Sekcja(l, "   NIWELETY",
           {"dn          - dodanie niwelety.", "dxy         - dodanie niwelety XY.",
            "lniw        - wczytanie niwelety z pliku *.tvr.",
            "lnxyro      - wczytanie niwelety XYRO.", "lnxy        - wczytanie niwelety XY (rowy).",
            "edn         - edycja niwelety XYRO.",
            "edn(X)      - edycja niwelety o numerze X.", "edx         - edycja niwelety XY.",
            "edx(X)      - edycja niwelety o numerze X.", "infoniw     - informacja o niweletach.",
            "oblnt       - obliczenie rzędnych terenu niwelety.",
            "oblnte      - obliczenie rzędnych terenu niwelety z podglądem.",
            "rtn         - rzędne terenu niwelety włącz/wyłącz.",
            "eterniw     - edycja terenu niwelety."});
    Sekcja(l, "  POłÓWKI ",
           {"pol         - definiowanie połówek.", "listapol    - lista połówek.",
            "listapolseg - lista segmentów połówek."});
    // This last section is written out without Sekcja but keeps its layout: heading, empty line,
    // seven entries, empty line, ten elements in all.
    l.emplace_back("  GENEROWANIE PROJ z trasy, niwelety i połówek.");
    l.emplace_back();
    // The braced list is deduced as std::initializer_list<const char*>, so literals of different
    // lengths can stand in it together.
    for (const char* w : {"rspol       - rysowanie przypisania połówek włącz/wyłącz.",
                          "gt          - generowanie PROJ z trasy, niwelety i połówek.",
                          "gpt         - generowanie punktów PROJ z trasy.",
                          "gpts        - generowanie punktów PROJ z trasy, skrócone.",
                          "ptra        - przypisanie trasy.", "pniw        - przypisanie niwelety.",
                          "rpikpo      - rysowanie pikiet połówek włącz/wyłącz."})
        l.emplace_back(w);
    l.emplace_back();
    return l;
}

}  // namespace

// Returns a reference to the one stored list, so a call copies no text and the reference stays
// valid until the static objects are destroyed at program exit.
const std::vector<std::string>& GlownaPomoc()
{
    // Built on the first call and reused afterwards; the language guarantees a single
    // initialisation even when threads call at once. Being const, the list cannot change while the
    // program runs.
    static const std::vector<std::string> l = Zbuduj();
    return l;
}

}  // namespace pelago::app
