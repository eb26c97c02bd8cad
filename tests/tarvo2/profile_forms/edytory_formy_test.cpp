// The two additional-profile editors driven headless through their controls: switching
// profiles with a failing grid, deleting the profile asked about, adding, and the preview's
// pointing modes, point panel and zoom rectangle.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>

#include "common/platform/dialogs.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/profile/edytory_niwelet.h"
#include "tarvo2/profile/niweleta_obl.h"
#include "tarvo2/profile/niweleta_porty.h"
#include "tarvo2/profile/ui/edytory_niwelet_formy.h"

using namespace tarvo2;

namespace {

void Wpisz(plat::StringGrid* g, int r, int c, const char* tekst) {
  g->SetRow(r);
  g->SetCol(c);
  g->item(r, c)->setText(QString::fromUtf8(tekst));
}

void Klawisz(plat::StringGrid* g, Qt::Key k) {
  QKeyEvent e(QEvent::KeyRelease, k, Qt::NoModifier);
  QApplication::sendEvent(g, &e);
}

void Mysz(QWidget* w, QEvent::Type t, QPoint p, Qt::MouseButton b) {
  QMouseEvent e(t, QPointF(p), w->mapToGlobal(QPointF(p)), b,
                t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(b), Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

void Menu(QMenu* m, const char* tekst) {
  for (QAction* a : m->actions())
    if (a->text() == QString::fromUtf8(tekst)) {
      a->trigger();
      return;
    }
  FAIL() << tekst;
}

std::string S(const QString& s) { return s.toStdString(); }

class EdytoryFormyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetujStanNiwelety();
    NiweletyXY.clear();
    KasujCofke();
    PrzywrocDomyslnePorty();
    Porty().Komunikat = [this](const std::string& t) { komunikaty.push_back(t); };
    Porty().PytanieTakNie = [this](const std::string& q) {
      pytania.push_back(q);
      return true;
    };
    Porty().ProjektZmieniony = [this] { projektZmieniony = true; };
    PortyEdytorow().PytanieWprowadz = [this](const std::string&, std::string& t) {
      t = nazwa;
      return true;
    };
    plat::SetQuestionPort(&port);
  }
  void TearDown() override {
    plat::SetQuestionPort(nullptr);
    PrzywrocDomyslnePortyEdytorow();
    PrzywrocDomyslnePorty();
  }
  static void DodajXyro(const char* nazwa, const std::vector<std::array<double, 2>>& w) {
    NiweletaXYRO n;
    n.Nazwa = nazwa;
    n.Liczba = static_cast<int32_t>(w.size());
    for (size_t k = 0; k < w.size(); ++k) n.Wierzcholki[k] = {w[k][0], w[k][1], 0.0, ""};
    NiweletyXYRO.push_back(n);
  }
  plat::ScriptedQuestionPort port;
  std::vector<std::string> komunikaty, pytania;
  bool projektZmieniony = false;
  std::string nazwa = "Oś C";
};

TEST_F(EdytoryFormyTest, SwitchingWithAFailingGridKeepsItAndUsunDeletesTheProfileAskedAbout) {
  DodajXyro("Oś A", {{0, 100}, {100, 101}, {200, 100}});
  DodajXyro("Oś B", {{0, 90}, {50, 91}});
  TENiwNN f;
  f.Przygotuj();
  f.show();
  ASSERT_EQ(nrNN, 0);
  EXPECT_EQ(S(f.windowTitle()), "N1   Oś A");
  EXPECT_EQ(f.SG_Niw->Cells(2, 2), "100,00");
  Wpisz(f.SG_Niw, 2, 2, "x");
  Klawisz(f.SG_Niw, Qt::Key_A);
  f.I_NiwNEXT->click();
  // nothing typed is dropped: the same profile and grid, and the message
  EXPECT_EQ(nrNN, 0);
  EXPECT_EQ(f.SG_Niw->Cells(2, 2), "x");
  ASSERT_FALSE(port.Messages().empty());
  EXPECT_EQ(port.Messages().back(), " błędna  nr 0   Oś A  Błędny pik. pozycja 2");
  Wpisz(f.SG_Niw, 2, 2, "120");
  f.I_NiwNEXT->click();
  EXPECT_EQ(nrNN, 1);
  EXPECT_DOUBLE_EQ(NiweletyXYRO[0].Wierzcholki[1].Pik, 120.0);
  EXPECT_TRUE(projektZmieniony);
  EXPECT_EQ(S(f.windowTitle()), "N2   Oś B");
  EXPECT_EQ(S(f.CB_NazwaNN->currentText()), "Oś B");
  // "Usuń" asks about the current profile and deletes that one
  f.B_UsunNN->click();
  ASSERT_EQ(pytania.size(), 1u);
  EXPECT_EQ(pytania[0], "Potwierdź usunięcie niwelety :Oś B");
  ASSERT_EQ(NiweletyXYRO.size(), 1u);
  EXPECT_EQ(NiweletyXYRO[0].Nazwa, "Oś A");
  EXPECT_EQ(nrNN, 0);
  EXPECT_EQ(f.CB_NazwaNN->count(), 1);
  // "Nowa niw." makes the new profile current
  f.B_DodajNN->click();
  ASSERT_EQ(NiweletyXYRO.size(), 2u);
  EXPECT_EQ(nrNN, 1);
  EXPECT_EQ(S(f.windowTitle()), "N2   Oś C");
  EXPECT_EQ(S(f.Panel1->text()), "Dodano niweletę XYRO,nr N2 nazwa : Oś C");
  EXPECT_EQ(f.SG_Niw->Cells(2, 1), "");
  // "Wprowadź (wyjscie)" on a failing grid keeps the form open and stores nothing
  Wpisz(f.SG_Niw, 1, 2, "0");
  Wpisz(f.SG_Niw, 1, 3, "50");
  f.B_Wprowadz->click();
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(NiweletyXYRO[1].Liczba, 0);
  EXPECT_EQ(port.Messages().back(), "Definicja niwelety musi składać się z min. 2 punktów (pik+rzęd).");
  Wpisz(f.SG_Niw, 2, 2, "80");
  Wpisz(f.SG_Niw, 2, 3, "52");
  f.B_Wprowadz->click();
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(NiweletyXYRO[1].Liczba, 2);
}

TEST_F(EdytoryFormyTest, PointingAddsEditsAndDeletesXyPoints) {
  NiweletaXY n;
  n.Nazwa = "Rów";
  n.Liczba = 2;
  n.Punkty[0] = {0, 10};
  n.Punkty[1] = {40, 12};
  NiweletyXY.push_back(n);
  TENiwXY f;
  f.Przygotuj();
  f.show();
  f.resize(1300, 700);
  QApplication::processEvents();
  TPodgladEdytora& v = f.PodgladStan();
  v.UstawRozmiar(f.Podglad->width(), f.Podglad->height());
  v.PokazWszystko();
  f.Rysuj();
  // add mode: a click shows the panel with the point, "Wprowadź   -> " puts it in order
  Menu(f.MenuZoom, "Wskaż dodawanie punkt (panel)");
  Mysz(f.Podglad, QEvent::MouseButtonPress, QPoint(v.PikNaEkranX(20), v.RzednaNaEkranY(11)),
       Qt::LeftButton);
  ASSERT_TRUE(f.P_Klik->isVisible());
  EXPECT_NEAR(v.PanelPik, 20.0, 0.2);
  f.I_Next->click();  // the small step without Shift
  EXPECT_NEAR(v.PanelPik - v.PikZEkranu(v.PikNaEkranX(20)), 0.01, 1e-9);
  v.PanelPik = 20.0;
  v.PanelRze = 11.5;
  f.B_WprowadzKlik->click();
  EXPECT_EQ(f.SG_Niw->Cells(1, 2), "20,00");
  EXPECT_EQ(f.SG_Niw->Cells(2, 2), "11,50");
  ASSERT_EQ(NiweletaXYBiezaca.Liczba, 3);
  EXPECT_FALSE(f.Zsynchronizowana());
  EXPECT_TRUE(v.Dodawanie);  // stays on for the next point
  // delete mode: a click within a sheet unit of the point asks and deletes it
  Menu(f.MenuZoom, "Wskaż usuwanie punktu");
  Mysz(f.Podglad, QEvent::MouseButtonPress, QPoint(v.PikNaEkranX(20), v.RzednaNaEkranY(11.5)),
       Qt::LeftButton);
  ASSERT_EQ(pytania.size(), 1u);
  EXPECT_EQ(pytania[0], "Potwierdź usunięcie pik.=20,00  rze.=11,50?");
  EXPECT_EQ(NiweletaXYBiezaca.Liczba, 2);
  EXPECT_EQ(f.SG_Niw->Cells(1, 2), "40,00");
  EXPECT_FALSE(v.Usuwanie);
  // the list receives the profile only when it is stored
  EXPECT_EQ(NiweletyXY[0].Liczba, 2);
  EXPECT_DOUBLE_EQ(NiweletyXY[0].Punkty[1].Pik, 40.0);
}

TEST_F(EdytoryFormyTest, TheZoomRectangleAndPanThroughTheMouse) {
  TENiwXY f;
  NiweletyXY.push_back(NiweletaXY{});
  NiweletyXY.back().Nazwa = "Rów";
  f.Przygotuj();
  f.show();
  QApplication::processEvents();
  TPodgladEdytora& v = f.PodgladStan();
  v.UstawRozmiar(f.Podglad->width(), f.Podglad->height());
  const double x0 = v.ArkuszX(100), x1 = v.ArkuszX(300);
  Menu(f.MenuZoom, "Okno");
  Mysz(f.Podglad, QEvent::MouseButtonPress, QPoint(100, 100), Qt::LeftButton);
  Mysz(f.Podglad, QEvent::MouseMove, QPoint(200, 120), Qt::NoButton);
  EXPECT_FALSE(f.Podglad->OverlayCanvas().Empty());  // the rubber band
  Mysz(f.Podglad, QEvent::MouseButtonRelease, QPoint(300, 120), Qt::LeftButton);
  EXPECT_FALSE(v.TrybOkno);
  EXPECT_NEAR(v.SrodekX, (x0 + x1) / 2, 1e-6);
  EXPECT_NEAR(v.ArkuszX(0), x0, 1e-3);
  // a middle-button drag pans by the pointer's way
  const double sx = v.SrodekX, sy = v.SrodekY;
  Mysz(f.Podglad, QEvent::MouseButtonPress, QPoint(200, 200), Qt::MiddleButton);
  Mysz(f.Podglad, QEvent::MouseButtonRelease, QPoint(150, 230), Qt::MiddleButton);
  EXPECT_NEAR(v.SrodekX, sx + 50 * v.Zoom / 1000, 1e-9);
  EXPECT_NEAR(v.SrodekY, sy + 30 * v.Zoom / 1000, 1e-9);
  EXPECT_FALSE(v.TrybPrzesun);
}

}  // namespace
