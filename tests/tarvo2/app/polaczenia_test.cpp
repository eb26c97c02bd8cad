// The window connected to the plan and profile drawing and to the project files.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QComboBox>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "folder_programu.h"
#include "tarvo2/app/polaczenia.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/core/ustawienia_stan.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/nmt_stan.h"
#include "tarvo2/core/plan_stan.h"
#include "tarvo2/core/projekt_dodatki_stan.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/widok_niwelety_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/profile/niweleta_przelicz.h"
#include "tarvo2/route/plan_ekran.h"
#include "tarvo2/route/ui/wczytanie_map.h"

namespace tarvo2::app {
namespace {

// Unlike the view tests, this fixture connects the window to the real drawing and project units.
// Their state is held in globals of tarvo2 that outlive the window, so a test that changes them
// has to put them back for the next one.
class PolaczenieTest : public FolderProgramuTest {
protected:
    void SetUp() override
    {
        FolderProgramuTest::SetUp();
        m = Nowy();
        // Connected before the first show, because showing the window already sets the start
        // views, and these have to land in the drawing units.
        PolaczPodsystemy(*m);
        m->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        m.reset();
        FolderProgramuTest::TearDown();
    }
    std::unique_ptr<TMaster> m;
};

TEST_F(PolaczenieTest, DrawingUnitsForgetTheWindowWhenItIsGone)
{
    // The plan unit holds a plain pointer to the window's own overlay canvas. If it were not
    // cleared with the window it would dangle, and the next drawing call would write to freed
    // memory.
    EXPECT_EQ(tarvo2::PlotnoEkranuT, &m->P_RysT->OverlayCanvas());
    // The window is destroyed inside the test. The reset in TearDown then finds an empty pointer
    // and does nothing.
    m.reset();
    EXPECT_EQ(tarvo2::PlotnoEkranuT, nullptr);
    EXPECT_EQ(tarvo2::PlotnoT, nullptr);
    EXPECT_FALSE(tarvo2::PolaczeniaPlanu.OdswiezEkran);
}

TEST_F(PolaczenieTest, DataPageHoldsTheTablesAndIsLeftCleanly)
{
    // Looked up by object name below the page's widget, so the name is part of what the test
    // relies on.
    auto* strona = m->PC_Glowny->widget(kStronaDane)->findChild<QWidget*>("StronaDanych");
    ASSERT_NE(strona, nullptr);
    m->PC_Glowny->setCurrentIndex(kStronaDane);
    EXPECT_TRUE(strona->isVisible());
    m->PC_Glowny->setCurrentIndex(kStronaNiweleta);
    // Set on the way out of the data page, as a sign that its leaving step ran to the end.
    EXPECT_TRUE(m->OpuszczonoDane);
}

TEST_F(PolaczenieTest, ViewStateLivesInTheDrawingUnits)
{
    // first show: plan 25 around (0, 0); the profile fitted into the screen
    EXPECT_DOUBLE_EQ(tarvo2::SkalaEkranuT, 25.0);
    EXPECT_DOUBLE_EQ(tarvo2::WidokN.SrodekWidokuXN, 42.5 / 2);
    m->PC_Glowny->setCurrentIndex(kStronaNiweleta);
    const double s0 = tarvo2::WidokN.SkalaWidokuN;
    m->Akcja("TB_Powieksz")->trigger();
    // The button changes the unit's own variable, and PobierzWidok reads the same value back, so
    // the window keeps no second copy that could drift apart.
    EXPECT_DOUBLE_EQ(tarvo2::WidokN.SkalaWidokuN, s0 * 0.8);
    EXPECT_DOUBLE_EQ(m->PobierzWidok(kStronaNiweleta).s, s0 * 0.8);
}

TEST_F(PolaczenieTest, PlanZoomToExtentsFitsTheRouteAndDraws)
{
    m->PC_Glowny->setCurrentIndex(kStronaPlan);
    m->ZoomWszystko();
    EXPECT_DOUBLE_EQ(tarvo2::SkalaEkranuT, 25.0);
    // the plan background is drawn into the paint box's bitmap
    EXPECT_EQ(m->BitmapaT().GetPixel(m->P_RysT->width() / 2, m->P_RysT->height() / 2),
              plat::TColor(0xDCDCDC));
    // a route of one vertex: the terrain model is fitted
    tarvo2::DaneUstawieniaTrasy.LiczbaZalomow = 1;
    // Three terrain points span 100 to 300 across and 200 to 260 up, so the centre is (200, 230)
    // and the extents are 200 by 60. With a single vertex the route has no extents of its own to
    // fit.
    tarvo2::WlasnosciNMT.JestNMT = true;
    tarvo2::PunktyNMT = {{100, 200, 0, false}, {300, 260, 0, false}, {150, 230, 0, false}};
    m->ZoomWszystko();
    // The plan takes 10 pixels off each dimension, where the profile's default zoom takes 5.
    const double w = m->P_RysT->width() - 10, h = m->P_RysT->height() - 10;
    EXPECT_DOUBLE_EQ(tarvo2::SrodekEkranuXT, 200.0);
    EXPECT_DOUBLE_EQ(tarvo2::SrodekEkranuYT, 230.0);
    EXPECT_NEAR(tarvo2::SkalaEkranuT, std::max(200 * 1000 / w, 60 * 1000 / h), 1e-4);
    // The terrain and route settings are globals, so they are emptied again for the tests that
    // follow.
    tarvo2::PunktyNMT.clear();
    tarvo2::WlasnosciNMT = {};
    tarvo2::DaneUstawieniaTrasy = {};
}

TEST_F(PolaczenieTest, UndoButtonsFollowTheJournal)
{
    m->PC_Glowny->setCurrentIndex(kStronaNiweleta);
    // cofkaPoz is the position in the journal and CofkaIlosc its length. At -1 nothing lies
    // behind, so there is no undo, but all three entries can still be redone.
    tarvo2::cofkaPoz = -1;
    tarvo2::CofkaIlosc = 3;
    m->UstawDostepnosc();
    EXPECT_FALSE(m->Akcja("TB_Cofnij")->isEnabled());
    EXPECT_TRUE(m->Akcja("TB_Przod")->isEnabled());
    // 2 is the last index of three entries: undo is possible and nothing is left to redo.
    tarvo2::cofkaPoz = 2;
    m->UstawDostepnosc();
    EXPECT_TRUE(m->Akcja("TB_Cofnij")->isEnabled());
    EXPECT_FALSE(m->Akcja("TB_Przod")->isEnabled());
    // The position stays at 2, where undo was just allowed, so the disabled button can come from
    // the sheet mode alone.
    m->TrybArkuszaN = true;  // sheet mode: no profile editing
    m->UstawDostepnosc();
    EXPECT_FALSE(m->Akcja("TB_Cofnij")->isEnabled());
    m->TrybArkuszaN = false;
    tarvo2::cofkaPoz = -1;
    tarvo2::CofkaIlosc = 0;
}

TEST_F(PolaczenieTest, CommandStatesSwitchTheSlopePreviewOff)
{
    // Set before the page change, which refreshes the command states and with them turns the
    // preview off.
    tarvo2::kTrasa.PodgladSkarp = true;
    m->PC_Glowny->setCurrentIndex(kStronaPlan);
    EXPECT_FALSE(tarvo2::kTrasa.PodgladSkarp);
    EXPECT_TRUE(m->Akcja("M_TrasaDefiniowanie")->isEnabled());
    EXPECT_FALSE(m->Akcja("M_WczytajMapa")->isEnabled());  // the route is not valid
}

TEST_F(PolaczenieTest, RouteTableOpensModallyWithThePreviewOffAndRedrawsThePlan)
{
    m->PC_Glowny->setCurrentIndex(kStronaPlan);
    // Set after the page change, since that would already have switched it off and the check below
    // would prove nothing about the dialog.
    tarvo2::kTrasa.PodgladSkarp = true;
    // Fills the bitmap with a marker colour; a pixel of another colour afterwards proves that the
    // plan was redrawn.
    m->BitmapaT().Fill(plat::clFuchsia);
    QString shown;
    // trigger() does not return while the modal dialog is open. The timer is therefore queued
    // first and fires inside the dialog's own event loop, where it notes the class and closes the
    // dialog. If no dialog opens, shown stays empty and the comparison fails.
    QTimer::singleShot(0, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            shown = QString::fromUtf8(w->metaObject()->className());
            static_cast<QDialog*>(w)->reject();
        }
    });
    m->Akcja("TB_TrasaWsp")->trigger();
    EXPECT_EQ(shown, "tarvo2::TfTrasa");
    EXPECT_FALSE(tarvo2::kTrasa.PodgladSkarp);
    EXPECT_NE(m->BitmapaT().GetPixel(1, 1), plat::clFuchsia);
}

