#include "pelago/app/okna_nmt.h"

#include <QAction>
#include <QElapsedTimer>
#include <QObject>

#include <string>
#include <vector>

#include "common/platform/canvas.h"
#include "common/text/numbers.h"
#include "common/text/raport.h"
#include "pelago/app/dialogi.h"
#include "pelago/app/form1.h"
#include "pelago/app/formularze.h"
#include "pelago/core/ekran_wprowadz.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/raporty_trasy.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/zmienne.h"
#include "pelago/screen/ekran_edit.h"
#include "pelago/screen/raporty.h"
#include "pelago/surfaces/baza_domiarowa.h"
#include "pelago/surfaces/porty_nmt.h"
#include "pelago/surfaces/ui/baza_form.h"
#include "pelago/surfaces/ui/gen_nmt_form.h"
#include "pelago/surfaces/ui/rzedne_form.h"

namespace pelago::app {

namespace {

// The route reports through the report window; without it (the window already freed) the lines
// go to the built-in collector.
class OknoRaportuPelago : public txt::TOknoRaportu {
public:
    TOpis* Opis = nullptr;
    void Wyczysc() override
    {
        if (Opis)
            Opis->Wyczysc();
        else
            RaportDomyslny().Wyczysc();
    }
    void Dodaj(const std::string& linia) override
    {
        if (Opis)
            Opis->Dodaj(linia);
        else
            RaportDomyslny().Dodaj(linia);
    }
    void Pokaz() override
    {
        if (Opis)
            Opis->exec();
        else
            RaportDomyslny().Pokaz();
    }
};

OknoRaportuPelago& OknoRaportuTras()
{
    static OknoRaportuPelago okno;
    return okno;
}

// The progress panel of the generation, drawn on the drawing area's bitmap.
void RysujPanelPostepu(TForm1& f, int32_t linie, int32_t trojkaty)
{
    plat::Canvas& c = f.BitmapaRysunku();
    c.font.name = "Arial";
    c.font.SetHeight(15);
    c.font.color = plat::clRed;
    const std::string pierwszy = "Generowanie linii nieciągłości - Proszę czekać!";
    c.pen.color = plat::clRed;
    c.brush.style = plat::BrushStyle::Solid;
    c.brush.color = plat::clLtGray;
    const int32_t prawa = c.TextWidth(pierwszy) + 20;
    c.Rectangle(5, 5, prawa, 70);
    // the triangle lines below the box are written on the quick redraw's background: the quick
    // redraw draws only what generation adds, so that nothing else clears them between reports
    c.pen.color = plat::RGB(220, 220, 220);
    c.brush.color = plat::RGB(220, 220, 220);
    c.Rectangle(5, 78, prawa, 140);
    c.brush.style = plat::BrushStyle::Clear;
    const std::string w[6] = {pierwszy,
                              "Procent zaawansowania - " + txt::IntToStr(linie) + "%",
                              "Linii:= " + txt::IntToStr(NMT.IloscLinii),
                              "Generowanie trójkątów - Proszę czekać!",
                              "Procent zaawansowania - " + txt::IntToStr(trojkaty) + "%",
                              "Trójkątów:= " + txt::IntToStr(NMT.IloscTrojkatow)};
    const int32_t y[6] = {10, 30, 50, 80, 100, 120};
    for (int k = 0; k < 6; ++k)
        c.TextOut(10, y[k], w[k]);
}

// The progress of a generation on the drawing area. Generation reports its cells in bursts, as
// each of its stages ends: a report reaches the screen at once at most every interval of the
// drawing area's paints (a copy of the whole area to the screen for each of a burst's thousands
// of reports would cost more than the generation), the last one, with the triangles at 100 %,
// always. The panel is drawn on the bitmap only for the reports that reach the screen (its texts
// for every report cost a few percent of the generation); the quick redraw of the model draws
// what generation added at every report and the panel is drawn over it when it is shown, so that
// the screen shows the panel from the first report to the end. The reports between are left on
// the bitmap for the next one shown (the command's own redraw at its end shows the plan).
struct TPostepGenerowania {
    int32_t linie = -1, trojkaty = -1;  // the last percentages reported (none yet: -1)
    QElapsedTimer odPokazania;          // since the last report shown

