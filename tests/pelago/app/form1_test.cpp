/*
 * Checks the settings and recent-file rules on their own, then the main window as a whole: start,
 * message pane, command line, close question and repainting under a closed menu. The window tests
 * share a fixture that prepares a temporary folder and a scripted question port, and each builds
 * the window itself, so files can be changed before the start. Several keep the window in an inner
 * block, because the settings files are examined after it has been destroyed. Command groups and
 * the modified flag are global, so handlers that refer to local variables are removed before a
 * test ends.
 */
#include "pelago/app/form1.h"
#include "pelago/app/model_okna.h"
#include "pelago/app/polecenia.h"
#include "pelago/core/ekran_widok.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <random>

#include "common/platform/dialogs.h"
#include "common/files/pliki_tekstowe.h"

namespace fs = std::filesystem;

namespace pelago::app {
namespace {

TEST(UstawieniaNMT, ReadRules)
{
    struct Case {
        std::vector<std::string> lines;
        bool dirAuto;
        std::string nazT;
    };
    // Only the exact value "T" reads as true. A name on the last line without a value gives an
    // empty text, a repeated name takes the later value, unknown lines are skipped, and a name
    // that is absent keeps its default, as dirAuto does in the last case.
    const Case cases[] = {
        {{"_____wldxf.dirAuto", "t"}, false, "_PLAN"},
        {{"_____wldxf.dirAuto", "TRUE"}, false, "_PLAN"},
        {{"_____wldxf.dirAuto", ""}, false, "_PLAN"},
        {{"_____wldxf.dirAuto", "T", "_____wldxf.NazT"}, true, ""},
        {{"_____wldxf.NazT", "_A", "x", "_____wldxf.NazT", "_B"}, true, "_B"},
    };
    for (const auto& c : cases) {
        UstawieniaDXF s = UstawieniaDXFDomyslne("/p/");
        CzytajUstawieniaDXF(c.lines, s);
        EXPECT_EQ(s.dirAuto, c.dirAuto);
        EXPECT_EQ(s.NazT, c.nazT);
    }
}

TEST(UstawieniaNMT, WrittenFileReadsBackToTheSameValues)
{
    UstawieniaDXF s = UstawieniaDXFDomyslne("/p/");
    s.NpP = false;
    s.NazN = "_n";
    const auto lines = ZapiszUstawieniaDXF(s);
    // Eight settings are written as pairs of lines, a name and then its value, so the value at
    // index 13 belongs to the name at 12, the NpP set to false above.
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[0], "_____wldxf.DirDxf");
    EXPECT_EQ(lines[1], "/p/Pokaz/");
    EXPECT_EQ(lines[14], "_____wldxf.NpT");
    EXPECT_EQ(lines[13], "N");
    // Read into defaults made from another folder, so DirDxf can match only if it really came from
    // the lines.
    UstawieniaDXF r = UstawieniaDXFDomyslne("/q/");
    CzytajUstawieniaDXF(lines, r);
    EXPECT_EQ(r, s);
}

// The newest entry comes first, a repeated one moves to the front, and at most four are kept, so E
// pushes out B. Zapisz returns them oldest first, so adding the lines one after another restores
// the same order.
TEST(OstatniePlikiNMT, OrderOfEntries)
{
    OstatniePlikiMenu m;
    for (const char* p : {"/A.mtp", "/B.mtp", "/C.mtp"})
        m.Dodaj(p);
    EXPECT_EQ(m.Wpisy(), (std::vector<std::string>{"/C.mtp", "/B.mtp", "/A.mtp"}));
    m.Dodaj("/A.mtp");
    EXPECT_EQ(m.Wpisy(), (std::vector<std::string>{"/A.mtp", "/C.mtp", "/B.mtp"}));
    m.Dodaj("/D.mtp");
    m.Dodaj("/E.mtp");
    EXPECT_EQ(m.Wpisy(), (std::vector<std::string>{"/E.mtp", "/D.mtp", "/A.mtp", "/C.mtp"}));
    EXPECT_EQ(m.Zapisz(), (std::vector<std::string>{"/C.mtp", "/A.mtp", "/D.mtp", "/E.mtp"}));
}

// Prepares the folder and the port but no window, unlike a fixture with a ready one, so a test can
// remove the font or write a recent-files list before the constructor reads them.
class Form1Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::random_device rd;
        folder_ = fs::temp_directory_path() / ("pelago_app_" + std::to_string(rd()));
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
    std::string Folder() const { return folder_.string() + "/"; }
    std::string Dane(const char* n) const { return (folder_ / "Dane" / n).string(); }

