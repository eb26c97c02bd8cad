/*
 * Builds and runs the main window: four pages, menus, toolbars, message panes and command lines,
 * with the settings and recent files loaded at creation and saved at destruction. Commands are
 * QActions kept by name in akcje_; subsystems attach handlers through PolaczAkcje, and
 * UstawDostepnosc decides by page and mode which are usable. Handlers run inside Chron, which
 * sends errors to a message pane and notices when the project was replaced. The constructor
 * creates controls, then menus, then views, then calls FormCreate; views and sheets get their
 * defaults at the first show, before a command-line project opens.
 */
#include "tarvo2/app/master.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QStandardPaths>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <exception>
#include <filesystem>
#include <fstream>

#include "common/platform/chron.h"
#include "common/platform/dialogs.h"
#include "common/platform/qt/folder_ustawien.h"
#include "tarvo2/app/dialogi.h"
#include "tarvo2/app/formularze.h"
#include "common/files/pliki_tekstowe.h"
#include "tarvo2/app/rdzen.h"
#include "tarvo2/core/folder_dialogu.h"

namespace tarvo2::app {

namespace {

// The text must be UTF-8, which is what fromStdString expects.
QString Q(const std::string& s) { return QString::fromStdString(s); }

constexpr const char* kBladZapisuUstawien =
    "Zapisanie ustawień nie powiodło się. Sprawdź czy katologi są poprawne.";

// Inserts a line at the top of a message pane; the pane's first line is the newest message.
void WstawNaGore(QPlainTextEdit* pane, const std::string& text)
{
    // The pane's document has one empty block even before the first message, so a property records
    // whether a line was ever written. The first message replaces that block; inserting above it
    // would leave a blank line at the bottom.
    if (!pane->property("maLinie").toBool()) {
        pane->setPlainText(Q(text));
        pane->setProperty("maLinie", true);
    } else {
        QTextCursor c(pane->document());
        c.movePosition(QTextCursor::Start);
        c.insertText(Q(text) + QLatin1Char('\n'));
    }
    pane->moveCursor(QTextCursor::Start);
}

std::string PierwszaLinia(const QPlainTextEdit* pane)
{
    // Without this test a pane never written to would look the same as one whose newest line is
    // empty.
    if (!pane->property("maLinie").toBool())
        return {};
    return pane->document()->firstBlock().text().toStdString();
}

// Gives the default printer's full page size in centimetres. Pixels are divided by dots per
// centimetre: 2480 pixels at 300 dpi give 2480 / 118.11, about 21.0. False means no usable answer,
// and w and h must then not be relied on; FormShow goes back to A4.
bool DrukarkaDomyslna(double& w, double& h)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return false;
    QPrinter p(info, QPrinter::HighResolution);
    const int dpiX = p.logicalDpiX();
    const int dpiY = p.logicalDpiY();
    const QRect r = p.pageLayout().fullRectPixels(p.resolution());
    if (dpiX <= 0 || dpiY <= 0 || r.width() <= 0 || r.height() <= 0)
        return false;
    w = r.width() / (dpiX / 2.54);
    h = r.height() / (dpiY / 2.54);
    return std::isfinite(w) && std::isfinite(h);
}

std::string FolderKonfiguracjiUzytkownika() { return plat::FolderKonfiguracjiUzytkownika("Tarvo2"); }

}  // namespace

// Writes to the pane of the current page, or to the profile pane when the page has none, as the
// data page does. The pointers are tested because an error can be reported before UtworzKontrolki
// has created the controls.
void TMaster::ZglosBlad(const std::string& what)
{
    const std::string text = "Błąd: " + (what.empty() ? std::string("nieznany wyjątek") : what);
    QPlainTextEdit* pane = PanelKomunikatow(PC_Glowny ? PC_Glowny->currentIndex() : kStronaNiweleta);
    if (!pane)
        pane = RE_Polecenia;
    if (pane)
        WstawNaGore(pane, text);
}

// Wrapper for the window's event handlers. After f the number of the current project is compared
// with the one recorded in KopieProjektu, so a handler that swaps the project without calling
// ProjektZastapiony is still noticed. That call has a guard of its own, so its errors reach the
// pane too.
void TMaster::Chron(const std::function<void()>& f)
{
    const auto blad = [this](const std::string& what) { ZglosBlad(what); };
    plat::Chron(f, blad);
    // a project replaced on a path that did not say so: no form keeps the project before
    if (KopieProjektu.Zastapiony(rdzen::NumerProjektu()))
        plat::Chron([this] { ProjektZastapiony(); }, blad);
}

// Attaches a command to the action of that name; an unknown name is ignored without a message. The
// condition, if given, is kept in warunki_, which makes UstawDostepnosc set the action's state at
// each refresh even when no page rule names it.
void TMaster::PolaczAkcje(const std::string& name, std::function<void()> f,
                          std::function<bool()> warunek)
{
    QAction* a = Akcja(name);
    if (!a)
        return;
    connect(a, &QAction::triggered, this, [this, f = std::move(f)] {
        Chron([this, &f] {
            // what was typed into the data page is in the project before the command acts, and
            // no form keeps a copy older than the command's change
            if (PC_Glowny->currentIndex() == kStronaDane && !PrzejmijEdycje())
                return;
            f();
            KopieProjektu.PoPoleceniu();
        });
    });
    // Marks the action as having a handler, as the code that connects an action directly does by
    // hand.
    a->setProperty("polaczona", true);
    if (warunek)
        warunki_[name] = std::move(warunek);
    // Once the connecting phase is over the state is set at once, so an action connected late need
    // not wait for the next UstawDostepnosc.
    if (polaczeniaZakonczone_)
        a->setEnabled(Zbudowana(a));
}

// For actions whose handler is connected elsewhere than through PolaczAkcje: it sets the mark and
// nothing else, so no condition is stored and no state is refreshed.
void TMaster::OznaczPolaczona(const std::string& name)
{
    if (QAction* a = Akcja(name))
        a->setProperty("polaczona", true);
}

TMaster::TMaster(std::string programFolder, std::vector<std::string> params, QWidget* parent)
    : QMainWindow(parent), FolderProgramu(std::move(programFolder)), Parametry(std::move(params))
{
    setObjectName("Master");
    ZapytajDrukarke = DrukarkaDomyslna;
    // Records the project that exists at creation, so that the comparison in Chron has a number to
    // start from.
    KopieProjektu.Zastapiono(rdzen::NumerProjektu());
    ProjektZmieniony = [] { return rdzen::ProjektZmieniony(); };
    LiczbaPrzekrojow = [] { return rdzen::LiczbaPrzekrojow(); };
    // Default dispatcher: the command goes to the handler of the page's view. A page number out of
    // range or a view without a handler gets the answer "Nieznane polecenie".
    WykonajPolecenie = [this](int page, const std::string& polecenie) {
        if (page >= 0 && page < static_cast<int>(Widoki.size()) && Widoki[page].WykonajPolecenie)
            Widoki[page].WykonajPolecenie(polecenie);
        else
            OdpowiedzPolecenia(page, "Nieznane polecenie");
    };
    UstawDrukowanie();
    // The controls come before the menu: UtworzMenu ends by creating an action for each listed
    // name not yet in akcje_, so BB_Prev, BB_Next and CB_nrPP must already be there or they would
    // get second, unconnected actions.
    UtworzKontrolki();
    UtworzMenu();
    UtworzWidoki();
    ZmienPrzekroj = [this](int krok) { krok < 0 ? BB_PrevClick() : BB_NextClick(); };
    OdswiezListePP = [this] { OdswiezListePrzekrojow(); };
    // The toolbar button and the menu entry are two actions with one handler. They exist only
    // after UtworzMenu; earlier PolaczAkcje would find no such names and do nothing.
    for (const char* n : {"TB_PrzekrojeLista", "M_PrzekrojeLista"})
        PolaczAkcje(n, [this] { TB_PrzekrojeListaClick(); });
    FormCreate();
}

TMaster::~TMaster() { FormDestroy(); }

QAction* TMaster::NowaAkcja(const char* name, const QString& caption)
{
    auto* a = new QAction(caption, this);
    a->setObjectName(name);
    // The name is the key for Akcja, PolaczAkcje and the lists in UstawDostepnosc, so it must be
    // unique: a second action of the same name would take the first one's place in the map, and
    // the first could no longer be found by name.
    akcje_[name] = a;
    return a;
}

