/*
 * Runs the editor's main window: builds its controls, ties them to command words or window
 * methods, and guards opening, saving and closing. The constructor makes the controls first, then
 * FormCreate loads settings, font and recent files and resets the model. User actions run inside
 * Chron, which also watches for model changes, while mouse moves and the wheel use the lighter
 * ChronWidoku. Replacing a model goes through ZapytajPrzedZastapieniem, then the load or reset,
 * then ModelZastapiony, so that forms do not keep copies of the old one. FormDestroy cuts the
 * links from the libraries and writes the settings.
 */
#include "pelago/app/form1.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

#include "common/files/pliki_tekstowe.h"
#include "common/platform/chron.h"
#include "common/platform/dialogs.h"
#include "common/platform/qt/folder_ustawien.h"
#include "common/platform/qt/qt_dialogs.h"
#include "common/runtime/pamiec.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "pelago/app/dialogi.h"
#include "pelago/app/formularze.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_porty.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/app/model_okna.h"
#include "pelago/app/polecenia.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/nmt_typy.h"
#include "pelago/screen/indeks_rysunku.h"

namespace pelago::app {

namespace {

// The memory of a dropped model goes back to the system: the emptied model sets keep their lists'
// room (emptying keeps it for the next fill), the plan's indexes built over the old lists (at
// "Nowy": an open replaces them when the new model is drawn), and the heap keeps what is freed up
// to its trim limit (common/runtime/pamiec.h).
void OddajPamiecModelu(bool indeksy)
{
    // Swapping with a fresh empty list frees the storage, which clear() would keep. Only empty
    // lists are touched, so the call is harmless while a model is loaded.
    for (TZbiorNMT* z : {&TEREN, &WspP, &WspW, &NMT}) {
        if (z->Punkty.empty())
            TListaPunktowNMT().swap(z->Punkty);
        if (z->Linie.empty())
            TListaLiniiNMT().swap(z->Linie);
        if (z->Trojkaty.empty())
            TListaTrojkatowNMT().swap(z->Trojkaty);
        if (z->KonceWlasne.empty())
            decltype(z->KonceWlasne)().swap(z->KonceWlasne);
        if (z->RogiWlasne.empty())
            decltype(z->RogiWlasne)().swap(z->RogiWlasne);
    }
    // Only when asked: on an open the indexes are replaced by the drawing of the new model anyway.
    if (indeksy)
        IndeksyPlanu() = TIndeksyPlanu{};
    // Comes last, because only memory already freed above can go back to the system.
    rt::OddajPamiec();
}

}  // namespace

// The letters as read from the font file; the second table starts as a copy of it. The drawing
// state keeps pointers to both, so they live as long as the program.
fonts::TabelaLiter TabelaLiter{};
fonts::TabelaLiter TabelaLiterSkalowana{};

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

constexpr const char* kBladZapisuUstawien =
    "Zapisanie ustawień nie powiodło się. Sprawdź czy katologi są poprawne.";

// Menu items: menu, caption, component name (may be empty), command word (empty: an action of
// the window or none).
struct PozycjaMenu {
    // Top menu, or "Top/Sub" for an item in a submenu.
    const char* menu;
    const char* caption;
    // Key of the action in akcje_ and its object name; the wiring code finds the action by it.
    const char* name;
    // Run through WykonajPolecenie when the item is chosen.
    const char* word;
};

// Rows are added in this order, and a submenu appears where its first row stands. An item without
// a word gets its action by name in UtworzMenu or UtworzPaskiNarzedzi, so a name changed here has
// to be changed there as well.
const PozycjaMenu kMenu[] = {
    {"Projekt", "Info projekt", "m_InfoProjekt", "info"},
    {"Projekt", "Info TEREN i PROJ", "m_InfoT", "InfoT"},
    {"Projekt", "Info MAPA", "m_InfoM", "infoM"},
    {"Projekt", "Obliczenia (nasyp,wykop ...)", "m_Obl", "Obl"},
    {"Projekt", "Info obliczenia", "m_Info2Z", "Info2Z"},
    {"Projekt", "Menadżer przekrojów", "m_lpp", "lpp"},
    {"Projekt", "Oblicz TEREN przekroje", "m_OblPPTL", "OblPPTL"},
    {"Projekt", "Oblicz PROJ przekroje", "m_OblPPPL", "OblPPPL"},
    {"Projekt", "Oblicz TEREN i PROJ przekroje", "m_OblPPL", "OblPPL"},
    {"Projekt", "Lista przekroje do txt", "m_infoPP", "infoPP"},
    {"Projekt", "Lista punkty przekroje do txt", "m_punktyPP", "punktyPP"},
    {"Projekt", "Opcje wyświetlania", "M_OpcjeWyswietlania", "op"},
    {"MAPA", "Wczytaj mapa", "m_lmapa", "lmapa"},
    {"MAPA", "Usuń mapa", "m_usunmapa", "usunmapa"},
    {"MAPA", "Sprawdz linie mapy do  linii NC", "m_mtol", "mtol"},
    {"MAPA", "Linie mapy -> linie NC", "m_maptolnc", "maptolnc"},
    {"TEREN", "Wczytaj XYZ TEREN", "m_lxyzT", "lxyzT"},
    {"TEREN", "Dodaj pkt TEREN", "m_dpT", "dpT"},
    {"TEREN", "Edytuj pkt TEREN", "m_epT", "epT"},
    {"TEREN", "Usuń  pkt TEREN", "m_upT", "upT"},
    {"TEREN", "Lista TEREN", "m_ListaTT", "ListaTT"},
    {"TEREN", "TEREN Usuń trójkaty i linie", "m_UsunTT", "UsunTT"},
    {"TEREN", "TEREN Usuń trójkaty, linie  i WSPÓŁRZĘDNE", "m_UsunTTwspALL", "UsunTTwspALL"},
    {"TEREN", "Generuj TEREN", "m_GenTEREN", "GenT"},
    {"PROJ", "Wczytaj XYZ PROJ", "m_lxyzP", "lxyzP"},
    {"PROJ", "Dodaj pkt PROJ", "m_dpW", "dpW"},
    {"PROJ", "Edytuj pkt PROJ", "m_epw", "epw"},
    {"PROJ", "Usuń pkt PROJ", "m_upw", "upw"},
    {"PROJ", "Lista PROJ", "m_ListaPP", "ListaPP"},
    {"PROJ", "PROJ Usuń trójkaty i linie", "m_UsunPP", "UsunPP"},
    {"PROJ", "PROJ Usuń trójkaty, linie  i WSPÓŁRZĘDNE", "m_UsunPPwspALL", "UsunPPwspALL"},
    {"PROJ/Rondo kołowe", "Dodaj", "m_dron", "dron"},
    {"PROJ/Rondo kołowe", "Edytuj", "m_eron", "eron"},
    {"PROJ/Rondo kołowe", "Usuń", "m_uron", "uron"},
    {"PROJ/Rondo", "Dodaj", "m_drow", "drow"},
    {"PROJ/Rondo", "Edytuj", "m_erow", "erow"},
    {"PROJ/Rondo", "Usun", "m_urow", "urow"},
    {"PROJ/Dodaj siatkę ...", "liniowa", "m_wgl", "wgl"},
    {"PROJ/Dodaj siatkę ...", "łuk", "m_wga", "wga"},
    {"PROJ/Dodaj siatkę ...", "4 punkty", "m_wgs", "wgs"},
    {"PROJ/Dodaj siatkę ...", "węzel - lin", "m_wgc2", "wgc2"},
    {"PROJ/Dodaj siatkę ...", "węzeł - łuk", "m_wgc", "wgc"},
    {"PROJ/Dodaj siatkę ...", "trójkąt", "m_wgt", "wgt"},
    {"PROJ", "Edytuj siatkę (2xklik)", "m_EdytujSiatke", ""},
    {"PROJ", "Usuń siatkę", "m_UsunSiatke", "del"},
    {"PROJ", "Generuj PROJ", "m_GenPROJ", "GenP"},
    {"PROJ", "Generuj siatki PROJ", "m_GenSiatki", "gl"},
    {"PROJ", "Generuj trasa, niw, pol", "m_gt", "gt"},
    {"PROJ", "Definiowanie polówek", "m_pol", "pol"},
    {"Trasa", "Dane trasy", "M_DaneTrasy", "tra"},
    {"Trasa", "Wczytaj dane trasy z pliku niw lub tvr", "m_loadtrasa", "loadtrasa"},
    {"Trasa", "Parametry projektowe trasy", "m_ParametryTrasy", ""},
    {"Trasa", "Pokaż rzedne (niweleta)", "M_PokazRzedneDlaNiw", ""},
    {"Trasa", "Pokaż rzedne (przekroje)", "M_PokazRzednePrzekroje", ""},
    {"Trasa", "Info trasa", "m_infoTrasa", "infoTrasa"},
    {"Trasa", "Elementy trasy", "m_elemT", "elemT"},
    {"Trasa", "Elementy trasy, współrzędne", "m_elemTW", "elemTW"},
    {"Trasa", "Elementy trasy, skrócona", "m_elemTS", "elemTS"},
    {"Trasa", "Elementy trasy, skrócona, współrzędne", "m_elemTSW", "elemTSW"},
    {"Niwelety", "Wczytaj niweletę z pliku *.tvr", "m_lniw", "lniw"},
    {"Niwelety", "Wczytaj niweletę XYRO", "m_lnxyro", "lnxyro"},
    {"Niwelety", "Wczytaj niwelete XY (rowy)", "m_lnxy", "lnxy"},
    {"Niwelety", "Dodaj niweletę XYRO", "m_dnn", "dnn"},
    {"Niwelety", "Dodaj niweletę XY (rowy)", "m_dnx", "dnx"},
    {"Niwelety", "Edytuj (usuń) niweletę XYRO", "m_edn", "edn"},
    {"Niwelety", "Edytuj (usuń) niweletę XY", "m_edx", "edx"},
    {"Edycja", "Dodaj punkt", "M_DodajPunkt", ""},
    {"Edycja", "Edytuj trójkąty", "M_EdytujTroj", ""},
    {"Edycja", "Edytuj punkt", "m_EdytujRzed", ""},
    {"Edycja", "Usuń punkt", "M_UsunPunkt", ""},
    {"Edycja", "Dodaj linię użytkownika", "M_DodajLinieUzyt", ""},
    {"Edycja", "Usuń trójkąt", "M_UsunTroj", ""},
    {"Edycja", "Pokaż właściwości trójkątów", "M_PokazWlascTroj", ""},
    {"Edycja", "Pokaż rzędną pod kursorem", "M_PokazRzedTroj", ""},
    {"Pomoce rysunkowe", "Ortogonalnie", "m_Orto", ""},
    {"Pomoce rysunkowe", "Siatka", "m_Siatka", ""},
    {"Pomoce rysunkowe", "SNAPY", "M_Snapy", ""},
    {"Pomoce rysunkowe", "Koniec", "mSNAPKoniec", ""},
    {"Pomoce rysunkowe", "Centrum", "mSNAPCentrum", ""},
    {"Pomoce rysunkowe", "Środek", "mSNAPSrodek", ""},
    {"Pomoce rysunkowe", "Pkt projekt", "m_SNAPwspP", ""},
    {"Pomoce rysunkowe", "Pkt proj", "m_SNAPpktwspP", ""},
    {"Pomoce rysunkowe", "Pkt domiar", "m_SNAPpktdom", ""},
    {"Pomoce rysunkowe", "Pkt teren", "m_SNAPpktwspT", ""},
    {"Pomoc", "Instrukcja", "Ist", ""},
    {"Pomoc", "Ronda", "m_ronda", ""},
    {"Pomoc", "Jak zrobić model terenu istniejącego", "m_JakModel", ""},
    {"Pomoc", "Jak testować program", "m_JakTest", ""},
};

// Tool buttons: bar, name, short caption, hint, command word (empty: an action of the window).
struct Przycisk {
    // Object name of the tool bar; UtworzPaskiNarzedzi makes the bar if it does not exist yet.
    const char* bar;
    const char* name;
    const char* caption;
    const char* hint;
    const char* word;
};

// The order of the rows is the order of the buttons within a bar. The names share one map with the
// menu items, so they must differ from those.
const Przycisk kPrzyciski[] = {
    {"ToolBarPliki", "BNowy", "Nowy", "Nowy projekt", ""},
    {"ToolBarPliki", "BOpen", "Otwórz", "Wczytaj dane", "load"},
    {"ToolBarPliki", "TB_Save", "Zapisz", "Zapisz pojekt", ""},
    {"ToolBarGenerowanie", "TB_OpcjeWyswietlania", "Opcje", "Ustawienia wyświetlania", "op"},
    {"ToolBarGenerowanie", "TB_ObliczTroj2Z", "2Z", "Obliczenia wykop nasyp.", "obl"},
    {"ToolBarTrasa", "TB_DaneTrasy", "Trasa", "Dane trasy", "tra"},
    {"ToolBarTrasa", "TB_WczytajTrase", "Wcz.tr.", "Wczytaj dane trasy z pliku *.tvr", "loadtrasa"},
    {"ToolBarTrasa", "TB_PokazRzedneDlaNiw", "Rz.N", "Wyświetlanie rzędnych terenu niwelety", ""},
    {"ToolBarTrasa", "TB_PokazRzedneDlaNiwPodg", "Rz.NP", "Wyświetlanie rzędnych terenu niwelety podglad.", ""},
    {"ToolBarTrasa", "TB_PokazRzedneDlaPrzek", "Rz.PP", "Wyświetlanie rzędnych terenu przekroje poprzeczne", ""},
    {"ToolBarTrasa", "TB_PokazPrzekroj", "PP", "Pokaż wskazany przekroj modelu terenu. ", "zz"},
    {"ToolBarEdycja", "TB_DodajPunkt", "+Pkt", "Dodawanie punktu (umożliwia podział trójkąta na 3 mniejsze)", ""},
    {"ToolBarEdycja", "TB_EdytujRzed", "Ed.Pkt", "Edycja rzędnej punktu.", ""},
    {"ToolBarEdycja", "TB_UsunPunkt", "-Pkt", "Usuwa wskazany punkt i powiązana z nim linie nieciągłości oraz trójkąty", ""},
    {"ToolBarEdycja", "TB_DodajLinieUzyt", "+Lin", "Dodaj linie nieciągłości użytkownika", "dlu"},
    {"ToolBarEdycja", "TB_UsunLinieUzyt", "-Lin", "Usuń linie użytkownika", "ulu"},
    {"ToolBarEdycja", "TB_EdytujTroj", "Naw.", "Nadawanie nawierzchni trójkątom", ""},
    {"ToolBarEdycja", "TB_UsunTroj", "-Troj", "Usuwanie trójkątów", ""},
    {"ToolBarEdycja", "TB_PokazTroj", "?Troj", "Pokaż właściwości trójkąta", ""},
    {"ToolBarEdycja", "TB_PokazRzed", "?Z", "Pokaz rzedną modelu terenu", ""},
    {"ToolBarZoom", "BPan", "Przesuń", "Przesuń", ""},
    {"ToolBarZoom", "BOkno", "Okno", "Okno", ""},
    {"ToolBarZoom", "BWszystko", "Wszystko", "Wszystko", ""},
    {"ToolBarZoom", "BPowieksz", "Powiększ", "Powiększ", ""},
    {"ToolBarZoom", "BPomniejsz", "Pomniejsz", "Pomniejsz", ""},
    {"ToolBar1", "TB_Baza", "Baza", "Baza domiarowa / Trasa ?", ""},
    {"ToolBar1", "TB_ListaRzednychProj", "Rz.gł.", "Dodawanie, edycja rzędne głowne", ""},
};

// Name, caption and hint of each layer button. The row number is the layer number handed to
// WarstwaClick and the index in PrzyciskiWarstw, so reordering the rows would switch other layers.
const char* const kWarstwy[6][3] = {
    {"TB_rMapa", "Mapa", "Włącz/wyłącz mapa."},
    {"TB_rTEREN", "TEREN", "Włącz/wyłącz teren ISTN"},
    {"TB_rPROJ", "PROJ", "Włącz/wyłącz teren PROJ"},
    {"TB_rTrasa", "Trasa", "Włącz/wyłącz elementy trasy"},
    {"TB_rObliczenia", "2Z", "Rysuj obliczenia trojkaty 2Z"},
    {"TB_rInfo", "Info", "Włącz/wyłącz info o projekcie"},
};

// Kept apart from kPrzyciski because these buttons stand after the layer buttons and the surface
// selector on the same bar, and so are added later.
const Przycisk kPrzyciskiWidocznosci[] = {
    {"TB_Widocznosc", "TB_GenWSP", "Gen.", "Generowanie aktywnego terenu ze współrzędnych", ""},
    {"TB_Widocznosc", "TB_GenSiatki", "Gen.S", "Generuj teren PROJ z siatek", "gl"},
    {"TB_Widocznosc", "TB_GenTRASA", "Gen.T", "Generowanie PROJ z trasy, niwelety i połówek.", "gt"},
    {"TB_Widocznosc", "TB_fPrzekroje", "Przekr.", "Menadżer przekroje.", "lpp"},
    {"TB_Widocznosc", "TB_Polowki", "Połówki", "Edytor połówek", "pol"},
};

}  // namespace

