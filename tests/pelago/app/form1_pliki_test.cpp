// The main window driven through its controls: the save question around New, Open, a recent
// file and Close, the Save rule, the view commands and the drawing texts.
#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>

#include "common/files/pliki_tekstowe.h"
#include "common/platform/dialogs.h"
#include "pelago/app/form1.h"
#include "pelago/app/model_okna.h"
#include "pelago/app/polecenia.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/screen/teren_plan.h"
#include "common/platform/recording_canvas.h"

namespace fs = std::filesystem;

namespace pelago::app {
namespace {

// Fixture that gives a test a live main window in its own temporary folder, with questions
// answered by a script and the project save and load hooks replaced by recorders. The hooks note
// the path and update the modified flag, caption and recent entries, but touch no disk file. The
// model, the view scale and the command groups are globals that outlive the window, so tests set
// what they depend on and put back what they change.
class Okno : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A random suffix keeps test processes that run at the same time out of each other's
        // folders.
        std::random_device rd;
        folder_ = fs::temp_directory_path() / ("pelago_okno_" + std::to_string(rd()));
        fs::create_directories(folder_ / "Dane");
        // The error_code overload does not throw, so a font file that cannot be copied does not
        // stop the fixture here.
        std::error_code ec;
        fs::copy_file(fs::path(DROGI_DANE) / "Litery.Lzs", folder_ / "Dane/Litery.Lzs", ec);
        // The port has to be in place before the window is built, because the constructor can
        // already report something, such as a missing font.
        guard_.emplace(port_);
        f_.emplace(folder_.string() + "/");
        f_->resize(1000, 700);
        // The path is recorded before zapisOk is looked at, so a failed save shows up in zapisy as
        // well. On success the hook clears the modified flag and puts the path in the caption,
        // which then decides whether the next Save goes in place.
        f_->ZapiszProjektNMT = [this](const std::string& p, std::string& m) {
            zapisy.push_back(p);
            if (!zapisOk) {
                m = "Błąd zapisu";
                return false;
            }
            m = "Zapisano dane do pliku : " + p;
            model::UstawZmieniony(false);
            f_->setWindowTitle(QString::fromStdString(p));
            f_->DodajOstatniPlik(p);
            return true;
        };
        f_->WczytajProjektNMT = [this](const std::string& p, std::string& m) {
            odczyty.push_back(p);
            m = "Wczytano " + p;
            model::UstawZmieniony(false);
            f_->setWindowTitle(QString::fromStdString(p));
            f_->DodajOstatniPlik(p);
            return true;
        };
    }
    void TearDown() override
    {
        // The window goes first, while the port still answers and the folder still exists, since
        // its settings files are written there. Removing the folder earlier would leave those
        // writes without a target.
        f_.reset();
        guard_.reset();
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    std::string Plik(const char* n) const { return (folder_ / n).string(); }
    // The temporary stream is closed at the end of the statement, so the file is complete on disk
    // when the method returns.
    void Utworz(const std::string& p) { std::ofstream(p) << "x"; }
    std::string Tytul() const { return f_->windowTitle().toStdString(); }

    fs::path folder_;
    // Declaration order matters: members are destroyed in reverse, so the window goes before the
    // guard and the guard before the port it was given.
    plat::ScriptedQuestionPort port_;
    std::optional<plat::QuestionPortGuard> guard_;
    std::optional<TForm1> f_;
    std::vector<std::string> zapisy, odczyty;
    bool zapisOk = true;
};

// The caption alone decides between saving in place and Save As: a path ending in .mtp in whatever
// letter case is saved in place, while the program title, the ".." of a new model and an .nmt path
// are not.
TEST(RegulaZapisu, CaptionsThatSaveInPlace)
{
    EXPECT_FALSE(ZapisWMiejscu(kTytulProgramu));
    EXPECT_FALSE(ZapisWMiejscu(".."));
    EXPECT_TRUE(ZapisWMiejscu("/d/x.mtp"));
    EXPECT_TRUE(ZapisWMiejscu("/d/x.MTP"));
    EXPECT_TRUE(ZapisWMiejscu("/d/x.Mtp"));
    EXPECT_FALSE(ZapisWMiejscu("/d/x.nmt"));
}

// Runs the four commands through the combinations of modified flag, answer to the save question
// and outcome of Save As. An unmodified model gives 3 rows per command and a modified one 6 (four
// outcomes for Yes, one each for No and Cancel), so 36 rows in all.
TEST_F(Okno, SaveQuestionDecisionTable)
{
    enum Polecenie { Nowy, Otworz, Ostatni, Zamknij };
    enum ZapiszJako { Zapisany, Anulowany, Odrzucony, Nieudany };
    // The file a exists so that it can be opened, and istniejacy exists so that Save As asks about
    // overwriting. The file b is not created, and the save hook writes nothing, so choosing it
    // raises no overwrite question in whichever row.
    const std::string a = Plik("a.mtp"), b = Plik("b.mtp"), istniejacy = Plik("jest.mtp");
    Utworz(a);
    Utworz(istniejacy);
    for (int pol = Nowy; pol <= Zamknij; ++pol)
        for (bool zmieniony : {false, true})
            for (int odp : {plat::mrYes, plat::mrNo, plat::mrCancel})
                for (int zj = Zapisany; zj <= Nieudany; ++zj) {
                    // The outcome of Save As matters only after Yes on a modified model; elsewhere
                    // a single pass is enough.
                    if ((!zmieniony || odp != plat::mrYes) && zj != Zapisany)
                        continue;
                    SCOPED_TRACE(testing::Message() << "polecenie " << pol << " zmieniony " << zmieniony
                                                    << " odp " << odp << " zapisz jako " << zj);
                    // Set again for each row, because a save or load in the row before leaves an
                    // .mtp caption, which would be saved in place without a dialog.
                    f_->setWindowTitle("/m/stary.nmt");  // Save goes to Save As
                    model::UstawZmieniony(zmieniony);
                    zapisy.clear();
                    odczyty.clear();
                    zapisOk = zj != Nieudany;
                    // The port keeps its whole history, so the count before the command is also
                    // the index of the first question this row asks.
                    const size_t pytania = port_.Asked().size();
                    if (zmieniony) {
                        // Answers are queued in the order the window will ask: the save question,
                        // then the Save As file, then the overwrite question. For an unmodified
                        // model nothing is queued here, so an unexpected question would take a
                        // wrong answer or stay unanswered.
                        port_.AnswerModal(odp);
                        if (odp == plat::mrYes) {
                            if (zj == Anulowany) {
                                port_.AnswerCancel();
                            } else if (zj == Odrzucony) {
                                port_.AnswerFile(istniejacy);
                                port_.AnswerNo();
                            } else {
                                port_.AnswerFile(b);
                            }
                        }
                    }
                    // Records whether the command went ahead: for New the caption becomes "..",
                    // for the two loads the read hook is called, for Close the window accepts.
                    bool dalej = false;
                    switch (pol) {
                    case Nowy:
                        f_->BNowyClick();
                        dalej = Tytul() == "..";
                        break;
                    case Otworz: {
                        // Queued after the answers to the save question, as the open dialog comes
                        // last. If the save question stops the command, this answer is left over
                        // and is drained at the end of the row.
                        port_.AnswerFile(a);
                        std::string m;
                        f_->WczytajZDialogu("mtp", m);
                        dalej = !odczyty.empty();
                        if (!dalej) {
                            EXPECT_EQ(m, "Anulowano odczyt.");
                        }
                        break;
                    }
                    case Ostatni: {
                        std::string m;
                        f_->WczytajPlik(a, m);
                        dalej = !odczyty.empty();
                        break;
                    }
                    case Zamknij:
                        // An earlier row may have closed the window, so it is shown again. close()
                        // returns false when the close event is refused.
                        f_->show();
                        dalej = f_->close();
                        break;
                    }
                    // The command goes on when there is nothing to lose, when the user answers No,
                    // or when Yes leads to a completed save. A cancelled dialog, a refused
                    // overwrite and a failed write after Yes stop it just as Cancel does.
                    const bool oczekiwane = !zmieniony || odp == plat::mrNo || (odp == plat::mrYes && zj == Zapisany);
                    EXPECT_EQ(dalej, oczekiwane);
                    // The size is compared first because an unmodified model may ask nothing, and
                    // the index would then lie past the end.
                    const bool zapytano = port_.Asked().size() > pytania &&
                        port_.Asked()[pytania].kind == plat::ScriptedQuestionPort::Kind::YesNoCancel;
                    EXPECT_EQ(zapytano, zmieniony);
                    if (zmieniony) {
                        EXPECT_EQ(port_.Asked()[pytania].text, kPytanieZapisu);
                    }
                    if (zmieniony && odp == plat::mrYes && zj == Zapisany) {
                        EXPECT_EQ(zapisy, (std::vector<std::string>{b}));
                    }
                    // Refusing the overwrite must stop before the save hook is called, unlike a
                    // failed write, which reaches the hook.
                    if (zj == Odrzucony) {
                        EXPECT_TRUE(zapisy.empty());
                    }
                    // the open dialog of a cancelled Open is not shown: drop its answer
                    while (port_.Pending() > 0) {
                        // Dummy open dialogs consume what is left in the queue; a leftover answer
                        // would otherwise be taken by the first question of the next row.
                        std::string p;
                        port_.AskOpenFile({}, p);
                    }
                }
    EXPECT_EQ(port_.Unanswered(), 0);
}

TEST_F(Okno, SaveRuleAndRecentEntries)
{
    // The upper-case extension checks that the in-place rule ignores case on the real Save path
    // too, not only in the rule function.
    const std::string a = Plik("a.MTP");
    f_->setWindowTitle(QString::fromStdString(a));
    f_->TB_SaveClick();  // in place, no dialog
    EXPECT_EQ(zapisy, (std::vector<std::string>{a}));
    EXPECT_TRUE(port_.Asked().empty());
    EXPECT_EQ(f_->RE_Polecenia->toPlainText().toStdString(), "Zapisano dane do pliku : " + a);
    // after New, Save goes to Save As, whose default extension is mtp
    f_->BNowyClick();
    EXPECT_EQ(Tytul(), "..");
    port_.AnswerCancel();
    f_->TB_SaveClick();
    // This is the first dialog of the whole test: the save in place showed none, and New did not
    // ask because the save hook had cleared the modified flag.
    ASSERT_EQ(port_.Asked().size(), 1u);
    EXPECT_EQ(port_.Asked()[0].request.defaultExt, "mtp");
    EXPECT_EQ(port_.Asked()[0].request.filter, kFiltrZapisu);
    // the recent entries after saves and loads
    const std::string b = Plik("b.mtp");
    // The file must exist, since a path that is not on disk is refused with a message, as the
    // missing brak.mtp shows below.
    Utworz(b);
    std::string m;
    f_->WczytajPlik(b, m);
    EXPECT_EQ(m, "Wczytano " + b);
    // The newest entry comes first: a was added by the save, b by the load after it.
    EXPECT_EQ(f_->OstatniePliki.Wpisy(), (std::vector<std::string>{b, a}));
    f_->WczytajPlik(Plik("brak.mtp"), m);
    EXPECT_EQ(m, "Plik : " + Plik("brak.mtp") + " nie istnieje! ");
    // Save As onto an existing file: overwrite answered
    port_.AnswerFile(a);
    // Creating a on disk before the call is what makes Save As ask about overwriting; this Yes is
    // queued behind the file name for that question.
    port_.AnswerYes();
    Utworz(a);
    EXPECT_TRUE(f_->ZapiszJako(m));
    // The overwrite message replaces the text the hook returned, and a moves to the front of the
    // recent entries instead of being listed twice.
    EXPECT_EQ(m, "NADPISANO plik " + a + ".");
    EXPECT_EQ(f_->OstatniePliki.Wpisy(), (std::vector<std::string>{a, b}));
    port_.AnswerFile(a);
    port_.AnswerNo();
    // The flag is raised to show that a refused overwrite returns false and leaves the model
    // marked as modified, so the save question will still come later.
    model::UstawZmieniony(true);
    EXPECT_FALSE(f_->ZapiszJako(m));
    EXPECT_EQ(m, "Anulowano zapis plik " + a + ".");
    EXPECT_TRUE(model::Zmieniony());
    // Import asks for the older layout
    model::UstawZmieniony(false);
    // The modified flag has to be clear at this point, or the save question would take this cancel
    // in place of the open dialog.
    port_.AnswerCancel();
    f_->WczytajZDialogu("nmt", m);
    EXPECT_EQ(port_.Asked().back().request.filterIndex, 2);
    EXPECT_EQ(m, "Anulowano odczyt.");
}

TEST_F(Okno, ZoomButtonsWheelAndWindow)
{
    f_->show();
    QApplication::processEvents();
    SkalaWidoku = 25.0;
    SrodekWidokuX = SrodekWidokuY = 0.0;
    // Both actions zoom in by 0.7, so 25 becomes 17.5 and then 12.25. Zooming out multiplies by
    // 1.4, giving 17.15, so it is not the exact inverse.
    f_->Akcja("BPowieksz")->trigger();
    f_->Akcja("Powiksz1")->trigger();
    EXPECT_NEAR(SkalaWidoku, 25.0 * 0.49, 1e-9);
    f_->Akcja("Pomniejsz1")->trigger();
    EXPECT_NEAR(SkalaWidoku, 25.0 * 0.49 * 1.4, 1e-9);
    // wheel: one notch down and one up, the first arriving as two touchpad steps
    SkalaWidoku = 25.0;
    // Sends a vertical wheel step straight to the drawing area; 120 is one notch in Qt's angle
    // units.
    auto kolko = [this](int delta) {
        QWheelEvent e(QPointF(100, 100), f_->RysT->mapToGlobal(QPointF(100, 100)), QPoint(),
                      QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(f_->RysT, &e);
    };
    // Half a notch changes nothing, and the second half completes the step: 25 * 1.1 = 27.5. The
    // full notch the other way then gives 27.5 * 0.9 = 24.75, which is 25 * 0.99.
    kolko(-60);
    EXPECT_DOUBLE_EQ(SkalaWidoku, 25.0);
    kolko(-60);
    kolko(120);
    EXPECT_NEAR(SkalaWidoku, 25.0 * 0.99, 1e-9);
    // a burst of notches that arrive together: the scale of them all, the plan drawn once after
    // the last of them
    QApplication::processEvents();
    // The terrain layer hook is wrapped to count plan drawings; it still calls the hook that was
    // there, which is put back afterwards.
    int rysunki = 0;
    const auto teren = WarstwyPlanu().TEREN;
    WarstwyPlanu().TEREN = [&] {
        ++rysunki;
        return teren ? teren() : std::string();
    };
    SkalaWidoku = 25.0;
    // Posted rather than sent, so that the notches wait together in the queue. Qt takes ownership
    // of posted events, hence the plain new.
    for (int i = 0; i < 16; ++i)
        QCoreApplication::postEvent(f_->RysT, new QWheelEvent(QPointF(100, 100), f_->RysT->mapToGlobal(QPointF(100, 100)),
                                                              QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                                                              Qt::NoScrollPhase, false));
    // Several rounds give a postponed redraw time to run, and would also reveal a second one.
    // Sixteen notches still multiply the scale one by one, 25 * 0.9^16, or about 4.63.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    EXPECT_EQ(rysunki, 1);
    EXPECT_NEAR(SkalaWidoku, 25.0 * std::pow(0.9, 16), 1e-9);
    WarstwyPlanu().TEREN = teren;
    // zoom window dragged both ways gives the same view
    const int32_t H = f_->RysT->height();
    // Drags a zoom window from the same starting view and returns the view that results. The mode
    // must switch itself off on the mouse release, so it is turned on again for each drag.
    auto okno = [&](int x1, int y1, int x2, int y2) {
        SkalaWidoku = 25.0;
        SrodekWidokuX = SrodekWidokuY = 0.0;
        f_->Akcja("BOkno")->trigger();
        f_->RysTMouseDown(plat::MouseButton::Left, plat::ssLeft, x1, y1);
        f_->RysTMouseUp(plat::MouseButton::Left, 0, x2, y2);
        EXPECT_FALSE(f_->TrybOkna);
        return plat::Widok{SkalaWidoku, SrodekWidokuX, SrodekWidokuY};
    };
    const plat::Widok a = okno(100, 100, 400, 300);
    const plat::Widok b = okno(400, 300, 100, 100);
    EXPECT_DOUBLE_EQ(a.s, b.s);
    EXPECT_DOUBLE_EQ(a.cx, b.cx);
    EXPECT_DOUBLE_EQ(a.cy, b.cy);
    // At scale 25 one pixel stands for 0.025 units, so a window 300 pixels wide gives the scale
    // 7.5. Here the width governs, not the height.
    EXPECT_NEAR(a.s, 300 * 0.025, 1e-5);
    // one click: a 25 x 25 pixel window ending at the click
    const plat::Widok c = okno(300, 200, 300, 200);
    const int32_t W = f_->RysT->width();
    EXPECT_NEAR(c.cx, (300 - 12.5 - W * 0.5) * 0.025, 1e-9);
    EXPECT_NEAR(c.cy, (H * 0.5 - (200 + 12.5)) * 0.025, 1e-9);
    EXPECT_NEAR(c.s, 25 * 0.025 * W / H, 1e-5);
    // pan by the middle button: the point under the mouse follows it
    SkalaWidoku = 25.0;
    SrodekWidokuX = SrodekWidokuY = 0.0;
    // The mouse moves 40 pixels right and 40 up, or 1.0 unit each way at this scale. The view
    // centre moves the opposite way by the same amount, so both coordinates end at -1.0.
    f_->RysTMouseDown(plat::MouseButton::Middle, plat::ssMiddle, 100, 100);
    f_->RysTMouseUp(plat::MouseButton::Middle, 0, 140, 60);
    EXPECT_NEAR(SrodekWidokuX, -1.0, 1e-12);
    EXPECT_NEAR(SrodekWidokuY, -1.0, 1e-12);
    EXPECT_FALSE(f_->TrybPrzesuwania);
    // pan with the left button through the mouse events of the drawing area
    SrodekWidokuX = SrodekWidokuY = 0.0;
    f_->Akcja("BPan")->trigger();
    // Qt reports a move with no causing button; the button being held is passed separately in bs.
    auto mysz = [this](QEvent::Type t, int x, int y, Qt::MouseButtons bs) {
        const QPointF p(x, y);
        QMouseEvent e(t, p, f_->RysT->mapToGlobal(p), t == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      bs, Qt::NoModifier);
        QApplication::sendEvent(f_->RysT, &e);
    };
    mysz(QEvent::MouseButtonPress, 100, 100, Qt::LeftButton);
    // The two moves cover the same 40 pixels as the middle-button pan, so an equal result shows
    // that intermediate steps are not counted twice.
    mysz(QEvent::MouseMove, 120, 80, Qt::LeftButton);
    mysz(QEvent::MouseMove, 140, 60, Qt::LeftButton);
    mysz(QEvent::MouseButtonRelease, 140, 60, Qt::NoButton);
    EXPECT_NEAR(SrodekWidokuX, -1.0, 1e-12);
    EXPECT_NEAR(SrodekWidokuY, -1.0, 1e-12);
    // cancelling leaves pan and zoom-window mode on
    f_->Akcja("BPan")->trigger();
    f_->Akcja("BOkno")->trigger();
    f_->Akcja("Rezygnuj1")->trigger();
    EXPECT_TRUE(f_->TrybPrzesuwania);
    EXPECT_TRUE(f_->TrybOkna);
    EXPECT_FALSE(f_->P_Edit->isVisible());
}

TEST_F(Okno, DrawingTextRowsAndLegend)
{
    f_->show();
    QApplication::processEvents();
    // Drawing the plan puts the text row back at 10. An ordinary text advances it by 20 and a
    // legend row by 30, so three texts lead to 70 and the legend to 100.
    f_->RysujPlan();
    EXPECT_EQ(f_->LiniaTekstu, 10);
    f_->PiszNaRysunku("a");
    EXPECT_EQ(f_->LiniaTekstu, 30);
    f_->PiszNaRysunku("b");
    f_->PiszNaRysunku("c");
    EXPECT_EQ(f_->LiniaTekstu, 70);
    f_->PiszLegende("nasyp", plat::BrushStyle::Solid, plat::RGB(0, 255, 0));
    EXPECT_EQ(f_->LiniaTekstu, 100);
    plat::Canvas& c = f_->BitmapaRysunku();
    EXPECT_EQ(c.GetPixel(10, 73), plat::clBlack);   // box from row 73
    // The right and bottom edges of the rectangle are excluded, so its last black pixel is at (39,
    // 96). The point in row 97 below must therefore not be black.
    EXPECT_EQ(c.GetPixel(39, 96), plat::clBlack);   // to row 96 (97 excluded)
    EXPECT_EQ(c.GetPixel(25, 85), plat::RGB(0, 255, 0));
    EXPECT_NE(c.GetPixel(25, 97), plat::clBlack);
    // the info line only with the info switch on and two characters or more
    const int32_t l = f_->LiniaTekstu;
    // With the switch off even a long enough text must not use up a row; with it on, a single
    // character must not either.
    model::UstawPokazana(model::Warstwa::Info, false);
    f_->PiszInfo("abc");
    EXPECT_EQ(f_->LiniaTekstu, l);
    model::UstawPokazana(model::Warstwa::Info, true);
    f_->PiszInfo("a");
    EXPECT_EQ(f_->LiniaTekstu, l);
    f_->PiszInfo("ab");
    EXPECT_EQ(f_->LiniaTekstu, l + 20);
    // The layer switches are global, so this one goes back to off, the state the other tests start
    // from.
    model::UstawPokazana(model::Warstwa::Info, false);
}

TEST_F(Okno, ActiveSurfaceAndSwitches)
{
    // The surface name is accepted in lower case. The method returns its message, and the model
    // value and the combo box change with it.
    EXPECT_EQ(f_->UstawAktywnyTeren("proj"), "Aktywny teren projektowany");
    EXPECT_EQ(model::AktywnyTeren(), 2);
    EXPECT_EQ(f_->CB_Aktualny->currentText(), "Teren projektowany");
    EXPECT_EQ(f_->UstawAktywnyTeren("teren"), "Aktywny teren istniejący");
    EXPECT_EQ(model::AktywnyTeren(), 1);
    // a layer button that is down hides its layer
    f_->PrzyciskiWarstw[1]->trigger();
    EXPECT_FALSE(model::Pokazana(model::Warstwa::TEREN));
    f_->UstawAktywnyTeren("TEREN");
    EXPECT_TRUE(model::Pokazana(model::Warstwa::TEREN));
    EXPECT_FALSE(f_->PrzyciskiWarstw[1]->isChecked());
    // grid step list
    model::UstawWlaczona(model::Pomoc::Siatka, false);
    // The list uses a decimal comma, so "0,50" has to be read as 0.5. Choosing a step also turns
    // the grid on.
    f_->CB_SiatkaSkok->setCurrentText("0,50");
    f_->CB_SiatkaSkokSelect();
    EXPECT_FLOAT_EQ(model::KrokSiatki(), 0.5f);
    EXPECT_TRUE(model::Wlaczona(model::Pomoc::Siatka));
    EXPECT_TRUE(f_->CB_siatka->isChecked());
    // The pane holds just this line, so the surface changes above handed back their messages
    // without writing them there.
    EXPECT_EQ(f_->RE_Polecenia->toPlainText().toStdString(), "GRID (siatka) włączone l = 0,50[m].");
    // function keys switch without a message
    const bool snapy = model::Wlaczona(model::Pomoc::Snapy);
    f_->E_PolecenieKeyDown(Qt::Key_F3);
    EXPECT_NE(model::Wlaczona(model::Pomoc::Snapy), snapy);
    EXPECT_EQ(f_->CB_Snap->isChecked(), !snapy);
    // the coordinate input hands a relative point with points as decimal separators
    std::string got;
    // The fields take a decimal comma or a whole number; both are passed on with two decimals and
    // a point, so 12,5 and 7 become "@12.50,7.00".
    f_->E1->setText("12,5");
    f_->E2->setText("7");
    Polecenia().UsunGrupy();
    Polecenia().WprowadzWspolrzedne = [&](const std::string& t) {
        got = t;
        return true;
    };
    f_->B_WprowadzClick();
    // The hook refers to the local variable got, so it must be cleared before the test ends.
    Polecenia().WprowadzWspolrzedne = nullptr;
    EXPECT_EQ(got, "@12.50,7.00");
    // a help document that is missing gives the message box only
    f_->Akcja("Ist")->trigger();
    ASSERT_FALSE(port_.Messages().empty());
    EXPECT_EQ(port_.Messages().back(), "Brak pliku " + folder_.string() + "/IPdfsNMT/InstrVID200.pdf");
    // the document there, but the desktop opens it with nothing: the message names the file
    fs::create_directories(folder_ / "IPdfsNMT");
    std::ofstream(folder_ / "IPdfsNMT/InstrVID200.pdf") << "%PDF-1.4\n";
    std::vector<std::string> otwarte;
    // Replaces the desktop call, so no viewer is started, and returns false to play a desktop that
    // cannot open the document.
    f_->OtworzDokument = [&](const std::string& p) {
        otwarte.push_back(p);
        return false;
    };
    const size_t przed = port_.Messages().size();
    f_->Akcja("Ist")->trigger();
    EXPECT_EQ(otwarte, std::vector<std::string>{folder_.string() + "/IPdfsNMT/InstrVID200.pdf"});
    ASSERT_EQ(port_.Messages().size(), przed + 1);
    EXPECT_EQ(port_.Messages().back(),
              std::string(plat::kBrakPrzegladarki) + folder_.string() + "/IPdfsNMT/InstrVID200.pdf");
    // the info switch starts off: its button is down
    EXPECT_TRUE(f_->PrzyciskiWarstw[5]->isChecked());
}

}  // namespace
}  // namespace pelago::app