TEST_F(PolaczenieTest, DisplaySettingsFileWrittenAndReadBack)
{
    m->PC_Glowny->setCurrentIndex(kStronaNiweleta);
    const std::string path = Folder() + "widok.ust";
    ASSERT_TRUE(m->ZapiszUstawienia(path));
    EXPECT_TRUE(fs::exists(path));
    const std::string raport = m->OdczytajUstawienia(path, true, false, false);
    EXPECT_NE(raport.find("widok.ust"), std::string::npos) << raport;
    EXPECT_EQ(m->OdczytajUstawienia(Folder() + "brak.ust", true, true, true),
              "Plik nie zawiera poprawnej informacji o ustawieniach. Nie można otworzyć pliku " + Folder() +
                  "brak.ust");
    // a damaged file: the reader's message with the file and the line
    std::ifstream f(path, std::ios::binary);
    std::string zly((std::istreambuf_iterator<char>(f)), {});
    // Replaces the first colour name in the file with a word that is no colour. If the file held
    // no "clBlack", find would return npos and replace would throw, so the test depends on that
    // colour being among the written settings.
    zly.replace(zly.find("clBlack"), 7, "czarny");
    // The temporary stream is closed at the end of this statement, so the damaged file is complete
    // on disk before it is read.
    std::ofstream(Folder() + "zly.ust", std::ios::binary) << zly;
    const std::string odmowa = m->OdczytajUstawienia(Folder() + "zly.ust", true, true, true);
    // rfind from position 0 matches at the start only, so this checks how the message begins.
    EXPECT_EQ(odmowa.rfind("Plik nie zawiera poprawnej informacji o ustawieniach. Plik ", 0), 0u) << odmowa;
    // The line number itself is left open, because it depends on where the colour stands in the
    // file.
    EXPECT_NE(odmowa.find("zly.ust, linia "), std::string::npos) << odmowa;
    EXPECT_NE(odmowa.find("\"czarny\" nie jest prawidłowym kolorem."), std::string::npos) << odmowa;
}

