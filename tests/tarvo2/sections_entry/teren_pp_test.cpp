#include <gtest/gtest.h>

#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/sections/lista_pp.h"
#include "tarvo2/sections/teren_pp.h"

namespace tarvo2 {
namespace {

using namespace terenpp;

class TerenPP : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyProjekt();
    ASSERT_TRUE(listapp::DodajPrzekroj(100.0).Ok);
  }
  void TearDown() override { ZmienneProg.NowyProjekt(); }
  static ListaPktPrzekroju& T() { return TabelaPP[0].Teren; }
  static std::vector<float> Odcinki() {
    std::vector<float> v;
    for (int32_t k = 1; k <= T().Ilosc; ++k) v.push_back(T().Pkt[static_cast<size_t>(k)].Odc);
    return v;
  }
  static std::vector<float> Rzedne() {
    std::vector<float> v;
    for (int32_t k = 1; k <= T().Ilosc; ++k) v.push_back(T().Pkt[static_cast<size_t>(k)].Rze);
    return v;
  }
  static void Dodaj(float odc, float rze, const char* w = "0,30H", bool przed = true) {
    TWynikTerenu r;
    DodajPunkt(0, w, przed, r, rze, odc);
    ASSERT_TRUE(r.Ok) << r.Komunikat;
  }
  txt::DecimalSeparatorGuard sep_{','};
};

TEST_F(TerenPP, LayerCheckTable) {
  struct P {
    const char* tekst;
    bool ok;
    const char* komunikat;
  };
  const std::vector<P> przypadki = {
      {"", false, "Brak definicji WARSTWY!"},
      {"0,30H", true, ""},
      {"0.30H", true, ""},
      {"0,30", true, ""},
      {"H0,30", false, " Nieprawidłowa definicja WARSTWY!"},
      {"0,30D", false, " Nieprawidłowa definicja WARSTWY!"},
      {"0,30h", false, " Nieprawidłowa definicja WARSTWY!"},
      {"1N", true, ""},
      {"0,2G", true, ""},
  };
  for (const P& p : przypadki) {
    TWynikTerenu w = SprawdzWarstwe(p.tekst);
    EXPECT_EQ(w.Ok, p.ok) << p.tekst;
    EXPECT_EQ(w.Komunikat, p.komunikat) << p.tekst;
  }
}

TEST_F(TerenPP, InsertBeforeOrBehindEqualOffsets) {
  Dodaj(-5, 10);
  Dodaj(5, 11);
  Dodaj(0, 1, "0,30H", true);
  Dodaj(0, 2, "0,30H", true);   // in front of the first 0
  Dodaj(0, 3, "0,30H", false);  // behind both
  EXPECT_EQ(Odcinki(), (std::vector<float>{-5, 0, 0, 0, 5}));
  EXPECT_EQ(Rzedne(), (std::vector<float>{10, 2, 1, 3, 11}));
  Dodaj(-9, 0, "0,30");
  EXPECT_EQ(T().Pkt[1].Odc, -9.0f);
  EXPECT_EQ(T().Pkt[1].Typ.Litera, ' ');
  EXPECT_EQ(T().Pkt[1].Typ.Numer, -1);
  EXPECT_EQ(T().Pkt[1].Typ.Wartosc, 0.0f);
  EXPECT_EQ(T().Pkt[2].Typ.Litera, 'H');
  EXPECT_FLOAT_EQ(T().Pkt[2].Typ.Wartosc, 0.3f);
  TWynikTerenu r;
  DodajPunkt(0, "0,30D", true, r, 0, 1);
  EXPECT_EQ(r.Komunikat, "Nieprawidłowy opis warstwy");
  EXPECT_EQ(T().Ilosc, 6);
}

TEST_F(TerenPP, TheHundredFirstPointIsRefused) {
  for (int i = 0; i < 100; ++i) Dodaj(static_cast<float>(i), 0);
  TabelaPP[0].Obliczony = 1;
  TWynikTerenu r;
  DodajPunkt(0, "0,30H", true, r, 0, 200);
  EXPECT_FALSE(r.Ok);
  EXPECT_EQ(r.Komunikat, "Maksymalna ilość punktów w przekroju!");
  EXPECT_EQ(T().Ilosc, 100);
  EXPECT_EQ(TabelaPP[0].Obliczony, 1);
}

