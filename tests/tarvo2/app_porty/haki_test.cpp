// Hooks that the program installs over a library default which only stood in for it: the
// working file of copied sections reads into the project's working-section buffer, and the
// profile's station band labels the main points of the computed route.
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "../app/folder_programu.h"
#include "tarvo2/app/dialogi.h"
#include "tarvo2/app/formularze.h"
#include "tarvo2/app/master.h"
#include "tarvo2/app/polaczenia.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/ustawienia_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/profile/niweleta_porty.h"
#include "tarvo2/profile/ui/opcje_n_dialog.h"
#include "tarvo2/profile/ui/ustaw_n.h"
#include "tarvo2/project/plik_roboczy.h"
#include "tarvo2/project/projekt.h"
#include "tarvo2/sections/lista_pp.h"

namespace tarvo2::app {
namespace {

class Haki : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        Uruchom(1000, 700);
        fs::create_directories(folder_ / "Robocze");
        az.Dir = (folder_ / "Robocze").string() + "/";
        az.PlikRoboczy = az.Dir + "schowekPP.ppr";
        az.wlacz = false;
    }
    void WpiszPP(const char* tekst)
    {
        Master->E_PoleceniePP->setText(QString::fromUtf8(tekst));
        QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(Master->E_PoleceniePP, &k);
    }
    std::string LiniaPP(int n) const
    {
        return Master->RE_PoleceniaPP->document()->findBlockByNumber(n).text().toStdString();
    }
    // The notes window's confirmation answered with "Kontynuacja"; its text kept.
    void Potwierdz(std::vector<std::string>& tekst)
    {
        QTimer::singleShot(0, [&tekst] {
            auto* n = qobject_cast<TfNotki*>(QApplication::activeModalWidget());
            ASSERT_NE(n, nullptr);
            for (const QString& l : n->Tekst->toPlainText().split('\n'))
                tekst.push_back(l.toStdString());
            n->B_Kontynuacja->click();
        });
    }
};

// "LOTT" takes the terrain of the block at the current station back into the section: the block
// passes through the project's working-section buffer, which the confirmation lists and a new
// project empties again; the section's results are out of date after the paste.
TEST_F(Haki, TheWorkingFileReadsThroughTheProjectsWorkingSection)
{
    Master->PC_Glowny->setCurrentIndex(kStronaPrzekroje);
    QApplication::processEvents();
    listapp::DodajPrzekroj(25.0);
    Master->OdswiezListePrzekrojow();
    ASSERT_EQ(TabelaPP.size(), 1u);
    NrBiezacegoPP = 0;
    TabelaPP[0].Teren.Ilosc = 2;
    TabelaPP[0].Teren.Pkt[1] = {-6.0f, 120.5f, {}};
    TabelaPP[0].Teren.Pkt[2] = {6.0f, 121.25f, {}};
    WpiszPP("ZAPP");
    ASSERT_TRUE(fs::exists(az.Dir + "schowekPP.ppr")) << LiniaPP(0) << " / " << LiniaPP(1);
    ASSERT_DOUBLE_EQ(PrzekrojRoboczy.Pikietaz, -100001.0);

    // the section's terrain lost, then taken back from the file
    TabelaPP[0].Teren.Ilosc = 0;
    wlPP.PrzekrojeObliczone = 1;
    std::vector<std::string> notki;
    Potwierdz(notki);
    WpiszPP("LOTT");
    EXPECT_EQ(LiniaPP(1), "Wczytanie przekroju Pik = 25,00 TEREN.");
    ASSERT_EQ(TabelaPP[0].Teren.Ilosc, 2);
    EXPECT_FLOAT_EQ(TabelaPP[0].Teren.Pkt[2].Rze, 121.25f);
    EXPECT_EQ(wlPP.PrzekrojeObliczone, 0);
    // the block went through the project's buffer, and the confirmation wrote it out
    EXPECT_DOUBLE_EQ(PrzekrojRoboczy.Pikietaz, 25.0);
    EXPECT_EQ(PrzekrojRoboczy.Teren.Ilosc, 2);
    ASSERT_GE(notki.size(), 3u);
    EXPECT_EQ(notki[0], "POTWIERDŹ wczytanie przekroju TEREN .");
    EXPECT_NE(std::find(notki.begin(), notki.end(), " Pik = 25,00"), notki.end());

    // a new project empties the buffer
    port_->AnswerNo();
    Master->Akcja("TB_Nowy")->trigger();
    EXPECT_DOUBLE_EQ(PrzekrojRoboczy.Pikietaz, -100001.0);
    EXPECT_EQ(PrzekrojRoboczy.Teren.Ilosc, 0);
}

