// The libraries' layering as the build links them: every #include "folder/..." of a library's
// sources names a header of that library or of one it links (directly or through others), as
// each folder's CMakeLists.txt states its links; so Pelago's libraries keep their order (the
// model below the surfaces, the surfaces below the road and the files, all of them below the
// window), Tarvo2's theirs, the shared code includes neither program and neither program
// includes the other. A header reaching to a library that is not linked builds only while that
// library's headers happen to be there, and its code only while something else links it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The source folder, from the fixtures' folder the build gives the tests.
fs::path Zrodla() { return fs::path(DROGI_FIXTURES).parent_path().parent_path(); }

// The targets of the sources and what each links, read from the CMakeLists.txt files.
struct Budowa {
  std::map<std::string, std::string> folderu;      // folder (relative, '/') -> its library
  std::map<std::string, std::string> pliku;       // a source an executable lists -> that executable
  std::map<std::string, std::set<std::string>> laczy;  // target -> the targets it links

  // The library of the nearest folder holding `sciezka` that has one ("" none).
  std::string Wlasciciel(std::string sciezka) const {
    for (size_t p = sciezka.rfind('/'); p != std::string::npos; p = sciezka.rfind('/')) {
      sciezka.resize(p);
      const auto it = folderu.find(sciezka);
      if (it != folderu.end()) return it->second;
    }
    return "";
  }
  // The target and everything it links, directly or through others.
  std::set<std::string> Domkniecie(const std::string& cel) const {
    std::set<std::string> w{cel};
    std::vector<std::string> stos{cel};
    while (!stos.empty()) {
      const std::string t = stos.back();
      stos.pop_back();
      const auto it = laczy.find(t);
      if (it == laczy.end()) continue;
      for (const std::string& d : it->second) {
        if (w.insert(d).second) stos.push_back(d);
      }
    }
    return w;
  }
};

// The commands of a CMakeLists.txt: name and arguments (comments dropped, variables and
// generator expressions left out of the arguments).
std::vector<std::pair<std::string, std::vector<std::string>>> Polecenia(const fs::path& plik) {
  std::ifstream f(plik);
  std::string tekst, l;
  while (std::getline(f, l)) tekst += l.substr(0, l.find('#')) + "\n";
  std::vector<std::pair<std::string, std::vector<std::string>>> w;
  size_t i = 0;
  while (i < tekst.size()) {
    const size_t nawias = tekst.find('(', i);
    if (nawias == std::string::npos) break;
    size_t p = nawias;
    while (p > i && std::isspace(static_cast<unsigned char>(tekst[p - 1]))) --p;
    size_t s = p;
    while (s > i && (std::isalnum(static_cast<unsigned char>(tekst[s - 1])) || tekst[s - 1] == '_')) --s;
    const size_t koniec = tekst.find(')', nawias);
    if (koniec == std::string::npos) break;
    std::istringstream argumenty(tekst.substr(nawias + 1, koniec - nawias - 1));
    std::vector<std::string> a;
    for (std::string t; argumenty >> t;) {
      if (t[0] != '$') a.push_back(t);
    }
    if (s < p) w.push_back({tekst.substr(s, p - s), a});
    i = koniec + 1;
  }
  return w;
}

Budowa CzytajBudowe(const fs::path& z) {
  Budowa b;
  const std::set<std::string> slowa = {"QT", "DEPS", "PUBLIC", "PRIVATE", "INTERFACE", "STATIC"};
  for (const char* gora : {"common", "pelago", "tarvo2"}) {
    for (const auto& e : fs::recursive_directory_iterator(z / gora)) {
      if (e.path().filename() != "CMakeLists.txt") continue;
      const std::string folder = fs::relative(e.path().parent_path(), z).generic_string();
      for (const auto& [nazwa, a] : Polecenia(e.path())) {
        if (a.empty()) continue;
        if (nazwa == "drogi_module" || nazwa == "add_library") b.folderu.emplace(folder, a[0]);
        if (nazwa == "add_executable") {
          for (size_t k = 1; k < a.size(); ++k) b.pliku[folder + "/" + a[k]] = a[0];
        }
        if (nazwa == "drogi_module" || nazwa == "target_link_libraries") {
          for (size_t k = 1; k < a.size(); ++k) {
            if (!slowa.count(a[k])) b.laczy[a[0]].insert(a[k]);
          }
        }
      }
    }
  }
  return b;
}

