// The route designed as a new user does it: the route table opened from the "Plan" menu, the
// vertices typed into its grid, "Przerys" computes the route and the plan shows it; a route
// whose curve does not fit lists its messages instead.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "common/platform/dialogs.h"
#include "common/platform/qt/string_grid.h"
#include "tarvo2/app/dialogi.h"
#include "tarvo2/app/formularze.h"
#include "tarvo2/app/master.h"
#include "tarvo2/app/polaczenia.h"
#include "tarvo2/core/plan_stan.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/route/plan_polaczenia.h"
#include "tarvo2/route/ui/skarpy_forma.h"
#include "tarvo2/route/ui/trasa_forma.h"
#include "../app/folder_programu.h"
#include "../app/klawisze.h"

namespace tarvo2::app {
namespace {

namespace fs = std::filesystem;

class MenuPlanu : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        Uruchom(1000, 700);
    }
    // The item of a menu of the menu bar by their captions, as a user finds it.
    static QAction* Pozycja(const QString& menu, const QString& pozycja)
    {
        for (QAction* m : Master->menuBar()->actions())
            if (m->text() == menu && m->menu())
                for (QAction* a : m->menu()->actions())
                    if (a->text() == pozycja)
                        return a;
        return nullptr;
    }
    static void Wpisz(plat::StringGrid* g, int kol, int wiersz, const char* tekst)
    {
        g->SetCol(kol);
        g->SetRow(wiersz);
        g->item(wiersz, kol)->setText(QString::fromUtf8(tekst));
    }
    // Opens the route table from the plan menu, types the vertices (E, N, R, A1, A2 per row),
    // clicks "Przerys", then runs `poPrzerysie` and closes the table.
    void WpiszTrase(const std::vector<std::vector<const char*>>& wiersze,
                    const std::function<void()>& poPrzerysie = {})
    {
        Master->PC_Glowny->setCurrentIndex(kStronaPlan);
        QAction* a = Pozycja(QStringLiteral("Plan"), QStringLiteral("Definiowanie trasy"));
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isEnabled());
        bool otwarta = false;
        QTimer::singleShot(0, [&] {
            auto* f = qobject_cast<TfTrasa*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            otwarta = true;
            for (size_t w = 0; w < wiersze.size(); ++w)
                for (size_t k = 0; k < wiersze[w].size(); ++k)
                    if (wiersze[w][k][0] != '\0')
                        Wpisz(f->SG_Wsp, static_cast<int>(k) + 2, static_cast<int>(w) + 1, wiersze[w][k]);
            if (poPrzerysie)
                QTimer::singleShot(0, poPrzerysie);
            f->B_Przerys->click();
            f->B_Zamknij->click();
            if (f->isVisible())
                f->reject();
        });
        a->trigger();
        ASSERT_TRUE(otwarta);
    }

};

TEST_F(MenuPlanu, RouteTypedInTheTableOpenedFromThePlanMenuIsComputedAndDrawn)
{
    // a right-angle turn: 300 m east... north, an arc of 150 m with clothoids of 80
    WpiszTrase({{"5000", "3000"}, {"5000", "3300", "150", "80", "80"}, {"5300", "3300"}});
    ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
    ASSERT_EQ(DaneUstawieniaTrasy.LiczbaZalomow, 3);
    // two tangents of 300 m shortened by the curve: the route is shorter than 600 m and longer
    // than the chord between its ends (300 * sqrt 2)
    EXPECT_LT(DaneUstawieniaTrasy.PikKoncowy, 600.0);
    EXPECT_GT(DaneUstawieniaTrasy.PikKoncowy, 424.3);
    // the plan shows it after zoom all ("Wszystko")
    Master->Akcja("TB_Wszystko")->trigger();
    int trasa = 0;
    const plat::Bitmap b = Master->BitmapaT().ToBitmap();
    for (plat::TColor c : b.Pixels())
        if (c == kTrasa.kKlotki || c == kTrasa.kLuki || c == kTrasa.kProste)
            ++trasa;
    EXPECT_GT(trasa, 50);
}

