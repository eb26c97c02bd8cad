// The base of the small modal forms of both programs, and the report window they share.
// A form opens in the middle of the screen; closing it with its close box gives modal result 2;
// its buttons close it with their modal results. Enter presses the focused button, and Enter and
// Esc close the form only where a program switches them on. A form is made once and shown many
// times, so each showing starts afresh: the focus goes to the form's declared start (else to the
// first widget in tab order) and its declared default button is drawn as the default, whatever
// the user had focused when the form was last closed.
#pragma once

#include <QFont>

#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRect>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class DialogBazowy : public QDialog {
    Q_OBJECT
public:
    explicit DialogBazowy(QWidget* parent = nullptr);
    void reject() override;

    // Enter anywhere in the form closes it with wynikEnter, 1 unless a question says otherwise
    // (not for the report window's pane), Esc with 2. Both off by default.
    bool enterZamyka = false;
    bool escZamyka = false;
    int wynikEnter = 1;

    // A push button that closes the form with the given result (no default button).
    QPushButton* Przycisk(const QString& caption, int result);

    // The button Enter presses when the form opens, drawn as the default button, and the widget
    // that has the focus when the form opens (the button itself when none is given). Where Enter
    // closes the form anywhere (enterZamyka), the mark stays on the button, which must answer as
    // Enter does in the opened form; elsewhere the mark follows the focus among the buttons, as
    // Enter does.
    void Domyslny(QPushButton* przycisk, QWidget* fokus = nullptr);
    QPushButton* PrzyciskDomyslny() const { return domyslny_; }
    QWidget* FokusPoczatkowy() const { return fokus_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // The declared default button and focus put back, as the form had them when first shown.
    void PoczatekPokazu();
    QPushButton* domyslny_ = nullptr;
    QWidget* fokus_ = nullptr;
};

// The value form of both programs ("Wprowadź dane", TfWprowadz): the question Pytanie, five label
// and edit pairs L_opis1..L_opis5 / E_dana1, E_dana2, E_dana3, E_Dana4, E_Dana5 (also as the
// arrays etykiety and pola), the option CB_Opcja1 and the buttons "Wprowadź" (1) and "Rezygnuj"
// (7). Each program lays them out, fills them in its own argument order and says how Enter and
// Esc act.
class FormaWartosci : public DialogBazowy {
    Q_OBJECT
public:
    // stalaWysokosc: PokazPola fixes the form's height (else it only resizes the form).
    explicit FormaWartosci(bool stalaWysokosc, QWidget* parent = nullptr);
    // Pairs 2 to n visible (the first always; n taken within 1..5), the option when `opcja`, the
    // height 175 + 30 for each pair beyond the first, the focus in E_dana1.
    void PokazPola(int n, bool opcja = false);

    QLabel* Pytanie;
    QLabel* L_opis1; QLabel* L_opis2; QLabel* L_opis3; QLabel* L_opis4; QLabel* L_opis5;
    QLineEdit* E_dana1; QLineEdit* E_dana2; QLineEdit* E_dana3; QLineEdit* E_Dana4; QLineEdit* E_Dana5;
    QCheckBox* CB_Opcja1;
    QPushButton* B_Wprowadz;
    QPushButton* B_Rezygnuj;
    QLabel* etykiety[5];
    QLineEdit* pola[5];

private:
    bool stalaWysokosc_;
};

// A row of widgets centred between two stretches (the button rows of the small forms).
QHBoxLayout* RzadSrodkiem(std::initializer_list<QWidget*> widgety);

// A question asked in a program's own question form: the text into `etykieta`, the caption (when
// given) in the form's title for the time of the question; the form's result as the question
// port answers it (1 and 6 yes, 7 no, anything else, the close box too, cancel). With `nie` (the
// form's "Nie", closing it with 7) the form opens on that button for the time of the question,
// and Enter answers no wherever it is pressed.
int PytajWFormie(QDialog* forma, QLabel* etykieta, std::string_view pytanie,
                 std::string_view tytul, QPushButton* nie = nullptr);

// A fixed-pitch font of the given pixel size: Courier New where it is installed, else the
// system's fixed font, so that every character is as wide as the next and the columns of the
// reports and the help lists stay in line.
QFont CzcionkaStalejSzerokosci(int pixelSize);

// Where a window of size `okno` (its frame included) goes so that it leaves `omijany` free and
// stays inside `ekran`: right of it, else left, else below, else above, each beside it at the
// height (width) of its centre as far as the screen allows; where none of these fits, the place
// on the screen among those and the screen's corners that covers least of it and never its
// centre. Returns the top-left corner.
QPoint PolozenieOknaObok(const QRect& ekran, const QSize& okno, const QRect& omijany);

// The report window: a text pane that reports are written into line by line, "Powrót",
// "Kopiuj do schowka" (copies the whole text, then closes when "Zamknij po skopiowaniu" is on)
// and Esc in the pane, which closes it. Courier New, the screen's height less 50 pixels.
class OknoRaportu : public DialogBazowy {
    Q_OBJECT
public:
    explicit OknoRaportu(QWidget* parent = nullptr);
    void Wyczysc();
    void Dodaj(const std::string& line);
    std::vector<std::string> Linie() const;
    void B_KopiujClick();

    QPlainTextEdit* Tekst;
    QCheckBox* CB_Zamknij;
    QPushButton* B_Powrot;
    QPushButton* B_Kopiuj;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    // The row of buttons under the pane, for a program's own buttons.
    QHBoxLayout* RzadPrzyciskow = nullptr;

private:
    int64_t liczbaLinii_ = 0;
};

}  // namespace plat