    fs::path folder_;
    plat::ScriptedQuestionPort port_;
    std::optional<plat::QuestionPortGuard> guard_;
};

TEST_F(Form1Test, StartsShowsAndClosesAndWritesSettings)
{
    {
        // The inner block ends the window's life before its settings files are read back.
        TForm1 f(Folder());
        f.show();
        QApplication::processEvents();
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.windowTitle().toStdString(), kTytulProgramu);
        EXPECT_TRUE(f.windowState() & Qt::WindowMaximized);
        EXPECT_EQ(f.wldxf.NazP, "_PP");
        EXPECT_EQ(f.wldxf.DirDxf, Folder() + "Pokaz/");
        EXPECT_TRUE(f.KomunikatyStartu.empty());
        EXPECT_GT(TabelaLiter['A'].count, 0);
        EXPECT_EQ(TabelaLiterSkalowana[0].width, -1.0f);
        EXPECT_DOUBLE_EQ(pelago::SkalaWidoku, 25.0);
        EXPECT_TRUE(f.close());
    }
    std::vector<std::string> lines;
    ASSERT_TRUE(files::CzytajLinie(Dane("NMT.Kat"), lines));
    EXPECT_EQ(lines.size(), 16u);
    // The recent-files list is written even when it has no entries, so the read must succeed and
    // give no lines.
    ASSERT_TRUE(files::CzytajLinie(Dane("PlikiMenu.Lpk"), lines));
    EXPECT_TRUE(lines.empty());
}

TEST_F(Form1Test, RecentFilesRestoredInTheSameOrder)
{
    // The file lists the oldest entry first, so its last line becomes entry 1 and /m/a.mtp becomes
    // entry 3, shown without its folder.
    ASSERT_TRUE(files::ZapiszLinie(Dane("PlikiMenu.Lpk"), {"/m/a.mtp", "/m/b.mtp", "abc"}));
    {
        TForm1 f(Folder());
        EXPECT_EQ(f.OstatniePlikiAkcje[0]->text(), "1. abc");
        EXPECT_EQ(f.OstatniePlikiAkcje[2]->text(), "3. a.mtp");
        const auto acts = f.Pliki->actions();
        EXPECT_EQ(acts.indexOf(f.OstatniePlikiAkcje[0]), 14);
        EXPECT_EQ(acts.indexOf(f.OstatniePlikiAkcje[2]), 16);
        EXPECT_EQ(acts.last()->text(), "Koniec");
    }
    std::vector<std::string> lines;
    ASSERT_TRUE(files::CzytajLinie(Dane("PlikiMenu.Lpk"), lines));
    // The entry "abc" was shown in the menu but is not written back, while the two paths keep
    // their order.
    EXPECT_EQ(lines, (std::vector<std::string>{"/m/a.mtp", "/m/b.mtp"}));
}

TEST_F(Form1Test, MissingFontIsReportedAndStartGoesOn)
{
    fs::remove(Dane("Litery.Lzs"));
    TForm1 f(Folder());
    // The missing font costs one message and leaves empty glyphs; it does not stop the
    // constructor.
    ASSERT_EQ(port_.Messages().size(), 1u);
    EXPECT_NE(port_.Messages()[0].find("Litery.Lzs"), std::string::npos);
    EXPECT_EQ(TabelaLiter['A'].count, 0);
}

TEST_F(Form1Test, KomunikatInsertsAtTopAndIgnoresEmptyText)
{
    TForm1 f(Folder());
    f.Komunikat("a");
    f.Komunikat("");
    f.Komunikat("b");
    f.KomunikatLog("tylko log");
    EXPECT_EQ(f.RE_Polecenia->toPlainText(), "b\na");
    // the log also holds what the start wrote under them
    ASSERT_GE(f.Log().size(), 3u);
    // Only the first three lines are compared, since the log is also newest first and the start-up
    // lines lie below them.
    EXPECT_EQ(std::vector<std::string>(f.Log().begin(), f.Log().begin() + 3),
              (std::vector<std::string>{"tylko log", "b", "a"}));
}

