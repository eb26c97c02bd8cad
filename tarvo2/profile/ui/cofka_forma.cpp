/*
 * Shows the state of the global undo journal in a read-only window. FormShow does all the reading,
 * and both showEvent and the refresh button go through it, so the widgets hold a snapshot that
 * ignores later journal changes until one of them runs again. Nothing here modifies the journal.
 */
#include "tarvo2/profile/ui/cofka_forma.h"

#include <QBoxLayout>
#include <QGridLayout>

#include "common/platform/qt/dialog_bazowy.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/profile/undo_redo.h"

namespace tarvo2 {

TNUndoRedoForma::TNUndoRedoForma(QWidget* parent) : QDialog(parent) {
  setObjectName("NUndoRedo");
  setWindowTitle(QStringLiteral("Cofka niweleta"));
  auto* glowny = new QHBoxLayout(this);
  Memo = new QPlainTextEdit(this);
  Memo->setObjectName("Memo");
  Memo->setReadOnly(true);
  // Wrapping is off so that a long step text scrolls sideways instead of breaking over several
  // rows.
  Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo->setFont(plat::CzcionkaStalejSzerokosci(12));
  Memo->setMinimumSize(560, 360);
  glowny->addWidget(Memo, 1);

  auto* prawa = new QVBoxLayout;
  auto* g = new QGridLayout;
  L_CofkaPoz = new QLabel(this);
  L_CofkaPoz->setObjectName("L_CofkaPoz");
  L_CofkaIlosc = new QLabel(this);
  L_CofkaIlosc->setObjectName("L_CofkaIlosc");
  g->addWidget(new QLabel(QStringLiteral("Pozycja Cofka (cofkaPoz)    ="), this), 0, 0);
  g->addWidget(L_CofkaPoz, 0, 1);
  g->addWidget(new QLabel(QStringLiteral("Ilość Cofka (CofkaIlosc)       ="), this), 1, 0);
  g->addWidget(L_CofkaIlosc, 1, 1);
  prawa->addLayout(g);
  B_Regen = new QPushButton(QStringLiteral("Odśwież"), this);
  B_Regen->setObjectName("B_Regen");
  Button1 = new QPushButton(QStringLiteral("Powrót"), this);
  Button1->setObjectName("Button1");
  prawa->addWidget(B_Regen);
  prawa->addStretch(1);
  prawa->addWidget(Button1);
  glowny->addLayout(prawa);

  connect(B_Regen, &QPushButton::clicked, this, &TNUndoRedoForma::B_RegenClick);
  connect(Button1, &QPushButton::clicked, this, &TNUndoRedoForma::Button1Click);
}

void TNUndoRedoForma::FormShow() {
  L_CofkaPoz->setText(QString::number(cofkaPoz));
  L_CofkaIlosc->setText(QString::number(CofkaIlosc));
  Memo->clear();
  QStringList linie;
  for (const std::string& l : NUndoRedo.Lista()) linie << QString::fromStdString(l);
  // The steps go in as one text, so an empty list leaves the memo blank.
  Memo->setPlainText(linie.join('\n'));
}

void TNUndoRedoForma::B_RegenClick() { FormShow(); }

void TNUndoRedoForma::Button1Click() { accept(); }

// The refill is tied to the show event, so a form object that is kept and shown again does not
// present its earlier listing.
void TNUndoRedoForma::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  FormShow();
}

}  // namespace tarvo2
