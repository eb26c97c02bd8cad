// A string grid with the VCL model over QTableWidget: Cells as texts, ColCount/RowCount, fixed
// rows and columns drawn as header cells, the current cell Col/Row, column widths, and the
// select-cell and key handlers as callbacks. The texts live in a StringTable, so texts beyond
// the counts are kept as in a VCL grid.
#pragma once

#include <QPointer>
#include <QTableWidget>
#include <functional>
#include <string>

#include "common/platform/input.h"
#include "common/platform/jeden_zapis.h"
#include "common/platform/string_table.h"

namespace plat {

class StringGrid : public QTableWidget {
  Q_OBJECT

 public:
  explicit StringGrid(QWidget* parent = nullptr);
  ~StringGrid() override;

  int32_t ColCount() const { return table_.ColCount(); }
  int32_t RowCount() const { return table_.RowCount(); }
  int32_t FixedCols() const { return table_.FixedCols(); }
  int32_t FixedRows() const { return table_.FixedRows(); }
  void SetColCount(int32_t n);
  void SetRowCount(int32_t n);
  void SetFixedCols(int32_t n);
  void SetFixedRows(int32_t n);

  std::string Cells(int32_t col, int32_t row) const { return table_.Cells(col, row); }
  void SetCells(int32_t col, int32_t row, std::string_view text);

  // Current cell.
  int32_t Col() const;
  int32_t Row() const;
  void SetCol(int32_t c);
  void SetRow(int32_t r);

  int32_t ColWidths(int32_t col) const;
  void SetColWidths(int32_t col, int32_t width);
  int32_t DefaultRowHeight() const { return table_.DefaultRowHeight(); }
  void SetDefaultRowHeight(int32_t h);

  // goEditing: non-fixed cells can be edited in place.
  bool Editing() const { return editing_; }
  void SetEditing(bool on);

  // The whole grid as a plain table and back (counts, fixed counts, texts, current cell, widths).
  StringTable ToTable() const;
  void FromTable(const StringTable& t);

  // Before the current cell moves to (col, row); canSelect = false keeps it where it is.
  std::function<void(int32_t col, int32_t row, bool& canSelect)> onSelectCell;
  // Key handlers (also while a cell is being edited). Every key the keyboard gives comes with a
  // code (VirtualKeyFromQt); a handler that sets key to 0 swallows it, and a key none of them
  // swallows goes on into the cell, whatever character it types. onKeyPress may also change the
  // character typed. onKeyUp hears a key's release only when its press came to the grid or its
  // editor (the release of the Return that closed a message box shown meanwhile, or of the key
  // that brought the focus from another control, is not the grid's), and once per key held down.
  std::function<void(uint16_t& key, ShiftState shift)> onKeyDown;
  std::function<void(char32_t& key)> onKeyPress;
  std::function<void(uint16_t& key, ShiftState shift)> onKeyUp;
  // After the user changed a cell's text.
  std::function<void(int32_t col, int32_t row, const std::string& text)> onSetEditText;
  // The focus came to the grid (or its in-place editor) from another control of the same
  // window, or left them for another control of that window: a cell being edited is ended,
  // keeping its text, before onExit. A message box or another window taking the focus, and its
  // return, are neither.
  std::function<void()> onEnter;
  std::function<void()> onExit;

  // Handles a key event for the grid or its editor (target); true when the event was swallowed.
  bool HandleKey(QKeyEvent* e, QObject* target);

  // The in-place editor: its text goes into the cell at every change (onSetEditText follows),
  // so Cells, ToTable and the key handlers always see what the user typed.
  void SetOpenEditor(QWidget* editor);
  void EditorTextChanged(int32_t col, int32_t row, const std::string& text);
  // Ends an open edit, keeping the typed text (commit) or not.
  void EndEdit(bool commit);
  // Moves the current cell as the user does (onSelectCell may refuse), ending an open edit.
  void MoveCurrent(int32_t col, int32_t row);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  // A click on the cell that was already current opens its editor (editing grids).
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  void Rebuild();
  void ShowCell(int32_t col, int32_t row);
  void OnCurrentCellChanged(int row, int col, int previousRow, int previousCol);
  void OnItemChanged(QTableWidgetItem* item);
  void OnFocusChanged(QWidget* old, QWidget* now);
  bool Holds(const QWidget* w) const;

  StringTable table_;
  bool editing_ = false;
  bool updating_ = false;
  bool forwarding_ = false;
  bool klikBiezacej_ = false;  // the left button went down on the current cell
  QPointer<QWidget> editor_;
  WcisnieteKlawisze wcisniete_;  // the keys whose press came to the grid or its editor
  QMetaObject::Connection focus_;
};

}  // namespace plat
