/*
 * Builds the small modal forms and answers the program's questions through them. A form is created
 * once and reused: before each exec() the port or the form's own method writes the texts,
 * afterwards it reads the modal result and, when accepted, the fields. The forms that take text
 * catch Enter and Esc in an event filter and turn them into button clicks, so keys and mouse end
 * in the same modal result. The port classes keep plain pointers to the forms, which must outlive
 * them.
 */
#include "pelago/app/dialogi.h"

#include <QEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "common/text/strings.h"

namespace pelago::app {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
bool JestEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// The size is set in pixels, not points, so the text keeps its height beside the fixed pixel
// positions of the forms.
QLabel* Etykieta(QWidget* parent, const char* name, int pikseli)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    QFont f = l->font();
    f.setPixelSize(pikseli);
    l->setFont(f);
    return l;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

TfWprowadz::TfWprowadz(QWidget* parent) : plat::FormaWartosci(false, parent)
{
    // The base constructor has already made the label, the fields and the buttons; only their
    // font, places and tab order are set here. Rows stand 27 pixels apart, so the third label (i =
    // 2) lies at y = 105.
    QFont f = Pytanie->font();
    f.setPixelSize(13);
    Pytanie->setFont(f);
    Pytanie->setGeometry(80, 16, 420, 20);
    for (int i = 0; i < 5; ++i)
        etykiety[i]->setGeometry(80, 51 + 27 * i, 300, 21);
    // Only the first field is watched; in the others Enter and Esc go the dialog's usual way.
    E_dana1->installEventFilter(this);
    // tab order: the five fields, the option, "Wprowadź", "Rezygnuj"
    QWidget* kolejnosc[] = {E_dana1, E_dana2, E_dana3, E_Dana4, E_Dana5, CB_Opcja1, B_Wprowadz, B_Rezygnuj};
    // Each call links one neighbour to the next, so the chain has to be built from the front; the
    // bound i + 1 stops at the last pair.
    for (size_t i = 0; i + 1 < std::size(kolejnosc); ++i)
        setTabOrder(kolejnosc[i], kolejnosc[i + 1]);
    setMinimumSize(300, 150);
    resize(511, 255);
}

void TfWprowadz::resizeEvent(QResizeEvent* e)
{
    // The call goes straight to DialogBazowy, past FormaWartosci, and the places set below are the
    // ones that stand.
    plat::DialogBazowy::resizeEvent(e);
    // Positions are written for the design size 511 x 255 and shifted by the difference: at width
    // 511 the fields start at x = 386, at width 611 at x = 486. The rows keep their distance from
    // the top.
    const int w = width(), h = height();
    // edit fields anchored to the right, the option and the buttons to the bottom
    for (int i = 0; i < 5; ++i)
        pola[i]->setGeometry(w - 511 + 386, 51 + 27 * i, 117, 21);
    CB_Opcja1->setGeometry(80, h - 255 + 193, 300, 17);
    B_Rezygnuj->setGeometry(8, h - 38, 100, 27);
    B_Wprowadz->setGeometry(w - 108, h - 38, 100, 27);
}

void TfWprowadz::UstawPola2(const std::string& pytanie, const std::string& l1,
                            const std::string& l2, const std::string& v1, const std::string& v2)
{
    Pytanie->setText(Q(pytanie));
    L_opis1->setText(Q(l1));
    L_opis2->setText(Q(l2));
    E_dana1->setText(Q(v1));
    E_dana2->setText(Q(v2));
    // Exactly two rows and no option, whatever the previous user of the form had shown.
    PokazPola(2, false);
}

void TfWprowadz::UstawPola3(const std::string& l1, const std::string& l2, const std::string& l3,
                            const std::string& v1, const std::string& v2, const std::string& v3)
{
    // Sets texts only. The question and the number of visible rows stay as they were, so the
    // caller chooses them with PokazPola.
    const std::string* l[3] = {&l1, &l2, &l3};
    const std::string* v[3] = {&v1, &v2, &v3};
    for (int i = 0; i < 3; ++i) {
        etykiety[i]->setText(Q(*l[i]));
        pola[i]->setText(Q(*v[i]));
    }
}

void TfWprowadz::UstawPola4(const std::string& l1, const std::string& l2, const std::string& l3,
                            const std::string& l4, const std::string& v1, const std::string& v2,
                            const std::string& v3, const std::string& v4)
{
    // As with three fields, neither the question nor the visible rows are touched here.
    const std::string* l[4] = {&l1, &l2, &l3, &l4};
    const std::string* v[4] = {&v1, &v2, &v3, &v4};
    for (int i = 0; i < 4; ++i) {
        etykiety[i]->setText(Q(*l[i]));
        pola[i]->setText(Q(*v[i]));
    }
}

bool TfWprowadz::eventFilter(QObject* o, QEvent* e)
{
    if (o == E_dana1 && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (JestEnter(k)) {
            B_Wprowadz->click();
            // Reporting the key as handled keeps the dialog from acting on the same Enter a second
            // time.
            return true;
        }
        if (k == Qt::Key_Escape) {
            B_Rezygnuj->click();
            return true;
        }
    }
    return plat::DialogBazowy::eventFilter(o, e);
}

// ---------------------------------------------------------------------------------------------

TPytanieWprowadz::TPytanieWprowadz(QWidget* parent) : plat::DialogBazowy(parent)
{
    setObjectName("PytanieWprowadz");
    setWindowTitle(QStringLiteral("Zmień nazwę niwelety"));
    Pytanie = Etykieta(this, "Pytanie", 13);
    Pytanie->setAlignment(Qt::AlignCenter);
    CB_Linia = new QComboBox(this);
    CB_Linia->setObjectName("CB_Linia");
    // Must be editable: without it there is no line edit to watch below, and setEditText in
    // Zapytaj would have nothing to write to.
    CB_Linia->setEditable(true);
    CB_Linia->setMinimumWidth(723);
    // Both objects are watched, because in an editable combo box the typing goes to the inner line
    // edit while the box itself can also receive keys.
    CB_Linia->installEventFilter(this);
    if (CB_Linia->lineEdit())
        CB_Linia->lineEdit()->installEventFilter(this);
    B_Tak = Przycisk(QStringLiteral("Tak [Enter]"), plat::mrYes);
    B_Tak->setObjectName("B_Tak");
    B_Nie = Przycisk(QStringLiteral("Nie  [Esc]"), plat::mrNo);
    B_Nie->setObjectName("B_Nie");
    auto* l = new QVBoxLayout(this);
    l->addWidget(Pytanie);
    l->addWidget(CB_Linia);
    l->addLayout(plat::RzadSrodkiem({B_Tak, B_Nie}));
    Domyslny(B_Tak, CB_Linia);
    resize(845, 104);
}

WynikZapytania TPytanieWprowadz::Zapytaj(const std::string& pytanie, const std::string& tekst,
                                         const std::string& tytul)
{
    Pytanie->setText(Q(pytanie));
    CB_Linia->setEditText(Q(tekst));
    // Set on every call, so the caption of the previous question does not stay on the reused
    // window.
    setWindowTitle(tytul.empty() ? QStringLiteral("Zmień nazwę niwelety") : Q(tytul));
    const int r = exec();
    WynikZapytania w;
    // On refusal the returned text stays empty, not the initial one, so the caller has to look at
    // przyjete first.
    w.przyjete = r == plat::mrYes || r == plat::mrOk;
    if (w.przyjete)
        w.tekst = txt::Copy(CB_Linia->currentText().toStdString(), 1, 255);
    return w;
}

WynikZapytania TPytanieWprowadz::ZapytajZListy(const std::string& pytanie, const std::vector<std::string>& lista)
{
    CB_Linia->clear();
    for (const std::string& n : lista)
        CB_Linia->addItem(Q(n));
    // Zapytaj comes after the filling because adding the first item to an empty combo box selects
    // it; its empty text then clears the edit line. The answer is copied out before the second
    // clear(), which would wipe it.
    const WynikZapytania w = Zapytaj(pytanie, "");
    CB_Linia->clear();
    return w;
}

void TPytanieWprowadz::showEvent(QShowEvent* e)
{
    plat::DialogBazowy::showEvent(e);
    // Done on each showing, after the base has placed the focus, so the user can type at once.
    CB_Linia->setFocus();
}

bool TPytanieWprowadz::eventFilter(QObject* o, QEvent* e)
{
    // Keys from any other watched object, and other kinds of event, pass on to the base.
    if ((o == CB_Linia || o == CB_Linia->lineEdit()) && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (JestEnter(k)) {
            B_Tak->click();
            return true;
        }
        if (k == Qt::Key_Escape) {
            B_Nie->click();
            return true;
        }
    }
    return plat::DialogBazowy::eventFilter(o, e);
}

// ---------------------------------------------------------------------------------------------

TPytanieTak::TPytanieTak(QWidget* parent) : plat::DialogBazowy(parent)
{
    setObjectName("PytanieTak");
    setWindowTitle(QStringLiteral("Tarvo. Potwierdzenie."));
    Pytanie = Etykieta(this, "Pytanie", 13);
    Pytanie->setWordWrap(true);
    // The only button gives OK; the box informs and its answer carries no choice.
    B_Tak = Przycisk(QStringLiteral("Tak"), plat::mrOk);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Pytanie);
    l->addLayout(plat::RzadSrodkiem({B_Tak}));
    Domyslny(B_Tak);
    resize(688, 77);
}