TEST_F(PolaczenieTest, ProfileRedrawPaintsTheBitmap)
{
    m->PC_Glowny->setCurrentIndex(kStronaNiweleta);
    // The marker colour again: the redraw has to cover the corner pixel.
    m->BitmapaN().Fill(plat::clFuchsia);
    m->PrzerysujNiwelete();
    EXPECT_NE(m->BitmapaN().GetPixel(1, 1), plat::clFuchsia);
}

TEST_F(PolaczenieTest, SaveAndOpenSetCaptionAndRecentFiles)
{
    const std::string path = Folder() + "proj.tvr";
    m->PC_Glowny->setCurrentIndex(kStronaNiweleta);
    ASSERT_TRUE(m->ZapiszProjekt(path, 0));
    EXPECT_EQ(m->windowTitle().toStdString(), path);
    // Checked with ASSERT because front() on an empty list is undefined.
    ASSERT_FALSE(m->OstatniePliki.Wpisy().empty());
    EXPECT_EQ(m->OstatniePliki.Wpisy().front(), path);

    // Replaces the caption, so that the path seen after reading must have been set by the read and
    // not left over from the save.
    m->setWindowTitle("..");
    // An old message, which opening a project has to clear from the message box.
    m->Komunikat("stare");
    m->OdczytajProjekt(path);
    EXPECT_EQ(m->windowTitle().toStdString(), path);
    EXPECT_FALSE(m->RE_Polecenia->toPlainText().contains("stare"));

    // a file that is not a project changes nothing
    m->setWindowTitle("..");
    m->OdczytajProjekt(Folder() + "x.txt");
    EXPECT_EQ(m->windowTitle(), "..");
}

}  // namespace
}  // namespace tarvo2::app

