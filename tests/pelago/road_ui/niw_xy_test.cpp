// The XY profile editor's model: list, checks, gaps, extents, labels, markers and the panel.
#include "pelago/road/niw_xy.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "common/fonts/stroke_text.h"
#include "common/platform/dialogs.h"
#include "common/platform/recording_canvas.h"
#include "common/text/numbers.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/road/niw_podglad.h"
#include "pelago/core/ekran_wprowadz.h"
#include "pelago/core/niweleta_obl.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_porty.h"
#include "pelago/core/zmienne_prog.h"

namespace pelago {
namespace {

// The tests type profiles into an editor's grid and let TabelaNaNiwelete turn the grid into the
// working copy NiweletaXYBiezaca. That copy and the list NiweletyXY are global, so even a test
// with its own local TEdytorNiwXY writes shared state, which is why a new model is made both
// before and after a test.
class NiwXY : public ::testing::Test {
 protected:
  void SetUp() override {
    PrzywrocDomyslnePortyZm();
    ZmienneProg.NowyModel();
    EdytorNiwNN().TerenNN.Oproznij();
    EdytorNiwXY() = TEdytorNiwXY{};
    // Set after the ports went back to their defaults, so that this queue is the one in place when
    // the test body starts.
    UstawPortWartosci(&wartosci);
  }
  void TearDown() override {
    // The port holds a pointer to a member of this fixture, so it has to be cleared before the
    // fixture is destroyed.
    UstawPortWartosci(nullptr);
    EdytorNiwNN().TerenNN.Oproznij();
    ZmienneProg.NowyModel();
  }
  // Point i goes to grid row i + 1, station in column 1 and level in column 2, because row 0 is
  // the header. Rows past the end of w keep their old text, so a shorter list typed over a longer
  // one leaves a tail behind.
  static void Wiersze(TEdytorNiwXY& t, const std::vector<std::array<const char*, 2>>& w) {
    for (size_t i = 0; i < w.size(); ++i) {
      t.SG_Niw.SetCells(1, static_cast<int32_t>(i) + 1, w[i][0]);
      t.SG_Niw.SetCells(2, static_cast<int32_t>(i) + 1, w[i][1]);
    }
  }
  KolejkaWartosci wartosci;
  plat::ScriptedQuestionPort pytania;
  // Declared after pytania because it is built from it; members are destroyed in reverse order, so
  // the guard goes before the port it refers to.
  plat::QuestionPortGuard straz{pytania};
};

TEST_F(NiwXY, ChecksAsATable) {
  struct P {
    std::vector<std::array<const char*, 2>> w;
    const char* komunikat;
    // Number of messages collected in KomunikatyNiweletyXY, which can exceed the single text
    // carried in the result.
    size_t ile;
  };
  // A dash is accepted between two levels but not at either end. In the last case both stations
  // are bad: two messages are collected and the result carries the one for position 2.
  const P tab[] = {
      {{{"0", "100"}}, "Niweleta musi składać się z min. 2 punktów.", 1},
      {{{"50", "1"}, {"40", "2"}, {"100", "3"}}, "Malejący (lub równy) pik.  poz. 2", 1},
      {{{"0", "100"}, {"10", "-"}, {"20", "101"}}, nullptr, 0},
      {{{"0", "-"}, {"10", "100"}, {"20", "101"}}, "Niweleta (rów) nie może zaczynać się od przerwy!", 1},
      {{{"0", "100"}, {"10", "100"}, {"20", "-"}}, "Rów nie może kończyć się od przerwą!", 1},
      {{{"0", "1x"}, {"1.5", "100"}}, "Błędna rzed. pozycja 1", 1},
      {{{"a", "1"}, {"b", "100"}}, "Błędny pik. pozycja 2", 2},
  };
  for (const P& p : tab) {
    // A new editor for each case, as rows left from a longer case would otherwise be checked along
    // with a shorter one.
    TEdytorNiwXY t;
    Wiersze(t, p.w);
    const TWynikWpisu w = t.SprawdzTabele();
    if (p.komunikat) {
      EXPECT_EQ(w.Ok, 0);
      EXPECT_EQ(w.Komunikat, p.komunikat);
    } else {
      EXPECT_EQ(w.Ok, 1) << w.Komunikat;
    }
    EXPECT_EQ(t.KomunikatyNiweletyXY.size(), p.ile);
  }
}

// A dash in the level column becomes a point with Y = -10000, so it counts in IloscPunktow but has
// to be left out wherever levels are compared, as in RzednaMin.
TEST_F(NiwXY, GapsAreStoredAndShownAsDash) {
  ASSERT_EQ(EdytorNiwXY().DodajNiweleteXY("Rowek", -1).Ok, 1);
  WybierzNiweleteXY("Rowek");
  TEdytorNiwXY& t = EdytorNiwXY();
  Wiersze(t, {{"0", "100"}, {"10", "-"}, {"20.5", "101"}});
  ASSERT_EQ(t.TabelaNaNiwelete().Ok, 1);
  ASSERT_EQ(NiweletaXYBiezaca.IloscPunktow, 3);
  EXPECT_EQ(NiweletaXYBiezaca.Punkty[1].Y, -10000.0);
  EXPECT_EQ(NiweletaXYBiezaca.RzednaMin, 100.0);  // the gap is not a level
  // The refill rewrites the cells, as the typed 20.5 coming back as 20,500 shows, so the dash
  // checked next is made from the stored -10000 and is not the typed text.
  t.WypelnijTabele();
  EXPECT_EQ(t.SG_Niw.Cells(2, 2), "-");
  EXPECT_EQ(t.SG_Niw.Cells(1, 3), "20,500");
  EXPECT_EQ(t.Tytul, "D1   Rowek");
  EXPECT_TRUE(t.B_PowrotClick());
  // Only the list entry is looked at here: leaving the editor has to copy the working copy's three
  // points into it.
  EXPECT_EQ(NiweletyXY[0].IloscPunktow, 3);
}

TEST_F(NiwXY, ThreeHundredPointsFitTheGrid) {
  TEdytorNiwXY t;
  // One header row plus 300 points, so the last point sits in row 300 and has index 299 in Punkty.
  EXPECT_EQ(t.SG_Niw.RowCount(), 301);
  for (int32_t r = 1; r <= 300; ++r) {
    t.SG_Niw.SetCells(1, r, std::to_string(r));
    t.SG_Niw.SetCells(2, r, "100");
  }
  ASSERT_EQ(t.TabelaNaNiwelete().Ok, 1);
  EXPECT_EQ(NiweletaXYBiezaca.IloscPunktow, 300);
  EXPECT_EQ(NiweletaXYBiezaca.Punkty[299].X, 300.0);
}

TEST_F(NiwXY, NamesAreTestedAlsoWhenGiven) {
  TEdytorNiwXY t;
  EXPECT_EQ(t.DodajNiweleteXY("Rowek", -1).Ok, 1);
  // The refusal shows in two places: the result says that adding was cancelled, while the reason
  // goes to the question port as a message. The list keeps its one entry.
  const TWynikWpisu w = t.DodajNiweleteXY("Rowek", -1);
  EXPECT_EQ(w.Ok, 0);
  EXPECT_EQ(w.Komunikat, "Anulowano dodanie niwelety XY.");
  EXPECT_EQ(pytania.Messages().back(), "Istnieje już niweleta o nazwie : Rowek");
  EXPECT_EQ(NiweletyXY.Ilosc, 1);
  // two characters: refused without asking
  EXPECT_EQ(t.DodajNiweleteXY("ab", -1).Ok, 0);
  EXPECT_TRUE(wartosci.Pytania.empty());
  // renaming to its own name is accepted
  WybierzNiweleteXY("Rowek");
  // The answer is queued before the click, because the click asks for the name and reads the
  // answer at once.
  wartosci.Przyjmij({"Rowek"});
  t.B_ZmienNazweXYClick();
  EXPECT_EQ(t.Status1, "Rowek zmiana nazwy na Rowek");
}

TEST_F(NiwXY, ReferenceLevelsAndPaper) {
  TEdytorNiwXY t;
  Wiersze(t, {{"0", "103.5"}, {"100", "104"}});
  ASSERT_EQ(t.TabelaNaNiwelete().Ok, 1);
  EXPECT_EQ(t.Widok.y0, 102);
  // 100 m of station take 20 cm of paper, a factor of 0.2, and the drawing starts 5 cm from the
  // left, so station 100 lies at 25.
  EXPECT_DOUBLE_EQ(t.Widok.PapierX(100.0) - t.Widok.PapierX(0.0), 20.0);
  EXPECT_DOUBLE_EQ(t.Widok.PapierX(0.0), 5.0);
  // The same two rows are overwritten. The new reference level shows that TabelaNaNiwelete works
  // out the extents itself, with no separate call to ObliczZakres.
  Wiersze(t, {{"0", "1.0"}, {"100", "4"}});
  ASSERT_EQ(t.TabelaNaNiwelete().Ok, 1);
  EXPECT_EQ(t.Widok.y0, -1);
}

TEST_F(NiwXY, LabelsTwoCentimetresApartAreSpread) {
  // The places differ by only 0.004 but the values by 0.02, so both labels must stay and are moved
  // apart to 0.287. The one given first, at 5.004, ends up on the right.
  std::vector<TOpisXY> o = {{5.004f, 0.02f, 0.0f}, {5.0f, 0.0f, 0.0f}};
  RozsunOpisy(o);
  ASSERT_EQ(o.size(), 2u);
  EXPECT_NEAR(o[1].Polozenie - o[0].Polozenie, 0.287, 1e-5);
  // near duplicates in both place and value: one label
  std::vector<TOpisXY> d = {{5.0f, 1.0f, 0.0f}, {5.005f, 1.005f, 0.0f}};
  RozsunOpisy(d);
  EXPECT_EQ(d.size(), 1u);
  // a distance label keeps the station within its hundred metres
  TEdytorNiwXY t;
  Wiersze(t, {{"1234.5", "100"}, {"1300", "101"}});
  ASSERT_EQ(t.TabelaNaNiwelete().Ok, 1);
  ASSERT_EQ(t.OpisyOdleglosci.size(), 2u);
  // 1234.5 less its full hundreds, 1200, leaves 34.5; 1300 is a full hundred and leaves 0.
  EXPECT_NEAR(t.OpisyOdleglosci[0].Wartosc, 34.5, 1e-4);
  EXPECT_NEAR(t.OpisyOdleglosci[1].Wartosc, 0.0, 1e-4);
}

TEST_F(NiwXY, KilometreAndHectometreMarkers) {
  int32_t od = 0, do_ = 0;
  // The lower bound is rounded up and the upper one down to whole units: 0.95 to 2.15 km gives 1
  // and 2, and 9.5 to 21.5 hectometres gives 10 and 21.
  ZakresJednostek(950.0, 2150.0, 1000.0, od, do_);
  EXPECT_EQ(od, 1);
  EXPECT_EQ(do_, 2);
  ZakresJednostek(950.0, 2150.0, 100.0, od, do_);
  EXPECT_EQ(od, 10);
  EXPECT_EQ(do_, 21);
  EXPECT_EQ(od % 10, 0);
  EXPECT_EQ(do_ % 10, 1);
  ZakresJednostek(1000.0, 1999.0, 1000.0, od, do_);
  EXPECT_EQ(od, 1);  // a station exactly on a kilometre counts
  EXPECT_EQ(do_, 1);
}

TEST_F(NiwXY, PanelPointOverwritesWithinNineMillimetres) {
  TEdytorNiwXY t;
  Wiersze(t, {{"0", "100"}, {"50", "101"}, {"100", "102"}});
  t.TrybWskazania = TEdytorNiwNN::Tryb::Dodaj;
  // 0.005 from the vertex at 50, so row 2 is overwritten, station included, and row 4 stays empty.
  t.PanelPik = 50.005;
  t.PanelRze = 105.0;
  t.B_WprowadzKlikClick();
  EXPECT_EQ(t.SG_Niw.Cells(2, 2), "105,00");
  EXPECT_EQ(t.SG_Niw.Cells(1, 4), "");
  // Row 2 now reads 50,01, which is 0.02 away and outside the limit. A new row goes in front of it
  // and the later rows move down one; the untouched 100 keeps its typed form.
  t.PanelPik = 49.99;
  t.B_WprowadzKlikClick();
  EXPECT_EQ(t.SG_Niw.Cells(1, 2), "49,99");
  EXPECT_EQ(t.SG_Niw.Cells(1, 3), "50,01");
  EXPECT_EQ(t.SG_Niw.Cells(1, 4), "100");
  EXPECT_EQ(t.ZapisanaNXY, 0);
}

TEST_F(NiwXY, FailedStoreAndSwitchKeepTheGridAndGapsAreNeverPicked) {
  TEdytorNiwXY& t = EdytorNiwXY();
  ASSERT_EQ(t.DodajNiweleteXY("Pierwszy", -1).Ok, 1);
  ASSERT_EQ(t.DodajNiweleteXY("Drugi", -1).Ok, 1);
  WybierzNiweleteXY("Pierwszy");
  Wiersze(t, {{"0", "100"}});
  EXPECT_FALSE(t.B_PowrotClick());
  EXPECT_EQ(t.SG_Niw.Cells(1, 1), "0");
  // Marks the grid as not stored, so that the switch has to store it first. With one point that
  // fails, and both the profile number and the grid stay as they were.
  t.ZapisanaNXY = 0;
  t.ZmienNiwelete(1);
  EXPECT_EQ(NrNiweletyXY, 0);
  EXPECT_EQ(t.SG_Niw.Cells(1, 1), "0");
  EXPECT_EQ(t.Status1, " błędna  nr 0   Pierwszy  Niweleta musi składać się z min. 2 punktów.");

  Wiersze(t, {{"0", "100"}, {"10", "-"}, {"20", "101"}});
  ASSERT_EQ(t.TabelaNaNiwelete().Ok, 1);
  // The view size is given by hand because there is no window. Pixel positions are taken only
  // after PokazWszystko, since they depend on the view it leaves.
  t.Widok.szerokosc = 1000;
  t.Widok.wysokosc = 600;
  t.PokazWszystko();
  // the pixel of the gap point's station at the reference level: nothing within 1 cm but the gap
  const int32_t x = t.Widok.EkranX(t.Widok.PapierX(10.0));
  const int32_t y = t.Widok.EkranY(t.Widok.PapierY(-10000.0));
  EXPECT_EQ(t.NajblizszyWierzcholek(x, y), -1);
  const int32_t x0 = t.Widok.EkranX(t.Widok.PapierX(0.0));
  const int32_t y0 = t.Widok.EkranY(t.Widok.PapierY(100.0));
  EXPECT_EQ(t.NajblizszyWierzcholek(x0, y0), 0);
  // t is a reference, so this does not rebind it but puts the shared editor back to a blank state.
  t = TEdytorNiwXY{};
}

TEST_F(NiwXY, PreviewSheetHasItsMarkersAndSkipsTextsOutsideTheView) {
  // Only '1' has a stroke, exactly one, so a drawn "1" gives a single LineTo and other characters
  // give none.
  fonts::TabelaLiter litery{};
  litery['1'].count = 1;
  litery['1'].width = 10.0f;
  litery['1'].y2[0] = fonts::kLiniaBazowa + 20;
  plat::RecordingCanvas c(1000, 600);
  Ekran() = {&c, &c, 1000, 600, &litery, &litery, {}, {}};
  TEdytorNiwXY t;
  Wiersze(t, {{"950", "100"}, {"2150", "101"}});
  ASSERT_EQ(t.TabelaNaNiwelete().Ok, 1);
  t.Widok.szerokosc = 1000;
  t.Widok.wysokosc = 600;
  t.PokazWszystko();
  c.ClearCalls();
  t.RysujPodglad(c);
  // kilometres 1 and 2, hectometres 10 to 21: one circle each
  EXPECT_EQ(c.CallsOf(plat::CallKind::Ellipse).size(), 2u + 12u);
  EXPECT_EQ(c.CallsOf(plat::CallKind::Pie).size(), 2u + 12u);
  // a text whose start lies left of -10 pixels is not drawn at all
  c.ClearCalls();
  TekstWektorowy(c, t.Widok, "1", plat::clBlack, 0.1, 0.0, 1.0, 1.0, 0.0,
                 t.Widok.PapierZEkranuX(-11));
  EXPECT_TRUE(c.CallsOf(plat::CallKind::LineTo).empty());
  TekstWektorowy(c, t.Widok, "1", plat::clBlack, 0.1, 0.0, 1.0, 1.0, 0.0,
                 t.Widok.PapierZEkranuX(-9));
  EXPECT_EQ(c.CallsOf(plat::CallKind::LineTo).size(), 1u);
  // Ekran() is global and holds pointers to the local canvas and letter table, so it is cleared
  // before they go out of scope.
  Ekran() = {};
}

TEST_F(NiwXY, MarksOverThePreview) {
  TEdytorNiwXY& t = EdytorNiwXY();
  ASSERT_EQ(t.DodajNiweleteXY("Rowek", -1).Ok, 1);
  WybierzNiweleteXY("Rowek");
  Wiersze(t, {{"0", "100"}, {"50", "-"}, {"100", "102"}, {"200", "101"}});
  ASSERT_EQ(t.TabelaNaNiwelete().Ok, 1);
  EdytorNiwNN().TerenNN.Dodaj({0.0, 99.0});
  EdytorNiwNN().TerenNN.Dodaj({200.0, 97.0});
  // The terrain was added after the grid was taken over and reaches down to 97, below the profile,
  // so the extents have to be worked out again.
  t.ObliczZakres();
  t.Widok.szerokosc = 800;
  t.Widok.wysokosc = 600;
  t.PokazWszystko();
  // Goes from station and level through paper to pixels with the view as it is at the call.
  const auto E = [&](double pik, double rze) {
    return plat::Point{t.Widok.EkranX(t.Widok.PapierX(pik)), t.Widok.EkranY(t.Widok.PapierY(rze))};
  };
  const auto teksty = [](const plat::RecordingCanvas& c) {
    std::vector<std::string> w;
    for (const auto& k : c.CallsOf(plat::CallKind::TextOut)) w.push_back(k.text);
    return w;
  };
  // a selected grid row: crosshairs of 10 pixels and its texts above it
  plat::RecordingCanvas c(800, 600);
  t.ZnaczWiersz(3, c);
  const plat::Point w3 = E(100.0, 102.0);
  EXPECT_EQ(teksty(c), (std::vector<std::string>{"100", "Pik=100", "Rze=102"}));  // the cells as typed
  const auto l = c.CallsOf(plat::CallKind::LineTo);
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0].points[0], (plat::Point{w3.x - 10, w3.y}));
  EXPECT_EQ(l[1].points[0], (plat::Point{w3.x, w3.y - 10}));
  EXPECT_EQ(l[0].pen.color, plat::clYellow);
  // a gap row is not marked
  c.ClearCalls();
  t.ZnaczWiersz(2, c);
  EXPECT_TRUE(c.Calls().empty());
  // Shift readout at station 150: the profile at 101.5 (lower-case "rze."), the terrain at 97.5
  c.ClearCalls();
  const plat::Point m = E(150.0, 101.0);
  t.OdczytStacji(m.x, m.y, c);
  const std::vector<std::string> o = teksty(c);
  ASSERT_EQ(o.size(), 3u);
  EXPECT_EQ(o[0].rfind("Pik. = ", 0), 0u);
  // The cursor sits on a whole pixel, so its station is only near 150. The expected level is
  // worked out from the station of that pixel on the segment falling 1 m in 100; the terrain is
  // compared only up to the comma.
  const double s = t.Widok.PikZEkranu(m.x);
  EXPECT_EQ(o[1], "NIW.   rze. = " + txt::FloatToStrF(102.0 - (s - 100.0) / 100.0,
                                                       txt::FloatFormat::Fixed, 15, 3));
  EXPECT_EQ(o[2].rfind("TER.   Rze. = 97,", 0), 0u);
  EXPECT_EQ(c.CallsOf(plat::CallKind::LineTo)[0].pen.color, plat::clRed);
  // within the gap the profile has no level: no cross, no profile readout
  c.ClearCalls();
  // Station 25 lies between the point at 0 and the gap at 50. The station and the terrain are
  // still read out, which makes the two texts.
  const plat::Point g = E(25.0, 100.0);
  t.OdczytStacji(g.x, g.y, c);
  EXPECT_TRUE(c.CallsOf(plat::CallKind::LineTo).empty());
  EXPECT_EQ(teksty(c).size(), 2u);
  // edit mode near a point frames it in yellow
  c.ClearCalls();
  t.TrybWskazania = TEdytorNiwNN::Tryb::Edytuj;
  // The returned index counts from 0 and includes the gap, so the vertex in grid row 3 is 2.
  EXPECT_EQ(t.ZnaczNajblizszy(w3.x + 3, w3.y + 2, c), 2);
  ASSERT_EQ(c.CallsOf(plat::CallKind::Rectangle).size(), 1u);
  EXPECT_EQ(c.CallsOf(plat::CallKind::Rectangle)[0].pen.color, plat::clYellow);
  EXPECT_EQ(teksty(c)[0], "Pik.= 100,00");
  // the panel point: a red cross of 2 cm each way, texts 30 pixels right
  c.ClearCalls();
  t.TrybWskazania = TEdytorNiwNN::Tryb::Dodaj;
  t.PunktPanelu = true;
  t.PanelPik = 150.0;
  t.PanelRze = 101.25;
  t.RysujPunktPanelu(c);
  const plat::Point q = E(150.0, 101.25);
  EXPECT_EQ(teksty(c), (std::vector<std::string>{"Pik. = 150,00", "Rze. = 101,25"}));
  EXPECT_EQ(c.CallsOf(plat::CallKind::TextOut)[0].points[0], (plat::Point{q.x + 30, q.y - 40}));
  EXPECT_EQ(c.CallsOf(plat::CallKind::TextOut)[1].points[0], (plat::Point{q.x + 30, q.y - 25}));
  const auto k = c.CallsOf(plat::CallKind::LineTo);
  ASSERT_EQ(k.size(), 2u);
  // 1000 / z pixels make one paper centimetre, hence 2000 / z for the arm; one pixel is allowed
  // for rounding.
  EXPECT_NEAR(k[0].points[1].x - q.x, 2000.0 / t.Widok.z, 1.0);
  EXPECT_EQ(k[0].pen.color, plat::clRed);
  // the sheet: each level label has its triangle pointing at the point, gaps have none
  c.ClearCalls();
  t.WylaczTryby();
  t.RysujPodglad(c);
  const double kk = 0.4 * 0.35;
  // Looks for the left edge of the mark, drawn from the apex at the point to a corner 0.07 cm left
  // and 0.14 cm up, in red.
  const auto trojkat = [&](double pik, double rze) {
    const double x = t.Widok.PapierX(pik), y = t.Widok.PapierY(rze);
    const plat::Point a{t.Widok.EkranX(x), t.Widok.EkranY(y)};
    const plat::Point b{t.Widok.EkranX(x - kk / 2.0), t.Widok.EkranY(y + kk)};
    for (const auto& l : c.CallsOf(plat::CallKind::LineTo))
      if (l.points[0] == a && l.points[1] == b && l.pen.color == plat::clRed) return true;
    return false;
  };
  EXPECT_TRUE(trojkat(0.0, 100.0));
  EXPECT_TRUE(trojkat(200.0, 101.0));
}

}  // namespace
}  // namespace pelago
