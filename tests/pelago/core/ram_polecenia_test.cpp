/*
 * Runs the OblRAM commands that insert, change and delete cross-fall rows, ramps and edge entries,
 * and checks the returned status and message together with the rows left in Spadki and OdKrawL. A
 * test queues its typed answers in wartosci before the command asks for them. Confirmations go
 * through the PytanieTakNie port, which records the question in zadane and replies with odpowiedz.
 * The tables and ports are global, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/platform/dialogs.h"
#include "pelago/core/ekran_wprowadz.h"
#include "pelago/core/ram_obl.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_porty.h"
#include "pelago/core/zmienne_prog.h"

namespace pelago {
namespace {

// A row with rampa set is the end of a ramp; the row before it in Spadki is the start, as with 100
// and 180 in the first ramp test.
TSpadkiWiersz Wiersz(float pik, float l, float p, bool rampa = false) {
  TSpadkiWiersz w;
  w.Pik = pik;
  w.SpL = l;
  w.SpP = p;
  w.Rampa = rampa ? 1 : 0;
  return w;
}

std::vector<float> Piki() {
  std::vector<float> v;
  for (const TSpadkiWiersz& s : Spadki) v.push_back(s.Pik);
  return v;
}

class PoleceniaRAMTest : public ::testing::Test {
 protected:
  // The defaults go in first, because restoring them later would drop the handler set below.
  void SetUp() override {
    PrzywrocDomyslnePortyZm();
    PrzywrocDomyslnePortyTr();
    ZmienneProg.NowyModel();
    stary_ = UstawPortWartosci(&wartosci);
    staryQ_ = plat::SetQuestionPort(&pytania);
    PortyZm().PytanieTakNie = [this](const std::string& q) {
      zadane.push_back(q);
      return odpowiedz;
    };
  }
  // PytanieTakNie holds a lambda over this fixture and the two other ports point at its members,
  // so all three are replaced before it is destroyed.
  void TearDown() override {
    UstawPortWartosci(stary_);
    plat::SetQuestionPort(staryQ_);
    PrzywrocDomyslnePortyZm();
    ZmienneProg.NowyModel();
  }
  KolejkaWartosci wartosci;
  plat::ScriptedQuestionPort pytania;
  std::vector<std::string> zadane;
  bool odpowiedz = true;

 private:
  PortWartosci* stary_ = nullptr;
  plat::QuestionPort* staryQ_ = nullptr;
};

// Opposite falls read as a roof, equal ones as one-sided; other pairs are written out side by
// side.
TEST_F(PoleceniaRAMTest, FallTexts) {
  EXPECT_EQ(OblRAM.OpisSpadku(2, 6), " spL = 2,00% spP = 6,00%");
  EXPECT_EQ(OblRAM.OpisSpadku(2, -2), " sp. daszek 2,00%");
  EXPECT_EQ(OblRAM.OpisSpadku(2, 2), " sp. jednostronny 2,00%");
}

TEST_F(PoleceniaRAMTest, AddingARampAsksForItsLengthAndFalls) {
  // Default widths 3 m, speed 50 km/h: from 2 / -2 to -2 / 6 the longest ramp is 80 m.
  wartosci.Przyjmij({"100", "", "-2", "6"});
  // The blank length takes the longest ramp: the right side turns from -2 to 6, which is 8 % at
  // 0.1 %/m, so 80 m, and the end row lands at 180. Spadki was empty, so a start row at 100 is
  // stored too, with the default falls 2 / -2.
  TWynikWpisu w = OblRAM.WstawRampe(100);
  ASSERT_EQ(wartosci.Pytania.size(), 1u);
  EXPECT_EQ(wartosci.Pytania[0], "Wstaw rampę pik. = 0 + 100,00 sp. daszek 2,00%");
  EXPECT_EQ(w.Ok, 1);
  EXPECT_EQ(w.Komunikat, "Dodano rampę PS = 0 + 100,00    PK = 0 + 180,00");
  EXPECT_EQ(Piki(), (std::vector<float>{100, 180}));
  EXPECT_EQ(Spadki[1].Rampa, 1);
  EXPECT_EQ(Spadki[0].SpL, 2.0f);
  EXPECT_EQ(Spadki[0].SpP, -2.0f);
  // A hit counts some metres outside the ramp as well: 91 is 9 m before the start and 189.9 is 9.9
  // m past the end, but 195, 15 m past it, finds nothing. The index is that of the end row.
  EXPECT_EQ(OblRAM.ZnajdzRampe(140), 1);
  EXPECT_EQ(OblRAM.ZnajdzRampe(91), 1);
  EXPECT_EQ(OblRAM.ZnajdzRampe(189.9f), 1);
  EXPECT_EQ(OblRAM.ZnajdzRampe(195), -1);
  EXPECT_EQ(OblRAM.ZnajdzSpadek(100), -1);  // the start row of a ramp is no plain row

  // A second ramp starting inside the first: of the collisions the last one found is reported.
  wartosci.Przyjmij({"150", "", "2", "2"});
  w = OblRAM.WstawRampe(150);
  EXPECT_EQ(w.Ok, 0);
  EXPECT_EQ(w.Komunikat, "Kolizja spadek   pik 0 + 180,00");
  wartosci.Przyjmij({"50", "10", "2", "2"});
  w = OblRAM.WstawRampe(50);
  EXPECT_EQ(w.Ok, 1);
  wartosci.Przyjmij({"120", "20", "2", "2"});
  // 120 to 140 lies wholly within 100 to 180 and holds no row, so the message gives the interval
  // of the ramp in the way. The four rows kept are 50, 60, 100 and 180.
  w = OblRAM.WstawRampe(120);
  EXPECT_EQ(w.Komunikat, "Kolizja przejściowa   pik 0 + 100,00 - 0 + 180,00");
  EXPECT_EQ(Spadki.size(), 4u);
}

TEST_F(PoleceniaRAMTest, RefusedRamps) {
  // A fall change of 0.1 % gives a 1.5 m ramp.
  wartosci.Przyjmij({"0", "", "2,1", "-2"});
  TWynikWpisu w = OblRAM.WstawRampe(0);
  EXPECT_EQ(w.Ok, 0);
  EXPECT_EQ(w.Komunikat, "Rampa zbyt krótka (nieprawidłowe spadki)");
  EXPECT_TRUE(Spadki.empty());
  // A plain row inside the new ramp's interval.
  Spadki = {Wiersz(130, 1, 1)};
  wartosci.Przyjmij({"100", "50", "-2", "6"});
  w = OblRAM.WstawRampe(100);
  EXPECT_EQ(w.Komunikat, "Kolizja spadek   pik 0 + 130,00");
  EXPECT_EQ(Spadki.size(), 1u);
  // An unreadable length: the message and no change; a cancelled form leaves ok unset.
  wartosci.Przyjmij({"300", "x5", "-2", "6"});
  w = OblRAM.WstawRampe(300);
  EXPECT_EQ(w.Ok, 0);
  // The unreadable number is reported by a dialog and not in Komunikat. The single message also
  // shows that the two refusals above opened none.
  EXPECT_EQ(pytania.Messages(), std::vector<std::string>{"Nieprawidłowe dane!"});
  EXPECT_EQ(Spadki.size(), 1u);
  wartosci.Odrzuc();
  w = OblRAM.WstawRampe(300);
  EXPECT_EQ(w.Ok, 0);
  EXPECT_EQ(w.Komunikat, "");
}

TEST_F(PoleceniaRAMTest, PlainRowsCollideWithin5Millimetres) {
  Spadki = {Wiersz(100, 1, 1)};
  wartosci.Przyjmij({"100,004", "3", "3"});
  // 4 mm from the row at 100 is refused and 6 mm is accepted. Messages round to centimetres, so
  // 100,006 reads as 100,01.
  TWynikWpisu w = OblRAM.DodajSpadek(100.004f);
  EXPECT_EQ(w.Ok, 0);
  EXPECT_EQ(w.Komunikat, "Kolizja spadek   pik 0 + 100,00");
  EXPECT_EQ(rT.rSpadki, 1);
  wartosci.Przyjmij({"100,006", "3", "3"});
  w = OblRAM.DodajSpadek(100.006f);
  EXPECT_EQ(w.Ok, 1);
  EXPECT_EQ(w.Komunikat, "Dodano spadek pik. = 0 + 100,01");
  ASSERT_EQ(Spadki.size(), 2u);
  EXPECT_EQ(Spadki[1].SpL, 3.0f);
  wartosci.Odrzuc();
  EXPECT_EQ(OblRAM.DodajSpadek(50).Komunikat, "Anulowano dodaj spadek.");
}

TEST_F(PoleceniaRAMTest, DeletingARampWhoseEndStartsAnother) {
  Spadki = {Wiersz(0, 2, 2), Wiersz(40, -2, 6, true), Wiersz(80, 2, 2, true), Wiersz(200, 1, 1)};
  // Row 1 ends the ramp from 0 to 40 and starts the one from 40 to 80. Without it the second ramp
  // would have no start, so row 80 goes too and 200 alone remains. The question names the start
  // chainage 0, not that of the row passed in.
  TWynikWpisu w = OblRAM.UsunRampe(1);
  EXPECT_EQ(zadane, std::vector<std::string>{"Potwierdź usunięcie rampy pik.= 0 + 000,00"});
  EXPECT_EQ(w.Ok, 1);
  EXPECT_EQ(w.Komunikat, "Usunięto rampę pik.=0 + 000,00");
  EXPECT_EQ(Piki(), std::vector<float>{200});
  odpowiedz = false;
  EXPECT_EQ(OblRAM.UsunSpadek(0).Komunikat, "Anulowano usun spadek.");
  EXPECT_EQ(Spadki.size(), 1u);
}

TEST_F(PoleceniaRAMTest, ChangingARowResortsTheRows) {
  Spadki = {Wiersz(0, 2, 2), Wiersz(50, 1, 1), Wiersz(100, 3, 3)};
  wartosci.Przyjmij({"150"});
  // Only the chainage is answered, so both falls keep 1. The row moves from index 1 to 2 and takes
  // its falls along, so an index held from before the change is stale.
  const TWynikWpisu w = OblRAM.ZmienSpadek(1);
  EXPECT_EQ(w.Ok, 1);
  EXPECT_EQ(w.Komunikat, "Zmieniono spadek pik. = 0 + 150,00 spL=1,00 spP=1,00");
  EXPECT_EQ(Piki(), (std::vector<float>{0, 100, 150}));
  EXPECT_EQ(Spadki[2].SpL, 1.0f);
}

TEST_F(PoleceniaRAMTest, EdgeOffsetEntries) {
  wartosci.Przyjmij({"50", "4", "10"});
  TWynikWpisu w = OblRAM.WprowadzOdKrawL(50);
  EXPECT_EQ(w.Komunikat, "Dodano kraw. LEWY pik. = 0 + 050,00");
  EXPECT_EQ(w.Ok, 0);
  EXPECT_EQ(rT.rKrawezniki, 1);
  wartosci.Przyjmij({"20", "", ""});
  // Blank answers give the width 3 m and the rounding 0, and the entry is sorted in front of the
  // one at 50.
  OblRAM.WprowadzOdKrawL(20);
  ASSERT_EQ(OdKrawL.size(), 2u);
  EXPECT_EQ(OdKrawL[0], (TOdKrawWpis{20, 3.0f, 0}));
  EXPECT_EQ(OdKrawL[1], (TOdKrawWpis{50, 4.0f, 10}));
  // 29 is 9 m from the entry at 20 and 41 is 9 m from the one at 50; 35 is 15 m from both and
  // finds neither.
  EXPECT_EQ(OblRAM.ZnajdzSzerokoscL(29), 0);
  EXPECT_EQ(OblRAM.ZnajdzSzerokoscL(41), 1);
  EXPECT_EQ(OblRAM.ZnajdzSzerokoscL(35), -1);
  wartosci.Przyjmij({"80"});
  // The entry at 20 becomes 80 and moves behind 50, so index 0 now means the entry at 50, which is
  // the one deleted below.
  OblRAM.ZmienOdKrawL(0);
  EXPECT_EQ(OdKrawL[1].Pik, 80.0f);
  EXPECT_EQ(OdKrawL[0].Pik, 50.0f);
  odpowiedz = false;
  EXPECT_EQ(OblRAM.UsunOdKrawL(0).Komunikat, "Anulowano usun kraw.");
  odpowiedz = true;
  OblRAM.UsunOdKrawL(0);
  EXPECT_EQ(OdKrawL.size(), 1u);
  EXPECT_TRUE(OdKrawP.empty());
}

}  // namespace
}  // namespace pelago
