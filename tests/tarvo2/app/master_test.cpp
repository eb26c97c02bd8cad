/*
 * Follows the main window from construction through its first showing and daily use to closing and
 * destruction. Most tests build a window with Nowy, replace some of its hooks with recorders, and
 * then look at widgets, at the scripted question port or at the files in Dane. Construction reads
 * the settings, the recent list and the fonts; the settings go on into global records, and
 * destruction writes them back from there. For that reason tests that check written files end the
 * window in an inner scope first. The global records outlive a window, so a test must set or clear
 * those whose earlier content could affect it.
 */
#include "tarvo2/app/master.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

#include "folder_programu.h"
#include "klawisze.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "common/platform/dialogs.h"
#include "tarvo2/app/dialogi.h"
#include "tarvo2/app/formularze.h"
#include "common/files/pliki_tekstowe.h"
#include "tarvo2/core/dxf_warstwy.h"
#include "tarvo2/core/dxf_warstwy_stan.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/core/ustawienia_stan.h"
#include "tarvo2/core/widok_niwelety_stan.h"


namespace tarvo2::app {
namespace {


// Start without a project: the title is "..", the window is maximised, saving is available, and no
// question may be left without a scripted answer.
TEST_F(FolderProgramuTest, StartsShowsAndClosesCleanly)
{
    auto m = Nowy();
    m->show();
    QApplication::processEvents();
    EXPECT_TRUE(m->isVisible());
    EXPECT_EQ(m->windowTitle(), "..");
    EXPECT_TRUE(m->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(m->PC_Glowny->count(), 4);
    EXPECT_EQ(m->PC_Glowny->tabText(0), "Plan");
    EXPECT_EQ(m->PC_Glowny->tabText(1), "Niweleta");
    EXPECT_EQ(m->PC_Glowny->tabText(2), "Dane");
    EXPECT_EQ(m->PC_Glowny->tabText(3), "Przekroje poprzeczne");
    EXPECT_TRUE(m->TB_Save->isEnabled());
    EXPECT_TRUE(m->M_ZapiszProjIstn->isEnabled());
    EXPECT_TRUE(m->KomunikatyStartu.empty());
    // start screen: grey 220 on the profile bitmap, with the two white sheets in view
    EXPECT_EQ(m->BitmapaN().GetPixel(5, 5), plat::RGB(220, 220, 220));
    {
        auto& b = m->BitmapaN();
        // the middle of the screen lies on the first sheet, left of the gap between the two
        EXPECT_EQ(b.GetPixel(b.Width() / 2 - 60, b.Height() / 2), plat::clWhite);
        // Samples every fourth pixel in both directions and asks for more than a quarter of the
        // samples to be white. On a bitmap of 800 by 400 that is 200 times 100 samples, so more
        // than 5000 white ones.
        int biale = 0;
        for (int y = 0; y < b.Height(); y += 4)
            for (int x = 0; x < b.Width(); x += 4)
                biale += b.GetPixel(x, y) == plat::clWhite;
        EXPECT_GT(biale, (b.Width() / 4) * (b.Height() / 4) / 4);
    }
    EXPECT_DOUBLE_EQ(m->ArkuszDrukarkiW, 21.0);
    EXPECT_DOUBLE_EQ(m->ArkuszDrukarkiH, 29.7);
    EXPECT_TRUE(m->close());
    EXPECT_FALSE(m->isVisible());
    EXPECT_EQ(port_->Unanswered(), 0);
}

TEST_F(FolderProgramuTest, PrinterSheetFromThePrinter)
{
    auto m = Nowy();
    // The hook is set after construction and still takes effect, because the window asks for the
    // printer's sheet when it is shown. Setting it after show() would be too late.
    m->ZapytajDrukarke = [](double& w, double& h) {
        w = 20.3;
        h = 28.9;
        return true;
    };
    m->show();
    EXPECT_DOUBLE_EQ(m->ArkuszDrukarkiW, 20.3);
    EXPECT_DOUBLE_EQ(m->ArkuszDrukarkiH, 28.9);
    // The printer's answer replaces only the printer sheet; the user's own sheet keeps 21.0 by
    // 29.7.
    EXPECT_DOUBLE_EQ(m->ArkuszUzytkownikaW, 21.0);
    // the printer sheet reaches the profile and the cross-section settings
    EXPECT_DOUBLE_EQ(WidokN.ArkuszSzerokosc, 20.3);
    EXPECT_DOUBLE_EQ(WidokN.ArkuszWysokosc, 28.9);
    // Float comparison is used for the fields that hold floats: a value such as 28.9 rounded to
    // float no longer equals the double 28.9.
    EXPECT_FLOAT_EQ(kGNiw.ArkuszX_User, 21.0f);
    EXPECT_DOUBLE_EQ(WidokPP.SzerokoscArkusza, 20.3);
    EXPECT_FLOAT_EQ(WidokPP.HArkuszDrukarki, 28.9f);
    EXPECT_FLOAT_EQ(WidokPP.HArkusz, 29.7f);
}

TEST_F(FolderProgramuTest, DxfLayerNamesHaveTheirDefaultsAfterStart)
{
    // An earlier window in the same process may have filled these globals. Clearing them makes the
    // checks prove that this start sets the names.
    NazwyWarstwyDXF = {};
    NazwyWarstwyDXF_PP = {};
    NazwyWarstwyDXF_TT = {};
    auto m = Nowy();
    EXPECT_EQ(NazwyWarstwyDXF.Prefiks, "NN_");
    EXPECT_EQ(NazwyWarstwyDXF_PP.Prefiks, "PP_");
    EXPECT_EQ(NazwyWarstwyDXF_TT.Prefiks, "TT_");
    EXPECT_FALSE(NazwyWarstwyDXF_TT.Nazwy[0].empty());
    EXPECT_FALSE(NazwyWarstwyDXF_PP.Nazwy[51].empty());
}

TEST_F(FolderProgramuTest, MissingSettingsGiveDefaultsAndDestroyWritesAll23Keys)
{
    {
        auto m = Nowy();
        EXPECT_EQ(m->Ustawienia, UstawieniaDomyslne(Folder()));
    }
    const auto lines = Linie(Dane("Tarvo.Kat"));
    ASSERT_EQ(lines.size(), 46u);
    for (size_t i = 0; i < 23; ++i)
        EXPECT_EQ(lines[2 * i], KluczeKonfiguracji()[i]);
    EXPECT_EQ(lines[3], "00:10:00");
    EXPECT_EQ(lines[5], "N");
    EXPECT_EQ(lines[31], "14");
    // No temporary file may remain beside the finished settings file.
    EXPECT_FALSE(fs::exists(Dane("Tarvo.Kat.tmp")));
}

TEST_F(FolderProgramuTest, SettingsFileReadAtCreation)
{
    // Covers three odd inputs: a key given twice, where the last value wins; a lower-case "t",
    // which does not count as true; and a last key without a value line, which reads as empty
    // text.
    ASSERT_TRUE(files::ZapiszLinie(Dane("Tarvo.Kat"),
                            {"_____wldxf.NazN", "_A", "_____wldxf.NazN", "_B", "_____wldxf.dirAuto",
                             "t", "_____hFontGlobal", "9", "_____wldxf.NazT"}));
    auto m = Nowy();
    EXPECT_EQ(m->Ustawienia.NazN, "_B");
    EXPECT_FALSE(m->Ustawienia.dirAuto);
    EXPECT_EQ(m->Ustawienia.hFontGlobal, 9);
    EXPECT_EQ(m->Ustawienia.NazT, "");
}

TEST_F(FolderProgramuTest, SettingsReachTheAutosaveAndDxfRecords)
{
    ASSERT_TRUE(files::ZapiszLinie(Dane("Tarvo.Kat"), {"_____az.Dir", "/praca/", "_____wldxf.NpT", "N",
                                                "_____wldxf.NazImTrasa", "TT_X"}));
    {
        auto m = Nowy();
        EXPECT_EQ(tarvo2::az.Dir, "/praca/");
        // The work file's path is built from the folder in the settings, so it moves along with
        // az.Dir.
        EXPECT_EQ(tarvo2::az.PlikRoboczy, "/praca/schowekPP.ppr");
        EXPECT_EQ(tarvo2::wldxf.NpT, 0);
        EXPECT_EQ(tarvo2::wldxf.NazImTrasa, "TT_X");
        EXPECT_EQ(tarvo2::wldxf.NazwyDomyslne, 1);
        // a change made in the program's settings is written back at the end
        tarvo2::wldxf.NazN = "_ZMIENIONA";
    }
    const auto lines = Linie(Dane("Tarvo.Kat"));
    ASSERT_EQ(lines.size(), 46u);
    EXPECT_EQ(lines[15], "_ZMIENIONA");
    EXPECT_EQ(lines[1], "/praca/");
}

TEST_F(FolderProgramuTest, RecentListOfFiveLinesWritesFourBack)
{
    // The file lists the oldest entry first, while the menu shows the newest first, so the last
    // line, 5.tvr, becomes entry 1. Only four entries are kept: /p/1.tvr falls out, and the rest
    // are written back oldest first again.
    ASSERT_TRUE(files::ZapiszLinie(Dane("Tarvo.Lpk"),
                            {"/p/1.tvr", "/p/2.tvr", "/p/3.tvr", "/p/4.tvr", "/p/5.tvr"}));
    {
        auto m = Nowy();
        EXPECT_EQ(m->M_OstatniPlik[0]->text(), "1. 5.tvr");
        EXPECT_EQ(m->M_OstatniPlik[0]->toolTip(), "/p/5.tvr");
        EXPECT_TRUE(m->M_Pliki->actions().contains(m->M_OstatniPlik[3]));
        // entries stand above the separator before "Koniec", entry 1 on top
        const auto acts = m->M_Pliki->actions();
        // Entries 1 and 2 must be direct neighbours in the menu. Their order is checked by
        // position, because their texts alone would not show it.
        EXPECT_EQ(acts.indexOf(m->M_OstatniPlik[0]) + 1, acts.indexOf(m->M_OstatniPlik[1]));
        EXPECT_EQ(acts.last()->text(), "Koniec");
        EXPECT_TRUE(acts[acts.size() - 2]->isSeparator());
    }
    const std::vector<std::string> expected = {"/p/2.tvr", "/p/3.tvr", "/p/4.tvr", "/p/5.tvr"};
    EXPECT_EQ(Linie(Dane("Tarvo.Lpk")), expected);
}

TEST_F(FolderProgramuTest, MissingFontIsReportedAndStartGoesOn)
{
    fs::remove(Dane("Greeks100.Lzs"));
    {
        // One font is missing and the other is too short to be a font; both must be reported, and
        // neither may stop the start.
        std::ofstream f(Dane("Romans100.Lzs"), std::ios::binary | std::ios::trunc);
        f << "krotki";
    }
    auto m = Nowy();
    m->show();
    ASSERT_EQ(m->KomunikatyStartu.size(), 2u);
    const auto msgs = port_->Messages();
    // The order is fixed, Romans before Greeks, although the Greek file was damaged first in this
    // test.
    ASSERT_EQ(msgs.size(), 2u);
    EXPECT_NE(msgs[0].find("Romans100.Lzs"), std::string::npos);
    EXPECT_NE(msgs[1].find("Greeks100.Lzs"), std::string::npos);
    // A font that fails to load leaves its table empty, not with letters from an earlier window.
    EXPECT_EQ(TabelaLiterRomans['A'].count, 0);
}

TEST_F(FolderProgramuTest, FontsReadIntoBothTables)
{
    auto m = Nowy();
    EXPECT_GT(TabelaLiterRomans['A'].count, 0);
    EXPECT_GT(TabelaLiterGreeks['A'].count, 0);
}

TEST_F(FolderProgramuTest, UnwritableDaneFolderReportsTheFailure)
{
    {
        auto m = Nowy();
        // The folder goes away while the window is alive, so the start was normal and only the
        // writing in the destructor fails. Both the settings and the recent list belong there, yet
        // the user gets a single message.
        fs::remove_all(folder_ / "Dane");
    }
    const auto msgs = port_->Messages();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0], "Zapisanie ustawień nie powiodło się. Sprawdź czy katologi są poprawne.");
}

TEST_F(FolderProgramuTest, CommandLinePathOpenedAtFirstResizeOnly)
{
    // A path with a blank arrives as two arguments. The window joins them with one blank again,
    // giving "C:\A B\p.tvr".
    auto m = Nowy({"C:\\A", "B\\p.tvr"});
    std::vector<std::string> opened;
    // The hook has to be in place before show(), because showing brings the first resize and with
    // it the opening. The later resize must not open the project again.
    m->OdczytajProjekt = [&](const std::string& p) { opened.push_back(p); };
    m->show();
    m->resize(700, 500);
    QApplication::processEvents();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "C:\\A B\\p.tvr");
}