// Copies the window's DXF settings into the model's global record, which holds switches as 0 or 1.
// ZModelu is its mirror: a field added to one belongs in the other, or it is lost when the
// settings are written at the end.
void DoModelu(const UstawieniaDXF& u)
{
    pelago::wldxf.NazwyDomyslne = u.NazwaAuto ? 1 : 0;
    pelago::wldxf.dirAuto = u.dirAuto ? 1 : 0;
    pelago::wldxf.NazN = u.NazN;
    pelago::wldxf.NazP = u.NazP;
    pelago::wldxf.NazT = u.NazT;
    pelago::wldxf.NpN = u.NpN ? 1 : 0;
    pelago::wldxf.NpP = u.NpP ? 1 : 0;
    pelago::wldxf.NpT = u.NpT ? 1 : 0;
    pelago::wldxf.DirDxf = u.DirDxf;
}

void ZModelu(UstawieniaDXF& u)
{
    // Any value other than zero counts as on.
    u.NazwaAuto = pelago::wldxf.NazwyDomyslne != 0;
    u.dirAuto = pelago::wldxf.dirAuto != 0;
    u.NazN = pelago::wldxf.NazN;
    u.NazP = pelago::wldxf.NazP;
    u.NazT = pelago::wldxf.NazT;
    u.NpN = pelago::wldxf.NpN != 0;
    u.NpP = pelago::wldxf.NpP != 0;
    u.NpT = pelago::wldxf.NpT != 0;
    u.DirDxf = pelago::wldxf.DirDxf;
}