TEST_F(MenuPlanu, RouteWhoseCurveDoesNotFitListsItsMessagesOnPrzerys)
{
    bool lista = false;
    std::vector<std::string> linie;
    WpiszTrase({{"0", "0"}, {"0", "50", "5000"}, {"50", "50"}}, [&] {
        lista = Opis->isVisible();
        linie = Opis->Linie();
        Opis->done(mrOk);
    });
    EXPECT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 0);
    EXPECT_TRUE(lista);
    EXPECT_FALSE(linie.empty());
}

TEST_F(MenuPlanu, SlopesItemAndButtonOpenTheSlopeFormWhoseSlopeIsDrawnOnThePlan)
{
    WpiszTrase({{"5000", "3000"}, {"5300", "3000"}});
    ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
    QAction* a = Pozycja(QStringLiteral("Plan"), QStringLiteral("Skarpy"));
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->isEnabled());
    ASSERT_TRUE(Master->Akcja("TB_TrasaSkarpy")->isEnabled());
    bool otwarta = false;
    QTimer::singleShot(0, [&] {
        auto* f = qobject_cast<TfSkarpy*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        otwarta = true;
        f->E_NazwaSkarpy->setText(QStringLiteral("lewa"));
        f->CB_PikStart->setEditText(QStringLiteral("50"));
        f->CB_PikKoniec->setEditText(QStringLiteral("250"));
        f->CB_OdlSkarpaP->setEditText(QStringLiteral("-6"));
        f->CB_OdlSkarpaK->setEditText(QStringLiteral("-6"));
        f->CB_SzerSkarpaP->setEditText(QStringLiteral("-3"));
        f->CB_SzerSkarpaK->setEditText(QStringLiteral("-3"));
        f->CB_RysSkarpy->click();
        f->B_DodajSkarpe->click();
        f->B_Powrot->click();
    });
    a->trigger();
    ASSERT_TRUE(otwarta);
    ASSERT_EQ(SkarpyT.size(), 1u);
    EXPECT_TRUE(kTrasa.rSkarpy);
    ASSERT_FALSE(KreskiSkarp.empty());
    // left of the straight route, between 6 and 9 m from its axis (signed by the cross product
    // with the direction of travel)
    const TPunktXY p0 = OblTrasa.PunktTrasyNaPik(0);
    const TPunktXY p1 = OblTrasa.PunktTrasyNaPik(DaneUstawieniaTrasy.PikKoncowy);
    const double dl = std::hypot(p1.x - p0.x, p1.y - p0.y);
    auto lewo = [&](double x, double y) {
        return ((p1.x - p0.x) * (y - p0.y) - (p1.y - p0.y) * (x - p0.x)) / dl;
    };
    for (const KreskaSkarpy& k : KreskiSkarp) {
        EXPECT_GE(std::min(lewo(k.x1, k.y1), lewo(k.x2, k.y2)), 6.0 - 1e-3);
        EXPECT_LE(std::max(lewo(k.x1, k.y1), lewo(k.x2, k.y2)), 9.0 + 1e-3);
    }
    // the route computation rebuilds them while the slope layer is on
    KreskiSkarp.clear();
    DaneUstawieniaTrasy.TrasaAktualna = 0;
    Master->Akcja("TB_Wszystko")->trigger();
    EXPECT_FALSE(KreskiSkarp.empty());

    // the tool button opens the same form
    bool przycisk = false;
    QTimer::singleShot(0, [&] {
        auto* f = qobject_cast<TfSkarpy*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        przycisk = f->LB_ListaSkarp->count() == 1;
        f->B_Powrot->click();
    });
    Master->Akcja("TB_TrasaSkarpy")->trigger();
    EXPECT_TRUE(przycisk);
}

