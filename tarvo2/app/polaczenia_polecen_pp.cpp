// The cross-section page's command line: the interpreter of tarvo2/sections with its window hooks.
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "tarvo2/app/dialogi.h"
#include "tarvo2/app/formularze.h"
#include "tarvo2/app/master.h"
#include "tarvo2/app/polaczenia_menu.h"
#include "common/platform/dialogs.h"
#include "tarvo2/project/linie.h"
#include "tarvo2/project/projekt.h"
#include "tarvo2/sections/mysz_pp.h"
#include "common/platform/qt/paint_box.h"
#include "tarvo2/sections/podglad_polowki.h"
#include "tarvo2/sections/polecenia_pp.h"
#include "tarvo2/sections/tabele_pp.h"
#include "tarvo2/sections/ui/ppolowki_forma.h"
#include "tarvo2/sections/ui/opcje_pp_forma.h"
#include "tarvo2/sections/ui/pobliczenia.h"
#include "tarvo2/sections/ui/ustaw_pp.h"
#include "tarvo2/sections/ui/pproj_forma.h"
#include "tarvo2/sections/ui/przekroje_teren.h"

namespace tarvo2::app {

// The windows behind the editing words: notes, the one-line input, settings files, the section
// in the project-file layout, the side panel and the design-section editor's half lists.
void PolaczEdycjePP(TMaster& m)
{
    // All hooks go into the one object PolaczeniaPolecenPP returns, the same one PolaczPoleceniaPP
    // fills with its own. The forms are globals that may be null, so the hooks that open them test
    // the pointer at the moment of the call.
    auto& h = poleceniapp::PolaczeniaPolecenPP();
    h.PokazNotki = [](const std::vector<std::string>& linie) {
        if (!fNotki)
            return false;
        fNotki->UstawTekst(linie);
        return plat::IsYes(fNotki->exec());
    };
    // The text goes in and out: it fills the input line and is overwritten with what the line
    // holds on closing, even when the answer was not yes. A caller must therefore go by the
    // returned value, not by whether the text changed.
    h.Wprowadz = [](const std::string& pytanie, std::string& tekst) {
        if (!PytanieWprowadz)
            return false;
        PytanieWprowadz->Pytanie->setText(QString::fromStdString(pytanie));
        PytanieWprowadz->E_opis->setText(QString::fromStdString(tekst));
        const int r = PytanieWprowadz->exec();
        tekst = PytanieWprowadz->E_opis->text().toStdString();
        return plat::IsYes(r);
    };
    // Settings files are numbered from 1 on the command line and from 0 in the array: 3 reads
    // PlikUst[2]. Outside 1 to 5 the result is an empty string, so the array is never indexed out
    // of range.
    h.PlikUstawien = [&m](int32_t nr) {
        return nr >= 1 && nr <= 5 ? m.Ustawienia.PlikUst[static_cast<size_t>(nr - 1)] : std::string();
    };
    // The window's reader takes the grade-line, route and cross-section switches in that order.
    // The cross-section settings are thus read every time, the other two groups only when wszystko
    // is set.
    h.OdczytajUstawienia = [&m](int32_t nr, bool wszystko) {
        if (!m.OdczytajUstawienia || nr < 1 || nr > 5)
            return std::string();
        return m.OdczytajUstawienia(m.Ustawienia.PlikUst[static_cast<size_t>(nr - 1)], wszystko,
                                    wszystko, true);
    };
    // The writer is made anew for each call, so the lines returned hold one section and nothing
    // from an earlier call.
    h.ZapisPrzekroju = [](int32_t nr) {
        projekt::PisarzLinii w;
        projekt::ZapiszPrzekrojPP(w, nr);
        return w.Linie();
    };
    // isHidden tells the panel's own setting, whereas isVisible would also be false while its page
    // is not the one shown; the toggle thus works from any page. The half lists are loaded again
    // only when the panel has just been opened.
    h.PrzelaczPanel = [&m] {
        m.P_PrzekrojePP->setVisible(m.P_PrzekrojePP->isHidden());
        if (!m.P_PrzekrojePP->isHidden() && fPProj) {
            std::string k;
            fPProj->WczytajPolowki(k);
        }
    };
    h.StronaMetody = [](int32_t strona) {
        if (fPProj)
            fPProj->PC_WyborMetody->setCurrentIndex(strona);
    };
    // Each field is tested for being present, not for its value: Wlaczone holding false unticks
    // the box, while a field left unset leaves its control as the user had it.
    h.FiltryPolowek = [](const poleceniapp::ZmianaFiltrowPolowek& z) {
        std::string k;
        if (!fPProj)
            return k;
        if (z.Wlaczone)
            fPProj->CB_Filtry->setChecked(*z.Wlaczone);
        if (z.Lewy)
            fPProj->CB_Filtr_LPol->setEditText(QString::fromStdString(*z.Lewy));
        if (z.Prawy)
            fPProj->CB_Filtr_PPol->setEditText(QString::fromStdString(*z.Prawy));
        if (z.OdPoczatkuL)
            fPProj->CB_Pocz_LPol->setChecked(*z.OdPoczatkuL);
        if (z.OdPoczatkuP)
            fPProj->CB_Pocz_PPol->setChecked(*z.OdPoczatkuP);
        // One reload after all the controls are set, so the lists are built from the complete
        // filter. The text it leaves in k is the reply; without the form the reply is empty.
        fPProj->WczytajPolowki(k);
        return k;
    };
    h.OtworzPlikPolowek = [] {
        std::string k;
        if (fPProj)
            fPProj->OtworzPlikPolowek(k);
        return k;
    };
    // the humus, overlay and material tables of the quantity form
    if (fPObliczenia) {
        fPObliczenia->PiszTabeleHumusu = [](bool j) { PObliczenia.PiszTabeleHumusu(j); };
        fPObliczenia->PiszTabeleHumusuMakro = [](bool j) { PObliczenia.PiszTabeleHumusuMakro(j); };
        fPObliczenia->PiszTabeleNakladki = [](bool j) { PObliczenia.PiszTabeleNakladki(j); };
        // The single-row box is read at every call, so a change of it counts from the next table
        // on.
        fPObliczenia->PiszTabeleMaterialow = [](int32_t mat, bool m2) {
            PObliczenia.PiszTabeleMaterialow(mat, m2, fPObliczenia->CB_TrybJednowierszowy->isChecked());
        };
    }
    // the half-section preview of the template editor, its zoom and its report
    if (fPPolowki) {
        // Static because the hooks below outlive this function and share one zoom state. The
        // assignment that follows resets the state, so connecting again starts from the default
        // scale.
        static TPodgladPolowki podglad;
        podglad = TPodgladPolowki{};
        fPPolowki->RysujSchemat = [](plat::Canvas& c, const std::vector<polowki::WierszPolowki>& w,
                                     int32_t k) {
            podglad.PokazKlik = fPPolowki->CB_PokazKlik->isChecked();
            podglad.RysujPolowke(c, fPPolowki->Schemat->height(), w, k);
        };
        // Changing the scale draws nothing by itself, so the form is asked to redraw afterwards;
        // the redraw comes back through RysujSchemat with the new scale. Powieksz works the same
        // way.
        fPPolowki->Pomniejsz = [] {
            podglad.Pomniejsz();
            fPPolowki->RysujPolowke(-1);
        };
        fPPolowki->Powieksz = [] {
            podglad.Powieksz();
            fPPolowki->RysujPolowke(-1);
        };
        // This leaves the scale alone and reports the sizes of the bitmap and of the control, the
        // scale, the visibility and the position. PokazOpis is looked up at the moment of use, so
        // it may be installed before or after this hook.
        fPPolowki->Reset = [] {
            const plat::PaintBox* s = fPPolowki->Schemat;
            auto& b = const_cast<plat::PaintBox*>(s)->BitmapCanvas();
            const std::vector<std::string> l =
                RaportPodgladu(b.Image().height(), b.Image().width(), s->height(), s->width(),
                               podglad.SkalaPodgladu, s->isVisible(), s->x(), s->y());
            if (poleceniapp::PolaczeniaPolecenPP().PokazOpis)
                poleceniapp::PolaczeniaPolecenPP().PokazOpis(l);
        };
    }
    // The editor is modal, so the lists are read again only after it closes, whatever button
    // closed it; half-sections defined there can then appear in the panel.
    h.DefiniujPolowki = [] {
        if (fPPolowki)
            fPPolowki->exec();
        std::string k;
        if (fPProj)
            fPProj->WczytajPolowki(k);
    };
}

// Fills the interpreter's hooks, makes the options dialog, lets PolaczEdycjePP add the editing
// words and last ties the page's mouse and command events. Most hooks keep the window by
// reference, so it must outlive their use.
void PolaczPoleceniaPP(TMaster& m)
{
    auto& h = poleceniapp::PolaczeniaPolecenPP();
    h.Odpowiedz = [&m](const std::string& s) { m.OdpowiedzPolecenia(kStronaPrzekroje, s); };
    h.Przerysuj = [&m] { m.Przerysuj(kStronaPrzekroje); };
    h.ZoomWszystko = [&m] { m.ZoomWszystko(); };
    // The station text is ignored: the window refreshes from the current section that it keeps
    // itself.
    h.PokazPikietaz = [&m](const std::string&) { m.UstawBiezacyPrzekroj(); };
    h.OdswiezListe = [&m] { m.OdswiezListePrzekrojow(); };
    // The window is shared with other reports, so it is emptied and given its font before the
    // lines go in. It is modal, and the command goes on only after it is closed.
    h.PokazOpis = [](const std::vector<std::string>& linie) {
        if (!Opis)
            return;
        Opis->Wyczysc();
        QFont f(QStringLiteral("Courier New"));
        f.setPixelSize(12);
        Opis->Tekst->setFont(f);
        for (const std::string& l : linie)
            Opis->Dodaj(l);
        Opis->exec();
    };
    // the display options dialog: made at start, opened by the menu item, the tool button and "OP"
    static TOpcjeWyswietlaniaPrzekrojow* opcje = nullptr;
    // The static pointer is what the captureless lambdas read when they run, so after a second
    // connection they open the newest dialog.
    opcje = new TOpcjeWyswietlaniaPrzekrojow(&m);
    opcje->Przerysuj = [&m] { m.Przerysuj(kStronaPrzekroje); };
    opcje->Drukarka = [&m] { return m.MetrykiDrukarki(); };
    for (const char* a : {"M_PrzekrojeOpcje", "TB_OpcjeWysPP"})
        m.PolaczAkcje(a, [] { opcje->exec(); });
    if (fUstawPP)
        fUstawPP->OpcjeWyswietlania = [] { opcje->exec(); };
    // The result tells whether the word opened something. "OP" and "PPL" always count as handled;
    // "TE" and "PR" fall through to false when their form does not exist, the same answer as for
    // an unknown word.
    h.PokazFormularz = [&m](const std::string& slowo) {
        if (slowo == "OP") {
            opcje->exec();
            return true;
        }
        if (slowo == "PPL") {
            m.TB_PrzekrojeListaClick();
            return true;
        }
        if (slowo == "TE" && fPTeren) {
            fPTeren->exec();
            return true;
        }
        if (slowo == "PR" && fPProj) {
            fPProj->exec();
            return true;
        }
        return false;  // the pavement library and the macro form: not yet
    };
    h.TabelaHumusu = [](bool j) {
        if (fPObliczenia)
            fPObliczenia->TabelaHumusu(j);
    };
    h.TabelaNakladki = [](bool j) {
        if (fPObliczenia)
            fPObliczenia->TabelaNakladki(j);
    };
    h.ZmienStrone = [&m](int strona) { m.PC_Glowny->setCurrentIndex(strona); };
    PolaczEdycjePP(m);
    m.Widoki[kStronaPrzekroje].RuchMyszy = [](int32_t x, int32_t y) { RuchMyszyPP(x, y); };
    m.Widoki[kStronaPrzekroje].ZwolnienieMyszy = [](int32_t x, int32_t y) { ZwolnienieMyszyPP(x, y); };
    // The interpreter's return value is dropped here, since the page gets its reply text through
    // the Odpowiedz hook.
    m.Widoki[kStronaPrzekroje].WykonajPolecenie = [](const std::string& polecenie) {
        poleceniapp::WykonajPolecenie(polecenie);
    };
}

}  // namespace tarvo2::app
