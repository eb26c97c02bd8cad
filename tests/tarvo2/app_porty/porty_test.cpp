// The program's hooks into the computational libraries: the window started as the program starts
// it (forms, subsystems, hooks), then each hook driven through the library that calls it.
#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTimer>

#include <gtest/gtest.h>

#include "tarvo2/profile/operacje_n.h"
#include "tarvo2/profile/polecenia_n.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "common/platform/recording_canvas.h"
#include "../app/folder_programu.h"
#include "tarvo2/app/dialogi.h"
#include "tarvo2/app/formularze.h"
#include "tarvo2/app/polaczenia.h"
#include "tarvo2/app/porty.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/plan_stan.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/core/raporty_trasy.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/widok_niwelety_stan.h"
#include "tarvo2/core/wiadomosci.h"
#include "tarvo2/profile/ekran_n.h"
#include "tarvo2/profile/niweleta_porty.h"
#include "tarvo2/profile/niweleta_przelicz.h"
#include "tarvo2/profile/opcje_n.h"
#include "tarvo2/profile/tabele_niwelet.h"
#include "tarvo2/route/plan_ekran.h"
#include "tarvo2/route/plan_polaczenia.h"
#include "tarvo2/sections/obl_pp.h"
#include "tarvo2/sections/porty_przekrojow.h"
#include "tarvo2/sections/rys_pp.h"
#include "tarvo2/sections/rys_pp_przekroj.h"

