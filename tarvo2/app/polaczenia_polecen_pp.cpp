// The cross-section page's command line: the interpreter of tarvo2/sections with its window hooks.
#include <QFont>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "tarvo2/app/dialogi.h"
#include "tarvo2/app/formularze.h"
#include "tarvo2/app/master.h"
#include "tarvo2/app/polaczenia_menu.h"
#include "tarvo2/sections/polecenia_pp.h"
#include "tarvo2/sections/ui/pobliczenia.h"
#include "tarvo2/sections/ui/pproj_forma.h"
#include "tarvo2/sections/ui/przekroje_teren.h"

namespace tarvo2::app {

void PolaczPoleceniaPP(TMaster& m)
{
    auto& h = poleceniapp::PolaczeniaPolecenPP();
    h.Odpowiedz = [&m](const std::string& s) { m.OdpowiedzPolecenia(kStronaPrzekroje, s); };
    h.Przerysuj = [&m] { m.Przerysuj(kStronaPrzekroje); };
    h.ZoomWszystko = [&m] { m.ZoomWszystko(); };
    h.PokazPikietaz = [&m](const std::string&) { m.UstawBiezacyPrzekroj(); };
    h.OdswiezListe = [&m] { m.OdswiezListePrzekrojow(); };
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
    h.PokazFormularz = [&m](const std::string& slowo) {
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
        return false;  // the options dialog, the pavement library and the macro form: not yet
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
    m.Widoki[kStronaPrzekroje].WykonajPolecenie = [](const std::string& polecenie) {
        poleceniapp::WykonajPolecenie(polecenie);
    };
}

}  // namespace tarvo2::app