QAction* TMaster::Akcja(const std::string& name) const
{
    auto it = akcje_.find(name);
    return it == akcje_.end() ? nullptr : it->second;
}

// Builds one drawing page, from top to bottom the paint box, the message pane and the command row,
// and hands the controls back through the reference parameters. The plan, profile and
// cross-section pages all come from here, so a change shows on all three.
QWidget* TMaster::StronaRysunku(plat::PaintBox*& box, QPlainTextEdit*& pane, QLineEdit*& line,
                                QLabel*& help, const char* boxName, const char* paneName,
                                const char* lineName, const char* helpName)
{
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    box = new plat::PaintBox(page);
    box->setObjectName(boxName);
    box->autoSizeBitmap = false;  // the bitmap keeps the size of the screen
    pane = new QPlainTextEdit(page);
    pane->setObjectName(paneName);
    pane->setReadOnly(true);
    pane->setLineWrapMode(QPlainTextEdit::NoWrap);
    pane->setFixedHeight(48);
    // Mouse events of a scrolling text widget arrive at its viewport, not at the widget, so the
    // filter goes there; FiltrZdarzen compares with pane->viewport() for the same reason.
    pane->viewport()->installEventFilter(this);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(2, 1, 2, 1);
    row->addWidget(new QLabel(QStringLiteral("Polecenie:"), page));
    line = new QLineEdit(page);
    line->setObjectName(lineName);
    // Enter, Escape, the function keys and the profile page's pan and zoom keys are all handled in
    // FiltrZdarzen, through this filter.
    line->installEventFilter(this);
    row->addWidget(line, 1);
    help = new QLabel(QStringLiteral("   Pomoc"), page);
    help->setObjectName(helpName);
    help->setCursor(Qt::PointingHandCursor);
    help->installEventFilter(this);
    row->addWidget(help);
    v->addWidget(box, 1);
    v->addWidget(pane);
    v->addLayout(row);
    return page;
}

void TMaster::UtworzKontrolki()
{
    PC_Glowny = new QTabWidget(this);
    PC_Glowny->setObjectName("PC_Glowny");
    PC_Glowny->addTab(StronaRysunku(P_RysT, RE_PoleceniaT, E_PolecenieT, StaticText9, "P_RysT",
                                    "RE_PoleceniaT", "E_PolecenieT", "StaticText9"),
                      QStringLiteral("Plan"));
    PC_Glowny->addTab(StronaRysunku(Podglad, RE_Polecenia, E_Polecenie, StaticText5, "Podglad",
                                    "RE_Polecenia", "E_Polecenie", "StaticText5"),
                      QStringLiteral("Niweleta"));
    auto* dane = new QWidget;
    dane->setObjectName("TS_Dane");
    PC_Glowny->addTab(dane, QStringLiteral("Dane"));

    // cross-section page: the paint box with the half-section lists at its right
    QWidget* przekroje = StronaRysunku(P_RysP, RE_PoleceniaPP, E_PoleceniePP, StaticText7,
                                       "P_RysP", "RE_PoleceniaPP", "E_PoleceniePP", "StaticText7");
    auto* boxRow = new QWidget(przekroje);
    auto* h = new QHBoxLayout(boxRow);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(0);
    // The cast relies on StronaRysunku giving the page a QVBoxLayout. The paint box is taken out
    // of it and put in a row with the list panel; that row returns at position 0 and the toolbar
    // goes in at 1, so the order is drawing, toolbar, messages, command row.
    auto* v = static_cast<QVBoxLayout*>(przekroje->layout());
    v->removeWidget(P_RysP);
    P_RysP->setParent(boxRow);
    h->addWidget(P_RysP, 1);
    P_PrzekrojePP = new QWidget(boxRow);
    P_PrzekrojePP->setObjectName("P_PrzekrojePP");
    P_PrzekrojePP->setFixedWidth(160);
    // the two half-section lists share the panel's height, each under its label; a layout
    // places them whenever the panel is shown or resized (also while the page was hidden)
    auto* panel = new QVBoxLayout(P_PrzekrojePP);
    panel->setContentsMargins(2, 2, 2, 2);
    panel->setSpacing(2);
    auto* naglowek = new QHBoxLayout;
    naglowek->setContentsMargins(0, 0, 0, 0);
    L_Lewa = new QLabel(QStringLiteral("Lewa"), P_PrzekrojePP);
    L_Lewa->setObjectName("L_Lewa");
    // a half's name longer than the narrow panel goes on to a second line rather than being cut
    L_Lewa->setWordWrap(true);
    naglowek->addWidget(L_Lewa, 1);
    auto* zamknij = new QToolButton(P_PrzekrojePP);
    zamknij->setObjectName("I_ZamkPP");
    zamknij->setText(QStringLiteral("x"));
    zamknij->setAutoRaise(true);
    zamknij->setFixedSize(18, 18);
    naglowek->addWidget(zamknij);
    I_ZamkPP = zamknij;
    // The inner Chron is needed with every direct connection: it is PolaczAkcje that adds it for
    // the named commands, and these controls do not go through it.
    connect(zamknij, &QToolButton::clicked, this, [this] { Chron([this] { I_ZamkPPClick(); }); });
    L_LewPOL = new QListWidget(P_PrzekrojePP);
    L_LewPOL->setObjectName("L_LewPOL");
    L_Prawa = new QLabel(QStringLiteral("Prawa"), P_PrzekrojePP);
    L_Prawa->setObjectName("L_Prawa");
    L_Prawa->setWordWrap(true);
    L_PraPol = new QListWidget(P_PrzekrojePP);
    L_PraPol->setObjectName("L_PraPol");
    panel->addLayout(naglowek);
    panel->addWidget(L_LewPOL, 1);
    panel->addWidget(L_Prawa);
    panel->addWidget(L_PraPol, 1);
    h->addWidget(P_PrzekrojePP);
    v->insertWidget(0, boxRow, 1);
    connect(L_LewPOL, &QListWidget::itemClicked, this, [this] { Chron([this] { L_LewPOLClick(); }); });
    connect(L_PraPol, &QListWidget::itemClicked, this, [this] { Chron([this] { L_PraPolClick(); }); });

    ToolBarNrPP = new QToolBar(przekroje);
    ToolBarNrPP->setObjectName("ToolBarNrPP");
    QAction* prev = NowaAkcja("BB_Prev", QStringLiteral("Poprzedni"));
    ToolBarNrPP->addAction(prev);
    CB_nrPP = new QComboBox(ToolBarNrPP);
    CB_nrPP->setObjectName("CB_nrPP");
    CB_nrPP->setEditable(true);
    // The user may type a section that is not in the list; NoInsert keeps such text from becoming
    // an entry.
    CB_nrPP->setInsertPolicy(QComboBox::NoInsert);
    CB_nrPP->setMinimumContentsLength(14);
    {
        QAction* cb = ToolBarNrPP->addWidget(CB_nrPP);
        cb->setObjectName("CB_nrPP");
        // The action that the toolbar makes for the widget is registered under the widget's name.
        // A widget in a QToolBar is shown and hidden through its action, which is how
        // UstawDostepnosc hides this box in sheet mode.
        akcje_["CB_nrPP"] = cb;
    }
    QAction* next = NowaAkcja("BB_Next", QStringLiteral("Następny"));
    ToolBarNrPP->addAction(next);
    v->insertWidget(1, ToolBarNrPP);
    connect(prev, &QAction::triggered, this, [this] { Chron([this] { BB_PrevClick(); }); });
    connect(next, &QAction::triggered, this, [this] { Chron([this] { BB_NextClick(); }); });
    // These are connected directly, or are a widget's action, so they get the mark that
    // PolaczAkcje would have set.
    for (QAction* a : {prev, next, akcje_["CB_nrPP"]})
        a->setProperty("polaczona", true);
    connect(CB_nrPP, &QComboBox::activated, this, [this] { Chron([this] { CB_nrPPSelect(); }); });
    connect(CB_nrPP->lineEdit(), &QLineEdit::returnPressed, this,
            [this] { Chron([this] { CB_nrPPSelect(); }); });
    PC_Glowny->addTab(przekroje, QStringLiteral("Przekroje poprzeczne"));
    setCentralWidget(PC_Glowny);

    // the program opens on the profile page, where the start screen is drawn
    PC_Glowny->setCurrentIndex(kStronaNiweleta);
    // Connected after the starting page was chosen, so PC_GlownyChange does not run while the
    // menus and views are still missing.
    connect(PC_Glowny, &QTabWidget::currentChanged, this,
            [this](int p) { Chron([this, p] { PC_GlownyChange(p); }); });

    PanelStatusu0 = new QLabel(this);
    PanelStatusu0->setMinimumWidth(420);
    PanelStatusu1 = new QLabel(this);
    statusBar()->addWidget(PanelStatusu0);
    statusBar()->addWidget(PanelStatusu1, 1);
    PanelStatusu2 = new QLabel(this);
    statusBar()->addWidget(PanelStatusu2, 1);
}

