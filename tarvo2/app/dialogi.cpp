#include "tarvo2/app/dialogi.h"

#include <QTextCursor>

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QFileDialog>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QVBoxLayout>

#include "common/files/pliki_tekstowe.h"
#include "common/platform/qt/qt_dialogs.h"

namespace tarvo2::app {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

bool JestEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// VCL filter "Opis|*.a;*.b|Wszystkie|*.*" -> Qt filter "Opis (*.a *.b);;Wszystkie (*.*)".
QString FiltrQt(const std::string& filter)
{
    const QStringList parts = Q(filter).split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString pattern = parts[i + 1];
        pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
        out << parts[i] + QStringLiteral(" (") + pattern + QLatin1Char(')');
    }
    return out.join(QStringLiteral(";;"));
}

QString WybranyFiltr(const std::string& filter, int index1)
{
    const QStringList all = FiltrQt(filter).split(QStringLiteral(";;"));
    return index1 >= 1 && index1 <= all.size() ? all[index1 - 1] : QString();
}

QString QV(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

}  // namespace

int PortPytanTarvo::AskYesNo(std::string_view question, std::string_view caption)
{
    return plat::PytajWFormie(takNie_, takNie_->Pytanie, question, caption);
}

int PortPytanTarvo::AskYesNoDefaultNo(std::string_view question, std::string_view caption)
{
    return plat::PytajWFormie(takNie_, takNie_->Pytanie, question, caption, takNie_->B_Nie);
}

int PortPytanTarvo::AskYesNoCancel(std::string_view question, std::string_view caption)
{
    return plat::PytajWFormie(takNieKasuj_, takNieKasuj_->Pytanie, question, caption);
}

void PortPytanTarvo::ShowMessage(std::string_view text, plat::MessageKind kind,
                                 std::string_view caption)
{
    const QString c = caption.empty() ? QStringLiteral("Tarvo2") : QV(caption);
    QWidget* parent = QApplication::activeWindow();
    switch (kind) {
    case plat::MessageKind::Information: QMessageBox::information(parent, c, QV(text)); break;
    case plat::MessageKind::Warning: QMessageBox::warning(parent, c, QV(text)); break;
    case plat::MessageKind::Error: QMessageBox::critical(parent, c, QV(text)); break;
    }
}

bool PortPytanTarvo::AskOpenFile(const plat::FileRequest& r, std::string& path)
{
    QString sel = WybranyFiltr(r.filter, r.filterIndex);
    const QString start = r.fileName.empty() ? Q(r.initialDir) : Q(r.initialDir + r.fileName);
    const QString f = QFileDialog::getOpenFileName(QApplication::activeWindow(), Q(r.title), start,
                                                   FiltrQt(r.filter), &sel);
    if (f.isEmpty())
        return false;
    path = f.toStdString();
    return true;
}

bool PortPytanTarvo::AskSaveFile(const plat::FileRequest& r, std::string& path)
{
    QFileDialog d(QApplication::activeWindow(), Q(r.title), Q(r.initialDir), FiltrQt(r.filter));
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setOption(QFileDialog::DontConfirmOverwrite);
    QString ext = Q(r.defaultExt);
    ext.remove(QStringLiteral("*."));
    if (ext.startsWith(QLatin1Char('.')))
        ext.remove(0, 1);
    d.setDefaultSuffix(ext);
    if (!r.fileName.empty())
        d.selectFile(Q(r.fileName));
    const QString sel = WybranyFiltr(r.filter, r.filterIndex);
    if (!sel.isEmpty())
        d.selectNameFilter(sel);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return false;
    path = d.selectedFiles().front().toStdString();
    return true;
}

bool PortPytanTarvo::AskFolder(std::string_view caption, std::string& folder)
{
    const QString f = QFileDialog::getExistingDirectory(QApplication::activeWindow(), QV(caption),
                                                        Q(folder));
    if (f.isEmpty())
        return false;
    folder = f.toStdString();
    return true;
}

