#include "common/platform/qt/string_grid.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QStyledItemDelegate>

#include "common/platform/qt/qt_input.h"

namespace plat {
namespace {

// Passes the key events of the in-place editor to the grid's handlers first, and hands every
// change of the editor's text to the grid at once, so the cell texts are those the user sees
// (as in a VCL grid, where Cells follow the in-place editor key by key).
class GridDelegate : public QStyledItemDelegate {
 public:
  explicit GridDelegate(StringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
      const int row = index.row(), col = index.column();
      StringGrid* grid = grid_;
      QObject::connect(line, &QLineEdit::textEdited, grid, [grid, row, col](const QString& t) {
        grid->EditorTextChanged(col, row, t.toStdString());
      });
    }
    grid_->SetOpenEditor(editor);
    return editor;
  }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
      if (grid_->HandleKey(static_cast<QKeyEvent*>(event), object)) return true;
    }
    return QStyledItemDelegate::eventFilter(object, event);
  }

 private:
  StringGrid* grid_;
};

}  // namespace

StringGrid::StringGrid(QWidget* parent) : QTableWidget(parent) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setItemDelegate(new GridDelegate(this));
  verticalHeader()->setDefaultSectionSize(table_.DefaultRowHeight());
  horizontalHeader()->setDefaultSectionSize(table_.DefaultColWidth());
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  connect(this, &QTableWidget::currentCellChanged, this, &StringGrid::OnCurrentCellChanged);
  connect(this, &QTableWidget::itemChanged, this, &StringGrid::OnItemChanged);
  focus_ = connect(qApp, &QApplication::focusChanged, this, &StringGrid::OnFocusChanged);
  Rebuild();
}

// The focus leaves the grid while the widget is taken down: no longer this grid's business.
StringGrid::~StringGrid() { disconnect(focus_); }

bool StringGrid::Holds(const QWidget* w) const { return w != nullptr && (w == this || isAncestorOf(w)); }

void StringGrid::OnFocusChanged(QWidget* old, QWidget* now) {
  if (Holds(old) && !Holds(now)) wcisniete_.Wyczysc();
  if (old == nullptr || now == nullptr || old->window() != window() || now->window() != window())
    return;
  const bool bylo = Holds(old), jest = Holds(now);
  if (bylo == jest) return;
  if (jest) {
    if (onEnter) onEnter();
    return;
  }
  EndEdit(true);
  if (onExit) onExit();
}

void StringGrid::SetColCount(int32_t n) {
  table_.SetColCount(n);
  Rebuild();
}

void StringGrid::SetRowCount(int32_t n) {
  table_.SetRowCount(n);
  Rebuild();
}

void StringGrid::SetFixedCols(int32_t n) {
  table_.SetFixedCols(n);
  Rebuild();
}

void StringGrid::SetFixedRows(int32_t n) {
  table_.SetFixedRows(n);
  Rebuild();
}

void StringGrid::SetCells(int32_t col, int32_t row, std::string_view text) {
  table_.SetCells(col, row, text);
  if (col >= 0 && row >= 0 && col < table_.ColCount() && row < table_.RowCount()) ShowCell(col, row);
}

int32_t StringGrid::Col() const { return table_.Col(); }
int32_t StringGrid::Row() const { return table_.Row(); }

void StringGrid::SetCol(int32_t c) {
  EndEdit(true);  // an edit in progress is kept before the current cell moves
  table_.SetCol(c);
  updating_ = true;
  setCurrentCell(table_.Row(), table_.Col());
  updating_ = false;
}

void StringGrid::SetRow(int32_t r) {
  EndEdit(true);
  table_.SetRow(r);
  updating_ = true;
  setCurrentCell(table_.Row(), table_.Col());
  updating_ = false;
}

int32_t StringGrid::ColWidths(int32_t col) const { return table_.ColWidths(col); }

void StringGrid::SetColWidths(int32_t col, int32_t width) {
  table_.SetColWidths(col, width);
  if (col >= 0 && col < columnCount()) setColumnWidth(col, table_.ColWidths(col));
}

void StringGrid::SetDefaultRowHeight(int32_t h) {
  table_.SetDefaultRowHeight(h);
  verticalHeader()->setDefaultSectionSize(h);
  for (int r = 0; r < rowCount(); ++r) setRowHeight(r, h);
}

void StringGrid::SetEditing(bool on) {
  editing_ = on;
  // A click on the current cell opens its editor at once (see mouseReleaseEvent): Qt's own
  // SelectedClicked waits for the double-click interval, and the keys typed meanwhile were lost.
  setEditTriggers(on ? (QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                        QAbstractItemView::AnyKeyPressed)
                     : QAbstractItemView::NoEditTriggers);
  Rebuild();
}

StringTable StringGrid::ToTable() const { return table_; }

void StringGrid::FromTable(const StringTable& t) {
  table_ = t;
  Rebuild();
}

void StringGrid::SetOpenEditor(QWidget* editor) { editor_ = editor; }

