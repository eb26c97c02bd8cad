// Pelago started as the program starts (its windows in order, the hooks connected), driven
// through the command line, the tool buttons and the close box.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>

#include "common/files/pliki_tekstowe.h"
#include "common/platform/dialogs.h"
#include "pelago/app/formularze.h"
#include "pelago/surfaces/ui/wczytanie_form.h"
#include "pelago/app/teren_projekt.h"
#include "pelago/app/model_okna.h"
#include "pelago/app/polecenia.h"
#include "pelago/app/polecenia_grupy.h"
#include "pelago/app/porty_polecen.h"
#include "pelago/app/przekroje_polaczenia.h"
#include "pelago/road/ui/podglad_form.h"
#include "pelago/road/ui/ustawienie_przekroje.h"
#include "pelago/core/raporty_trasy.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/road/trasa_tabela.h"
#include "pelago/surfaces/baza_domiarowa.h"
#include "pelago/surfaces/porty_nmt.h"
#include "pelago/surfaces/porty_polowek.h"
#include "pelago/surfaces/proj.h"
#include "pelago/surfaces/ui/baza_form.h"
#include "pelago/surfaces/ui/gen_nmt_form.h"
#include "pelago/surfaces/ui/rzedne_form.h"

#include "pelago/app/warstwy_planu.h"
#include "pelago/files/mapa.h"
#include "pelago/files/ui/wczytanie_map.h"
#include "pelago/screen/ekran_edit.h"
#include "pelago/screen/proj_plan.h"
#include "pelago/screen/ui/opcje_rysunkowe.h"
#include "pelago/core/dxf_pelago.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/nmt_typy.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_porty.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/files/model_plik.h"
#include "pelago/files/porty_plikow.h"

namespace fs = std::filesystem;

