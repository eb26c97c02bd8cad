#include "common/files/zapis_bezpieczny.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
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
  EXPECT_LT(fs::path(a.Tymczasowy()).filename().string().size(), 40u);
}

// A save killed in the middle leaves its temporary file; the next save of the same target removes
// it, and nothing else: not another target's, not a newer one (a save running beside it), not a
// user's file that only looks alike.
TEST_F(ZapisBezpiecznyTest, PozostalosciPrzerwanegoZapisuUsuwaNastepnyZapis) {
  // The temporary names of a target: its writer's prefix and six characters of mkstemp's.
  const auto przedrostek = [&](const std::string& cel) {
    files::ZapisBezpieczny z;
    std::string blad;
    EXPECT_TRUE(z.Otworz(cel, blad)) << blad;
    const std::string t = z.Tymczasowy();
    return t.substr(0, t.size() - 6);
  };
  const auto dawno = fs::file_time_type::clock::now() - std::chrono::hours(1);
  const auto pozostaw = [&](const std::string& sciezka, fs::file_time_type kiedy) {
    Zapisz(sciezka, std::string(1000, 'x'));
    fs::last_write_time(sciezka, kiedy);
    return sciezka;
  };
  const std::string ten = przedrostek(P("model.nmt"));
  const std::string inny = przedrostek(P("drugi.nmt"));
  ASSERT_NE(ten, inny);
  const std::string stary_ten = pozostaw(ten + "zzzzzz", dawno);       // a killed save's file
  const std::string stary_inny = pozostaw(inny + "yyyyyy", dawno);     // another target's
  const std::string nowszy = pozostaw(ten + "nnnnnn", fs::file_time_type::clock::now() + std::chrono::hours(1));
  const std::string podobny = pozostaw(ten + "zzzzzz7", dawno);        // a user's file that looks alike
  EXPECT_EQ(IlePlikow(), 4u);  // Otworz and the object's end left nothing of their own

  std::string blad;
  ASSERT_TRUE(files::ZapiszBajty(P("model.nmt"), "nowy", blad)) << blad;
  EXPECT_EQ(Czytaj(P("model.nmt")), "nowy");
  EXPECT_FALSE(fs::exists(stary_ten));
  EXPECT_TRUE(fs::exists(stary_inny));
  EXPECT_TRUE(fs::exists(nowszy));  // a save that began after this one
  EXPECT_TRUE(fs::exists(podobny));

  // Through a symbolic link the leftovers are those beside the file the link names.
  fs::create_directories(dir_ / "cel");
  ASSERT_TRUE(files::ZapiszBajty(P("cel/drugi.nmt"), "d", blad)) << blad;
  fs::create_symlink(dir_ / "cel" / "drugi.nmt", dir_ / "link.nmt");
  const std::string w_celu = pozostaw((dir_ / "cel" / fs::path(stary_inny).filename()).string(), dawno);
  ASSERT_TRUE(files::ZapiszBajty(P("link.nmt"), "e", blad)) << blad;
  EXPECT_EQ(Czytaj(P("cel/drugi.nmt")), "e");
  EXPECT_FALSE(fs::exists(w_celu));
  EXPECT_TRUE(fs::exists(stary_inny));  // beside the link: another folder's name, not drugi.nmt's leftover
}

TEST_F(ZapisBezpiecznyTest, FolderNieJestZastepowany) {
  fs::create_directories(dir_ / "folder.txt");
  std::string blad;
  EXPECT_FALSE(files::ZapiszBajty(P("folder.txt"), "x", blad));
  EXPECT_TRUE(fs::is_directory(dir_ / "folder.txt"));
  EXPECT_FALSE(blad.empty());
}

}  // namespace
