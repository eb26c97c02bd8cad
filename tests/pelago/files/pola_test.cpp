/*
 * Checks the small text fields from which the model file's lines are built: numbers, flags,
 * colours, levels and the cells of a half-section. Readers are run over tables of good and bad
 * texts, and the bad ones pin down what a failed read leaves in its result. Writers append to one
 * PisarzLinii, whose lines are compared together, in the order of the calls. Numbers are written
 * with a decimal comma, while the number readers tested here also take a dot.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "common/text/numbers.h"

#include "pelago/files/pola.h"
#include "pelago/road/polowki_tekst.h"
#include "tests/pelago/files/pomoc_plikow.h"

namespace pelago::pliki {
namespace {

// The record is filled with old values before the read, so the table shows which members a failed
// read touches: Pik and Rze keep -5 and -6, while R and Opis are cleared to 0 and an empty text.
// With three separators the rest of the line is the description; "1;2;" leaves R at 0.
TEST(PolaPlikow, PunktOpisR) {
  struct Przypadek {
    const char* linia;
    bool ok;
    double a, b, c;
    const char* opis;
  };
  const Przypadek tabela[] = {
      {"12,5;100.25", true, 12.5, 100.25, 0, ""},
      {"1;2;3;opis punktu", true, 1, 2, 3, "opis punktu"},
      {"1;2;", true, 1, 2, 0, ""},
      {"7", false, -5, -6, 0, ""},    // no ";": the first two keep what they held
      {"x;2", false, -5, -6, 0, ""},  // fails at once
  };
  for (const auto& t : tabela) {
    PktOpisRRealSpr p;
    p.Pik = -5;
    p.Rze = -6;
    p.R = 9;
    p.Opis = "stary";
    files::TekstNaPktOpisR(t.linia, p);
    EXPECT_EQ(p.Ok, t.ok) << t.linia;
    EXPECT_DOUBLE_EQ(p.Pik, t.a) << t.linia;
    EXPECT_DOUBLE_EQ(p.Rze, t.b) << t.linia;
    EXPECT_DOUBLE_EQ(p.R, t.c) << t.linia;
    EXPECT_EQ(p.Opis, t.opis) << t.linia;
    // The message is compared on failure alone; the cases that succeed say nothing about Blad.
    if (!t.ok) {
      EXPECT_EQ(p.Blad, "Nieprawidłowy zapis");
    }
  }
}

// The word "true" is accepted in any mix of case, but the single letter must be a capital T.
// Spaces are not trimmed, so "TRUE " reads as false, as does any other text here, without an
// error.
TEST(PolaPlikow, Logiczne) {
  for (const char* s : {"true", "TRUE", "T", "True", "tRuE"}) EXPECT_TRUE(TekstNaLogiczna(s)) << s;
  for (const char* s : {"t", "Tak", "", "N", "TRUE ", "FALSE"}) EXPECT_FALSE(TekstNaLogiczna(s)) << s;
}

TEST(PolaPlikow, PisarzeLiczb) {
  testy::CzystyModel();
  PisarzLinii w;
  PiszDwieLiczby(w, 3.0, 2.456);
  PiszTrzyLiczby(w, 1.5, 2.0, 0.1234);
  PiszTrzyCalkowite(w, 1, -2, 3);
  PiszCalkowitaIDwieLiczby(w, {-1, 2.5f, 0.0f});
  PiszDwieLiczbyDokl(w, 50.0, 0.02);
  PiszDwieLiczbyDokl(w, 0.006, 0.785398163);
  PiszLiczbaIOpis(w, {12.5f, "Jezdnia; A"});
  PiszTN(w, true);
  PiszTN(w, false);
  // Set after the plain number writers, since it matters to the point writers below: they add the
  // offset, so a local X of 12.5 is written as 5000012,50.
  DaneUstawieniaTrasy.PrzesX2 = 5000000.0;
  DaneUstawieniaTrasy.PrzesY2 = 6000000.0;
  PiszPunktXYZ(w, 12.5, 0.25, 101.125);
  PiszPunktXYDokl(w, 12.5, 0.004);
  PiszPunktXY(w, 12.5, -0.5);
  w.ZapiszLinie(F3(12.5 + PrzesuniecieX()));
  // The writers differ in their decimals. PiszDwieLiczby turns 3.0 and 2.456 into "3;2,46", and
  // PiszDwieLiczbyDokl keeps eight decimals of 0.785398163. PiszPunktXYDokl rounds 6000000.004 to
  // "6000000,00", while PiszPunktXY drops trailing zeros. A description goes last on its line, so
  // its own semicolon needs no escape.
  const std::vector<std::string> oczekiwane = {
      "3;2,46",         "1,50;2,00;0,1234",    "1;-2;3",
      "-1;2,50;0,00",   "50;0,02",             "0,006;0,78539816",
      "12,5;Jezdnia; A", "T",                  "N",
      "5000012,50;6000000,25;101,125", "5000012,50;6000000,00", "5000012,5;5999999,5",
      "5000012,500"};
  EXPECT_EQ(w.Linie(), oczekiwane);
}

TEST(PolaPlikow, Kolory) {
  struct Przypadek {
    int32_t kolor;
    const char* tekst;
  };
  // Red is the low byte, so 0x0000FF is clRed. A colour without a name is written as $ and eight
  // hexadecimal digits.
  const Przypadek tabela[] = {{0x0000FF, "clRed"}, {0xFFFFFF, "clWhite"}, {0, "clBlack"}, {0x123456, "$00123456"}};
  for (const auto& t : tabela) {
    EXPECT_EQ(KolorNaTekst(t.kolor), t.tekst);
    // No colour in the table is -1, so a reader that reports success without storing a value is
    // caught.
    int32_t k = -1;
    ASSERT_TRUE(TekstNaKolor(t.tekst, k));
    EXPECT_EQ(k, t.kolor);
  }
  int32_t k = 0;
  EXPECT_FALSE(TekstNaKolor("zielony", k));
}

TEST(PolaPlikow, CalkowitaIDwieLiczby) {
  struct Przypadek {
    const char* linia;
    int32_t i;
    float a, b;
  };
  // Reading stops at the first bad field, and the fields from there on keep their defaults of -1
  // and -999999. In "2;x;1" the index 2 survives but the readable 1 is lost; in "-1;7" just the
  // missing third field is defaulted.
  const Przypadek tabela[] = {{"2;100,5;0.25", 2, 100.5f, 0.25f},
                              {"2;x;1", 2, -999999.0f, -999999.0f},
                              {"q;1;1", -1, -999999.0f, -999999.0f},
                              {"-1;7", -1, 7.0f, -999999.0f}};
  for (const auto& t : tabela) {
    const TRzednaWpis r = TekstNaCalkowitaIDwieLiczby(t.linia);
    EXPECT_EQ(r.Indeks, t.i) << t.linia;
    EXPECT_FLOAT_EQ(r.Wartosc, t.a) << t.linia;
    EXPECT_FLOAT_EQ(r.Wartosc2, t.b) << t.linia;
  }
  TLiczbaIOpis r;
  // The first semicolon alone separates, so the description keeps the later ones.
  ASSERT_TRUE(TekstNaLiczbaIOpis("12,5;A;B", r));
  EXPECT_FLOAT_EQ(r.Liczba, 12.5f);
  EXPECT_EQ(r.Opis, "A;B");
  EXPECT_FALSE(TekstNaLiczbaIOpis("abc;A", r));
}

TEST(KomorkiPolowki, TekstyWObieStrony) {
  struct Przypadek {
    TKomorkaPolowki k;
    const char* tekst;
  };
  // The value is held as a fraction whatever the form: 2,5% is 0.025 and 1:2 is 0.5. The text
  // "spTG" carries no number, yet the reader must return -0.02 for it.
  const Przypadek spadki[] = {{{-0.02f, ' '}, "-0,02"}, {{0.025f, '%'}, "2,5%"}, {{0.5f, ':'}, "1:2"},
                              {{1.5f, 'K'}, "1,50K"},   {{-0.02f, 'G'}, "spTG"}, {{0.0f, 'T'}, "T"},
                              {{0.0f, 'R'}, "R"},       {{2.0f, 'D'}, "D2"},     {{1.0f, 'N'}, "N1"}};
  for (const auto& t : spadki) {
    EXPECT_EQ(SpadekNaTekst(t.k), t.tekst);
    const TKomorkaPolowki z = TekstNaSpadek(t.tekst);
    EXPECT_EQ(z.Rodzaj, t.k.Rodzaj) << t.tekst;
    EXPECT_NEAR(z.Wartosc, t.k.Wartosc, 1e-6) << t.tekst;
  }
  EXPECT_EQ(OdlNaTekst({3.5f, ' '}), "3,50");
  EXPECT_EQ(OdlNaTekst({3.0f, 'G'}), "odlTG");
  EXPECT_EQ(OdlNaTekst({0.0f, 'T'}), "T");
  EXPECT_EQ(TekstNaOdl("odlTG").Rodzaj, 'G');
  EXPECT_EQ(TekstNaOdl("ODLTG").Rodzaj, 'T');  // not the exact text: a terrain distance
  // A distance that cannot be read throws, so callers have to catch it; TekstNaKod below reports
  // bad text in its result instead.
  EXPECT_THROW(TekstNaOdl("abc"), std::invalid_argument);
  EXPECT_EQ(WartoscZnakNaTekst({0.2f, 'H', -1}), "0,20H");
  EXPECT_EQ(WartoscZnakNaTekst({0.0f, ' ', -1}), "0,00");
  struct Kod {
    const char* tekst;
    float v;
    char litera;
  };
  // A number without a letter gives a space as the letter. Empty text, a missing number or two
  // letters give 0 with '.', which tells a bad code from one without a letter.
  for (const Kod& k : {Kod{"0,40N", 0.4f, 'N'}, Kod{"0,4", 0.4f, ' '}, Kod{"", 0.0f, '.'}, Kod{"abcH", 0.0f, '.'},
                       Kod{"0,2NH", 0.0f, '.'}}) {
    const TTypNawierzchni t = TekstNaKod(k.tekst);
    EXPECT_FLOAT_EQ(t.Wartosc, k.v) << k.tekst;
    EXPECT_EQ(t.Litera, k.litera) << k.tekst;
    EXPECT_EQ(t.Indeks, -1);
  }
}

}  // namespace
}  // namespace pelago::pliki

namespace pelago::pliki {
namespace {

// The model file's three-decimal form is the general formatter's, value for value.
TEST(PolaPlikow, F3JakFormatOgolny) {
  // A constant seed repeats the same values on each run of a given build.
  std::mt19937_64 g(7);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  std::vector<double> wartosci = {0.0005, 0.0015, 1.0005, 2.675, 1234.5675, -0.0005, 0.001, -0.001, 9.9995,
                                  99999.9995, 5600000.1235, 6010000.0005, 0.0004999, 1e-3, 12.5, -7.0};
  for (int i = 0; i < 200000; ++i) {
    // The remainder is made an int before 4 is taken away, as the unsigned result would wrap below
    // zero. The exponents run from -4 to 9.
    const double skala = std::pow(10.0, static_cast<int>(g() % 14) - 4);
    wartosci.push_back(u(g) * skala);
    wartosci.push_back(std::round(u(g) * skala * 2000.0) / 2000.0);  // ties of the fourth decimal
  }
  // ASSERT stops at the first mismatch instead of printing up to 400,016 of them.
  for (double v : wartosci) ASSERT_EQ(F3(v), txt::FloatToStrF(v, txt::FloatFormat::Fixed, 15, 3)) << v;
}

}  // namespace
}  // namespace pelago::pliki
