// The long work of a form.
#include "common/platform/qt/praca_formy.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <initializer_list>

namespace plat {
namespace {

// Runs two rounds of work on one shown dialog and checks what the guard object changes while it
// lives and what is put back once its scope ends.
TEST(PracaFormy, OneWorkAtATimeItsControlsOffAndItsProgressAfterTheDelay) {
  QDialog okno;
  auto* l = new QVBoxLayout(&okno);
  auto* przycisk = new QPushButton("Wprowadź dane");
  auto* wylaczony = new QPushButton("Pokaż obiekty");
  auto* opis = new QLabel("Wczytywanie - Proszę czekać!");
  auto* pasek = new QProgressBar;
  for (QWidget* w : std::initializer_list<QWidget*>{przycisk, wylaczony, opis, pasek}) l->addWidget(w);
  wylaczony->setEnabled(false);
  TPracaFormy praca(&okno, opis, pasek, {przycisk, wylaczony});
  okno.show();
  EXPECT_FALSE(pasek->isVisible());
  struct P {
    int pokazPoMs;
    bool widoczny;
  };
  // An hour cannot pass within the test, so the first round keeps the bar hidden; zero shows it at
  // the first progress call.
  for (const P& p : {P{3600000, false}, P{0, true}}) {
    praca.PokazPoMs = p.pokazPoMs;
    {
      const TPracaFormy::Praca a(praca);
      ASSERT_TRUE(a.Rozpoczeta());
      EXPECT_TRUE(praca.Trwa());
      EXPECT_FALSE(przycisk->isEnabled());
      const TPracaFormy::Praca b(praca);  // a second click while the first runs
      EXPECT_FALSE(b.Rozpoczeta());
      // Half of a stage from 0.6 to 1.0 gives 0.6 + 0.5 * 0.4 = 0.8, read below as 800.
      praca.Etap(0.6, 1.0);
      praca.Postep(1, 2);
      EXPECT_EQ(pasek->isVisible(), p.widoczny) << p.pokazPoMs;
      if (p.widoczny) {
        EXPECT_EQ(pasek->value(), 800);
      }
      okno.close();  // closing waits for the work
      // Qt reports children of a hidden window as not visible, so the later bar checks mean
      // something only while the dialog stays open.
      EXPECT_TRUE(okno.isVisible());
    }
    EXPECT_FALSE(praca.Trwa());
    EXPECT_TRUE(przycisk->isEnabled());
    EXPECT_FALSE(wylaczony->isEnabled());  // off before the work, off after it
    EXPECT_FALSE(pasek->isVisible());
    EXPECT_FALSE(opis->isVisible());
  }
}

}  // namespace
}  // namespace plat
