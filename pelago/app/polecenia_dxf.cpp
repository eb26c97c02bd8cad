// The DXF export words: "EKSP" (the plan as drawn), "ZPDXF" (the design triangles, with the
// save dialog and the overwrite question) and "ZTDXF" (the existing-ground triangles into a
// fixed test file of the DXF folder).
#include "pelago/app/polecenia_dxf.h"

#include "pelago/app/form1.h"
#include "pelago/app/polecenia.h"
#include "pelago/core/dxf_pelago.h"
#include "pelago/core/nmt_typy.h"

#include <QPointer>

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
            EksportPlanuDXF(NazwaPlikuDXF('T', tytul, f.FolderProgramu), [&f] { f.Przerysuj(); }, k);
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
                // the test file sits in the folder of the plan export
                const std::string plan = NazwaPlikuDXF('T', tytul, f.FolderProgramu);
                const std::string sciezka = plan.substr(0, plan.find_last_of("/\\") + 1) + "testdxf";
                k = ZapiszTrojkaty3D(TEREN, sciezka) ? "Zapis  troj do pliku " + sciezka : DXFBlad();
            }
        },
        {"ZPDXF", "ZTDXF"});
}

}  // namespace pelago::app
