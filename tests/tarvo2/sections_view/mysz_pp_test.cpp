// Mouse work on the cross-section view: the block picks of the move and the release, the
// insertion point of a new block, and the modes that a typed word cancels.
#include <gtest/gtest.h>

#include <map>

#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "tarvo2/core/projekt_dodatki_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/sections/ekran_pp.h"
#include "tarvo2/sections/mysz_pp.h"
#include "tarvo2/sections/polecenia_pp.h"
#include "wspolne.h"

namespace tarvo2::test {
namespace {

using plat::CallKind;

class MyszPP : public ::testing::Test {
 protected:
  void SetUp() override {
    NowyWidok(nullptr);
    txt::SetDecimalSeparator('.');
    ZnacznikiPP().Plotno = &plotno;
    ZnacznikiPP().PasekStanu = [this](int32_t panel, const std::string& t) { pasek[panel] = t; };
    EkranPPPorty().KopiujNaEkran = [this] {
      ++kopie;
      plotno.ClearCalls();
    };
    MyszPPPorty() = TMyszPPPorty{};
    poleceniapp::PolaczeniaPolecenPP() = {};
    DodajSekcje(0.0, 10, 10, {}, {});
    DodajSekcje(20.0, 10, 10, {}, {});
    NrBiezacegoPP = 0;
    Ramka();
    BlokiPP.clear();
    Blok("INNY", 1, 1.0, 101.0);  // the same point on another section
    Blok("B1", 0, 1.0, 101.0);
    Blok("B2", 0, 1.0, 101.0);
    Blok("B3", 0, 4.0, 101.0);
    TrybyPP = TTrybyPP{};
    pytania = std::make_unique<plat::QuestionPortGuard>(port);
  }
  void TearDown() override {
    ZnacznikiPP() = TZnacznikiPP{};
    EkranPPPorty().KopiujNaEkran = nullptr;
    MyszPPPorty() = TMyszPPPorty{};
    BlokiPP.clear();
    TrybyPP = TTrybyPP{};
  }
  // The frame of the section drawn last: sheet x = 10 + offset, y = 10 + (level - 100); set
  // again after a release that redraws the view.
  static void Ramka() {
    RysPrzekroje.XBazowy = 10;
    RysPrzekroje.YBazowy = 10;
    RysPrzekroje.OdcPocz = 0;
    RysPrzekroje.PoziomPorownawczy = 100;
  }
  static void Blok(const char* nazwa, int32_t nr, double odc, double rze) {
    BlokPP b;
    b.Nazwa = nazwa;
    b.NrPrzekroju = nr;
    b.Odcieta = odc;
    b.Rzedna = rze;
    BlokiPP.push_back(b);
  }
  plat::RecordingCanvas plotno{800, 600};
  std::map<int32_t, std::string> pasek;
  int kopie = 0;
  plat::ScriptedQuestionPort port;
  std::unique_ptr<plat::QuestionPortGuard> pytania;
};

TEST_F(MyszPP, NearestBlockOfTheCurrentSectionTheFirstOfEquals) {
  int32_t nr = -1;
  // 0.5 cm to the right of the shared point: B1 and B2 are equally near, B1 comes first
  EXPECT_TRUE(ZnajdzBlok(EkX(11.5), EkY(11.0), nr));
  EXPECT_EQ(nr, 1);
  EXPECT_TRUE(ZnajdzBlok(EkX(13.6), EkY(11.0), nr));
  EXPECT_EQ(nr, 3);
  // 1.5 cm away from every block of the section: none; the other section's block never counts
  EXPECT_FALSE(ZnajdzBlok(EkX(11.0), EkY(12.5), nr));
  NrBiezacegoPP = 1;
  EXPECT_TRUE(ZnajdzBlok(EkX(11.0), EkY(11.0), nr));
  EXPECT_EQ(nr, 0);
}

TEST_F(MyszPP, MoveMarksWhatAReleaseWouldTake) {
  RuchMyszyPP(EkX(11.0), EkY(11.0));
  EXPECT_EQ(kopie, 0);  // no mode: nothing
  TrybyPP.TrybUsuwaniaBloku = 1;
  RuchMyszyPP(EkX(11.0), EkY(11.0));
  EXPECT_EQ(kopie, 1);
  EXPECT_TRUE(WybranyBlokPP.Znaleziony);
  EXPECT_EQ(WybranyBlokPP.Nr, 1);
  ASSERT_FALSE(plotno.CallsOf(CallKind::Rectangle).empty());
  EXPECT_EQ(plotno.CallsOf(CallKind::Rectangle).front().pen.color, plat::clRed);
  EXPECT_EQ(pasek[2], "B1  Pik.=1.00[m]; Rzed.=101.00[m]. Naciśnij LEWY klawisz myszy aby USUNĄĆ.");
  RuchMyszyPP(EkX(11.0), EkY(14.0));
  const auto t = plotno.CallsOf(CallKind::TextOut);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].text, "Wskaż blok do usunięcia!");
  EXPECT_EQ(t[0].points.at(0).x, EkX(11.0) + 20);
  EXPECT_EQ(t[0].points.at(0).y, EkY(14.0) + 50);
}