TEST_F(FolderProgramuTest, FailingCommandLineOpenIsSwallowed)
{
    auto m = Nowy({"/nie/ma.tvr"});
    m->OdczytajProjekt = [](const std::string&) { throw std::runtime_error("zly plik"); };
    EXPECT_NO_THROW(m->show());
    // The flag is cleared even though opening threw, so the next resize does not try the same path
    // again.
    EXPECT_FALSE(m->PierwszaZmianaRozmiaru);
}

TEST_F(FolderProgramuTest, KomunikatInsertsAtTopOfActivePagePane)
{
    auto m = Nowy();
    // Komunikat chooses the pane by the current page at the moment of the call, so the page has to
    // be set before each message.
    m->PC_Glowny->setCurrentIndex(kStronaNiweleta);
    m->Komunikat("pierwszy");
    m->Komunikat("drugi");
    EXPECT_EQ(m->RE_Polecenia->toPlainText(), "drugi\npierwszy");
    EXPECT_TRUE(m->RE_PoleceniaT->toPlainText().isEmpty());
    m->PC_Glowny->setCurrentIndex(kStronaPlan);
    m->Komunikat("plan");
    EXPECT_EQ(m->RE_PoleceniaT->toPlainText(), "plan");
    m->PC_Glowny->setCurrentIndex(kStronaPrzekroje);
    m->Komunikat("pp");
    EXPECT_EQ(m->RE_PoleceniaPP->toPlainText(), "pp");
    // the data page has no pane: the text is dropped
    m->PC_Glowny->setCurrentIndex(kStronaDane);
    m->Komunikat("nigdzie");
    EXPECT_EQ(m->RE_Polecenia->toPlainText(), "drugi\npierwszy");
    EXPECT_EQ(m->RE_PoleceniaT->toPlainText(), "plan");
    EXPECT_EQ(m->RE_PoleceniaPP->toPlainText(), "pp");
}