// Tells whether "Zapisz" may write straight to the path in the window title. It looks at the last
// three characters, whatever their case: "droga.mtp" has 9, so characters 7 to 9 give "MTP" and
// the answer is yes. The program title and the ".." of a new model give no, and the save asks for
// a name.
bool ZapisWMiejscu(const std::string& tytul)
{
    if (tytul == kTytulProgramu)
        return false;
    const size_t n = txt::Length(tytul);
    if (n < 3)
        return false;
    return txt::UpperCase(txt::Copy(tytul, static_cast<int>(n) - 2, 3)) == "MTP";
}

TForm1::TForm1(std::string programFolder, QWidget* parent)
    : QMainWindow(parent), FolderProgramu(std::move(programFolder))
{
    // The controls must exist before FormCreate, which draws on RysT, fills the "Pliki" menu and
    // sets the layer buttons.
    setObjectName("Form1");
    UtworzKontrolki();
    FormCreate();
}

TForm1::~TForm1() { FormDestroy(); }

// Wrapper for actions that may change the model. Exceptions are caught inside ChronWidoku, so the
// check for a replaced model and Koniec run even after a failed action, and the Poczatek before it
// is always closed.
void TForm1::Chron(const std::function<void()>& f)
{
    kontrolaZmian_.Poczatek();
    ChronWidoku(f);
    // a model replaced on a path that did not say so: no form keeps the model before
    if (KopieModelu.Zastapiony(NumerModelu))
        ChronWidoku([this] { ModelZastapiony(); });
    kontrolaZmian_.Koniec();
}

// Wrapper for actions that touch only the view: no change control, so it is cheap enough for every
// mouse move. An exception ends as a message in the command panel instead of leaving the Qt event
// loop.
void TForm1::ChronWidoku(const std::function<void()>& f)
{
    // Painted before the action starts, as a long one would leave the traces of a closed menu on
    // the screen until its end.
    PomalujPodMenu();
    plat::Chron(f, [this](const std::string& w) {
        Komunikat("Błąd: " + (w.empty() ? std::string("nieznany wyjątek") : w));
    });
}

// Called while a menu is about to hide, when its geometry is still known. Its rectangle is turned
// from screen to window coordinates and cut to the window, and several menus closing together,
// such as a submenu and its parent, add up in one region.
void TForm1::ZapamietajPodMenu(const QMenu* m)
{
    const bool pierwsze = podMenu_.isEmpty();
    const QRect g = m->geometry();
    podMenu_ += QRect(mapFromGlobal(g.topLeft()), g.size()) & rect();
    podMenu_ += menuBar()->geometry();
    // One timer for each batch: if no action picks the region up before the event loop runs again,
    // it is dropped and ordinary painting does the work.
    if (pierwsze)
        QTimer::singleShot(0, this, [this] { podMenu_ = QRegion(); });
}

void TForm1::PomalujPodMenu()
{
    if (podMenu_.isEmpty())
        return;
    // Taken and emptied in one step, so a nested Chron started during the painting finds nothing
    // left to paint.
    const QRegion r = std::exchange(podMenu_, QRegion());
    if (!isVisible())
        return;
    // repaint() draws at once; update() would only queue the work until the action had finished.
    repaint(r);
    // A widget that paints its whole area (the drawing area) is left out of its parent's paint:
    // each paints its own part
    for (QWidget* w : findChildren<QWidget*>()) {
        if (!w->isVisible() || !(w->testAttribute(Qt::WA_OpaquePaintEvent) || w->autoFillBackground()))
            continue;
        // The region moves into the child's own coordinates: a child at (0, 60) sees window row 80
        // as its row 20. Parts outside the child are cut off.
        const QRegion czesc = r.translated(-w->mapTo(this, QPoint(0, 0))) & w->rect();
        if (!czesc.isEmpty())
            w->repaint(czesc);
    }
}

QAction* TForm1::Akcja(const std::string& name) const
{
    // Looks the name up without adding it, unlike akcje_[name], which would leave an empty entry
    // for an unknown one.
    auto it = akcje_.find(name);
    return it == akcje_.end() ? nullptr : it->second;
}

QAction* TForm1::NowaAkcja(QMenu* menu, const char* caption, const std::string& name)
{
    // Without a menu the window itself becomes the owner, and the caller puts the action on a tool
    // bar.
    QAction* a = menu ? menu->addAction(QString::fromUtf8(caption)) : new QAction(QString::fromUtf8(caption), this);
    if (!name.empty()) {
        a->setObjectName(Q(name));
        akcje_[name] = a;
    }
    return a;
}

// Binds an action to a command word. The word is also remembered in slowa_, from which
// UtworzPaskiNarzedzi takes it back for the buttons that need an extra step first. Each call adds
// a connection, so a second call for the same action would run both words.
void TForm1::Slowo(QAction* a, const std::string& word)
{
    slowa_[a] = word;
    connect(a, &QAction::triggered, this, [this, word] { Chron([this, word] { WykonajPolecenie(word); }); });
}