namespace pelago::app {
namespace {

class Pelago : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::random_device rd;
        folder_ = fs::temp_directory_path() / ("pelago_e2e_" + std::to_string(rd()));
        fs::create_directories(folder_ / "Dane");
        std::error_code ec;
        fs::copy_file(fs::path(DROGI_DANE) / "Litery.Lzs", folder_ / "Dane/Litery.Lzs", ec);
        guard_.emplace(port_);
    }
    void TearDown() override
    {
        guard_.reset();
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    void Wpisz(TForm1& f, const char* tekst)
    {
        f.E_Polecenie->setText(QString::fromUtf8(tekst));
        QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(f.E_Polecenie, &k);
    }
    std::string Gora(TForm1& f) const
    {
        return f.RE_Polecenia->toPlainText().split(QLatin1Char('\n')).front().toStdString();
    }

    fs::path folder_;
    plat::ScriptedQuestionPort port_;
    std::optional<plat::QuestionPortGuard> guard_;
};

TEST_F(Pelago, HelpUnknownWordZoomAndCloseOfAModifiedModel)
{
    auto* form1 = new TForm1(folder_.string() + "/");
    Formularze okna = UtworzFormularze(form1);
    form1->show();
    QApplication::processEvents();
    EXPECT_TRUE(form1->isMaximized() || form1->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(Ekran().bitmapa, &form1->BitmapaRysunku());

    // "?" shows the help list in the report window
    std::vector<std::string> pomoc;
    QTimer::singleShot(0, [&] {
        pomoc = okna.Opis->Linie();
        okna.Opis->B_Powrot->click();
    });
    Wpisz(*form1, "?");
    ASSERT_GT(pomoc.size(), 100u);
    EXPECT_EQ(pomoc[1], "Lista polecen programu ver.  2.0.0");
    EXPECT_EQ(Gora(*form1), "Pomoc, lista polecen.");

    Wpisz(*form1, "xyz");
    EXPECT_EQ(Gora(*form1), "XYZ         <- nieznane polecenie.");

    // a blank repeats the last recognised line
    QTimer::singleShot(0, [&] { okna.Opis->B_Powrot->click(); });
    Wpisz(*form1, " ");
    EXPECT_EQ(Gora(*form1), "Pomoc, lista polecen.");

    // a menu item whose word has no operation installed is disabled (shown by taking one away),
    // the view commands are not
    EXPECT_TRUE(form1->Akcja("m_urow")->isEnabled());
    const auto usunRondoW = PortyPolecen().UsunRondoW;
    PortyPolecen().UsunRondoW = nullptr;
    form1->UstawDostepnosc();
    EXPECT_FALSE(form1->Akcja("m_urow")->isEnabled());
    PortyPolecen().UsunRondoW = usunRondoW;
    form1->UstawDostepnosc();
    EXPECT_TRUE(form1->Akcja("BPowieksz")->isEnabled());

    const double s = SkalaWidoku;
    form1->Akcja("BPowieksz")->trigger();
    EXPECT_NEAR(SkalaWidoku, s * 0.7, 1e-9);

    // close a modified model: the save question answered "Nie"
    model::UstawZmieniony(true);
    port_.AnswerNo();
    EXPECT_TRUE(form1->close());
    ASSERT_EQ(port_.Asked().size(), 1u);
    EXPECT_EQ(port_.Asked()[0].text, kPytanieZapisu);
    delete form1;
    EXPECT_TRUE(files::PlikIstnieje((folder_ / "Dane/NMT.Kat").string()));
    EXPECT_TRUE(files::PlikIstnieje((folder_ / "Dane/PlikiMenu.Lpk").string()));
    EXPECT_EQ(Ekran().bitmapa, nullptr);
}

TEST_F(Pelago, EveryHookOfTheMainWindowIsInstalled)
{
    auto* form1 = new TForm1(folder_.string() + "/");
    UtworzFormularze(form1);
    const TOknoGlowne& o = OknoGlowne();
    EXPECT_TRUE(o.Komunikat && o.KomunikatLog && o.Przerysuj && o.PokazBitmape && o.PiszNaRysunku &&
                o.PiszInfo && o.PiszLegende && o.UstawAktywnyTeren && o.UstawDostepnosc &&
                o.AnulujOperacje && o.PokazWszystko && o.RysujWarstwice && o.RysujTrojkatyPostep &&
                o.UstawTytul && o.Tytul &&
                o.UstawPrzyciskiWarstw && o.DodajOstatniPlik);
    const TPolecenia& p = Polecenia();
    EXPECT_TRUE(p.WstawDoHistorii && p.PokazListe && p.PoPoleceniu);
    // the mouse work of the drawing area and the typed point input
    EXPECT_TRUE(p.WprowadzWspolrzedne && form1->OperacjaKlik && form1->OperacjaShiftKlik && form1->OperacjaRuch &&
                form1->OperacjaShiftRuch && form1->OperacjaPuszczenie && form1->EdycjaDwuklik && form1->WykonajEdycje);
    // the mouse modes' route table calls and section previews
    const TPortyEkranu& pe = PortyEkranu();
    EXPECT_TRUE(pe.DodajWierzcholek && pe.UstawPromienWierzcholka && pe.PrzeliczTrase && pe.ZaznaczZalomyWOknie &&
                pe.PrzesunZalomy && pe.RysujZaznaczoneZalomy && pe.WskazElementTrasy && pe.PokazPolowkiNaPik &&
                pe.PokazPrzekroj && pe.WybranoTrojkat);
    // the vertex dialog of a double click on the plan and in the route table
    EXPECT_TRUE(pe.EdytujWierzcholekTrasy && PolaczeniaTfTrasa().PokazZalom);
    // the base-line dialog after the two clicks of "Wskaż"
    EXPECT_TRUE(pe.PokazBazeDomiarowa);
    // the line and arc bands: their lists in the edit commands, adders, panel adders, editor
    EXPECT_TRUE(pe.DodajGLin && pe.DodajGLuk && pe.DodajZWartosci && pe.EdytujObiekt);
    for (ListaGen l : {ListaGen::Linie, ListaGen::Luki}) {
        const TListaGeneratora& g = pe.Listy[static_cast<size_t>(l)];
        EXPECT_TRUE(g.ZaznaczOknem && g.PrzesunZaznaczone && g.KopiujZaznaczone && g.UsunZaznaczone &&
                    g.RysujPodgladEdycji && g.NajblizszyWierzcholek && g.NajblizszySrodekBoku);
    }
    EXPECT_TRUE(pe.Listy[static_cast<size_t>(ListaGen::Linie)].RozciagnijZaznaczone);
    EXPECT_FALSE(pe.Listy[static_cast<size_t>(ListaGen::Linie)].NajblizszySrodek);
    EXPECT_TRUE(pe.Listy[static_cast<size_t>(ListaGen::Luki)].NajblizszySrodek);
    EXPECT_FALSE(pe.Listy[static_cast<size_t>(ListaGen::Luki)].RozciagnijZaznaczone);
    // the polygon roundabouts: the end of the vertex picking, and the picks, edits, deletes and
    // centre snaps of the roundabouts (kinds chained)
    EXPECT_TRUE(pe.NoweRondoW && pe.WskazRondo && pe.EdytujRondo && pe.UsunRondo && pe.NajblizszySrodekRonda);
    // the circular roundabout's new one at a click
    EXPECT_TRUE(pe.NoweRondo);
    // installed: the grids, centre nodes, triangles and shape functions (the panel values and
    // the editor of one object chained with the other kinds' owners)
    EXPECT_TRUE(pe.DodajGSiaZPunktow && pe.DodajGTro && pe.DodajGCen && pe.DodajZWartosci && pe.EdytujObiekt &&
                pe.PokazFormeKsztaltu && pe.DodajKsztaCentralna);
    for (ListaGen l : {ListaGen::Siatki, ListaGen::Centra, ListaGen::Trojkaty}) {
        const TListaGeneratora& g = pe.Listy[static_cast<size_t>(l)];
        EXPECT_TRUE(g.ZaznaczOknem && g.PrzesunZaznaczone && g.RozciagnijZaznaczone && g.KopiujZaznaczone &&
                    g.UsunZaznaczone && g.RysujPodgladEdycji && g.NajblizszyWierzcholek);
    }
    EXPECT_TRUE(pe.Listy[static_cast<size_t>(ListaGen::Siatki)].NajblizszySrodekBoku &&
                pe.Listy[static_cast<size_t>(ListaGen::Centra)].NajblizszySrodekBoku &&
                pe.Listy[static_cast<size_t>(ListaGen::Centra)].NajblizszySrodek);
    // built-in: the grid list has no centre snap, the triangle list only the vertex snap
    EXPECT_FALSE(pe.Listy[static_cast<size_t>(ListaGen::Siatki)].NajblizszySrodek ||
                 pe.Listy[static_cast<size_t>(ListaGen::Trojkaty)].NajblizszySrodekBoku ||
                 pe.Listy[static_cast<size_t>(ListaGen::Trojkaty)].NajblizszySrodek);
    EXPECT_TRUE(PortyGeneratorowPROJ().DodajTrojkaty);
    EXPECT_TRUE(Ekran().bitmapa && Ekran().podglad && Ekran().litery && Ekran().literySkalowane);
    EXPECT_TRUE(DXFEkranu().ZapisDXF && DXFEkranu().DXFLiniaGlob && DXFEkranu().DXFTekstGlob);
    for (const char* w : {"EKSP", "ZPDXF", "ZTDXF", "LMAPA", "MAPA", "UMTOL", "MTOL", "MAPTOLNC", "OP"})
        EXPECT_TRUE(Polecenia().ZnaneSlowo(w)) << w;
    const TWarstwyPlanu& L = WarstwyPlanu();
    EXPECT_TRUE(L.TEREN && L.Mapa && L.TerenNiwelety && L.RysujLegende && L.PROJ && L.TrojkatyPROJ &&
                L.Statystyki);
    // shape functions, grids, triangles, centres, line and arc bands and roundabouts are drawn
    const TRysunkiGeneratorow& g = RysunkiGeneratorow();
    EXPECT_TRUE(g.FunkcjeKsztaltu && g.Siatki && g.Trojkaty && g.Centra && g.Linie && g.Luki);
    EXPECT_TRUE(g.Ronda);  // both kinds of roundabouts, chained
    EXPECT_TRUE(FormaMapy() && FormaOpcji());
    EXPECT_TRUE(DXFEkranu().ZapisDXF);
    EXPECT_TRUE(WarstwyPlanu().Trasa);
    const PortyZmiennych& z = PortyZm();
    EXPECT_TRUE(z.UstawTytul && z.UstawAktywnyTeren && z.UstawPomoceRysowania && z.AnulujOperacje &&
                z.KomunikatLog && z.DodajOpis && z.PytanieTakNie);
    // the model file: save and load installed, the load words known; the computations the
    // model file asks for are installed by the generators, profiles, cross-sections and
    // half-sections, and a hook added later fails here until it is listed
    EXPECT_TRUE(form1->ZapiszProjektNMT && form1->WczytajProjektNMT && form1->EksportPolowekTVR);
    for (const char* w : {"LOAD", "LMTP", "LOADNMT", "LNMT", "SAVETVR", "LOADTRASA", "LTRASA"})
        EXPECT_TRUE(p.ZnaneSlowo(w)) << w;
    const pliki::PortyPlikow& pp = pliki::Porty();
    EXPECT_TRUE(pp.PrzeliczGenLinia && pp.PrzeliczGenLuk);
    // the main profile of the Tarvo2 export and the choice of a profile of a Tarvo2 project
    EXPECT_TRUE(pp.PrzygotujNiwelete && pp.WybierzZListy);
    // both kinds of roundabouts recomputed after loading
    EXPECT_TRUE(pp.ObliczRondo && pp.ObliczRondoW && pp.ObliczRonda);
    // the profiles' elements are computed by the profile code
    EXPECT_TRUE(pp.ObliczElementyXYRO);
    // the cross-sections and half-sections: installed with their windows
    EXPECT_TRUE(pp.ObliczPrzekroje && pp.InterpolujPolowke);
    EXPECT_TRUE(L.RysujArkusz && L.UstawWidokArkusza && L.ObliczPrzekroje && L.ListaArkuszy &&
                L.BiezacyArkusz && L.UstawArkusz && L.UstawieniaArkusza);
    EXPECT_TRUE(form1->PokazPodgladPrzekroju);
    // the preview's "Info": the report of the station shown
    ASSERT_TRUE(Przekrojowe().PrzekrojPodglad);
    EXPECT_TRUE(Przekrojowe().PrzekrojPodglad->InfoTrasa);
    static_assert(sizeof(pliki::PortyPlikow) == 10 * sizeof(std::function<void()>));
    // installed over their stand-in defaults (haki_e2e_test.cpp shows them at work): the slope
    // strips drawn while the design surface is made, the design-surface form's short route
    // report, the sheet settings' printer page and their "Opcje"
    EXPECT_TRUE(PortyPolowek().RysujPasySkarp && PortyPolowek().RaportElementyTrasySkrocony &&
                Przekrojowe().UstawieniePrzekroje->RozmiarStrony &&
                Przekrojowe().UstawieniePrzekroje->PokazOpcje);
    // the operations of other subsystems the command words reach, each installed by its owner
    // at window creation (a hook added later fails the size check below until it is listed)
    const TPortyPolecen& pc = PortyPolecen();
    EXPECT_TRUE(pc.GenerujPROJ && pc.GenerujTEREN);
    // installed: the route table's Tarvo2 readers
    EXPECT_TRUE(pc.WczytajGNiwTARVO && pc.WczytajNXYROTARVO && pc.WczytajNXYTARVO);
    EXPECT_TRUE(pc.EdytujRondoW && pc.UsunRondoW && pc.NoweRondoW);  // DROW, EROW, UROW
    EXPECT_TRUE(pc.EdytujRondo && pc.UsunRondo);  // ERON, URON
    // installed: the shape functions and the grid unit's generators along the route
    EXPECT_TRUE(pc.EdytujFunkcjeKsztaltu && pc.FunkcjeKsztaltuTrasy && pc.GenerujTerenTrasy);
    for (const char* w : {"WGS", "WGC", "WGT", "DFC", "DFL", "GL", "WPRO", "WPRO(", "WTER", "WTER(", "DPF",
                          "DPF(", "FKT", "EFC(", "EFL("})
        EXPECT_TRUE(Polecenia().ZnaneSlowo(w)) << w;
    // installed: the edit panel
    EXPECT_TRUE(pc.OtworzPanelEdycji);
    // the point import, cut and fill, the design surface from the route and the stations
    EXPECT_TRUE(pc.WczytajDane && pc.ObliczTroj2Z && pc.PokazGenerowaniePROJzTrasy && pc.GenerujPROJzTrasy &&
                pc.WprowadzPodzialTrasy && pc.WprowadzPodzialNiwelety && pc.GenerujPikiTrasy);
    EXPECT_TRUE(WarstwyPlanu().Troj2ZObliczone && WarstwyPlanu().WykopNasyp && WarstwyPlanu().Troj2ZLinie);
    // installed: the route table and the two profile editors
    EXPECT_TRUE(pc.PokazMenadzerTrasy && pc.PokazEdytorXYRO && pc.PokazEdytorXY &&
                pc.DodajNiweleteXYRO && pc.DodajNiweleteXY);
    // installed: the cross-section and half-section words
    EXPECT_TRUE(pc.ObliczPrzekroje && pc.ZmienTypNawierzchni && pc.EksportPrzekrojeDXF &&
                pc.PokazEdytorPolowek && pc.OtworzPlikPOL && pc.PokazListePrzekrojow);
    // the design surface's half-section call lays a definition: a 3 m band, two triangles
    DefinicjaPolowki d;
    d.IloscWierszy = 1;
    d.Wiersze[0] = {{3.0f, ' '}, {3.0f, ' '}, {-0.02f, ' '}, {-0.02f, ' '}, {}};
    NMT.Oproznij();
    EXPECT_EQ(PortyPolowek().NalozPolowke({0, 0, 0, -10}, {10, 0, 10, -10}, 'P', d, 0, 100, 100, 100, 10, 0), 2);
    NMT.Oproznij();
    static_assert(sizeof(TPortyPolecen) == 32 * sizeof(std::function<void()>));
    // what the command groups ask of the window, and the history view
    const TOknoPolecen& op = OknoPolecen();
    EXPECT_TRUE(op.Tryby == &form1->Tryby && op.UstawPolecenieEdycji && op.PokazLog && op.TrybArkuszy &&
                op.WlaczTrybArkuszy && op.PokazPomoce && op.PokazTrase && op.OtworzPrzyklady &&
                op.UstawieniaGenerowania && form1->PokazHistorie);
    for (const char* w : {"INFO", "LISTAPT", "WGS", "DSP", "RGEN", "GENT", "TT", "WTR", "SECRET", "MS+"})
        EXPECT_TRUE(p.ZnaneSlowo(w)) << w;
    // the new-model reset reaches the window
    ZmienneProg.NowyModel();
    EXPECT_EQ(form1->windowTitle(), "..");
    o.UstawTytul("/d/x.mtp");
    EXPECT_EQ(form1->windowTitle(), "/d/x.mtp");
    o.Komunikat("z biblioteki");
    EXPECT_EQ(Gora(*form1), "z biblioteki");
    // the route layer answers the info line: no route, then a route that fails its checks
    EXPECT_EQ(WarstwyPlanu().Trasa(), "TRASA : Brak danych trasy.");
    ZalomyDane.assign(1, TZalomDane{});
    DaneUstawieniaTrasy.IloscZalomow = 1;
    EXPECT_EQ(WarstwyPlanu().Trasa(), "TRASA : Dane trasy błędne.");
    ZmienneProg.NowyModel();
    delete form1;
}

TEST_F(Pelago, TerrainWindowsAndTheirHooksReachTheMainWindow)
{
    auto* form1 = new TForm1(folder_.string() + "/");
    Formularze okna = UtworzFormularze(form1);
    ASSERT_TRUE(okna.fBazaDomiarowa && okna.fLRzed && okna.GenNMTOkno);
    // enabled from the start
    EXPECT_TRUE(form1->Akcja("TB_Baza")->isEnabled());
    form1->show();
    QApplication::processEvents();

    // the TIN code's hooks: progress panel on the drawing bitmap, the report window, closing
    // the generation window
    const QRgb szary = qRgb(0xC0, 0xC0, 0xC0);
    EXPECT_NE(form1->BitmapaRysunku().Image().pixel(6, 60), szary);
    PortyNMT().PokazPostep(33, 0);
    EXPECT_EQ(form1->BitmapaRysunku().Image().pixel(6, 60), szary);
    std::vector<std::string> raport;
    QTimer::singleShot(0, [&] {
        raport = okna.Opis->Linie();
        okna.Opis->B_Powrot->click();
    });
    PortyNMT().PokazRaport({"a", "b"});
    EXPECT_EQ(raport, (std::vector<std::string>{"a", "b"}));
    // the station list of the design-surface generation is the report window's "LISTA Piki"
    QTimer::singleShot(0, [&] {
        raport = okna.Opis->Linie();
        okna.Opis->B_Powrot->click();
    });
    PortyNMT().ListaPiki();
    ASSERT_GE(raport.size(), 2u);
    EXPECT_EQ(raport[1], "       LISTA Piki");
    // the route reports and the station information write into the same window
    PortyTr().WyczyscOpis();
    OknoRaportu().Dodaj("raport trasy");
    EXPECT_EQ(okna.Opis->Linie(), (std::vector<std::string>{"raport trasy"}));
    QTimer::singleShot(0, [&] { okna.Opis->B_Powrot->click(); });
    PortyTr().PokazOpis();
    EXPECT_NE(&OknoRaportu(), static_cast<txt::TOknoRaportu*>(&RaportDomyslny()));

    // no points: the triangulation button is disabled; the two others open their windows
    ZmienneProg.NowyModel();
    form1->UstawDostepnosc();
    EXPECT_FALSE(form1->Akcja("TB_GenWSP")->isEnabled());
    EXPECT_TRUE(form1->Akcja("TB_Baza")->isEnabled());
    EXPECT_TRUE(form1->Akcja("TB_ListaRzednychProj")->isEnabled());
    bool bazaWidoczna = false, rzedneWidoczne = false;
    std::string start;
    QTimer::singleShot(0, [&] {
        bazaWidoczna = okna.fBazaDomiarowa->isVisible();
        start = okna.fBazaDomiarowa->SG_Baza->Cells(0, 1);
        okna.fBazaDomiarowa->Button2->click();
    });
    form1->Akcja("TB_Baza")->trigger();
    EXPECT_TRUE(bazaWidoczna);
    EXPECT_EQ(start, "Start");
    QTimer::singleShot(0, [&] {
        rzedneWidoczne = okna.fLRzed->isVisible();
        okna.fLRzed->Button2->click();
    });
    form1->Akcja("TB_ListaRzednychProj")->trigger();
    EXPECT_TRUE(rzedneWidoczne);

    // TEREN points: the triangulation window from its button, "Generuj NMT"
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 5; ++i) {
            TPunktNMT p;
            p.X = i * 10.0 + (j % 2) * 3.0;
            p.Y = j * 10.0;
            p.Z = 100.0 + i;
            TEREN.DodajPunkt(p);
        }
    form1->UstawDostepnosc();
    ASSERT_TRUE(form1->Akcja("TB_GenWSP")->isEnabled());
    QTimer::singleShot(0, [&] { okna.GenNMTOkno->B_GenerujNMT->click(); });
    form1->Akcja("TB_GenWSP")->trigger();
    EXPECT_FALSE(okna.GenNMTOkno->isVisible());
    EXPECT_GT(TEREN.IloscTrojkatow, 0);
    EXPECT_EQ(Gora(*form1), "TEREN Wygenerowano " + std::to_string(TEREN.IloscLinii) +
                                "  linii nieciągłości oraz " + std::to_string(TEREN.IloscTrojkatow) +
                                "  trojkatów.");
    // the check of the fresh model in the report window
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            raport = okna.Opis->Linie();
            okna.Opis->B_Powrot->click();
        });
        okna.GenNMTOkno->B_SprawdzNMT->click();
        okna.GenNMTOkno->B_Powrot->click();
    });
    form1->Akcja("TB_GenWSP")->trigger();
    ASSERT_FALSE(raport.empty());
    EXPECT_EQ(raport.back(), "OK. Model prawidłowy");
    model::UstawZmieniony(false);
    delete form1;
    // the libraries are back on their defaults
    EXPECT_EQ(&OknoRaportu(), static_cast<txt::TOknoRaportu*>(&RaportDomyslny()));
}

