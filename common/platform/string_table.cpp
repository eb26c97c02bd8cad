/*
 * Stores the texts column by column in vectors that grow only when a non-empty text is set, apart
 * from the counts that say how much of them is in view. Resizing therefore changes the counts and
 * not the stored texts, while deleting or inserting a row first shifts the stored texts and then
 * changes the count. The count and current-cell setters end in ClampCurrent, which keeps the
 * current cell inside the table and, where there is room, off the fixed part.
 */
#include "common/platform/string_table.h"

#include <algorithm>

namespace plat {

StringTable::StringTable(int32_t colCount, int32_t rowCount, int32_t fixedCols, int32_t fixedRows) {
  colCount_ = std::max(colCount, 0);
  rowCount_ = std::max(rowCount, 0);
  fixedCols_ = std::max(fixedCols, 0);
  fixedRows_ = std::max(fixedRows, 0);
  col_ = fixedCols_;
  row_ = fixedRows_;
  ClampCurrent();
}

void StringTable::SetColCount(int32_t n) {
  colCount_ = std::max(n, 0);
  // Leaves at least one non-fixed column where possible: one column with one fixed becomes one
  // column with none fixed. Growing the table again does not bring the fixed column back.
  if (fixedCols_ >= colCount_) fixedCols_ = std::max(colCount_ - 1, 0);
  ClampCurrent();
}

void StringTable::SetRowCount(int32_t n) {
  rowCount_ = std::max(n, 0);
  if (fixedRows_ >= rowCount_) fixedRows_ = std::max(rowCount_ - 1, 0);
  ClampCurrent();
}

void StringTable::SetFixedCols(int32_t n) {
  fixedCols_ = std::clamp(n, 0, std::max(colCount_ - 1, 0));
  ClampCurrent();
}

void StringTable::SetFixedRows(int32_t n) {
  fixedRows_ = std::clamp(n, 0, std::max(rowCount_ - 1, 0));
  ClampCurrent();
}

std::string StringTable::Cells(int32_t col, int32_t row) const {
  if (col < 0 || row < 0 || static_cast<size_t>(col) >= cells_.size()) return {};
  const auto& c = cells_[static_cast<size_t>(col)];
  if (static_cast<size_t>(row) >= c.size()) return {};
  return c[static_cast<size_t>(row)];
}

void StringTable::SetCells(int32_t col, int32_t row, std::string_view text) {
  if (col < 0 || row < 0) return;
  if (static_cast<size_t>(col) >= cells_.size()) {
    // Storing "" where nothing is stored changes nothing that Cells returns, so the vectors are
    // not grown for it.
    if (text.empty()) return;
    cells_.resize(static_cast<size_t>(col) + 1);
  }
  auto& c = cells_[static_cast<size_t>(col)];
  if (static_cast<size_t>(row) >= c.size()) {
    if (text.empty()) return;
    c.resize(static_cast<size_t>(row) + 1);
  }
  c[static_cast<size_t>(row)] = std::string(text);
}

std::vector<std::string> StringTable::RowTexts(int32_t row) const {
  std::vector<std::string> out;
  out.reserve(static_cast<size_t>(colCount_));
  for (int32_t c = 0; c < colCount_; ++c) out.push_back(Cells(c, row));
  return out;
}

void StringTable::SetRowTexts(int32_t row, const std::vector<std::string>& texts) {
  for (int32_t c = 0; c < colCount_; ++c) {
    // A list shorter than the row empties the remaining columns; texts beyond ColCount are
    // ignored.
    SetCells(c, row, static_cast<size_t>(c) < texts.size() ? texts[static_cast<size_t>(c)] : std::string());
  }
}

std::vector<std::string> StringTable::ColTexts(int32_t col) const {
  std::vector<std::string> out;
  out.reserve(static_cast<size_t>(rowCount_));
  for (int32_t r = 0; r < rowCount_; ++r) out.push_back(Cells(col, r));
  return out;
}

void StringTable::Clear() { cells_.clear(); }

void StringTable::ClearData() {
  for (size_t c = 0; c < cells_.size(); ++c) {
    for (size_t r = 0; r < cells_[c].size(); ++r) {
      // The loops follow the stored cells and not the counts, so texts hidden by a smaller table
      // are emptied too.
      if (static_cast<int32_t>(c) >= fixedCols_ && static_cast<int32_t>(r) >= fixedRows_) cells_[c][r].clear();
    }
  }
}

void StringTable::DeleteRow(int32_t row) {
  if (row < 0 || row >= rowCount_) return;
  for (auto& c : cells_) {
    if (static_cast<size_t>(row) < c.size()) c.erase(c.begin() + row);
  }
  SetRowCount(rowCount_ - 1);
}

void StringTable::InsertRow(int32_t row) {
  // A row equal to RowCount is allowed and appends. A hidden text stored at that place moves down,
  // so the new row comes up empty.
  if (row < 0 || row > rowCount_) return;
  for (auto& c : cells_) {
    if (static_cast<size_t>(row) < c.size()) c.insert(c.begin() + row, std::string());
  }
  SetRowCount(rowCount_ + 1);
}

void StringTable::SetCol(int32_t c) {
  col_ = c;
  ClampCurrent();
}

void StringTable::SetRow(int32_t r) {
  row_ = r;
  ClampCurrent();
}

int32_t StringTable::ColWidths(int32_t col) const {
  if (col < 0 || static_cast<size_t>(col) >= colWidths_.size() || colWidths_[static_cast<size_t>(col)] < 0)
    return defaultColWidth_;
  return colWidths_[static_cast<size_t>(col)];
}

void StringTable::SetColWidths(int32_t col, int32_t width) {
  if (col < 0) return;
  // -1 marks a skipped column as having no width of its own: ColWidths then returns the default,
  // even one changed later. A width set here is at least 0 and cannot be taken for the mark.
  if (static_cast<size_t>(col) >= colWidths_.size()) colWidths_.resize(static_cast<size_t>(col) + 1, -1);
  colWidths_[static_cast<size_t>(col)] = std::max(width, 0);
}

bool StringTable::SameContent(const StringTable& o) const {
  if (colCount_ != o.colCount_ || rowCount_ != o.rowCount_ || fixedCols_ != o.fixedCols_ ||
      fixedRows_ != o.fixedRows_)
    return false;
  for (int32_t c = 0; c < colCount_; ++c) {
    for (int32_t r = 0; r < rowCount_; ++r) {
      // Reading through Cells makes a cell that was never stored equal to one holding "".
      if (Cells(c, r) != o.Cells(c, r)) return false;
    }
  }
  return true;
}

void StringTable::ClampCurrent() {
  int32_t maxCol = std::max(colCount_ - 1, 0);
  int32_t maxRow = std::max(rowCount_ - 1, 0);
  // std::clamp needs a lower bound not above the upper one, hence the inner min: with one column
  // that is also fixed, both bounds are 0.
  col_ = std::clamp(col_, std::min(fixedCols_, maxCol), maxCol);
  row_ = std::clamp(row_, std::min(fixedRows_, maxRow), maxRow);
}

}  // namespace plat
