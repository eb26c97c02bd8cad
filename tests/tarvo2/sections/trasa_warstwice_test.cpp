#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/text/numbers.h"
#include "tarvo2/core/dxf_warstwy.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/plan_stan.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/sections/trasa_warstwice.h"

namespace tarvo2 {
namespace {

namespace fs = std::filesystem;

class TrasaWarstwice : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyProjekt();
    DomyslneWarstwyDXF_TT();
  }
  // A straight route of the given length eastwards and a flat main profile at 100 m.
  static void Prosta(double dlugosc) {
    ZalomyDane.assign(2, {});
    ZalomyDane[1].WspY = dlugosc;
    DaneUstawieniaTrasy.LiczbaZalomow = 2;
    OblTrasa.ObliczTrase();
    ASSERT_TRUE(DaneUstawieniaTrasy.TrasaPoprawna);
    ElementyNiwelety.assign(2, {});
    for (int i = 0; i < 2; ++i) {
      auto& e = ElementyNiwelety[static_cast<size_t>(i)];
      e.Pik = e.PikPLK = e.PikKLK = i * dlugosc;
      e.Rzedna = e.RzednaPLK = e.RzednaKLK = 100.0;
    }
    wlNiw.Poprawna = true;
    wlNiw.PikPoczatkowy = 0.0;
    wlNiw.PikKoncowy = dlugosc;
    wlNiw.RzednaMin = 95.0;
    wlNiw.RzednaMax = 110.0;
  }
};

TEST_F(TrasaWarstwice, TrojkatyProstej) {
  const std::pair<double, size_t> p[] = {{120.0, 8u}, {70.0, 4u}, {45.0, 4u}};
  for (const auto& [l, n] : p) {
    Prosta(l);
    OblTrasaWarstwice.GenerujTrojkaty();
    EXPECT_EQ(TrojkatyTrasy.size(), n) << l;
  }
  // the 120 m straight: stations 0, 60, 120; the edges 3 m left and right at the cross-fall
  Prosta(120.0);
  OblTrasaWarstwice.GenerujTrojkaty();
  const auto& t = TrojkatyTrasy[0];
  EXPECT_NEAR(t.x2 - t.x1, 60.0, 1e-6);
  EXPECT_NEAR(t.y3, 3.0, 1e-6);                       // left of an eastward route is north
  EXPECT_NEAR(t.z3, 100.0 - 3.0 * 0.02, 1e-5);        // left cross-fall 2 %
  EXPECT_NEAR(TrojkatyTrasy[2].z3, 100.0 - 3.0 * 0.02, 1e-5);  // right -2 %: also below
  // without a computed profile nothing changes
  wlNiw.Poprawna = false;
  TrojkatyTrasy.clear();
  OblTrasaWarstwice.GenerujTrojkaty();
  EXPECT_TRUE(TrojkatyTrasy.empty());
}

TEST_F(TrasaWarstwice, PoziomyKoloryIWarstwy) {
  wlNiw.RzednaMin = 95.0;
  wlNiw.RzednaMax = 110.0;
  OblTrasaWarstwice.GenerujWarstwice(0.5f, 101.0f, 100.0f);
  ASSERT_EQ(PoziomyWarstwic.size(), 4u);
  const float r[] = {100.0f, 100.5f, 101.0f, 101.5f};
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(PoziomyWarstwic[static_cast<size_t>(i)].Rzedna, r[i]);
  EXPECT_EQ(PoziomyWarstwic[3].Warstwa, "TT_WAR101_50");
  EXPECT_EQ(PoziomyWarstwic[0].Kolor, plat::RGB(0, 0, 255));
  EXPECT_EQ(PoziomyWarstwic[2].Kolor, plat::RGB(255, 0, 0));
  EXPECT_EQ(PoziomyWarstwic[3].Kolor, plat::RGB(255, 0, 0));
  EXPECT_EQ(OblTrasaWarstwice.KolorWarstwicy(101, 100, 100.5), plat::RGB(220, 255, 0));
  // a legend of one level: no division by zero
  EXPECT_EQ(OblTrasaWarstwice.KolorWarstwicy(100, 100, 100), plat::RGB(0, 0, 255));
  // an interval of 0.005 acts as 0.01
  OblTrasaWarstwice.GenerujWarstwice(0.005f, 100.05f, 100.0f);
  EXPECT_GE(PoziomyWarstwic.size(), 6u);
  EXPECT_LE(PoziomyWarstwic.size(), 7u);
  // names of negative and zero levels; clamp to the profile's range +- 5
  wlNiw.RzednaMin = -3.0;
  wlNiw.RzednaMax = 3.0;
  OblTrasaWarstwice.GenerujWarstwice(0.25f, 0.0f, -2.25f);
  EXPECT_EQ(PoziomyWarstwic[0].Warstwa, "TT_WAR-2_25");
  EXPECT_EQ(PoziomyWarstwic[9].Warstwa, "TT_WAR0_00");
  OblTrasaWarstwice.GenerujWarstwice(1.0f, 1000.0f, -1000.0f);
  EXPECT_FLOAT_EQ(PoziomyWarstwic.front().Rzedna, -8.0f);
  EXPECT_LE(PoziomyWarstwic.back().Rzedna, 9.0f);
}

