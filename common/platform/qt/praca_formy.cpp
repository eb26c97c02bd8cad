#include "common/platform/qt/praca_formy.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QWidget>
#include <utility>

#include "common/platform/qt/panel_linii.h"

namespace plat {

namespace {
// Between two reports that reach the screen.
constexpr qint64 kOdstepMs = 100;
// The longest a work's end waits for the events given during it.
constexpr int kOproznijMs = 200;
}  // namespace

TPracaFormy::TPracaFormy(QWidget* okno, QLabel* opis, QProgressBar* pasek, std::vector<QWidget*> blokowane)
    : QObject(okno), okno_(okno), opis_(opis), pasek_(pasek), blokowane_(std::move(blokowane)) {
  opis_->hide();
  pasek_->hide();
  pasek_->setRange(0, 1000);
  okno_->installEventFilter(this);
}

bool TPracaFormy::eventFilter(QObject* o, QEvent* e) {
  if (trwa_ && o == okno_) {
    if (e->type() == QEvent::Close) {
      e->ignore();
      return true;
    }
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) return true;
  }
  return QObject::eventFilter(o, e);
}

void TPracaFormy::Postep(size_t zrobione, size_t wszystkie) {
  if (!trwa_) return;
  const qint64 t = zegar_.elapsed();
  if (t < PokazPoMs || (pokazany_ && t - ostatni_ < kOdstepMs)) return;
  ostatni_ = t;
  if (!pokazany_) {
    pokazany_ = true;
    opis_->show();
    pasek_->show();
  }
  const double u = wszystkie ? static_cast<double>(zrobione) / static_cast<double>(wszystkie) : 0.0;
  pasek_->setValue(static_cast<int>((etapOd_ + (etapDo_ - etapOd_) * u) * 1000.0));
  QCoreApplication::processEvents();
}

TPracaFormy::Praca::Praca(TPracaFormy& p) : p_(p) {
  if (p_.trwa_) return;
  rozpoczeta_ = true;
  p_.trwa_ = true;
  p_.pokazany_ = false;
  p_.ostatni_ = 0;
  p_.Etap(0.0, 1.0);
  p_.pasek_->setValue(0);
  for (QWidget* w : p_.blokowane_)
    if (w->isEnabled()) {
      w->setEnabled(false);
      wylaczone_.push_back(w);
    }
  p_.zegar_.start();
}

TPracaFormy::Praca::~Praca() {
  if (!rozpoczeta_) return;
  // the clicks and keys given while the work held the events reach the form now, while its
  // controls are still off and its closing held: none of them starts or closes anything. One
  // turn of the events is not enough: the window system's events go through its queue first and
  // reach the form only on the next turn (an Esc given during the redraw at the end of a large
  // map's import would close the form once the work was over), so the events are processed until
  // none is left, for at most a while
  QCoreApplication::processEvents(QEventLoop::AllEvents, kOproznijMs);
  for (QWidget* w : wylaczone_) w->setEnabled(true);
  p_.opis_->hide();
  p_.pasek_->hide();
  p_.trwa_ = false;
}

void UstawLinie(TPanelLinii* pole, std::vector<std::string> linie,
                const std::function<void(size_t, size_t)>& postep) {
  const size_t n = linie.size();
  pole->UstawLinie(std::move(linie));
  if (postep && n) postep(n, n);
}

}  // namespace plat
