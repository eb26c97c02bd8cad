#include "common/platform/qt/string_grid.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPalette>
#include <QStyledItemDelegate>

#include "common/platform/qt/qt_input.h"

namespace plat {
namespace {

// Passes the key events of the in-place editor to the grid's handlers first.
class GridDelegate : public QStyledItemDelegate {
 public:
  explicit GridDelegate(StringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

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
  Rebuild();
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
  table_.SetCol(c);
  updating_ = true;
  setCurrentCell(table_.Row(), table_.Col());
  updating_ = false;
}

void StringGrid::SetRow(int32_t r) {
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
  setEditTriggers(on ? (QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                        QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked)
                     : QAbstractItemView::NoEditTriggers);
  Rebuild();
}

StringTable StringGrid::ToTable() const { return table_; }

void StringGrid::FromTable(const StringTable& t) {
  table_ = t;
  Rebuild();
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
  if (e->type() == QEvent::KeyRelease) {
    if (!onKeyUp) return false;
    uint16_t key = VirtualKeyFromQt(*e);
    onKeyUp(key, shift);
    return key == 0;
  }
  if (onKeyDown) {
    uint16_t key = VirtualKeyFromQt(*e);
    onKeyDown(key, shift);
    if (key == 0) return true;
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

void StringGrid::keyPressEvent(QKeyEvent* e) {
  if (HandleKey(e, this)) {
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
