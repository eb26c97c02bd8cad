// The program settings file Dane/Tarvo.Kat (key lines of underscores and a name, each followed by
// its value line) and the recent-file list Dane/Tarvo.Lpk (one path per line, oldest first).
// Plain functions over a settings record and lists of lines, so that they work without windows.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo2::app {

// Every value the settings file stores. The autosave fields go to `az`, the DXF fields to
// `wldxf` and the rest to the grid-font globals and the display-settings paths.
struct UstawieniaProgramu {
    // az
    std::string Dir;            // working folder, with trailing separator
    double dtime = 0.0;         // autosave interval as a time of day (TDateTime fraction)
    bool wlacz = false;         // autosave on
    std::string PlikSzablon;    // template file
    std::string PlikBlokN;      // profile block library
    std::string PlikBlokPP;     // cross-section block library
    // wldxf
    std::string DirDxf;
    std::string NazN;
    std::string NazP;
    std::string NazT;
    bool dirAuto = true;
    bool NpN = true;
    bool NpP = true;
    bool NpT = true;
    // grids
    bool hfontAUTO = false;
    int32_t hFontGlobal = 14;
    int32_t dxTabGlobal = 0;
    // display-settings files
    std::array<std::string, 5> PlikUst;
    std::string NazImTrasa;

    friend bool operator==(const UstawieniaProgramu&, const UstawieniaProgramu&) = default;
};

// The grid font height (pixels) and the extra width of table columns (points) the settings file
// keeps (the dialog's scroll bar gives the width from 0 up): a value beyond is taken as the nearest
// limit, so that the grids are laid out with no overflow of their sizes and a saved value reads
// back the same.
inline constexpr int32_t kMinCzcionkiTabel = 4;
inline constexpr int32_t kMaksCzcionkiTabel = 200;
inline constexpr int32_t kMaksPoszerzeniaTabel = 100;

// Ten minutes as a time of day.
inline constexpr double kDomyslnyCzasAutozapisu = 10.0 / (24.0 * 60.0);

// The defaults at creation; programFolder ends with '/'.
UstawieniaProgramu UstawieniaDomyslne(const std::string& programFolder);

// The 23 key lines in the order the file is written.
const std::vector<std::string>& KluczeKonfiguracji();

// Applies the lines of a settings file to s: a line equal to a key takes the next line as its
// value (empty when the key is the last line); other lines are skipped; a later key wins.
// "T" is on, anything else off; a non-integer grid value or an unreadable interval keeps the
// value s had, a grid value beyond its range is taken as the nearest limit; display-settings paths are cut to 255 characters; backslashes in paths become '/'.
void CzytajKonfiguracje(const std::vector<std::string>& lines, UstawieniaProgramu& s);

// The 46 lines of the settings file: every key followed by its value, in the fixed order.
std::vector<std::string> ZapiszKonfiguracje(const UstawieniaProgramu& s);

// Long time format "hh:nn:ss" of a time of day, and its reader (accepts "h:n" and "h:n:s").
std::string CzasNaTekst(double t);
bool TekstNaCzas(std::string_view s, double& t);

// The recent-file list: at most four entries, entry 1 (index 0) the newest.
class ListaOstatnichPlikow {
public:
    static constexpr size_t kMaks = 4;
    // Puts the path first: an existing entry moves to the top, a new one pushes the oldest out
    // when four are in use. Paths compare exactly (letter case counts).
    // path by value: it may be one of the list's own entries (the recent-files menu passes them)
    void Dodaj(std::string path);
    const std::vector<std::string>& Wpisy() const { return wpisy_; }
    // Menu caption of entry k (0-based): "k+1. " + file name without its folder.
    std::string Opis(size_t k) const;
    // Reads a recent-file list (oldest first): each line is added in turn.
    void Czytaj(const std::vector<std::string>& lines);
    // Lines to write: entries from the fourth to the first, leaving out paths of 3 characters
    // or fewer.
    std::vector<std::string> Zapisz() const;
    void Wyczysc() { wpisy_.clear(); }

private:
    std::vector<std::string> wpisy_;
};

// The command-line parameters (without the program name) joined with single blanks.
std::string ZlaczParametry(const std::vector<std::string>& params);

}  // namespace tarvo2::app
