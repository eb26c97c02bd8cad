// A project named on the command line: the whole program started with the path, as main() does,
// opens it on the same road as "Otwórz" (its settings kept, the call named in the pane), and a
// file that cannot open says why while the new project stays.
#include <QApplication>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tarvo2/app/formularze.h"
#include "tarvo2/app/master.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/core/widok_niwelety_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/project/projekt.h"
#include "../app/folder_programu.h"

namespace tarvo2::app {
namespace {

class WierszPolecen : public ProgramTest {
protected:
    // A project with 42 cm user sheets in the profile and the cross-section settings and a
    // section view zoomed in on one place, written by the program's writer.
    std::string ZapiszProjektTestowy(const std::string& nazwa)
    {
        ZmienneProg.NowyProjekt();
        NazwaProjektu = "Arkusze 42";
        kGNiw.ArkuszX_User = 42.0f;
        tarvo2::WidokPP.BArkusz = 42.0f;
        tarvo2::WidokPP.SkalaPP = 3.25;
        tarvo2::WidokPP.SrodekXPP = 12.5;
        tarvo2::WidokPP.SrodekYPP = -7.5;
        const std::string path = Folder() + nazwa;
        EXPECT_TRUE(projekt::ZapiszProjekt(path, true).Ok);
        ZmienneProg.NowyProjekt();
        return path;
    }
    static std::string Panele()
    {
        std::string t;
        for (QPlainTextEdit* p : {Master->RE_Polecenia, Master->RE_PoleceniaPP, Master->RE_PoleceniaT})
            t += p->toPlainText().toStdString() + "\n";
        return t;
    }
};

TEST_F(WierszPolecen, ProjectOpenedFromTheCommandLineKeepsItsSheetsAndSectionZoom)
{
    const std::string path = ZapiszProjektTestowy("arkusze42.tvr");
    Uruchom(1000, 700, Pytania::Skryptowe, {path});
    EXPECT_EQ(Master->windowTitle().toStdString(), path);
    EXPECT_EQ(NazwaProjektu, "Arkusze 42");
    EXPECT_FLOAT_EQ(kGNiw.ArkuszX_User, 42.0f);
    EXPECT_FLOAT_EQ(tarvo2::WidokPP.BArkusz, 42.0f);
    EXPECT_DOUBLE_EQ(tarvo2::WidokPP.SkalaPP, 3.25);
    EXPECT_DOUBLE_EQ(tarvo2::WidokPP.SrodekXPP, 12.5);
    EXPECT_DOUBLE_EQ(tarvo2::WidokPP.SrodekYPP, -7.5);
    const std::string panele = Panele();
    EXPECT_NE(panele.find("Wywołanie odczyt: " + path), std::string::npos) << panele;
    EXPECT_NE(panele.find("Gotowy."), std::string::npos) << panele;
    EXPECT_TRUE(port_->Messages().empty());
}

// A file cut short and a file that is not there: the pane and the message box say why, with the
// file and the line, and the program shows the new project.
TEST_F(WierszPolecen, AFileThatCannotOpenSaysWhyAndTheNewProjectStays)
{
    const std::string pelny = ZapiszProjektTestowy("pelny.tvr");
    std::string bajty;
    ASSERT_TRUE(files::CzytajBajtyPliku(pelny, bajty));
    const size_t k = bajty.find(std::string(30, '_') + "UstawT_2000");
    ASSERT_NE(k, std::string::npos);
    const std::string path = Folder() + "urwany.tvr";
    std::ofstream(path, std::ios::binary) << bajty.substr(0, k);
    Uruchom(1000, 700, Pytania::Skryptowe, {path});
    EXPECT_EQ(Master->windowTitle().toStdString(), "..");
    EXPECT_TRUE(NazwaProjektu.empty());
    EXPECT_FLOAT_EQ(kGNiw.ArkuszX_User, 21.0f);
    const std::string panele = Panele();
    EXPECT_NE(panele.find("Wywołanie odczyt: " + path), std::string::npos) << panele;
    const std::string powod = "Plik urwany.tvr, linia ";
    EXPECT_NE(panele.find(powod), std::string::npos) << panele;
    EXPECT_NE(panele.find("plik kończy się przed sekcją \"UstawNPPDokl\""), std::string::npos) << panele;
    ASSERT_EQ(port_->Messages().size(), 1u);
    EXPECT_EQ(port_->Messages()[0].rfind(powod, 0), 0u) << port_->Messages()[0];
}

TEST_F(WierszPolecen, AMissingFileIsNamedInThePane)
{
    const std::string path = Folder() + "nie_ma.tvr";
    Uruchom(1000, 700, Pytania::Skryptowe, {path});
    EXPECT_EQ(Master->windowTitle().toStdString(), "..");
    const std::string panele = Panele();
    EXPECT_NE(panele.find("Wywołanie odczyt: " + path), std::string::npos) << panele;
    EXPECT_NE(panele.find("Nie istnieje " + path), std::string::npos) << panele;
}

}  // namespace
}  // namespace tarvo2::app
