/*
 * Tests the text reports, station descriptions and preview labels of a vertical profile. The
 * fixture replaces the report window with one that keeps its lines in memory, and its Profil
 * stores, selects and computes the current profile that the functions under test read. Expected
 * report rows are rebuilt column by column with Od and Do, using curve values worked out from the
 * deflection angles. The label tests call the collecting functions and inspect the global label
 * lists they fill.
 */
#include "pelago/core/niweleta_raporty.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "common/text/raport.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/niweleta_obl.h"
#include "pelago/core/raporty_trasy.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"

namespace pelago {
namespace {

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx). "łuk" takes 4 bytes but
// counts as 3, which keeps the columns right for Polish text.
size_t Znaki(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}
// Appends blanks until the line has `kolumna` - 1 characters, then the text (it starts there).
void Od(std::string& l, int kolumna, const std::string& t) {
  while (Znaki(l) < static_cast<size_t>(kolumna - 1)) l += ' ';
  // If the line already reaches past the column, no blank is added and the text follows directly;
  // nothing is cut off.
  l += t;
}
// The text ends at the column.
void Do(std::string& l, int kolumna, const std::string& t) {
  // Turns the end column into a start column: "2,000" ending at 49 starts at 49 - 5 + 1 = 45.
  Od(l, kolumna - static_cast<int>(Znaki(t)) + 1, t);
}
// Only pads the line to the given width, for rows that end in blanks.
void Do(std::string& l, size_t szer) {
  while (Znaki(l) < szer) l += ' ';
}

class NiweletaRaportyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyModel();
    // The previous window is remembered and put back in TearDown, because okno is a member and
    // dies with the fixture while the global pointer would still refer to it.
    stare_ = UstawOknoRaportu(&okno);
    PodgladNiwelety() = {};
  }
  void TearDown() override {
    UstawOknoRaportu(stare_);
    PodgladNiwelety() = {};
    ZmienneProg.NowyModel();
  }
  // The profile must be in the list before it can be selected by name, and selected before its
  // elements are computed.
  static void Profil(const std::vector<TWierzcholekXYRO>& w) {
    NiweletaXYRO p;
    p.Nazwa = "N1";
    p.Punkty = w;
    p.IloscPunktow = static_cast<int32_t>(w.size());
    NiweletyXYRO.Dodaj(p);
    WybierzNiweleteXYRO("N1");
    ObliczElementyXYRO();
  }
  txt::TRaportWLiniach okno;

 private:
  txt::TOknoRaportu* stare_ = nullptr;
};

// Writes the kilometre as a fixed 0, so it fits only stations below 1000; the profile in the
// element report ends at 400.
std::string Pik(double v) { return "0 + " + txt::FormatFloat("000.00", v); }

