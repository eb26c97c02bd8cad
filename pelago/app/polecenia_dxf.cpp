// The DXF export words: "EKSP" (the plan as drawn, without drawing the window again), "ZPDXF" (the design triangles, with the
// save dialog and the overwrite question) and "ZTDXF" (the existing-ground triangles into a
// test file "testdxf.dxf" in the folder of the plan export, asking before it overwrites one).
#include "pelago/app/polecenia_dxf.h"

#include "pelago/app/form1.h"
#include "pelago/app/polecenia.h"
#include "pelago/core/dxf_pelago.h"
#include "pelago/core/nmt_typy.h"

#include <QPointer>

#include <filesystem>

#include "common/platform/dialogs.h"

namespace pelago::app {

namespace {
// The window the words draw and name files through (the last one connected).
QPointer<TForm1> okno;
}  // namespace

void PolaczPoleceniaDXF(TForm1& f)
{
    okno = &f;
    TPolecenia& p = Polecenia();
    if (p.ZnaneSlowo("EKSP"))
        return;  // registered by an earlier window
    p.Rejestruj(
        GrupaPolecen::Powierzchnie,
        [](const SlowoPolecenia& s, std::string& k) {
            if (s.slowo != "EKSP" || !okno)
                return;
            TForm1& f = *okno;
            const std::string tytul = f.windowTitle().toStdString();
            // the plan's layers write the file; the window keeps its picture
            EksportPlanuDXF(NazwaPlikuDXF('T', tytul, f.FolderProgramu), [&f] { f.RysujPlanDXF(); }, k);
        },
        {"EKSP"});
    p.Rejestruj(
        GrupaPolecen::Deweloper,
        [](const SlowoPolecenia& s, std::string& k) {
            if (!okno)
                return;
            TForm1& f = *okno;
            const std::string tytul = f.windowTitle().toStdString();
            if (s.slowo == "ZPDXF") {
                ZapiszTrojkatyDXF(PowierzchniaDXF::PROJ, FolderDXF(tytul), k);
            } else if (s.slowo == "ZTDXF") {
                if (TEREN.IloscTrojkatow <= 0) {
                    k = "Brak wygenerowanych trojkątów. ";
                    return;
                }
                // the test file sits in the folder of the plan export; an existing one is
                // overwritten only when the user agrees
                const std::string plan = NazwaPlikuDXF('T', tytul, f.FolderProgramu);
                const std::string sciezka = plan.substr(0, plan.find_last_of("/\\") + 1) + "testdxf.dxf";
                k = "Zapis  troj do pliku " + sciezka;
                std::error_code ec;
                if (std::filesystem::exists(sciezka, ec)) {
                    if (!plat::IsYes(plat::Questions().AskYesNo("Plik " + sciezka + " istnieje. NADPISAĆ?", "Pytanie"))) {
                        k = "Anulowano zapis plik " + sciezka + ".";
                        return;
                    }
                    k = "NADPISANO plik " + sciezka + ".";
                }
                if (!ZapiszTrojkaty3D(TEREN, sciezka))
                    k = DXFBlad();
            }
        },
        {"ZPDXF", "ZTDXF"});
}

}  // namespace pelago::app
