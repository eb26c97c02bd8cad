// Ordinate table: the row lists of a section, text spreading, the rows written under the datum
// line and carried out above the section, checked in the DXF text entities.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "../route/dxf_czytnik.h"
#include "common/text/numbers.h"
#include "tarvo2/dxf/dxf_writer.h"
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

}  // namespace
}  // namespace tarvo2::test
