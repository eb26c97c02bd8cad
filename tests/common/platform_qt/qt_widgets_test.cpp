#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QMouseEvent>
#include <QPrinterInfo>
#include <QWheelEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "common/platform/qt/dialog_bazowy.h"
#include "common/platform/qt/qt_canvas.h"
#include "common/platform/qt/paint_box.h"
#include "common/platform/qt/qt_dialogs.h"
#include "common/platform/qt/string_grid.h"
#include "tests/support/siatka_klawisze.h"

namespace plat {
namespace {

void SendMouse(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButton button,
               Qt::KeyboardModifiers mods = Qt::NoModifier) {
  Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
  QMouseEvent e(type, QPointF(p), QPointF(w->mapToGlobal(p)), button, buttons, mods);
  QCoreApplication::sendEvent(w, &e);
}

void SendKey(QWidget* w, int key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(w, &release);
}

StringTable SampleTable() {
  StringTable t(4, 5, 1, 1);
  t.SetRowTexts(0, {"Nr", "X", "Y", "Z"});
  for (int r = 1; r < 5; ++r) {
    t.SetRowTexts(r, {std::to_string(r), std::to_string(r * 10) + ",5", "ł" + std::to_string(r), ""});
  }
  t.SetColWidths(0, 30);
  t.SetRow(2);
  t.SetCol(1);
  return t;
}

// A window with an editing grid over SampleTable and an edit below it, shown and active, the
// grid focused.
struct OknoSiatki {
  QWidget okno;
  StringGrid* g = new StringGrid(&okno);
  QLineEdit* pole = new QLineEdit(&okno);
  OknoSiatki() {
    auto* lay = new QVBoxLayout(&okno);
    lay->addWidget(g);
    lay->addWidget(pole);
    g->FromTable(SampleTable());
    g->SetEditing(true);
    okno.resize(400, 300);
    okno.show();
    QApplication::setActiveWindow(&okno);
    g->setFocus();
    QCoreApplication::processEvents();
  }
};

TEST(StringGrid, RoundTripWithStringTable) {
  StringGrid g;
  StringTable t = SampleTable();
  g.FromTable(t);
  EXPECT_EQ(g.ColCount(), 4);
  EXPECT_EQ(g.RowCount(), 5);
  EXPECT_EQ(g.columnCount(), 4);
  EXPECT_EQ(g.rowCount(), 5);
  EXPECT_EQ(g.Cells(2, 3), "ł3");
  EXPECT_EQ(g.item(3, 2)->text(), QString::fromUtf8("ł3"));
  EXPECT_EQ(g.Row(), 2);
  EXPECT_EQ(g.Col(), 1);
  EXPECT_EQ(g.currentRow(), 2);
  EXPECT_EQ(g.ColWidths(0), 30);
  EXPECT_EQ(g.columnWidth(0), 30);
  // Fixed cells cannot be selected or edited.
  EXPECT_FALSE(g.item(0, 1)->flags() & Qt::ItemIsSelectable);
  EXPECT_FALSE(g.item(2, 0)->flags() & Qt::ItemIsEditable);

  g.SetCells(3, 4, "7,25");
  StringTable back = g.ToTable();
  EXPECT_TRUE(back.SameContent(g.ToTable()));
  EXPECT_EQ(back.Cells(3, 4), "7,25");
  t.SetCells(3, 4, "7,25");
  EXPECT_TRUE(back.SameContent(t));
  EXPECT_EQ(back.Row(), 2);

  // Shrinking and growing keeps the texts, as a VCL grid.
  g.SetRowCount(2);
  EXPECT_EQ(g.rowCount(), 2);
  g.SetRowCount(5);
  EXPECT_EQ(g.item(4, 3)->text(), QStringLiteral("7,25"));
}

TEST(StringGrid, ClickOnACellFiresSelectCell) {
  StringGrid g;
  g.FromTable(SampleTable());
  g.resize(400, 300);
  g.show();
  QCoreApplication::processEvents();
  std::vector<std::pair<int, int>> selected;
  g.onSelectCell = [&](int32_t col, int32_t row, bool&) { selected.push_back({col, row}); };

  QRect r = g.visualItemRect(g.item(3, 2));
  ASSERT_TRUE(r.isValid());
  SendMouse(g.viewport(), QEvent::MouseButtonPress, r.center(), Qt::LeftButton);
  SendMouse(g.viewport(), QEvent::MouseButtonRelease, r.center(), Qt::LeftButton);
  ASSERT_EQ(selected.size(), 1u);
  EXPECT_EQ(selected[0], (std::pair<int, int>{2, 3}));
  EXPECT_EQ(g.Col(), 2);
  EXPECT_EQ(g.Row(), 3);

  // A refused cell keeps the current one.
  g.onSelectCell = [&](int32_t col, int32_t row, bool& can) {
    selected.push_back({col, row});
    can = false;
  };
  SendKey(&g, Qt::Key_Down);
  ASSERT_EQ(selected.size(), 2u);
  EXPECT_EQ(selected[1], (std::pair<int, int>{2, 4}));
  EXPECT_EQ(g.Row(), 3);
  EXPECT_EQ(g.currentRow(), 3);

  // A click on a fixed cell does not move the current cell.
  QRect fixed = g.visualItemRect(g.item(0, 2));
  SendMouse(g.viewport(), QEvent::MouseButtonPress, fixed.center(), Qt::LeftButton);
  EXPECT_EQ(g.Row(), 3);
  EXPECT_EQ(selected.size(), 2u);
}

TEST(StringGrid, KeyHandlersSeeVirtualKeysAndCharacters) {
  StringGrid g;
  g.FromTable(SampleTable());
  std::vector<uint16_t> downs, ups;
  std::u32string typed;
  g.onKeyDown = [&](uint16_t& k, ShiftState) { downs.push_back(k); };
  g.onKeyUp = [&](uint16_t& k, ShiftState) { ups.push_back(k); };
  g.onKeyPress = [&](char32_t& ch) {
    typed.push_back(ch);
    if (ch == U'\r') ch = 0;  // swallowed
  };
  SendKey(&g, Qt::Key_Return, QStringLiteral("\r"));
  SendKey(&g, Qt::Key_A, QStringLiteral("a"));
  SendKey(&g, Qt::Key_F5);
  EXPECT_EQ(downs, (std::vector<uint16_t>{VK_RETURN, 'A', VK_F1 + 4}));
  EXPECT_EQ(ups, (std::vector<uint16_t>{VK_RETURN, 'A', VK_F1 + 4}));
  EXPECT_EQ(typed, U"\ra");
}

// Every character the keyboard gives reaches the cell, whatever key handlers the grid has: all
// printable ASCII and the Polish letters, typed with AltGr as X11 reports it (no modifier) and as
// Windows does (Ctrl+Alt). No typed character reaches a handler as a key that acts (Return, Esc,
// Delete, an F-key, an arrow): '.' is not Delete, 's' not F4.
TEST(StringGrid, EveryTypedCharacterReachesTheCell) {
  enum class Obsluga { Brak, Zapis, Polyka };
  struct Przypadek {
    const char* nazwa;
    Obsluga obsluga;
    Qt::KeyboardModifiers altGr;
  };
  const std::vector<Przypadek> przypadki = {
      {"no handlers", Obsluga::Brak, Qt::NoModifier},
      {"handlers that only listen", Obsluga::Zapis, Qt::NoModifier},
      {"handlers that swallow F5 only", Obsluga::Polyka, Qt::NoModifier},
      {"AltGr as Ctrl+Alt", Obsluga::Zapis, Qt::ControlModifier | Qt::AltModifier},
  };
  const std::vector<uint16_t> dzialajace = {VK_RETURN, VK_ESCAPE, VK_DELETE, VK_BACK, VK_TAB,
                                            VK_LEFT,   VK_RIGHT,  VK_UP,     VK_DOWN, VK_INSERT,
                                            VK_PRIOR,  VK_NEXT,   VK_HOME,   VK_END};
  const std::string tekst = drogi_test::WszystkieZnaki();
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    OknoSiatki o;
    StringGrid* g = o.g;
    std::vector<uint16_t> kody;
    if (p.obsluga != Obsluga::Brak) {
      g->onKeyDown = [&](uint16_t& k, ShiftState) {
        kody.push_back(k);
        if (p.obsluga == Obsluga::Polyka && k == VK_F1 + 4) k = 0;
      };
      g->onKeyUp = [&](uint16_t& k, ShiftState) {
        if (p.obsluga == Obsluga::Polyka && k == VK_F1 + 4) k = 0;
      };
    }
    drogi_test::KliknijKomorke(g, 2, 1);
    for (QChar c : QString::fromStdString(tekst)) {
      drogi_test::KlawiszZnaku k = drogi_test::KlawiszDlaZnaku(c);
      if (c.unicode() > 0x7F) k.mod |= p.altGr;
      drogi_test::WyslijKlawisz(drogi_test::CelKlawiszy(g), QEvent::KeyPress, k.klawisz, QString(c), k.mod);
      drogi_test::WyslijKlawisz(drogi_test::CelKlawiszy(g), QEvent::KeyRelease, k.klawisz, QString(c), k.mod);
    }
    EXPECT_EQ(g->Cells(2, 1), tekst);
    drogi_test::KlawiszWSiatce(g, Qt::Key_Return);
    EXPECT_EQ(g->Cells(2, 1), tekst);
    EXPECT_EQ(g->item(1, 2)->text().toStdString(), tekst);
    for (uint16_t k : kody) {
      EXPECT_NE(k, 0);
      EXPECT_TRUE(std::find(dzialajace.begin(), dzialajace.end(), k) == dzialajace.end() ||
                  k == VK_RETURN)
          << "code " << k;
      EXPECT_FALSE(k >= VK_F1 && k <= VK_F12) << "code " << k;
    }
  }
}

// The keys that act still come to the handlers with their codes, in the grid and in an open cell
// editor, and a handler that swallows one keeps it from the cell.
TEST(StringGrid, NamedKeysReachTheHandlersAndASwallowedKeyStops) {
  struct Przypadek {
    int klawisz;
    uint16_t kod;
  };
  const std::vector<Przypadek> przypadki = {
      {Qt::Key_Return, VK_RETURN}, {Qt::Key_Enter, VK_RETURN}, {Qt::Key_Escape, VK_ESCAPE},
      {Qt::Key_Left, VK_LEFT},     {Qt::Key_Right, VK_RIGHT},  {Qt::Key_Up, VK_UP},
      {Qt::Key_Down, VK_DOWN},     {Qt::Key_Delete, VK_DELETE}, {Qt::Key_F1, VK_F1},
      {Qt::Key_F4, VK_F1 + 3},     {Qt::Key_F10, VK_F1 + 9},   {Qt::Key_F12, VK_F12},
  };
  OknoSiatki o;
  StringGrid* g = o.g;
  std::vector<uint16_t> dol, gora;
  g->onKeyDown = [&](uint16_t& k, ShiftState) {
    dol.push_back(k);
    if (k == 'Q') k = 0;  // the handler takes Q for itself
  };
  g->onKeyUp = [&](uint16_t& k, ShiftState) { gora.push_back(k); };
  for (const bool wEdytorze : {false, true}) {
    for (const Przypadek& p : przypadki) {
      SCOPED_TRACE(std::to_string(p.klawisz) + (wEdytorze ? " in the editor" : " in the grid"));
      g->MoveCurrent(2, 1);
      if (wEdytorze) drogi_test::KliknijKomorke(g, 2, 1);
      ASSERT_EQ(drogi_test::CelKlawiszy(g) != g, wEdytorze);
      dol.clear();
      gora.clear();
      drogi_test::KlawiszWSiatce(g, p.klawisz);
      ASSERT_FALSE(dol.empty());
      EXPECT_EQ(dol.back(), p.kod);
      EXPECT_EQ(gora, (std::vector<uint16_t>{p.kod}));
      g->EndEdit(true);
    }
  }
  g->SetCells(2, 1, "");
  g->MoveCurrent(2, 1);
  drogi_test::PiszWSiatce(g, "aQb");
  EXPECT_EQ(g->Cells(2, 1), "ab");
}

// Text composed by an input method (a dead key, a compose sequence) goes into the cell, whether
// its editor was open or not.
TEST(StringGrid, ComposedTextReachesTheCell) {
  OknoSiatki o;
  StringGrid* g = o.g;
  g->onKeyDown = [](uint16_t&, ShiftState) {};
  g->MoveCurrent(2, 1);
  auto zlozony = [](QWidget* w, const QString& t) {
    QInputMethodEvent wstepny(QStringLiteral("\u02D9"), {});  // the dead key shown meanwhile
    QCoreApplication::sendEvent(w, &wstepny);
    QInputMethodEvent e;
    e.setCommitString(t);
    QCoreApplication::sendEvent(w, &e);
  };
  zlozony(g, QStringLiteral("ż"));
  ASSERT_NE(drogi_test::CelKlawiszy(g), g);
  zlozony(drogi_test::CelKlawiszy(g), QStringLiteral("Ó"));
  drogi_test::PiszWSiatce(g, "ł");
  EXPECT_EQ(g->Cells(2, 1), "żÓł");
  drogi_test::KlawiszWSiatce(g, Qt::Key_Return);
  EXPECT_EQ(g->Cells(2, 1), "żÓł");
}

// The grid hears a key's release only when its press came to the grid or its editor, once per
// key held down, and not after the focus went away and came back between the two.
TEST(StringGrid, AReleaseIsHeardOnlyAfterItsPressCameHere) {
  OknoSiatki o;
  StringGrid* g = o.g;
  QLineEdit* pole = o.pole;
  int wydania = 0;
  g->onKeyUp = [&](uint16_t& k, ShiftState) {
    if (k == VK_RETURN) ++wydania;
  };
  auto klawisz = [](QWidget* w, QEvent::Type typ, bool powtorzony = false) {
    QKeyEvent e(typ, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), powtorzony);
    QCoreApplication::sendEvent(w, &e);
  };
  struct Krok {
    const char* co;
    std::function<void()> zrob;
    int wydania;
  };
  const std::vector<Krok> kroki = {
      {"a release whose press came to another control", [&] { klawisz(g, QEvent::KeyRelease); }, 0},
      {"press and release", [&] {
         klawisz(g, QEvent::KeyPress);
         klawisz(g, QEvent::KeyRelease);
       }, 1},
      {"held down: repeated presses and releases, then let go", [&] {
         klawisz(g, QEvent::KeyPress);
         for (int i = 0; i < 3; ++i) {
           klawisz(g, QEvent::KeyRelease, true);
           klawisz(g, QEvent::KeyPress, true);
         }
         klawisz(g, QEvent::KeyRelease);
       }, 2},
      {"pressed, the focus away and back, then released", [&] {
         klawisz(g, QEvent::KeyPress);
         pole->setFocus();
         QCoreApplication::processEvents();
         g->setFocus();
         QCoreApplication::processEvents();
         klawisz(g, QEvent::KeyRelease);
       }, 2},
      {"pressed in the cell editor, released on the grid after the edit ended", [&] {
         drogi_test::KliknijKomorke(g, 2, 1);
         klawisz(drogi_test::CelKlawiszy(g), QEvent::KeyPress);
         klawisz(drogi_test::CelKlawiszy(g), QEvent::KeyRelease);
       }, 3},
  };
  for (const Krok& k : kroki) {
    SCOPED_TRACE(k.co);
    k.zrob();
    EXPECT_EQ(wydania, k.wydania);
  }
}

