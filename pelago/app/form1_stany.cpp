// Messages, drawing texts, the active surface, the enabled states of the commands, the cancel of
// the drawing-area operations, the drawing-aid switches and the command line of the main window.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTextCursor>

#include <set>

#include "common/files/pliki_tekstowe.h"
#include "common/platform/dialogs.h"
#include "common/platform/qt/qt_dialogs.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "pelago/app/dialogi.h"
#include "pelago/app/form1.h"
#include "pelago/app/model_okna.h"
#include "pelago/app/polecenia.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/ekran_rysowanie.h"

namespace pelago::app {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Puts the newest message on top. The pane's own property "maLinie" records whether a message was
// already written: the first one replaces whatever the pane held and gets no line break, so no
// empty line is left at the bottom. Later ones go in front with a break: "a" and then "b" give "b"
// above "a".
void NaGore(QPlainTextEdit* pane, const std::string& text)
{
    if (!pane->property("maLinie").toBool()) {
        pane->setPlainText(Q(text));
        pane->setProperty("maLinie", true);
    } else {
        QTextCursor c(pane->document());
        c.movePosition(QTextCursor::Start);
        c.insertText(Q(text) + QLatin1Char('\n'));
    }
    // The text went in through a separate cursor; moving the pane's own cursor to the start brings
    // the new line into view.
    pane->moveCursor(QTextCursor::Start);
}

// Commands whose windows or operations come with later parts of the program: shown, disabled
// until the window that serves them marks them with the property "zbudowana".
const std::set<std::string> kNiezbudowane = {
    "TB_GenWSP", "TB_Baza", "TB_ListaRzednychProj", "TB_DodajPunkt", "M_DodajPunkt",
    "m_ParametryTrasy", "m_EdytujSiatke"};

std::string Tekst(float v) { return txt::FormatFloat("############0.00", v); }

}  // namespace

// ---- messages ------------------------------------------------------------------------------

void TForm1::Komunikat(const std::string& text)
{
    if (text.empty())
        return;
    // A message goes to both places, the command pane and, through KomunikatLog, the log; text for
    // the log alone calls KomunikatLog directly.
    NaGore(RE_Polecenia, text);
    KomunikatLog(text);
}

void TForm1::KomunikatLog(const std::string& text)
{
    if (text.empty())
        return;
    // The list is kept newest first, the same order as in the pane filled on the next line.
    log_.insert(log_.begin(), text);
    NaGore(MemoSecret, text);
}

// Has no check for empty text, unlike Komunikat, so an empty string is inserted as a blank line.
void TForm1::WstawDoHistorii(const std::string& text) { NaGore(RE_Polecenia, text); }

namespace {
// The lines written down the plan's top-left corner: black, 12 pixels, upright, whatever font
// the layer drawn before them left on the canvas (a roundabout's small red labels, a turned
// station text).
void PiszWierszNaRysunku(plat::Canvas& c, int32_t& linia, const std::string& text)
{
    c.brush.style = plat::BrushStyle::Clear;
    c.font = plat::Font{};
    c.font.SetHeight(-12);
    c.font.color = plat::clBlack;
    c.TextOut(10, linia, text);
    // The row is the caller's variable, passed by reference: starting at 10, successive lines
    // stand at 10, 30, 50.
    linia += 20;
}
}  // namespace

// LiniaTekstu is shared with PiszInfo and PiszLegende, so their lines follow one another down the
// plan in call order. None of the three sets it back to the top.
void TForm1::PiszNaRysunku(const std::string& text)
{
    PiszWierszNaRysunku(PlotnoPlanu(), LiniaTekstu, text);
}

void TForm1::PiszInfo(const std::string& text)
{
    // Texts of fewer than two characters count as nothing to say. A text left out here does not
    // move the row, so no gap appears.
    if (!model::Pokazana(model::Warstwa::Info) || txt::Length(text) < 2)
        return;
    PiszWierszNaRysunku(PlotnoPlanu(), LiniaTekstu, text);
}