void TForm1::UtworzMenu()
{
    Pliki = menuBar()->addMenu(QStringLiteral("Pliki"));
    // Ties a named action to a window method inside Chron. The action must have been made by
    // NowaAkcja before, because the map lookup would otherwise give a null pointer.
    auto na = [this](const char* name, std::function<void()> f) {
        connect(akcje_[name], &QAction::triggered, this, [this, f = std::move(f)] { Chron(f); });
    };
    NowaAkcja(Pliki, "Nowy", "M_New");
    NowaAkcja(Pliki, "Odczyt", "M_Open");
    NowaAkcja(Pliki, "Import *.nmt", "m_ImportNMT");
    NowaAkcja(Pliki, "Zapisz", "M_Save");
    NowaAkcja(Pliki, "Zapisz jako ..", "M_SaveAs");
    NowaAkcja(Pliki, "Eksport do *.tvr", "m_Eksport_tvr");
    NowaAkcja(Pliki, "Eksport połówek dla *.tvr", "m_EksportPOL_tvr");
    NowaAkcja(Pliki, "Eksport plan do *.dxf", "M_EksportPLANDoDxf");
    NowaAkcja(Pliki, "Eksport przekroje do dxf", "m_EksportPPdodxf");
    Pliki->addSeparator();
    NowaAkcja(Pliki, "Tryb rysowania przekroje", "M_RysujPrzekroje");
    Pliki->addSeparator();
    NowaAkcja(Pliki, "O programie", "M_OProgramie");
    // These two separators enclose the recent files. OdswiezMenuOstatnich finds the place by
    // counting from the end, so "Koniec" must stay the last item with one separator right above
    // it.
    Pliki->addSeparator();
    Pliki->addSeparator();
    NowaAkcja(Pliki, "Koniec", "Koniec2");
    na("M_New", [this] { BNowyClick(); });
    Slowo(akcje_["M_Open"], "load");
    Slowo(akcje_["m_ImportNMT"], "loadnmt");
    na("M_Save", [this] { TB_SaveClick(); });
    na("M_SaveAs", [this] { M_SaveAsClick(); });
    Slowo(akcje_["m_Eksport_tvr"], "SaveTVR");
    na("m_EksportPOL_tvr", [this] { m_EksportPOL_tvrClick(); });
    Slowo(akcje_["M_EksportPLANDoDxf"], "eksp");
    Slowo(akcje_["m_EksportPPdodxf"], "eksp_PP");
    Slowo(akcje_["M_RysujPrzekroje"], "rysPP");
    na("M_OProgramie", [this] {
        // The about window is made elsewhere, so the item does nothing while there is none.
        if (FormaOProgramie)
            FormaOProgramie->exec();
    });
    na("Koniec2", [this] { Koniec2Click(); });

    // Menus by path, first filled with the top ones; this fixes their order on the bar regardless
    // of the rows of kMenu.
    std::map<std::string, QMenu*> menus;
    for (const char* top : {"Projekt", "MAPA", "TEREN", "PROJ", "Trasa", "Niwelety", "Edycja",
                            "Pomoce rysunkowe", "Pomoc"})
        menus[top] = menuBar()->addMenu(QString::fromUtf8(top));
    for (const auto& p : kMenu) {
        // A reference to the map's slot, so that a submenu made below is stored for the rows after
        // it. For "PROJ/Rondo kołowe" the slash is at 4: the parent is "PROJ" and the new menu is
        // called "Rondo kołowe". Adding to a std::map does not move its entries, so the reference
        // stays valid.
        QMenu*& m = menus[p.menu];
        if (!m) {
            const std::string path = p.menu;
            const size_t slash = path.find('/');
            m = menus[path.substr(0, slash)]->addMenu(Q(path.substr(slash + 1)));
        }
        QAction* a = NowaAkcja(m, p.caption, p.name);
        if (*p.word)
            Slowo(a, p.word);
    }
    akcje_["m_lmapa"]->setShortcut(QKeySequence(QStringLiteral("Ctrl+M")));
    akcje_["m_pol"]->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    akcje_["M_DaneTrasy"]->setShortcut(QKeySequence(QStringLiteral("Ctrl+T")));
    akcje_["m_ParametryTrasy"]->setEnabled(false);
    na("M_PokazRzedneDlaNiw", [this] { PrzelacznikRzednych(false, false); });
    na("M_PokazRzednePrzekroje", [this] { PrzelacznikRzednych(true, false); });

    // switches of the drawing aids
    na("m_Orto", [this] { model::UstawWlaczona(model::Pomoc::Orto, !model::Wlaczona(model::Pomoc::Orto)); PokazPrzelaczniki(); });
    // The model holds the state of the aid: the click flips that value and PokazPrzelaczniki then
    // brings the controls into line with it, instead of trusting the check mark Qt has just
    // changed.
    na("m_Siatka", [this] { model::UstawWlaczona(model::Pomoc::Siatka, !model::Wlaczona(model::Pomoc::Siatka)); PokazPrzelaczniki(); });
    na("M_Snapy", [this] { model::UstawWlaczona(model::Pomoc::Snapy, !model::Wlaczona(model::Pomoc::Snapy)); PokazPrzelaczniki(); });
    for (const char* n : {"m_Orto", "m_Siatka", "M_Snapy"})
        akcje_[n]->setCheckable(true);
    const std::pair<const char*, model::Pomoc> snapy[] = {
        {"mSNAPKoniec", model::Pomoc::SnapKoniec},       {"mSNAPSrodek", model::Pomoc::SnapSrodek},
        {"mSNAPCentrum", model::Pomoc::SnapCentrum},     {"m_SNAPwspP", model::Pomoc::SnapPktProjekt},
        {"m_SNAPpktwspP", model::Pomoc::SnapPktProj},    {"m_SNAPpktdom", model::Pomoc::SnapPktDomiar},
        {"m_SNAPpktwspT", model::Pomoc::SnapPktTeren}};
    for (const auto& [n, p] : snapy) {
        QAction* a = akcje_[n];
        a->setCheckable(true);
        // Checked before the connection is made, so this first setting does not reach the model as
        // a user's change.
        a->setChecked(true);
        const model::Pomoc pomoc = p;
        // Listens to toggled, not triggered, so a check mark changed from code reaches the model
        // as well.
        connect(a, &QAction::toggled, this, [this, pomoc](bool on) { Chron([=] { model::UstawWlaczona(pomoc, on); }); });
    }

    const std::pair<const char*, const char*> dokumenty[] = {
        {"Ist", "IPdfsNMT/InstrVID200.pdf"}, {"m_ronda", "IPdfsNMT/RondaVID200.pdf"},
        {"m_JakModel", "IPdfsNMT/ModelVID200.pdf"}, {"m_JakTest", "IPdfsNMT/TestVID200.pdf"}};
    for (const auto& [n, d] : dokumenty) {
        // Copied into a string that the action keeps for itself, as it runs long after this loop.
        const std::string doc = d;
        na(n, [this, doc] { PokazPlikPomocy(doc); });
    }

    MenuZoom = new QMenu(this);
    MenuZoom->setObjectName("MenuZoom");
    // Placed after every menu of this method has been made, MenuZoom included; a menu added
    // further down would not be noted when it hides.
    for (QMenu* m : findChildren<QMenu*>())
        connect(m, &QMenu::aboutToHide, this, [this, m] { ZapamietajPodMenu(m); });
    connect(NowaAkcja(MenuZoom, "Rezygnuj", "Rezygnuj1"), &QAction::triggered, this, [this] { Chron([this] { Rezygnuj1Click(); }); });
    connect(NowaAkcja(MenuZoom, "Przesuń", "Przesu1"), &QAction::triggered, this, [this] { Chron([this] { Przesu1Click(); }); });
    connect(NowaAkcja(MenuZoom, "Okno", "Okno1"), &QAction::triggered, this, [this] { Chron([this] { Okno1Click(); }); });
    connect(NowaAkcja(MenuZoom, "Wszystko", "Wszystko1"), &QAction::triggered, this, [this] { Chron([this] { PokazWszystko(); }); });
    connect(NowaAkcja(MenuZoom, "Powiększ", "Powiksz1"), &QAction::triggered, this, [this] { Chron([this] { Powiksz1Click(); }); });
    connect(NowaAkcja(MenuZoom, "Pomniejsz", "Pomniejsz1"), &QAction::triggered, this, [this] { Chron([this] { Pomniejsz1Click(); }); });
}

