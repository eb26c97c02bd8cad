// The settings file Dane/NMT.Kat of the terrain editor (the DXF export settings: sixteen lines,
// key and value alternating) and the recent-file list Dane/PlikiMenu.Lpk (one path per line,
// oldest first, at most four).
#pragma once

#include <string>
#include <vector>

namespace pelago::app {

// The DXF export settings as the settings file stores them (NazwaAuto is not stored).
struct UstawieniaDXF {
    bool NazwaAuto = true;
    bool dirAuto = true;
    std::string NazN = "_NIW";
    std::string NazP = "_PP";
    std::string NazT = "_PLAN";
    bool NpN = true;
    bool NpP = true;
    bool NpT = true;
    std::string DirDxf;

    friend bool operator==(const UstawieniaDXF&, const UstawieniaDXF&) = default;
};

// The defaults at start; DirDxf = program folder (ending with '/') + "Pokaz/".
UstawieniaDXF UstawieniaDXFDomyslne(const std::string& programFolder);

// A line equal to one of the eight keys takes the next line as its value (empty when it is the
// last line); a later key wins; a Boolean is true only for exactly "T".
void CzytajUstawieniaDXF(const std::vector<std::string>& lines, UstawieniaDXF& s);
// The sixteen lines in the file's order.
std::vector<std::string> ZapiszUstawieniaDXF(const UstawieniaDXF& s);

// The four recent-file entries, entry 1 (index 0) the newest; paths compare exactly.
class OstatniePlikiMenu {
public:
    void Dodaj(const std::string& path);
    const std::vector<std::string>& Wpisy() const { return wpisy_; }
    std::string Opis(size_t k) const;  // "k+1. " + file name
    std::vector<std::string> Zapisz() const;  // entries 4 to 1, paths over three characters

private:
    std::vector<std::string> wpisy_;
};

}  // namespace pelago::app