namespace pelago::app {
namespace {

TEST_F(Okno, EnabledStatesFollowTheData)
{
    // Points and triangles are global, so the model is emptied first; the checks below depend on
    // exact counts.
    ZmienneProg.NowyModel();
    f_->UstawAktywnyTeren("TEREN");
    auto punkt = [](double x, double y) {
        TPunktNMT p;
        p.X = x;
        p.Y = y;
        return p;
    };
    // Two points leave the point and line commands disabled; the third, added below, enables them.
    // The triangle and cross-section commands stay off, as there is no triangle yet.
    for (int i = 0; i < 2; ++i)
        TEREN.DodajPunkt(punkt(i, 0.0));
    f_->UstawDostepnosc();
    for (const char* n : {"M_UsunPunkt", "m_EdytujRzed", "M_DodajLinieUzyt"})
        EXPECT_FALSE(f_->Akcja(n)->isEnabled()) << n;
    TEREN.DodajPunkt(punkt(0.0, 1.0));
    f_->UstawDostepnosc();
    for (const char* n : {"M_UsunPunkt", "m_EdytujRzed", "M_DodajLinieUzyt"})
        EXPECT_TRUE(f_->Akcja(n)->isEnabled()) << n;
    EXPECT_FALSE(f_->Akcja("M_UsunTroj")->isEnabled());
    EXPECT_FALSE(f_->Akcja("TB_PokazPrzekroj")->isEnabled());
    // PROJ triangles of a model not generated leave the triangle commands off
    WspP.DodajPunkt(TPunktNMT{});
    WspP.DodajTrojkat(TTrojkatNMT{});
    f_->UstawAktywnyTeren("PROJ");
    f_->UstawDostepnosc();
    EXPECT_FALSE(f_->Akcja("M_UsunTroj")->isEnabled());
    EXPECT_FALSE(f_->Akcja("TB_UsunTroj")->isEnabled());
    wlpro.genWSP = 1;
    f_->UstawDostepnosc();
    EXPECT_TRUE(f_->Akcja("M_UsunTroj")->isEnabled());
    EXPECT_TRUE(f_->Akcja("TB_UsunTroj")->isEnabled());
    // a menu item of a word no group knows stays disabled until a group registers it
    EXPECT_FALSE(f_->Akcja("m_uron")->isEnabled());
    // The word is registered in capitals and still matches the action m_uron. Registering alone
    // changes nothing on screen; the call to UstawDostepnosc applies it.
    Polecenia().Rejestruj(GrupaPolecen::Wskazania, [](const SlowoPolecenia&, std::string&) {}, {"URON"});
    f_->UstawDostepnosc();
    EXPECT_TRUE(f_->Akcja("m_uron")->isEnabled());
    Polecenia().UsunGrupy();
    ZmienneProg.NowyModel();
}

TEST_F(Okno, NewResetsTheModelAndTheButtons)
{
    // Moves the state away from its defaults, so that the checks after New prove a reset. The
    // modified flag is cleared so that New asks nothing.
    f_->UstawAktywnyTeren("PROJ");
    wlpro.rMapa = 0;
    model::UstawZmieniony(false);
    f_->BNowyClick();
    EXPECT_EQ(Tytul(), "..");
    EXPECT_EQ(wlpro.AktywnyTeren, 1);
    EXPECT_EQ(f_->CB_Aktualny->currentText(), "Teren istniejący");
    EXPECT_FALSE(f_->PrzyciskiWarstw[0]->isChecked());  // the map switch is on again
    EXPECT_TRUE(f_->PrzyciskiWarstw[5]->isChecked());   // info texts off by default
    EXPECT_FALSE(model::Zmieniony());
}

}  // namespace
}  // namespace pelago::app

