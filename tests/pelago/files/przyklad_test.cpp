// The example model of PrzykladyNMT/: the committed file opens with the model reader and holds a
// complete model, the one the program's own functions build. With PELAGO_ZAPISZ_PRZYKLAD set to
// a path, the build is also saved there (that is how the committed file was made).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "pelago/core/zmienne.h"
#include "pelago/files/model_plik.h"
#include "pelago/surfaces/porty_polowek.h"
#include "pelago/surfaces/proj.h"
#include "tests/pelago/files/pomoc_plikow.h"
#include "tests/pelago/files/przyklad.h"

namespace pelago {
namespace {

namespace fs = std::filesystem;

class PrzykladTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testy::CzystyModel();
    std::random_device rd;
    dir_ = fs::temp_directory_path() / ("pelago_przyklad_" + std::to_string(rd()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
    ResetujPortyPolowek();
    ResetujPortyGeneratorowPROJ();
    testy::CzystyModel();
  }
  fs::path dir_;
};

struct Stan {
  int32_t punktyT, trojkatyT, punktyP, trojkatyP, zalomy, niwelety, wierzcholki, polowki, przypL, przypP;
  bool operator==(const Stan&) const = default;
};

Stan Teraz() {
  return {TEREN.IloscPunktow,   TEREN.IloscTrojkatow,
          WspP.IloscPunktow,    WspP.IloscTrojkatow,
          DaneUstawieniaTrasy.IloscZalomow, NiweletyXYRO.Ilosc,
          NiweletyXYRO.Ilosc > 0 ? NiweletyXYRO[0].IloscPunktow : 0, Polowki.Ilosc,
          static_cast<int32_t>(PrzypisaniaL.size()), static_cast<int32_t>(PrzypisaniaP.size())};
}

TEST_F(PrzykladTest, TheCommittedExampleOpensCompleteAndIsWhatTheProgramBuilds) {
  ASSERT_EQ(testy::BudujPrzyklad(dir_), "");
  const Stan zbudowany = Teraz();
  const testy::Objetosci v = testy::ObliczWykopNasyp();
  EXPECT_GT(v.wykop + v.nasyp, 0.0);
  if (const char* cel = std::getenv("PELAGO_ZAPISZ_PRZYKLAD")) {
    std::string k;
    ASSERT_TRUE(pliki::ZapiszProjektNMT(cel, k)) << k;
  }

  testy::CzystyModel();
  std::string k;
  ASSERT_TRUE(pliki::WczytajProjektNMT(testy::PrzykladWZrodlach().string(), k)) << k;
  const Stan wczytany = Teraz();
  EXPECT_EQ(wczytany, zbudowany);
  // a survey with its TIN, a route with a profile and half-sections assigned on both sides, the
  // design surface generated from them
  EXPECT_EQ(wczytany.punktyT, 13 * 11);
  EXPECT_GT(wczytany.trojkatyT, 200);
  EXPECT_EQ(wczytany.zalomy, 3);
  EXPECT_EQ(wczytany.niwelety, 1);
  EXPECT_EQ(wczytany.wierzcholki, 3);
  EXPECT_EQ(wczytany.polowki, 2);
  EXPECT_GT(wczytany.trojkatyP, 0);
  EXPECT_EQ(wlpro.genTRASAPOL, 1);
  // its info lines ("Plik :") show no folder of the machine that made it
  EXPECT_EQ(wlT.PlikZrodlowy, "pomiar.txt");
  EXPECT_EQ(wlP.PlikZrodlowy.find_first_of("/\\"), std::string::npos);
  EXPECT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
  // every triangle's corners are points of its own set
  for (const TZbiorNMT* z : {&TEREN, &WspP})
    for (const TTrojkatNMT& t : z->Trojkaty)
      for (int32_t p : {t.Punkt1, t.Punkt2, t.Punkt3}) {
        EXPECT_GE(p, 0);
        EXPECT_LT(p, z->IloscPunktow);
      }
  // cut and fill of the opened example are those of the built one, exactly: the design surface
  // generated from the route enters the model as the file holds it
  const testy::Objetosci w = testy::ObliczWykopNasyp();
  EXPECT_EQ(w.trojkaty, v.trojkaty);
  EXPECT_GT(w.wykop, 0.0);
  EXPECT_GT(w.nasyp, 0.0);
  EXPECT_EQ(w.wykop, v.wykop);
  EXPECT_EQ(w.nasyp, v.nasyp);
}

}  // namespace
}  // namespace pelago