TEST_F(NiweletaRaportyTest, ElementReportWithAndWithoutExtremes) {
  // 2 % to -0.5 % (a crest with its highest point), then -0.5 % to -0.2 % (a sag without one).
  Profil({{0, 100, 0, ""}, {100, 102, 2000, ""}, {300, 101, 4000, ""}, {400, 100.8, 0, ""}});
  ASSERT_TRUE(NiweletaXYROBiezaca.Poprawna);
  RaportElementyNiwelety();
  ASSERT_EQ(okno.Pokazano, 1);
  const auto& L = okno.Linie;
  // Eleven heading lines, then one row for each of the five elements: straight, crest, straight,
  // sag, straight. The first row is therefore L[11].
  ASSERT_EQ(L.size(), 11u + 5u);
  EXPECT_EQ(L[1], "       ELEMENTY NIWELETY");
  // Only the beginning is compared, since the rest of the line holds the creation date.
  EXPECT_EQ(L[5].rfind("Utworzony : data: ", 0), 0u);
  EXPECT_EQ(L[8], " ELEMENT          OD           DO           SPADEK         L/T        R       B    ");

  // The two curves from the deflection angles.
  const double a1 = std::atan(0.02), a2 = std::atan(-0.005), a3 = std::atan(-0.002);
  // The tangent lengths come to about 25 and 6, so the curves span roughly 75 to 125 and 294 to
  // 306.
  const double T1 = 2000 * std::tan((a1 - a2) / 2), T2 = 4000 * std::tan((a3 - a2) / 2);
  const double p1 = 100 - T1 * std::cos(a1), k1 = 100 + T1 * std::cos(a2);
  const double p2 = 300 - T2 * std::cos(a2), k2 = 300 + T2 * std::cos(a3);
  // The distance from vertex to centre is R / cos of half the deflection; taking off R leaves the
  // gap between vertex and curve, about 0.16 here.
  const double B1 = 2000 / std::cos((a1 - a2) / 2) - 2000;
  const double B2 = 4000 / std::cos((a3 - a2) / 2) - 4000;
  // The crest's highest point: where the grade is 0, R sin(a1) after the curve start.
  const double sMax = p1 + 2000 * std::sin(a1);
  // The level at the curve start, about 101.5, plus the rise of the arc up to its flat point,
  // about 0.4, gives 101.9 at station 115.
  const double hMax = (100 + 0.02 * p1) + 2000 * (1 - std::cos(a1));

  std::string prosta1;
  Od(prosta1, 2, "prosta");
  Do(prosta1, 25, Pik(0));
  Do(prosta1, 37, Pik(p1));
  Do(prosta1, 49, "2,000");
  Do(prosta1, 63, txt::FormatFloat("######0.00", p1));
  // A straight row has no text after its length but is still filled with blanks to width 106.
  Do(prosta1, 106);
  EXPECT_EQ(L[11], prosta1);

  std::string luk1;
  Od(luk1, 2, "łuk wypukły");
  Do(luk1, 25, Pik(p1));
  Do(luk1, 37, Pik(k1));
  Do(luk1, 63, txt::FormatFloat("######0.00", T1));
  Do(luk1, 72, "2000,00");
  Do(luk1, 80, txt::FormatFloat("######0.00", B1));
  Od(luk1, 86, "max.");
  Do(luk1, 104, "pik. " + txt::FormatFloat("######0.000", sMax));
  Do(luk1, 118, "rzęd. " + txt::FormatFloat("######0.000", hMax));
  EXPECT_EQ(L[12], luk1);

  std::string prosta2;
  Od(prosta2, 2, "prosta");
  Do(prosta2, 25, Pik(k1));
  Do(prosta2, 37, Pik(p2));
  Do(prosta2, 49, "-0,500");
  Do(prosta2, 63, txt::FormatFloat("######0.00", p2 - k1));
  Do(prosta2, 106);
  EXPECT_EQ(L[13], prosta2);

  std::string luk2;
  // Both grades fall, -0.5 % and -0.2 %, so the curve has no lowest point. The row stops at column
  // 80, with neither the extreme columns nor padding.
  Od(luk2, 2, "łuk wklęsły");
  Do(luk2, 25, Pik(p2));
  Do(luk2, 37, Pik(k2));
  Do(luk2, 63, txt::FormatFloat("######0.00", T2));
  Do(luk2, 72, "4000,00");
  Do(luk2, 80, txt::FormatFloat("######0.00", B2));
  EXPECT_EQ(L[14], luk2);
  EXPECT_EQ(L[15].substr(0, 7), " prosta");
}

TEST_F(NiweletaRaportyTest, InvalidProfileIsRefusedWithItsError) {
  // The scripted port collects the message, so the refusal can be compared with OpisBledu. The
  // guard has to be in place before the report runs.
  plat::ScriptedQuestionPort port;
  plat::QuestionPortGuard g(port);
  Profil({{0, 10, 0, ""}, {100, 11, 500, ""}, {200, 12, 0, ""}});
  RaportElementyNiwelety();
  EXPECT_EQ(okno.Pokazano, 0);
  EXPECT_EQ(port.Messages(), std::vector<std::string>{NiweletaXYROBiezaca.OpisBledu});
  std::string t;
  // The description function reports the same invalid profile in its returned text.
  OpisPikNiwelety(t, 50);
  EXPECT_EQ(t, "Brak niwelety lub definicja nieprawidłowa.");
}