bool PortPytanTarvo::AskColor(plat::TColor& color)
{
    const QColor start(plat::GetRValue(color), plat::GetGValue(color), plat::GetBValue(color));
    const QColor c = QColorDialog::getColor(start, QApplication::activeWindow());
    if (!c.isValid())
        return false;
    color = plat::RGB(c.red(), c.green(), c.blue());
    return true;
}

// ---------------------------------------------------------------------------------------------

DialogTarvo::DialogTarvo(QWidget* parent) : plat::DialogBazowy(parent)
{
    enterZamyka = true;
    escZamyka = true;
}

// ---------------------------------------------------------------------------------------------

TPytanieTakNie::TPytanieTakNie(QWidget* parent) : DialogTarvo(parent)
{
    setObjectName("PytanieTakNie");
    setWindowTitle(QStringLiteral("Tarvo. Pytanie?"));
    Pytanie = new QLabel(this);
    Pytanie->setObjectName("Pytanie");
    Pytanie->setWordWrap(true);
    B_Tak = Przycisk(QStringLiteral("Tak"), mrOk);
    B_Nie = Przycisk(QStringLiteral("Nie"), mrNo);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Pytanie);
    l->addLayout(plat::RzadSrodkiem({B_Tak, B_Nie}));
    Domyslny(B_Tak);
}

TPytanieTakNieKasuj::TPytanieTakNieKasuj(QWidget* parent) : DialogTarvo(parent)
{
    setObjectName("PytanieTakNieKasuj");
    setWindowTitle(QStringLiteral("Tarvo. Pytanie?"));
    Pytanie = new QLabel(this);
    Pytanie->setObjectName("Pytanie");
    Pytanie->setAlignment(Qt::AlignCenter);
    Pytanie->setWordWrap(true);
    B_Tak = Przycisk(QStringLiteral("Tak"), mrOk);
    B_Nie = Przycisk(QStringLiteral("Nie"), mrNo);
    B_Kasuj = Przycisk(QStringLiteral("Kasuj"), mrCancel);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Pytanie);
    l->addLayout(plat::RzadSrodkiem({B_Tak, B_Nie, B_Kasuj}));
    Domyslny(B_Tak);
}

TPytanieWprowadz::TPytanieWprowadz(QWidget* parent) : DialogTarvo(parent)
{
    setObjectName("PytanieWprowadz");
    setWindowTitle(QStringLiteral("Wprowadź"));
    Pytanie = new QLabel(this);
    Pytanie->setObjectName("Pytanie");
    E_opis = new QLineEdit(this);
    E_opis->setObjectName("E_opis");
    B_Wprowadz = Przycisk(QStringLiteral("Wprowadź"), mrOk);
    B_Rezygnuj = Przycisk(QStringLiteral("Rezygnuj"), mrNo);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Pytanie);
    l->addWidget(E_opis);
    l->addLayout(plat::RzadSrodkiem({B_Wprowadz, B_Rezygnuj}));
    Domyslny(B_Wprowadz, E_opis);
}

void TPytanieWprowadz::showEvent(QShowEvent* e)
{
    DialogTarvo::showEvent(e);
    E_opis->setFocus();
}

// ---------------------------------------------------------------------------------------------

TfWprowadz::TfWprowadz(QWidget* parent) : plat::FormaWartosci(true, parent)
{
    enterZamyka = true;
    escZamyka = true;
    auto* grid = new QGridLayout;
    for (int i = 0; i < 5; ++i) {
        grid->addWidget(etykiety[i], i, 0);
        grid->addWidget(pola[i], i, 1);
    }
    CB_Opcja1->hide();
    auto* l = new QVBoxLayout(this);
    l->setSpacing(2);
    l->addWidget(Pytanie);
    l->addLayout(grid);
    l->addWidget(CB_Opcja1);
    l->addStretch();
    l->addLayout(plat::RzadSrodkiem({B_Wprowadz, B_Rezygnuj}));
    resize(360, 175);
}

