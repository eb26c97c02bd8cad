/*
 * Converts the DXF settings to and from text lines, each key followed by its value, and keeps the
 * menu's list of recent paths. Reader and writer share one key table, so the output of
 * ZapiszUstawieniaDXF can be given to CzytajUstawieniaDXF. Dodaj keeps at most four paths, newest
 * first.
 */
#include "pelago/app/konfiguracja.h"

#include <algorithm>

#include "common/files/pliki_tekstowe.h"
#include "common/text/strings.h"

namespace pelago::app {

namespace {

// A key's index is also its case number in the reader and its position in the writer's value
// array, so all three must change together.
const char* const kKlucze[8] = {"_____wldxf.DirDxf", "_____wldxf.NazN", "_____wldxf.NazP",
                                "_____wldxf.NazT",   "_____wldxf.dirAuto", "_____wldxf.NpN",
                                "_____wldxf.NpP",    "_____wldxf.NpT"};

std::string TN(bool b) { return b ? "T" : "N"; }

}  // namespace

UstawieniaDXF UstawieniaDXFDomyslne(const std::string& programFolder)
{
    UstawieniaDXF s;
    s.DirDxf = programFolder + "Pokaz/";
    return s;
}

// Fields whose key doesn't occur keep the value s came in with.
void CzytajUstawieniaDXF(const std::vector<std::string>& lines, UstawieniaDXF& s)
{
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto* it = std::find(std::begin(kKlucze), std::end(kKlucze), lines[i]);
        if (it == std::end(kKlucze))
            continue;
        // Taking the value advances i, so a value that equals a key isn't read as one. A key on
        // the last line gets an empty value.
        const std::string v = i + 1 < lines.size() ? lines[++i] : std::string();
        switch (it - std::begin(kKlucze)) {
        case 0: {
            std::string d = v;
            std::replace(d.begin(), d.end(), '\\', '/');
            s.DirDxf = d;
            break;
        }
        case 1: s.NazN = v; break;
        case 2: s.NazP = v; break;
        case 3: s.NazT = v; break;
        case 4: s.dirAuto = v == "T"; break;
        case 5: s.NpN = v == "T"; break;
        case 6: s.NpP = v == "T"; break;
        case 7: s.NpT = v == "T"; break;
        default: break;
        }
    }
}

std::vector<std::string> ZapiszUstawieniaDXF(const UstawieniaDXF& s)
{
    const std::string v[8] = {s.DirDxf, s.NazN,   s.NazP,   s.NazT,
                              TN(s.dirAuto), TN(s.NpN), TN(s.NpP), TN(s.NpT)};
    std::vector<std::string> out;
    for (int i = 0; i < 8; ++i) {
        out.push_back(kKlucze[i]);
        out.push_back(v[i]);
    }
    return out;
}

void OstatniePlikiMenu::Dodaj(const std::string& path)
{
    auto it = std::find(wpisy_.begin(), wpisy_.end(), path);
    if (it == wpisy_.begin() && it != wpisy_.end())
        return;
    // With A, B, C, D stored, adding C gives C, A, B, D; adding E drops D and gives E, A, B, C.
    if (it != wpisy_.end())
        wpisy_.erase(it);
    else if (wpisy_.size() >= 4)
        wpisy_.pop_back();
    wpisy_.insert(wpisy_.begin(), path);
}

std::string OstatniePlikiMenu::Opis(size_t k) const
{
    return k < wpisy_.size() ? std::to_string(k + 1) + ". " + files::NazwaPliku(wpisy_[k]) : std::string();
}

std::vector<std::string> OstatniePlikiMenu::Zapisz() const
{
    std::vector<std::string> out;
    // Runs from oldest to newest, so passing the lines to Dodaj in turn restores the order.
    for (size_t k = wpisy_.size(); k-- > 0;)
        if (txt::Length(wpisy_[k]) > 3)
            out.push_back(wpisy_[k]);
    return out;
}

}  // namespace pelago::app