namespace tarvo2::app {
namespace {

// The report window's font: Courier New, or the system's fixed-pitch font on a machine whose
// match for Courier New is not a fixed-pitch face.
void SprawdzCzcionkeRaportu(const QFont& f)
{
    const QString stala = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    EXPECT_TRUE(f.family() == QStringLiteral("Courier New") || f.family() == stala)
        << f.family().toStdString();
}

TZalomDane Zalom(double e, double n, const std::string& opis)
{
    TZalomDane z;
    z.Opis = opis;
    z.WspY = e;
    z.WspX = n;
    z.KopiujNajazd = 1;
    return z;
}

void Lista(ListaPktPrzekroju& l, std::initializer_list<std::pair<float, float>> p)
{
    l = ListaPktPrzekroju{};
    for (const auto& [o, r] : p) {
        ++l.Ilosc;
        l.Pkt[static_cast<size_t>(l.Ilosc)].Odc = o;
        l.Pkt[static_cast<size_t>(l.Ilosc)].Rze = r;
    }
    l.MinOdc = l.Pkt[1].Odc;
    l.MaxOdc = l.Pkt[static_cast<size_t>(l.Ilosc)].Odc;
}

// A section of the surface method: terrain in a V (102 at +-6, 99 at the axis), a flat design
// at 100.5 without pavement, so it has cut beside the axis and fill over it.
DanePrzekroju SekcjaV(double pik)
{
    DanePrzekroju s;
    s.Pikietaz = pik;
    Lista(s.Teren, {{-6, 102}, {0, 99}, {6, 102}});
    Lista(s.PktPowierzchniowe, {{-6, 100.5f}, {6, 100.5f}});
    return s;
}

std::string Pierwsza(const QPlainTextEdit* pane)
{
    return pane->document()->firstBlock().text().toStdString();
}

class PortyTest : public FolderProgramuTest {
protected:
    void SetUp() override
    {
        FolderProgramuTest::SetUp();
        PrzywrocDomyslnePorty();
        PrzywrocDomyslnePortyPP();
        PrzywrocDomyslnePortyTabel();
        PolaczeniaTrasy = TPolaczeniaTrasy{};
        DodatkiRysunkuPP() = TDodatkiRysunkuPP{};
        NaglowekRaportu = TNaglowekRaportu{};
        UstawOknoRaportu(nullptr);
        RaportDomyslny().Wyczysc();
        // as the program starts: the forms, the subsystems, then the hooks
        UtworzFormularze(Folder(), {});
        plat::SetQuestionPort(&*port_);  // questions answered by the test
        Master->ZapytajDrukarke = [](double&, double&) { return false; };
        PolaczPodsystemy(*Master);
        PolaczPorty(*Master);
        Master->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        ZwolnijFormularze();
        FolderProgramuTest::TearDown();
    }
    // Runs f while the next modal form is handled by `odpowiedz` (which must close it).
    static void ZOdpowiedzia(const std::function<void()>& odpowiedz, const std::function<void()>& f)
    {
        QTimer::singleShot(0, odpowiedz);
        f();
    }
    static void Trasa(std::vector<TZalomDane> z)
    {
        ZalomyDane = std::move(z);
        DaneUstawieniaTrasy.LiczbaZalomow = static_cast<int32_t>(ZalomyDane.size());
        OblTrasa.ObliczTrase();
    }
};

TEST_F(PortyTest, RouteReportIsShownInTheReportWindowUnderTheWindowCaption)
{
    Trasa({Zalom(0, 0, "A"), Zalom(100, 0, "B")});
    ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
    Master->setWindowTitle(QStringLiteral("/projekty/obwodnica.tvr"));
    bool pokazany = false;
    ZOdpowiedzia([&] {
        pokazany = Opis->isVisible();
        Opis->done(mrOk);
    }, [] { OblTrasa.RaportWspolrzedneZalomow(); });
    EXPECT_TRUE(pokazany);
    const std::vector<std::string> l = Opis->Linie();
    EXPECT_NE(std::find(l.begin(), l.end(), "Plik      :/projekty/obwodnica.tvr"), l.end());
    EXPECT_NE(std::find(l.begin(), l.end(), "   Współrzędne punktów trasy załomy"), l.end());
    SprawdzCzcionkeRaportu(Opis->Tekst->font());
    // nothing went to the built-in collector
    EXPECT_TRUE(RaportDomyslny().Linie.empty());
    EXPECT_EQ(RaportDomyslny().Pokazano, 0);
}

TEST_F(PortyTest, RouteComputationAsksTheSectionsForTheLimitOfWorks)
{
    // sections at 0, 50, 100 whose design runs from 10 m left to 12 m right of the axis
    TabelaPP.clear();
    for (double pik : {0.0, 50.0, 100.0}) {
        DanePrzekroju s;
        s.Pikietaz = pik;
        Lista(s.Proj, {{-10, 100}, {12, 100}});
        TabelaPP.push_back(s);
    }
    IloscPP = 3;
    kTrasa.rGrRobot = true;
    wlPP.PrzekrojeObliczone = 0;
    Trasa({Zalom(0, 0, "A"), Zalom(100, 0, "B")});
    EXPECT_TRUE(GranicaRobot.empty());  // not computed: no limit
    wlPP.PrzekrojeObliczone = 1;
    Trasa({Zalom(0, 0, "A"), Zalom(100, 0, "B")});
    ASSERT_FALSE(GranicaRobot.empty());
    // the route runs east along y = 0: left is north (+y), right south (-y)
    EXPECT_NEAR(GranicaRobot.front().y1, 10.0, 1e-6);
    EXPECT_NEAR(GranicaRobot.back().y2, -12.0, 1e-6);
    for (const TOdcinek& o : GranicaRobot) {
        EXPECT_TRUE(std::fabs(o.y1 - 10.0) < 1e-6 || std::fabs(o.y1 + 12.0) < 1e-6) << o.y1;
    }
    // the terrain model follows the route's offset; the route contours follow the route
    EXPECT_TRUE(PolaczeniaTrasy.UzgodnijWspolrzedneNMT);
    EXPECT_TRUE(PolaczeniaTrasy.GenerujTrojkatyIWarstwice);
    // the slope hatch is rebuilt by the program (installed with the plan page)
    EXPECT_TRUE(PolaczeniaTrasy.PrzeliczKreskiSkarp);
}

TEST_F(PortyTest, ProfileRecomputeUsesTheSheetTransformsAndTheSectionStations)
{
    TabelaPP = {SekcjaV(40), SekcjaV(160)};
    IloscPP = 2;
    WierszeNiwelety = {{"0", "100", "", "0"}, {"100", "102", "", "1000"}, {"200", "100", "", "0"}};
    wlNiw.Liczba = 3;
    WierszeTerenu = {{"0", "99"}, {"100", "100.5"}, {"200", "99.5"}};
    wlTer.Liczba = 3;
    wlNiw.Zmieniona = true;
    PrzeliczNiwelety();
    ASSERT_TRUE(wlNiw.Poprawna) << wlNiw.OpisBledu;
    // station -> sheet x: the start of the drawing plus the horizontal scale
    const double wspX = (PikNaX(100.0) - PikNaX(0.0)) / 100.0;
    EXPECT_GT(wspX, 0.0);
    EXPECT_DOUBLE_EQ(Porty().PikNaX(150.0), WidokN.PoczatekRysunkuX + 150.0 * wspX);
    EXPECT_NE(Porty().PikNaX(150.0), 150.0);
    ASSERT_FALSE(EtykietyRzednychN.empty());
    EXPECT_NEAR(EtykietyRzednychN.front().x, WidokN.PoczatekRysunkuX, 1e-4);
    // reference level from the lowest level, and at least one sheet
    EXPECT_EQ(WidokN.PoziomPP,
              static_cast<int32_t>(std::trunc(wlNiw.RzednaMin - hYPP() / WspPionowy())));
    EXPECT_GE(WidokN.LiczbaArkuszyN, 1);
    EXPECT_EQ(Porty().PikietazePrzekrojow(), (std::vector<double>{40.0, 160.0}));
}

TEST_F(PortyTest, ProfileRecomputeComputesTheSectionsWhenThePreviewIsOn)
{
    TabelaPP = {SekcjaV(40), SekcjaV(160)};
    IloscPP = 2;
    NrBiezacegoPP = 0;
    wlPP.Polowkowa = 0;
    WierszeNiwelety = {{"0", "100", "", "0"}, {"200", "100", "", "0"}};
    wlNiw.Liczba = 2;
    WierszeTerenu = {{"0", "99"}, {"200", "99"}};
    wlTer.Liczba = 2;
    wlNiw.rObliczeniaPP = false;
    wlNiw.Zmieniona = true;
    PrzeliczNiwelety();
    EXPECT_EQ(wlPP.PrzekrojeObliczone, 0);
    wlNiw.rObliczeniaPP = true;
    wlNiw.Zmieniona = true;
    PrzeliczNiwelety();
    EXPECT_EQ(wlPP.PrzekrojeObliczone, 1);
    // V terrain against a level at 100.5: 4.5 m2 of fill and of cut per section
    EXPECT_NEAR(TabelaPP[0].PowNasyp, 4.5, 0.01);
    EXPECT_NEAR(TabelaPP[1].PowWykop, 4.5, 0.01);

    // an edit of the profile marks them out of date with its reason
    Porty().PrzekrojeNieaktualne("Zmieniono definicję niwelety!");
    EXPECT_EQ(wlPP.PrzekrojeObliczone, 0);
    EXPECT_EQ(wlPP.OpisZmiany, "Zmieniono definicję niwelety!");
}

TEST_F(PortyTest, DataPageReportAndMessageGoToTheWindows)
{
    bool pokazany = false;
    ZOdpowiedzia([&] {
        pokazany = Opis->isVisible();
        Opis->done(mrOk);
    }, [] { PortyTabelNiw().PokazOpis({"", "Niweleta", "Pik."}); });
    EXPECT_TRUE(pokazany);
    EXPECT_EQ(Opis->Linie(), (std::vector<std::string>{"", "Niweleta", "Pik."}));
    SprawdzCzcionkeRaportu(Opis->Tekst->font());
    EXPECT_TRUE(port_->Asked().empty());  // not a message box

    Master->PC_Glowny->setCurrentIndex(kStronaNiweleta);
    PortyTabelNiw().KomunikatOkna("Wprowadzono dane niwelety głównej (reset PRZYWRÓĆ/COFNIJ).");
    EXPECT_EQ(Pierwsza(Master->RE_Polecenia),
              "Wprowadzono dane niwelety głównej (reset PRZYWRÓĆ/COFNIJ).");

    // the page's redraw is the profile page's: a changed profile is recomputed
    WierszeNiwelety = {{"0", "100", "", "0"}, {"200", "104", "", "0"}};
    wlNiw.Liczba = 2;
    wlNiw.Zmieniona = true;
    PortyTabelNiw().PrzerysujNiwelete();
    EXPECT_FALSE(wlNiw.Zmieniona);
    EXPECT_TRUE(wlNiw.Poprawna);
}

TEST_F(PortyTest, LevelsFromTheSectionsAskTheInputFormAndTheSections)
{
    // sections at 40 and 160 (terrain V: 100.5 at offset 3) and one outside the range
    TabelaPP = {SekcjaV(40), SekcjaV(160), SekcjaV(400)};
    IloscPP = 3;
    WierszeNiwelety = {{"0", "100", "", "0"}, {"200", "100", "", "0"}};
    wlNiw.Liczba = 2;
    wlNiw.Zmieniona = true;
    PrzeliczNiwelety();
    NiweletyXY = {NiweletaXY{}};
    NiweletyXY[0].Nazwa = "D1";
    QString pytanie, etykieta3, start;
    bool opcja = true;
    ZOdpowiedzia([&] {
        pytanie = fWprowadz->Pytanie->text();
        etykieta3 = fWprowadz->L_opis3->text();
        start = fWprowadz->E_dana1->text();
        opcja = fWprowadz->CB_Opcja1->isVisible();
        fWprowadz->E_dana3->setText(QStringLiteral("3"));
        fWprowadz->B_Wprowadz->click();
    }, [] { EXPECT_TRUE(WstawRzednePrzekrojow(LiniaTabeli::XY, 0, false)); });
    EXPECT_EQ(pytanie, QStringLiteral("Rzedne terenu z przekrojów."));
    EXPECT_EQ(etykieta3, QStringLiteral("Odcięta"));
    EXPECT_EQ(start.trimmed(), QStringLiteral("0,00"));
    EXPECT_FALSE(opcja);
    ASSERT_EQ(NiweletyXY[0].Liczba, 2);
    // independent: on the V from (0, 99) to (6, 102) the level at offset 3 is 100.5
    EXPECT_DOUBLE_EQ(NiweletyXY[0].Punkty[0].Pik, 40.0);
    EXPECT_NEAR(NiweletyXY[0].Punkty[0].Rze, 100.5, 1e-5);
    EXPECT_DOUBLE_EQ(NiweletyXY[0].Punkty[1].Pik, 160.0);

    // "Rezygnuj" changes nothing
    NiweletyXY[0].Liczba = 0;
    ZOdpowiedzia([] { fWprowadz->B_Rezygnuj->click(); },
                 [] { EXPECT_FALSE(WstawRzednePrzekrojow(LiniaTabeli::XY, 0, false)); });
    EXPECT_EQ(NiweletyXY[0].Liczba, 0);
}

TEST_F(PortyTest, SectionDrawingShowsTheComputedFillsAndTheRouteText)
{
    wlPP.Polowkowa = 0;
    TabelaPP = {SekcjaV(10)};
    IloscPP = 1;
    NrBiezacegoPP = 0;
    OblPP.ObliczPrzekroj(0);
    ASSERT_EQ(TabelaPP[0].Obliczony, 1);
    plat::RecordingCanvas ekran{800, 600};
    plat::Canvas* bylo = WyjsciaPP().Ekran;
    WyjsciaPP().Ekran = &ekran;
    WidokPP.Grafiki = 1;
    WidokPP.WykopNasyp = 1;
    RysPrzekroje.RysujPrzekroj(0);
    WyjsciaPP().Ekran = bylo;
    int nasyp = 0, wykop = 0;
    for (const auto& c : ekran.CallsOf(plat::CallKind::Polygon)) {
        nasyp += c.brush.color == kPP.wNap && c.brush.style == plat::BrushStyle::Solid;
        wykop += c.brush.color == kPP.wWyk && c.brush.style == plat::BrushStyle::Solid;
    }
    EXPECT_GT(nasyp, 0);
    EXPECT_GT(wykop, 0);
    // the drawing box was laid out by the view (sheet extents around the section)
    EXPECT_LT(TabelaPP[0].ArkuszMinX, TabelaPP[0].ArkuszMaxX);

    // the route's description at the station once the route is computed
    EXPECT_FALSE(DodatkiRysunkuPP().TrasaObliczona());
    Trasa({Zalom(0, 0, "A"), Zalom(100, 0, "B")});
    EXPECT_TRUE(DodatkiRysunkuPP().TrasaObliczona());
    EXPECT_EQ(DodatkiRysunkuPP().OpisTrasyNaPik(10.0), OblTrasa.OpisTrasyNaPik(10.0));
    EXPECT_NE(DodatkiRysunkuPP().OpisTrasyNaPik(10.0), "Brak definicji trasy");
}

TEST_F(PortyTest, SectionsReadTheRouteWidthsAndCrossFalls)
{
    Trasa({Zalom(0, 0, "A"), Zalom(100, 0, "B")});
    DaneUstawieniaTrasy.aL = 3.5f;
    DaneUstawieniaTrasy.aP = 4.25f;
    DaneUstawieniaTrasy.SpL = 3.0f;
    DaneUstawieniaTrasy.SpP = -1.5f;
    EXPECT_FLOAT_EQ(PortyPP().OdKrawL(50.0f), 3.5f);
    EXPECT_FLOAT_EQ(PortyPP().OdKrawP(50.0f), 4.25f);
    EXPECT_FLOAT_EQ(PortyPP().PoszerzenieL(50.0f), 0.0f);  // straight: no widening
    float l = 0, p = 0;
    PortyPP().SpadekPoprzeczny(50.0f, l, p);
    EXPECT_FLOAT_EQ(l, 3.0f);
    EXPECT_FLOAT_EQ(p, -1.5f);
    // the axis point 30 m along the route east from (0, 0), heading east
    double x = 0, y = 0;
    PortyPP().PunktTrasyNaPik(30.0, x, y);
    EXPECT_NEAR(x - ZalomyTrasy[0].x, 30.0, 1e-6);
    EXPECT_NEAR(y - ZalomyTrasy[0].y, 0.0, 1e-6);
    EXPECT_DOUBLE_EQ(PortyPP().KierunekTrasyNaPik(30.0), OblTrasa.KierunekTrasyNaPik(30.0));
}

TEST_F(PortyTest, HooksThatUseTheWindowAreTakenBackWithIt)
{
    EXPECT_EQ(ZnacznikiPP().Plotno, &Master->P_RysP->OverlayCanvas());
    Master->PC_Glowny->setCurrentIndex(kStronaPrzekroje);
    RysPrzekroje.ZnacznikWyboru(10, 10, "Odc=1.00", 0.0, 0.0);
    EXPECT_EQ(Master->PanelStatusu1->text().left(8), QStringLiteral("Odc=1.00"));
    EXPECT_NE(&OknoRaportu(), &RaportDomyslny());
    ZwolnijFormularze();
    EXPECT_EQ(ZnacznikiPP().Plotno, nullptr);
    EXPECT_EQ(&OknoRaportu(), &RaportDomyslny());
    EXPECT_FALSE(NaglowekRaportu.TytulOkna);
    // the data page's report falls back to the message box
    PortyTabelNiw().PokazOpis({"a", "b"});
    EXPECT_EQ(OstatniaWiadomosc(), "a\nb");
}

TEST_F(PortyTest, PlanCommandLineAndItsHooksAreTakenBackWithTheWindow)
{
    // the plan's words reach the plan interpreter; the result stands under the command
    Master->PC_Glowny->setCurrentIndex(kStronaPlan);
    Master->E_PolecenieT->setText("lb(abc)");
    Master->WykonajLiniePolecen(kStronaPlan);
    EXPECT_EQ(Master->RE_PoleceniaT->document()->findBlockByNumber(1).text().toStdString(),
              "Nieprawidłowy zapis");
    // the section words reach the section list
    Master->E_PolecenieT->setText("dpp(12.5)");
    Master->WykonajLiniePolecen(kStronaPlan);
    ASSERT_EQ(TabelaPP.size(), 1u);
    EXPECT_DOUBLE_EQ(TabelaPP[0].Pikietaz, 12.5);
    ZwolnijFormularze();
    EXPECT_FALSE(PolaczeniaEkranuT.Komunikat);
    EXPECT_FALSE(PolaczeniaEkranuT.Wprowadz);
}

TEST_F(PortyTest, ProfileCommandLineAndWholeProjectOperationsAreWired)
{
    const PortyPolecenN& p = PortyPolecen();
    EXPECT_TRUE(p.WynikPolecenia && p.Komunikat && p.Przerysuj && p.Raport && p.KolorLinii &&
                p.WybierzKolorLinii && p.Formularz && p.DodajPrzekroj && p.UsunPrzekroj &&
                p.ObliczPrzekroje && p.SprawdzRzedneTerenu && p.PlikUstawien && p.ZoomWszystko &&
                p.WysokoscPodgladu && p.InfoSys && p.Strona);
    const PortyOperacjiN& o = PortyOperacji();
    EXPECT_TRUE(o.DopuszczalnaRoznica && o.TerenPrzekrojow && o.UstawRozniceTerenu && o.Notki &&
                o.Przerysuj);
    // a word typed on the profile page reaches the profile interpreter
    ASSERT_TRUE(Master->WykonajPolecenie);
    Master->WykonajPolecenie(kStronaNiweleta, "sxk(2)");
    EXPECT_FLOAT_EQ(sxyObiektN[0], 2.0f);
}

}  // namespace
}  // namespace tarvo2::app
