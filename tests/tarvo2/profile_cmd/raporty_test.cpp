// The grade-line text reports as whole texts for a grade line with a crest and a sag curve.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/text/datetime.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "polecenia_wspolne.h"
#include "tarvo2/core/raporty_trasy.h"
#include "tarvo2/core/wiadomosci.h"
#include "tarvo2/profile/raporty_n.h"

namespace tarvo2 {
namespace {

class RaportyTest : public PoleceniaTest {
 protected:
  void SetUp() override {
    PoleceniaTest::SetUp();
    poprzednie = UstawOknoRaportu(&okno);
    NaglowekRaportu.TytulOkna = [] { return std::string("proj.t2"); };
    NaglowekRaportu.Czas = [] { return txt::EncodeDate(2024, 3, 5) + txt::EncodeTime(14, 7, 9, 0); };
    NazwaProjektu = "Droga";
    // 2 % up to a crest at 200 (R 2000, T 40), -2 % to a sag at 400 (R 3000, T 75), then 3 %.
    Niweleta({{0, 100, 0}, {200, 104, 2000}, {400, 100, 3000}, {600, 106, 0}});
  }
  void TearDown() override {
    UstawOknoRaportu(poprzednie);
    NaglowekRaportu = {};
    PoleceniaTest::TearDown();
  }
  // The lines after the common header (title, empty, three header lines, empty).
  std::vector<std::string> Tresc(size_t tytul) const {
    return {okno.Linie.begin() + static_cast<long>(tytul + 5), okno.Linie.end()};
  }
  static std::string Kolumny(std::vector<std::pair<std::string, int>> t, size_t szer) {
    // the last character of each text in column `koniec` (counted in characters)
    std::u32string l(szer, U' ');
    for (const auto& [s, koniec] : t) {
      const std::u32string u = U32(s);
      l.replace(static_cast<size_t>(koniec) - u.size(), u.size(), u);
    }
    return txt::TrimRight(U8(l));
  }
  static std::u32string U32(const std::string& s) {
    std::u32string r;
    for (size_t i = 0; i < s.size();) {
      const unsigned char c = static_cast<unsigned char>(s[i]);
      const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : 3;
      char32_t v = n == 1 ? c : n == 2 ? (c & 0x1F) : (c & 0x0F);
      for (size_t k = 1; k < n; ++k) v = (v << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
      r.push_back(v);
      i += n;
    }
    return r;
  }
  static std::string U8(const std::u32string& s) {
    std::string r;
    for (char32_t c : s) {
      if (c < 0x80) {
        r.push_back(static_cast<char>(c));
      } else if (c < 0x800) {
        r.push_back(static_cast<char>(0xC0 | (c >> 6)));
        r.push_back(static_cast<char>(0x80 | (c & 0x3F)));
      } else {
        r.push_back(static_cast<char>(0xE0 | (c >> 12)));
        r.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        r.push_back(static_cast<char>(0x80 | (c & 0x3F)));
      }
    }
    return r;
  }
  txt::TRaportWLiniach okno;
  txt::TOknoRaportu* poprzednie = nullptr;
};

TEST_F(RaportyTest, HeaderOfEveryReport) {
  RaportZalomyNiwelety();
  ASSERT_GE(okno.Linie.size(), 8u);
  EXPECT_EQ(okno.Linie[1], "       ODLEGŁOŚCI, SPADKI NIWELETY  (ZAŁOMY)");
  EXPECT_EQ(okno.Linie[3], "");
  EXPECT_EQ(okno.Linie[4], "Projekt   :Droga");
  EXPECT_EQ(okno.Linie[5], "Plik      :proj.t2");
  EXPECT_EQ(okno.Linie[6], "Utworzony : data: " + txt::DateToStr(txt::EncodeDate(2024, 3, 5)) +
                               " godz. " + txt::TimeToStr(txt::EncodeTime(14, 7, 9, 0)));
  EXPECT_EQ(okno.Linie[7], "");
  EXPECT_EQ(okno.Pokazano, 1);
}

TEST_F(RaportyTest, BreaksListEveryVertexPairIgnoringCurves) {
  RaportZalomyNiwelety();
  const auto t = Tresc(3);
  ASSERT_EQ(t.size(), 4u + 3u);
  EXPECT_EQ(t[1], " ELEMENT          OD           DO             L         Spadek     Spadki");
  const std::string p0 = Funkcje.PikietazNaTekst(0), p2 = Funkcje.PikietazNaTekst(200),
                    p4 = Funkcje.PikietazNaTekst(400), p6 = Funkcje.PikietazNaTekst(600);
  auto w = [&](const std::string& a, const std::string& b, const char* l, const char* s,
               const char* r) {
    std::string x = " prosta" + std::string(17 - a.size(), ' ') + a;
    x += std::string(12 - b.size(), ' ') + b;
    x += std::string(13 - std::string(l).size(), ' ') + l;
    x += std::string(12 - std::string(s).size(), ' ') + s;
    if (*r) x += std::string(12 - std::string(r).size(), ' ') + r;
    return x;
  };
  EXPECT_EQ(t[4], w(p0, p2, "200,00", "2,000", ""));
  EXPECT_EQ(t[5], w(p2, p4, "200,00", "-2,000", "4,000"));
  EXPECT_EQ(t[6], w(p4, p6, "200,00", "3,000", "5,000"));
}

// A vertical curve as a circle of radius R between the grades i1 and i2 (fractions) at the
// vertex (v, z): its tangent points, tangent length, external distance and extreme point.
struct Luk {
  double plk, klk, t, b, pikS, rzeS;
  Luk(double v, double z, double i1, double i2, double R) {
    const double a1 = std::atan(i1), a2 = std::atan(i2), d = std::fabs(a1 - a2);
    t = R * std::tan(d / 2);
    b = R * (1 / std::cos(d / 2) - 1);
    plk = v - t * std::cos(a1);
    klk = v + t * std::cos(a2);
    const double zPlk = z - t * std::sin(a1);
    const double s = i1 > i2 ? 1.0 : -1.0;  // crest: the centre lies below
    pikS = plk + s * R * std::sin(a1);
    rzeS = zPlk - s * R * std::cos(a1) + s * R;  // the extreme level
  }
};

TEST_F(RaportyTest, ElementsCarryTheCurveDataAndTheExtremes) {
  RaportElementyNiwelety();
  const auto t = Tresc(3);
  // header (4), then tangent, crest, tangent, sag, tangent
  ASSERT_EQ(t.size(), 4u + 5u);
  const Luk a(200, 104, 0.02, -0.02, 2000), b(400, 100, -0.02, 0.03, 3000);
  auto P = [](double v) { return Funkcje.PikietazNaTekst(v); };
  auto F = [](const char* m, double v) { return txt::FormatFloat(m, v); };
  // the first tangent keeps its trailing blanks
  EXPECT_EQ(t[4].substr(0, 63), Kolumny({{"prosta", 7}, {P(0), 24}, {P(a.plk), 36},
                                         {"2,000", 49}, {F("######0.00", a.plk), 63}}, 63));
  EXPECT_GT(t[4].size(), 106u);
  // the crest: a block with "max." at column 86 (the block's column 2 at column 85)
  const std::string blok = Kolumny({{"max.", 5}, {"pik. " + F("######0.000", a.pikS), 20},
                                    {"rzęd. " + F("######0.000", a.rzeS), 34}}, 34);
  EXPECT_EQ(t[5], " łuk wypukły" + Kolumny({{P(a.plk), 24}, {P(a.klk), 36}, {F("######0.00", a.t), 63},
                                           {"2000,00", 72}, {F("######0.00", a.b), 80}}, 80)
                                       .substr(12) +
                      "    " + blok);
  EXPECT_EQ(F("######0.000", a.rzeS), "103,600");
  // the sag: lowest point 60 m past its start, at 385
  EXPECT_EQ(t[7].substr(0, 15), " łuk wklęsły");
  EXPECT_NE(t[7].find(Kolumny({{"min.", 5}, {"pik. " + F("######0.000", b.pikS), 20},
                               {"rzęd. " + F("######0.000", b.rzeS), 34}}, 34)),
            std::string::npos);
  EXPECT_EQ(F("######0.0", b.pikS), "385,0");
  EXPECT_EQ(t[6].substr(0, 63), Kolumny({{"prosta", 7}, {P(a.klk), 24}, {P(b.plk), 36},
                                         {"-2,000", 49}, {F("######0.00", b.plk - a.klk), 63}}, 63));
}

TEST_F(RaportyTest, DistancesWithAndWithoutGrades) {
  const Luk a(200, 104, 0.02, -0.02, 2000), b(400, 100, -0.02, 0.03, 3000);
  auto F = [](double v) { return txt::FormatFloat("######0.00", v); };
  RaportOdleglosciNiwelety();
  auto t = Tresc(3);
  ASSERT_EQ(t.size(), 4u + 5u);
  EXPECT_EQ(t[1], " ELEMENT          OD           DO             L ");
  // lines keep their trailing blanks
  for (size_t k = 4; k < 9; ++k) EXPECT_GE(t[k].size(), 106u) << k;
  EXPECT_EQ(t[4].substr(43, 6), F(a.plk));
  EXPECT_EQ(t[5].substr(43 + 2, 6), Kolumny({{F(a.klk - a.plk), 6}}, 6));  // "ł" is 2 bytes each
  EXPECT_EQ(t[6].substr(43, 6), Kolumny({{F(b.plk - a.klk), 6}}, 6));
  RaportOdleglosciSpadkiNiwelety();
  t = Tresc(3);
  ASSERT_EQ(t.size(), 4u + 5u);
  EXPECT_EQ(t[4].substr(43), F(a.plk) + "       2,000");
  EXPECT_EQ(t[8].substr(43), F(600 - b.klk) + "       3,000");
  EXPECT_EQ(t[7].substr(43 + 3), F(b.klk - b.plk));  // the sag (3 two-byte letters), no grade
}

TEST_F(RaportyTest, LevelsAtAStep) {
  RaportRzedneNiwelety(true, 150, 200, 25);
  auto t = Tresc(3);
  ASSERT_EQ(t.size(), 4u + 3u);
  EXPECT_EQ(t[1], "     Pik.        Rze.       Rze.s.     dh");
  // 150 lies on the tangent: no polygon columns; 175 and 200 lie on the crest
  EXPECT_EQ(t[4], Kolumny({{Funkcje.PikietazNaTekst(150), 11}, {"103,00", 21}}, 21));
  // at 175: 2 % tangent level 103.50 less (175 - 160)^2 / 4000 = 0.05625
  EXPECT_EQ(t[5], Kolumny({{Funkcje.PikietazNaTekst(175), 11}, {"103,44", 21}, {"103,50", 31},
                           {"-0,06", 41}}, 41));
  EXPECT_EQ(t[6], Kolumny({{Funkcje.PikietazNaTekst(200), 11}, {"103,60", 21}, {"104,00", 31},
                           {"-0,40", 41}}, 41));
  // a step below 0.001 is a metre; a station off the line shows "-"
  RaportRzedneNiwelety(false, 599, 601, 0);
  t = Tresc(3);
  ASSERT_EQ(t.size(), 4u + 3u);
  EXPECT_EQ(t[1], "     Pik.        Rze. ");
  EXPECT_EQ(t[6], Kolumny({{Funkcje.PikietazNaTekst(601), 11}, {"-", 19}}, 19));
}

TEST_F(RaportyTest, AnInvalidGradeLineShowsItsError) {
  wlNiw.Poprawna = false;
  wlNiw.OpisBledu = "Błąd niwelety";
  okno.Linie = {"stare"};
  RaportElementyNiwelety();
  EXPECT_EQ(OstatniaWiadomosc(), "Błąd niwelety");
  EXPECT_EQ(okno.Linie, std::vector<std::string>{"stare"});
  EXPECT_EQ(okno.Pokazano, 0);
}

}  // namespace
}  // namespace tarvo2
