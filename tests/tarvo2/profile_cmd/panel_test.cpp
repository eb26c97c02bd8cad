// The object panel's rows, checks and Apply, without its window.
#include "polecenia_wspolne.h"
#include "tarvo2/profile/obiekty_n.h"
#include "tarvo2/profile/panel_n.h"

using namespace tarvo2;

namespace {
// Rewrites the text of the rows labelled p in the caller's own vector. A label that matches no row
// changes nothing and raises no error, so a misspelt one would leave the default text in the test.
void Ustaw(std::vector<WierszPanelu>& w, const std::string& p, const std::string& t) {
  for (auto& r : w)
    if (r.first == p) r.second = t;
}
}  // namespace

// The rows are checked by position as well as by label, so reordering them breaks these checks. A
// kind that is not known gives an empty list.
TEST_F(PoleceniaTest, PanelRowsOfEachKind) {
  const auto k = WierszePanelu("Kratka");
  ASSERT_EQ(k.size(), 6u);
  EXPECT_EQ(k[3], (WierszPanelu{"Odc.", "0,00"}));
  const auto z = WierszePanelu("Zjazd");
  ASSERT_EQ(z.size(), 9u);
  EXPECT_EQ(z[3], (WierszPanelu{"L/P", "L"}));
  EXPECT_EQ(z[4], (WierszPanelu{"Typ", "1"}));
  const auto o = WierszePanelu("Opis");
  EXPECT_EQ(o[3], (WierszPanelu{"alfa", "0,0"}));
  EXPECT_EQ(o[6], (WierszPanelu{"gr.", "0,20"}));
  EXPECT_TRUE(WierszePanelu("-").empty());
}

TEST_F(PoleceniaTest, PanelChecksEveryRowFirst) {
  auto w = WierszePanelu("Kratka");
  Ustaw(w, "Pik.", "12.5");
  Ustaw(w, "Rze.", "101,25");
  Ustaw(w, "dx", "abc");
  // Index -1 asks for a new element, 0 and up changes an existing one. The result is the message
  // to show, and an empty string means success.
  EXPECT_EQ(ZastosujPanel("Kratka", w, -1, 0), "Wymagana dana liczbowa poz. dx!");
  EXPECT_TRUE(ObiektyN.empty());
  // This happens even though the same call was refused because of dx.
  EXPECT_EQ(w[0].second, "12,5");  // the separator corrected in place
  // two failing rows: the message names the last
  Ustaw(w, "dx", "0");
  Ustaw(w, "Pik.", "x");
  Ustaw(w, "Odc.", "1;5");
  // Pik. comes before Odc. in the rows, so the later failure replaces the earlier one in the
  // message.
  EXPECT_EQ(ZastosujPanel("Kratka", w, -1, 0), "Wymagana dana liczbowa poz. Odc.!");
  EXPECT_TRUE(ObiektyN.empty());
  // an unconvertible variant number is refused before anything changes
  auto d = WierszePanelu("Inny");
  Ustaw(d, "Pik.", "5");
  Ustaw(d, "Rze.", "6");
  Ustaw(d, "Typ", "2x");
  EXPECT_EQ(ZastosujPanel("Inny", d, -1, 0), "Wymagana dana liczbowa poz. Typ!");
  EXPECT_TRUE(ObiektyN.empty());
}

