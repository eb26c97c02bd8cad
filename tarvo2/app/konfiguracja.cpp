/*
 * Converts the program settings and the recent-file list between memory and lines of text; reading
 * and writing the files is left to the caller. Reading works on a record that already holds values
 * and replaces just those whose key is found. Writing pairs the key table with a value table, so
 * the Klucz enumerators, KluczeKonfiguracji and the array in ZapiszKonfiguracje must keep one
 * order. The recent-file list is written oldest first, because reading puts each line at the
 * front.
 */
#include "tarvo2/app/konfiguracja.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>

#include "common/files/pliki_tekstowe.h"
#include "common/text/strings.h"

namespace tarvo2::app {

namespace {

// Positions in the table of KluczeKonfiguracji: the reader casts a found index to this type, so a
// key added here needs the same place there. kUst1 to kUst5 must stay consecutive, since the slot
// in PlikUst is the index minus kUst1.
enum Klucz {
    kDir, kDtime, kWlacz, kSzablon, kBlokN, kBlokPP, kDirDxf, kNazN, kNazP, kNazT, kDirAuto,
    kNpN, kNpP, kNpT, kHfontAuto, kHFont, kDxTab, kUst1, kUst2, kUst3, kUst4, kUst5, kNazIm,
    // Stands last so that its value equals the number of keys; it sizes the value table and ends
    // the writing loop.
    kLiczbaKluczy
};

std::string Sciezka(std::string v)
{
    std::replace(v.begin(), v.end(), '\\', '/');
    return v;
}

bool TN(const std::string& v) { return v == "T"; }
std::string TN(bool b) { return b ? "T" : "N"; }

// A decimal integer making up the whole text (blanks around allowed).
bool CalkowitaZTekstu(std::string_view s, int32_t& v)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    // std::from_chars refuses a leading plus, so it is dropped here; a minus it reads itself.
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    if (s.empty())
        return false;
    // Parsed into a local: on overflow or left-over characters, as in "12a", v keeps its old
    // value.
    int32_t r = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), r);
    if (ec != std::errc() || p != s.data() + s.size())
        return false;
    v = r;
    return true;
}

// Cuts a UTF-8 text to at most n characters without splitting a character.
std::string Utnij(const std::string& s, size_t n)
{
    size_t chars = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character, all others start one. The cut falls
        // where character n + 1 starts: "ża" with n = 1 gives "ż" with both its bytes.
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (chars == n)
                return s.substr(0, i);
            ++chars;
        }
    }
    return s;
}

// Every '.' and ',' becomes the program's decimal separator (a comma), as done before each
// conversion of typed or stored numbers.
std::string PoprawSeparator(std::string s)
{
    for (char& c : s)
        if (c == '.' || c == ',')
            c = ',';
    return s;
}

}  // namespace

// The reader compares these texts whole, underscores and brackets included, so changing one makes
// the value stored under it in existing files unreadable.
const std::vector<std::string>& KluczeKonfiguracji()
{
    static const std::vector<std::string> k = {
        "_____az.Dir", "_____az.dtime", "_____az.wlacz", "_____az.PlikSzablon)",
        "_____az.PlikBlokN)", "_____az.PlikBlokPP)", "_____wldxf.DirDxf", "_____wldxf.NazN",
        "_____wldxf.NazP", "_____wldxf.NazT", "_____wldxf.dirAuto", "_____wldxf.NpN",
        "_____wldxf.NpP", "_____wldxf.NpT", "_____hfontAUTO", "_____hFontGlobal",
        "_____dxTabGlobal", "_____PlikUst1", "_____PlikUst2", "_____PlikUst3", "_____PlikUst4",
        "_____PlikUst5", "_____wldxf.NazImTrasa"};
    return k;
}

