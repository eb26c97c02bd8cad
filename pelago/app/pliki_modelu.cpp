#include "pelago/app/pliki_modelu.h"

#include "pelago/app/form1.h"
#include "pelago/app/polecenia.h"
#include "pelago/files/model_plik.h"

namespace pelago::app {

namespace {
TForm1* okno = nullptr;  // the window the load words go to: the last one connected
}  // namespace

void PolaczPlikiModelu(TForm1& f)
{
    f.ZapiszProjektNMT = [](const std::string& sciezka, std::string& komunikat) {
        return pliki::ZapiszProjektNMT(sciezka, komunikat);
    };
    f.WczytajProjektNMT = [](const std::string& sciezka, std::string& komunikat) {
        return pliki::WczytajProjektNMT(sciezka, komunikat);
    };
    okno = &f;
    TPolecenia& p = Polecenia();
    if (p.ZnaneSlowo("LOAD"))
        return;  // the interpreter outlives a window: the words are registered once
    p.Rejestruj(
        GrupaPolecen::Dane,
        [](const SlowoPolecenia& s, std::string& komunikat) {
            if (s.slowo == "LOAD" || s.slowo == "LMTP")
                okno->WczytajZDialogu("mtp", komunikat);
            else if (s.slowo == "LOADNMT" || s.slowo == "LNMT")
                okno->WczytajZDialogu("nmt", komunikat);
        },
        {"LOAD", "LMTP", "LOADNMT", "LNMT"});
    f.UstawDostepnosc();  // the open items and buttons post these words
}

}  // namespace pelago::app
