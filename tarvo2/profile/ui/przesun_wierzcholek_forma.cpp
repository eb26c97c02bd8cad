/*
 * Runs a fixed-size, keyboard-driven dialog that moves one vertex, while the vertex data and the
 * texts stay in the shared PrzesuwanieWierzcholka object. A key press is translated by Klawisz,
 * handed to FormKeyDown and followed by Pokaz, which copies the resulting texts back into the
 * labels; mouse presses on four labels reach the same object through eventFilter. showEvent starts
 * a session with FormShow and done ends it with FormClose, the zamkniety_ flag keeping the two
 * paired. WidokN supplies the mode that decides which values the image shows.
 */
#include "tarvo2/profile/ui/przesun_wierzcholek_forma.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGuiApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QScreen>

#include "common/platform/qt/dialog_bazowy.h"

#include "tarvo2/core/widok_niwelety_stan.h"

namespace tarvo2 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QLabel* Etykieta(QWidget* rodzic, const QString& t = {}) {
  auto* l = new QLabel(t, rodzic);
  l->setFocusPolicy(Qt::NoFocus);
  return l;
}

// A grey arrow on light grey, pointing left or right.
QPixmap Strzalka(bool wLewo) {
  QPixmap p(32, 24);
  p.fill(QColor(200, 200, 200));
  QPainter g(&p);
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(128, 128, 128));
  QPolygon w;
  // The two outlines mirror each other about x = 16, the middle of the 32-pixel width: the tip at
  // 4 becomes 28 and the shaft end at 28 becomes 4. A change to one has to be mirrored in the
  // other.
  if (wLewo)
    w << QPoint(4, 12) << QPoint(16, 2) << QPoint(16, 8) << QPoint(28, 8) << QPoint(28, 16)
      << QPoint(16, 16) << QPoint(16, 22);
  else
    w << QPoint(28, 12) << QPoint(16, 2) << QPoint(16, 8) << QPoint(4, 8) << QPoint(4, 16)
      << QPoint(16, 16) << QPoint(16, 22);
  g.drawPolygon(w);
  return p;
}

// The mode image: "R=" in radius mode, "Pik=" over "Rze=" in vertex mode, red on grey, each
// caption followed by its value of the edited vertex.
QPixmap ObrazTrybu(bool promien, const TPrzesuwanieWierzcholka& p) {
  QPixmap obraz(260, 64);
  obraz.fill(QColor(200, 200, 200));
  QPainter g(&obraz);
  g.setPen(QColor(255, 0, 0));
  QFont f = g.font();
  if (promien) {
    f.setPixelSize(36);
    g.setFont(f);
    // drawText takes the y of the baseline, so the font's pixel size is added to the wanted top: 5
    // + 36 = 41 here, 25 and 56 for the two lines below, all inside the 64-pixel height.
    g.drawText(10, 5 + 36, QStringLiteral("R=") + Q(p.OdczytR));
  } else {
    f.setPixelSize(20);
    g.setFont(f);
    g.drawText(10, 5 + 20, QStringLiteral("Pik=") + Q(p.OdczytPik));
    g.drawText(10, 36 + 20, QStringLiteral("Rze=") + Q(p.OdczytRze));
  }
  return obraz;
}

}  // namespace