void TForm1::UtworzPaskiNarzedzi()
{
    // Gives the bar of that name and makes it at the first request, so the calls below also decide
    // the order of the bars.
    auto pasek = [this](const std::string& name) {
        QToolBar*& t = PaskiNarzedzi[name];
        if (!t) {
            t = addToolBar(Q(name));
            t->setObjectName(Q(name));
            t->setMovable(false);
        }
        return t;
    };
    for (const char* n : {"ToolBarPliki", "ToolBarGenerowanie", "ToolBarTrasa", "ToolBarEdycja",
                          "ToolBarZoom", "ToolBar1"})
        pasek(n);
    // the layer buttons and the surface selector on a second row
    addToolBarBreak();
    // Made after the break, which puts it on the second row; requested any earlier it would join
    // the first.
    pasek("TB_Widocznosc");
    for (const auto& p : kPrzyciski) {
        // The action belongs to the window, not to a menu; the bar only shows it.
        QAction* a = NowaAkcja(nullptr, p.caption, p.name);
        a->setToolTip(QString::fromUtf8(p.hint));
        pasek(p.bar)->addAction(a);
        if (*p.word)
            Slowo(a, p.word);
    }
    auto na = [this](const char* name, std::function<void()> f) {
        connect(akcje_[name], &QAction::triggered, this, [this, f = std::move(f)] { Chron(f); });
    };
    na("BNowy", [this] { BNowyClick(); });
    na("TB_Save", [this] { TB_SaveClick(); });
    na("BPan", [this] { Przesu1Click(); });
    na("BOkno", [this] { Okno1Click(); });
    na("BWszystko", [this] { PokazWszystko(); });
    na("BPowieksz", [this] { Powiksz1Click(); });
    na("BPomniejsz", [this] { Pomniejsz1Click(); });
    // the pick modes of the edit bar: cancel, mode on, redraw
    na("TB_UsunTroj", [this] { AnulujOperacje(); Tryby.UsunTrojkat = true; Przerysuj(); });
    // The running operation is cancelled first, since that clears the modes, and only then is the
    // new one switched on.
    na("TB_PokazTroj", [this] { AnulujOperacje(); Tryby.WskazTrojkat = true; Przerysuj(); });
    na("TB_PokazRzed", [this] { AnulujOperacje(); Tryby.OdczytRzednej = true; Przerysuj(); });
    // words that depend on the active surface
    na("TB_EdytujRzed", [this] { AnulujOperacje(); WykonajPolecenie(model::AktywnyTeren() == 2 ? "epw" : "ept"); Przerysuj(); });
    // The surface is read at the click, not when the button is wired, so a change in the selector
    // counts at once: 2 is the design surface, any other value takes the word for the existing
    // ground.
    na("TB_UsunPunkt", [this] { WykonajPolecenie(model::AktywnyTeren() == 2 ? "upw" : "upt"); });
    na("TB_EdytujTroj", [this] { AnulujOperacje(); WykonajPolecenie(model::AktywnyTeren() == 2 ? "znp" : "znt"); });
    // "dlu", "ulu" and "zz" cancel the running operation first
    for (const char* n : {"TB_DodajLinieUzyt", "TB_UsunLinieUzyt", "TB_PokazPrzekroj"}) {
        QAction* a = akcje_[n];
        // Removes the connection Slowo made for the table's word; left in place, it would run the
        // word a second time, without the cancelling.
        disconnect(a, &QAction::triggered, this, nullptr);
        const std::string word = slowa_[a];
        na(n, [this, word] { AnulujOperacje(); WykonajPolecenie(word); });
    }
    // the edit menu takes the actions of its tool buttons
    for (const auto& [m, b] : {std::pair{"M_EdytujTroj", "TB_EdytujTroj"}, std::pair{"m_EdytujRzed", "TB_EdytujRzed"},
                               std::pair{"M_UsunPunkt", "TB_UsunPunkt"}, std::pair{"M_DodajLinieUzyt", "TB_DodajLinieUzyt"},
                               std::pair{"M_UsunTroj", "TB_UsunTroj"}, std::pair{"M_PokazWlascTroj", "TB_PokazTroj"},
                               std::pair{"M_PokazRzedTroj", "TB_PokazRzed"}}) {
        const std::string przycisk = b;
        // The menu item presses the button's action, so both ways share one behaviour. The button
        // has its own Chron, which here runs inside that of the menu item, so the change control
        // meets nested Poczatek and Koniec pairs.
        na(m, [this, przycisk] { akcje_[przycisk]->trigger(); });
    }
    na("TB_PokazRzedneDlaNiw", [this] { PrzelacznikRzednych(false, false); });
    na("TB_PokazRzedneDlaNiwPodg", [this] { PrzelacznikRzednych(false, true); });
    na("TB_PokazRzedneDlaPrzek", [this] { PrzelacznikRzednych(true, false); });

    QToolBar* w = PaskiNarzedzi["TB_Widocznosc"];
    for (int i = 0; i < 6; ++i) {
        // The bar gets the six layer buttons first, then the surface selector, then the generating
        // buttons, in the order in which they are added here.
        QAction* a = NowaAkcja(nullptr, kWarstwy[i][1], kWarstwy[i][0]);
        a->setToolTip(QString::fromUtf8(kWarstwy[i][2]));
        a->setCheckable(true);
        w->addAction(a);
        PrzyciskiWarstw[i] = a;
        // triggered comes from the user's click and not from setChecked, so setting the marks from
        // code does not run WarstwaClick.
        connect(a, &QAction::triggered, this, [this, i] { Chron([this, i] { WarstwaClick(i); }); });
    }
    CB_Aktualny = new QComboBox(w);
    CB_Aktualny->setObjectName("CB_Aktualny");
    // The order matters to code that reads the index: 0 is the existing ground and 1 the design
    // surface.
    CB_Aktualny->addItem(QStringLiteral("Teren istniejący"));
    CB_Aktualny->addItem(QStringLiteral("Teren projektowany"));
    w->addWidget(CB_Aktualny);
    // activated is sent only for a choice by the user, so selecting an entry from code does not
    // switch the surface again.
    connect(CB_Aktualny, &QComboBox::activated, this, [this] { Chron([this] { CB_AktualnySelect(); }); });
    for (const auto& p : kPrzyciskiWidocznosci) {
        QAction* a = NowaAkcja(nullptr, p.caption, p.name);
        a->setToolTip(QString::fromUtf8(p.hint));
        w->addAction(a);
        if (*p.word)
            Slowo(a, p.word);
    }
}

void TForm1::UtworzPanelPolecen()
{
    // Builds the bottom panel: on the left the command history above the command line, on the
    // right the switches and the grid step. Keys and clicks here go mostly to the window's
    // eventFilter, not to signals.
    P_PoleceniaN = new QWidget(this);
    P_PoleceniaN->setObjectName("P_PoleceniaN");
    P_PoleceniaN->setFixedHeight(80);
    auto* pv = new QHBoxLayout(P_PoleceniaN);
    pv->setContentsMargins(2, 2, 2, 2);
    pv->setSpacing(4);
    auto* lewa = new QVBoxLayout;
    lewa->setSpacing(2);
    RE_Polecenia = new QPlainTextEdit(P_PoleceniaN);
    RE_Polecenia->setObjectName("RE_Polecenia");
    RE_Polecenia->setReadOnly(true);
    RE_Polecenia->setLineWrapMode(QPlainTextEdit::NoWrap);
    RE_Polecenia->setFixedHeight(48);
    // In a scrolling text box the mouse events go to the viewport, so the filter has to sit there
    // and not on the box itself.
    RE_Polecenia->viewport()->installEventFilter(this);
    lewa->addWidget(RE_Polecenia);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Polecenie:"), P_PoleceniaN));
    E_Polecenie = new QLineEdit(P_PoleceniaN);
    E_Polecenie->setObjectName("E_Polecenie");
    QFont f = E_Polecenie->font();
    f.setPointSize(16);
    E_Polecenie->setFont(f);
    E_Polecenie->installEventFilter(this);
    row->addWidget(E_Polecenie, 1);
    StaticText15 = new QLabel(QStringLiteral("   Pomoc"), P_PoleceniaN);
    StaticText15->setObjectName("StaticText15");
    StaticText15->installEventFilter(this);
    StaticText15->setCursor(Qt::PointingHandCursor);
    row->addWidget(StaticText15);
    lewa->addLayout(row);
    pv->addLayout(lewa, 1);

    auto* prawa = new QVBoxLayout;
    auto* r1 = new QHBoxLayout;
    auto* r2 = new QHBoxLayout;
    // Takes the member pointer by reference and fills it, so the four check boxes are made alike.
    // None has a signal connected here; the event filter is what watches them.
    auto cb = [this](QCheckBox*& c, const char* name, const char* caption) {
        c = new QCheckBox(QString::fromUtf8(caption), P_PoleceniaN);
        c->setObjectName(name);
        c->installEventFilter(this);
    };
    cb(CB_Snap, "CB_Snap", "snapy F3");
    cb(CB_Orto, "CB_Orto", "orto F8");
    cb(CB_siatka, "CB_siatka", "siatka F7");
    cb(CB_AutoUzup, "CB_AutoUzup", "autouzup. F6");
    r1->addWidget(CB_Snap);
    r1->addWidget(CB_Orto);
    r2->addWidget(CB_siatka);
    r2->addWidget(CB_AutoUzup);
    CB_SiatkaSkok = new QComboBox(P_PoleceniaN);
    CB_SiatkaSkok->setObjectName("CB_SiatkaSkok");
    // Written with a comma, in line with the decimal separator that FormCreate sets.
    for (const char* s : {"0,01", "0,02", "0,05", "0,1", "0,2", "0,25", "0,50", "1,0", "1,5", "2,0", "5,0", "10,0"})
        CB_SiatkaSkok->addItem(QString::fromUtf8(s));
    // The text must match one of the entries, as the box cannot be edited; otherwise the first
    // entry would stay selected.
    CB_SiatkaSkok->setCurrentText(QStringLiteral("1,0"));
    connect(CB_SiatkaSkok, &QComboBox::activated, this, [this] { Chron([this] { CB_SiatkaSkokSelect(); }); });
    r2->addWidget(CB_SiatkaSkok);
    prawa->addLayout(r1);
    prawa->addLayout(r2);
    pv->addLayout(prawa);
    CB_RysujNMT1 = new QCheckBox(P_PoleceniaN);
    CB_RysujNMT1->setObjectName("CB_RysujNMT1");
    CB_RysujNMT1->setFixedSize(0, 0);  // hidden from sight, it only takes the focus
    pv->addWidget(CB_RysujNMT1);
    MemoSecret = new QPlainTextEdit(P_PoleceniaN);
    MemoSecret->setObjectName("MemoSecret");
    MemoSecret->setReadOnly(true);
    MemoSecret->hide();
    MemoSecret->viewport()->installEventFilter(this);
    pv->addWidget(MemoSecret, 1);
}