// Creates the named actions and puts them in menus and toolbars; handlers come mostly later,
// through PolaczAkcje. The order of the addAction calls is the order on screen, and
// OdswiezMenuOstatnich depends on how the file menu ends.
void TMaster::UtworzMenu()
{
    M_Pliki = menuBar()->addMenu(QStringLiteral("Pliki"));
    QAction* nowy = NowaAkcja("M_Nowy", QStringLiteral("Nowy"));
    nowy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    QAction* otworz = NowaAkcja("M_Otworz", QStringLiteral("Otwórz"));
    otworz->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    M_Zapisz = NowaAkcja("M_Zapisz", QStringLiteral("Zapisz"));
    M_Zapisz->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    M_ZapiszAS = NowaAkcja("M_ZapiszAS", QStringLiteral("Zapisz jako"));
    M_ZapiszAS->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    QAction* import = NowaAkcja("M_OdczytTarvo1", QStringLiteral("Import Tarvo1"));
    import->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    M_ZapiszProjIstn = NowaAkcja("M_ZapiszProjIstn", QStringLiteral("Zapisz Proj->Istn"));
    QAction* oprog = NowaAkcja("M_OProgramie", QStringLiteral("O programie"));
    QAction* koniec = NowaAkcja("M_Koniec", QStringLiteral("Koniec"));
    // the save commands are designed disabled; creation enables them
    for (QAction* a : {M_Zapisz, M_ZapiszAS, M_ZapiszProjIstn})
        a->setEnabled(false);
    M_Pliki->addActions({nowy, otworz, M_Zapisz, M_ZapiszAS, import, M_ZapiszProjIstn});
    M_Pliki->addSeparator();
    M_Pliki->addAction(NowaAkcja("M_EkspN", QStringLiteral("Eksport/Drukuj NIWELETA")));
    M_Pliki->addAction(NowaAkcja("M_EkspT", QStringLiteral("Eksport TRASA")));
    M_Pliki->addSeparator();
    QAction* up = NowaAkcja("M_UstawieniaProgramu", QStringLiteral("Ustawienia programu"));
    up->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    QAction* zo = NowaAkcja("Zapiszopcjedopliku1",
                            QStringLiteral("Zapisz opcje wyświetlania do pliku ..."));
    zo->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_X));
    QAction* ow = NowaAkcja("M_OdczytOpcjiWszystko",
                            QStringLiteral("Odczyt opcje wyświetlania wszystko"));
    ow->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Q));
    QAction* on = NowaAkcja("M_OdczytOpcjiNiweleta",
                            QStringLiteral("Odczyt opcje wyświetlania NIWELETA"));
    on->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_N));
    QAction* op = NowaAkcja("M_OdczytOpcjiPrzekroje",
                            QStringLiteral("Odczyt opcje wyświetlania PRZEKROJE"));
    op->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P));
    QAction* ot = NowaAkcja("M_OdczytOpcjiTrasa", QStringLiteral("Odczyt opcje wyświetlania TRASA"));
    ot->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_T));
    M_Pliki->addActions({up, zo, ow, on, op, ot});
    M_Pliki->addSeparator();
    M_Pliki->addAction(oprog);
    M_Pliki->addSeparator();
    // The recent-file actions are created without text and are not added to the menu here;
    // OdswiezMenuOstatnich inserts one when its list entry is first used.
    for (size_t k = 0; k < M_OstatniPlik.size(); ++k) {
        const std::string name = "OstatniPlik" + std::to_string(k + 1);
        M_OstatniPlik[k] = NowaAkcja(name.c_str(), QString());
        M_OstatniPlik[k]->setProperty("polaczona", true);
        connect(M_OstatniPlik[k], &QAction::triggered, this, [this, k] {
            Chron([this, k] {
                // a copy: opening the file reorders the list the entry lives in
                if (k < OstatniePliki.Wpisy().size())
                    OtworzOstatni(std::string(OstatniePliki.Wpisy()[k]));
            });
        });
    }
    M_Pliki->addSeparator();
    // This must stay the last action, with the separator just before it: OdswiezMenuOstatnich
    // takes the last but one action as the place to insert recent files.
    M_Pliki->addAction(koniec);
    // Goes through close(), so leaving by the menu asks the same questions in closeEvent as
    // closing the window does.
    connect(koniec, &QAction::triggered, this, &QWidget::close);
    koniec->setProperty("polaczona", true);
    oprog->setProperty("polaczona", true);
    connect(oprog, &QAction::triggered, this, [this] {
        Chron([] {
            if (OProgramie)
                OProgramie->exec();
        });
    });

    QMenu* projekt = menuBar()->addMenu(QStringLiteral("Projekt"));
    QAction* uprj = NowaAkcja("M_UstawieniaProjektu", QStringLiteral("Ustawienia projektu (dokl, dxf)"));
    uprj->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    projekt->addAction(uprj);
    UtworzMenuPolecen(projekt);
    M_Przekroje = menuBar()->addMenu(QStringLiteral("Przekroje poprzeczne"));
    M_Przekroje->setObjectName("M_Przekroje");
    // The first element is written as std::pair so that the type of the list can be deduced; the
    // later braces are converted to it. The captions hold Polish letters, hence fromUtf8.
    for (auto [n, c] : {std::pair{"M_PrzekrojeLista", "Lista przekrojów"},
                        {"M_PrzekrojeTeren", "Teren istniejący"},
                        {"M_PrzekrojeProj", "Przekroje projektowane"},
                        {"M_PrzekrojeOpcje", "Opcje wyświetania przekrojów"},
                        {"M_PrzekrojeModernizacje", "Modernizacje ustawienia"},
                        {"m_Nawierzchnie", "Nawierzchnie"},
                        {"M_ObliczenieRobotZiemnych", "Obliczenie robót ziemnych"},
                        {"M_KomunikatyPP", "PRZEKROJE Lista komunikatów (błędów)."},
                        {"M_DrukujPrzekroje", "Eksport/Drukuj PRZEKROJE"},
                        {"M_DodajBlokPP", "Dodaj blok"}, {"M_EdytujBlokPP", "Edytuj blok"},
                        {"M_UsunBlokPP", "Usun blok"}})
        M_Przekroje->addAction(NowaAkcja(n, QString::fromUtf8(c)));
    Akcja("M_KomunikatyPP")->setShortcut(QKeySequence(Qt::Key_F11));
    UtworzMenuPomocy();

    ToolBarPliki = addToolBar(QStringLiteral("Pliki"));
    ToolBarPliki->setObjectName("ToolBarPliki");
    QAction* tbNowy = NowaAkcja("TB_Nowy", QStringLiteral("Nowy"));
    QAction* tbOtworz = NowaAkcja("TB_Otworz", QStringLiteral("Otwórz"));
    TB_Save = NowaAkcja("TB_Save", QStringLiteral("Zapisz"));
    TB_Save->setEnabled(false);
    ToolBarPliki->addActions({tbNowy, tbOtworz, TB_Save});

    ToolBarOpcje = addToolBar(QStringLiteral("Opcje"));
    ToolBarOpcje->setObjectName("ToolBarOpcje");
    ToolBarOpcje->addAction(NowaAkcja("TB_Cofnij", QStringLiteral("Cofnij")));
    ToolBarOpcje->addAction(NowaAkcja("TB_Przod", QStringLiteral("Przywróć")));
    QAction* listaCofka = NowaAkcja("TB_ListaCofka", QStringLiteral("Lista zmian"));
    listaCofka->setToolTip(QStringLiteral("Lista poleceń dla UNDO/REDO"));
    ToolBarOpcje->addAction(listaCofka);

    ToolBarPrzekroje = addToolBar(QStringLiteral("Przekroje"));
    ToolBarPrzekroje->setObjectName("ToolBarPrzekroje");
    for (auto [n, c] : {std::pair{"TB_PrzekrojeLista", "Lista przekrojów"},
                        {"TB_PTeren", "Teren istniejący"}, {"TB_PProj", "Przekroje projektowane"},
                        {"TB_OpcjeWysPP", "Opcje wyświetlania przekrojów"},
                        {"TB_ParametryPrzekroje", "Opcje modernizacji"},
                        {"TB_Nawierzchnie", "Nawierzchnie"}})
        ToolBarPrzekroje->addAction(NowaAkcja(n, QString::fromUtf8(c)));

    ToolBarZoom = addToolBar(QStringLiteral("Zoom"));
    ToolBarZoom->setObjectName("ToolBarZoom");
    for (auto [n, c] : {std::pair{"TB_Powieksz", "Powiększ"}, {"TB_Pomniejsz", "Pomniejsz"},
                        {"TB_Wszystko", "Wszystko"}, {"TB_Pan", "Przesuń"}, {"TB_Okno", "Okno"}})
        ToolBarZoom->addAction(NowaAkcja(n, QString::fromUtf8(c)));

    UlozPaskiNarzedzi();

    // profile sheet mode: navigation, sheet list, print, DXF and leave (shown in sheet mode)
    ToolBarArkuszN = addToolBar(QStringLiteral("Arkusze niwelety"));
    ToolBarArkuszN->setObjectName("ToolBarArkuszN");
    ToolBarArkuszN->addAction(NowaAkcja("B_ArkuszNprev", QStringLiteral("Poprzedni")));
    CB_ArkuszeN = new QComboBox(ToolBarArkuszN);
    CB_ArkuszeN->setObjectName("CB_ArkuszeN");
    CB_ArkuszeN->setMinimumContentsLength(10);
    {
        QAction* cb = ToolBarArkuszN->addWidget(CB_ArkuszeN);
        cb->setObjectName("CB_ArkuszeN");
        // Registered under the widget's name like CB_nrPP, so that the sheet list can be hidden
        // through its action.
        akcje_["CB_ArkuszeN"] = cb;
    }
    for (auto [n, c] : {std::pair{"B_ArkuszNnext", "Następny"}, {"B_UstawieniaDrukN", "Ustawienia"},
                        {"B_DrukArkuszN", "Drukuj"}, {"B_DrukWszystkoN", "Drukuj wszystko"},
                        {"B_EksportNIW", "Eksport do dxf"}, {"B_DrukKoniecN", "Koniec"}})
        ToolBarArkuszN->addAction(NowaAkcja(n, QString::fromUtf8(c)));

    ToolBarArkuszP = addToolBar(QStringLiteral("Arkusze przekrojów"));
    ToolBarArkuszP->setObjectName("ToolBarArkuszP");
    ToolBarArkuszP->addAction(NowaAkcja("ArkuszPPrev", QStringLiteral("Poprzedni")));
    CB_ArkuszeP = new QComboBox(ToolBarArkuszP);
    CB_ArkuszeP->setObjectName("CB_ArkuszeP");
    CB_ArkuszeP->setMinimumContentsLength(10);
    {
        QAction* cb = ToolBarArkuszP->addWidget(CB_ArkuszeP);
        cb->setObjectName("CB_ArkuszeP");
        akcje_["CB_ArkuszeP"] = cb;
    }
    for (auto [n, c] : {std::pair{"ArkuszPNext", "Następny"}, {"UstawieniaDrukP", "Ustawienia"},
                        {"DrukArkuszP", "Drukuj"}, {"DrukWszystkoP", "Drukuj wszystko"},
                        {"EksportdxfPP", "Eksport do dxf "}, {"KoniecDrukP", "Koniec"}})
        ToolBarArkuszP->addAction(NowaAkcja(n, QString::fromUtf8(c)));

    // commands whose states the command-state routine sets; their own subsystems fill them in
    for (const char* n :
         {"TB_WstawPunktNiw", "TB_WstawPunktNiw_Wskazanie", "TB_WstawPunktNiw_Spadek",
          "TB_UsunPunktNiw", "TB_ZmienPromienN", "TB_ZmienWierzcholekN", "TB_DodajObiekt",
          "TB_UsunObiekt", "TB_ZmienObiekt", "TB_NiwelXY", "TB_NiwelXYRO", "TB_OpcjeWysN",
          "M_WstawPunktTeren", "M_ZmiepunktTERENUpanelboczny", "M_UsunPunktTeren",
          "M_WstawPunktNiw", "M_WstawPunktNiwWskazanie", "M_WstawPunktNiwSpadek",
          "M_UsunPunktNiw", "M_ZmienWierzcholekN", "M_ZmienPunktGNiw", "M_ZmienPromienN",
          "M_DodajObiekt", "M_EdycjaObiekt", "M_ListaObiektow", "M_MenadzerObiektow",
          "M_UsunObiekt", "M_DodajLinieN", "M_UsunLinieN", "M_EdytujLinieN", "M_DodajOpisN",
          "M_UsunOpisN", "M_EdytujOpisN", "M_DodajBlok", "M_EdytujBlok", "M_UsunBlok",
          "M_TabTEREN", "M_TabNIWELETY", "M_ElementyGNiw", "M_OdleglosciGNiw",
          "M_OdleglosciSpadekGNiw", "M_OdleglosciSpadekRoznicaGNiw", "M_RzedneNiweletyTXT",
          "M_EkspN", "M_DrukujPrzekroje", "TB_PTeren", "TB_PProj", "TB_OpcjeWysPP",
          "TB_ParametryPrzekroje", "TB_Nawierzchnie", "M_PrzekrojeTeren", "M_PrzekrojeProj",
          "M_PrzekrojeModernizacje", "M_PrzekrojeOpcje", "M_DodajBlokPP", "m_Nawierzchnie",
          "M_UsunBlokPP", "M_EdytujBlokPP", "TB_PrzekrojeLista", "M_PrzekrojeLista",
          "M_TrasaDefiniowanie", "M_TrasaOpcjeWyswietlania", "M_TrasaWspDlaKrokuDoTxt",
          "M_TrasaWspolrzedneGlowne", "M_TrasaWspolrzedneZalomy", "M_TrasaElemTrasyDoTxt",
          "M_TrasaElemTrasySkroconaDoTxt", "M_TrasaElemTrasyDoTxtWsp",
          "M_TrasaElemTrasySkroconaDoTxtWsp", "M_NMT", "M_RampyiSpadki", "M_Skarpy",
          "M_Poszerzenia", "M_EkspT", "TB_TrasaWsp", "TB_TrasaOpcje", "TB_TrasaParametry",
          "TB_TrasaSkarpy", "TB_NMT", "M_WczytajMapa", "M_UsunMapa", "ArkuszPPrev",
          "CB_ArkuszeP", "ArkuszPNext", "UstawieniaDrukP", "KoniecDrukP", "EksportdxfPP",
          "DrukWszystkoP", "DrukArkuszP", "BB_Prev", "CB_nrPP", "BB_Next", "B_ArkuszNprev",
          "B_ArkuszNnext", "CB_ArkuszeN", "B_UstawieniaDrukN", "B_DrukWszystkoN",
          "B_DrukArkuszN", "B_EksportNIW", "B_DrukKoniecN"})
        if (!Akcja(n))
            NowaAkcja(n, QString::fromUtf8(n));
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