void TForm1::PiszLegende(const std::string& text, plat::BrushStyle styl, plat::TColor kolor)
{
    // on the canvas the plan layers draw on, next to the areas it describes
    plat::Canvas& c = Ekran().bitmapa ? *Ekran().bitmapa : BitmapaRysunku();
    c.pen.color = plat::clBlack;
    c.pen.style = plat::PenStyle::Solid;
    c.brush.style = styl;
    c.brush.color = kolor;
    // A box 30 wide and 24 high filled with the pattern being explained. With LiniaTekstu at 10 it
    // spans 13 to 37, the text starts at 15 and the next entry at 40, a wider step than the 20 of
    // the plain text lines.
    c.Rectangle(10, LiniaTekstu + 3, 40, LiniaTekstu + 27);
    c.brush.style = plat::BrushStyle::Clear;
    c.font.color = plat::clBlack;
    c.TextOut(50, LiniaTekstu + 5, text);
    LiniaTekstu += 30;
}

// ---- active surface and enabled states -----------------------------------------------------

std::string TForm1::UstawAktywnyTeren(const std::string& nazwa)
{
    // Only "PROJ", in any letter case, selects the designed surface (number 2); every other text,
    // the empty one included, selects the existing one (number 1).
    const bool proj = txt::UpperCase(nazwa) == "PROJ";
    model::UstawAktywnyTerenModelu(proj ? 2 : 1);
    model::AktywnyDoNMT();
    CB_RysujNMT1->setFocus();
    Tryby.SchowekTrojkatow = false;
    std::string status;
    if (proj) {
        status = "Aktywny teren projektowany";
        // Keeps the list in step when the change did not come from the list: row 0 is the existing
        // surface, row 1 the designed one.
        CB_Aktualny->setCurrentIndex(1);
        model::UstawPokazana(model::Warstwa::PROJ, true);
        // The active surface's layer is switched on, and its button is released along with it:
        // here an unchecked button goes with a shown layer.
        PrzyciskiWarstw[2]->setChecked(false);
    } else {
        status = "Aktywny teren istniejący";
        CB_Aktualny->setCurrentIndex(0);
        model::UstawPokazana(model::Warstwa::TEREN, true);
        PrzyciskiWarstw[1]->setChecked(false);
    }
    Przerysuj();
    return status;
}

void TForm1::CB_AktualnySelect()
{
    // The list's text must match exactly to mean the designed surface. The plan is redrawn inside
    // this call, and the status text it returns is not used here.
    UstawAktywnyTeren(CB_Aktualny->currentText() == QStringLiteral("Teren projektowany") ? "PROJ" : "TEREN");
    AnulujOperacje();
}

