#include "pelago/app/dialogi.h"

#include <QApplication>
#include <QKeyEvent>
#include <QClipboard>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace pelago::app {
namespace {

// Runs f while the form is shown modally and returns the modal result.
int Pokaz(QDialog& d, std::function<void()> f)
{
    QTimer::singleShot(0, [&d, f] {
        if (!d.isVisible())
            return;
        f();
        if (d.isVisible())
            d.done(99);  // the action did not close the form
    });
    return d.exec();
}

void Klawisz(QWidget* w, int key)
{
    QKeyEvent k(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &k);
}

TEST(fWprowadz, RowsHeightAndOption)
{
    TfWprowadz f;
    f.PokazPola(1, false);
    EXPECT_EQ(f.height(), 175);
    EXPECT_FALSE(f.E_dana2->isVisibleTo(&f));
    EXPECT_FALSE(f.CB_Opcja1->isVisibleTo(&f));
    EXPECT_TRUE(f.E_dana1->isVisibleTo(&f));
    f.PokazPola(5, true);
    EXPECT_EQ(f.height(), 295);
    EXPECT_TRUE(f.E_Dana5->isVisibleTo(&f));
    EXPECT_TRUE(f.CB_Opcja1->isVisibleTo(&f));
    f.E_dana3->setText("stare");
    f.UstawPola2("Pytanie?", "a", "b", "1", "2");
    EXPECT_EQ(f.height(), 205);
    EXPECT_FALSE(f.CB_Opcja1->isVisibleTo(&f));
    EXPECT_FALSE(f.E_dana3->isVisibleTo(&f));
    EXPECT_EQ(f.E_dana3->text(), "stare");  // hidden rows keep their texts
    EXPECT_EQ(f.Pytanie->text(), "Pytanie?");
    EXPECT_EQ(f.L_opis2->text(), "b");
    EXPECT_EQ(f.E_dana2->text(), "2");
}

TEST(fWprowadz, OnlyTheFirstFieldKnowsEnterAndEsc)
{
    TfWprowadz f;
    f.PokazPola(2, false);
    EXPECT_EQ(Pokaz(f, [&] { Klawisz(f.E_dana2, Qt::Key_Return); }), 99);
    EXPECT_EQ(Pokaz(f, [&] { Klawisz(f.E_dana2, Qt::Key_Escape); }), 99);
    EXPECT_EQ(Pokaz(f, [&] { Klawisz(f.E_dana1, Qt::Key_Return); }), plat::mrOk);
    EXPECT_EQ(Pokaz(f, [&] { Klawisz(f.E_dana1, Qt::Key_Escape); }), plat::mrNo);
    // Enter presses the focused button
    EXPECT_EQ(Pokaz(f, [&] {
                  f.B_Rezygnuj->setFocus();
                  Klawisz(f.B_Rezygnuj, Qt::Key_Return);
              }),
              plat::mrNo);
    EXPECT_EQ(Pokaz(f, [&] { f.close(); }), plat::mrCancel);  // the close box
}

TEST(PytanieWprowadz, EscDeclinesWhateverWasTyped)
{
    TPytanieWprowadz p;
    QTimer::singleShot(0, [&] {
        p.CB_Linia->setEditText("nowa nazwa");
        Klawisz(p.CB_Linia->lineEdit(), Qt::Key_Escape);
    });
    WynikZapytania w = p.Zapytaj("Nazwa?", "stara");
    EXPECT_FALSE(w.przyjete);
    EXPECT_EQ(w.tekst, "");
    QTimer::singleShot(0, [&] {
        p.CB_Linia->setEditText(QString(300, QLatin1Char('a')));
        Klawisz(p.CB_Linia->lineEdit(), Qt::Key_Return);
    });
    w = p.Zapytaj("Nazwa?", "stara");
    EXPECT_TRUE(w.przyjete);
    EXPECT_EQ(w.tekst, std::string(255, 'a'));
    EXPECT_EQ(p.B_Tak->text(), "Tak [Enter]");
    EXPECT_EQ(p.B_Nie->text(), "Nie  [Esc]");
}

// A question asked under its own title shows it while open; the next one without a title shows
// the window's own caption again.
TEST(PytanieWprowadz, TitleOfTheQuestionWhileItIsOpen)
{
    TPytanieWprowadz p;
    QString widziany;
    QTimer::singleShot(0, [&] {
        widziany = p.windowTitle();
        Klawisz(p.CB_Linia->lineEdit(), Qt::Key_Return);
    });
    EXPECT_TRUE(p.Zapytaj("Podaj ilość załomów min. 4 max.8.", "4", "Dodaj rondo wielokąt").przyjete);
    EXPECT_EQ(widziany, QString::fromUtf8("Dodaj rondo wielokąt"));
    QTimer::singleShot(0, [&] {
        widziany = p.windowTitle();
        Klawisz(p.CB_Linia->lineEdit(), Qt::Key_Escape);
    });
    p.Zapytaj("Podaj nazwę niwelety.", "N1");
    EXPECT_EQ(widziany, QString::fromUtf8("Zmień nazwę niwelety"));
}

TEST(Pytania, ResultsOfTheQuestionBoxes)
{
    TPytanieTakNie tn;
    TPytanieTakNieKasuj tnk;
    TPytanieTak t;
    EXPECT_EQ(Pokaz(tn, [&] { tn.B_Tak->click(); }), plat::mrYes);
    EXPECT_EQ(Pokaz(tn, [&] { tn.B_Nie->click(); }), plat::mrNo);
    EXPECT_EQ(Pokaz(tn, [&] { tn.close(); }), plat::mrCancel);
    EXPECT_EQ(Pokaz(tnk, [&] { tnk.B_Tak->click(); }), plat::mrYes);
    EXPECT_EQ(Pokaz(tnk, [&] { tnk.B_Kasuj->click(); }), plat::mrCancel);
    EXPECT_EQ(Pokaz(tnk, [&] { tnk.close(); }), plat::mrCancel);
    EXPECT_EQ(Pokaz(t, [&] { t.B_Tak->click(); }), plat::mrOk);
    // Esc answers a question as its close box does
    EXPECT_EQ(Pokaz(tnk, [&] { Klawisz(&tnk, Qt::Key_Escape); }), plat::mrCancel);
    EXPECT_EQ(Pokaz(tn, [&] { Klawisz(&tn, Qt::Key_Escape); }), plat::mrCancel);
    EXPECT_EQ(tnk.windowTitle(), "Pytanie?");
    EXPECT_EQ(tn.windowTitle(), "Tarvo. Pytanie?");
    EXPECT_EQ(t.windowTitle(), "Tarvo. Potwierdzenie.");
}

// The forms are made once and shown again for every question. Whatever the user pressed when one
// closed last, the next showing starts with the focus on its start and its default button marked,
// and Enter, pressed where the focus is, answers as in a fresh form: "Tak" in the questions.
TEST(Pytania, EachShowingStartsOnTheDefaultButton)
{
    TPytanieTakNie tn;
    TPytanieTakNieKasuj tnk;
    TPytanieTak t;
    TPytanieWprowadz pw;
    TfWprowadz w;
    TFormaOProgramie op;
    w.PokazPola(2);
    struct Przypadek {
        const char* nazwa;
        plat::DialogBazowy* forma;
        QPushButton* inny;      // pressed at the first showing
        QPushButton* domyslny;  // marked as the default at the next one
        QWidget* start;         // holding the focus there
        int enter;              // the answer of Enter pressed there
    };
    const Przypadek przypadki[] = {
        {"TPytanieTakNie", &tn, tn.B_Nie, tn.B_Tak, tn.B_Tak, plat::mrYes},
        {"TPytanieTakNieKasuj Nie", &tnk, tnk.B_Nie, tnk.B_Tak, tnk.B_Tak, plat::mrYes},
        {"TPytanieTakNieKasuj Kasuj", &tnk, tnk.B_Kasuj, tnk.B_Tak, tnk.B_Tak, plat::mrYes},
        {"TPytanieTak", &t, t.B_Tak, t.B_Tak, t.B_Tak, plat::mrOk},
        {"TPytanieWprowadz", &pw, pw.B_Nie, pw.B_Tak, pw.CB_Linia, plat::mrYes},
        {"TfWprowadz", &w, w.B_Rezygnuj, w.B_Wprowadz, w.E_dana1, plat::mrOk},
        {"TFormaOProgramie", &op, op.powrot, op.powrot, op.powrot, plat::mrCancel},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        Pokaz(*p.forma, [&] {
            p.inny->setFocus();
            p.inny->click();
        });
        bool start = false, znak = false;
        const int r = Pokaz(*p.forma, [&] {
            QWidget* f = p.forma->focusWidget();
            start = f && (f == p.start || p.start->isAncestorOf(f));
            znak = p.domyslny->isDefault();
            for (QPushButton* b : p.forma->findChildren<QPushButton*>())
                znak = znak && (b == p.domyslny || !b->isDefault());
            Klawisz(f ? f : p.forma, Qt::Key_Return);
        });
        EXPECT_TRUE(start);
        EXPECT_TRUE(znak);
        EXPECT_EQ(r, p.enter);
    }
    // the mark goes with the focus, as Enter does: "Nie" reached by the keyboard is marked and
    // Enter there answers "Nie"
    bool znakNie = false;
    EXPECT_EQ(Pokaz(tnk, [&] {
                  // the question is the active window, as on the screen
                  tnk.activateWindow();
                  for (int i = 0; i < 100 && QApplication::activeWindow() != &tnk; ++i)
                      QApplication::processEvents(QEventLoop::AllEvents, 10);
                  tnk.B_Nie->setFocus(Qt::TabFocusReason);
                  znakNie = tnk.B_Nie->isDefault() && !tnk.B_Tak->isDefault();
                  Klawisz(tnk.focusWidget(), Qt::Key_Return);
              }),
              plat::mrNo);
    EXPECT_TRUE(znakNie);
    // and the next question opens on "Tak" again; Esc cancels it
    EXPECT_EQ(Pokaz(tnk, [&] { Klawisz(tnk.focusWidget(), Qt::Key_Escape); }), plat::mrCancel);
    EXPECT_EQ(Pokaz(tnk, [&] { Klawisz(tnk.focusWidget(), Qt::Key_Return); }), plat::mrYes);
}

TEST(Pytania, PortAnswersThroughTheForms)
{
    TPytanieTakNie tn;
    TPytanieTakNieKasuj tnk;
    PortPytanPelago port(&tn, &tnk);
    QTimer::singleShot(0, [&] { tnk.B_Nie->click(); });
    EXPECT_EQ(port.AskYesNoCancel("Zmieniono?", ""), plat::mrNo);
    EXPECT_EQ(tnk.Pytanie->text(), "Zmieniono?");
    QTimer::singleShot(0, [&] { tn.close(); });
    EXPECT_EQ(port.AskYesNo("Nadpisać?", ""), plat::mrCancel);
    // a question that rounds what was typed opens on "Nie": Enter answers no
    QTimer::singleShot(0, [&] { Klawisz(tn.focusWidget(), Qt::Key_Return); });
    EXPECT_EQ(port.AskYesNoDefaultNo("Zaokrąglić?", ""), plat::mrNo);
    QTimer::singleShot(0, [&] { Klawisz(tn.focusWidget(), Qt::Key_Return); });
    EXPECT_EQ(port.AskYesNo("Nadpisać?", ""), plat::mrYes);
}

TEST(OknoOProgramie, DateOnShow)
{
    TFormaOProgramie o;
    EXPECT_EQ(Pokaz(o, [&] { o.powrot->click(); }), plat::mrCancel);
    EXPECT_EQ(o.L_Data->text(), "6 luty 2024");
}

TEST(OknoRaportu, LinesCopyAndEsc)
{
    TOpis o;
    o.Wyczysc();
    o.Dodaj("");
    o.Dodaj("b");
    EXPECT_EQ(o.Linie(), (std::vector<std::string>{"", "b"}));
    EXPECT_EQ(Pokaz(o, [&] { Klawisz(o.Tekst, Qt::Key_Escape); }), plat::mrCancel);
    EXPECT_EQ(Pokaz(o, [&] { o.B_KopiujClick(); }), plat::mrOk);
    EXPECT_EQ(QApplication::clipboard() ? QApplication::clipboard()->text().toStdString() : "\nb", "\nb");
}

TEST(PortWartosci, FormFilledAndRead)
{
    TfWprowadz f;
    TPytanieWprowadz p;
    PortWartosciPelago port(&f, &p);
    ZapytanieWartosci z;
    z.pytanie = "Podaj";
    z.etykiety = {"a", "b", "c"};
    z.wartosci = {"1", "2", "3"};
    QTimer::singleShot(0, [&] {
        f.E_dana3->setText("33");
        f.B_Wprowadz->click();
    });
    EXPECT_TRUE(port.Wprowadz(z));
    EXPECT_EQ(z.wartosci, (std::vector<std::string>{"1", "2", "33"}));
    EXPECT_EQ(f.height(), 235);
    QTimer::singleShot(0, [&] { f.B_Rezygnuj->click(); });
    EXPECT_FALSE(port.Wprowadz(z));
}

}  // namespace
}  // namespace pelago::app