void TMaster::FormCreate()
{
    // Armed here and cleared by the first FormResize of the shown window, so the command-line
    // project is opened at most once.
    PierwszaZmianaRozmiaru = true;

    // the three view bitmaps as large as the screen, the raster bitmap empty
    QSize ekran(1024, 768);
    // With no screen reported the bitmaps take 1024 x 768, so they never start with a zero size.
    if (QScreen* s = QGuiApplication::primaryScreen())
        ekran = s->size();
    for (plat::PaintBox* b : {Podglad, P_RysP, P_RysT}) {
        // The bitmaps do not follow the window, as autoSizeBitmap is off; FormShow takes the first
        // scale of the views from this size.
        b->BitmapCanvas().SetSize(ekran.width(), ekran.height(), plat::clWhite);
        b->BitmapCanvas().Fill(plat::clWhite);
    }
    BitmapaRaster = QImage();

    // maximised; without a window manager the maximised state alone gives no size
    if (QScreen* s = QGuiApplication::primaryScreen())
        setGeometry(s->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);

    TB_Save->setEnabled(true);
    M_Zapisz->setEnabled(true);
    M_ZapiszAS->setEnabled(true);
    M_ZapiszProjIstn->setEnabled(true);

    // stroke fonts: a missing or short file leaves empty glyphs and says which file it was
    const std::pair<const char*, fonts::TabelaLiter*> czcionki[] = {
        {"Dane/Romans100.Lzs", &TabelaLiterRomans}, {"Dane/Greeks100.Lzs", &TabelaLiterGreeks}};
    for (auto [plik, tabela] : czcionki) {
        std::string blad;
        // A font that fails to load does not stop the start. The table is filled with empty
        // glyphs, so nothing half-read remains, and the text is kept in KomunikatyStartu as well
        // as shown in a box.
        if (!fonts::WczytajCzcionke(FolderProgramu + plik, *tabela, blad)) {
            tabela->fill(fonts::LiteraWektorowa{});
            if (blad.empty())
                blad = "Nie można wczytać czcionki " + FolderProgramu + plik;
            KomunikatyStartu.push_back(blad);
            plat::Questions().ShowMessage(blad, plat::MessageKind::Warning);
        }
    }

    // The number of the fresh project is recorded straight away; otherwise the next Chron would
    // see it as a replacement nobody had announced.
    rdzen::NowyProjekt();
    ProjektZastapiony();

    // settings and recent files are written in Dane/, or in the user's configuration folder when
    // Dane/ is not writable; read from there when written there before, else from Dane/
    const std::string dane = FolderProgramu + "Dane/";
    FolderUstawien = dane;
    // FolderUstawien chosen here is also where FormDestroy writes, so reading and saving agree on
    // the folder.
    if (!plat::FolderZapisywalny(dane)) {
        FolderUstawien = FolderKonfiguracjiUzytkownika();
        Komunikat("Folder " + dane + " jest tylko do odczytu: ustawienia i lista ostatnich "
                  "plików są zapisywane w " + FolderUstawien);
    }
    // Decided for each file separately: when the user's folder is in use but holds only one of the
    // two files, the other still comes from Dane/. This lets the first run with a read-only Dane/
    // start from the settings stored there.
    auto doOdczytu = [&](const char* plik) {
        const std::string u = FolderUstawien + plik;
        return FolderUstawien != dane && files::PlikIstnieje(u) ? u : dane + plik;
    };

    // recent files: the last line read ends up first
    OstatniePliki.Wyczysc();
    std::vector<std::string> linie;
    // Each line goes to the front, so a file with a, b, c gives the list c, b, a; with five
    // different lines the first drops out. A file that cannot be read leaves the list empty.
    if (files::CzytajLinie(doOdczytu("Tarvo.Lpk"), linie))
        for (const auto& l : linie)
            DodajOstatniPlik(l);

    // The title doubles as the store of the project's path, and ".." means that it has none yet;
    // ZapytajZapisz compares with exactly this text.
    setWindowTitle(QStringLiteral(".."));

    // The defaults must come first: CzytajKonfiguracje changes only what it finds, so a missing
    // file or key leaves a usable value. The result is passed on to the core once, after both
    // steps.
    Ustawienia = UstawieniaDomyslne(FolderProgramu);
    CzasOstatniegoZapisu = static_cast<double>(std::time(nullptr));
    if (files::CzytajLinie(doOdczytu("Tarvo.Kat"), linie))
        CzytajKonfiguracje(linie, Ustawienia);
    rdzen::UstawUstawienia(Ustawienia);

    rdzen::DomyslneWarstwyDXF();

    // sketches of the object panel, 200 x 80 each; a missing file leaves a blank sketch
    const char* szkice[4] = {"Dane/SchemWjazdy1L.bmp", "Dane/SchemWjazdy1P.bmp",
                             "Dane/SchemSkrzyz1.bmp", "Dane/SchemInne1.bmp"};
    for (size_t i = 0; i < Szkice.size(); ++i) {
        QImage img(Q(FolderProgramu + szkice[i]));
        if (img.isNull()) {
            img = QImage(200, 80, QImage::Format_RGB32);
            img.fill(Qt::white);
        }
        // The copy is 200 x 80 whatever the file holds: a larger picture is cut and a smaller one
        // filled up, so code that uses the sketches need not check their size.
        Szkice[i] = img.copy(0, 0, 200, 80);
    }
}

