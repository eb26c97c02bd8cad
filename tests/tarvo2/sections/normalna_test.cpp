// The normal method: default kerbs, simple layers, pavements under an element (steps, bevels,
// kerb cuts, overlays over existing pavement) and the walk of both templates.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "pomoc.h"
#include "tarvo2/sections/elementy_pp.h"
#include "tarvo2/sections/makro_normalna.h"
#include "tarvo2/sections/makro_rysowanie.h"
#include "tarvo2/sections/makro_warstwy.h"
#include "tarvo2/sections/obrysy_kraw.h"
#include "tarvo2/sections/rys_pp.h"
#include "tarvo2/core/dxf_warstwy.h"
#include "tarvo2/core/dxf_warstwy_stan.h"
#include "tarvo2/dxf/dxf_writer.h"

namespace tarvo2 {
namespace {

using namespace makro;
using test::DodajPrzekroj;
using test::NowyStan;
using test::UstawListe;

constexpr double kEps = 1e-5;

double Pole(const std::string& nazwa) {
  for (const SumaMaterialu& s : SumyMaterialow)
    if (s.Nazwa == nazwa) return s.Pole;
  return -1.0;
}
double Szerokosc(const std::string& nazwa) {
  for (const SumaMaterialu& s : SumyMaterialow)
    if (s.Nazwa == nazwa) return s.Szerokosc;
  return -1.0;
}

// Two materials A and B with their sums, a pavement N1 of 4 cm A over 8 cm B, the first layer
// stepped 5 cm, the second bevelled 1:1.
void Katalog(double skos = 1.0, double odsadzka = 5.0) {
  Materialy.clear();
  for (const char* n : {"A", "B"}) {
    DaneMaterialu m;
    m.Kod = "NA";
    m.Nazwa = n;
    Materialy.push_back(m);
  }
  IloscMaterialow = 2;
  SumyMaterialow = {{"A", 0, 0}, {"B", 0, 0}};
  DaneNawierzchni n;
  n.Typ = 'N';
  n.Numer = 1;
  n.Warstwy[0] = {4.0f, "A"};
  n.Warstwy[1] = {8.0f, "B"};
  n.Odsadzki[0] = static_cast<float>(odsadzka);
  n.Skosy[1].Wartosc = skos;
  n.IloscWarstw = 2;
  n.H = 12.0f;
  KatalogNawierzchni = {n};
  IloscNawierzchni = 1;
}

class Normalna : public ::testing::Test {
 protected:
  void SetUp() override {
    NowyStan(100.0);
    WyczyscElementyOpis();
    WyczyscMakro();
    ObrysL.clear();
    ObrysP.clear();
    KatalogNawierzchni.clear();
    KatalogKraweznikow.clear();
  }
  void TearDown() override {
    WyczyscElementyOpis();
    KatalogNawierzchni.clear();
    KatalogKraweznikow.clear();
    ObrysL.clear();
    ObrysP.clear();
  }
};

// ---- default kerb and edging ---------------------------------------------------------------

TEST_F(Normalna, DefaultKerbAndEdgingShapes) {
  struct Przypadek {
    char litera;
    float wartosc, strona, x, z;
    int32_t szer, wys;
    double xa, xb, gora, dol, x3, y3;
  };
  const Przypadek tab[] = {
      {'K', 0.12f, 1.0f, 2.0f, 0.0f, 25, 10, 2.00, 2.25, 0.10, -0.30, 2.00, 0.00},
      {'K', -0.12f, -1.0f, 2.0f, 0.0f, -25, -10, 1.75, 2.00, 0.00, -0.40, 1.75, -0.10},
      {'O', 0.0f, 1.0f, 1.0f, 0.5f, 20, 0, 1.00, 1.20, 0.50, 0.20, 1.20, 0.50},
      {'O', 0.0f, -1.0f, 1.0f, 0.5f, -20, 0, 0.80, 1.00, 0.50, 0.20, 0.80, 0.50},
  };
  for (const Przypadek& p : tab) {
    WyczyscElementyOpis();
    TypNawierzchniKrawedzie opis;
    opis.Litera = p.litera;
    opis.Wartosc = p.wartosc;
    const WymiarKraweznika w = WstawKraweznikDomyslny(false, opis, p.x, p.z, p.strona);
    SCOPED_TRACE(std::string(1, p.litera) + " " + std::to_string(p.strona));
    EXPECT_EQ(w.Szerokosc, p.szer);
    EXPECT_EQ(w.Wysokosc, p.wys);
    ASSERT_EQ(ElementyOpis2.size(), 1u);
    ASSERT_EQ(TrojkatyOpis.size(), 1u);
    const OdcinekOpis& s = ElementyOpis2[0];
    EXPECT_NEAR(s.X1, p.xa, kEps);
    EXPECT_NEAR(s.X2, p.xb, kEps);
    EXPECT_NEAR(s.Y1, p.dol, kEps);
    EXPECT_NEAR(s.Y2, p.dol, kEps);
    const TrojkatOpis& t = TrojkatyOpis[0];
    EXPECT_NEAR(t.X1, p.xa, kEps);
    EXPECT_NEAR(t.X2, p.xb, kEps);
    EXPECT_NEAR(t.Y1, p.gora, kEps);
    EXPECT_NEAR(t.X3, p.x3, kEps);
    EXPECT_NEAR(t.Y3, p.y3, kEps);
    EXPECT_EQ(t.Typ.Litera, p.litera);
    EXPECT_FALSE(t.KoniecL || t.KoniecP);
  }
}

TEST_F(Normalna, LevelOnALineAndSimpleLayerBottom) {
  EXPECT_NEAR(RzednaNaOdcinku(0.0, 1.0, 2.0, 2.0, 4.0), 3.0, 1e-12);     // extrapolated
  EXPECT_NEAR(RzednaNaOdcinku(1.0, 1.0, 1.0005, 3.0, 50.0), 2.0, 1e-12);  // near-vertical
  TypNawierzchniKrawedzie opis;
  opis.Litera = 'H';
  const TOdcinek s = WarstwaProsta(false, 1.0, 2.0, 3.0, 1.0, 0.004, 0, opis);
  EXPECT_NEAR(s.y1, 1.996, 1e-12);
  EXPECT_NEAR(s.y2, 0.996, 1e-12);
  EXPECT_DOUBLE_EQ(s.x1, 1.0);
  EXPECT_DOUBLE_EQ(s.x2, 3.0);
}

TEST_F(Normalna, LetterStylesSetTheDxfLayerAndColour) {
  DomyslneWarstwyDXF_PP();
  auto& t = NazwyWarstwyDXF_PP;
  t.Prefiks = "X_";
  // Distinct colours per entry so that the one taken shows.
  for (size_t i = 0; i < t.Kolory.size(); ++i) t.Kolory[i] = static_cast<int32_t>(i + 1);
  auto kolor = [&](const char* nazwa) {
    for (size_t i = 0; i < t.Nazwy.size(); ++i)
      if (t.Nazwy[i] == nazwa) return t.Kolory[i < static_cast<size_t>(wprBloki) ? i : i - 1];
    return -1;
  };
  struct Przypadek {
    char litera;
    const char* warstwa;
    const char* kolorZ;
  };
  const Przypadek tab[] = {
      {'H', "pHumusProj", "pHumusProj"},     {'N', "pAsfBetProj", "pAsfBetProj"},
      {'D', "pAsfBetProj", "pAsfBetProj"},   {'B', "pBetonProj", "pAsfBetProj"},
      {'C', "pChodnikProj", "pChodnikProj"}, {'K', "pKrawProj", "pAsfBetProj"},
      {'O', "pObrzezeProj", "pObrzezeProj"}, {'P', "pPoboczeProj", "pPoboczeProj"},
      {'S', "pSciekProj", "pSciekProj"},     {'n', "pHumusProj", "pHumusProj"},
      {'X', "pHumusProj", "pHumusProj"},
  };
  for (const Przypadek& p : tab) {
    WarstwaDXF.clear();
    KolorDXF = -7;
    UstawWarstwe(p.litera);
    EXPECT_EQ(WarstwaDXF, std::string("X_") + p.warstwa) << p.litera;
    EXPECT_EQ(KolorDXF, kolor(p.kolorZ)) << p.litera;
  }
  DomyslneWarstwyDXF_PP();
}

// ---- pavement under an element ------------------------------------------------------------

TEST_F(Normalna, StepsAndBevelsWidenTheLowerLayers) {
  struct Przypadek {
    bool lewa, prawa;
    double skos;
  };
  const Przypadek tab[] = {{false, false, 1.0}, {false, true, 0.0}, {false, true, 1.0},
                           {true, true, 1.0}};
  for (const Przypadek& p : tab) {
    Katalog(p.skos);
    const TOdcinek spod = WarstwyElementu(p.lewa, p.prawa, 0, true, false, 0.0f, 0.0f, 3.0f, 0.0f);
    // Widths computed here: layer 2 starts 0.05 further out at each marked end, its bottom a
    // further 0.08 x bevel.
    const double gora2 = 3.0 + (p.lewa ? 0.05 : 0.0) + (p.prawa ? 0.05 : 0.0);
    const double dol2 = gora2 + ((p.lewa ? 0.08 : 0.0) + (p.prawa ? 0.08 : 0.0)) * p.skos;
    SCOPED_TRACE(std::to_string(p.lewa) + std::to_string(p.prawa) + " " + std::to_string(p.skos));
    EXPECT_NEAR(Pole("A"), 3.0 * 0.04, kEps);
    EXPECT_NEAR(Pole("B"), (gora2 + dol2) / 2.0 * 0.08, kEps);
    EXPECT_NEAR(Szerokosc("B"), (gora2 + dol2) / 2.0, kEps);
    EXPECT_NEAR(spod.x1, -(p.lewa ? 0.05 + 0.08 * p.skos : 0.0), kEps);
    EXPECT_NEAR(spod.x2, 3.0 + (p.prawa ? 0.05 + 0.08 * p.skos : 0.0), kEps);
    EXPECT_NEAR(spod.y1, -0.12, kEps);
  }
}

TEST_F(Normalna, SlopedElementLayersFollowTheTopLine) {
  Katalog(0.0, 0.0);
  const TOdcinek spod = WarstwyElementu(false, false, 0, true, false, 0.0f, 1.0f, 2.0f, 0.96f);
  EXPECT_NEAR(spod.y1, 1.0 - 0.12, kEps);
  EXPECT_NEAR(spod.y2, 0.96 - 0.12, kEps);
  EXPECT_NEAR(Pole("A") + Pole("B"), 2.0 * 0.12, kEps);
  // No layers: nothing built, a zero bottom.
  KatalogNawierzchni[0].IloscWarstw = 0;
  const TOdcinek zero = WarstwyElementu(true, true, 0, true, false, 0.0f, 1.0f, 2.0f, 0.96f);
  EXPECT_EQ(zero.x1, 0.0);
  EXPECT_EQ(zero.x2, 0.0);
  EXPECT_EQ(WarstwyElementu(true, true, 7, true, false, 0.0f, 1.0f, 2.0f, 0.96f).x2, 0.0);
}

TEST_F(Normalna, LayerEndsAtTheKerbOutline) {
  Katalog();
  // A kerb face at x 2.0 from above the top down below the structure, then its foot out.
  ObrysP = {{2.0, 0.5}, {2.0, -0.3}, {2.5, -0.3}};
  const TOdcinek spod = WarstwyElementu(false, true, 0, true, false, 0.0f, 0.0f, 3.0f, 0.0f);
  EXPECT_NEAR(spod.x1, 0.0, kEps);
  EXPECT_NEAR(spod.x2, 2.0, kEps);  // cut at the kerb face
  EXPECT_NEAR(spod.y2, -0.12, kEps);
  // The sums take the uncut layers.
  EXPECT_NEAR(Pole("A"), 3.0 * 0.04, kEps);
}

TEST_F(Normalna, OverlayOverExistingPavement) {
  Katalog(0.0, 0.0);
  // Existing pavement "N" from 0 to 2, humus from 2 to 6.
  TerenMakro[0] = {-1.0f, 0.0f, {0.0f, 'H', -1}};
  TerenMakro[1] = {0.0f, 0.0f, {0.3f, 'N', -1}};
  TerenMakro[2] = {2.0f, 0.0f, {0.2f, 'H', -1}};
  TerenMakro[3] = {6.0f, 0.0f, {0.0f, ' ', -1}};
  IloscTerenMakro = 4;
  EXPECT_TRUE(JestIstniejacaN(1.0f, 4.0f));
  EXPECT_FALSE(JestIstniejacaN(2.5f, 4.0f));
  EXPECT_FALSE(JestIstniejacaN(1.0f, 7.0f));  // right end beyond the terrain
  WarstwyNaIstniejacej(false, false, 0, true, false, 1.0f, 0.0f, 4.0f, 0.0f);
  // Overlay (both courses) over 1..2, the full structure over 2..4.
  EXPECT_NEAR(Pole("A"), 3.0 * 0.04, kEps);
  EXPECT_NEAR(Pole("B"), 3.0 * 0.08, kEps);
  SumyMaterialow = {{"A", 0, 0}, {"B", 0, 0}};
  // A one-layer pavement lays one overlay course only.
  KatalogNawierzchni[0].IloscWarstw = 1;
  WarstwyNakladki(false, true, 0, 0.0f, 0.0f, 2.0f, 0.0f);
  EXPECT_NEAR(Pole("A"), 2.0 * 0.04, kEps);
  EXPECT_NEAR(Pole("B"), 0.0, kEps);
}

// ---- the walk of the templates ------------------------------------------------------------

struct Wiersz {
  const char* d;
  const char* s;
  const char* w;
};

void Szablon(WierszeParametrow& t, std::initializer_list<Wiersz> w) {
  t = WierszeParametrow{};
  size_t i = 0;
  for (const Wiersz& r : w) t[i++] = {r.d, r.s, r.w};
}

struct Odcinek {
  double x1, y1, x2, y2;
};

void Uruchom(int32_t nr) {
  WyczyscElementyOpis();
  TerenMakroZTerenu(nr);
  NormalnaStronaL(nr, false, 100.0, false);
  NormalnaStronaP(nr, false, 100.0, false);
}

TEST_F(Normalna, TemplateRowsTable) {
  // Ditch profiles: XY 1 (left) at 98.0, XY 2 (right) at 98.5.
  PortyPP().RzednaNiweletyXYNr = [](int32_t i, WynikRzednej& w, double) {
    w.Poprawna = i == 0 || i == 1;
    w.Rzedna = i == 0 ? 98.0 : 98.5;
  };
  PortyPP().PoszerzenieL = [](float) { return -0.5f; };
  PortyPP().SpadekPoprzeczny = [](float, float& l, float& p) {
    l = 2.0f;
    p = -3.0f;
  };
  struct Przypadek {
    const char* nazwa;
    std::vector<Wiersz> lewa, prawa;
    std::vector<Odcinek> gory;  // expected top lines, left to right
  };
  const std::vector<Przypadek> tab = {
      {"R row on a 1:2 ditch", {}, {{"R", "1:2", ""}}, {{0.0, 100.0, 3.0, 98.5}}},
      {"short K step", {}, {{"0.003", "0.15K", ""}, {"2", "0%", ""}},
       {{0.0, 100.15, 2.0, 100.15}}},
      {"short k step (the slope reads upper-cased)", {}, {{"0.003", "0.15k", ""}, {"2", "0%", ""}},
       {{0.0, 100.15, 2.0, 100.15}}},
      {"K step in a row 0.005 long", {}, {{"0.005", "0.15K", ""}, {"2", "0%", ""}},
       {{0.0, 100.0, 2.0, 100.0}}},
      {"T without terrain", {}, {{"T", "1:1.5", ""}, {"2", "0%", ""}}, {{0.0, 100.0, 2.0, 100.0}}},
      {"empty templates", {}, {}, {}},
      {"left route width and fall", {{"odlTG", "spTG", ""}}, {{"odlTG", "spTG", ""}},
       {{-3.5, 99.93, 0.0, 100.0}, {0.0, 100.0, 3.0, 99.91}}},
      {"default kerbs", {{"3", "0%", ""}, {"0", "0", "K"}, {"1", "0%", ""}},
       {{"3", "0%", ""}, {"0", "0", "K"}, {"1", "0%", ""}},
       {{-4.25, 100.1, -3.25, 100.1}, {-3.25, 100.1, -3.0, 100.1}, {-3.0, 100.0, 0.0, 100.0},
        {0.0, 100.0, 3.0, 100.0}, {3.0, 100.1, 3.25, 100.1}, {3.25, 100.1, 4.25, 100.1}}},
      {"slope 0 on a ditch row", {}, {{"R", "0", ""}, {"1", "0%", ""}},
       {{0.0, 100.0, 1.0, 100.0}}},
  };
  for (const Przypadek& p : tab) {
    SCOPED_TRACE(p.nazwa);
    TabelaPP.clear();
    const int32_t nr = DodajPrzekroj(10.0);
    DanePrzekroju& s = TabelaPP[static_cast<size_t>(nr)];
    s.DnoRowuL.Poprawna = s.DnoRowuP.Poprawna = true;
    WierszeParametrow l, r;
    for (size_t i = 0; i < p.lewa.size(); ++i) l[i] = {p.lewa[i].d, p.lewa[i].s, p.lewa[i].w};
    for (size_t i = 0; i < p.prawa.size(); ++i) r[i] = {p.prawa[i].d, p.prawa[i].s, p.prawa[i].w};
    s.NormalnaL = l;
    s.NormalnaP = r;
    Uruchom(nr);
    ASSERT_EQ(TrojkatyOpis.size(), p.gory.size());
    EXPECT_EQ(ElementyOpis2.size(), p.gory.size());
    for (size_t i = 0; i < p.gory.size(); ++i) {
      EXPECT_NEAR(TrojkatyOpis[i].X1, p.gory[i].x1, 1e-4) << i;
      EXPECT_NEAR(TrojkatyOpis[i].Y1, p.gory[i].y1, 1e-4) << i;
      EXPECT_NEAR(TrojkatyOpis[i].X2, p.gory[i].x2, 1e-4) << i;
      EXPECT_NEAR(TrojkatyOpis[i].Y2, p.gory[i].y2, 1e-4) << i;
    }
    const DanePrzekroju& w = TabelaPP[static_cast<size_t>(nr)];
    if (std::string(p.nazwa) == "R row on a 1:2 ditch") {
      EXPECT_TRUE(w.DnoRowuP.Poprawna);
      EXPECT_NEAR(w.DnoRowuP.Pik, 3.0, 1e-4);
      EXPECT_NEAR(w.DnoRowuP.Rzedna, 98.5, 1e-4);
    }
    if (std::string(p.nazwa) == "empty templates") {
      EXPECT_FALSE(w.DnoRowuL.Poprawna);
      EXPECT_FALSE(w.DnoRowuP.Poprawna);
    }
  }
  // The ditch row with slope 0 is logged.
  bool zalogowano = false;
  for (const auto& k : KomunikatyPrzekroje)
    if (k.Tekst.find("Spadek 0") != std::string::npos) zalogowano = true;
  EXPECT_TRUE(zalogowano);
}

// A capital T in the slope text aims at the terrain at the element's far end; a small t is no
// marker (the slope text then reads as no fall).
TEST_F(Normalna, CapitalTInTheSlopeAimsAtTheTerrain) {
  for (const auto& [spadek, z] : {std::pair<const char*, double>{"T", 99.0}, {"t", 100.0}}) {
    TabelaPP.clear();
    const int32_t nr = DodajPrzekroj(0.0);
    UstawListe(TabelaPP[0].Teren, {{-10.0f, 99.0f}, {10.0f, 99.0f}});
    Szablon(TabelaPP[0].NormalnaP, {{"2", spadek, ""}});
    Uruchom(nr);
    ASSERT_EQ(TrojkatyOpis.size(), 1u) << spadek;
    EXPECT_NEAR(TrojkatyOpis[0].Y2, z, 1e-5) << spadek;
  }
}

// Any distance text with a capital T is a slope to the terrain, as the reader lets it open: a 1:2
// fall from 100 m meets a level terrain at 99 m 2 m out. A small t is no code: a row of no length,
// which places nothing.
TEST_F(Normalna, DistanceWithCapitalTSlopesToTheTerrain) {
  struct Przypadek {
    const char* dlugosc;
    size_t elementy;
  };
  for (const Przypadek& p : {Przypadek{"T", 1}, {"3,5T", 1}, {"TR", 1}, {"ODLTG", 1}, {"t", 0}}) {
    TabelaPP.clear();
    const int32_t nr = DodajPrzekroj(0.0);
    UstawListe(TabelaPP[0].Teren, {{-30.0f, 99.0f}, {30.0f, 99.0f}});
    Szablon(TabelaPP[0].NormalnaP, {{p.dlugosc, "1:2", ""}});
    Uruchom(nr);
    ASSERT_EQ(TrojkatyOpis.size(), p.elementy) << p.dlugosc;
    if (p.elementy == 0) continue;
    EXPECT_NEAR(TrojkatyOpis[0].X1, 0.0, 1e-4) << p.dlugosc;
    EXPECT_NEAR(TrojkatyOpis[0].Y1, 100.0, 1e-4) << p.dlugosc;
    EXPECT_NEAR(TrojkatyOpis[0].X2, 2.0, 1e-4) << p.dlugosc;
    EXPECT_NEAR(TrojkatyOpis[0].Y2, 99.0, 1e-4) << p.dlugosc;
  }
}

TEST_F(Normalna, AFullTemplateIsReadToItsLastRowAndLogged) {
  const int32_t nr = DodajPrzekroj(0.0);
  for (size_t i = 0; i < static_cast<size_t>(MaxWierszyPolowki); ++i)
    TabelaPP[0].NormalnaP[i] = {"0.1", "0%", ""};
  Uruchom(nr);
  ASSERT_EQ(TrojkatyOpis.size(), static_cast<size_t>(MaxWierszyPolowki));
  EXPECT_NEAR(TrojkatyOpis.back().X2, 0.1 * MaxWierszyPolowki, 1e-4);
  bool zalogowano = false;
  for (const auto& k : KomunikatyPrzekroje)
    if (k.Tekst.find("wypełnione wszystkie 51") != std::string::npos) zalogowano = true;
  EXPECT_TRUE(zalogowano);
}

TEST_F(Normalna, SlopeToTerrainTakesTheRisingCrossing) {
  const int32_t nr = DodajPrzekroj(0.0);
  // Terrain in a cut: 1.0 above the grade level on the right, falling 1.0 below far out.
  UstawListe(TabelaPP[0].Teren, {{-10.0f, 99.0f}, {4.0f, 101.0f}, {20.0f, 101.0f}});
  TerenMakroZTerenu(nr);
  const WynikSkarpy w = SkarpaDoTerenu(1, 2.0, 100.0, 0.5);
  ASSERT_TRUE(w.Znaleziono);
  // The rising line z = 100 + 0.5 (x - 2) meets the level terrain 101 at x = 4.
  EXPECT_NEAR(w.x, 4.0, 1e-6);
  EXPECT_NEAR(w.z, 101.0, 1e-6);
  // Leftwards the falling line misses the terrain; the rising one z = 101 - 0.5 x meets the
  // terrain line z = 99 + (x + 10) / 7 at x = 8 / 9.
  const WynikSkarpy l = SkarpaDoTerenu(0, 2.0, 100.0, 0.5);
  ASSERT_TRUE(l.Znaleziono);
  EXPECT_NEAR(l.x, 8.0 / 9.0, 1e-6);
  EXPECT_NEAR(l.z, 101.0 - 4.0 / 9.0, 1e-6);
  TerenMakro[0] = {};
  IloscTerenMakro = 1;
  EXPECT_FALSE(SkarpaDoTerenu(1, 2.0, 100.0, 0.5).Znaleziono);
}

TEST_F(Normalna, CatalogueKerbCutsTheCarriagewayLayers) {
  Katalog(0.0, 5.0);
  DaneKraweznika k;
  k.Typ = 'K';
  k.Numer = 1;
  k.ks1 = 4; k.ks2 = 11; k.kh1 = 12; k.kh2 = 18; k.dy = 12;
  k.ls1 = 5; k.ls2 = 10; k.lh2 = 10; k.lh12 = 10; k.ph1 = 5;
  k.SzerokoscLawa = k.SzerokoscPods = 15;
  KatalogKraweznikow = {k};
  IloscKraweznikow = 1;
  const int32_t nr = DodajPrzekroj(0.0);
  Szablon(TabelaPP[0].NormalnaP, {{"3", "0%", "N1P"}, {"0", "0", "K1"}, {"2", "0%", ""}});
  WyczyscElementyOpis();
  TerenMakroZTerenu(nr);
  NormalnaStronaL(nr, false, 100.0, true);
  NormalnaStronaP(nr, false, 100.0, true);
  ASSERT_EQ(TrojkatyOpis.size(), 3u);
  // The carriageway's right end is marked: it steps out toward the kerb and is cut by its face.
  EXPECT_TRUE(TrojkatyOpis[0].KoniecP);
  EXPECT_FALSE(TrojkatyOpis[0].KoniecL);
  const OdcinekOpis& spod = ElementyOpis2[0];
  EXPECT_NEAR(spod.X1, 0.0, 1e-6);
  EXPECT_LT(spod.X2, 3.0 + 0.05 + 1e-6);
  EXPECT_NEAR(spod.Y1, 100.0 - 0.12, 1e-5);
  // The kerb: catalogue width 15 cm and 12 cm above the carriageway.
  EXPECT_EQ(TrojkatyOpis[1].Typ.Litera, 'K');
  EXPECT_NEAR(TrojkatyOpis[2].X1, 3.15, 1e-5);
  EXPECT_NEAR(TrojkatyOpis[2].Y1, 100.12, 1e-5);
}

}  // namespace
}  // namespace tarvo2