    void Panel(TForm1& f, int32_t l, int32_t t)
    {
        linie = l;
        trojkaty = t;
        Pokaz(f, t >= 100);
    }
    void Trojkaty(TForm1& f)
    {
        f.RysujTrojkatyPostep(false);
        Pokaz(f, false);
    }
    void Pokaz(TForm1& f, bool zawsze)
    {
        if (!zawsze && odPokazania.isValid() && odPokazania.elapsed() < f.RysT->odstepMalowaniaMs)
            return;
        odPokazania.start();
        if (linie >= 0)
            RysujPanelPostepu(f, linie, trojkaty);
        f.PokazBitmapeTeraz();
    }
};

void PolaczPrzycisk(TForm1& f, const char* nazwa, std::function<void()> akcja)
{
    QAction* a = f.Akcja(nazwa);
    if (!a)
        return;
    a->setProperty("zbudowana", true);
    QObject::connect(a, &QAction::triggered, &f, [&f, akcja = std::move(akcja)] { f.Chron(akcja); });
}

}  // namespace

void UtworzOknaNMT(Formularze& f)
{
    TForm1& form1 = *f.Form1;
    f.fBazaDomiarowa = new TfBazaDomiarowa(&form1);  // 10
    f.fLRzed = new TfLRzed(&form1);                    // 11
    f.GenNMTOkno = new TGenNMT(&form1);                // 12
    TfBazaDomiarowa* baza = f.fBazaDomiarowa;
    TfLRzed* rzedne = f.fLRzed;
    TGenNMT* gen = f.GenNMTOkno;
    TOpis* opis = f.Opis;

    gen->Komunikat = [&form1](const std::string& t) { form1.Komunikat(t); };
    // the generation words (GENT, GENP) read the settings of this form unshown: after the model
    // was replaced they are the new model's, not those it showed for the one before
    form1.KopieModelu.push_back({nullptr, [gen] { gen->FormShow(); }, nullptr, nullptr});
    // "Wskaż": the two clicks of the base on the drawing area (the sequence "BAZA"); after the
    // second one the grid gets the picked points and the dialog shows again
    baza->WskazBaze = [&form1] {
        form1.AnulujOperacje();
        form1.Tryby.LicznikWGL = 1;
        form1.Tryby.SlowoElementu = "BAZA";
    };
    PortyEkranu().PokazBazeDomiarowa = [baza](const TPunktXYZ& a, const TPunktXYZ& b) {
        int32_t w = 1;
        for (const TPunktXYZ* p : {&a, &b}) {
            baza->SG_Baza->SetCells(1, w, Funkcje.XNaTekstDokl(p->Y));
            baza->SG_Baza->SetCells(2, w, Funkcje.YNaTekstDokl(p->X));
            ++w;
        }
        baza->exec();
    };

    PolaczPrzycisk(form1, "TB_GenWSP", [gen] { gen->exec(); });
    PolaczPrzycisk(form1, "TB_Baza", [&form1, baza] {
        form1.AnulujOperacje();
        baza->WypelnijZBazy();
        baza->exec();
    });
    PolaczPrzycisk(form1, "TB_ListaRzednychProj", [rzedne] { rzedne->exec(); });

    TPortyNMT& n = PortyNMT();
    n.Przerysuj = [&form1] { form1.Przerysuj(); };
    static TPostepGenerowania postep;
    postep = {};
    n.RysujTrojkatyPostep = [&form1] { postep.Trojkaty(form1); };
    n.PokazPostep = [&form1](int32_t l, int32_t t) { postep.Panel(form1, l, t); };
    n.UstawDostepnosc = [&form1] { form1.UstawDostepnosc(); };
    n.PokazRaport = [opis](const std::vector<std::string>& linie) {
        opis->Wyczysc();
        for (const std::string& l : linie)
            opis->Dodaj(l);
        opis->exec();
    };
    n.ZamknijGenerowanie = [gen] { gen->hide(); };
    n.ListaPiki = [] { ListaPiki(); };
    n.Wprowadz = [](TZapytanieWartosci& z) {
        ZapytanieWartosci w;
        w.pytanie = z.Tytul;
        w.etykiety = z.Etykiety;
        w.wartosci = z.Wartosci;
        w.zOpcja = z.PoleWyboru;
        w.opisOpcji = z.TekstWyboru;
        w.opcja = z.Wybor;
        if (!Wartosci().Wprowadz(w))
            return false;
        z.Wartosci = w.wartosci;
        z.Wybor = w.opcja;
        return true;
    };

    TPortyBazy& b = PortyBazy();
    b.PunktOsi = [](double pik, double& x, double& y, double& kierunek) {
        const TPunktXY p = OblTrasa.PunktTrasyNaPik(pik);
        x = p.X;
        y = p.Y;
        kierunek = OblTrasa.AzymutTrasyNaPik(pik);
    };
    b.Przerysuj = [&form1] { form1.Przerysuj(); };

    // the route reports and the station information in the report window
    OknoRaportuTras().Opis = opis;
    UstawOknoRaportu(&OknoRaportuTras());
    PortyTrasy& t = PortyTr();
    t.WyczyscOpis = [opis] { opis->Wyczysc(); };
    t.PokazOpis = [opis] { opis->exec(); };

    form1.UstawDostepnosc();
    QObject::connect(&form1, &QObject::destroyed, [] {
        ResetujPortyNMT();
        ResetujPortyBazy();
        OknoRaportuTras().Opis = nullptr;
        UstawOknoRaportu(nullptr);
        PortyTr().WyczyscOpis = [] {};
        PortyTr().PokazOpis = [] {};
    });
}

}  // namespace pelago::app
