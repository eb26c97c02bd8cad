/*
 * Runs modal forms that are made once and shown repeatedly, with their own rules for Enter, Esc,
 * focus and the default button in place of QDialog's. A form declares its default button and
 * starting focus ahead of time; each show event applies them anew and centres the window. Buttons,
 * keys and the close box end in done(), whose result exec() returns. The value form and the report
 * window build on this, and the question helper changes the declaration for one exec() and then
 * puts it back. The placement function stands apart and works on rectangles alone.
 */
#include "common/platform/qt/dialog_bazowy.h"

#include <QApplication>
#include <QClipboard>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QScreen>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "common/platform/dialogs.h"
#include "common/platform/qt/pokaz_formy.h"

namespace plat {

DialogBazowy::DialogBazowy(QWidget* parent) : QDialog(parent) { setModal(true); }

// QDialog routes the close box here and would itself finish with Rejected, which is 0; these forms
// report mrCancel instead.
void DialogBazowy::reject() { done(mrCancel); }

// Enter and Esc are settled here and never reach QDialog, which would click its default button or
// reject. With enterZamyka on, an Enter that arrives here closes the form before the focused
// button is even looked at.
void DialogBazowy::keyPressEvent(QKeyEvent* e)
{
    const int k = e->key();
    if (enterZamyka && (k == Qt::Key_Return || k == Qt::Key_Enter)) {
        done(wynikEnter);
        return;
    }
    // With escZamyka off the key is still accepted, so Esc does nothing instead of closing the
    // form through QDialog.
    if (k == Qt::Key_Escape) {
        if (escZamyka)
            done(mrCancel);
        e->accept();
        return;
    }
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        // Enter presses the focused button and nothing else
        if (auto* b = qobject_cast<QPushButton*>(focusWidget()))
            b->click();
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Only records the choice, which takes effect at the next show, so call it before exec(). Both
// widgets must still exist then.
void DialogBazowy::Domyslny(QPushButton* przycisk, QWidget* fokus)
{
    domyslny_ = przycisk;
    fokus_ = fokus;
}

void DialogBazowy::PoczatekPokazu()
{
    if (domyslny_) {
        for (QPushButton* b : findChildren<QPushButton*>()) {
            // findChildren searches the whole tree, so it can also find buttons of dialogs
            // parented to this form; those keep their own marks.
            if (b->window() != this)
                continue;
            // where Enter answers for the whole form, only the declared button is marked; else
            // the mark goes with the focus, as Enter does
            b->setAutoDefault(!enterZamyka);
            if (b != domyslny_)
                b->setDefault(false);
        }
        domyslny_->setDefault(true);
    }
    // The declared widget comes first, then the default button, then the first in tab order; if
    // there is none either, the focus is left alone.
    QWidget* f = fokus_ ? fokus_ : domyslny_;
    if (!f)
        f = PierwszyWKolejnosciFokusu(this);  // where a fresh form would start
    if (f)
        f->setFocus(Qt::OtherFocusReason);
}

// Each show centres the form again, so a position the user dragged it to is not kept. On a 1920 x
// 1080 area at the origin a 400 x 300 form goes to (959 - 199, 539 - 149) = (760, 390).
void DialogBazowy::showEvent(QShowEvent* e)
{
    PoczatekPokazu();
    QDialog::showEvent(e);
    if (QScreen* s = screen()) {
        const QRect g = s->availableGeometry();
        move(g.center() - rect().center());
    }
}

// The form is the button's parent and deletes it. A QPushButton in a dialog is autoDefault by
// itself, so that is turned off here; PoczatekPokazu may turn it on again once a default button is
// declared.
QPushButton* DialogBazowy::Przycisk(const QString& caption, int result)
{
    auto* b = new QPushButton(caption, this);
    b->setAutoDefault(false);
    b->setDefault(false);
    connect(b, &QPushButton::clicked, this, [this, result] { done(result); });
    return b;
}

// The widgets get no layout or positions here; whoever uses the form places them. B_Rezygnuj gives
// mrNo and the close box mrCancel, so a caller can tell them apart.
FormaWartosci::FormaWartosci(bool stalaWysokosc, QWidget* parent)
    : DialogBazowy(parent), stalaWysokosc_(stalaWysokosc)
{
    setObjectName("fWprowadz");
    setWindowTitle(QStringLiteral("Wprowadź dane"));
    Pytanie = new QLabel(this);
    Pytanie->setObjectName("Pytanie");
    const char* ln[5] = {"L_opis1", "L_opis2", "L_opis3", "L_opis4", "L_opis5"};
    const char* en[5] = {"E_dana1", "E_dana2", "E_dana3", "E_Dana4", "E_Dana5"};
    for (int i = 0; i < 5; ++i) {
        etykiety[i] = new QLabel(this);
        etykiety[i]->setObjectName(ln[i]);
        pola[i] = new QLineEdit(this);
        pola[i]->setObjectName(en[i]);
    }
    L_opis1 = etykiety[0]; L_opis2 = etykiety[1]; L_opis3 = etykiety[2]; L_opis4 = etykiety[3];
    L_opis5 = etykiety[4];
    E_dana1 = pola[0]; E_dana2 = pola[1]; E_dana3 = pola[2]; E_Dana4 = pola[3]; E_Dana5 = pola[4];
    CB_Opcja1 = new QCheckBox(this);
    CB_Opcja1->setObjectName("CB_Opcja1");
    B_Wprowadz = Przycisk(QStringLiteral("Wprowadź"), mrOk);
    B_Wprowadz->setObjectName("B_Wprowadz");
    B_Rezygnuj = Przycisk(QStringLiteral("Rezygnuj"), mrNo);
    B_Rezygnuj->setObjectName("B_Rezygnuj");
    Domyslny(B_Wprowadz, E_dana1);
}

// An n out of range is clamped, not refused: 0 shows one pair at height 175, 3 shows three at 175
// + 30 * 2 = 235, 9 shows five at 295. Hidden fields keep their text.
void FormaWartosci::PokazPola(int n, bool opcja)
{
    n = std::clamp(n, 1, 5);
    for (int i = 0; i < 5; ++i) {
        etykiety[i]->setVisible(i < n);
        pola[i]->setVisible(i < n);
    }
    CB_Opcja1->setVisible(opcja);
    const int wysokosc = 175 + 30 * (n - 1);
    if (stalaWysokosc_)
        setFixedHeight(wysokosc);
    else
        resize(width(), wysokosc);
    E_dana1->setFocus();
}

// The layout comes back without a parent: the caller must add it to another layout or set it on a
// widget, which then owns it.
QHBoxLayout* RzadSrodkiem(std::initializer_list<QWidget*> widgety)
{
    auto* r = new QHBoxLayout;
    r->addStretch();
    for (QWidget* w : widgety)
        r->addWidget(w);
    r->addStretch();
    return r;
}

// The form is borrowed for one question: title, default button, focus and Enter result are put
// back after exec(), while the question text stays in the label.
int PytajWFormie(QDialog* forma, QLabel* etykieta, std::string_view pytanie,
                 std::string_view tytul, QPushButton* nie)
{
    auto q = [](std::string_view s) {
        return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
    };
    etykieta->setText(q(pytanie));
    const QString dawny = forma->windowTitle();
    if (!tytul.empty())
        forma->setWindowTitle(q(tytul));
    // Stays null when no `nie` is given or the form is not a DialogBazowy; the form's own default
    // button and Enter result then apply.
    auto* d = nie ? qobject_cast<DialogBazowy*>(forma) : nullptr;
    QPushButton* const domyslny = d ? d->PrzyciskDomyslny() : nullptr;
    QWidget* const fokus = d ? d->FokusPoczatkowy() : nullptr;
    const int wynikEnter = d ? d->wynikEnter : mrOk;
    if (d) {
        d->Domyslny(nie);
        d->wynikEnter = mrNo;
    }
    const int r = forma->exec();
    if (d) {
        d->Domyslny(domyslny, fokus);
        d->wynikEnter = wynikEnter;
    }
    forma->setWindowTitle(dawny);
    return IsYes(r) ? mrYes : (r == mrNo ? mrNo : mrCancel);
}

OknoRaportu::OknoRaportu(QWidget* parent) : DialogBazowy(parent)
{
    setObjectName("Opis");
    setWindowTitle(QStringLiteral("Opis"));
    Tekst = new QPlainTextEdit(this);
    Tekst->setObjectName("Tekst");
    Tekst->setLineWrapMode(QPlainTextEdit::NoWrap);
    Tekst->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Tekst->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The pane has the focus when the window opens, so keys go to it first; the filter sees Esc
    // before the pane does.
    Tekst->installEventFilter(this);
    CB_Zamknij = new QCheckBox(QStringLiteral("Zamknij po skopiowaniu"), this);
    CB_Zamknij->setObjectName("CB_Zamknij");
    CB_Zamknij->setChecked(true);
    B_Powrot = Przycisk(QStringLiteral("Powrót"), mrCancel);
    B_Kopiuj = new QPushButton(QStringLiteral("Kopiuj do schowka"), this);
    B_Kopiuj->setAutoDefault(false);
    connect(B_Kopiuj, &QPushButton::clicked, this, [this] { B_KopiujClick(); });
    auto* l = new QVBoxLayout(this);
    l->addWidget(Tekst);
    RzadPrzyciskow = new QHBoxLayout;
    RzadPrzyciskow->addWidget(B_Powrot);
    RzadPrzyciskow->addWidget(B_Kopiuj);
    RzadPrzyciskow->addWidget(CB_Zamknij);
    RzadPrzyciskow->addStretch();
    l->addLayout(RzadPrzyciskow);
    Domyslny(B_Powrot, Tekst);
    resize(800, 600);
}

void OknoRaportu::Wyczysc()
{
    Tekst->clear();
    liczbaLinii_ = 0;
}

// The count tells an empty first line from no line: after Dodaj("") the document is still empty,
// yet the next line has to start a new block. The isEmpty() test covers text put into Tekst
// directly.
void OknoRaportu::Dodaj(const std::string& line)
{
    QTextCursor c(Tekst->document());
    c.movePosition(QTextCursor::End);
    if (liczbaLinii_ > 0 || !Tekst->document()->isEmpty())
        c.insertBlock();
    c.insertText(QString::fromStdString(line));
    ++liczbaLinii_;
}

std::vector<std::string> OknoRaportu::Linie() const
{
    std::vector<std::string> out;
    const QString all = Tekst->toPlainText();
    // No line counted and no text gives an empty list, while a single added empty line gives a
    // list holding one empty string.
    if (all.isEmpty() && liczbaLinii_ == 0)
        return out;
    for (const QString& s : all.split(QLatin1Char('\n')))
        out.push_back(s.toStdString());
    return out;
}

// Whether the face the font resolves to sets every character in one width: as the font
// database says, or as measured (some monospaced faces are not marked so).
static bool StalaSzerokosc(const QFont& f)
{
    if (QFontInfo(f).fixedPitch())
        return true;
    const QFontMetrics m(f);
    return m.horizontalAdvance(QStringLiteral("iiii")) == m.horizontalAdvance(QStringLiteral("MMMM")) &&
           m.horizontalAdvance(QStringLiteral("....")) == m.horizontalAdvance(QStringLiteral("WWWW"));
}

// Where Courier New is missing Qt substitutes another face, perhaps a proportional one, so the
// resolved font is tested. The size is set again because the system font brings its own.
QFont CzcionkaStalejSzerokosci(int pixelSize)
{
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPixelSize(pixelSize);
    if (!StalaSzerokosc(f)) {
        f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        f.setFixedPitch(true);
        f.setPixelSize(pixelSize);
    }
    return f;
}

// Example: screen 1000 x 800 at the origin, window 300 x 200, region 200 x 100 at (100, 100). The
// region's centre is (199, 149), so y0 is 149 - 100 = 49; the right side, x = 299 + 1 = 300, has
// room, and the result is (300, 49).
QPoint PolozenieOknaObok(const QRect& ekran, const QSize& okno, const QRect& omijany)
{
    const int w = okno.width(), h = okno.height();
    // a coordinate of the window's edge kept inside the screen along one axis
    auto wEkranie = [](int v, int od, int rozmiar, int dlugosc) {
        // For a window larger than the screen the upper limit falls below od; the outer max then
        // wins and keeps the left or top edge on the screen.
        return std::max(od, std::min(v, od + dlugosc - rozmiar));
    };
    const int x0 = wEkranie(omijany.center().x() - w / 2, ekran.left(), w, ekran.width());
    const int y0 = wEkranie(omijany.center().y() - h / 2, ekran.top(), h, ekran.height());
    const QPoint kandydaci[] = {
        {omijany.right() + 1, y0}, {omijany.left() - w, y0},
        {x0, omijany.bottom() + 1}, {x0, omijany.top() - h}};
    for (const QPoint& p : kandydaci) {
        const QRect r(p, okno);
        if (ekran.contains(r) && !r.intersects(omijany))
            return p;
    }
    // no side has room: of those places and the corners, kept on the screen, the one that covers
    // least of the region and never its centre
    const QPoint srodek = omijany.center();
    std::vector<QPoint> miejsca;
    for (const QPoint& p : kandydaci)
        miejsca.push_back({wEkranie(p.x(), ekran.left(), w, ekran.width()),
                           wEkranie(p.y(), ekran.top(), h, ekran.height())});
    for (int x : {ekran.left(), ekran.right() + 1 - w})
        for (int y : {ekran.top(), ekran.bottom() + 1 - h})
            miejsca.push_back({x, y});
    // The bottom-right corner remains the answer when every place would cover the centre, as a
    // window the size of the screen does.
    QPoint najlepsze = miejsca.back();
    long long najmniej = -1;
    for (const QPoint& p : miejsca) {
        const QRect r(p, okno);
        if (r.contains(srodek))
            continue;
        const QRect wspolne = r.intersected(omijany);
        const long long pole = static_cast<long long>(wspolne.width()) * wspolne.height();
        // Strictly less, so among equal areas the earlier place wins: the sides in their order,
        // then the corners.
        if (najmniej < 0 || pole < najmniej) {
            najmniej = pole;
            najlepsze = p;
        }
    }
    return najlepsze;
}

// The height is set before the base class runs, because that centres the window by its current
// size. A screen 1080 pixels high gives 1030.
void OknoRaportu::showEvent(QShowEvent* e)
{
    Tekst->setFont(CzcionkaStalejSzerokosci(12));
    if (QScreen* s = screen())
        resize(width(), std::max(200, s->geometry().height() - 50));
    DialogBazowy::showEvent(e);
}

// Esc in the pane closes the window whatever escZamyka says.
bool OknoRaportu::eventFilter(QObject* o, QEvent* e)
{
    if (o == Tekst && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        done(mrCancel);
        return true;
    }
    return DialogBazowy::eventFilter(o, e);
}

// The selection only shows what was copied and replaces the user's own; the clipboard text is read
// from the whole pane. Closing here gives mrOk, unlike B_Powrot's mrCancel.
void OknoRaportu::B_KopiujClick()
{
    Tekst->selectAll();
    QApplication::clipboard()->setText(Tekst->toPlainText());
    if (CB_Zamknij->isChecked())
        done(mrOk);
}

}  // namespace plat
