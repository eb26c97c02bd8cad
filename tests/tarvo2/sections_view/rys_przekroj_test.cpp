// Drawing of one cross-section: layout and datum level, the drawing order, the terrain and
// design lines against an independent transform, header texts and DXF of several sections.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../route/dxf_czytnik.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/dxf/dxf_writer.h"
#include "tarvo2/sections/obl_pp.h"
#include "wspolne.h"

namespace tarvo2::test {
namespace {

using plat::CallKind;

// Draws whole cross-sections and checks where their parts land. DodajSekcje puts a section into
// the global TabelaPP, UstawUkladPrzekroju works out its datum level, box and sheet frame, and
// RysujPrzekroj then draws with that frame. The layout therefore has to be run again after a
// change of section or of a switch that affects the box. Results are read from the section record,
// from the calls recorded on the screen canvas or from a DXF file read back.
class RysunekPP : public ::testing::Test {
 protected:
  void SetUp() override { NowyWidok(&ekran); }
  plat::RecordingCanvas ekran{800, 600};
};

// Vertical scale in sheet centimetres per metre (1.0 is 1:100), the lowest terrain level, and the
// datum expected for them.
struct PrzypadekPoziomu {
  float skalaPion;
  float najnizsza;
  int32_t poziom;
};

// The datums agree with the lowest level less 3 cm of sheet, truncated toward zero. At scale 2
// that is 101.37 - 1.5 = 99.87, so 99; for -0.4 it is -3.4, so -3 and not -4.
TEST_F(RysunekPP, DatumLevel) {
  const PrzypadekPoziomu przypadki[] = {
      {1.0f, 101.37f, 98}, {2.0f, 101.37f, 99}, {1.0f, -0.4f, -3}, {0.5f, 10.0f, 4},
      {0.0f, 101.37f, 98},  // a damaged scale falls back to 1:100
  };
  for (const auto& p : przypadki) {
    // The loop reads entry 0, so the section of the previous case has to go first.
    TabelaPP.clear();
    WidokPP.SkalaPion = p.skalaPion;
    const int32_t nr = DodajSekcje(100, 6, 8, {{-5, p.najnizsza + 1}, {0, p.najnizsza}, {5, p.najnizsza + 0.5f}}, {});
    RysPrzekroje.UstawUkladPrzekroju(nr);
    EXPECT_EQ(TabelaPP[0].PoziomPorownawczy, p.poziom) << p.najnizsza << " 1:" << p.skalaPion;
    EXPECT_EQ(RysPrzekroje.PoziomPorownawczy, p.poziom);
  }
  WidokPP.SkalaPion = 1.0f;
  TabelaPP.clear();
  DodajSekcje(100, 6, 8, {{-5, 102.0f}, {0, 101.37f}, {5, 101.8f}}, {});
  RysPrzekroje.UstawUkladPrzekroju(0);
  // The datum level lies on the section's sheet y of 8 and the leftmost offset on its sheet x of
  // 6; one metre is one centimetre from there.
  EXPECT_NEAR(RysPrzekroje.RzednaNaY(98), 8.0, 1e-9);
  EXPECT_NEAR(RysPrzekroje.RzednaNaY(101.37f), 8.0 + 3.37, 1e-5);
  EXPECT_NEAR(RysPrzekroje.OdcNaX(-5), 6.0, 1e-9);
}

TEST_F(RysunekPP, DrawingBox) {
  WidokPP.LegendaArk = 0;  // no sheet legend: the box is the section's own (see the legend test)
  const int32_t nr = DodajSekcje(100, 6, 8, {{-5, 102}, {0, 101}, {5, 103}}, {{-3, 102.5f}, {3, 102.5f}});
  // Three rows are on, each 1 cm high, so the box reaches down to 8 - 3 = 5.
  wlPP.rTabWiersze = {1, 0, 0, 0, 1, 1};
  RysPrzekroje.UstawUkladPrzekroju(nr);
  const DanePrzekroju& s = TabelaPP[0];
  // The left side keeps 4 cm for the row titles and a 0.5 margin, giving 1.5. With the right edge
  // at 16.5 the width is 15, and from 5 up to 13 the height is 8.
  EXPECT_NEAR(s.ArkuszMinX, 6 - 4.0 - 0.5, 1e-6);
  EXPECT_NEAR(s.ArkuszMaxX, 6 + 10 + 0.5, 1e-6);
  EXPECT_NEAR(s.ArkuszMaxY, 8 + (103 - 98), 1e-6);
  EXPECT_NEAR(s.ArkuszMinY, 8 - 3 * 1.0, 1e-6);
  EXPECT_NEAR(s.WysokoscRysunku, 8.0, 1e-5);
  EXPECT_NEAR(s.SzerokoscRysunku, 15.0, 1e-5);
  // Kept as the base for the switch changes below, which add up because the earlier ones stay on.
  const float h0 = s.WysokoscRysunku;
  WidokPP.RoznicePT = 1;
  RysPrzekroje.UstawUkladPrzekroju(nr);
  EXPECT_NEAR(TabelaPP[0].WysokoscRysunku, h0 + 0.9f, 1e-5);
  // The design row carried out: one row more above the section, one row less under it.
  WidokPP.rWyniesProj = 1;
  RysPrzekroje.UstawUkladPrzekroju(nr);
  EXPECT_NEAR(TabelaPP[0].WysokoscRysunku, h0 + 0.9f, 1e-5);
  EXPECT_NEAR(TabelaPP[0].ArkuszMinY, 8 - 2 * 1.0, 1e-6);
  EXPECT_EQ(LiczbaWierszyTabeliPP(), 2);
  wlPP.rTabWiersze = {1, 1, 1, 1, 1, 1};
  EXPECT_EQ(LiczbaWierszyTabeliPP(), 5);  // the base-course row counts, the carried one not
  WidokPP.rWyniesFrez = WidokPP.rWyniesKons = 1;
  // Six rows are on and three of them are carried out, which leaves three under the datum line.
  EXPECT_EQ(LiczbaWierszyTabeliPP(), 3);
  // The design row is the one row switched on, and it is carried out, so nothing is left to count.
  wlPP.rTabWiersze = {1, 0, 0, 0, 0, 0};
  EXPECT_EQ(LiczbaWierszyTabeliPP(), 0);
  WidokPP.rWyniesProj = WidokPP.rWyniesFrez = WidokPP.rWyniesKons = 0;
  // A new project shows the design, construction, terrain and distance rows.
  ZmienneProg.NowyProjekt();
  EXPECT_EQ(wlPP.rTabWiersze, (std::array<uint8_t, 6>{1, 0, 0, 1, 1, 1}));
  EXPECT_EQ(LiczbaWierszyTabeliPP(), 4);
}

// Hooks that merely write their name to a log replace the real drawing steps, so the log shows the
// order in which RysujPrzekroj calls them.
TEST_F(RysunekPP, StepsInTheirOrder) {
  std::vector<std::string> log;
  // Builds a hook for a given name. The name is held as a pointer, which is enough because the
  // callers pass string literals.
  auto krok = [&log](const char* n) { return [&log, n](int32_t) { log.push_back(n); }; };
  TDodatkiRysunkuPP& d = DodatkiRysunkuPP();
  d.Grafiki = krok("Grafiki");
  d.PoziomyDN = krok("PoziomyDN");
  d.BlokiPrzekroju = krok("BlokiPrzekroju");
  d.NawierzchnieProj = krok("NawierzchnieProj");
  d.MakroPrzekroju = krok("MakroPrzekroju");
  d.OpisyMakro = krok("OpisyMakro");
  d.ObrysWarstwyIstn = [&log](int32_t, int32_t) { log.push_back("ObrysIstn"); };
  d.ObrysWarstwyProj = [&log](int32_t, int32_t) { log.push_back("ObrysProj"); };
  d.Tabela = krok("Tabela");
  d.RoznicePT = krok("RoznicePT");
  d.Spadki = krok("Spadki");
  d.SpadkiSkarpy = krok("SpadkiSkarpy");
  d.RzednaGNiw = krok("RzednaGNiw");
  d.TrasaSpadSzer = krok("TrasaSpadSzer");
  d.RoznicaTeren0 = krok("RoznicaTeren0");
  d.RzedneRowy = krok("RzedneRowy");
  d.BlokiNaRysunku = krok("BlokiNaRysunku");
  d.PrzecieciaMapy = krok("PrzecieciaMapy");
  // This hook answers a question instead of drawing, so it leaves no entry in the log.
  d.TrasaObliczona = [] { return true; };
  TWidokPrzekrojow& v = WidokPP;
  // These steps are optional and need their switches on to appear in the log.
  v.PoziomyDN = v.RoznicePT = v.Spadki = v.rSpadkiSkarpy = v.rRzednaGNiw = v.TrasaSpadSzer =
      v.rRoznicaTeren0 = v.rRzedneRowy = v.rPrMapa = 1;
  wlPP.rBloki = 1;
  const int32_t nr = DodajSekcje(100, 6, 8, {{-5, 102}, {5, 103}}, {{-3, 102.5f}, {3, 102.5f}});
  RysPrzekroje.UstawUkladPrzekroju(nr);
  RysPrzekroje.RysujPrzekroj(nr);
  const std::vector<std::string> oczekiwane = {
      "Grafiki", "PoziomyDN", "BlokiPrzekroju", "NawierzchnieProj", "ObrysIstn", "ObrysProj",
      "Tabela", "RoznicePT", "Spadki", "SpadkiSkarpy", "RzednaGNiw", "TrasaSpadSzer",
      "RoznicaTeren0", "RzedneRowy", "BlokiNaRysunku", "PrzecieciaMapy"};
  // Comparing the whole list catches a missing or repeated step as well as a swapped one.
  EXPECT_EQ(log, oczekiwane);
  log.clear();
  // In this mode MakroPrzekroju takes the place of NawierzchnieProj, and OpisyMakro that of the
  // design outline.
  wlPP.Normalna = 1;
  RysPrzekroje.RysujPrzekroj(nr);
  ASSERT_GE(log.size(), 5u);
  EXPECT_EQ(log[3], "MakroPrzekroju");
  EXPECT_EQ(log[5], "OpisyMakro");  // after the terrain outline, instead of the design line
}

TEST_F(RysunekPP, TerrainAndDesignLinesAtTheirSheetPoints) {
  // Without the auxiliary lines the first recorded lines are the two terrain segments followed by
  // the design segment, which the indices below rely on.
  WidokPP.LPomoc = 0;
  const int32_t nr = DodajSekcje(100, 6, 8, {{-5, 102}, {0, 101.5f}, {5, 103}},
                                 {{-3, 102.5f}, {3, 102.25f}});
  RysPrzekroje.UstawUkladPrzekroju(nr);
  RysPrzekroje.RysujPrzekroj(nr);
  // Independent frame: x = (o + 5) * 1 + 6, y = (h - 98) * 1 + 8.
  auto X = [](double o) { return EkX((o + 5.0) + 6.0); };
  // The lowest level 101.5 gives the datum 98, so the terrain point (-5, 102) falls on sheet point
  // (6, 12).
  auto Y = [](double h) { return EkY((h - 98.0) + 8.0); };
  std::vector<std::vector<plat::Point>> odcinki;
  for (const auto& c : ekran.CallsOf(CallKind::LineTo)) odcinki.push_back(c.points);
  const std::vector<std::vector<plat::Point>> linie = {
      {{X(-5), Y(102)}, {X(0), Y(101.5)}}, {{X(0), Y(101.5)}, {X(5), Y(103)}},
      {{X(-3), Y(102.5)}, {X(3), Y(102.25)}}};
  // More lines may follow, so just the first three are compared.
  ASSERT_GE(odcinki.size(), 3u);
  for (size_t k = 0; k < 3; ++k) EXPECT_EQ(odcinki[k], linie[k]) << k;
  const auto l = ekran.CallsOf(CallKind::LineTo);
  EXPECT_EQ(l[0].pen.color, kPP.kTer);
  EXPECT_EQ(l[2].pen.color, WidokPP.kPrj);
}

TEST_F(RysunekPP, AuxiliaryLinesToTheBottomOfTheLayer) {
  WidokPP.RysujProj = 0;
  WidokPP.rLPomocSPOD = 1;
  const int32_t nr = DodajSekcje(100, 6, 8, {{-5, 102, 0.25f}, {0, 101.5f, 0.5f}, {5, 103, 0.1f}}, {});
  RysPrzekroje.UstawUkladPrzekroju(nr);
  ekran.ClearCalls();
  RysPrzekroje.LiniePomocnicze(nr);
  const auto l = ekran.CallsOf(CallKind::LineTo);
  ASSERT_EQ(l.size(), 3u);
  const double t[] = {0.25, 0.5, 0.5};  // own value, the larger of two, the previous one
  const double h[] = {102, 101.5, 103};
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(l[k].points[0].y, EkY((h[k] - t[k] - 98.0) + 8.0)) << k;
    // The lower end stops on the datum line, at sheet y = 8.
    EXPECT_EQ(l[k].points[1].y, EkY(8.0));
  }
}

TEST_F(RysunekPP, NoSectionsMessage) {
  // Minus one marks that there is no current section.
  NrBiezacegoPP = -1;
  RysPrzekroje.RysujPrzekroj(0);
  const auto t = ekran.CallsOf(CallKind::TextOut);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].text, "BRAK przekrojów!");
  // The message sits at a fixed pixel position and does not go through the sheet transform.
  EXPECT_EQ(t[0].points[0], (plat::Point{15, 10}));
  EXPECT_EQ(t[0].brush.color, kPP.kTlo);
}