TEST_F(FolderProgramuTest, CommandLineEnterRules)
{
    auto m = Nowy();
    std::vector<std::pair<int, std::string>> run;
    // Records the page index with each command: 1 is the profile page, 3 the cross-section page.
    m->WykonajPolecenie = [&](int page, const std::string& c) { run.emplace_back(page, c); };
    m->show();
    m->PC_Glowny->setCurrentIndex(kStronaNiweleta);
    // empty line: an empty line goes on top and the empty command runs
    test::Klawisz(m->E_Polecenie, Qt::Key_Return);
    ASSERT_EQ(run.size(), 1u);
    EXPECT_EQ(run[0], std::make_pair(1, std::string()));
    m->Komunikat("ZOOM");
    // one blank repeats the pane's first line, which is not inserted again
    m->E_Polecenie->setText(" ");
    test::Klawisz(m->E_Polecenie, Qt::Key_Return);
    ASSERT_EQ(run.size(), 2u);
    EXPECT_EQ(run[1].second, "ZOOM");
    // The earlier empty command left an empty line and ZOOM went above it, which gives "ZOOM" and
    // a line break. Repeating it with a blank runs the command but adds no second ZOOM.
    EXPECT_EQ(m->RE_Polecenia->toPlainText(), "ZOOM\n");
    EXPECT_TRUE(m->E_Polecenie->text().isEmpty());
    m->E_Polecenie->setText("Lista");
    test::Klawisz(m->E_Polecenie, Qt::Key_Return);
    EXPECT_EQ(run.back().second, "Lista");
    EXPECT_EQ(m->RE_Polecenia->document()->firstBlock().text(), "Lista");
    // F1 asks the page's help
    test::Klawisz(m->E_Polecenie, Qt::Key_F1);
    EXPECT_EQ(run.back().second, "?");

    // cross-section line without any section
    m->PC_Glowny->setCurrentIndex(kStronaPrzekroje);
    // The count is taken here so that the next checks see only what the cross-section line runs.
    const size_t before = run.size();
    m->E_PoleceniePP->setText("lista");
    test::Klawisz(m->E_PoleceniePP, Qt::Key_Return);
    ASSERT_EQ(run.size(), before + 1);
    EXPECT_EQ(run.back(), std::make_pair(3, std::string("lista")));
    // While there are no sections, a single blank in this line runs nothing: the count stays, the
    // pane says so, and the line is still cleared. A written command such as "lista" does run
    // without sections.
    m->E_PoleceniePP->setText(" ");
    test::Klawisz(m->E_PoleceniePP, Qt::Key_Return);
    EXPECT_EQ(run.size(), before + 1);
    EXPECT_EQ(m->RE_PoleceniaPP->document()->firstBlock().text(), "BRAK PRZEKROJÓW!");
    EXPECT_TRUE(m->E_PoleceniePP->text().isEmpty());
}

