// The save question of the running program answered by the keyboard: "Nowy" and "Koniec" ask
// "Zmieniono dane w modelu!  ZAPISAĆ?" in the program's own question window, which is made once
// and shown again for every question. Whatever was pressed in it before, Enter answers "Tak" and
// the model goes to its file; Esc keeps the model and writes nothing.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "common/platform/dialogs.h"
#include "pelago/app/dialogi.h"
#include "pelago/app/form1.h"
#include "pelago/app/formularze.h"
#include "pelago/app/model_okna.h"
#include "pelago/app/rondo_polaczenia.h"
#include "tests/pelago/app_e2e/program_e2e.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/surfaces/rondo_kolowe.h"
#include "pelago/surfaces/ui/gen_rondo_form.h"

namespace fs = std::filesystem;

namespace pelago::app {
namespace {

using testy::Zawartosc;

// A key pressed by the user: it goes to the widget that has the focus in the window.
void Klawisz(QWidget* okno, int key) {
  QWidget* cel = okno->focusWidget() ? okno->focusWidget() : okno;
  QKeyEvent k(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(cel, &k);
}

// A click of the mouse on the button: it takes the focus, as under the user's hand, and presses it.
void Klik(QPushButton* b) {
  const QPointF srodek(b->width() / 2.0, b->height() / 2.0);
  QMouseEvent wcisniecie(QEvent::MouseButtonPress, srodek, b->mapToGlobal(srodek), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(b, &wcisniecie);
  QMouseEvent puszczenie(QEvent::MouseButtonRelease, srodek, b->mapToGlobal(srodek), Qt::LeftButton,
                         Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(b, &puszczenie);
}

class PytanieZapisu : public testy::ProgramE2E {
 protected:
  void SetUp() override {
    ProgramE2E::SetUp();
    Uruchom();
    pytania_.emplace(okna_.PytanieTakNie, okna_.PytanieTakNieKasuj);
  }
  // "Odczyt" of the model file (the file chosen in the file dialog)
  void Odczyt() {
    plat::SetQuestionPort(&plik_);
    plik_.AnswerFile(model_.string());
    Wpisz("load");
    ASSERT_FALSE(model::Zmieniony());
  }
  // A roundabout added as the user adds one: DRON, a click, "Wprowadź".
  void DodajRondo() {
    const int32_t przed = ListaRond.Ilosc;
    ASSERT_EQ(Wpisz("DRON"), "Dodaj rondo.");
    TfGenRondo* f = OknoRonda();
    QTimer::singleShot(0, [f] { f->Wprowadz->click(); });
    form1_->RysT->onMouseDown(plat::MouseButton::Left, plat::ssLeft, 400, 300);
    form1_->RysT->onMouseUp(plat::MouseButton::Left, {}, 400, 300);
    ASSERT_EQ(ListaRond.Ilosc, przed + 1);
    ASSERT_TRUE(model::Zmieniony());
  }
  // The command run with the program's own question window answering its save question by
  // `odpowiedz` (run while the question is open); true when the question was asked.
  bool Polecenie(const std::function<void()>& polecenie, const std::function<void(TPytanieTakNieKasuj&)>& odpowiedz) {
    plat::SetQuestionPort(&*pytania_);
    TPytanieTakNieKasuj& q = *okna_.PytanieTakNieKasuj;
    bool zapytal = false;
    QTimer::singleShot(0, [&] {
      if (!q.isVisible()) return;
      zapytal = q.Pytanie->text() == QString::fromUtf8(kPytanieZapisu);
      odpowiedz(q);
      if (q.isVisible()) q.done(99);
    });
    polecenie();
    plat::SetQuestionPort(&plik_);
    return zapytal;
  }

  std::optional<PortPytanPelago> pytania_;
  // the port of the file dialogs (and of the questions the tests leave unanswered)
  plat::ScriptedQuestionPort& plik_ = port_;
};

// After "Nie" once, Enter on the next save question of "Nowy" or "Koniec" saves the model.
TEST_F(PytanieZapisu, EnterSavesAfterAnEarlierNie) {
  struct Przypadek {
    const char* nazwa;
    std::function<void(TForm1&)> polecenie;
  };
  const Przypadek przypadki[] = {
      {"Nowy", [](TForm1& f) { f.Akcja("M_New")->trigger(); }},
      {"Koniec", [](TForm1& f) { f.Akcja("Koniec2")->trigger(); }},
  };
  const std::string pierwotny = Zawartosc(model_);
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    ASSERT_EQ(Zawartosc(model_), pierwotny);
    // a roundabout added, "Nowy", "Nie": the model is dropped and its file stays as it was
    Odczyt();
    DodajRondo();
    EXPECT_TRUE(Polecenie([&] { form1_->Akcja("M_New")->trigger(); },
                          [](TPytanieTakNieKasuj& q) { Klik(q.B_Nie); }));
    EXPECT_EQ(ListaRond.Ilosc, 0);
    EXPECT_FALSE(model::Zmieniony());
    EXPECT_EQ(Zawartosc(model_), pierwotny);

    // again a roundabout after "Odczyt", the command and Enter: "Tak", shown as the default
    // button and holding the focus, saves the model in its file
    Odczyt();
    const int32_t wczytanych = ListaRond.Ilosc;
    DodajRondo();
    bool domyslnyTak = false;
    EXPECT_TRUE(Polecenie([&] { p.polecenie(*form1_); },
                          [&](TPytanieTakNieKasuj& q) {
                            domyslnyTak = q.B_Tak->isDefault() && q.focusWidget() == q.B_Tak &&
                                          !q.B_Nie->isDefault();
                            Klawisz(&q, Qt::Key_Return);
                          }));
    EXPECT_TRUE(domyslnyTak);
    EXPECT_FALSE(model::Zmieniony());
    EXPECT_NE(Zawartosc(model_), pierwotny);
    Odczyt();
    EXPECT_EQ(ListaRond.Ilosc, wczytanych + 1);

    // put the file back for the next command
    std::ofstream(model_, std::ios::binary | std::ios::trunc) << pierwotny;
    form1_->show();
  }
}

// Esc on the save question is "Kasuj": the command stops, the model stays as it is, unsaved.
TEST_F(PytanieZapisu, EscKeepsTheModelAndWritesNothing) {
  const std::string pierwotny = Zawartosc(model_);
  Odczyt();
  DodajRondo();
  EXPECT_TRUE(Polecenie([&] { form1_->Akcja("M_New")->trigger(); },
                        [](TPytanieTakNieKasuj& q) { Klik(q.B_Nie); }));
  // "Nie" dropped the model; a roundabout again, and the question cancelled by Esc
  Odczyt();
  DodajRondo();
  const int32_t rond = ListaRond.Ilosc;
  EXPECT_TRUE(Polecenie([&] { form1_->Akcja("M_New")->trigger(); },
                        [](TPytanieTakNieKasuj& q) { Klawisz(&q, Qt::Key_Escape); }));
  EXPECT_EQ(ListaRond.Ilosc, rond);
  EXPECT_TRUE(model::Zmieniony());
  EXPECT_EQ(Zawartosc(model_), pierwotny);
  EXPECT_TRUE(Polecenie([&] { form1_->close(); },
                        [](TPytanieTakNieKasuj& q) { Klawisz(&q, Qt::Key_Escape); }));
  EXPECT_TRUE(form1_->isVisible());
  EXPECT_EQ(Zawartosc(model_), pierwotny);
}

}  // namespace
}  // namespace pelago::app
