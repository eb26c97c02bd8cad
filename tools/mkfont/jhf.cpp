/*
 * Turns Hershey font text into glyphs in two passes. The text is first split into lines, then each
 * record is read from its fixed columns, pulling in more lines until its vertex count is
 * satisfied. Glyphs gather in a local list that replaces the caller's only on success.
 */
#include <cctype>
#include <sstream>

#include "tools/mkfont/mkfont.h"

namespace mkfont {

namespace {

// Accepts leading spaces and then digits only; a blank field, sign or trailing space fails and
// leaves v unchanged.
bool ParseInt(const std::string& field, int& v) {
  std::size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  if (i == field.size()) return false;
  int r = 0;
  for (; i < field.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(field[i]))) return false;
    r = r * 10 + (field[i] - '0');
  }
  v = r;
  return true;
}

}  // namespace

bool CzytajJhf(const std::string& text, std::vector<GlyfHershey>& glyphs, std::string& error) {
  std::vector<std::string> lines;
  {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
  }
  std::vector<GlyfHershey> result;
  std::size_t i = 0;
  while (i < lines.size()) {
    std::string rec = lines[i];
    const std::size_t first = i;
    ++i;
    if (rec.find_first_not_of(' ') == std::string::npos) continue;
    // The number, count and bounds (5 + 3 + 2 characters) must all sit on the record's first line.
    if (rec.size() < 10) {
      error = "line " + std::to_string(first + 1) + ": record too short";
      return false;
    }
    GlyfHershey g;
    int count = 0;
    if (!ParseInt(rec.substr(0, 5), g.numer) || !ParseInt(rec.substr(5, 3), count) || count < 1) {
      error = "line " + std::to_string(first + 1) + ": bad glyph number or vertex count";
      return false;
    }
    // A count of 3 needs 14 characters: 8 of header, the bounds and two pairs.
    const std::size_t need = 8 + 2 * static_cast<std::size_t>(count);
    while (rec.size() < need && i < lines.size()) rec += lines[i++];  // wrapped record
    if (rec.size() < need) {
      error = "line " + std::to_string(first + 1) + ": glyph " + std::to_string(g.numer) + " is cut short";
      return false;
    }
    g.lewy = rec[8] - 'R';
    g.prawy = rec[9] - 'R';
    std::vector<PunktH> cur;
    for (int k = 1; k < count; ++k) {
      const char cx = rec[8 + 2 * k];
      const char cy = rec[9 + 2 * k];
      if (cx == ' ' && cy == 'R') {
        if (!cur.empty()) g.linie.push_back(std::move(cur));
        cur.clear();
        continue;
      }
      cur.push_back({cx - 'R', cy - 'R'});
    }
    // A record need not end with a pen lift, so the last stroke is stored here.
    if (!cur.empty()) g.linie.push_back(std::move(cur));
    result.push_back(std::move(g));
  }
  glyphs = std::move(result);
  return true;
}

}  // namespace mkfont