namespace pelago::app {
namespace {

TEST_F(Okno, ContoursInTheirColoursWithTheLegend)
{
    f_->show();
    QApplication::processEvents();
    SkalaWidoku = 25.0;
    SrodekWidokuX = SrodekWidokuY = 0.0;
    f_->RysujPlan();
    // The contours and levels are global lists, emptied before and after so that nothing from
    // another test is drawn here.
    Warstwice.Oproznij();
    PoziomyWarstwic.Oproznij();
    PoziomyWarstwic.Dodaj({100.0f, plat::RGB(0, 0, 255), 5});
    PoziomyWarstwic.Dodaj({100.5f, plat::RGB(255, 0, 0), 1});
    PoziomyWarstwic.Dodaj({101.0f, plat::RGB(0, 128, 0), 3});
    // A segment from (-1, 0) to (1, 0) whose last number is the zero-based index of its level.
    // Index 1 is the red 100.5 level, so the pixel at the model origin must be red.
    Warstwice.Dodaj({-1.0, 0.0, 1.0, 0.0, 1});
    std::vector<double> legenda;
    WarstwyPlanu().RysujLegende = [&](int32_t x, int32_t y, double krok, double gora, double dol) {
        legenda = {double(x), double(y), krok, gora, dol};
        return y;
    };
    f_->RysujWarstwice();
    WarstwyPlanu().RysujLegende = nullptr;
    // The legend starts at the current text row, 10, and receives the step 0.5 found between the
    // levels, then the highest and the lowest level.
    EXPECT_EQ(legenda, (std::vector<double>{10, 10, 0.5, 101.0, 100.0}));
    const int32_t X = EkranX(0.0), Y = EkranY(0.0);
    EXPECT_EQ(f_->BitmapaRysunku().GetPixel(X, Y), plat::RGB(255, 0, 0));
    Warstwice.Oproznij();
    PoziomyWarstwic.Oproznij();
}

// The contour legend and the cut and fill legend written after it (with or without info lines
// before) lie one below the other: their boxes never meet.
TEST_F(Okno, CutAndFillLegendGoesBelowTheContourLegend)
{
    f_->show();
    QApplication::processEvents();
    for (const int32_t info : {0, 2}) {
        f_->RysujPlan();
        for (int32_t i = 0; i < info; ++i)
            f_->PiszNaRysunku("TEREN : punkty");
        PoziomyWarstwic.Oproznij();
        for (int32_t i = 0; i <= 8; ++i)
            PoziomyWarstwic.Dodaj({100.0f + 0.5f * static_cast<float>(i), plat::RGB(0, 0, 255), 5});
        // The canvas of the drawing is swapped for one that records calls, so the boxes can be
        // compared by their coordinates and not by pixels.
        plat::RecordingCanvas zapis(1000, 700);
        plat::Canvas* plan = Ekran().bitmapa;
        Ekran().bitmapa = &zapis;
        WarstwyPlanu().RysujLegende = [](int32_t x, int32_t y, double krok, double gora, double dol) {
            return RysujLegende(x, y, krok, gora, dol);
        };
        f_->RysujWarstwice();
        // Boxes up to this count belong to the contour legend, the ones after it to the cut and
        // fill rows.
        const size_t poWarstwicach = zapis.CallsOf(plat::CallKind::Rectangle).size();
        f_->PiszLegende("NASYP   V = 12m3.", plat::BrushStyle::DiagCross, plat::RGB(0, 255, 0));
        f_->PiszLegende("WYKOP   V = 7m3", plat::BrushStyle::DiagCross, plat::RGB(255, 0, 0));
        // Restored before the first ASSERT, which leaves the test at once on failure and would
        // keep a global pointer to the destroyed local canvas.
        Ekran().bitmapa = plan;
        WarstwyPlanu().RysujLegende = nullptr;
        const auto r = zapis.CallsOf(plat::CallKind::Rectangle);
        ASSERT_EQ(r.size(), poWarstwicach + 2) << info;
        // The recorded rectangle excludes its right and bottom edges, while a QRect built from two
        // points includes both, hence the -1.
        auto ramka = [](const plat::CanvasCall& c) {
            return QRect(QPoint(c.points[0].x, c.points[0].y), QPoint(c.points[1].x - 1, c.points[1].y - 1));
        };
        const QRect warstwice = ramka(r[0]);
        // With two info lines the text row stands at 10 + 2 * 20 = 50, and the legend has to start
        // there.
        EXPECT_EQ(warstwice.top(), 10 + 20 * info);  // below the info lines
        EXPECT_EQ(warstwice.height(), 11 * 18);     // title, nine levels and a margin
        for (size_t i = poWarstwicach; i < r.size(); ++i) {
            const QRect wn = ramka(r[i]);
            EXPECT_FALSE(wn.intersects(warstwice)) << info << ": " << wn.top() << " in " << warstwice.bottom();
            EXPECT_GT(wn.top(), warstwice.bottom());
        }
        // the texts of the cut and fill rows too
        for (const auto& t : zapis.CallsOf(plat::CallKind::TextOut)) {
            // rfind with position 0 tests whether the text starts with the word.
            if (t.text.rfind("NASYP", 0) == 0 || t.text.rfind("WYKOP", 0) == 0) {
                EXPECT_GT(t.points[0].y, warstwice.bottom()) << t.text;
            }
        }
    }
    PoziomyWarstwic.Oproznij();
}

}  // namespace
}  // namespace pelago::app

