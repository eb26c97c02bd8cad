/*
 * Exercises the ground surface TEREN: finding the triangle and level at a position, and adding,
 * changing and deleting points. Most tests start from Kwadrat, a square of four points and two
 * triangles, and edit it through dTEREN, which reports in a TWynikWpisu. The surface and the
 * settings in wlpro are global, so each case begins by resetting the model. Point indexes in calls
 * count from 0, while the messages count from 1.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/platform/dialogs.h"
#include "pelago/core/zmienne.h"
#include "pelago/surfaces/gen_nmt.h"
#include "pelago/surfaces/obl_nmt.h"
#include "pelago/surfaces/teren.h"
#include "pomoc_testow.h"

namespace pelago {
namespace {

using testy::CzystyModel;

// Two triangles over the square 0..10 with levels z = 100 + 0.3 x + 0.1 y at the corners
// except (10, 10), which is 5 m higher, so the two planes differ.
void Kwadrat() {
  CzystyModel();
  testy::UstawPunkty(TEREN, {testy::Pkt(0, 0, 100), testy::Pkt(10, 0, 103),
                             testy::Pkt(10, 10, 109), testy::Pkt(0, 10, 101)});
  GenNMT.GenerujAKTYWNY('T', TUstawieniaFormyNMT{});
  // A failed ASSERT leaves only this helper, and the calling test still runs on.
  ASSERT_EQ(TEREN.IloscTrojkatow, 2);
}

// Level by barycentric interpolation over the triangle (independent of the plane code).
double Barycentrycznie(const TRogiNMT& t, double x, double y) {
  // d is twice the signed area, and its sign cancels in a and b, so either corner order works; a
  // triangle without area would divide by zero. For corners (0,0), (10,0), (10,10) at 100, 103,
  // 109 and the point (7,2): d = 100, a = 0.3, b = 0.5, the third weight 0.2, level 103.3.
  const double d = (t.Y2 - t.Y3) * (t.X1 - t.X3) + (t.X3 - t.X2) * (t.Y1 - t.Y3);
  const double a = ((t.Y2 - t.Y3) * (x - t.X3) + (t.X3 - t.X2) * (y - t.Y3)) / d;
  const double b = ((t.Y3 - t.Y1) * (x - t.X3) + (t.X1 - t.X3) * (y - t.Y3)) / d;
  return a * t.Z1 + b * t.Z2 + (1 - a - b) * t.Z3;
}

TEST(Teren, RzednaWXYJakInterpolacjaBarycentryczna) {
  Kwadrat();
  struct P {
    double x, y;
  };
  // Besides inner points the list has the centre, which is on the diagonal, a corner and a point
  // on an outer edge; all must count as inside.
  for (const P p : {P{1, 2}, P{7, 2}, P{2, 7}, P{9.5, 9}, P{5, 5}, P{0, 0}, P{10, 3}}) {
    uint8_t jest = 0;
    double z = 0;
    RzednaTERENwXY(p.x, p.y, jest, z);
    ASSERT_EQ(jest, 1);
    const int32_t t = TrojkatTERENwXY(p.x, p.y);
    ASSERT_GE(t, 0);
    EXPECT_NEAR(z, Barycentrycznie(TEREN.Rogi(t), p.x, p.y), 1e-9) << p.x << " " << p.y;
  }
  // jest starts at 1 so that the call has to clear it for a position outside the surface.
  uint8_t jest = 1;
  double z = 0;
  RzednaTERENwXY(11, 5, jest, z);
  EXPECT_EQ(jest, 0);
  EXPECT_EQ(z, -1000000.0);
}

TEST(Teren, WspolnaKrawedzDajeOstatniTrojkat) {
  Kwadrat();
  // A point on the diagonal lies in both triangles; the later one answers.
  const TLiniaNMT* przek = nullptr;
  // Four corners of a square allow either diagonal, so it is found as the one line with a triangle
  // on both sides, not by its ends.
  for (const auto& l : TEREN.Linie) {
    if (l.StronaDodatnia && l.StronaUjemna) przek = &l;
  }
  ASSERT_NE(przek, nullptr);
  const TKonceNMT k = TEREN.Konce(*przek);
  const double x = (k.XA + k.XB) / 2, y = (k.YA + k.YB) / 2;
  EXPECT_EQ(TrojkatTERENwXY(x, y), 1);
}

TEST(Teren, DuplikatyPunktow) {
  struct Przypadek {
    double dx, dy;
    uint8_t ok;
  };
  // Each axis is compared on its own: (0.008, 0.008) is about 0.0113 away in a straight line and
  // still a duplicate, while 0.009 along one axis makes a new point. The differing levels, 5 and
  // 6, do not matter.
  for (const Przypadek p : {Przypadek{0.008, 0.008, 0}, Przypadek{0.009, 0.0, 1},
                            Przypadek{0.0, 0.009, 1}, Przypadek{-0.008, 0.0, 0}}) {
    CzystyModel();
    TWynikWpisu w;
    // At 0 the offsets are exact doubles (100.009 - 100 is below 0.009 in binary).
    dTEREN.DodajPunktTEREN("a b", false, 0, 0, 5, false, false, w);
    ASSERT_EQ(w.Ok, 1);
    EXPECT_EQ(TEREN.Punkty[0].Opis, "ab");
    dTEREN.DodajPunktTEREN("", false, p.dx, p.dy, 6, false, false, w);
    EXPECT_EQ(w.Ok, p.ok) << p.dx << " " << p.dy;
    EXPECT_EQ(TEREN.IloscPunktow, p.ok ? 2 : 1);
    if (!p.ok) {
      EXPECT_EQ(w.Komunikat.rfind("Powtarza się wpis 1 Y(E)=", 0), 0u) << w.Komunikat;
      EXPECT_NE(w.Komunikat.find(" Z = 6"), std::string::npos) << w.Komunikat;
    }
  }
}

TEST(Teren, ZmianaRzednej) {
  struct Przypadek {
    double z;
    const char* poczatek;
    double wynik;
  };
  // For levels the limit itself still counts as equal: a difference of 0.009 leaves the point as
  // it was, 0.01 changes it.
  for (const Przypadek p : {Przypadek{0.009, "Istnieje pkt terenu ", 0.0},
                            Przypadek{-0.009, "Istnieje pkt terenu ", 0.0},
                            Przypadek{0.01, "Zmieniono pkt terenu ", 0.01}}) {
    CzystyModel();
    TWynikWpisu w;
    dTEREN.DodajPunktTEREN("", false, 100, 200, 0, false, false, w);
    // Cleared after the first point is added, so the check below sees only what the second call
    // does to the flag.
    wlpro.ZapisacDoPliku = 0;
    dTEREN.DodajPunktTEREN("", false, 100, 200, p.z, true, false, w);
    EXPECT_EQ(w.Ok, 1);
    EXPECT_EQ(w.Komunikat.rfind(p.poczatek, 0), 0u) << w.Komunikat;
    EXPECT_EQ(TEREN.Punkty[0].Z, p.wynik);
    EXPECT_EQ(TEREN.IloscPunktow, 1);
    EXPECT_EQ(wlpro.ZapisacDoPliku, p.wynik != 0.0 ? 1 : 0);
  }
  // A missing point is added.
  CzystyModel();
  TWynikWpisu w;
  dTEREN.DodajPunktTEREN("", false, 1, 2, 3, true, false, w);
  EXPECT_EQ(TEREN.IloscPunktow, 1);
  EXPECT_EQ(w.Komunikat.rfind("Dodano punkt TEREN Y(E)=1,00; X(N)=2,00  Rze =3  ", 0), 0u)
      << w.Komunikat;
}

TEST(Teren, PunktWTrojkacie) {
  Kwadrat();
  TWynikWpisu w;
  dTEREN.DodajPunktTEREN("", false, 2, 1, 5, false, false, w);
  EXPECT_EQ(w.Ok, 0);
  EXPECT_EQ(w.Komunikat, " Punkt w trojkącie nr " + std::to_string(TrojkatTERENwXY(2, 1) + 1) +
                             " pomijam.");
  EXPECT_EQ(TEREN.IloscPunktow, 4);
  // With splitting: the triangle and its lines without triangles go; the point is added.
  dTEREN.DodajPunktTEREN("", true, 2, 1, 5, false, false, w);
  EXPECT_EQ(w.Ok, 1);
  EXPECT_EQ(TEREN.IloscPunktow, 5);
  // The square had five lines. The two outer edges of the removed triangle go, the diagonal stays
  // with the other triangle, and the new point is not joined to anything yet.
  EXPECT_EQ(TEREN.IloscTrojkatow, 1);
  EXPECT_EQ(TEREN.IloscLinii, 3);
}

TEST(Teren, UsuniecieWspolrzednejPrzenumerowuje) {
  Kwadrat();
  // An isolated extra point after the square, then delete point 1.
  TWynikWpisu w;
  dTEREN.DodajPunktTEREN("x", false, 50, 50, 1, false, false, w);
  // Removing index 1 moves later points down by one, so "x" goes from 4 to 3, and the point
  // numbers held by the remaining lines and triangles must be lowered with them.
  dTEREN.UsunWspT(1, w);
  EXPECT_EQ(w.Komunikat, "Usunięto współrzędną teren nr = 2;  ilość wsp. = 4");
  // Every triangle used point 1 or not: the ones at it are gone, lines at it too.
  for (const auto& l : TEREN.Linie) {
    EXPECT_EQ(TEREN.Punkty[l.PunktA].X, TEREN.Konce(l).XA);
    EXPECT_EQ(TEREN.Punkty[l.PunktB].Y, TEREN.Konce(l).YB);
  }
  for (const auto& t : TEREN.Trojkaty) {
    EXPECT_EQ(TEREN.Punkty[t.Punkt1].X, TEREN.Rogi(t).X1);
    EXPECT_EQ(TEREN.Punkty[t.Punkt3].Y, TEREN.Rogi(t).Y3);
  }
  EXPECT_EQ(TEREN.Punkty[3].Opis, "x");
  // The working set follows the active surface.
  EXPECT_EQ(NMT.IloscPunktow, 4);
}

TEST(Teren, UsuniecieZPytaniem) {
  Kwadrat();
  plat::ScriptedQuestionPort port;
  plat::QuestionPortGuard g(port);
  port.AnswerNo();
  TWynikWpisu w;
  dTEREN.UsunPunktTEREN(0, w);
  EXPECT_EQ(w.Komunikat, "ANULOWANO.");
  // Declining also gives Ok = 1, so Ok does not tell whether the point was deleted; the message
  // and the count do.
  EXPECT_EQ(w.Ok, 1);
  EXPECT_EQ(TEREN.IloscPunktow, 4);
  port.AnswerYes();
  dTEREN.UsunPunktTEREN(0, w);
  EXPECT_EQ(TEREN.IloscPunktow, 3);
}

TEST(Teren, ZmianaPunktuPrzenosiKopie) {
  Kwadrat();
  TWynikWpisu w;
  // Only the level changes, from 109 to 110. A line or triangle left at the old level would be 1 m
  // off its point, and the model check below would list it.
  dTEREN.ZmienPunktTEREN(2, "nowy", 10, 10, 110, w);
  EXPECT_EQ(w.Komunikat.rfind("111Zmieniono punkt TEREN Y(E)=10,00; X(N)=10,00  Rze =110  nowy", 0), 0u)
      << w.Komunikat;
  wlpro.AktywnyTeren = 1;
  std::string k;
  const auto r = GenNMT.SprawdzenieNMT('T', false, k);
  EXPECT_EQ(r.back(), "OK. Model prawidłowy") << r[3];
}

}  // namespace
}  // namespace pelago
