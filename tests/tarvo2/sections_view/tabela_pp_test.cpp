// Ordinate table: the row lists of a section, text spreading, the rows written under the datum
// line and carried out above the section, checked in the DXF text entities.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "../route/dxf_czytnik.h"
#include "common/text/numbers.h"
#include "tarvo2/dxf/dxf_writer.h"
#include "tarvo2/sections/elementy_pp.h"
#include "tarvo2/sections/obl_pp.h"
#include "tarvo2/sections/rys_pp_tabela.h"
#include "wspolne.h"

namespace tarvo2::test {
namespace {

class TabelaPPTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NowyWidok(&ekran);
    txt::SetDecimalSeparator(',');
    WidokPP.LPomoc = 0;
    nr = DodajSekcje(100, 6, 8, {{-5, 102}, {0, 101.5f}, {5, 103}},
                     {{-3, 102.5f, 0.5f}, {0, 102.56f, 0.5f}, {3, 102.5f}});
    RysPrzekroje.UstawUkladPrzekroju(nr);
    PrzygotujTabeleRzednych(nr);  // what the computation does through the table hook
  }
  PlikDXF Rysuj() {
    const std::string plik = TymczasowyPlik("tabela_pp_test.dxf");
    EXPECT_TRUE(DXFNaglowek(plik));
    WidokPP.WyjscieDxfPP = 1;
    RysPrzekroje.RysujPrzekroj(nr);
    WidokPP.WyjscieDxfPP = 0;
    EXPECT_TRUE(DXFKoniec());
    PlikDXF d = CzytajDXF(plik);
    std::filesystem::remove(plik);
    return d;
  }
  plat::RecordingCanvas ekran{800, 600};
  int32_t nr = 0;
};

TEST(RozsuwanieOpisow, NeighboursMovedApartAndTheLoopEnds) {
  std::vector<float> x = {1.0f, 1.1f, 5.0f};
  RozsunOpisy(x, 0.35f);
  EXPECT_NEAR(x[0], 1.05f - 0.41f * 0.35f, 1e-6);
  EXPECT_NEAR(x[1], 1.05f + 0.41f * 0.35f, 1e-6);
  EXPECT_EQ(x[2], 5.0f);
  std::vector<float> gesto(200, 3.0f);  // all on one spot: terminates
  RozsunOpisy(gesto, 0.35f);
  for (size_t k = 1; k < gesto.size(); ++k) EXPECT_LE(gesto[k - 1], gesto[k] + 1e-3f);
}

TEST_F(TabelaPPTest, RowListsOfTheSection) {
  PrzygotujTabeleRzednych(nr);
  ASSERT_EQ(ListaRzednychProj.size(), 3u);
  ASSERT_EQ(ListaRzednychTeren.size(), 3u);
  // Offsets -5, -3, 0 (design and terrain give the same tick and value), 3, 5.
  ASSERT_EQ(ListaOdleglosci.size(), 5u);
  EXPECT_FLOAT_EQ(ListaOdleglosci[0].XZnacznika, 6.0f);
  EXPECT_FLOAT_EQ(ListaOdleglosci[2].Wartosc, 0.0f);
  EXPECT_TRUE(ListaRzednychKons.empty());  // no segment of the design line has a pavement letter
  EXPECT_FLOAT_EQ(ListaRzednychProj[0].XZnacznika, static_cast<float>((-3 + 5) + 6));
}

// The construction row: both ends of every pavement, kerb or edging segment (N, B, K, O, S, C)
// wider than 0.009 m, lowered by the segment's thickness; nothing under other segments.
TEST_F(TabelaPPTest, ConstructionLevelsFromPavementSegmentsOnly) {
  struct Przypadek {
    char litera;
    float szerokosc;
    bool wpisy;
  };
  const Przypadek przypadki[] = {{'N', 3.0f, true},  {'B', 3.0f, true},   {'K', 0.2f, true},
                                 {'O', 0.2f, true},  {'S', 1.0f, true},   {'C', 1.0f, true},
                                 {'K', 0.009f, false}, {'G', 3.0f, false}, {' ', 3.0f, false},
                                 {'H', 3.0f, false}};
  for (const Przypadek& p : przypadki) {
    ListaPktPrzekroju& l = TabelaPP[0].Proj;
    Lista(l, {{-4, 100.0f}, {0, 101.0f, 0.3f}, {p.szerokosc, 101.2f}, {5, 100.0f}});
    l.Pkt[1].Typ.Litera = 'G';
    l.Pkt[2].Typ.Litera = p.litera;
    l.Pkt[3].Typ.Litera = 'G';
    PrzygotujTabeleRzednych(nr);
    if (!p.wpisy) {
      EXPECT_TRUE(ListaRzednychKons.empty()) << p.litera << " " << p.szerokosc;
      continue;
    }
    ASSERT_EQ(ListaRzednychKons.size(), 2u) << p.litera;
    EXPECT_FLOAT_EQ(ListaRzednychKons[0].XZnacznika, RysPrzekroje.OdcNaX(0.0)) << p.litera;
    EXPECT_NEAR(ListaRzednychKons[0].Wartosc, 101.0f - 0.3f, 1e-5) << p.litera;
    EXPECT_NEAR(ListaRzednychKons[1].XZnacznika, RysPrzekroje.OdcNaX(p.szerokosc), 1e-5);
    EXPECT_NEAR(ListaRzednychKons[1].Wartosc, 101.2f - 0.3f, 1e-5) << p.litera;
  }
}

