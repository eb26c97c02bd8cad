// The working file of copied sections typed on the cross-section page, and the timed backup
// written by the redraws of the three views, in the whole program.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "common/text/cp1250.h"
#include "common/text/datetime.h"
#include "tarvo2/app/dialogi.h"
#include "tarvo2/app/formularze.h"
#include "tarvo2/app/panel_obiektu.h"
#include "tarvo2/project/szablony.h"
#include "tarvo2/app/master.h"
#include "tarvo2/app/polaczenia.h"
#include "common/platform/dialogs.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/ustawienia_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/sections/lista_pp.h"
#include "../app/folder_programu.h"

namespace tarvo2::app {
namespace {

namespace fs = std::filesystem;

// Runs the whole program on a temporary folder with a Robocze subfolder, where both the working
// file of sections and the timed backup are written. The settings in az are shared by all tests of
// the process, so the backup is kept off except in the test that needs it. Words go in on the
// section page, and confirmations are answered by a timer queued before the word that opens the
// window.
class PlikiRobocze : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        fs::create_directories(folder_ / "Robocze");
        Uruchom(1000, 700, Pytania::Okna);
        // The slash at the end is needed, because file names are appended to Dir as they are.
        az.Dir = (folder_ / "Robocze").string() + "/";
        az.PlikRoboczy = az.Dir + "schowekPP.ppr";
        az.wlacz = false;
    }
    void TearDown() override
    {
        // Turned off before the base class takes the program down, so the setting does not pass to
        // the next test.
        az.wlacz = false;
        ProgramTest::TearDown();
    }
    void Wpisz(const QString& tekst) { WpiszPolecenie(Master->E_PoleceniePP, tekst); }
    std::string Linia(int n) const { return LiniaPola(Master->RE_PoleceniaPP, n); }
    // Answers the notes window's confirmation with "Kontynuacja" (or "Zamknij").
    void OdpowiedzNotkom(bool tak)
    {
        // Serves one window, so it is called again before each word that asks. The answer is
        // captured by value because the lambda runs after this function has returned.
        QTimer::singleShot(0, [tak] {
            auto* n = qobject_cast<TfNotki*>(QApplication::activeModalWidget());
            ASSERT_NE(n, nullptr);
            (tak ? n->B_Kontynuacja : n->B_Zamknij)->click();
        });
    }
};

TEST_F(PlikiRobocze, SectionsWrittenToTheWorkingFileComeBackAfterConfirmation)
{
    Master->PC_Glowny->setCurrentIndex(kStronaPrzekroje);
    QApplication::processEvents();
    // the page takes no command before the first section
    Wpisz("ZAPPALL");
    EXPECT_EQ(Linia(0), "BRAK PRZEKROJÓW!");
    listapp::DodajPrzekroj(0.0);
    Master->OdswiezListePrzekrojow();
    Wpisz("DPP(20)");
    ASSERT_EQ(TabelaPP.size(), 2u) << Linia(0) << " / " << Linia(1);
    // Terrain points are numbered from 1: Ilosc = 2 means Pkt[1] and Pkt[2] are in use.
    TabelaPP[1].Teren.Ilosc = 2;
    TabelaPP[1].Teren.Pkt[1] = {-5.0f, 100.0f, {}};
    TabelaPP[1].Teren.Pkt[2] = {5.0f, 101.0f, {}};
    Wpisz("zappall");
    EXPECT_EQ(Linia(1), "Zapisano  pik. 0,00 - 20,00  2szt. do " + az.Dir + "schowekPP.ppr");
    ASSERT_TRUE(fs::exists(az.Dir + "schowekPP.ppr"));

    // Leaves only the section at 0 in memory, so the one at 20 can come back only from the file.
    Wpisz("UPP(20)");
    ASSERT_EQ(TabelaPP.size(), 1u);
    OdpowiedzNotkom(false);
    Wpisz("LOAA(0,20)");
    EXPECT_EQ(Linia(1), "Anulowano wczytanie przekrojów!");
    EXPECT_EQ(TabelaPP.size(), 1u);
    OdpowiedzNotkom(true);
    Wpisz("LOAA(0,20)");
    EXPECT_EQ(Linia(1), "Wczytanie przekrojów 2szt. TEREN PROJ..");
    // The file holds sections at 0 and 20 and memory already has 0; the result is two, not three,
    // so the loaded section replaces the one at the same station.
    ASSERT_EQ(TabelaPP.size(), 2u);
    EXPECT_FLOAT_EQ(TabelaPP[1].Teren.Pkt[2].Rze, 101.0f);
    EXPECT_EQ(Master->CB_nrPP->count(), 2);

    // other words still reach the page's interpreter
    Wpisz("xyz123");
    EXPECT_EQ(Linia(1), "Nieznane polecenie");
}

