/*
 * Ties the main window's profile page to the profile library by filling the library's shared hook
 * objects with lambdas that act on the window, its forms and the cross-section computation. Mouse
 * events and typed words go from the window's view callbacks to EkranN, and the library comes back
 * through the hooks to redraw, reply or open a dialog. Menu and tool-button commands set pick
 * modes or the object panel and then redraw. The panel is built here and set beside the drawing by
 * rebuilding the page's layout. Hooks set on the window by one step are used by another, so they
 * are tested when called.
 */
#include "tarvo2/app/profil_polaczenia.h"

#include <QColorDialog>
#include <QGuiApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

#include <memory>

#include "common/platform/dialogs.h"
#include "common/platform/qt/qt_canvas.h"
#include "common/text/numbers.h"
#include "tarvo2/app/dialogi.h"
#include "tarvo2/app/formularze.h"
#include "tarvo2/app/master.h"
#include "tarvo2/app/polaczenia.h"
#include "tarvo2/app/panel_obiektu.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/profile/mysz_n.h"
#include "tarvo2/profile/operacje_n.h"
#include "tarvo2/profile/ekran_n.h"
#include "tarvo2/profile/polecenia_n.h"
#include "tarvo2/profile/niweleta_przelicz.h"
#include "tarvo2/profile/raporty_n.h"
#include "tarvo2/project/szablony.h"
#include "common/files/pliki_tekstowe.h"
#include "tarvo2/profile/obiekty_n.h"
#include "tarvo2/core/funkcje.h"
#include "common/text/datetime.h"
#include "tarvo2/profile/info_pp_n.h"
#include "tarvo2/sections/rys_pp_przekroj.h"
#include "tarvo2/profile/rysuj_n.h"
#include "tarvo2/profile/ui/opcje_n_dialog.h"
#include "tarvo2/profile/ui/przesun_wierzcholek_forma.h"
#include "tarvo2/profile/ui/edycja_obiekt.h"
#include "tarvo2/profile/przesun_wierzcholek.h"
#include "tarvo2/sections/lista_pp.h"
#include "tarvo2/sections/obl_pp.h"
#include "tarvo2/sections/polecenia_pp.h"
#include "tarvo2/sections/ui/pobliczenia.h"
#include "tarvo2/sections/ui/przekroje_lista.h"
#include "tarvo2/core/folder_dialogu.h"

