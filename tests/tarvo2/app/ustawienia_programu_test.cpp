// The program settings dialog driven through its controls: the values reach the running program
// at once, survive the settings file written at exit, and the templates go back to their file.
#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include <fstream>

#include "common/text/cp1250.h"
#include "tarvo2/app/dialogi.h"
#include "tarvo2/app/formularze.h"
#include "tarvo2/app/polaczenia.h"
#include "tarvo2/app/ustawienia_programu.h"
#include "tarvo2/core/ustawienia_stan.h"
#include "tarvo2/project/szablony.h"
#include "folder_programu.h"
#include "klawisze.h"

namespace tarvo2::app {
namespace {

// Fixture that runs the settings dialog against a program folder holding a two-entry template
// file. Each test queues its steps on a zero timer and then triggers the menu action: the trigger
// blocks in the dialog's modal loop, so the timer fires inside that loop and has to close the
// dialog for the test to go on. Releasing the forms stands for leaving the program, and creating
// and connecting them again stands for the next start.
class UstawieniaProgramuTest : public FolderProgramuTest {
protected:
    void SetUp() override
    {
        FolderProgramuTest::SetUp();
        // The template file has to be in place before the forms are created and connected, since
        // the tests expect its two entries from the start. The blank after "przepust" and the
        // blank type of the second entry are there to be preserved.
        fs::create_directories(folder_ / "Przyklady");
        std::ofstream(folder_ / "Przyklady" / "Tarvo.sbl", std::ios::binary)
            << "3;K;przepust \r\n1; ;dowolny\r\n";
        UtworzFormularze(Folder(), {});
        plat::SetQuestionPort(&*port_);
        Master->ZapytajDrukarke = [](double&, double&) { return false; };
        PolaczPodsystemy(*Master);
    }
    void TearDown() override
    {
        // A test releases and recreates the forms itself, so a failed assertion in between can end
        // it with no forms left to release.
        if (Master)
            ZwolnijFormularze();
        FolderProgramuTest::TearDown();
    }
};

TEST_F(UstawieniaProgramuTest, ValuesActAtOnceAndSurviveTheSettingsFile)
{
    ASSERT_TRUE(Master->Akcja("M_UstawieniaProgramu")->isEnabled());
    ASSERT_EQ(projekt::Szablony.size(), 2u);
    // An ASSERT inside the lambda leaves only the lambda, so this flag lets the test body notice
    // that the dialog never came up.
    bool pokazany = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<TfUProgramu*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        pokazany = true;
        // Grid columns are type, text, number, while a line of the file is number, type, text.
        EXPECT_EQ(d->SG_Szablony->Cells(2, 1), "przepust ");
        EXPECT_EQ(d->SG_Szablony->RowCount(), 111);
        d->CB_AutoZapisInterwal->setCurrentText(QStringLiteral("90"));
        // The interval is held as a fraction of a day: 90 minutes are 1.5 h, and 1.5 / 24 =
        // 0.0625.
        EXPECT_DOUBLE_EQ(az.dtime, 1.5 / 24.0);
        // Text that is no number gives 10 minutes, whereas a number below the range, as -5 next,
        // is raised to 1 minute.
        d->CB_AutoZapisInterwal->setCurrentText(QStringLiteral("abc"));
        EXPECT_DOUBLE_EQ(az.dtime, 10.0 / 1440.0);
        d->CB_AutoZapisInterwal->setCurrentText(QStringLiteral("-5"));
        EXPECT_DOUBLE_EQ(az.dtime, 1.0 / 1440.0);
        d->CB_AutoZapisInterwal->setCurrentText(QStringLiteral("15"));
        // a working folder chosen in the folder dialog gets its separator
        port_->AnswerFolder((folder_ / "praca").string());
        d->B_WskazKatalog->click();
        EXPECT_EQ(az.Dir, (folder_ / "praca").string() + "/");
        EXPECT_EQ(az.PlikRoboczy, az.Dir + "schowekPP.ppr");
        d->CB_AutoZapis->setChecked(true);
        d->RB_NazwyReczne->setChecked(true);
        d->E_NazT->setText(QStringLiteral("_PLAN"));
        // a template typed with a lower-case type between blanks
        d->SG_Szablony->SetCells(1, 3, " k ");
        d->SG_Szablony->SetCells(2, 3, "studnia");
        d->SG_Szablony->SetCells(3, 3, "2");
        // "Wstaw wiersz" at row 1 moves the rows down
        d->SG_Szablony->SetRow(1);
        d->B_WstawWiersz->click();
        EXPECT_EQ(d->SG_Szablony->Cells(2, 2), "przepust ");
        d->B_Zamknij->click();
    });
    Master->Akcja("M_UstawieniaProgramu")->trigger();
    ASSERT_TRUE(pokazany);
    EXPECT_TRUE(az.wlacz);
    EXPECT_EQ(wldxf.NazwyDomyslne, 0);
    EXPECT_EQ(wldxf.NazT, "_PLAN");
    ASSERT_EQ(projekt::Szablony.size(), 3u);
    EXPECT_EQ(projekt::Szablony[2], (projekt::TSzablonOpisu{"K", "studnia", 2}));
    EXPECT_EQ(projekt::InterwalNaMinuty(az.dtime), 15);

