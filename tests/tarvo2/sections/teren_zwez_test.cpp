#include <gtest/gtest.h>

#include "common/platform/dialogs.h"
#include "tarvo2/sections/teren_pp.h"
#include "tests/tarvo2/sections/pomoc.h"

namespace tarvo2::terenpp {
namespace {

class TerenZwez : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyProjekt();
    test::NowyStan();
    test::DodajPrzekroj(10.0);
  }
  ListaPktPrzekroju& L() { return TabelaPP[0].Teren; }
  std::string Litery() {
    std::string s;
    for (int32_t k = 1; k <= L().Ilosc; ++k) s += L().Pkt[static_cast<size_t>(k)].Typ.Litera;
    return s;
  }
  plat::ScriptedQuestionPort port;
  plat::QuestionPortGuard straz{port};
};

TEST_F(TerenZwez, PasyGruzu) {
  struct P {
    char lewaOd;   // the letter left of the pavement zone
    float b, c;
    bool ok;
    const char* litery;
  };
  const P p[] = {
      {'H', 0.5f, 0.5f, false, "HNHH"},      // zone of 1.0 m, strips of 0.5: refused
      {'H', 0.4f, 0.4f, true, "HGNGHH"},     // both strips
      {'G', 0.4f, 0.4f, true, "GNGHH"},      // rubble already on the left: the right strip only
      {'H', 0.0f, 0.4f, true, "HGNHH"},      // ZL: the left strip only
  };
  for (const auto& c : p) {
    test::UstawListe(L(), {{-3, 100, c.lewaOd}, {-0.5f, 100, 'N', 0.3f}, {0.5f, 100, 'H'}, {3, 100, 'H'}});
    if (c.ok) port.AnswerYes();
    const TWynikTerenu w = WstawGruz(0, 'N', 'G', c.b, c.c);
    EXPECT_EQ(w.Ok, c.ok) << c.litery;
    EXPECT_EQ(Litery(), c.litery);
  }
  EXPECT_EQ(port.Messages().front(), "Brak nawierzchni, zbyt wąska lub po lewej (prawej) stronie jest gruz!");
  // the pavement goes on after the strip with its value
  test::UstawListe(L(), {{-3, 100, 'H'}, {-0.5f, 100, 'N', 0.3f}, {0.5f, 100, 'H'}, {3, 100, 'H'}});
  port.AnswerYes();
  WstawGruz(0, 'N', 'G', 0.4f, 0.4f);
  EXPECT_NEAR(L().Pkt[3].Odc, -0.1f, 1e-6);
  EXPECT_FLOAT_EQ(L().Pkt[3].Typ.Wartosc, 0.3f);
  EXPECT_NEAR(L().Pkt[4].Odc, 0.1f, 1e-6);
  EXPECT_EQ(L().Pkt[4].Typ.Litera, 'G');
  // declined: nothing changes
  test::UstawListe(L(), {{-3, 100, 'H'}, {-0.5f, 100, 'N'}, {0.5f, 100, 'H'}, {3, 100, 'H'}});
  port.AnswerNo();
  EXPECT_FALSE(WstawGruz(0, 'N', 'G', 0.4f, 0.4f).Ok);
  EXPECT_EQ(Litery(), "HNHH");
  ZamienLitereWarstwy(0, 'N', 'G');
  EXPECT_EQ(Litery(), "HGHH");
}