void TForm1::UtworzKontrolki()
{
    // The menus come first, because the tool bars tie items of the "Edycja" menu to their buttons
    // and look those actions up by name.
    UtworzMenu();
    UtworzPaskiNarzedzi();

    auto* central = new QWidget(this);
    auto* v = new QVBoxLayout(central);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    auto* srodek = new QHBoxLayout;
    srodek->setSpacing(0);
    RysT = new plat::PaintBox(central);
    RysT->autoSizeBitmap = false;
    RysT->setObjectName("RysT");
    RysT->setCursor(Qt::CrossCursor);
    // Without tracking, moves would arrive only while a button is held down.
    RysT->setMouseTracking(true);
    // the long steps' progress reaches the screen at most ten times a second
    RysT->odstepMalowaniaMs = 100;
    srodek->addWidget(RysT, 1);
    P_Edit = new QWidget(central);
    P_Edit->setObjectName("P_Edit");
    P_Edit->setFixedWidth(241);
    P_Edit->hide();
    srodek->addWidget(P_Edit);
    v->addLayout(srodek, 1);
    UtworzPanelPolecen();
    v->addWidget(P_PoleceniaN);
    setCentralWidget(central);

    // Presses, releases and double clicks can change the model and so go through Chron; moves and
    // the wheel only affect the view and skip the change control.
    RysT->onMouseDown = [this](plat::MouseButton b, plat::ShiftState s, int32_t x, int32_t y) {
        Chron([=, this] { RysTMouseDown(b, s, x, y); });
    };
    RysT->onMouseMove = [this](plat::ShiftState s, int32_t x, int32_t y) {
        ChronWidoku([=, this] { RysTMouseMove(s, x, y); });
    };
    RysT->onMouseUp = [this](plat::MouseButton b, plat::ShiftState s, int32_t x, int32_t y) {
        Chron([=, this] { RysTMouseUp(b, s, x, y); });
    };
    RysT->onDblClick = [this](plat::ShiftState, int32_t, int32_t) { Chron([this] { PodgladDblClick(); }); };
    RysT->onMouseWheel = [this](plat::ShiftState, int32_t delta, int32_t, int32_t) {
        ChronWidoku([=, this] { KolkoMyszy(delta); });
        return true;
    };

    // sheet controls over the lower left corner of the drawing area
    P_Arkusze = new QWidget(RysT);
    // A child of the drawing area, outside any layout, so it floats over the plan; it stays hidden
    // until the sheets are shown.
    P_Arkusze->setObjectName("P_Arkusze");
    auto* ra = new QHBoxLayout(P_Arkusze);
    ra->setContentsMargins(2, 2, 2, 2);
    B_ArkuszPPrev = new QPushButton(QStringLiteral("Poprzedni"), P_Arkusze);
    CB_ArkuszeP = new QComboBox(P_Arkusze);
    B_ArkuszPnext = new QPushButton(QStringLiteral("Następny"), P_Arkusze);
    B_UstawieniaDrukP = new QPushButton(QStringLiteral("Ustawienia"), P_Arkusze);
    B_KoniecDrukP = new QPushButton(QStringLiteral("Koniec"), P_Arkusze);
    for (QWidget* wdg : std::initializer_list<QWidget*>{B_ArkuszPPrev, CB_ArkuszeP, B_ArkuszPnext, B_UstawieniaDrukP, B_KoniecDrukP})
        ra->addWidget(wdg);
    connect(B_KoniecDrukP, &QPushButton::clicked, this, [this] { Chron([this] { B_KoniecDrukPClick(); }); });
    connect(B_ArkuszPnext, &QPushButton::clicked, this, [this] { Chron([this] { B_ArkuszPnextClick(); }); });
    connect(B_ArkuszPPrev, &QPushButton::clicked, this, [this] { Chron([this] { B_ArkuszPPrevClick(); }); });
    connect(B_UstawieniaDrukP, &QPushButton::clicked, this, [this] { Chron([this] { B_UstawieniaDrukPClick(); }); });
    connect(CB_ArkuszeP, &QComboBox::activated, this, [this] { Chron([this] { CB_ArkuszePChange(); }); });
    P_Arkusze->hide();

    // coordinate input of the screen edit commands
    P_Wprowadz = new QWidget(RysT);
    P_Wprowadz->setObjectName("P_Wprowadz");
    auto* rw = new QHBoxLayout(P_Wprowadz);
    rw->addWidget(new QLabel(QStringLiteral("Y(E)"), P_Wprowadz));
    E1 = new QLineEdit(QStringLiteral(".."), P_Wprowadz);
    E1->setObjectName("E1");
    rw->addWidget(E1);
    rw->addWidget(new QLabel(QStringLiteral("X(N)"), P_Wprowadz));
    E2 = new QLineEdit(QStringLiteral(".."), P_Wprowadz);
    E2->setObjectName("E2");
    rw->addWidget(E2);
    B_Wprowadz = new QPushButton(QStringLiteral("Wprowadź"), P_Wprowadz);
    B_Wprowadz->setObjectName("B_Wprowadz");
    rw->addWidget(B_Wprowadz);
    connect(B_Wprowadz, &QPushButton::clicked, this, [this] { Chron([this] { B_WprowadzClick(); }); });
    // No layout manages this panel, so its size has to be fixed by hand from its contents.
    P_Wprowadz->adjustSize();
    P_Wprowadz->move(10, 10);
    P_Wprowadz->hide();

    const int widths[3] = {100, 350, 50};
    for (int i = 0; i < 3; ++i) {
        StatusBar1[i] = new QLabel(this);
        StatusBar1[i]->setMinimumWidth(widths[i]);
        // The third cell takes all the remaining width.
        statusBar()->addWidget(StatusBar1[i], i == 2 ? 1 : 0);
    }
}

