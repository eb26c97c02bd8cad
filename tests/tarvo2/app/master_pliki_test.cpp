// File commands of the main window with scripted answers to the questions and file dialogs.
#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTimer>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "folder_programu.h"
#include "tarvo2/app/dialogi.h"
#include "tarvo2/app/formularze.h"

namespace tarvo2::app {
namespace {

// The hooks assigned here capture the fixture and write into its members, so a test reads the
// vectors and the counter instead of real project files. The window has to be destroyed before
// those members, which TearDown sees to.
class PlikiTest : public FolderProgramuTest {
protected:
    void SetUp() override
    {
        FolderProgramuTest::SetUp();
        m = Nowy();
        m->ProjektZmieniony = [this] { return zmieniony; };
        m->ZapiszProjekt = [this](const std::string& p, int tryb) {
            zapisy.emplace_back(p, tryb);
            m->setWindowTitle(QString::fromStdString(p));
            return true;
        };
        m->OdczytajProjekt = [this](const std::string& p) { odczyty.push_back(p); };
        m->PrzerysujNiwelete = [this] { ++przerysowania; };
    }
    void TearDown() override
    {
        // Destroying the window writes its settings files, so it has to happen while the base
        // fixture is still set up. Calling the base TearDown first would reverse that order.
        m.reset();
        FolderProgramuTest::TearDown();
    }
    void Utworz(const std::string& path)
    {
        // One byte is enough, because the tests need the file only to exist; the project reader is
        // a recorder and never opens it. The stream closes at the end of the function, so the file
        // is on disk when the caller goes on.
        std::ofstream f(path);
        f << "x";
    }
    std::unique_ptr<TMaster> m;
    // ProjektZmieniony reads this at each call, so a test may switch it between two commands.
    bool zmieniony = false;
    std::vector<std::pair<std::string, int>> zapisy;
    std::vector<std::string> odczyty;
    int przerysowania = 0;
};

TEST_F(PlikiTest, SaveOfAProjectWithAFileWritesItWithoutQuestions)
{
    // The save command takes the project's path from the window title. With a path there it goes
    // straight to the writer, hence the empty list of questions.
    m->setWindowTitle(QString::fromStdString(Folder() + "a.tvr"));
    m->Akcja("TB_Save")->trigger();
    ASSERT_EQ(zapisy.size(), 1u);
    EXPECT_EQ(zapisy[0], std::make_pair(Folder() + "a.tvr", 0));
    EXPECT_TRUE(port_->Asked().empty());
}

TEST_F(PlikiTest, SaveWithoutAFileAndTheDialogCancelledSavesNothing)
{
    // Answers are queued before the trigger, because the command asks while trigger() is still
    // running. The title is untouched after the start, so there is no path to save to and the file
    // dialog has to run.
    port_->AnswerCancel();
    m->Akcja("M_Zapisz")->trigger();
    EXPECT_TRUE(zapisy.empty());
    ASSERT_EQ(port_->Asked().size(), 1u);
    EXPECT_EQ(port_->Asked()[0].request.filter, "Pliki TARVO2|*.tvr");
}

TEST_F(PlikiTest, SaveAsOntoAnExistingFileAnsweredNoWritesNothing)
{
    const std::string path = Folder() + "b.tvr";
    Utworz(path);
    // Answers are used up in the order they were queued: the path goes to the save dialog, the
    // "No" to the overwrite question. Asked() keeps the same order, so index 1 below is the
    // overwrite question.
    port_->AnswerFile(path);
    port_->AnswerNo();
    m->Akcja("M_ZapiszAS")->trigger();
    EXPECT_TRUE(zapisy.empty());
    ASSERT_EQ(port_->Asked().size(), 2u);
    EXPECT_EQ(port_->Asked()[1].text, "Plik " + path + " już istnieje nadpisać?");
    EXPECT_TRUE(port_->Messages().empty());

    port_->AnswerFile(Folder() + "nowy.tvr");  // a new file: no question
    m->Akcja("M_ZapiszAS")->trigger();
    // The refused attempt recorded nothing, so this one write is the whole list.
    ASSERT_EQ(zapisy.size(), 1u);
    EXPECT_EQ(zapisy[0].first, Folder() + "nowy.tvr");
}

TEST_F(PlikiTest, SaveOfAPreviousGenerationFileGoesToTvrAfterTheWarning)
{
    TfNotki notki;
    TfNotki* was = fNotki;
    // The command shows the form that the global fNotki points to, so the test puts its own there.
    // The old pointer must come back before the local form goes out of scope, or fNotki would be
    // left dangling.
    fNotki = &notki;
    const std::string niw = Folder() + "old.niw";
    Utworz(Folder() + "old.tvr");
    // A title ending in .niw makes the command change the extension: old.niw becomes old.tvr. That
    // file was created above, so the overwrite question follows as well.
    m->setWindowTitle(QString::fromStdString(niw));
    port_->AnswerYes();  // overwrite old.tvr
    // TB_SaveClick does not return until the notes form is closed. The zero timer fires once an
    // event loop runs, here the form's own, and closes it with mrOk; without it the test would
    // hang.
    QTimer::singleShot(0, &notki, [&] { notki.done(mrOk); });
    m->TB_SaveClick();
    fNotki = was;
    EXPECT_EQ(notki.Tekst->toPlainText().split('\n').size(), 5);
    ASSERT_EQ(zapisy.size(), 1u);
    EXPECT_EQ(zapisy[0].first, Folder() + "old.tvr");
    EXPECT_EQ(m->windowTitle().toStdString(), Folder() + "old.tvr");
}

TEST_F(PlikiTest, NewWithChangesAnsweredNoDropsThemAndClearsPanes)
{
    m->show();
    QApplication::processEvents();
    // The plan page and a line in its pane give the reset something to undo. On a fresh window the
    // checks of the page and the empty pane would prove nothing.
    m->PC_Glowny->setCurrentIndex(kStronaPlan);
    m->Komunikat("plan");
    m->setWindowTitle("/x/p.tvr");
    zmieniony = true;
    port_->AnswerNo();
    // Showing the window and changing the page may already have redrawn, so counting starts just
    // before the command.
    przerysowania = 0;
    m->Akcja("TB_Nowy")->trigger();
    EXPECT_TRUE(zapisy.empty());
    EXPECT_EQ(m->windowTitle(), "..");
    EXPECT_EQ(m->PC_Glowny->currentIndex(), kStronaNiweleta);
    EXPECT_TRUE(m->RE_PoleceniaT->toPlainText().isEmpty());
    EXPECT_GE(przerysowania, 1);
}

TEST_F(PlikiTest, NewCancelledLeavesEverything)
{
    m->setWindowTitle("/x/p.tvr");
    zmieniony = true;
    port_->AnswerCancel();
    m->TB_NowyClick();
    EXPECT_EQ(m->windowTitle(), "/x/p.tvr");
}

// "Tak" to the unsaved question while the project is not written in the end (save dialog
// cancelled, overwrite refused, writing failed): the command that asked stops and the project
// stays as it was.
struct NieZapisano {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits or
    // underscores, as GoogleTest requires.
    const char* nazwa;
    bool plikIstnieje;   // the chosen file exists (overwrite question follows)
    // In the two cases that stop before the writer this stays true; there it only makes
    // NewStopsAndTheProjectStays skip its second half.
    bool zapisUdany;     // what the writer reports
    bool anulujDialog;   // the save dialog is cancelled
};

class ZapisNieudany : public PlikiTest, public ::testing::WithParamInterface<NieZapisano> {
protected:
    void SetUp() override
    {
        PlikiTest::SetUp();
        // Unlike the base fixture's writer, this one leaves the title alone, so a title check can
        // show that a failed save did not change the project's path.
        m->ZapiszProjekt = [this](const std::string& p, int tryb) {
            zapisy.emplace_back(p, tryb);
            return GetParam().zapisUdany;
        };
        zmieniony = true;
    }
    // Queues "Tak" and the answers that end without a written project.
    void Odpowiedz()
    {
        // The queue differs by case: Yes, Cancel for a cancelled dialog; Yes, path, No for a
        // refused overwrite; Yes, path for a failing writer. The tests count what is left over, so
        // an extra answer here would break their Pending() checks.
        const NieZapisano& c = GetParam();
        const std::string path = Folder() + "zapis.tvr";
        if (c.plikIstnieje)
            Utworz(path);
        port_->AnswerYes();
        if (c.anulujDialog) {
            port_->AnswerCancel();
            return;
        }
        port_->AnswerFile(path);
        if (c.plikIstnieje)
            port_->AnswerNo();
    }
};

TEST_P(ZapisNieudany, NewStopsAndTheProjectStays)
{
    m->show();
    QApplication::processEvents();
    m->PC_Glowny->setCurrentIndex(kStronaPlan);
    m->Komunikat("zostaje");
    Odpowiedz();
    przerysowania = 0;
    m->Akcja("TB_Nowy")->trigger();
    // a reset would clear the panes and show the profile page
    EXPECT_EQ(m->PC_Glowny->currentIndex(), kStronaPlan);
    EXPECT_FALSE(m->RE_PoleceniaT->toPlainText().isEmpty());
    EXPECT_EQ(przerysowania, 0);
    // An empty queue shows that the command went all the way to the step that fails and did not
    // stop earlier.
    EXPECT_EQ(port_->Pending(), 0u);

    // the same with a project that has its file and a failing writer
    if (GetParam().zapisUdany)
        return;
    // With a path in the title no save dialog runs, so a single "Yes" is enough before the writer
    // returns false.
    m->setWindowTitle("/x/p.tvr");
    port_->AnswerYes();
    m->TB_NowyClick();
    EXPECT_EQ(m->windowTitle(), "/x/p.tvr");
    EXPECT_FALSE(m->RE_PoleceniaT->toPlainText().isEmpty());
}

TEST_P(ZapisNieudany, OpenStopsBeforeItsDialog)
{
    Odpowiedz();
    // This answer lies behind the ones from Odpowiedz. If the command went on after the failed
    // save it would take it, and both odczyty and Pending() would show that.
    port_->AnswerFile("/p/q.tvr");  // would be the open dialog's answer
    m->Akcja("TB_Otworz")->trigger();
    EXPECT_TRUE(odczyty.empty());
    EXPECT_EQ(przerysowania, 0);
    EXPECT_EQ(port_->Pending(), 1u);  // the open dialog was never run
}

TEST_P(ZapisNieudany, CloseQueryKeepsTheWindow)
{
    m->show();
    QApplication::processEvents();
    Odpowiedz();
    EXPECT_FALSE(m->close());
    EXPECT_TRUE(m->isVisible());
    EXPECT_EQ(port_->Pending(), 0u);
}

// Each case runs with every TEST_P above, which gives names such as
// Tak/ZapisNieudany.CloseQueryKeepsTheWindow/WriteFailed.
INSTANTIATE_TEST_SUITE_P(
    Tak, ZapisNieudany,
    ::testing::Values(NieZapisano{"DialogCancelled", false, true, true},
                      NieZapisano{"OverwriteRefused", true, true, false},
                      NieZapisano{"WriteFailed", false, false, false}),
    [](const ::testing::TestParamInfo<NieZapisano>& i) { return std::string(i.param.nazwa); });

TEST_F(PlikiTest, NewWithChangesAnsweredTakSavesAndGoesOn)
{
    zmieniony = true;
    port_->AnswerYes();
    port_->AnswerFile(Folder() + "n.tvr");
    m->TB_NowyClick();
    ASSERT_EQ(zapisy.size(), 1u);
    // The writer hook has set the title to n.tvr by now, so the ".." below can only come from a
    // reset that ran after the save.
    EXPECT_EQ(zapisy[0], std::make_pair(Folder() + "n.tvr", 0));
    EXPECT_EQ(m->windowTitle(), "..");  // then reset to a new project
}

TEST_F(PlikiTest, OpenAsksForTheFileInTheExamplesFolder)
{
    port_->AnswerFile("/p/q.tvr");
    m->Akcja("TB_Otworz")->trigger();
    EXPECT_EQ(odczyty, std::vector<std::string>{"/p/q.tvr"});
    ASSERT_EQ(port_->Asked().size(), 1u);
    // the first open dialog starts in the working folder (the settings point it at Przyklady)
    EXPECT_EQ(port_->Asked()[0].request.initialDir, Folder() + "Przyklady/");
    EXPECT_EQ(przerysowania, 1);
    // the unsaved question cancelled: no dialog, no redraw
    zmieniony = true;
    port_->AnswerCancel();
    m->TB_OtworzClick();
    EXPECT_EQ(odczyty.size(), 1u);
    EXPECT_EQ(przerysowania, 1);
}

TEST_F(PlikiTest, RecentFileMissingIsReportedAndStaysInTheList)
{
    const std::string there = Folder() + "jest.tvr";
    Utworz(there);
    m->DodajOstatniPlik("/nie/ma.tvr");
    m->DodajOstatniPlik(there);
    // The newest entry stands first, so the missing file, added before the existing one, is at
    // index 1 and jest.tvr at index 0.
    m->M_OstatniPlik[1]->trigger();
    EXPECT_TRUE(odczyty.empty());
    ASSERT_EQ(port_->Messages().size(), 1u);
    EXPECT_EQ(port_->Messages()[0], "Plik o podanej nazwie /nie/ma.tvr nie istnieje!");
    EXPECT_EQ(m->OstatniePliki.Wpisy().size(), 2u);
    m->M_OstatniPlik[0]->trigger();
    EXPECT_EQ(odczyty, std::vector<std::string>{there});
}

TEST_F(PlikiTest, RecentMenuFollowsTheList)
{
    for (const char* p : {"/a/1.tvr", "/a/2.tvr", "/a/3.tvr", "/a/4.tvr"})
        m->DodajOstatniPlik(p);
    // After the loop the list reads 4, 3, 2, 1. Adding 2 again moves it instead of duplicating it:
    // 2, 4, 3, 1.
    m->DodajOstatniPlik("/a/2.tvr");  // entry 3 goes to the top
    EXPECT_EQ(m->OstatniePliki.Wpisy(),
              (std::vector<std::string>{"/a/2.tvr", "/a/4.tvr", "/a/3.tvr", "/a/1.tvr"}));
    EXPECT_EQ(m->M_OstatniPlik[0]->text(), "1. 2.tvr");
    EXPECT_EQ(m->M_OstatniPlik[3]->text(), "4. 1.tvr");
    m->DodajOstatniPlik("/a/5.tvr");
    // The list is now 5, 2, 4, 3, so 3.tvr takes the fourth menu place and 1.tvr drops out.
    EXPECT_EQ(m->M_OstatniPlik[3]->text(), "4. 3.tvr");
    m->DodajOstatniPlik("/a/5.TVR");  // letter case counts
    EXPECT_EQ(m->OstatniePliki.Wpisy()[1], "/a/5.tvr");
}

}  // namespace
}  // namespace tarvo2::app