TEST_F(PoleceniaTest, PanelAddChangeAndUndoKeepOffsetAndAngle) {
  auto w = WierszePanelu("Kratka");
  Ustaw(w, "Pik.", "20");
  Ustaw(w, "Rze.", "100.5");
  Ustaw(w, "Odc.", "1.5");
  ASSERT_EQ(ZastosujPanel("Kratka", w, -1, 0), "");
  ASSERT_EQ(ObiektyN.size(), 1u);
  EXPECT_FLOAT_EQ(ObiektyN[0].Odc, 1.5f);
  WyczyscPoDodaniu(w);
  EXPECT_EQ(w[0].second, "");
  EXPECT_EQ(w[4].second, "0,00");
  // The rows are filled from the stored element, so only the offset differs when they are applied
  // back to index 0.
  auto e = ElementDoPanelu('K', 0).Wiersze;
  Ustaw(e, "Odc.", "-2");
  ASSERT_EQ(ZastosujPanel("Kratka", e, 0, 0), "");
  EXPECT_FLOAT_EQ(ObiektyN[0].Odc, -2.0f);
  // One undo step takes back the change alone: the object stays in the list and its offset goes
  // from -2 to 1.5.
  ASSERT_TRUE(NUndoRedo.Cofnij());
  EXPECT_FLOAT_EQ(ObiektyN[0].Odc, 1.5f);

  auto o = WierszePanelu("Opis");
  Ustaw(o, "Pik.", "10");
  Ustaw(o, "Rze.", "101");
  Ustaw(o, "Opis", "napis");
  Ustaw(o, "alfa", "45");
  ASSERT_EQ(ZastosujPanel("Opis", o, -1, plat::clBlue), "");
  ASSERT_EQ(OpisyN.size(), 1u);
  EXPECT_FLOAT_EQ(OpisyN[0].Kat, 45.0f);
  EXPECT_EQ(OpisyN[0].Kolor, plat::clBlue);
  // Undo followed by redo has to restore the whole description, including its angle of 45.
  NUndoRedo.Cofnij();
  NUndoRedo.Przywroc();
  EXPECT_FLOAT_EQ(OpisyN[0].Kat, 45.0f);
}

TEST_F(PoleceniaTest, PanelChangeOfAGoneElementChangesNothing) {
  EdycjaObiektN.DodajObiektPik('K', "k", 10, 5);
  // The rows are read while the element still exists; after the deletion index 0 points past the
  // end of the empty list.
  auto e = ElementDoPanelu('K', 0).Wiersze;
  EdycjaObiektN.UsunObiekt(0);
  // Counted after the deletion, so only a step recorded by the refused change could alter it.
  const int32_t kroki = CofkaIlosc;
  EXPECT_EQ(ZastosujPanel("Kratka", e, 0, 0), "Nie ma wskazanego elementu - nic nie zmieniono.");
  EXPECT_TRUE(ObiektyN.empty());
  EXPECT_EQ(CofkaIlosc, kroki);
}

TEST_F(PoleceniaTest, PanelDrivewayAndSketch) {
  auto z = WierszePanelu("Zjazd");
  Ustaw(z, "Pik.", "30");
  Ustaw(z, "Rze.", "100");
  Ustaw(z, "L/P", "p");
  Ustaw(z, "Szer.", "4");
  // An empty distance is accepted here, unlike text that is not a number.
  Ustaw(z, "Odl.", "");
  ASSERT_EQ(ZastosujPanel("Zjazd", z, -1, 0), "");
  EXPECT_FLOAT_EQ(ObiektyN[0].sx, 1.0f);
  EXPECT_FLOAT_EQ(ObiektyN[0].Rze2, 4.0f);
  EXPECT_FLOAT_EQ(ObiektyN[0].Pik2, 0.0f);
  // the sketch: upper half 1..4, lower half 5..8 from the left
  EXPECT_EQ(PodtypZeSzkicu("Inny", 10, 10), 1);
  // Fourth column of the lower half: 4 + 4 = 8.
  EXPECT_EQ(PodtypZeSzkicu("Inny", 160, 60), 8);
  EXPECT_EQ(PodtypZeSzkicu("Zjazd", 160, 60), 0);  // its lower right cell changes nothing
  EXPECT_EQ(PodtypZeSzkicu("Skrzyżowanie", 120, 10), 2);  // the third quarter gives 2
  EXPECT_EQ(PodtypZeSzkicu("Skrzyżowanie", 60, 10), 1);
  EXPECT_DOUBLE_EQ(KrokStrzalki(true, true), 1.0);
  EXPECT_DOUBLE_EQ(KrokStrzalki(true, false), 0.1);
  EXPECT_DOUBLE_EQ(KrokStrzalki(false, false), 0.01);
}