// Works in passes. Rules from the model's counts come first, then each action is enabled by its
// rule, by whether it is built and by whether its word is known. The later passes only switch off
// what is still on, except for the half-section export, which depends on its handler alone. The
// order matters, because the menu items copy the final state of their buttons.
void TForm1::UstawDostepnosc()
{
    const model::Liczniki n = model::Policz();
    std::map<std::string, bool> regula;
    const char* punktowe[] = {"m_EdytujRzed", "TB_EdytujRzed", "M_DodajLinieUzyt", "TB_DodajLinieUzyt",
                              "M_UsunPunkt", "TB_UsunPunkt"};
    const char* trojkatowe[] = {"M_EdytujTroj", "TB_EdytujTroj", "M_UsunTroj", "TB_UsunTroj",
                                "M_PokazWlascTroj", "TB_PokazTroj", "M_PokazRzedTroj", "TB_PokazRzed"};
    // Gives the rule stored on the action by an earlier run, or true when there was none. It
    // serves commands that belong to the surface not active now: they keep the state they had when
    // it was last active.
    auto poprzedni = [this](const char* name) {
        QAction* a = Akcja(name);
        return a && a->property("regula").isValid() ? a->property("regula").toBool() : true;
    };
    if (model::AktywnyTeren() != 2) {
        // Three points are the least that make a triangle, so two leave the point commands
        // disabled and three enable them.
        const bool punkty = n.punktyTEREN > 2;
        for (const char* k : punktowe)
            regula[k] = punkty;
        regula["m_GenTEREN"] = punkty;
        regula["TB_GenWSP"] = punkty;
        regula["TB_UsunLinieUzyt"] = n.liniaUzytkownikaWZbiorze;
        regula["m_GenPROJ"] = poprzedni("m_GenPROJ");
        const bool troj = n.trojkatyTEREN > 0;
        for (const char* k : trojkatowe)
            regula[k] = troj;
    } else {
        // For the designed surface a single point of either kind is enough, unlike the existing
        // surface's three.
        const bool punkty = n.punktyWspPROJ > 0 || n.punktyDomiarPROJ > 0;
        for (const char* k : punktowe)
            regula[k] = punkty;
        regula["TB_GenWSP"] = punkty;
        regula["m_GenPROJ"] = punkty;
        regula["TB_UsunLinieUzyt"] = poprzedni("TB_UsunLinieUzyt");
        regula["m_GenTEREN"] = poprzedni("m_GenTEREN");
        // Triangles alone are not enough here: the designed surface must also be marked as
        // generated.
        const bool troj = n.trojkatyPROJ > 0 && n.projWygenerowany;
        for (const char* k : trojkatowe)
            regula[k] = troj;
    }
    // Levels are taken from the existing surface's triangles along a computed route, so this rule
    // is the same whichever surface is active.
    const bool rzedne = n.trojkatyTEREN > 0 && n.trasaObliczona;
    for (const char* k : {"M_PokazRzedneDlaNiw", "TB_PokazRzedneDlaNiw", "M_PokazRzednePrzekroje",
                          "TB_PokazRzedneDlaPrzek", "TB_PokazRzedneDlaNiwPodg"})
        regula[k] = rzedne;
    regula["TB_PokazPrzekroj"] = n.trojkatyTEREN > 0 || n.trojkatyPROJ > 0;
    regula["TB_GenSiatki"] = n.obiektyGeneratorow > 0;
    regula["m_GenSiatki"] = n.obiektyGeneratorow > 0;

    for (const auto& [name, a] : akcje_) {
        bool on = true;
        auto r = regula.find(name);
        if (r != regula.end()) {
            // The bare rule is stored before the checks below can turn the action off, so that
            // `poprzedni` later reads the rule and not the final state.
            a->setProperty("regula", r->second);
            on = r->second;
        }
        if (kNiezbudowane.count(name) && !a->property("zbudowana").toBool())
            on = false;
        auto s = slowa_.find(a);
        // An action that would post a word the interpreter does not know stays disabled.
        if (s != slowa_.end() && !Polecenia().ZnaneSlowo(s->second))
            on = false;
        a->setEnabled(on);
    }
    // words chosen by the active surface
    auto slowoAktywne = [&](const char* name, const char* t, const char* p) {
        // Takes one word for the existing surface and one for the designed: TB_UsunPunkt needs
        // "upt" while surface 1 is active and "upw" while 2 is. An action already disabled is left
        // alone.
        if (QAction* a = Akcja(name); a && a->isEnabled())
            a->setEnabled(Polecenia().ZnaneSlowo(model::AktywnyTeren() == 2 ? p : t));
    };
    slowoAktywne("TB_EdytujRzed", "ept", "epw");
    slowoAktywne("TB_UsunPunkt", "upt", "upw");
    slowoAktywne("TB_EdytujTroj", "znt", "znp");
    for (const auto& [m, b] : {std::pair{"M_EdytujTroj", "TB_EdytujTroj"}, std::pair{"m_EdytujRzed", "TB_EdytujRzed"},
                               std::pair{"M_UsunPunkt", "TB_UsunPunkt"}, std::pair{"M_DodajLinieUzyt", "TB_DodajLinieUzyt"},
                               std::pair{"M_UsunTroj", "TB_UsunTroj"}, std::pair{"M_PokazWlascTroj", "TB_PokazTroj"},
                               std::pair{"M_PokazRzedTroj", "TB_PokazRzed"}})
        if (QAction* a = Akcja(m); a && Akcja(b))
            a->setEnabled(a->isEnabled() && Akcja(b)->isEnabled());
    // the level switches compute through their words
    for (const auto& [n, w] : {std::pair{"TB_PokazRzedneDlaNiw", "oblnt"}, std::pair{"M_PokazRzedneDlaNiw", "oblnt"},
                               std::pair{"TB_PokazRzedneDlaNiwPodg", "oblnte"},
                               std::pair{"TB_PokazRzedneDlaPrzek", "oblppt"}, std::pair{"M_PokazRzednePrzekroje", "oblppt"}})
        if (QAction* a = Akcja(n); a && a->isEnabled())
            a->setEnabled(Polecenia().ZnaneSlowo(w) && (std::string(n) != "TB_PokazRzedneDlaNiwPodg" ||
                                                        static_cast<bool>(PokazPodgladPrzekroju)));
    // Enabled only once a handler is connected; nothing in the model is asked.
    if (QAction* a = Akcja("m_EksportPOL_tvr"))
        a->setEnabled(static_cast<bool>(EksportPolowekTVR));
    // Needs the double-click editing connected and at least one editable object, on top of the
    // checks already passed.
    if (QAction* a = Akcja("m_EdytujSiatke"))
        a->setEnabled(a->isEnabled() && static_cast<bool>(EdycjaDwuklik) && n.obiektyDoEdycji > 0);
}

