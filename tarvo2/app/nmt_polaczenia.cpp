// The terrain model in the program: the dialog TfNMT behind the tool button and the menu item
// "NMT", its windows (notes, report, section list, plan), the model's plan layers, the route's
// re-basing of the model, and the terrain editor's "Dane z NMT".
#include <QFont>
#include <QPlainTextEdit>

#include "common/platform/dialogs.h"
#include "tarvo2/app/dialogi.h"
#include "tarvo2/app/formularze.h"
#include "tarvo2/app/master.h"
#include "tarvo2/app/polaczenia.h"
#include "tarvo2/core/nmt_stan.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/project/nmt_plik.h"
#include "common/files/pliki_tekstowe.h"
#include "tarvo2/route/plan_nmt.h"
#include "tarvo2/route/plan_polaczenia.h"
#include "tarvo2/sections/trasa_warstwice.h"
#include "tarvo2/sections/ui/nmt_forma.h"
#include "tarvo2/sections/ui/pomiar_forma.h"
#include "tarvo2/sections/ui/przekroje_lista.h"
#include "tarvo2/sections/ui/przekroje_teren.h"
#include "tarvo2/core/folder_dialogu.h"

namespace tarvo2::app {

namespace {

bool Notki(const std::vector<std::string>& linie)
{
    if (!fNotki)
        return true;
    fNotki->UstawTekst(linie);
    return plat::IsYes(fNotki->exec()) || fNotki->result() == plat::mrOk;
}

}  // namespace

TfNMT* fNMT = nullptr;

void PolaczNMT(TMaster& m)
{
    PodlaczWarstwyNMT();
    PolaczeniaTrasy.UzgodnijWspolrzedneNMT = [] { nmtplik::PrzeliczWspolrzedneNMT(); };
    // the route surface and its contours: after each route computation (when the contour
    // settings ask for it), by GTW, and into a DXF file of the designer's choice by ZTDXF
    PolaczeniaTrasy.GenerujTrojkatyIWarstwice = [] { OblTrasaWarstwice.PoObliczeniuTrasy(); };
    PolaczeniaEkranuT.GenerujTrojkatyIWarstwice = [&m] {
        OblTrasaWarstwice.GTW();
        m.Przerysuj(kStronaPlan);
    };
    PolaczeniaEkranuT.ZapiszTrojkatyDXF = [&m]() -> std::string {
        std::string komunikat;
        if (TrojkatyTrasy.size() < 2) {
            OblTrasaWarstwice.ZapiszTrojkatyDXF("", komunikat);
            return komunikat;
        }
        plat::FileRequest r;
        r.filter = "Pliki DXF|*.dxf";
        r.defaultExt = "dxf";
        r.initialDir = FolderDialogu(NazwaPlikuDXF('T', m.windowTitle().toStdString(), m.FolderProgramu));
        std::string sciezka;
        if (!plat::Questions().AskSaveFile(r, sciezka) || sciezka.empty())
            return "";
        if (files::PlikIstnieje(sciezka) &&
            !plat::IsYes(plat::Questions().AskYesNo("Plik " + sciezka + " już istnieje nadpisać?",
                                                    "Tarvo. Pytanie?")))
            return "";
        OblTrasaWarstwice.ZapiszTrojkatyDXF(sciezka, komunikat);
        return komunikat;
    };
    if (!fNMT) {
        fNMT = new TfNMT(&m);
        QObject::connect(fNMT, &QObject::destroyed, [] { fNMT = nullptr; });
    }
    TfNMT& f = *fNMT;
    f.Notki = Notki;
    f.Raport = [](const std::vector<std::string>& linie, const std::string& czcionka, int32_t h) {
        if (!Opis)
            return;
        Opis->Wyczysc();
        QFont font(QString::fromStdString(czcionka));
        font.setPixelSize(h < 0 ? -h : h);
        Opis->Tekst->setFont(font);
        for (const std::string& l : linie)
            Opis->Dodaj(l);
        Opis->exec();
    };
    f.PrzerysujPlan = [&m] { m.Przerysuj(kStronaPlan); };
    f.ZoomWszystko = [&m] {
        // the master's zoom to extents redraws the page shown: the plan is drawn again only
        // when another page is in front (a model of a million triangles is not drawn twice)
        const bool planWidoczny =
            m.PC_Glowny->currentIndex() == kStronaPlan && m.ObszarStrony(kStronaPlan) != nullptr;
        m.ZoomWszystko();
        if (!planWidoczny)
            m.Przerysuj(kStronaPlan);
    };
    f.ListaPrzekrojow = [] {
        if (fPrzekrojeLista)
            fPrzekrojeLista->exec();
    };
    f.NazwaProjektu = [] { return NazwaProjektu; };
    f.TytulOkna = [&m] { return m.windowTitle().toStdString(); };
    const auto pokaz = [&m] {
        fNMT->exec();
        m.Przerysuj(kStronaPlan);
        m.UstawDostepnosc();
    };
    m.PolaczAkcje("TB_NMT", pokaz);
    m.PolaczAkcje("M_NMT", pokaz);
    // a page switch ends the preview of the profile's sampled points
    QObject::connect(m.PC_Glowny, &QTabWidget::currentChanged, &m,
                     [] { WlasnosciNMT.PodgladNiw = false; });
    if (fPTeren) {
        fPTeren->Notki = Notki;
        // the levelling survey of the current section, modally
        fPTeren->DaneZPomiaru = [] {
            TfPomiar d(fPTeren);
            d.PoZmianieTerenu = [] {
                if (fPTeren->PrzerysujPP)
                    fPTeren->PrzerysujPP();
            };
            d.exec();
        };
    }
}

}  // namespace tarvo2::app