TEST_F(PlikiRobocze, EachViewsRedrawWritesTheBackupOnceTheIntervalHasPassed)
{
    az.wlacz = true;
    // Ten minutes as a fraction of a day, which has 1440 minutes.
    az.dtime = 10.0 / 1440.0;
    const char* kopia = "Nowy_backup.tvr";
    for (int strona : {kStronaPlan, kStronaNiweleta, kStronaPrzekroje}) {
        SCOPED_TRACE(strona);
        // Removes the backup left by the previous page, so each view has to write its own.
        fs::remove(az.Dir + kopia);
        Master->PC_Glowny->setCurrentIndex(strona);
        QApplication::processEvents();
        // within the interval: nothing
        az.DataOstatniegoZapisu = txt::Date();
        az.CzasOstatniegoZapisu = txt::Time();
        Master->Przerysuj(strona);
        EXPECT_FALSE(fs::exists(az.Dir + kopia));
        // the interval has passed since the last backup
        az.CzasOstatniegoZapisu = -1;
        ProjektZmieniony = 1;
        Master->Przerysuj(strona);
        EXPECT_TRUE(fs::exists(az.Dir + kopia));
        // A backup is not a save: the project stays marked as changed and the title does not take
        // the backup's name.
        EXPECT_EQ(ProjektZmieniony, 1);
        EXPECT_EQ(Master->windowTitle().toStdString(), "..");
    }
}

TEST_F(PlikiRobocze, AnOlderFileOpenedFromTheMenuShowsItsProfileAndSections)
{
    const std::string plik = (folder_ / "stary.niw").string();
    {
        // The inner block closes the stream, so the file is complete on disk before the program
        // reads it.
        std::ofstream f(plik, std::ios::binary);
        // The old format is in code page 1250. A vertex takes four lines: description, station,
        // level, radius. "Niweleta" and "Teren" give a true count (3 and 2), but the PP parts give
        // the last index: "1" is followed by stations 0 and 100, thus two sections, each with two
        // terrain points.
        f << txt::Utf8ToCp1250(
            "Niweleta\n3\na\n0\n100\n0\nb\n100\n102\n0\nc\n200\n101\n0\n"
             "Teren\n2\n0\n99\n200\n100\n"
             "PPPikietaże\n1\n0\n100\n"
             "PPTeren\n1\n1\n-10\n99\n0H\n10\n99\n0H\n1\n-10\n100\n0H\n10\n100\n0H\n");
    }
    plat::ScriptedQuestionPort port;
    plat::QuestionPortGuard g(port);
    port.AnswerFile(plik);
    ASSERT_TRUE(Master->Akcja("M_OdczytTarvo1")->isEnabled());
    Master->Akcja("M_OdczytTarvo1")->trigger();
    // The file name is the one question asked, so no error or confirmation appeared.
    EXPECT_EQ(port.Asked().size(), 1u) << port.Asked().back().text;
    EXPECT_EQ(Master->windowTitle().toStdString(), plik);
    ASSERT_EQ(WierszeNiwelety.size(), 3u);
    EXPECT_TRUE(wlNiw.Poprawna);
    ASSERT_EQ(TabelaPP.size(), 2u);
    EXPECT_EQ(TabelaPP[1].Teren.Ilosc, 2);
    const QPlainTextEdit* pane = Master->PanelKomunikatow(Master->PC_Glowny->currentIndex());
    EXPECT_EQ(pane->document()->findBlockByNumber(0).text().toStdString(), "Gotowy.");
    Master->PC_Glowny->setCurrentIndex(kStronaPrzekroje);
    QApplication::processEvents();
    EXPECT_EQ(Master->CB_nrPP->count(), 2);
}

TEST_F(PlikiRobocze, TheObjectPanelOffersTheKindsTemplatesMostUsedFirst)
{
    // For a grating the list takes kinds "K" and blank, ordered by the counter: dowolny 5, kratka
    // gęsta 3, kratka rzadka 1. The culvert is left out although its 9 is the highest.
    projekt::Szablony = {{"K", "kratka rzadka", 1}, {" ", "dowolny", 5}, {"P", "przepust", 9},
                         {"K", "kratka gęsta", 3}};
    WierszeNiwelety = {{"0", "100", "", "0"}, {"200", "104", "", "0"}};
    wlNiw.Liczba = 2;
    wlNiw.Zmieniona = true;
    Master->PC_Glowny->setCurrentIndex(kStronaNiweleta);
    QApplication::processEvents();
    Master->E_Polecenie->setText(QStringLiteral("dk"));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(Master->E_Polecenie, &press);
    auto* panel = Master->findChild<PanelObiektuN*>("P_Edit");
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->CB_Typ->currentText(), QStringLiteral("Kratka"));
    // Asks about visibility relative to the panel, so the state of the windows above it does not
    // matter.
    ASSERT_TRUE(panel->LB_Szab->isVisibleTo(panel));
    ASSERT_EQ(panel->LB_Szab->count(), 3);
    EXPECT_EQ(panel->LB_Szab->item(0)->text(), QStringLiteral("dowolny"));
    EXPECT_EQ(panel->LB_Szab->item(1)->text(), QString::fromUtf8("kratka gęsta"));
    // Row 2 of the sorted list is the first entry of Szablony, so the row has to be mapped back to
    // its source.
    panel->LB_SzabClick(2);
    bool opis = false;
    for (int r = 0; r < panel->SG_Dane->rowCount(); ++r)
        if (panel->SG_Dane->item(r, 0)->text() == QStringLiteral("Opis")) {
            EXPECT_EQ(panel->SG_Dane->item(r, 1)->text(), QStringLiteral("kratka rzadka"));
            // Without this flag the test would also pass if no row were labelled "Opis".
            opis = true;
        }
    EXPECT_TRUE(opis);
    // Choosing the template raised its counter from 1 to 2.
    EXPECT_EQ(projekt::Szablony[0].Wsk, 2);
}

}  // namespace
}  // namespace tarvo2::app
