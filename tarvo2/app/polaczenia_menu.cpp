// The menu and tool-button commands of the main window that open a form, run a report or a check
// of the other subsystems, the two report-parameter dialogs, the words the cross-section command
// line knows already, and the hooks of the libraries that need the window: the route and profile
// message lists, the caption in the profile's DXF header, the plan view kept in the project file,
// the point marks of the section editors and the grid fonts.
#include "tarvo2/app/polaczenia_menu.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/app/dialogi.h"
#include "tarvo2/app/formularze.h"
#include "tarvo2/app/master.h"
#include "tarvo2/app/polaczenia.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/plan_stan.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/wiadomosci.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/profile/niweleta_przelicz.h"
#include "tarvo2/profile/rysuj_n.h"
#include "tarvo2/profile/tabele_niwelet.h"
#include "tarvo2/profile/ui/edycja_niwelet.h"
#include "tarvo2/profile/ui/edycja_strona_danych.h"
#include "tarvo2/profile/ui/opcje_n_dialog.h"
#include "tarvo2/project/projekt.h"
#include "tarvo2/route/plan_ekran.h"
#include "tarvo2/route/trasa_tabela.h"
#include "tarvo2/sections/obl_pp.h"
#include "tarvo2/sections/rys_pp.h"
#include "tarvo2/sections/rys_pp_przekroj.h"
#include "tarvo2/sections/tabele_pp.h"
#include "tarvo2/sections/teren_pp.h"
#include "tarvo2/sections/polecenia_pp.h"
#include "tarvo2/sections/ui/pobliczenia.h"
#include "tarvo2/sections/ui/pproj_forma.h"
#include "tarvo2/sections/ui/przekroje_teren.h"

