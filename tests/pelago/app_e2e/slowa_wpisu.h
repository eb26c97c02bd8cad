// The words of one entry of the main help list, as the tests type them.
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace pelago::app::testy {

// What stands before the entry's dash, split at blanks, "lub" and "i"; a bracket placeholder
// becomes a number ("eron(X)" -> "eron(1)", "grid(l.00)" -> "grid(1)"). An entry without a dash,
// a remark ("UWAGA") or the blank key gives no words.
inline std::vector<std::string> SlowaWpisu(const std::string& linia) {
  size_t kreska = linia.find(" - ");
  if (kreska == std::string::npos) kreska = linia.find(" – ");
  if (kreska == std::string::npos || linia.rfind("UWAGA", 0) == 0 || linia.find("(spacja)") != std::string::npos)
    return {};
  std::istringstream s(linia.substr(0, kreska));
  std::vector<std::string> slowa;
  for (std::string w; s >> w;) {
    if (w == "lub" || w == "i") continue;
    for (const char* p : {"(X)", "(l.00)"})
      if (const size_t i = w.find(p); i != std::string::npos) w = w.substr(0, i) + "(1)";
    slowa.push_back(w);
  }
  return slowa;
}

}  // namespace pelago::app::testy
