// The libraries' layering. The layers, lowest first (a line is a layer; its libraries are peers
// and link none of each other):
//   shared code: text; platform, runtime; files, fonts, geometry; dxf, alignment; route;
//                platform/qt; route/ui
//   Pelago:      core; surfaces; road; files; screen; the forms (surfaces/ui, road/ui, files/ui,
//                screen/ui); app
//   Tarvo2:      core; dxf; route, profile; sections; project; the forms (route/ui, profile/ui,
//                sections/ui); app
// A library links only libraries of the layers below its own, and a program's library any of
// the shared code's: the shared code links neither program, neither program the other, and no
// chain of links comes back to where it started. Every #include "folder/..." of a library's
// sources names a header of that library or of one it links (directly or through others), as
// each folder's CMakeLists.txt states its links, so an include reaching upwards needs a link
// upwards, which the layers refuse. A header reaching to a library that is not linked builds
// only while that library's headers happen to be there, and its code only while something else
// links it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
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

// The layers of the header, lowest first, by part.
using Warstwy = std::vector<std::vector<std::string>>;
const std::vector<std::pair<std::string, Warstwy>> kCzesci = {
    {"common",
     {{"common_text"},
      {"common_platform", "common_runtime"},
      {"common_files", "common_fonts", "common_geometry"},
      {"common_dxf", "common_alignment"},
      {"common_route"},
      {"common_platform_qt"},
      {"common_route_ui"}}},
    {"pelago",
     {{"pelago_core"},
      {"pelago_surfaces"},
      {"pelago_road"},
      {"pelago_files"},
      {"pelago_screen"},
      {"pelago_surfaces_ui", "pelago_road_ui", "pelago_files_ui", "pelago_screen_ui"},
      {"pelago_app"}}},
    {"tarvo2",
     {{"tarvo2_core"},
      {"tarvo2_dxf"},
      {"tarvo2_route", "tarvo2_profile"},
      {"tarvo2_sections"},
      {"tarvo2_project"},
      {"tarvo2_route_ui", "tarvo2_profile_ui", "tarvo2_sections_ui"},
      {"tarvo2_app"}}},
};

struct Miejsce {
  std::string czesc;
  size_t warstwa;
};

// What the build links against the layers: every library in a layer, every layer's library
// built, every link of a library to a layer below its own (or to the shared code from a program).
std::vector<std::string> BledyWarstw(const Budowa& b) {
  std::map<std::string, Miejsce> miejsca;
  std::vector<std::string> bledy;
  for (const auto& [czesc, warstwy] : kCzesci) {
    for (size_t i = 0; i < warstwy.size(); ++i) {
      for (const std::string& l : warstwy[i]) miejsca[l] = {czesc, i};
    }
  }
  std::set<std::string> biblioteki;
  for (const auto& [folder, cel] : b.folderu) {
    biblioteki.insert(cel);
    if (!miejsca.count(cel)) bledy.push_back(cel + " (" + folder + ") is in no layer");
  }
  for (const auto& [l, m] : miejsca) {
    if (!biblioteki.count(l)) bledy.push_back(l + " is in a layer but no folder builds it");
  }
  for (const auto& [cel, dalej] : b.laczy) {
    const auto jego = miejsca.find(cel);
    if (jego == miejsca.end()) continue;  // (an executable: above everything)
    for (const std::string& d : dalej) {
      if (d.find("::") != std::string::npos) continue;  // (a package's: threads, Qt)
      const auto tamto = miejsca.find(d);
      if (tamto == miejsca.end()) {
        bledy.push_back(cel + " links " + d + ", which is in no layer");
        continue;
      }
      const Miejsce& m = jego->second;
      const Miejsce& n = tamto->second;
      const bool nizej = n.czesc == m.czesc ? n.warstwa < m.warstwa : n.czesc == "common";
      if (!nizej) {
        bledy.push_back(cel + " (" + m.czesc + " layer " + std::to_string(m.warstwa + 1) + ") links " + d + " (" +
                        n.czesc + " layer " + std::to_string(n.warstwa + 1) + ")");
      }
    }
  }
  return bledy;
}

