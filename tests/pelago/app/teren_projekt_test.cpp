// The main window reaches cut and fill, the design surface from the route and the point import:
// the words are known, the plan layers of the calculation are installed, and the words answer.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "common/platform/dialogs.h"
#include "pelago/app/form1.h"
#include "pelago/app/polecenia.h"
#include "pelago/app/teren_projekt.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/zmienne.h"
#include "pelago/surfaces/ui/polz_form.h"
#include "pelago/surfaces/ui/wczytanie_form.h"

namespace fs = std::filesystem;

namespace pelago::app {
namespace {

// Builds the real main window over a scratch folder and drives it by typed words alone; each
// answer is read from the history lines, the global settings or the import form's title.
TEST(TerenProjektowy, WordsLayersAndFormsAreWired)
{
    std::random_device rd;
    // The random number keeps test processes running at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("pelago_tp_" + std::to_string(rd()));
    fs::create_directories(folder / "Dane");
    std::error_code ec;
    // With `ec` passed, a failed copy does not throw, and the test goes on without the file.
    fs::copy_file(fs::path(DROGI_DANE) / "Litery.Lzs", folder / "Dane/Litery.Lzs", ec);
    plat::ScriptedQuestionPort port;
    // The inner block destroys the window while the scripted port is still installed and before
    // the folder is removed.
    plat::QuestionPortGuard guard(port);
    {
        TForm1 f(folder.string() + "/");
        for (const char* w : {"OBL", "GT", "GPT", "GPTS", "PTRA", "PNIW", "RPIKPO", "LXYZT", "LWT", "LXYZP", "LWP"})
            EXPECT_TRUE(Polecenia().ZnaneSlowo(w)) << w;
        EXPECT_TRUE(WarstwyPlanu().WykopNasyp && WarstwyPlanu().Troj2ZLinie && WarstwyPlanu().Troj2ZObliczone);
        ASSERT_NE(FormaPolZ(), nullptr);
        // ASSERT rather than EXPECT, since the form is dereferenced below.
        ASSERT_NE(FormaWczytania(), nullptr);
        std::vector<std::string> historia;
        Polecenia().WstawDoHistorii = [&](const std::string& t) { historia.push_back(t); };
        // Lower case on purpose: the word is known as "OBL" and must be found all the same.
        Polecenia().WykonajPolecenie("obl");
        EXPECT_NE(std::find(historia.begin(), historia.end(),
                            "Do wykonania obliczen niezbędny jest teren istniejący i projektowany!"),
                  historia.end());
        // Stands in for showing the form, so LXYZP takes its cancelled path without waiting for a
        // user.
        FormaWczytania()->Pokaz = [] { return plat::mrNo; };
        historia.clear();
        Polecenia().WykonajPolecenie("LXYZP");
        // The switch to surface 2 and the title hold even though the import was cancelled.
        EXPECT_EQ(wlpro.AktywnyTeren, 2);
        EXPECT_EQ(FormaWczytania()->windowTitle().toStdString(), "Wczytaj dane TEREN PROJEKTOWANY.");
        EXPECT_NE(std::find(historia.begin(), historia.end(), "Anulowano wczytanie współrzędnych."), historia.end());
        historia.clear();
        Polecenia().WykonajPolecenie("GPT");
        EXPECT_EQ(wlpro.genTRASAPOL, 1);
        EXPECT_EQ(f.Akcja("m_lxyzT")->isEnabled(), true);
    }
    fs::remove_all(folder, ec);
}

}  // namespace
}  // namespace pelago::app
