// The view redraw: sheet mode with header and footer, the paper, neighbours, print and DXF jobs.
#include <gtest/gtest.h>

#include <cmath>

#include "../route/dxf_czytnik.h"
#include "tarvo2/sections/ekran_pp.h"
#include "wspolne.h"

namespace tarvo2::test {
namespace {

using plat::CallKind;

class WidokArkuszaPP : public ::testing::Test {
 protected:
  void SetUp() override {
    NowyWidok(&ekran);
    EkranPPPorty() = TEkranPPPorty{};
    // Sections are taken as computed: the sheet redraw clears the flag, so the computation
    // runs; give it flat design data through the default hooks.
    PortyPP().RzednaNiweletyGlownej = [](WynikRzednej& w, double pik) {
      w.Poprawna = true;
      w.Pik = pik;
      w.Rzedna = 100.0;
    };
  }
  plat::RecordingCanvas ekran{800, 600};
};

TEST_F(WidokArkuszaPP, FooterNumberWithTheFirstSheetNumber) {
  wlPPWidok.PoprawkaNR = 5.0f;
  WidokPP.Stop[2] = "Arkusz #nr# z 9, #nr#";
  WidokPP.NrArkuszaPP = 0;
  EXPECT_EQ(TekstNumeruArkusza(), "Arkusz 5 z 9, #nr#");
  WidokPP.NrArkuszaPP = 2;
  EXPECT_EQ(TekstNumeruArkusza(), "Arkusz 7 z 9, #nr#");
  WidokPP.Stop[2] = "bez numeru";
  EXPECT_EQ(TekstNumeruArkusza(), "bez numeru");
}

TEST_F(WidokArkuszaPP, HeaderLinesOneCentimetreHigh) {
  WidokPP.HFontNagl = -24;
  WidokPP.WyrownanieNagl = 1;
  WidokPP.Nagl = {"Jeden", "Dwa", "Trzy"};
  WidokPP.WysokoscArkusza = 29.7;
  OpisArkusza();
  const auto t = ekran.CallsOf(CallKind::TextOut);
  ASSERT_EQ(t.size(), 3u);
  const double ys[] = {29.7 - 1.2, 29.7 - 2.4, 29.7 - 3.6};
  for (size_t n = 0; n < 3; ++n) {
    EXPECT_EQ(t[n].font.height, 120);  // 1 cm at 100 px per cm
    EXPECT_EQ(t[n].points[0], (plat::Point{EkX(1.0), EkY(ys[n]) - 120})) << n;
  }
}

TEST_F(WidokArkuszaPP, SingleSectionWithoutPaper) {
  WidokPP.Grafiki = 0;
  DodajSekcje(100, 6, 8, {{-5, 102}, {5, 103}}, {});
  EkranPPPorty().SzerokoscPola = 640;
  EkranPPPorty().WysokoscPola = 480;
  int kopie = 0;
  EkranPPPorty().KopiujNaEkran = [&kopie] { ++kopie; };
  PrzerysujPP();
  EXPECT_EQ(WidokPP.PolSzerokoscEkranu, 320.0);
  EXPECT_EQ(kopie, 1);
  const auto r = ekran.CallsOf(CallKind::Rectangle);
  ASSERT_EQ(r.size(), 1u);  // the background only
  EXPECT_EQ(r[0].brush.color, kPP.kTlo);
  for (const auto& t : ekran.CallsOf(CallKind::TextOut)) EXPECT_EQ(t.text.find("Wymiary"), std::string::npos);
}

TEST_F(WidokArkuszaPP, SheetOfThreeSectionsToDxf) {
  WidokPP.LPomoc = 0;
  WidokPP.Tab = 0;
  WidokPP.TrybArkuszaPP = true;
  DodajSekcje(100, 6, 8, {{-5, 102}, {5, 103}}, {});
  DodajSekcje(120, 6, 16, {{-6, 104}, {6, 104.5f}}, {});
  DodajSekcje(140, 6, 24, {{-4, 99}, {4, 98.5f}}, {});
  DodajSekcje(160, 6, 8, {{-4, 99}, {4, 98.5f}}, {}, 1);  // on the second sheet
  const std::string plik = TymczasowyPlik("ekran_pp_test_arkusz.dxf");
  std::string blad;
  ASSERT_TRUE(EksportDxfPP(plik, blad)) << blad;
  EXPECT_EQ(WidokPP.WyjscieDxfPP, 0);
  const PlikDXF d = CzytajDXF(plik);
  ASSERT_TRUE(d.ok) << d.blad;
  size_t ramka = 0, teren = 0;
  for (const EncjaDXF& e : d.encje) {
    if (e.warstwa == "PP_rRamkaGrubo") ++ramka;
    if (e.warstwa == "PP__TEREN") {
      ++teren;
    }
    EXPECT_EQ(e.tekst.find("Wymiary"), std::string::npos);
  }
  EXPECT_EQ(ramka, 8u);  // one border per sheet
  EXPECT_EQ(teren, 4u);
  // The fourth section lies on sheet 1: its terrain line is lowered by two sheet steps.
  const double dy = 29.7 + 5.0;
  const DanePrzekroju& s = TabelaPP[3];
  bool znaleziony = false;
  for (const EncjaDXF& e : d.encje) {
    if (e.warstwa == "PP__TEREN" &&
        std::fabs(e.liczby.at(20) - ((99.0 - s.PoziomPorownawczy) + 8.0 - 2 * dy)) < 1e-5) {
      znaleziony = true;
    }
  }
  EXPECT_TRUE(znaleziony);
  std::filesystem::remove(plik);
}

TEST_F(WidokArkuszaPP, NeighboursAtTheEnds) {
  WidokPP.Poprzed = WidokPP.Nastep = WidokPP.Nastep2 = 1;
  WidokPP.WspAkso = 2.0f;
  for (int i = 0; i < 3; ++i) {
    DodajSekcje(100 + 20 * i, 6, 8, {{-5, 102}, {5, 103}}, {});
    RysPrzekroje.UstawUkladPrzekroju(i);
  }
  NrBiezacegoPP = 2;
  ekran.ClearCalls();
  PrzekrojeSasiednie();
  for (const auto& t : ekran.CallsOf(CallKind::TextOut)) (void)t;
  // Only the previous section takes part: the backdrop spans from the current one (dF = 0)
  // to the previous one shifted by 20 * 2 * 0.707 cm down and left.
  const auto p = ekran.CallsOf(CallKind::Polygon);
  ASSERT_EQ(p.size(), 1u);
  const double k = 2.0 * 0.707;
  const double y0 = 8.0;
  EXPECT_EQ(p[0].points[0], (plat::Point{EkX(6 - 20 * k), EkY(y0 - 20 * k)}));
  EXPECT_EQ(p[0].points[1], (plat::Point{EkX(6), EkY(y0)}));
}

}  // namespace
}  // namespace tarvo2::test
