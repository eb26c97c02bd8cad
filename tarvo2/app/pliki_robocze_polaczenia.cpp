// The working file of copied sections and the timed backup, connected to the main window: the
// backup test at the end of the plan, profile and cross-section redraws with the project's path
// from the caption and the message pane; the working file's confirmation (the notes window),
// listing (the report window) and file choice; its command words on the cross-section page.
#include <QFont>
#include <QPlainTextEdit>

#include "common/platform/dialogs.h"
#include "tarvo2/app/dialogi.h"
#include "tarvo2/app/formularze.h"
#include "tarvo2/app/master.h"
#include "tarvo2/app/polaczenia.h"
#include "tarvo2/app/ustawienia_programu.h"
#include "tarvo2/app/ustawienia_projektu.h"
#include "tarvo2/core/projekt_dodatki_stan.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/ustawienia_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/project/autozapis.h"
#include "tarvo2/project/plik_roboczy.h"
#include "tarvo2/route/plan_ekran.h"
#include "tarvo2/sections/ekran_pp.h"
#include "tarvo2/core/folder_dialogu.h"

namespace tarvo2::app {

void PolaczPlikiRobocze(TMaster& m)
{
    auto& a = projekt::PortyAutoZapisu();
    a.SciezkaProjektu = [&m] {
        const std::string t = m.windowTitle().toStdString();
        return t == ".." ? std::string() : t;
    };
    a.Komunikat = [&m](const std::string& s) { m.Komunikat(s); };
    const auto autoZapis = [] { projekt::AutoZapis(); };
    PolaczeniaPlanu.AutoZapis = autoZapis;
    EkranPPPorty().AutoZapis = autoZapis;
    // the profile redraw has no hook of its own: the test follows the window's redraw
    if (m.PrzerysujNiwelete) {
        m.PrzerysujNiwelete = [przerysuj = m.PrzerysujNiwelete] {
            przerysuj();
            projekt::AutoZapis();
        };
    }

    auto& r = projekt::PortyRobocze();
    // "LOSS(": the section read from the working file becomes the section clipboard
    r.DoSchowka = [](const DanePrzekroju& p) { SchowekPP = p; };
    r.Raport = [](const std::vector<std::string>& linie) {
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
    r.Potwierdz = [](const std::vector<std::string>& linie) {
        if (!fNotki)
            return false;
        fNotki->UstawTekst(linie);
        return plat::IsYes(fNotki->exec());
    };
    r.WybierzPlik = [](std::string& plik) {
        plat::FileRequest q;
        q.filter = "Pliki robocze przekrojów|*.ppr|Wszystkie Pliki|*.*";
        q.defaultExt = "ppr";
        q.initialDir = FolderDialogu();
        return plat::Questions().AskOpenFile(q, plik);
    };

    // The working file's words go first; every other line to the page's interpreter.
    auto& widok = m.Widoki[kStronaPrzekroje];
    widok.WykonajPolecenie = [&m, dalej = widok.WykonajPolecenie](const std::string& polecenie) {
        std::string odp;
        if (projekt::PolecenieRobocze(polecenie, odp)) {
            m.OdpowiedzPolecenia(kStronaPrzekroje, odp);
            m.OdswiezListePrzekrojow();
            m.Przerysuj(kStronaPrzekroje);
            return;
        }
        if (dalej)
            dalej(polecenie);
    };

    // "Usun podklad": the underlay map's lines and arcs emptied (no empty entry left behind)
    m.PolaczAkcje("M_UsunMapa", [&m] {
        if (!plat::IsYes(plat::Questions().AskYesNo("Potwierdź usuwanie elementów podkładu!",
                                                    "Tarvo. Pytanie?")))
            return;
        LiniePodkladu.clear();
        LukiPodkladu.clear();
        ProjektZmieniony = 1;
        m.Przerysuj(kStronaPlan);
        m.UstawDostepnosc();
    });

    // the program settings dialog and the description templates
    PolaczUstawieniaProgramu(m);
    PolaczUstawieniaProjektu(m);

    QObject::connect(&m, &QObject::destroyed, [] {
        projekt::PortyAutoZapisu().SciezkaProjektu = nullptr;
        projekt::PortyAutoZapisu().Komunikat = nullptr;
        projekt::PortyRobocze().Raport = nullptr;
        projekt::PortyRobocze().Potwierdz = nullptr;
        projekt::PortyRobocze().WybierzPlik = nullptr;
    });
}

}  // namespace tarvo2::app
