#include "tarvo2/app/polaczenia.h"

#include "common/dxf/nazwa_pliku.h"
#include "tarvo2/core/skala_widoku.h"
#include "tarvo2/app/porty.h"
#include "tarvo2/app/polaczenia_menu.h"
#include "tarvo2/app/profil_polaczenia.h"
#include "tarvo2/app/edytory_niwelet_polaczenia.h"
#include "tarvo2/profile/edytory_niwelet.h"
#include "tarvo2/profile/ui/cofka_forma.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QSignalBlocker>

#include <cstdlib>
#include <filesystem>
#include <algorithm>
#include <memory>

#include "common/platform/dialogs.h"
#include "common/platform/qt/qt_canvas.h"
#include "common/platform/qt/qt_dialogs.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/app/dialogi.h"
#include "tarvo2/app/formularze.h"
#include "tarvo2/app/plan_polaczenia.h"
#include "tarvo2/app/warstwy_planu_polaczenia.h"
#include "tarvo2/app/master.h"
#include "tarvo2/core/nmt_stan.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/plan_stan.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/ustawienia_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/core/widok_niwelety_stan.h"
#include "tarvo2/profile/arkusz_n.h"
#include "tarvo2/profile/ekran_n.h"
#include "tarvo2/profile/undo_redo.h"
#include "tarvo2/profile/niweleta_przelicz.h"
#include "tarvo2/profile/rysuj_n.h"
#include "tarvo2/profile/ui/druk_n_qt.h"
#include "tarvo2/profile/ui/edycja_strona_danych.h"
#include "tarvo2/profile/ui/ustaw_n.h"
#include "tarvo2/project/projekt.h"
#include "tarvo2/route/plan_ekran.h"
#include "tarvo2/sections/ekran_pp.h"
#include "tarvo2/sections/ui/parametry_proj.h"
#include "tarvo2/sections/ekran_pp_uklad.h"
#include "tarvo2/sections/obl_pp.h"
#include "tarvo2/sections/porty_przekrojow.h"
#include "tarvo2/sections/rys_pp.h"
#include "tarvo2/sections/rys_pp_przekroj.h"
#include "tarvo2/route/plan_rysuj.h"
#include "tarvo2/sections/ui/pobliczenia.h"
#include "tarvo2/sections/ui/ppolowki_forma.h"
#include "tarvo2/sections/ui/pproj_forma.h"
#include "tarvo2/sections/ui/przekroje_lista.h"
#include "tarvo2/sections/ui/przekroje_teren.h"
#include "tarvo2/sections/ui/ustaw_pp.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/route/ui/opcje_forma.h"
#include "tarvo2/route/ui/plan_strona.h"
#include "tarvo2/route/ui/trasa_forma.h"