TEST(StringGrid, EditingReportsNewText) {
  StringGrid g;
  g.FromTable(SampleTable());
  g.SetEditing(true);
  EXPECT_TRUE(g.item(1, 1)->flags() & Qt::ItemIsEditable);
  std::string seen;
  g.onSetEditText = [&](int32_t c, int32_t r, const std::string& text) {
    seen = std::to_string(c) + "," + std::to_string(r) + "=" + text;
  };
  g.item(1, 1)->setText(QStringLiteral("99"));  // as the in-place editor commits
  EXPECT_EQ(seen, "1,1=99");
  EXPECT_EQ(g.Cells(1, 1), "99");
}

// Leaving the grid for another control of its window ends the edit with the typed text kept and
// tells the owner; coming back tells it too. Another window taking the focus is neither.
TEST(StringGrid, LeavingAndEnteringTheGridAreReported) {
  QWidget okno;
  auto* lay = new QVBoxLayout(&okno);
  auto* g = new StringGrid(&okno);
  auto* pole = new QLineEdit(&okno);
  lay->addWidget(g);
  lay->addWidget(pole);
  g->FromTable(SampleTable());
  g->SetEditing(true);
  std::vector<std::string> zdarzenia;
  g->onEnter = [&] { zdarzenia.push_back("enter"); };
  g->onExit = [&] { zdarzenia.push_back("exit " + g->Cells(2, 1)); };
  okno.show();
  QApplication::setActiveWindow(&okno);
  QCoreApplication::processEvents();
  pole->setFocus();
  QCoreApplication::processEvents();
  zdarzenia.clear();
  g->setFocus();
  QCoreApplication::processEvents();
  ASSERT_EQ(zdarzenia, (std::vector<std::string>{"enter"}));
  // Type into cell (2, 1) through its in-place editor.
  g->setCurrentCell(1, 2);
  g->editItem(g->item(1, 2));
  QCoreApplication::processEvents();
  auto* edytor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(edytor, nullptr);
  ASSERT_NE(edytor, pole);
  edytor->selectAll();
  SendKey(edytor, Qt::Key_4, QStringLiteral("4"));
  SendKey(edytor, Qt::Key_2, QStringLiteral("2"));
  EXPECT_EQ(g->Cells(2, 1), "42");
  // Another window takes the focus and gives it back: no leaving, the edit goes on.
  QWidget inne;
  auto* poleInne = new QLineEdit(&inne);
  inne.show();
  QApplication::setActiveWindow(&inne);
  poleInne->setFocus();
  QCoreApplication::processEvents();
  QApplication::setActiveWindow(&okno);
  QCoreApplication::processEvents();
  EXPECT_EQ(zdarzenia.size(), 1u);
  // The user clicks into the other edit of the window.
  pole->setFocus();
  QCoreApplication::processEvents();
  ASSERT_EQ(zdarzenia, (std::vector<std::string>{"enter", "exit 42"}));
  EXPECT_EQ(g->findChild<QLineEdit*>(), nullptr);  // the in-place editor is closed
  EXPECT_EQ(g->Cells(2, 1), "42");
  EXPECT_EQ(g->item(1, 2)->text(), QStringLiteral("42"));
  g->setFocus();
  QCoreApplication::processEvents();
  EXPECT_EQ(zdarzenia.back(), "enter");
}

