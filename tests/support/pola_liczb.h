// The number fields of a data file, for the tests that put a text naming no finite number into
// each of them: after every line that begins a section or a record kind of the file (`znacznik`),
// its first number lines (a line of one number, or a ";" line whose first field is a number), and
// in each of them every number (the whole line, or each of the first three fields of a ";" line).
// Each field gives one mutant of the file, the texts of kNieskonczone taken in turn. Record keys
// that repeat with their number ("__________PP7", "__________N2") are walked once.
#pragma once

#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "common/files/linie_danych.h"
#include "common/text/numbers.h"

namespace mutanty {

// How other programs write NaN and the infinities.
inline constexpr const char* kNieskonczone[] = {"NaN", "INF", "1,#QNAN", "Infinity"};

struct MutantLiczby {
  size_t linia = 0;        // 0-based
  std::string znacznik;    // the line that begins the section
  std::string przed;       // the line as it was
  std::string nowa;        // and as the mutant has it
};

// The lines of a file's bytes as the data files' reader reads them (CR LF, LF or a lone last
// line), as they are on disk, and back (CR LF).
inline std::vector<std::string> LinieTekstu(const std::string& bajty) {
  std::vector<std::string> l;
  files::CzytnikLinii c(std::string_view(bajty), "", nullptr);
  while (!c.Koniec()) l.emplace_back(c.CzytajSurowa());
  return l;
}

inline std::string TekstZLinii(const std::vector<std::string>& l) {
  std::string t;
  for (const auto& s : l) t += s + "\r\n";
  return t;
}

// The file of the lines with line `nr` replaced by `nowa`.
inline std::string TekstZLinii(const std::vector<std::string>& l, size_t nr, const std::string& nowa) {
  std::string t;
  for (size_t i = 0; i < l.size(); ++i) t += (i == nr ? nowa : l[i]) + "\r\n";
  return t;
}

inline std::vector<std::string> PolaLinii(const std::string& l) {
  std::vector<std::string> f;
  for (size_t a = 0;; ) {
    const size_t b = l.find(';', a);
    f.push_back(l.substr(a, b == std::string::npos ? b : b - a));
    if (b == std::string::npos) break;
    a = b + 1;
  }
  return f;
}

inline bool JestLiczba(const std::string& s) {
  double v = 0.0;
  return !s.empty() && txt::TryStrToFloat(s, v);
}

// The mutants of the first `ile` number lines after each marker from line `od` on; `pomin` tells
// the lines (by their marker and their place after it, 1-based) that hold a text, not a number.
// jednoPole: one field of each line, the next line the next field (a test that reads a large
// file for each mutant).
inline std::vector<MutantLiczby> MutantyLiczb(
    const std::vector<std::string>& linie, const std::function<bool(const std::string&)>& znacznik, size_t ile,
    size_t od = 0, const std::function<bool(const std::string&, size_t)>& pomin = nullptr, bool jednoPole = false) {
  std::vector<MutantLiczby> w;
  std::set<std::string> rodzaje;
  size_t kolej = 0;
  for (size_t i = od; i < linie.size(); ++i) {
    if (!znacznik(linie[i])) continue;
    // a record key with its number: the first of its kind
    std::string rodzaj = linie[i];
    if (rodzaj.size() > 10 && rodzaj.compare(0, 10, std::string(10, '_')) == 0 && rodzaj[10] != '_') {
      const size_t c = rodzaj.find_first_of("0123456789", 10);
      if (c != std::string::npos) rodzaj.resize(c);
    }
    if (!rodzaje.insert(rodzaj).second) continue;
    size_t znalezione = 0;
    for (size_t j = i + 1; j < linie.size() && znalezione < ile && !znacznik(linie[j]); ++j) {
      const std::vector<std::string> f = PolaLinii(linie[j]);
      if (!JestLiczba(f[0])) continue;
      if (pomin && pomin(linie[i], j - i)) continue;
      ++znalezione;
      std::vector<size_t> liczby;
      for (size_t k = 0; k < f.size() && k < 3; ++k)
        if (JestLiczba(f[k])) liczby.push_back(k);
      if (jednoPole) liczby = {liczby[kolej % liczby.size()]};
      for (size_t k : liczby) {
        std::vector<std::string> g = f;
        g[k] = kNieskonczone[kolej++ % std::size(kNieskonczone)];
        std::string nowa;
        for (size_t n = 0; n < g.size(); ++n) nowa += (n ? ";" : "") + g[n];
        w.push_back({j, linie[i], linie[j], nowa});
      }
    }
  }
  return w;
}

}  // namespace mutanty