TEST_F(Form1Test, CommandLinePassesTheTypedText)
{
    TForm1 f(Folder());
    std::string got;
    Polecenia().UsunGrupy();
    // The group is registered without a word list and still receives "obl"; the handler reads the
    // typed text from TekstPolecenia.
    Polecenia().Rejestruj(GrupaPolecen::Obliczenia, [&](const SlowoPolecenia&, std::string&) {
        got = Polecenia().TekstPolecenia;
    });
    f.E_Polecenie->setText("obl");
    // Sent directly to the edit field, so the window needs neither focus nor to be shown.
    QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(f.E_Polecenie, &k);
    Polecenia().UsunGrupy();
    EXPECT_EQ(got, "obl");
    EXPECT_TRUE(f.E_Polecenie->text().isEmpty());
}

TEST_F(Form1Test, CloseQuestionOnlyWhileModified)
{
    TForm1 f(Folder());
    int saves = 0;
    f.setWindowTitle("/m/a.mtp");
    // The .mtp caption makes Yes save in place without a dialog. The hook clears the modified
    // flag, which is why the third close asks nothing and the port ends with two questions.
    f.ZapiszProjektNMT = [&](const std::string&, std::string&) {
        ++saves;
        model::UstawZmieniony(false);
        return true;
    };
    model::UstawZmieniony(true);
    f.show();
    port_.AnswerCancel();
    EXPECT_FALSE(f.close());
    port_.AnswerYes();
    EXPECT_TRUE(f.close());
    EXPECT_EQ(saves, 1);
    f.show();
    EXPECT_TRUE(f.close());
    ASSERT_EQ(port_.Asked().size(), 2u);
    EXPECT_EQ(port_.Asked()[0].text, "Zmieniono dane w modelu!  ZAPISAĆ?");
}

// Collects what is painted of a window, in the window's coordinates.
class Malowania : public QObject {
public:
    // The filter sits on the application, so it sees paint events of every child widget without
    // being installed on each. It must be removed before the object dies.
    explicit Malowania(QWidget* okno) : okno_(okno) { QApplication::instance()->installEventFilter(this); }
    ~Malowania() override { QApplication::instance()->removeEventFilter(this); }
    QRegion region;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            // Popup menus are windows of their own, so their painting is not counted. Child
            // regions are moved into window coordinates before being merged.
            if (w->window() == okno_)
                region += static_cast<QPaintEvent*>(e)->region().translated(w->mapTo(okno_, QPoint(0, 0)));
        }
        // Returning false lets the paint events go on to their widgets, so watching does not
        // change what is painted.
        return false;
    }

private:
    QWidget* okno_;
};

