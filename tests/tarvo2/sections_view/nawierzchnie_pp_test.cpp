// Pavement layers under design segments: free edges widened by set-backs and slopes, flush
// edges, stepped zones, quantities agreeing with the computation, outlines and code labels on
// their layers, the material legend.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "../route/dxf_czytnik.h"
#include "common/text/numbers.h"
#include "tarvo2/dxf/dxf_writer.h"
#include "tarvo2/sections/obl_pp.h"
#include "wspolne.h"

namespace tarvo2::test {
namespace {

using plat::CallKind;

class NawierzchniePP : public ::testing::Test {
 protected:
  void SetUp() override {
    NowyWidok(&ekran);
    txt::SetDecimalSeparator(',');
    // N12: 10 cm "MA" with set-back 10 cm and slope 1.0, then 20 cm "PB"; edge zone 50 cm.
    DaneNawierzchni n;
    n.Typ = 'N';
    n.Numer = 12;
    n.IloscWarstw = 2;
    n.Warstwy[0] = WarstwaNawierzchni{10, "MA"};
    n.Warstwy[1] = WarstwaNawierzchni{20, "PB"};
    n.Odsadzki[0] = 10;
    n.Skosy[0].Wartosc = 1.0;
    n.H = 30;
    n.onaw = 50;
    KatalogNawierzchni = {n};
    Materialy.clear();
    for (const char* m : {"MA", "PB", "KL"}) {
      DaneMaterialu d;
      d.Kod = "NA";
      d.Nazwa = m;
      d.Kolor = plat::RGB(10, 20, 30);
      Materialy.push_back(d);
    }
    ZerujSumy();
  }
  static void ZerujSumy() {
    SumyMaterialow.clear();
    for (const DaneMaterialu& m : Materialy) SumyMaterialow.push_back({m.Nazwa, 0, 0});
  }
  static std::map<std::string, std::pair<double, double>> Sumy() {
    std::map<std::string, std::pair<double, double>> s;
    for (const SumaMaterialu& m : SumyMaterialow) s[m.Nazwa] = {m.Szerokosc, m.Pole};
    return s;
  }
  // Screen polygons turned back into section coordinates through the test's own transform.
  std::vector<std::vector<std::pair<double, double>>> Wielokaty() const {
    std::vector<std::vector<std::pair<double, double>>> w;
    for (const auto& c : ekran.CallsOf(CallKind::Polygon)) {
      std::vector<std::pair<double, double>> p;
      for (const plat::Point& q : c.points) {
        const double xs = (q.x - WidokPP.PolSzerokoscEkranu) * WidokPP.SkalaPP / 1000.0 +
                          WidokPP.SrodekXPP;
        const double ys = (WidokPP.PolWysokoscEkranu - q.y) * WidokPP.SkalaPP / 1000.0 +
                          WidokPP.SrodekYPP;
        p.emplace_back(xs - RysPrzekroje.XBazowy + RysPrzekroje.OdcPocz,
                       ys - RysPrzekroje.YBazowy + RysPrzekroje.PoziomPorownawczy);
      }
      w.push_back(p);
    }
    return w;
  }
  void Uklad() {
    RysPrzekroje.XBazowy = 10;
    RysPrzekroje.YBazowy = 10;
    RysPrzekroje.OdcPocz = 0;
    RysPrzekroje.PoziomPorownawczy = 100;
    WidokPP.SkalaPP = 1.0;  // 1000 px per cm: 1 mm per pixel at 1:100
  }
  plat::RecordingCanvas ekran{800, 600};
};

TEST_F(NawierzchniePP, LeftFreeEdgeWidensEachLowerLayerAndSumsByTheFormula) {
  // Flat segment -3..3 at 100: top layer from -2.5, bottom corner 0.10 further out (slope 1.0
  // over 10 cm), the second layer from -2.6 (set-back 10 cm); right end flush.
  RysPrzekroje.RysujNawierzchnie(true, false, -3, 100, 3, 100, false, true, 0);
  auto s = Sumy();
  EXPECT_NEAR(s["MA"].second, (5.5 + 5.6) / 2 * 0.1, 1e-6);
  EXPECT_NEAR(s["MA"].first, (5.5 + 5.6) / 2, 1e-6);
  EXPECT_NEAR(s["PB"].second, 5.6 * 0.2, 1e-6);
  EXPECT_NEAR(s["PB"].first, 5.6, 1e-6);
}

TEST_F(NawierzchniePP, NoFreeEdgeEveryLayerSpansTheSegment) {
  Uklad();
  RysPrzekroje.RysujNawierzchnie(false, false, 1, 101, 5, 101, true, true, 0);
  auto s = Sumy();
  EXPECT_NEAR(s["MA"].second, 0.4, 1e-6);
  EXPECT_NEAR(s["PB"].second, 0.8, 1e-6);
  const auto w = Wielokaty();
  ASSERT_EQ(w.size(), 2u);
  for (const auto& p : w) {
    ASSERT_EQ(p.size(), 4u);
    EXPECT_NEAR(p[0].first, 1.0, 0.002);
    EXPECT_NEAR(p[1].first, 5.0, 0.002);
  }
  EXPECT_NEAR(w[1][0].second, 100.9, 0.002);
  EXPECT_NEAR(w[1][3].second, 100.7, 0.002);
}

TEST_F(NawierzchniePP, DesignPointNumberDecodesTheFreeEdge) {
  Uklad();
  wlPP.rWarstwyNaw = 1;
  const int32_t nr = DodajSekcje(0, 10, 10, {}, {{-3, 100}, {3, 100}});
  TabelaPP[static_cast<size_t>(nr)].Proj.Pkt[1].Typ = {0.3f, 'N', 10012};
  RysPrzekroje.RysujNawierzchnieProj(nr);
  auto w = Wielokaty();
  ASSERT_EQ(w.size(), 2u);
  EXPECT_NEAR(w[0][0].first, -2.5, 0.002);  // top left: the edge zone inside the left end
  EXPECT_NEAR(w[0][3].first, -2.6, 0.002);  // bottom left: slope 1.0 x 10 cm further out
  EXPECT_NEAR(w[0][1].first, 3.0, 0.002);   // right end flush
  EXPECT_NEAR(w[1][0].first, -2.6, 0.002);  // the next layer reaches further by the set-back
  // Right edge free (20012) mirrors it; both (30012) on both ends; a negative number: nothing.
  struct Przypadek { int32_t numer; double lewy, prawy; size_t ile; };
  for (const Przypadek& p : {Przypadek{20012, -3.0, 2.5, 2}, Przypadek{30012, -2.5, 2.5, 2},
                             Przypadek{12, -3.0, 3.0, 2}, Przypadek{-15, 0, 0, 0}}) {
    ekran.ClearCalls();
    TabelaPP[static_cast<size_t>(nr)].Proj.Pkt[1].Typ.Numer = p.numer;
    RysPrzekroje.RysujNawierzchnieProj(nr);
    w = Wielokaty();
    ASSERT_EQ(w.size(), p.ile) << p.numer;
    if (p.ile == 0) continue;
    EXPECT_NEAR(w[0][0].first, p.lewy, 0.002) << p.numer;
    EXPECT_NEAR(w[0][1].first, p.prawy, 0.002) << p.numer;
  }
  // Layers switched off: nothing.
  ekran.ClearCalls();
  wlPP.rWarstwyNaw = 0;
  TabelaPP[static_cast<size_t>(nr)].Proj.Pkt[1].Typ.Numer = 10012;
  RysPrzekroje.RysujNawierzchnieProj(nr);
  EXPECT_TRUE(Wielokaty().empty());
}

TEST_F(NawierzchniePP, SteppedZoneQuantitiesAgreeWithTheComputation) {
  DaneNawierzchni& n = KatalogNawierzchni[0];
  n.Schodkowanie = true;
  n.hods = 25;
  n.IloscWarstwOds = 2;
  n.WarstwyOds[0] = WarstwaNawierzchni{15, "KL"};
  n.WarstwyOds[1] = WarstwaNawierzchni{10, "PB"};
  for (bool L : {false, true})
    for (bool R : {false, true}) {
      ZerujSumy();
      RysPrzekroje.RysujNawierzchnie(L, R, -4, 100, 2, 99.8f, false, true, 0);
      const auto widok = Sumy();
      ZerujSumy();
      OblPP.MierzNawierzchnie(L, R, 0, -4, 100, 2, 99.8f);
      const auto obl = Sumy();
      for (const auto& [m, v] : obl) {
        EXPECT_NEAR(widok.at(m).first, v.first, 1e-9) << m << L << R;
        EXPECT_NEAR(widok.at(m).second, v.second, 1e-9) << m << L << R;
      }
      if (L || R) {
        EXPECT_GT(obl.at("KL").second, 0.0);
      }
    }
  // Stepping off: no step quantities.
  n.Schodkowanie = false;
  ZerujSumy();
  RysPrzekroje.RysujNawierzchnie(true, true, -4, 100, 2, 100, false, true, 0);
  EXPECT_GT(Sumy()["KL"].second, 0.0);  // the edge zone pieces stay
  EXPECT_EQ(Sumy()["KL"].first, 0.0);   // but no step widths
}

TEST_F(NawierzchniePP, SteppedZonePiecesAreDrawnInTheirMaterials) {
  Uklad();
  DaneNawierzchni& n = KatalogNawierzchni[0];
  n.Schodkowanie = true;
  n.hods = 25;
  n.IloscWarstwOds = 2;
  n.WarstwyOds[0] = WarstwaNawierzchni{15, "KL"};
  n.WarstwyOds[1] = WarstwaNawierzchni{10, "PB"};
  Materialy[2].Kolor = plat::RGB(1, 2, 3);
  RysPrzekroje.RysujNawierzchnie(false, true, 0, 100, 4, 100, true, false, 0);
  int32_t kl = 0;
  for (const auto& c : ekran.CallsOf(CallKind::Polygon))
    if (c.brush.color == plat::RGB(1, 2, 3)) ++kl;
  // Layer 0 (0..10 cm) lies in step KL; layer 1 (10..30, cut at 25) in KL and PB.
  EXPECT_EQ(kl, 2);
  // The stepping lines: one per step at its depth, from the right end inwards.
  EXPECT_FALSE(ekran.CallsOf(CallKind::LineTo).empty());
}

class DxfNawierzchni : public NawierzchniePP {
 protected:
  PlikDXF Rysuj(const std::function<void()>& f) {
    const std::string plik = TymczasowyPlik("nawierzchnie_pp_test.dxf");
    EXPECT_TRUE(DXFNaglowek(plik));
    WidokPP.WyjscieDxfPP = 1;
    f();
    WidokPP.WyjscieDxfPP = 0;
    EXPECT_TRUE(DXFKoniec());
    PlikDXF d = CzytajDXF(plik);
    std::filesystem::remove(plik);
    return d;
  }
  static std::vector<std::string> Teksty(const PlikDXF& d) {
    std::vector<std::string> t;
    for (const EncjaDXF& e : d.encje)
      if (e.typ == "TEXT") t.push_back(e.tekst);
    return t;
  }
};

TEST_F(DxfNawierzchni, OutlineAndCodeLabelOnTheirLayers) {
  Uklad();
  wlPP.rKodyNaw = 1;
  const PlikDXF d = Rysuj([] {
    RysPrzekroje.ObrysWarstwyProj({0.3f, 'N', 10012}, -3, 100, 3, 100);
  });
  ASSERT_TRUE(d.ok) << d.blad;
  int32_t linie = 0;
  for (const EncjaDXF& e : d.encje) {
    if (e.typ == "LINE" && e.warstwa == "PP_pAsfBetProj") ++linie;
    if (e.typ == "TEXT") {
      EXPECT_EQ(e.warstwa, "PP_rOpisNaw");
    }
  }
  EXPECT_EQ(linie, 3);
  EXPECT_EQ(Teksty(d), (std::vector<std::string>{"N12", "h=30cm"}));
}

TEST_F(DxfNawierzchni, MissingPavementAndSwitchedOffBottomLine) {
  Uklad();
  wlPP.rKodyNaw = 1;
  PlikDXF d = Rysuj([] { RysPrzekroje.ObrysWarstwyProj({0.2f, 'B', -15}, -3, 100, 3, 100); });
  EXPECT_EQ(Teksty(d), (std::vector<std::string>{"B5?", "Brak!"}));
  WidokPP.rSpodNawProj = 0;
  d = Rysuj([] { RysPrzekroje.ObrysWarstwyProj({0.3f, 'N', 12}, -3, 100, 3, 100); });
  EXPECT_TRUE(d.encje.empty());
  // Unknown letters and segments up to 9 mm wide: nothing.
  WidokPP.rSpodNawProj = 1;
  d = Rysuj([] {
    RysPrzekroje.ObrysWarstwyProj({0.3f, 'X', 12}, -3, 100, 3, 100);
    RysPrzekroje.ObrysWarstwyProj({0.3f, 'N', 12}, 1, 100, 1.009f, 100);
  });
  EXPECT_TRUE(d.encje.empty());
}

TEST_F(NawierzchniePP, MaterialLegendEntries) {
  wlPP.rWarstwyNaw = wlPP.rWarstwyWart = 1;
  WidokPP.LegendaArk = 0;
  Materialy[2].Kod = "HP";
  const int32_t nr = DodajSekcje(0, 10, 10, {}, {{-3, 100}, {3, 100}});
  SumyMaterialow[0].Pole = 1.234;  // MA: area
  SumyMaterialow[1].Szerokosc = 5;  // PB: width only
  SumyMaterialow[2].Szerokosc = 4;  // HP: width 4, area 0
  auto teksty = [&] {
    std::vector<std::string> t;
    for (const auto& c : ekran.CallsOf(CallKind::TextOut)) t.push_back(c.text);
    return t;
  };
  wlPP.HumusM2 = 1;  // the humus width only when its area is positive
  RysPrzekroje.RysujNawierzchnieProj(nr);
  EXPECT_EQ(teksty(), (std::vector<std::string>{"MA 1,23m2", "PB 5,00m"}));
  ekran.ClearCalls();
  RysPrzekroje.WierszLegendy = 0;
  wlPP.HumusM2 = 0;
  RysPrzekroje.RysujNawierzchnieProj(nr);
  EXPECT_EQ(teksty(), (std::vector<std::string>{"MA 1,23m2", "PB 5,00m", "KL 0,00m2"}));
}

}  // namespace
}  // namespace tarvo2::test
