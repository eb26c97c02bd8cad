#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "common/platform/qt/pokaz_formy.h"

namespace {

// A question made once and shown many times, as the programs' own forms are: a value box and two
// buttons that close it with their answers.
struct Pytanie {
    QDialog d;
    QLineEdit* pole = new QLineEdit(&d);
    QPushButton* tak = new QPushButton(QStringLiteral("Tak"), &d);
    QPushButton* nie = new QPushButton(QStringLiteral("Nie"), &d);
    explicit Pytanie(bool fokusNaTak)
    {
        auto* l = new QHBoxLayout(&d);
        l->addWidget(pole);
        l->addWidget(tak);
        l->addWidget(nie);
        QObject::connect(tak, &QPushButton::clicked, &d, [this] { d.done(1); });
        QObject::connect(nie, &QPushButton::clicked, &d, [this] { d.done(2); });
        if (fokusNaTak)
            tak->setFocus();
    }
    // Shows the form modally, lets `co` act on it as the user would and gives its answer.
    template <class F>
    int Pokaz(F co)
    {
        QTimer::singleShot(0, &d, [this, co] {
            co();
            if (d.isVisible())
                d.done(99);
        });
        return d.exec();
    }
};

void Enter(QWidget* w)
{
    QKeyEvent wcisniety(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w, &wcisniety);
}

}  // namespace

// Whatever the user clicked or focused last time, every later showing starts where the first did,
// so Enter gives the answer it gave in the fresh form.
// (the window tests' main installs the filter, as each program does at start)
TEST(PokazFormy, EveryShowingStartsWhereTheFirstDid)
{
    for (bool fokusNaTak : {true, false}) {
        SCOPED_TRACE(fokusNaTak);
        Pytanie p(fokusNaTak);
        QWidget* start = nullptr;
        EXPECT_EQ(p.Pokaz([&] { start = p.d.focusWidget(); p.nie->setFocus(); p.nie->click(); }), 2);
        // with no focus chosen by the form, a later showing starts at the first widget in tab
        // order, where Qt starts an activated fresh form
        if (fokusNaTak) {
            EXPECT_EQ(start, p.tak);
        }
        if (!start)
            start = p.pole;
        for (int raz = 0; raz < 2; ++raz) {
            QWidget* teraz = nullptr;
            const int wynik = p.Pokaz([&] {
                teraz = p.d.focusWidget();
                Enter(teraz);
            });
            EXPECT_EQ(teraz, start) << raz;
            // Enter on the starting widget presses "Tak" (the focused one, or the first button
            // after a value box), never the "Nie" clicked before
            EXPECT_EQ(wynik, 1) << raz;
        }
    }
}