void TForm1::FormCreate()
{
    // 1-2: DXF settings, from the settings file when it exists (from the user's folder when
    // the settings were moved there because Dane/ is not writable)
    // the libraries reach this window from the first reset on
    PolaczOkno(*this);
    // The defaults come first and the file then overrides them, so a missing or short file still
    // leaves usable settings.
    wldxf = UstawieniaDXFDomyslne(FolderProgramu);
    const std::string dane = FolderProgramu + "Dane/";
    bool przeniesione = false;
    // Gives the folder where settings are written, and reports through `przeniesione` that it is
    // not Dane/. Reading goes through PlikDoOdczytu, which gets both folders.
    FolderUstawien = plat::FolderUstawien(dane, "Pelago", przeniesione);
    std::vector<std::string> linie;
    if (files::CzytajLinie(plat::PlikDoOdczytu(dane, FolderUstawien, "NMT.Kat"), linie))
        CzytajUstawieniaDXF(linie, wldxf);
    // After the file, so that the model receives the final values.
    DoModelu(wldxf);
    // 3
    txt::SetDecimalSeparator(',');
    // 4: the stroke font
    std::string blad;
    if (fonts::WczytajCzcionke(FolderProgramu + "Dane/Litery.Lzs", TabelaLiter, blad)) {
        TabelaLiterSkalowana = TabelaLiter;
    } else {
        // a missing or short font leaves empty glyphs; the program goes on
        TabelaLiter.fill(fonts::LiteraWektorowa{});
        TabelaLiterSkalowana = TabelaLiter;
        if (blad.empty())
            blad = "Nie można wczytać czcionki " + FolderProgramu + "Dane/Litery.Lzs";
        // Kept in the list besides being shown, so the message can still be found after the box is
        // closed.
        KomunikatyStartu.push_back(blad);
        plat::Questions().ShowMessage(blad, plat::MessageKind::Warning);
    }
    // Has to follow both branches above, since each of them overwrites the whole table.
    TabelaLiterSkalowana[0].width = -1.0f;
    // 5-6: recent files
    for (size_t k = 0; k < OstatniePlikiAkcje.size(); ++k) {
        // The actions are made once and stay out of the menu until OdswiezMenuOstatnich has an
        // entry for them.
        OstatniePlikiAkcje[k] = new QAction(this);
        OstatniePlikiAkcje[k]->setObjectName(QStringLiteral("OstatniPlik%1").arg(k + 1));
        connect(OstatniePlikiAkcje[k], &QAction::triggered, this, [this, k] {
            Chron([this, k] {
                std::string m;
                // The path is taken from the tool tip at the moment of the click, so when the list
                // is reordered only the texts change, not the connections.
                WczytajPlik(OstatniePlikiAkcje[k]->toolTip().toStdString(), m);
                Komunikat(m);
            });
        });
    }
    // Only after the loop above, as adding an entry fills the actions made there.
    if (files::CzytajLinie(plat::PlikDoOdczytu(dane, FolderUstawien, "PlikiMenu.Lpk"), linie))
        for (const auto& l : linie)
            DodajOstatniPlik(l);
    if (przeniesione)
        Komunikat("Folder " + dane + " jest tylko do odczytu: ustawienia i lista ostatnich "
                  "plików są zapisywane w " + FolderUstawien);
    // 8: bitmaps as large as the screen
    QSize ekran(1024, 768);
    // Without a screen the bitmaps keep the 1024 x 768 set above.
    if (QScreen* s = QGuiApplication::primaryScreen())
        ekran = s->size();
    BitmapaRysunku().SetSize(ekran.width(), ekran.height(), plat::clWhite);
    BitmapaRysunku().Fill(plat::clWhite);
    BitmapaRysunku().font.height = -10;
    BitmapaPodgladu = QImage(ekran, QImage::Format_RGB32);
    BitmapaPodgladu.fill(Qt::white);
    // From here on drawing reaches this window's bitmap, overlay and letters through plain
    // pointers. They must be set before the model reset below, which draws; FormDestroy clears
    // them.
    Ekran().bitmapa = &BitmapaRysunku();
    Ekran().podglad = &RysT->OverlayCanvas();
    Ekran().litery = &TabelaLiter;
    Ekran().literySkalowane = &TabelaLiterSkalowana;
    // 9: the view
    SkalaWidoku = 25.0;
    // The view starts at the origin with no pan or zoom window in progress.
    SrodekWidokuX = SrodekWidokuY = 0.0;
    TrybPrzesuwania = TrybOkna = Przesuwanie = OknoRozpoczete = false;
    // 11: drawing defaults and the new-model reset (caption "..", TEREN active, redraw)
    model::DaneDomyslne();
    // After the reset, so that the buttons show the layers it has just switched on.
    UstawPrzyciskiWarstw();
    // 12-13: maximised; without a window manager the maximised state alone gives no size
    if (QScreen* s = QGuiApplication::primaryScreen())
        setGeometry(s->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
    // Replaces the ".." the reset put in the title. With either text ZapisWMiejscu says no, so the
    // first save asks for a name.
    setWindowTitle(QString::fromUtf8(kTytulProgramu));
    // 14
    model::UstawZmieniony(false);
    TrybArkuszy = false;
    // 18
    AnulujOperacje();
    UstawDostepnosc();
    // Takes the number the model has after the start-up resets as the known one; otherwise the
    // first Chron would treat that model as just replaced.
    KopieModelu.Zastapiono(NumerModelu);
}

void TForm1::EkranStartowy()
{
    // Draws the welcome text into the drawing bitmap itself, so the next drawing of the plan wipes
    // it.
    plat::Canvas& c = BitmapaRysunku();
    const int32_t w = c.ClipRect().Width(), h = c.ClipRect().Height();
    c.pen.color = plat::RGB(220, 220, 220);
    c.brush.color = plat::RGB(220, 220, 220);
    c.brush.style = plat::BrushStyle::Solid;
    c.Rectangle(0, 0, w, h);
    c.font.height = 18;
    c.TextOut(10, 20, "DOZADARUZI VORER OZARAV 2.0.0");
    c.TextOut(10, 40, "Edytor numerycznego modelu terenu dla projektantów dróg.");
    c.TextOut(10, 60, "Teren istniejący, teren projektowany, trasa, niwelety i przekroje.");
    c.TextOut(10, 80, "Pomoc: polecenie ? lub klawisz F1.");
    // Back to the height FormCreate set, since the plan is drawn with the same font object.
    c.font.height = -10;
    PokazBitmape();
}

void TForm1::FormShow()
{
    StatusBar1[0]->setText(QStringLiteral("Pelago"));
    StatusBar1[2]->setText(QStringLiteral("Velmo"));
    // Brings the check marks in line with the state the model got during creation.
    PokazPrzelaczniki();
    PokazBitmape();
}

// The window may close under the same conditions as a model may be replaced.
bool TForm1::FormCloseQuery() { return ZapytajPrzedZastapieniem(); }

void TForm1::FormDestroy()
{
    // Makes a second call harmless, so the settings are written once and the links are cut once.
    if (zniszczony_)
        return;
    zniszczony_ = true;
    // Cleared only while it still points to this bitmap, so a drawing state that someone has set
    // up for another picture is left alone.
    if (Ekran().bitmapa == &BitmapaRysunku())
        Ekran() = {};
    // the libraries and the interpreter no longer reach this window
    OknoGlowne() = TOknoGlowne{};
    PrzywrocDomyslnePortyZm();
    // These callbacks reach into the window, so they are dropped before its members go.
    Polecenia().WstawDoHistorii = nullptr;
    Polecenia().PokazListe = nullptr;
    Polecenia().PoPoleceniu = nullptr;
    BitmapaRysunku().SetSize(0, 0);
    BitmapaPodgladu = QImage();
    // Fetches the values changed during the session back from the model; without this the file
    // would get those read at the start.
    ZModelu(wldxf);
    // An empty folder means that FormCreate did not get as far as choosing one; Dane/ is then
    // used.
    const std::string folder = FolderUstawien.empty() ? FolderProgramu + "Dane/" : FolderUstawien;
    bool ok = files::ZapiszLinie(folder + "PlikiMenu.Lpk", OstatniePliki.Zapisz());
    // The second file is tried only when the first was written, so a bad folder gives one message,
    // not two.
    if (ok)
        ok = files::ZapiszLinie(folder + "NMT.Kat", ZapiszUstawieniaDXF(wldxf));
    if (!ok)
        plat::Questions().ShowMessage(kBladZapisuUstawien, plat::MessageKind::Error);
}

void TForm1::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // Qt sends a show event each time the window is shown again by the program; the start-up step
    // belongs to the first one only.
    if (!pokazany_) {
        pokazany_ = true;
        Chron([this] { FormShow(); });
    }
}

void TForm1::closeEvent(QCloseEvent* e)
{
    bool zamknij = true;
    // Chron returns nothing, so the answer comes out through the captured variable.
    Chron([&] { zamknij = FormCloseQuery(); });
    if (zamknij)
        e->accept();
    else
        e->ignore();
}

void TForm1::Koniec2Click() { close(); }

// ---- files ----------------------------------------------------------------------------------

void TForm1::DodajOstatniPlik(const std::string& path)
{
    // The list decides on order and length; the menu is then rebuilt from it.
    OstatniePliki.Dodaj(path);
    OdswiezMenuOstatnich();
}

void TForm1::OdswiezMenuOstatnich()
{
    const auto& wpisy = OstatniePliki.Wpisy();
    for (size_t k = 0; k < OstatniePlikiAkcje.size(); ++k) {
        QAction* a = OstatniePlikiAkcje[k];
        // Slots beyond the entries are left as they are; on a short list they were never put in
        // the menu.
        if (k >= wpisy.size())
            continue;
        a->setText(Q(OstatniePliki.Opis(k)));
        a->setToolTip(Q(wpisy[k]));
        if (!Pliki->actions().contains(a)) {
            // entries stand between the separator after "O programie" and the one above
            // "Koniec", entry 1 on top
            const auto acts = Pliki->actions();
            // The menu ends with separator, "Koniec", so size - 2 is that separator and the entry
            // lands just above it. As k rises, each new entry goes below the one before.
            Pliki->insertAction(acts[acts.size() - 2], a);
        }
    }
}

