/*
 * Turns template lines into records and back, and builds the working list for one type. Szablony
 * is the shared source: FiltrujSzablony copies from it into SzablonyFiltr, while UzyjSzablonu
 * raises counts in Szablony alone. A list filtered earlier therefore keeps its old counts and
 * order until it is filtered again.
 */
#include "tarvo2/profile/szablony_n.h"

#include <algorithm>

#include "common/text/numbers.h"
#include "common/text/strings.h"

namespace tarvo2 {

std::vector<TSzablonOpisu> Szablony;
std::vector<TSzablonOpisu> SzablonyFiltr;

std::vector<TSzablonOpisu> CzytajSzablony(const std::vector<std::string>& linie) {
  std::vector<TSzablonOpisu> w;
  for (const std::string& l : linie) {
    const size_t p1 = l.find(';');
    if (p1 == std::string::npos) continue;
    TSzablonOpisu s;
    if (!txt::TryStrToInt(l.substr(0, p1), s.Wsk)) continue;
    const std::string reszta = l.substr(p1 + 1);
    const size_t p2 = reszta.find(';');
    if (p2 == std::string::npos) {
      s.Tekst = reszta;
    } else {
      // The type is the first character of its field, and an empty field means blank. Later
      // semicolons stay in the text: "3;K;a;b" gives count 3, type K and text "a;b".
      s.Typ = p2 > 0 ? reszta[0] : ' ';
      s.Tekst = reszta.substr(p2 + 1);
    }
    if (s.Tekst.empty()) continue;
    s.Tekst = txt::Cut(s.Tekst, 200);
    w.push_back(std::move(s));
  }
  return w;
}

std::vector<std::string> LinieSzablonow(const std::vector<TSzablonOpisu>& s) {
  std::vector<std::string> l;
  for (const TSzablonOpisu& t : s)
    l.push_back(txt::IntToStr(t.Wsk) + ";" + std::string(1, t.Typ) + ";" + t.Tekst);
  return l;
}

std::vector<std::string> ListaSzablonowN() {
  std::vector<std::string> l = LinieSzablonow(Szablony);
  l.insert(l.begin(), txt::IntToStr(static_cast<int64_t>(Szablony.size())));
  return l;
}

void FiltrujSzablony(char typ) {
  SzablonyFiltr.clear();
  for (const TSzablonOpisu& s : Szablony)
    if (s.Typ == typ || s.Typ == ' ') SzablonyFiltr.push_back(s);
  std::stable_sort(SzablonyFiltr.begin(), SzablonyFiltr.end(),
                   [](const TSzablonOpisu& a, const TSzablonOpisu& b) { return a.Wsk > b.Wsk; });
}

void UzyjSzablonu(const std::string& tekst) {
  for (TSzablonOpisu& s : Szablony)
    if (s.Tekst == tekst) ++s.Wsk;
}

}  // namespace tarvo2
