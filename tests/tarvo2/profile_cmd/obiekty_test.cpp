// Objects, user lines and descriptions: edits, their undo steps and the object tables.
#include "polecenia_wspolne.h"
#include "tarvo2/core/raporty_trasy.h"
#include "tarvo2/profile/obiekty_n.h"

using namespace tarvo2;

namespace {
// Only station and offset vary; the offset is the value the undo test follows.
ObiektNiwelety Kratka(float pik, float odc) {
  ObiektNiwelety o;
  o.Rodzaj = 'K';
  o.Pik = pik;
  o.Rze = 10.0f;
  o.Odc = odc;
  o.Opis = "k";
  return o;
}
}  // namespace

TEST_F(PoleceniaTest, UndoAndRedoKeepTheGrateOffset) {
  EdycjaObiektN.DodajObiekt(Kratka(10, 3.5f));
  EdycjaObiektN.DodajObiekt(Kratka(20, -2.0f));
  // The undo has to put the object back at index 0, not at the end of the list.
  EdycjaObiektN.UsunObiekt(0);
  ASSERT_EQ(ObiektyN.size(), 1u);
  ASSERT_TRUE(NUndoRedo.Cofnij());  // the deletion
  ASSERT_EQ(ObiektyN.size(), 2u);
  EXPECT_FLOAT_EQ(ObiektyN[0].Odc, 3.5f);
  ObiektNiwelety z = Kratka(15, 7.0f);
  EdycjaObiektN.ZmienObiekt(1, z);
  // Brings back the whole old record, so the station returns to 20 together with the offset.
  ASSERT_TRUE(NUndoRedo.Cofnij());
  EXPECT_FLOAT_EQ(ObiektyN[1].Odc, -2.0f);
  EXPECT_FLOAT_EQ(ObiektyN[1].Pik, 20.0f);
  ASSERT_TRUE(NUndoRedo.Przywroc());
  EXPECT_FLOAT_EQ(ObiektyN[1].Odc, 7.0f);
  // an addition undone and redone
  KasujCofke();
  // Two objects are left at this point, so the new one gets index 2 and has to return there on
  // redo.
  EdycjaObiektN.DodajObiekt(Kratka(30, 1.25f));
  ASSERT_TRUE(NUndoRedo.Cofnij());
  ASSERT_EQ(ObiektyN.size(), 2u);
  ASSERT_TRUE(NUndoRedo.Przywroc());
  ASSERT_EQ(ObiektyN.size(), 3u);
  EXPECT_FLOAT_EQ(ObiektyN[2].Odc, 1.25f);
}

TEST_F(PoleceniaTest, DescriptionKeepsItsAngleThroughUndoAndRedo) {
  // Height comes before width: 0.4 is Wysokosc and 0.3 is Szerokosc. The values differ so that a
  // swap would show.
  EdycjaObiektN.DodajOpisWsp("tekst", plat::clRed, 100, 50, 0.4f, 0.3f, 30.0f, 0.2f);
  ASSERT_TRUE(NUndoRedo.Cofnij());
  EXPECT_TRUE(OpisyN.empty());
  ASSERT_TRUE(NUndoRedo.Przywroc());
  ASSERT_EQ(OpisyN.size(), 1u);
  EXPECT_FLOAT_EQ(OpisyN[0].Kat, 30.0f);
  EXPECT_FLOAT_EQ(OpisyN[0].Szerokosc, 0.3f);
  EXPECT_FLOAT_EQ(OpisyN[0].Wysokosc, 0.4f);
  EXPECT_EQ(OpisyN[0].Kolor, plat::clRed);
  EXPECT_EQ(OpisyN[0].Tekst, "tekst");
}

TEST_F(PoleceniaTest, RightDrivewayFromValues) {
  // R is only an input letter. The object is stored as kind Z with sx = 1.
  EdycjaObiektN.DodajObiektPik('R', "z", 12.5, 7.25);
  ASSERT_EQ(ObiektyN.size(), 1u);
  const ObiektNiwelety& o = ObiektyN[0];
  EXPECT_EQ(o.Rodzaj, 'Z');
  EXPECT_FLOAT_EQ(o.sx, 1.0f);
  EXPECT_FLOAT_EQ(o.Pik, 12.5f);
  EXPECT_FLOAT_EQ(o.Rze, 7.25f);
  // One sum covers the seven fields that are expected to stay at zero.
  EXPECT_EQ(o.Pik2 + o.Rze2 + o.R + o.dx + o.dy + o.sy + o.Odc, 0.0f);
  EXPECT_EQ(o.Typ, 0);
}