// Each chain of links that comes back to where it started, as "a -> b -> a".
std::vector<std::string> Cykle(const Budowa& b) {
  std::map<std::string, int> stan;  // 1 on the current path, 2 done
  std::vector<std::string> sciezka, cykle;
  std::function<void(const std::string&)> Odwiedz = [&](const std::string& t) {
    stan[t] = 1;
    sciezka.push_back(t);
    const auto it = b.laczy.find(t);
    if (it != b.laczy.end()) {
      for (const std::string& d : it->second) {
        if (stan[d] == 1) {
          std::string c;
          for (auto p = std::find(sciezka.begin(), sciezka.end(), d); p != sciezka.end(); ++p) c += *p + " -> ";
          cykle.push_back(c + d);
        } else if (stan[d] == 0) {
          Odwiedz(d);
        }
      }
    }
    sciezka.pop_back();
    stan[t] = 2;
  };
  for (const auto& [t, dalej] : b.laczy) {
    if (stan[t] == 0) Odwiedz(t);
  }
  return cykle;
}

std::string Lista(const std::vector<std::string>& bledy) {
  std::string t;
  for (const std::string& l : bledy) t += "  " + l + "\n";
  return t;
}

TEST(WarstwyBibliotek, EachLibraryLinksOnlyTheLayersBelowIt) {
  const fs::path z = Zrodla();
  ASSERT_TRUE(fs::exists(z / "pelago/app/CMakeLists.txt")) << z;
  const Budowa b = CzytajBudowe(z);
  const std::vector<std::string> bledy = BledyWarstw(b);
  EXPECT_TRUE(bledy.empty()) << Lista(bledy);
  const std::vector<std::string> cykle = Cykle(b);
  EXPECT_TRUE(cykle.empty()) << Lista(cykle);
}

// The checks themselves, on a build that breaks them: a link upwards refused even where the
// include it serves is stated, a link across the programs, a library outside the layers, a cycle.
TEST(WarstwyBibliotek, ALinkUpwardsOrRoundIsRefused) {
  Budowa b;
  for (const auto& [czesc, warstwy] : kCzesci) {
    for (size_t i = 0; i < warstwy.size(); ++i) {
      for (const std::string& l : warstwy[i]) b.folderu[l] = l;
    }
  }
  b.laczy["pelago_road"] = {"pelago_surfaces", "pelago_core", "common_route", "Threads::Threads"};
  b.laczy["pelago_files"] = {"pelago_road"};
  b.laczy["Pelago"] = {"pelago_app"};
  EXPECT_TRUE(BledyWarstw(b).empty()) << Lista(BledyWarstw(b));
  EXPECT_TRUE(Cykle(b).empty());

  const struct {
    std::string cel, d, blad;
  } przypadki[] = {
      {"pelago_surfaces", "pelago_road", "pelago_surfaces (pelago layer 2) links pelago_road (pelago layer 3)"},
      {"tarvo2_route", "tarvo2_profile", "tarvo2_route (tarvo2 layer 3) links tarvo2_profile (tarvo2 layer 3)"},
      {"common_geometry", "pelago_core", "common_geometry (common layer 3) links pelago_core (pelago layer 1)"},
      {"pelago_road", "tarvo2_core", "pelago_road (pelago layer 3) links tarvo2_core (tarvo2 layer 1)"},
      {"common_text", "common_runtime", "common_text (common layer 1) links common_runtime (common layer 2)"},
      {"tarvo2_core", "tarvo2_nowa", "tarvo2_core links tarvo2_nowa, which is in no layer"},
  };
  for (const auto& p : przypadki) {
    Budowa zla = b;
    zla.laczy[p.cel].insert(p.d);
    EXPECT_EQ(BledyWarstw(zla), std::vector<std::string>{p.blad}) << p.cel << " -> " << p.d;
  }
  Budowa nowa = b;
  nowa.folderu["pelago/nowa"] = "pelago_nowa";
  EXPECT_EQ(BledyWarstw(nowa), std::vector<std::string>{"pelago_nowa (pelago/nowa) is in no layer"});

  Budowa kolo = b;
  kolo.laczy["pelago_core"].insert("pelago_files");
  EXPECT_EQ(Cykle(kolo), std::vector<std::string>{"pelago_core -> pelago_files -> pelago_road -> pelago_core"});
}

TEST(WarstwyBibliotek, EveryIncludeIsOfALibraryLinked) {
  const fs::path z = Zrodla();
  ASSERT_TRUE(fs::exists(z / "pelago/app/form1.h")) << z;
  const Budowa b = CzytajBudowe(z);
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
  EXPECT_TRUE(bledy.empty()) << Lista(bledy);
}

}  // namespace
