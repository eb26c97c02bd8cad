// The route table form and the plan options dialog driven headless through their controls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QAction>
#include <QCheckBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QLabel>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidgetItem>
#include <string>
#include <vector>

#include "common/platform/dialogs.h"
#include "common/platform/qt/paint_box.h"
#include "common/platform/qt/string_grid.h"
#include "tarvo2/core/dxf_warstwy.h"
#include "tarvo2/core/plan_stan.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/route/plan_ekran.h"
#include "tarvo2/route/plan_rysuj.h"
#include "tarvo2/route/ui/opcje_forma.h"
#include "tarvo2/route/ui/plan_strona.h"
#include "tarvo2/route/ui/trasa_forma.h"

namespace tarvo2 {
namespace {

class Formy : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyProjekt();
    DomyslneWarstwyDXF_TT();
    PolaczeniaPlanu = {};
    PolaczeniaTabeliTrasy = {};
    WarstwyPlanu = {};
    box.resize(400, 300);
    PodlaczPlan(box);
    UstawWidokPoczatkowyT(400, 300);
  }
  void TearDown() override {
    PolaczeniaPlanu = {};
    PlotnoT = nullptr;
    PlotnoEkranuT = nullptr;
  }
  // Types a text into a cell as the user does (the cell's item changes).
  static void Wpisz(plat::StringGrid* g, int kol, int wiersz, const char* tekst) {
    g->SetCol(kol);
    g->SetRow(wiersz);
    g->item(wiersz, kol)->setText(QString::fromUtf8(tekst));
  }
  plat::PaintBox box;
  plat::ScriptedQuestionPort pytania;
  plat::QuestionPortGuard straz{pytania};
};

TEST_F(Formy, ThreeVerticesTypedAndAppliedGiveAComputedRouteOnThePlan) {
  TfTrasa f;
  f.show();
  ASSERT_EQ(f.SG_Wsp->RowCount(), 201);
  ASSERT_EQ(f.SG_Wsp->ColCount(), 10);
  EXPECT_EQ(f.SG_Wsp->Cells(3, 0), "    Y");
  Wpisz(f.SG_Wsp, 2, 1, "5000");
  Wpisz(f.SG_Wsp, 3, 1, "3000");
  Wpisz(f.SG_Wsp, 2, 2, "5000");
  Wpisz(f.SG_Wsp, 3, 2, "3300");
  Wpisz(f.SG_Wsp, 4, 2, "150");
  Wpisz(f.SG_Wsp, 5, 2, "80");
  Wpisz(f.SG_Wsp, 6, 2, "80");
  Wpisz(f.SG_Wsp, 2, 3, "5300");
  Wpisz(f.SG_Wsp, 3, 3, "3300");
  EXPECT_EQ(f.SG_Wsp->Cells(0, 1), "*");
  f.B_Przerys->click();
  EXPECT_TRUE(pytania.Messages().empty());
  ASSERT_EQ(ZalomyDane.size(), 3u);
  EXPECT_DOUBLE_EQ(ZalomyDane[1].WspY, 3300);
  EXPECT_FLOAT_EQ(ZalomyDane[1].A1, 80);
  EXPECT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
  ASSERT_EQ(ZalomyTrasy.size(), 3u);
  EXPECT_EQ(ZalomyTrasy[1].JestKlotoida, 1);
  EXPECT_EQ(f.SG_Wsp->Cells(0, 3), "3");
  EXPECT_EQ(f.SG_Wsp->Cells(4, 2), "150,00");
  // the plan was redrawn into the paint box's bitmap: not the light grey of the cleared plan
  // everywhere, since the route lies inside the view after centring on it
  SrodekEkranuXT = (ZalomyTrasy[0].x + ZalomyTrasy[2].x) / 2;
  SrodekEkranuYT = (ZalomyTrasy[0].y + ZalomyTrasy[2].y) / 2;
  SkalaEkranuT = 1000;
  PrzerysujPlan();
  const plat::Bitmap b = box.BitmapCanvas().ToBitmap();
  ASSERT_EQ(b.Width(), 400);
  int kolorowe = 0;
  for (plat::TColor c : b.Pixels())
    if (c == kTrasa.kKlotki || c == kTrasa.kLuki) ++kolorowe;
  EXPECT_GT(kolorowe, 20);
}