// The report window, which also shows the command lines' help, writes in a fixed-pitch font:
// its columns stay in line.
TEST(OknoRaportu, ShowsItsTextInAFixedPitchFont) {
  OknoRaportu o;
  o.Dodaj("iiii|");
  o.Dodaj("MMMM|");
  o.show();
  QCoreApplication::processEvents();
  const QFont f = o.Tekst->font();
  // measured: some monospaced faces are not marked as fixed-pitch in the font database
  const QFontMetrics m(f);
  EXPECT_EQ(m.horizontalAdvance(QStringLiteral("iiii")), m.horizontalAdvance(QStringLiteral("MMMM")))
      << QFontInfo(f).family().toStdString();
  EXPECT_EQ(m.horizontalAdvance(QStringLiteral("....")), m.horizontalAdvance(QStringLiteral("WWWW")));
  EXPECT_EQ(QFontInfo(CzcionkaStalejSzerokosci(8)).pixelSize(), 8);
  o.hide();
}

// A calculation that does not return to the event loop (TIN generation, cut and fill) shows
// its progress through ShowBitmap: once the loop has been silent for the interval (40 ms), the
// window is painted at once, at most once an interval; right after the loop ran (a mouse move
// that then draws its marks) the paint is left to the loop, which shows the last picture.
// The value form: the pairs shown, the option, the height 175 + 30 a pair beyond the first,
// fixed (Tarvo2) or only set (Pelago), the focus in the first field.
TEST(FormaWartosci, PairsHeightAndFocusWithTheHeightFixedOrNot) {
  for (bool stala : {true, false}) {
    plat::FormaWartosci f(stala);
    f.show();
    EXPECT_EQ(f.objectName(), "fWprowadz");
    EXPECT_EQ(f.E_Dana4->objectName(), "E_Dana4");
    const struct { int n, widoczne, wysokosc; } przypadki[] = {
        {0, 1, 175}, {1, 1, 175}, {3, 3, 235}, {5, 5, 295}, {9, 5, 295}};
    for (const auto& p : przypadki) {
      f.PokazPola(p.n, p.n == 3);
      for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(f.pola[i]->isVisible(), i < p.widoczne) << p.n << " " << i;
        EXPECT_EQ(f.etykiety[i]->isVisible(), i < p.widoczne) << p.n << " " << i;
      }
      EXPECT_EQ(f.CB_Opcja1->isVisible(), p.n == 3);
      EXPECT_EQ(f.height(), p.wysokosc) << p.n;
      EXPECT_EQ(f.minimumHeight() == f.maximumHeight(), stala) << p.n;
    }
    QApplication::setActiveWindow(&f);
    f.PokazPola(2);
    EXPECT_EQ(f.focusWidget(), f.E_dana1);
    QTimer::singleShot(0, &f, [&f] { f.B_Rezygnuj->click(); });
    EXPECT_EQ(f.exec(), plat::mrNo);
    QTimer::singleShot(0, &f, [&f] { f.B_Wprowadz->click(); });
    EXPECT_EQ(f.exec(), plat::mrOk);
  }
}

