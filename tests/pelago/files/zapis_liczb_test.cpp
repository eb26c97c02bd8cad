// The model file's numbers as the writer puts them: a model whose coordinates exercise the
// three-decimal rounding (ties of the fourth decimal, values that round to zero, negative zero,
// large values) is written byte for byte as the committed file (tests/fixtures/pelago/
// zaokraglenia.mtp, written by the line-by-line writer), and read back with either decimal
// separator to the same model.
#include <algorithm>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <unistd.h>

#include "common/files/linie_danych.h"
#include "common/text/numbers.h"
#include "pelago/core/liczby_pliku.h"
#include "pelago/files/model_plik.h"
#include "tests/pelago/files/pomoc_plikow.h"

namespace pelago::pliki {
namespace {

namespace fs = std::filesystem;

std::string Bajty(const std::string& p) {
  std::string b;
  files::CzytajBajtyPliku(p, b);
  return b;
}

// Points, lines and triangles whose numbers sit on the rounding edges of three decimals.
void ModelZaokraglen() {
  const double wartosci[] = {0.0005,      -0.0005,     1.0005,         -1.0005,      2.675,
                             0.0004999,   -0.0004999,  -0.0,           0.0,          9.9995,
                             -9.9995,     99999.9995,  12345678.9876,  99999999.999, -99999999.999,
                             5600000.125, 6010000.375, 1e-7,           -1e-7,        0.1,
                             1234.5675,   -1234.5665,  0.9999,         1e8,          -1e8};
  const size_t n = std::size(wartosci);
  for (size_t i = 0; i + 2 < n; i += 3) {
    testy::Trojkat(TEREN, testy::P(wartosci[i], wartosci[i + 1], wartosci[i + 2], "a"),
                   testy::P(wartosci[i + 1], wartosci[i + 2], wartosci[i], "b"),
                   testy::P(wartosci[i + 2], wartosci[i], wartosci[i + 1], "c"));
  }
  SrodekWidokuX = -0.0005;
  SrodekWidokuY = 1234.5675;
}

class ZapisLiczb : public ::testing::Test {
 protected:
  void SetUp() override {
    testy::CzystyModel();
    folder_ = fs::temp_directory_path() / ("pelago_zapis_liczb_" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(folder_, ec);
    testy::CzystyModel();
  }
  fs::path folder_;
};

TEST_F(ZapisLiczb, ModelZapisanyBajtWBajtJakPlikWzorcowy) {
  const std::string wzorzec = std::string(DROGI_FIXTURES) + "/pelago/zaokraglenia.mtp";
  ModelZaokraglen();
  const std::string sciezka = (folder_ / "z.mtp").string();
  std::string komunikat;
  ASSERT_TRUE(ZapiszProjektNMT(sciezka, komunikat)) << komunikat;
  const std::string zapisany = Bajty(sciezka);
  const std::string oczekiwany = Bajty(wzorzec);
  ASSERT_FALSE(oczekiwany.empty());
  EXPECT_EQ(zapisany, oczekiwany);

  // read back with ',' and with '.' in every number: the same model (the read drops the triangle
  // of one point and puts the centres where the points are), written the same
  std::string poOdczycie;
  for (char sep : {',', '.'}) {
    std::string tekst = oczekiwany;
    if (sep == '.') {
      // numbers only: a line of digits, a sign and one ','
      size_t p = 0;
      while (p < tekst.size()) {
        const size_t k = std::min(tekst.find('\n', p), tekst.size());
        bool liczba = k > p + 1;
        for (size_t i = p; i < k && liczba; ++i)
          liczba = (tekst[i] >= '0' && tekst[i] <= '9') || tekst[i] == '-' || tekst[i] == ',' || tekst[i] == '\r';
        if (liczba)
          for (size_t i = p; i < k; ++i)
            if (tekst[i] == ',') tekst[i] = '.';
        p = k + 1;
      }
      ASSERT_NE(tekst, oczekiwany);
    }
    const std::string wej = (folder_ / "wej.mtp").string();
    std::ofstream(wej, std::ios::binary) << tekst;
    testy::CzystyModel();
    ASSERT_TRUE(WczytajProjektNMT(wej, komunikat)) << komunikat;
    ASSERT_TRUE(ZapiszProjektNMT(sciezka, komunikat)) << komunikat;
    if (sep == ',') poOdczycie = Bajty(sciezka);
    else EXPECT_EQ(Bajty(sciezka), poOdczycie);
  }
}

// The three-decimal form against the general FloatToStrF on values of every magnitude the file
// holds, on the ties of the fourth decimal and next to them.
TEST(ZapisLiczbF3, JakFloatToStrFFixed15i3) {
  std::mt19937_64 los(12345);
  std::uniform_real_distribution<double> wykladnik(-6.0, 12.0);
  auto sprawdz = [](double v) {
    ASSERT_EQ(F3Pliku(v), txt::FloatToStrF(v, txt::FloatFormat::Fixed, 15, 3)) << v;
  };
  for (int i = 0; i < 20000; ++i) {
    const double v = std::pow(10.0, wykladnik(los)) * ((los() & 1) ? -1.0 : 1.0);
    sprawdz(v);
    // the tie of the fourth decimal and its neighbours
    const double t = (std::floor(std::fabs(v) * 1000.0) + 0.5) / 1000.0;
    sprawdz(t);
    sprawdz(std::nextafter(t, 0.0));
    sprawdz(std::nextafter(t, 1e300));
    sprawdz(-t);
  }
  for (double v : {0.0, -0.0, 0.0005, -0.0005, 0.00049999, 1e11, -1e11, 99999999999.9995, 1e15, 1e20})
    sprawdz(v);
}

}  // namespace
}  // namespace pelago::pliki