namespace tarvo2::app {

namespace {

constexpr const char* kNieprawidloweDane = "Nieprawidłowe dane!";

// The text goes through Funkcje.PoprawSeparator before parsing. On a failed parse v keeps its old
// value, so the caller must test the answer before using it.
bool Liczba(const std::string& t, float& v)
{
    double d = 0.0;
    if (!txt::TryStrToFloat(Funkcje.PoprawSeparator(t), d))
        return false;
    // Narrowing to float leaves about seven significant digits: 123456.78 is held as 123456.78125.
    v = static_cast<float>(d);
    return true;
}

// The value form with three fields (start, end, step) and the option box shown or hidden.
bool PytajOParametry(const std::string& pytanie, const std::string& start, const std::string& koniec,
                     bool opcja, std::array<std::string, 3>& wartosci, bool& zaznaczona)
{
    // A missing form gives the same answer as a cancelled one, so the callers stop without a
    // message.
    if (!fWprowadz)
        return false;
    TfWprowadz& f = *fWprowadz;
    f.Pytanie->setText(QString::fromStdString(pytanie));
    // The default step is built with the separator in use, so it reads 1,00 or 1.00 and matches
    // what the user would type.
    const std::string krok = std::string("1") + txt::DecimalSeparator() + "00";
    f.UstawPola3("Pik. start", start, "Pik. koniec", koniec, "Krok", krok);
    f.CB_Opcja1->setText(QStringLiteral("Różnica stycznej"));
    f.PokazPola(3, opcja);
    // Any answer other than yes leaves wartosci and zaznaczona untouched.
    if (!plat::IsYes(f.exec()))
        return false;
    // The texts are handed back unparsed; ParametryRaportu turns them into numbers, and the caller
    // reports a bad one.
    wartosci = {f.E_dana1->text().toStdString(), f.E_dana2->text().toStdString(),
                f.E_dana3->text().toStdString()};
    zaznaczona = f.CB_Opcja1->isChecked();
    return true;
}

// ---- the cross-section page's words that exist so far (the quantity tables and the checks)

struct SlowoPP {
    // Must be written in upper case: SlowoPPZnane upper-cases what it is given and compares the
    // whole word exactly.
    const char* slowo;
    const char* odpowiedz;
    std::function<void()> wykonaj;
};

const std::vector<SlowoPP>& SlowaPP()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The actions capture nothing and look up the calculation objects when they run.
    static const std::vector<SlowoPP> slowa = [] {
        std::vector<SlowoPP> s;
        s.push_back({"TABZ", "Tabela robót ziemnych.", [] { PObliczenia.TabelaRobotZiemnych(false); }});
        s.push_back({"TABG", "Tabela gruz.", [] { PObliczenia.TabelaGruzu(false); }});
        s.push_back({"TABF", "Tabela frezowania.", [] { PObliczenia.TabelaFrezowania(false); }});
        s.push_back({"TABP", "Tabela podbudowa.", [] { PObliczenia.TabelaPodbudowy(false); }});
        // The words ending in 1 call the same table method as the word without it, with true for
        // the single-row form: TABZ passes false, TABZ1 passes true.
        s.push_back({"TABZ1", "Tabela robót zmiennych, jednowierszowa.",
                     [] { PObliczenia.TabelaRobotZiemnych(true); }});
        s.push_back({"TABG1", "Tabela gruz, jednowierszowa.", [] { PObliczenia.TabelaGruzu(true); }});
        s.push_back({"TABF1", "Tabela frezowania, jednowierszowa.",
                     [] { PObliczenia.TabelaFrezowania(true); }});
        s.push_back({"TABP1", "Tabela podbudowa, jednowierszowa.",
                     [] { PObliczenia.TabelaPodbudowy(true); }});
        // This table and the overlay one go through the form pointer, tested when the word runs
        // and not when the list is built. Without the form the word does nothing.
        s.push_back({"TABH", "Tabela humusu.", [] { if (fPObliczenia) fPObliczenia->TabelaHumusu(false); }});
        s.push_back({"TABN", "Tabela nakładki.", [] { if (fPObliczenia) fPObliczenia->TabelaNakladki(false); }});
        s.push_back({"TABH1", "Tabela humus, jednowierszowa.",
                     [] { if (fPObliczenia) fPObliczenia->TabelaHumusu(true); }});
        s.push_back({"TABN1", "Tabela nakładki, jednowierszowa.",
                     [] { if (fPObliczenia) fPObliczenia->TabelaNakladki(true); }});
        // TAB and SPRPP run the same calculation and differ in the first argument, 1 here and 0
        // there. The result w is dropped when the action ends.
        s.push_back({"TAB", "Oblicz przekroje i pokaż formularz tabel.", [] {
                         WynikObliczenPP w;
                         OblPP.ObliczPrzekroje(1, w);
                     }});
        s.push_back({"OBLALL", "ObliczALL przekroje.", [] { OblPP.ObliczWszystkie(); }});
        s.push_back({"SPRPP", "Sprawdź przekroje.", [] {
                         WynikObliczenPP w;
                         OblPP.ObliczPrzekroje(0, w);
                     }});
        return s;
    }();
    return slowa;
}

}  // namespace

bool ParametryRaportu(const std::array<std::string, 3>& teksty, float& start, float& koniec,
                      float& krok)
{
    // Parsing stops at the first bad text, and values before it are already written: for "0", "x",
    // "1" start becomes 0 while koniec and krok keep their old values. The order and sign of the
    // numbers are not judged here.
    return Liczba(teksty[0], start) && Liczba(teksty[1], koniec) && Liczba(teksty[2], krok);
}

std::string PolecenieWidokuPP(const std::string& polecenie)
{
    return poleceniapp::WykonajPolecenie(polecenie);
}

bool SlowoPPZnane(const std::string& slowo)
{
    // Case does not matter but the word must be complete: "tabz1" is compared as TABZ1, passes
    // over TABZ and matches its own entry, while "TA" matches none.
    const std::string s = txt::UpperCase(slowo);
    for (const SlowoPP& w : SlowaPP())
        if (s == w.slowo)
            return true;
    return false;
}