// A question in a program's own form: the caption for the question's time only, the form's
// results answered as the question port does.
TEST(PytajWFormie, CaptionForTheQuestionAndResultsAsThePortAnswers) {
  plat::DialogBazowy forma;
  forma.setWindowTitle("Tarvo. Pytanie?");
  QLabel etykieta(&forma);
  const std::pair<int, int> przypadki[] = {{plat::mrOk, plat::mrYes},     {plat::mrYes, plat::mrYes},
                                           {plat::mrNo, plat::mrNo},      {plat::mrCancel, plat::mrCancel},
                                           {plat::mrNone, plat::mrCancel}};
  for (const auto& [wynik, odpowiedz] : przypadki) {
    QString tytul;
    QTimer::singleShot(0, &forma, [&forma, &tytul, w = wynik] {
      tytul = forma.windowTitle();
      forma.done(w);
    });
    EXPECT_EQ(plat::PytajWFormie(&forma, &etykieta, "Usunąć?", "Uwaga"), odpowiedz) << wynik;
    EXPECT_EQ(tytul, "Uwaga");
    EXPECT_EQ(etykieta.text(), "Usunąć?");
    EXPECT_EQ(forma.windowTitle(), "Tarvo. Pytanie?");
  }
  // no caption given: the form's own stays
  QString tytul;
  QTimer::singleShot(0, &forma, [&] {
    tytul = forma.windowTitle();
    forma.done(plat::mrNo);
  });
  EXPECT_EQ(plat::PytajWFormie(&forma, &etykieta, "Dalej?", ""), plat::mrNo);
  EXPECT_EQ(tytul, "Tarvo. Pytanie?");
}

