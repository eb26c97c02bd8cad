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
  // the mean level 100.005 (as Singles, a hair above) held with the project file's two decimals
  EXPECT_FLOAT_EQ(l.Pkt[5].Rze, 100.01f);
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

#include "common/platform/recording_canvas.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/sections/rys_pp.h"
#include "tarvo2/sections/rys_pp_przekroj.h"

namespace tarvo2::terenpp {
namespace {

// Each proposal is marked on the section view before its question: red lines, filled rubble
// strips and readouts, in the frame of the view's last drawing.
class ZnakiPropozycji : public TerenZwez {
 protected:
  void SetUp() override {
    TerenZwez::SetUp();
    WyjsciaPP().Ekran = &plotno;
    WidokPP.WyjscieEkranPP = 1;
    RysPrzekroje.XBazowy = 2.0f;
    RysPrzekroje.YBazowy = 3.0f;
    RysPrzekroje.OdcPocz = -10.0f;
    RysPrzekroje.PoziomPorownawczy = 95;
    TabelaPP[0].PoziomPorownawczy = 95;
  }
  void TearDown() override { WyjsciaPP().Ekran = nullptr; }
  // Red segments as (x1, y1, x2, y2) screen pixels.
  std::vector<std::array<int32_t, 4>> Czerwone() const {
    std::vector<std::array<int32_t, 4>> w;
    for (const auto& c : plotno.CallsOf(plat::CallKind::LineTo))
      if (c.pen.color == plat::clRed) w.push_back({c.points[0].x, c.points[0].y, c.points[1].x, c.points[1].y});
    return w;
  }
  std::vector<std::pair<std::string, plat::TColor>> Teksty() const {
    std::vector<std::pair<std::string, plat::TColor>> w;
    for (const auto& c : plotno.CallsOf(plat::CallKind::TextOut)) w.push_back({c.text, c.brush.color});
    return w;
  }
  static int32_t X(double odc) { return RysPrzekroje.OdcNaEkranX(odc); }
  static int32_t Y(double rze) { return RysPrzekroje.RzednaNaEkranY(rze); }
  plat::RecordingCanvas plotno{2000, 2000};
};

TEST_F(ZnakiPropozycji, NarrowingMarksEachCutThenAsks) {
  const plat::TColor jasnoczerwony = plat::RGB(210, 120, 120);
  test::UstawListe(L(), {{-10, 100, 'H'}, {0, 102, 'N'}, {10, 103, 'H'}});
  TabelaPP[0].ZakresMinOdc = -10;
  TabelaPP[0].ZakresMaxOdc = 10;
  TabelaPP[0].ZakresMaxRze = 103;
  port.AnswerNo();
  EXPECT_FALSE(ZwezPrzekroj(0, true, true, 6.0f, -4.0f).Ok);
  EXPECT_EQ(port.Asked().back().text, "Potwierdź zwężanie.");
  EXPECT_EQ(L().Ilosc, 3);  // declined: the terrain stays, the marks too
  const auto l = Czerwone();
  ASSERT_EQ(l.size(), 2u);
  // vertical, from the reference level 95 to 2 m over the highest level 103
  for (const auto& [odc, s] : {std::pair{-4.0, l[0]}, std::pair{6.0, l[1]}}) {
    EXPECT_EQ(s[0], X(odc));
    EXPECT_EQ(s[2], X(odc));
    EXPECT_EQ(std::min(s[1], s[3]), std::min(Y(95), Y(105)));
    EXPECT_EQ(std::max(s[1], s[3]), std::max(Y(95), Y(105)));
  }
  const auto t = Teksty();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0], std::pair(std::string("OdlL. = -4,00"), jasnoczerwony));
  EXPECT_EQ(t[1], std::pair(std::string("OdlP. = 6,00"), jasnoczerwony));
  const auto teksty = plotno.CallsOf(plat::CallKind::TextOut);
  EXPECT_LE(teksty[0].points[0].x + plotno.TextWidth(t[0].first), X(-4.0));  // left of its line
  EXPECT_GT(teksty[1].points[0].x, X(6.0));                                  // right of its line

  // a cut at the smallest offset is no side at all: no mark, the refusal
  plotno.ClearCalls();
  EXPECT_FALSE(ZwezPrzekroj(0, true, false, 6.0f, -10.0f).Ok);
  EXPECT_TRUE(Czerwone().empty());
  EXPECT_EQ(port.Messages().back(), "Nie można zwęzić przekroju.");
}