TEST_F(Pelago, TheTriangleFileIsWrittenOnItsWord)
{
    auto* form1 = new TForm1(folder_.string() + "/");
    Formularze okna = UtworzFormularze(form1);
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 5; ++i) {
            TPunktNMT p;
            p.X = i * 10.0 + (j % 2) * 3.0;
            p.Y = j * 10.0;
            p.Z = 100.0 + i;
            TEREN.DodajPunkt(p);
        }
    form1->UstawDostepnosc();
    QTimer::singleShot(0, [&] { okna.GenNMTOkno->B_GenerujNMT->click(); });
    form1->Akcja("TB_GenWSP")->trigger();
    ASSERT_GT(TEREN.IloscTrojkatow, 0);
    // cancelled: nothing written
    Wpisz(*form1, "savetrojt");
    EXPECT_EQ(Gora(*form1), "Anulowano zapis do pliku trójkątów.");
    const std::string plik = (folder_ / "teren.T3D").string();
    port_.AnswerFile(plik);
    Wpisz(*form1, "savetrojt");
    EXPECT_EQ(Gora(*form1), "Zapisano do pliku trojkątów : " + plik);
    ASSERT_TRUE(fs::exists(plik));
    EXPECT_EQ(fs::file_size(plik), 72u * static_cast<uintmax_t>(TEREN.IloscTrojkatow));
    EXPECT_EQ(port_.Asked().back().request.filter, "Pliki trójkątów|*.T3D|Wszystkie pliki|*.*");
    model::UstawZmieniony(false);
    delete form1;
    ZmienneProg.NowyModel();
}