UstawieniaProgramu UstawieniaDomyslne(const std::string& programFolder)
{
    UstawieniaProgramu s;
    s.Dir = programFolder + "Przyklady/";
    s.dtime = kDomyslnyCzasAutozapisu;
    s.wlacz = false;
    s.PlikSzablon = programFolder + "Przyklady/Tarvo.sbl";
    s.DirDxf = programFolder + "Przyklady/";
    s.NazN = "_NIW";
    s.NazP = "_PPNiw";
    s.NazT = "_TRASA";
    s.dirAuto = s.NpN = s.NpP = s.NpT = true;
    s.hfontAUTO = false;
    s.hFontGlobal = 14;
    s.dxTabGlobal = 0;
    s.NazImTrasa = "TT__TrasaOpis";
    return s;
}

std::string CzasNaTekst(double t)
{
    // Whole days are dropped; floor keeps the fraction non-negative for negative times too, so
    // -0.25 gives 0.75, or 18:00:00. Infinity and NaN both end as NaN here and are then taken as
    // midnight.
    double frac = t - std::floor(t);
    if (!std::isfinite(frac))
        frac = 0.0;
    int64_t sec = std::llround(frac * 86400.0);
    // Rounding can reach a full day: 0.999999 gives 86399.91, rounded to 86400. It becomes
    // 00:00:00, as TekstNaCzas would refuse hour 24.
    if (sec >= 86400)
        sec = 0;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", static_cast<int>(sec / 3600),
                  static_cast<int>(sec / 60 % 60), static_cast<int>(sec % 60));
    return buf;
}

bool TekstNaCzas(std::string_view s, double& t)
{
    int32_t part[3] = {0, 0, 0};
    int n = 0;
    size_t start = 0;
    while (true) {
        size_t p = s.find(':', start);
        std::string_view piece = s.substr(start, p == std::string_view::npos ? s.npos : p - start);
        // The count is tested first, so a fourth piece is refused before part[3] could be touched.
        // An empty piece, as in "10:", fails in the conversion.
        if (n == 3 || !CalkowitaZTekstu(piece, part[n]) || part[n] < 0)
            return false;
        ++n;
        if (p == std::string_view::npos)
            break;
        start = p + 1;
    }
    if (n < 2 || part[0] > 23 || part[1] > 59 || part[2] > 59)
        return false;
    // Reached only by a valid text, so a refused one leaves t alone. Seconds left out count as 0:
    // "0:10" gives 600 / 86400.
    t = (part[0] * 3600.0 + part[1] * 60.0 + part[2]) / 86400.0;
    return true;
}

void CzytajKonfiguracje(const std::vector<std::string>& lines, UstawieniaProgramu& s)
{
    const auto& klucze = KluczeKonfiguracji();
    for (size_t i = 0; i < lines.size(); ++i) {
        // A found key also uses up the line after it, so a value that happens to equal a key is
        // not taken for one.
        auto it = std::find(klucze.begin(), klucze.end(), lines[i]);
        if (it == klucze.end())
            continue;
        // the value line; a key on the last line reads an empty value
        std::string v = i + 1 < lines.size() ? lines[++i] : std::string();
        switch (static_cast<Klucz>(it - klucze.begin())) {
        case kDir: s.Dir = Sciezka(v); break;
        case kDtime: {
            double t = 0;
            if (TekstNaCzas(PoprawSeparator(v), t))
                s.dtime = t;
            break;
        }
        case kWlacz: s.wlacz = TN(v); break;
        case kSzablon: s.PlikSzablon = Sciezka(v); break;
        case kBlokN: s.PlikBlokN = Sciezka(v); break;
        case kBlokPP: s.PlikBlokPP = Sciezka(v); break;
        case kDirDxf: s.DirDxf = Sciezka(v); break;
        case kNazN: s.NazN = v; break;
        case kNazP: s.NazP = v; break;
        case kNazT: s.NazT = v; break;
        case kDirAuto: s.dirAuto = TN(v); break;
        case kNpN: s.NpN = TN(v); break;
        case kNpP: s.NpP = TN(v); break;
        case kNpT: s.NpT = TN(v); break;
        case kHfontAuto: s.hfontAUTO = TN(v); break;
        case kHFont:
            // Clamped only after a successful conversion: "300" becomes 200, while "abc" leaves
            // the field as it was.
            if (CalkowitaZTekstu(v, s.hFontGlobal))
                s.hFontGlobal = std::clamp(s.hFontGlobal, kMinCzcionkiTabel, kMaksCzcionkiTabel);
            break;
        case kDxTab:
            if (CalkowitaZTekstu(v, s.dxTabGlobal))
                s.dxTabGlobal = std::clamp(s.dxTabGlobal, -kMaksPoszerzeniaTabel, kMaksPoszerzeniaTabel);
            break;
        case kUst1: case kUst2: case kUst3: case kUst4: case kUst5:
            s.PlikUst[static_cast<size_t>(it - klucze.begin()) - kUst1] = Utnij(Sciezka(v), 255);
            break;
        case kNazIm: s.NazImTrasa = v; break;
        case kLiczbaKluczy: break;
        }
    }
}