TEST_F(FolderProgramuTest, CommandStatesFollowPageAndSheetMode)
{
    auto m = Nowy();
    m->show();
    m->PC_Glowny->setCurrentIndex(kStronaNiweleta);
    EXPECT_TRUE(m->Akcja("TB_WstawPunktNiw")->isEnabled());
    EXPECT_TRUE(m->Akcja("M_EkspN")->isEnabled());
    EXPECT_FALSE(m->Akcja("TB_TrasaWsp")->isEnabled());
    EXPECT_FALSE(m->Akcja("TB_Cofnij")->isEnabled());  // undo cursor -1
    EXPECT_FALSE(m->Akcja("B_ArkuszNnext")->isVisible());
    m->TrybArkuszaN = true;
    // Setting the flag alone changes no action; the states are worked out again here. A page
    // change does the same by itself, so the later checks need no call.
    m->UstawDostepnosc();
    EXPECT_FALSE(m->Akcja("TB_WstawPunktNiw")->isEnabled());
    EXPECT_FALSE(m->Akcja("TB_Przod")->isEnabled());
    EXPECT_TRUE(m->Akcja("B_ArkuszNnext")->isVisible());
    m->PC_Glowny->setCurrentIndex(kStronaPlan);
    // Sheet mode is still on, so it blocks the editing commands of the profile page but not this
    // one on the plan page.
    EXPECT_TRUE(m->Akcja("TB_TrasaWsp")->isEnabled());
    EXPECT_FALSE(m->Akcja("M_WczytajMapa")->isEnabled());  // no valid route
    EXPECT_FALSE(m->Akcja("TB_PrzekrojeLista")->isEnabled());
    m->PC_Glowny->setCurrentIndex(kStronaPrzekroje);
    EXPECT_TRUE(m->Akcja("TB_PrzekrojeLista")->isEnabled());
    EXPECT_FALSE(m->Akcja("TB_PTeren")->isEnabled());  // no cross-section
}