// SAVETVR writes the terrain line along the route sampled from the existing ground at the time
// of the export (the main profile's terrain band in Tarvo2), not the one of an earlier sampling.
TEST_F(Pelago, TheTarvo2ExportSamplesTheTerrainLineAlongTheRoute)
{
    auto* form1 = new TForm1(folder_.string() + "/");
    Formularze okna = UtworzFormularze(form1);
    // a plane rising 1 m in 10 m eastwards, on a staggered grid
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 6; ++i) {
            TPunktNMT p;
            p.X = i * 10.0 + (j % 2) * 3.0;
            p.Y = j * 10.0;
            p.Z = 100.0 + p.X / 10.0;
            TEREN.DodajPunkt(p);
        }
    form1->UstawDostepnosc();
    QTimer::singleShot(0, [&] { okna.GenNMTOkno->B_GenerujNMT->click(); });
    form1->Akcja("TB_GenWSP")->trigger();
    ASSERT_GT(TEREN.IloscTrojkatow, 0);
    ZalomyDane.clear();
    TZalomDane z;
    z.Opis = "P";
    z.X = 5.0;
    z.Y = 20.0;
    ZalomyDane.push_back(z);
    z.Opis = "K";
    z.X = 45.0;
    ZalomyDane.push_back(z);
    DaneUstawieniaTrasy.IloscZalomow = 2;
    DaneUstawieniaTrasy.TrasaAktualna = 0;
    OblTrasa.ObliczTrase();
    ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
    NiweletaXYRO n;
    n.Nazwa = "Glowna";
    n.Punkty = {{0, 101, 0, ""}, {40, 104, 0, ""}};
    n.IloscPunktow = 2;
    NiweletyXYRO.Dodaj(n);
    wlGen.Tekst = "Glowna";
    LiniaTerenuNiw.Oproznij();
    LiniaTerenuNiw.Dodaj({0.0, 50.0});  // stale: no such ground here

    const std::string plik = (folder_ / "eksport.tvr").string();
    port_.AnswerFile(plik);
    Wpisz(*form1, "SAVETVR");
    std::vector<std::string> l;
    ASSERT_TRUE(files::CzytajLinie(plik, l));
    const auto gter = std::find(l.begin(), l.end(), std::string(30, '_') + "GTer_2000");
    ASSERT_NE(gter, l.end());
    const int ile = std::stoi(*(gter + 1));
    ASSERT_GE(ile, 2);
    for (int k = 0; k < ile; ++k) {
        std::string w = *(gter + 2 + k);
        std::replace(w.begin(), w.end(), ',', '.');
        const double pik = std::stod(w.substr(0, w.find(';')));
        const double rze = std::stod(w.substr(w.find(';') + 1));
        EXPECT_NEAR(rze, 100.0 + (5.0 + pik) / 10.0, 1e-3) << w;
    }
    model::UstawZmieniony(false);
    delete form1;
    ZmienneProg.NowyModel();
}

