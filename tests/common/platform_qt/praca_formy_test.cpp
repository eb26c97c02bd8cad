// The long work of a form and the pane set from its lines.
#include "common/platform/qt/praca_formy.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>

namespace plat {
namespace {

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
  for (const P& p : {P{3600000, false}, P{0, true}}) {
    praca.PokazPoMs = p.pokazPoMs;
    {
      const TPracaFormy::Praca a(praca);
      ASSERT_TRUE(a.Rozpoczeta());
      EXPECT_TRUE(praca.Trwa());
      EXPECT_FALSE(przycisk->isEnabled());
      const TPracaFormy::Praca b(praca);  // a second click while the first runs
      EXPECT_FALSE(b.Rozpoczeta());
      praca.Etap(0.6, 1.0);
      praca.Postep(1, 2);
      EXPECT_EQ(pasek->isVisible(), p.widoczny) << p.pokazPoMs;
      if (p.widoczny) {
        EXPECT_EQ(pasek->value(), 800);
      }
      okno.close();  // closing waits for the work
      EXPECT_TRUE(okno.isVisible());
    }
    EXPECT_FALSE(praca.Trwa());
    EXPECT_TRUE(przycisk->isEnabled());
    EXPECT_FALSE(wylaczony->isEnabled());  // off before the work, off after it
    EXPECT_FALSE(pasek->isVisible());
    EXPECT_FALSE(opis->isVisible());
  }
}

TEST(PracaFormy, APaneTakesItsLinesAsOneTextShortOrInParts) {
  for (const size_t n : {size_t{0}, size_t{3}, size_t{45001}}) {
    QPlainTextEdit pole;
    pole.setPlainText("stary tekst");
    std::vector<std::string> linie;
    for (size_t i = 0; i < n; ++i) linie.push_back(i % 7 ? "LINIA (Łąki) X1= " + std::to_string(i) : "");
    std::vector<size_t> raporty;
    UstawLinie(&pole, linie, [&](size_t z, size_t w) {
      EXPECT_EQ(w, n);
      raporty.push_back(z);
    });
    std::string razem;
    for (size_t i = 0; i < n; ++i) razem += (i ? "\n" : "") + linie[i];
    EXPECT_EQ(pole.toPlainText().toStdString(), razem) << n;
    EXPECT_EQ(pole.document()->blockCount(), static_cast<int>(std::max<size_t>(n, 1)));
    const std::vector<size_t> czesci = n > 20000 ? std::vector<size_t>{20000, 40000, 45001} : std::vector<size_t>{};
    EXPECT_EQ(raporty, czesci) << n;
  }
}

}  // namespace
}  // namespace plat