void StringGrid::EditorTextChanged(int32_t col, int32_t row, const std::string& text) {
  if (col < 0 || row < 0 || col >= table_.ColCount() || row >= table_.RowCount()) return;
  if (table_.Cells(col, row) == text) return;
  table_.SetCells(col, row, text);
  if (onSetEditText) onSetEditText(col, row, text);
}

void StringGrid::EndEdit(bool commit) {
  QWidget* editor = editor_.data();
  editor_ = nullptr;
  if (editor == nullptr || state() != QAbstractItemView::EditingState) return;
  if (commit) commitData(editor);
  closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void StringGrid::MoveCurrent(int32_t col, int32_t row) {
  if (col < 0 || row < 0 || col >= table_.ColCount() || row >= table_.RowCount()) return;
  EndEdit(true);
  setCurrentCell(row, col);  // through OnCurrentCellChanged, so onSelectCell is asked
}

void StringGrid::ShowCell(int32_t col, int32_t row) {
  const bool wasUpdating = updating_;
  updating_ = true;
  QTableWidgetItem* it = item(row, col);
  if (it == nullptr) {
    it = new QTableWidgetItem();
    setItem(row, col, it);
  }
  it->setText(QString::fromStdString(table_.Cells(col, row)));
  const bool fixed = col < table_.FixedCols() || row < table_.FixedRows();
  if (fixed) {
    it->setFlags(Qt::ItemIsEnabled);
    it->setBackground(palette().brush(QPalette::Button));
    it->setForeground(palette().brush(QPalette::ButtonText));
  } else {
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (editing_) flags |= Qt::ItemIsEditable;
    it->setFlags(flags);
    it->setData(Qt::BackgroundRole, QVariant());
    it->setData(Qt::ForegroundRole, QVariant());
  }
  updating_ = wasUpdating;
}

void StringGrid::Rebuild() {
  // The texts are replaced as a whole: an editor still open would write its old text back.
  EndEdit(false);
  updating_ = true;
  setColumnCount(table_.ColCount());
  setRowCount(table_.RowCount());
  for (int32_t c = 0; c < table_.ColCount(); ++c) {
    setColumnWidth(c, table_.ColWidths(c));
    for (int32_t r = 0; r < table_.RowCount(); ++r) ShowCell(c, r);
  }
  for (int32_t r = 0; r < table_.RowCount(); ++r) setRowHeight(r, table_.DefaultRowHeight());
  if (table_.ColCount() > table_.FixedCols() && table_.RowCount() > table_.FixedRows()) {
    setCurrentCell(table_.Row(), table_.Col());
  }
  updating_ = false;
}

void StringGrid::OnCurrentCellChanged(int row, int col, int previousRow, int previousCol) {
  if (updating_ || row < 0 || col < 0) return;
  bool can = col >= table_.FixedCols() && row >= table_.FixedRows();
  if (can && onSelectCell) onSelectCell(col, row, can);
  if (!can) {
    updating_ = true;
    if (previousRow >= 0 && previousCol >= 0) {
      setCurrentCell(previousRow, previousCol);
    } else {
      setCurrentCell(table_.Row(), table_.Col());
    }
    updating_ = false;
    return;
  }
  table_.SetCol(col);
  table_.SetRow(row);
  // The handler may have refilled the grid, which puts the current cell back where it was; the
  // cell the user moved to stays the current one, so what is typed next lands there.
  if (currentRow() != row || currentColumn() != col) {
    updating_ = true;
    setCurrentCell(row, col);
    updating_ = false;
  }
}

void StringGrid::OnItemChanged(QTableWidgetItem* it) {
  if (updating_ || it == nullptr) return;
  const std::string text = it->text().toStdString();
  if (table_.Cells(it->column(), it->row()) == text) return;
  table_.SetCells(it->column(), it->row(), text);
  if (onSetEditText) onSetEditText(it->column(), it->row(), text);
}

bool StringGrid::HandleKey(QKeyEvent* e, QObject* target) {
  if (forwarding_) return false;
  const ShiftState shift = ShiftFromQt(e->modifiers());
  const uint16_t kod = VirtualKeyFromQt(*e);
  if (e->type() == QEvent::KeyRelease) {
    // A key held down repeats its press only; its one release comes when it is let go.
    if (e->isAutoRepeat()) return false;
    if (!wcisniete_.Zwolniony(KlawiszFizyczny(*e)) || !onKeyUp || kod == 0) return false;
    uint16_t key = kod;
    onKeyUp(key, shift);
    return key == 0;
  }
  wcisniete_.Wcisniety(KlawiszFizyczny(*e));
  if (onKeyDown && kod != 0) {
    uint16_t key = kod;
    onKeyDown(key, shift);
    if (key == 0) return true;
    // The handler refilled the grid, which ended the edit: the key has nothing left to do.
    if (target != this && state() != QAbstractItemView::EditingState) return true;
  }
  // Enter in the cell editor ends the edit here and now, keeping the text, and the key goes no
  // further. Qt's own Enter commits and closes the editor only later, from the event queue: keys
  // typed meanwhile, and a refill of the grid by the release's handler, met an editor still open,
  // and a message box shown by that handler took the focus from the editor, whose closing then
  // deleted it under its own key event. So the release comes to the grid itself, the editor
  // already gone.
  if (target != this && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
      state() == QAbstractItemView::EditingState) {
    if (onKeyPress) {
      char32_t ch = U'\r';
      onKeyPress(ch);
      if (ch == 0) return true;
    }
    EndEdit(true);
    return true;
  }
  // Left at the start of the editor's text and Right at its end go on to the neighbour cell, the
  // typed text kept; within the text they move the cursor.
  if (target != this && (e->key() == Qt::Key_Left || e->key() == Qt::Key_Right) &&
      (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
      state() == QAbstractItemView::EditingState) {
    if (auto* line = qobject_cast<QLineEdit*>(target); line && !line->hasSelectedText()) {
      const bool wPrawo = e->key() == Qt::Key_Right;
      const int32_t c = table_.Col() + (wPrawo ? 1 : -1);
      const bool brzeg = wPrawo ? line->cursorPosition() == line->text().size()
                                : line->cursorPosition() == 0;
      if (brzeg && c >= table_.FixedCols() && c < table_.ColCount()) {
        MoveCurrent(c, table_.Row());
        return true;
      }
    }
  }
  // Esc in the cell editor drops the edit: the cell gets back the text it had before (the item
  // still holds it; the delegate then closes the editor without writing).
  if (target != this && e->key() == Qt::Key_Escape && state() == QAbstractItemView::EditingState) {
    const int r = currentRow(), c = currentColumn();
    if (QTableWidgetItem* it = item(r, c)) EditorTextChanged(c, r, it->text().toStdString());
    return false;
  }
  // Tab and Shift+Tab walk the editable cells row by row: past the end of a row to the first
  // editable cell of the next one (never into the fixed columns, never staying put).
  if (editing_ && (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab)) {
    const bool wstecz = e->key() == Qt::Key_Backtab || (e->modifiers() & Qt::ShiftModifier);
    int32_t c = table_.Col(), r = table_.Row();
    if (!wstecz) {
      if (++c >= table_.ColCount()) {
        c = table_.FixedCols();
        ++r;
      }
    } else if (--c < table_.FixedCols()) {
      c = table_.ColCount() - 1;
      --r;
    }
    if (r >= table_.FixedRows() && r < table_.RowCount()) {
      MoveCurrent(c, r);
    } else {
      EndEdit(true);
    }
    return true;
  }
  if (onKeyPress && !e->text().isEmpty()) {
    const char32_t original = e->text().toUcs4().value(0);
    char32_t ch = original;
    onKeyPress(ch);
    if (ch == 0) return true;
    if (ch != original) {
      // The handler changed the character: deliver the changed key instead.
      QKeyEvent changed(e->type(), e->key(), e->modifiers(), QString::fromUcs4(&ch, 1));
      forwarding_ = true;
      if (target == this) {
        QTableWidget::keyPressEvent(&changed);
      } else if (target != nullptr) {
        QCoreApplication::sendEvent(target, &changed);
      }
      forwarding_ = false;
      return true;
    }
  }
  return false;
}

void StringGrid::mousePressEvent(QMouseEvent* e) {
  const QModelIndex i = indexAt(e->position().toPoint());
  klikBiezacej_ = editing_ && e->button() == Qt::LeftButton && i.isValid() &&
                  i == currentIndex() && state() != QAbstractItemView::EditingState;
  QTableWidget::mousePressEvent(e);
}

void StringGrid::mouseReleaseEvent(QMouseEvent* e) {
  QTableWidget::mouseReleaseEvent(e);
  const bool biezaca = klikBiezacej_;
  klikBiezacej_ = false;
  const QModelIndex i = indexAt(e->position().toPoint());
  if (!biezaca || !i.isValid() || i != currentIndex() || state() == QAbstractItemView::EditingState)
    return;
  if (QTableWidgetItem* it = item(i.row(), i.column()); it && (it->flags() & Qt::ItemIsEditable))
    edit(i);
}

void StringGrid::keyPressEvent(QKeyEvent* e) {
  if (HandleKey(e, this)) {
    e->accept();
    return;
  }
  // AltGr comes as Ctrl+Alt on some systems: its character opens the editor as any other typed
  // one (the view takes a key with Ctrl or Alt for a shortcut and would drop it).
  const Qt::KeyboardModifiers altGr = Qt::ControlModifier | Qt::AltModifier;
  if (editing_ && state() != QAbstractItemView::EditingState && (e->modifiers() & altGr) == altGr &&
      !e->text().isEmpty() && e->text().at(0).isPrint() &&
      edit(currentIndex(), QAbstractItemView::AnyKeyPressed, e)) {
    e->accept();
    return;
  }
  QTableWidget::keyPressEvent(e);
}

void StringGrid::keyReleaseEvent(QKeyEvent* e) {
  if (HandleKey(e, this)) {
    e->accept();
    return;
  }
  QTableWidget::keyReleaseEvent(e);
}

}  // namespace plat
