// A seeded run of random edits of the grade line and the terrain line: undoing every step
// gives back the starting profile, redoing every step gives the end state again.
#include <random>

#include "niweleta_test_wspolne.h"

using namespace tarvo2;

namespace {

// Holds copies of both row lists, so edits made after Zrzut() cannot alter a snapshot taken
// earlier.
struct Stan {
  std::vector<WierszNiwelety> niw;
  std::vector<WierszTerenu> ter;
};

Stan Zrzut() { return {WierszeNiwelety, WierszeTerenu}; }

// Chainages, levels and radii are stored as rounded text, so they are parsed and compared within
// 0.005. The size checks come first because the loops index both lists; a failed ASSERT leaves
// this helper, not the calling test.
void Porownaj(const Stan& a, const Stan& b, const char* gdzie) {
  ASSERT_EQ(a.niw.size(), b.niw.size()) << gdzie;
  for (size_t i = 0; i < a.niw.size(); ++i) {
    EXPECT_EQ(a.niw[i].Opis, b.niw[i].Opis) << gdzie << " wiersz " << i;
    EXPECT_NEAR(TekstNaLiczbeNiw(a.niw[i].Pik), TekstNaLiczbeNiw(b.niw[i].Pik), 0.005)
        << gdzie << " wiersz " << i;
    EXPECT_NEAR(TekstNaLiczbeNiw(a.niw[i].Rze), TekstNaLiczbeNiw(b.niw[i].Rze), 0.005)
        << gdzie << " wiersz " << i;
    EXPECT_NEAR(TekstNaLiczbeNiw(a.niw[i].R), TekstNaLiczbeNiw(b.niw[i].R), 0.005)
        << gdzie << " wiersz " << i;
  }
  ASSERT_EQ(a.ter.size(), b.ter.size()) << gdzie;
  for (size_t i = 0; i < a.ter.size(); ++i) {
    EXPECT_NEAR(TekstNaLiczbeNiw(a.ter[i].Pik), TekstNaLiczbeNiw(b.ter[i].Pik), 0.005)
        << gdzie << " punkt terenu " << i;
    EXPECT_NEAR(TekstNaLiczbeNiw(a.ter[i].Rze), TekstNaLiczbeNiw(b.ter[i].Rze), 0.005)
        << gdzie << " punkt terenu " << i;
  }
}

}  // namespace

TEST_F(NiweletaTest, LosoweEdycjeCofnijWszystkoPrzywrocWszystko) {
  for (uint32_t ziarno : {1u, 7u, 2024u}) {
    // gtest runs SetUp once per test, so it is repeated here to give each seed its own start.
    SetUp();
    odpowiedz = true;  // every deletion confirmed
    DodajPunktGNiw("P", 0, 100, 0);
    DodajPunktGNiw("K", 1000, 105, 0);
    DodajPunktGTer(0, 99);
    DodajPunktGTer(1000, 104);
    // Drops the steps of the four edits above, so the journal starts at zero and a full undo ends
    // at poczatek, not at empty lists.
    KasujCofke();
    const Stan poczatek = Zrzut();

    std::mt19937 los(ziarno);
    std::uniform_real_distribution<double> pik(1, 999), rze(95, 110);
    std::uniform_int_distribution<int> rodzaj(0, 5);
    int kroki = 0;
    for (int n = 0; n < 120; ++n) {
      const int nNiw = static_cast<int>(WierszeNiwelety.size());
      const int nTer = static_cast<int>(WierszeTerenu.size());
      bool zrobione = false;
      switch (rodzaj(los)) {
        case 0:
          zrobione = DodajPunktGNiw("W" + std::to_string(n), pik(los), rze(los), 0);
          break;
        case 1:
          // With three or more rows required, a deletion leaves at least two. The row is drawn
          // from the whole list, so the end points can be moved or removed too.
          if (nNiw > 2)
            zrobione = ZmienPunktGNiw(static_cast<int32_t>(los() % nNiw), "Z" + std::to_string(n),
                                      pik(los), rze(los), 0);
          break;
        case 2:
          if (nNiw > 2) zrobione = UsunPunktGNiw(static_cast<int32_t>(los() % nNiw), true);
          break;
        case 3:
          zrobione = DodajPunktGTer(pik(los), rze(los));
          break;
        case 4:
          if (nTer > 2)
            zrobione = ZmienPunktGTer(static_cast<int32_t>(los() % nTer),
                                      static_cast<float>(pik(los)), static_cast<float>(rze(los)));
          break;
        default:
          if (nTer > 2) zrobione = UsunPunktGTer(static_cast<int32_t>(los() % nTer), true);
          break;
      }
      // A refused or skipped edit returns false and must not count, since it leaves no step to
      // undo.
      if (zrobione) ++kroki;
    }
    // Guards against a run that would pass with hardly an edit accepted.
    ASSERT_GT(kroki, 50) << "ziarno " << ziarno;
    ASSERT_EQ(CofkaIlosc, kroki) << "every edit registers one step";
    const Stan koniec = Zrzut();

    for (int i = 0; i < kroki; ++i) ASSERT_TRUE(NUndoRedo.Cofnij()) << "krok " << i;
    // One call past the last step must fail, which shows that the journal held exactly kroki
    // steps.
    EXPECT_FALSE(NUndoRedo.Cofnij());
    Porownaj(Zrzut(), poczatek, "po cofnieciu wszystkiego");

    for (int i = 0; i < kroki; ++i) ASSERT_TRUE(NUndoRedo.Przywroc()) << "krok " << i;
    EXPECT_FALSE(NUndoRedo.Przywroc());
    Porownaj(Zrzut(), koniec, "po przywroceniu wszystkiego");
  }
}