// A new project starts without the comment of the project left behind, so that saving it does
// not carry the old comment into the new file.
TEST_F(Haki, ANewProjectStartsWithoutTheOldComment)
{
    projekt::KomentarzProjektu = {"Obwodnica", "etap II"};
    ProjektZmieniony = 0;
    Master->Akcja("TB_Nowy")->trigger();
    EXPECT_TRUE(projekt::KomentarzProjektu.empty());
    const std::string plik = (folder_ / "nowy.tvr").string();
    ASSERT_TRUE(projekt::ZapiszProjekt(plik, false).Ok);
    const std::vector<std::string> l = Linie(plik);
    const auto k = std::find(l.begin(), l.end(), "__________Komentarz");
    ASSERT_NE(k, l.end());
    ASSERT_NE(k + 1, l.end());
    EXPECT_EQ(*(k + 1), "0");
}

TZalomDane Zalom(double e, double n, float r = 0.0f, float a = 0.0f)
{
    TZalomDane z;
    z.WspY = e;
    z.WspX = n;
    z.R = r;
    z.A1 = z.A2 = a;
    z.KopiujNajazd = 1;
    return z;
}

// The station band of the profile sheet carries the main points of the computed route: the
// vertex between two straights (deflection 45 degrees, radius 100) gives its arc start and end,
// with clothoids also the clothoid start and end; the first and the last vertex their chainage.
// Expected chainages from the curve's own formulas: tangent R tan(g/2) for the plain arc, arc
// R g; a clothoid of parameter A is A*A/R long.
TEST_F(Haki, TheProfileStationBandLabelsTheRoutesMainPoints)
{
    const double g = std::numbers::pi / 4.0, R = 100.0, BC = std::hypot(200.0, 200.0);
    const double T = R * std::tan(g / 2.0);
    const double plk = 200.0 - T, klk = plk + R * g;
    for (const float A : {0.0f, 50.0f}) {
        SCOPED_TRACE(A);
        ZalomyDane = {Zalom(0, 0), Zalom(200, 0, static_cast<float>(R), A), Zalom(400, 200)};
        DaneUstawieniaTrasy.LiczbaZalomow = 3;
        DaneUstawieniaTrasy.PikPoczatkowy = 0.0f;
        OblTrasa.ObliczTrase();
        ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);

        std::vector<double> piki = PikietazeGlownychPunktowTrasy();
        if (A == 0.0f) {
            const std::vector<double> oczekiwane{0.0, plk, klk, klk + BC - T};
            ASSERT_EQ(piki.size(), oczekiwane.size());
            for (size_t i = 0; i < piki.size(); ++i)
                EXPECT_NEAR(piki[i], oczekiwane[i], 2e-3) << i;
        } else {
            // start, PK1, PLK, KLK, KK2, end: the clothoids are A*A/R long (A as the route's
            // criteria left it)
            ASSERT_EQ(piki.size(), 6u);
            const double a1 = ZalomyTrasy[1].Klotoida1.A, a2 = ZalomyTrasy[1].Klotoida2.A;
            EXPECT_GE(a1, 50.0);
            EXPECT_NEAR(piki[2] - piki[1], a1 * a1 / R, 2e-3);
            EXPECT_NEAR(piki[4] - piki[3], a2 * a2 / R, 2e-3);
            EXPECT_LT(piki[1], 200.0);
            EXPECT_GT(piki[4], 200.0);
        }

        // the profile sheet redrawn: each chainage stands on the band at its sheet x with its
        // metres within the hectometre
        WierszeNiwelety = {{"0", "100", "", "0"}, {"600", "103", "", "0"}};
        wlNiw.Liczba = 2;
        wlNiw.Zmieniona = true;
        Master->PC_Glowny->setCurrentIndex(kStronaNiweleta);
        Master->Przerysuj(kStronaNiweleta);
        QApplication::processEvents();
        for (double s : piki) {
            const float x = static_cast<float>(Porty().PikNaX(s));
            const float m = static_cast<float>(s - 100.0 * std::floor(s / 100.0));
            const bool jest = std::any_of(EtykietyPikietazyN.begin(), EtykietyPikietazyN.end(),
                                          [&](const EtykietaWartosci& e) {
                                              return std::fabs(e.x - x) < 1e-3f &&
                                                     std::fabs(e.Wartosc - m) < 1e-3f;
                                          });
            EXPECT_TRUE(jest) << "no label at chainage " << s;
        }
    }

    // a project read computes its route after its profiles: the band has the route's points at
    // once
    const std::vector<double> piki = PikietazeGlownychPunktowTrasy();
    const std::string plik = (folder_ / "trasa.tvr").string();
    ASSERT_TRUE(projekt::ZapiszProjekt(plik, false).Ok);
    ProjektZmieniony = 0;
    Master->Akcja("TB_Nowy")->trigger();
    ASSERT_TRUE(ZalomyDane.empty());
    port_->AnswerFile(plik);
    ProjektZmieniony = 0;
    Master->Akcja("TB_Otworz")->trigger();
    ASSERT_EQ(ZalomyDane.size(), 3u);
    ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
    ASSERT_EQ(piki.size(), 6u);
    for (double s : {piki[1], piki[2], piki[3], piki[4]}) {
        const float x = static_cast<float>(Porty().PikNaX(s));
        EXPECT_TRUE(std::any_of(EtykietyPikietazyN.begin(), EtykietyPikietazyN.end(),
                                [&](const EtykietaWartosci& e) { return std::fabs(e.x - x) < 1e-3f; }))
            << "no label at chainage " << s << " after the read";
    }

    // a route that fails its checks gives no labels
    DaneUstawieniaTrasy.TrasaPoprawna = 0;
    EXPECT_TRUE(PikietazeGlownychPunktowTrasy().empty());
}