TPrzesunWierzcholek::TPrzesunWierzcholek(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Przesuwanie wierzchołka niwelety"));
  setFocusPolicy(Qt::StrongFocus);
  auto* v = new QVBoxLayout(this);
  auto* g = new QGridLayout;
  const QString podpowiedzKroku =
      QStringLiteral("Użyj klawiszy PgUp i PgDn aby\nzwiększyć lub zmniejszyć krok.");
  const QString podpowiedzStrzalek =
      QStringLiteral("Użyj klawiszy kierunkowych\naby przesunąć wierzchołek.");
  Image1 = Etykieta(this);
  Image1->setFixedSize(260, 64);
  I_Prev = Etykieta(this);
  I_Next = Etykieta(this);
  I_Prev->setPixmap(Strzalka(true));
  I_Next->setPixmap(Strzalka(false));
  auto* krokTekst = Etykieta(this, QStringLiteral("Krok ="));
  krokTekst->setToolTip(podpowiedzKroku);
  Krok = Etykieta(this, QStringLiteral("0,01"));
  Krok->setToolTip(podpowiedzKroku);
  auto* aktualne = Etykieta(this, QStringLiteral("Aktualne wsp. wierzchołka:"));
  aktualne->setToolTip(podpowiedzStrzalek);
  L_Pomoc = Etykieta(this, QStringLiteral("F1 - pomoc"));
  L_Pomoc->setToolTip(podpowiedzStrzalek);
  L_PikRze = Etykieta(this);
  Komunikat = Etykieta(this);
  // The message is still empty when the form's size is fixed at the end, so its width has to be
  // reserved here.
  Komunikat->setMinimumWidth(520);
  g->addWidget(I_Prev, 0, 0);
  g->addWidget(Image1, 0, 1, 2, 1);
  g->addWidget(I_Next, 0, 2);
  g->addWidget(krokTekst, 0, 3);
  g->addWidget(Krok, 0, 4);
  g->addWidget(L_Pomoc, 1, 3, 1, 2);
  v->addLayout(g);
  v->addWidget(aktualne);
  v->addWidget(L_PikRze);
  v->addWidget(Komunikat);
  StatusBar1 = new QStatusBar(this);
  StatusBar1->setSizeGripEnabled(false);
  StatusBar1->setFocusPolicy(Qt::NoFocus);
  v->addWidget(StatusBar1);
  // QLabel has no click signal, so presses on these four are caught by the form as their event
  // filter.
  for (QLabel* l : {Image1, I_Prev, I_Next, L_Pomoc}) l->installEventFilter(this);
  // Comes last so that the size hint counts every widget; a hint of 540 by 230, for example, gives
  // 560 by 230.
  setFixedSize(sizeHint().expandedTo(QSize(560, 200)));
}

KlawiszPW TPrzesunWierzcholek::Klawisz(int key, Qt::KeyboardModifiers m) {
  // Qt marks keypad keys with this modifier, so Key_8 from the keypad gives Num8 while the 8 of
  // the top row gives Inny.
  const bool numeryczna = m.testFlag(Qt::KeypadModifier);
  switch (key) {
    case Qt::Key_Plus: return numeryczna ? KlawiszPW::Plus : KlawiszPW::Inny;
    case Qt::Key_Minus: return numeryczna ? KlawiszPW::Minus : KlawiszPW::Inny;
    case Qt::Key_8: return numeryczna ? KlawiszPW::Num8 : KlawiszPW::Inny;
    case Qt::Key_2: return numeryczna ? KlawiszPW::Num2 : KlawiszPW::Inny;
    case Qt::Key_6: return numeryczna ? KlawiszPW::Num6 : KlawiszPW::Inny;
    case Qt::Key_4: return numeryczna ? KlawiszPW::Num4 : KlawiszPW::Inny;
    // From here on the modifier is not tested: a keypad arrow with Num Lock off arrives as Key_Up
    // and the like and acts as the plain arrow.
    case Qt::Key_PageUp: return KlawiszPW::PgUp;
    case Qt::Key_PageDown: return KlawiszPW::PgDn;
    case Qt::Key_Up: return KlawiszPW::Gora;
    case Qt::Key_Down: return KlawiszPW::Dol;
    case Qt::Key_Left: return KlawiszPW::Lewo;
    case Qt::Key_Right: return KlawiszPW::Prawo;
    case Qt::Key_Return:
    case Qt::Key_Enter: return KlawiszPW::Enter;
    case Qt::Key_Escape: return KlawiszPW::Esc;
    case Qt::Key_F1: return KlawiszPW::F1;
    case Qt::Key_O: return KlawiszPW::O;
    case Qt::Key_R: return KlawiszPW::R;
    case Qt::Key_W: return KlawiszPW::W;
    case Qt::Key_Z: return KlawiszPW::Z;
    case Qt::Key_X: return KlawiszPW::X;
    default: return KlawiszPW::Inny;
  }
}

