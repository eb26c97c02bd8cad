/*
 * Exercises the line-level text layer of the project file: parsing a "number;number;..." point
 * line, reading a T/N flag, and passing whole lines through a reader and a writer. The reader
 * tests depend on call order, because each call takes the next line and the error messages carry
 * that line's number.
 */
#include <gtest/gtest.h>

#include "common/text/numbers.h"
#include "tarvo2/project/linie.h"

namespace tarvo2::projekt {
namespace {

struct PrzypadekPkt {
  const char* tekst;
  bool ok;
  // Compared only in rows with ok set; a failing row is checked by its message alone.
  double pik, rze, r;
  const char* opis;
};

TEST(TekstNaPktOpisR, TabelaPrzypadkow) {
  const PrzypadekPkt przypadki[] = {
      {"1.5;2.5", true, 1.5, 2.5, 0, ""},
      {"1,5;2,5;", true, 1.5, 2.5, 0, ""},
      {"1;2;3", true, 1, 2, 3, ""},
      {"1;2;3;opis;z;średnikiem", true, 1, 2, 3, "opis;z;średnikiem"},
      {"-4.25;.50;0;", true, -4.25, 0.5, 0, ""},
      {"7", false, 0, 0, 0, ""},       // a single number without ";" fails
      {"x;2", false, 0, 0, 0, ""},
  };
  for (const auto& p : przypadki) {
    // A new result per row, because a failed parse leaves values from the previous line in place.
    PktOpisRRealSpr r;
    TekstNaPktOpisR(p.tekst, r);
    EXPECT_EQ(r.Ok, p.ok) << p.tekst;
    if (!p.ok) {
      EXPECT_EQ(r.Blad, "Nieprawidłowy zapis");
      continue;
    }
    EXPECT_DOUBLE_EQ(r.Pik, p.pik) << p.tekst;
    EXPECT_DOUBLE_EQ(r.Rze, p.rze) << p.tekst;
    EXPECT_DOUBLE_EQ(r.R, p.r) << p.tekst;
    EXPECT_EQ(r.Opis, p.opis) << p.tekst;
  }
}

TEST(TekstNaPktOpisR, NieudanaLiniaPowtarzaPoprzednia) {
  PktOpisRRealSpr r;
  TekstNaPktOpisR("10;20;5", r);
  TekstNaPktOpisR("11;zle", r);  // Pik converted, Rze fails: keeps the previous 20
  EXPECT_FALSE(r.Ok);
  EXPECT_DOUBLE_EQ(r.Pik, 11.0);
  EXPECT_DOUBLE_EQ(r.Rze, 20.0);
  // The radius does not carry over as Rze does: the 5 of the first line is gone.
  EXPECT_DOUBLE_EQ(r.R, 0.0);
}

TEST(TekstTN, TylkoTJestPrawda) {
  EXPECT_TRUE(TekstTNNaLogiczna("T"));
  for (const char* s : {"N", "", "t", "T ", "TAK"}) EXPECT_FALSE(TekstTNNaLogiczna(s)) << s;
}

TEST(CzytnikLinii, Cp1250CrLfINumeryLinii) {
  // "Łódź" in windows-1250: A3 F3 64 9F
  const std::string bajty = "a\r\n\xA3\xF3\x64\x9F\r\nx1\nostatnia";
  CzytnikLinii c(bajty, "p.tvr");
  EXPECT_EQ(c.Czytaj(), "a");
  EXPECT_EQ(c.Czytaj(), "Łódź");
  try {
    c.Liczba();
    FAIL();
  } catch (const BladPliku& b) {
    EXPECT_NE(b.Komunikat.find("p.tvr"), std::string::npos);
    EXPECT_NE(b.Komunikat.find("linia 3"), std::string::npos) << b.Komunikat;
  }
  // The failed number read has used up its line "x1", so reading goes on with the next one, which
  // needs no line end.
  EXPECT_EQ(c.Czytaj(), "ostatnia");
  EXPECT_THROW(c.Czytaj(), BladPliku);
}

TEST(CzytnikLinii, LicznikPonadPojemnosc) {
  CzytnikLinii c("101\n-1\n", "p.tvr");
  EXPECT_THROW(c.Licznik(100, "punktów"), BladPliku);
  // The first call refuses 101 against the limit of 100, this one the negative count on the second
  // line.
  EXPECT_THROW(c.Licznik(100, "punktów"), BladPliku);
}

TEST(PisarzLinii, ZapisPrzezPlikTymczasowy) {
  PisarzLinii w;
  w.ZapiszLinie("Żółw");
  w.ZapiszTN(true);
  w.ZapiszPusta();
  EXPECT_EQ(w.Tekst(), "Żółw\r\nT\r\n\r\n");
  std::string blad;
  EXPECT_FALSE(w.ZapiszDoPliku("/nie/ma/takiego/katalogu/p.tvr", blad));
  EXPECT_FALSE(blad.empty());
}

}  // namespace
}  // namespace tarvo2::projekt
