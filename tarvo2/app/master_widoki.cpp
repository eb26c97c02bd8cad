// The views of the main window: page changes, zoom to extents, stepped and wheel zoom, pan,
// zoom by window, the popup menus and the routing of mouse events to the views' hooks.
#include <QAction>
#include <QMenu>
#include <QWheelEvent>

#include <algorithm>

#include "common/text/numbers.h"
#include "tarvo2/app/master.h"
#include "tarvo2/app/rdzen.h"
#include "tarvo2/core/zmienne_prog.h"

namespace tarvo2::app {

namespace {

const char* kMaskaStatusu = "############0.00";

// Masks out the other bits of the state before comparing, so they do not matter. Shift with Ctrl
// leaves two bits and gives false here and in TylkoCtrl, and the mouse move is then handled as one
// without modifiers.
bool TylkoShift(plat::ShiftState s)
{
    return (s & (plat::ssShift | plat::ssCtrl | plat::ssAlt)) == plat::ssShift;
}

bool TylkoCtrl(plat::ShiftState s)
{
    return (s & (plat::ssShift | plat::ssCtrl | plat::ssAlt)) == plat::ssCtrl;
}

}  // namespace

// Gives null for a page without a drawing, such as the data page. The zoom and mouse methods use
// that as their test for having nothing to do.
plat::PaintBox* TMaster::ObszarStrony(int page) const
{
    switch (page) {
    case kStronaPlan: return P_RysT;
    case kStronaNiweleta: return Podglad;
    case kStronaPrzekroje: return P_RysP;
    default: return nullptr;
    }
}

Widok TMaster::PobierzWidok(int page) const
{
    if (page < 0 || page > 3)
        return {};
    // A connected view is asked for its current state; the window's own copy is the fallback.
    if (Widoki[page].Pobierz)
        return Widoki[page].Pobierz();
    return page == kStronaPlan ? WidokT : page == kStronaNiweleta ? WidokN : WidokPP;
}

// Writes to the connected view and to the window's own copy, so that PobierzWidok's fallback holds
// the last view set here.
void TMaster::UstawWidok(int page, const Widok& w)
{
    if (page < 0 || page > 3)
        return;
    if (Widoki[page].Ustaw)
        Widoki[page].Ustaw(w);
    if (page == kStronaPlan)
        WidokT = w;
    else if (page == kStronaNiweleta)
        WidokN = w;
    else if (page == kStronaPrzekroje)
        WidokPP = w;
}

void TMaster::Przerysuj(int page)
{
    if (page < 0 || page > 3)
        return;
    // On the profile page PrzerysujNiwelete takes precedence and the page's own Przerysuj hook is
    // the fallback. Whichever draws must finish before ShowBitmap below puts the result on the
    // screen.
    if (page == kStronaNiweleta && PrzerysujNiwelete) {
        PrzerysujNiwelete();
    } else if (Widoki[page].Przerysuj) {
        Widoki[page].Przerysuj();
    }
    if (plat::PaintBox* box = ObszarStrony(page))
        box->ShowBitmap();
    // every change of a section ends with this redraw: the side panel names the halves drawn
    if (page == kStronaPrzekroje)
        ZaznaczPolowkiBiezacego();
}

// The page indexes Widoki without a range check, so it must be valid. Without a hook the point is
// converted with the current view, taking the middle of the paint box as the centre; the 2.0 keeps
// the half pixel of an odd width.
double TMaster::EkranNaX(int page, int32_t x) const
{
    if (Widoki[page].EkranNaX)
        return Widoki[page].EkranNaX(x);
    const plat::PaintBox* box = ObszarStrony(page);
    Przeksztalcenie p{PobierzWidok(page), box ? box->width() / 2.0 : 0.0,
                      box ? box->height() / 2.0 : 0.0};
    return p.X(x);
}

double TMaster::EkranNaY(int page, int32_t y) const
{
    if (Widoki[page].EkranNaY)
        return Widoki[page].EkranNaY(y);
    const plat::PaintBox* box = ObszarStrony(page);
    Przeksztalcenie p{PobierzWidok(page), box ? box->width() / 2.0 : 0.0,
                      box ? box->height() / 2.0 : 0.0};
    return p.Y(y);
}

void TMaster::KursorKrzyz()
{
    // Covers all three boxes, not just the visible one, since a mode may have changed the cursor
    // on the page being left.
    for (plat::PaintBox* b : {P_RysT, Podglad, P_RysP})
        b->setCursor(Qt::CrossCursor);
}

// Builds the popup menus, ties the mouse events of the three drawings to the Mysz methods and
// connects the named actions. The menus are created anew on each call, so it is meant to run once,
// after the paint boxes exist.
void TMaster::UtworzWidoki()
{
    // Builds one page's popup menu. The pan item is handed back through panItem, because
    // MyszWcisnieta and MyszZwolniona later read its tick to see whether panning is switched on
    // permanently.
    auto menu = [this](plat::PaintBox* box, int page, const char* name, const QString& pan,
                       QAction*& panItem) {
        // The paint box is the menu's parent and deletes it with itself.
        auto* m = new QMenu(box);
        m->setObjectName(name);
        auto add = [&](const char* item, const QString& caption) {
            QAction* a = m->addAction(caption);
            // The menu's name goes in front, as in "PM_MenuT_Okno", so that the same item has a
            // different object name in each of the three menus.
            a->setObjectName(QString::fromUtf8(name) + QStringLiteral("_") + QString::fromUtf8(item));
            return a;
        };
        // The handlers capture page by value, since they run long after this method has returned.
        connect(add("Rezygnuj", QStringLiteral("Rezygnuj")), &QAction::triggered, this,
                [this, page] { Chron([this, page] { Rezygnuj(page); }); });
        m->addSeparator();
        panItem = add("Przesun", pan);
        panItem->setCheckable(true);
        // Unlike triggered, toggled is also emitted when code changes the tick, so the pan flags
        // and the cursor follow in that case too.
        connect(panItem, &QAction::toggled, this,
                [this, page](bool on) { Chron([=, this] { PrzelaczPrzesuwanie(page, on); }); });
        // Only arms the window zoom. The first corner is taken at the next left press and the zoom
        // is done on release.
        connect(add("Okno", QStringLiteral("Okno")), &QAction::triggered, this, [this, page, box] {
            OknoOczekuje = true;
            box->setCursor(Qt::DragMoveCursor);
            (void)page;
        });
        connect(add("Wszystko", QStringLiteral("Wszystko")), &QAction::triggered, this,
                [this] { Chron([this] { ZoomWszystko(); }); });
        m->addSeparator();
        const bool plan = page != kStronaNiweleta;  // plan and cross-sections step 0.7 / 1.3
        connect(add("Powieksz", QStringLiteral("Powiększ")), &QAction::triggered, this,
                [this, page, plan] { Chron([=, this] { ZoomKrok(page, plan ? 0.7 : 0.8); }); });
        connect(add("Pomniejsz", QStringLiteral("Pomniejsz")), &QAction::triggered, this,
                [this, page, plan] { Chron([=, this] { ZoomKrok(page, plan ? 1.3 : 1.2); }); });
        // This policy makes Qt emit the signal used below instead of handling the menu itself. The
        // position arrives in the box's coordinates, while popup needs screen coordinates.
        box->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(box, &QWidget::customContextMenuRequested, this,
                [m, box](const QPoint& p) { m->popup(box->mapToGlobal(p)); });
        return m;
    };
    PM_MenuT = menu(P_RysT, kStronaPlan, "PM_MenuT", QStringLiteral("Przesuń"), M_PrzesunT);
    PM_ZoomN = menu(Podglad, kStronaNiweleta, "PM_ZoomN", QStringLiteral("Przesuń"), M_PrzesunN);
    PM_ZoomPP = menu(P_RysP, kStronaPrzekroje, "PM_ZoomPP", QStringLiteral("Rączka"), M_RaczkaPP);

    for (int page : {kStronaPlan, kStronaNiweleta, kStronaPrzekroje}) {
        plat::PaintBox* box = ObszarStrony(page);
        box->setCursor(Qt::CrossCursor);
        box->onMouseDown = [this, page](plat::MouseButton b, plat::ShiftState s, int32_t x,
                                        int32_t y) {
            // the second press of a double click comes here too, after the double-click handler
            Chron([=, this] { MyszWcisnieta(page, b, s, x, y); });
        };
        box->onMouseMove = [this, page](plat::ShiftState s, int32_t x, int32_t y) {
            Chron([=, this] { MyszRuch(page, s, x, y); });
        };
        box->onMouseUp = [this, page](plat::MouseButton b, plat::ShiftState s, int32_t x,
                                      int32_t y) {
            Chron([=, this] { MyszZwolniona(page, b, s, x, y); });
        };
        // The cross-section page gets no double-click handler, so MyszDwuklik runs for the plan
        // and the profile alone.
        if (page != kStronaPrzekroje)
            box->onDblClick = [this, page](plat::ShiftState, int32_t, int32_t) {
                Chron([=, this] { MyszDwuklik(page); });
            };
        box->onMouseWheel = [this](plat::ShiftState, int32_t delta, int32_t, int32_t) {
            // Starts as true, so the event counts as handled even if the call ends before the
            // assignment.
            bool handled = true;
            Chron([&] { handled = Kolko120(delta); });
            return handled;
        };
    }

    auto klik = [this](const char* name, std::function<void()> f) { PolaczAkcje(name, std::move(f)); };
    klik("TB_Wszystko", [this] { ZoomWszystko(); });
    // The toolbar steps by 0.8 and 1.2 on whichever page is current, while the popup menus of the
    // plan and the cross-sections use 0.7 and 1.3.
    klik("TB_Powieksz", [this] { ZoomKrok(PC_Glowny->currentIndex(), 0.8); });
    klik("TB_Pomniejsz", [this] { ZoomKrok(PC_Glowny->currentIndex(), 1.2); });
    klik("TB_Pan", [this] { TB_PanClick(); });
    klik("TB_Okno", [this] { TB_OknoClick(); });
    for (const char* n : {"M_Nowy", "TB_Nowy"})
        klik(n, [this] { TB_NowyClick(); });
    for (const char* n : {"M_Otworz", "TB_Otworz"})
        klik(n, [this] { TB_OtworzClick(); });
    for (const char* n : {"M_Zapisz", "TB_Save"})
        klik(n, [this] { TB_SaveClick(); });
    klik("M_ZapiszAS", [this] { M_ZapiszASClick(); });
    klik("M_OdczytTarvo1", [this] { M_OdczytTarvo1Click(); });
    klik("M_ZapiszProjIstn", [this] { M_ZapiszProjIstnClick(); });
    klik("Zapiszopcjedopliku1", [this] { Zapiszopcjedopliku1Click(); });
    klik("M_OdczytOpcjiWszystko", [this] { OdczytOpcji(true, true, true); });
    klik("M_OdczytOpcjiNiweleta", [this] { OdczytOpcji(true, false, false); });
    klik("M_OdczytOpcjiTrasa", [this] { OdczytOpcji(false, true, false); });
    klik("M_OdczytOpcjiPrzekroje", [this] { OdczytOpcji(false, false, true); });
    klik("M_UstawieniaProgramu", [this] {
        if (PokazUstawieniaProgramu)
            PokazUstawieniaProgramu();
    });
    klik("M_UstawieniaProjektu", [this] {
        if (PokazUstawieniaProjektu)
            PokazUstawieniaProjektu();
    });
    klik("TB_Cofnij", [this] {
        if (Cofnij)
            Cofnij();
        // After undo, as after redo below, the profile is redrawn and the availability of the
        // commands set again, whichever page is open.
        Przerysuj(kStronaNiweleta);
        UstawDostepnosc();
    });
    klik("TB_Przod", [this] {
        if (Przywroc)
            Przywroc();
        Przerysuj(kStronaNiweleta);
        UstawDostepnosc();
    });
    klik("TB_ListaCofka", [this] {
        if (ListaCofania)
            ListaCofania();
    });
}

// Scales the view about its centre. A smaller s magnifies, because it is the drawing's units per
// 1000 pixels. In and out are not exact inverses: 25 * 0.8 = 20, then 20 * 1.2 = 24.
void TMaster::ZoomKrok(int page, double factor)
{
    if (!ObszarStrony(page))
        return;
    Widok w = PobierzWidok(page);
    w.s *= factor;
    UstawWidok(page, w);
    Przerysuj(page);
}

// A negative strona stands for the current page. Each page picks the range to show, sheet mode
// coming before the data's own range, and the view fitted to it is then stored and drawn.
void TMaster::ZoomWszystko(int strona)
{
    const int page = strona >= 0 ? strona : PC_Glowny->currentIndex();
    plat::PaintBox* box = ObszarStrony(page);
    if (!box)
        return;
    const Widok was = PobierzWidok(page);
    Widok w = was;
    // Treats an unset hook like one that returns no range, so both cases fall back to the default
    // range.
    auto z = [](const std::function<std::optional<Zakres>()>& f) {
        return f ? f() : std::optional<Zakres>{};
    };
    if (page == kStronaPlan) {
        if (DopasujPlan) {
            DopasujPlan(box->width(), box->height());
            // DopasujPlan sets the view itself, so it is read back here. Otherwise UstawWidok at
            // the end would put the old view back.
            w = PobierzWidok(page);
        } else {
            w = Widok{25.0, 0.0, 0.0};
        }
    } else if (page == kStronaNiweleta) {
        Zakres box1 = kZakresDomyslnyN;
        if (TrybArkuszaN)
            box1 = Zakres{0.0, ArkuszN_Dol, ArkuszN_W, ArkuszN_Dol + ArkuszN_H};
        else if (auto d = z(ZakresDanychN))
            box1 = *d;
        w = DopasujWidok(box1, box->width(), box->height(), 5, was);
    } else {
        Zakres box1 = kZakresDomyslnyN;
        const bool arkusz = TrybArkuszaPP || (RysujArkuszPP && RysujArkuszPP());
        if (arkusz) {
            // Local copies go to the hook, so the window's own sheet size stays as it is. The
            // sheet then gets a margin of 1 on each side: 420 by 297 is fitted as -1 to 421 by -1
            // to 298.
            double aw = ArkuszPP_W, ah = ArkuszPP_H;
            if (RozmiarArkuszaPP)
                RozmiarArkuszaPP(aw, ah);
            box1 = Zakres{-1.0, -1.0, aw + 1.0, ah + 1.0};
        } else if (auto d = z(ZakresPrzekroju)) {
            box1 = Zakres{d->xmin - 1.0, d->ymin - 2.0, d->xmax + 1.0, d->ymax + 2.0};
        }
        // Outside sheet mode the view's own legend stands in a column at the paint box's left
        // edge: the section's drawing (with the legend of its sheet at its top left) is fitted
        // beside it; a whole sheet is centred as before.
        const int32_t pas = arkusz ? 0 : std::min(kPasLegendyPP, box->width() / 3);
        // The fit uses the width left beside the legend. The strip is at most a third of the box,
        // so at least two thirds remain for the section in a narrow window.
        w = DopasujWidok(box1, box->width() - pas, box->height(), 5, was);
        // Moves the view's centre left by half the strip, which shifts the drawing right, clear of
        // the legend. With a strip of 200 pixels and s = 50 that is 100 * 50 / 1000 = 5 units. On
        // a whole sheet the strip is 0 and nothing moves.
        w.cx -= pas / 2.0 * w.s / 1000.0;
    }
    UstawWidok(page, w);
    Przerysuj(page);
}

// Arms panning for a single drag: the next left press starts it and MyszZwolniona clears both
// flags. The tick in the popup menu, in contrast, stays on from drag to drag.
void TMaster::TB_PanClick()
{
    TrybPrzesuwania = true;
    tarvo2::PrzesuwanieWidoku = true;
    if (plat::PaintBox* box = ObszarStrony(PC_Glowny->currentIndex()))
        box->setCursor(Qt::OpenHandCursor);
}

// The waiting flag becomes an active window at the next left press in MyszWcisnieta, and
// ZoomOknemKoniec clears both flags.
void TMaster::TB_OknoClick()
{
    OknoOczekuje = true;
    if (plat::PaintBox* box = ObszarStrony(PC_Glowny->currentIndex()))
        box->setCursor(Qt::DragMoveCursor);
}

bool TMaster::Kolko120(int32_t delta)
{
    // one notch (120) arrives as two notifications, of which every second one acts
    resztaKolka_ += delta;
    bool handled = false;
    // Small steps of a fine wheel or touchpad add up until they reach 60, and the rest is kept for
    // the next call. A delta of -150 from a zero remainder gives two notifications, through -90 to
    // -30, and -30 is carried over.
    while (resztaKolka_ >= 60 || resztaKolka_ <= -60) {
        // The direction is read before the remainder changes, because taking off 60 can bring it
        // to zero.
        const bool wDol = resztaKolka_ < 0;
        resztaKolka_ += wDol ? 60 : -60;
        KolkoPowiadomienie(wDol);
        handled = true;
    }
    // A delta too small for a notification still counts as handled. A zero delta gives false, as
    // the remainder kept between calls is always below 60 in size.
    return handled || delta != 0;
}

// Turning down enlarges s by 1.1 and so shows more of the drawing; turning up multiplies it by
// 0.9.
void TMaster::KolkoPowiadomienie(bool wDol)
{
    if (!Kolko.Powiadomienie())
        return;
    ZoomKrok(PC_Glowny->currentIndex(), wDol ? 1.1 : 0.9);
}

// Takes the vertical part of the turn. A purely horizontal one has a delta of 0 and goes on to the
// base class.
void TMaster::wheelEvent(QWheelEvent* e)
{
    bool handled = true;
    Chron([&] { handled = Kolko120(e->angleDelta().y()); });
    if (handled)
        e->accept();
    else
        QMainWindow::wheelEvent(e);
}

void TMaster::PC_GlownyChange(int page)
{
    // Must be tested before ostatniaStrona_ is overwritten below, as that field is the sole record
    // of the page being left.
    if (page != kStronaDane && ostatniaStrona_ == kStronaDane)
        OpuszczonoDane = true;
    ostatniaStrona_ = page;
    // The tables are taken over before the page's redraw or list refresh, so that these work with
    // the entered data. The flag is not cleared here, so later page changes take the tables over
    // as well.
    if (OpuszczonoDane) {
        tarvo2::FlagaStronyGlownej = 1;
        if (WprowadzTabele)
            WprowadzTabele();
    }
    if (page == kStronaPlan) {
        if (PrzeliczPlan)
            PrzeliczPlan();
        Przerysuj(kStronaPlan);
    }
    if (page == kStronaNiweleta)
        Przerysuj(kStronaNiweleta);
    if (page == kStronaDane && WypelnijDane)
        WypelnijDane();
    if (page == kStronaPrzekroje && OdswiezListePP)
        OdswiezListePP();
    if (page == kStronaNiweleta)
        Przerysuj(kStronaNiweleta);
    // Panning and window zoom do not outlive a page change, so a mode armed on one page cannot act
    // on the next.
    TrybPrzesuwania = Przeciaganie = OknoOczekuje = false;
    tarvo2::PrzesuwanieWidoku = false;
    KursorKrzyz();
    TrybArkuszaPP = false;
    TrybArkuszaN = false;
    UstawDostepnosc();
}

// Drops the modes of one page through its hook or, without one, through the core function for that
// page. The page must have a drawing, since the box is used without a null test.
void TMaster::Rezygnuj(int page)
{
    if (Widoki[page].KasujTryby)
        Widoki[page].KasujTryby();
    else if (page == kStronaPlan)
        rdzen::KasujTrybyT();
    else if (page == kStronaNiweleta)
        rdzen::KasujTrybyN();
    else
        rdzen::KasujTrybyPP();
    OknoOczekuje = OknoAktywne = false;
    ObszarStrony(page)->setCursor(Qt::CrossCursor);
    if (page == kStronaPrzekroje && Widoki[page].OdswiezEkran) {
        // The lighter refresh skips Przerysuj, so the bitmap has to be shown here and the side
        // panel's selection is not renewed.
        Widoki[page].OdswiezEkran();
        P_RysP->ShowBitmap();
    } else {
        Przerysuj(page);
    }
}

// Keeps the window's flag and the shared one equal, as the other places that change the pan mode
// do. The page must have a paint box.
void TMaster::PrzelaczPrzesuwanie(int page, bool ticked)
{
    TrybPrzesuwania = ticked;
    tarvo2::PrzesuwanieWidoku = ticked;
    ObszarStrony(page)->setCursor(ticked ? Qt::OpenHandCursor : Qt::CrossCursor);
}

// Decides what a press starts, in a fixed order: panning, then an armed window zoom, then the
// page's own hook. The result is kept in flags and start fields that MyszRuch and MyszZwolniona
// continue from.
void TMaster::MyszWcisnieta(int page, plat::MouseButton b, plat::ShiftState s, int32_t x,
                            int32_t y)
{
    (void)s;
    plat::PaintBox* box = ObszarStrony(page);
    if (!box)
        return;
    const int32_t h = box->height();
    QAction* tick = page == kStronaPlan ? M_PrzesunT : page == kStronaNiweleta ? M_PrzesunN
                                                                               : M_RaczkaPP;
    const bool left = b == plat::MouseButton::Left;
    // Records the view as it was at the press. Each later move is computed from this fixed start,
    // so rounding does not add up during a drag.
    auto startPan = [&] {
        TrybPrzesuwania = true;
        tarvo2::PrzesuwanieWidoku = true;
        StartKolumna = x;
        // The row is counted from the bottom edge: in a box 600 high, y = 100 is stored as 500.
        StartWiersz = h - y;
        SrodekStartu = PobierzWidok(page);
        Przeciaganie = true;
    };
    if (page == kStronaPlan) {
        // A double click brings no coordinates to MyszDwuklik, so the plan keeps them from the
        // press; the profile keeps them from the last move.
        OstatniX = x;
        OstatniY = y;
        // The middle button pans without any mode being on, so this test must come before the one
        // that turns away all but the left button.
        if (b == plat::MouseButton::Middle || (left && tick->isChecked())) {
            startPan();
            return;
        }
        if (!left)
            return;
        if (TrybPrzesuwania) {
            startPan();
        } else if (OknoOczekuje) {
            // The plan keeps its window corner in fields of its own, apart from the pan start.
            // ZoomOknemKoniec must read the same pair.
            StartKolumnaT = x;
            StartWierszT = h - y;
            OknoAktywne = true;
        } else if (Widoki[page].NacisniecieMyszy) {
            Widoki[page].NacisniecieMyszy(x, y);
        }
        return;
    }
    // No return here, unlike on the plan. The middle button leaves at the next test, while a left
    // press with the tick on reaches startPan again and records the same values.
    if (b == plat::MouseButton::Middle || (left && tick->isChecked()))
        startPan();
    if (!left)
        return;
    if (TrybPrzesuwania) {
        startPan();
    } else if (OknoOczekuje) {
        StartKolumna = x;
        StartWiersz = h - y;
        OknoAktywne = true;
    } else if (page == kStronaNiweleta) {
        // While the object panel is visible a click picks a point for it and does not reach the
        // ordinary press hook.
        if (PanelObiektuWidoczny && PanelObiektuWidoczny()) {
            if (WskazPunktObiektu)
                WskazPunktObiektu(x, y);
            Przerysuj(page);
        } else if (Widoki[page].NacisniecieMyszy) {
            Widoki[page].NacisniecieMyszy(x, y);
        }
    }
}

// Shows the position in the status bar and passes the move on. Shift or Ctrl alone selects an
// information hook instead of the ordinary one; the pages differ in what else goes on meanwhile.
void TMaster::MyszRuch(int page, plat::ShiftState s, int32_t x, int32_t y)
{
    plat::PaintBox* box = ObszarStrony(page);
    if (!box)
        return;
    const PolaczeniaWidoku& v = Widoki[page];
    auto status = [&] {
        if (v.TekstStatusu) {
            PanelStatusu0->setText(QString::fromStdString(v.TekstStatusu(x, y)));
            return;
        }
        const double vx = EkranNaX(page, x), vy = EkranNaY(page, y);
        std::string t;
        // On the plan the two values change places: X shows the vertical coordinate and Y the
        // horizontal one.
        if (page == kStronaPlan)
            t = "X=" + txt::FormatFloat(kMaskaStatusu, vy) + " Y=" + txt::FormatFloat(kMaskaStatusu, vx);
        else
            t = "X=" + txt::FormatFloat(kMaskaStatusu, vx) + " Y=" + txt::FormatFloat(kMaskaStatusu, vy);
        PanelStatusu0->setText(QString::fromStdString(t));
    };
    // Draws the zoom window on the overlay, leaving the drawing beneath untouched. Clearing first
    // removes the previous frame, and min and max allow a drag in any direction.
    auto prostokat = [&](int32_t k0, int32_t r0) {
        plat::Overlay& o = box->OverlayCanvas();
        o.Clear();
        o.pen.color = plat::clBlack;
        o.pen.style = plat::PenStyle::Dot;
        o.pen.width = 1;
        o.brush.style = plat::BrushStyle::Clear;
        // Turns the stored row back into one counted from the top: 600 - 500 = 100.
        const int32_t y0 = box->height() - r0;
        o.Rectangle(std::min(k0, x), std::min(y0, y), std::max(k0, x) + 1, std::max(y0, y) + 1);
    };
    auto livePan = [&] {
        UstawWidok(page, PrzesunWidok(SrodekStartu, StartKolumna, StartWiersz, x, y, box->height()));
        Przerysuj(page);
    };
    // This branch neither pans nor draws the frame itself; a pan reaches the view when the button
    // is released.
    if (page == kStronaNiweleta) {
        OstatniX = x;
        OstatniY = y;
        if (TylkoShift(s)) {
            if (v.InfoKursor)
                v.InfoKursor(x, y);
        } else if (TylkoCtrl(s)) {
            if (v.InfoPrzekroj)
                v.InfoPrzekroj(x, y);
            // Remembered for MyszDwuklik, which is not told the modifier keys. A move with Shift
            // alone leaves the flag as it was.
            FlagaCtrl = true;
        } else {
            status();
            if (v.RuchMyszy)
                v.RuchMyszy(x, y);
            FlagaCtrl = false;
        }
        return;
    }
    if (page == kStronaPrzekroje) {
        status();
        // With Shift or Ctrl alone held, the pan and the frame stand still on this page; on the
        // plan they go on following the mouse.
        if (TylkoShift(s)) {
            if (v.InfoPrzekrojPP)
                v.InfoPrzekrojPP(x, y);
        } else if (TylkoCtrl(s)) {
            if (v.InfoSpadekPP)
                v.InfoSpadekPP(x, y);
        } else {
            if (Przeciaganie)
                livePan();
            else if (OknoAktywne)
                prostokat(StartKolumna, StartWiersz);
            if (v.RuchMyszy)
                v.RuchMyszy(x, y);
        }
        return;
    }
    // plan
    status();
    if (Przeciaganie)
        livePan();
    if (TylkoShift(s)) {
        if (v.InfoKursor)
            v.InfoKursor(x, y);
    } else if (TylkoCtrl(s)) {
        FlagaCtrl = true;
        if (v.InfoPrzekroj)
            v.InfoPrzekroj(x, y);
    } else {
        FlagaCtrl = false;
    }
    // While a window is being drawn the plan's move hook is not called.
    if (!OknoAktywne) {
        if (v.RuchMyszy)
            v.RuchMyszy(x, y);
    } else {
        prostokat(StartKolumnaT, StartWierszT);
    }
}

void TMaster::ZoomOknemKoniec(int page, int32_t x, int32_t y)
{
    plat::PaintBox* box = ObszarStrony(page);
    const int32_t h = box->height();
    const bool plan = page == kStronaPlan;
    const int32_t k0 = plan ? StartKolumnaT : StartKolumna;
    const int32_t r0 = plan ? StartWierszT : StartWiersz;
    // The end row is turned to count from the bottom, like the stored start row. The two functions
    // convert pixels with the view still in force, so the new view must be computed before
    // UstawWidok replaces it.
    const Widok w = ZoomOknem(plan ? RodzajWidoku::Plan : RodzajWidoku::Arkusz, PobierzWidok(page),
                              k0, r0, x, h - y, box->width(), h,
                              [&](int32_t k) { return EkranNaX(page, k); },
                              [&](int32_t r) { return EkranNaY(page, r); });
    // Each arming is good for one window. The overlay is cleared below, or the dotted frame would
    // stay over the enlarged drawing.
    OknoOczekuje = OknoAktywne = false;
    box->setCursor(Qt::CrossCursor);
    box->OverlayCanvas().Clear();
    UstawWidok(page, w);
    Przerysuj(page);
}

void TMaster::MyszZwolniona(int page, plat::MouseButton b, plat::ShiftState s, int32_t x,
                            int32_t y)
{
    (void)s;
    plat::PaintBox* box = ObszarStrony(page);
    if (!box)
        return;
    QAction* tick = page == kStronaPlan ? M_PrzesunT : page == kStronaNiweleta ? M_PrzesunN
                                                                               : M_RaczkaPP;
    // Any button's release ends the pan. The view is computed once more from the final position,
    // since the profile does not follow the mouse during the drag.
    if (Przeciaganie) {
        UstawWidok(page, PrzesunWidok(SrodekStartu, StartKolumna, StartWiersz, x, y, box->height()));
        TrybPrzesuwania = Przeciaganie = false;
        tarvo2::PrzesuwanieWidoku = false;
        // With the tick on, the next left press pans again, so the hand cursor stays.
        if (!tick->isChecked())
            box->setCursor(Qt::CrossCursor);
        Przerysuj(page);
    }
    const bool left = b == plat::MouseButton::Left;
    if (page == kStronaPlan) {
        // The button needs no test here, because the window becomes active only on a left press.
        // The plan's release hook is not called from this method.
        if (OknoAktywne)
            ZoomOknemKoniec(page, x, y);
        return;
    }
    if (!left)
        return;
    // A release while the window is armed but has no first corner yet is ignored, and the page's
    // release hook does not see it.
    if (OknoOczekuje) {
        if (OknoAktywne)
            ZoomOknemKoniec(page, x, y);
    } else if (Widoki[page].ZwolnienieMyszy) {
        Widoki[page].ZwolnienieMyszy(x, y);
    }
}

// Ctrl, as noted during the last move, opens the section at the remembered point instead of
// editing there.
void TMaster::MyszDwuklik(int page)
{
    const PolaczeniaWidoku& v = Widoki[page];
    if (FlagaCtrl) {
        if (v.PokazPrzekroj)
            v.PokazPrzekroj(OstatniX, OstatniY);
    } else if (v.Edytuj) {
        v.Edytuj(OstatniX, OstatniY);
    }
}

}  // namespace tarvo2::app
