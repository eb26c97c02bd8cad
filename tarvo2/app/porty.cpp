#include "tarvo2/app/porty.h"

#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/platform/dialogs.h"
#include "common/text/strings.h"
#include "tarvo2/app/dialogi.h"
#include "tarvo2/app/formularze.h"
#include "tarvo2/app/master.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/projekt_dodatki_stan.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/raporty_trasy.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/trasa_szer.h"
#include "tarvo2/profile/arkusz_n.h"
#include "tarvo2/profile/niweleta_porty.h"
#include "tarvo2/profile/niweleta_przelicz.h"
#include "tarvo2/profile/tabele_niwelet.h"
#include "tarvo2/sections/obl_pp.h"
#include "tarvo2/sections/porty_przekrojow.h"
#include "tarvo2/sections/rys_pp_przekroj.h"
#include "tarvo2/sections/makro_normalna.h"
#include "tarvo2/sections/makro_obl.h"

namespace tarvo2::app {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Reports are written in "Courier New" with a cell height of 8.
void CzcionkaRaportu()
{
    if (!Opis)
        return;
    Opis->Tekst->setFont(plat::CzcionkaStalejSzerokosci(8));
}

// The report window as the route reports see it. Without the window (a program started without
// its forms, or forms already freed) the lines go to the built-in collector.
class OknoRaportuTrasy : public TOknoRaportu {
public:
    void Wyczysc() override
    {
        if (!Opis) {
            RaportDomyslny().Wyczysc();
            return;
        }
        Opis->Wyczysc();
        CzcionkaRaportu();
    }
    void Dodaj(const std::string& linia) override
    {
        if (!Opis) {
            RaportDomyslny().Dodaj(linia);
            return;
        }
        Opis->Dodaj(linia);
    }
    void Pokaz() override
    {
        if (Opis)
            Opis->exec();
        else
            RaportDomyslny().Pokaz();
    }
};

bool PoprawnyPrzekroj(int32_t nr) { return nr >= 0 && nr < static_cast<int32_t>(TabelaPP.size()); }

std::vector<double> PikietazePrzekrojow()
{
    std::vector<double> p;
    p.reserve(TabelaPP.size());
    for (const DanePrzekroju& s : TabelaPP)
        p.push_back(s.Pikietaz);
    return p;
}

// ---- cross-section view: hooks of the section computation and of the drawing

void PolaczWidokPrzekrojow(TMaster& m)
{
    // layout, measured pieces drawn as fills, offset to sheet x, ordinate table
    ZainstalujPortyWidokuPP();
    makro::ZainstalujNormalna();  // the normal method's computation, checks and element lists
    makro::ZainstalujMakro();     // macro-levelling around it and the normal method's drawing passes
    TDodatkiRysunkuPP& d = DodatkiRysunkuPP();
    d.TrasaObliczona = [] { return DaneUstawieniaTrasy.TrasaPoprawna != 0; };
    d.OpisTrasyNaPik = [](double pik) { return OblTrasa.OpisTrasyNaPik(pik); };
    // screen marks on the paint box's overlay; their hints in the status bar (the window has
    // two panels: the first, and the last for every further one)
    TZnacznikiPP& z = ZnacznikiPP();
    z.Plotno = &m.P_RysP->OverlayCanvas();
    z.PasekStanu = [&m](int32_t panel, const std::string& tekst) {
        QLabel* l = panel <= 0 ? m.PanelStatusu0 : m.PanelStatusu1;
        if (l)
            l->setText(Q(tekst));
    };
}

// ---- route and profile as the cross-sections ask for them

void PolaczTraseDlaPrzekrojow()
{
    PolaczSzerokosciTrasyPP();
    PortyPrzekrojow& p = PortyPP();
    // local plan coordinates, as the computed route holds them
    p.PunktTrasyNaPik = [](double pik, double& x, double& y) {
        const TPunktXY t = OblTrasa.PunktTrasyNaPik(pik);
        x = t.x;
        y = t.y;
    };
    p.KierunekTrasyNaPik = [](double pik) { return OblTrasa.KierunekTrasyNaPik(pik); };
    // crossings of the section lines with the underlay map: only along a route computed
    // without errors (the first route-settings byte), and only with the lines of the map's
    // layers that are shown
    p.PrzecieciaMapyWlaczone = [] { return DaneUstawieniaTrasy.TrasaPoprawna != 0; };
    p.IloscLiniiPodkladu = [] { return static_cast<int32_t>(LiniePodkladu.size()); };
    p.LiniePrzeciec = [] {
        std::vector<TOdcinek> w;
        w.reserve(LiniePodkladu.size());
        for (const LiniaPodkladu& l : LiniePodkladu) {
            const bool warstwa = l.Warstwa >= 0 && static_cast<size_t>(l.Warstwa) < WarstwyPodkladu.size();
            if (warstwa && !WarstwyPodkladu[static_cast<size_t>(l.Warstwa)].Widoczna)
                continue;
            w.push_back({l.x1, l.y1, l.x2, l.y2});
        }
        return w;
    };
}

// ---- profile recompute

void PolaczPrzeliczenieNiwelety()
{
    PortyNiwelety& p = Porty();
    p.PrzekrojeNieaktualne = [](const std::string& uwaga) {
        wlPP.PrzekrojeObliczone = 0;
        wlPP.OpisZmiany = txt::Cut(uwaga, 60);
    };
    p.PikietazePrzekrojow = [] { return PikietazePrzekrojow(); };
    // after the sheets: with the earthwork preview on, the cross-sections without messages and,
    // when they came out computed, their volume sums. Assigned afresh so that the sheet step
    // installed next wraps it once however often the program connects.
    p.PrzeliczPoEtykietach = [] {
        if (!wlNiw.rObliczeniaPP)
            return;
        WynikObliczenPP w;
        OblPP.ObliczPrzekroje(0, w);
        if (wlPP.PrzekrojeObliczone)
            OblPP.SumyObjetosci();
    };
    // station -> sheet x, level -> sheet y, reference level, sheet count (before the step above)
    InstalujPortyArkuszaN();
}

// ---- data page

void PolaczStroneDanych(TMaster& m)
{
    PortyTabel& p = PortyTabelNiw();
    // the report window in the report font, shown modally
    if (Opis)
        p.PokazOpis = [](const std::vector<std::string>& linie) {
            if (!Opis)
                return;
            Opis->Wyczysc();
            CzcionkaRaportu();
            for (const std::string& l : linie)
                Opis->Dodaj(l);
            Opis->exec();
        };
    p.KomunikatOkna = [&m](const std::string& t) { m.Komunikat(t); };
    p.PrzerysujNiwelete = [&m] {
        if (m.PrzerysujNiwelete)
            m.Przerysuj(kStronaNiweleta);
        else if (wlNiw.Zmieniona)
            PrzeliczNiwelety();
    };
    // the value form with as many pairs as labels (1 to 5), the option box hidden
    if (fWprowadz)
        p.WprowadzPola = [](const std::string& pytanie, const std::vector<std::string>& etykiety,
                            std::vector<std::string>& wartosci) {
            if (!fWprowadz)
                return false;
            TfWprowadz& f = *fWprowadz;
            const std::array<QLabel*, 5> l{f.L_opis1, f.L_opis2, f.L_opis3, f.L_opis4, f.L_opis5};
            const std::array<QLineEdit*, 5> e{f.E_dana1, f.E_dana2, f.E_dana3, f.E_Dana4,
                                              f.E_Dana5};
            const int n = std::clamp(static_cast<int>(etykiety.size()), 1, 5);
            f.Pytanie->setText(Q(pytanie));
            for (size_t k = 0; k < 5; ++k) {
                l[k]->setText(k < etykiety.size() ? Q(etykiety[k]) : QString());
                e[k]->setText(k < wartosci.size() ? Q(wartosci[k]) : QString());
            }
            f.CB_Opcja1->setText(QStringLiteral("Różnica stycznej"));
            f.PokazPola(n, false);
            if (!plat::IsYes(f.exec()))
                return false;
            wartosci.resize(static_cast<size_t>(n));
            for (size_t k = 0; k < static_cast<size_t>(n); ++k)
                wartosci[k] = e[k]->text().toStdString();
            return true;
        };
    p.RzednaPrzekroju = [](int32_t nr, bool projektowana, float odc, double& rzedna) {
        if (!PoprawnyPrzekroj(nr))
            return false;
        WynikRzednej w;
        if (projektowana)
            OblPP.RzednaProjNaOdc(nr, w, odc);
        else
            OblPP.RzednaTerenuNaOdc(nr, w, odc);
        if (!w.Poprawna)
            return false;
        rzedna = w.Rzedna;
        return true;
    };
}

// ---- route reports and route computation

void PolaczTrase(TMaster& m)
{
    static OknoRaportuTrasy okno;
    UstawOknoRaportu(&okno);
    NaglowekRaportu.TytulOkna = [&m] { return m.windowTitle().toStdString(); };

    // UzgodnijWspolrzedneNMT and GenerujTrojkatyIWarstwice come with the terrain model
    // (nmt_polaczenia.cpp), the slope hatch with the plan page
    PolaczeniaTrasy.PrzekrojeObliczone = [] { return wlPP.PrzekrojeObliczone != 0; };
    // the limit of works of each section: the ends of its computed design line, signed offsets
    PolaczeniaTrasy.GranicePrzekrojow = [] {
        std::vector<TGranicaPrzekroju> g;
        g.reserve(TabelaPP.size());
        for (const DanePrzekroju& s : TabelaPP)
            g.push_back({static_cast<float>(s.Pikietaz), static_cast<float>(s.Proj.MinOdc),
                         static_cast<float>(s.Proj.MaxOdc)});
        return g;
    };
}

}  // namespace

void PolaczPorty(TMaster& m)
{
    PolaczWidokPrzekrojow(m);
    PolaczTraseDlaPrzekrojow();
    PolaczPrzeliczenieNiwelety();
    PolaczStroneDanych(m);
    PolaczTrase(m);
    // what uses the window goes back to the libraries' own behaviour when the window is gone
    // (connecting twice only repeats the same steps)
    QObject::connect(&m, &QObject::destroyed, [] {
        ZnacznikiPP() = TZnacznikiPP{};
        PrzywrocDomyslnePortyTabel();
        UstawOknoRaportu(nullptr);
        NaglowekRaportu.TytulOkna = nullptr;
    });
}

}  // namespace tarvo2::app
