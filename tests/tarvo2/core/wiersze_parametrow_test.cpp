// The rows of a section's template: used as an array of 51 rows, kept only up to the last row
// written, so that thousands of sections stay small.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tarvo2/core/przekroje_dane.h"

namespace tarvo2 {
namespace {

TEST(WierszeParametrow, ReadsAsAnArrayOfEmptyRowsUntilWritten) {
  WierszeParametrow w;
  const WierszeParametrow& c = w;
  EXPECT_EQ(w.size(), static_cast<size_t>(MaxWierszyPolowki));
  EXPECT_EQ(std::count_if(c.begin(), c.end(), [](const WierszParametru& r) { return r.Dlugosc.empty(); }),
            MaxWierszyPolowki);
  WierszParametru& pierwszy = w[0];
  pierwszy = {"3,50", "-2", "N"};
  // Writing a later row keeps the reference to an earlier one valid.
  w[50].Warstwa = "K";
  pierwszy.Spadek = "-3";
  EXPECT_EQ(c[0], (WierszParametru{"3,50", "-3", "N"}));
  EXPECT_TRUE(c[7].Dlugosc.empty());
  EXPECT_EQ(c.back().Warstwa, "K");
  EXPECT_EQ(c.end() - c.begin(), MaxWierszyPolowki);
  // Copies compare equal and are independent; a fresh value is all empty again.
  WierszeParametrow kopia = w;
  EXPECT_TRUE(kopia == w);
  kopia[3].Dlugosc = "1";
  EXPECT_FALSE(kopia == w);
  EXPECT_TRUE(c[3].Dlugosc.empty());
  w = WierszeParametrow{};
  EXPECT_TRUE(w == WierszeParametrow{});
  std::vector<std::string> dlugosci;
  for (auto& r : kopia) dlugosci.push_back(r.Dlugosc);
  EXPECT_EQ(dlugosci.size(), static_cast<size_t>(MaxWierszyPolowki));
  EXPECT_EQ(dlugosci[3], "1");
}

// A section in memory stays near the size of what a file holds of it (the templates' four sets
// of 51 rows were most of its 26 KB).
TEST(WierszeParametrow, ASectionRecordStaysSmall) {
  EXPECT_LT(sizeof(DanePrzekroju), 8u * 1024u);
}

}  // namespace
}  // namespace tarvo2