TPytanieTakNie::TPytanieTakNie(QWidget* parent) : plat::DialogBazowy(parent)
{
    setObjectName("PytanieTakNie");
    setWindowTitle(QStringLiteral("Tarvo. Pytanie?"));
    Pytanie = Etykieta(this, "Pytanie", 13);
    Pytanie->setWordWrap(true);
    B_Tak = Przycisk(QStringLiteral("Tak"), plat::mrYes);
    B_Nie = Przycisk(QStringLiteral("Nie"), plat::mrNo);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Pytanie);
    l->addLayout(plat::RzadSrodkiem({B_Tak, B_Nie}));
    // every question opens on "Tak", Esc answers as the close box
    Domyslny(B_Tak);
    escZamyka = true;
    resize(679, 78);
}

TPytanieTakNieKasuj::TPytanieTakNieKasuj(QWidget* parent) : plat::DialogBazowy(parent)
{
    setObjectName("PytanieTakNieKasuj");
    setWindowTitle(QStringLiteral("Pytanie?"));
    Pytanie = Etykieta(this, "Pytanie", 13);
    Pytanie->setAlignment(Qt::AlignCenter);
    Pytanie->setWordWrap(true);
    B_Tak = Przycisk(QStringLiteral("Tak"), plat::mrYes);
    B_Nie = Przycisk(QStringLiteral("Nie"), plat::mrNo);
    // "Kasuj" gives Cancel, the same as the close box, and PytanieZapisu in the main window takes
    // it as an order to stop the command, not to drop the model.
    B_Kasuj = Przycisk(QStringLiteral("Kasuj"), plat::mrCancel);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Pytanie);
    l->addLayout(plat::RzadSrodkiem({B_Tak, B_Nie, B_Kasuj}));
    // the save question opens on "Tak", which keeps the model; Esc is "Kasuj"
    Domyslny(B_Tak);
    escZamyka = true;
    resize(688, 75);
}

