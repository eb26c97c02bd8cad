// The help documents in the program: every item of the "Pomoc" menu and the macro-levelling
// form's "INFO Instrukcja.pdf" open a document that the build laid out in the program folder's
// IPdfs/, a whole PDF, and no "Brak pliku" message appears.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/platform/dialogs.h"
#include "tarvo2/app/formularze.h"
#include "tarvo2/app/master.h"
#include "tarvo2/sections/ui/makro_forma.h"
#include "tests/support/dokument_pdf.h"
#include "../app/folder_programu.h"

namespace tarvo2::app {
namespace {

namespace fs = std::filesystem;

class Pomoc : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // the test's own program folder reads the documents of the built one
        fs::create_directory_symlink(fs::path(DROGI_DANE).parent_path() / "IPdfs", folder_ / "IPdfs");
        Uruchom(1000, 700);
        Master->OtworzDokument = [this](const std::string& p) {
            otwarte_.push_back(p);
            return true;
        };
    }
    std::vector<std::string> otwarte_;
};

TEST_F(Pomoc, EveryHelpItemOpensALaidOutPdf)
{
    QMenu* pomoc = Master->menuBar()->findChild<QMenu*>("M_Pomoc");
    ASSERT_NE(pomoc, nullptr);
    std::vector<std::string> pozycje;
    for (QAction* a : pomoc->actions()) {
        if (a->isSeparator())
            continue;
        pozycje.push_back(a->text().toStdString());
        a->trigger();
    }
    auto* makro = Master->findChild<TfPMakro*>();
    ASSERT_NE(makro, nullptr);
    makro->B_info->click();

    for (const std::string& m : port_->Messages())
        EXPECT_EQ(m.rfind("Brak pliku", 0), std::string::npos) << m;
    // six items and the macro manual, each its own document
    ASSERT_EQ(pozycje.size(), 6u);
    ASSERT_EQ(otwarte_.size(), 7u);
    EXPECT_EQ(otwarte_.back(), Folder() + "IPdfs/MAKRO.pdf");
    for (size_t i = 0; i < otwarte_.size(); ++i) {
        for (size_t j = 0; j < i; ++j)
            EXPECT_NE(otwarte_[i], otwarte_[j]);
        EXPECT_GE(drogi_test::StronyPdf(otwarte_[i]), 1) << otwarte_[i];
    }
}

}  // namespace
}  // namespace tarvo2::app
