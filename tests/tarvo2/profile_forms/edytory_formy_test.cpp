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

// A key pressed and released in the grid (the grid hears a release only after its press).
void Klawisz(plat::StringGrid* g, Qt::Key k) {
  QKeyEvent p(QEvent::KeyPress, k, Qt::NoModifier);
  QApplication::sendEvent(g, &p);
  QKeyEvent e(QEvent::KeyRelease, k, Qt::NoModifier);
  QApplication::sendEvent(g, &e);
}

void Mysz(QWidget* w, QEvent::Type t, QPoint p, Qt::MouseButton b) {
  QMouseEvent e(t, QPointF(p), w->mapToGlobal(QPointF(p)), b,
                t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(b), Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

void Ruch(QWidget* w, QPoint p, Qt::KeyboardModifiers m) {
  QMouseEvent e(QEvent::MouseMove, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::NoButton, m);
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

// Shift over the XY editor's preview: the readout column 30 pixels right of the pointer, the
// chainage and the profile's level to two decimals, the terrain and the main grade line to
// three, each line only where its line has a level there, and the red cross at the profile.
TEST_F(EdytoryFormyTest, TheShiftReadoutOfTheXyPreviewWritesItsFourLines) {
  NiweletaXY n;
  n.Nazwa = "Rów";
  n.Liczba = 3;
  n.Punkty[0] = {1200, 150.40};
  n.Punkty[1] = {1300, 151.90};
  n.Punkty[2] = {1450, 151.00};
  NiweletyXY.push_back(n);
  // main grade line 1100 .. 1500, straight from 150.2 to 154.2 (1 %)
  WierszeNiwelety = {{"1100,00", "150,20", "", "0"}, {"1500,00", "154,20", "", "0"}};
  ZakresNiweletyGlownej();
  ObliczNiweleteGlowna();
  ASSERT_TRUE(wlNiw.Poprawna);
  // the terrain line from 1150 to 1350, 149 to 153 (2 %), which the editor copies
  PunktyTerenuN = {{1150, 149.0}, {1350, 153.0}};
  TENiwXY f;
  f.Przygotuj();
  f.show();
  f.resize(1300, 700);
  QApplication::processEvents();
  ASSERT_EQ(TerenEdytora.size(), 2u);
  TPodgladEdytora& v = f.PodgladStan();
  v.UstawRozmiar(f.Podglad->width(), f.Podglad->height());
  v.PokazWszystko();
  v.Zoom = 10.0;  // 0.01 sheet unit, 5 cm of chainage a pixel
  f.Rysuj();
  struct Przypadek {
    double pik;  // pointer over this chainage
    std::vector<std::string> teksty;
    std::vector<int32_t> dy;  // each text's y less the pointer's
  };
  // at 1250: profile 150.40 + 50 * 0.015 = 151.15, terrain 149 + 100 * 0.02 = 151.0,
  // grade line 150.2 + 150 * 0.01 = 151.7; at 1400 the terrain ends; at 1160 the profile has not begun
  const std::vector<Przypadek> przypadki = {
      {1250.0, {"Pik. = 1250,00", "NIW.   rze. = 151,15", "Ter.   rze. = 151,000", "GNiw.  rze. = 151,700"},
       {-50, -30, -15, 0}},
      {1400.0, {"Pik. = 1400,00", "NIW.   rze. = 151,30", "GNiw.  rze. = 153,200"}, {-50, -30, 0}},
      {1160.0, {"Pik. = 1160,00", "Ter.   rze. = 149,200", "GNiw.  rze. = 150,800"}, {-50, -15, 0}},
  };
  const int32_t x = 400, y = 200;
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.pik);
    // the view moved so that the pointer's pixel stands for the chainage of the case
    v.SrodekX = v.PodgladX(c.pik) - (x - v.Szer / 2.0) * v.Zoom / 1000.0;
    const double k = v.PikZEkranu(x);
    ASSERT_NEAR(k, c.pik, 1e-6);
    Ruch(f.Podglad, QPoint(x, y), Qt::ShiftModifier);
    const plat::Overlay& o = f.Podglad->OverlayCanvas();
    const auto teksty = o.CallsOf(plat::CallKind::TextOut);
    ASSERT_EQ(teksty.size(), c.teksty.size());
    for (size_t k = 0; k < teksty.size(); ++k) {
      EXPECT_EQ(teksty[k].text, c.teksty[k]);
      EXPECT_EQ(teksty[k].points[0].x, x + 30);
      EXPECT_EQ(teksty[k].points[0].y, y + c.dy[k]);
      EXPECT_EQ(teksty[k].brush.style, plat::BrushStyle::Solid);
      EXPECT_EQ(teksty[k].brush.color, plat::RGB(255, 255, 0));
    }
    // the red cross: 2 m of level up and down, 3 m of chainage each way, at the profile's level
    const bool naProfilu = c.pik >= 1200.0;
    const auto linie = o.CallsOf(plat::CallKind::LineTo);
    ASSERT_EQ(linie.size(), naProfilu ? 2u : 0u);
    if (naProfilu) {
      const double L = k < 1300 ? 150.40 + (k - 1200) * 0.015 : 151.90 - (k - 1300) * 0.006;
      const auto& pion = linie[0].points;
      const int32_t px = v.PikNaEkranX(k);
      EXPECT_NEAR(px, x, 1);
      EXPECT_EQ(pion[0], (plat::Point{px, v.RzednaNaEkranY(L - 2)}));
      EXPECT_EQ(pion[1], (plat::Point{px, v.RzednaNaEkranY(L + 2)}));
      // 3 m of chainage are 60 pixels at this zoom
      const auto& poziom = linie[1].points;
      EXPECT_NEAR(poziom[0].x, x - 60, 1);
      EXPECT_NEAR(poziom[1].x, x + 60, 1);
      EXPECT_EQ(poziom[0].y, v.RzednaNaEkranY(L));
      EXPECT_EQ(poziom[1].y, v.RzednaNaEkranY(L));
      EXPECT_EQ(linie[0].pen.color, plat::RGB(255, 0, 0));
    }
  }
  // without Shift the readout goes and only the status bar follows the pointer
  // and the status bar reads the pointer in the same way with Shift as without
  Ruch(f.Podglad, QPoint(x, y), Qt::ShiftModifier);
  const std::string zShiftem = S(f.Panel0->text());
  Ruch(f.Podglad, QPoint(x, y), Qt::NoModifier);
  EXPECT_EQ(S(f.Panel0->text()), zShiftem);
  EXPECT_EQ(zShiftem.rfind("Pik=1160,00 Rze=", 0), 0u) << zShiftem;
}

}  // namespace