// The commands and hooks set here keep a reference to m, so the window must outlive their use.
// fPTeren and fPProj are tested during this call for their point-mark hooks, so those forms have
// to exist beforehand to be connected.
void PolaczMenu(TMaster& m)
{
    // ---- plan: route message list, route reports and the step report's parameters
    auto bledyTrasy = [] {
        // The route is computed right before the report, so the messages belong to the current
        // data and not to an earlier computation.
        OblTrasa.ObliczTrase();
        OblTrasa.RaportBledowTrasy();
    };
    m.PolaczAkcje("M_TrasaBledy", bledyTrasy);
    // The route table runs the same steps as the menu item, here through m.Chron. The lambda is
    // captured by copy because the local one is gone by the time the hook is called.
    PolaczeniaTabeliTrasy.PokazBledyTrasy = [&m, bledyTrasy] { m.Chron(bledyTrasy); };
    PolaczeniaTabeliTrasy.UstawDostepnosc = [&m] { m.UstawDostepnosc(); };
    PolaczeniaTabeliTrasy.PrzerysujPlan = [&m] { m.Przerysuj(kStronaPlan); };
    PolaczeniaTabeliTrasy.PokazWszystko = [&m] { m.ZoomWszystko(kStronaPlan); };
    auto raport = [&m](const char* name, std::function<void()> f) {
        m.PolaczAkcje(name, [f = std::move(f)] {
            // Cleared before the report body starts, so it stays false even when the user then
            // cancels the parameter form of the step report.
            kTrasa.PodgladSkarp = false;
            f();
        });
    };
    raport("M_TrasaElemTrasyDoTxt", [] { OblTrasa.RaportElementyTrasy(0); });
    raport("M_TrasaElemTrasyDoTxtWsp", [] { OblTrasa.RaportElementyTrasy(1); });
    raport("M_TrasaElemTrasySkroconaDoTxt", [] { OblTrasa.RaportElementyTrasySkrocony(0); });
    raport("M_TrasaElemTrasySkroconaDoTxtWsp", [] { OblTrasa.RaportElementyTrasySkrocony(1); });
    raport("M_TrasaWspolrzedneGlowne", [] { OblTrasa.RaportWspolrzedneGlowne(); });
    raport("M_TrasaWspolrzedneZalomy", [] { OblTrasa.RaportWspolrzedneZalomow(); });
    raport("M_TrasaWspDlaKrokuDoTxt", [] {
        // The mask gives two decimals and at least one digit before them, so a chainage of zero
        // still shows as a number and not as an empty field.
        const char* maska = "#############0.00";
        std::array<std::string, 3> t;
        bool opcja = false;
        if (!PytajOParametry("Współrzędne trasy, podaj parametry.",
                             txt::FormatFloat(maska, DaneUstawieniaTrasy.PikPoczatkowy),
                             txt::FormatFloat(maska, DaneUstawieniaTrasy.PikKoncowy), false, t,
                             opcja))
            return;
        float od = 0, doPik = 0, krok = 0;
        // A bad number ends the command after the message; the form is not opened again and no
        // report is made.
        if (!ParametryRaportu(t, od, doPik, krok)) {
            plat::Questions().ShowMessage(kNieprawidloweDane);
            return;
        }
        OblTrasa.RaportWspolrzedneKrok(od, doPik, krok);
    });

    // ---- profile: the tables, the display options, the message list, the levels report
    auto tabela = [&m](auto* dialog) {
        // The font has to be set before exec, which does not return until the dialog is closed.
        dialog->UstawTabele(m.Ustawienia.hFontGlobal);
        dialog->exec();
        // Each use of the command creates its own dialog, so it is deleted here; otherwise one
        // more would stay behind after every opening. The redraw that follows does not depend on
        // the dialog's result.
        delete dialog;
        m.Przerysuj(kStronaNiweleta);
        m.UstawDostepnosc();
    };
    // The tool button and the menu item share one action. tabela is copied into it because the
    // local lambda ends with this function.
    for (const char* n : {"TB_NiwelXY", "M_TabTEREN"})
        m.PolaczAkcje(n, [&m, tabela] { tabela(new TEdycjaNiweletXY(&m)); });
    for (const char* n : {"TB_NiwelXYRO", "M_TabNIWELETY"})
        m.PolaczAkcje(n, [&m, tabela] { tabela(new TEdycjaNiwXYROpis(&m)); });
    m.PolaczAkcje("TB_OpcjeWysN", [&m] {
        PokazOpcjeN(m);
        m.Przerysuj(kStronaNiweleta);
    });
    m.PolaczAkcje("M_KomunikatyN", [] {
        // The check comes first so that the list shown next reflects the profile as it is now.
        SprawdzNiwelete();
        PokazKomunikatyNiwelety();
    });
    m.PolaczAkcje(
        "M_RzedneNiweletyTXT",
        [&m] {
            const char* maska = "#############0.00";
            std::array<std::string, 3> t;
            bool opcja = false;
            if (!PytajOParametry("Rzedne niwelety głównej, podaj parametry.",
                                 txt::FormatFloat(maska, wlNiw.PikPoczatkowy),
                                 txt::FormatFloat(maska, wlNiw.PikKoncowy), true, t, opcja))
                return;
            float od = 0, doPik = 0, krok = 0;
            if (!ParametryRaportu(t, od, doPik, krok)) {
                plat::Questions().ShowMessage(kNieprawidloweDane);
                return;
            }
            // The hook takes the step first and the start last, the reverse of the form's fields:
            // start 0, end 500 and step 20 are passed as opcja, 20, 500, 0.
            if (m.RaportRzedneNiwelety)
                m.RaportRzedneNiwelety(opcja, krok, doPik, od);
        },
        [&m] { return static_cast<bool>(m.RaportRzedneNiwelety); });

    // ---- cross-sections: the page's command line and the words of its menu items
    PolaczPoleceniaPP(m);
    if (fPTeren) {
        fPTeren->WykonajPolecenie = [&m](const std::string& p) { m.WstawPolecenie(kStronaPrzekroje, p); };
        fPTeren->DodajDoHistorii = [&m](const std::string& l) { m.Komunikat(l); };
        // the column's point on the view: a red cross with its readouts, or a level or offset line
        fPTeren->ZaznaczPunkt = [&m](const terenpp::ZnacznikTerenu& z) {
            // The bitmap is shown first so that the marker is drawn on top of it; in the other
            // order the picture would cover the marker.
            m.P_RysP->ShowBitmap();
            ZaznaczPunktNaWidokuPP(z);
        };
    }
    if (fPProj)
        fPProj->ZaznaczPunktTerenu = [&m](double odc, double rze, const std::string& war) {
            m.P_RysP->ShowBitmap();
            terenpp::ZnacznikTerenu z;
            z.rodzaj = terenpp::ZnacznikTerenu::Rodzaj::Krzyz;
            // The position is narrowed to float for drawing, while the readouts below are
            // formatted from the original doubles.
            z.Odc = static_cast<float>(odc);
            z.Rze = static_cast<float>(rze);
            z.OpisOdc = "Odc. =" + txt::FormatFloat("#####0.00", odc);
            z.OpisRze = "Rze. =" + txt::FormatFloat("#####0.00", rze);
            z.OpisWar = "Wa. =" + war;
            ZaznaczPunktNaWidokuPP(z);
        };

    // ---- the caption in the profile drawing (DXF header), the plan view in the project file
    DodatkiRysunkuN().TytulOkna = [&m] { return m.windowTitle().toStdString(); };
    projekt::Haki.PobierzWidokPlanu = [] {
        // The order is scale, centre X, centre Y; UstawWidokPlanu reads the values back by the
        // same indexes, so both must change together.
        return std::array<double, 3>{SkalaEkranuT, SrodekEkranuXT, SrodekEkranuYT};
    };
    projekt::Haki.UstawWidokPlanu = [](const std::array<double, 3>& w) {
        // A scale of zero or less rejects the whole triple: for 0, 500, 300 the centre is left
        // alone too, and the current view stays.
        if (w[0] > 0.0) {
            SkalaEkranuT = w[0];
            SrodekEkranuXT = w[1];
            SrodekEkranuYT = w[2];
        }
    };

    // ---- grid fonts of the forms that live with the program
    m.CzcionkiTabelForm = [&m](int32_t h, int32_t dx) {
        // The data page is looked up on every call and skipped if absent. It alone receives dx;
        // the two section forms take just the height.
        if (auto* strona = m.PC_Glowny->widget(kStronaDane)->findChild<StronaDanych*>())
            strona->UstawCzcionkiTabel(h, dx);
        if (fPTeren)
            fPTeren->UstawCzcionke(h);
        if (fPProj)
            fPProj->UstawCzcionke(h);
    };

    // Hooks in global objects would outlive the window and keep a dangling reference to it. This
    // handler captures nothing, since the window is already being destroyed when the signal
    // arrives. A new global hook that captures m needs its reset here.
    QObject::connect(&m, &QObject::destroyed, [] {
        PolaczeniaTabeliTrasy = TPolaczeniaTabeliTrasy{};
        DodatkiRysunkuN().TytulOkna = nullptr;
        projekt::Haki.PobierzWidokPlanu = nullptr;
        projekt::Haki.UstawWidokPlanu = nullptr;
    });
}