    // the settings file and the template file written at exit
    ZwolnijFormularze();
    const auto kat = Linie(Dane("Tarvo.Kat"));
    ASSERT_EQ(kat.size(), 46u);
    EXPECT_EQ(kat[1], (folder_ / "praca").string() + "/");
    EXPECT_EQ(kat[3], "00:15:00");
    EXPECT_EQ(kat[5], "T");
    EXPECT_EQ(Linie((folder_ / "Przyklady" / "Tarvo.sbl").string()),
              (std::vector<std::string>{"3;K;przepust ", "1; ;dowolny", "2;K;studnia"}));

    // a new start reads them back
    az = TAutoZapis{};
    UtworzFormularze(Folder(), {});
    PolaczPodsystemy(*Master);
    EXPECT_TRUE(az.wlacz);
    EXPECT_EQ(projekt::InterwalNaMinuty(az.dtime), 15);
    EXPECT_EQ(az.Dir, (folder_ / "praca").string() + "/");
    EXPECT_EQ(projekt::Szablony.size(), 3u);
}

// The grid font and the autosave interval typed at their extremes and beyond them: what the
// dialog takes is written at exit and read back the same at the next start.
TEST_F(UstawieniaProgramuTest, TypedExtremesAreKeptWithinRangeAndSurviveTheSettingsFile)
{
    struct Przypadek {
        const char *czcionka, *interwal;
        int32_t hFont, minuty;
    };
    // Both sides of each limit: 1439 minutes (23 h 59 min) is kept and 1440 comes down to it,
    // while the largest and smallest 32-bit numbers must end at the limits without overflowing.
    const Przypadek przypadki[] = {
        {"200", "1439", kMaksCzcionkiTabel, 23 * 60 + 59},
        {"4", "1", kMinCzcionkiTabel, 1},
        {"2147483647", "2147483647", kMaksCzcionkiTabel, 23 * 60 + 59},
        {"-2147483648", "-2147483648", kMinCzcionkiTabel, 1},
        {"201", "1440", kMaksCzcionkiTabel, 23 * 60 + 59},
    };
    for (const Przypadek& p : przypadki) {
        const std::string opis = std::string(p.czcionka) + " / " + p.interwal;
        bool pokazany = false;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<TfUProgramu*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            pokazany = true;
            for (auto [combo, tekst] : {std::pair{d->CB_hFontGlobal, p.czcionka},
                                        std::pair{d->CB_AutoZapisInterwal, p.interwal}}) {
                // With the old text selected, the first key replaces it. Typing key by key takes
                // the field through partial values, "2" and "20" before "200", and these must not
                // spoil the final one.
                combo->lineEdit()->selectAll();
                for (QChar ch : QString::fromUtf8(tekst))
                    test::Klawisz(combo->lineEdit(), 0, Qt::NoModifier, QString(ch));
            }
            d->B_Zamknij->click();
        });
        Master->Akcja("M_UstawieniaProgramu")->trigger();
        ASSERT_TRUE(pokazany) << opis;
        EXPECT_EQ(Master->Ustawienia.hFontGlobal, p.hFont) << opis;
        EXPECT_EQ(projekt::InterwalNaMinuty(az.dtime), p.minuty) << opis;
        // written at exit, read at the next start
        ZwolnijFormularze();
        az = TAutoZapis{};
        UtworzFormularze(Folder(), {});
        // The new main form needs its printer query replaced again before the subsystems are
        // connected, in the same order as in SetUp.
        plat::SetQuestionPort(&*port_);
        Master->ZapytajDrukarke = [](double&, double&) { return false; };
        PolaczPodsystemy(*Master);
        EXPECT_EQ(Master->Ustawienia.hFontGlobal, p.hFont) << opis;
        EXPECT_EQ(projekt::InterwalNaMinuty(az.dtime), p.minuty) << opis;
    }
}

TEST_F(UstawieniaProgramuTest, SubfolderOfTheWorkingFolder)
{
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<TfUProgramu*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        const std::string przed = az.Dir;
        // Queued before the click, because the click blocks in the name dialog until its button is
        // pressed; the same nesting is repeated for the second name.
        QTimer::singleShot(0, [] {
            PytanieWprowadz->E_opis->setText(QStringLiteral("kopie"));
            PytanieWprowadz->B_Wprowadz->click();
        });
        d->B_DodajPodkatalog->click();
        EXPECT_EQ(az.Dir, przed + "kopie/");
        EXPECT_TRUE(fs::is_directory(przed + "kopie"));
        // the same name again: refused, the folder stays
        QTimer::singleShot(0, [] {
            // The working folder is now "kopie" itself, so "../kopie" leads back to that existing
            // folder. The refusal must leave az.Dir unchanged.
            PytanieWprowadz->E_opis->setText(QStringLiteral("../kopie"));
            PytanieWprowadz->B_Wprowadz->click();
        });
        d->B_DodajPodkatalog->click();
        EXPECT_EQ(az.Dir, przed + "kopie/");
        d->B_Zamknij->click();
    });
    Master->Akcja("M_UstawieniaProgramu")->trigger();
    EXPECT_EQ(port_->Messages().back(),
              "Nieprawidłowa nazwa podkatalogu lub podkatalog już istnieje!");
}

}  // namespace
}  // namespace tarvo2::app