namespace tarvo2::app {

namespace {

// fromStdString reads the bytes as UTF-8, which is what keeps the Polish letters of messages and
// labels whole.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// The line colour sample of the profile page ("L(" and "LKOL").
plat::TColor kolorLinii = plat::clBlack;

// Newest text first: after "A" and then "B" the pane reads "B", "A". The first call replaces
// whatever the pane held before; later calls insert above the existing lines.
void WstawNaGore(QPlainTextEdit* pane, const std::string& text)
{
    // The mark is a dynamic property of the widget. Until it is set, property() gives an invalid
    // value that reads as false, so the first call for each pane takes the replacing branch.
    if (!pane->property("maLinie").toBool()) {
        pane->setPlainText(Q(text));
        pane->setProperty("maLinie", true);
    } else {
        // A separate cursor on the document inserts the text without using the pane's own cursor
        // or selection.
        QTextCursor c(pane->document());
        c.movePosition(QTextCursor::Start);
        c.insertText(Q(text) + QLatin1Char('\n'));
    }
    // Moves the pane's own cursor to the top, which also scrolls there, so that the newest line is
    // in view.
    pane->moveCursor(QTextCursor::Start);
}

// Shows the lines in the shared report window and returns when the user closes it; without the
// window the report is silently left out. With courier false no font is set here.
void PokazRaport(const std::vector<std::string>& linie, bool courier)
{
    if (!Opis)
        return;
    Opis->Wyczysc();
    // Reports laid out in columns need a fixed pitch. The style hint makes Qt look for another
    // typewriter font where Courier New is not installed.
    if (courier) {
        QFont f(QStringLiteral("Courier New"));
        f.setStyleHint(QFont::TypeWriter);
        f.setPixelSize(12);
        Opis->Tekst->setFont(f);
    }
    for (const std::string& l : linie)
        Opis->Dodaj(l);
    Opis->exec();
}

// One line of the system information: 1920 and 1080 give "WxH (pixel)  = (1920,1080)".
std::string Rozmiar(int w, int h)
{
    return "WxH (pixel)  = (" + txt::IntToStr(w) + "," + txt::IntToStr(h) + ")";
}

// The object manager, modal; the profile follows every edit.
void PokazMenadzerObiektow(TMaster& m)
{
    // The dialog lives on the stack for the length of exec, so its hooks end with it and need no
    // resetting. The redraw after exec covers whatever was changed last.
    TEdycjaObiekt d(&m);
    d.Przerysuj = [&m] { m.Przerysuj(kStronaNiweleta); };
    d.Raport = [](const std::vector<std::string>& l) { PokazRaport(l, true); };
    d.exec();
    m.Przerysuj(kStronaNiweleta);
}

// Fills the hooks of the profile's command interpreter. They hold the window by reference and are
// put back to the library's defaults when the window is destroyed (see PolaczProfil).
void PolaczPolecenia(TMaster& m)
{
    PortyPolecenN& p = PortyPolecen();
    p.WynikPolecenia = [&m](const std::string& t) { m.OdpowiedzPolecenia(kStronaNiweleta, t); };
    // Messages go to the top of the command pane, while the reply to a command goes through
    // OdpowiedzPolecenia to the profile page.
    p.Komunikat = [&m](const std::string& t) { WstawNaGore(m.RE_Polecenia, t); };
    p.Przerysuj = [&m] { m.Przerysuj(kStronaNiweleta); };
    p.Raport = PokazRaport;
    p.KolorLinii = [] { return kolorLinii; };
    // A cancelled colour dialog returns an invalid colour, and the sample then keeps its old
    // value. The channels are passed one by one because TColor and QColor are different types.
    p.WybierzKolorLinii = [&m] {
        const QColor start(plat::GetRValue(kolorLinii), plat::GetGValue(kolorLinii),
                           plat::GetBValue(kolorLinii));
        const QColor c = QColorDialog::getColor(start, &m);
        if (c.isValid())
            kolorLinii = plat::RGB(c.red(), c.green(), c.blue());
    };
    // Opens a form by its class name and tells whether it did. A form that is not there falls
    // through to false just like an unknown name. Only TOpcjeN makes use of the page number.
    p.Formularz = [&m](const std::string& forma, int32_t strona) {
        if (forma == "TOpcjeN") {
            PokazOpcjeN(m, strona);
            return true;
        }
        if (forma == "TfPrzekrojeLista" && fPrzekrojeLista) {
            fPrzekrojeLista->exec();
            return true;
        }
        if (forma == "TEdycjaObiekt") {
            PokazMenadzerObiektow(m);
            return true;
        }
        if (forma == "TfPObliczenia" && fPObliczenia) {
            fPObliczenia->exec();
            return true;
        }
        return false;
    };
    // The message is handed back for success and failure alike, so the caller can show the reason
    // for a refusal. The section list is refreshed only when a section was really added.
    p.DodajPrzekroj = [&m](double pik, std::string& tekst) {
        const listapp::WynikPP w = listapp::DodajPrzekroj(pik);
        tekst = w.Komunikat;
        if (w.Ok && m.OdswiezListePP)
            m.OdswiezListePP();
        return w.Ok;
    };
    p.UsunPrzekroj = [&m](int32_t nr) {
        listapp::UsunPrzekroj(nr);
        if (m.OdswiezListePP)
            m.OdswiezListePP();
    };
    // Success is read from the shared flag that the computation leaves in wlPP, not from the
    // result object, which serves only as the call's output and is dropped.
    p.ObliczPrzekroje = [](bool raport) {
        WynikObliczenPP w;
        OblPP.ObliczPrzekroje(raport ? 1 : 0, w);
        return wlPP.PrzekrojeObliczone != 0;
    };
    // The permitted difference is read when the check runs, so a value changed in the settings
    // applies at once.
    p.SprawdzRzedneTerenu = [] { OblPP.SprawdzRzedneTerenu(wlPP.DopRoznicaTerenu); };
    // The same numbering as on the cross-section page: 1 to 5 from the user, 0 to 4 in the array,
    // so 5 reads PlikUst[4] and 6 gives an empty string.
    p.PlikUstawien = [&m](int32_t n) {
        return n >= 1 && n <= 5 ? m.Ustawienia.PlikUst[static_cast<size_t>(n - 1)] : std::string();
    };
    // The order of the switches changes on the way: the hook has the cross-sections before the
    // route, the window's function the route before the cross-sections. All are bool, so the
    // compiler would not notice a mix-up.
    p.OdczytajUstawienia = [&m](const std::string& s, bool niw, bool pp, bool trasa) {
            return m.OdczytajUstawienia ? m.OdczytajUstawienia(s, niw, trasa, pp) : std::string();
        };
    p.ZoomWszystko = [&m] { m.ZoomWszystko(); };
    p.WysokoscPodgladu = [&m] { return m.Podglad->height(); };
    // Three pairs of a caption and a size, for the screen, the paint box and the profile bitmap.
    // Without a primary screen the default QSize is used, and the first size reads (-1,-1).
    p.InfoSys = [&m] {
        const QScreen* s = QGuiApplication::primaryScreen();
        const QSize e = s ? s->size() : QSize();
        return std::vector<std::string>{
            "Rozmiar EKRAN(screen)", Rozmiar(e.width(), e.height()), "Rozmiar PAINTBOX(podglad)",
            Rozmiar(m.Podglad->width(), m.Podglad->height()), "Rozmiar BITMAPA(podglad)",
            Rozmiar(m.BitmapaN().Image().width(), m.BitmapaN().Image().height())};
    };
    p.Strona = [&m](int32_t s) { m.PC_Glowny->setCurrentIndex(s); };
    // the words both command lines share go to the cross-section interpreter, which answers
    p.TypyNasypuZDowozem = [] { return poleceniapp::WykonajPolecenie("TNN"); };
    p.ListaPrzekrojow = [] { poleceniapp::WykonajPolecenie("LPP"); };
    p.PoleceniePP = [](const std::string& slowo) { return poleceniapp::WykonajPolecenie(slowo); };
    // the three view bitmaps take the size of the profile's paint box (the other pages draw
    // into theirs when shown)
    p.ResetEkranu = [&m] {
        // A widget not yet laid out can have no width or height; the lower limit of 1 keeps the
        // bitmaps from getting an empty size.
        const int w = std::max(m.Podglad->width(), 1);
        const int h = std::max(m.Podglad->height(), 1);
        for (plat::PaintBox* b : {m.Podglad, m.P_RysP, m.P_RysT}) {
            // The fill follows the resize so that the whole new area is white, whatever the bitmap
            // held before.
            b->BitmapCanvas().SetSize(w, h, plat::clWhite);
            b->BitmapCanvas().Fill(plat::clWhite);
        }
    };
    // a project of the examples folder, after the question about the changed one
    p.Przyklady = [&m] {
        // Asked before anything is changed: if the user refuses, the project and the reading
        // folder stay as they were.
        if (!m.ZapytajPrzedZastapieniem())
            return;
        plat::FileRequest r;
        r.filter = "Pliki TARVO|*.tvr|Pliki niwelety tarvo1|*.niw|Wszystkie Pliki|*.*";
        r.defaultExt = "tvr";
        // The subfolder is simply appended, so FolderProgramu must end with a separator.
        // FolderOdczytu is set before the dialog opens and keeps this value even when no file is
        // chosen.
        m.FolderOdczytu = m.FolderProgramu + "Przyklady/";
        r.initialDir = FolderDialogu(m.FolderOdczytu);
        std::string path;
        // The conditions run from left to right: the dialog first fills the path, then the path is
        // tested, and only then is the project read.
        if (plat::Questions().AskOpenFile(r, path) && !path.empty() && m.OdczytajProjekt)
            m.OdczytajProjekt(path);
    };
}

// Gives the grade-line operations their access to the cross-sections: the terrain levels on the
// axis, the stored difference and the recomputation of one section.
void PolaczOperacje(TMaster& m)
{
    PortyOperacjiN& o = PortyOperacji();
    o.DopuszczalnaRoznica = [] { return static_cast<double>(wlPP.DopRoznicaTerenu); };
    // One entry for each section in table order, so an entry's index is also the section's number.
    // A section without a terrain level on the axis (offset 0) stays in the list with its flag
    // false; leaving it out would shift the numbers after it.
    o.TerenPrzekrojow = [] {
        std::vector<TerenPrzekroju> l;
        l.reserve(TabelaPP.size());
        for (int32_t i = 0; i < static_cast<int32_t>(TabelaPP.size()); ++i) {
            WynikRzednej w;
            OblPP.RzednaTerenuNaOdc(i, w, 0.0f);
            l.push_back({TabelaPP[static_cast<size_t>(i)].Pikietaz, w.Poprawna, w.Rzedna});
        }
        return l;
    };
    // With 10 sections the numbers 0 to 9 are accepted and any other is ignored. The difference is
    // stored as float, so it loses some of the precision of the double.
    o.UstawRozniceTerenu = [](int32_t nr, double roznica) {
        if (nr >= 0 && nr < static_cast<int32_t>(TabelaPP.size()))
            TabelaPP[static_cast<size_t>(nr)].RoznicaTerenuOs = static_cast<float>(roznica);
    };
    // The hook is installed only when the notes form exists, otherwise the one already there
    // stays. The form is tested again inside because it may be gone by the time of the call.
    if (fNotki)
        o.Notki = [](const std::vector<std::string>& l) {
            if (!fNotki)
                return false;
            fNotki->UstawTekst(l);
            return plat::IsYes(fNotki->exec());
        };
    o.Przerysuj = [&m] { m.Przerysuj(kStronaNiweleta); };
    o.ObliczPrzekroj = [](int32_t nr) { OblPP.ObliczPrzekroj(nr); };
}

// Sends the profile view's mouse events to EkranN and gives the library its marks, status bar and
// vertex-move dialog.
void PolaczMysz(TMaster& m)
{
    auto& v = m.Widoki[kStronaNiweleta];
    v.RuchMyszy = [](int32_t x, int32_t y) { EkranN.RuchMyszy(x, y); };
    v.ZwolnienieMyszy = [](int32_t x, int32_t y) { EkranN.ZwolnienieMyszy(x, y); };
    v.NacisniecieMyszy = [](int32_t x, int32_t y) { EkranN.NacisniecieMyszy(x, y); };
    v.InfoKursor = [](int32_t x, int32_t y) { EkranN.InfoKursor(x, y); };
    v.InfoPrzekroj = [](int32_t x, int32_t y) { EkranN.InfoPrzekroj(x, y); };
    // Only x is passed on, as the section is found by its place along the profile.
    v.PokazPrzekroj = [](int32_t x, int32_t) { EkranN.PokazPrzekroj(x); };
    v.Edytuj = [](int32_t x, int32_t y) { EkranN.EdytujObiekt(x, y); };
    TZnacznikiN& z = ZnacznikiN();
    // the vertex-move dialog of ZW and ZR, the page following every key
    PrzesuwanieWierzcholka.Przerysuj = [&m] { m.Przerysuj(kStronaNiweleta); };
    PrzesuwanieWierzcholka.Pomoc = [](const std::vector<std::string>& l) { PokazRaport(l, true); };
    z.PrzesunWierzcholek = [&m] {
        // A new dialog for each use; exec keeps this function waiting until the move is finished
        // or given up, and the hook returns true in both cases.
        TPrzesunWierzcholek d(&m);
        // beside the picked vertex, so that the user sees it move
        const int32_t i = WskazanyPunktN.Nr;
        // The picked number may be negative or left from a longer grade line. The dialog then
        // opens without being placed beside a vertex.
        if (i >= 0 && i < static_cast<int32_t>(ElementyNiwelety.size())) {
            const ElementNiwelety& e = ElementyNiwelety[static_cast<size_t>(i)];
            // The drawing's coordinates are turned into screen coordinates, since the dialog is a
            // window of its own. The height on the screen is worked out from the station as well
            // as the level.
            d.UstawObokPunktu(m.Podglad->mapToGlobal(
                QPoint(EkranN.PikNaEkranX(e.Pik), EkranN.RzednaNaEkranY(e.Pik, e.Rzedna))));
        }
        d.exec();
        return true;
    };
    z.Plotno = &m.Podglad->OverlayCanvas();
    // Clears only the overlay with the temporary marks; the drawn profile beneath is not computed
    // or drawn again.
    z.OdswiezEkran = [&m] { m.Podglad->OverlayCanvas().Clear(); };
    // Panel 0 or below goes to the first label, 1 to the second and any higher number to the
    // third, so panel 5 writes to PanelStatusu2.
    z.PasekStanu = [&m](int32_t panel, const std::string& t) {
        QLabel* l = panel <= 0 ? m.PanelStatusu0 : panel == 1 ? m.PanelStatusu1 : m.PanelStatusu2;
        l->setText(Q(t));
    };
    // The window's function is set later, by PolaczPanel, and stays empty if the panel could not
    // be built; the answer is then false.
    z.PanelObiektuWidoczny = [&m] { return m.PanelObiektuWidoczny && m.PanelObiektuWidoczny(); };
    z.PokazPrzekrojNr = [&m](int32_t nr) {
        if (nr < 0 || nr >= static_cast<int32_t>(TabelaPP.size()))
            return;
        // The current number is set before the page is turned and the list refreshed, so whatever
        // those two steps set off already reads the new section.
        NrBiezacegoPP = nr;
        m.PC_Glowny->setCurrentIndex(kStronaPrzekroje);
        if (m.OdswiezListePP)
            m.OdswiezListePP();
        m.UstawDostepnosc();
    };
}

// Edit commands of the profile tool bar and menus that switch a pick mode on: every other mode
// off first, the object panel hidden, the profile redrawn.
void PolaczKomendyEdycji(TMaster& m)
{
    // Builds the slot for one pick mode. The mode and the condition are captured by value because
    // the slot is run long after this function has returned.
    auto tryb = [&m](TrybN t, std::function<bool()> warunek) {
        return [&m, t, warunek] {
            ZmienneProg.KasujTrybyN();
            // The old modes are already off at this point. If the condition fails, no mode is on
            // at all, yet the panel is still hidden and the profile redrawn. An empty condition
            // counts as met.
            if (!warunek || warunek())
                UstawTrybN(t);
            if (m.UkryjPanelObiektu)
                m.UkryjPanelObiektu();
            m.Przerysuj(kStronaNiweleta);
        };
    };
    // Adding or changing a vertex by picking needs a correct grade line of at least two points:
    // with Liczba at 1 the command only switches the modes off. It is evaluated at each click.
    auto dwa = [] { return wlNiw.Liczba > 1 && wlNiw.Poprawna; };
    for (const char* n : {"TB_WstawPunktNiw_Wskazanie", "M_WstawPunktNiwWskazanie"})
        m.PolaczAkcje(n, tryb(trybDodajWierzcholekN, dwa));
    // The deleting commands pass an empty condition, so their mode comes on whatever the state of
    // the grade line.
    for (const char* n : {"TB_UsunPunktNiw", "M_UsunPunktNiw"})
        m.PolaczAkcje(n, tryb(trybUsunWierzcholekN, {}));
    for (const char* n : {"TB_UsunObiekt", "M_UsunObiekt"})
        m.PolaczAkcje(n, tryb(trybUsunObiektN, {}));
    m.PolaczAkcje("M_UsunPunktTeren", tryb(trybUsunPunktTerenuN, {}));
    for (const char* n : {"TB_ZmienWierzcholekN", "M_ZmienWierzcholekN"})
        m.PolaczAkcje(n, tryb(trybZmienWierzcholekN, dwa));
    for (const char* n : {"TB_ZmienPromienN", "M_ZmienPromienN"})
        m.PolaczAkcje(n, tryb(trybZmienPromienN, dwa));
}

// The object panel beside the profile drawing, its hooks and the commands that open it.
void PolaczPanel(TMaster& m)
{
    // The panel can be added only to a page with a vertical layout. Otherwise the function ends
    // here and the window's panel hooks stay empty, which is why their users test them first.
    QWidget* strona = m.Podglad->parentWidget();
    auto* v = strona ? qobject_cast<QVBoxLayout*>(strona->layout()) : nullptr;
    if (!v)
        return;
    // LSZ: the number of description templates, then each as in the file
    PortyPolecen().ListaSzablonow = [] {
        // The count comes from the template array and not from the number of lines; it is put in
        // front after the lines are made.
        std::vector<std::string> l = projekt::LinieSzablonow(projekt::Szablony);
        l.insert(l.begin(), txt::IntToStr(static_cast<int64_t>(projekt::Szablony.size())));
        return l;
    };
    auto* panel = new PanelObiektuN(strona);
    // The drawing leaves the vertical layout before it joins the new row. The row then takes its
    // old place at the top with stretch 1, and within it the drawing has stretch 1 and the panel
    // none, so spare width goes to the drawing.
    v->removeWidget(m.Podglad);
    auto* h = new QHBoxLayout;
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(0);
    h->addWidget(m.Podglad, 1);
    h->addWidget(panel);
    v->insertLayout(0, h, 1);
    panel->Przerysuj = [&m] { m.Przerysuj(kStronaNiweleta); };
    // Showing or hiding the panel resizes the drawing only when the layout next runs, after the
    // redraw that followed it: the profile shown is drawn again at the drawing's new size, so
    // no part of the sheet stays from before.
    // The redraw waits for the events in hand (a resize can come from inside the command
    // states), and a run of resizes draws once.
    auto czeka = std::make_shared<bool>(false);
    m.Podglad->onResize = [&m, czeka] {
        // Both lambdas share the flag through the pointer. Of three resizes in one run the first
        // sets it and starts the timer, the other two return here, and one redraw follows.
        if (*czeka)
            return;
        *czeka = true;
        // The window is the timer's context object, so the call is dropped if the window goes
        // first. The flag is cleared before drawing, so a resize caused by the redraw itself can
        // ask for another one.
        QTimer::singleShot(0, &m, [&m, czeka] {
            *czeka = false;
            // Tested when the timer fires, not when the resize came: by then the window may be
            // hidden or another page open.
            if (m.isVisible() && m.PC_Glowny->currentIndex() == kStronaNiweleta &&
                m.Podglad->width() > 0 && m.Podglad->height() > 0)
                m.Chron([&m] { m.Przerysuj(kStronaNiweleta); });
        });
    };
    panel->Komunikat = [](const std::string& t) { plat::Questions().ShowMessage(t); };
    // The colour goes in as the dialog's starting value and is changed only when the user
    // confirms; false means it is untouched.
    panel->WybierzKolor = [panel](plat::TColor& k) {
        const QColor c = QColorDialog::getColor(
            QColor(plat::GetRValue(k), plat::GetGValue(k), plat::GetBValue(k)), panel);
        if (!c.isValid())
            return false;
        k = plat::RGB(c.red(), c.green(), c.blue());
        return true;
    };
    // This and the hide function below are what the mouse hooks and edit commands call. They look
    // them up when run, so it does not matter which was connected first.
    m.PanelObiektuWidoczny = [panel] { return panel->isVisible(); };
    // The level is found from the screen height and the station's x together; note that
    // EkranNaRzedna takes y first.
    m.WskazPunktObiektu = [panel](int32_t x, int32_t y) {
        panel->WskazPunkt(EkranNaPik(x), EkranNaRzedna(y, x));
    };
    m.UkryjPanelObiektu = [panel] { panel->hide(); };
    // an element being changed belongs to the project it was picked in: "Zmień" never reaches
    // the project opened after it
    m.KopieProjektu.push_back({nullptr, [panel] {
                                   // Back to inserting, with no element marked as picked and the
                                   // panel closed, so no index into the former project's tables is
                                   // used again.
                                   panel->TrybWstawiania();
                                   panel->Wskazany = false;
                                   panel->hide();
                               },
                               nullptr, nullptr});
    PortyPolecenN& p = PortyPolecen();
    p.PanelWstaw = [panel] { panel->TrybWstawiania(); };
    p.PanelTyp = [panel](const std::string& typ) { panel->UstawTyp(typ); };
    p.PanelUloz = [panel] { panel->UstawPanelObiektu(); };
    // Showing a panel that is already visible does nothing, so its fields are not laid out again.
    // P_EditResize comes after show, when the panel is on the page.
    p.PanelPokaz = [panel](bool pokaz) {
        if (pokaz && !panel->isVisible()) {
            panel->show();
            panel->P_EditResize();
        } else if (!pokaz) {
            panel->hide();
        }
    };
    p.PokazObiekt = [panel](int32_t nr, char litera) { panel->PokazObiekt(nr, litera); };
    DodatkiRysunkuN().PunktPanelu = [panel](double& pik, double& rze) {
        // With the panel hidden or nothing picked, the answer is false and both outputs keep their
        // values, so the drawing must test the result before using them.
        if (!panel->isVisible() || !panel->Wskazany)
            return false;
        pik = panel->PikWskazany;
        rze = panel->RzeWskazana;
        return true;
    };
    // the commands that open the panel or pick into it
    auto nowy = [&m, panel](const char* typ) {
        // The slot keeps the bare pointer to the type's name, which is sound only for text that
        // lasts as long as the program; the callers below pass string literals.
        return [&m, panel, typ] {
            // Pick modes go off first, then the panel turns to inserting, gets its type and is
            // shown. The redraw comes last so that it sees the final state.
            ZmienneProg.KasujTrybyN();
            panel->TrybWstawiania();
            panel->UstawTyp(typ);
            panel->show();
            panel->P_EditResize();
            m.Przerysuj(kStronaNiweleta);
        };
    };
    for (const char* n : {"TB_WstawPunktNiw", "M_WstawPunktNiw"})
        m.PolaczAkcje(n, nowy("Niweleta punkt"));
    m.PolaczAkcje("M_WstawPunktTeren", nowy("Teren punkt"));
    // No type is chosen here: the panel opens for inserting with the type it already has.
    for (const char* n : {"TB_DodajObiekt", "M_DodajObiekt"})
        m.PolaczAkcje(n, [&m, panel] {
            panel->TrybWstawiania();
            panel->show();
            panel->P_EditResize();
            m.Przerysuj(kStronaNiweleta);
        });
    // The counterpart of the mode commands in PolaczKomendyEdycji, without a condition and with
    // the panel hidden directly, as it surely exists here.
    auto tryb = [&m, panel](TrybN t) {
        return [&m, panel, t] {
            ZmienneProg.KasujTrybyN();
            UstawTrybN(t);
            panel->hide();
            m.Przerysuj(kStronaNiweleta);
        };
    };
    for (const char* n : {"TB_ZmienObiekt", "M_EdycjaObiekt"})
        m.PolaczAkcje(n, tryb(trybZmienObiektN));
    m.PolaczAkcje("M_ZmienPunktGNiw", tryb(trybZmienPunktNPanel));
    // a vertex at a grade: the pick mode and the grade asked for (a new vertex in the panel
    // while the grade line has at most one)
    for (const char* n : {"TB_WstawPunktNiw_Spadek", "M_WstawPunktNiwSpadek"})
        m.PolaczAkcje(n, [&m, panel, nowy] {
            if (wlNiw.Liczba <= 1) {
                // The first pair of brackets builds the command and the second runs it at once, so
                // this is the same action as the "TB_WstawPunktNiw" button.
                nowy("Niweleta punkt")();
                return;
            }
            // The mode is switched on and drawn before the grade is asked for. Cancelling the
            // question therefore leaves the mode on, with the grade used last.
            ZmienneProg.KasujTrybyN();
            UstawTrybN(trybDodajWierzcholekSpadekN);
            panel->hide();
            m.Przerysuj(kStronaNiweleta);
            if (!PytanieWprowadz)
                return;
            PytanieWprowadz->Pytanie->setText(QString::fromUtf8("Wprowadź spadek w %"));
            PytanieWprowadz->E_opis->setText(Q(txt::FormatFloat("##0.00", wlNiw.SpadekWstawiania)));
            if (!plat::IsYes(PytanieWprowadz->exec()))
                return;
            // The text passes through PoprawSeparator before it is parsed. Text that is no number,
            // such as "abc", sets the grade to 0.5 % and does not keep the former one.
            double v = 0.0;
            wlNiw.SpadekWstawiania =
                txt::TryStrToFloat(Funkcje.PoprawSeparator(PytanieWprowadz->E_opis->text().toStdString()), v)
                    ? static_cast<float>(v)
                    : 0.5f;
        });
    m.PolaczAkcje("M_MenadzerObiektow", [&m] { PokazMenadzerObiektow(m); });
    // the object table of the chosen kinds, numbered from a shift
    m.PolaczAkcje("M_ListaObiektow", [&m] {
        if (!fWprowadz)
            return;
        // The form is shared with other commands, so the question, labels and starting values are
        // all set again on each use.
        TfWprowadz& f = *fWprowadz;
        f.Pytanie->setText(QStringLiteral("Wprowadź oznaczenia brak - wszystko."));
        f.UstawPola2("np. K-kratki,SP - Skrzyżownia i przepusty", "", "Przesunięcie numeracji", "0");
        f.PokazPola(2, false);
        if (!plat::IsYes(f.exec()))
            return;
        std::string rodzaje;
        // Capitals without spaces: " k, sp" becomes "K,SP". The commas stay, as they part the
        // kinds.
        for (QChar c : f.E_dana1->text().toUpper())
            if (!c.isSpace())
                rodzaje += QString(c).toStdString();
        int32_t start = 0;
        // The shift must be a whole number; anything else, an empty field included, ends the
        // command with a message before the table is built.
        if (!txt::TryStrToInt(f.E_dana2->text().toStdString(), start)) {
            plat::Questions().ShowMessage("Nieprawidłowe dane!");
            return;
        }
        // Tested after the spaces are removed, so a field holding only blanks also means all
        // kinds.
        if (rodzaje.empty())
            rodzaje = "ALL";
        // Building comes first: it returns the title that the report call needs.
        const std::string tytul = EdycjaObiektN.ZbudujTabele(rodzaje);
        PokazRaport(EdycjaObiektN.RaportTabeli(tytul, start, NazwaProjektu, m.windowTitle().toStdString(),
                                               txt::DateToStr(txt::Date()), txt::TimeToStr(txt::Time())),
                    true);
    });
    m.PolaczAkcje("M_ZmiepunktTERENUpanelboczny", tryb(trybZmienPunktTerenuPanel));
}

// These hooks take no window, because each calls a drawing step of EkranN. The drawing code runs
// them in its own order, so their order here has no meaning.
void PolaczRysunek()
{
    TDodatkiRysunkuN& d = DodatkiRysunkuN();
    d.RysujObiekty = [] { EkranN.RysujObiekty(); };
    d.RysujLinie = [] { EkranN.RysujLinieUzytkownika(); };
    d.RysujOpisy = [] { EkranN.RysujOpisyUzytkownika(); };
    d.RysujSchematPP = [] { EkranN.RysujSchematPP(); };
    d.RysujWykresMas = [] { EkranN.WykresMas(); };
    d.RysujWykresFrW = [] { EkranN.WykresFrW(); };
    d.RysujPodglad = [] { EkranN.PodgladPrzesunieciaWierzcholka(); };
    // the vertex tables also show while a vertex or its radius is being picked
    d.TrybTabliczek = [] { return JestTrybN(trybZmienWierzcholekN) || JestTrybN(trybZmienPromienN); };
}

// The grade-line reports of the "Niweleta" menu, on the grade line as it stands.
void PolaczRaporty(TMaster& m)
{
    // Ties a menu item to a report function. The grade line is recomputed on every click before
    // the report reads it, so edits made since the last drawing are included.
    auto raport = [&m](const char* nazwa, void (*f)()) {
        m.PolaczAkcje(nazwa, [f] {
            PrzeliczNiwelety();
            f();
        });
    };
    raport("M_ElementyGNiw", RaportElementyNiwelety);
    raport("M_OdleglosciGNiw", RaportOdleglosciNiwelety);
    raport("M_OdleglosciSpadekGNiw", RaportOdleglosciSpadkiNiwelety);
    raport("M_OdleglosciSpadekRoznicaGNiw", RaportZalomyNiwelety);
    // The order of the numbers differs between the two calls: step 10, end 200, start 50 arrive
    // here and go on as start 50, end 200, step 10. All three are float, so a slip would compile.
    m.RaportRzedneNiwelety = [](bool wielobok, float krok, float doPik, float od) {
        PrzeliczNiwelety();
        RaportRzedneNiwelety(wielobok, od, doPik, krok);
    };
}

// The Shift and Ctrl readouts over the cross-section view and the section queries they read.
// The normal method's segment lists and outlines have no owner yet.
void PolaczInfoPP(TMaster& m)
{
    // These events come from the cross-section page, but EkranN handles them too, asking for
    // section data through the hooks below.
    auto& v = m.Widoki[kStronaPrzekroje];
    v.InfoPrzekrojPP = [](int32_t x, int32_t y) { EkranN.InfoPrzekrojPP(x, y); };
    v.InfoSpadekPP = [](int32_t x, int32_t y) { EkranN.InfoSpadekPP(x, y); };
    TPrzekrojN& p = PrzekrojN();
    p.OdswiezEkranPP = [&m] { m.P_RysP->ShowBitmap(); };
    p.EkranNaOdc = [](int32_t x) { return RysPrzekroje.EkranNaOdc(x); };
    // The current section's number is read at each call, so the readout follows the section shown.
    // The result carries its own Poprawna flag, which the reader must test before using the level.
    p.RzednaProjNaOdc = [](float o) {
        WynikRzednej w;
        OblPP.RzednaProjNaOdc(NrBiezacegoPP, w, o);
        return w;
    };
    p.RzednaTerenuNaOdc = [](float o) {
        WynikRzednej w;
        OblPP.RzednaTerenuNaOdc(NrBiezacegoPP, w, o);
        return w;
    };
    // The computation writes the type into its second argument; the hook turns that into a plain
    // return value.
    p.TypProjNaOdc = [](float o) {
        TTypNawierzchni t;
        OblPP.TypNawierzchniProjNaOdc(NrBiezacegoPP, t, o);
        return t;
    };
    p.TypTerenuNaOdc = [](float o) {
        TTypNawierzchni t;
        OblPP.TypNawierzchniTerenuNaOdc(NrBiezacegoPP, t, o);
        return t;
    };
    p.SegmentProjNaOdc = [](float o) { return OblPP.SegmentProjNaOdc(NrBiezacegoPP, o); };
    p.SegmentTerenuNaOdc = [](float o) { return OblPP.SegmentTerenuNaOdc(NrBiezacegoPP, o); };
    // The drawing hooks from here on pass their arguments unchanged to RysPrzekroje. The Ekran
    // ones take whole screen coordinates; the Punkt ones and LiniaPP take positions as double.
    p.OpisEkranZolty = [](int32_t x, int32_t y, const std::string& t) {
        RysPrzekroje.OpisEkranZolty(x, y, t);
    };
    p.OpisEkranSzary = [](int32_t x, int32_t y, const std::string& t) {
        RysPrzekroje.OpisEkranSzary(x, y, t);
    };
    p.OpisPunktZolty = [](int32_t dx, int32_t dy, const std::string& t, double o, double r) {
        RysPrzekroje.OpisPunktZolty(dx, dy, t, o, r);
    };
    p.OpisPunktSzary = [](int32_t dx, int32_t dy, const std::string& t, double o, double r) {
        RysPrzekroje.OpisPunktSzary(dx, dy, t, o, r);
    };
    p.LiniaPP = [](int32_t g, plat::TColor k, double o1, double r1, double o2, double r2) {
        RysPrzekroje.LiniaPP(g, k, o1, r1, o2, r2);
    };
    p.LiniaEkran = [](int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t g, plat::TColor k) {
        RysPrzekroje.LiniaEkran(x1, y1, x2, y2, g, k);
    };
    p.ZnacznikPunkt = [](int32_t r, double o, double rz) { RysPrzekroje.ZnacznikPunkt(r, o, rz); };
}

}  // namespace

// Meant to run once for a window: each call builds another panel, rearranges the page again and
// adds one more entry to KopieProjektu. Only PolaczPanel can stop early, and the steps after it
// still run.
void PolaczProfil(TMaster& m)
{
    PolaczRysunek();
    PolaczPolecenia(m);
    PolaczOperacje(m);
    PolaczMysz(m);
    PolaczPanel(m);
    // the profile page's interpreter (the menu words of the objects menu use it too)
    m.Widoki[kStronaNiweleta].WykonajPolecenie = [](const std::string& s) {
        EkranN.WykonajPolecenie(s);
    };
    PolaczKomendyEdycji(m);
    PolaczRaporty(m);
    PolaczInfoPP(m);
    // The lambda captures nothing and works only on shared objects: when this signal comes, the
    // window's own members are already gone. The hooks reset here would otherwise keep a reference
    // to it.
    QObject::connect(&m, &QObject::destroyed, [] {
        PrzywrocDomyslnePortyPolecen();
        PrzywrocDomyslnePortyOperacji();
        PrzywrocDomyslneZnacznikiN();
        PrzesuwanieWierzcholka.Przerysuj = nullptr;
        PrzesuwanieWierzcholka.Pomoc = nullptr;
        PrzywrocDomyslnyPrzekrojN();
    });
}

}  // namespace tarvo2::app