TEST_F(TerenPP, ChangeReordersAndMarksFollowTheirPoints) {
  for (int i = 0; i < 5; ++i) Dodaj(static_cast<float>(i), static_cast<float>(i));
  plat::StringTable s = NowaSiatka();
  WypelnijTabele(0, s);
  OznaczKolumne(s, 1);  // point 2
  OznaczKolumne(s, 2);  // point 3
  TabelaPP[0].Obliczony = 1;
  TWynikTerenu r;
  ZmienPunkt(0, 0, "0,30N", r, 7, 2.5f, &s);  // point 1 moves past points 2 and 3
  ASSERT_TRUE(r.Ok);
  EXPECT_EQ(Odcinki(), (std::vector<float>{1, 2, 2.5f, 3, 4}));
  EXPECT_EQ(s.Cells(1, 0), "1*");
  EXPECT_EQ(s.Cells(2, 0), "2*");
  EXPECT_EQ(TabelaPP[0].Obliczony, 0);
  EXPECT_EQ(wlPP.OpisZmiany, "Zmieniono definicję terenu!");
  ZmienPunkt(0, 1, "X", r, 0, 0);
  EXPECT_EQ(r.Komunikat, "Nieprawidłowy opis warstwy");
  UsunPunkt(0, 0);
  UsunPunkt(0, 7);
  EXPECT_EQ(Odcinki(), (std::vector<float>{2, 2.5f, 3, 4}));
  EXPECT_EQ(T().Pkt[5].Typ.Numer, -1);
}

TEST_F(TerenPP, ReplaceLayersCountsEqualOnes) {
  Dodaj(0, 0, "0,30H");
  Dodaj(1, 0, "0,30H");
  Dodaj(2, 0, "0,20H");
  TabelaPP[0].Obliczony = 1;
  EXPECT_EQ(ZamienWarstwe(0, {0.3f, 'H', -1}, {0.1f, 'G', -1}), 2);
  EXPECT_EQ(TabelaPP[0].Obliczony, 0);
  TabelaPP[0].Obliczony = 1;
  EXPECT_EQ(ZamienWarstwe(0, {0.3f, 'H', -1}, {0.1f, 'G', -1}), 0);
  EXPECT_EQ(TabelaPP[0].Obliczony, 1);
  EXPECT_EQ(TypNawierzchniNaTekst(T().Pkt[1].Typ), "0,10G");
  EXPECT_EQ(TypNawierzchniNaTekst({0, ' ', -1}), "0,00 ");
}

TEST_F(TerenPP, FieldAndTableChecks) {
  struct P {
    std::vector<std::array<const char*, 3>> kolumny;
    bool domysl;
    bool ok;
    const char* komunikat;
  };
  const std::vector<P> przypadki = {
      {{{"-1", "10", "0,30H"}, {"1", "10", "0.30h"}}, false, true, ""},
      {{{"-1", "", "0,30H"}}, false, false, "Błędna rzędna! pozycja 1"},
      {{{"x", "1", "0,30H"}, {"", "1", "0,30H"}}, false, false, "Błędna odcieta! pozycja 2"},
      {{{"1", "1", ""}}, false, false, "Nieprawidłowa definicja WARSTWY na pozycji nr 1"},
      {{{"1", "1", ""}}, true, true, ""},
      {{{"1", "1", "0,3"}, {"0,995", "1", "0,3"}}, false, true, ""},
      {{{"1", "1", "0,3"}, {"0,98", "1", "0,3"}}, false, false, "Malejąca odcięta na poz. 2"},
      {{{"1 0", "1", "0, 3H"}}, false, true, ""},
  };
  for (const P& p : przypadki) {
    plat::StringTable s = NowaSiatka();
    for (size_t k = 0; k < p.kolumny.size(); ++k) {
      for (int r = 0; r < 3; ++r) s.SetCells(static_cast<int32_t>(k), r + 1, p.kolumny[k][r]);
    }
    bool pokaz = false;
    TWynikTerenu w = SprawdzTabele(s, p.domysl, "0,30H", &pokaz);
    EXPECT_EQ(w.Ok, p.ok) << p.komunikat;
    EXPECT_EQ(w.Komunikat, p.komunikat);
    EXPECT_EQ(pokaz, std::string(p.komunikat).starts_with("Malejąca"));
    if (p.domysl) {
      EXPECT_EQ(s.Cells(0, 3), "0,30H");
    }
  }
}

