// The vertex dialog's logic: what it shows for a vertex, what an apply stores (untouched boxes
// keep the stored values, nudges add to the stored coordinates, empty boxes mean "not given"),
// the change test, the clothoid range text, the step and the preview.
#include <gtest/gtest.h>

#include <cmath>

#include "common/platform/recording_canvas.h"
#include "common/text/numbers.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/route/plan_ekran.h"
#include "tarvo2/route/plan_rysuj.h"
#include "tarvo2/route/zalom_edycja.h"

namespace tarvo2 {
namespace {

class EdycjaZalomu : public ::testing::Test {
 protected:
  // The route is computed after the vertices and their count are set, because the dialog's range
  // and preview rest on a valid route. The modified flag is cleared last, so that what the tests
  // see in it comes from the dialog.
  void SetUp() override {
    ZmienneProg.NowyProjekt();
    UstawWidokPoczatkowyT(800, 600);
    PolaczeniaPlanu = {};
    WarstwyPlanu = {};
    PolaczeniaPlanu.PrzygotujBitmape = [this] {
      PlotnoT = &bitmapa;
      SzerokoscEkranuT = 800;
      WysokoscEkranuT = 600;
    };
    // Clears the recorded calls on each refresh, so that a preview is counted without the drawing
    // before it.
    PolaczeniaPlanu.OdswiezEkran = [this] { ekran.ClearCalls(); };
    PlotnoEkranuT = &ekran;
    // a project of three decimals: the vertex's millimetres are what its file holds, while the
    // dialog shows two
    wlNiw.Dokladnosc = 3;
    FormatRzednych = "#############0.000";
    ZalomyDane.assign(3, TZalomDane{});
    ZalomyDane[0].WspY = 20000;
    ZalomyDane[0].WspX = 30000;
    ZalomyDane[1].WspY = 20300.123;
    ZalomyDane[1].WspX = 30000.456;
    ZalomyDane[1].R = 100;
    ZalomyDane[1].PoszerzenieL = -2;
    // Three decimals on purpose: reading it back from a box with two would change it.
    ZalomyDane[1].SpadekNajazdL = 2.345f;
    ZalomyDane[2].WspY = 20300;
    ZalomyDane[2].WspX = 30300;
    DaneUstawieniaTrasy.LiczbaZalomow = 3;
    OblTrasa.ObliczTrase();
    ASSERT_TRUE(DaneUstawieniaTrasy.TrasaPoprawna);
    ProjektZmieniony = 0;
  }
  // The global canvas pointers and hooks refer to members of this fixture and must not outlive it.
  void TearDown() override {
    PlotnoT = nullptr;
    PlotnoEkranuT = nullptr;
    PolaczeniaPlanu = {};
  }
  plat::RecordingCanvas bitmapa{800, 600};
  plat::RecordingCanvas ekran{800, 600};
  txt::DecimalSeparatorGuard przecinek{','};
  TEdycjaZalomu e;
};

// Vertex numbers are shown from 1, so index 1 reads "2". The coordinates are rounded for display,
// 30000.456 to "30000,46". End vertices hide the radius and the groups, and the window shrinks
// from 272 to 142.
TEST_F(EdycjaZalomu, ShowsTheVertexWithItsDefaultsAndRange) {
  e.PokazZalom(1);
  EXPECT_EQ(e.Pola.L_nr_wid, "2");
  EXPECT_EQ(e.Pola.L_Y, "20300,12");
  EXPECT_EQ(e.Pola.L_X, "30000,46");
  EXPECT_EQ(e.Pola.E_R, "100,00");
  EXPECT_EQ(e.Pola.E_poL, "-2,00");  // a signed widening is shown
  EXPECT_EQ(e.Pola.E_poP, "");        // not given
  EXPECT_TRUE(e.Pola.WidocznyL_poP);
  EXPECT_FALSE(e.Pola.WidocznyL_poL);
  EXPECT_EQ(e.Pola.E_SpLuk, "");
  EXPECT_TRUE(e.Pola.WidoczneR);
  EXPECT_TRUE(e.Pola.WidoczneGrupy);
  EXPECT_EQ(e.Pola.Wysokosc, 272);
  EXPECT_NE(e.Pola.L_InfoA.find("<A<"), std::string::npos) << e.Pola.L_InfoA;
  e.PokazZalom(0);
  EXPECT_FALSE(e.Pola.WidoczneR);
  EXPECT_FALSE(e.Pola.WidoczneGrupy);
  EXPECT_EQ(e.Pola.Wysokosc, 142);
  EXPECT_EQ(e.Pola.L_InfoA, "Nie określa się warunków dla pierwszego i ostatniego punktu.");
  EXPECT_EQ(TEdycjaZalomu::ZakresATekst(2), e.Pola.L_InfoA);
  EXPECT_EQ(TEdycjaZalomu::ZakresATekst(5), "Nieprawidłowy nr załomu trasy.");
}

// The boxes hold rounded texts, so an apply that read them all back would turn 20300.123 into
// 20300.12 and flag the project as modified.
TEST_F(EdycjaZalomu, ApplyWithoutChangeKeepsTheModifiedFlagAndTheRecord) {
  const TZalomDane przed = ZalomyDane[1];
  e.PokazZalom(1);
  e.Wprowadz();
  EXPECT_FALSE(ProjektZmieniony);
  EXPECT_DOUBLE_EQ(ZalomyDane[1].WspY, przed.WspY);
  EXPECT_DOUBLE_EQ(ZalomyDane[1].WspX, przed.WspX);
  EXPECT_FLOAT_EQ(ZalomyDane[1].SpadekNajazdL, 2.345f);
  EXPECT_FLOAT_EQ(ZalomyDane[1].PoszerzenieL, -2.0f);
  EXPECT_FLOAT_EQ(ZalomyDane[1].PoszerzenieP, NieZadano);
}

TEST_F(EdycjaZalomu, RadiusChangeKeepsTheExactCoordinatesAndTheWidening) {
  e.PokazZalom(1);
  e.Pola.E_R = "150";
  e.Wprowadz();
  EXPECT_TRUE(ProjektZmieniony);
  EXPECT_FLOAT_EQ(ZalomyDane[1].R, 150.0f);
  EXPECT_DOUBLE_EQ(ZalomyDane[1].WspY, 20300.123);
  EXPECT_DOUBLE_EQ(ZalomyDane[1].WspX, 30000.456);
  EXPECT_FLOAT_EQ(ZalomyDane[1].PoszerzenieL, -2.0f);
  // the route was recomputed with the new radius
  EXPECT_FLOAT_EQ(ZalomyTrasy[1].R, 150.0f);
  EXPECT_EQ(e.Pola.E_R, "150,00");
}

// CzytajPola reads into ZalomEdytowany and leaves the stored vertex alone. A box with just a blank
// counts as empty, while "abc" leaves A1 at its stored value.
TEST_F(EdycjaZalomu, EmptyBoxesMeanNotGivenAndTextsThatAreNoNumberKeepTheValue) {
  e.PokazZalom(1);
  e.Pola.E_poL = " ";
  e.Pola.E_LR1 = "12,5";
  e.Pola.E_A1 = "abc";
  e.CzytajPola(1);
  EXPECT_FLOAT_EQ(e.ZalomEdytowany.PoszerzenieL, NieZadano);
  EXPECT_FLOAT_EQ(e.ZalomEdytowany.Rampa1, 12.5f);
  EXPECT_FLOAT_EQ(e.ZalomEdytowany.A1, ZalomyDane[1].A1);
  EXPECT_TRUE(e.PorownajZalom(1));
  // Puts back the texts as first shown, so that the earlier edits are not read again.
  e.Pola = e.Pokazane;
  e.Pola.E_OpisZalom = "bardzo dlugi opis zalomu";
  e.CzytajPola(1);
  EXPECT_EQ(e.ZalomEdytowany.Opis, "bardzo dlugi op");
  // a number beyond what the project file holds is no number either; the file's largest is one
  e.Pola = e.Pokazane;
  e.Pola.E_R = "1e9";
  e.Pola.E_poP = "-100000000";
  e.CzytajPola(1);
  // 1e9 is past the limit of 1e8 and R stays as stored; -100000000 lies exactly on the limit and
  // is taken.
  EXPECT_FLOAT_EQ(e.ZalomEdytowany.R, ZalomyDane[1].R);
  EXPECT_FLOAT_EQ(e.ZalomEdytowany.PoszerzenieP, -1e8f);
}

// The additions accumulate: the radius differs by 0.09 and then 0.11, around a tolerance of 0.1;
// the coordinate by 0.0009 and then 0.0011, around 0.001.
TEST_F(EdycjaZalomu, ChangeTestUsesEachFieldsTolerance) {
  e.PokazZalom(1);
  e.CzytajPola(1);
  EXPECT_FALSE(e.PorownajZalom(1));
  e.ZalomEdytowany.R += 0.09f;
  EXPECT_FALSE(e.PorownajZalom(1));
  e.ZalomEdytowany.R += 0.02f;
  EXPECT_TRUE(e.PorownajZalom(1));
  // Reads the boxes again to drop the radius change, which would otherwise make the next
  // comparison true by itself.
  e.CzytajPola(1);
  e.ZalomEdytowany.WspY += 0.0009;
  EXPECT_FALSE(e.PorownajZalom(1));
  e.ZalomEdytowany.WspY += 0.0002;
  EXPECT_TRUE(e.PorownajZalom(1));
}

TEST_F(EdycjaZalomu, NudgesAddTheStepToTheStoredCoordinates) {
  // A step below 0.01 is raised to 0.01, and a text that is no number gives 0.1.
  e.UstawKrok("0.001");
  EXPECT_FLOAT_EQ(e.KrokPrzesuniecia, 0.01f);
  e.UstawKrok("abc");
  EXPECT_FLOAT_EQ(e.KrokPrzesuniecia, 0.1f);
  e.UstawKrok("0,5");
  e.PokazZalom(1);
  e.PrzesunY(1);
  e.PrzesunX(-1);
  e.PrzesunX(-1);
  EXPECT_EQ(e.Pola.L_Y, "20300,62");
  e.Wprowadz();
  // The step is added to the exact value and not to the shown one: 20300.123 + 0.5 = 20300.623,
  // and 30000.456 - 2 * 0.5 = 29999.456.
  EXPECT_NEAR(ZalomyDane[1].WspY, 20300.623, 1e-9);
  EXPECT_NEAR(ZalomyDane[1].WspX, 29999.456, 1e-9);
  EXPECT_TRUE(ProjektZmieniony);
}

// A step past either end leaves the number where it is; it does not wrap round.
TEST_F(EdycjaZalomu, NavigationStopsAtTheEnds) {
  e.PokazZalom(2);
  e.Przejdz(1);
  EXPECT_EQ(e.Nr, 2);
  e.Przejdz(-1);
  EXPECT_EQ(e.Nr, 1);
  e.PokazZalom(0);
  e.Przejdz(-1);
  EXPECT_EQ(e.Nr, 0);
}

TEST_F(EdycjaZalomu, PreviewOfTheFirstVertexIsLinesAndCrossOnly) {
  e.PokazZalom(0);
  e.RysujPodglad(0, false);
  // one yellow line to the next vertex and the red cross: three line segments, no curve
  EXPECT_EQ(ekran.CallsOf(plat::CallKind::LineTo).size(), 3u);
  EXPECT_FALSE(e.Pola.WidoczneDxDy);
  e.PokazZalom(1);
  e.PrzesunY(1);
  e.RysujPodglad(1, true);
  // Two legs and the two strokes of the cross make four segments, so more than four means that the
  // curve was drawn.
  EXPECT_GT(ekran.CallsOf(plat::CallKind::LineTo).size(), 4u);  // with the arc
  EXPECT_TRUE(e.Pola.WidoczneDxDy);
  // dx shows the shift made by PrzesunY, here one default step of 0.1.
  EXPECT_EQ(e.Pola.L_dx, "dx = 0,10");
  EXPECT_EQ(e.Pola.L_dy, "dy = 0,00");
  bool plk = false;
  for (const auto& c : ekran.CallsOf(plat::CallKind::TextOut))
    plk = plk || c.text.rfind(" PLK = ", 0) == 0;
  EXPECT_TRUE(plk);
}

}  // namespace
}  // namespace tarvo2
