/*
 * Cuts texts to the length their field holds and words the Polish notice saying where that
 * happened and how many characters were kept.
 */
#include "tarvo2/core/teksty_pliku.h"

#include <vector>

#include "common/text/strings.h"

namespace tarvo2 {

namespace {

std::string Uwaga(std::string_view gdzie, size_t n) {
  return "Za długi tekst (" + std::string(gdzie) + "): zachowano pierwsze " + std::to_string(n) + " znaków.";
}

}  // namespace

std::string TekstPola(std::string_view tekst, size_t n, std::string_view gdzie, std::string& uwaga) {
  std::string t = txt::Cut(tekst, n);
  // Cut returns a shorter string only when something was dropped, so comparing sizes is enough.
  if (t.size() < tekst.size()) uwaga = Uwaga(gdzie, n);
  return t;
}

std::string ObetnijKolumne(plat::StringTable& t, int32_t kolumna, size_t n, std::string_view nazwa) {
  std::vector<int32_t> wiersze;
  for (int32_t r = 1; r < t.RowCount(); ++r) {
    const std::string k = t.Cells(kolumna, r);
    if (txt::Length(k) <= n) continue;
    t.SetCells(kolumna, r, txt::Cut(k, n));
    wiersze.push_back(r);
  }
  if (wiersze.empty()) return {};
  std::string gdzie = std::string(nazwa) + (wiersze.size() == 1 ? ", wiersz " : ", wiersze ");
  // Cuts in rows 2 and 5 give the column name followed by ", wiersze 2, 5".
  for (size_t i = 0; i < wiersze.size(); ++i) gdzie += (i ? ", " : "") + std::to_string(wiersze[i]);
  return Uwaga(gdzie, n);
}

}  // namespace tarvo2