TEST_F(TrasaWarstwice, KonceWarstwicyJakInterpolacja) {
  const TTrojkatTrasy t{0, 0, 10, 0, 0, 8, 100.0, 102.0, 101.0};
  OdcinkiWarstwic.clear();
  OblTrasaWarstwice.WarstwicaTrojkata(t, 3, 101.5f);
  ASSERT_EQ(OdcinkiWarstwic.size(), 1u);
  const auto& o = OdcinkiWarstwic[0];
  EXPECT_EQ(o.NrPoziomu, 3);
  // edge 1-2 at 101.5: 3/4 of the way; edge 2-3 (102 -> 101) at half way
  EXPECT_NEAR(o.X1, 7.5, 1e-5);
  EXPECT_NEAR(o.Y1, 0.0, 1e-5);
  EXPECT_NEAR(o.X2, 5.0, 1e-5);
  EXPECT_NEAR(o.Y2, 4.0, 1e-5);
  // a level equal to a vertex runs from that vertex; below all: nothing
  OdcinkiWarstwic.clear();
  OblTrasaWarstwice.WarstwicaTrojkata(t, 0, 101.0f);
  ASSERT_EQ(OdcinkiWarstwic.size(), 1u);
  EXPECT_NEAR(OdcinkiWarstwic[0].X2, 0.0, 1e-5);
  EXPECT_NEAR(OdcinkiWarstwic[0].Y2, 8.0, 1e-5);
  OblTrasaWarstwice.WarstwicaTrojkata(t, 0, 99.0f);
  OblTrasaWarstwice.WarstwicaTrojkata(t, 0, 102.0f);  // the top vertex alone: half-open
  EXPECT_EQ(OdcinkiWarstwic.size(), 1u);
}

TEST_F(TrasaWarstwice, ZapisTrojkatowDXF) {
  const fs::path d = fs::temp_directory_path() / "trasa_warstwice_dxf";
  fs::create_directories(d);
  const std::string plik = (d / "troj.dxf").string();
  fs::remove(plik);
  std::string m;
  for (size_t n : {0u, 1u}) {
    TrojkatyTrasy.assign(n, {0, 0, 10, 0, 0, 10, 100, 101, 102});
    EXPECT_FALSE(OblTrasaWarstwice.ZapiszTrojkatyDXF(plik, m));
    EXPECT_EQ(m, "Brak wygenerowanych trojkątów. Użyj polecenia \"gtw\"");
    EXPECT_FALSE(fs::exists(plik));
  }
  DaneUstawieniaTrasy.PrzesuniecieX = 5000.0;
  TrojkatyTrasy.assign(2, {0.5, 0, 10, 0, 0, 10, 100.25, 101, 102});
  ASSERT_TRUE(OblTrasaWarstwice.ZapiszTrojkatyDXF(plik, m)) << m;
  EXPECT_EQ(m, "Zapis  troj do pliku " + plik);
  EXPECT_EQ(txt::DecimalSeparator(), ',');  // the program's separator is back
  std::ifstream f(plik);
  std::stringstream s;
  s << f.rdbuf();
  EXPECT_NE(s.str().find("5000.5"), std::string::npos);
  EXPECT_EQ(s.str().find("5000,5"), std::string::npos);
  fs::remove_all(d);
}

}  // namespace
}  // namespace tarvo2
