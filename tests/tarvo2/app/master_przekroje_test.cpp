// The guard around handlers, the settings folder fallback, and the cross-section page's current
// section box and half-section lists.
#include "tarvo2/app/master.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStandardPaths>
#include <QMouseEvent>
#include <QTextBlock>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "folder_programu.h"
#include "klawisze.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/przekroje_dane.h"

namespace tarvo2::app {
namespace {

// Sends a left press and release straight to the widget. In the release event the set of held
// buttons is empty, because the button is already up by then. sendEvent works synchronously, so
// the handlers have finished when this returns.
void Klik(QWidget* w, QPoint p)
{
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(t, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton,
                      t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}

// Messages go in at the top of a pane, so its first block is the latest one.
std::string Pierwsza(const QPlainTextEdit* pane)
{
    return pane->document()->firstBlock().text().toStdString();
}

// Goes through the ways a handler can be entered (action, command line, mouse, direct call) and
// expects each exception to end as a line in a pane while the window stays usable.
TEST_F(FolderProgramuTest, AThrowingCommandWritesItsErrorAndTheWindowCarriesOn)
{
    auto m = Nowy();
    m->show();
    QApplication::processEvents();
    m->Cofnij = [] { throw std::runtime_error("zepsute cofanie"); };
    // Undo is disabled after a start, and trigger() on a disabled action does nothing, so the hook
    // would never run without this line.
    m->Akcja("TB_Cofnij")->setEnabled(true);
    m->Akcja("TB_Cofnij")->trigger();
    EXPECT_EQ(Pierwsza(m->RE_Polecenia), "Błąd: zepsute cofanie");

    // a command line whose interpreter throws something that is not an exception class
    m->WykonajPolecenie = [](int, const std::string&) { throw 42; };
    m->E_Polecenie->setText("ZZ");
    test::Klawisz(m->E_Polecenie, Qt::Key_Return);
    EXPECT_EQ(Pierwsza(m->RE_Polecenia), "Błąd: nieznany wyjątek");

    // a mouse hook on the plan page
    m->PC_Glowny->setCurrentIndex(kStronaPlan);
    m->Widoki[kStronaPlan].NacisniecieMyszy = [](int32_t, int32_t) {
        throw std::logic_error("mysz");
    };
    Klik(m->P_RysT, QPoint(20, 20));
    EXPECT_EQ(Pierwsza(m->RE_PoleceniaT), "Błąd: mysz");

    // on the data page the profile pane receives the error
    m->PC_Glowny->setCurrentIndex(kStronaDane);
    // Komunikat drops its text on the data page, which has no pane of its own. Chron must not lose
    // an error that way, so it falls back to the profile pane.
    m->Chron([] { throw std::runtime_error("dane"); });
    EXPECT_EQ(Pierwsza(m->RE_Polecenia), "Błąd: dane");
    EXPECT_TRUE(m->isVisible());
    // The window must still close normally after four caught exceptions.
    EXPECT_TRUE(m->close());
}

TEST_F(FolderProgramuTest, WheelActsOncePerNotch)
{
    auto m = Nowy();
    m->show();
    QApplication::processEvents();
    const Widok was = m->PobierzWidok(kStronaNiweleta);
    for (int i = 0; i < 4; ++i) {
        // Each event carries an angle of 30, a quarter of the 120 that Qt reports for one wheel
        // notch. The window has to add the parts up; acting on each event would give 0.9 to the
        // fourth power, about 0.656, instead of 0.9.
        QWheelEvent e(QPointF(10, 10), m->Podglad->mapToGlobal(QPointF(10, 10)), QPoint(),
                      QPoint(0, 30), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(m->Podglad, &e);
    }
    // four quarter notches are one notch: one step of 0.9
    EXPECT_NEAR(m->PobierzWidok(kStronaNiweleta).s, was.s * 0.9, 1e-9);
}

// Makes Dane unusable for writing from the start, so that the window has to choose another place
// for its settings, and keeps that place apart from the user's real configuration.
class FolderTylkoDoOdczytu : public FolderProgramuTest {
protected:
    void SetUp() override
    {
        FolderProgramuTest::SetUp();
        // Test mode must be on before the location is asked for. Otherwise konfig_ would name the
        // user's real configuration folder and the remove_all below would delete it.
        QStandardPaths::setTestModeEnabled(true);
        konfig_ = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).toStdString();
        fs::remove_all(konfig_);
        // Dane/ is a plain file: nothing can be written in it (tests run as root, where folder
        // permissions do not stop writing)
        fs::remove_all(folder_ / "Dane");
        // The folder has to be removed first, because a stream cannot open a directory for
        // writing.
        std::ofstream(folder_ / "Dane") << "x";
    }
    void TearDown() override
    {
        std::error_code ec;
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not stop the rest of the teardown. Test mode holds for the whole process and is switched
        // off for the tests that follow.
        fs::remove_all(konfig_, ec);
        QStandardPaths::setTestModeEnabled(false);
        FolderProgramuTest::TearDown();
    }
    std::string konfig_;
};

TEST_F(FolderTylkoDoOdczytu, SettingsGoToTheUserConfigurationFolderAndTheUserIsToldOnce)
{
    {
        auto m = Nowy();
        EXPECT_EQ(m->FolderUstawien, konfig_ + "/");
        const QString pane = m->RE_Polecenia->toPlainText();
        EXPECT_EQ(pane.count(QStringLiteral("tylko do odczytu")), 1) << pane.toStdString();
        EXPECT_TRUE(pane.contains(QString::fromStdString(konfig_)));
        // Gives the recent list one known entry. The files are written when the window is
        // destroyed at the closing brace, so they are checked only after it.
        m->DodajOstatniPlik("/tmp/a.tvr");
    }
    EXPECT_TRUE(fs::exists(fs::path(konfig_) / "Tarvo.Kat"));
    ASSERT_TRUE(fs::exists(fs::path(konfig_) / "Tarvo.Lpk"));
    EXPECT_EQ(Linie(konfig_ + "/Tarvo.Lpk"), std::vector<std::string>{"/tmp/a.tvr"});
    // the next start reads them back from there
    auto m = Nowy();
    // The second window finds the entry although Dane is still a plain file, so reading uses the
    // same fallback folder as writing.
    ASSERT_EQ(m->OstatniePliki.Wpisy().size(), 1u);
    EXPECT_EQ(m->OstatniePliki.Wpisy()[0], "/tmp/a.tvr");
    // no failure message about the settings
    for (const auto& q : port_->Messages())
        EXPECT_EQ(q.find("Zapisanie ustawień"), std::string::npos) << q;
}

TEST_F(FolderProgramuTest, WritableDaneKeepsTheSettingsThere)
{
    {
        auto m = Nowy();
        // The counterpart of the fallback: with a usable Dane the settings folder stays there and
        // no read-only notice is written.
        EXPECT_EQ(m->FolderUstawien, Folder() + "Dane/");
        EXPECT_FALSE(m->RE_Polecenia->toPlainText().contains(QStringLiteral("tylko do odczytu")));
    }
    EXPECT_TRUE(fs::exists(folder_ / "Dane" / "Tarvo.Kat"));
    EXPECT_TRUE(fs::exists(folder_ / "Dane" / "Tarvo.Lpk"));
}

// ---- cross-section page --------------------------------------------------------------------

class StronaPrzekrojow : public FolderProgramuTest {
protected:
    void SetUp() override
    {
        FolderProgramuTest::SetUp();
        m_ = Nowy();
        // Counts redraws of the cross-section page only; the other pages keep their own hooks.
        m_->Widoki[kStronaPrzekroje].Przerysuj = [this] { ++przerysowania_; };
        tarvo2::TabelaPP.clear();
        for (double p : {0.0, 20.0, 40.0}) {
            tarvo2::DanePrzekroju s;
            s.Pikietaz = p;
            // Set to 1 so that a test can see the refresh put it back to 0.
            s.Obliczony = 1;
            tarvo2::TabelaPP.push_back(s);
        }
        // The count is a separate global and does not follow the vector, so whoever changes
        // TabelaPP here must change IloscPP too. An index of -1 means that no section is current.
        tarvo2::IloscPP = 3;
        tarvo2::NrBiezacegoPP = -1;
        tarvo2::wlPP.Normalna = 0;
    }
    void TearDown() override
    {
        m_.reset();
        // The section table and its index are globals shared by the whole process; leftovers would
        // give later tests sections they did not create.
        tarvo2::TabelaPP.clear();
        tarvo2::IloscPP = 0;
        tarvo2::NrBiezacegoPP = -1;
        FolderProgramuTest::TearDown();
    }
    std::unique_ptr<TMaster> m_;
    int przerysowania_ = 0;
};

TEST_F(StronaPrzekrojow, RefreshFillsTheStationsAndShowsTheFirstSection)
{
    std::string wForm;
    m_->PikietazDoForm = [&](const std::string& t) { wForm = t; };
    // The refresh starts from index -1 and ends on 0. Stations are shown with two decimals and a
    // decimal comma, so 20.0 becomes "20,00", and the same text is passed to the form.
    m_->OdswiezListePrzekrojow();
    ASSERT_EQ(m_->CB_nrPP->count(), 3);
    EXPECT_EQ(m_->CB_nrPP->itemText(1), "20,00");
    EXPECT_EQ(tarvo2::NrBiezacegoPP, 0);
    EXPECT_EQ(m_->CB_nrPP->currentText(), "0,00");
    EXPECT_EQ(wForm, "0,00");
    for (const auto& s : tarvo2::TabelaPP)
        EXPECT_EQ(s.Obliczony, 0);
    EXPECT_EQ(przerysowania_, 1);

    // an index past the end comes back to the last section
    tarvo2::NrBiezacegoPP = 7;
    m_->OdswiezListePrzekrojow();
    EXPECT_EQ(tarvo2::NrBiezacegoPP, 2);
    // The copy of the current section has to follow the corrected index: 7 becomes 2, whose
    // station is 40.
    EXPECT_DOUBLE_EQ(tarvo2::KopiaBiezacegoPP.Pikietaz, 40.0);
}

TEST_F(StronaPrzekrojow, NextAndPreviousStopAtTheEnds)
{
    m_->OdswiezListePrzekrojow();
    m_->Akcja("BB_Next")->trigger();
    m_->Akcja("BB_Next")->trigger();
    // Starting at 0, two steps reach the last section, 2; the third must neither run past it nor
    // wrap to the first.
    m_->Akcja("BB_Next")->trigger();
    EXPECT_EQ(tarvo2::NrBiezacegoPP, 2);
    EXPECT_EQ(m_->CB_nrPP->currentText(), "40,00");
    m_->Akcja("BB_Prev")->trigger();
    EXPECT_EQ(tarvo2::NrBiezacegoPP, 1);
    // Page Up in the cross-section command line goes back too
    test::Klawisz(m_->E_PoleceniePP, Qt::Key_PageUp);
    // The index was 1, so the first Page Up reaches 0 and the second has to stay there.
    test::Klawisz(m_->E_PoleceniePP, Qt::Key_PageUp);
    EXPECT_EQ(tarvo2::NrBiezacegoPP, 0);
    EXPECT_DOUBLE_EQ(tarvo2::KopiaBiezacegoPP.Pikietaz, 0.0);
}

TEST_F(StronaPrzekrojow, EmptyTableKeepsNoSectionButRedraws)
{
    tarvo2::TabelaPP.clear();
    tarvo2::IloscPP = 0;
    m_->BB_NextClick();
    m_->BB_PrevClick();
    EXPECT_EQ(tarvo2::NrBiezacegoPP, -1);
    // Each of the two clicks still redraws once, even though there is no section to show.
    EXPECT_EQ(przerysowania_, 2);
}

TEST_F(StronaPrzekrojow, ATypedStationPicksTheNearestSectionTheFirstOfTwoEquallyNear)
{
    m_->OdswiezListePrzekrojow();
    struct Przypadek {
        const char* tekst;
        int32_t nr;
    };
    // With stations 0, 20 and 40, "27" is 7 from the second and 13 from the third, so index 1
    // wins; "33,5" is 6.5 from the third; "30.0" is 10 from both neighbours and the earlier one is
    // taken. Comma and point are both accepted, and -5, before the first station, gives index 0.
    for (const Przypadek& p : {Przypadek{"27", 1}, {"33,5", 2}, {"30.0", 1}, {"10", 0}, {"-5", 0}}) {
        m_->CB_nrPP->setEditText(p.tekst);
        test::Klawisz(m_->CB_nrPP->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(tarvo2::NrBiezacegoPP, p.nr) << p.tekst;
    }
    // text that is no number changes nothing
    m_->CB_nrPP->setEditText("abc");
    m_->CB_nrPPSelect();
    EXPECT_EQ(tarvo2::NrBiezacegoPP, 0);
}

// The labels over the half lists show the whole name of a half, however narrow the panel.
TEST_F(StronaPrzekrojow, HalfListLabelsShowTheWholeNameOfTheHalf)
{
    m_->resize(1000, 700);
    m_->show();
    m_->PC_Glowny->setCurrentIndex(kStronaPrzekroje);
    QApplication::processEvents();
    ASSERT_TRUE(m_->P_PrzekrojePP->isVisible());
    m_->L_LewPOL->addItems({"ulica z chodnikiem", "jezdnia z poboczem"});
    m_->L_PraPol->addItems({"ulica z chodnikiem", "jezdnia z poboczem"});
    // Chooses which pair of names the page uses: 1 takes NazwaNormalnaL and NazwaNormalnaP, 0
    // takes NazwaPolowkiL and NazwaPolowkiP.
    tarvo2::wlPP.Normalna = 1;
    tarvo2::TabelaPP[0].NazwaNormalnaL = "ulica z chodnikiem";
    tarvo2::TabelaPP[0].NazwaNormalnaP = "jezdnia z poboczem";
    tarvo2::NrBiezacegoPP = 0;
    m_->UstawBiezacyPrzekroj();
    QApplication::processEvents();
    for (QLabel* l : {m_->L_Lewa, m_->L_Prawa}) {
        const QRect r = l->contentsRect();
        // Measures the text wrapped to the label's own width with practically unlimited height. A
        // result wider than the label means a word that cannot be wrapped, a higher one means
        // lines that are cut off.
        const QRect tekst = l->fontMetrics().boundingRect(QRect(0, 0, r.width(), 10000),
                                                          Qt::TextWordWrap, l->text());
        EXPECT_LE(tekst.width(), r.width()) << l->text().toStdString();
        EXPECT_LE(tekst.height(), r.height()) << l->text().toStdString();
    }
    EXPECT_EQ(m_->L_Lewa->text(), "LEWA ulica z chodnikiem");
    EXPECT_EQ(m_->L_Prawa->text(), "PRAWA jezdnia z poboczem");
    tarvo2::wlPP.Normalna = 0;
}

TEST_F(StronaPrzekrojow, HalfListsShowTheSectionsHalvesAndApplyAClickedOne)
{
    m_->L_LewPOL->addItems({"L1", "L2"});
    m_->L_PraPol->addItems({"P1", "P2"});
    tarvo2::TabelaPP[1].NazwaPolowkiL = "L2";
    // This name is not among the items of the right list, so nothing is selected there and the
    // label shows its general text instead of the name.
    tarvo2::TabelaPP[1].NazwaPolowkiP = "brak";
    tarvo2::NrBiezacegoPP = 1;
    m_->UstawBiezacyPrzekroj();
    ASSERT_NE(m_->L_LewPOL->currentItem(), nullptr);
    EXPECT_EQ(m_->L_LewPOL->currentItem()->text(), "L2");
    EXPECT_TRUE(m_->L_PraPol->selectedItems().isEmpty());
    EXPECT_EQ(m_->L_Lewa->text(), "LEWA L2");
    EXPECT_EQ(m_->L_Prawa->text(), "PRAWA POŁÓWKA ");
    // the second pair of names
    tarvo2::wlPP.Normalna = 1;
    tarvo2::TabelaPP[1].NazwaNormalnaP = "P1";
    m_->UstawBiezacyPrzekroj();
    EXPECT_EQ(m_->L_Lewa->text(), "LEWA POŁÓWKA ");
    EXPECT_EQ(m_->L_Prawa->text(), "PRAWA P1");
    tarvo2::TabelaPP[1].NazwaNormalnaP = "";
    m_->UstawBiezacyPrzekroj();
    // An empty name gives the general text without the trailing blank that the unknown name "brak"
    // gave above.
    EXPECT_EQ(m_->L_Prawa->text(), "PRAWA POŁÓWKA");
    tarvo2::wlPP.Normalna = 0;

    std::string lewa, prawa;
    m_->WstawLewaPolowke = [&](const std::string& n) { lewa = n; return std::string("ok"); };
    m_->WstawPrawaPolowke = [&](const std::string& n) { prawa = n; return std::string("ok"); };
    QListWidgetItem* l1 = m_->L_LewPOL->item(0);
    // visualItemRect uses the coordinates of the viewport, so the click goes to the viewport and
    // not to the list widget itself.
    Klik(m_->L_LewPOL->viewport(), m_->L_LewPOL->visualItemRect(l1).center());
    EXPECT_EQ(lewa, "L1");
    m_->L_PraPol->setCurrentRow(1);
    // The handler is called directly here, so the row has to be made current first; it passes on
    // the current item's text.
    m_->L_PraPolClick();
    EXPECT_EQ(prawa, "P2");

    // with the side panel hidden the lists are left alone
    m_->I_ZamkPPClick();
    EXPECT_TRUE(m_->P_PrzekrojePP->isHidden());
    m_->L_LewPOL->setCurrentRow(0);
    m_->UstawBiezacyPrzekroj();
    // The section's left half is L2 at row 1, so row 0 surviving the update shows that the
    // selection was not touched.
    EXPECT_EQ(m_->L_LewPOL->currentRow(), 0);
}

TEST_F(StronaPrzekrojow, SectionListNeedsTwoProfileAndTerrainPoints)
{
    int pokazano = 0;
    m_->PokazListePrzekrojow = [&] { ++pokazano; };
    // The point counts are globals, so they are saved here and put back at the end for the tests
    // that follow.
    const auto niw = tarvo2::wlNiw.Liczba, ter = tarvo2::wlTer.Liczba;
    tarvo2::wlNiw.Liczba = 2;
    tarvo2::wlTer.Liczba = 1;
    // The command is enabled on the cross-section page but not on the plan page, and a disabled
    // action would ignore trigger(), leaving the refusal message untested.
    m_->PC_Glowny->setCurrentIndex(kStronaPrzekroje);
    m_->Akcja("TB_PrzekrojeLista")->trigger();
    EXPECT_EQ(pokazano, 0);
    ASSERT_FALSE(port_->Messages().empty());
    EXPECT_EQ(port_->Messages().back(), "Dodawanie przekrojów wymaga min. 2 punktów niwelety i terenu.");
    tarvo2::wlTer.Liczba = 2;
    m_->Akcja("M_PrzekrojeLista")->trigger();
    EXPECT_EQ(pokazano, 1);
    tarvo2::wlNiw.Liczba = niw;
    tarvo2::wlTer.Liczba = ter;
}

}  // namespace
}  // namespace tarvo2::app
