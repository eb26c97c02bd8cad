// Number, chainage, coordinate and slope texts, text cleaners and column placement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text/numbers.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/zmienne_prog.h"

namespace tarvo2 {
namespace {

// Pins the text conversions of Funkcje with literal expected strings and values, in both
// directions: numbers to text and typed text back to numbers, dates and slopes. Two pieces of
// shared state shape the results: the project globals, reset by SetUp before each test, and the
// decimal separator, held at a comma by the fixture. Tests that overwrite a global or nest another
// separator guard do so midway, so the order of their checks matters. Table-driven tests stream
// the failing row's input.
class TekstyTest : public ::testing::Test {
 protected:
  void SetUp() override { ZmienneProg.NowyProjekt(); }
  txt::DecimalSeparatorGuard przecinek_{','};
};

struct PrzypadekPik {
  double pik;
  bool drogowy;
  int uklad;
  int dokl;
  const char* tekst;
};

TEST_F(TekstyTest, PikietazWeWszystkichZapisach) {
  // Layout 1 has no spaces, 2 puts one after the sign, 3 before it, 4 on both sides. Metres are
  // padded to three whole digits: 1234.5 splits into 1 km and 234,50. A negative chainage puts its
  // minus where the plus stands, so -1234.5 in layout 4 is "1 - 234,50".
  const std::vector<PrzypadekPik> tab = {
      {1234.5, true, 1, 2, "1+234,50"},
      {1234.5, true, 2, 2, "1+ 234,50"},
      {1234.5, true, 3, 2, "1 +234,50"},
      {1234.5, true, 4, 2, "1 + 234,50"},
      {1000.0, true, 1, 2, "1+000,00"},
      {999.9, true, 1, 1, "0+999,9"},
      {0.0, true, 1, 2, "0+000,00"},
      {-0.5, true, 1, 2, "0-000,50"},
      {-12.5, true, 1, 2, "0-012,50"},
      {-1234.5, true, 4, 2, "1 - 234,50"},
      {12345.6789, true, 1, 3, "12+345,679"},
      {12345.6789, true, 1, 4, "12+345,6789"},
      {5.25, true, 1, 1, "0+005,3"},   // ties away from zero
      // Rounded to the shown decimals before kilometres are split off.
      {1999.996, true, 1, 2, "2+000,00"},
      {1999.96, true, 3, 1, "2 +000,0"},
      {-999.9996, true, 1, 3, "1-000,000"},
      {999.99, true, 1, 2, "0+999,99"},
      // -0 and remainders that round to nothing are no negative chainage
      {-0.0, true, 1, 2, "0+000,00"},
      {-0.004, true, 1, 2, "0+000,00"},
      {-0.004, true, 4, 2, "0 + 000,00"},
      {-1e-9, true, 1, 4, "0+000,0000"},
      {-0.04, true, 1, 1, "0+000,0"},
      {-0.005, true, 1, 2, "0-000,01"},
      {-0.00005, true, 1, 4, "0-000,0001"},
      {-0.0, false, 1, 2, "0,00"},
      {-0.004, false, 1, 2, "0,00"},
      // Road notation off: plain metres, two decimals.
      {1234.567, false, 1, 2, "1234,57"},
      {-12.5, false, 1, 2, "-12,50"},
      {0.0, false, 1, 4, "0,00"},
  };
  for (const auto& p : tab) {
    // Several rows share an expected text ("0+000,00" comes from 0, -0 and -0.004), so the message
    // carries the inputs.
    EXPECT_EQ(Funkcje.PikietazNaTekst(p.pik, p.drogowy, p.uklad, p.dokl), p.tekst)
        << p.pik << " uklad " << p.uklad << " dokl " << p.dokl;
  }
}

TEST_F(TekstyTest, PikietazWedlugUstawienProjektu) {
  // After a new project: road notation on, layout 1, two decimals.
  EXPECT_EQ(Funkcje.PikietazNaTekst(1234.5), "1+234,50");
  // The one-argument form reads the globals at call time, so an assignment between two calls
  // already shows in the second.
  ZapisDrogowyUklad = 4;
  EXPECT_EQ(Funkcje.PikietazNaTekst(1234.5), "1 + 234,50");
  // Layout 4 is still set here, but without road notation it has no effect.
  ZapisDrogowyN = false;
  EXPECT_EQ(Funkcje.PikietazNaTekst(1234.5), "1234,50");
}

TEST_F(TekstyTest, Liczby) {
  EXPECT_EQ(Funkcje.LiczbaNaTekst(3.14159), "3,14");
  // 0.125 is exact in binary, so this is a true tie: it goes away from zero, where half-to-even
  // would give -0,12.
  EXPECT_EQ(Funkcje.LiczbaNaTekst(-0.125), "-0,13");
  EXPECT_EQ(Funkcje.LiczbaNaTekstZwiezle(2.5), "2,5");
  EXPECT_EQ(Funkcje.LiczbaNaTekstZwiezle(2.0), "2");
  // Two decimals are kept at least and four at most: 1.23456 is rounded to 1,2346 and 1.2 is
  // filled up to 1,20.
  EXPECT_EQ(Funkcje.LiczbaNaTekst4(1.23456), "1,2346");
  EXPECT_EQ(Funkcje.LiczbaNaTekst4(1.2), "1,20");
  TTypNawierzchni t;
  t.Wartosc = 0.25f;
  t.Litera = 'N';
  t.Numer = 3;
  EXPECT_EQ(Funkcje.WartoscNaTekst(t), "N3");
  // With number 3 the text is letter and number; with -1 the value is written instead, followed by
  // the letter.
  t.Numer = -1;
  EXPECT_EQ(Funkcje.WartoscNaTekst(t), "0,25N");
}

TEST_F(TekstyTest, Wspolrzedne) {
  // The offsets cross over: PrzesuniecieX is added to the value labelled Y(E) and PrzesuniecieY to
  // the one labelled X(N). Two clearly different offsets make a swap visible.
  DaneUstawieniaTrasy.PrzesuniecieX = 7400000;
  DaneUstawieniaTrasy.PrzesuniecieY = 5600000;
  EXPECT_EQ(Funkcje.XNaTekst(123.456), "X(N)=5600123,46");
  EXPECT_EQ(Funkcje.YNaTekst(-0.5), "Y(E)=7399999,50");
  // The first argument ends up in the second half of the text: 1.0 becomes Y(E)=7400001,00 and 2.0
  // becomes X(N)=5600002,00.
  EXPECT_EQ(Funkcje.WspolrzedneNaTekst(1.0, 2.0), "X(N)=5600002,00; Y(E)=7400001,00");
}

TEST_F(TekstyTest, OdczytLiczbZDomyslnaIGranicami) {
  EXPECT_DOUBLE_EQ(Funkcje.TekstNaLiczbe("1.5", 0), 1.5);
  // Point and comma are both read, although the active separator is the comma.
  EXPECT_DOUBLE_EQ(Funkcje.TekstNaLiczbe("1,5", 0), 1.5);
  EXPECT_DOUBLE_EQ(Funkcje.TekstNaLiczbe("1,234.5", 7), 7);  // two separators
  EXPECT_DOUBLE_EQ(Funkcje.TekstNaLiczbe("abc", -2), -2);
  EXPECT_FLOAT_EQ(Funkcje.TekstNaLiczbeS("0.009", 1), 0.009f);
  EXPECT_FLOAT_EQ(Funkcje.TekstNaLiczbeMin("-3", 1, 0), 0);
  EXPECT_FLOAT_EQ(Funkcje.TekstNaLiczbeMin("x", -5, 0), 0);  // limits apply to the default too
  EXPECT_TRUE(Funkcje.CzyLiczba("2.5"));
  EXPECT_FALSE(Funkcje.CzyLiczba(""));
  // A readable number outside the range is moved to the nearest limit, so 12 gives 10 and not the
  // default 5; the default is for text that is no number.
  EXPECT_EQ(Funkcje.TekstNaCalkowitaZakres("12", 5, 0, 10), 10);
  EXPECT_EQ(Funkcje.TekstNaCalkowitaZakres("a", 5, 0, 10), 5);
  EXPECT_EQ(Funkcje.TekstNaCalkowitaMin("-4", 1, 0), 0);
  EXPECT_EQ(Funkcje.TekstNaCalkowita("1.5", 9), 9);  // integers are not separator-normalised
}

TEST_F(TekstyTest, DataICzas) {
  // -1 is a marker: after the refused month 13 it must still be there, which shows that a failed
  // read leaves the output alone.
  txt::TDateTime d = -1;
  ASSERT_TRUE(Funkcje.TekstNaDate("2024-03-05", d));
  EXPECT_DOUBLE_EQ(d, txt::EncodeDate(2024, 3, 5));
  d = -1;
  EXPECT_FALSE(Funkcje.TekstNaDate("2024-13-05", d));
  EXPECT_DOUBLE_EQ(d, -1);
  txt::TDateTime t = -1;
  ASSERT_TRUE(Funkcje.TekstNaCzas("10:20:30", t));
  // Time is a fraction of a day: 10:20:30 is 37230 s of 86400, about 0.4309. Seconds may be left
  // out, as the next read shows.
  EXPECT_NEAR(t, (10 * 3600 + 20 * 60 + 30) / 86400.0, 1e-9);
  ASSERT_TRUE(Funkcje.TekstNaCzas("10:20", t));
  EXPECT_NEAR(t, (10 * 3600 + 20 * 60) / 86400.0, 1e-9);
  EXPECT_FALSE(Funkcje.TekstNaCzas("25:00:00", t));
}

TEST_F(TekstyTest, LiczbaPoSlowieKluczowym) {
  // The upper-case keyword finds lower-case text. The number is returned as text, with its comma,
  // and stops at the semicolon.
  EXPECT_EQ(Funkcje.LiczbaPoSlowie("pkt x=12,5;y=3", "X="), "12,5");
  EXPECT_EQ(Funkcje.LiczbaPoSlowie("pkt x=12,5;y=3", "Y="), "3");
  EXPECT_EQ(Funkcje.LiczbaPoSlowie("pkt x=12,5", "Z="), "");
  EXPECT_EQ(Funkcje.LiczbaPoSlowie("x=-4", "X="), "");  // a minus sign ends the number
}

// A blank rodzaj stands both for a plain number ("0.03") and for unreadable text ("abc"), so the
// kind alone does not tell failure; the value is then 0.
struct PrzypadekSpadku {
  const char* tekst;
  double wartosc;
  char rodzaj;
};

TEST_F(TekstyTest, SpadekZTekstu) {
  // Percent is divided by 100 and 1:n becomes 1/n, so "1:1,5" gives 0.6667. "1:0" is treated as
  // unreadable instead of giving infinity.
  const std::vector<PrzypadekSpadku> tab = {
      {"2%", 0.02, '%'},   {"2,5 %", 0.025, '%'},  {"1:2", 0.5, ':'},  {"1:1,5", 2.0 / 3, ':'},
      {"0,5K", 0.5, 'K'},  {"0.5k", 0.5, 'K'},   {"0.03", 0.03, ' '}, {"abc", 0.0, ' '},
      {"1:0", 0.0, ' '},   {"x%", 0.0, ' '},     {"", 0.0, ' '},
  };
  for (const auto& p : tab) {
    const TSpadekOpis s = Funkcje.TekstNaSpadek(p.tekst);
    EXPECT_NEAR(s.Wartosc, p.wartosc, 1e-12) << p.tekst;
    EXPECT_EQ(s.Rodzaj, p.rodzaj) << p.tekst;
  }
}

TEST_F(TekstyTest, SpadekNaTekst) {
  EXPECT_EQ(Funkcje.SpadekNaTekst({0.025, '%'}), "2,5%");
  EXPECT_EQ(Funkcje.SpadekNaTekst({0.02, '%'}), "2%");
  EXPECT_EQ(Funkcje.SpadekNaTekst({0.5, ':'}), "1:2");
  // The ratio is turned back by 1 / value: 1 / (2/3) = 1.5.
  EXPECT_EQ(Funkcje.SpadekNaTekst({2.0 / 3, ':'}), "1:1,5");
  EXPECT_EQ(Funkcje.SpadekNaTekst({0.5, 'K'}), "0,5K");
  // A blank kind prints nothing even with a value of 0.7, so a slope typed as a plain number does
  // not come back as text this way.
  EXPECT_EQ(Funkcje.SpadekNaTekst({0.7, ' '}), "");
  EXPECT_EQ(Funkcje.SpadekNaTekst({0.0, ':'}), "");  // no 1:n for a zero fall
}

TEST_F(TekstyTest, SprawdzenieOpisuSpadku) {
  struct P {
    const char* tekst;
    int ok;
    const char* kom;
  };
  // This check is stricter than TekstNaSpadek, which reads both "2.5%" and "0,5K". The message
  // names the form recognised by its sign, % or :, and is empty when Ok is 1.
  const std::vector<P> tab = {
      {"", 0, "Brak opisu spadku."},
      {"x%", 0, "Nieprawidłowy spadek [%]."},
      {"2%", 1, ""},
      {"2,5%", 1, ""},
      {"2.5%", 0, "Nieprawidłowy spadek [%]."},  // no separator normalisation here
      {"1:0", 0, "Nieprawidłowy spadek [:]."},
      {"1:a", 0, "Nieprawidłowy spadek [:]."},
      {"1:1,5", 1, ""},
      {"abc", 0, "Nieprawidłowy spadek."},
      {"0,5K", 0, "Nieprawidłowy spadek."},
      {"2", 1, ""},
  };
  for (const auto& p : tab) {
    const TWynikWpisu w = Funkcje.SprawdzOpisSpadku(p.tekst);
    EXPECT_EQ(w.Ok, p.ok) << p.tekst;
    EXPECT_EQ(w.Komunikat, p.kom) << p.tekst;
  }
}

TEST_F(TekstyTest, SeparatorDziesietny) {
  EXPECT_EQ(Funkcje.PoprawSeparator("1.5"), "1,5");
  EXPECT_EQ(Funkcje.PoprawSeparator("1,5"), "1,5");
  EXPECT_EQ(Funkcje.PoprawSeparator(""), "");
  // Only the character is exchanged, so the result has two commas and is still no number.
  EXPECT_EQ(Funkcje.PoprawSeparator("1,234.5"), "1,234,5");
  // From here to the end of the test the point replaces the fixture's comma; the checks above need
  // the comma and must stay before this line.
  txt::DecimalSeparatorGuard kropka('.');
  EXPECT_EQ(Funkcje.PoprawSeparator("1,5"), "1.5");
  EXPECT_DOUBLE_EQ(Funkcje.TekstNaLiczbe("1,5", 0), 1.5);
  EXPECT_EQ(Funkcje.LiczbaNaTekst(1.5), "1.50");
  EXPECT_EQ(Funkcje.PikietazNaTekst(1234.5, true, 1, 2), "1+234.50");
}

TEST_F(TekstyTest, CzyszczenieTekstow) {
  EXPECT_EQ(Funkcje.UsunSpacje(" a b  c "), "abc");
  // Spaces go only up to the closing bracket; the rest keeps its own, and text without a bracket
  // is unchanged.
  EXPECT_EQ(Funkcje.UsunSpacjeDoNawiasu("WS ( 1 , 2 ) x y"), "WS(1,2) x y");
  EXPECT_EQ(Funkcje.UsunSpacjeDoNawiasu("a b c"), "a b c");
  // Runs of spaces outside the apostrophes vanish completely, while the quoted part keeps its
  // spacing.
  EXPECT_EQ(Funkcje.UsunSpacjePozaCudzyslowem("a  b 'c d' e"), "ab'c d'e");
  EXPECT_EQ(Funkcje.UsunSpacjePozaCudzyslowem("'a b' c 'd e'"), "'a b'c'd e'");
  EXPECT_EQ(Funkcje.UsunSpacjeKoncowe("ab  "), "ab");
  EXPECT_EQ(Funkcje.UsunSpacjeKoncowe("   "), "");
  EXPECT_EQ(Funkcje.UsunSpacjeKoncowe(""), "");
  EXPECT_EQ(Funkcje.UsunGwiazdki("*12*"), "12");
  EXPECT_EQ(Funkcje.TylkoLiteryCyfry("Ab-1 ż_2"), "Ab12");
  EXPECT_TRUE(Funkcje.CzyLiteraWarstwy('n'));
  EXPECT_TRUE(Funkcje.CzyLiteraWarstwy('H'));
  EXPECT_FALSE(Funkcje.CzyLiteraWarstwy('X'));
}

TEST_F(TekstyTest, KolumnyRaportow) {
  // The arguments are total width and end column: four characters ending at column 12 need eight
  // spaces before them, and eight more fill the width of 20.
  EXPECT_EQ(Funkcje.LiczbaWKolumnie(20, 12, 3.5), "        3,50        ");
  EXPECT_EQ(Funkcje.TekstWKolumnie("abc", 10, 2), "abc       ");   // starts at column 1 at least
  EXPECT_EQ(Funkcje.TekstWKolumnie("abcdef", 4, 10), "    ");       // cut to the width
  EXPECT_EQ(Funkcje.TekstWKolumnie("żółw", 6, 6), "  żółw");        // characters, not bytes
  EXPECT_EQ(Funkcje.TekstWKolumnie("x", 0, 1), "");
  EXPECT_EQ(Funkcje.Spacje(3), "   ");
  EXPECT_EQ(Funkcje.Spacje(-1), "");
}

}  // namespace
}  // namespace tarvo2
