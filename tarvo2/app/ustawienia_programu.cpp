/*
 * Runs the modal dialog of program settings and links it and the description templates to the main
 * window. Showing the dialog copies the program state into the working copy u_. Handlers that pick
 * folders, fonts or intervals change u_ and apply it at once through Zastosuj, while check boxes,
 * name fields and radio buttons are read only at closing. The template grid is a separate editing
 * copy: its rows reach projekt::Szablony when they are entered, when another template file is
 * chosen or when the dialog closes. The state must therefore be loaded before any handler applies
 * u_.
 */
#include "tarvo2/app/ustawienia_programu.h"

#include <QGridLayout>
#include <algorithm>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>
#include <filesystem>

#include "common/files/pliki_tekstowe.h"
#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/app/formularze.h"
#include "tarvo2/app/master.h"
#include "tarvo2/app/rdzen.h"
#include "tarvo2/core/ustawienia_stan.h"
#include "tarvo2/profile/polecenia_n.h"
#include "tarvo2/project/szablony.h"
#include "tarvo2/core/folder_dialogu.h"

namespace tarvo2::app {

namespace {

// Qt reads and writes std::string as UTF-8, so Polish letters in paths and names survive the round
// trip through labels and edit fields.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// Folders are kept with a closing slash because file names are simply appended to them:
// "C:/robocze" becomes "C:/robocze/", which gives "C:/robocze/schowekPP.ppr". An empty path stays
// empty, since a lone slash would mean the root folder. A backslash at the end counts as a
// separator too.
std::string ZUkosnikiem(std::string f)
{
    if (!f.empty() && f.back() != '/' && f.back() != '\\')
        f += '/';
    return f;
}

// A message box for remarks on what was just clicked; an empty text opens no box. Results of
// template file operations go through m_.Komunikat instead.
void Komunikat(const std::string& s)
{
    if (!s.empty())
        plat::Questions().ShowMessage(s, plat::MessageKind::Information, "Tarvo");
}

}  // namespace

// Builds the four tabs first, connects the signals next and loads the values last. The order
// matters: a combo box takes its first item as current when it is filled, so a handler connected
// earlier would apply a u_ that has not yet been read from the program state.
TfUProgramu::TfUProgramu(TMaster& m, QWidget* parent) : DialogTarvo(parent), m_(m)
{
    setWindowTitle(QStringLiteral("Ustawienia programu"));
    setObjectName(QStringLiteral("fUProgramu"));
    auto* glowny = new QVBoxLayout(this);
    PC_Strony = new QTabWidget(this);
    glowny->addWidget(PC_Strony);

    // "Ustawienia"
    auto* s1 = new QWidget;
    auto* l1 = new QGridLayout(s1);
    auto* gTab = new QGroupBox(QStringLiteral("Tabele"));
    auto* lTab = new QGridLayout(gTab);
    lTab->addWidget(new QLabel(QStringLiteral("Rozmiar czcionki w tabelach  ...........")), 0, 0);
    CB_hFontGlobal = new QComboBox;
    CB_hFontGlobal->setEditable(true);
    for (int v : {8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 32, 36})
        CB_hFontGlobal->addItem(QString::number(v));
    lTab->addWidget(CB_hFontGlobal, 0, 1);
    SG_Przyklad = new plat::StringGrid;
    SG_Przyklad->SetColCount(3);
    SG_Przyklad->SetRowCount(2);
    SG_Przyklad->SetFixedCols(0);
    SG_Przyklad->SetFixedRows(0);
    // Each entry is column, row, text: {2, 0, "1.12"} lands in the third column of the first row.
    for (auto [c, r, t] : {std::tuple{0, 0, "1"}, {1, 0, "2"}, {2, 0, "1.12"}, {0, 1, "3.45"},
                           {1, 1, "abcd"}, {2, 1, "ABDC"}})
        SG_Przyklad->SetCells(c, r, t);
    lTab->addWidget(SG_Przyklad, 1, 0, 1, 2);
    lTab->addWidget(new QLabel(QStringLiteral("Dodatkowe poszerzenie tabel")), 2, 0);
    SB_dxTabGlobal = new QScrollBar(Qt::Horizontal);
    SB_dxTabGlobal->setRange(0, kMaksPoszerzeniaTabel);
    lTab->addWidget(SB_dxTabGlobal, 2, 1);
    L_dxTabGlobal = new QLabel(QStringLiteral("0"));
    lTab->addWidget(L_dxTabGlobal, 2, 2);
    lTab->addWidget(new QLabel(QStringLiteral("pkt.")), 2, 3);
    l1->addWidget(gTab, 0, 0, 1, 2);
    for (int i = 0; i < 5; ++i) {
        // The loop index is captured by value in the click handler, so each button keeps its own
        // slot 0 to 4, while the caption counts from 1 to 5.
        B_PlikUst[static_cast<size_t>(i)] =
            new QPushButton(QStringLiteral("Wskaż %1 plik *.ust").arg(i + 1));
        L_PlikUst[static_cast<size_t>(i)] = new QLabel;
        l1->addWidget(B_PlikUst[static_cast<size_t>(i)], i + 1, 0);
        l1->addWidget(L_PlikUst[static_cast<size_t>(i)], i + 1, 1);
        connect(B_PlikUst[static_cast<size_t>(i)], &QPushButton::clicked, this,
                [this, i] { B_PlikUstClick(i); });
    }
    PC_Strony->addTab(s1, QStringLiteral("Ustawienia"));

    // "Automatyczny zapis"
    auto* s2 = new QWidget;
    auto* l2 = new QGridLayout(s2);
    CB_AutoZapis = new QCheckBox(QStringLiteral("AutoZapis"));
    l2->addWidget(CB_AutoZapis, 0, 0);
    l2->addWidget(new QLabel(QStringLiteral("Zapisuj co ........ [min]")), 1, 0);
    CB_AutoZapisInterwal = new QComboBox;
    CB_AutoZapisInterwal->setEditable(true);
    for (int v : {1, 2, 5, 10, 15, 20, 30, 60, 120, 180})
        CB_AutoZapisInterwal->addItem(QString::number(v));
    l2->addWidget(CB_AutoZapisInterwal, 1, 1);
    l2->addWidget(new QLabel(QStringLiteral("Katalog roboczy zapisu ................")), 2, 0);
    L_Dir = new QLabel;
    l2->addWidget(L_Dir, 3, 0, 1, 2);
    B_WskazKatalog = new QPushButton(QStringLiteral("Wskaż katalog"));
    B_DodajPodkatalog = new QPushButton(QStringLiteral("Dodaj podkatalog"));
    l2->addWidget(B_WskazKatalog, 4, 0);
    l2->addWidget(B_DodajPodkatalog, 4, 1);
    l2->setRowStretch(5, 1);
    PC_Strony->addTab(s2, QStringLiteral("Automatyczny zapis"));

    // "Szablony opisów"
    auto* s3 = new QWidget;
    auto* l3 = new QVBoxLayout(s3);
    L_PlikSzablon = new QLabel;
    l3->addWidget(L_PlikSzablon);
    SG_Szablony = new plat::StringGrid;
    SG_Szablony->SetEditing(true);
    plat::StringTable t;
    // The templates are taken from memory, not from the file; PolaczUstawieniaProgramu has read
    // them at start.
    projekt::SzablonyNaSiatke(t);
    SG_Szablony->FromTable(t);
    l3->addWidget(SG_Szablony, 1);
    auto* przyciski = new QHBoxLayout;
    B_Nowy = new QPushButton(QStringLiteral("Nowy"));
    B_WskazPlik = new QPushButton(QStringLiteral("Wskaż plik szablonów"));
    B_Wprowadz = new QPushButton(QStringLiteral("Wprowadź"));
    B_WstawWiersz = new QPushButton(QStringLiteral("Wstaw wiersz"));
    B_UsunWiersz = new QPushButton(QStringLiteral("Usuń wiersz"));
    for (QPushButton* b : {B_Nowy, B_WskazPlik, B_Wprowadz, B_WstawWiersz, B_UsunWiersz})
        przyciski->addWidget(b);
    l3->addLayout(przyciski);
    B_WstawWiersz->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    B_UsunWiersz->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    PC_Strony->addTab(s3, QStringLiteral("Szablony opisów"));

    // "Eksport"
    auto* s4 = new QWidget;
    auto* l4 = new QVBoxLayout(s4);
    auto* gNaz = new QGroupBox(QStringLiteral("Nazwy plików"));
    auto* lNaz = new QGridLayout(gNaz);
    RB_NazwyAuto = new QRadioButton(QStringLiteral("Automatycznie, czyli"));
    RB_NazwyReczne = new QRadioButton(QStringLiteral("Ręcznie, czyli"));
    auto* grNaz = new QButtonGroup(this);
    grNaz->addButton(RB_NazwyAuto);
    grNaz->addButton(RB_NazwyReczne);
    lNaz->addWidget(RB_NazwyAuto, 0, 0, 1, 4);
    lNaz->addWidget(new QLabel(QStringLiteral(
                        "Niweleta    ......   nazwapliku+\"_Niw\".dxf\n"
                        "Przekroje   ......   nazwapliku+\"_PPNiw\".dxf  (+ niweleta)\n"
                        "Trasa    ..........   nazwapliku+\"_Trasa\".dxf")),
                    1, 0, 1, 4);
    lNaz->addWidget(RB_NazwyReczne, 2, 0, 1, 4);
    CB_NpN = new QCheckBox(QStringLiteral("nazwapliku+"));
    CB_NpP = new QCheckBox(QStringLiteral("nazwapliku+"));
    CB_NpT = new QCheckBox(QStringLiteral("nazwapliku+"));
    E_NazN = new QLineEdit;
    E_NazP = new QLineEdit;
    E_NazT = new QLineEdit;
    // Rows 0 to 2 of the layout hold the two radio buttons and the description of automatic names,
    // so the three lines of manual names take rows 3, 4 and 5.
    int w = 3;
    for (auto [napis, cb, e] : {std::tuple{"Niweleta  ... ", CB_NpN, E_NazN},
                                {"Przekroje ...", CB_NpP, E_NazP}, {"Trasa ...", CB_NpT, E_NazT}}) {
        lNaz->addWidget(new QLabel(QString::fromUtf8(napis)), w, 0);
        lNaz->addWidget(cb, w, 1);
        lNaz->addWidget(e, w, 2);
        lNaz->addWidget(new QLabel(QStringLiteral(".dxf")), w, 3);
        ++w;
    }
    l4->addWidget(gNaz);
    auto* gKat = new QGroupBox(QStringLiteral("Katalog"));
    auto* lKat = new QGridLayout(gKat);
    RB_DirAuto = new QRadioButton(QStringLiteral("Automatycznie (katalog projektu)"));
    RB_DirWskaz = new QRadioButton(QStringLiteral("Wskazanie"));
    auto* grKat = new QButtonGroup(this);
    grKat->addButton(RB_DirAuto);
    grKat->addButton(RB_DirWskaz);
    lKat->addWidget(RB_DirAuto, 0, 0);
    lKat->addWidget(RB_DirWskaz, 0, 1);
    L_DirDxfTytul = new QLabel(QStringLiteral("Katalog roboczy zapisu  dxf"));
    L_DirDxf = new QLabel;
    B_WskazDxf = new QPushButton(QStringLiteral("Wskaż katalog"));
    lKat->addWidget(L_DirDxfTytul, 1, 0);
    lKat->addWidget(B_WskazDxf, 1, 1);
    lKat->addWidget(L_DirDxf, 2, 0, 1, 2);
    l4->addWidget(gKat);
    auto* gImp = new QGroupBox(QStringLiteral("Import trasa"));
    auto* lImp = new QHBoxLayout(gImp);
    lImp->addWidget(new QLabel(QStringLiteral("Nazwa warstwy")));
    E_NazImTrasa = new QLineEdit;
    lImp->addWidget(E_NazImTrasa);
    l4->addWidget(gImp);
    l4->addStretch(1);
    PC_Strony->addTab(s4, QStringLiteral("Eksport"));

    B_Zamknij = new QPushButton(QStringLiteral("Zamknij"));
    glowny->addWidget(B_Zamknij, 0, Qt::AlignRight);

    connect(CB_AutoZapisInterwal, &QComboBox::currentTextChanged, this,
            [this] { CB_AutoZapisInterwalChange(); });
    connect(CB_hFontGlobal, &QComboBox::currentTextChanged, this, [this] { CB_hFontGlobalChange(); });
    connect(SB_dxTabGlobal, &QScrollBar::valueChanged, this, [this] { SB_dxTabGlobalChange(); });
    connect(B_WskazKatalog, &QPushButton::clicked, this, [this] { B_WskazKatalogClick(); });
    connect(B_DodajPodkatalog, &QPushButton::clicked, this, [this] { B_DodajPodkatalogClick(); });
    connect(B_Nowy, &QPushButton::clicked, this, [this] { B_NowyClick(); });
    connect(B_WskazPlik, &QPushButton::clicked, this, [this] { B_WskazPlikClick(); });
    connect(B_Wprowadz, &QPushButton::clicked, this, [this] { B_WprowadzClick(); });
    connect(B_WstawWiersz, &QPushButton::clicked, this, [this] { WstawWierszClick(); });
    connect(B_UsunWiersz, &QPushButton::clicked, this, [this] { UsunWierszClick(); });
    connect(B_WskazDxf, &QPushButton::clicked, this, [this] { B_WskazDxfClick(); });
    // One connection covers both choices: the buttons exclude each other, so picking either one
    // toggles RB_DirAuto.
    connect(RB_DirAuto, &QRadioButton::toggled, this, [this] { KatalogDxfWidoczny(); });
    connect(B_Zamknij, &QPushButton::clicked, this, [this] { accept(); });
    // however the dialog closes, it takes the grid and the controls read at closing
    connect(this, &QDialog::finished, this, [this] { FormClose(); });
    FormShow();
}

void TfUProgramu::PokazFolder(QLabel* l, const std::string& folder) { l->setText(Q(folder)); }

// Writes u_ to the program state and to the main window's copy. UstawUstawienia is also meant for
// loading settings, so it restarts the autosave clock, points the working file into Dir and
// switches default DXF names on. Those values are saved before the call and put back after it;
// without that, moving the scroll bar would postpone the next autosave.
void TfUProgramu::Zastosuj()
{
    const uint8_t nazwaAuto = wldxf.NazwyDomyslne;
    const double czas = az.CzasOstatniegoZapisu, data = az.DataOstatniegoZapisu;
    const std::string roboczy = az.PlikRoboczy;
    // Must be worked out before UstawUstawienia replaces az.Dir. With Dir "C:/a/" and the working
    // file "C:/a/schowekPP.ppr" it is true, and after a change to "C:/b/" the file follows to
    // "C:/b/schowekPP.ppr". A file at any other path gets its old path back.
    const bool ten = roboczy == az.Dir + "schowekPP.ppr";
    rdzen::UstawUstawienia(u_);
    // the dialog's changes leave the autosave timing and a reading file pointed elsewhere alone
    az.CzasOstatniegoZapisu = czas;
    az.DataOstatniegoZapisu = data;
    if (!ten)
        az.PlikRoboczy = roboczy;
    // u_ has no counterpart of this flag and UstawUstawienia sets it to 1, so manual naming would
    // be lost on every change without this line.
    wldxf.NazwyDomyslne = nazwaAuto;
    m_.Ustawienia = u_;
}

void TfUProgramu::FormShow()
{
    // Everything below shows u_, and later Zastosuj writes the whole of u_ back, so it has to
    // start from the current state.
    rdzen::PobierzUstawienia(u_);
    // Setting these three controls would otherwise run their change handlers, which write to the
    // program state and refresh the table fonts, although the user has changed nothing.
    const QSignalBlocker b1(CB_hFontGlobal), b2(SB_dxTabGlobal), b3(CB_AutoZapisInterwal);
    CB_hFontGlobal->setCurrentText(QString::number(u_.hFontGlobal));
    SB_dxTabGlobal->setValue(u_.dxTabGlobal);
    L_dxTabGlobal->setText(QString::number(u_.dxTabGlobal));
    for (size_t i = 0; i < 5; ++i)
        L_PlikUst[i]->setText(Q(u_.PlikUst[i]));
    CB_AutoZapis->setChecked(u_.wlacz);
    // The box is editable, so an interval missing from its list, such as 7 minutes, is shown as
    // well.
    CB_AutoZapisInterwal->setCurrentText(QString::number(projekt::InterwalNaMinuty(u_.dtime)));
    PokazFolder(L_Dir, u_.Dir);
    L_PlikSzablon->setText(Q(u_.PlikSzablon));
    plat::StringTable t = SG_Szablony->ToTable();
    projekt::SzablonyNaSiatke(t);
    SG_Szablony->FromTable(t);
    SG_Szablony->SetColWidths(0, 30);
    SG_Szablony->SetColWidths(1, 40);
    // The text column gives up width as the tables are widened: a setting of 0 gives 420, 100
    // gives 220, and from 170 upwards it stays at 80.
    SG_Szablony->SetColWidths(2, std::max(40, 210 - u_.dxTabGlobal) * 2);
    SG_Szablony->SetColWidths(3, 55);
    (wldxf.NazwyDomyslne ? RB_NazwyAuto : RB_NazwyReczne)->setChecked(true);
    CB_NpN->setChecked(u_.NpN);
    CB_NpP->setChecked(u_.NpP);
    CB_NpT->setChecked(u_.NpT);
    E_NazN->setText(Q(u_.NazN));
    E_NazP->setText(Q(u_.NazP));
    E_NazT->setText(Q(u_.NazT));
    (u_.dirAuto ? RB_DirAuto : RB_DirWskaz)->setChecked(true);
    PokazFolder(L_DirDxf, u_.DirDxf);
    E_NazImTrasa->setText(Q(u_.NazImTrasa));
    // Called directly because RB_DirAuto sends no toggled signal when its state does not change,
    // as when a new dialog opens with a chosen folder.
    KatalogDxfWidoczny();
}

// Runs on QDialog::finished, so closing by the window's cross applies the changes just as the
// button does; there is no way to cancel. Template rows still being edited in the grid are entered
// here as well.
void TfUProgramu::FormClose()
{
    plat::StringTable t = SG_Szablony->ToTable();
    projekt::SiatkaNaSzablony(t);
    SG_Szablony->FromTable(t);
    u_.dirAuto = RB_DirAuto->isChecked();
    // The label serves as the store of the folder and keeps its text while hidden, so a chosen
    // folder is not lost when the automatic one is selected.
    u_.DirDxf = S(L_DirDxf->text());
    u_.NazN = S(E_NazN->text());
    u_.NazP = S(E_NazP->text());
    u_.NazT = S(E_NazT->text());
    u_.NpN = CB_NpN->isChecked();
    u_.NpP = CB_NpP->isChecked();
    u_.NpT = CB_NpT->isChecked();
    u_.NazImTrasa = S(E_NazImTrasa->text());
    u_.wlacz = CB_AutoZapis->isChecked();
    Zastosuj();
    // Has to follow Zastosuj, which puts back the value the flag had before the call.
    wldxf.NazwyDomyslne = RB_NazwyAuto->isChecked() ? 1 : 0;
    m_.UstawCzcionkiTabel();
}

// Takes effect while the user types. The AutoZapis check box does not: u_.wlacz keeps its loaded
// value until FormClose.
void TfUProgramu::CB_AutoZapisInterwalChange()
{
    u_.dtime = projekt::TekstNaInterwal(S(CB_AutoZapisInterwal->currentText()));
    Zastosuj();
}

// Runs on every keystroke. Text that is not a number counts as 14, and the result is held between
// kMinCzcionkiTabel and kMaksCzcionkiTabel. The typed text itself is left alone, so a passing "1"
// on the way to "16" does not disturb typing.
void TfUProgramu::CB_hFontGlobalChange()
{
    u_.hFontGlobal = std::clamp(txt::StrToIntDef(S(CB_hFontGlobal->currentText()), 14),
                                kMinCzcionkiTabel, kMaksCzcionkiTabel);
    QFont f = SG_Przyklad->font();
    f.setPixelSize(u_.hFontGlobal);
    SG_Przyklad->setFont(f);
    // Sample cells grow with the font: size 14 gives rows of 22 and columns of 22 * 3.2 = 70.4,
    // rounded to 70.
    SG_Przyklad->SetDefaultRowHeight(u_.hFontGlobal + 8);
    for (int c = 0; c < 3; ++c)
        SG_Przyklad->SetColWidths(c, static_cast<int32_t>(std::lround((u_.hFontGlobal + 8) * 3.2)));
    Zastosuj();
    m_.UstawCzcionkiTabel();
}

// Uses the same column formula as FormShow; the two must be changed together or the grid will jump
// when the dialog is next opened.
void TfUProgramu::SB_dxTabGlobalChange()
{
    u_.dxTabGlobal = SB_dxTabGlobal->value();
    L_dxTabGlobal->setText(QString::number(u_.dxTabGlobal));
    SG_Szablony->SetColWidths(2, std::max(40, 210 - u_.dxTabGlobal) * 2);
    Zastosuj();
    m_.UstawCzcionkiTabel();
}

// Cancelling or returning an empty path leaves the folder and the state untouched.
void TfUProgramu::B_WskazKatalogClick()
{
    std::string f = FolderDialogu(u_.Dir);
    if (!plat::Questions().AskFolder("Wskaż katalog", f) || f.empty())
        return;
    u_.Dir = ZUkosnikiem(f);
    PokazFolder(L_Dir, u_.Dir);
    Zastosuj();
}

// Creates one folder level below u_.Dir and makes it the new autosave folder: "C:/r/" with the
// name "kopie" becomes "C:/r/kopie/". The name is appended directly, so u_.Dir must already end
// with a slash. Nothing happens when the shared input form does not exist.
void TfUProgramu::B_DodajPodkatalogClick()
{
    if (!PytanieWprowadz)
        return;
    PytanieWprowadz->Pytanie->setText(QStringLiteral("Wprowadź nazwę podkatalogu."));
    PytanieWprowadz->E_opis->clear();
    if (!plat::IsYes(PytanieWprowadz->exec()))
        return;
    const std::string nazwa = S(PytanieWprowadz->E_opis->text());
    if (nazwa.empty()) {
        Komunikat("Brak nazwy podkatalogu!");
        return;
    }
    std::error_code ec;
    // Separators and the names "." and ".." are refused because they would lead somewhere other
    // than a direct subfolder.
    const bool zla = nazwa.find_first_of("/\\:*?\"<>|") != std::string::npos || nazwa == "." ||
                     nazwa == "..";
    // create_directory returns false without an error code when the folder already exists, so the
    // result is tested as well as ec. The overload with ec reports failures without throwing.
    if (zla || !std::filesystem::create_directory(u_.Dir + nazwa, ec) || ec) {
        Komunikat("Nieprawidłowa nazwa podkatalogu lub podkatalog już istnieje!");
        return;
    }
    u_.Dir = u_.Dir + nazwa + "/";
    PokazFolder(L_Dir, u_.Dir);
    Zastosuj();
}

// n is the slot from 0 to 4 and indexes the array unchecked. The label shows the stored path,
// after txt::Cut, rather than the one returned by the file dialog.
void TfUProgramu::B_PlikUstClick(int n)
{
    plat::FileRequest r;
    r.filter = "Pliki ustawień|*.ust";
    r.defaultExt = "ust";
    r.initialDir = FolderDialogu(u_.PlikUst[static_cast<size_t>(n)]);
    std::string p;
    if (!plat::Questions().AskOpenFile(r, p) || p.empty())
        return;
    u_.PlikUst[static_cast<size_t>(n)] = txt::Cut(p, 255);
    L_PlikUst[static_cast<size_t>(n)]->setText(Q(u_.PlikUst[static_cast<size_t>(n)]));
    Zastosuj();
}

// Enters the grid into the templates in memory and loads the resulting table back; no file is
// written here.
void TfUProgramu::B_WprowadzClick()
{
    plat::StringTable t = SG_Szablony->ToTable();
    projekt::SiatkaNaSzablony(t);
    SG_Szablony->FromTable(t);
}

// Starts an empty template list in a new file. The current grid is first entered and saved to the
// file it came from, because the list is cleared afterwards. All questions come before the first
// change, so cancelling leaves everything as it was.
void TfUProgramu::B_NowyClick()
{
    plat::FileRequest r;
    r.filter = "Szablony TARVO2|*.sbl";
    r.defaultExt = "sbl";
    r.initialDir = FolderDialogu(u_.PlikSzablon);
    std::string p;
    if (!plat::Questions().AskSaveFile(r, p) || p.empty())
        return;
    if (files::PlikIstnieje(p) &&
        !plat::IsYes(plat::Questions().AskYesNo("Plik " + p + " istnieje. NADPISAĆ?", "Tarvo")))
        return;
    std::string k;
    B_WprowadzClick();
    if (!projekt::PlikWczytanychSzablonow.empty())
        projekt::ZapiszSzablony(projekt::PlikWczytanychSzablonow, k);
    u_.PlikSzablon = p;
    L_PlikSzablon->setText(Q(p));
    projekt::Szablony.clear();
    // The grid has to be reloaded after clearing, since FormClose enters its rows into the
    // templates and would bring the old ones back.
    plat::StringTable t = SG_Szablony->ToTable();
    projekt::SzablonyNaSiatke(t);
    SG_Szablony->FromTable(t);
    projekt::ZapiszSzablony(p, k);
    // From here on the new file counts as the source of the templates, so the next switch of files
    // saves to it.
    projekt::PlikWczytanychSzablonow = p;
    Zastosuj();
    m_.Komunikat(k);
}

// Switches to another template file. The open one is saved first, but only if it still exists, so
// a deleted file is not created again. Picking the file already in use saves the edits and then
// reads them back.
void TfUProgramu::B_WskazPlikClick()
{
    plat::FileRequest r;
    r.filter = "Szablony Tarvo2|*.sbl|Wszystkie pliki|*.*";
    r.defaultExt = "sbl";
    r.initialDir = FolderDialogu(u_.PlikSzablon);
    std::string p;
    if (!plat::Questions().AskOpenFile(r, p) || p.empty())
        return;
    std::string k;
    if (!projekt::PlikWczytanychSzablonow.empty() &&
        files::PlikIstnieje(projekt::PlikWczytanychSzablonow)) {
        B_WprowadzClick();
        projekt::ZapiszSzablony(projekt::PlikWczytanychSzablonow, k);
    }
    if (files::PlikIstnieje(p)) {
        m_.Komunikat(projekt::WczytajSzablony(p));
    } else {
        // the templates in memory go into the new file
        projekt::ZapiszSzablony(p, k);
        projekt::PlikWczytanychSzablonow = p;
        m_.Komunikat("Utworzono nowy plik szablonów: " + p + "  (skopiowano aktualne zapisy).");
    }
    // Needed in both branches: the grid must match the templates now in memory, or closing the
    // dialog would enter the previous rows over them.
    plat::StringTable t = SG_Szablony->ToTable();
    projekt::SzablonyNaSiatke(t);
    SG_Szablony->FromTable(t);
    u_.PlikSzablon = p;
    L_PlikSzablon->setText(Q(p));
    Zastosuj();
}

// Changes only the grid; the templates in memory follow on B_WprowadzClick, a change of file or
// closing. When the current row is refused, the grid is not reloaded.
void TfUProgramu::WstawWierszClick()
{
    plat::StringTable t = SG_Szablony->ToTable();
    if (!projekt::WstawWierszSzablonu(t, SG_Szablony->Row())) {
        Komunikat("Wskaż wiersz.");
        return;
    }
    SG_Szablony->FromTable(t);
}

// Row 0 cannot be deleted, nor can anything when no row is selected. Only a row with text in
// column 2 asks for confirmation; an empty one goes at once. As with inserting, only the grid
// changes here.
void TfUProgramu::UsunWierszClick()
{
    const int32_t r = SG_Szablony->Row();
    if (r < 1 || r >= SG_Szablony->RowCount()) {
        Komunikat("Wskaż wiersz.");
        return;
    }
    const std::string tekst = SG_Szablony->Cells(2, r);
    if (!tekst.empty() &&
        !plat::IsYes(plat::Questions().AskYesNo("Potwierdź usunięcie  tekst =" + tekst, "Tarvo")))
        return;
    plat::StringTable t = SG_Szablony->ToTable();
    projekt::UsunWierszSzablonu(t, r);
    SG_Szablony->FromTable(t);
}

void TfUProgramu::B_WskazDxfClick()
{
    std::string f = FolderDialogu(u_.DirDxf);
    if (!plat::Questions().AskFolder("Wskaż katalog", f) || f.empty())
        return;
    u_.DirDxf = ZUkosnikiem(f);
    PokazFolder(L_DirDxf, u_.DirDxf);
    Zastosuj();
}

// The folder controls matter only when the DXF folder is chosen by hand, so they are hidden for
// the project's own folder.
void TfUProgramu::KatalogDxfWidoczny()
{
    const bool w = RB_DirWskaz->isChecked();
    L_DirDxfTytul->setVisible(w);
    L_DirDxf->setVisible(w);
    B_WskazDxf->setVisible(w);
}

// exec returns only after finished has been sent, so FormClose has applied the settings before the
// dialog on the stack is destroyed.
void PokazUstawieniaProgramu(TMaster& m)
{
    TfUProgramu d(m, &m);
    d.exec();
}

// Called once az.PlikSzablon is set, because the templates are read from that path straight away.
void PolaczUstawieniaProgramu(TMaster& m)
{
    // read at start; a missing file (the default install has none) only leaves the list empty:
    // the message pane starts clean
    const bool jest = files::PlikIstnieje(az.PlikSzablon);
    const std::string k = projekt::WczytajSzablony(az.PlikSzablon);
    if (jest)
        m.Komunikat(k);
    // The hook holds m by reference but is stored in m itself, so it is not kept beyond the
    // window's life.
    m.PokazUstawieniaProgramu = [&m] { PokazUstawieniaProgramu(m); };
    // The first string is the number of templates, followed by one "Wsk;Typ;Tekst" string for
    // each, so two templates give three strings. The list is built from projekt::Szablony at each
    // call and so reflects rows entered since the start.
    PortyPolecen().ListaSzablonow = [] {
        std::vector<std::string> l{std::to_string(projekt::Szablony.size())};
        for (const auto& s : projekt::Szablony)
            l.push_back(std::to_string(s.Wsk) + ";" + s.Typ + ";" + s.Tekst);
        return l;
    };
}

}  // namespace tarvo2::app