void TForm1::AnulujOperacje()
{
    // Tryby is a reference to the one record shared with the mouse logic, so this assignment
    // resets the modes there too and does not make a separate copy.
    Tryby = TTrybyOperacji{};
    AnulujStanMyszy();
    // The empty word clears the edit command and its waiting flags, and leaves the selection mode
    // at ' '.
    UstawPolecenieEdycji(false, "");
    P_Edit->hide();
    UsunZaznaczenie();
}

void TForm1::UsunZaznaczenie() { model::UsunZaznaczenie(); }

// Prepares a screen edit and returns its name for display, or an empty text for a word it does not
// know. All waiting flags are set anew, so nothing of an earlier, half-finished edit carries over;
// only `okno` decides whether a selection window is awaited first.
std::string TForm1::UstawPolecenieEdycji(bool okno, const std::string& slowo)
{
    model::PokazObiektyGeneratorow();
    StanEdycji.CzekaNaOkno = okno;
    StanEdycji.OknoPrzeciagniete = false;
    StanEdycji.CzekaNaBaze = false;
    StanEdycji.CzekaNaCel = false;
    // At most ten characters are kept. The longest word compared in PoZaznaczeniuOknem,
    // "MOVETRASA", has nine and so stays whole.
    StanEdycji.Polecenie = txt::Copy(slowo, 1, 10);
    if (slowo == "MOVE" || slowo == "COPY" || slowo == "DEL" || slowo == "STRETCH")
        StanEdycji.TrybWyboru = 'G';
    else if (slowo == "MOVETRASA")
        StanEdycji.TrybWyboru = 'T';
    else
        StanEdycji.TrybWyboru = ' ';
    if (slowo == "COPY")
        return "kopiowanie";
    if (slowo == "MOVE")
        return "przesuwanie";
    if (slowo == "MOVETRASA")
        return "przesuwanie trasa";
    if (slowo == "DEL")
        return "usuwanie";
    if (slowo == "STRETCH")
        return "rozciąganie";
    return {};
}

void TForm1::PoZaznaczeniuOknem()
{
    // Once the window is drawn, the next step depends on the command: copying, moving and
    // stretching still need a base point and wait for it, while DEL needs none and runs at once.
    const std::string& p = StanEdycji.Polecenie;
    if ((p == "COPY" || p == "MOVE" || p == "MOVETRASA" || p == "STRETCH") && StanEdycji.OknoPrzeciagniete)
        StanEdycji.CzekaNaBaze = true;
    else if (p == "DEL" && WykonajEdycje)
        WykonajEdycje();
}

void TForm1::PrzelacznikRzednych(bool przekroje, bool podglad)
{
    // The current state decides, not the button: with the levels already on, even the preview
    // variant only turns them off and opens no window.
    const bool on = przekroje ? model::RzednePrzekrojow() : model::RzedneNiwelety();
    if (on) {
        if (przekroje)
            model::UstawRzednePrzekrojow(false);
        else
            model::UstawRzedneNiwelety(false);
        // Turning off runs no command word, so no redraw by the interpreter follows and the plan
        // is redrawn here.
        Przerysuj();
        return;
    }
    // the switch goes on first: the word computes the levels, the redraw after it draws them
    if (przekroje)
        model::UstawRzednePrzekrojow(true);
    else
        model::UstawRzedneNiwelety(true);
    // `przekroje` takes precedence over `podglad` when the word is chosen. The preview opens only
    // after this call, when the word has been carried out.
    WykonajPolecenie(przekroje ? "oblppt" : (podglad ? "oblnte" : "oblnt"));
    if (podglad && PokazPodgladPrzekroju)
        PokazPodgladPrzekroju();
}

// ---- drawing-aid switches ------------------------------------------------------------------