// Three vertices typed in the grid: the route they make, with radius R at the middle one.
void TrzyZalomy(plat::StringGrid* g, const char* R,
                void (*wpisz)(plat::StringGrid*, int, int, const char*)) {
  wpisz(g, 2, 1, "5000");
  wpisz(g, 3, 1, "3000");
  wpisz(g, 2, 2, "5000");
  wpisz(g, 3, 2, "3300");
  wpisz(g, 4, 2, R);
  wpisz(g, 2, 3, "5300");
  wpisz(g, 3, 3, "3300");
}

// "Oblicz A dla załomu" on rows typed but not yet stored: the table is stored and the route
// computed first, as "Przerys" does (Pelago's form refuses until the route is computed).
TEST_F(Formy, CriteriaPanelStoresAndComputesTheTypedRowsFirst) {
  TfTrasa f;
  f.show();
  TrzyZalomy(f.SG_Wsp, "150", &Wpisz);
  const QString zakres = f.AminAmax->text();
  f.SG_Wsp->SetRow(2);
  f.ObliczKlotkiA->click();
  EXPECT_TRUE(pytania.Messages().empty());
  ASSERT_EQ(ZalomyDane.size(), 3u);
  EXPECT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
  // aesthetics: R / 3 with two decimals
  EXPECT_EQ(f.KlotkaW[2]->text().toStdString(), "49,50");
  EXPECT_NE(f.AminAmax->text(), zakres);
  EXPECT_NE(f.AminAmax->text().indexOf("<A<"), -1);
}

// "Przerys" on a route that cannot be laid (the arc is longer than its straights): the route's
// messages are shown before the plan is redrawn (Pelago redraws first), then the main window's
// commands are set. Closing with a bad cell asks and redraws the plan whatever the answer.
TEST_F(Formy, PrzerysShowsTheRouteMessagesBeforeTheRedrawAndABadCloseRedraws) {
  std::vector<std::string> dziennik;
  PolaczeniaTabeliTrasy.PrzerysujPlan = [&dziennik] { dziennik.push_back("przerysuj"); };
  PolaczeniaTabeliTrasy.PokazBledyTrasy = [&dziennik] { dziennik.push_back("bledy"); };
  PolaczeniaTabeliTrasy.UstawDostepnosc = [&dziennik] { dziennik.push_back("dostepnosc"); };
  TfTrasa f;
  f.show();
  TrzyZalomy(f.SG_Wsp, "100000", &Wpisz);
  f.B_Przerys->click();
  ASSERT_EQ(ZalomyDane.size(), 3u);
  ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 0);
  EXPECT_EQ(dziennik, (std::vector<std::string>{"bledy", "przerysuj", "dostepnosc"}));
  dziennik.clear();
  Wpisz(f.SG_Wsp, 4, 2, "x");
  pytania.AnswerNo();
  f.B_Zamknij->click();
  ASSERT_FALSE(pytania.Asked().empty());
  EXPECT_EQ(pytania.Asked().back().text,
            "Dane niwelety błędne. Wyjście z pominięciem wprowadzonych zmian?");
  EXPECT_EQ(dziennik, std::vector<std::string>{"przerysuj"});
  EXPECT_TRUE(f.isVisible());
  PolaczeniaTabeliTrasy = {};
}

TEST_F(Formy, BadCellShowsTheLastMessageAndPopupCommandsWork) {
  TfTrasa f;
  f.show();
  Wpisz(f.SG_Wsp, 2, 1, "10");
  Wpisz(f.SG_Wsp, 3, 1, "2x");
  f.B_Przerys->click();
  EXPECT_EQ(pytania.Messages(), (std::vector<std::string>{"Błędna wsp. Y, pozycja 1!"}));
  EXPECT_TRUE(ZalomyDane.empty());
  f.ZamieXY1->trigger();
  EXPECT_EQ(f.SG_Wsp->Cells(2, 1), "2x");
  EXPECT_EQ(f.SG_Wsp->Cells(3, 1), "10");
  f.PytanieWprowadz = [](const std::string& pytanie, std::string& prefiks, std::string& od) {
    EXPECT_EQ(pytanie, "Wprowadz ...");
    prefiks = "P";
    od = "7";
    return true;
  };
  f.Wstawnropisyzprefiksem1->trigger();
  EXPECT_EQ(f.SG_Wsp->Cells(1, 1), "P7");
  f.SG_Wsp->SetRow(1);
  f.UsunWierszTrasa->trigger();  // a new row: the grid moves up
  EXPECT_EQ(f.SG_Wsp->Cells(2, 1), "");
}