// The profile's display options redraw the profile page each time "Przerys" applies them, opened
// from the tool button or from "Opcje wyświetlania Niweleta" of the print settings.
TEST_F(Haki, TheProfileDisplayOptionsRedrawTheProfileWhenApplied)
{
    int przerysowania = 0;
    const auto przerysuj = Master->PrzerysujNiwelete;
    Master->PrzerysujNiwelete = [&] {
        ++przerysowania;
        if (przerysuj)
            przerysuj();
    };
    // in the dialog: "Przerys" redraws the page behind it, the dialog stays open
    auto przerys = [&przerysowania](bool& otwarte, int& wDialogu) {
        auto* d = qobject_cast<TOpcjeN*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        const int przed = przerysowania;
        d->B_Przerys->click();
        wDialogu = przerysowania - przed;
        otwarte = d->isVisible();
        d->reject();
    };

    bool otwarte = false;
    int wDialogu = 0;
    QTimer::singleShot(0, [&] { przerys(otwarte, wDialogu); });
    Master->Akcja("TB_OpcjeWysN")->trigger();
    EXPECT_EQ(wDialogu, 1);
    EXPECT_TRUE(otwarte);

    otwarte = false;
    wDialogu = 0;
    bool zUstawien = false;
    QTimer::singleShot(0, [&] {
        auto* u = qobject_cast<TUstawN*>(QApplication::activeModalWidget());
        ASSERT_NE(u, nullptr);
        QTimer::singleShot(0, [&] {
            zUstawien = qobject_cast<TOpcjeN*>(QApplication::activeModalWidget()) != nullptr;
            przerys(otwarte, wDialogu);
        });
        u->UstawieniaN->click();
        u->reject();
    });
    PokazUstawieniaDrukuN(*Master);
    EXPECT_TRUE(zUstawien);
    EXPECT_EQ(wDialogu, 1);
    Master->PrzerysujNiwelete = przerysuj;
}

}  // namespace
}  // namespace tarvo2::app
