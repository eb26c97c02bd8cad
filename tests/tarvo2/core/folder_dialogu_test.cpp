// The folder a file dialog opens in: its own place when that exists, else the working folder.
// When neither exists, the folder as named.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "tarvo2/core/folder_dialogu.h"
#include "tarvo2/core/ustawienia_stan.h"

namespace tarvo2 {
namespace {

namespace fs = std::filesystem;

TEST(FolderDialogu, OwnPlaceWhenItExistsElseTheWorkingFolder)
{
    std::random_device rd;
    const fs::path baza = fs::temp_directory_path() / ("tarvo2_folder_" + std::to_string(rd()));
    const std::string b = baza.string() + "/";
    fs::create_directories(baza / "robocze");
    fs::create_directories(baza / "bloki");
    std::ofstream(baza / "bloki" / "a.blk") << "x";
    const TAutoZapis zapisane = az;

    struct Przypadek {
        std::string dir;     // the working folder
        std::string wlasne;  // the dialog's own place
        std::string folder;  // expected
    };
    const Przypadek przypadki[] = {
        {b + "robocze/", "", b + "robocze/"},                  // no own place
        {b + "robocze", "", b + "robocze/"},                   // separator added
        {b + "robocze/", b + "bloki/a.blk", b + "bloki/"},     // the folder of a file
        {b + "robocze/", b + "bloki/nowy.blk", b + "bloki/"},  // a file not yet there
        {b + "robocze/", b + "bloki", b + "bloki/"},           // a folder
        {b + "robocze/", b + "brak/a.blk", b + "robocze/"},    // its folder gone
        {b + "robocze/", "a.blk", b + "robocze/"},             // a bare name
        {b + "robocze/", "..", b + "robocze/"},                // a window without a file
        {b + "robocze/", "\\", b + "robocze/"},
        {b + "brak/", "", b + "brak/"},                        // nothing there: as named
        {b + "brak/", b + "brak2/a.blk", b + "brak2/"},
        {"", "", ""},
        {b + "robocze\\", b + "bloki\\a.blk", b + "bloki/"},   // backslashes of older settings
    };
    for (const auto& c : przypadki) {
        az.Dir = c.dir;
        EXPECT_EQ(FolderDialogu(c.wlasne), c.folder) << c.dir << " | " << c.wlasne;
    }
    az = zapisane;
    std::error_code ec;
    fs::remove_all(baza, ec);
}

}  // namespace
}  // namespace tarvo2