TEST_F(Formy, EnterChecksTheTableOnceAndTheEnterThatClosedTheMessageDoesNot) {
  TfTrasa f;
  f.show();
  Wpisz(f.SG_Wsp, 2, 1, "10");  // Y of the row still missing
  auto klawisz = [&f](QEvent::Type t) {
    QKeyEvent e(t, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(f.SG_Wsp, &e);
  };
  klawisz(QEvent::KeyPress);
  klawisz(QEvent::KeyRelease);
  ASSERT_FALSE(pytania.Messages().empty());
  EXPECT_EQ(pytania.Messages().back(), "Błędna wsp. Y, pozycja 1!");
  // the message box took the press of the Enter that closed it; only its release reaches the grid
  const size_t przed = pytania.Messages().size();
  klawisz(QEvent::KeyRelease);
  EXPECT_EQ(pytania.Messages().size(), przed);
}

// Leaving the route table's grid for another control stores a valid table, silently keeps an
// invalid one unstored.
TEST_F(Formy, LeavingTheGridStoresAValidTable) {
  TfTrasa f;
  f.show();
  QApplication::setActiveWindow(&f);
  QCoreApplication::processEvents();
  f.SG_Wsp->setFocus();
  QCoreApplication::processEvents();
  Wpisz(f.SG_Wsp, 2, 1, "5000");
  Wpisz(f.SG_Wsp, 3, 1, "3000");
  Wpisz(f.SG_Wsp, 2, 2, "5100");
  Wpisz(f.SG_Wsp, 3, 2, "3200");
  EXPECT_TRUE(ZalomyDane.empty());
  f.E_PikPocz->setFocus();
  QCoreApplication::processEvents();
  ASSERT_EQ(ZalomyDane.size(), 2u);
  EXPECT_DOUBLE_EQ(ZalomyDane[1].WspX, 5100);
  EXPECT_DOUBLE_EQ(ZalomyDane[1].WspY, 3200);
  f.SG_Wsp->setFocus();
  QCoreApplication::processEvents();
  Wpisz(f.SG_Wsp, 2, 3, "5200");
  Wpisz(f.SG_Wsp, 3, 3, "3x");
  f.B_Przerys->setFocus();
  QCoreApplication::processEvents();
  EXPECT_EQ(ZalomyDane.size(), 2u);
  EXPECT_TRUE(pytania.Messages().empty());
  EXPECT_EQ(f.SG_Wsp->Cells(3, 3), "3x");
}

TEST_F(Formy, DefaultsAndCriteriaBoxes) {
  TfTrasa f;
  f.show();
  EXPECT_FALSE(f.CB_W[0]->isEnabled());
  EXPECT_TRUE(f.CB_W[0]->isChecked());
  f.CB_W[4]->click();
  EXPECT_EQ(DaneUstawieniaTrasy.W5, 1);
  f.E_PikPocz->setText("123,5");
  f.B_Przerys->click();
  EXPECT_FLOAT_EQ(DaneUstawieniaTrasy.PikPoczatkowy, 123.5f);
  EXPECT_EQ(f.E_PikPocz->text().toStdString(), "123,50");
  f.UstawRozmiarCzcionki(10);
  EXPECT_EQ(f.SG_Wsp->ColWidths(2), 108);
}

TEST_F(Formy, NewFormShowsTheDefaultDesignParametersAndKeepsThem) {
  TfTrasa f;
  f.show();
  EXPECT_EQ(f.VP_predkosc->currentText().toStdString(), "50");
  EXPECT_EQ(f.param_k->currentText().toStdString(), "0,5");
  EXPECT_EQ(f.delta_p->currentText().toStdString(), "0,009");
  EXPECT_EQ(f.param_b->currentText().toStdString(), "3,00");
  EXPECT_EQ(f.Param_i->text().toStdString(), "0,05");
  EXPECT_EQ(f.Odsun_Hmin->currentText().toStdString(), "0,5");
  EXPECT_EQ(f.Odsun_Hmax->currentText().toStdString(), "2,5");
  // Applying the table must not replace the design parameters by the lists' first items.
  f.B_Przerys->click();
  ASSERT_FALSE(TabPdk.empty());
  EXPECT_FLOAT_EQ(TabPdk[0].Vp, 50.0f);
  EXPECT_FLOAT_EQ(TabPdk[0].Hmax, 2.5f);
  EXPECT_FLOAT_EQ(TabPdk[0].Hmin, 0.5f);
  EXPECT_FLOAT_EQ(TabPdk[0].ParamB, 3.0f);
}

TEST_F(Formy, OptionsDialogAppliesItsRules) {
  TOpcjeT d;
  d.show();
  auto* h = qobject_cast<QLineEdit*>(d.Kontrolka("CB_kTrasa_h_wsp"));
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->text().toStdString(), "0,40");
  h->setText("0.05");
  auto* odst = qobject_cast<QLineEdit*>(d.Kontrolka("CB_kTrasa_OdsPik"));
  d.B_Przerys->click();
  EXPECT_FLOAT_EQ(kTrasa.h_wsp, 0.1f);
  d.WypelnijKontrolki();
  EXPECT_EQ(h->text().toStdString(), "0,10");
  qobject_cast<QPushButton*>(d.findChild<QPushButton*>("B_PowiekszPik"))->click();
  EXPECT_EQ(odst->text().toStdString(), "10,50");
  EXPECT_FLOAT_EQ(kTrasa.OdsPik, 10.5f);
  auto* kraw = qobject_cast<QCheckBox*>(d.Kontrolka("CB_rKraw"));
  kraw->click();
  EXPECT_TRUE(kTrasa.rKraw);
  pytania.AnswerColor(plat::RGB(1, 2, 3));
  d.KliknijKsztalt("S_kLuki");
  EXPECT_EQ(kTrasa.kLuki, plat::RGB(0, 0, 255));  // taken at the next apply
  d.ZapiszOpcje();
  EXPECT_EQ(kTrasa.kLuki, plat::RGB(1, 2, 3));
  d.B_KoloryDomyslne->click();
  d.ZapiszOpcje();
  EXPECT_EQ(kTrasa.kLuki, plat::RGB(0, 0, 255));
  d.E_hmin->setText("");
  d.E_hmax->setText("");
  d.close();
  EXPECT_FALSE(d.isVisible());
}

