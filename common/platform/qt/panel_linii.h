// A read-only pane of text lines that keeps its lines as they are given and paints only those in
// view, so that a preview of a hundred thousand lines goes in at once. One line of the pane is
// one row of a fixed-pitch font; it scrolls by rows up and down and by pixels across, and its
// lines are selected with the mouse (click, drag, Shift+click) and copied (Ctrl+C, "Kopiuj";
// Ctrl+A and "Zaznacz wszystko" select all).
#pragma once

#include <QAbstractScrollArea>
#include <QString>
#include <cstddef>
#include <string>
#include <vector>

namespace plat {

class TPanelLinii : public QAbstractScrollArea {
 public:
  explicit TPanelLinii(QWidget* rodzic = nullptr);

  // The lines shown (UTF-8), moved in; the selection is dropped.
  void UstawLinie(std::vector<std::string> linie);
  const std::vector<std::string>& Linie() const { return linie_; }
  void clear() { UstawLinie({}); }
  // A text's lines (split at its line ends) instead of the pane's; an empty text is no line.
  void setPlainText(const QString& tekst);
  void appendPlainText(const QString& tekst);
  // The lines joined by line ends.
  QString toPlainText() const;

  // The selected lines [od, do) (none when equal) and their text, as Ctrl+C copies it.
  size_t ZaznaczenieOd() const;
  size_t ZaznaczenieDo() const;
  QString ZaznaczonyTekst() const;
  void ZaznaczWszystko();
  void Kopiuj() const;

  // The line at the top of the view and how many lines the last painting drew.
  size_t PierwszaWidoczna() const;
  size_t Narysowane() const { return narysowane_; }
  int WysokoscLinii() const;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;

 private:
  void UstawPaski();
  size_t LiniaPod(int y) const;
  int WierszeWidoku() const;

  std::vector<std::string> linie_;
  size_t najdluzsza_ = 0;          // characters of the longest line
  bool najdluzszaZnana_ = true;    // counted when the pane is first laid out
  long long kotwica_ = -1, koniec_ = -1;  // the selection's first clicked and last reached line
  size_t narysowane_ = 0;
};

}  // namespace plat
