/*
 * Sets up the plan layers, the map form and the drawing options dialog for a main window, and
 * registers their command words. PolaczWarstwyPlanu may run again for another window: that window
 * gets its own forms, while the words are registered only the first time. The callbacks and word
 * handlers capture nothing and reach the window and the forms through three pointers kept in this
 * file, so they act on whichever window was connected last.
 */
#include "pelago/app/warstwy_planu.h"

#include <QPointer>

#include "pelago/app/form1.h"
#include "pelago/app/polecenia.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/zakresy.h"
#include "pelago/files/mapa.h"
#include "pelago/files/ui/wczytanie_map.h"
#include "pelago/screen/ekran_edit.h"
#include "pelago/screen/proj_plan.h"
#include "pelago/screen/teren_plan.h"
#include "pelago/screen/ui/opcje_rysunkowe.h"
#include "pelago/surfaces/warstwice.h"
#include "pelago/surfaces/zapytania.h"
#include "pelago/core/nmt_typy.h"

#include <algorithm>

namespace pelago::app {

namespace {
// QPointer turns null by itself when Qt destroys the object, so the callbacks test these before
// use instead of being told that a window closed.
QPointer<TForm1> okno;
QPointer<TWczytanieMap> mapa;
QPointer<TOpcjeRysunkowe> opcje;

// Gives the lowest and highest Z of the existing ground or the design surface. The triangle count
// is set even when there are no points and the answer is false; zmin and zmax are then left
// untouched.
bool ZakresZ(bool teren, double& zmin, double& zmax, int32_t& trojkaty)
{
    const TZbiorNMT& z = teren ? TEREN : WspP;
    trojkaty = z.IloscTrojkatow;
    // The declared count is limited by the real size of the vector: 50 declared and 40 stored
    // means 40 are read.
    const int32_t n = std::min(z.IloscPunktow, static_cast<int32_t>(z.Punkty.size()));
    if (n <= 0)
        return false;
    zmin = zmax = z.Punkty[0].Z;
    for (int32_t i = 1; i < n; ++i) {
        zmin = std::min(zmin, z.Punkty[static_cast<size_t>(i)].Z);
        zmax = std::max(zmax, z.Punkty[static_cast<size_t>(i)].Z);
    }
    return true;
}
}  // namespace

TOpcjeRysunkowe* FormaOpcji() { return opcje; }

TWczytanieMap* FormaMapy() { return mapa; }

void PolaczWarstwyPlanu(TForm1& f)
{
    PodlaczWarstwyTEREN();
    PodlaczWarstwyPROJ();
    WarstwyPlanu().ZnacznikPunktu = [] { RysujZnacznikPunktu(); };
    okno = &f;
    // A repeated call for the same window keeps its form; a different parent, or a form already
    // destroyed, leads to a new one.
    if (!mapa || mapa->parent() != &f) {
        mapa = new TWczytanieMap(&f);
        mapa->Przerysuj = [] {
            if (okno)
                okno->Przerysuj();
        };
        mapa->PoZamknieciu = [] {
            ObliczZakresRysunku(true);
            std::string k;
            PrzesunUkladWspolrzednych(k);  // its message is dropped
        };
    }
    if (!opcje || opcje->parent() != &f) {
        opcje = new TOpcjeRysunkowe(&f);
        opcje->Przerysuj = [] {
            if (okno)
                okno->Przerysuj();
        };
        opcje->ObliczTerenNiwelety = [] {
            TWynikWpisu w;
            ObliczTerenNiweletyTrasa(0, w);  // its result is dropped
        };
        opcje->ObliczWarstwice = [](bool teren, float min, float max, float krok) {
            std::string k;
            if (teren)
                ObliczWarstwiceTEREN(k, min, max, krok);
            else
                ObliczWarstwicePROJ(k, min, max, krok);
        };
        opcje->ZakresZ = ZakresZ;
    }
    TPolecenia& p = Polecenia();
    // One word stands for the whole group, as all are registered together below. Skipping is
    // harmless for a later window, since the handlers look up the current pointers at each call.
    if (p.ZnaneSlowo("LMAPA"))
        return;  // registered by an earlier window
    p.Rejestruj(
        GrupaPolecen::Dane,
        [](const SlowoPolecenia& s, std::string&) {
            if ((s.slowo == "LMAPA" || s.slowo == "MAPA") && mapa)
                mapa->exec();
        },
        {"LMAPA", "MAPA"});
    p.Rejestruj(
        GrupaPolecen::Obliczenia,
        [](const SlowoPolecenia& s, std::string& k) {
            if (s.slowo == "UMTOL") {
                UstawTolerancje(k);
            } else if (s.slowo == "MTOL" || s.slowo == "MAPTOLNC") {
                // The existing ground is made the active surface before the map lines are
                // converted.
                if (okno)
                    okno->UstawAktywnyTeren("TEREN");
                // The flag is true for MAPTOLNC and false for MTOL.
                MapaNaLinieNC(s.slowo == "MAPTOLNC", k);
            }
        },
        {"UMTOL", "MTOL", "MAPTOLNC"});
    p.Rejestruj(
        GrupaPolecen::Przelaczniki,
        [](const SlowoPolecenia& s, std::string& k) {
            if (s.slowo != "OP" || !opcje)
                return;
            // exec returns only when the dialog is closed, so the message is set after that.
            opcje->exec();
            k = "Opcje wyświetlania.";
        },
        {"OP"});
}

}  // namespace pelago::app