// A question that names its "Nie" opens on it, in a form where Enter closes the form anywhere and
// in one where Enter presses the focused button: Enter answers no. The next question opens on
// the form's own default again.
TEST(PytajWFormie, WithItsNieTheQuestionOpensOnItAndEnterAnswersNo) {
  for (const bool enterZamyka : {true, false}) {
    SCOPED_TRACE(enterZamyka);
    plat::DialogBazowy forma;
    forma.enterZamyka = enterZamyka;
    QLabel etykieta(&forma);
    QPushButton* tak = forma.Przycisk("Tak", plat::mrOk);
    QPushButton* nie = forma.Przycisk("Nie", plat::mrNo);
    auto* l = new QVBoxLayout(&forma);
    for (QWidget* w : {static_cast<QWidget*>(&etykieta), static_cast<QWidget*>(tak), static_cast<QWidget*>(nie)})
      l->addWidget(w);
    forma.Domyslny(tak);
    auto enter = [&forma](QPushButton*& start) {
      QTimer::singleShot(0, &forma, [&forma, &start] {
        start = qobject_cast<QPushButton*>(forma.focusWidget());
        if (start && !start->isDefault()) start = nullptr;
        SendKey(forma.focusWidget(), Qt::Key_Return);
      });
    };
    QPushButton* start = nullptr;
    enter(start);
    EXPECT_EQ(plat::PytajWFormie(&forma, &etykieta, "Zaokrąglić?", "", nie), plat::mrNo);
    EXPECT_EQ(start, nie);
    enter(start);
    EXPECT_EQ(plat::PytajWFormie(&forma, &etykieta, "Dalej?", ""), plat::mrYes);
    EXPECT_EQ(start, tak);
  }
}