// A command chosen from a menu may run long without returning to the event loop: where the
// closed menu covered the window (the drawing area and the bars) is painted before the command
// starts, not after it ends (the menu would stay on the screen meanwhile), from the drawing
// area's bitmap, without drawing the plan again. The same command started without a menu, or after a menu closed by Escape,
// paints nothing before it runs.
TEST_F(Form1Test, WhatAClosedMenuCoveredIsPaintedBeforeItsCommandStarts)
{
    TForm1 f(Folder());
    f.show();
    QApplication::processEvents();
    QMenu* teren = nullptr;
    for (QAction* a : f.menuBar()->actions())
        if (a->text() == "TEREN")
            teren = a->menu();
    ASSERT_NE(teren, nullptr);
    QAction* gen = f.Akcja("m_GenTEREN");
    ASSERT_NE(gen, nullptr);
    ASSERT_EQ(gen->text(), "Generuj TEREN");

    Malowania malowania(&f);
    // An optional tells a command that did not run from one that ran with nothing painted before
    // it.
    std::optional<QRegion> przedPoleceniem;
    qint64 bitmapaPrzedPoleceniem = 0;
    Polecenia().UsunGrupy();
    Polecenia().Rejestruj(GrupaPolecen::Obliczenia, [&](const SlowoPolecenia& s, std::string& k) {
        if (s.slowo == "GENT") {
            przedPoleceniem = malowania.region;
            // The cache key of an image changes when its contents are modified, so equal keys
            // before and at the command show that the plan bitmap was reused.
            bitmapaPrzedPoleceniem = f.BitmapaRysunku().Image().cacheKey();
            k = "gen";
        }
    });
    auto otworz = [&] {
        teren->popup(f.RysT->mapToGlobal(QPoint(20, 20)));
        QApplication::processEvents();
        // Painting caused by opening the menu is dropped, so the region holds only what follows.
        // The command is enabled by hand, as the model has no data for it. The returned rectangle
        // is the menu area clipped to the window.
        malowania.region = QRegion();
        gen->setEnabled(true);
        teren->setActiveAction(gen);
        return QRect(f.mapFromGlobal(teren->geometry().topLeft()), teren->size()) & f.rect();
    };
    auto klawisz = [&](int key) {
        QKeyEvent k(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(teren, &k);
    };

    // chosen with Enter in the open menu
    const QRect podMenu = otworz();
    const qint64 bitmapaPrzedMenu = f.BitmapaRysunku().Image().cacheKey();
    ASSERT_TRUE(teren->isVisible());
    // The menu must really overlap the drawing area, otherwise the coverage check below would
    // prove nothing about it.
    ASSERT_TRUE(podMenu.intersects(f.RysT->geometry().translated(f.RysT->parentWidget()->mapTo(&f, QPoint(0, 0)))));
    klawisz(Qt::Key_Return);
    EXPECT_FALSE(teren->isVisible());
    ASSERT_TRUE(przedPoleceniem.has_value());
    // Subtracting what was painted from the menu's rectangle leaves nothing only if the whole
    // covered area was painted in time.
    EXPECT_TRUE((QRegion(podMenu) - *przedPoleceniem).isEmpty());
    // the drawing area showed its bitmap there: the plan was not drawn again
    EXPECT_EQ(bitmapaPrzedPoleceniem, bitmapaPrzedMenu);

    // the menu closed by Escape, then the same item started without it
    przedPoleceniem.reset();
    otworz();
    klawisz(Qt::Key_Escape);
    EXPECT_FALSE(teren->isVisible());
    QApplication::processEvents();
    // Painting that followed Escape has been processed by now and is discarded, so what the
    // handler sees comes from the trigger alone.
    malowania.region = QRegion();
    gen->trigger();
    ASSERT_TRUE(przedPoleceniem.has_value());
    EXPECT_TRUE(przedPoleceniem->isEmpty());
    Polecenia().UsunGrupy();
}

}  // namespace
}  // namespace pelago::app

#include <QStandardPaths>
#include <fstream>

namespace pelago::app {
namespace {

TEST_F(Form1Test, UnwritableDaneSendsTheSettingsToTheUserFolderAndSaysSoOnce)
{
    // Test mode moves the standard locations to a separate place, so the user's own settings are
    // not touched; the folder found there is emptied of leftovers first.
    QStandardPaths::setTestModeEnabled(true);
    const std::string konfig = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).toStdString();
    fs::remove_all(konfig);
    // Dane/ is a plain file: nothing can be written in it (folder permissions do not stop root)
    fs::remove_all(folder_ / "Dane");
    std::ofstream(folder_ / "Dane") << "x";
    {
        TForm1 f(Folder());
        EXPECT_EQ(f.FolderUstawien, konfig + "/");
        const QString pane = f.RE_Polecenia->toPlainText();
        // Two settings files are affected, but the note about the read-only folder must appear
        // once.
        EXPECT_EQ(pane.count(QStringLiteral("tylko do odczytu")), 1) << pane.toStdString();
        EXPECT_EQ(TabelaLiter['A'].count, 0);  // no font: empty glyphs, the start goes on
        f.DodajOstatniPlik("/m/a.mtp");
    }
    std::vector<std::string> lines;
    EXPECT_TRUE(files::CzytajLinie(konfig + "/NMT.Kat", lines));
    EXPECT_EQ(lines.size(), 16u);
    ASSERT_TRUE(files::CzytajLinie(konfig + "/PlikiMenu.Lpk", lines));
    EXPECT_EQ(lines, std::vector<std::string>{"/m/a.mtp"});
    {
        TForm1 f(Folder());  // the next start reads them back from there
        ASSERT_EQ(f.OstatniePliki.Wpisy().size(), 1u);
    }
    // The switch to the user folder must count as a normal save, so no message about failed
    // settings may remain from either start.
    for (const auto& m : port_.Messages())
        EXPECT_EQ(m.find("Zapisanie ustawień"), std::string::npos) << m;
    fs::remove_all(konfig);
    QStandardPaths::setTestModeEnabled(false);
}

}  // namespace
}  // namespace pelago::app
