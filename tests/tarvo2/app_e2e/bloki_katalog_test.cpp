// Blocks and the catalogue editor in the program: a block chosen from a block file in the profile's
// object panel stands on the terrain line with an undo step; NAW opens the catalogue editor.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "common/platform/dialogs.h"
#include "tarvo2/app/formularze.h"
#include "tarvo2/app/master.h"
#include "tarvo2/app/panel_obiektu.h"
#include "tarvo2/app/polaczenia.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/projekt_dodatki_stan.h"
#include "tarvo2/core/ustawienia_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/profile/undo_redo.h"
#include "tarvo2/dxf/bloki.h"
#include "../app/folder_programu.h"

namespace tarvo2::app {
namespace {

namespace fs = std::filesystem;

// Runs the program with its main window and drives it by command words, grid cells and button
// clicks, then checks the global block lists and the scripted question port. The fixture starts
// the program and shows a test profile before a test's own steps. File dialogs take answers queued
// on the port beforehand; modal forms are handled by a zero-delay timer queued before the command,
// because the command does not return while the form is open.
void Ustaw(PanelObiektuN* p, const char* podpis, const char* v)
{
    // Rows are matched by the caption in column 0; an unknown caption changes nothing. The table
    // takes ownership of the new item.
    for (int r = 0; r < p->SG_Dane->rowCount(); ++r)
        if (p->SG_Dane->item(r, 0) && p->SG_Dane->item(r, 0)->text() == QString::fromUtf8(podpis))
            p->SG_Dane->setItem(r, 1, new QTableWidgetItem(QString::fromUtf8(v)));
}

class BlokiIKatalog : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        Uruchom(1000, 700);
        PokazNiweleteTestowa();
    }
    void TearDown() override
    {
        ProgramTest::TearDown();
        // The path is global and outlives the window, so the next test starts without a block
        // file.
        az.PlikBlokN.clear();
    }
    void Wpisz(const QString& tekst) { WpiszPolecenie(Master->E_Polecenie, tekst); }
};

TEST_F(BlokiIKatalog, ABlockFromTheFileStandsOnTheTerrainLine)
{
    Wpisz("dbl");
    auto* panel = Master->findChild<PanelObiektuN*>("P_Edit");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->CB_Typ->currentText(), QStringLiteral("Blok"));
    ASSERT_TRUE(panel->I_WskazPlik->isVisible());
    // without a name the panel refuses
    Ustaw(panel, "Pik.", "100");
    Ustaw(panel, "Rze.", "t");
    panel->I_Wstaw->click();
    EXPECT_TRUE(BlokiN.empty());
    // The answer is queued first because the click itself asks for the file.
    port_->AnswerFile(std::string(DROGI_FIXTURES) + "/dxf/bloki.blk");
    panel->I_WskazPlik->click();
    ASSERT_EQ(panel->LB_Szab->count(), 3);
    panel->LB_SzabClick(0);
    EXPECT_EQ(panel->L_NazwaBloku->text(), QString::fromUtf8("Strzałka"));
    // Typed again so that the second attempt does not depend on what the refused one left in the
    // grid.
    Ustaw(panel, "Pik.", "100");
    Ustaw(panel, "Rze.", "t");
    panel->I_Wstaw->click();
    ASSERT_EQ(BlokiN.size(), 1u);
    EXPECT_EQ(BlokiN[0].Rodzaj, 'T');
    EXPECT_FALSE(BlokiN[0].Przebieg);  // "N/P" P: the early pass
    // Of the three blocks in the file, just the placed one has its definition stored.
    EXPECT_EQ(bloki::NazwyBlokowTekstu(DefinicjeBlokowN), std::vector<std::string>{"Strzałka"});
    // the recompute puts it on the terrain line
    wlNiw.Zmieniona = true;
    Master->Przerysuj(kStronaNiweleta);
    // 99.5 was never typed: it is the terrain height at station 100, requested by "t".
    EXPECT_NEAR(BlokiN[0].Rzedna, 99.5, 1e-4);
    ASSERT_TRUE(NUndoRedo.Cofnij());
    EXPECT_TRUE(BlokiN.empty());
    const auto m = port_->Messages();
    ASSERT_FALSE(m.empty());
    EXPECT_EQ(m.front(), "Brak nazwy bloku!");
}

TEST_F(BlokiIKatalog, NawOpensTheCatalogueEditor)
{
    QString otwarte;
    // Fires inside the form's own event loop; without the close the command below would not
    // return.
    QTimer::singleShot(0, [&otwarte] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            otwarte = w->objectName();
            w->close();
        }
    });
    Wpisz("naw");
    EXPECT_EQ(otwarte, QStringLiteral("fNaw"));
}

}  // namespace
}  // namespace tarvo2::app

#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/sections/polecenia_pp.h"
#include "tarvo2/sections/ui/wstaw_blok_pp.h"

namespace tarvo2::app {
namespace {

TEST_F(BlokiIKatalog, DblOpensTheBlockDialogThatPlacesABlockOnTheCurrentSection)
{
    DanePrzekroju p;
    p.Pikietaz = 50.0;
    TabelaPP = {p};
    IloscPP = 1;
    NrBiezacegoPP = 0;
    // Set beforehand so that the dialog has blocks to list without asking for a file.
    az.PlikBlokPP = std::string(DROGI_FIXTURES) + "/dxf/bloki.blk";
    bool widziany = false;
    QTimer::singleShot(0, [&widziany] {
        auto* d = qobject_cast<TWstawBlokPP*>(QApplication::activeModalWidget());
        if (!d)
            return;
        widziany = true;
        const auto l = d->LB_NazwaBloku->findItems(QString::fromUtf8("Strzałka"), Qt::MatchExactly);
        if (!l.isEmpty())
            d->LB_NazwaBloku->setCurrentItem(l.front());
        d->E_Odc->setText("1,5");
        d->E_Rze->setText("100");
        // This click must also end the dialog, as nothing else here closes it.
        d->B_DZBlok->click();
    });
    // Goes straight to the section commands; the same word typed through Wpisz opens the profile's
    // panel.
    poleceniapp::WykonajPolecenie("dbl");
    EXPECT_TRUE(widziany);
    ASSERT_EQ(BlokiPP.size(), 1u);
    EXPECT_EQ(BlokiPP[0].Nazwa, "Strzałka");
    EXPECT_EQ(BlokiPP[0].NrPrzekroju, 0);
    EXPECT_FLOAT_EQ(static_cast<float>(BlokiPP[0].Odcieta), 1.5f);
    EXPECT_DOUBLE_EQ(BlokiPP[0].ZasiegP, 10.0);
    // TearDown clears the profile's path, not this one.
    az.PlikBlokPP.clear();
}

}  // namespace
}  // namespace tarvo2::app
