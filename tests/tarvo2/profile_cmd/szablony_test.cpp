// Description templates: the file's lines read and written, the list of one type, the use count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tarvo2/profile/szablony_n.h"

namespace tarvo2 {
namespace {

TEST(Szablony, LinesReadFilteredAndCounted) {
  Szablony = CzytajSzablony({"3;K;kratka ściekowa", "x;K;bad count", "5;Z;zjazd do posesji",
                             "1; ;każdy typ", "7;K;", "2;wpust", "9;K;wpust uliczny",
                             "bez średnika", "1;K;jeden K"});
  ASSERT_EQ(Szablony.size(), 6u);
  EXPECT_EQ(Szablony[0].Typ, 'K');
  EXPECT_EQ(Szablony[0].Tekst, "kratka ściekowa");
  EXPECT_EQ(Szablony[2].Typ, ' ');
  // without a second ";" the text is all after the first one
  EXPECT_EQ(Szablony[3].Tekst, "wpust");
  EXPECT_EQ(Szablony[3].Typ, ' ');
  FiltrujSzablony('K');
  ASSERT_EQ(SzablonyFiltr.size(), 5u);
  EXPECT_EQ(SzablonyFiltr[0].Tekst, "wpust uliczny");   // 9
  EXPECT_EQ(SzablonyFiltr[1].Tekst, "kratka ściekowa");  // 3
  EXPECT_EQ(SzablonyFiltr[2].Tekst, "wpust");            // 2, any type
  EXPECT_EQ(SzablonyFiltr[3].Tekst, "każdy typ");        // 1, before the equal later one
  EXPECT_EQ(SzablonyFiltr[4].Tekst, "jeden K");
  UzyjSzablonu("wpust");
  EXPECT_EQ(Szablony[3].Wsk, 3);
  EXPECT_EQ(LinieSzablonow(Szablony)[2], "1; ;każdy typ");
  EXPECT_EQ(LinieSzablonow(Szablony)[3], "3; ;wpust");
  const std::vector<std::string> lsz = ListaSzablonowN();
  ASSERT_EQ(lsz.size(), 7u);
  EXPECT_EQ(lsz[0], "6");
  EXPECT_EQ(lsz[1], "3;K;kratka ściekowa");
  Szablony.clear();
  SzablonyFiltr.clear();
}

}  // namespace
}  // namespace tarvo2
