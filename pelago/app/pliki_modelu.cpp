#include "pelago/app/pliki_modelu.h"

#include "common/platform/dialogs.h"
#include "pelago/app/dialogi.h"
#include "pelago/app/form1.h"
#include "pelago/app/polecenia.h"
#include "pelago/core/niweleta_obl.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/files/eksport.h"
#include "pelago/files/model_plik.h"
#include "pelago/files/trasa_blok.h"
#include "pelago/road/niw_xyro.h"
#include "pelago/surfaces/zapytania.h"

namespace pelago::app {

namespace {

TForm1* okno = nullptr;  // the window the load words go to: the last one connected

// "SAVETVR": the project file for Tarvo2, its path from the save dialog.
void EksportDoTVR(std::string& komunikat)
{
    if (!pliki::NiweletaTrasyDoEksportu(komunikat))
        return;
    plat::FileRequest r;
    r.title = "Zapisz";
    r.filter = "Pliki TARVO2|*.tvr";
    r.defaultExt = "tvr";
    std::string path;
    if (!plat::Questions().AskSaveFile(r, path)) {
        komunikat = "Anulowano eksport.";
        return;
    }
    pliki::EksportTVR(path, komunikat);
}

// "SAVETROJT": the existing ground's triangles for other programs, its path from the save dialog.
void ZapiszTrojkaty(std::string& komunikat)
{
    plat::FileRequest r;
    r.title = "Zapisz";
    r.filter = "Pliki trójkątów|*.T3D|Wszystkie pliki|*.*";
    r.defaultExt = "T3D";
    std::string path;
    if (!plat::Questions().AskSaveFile(r, path)) {
        komunikat = "Anulowano zapis do pliku trójkątów.";
        return;
    }
    pliki::ZapiszPlikTrojkatow(path, komunikat);
}

// "LOADTRASA": the route of a Tarvo2 project or of an older route file, recomputed.
void WczytajTrase(std::string& komunikat)
{
    plat::FileRequest r;
    r.title = "Odczyt";
    r.filter = "Pliki TARVO2|*.tvr|Pliki niw|*.niw|Wszystkie pliki|*.*";
    r.defaultExt = "tvr";
    std::string path;
    if (!plat::Questions().AskOpenFile(r, path)) {
        komunikat = "Anulowano wczytanie danych trasy.";
        return;
    }
    std::string m;
    if (!pliki::ZastapTraseZPliku(path, m)) {
        komunikat = m;
        return;
    }
    if (DaneUstawieniaTrasy.IloscZalomow > 1)
        OblTrasa.ObliczTrase();
    ZmienneProg.ZerowanieDanych("P", "WczytajTrasaTARVO");
    komunikat = "Wczytano dane trasy z pliku : " + path;
}

}  // namespace

void PolaczPlikiModelu(TForm1& f)
{
    // The main profile written for Tarvo2: the terrain line along the route (the elimination
    // as stored, nothing asked) prepared for the profile editor, whose line the export writes,
    // and the profile chosen for the route made the current one.
    pliki::Porty().PrzygotujNiwelete = [] {
        TWynikWpisu w;
        if (DaneUstawieniaTrasy.TrasaPoprawna)
            ObliczTerenNiweletyTrasa(0, w);
        EdytorNiwNN().PrzygotujPodglad();
        LiniaTerenuNiw = EdytorNiwNN().TerenNN;
        WybierzNiweleteXYRO(wlGen.Tekst);
    };
    f.ZapiszProjektNMT = [](const std::string& sciezka, std::string& komunikat) {
        return pliki::ZapiszProjektNMT(sciezka, komunikat);
    };
    f.WczytajProjektNMT = [](const std::string& sciezka, std::string& komunikat) {
        return pliki::WczytajProjektNMT(sciezka, komunikat);
    };
    f.EksportPolowekTVR = [](const std::string& sciezka) {
        std::string m;
        pliki::EksportPolowekTVR(sciezka, m);
        okno->Komunikat(m);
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
            else if (s.slowo == "SAVETVR")
                EksportDoTVR(komunikat);
            else if (s.slowo == "LOADTRASA" || s.slowo == "LTRASA")
                WczytajTrase(komunikat);
            else if (s.slowo == "SAVETROJT")
                ZapiszTrojkaty(komunikat);
        },
        {"LOAD", "LMTP", "LOADNMT", "LNMT", "SAVETVR", "LOADTRASA", "LTRASA", "SAVETROJT"});
    f.UstawDostepnosc();  // the open items and buttons post these words
}

void PolaczWyborZListy(TPytanieWprowadz* dialog)
{
    // The profile imports of a Tarvo2 project: the names of the file as the dialog's list.
    pliki::Porty().WybierzZListy = [dialog](const std::string& pytanie, const std::vector<std::string>& lista,
                                            std::string& wybor) {
        const WynikZapytania w = dialog->ZapytajZListy(pytanie, lista);
        if (w.przyjete)
            wybor = w.tekst;
        return w.przyjete;
    };
}

}  // namespace pelago::app