// The import dialog's "Info o wprowadzone dane terenów" shows the existing ground's report.
TEST_F(Pelago, TheImportDialogShowsTheExistingGroundReport)
{
    auto* form1 = new TForm1(folder_.string() + "/");
    Formularze okna = UtworzFormularze(form1);
    ASSERT_NE(FormaWczytania(), nullptr);
    std::vector<std::string> raport;
    QTimer::singleShot(0, [&] {
        raport = okna.Opis->Linie();
        okna.Opis->B_Powrot->click();
    });
    FormaWczytania()->Button1->click();
    ASSERT_GE(raport.size(), 2u);
    EXPECT_EQ(raport[1], "Info TEREN");
    delete form1;
}

TEST_F(Pelago, SaveAsThenOpenGivesTheSameModel)
{
    auto* form1 = new TForm1(folder_.string() + "/");
    UtworzFormularze(form1);
    pliki::ZegarZapisu() = [] { return 46000.5; };
    TEREN.DodajPunkt({5600001.0, 6010002.0, 100.5, 0, -1, "p1"});
    TEREN.DodajPunkt({5600021.0, 6010002.0, 101.5, 0, -1, "p2"});
    TEREN.DodajPunkt({5600001.0, 6010032.0, 102.5, 0, -1, "p3"});
    const std::string plik = (folder_ / "model.mtp").string();
    port_.AnswerFile(plik);
    form1->Akcja("M_SaveAs")->trigger();
    EXPECT_EQ(Gora(*form1), "Zapisano dane do pliku : " + plik);
    EXPECT_EQ(form1->windowTitle().toStdString(), plik);
    ZmienneProg.NowyModel();
    EXPECT_EQ(TEREN.IloscPunktow, 0);
    port_.AnswerFile(plik);
    Wpisz(*form1, "load");
    EXPECT_EQ(TEREN.IloscPunktow, 3);
    EXPECT_DOUBLE_EQ(TEREN.Punkty[2].Y + DaneUstawieniaTrasy.PrzesY1, 6010032.0);
    EXPECT_EQ(TEREN.Punkty[1].Opis, "p2");
    EXPECT_EQ(form1->windowTitle().toStdString(), plik);
    EXPECT_FALSE(model::Zmieniony());
    // the route goes to Tarvo2 only with a route and its profile
    Wpisz(*form1, "savetvr");
    EXPECT_EQ(Gora(*form1),
              "Żeby zapisać plik do formatu *.tvr niezbędna jest zdefiniowana trasa i niweleta(2 punkty)");
    // and a route comes back from a project file
    const std::string tvr = (folder_ / "trasa.tvr").string();
    files::ZapiszLinie(tvr, {"______________________________TRASA_2020", "2", "A", "5600000;6010000", "0;0;0",
                             "-1000;-1000;-1", "0;0;-1000", "0;0;-1000", "N", "N", "N", "B", "5600100;6010000",
                             "0;0;0", "-1000;-1000;-1", "0;0;-1000", "0;0;-1000", "N", "N", "N", "",
                             "__________KrawLT", "0", "", "__________KrawPT", "0", "", "__________SpadT", "0"});
    port_.AnswerFile(tvr);
    Wpisz(*form1, "loadtrasa");
    EXPECT_EQ(Gora(*form1), "Wczytano dane trasy z pliku : " + tvr);
    EXPECT_EQ(DaneUstawieniaTrasy.IloscZalomow, 2);
    delete form1;
    ZmienneProg.NowyModel();
}