// Draws the greeting, the version text and two blank sheets into the profile bitmap. It needs the
// view in WidokN already set, because the sheets are placed through it, so FormShow calls
// UstawWidok first; showing the bitmap is left to the caller.
void TMaster::RysujEkranStartowy()
{
    plat::QtImageCanvas& c = BitmapaN();
    c.brush.style = plat::BrushStyle::Solid;
    c.brush.color = plat::RGB(220, 220, 220);
    // Painting the whole bitmap also removes what was there before; the brush is then made clear
    // so that the texts get no boxes behind them.
    c.FillRect(plat::Rect{0, 0, c.Width(), c.Height()});
    c.font.name = "Arial";
    c.font.height = -12;
    c.font.color = plat::clBlack;
    c.brush.style = plat::BrushStyle::Clear;
    c.TextOut(20, 10, "Wersja : 2.2.0.0");
    c.TextOut(20, 30, "Velmo");
    c.TextOut(20, 50, "Projektowanie dróg: trasa, niweleta, przekroje poprzeczne.");
    c.TextOut(20, 70, "14 maj 2024");
    c.TextOut(20, 90, "UWAGA! Programy 2000 i 2010 nie będą czytać prawidłowo informacji o "
                      "spadkach trasy w załomach trasy zapisanych w tej wersji. ");

    // two sheets with their shadows, through the profile view's transform
    // at first show the origin pixel is the middle of the profile bitmap (screen size)
    const double w = c.Width();
    const double h = c.Height();
    const Przeksztalcenie p{WidokN, w / 2, h / 2};
    auto prostokat = [&](double x1, double y1, double x2, double y2) {
        // The project's y grows upwards and the rows downwards, so the lower corner gets the
        // larger row. The minima and maxima put the corners in the order left, top, right, bottom.
        const int32_t k1 = p.Kolumna(x1), k2 = p.Kolumna(x2), r1 = p.Wiersz(y1), r2 = p.Wiersz(y2);
        c.Rectangle(std::min(k1, k2), std::min(r1, r2), std::max(k1, k2), std::max(r1, r2));
    };
    c.pen.color = plat::clBlack;
    c.pen.style = plat::PenStyle::Solid;
    c.brush.style = plat::BrushStyle::Solid;
    // The sheets stand on their corner points and rise by their height, so that both show in the
    // view's first-show box of 42.5 x 28.5 cm (drawn downwards from y = 0 they would lie below the
    // visible part); the black copy 0.3 cm to the right and down shows as the shadow.
    for (double x0 : {0.0, 23.0}) {
        const double y0 = 0.0;
        c.brush.color = plat::clBlack;
        // The black rectangle must be drawn before the white one, which covers all of it but a 0.3
        // cm strip at the right and bottom.
        prostokat(x0 + 0.3, y0 - 0.3, x0 + ArkuszN_W + 0.3, y0 + ArkuszN_H - 0.3);
        c.brush.color = plat::clWhite;
        prostokat(x0, y0, x0 + ArkuszN_W, y0 + ArkuszN_H);
    }
}

void TMaster::FormShow()
{
    // view defaults: plan 25 around (0, 0); profile and cross-sections fit a 42.5 x 28.5 box
    // into the screen less 200 pixels across and 150 down
    UstawWidok(kStronaPlan, Widok{25.0, 0.0, 0.0});
    // The limit of 1 keeps the divisions below defined for a bitmap no larger than the margin.
    const double sw = std::max(BitmapaN().Width() - 200, 1);
    const double sh = std::max(BitmapaN().Height() - 150, 1);
    // The scale is thousandths of a unit per pixel, and the larger of the two lets the whole box
    // fit. For a 1920 x 1080 bitmap the working area is 1720 x 930: 42500 / 1720 = 24.7 and 28500
    // / 930 = 30.6, so 30.6 is used. The centre is the middle of the box, (21.25, 14.25).
    const Widok arkusze{std::max(42.5 * 1000.0 / sw, 28.5 * 1000.0 / sh), 42.5 / 2, 28.5 / 2};
    UstawWidok(kStronaNiweleta, arkusze);
    UstawWidok(kStronaPrzekroje, arkusze);
    TrybPrzesuwania = Przeciaganie = OknoOczekuje = OknoAktywne = false;

    RysujEkranStartowy();
    PanelStatusu1->setText(QStringLiteral("Velmo - projektowanie dróg, wersja z dnia 14 maj 2024"));

    double pw = 21.0, ph = 29.7;
    // Both values are set again on refusal, because the query may have written to them before
    // returning false. The fallback is an upright A4 sheet, 21.0 x 29.7 cm.
    if (!ZapytajDrukarke || !ZapytajDrukarke(pw, ph)) {
        pw = 21.0;
        ph = 29.7;
    }
    ArkuszDrukarkiW = pw;
    ArkuszDrukarkiH = ph;
    ArkuszUzytkownikaW = 21.0;
    ArkuszUzytkownikaH = 29.7;
    rdzen::UstawArkusze(pw, ph, 21.0, 29.7);

    // Called after the mode flags were cleared and before the bitmap is shown, so the window first
    // appears with command states that match its page.
    UstawDostepnosc();
    Podglad->ShowBitmap();
}

