#include "tarvo2/app/rdzen.h"

#include "common/runtime/pamiec.h"
#include "common/text/datetime.h"
#include "tarvo2/core/dxf_warstwy.h"
#include "tarvo2/core/projekt_dodatki_stan.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/core/widok_niwelety_stan.h"
#include "tarvo2/core/plan_stan.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/ustawienia_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/project/projekt.h"
#include "tarvo2/project/szablony.h"

namespace tarvo2::app::rdzen {

namespace {
// The grid-font settings and the display-settings paths have no record of their own in the
// program state yet; they are held here between reading and writing the settings file.
bool hfontAUTO = false;
int32_t hFontGlobal = 14;
int32_t dxTabGlobal = 0;
std::array<std::string, 5> PlikUst;
}  // namespace

void NowyProjekt()
{
    tarvo2::ZmienneProg.NowyProjekt();
    rt::OddajPamiec();  // what the project left behind (a terrain model of a million points)
    // the comment of the project settings belongs to the project left behind
    projekt::KomentarzProjektu.clear();
    if (projekt::Haki.UstawKomentarz)
        projekt::Haki.UstawKomentarz({});
}
uint64_t NumerProjektu() { return tarvo2::NumerProjektu; }
bool ProjektZmieniony() { return tarvo2::ProjektZmieniony != 0; }
int LiczbaPrzekrojow() { return tarvo2::IloscPP; }

void UstawUstawienia(const UstawieniaProgramu& s)
{
    tarvo2::az.Dir = s.Dir;
    tarvo2::az.dtime = s.dtime;
    tarvo2::az.wlacz = s.wlacz;
    tarvo2::az.PlikSzablon = s.PlikSzablon;
    tarvo2::az.PlikBlokN = s.PlikBlokN;
    tarvo2::az.PlikBlokPP = s.PlikBlokPP;
    tarvo2::az.PlikRoboczy = s.Dir + "schowekPP.ppr";
    tarvo2::az.CzasOstatniegoZapisu = txt::Time();
    tarvo2::az.DataOstatniegoZapisu = txt::Date();
    tarvo2::wldxf.NazwyDomyslne = 1;
    tarvo2::wldxf.DirDxf = s.DirDxf;
    tarvo2::wldxf.NazN = s.NazN;
    tarvo2::wldxf.NazP = s.NazP;
    tarvo2::wldxf.NazT = s.NazT;
    tarvo2::wldxf.dirAuto = s.dirAuto ? 1 : 0;
    tarvo2::wldxf.NpN = s.NpN ? 1 : 0;
    tarvo2::wldxf.NpP = s.NpP ? 1 : 0;
    tarvo2::wldxf.NpT = s.NpT ? 1 : 0;
    tarvo2::wldxf.NazImTrasa = s.NazImTrasa;
    hfontAUTO = s.hfontAUTO;
    hFontGlobal = s.hFontGlobal;
    dxTabGlobal = s.dxTabGlobal;
    PlikUst = s.PlikUst;
}

void PobierzUstawienia(UstawieniaProgramu& s)
{
    s.Dir = tarvo2::az.Dir;
    s.dtime = tarvo2::az.dtime;
    s.wlacz = tarvo2::az.wlacz;
    s.PlikSzablon = tarvo2::az.PlikSzablon;
    s.PlikBlokN = tarvo2::az.PlikBlokN;
    s.PlikBlokPP = tarvo2::az.PlikBlokPP;
    s.DirDxf = tarvo2::wldxf.DirDxf;
    s.NazN = tarvo2::wldxf.NazN;
    s.NazP = tarvo2::wldxf.NazP;
    s.NazT = tarvo2::wldxf.NazT;
    s.dirAuto = tarvo2::wldxf.dirAuto != 0;
    s.NpN = tarvo2::wldxf.NpN != 0;
    s.NpP = tarvo2::wldxf.NpP != 0;
    s.NpT = tarvo2::wldxf.NpT != 0;
    s.NazImTrasa = tarvo2::wldxf.NazImTrasa;
    s.hfontAUTO = hfontAUTO;
    s.hFontGlobal = hFontGlobal;
    s.dxTabGlobal = dxTabGlobal;
    s.PlikUst = PlikUst;
}

void DomyslneWarstwyDXF()
{
    tarvo2::DomyslneWarstwyDXF_N();
    tarvo2::DomyslneWarstwyDXF_PP();
    tarvo2::DomyslneWarstwyDXF_TT();
}

// The printer's sheet goes to the profile and the cross-section settings; the user-defined
// sheet of both starts as given.
void UstawArkusze(double drukW, double drukH, double uzytkW, double uzytkH)
{
    tarvo2::WidokN.ArkuszSzerokosc = drukW;
    tarvo2::WidokN.ArkuszWysokosc = drukH;
    tarvo2::kGNiw.ArkuszX_User = static_cast<float>(uzytkW);
    tarvo2::kGNiw.ArkuszY_User = static_cast<float>(uzytkH);
    tarvo2::WidokPP.SzerokoscArkusza = drukW;
    tarvo2::WidokPP.WysokoscArkusza = drukH;
    tarvo2::WidokPP.BArkuszDrukarki = static_cast<float>(drukW);
    tarvo2::WidokPP.HArkuszDrukarki = static_cast<float>(drukH);
    tarvo2::WidokPP.BArkusz = static_cast<float>(uzytkW);
    tarvo2::WidokPP.HArkusz = static_cast<float>(uzytkH);
}
// The templates go back to the file they were read from (the path of the settings may have
// changed since), and only when there are two or more.
bool ZapiszSzablony(const std::string&)
{
    std::string komunikat;
    return projekt::ZapiszSzablonyPrzyWyjsciu(komunikat);
}
void KasujTrybyT() { tarvo2::ZmienneProg.KasujTrybyT(); }
void KasujTrybyN() { tarvo2::ZmienneProg.KasujTrybyN(); }
void KasujTrybyPP() { tarvo2::ZmienneProg.KasujTrybyPP(); }
int KursorCofania() { return tarvo2::cofkaPoz; }
int LiczbaKrokowCofania() { return tarvo2::CofkaIlosc; }
bool TrasaPoprawna() { return tarvo2::DaneUstawieniaTrasy.TrasaPoprawna != 0; }
bool MapaNiepusta() { return !tarvo2::LiniePodkladu.empty() || !tarvo2::LukiPodkladu.empty(); }
void WylaczPodgladSkarp() { tarvo2::kTrasa.PodgladSkarp = false; }

}  // namespace tarvo2::app::rdzen