// Every colour swatch of the plan options shows its colour as the page that holds it paints
// it, also after a colour is chosen for it.
TEST_F(Formy, OptionsDialogSwatchesShowTheirColours) {
  TOpcjeT d;
  d.show();
  auto namalowany = [&d](QPushButton* b) {
    for (int i = 0; i < d.PC_Opcje->count(); ++i)
      if (d.PC_Opcje->widget(i)->isAncestorOf(b)) d.PC_Opcje->setCurrentIndex(i);
    QApplication::processEvents();
    const QImage obraz = b->parentWidget()->grab().toImage();
    const QColor c = obraz.pixelColor(b->mapToParent(QPoint(b->width() / 2, b->height() / 2)));
    return plat::RGB(static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()),
                     static_cast<uint8_t>(c.blue()));
  };
  int probki = 0;
  for (QPushButton* b : d.findChildren<QPushButton*>()) {
    if (!b->isFlat() || !b->isVisibleTo(&d)) continue;
    const std::string n = b->objectName().toStdString();
    ++probki;
    EXPECT_EQ(namalowany(b), d.KolorKsztaltu(n)) << n;
  }
  EXPECT_GE(probki, 10);
  pytania.AnswerColor(plat::RGB(1, 2, 3));
  d.KliknijKsztalt("S_kLuki");
  auto* luki = qobject_cast<QPushButton*>(d.Kontrolka("S_kLuki"));
  ASSERT_NE(luki, nullptr);
  EXPECT_EQ(namalowany(luki), plat::RGB(1, 2, 3));
  d.close();
}

