/*
 * Checks functions that read and write a text file as a vector of lines, comparing them with the
 * exact bytes on disk. The PlikiTekstowe fixture gives each of its tests an empty temporary folder
 * named after the test, and its raw byte helpers let reading and writing be checked apart. Lines
 * are UTF-8 in memory and Windows-1250 on disk, each written with CR LF after it.
 */
#include "common/files/pliki_tekstowe.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class PlikiTekstowe : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() /
               ("pliki_tekstowe_" + std::string(::testing::UnitTest::GetInstance()
                                                    ->current_test_info()
                                                    ->name()));
        // A run that was cut short never reaches TearDown, so its files may still lie here and
        // could satisfy a check by mistake.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Path(const char* name) const { return (dir_ / name).string(); }
    void WriteBytes(const std::string& path, const std::string& bytes) const
    {
        // Binary mode keeps CR and LF as given; text mode on Windows would turn LF into CR LF.
        std::ofstream f(path, std::ios::binary);
        f << bytes;
    }
    std::string ReadBytes(const std::string& path) const
    {
        std::ifstream f(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    }
    fs::path dir_;
};

TEST_F(PlikiTekstowe, LineEndsAndLastLine)
{
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
    // A line end closes a line and does not open another: "a\r\n" is one line and "\r\n\r\n" is
    // two empty ones. Text after the last line end still counts as a line.
    const std::vector<Case> cases = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"\r\n\r\n", {"", ""}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"x\ry\r\n", {"x\ry"}},  // a lone CR stays inside the line
    };
    for (const auto& c : cases) {
        WriteBytes(Path("f.txt"), c.bytes);
        // The old entry must vanish even for an empty file, which shows that reading replaces the
        // vector and does not append.
        std::vector<std::string> lines{"old"};
        ASSERT_TRUE(files::CzytajLinie(Path("f.txt"), lines));
        EXPECT_EQ(lines, c.lines) << "bytes: " << c.bytes;
    }
}

TEST_F(PlikiTekstowe, PolishLettersAreWindows1250OnDisk)
{
    // In the expected bytes "d" stands in a literal of its own, because \xF3d would be read as one
    // longer hex escape.
    ASSERT_TRUE(files::ZapiszLinie(Path("p.txt"), {"Łódź", "żółć"}));
    // Ł=A3 ó=F3 d ź=9F, ż=BF ó=F3 ł=B3 ć=E6
    EXPECT_EQ(ReadBytes(Path("p.txt")), "\xA3\xF3" "d\x9F\r\n\xBF\xF3\xB3\xE6\r\n");
    std::vector<std::string> lines;
    ASSERT_TRUE(files::CzytajLinie(Path("p.txt"), lines));
    EXPECT_EQ(lines, (std::vector<std::string>{"Łódź", "żółć"}));
}

TEST_F(PlikiTekstowe, MissingFileReadsNothing)
{
    std::vector<std::string> lines{"old"};
    EXPECT_FALSE(files::CzytajLinie(Path("none.txt"), lines));
    EXPECT_TRUE(lines.empty());
    EXPECT_FALSE(files::PlikIstnieje(Path("none.txt")));
    EXPECT_FALSE(files::PlikIstnieje(dir_.string()));  // a folder is not a file
}

TEST_F(PlikiTekstowe, FailedWriteLeavesTargetAndNoTemporary)
{
    WriteBytes(Path("keep.txt"), "stare\r\n");
    // the folder of the target does not exist: nothing is written
    EXPECT_FALSE(files::ZapiszLinie(Path("brak/keep.txt"), {"nowe"}));
    // the target is a folder: the rename fails, the temporary file is removed
    fs::create_directories(dir_ / "folder.txt" / "x");
    EXPECT_FALSE(files::ZapiszLinie(Path("folder.txt"), {"nowe"}));
    EXPECT_FALSE(fs::exists(Path("folder.txt.tmp")));
    EXPECT_EQ(ReadBytes(Path("keep.txt")), "stare\r\n");
}

TEST_F(PlikiTekstowe, WriteReplacesWholeFile)
{
    // The first content is longer on purpose: overwriting in place without truncating would leave
    // "2\r\n3\r\n" behind the new line.
    ASSERT_TRUE(files::ZapiszLinie(Path("r.txt"), {"1", "2", "3"}));
    ASSERT_TRUE(files::ZapiszLinie(Path("r.txt"), {"4"}));
    EXPECT_EQ(ReadBytes(Path("r.txt")), "4\r\n");
    EXPECT_TRUE(files::PlikIstnieje(Path("r.txt")));
    EXPECT_FALSE(fs::exists(Path("r.txt.tmp")));
}

TEST(NazwaPliku, BothSeparators)
{
    // The backslash counts as a separator on every platform, which std::filesystem::path does not
    // do on POSIX systems.
    EXPECT_EQ(files::NazwaPliku("C:\\a\\b.tvr"), "b.tvr");
    EXPECT_EQ(files::NazwaPliku("/x/y/z.niw"), "z.niw");
    EXPECT_EQ(files::NazwaPliku("plain"), "plain");
    EXPECT_EQ(files::NazwaPliku("/dir/"), "");
}

}  // namespace
