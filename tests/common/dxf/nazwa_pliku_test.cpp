#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "common/dxf/nazwa_pliku.h"

namespace fs = std::filesystem;

namespace {

struct PrzypadekFolderu {
  const char* sciezka;
  const char* folder;
  bool wFolderze;
};

TEST(PlikWFolderze, FolderRuleOnPlainPaths) {
  const PrzypadekFolderu przypadki[] = {
      {"/p/d/a.dxf", "/p/d/", true},
      {"/p/d/a.dxf", "/p/d", true},             // without the closing separator
      {"/p/d/sub/a.dxf", "/p/d/", true},        // a folder below
      {"/p/d/./a.dxf", "/p/d/", true},
      {"\\p\\d\\a.dxf", "/p/d/", true},         // backslashes
      {"/p/a.dxf", "/p/d/", false},             // the parent folder
      {"/p/dd/a.dxf", "/p/d/", false},          // a name that only starts like the folder
      {"/p/d/../a.dxf", "/p/d/", false},        // a step up out of it
      {"/p/d/../d/a.dxf", "/p/d/", true},       // and back into it
      {"/etc/a.dxf", "/p/d/", false},
      {"/p/d/", "/p/d/", false},                // the folder itself is no file
      {"/p/d/a.dxf", "", false},                // no folder
      {"", "/p/d/", false},
  };
  for (const auto& c : przypadki)
    EXPECT_EQ(dxf::PlikWFolderze(c.sciezka, c.folder), c.wFolderze)
        << c.sciezka << " in " << c.folder;
}

TEST(PlikWFolderze, RelativePathsAndSymbolicLinks) {
  const fs::path baza =
      fs::temp_directory_path() / ("wfolderze_" + std::to_string(::getpid()));
  fs::remove_all(baza);
  fs::create_directories(baza / "projekt");
  fs::create_directories(baza / "obcy");
  std::error_code ec;
  fs::create_directory_symlink(baza / "obcy", baza / "projekt" / "lacze", ec);
  const std::string projekt = (baza / "projekt").string() + "/";
  if (!ec) {  // a link inside the project that leads out of it
    EXPECT_FALSE(dxf::PlikWFolderze(projekt + "lacze/a.dxf", projekt));
    EXPECT_TRUE(dxf::PlikWFolderze(projekt + "lacze/a.dxf", (baza / "obcy").string()));
  }
  // a relative name is taken from the working folder
  const fs::path bylo = fs::current_path();
  fs::current_path(baza / "projekt");
  EXPECT_TRUE(dxf::PlikWFolderze("a.dxf", projekt));
  EXPECT_FALSE(dxf::PlikWFolderze("../a.dxf", projekt));
  fs::current_path(bylo);
  fs::remove_all(baza);
}

}  // namespace
