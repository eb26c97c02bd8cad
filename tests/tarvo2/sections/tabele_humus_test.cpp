// The humus, overlay and material tables: the worked humus example checked column by column
// against average end areas computed here, both HumusM2 modes, the macro twin over no sections,
// the overlay layout, and the material tables with their skips and notes.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/text/datetime.h"
#include "common/text/strings.h"
#include "pomoc.h"
#include "tarvo2/sections/tabele_pp.h"

namespace tarvo2 {
namespace {

// Fills sections with round numbers, has a table written into an in-memory report and reads single
// cells back by row and column. Quantities between two sections are the mean of both end values
// times the distance, and the tests check them as interval values and totals. Each table call
// starts the report afresh, so a lookup after a second call sees the new table alone. The helpers
// find a row by its leading text and a cell by the column where its digits end.
class TabeleHumusu : public ::testing::Test {
 protected:
  void SetUp() override {
    test::NowyStan();
    txt::SetDecimalSeparator('.');
    ZapisDrogowyN = false;
    PortyPP().Teraz = [] { return txt::EncodeDate(2024, 5, 6) + txt::EncodeTime(12, 30, 15, 0); };
    PortyPP().Raport = &raport;
  }
  void TearDown() override { PortyPP().Raport = nullptr; }

  // The text of the line that ends (digits) in the 1-based column e.
  static std::string Do(const std::string& l, size_t e) {
    // Cutting the line at column e leaves the wanted number last, and everything after its last
    // blank is the result. If column e itself is blank the result is empty, so a number shifted to
    // the left is noticed.
    std::string s = l.substr(0, std::min(e, l.size()));
    const size_t p = s.find_last_of(' ');
    return p == std::string::npos ? s : s.substr(p + 1);
  }
  // The line that starts with the text, or the section line of that chainage text.
  size_t Linia(const std::string& poczatek) const {
    // The first match wins. A text without blanks may also stand after an indent of less than 16
    // columns, where the chainage is printed; this keeps an interval line, whose first number
    // comes much further right, from being taken for a section. Texts with blanks must match from
    // column 1. When nothing matches, the line count is returned, which is no valid index.
    for (size_t i = 0; i < raport.Linie.size(); ++i) {
      const std::string& l = raport.Linie[i];
      const size_t p = l.find_first_not_of(' ');
      if (l.starts_with(poczatek) || (p != std::string::npos && p < 16 &&
                                      l.compare(p, poczatek.size(), poczatek) == 0 &&
                                      poczatek.find(' ') == std::string::npos))
        return i;
    }
    return raport.Linie.size();
  }
  // Sections at 100 and 110 whose areas are a tenth of their widths. The two modes therefore give
  // results ten times apart, 130 m2 against 13 m3 for the existing humus, and reading the wrong
  // fields can't go unnoticed.
  void DwaPrzekroje() {
    const float E[] = {12.0f, 14.0f}, P[] = {4.0f, 6.0f};
    for (int i = 0; i < 2; ++i) {
      DanePrzekroju& p = TabelaPP[static_cast<size_t>(test::DodajPrzekroj(100.0 + 10.0 * i))];
      p.SzerHumusIstn = E[i];
      p.SzerHumusProj = P[i];
      p.PowHumusIstn = E[i] * 0.1f;
      p.PowHumusProj = P[i] * 0.1f;
    }
  }
  TekstWPamieci raport;
};

TEST_F(TabeleHumusu, WidthsGiveAreasByAverageEnds) {
  DwaPrzekroje();
  wlPP.HumusM2 = 1;
  PObliczenia.PiszTabeleHumusu(false);
  EXPECT_EQ(raport.Czcionka, "Courier New");
  EXPECT_EQ(raport.WysokoscCzcionki, 8);
  EXPECT_EQ(raport.Pokazany, 1);
  EXPECT_EQ(raport.Linie[2], "  TABELA HUMUSU (uwzględnia pochylenie terenu)");
  // (12 + 14) / 2 x 10 and (4 + 6) / 2 x 10
  const double qE = (12.0 + 14.0) / 2 * 10, qP = (4.0 + 6.0) / 2 * 10;
  const size_t s0 = Linia("100.00");
  // In the two-line layout the interval has its own line between two section lines, so three lines
  // starting at s0 must exist.
  ASSERT_LT(s0 + 2, raport.Linie.size());
  const std::string& przedzial = raport.Linie[s0 + 1];
  EXPECT_EQ(przedzial.substr(0, 47), std::string(47, ' '));
  EXPECT_EQ(Do(przedzial, 56), "10.00");
  EXPECT_EQ(Do(przedzial, 72), txt::FormatFloat("0.00", qE));
  EXPECT_EQ(Do(przedzial, 88), txt::FormatFloat("0.00", qP));
  const std::string& s1 = raport.Linie[s0 + 2];
  EXPECT_EQ(Do(s1, 26), "14.00");
  EXPECT_EQ(Do(s1, 38), "6.00");
  // The totals line is indented by 25 blanks in the m2 mode and by 26 in the m3 mode, so the
  // lookup text depends on the mode.
  const std::string& suma = raport.Linie[Linia(std::string(25, ' ') + "SUMY")];
  EXPECT_TRUE(suma.find("SUMY : HUMUS ISTNIEJĄCY[m2] =    130.00  PROJEKTOWANY[m2] =     50.00 ") !=
              std::string::npos)
      << suma;
  // one-line: the interval on the later section's line
  PObliczenia.PiszTabeleHumusu(true);
  const std::string& j = raport.Linie[Linia("110.00")];
  EXPECT_EQ(Do(j, 55), "10.00");
  EXPECT_EQ(Do(j, 71), "130.00");
  EXPECT_EQ(Do(j, 87), "50.00");
  EXPECT_EQ(raport.Linie.back(),
            "(Tabela jednowierszowa. Odległości, objętości dotyczą przekroju poprzedniego z "
            "aktualnym.)");
}

TEST_F(TabeleHumusu, AreasGiveVolumesAndTheMacroTwin) {
  DwaPrzekroje();
  wlPP.HumusM2 = 0;
  PObliczenia.PiszTabeleHumusu(false);
  EXPECT_EQ(raport.Linie[2], "  TABELA HUMUSU ");
  const std::string& przedzial = raport.Linie[Linia("100.00") + 1];
  EXPECT_EQ(Do(przedzial, 72), "13.00");  // (1.2 + 1.4) / 2 x 10
  EXPECT_EQ(Do(przedzial, 88), "5.00");
  EXPECT_NE(raport.Linie[Linia(std::string(26, ' ') + "SUMY")].find("[m3] ="), std::string::npos);
  // the macro-levelling twin over no sections: the frame and a total of 0.00
  TabelaPP.clear();
  wlPP.HumusM2 = 1;
  PObliczenia.PiszTabeleHumusuMakro(false);
  EXPECT_EQ(raport.Linie[2], "  TABELA HUMUSU (uwzględnia pochylenie terenu)     MARKONIWELACJA");
  const std::string& suma = raport.Linie[Linia(std::string(25, ' ') + "SUMY")];
  EXPECT_TRUE(suma.ends_with("SUMY : HUMUS ISTNIEJĄCY[m2] =      0.00 ")) << suma;
  wlPP.HumusM2 = 0;
  PObliczenia.PiszTabeleHumusuMakro(false);
  EXPECT_EQ(raport.Linie[2], "  TABELA HUMUSU ");
}

TEST_F(TabeleHumusu, OverlayCoursesSideBySide) {
  // One row per section, with the levelling, binder and wearing areas in that order. They differ
  // by 0.1, so swapped columns would show up in the volumes 12, 14 and 16.
  const float A[2][3] = {{0.5f, 0.6f, 0.7f}, {0.7f, 0.8f, 0.9f}};
  for (int i = 0; i < 2; ++i) {
    DanePrzekroju& p = TabelaPP[static_cast<size_t>(test::DodajPrzekroj(20.0 * i))];
    p.PowWyrownawcza = A[i][0];
    p.PowWiazaca = A[i][1];
    p.PowScieralna = A[i][2];
  }
  // A font unlike the one set by the humus table is chosen first, to show that this table leaves
  // it alone.
  raport.UstawCzcionke("Arial", 10);
  PObliczenia.PiszTabeleNakladki(false);
  EXPECT_EQ(raport.Czcionka, "Arial");  // the overlay table keeps the font
  EXPECT_EQ(raport.Linie[2], "  TABELA NAKŁADKI ");
  const std::string& s1 = raport.Linie[Linia("20.00")];
  EXPECT_EQ(Do(s1, 25), "0.70");
  EXPECT_EQ(Do(s1, 35), "0.80");
  EXPECT_EQ(s1.substr(35, 9), "     0.90");  // the wearing course follows the binder directly
  const std::string& przedzial = raport.Linie[Linia("20.00") - 1];
  EXPECT_EQ(Do(przedzial, 57), "20.00");
  EXPECT_EQ(Do(przedzial, 68), "12.00");  // (0.5 + 0.7) / 2 x 20
  EXPECT_EQ(Do(przedzial, 79), "14.00");
  EXPECT_EQ(Do(przedzial, 90), "16.00");
  EXPECT_EQ(raport.Linie[Linia("      SUMA")],
            "      SUMA : WYRÓWNAWCZA[m3] =    12.00 ; WIĄŻĄCA[m3] =    14.00 ; SCIERALNA[m3] =    16.00 ");
  PObliczenia.PiszTabeleNakladki(true);
  const std::string& j = raport.Linie[Linia("20.00")];
  EXPECT_EQ(Do(j, 45), "0.90");
  EXPECT_EQ(Do(j, 56), "20.00");
  EXPECT_EQ(Do(j, 89), "16.00");
}

TEST_F(TabeleHumusu, MaterialTablesSkipAbsentMaterialsAndAddTheirNotes) {
  // The order of this list matters: the width and area tables below have one row per section and
  // one column per material, in the same order.
  Materialy.clear();
  for (const auto& [kod, nazwa] : std::vector<std::pair<const char*, const char*>>{
           {"AB", "ASFALT"}, {"N2", "NASYP DOWOZ"}, {"PB", "PIASEK"}}) {
    DaneMaterialu m;
    m.Kod = kod;
    m.Nazwa = nazwa;
    m.Opis1 = std::string("Opis ") + nazwa;
    m.Opis2 = "druga";
    Materialy.push_back(m);
  }
  for (int i = 0; i < 2; ++i) test::DodajPrzekroj(10.0 * i);
  // widths: ASFALT 0.02 in one section, NASYP 3 and 5, PIASEK 0.01 everywhere
  SzerokosciMatPP = {{0.02f, 3.0f, 0.01f}, {0.0f, 5.0f, -0.01f}};
  PolaMatPP = {{0.0f, 1.0f, 0.0f}, {0.0f, 2.0f, 0.0f}};
  // An index of -1 goes through all materials, true selects widths instead of areas, and the last
  // argument selects the one-line layout. A width of 0.02 in a single section is enough for ASFALT
  // to be listed, while 0.01 and -0.01 leave PIASEK out.
  PObliczenia.PiszTabeleMaterialow(-1, true, false);
  EXPECT_EQ(raport.Pokazany, 1);
  std::vector<std::string> tytuly;
  for (const std::string& l : raport.Linie)
    if (l.starts_with("  TABELA")) tytuly.push_back(l);
  EXPECT_EQ(tytuly, (std::vector<std::string>{"  TABELA  Opis ASFALT druga  (powierzchniowo)",
                                              "  TABELA  Opis NASYP DOWOZ druga  (powierzchniowo)"}));
  // the N2 note between two empty lines closes the report
  const auto& l = raport.Linie;
  ASSERT_GE(l.size(), 3u);
  EXPECT_EQ(l[l.size() - 3], "");
  EXPECT_EQ(l[l.size() - 2], "Nasyp dowóz jest już uwzględniony w tabeli głównej tabeli.)");
  EXPECT_EQ(l[l.size() - 1], "");
  // the m3 table of one material: areas, (1 + 2) / 2 x 10 = 15
  PObliczenia.PiszTabeleMaterialow(1, false, true);
  EXPECT_EQ(raport.Linie[1], "  TABELA  Opis NASYP DOWOZ druga");
  const std::string& j = raport.Linie[Linia("10.00")];
  EXPECT_EQ(Do(j, 27), "2.00");
  EXPECT_EQ(Do(j, 44), "10.00");
  // With a single interval, its volume and the running total in the next column are both 15.
  EXPECT_EQ(Do(j, 63), "15.00");
  EXPECT_EQ(Do(j, 79), "15.00");
  EXPECT_NE(std::find(raport.Linie.begin(), raport.Linie.end(),
                      "(Tabela jednowierszowa. Odległości, objętości dotyczą przekroju poprzedniego "
                      "z aktualnym.)"),
            raport.Linie.end());
  // nothing found anywhere: the window opens empty
  SzerokosciMatPP = {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}};
  PObliczenia.PiszTabeleMaterialow(-1, true, false);
  EXPECT_TRUE(raport.Linie.empty());
  // The window has been shown once for each of the three calls, including the one that found
  // nothing to write.
  EXPECT_EQ(raport.Pokazany, 3);
}

}  // namespace
}  // namespace tarvo2