void TMaster::FormResize()
{
    // A resize can arrive before UtworzKontrolki has made the panel; there is nothing to do then.
    if (!P_PrzekrojePP)
        return;
    // The window gets its size before it is first shown; the first resize that opens the
    // command-line project is the one of the shown window (the show event makes it), so that the
    // start-up defaults of the first show (views, user sheets) come before the project and the
    // project read from the command line keeps its settings as one opened through "Otwórz" does.
    if (!pokazany_)
        return;
    if (PierwszaZmianaRozmiaru && !Parametry.empty() && !Parametry.front().empty()) {
        // Cleared before the timer is set, so another resize arriving before the timer fires does
        // not open the project a second time.
        PierwszaZmianaRozmiaru = false;
        const std::string path = ZlaczParametry(Parametry);
        // once the window has painted, so that a refusal's message box stands over it
        QTimer::singleShot(0, this, [this, path] {
            // This runs from the event loop, after FormResize and its Chron have returned, so it
            // catches its own errors. That also allows the path to be put in front of the message.
            // The path was captured by value for the same reason.
            try {
                if (OdczytajProjekt)
                    OdczytajProjekt(path);
                if (PrzerysujNiwelete)
                    PrzerysujNiwelete();
            } catch (const std::exception& e) {
                // the new project stays; the pane says why the named one did not open
                Komunikat(path + ": " + e.what());
            } catch (...) {
                Komunikat(path + ": odczyt nie powiódł się.");
            }
        });
    }
    // A start without parameters uses up the first resize too.
    PierwszaZmianaRozmiaru = false;

}

bool TMaster::FormCloseQuery()
{
    return ZapytajPrzedZastapieniem();
}

// Saves the recent files, the settings and the templates, and frees the bitmaps. The destructor
// calls it as well, so the flag makes a second call do nothing; without it the files would be
// written twice.
void TMaster::FormDestroy()
{
    if (zniszczony_)
        return;
    zniszczony_ = true;
    for (plat::PaintBox* b : {Podglad, P_RysP, P_RysT})
        b->BitmapCanvas().SetSize(0, 0);
    BitmapaRaster = QImage();
    for (auto& s : Szkice)
        s = QImage();

    // The core holds the working copy of the settings, which may have changed since FormCreate
    // handed them over, so it is fetched before writing.
    rdzen::PobierzUstawienia(Ustawienia);
    // FolderUstawien is still empty if creation ended before the folder was chosen; Dane/ is used
    // then.
    const std::string folder = FolderUstawien.empty() ? FolderProgramu + "Dane/" : FolderUstawien;
    bool ok = files::ZapiszLinie(folder + "Tarvo.Lpk", OstatniePliki.Zapisz());
    // Each step runs only if the one before succeeded: when the recent-file list cannot be
    // written, neither the settings nor the templates are. The user gets one message whichever
    // step failed.
    if (ok)
        ok = files::ZapiszLinie(folder + "Tarvo.Kat", ZapiszKonfiguracje(Ustawienia));
    if (ok)
        ok = rdzen::ZapiszSzablony(Ustawienia.PlikSzablon);
    if (!ok)
        plat::Questions().ShowMessage(kBladZapisuUstawien, plat::MessageKind::Error);
}

void TMaster::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // Only the first show does this work; showing the window again after hiding it keeps the
    // views. The flag is set before FormResize, which would otherwise return at once, and
    // FormResize is called by hand because the resize events before the show were ignored. Two
    // guards let the second call run even if the first fails.
    if (!pokazany_) {
        pokazany_ = true;
        Chron([this] { FormShow(); });
        Chron([this] { FormResize(); });
    }
}

void TMaster::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    Chron([this] { FormResize(); });
}

void TMaster::closeEvent(QCloseEvent* e)
{
    // a failing question keeps the window open with the error in its pane
    bool zamknij = false;
    // The answer is false beforehand, so an exception in the question leaves it false and the
    // close event is refused.
    Chron([this, &zamknij] { zamknij = FormCloseQuery(); });
    if (zamknij)
        e->accept();
    else
        e->ignore();
}

// ---------------------------------------------------------------------------------------------
// Recent files and the unsaved question

void TMaster::DodajOstatniPlik(const std::string& path)
{
    OstatniePliki.Dodaj(path);
    // The menu shows numbers and file names by position, so each change to the list must be
    // followed by this refresh.
    OdswiezMenuOstatnich();
}

void TMaster::OdswiezMenuOstatnich()
{
    // Brings texts and tooltips into line with the list. Actions beyond the number of entries are
    // skipped, not removed, which is enough as long as the list only grows or is reordered while
    // the menu is in use.
    for (size_t k = 0; k < M_OstatniPlik.size(); ++k) {
        QAction* a = M_OstatniPlik[k];
        const bool used = k < OstatniePliki.Wpisy().size();
        if (used) {
            a->setText(Q(OstatniePliki.Opis(k)));
            a->setToolTip(Q(OstatniePliki.Wpisy()[k]));
            if (!M_Pliki->actions().contains(a)) {
                // entries stand between the two separators above "Koniec", entry 1 on top
                const auto acts = M_Pliki->actions();
                // The last two actions are the separator and "Koniec", so the starting place is
                // just before that separator.
                QAction* before = acts.size() >= 2 ? acts[acts.size() - 2] : nullptr;
                // If a later entry is already in the menu, this one must go before the nearest of
                // them to keep the numbers rising from top to bottom.
                for (size_t j = k + 1; j < M_OstatniPlik.size(); ++j)
                    if (M_Pliki->actions().contains(M_OstatniPlik[j])) {
                        before = M_OstatniPlik[j];
                        break;
                    }
                M_Pliki->insertAction(before, a);
            }
        }
    }
}

// Has every open form that keeps its own copy write its edits to the project. All forms are tried
// before anything is asked, so one question covers all refusals. True means that the caller may go
// on: either nothing was refused or the user agreed to drop the wrong entries.
bool TMaster::PrzejmijEdycje()
{
    std::vector<const plat::KopiaDanych*> odrzucone;
    for (const plat::KopiaDanych& k : KopieProjektu)
        if (k.Przejmij && !k.Przejmij())
            odrzucone.push_back(&k);
    if (odrzucone.empty())
        return true;
    if (!plat::IsYes(plat::Questions().AskYesNo(
            "Błędne wpisy w tabelach strony Dane nie zostały wprowadzone do projektu. Porzucić je?",
            "Tarvo. Pytanie?")))
        return false;
    // Refused entries are dropped by loading the form again from the project; the forms whose
    // edits were accepted are left as they are.
    for (const plat::KopiaDanych* k : odrzucone)
        if (k->Odswiez)
            k->Odswiez();
    return true;
}

// Gate before the project is replaced or the window closed; false means stay. Pending edits are
// taken first, since they can turn an unchanged project into a changed one, and only then is the
// changed state tested. Answering "no" to saving lets the caller go on; only cancel stops it.
bool TMaster::ZapytajPrzedZastapieniem()
{
    if (!PrzejmijEdycje() || !KopieProjektu.Zapytaj())
        return false;
    if (ProjektZmieniony && ProjektZmieniony() && TB_Save->isEnabled())
        return ZapytajZapisz() != mrCancel;
    return true;
}

void TMaster::ProjektZastapiony()
{
    // the data tables are left again only after the new project's page was left
    OpuszczonoDane = false;
    // After this the recorded number equals the current one, so Chron does not announce the same
    // replacement again.
    KopieProjektu.Zastapiono(rdzen::NumerProjektu());
}