TEST_F(Formy, RouteTableFormFitsA1600x1000ScreenWithEveryHeadingWhole) {
  TfTrasa f;
  f.show();
  QApplication::processEvents();
  EXPECT_LE(f.frameGeometry().height(), 1000);
  EXPECT_LE(f.frameGeometry().width(), 1600);
  EXPECT_LE(f.minimumSizeHint().height(), 1000);
  EXPECT_LE(f.minimumSizeHint().width(), 1600);
  // the default design parameters under their own captions, each caption shown whole
  const std::pair<QWidget*, const char*> podpisy[] = {
      {f.VP_predkosc, "Pręd. proj ...."}, {f.param_k, "k ="},       {f.delta_p, "p = "},
      {f.param_b, "b ="},                  {f.Param_i, "i = "},      {f.Odsun_Hmin, "Hmin"},
      {f.Odsun_Hmax, "Hmax"}};
  for (const auto& [pole, podpis] : podpisy) {
    auto* uklad = qobject_cast<QFormLayout*>(pole->parentWidget()->layout());
    ASSERT_NE(uklad, nullptr) << podpis;
    auto* etykieta = qobject_cast<QLabel*>(uklad->labelForField(pole));
    ASSERT_NE(etykieta, nullptr) << podpis;
    EXPECT_EQ(etykieta->text().toStdString(), podpis);
    EXPECT_GE(etykieta->width(), etykieta->fontMetrics().horizontalAdvance(etykieta->text()))
        << podpis;
  }
  // the headings with their leading spaces, a few pixels of cell margin on either side, at the
  // form's own font and at the larger ones the program settings may choose
  for (int rozmiar : {10, 18}) {
    f.UstawRozmiarCzcionki(rozmiar);
    QApplication::processEvents();
    const QFontMetrics fm(f.SG_Wsp->font());
    for (int k = 0; k < f.SG_Wsp->columnCount(); ++k) {
      const QString naglowek = QString::fromStdString(f.SG_Wsp->Cells(k, 0));
      EXPECT_GE(f.SG_Wsp->horizontalHeader()->sectionSize(k), fm.horizontalAdvance(naglowek) + 6)
          << rozmiar << " px: " << naglowek.toStdString();
    }
  }
}

TEST_F(Formy, VertexAppliedInItsDialogIsShownInTheRowAtOnce) {
  TfTrasa f;
  f.show();
  Wpisz(f.SG_Wsp, 2, 1, "5000");
  Wpisz(f.SG_Wsp, 3, 1, "3000");
  Wpisz(f.SG_Wsp, 2, 2, "5000");
  Wpisz(f.SG_Wsp, 3, 2, "3300");
  Wpisz(f.SG_Wsp, 4, 2, "150");
  Wpisz(f.SG_Wsp, 2, 3, "5300");
  Wpisz(f.SG_Wsp, 3, 3, "3300");
  f.B_Przerys->click();
  ASSERT_EQ(ZalomyDane.size(), 3u);
  ASSERT_EQ(f.SG_Wsp->Cells(4, 2), "150,00");
  // the vertex dialog applied: the radius of the vertex it was opened for changed
  int otwarty = -1;
  PolaczeniaTabeliTrasy.PokazZalom = [&](int32_t i) {
    otwarty = i;
    ZalomyDane[static_cast<size_t>(i)].R = 240;
  };
  f.SG_Wsp->SetCol(4);
  f.SG_Wsp->SetRow(2);
  const QPointF p = f.SG_Wsp->visualRect(f.SG_Wsp->model()->index(2, 4)).center();
  const QPointF g = f.SG_Wsp->viewport()->mapToGlobal(p);
  for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                         QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
    const Qt::MouseButtons wcisniete =
        t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent e(t, p, g, Qt::LeftButton, wcisniete, Qt::NoModifier);
    QApplication::sendEvent(f.SG_Wsp->viewport(), &e);
  }
  EXPECT_EQ(otwarty, 1);
  EXPECT_EQ(f.SG_Wsp->Cells(4, 2), "240,00");
  // storing the table again keeps what the dialog applied
  f.B_Przerys->click();
  EXPECT_DOUBLE_EQ(ZalomyDane[1].R, 240);
  EXPECT_EQ(f.SG_Wsp->Cells(4, 2), "240,00");
  PolaczeniaTabeliTrasy.PokazZalom = nullptr;
}

}  // namespace
}  // namespace tarvo2