namespace pelago::app {
namespace {

TEST_F(Okno, SheetModeStepsThroughTheSheetsAndReturnsToThePlan)
{
    f_->show();
    QApplication::processEvents();
    auto& L = WarstwyPlanu();
    // Counters and the sheet number are changed by the hooks below through references, so the hook
    // table is replaced as a whole before these variables go out of scope.
    int32_t nr = 0, rysowania = 0, obliczenia = 0;
    bool sa = false;
    L.ObliczPrzekroje = [&](std::string&) {
        ++obliczenia;
        return sa;
    };
    L.ListaArkuszy = [] { return std::vector<std::string>{"1", "2", "3"}; };
    L.BiezacyArkusz = [&] { return nr; };
    L.UstawArkusz = [&](int32_t i) { nr = i; };
    L.RysujArkusz = [&] { ++rysowania; };
    SkalaWidoku = 25.0;
    std::string m;
    // When the computation finds no cross-sections, the window stays on the plan and only returns
    // the message.
    EXPECT_FALSE(f_->WlaczTrybArkuszy(m));
    EXPECT_EQ(m, "Brak przekrojów.");
    EXPECT_FALSE(f_->TrybArkuszy);
    sa = true;
    EXPECT_TRUE(f_->WlaczTrybArkuszy(m));
    EXPECT_TRUE(f_->TrybArkuszy);
    EXPECT_EQ(WidokArkuszyPP, 1);
    EXPECT_TRUE(f_->P_Arkusze->isVisible());
    EXPECT_EQ(f_->CB_ArkuszeP->count(), 3);
    EXPECT_TRUE(f_->WlaczTrybArkuszy(m));  // a second time changes nothing
    // One failed attempt and one successful one; the call made while the mode was already on did
    // not compute again.
    EXPECT_EQ(obliczenia, 2);
    // Stepping stops at both ends: back from sheet 0 stays at 0, and three steps forward among
    // three sheets end at index 2.
    f_->B_ArkuszPPrev->click();
    EXPECT_EQ(nr, 0);
    f_->B_ArkuszPnext->click();
    f_->B_ArkuszPnext->click();
    f_->B_ArkuszPnext->click();
    EXPECT_EQ(nr, 2);
    EXPECT_EQ(f_->CB_ArkuszeP->currentIndex(), 2);
    // zoom acts on the sheet view
    WidokSkala = 10.0;
    const int32_t przed = rysowania;
    // The sheets have their own scale, 10 * 0.7 = 7, so the plan scale is still 25 after leaving
    // them. One zoom step costs one redraw.
    f_->Powiksz1Click();
    EXPECT_DOUBLE_EQ(WidokSkala, 7.0);
    EXPECT_DOUBLE_EQ(SkalaWidoku, 25.0);
    EXPECT_EQ(rysowania, przed + 1);
    f_->B_KoniecDrukP->click();
    EXPECT_FALSE(f_->TrybArkuszy);
    EXPECT_FALSE(f_->P_Arkusze->isVisible());
    EXPECT_DOUBLE_EQ(SkalaWidoku, 25.0);
    // "Nowy" from the sheets returns to the plan, so a new terrain is drawn there
    EXPECT_TRUE(f_->WlaczTrybArkuszy(m));
    model::UstawZmieniony(false);
    const int32_t arkusze = rysowania;
    f_->BNowyClick();
    EXPECT_FALSE(f_->TrybArkuszy);
    EXPECT_EQ(WidokArkuszyPP, 0);
    EXPECT_FALSE(f_->P_Arkusze->isVisible());
    EXPECT_EQ(rysowania, arkusze);  // the redraw after "Nowy" draws the plan, not a sheet
    L = TWarstwyPlanu{};
}

}  // namespace
}  // namespace pelago::app

