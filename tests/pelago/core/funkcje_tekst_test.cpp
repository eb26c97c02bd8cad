/*
 * Checks the conversions between texts and numbers, angles, chainages, coordinates, dates and
 * times, together with the text cleaners and the scaling of the letter table. Several of them
 * depend on global state: the decimal separator, the route shift in DaneUstawieniaTrasy and the
 * chainage switch PikietazWKm. The fixture puts these into a known state around each test, and a
 * test that needs other values sets them before it calls Funkcje. Parsers are given a default they
 * return for unreadable text, except those for dates and times, which throw.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "common/text/numbers.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne.h"

namespace pelago {
namespace {

class Teksty : public ::testing::Test {
 protected:
  void SetUp() override {
    DaneUstawieniaTrasy = TDaneUstawieniaTrasy{};
    PikietazWKm = 1;
  }
  void TearDown() override {
    DaneUstawieniaTrasy = TDaneUstawieniaTrasy{};
    PikietazWKm = 1;
  }
  // Puts a comma in force as the decimal separator for the life of the fixture object, which gtest
  // builds anew for each test. The expected texts below rely on it.
  txt::DecimalSeparatorGuard przecinek_{','};
};

TEST_F(Teksty, EveryParserReadsBothSeparators) {
  for (const char* t : {"12,5", "12.5", " 12.5 "}) {
    // The default of -1 differs from the expected value, so a parser that fell back to it would be
    // noticed.
    EXPECT_DOUBLE_EQ(Funkcje.TekstNaLiczbe(t, -1), 12.5) << t;
    EXPECT_FLOAT_EQ(Funkcje.TekstNaLiczbeS(t, -1), 12.5f) << t;
    EXPECT_FLOAT_EQ(Funkcje.TekstNaLiczbeMin(t, 0, -1), 12.5f) << t;
    EXPECT_FLOAT_EQ(Funkcje.TekstNaLiczbeZakres(t, 100, 0, -1), 12.5f) << t;
    // The text is in degrees and the result in radians.
    EXPECT_NEAR(Funkcje.TekstNaKat(t, -1), 12.5 * 3.141592654 / 180, 1e-12) << t;
    EXPECT_EQ(Funkcje.SprawdzLiczbe(t).Ok, 1) << t;
  }
}

TEST_F(Teksty, ParsersWithDefaultsAndLimits) {
  struct P {
    const char* tekst;
    float maks, min, domyslna, wynik;
  };
  const P tab[] = {
      {"abc", 100, 0, 7, 7},     // not a number: the default
      {"-5", 100, 0, 7, 0},      // raised to the minimum
      {"500", 100, 0, 7, 100},   // lowered to the maximum
      {"50", 10, 20, 7, 10},     // minimum above maximum: the maximum
      {"abc", 100, 20, 7, 20},   // the default is raised too
  };
  // The limits apply in a fixed order: take the number or the default, raise it to the minimum,
  // then lower it to the maximum. As the maximum comes last, it wins when the two are crossed: 50
  // with maximum 10 and minimum 20 gives 10.
  for (const P& p : tab) {
    EXPECT_FLOAT_EQ(Funkcje.TekstNaLiczbeZakres(p.tekst, p.maks, p.min, p.domyslna), p.wynik)
        << p.tekst;
  }
  EXPECT_FLOAT_EQ(Funkcje.TekstNaLiczbeMin("x", 3, 1), 3);
  EXPECT_DOUBLE_EQ(Funkcje.TekstNaKat("x", 0.25), 0.25);  // the default unchanged
  EXPECT_EQ(Funkcje.TekstNaCalkowita("12", 0), 12);
  // A fraction is not cut down to 12; the whole text is refused and the default 9 comes back.
  EXPECT_EQ(Funkcje.TekstNaCalkowita("12,5", 9), 9);
  // The last argument is the lower limit here: 1 parses well and is still raised to 5.
  EXPECT_EQ(Funkcje.TekstNaCalkowitaMin("1", 0, 5), 5);
  EXPECT_EQ(Funkcje.TekstNaCalkowitaZakres("50", 0, 10, 20), 10);
  EXPECT_EQ(Funkcje.TekstNaCalkowitaZakres("x", 15, 30, 20), 20);
}

TEST_F(Teksty, SprawdzLiczbeCleansBlanks) {
  struct P {
    const char* tekst;
    int ok;
    const char* komunikat;
  };
  const P tab[] = {
      {"1 2 3", 1, ""},
      {"1  2", 1, ""},
      {"12a", 0, "Wymagana dana liczbowa 12a"},
      {"", 0, "Wymagana dana liczbowa "},
  };
  // Blanks are dropped even between digits, so "1 2 3" passes as a number, while an empty text
  // does not. The message ends with the refused text.
  for (const P& p : tab) {
    const TWynikWpisu w = Funkcje.SprawdzLiczbe(p.tekst);
    EXPECT_EQ(w.Ok, p.ok) << p.tekst;
    EXPECT_EQ(w.Komunikat, p.komunikat) << p.tekst;
  }
  EXPECT_EQ(Funkcje.TekstNaLiczbe(Funkcje.UsunSpacje("1 2 3"), 0), 123);
  // The 23 characters before the quoted text and its 400 would make 423; the message is cut at
  // 255.
  EXPECT_EQ(Funkcje.SprawdzLiczbe(std::string(400, 'x')).Komunikat.size(), 255u);
}

TEST_F(Teksty, ChainagesInBothForms) {
  struct P {
    float pik;
    uint8_t km;
    const char* tekst;
    const char* znak;
  };
  const P tab[] = {
      {1234.5f, 1, "1 + 234,50", "1 + 234,50"},
      {-1234.5f, 1, "1 + 234,50", "1 - 234,50"},
      {-1234.5f, 0, "-1234,50", "1 - 234,50"},
      {-12.5f, 1, "0 + 012,50", "0 - 012,50"},
      {1000.0f, 1, "1 + 000,00", "1 + 000,00"},
      {999.996f, 1, "1 + 000,00", "1 + 000,00"},      // rounded before the split
      {1999.999f, 1, "2 + 000,00", "2 + 000,00"},
      {-999.996f, 1, "1 + 000,00", "1 - 000,00"},
      {23456.78f, 1, "23 + 456,78", "23 + 456,78"},
      {0.0f, 1, "0 + 000,00", "0 + 000,00"},
  };
  // With PikietazWKm at 1 the text is kilometres, a plus and metres padded to three digits: 1234.5
  // gives 1 and 234,50. PikietazNaTekst drops the sign in that form and keeps it in the plain form
  // used at 0. PikietazNaTekstZnak ignores the switch and writes a minus in place of the plus.
  // Without rounding first, 999.996 would come out as 0 + 1000,00.
  for (const P& p : tab) {
    PikietazWKm = p.km;
    EXPECT_EQ(Funkcje.PikietazNaTekst(p.pik), p.tekst) << p.pik;
    EXPECT_EQ(Funkcje.PikietazNaTekstZnak(p.pik), p.znak) << p.pik;
  }
}

TEST_F(Teksty, CoordinatesPassThroughTheShift) {
  // The fields are crossed: PrzesY2 is added to X, the northing, and PrzesX2 to Y, the easting.
  // Writing adds the shift and reading takes it off, so "5600010.5" becomes 10.5.
  DaneUstawieniaTrasy.PrzesY2 = 5600000.0;  // northings moved by -5600000
  DaneUstawieniaTrasy.PrzesX2 = 6010000.0;
  EXPECT_EQ(Funkcje.XNaTekst(0), "X(N)=5600000,00");
  EXPECT_EQ(Funkcje.YNaTekst(12.345), "Y(E)=6010012,35");
  // The first argument is written as Y(E) and the second as X(N).
  EXPECT_EQ(Funkcje.WspolrzedneNaTekst(1, 2), "Y(E)=6010001,00; X(N)=5600002,00");
  EXPECT_EQ(Funkcje.XNaTekstDokl(-0.5), "5599999,50");
  EXPECT_DOUBLE_EQ(Funkcje.TekstNaX("5600010.5", -1), 10.5);
  EXPECT_DOUBLE_EQ(Funkcje.TekstNaY("6010000,25", -1), 0.25);
  // The default is returned as given, without the shift taken off.
  EXPECT_DOUBLE_EQ(Funkcje.TekstNaY("abc", -1), -1);
}

TEST_F(Teksty, NumberAndAngleTexts) {
  // The double nearest to 2.675 lies just below it, so rounding its exact binary value would give
  // 2,67.
  EXPECT_EQ(Funkcje.LiczbaNaTekst(2.675), "2,68");
  EXPECT_EQ(Funkcje.LiczbaNaTekstZwiezle(-5600000), "-5600000");
  EXPECT_EQ(Funkcje.LiczbaNaTekstZwiezle(1.5), "1,5");
  EXPECT_EQ(Funkcje.LiczbaNaTekst4(1.23456), "1,2346");
  EXPECT_EQ(Funkcje.LiczbaNaTekstKropka(1.5), "1.50");
  // Writing with a dot must leave the global separator at the comma.
  EXPECT_EQ(txt::DecimalSeparator(), ',');
  EXPECT_EQ(Funkcje.KatNaTekst(3.141592654 / 2), "90,00");
  // One and a half turns come back as 180: the whole turn is taken off.
  EXPECT_EQ(Funkcje.AzymutNaTekst(6.283185308 + 3.141592654), "180,00");
  EXPECT_EQ(Funkcje.AzymutNaTekst(-3.141592654), "-180,00");  // not brought up
  // The name holds hundredths without sign or separator, padded to five digits: -1.5 gives 150 and
  // so 00150. Longer numbers keep all their digits.
  EXPECT_EQ(Funkcje.LiczbaNaNazwe(-1.5), "00150");
  EXPECT_EQ(Funkcje.LiczbaNaNazwe(1234.567), "123457");
}

TEST_F(Teksty, DegreesToRadiansByWholeTurns) {
  const double pi = 3.141592654;
  struct P {
    float st;
    double rad;
  };
  const P tab[] = {{90, pi / 2}, {450, pi / 2}, {-90, 1.5 * pi}, {360, 2 * pi}, {0, 0}};
  // Results run from 0 up to and including a full turn: -90 becomes 270 degrees, while 360 stays 2
  // * pi instead of falling to 0.
  for (const P& p : tab) EXPECT_NEAR(Funkcje.StopnieNaRadiany(p.st), p.rad, 1e-6) << p.st;
  // Ten thousand turns come off and leave 90 degrees; the tolerance is wider because the angle is
  // so large.
  EXPECT_NEAR(Funkcje.StopnieNaRadiany(3600000.0f + 90.0f), pi / 2, 1e-3);
}

TEST_F(Teksty, Cleaners) {
  EXPECT_EQ(Funkcje.UsunSpacje("  a  b "), "ab");
  EXPECT_EQ(Funkcje.UsunSpacje(""), "");
  EXPECT_EQ(Funkcje.UsunSpacjeKoncowe("   "), "");
  EXPECT_EQ(Funkcje.UsunSpacjeKoncowe(" a b  "), " a b");
  EXPECT_EQ(Funkcje.UsunGwiazdki("**a***b*"), "ab");
  EXPECT_EQ(Funkcje.PoprawSeparator("1.2,3"), "1,2,3");
  EXPECT_EQ(Funkcje.RozszerzeniePliku("model.mtp"), "mtp");
  // The range is filled as maximum X, maximum Y, minimum X, minimum Y, while the text puts the
  // minimum first.
  EXPECT_EQ(Funkcje.ZakresNaTekst("X", "Y", TZakres{2, 4, 1, 3, 0, 0}),
            "  X(min,max)=(1,00 ; 2,00)  Y(min,max)=(3,00 ; 4,00)");
}

TEST_F(Teksty, LiczbaPoSlowie) {
  struct P {
    const char* tekst;
    const char* slowo;
    const char* wynik;
  };
  const P tab[] = {
      {"p1 x=12.5;y=3", "X=", "12.5"},
      {"p1 x=12.5;y=3", "Y=", "3"},
      {"p1 x=-12.5", "X=", ""},   // a minus ends the run
      {"p1 z=1", "X=", ""},       // keyword absent
      {"p1 X=", "X=", ""},
      {"H=1,25m", "H=", "1,25"},
  };
  // The keyword is found whatever its case. The digits and separators right after it are collected
  // up to the first other character, such as the semicolon or the m, and the separator stays as
  // written.
  for (const P& p : tab) EXPECT_EQ(Funkcje.LiczbaPoSlowie(p.tekst, p.slowo), p.wynik) << p.tekst;
}

TEST_F(Teksty, TekstWNawiasie) {
  struct P {
    const char* tekst;
    const char* wynik;
  };
  const P tab[] = {{"ab(cd)ef", "cd"}, {"", ""},     {"ab(cd", ""},
                   {"ab)cd(", ""},     {"abc)d", "abc"}, {"(x)(y)", "x"}};
  // The first pair of brackets counts. A missing closing bracket gives an empty text, as does one
  // that stands before the opening one; with no opening bracket at all the text is taken from its
  // start.
  for (const P& p : tab) EXPECT_EQ(Funkcje.TekstWNawiasie(p.tekst), p.wynik) << p.tekst;
}

TEST_F(Teksty, DatesAndTimesBothWays) {
  const txt::TDateTime d = txt::EncodeDate(2024, 3, 7);
  const txt::TDateTime t = txt::EncodeTime(8, 5, 9, 0);
  EXPECT_EQ(Funkcje.DataNaTekst(d), "2024-03-07");
  EXPECT_EQ(Funkcje.DataNaTekstKrotki(d), "240307");
  EXPECT_EQ(Funkcje.CzasNaTekst(t), "08:05:09");
  EXPECT_EQ(Funkcje.CzasNaTekstKrotki(t), "080509");
  EXPECT_DOUBLE_EQ(Funkcje.TekstNaDate("2024-03-07"), d);
  EXPECT_NEAR(Funkcje.TekstNaCzas("08:05:09"), t, 1e-9);
  // A date is a whole number of days and a time a fraction of a day, so d + t joins them. Text in
  // front of the date is allowed.
  EXPECT_NEAR(Funkcje.TekstNaDateCzas("x 2024-03-07 08:05:09"), d + t, 1e-9);
  EXPECT_NEAR(Funkcje.TekstNaDate(Funkcje.DataNaTekst(d + t)), d, 1e-9);
}

TEST_F(Teksty, BadDatesAndTimesAreErrorsForTheCaller) {
  // The list covers a month past 12, wrong separators, an empty text, letters, and 29 February in
  // a year that is not a leap year.
  for (const char* z : {"2024-13-07", "2024/3/7", "", "abcd-ef-gh", "2023-02-29"}) {
    EXPECT_THROW(Funkcje.TekstNaDate(z), std::invalid_argument) << z;
  }
  // The seconds are required, and so are two digits for the hour.
  for (const char* z : {"08:05", "25:00:00", "8:05:09", "aa:bb:cc"}) {
    EXPECT_THROW(Funkcje.TekstNaCzas(z), std::invalid_argument) << z;
  }
  EXPECT_THROW(Funkcje.TekstNaDateCzas("2024-03-07"), std::invalid_argument);
}

TEST_F(Teksty, SkalujLiteryCapsAndCaches) {
  Litery[65].count = 1;
  Litery[65].width = 40.0f;
  Litery[65].x1[0] = 100;
  Litery[65].y1[0] = 50;
  Litery[65].x2[0] = 10;
  Litery[65].y2[0] = 200;
  // The width of entry 0 serves as the tag of the last scaling. It must differ from 50 here, or
  // the call below would take the work as already done.
  LiteryS[0].width = 0.0f;
  Funkcje.SkalujLitery(0.5f, 0.25f);
  EXPECT_EQ(LiteryS[0].width, 50.0f);  // the tag: trunc(100 * 0.5)
  EXPECT_EQ(LiteryS[65].x1[0], 50);
  EXPECT_EQ(LiteryS[65].y1[0], 12);    // trunc(50 * 0.25)
  EXPECT_EQ(LiteryS[65].y2[0], 50);
  EXPECT_EQ(LiteryS[65].width, 20.0f);
  // Same trunc(100 * w): nothing is done, whatever the height factor.
  Funkcje.SkalujLitery(0.504f, 1.0f);
  // trunc(50.4) is 50 again, so the table is kept; a fresh scaling by 1.0 would have given 50
  // here.
  EXPECT_EQ(LiteryS[65].y1[0], 12);
  // Capped at 2.55 (and never past a byte).
  Funkcje.SkalujLitery(9.0f, 9.0f);
  // 2.55 in Single is just below 2.55: the tag is 254.
  EXPECT_EQ(LiteryS[0].width, 254.0f);
  EXPECT_EQ(LiteryS[65].x2[0], 25);    // trunc(10 * 2.55)
  // 200 * 2.55 would be 510, which is held at 255.
  EXPECT_EQ(LiteryS[65].y2[0], 255);
  // The fixture does not reset the letter tables, so the test clears what it wrote.
  Litery[65] = {};
  LiteryS = {};
}

}  // namespace
}  // namespace pelago