TEST_F(TabelaPPTest, TableRowsAndDatumText) {
  const PlikDXF d = Rysuj();
  ASSERT_TRUE(d.ok) << d.blad;
  std::map<std::string, EncjaDXF> teksty;
  std::vector<EncjaDXF> liczby;
  for (const EncjaDXF& e : d.encje) {
    if (e.typ != "TEXT") continue;
    teksty[e.tekst] = e;
    if (e.liczby.at(50) == 90.0) liczby.push_back(e);
  }
  const double dy = 29.7 + 5.0;
  ASSERT_TRUE(teksty.count("P.P.  =  98,00"));
  EXPECT_NEAR(teksty["P.P.  =  98,00"].liczby.at(20), 8 + 0.15 + 0.2 * 0.5 - dy, 1e-5);
  // Default rows: design, construction, terrain, distances, one row height each below the datum
  // line.
  const char* tytuly[] = {"RZĘDNE PROJ.", "RZĘDNE KONS.", "RZĘDNE TEREN", "ODLEGŁOŚCI"};
  for (int k = 0; k < 4; ++k) {
    ASSERT_TRUE(teksty.count(tytuly[k])) << tytuly[k];
    EXPECT_NEAR(teksty[tytuly[k]].liczby.at(20), 8 - (k + 1) * 1.0 + 0.15 + 0.1 - dy, 1e-5);
    EXPECT_NEAR(teksty[tytuly[k]].liczby.at(10), 6 - 0.5 - 4 + 0.2, 1e-5);
    EXPECT_EQ(teksty[tytuly[k]].warstwa, "PP_rTabela");
  }
  // Numbers: 3 design + 3 terrain + 5 distances, vertical, two decimals.
  EXPECT_EQ(liczby.size(), 11u);
  EXPECT_TRUE(teksty.count("102,56"));
  EXPECT_TRUE(teksty.count("-5,00"));
  EXPECT_NEAR(teksty["102,56"].liczby.at(20), 8 - 1.0 + 0.15 - dy, 1e-5);
}

TEST_F(TabelaPPTest, DesignRowCarriedOutAboveTheSection) {
  WidokPP.rWyniesProj = 1;
  RysPrzekroje.UstawUkladPrzekroju(nr);
  const double top = TabelaPP[0].ArkuszMaxY;
  const PlikDXF d = Rysuj();
  ASSERT_TRUE(d.ok);
  const double dy = 29.7 + 5.0;
  bool proj = false, teren = false;
  for (const EncjaDXF& e : d.encje) {
    if (e.tekst == "PROJ.") {
      proj = true;
      EXPECT_NEAR(e.liczby.at(10), 6 - 1.5, 1e-5);
      EXPECT_NEAR(e.liczby.at(20), top - 1.0 + 0.15 + 0.1 - dy, 1e-5);
    }
    if (e.tekst == "RZĘDNE KONS.") {
      teren = true;  // moved up into the first row
      EXPECT_NEAR(e.liczby.at(20), 8 - 1.0 + 0.15 + 0.1 - dy, 1e-5);
    }
    EXPECT_NE(e.tekst, "RZĘDNE PROJ.");
  }
  EXPECT_TRUE(proj);
  EXPECT_TRUE(teren);
}

TEST_F(TabelaPPTest, NoRowsAndNoDatumDrawNothing) {
  wlPP.rTabWiersze = {0, 0, 0, 0, 0, 0};
  WidokPP.rPP = 0;
  WidokPP.Grafiki = 0;
  WidokPP.RysujTeren = 0;
  WidokPP.RysujProj = 0;
  WidokPP.rPik = WidokPP.rSkale = WidokPP.rNr = 0;
  RysPrzekroje.UstawUkladPrzekroju(nr);
  const PlikDXF d = Rysuj();
  ASSERT_TRUE(d.ok);
  EXPECT_TRUE(d.encje.empty());
}