std::vector<std::string> ZapiszKonfiguracje(const UstawieniaProgramu& s)
{
    // The values stand in the order of Klucz. One left out would move the later ones under wrong
    // keys with no error from the compiler, since the last element would just be empty.
    const std::string wartosci[kLiczbaKluczy] = {
        s.Dir, CzasNaTekst(s.dtime), TN(s.wlacz), s.PlikSzablon, s.PlikBlokN, s.PlikBlokPP,
        s.DirDxf, s.NazN, s.NazP, s.NazT, TN(s.dirAuto), TN(s.NpN), TN(s.NpP), TN(s.NpT),
        TN(s.hfontAUTO), std::to_string(s.hFontGlobal), std::to_string(s.dxTabGlobal),
        s.PlikUst[0], s.PlikUst[1], s.PlikUst[2], s.PlikUst[3], s.PlikUst[4], s.NazImTrasa};
    std::vector<std::string> out;
    out.reserve(2 * kLiczbaKluczy);
    const auto& klucze = KluczeKonfiguracji();
    for (size_t i = 0; i < kLiczbaKluczy; ++i) {
        out.push_back(klucze[i]);
        out.push_back(wartosci[i]);
    }
    return out;
}

void ListaOstatnichPlikow::Dodaj(std::string path)
{
    auto it = std::find(wpisy_.begin(), wpisy_.end(), path);
    // In an empty list begin() equals end(), hence the second test: without it the first path
    // would never be added.
    if (it == wpisy_.begin() && it != wpisy_.end())
        return;
    if (it != wpisy_.end()) {
        wpisy_.erase(it);
    } else if (wpisy_.size() >= kMaks) {
        // Only a path not yet listed needs room; moving an entry has already freed its place.
        wpisy_.pop_back();
    }
    wpisy_.insert(wpisy_.begin(), std::move(path));
}

std::string ListaOstatnichPlikow::Opis(size_t k) const
{
    if (k >= wpisy_.size())
        return {};
    return std::to_string(k + 1) + ". " + files::NazwaPliku(wpisy_[k]);
}

void ListaOstatnichPlikow::Czytaj(const std::vector<std::string>& lines)
{
    for (const auto& l : lines)
        Dodaj(l);
}

std::vector<std::string> ListaOstatnichPlikow::Zapisz() const
{
    std::vector<std::string> out;
    // The test comes before the decrement, so the unsigned index runs from size - 1 down to 0 and
    // an empty list gives no pass.
    for (size_t k = wpisy_.size(); k-- > 0;)
        if (txt::Length(wpisy_[k]) > 3)
            out.push_back(wpisy_[k]);
    return out;
}

// A path with blanks that arrived as several parameters becomes one path again: "C:/Moje" and
// "drogi.tvr" give "C:/Moje drogi.tvr".
std::string ZlaczParametry(const std::vector<std::string>& params)
{
    std::string out;
    for (size_t i = 0; i < params.size(); ++i) {
        if (i)
            out += ' ';
        out += params[i];
    }
    return out;
}

}  // namespace tarvo2::app
