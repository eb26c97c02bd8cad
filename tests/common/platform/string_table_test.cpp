/*
 * Checks a grid of texts addressed by column first, then row. The counts bound what the row and
 * column lists show, while cell texts are stored apart from them. The current cell is kept inside
 * the part that is not fixed.
 */
#include "common/platform/string_table.h"

#include <gtest/gtest.h>

namespace plat {
namespace {

TEST(StringTable, VclDefaults) {
  StringTable t;
  EXPECT_EQ(t.ColCount(), 5);
  EXPECT_EQ(t.RowCount(), 5);
  EXPECT_EQ(t.FixedCols(), 1);
  EXPECT_EQ(t.FixedRows(), 1);
  EXPECT_EQ(t.Col(), 1);
  EXPECT_EQ(t.Row(), 1);
  EXPECT_EQ(t.ColWidths(3), 64);
}

TEST(StringTable, CellsSurviveShrinkAndGrow) {
  StringTable t(3, 4);
  t.SetCells(0, 0, "Nr");
  t.SetCells(2, 3, "12,50");
  EXPECT_EQ(t.Cells(2, 3), "12,50");
  EXPECT_EQ(t.Cells(7, 7), "");
  // Shrinking hides row 3 without erasing it, so its text returns when the count grows again.
  t.SetRowCount(2);
  EXPECT_EQ(t.RowTexts(1), (std::vector<std::string>{"", "", ""}));
  t.SetRowCount(4);
  EXPECT_EQ(t.Cells(2, 3), "12,50");
  t.SetCells(9, 9, "far");  // stored beyond the counts
  t.SetColCount(10);
  t.SetRowCount(10);
  EXPECT_EQ(t.Cells(9, 9), "far");
  t.SetCells(-1, 0, "x");
  EXPECT_EQ(t.Cells(-1, 0), "");
}

TEST(StringTable, RowsInsertDeleteAndClearData) {
  StringTable t(2, 4);
  for (int r = 0; r < 4; ++r) t.SetRowTexts(r, {"h" + std::to_string(r), std::to_string(r * 10)});
  // Removes the row holding "10"; the rows below move up by one.
  t.DeleteRow(1);
  EXPECT_EQ(t.RowCount(), 3);
  EXPECT_EQ(t.ColTexts(1), (std::vector<std::string>{"0", "20", "30"}));
  t.InsertRow(1);
  EXPECT_EQ(t.RowCount(), 4);
  EXPECT_EQ(t.ColTexts(0), (std::vector<std::string>{"h0", "", "h2", "h3"}));
  t.ClearData();
  EXPECT_EQ(t.ColTexts(0), (std::vector<std::string>{"h0", "", "h2", "h3"}));  // fixed column kept
  EXPECT_EQ(t.ColTexts(1), (std::vector<std::string>{"0", "", "", ""}));      // fixed row kept
}

TEST(StringTable, CurrentCellStaysInTheNonFixedPart) {
  StringTable t(4, 6);
  t.SetRow(5);
  t.SetCol(3);
  // The current row 5 no longer exists, so it falls to the last row, 2.
  t.SetRowCount(3);
  EXPECT_EQ(t.Row(), 2);
  t.SetRow(0);
  EXPECT_EQ(t.Row(), 1);
  // At least one of the three rows must stay free, so 9 is cut to 2.
  t.SetFixedRows(9);  // cannot fix every row
  EXPECT_EQ(t.FixedRows(), 2);
}

}  // namespace
}  // namespace plat