namespace tarvo2::app {
namespace {

TEST_F(PlikiTest, DisplaySettingsWriteAsksBeforeOverwritingAndSaysWhenCancelled)
{
    m->show();
    QApplication::processEvents();
    std::vector<std::string> zapisane;
    m->ZapiszUstawienia = [&](const std::string& p) {
        zapisane.push_back(p);
        return true;
    };
    const std::string path = Folder() + "u.ust";
    Utworz(path);
    port_->AnswerFile(path);
    port_->AnswerNo();
    m->Akcja("Zapiszopcjedopliku1")->trigger();
    EXPECT_TRUE(zapisane.empty());
    EXPECT_EQ(port_->Asked()[1].text, "Plik " + path + "    istnieje, NADPISAĆ?");
    // Messages are inserted at the top of the pane, so its first block is the newest one.
    EXPECT_EQ(m->RE_Polecenia->document()->firstBlock().text().toStdString(),
              "Zapis ustawien ANULOWANO.");
    port_->AnswerFile(path);
    port_->AnswerYes();
    m->Akcja("Zapiszopcjedopliku1")->trigger();
    EXPECT_EQ(zapisane, std::vector<std::string>{path});
}

TEST_F(PlikiTest, DisplaySettingsReadWithTheSwitchesOfTheItem)
{
    m->show();
    QApplication::processEvents();
    std::vector<std::string> calls;
    m->OdczytajUstawienia = [&](const std::string& p, bool n, bool t, bool pp) {
        // Each switch adds its letter to the recorded path, so one string comparison checks the
        // file and all three flags together.
        calls.push_back(p + (n ? " N" : "") + (t ? " T" : "") + (pp ? " P" : ""));
        return std::string("Odczytano ") + p;
    };
    port_->AnswerFile("/u/a.ust");
    m->Akcja("M_OdczytOpcjiWszystko")->trigger();
    port_->AnswerFile("/u/b.ust");
    m->Akcja("M_OdczytOpcjiTrasa")->trigger();
    port_->AnswerCancel();
    m->Akcja("M_OdczytOpcjiNiweleta")->trigger();
    EXPECT_EQ(calls, (std::vector<std::string>{"/u/a.ust N T P", "/u/b.ust T"}));
    // The third read was cancelled, and the text of the second is still on top: unlike a cancelled
    // write, a cancelled read leaves no message.
    EXPECT_EQ(m->RE_Polecenia->document()->firstBlock().text().toStdString(), "Odczytano /u/b.ust");
    EXPECT_EQ(port_->Asked()[0].request.filter, "Pliki ustawienia v2|*.ust|Wszystkie pliki|*.*");
}

}  // namespace
}  // namespace tarvo2::app
