// A survey text through the import's steps ("Test", "Wprowadź dane"), its model generated, saved
// and opened again: the same counts and every record, the names as the import made them.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "pelago/core/ekran_okno.h"
#include "pelago/files/model_plik.h"
#include "pelago/surfaces/gen_nmt.h"
#include "pelago/surfaces/wczytanie_danych.h"
#include "tests/pelago/files/pomoc_plikow.h"
#include "tests/pelago/surfaces/zestawy_pomiarowe.h"

namespace pelago::pliki {
namespace {

namespace fs = std::filesystem;

// Drives the global model through a full round trip: point sets are written out as survey text,
// imported into TEREN, triangulated, saved, cleared and loaded back. The fixture gives each test
// an empty model and a temporary folder, and clears both afterwards. The order matters, because
// the expected state is a copy of TEREN taken after triangulation and before the clear.
class ImportModel : public ::testing::Test {
 protected:
  void SetUp() override {
    testy::CzystyModel();
    // The process id keeps test processes running at the same time out of each other's folder.
    folder_ = fs::temp_directory_path() / ("pelago_import_model_" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override {
    // With an error code passed in, remove_all reports a failed delete there instead of throwing
    // out of the teardown.
    std::error_code ec;
    fs::remove_all(folder_, ec);
    testy::CzystyModel();
  }
  fs::path folder_;
};

TEST_F(ImportModel, ASurveyImportedGeneratedSavedAndOpenedIsTheSame) {
  struct Zestaw {
    const char* plik;  // its first ten characters end every name
    std::vector<TPunktNMT> punkty;
  };
  const Zestaw zestawy[] = {
      {"ciagi.txt", testy::Ciagi(5, 200, 0.02, 302)},
      {"skupiska_pomiar.txt", testy::Skupiska(1000, 303)},
      {"rownomierne.txt", testy::Rownomierne(1000, 301)},
  };
  for (const Zestaw& z : zestawy) {
    SCOPED_TRACE(z.plik);
    testy::CzystyModel();
    // "number easting northing level", three decimals, as a survey gives them
    std::string tekst;
    // Keeps the printed decimals as the expected values: a coordinate of 0.12345 is written as
    // 0.123, so comparing the import with the unrounded double would fail.
    std::vector<std::array<std::string, 3>> liczby;
    char b[128];
    for (size_t i = 0; i < z.punkty.size(); ++i) {
      const TPunktNMT& p = z.punkty[i];
      std::array<std::string, 3> l;
      std::snprintf(b, sizeof b, "%.3f", p.X);
      l[0] = b;
      std::snprintf(b, sizeof b, "%.3f", p.Y);
      l[1] = b;
      std::snprintf(b, sizeof b, "%.3f", p.Z);
      l[2] = b;
      tekst += std::to_string(i + 1) + " " + l[0] + " " + l[1] + " " + l[2] + "\r\n";
      liczby.push_back(l);
    }
    const std::string plik = (folder_ / z.plik).string();
    // The temporary stream is destroyed at the end of this statement, so the text is flushed and
    // closed before the import reads it.
    std::ofstream(plik, std::ios::binary) << tekst;
    GenNMT.UstawAktywnyTeren("TEREN");
    TWczytanieDanychLogika L;
    L.UstawPlik(plik);
    TUstawieniaWczytania u;
    TWynikWczytania w;
    L.TestujDane(1, u, true, w);
    L.WprowadzDane(1, u, w);
    const int32_t n = static_cast<int32_t>(z.punkty.size());
    // Zero repeats and zero filtered points mean that point i of TEREN comes from line i + 1 of
    // the text, which the loop below relies on.
    ASSERT_EQ(w.Komunikat, "Wczytano do teren ISTNIEJĄCY " + std::to_string(n) +
                               " punktów, pominięto (powtórki) 0 odfiltrowano 0 szt.");
    ASSERT_EQ(TEREN.IloscPunktow, n);
    // "skupiska_pomiar.txt" gives "_skupiska_p", so its point 12 is expected as "12_skupiska_p".
    const std::string ogon = "_" + std::string(z.plik).substr(0, 10);
    for (int32_t i = 0; i < n; ++i) {
      const TPunktNMT& p = TEREN.Punkty[static_cast<size_t>(i)];
      const auto& l = liczby[static_cast<size_t>(i)];
      ASSERT_EQ(p.X, std::strtod(l[0].c_str(), nullptr)) << i;
      ASSERT_EQ(p.Y, std::strtod(l[1].c_str(), nullptr)) << i;
      ASSERT_EQ(p.Z, std::strtod(l[2].c_str(), nullptr)) << i;
      ASSERT_EQ(p.Opis, (std::to_string(i + 1) + ogon).substr(0, 20)) << i;
    }
    GenNMT.GenerujAKTYWNY('T', TUstawieniaFormyNMT{});
    // Without triangles the comparison loop at the end would pass without checking anything.
    ASSERT_GT(TEREN.IloscTrojkatow, 0);
    const TZbiorNMT przed = TEREN;
    const std::string mtp = (folder_ / "model.mtp").string();
    std::string m;
    ASSERT_TRUE(ZapiszProjektNMT(mtp, m)) << m;
    testy::CzystyModel();
    std::vector<std::string> komunikaty;
    OknoGlowne().Komunikat = [&](const std::string& k) { komunikaty.push_back(k); };
    ASSERT_TRUE(WczytajProjektNMT(mtp, m)) << m;
    // The streamed front() is evaluated only when the check fails, so it is not called on an empty
    // list.
    EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
    // The counts are asserted first because the loops index TEREN by the sizes of the saved copy.
    ASSERT_EQ(TEREN.IloscPunktow, przed.IloscPunktow);
    ASSERT_EQ(TEREN.IloscLinii, przed.IloscLinii);
    ASSERT_EQ(TEREN.IloscTrojkatow, przed.IloscTrojkatow);
    for (size_t i = 0; i < przed.Punkty.size(); ++i) ASSERT_EQ(TEREN.Punkty[i], przed.Punkty[i]) << i;
    for (size_t i = 0; i < przed.Linie.size(); ++i) ASSERT_EQ(TEREN.Linie[i], przed.Linie[i]) << i;
    for (size_t i = 0; i < przed.Trojkaty.size(); ++i) {
      // the file keeps an existing-ground triangle's centre to the millimetre
      const TTrojkatNMT& t = TEREN.Trojkaty[i];
      const TTrojkatNMT& p = przed.Trojkaty[i];
      // Half a millimetre is the largest error that rounding to three decimals can make.
      ASSERT_NEAR(TEREN.Rogi(t).XS(), przed.Rogi(p).XS(), 0.0005) << i;
      ASSERT_NEAR(TEREN.Rogi(t).YS(), przed.Rogi(p).YS(), 0.0005) << i;
      ASSERT_EQ(TEREN.Rogi(t), przed.Rogi(p)) << i;
      // the rest of the record, with the centres made the same
      TTrojkatNMT u = t, v = p;
      // Works on copies, so TEREN stays as loaded; both get the same corners, leaving only the
      // other fields to differ.
      TEREN.UstawRogi(u, przed.Rogi(p));
      TEREN.UstawRogi(v, przed.Rogi(p));
      ASSERT_EQ(u, v) << i;
    }
  }
}

}  // namespace
}  // namespace pelago::pliki