TEST_F(TerenPP, CommitChangesDeletesAndInserts) {
  Dodaj(-2, 1);
  Dodaj(0, 2);
  Dodaj(2, 3);
  plat::StringTable s = NowaSiatka();
  WypelnijTabele(0, s);
  EXPECT_EQ(s.Cells(0, 0), "1");
  EXPECT_EQ(s.Cells(0, 1), "-2,00");
  EXPECT_EQ(s.Cells(0, 3), "0,30H");
  // change point 1, delete point 2, two new columns at the same offset
  s.SetCells(0, 2, "1,5");
  OznaczKolumne(s, 0);
  s.SetCells(1, 1, "");
  s.SetCells(1, 2, "");
  OznaczKolumne(s, 1);
  for (int32_t k : {3, 4}) {
    s.SetCells(k, 0, "*");
    s.SetCells(k, 1, "2");
    s.SetCells(k, 2, k == 3 ? "4" : "5");
    s.SetCells(k, 3, "0,10N");
  }
  ASSERT_TRUE(SprawdzTabele(s, false, "").Ok);
  TWynikTerenu w = WprowadzTabele(0, s);
  EXPECT_TRUE(w.Ok) << w.Komunikat;
  EXPECT_EQ(Odcinki(), (std::vector<float>{-2, 2, 2, 2}));
  // Column 3 has the stored point at 2 to its left: inserted behind it, the next behind that.
  EXPECT_EQ(Rzedne(), (std::vector<float>{1.5f, 3, 4, 5}));
  EXPECT_EQ(s.Cells(3, 0), "4");
  EXPECT_EQ(s.Cells(4, 0), "");
}

TEST_F(TerenPP, PasteSplitsAtTabsAndAsksOnce) {
  EXPECT_EQ(PodzielSchowek("1\t2\t3\t\r\n4\n"),
            (std::vector<std::string>{"1", "2", "3", "4"}));
  plat::StringTable s = NowaSiatka();
  plat::ScriptedQuestionPort port;
  plat::QuestionPortGuard g(port);
  for (int32_t k = 0; k < 3; ++k) {
    s.SetCells(k, 0, "*");
    s.SetCells(k, 3, "0,3H");
  }
  s.SetCol(0);
  s.SetRow(2);
  s.SetCells(0, 1, "-1");
  s.SetCells(1, 1, "0");
  s.SetCells(2, 1, "1");
  port.AnswerYes();
  TWynikTerenu w = WklejSchowek(0, s, "10\t11\t12", false, "");
  EXPECT_TRUE(w.Ok) << w.Komunikat;
  ASSERT_EQ(port.Asked().size(), 1u);
  EXPECT_EQ(port.Asked()[0].text,
            "W schowku znajdują się 3 dane. Taka ilość komórek zostanie zastąpiona, kontynuować!");
  EXPECT_EQ(Rzedne(), (std::vector<float>{10, 11, 12}));
  // a single value without a question; a bad one reports the paste message
  s.SetCol(0);
  s.SetRow(2);
  w = WklejSchowek(0, s, "x", false, "");
  EXPECT_EQ(w.Komunikat,
            "Wystąpił problem z danymi w schowku (sugerowane sa pojedyńcze kolumny lub wiersze)!");
  EXPECT_EQ(port.Asked().size(), 1u);
  // past the last column: refused, nothing dropped
  WypelnijTabele(0, s);
  s.SetCol(99);
  s.SetRow(1);
  w = WklejSchowek(0, s, "1\t2", false, "");
  EXPECT_EQ(w.Komunikat, "Maksymalna ilość punktów w przekroju!");
  EXPECT_EQ(s.Cells(99, 1), "");
}

TEST_F(TerenPP, InsertColumnNeverLosesAPoint) {
  plat::StringTable s = NowaSiatka();
  s.SetCells(0, 1, "1");
  EXPECT_TRUE(WstawKolumne(s, 0).Ok);
  EXPECT_EQ(s.Cells(1, 1), "1");
  EXPECT_EQ(s.Cells(0, 1), "");
  s.SetCells(99, 2, "5");
  EXPECT_EQ(WstawKolumne(s, 0).Komunikat, "Maksymalna ilość punktów w przekroju!");
  UsunKolumneSiatki(s, 0);
  EXPECT_EQ(s.Cells(0, 1), "1");
  EXPECT_EQ(s.Cells(98, 2), "5");
}

}  // namespace
}  // namespace tarvo2
