// The command menus of the main window ("Niweleta", "Plan", "Niweleta edycja", "Obiekty",
// "Pomoc" and the message lists of "Projekt"), the route and profile tool bars, the commands that
// only pass a word to a page's interpreter, the help documents, and the rule that a command whose
// feature nothing connected stays visible and disabled.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolBar>

#include <filesystem>

#include "common/platform/dialogs.h"
#include "common/platform/qt/qt_dialogs.h"
#include "tarvo2/app/master.h"
#include "tarvo2/app/rdzen.h"

namespace tarvo2::app {

namespace {

// One entry of a menu table. A row with both pointers null stands for a separator, so a real
// command must have a name and a caption. The strings are literals, so the pointers stay valid
// while the menus are built.
struct Pozycja {
    const char* nazwa;     // component name; nullptr: a separator
    const char* tytul;
};

}  // namespace

// Builds the command menus and the route and profile tool bars. Most commands are only created
// here and do nothing until PolaczAkcje or OznaczPolaczona is called for their name;
// ZakonczPolaczenia then disables those still unconnected. UtworzMenuPomocy and UlozPaskiNarzedzi
// rely on what is made here, so this method must run before both.
void TMaster::UtworzMenuPolecen(QMenu* projekt)
{
    // UtworzMenuPomocy finds this menu again by this object name; with another name the
    // cross-section list would silently be left out of it.
    projekt->setObjectName("M_Projekt");
    projekt->addSeparator();
    QAction* kn = NowaAkcja("M_KomunikatyN", QStringLiteral("NIWELETA Lista komunikatów (błędów) ."));
    kn->setShortcut(QKeySequence(Qt::Key_F10));
    projekt->addAction(kn);
    QAction* kt = NowaAkcja("M_TrasaBledy", QStringLiteral("TRASA Lista komunikatów (błędów)."));
    kt->setShortcut(QKeySequence(Qt::Key_F12));
    projekt->addAction(kt);

    // Appends one menu to the bar and fills it in table order, so the order of the calls below is
    // the order of the menus on screen.
    auto menu = [this](const char* obiekt, const char* tytul, std::initializer_list<Pozycja> poz) {
        QMenu* m = menuBar()->addMenu(QString::fromUtf8(tytul));
        m->setObjectName(obiekt);
        for (const Pozycja& p : poz) {
            // Only the name is tested, so a caption given without a name would be lost and shown
            // as a separator.
            if (!p.nazwa)
                m->addSeparator();
            else
                m->addAction(NowaAkcja(p.nazwa, QString::fromUtf8(p.tytul)));
        }
        return m;
    };
    menu("M_Niweleta", "Niweleta",
         {{"M_TabTEREN", "Tabela TEREN"},
          {"M_TabNIWELETY", "Tabela NIWELETY"},
          {nullptr, nullptr},
          {"M_ElementyGNiw", "Elementy niwelety txt"},
          {"M_OdleglosciGNiw", "Odległości niwelety txt"},
          {"M_OdleglosciSpadekGNiw", "Odległości, spadek niwelety txt"},
          {"M_OdleglosciSpadekRoznicaGNiw", "Odleglości, spadek załomy niwelety txt"},
          {"M_RzedneNiweletyTXT", "Rzedne niwelety txt"}});
    menu("M_Plan", "Plan",
         {{"M_TrasaDefiniowanie", "Definiowanie trasy"},
          {"M_TrasaOpcjeWyswietlania", "Opcje wyświetlania trasy"},
          {"M_Poszerzenia", "Krawędzie (krawężniki)"},
          {"M_RampyiSpadki", "Rampy i spadki"},
          {"M_Skarpy", "Skarpy"},
          {"M_NMT", "NMT"},
          {nullptr, nullptr},
          {"M_WczytajMapa", "Wczytaj podkład"},
          {"M_UsunMapa", "Usun podklad"},
          {nullptr, nullptr},
          {"M_TrasaElemTrasyDoTxt", "Elementy trasy"},
          {"M_TrasaElemTrasyDoTxtWsp", "Elementy trasy, wsp"},
          {"M_TrasaElemTrasySkroconaDoTxt", "Elementy trasy wer. skrócona"},
          {"M_TrasaElemTrasySkroconaDoTxtWsp", "Elementy trasy, wsp. wer. skrócona"},
          {"M_TrasaWspolrzedneGlowne", "Współrzędne punktów głównych"},
          {"M_TrasaWspolrzedneZalomy", "Wspołrzędne załomów"},
          {"M_TrasaWspDlaKrokuDoTxt", "Współrzedne trasy dla kroku"}});
    menu("M_NiweletaEdycja", "Niweleta edycja",
         {{"M_WstawPunktNiw", "Wstaw punkt NIWELETY"},
          {"M_WstawPunktNiwWskazanie", "Wstaw punkt NIWELETY - WSKAZANIE"},
          {"M_WstawPunktNiwSpadek", "Wstaw punkt NIWELETY - SPADEK"},
          {"M_UsunPunktNiw", "Usuń punkt NIWELETY"},
          {"M_ZmienWierzcholekN", "Zmień wierzchołek NIWELETY"},
          {"M_ZmienPromienN", "Zmień promień NIWELETY"},
          {"M_ZmienPunktGNiw", "Zmień punkt NIWELETY (panel boczny)"},
          {nullptr, nullptr},
          {"M_WstawPunktTeren", "Wstaw punkt TERENU"},
          {"M_ZmiepunktTERENUpanelboczny", "Zmień punkt TERENU (panel boczny)"},
          {"M_UsunPunktTeren", "Usuń punkt TERENU"}});
    // The nine entries from M_DodajOpisN down get their handlers at the end of this method. The
    // five object entries above them are only created here and have to be connected elsewhere.
    menu("M_Obiekty", "Obiekty",
         {{"M_DodajObiekt", "Dodaj obiekt"},
          {"M_EdycjaObiekt", "Edycja obiektu"},
          {"M_UsunObiekt", "Usuń obiekt"},
          {"M_ListaObiektow", "Lista obiektów"},
          {"M_MenadzerObiektow", "Menadżer obiektów"},
          {nullptr, nullptr},
          {"M_DodajOpisN", "Dodaj opis"},
          {"M_EdytujOpisN", "Edytuj opis"},
          {"M_UsunOpisN", "Usuń opis"},
          {nullptr, nullptr},
          {"M_DodajLinieN", "Dodaj linię"},
          {"M_EdytujLinieN", "Edytuj linię"},
          {"M_UsunLinieN", "Usuń linię"},
          {nullptr, nullptr},
          {"M_DodajBlok", "Dodaj blok"},
          {"M_EdytujBlok", "Edytuj blok"},
          {"M_UsunBlok", "Usuń blok"}});

    // the route and profile tool bars
    ToolBarTrasa = new QToolBar(QStringLiteral("Trasa"), this);
    // The bar belongs to the window from its construction but has no place in it yet;
    // UlozPaskiNarzedzi gives it its row.
    ToolBarTrasa->setObjectName("ToolBarTrasa");
    // tool buttons carry a short caption and the full name as their hint
    auto przycisk = [this](QToolBar* pasek, const char* n, const char* krotki, const char* pelny) {
        QAction* a = NowaAkcja(n, QString::fromUtf8(krotki));
        a->setToolTip(QString::fromUtf8(pelny));
        pasek->addAction(a);
    };
    // At least one entry must spell out std::tuple, because the element type of the list cannot be
    // deduced from bare braces. The fields are name, short caption and full name, in the order
    // przycisk takes them.
    for (auto [n, k, c] : {std::tuple{"TB_TrasaWsp", "Dane trasy", "Dane trasy"},
                           {"TB_TrasaOpcje", "Opcje trasy", "Opcje wyświetlania trasy"},
                           {"TB_TrasaParametry", "Parametry trasy", "Parametry trasy"},
                           {"TB_TrasaSkarpy", "Skarpy", "Skarpy"}, {"TB_NMT", "NMT", "NMT"}})
        przycisk(ToolBarTrasa, n, k, c);
    ToolBarNiweleta = new QToolBar(QStringLiteral("Niweleta"), this);
    ToolBarNiweleta->setObjectName("ToolBarNiweleta");
    // These buttons are commands of their own and not the menu items again: TB_WstawPunktNiw and
    // M_WstawPunktNiw are two actions, and each needs its own connection.
    for (auto [n, k, c] :
         {std::tuple{"TB_NiwelXY", "Teren", "Tabela TEREN"},
          {"TB_NiwelXYRO", "Niweleta", "Tabela NIWELETY"},
          {"TB_OpcjeWysN", "Opcje niwelety", "Opcje wyświetlania niwelety"},
          {"TB_WstawPunktNiw", "Wstaw punkt", "Wstaw punkt NIWELETY"},
          {"TB_WstawPunktNiw_Wskazanie", "Wskaż", "Wstaw punkt NIWELETY - WSKAZANIE"},
          {"TB_WstawPunktNiw_Spadek", "Spadek", "Wstaw punkt NIWELETY - SPADEK"},
          {"TB_UsunPunktNiw", "Usuń punkt", "Usuń punkt NIWELETY"},
          {"TB_ZmienWierzcholekN", "Wierzchołek", "Zmień wierzchołek NIWELETY"},
          {"TB_ZmienPromienN", "Promień", "Zmień promień NIWELETY"},
          {"TB_DodajObiekt", "Dodaj obiekt", "Dodaj obiekt"},
          {"TB_ZmienObiekt", "Edycja obiektu", "Edycja obiektu"},
          {"TB_UsunObiekt", "Usuń obiekt", "Usuń obiekt"}})
        przycisk(ToolBarNiweleta, n, k, c);

    // objects menu words passed to the profile interpreter, usable once it is there
    for (auto [n, slowo] :
         {std::pair{"M_DodajOpisN", "DO"}, {"M_EdytujOpisN", "EO"}, {"M_UsunOpisN", "UO"},
          {"M_DodajLinieN", "L"}, {"M_EdytujLinieN", "EL"}, {"M_UsunLinieN", "UL"},
          {"M_DodajBlok", "DBL"}, {"M_EdytujBlok", "EBL"}, {"M_UsunBlok", "UBL"}})
        PolaczAkcje(
            n,
            [this, s = std::string(slowo)] {
                // The word is copied into the handler, which runs long after the loop has ended.
                // M_DodajBlok, for instance, runs "DBL" on page 1. The condition beside it is a
                // function and not a value, so an interpreter installed after this point still
                // makes the command usable.
                WstawPolecenie(kStronaNiweleta, s);
            },
            [this] { return static_cast<bool>(Widoki[kStronaNiweleta].WykonajPolecenie); });
}

// Adds the help menu and completes the project menu. Both message-list commands looked up by name
// must already exist, M_TrasaBledy from UtworzMenuPolecen among them. The cross-section list goes
// in before the route list, and it is the same action that stands elsewhere, so its enabled state
// is shared.
void TMaster::UtworzMenuPomocy()
{
    // the cross-section message list also stands among the project's lists
    if (QMenu* projekt = menuBar()->findChild<QMenu*>("M_Projekt"))
        projekt->insertAction(Akcja("M_TrasaBledy"), Akcja("M_KomunikatyPP"));

    QMenu* pomoc = menuBar()->addMenu(QStringLiteral("Pomoc"));
    pomoc->setObjectName("M_Pomoc");
    for (auto [n, c, plik] :
         {std::tuple{"M_PomocOgolnie", "Ogólnie", "IPdfs/Inst2_Ogolnie.pdf"},
          {"M_PomocNiweleta", "Niweleta", "IPdfs/Inst2_Niweleta.pdf"},
          {"M_PomocPrzekroje", "Przekroje", "IPdfs/Inst2_Przekroje.pdf"},
          {"M_PomocPlan", "Plan", "IPdfs/Inst2_Plan.pdf"},
          {"M_PomocTrasa", "Trasa - pomocnik", "IPdfs/Plan Tarvo.pdf"},
          {"M_PomocSkarpy", "Skarpy - pomocnik", "IPdfs/Skarpy Tarvo.pdf"}}) {
        pomoc->addAction(NowaAkcja(n, QString::fromUtf8(c)));
        // The path is relative to the program folder and is joined to it only when the command
        // runs, in OtworzPomoc.
        PolaczAkcje(n, [this, p = std::string(plik)] { OtworzPomoc(p); });
    }
    // The default opener is set unconditionally, so a replacement has to be assigned after this
    // method has run or it is overwritten.
    OtworzDokument = [](const std::string& path) { return plat::OpenDocument(path); };
}

// Puts the tool bars into rows; the order of the add and break calls is the layout. All three bars
// must have been created by now.
void TMaster::UlozPaskiNarzedzi()
{
    // row 1: files, undo, zoom; row 2: route and cross-sections; row 3: profile; row 4: the
    // sheet bar of the sheet mode (hidden outside it) -- so that no button hides behind an
    // overflow on a screen 1280 pixels wide
    for (auto [n, k] : {std::pair{"TB_PTeren", "Teren istn."}, {"TB_PProj", "Przekroje proj."},
                        {"TB_OpcjeWysPP", "Opcje przekrojów"}})
        if (QAction* a = Akcja(n)) {
            // The full caption is saved as the hint before the short one replaces it; in the other
            // order the full name would be lost. The new text shows wherever the same action
            // stands, in a menu as well.
            a->setToolTip(a->text());
            a->setText(QString::fromUtf8(k));
        }
    // The bar is taken out of its earlier place so that it can follow the route bar in row 2.
    // Removing a tool bar also hides it, hence the show() after it is added again.
    removeToolBar(ToolBarPrzekroje);
    addToolBarBreak();
    addToolBar(ToolBarTrasa);
    addToolBar(ToolBarPrzekroje);
    ToolBarPrzekroje->show();
    addToolBarBreak();
    addToolBar(ToolBarNiweleta);
    // This break closes the profile row, so the next bar added to this area starts a row of its
    // own.
    addToolBarBreak();
}

void TMaster::OtworzPomoc(const std::string& plik)
{
    // The parts are simply joined, so FolderProgramu must end with '/': "/opt/t/" and
    // "IPdfs/Inst2_Plan.pdf" give "/opt/t/IPdfs/Inst2_Plan.pdf".
    plat::OtworzDokumentPomocy(FolderProgramu + plik, OtworzDokument);
}

void TMaster::WstawPolecenie(int page, const std::string& slowo)
{
    // Without an interpreter nothing happens at all; the word is not even written to the pane.
    if (!WykonajPolecenie)
        return;
    // the word is run as if typed: it stands as the pane's first line, the reply under it
    if (QPlainTextEdit* pane = PanelKomunikatow(page)) {
        // The property "maLinie" tells whether the pane already holds a message; while it is unset
        // it reads as false. The first message replaces the pane's whole content, since inserting
        // it with a line break would leave an empty line at the end. Code that writes a first line
        // must set the property, or the next message wipes it.
        if (!pane->property("maLinie").toBool()) {
            pane->setPlainText(QString::fromStdString(slowo));
            pane->setProperty("maLinie", true);
        } else {
            QTextCursor c(pane->document());
            c.movePosition(QTextCursor::Start);
            c.insertText(QString::fromStdString(slowo) + QLatin1Char('\n'));
        }
    }
    // Called last, because OdpowiedzPolecenia puts the reply under whatever line is first at that
    // moment. On a page without a pane the command still runs.
    WykonajPolecenie(page, slowo);
}

// Inserts the reply after the first line and pushes older lines down: with "DO" above "old", the
// reply "ok" gives "DO", "ok", "old". A second reply to the same command would land above the
// first one. In a pane with no message yet the reply becomes the first line.
void TMaster::OdpowiedzPolecenia(int page, const std::string& text)
{
    QPlainTextEdit* pane = PanelKomunikatow(page);
    if (!pane)
        return;
    if (!pane->property("maLinie").toBool()) {
        pane->setPlainText(QString::fromStdString(text));
        pane->setProperty("maLinie", true);
        return;
    }
    QTextCursor c(pane->document());
    c.movePosition(QTextCursor::Start);
    c.movePosition(QTextCursor::EndOfBlock);
    c.insertText(QLatin1Char('\n') + QString::fromStdString(text));
    // The insertion used a separate cursor on the document; this moves the pane's own cursor to
    // the top, where the command and its reply stand.
    pane->moveCursor(QTextCursor::Start);
}

// A null or unconnected action is never usable. A connected one with no condition, or with an
// empty one, is usable; otherwise the condition is evaluated again on each call, so the answer can
// change as hooks are installed or removed.
bool TMaster::Zbudowana(const QAction* a) const
{
    if (!a || !a->property("polaczona").toBool())
        return false;
    const auto it = warunki_.find(a->objectName().toStdString());
    return it == warunki_.end() || !it->second || it->second();
}

// Call it after the connections are made, since the loop judges each command by its state at that
// moment. The loop only switches commands off; none is enabled by it.
void TMaster::ZakonczPolaczenia()
{
    polaczeniaZakonczone_ = true;
    // the program settings and project settings dialogs are there only when installed
    warunki_["M_UstawieniaProgramu"] = [this] { return static_cast<bool>(PokazUstawieniaProgramu); };
    // Both conditions must be in the map before the loop, because Zbudowana reads them there. They
    // replace any condition given earlier for these two names.
    warunki_["M_UstawieniaProjektu"] = [this] { return static_cast<bool>(PokazUstawieniaProjektu); };
    for (const auto& [name, a] : akcje_)
        if (!Zbudowana(a))
            a->setEnabled(false);
    UstawCzcionkiTabel();
    UstawDostepnosc();
}

// Collects the menu commands first, then those found only on tool bars. An action standing in
// several places is listed once, at its first position, and separators are left out.
std::vector<QAction*> TMaster::WszystkieAkcje() const
{
    std::vector<QAction*> wynik;
    auto dodaj = [&wynik](QAction* a) {
        if (a && !a->isSeparator() && std::find(wynik.begin(), wynik.end(), a) == wynik.end())
            wynik.push_back(a);
    };
    // Held in a std::function so that it can call itself for submenus. An entry that opens a
    // submenu is not listed itself, only the commands inside it.
    std::function<void(QMenu*)> menu = [&](QMenu* m) {
        for (QAction* a : m->actions()) {
            if (a->menu())
                menu(a->menu());
            else
                dodaj(a);
        }
    };
    for (QAction* a : menuBar()->actions())
        if (a->menu())
            menu(a->menu());
    // The search goes by ownership and not by visibility, so hidden tool bars are included.
    for (QToolBar* t : findChildren<QToolBar*>())
        for (QAction* a : t->actions())
            dodaj(a);
    return wynik;
}

void TMaster::UstawCzcionkiTabel()
{
    // The settings are fetched into a copy, so the window's own Ustawienia stays as it is. Without
    // the CzcionkiTabelForm hook the fetched values are dropped.
    UstawieniaProgramu u = Ustawienia;
    rdzen::PobierzUstawienia(u);
    if (CzcionkiTabelForm)
        CzcionkiTabelForm(u.hFontGlobal, u.dxTabGlobal);
}

}  // namespace tarvo2::app
