/*
 * Checks how a surface type is read from text and written back, which colour its letter gets on
 * each of two surfaces, and how triangle areas add up by letter. The area test fills the global
 * TEREN set and compares its sums with areas worked out separately. Because that state is global,
 * the fixture starts a new model before and after a test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "common/text/numbers.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/surfaces/nawierzchnie.h"

namespace pelago {
namespace {

class Nawierzchnie : public ::testing::Test {
 protected:
  void SetUp() override { ZmienneProg.NowyModel(); }
  void TearDown() override { ZmienneProg.NowyModel(); }
  txt::DecimalSeparatorGuard przecinek_{','};
};

TEST_F(Nawierzchnie, TextToTypeAndBack) {
  struct P {
    const char* tekst;
    float wartosc;
    char litera;
  };
  // Either decimal separator is read, and a blank before the letter is dropped. E counts as a type
  // letter, not an exponent, so 12E is 12 with E. A lower-case k gives zero and a blank letter
  // without throwing.
  const P tab[] = {{"0.25H", 0.25f, 'H'}, {"0,25 H", 0.25f, 'H'}, {"1.5K", 1.5f, 'K'},
                   {"1.5k", 0.0f, ' '},   {"", 0.0f, ' '},       {"12E", 12.0f, 'E'},
                   {"0,4N", 0.4f, 'N'},   {"3 P", 3.0f, 'P'}};
  for (const P& p : tab) {
    const TTypNawierzchni t = TekstNaTypNawierzchni(p.tekst);
    EXPECT_EQ(t.Wartosc, p.wartosc) << p.tekst;
    EXPECT_EQ(t.Litera, p.litera) << p.tekst;
    EXPECT_EQ(t.Indeks, -1) << p.tekst;
  }
  struct T {
    TTypNawierzchni typ;
    const char* tekst;
  };
  const T tab2[] = {{{0.25f, 'H', -1}, "0,25H"},
                    {{1234.5f, 'N', 3}, "1234,50N"},
                    {{0.0f, ' ', -1}, "0,00 "},
                    {{-0.1f, 'G', -1}, "-0,10G"}};
  for (const T& t : tab2) {
    EXPECT_EQ(TypNawierzchniNaTekst(t.typ), t.tekst);
    const TTypNawierzchni z = TekstNaTypNawierzchni(TypNawierzchniNaTekst(t.typ));
    // Indeks is left out of the round trip: the text does not carry it, so the row with 3 comes
    // back with -1.
    EXPECT_NEAR(z.Wartosc, t.typ.Wartosc, 1e-6);
    EXPECT_EQ(z.Litera, t.typ.Litera);
  }
}

TEST_F(Nawierzchnie, UnconvertibleNumberPartIsAnErrorForTheCaller) {
  // Without the last letter these leave an empty text, 0.1N, abc and 1,2,3, none of which is a
  // number.
  for (const char* z : {"H", "0.1NH", "abcK", "1,2,3N"}) {
    EXPECT_THROW(TekstNaTypNawierzchni(z), std::invalid_argument) << z;
  }
}

TEST_F(Nawierzchnie, ColoursOnBothSurfaces) {
  const char litery[] = "HNGBOECK";
  for (int i = 0; i < 8; ++i) {
    const TTypNawierzchni t{0.1f, litery[i], -1};
    EXPECT_EQ(KolorTypuNawierzchniTEREN(t), wlT.KoloryTypow[static_cast<size_t>(i)]) << litery[i];
    EXPECT_EQ(KolorTypuNawierzchni(t), wlP.KoloryTypow[static_cast<size_t>(i)]) << litery[i];
  }
  EXPECT_EQ(KolorTypuNawierzchniTEREN({0, 'H', -1}), plat::RGB(150, 200, 150));
  EXPECT_EQ(KolorTypuNawierzchni({0, 'G', -1}), plat::RGB(150, 50, 50));
  // Letters without a colour of their own share one grey, 0x96 being 150 in each channel. P is
  // among them although the text conversion accepts it.
  for (char c : {' ', 'D', 'S', 'P', 'x'}) {
    EXPECT_EQ(KolorTypuNawierzchniTEREN({0, c, -1}), 0x969696) << c;
    EXPECT_EQ(KolorTypuNawierzchni({0, c, -1}), 0x969696) << c;
  }
}

TEST_F(Nawierzchnie, AreaByTypeAgainstTheShoelace) {
  struct Tr {
    double x[3], y[3];
    char litera;
  };
  // The areas are 6, 10.1875, 10.5 and 0, so H sums to 16.1875 and all letters together to
  // 26.6875.
  const Tr tab[] = {{{0, 4, 0}, {0, 0, 3}, 'H'},
                    {{10, 13.5, 11}, {2, 7, 9.25}, 'H'},
                    {{-5, -1, -2}, {-5, -4, 1}, 'N'},
                    {{0, 1, 2}, {0, 0, 0}, 'N'}};  // degenerate: no area
  double h = 0, wszystkie = 0;
  for (const Tr& t : tab) {
    TTrojkatNMT tr;
    TRogiNMT r;
    r.X1 = t.x[0];
    r.X2 = t.x[1];
    r.X3 = t.x[2];
    r.Y1 = t.y[0];
    r.Y2 = t.y[1];
    r.Y3 = t.y[2];
    TEREN.UstawRogi(tr, r);
    tr.Typ.Litera = t.litera;
    TEREN.DodajTrojkat(tr);
    // Shoelace over the ring of corners.
    double s = 0;
    for (int i = 0; i < 3; ++i) s += t.x[i] * t.y[(i + 1) % 3] - t.x[(i + 1) % 3] * t.y[i];
    const double pole = std::fabs(s) / 2;
    wszystkie += pole;
    if (t.litera == 'H') h += pole;
  }
  EXPECT_NEAR(PowierzchniaTEREN('H'), h, 1e-9);
  EXPECT_NEAR(PowierzchniaTEREN('A'), wszystkie, 1e-9);
  EXPECT_EQ(PowierzchniaTEREN('K'), 0);
  TEREN.Oproznij();
  EXPECT_EQ(PowierzchniaTEREN('A'), 0);
}

}  // namespace
}  // namespace pelago