TFormaOProgramie::TFormaOProgramie(QWidget* parent) : plat::DialogBazowy(parent)
{
    setObjectName("FormaOProgramie");
    setWindowTitle(QStringLiteral("O programie"));
    auto* l = new QVBoxLayout(this);
    // The title is three labels one under another, each made bold on its own.
    for (const char* t : {"Numeryczny ", "Model", "Terenu"}) {
        QLabel* e = Etykieta(this, "", 21);
        QFont f = e->font();
        f.setBold(true);
        e->setFont(f);
        e->setText(QString::fromUtf8(t));
        l->addWidget(e);
    }
    QLabel* wersja = new QLabel(QStringLiteral("Wersja 2.0.0"), this);
    QFont f = wersja->font();
    f.setBold(true);
    wersja->setFont(f);
    l->addWidget(wersja);
    L_Data = new QLabel(this);
    L_Data->setObjectName("L_Data");
    l->addWidget(L_Data);
    l->addWidget(new QLabel(QStringLiteral("Program dla projektantów dróg: model terenu istniejącego i projektowanego."), this));
    powrot = Przycisk(QStringLiteral("Powrót"), plat::mrCancel);
    powrot->setObjectName("powrot");
    l->addLayout(plat::RzadSrodkiem({powrot}));
    Domyslny(powrot);
    resize(372, 264);
}

