// The libraries' layering as the build links them: what lies below the window (Pelago's model,
// files, road, surfaces and screen libraries and their forms) never includes the window's own
// headers, the shared code includes neither program, and neither program includes the other.
// A header reaching upward builds only while the upper library's headers happen to be there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The source folder, from the fixtures' folder the build gives the tests.
fs::path Zrodla() { return fs::path(DROGI_FIXTURES).parent_path().parent_path(); }

// Every #include "..." of the sources under `folder` that begins with one of `zakazane`, as
// "file: include".
std::vector<std::string> Siegajace(const fs::path& folder, const std::vector<std::string>& zakazane) {
  std::vector<std::string> w;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    const std::string ext = e.path().extension().string();
    if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    std::ifstream f(e.path());
    std::string l;
    while (std::getline(f, l)) {
      const size_t p = l.find("#include \"");
      if (p == std::string::npos) continue;
      const std::string cel = l.substr(p + 10);
      for (const std::string& z : zakazane)
        if (cel.rfind(z, 0) == 0) w.push_back(fs::relative(e.path(), Zrodla()).string() + ": " + cel);
    }
  }
  return w;
}

TEST(WarstwyBibliotek, NoLibraryIncludesOneAboveIt) {
  const fs::path z = Zrodla();
  ASSERT_TRUE(fs::exists(z / "pelago/app/form1.h")) << z;
  struct Warstwa {
    const char* folder;
    std::vector<std::string> zakazane;
  };
  const Warstwa warstwy[] = {
      {"pelago/core", {"pelago/app/", "tarvo2/"}},     {"pelago/files", {"pelago/app/", "tarvo2/"}},
      {"pelago/road", {"pelago/app/", "tarvo2/"}},     {"pelago/surfaces", {"pelago/app/", "tarvo2/"}},
      {"pelago/screen", {"pelago/app/", "tarvo2/"}},   {"pelago/app", {"tarvo2/"}},
      {"tarvo2", {"pelago/"}},                         {"common", {"pelago/", "tarvo2/"}},
  };
  for (const Warstwa& w : warstwy) {
    const std::vector<std::string> s = Siegajace(z / w.folder, w.zakazane);
    EXPECT_TRUE(s.empty()) << w.folder << ":\n" << [&] {
      std::string t;
      for (const std::string& l : s) t += "  " + l + "\n";
      return t;
    }();
  }
}

}  // namespace
