// The command interpreter of the terrain editor: every menu item, tool button and typed line
// reaches TPolecenia::WykonajPolecenie, which offers the line in capitals to nine command groups
// in a fixed order, passes what no group takes to the typed point input of the running mouse
// operation, and writes the line and its answer at the top of the command history.
// Plain code without windows: the main window installs the hooks.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace pelago::app {

// One parsed argument: three numbers, a description, an ok flag and an error text.
struct PktOpisRRealSpr {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    std::string opis;  // at most 100 characters
    bool ok = false;
    std::string blad;
};

// The argument parsers the command groups and the typed point input share.
class TTekstPolecenia {
public:
    // The number between the first "(" and the next ")"; inside the brackets a comma is a
    // decimal separator.
    static void CzytajLiczbe(const std::string& tekst, PktOpisRRealSpr& w);
    // A pair "a,b", optionally led by "_" (the values are exchanged; z keeps the first value).
    static void CzytajWspolrzedne(const std::string& tekst, PktOpisRRealSpr& w);
    // The same, optionally led by "@" (relative: opis "dxdy") and then "_".
    static void CzytajWspolrzedneWzgl(const std::string& tekst, PktOpisRRealSpr& w);
    // Every "," and "." becomes the program's decimal separator.
    static std::string UjednolicSeparator(const std::string& tekst);
    // Removes every blank.
    static std::string UsunSpacje(const std::string& tekst);
    // Removes the blanks at the end.
    static std::string UsunSpacjeKoncowe(const std::string& tekst);
};

// The line as the groups see it: in capitals (letters a to z only) and its first 2 to 5
// characters (the whole line when shorter).
struct SlowoPolecenia {
    std::string slowo;
    std::string p2, p3, p4, p5;
};

// Capitals of the letters a to z; every other character stays as typed.
std::string DuzeLitery(const std::string& linia);

// The nine command groups in the order the dispatcher offers a line to them.
enum class GrupaPolecen {
    Raporty = 0,       // reports and lists
    Dane,              // reading, deleting and exporting data
    Wskazania,         // pick modes, roundabouts, shape functions, screen edit commands
    Wprowadzanie,      // side-panel input and point modes
    Przelaczniki,      // display switches
    Obliczenia,        // computations
    Powierzchnie,      // surfaces
    Trasa,             // route, profiles and half-sections
    Deweloper,         // developer commands
};
inline constexpr size_t kLiczbaGrup = 9;

// A part of a group: compares the word with its own words and, when one matches, runs it and
// fills the message.
using CzescGrupy = std::function<void(const SlowoPolecenia& s, std::string& komunikat)>;

// The main help list, line by line.
const std::vector<std::string>& GlownaPomoc();

inline constexpr const char* kNieznane = "         <- nieznane polecenie.";

class TPolecenia {
public:
    // The only entry of the interpreter.
    void WykonajPolecenie(const std::string& linia);

    // Adds a part to a group; parts of a group run in the order they were added. `slowa` are
    // the words it knows in capitals (a word ending in "(" is a prefix word): the menu items
    // and tool buttons that post them are enabled.
    void Rejestruj(GrupaPolecen g, CzescGrupy czesc, std::vector<std::string> slowa = {});
    // Whether a registered part (or the interpreter itself) knows the word (any letter case).
    bool ZnaneSlowo(const std::string& slowo) const;
    // The registered word known only while `dostepne` answers true (a word whose operation
    // belongs to a subsystem that may not be installed); a later registration of the same word
    // is not bound by it.
    void UstawWarunek(const std::string& slowo, std::function<bool()> dostepne);
    void UsunGrupy();

    // The last line handed in, as it came (letter case kept).
    std::string TekstPolecenia;
    // The last line (in capitals) answered with a message of at least three characters.
    std::string OstatniePolecenie;
    // The interpreter's own parsed argument.
    PktOpisRRealSpr ParametrPolecenia;

    // --- hooks installed by the main window
    // Inserts a line at the top of the command history.
    std::function<void(const std::string&)> WstawDoHistorii;
    // Empties the report window, fills it with the lines and shows it modally.
    std::function<void(const std::vector<std::string>&)> PokazListe;
    // The typed point input of the running mouse operation; true when it took the line.
    std::function<bool(const std::string&)> WprowadzWspolrzedne;
    // Test DXF of the TEREN triangles ("ZTDXF") and DXF of the PROJ triangles ("ZPDXF").
    std::function<void()> ZapiszDXFTEREN;
    std::function<void()> ZapiszDXFPROJ;
    // After every line: the drawing extents, the enabled states and the redraw.
    std::function<void()> PoPoleceniu;

private:
    std::array<std::vector<CzescGrupy>, kLiczbaGrup> grupy_;
    struct Slowo {
        std::string tekst;
        std::function<bool()> dostepne;  // empty: always known
    };
    std::vector<Slowo> slowa_;
};

// The interpreter of the program.
TPolecenia& Polecenia();

}  // namespace pelago::app
