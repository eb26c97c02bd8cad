// Pelago's readers fed a file with a bad field of 10 MB: each refuses it with a message of a line
// (an excerpt of the field), naming the file and the line (the half-section reader names the
// block's header), and the model stays as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "common/text/cp1250.h"
#include "pelago/files/model_plik.h"
#include "pelago/road/plik_pol.h"
#include "pomoc_plikow.h"

namespace pelago {
namespace {

namespace fs = std::filesystem;

TEST(DlugiePola, CzytnikiOdrzucajaPolemDziesieciuMBKrotkimKomunikatem) {
  testy::CzystyModel();
  const fs::path folder = fs::temp_directory_path() / ("pelago_dlugie_" + std::to_string(std::random_device{}()));
  fs::create_directories(folder);
  const std::string dlugie(10'000'000, 'x');
  const std::string model = std::string(20, '*') + "\r\n" + [] {
    std::string s;
    for (int i = 0; i < 7; ++i) s += "naglowek\r\n";
    return s;
  }();
  struct Czytnik {
    const char* co;
    const char* plik;
    std::string bajty;
    size_t linia;
    std::function<bool(const std::string&, std::string&)> czytaj;
  };
  const std::vector<Czytnik> czytniki = {
      {"plik modelu: współrzędna punktu", "dlugie.mtp",
       model + "#Wspolrzedne200TEREN#\r\n1\r\n" + dlugie + "\r\n2\r\n3\r\nN\r\n0\r\n\r\n", 11,
       [](const std::string& p, std::string& k) { return pliki::WczytajProjektNMT(p, k); }},
      {"plik modelu: rzędna główna", "rzedne.mtp", model + "#RzedneGlowne200#\r\n1\r\nA\r\n" + dlugie + "\r\n", 12,
       [](const std::string& p, std::string& k) { return pliki::WczytajProjektNMT(p, k); }},
      // the count line, where the fault shows
      {"plik połówek", "polowki.pol", txt::Utf8ToCp1250("Definicja połówki2\r\nA\r\n") + dlugie + "\r\n", 3,
       [](const std::string& p, std::string& k) {
         return WczytajPlikPOL(p, k, txt::EncodeDate(2026, 12, 12));
       }},
  };
  for (const Czytnik& c : czytniki) {
    const std::string p = (folder / c.plik).string();
    std::ofstream(p, std::ios::binary) << c.bajty;
    const std::string przed = testy::TekstModelu();
    std::string k;
    EXPECT_FALSE(c.czytaj(p, k)) << c.co;
    EXPECT_LT(k.size(), 400u) << c.co;
    EXPECT_EQ(k.rfind("Plik " + p + ", linia " + std::to_string(c.linia) + ": ", 0), 0u) << c.co << ": " << k.substr(0, 400);
    EXPECT_NE(k.find("xxx..."), std::string::npos) << c.co << ": " << k.substr(0, 400);
    EXPECT_EQ(testy::TekstModelu(), przed) << c.co;
  }
  std::error_code ec;
  fs::remove_all(folder, ec);
}

}  // namespace
}  // namespace pelago
