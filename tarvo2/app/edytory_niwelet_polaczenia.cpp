/*
 * Installs the handlers through which the profile commands add and edit additional profiles. Each
 * edit handler prepares its long-lived editor, runs it modally and then refreshes the profile
 * page, while name questions raised inside an editor go through Pytaj.
 */
#include "tarvo2/app/edytory_niwelet_polaczenia.h"

#include <QLabel>
#include <QLineEdit>
#include <memory>

#include "common/platform/dialogs.h"
#include "tarvo2/app/dialogi.h"
#include "tarvo2/app/formularze.h"
#include "tarvo2/app/master.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/profile/edytory_niwelet.h"
#include "tarvo2/profile/niweleta_obl.h"
#include "tarvo2/profile/polecenia_n.h"
#include "tarvo2/profile/ui/edytory_niwelet_formy.h"

namespace tarvo2::app {

tarvo2::TENiwNN* ENiwNN = nullptr;
tarvo2::TENiwXY* ENiwXY = nullptr;

namespace {

// Uses the shared input form, or a temporary one while that pointer is null. tekst supplies the
// initial value and is overwritten only on a yes result, so cancelling leaves it untouched.
bool Pytaj(TMaster& m, const std::string& pytanie, std::string& tekst)
{
    std::unique_ptr<TPytanieWprowadz> wlasny;
    TPytanieWprowadz* f = PytanieWprowadz;
    if (!f) {
        wlasny = std::make_unique<TPytanieWprowadz>(&m);
        f = wlasny.get();
    }
    f->Pytanie->setText(QString::fromStdString(pytanie));
    f->E_opis->setText(QString::fromStdString(tekst));
    if (!plat::IsYes(f->exec()))
        return false;
    tekst = f->E_opis->text().toStdString();
    return true;
}

// The profile page after an editor: every stored profile recomputed and drawn.
void PoEdycji(TMaster& m)
{
    for (auto& n : NiweletyXYRO)
        n.DoPrzeliczenia = true;
    wlNiw.Zmieniona = true;
    m.Przerysuj(kStronaNiweleta);
    m.UstawDostepnosc();
}

}  // namespace

void PolaczEdytoryNiwelet(TMaster& m)
{
    // created once, living with the main window
    ENiwNN = new tarvo2::TENiwNN(&m);
    ENiwXY = new tarvo2::TENiwXY(&m);
    ENiwNN->PodgladStan().Litery = &TabelaLiterRomans;
    ENiwXY->PodgladStan().Litery = &TabelaLiterRomans;
    PortyEdytorow().PytanieWprowadz = [&m](const std::string& p, std::string& t) { return Pytaj(m, p, t); };
    PortyPolecenN& pn = PortyPolecen();
    pn.DodajNiweleteXYRO = [] { return DodajNiweleteXYRO("", -1).Komunikat; };
    pn.DodajNiweleteXY = [] { return DodajNiweleteXY("", -1).Komunikat; };
    pn.EdytujNiweleteXYRO = [&m] {
        // With no profile stored the editor is not opened and false is returned.
        if (!ENiwNN || IloscNiwXYRO() == 0)
            return false;
        ENiwNN->Przygotuj();
        ENiwNN->exec();
        // The result of exec is ignored, so the refresh runs after a cancelled edit too.
        PoEdycji(m);
        return true;
    };
    pn.EdytujNiweleteXY = [&m] {
        if (!ENiwXY || IloscNiwXY() == 0)
            return false;
        ENiwXY->Przygotuj();
        ENiwXY->exec();
        PoEdycji(m);
        return true;
    };
    // The edit handlers stay installed and hold a reference to the window; the cleared pointers
    // make them return false before using it.
    QObject::connect(&m, &QObject::destroyed, [] {
        ENiwNN = nullptr;
        ENiwXY = nullptr;
        PrzywrocDomyslnePortyEdytorow();
    });
}

}  // namespace tarvo2::app