TEST_F(NiweletaRaportyTest, StationDescriptions) {
  // The curve spans about 70 to 130, so station 10 falls on the first straight and 100 on the
  // curve, while -5 and 250.5 lie outside the profile.
  Profil({{0, 100, 0, ""}, {100, 102, 2000, ""}, {200, 101, 0, ""}});
  const ElementNiwelety& e = NiweletaXYROBiezaca.Elementy[1];
  std::string t;
  OpisPikNiwelety(t, -5);
  EXPECT_EQ(t, "PIK = -5  POZA Niweletą - PRZED");
  OpisPikNiwelety(t, 250.5);
  EXPECT_EQ(t, "PIK = 250,5  POZA Niweletą - PO");
  OpisPikNiwelety(t, 10);
  EXPECT_EQ(t, "PIK = 10 PROSTA   i=2,00%  PIK1 = 0  PIK2 = " +
                   txt::FormatFloat("#####0.##", e.PikPLK));
  OpisPikNiwelety(t, 100);
  EXPECT_EQ(t, "PIK = 100 LUK wypukły   PLK = " + txt::FormatFloat("#####0.##", e.PikPLK) +
                   "  KLK = " + txt::FormatFloat("#####0.##", e.PikKLK) + "  R = 2000");
}

TEST_F(NiweletaRaportyTest, ProfileListWithoutACurrentProfile) {
  // No profile was added after SetUp, hence the index -1 and the entry for the current profile
  // being marked as not saved.
  RaportListaNiwelet();
  const auto& L = okno.Linie;
  ASSERT_GE(L.size(), 8u);
  EXPECT_EQ(L[1], "       NIWELETY XYRO");
  EXPECT_EQ(L[7], "       NIWELETA NN      nrNN = -1");
  EXPECT_EQ(L.back(), "ZapisanaNN = NIE");
}

TEST_F(NiweletaRaportyTest, LabelsMoveApartSymmetrically) {
  PodgladNiwelety().WysokoscOpisu = 10.0f;
  // The input is unsorted, and 100 and 100.005 are close enough to merge, leaving three labels.
  std::vector<TEtykietaPodgladu> o = {{103, 2, 0}, {100, 1, 0}, {100.005f, 1.005f, 0},
                                      {200, 5, 0}};
  SortujOpisyNiwelety(o);
  ASSERT_EQ(o.size(), 3u);
  // 100 and 103 (0.3 h apart) end 0.82 h apart around their old midpoint 106.5.
  EXPECT_FLOAT_EQ(o[0].X, 100.0f);
  // Labels start at X plus half the height, here 105 and 108. The required gap is 8.2, so each
  // ends 4.1 from the midpoint, at 102.4 and 110.6.
  EXPECT_NEAR(o[0].Polozenie, 106.5 - 4.1, 1e-4);
  EXPECT_NEAR(o[1].Polozenie, 106.5 + 4.1, 1e-4);
  EXPECT_FLOAT_EQ(o[2].Polozenie, 205.0f);
}

TEST_F(NiweletaRaportyTest, StationLabelsCarryHundredsAndTheirRemainder) {
  // The labels are both ends and the full hundreds between them. Each value is the remainder over
  // the hundred: 150 gives 50, 420 gives 20.
  Profil({{150, 10, 0, ""}, {420, 12, 0, ""}});
  ZbierzOpisyNiwelety();
  std::vector<float> x, w;
  for (const TEtykietaPodgladu& e : EtykietyPodgladu1) {
    x.push_back(e.X);
    w.push_back(e.Wartosc);
  }
  EXPECT_EQ(x, (std::vector<float>{150, 200, 300, 400, 420}));
  EXPECT_EQ(w, (std::vector<float>{50, 0, 0, 0, 20}));
  EtykietyPodgladu1.clear();
  DodajOpisPikietazu(234.5, 7);
  EXPECT_FLOAT_EQ(EtykietyPodgladu1[0].Wartosc, 34.5f);
  // A negative station keeps its value; it is not wrapped to 70.
  DodajOpisPikietazu(-30, 7);
  EXPECT_FLOAT_EQ(EtykietyPodgladu1[1].Wartosc, -30.0f);

  NiweletyXYRO.Oproznij();
  Profil({{0, 10, 0, ""}, {80, 12, 0, ""}});
  ZbierzOpisyNiwelety();
  // The list still held the labels for 234.5 and -30, so a first label at 0 shows that collecting
  // starts the list anew.
  EXPECT_FLOAT_EQ(EtykietyPodgladu1[0].X, 0.0f);
  ZbierzOpisyElementow();
  ASSERT_EQ(EtykietyPodgladu2.size(), 2u);
  // The second list has one label per vertex, and its value is the vertex level, not the station.
  EXPECT_FLOAT_EQ(EtykietyPodgladu2[1].Wartosc, 12.0f);
}

}  // namespace
}  // namespace pelago