void TfWprowadz::Ustaw(int i, const std::string& l, const std::string& v)
{
    etykiety[i]->setText(Q(l));
    pola[i]->setText(Q(v));
}

void TfWprowadz::UstawPola2(const std::string& l1, const std::string& v1, const std::string& l2,
                            const std::string& v2)
{
    Ustaw(0, l1, v1);
    Ustaw(1, l2, v2);
}

void TfWprowadz::UstawPola3(const std::string& l1, const std::string& v1, const std::string& l2,
                            const std::string& v2, const std::string& l3, const std::string& v3)
{
    UstawPola2(l1, v1, l2, v2);
    Ustaw(2, l3, v3);
}

void TfWprowadz::UstawPola4(const std::string& l1, const std::string& v1, const std::string& l2,
                            const std::string& v2, const std::string& l3, const std::string& v3,
                            const std::string& l4, const std::string& v4)
{
    UstawPola3(l1, v1, l2, v2, l3, v3);
    Ustaw(3, l4, v4);
}

// ---------------------------------------------------------------------------------------------

TfWCombo::TfWCombo(QWidget* parent) : DialogTarvo(parent)
{
    setObjectName("fWCombo");
    setWindowTitle(QStringLiteral("Wprowadź dane"));
    Pytanie = new QLabel(this);
    Pytanie->setObjectName("Pytanie");
    auto* grid = new QGridLayout;
    QLabel** ls[3] = {&L_opis1, &L_opis2, &L_opis3};
    QComboBox** cs[3] = {&CB_Dana1, &CB_Dana2, &CB_Dana3};
    for (int i = 0; i < 3; ++i) {
        *ls[i] = new QLabel(this);
        (*ls[i])->setObjectName(QStringLiteral("L_opis%1").arg(i + 1));
        *cs[i] = new QComboBox(this);
        (*cs[i])->setObjectName(QStringLiteral("CB_Dana%1").arg(i + 1));
        (*cs[i])->setEditable(true);
        (*cs[i])->setInsertPolicy(QComboBox::NoInsert);
        (*cs[i])->installEventFilter(this);
        (*cs[i])->lineEdit()->installEventFilter(this);
        grid->addWidget(*ls[i], i, 0);
        grid->addWidget(*cs[i], i, 1);
    }
    CB_Opcja1 = new QCheckBox(this);
    CB_Opcja1->setObjectName("CB_Opcja1");
    B_Wprowadz = new QPushButton(QStringLiteral("Wprowadź"), this);
    B_Wprowadz->setAutoDefault(false);
    connect(B_Wprowadz, &QPushButton::clicked, this, [this] { B_WprowadzClick(); });
    B_Rezygnuj = Przycisk(QStringLiteral("Rezygnuj"), mrNo);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Pytanie);
    l->addLayout(grid);
    l->addWidget(CB_Opcja1);
    l->addLayout(plat::RzadSrodkiem({B_Wprowadz, B_Rezygnuj}));
    Domyslny(B_Wprowadz, CB_Dana1);
}

void TfWCombo::B_WprowadzClick()
{
    const QString t = CB_Dana2->currentText();
    if (!t.isEmpty() && CB_Dana2->findText(t, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) {
        CB_Dana2->addItem(t);
        CB_Dana2->setCurrentIndex(CB_Dana2->count() - 1);
    }
    done(mrOk);
}

bool TfWCombo::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (JestEnter(k->key())) {
            B_WprowadzClick();
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            done(mrCancel);
            return true;
        }
    }
    return DialogTarvo::eventFilter(o, e);
}

// ---------------------------------------------------------------------------------------------

TfNotki::TfNotki(QWidget* parent) : DialogTarvo(parent)
{
    setObjectName("fNotki");
    setWindowTitle(QStringLiteral("Notatnik"));
    Tekst = new QPlainTextEdit(this);
    Tekst->setObjectName("Tekst");
    Tekst->installEventFilter(this);
    B_Kontynuacja = Przycisk(QStringLiteral("Kontynuacja"), mrOk);
    B_Zamknij = Przycisk(QStringLiteral("Zamknij (rezygnuj)"), mrNo);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Tekst);
    l->addLayout(plat::RzadSrodkiem({B_Kontynuacja, B_Zamknij}));
    // the notes open in the text, where any key, Enter too, answers "Zamknij (rezygnuj)": the
    // answer that changes nothing
    Domyslny(B_Zamknij, Tekst);
    resize(480, 260);
}

