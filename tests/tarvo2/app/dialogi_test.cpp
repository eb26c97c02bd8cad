/*
 * Drives the small dialogs of the program through their real modal loops and checks the number
 * each one closes with: 1, 7 or 2 for the buttons and keys tried here. A test builds a form, hands
 * Uruchom an action that clicks or types once the loop is running, and compares what exec()
 * returns. The same form object is shown several times, so state left by one showing meets the
 * next. Tests that expect a message install a scripted port before the form is used and read the
 * recorded texts afterwards.
 */
#include "tarvo2/app/dialogi.h"

#include <QApplication>
#include <QClipboard>
#include <QTimer>

#include "klawisze.h"
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

#include "common/files/pliki_tekstowe.h"

namespace tarvo2::app {
namespace {

// Runs the dialog modally while `act` drives it from inside the loop; returns the modal result.
int Uruchom(QDialog& d, std::function<void()> act)
{
    // The timer has to be set before exec(), which blocks; with a delay of 0 the action runs as
    // soon as the dialog's own loop handles events. The action must close the dialog, or exec()
    // does not return and the test hangs.
    QTimer::singleShot(0, &d, std::move(act));
    return d.exec();
}

TEST(Pytania, ButtonsGiveTheirModalResults)
{
    TPytanieTakNie tn;
    EXPECT_EQ(tn.windowTitle(), "Tarvo. Pytanie?");
    EXPECT_EQ(Uruchom(tn, [&] { tn.B_Tak->click(); }), 1);
    EXPECT_EQ(Uruchom(tn, [&] { tn.B_Nie->click(); }), 7);
    // Both keys are sent to the No button, yet neither gives its 7: Escape answers 2 and Return
    // answers 1, so the key decides and not the button that received it.
    EXPECT_EQ(Uruchom(tn, [&] { test::Klawisz(tn.B_Nie, Qt::Key_Escape); }), 2);
    EXPECT_EQ(Uruchom(tn, [&] { test::Klawisz(tn.B_Nie, Qt::Key_Return); }), 1);

    TPytanieTakNieKasuj tnk;
    EXPECT_EQ(Uruchom(tnk, [&] { tnk.B_Tak->click(); }), 1);
    EXPECT_EQ(Uruchom(tnk, [&] { tnk.B_Nie->click(); }), 7);
    // Delete shares the result 2 with Escape in the form above, so a caller sees the third button
    // as a cancel code.
    EXPECT_EQ(Uruchom(tnk, [&] { tnk.B_Kasuj->click(); }), 2);

    TPytanieWprowadz pw;
    EXPECT_EQ(pw.windowTitle(), "Wprowadź");
    EXPECT_EQ(Uruchom(pw, [&] { pw.E_opis->setText("12,5"); pw.B_Wprowadz->click(); }), 1);
    // Closing only hides the form, so the typed text can still be read from the field after exec()
    // has returned.
    EXPECT_EQ(pw.E_opis->text(), "12,5");
    EXPECT_EQ(Uruchom(pw, [&] { pw.B_Rezygnuj->click(); }), 7);
    EXPECT_EQ(Uruchom(pw, [&] { test::Klawisz(pw.E_opis, Qt::Key_Return); }), 1);
}

TEST(Wprowadz, PokazPolaShowsPairsAndSetsHeight)
{
    TfWprowadz w;
    // A child's isVisible() is false as long as its window is hidden, so without this the checks
    // for visible fields would fail even with the right fields chosen.
    w.show();
    // Each further pair of fields adds 30 to the height: 145 + 30 * n, so 175 for one pair and 295
    // for five.
    const struct { int n; int h; } cases[] = {{1, 175}, {2, 205}, {3, 235}, {4, 265}, {5, 295}};
    for (auto c : cases) {
        w.PokazPola(c.n);
        EXPECT_EQ(w.height(), c.h) << c.n;
        EXPECT_EQ(w.E_dana3->isVisible(), c.n >= 3);
        EXPECT_EQ(w.L_opis5->isVisible(), c.n >= 5);
        EXPECT_FALSE(w.CB_Opcja1->isVisible());
    }
    w.PokazPola(2, true);
    EXPECT_TRUE(w.CB_Opcja1->isVisible());
    w.UstawPola4("a", "1", "b", "2", "c", "3", "d", "4");
    EXPECT_EQ(w.L_opis4->text(), "d");
    EXPECT_EQ(w.E_Dana4->text(), "4");
    // Fills only the first three pairs, replacing "3" in the third field by "9".
    w.UstawPola3("x", "7", "y", "8", "z", "9");
    EXPECT_EQ(w.E_dana3->text(), "9");
    EXPECT_EQ(Uruchom(w, [&] { test::Klawisz(w.E_dana2, Qt::Key_Escape); }), 2);
    EXPECT_EQ(Uruchom(w, [&] { test::Klawisz(w.E_dana2, Qt::Key_Enter); }), 1);
    EXPECT_EQ(Uruchom(w, [&] { w.B_Rezygnuj->click(); }), 7);
}

TEST(WCombo, NewTextOfSecondBoxJoinsItsItemsOnce)
{
    TfWCombo c;
    // The same text is confirmed twice in one form object. The first Return puts "abc" among the
    // items, the second finds it there, so the count stays 1 instead of reaching 2.
    for (int i = 0; i < 2; ++i) {
        const int r = Uruchom(c, [&] {
            c.CB_Dana2->setEditText("abc");
            test::Klawisz(c.CB_Dana2->lineEdit(), Qt::Key_Return);
        });
        EXPECT_EQ(r, 1);
    }
    EXPECT_EQ(c.CB_Dana2->count(), 1);
    EXPECT_EQ(c.CB_Dana2->itemText(0), "abc");
    EXPECT_EQ(Uruchom(c, [&] { c.B_Rezygnuj->click(); }), 7);
}

TEST(Notki, AnyKeyInTheTextClosesAsNo)
{
    TfNotki n;
    n.UstawTekst({"a", "b"});
    EXPECT_EQ(n.Tekst->toPlainText(), "a\nb");
    EXPECT_EQ(Uruchom(n, [&] { test::Klawisz(n.Tekst, Qt::Key_X, Qt::NoModifier, "x"); }), 7);
    EXPECT_EQ(Uruchom(n, [&] { n.B_Kontynuacja->click(); }), 1);
}

TEST(OknoOpisu, CopiesToClipboardAndWritesTabela)
{
    TOpis o;
    o.Dodaj("pierwsza");
    o.Dodaj("druga ł");
    EXPECT_EQ(o.Linie(), (std::vector<std::string>{"pierwsza", "druga ł"}));
    EXPECT_EQ(Uruchom(o, [&] { o.B_Kopiuj->click(); }), 1);
    EXPECT_EQ(QApplication::clipboard()->text(), "pierwsza\ndruga ł");

    const auto dir = std::filesystem::temp_directory_path() / "tarvo2_opis_test";
    std::filesystem::create_directories(dir);
    std::string opened;
    // The folder comes with a closing slash here and without one in the viewer test below; both
    // must lead to Tabela.txt inside the folder.
    o.KatalogRoboczy = [&] { return dir.string() + "/"; };
    // Stands in for the viewer: it keeps the path it was given and returns true, meaning that the
    // viewer started, which lets the form close with 1.
    o.OtworzPlik = [&](const std::string& p) { opened = p; return true; };
    EXPECT_EQ(Uruchom(o, [&] { o.B_Notatnik->click(); }), 1);
    EXPECT_EQ(opened, (dir / "Tabela.txt").string());
    std::vector<std::string> lines;
    ASSERT_TRUE(files::CzytajLinie(opened, lines));
    EXPECT_EQ(lines, o.Linie());
    std::filesystem::remove_all(dir);
}

TEST(OknoOpisu, EmptyLinesAreKeptAlsoAtTheStart)
{
    // As plain text, a window with no lines and one with a single empty line look alike, so the
    // form has to tell them apart: one element after Dodaj(""), none after Wyczysc(). The line
    // added after clearing must not get an empty one in front of it.
    TOpis o;
    o.Dodaj("");
    EXPECT_EQ(o.Linie(), (std::vector<std::string>{""}));
    o.Dodaj("tabela");
    o.Dodaj("");
    EXPECT_EQ(o.Linie(), (std::vector<std::string>{"", "tabela", ""}));
    o.Wyczysc();
    EXPECT_TRUE(o.Linie().empty());
    o.Dodaj("a");
    EXPECT_EQ(o.Linie(), (std::vector<std::string>{"a"}));
}

TEST(OknoOpisu, MissingWorkingFolderKeepsTheWindowAndSaysWhy)
{
    plat::ScriptedQuestionPort port;
    // Declared after the port and so destroyed before it, which keeps the installed port alive for
    // as long as the guard exists.
    plat::QuestionPortGuard g(port);
    TOpis o;
    o.Dodaj("x");
    o.KatalogRoboczy = [] { return std::string("/nie/ma/takiego/katalogu/"); };
    bool stillOpen = false;
    const int r = Uruchom(o, [&] {
        o.B_Notatnik->click();
        // Read between the two clicks, because after exec() the window is hidden whichever button
        // ended it. The second click is what ends the loop, with 2.
        stillOpen = o.isVisible();
        o.B_Powrot->click();
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(r, 2);
    ASSERT_EQ(port.Messages().size(), 1u);
    // rfind with start 0 returns 0 only when the message begins with this sentence; whatever
    // follows it is left open.
    EXPECT_EQ(port.Messages()[0].rfind("Wystąpił problem z dostępem do pliku.", 0), 0u);
}

TEST(OknoOpisu, ViewerThatDoesNotStartIsReportedWithTheWrittenFile)
{
    plat::ScriptedQuestionPort port;
    plat::QuestionPortGuard g(port);
    TOpis o;
    o.Dodaj("x");
    const auto dir = std::filesystem::temp_directory_path() / "tarvo2_opis_przegladarka";
    std::filesystem::create_directories(dir);
    o.KatalogRoboczy = [&] { return dir.string(); };
    // Returning false plays a viewer that fails to start. The file is written before that, so it
    // must remain with its line "x" and the message must name its path.
    o.OtworzPlik = [](const std::string&) { return false; };
    bool stillOpen = false;
    const int r = Uruchom(o, [&] {
        o.B_Notatnik->click();
        stillOpen = o.isVisible();
        o.B_Powrot->click();
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(r, 2);
    const std::string path = (dir / "Tabela.txt").string();
    std::vector<std::string> lines;
    EXPECT_TRUE(files::CzytajLinie(path, lines));
    EXPECT_EQ(lines, (std::vector<std::string>{"x"}));
    ASSERT_EQ(port.Messages().size(), 1u);
    EXPECT_EQ(port.Messages()[0],
              "Nie udało się uruchomić programu do wyświetlenia tekstu. Tekst zapisano w pliku " + path);
    EXPECT_EQ(port.Messages()[0].find("katalogu"), std::string::npos);
    std::filesystem::remove_all(dir);
}

TEST(OProgramie, ShowsVersionAndDate)
{
    TOProgramie o;
    EXPECT_EQ(Uruchom(o, [&] {
                  // The checks are EXPECT and not ASSERT: a failed ASSERT would leave the lambda
                  // before the click, and the dialog would stay open for good.
                  EXPECT_EQ(o.L_NrWersja->text(), "Wersja 2.2.0.0");
                  EXPECT_EQ(o.L_zdnia->text(), "z dn. 14 maj 2024");
                  o.B_Zamknij->click();
              }),
              1);
}

}  // namespace
}  // namespace tarvo2::app

namespace tarvo2::app {
namespace {

// The widget that holds the focus in the form, or one of its parts (an editable combo box).
bool MaFokus(QDialog& d, QWidget* w)
{
    // The form's own focusWidget() remembers the child that has or would get the focus when the
    // window is active, so the answer does not depend on window activation as
    // QApplication::focusWidget() does. It is null when no child was ever given the focus.
    QWidget* f = d.focusWidget();
    return f && (f == w || w->isAncestorOf(f));
}

// Every small form is made once and shown many times. Whatever the user pressed when it closed
// last, the next showing starts with the focus on the form's start and its default button
// marked, and Enter (pressed where the focus is) answers as in a fresh form.
TEST(PonownePokazanie, EachShowingStartsFromTheDeclaredFocusAndDefaultButton)
{
    TPytanieTakNie tn;
    TPytanieTakNieKasuj tnk;
    TPytanieWprowadz pw;
    TfWprowadz w;
    TfWCombo wc;
    TfNotki n;
    n.UstawTekst({"Aktualny teren zostanie usunięty."});
    TOpis o;
    TOProgramie op;
    struct Przypadek {
        const char* nazwa;
        plat::DialogBazowy* forma;
        QPushButton* inny;        // pressed at the first showing (it closes the form)
        QPushButton* domyslny;    // marked as the default at the next one
        QWidget* start;           // holding the focus there
        int enter;                // the answer of Enter pressed there (99: the form stays)
    };
    const Przypadek przypadki[] = {
        {"TPytanieTakNie", &tn, tn.B_Nie, tn.B_Tak, tn.B_Tak, mrOk},
        {"TPytanieTakNieKasuj Nie", &tnk, tnk.B_Nie, tnk.B_Tak, tnk.B_Tak, mrOk},
        {"TPytanieTakNieKasuj Kasuj", &tnk, tnk.B_Kasuj, tnk.B_Tak, tnk.B_Tak, mrOk},
        {"TPytanieWprowadz", &pw, pw.B_Rezygnuj, pw.B_Wprowadz, pw.E_opis, mrOk},
        {"TfWprowadz", &w, w.B_Rezygnuj, w.B_Wprowadz, w.E_dana1, mrOk},
        {"TfWCombo", &wc, wc.B_Rezygnuj, wc.B_Wprowadz, wc.CB_Dana1, mrOk},
        // the notes: Enter in the text answers "Zamknij (rezygnuj)", which changes nothing
        {"TfNotki", &n, n.B_Kontynuacja, n.B_Zamknij, n.Tekst, mrNo},
        {"TOpis", &o, o.B_Powrot, o.B_Powrot, o.Tekst, 99},  // Enter is the text's own
        {"TOProgramie", &op, op.B_Zamknij, op.B_Zamknij, op.B_Zamknij, mrOk},
    };
    // Done before the loop, so that the TfWprowadz row is shown with its starting field E_dana1
    // among the visible ones.
    w.PokazPola(2);
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // the first showing: the user goes to another button and presses it
        Uruchom(*p.forma, [&] {
            // click() does not move the focus by itself; setting it first leaves the form closed
            // with the focus away from its start, which the next showing has to undo.
            p.inny->setFocus();
            p.inny->click();
        });
        bool start = false, znak = false;
        const int r = Uruchom(*p.forma, [&] {
            // Focus and default mark are taken before Return is sent, since the key may close the
            // form.
            start = MaFokus(*p.forma, p.start);
            // Ends true only if the expected button is the default and no other push button of the
            // form is marked as well.
            znak = p.domyslny->isDefault();
            for (QPushButton* b : p.forma->findChildren<QPushButton*>())
                znak = znak && (b == p.domyslny || !b->isDefault());
            test::Klawisz(p.forma->focusWidget(), Qt::Key_Return);
            // A form that keeps Enter for its text, such as TOpis, is still open here and is
            // closed with 99, a value outside the real answers. A form that Enter has closed is no
            // longer visible, so its own result is kept.
            if (p.forma->isVisible())
                p.forma->done(99);
        });
        EXPECT_TRUE(start);
        EXPECT_TRUE(znak);
        EXPECT_EQ(r, p.enter);
    }
    // Esc where the focus is cancels a question, after any earlier answer
    for (plat::DialogBazowy* d : std::initializer_list<plat::DialogBazowy*>{&tn, &tnk}) {
        // Any button serves, as each one in these two questions closes the form; the last one
        // found gives the earlier answer that Escape must not repeat.
        Uruchom(*d, [d] { d->findChildren<QPushButton*>().back()->click(); });
        EXPECT_EQ(Uruchom(*d, [d] { test::Klawisz(d->focusWidget(), Qt::Key_Escape); }), mrCancel);
    }
}

}  // namespace
}  // namespace tarvo2::app