TEST_F(TerenZwez, Zwezanie) {
  auto ustaw = [&] {
    test::UstawListe(L(), {{-10, 100, 'H'}, {-5, 101, 'H'}, {-4.99f, 101, 'H'}, {-4.985f, 101, 'N'}, {0, 102, 'N'}, {10, 103, 'H'}});
    TabelaPP[0].ZakresMinOdc = -10;
    TabelaPP[0].ZakresMaxOdc = 10;
  };
  ustaw();
  ZwezLewa(0, -10.0f);  // at the smallest offset: nothing
  EXPECT_EQ(L().Ilosc, 6);
  ZwezLewa(0, -5.0f);
  // points below -5 + 0.01 go, the point exactly there survives, the new first point leads
  ASSERT_EQ(L().Ilosc, 5);
  EXPECT_FLOAT_EQ(L().Pkt[1].Odc, -5.0f);
  EXPECT_FLOAT_EQ(L().Pkt[1].Rze, 101.0f);
  EXPECT_FLOAT_EQ(L().Pkt[2].Odc, -4.99f);
  ustaw();
  ZwezPrawa(0, 5.0f);
  ASSERT_EQ(L().Ilosc, 6);
  EXPECT_FLOAT_EQ(L().Pkt[6].Odc, 5.0f);
  EXPECT_NEAR(L().Pkt[6].Rze, 102.5f, 1e-5);
  ustaw();
  EXPECT_FALSE(ZwezPrzekroj(0, true, true, 10.0f, -10.0f).Ok);
  EXPECT_EQ(port.Messages().back(), "Nie można zwęzić przekroju.");
  port.AnswerYes();
  EXPECT_TRUE(ZwezPrzekroj(0, true, true, 5.0f, -7.0f).Ok);
  EXPECT_FLOAT_EQ(L().Pkt[1].Odc, -7.0f);
  EXPECT_FLOAT_EQ(L().Pkt[static_cast<size_t>(L().Ilosc)].Odc, 5.0f);
}

TEST_F(TerenZwez, Eliminacja) {
  // nine points 0.12 m apart: from the right, groups of three collapse; the left-end one stays
  ListaPktPrzekroju& l = L();
  l = {};
  for (int k = 0; k < 9; ++k) {
    l.Pkt[static_cast<size_t>(k) + 1].Odc = k * 0.12f;
    l.Pkt[static_cast<size_t>(k) + 1].Rze = 100.0f + (k % 2) * 0.01f;
  }
  l.Ilosc = 9;
  port.AnswerYes();
  ASSERT_TRUE(EliminujPunkty(0, 0.3f, 0.02f).Ok);
  ASSERT_EQ(l.Ilosc, 5);  // 0, 0.12, 0.24 stay; 0.36..0.60 and 0.72..0.96 merge
  EXPECT_FLOAT_EQ(l.Pkt[4].Odc, (0.36f + 0.60f) / 2.0f);
  EXPECT_FLOAT_EQ(l.Pkt[5].Odc, (0.72f + 0.96f) / 2.0f);
  EXPECT_FLOAT_EQ(l.Pkt[5].Rze, 100.005f);
  // all points 0.3 m apart or more: nothing to merge
  test::UstawListe(l, {{0, 100}, {0.3f, 100}, {0.6f, 100}});
  EXPECT_FALSE(EliminujPunkty(0, 0.3f, 0.02f).Ok);
  EXPECT_EQ(port.Messages().back(), "BRAK PUNKTÓW ( dla dx=0,30;dh=0,02).");
  EXPECT_EQ(l.Ilosc, 3);
}

}  // namespace
}  // namespace tarvo2::terenpp

#include "tarvo2/sections/polecenia_pp.h"

namespace tarvo2::terenpp {
namespace {

// The typed words of the cross-section line reach the edits with their stored parameters.
TEST_F(TerenZwez, SlowaLiniiPolecen) {
  txt::SetDecimalSeparator('.');
  NrBiezacegoPP = 0;
  test::UstawListe(L(), {{-3, 100, 'H'}, {-0.5f, 100, 'N'}, {0.5f, 100, 'H'}, {3, 100, 'H'}});
  port.AnswerYes();
  EXPECT_EQ(poleceniapp::WykonajPolecenie("zn(0.4,0.3)"), "Zmien typ nawierzchni (odlL=0.40; odlP=0.30).");
  EXPECT_EQ(Litery(), "HGNGHH");
  EXPECT_FLOAT_EQ(wlPP.GruzOdlP, 0.3f);
  EXPECT_EQ(poleceniapp::WykonajPolecenie("ZNALL"), "Zmien typ nawierzchni.");
  EXPECT_EQ(Litery(), "HGGGHH");
  EXPECT_EQ(poleceniapp::WykonajPolecenie("ZP(-1)"), "Zmien typ nawierzchni(strona prawa odlP=0.00).");
  EXPECT_EQ(poleceniapp::WykonajPolecenie("EL(0.001,5)"), "Eliminacja nadmiarowych punktów (dx=0.02; dh=0.10).");
  EXPECT_FLOAT_EQ(wlPP.EliminacjaDh, 0.1f);
  txt::SetDecimalSeparator(',');
}

}  // namespace
}  // namespace tarvo2::terenpp