namespace pelago::app {
namespace {

TEST_F(Okno, ProfileLevelsSwitchComputesOnAndTurnsOff)
{
    std::vector<std::string> slowa;
    Polecenia().UsunGrupy();
    Polecenia().Rejestruj(GrupaPolecen::Obliczenia, [&](const SlowoPolecenia& s, std::string& k) {
        if (s.slowo == "OBLNT") {
            // Reached only when the switch is being turned on, and by then rTerenNiw must already
            // be 1.
            slowa.push_back(s.slowo);
            // the word computes the levels only; the switch turns itself on
            EXPECT_EQ(rT.rTerenNiw, 1);
            k = "Obliczono rzędne terenu niwelety.";
        }
    }, {"OBLNT"});
    rT.rTerenNiw = 0;
    // enabled with TEREN triangles and a computed route once the word is known
    f_->UstawDostepnosc();
    EXPECT_FALSE(f_->Akcja("TB_PokazRzedneDlaNiw")->isEnabled());
    // Both conditions are met together here: a terrain triangle and a route marked as computed.
    // Before that the action was disabled although its word was registered.
    TEREN.DodajTrojkat(TTrojkatNMT{});
    DaneUstawieniaTrasy.TrasaPoprawna = 1;
    f_->UstawDostepnosc();
    EXPECT_TRUE(f_->Akcja("TB_PokazRzedneDlaNiw")->isEnabled());
    EXPECT_TRUE(f_->Akcja("M_PokazRzedneDlaNiw")->isEnabled());
    EXPECT_FALSE(f_->Akcja("TB_PokazRzedneDlaPrzek")->isEnabled());  // "oblppt" not known
    f_->Akcja("TB_PokazRzedneDlaNiw")->trigger();
    EXPECT_EQ(slowa, (std::vector<std::string>{"OBLNT"}));
    EXPECT_EQ(rT.rTerenNiw, 1);
    // The second trigger only clears the switch; the word count stays at 1, so no levels are
    // computed for something about to be hidden.
    f_->Akcja("TB_PokazRzedneDlaNiw")->trigger();
    EXPECT_EQ(slowa.size(), 1u);  // off again without the computation
    EXPECT_EQ(rT.rTerenNiw, 0);
    Polecenia().UsunGrupy();
    ZmienneProg.NowyModel();
}

// The build lays out, beside the programs, the folders Pelago opens: its help documents and its
// examples folder (the open dialog's first folder).
TEST(FolderProgramu, TheBuildLaysOutTheFoldersPelagoOpens)
{
    // parent_path() drops the last component, so DROGI_DANE must be given without a trailing slash
    // for this to be the program folder.
    const fs::path program = fs::path(DROGI_DANE).parent_path();
    for (const char* f : {"IPdfsNMT", "PrzykladyNMT", "Pokaz"})
        EXPECT_TRUE(fs::is_directory(program / f)) << (program / f);
}

}  // namespace
}  // namespace pelago::app