TEST(WarstwyBibliotek, EveryIncludeIsOfALibraryLinked) {
  const fs::path z = Zrodla();
  ASSERT_TRUE(fs::exists(z / "pelago/app/form1.h")) << z;
  const Budowa b = CzytajBudowe(z);
  // what the build states keeps the layers: the model below everything else of Pelago, the
  // window above all of it, the shared code below both programs, neither program over the other
  for (const auto& [folder, cel] : b.folderu) {
    for (const std::string& d : b.Domkniecie(cel)) {
      if (d.find("::") != std::string::npos) continue;  // (a package's: threads, Qt)
      if (folder.rfind("common/", 0) == 0) EXPECT_EQ(d.rfind("common_", 0), 0u) << folder << " links " << d;
      if (folder.rfind("pelago/", 0) == 0) EXPECT_NE(d.rfind("tarvo2_", 0), 0u) << folder << " links " << d;
      if (folder.rfind("tarvo2/", 0) == 0) EXPECT_NE(d.rfind("pelago_", 0), 0u) << folder << " links " << d;
      if (folder != "pelago/app") EXPECT_NE(d, "pelago_app") << folder;
      if (folder != "tarvo2/app") EXPECT_NE(d, "tarvo2_app") << folder;
      if (folder == "pelago/core") EXPECT_TRUE(d == cel || d.rfind("pelago_", 0) != 0) << folder << " links " << d;
    }
  }
  ASSERT_EQ(b.Wlasciciel("pelago/surfaces/obl_nmt.h"), "pelago_surfaces");
  ASSERT_EQ(b.Wlasciciel("tarvo2/sections/ui/x.h"), "tarvo2_sections_ui");
  ASSERT_TRUE(b.Domkniecie("pelago_app").count("pelago_core"));
  std::vector<std::string> bledy;
  size_t plikow = 0;
  for (const char* gora : {"common", "pelago", "tarvo2"}) {
    for (const auto& e : fs::recursive_directory_iterator(z / gora)) {
      const std::string ext = e.path().extension().string();
      if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      const std::string plik = fs::relative(e.path(), z).generic_string();
      const auto wyk = b.pliku.find(plik);
      const std::string cel = wyk != b.pliku.end() ? wyk->second : b.Wlasciciel(plik);
      if (cel.empty()) {
        bledy.push_back(plik + ": in no library");
        continue;
      }
      ++plikow;
      const std::set<std::string> dostepne = b.Domkniecie(cel);
      std::ifstream f(e.path());
      std::string l;
      while (std::getline(f, l)) {
        const size_t p = l.find("#include \"");
        if (p == std::string::npos) continue;
        const std::string naglowek = l.substr(p + 10, l.find('"', p + 10) - p - 10);
        // (a header of the same folder, named without it)
        if (naglowek.find('/') == std::string::npos) continue;
        const std::string jego = b.Wlasciciel(naglowek);
        if (jego.empty()) {
          bledy.push_back(plik + ": " + naglowek + " (of no library)");
        } else if (!dostepne.count(jego)) {
          bledy.push_back(plik + ": " + naglowek + " (" + cel + " does not link " + jego + ")");
        }
      }
    }
  }
  EXPECT_GT(plikow, 500u);
  EXPECT_TRUE(bledy.empty()) << [&] {
    std::string t;
    for (const std::string& l : bledy) t += "  " + l + "\n";
    return t;
  }();
}

}  // namespace
