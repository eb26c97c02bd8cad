// The views of the main window driven through its controls: wheel, tool buttons, popup items,
// mouse on the paint boxes, the profile command line and page changes.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "folder_programu.h"
#include "klawisze.h"
#include "tarvo2/app/master.h"

namespace tarvo2::app {
namespace {

// Sends one mouse event straight to w through sendEvent, so its handler has run by the time the
// call returns. p is in widget coordinates and the global position is derived from it. b is the
// button that changed and held is the state after the event, so a move passes NoButton with the
// dragged button in held, and a release passes NoButton in held.
void Mysz(QWidget* w, QEvent::Type t, QPoint p, Qt::MouseButton b, Qt::MouseButtons held,
          Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QMouseEvent e(t, QPointF(p), w->mapToGlobal(QPointF(p)), b, held, mods);
    QApplication::sendEvent(w, &e);
}

// One wheel notch is an angle delta of 120; a negative delta is a turn toward the user. The pixel
// delta stays empty, so the handler has to work from the angle.
void Kolko(QWidget* w, int delta)
{
    const QPointF p(10, 10);
    QWheelEvent e(p, w->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

// Finds a popup item by the end of its object name, since the same ending serves several menus.
// The first match wins. Without a match the result is null, and the callers trigger it unchecked,
// so renaming an item means changing the suffixes here too.
QAction* Pozycja(QMenu* m, const char* suffix)
{
    for (QAction* a : m->actions())
        if (a->objectName().endsWith(QString::fromUtf8(suffix)))
            return a;
    return nullptr;
}

// Shows a real window but replaces its redraw hooks with counters, so the tests can tell how often
// a page was redrawn without any drawing being done.
class WidokiTest : public FolderProgramuTest {
protected:
    void SetUp() override
    {
        FolderProgramuTest::SetUp();
        m = Nowy();
        m->show();
        QApplication::processEvents();
        // The hooks are replaced after the window was shown and its events processed, so the first
        // drawing is not counted. page is captured by value because the lambdas outlive the loop.
        for (int page : {kStronaPlan, kStronaNiweleta, kStronaPrzekroje})
            m->Widoki[page].Przerysuj = [this, page] { ++redraws[page]; };
        // The profile has this second redraw hook. It feeds the same counter as
        // Widoki[kStronaNiweleta].Przerysuj, so a test sees the sum of both paths.
        m->PrzerysujNiwelete = [this] { ++redraws[kStronaNiweleta]; };
    }
    void TearDown() override
    {
        // The window goes before the base fixture is torn down, while the counters its hooks write
        // to still exist.
        m.reset();
        FolderProgramuTest::TearDown();
    }
    // Switches the page, lets the queued events run and then zeroes the counters, so a test that
    // starts here counts its own redraws and not those of the page change.
    void Strona(int page)
    {
        m->PC_Glowny->setCurrentIndex(page);
        QApplication::processEvents();
        redraws = {};
    }
    std::unique_ptr<TMaster> m;
    // Indexed by the page constants, so a constant used here has to stay below 4.
    std::array<int, 4> redraws{};
};

TEST_F(WidokiTest, PaintBoxesKeepScreenSizedBitmaps)
{
    for (plat::PaintBox* b : {m->P_RysT, m->Podglad, m->P_RysP}) {
        // The bitmap may be larger than its box, so the size is checked as a lower bound.
        EXPECT_GE(b->BitmapCanvas().Width(), b->width());
        EXPECT_GE(b->BitmapCanvas().Height(), b->height());
        EXPECT_FALSE(b->autoSizeBitmap);
    }
}

TEST_F(WidokiTest, ThreeNotchesZoomOutThreeStepsOnTheActivePage)
{
    Strona(kStronaNiweleta);
    const double s0 = m->WidokN.s;
    for (int i = 0; i < 3; ++i)
        Kolko(m->Podglad, -120);  // toward the user: wheel down
    // A larger s means a coarser view: three notches down give s0 * 1.331.
    EXPECT_NEAR(m->WidokN.s, s0 * 1.1 * 1.1 * 1.1, 1e-9);
    EXPECT_EQ(redraws[kStronaNiweleta], 3);
    Kolko(m->Podglad, 120);
    // A notch up multiplies by 0.9 and does not divide by 1.1, so it is not the exact reverse of a
    // notch down: 1.331 * 0.9 = 1.1979, where undoing one step would give 1.21.
    EXPECT_NEAR(m->WidokN.s, s0 * 1.1 * 1.1 * 1.1 * 0.9, 1e-9);
    EXPECT_DOUBLE_EQ(m->WidokT.s, 25.0);  // the plan is not touched
}

TEST_F(WidokiTest, StepButtonsAndPopupItemsUseTheirFactors)
{
    Strona(kStronaPlan);
    // The factors multiply on from one step to the next: 25 goes to 20 and 24 by the buttons, then
    // to 16.8 and 21.84 by the popup items, whose steps of 0.7 and 1.3 are bigger than the
    // buttons' 0.8 and 1.2.
    m->Akcja("TB_Powieksz")->trigger();
    EXPECT_DOUBLE_EQ(m->WidokT.s, 25.0 * 0.8);
    m->Akcja("TB_Pomniejsz")->trigger();
    EXPECT_DOUBLE_EQ(m->WidokT.s, 25.0 * 0.8 * 1.2);
    Pozycja(m->PM_MenuT, "Powieksz")->trigger();
    EXPECT_DOUBLE_EQ(m->WidokT.s, 25.0 * 0.8 * 1.2 * 0.7);
    Pozycja(m->PM_MenuT, "Pomniejsz")->trigger();
    EXPECT_DOUBLE_EQ(m->WidokT.s, 25.0 * 0.8 * 1.2 * 0.7 * 1.3);
    const double sN = m->WidokN.s;
    // The profile's popup acts on the profile although the plan page is active, and its step is
    // 0.8 where the plan's popup uses 0.7.
    Pozycja(m->PM_ZoomN, "Powieksz")->trigger();
    EXPECT_DOUBLE_EQ(m->WidokN.s, sN * 0.8);
    // One redraw for each of the four plan steps; the profile step adds none here.
    EXPECT_EQ(redraws[kStronaPlan], 4);
}

TEST_F(WidokiTest, PopupMenusHoldTheirItemsInOrder)
{
    // Separators become "-", so the grouping of the items is compared along with their texts.
    auto texts = [](QMenu* menu) {
        std::vector<std::string> t;
        for (QAction* a : menu->actions())
            t.push_back(a->isSeparator() ? "-" : a->text().toStdString());
        return t;
    };
    const std::vector<std::string> plan = {"Rezygnuj", "-", "Przesuń", "Okno", "Wszystko", "-",
                                           "Powiększ", "Pomniejsz"};
    EXPECT_EQ(texts(m->PM_MenuT), plan);
    EXPECT_EQ(texts(m->PM_ZoomN), plan);
    std::vector<std::string> pp = plan;
    // The cross-section menu differs from the other two in this one text.
    pp[2] = "Rączka";
    EXPECT_EQ(texts(m->PM_ZoomPP), pp);
}

TEST_F(WidokiTest, PlanZoomToExtentsThroughThePlanUnit)
{
    Strona(kStronaPlan);
    // A view unlike the start view, so that the reset to 25 around (0, 0) can be seen.
    m->WidokT = Widok{3.0, 7.0, 7.0};
    m->Akcja("TB_Wszystko")->trigger();
    EXPECT_DOUBLE_EQ(m->WidokT.s, 25.0);
    EXPECT_DOUBLE_EQ(m->WidokT.cx, 0.0);
    EXPECT_DOUBLE_EQ(m->WidokT.cy, 0.0);
    std::pair<int, int> size{0, 0};
    // Once DopasujPlan is set, the fitting is handed to it with the pixel size of the paint box.
    // This one just records the size.
    m->DopasujPlan = [&](int32_t w, int32_t h) { size = {w, h}; };
    m->ZoomWszystko();
    EXPECT_EQ(size, std::make_pair(m->P_RysT->width(), m->P_RysT->height()));
    EXPECT_EQ(redraws[kStronaPlan], 2);
}

TEST_F(WidokiTest, ProfileZoomToExtentsDefaultSheetAndData)
{
    Strona(kStronaNiweleta);
    // Five pixels of margin are taken off both dimensions. They are kept as double so that the
    // divisions below are not cut to whole numbers.
    const double w = m->Podglad->width() - 5, h = m->Podglad->height() - 5;
    m->ZoomWszystko();
    EXPECT_DOUBLE_EQ(m->WidokN.cx, 11.0);
    EXPECT_DOUBLE_EQ(m->WidokN.cy, 14.25);
    // s is drawing units per 1000 pixels. The larger of the two ratios is taken, because with the
    // smaller one the other dimension would not fit. The default area is 22 by 28.5, centred on
    // (11, 14.25).
    EXPECT_DOUBLE_EQ(m->WidokN.s, std::max(22 * 1000 / w, 28.5 * 1000 / h));
    // Data from -1 to 50 across and -20 to 30 up: 51 wide, 50 high, with the horizontal centre at
    // (-1 + 50) / 2 = 24.5.
    m->ZakresDanychN = [] { return std::optional<Zakres>(Zakres{-1, -20, 50, 30}); };
    m->ZoomWszystko();
    EXPECT_DOUBLE_EQ(m->WidokN.cx, 24.5);
    EXPECT_DOUBLE_EQ(m->WidokN.s, std::max(51 * 1000 / w, 50 * 1000 / h));
    // The data extents stay set, so a centre of 42 / 2 = 21 instead of 24.5 shows that the sheet
    // takes precedence.
    m->TrybArkuszaN = true;  // sheet mode: the sheet wins
    m->ArkuszN_W = 42.0;
    m->ArkuszN_H = 29.7;
    m->ZoomWszystko();
    EXPECT_DOUBLE_EQ(m->WidokN.cx, 21.0);
}

TEST_F(WidokiTest, CrossSectionZoomToExtentsWidensTheSection)
{
    Strona(kStronaPrzekroje);
    // outside sheet mode the drawing is fitted beside the column of the view's own legend
    const int pas = std::min(TMaster::kPasLegendyPP, m->P_RysP->width() / 3);
    const double w = m->P_RysP->width() - pas - 5, h = m->P_RysP->height() - 5;
    m->ZakresPrzekroju = [] { return std::optional<Zakres>(Zakres{2, 3, 12, 9}); };
    m->ZoomWszystko();
    // The section spans 10 by 6. It is widened by 1 on the left and right and by 2 at the top and
    // bottom, which gives the 12 by 10 fitted here.
    const double s = std::max(12 * 1000 / w, 10 * 1000 / h);
    EXPECT_DOUBLE_EQ(m->WidokPP.s, s);
    // The centre moves left by half the legend's column, turned from pixels into drawing units,
    // which pushes the drawing right on the screen. With a column of 200 pixels and s = 10 the
    // shift is 100 * 10 / 1000 = 1, so the centre would be 6.
    EXPECT_DOUBLE_EQ(m->WidokPP.cx, 7.0 - pas / 2.0 * s / 1000.0);
    EXPECT_DOUBLE_EQ(m->WidokPP.cy, 6.0);
    // the drawing's left edge (1 beyond the section) lies right of the legend's column, its
    // right edge inside the paint box
    const auto piksel = [this](double x) {
        // From a drawing coordinate to a pixel column: the view centre falls on the middle of the
        // box and 1000 / s pixels make one unit.
        return (x - m->WidokPP.cx) * 1000.0 / m->WidokPP.s + m->P_RysP->width() / 2.0;
    };
    EXPECT_GE(piksel(1.0), pas);
    EXPECT_LE(piksel(13.0), m->P_RysP->width());
    // a whole sheet drawn is centred
    m->RysujArkuszPP = [] { return true; };
    m->ZoomWszystko();
    // Half of a sheet 21 wide. There is no shift for the legend here, although the section's
    // extents are still set.
    EXPECT_DOUBLE_EQ(m->WidokPP.cx, 10.5);
    EXPECT_DOUBLE_EQ(m->WidokPP.cy, 29.7 / 2);
}

TEST_F(WidokiTest, MiddleDragPansPlanLiveAndProfileOnRelease)
{
    Strona(kStronaPlan);
    m->WidokT = Widok{10.0, 0.0, 0.0};
    Mysz(m->P_RysT, QEvent::MouseButtonPress, {100, 100}, Qt::MiddleButton, Qt::MiddleButton);
    Mysz(m->P_RysT, QEvent::MouseMove, {200, 150}, Qt::NoButton, Qt::MiddleButton);
    // The centre moves against the mouse, so the drawing follows it: 100 * 10 / 1000 = 1 to the
    // left. Pixel rows grow downward and drawing heights upward, so 50 pixels down raise the
    // centre by 0.5.
    EXPECT_DOUBLE_EQ(m->WidokT.cx, -1.0);  // 100 pixels right at 10 per 1000
    EXPECT_DOUBLE_EQ(m->WidokT.cy, 0.5);
    Mysz(m->P_RysT, QEvent::MouseButtonRelease, {200, 150}, Qt::MiddleButton, Qt::NoButton);
    EXPECT_FALSE(m->Przeciaganie);
    EXPECT_FALSE(m->TrybPrzesuwania);

    Strona(kStronaNiweleta);
    m->WidokN = Widok{10.0, 5.0, 5.0};
    Mysz(m->Podglad, QEvent::MouseButtonPress, {100, 100}, Qt::MiddleButton, Qt::MiddleButton);
    Mysz(m->Podglad, QEvent::MouseMove, {200, 150}, Qt::NoButton, Qt::MiddleButton);
    // On the profile a move leaves the view alone. The whole shift of (-1, +0.5) is applied on
    // release.
    EXPECT_DOUBLE_EQ(m->WidokN.cx, 5.0);
    Mysz(m->Podglad, QEvent::MouseButtonRelease, {200, 150}, Qt::MiddleButton, Qt::NoButton);
    EXPECT_DOUBLE_EQ(m->WidokN.cx, 4.0);
    EXPECT_DOUBLE_EQ(m->WidokN.cy, 5.5);
}

TEST_F(WidokiTest, TickedPanItemKeepsHandAndReleaseReachesTheProfile)
{
    Strona(kStronaNiweleta);
    std::vector<std::string> calls;
    m->Widoki[kStronaNiweleta].ZwolnienieMyszy = [&](int32_t x, int32_t y) {
        calls.push_back("up " + std::to_string(x) + "," + std::to_string(y));
    };
    m->Widoki[kStronaNiweleta].NacisniecieMyszy = [&](int32_t, int32_t) { calls.push_back("down"); };
    // Unlike the middle button, this item keeps the pan mode on after the drag, which is why the
    // open hand is expected again at the end.
    Pozycja(m->PM_ZoomN, "Przesun")->trigger();
    EXPECT_EQ(m->Podglad->cursor().shape(), Qt::OpenHandCursor);
    m->WidokN = Widok{10.0, 5.0, 5.0};
    Mysz(m->Podglad, QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
    Mysz(m->Podglad, QEvent::MouseButtonRelease, {50, 100}, Qt::LeftButton, Qt::NoButton);
    EXPECT_DOUBLE_EQ(m->WidokN.cx, 5.5);
    EXPECT_EQ(m->Podglad->cursor().shape(), Qt::OpenHandCursor);
    // The press starts the pan and does not reach NacisniecieMyszy, while the release is still
    // passed on after the view has moved by 50 * 10 / 1000 = 0.5.
    EXPECT_EQ(calls, (std::vector<std::string>{"up 50,100"}));
}

TEST_F(WidokiTest, WindowZoomOnThePlanWithAClick)
{
    Strona(kStronaPlan);
    m->WidokT = Widok{10.0, 0.0, 0.0};
    m->Akcja("TB_Okno")->trigger();
    EXPECT_EQ(m->P_RysT->cursor().shape(), Qt::DragMoveCursor);
    const int w = m->P_RysT->width(), h = m->P_RysT->height();
    Mysz(m->P_RysT, QEvent::MouseButtonPress, {100, 80}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(m->OknoAktywne);
    // Press and release at the same point give no rectangle of their own, so one of 10 by 10
    // pixels beside the point is used instead.
    Mysz(m->P_RysT, QEvent::MouseButtonRelease, {100, 80}, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(m->OknoOczekuje);
    EXPECT_FALSE(m->OknoAktywne);
    EXPECT_EQ(m->P_RysT->cursor().shape(), Qt::CrossCursor);
    // columns 90..100, rows 80..90 from the top, origin in the box middle
    const double ox = w / 2.0, oy = h / 2.0;
    // 0.01 is the size of a pixel at the old scale, 10 / 1000. The rectangle's middle is measured
    // from the box centre, with the row taken the other way round because heights grow upward.
    EXPECT_NEAR(m->WidokT.cx, ((90 - ox) + (100 - ox)) / 2 * 0.01, 1e-12);
    EXPECT_NEAR(m->WidokT.cy, ((oy - 90) + (oy - 80)) / 2 * 0.01, 1e-12);
    EXPECT_NEAR(m->WidokT.s, 0.1 * w / h, 1e-12);
}

TEST_F(WidokiTest, WindowZoomRectangleShownOnThePlanOverlay)
{
    Strona(kStronaPlan);
    m->Akcja("TB_Okno")->trigger();
    Mysz(m->P_RysT, QEvent::MouseButtonPress, {100, 80}, Qt::LeftButton, Qt::LeftButton);
    Mysz(m->P_RysT, QEvent::MouseMove, {160, 120}, Qt::NoButton, Qt::LeftButton);
    // The rectangle is drawn on the overlay while the button is held, and the release has to empty
    // the overlay again. What exactly is drawn is not checked.
    EXPECT_FALSE(m->P_RysT->OverlayCanvas().Empty());
    Mysz(m->P_RysT, QEvent::MouseButtonRelease, {160, 120}, Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(m->P_RysT->OverlayCanvas().Empty());
}

TEST_F(WidokiTest, ProfileMouseRoutingAndDoubleClick)
{
    Strona(kStronaNiweleta);
    std::vector<std::string> calls;
    // Makes a hook that writes its name and the coordinates into calls, so one list shows both
    // which handler ran and in what order. The names are string literals, so keeping just the
    // pointer is enough.
    auto rec = [&](const char* n) {
        return [&calls, n](int32_t x, int32_t y) {
            calls.push_back(std::string(n) + " " + std::to_string(x) + "," + std::to_string(y));
        };
    };
    auto& v = m->Widoki[kStronaNiweleta];
    v.NacisniecieMyszy = rec("down");
    v.RuchMyszy = rec("move");
    v.InfoKursor = rec("info");
    v.InfoPrzekroj = rec("section");
    v.PokazPrzekroj = rec("show");
    v.Edytuj = rec("edit");
    Mysz(m->Podglad, QEvent::MouseButtonPress, {10, 20}, Qt::LeftButton, Qt::LeftButton);
    // The modifier picks the handler for a move: none goes to RuchMyszy, Shift to InfoKursor and
    // Ctrl to InfoPrzekroj.
    Mysz(m->Podglad, QEvent::MouseMove, {11, 21}, Qt::NoButton, Qt::NoButton);
    EXPECT_TRUE(m->PanelStatusu0->text().startsWith("X="));
    Mysz(m->Podglad, QEvent::MouseMove, {12, 22}, Qt::NoButton, Qt::NoButton, Qt::ShiftModifier);
    Mysz(m->Podglad, QEvent::MouseMove, {13, 23}, Qt::NoButton, Qt::NoButton, Qt::ControlModifier);
    // Both double clicks are sent without modifiers. What they do depends on the move before them:
    // after the Ctrl move the section is shown, after a plain move the element is edited.
    Mysz(m->Podglad, QEvent::MouseButtonDblClick, {13, 23}, Qt::LeftButton, Qt::LeftButton);
    Mysz(m->Podglad, QEvent::MouseMove, {14, 24}, Qt::NoButton, Qt::NoButton);
    Mysz(m->Podglad, QEvent::MouseButtonDblClick, {14, 24}, Qt::LeftButton, Qt::LeftButton);
    // as in VCL the double click is followed by a press with the double flag
    EXPECT_EQ(calls, (std::vector<std::string>{"down 10,20", "move 11,21", "info 12,22",
                                               "section 13,23", "show 13,23", "down 13,23",
                                               "move 14,24", "edit 14,24", "down 14,24"}));
}

TEST_F(WidokiTest, ProfilePickWhileObjectPanelIsVisible)
{
    Strona(kStronaNiweleta);
    bool down = false;
    std::pair<int, int> picked{-1, -1};
    m->Widoki[kStronaNiweleta].NacisniecieMyszy = [&](int32_t, int32_t) { down = true; };
    // While the object panel reports itself visible, a left press picks a point for it in place of
    // the usual press handler, and the profile is redrawn once.
    m->PanelObiektuWidoczny = [] { return true; };
    m->WskazPunktObiektu = [&](int32_t x, int32_t y) { picked = {x, y}; };
    Mysz(m->Podglad, QEvent::MouseButtonPress, {30, 40}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(picked, std::make_pair(30, 40));
    EXPECT_FALSE(down);
    EXPECT_EQ(redraws[kStronaNiweleta], 1);
}

TEST_F(WidokiTest, ProfileCommandLineShiftArrowsAndKeypad)
{
    Strona(kStronaNiweleta);
    m->WidokN = Widok{10.0, 5.0, 5.0};
    using test::Klawisz;
    Klawisz(m->E_Polecenie, Qt::Key_Up, Qt::ShiftModifier);
    Klawisz(m->E_Polecenie, Qt::Key_Left, Qt::ShiftModifier);
    // At s = 10, Shift+Up lowers cy by 1 and Shift+Left raises cx by 2, so the horizontal step is
    // twice the vertical one.
    EXPECT_DOUBLE_EQ(m->WidokN.cy, 4.0);
    EXPECT_DOUBLE_EQ(m->WidokN.cx, 7.0);
    Klawisz(m->E_Polecenie, Qt::Key_Down);  // without Shift: only the redraw
    EXPECT_DOUBLE_EQ(m->WidokN.cy, 4.0);
    m->E_Polecenie->setText("ab");
    // The keypad plus divides s by 1.1, so the minus below, which multiplies by 1.1, returns to
    // 10. The typed text is there to show that the key empties the line and leaves no "+" in it.
    Klawisz(m->E_Polecenie, Qt::Key_Plus, Qt::ShiftModifier | Qt::KeypadModifier, "+");
    EXPECT_NEAR(m->WidokN.s, 10.0 / 1.1, 1e-12);
    EXPECT_TRUE(m->E_Polecenie->text().isEmpty());
    Klawisz(m->E_Polecenie, Qt::Key_Minus, Qt::ShiftModifier | Qt::KeypadModifier, "-");
    EXPECT_NEAR(m->WidokN.s, 10.0, 1e-12);
    // One redraw for each of the five keys, the plain Down included.
    EXPECT_EQ(redraws[kStronaNiweleta], 5);
}

TEST_F(WidokiTest, EscapeOnPlanLineEndsPendingModes)
{
    Strona(kStronaPlan);
    // Both modes are asked for before Escape, and the single redraw at the end shows that they are
    // ended in one go.
    m->Akcja("TB_Okno")->trigger();
    m->Akcja("TB_Pan")->trigger();
    test::Klawisz(m->E_PolecenieT, Qt::Key_Escape);
    EXPECT_FALSE(m->OknoOczekuje);
    EXPECT_FALSE(m->TrybPrzesuwania);
    EXPECT_EQ(m->P_RysT->cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(redraws[kStronaPlan], 1);
}

TEST_F(WidokiTest, PageChangeStepsInOrderAndModesOff)
{
    // The page is not set through Strona() here, because the steps of the page change are
    // themselves under test. The hooks below also take the place of the fixture's counters.
    std::vector<std::string> steps;
    m->WprowadzTabele = [&] { steps.push_back("tables"); };
    m->PrzeliczPlan = [&] { steps.push_back("compute"); };
    m->WypelnijDane = [&] { steps.push_back("data"); };
    m->OdswiezListePP = [&] { steps.push_back("list"); };
    m->Widoki[kStronaPlan].Przerysuj = [&] { steps.push_back("plan"); };
    m->PrzerysujNiwelete = [&] { steps.push_back("profile"); };
    m->Akcja("TB_Pan")->trigger();
    m->TrybArkuszaN = true;
    m->PC_Glowny->setCurrentIndex(kStronaPlan);
    // The plan is computed before it is drawn; the other way round it would show the old route.
    EXPECT_EQ(steps, (std::vector<std::string>{"compute", "plan"}));
    EXPECT_FALSE(m->TrybPrzesuwania);
    EXPECT_FALSE(m->TrybArkuszaN);
    steps.clear();
    m->PC_Glowny->setCurrentIndex(kStronaDane);
    m->PC_Glowny->setCurrentIndex(kStronaNiweleta);
    m->PC_Glowny->setCurrentIndex(kStronaPrzekroje);
    // The list is not cleared between the three changes, so the order across pages is checked too,
    // including the tables being taken over before the profile is drawn.
    EXPECT_EQ(steps, (std::vector<std::string>{"data", "tables", "profile", "profile", "tables",
                                               "list"}));
}

}  // namespace
}  // namespace tarvo2::app