TEST_F(ZnakiPropozycji, RubbleStripsAreFilledToThePavementDepth) {
  test::UstawListe(L(), {{-3, 100, 'H'}, {-0.5f, 100, 'N', 0.3f}, {0.5f, 100, 'H'}, {3, 100, 'H'}});
  port.AnswerNo();
  EXPECT_FALSE(WstawGruz(0, 'N', 'G', 0.4f, 0.4f).Ok);
  // two strips, each a quadrilateral from the terrain 0.3 m down, in the rubble colour
  std::vector<std::vector<plat::Point>> pasy;
  for (const auto& c : plotno.CallsOf(plat::CallKind::Polygon))
    if (c.brush.color == WidokPP.wGruz) pasy.push_back(c.points);
  ASSERT_EQ(pasy.size(), 2u);
  const std::pair<double, double> zakres[] = {{-0.5, -0.1}, {0.1, 0.5}};
  for (size_t i = 0; i < 2; ++i) {
    int32_t xmin = 1 << 30, xmax = -(1 << 30), ymin = 1 << 30, ymax = -(1 << 30);
    for (const auto& p : pasy[i]) {
      xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x);
      ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
    }
    EXPECT_EQ(xmin, std::min(X(zakres[i].first), X(zakres[i].second))) << i;
    EXPECT_EQ(xmax, std::max(X(zakres[i].first), X(zakres[i].second))) << i;
    EXPECT_NEAR(ymin, std::min(Y(100.0), Y(100.0 - 0.3)), 1) << i;  // Single levels
    EXPECT_NEAR(ymax, std::max(Y(100.0), Y(100.0 - 0.3)), 1) << i;
  }
  // short lines at the zone's edges and the strips' inner ends, lines along the terrain
  int32_t pionowe = 0;
  for (const auto& s : Czerwone())
    if (s[0] == s[2]) {
      ++pionowe;
      EXPECT_TRUE(s[0] == X(-0.5) || s[0] == X(0.5) || s[0] == X(-0.1) || s[0] == X(0.1)) << s[0];
    }
  EXPECT_EQ(pionowe, 4);
  const plat::TColor zolty = plat::RGB(255, 255, 0);
  const auto t = Teksty();
  ASSERT_EQ(t.size(), 6u);
  EXPECT_EQ(t[0], std::pair(std::string("Odc. = -0,10"), zolty));
  EXPECT_EQ(t[1], std::pair(std::string("Rze. = 100,00"), zolty));
  EXPECT_EQ(t[3], std::pair(std::string("Odc. = 0,10"), zolty));
  EXPECT_EQ(t[2].first, "Wa. = " + TypNawierzchniNaTekst(TTypNawierzchni{0.3f, 'N', -1}));
}

TEST_F(ZnakiPropozycji, EliminationCrossesEveryMergedPoint) {
  ListaPktPrzekroju& l = L();
  l = {};
  for (int k = 0; k < 9; ++k) {
    l.Pkt[static_cast<size_t>(k) + 1].Odc = k * 0.12f;
    l.Pkt[static_cast<size_t>(k) + 1].Rze = 100.0f + (k % 2) * 0.01f;
  }
  l.Ilosc = 9;
  port.AnswerNo();
  EXPECT_FALSE(EliminujPunkty(0, 0.3f, 0.02f).Ok);
  EXPECT_EQ(l.Ilosc, 9);
  // groups 0.72..0.96 and 0.36..0.60 (right to left): crosses centred on the merged points
  const auto s = Czerwone();
  ASSERT_EQ(s.size(), 4u);
  const double srodki[] = {(0.72 + 0.96) / 2.0, (0.36 + 0.60) / 2.0};
  for (size_t g = 0; g < 2; ++g)
    for (size_t k = 2 * g; k < 2 * g + 2; ++k) {
      EXPECT_NEAR((s[k][0] + s[k][2]) / 2.0, X(srodki[g]), 1.0);
      EXPECT_NEAR((s[k][1] + s[k][3]) / 2.0, Y(100.005), 1.0);
    }
  const auto t = Teksty();
  ASSERT_EQ(t.size(), 6u);
  EXPECT_EQ(t[0].first, "Odc. = 0,84");
  EXPECT_EQ(t[1].first, "Rze. = 100,01");
  EXPECT_EQ(t[3].first, "Odc. = 0,48");
  EXPECT_EQ(t[0].second, plat::RGB(210, 120, 120));
}

}  // namespace
}  // namespace tarvo2::terenpp