TEST_F(Pelago, PlanAndTrianglesExportedToDxfByCommandWords)
{
    auto* form1 = new TForm1(folder_.string() + "/");
    UtworzFormularze(form1);
    form1->show();
    QApplication::processEvents();
    const std::string model = (folder_ / "Droga.mtp").string();
    OknoGlowne().UstawTytul(model);
    // the existing ground: two break lines and a labelled point
    for (auto [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {0.0, 10.0}}) {
        TPunktNMT p;
        p.X = x;
        p.Y = y;
        p.Z = 100.5;
        TEREN.DodajPunkt(p);
    }
    for (auto [a, b] : {std::pair{0, 1}, {1, 2}}) {
        TLiniaNMT l;
        const TPunktNMT &pa = TEREN.Punkty[a], &pb = TEREN.Punkty[b];
        TEREN.UstawKonce(l, {pa.X, pa.Y, 0, pb.X, pb.Y, 0});
        TEREN.DodajLinie(l);
    }
    EXPECT_TRUE(form1->Akcja("M_EksportPLANDoDxf")->isEnabled());
    form1->Akcja("M_EksportPLANDoDxf")->trigger();
    const fs::path plan = folder_ / "Droga_PLAN.dxf";
    EXPECT_EQ(Gora(*form1), "Eksport przekroje do : " + plan.string());
    std::string dxf;
    ASSERT_TRUE(files::PlikIstnieje(plan.string()));
    {
        std::ifstream f(plan, std::ios::binary);
        dxf.assign(std::istreambuf_iterator<char>(f), {});
    }
    EXPECT_NE(dxf.find("LINE\r\n100\r\nAcDbEntity\r\n8\r\nNMT_ISTN_linie"), std::string::npos);
    EXPECT_NE(dxf.find("TEXT\r\n100\r\nAcDbEntity\r\n8\r\nNMT_ISTN_pkt\r\n"), std::string::npos);
    EXPECT_NE(dxf.find("\r\n1\r\n100,50\r\n"), std::string::npos);
    EXPECT_EQ(ZapisDXF, 0);

    // the design triangles through the save dialog
    Wpisz(*form1, "zpdxf");
    EXPECT_EQ(Gora(*form1), "Brak wygenerowanych trojkątów.");
    TTrojkatNMT t;
    WspP.UstawRogi(t, {0, 0, 0, 1.0, 0, 0, 0, 1.0, 0});
    WspP.DodajTrojkat(t);
    const fs::path troj = folder_ / "t.dxf";
    port_.AnswerFile(troj.string());
    Wpisz(*form1, "zpdxf");
    EXPECT_EQ(Gora(*form1), "Zapis  troj do pliku " + troj.string());
    EXPECT_TRUE(files::PlikIstnieje(troj.string()));
    EXPECT_EQ(port_.Asked().back().kind, plat::ScriptedQuestionPort::Kind::SaveFile);
    Wpisz(*form1, "ztdxf");
    EXPECT_EQ(Gora(*form1), "Brak wygenerowanych trojkątów. ");
    // the test file of the existing ground: beside the plan export, one closed 3D polyline per
    // triangle, an existing file overwritten only when the user agrees
    TEREN.DodajTrojkat(TTrojkatNMT{0, 0, 0, 0, 1, 2});
    const fs::path test = folder_ / "testdxf.dxf";
    const size_t pytan = port_.Asked().size();
    Wpisz(*form1, "ztdxf");
    EXPECT_EQ(Gora(*form1), "Zapis  troj do pliku " + test.string());
    EXPECT_EQ(port_.Asked().size(), pytan);
    {
        std::ifstream f(test, std::ios::binary);
        const std::string t(std::istreambuf_iterator<char>(f), {});
        size_t n = 0;
        for (size_t p = t.find("POLYLINE"); p != std::string::npos; p = t.find("POLYLINE", p + 1))
            ++n;
        EXPECT_EQ(n, 1u);
    }
    port_.AnswerNo();
    Wpisz(*form1, "ztdxf");
    EXPECT_EQ(Gora(*form1), "Anulowano zapis plik " + test.string() + ".");
    EXPECT_EQ(port_.Asked().back().text, "Plik " + test.string() + " istnieje. NADPISAĆ?");
    TEREN.UsunTrojkaty();

    // the options: a label height typed and "Powrót"
    QTimer::singleShot(0, [] {
        FormaOpcji()->ISTN.CB_roz->setCurrentText("0,5");
        FormaOpcji()->Powrot->click();
    });
    Wpisz(*form1, "op");
    EXPECT_EQ(Gora(*form1), "Opcje wyświetlania.");
    EXPECT_NEAR(wlT.WysokoscTekstu, 0.5, 1e-6);
    // the map form: a DXF laid under the model
    {
        std::ofstream f(folder_ / "mapa.dxf", std::ios::binary);
        for (const char* w : {"0", "SECTION", "2", "ENTITIES", "0", "LINE", "100", "AcDbEntity", "8",
                              "Rowy", "10", "0.05", "20", "0", "11", "10", "21", "0.05", "0", "ENDSEC",
                              "0", "EOF"})
            f << w << "\r\n";
    }
    QTimer::singleShot(0, [this] {
        TWczytanieMap* m = FormaMapy();
        m->setWindowTitle(QString::fromStdString((folder_ / "mapa.dxf").string()));
        m->E_Warstwa->setText("ro");
        m->B_Wprowadz->click();
        m->B_Powrot->click();
    });
    Wpisz(*form1, "lmapa");
    ASSERT_EQ(LiniaPodkladu.size(), 1u);
    Wpisz(*form1, "mtol");
    EXPECT_EQ(Gora(*form1),
              "Znaleziono 1 (z 1) linii mapy możliwych do dodania jako linie NC, tolerancja 0,10 .");
    delete form1;
}

