// What the imports put into a project the project file holds: a DXF underlay of a survey map, its
// coordinates and radii up to the file's limit, is saved and reopens equal; one beyond the limit is
// refused and the project saved after it reopens as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tarvo2/core/projekt_dodatki_stan.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/dxf/podklad_dxf.h"
#include "tarvo2/project/projekt.h"

namespace tarvo2::projekt {
namespace {

namespace fs = std::filesystem;

class ImportyZapis : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyProjekt();
    katalog = fs::temp_directory_path() /
              ("importy_zapis_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(katalog);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(katalog, ec);
  }
  std::string Plik(const std::string& nazwa, const std::vector<std::string>& pary) {
    const fs::path p = katalog / nazwa;
    std::ofstream f(p, std::ios::binary);
    f << "0\r\nSECTION\r\n2\r\nENTITIES\r\n";
    for (const std::string& s : pary) f << s << "\r\n";
    f << "0\r\nENDSEC\r\n0\r\nEOF\r\n";
    return p.string();
  }
  // Saves the project, resets the program and reads the file back.
  void ZapiszIOtworz() {
    const std::string p = (katalog / "projekt.tvr").string();
    ASSERT_TRUE(ZapiszProjekt(p, false).Ok);
    ZmienneProg.NowyProjekt();
    const WynikOdczytu w = OdczytajProjekt(p);
    ASSERT_TRUE(w.Ok) << w.Blad;
  }
  fs::path katalog;
};

TEST_F(ImportyZapis, AnUnderlayWithinTheFilesLimitReopensEqual) {
  DaneUstawieniaTrasy.PrzesuniecieX = 7500000.0;
  DaneUstawieniaTrasy.PrzesuniecieY = 5800000.0;
  // a street, an arc, a closed parcel and the very edges the file holds (the drawing's numbers and,
  // after the route offsets, the stored ones)
  const std::string plik = Plik(
      "mapa.dxf",
      {"0", "LINE", "8", "MAPA_drogi", "10", "7500012.25", "20", "5800100.5", "11", "7501512.75", "21", "5800480.125",
       "0", "ARC", "8", "MAPA_drogi", "10", "7500800", "20", "5800300", "40", "450.5", "50", "30", "51", "75.5",
       "0", "LWPOLYLINE", "8", "MAPA_dzialki", "70", "1", "10", "7500100", "20", "5800100", "10", "7500130",
       "20", "5800100", "42", "0.25", "10", "7500130", "20", "5800140",
       "0", "LINE", "8", "MAPA_brzeg", "10", "100000000", "20", "100000000", "11", "-92500000", "21", "-94200000",
       "0", "ARC", "8", "MAPA_brzeg", "10", "7500000", "20", "5800000", "40", "100000000", "50", "0", "51", "360"});
  const TWynikCzytaniaPodkladu w = WczytajPodkladDXF(plik, "MAPA", false);
  ASSERT_TRUE(w.Ok) << w.Przyczyna;
  const std::vector<LiniaPodkladu> linie = LiniePodkladu;
  const std::vector<LukPodkladu> luki = LukiPodkladu;
  const std::vector<WarstwaPodkladu> warstwy = WarstwyPodkladu;
  // the street, the parcel's straight side and its closing one, the edge; the arc, the parcel's
  // bulged side, the edge's circle
  ASSERT_EQ(linie.size(), 4u);
  ASSERT_EQ(luki.size(), 3u);
  EXPECT_DOUBLE_EQ(linie[3].x2, -1e8);
  EXPECT_DOUBLE_EQ(linie[3].y2, -1e8);
  EXPECT_DOUBLE_EQ(luki[2].R, 1e8);

  ZapiszIOtworz();
  ASSERT_EQ(LiniePodkladu.size(), linie.size());
  ASSERT_EQ(LukiPodkladu.size(), luki.size());
  ASSERT_EQ(WarstwyPodkladu.size(), warstwy.size());
  // the file keeps four decimals
  for (size_t i = 0; i < linie.size(); ++i) {
    EXPECT_NEAR(LiniePodkladu[i].x1, linie[i].x1, 5e-5) << i;
    EXPECT_NEAR(LiniePodkladu[i].y1, linie[i].y1, 5e-5) << i;
    EXPECT_NEAR(LiniePodkladu[i].x2, linie[i].x2, 5e-5) << i;
    EXPECT_NEAR(LiniePodkladu[i].y2, linie[i].y2, 5e-5) << i;
    EXPECT_EQ(LiniePodkladu[i].Warstwa, linie[i].Warstwa) << i;
  }
  for (size_t i = 0; i < luki.size(); ++i) {
    EXPECT_NEAR(LukiPodkladu[i].x, luki[i].x, 5e-5) << i;
    EXPECT_NEAR(LukiPodkladu[i].y, luki[i].y, 5e-5) << i;
    EXPECT_NEAR(LukiPodkladu[i].R, luki[i].R, 5e-5) << i;
    EXPECT_NEAR(LukiPodkladu[i].KatPoczatku, luki[i].KatPoczatku, 5e-5) << i;
    EXPECT_NEAR(LukiPodkladu[i].KatKonca, luki[i].KatKonca, 5e-5) << i;
  }
  for (size_t i = 0; i < warstwy.size(); ++i) EXPECT_EQ(WarstwyPodkladu[i].Nazwa, warstwy[i].Nazwa);
}

TEST_F(ImportyZapis, AnUnderlayBeyondTheFilesLimitIsRefusedAndTheProjectStillReopens) {
  LiniePodkladu = {{12.5, 100.25, 1512.75, 480.125, 0}};
  WarstwyPodkladu = {{"MAPA", 0x808080, true}};
  for (const char* zla : {"1E300", "-1E300", "100000001"}) {
    const std::string plik =
        Plik("zla.dxf", {"0", "LINE", "8", "MAPA", "10", "7500000", "20", zla, "11", "7500010", "21", "5800010"});
    EXPECT_FALSE(WczytajPodkladDXF(plik, "MAPA", true).Ok) << zla;
  }
  const std::string luk =
      Plik("luk.dxf", {"0", "ARC", "8", "MAPA", "10", "7500000", "20", "5800000", "40", "1E300", "50", "0", "51", "90"});
  EXPECT_FALSE(WczytajPodkladDXF(luk, "MAPA", true).Ok);
  ZapiszIOtworz();
  ASSERT_EQ(LiniePodkladu.size(), 1u);
  EXPECT_DOUBLE_EQ(LiniePodkladu[0].y2, 480.125);
  EXPECT_TRUE(LukiPodkladu.empty());
}

}  // namespace
}  // namespace tarvo2::projekt
