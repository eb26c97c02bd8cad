// The folders the program's file dialogs open in: each dialog's own place (the open dialog's
// folder, the open project's folder, the block or half file in use) when it exists, else the
// designer's working folder. And the example of Przyklady opened and used from there.
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "common/platform/dialogs.h"
#include "tarvo2/app/formularze.h"
#include "tarvo2/app/master.h"
#include "tarvo2/app/panel_obiektu.h"
#include "tarvo2/app/rdzen.h"
#include "tarvo2/app/ustawienia_programu.h"
#include "tarvo2/core/projekt_dodatki_stan.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/core/ustawienia_stan.h"
#include "tarvo2/dxf/bloki.h"
#include "tarvo2/sections/ui/naw_forma.h"
#include "tarvo2/sections/ui/ppolowki_forma.h"
#include "../app/folder_programu.h"

namespace tarvo2::app {
namespace {

class FolderyDialogow : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        Uruchom(1000, 700);
        zapisane_ = az;
        for (const char* f : {"robocze", "proj", "bloki", "polowki", "ust"})
            fs::create_directories(folder_ / f);
        az.Dir = Folder() + "robocze/";
    }
    void TearDown() override
    {
        az = zapisane_;
        wlPP.NazwaPlikuPolowek.clear();
        ProgramTest::TearDown();
    }
    // The folder the next file dialog of the command opened in (the dialog is cancelled).
    std::string Folder(const std::function<void()>& polecenie)
    {
        const size_t przed = port_->Asked().size();
        port_->AnswerCancel();
        polecenie();
        const auto& pytania = port_->Asked();
        for (size_t i = przed; i < pytania.size(); ++i)
            if (pytania[i].kind == plat::ScriptedQuestionPort::Kind::OpenFile ||
                pytania[i].kind == plat::ScriptedQuestionPort::Kind::SaveFile)
                return pytania[i].request.initialDir;
        ADD_FAILURE() << "no file dialog";
        return "?";
    }
    using ProgramTest::Folder;
    std::function<void()> Akcja(const char* nazwa)
    {
        return [nazwa] { Master->Akcja(nazwa)->trigger(); };
    }
    TAutoZapis zapisane_;
};

TEST_F(FolderyDialogow, EachDialogOpensInItsOwnPlaceOrTheWorkingFolder)
{
    const std::string robocze = Folder() + "robocze/";
    // the project open dialog: the working folder, even when the program folder has a
    // "KatTest"; the examples folder after the examples command
    EXPECT_EQ(Folder(Akcja("TB_Otworz")), robocze);
    fs::create_directories(folder_ / "KatTest");
    EXPECT_EQ(Folder(Akcja("TB_Otworz")), robocze);
    fs::create_directories(folder_ / "Przyklady");
    EXPECT_EQ(Folder([] { WpiszPolecenie(Master->E_Polecenie, "PRZY"); }),
              Folder() + "Przyklady/");
    EXPECT_EQ(Folder(Akcja("TB_Otworz")), Folder() + "Przyklady/");

    // saving: a new project in the working folder, an open one in its own folder
    Master->setWindowTitle(QStringLiteral(".."));
    EXPECT_EQ(Folder(Akcja("M_ZapiszAS")), robocze);
    EXPECT_EQ(Folder(Akcja("M_Zapisz")), robocze);
    Master->setWindowTitle(QString::fromStdString(Folder() + "proj/droga.tvr"));
    EXPECT_EQ(Folder(Akcja("M_ZapiszAS")), Folder() + "proj/");
    EXPECT_EQ(Folder(Akcja("M_ZapiszProjIstn")), Folder() + "proj/");

    // the dialogs without a place of their own
    for (const char* a : {"M_OdczytTarvo1", "Zapiszopcjedopliku1", "M_OdczytOpcjiWszystko",
                          "M_OdczytOpcjiTrasa"})
        EXPECT_EQ(Folder(Akcja(a)), robocze) << a;
    ASSERT_NE(fNaw, nullptr);
    EXPECT_EQ(Folder([] { fNaw->OtworzNawierzchnie(); }), robocze);

    // the block file of the profile's object panel
    az.PlikBlokN = Folder() + "bloki/moje.blk";
    WpiszPolecenie(Master->E_Polecenie, "dbl");
    auto* panel = Master->findChild<PanelObiektuN*>("P_Edit");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Folder([panel] { panel->I_WskazPlik->click(); }), Folder() + "bloki/");
    az.PlikBlokN = Folder() + "usuniety/moje.blk";
    EXPECT_EQ(Folder([panel] { panel->I_WskazPlik->click(); }), robocze);

    // the half file in use
    ASSERT_NE(fPPolowki, nullptr);
    wlPP.NazwaPlikuPolowek = Folder() + "polowki/drogi.pol";
    EXPECT_EQ(Folder([] { fPPolowki->B_ZmienPlik->click(); }), Folder() + "polowki/");

    // a settings slot of the program settings dialog starts at the slot's file
    UstawieniaProgramu przed, sloty;
    rdzen::PobierzUstawienia(przed);
    sloty = przed;
    sloty.PlikUst[2] = Folder() + "ust/widok.ust";
    rdzen::UstawUstawienia(sloty);
    TfUProgramu u(*Master);
    u.FormShow();
    EXPECT_EQ(Folder([&u] { u.B_PlikUstClick(2); }), Folder() + "ust/");
    rdzen::UstawUstawienia(przed);
    EXPECT_EQ(port_->Unanswered(), 0);
}