// The button rows of the small forms: the widgets in order between two stretches.
TEST(RzadSrodkiem, WidgetsBetweenTwoStretches) {
  QWidget w;
  QPushButton a("a", &w), b("b", &w);
  std::unique_ptr<QHBoxLayout> r(plat::RzadSrodkiem({&a, &b}));
  ASSERT_EQ(r->count(), 4);
  EXPECT_NE(r->itemAt(0)->spacerItem(), nullptr);
  EXPECT_EQ(r->itemAt(1)->widget(), &a);
  EXPECT_EQ(r->itemAt(2)->widget(), &b);
  EXPECT_NE(r->itemAt(3)->spacerItem(), nullptr);
}

TEST(PaintBox, ShowBitmapPaintsAtOnceInACalculationThatKeepsTheEventLoopFromRunning) {
  PaintBox box;
  box.resize(60, 40);
  box.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(box.odstepMalowaniaMs, 40);
  int malowania = 0;
  box.onPaint = [&] { ++malowania; };
  // the loop just ran: left to it
  box.odstepMalowaniaMs = 10000;
  box.ShowBitmap();
  EXPECT_EQ(malowania, 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(malowania, 1);
  // the loop silent for the interval: at once, without an event processed in between
  box.odstepMalowaniaMs = 0;
  box.BitmapCanvas().brush.color = clBlue;
  box.BitmapCanvas().FillRect({0, 0, 60, 40});
  box.ShowBitmap();
  EXPECT_EQ(malowania, 2);
  box.ShowBitmap();
  EXPECT_EQ(malowania, 3);
  // a ShowBitmap from within the paint itself does not paint again inside it
  box.onPaint = [&] {
    ++malowania;
    box.ShowBitmap();
  };
  box.repaint();
  EXPECT_EQ(malowania, 4);
  box.onPaint = nullptr;
  box.hide();
}

TEST(PaintBox, PaintsBitmapAndOverlayAndForwardsMouse) {
  PaintBox box;
  box.resize(60, 40);
  box.show();
  QCoreApplication::processEvents();
  ASSERT_EQ(box.BitmapCanvas().Width(), 60);
  ASSERT_EQ(box.BitmapCanvas().Height(), 40);

  box.BitmapCanvas().brush.color = clBlue;
  box.BitmapCanvas().FillRect({0, 0, 30, 40});
  Overlay& o = box.OverlayCanvas();
  o.pen.color = clRed;
  o.MoveTo(0, 20);
  o.LineTo(60, 20);
  QImage shot = box.grab().toImage();
  EXPECT_EQ(FromQColor(shot.pixelColor(10, 10)), clBlue);
  EXPECT_EQ(FromQColor(shot.pixelColor(40, 10)), clWhite);
  EXPECT_EQ(FromQColor(shot.pixelColor(40, 20)), clRed);
  EXPECT_EQ(box.BitmapCanvas().GetPixel(40, 20), clWhite);  // marks never reach the bitmap

  box.ShowBitmap();
  EXPECT_TRUE(o.Empty());
  shot = box.grab().toImage();
  EXPECT_EQ(FromQColor(shot.pixelColor(40, 20)), clWhite);

  std::vector<std::string> events;
  box.onMouseDown = [&](MouseButton b, ShiftState s, int32_t x, int32_t y) {
    events.push_back("down " + std::to_string(static_cast<int>(b)) + " " + std::to_string(s) + " " +
                     std::to_string(x) + "," + std::to_string(y));
  };
  box.onMouseMove = [&](ShiftState s, int32_t x, int32_t y) {
    events.push_back("move " + std::to_string(s) + " " + std::to_string(x) + "," + std::to_string(y));
  };
  box.onMouseUp = [&](MouseButton b, ShiftState, int32_t x, int32_t y) {
    events.push_back("up " + std::to_string(static_cast<int>(b)) + " " + std::to_string(x) + "," + std::to_string(y));
  };
  box.onDblClick = [&](ShiftState, int32_t x, int32_t y) {
    events.push_back("dbl " + std::to_string(x) + "," + std::to_string(y));
  };
  int wheel = 0;
  box.onMouseWheel = [&](ShiftState, int32_t delta, int32_t, int32_t) {
    wheel += delta;
    return true;
  };
  SendMouse(&box, QEvent::MouseButtonPress, {5, 6}, Qt::RightButton, Qt::ShiftModifier);
  SendMouse(&box, QEvent::MouseMove, {7, 8}, Qt::NoButton);
  SendMouse(&box, QEvent::MouseButtonRelease, {7, 8}, Qt::RightButton);
  SendMouse(&box, QEvent::MouseButtonDblClick, {9, 9}, Qt::LeftButton);
  QWheelEvent we(QPointF(3, 3), QPointF(box.mapToGlobal(QPoint(3, 3))), QPoint(), QPoint(0, 120), Qt::NoButton,
                 Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(&box, &we);
  const std::string shiftRight = std::to_string(ssShift | ssRight);
  const std::string dblLeft = std::to_string(ssLeft | ssDouble);
  EXPECT_EQ(events, (std::vector<std::string>{"down 1 " + shiftRight + " 5,6", "move 0 7,8", "up 1 7,8", "dbl 9,9",
                                              "down 0 " + dblLeft + " 9,9"}));
  EXPECT_EQ(wheel, 120);
}

TEST(Printer, FallbackIsA4At300Dpi) {
  PrinterMetrics m = FallbackPrinterMetrics();
  EXPECT_EQ(m.dpiX, 300);
  EXPECT_EQ(m.dpiY, 300);
  EXPECT_NEAR(m.pageWidth / 300.0 * 2.54, 21.0, 0.01);
  EXPECT_NEAR(m.pageHeight / 300.0 * 2.54, 29.7, 0.01);
  EXPECT_FALSE(m.fromPrinter);
}

TEST(Printer, NoPrinterGivesFallback) {
  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a printer is installed here";
  PrinterMetrics m = CurrentPrinterMetrics();
  PrinterMetrics f = FallbackPrinterMetrics();
  EXPECT_EQ(m.dpiX, f.dpiX);
  EXPECT_EQ(m.dpiY, f.dpiY);
  EXPECT_EQ(m.pageWidth, f.pageWidth);
  EXPECT_EQ(m.pageHeight, f.pageHeight);
  EXPECT_FALSE(m.fromPrinter);
}

TEST(Printer, MetricsOfAConfiguredPdfPrinter) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setResolution(600);
  printer.setPageSize(QPageSize(QPageSize::A3));
  printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
  PrinterMetrics m = PrinterMetricsOf(printer);
  EXPECT_EQ(m.dpiX, 600);
  EXPECT_NEAR(m.pageWidth, 297 / 25.4 * 600, 10);  // page sizes snap to whole points
  EXPECT_NEAR(m.pageHeight, 420 / 25.4 * 600, 10);
  EXPECT_TRUE(m.fromPrinter);
}

// A sheet on a printer's paper (mm, paper given upright): turned with the sheet, at the
// printable area's corner when that holds it, at the paper's when only the paper does.
TEST(Printer, SheetPlacementOnThePaper) {
  const struct {
    double w, h;  // sheet
    bool fits, landscape, fullPage;
  } przypadki[] = {
      {200.0, 287.0, true, false, false},  // the printable area of A4 itself
      {210.0, 297.0, true, false, true},   // A4 on A4: the paper's corner
      {297.0, 210.0, true, true, true},    // A4 across: the paper turned
      {287.0, 200.0, true, true, false},
      {210.4, 297.4, true, false, true},   // within half a millimetre
      {420.0, 297.0, false, true, true},   // A3 across on A4 paper
      {215.0, 280.0, false, false, true},  // wider than the paper
      {0.0, 297.0, false, false, false},
  };
  for (const auto& c : przypadki) {
    const SheetPlacement p = PlaceSheet(c.w, c.h, 210.0, 297.0, 200.0, 287.0, 0.5);
    EXPECT_EQ(p.fits, c.fits) << c.w << " x " << c.h;
    EXPECT_EQ(p.landscape, c.landscape) << c.w << " x " << c.h;
    if (c.fits) { EXPECT_EQ(p.fullPage, c.fullPage) << c.w << " x " << c.h; }
  }
}

// A PDF page takes the sheet's size and orientation, without margins: a standard paper when the
// sheet is one. The metrics of a PDF printer are its whole page.
TEST(Printer, PdfPageTakesTheSheet) {
  const struct {
    double w, h;  // cm
    const char* rozmiar;
    QPageLayout::Orientation orientacja;
  } przypadki[] = {
      {21.0, 29.7, "A4", QPageLayout::Portrait},
      {42.0, 29.7, "A3", QPageLayout::Landscape},
      {59.4, 42.0, "A2", QPageLayout::Landscape},
      {20.5, 28.5, nullptr, QPageLayout::Portrait},
      {125.0, 31.0, nullptr, QPageLayout::Landscape},
  };
  for (const auto& c : przypadki) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    ASSERT_TRUE(FitPageToSheet(printer, c.w, c.h).fits);
    const QPageLayout l = printer.pageLayout();
    EXPECT_EQ(l.orientation(), c.orientacja) << c.w;
    if (c.rozmiar) { EXPECT_EQ(l.pageSize().key().toStdString(), c.rozmiar) << c.w; }
    const QRectF mm = l.fullRect(QPageLayout::Millimeter);
    EXPECT_NEAR(mm.width(), c.w * 10.0, 0.5) << c.w;
    EXPECT_NEAR(mm.height(), c.h * 10.0, 0.5) << c.w;
    EXPECT_EQ(l.paintRect(QPageLayout::Millimeter), mm) << c.w;
    const PrinterMetrics m = PrinterMetricsOf(printer);
    EXPECT_TRUE(m.pdf);
    EXPECT_NEAR(m.pageWidth * 2.54 / m.dpiX, c.w, 0.02) << c.w;
    EXPECT_NEAR(m.pageHeight * 2.54 / m.dpiY, c.h, 0.02) << c.w;
  }
  // a PDF printer left with margins still counts its whole page
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
  const PrinterMetrics m = PrinterMetricsOf(printer);
  EXPECT_NEAR(m.pageWidth * 2.54 / m.dpiX, 21.0, 0.01);
  EXPECT_NEAR(m.pageHeight * 2.54 / m.dpiY, 29.7, 0.01);
}

