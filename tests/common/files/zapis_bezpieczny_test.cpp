#include "common/files/zapis_bezpieczny.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "common/files/pliki_tekstowe.h"

namespace {

namespace fs = std::filesystem;

class ZapisBezpiecznyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("zapis_bezpieczny_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir_, ec);
  }
  std::string P(const std::string& n) const { return (dir_ / n).string(); }
  static void Zapisz(const std::string& p, const std::string& b) { std::ofstream(p, std::ios::binary) << b; }
  static std::string Czytaj(const std::string& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  }
  static unsigned Tryb(const std::string& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return static_cast<unsigned>(st.st_mode) & 07777u;
  }
  size_t IlePlikow() const {
    return static_cast<size_t>(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
  }
  fs::path dir_;
};

TEST_F(ZapisBezpiecznyTest, TrybPlikuZachowany) {
  Zapisz(P("p600.txt"), "stary");
  ::chmod(P("p600.txt").c_str(), 0600);
  std::string blad;
  ASSERT_TRUE(files::ZapiszBajty(P("p600.txt"), "nowy", blad)) << blad;
  EXPECT_EQ(Czytaj(P("p600.txt")), "nowy");
  EXPECT_EQ(Tryb(P("p600.txt")), 0600u);
  ::chmod(P("p600.txt").c_str(), 0640);
  ASSERT_TRUE(files::ZapiszLinie(P("p600.txt"), {"a"}));
  EXPECT_EQ(Tryb(P("p600.txt")), 0640u);
  EXPECT_EQ(IlePlikow(), 1u);  // no temporary file left
}

TEST_F(ZapisBezpiecznyTest, NowyPlikDostajeZwyklyTryb) {
  const mode_t m = ::umask(022);
  std::string blad;
  ASSERT_TRUE(files::ZapiszBajty(P("nowy.txt"), "x", blad)) << blad;
  ::umask(m);
  EXPECT_EQ(Tryb(P("nowy.txt")), 0644u);
}

TEST_F(ZapisBezpiecznyTest, PlikTylkoDoOdczytuOdrzucony) {
  Zapisz(P("ro.txt"), "chroniony");
  ::chmod(P("ro.txt").c_str(), 0444);
  std::string blad;
  EXPECT_FALSE(files::ZapiszBajty(P("ro.txt"), "nowy", blad));
  EXPECT_NE(blad.find("tylko do odczytu"), std::string::npos) << blad;
  EXPECT_NE(blad.find("ro.txt"), std::string::npos) << blad;
  EXPECT_EQ(Czytaj(P("ro.txt")), "chroniony");
  EXPECT_FALSE(files::ZapiszLinie(P("ro.txt"), {"nowy"}));
  EXPECT_EQ(Czytaj(P("ro.txt")), "chroniony");
  EXPECT_EQ(IlePlikow(), 1u);
}

TEST_F(ZapisBezpiecznyTest, DowiazanieSymbolicznePrzepisaneDoCelu) {
  fs::create_directories(dir_ / "dane");
  Zapisz(P("dane/prawdziwy.txt"), "stary");
  ::chmod(P("dane/prawdziwy.txt").c_str(), 0600);
  fs::create_symlink("dane/prawdziwy.txt", dir_ / "link.txt");
  std::string blad;
  ASSERT_TRUE(files::ZapiszBajty(P("link.txt"), "nowy", blad)) << blad;
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.txt"));
  EXPECT_EQ(Czytaj(P("dane/prawdziwy.txt")), "nowy");
  EXPECT_EQ(Tryb(P("dane/prawdziwy.txt")), 0600u);
  // A link to a file not there yet creates that file.
  fs::create_symlink("dane/bedzie.txt", dir_ / "link2.txt");
  ASSERT_TRUE(files::ZapiszBajty(P("link2.txt"), "b", blad)) << blad;
  EXPECT_TRUE(fs::is_symlink(dir_ / "link2.txt"));
  EXPECT_EQ(Czytaj(P("dane/bedzie.txt")), "b");
}

TEST_F(ZapisBezpiecznyTest, DlugaNazwaINazwaTymczasowegoNieJestStala) {
  const std::string dluga = std::string(246, 'd') + ".tvr";  // 250 bytes
  std::string blad;
  ASSERT_TRUE(files::ZapiszBajty(P(dluga), "x", blad)) << blad;
  EXPECT_EQ(Czytaj(P(dluga)), "x");
  // A user's file with a name a fixed scheme would use stays untouched.
  Zapisz(P("p.txt.tmp"), "mój");
  Zapisz(P("p.txt.tmp~"), "mój");
  ASSERT_TRUE(files::ZapiszLinie(P("p.txt"), {"a"}));
  EXPECT_EQ(Czytaj(P("p.txt.tmp")), "mój");
  EXPECT_EQ(Czytaj(P("p.txt.tmp~")), "mój");
  EXPECT_EQ(IlePlikow(), 4u);
  // Two writers open at once get different temporary files.
  files::ZapisBezpieczny a, b;
  ASSERT_TRUE(a.Otworz(P("p.txt"), blad));
  ASSERT_TRUE(b.Otworz(P("p.txt"), blad));
  EXPECT_NE(a.Tymczasowy(), b.Tymczasowy());
  EXPECT_LT(fs::path(a.Tymczasowy()).filename().string().size(), 16u);
}

TEST_F(ZapisBezpiecznyTest, FolderNieJestZastepowany) {
  fs::create_directories(dir_ / "folder.txt");
  std::string blad;
  EXPECT_FALSE(files::ZapiszBajty(P("folder.txt"), "x", blad));
  EXPECT_TRUE(fs::is_directory(dir_ / "folder.txt"));
  EXPECT_FALSE(blad.empty());
}

}  // namespace
