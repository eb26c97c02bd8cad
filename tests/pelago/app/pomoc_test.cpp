// The help documents in the program: every item of the "Pomoc" menu opens, through the desktop,
// a document that the build laid out in the program folder's IPdfsNMT/, a whole PDF, and no
// "Brak pliku" message appears.
#include <QAction>
#include <QDesktopServices>
#include <QMenu>
#include <QMenuBar>
#include <QTextBrowser>
#include <QUrl>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "common/platform/dialogs.h"
#include "pelago/app/form1.h"
#include "tests/support/dokument_pdf.h"

namespace fs = std::filesystem;

namespace pelago::app {
namespace {

TEST(Pomoc, EveryHelpItemOpensALaidOutPdf)
{
    // a program folder of its own that reads the documents of the built one
    std::random_device rd;
    const fs::path folder = fs::temp_directory_path() / ("pelago_pomoc_" + std::to_string(rd()));
    fs::create_directories(folder / "Dane");
    std::error_code ec;
    fs::copy_file(fs::path(DROGI_DANE) / "Litery.Lzs", folder / "Dane/Litery.Lzs", ec);
    fs::create_directory_symlink(fs::path(DROGI_DANE).parent_path() / "IPdfsNMT", folder / "IPdfsNMT");

    // what the desktop would open is taken here (a signal taking the address serves as the slot)
    std::vector<std::string> otwarte;
    QTextBrowser odbiorca;
    QObject::connect(&odbiorca, &QTextBrowser::sourceChanged, [&](const QUrl& u) { otwarte.push_back(u.toLocalFile().toStdString()); });
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &odbiorca, "sourceChanged");

    plat::ScriptedQuestionPort port;
    {
        plat::QuestionPortGuard guard(port);
        TForm1 f(folder.string() + "/");
        QMenu* pomoc = nullptr;
        for (QAction* a : f.menuBar()->actions())
            if (a->text() == QStringLiteral("Pomoc"))
                pomoc = a->menu();
        ASSERT_NE(pomoc, nullptr);
        std::vector<std::string> pozycje;
        for (QAction* a : pomoc->actions()) {
            if (a->isSeparator())
                continue;
            pozycje.push_back(a->text().toStdString());
            a->trigger();
        }
        EXPECT_EQ(pozycje, (std::vector<std::string>{"Instrukcja", "Ronda", "Jak zrobić model terenu istniejącego",
                                                     "Jak testować program"}));
    }
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    for (const std::string& m : port.Messages())
        EXPECT_EQ(m.rfind("Brak pliku", 0), std::string::npos) << m;
    ASSERT_EQ(otwarte.size(), 4u);
    for (size_t i = 0; i < otwarte.size(); ++i) {
        EXPECT_EQ(fs::path(otwarte[i]).parent_path(), fs::absolute(folder / "IPdfsNMT")) << otwarte[i];
        for (size_t j = 0; j < i; ++j)
            EXPECT_NE(otwarte[i], otwarte[j]);
        EXPECT_GE(drogi_test::StronyPdf(otwarte[i]), 1) << otwarte[i];
    }
    fs::remove_all(folder, ec);
}

}  // namespace
}  // namespace pelago::app