TEST_F(RysunekPP, DxfOfThreeSectionsAndHeaderTexts) {
  WidokPP.LPomoc = 0;
  WidokPP.Tab = 0;
  // One centimetre covers 5 m across but 1 m upwards, so a mix-up of the two scales would show in
  // the coordinates.
  WidokPP.SkalaPoziom = 0.2f;  // 1:500 across, 1:100 up
  DodajSekcje(100, 6, 8, {{-5, 102}, {5, 103}}, {{-3, 102.5f}, {3, 102.5f}});
  DodajSekcje(120, 6, 16, {{-6, 104}, {6, 104.5f}}, {{-3, 104.75f}, {3, 104.75f}});
  DodajSekcje(140, 6, 24, {{-4, 99}, {4, 98.5f}}, {{-3, 99.25f}, {3, 99.5f}});
  const std::string plik = TymczasowyPlik("rys_pp_test_trzy.dxf");
  PPRysowanie.UstawKoloryDXF();
  ASSERT_TRUE(DXFNaglowek(plik));
  WidokPP.WyjscieDxfPP = 1;
  for (int32_t nr = 0; nr < 3; ++nr) {
    // The frame is shared, so each layout must come directly before the drawing of its section;
    // three layouts in a row would leave the last frame for all three.
    RysPrzekroje.UstawUkladPrzekroju(nr);
    RysPrzekroje.RysujPrzekroj(nr);
  }
  WidokPP.WyjscieDxfPP = 0;
  ASSERT_TRUE(DXFKoniec());
  const PlikDXF d = CzytajDXF(plik);
  ASSERT_TRUE(d.ok) << d.blad;
  const double dy = 29.7 + 5.0;
  size_t ileTeren = 0, ileProj = 0;
  for (const EncjaDXF& e : d.encje) {
    if (e.warstwa == "PP__TEREN") ++ileTeren;
    if (e.warstwa == "PP__PROJEKT") ++ileProj;
  }
  // Each section has two terrain points and two design points, so it adds one line to either
  // layer.
  EXPECT_EQ(ileTeren, 3u);
  EXPECT_EQ(ileProj, 3u);
  for (int32_t nr = 0; nr < 3; ++nr) {
    const DanePrzekroju& s = TabelaPP[static_cast<size_t>(nr)];
    const auto& t = s.Teren;
    const double minOdc = s.ZakresMinOdc;
    // Each section starts from its own smallest offset. In the first one, offset 5 gives (5 + 5) *
    // 0.2 + 6 = 8.
    auto X = [&](double o) { return (o - minOdc) * 0.2 + s.ArkuszX; };
    auto Y = [&](double h) { return (h - s.PoziomPorownawczy) * 1.0 + s.ArkuszY - dy; };
    bool znaleziony = false;
    for (const EncjaDXF& e : d.encje) {
      if (e.warstwa != "PP__TEREN") continue;
      // Points are counted from 1. Both ends must match in drawing direction, within 1e-5 because
      // the section stores floats.
      if (std::fabs(e.liczby.at(10) - X(t.Pkt[1].Odc)) < 1e-5 &&
          std::fabs(e.liczby.at(20) - Y(t.Pkt[1].Rze)) < 1e-5 &&
          std::fabs(e.liczby.at(11) - X(t.Pkt[2].Odc)) < 1e-5 &&
          std::fabs(e.liczby.at(21) - Y(t.Pkt[2].Rze)) < 1e-5) {
        znaleziony = true;
      }
    }
    EXPECT_TRUE(znaleziony) << nr;
  }
  // Header texts of the first section on the table layer: 0.5, 1.1 and 1.8 below the box top.
  std::vector<EncjaDXF> teksty;
  for (const EncjaDXF& e : d.encje) {
    // rfind with position 0 tests for a prefix without searching the rest of the string.
    if (e.typ == "TEXT" && e.tekst.rfind("Nr PP = ", 0) == 0) teksty.push_back(e);
    if (e.typ == "TEXT" && e.tekst.rfind("Skala", 0) == 0) {
      // The vertical scale comes first, then the horizontal one: 0.2 cm per metre is 1:500.
      EXPECT_EQ(e.tekst, "Skala 1:100/500");
    }
  }
  ASSERT_EQ(teksty.size(), 3u);
  // The printed number is the table index plus one.
  EXPECT_EQ(teksty[2].tekst, "Nr PP = 3");
  EXPECT_EQ(teksty[0].warstwa, "PP_rTabela");
  const double top = TabelaPP[0].ArkuszMaxY;
  // The text base is 1.8 below the box top, raised by 0.2 of the 0.5 text height and moved down
  // one sheet step.
  EXPECT_NEAR(teksty[0].liczby.at(20), top - 1.8 - dy + 0.2 * 0.5, 1e-5);
  EXPECT_NEAR(teksty[0].liczby.at(10), 6 - 0.5 - 4.0, 1e-5);
  std::filesystem::remove(plik);
}

}  // namespace
}  // namespace tarvo2::test