TEST(Shell, FileFiltersInQtForm) {
  EXPECT_EQ(QtFileFilter("Projekt (*.tvr)|*.tvr|Wszystkie|*.*").toStdString(),
            "Projekt (*.tvr) (*.tvr);;Wszystkie (*.*)");
  EXPECT_EQ(QtFileFilter("DXF|*.dxf;*.DXF").toStdString(), "DXF (*.dxf *.DXF)");
  EXPECT_EQ(QtFileFilterEntry("A|*.a|B|*.b", 2).toStdString(), "B (*.b)");
  EXPECT_TRUE(QtFileFilterEntry("A|*.a", 3).isEmpty());
  EXPECT_TRUE(QtFileFilter("").isEmpty());
}

TEST(Shell, ClipboardRoundTrip) {
  SetClipboardText("Rzędna 12,50");
  EXPECT_EQ(ClipboardText(), "Rzędna 12,50");
}

TEST(Shell, OpenDocumentRefusesMissingFile) {
  EXPECT_FALSE(OpenDocument(""));
  EXPECT_FALSE(OpenDocument("/nonexistent/dir/Instrukcja.pdf"));
}

}  // namespace
}  // namespace plat

namespace plat {
namespace {

// A window placed beside a region stays on the screen and leaves the region free; it stands
// on the side the free room is on.
TEST(PolozenieOkna, BesideTheRegionInsideTheScreen) {
  const QRect ekran(0, 0, 1600, 1000);
  const QSize okno(560, 240);
  const struct {
    QRect omijany;
    const char* strona;  // where the window is expected: P right, L left, D below, G above
  } przypadki[] = {
      {QRect(100, 400, 100, 60), "P"},    // room on the right
      {QRect(1400, 400, 100, 60), "L"},   // at the right edge: left of it
      {QRect(500, 100, 700, 60), "D"},    // too wide for either side: below
      {QRect(500, 800, 700, 60), "G"},    // near the bottom: above
      {QRect(1200, 20, 100, 60), "L"},    // near the top corner: left, pushed down into the screen
  };
  for (const auto& p : przypadki) {
    const QRect r(PolozenieOknaObok(ekran, okno, p.omijany), okno);
    EXPECT_TRUE(ekran.contains(r)) << p.strona;
    EXPECT_FALSE(r.intersects(p.omijany)) << p.strona;
    const std::string s = p.strona;
    if (s == "P") {
      EXPECT_GT(r.left(), p.omijany.right());
    } else if (s == "L") {
      EXPECT_LT(r.right(), p.omijany.left());
    } else if (s == "D") {
      EXPECT_GT(r.top(), p.omijany.bottom());
    } else {
      EXPECT_LT(r.bottom(), p.omijany.top());
    }
  }
  // no room on any side (a region nearly as large as the screen, or a small screen): on the
  // screen, never over the region's centre, covering as little of it as a corner does
  const struct {
    QRect ekran, omijany;
  } ciasne[] = {{ekran, QRect(0, 0, 1500, 900)},
                {QRect(0, 0, 800, 600), QRect(230, 170, 420, 260)}};
  for (const auto& c : ciasne) {
    const QRect r(PolozenieOknaObok(c.ekran, okno, c.omijany), okno);
    EXPECT_TRUE(c.ekran.contains(r));
    EXPECT_FALSE(r.contains(c.omijany.center()));
    const QRect naroznik(c.ekran.topLeft(), okno);
    const QRect a = r.intersected(c.omijany), b = naroznik.intersected(c.omijany);
    EXPECT_LE(a.width() * a.height(), b.width() * b.height());
  }
}

// A help document: missing, opened, or there but opened by nothing (a desktop without a program
// for PDF files). Each failure says so in a message that names the file; an opened one says
// nothing.
TEST(DokumentPomocy, EachFailureNamesTheFile) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("plat_pomoc_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string jest = (folder / "Instrukcja obsługi.pdf").string();
  std::ofstream(jest) << "%PDF-1.4\n";
  const std::string brak = (folder / "Brak.pdf").string();
  struct Przypadek {
    std::string sciezka;
    bool otwiera;
    std::vector<std::string> komunikaty;
    std::vector<std::string> otwarte;
  };
  const Przypadek przypadki[] = {
      {brak, true, {"Brak pliku " + brak}, {}},
      {jest, true, {}, {jest}},
      {jest, false, {std::string(kBrakPrzegladarki) + jest}, {jest}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.sciezka + (p.otwiera ? " opened" : " not opened"));
    ScriptedQuestionPort port;
    QuestionPortGuard guard(port);
    std::vector<std::string> otwarte;
    OtworzDokumentPomocy(p.sciezka, [&](const std::string& s) {
      otwarte.push_back(s);
      return p.otwiera;
    });
    EXPECT_EQ(port.Messages(), p.komunikaty);
    EXPECT_EQ(otwarte, p.otwarte);
  }
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}

}  // namespace
}  // namespace plat
