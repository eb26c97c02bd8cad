// The vertex-move dialog's logic (working copy, step keys, moves, Enter and Esc) and its
// preview on the sheet, drawn on a recording canvas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/platform/recording_canvas.h"
#include "common/text/numbers.h"
#include "polecenia_wspolne.h"
#include "tarvo2/core/widok_niwelety_stan.h"
#include "tarvo2/profile/ekran_n.h"
#include "tarvo2/profile/mysz_n.h"
#include "tarvo2/profile/przesun_wierzcholek.h"

namespace tarvo2 {
namespace {

// Drives the vertex-move dialog by key codes, without a window. Otworz selects a vertex and
// FormShow fills NiweletaRobocza, the working copy the keys change; the rows in WierszeNiwelety
// follow only on Enter. PodgladTest adds a recording canvas and counts strokes by pen colour and
// style to check the preview. The dialog object, the picked point and the view flags are globals,
// so they are reset around the tests and must be set before FormShow.
class PrzesunTest : public PoleceniaTest {
 protected:
  void SetUp() override {
    PoleceniaTest::SetUp();
    // Also drops the dialog's hooks, so it has to come before the two assignments below.
    p = TPrzesuwanieWierzcholka{};
    // Only counts, unlike the base fixture's redraw hook, which also recomputes. A test that goes
    // on after Enter must call PrzeliczNiwelety itself.
    p.Przerysuj = [this] { ++przerysowania; };
    p.Pomoc = [this](const std::vector<std::string>& l) { pomoc = l; };
    opisPrzesuwaniaN = false;
    // five vertices, curves at 200 and 400
    Niweleta({{0, 100, 0}, {200, 104, 2000}, {400, 100, 3000}, {600, 106, 0}, {800, 106, 0}});
    WidokN.trybPromieniaN = false;
  }
  void TearDown() override {
    p = TPrzesuwanieWierzcholka{};
    WidokN.trybPrzesuwaniaN = false;
    PoleceniaTest::TearDown();
  }
  void Otworz(int32_t nr, bool promien) {
    WskazanyPunktN = {1, nr};
    WidokN.trybPromieniaN = promien;
    WidokN.trybPrzesuwaniaN = true;
    p.FormShow();
  }
  TPrzesuwanieWierzcholka& p = PrzesuwanieWierzcholka;
  std::vector<std::string> pomoc;
};

TEST_F(PrzesunTest, TheWorkingCopyEndsOnTheNeighbouringTangents) {
  struct Przypadek {
    int32_t nr;
    size_t ile;
    int32_t poz;
    double pierwszy, ostatni;
  };
  const ElementNiwelety& c1 = ElementyNiwelety[1];
  const ElementNiwelety& c2 = ElementyNiwelety[2];
  // The copy reaches up to two vertices to either side. Where the line goes on further back, the
  // copy starts at the end of that vertex's curve instead of at the vertex: for vertex 4 it holds
  // the curve end of vertex 2, then 600 and 800, three elements with the edited one at index 2.
  for (const Przypadek& k : {Przypadek{1, 4, 1, 0, 600}, Przypadek{2, 5, 2, 0, 800},
                             Przypadek{4, 3, 2, c2.PikKLK, 800}, Przypadek{3, 4, 2, c1.PikKLK, 800}}) {
    Otworz(k.nr, false);
    const auto& e = NiweletaRobocza.Elementy;
    ASSERT_EQ(e.size(), k.ile) << k.nr;
    EXPECT_EQ(NiweletaRobocza.Pozycja, k.poz) << k.nr;
    EXPECT_DOUBLE_EQ(e.front().Pik, k.pierwszy) << k.nr;
    EXPECT_DOUBLE_EQ(e.back().Pik, k.ostatni) << k.nr;
    // The first element only marks where the copy starts, so it has no curve of its own.
    EXPECT_EQ(e.front().R, 0.0f);
    EXPECT_TRUE(NiweletaRobocza.Poprawna) << NiweletaRobocza.OpisBledu;
  }
}

TEST_F(PrzesunTest, StepKeysKeepTheirBounds) {
  Otworz(2, true);
  EXPECT_EQ(p.Krok, "100,00");
  p.FormKeyDown(KlawiszPW::PgUp);
  EXPECT_EQ(p.Krok, "1000,00");
  p.FormKeyDown(KlawiszPW::PgUp);
  EXPECT_EQ(p.Krok, "1000,00");
  // The radius step goes 100, 10, 1 and stays at 1 for the last two presses; upwards it stops at
  // 1000.
  for (int k = 0; k < 4; ++k) p.FormKeyDown(KlawiszPW::PgDn);
  EXPECT_EQ(p.Krok, "1,00");
  EXPECT_FLOAT_EQ(p.KrokPromienia, 1.0f);
  // the vertex step with 2 and with 3 decimals
  p.FormKeyDown(KlawiszPW::W);
  EXPECT_EQ(p.Krok, "0,01");
  p.FormKeyDown(KlawiszPW::PgDn);
  EXPECT_EQ(p.Krok, "0,01");
  // The lower bound of the vertex step follows the precision: 0,01 with two decimals, 0,001 with
  // three.
  wlNiw.Dokladnosc = 3;
  p.FormKeyDown(KlawiszPW::PgDn);
  EXPECT_EQ(p.Krok, "0,001");
  p.FormKeyDown(KlawiszPW::PgDn);
  EXPECT_EQ(p.Krok, "0,001");
  EXPECT_FLOAT_EQ(p.KrokWierzcholka, 0.001f);
  // a mode switch shows the step with the decimals of the precision: 0.001 stays 0,001 and moves
  p.FormKeyDown(KlawiszPW::R);
  p.FormKeyDown(KlawiszPW::W);
  EXPECT_EQ(p.Krok, "0,001");
  const double rze = NiweletaRobocza.Elementy[2].Rzedna;
  p.FormKeyDown(KlawiszPW::Gora);
  EXPECT_NEAR(NiweletaRobocza.Elementy[2].Rzedna, rze + 0.001, 1e-6);
  p.FormKeyDown(KlawiszPW::PgDn);
  EXPECT_EQ(p.Krok, "0,001");
  p.FormKeyDown(KlawiszPW::PgUp);
  EXPECT_EQ(p.Krok, "0,01");
  // Three presses from 0,01 go through 0,10 and 1,00 to 10,00.
  p.FormKeyDown(KlawiszPW::PgUp);
  p.FormKeyDown(KlawiszPW::PgUp);
  p.FormKeyDown(KlawiszPW::PgUp);
  EXPECT_EQ(p.Krok, "10,00");
}

TEST_F(PrzesunTest, TheVertexStepNeverFallsBelowOneUnitOfThePrecision) {
  struct Przypadek {
    int32_t dokladnosc;
    const char* poPgDn;    // three PgDn from 0,01
    const char* poZmianie; // after R and W
    double ruch;           // what one arrow moves then
  };
  for (const Przypadek& k : {Przypadek{1, "0,10", "0,10", 0.1}, Przypadek{2, "0,01", "0,01", 0.01},
                             Przypadek{3, "0,001", "0,001", 0.001},
                             Przypadek{4, "0,0001", "0,0001", 0.0001}}) {
    wlNiw.Dokladnosc = k.dokladnosc;
    // The dialog keeps its step from one opening to the next, so each round has to start again
    // from 0.01.
    p.KrokWierzcholka = 0.01f;
    Otworz(2, false);
    // With precision 1 the step 0.01 is below the unit and is raised to 0,10. With precision 4 it
    // falls to 0,001, then 0,0001, and the third press changes nothing.
    for (int j = 0; j < 3; ++j) p.FormKeyDown(KlawiszPW::PgDn);
    EXPECT_EQ(p.Krok, k.poPgDn) << k.dokladnosc;
    p.FormKeyDown(KlawiszPW::R);
    p.FormKeyDown(KlawiszPW::W);
    EXPECT_EQ(p.Krok, k.poZmianie) << k.dokladnosc;
    const double pik = NiweletaRobocza.Elementy[2].Pik;
    p.FormKeyDown(KlawiszPW::Prawo);
    EXPECT_NEAR(NiweletaRobocza.Elementy[2].Pik, pik + k.ruch, 1e-6) << k.dokladnosc;
  }
  wlNiw.Dokladnosc = 2;
}

TEST_F(PrzesunTest, NoRadiusAtTheEnds) {
  Otworz(0, true);
  const float r = NiweletaRobocza.Elementy[0].R;
  p.FormKeyDown(KlawiszPW::Gora);
  EXPECT_EQ(p.Komunikat, "Nie można zmieniać promienia na końcach niwelety!");
  EXPECT_TRUE(p.KomunikatCzerwony);
  EXPECT_EQ(NiweletaRobocza.Elementy[0].R, r);
  EXPECT_EQ(p.Krok, "100,00");
}

TEST_F(PrzesunTest, ReadoutsOfTheEditedVertex) {
  Otworz(2, false);
  const auto& e = NiweletaRobocza.Elementy;
  auto F = [](double v) { return txt::FloatToStrF(v, txt::FloatFormat::Fixed, 15, 2); };
  // An element's Spadek is the grade of the stretch that ends at it, so i1 comes from the edited
  // element and i2 from the one after it. The lengths are narrowed to float first, so that the
  // expected text rounds from float values.
  EXPECT_EQ(p.Komunikat, "L1=" + F(static_cast<float>(e[2].Pik - e[1].Pik)) + "[m];   i1=" +
                             F(e[2].Spadek) + "%;  L2=" +
                             F(static_cast<float>(e[3].Pik - e[2].Pik)) + "[m];   i2=" +
                             F(e[3].Spadek) + "%.");
  EXPECT_EQ(p.L_PikRze, "Pik = 400,00  Rze = 100,00  R = 3000,00");
  EXPECT_EQ(p.Status, " Dane aktualne :Pik=400,00;  Rze=100,00  R=3000,00");
  // the copy's first element: only the second length and grade
  Otworz(0, false);
  EXPECT_EQ(p.Komunikat.substr(0, 3), "L2=");
  EXPECT_EQ(p.Komunikat.find("L1="), std::string::npos);
  Otworz(4, false);
  EXPECT_EQ(p.Komunikat.substr(0, 3), "L1=");
  EXPECT_EQ(p.Komunikat.find("L2="), std::string::npos);
  p.FormKeyDown(KlawiszPW::R);  // the mode changes after this key's checks
  EXPECT_EQ(p.Komunikat, "R=0,00[m]");
  // A key without a function still runs the checks, which now see the radius mode at an end
  // vertex.
  p.FormKeyDown(KlawiszPW::Inny);
  EXPECT_EQ(p.Komunikat, "Nie można zmieniać promienia na końcach niwelety!");
}

TEST_F(PrzesunTest, EnterWritesOneUndoStepAndEscNothing) {
  Otworz(3, false);
  const int32_t kroki = CofkaIlosc;
  // Raises the step from 0.01 to 0.10, so the two presses upwards give 106.2 in the copy.
  p.FormKeyDown(KlawiszPW::PgUp);  // 0.10
  p.FormKeyDown(KlawiszPW::Gora);
  p.FormKeyDown(KlawiszPW::Gora);
  p.FormKeyDown(KlawiszPW::Prawo);
  // Row 3 is element 2 of the copy, which starts at the curve of an earlier vertex. Indexes into
  // the copy and into the rows must not be mixed.
  EXPECT_NEAR(NiweletaRobocza.Elementy[2].Rzedna, 106.2, 1e-6);
  EXPECT_EQ(WierszeNiwelety[3].Rze, "106,00");
  EXPECT_TRUE(p.FormKeyDown(KlawiszPW::Esc));
  EXPECT_EQ(WierszeNiwelety[3].Rze, "106,00");
  EXPECT_EQ(CofkaIlosc, kroki);

  WierszeNiwelety[3].Opis = "W4";
  Otworz(3, false);
  // The step is still 0.10 from the previous opening, so one press in each direction gives 600,10
  // and 106,10.
  p.FormKeyDown(KlawiszPW::Gora);
  p.FormKeyDown(KlawiszPW::Prawo);
  EXPECT_TRUE(p.FormKeyDown(KlawiszPW::Enter));
  EXPECT_EQ(WierszeNiwelety[3].Opis, "W4");  // the description stays with the vertex
  EXPECT_EQ(WierszeNiwelety[3].Pik, "600,10");
  EXPECT_EQ(WierszeNiwelety[3].Rze, "106,10");
  // Both moves together make one undo step, because only Enter writes.
  EXPECT_EQ(CofkaIlosc, kroki + 1);
  // the radius mode raises the radius of a middle vertex
  PrzeliczNiwelety();
  Otworz(2, true);
  p.FormKeyDown(KlawiszPW::Gora);
  EXPECT_FLOAT_EQ(NiweletaRobocza.Elementy[2].R, 3100.0f);
  EXPECT_EQ(p.Komunikat, "R=3100,00[m]");
  // Back to 3000, then the step becomes 1000: three presses reach 0 and the fourth must stay
  // there.
  p.FormKeyDown(KlawiszPW::Dol);
  p.FormKeyDown(KlawiszPW::PgUp);
  p.FormKeyDown(KlawiszPW::Dol);
  p.FormKeyDown(KlawiszPW::Dol);
  p.FormKeyDown(KlawiszPW::Dol);
  p.FormKeyDown(KlawiszPW::Dol);
  EXPECT_FLOAT_EQ(NiweletaRobocza.Elementy[2].R, 0.0f);  // never below 0
}

TEST_F(PrzesunTest, NextVertexDropsTheChangeAndHelpIsShown) {
  Otworz(2, false);
  p.FormKeyDown(KlawiszPW::Gora);
  p.FormKeyDown(KlawiszPW::X);
  EXPECT_EQ(WskazanyPunktN.Nr, 3);
  p.FormKeyDown(KlawiszPW::Z);
  EXPECT_EQ(WskazanyPunktN.Nr, 2);
  // Going to the next vertex and back rebuilds the copy, so the unconfirmed move is gone.
  EXPECT_DOUBLE_EQ(NiweletaRobocza.Elementy[2].Rzedna, 100.0);
  p.FormKeyDown(KlawiszPW::F1);
  ASSERT_GT(pomoc.size(), 5u);
  EXPECT_EQ(pomoc[1], "Przesuwanie wierzchołka / zmiana promienia");
  p.FormKeyDown(KlawiszPW::O);
  EXPECT_TRUE(opisPrzesuwaniaN);
  const double skala = WidokN.SkalaWidokuN;
  p.FormKeyDown(KlawiszPW::Plus);
  EXPECT_DOUBLE_EQ(WidokN.SkalaWidokuN, skala / 1.1);
  p.FormClose();
  EXPECT_FALSE(WidokN.trybPrzesuwaniaN);
}

TEST_F(PrzesunTest, ZwPickOpensTheDialogOnAVertex) {
  int otwarte = 0;
  bool wTrakcie = false;
  // Stands in for the dialog and notes whether the move mode is on during the call; after the call
  // it must be off again.
  ZnacznikiN().PrzesunWierzcholek = [&] {
    ++otwarte;
    wTrakcie = WidokN.trybPrzesuwaniaN;
    return true;
  };
  WidokN.SkalaWidokuN = 20.0;
  WidokN.PolSzerokosciEkranu = 500;
  WidokN.PolWysokosciEkranu = 300;
  // Centres the view on the vertex at 600, level 106, so that the mouse release computed below
  // lands on it.
  WidokN.SrodekWidokuXN = PikNaX(600);
  WidokN.SrodekWidokuYN = RzednaNaY(106);
  EXPECT_EQ(Wykonaj("zw"), "Zmien wierzchołek niwelety.");
  EkranN.ZwolnienieMyszy(EkranN.PikNaEkranX(600), EkranN.RzednaNaEkranY(600, 106));
  EXPECT_EQ(otwarte, 1);
  EXPECT_TRUE(wTrakcie);
  EXPECT_FALSE(WidokN.trybPrzesuwaniaN);
  EXPECT_EQ(WskazanyPunktN.Nr, 3);
  EXPECT_FALSE(WidokN.trybPromieniaN);
  // The lambda refers to locals of this test and the fixture's TearDown does not reset this hook
  // table, so it is done here. A failing ASSERT above would return before this line; keep the
  // checks as EXPECT.
  PrzywrocDomyslneZnacznikiN();
}

// The preview on the sheet, on a recording screen canvas.
class PodgladTest : public PrzesunTest {
 protected:
  void SetUp() override {
    PrzesunTest::SetUp();
    // The output table holds a pointer to a member of this fixture; TearDown clears it before the
    // canvas is destroyed.
    WyjsciaN() = {&ekran, nullptr, nullptr};
    StanWidokuN.WyjscieEkran = 1;
    StanWidokuN.WyjscieDrukarka = 0;
    StanWidokuN.WyjscieDXF = 0;
    WidokN.SkalaWidokuN = 40.0;  // 1 sheet cm = 25 px, the whole line on the canvas
    // Half the canvas size in each direction. The centre below, station 400 and level 103, is the
    // middle of a line that runs from 0 to 800 and from 100 to 106.
    WidokN.PolSzerokosciEkranu = 2000.0;
    WidokN.PolWysokosciEkranu = 500.0;
    WidokN.SrodekWidokuXN = PikNaX(400);
    WidokN.SrodekWidokuYN = RzednaNaY(103);
    WidokN.SzerokoscPodgladu = 0;
  }
  void TearDown() override {
    WyjsciaN() = {};
    PrzesunTest::TearDown();
  }
  // Counts drawn segments, not shapes: an arc or a circle adds one for each of its chords.
  size_t Linie(plat::TColor k, plat::PenStyle s = plat::PenStyle::Solid) const {
    size_t n = 0;
    for (const auto& c : ekran.CallsOf(plat::CallKind::LineTo))
      if (c.pen.color == k && c.pen.style == s) ++n;
    return n;
  }
  std::vector<std::string> Teksty() const {
    std::vector<std::string> t;
    for (const auto& c : ekran.CallsOf(plat::CallKind::TextOut)) t.push_back(c.text);
    return t;
  }
  plat::RecordingCanvas ekran{4000, 1000};
};

TEST_F(PodgladTest, ThePreviewDrawsTheWorkingCopy) {
  Otworz(2, false);
  // Drops whatever opening the dialog drew, so the counts belong to the preview alone.
  ekran.ClearCalls();
  EkranN.PodgladPrzesunieciaWierzcholka();
  EXPECT_EQ(Linie(0x323296, plat::PenStyle::Dot), 4u);  // the tangent polygon of 5 vertices
  EXPECT_EQ(Linie(0x808080), 2u);                       // the cross at the vertex
  EXPECT_EQ(Linie(0x008000), 4u);                       // the tangents between the curves
  // Each arc is drawn with 20 chords and each circle with 12, which makes 112 in all.
  EXPECT_EQ(Linie(255), 20u + 20u + 6u * 12u);          // two arcs, six circles
  EXPECT_TRUE(Teksty().empty());
  // the vertex's data boxes: at the first vertex of the copy no "l1" box
  opisPrzesuwaniaN = true;
  Otworz(0, false);
  ekran.ClearCalls();
  EkranN.PodgladPrzesunieciaWierzcholka();
  bool l1 = false, l2 = false, pik = false;
  for (const auto& t : Teksty()) {
    // A match at position 0 means the text starts with this label; the value after it is not
    // checked.
    l1 = l1 || t.rfind("l1 = ", 0) == 0;
    l2 = l2 || t.rfind("l2 = ", 0) == 0;
    pik = pik || t == "Pik = 0,00";
  }
  EXPECT_FALSE(l1);
  EXPECT_TRUE(l2);
  EXPECT_TRUE(pik);
}

TEST_F(PodgladTest, AnInvalidCopyShowsItsError) {
  Otworz(2, true);
  // radii that overlap the neighbouring curve
  for (int k = 0; k < 3; ++k) p.FormKeyDown(KlawiszPW::PgUp);
  // The limit of 30 ends the loop if the copy never becomes invalid, and the ASSERT below then
  // reports it.
  for (int k = 0; k < 30 && NiweletaRobocza.Poprawna; ++k) p.FormKeyDown(KlawiszPW::Gora);
  ASSERT_FALSE(NiweletaRobocza.Poprawna);
  EXPECT_TRUE(p.KomunikatCzerwony);
  EXPECT_EQ(p.Komunikat, NiweletaRobocza.OpisBledu);
  ekran.ClearCalls();
  EkranN.PodgladPrzesunieciaWierzcholka();
  // An invalid copy has no curves to join, so its green tangents are missing while the dotted
  // polygon through the vertices is still drawn.
  EXPECT_EQ(Linie(0x008000), 0u);
  EXPECT_EQ(Linie(0x323296, plat::PenStyle::Dot), 4u);
  // Enter does nothing with an invalid copy
  const int32_t kroki = CofkaIlosc;
  // False here, while a successful Enter and Esc return true.
  EXPECT_FALSE(p.FormKeyDown(KlawiszPW::Enter));
  EXPECT_EQ(CofkaIlosc, kroki);
}

}  // namespace
}  // namespace tarvo2