namespace tarvo2::app {
namespace {

TEST_F(PolaczenieTest, CrossSectionViewZoomsToItsSheetAndRedraws)
{
    m->PC_Glowny->setCurrentIndex(kStronaPlan);  // sections and route computed, plan drawn
    m->PC_Glowny->setCurrentIndex(kStronaPrzekroje);
    // With a sheet of 42 by 29.7 set, zooming to extents centres on the sheet at (21, 14.85) and
    // not on the section.
    tarvo2::WidokPP.rArkusz = 1;
    tarvo2::WidokPP.SzerokoscArkusza = 42.0;
    tarvo2::WidokPP.WysokoscArkusza = 29.7;
    m->P_RysP->BitmapCanvas().Fill(plat::clFuchsia);
    m->ZoomWszystko();
    EXPECT_DOUBLE_EQ(tarvo2::WidokPP.SrodekXPP, 21.0);
    EXPECT_DOUBLE_EQ(tarvo2::WidokPP.SrodekYPP, 29.7 / 2);
    EXPECT_NE(m->P_RysP->BitmapCanvas().GetPixel(1, 1), plat::clFuchsia);
    // Puts the cross-section view back to its defaults, since it outlives this window.
    tarvo2::ResetujWidokPrzekrojow();
}

// No window is needed: the name is worked out from the view letter, the window's caption, the
// program folder and the global DXF settings.
TEST(NazwaPlikuDXF, ProjectFolderAndNameWithTheViewEnding)
{
    // A copy of the settings, put back at the end. The checks in between are EXPECTs, so a failed
    // one does not skip that step.
    const tarvo2::WlasciwosciDXF was = tarvo2::wldxf;
    tarvo2::wldxf = {};
    EXPECT_EQ(NazwaPlikuDXF('N', "/p/d/proj.tvr", "/prog/"), "/p/d/proj_NIW.dxf");
    // A path with backslashes is split just as well, and its separators are kept.
    EXPECT_EQ(NazwaPlikuDXF('P', "C:\\d\\proj.tvr", "/prog/"), "C:\\d\\proj_PPNiw.dxf");
    // The caption ".." stands for no named project, so the name falls back to Test.dxf in the
    // program folder's Przyklady.
    EXPECT_EQ(NazwaPlikuDXF('T', "..", "/prog/"), "/prog/Przyklady/Test.dxf");
    // With dirAuto off the folder comes from DirDxf, while the name still comes from the project.
    tarvo2::wldxf.dirAuto = 0;
    tarvo2::wldxf.DirDxf = "/dxf/";
    EXPECT_EQ(NazwaPlikuDXF('T', "/p/proj.tvr", "/prog/"), "/dxf/proj_TRASA.dxf");
    // With the default names off, NpT = 0 means that NazT stands alone. As it is too short,
    // Test.dxf is used.
    tarvo2::wldxf.NazwyDomyslne = 0;
    tarvo2::wldxf.NpT = 0;
    tarvo2::wldxf.NazT = "ab";  // too short a name
    EXPECT_EQ(NazwaPlikuDXF('T', "/p/proj.tvr", "/prog/"), "/dxf/Test.dxf");
    // NpN = 1 puts the project's name in front: "proj" and "-profil" give proj-profil.dxf.
    tarvo2::wldxf.NpN = 1;
    tarvo2::wldxf.NazN = "-profil";
    EXPECT_EQ(NazwaPlikuDXF('N', "/p/proj.tvr", "/prog/"), "/dxf/proj-profil.dxf");
    tarvo2::wldxf = was;
}

TEST_F(PolaczenieTest, ProfileExportWithoutDataWritesNothing)
{
    m->PC_Glowny->setCurrentIndex(kStronaNiweleta);
    m->Akcja("B_EksportNIW")->trigger();
    // New messages go to the top of the box, so the first block is the latest one.
    EXPECT_EQ(m->RE_Polecenia->document()->firstBlock().text().toStdString(),
              "Brak danych (lub nieprawidłowe dane) niwelety!");
    EXPECT_FALSE(fs::exists(Folder() + "Przyklady/Test.dxf"));
}

TEST_F(PolaczenieTest, StoredExportPathOutsideTheProjectAndDxfFoldersIsAskedAboutFirst)
{
    const tarvo2::WlasciwosciDXF was = tarvo2::wldxf;
    fs::create_directories(folder_ / "proj");
    fs::create_directories(folder_ / "dxf");
    fs::create_directories(folder_ / "obcy");
    tarvo2::wldxf.DirDxf = Folder() + "dxf/";
    m->setWindowTitle(QString::fromStdString(Folder() + "proj/droga.tvr"));
    // The export needs a computed profile, or it would end with the message about missing data
    // before a path is considered. Liczba has to match the number of rows, and Zmieniona marks
    // them as changed for the calculation.
    tarvo2::WierszeNiwelety = {{"0", "100", "", "0"}, {"200", "102", "", "0"}};
    tarvo2::wlNiw.Liczba = 2;
    tarvo2::wlNiw.Zmieniona = true;
    tarvo2::PrzeliczNiwelety();
    m->PC_Glowny->setCurrentIndex(kStronaNiweleta);
    // One stored path with the expected outcome. tak counts only where pytanie is true.
    struct Przypadek {
        std::string zapisana;
        bool pytanie;       // asked about before writing
        bool tak;           // the answer
        bool zapisany;      // the file is there afterwards
    };
    const Przypadek przypadki[] = {
        {"proj/a.dxf", false, false, true},           // the project's folder
        {"proj/rysunki/b.dxf", false, false, true},   // below it
        {"dxf/c.dxf", false, false, true},            // the DXF folder
        {"obcy/d.dxf", true, false, false},           // elsewhere, "no": nothing written
        {"proj/../obcy/e.dxf", true, false, false},   // out of the project by a step up
        {"obcy/f.dxf", true, true, true},             // elsewhere, "yes": written
    };
    for (const auto& c : przypadki) {
        const std::string plik = Folder() + c.zapisana;
        // The target folder is created in each case, the refused ones too, so a file that is not
        // there afterwards was refused and did not merely lack a folder.
        fs::create_directories(fs::path(plik).parent_path());
        tarvo2::NazwaPlikuDxfN = plik;
        // The port collects its questions over the whole loop, so the count before the export is
        // kept and the growth is compared.
        const size_t pytania = port_->Asked().size();
        // The answer has to be queued before the export starts, because the question is asked and
        // answered within trigger().
        if (c.pytanie)
            c.tak ? port_->AnswerYes() : port_->AnswerNo();
        m->Akcja("B_EksportNIW")->trigger();
        ASSERT_EQ(port_->Asked().size(), pytania + (c.pytanie ? 1 : 0)) << c.zapisana;
        if (c.pytanie) {
            // The question quotes the path as it was stored: for proj/../obcy/e.dxf the step up
            // stays visible, although the decision follows where the path really leads.
            EXPECT_EQ(port_->Asked().back().text,
                      "Plik " + plik + " leży poza folderem projektu i folderem DXF. Zapisać go tam?");
        }
        EXPECT_EQ(fs::exists(plik), c.zapisany) << c.zapisana;
        const std::string pierwsza = m->RE_Polecenia->document()->firstBlock().text().toStdString();
        EXPECT_EQ(pierwsza, c.zapisany ? "Eksport NIWELETA" : "Rezygnacja, nie zapisano pliku " + plik)
            << c.zapisana;
    }
    // the cross-section and plan exports take their own stored paths by the same rule; without
    // a stored path the default name is taken unasked
    const std::string tytul = Folder() + "proj/droga.tvr";
    tarvo2::NazwaPlikuDxfN.clear();
    tarvo2::NazwaPlikuDxfPP = Folder() + "obcy/pp.dxf";
    tarvo2::NazwaPlikuDxfT = Folder() + "proj/t.dxf";
    std::string komunikat;
    const size_t pytania = port_->Asked().size();
    // A single "no" is queued for the three calls below, since just the cross-section path lies
    // outside both folders.
    port_->AnswerNo();
    // A refusal comes back as an empty path, with the reason in komunikat.
    EXPECT_EQ(SciezkaEksportuDXF('P', tytul, Folder(), komunikat), "");
    EXPECT_EQ(komunikat, "Rezygnacja, nie zapisano pliku " + Folder() + "obcy/pp.dxf");
    EXPECT_EQ(SciezkaEksportuDXF('T', tytul, Folder(), komunikat), Folder() + "proj/t.dxf");
    // The profile's stored path was cleared above, so the name is built from the project: droga
    // with the ending _NIW.
    EXPECT_EQ(SciezkaEksportuDXF('N', tytul, Folder(), komunikat), Folder() + "proj/droga_NIW.dxf");
    // Together the three calls asked once, for the cross-section path.
    EXPECT_EQ(port_->Asked().size(), pytania + 1);
    EXPECT_EQ(port_->Unanswered(), 0);
    tarvo2::NazwaPlikuDxfPP.clear();
    tarvo2::NazwaPlikuDxfT.clear();
    tarvo2::wldxf = was;
}

TEST_F(PolaczenieTest, SheetModeOfAnInvalidProfileShowsItsMessage)
{
    m->PC_Glowny->setCurrentIndex(kStronaNiweleta);
    // The profile is marked invalid by hand. The text put in OpisBledu is expected in the message
    // unchanged, and the sheet mode stays off.
    tarvo2::wlNiw.Poprawna = false;
    tarvo2::wlNiw.OpisBledu = "Niweleta musi składać się z min. 2 punktów";
    m->Akcja("M_EkspN")->trigger();
    EXPECT_FALSE(m->TrybArkuszaN);
    ASSERT_EQ(port_->Messages().size(), 1u);
    EXPECT_EQ(port_->Messages()[0], "Niweleta musi składać się z min. 2 punktów");
}

TEST_F(PolaczenieTest, SheetModeNavigationAndLeave)
{
    // a grade line long enough for several sheets: the sheet count comes from the data
    tarvo2::WierszeNiwelety = {{"0", "100", "", "0"}, {"2000", "110", "", "0"}};
    tarvo2::wlNiw.Liczba = 2;
    tarvo2::wlNiw.Zmieniona = true;
    m->PC_Glowny->setCurrentIndex(kStronaNiweleta);
    auto was = PokazUstawieniaDrukuN;
    PokazUstawieniaDrukuN = [](TMaster& mm) {
        tarvo2::PrzeliczNiwelety();
        tarvo2::WidokN.BiezacyArkuszN = 0;
        mm.CB_ArkuszeN->clear();
        for (int i = 1; i <= tarvo2::WidokN.LiczbaArkuszyN; ++i)
            mm.CB_ArkuszeN->addItem(QStringLiteral("Arkusz %1").arg(i));
    };
    m->Akcja("B_UstawieniaDrukN")->trigger();
    const int n = tarvo2::WidokN.LiczbaArkuszyN;
    // At least two sheets are needed, or there would be no earlier sheet to step back to.
    ASSERT_GE(n, 2);
    // The window and the drawing unit each have a flag for the sheet mode, and both must be on.
    EXPECT_TRUE(m->TrybArkuszaN);
    EXPECT_TRUE(tarvo2::WidokN.TrybArkuszaN);
    EXPECT_TRUE(m->Akcja("B_ArkuszNnext")->isVisible());
    EXPECT_FALSE(m->Akcja("TB_WstawPunktNiw")->isEnabled());
    // From sheet 0, n - 1 steps reach the last sheet, so the n-th goes one too far and must have
    // no effect. With three sheets the index runs 1, 2, 2.
    for (int i = 0; i < n; ++i)
        m->Akcja("B_ArkuszNnext")->trigger();
    EXPECT_EQ(tarvo2::WidokN.BiezacyArkuszN, n - 1);  // the last sheet stays
    // The list counts from 1 and BiezacyArkuszN from 0, so index n - 1 is shown as "Arkusz n".
    EXPECT_EQ(m->CB_ArkuszeN->currentText(), QStringLiteral("Arkusz %1").arg(n));
    m->Akcja("B_ArkuszNprev")->trigger();
    EXPECT_EQ(m->CB_ArkuszeN->currentText(), QStringLiteral("Arkusz %1").arg(n - 1));
    m->Akcja("B_DrukKoniecN")->trigger();
    EXPECT_FALSE(m->TrybArkuszaN);
    EXPECT_FALSE(m->Akcja("B_ArkuszNnext")->isVisible());
    PokazUstawieniaDrukuN = was;
    tarvo2::WidokN.LiczbaArkuszyN = 1;
    tarvo2::WidokN.BiezacyArkuszN = 0;
}

TEST_F(PolaczenieTest, UnderlayMenuTurnsTheUnderlayOnAndShowsItsDialog)
{
    m->PC_Glowny->setCurrentIndex(kStronaPlan);
    // The shortest route that can be computed: two vertices 100 apart in WspY. ObliczTrase makes
    // it valid, which the map command requires.
    tarvo2::ZalomyDane.assign(2, tarvo2::TZalomDane{});
    tarvo2::ZalomyDane[1].WspY = 100;
    tarvo2::DaneUstawieniaTrasy.LiczbaZalomow = 2;
    tarvo2::DaneUstawieniaTrasy.TrasaAktualna = 0;
    tarvo2::OblTrasa.ObliczTrase();
    tarvo2::kTrasa.rPodklad = false;
    // The globals were changed behind the window's back, so the command states have to be
    // refreshed by hand.
    m->UstawDostepnosc();
    ASSERT_TRUE(m->Akcja("M_WczytajMapa")->isEnabled());
    QString shown;
    QTimer::singleShot(0, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            shown = QString::fromUtf8(w->metaObject()->className());
            static_cast<QDialog*>(w)->reject();
        }
    });
    m->Akcja("M_WczytajMapa")->trigger();
    EXPECT_EQ(shown, "tarvo2::TWczytanieMap");
    // The dialog was rejected, yet the underlay stays on: the menu command turns it on regardless
    // of how the dialog ends.
    EXPECT_TRUE(tarvo2::kTrasa.rPodklad);
}

