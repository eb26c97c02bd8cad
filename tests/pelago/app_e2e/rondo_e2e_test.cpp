// Circular roundabouts reached as a user reaches them: DRON and a click on the drawing area,
// "Wprowadź" in the form, the plan DXF, ERON and a double click opening the form, URON(n).
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "common/platform/dialogs.h"
#include "pelago/app/formularze.h"
#include "pelago/app/rondo_polaczenia.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/surfaces/rondo_kolowe.h"
#include "pelago/surfaces/ui/gen_rondo_form.h"

namespace fs = std::filesystem;

namespace pelago::app {
namespace {

TEST(RondoSlowami, PlacedByAClickStoredDrawnEditedAndDeleted) {
  std::random_device rd;
  const fs::path folder = fs::temp_directory_path() / ("pelago_rondo_" + std::to_string(rd()));
  fs::create_directories(folder / "Dane");
  fs::create_directories(folder / "Pokaz");
  std::error_code ec;
  fs::copy_file(fs::path(DROGI_DANE) / "Litery.Lzs", folder / "Dane/Litery.Lzs", ec);
  plat::ScriptedQuestionPort port;
  plat::QuestionPortGuard guard(port);
  auto* form1 = new TForm1(folder.string() + "/");
  UtworzFormularze(form1);
  form1->resize(1000, 700);
  form1->show();
  QApplication::processEvents();
  ZmienneProg.NowyModel();
  auto wpisz = [&](const char* t) {
    form1->E_Polecenie->setText(QString::fromUtf8(t));
    QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(form1->E_Polecenie, &k);
    return form1->RE_Polecenia->toPlainText().split(QLatin1Char('\n')).front().toStdString();
  };
  TfGenRondo* forma = OknoRonda();
  ASSERT_NE(forma, nullptr);
  EXPECT_TRUE(form1->Akcja("m_dron")->isEnabled());

  // DRON, then a click gives the centre; the form opens modally and "Wprowadź" stores it
  EXPECT_EQ(wpisz("DRON"), "Dodaj rondo.");
  const double x = EkranNaX(400), y = EkranNaY(300);
  bool otwarta = false;
  QTimer::singleShot(0, [&] {
    otwarta = forma->isVisible();
    forma->Wprowadz->click();
  });
  form1->OperacjaKlik(plat::MouseButton::Left, {}, 400, 300);
  EXPECT_TRUE(otwarta);
  ASSERT_EQ(ListaRond.Ilosc, 1);
  EXPECT_NEAR(ListaRond[0].SrodekX, x, 1e-6);
  EXPECT_NEAR(ListaRond[0].SrodekY, y, 1e-6);
  EXPECT_NEAR(ListaRond[0].OsPierscien[0].X, x + 12.0, 1e-4);  // stored computed

  // the plan DXF holds its three layers (the levels with their labels)
  ListaRond[0].Rzedne[0] = {100.0, 45.0};
  const std::string m = wpisz("EKSP");
  ASSERT_EQ(m.rfind("Eksport przekroje do : ", 0), 0u) << m;
  const std::string plik = m.substr(std::string("Eksport przekroje do : ").size());
  std::ifstream f(plik);
  std::stringstream s;
  s << f.rdbuf();
  for (const char* w : {"NMT_PROJ_Rondo_Osie", "NMT_PROJ_Rondo_Kraw", "NMT_PROJ_Rondo_Rzedne", "1. Z=100,00"})
    EXPECT_NE(s.str().find(w), std::string::npos) << w;

  // ERON with one roundabout opens it at once
  QTimer::singleShot(0, [&] {
    otwarta = forma->isVisible() && forma->l_nr->text() == "0";
    forma->reject();
  });
  EXPECT_EQ(wpisz("ERON"), "Edycja rondo nr 1");
  EXPECT_TRUE(otwarta);

  // a double click on the middle circle opens it too
  otwarta = false;
  QTimer::singleShot(0, [&] {
    otwarta = forma->isVisible();
    forma->reject();
  });
  form1->EdycjaDwuklik(EkranX(x + 10.5), EkranY(y));
  EXPECT_TRUE(otwarta);

  // with two roundabouts ERON waits for a pick: a click on the second one's middle circle
  TRondo drugie = ListaRond[0];
  drugie.SrodekX += 60.0;
  GenRondo.ObliczRondo(drugie, drugie);
  ListaRond.Dodaj(drugie);
  EXPECT_EQ(wpisz("ERON"), "Edycja Rondo wskazanie.");
  otwarta = false;
  QTimer::singleShot(0, [&] {
    otwarta = forma->isVisible() && forma->l_nr->text() == "1";
    forma->reject();
  });
  form1->OperacjaKlik(plat::MouseButton::Left, {}, EkranX(x + 60.0 - 10.5), EkranY(y));
  EXPECT_TRUE(otwarta);
  // URON with two: the pick deletes the one clicked, after the question
  EXPECT_EQ(wpisz("URON"), "Edycja Rondo wskazanie.");
  port.AnswerYes();
  form1->OperacjaKlik(plat::MouseButton::Left, {}, EkranX(x + 60.0 + 10.5), EkranY(y));
  ASSERT_EQ(ListaRond.Ilosc, 1);
  EXPECT_NEAR(ListaRond[0].SrodekX, x, 1e-6);

  // URON(1) asks, then deletes
  port.AnswerYes();
  EXPECT_EQ(wpisz("URON(1)"), "Usunięto rondo nr 1");
  EXPECT_EQ(ListaRond.Ilosc, 0);
  ASSERT_FALSE(port.Asked().empty());
  EXPECT_EQ(port.Asked().back().text, "Potwierdz usuwanie ronda nr 1");
  delete form1;
  ZmienneProg.NowyModel();
  fs::remove_all(folder, ec);
}

}  // namespace
}  // namespace pelago::app
