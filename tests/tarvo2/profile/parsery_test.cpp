/*
 * Checks the parsers that turn typed profile commands into numbers, points and descriptions. Most
 * cases are rows of one table: a parametrized test picks the parser by the row's kind and compares
 * the filled record with the expected values. Separate tests cover what the table cannot express,
 * namely the length limit of a description, the two-point line and the bracket extraction.
 */
#include <gtest/gtest.h>

#include "tarvo2/profile/parsery.h"

using namespace tarvo2;

namespace {
enum class Rodzaj { Liczba, PktOpis, PktROpis, Przerwa };
struct Przypadek {
  // One table row. When ok is false only the flag and the error text are compared, so the numbers
  // and opis in such a row have no effect.
  Rodzaj rodzaj;
  const char* tekst;
  bool ok;
  double x, y, r;
  const char* opis;
};
}  // namespace

class ParseryTest : public ::testing::TestWithParam<Przypadek> {};

TEST_P(ParseryTest, Tabela) {
  const auto& c = GetParam();
  PktOpisRRealSpr w;
  switch (c.rodzaj) {
    case Rodzaj::Liczba: TEkranNParsery::CzytajLiczbe(c.tekst, w); break;
    case Rodzaj::PktOpis: TEkranNParsery::CzytajPktOpis(c.tekst, w); break;
    case Rodzaj::PktROpis: TEkranNParsery::CzytajPktROpis(c.tekst, w); break;
    case Rodzaj::Przerwa: TEkranNParsery::CzytajPktPrzerwa(c.tekst, w); break;
  }
  EXPECT_EQ(w.Ok, c.ok) << c.tekst;
  if (!c.ok) {
    EXPECT_EQ(w.Blad, "Nieprawidłowy zapis") << c.tekst;
    return;
  }
  EXPECT_DOUBLE_EQ(w.x, c.x) << c.tekst;
  EXPECT_DOUBLE_EQ(w.y, c.y) << c.tekst;
  EXPECT_DOUBLE_EQ(w.r, c.r) << c.tekst;
  EXPECT_EQ(w.Opis, c.opis) << c.tekst;
}

// In dk(12,5,7) the first comma splits station from level and the second is a decimal comma,
// giving 12 and 5.7. A dash or underscore instead of the level reads as -10000. Text without an
// opening bracket, such as dpp, is accepted with zeros, while dpp(120 without the closing one is
// refused.
INSTANTIATE_TEST_SUITE_P(
    Polecenia, ParseryTest,
    ::testing::Values(
        Przypadek{Rodzaj::PktOpis, "dk(120.5,231.2),krata", true, 120.5, 231.2, 0, "krata"},
        Przypadek{Rodzaj::PktOpis, "dk(120.5,231.2)", true, 120.5, 231.2, 0, ""},
        Przypadek{Rodzaj::PktOpis, "dk(12,5,7)", true, 12, 5.7, 0, ""},
        Przypadek{Rodzaj::PktOpis, "dk(120.5)", false, 0, 0, 0, ""},
        Przypadek{Rodzaj::PktOpis, "dk 120", true, 0, 0, 0, ""},
        Przypadek{Rodzaj::PktOpis, "dk( 1 , 2 ),a b", true, 1, 2, 0, "a b"},
        Przypadek{Rodzaj::PktROpis, "dn(1.11,2.22),3.33,abc", true, 1.11, 2.22, 3.33, "abc"},
        Przypadek{Rodzaj::PktROpis, "dn(1.11,2.22)", true, 1.11, 2.22, 0, ""},
        Przypadek{Rodzaj::PktROpis, "dn(1.11,2.22),5", true, 1.11, 2.22, 5, ""},
        Przypadek{Rodzaj::PktROpis, "dn(1.11,2.22),abc", false, 0, 0, 0, ""},
        Przypadek{Rodzaj::Przerwa, "dd1(40,-)", true, 40, -10000, 0, ""},
        Przypadek{Rodzaj::Przerwa, "dd1(40,_)", true, 40, -10000, 0, ""},
        Przypadek{Rodzaj::Przerwa, "dd1(40,x)", false, 0, 0, 0, ""},
        Przypadek{Rodzaj::Liczba, "dpp( 120,5 )", true, 120.5, 0, 0, ""},
        Przypadek{Rodzaj::Liczba, "dpp(120.5)", true, 120.5, 0, 0, ""},
        Przypadek{Rodzaj::Liczba, "dpp()", false, 0, 0, 0, ""},
        Przypadek{Rodzaj::Liczba, "dpp(12a)", false, 0, 0, 0, ""},
        Przypadek{Rodzaj::Liczba, "dpp(120", false, 0, 0, 0, ""},
        Przypadek{Rodzaj::Liczba, "dpp", true, 0, 0, 0, ""}));

// A description that is too long is cut, not refused: 150 letters go in and 100 come out.
TEST(Parsery, OpisObcietyDo100Znakow) {
  PktOpisRRealSpr w;
  TEkranNParsery::CzytajPktOpis("dk(1,2)," + std::string(150, 'a'), w);
  EXPECT_TRUE(w.Ok);
  EXPECT_EQ(w.Opis, std::string(100, 'a'));
}

TEST(Parsery, Linia) {
  LiniaNSpr l;
  TEkranNParsery::CzytajLinie("l(10,200),(60,205)", l);
  EXPECT_EQ(l.Ok, 1);
  EXPECT_DOUBLE_EQ(l.Pik1, 10);
  EXPECT_DOUBLE_EQ(l.Rze1, 200);
  EXPECT_DOUBLE_EQ(l.Pik2, 60);
  EXPECT_DOUBLE_EQ(l.Rze2, 205);
  // The second point is optional. The preset 7 and 8 show that a text with one point leaves those
  // fields untouched.
  LiniaNSpr k;
  k.Pik2 = 7;
  k.Rze2 = 8;
  TEkranNParsery::CzytajLinie("l(10,200)", k);
  EXPECT_EQ(k.Ok, 1);
  EXPECT_DOUBLE_EQ(k.Pik2, 7);
  EXPECT_DOUBLE_EQ(k.Rze2, 8);
  LiniaNSpr z;
  TEkranNParsery::CzytajLinie("l(10,x),(1,2)", z);
  EXPECT_EQ(z.Ok, 0);
  EXPECT_EQ(z.Blad, "Nieprawidłowy zapis!");
}

TEST(Parsery, TekstWNawiasach) {
  // The string is reused, so the empty result for a(bc also shows that the earlier abc was
  // cleared. Without an opening bracket the text is taken from its beginning.
  std::string t;
  TEkranNParsery::TekstWNawiasach("abc)", t);
  EXPECT_EQ(t, "abc");
  TEkranNParsery::TekstWNawiasach("a(bc", t);
  EXPECT_EQ(t, "");
  TEkranNParsery::TekstWNawiasach("x(12,3)", t);
  EXPECT_EQ(t, "12,3");
}