// True means that the command may go on and drop the model: nothing was changed, the save
// succeeded, or the user said "Nie".
bool TForm1::PytanieZapisu()
{
    if (!model::Zmieniony())
        return true;
    const int odp = plat::Questions().AskYesNoCancel(kPytanieZapisu, "Pytanie?");
    if (plat::IsYes(odp)) {
        // the command goes on only when the model was written
        std::string m;
        const bool ok = ZapiszWgReguly(m);
        Komunikat(m);
        return ok;
    }
    // Everything except "Nie" stops the command here, so "Kasuj", Esc and the close box all keep
    // the model.
    return odp == plat::mrNo;
}

bool TForm1::ZapytajPrzedZastapieniem()
{
    // The open forms are asked first, because their "Tak" may write into the model. Only then is
    // the change control brought up to date and the save question put; in the other order such a
    // change would be lost without a question.
    if (!KopieModelu.Zapytaj())
        return false;
    // what a form entered on "Tak" is a change of the model the save question must see
    kontrolaZmian_.Sprawdz();
    return PytanieZapisu();
}

// Tells the forms' copies which model number is now valid; it has to follow every replacement of
// the model.
void TForm1::ModelZastapiony() { KopieModelu.Zastapiono(NumerModelu); }

bool TForm1::ZapiszWgReguly(std::string& komunikat)
{
    // The window title serves as the file's path, so whatever sets the title also decides where
    // "Zapisz" writes.
    const std::string tytul = windowTitle().toStdString();
    if (ZapisWMiejscu(tytul)) {
        // The writer is a replaceable function that may be unset; calling it empty would throw, so
        // the user gets a message instead.
        if (!ZapiszProjektNMT) {
            komunikat = "Brak zapisu modelu terenu.";
            return false;
        }
        return ZapiszProjektNMT(tytul, komunikat);
    }
    return ZapiszJako(komunikat);
}

void TForm1::TB_SaveClick()
{
    std::string m;
    ZapiszWgReguly(m);
    Komunikat(m);
}

bool TForm1::ZapiszJako(std::string& komunikat)
{
    komunikat.clear();
    plat::FileRequest r;
    r.title = "Zapisz";
    r.filter = kFiltrZapisu;
    r.defaultExt = "mtp";
    const std::string tytul = windowTitle().toStdString();
    // The title is offered as a name only when it holds a path, not the program's name or the ".."
    // of a new model.
    if (tytul != kTytulProgramu && tytul != "..")
        r.fileName = tytul;
    std::string path;
    // Closing the file dialog gives false with an empty message, which tells it from a failed
    // write.
    if (!plat::Questions().AskSaveFile(r, path))
        return false;
    if (!ZapiszProjektNMT) {
        komunikat = "Brak zapisu modelu terenu.";
        return false;
    }
    // A new file is written straight away and the writer's own message is passed on; only an
    // existing one needs the question below.
    if (!files::PlikIstnieje(path))
        return ZapiszProjektNMT(path, komunikat);
    if (plat::Questions().AskYesNo("Plik " + path + " istnieje. NADPISAĆ?", "Tarvo. Pytanie?") != plat::mrYes) {
        komunikat = "Anulowano zapis plik " + path + ".";
        return false;
    }
    // The writer's message goes into a separate text: it is passed on after a failure, while a
    // success is reported as an overwrite.
    std::string m;
    if (!ZapiszProjektNMT(path, m)) {
        komunikat = m;
        return false;
    }
    komunikat = "NADPISANO plik " + path + ".";
    return true;
}

void TForm1::M_SaveAsClick()
{
    std::string m;
    ZapiszJako(m);
    Komunikat(m);
}

void TForm1::WczytajZDialogu(const std::string& rodzaj, std::string& komunikat)
{
    komunikat.clear();
    if (!ZapytajPrzedZastapieniem()) {
        komunikat = "Anulowano odczyt.";
    } else {
        plat::FileRequest r;
        r.title = "Odczyt";
        r.filter = kFiltrOdczytu;
        r.defaultExt = "mtp";
        // Preselects the second entry of the file filter for "nmt" and the first for any other
        // kind.
        r.filterIndex = rodzaj == "nmt" ? 2 : 1;
        r.initialDir = FolderOdczytu;
        std::string path;
        if (!plat::Questions().AskOpenFile(r, path))
            komunikat = "Anulowano odczyt.";
        else if (!WczytajProjektNMT)
            komunikat = "Brak odczytu modelu terenu.";
        else if (WczytajModel(path, komunikat))
            PokazOdczytanyModel();
    }
    // Reached after a refusal and an error too, so no pick mode of the earlier work stays on.
    AnulujOperacje();
    UstawDostepnosc();
    // reached through the command words only: the command's end draws the plan (once)
}

bool TForm1::WczytajModel(const std::string& path, std::string& komunikat)
{
    // an open ends the sheets; the plan of the new model is drawn once, by the caller after
    // the view is set (the loader's resets and the switch of the active surface draw nothing
    // meanwhile: with the old view, a large model would be drawn whole for nothing)
    if (TrybArkuszy)
        ZakonczTrybArkuszy();
    // Raises the counter for as long as this method runs, and the destructor lowers it on an early
    // exit or exception as well. The drawing code can then tell that a load is under way, and the
    // caller's drawing after the return is no longer held back.
    struct BezRysunku {
        int32_t& n;
        explicit BezRysunku(int32_t& licznik) : n(licznik) { ++n; }
        ~BezRysunku() { --n; }
    } bezRysunku(wczytywanie_);
    // the memory the heap keeps goes back before the new model is built, and what the model
    // left behind (or the refused file's lists) after
    OddajPamiecModelu(false);
    // The loader may raise the number even for a file it turns down. Putting the old one back
    // keeps Chron from taking the surviving model for a new one.
    const uint64_t numer = NumerModelu;
    // Called without a test here: both callers check that a reader is set.
    const bool ok = WczytajProjektNMT(path, komunikat);
    OddajPamiecModelu(false);
    if (ok)
        ModelZastapiony();
    else
        NumerModelu = numer;  // a refused file leaves the model, and the forms' copies of it
    return ok;
}

void TForm1::WczytajPlik(const std::string& path, std::string& komunikat)
{
    komunikat.clear();
    // Opens a path already known, such as a recent file. A refusal at the questions leaves the
    // message empty, unlike the way through the dialog, which reports it.
    if (ZapytajPrzedZastapieniem()) {
        if (!files::PlikIstnieje(path))
            komunikat = "Plik : " + path + " nie istnieje! ";
        else if (!WczytajProjektNMT)
            komunikat = "Brak odczytu modelu terenu.";
        else if (WczytajModel(path, komunikat))
            PokazOdczytanyModel();
    }
    AnulujOperacje();
    UstawDostepnosc();
    // Draws here, as no command word is running whose end would do it.
    Przerysuj();
}

void TForm1::BNowyClick()
{
    if (!ZapytajPrzedZastapieniem())
        return;
    // a new model is drawn on the plan, never on the sheets of the previous one
    if (TrybArkuszy)
        ZakonczTrybArkuszy();
    // the dropped model's surfaces and working set go first: the reset makes the existing ground
    // active before it empties the model, which would copy the whole old ground into the working
    // set (and draw it) only to empty both
    for (TZbiorNMT* z : {&TEREN, &WspP, &WspW, &NMT})
        *z = TZbiorNMT{};
    // Sets the defaults and the ".." title. The sets are already empty, so the copying between
    // surfaces inside it costs nothing.
    model::DaneDomyslne();
    // Announced here, so that Chron finds the number known at its end and does not repeat the
    // step.
    ModelZastapiony();
    // Run after the reset, when the lists are empty, and with the indexes included, because no
    // load follows that would replace them.
    OddajPamiecModelu(true);
    AnulujOperacje();
    UstawDostepnosc();
    // The reset may have changed which layers are on, so the buttons are set again from the model.
    UstawPrzyciskiWarstw();
    // Comes after the resets, so nothing they did counts as the user's change and an untouched new
    // model closes without a question.
    model::UstawZmieniony(false);
    Przerysuj();
}

}  // namespace pelago::app