void TForm1::PokazPrzelaczniki()
{
    using model::Pomoc;
    // The model's switches are the source, and the menu items and boxes only display them; call
    // this after each change. The three menu items must already exist, since they are used without
    // a check.
    Akcja("M_Snapy")->setChecked(model::Wlaczona(Pomoc::Snapy));
    CB_Snap->setChecked(model::Wlaczona(Pomoc::Snapy));
    Akcja("m_Siatka")->setChecked(model::Wlaczona(Pomoc::Siatka));
    CB_siatka->setChecked(model::Wlaczona(Pomoc::Siatka));
    Akcja("m_Orto")->setChecked(model::Wlaczona(Pomoc::Orto));
    CB_Orto->setChecked(model::Wlaczona(Pomoc::Orto));
    CB_AutoUzup->setChecked(model::Wlaczona(Pomoc::AutoUzupelnianie));
}

void TForm1::PrzelaczPomoc(int pomoc, const char* wlaczone, const char* wylaczone)
{
    const auto p = static_cast<model::Pomoc>(pomoc);
    const bool on = !model::Wlaczona(p);
    model::UstawWlaczona(p, on);
    PokazPrzelaczniki();
    std::string m = on ? wlaczone : wylaczone;
    // Only the grid's "on" text is left open at the end: it is completed with the step in two
    // decimals and the unit, as in "l = 5.00[m].".
    if (p == model::Pomoc::Siatka && on)
        m += Tekst(model::KrokSiatki()) + "[m].";
    Komunikat(m);
    E_Polecenie->setFocus();
}

void TForm1::CB_SiatkaSkokSelect()
{
    double v = 0.01;
    // Text that is no number, or a step below 0.01, falls back to 0.01, so the step passed on is
    // never zero or negative.
    if (!txt::TryStrToFloat(CB_SiatkaSkok->currentText().toStdString(), v) || v < 0.01)
        v = 0.01;
    model::UstawKrokSiatki(static_cast<float>(v));
    Komunikat("GRID (siatka) włączone l = " + CB_SiatkaSkok->currentText().toStdString() + "[m].");
    // Choosing a step also turns the grid on if it was off.
    model::UstawWlaczona(model::Pomoc::Siatka, true);
    PokazPrzelaczniki();
    E_Polecenie->setFocus();
}

// ---- command line, menus and documents -----------------------------------------------------

void TForm1::WykonajPolecenie(const std::string& linia) { Polecenia().WykonajPolecenie(linia); }

void TForm1::PokazListe(const std::vector<std::string>& linie)
{
    // The report window is created apart from this one; until it exists a list is dropped
    // silently.
    if (!Opis)
        return;
    // The same window serves each list, so the previous contents go first.
    Opis->Wyczysc();
    for (const auto& l : linie)
        Opis->Dodaj(l);
    Opis->exec();
}

void TForm1::E_PolecenieKeyDown(int key)
{
    using model::Pomoc;
    // The function keys flip the switch without a message, whereas a click on the boxes goes
    // through PrzelaczPomoc, which reports the change.
    auto odwroc = [this](Pomoc p) {
        model::UstawWlaczona(p, !model::Wlaczona(p));
        PokazPrzelaczniki();
    };
    switch (key) {
    case Qt::Key_F1: WykonajPolecenie("?"); break;
    case Qt::Key_F2:
        if (PokazHistorie)
            PokazHistorie();
        break;
    case Qt::Key_F3: odwroc(Pomoc::Snapy); break;
    case Qt::Key_F6: odwroc(Pomoc::AutoUzupelnianie); break;
    case Qt::Key_F7: odwroc(Pomoc::Siatka); break;
    case Qt::Key_F8: odwroc(Pomoc::Orto); break;
    case Qt::Key_Escape: AnulujOperacje(); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        std::string t = E_Polecenie->text().toStdString();
        // A single space followed by Enter repeats the last command; a completely empty line is
        // passed on as it is.
        if (t == " ")
            t = Polecenia().OstatniePolecenie;
        // The text is already copied, so the field can be emptied before the command starts and is
        // ready for the next one.
        E_Polecenie->clear();
        WykonajPolecenie(t);
        break;
    }
    default: break;
    }
}

