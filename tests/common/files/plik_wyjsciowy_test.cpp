// The output of the large data files: whatever lengths its bytes come in (made in place or
// handed over whole, shorter and longer than a block and than the buffer), the file holds exactly
// them, written past the file cache or through it; a write that fails is reported at the close.
#include "common/files/plik_wyjsciowy.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string Czytaj(const fs::path& p) {
  std::string b(fs::file_size(p), '\0');
  std::ifstream(p, std::ios::binary).read(b.data(), static_cast<std::streamsize>(b.size()));
  return b;
}

class PlikWyjsciowyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    p_ = fs::temp_directory_path() / ("plik_wyjsciowy_" + std::to_string(::getpid()));
    std::ofstream(p_, std::ios::binary) << "stara treść, dłuższa niż nic";
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove(p_, ec);
    files::ZapisPozaPamieciaPodreczna() = true;
  }
  fs::path p_;
};

TEST_F(PlikWyjsciowyTest, TheFileHoldsExactlyTheBytesInEveryLengthAndWay) {
  struct Przypadek {
    const char* nazwa;
    size_t bajty;      // all of them
    size_t kawalek;    // the longest piece (random lengths from 0 up)
  };
  const Przypadek przypadki[] = {
      {"nothing", 0, 10},          {"one byte", 1, 10},          {"one block less one", 4095, 100},
      {"one block", 4096, 4096},   {"a block and one", 4097, 300}, {"small lines", 300'001, 70},
      {"long pieces", 2'500'003, 200'000}, {"whole buffers", (size_t{2} << 20) * 2 + 3, size_t{2} << 20},
  };
  std::mt19937 los(5);
  for (const bool pozaPamiecia : {true, false}) {
    files::ZapisPozaPamieciaPodreczna() = pozaPamiecia;
    for (const Przypadek& c : przypadki) {
      SCOPED_TRACE(std::string(c.nazwa) + (pozaPamiecia ? ", past the cache" : ", through the cache"));
      std::string oczekiwane(c.bajty, '\0');
      for (size_t i = 0; i < oczekiwane.size(); ++i) oczekiwane[i] = static_cast<char>(i * 131 + (i >> 9) + c.bajty);
      files::PlikWyjsciowy f;
      ASSERT_TRUE(f.Otworz(p_.string()));
      if (!pozaPamiecia) {
        EXPECT_FALSE(f.PozaPamieciaPodreczna());
      }
      size_t i = 0;
      bool wMiejscu = false;
      while (i < oczekiwane.size()) {
        const size_t k = std::min(oczekiwane.size() - i, static_cast<size_t>(los() % (c.kawalek + 1)));
        // made in place where the piece fits the room one may ask for, else handed over whole
        wMiejscu = !wMiejscu;
        if (wMiejscu && k <= files::PlikWyjsciowy::kMaksMiejsce) {
          std::memcpy(f.Miejsce(k), oczekiwane.data() + i, k);
          f.Dodano(k);
        } else {
          f.Dopisz(std::string_view(oczekiwane).substr(i, k));
        }
        i += k;
      }
      ASSERT_TRUE(f.Zamknij());
      EXPECT_TRUE(Czytaj(p_) == oczekiwane) << fs::file_size(p_) << " bytes";
    }
  }
}

TEST_F(PlikWyjsciowyTest, AFailedWriteIsReportedAtTheClose) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  for (const bool pozaPamiecia : {true, false}) {
    files::ZapisPozaPamieciaPodreczna() = pozaPamiecia;
    files::PlikWyjsciowy f;
    ASSERT_TRUE(f.Otworz("/dev/full"));
    f.Dopisz(std::string(3u << 20, 'x'));
    EXPECT_FALSE(f.Zamknij());
    files::PlikWyjsciowy g;  // a short file fails at the close
    ASSERT_TRUE(g.Otworz("/dev/full"));
    g.Dopisz("abc");
    EXPECT_FALSE(g.Zamknij());
  }
  files::PlikWyjsciowy h;
  EXPECT_FALSE(h.Otworz((p_.parent_path() / "brak_folderu" / "x").string()));
  EXPECT_FALSE(h.Zamknij());
}

}  // namespace
