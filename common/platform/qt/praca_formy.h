// A long piece of work that a modal form runs on the GUI thread (the import of a large file): one
// at a time, the form's controls disabled while it runs, and once it has run longer than a
// second a progress bar under its text, the window kept painted and answering (its events
// processed every tenth of a second). A click or a key that reaches the form meanwhile starts
// nothing and closes nothing: one user action, one change.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QProgressBar;
class QWidget;

namespace plat {

class TPanelLinii;

class TPracaFormy : public QObject {
 public:
  // okno: the form (its closing and Esc are held off while work runs); opis and pasek: hidden
  // until a work has run PokazPoMs; blokowane: disabled while a work runs.
  TPracaFormy(QWidget* okno, QLabel* opis, QProgressBar* pasek, std::vector<QWidget*> blokowane);

  bool Trwa() const { return trwa_; }
  // The progress of the running work (done of all, in any unit); cheap between the reports
  // that reach the screen, so a reader may call it often.
  void Postep(size_t zrobione, size_t wszystkie);
  // The part of the bar that the reports from now on fill (a work of stages: the reading, then
  // the preview), as fractions of the whole.
  void Etap(double od, double doKonca) {
    etapOd_ = od;
    etapDo_ = doKonca;
  }
  // Milliseconds a work runs before its progress is shown and the events processed.
  int PokazPoMs = 1000;

  // One work, from its start to the end of the scope; not started when another one runs.
  class Praca {
   public:
    explicit Praca(TPracaFormy& p);
    ~Praca();
    Praca(const Praca&) = delete;
    Praca& operator=(const Praca&) = delete;
    bool Rozpoczeta() const { return rozpoczeta_; }

   private:
    TPracaFormy& p_;
    bool rozpoczeta_ = false;
    std::vector<QWidget*> wylaczone_;
  };

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  QWidget* okno_;
  QLabel* opis_;
  QProgressBar* pasek_;
  std::vector<QWidget*> blokowane_;
  bool trwa_ = false;
  bool pokazany_ = false;
  double etapOd_ = 0.0, etapDo_ = 1.0;
  qint64 ostatni_ = 0;
  QElapsedTimer zegar_;
};

// A pane's lines, moved in at once (the pane paints only those in view, so that however many
// they are, a form shows them without a wait), then reported to `postep` (done, all).
void UstawLinie(TPanelLinii* pole, std::vector<std::string> linie,
                const std::function<void(size_t, size_t)>& postep = {});

}  // namespace plat