// Only reads the shared state, so it can be called at any time. Nothing signals a change, so each
// path that alters the state has to call it afterwards.
void TPrzesunWierzcholek::Pokaz() {
  const TPrzesuwanieWierzcholka& p = PrzesuwanieWierzcholka;
  Krok->setText(Q(p.Krok));
  L_PikRze->setText(Q(p.L_PikRze));
  Komunikat->setText(Q(p.Komunikat));
  Komunikat->setStyleSheet(p.KomunikatCzerwony ? QStringLiteral("color: rgb(255,0,0);")
                                               : QStringLiteral("color: black;"));
  StatusBar1->showMessage(Q(p.Status));
  Image1->setPixmap(ObrazTrybu(WidokN.trybPromieniaN, p));
  // what the image says, for tests and screen readers
  Image1->setAccessibleDescription(
      WidokN.trybPromieniaN ? Q("R=" + p.OdczytR)
                            : Q("Pik=" + p.OdczytPik + "\nRze=" + p.OdczytRze));
}

// For a vertex at (1000, 500) the area starts at (830, 370) and reaches 170 px to the left, 250 to
// the right and 130 both up and down.
QRect TPrzesunWierzcholek::OtoczenieWierzcholka(const QPoint& globalny) {
  // the mark and, with the data switched on, the boxes of the vertex (25 px left of it, 80 px
  // above or below) and of the two tangents (155 px left, 95 px right, 40 px off), with room
  // for their text
  return QRect(globalny.x() - 170, globalny.y() - 130, 420, 260);
}

void TPrzesunWierzcholek::UstawObokPunktu(const QPoint& globalny) {
  QScreen* s = QGuiApplication::screenAt(globalny);
  // screenAt gives null for a point that lies on no screen; the dialog's own screen then serves
  // instead.
  if (!s) s = screen();
  if (!s) return;
  // the frame is not known before the first showing: a title bar and thin borders are allowed for
  const QMargins ramka = isVisible() ? QMargins(geometry().left() - frameGeometry().left(),
                                                geometry().top() - frameGeometry().top(),
                                                frameGeometry().right() - geometry().right(),
                                                frameGeometry().bottom() - geometry().bottom())
                                     : QMargins(8, 32, 8, 8);
  // move() places the outer frame while size() covers only the inside, so the borders are added:
  // 560 by 200 with the assumed margins becomes 576 by 240.
  const QSize okno = size().grownBy(ramka);
  move(plat::PolozenieOknaObok(s->availableGeometry(), okno, OtoczenieWierzcholka(globalny)));
}

void TPrzesunWierzcholek::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Cleared before FormShow so that the next done closes this session too.
  zamkniety_ = false;
  PrzesuwanieWierzcholka.FormShow();
  Pokaz();
  setFocus();
}

void TPrzesunWierzcholek::keyPressEvent(QKeyEvent* e) {
  const KlawiszPW k = Klawisz(e->key(), e->modifiers());
  // The base handler is not called, so Enter and Esc do not close the dialog by Qt's own rule;
  // FormKeyDown's result alone decides here. When it asks to close, Esc gives Rejected and any
  // other key Accepted.
  const bool zamknij = PrzesuwanieWierzcholka.FormKeyDown(k);
  Pokaz();
  if (zamknij) done(k == KlawiszPW::Esc ? QDialog::Rejected : QDialog::Accepted);
}

void TPrzesunWierzcholek::done(int r) {
  if (!zamkniety_) {
    // Closing by the window frame also arrives here through reject, so done can be reached by
    // several ways. The flag is set before the call, which keeps FormClose from running again
    // until the next showing, even if done is re-entered.
    zamkniety_ = true;
    PrzesuwanieWierzcholka.FormClose();
  }
  QDialog::done(r);
}

bool TPrzesunWierzcholek::eventFilter(QObject* o, QEvent* e) {
  if (e->type() != QEvent::MouseButtonPress) return QDialog::eventFilter(o, e);
  TPrzesuwanieWierzcholka& p = PrzesuwanieWierzcholka;
  if (o == Image1) p.Image1MouseDown();
  else if (o == I_Prev) p.I_PrevMouseDown();
  else if (o == I_Next) p.I_NextMouseDown();
  else if (o == L_Pomoc && p.Pomoc) p.Pomoc(TPrzesuwanieWierzcholka::LiniePomocy());
  Pokaz();
  // The press counts as handled and goes no further, whichever mouse button it was and even when
  // the help label has no Pomoc to call.
  return true;
}

}  // namespace tarvo2