TEST_F(MyszPP, DeletePickAsksAndEndsItsMode) {
  EXPECT_EQ(poleceniapp::WykonajPolecenie("ubl"), "Usun blok.");
  EXPECT_EQ(TrybyPP.TrybUsuwaniaBloku, 1);
  port.AnswerNo();
  ZwolnienieMyszyPP(EkX(11.2), EkY(11.0));
  ASSERT_EQ(port.Asked().size(), 1u);
  EXPECT_EQ(port.Asked()[0].text, "Potwierdz usunięcie bloku nazwa: B1  Pik.=1.00[m]; Rzed.=101.00[m].");
  EXPECT_EQ(BlokiPP.size(), 4u);
  EXPECT_EQ(TrybyPP.TrybUsuwaniaBloku, 0);
  // the mode is over: a second release asks nothing
  Ramka();
  ZwolnienieMyszyPP(EkX(11.2), EkY(11.0));
  EXPECT_EQ(port.Asked().size(), 1u);
  poleceniapp::WykonajPolecenie("UBL");
  port.AnswerYes();
  ZwolnienieMyszyPP(EkX(11.2), EkY(11.0));
  Ramka();
  ASSERT_EQ(BlokiPP.size(), 3u);
  EXPECT_EQ(BlokiPP[1].Nazwa, "B2");
  // a typed word cancels the mode: the release does nothing
  poleceniapp::WykonajPolecenie("UBL");
  poleceniapp::WykonajPolecenie("xyz");
  ZwolnienieMyszyPP(EkX(11.2), EkY(11.0));
  EXPECT_EQ(port.Asked().size(), 2u);
  EXPECT_EQ(BlokiPP.size(), 3u);
}

TEST_F(MyszPP, EditPickOpensTheBlockFormWhenThereIsOne) {
  EXPECT_EQ(poleceniapp::WykonajPolecenie("EBL"), "Polecenie EBL nie jest jeszcze dostępne w programie.");
  EXPECT_EQ(TrybyPP.TrybEdycjiBloku, 0);
  std::vector<int32_t> edycje;
  MyszPPPorty().EdytujBlok = [&](int32_t nr) { edycje.push_back(nr); };
  EXPECT_EQ(poleceniapp::WykonajPolecenie("zbl"), "Zmien blok.");
  ZwolnienieMyszyPP(EkX(14.0), EkY(10.9));  // released by B3
  EXPECT_EQ(edycje, std::vector<int32_t>{3});
  EXPECT_EQ(TrybyPP.TrybEdycjiBloku, 0);
  poleceniapp::WykonajPolecenie("EBL");
  ZwolnienieMyszyPP(EkX(18.0), EkY(10.9));  // nothing near: the mode ends, no form
  EXPECT_EQ(edycje.size(), 1u);
  EXPECT_EQ(TrybyPP.TrybEdycjiBloku, 0);
}

TEST_F(MyszPP, InsertionPointRoundedToTwoDecimals) {
  WidokPP.SkalaPP = 1.0;  // 1000 pixels per cm: the pixel gives thousandths of a metre
  std::vector<std::string> punkt;
  MyszPPPorty().WstawBlokWPunkcie = [&](const std::string& o, const std::string& r) {
    punkt = {o, r};
  };
  TrybyPP.TrybWskazaniaPunktu = 1;
  // sheet (11.236, 11.224): offset 1.236, level 101.224
  const int32_t x = 400 + 1236, y = 300 - 1224;
  RuchMyszyPP(x, y);
  ASSERT_EQ(plotno.CallsOf(CallKind::TextOut).size(), 1u);
  EXPECT_EQ(plotno.CallsOf(CallKind::TextOut)[0].text, "Odc. = 1.24;  Rze. = 101.22");
  ZwolnienieMyszyPP(x, y);
  EXPECT_EQ(punkt, (std::vector<std::string>{"1.24", "101.22"}));
  EXPECT_EQ(TrybyPP.TrybWskazaniaPunktu, 0);
}

}  // namespace
}  // namespace tarvo2::test
