/*
 * Shows a read-only list of UTF-8 lines in a scroll area, painting just the rows in view so that
 * long texts stay cheap to draw. The vertical bar counts lines and the horizontal one pixels, and
 * painting and mouse hits derive their positions from the bars. New text replaces the list, drops
 * the selection and returns to the top. The selection consists of whole lines between an anchor
 * and a moving end, -1 meaning none; painting, copying and the menu read it as a half-open range.
 */
#include "common/platform/qt/panel_linii.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace plat {

namespace {
constexpr int kMargines = 4;  // pixels left of the text

// Characters of a UTF-8 line: its bytes that start one.
size_t Znaki(const std::string& s) {
  size_t n = 0;
  // Continuation bytes have the form 10xxxxxx and are not counted: "zł" is 7A C5 82, so 2
  // characters.
  for (const char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}
}  // namespace

TPanelLinii::TPanelLinii(QWidget* rodzic) : QAbstractScrollArea(rodzic) {
  setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setCursor(Qt::IBeamCursor);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  UstawPaski();
}

// The old selection could point past the end of the new list, so it is dropped. The known width is
// forgotten before UstawPaski, which would otherwise keep the old one.
void TPanelLinii::UstawLinie(std::vector<std::string> linie) {
  linie_ = std::move(linie);
  najdluzszaZnana_ = false;
  kotwica_ = koniec_ = -1;
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
  UstawPaski();
  viewport()->update();
}

void TPanelLinii::setPlainText(const QString& tekst) {
  std::vector<std::string> l;
  // split() of an empty string yields one empty line; the test makes empty text mean no lines at
  // all.
  if (!tekst.isEmpty())
    for (const QString& s : tekst.split('\n')) l.push_back(s.toStdString());
  UstawLinie(std::move(l));
}

// The list is taken out, extended and handed back through UstawLinie, so appending also clears the
// selection and scrolls to the top. An empty text adds one empty line.
void TPanelLinii::appendPlainText(const QString& tekst) {
  std::vector<std::string> l = std::move(linie_);
  for (const QString& s : tekst.split('\n')) l.push_back(s.toStdString());
  UstawLinie(std::move(l));
}

QString TPanelLinii::toPlainText() const {
  std::string t;
  for (size_t i = 0; i < linie_.size(); ++i) {
    if (i) t += '\n';
    t += linie_[i];
  }
  return QString::fromStdString(t);
}

// With the anchor at 5 and the end at 2 the range runs from 2 up to, but not including, 6. With no
// selection both bounds are 0, so loops over the range do nothing.
size_t TPanelLinii::ZaznaczenieOd() const {
  return kotwica_ < 0 ? 0 : static_cast<size_t>(std::min(kotwica_, koniec_));
}

size_t TPanelLinii::ZaznaczenieDo() const {
  return kotwica_ < 0 ? 0 : static_cast<size_t>(std::max(kotwica_, koniec_)) + 1;
}

QString TPanelLinii::ZaznaczonyTekst() const {
  std::string t;
  for (size_t i = ZaznaczenieOd(); i < ZaznaczenieDo(); ++i) {
    if (i > ZaznaczenieOd()) t += '\n';
    t += linie_[i];
  }
  return QString::fromStdString(t);
}

void TPanelLinii::ZaznaczWszystko() {
  if (linie_.empty()) return;
  kotwica_ = 0;
  koniec_ = static_cast<long long>(linie_.size()) - 1;
  viewport()->update();
}

void TPanelLinii::Kopiuj() const {
  if (ZaznaczenieDo() > ZaznaczenieOd()) QApplication::clipboard()->setText(ZaznaczonyTekst());
}

size_t TPanelLinii::PierwszaWidoczna() const { return static_cast<size_t>(verticalScrollBar()->value()); }

int TPanelLinii::WysokoscLinii() const { return std::max(1, fontMetrics().lineSpacing()); }

int TPanelLinii::WierszeWidoku() const { return std::max(1, viewport()->height() / WysokoscLinii()); }

// Needs a non-empty list: without lines the last index would be -1, which turns into a huge
// size_t. A press returns early on an empty list, and a drag needs an anchor, which an empty list
// never has. A y above the view counts as its first row, one below the text as the last line.
size_t TPanelLinii::LiniaPod(int y) const {
  const long long l = static_cast<long long>(PierwszaWidoczna()) + std::max(0, y) / WysokoscLinii();
  return static_cast<size_t>(std::min<long long>(l, static_cast<long long>(linie_.size()) - 1));
}

void TPanelLinii::UstawPaski() {
  // Counting walks through the whole list, so it waits until the pane is visible; until then the
  // horizontal range rests on the previous count.
  if (!najdluzszaZnana_ && isVisible()) {
    najdluzsza_ = 0;
    for (const std::string& l : linie_) najdluzsza_ = std::max(najdluzsza_, Znaki(l));
    najdluzszaZnana_ = true;
  }
  const int wiersze = WierszeWidoku();
  QScrollBar* v = verticalScrollBar();
  // The value is the index of the top line: 100 lines in a view of 30 rows give 0 to 70, so the
  // last page is full. A text shorter than the view gives 0 to 0.
  v->setRange(0, std::max(0, static_cast<int>(linie_.size()) - wiersze));
  v->setPageStep(wiersze);
  v->setSingleStep(1);
  const int znak = std::max(1, fontMetrics().horizontalAdvance(QLatin1Char('M')));
  // Characters times the width of M, which suits the fixed-pitch font set in the constructor. The
  // sum is made in long long and clamped below, as the bar takes an int.
  const long long szerokosc = static_cast<long long>(najdluzsza_) * znak + 2 * kMargines;
  QScrollBar* h = horizontalScrollBar();
  h->setRange(0, static_cast<int>(std::clamp<long long>(szerokosc - viewport()->width(), 0, 1 << 30)));
  h->setPageStep(viewport()->width());
  h->setSingleStep(znak);
}

void TPanelLinii::resizeEvent(QResizeEvent* e) {
  QAbstractScrollArea::resizeEvent(e);
  UstawPaski();
}

// The row height and the width of M both come from the font, so the page sizes and ranges of the
// bars are worked out again.
void TPanelLinii::changeEvent(QEvent* e) {
  QAbstractScrollArea::changeEvent(e);
  if (e->type() == QEvent::FontChange) {
    najdluzszaZnana_ = false;
    UstawPaski();
    viewport()->update();
  }
}

void TPanelLinii::paintEvent(QPaintEvent*) {
  // the width across is counted once the pane is on screen, not at each new text
  if (!najdluzszaZnana_) UstawPaski();
  QPainter p(viewport());
  const int h = WysokoscLinii();
  const int ascent = fontMetrics().ascent();
  const int x = kMargines - horizontalScrollBar()->value();
  const size_t od = PierwszaWidoczna();
  // The extra row covers a strip cut off at the bottom: a view 105 pixels high with rows of 20
  // draws 105 / 20 + 1 = 6 rows.
  const size_t do_ = std::min(linie_.size(), od + static_cast<size_t>(viewport()->height() / h + 1));
  const size_t zOd = ZaznaczenieOd(), zDo = ZaznaczenieDo();
  const QPalette& pal = palette();
  narysowane_ = 0;
  for (size_t i = od; i < do_; ++i) {
    const int y = static_cast<int>(i - od) * h;
    const bool zaznaczona = i >= zOd && i < zDo;
    if (zaznaczona) p.fillRect(0, y, viewport()->width(), h, pal.brush(QPalette::Highlight));
    p.setPen(pal.color(zaznaczona ? QPalette::HighlightedText : QPalette::Text));
    // drawText takes the baseline, hence the ascent added to the row's top.
    p.drawText(x, y + ascent, QString::fromStdString(linie_[i]));
    ++narysowane_;
  }
}

void TPanelLinii::keyPressEvent(QKeyEvent* e) {
  if (e->matches(QKeySequence::Copy)) {
    Kopiuj();
    return;
  }
  if (e->matches(QKeySequence::SelectAll)) {
    ZaznaczWszystko();
    return;
  }
  QScrollBar* v = verticalScrollBar();
  QScrollBar* h = horizontalScrollBar();
  switch (e->key()) {
    case Qt::Key_Up: v->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
    case Qt::Key_Down: v->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
    case Qt::Key_PageUp: v->triggerAction(QAbstractSlider::SliderPageStepSub); break;
    case Qt::Key_PageDown: v->triggerAction(QAbstractSlider::SliderPageStepAdd); break;
    case Qt::Key_Left: h->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
    case Qt::Key_Right: h->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
    // a read-only pane has no place in a line: Home and End, with Ctrl or not, go to its ends
    case Qt::Key_Home: v->triggerAction(QAbstractSlider::SliderToMinimum); h->setValue(0); break;
    case Qt::Key_End: v->triggerAction(QAbstractSlider::SliderToMaximum); break;
    // The return skips accept() below, leaving it to the base class whether the key travels on to
    // the parent.
    default: QAbstractScrollArea::keyPressEvent(e); return;
  }
  e->accept();
}

void TPanelLinii::mousePressEvent(QMouseEvent* e) {
  if (linie_.empty() || e->button() != Qt::LeftButton) {
    QAbstractScrollArea::mousePressEvent(e);
    return;
  }
  const auto l = static_cast<long long>(LiniaPod(e->position().toPoint().y()));
  // A plain click starts a new selection; with Shift the anchor stays and only the end moves,
  // unless there is no anchor yet.
  if (!(e->modifiers() & Qt::ShiftModifier) || kotwica_ < 0) kotwica_ = l;
  koniec_ = l;
  viewport()->update();
}

void TPanelLinii::mouseMoveEvent(QMouseEvent* e) {
  if (!(e->buttons() & Qt::LeftButton) || kotwica_ < 0) return;
  const int y = e->position().toPoint().y();
  // dragged past the view's edge, the view follows one line at a time
  if (y < 0) verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
  if (y >= viewport()->height()) verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  // Read after the scrolling, with y held inside the view, so the end lands on the line just
  // brought in at the edge.
  koniec_ = static_cast<long long>(LiniaPod(std::min(y, viewport()->height() - 1)));
  viewport()->update();
}

// exec() returns only when the menu has closed, so the menu can live on the stack and take its
// actions with it.
void TPanelLinii::contextMenuEvent(QContextMenuEvent* e) {
  QMenu m(this);
  QAction* kopiuj = m.addAction("Kopiuj", [this] { Kopiuj(); });
  kopiuj->setShortcut(QKeySequence::Copy);
  kopiuj->setEnabled(ZaznaczenieDo() > ZaznaczenieOd());
  QAction* wszystko = m.addAction("Zaznacz wszystko", [this] { ZaznaczWszystko(); });
  wszystko->setShortcut(QKeySequence::SelectAll);
  wszystko->setEnabled(!linie_.empty());
  m.exec(e->globalPos());
}

}  // namespace plat