// ---- normal method, spreading and difference labels -----------------------------------------

namespace normalna {

double Interp(double x1, double y1, double x2, double y2, double x) {
  return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

template <class T>
void SprawdzRozsuniecie(const std::vector<T>& l, const char* nazwa) {
  const float h = wlPPWidok.kPP_h;
  for (size_t k = 1; k < l.size(); ++k)
    EXPECT_GE(l[k].XOpisu - l[k - 1].XOpisu, 0.8f * h - 1e-4f) << nazwa << " " << k;
}

}  // namespace normalna

TEST_F(TabelaPPTest, NormalMethodDesignComesFromTheCountingTopLines) {
  wlPP.Normalna = 1;
  const TTypNawierzchni n{0.12f, 'N', 0}, k{1.0f, 'K', 0}, h{0.2f, 'H', -1};
  TrojkatyOpis = {{-3, 102.5, 0, 102.56, 0, 102.56, n, false, false},
                  {0, 102.66, 0.25, 102.66, 0, 102.56, k, false, false},
                  {0.25, 102.66, 3, 102.6, 0.25, 102.66, n, false, true},
                  {3.005, 102.6, 5, 101, 3.005, 102.6, h, false, false}};
  ElementyOpis2 = {{-3, 102.38, 0, 102.44, n},
                   {-0.05, 102.26, 0.3, 102.26, k},
                   {0.25, 102.54, 3.1, 102.48, n},
                   {3.005, 102.4, 5, 100.8, h}};
  PrzygotujTabeleRzednych(nr);
  const ListaPktPrzekroju& p = TabelaPP[0].Proj;
  // Ends of the N, N and H lines; the kerb top is not part of the design line and the point
  // 0.005 beyond 3.0 at the same level merges with it.
  const double oczek[][2] = {{-3, 102.5}, {0, 102.56}, {0.25, 102.66}, {3, 102.6}, {5, 101}};
  ASSERT_EQ(p.Ilosc, 5);
  for (int32_t i = 0; i < 5; ++i) {
    EXPECT_NEAR(p.Pkt[static_cast<size_t>(i + 1)].Odc, oczek[i][0], 1e-5) << i;
    EXPECT_NEAR(p.Pkt[static_cast<size_t>(i + 1)].Rze, oczek[i][1], 1e-5) << i;
  }
  // Design levels: the same five entries; construction levels: the N bottoms only.
  ASSERT_EQ(ListaRzednychProj.size(), 5u);
  ASSERT_EQ(ListaRzednychKons.size(), 4u);
  EXPECT_NEAR(ListaRzednychKons[3].Wartosc, 102.48f, 1e-4);
  EXPECT_NEAR(ListaRzednychKons[3].XZnacznika, RysPrzekroje.OdcNaX(3.1), 1e-4);
  // Distances: terrain -5, 0, 5, top-line ends -3, 0.25, 3 (3.005 lies within 0.01 of it in
  // tick and value), the N bottom end 3.1; -3 and 0 appear twice with one value each.
  std::vector<float> odl;
  for (const WpisTabeliPP& e : ListaOdleglosci) odl.push_back(e.Wartosc);
  const std::vector<float> oczekOdl = {-5, -3, 0, 0.25f, 3, 3.1f, 5};
  ASSERT_EQ(odl.size(), oczekOdl.size());
  for (size_t i = 0; i < odl.size(); ++i) EXPECT_NEAR(odl[i], oczekOdl[i], 1e-5) << i;
  normalna::SprawdzRozsuniecie(ListaOdleglosci, "ODL");
  normalna::SprawdzRozsuniecie(ListaRzednychProj, "PROJ");
  normalna::SprawdzRozsuniecie(ListaRzednychKons, "KONS");
  // An entry far from the others keeps its text half a spacing right of its tick.
  EXPECT_NEAR(ListaOdleglosci[0].XOpisu - ListaOdleglosci[0].XZnacznika, 0.5f * wlPPWidok.kPP_h,
              1e-5);
  wlPP.Normalna = 0;
  WyczyscElementyOpis();
}

TEST_F(TabelaPPTest, PointsHalfACentimetreApartGiveOneEntry) {
  Lista(TabelaPP[0].Proj, {{-3, 102.5f}, {0, 102.5f}, {0.005f, 102.5f}, {3, 102.5f}});
  PrzygotujTabeleRzednych(nr);
  EXPECT_EQ(ListaRzednychProj.size(), 3u);
}

TEST_F(TabelaPPTest, DifferenceLabelsByMode) {
  DanePrzekroju& s = TabelaPP[0];
  s.Teren.MinOdc = -5;
  s.Teren.MaxOdc = 5;
  auto zt = [](double x) {
    return x <= 0 ? normalna::Interp(-5, 102, 0, 101.5, x) : normalna::Interp(0, 101.5, 5, 103, x);
  };
  // Plain mode: one label per design point inside the terrain range.
  Lista(s.Proj, {{-6, 102.5f}, {-3, 102.5f}, {0, 102.56f}, {3, 102.5f}});
  OblPP.OpisyRoznic(nr);
  ASSERT_EQ(ListaRoznic.size(), 3u);
  const double xs[] = {-3, 0, 3};
  const double zs[] = {102.5, 102.56, 102.5};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(ListaRoznic[i].Wartosc, zs[i] - zt(xs[i]), 1e-4) << i;
    EXPECT_NEAR(ListaRoznic[i].X, RysPrzekroje.OdcNaX(xs[i]), 1e-4);
    EXPECT_NEAR(ListaRoznic[i].YOpisu, RysPrzekroje.RzednaNaY(std::max(zs[i], zt(xs[i]))), 1e-4);
  }
  // Both sides of each point: on smooth terrain the two merge, on a terrain step at 0 (101.5
  // up to 102.5) they differ.
  auto zakres = [&s] {
    s.Teren.MinOdc = s.Teren.Pkt[1].Odc;
    s.Teren.MaxOdc = s.Teren.Pkt[static_cast<size_t>(s.Teren.Ilosc)].Odc;
  };
  Lista(s.Teren, {{-5, 102}, {0, 101.5f}, {0, 102.5f}, {5, 103}});
  zakres();
  wlPP.rRozniceDodatkowe = 1;
  OblPP.OpisyRoznic(nr);
  ASSERT_EQ(ListaRoznic.size(), 4u);
  const double lewa = 102.56 - normalna::Interp(-5, 102, 0, 101.5, -0.005);
  const double prawa = 102.56 - normalna::Interp(0, 102.5, 5, 103, 0.005);
  EXPECT_NEAR(std::min(ListaRoznic[1].Wartosc, ListaRoznic[2].Wartosc), prawa, 1e-3);
  EXPECT_NEAR(std::max(ListaRoznic[1].Wartosc, ListaRoznic[2].Wartosc), lewa, 1e-3);
  wlPP.rRozniceDodatkowe = 0;
  // Layer bottoms: equal thickness 0.5 both sides of the point at 0 over level terrain 101 of no
  // thickness: -1 on the left, +1 on the right at one place, spread apart.
  Lista(s.Teren, {{-5, 101}, {5, 101}});
  zakres();
  Lista(s.Proj, {{-3, 102.5f, 0.5f}, {0, 102.5f, 0.5f}, {3, 102.5f}});
  wlPP.RoznicaWykNas = 1;
  OblPP.OpisyRoznic(nr);
  ASSERT_EQ(ListaRoznic.size(), 4u);
  EXPECT_NEAR(ListaRoznic[0].Wartosc, 1.0, 1e-4);   // right of -3
  EXPECT_NEAR(ListaRoznic[1].Wartosc, -1.0, 1e-4);  // left of 0
  EXPECT_NEAR(ListaRoznic[2].Wartosc, 1.0, 1e-4);   // right of 0
  EXPECT_NEAR(ListaRoznic[3].Wartosc, -1.0, 1e-4);  // left of 3
  EXPECT_FLOAT_EQ(ListaRoznic[1].X, ListaRoznic[2].X);
  normalna::SprawdzRozsuniecie(ListaRoznic, "RWN");
  wlPP.RoznicaWykNas = 0;
  // Along the new pavement: a label at each end and at the terrain point inside.
  Lista(s.Teren, {{-5, 101}, {1, 101.2f}, {5, 101}});
  zakres();
  Lista(s.Proj, {{-3, 102.5f}, {3, 102.2f}});
  s.Proj.Pkt[1].Typ.Litera = 'N';
  wlPP.RoznicaNawPROJ = 1;
  OblPP.OpisyRoznic(nr);
  ASSERT_EQ(ListaRoznic.size(), 3u);
  EXPECT_NEAR(ListaRoznic[1].Wartosc, normalna::Interp(-3, 102.5, 3, 102.2, 1) - 101.2, 1e-4);
  EXPECT_NEAR(ListaRoznic[1].X, RysPrzekroje.OdcNaX(1.0), 1e-4);
  wlPP.RoznicaNawPROJ = 0;
}

}  // namespace
}  // namespace tarvo2::test
