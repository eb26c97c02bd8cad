// The two profile editors' windows driven headless: their menus, the hidden level-shift row,
// the point panel's menu, and the marks the mouse leaves over the preview.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidgetItem>
#include <string>
#include <vector>

#include "common/platform/dialogs.h"
#include "common/platform/qt/paint_box.h"
#include "common/platform/qt/string_grid.h"
#include "common/platform/recording_canvas.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "pelago/core/ekran_wprowadz.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/niweleta_obl.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_porty.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/road/ui/niw_xy_form.h"
#include "pelago/road/ui/niw_xyro_form.h"
#include "tests/support/siatka_klawisze.h"

namespace pelago {
namespace {

// Returns the captions in menu order and records a non-fatal failure for a disabled item, so one
// comparison of the result checks wording, order, count and enabled state together. The list is
// not filtered, so an added or dropped item changes it.
std::vector<std::string> Pozycje(const QMenu* m) {
  std::vector<std::string> w;
  for (const QAction* a : m->actions()) {
    EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    w.push_back(a->text().toStdString());
  }
  return w;
}

// Looks an item up by its object name, not its caption, so a change of Polish wording does not
// touch the callers. Only the menu's own actions are searched, not submenus. Callers chain
// trigger() onto the result, so the name has to exist in that menu.
QAction* Akcja(const QMenu* m, const char* nazwa) {
  for (QAction* a : m->actions())
    if (a->objectName() == nazwa) return a;
  ADD_FAILURE() << nazwa;
  return nullptr;
}

// Takes column then row, while item() takes row then column. The cell is made current before its
// text changes, and its item must already exist in the grid. No key events are involved.
void Komorka(plat::StringGrid* g, int kol, int wiersz, const char* tekst) {
  g->SetCol(kol);
  g->SetRow(wiersz);
  g->item(wiersz, kol)->setText(QString::fromUtf8(tekst));
}

// sendEvent delivers the move synchronously, so the widget's handlers have run by the time this
// returns and the overlay can be read at once. No button is held, which makes it a hover and not a
// drag.
void Ruch(QWidget* w, int32_t x, int32_t y, Qt::KeyboardModifiers m = Qt::NoModifier) {
  QMouseEvent e(QEvent::MouseMove, QPointF(x, y), w->mapToGlobal(QPointF(x, y)), Qt::NoButton,
                Qt::NoButton, m);
  QApplication::sendEvent(w, &e);
}

// A press and a release at one point, so nothing is dragged. The buttons argument is the state
// after the event, as Qt defines it: left on the press, none on the release.
void Klik(QWidget* w, int32_t x, int32_t y) {
  const QPointF p(x, y), g = w->mapToGlobal(p);
  QMouseEvent d(QEvent::MouseButtonPress, p, g, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &d);
  QMouseEvent u(QEvent::MouseButtonRelease, p, g, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &u);
}

// Texts in the order they were drawn. Tests compare the whole list after a move, so they also
// require that the marks of the previous move are gone.
std::vector<std::string> Teksty(const plat::RecordingCanvas& c) {
  std::vector<std::string> w;
  for (const auto& k : c.CallsOf(plat::CallKind::TextOut)) w.push_back(k.text);
  return w;
}

// rfind with position 0 can only match at the very start, which makes this a prefix test:
// "Rze=100" accepts "Rze=100,00", but not a text with "Rze=100" further in.
bool Zawiera(const std::vector<std::string>& t, const std::string& poczatek) {
  for (const std::string& s : t)
    if (s.rfind(poczatek, 0) == 0) return true;
  return false;
}

// The editors, the current profiles and the ports are global, so the fixture resets them on both
// sides of a test. Tests queue their answers in `wartosci` and `pytania` before the action that
// asks for them.
class FormyNiwelet : public ::testing::Test {
 protected:
  void SetUp() override {
    PrzywrocDomyslnePortyZm();
    ZmienneProg.NowyModel();
    EdytorNiwNN() = TEdytorNiwNN{};
    EdytorNiwXY() = TEdytorNiwXY{};
    UstawPortWartosci(&wartosci);
  }
  void TearDown() override {
    // The port was given the address of a fixture member. It is cleared here, while that member
    // still exists, because the members are destroyed after TearDown.
    UstawPortWartosci(nullptr);
    EdytorNiwNN() = TEdytorNiwNN{};
    EdytorNiwXY() = TEdytorNiwXY{};
    ZmienneProg.NowyModel();
  }
  // The XYRO editor on profile "Glowna" 0/100, 100/102, 200/101, drawn and fitted.
  void OtworzXYRO(TENiwNN& f) {
    // A fatal assertion inside a helper ends only the helper; the calling test carries on after
    // it.
    ASSERT_EQ(f.E.DodajNiweleteXYRO("Glowna", -1).Ok, 1);
    WybierzNiweleteXYRO("Glowna");
    f.WypelnijTabele();
    f.resize(1100, 700);
    f.show();
    // Column 2 is the station and column 3 the level. Vertices start at grid row 1, so row r
    // belongs to Punkty[r - 1].
    Komorka(f.SG_Niw, 2, 1, "0");
    Komorka(f.SG_Niw, 3, 1, "100");
    Komorka(f.SG_Niw, 2, 2, "100");
    Komorka(f.SG_Niw, 3, 2, "102");
    Komorka(f.SG_Niw, 2, 3, "200");
    Komorka(f.SG_Niw, 3, 3, "101");
    // The click moves the typed cells into the current profile, which the point count then
    // confirms. The fit comes last because the tests take their pixel positions from the fitted
    // view.
    f.B_Przerys->click();
    ASSERT_EQ(NiweletaXYROBiezaca.IloscPunktow, 3);
    f.E.PokazWszystko();
  }
  // Goes through the view's own two steps, profile to paper and paper to screen, so expected
  // pixels follow whatever fit is in force. A result is out of date once the view changes.
  plat::Point Ekran(const TWidokProfilu& v, double pik, double rze) const {
    return {v.EkranX(v.PapierX(pik)), v.EkranY(v.PapierY(rze))};
  }
  KolejkaWartosci wartosci;
  plat::ScriptedQuestionPort pytania;
  // Declared after `pytania` because it is built from it, and so is destroyed before it.
  plat::QuestionPortGuard straz{pytania};
};

TEST_F(FormyNiwelet, XyroMenusHoldEveryItemEnabled) {
  TENiwNN f;
  EXPECT_EQ(Pozycje(f.Menu_NiwXYRO),
            (std::vector<std::string>{"Wstaw wiersz", "Usuń wiersz", "Wstaw schowek (kolumna)",
                                      "Przepisz dane do tekstu", "Zmień skale",
                                      "Zrób kopię niwelety po nazwą ...", "Info niwelety XYRO",
                                      "Zmien kolor niwelety", "Sprawdź poprawność wpisów"}));
  EXPECT_EQ(Pozycje(f.MenuZoom),
            (std::vector<std::string>{"Rezygnuj", "Wskaż dodawanie punkt (panel)",
                                      "Wskaż edycja punkt (panel)", "Wskaż usuwanie punktu",
                                      "Przesuń", "Okno", "Wszystko", "Powiększ", "Pomniejsz"}));
  EXPECT_EQ(Pozycje(f.PM_Klik), (std::vector<std::string>{"Rzedna niwelety dla Pik.=",
                                                          "Rzedna terenu dla Pik.="}));
  // The default is shown with a decimal comma; the shift test below types its step with a point.
  EXPECT_EQ(f.E_dh->text().toStdString(), "0,01");
  EXPECT_EQ(f.B_RzePlus->text().toStdString(), "rze+");
  EXPECT_EQ(f.B_RzeMinus->text().toStdString(), "rze-");
  EXPECT_EQ(f.B_GenNiwel->text().toStdString(), "Gen. niweletę ");
}

TEST_F(FormyNiwelet, XyroScalesAndColourFromTheGridMenu) {
  TENiwNN f;
  OtworzXYRO(f);
  // Both answers are queued first, as trigger() runs the action before returning. The expected
  // factors fit 100 divided by the scale: 100 / 1000 = 0.1 and 100 / 100 = 1.
  wartosci.Przyjmij({"1000", "100"});
  Akcja(f.Menu_NiwXYRO, "Zmieskale1")->trigger();
  EXPECT_NEAR(f.E.Widok.sx, 0.1, 1e-12);
  EXPECT_NEAR(f.E.Widok.sy, 1.0, 1e-12);
  EXPECT_EQ(f.SkalaPoziom->currentText().toStdString(), "1000");
  EXPECT_EQ(f.SkalaPion->currentText().toStdString(), "100");
  // a declined form keeps the scales
  wartosci.Odrzuc();
  Akcja(f.Menu_NiwXYRO, "Zmieskale1")->trigger();
  EXPECT_NEAR(f.E.Widok.sx, 0.1, 1e-12);
  pytania.AnswerColor(plat::RGB(0, 0, 200));
  Akcja(f.Menu_NiwXYRO, "Zmienkolorniwelety1")->trigger();
  // At this point the colour is checked in the working copy only; the list entry is checked after
  // the store button.
  EXPECT_EQ(NiweletaXYROBiezaca.Kolor1, static_cast<int32_t>(plat::RGB(0, 0, 200)));
  // storing takes the colour into the list
  f.B_Wprowadz->click();
  EXPECT_EQ(NiweletyXYRO[0].Kolor1, static_cast<int32_t>(plat::RGB(0, 0, 200)));
}

TEST_F(FormyNiwelet, XyroHiddenRowShiftsLevels) {
  TENiwNN f;
  OtworzXYRO(f);
  EXPECT_FALSE(f.P_Narzedzia->isVisible());
  // Press and release both go to the grid. The same shortcut shows the row the first time and
  // hides it the second.
  auto ctrlF12 = [&f] {
    QKeyEvent p(QEvent::KeyPress, Qt::Key_F12, Qt::ControlModifier);
    QApplication::sendEvent(f.SG_Niw, &p);
    QKeyEvent k(QEvent::KeyRelease, Qt::Key_F12, Qt::ControlModifier);
    QApplication::sendEvent(f.SG_Niw, &k);
  };
  ctrlF12();
  ASSERT_TRUE(f.P_Narzedzia->isVisible());
  f.E_dh->setText("0.5");
  f.B_RzePlus->click();
  EXPECT_NEAR(NiweletaXYROBiezaca.Punkty[1].Y, 102.5, 1e-9);
  EXPECT_NEAR(txt::StrToFloatDef(f.SG_Niw->Cells(3, 2), 0.0), 102.5, 1e-9);
  f.B_RzeMinus->click();
  f.B_RzeMinus->click();
  // One step up and two down: 100 + 0.5 - 2 * 0.5 = 99.5. The first check read vertex 2 and this
  // one reads vertex 1, so the shift has to move more than a single point.
  EXPECT_NEAR(NiweletaXYROBiezaca.Punkty[0].Y, 99.5, 1e-9);
  ctrlF12();
  EXPECT_FALSE(f.P_Narzedzia->isVisible());
  // the test profile needs a terrain line
  f.B_GenNiwel->click();
  ASSERT_FALSE(pytania.Messages().empty());
  EXPECT_EQ(pytania.Messages().back(),
            "Do wygenerowania niwelety potrzebna jest definicja tereny istniejącego.");
}

TEST_F(FormyNiwelet, XyroMouseMarksOverThePreview) {
  TENiwNN f;
  OtworzXYRO(f);
  const TWidokProfilu& v = f.E.Widok;
  plat::Overlay& o = f.Podglad->OverlayCanvas();
  const plat::Point w2 = Ekran(v, 100.0, 102.0);
  // Shift: the station readout with the red cross on the profile
  Ruch(f.Podglad, w2.x, w2.y - 40, Qt::ShiftModifier);
  // Pixels are whole numbers, so the station is read back from the pixel instead of assumed to be
  // 100. The level then follows the slopes 2 / 100 before vertex 2 and -1 / 100 after it: a
  // station of 100.5 gives 101.995.
  const double s2 = v.PikZEkranu(w2.x);
  const double h2 = s2 <= 100.0 ? 100.0 + 0.02 * s2 : 102.0 - 0.01 * (s2 - 100.0);
  EXPECT_TRUE(Zawiera(Teksty(o), "NIW.   Rze. = " + txt::FloatToStrF(h2, txt::FloatFormat::Fixed, 15, 3)));
  EXPECT_EQ(f.StatusBar0->text().toStdString().rfind("Pik. = ", 0), 0u);
  // edit mode: hovering near vertex 2 frames it in yellow; far off, the hint
  Akcja(f.MenuZoom, "Edytujpunktpanel1")->trigger();
  Ruch(f.Podglad, w2.x + 3, w2.y + 3);
  ASSERT_EQ(o.CallsOf(plat::CallKind::Rectangle).size(), 1u);
  EXPECT_EQ(o.CallsOf(plat::CallKind::Rectangle)[0].pen.color, plat::clYellow);
  EXPECT_EQ(Teksty(o), (std::vector<std::string>{"Pik.= 100,00", "Rze.= 102,00"}));
  const int32_t daleko = static_cast<int32_t>(2000.0 / v.z);
  // Same station as the vertex, only lower on the screen, so vertical distance alone must be
  // enough to lose the vertex.
  Ruch(f.Podglad, w2.x, w2.y + daleko);
  EXPECT_EQ(Teksty(o), (std::vector<std::string>{" Wskaż wierzchołek do edycji."}));
  // picking vertex 2 opens the panel; its menu takes the profile's level
  Klik(f.Podglad, w2.x + 2, w2.y);
  ASSERT_FALSE(f.P_Klik->isHidden());
  // The click was 2 pixels off, yet the panel shows exactly 100,00: it takes the vertex's station,
  // not the mouse's.
  EXPECT_EQ(f.L_X->text().toStdString(), "100,00");
  // delete mode hovers in red (the open panel made the preview lower)
  QApplication::processEvents();
  // Computed again after the pending layout events, since `w2` belongs to the preview's earlier
  // height.
  const plat::Point w2b = Ekran(v, 100.0, 102.0);
  Akcja(f.MenuZoom, "Wskausuwaniepunktu1")->trigger();
  Ruch(f.Podglad, w2b.x - 2, w2b.y);
  ASSERT_EQ(o.CallsOf(plat::CallKind::Rectangle).size(), 1u);
  EXPECT_EQ(o.CallsOf(plat::CallKind::Rectangle)[0].pen.color, plat::clRed);
  // add mode: the hint, then a pick between vertices 1 and 2 and the profile level from the menu
  Akcja(f.MenuZoom, "Dodajpunktpanel1")->trigger();
  // Halfway between vertices 1 and 2 and 11 m below the profile, which is at 101 there, so the
  // pick is near no vertex.
  const plat::Point a = Ekran(v, 50.0, 90.0);
  Ruch(f.Podglad, a.x, a.y);
  EXPECT_EQ(Teksty(o), (std::vector<std::string>{" Wskaż nowy wierzchołek niwelety."}));
  EXPECT_EQ(o.CallsOf(plat::CallKind::TextOut)[0].points[0], (plat::Point{a.x + 15, a.y + 30}));
  Klik(f.Podglad, a.x, a.y);
  ASSERT_FALSE(f.P_Klik->isHidden());
  const double s = f.E.PanelPik;
  Akcja(f.PM_Klik, "RzednaniweletydlaPik1")->trigger();
  // The panel shows the station to two decimals, hence the 0.005 tolerance against the full value.
  // The expected level is worked out from the shown station, since the texts are compared exactly
  // and a rounded station could change the last digit.
  const double sPanel = txt::StrToFloatDef(f.L_X->text().toStdString(), 0.0);
  EXPECT_EQ(f.L_Y->text().toStdString(), Funkcje.LiczbaNaTekst(100.0 + 0.02 * sPanel));
  EXPECT_NEAR(sPanel, s, 0.005);
  // a grid row selected: its texts and the yellow cross at the vertex
  f.SG_Niw->setCurrentCell(3, 2);
  EXPECT_TRUE(Zawiera(Teksty(o), "Pik="));
  const plat::Point w3 = Ekran(v, 200.0, 101.0);
  bool krzyz = false;
  // Looks among all recorded lines for one yellow arm ending 10 pixels left of the vertex.
  for (const auto& l : o.CallsOf(plat::CallKind::LineTo))
    krzyz |= l.pen.color == plat::clYellow && l.points[0] == plat::Point{w3.x - 10, w3.y};
  EXPECT_TRUE(krzyz);
}

TEST_F(FormyNiwelet, XyMouseMarksOverThePreview) {
  TENiwXY f;
  ASSERT_EQ(f.E.DodajNiweleteXY("Rowek", -1).Ok, 1);
  WybierzNiweleteXY("Rowek");
  f.WypelnijTabele();
  f.resize(1000, 700);
  f.show();
  // This editor keeps the station in column 1 and the level in column 2, one column to the left of
  // the XYRO grid. The two points give a slope of 0.01, so station 50 reads 100.5.
  Komorka(f.SG_Niw, 1, 1, "0");
  Komorka(f.SG_Niw, 2, 1, "100");
  Komorka(f.SG_Niw, 1, 2, "100");
  Komorka(f.SG_Niw, 2, 2, "101");
  f.B_Przerys->click();
  ASSERT_EQ(NiweletaXYBiezaca.IloscPunktow, 2);
  f.E.ObliczZakres();
  f.E.PokazWszystko();
  EXPECT_NE(f.ShapeNiw->styleSheet().indexOf("#ff0000"), -1);  // a new profile is red
  EXPECT_TRUE(f.B_GenTerenTG->isHidden());
  EXPECT_TRUE(f.B_DaneTestowe->isHidden());
  const TWidokProfilu& v = f.E.Widok;
  plat::Overlay& o = f.Podglad->OverlayCanvas();
  const plat::Point p = Ekran(v, 50.0, 100.0);
  Ruch(f.Podglad, p.x, p.y, Qt::ShiftModifier);
  const double s = v.PikZEkranu(p.x);
  EXPECT_TRUE(Zawiera(Teksty(o), "NIW.   rze. = " + txt::FloatToStrF(100.0 + 0.01 * s, txt::FloatFormat::Fixed, 15, 3)));
  bool czerwony = false;
  for (const auto& l : o.CallsOf(plat::CallKind::LineTo)) czerwony |= l.pen.color == plat::clRed;
  EXPECT_TRUE(czerwony);
  // edit mode hover and the hint
  for (QAction* a : f.MenuZoom->actions())
    if (a->objectName() == "Wskaedycjapunktpanel1") a->trigger();
  const plat::Point w2 = Ekran(v, 100.0, 101.0);
  Ruch(f.Podglad, w2.x + 2, w2.y - 2);
  EXPECT_EQ(Teksty(o), (std::vector<std::string>{"Pik.= 100,00", "Rze.= 101,00"}));
  Ruch(f.Podglad, w2.x, w2.y + static_cast<int32_t>(3000.0 / v.z));
  EXPECT_EQ(Teksty(o), (std::vector<std::string>{" Wskaż wierzchołek do edycji."}));
  // a selected row gets its cross
  f.SG_Niw->setCurrentCell(1, 1);
  EXPECT_TRUE(Zawiera(Teksty(o), "Rze=100"));
}

// Every Polish letter and printable ASCII character typed into a vertex's description, by the
// keys that type them, and Return in the grid: the profile keeps the text, cut only to its 100
// characters; F4 redraws and Esc closes the editor as before.
TEST_F(FormyNiwelet, XyroDescriptionKeepsEveryTypedCharacter) {
  TENiwNN f;
  OtworzXYRO(f);
  // The window is made active and the grid focused before any typing, so that the keys reach the
  // cell being edited.
  QApplication::setActiveWindow(&f);
  f.SG_Niw->setFocus();
  const std::string wszystkie = drogi_test::WszystkieZnaki();
  drogi_test::KliknijKomorke(f.SG_Niw, 1, 2);
  drogi_test::PiszWSiatce(f.SG_Niw, wszystkie);
  // The grid holds the whole text; the cut to 100 characters shows only in the profile.
  EXPECT_EQ(f.SG_Niw->Cells(1, 2), wszystkie);
  drogi_test::KlawiszWSiatce(f.SG_Niw, Qt::Key_Return);
  QApplication::processEvents();
  ASSERT_EQ(NiweletaXYROBiezaca.IloscPunktow, 3);
  EXPECT_EQ(NiweletaXYROBiezaca.Punkty[1].Opis, txt::Cut(wszystkie, 100));
  drogi_test::KliknijKomorke(f.SG_Niw, 1, 3);
  drogi_test::PiszWSiatce(f.SG_Niw, "Łódź");
  // No Return this time: F4 alone must carry the text still being typed into vertex 3.
  drogi_test::KlawiszWSiatce(f.SG_Niw, Qt::Key_F4);
  QApplication::processEvents();
  EXPECT_EQ(NiweletaXYROBiezaca.Punkty[2].Opis, "Łódź");
  // Confirms the window is still open after F4, so that its closing below can be put down to Esc.
  ASSERT_TRUE(f.isVisible());
  drogi_test::KlawiszWSiatce(f.SG_Niw, Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_FALSE(f.isVisible());
}

}  // namespace
}  // namespace pelago