// The example the build lays out in Przyklady: "Otwórz" in the examples folder opens the project
// with its sections and their templates, the side panel lists the half file's templates, and the
// object panel's block button lists the example's block library, whose block goes on the profile.
TEST_F(FolderyDialogow, TheExampleOpensAndItsBlocksArePlaced)
{
    const fs::path przyklady = folder_ / "Przyklady";
    fs::create_directories(przyklady);
    for (const char* f : {"Droga_gminna.tvr", "Droga_gminna.pol", "Bloki.blk"})
        fs::copy_file(fs::path(DROGI_FIXTURES) / ".." / ".." / "data" / "Przyklady" / f,
                      przyklady / f);
    const std::string projekt = (przyklady / "Droga_gminna.tvr").string();
    port_->AnswerFile(projekt);
    WpiszPolecenie(Master->E_Polecenie, "PRZY");
    ASSERT_EQ(Master->windowTitle().toStdString(), projekt);
    EXPECT_EQ(port_->Asked().back().request.initialDir, Folder() + "Przyklady/");
    EXPECT_GE(TabelaPP.size(), 10u);
    EXPECT_EQ(fs::path(wlPP.NazwaPlikuPolowek), przyklady / "Droga_gminna.pol");
    EXPECT_EQ(Master->L_LewPOL->count(), 2);
    EXPECT_EQ(Master->L_PraPol->count(), 2);
    EXPECT_EQ(BlokiN.size(), 2u);

    // a block of the library placed on the profile through the object panel
    Master->PC_Glowny->setCurrentIndex(kStronaNiweleta);
    QApplication::processEvents();
    WpiszPolecenie(Master->E_Polecenie, "dbl");
    auto* panel = Master->findChild<PanelObiektuN*>("P_Edit");
    ASSERT_NE(panel, nullptr);
    port_->AnswerFile((przyklady / "Bloki.blk").string());
    panel->I_WskazPlik->click();
    ASSERT_EQ(panel->LB_Szab->count(), 4);
    int pikieta = -1;
    for (int i = 0; i < panel->LB_Szab->count(); ++i)
        if (panel->LB_Szab->item(i)->text() == QStringLiteral("Pikieta"))
            pikieta = i;
    ASSERT_GE(pikieta, 0);
    panel->LB_SzabClick(pikieta);
    for (int r = 0; r < panel->SG_Dane->rowCount(); ++r) {
        const QTableWidgetItem* podpis = panel->SG_Dane->item(r, 0);
        if (podpis && podpis->text() == QStringLiteral("Pik."))
            panel->SG_Dane->setItem(r, 1, new QTableWidgetItem(QStringLiteral("250")));
        if (podpis && podpis->text() == QStringLiteral("Rze."))
            panel->SG_Dane->setItem(r, 1, new QTableWidgetItem(QStringLiteral("t")));
    }
    panel->I_Wstaw->click();
    ASSERT_EQ(BlokiN.size(), 3u);
    EXPECT_EQ(BlokiN.back().Nazwa, "Pikieta");
    const auto nazwy = bloki::NazwyBlokowTekstu(DefinicjeBlokowN);
    EXPECT_NE(std::find(nazwy.begin(), nazwy.end(), "Pikieta"), nazwy.end());
    EXPECT_EQ(port_->Unanswered(), 0);
}

}  // namespace
}  // namespace tarvo2::app
