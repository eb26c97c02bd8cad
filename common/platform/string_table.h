// A plain table of strings with the model of a VCL string grid, so that form logic that works
// on grid texts runs and is tested without windows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class StringTable {
 public:
  // VCL defaults: 5 x 5 cells, one fixed row and one fixed column, current cell (1, 1).
  StringTable() = default;
  StringTable(int32_t colCount, int32_t rowCount, int32_t fixedCols = 1, int32_t fixedRows = 1);

  int32_t ColCount() const { return colCount_; }
  int32_t RowCount() const { return rowCount_; }
  int32_t FixedCols() const { return fixedCols_; }
  int32_t FixedRows() const { return fixedRows_; }
  // Counts below 0 become 0; fixed counts are kept below the counts where possible.
  // Texts outside the new size are kept and show again when the table grows (as a VCL grid).
  void SetColCount(int32_t n);
  void SetRowCount(int32_t n);
  void SetFixedCols(int32_t n);
  void SetFixedRows(int32_t n);

  // Cells[col][row]: "" outside the stored cells; setting outside the counts stores the text.
  std::string Cells(int32_t col, int32_t row) const;
  void SetCells(int32_t col, int32_t row, std::string_view text);

  // A whole row or column within the current counts.
  std::vector<std::string> RowTexts(int32_t row) const;
  void SetRowTexts(int32_t row, const std::vector<std::string>& texts);
  std::vector<std::string> ColTexts(int32_t col) const;

  // Empties every cell (counts unchanged).
  void Clear();
  // Empties the non-fixed cells only.
  void ClearData();
  // Removes row r (moves the rows below up by one; RowCount decreases by one).
  void DeleteRow(int32_t row);
  // Inserts an empty row before r (RowCount increases by one).
  void InsertRow(int32_t row);

  // Current cell (VCL Col/Row); clamped to the non-fixed part when the size changes.
  int32_t Col() const { return col_; }
  int32_t Row() const { return row_; }
  void SetCol(int32_t c);
  void SetRow(int32_t r);

  // Column widths and row heights in pixels (default 64 and 24, as VCL).
  int32_t ColWidths(int32_t col) const;
  void SetColWidths(int32_t col, int32_t width);
  int32_t DefaultColWidth() const { return defaultColWidth_; }
  void SetDefaultColWidth(int32_t w) { defaultColWidth_ = w; }
  int32_t DefaultRowHeight() const { return defaultRowHeight_; }
  void SetDefaultRowHeight(int32_t h) { defaultRowHeight_ = h; }

  // Same counts, fixed counts and texts inside the counts.
  bool SameContent(const StringTable& o) const;

 private:
  void ClampCurrent();

  int32_t colCount_ = 5;
  int32_t rowCount_ = 5;
  int32_t fixedCols_ = 1;
  int32_t fixedRows_ = 1;
  int32_t col_ = 1;
  int32_t row_ = 1;
  int32_t defaultColWidth_ = 64;
  int32_t defaultRowHeight_ = 24;
  std::vector<int32_t> colWidths_;
  std::vector<std::vector<std::string>> cells_;  // [col][row], grows on demand
};

}  // namespace plat