void TfNotki::UstawTekst(const std::vector<std::string>& lines)
{
    Tekst->clear();
    for (const auto& s : lines)
        Tekst->appendPlainText(Q(s));
}

bool TfNotki::eventFilter(QObject* o, QEvent* e)
{
    // any key pressed in the notes ends the dialog as "Zamknij (rezygnuj)"
    if (o == Tekst && e->type() == QEvent::KeyPress) {
        done(mrNo);
        return true;
    }
    return DialogTarvo::eventFilter(o, e);
}

// ---------------------------------------------------------------------------------------------

TOpis::TOpis(QWidget* parent) : plat::OknoRaportu(parent)
{
    enterZamyka = true;
    escZamyka = true;
    B_Notatnik = new QPushButton(QStringLiteral("Pokaż tekst w notatniku"), this);
    B_Notatnik->setAutoDefault(false);
    connect(B_Notatnik, &QPushButton::clicked, this, [this] { B_NotatnikClick(); });
    RzadPrzyciskow->addWidget(B_Notatnik);
    OtworzPlik = [](const std::string& path) { return plat::OpenDocument(path); };
}

void TOpis::B_NotatnikClick()
{
    std::string folder = KatalogRoboczy ? KatalogRoboczy() : std::string();
    if (folder.empty())
        folder = FolderProgramu;
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\')
        folder += '/';
    const std::string path = folder + "Tabela.txt";
    if (!files::ZapiszLinie(path, Linie())) {
        plat::Questions().ShowMessage("Wystąpił problem z dostępem do pliku. Sprawdź czy ścieżka do katalogu "
                       "roboczego (menu Pliki\\Ustawienia Programu) jest prawidłowa!");
        return;
    }
    // the file is written: a viewer that does not start is no fault of the working folder, and
    // the window stays for the text to be copied
    if (!OtworzPlik || !OtworzPlik(path)) {
        plat::Questions().ShowMessage("Nie udało się uruchomić programu do wyświetlenia tekstu. Tekst "
                                      "zapisano w pliku " + path);
        return;
    }
    done(mrOk);
}

// ---------------------------------------------------------------------------------------------

TOProgramie::TOProgramie(QWidget* parent) : DialogTarvo(parent)
{
    setObjectName("OProgramie");
    setWindowTitle(QStringLiteral("Info o programie"));
    auto* tytul = new QLabel(QStringLiteral("Tarvo2"), this);
    QFont f = tytul->font();
    f.setPointSize(f.pointSize() + 8);
    f.setBold(true);
    tytul->setFont(f);
    L_NrWersja = new QLabel(this);
    L_NrWersja->setObjectName("L_NrWersja");
    L_zdnia = new QLabel(this);
    L_zdnia->setObjectName("L_zdnia");
    auto* autorzy = new QLabel(QStringLiteral("Projektowanie dróg: trasa, niweleta, przekroje."), this);
    B_Zamknij = Przycisk(QStringLiteral("Zamknij"), mrOk);
    auto* l = new QVBoxLayout(this);
    l->addWidget(tytul);
    l->addWidget(L_NrWersja);
    l->addWidget(L_zdnia);
    l->addWidget(autorzy);
    l->addLayout(plat::RzadSrodkiem({B_Zamknij}));
    Domyslny(B_Zamknij);
}

void TOProgramie::showEvent(QShowEvent* e)
{
    L_NrWersja->setText(QStringLiteral("Wersja 2.2.0.0"));
    L_zdnia->setText(QStringLiteral("z dn. 14 maj 2024"));
    DialogTarvo::showEvent(e);
}

}  // namespace tarvo2::app