TEST_F(PolaczenieTest, UnderlayLoadedThroughTheMenuCanBeRemovedAtOnce)
{
    m->PC_Glowny->setCurrentIndex(kStronaPlan);
    tarvo2::ZalomyDane.assign(2, tarvo2::TZalomDane{});
    tarvo2::ZalomyDane[1].WspY = 100;
    tarvo2::DaneUstawieniaTrasy.LiczbaZalomow = 2;
    tarvo2::DaneUstawieniaTrasy.TrasaAktualna = 0;
    tarvo2::OblTrasa.ObliczTrase();
    // An earlier test may have left underlay lines or arcs behind, and the remove command must
    // start out disabled.
    tarvo2::LiniePodkladu.clear();
    tarvo2::LukiPodkladu.clear();
    m->UstawDostepnosc();
    ASSERT_TRUE(m->Akcja("M_WczytajMapa")->isEnabled());
    EXPECT_FALSE(m->Akcja("M_UsunMapa")->isEnabled());
    // Queued for the file choice that the dialog's button asks for, so no file window opens.
    port_->AnswerFile(std::string(DROGI_FIXTURES) + "/dxf/podklad_mapa.dxf");
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<tarvo2::TWczytanieMap*>(QApplication::activeModalWidget());
        if (!d)
            return;
        // The order matters: first the file, then the layer to take from it, and only then the
        // load.
        d->B_WskazPlik->click();
        d->E_Warstwa->setText("map");
        d->B_Wprowadz->click();
        // Loading may already have closed the dialog. If it is still open it has to be closed
        // here, or trigger() would not return.
        if (d->isVisible())
            d->reject();
    });
    m->Akcja("M_WczytajMapa")->trigger();
    EXPECT_FALSE(tarvo2::LiniePodkladu.empty());
    EXPECT_EQ(m->PC_Glowny->currentIndex(), kStronaPlan);
    // The test does not call UstawDostepnosc() after the load, so the menu command itself must
    // have refreshed the states.
    EXPECT_TRUE(m->Akcja("M_UsunMapa")->isEnabled());
    tarvo2::LiniePodkladu.clear();
    tarvo2::LukiPodkladu.clear();
}

}  // namespace
}  // namespace tarvo2::app