TEST_F(PoleceniaTest, TableTitlesAndStationOrder) {
  // The order of the letters matters: ZS gives a title without a comma, SZ one with it.
  EXPECT_EQ(EdycjaObiektN.ZbudujTabele("ZS"), "  TABELA ZJAZDY SKRZYZOWANIA");
  EXPECT_EQ(EdycjaObiektN.ZbudujTabele("ALL"), "  TABELA WSZYSTKIE OBIEKTY");
  EdycjaObiektN.DodajObiektPik('S', "s", 50, 1);
  EdycjaObiektN.DodajObiektPik('L', "b", 30, 1);
  EdycjaObiektN.DodajObiektPik('L', "a", 30, 2);
  EXPECT_EQ(EdycjaObiektN.ZbudujTabele("SZ"), "  TABELA ZJAZDY, SKRZYZOWANIA");
  // Kinds S and L both belong in this table. NrObiektu is the index in ObiektyN, so the two
  // objects at station 30 come first as 1 and 2, then 0 at station 50.
  ASSERT_EQ(EdycjaObiektN.ObiektyTabeli.size(), 3u);
  // by station, equal stations in list order
  EXPECT_EQ(EdycjaObiektN.ObiektyTabeli[0].NrObiektu, 1);
  EXPECT_EQ(EdycjaObiektN.ObiektyTabeli[1].NrObiektu, 2);
  EXPECT_EQ(EdycjaObiektN.ObiektyTabeli[2].NrObiektu, 0);
  // a report row: number ending at column 3, the description from column 26
  const std::string w = TEdycjaObiektN::WierszTabeli(12, ObiektyN[0]);
  EXPECT_EQ(w.substr(0, 3), " 12");
  EXPECT_EQ(w.substr(25), "s");
  // substr counts from 0, so these are columns 18 to 22, which hold the level.
  EXPECT_EQ(w.substr(17, 5), " 1,00");
  // the command word lists them in the report window
  EXPECT_EQ(Wykonaj("olistaz"), "Pokaż listę wskazanych obiektów.");
  ASSERT_GE(raport.size(), 3u);
  EXPECT_EQ(raport[2], "  TABELA ZJAZDY");
  // the head names the project and the main window's caption, as the menu's list does
  NaglowekRaportu.TytulOkna = [] { return std::string("/p/droga.tvr"); };
  NazwaProjektu = "Droga";
  for (const char* slowo : {"olista", "olistaz"}) {
    raport.clear();
    Wykonaj(slowo);
    ASSERT_GE(raport.size(), 7u) << slowo;
    EXPECT_EQ(raport[5], "Projekt  :Droga") << slowo;
    EXPECT_EQ(raport[6], "Plik     :/p/droga.tvr") << slowo;
  }
  // The caption hook is global and would otherwise stay set for later tests.
  NaglowekRaportu.TytulOkna = nullptr;
}

TEST_F(PoleceniaTest, ObjectByNumberWords) {
  EdycjaObiektN.DodajObiektPik('K', "k", 10, 5);
  // Numbers in the command count from 1, so with one object in the list 2 is refused and 1 means
  // index 0.
  EXPECT_EQ(Wykonaj("nrousun(2)"), "Nie ma obiektu o podanym numerze!");
  odpowiedz = false;
  // The command returns its usual text even when the answer is no; only the list shows that
  // nothing was deleted.
  EXPECT_EQ(Wykonaj("nrousun(1)"), "Usun obiekt.");
  EXPECT_EQ(ObiektyN.size(), 1u);
  ASSERT_EQ(pytania.size(), 1u);
  EXPECT_EQ(pytania[0], "Potwierdz usuń obiekt  pik.=10,00[m]; Rzed.=5,00[m].");
  odpowiedz = true;
  // The number is cut to 1. Rounded to 2 it would name no object and the list would stay full.
  Wykonaj("nrousun(1.9)");
  EXPECT_TRUE(ObiektyN.empty());
}