// Asks whether to save and does so on "yes". The result is mrNo when saving is switched off, the
// user's own answer for "no" or cancel, and the "yes" answer only once ZapiszProjekt has reported
// success. Callers need to test only for mrCancel.
int TMaster::ZapytajZapisz()
{
    if (!TB_Save->isEnabled())
        return mrNo;
    int odp = plat::Questions().AskYesNoCancel("Projekt nie został zapisany! ZAPISAĆ",
                                                "Tarvo. Pytanie?");
    if (!plat::IsYes(odp))
        return odp;
    // "Tak" was answered: from here on, unless the project is really written, the command that
    // asked must stop (cancel), or the changes would be lost without the user wanting it.
    std::string path;
    const std::string caption = windowTitle().toStdString();
    // A title other than ".." is the path of the open project, which is saved under that name
    // without a file dialog.
    if (caption != "..") {
        path = caption;
        // The last three characters, made upper case, so "niw" and "NIW" are treated alike. The
        // length test keeps size() - 3 from wrapping round for a shorter title.
        std::string ext = path.size() >= 3 ? path.substr(path.size() - 3) : path;
        std::transform(ext.begin(), ext.end(), ext.begin(), ::toupper);
        if (ext == "NIW") {
            if (!plat::IsYes(OstrzezenieNIW()))
                return mrCancel;
            // Only the ending changes, the folder and name stay: "C:/a/droga.niw" is written as
            // "C:/a/droga.tvr".
            path = path.substr(0, path.size() - 3) + "tvr";
        }
    } else {
        plat::FileRequest r;
        r.filter = "Pliki TARVO2|*.tvr";
        r.defaultExt = "tvr";
        r.initialDir = FolderDialogu();
        if (!plat::Questions().AskSaveFile(r, path) || path.empty())
            return mrCancel;
        // "No" here cancels the whole command instead of opening the file dialog again.
        if (files::PlikIstnieje(path) &&
            !plat::IsYes(plat::Questions().AskYesNo("Plik " + path + " już istnieje nadpisać?",
                                                    "Tarvo. Pytanie?")))
            return mrCancel;
    }
    if (!ZapiszProjekt || !ZapiszProjekt(path, 0))
        return mrCancel;
    return odp;
}

// ---------------------------------------------------------------------------------------------
// Message panes, command lines and command states

QPlainTextEdit* TMaster::PanelKomunikatow(int page) const
{
    // The data page has neither a pane nor a command line, so it gives null; callers must test the
    // result.
    switch (page) {
    case kStronaPlan: return RE_PoleceniaT;
    case kStronaNiweleta: return RE_Polecenia;
    case kStronaPrzekroje: return RE_PoleceniaPP;
    default: return nullptr;
    }
}

QLineEdit* TMaster::LiniaPolecen(int page) const
{
    switch (page) {
    case kStronaPlan: return E_PolecenieT;
    case kStronaNiweleta: return E_Polecenie;
    case kStronaPrzekroje: return E_PoleceniePP;
    default: return nullptr;
    }
}

void TMaster::Komunikat(const std::string& text)
{
    // On the data page there is no pane and the message is dropped; KomunikatNa with a page number
    // reaches a pane whichever page is open.
    if (QPlainTextEdit* pane = PanelKomunikatow(PC_Glowny->currentIndex()))
        WstawNaGore(pane, text);
}

void TMaster::KomunikatNa(int page, const std::string& text)
{
    if (QPlainTextEdit* pane = PanelKomunikatow(page))
        WstawNaGore(pane, text);
}

// Takes the text of a page's command line, echoes it in the pane and passes it to
// WykonajPolecenie. The echo is written first, so that replies, each inserted at the top, end up
// above the command they answer.
void TMaster::WykonajLiniePolecen(int page)
{
    QLineEdit* line = LiniaPolecen(page);
    QPlainTextEdit* pane = PanelKomunikatow(page);
    if (!line || !pane)
        return;
    const QString text = line->text();
    // Without cross-sections only "?", LISTA, PPL, TT and NN get through, in any letter case.
    // Other text, an empty line included, is answered here and not passed on.
    if (page == kStronaPrzekroje && (!LiczbaPrzekrojow || LiczbaPrzekrojow() <= 0)) {
        const QString up = text.toUpper();
        const bool dozwolone = text == QStringLiteral("?") || up == QStringLiteral("LISTA") ||
                               up == QStringLiteral("PPL") || up == QStringLiteral("TT") ||
                               up == QStringLiteral("NN");
        if (!dozwolone) {
            WstawNaGore(pane, "BRAK PRZEKROJÓW!");
            line->clear();
            return;
        }
    }
    std::string polecenie;
    // A line holding exactly one blank repeats the pane's top line, and that line is not echoed
    // again.
    if (text == QStringLiteral(" ")) {
        polecenie = PierwszaLinia(pane);
    } else {
        polecenie = text.toStdString();
        WstawNaGore(pane, polecenie);
    }
    // Cleared before the command runs, so that text the command itself puts in the line is not
    // wiped.
    line->clear();
    if (WykonajPolecenie)
        WykonajPolecenie(page, polecenie);
}

bool TMaster::eventFilter(QObject* o, QEvent* e)
{
    bool wynik = true;  // an event whose handler failed counts as handled
    // Qt calls this for each event of the watched widgets, also while the window is being built,
    // so an error must end in the pane here and not leave the filter.
    Chron([&] { wynik = FiltrZdarzen(o, e); });
    return wynik;
}