namespace tarvo2::app {

namespace {

const char* kMaska = "############0.00";

// After a DXF export the file written, with its whole path, heads the pane of the view it was
// drawn from, under the command's own line (each export runs from its view's page). A failure
// puts its message there alone.
void ZglosEksportDXF(TMaster& m, int strona, const std::string& path, const WynikEksportu& w,
                     const std::string& linia)
{
    if (!w.ok) {
        m.KomunikatNa(strona, w.Komunikat);
        return;
    }
    std::error_code ec;
    const std::filesystem::path p = std::filesystem::absolute(std::filesystem::path(path), ec);
    const std::string pelna = ec ? path : p.lexically_normal().string();
    m.KomunikatNa(strona, pelna);
    m.KomunikatNa(strona, linia);
}

void PolaczPlan(TMaster& m)
{
    auto& v = m.Widoki[kStronaPlan];
    v.Pobierz = [] { return Widok{SkalaEkranuT, SrodekEkranuXT, SrodekEkranuYT}; };
    v.Ustaw = [](const Widok& w) {
        SkalaEkranuT = w.s;
        SrodekEkranuXT = w.cx;
        SrodekEkranuYT = w.cy;
    };
    PodlaczPlan(*m.P_RysT);
    v.Przerysuj = [] { PrzerysujPlan(); };
    v.EkranNaX = [](int32_t k) { return EkranT.EkranNaXT(k); };
    v.EkranNaY = [](int32_t r) { return EkranT.EkranNaYT(r); };
    // geodetic readout: X is the northing, Y the easting, both with the project's global offsets
    v.TekstStatusu = [](int32_t x, int32_t y) {
        return "X=" + txt::FormatFloat(kMaska, EkranT.EkranNaYT(y) + DaneUstawieniaTrasy.PrzesuniecieY) +
               " Y=" + txt::FormatFloat(kMaska, EkranT.EkranNaXT(x) + DaneUstawieniaTrasy.PrzesuniecieX);
    };
    CzcionkaT = &TabelaLiterRomans;
    PolaczeniaPlanu.FokusPolecenia = [&m] { m.E_PolecenieT->setFocus(); };

    m.DopasujPlan = [](int32_t w, int32_t h) { ZoomWszystkoT(w, h); };

    // the route table and the plan display options, each with the slope preview off
    auto trasa = [&m] { PokazTabeleTrasy(m); };
    auto opcje = [&m] {
        kTrasa.PodgladSkarp = false;
        TOpcjeT d(&m);
        d.exec();
        m.Przerysuj(kStronaPlan);
    };
    for (const char* n : {"TB_TrasaWsp", "M_TrasaDefiniowanie"})
        m.PolaczAkcje(n, trasa);
    for (const char* n : {"TB_TrasaOpcje", "M_TrasaOpcjeWyswietlania"})
        m.PolaczAkcje(n, opcje);
    PolaczeniaPlanu.ZakresNMT = [](double& x1, double& y1, double& x2, double& y2) {
        if (!WlasnosciNMT.JestNMT || PunktyNMT.empty())
            return false;
        x1 = x2 = PunktyNMT.front().X;
        y1 = y2 = PunktyNMT.front().Y;
        for (const auto& p : PunktyNMT) {
            x1 = std::min(x1, p.X);
            x2 = std::max(x2, p.X);
            y1 = std::min(y1, p.Y);
            y2 = std::max(y2, p.Y);
        }
        return true;
    };
    PolaczeniaPlanu.ZakresSkanu = [](double& x1, double& y1, double& x2, double& y2) {
        if (!wlSkan.Wczytany || !wlSkan.Pokaz)
            return false;
        x1 = wlSkan.x1;
        y1 = wlSkan.y1;
        x2 = wlSkan.x2;
        y2 = wlSkan.y2;
        return true;
    };
}

void PolaczNiwelete(TMaster& m)
{
    auto& v = m.Widoki[kStronaNiweleta];
    v.Pobierz = [] {
        return Widok{tarvo2::WidokN.SkalaWidokuN, tarvo2::WidokN.SrodekWidokuXN,
                     tarvo2::WidokN.SrodekWidokuYN};
    };
    v.Ustaw = [](const Widok& w) {
        tarvo2::WidokN.SkalaWidokuN = tarvo2::OgraniczSkaleWidoku(w.s, tarvo2::WidokN.SkalaWidokuN);
        tarvo2::WidokN.SrodekWidokuXN = w.cx;
        tarvo2::WidokN.SrodekWidokuYN = w.cy;
    };
    v.EkranNaX = [](int32_t k) { return tarvo2::EkranNaX(k); };
    v.EkranNaY = [](int32_t r) { return tarvo2::EkranNaY(r); };
    v.TekstStatusu = [](int32_t x, int32_t y) {
        return "Pik=" + txt::FormatFloat(kMaska, EkranNaPik(x)) +
               " Rze=" + txt::FormatFloat(kMaska, EkranNaRzedna(y, x)) +
               ";  X=" + txt::FormatFloat(kMaska, tarvo2::EkranNaX(x)) +
               " Y=" + txt::FormatFloat(kMaska, EkranNaYZmiennyPP(y, x));
    };
    WyjsciaN().Ekran = &m.Podglad->BitmapCanvas();
    WyjsciaN().Litery = &TabelaLiterRomans;
    m.PrzerysujNiwelete = [&m] {
        TPrzerysowanieN p;
        p.Ekran = &m.Podglad->BitmapCanvas();
        p.Szerokosc = m.Podglad->width();
        p.Wysokosc = m.Podglad->height();
        p.Drukarka = m.MetrykiDrukarki();  // the sheet "of the printer" is its page as it is now
        WyjsciaN().Ekran = p.Ekran;
        PrzerysujNiweleteNa(p);
        m.TrybArkuszaN = tarvo2::WidokN.TrybArkuszaN;
        // the sheet the drawing just used (user size or printer page) is the one zooming to
        // the whole sheet fits
        if (tarvo2::WidokN.ArkuszSzerokosc > 0.0 && tarvo2::WidokN.ArkuszWysokosc > 0.0) {
            m.ArkuszN_W = tarvo2::WidokN.ArkuszSzerokosc;
            m.ArkuszN_H = tarvo2::WidokN.ArkuszWysokosc;
            m.ArkuszN_Dol = tarvo2::WidokN.ArkuszDol;
        }
        m.Podglad->ShowBitmap();
        m.UstawDostepnosc();
    };
    m.Cofnij = [] { NUndoRedo.Cofnij(); };
    m.Przywroc = [] { NUndoRedo.Przywroc(); };
    m.ListaCofania = [] {
        if (NUndoRedoForma)
            NUndoRedoForma->exec();
    };
    m.ZakresDanychN = [] {
        const WlasnosciNiwelety* w = wlNiw.Liczba > 0 ? &wlNiw : wlTer.Liczba > 0 ? &wlTer : nullptr;
        if (!w)
            return std::optional<Zakres>();
        Zakres z = ZakresNiwelety(w->PikPoczatkowy, w->PikKoncowy, w->RzednaMin, w->RzednaMax,
                                  kGNiw.hTabela, [](double p) { return PikNaX(p); },
                                  [](double r) { return RzednaNaY(r); });
        // the earthwork charts stand where their options put them, usually above the profile
        if (ZakresArkuszaN k; ZakresWykresowN(k))
            z = Zakres{std::min(z.xmin, k.xmin), std::min(z.ymin, k.ymin),
                       std::max(z.xmax, k.xmax), std::max(z.ymax, k.ymax)};
        return std::optional<Zakres>(z);
    };
}

void ListaArkuszyN(TMaster& m, const std::vector<std::string>& lista)
{
    QSignalBlocker b(m.CB_ArkuszeN);
    m.CB_ArkuszeN->clear();
    for (const auto& s : lista)
        m.CB_ArkuszeN->addItem(QString::fromStdString(s));
    m.CB_ArkuszeN->setCurrentIndex(0);
}

void PokazArkuszN(TMaster& m, int32_t k)
{
    {
        QSignalBlocker b(m.CB_ArkuszeN);
        m.CB_ArkuszeN->setCurrentText(QString::fromStdString("Arkusz " + txt::IntToStr(k + 1)));
    }
    m.PrzerysujNiwelete();
}

void TrybArkuszaN(TMaster& m, bool on)
{
    tarvo2::WidokN.TrybArkuszaN = on;
    m.TrybArkuszaN = on;
    m.UstawDostepnosc();
    wlNiw.Zmieniona = true;
    m.PrzerysujNiwelete();
}

// The page of a profile print holds its sheet: the user's sheet, or the page of the printer as
// it is now (the print dialog may have changed it).
bool StronaNaArkuszN(TMaster& m, QPrinter& drukarka)
{
    UstawRozmiarArkusza(m.MetrykiDrukarki());
    return m.StronaNaArkusz(drukarka, tarvo2::WidokN.ArkuszSzerokosc, tarvo2::WidokN.ArkuszWysokosc);
}

// The print's lines about sheets whose drawing did not fit on the page go to the profile page's
// pane, the first sheet on top.
void ZglosArkuszePozaStronaN(TMaster& m)
{
    const std::vector<std::string>& poza = KomunikatyWydrukuN();
    for (auto k = poza.rbegin(); k != poza.rend(); ++k)
        m.KomunikatNa(kStronaNiweleta, *k);
}

void PolaczArkuszeN(TMaster& m)
{
    auto klik = [&m](const char* name, std::function<void()> f) {
        m.PolaczAkcje(name, std::move(f));
    };
    auto ustawienia = [&m] {
        if (PokazUstawieniaDrukuN)
            PokazUstawieniaDrukuN(m);
        TrybArkuszaN(m, true);
        m.ZoomWszystko();
    };
    klik("M_EkspN", [ustawienia] {
        if (!wlNiw.Poprawna) {
            plat::Questions().ShowMessage(wlNiw.OpisBledu, plat::MessageKind::Warning);
            return;
        }
        ustawienia();
    });
    klik("B_UstawieniaDrukN", ustawienia);
    klik("B_DrukKoniecN", [&m] { TrybArkuszaN(m, false); });
    klik("B_ArkuszNnext", [&m] { PokazArkuszN(m, ArkuszNastepnyN()); });
    klik("B_ArkuszNprev", [&m] { PokazArkuszN(m, ArkuszPoprzedniN()); });
    m.OznaczPolaczona("CB_ArkuszeN");
    QObject::connect(m.CB_ArkuszeN, &QComboBox::textActivated, &m, [&m](const QString& t) {
        m.Chron([&m, t] {
            WybierzArkuszN(t.toStdString());
            m.PrzerysujNiwelete();
        });
    });
    auto baza = [&m] { return NazwaDoTytuluN(NazwaProjektu, m.windowTitle().toStdString()); };
    auto przerysuj = [&m] { m.PrzerysujNiwelete(); };
    klik("B_DrukArkuszN", [&m, baza, przerysuj] {
        QPrinter drukarka(QPrinter::HighResolution);
        const std::string tytul = TytulArkuszaN(baza(), tarvo2::WidokN.BiezacyArkuszN + 1);
        drukarka.setDocName(QString::fromStdString(tytul));  // names the proposed PDF file
        if (m.UstawDrukarke && !m.UstawDrukarke(drukarka))
            return;
        if (!StronaNaArkuszN(m, drukarka))
            return;
        {
            TZadanieDrukuQt zadanie(drukarka);
            DrukujArkuszN(zadanie, tytul, przerysuj);
        }
        ZglosArkuszePozaStronaN(m);
        m.ZglosWydruk(drukarka);
    });
    klik("B_DrukWszystkoN", [&m, baza, przerysuj] {
        QPrinter drukarka(QPrinter::HighResolution);
        const std::string tytul = TytulWszystkichN(baza());
        drukarka.setDocName(QString::fromStdString(tytul));  // names the proposed PDF file
        if (m.UstawDrukarke && !m.UstawDrukarke(drukarka))
            return;
        if (!StronaNaArkuszN(m, drukarka))
            return;
        {
            TZadanieDrukuQt zadanie(drukarka);
            DrukujWszystkoN(zadanie, tytul, przerysuj);
        }
        ZglosArkuszePozaStronaN(m);
        m.ZglosWydruk(drukarka);
    });
    klik("B_EksportNIW", [&m, przerysuj] {
        std::string odmowa;
        const std::string path =
            SciezkaEksportuDXF('N', m.windowTitle().toStdString(), m.FolderProgramu, odmowa);
        if (path.empty()) {
            m.Komunikat(odmowa);
            return;
        }
        const WynikEksportu w = EksportujNiweleteDXF(path, przerysuj);
        ZglosEksportDXF(m, kStronaNiweleta, path, w, "Eksport NIWELETA");
    });
    klik("M_EkspT", [&m] {
        std::string odmowa;
        const std::string path =
            SciezkaEksportuDXF('T', m.windowTitle().toStdString(), m.FolderProgramu, odmowa);
        if (path.empty()) {
            m.Komunikat(odmowa);
            return;
        }
        TTrasaDoDXF t;
        t.Poprawna = [] { return DaneUstawieniaTrasy.TrasaPoprawna != 0; };
        t.ObliczTrase = [] { OblTrasa.ObliczTrase(); };
        t.UstawKoloryDXF = [] { UstawKoloryDXF_TT(); };
        t.WyjscieDXF = [](bool on) { WyjscieDXF_T = on ? 1 : 0; };
        t.Przerysuj = [&m] { m.Przerysuj(kStronaPlan); };
        const WynikEksportu w = EksportujTraseDXF(path, t);
        ZglosEksportDXF(m, kStronaPlan, path, w, "Eksport TRASA");
    });
}

void PolaczPrzekroje(TMaster& m)
{
    auto& v = m.Widoki[kStronaPrzekroje];
    v.Pobierz = [] {
        return Widok{tarvo2::WidokPP.SkalaPP, tarvo2::WidokPP.SrodekXPP, tarvo2::WidokPP.SrodekYPP};
    };
    v.Ustaw = [](const Widok& w) {
        tarvo2::WidokPP.SkalaPP = tarvo2::OgraniczSkaleWidoku(w.s, tarvo2::WidokPP.SkalaPP);
        tarvo2::WidokPP.SrodekXPP = w.cx;
        tarvo2::WidokPP.SrodekYPP = w.cy;
    };
    WyjsciaPP().Ekran = &m.P_RysP->BitmapCanvas();
    WyjsciaPP().Litery = &TabelaLiterRomans;
    EkranPPPorty().KopiujNaEkran = [&m] { m.P_RysP->ShowBitmap(); };
    EkranPPPorty().FokusPolecenia = [&m] { m.E_PoleceniePP->setFocus(); };
    v.Przerysuj = [&m] {
        WyjsciaPP().Ekran = &m.P_RysP->BitmapCanvas();
        EkranPPPorty().SzerokoscPola = m.P_RysP->width();
        EkranPPPorty().WysokoscPola = m.P_RysP->height();
        PrzerysujPP();
    };
    v.OdswiezEkran = [&m] { m.P_RysP->ShowBitmap(); };
    // zoom all: the current section's drawing box on the sheet, laid out afresh
    m.ZakresPrzekroju = [] {
        const int32_t nr = NrBiezacegoPP;
        if (nr < 0 || nr >= static_cast<int32_t>(TabelaPP.size()))
            return std::optional<Zakres>();
        RysPrzekroje.UstawUkladPrzekroju(nr);
        const DanePrzekroju& s = TabelaPP[static_cast<size_t>(nr)];
        return std::optional<Zakres>(Zakres{s.ArkuszMinX, s.ArkuszMinY, s.ArkuszMaxX, s.ArkuszMaxY});
    };
    v.EkranNaX = [](int32_t k) { return PPRysowanie.EkranNaX(k); };
    v.EkranNaY = [](int32_t r) { return PPRysowanie.EkranNaY(r); };
    v.TekstStatusu = [](int32_t x, int32_t y) {
        return "Odc=" + txt::FormatFloat(kMaska, RysPrzekroje.EkranNaOdc(x)) +
               " Rze=" + txt::FormatFloat(kMaska, RysPrzekroje.EkranNaRzedna(y)) +
               "  X=" + txt::FormatFloat(kMaska, PPRysowanie.EkranNaX(x)) +
               " Y=" + txt::FormatFloat(kMaska, PPRysowanie.EkranNaY(y));
    };
    // the window's own while it lives; the previous hooks come back when it is destroyed
    auto przerysujPP = PortyPP().PrzerysujPP;
    auto tytul = PortyPP().TytulOknaGlownego;
    QObject::connect(&m, &QObject::destroyed, [przerysujPP, tytul] {
        PortyPP().PrzerysujPP = przerysujPP;
        PortyPP().TytulOknaGlownego = tytul;
    });
    PortyPP().PrzerysujPP = [&m] { m.Przerysuj(kStronaPrzekroje); };
    PortyPP().TytulOknaGlownego = [&m] { return m.windowTitle().toStdString(); };
    m.RysujArkuszPP = [] { return tarvo2::WidokPP.rArkusz != 0; };
    m.RozmiarArkuszaPP = [](double& w, double& h) {
        w = tarvo2::WidokPP.SzerokoscArkusza;
        h = tarvo2::WidokPP.WysokoscArkusza;
    };
    // the plan page computes the sections without messages and the route before its redraw
    m.PrzeliczPlan = [] {
        WynikObliczenPP wynik;
        OblPP.ObliczPrzekroje(0, wynik);
        OblTrasa.ObliczTrase();
    };
}

// The report window as the text sink of the cross-section reports.
class RaportWOknie : public UjscieTekstu {
public:
    void Wyczysc() override
    {
        if (Opis)
            Opis->Wyczysc();
    }
    void Dodaj(const std::string& linia) override
    {
        if (Opis)
            Opis->Dodaj(linia);
    }
    void UstawCzcionke(const std::string& nazwa, int32_t wysokosc) override
    {
        if (!Opis)
            return;
        QFont f(QString::fromStdString(nazwa));
        if (wysokosc != 0)  // a negative height is the character height in pixels
            f.setPixelSize(std::abs(wysokosc));
        Opis->Tekst->setFont(f);
    }
    void Pokaz() override
    {
        if (Opis)
            Opis->exec();
    }
};

void WypelnijListe(QListWidget* l, const std::vector<std::string>& nazwy)
{
    QSignalBlocker b(l);
    l->clear();
    for (const auto& n : nazwy)
        l->addItem(QString::fromStdString(n));
}

// The cross-section forms made at start: their hooks to the main window and its commands.
void PolaczFormyPrzekrojow(TMaster& m)
{
    static RaportWOknie raport;
    PortyPP().Raport = &raport;
    PortyPP().Komunikat = [](const std::string& t) { plat::Questions().ShowMessage(t); };
    QObject::connect(&m, &QObject::destroyed, [] {
        PortyPP().Raport = nullptr;
        PortyPP().Komunikat = nullptr;
    });
    auto przerysujPP = [&m] { m.Przerysuj(kStronaPrzekroje); };

    // the current section's station in the station boxes of the terrain and design editors
    m.PikietazDoForm = [](const std::string& t) {
        for (QComboBox* cb : {fPTeren ? fPTeren->CB_Pik : nullptr, fPProj ? fPProj->CB_Pik : nullptr})
            if (cb) {
                QSignalBlocker b(cb);
                if (cb->isEditable())
                    cb->setEditText(QString::fromStdString(t));
                else
                    cb->setCurrentText(QString::fromStdString(t));
            }
    };
    m.WstawLewaPolowke = [](const std::string& n) {
        return fPProj ? fPProj->WstawLewaPolowke(n) : std::string();
    };
    m.WstawPrawaPolowke = [](const std::string& n) {
        return fPProj ? fPProj->WstawPrawaPolowke(n) : std::string();
    };

    // section list: the program's value and range dialogs; after closing the main window takes
    // the stations, shows the current section and redraws
    m.PokazListePrzekrojow = [] {
        if (fPrzekrojeLista)
            fPrzekrojeLista->exec();
    };
    fPrzekrojeLista->PytanieWprowadz = [](const std::string& pytanie, std::string& wartosc) {
        PytanieWprowadz->Pytanie->setText(QString::fromStdString(pytanie));
        PytanieWprowadz->E_opis->setText(QString::fromStdString(wartosc));
        const int r = PytanieWprowadz->exec();
        wartosc = PytanieWprowadz->E_opis->text().toStdString();
        return r;
    };
    fPrzekrojeLista->PytanieZakres = [](const std::vector<std::string>& stacje, std::string& od,
                                        std::string& doPik) {
        fWCombo->Pytanie->setText(QStringLiteral("Usuwanie przekrojów z zakresu."));
        fWCombo->L_opis1->setText(QStringLiteral("Przekrój od (włącznie) ......."));
        fWCombo->L_opis2->setText(QStringLiteral("Przekrój do (włącznie) ......."));
        for (QComboBox* cb : {fWCombo->CB_Dana1, fWCombo->CB_Dana2}) {
            cb->clear();
            for (const auto& s : stacje)
                cb->addItem(QString::fromStdString(s));
        }
        const int r = fWCombo->exec();
        od = fWCombo->CB_Dana1->currentText().toStdString();
        doPik = fWCombo->CB_Dana2->currentText().toStdString();
        return r;
    };
    fPrzekrojeLista->PoZamknieciu = [&m](const std::vector<std::string>& stacje) {
        {
            QSignalBlocker b(m.CB_nrPP);
            m.CB_nrPP->clear();
            for (const auto& s : stacje)
                m.CB_nrPP->addItem(QString::fromStdString(s));
        }
        const int32_t n = static_cast<int32_t>(TabelaPP.size());
        if (n > 0 && NrBiezacegoPP < 0)
            NrBiezacegoPP = 0;
        if (NrBiezacegoPP > n - 1)
            NrBiezacegoPP = n - 1;
        m.UstawBiezacyPrzekroj();
        m.Przerysuj(kStronaPrzekroje);
        m.Przerysuj(kStronaNiweleta);
        m.UstawDostepnosc();
    };

    fPTeren->PrzerysujPP = przerysujPP;
    fPTeren->UstawBiezacyPrzekroj = [&m](int32_t nr) {
        NrBiezacegoPP = nr;
        m.UstawBiezacyPrzekroj();
    };
    fPProj->UstawBiezacyPrzekroj = [&m] { m.UstawBiezacyPrzekroj(); };
    fPProj->Komunikat = [&m](const std::string& t) { m.Komunikat(t); };
    fPProj->ListyGlowne = [&m](const std::vector<std::string>& l, const std::vector<std::string>& p) {
        WypelnijListe(m.L_LewPOL, l);
        WypelnijListe(m.L_PraPol, p);
        m.ZaznaczPolowkiBiezacego();  // the refilled lists keep the current section's halves
    };
    PodlaczOknoObliczen(*fPObliczenia);
    fUstawPP->Przerysuj = przerysujPP;

    auto teren = [&m] {
        fPTeren->exec();
        m.Przerysuj(kStronaPrzekroje);
        m.UstawDostepnosc();
    };
    auto proj = [&m] {
        fPProj->exec();
        m.Przerysuj(kStronaPrzekroje);
        m.UstawDostepnosc();
    };
    for (const char* n : {"TB_PTeren", "M_PrzekrojeTeren"})
        m.PolaczAkcje(n, teren);
    for (const char* n : {"TB_PProj", "M_PrzekrojeProj"})
        m.PolaczAkcje(n, proj);
    m.PolaczAkcje("M_ObliczenieRobotZiemnych", [&m] {
        OblPP.ObliczWszystkie();
        WynikObliczenPP w;
        OblPP.ObliczPrzekroje(1, w);
        m.Przerysuj(kStronaPrzekroje);
        // the earthwork charts on the profile read the areas just computed
        if (m.PC_Glowny->currentIndex() == kStronaNiweleta)
            m.Przerysuj(kStronaNiweleta);
    });
    m.PolaczAkcje("M_KomunikatyPP", [] {
        OblPP.SprawdzPrzekroje();
        OblPP.ListaKomunikatow();
    });
    // sheets: the checks pass -> sheet settings and sheet mode; otherwise the quantity window
    m.PolaczAkcje("M_DrukujPrzekroje", [&m] {
        OblPP.ObliczWszystkie();
        WynikObliczenPP w;
        OblPP.ObliczPrzekroje(0, w);
        if (w.Ok) {
            fUstawPP->exec();
            m.TrybArkuszaPP = true;
            tarvo2::WidokPP.TrybArkuszaPP = true;
            m.UstawDostepnosc();
            m.Przerysuj(kStronaPrzekroje);
        } else {
            fPObliczenia->exec();
        }
    });
    m.PolaczAkcje("UstawieniaDrukP", [] { fUstawPP->exec(); });
    for (const char* n : {"TB_ParametryPrzekroje", "M_PrzekrojeModernizacje"})
        m.PolaczAkcje(n, [] { fParametryProj->exec(); });  // TB_ParametryPrzekrojeClick
    m.PolaczAkcje("KoniecDrukP", [&m] {
        PrzywrocPolozeniaPojedynczePP();
        m.TrybArkuszaPP = false;
        tarvo2::WidokPP.TrybArkuszaPP = false;
        m.UstawDostepnosc();
        m.Przerysuj(kStronaPrzekroje);
    });
    // words posted to the cross-section command interpreter: the block words and the catalogue
    for (auto [n, slowo] : {std::pair{"M_DodajBlokPP", "dbl"}, {"M_EdytujBlokPP", "ebl"},
                            {"M_UsunBlokPP", "ubl"}, {"TB_Nawierzchnie", "naw"}})
        m.PolaczAkcje(n, [&m, s = std::string(slowo)] { m.WstawPolecenie(kStronaPrzekroje, s); });
}

void PolaczStroneDanych(TMaster& m)
{
    QWidget* page = m.PC_Glowny->widget(kStronaDane);
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(0, 0, 0, 0);
    auto* strona = new StronaDanych(page);
    strona->setObjectName("StronaDanych");
    v->addWidget(strona);
    m.WypelnijDane = [strona] { strona->Wejdz(); };
    // "Dodaj niweletę XY" / "Dodaj niweletę XYRO": a new empty profile under an asked name,
    // the editors staying hidden (the page refills its profile lists afterwards)
    strona->onDodajNiweleteXYRO = [&m] { m.Komunikat(DodajNiweleteXYRO("", -1).Komunikat); };
    strona->onDodajNiweleteXY = [&m] { m.Komunikat(DodajNiweleteXY("", -1).Komunikat); };
    // after the data page was once left: edited tables are checked and taken, then the profile
    // data recomputed
    m.WprowadzTabele = [strona] {
        strona->Opusc();
        PrzeliczNiwelety();
    };
    // the tables typed and not yet taken belong to the project they were typed into; after a
    // replacement the page shows the new project's
    m.KopieProjektu.push_back({[strona] {
                                   if (!strona->Edytowana())
                                       return true;
                                   const bool ok = strona->Opusc();
                                   PrzeliczNiwelety();
                                   return ok;
                               },
                               [strona] { strona->Wejdz(); },
                               // after a command the tables show the project: shown, their
                               // edits were taken before it; hidden, edits left failing their
                               // check are dropped, as entering the page would
                               [&m, strona] {
                                   const bool widoczna =
                                       m.PC_Glowny->currentIndex() == kStronaDane;
                                   if (widoczna ? !strona->Edytowana() : strona->Edytowana())
                                       strona->Wejdz();
                               },
                               nullptr});
}

void PolaczProjekt(TMaster& m)
{
    m.ZapiszProjekt = [&m](const std::string& path, int tryb) {
        const projekt::WynikZapisu w = projekt::ZapiszProjekt(path, tryb != 0);
        for (const auto& k : w.Komunikaty)
            m.Komunikat(k);
        if (w.Ok && tryb == 0) {
            m.DodajOstatniPlik(path);
            m.setWindowTitle(QString::fromStdString(path));
        }
        return w.Ok;
    };
    m.ZapiszProjektIstn = [&m](const std::string& path) {
        const projekt::WynikZapisu w = projekt::ZapiszProjektIstn(path);
        for (const auto& k : w.Komunikaty)
            m.Komunikat(k);
        return w.Ok;
    };
    m.ZapiszUstawienia = [&m](const std::string& path) {
        const projekt::WynikZapisu w = projekt::ZapiszUstawienia(path);
        for (const auto& k : w.Komunikaty)
            m.Komunikat(k);
        return w.Ok;
    };
    m.OdczytajUstawienia = [&m](const std::string& path, bool niweleta, bool trasa,
                                bool przekroje) {
        const projekt::WynikUstawien w =
            projekt::OdczytajUstawienia(path, niweleta, przekroje, trasa);
        if (w.Ok)
            m.Przerysuj(m.PC_Glowny->currentIndex());
        // a refusal gives the reader's reason with the file and the line
        if (w.Ok || w.Blad.empty())
            return w.Komunikat;
        return w.Komunikat.empty() ? w.Blad : w.Komunikat + " " + w.Blad;
    };
    // the half lists of the side panel and the editor from the half file of the project in memory;
    // the template editor's half not saved belongs to the file of the project before
    m.KopieProjektu.push_back({nullptr,
                               [] {
                                   if (fPPolowki)
                                       fPPolowki->ProjektZastapiony();
                                   if (!fPProj)
                                       return;
                                   std::string k;
                                   fPProj->WczytajPolowki(k);
                               },
                               nullptr,
                               [] { return !fPPolowki || fPPolowki->ZapytajONiezapisanej(); }});
    m.OdczytajProjekt = [&m](const std::string& path) {
        const projekt::WynikOdczytu w = projekt::OdczytajProjekt(path);
        // a program started with a parameter names every file it reads
        const bool zParametrem = !m.Parametry.empty() && !m.Parametry.front().empty();
        if (!w.Odczytano) {
            // a file of no project kind reads nothing; the pane says so
            if (zParametrem)
                m.Komunikat("Wywołanie odczyt: " + path);
            if (!w.Blad.empty())
                m.Komunikat(w.Blad);
            return;
        }
        if (w.Ok) {
            m.ProjektZastapiony();
            for (QPlainTextEdit* pane : {m.RE_PoleceniaT, m.RE_Polecenia, m.RE_PoleceniaPP}) {
                pane->clear();
                pane->setProperty("maLinie", false);
            }
        }
        if (zParametrem)
            m.Komunikat("Wywołanie odczyt: " + path);
        for (const auto& k : w.Komunikaty)
            m.Komunikat(k);
        if (w.Ok) {
            m.DodajOstatniPlik(path);
            m.setWindowTitle(QString::fromStdString(path));
        } else if (!w.Blad.empty()) {
            plat::Questions().ShowMessage(w.Blad, plat::MessageKind::Error);
        }
        m.Przerysuj(m.PC_Glowny->currentIndex());
        m.UstawDostepnosc();
    };
}

// ---- cross-section sheets: navigation, the sheet list, printing and the DXF export

void PokazArkuszPP(TMaster& m, int32_t k)
{
    const int32_t n = std::max<int32_t>(tarvo2::WidokPP.LiczbaArkuszyPP, 1);
    tarvo2::WidokPP.NrArkuszaPP = std::clamp<int32_t>(k, 0, n - 1);
    {
        QSignalBlocker b(m.CB_ArkuszeP);
        const int32_t i = tarvo2::WidokPP.NrArkuszaPP;
        if (i < m.CB_ArkuszeP->count())
            m.CB_ArkuszeP->setCurrentIndex(i);
    }
    m.Przerysuj(kStronaPrzekroje);
}

// The base of the print titles: the project name, else the caption's file name without its
// extension, else "NOWY PROJEKT".
std::string BazaTytuluPP(TMaster& m)
{
    return NazwaDoTytuluN(NazwaProjektu, m.windowTitle().toStdString());
}

std::string TytulArkuszaPP(TMaster& m, int32_t indeks)
{
    return TytulArkuszaN(BazaTytuluPP(m),
                         indeks + static_cast<int32_t>(txt::Round(tarvo2::wlPPWidok.PoprawkaNR)));
}

std::string TytulWszystkichPP(TMaster& m)
{
    if (!NazwaProjektu.empty())
        return NazwaProjektu + " ArkuszeALL ";
    return BazaTytuluPP(m) + " Arkusz ALL";
}

// One print job on the chosen printer: the canvas, the metrics and a new page between sheets.
// False when the printer was refused or the job did not start.
bool DrukujPPNaDrukarce(TMaster& m, const std::string& tytul, bool wszystkie)
{
    QPrinter drukarka(QPrinter::HighResolution);
    drukarka.setDocName(QString::fromStdString(tytul));  // names the proposed PDF file
    if (m.UstawDrukarke && !m.UstawDrukarke(drukarka))
        return false;
    const tarvo2::TWidokPrzekrojow& v = tarvo2::WidokPP;
    if (!m.StronaNaArkusz(drukarka, v.rArkuszUser ? v.BArkusz : v.BArkuszDrukarki,
                          v.rArkuszUser ? v.HArkusz : v.HArkuszDrukarki))
        return false;
    plat::QtPrinterCanvas plotno(drukarka);
    if (!plotno.Active()) {
        plat::Questions().ShowMessage("Nie można rozpocząć drukowania: " + tytul,
                                      plat::MessageKind::Warning);
        return false;
    }
    auto nowaStrona = EkranPPPorty().NowaStrona;
    EkranPPPorty().NowaStrona = [&plotno] { return plotno.NewPage(); };
    DrukujPP(plotno, plat::PrinterMetricsOf(drukarka), wszystkie);
    EkranPPPorty().NowaStrona = nowaStrona;
    plotno.EndDoc();
    m.ZglosWydruk(drukarka);
    return true;
}

void PolaczArkuszePP(TMaster& m)
{
    fUstawPP->UstawieniaDrukarki = [&m] { m.UstawieniaDrukarki(); };
    fUstawPP->Drukarka = [&m] { return m.MetrykiDrukarki(); };
    fUstawPP->Komunikat = [&m](const std::string& t) { m.KomunikatNa(kStronaPrzekroje, t); };
    fUstawPP->ListaArkuszy = [&m](const std::vector<std::string>& lista) {
        QSignalBlocker b(m.CB_ArkuszeP);
        m.CB_ArkuszeP->clear();
        for (const auto& s : lista)
            m.CB_ArkuszeP->addItem(QString::fromStdString(s));
        m.CB_ArkuszeP->setCurrentIndex(0);
    };
    m.PolaczAkcje("ArkuszPNext", [&m] { PokazArkuszPP(m, tarvo2::WidokPP.NrArkuszaPP + 1); });
    m.PolaczAkcje("ArkuszPPrev", [&m] { PokazArkuszPP(m, tarvo2::WidokPP.NrArkuszaPP - 1); });
    m.OznaczPolaczona("CB_ArkuszeP");
    QObject::connect(m.CB_ArkuszeP, &QComboBox::activated, &m, [&m](int i) {
        m.Chron([&m, i] {
            if (i < 0)
                return;
            PokazArkuszPP(m, i);
            if (QAction* a = m.Akcja("ArkuszPNext"))
                for (QObject* w : a->associatedObjects())
                    if (auto* widget = qobject_cast<QWidget*>(w))
                        widget->setFocus();
        });
    });
    m.PolaczAkcje("DrukArkuszP", [&m] {
        DrukujPPNaDrukarce(m, TytulArkuszaPP(m, tarvo2::WidokPP.NrArkuszaPP), false);
    });
    m.PolaczAkcje("DrukWszystkoP", [&m] {
        if (tarvo2::WidokPP.DoJedenPlik != 0) {
            DrukujPPNaDrukarce(m, TytulWszystkichPP(m), true);
            return;
        }
        // a job per sheet, each with its own title
        const int32_t pokazany = tarvo2::WidokPP.NrArkuszaPP;
        const int32_t n = PoliczArkuszePP();
        for (int32_t a = 0; a < n; ++a) {
            tarvo2::WidokPP.NrArkuszaPP = a;
            if (!DrukujPPNaDrukarce(m, TytulArkuszaPP(m, a), false))
                break;
        }
        tarvo2::WidokPP.NrArkuszaPP = pokazany;
        m.Przerysuj(kStronaPrzekroje);
    });
    m.PolaczAkcje("EksportdxfPP", [&m] {
        std::string odmowa;
        const std::string path =
            SciezkaEksportuDXF('P', m.windowTitle().toStdString(), m.FolderProgramu, odmowa);
        if (path.empty()) {
            m.Komunikat(odmowa);
            return;
        }
        TPrzekrojeDoDXF pp;
        pp.UstawKoloryDXF = [] { PPRysowanie.UstawKoloryDXF(); };
        pp.WyjscieDXF = [](bool on) { tarvo2::WidokPP.WyjscieDxfPP = on ? 1 : 0; };
        pp.LiczbaArkuszy = [] {
            tarvo2::WidokPP.LiczbaArkuszyPP = PoliczArkuszePP();
            return tarvo2::WidokPP.LiczbaArkuszyPP;
        };
        pp.BiezacyArkusz = [] { return tarvo2::WidokPP.NrArkuszaPP; };
        pp.UstawArkusz = [](int32_t k) { tarvo2::WidokPP.NrArkuszaPP = k; };
        pp.Przerysuj = [&m] { m.Przerysuj(kStronaPrzekroje); };
        const WynikEksportu w = EksportujPrzekrojeDXF(path, pp, [&m] { m.PrzerysujNiwelete(); });
        ZglosEksportDXF(m, kStronaPrzekroje, path, w, "Eksport PRZEKROJE (Niweleta)");
    });

    // screen marks of the cross-section view on its paint box, their hints in the status bar;
    // the route's computed flag for the route scheme of a section
    ZnacznikiPP().Plotno = &m.P_RysP->OverlayCanvas();
    ZnacznikiPP().PasekStanu = [&m](int32_t panel, const std::string& t) {
        QLabel* l = panel <= 0 ? m.PanelStatusu0 : panel == 1 ? m.PanelStatusu1 : m.PanelStatusu2;
        l->setText(QString::fromStdString(t));
    };
    DodatkiRysunkuPP().TrasaObliczona = [] { return DaneUstawieniaTrasy.TrasaPoprawna != 0; };
    QObject::connect(&m, &QObject::destroyed, [] {
        ZnacznikiPP().Plotno = nullptr;
        ZnacznikiPP().PasekStanu = nullptr;
        DodatkiRysunkuPP().TrasaObliczona = nullptr;
    });
}

}  // namespace

void PolaczPodsystemy(TMaster& m)
{
    PolaczPlan(m);
    PolaczNiwelete(m);
    PolaczPrzekroje(m);
    PolaczStroneDanych(m);
    PolaczProjekt(m);
    PolaczArkuszeN(m);
    if (fPrzekrojeLista && fPProj && fPTeren && fPObliczenia && fUstawPP && Opis)
        PolaczFormyPrzekrojow(m);
    if (fUstawPP)
        PolaczArkuszePP(m);
    // the drawing units keep no pointer into a window that is gone
    QObject::connect(&m, &QObject::destroyed, [] {
        PlotnoT = nullptr;
        PlotnoEkranuT = nullptr;
        PolaczeniaPlanu.OdswiezEkran = nullptr;
        PolaczeniaPlanu.PrzygotujBitmape = nullptr;
        PolaczeniaPlanu.FokusPolecenia = nullptr;
        PolaczeniaPlanu.ZakresNMT = nullptr;
        PolaczeniaPlanu.ZakresSkanu = nullptr;
        WyjsciaN().Ekran = nullptr;
        WyjsciaPP().Ekran = nullptr;
        EkranPPPorty().KopiujNaEkran = nullptr;
        EkranPPPorty().FokusPolecenia = nullptr;
    });
    // the libraries' hooks into the program (section view, profile sheet, data page, reports,
    // route computation), after the wiring above that they rely on
    PolaczPorty(m);
    // the plan page's mouse work, command line and route forms
    PolaczEkranPlanu(m);
    PolaczWarstwyPlanu(m);
    // the profile page's command line, mouse work and drawing hooks
    PolaczProfil(m);
    PolaczEdytoryNiwelet(m);
    // the menu commands and the remaining window hooks; what nothing connected stays disabled
    PolaczMenu(m);
    PolaczPlikiRobocze(m);
    PolaczNMT(m);
    // blocks and the catalogue editor wrap the form hooks installed above
    PolaczBloki(m);
    PolaczKatalog(m);
    PolaczMakro(m);
    PolaczObrysyPP();
    PolaczHakiBezWlasciciela();
    m.ZakonczPolaczenia();
}

std::function<void(TMaster&)> PokazUstawieniaDrukuN = [](TMaster& m) {
    TUstawN d(&m);
    d.Drukarka = [&m] { return m.MetrykiDrukarki(); };
    d.ListaArkuszy = [&m](const std::vector<std::string>& l) { ListaArkuszyN(m, l); };
    d.UstawieniaDrukarki = [&m] { m.UstawieniaDrukarki(); };
    d.OpcjeWyswietlania = [&m] { PokazOpcjeN(m); };
    d.exec();
};

std::string NazwaPlikuDXF(char litera, const std::string& tytul, const std::string& folderProgramu)
{
    // the rule shared with Pelago; Tarvo2's examples folder and endings
    dxf::RegulaNazwyDXF r;
    r.nazwaAuto = wldxf.NazwyDomyslne;
    r.dirAuto = wldxf.dirAuto;
    r.dirDxf = wldxf.DirDxf;
    r.czescNazwy = litera == 'N' ? wldxf.NazN : litera == 'P' ? wldxf.NazP : wldxf.NazT;
    r.zNazwaProjektu = litera == 'N' ? wldxf.NpN : litera == 'P' ? wldxf.NpP : wldxf.NpT;
    r.koncowka = litera == 'N' ? "_NIW" : litera == 'P' ? "_PPNiw" : "_TRASA";
    r.folderZastepczy = folderProgramu + "Przyklady/";
    return dxf::NazwaPlikuDXF(r, tytul);
}

std::string SciezkaEksportuDXF(char litera, const std::string& tytul,
                               const std::string& folderProgramu, std::string& komunikat)
{
    const std::string& zapisana =
        litera == 'N' ? NazwaPlikuDxfN : litera == 'P' ? NazwaPlikuDxfPP : NazwaPlikuDxfT;
    if (txt::Length(zapisana) < 3)
        return NazwaPlikuDXF(litera, tytul, folderProgramu);
    // the project's folder (none without a project file) and the DXF folder of the settings
    std::vector<std::string> foldery;
    const size_t ukosnik = tytul.find_last_of("/\\");
    if (txt::Length(tytul) >= 3 && tytul != ".." && ukosnik != std::string::npos)
        foldery.push_back(tytul.substr(0, ukosnik + 1));
    foldery.push_back(txt::Length(wldxf.DirDxf) >= 3 ? wldxf.DirDxf : folderProgramu + "Przyklady/");
    WynikEksportu w;
    if (!PotwierdzFolderDXF(zapisana, foldery, w)) {
        komunikat = w.Komunikat;
        return {};
    }
    return zapisana;
}

}  // namespace tarvo2::app