void TFormaOProgramie::showEvent(QShowEvent* e)
{
    // Written before the base handles the event, so the first painting already has the text.
    L_Data->setText(QStringLiteral("6 luty 2024"));
    plat::DialogBazowy::showEvent(e);
}

// ---------------------------------------------------------------------------------------------

int PortPytanPelago::AskYesNo(std::string_view question, std::string_view caption)
{
    return plat::PytajWFormie(takNie_, takNie_->Pytanie, question, caption);
}

int PortPytanPelago::AskYesNoDefaultNo(std::string_view question, std::string_view caption)
{
    // Same form as AskYesNo, with "Nie" handed over as the button to open on; the form's own
    // default stays "Tak" for the next question.
    return plat::PytajWFormie(takNie_, takNie_->Pytanie, question, caption, takNie_->B_Nie);
}

int PortPytanPelago::AskYesNoCancel(std::string_view question, std::string_view caption)
{
    return plat::PytajWFormie(takNieKasuj_, takNieKasuj_->Pytanie, question, caption);
}

bool PortWartosciPelago::Wprowadz(ZapytanieWartosci& z)
{
    // Between one and five rows are shown: no labels still gives one field, seven labels give
    // five.
    const int n = static_cast<int>(std::clamp<size_t>(z.etykiety.size(), 1, 5));
    f_->PokazPola(n, z.zOpcja);
    f_->Pytanie->setText(Q(z.pytanie));
    for (int i = 0; i < n; ++i) {
        // Rows without a label or a value are emptied, since the form still holds the texts of the
        // question before.
        f_->etykiety[i]->setText(i < static_cast<int>(z.etykiety.size()) ? Q(z.etykiety[i]) : QString());
        f_->pola[i]->setText(i < static_cast<int>(z.wartosci.size()) ? Q(z.wartosci[i]) : QString());
    }
    f_->CB_Opcja1->setText(Q(z.opisOpcji));
    f_->CB_Opcja1->setChecked(z.opcja);
    // A refusal leaves the request exactly as the caller filled it.
    if (f_->exec() != plat::mrOk)
        return false;
    // Sized to the rows shown, so the caller gets n values even when it passed fewer or more.
    z.wartosci.resize(n);
    for (int i = 0; i < n; ++i)
        z.wartosci[i] = f_->pola[i]->text().toStdString();
    // The option is read back only when it was shown; otherwise the caller's value stands.
    if (z.zOpcja)
        z.opcja = f_->CB_Opcja1->isChecked();
    return true;
}

bool PortWartosciPelago::ZapytajTekst(const std::string& pytanie, std::string& tekst, const std::string& tytul)
{
    const WynikZapytania w = p_->Zapytaj(pytanie, tekst, tytul);
    // Overwritten on refusal too, and then with an empty text, so the caller must keep its own
    // copy if it needs the old one.
    tekst = w.tekst;
    return w.przyjete;
}

}  // namespace pelago::app