TEST_F(Pelago, ReportsAndWordsTypedIntoTheCommandLine)
{
    auto* form1 = new TForm1(folder_.string() + "/");
    Formularze okna = UtworzFormularze(form1);
    form1->show();
    QApplication::processEvents();
    for (auto [x, y, z] : {std::tuple{0.0, 0.0, 1.0}, {10.0, 0.0, 2.0}, {0.0, 10.0, 3.0}, {10.0, 10.0, 4.0}}) {
        TPunktNMT p;
        p.X = x;
        p.Y = y;
        p.Z = z;
        TEREN.DodajPunkt(p);
    }
    wlT.PlikZrodlowy = "a.txt";
    // the point list in the report window, the message in the history
    std::vector<std::string> lista;
    QTimer::singleShot(0, [&] {
        lista = okna.Opis->Linie();
        okna.Opis->B_Powrot->click();
    });
    Wpisz(*form1, "listapt");
    EXPECT_EQ(lista, (std::vector<std::string>{"", "Lista punktów teren", "", "Plik :a.txt", "",
                                               "Lp.               X              Y              Z", "",
                                               "     1.        0,00           0,00           1,00",
                                               "     2.        0,00          10,00           2,00",
                                               "     3.       10,00           0,00           3,00",
                                               "     4.       10,00          10,00           4,00"}));
    EXPECT_EQ(Gora(*form1), "Lista punktów TEREN (terenu istniejącego).");
    // the hidden log shown (the redraws are counted while it is); the word leaves no message
    Wpisz(*form1, "ms+");
    EXPECT_TRUE(form1->MemoSecret->isVisible());
    EXPECT_EQ(Gora(*form1), "MS+         <- nieznane polecenie.");
    // the generators switched off: a redraw without them
    const int32_t przed = form1->LiczbaPrzerysowan;
    const uint8_t gen = wlpro.rGeneratory;
    Wpisz(*form1, "rgen");
    EXPECT_EQ(Gora(*form1), "Wyłącz/Włącz obiekty generowanie");
    EXPECT_NE(wlpro.rGeneratory, gen);
    EXPECT_GT(form1->LiczbaPrzerysowan, przed);
    // the existing ground triangulated with the settings of the generation form
    okna.GenNMTOkno->RB_Metoda[3]->setChecked(true);  // "Metoda 5": the shorter line steps
    Wpisz(*form1, "gent");
    EXPECT_FLOAT_EQ(wlNMT.L[0], 0.05f);
    EXPECT_EQ(TEREN.IloscTrojkatow, 2);
    EXPECT_EQ(wlpro.AktywnyTeren, 1);
    // a pick word arms its mode, Esc cancels it
    Wpisz(*form1, "wgs");
    EXPECT_EQ(Gora(*form1), "Wskazanie siatka");
    EXPECT_EQ(form1->Tryby.LicznikWGS, 0);
    EXPECT_TRUE(form1->CB_Snap->isChecked());
    EXPECT_EQ(form1->CB_Aktualny->currentIndex(), 1);
    Wpisz(*form1, "ms-");
    EXPECT_FALSE(form1->MemoSecret->isVisible());
    // the grid step shown in its box
    Wpisz(*form1, "grid(0,5)");
    EXPECT_EQ(Gora(*form1), "Siatka włączona l=0,5");
    EXPECT_EQ(form1->CB_SiatkaSkok->currentText(), "0,5");
    EXPECT_TRUE(form1->CB_siatka->isChecked());
    // F2: the command history in the report window
    std::vector<std::string> historia;
    QTimer::singleShot(0, [&] {
        historia = okna.Opis->Linie();
        okna.Opis->B_Powrot->click();
    });
    form1->E_PolecenieKeyDown(Qt::Key_F2);
    ASSERT_GE(historia.size(), 2u);
    EXPECT_EQ(historia[0], "Siatka włączona l=0,5");
    EXPECT_EQ(historia[1], "GRID(0,5)");
    // the examples: the open dialog starts in their folder
    model::UstawZmieniony(false);
    Wpisz(*form1, "przyklady");  // the dialog cancelled
    EXPECT_EQ(Gora(*form1), "Anulowano odczyt.");
    EXPECT_EQ(port_.Asked().back().request.initialDir, folder_.string() + "/PrzykladyNMT/");
    delete form1;
    ZmienneProg.NowyModel();
}

}  // namespace
}  // namespace pelago::app