bool TMaster::FiltrZdarzen(QObject* o, QEvent* e)
{
    // One filter serves three pages: each round fetches the controls of one page and compares them
    // with the event's receiver. Events that match none reach the base class at the end.
    for (int page : {kStronaPlan, kStronaNiweleta, kStronaPrzekroje}) {
        QLineEdit* line = LiniaPolecen(page);
        QPlainTextEdit* pane = PanelKomunikatow(page);
        QLabel* help = page == kStronaPlan ? StaticText9
                       : page == kStronaNiweleta ? StaticText5 : StaticText7;
        // The filter is installed while the pages are still being made, so events can come before
        // all the controls of a page exist.
        if (!line || !pane || !help)
            continue;
        if (o == line && e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            switch (k->key()) {
            case Qt::Key_F1:
                if (WykonajPolecenie)
                    WykonajPolecenie(page, "?");
                return true;
            case Qt::Key_F2:
                if (Opis) {
                    // The window is emptied and filled with the pane's lines on every opening, so
                    // it shows a copy from that moment; exec() then holds the user there until it
                    // is closed.
                    Opis->Wyczysc();
                    const QStringList lines = pane->toPlainText().split(QLatin1Char('\n'));
                    for (const QString& s : lines)
                        Opis->Dodaj(s.toStdString());
                    Opis->exec();
                }
                return true;
            case Qt::Key_Escape:
                // On the cross-section page Escape is not consumed: false passes it on to the
                // command line itself.
                if (page == kStronaPrzekroje)
                    return false;
                // All four view modes are ended together, then the page's own: by the view's
                // handler if it set one, otherwise by the core. The redraw that follows removes
                // what the ended mode had drawn.
                TrybPrzesuwania = Przeciaganie = OknoOczekuje = OknoAktywne = false;
                if (page == kStronaPlan) {
                    if (Widoki[page].KasujTryby)
                        Widoki[page].KasujTryby();
                    else
                        rdzen::KasujTrybyT();
                    P_RysT->setCursor(Qt::CrossCursor);
                } else {
                    if (Widoki[page].KasujTryby)
                        Widoki[page].KasujTryby();
                    else
                        rdzen::KasujTrybyN();
                    if (UkryjPanelObiektu)
                        UkryjPanelObiektu();
                }
                Przerysuj(page);
                return true;
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
                // This break leaves only the switch. On the plan and profile pages the key is not
                // consumed and goes on through the remaining tests to the base class.
                if (page != kStronaPrzekroje)
                    break;
                if (ZmienPrzekroj)
                    ZmienPrzekroj(k->key() == Qt::Key_PageUp ? -1 : 1);
                return true;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                WykonajLiniePolecen(page);
                return true;
            default: break;
            }
        }
        if (o == line && page == kStronaNiweleta && e->type() == QEvent::KeyRelease) {
            auto* k = static_cast<QKeyEvent*>(e);
            // The keypad flag is masked out before the comparison, so Shift with a keypad key
            // still counts, while Ctrl+Shift or Alt+Shift does not.
            const bool shift = (k->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier;
            const bool keypad = (k->modifiers() & Qt::KeypadModifier) != 0;
            Widok w = PobierzWidok(page);
            bool redraw = true;
            // Works on a copy of the view and stores it afterwards. The keys act on release, and
            // an arrow without Shift leaves the view unchanged but still redraws the page.
            switch (k->key()) {
            case Qt::Key_Up: if (shift) w.cy -= 1.0; break;
            case Qt::Key_Down: if (shift) w.cy += 1.0; break;
            case Qt::Key_Left: if (shift) w.cx += 2.0; break;
            case Qt::Key_Right: if (shift) w.cx -= 2.0; break;
            case Qt::Key_Plus:
                // Plus and minus from the main keyboard stay ordinary text, so signs can be typed
                // in a command.
                if (!keypad) { redraw = false; break; }
                // A smaller scale means fewer units per pixel, so this enlarges: 30.6 becomes
                // 27.8. Minus multiplies by the same factor, so one press of each brings the view
                // back.
                if (shift) w.s /= 1.1;
                // The press of the key has already put its sign in the line by the time of the
                // release. The whole line is emptied, not just that sign.
                line->clear();
                break;
            case Qt::Key_Minus:
                if (!keypad) { redraw = false; break; }
                if (shift) w.s *= 1.1;
                line->clear();
                break;
            default: redraw = false; break;
            }
            if (redraw) {
                UstawWidok(page, w);
                Przerysuj(page);
                return true;
            }
        }
        // A double click in the pane opens its text in the separate window, as F2 does; one click
        // on the help label runs "Lista" on its page.
        if ((o == pane->viewport() && e->type() == QEvent::MouseButtonDblClick) ||
            (o == help && e->type() == QEvent::MouseButtonPress)) {
            if (o == help) {
                if (WykonajPolecenie)
                    WykonajPolecenie(page, "Lista");
            } else if (Opis) {
                Opis->Wyczysc();
                for (const QString& s : pane->toPlainText().split(QLatin1Char('\n')))
                    Opis->Dodaj(s.toStdString());
                Opis->exec();
            }
            return true;
        }
    }
    return QMainWindow::eventFilter(o, e);
}

// Sets the state of the commands from the page, the sheet modes, the undo position and the
// project. It keeps no memory of earlier states, so it must be called again after any of these
// change.
void TMaster::UstawDostepnosc()
{
    const int page = PC_Glowny->currentIndex();
    // Four rules serve most commands: P is the profile outside its sheet mode, S the cross-section
    // page with at least one section, L the same page even without sections, T the plan. The sheet
    // modes take P, S and L away.
    const bool P = page == kStronaNiweleta && !TrybArkuszaN;
    const bool S = page == kStronaPrzekroje && LiczbaPrzekrojow && LiczbaPrzekrojow() > 0 &&
                   !TrybArkuszaPP;
    const bool L = page == kStronaPrzekroje && !TrybArkuszaPP;
    const bool T = page == kStronaPlan;
    // Collects the actions the page rules have decided, so the loop at the end passes over them.
    // Of the rest that loop touches those not built or with an entry in warunki_; a built one
    // without a condition keeps its state.
    std::vector<QAction*> ustawione;
    auto en = [this, &ustawione](std::initializer_list<const char*> names, bool on) {
        for (const char* n : names)
            if (QAction* a = Akcja(n)) {
                // While subsystems are still being connected the page rule alone decides;
                // afterwards the action must also pass Zbudowana.
                a->setEnabled(on && (!polaczeniaZakonczone_ || Zbudowana(a)));
                ustawione.push_back(a);
            }
    };
    auto vis = [this](std::initializer_list<const char*> names, bool on) {
        for (const char* n : names)
            if (QAction* a = Akcja(n))
                a->setVisible(on);
    };
    const int kursor = rdzen::KursorCofania();
    const int kroki = rdzen::LiczbaKrokowCofania();
    // The cursor is the index of the current undo step. With 3 steps and the cursor at 2 only undo
    // is possible, as 2 < 2 fails; at -1 nothing is left to undo, but redo is open.
    en({"TB_Cofnij"}, P && kursor >= 0);
    en({"TB_Przod"}, P && kursor < kroki - 1);
    en({"TB_WstawPunktNiw", "TB_WstawPunktNiw_Wskazanie", "TB_WstawPunktNiw_Spadek",
        "TB_UsunPunktNiw", "TB_ZmienPromienN", "TB_ZmienWierzcholekN", "TB_DodajObiekt",
        "TB_UsunObiekt", "TB_ZmienObiekt", "TB_NiwelXY", "TB_NiwelXYRO", "TB_OpcjeWysN",
        "M_WstawPunktTeren", "M_ZmiepunktTERENUpanelboczny", "M_UsunPunktTeren",
        "M_WstawPunktNiw", "M_WstawPunktNiwWskazanie", "M_WstawPunktNiwSpadek", "M_UsunPunktNiw",
        "M_ZmienWierzcholekN", "M_ZmienPunktGNiw", "M_ZmienPromienN", "M_DodajObiekt",
        "M_EdycjaObiekt", "M_ListaObiektow", "M_MenadzerObiektow", "M_UsunObiekt",
        "M_DodajLinieN", "M_UsunLinieN", "M_EdytujLinieN", "M_DodajOpisN", "M_UsunOpisN",
        "M_EdytujOpisN", "M_DodajBlok", "M_EdytujBlok", "M_UsunBlok", "M_TabTEREN",
        "M_TabNIWELETY", "M_ElementyGNiw", "M_OdleglosciGNiw", "M_OdleglosciSpadekGNiw",
        "M_OdleglosciSpadekRoznicaGNiw", "M_RzedneNiweletyTXT", "M_EkspN"},
       P);
    en({"M_DrukujPrzekroje", "TB_PTeren", "TB_PProj", "TB_OpcjeWysPP", "TB_ParametryPrzekroje",
        "TB_Nawierzchnie", "M_PrzekrojeTeren", "M_PrzekrojeProj", "M_PrzekrojeModernizacje",
        "M_PrzekrojeOpcje", "M_DodajBlokPP", "m_Nawierzchnie", "M_UsunBlokPP", "M_EdytujBlokPP"},
       S);
    // The section list uses L and not S, so it can be opened while there are no sections yet, and
    // P makes it reachable from the profile page too.
    en({"TB_PrzekrojeLista", "M_PrzekrojeLista"}, L || P);
    vis({"ArkuszPPrev", "CB_ArkuszeP", "ArkuszPNext", "UstawieniaDrukP", "KoniecDrukP",
         "EksportdxfPP", "DrukWszystkoP", "DrukArkuszP"},
        TrybArkuszaPP);
    vis({"BB_Prev", "CB_nrPP", "BB_Next"}, !TrybArkuszaPP);
    // The toolbar is switched together with its actions: hiding only the actions would leave an
    // empty bar.
    ToolBarArkuszP->setVisible(TrybArkuszaPP);
    ToolBarArkuszN->setVisible(TrybArkuszaN);
    vis({"B_ArkuszNprev", "B_ArkuszNnext", "CB_ArkuszeN", "B_UstawieniaDrukN", "B_DrukWszystkoN",
         "B_DrukArkuszN", "B_EksportNIW", "B_DrukKoniecN"},
        TrybArkuszaN);
    en({"M_TrasaDefiniowanie", "M_TrasaOpcjeWyswietlania", "M_TrasaWspDlaKrokuDoTxt",
        "M_TrasaWspolrzedneGlowne", "M_TrasaWspolrzedneZalomy", "M_TrasaElemTrasyDoTxt",
        "M_TrasaElemTrasySkroconaDoTxt", "M_TrasaElemTrasyDoTxtWsp",
        "M_TrasaElemTrasySkroconaDoTxtWsp", "M_NMT", "M_RampyiSpadki", "M_Skarpy",
        "M_Poszerzenia", "M_EkspT", "TB_TrasaWsp", "TB_TrasaOpcje", "TB_TrasaParametry",
        "TB_TrasaSkarpy", "TB_NMT"},
       T);
    // The plan page is not enough here: loading a map also needs a valid route, and removing one
    // needs a map to be there.
    en({"M_WczytajMapa"}, T && rdzen::TrasaPoprawna());
    en({"M_UsunMapa"}, T && rdzen::MapaNiepusta());
    // commands outside the rules above: usable while built and their condition holds
    if (polaczeniaZakonczone_)
        for (const auto& [name, a] : akcje_)
            if (std::find(ustawione.begin(), ustawione.end(), a) == ustawione.end() &&
                (!Zbudowana(a) || warunki_.count(name)))
                a->setEnabled(Zbudowana(a));
    rdzen::WylaczPodgladSkarp();
}

}  // namespace tarvo2::app
