/*
 * Parses typed arguments and sends a command line through the registered groups. The groups share
 * one message string: text in it stops the groups that follow and serves as the answer, so a part
 * must leave it empty for a word it does not take. The raw line is stored before dispatch for
 * parts that need its letter case. The registered words serve ZnaneSlowo alone and do not filter
 * which lines a part is offered.
 */
#include "pelago/app/polecenia.h"

#include "common/text/numbers.h"
#include "common/text/strings.h"

namespace pelago::app {

namespace {

constexpr const char* kBrakParametru = "Nieprawidłowy (brak) parametru";
constexpr const char* kZlyZapis = "Nieprawidłowy zapis";

bool NaLiczbe(const std::string& t, double& v)
{
    return txt::TryStrToFloat(TTekstPolecenia::UjednolicSeparator(t), v);
}

// The first comma splits the pair, so "1.5,2" is 1.5 and 2, and "1,5,2" is 1 and 5.2. "@_3,5" in
// relative mode drops "@", then "_", and ends as x = 5, y = 3, z = 3 with opis "dxdy".
void CzytajPare(std::string t, bool wzgledne, PktOpisRRealSpr& w)
{
    w.ok = true;
    w.z = 0.0;
    w.opis.clear();
    w.blad.clear();
    t = TTekstPolecenia::UsunSpacje(t);
    if (wzgledne && t.find('@') != std::string::npos) {
        w.opis = "dxdy";
        t.erase(0, 1);
    }
    bool zamiana = false;
    if (t.find('_') != std::string::npos) {
        zamiana = true;
        t.erase(0, 1);
    }
    const size_t p = t.find(',');
    if (p == std::string::npos) {
        w.ok = false;
        w.blad = kZlyZapis;
        return;
    }
    double a = 0.0, b = 0.0;
    if (!NaLiczbe(t.substr(0, p), a)) {
        w.ok = false;
        w.blad = kZlyZapis;
        return;
    }
    w.x = a;
    if (!NaLiczbe(t.substr(p + 1), b)) {
        w.ok = false;
        w.blad = kZlyZapis;
        return;
    }
    w.y = b;
    if (zamiana) {
        w.z = w.x;
        w.x = w.y;
        w.y = w.z;
    }
}

}  // namespace

void TTekstPolecenia::CzytajLiczbe(const std::string& tekst, PktOpisRRealSpr& w)
{
    // The result starts as a missing-parameter failure, so the early returns need no text of their
    // own. "WPRO(12,5)" gives x = 12.5, while "()" keeps the missing-parameter error.
    w = PktOpisRRealSpr{};
    w.ok = false;
    w.blad = kBrakParametru;
    std::string t = UsunSpacje(tekst);
    const size_t n = t.find('(');
    if (n == std::string::npos)
        return;
    t.erase(0, n + 1);
    const size_t z = t.find(')');
    if (z == std::string::npos || z == 0)
        return;
    t.resize(z);
    double v = 0.0;
    if (!NaLiczbe(t, v)) {
        w.blad = kZlyZapis;
        return;
    }
    w.x = v;
    w.ok = true;
    w.blad.clear();
}

void TTekstPolecenia::CzytajWspolrzedne(const std::string& tekst, PktOpisRRealSpr& w)
{
    CzytajPare(tekst, false, w);
}

void TTekstPolecenia::CzytajWspolrzedneWzgl(const std::string& tekst, PktOpisRRealSpr& w)
{
    CzytajPare(tekst, true, w);
}

std::string TTekstPolecenia::UjednolicSeparator(const std::string& tekst)
{
    std::string t = tekst;
    const char sep = txt::DecimalSeparator();
    for (char& c : t)
        if (c == ',' || c == '.')
            c = sep;
    return t;
}

std::string TTekstPolecenia::UsunSpacje(const std::string& tekst)
{
    std::string t;
    for (char c : tekst)
        if (c != ' ')
            t += c;
    return t;
}

std::string TTekstPolecenia::UsunSpacjeKoncowe(const std::string& tekst)
{
    size_t n = tekst.size();
    while (n > 0 && tekst[n - 1] == ' ')
        --n;
    return tekst.substr(0, n);
}

std::string DuzeLitery(const std::string& linia)
{
    std::string s = linia;
    // The bytes of Polish letters in UTF-8 lie outside a to z, so they pass unchanged and are not
    // split.
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

void TPolecenia::Rejestruj(GrupaPolecen g, CzescGrupy czesc, std::vector<std::string> slowa)
{
    grupy_[static_cast<size_t>(g)].push_back(std::move(czesc));
    for (auto& w : slowa)
        slowa_.push_back({DuzeLitery(w), {}});
}

void TPolecenia::UsunGrupy()
{
    for (auto& g : grupy_)
        g.clear();
    slowa_.clear();
}

void TPolecenia::UstawWarunek(const std::string& slowo, std::function<bool()> dostepne)
{
    const std::string s = DuzeLitery(slowo);
    // Binds the entries present now; a word that is not registered is ignored without a sign.
    for (auto& w : slowa_)
        if (w.tekst == s)
            w.dostepne = dostepne;
}

bool TPolecenia::ZnaneSlowo(const std::string& slowo) const
{
    const std::string s = DuzeLitery(slowo);
    if (s == "?" || s == "LISTA" || s == "POMOC")
        return true;
    for (const auto& e : slowa_) {
        const std::string& w = e.tekst;
        // The entry "WPRO(" matches "WPRO(12)" by its prefix, while "WPRO" needs an equal word.
        // One entry without a condition is enough even if another with the same word is refused.
        const bool pasuje = w == s || (!w.empty() && w.back() == '(' && s.compare(0, w.size(), w) == 0);
        if (pasuje && (!e.dostepne || e.dostepne()))
            return true;
    }
    return false;
}

void TPolecenia::WykonajPolecenie(const std::string& linia)
{
    TekstPolecenia = linia;
    SlowoPolecenia s;
    s.slowo = DuzeLitery(linia);
    // substr stops at the end of the text, so a short or empty line is fine here.
    s.p2 = s.slowo.substr(0, 2);
    s.p3 = s.slowo.substr(0, 3);
    s.p4 = s.slowo.substr(0, 4);
    s.p5 = s.slowo.substr(0, 5);
    std::string komunikat;

    if (s.slowo == "?" || s.slowo == "LISTA" || s.slowo == "POMOC") {
        if (PokazListe)
            PokazListe(GlownaPomoc());
        komunikat = "Pomoc, lista polecen.";
    }

    for (const auto& grupa : grupy_) {
        // Tested between groups, not between parts: the remaining parts of a group still run after
        // one has answered. The help words fill the message above and so skip the groups.
        if (!komunikat.empty())
            break;
        for (const auto& czesc : grupa)
            czesc(s, komunikat);
    }

    if (s.slowo == "ZTDXF" && ZapiszDXFTEREN)
        ZapiszDXFTEREN();
    if (s.slowo == "ZPDXF" && ZapiszDXFPROJ)
        ZapiszDXFPROJ();

    // Fewer than two characters means no group answered, so the line may be point input; three or
    // more count as an answer.
    const size_t dl = txt::Length(komunikat);
    bool wziete = false;
    if (dl < 2 && WprowadzWspolrzedne)
        wziete = WprowadzWspolrzedne(s.slowo);
    if (!wziete && WstawDoHistorii) {
        if (dl >= 3) {
            OstatniePolecenie = s.slowo;
            WstawDoHistorii(s.slowo);
            // Inserted second, so the answer stands above its line in a history that grows at the
            // top.
            WstawDoHistorii(komunikat);
        } else {
            WstawDoHistorii(s.slowo + kNieznane);
        }
    } else if (!wziete && dl >= 3) {
        // Without a history hook the last answered line is still remembered.
        OstatniePolecenie = s.slowo;
    }

    if (PoPoleceniu)
        PoPoleceniu();
}

TPolecenia& Polecenia()
{
    static TPolecenia p;
    return p;
}

}  // namespace pelago::app