// Without a valid route (a new project, then a route whose curve does not fit) the menu item
// and the tool button only say why: the slope form stays closed and the slope preview is off;
// the plan's command "SKAPY" still opens the form.
TEST_F(MenuPlanu, SlopesItemAndButtonWithoutAValidRouteSayWhyAndOpenNoForm)
{
    const std::string powod = "Do generowania skarp niezbędna jest prawidłowo opisana trasa!";
    QAction* a = Pozycja(QStringLiteral("Plan"), QStringLiteral("Skarpy"));
    ASSERT_NE(a, nullptr);
    auto sprobuj = [&](QAction* akcja) {
        bool otwarta = false;
        kTrasa.PodgladSkarp = true;
        // a form that opened anyway is closed again, so that the test goes on
        QTimer::singleShot(0, [&] {
            if (auto* f = qobject_cast<TfSkarpy*>(QApplication::activeModalWidget())) {
                otwarta = true;
                f->reject();
            }
        });
        const size_t przed = port_->Messages().size();
        akcja->trigger();
        QApplication::processEvents();
        const std::vector<std::string> m = port_->Messages();
        EXPECT_FALSE(otwarta);
        EXPECT_FALSE(kTrasa.PodgladSkarp);
        ASSERT_EQ(m.size(), przed + 1);
        EXPECT_EQ(m.back(), powod);
    };
    ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 0);
    Master->PC_Glowny->setCurrentIndex(kStronaPlan);
    QApplication::processEvents();
    ASSERT_TRUE(a->isEnabled());
    ASSERT_TRUE(Master->Akcja("TB_TrasaSkarpy")->isEnabled());
    sprobuj(a);
    sprobuj(Master->Akcja("TB_TrasaSkarpy"));
    // a route typed but not valid (the arc does not fit between the tangents)
    WpiszTrase({{"0", "0"}, {"0", "50", "5000"}, {"50", "50"}}, [] { Opis->done(mrOk); });
    ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 0);
    sprobuj(a);
    EXPECT_TRUE(SkarpyT.empty());
    // the plan's command opens the form whatever the route
    bool polecenie = false;
    QTimer::singleShot(0, [&] {
        if (auto* f = qobject_cast<TfSkarpy*>(QApplication::activeModalWidget())) {
            polecenie = true;
            f->reject();
        }
    });
    ASSERT_TRUE(static_cast<bool>(PolaczeniaEkranuT.Skarpy));
    PolaczeniaEkranuT.Skarpy();
    EXPECT_TRUE(polecenie);
}

TEST_F(MenuPlanu, CommandWordTbOpensTheRouteTableAsTheMenuItemDoes)
{
    // what a user sees of the path: the grid in the font of the program settings, the slope
    // preview switched off, the form's messages in the plan pane
    Master->Ustawienia.hFontGlobal = 17;
    struct Stan {
        bool otwarta = false;
        int czcionka = 0;
        bool komunikaty = false;
        bool podglad = true;
    };
    auto otworz = [](const std::function<void()>& jak) {
        Stan s;
        kTrasa.PodgladSkarp = true;
        QTimer::singleShot(0, [&] {
            auto* f = qobject_cast<TfTrasa*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            s.otwarta = true;
            s.czcionka = f->SG_Wsp->font().pixelSize();
            s.komunikaty = static_cast<bool>(f->KomunikatPlanu);
            s.podglad = kTrasa.PodgladSkarp;
            f->reject();
        });
        jak();
        return s;
    };
    Master->PC_Glowny->setCurrentIndex(kStronaPlan);
    const Stan menu = otworz([] {
        QAction* a = Pozycja(QStringLiteral("Plan"), QStringLiteral("Definiowanie trasy"));
        ASSERT_NE(a, nullptr);
        a->trigger();
    });
    const Stan slowo = otworz([] {
        Master->E_PolecenieT->setText(QStringLiteral("TB"));
        test::Klawisz(Master->E_PolecenieT, Qt::Key_Return);
    });
    for (const Stan* s : {&menu, &slowo}) {
        EXPECT_TRUE(s->otwarta);
        EXPECT_EQ(s->czcionka, 17);
        EXPECT_TRUE(s->komunikaty);
        EXPECT_FALSE(s->podglad);
    }
}

}  // namespace
}  // namespace tarvo2::app