void ZaznaczPunktNaWidokuPP(const terenpp::ZnacznikTerenu& z)
{
    using R = terenpp::ZnacznikTerenu::Rodzaj;
    // Without a canvas there is no font to measure and nothing to draw on, so this test must
    // precede the font access below.
    if (z.rodzaj == R::Brak || !ZnacznikiPP().Plotno)
        return;
    TRysPrzekroje& r = RysPrzekroje;
    // A font height may be negative, hence the absolute value; the minimum of 1 keeps the readout
    // rows from falling on one another. A height of -13 gives rows at y - 50, y - 37 and y - 24.
    const int32_t h = std::max(std::abs(ZnacznikiPP().Plotno->font.height), 1);
    const int32_t x = r.OdcNaEkranX(z.Odc), y = r.RzednaNaEkranY(z.Rze);
    if (z.rodzaj == R::Krzyz) {
        // two lines reaching one sheet unit to each side
        const int32_t j = std::max(std::abs(PPRysowanie.EkranX(1.0) - PPRysowanie.EkranX(0.0)), 1);
        r.LiniaEkran(x - j, y, x + j, y, 1, plat::clRed);
        r.LiniaEkran(x, y - j, x, y + j, 1, plat::clRed);
        r.OpisEkranZolty(x + 10, y - 50, z.OpisOdc);
        r.OpisEkranZolty(x + 10, y - 50 + h, z.OpisRze);
        r.OpisEkranZolty(x + 10, y - 50 + 2 * h, z.OpisWar);
    } else if (z.rodzaj == R::Pozioma) {
        // The level line spans offsets -10 to 10 whatever z.Odc holds, and its label sits at
        // offset 0. LiniaPP takes section coordinates, unlike LiniaEkran, which takes pixels.
        r.LiniaPP(1, plat::clRed, -10.0, z.Rze, 10.0, z.Rze);
        r.OpisEkranZolty(r.OdcNaEkranX(0.0), y - 50 + h, z.OpisRze);
    } else {
        // Every remaining kind lands here and is drawn as an offset line, so a new kind needs its
        // own branch above. The line rises 8 from the comparison level and z.Rze plays no part:
        // with a level of 100 it runs from 100 to 108, with the label at 106.
        const double poziom = r.PoziomPorownawczy;
        r.LiniaPP(1, plat::clRed, z.Odc, poziom, z.Odc, poziom + 8.0);
        r.OpisEkranZolty(x, r.RzednaNaEkranY(poziom + 6.0), z.OpisOdc);
    }
}

}  // namespace tarvo2::app