void TForm1::B_WprowadzClick()
{
    // A field that cannot be read counts as 0. The number is read with the separator in force, but
    // written with a point, because the comma separates the two values in the command. Two to four
    // decimals are written: fields holding 12.5 and nothing give "@12.50,0.00".
    auto liczba = [](const QLineEdit* e) {
        double v = 0.0;
        if (!txt::TryStrToFloat(e->text().toStdString(), v))
            v = 0.0;
        txt::DecimalSeparatorGuard g('.');
        return txt::FormatFloat("############0.00##", v);
    };
    // built by appending: GCC 12 at -O3 reports a false -Wrestrict overlap inside libstdc++ for
    // a literal added to a temporary string ("@" + std::string&&)
    std::string polecenie = "@";
    polecenie += liczba(E1);
    polecenie += ',';
    polecenie += liczba(E2);
    WykonajPolecenie(polecenie);
}

void TForm1::PokazPlikPomocy(const std::string& dokument)
{
    // The folder already ends with '/', so the names are simply joined. The opener is passed along
    // as a replaceable function.
    plat::OtworzDokumentPomocy(FolderProgramu + dokument, OtworzDokument);
}

void TForm1::m_EksportPOL_tvrClick()
{
    plat::FileRequest r;
    r.title = "Zapisz";
    r.filter = "Pliki polowek |*.pol|Wszystkie|*.*";
    r.defaultExt = "pol";
    std::string path;
    if (!plat::Questions().AskSaveFile(r, path))
        return;
    // Any answer other than Yes leaves the existing file untouched and ends the export.
    if (files::PlikIstnieje(path) &&
        plat::Questions().AskYesNo("Plik : " + path + " istaniej. NADPISAĆ?", "Tarvo. Pytanie?") != plat::mrYes)
        return;
    if (EksportPolowekTVR)
        EksportPolowekTVR(path);
}

bool TForm1::eventFilter(QObject* o, QEvent* e)
{
    if (o == E_Polecenie && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        // the keys of a typed letter or a drawing aid run no command: no change check for them
        const bool polecenie = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape ||
                               key == Qt::Key_F1 || key == Qt::Key_F2;
        if (polecenie)
            Chron([&] { E_PolecenieKeyDown(key); });
        else
            ChronWidoku([&] { E_PolecenieKeyDown(key); });
        // Enter is used up here; every other key goes on to the field, so letters are still typed.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    } else if (o == StaticText15 && e->type() == QEvent::MouseButtonRelease) {
        // The label works as a button for the same command as F1.
        Chron([this] { WykonajPolecenie("?"); });
        return true;
    } else if (e->type() == QEvent::MouseButtonRelease &&
               (o == CB_Snap || o == CB_Orto || o == CB_siatka || o == CB_AutoUzup)) {
        // the boxes follow the switches: the click inverts the switch, not the box
        static_cast<QCheckBox*>(o)->setDown(false);
        Chron([&] {
            if (o == CB_Snap)
                PrzelaczPomoc(static_cast<int>(model::Pomoc::Snapy), "Snapy włączone", "Snapy wyłączone");
            else if (o == CB_Orto)
                PrzelaczPomoc(static_cast<int>(model::Pomoc::Orto), "ORTO (ortogonalnie) włączone",
                              "ORTO (ortogonalnie) wyłączone");
            else if (o == CB_siatka)
                PrzelaczPomoc(static_cast<int>(model::Pomoc::Siatka), "GRID (siatka) włączone l = ",
                              "GRID (siatka) wyłączone");
            else
                PrzelaczPomoc(static_cast<int>(model::Pomoc::AutoUzupelnianie), "AutoUzupelnianie włączone",
                              "AutoUzupelnianie wyłączone");
        });
        return true;
    } else if (e->type() == QEvent::MouseButtonDblClick && o == MemoSecret->viewport()) {
        // A text pane receives mouse events on its viewport, which is why that is compared and not
        // the pane. The log's lines are copied into the report window.
        Chron([this] {
            std::vector<std::string> l;
            for (const QString& s : MemoSecret->toPlainText().split(QLatin1Char('\n')))
                l.push_back(s.toStdString());
            PokazListe(l);
        });
        return true;
    } else if (e->type() == QEvent::MouseButtonDblClick && o == RE_Polecenia->viewport()) {
        // Does the same as F2 in the command line.
        Chron([this] {
            if (PokazHistorie)
                PokazHistorie();
        });
        return true;
    }
    return QMainWindow::eventFilter(o, e);
}

}  // namespace pelago::app