TEST_F(FolderProgramuTest, CloseQueryAsksOnlyWithUnsavedChanges)
{
    auto m = Nowy();
    bool changed = true;
    m->ProjektZmieniony = [&] { return changed; };
    m->show();
    // Cancel must keep the window open, while "No" below closes it without saving.
    port_->AnswerCancel();
    EXPECT_FALSE(m->close());
    EXPECT_TRUE(m->isVisible());
    port_->AnswerNo();
    EXPECT_TRUE(m->close());
    changed = false;
    m->show();
    EXPECT_TRUE(m->close());
    // Two questions for three calls of close(): the last one ran with changed set to false and
    // asked nothing.
    EXPECT_EQ(port_->Asked().size(), 2u);
    EXPECT_EQ(port_->Asked()[0].text, "Projekt nie został zapisany! ZAPISAĆ");
}

TEST_F(FolderProgramuTest, FormsCreatedInOrderAndPortInstalled)
{
    // Builds the program's full set of forms instead of a single window from Nowy, and makes
    // plat::Questions() use those forms.
    UtworzFormularze(Folder(), {});
    ASSERT_NE(Master, nullptr);
    ASSERT_NE(PytanieTakNie, nullptr);
    ASSERT_NE(fWCombo, nullptr);
    Master->ZapytajDrukarke = [](double&, double&) { return false; };
    // questions asked through the port appear in the program's own form
    QTimer::singleShot(0, [] { PytanieTakNie->B_Tak->click(); });
    EXPECT_EQ(plat::Questions().AskYesNo("Czy?", ""), plat::mrYes);
    EXPECT_EQ(PytanieTakNie->Pytanie->text(), "Czy?");
    // Questions with a Cancel choice use a second form, so the click has to go to that form's
    // button; its B_Kasuj button gives mrCancel.
    QTimer::singleShot(0, [] { PytanieTakNieKasuj->B_Kasuj->click(); });
    EXPECT_EQ(plat::Questions().AskYesNoCancel("Zapisać?", ""), plat::mrCancel);
    ZwolnijFormularze();
    EXPECT_EQ(Master, nullptr);
    // Releasing the forms must hand the questions back to the fixture's port. Otherwise
    // plat::Questions() would still lead to forms that no longer exist.
    EXPECT_EQ(&plat::Questions(), &*port_);
    // Releasing destroys the main window, which writes its settings file as in the tests with
    // Nowy.
    EXPECT_TRUE(fs::exists(Dane("Tarvo.Kat")));
}

}  // namespace
}  // namespace tarvo2::app
