// The cross-section display options: the number conversions as a table, and the dialog driven
// through its controls (apply on close, fallbacks and limits, scales, table rows, size steps,
// the spacing scroll bar, colours).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <map>

#include "../sections_view/wspolne.h"
#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "tarvo2/sections/opcje_pp.h"
#include "tarvo2/sections/ui/opcje_pp_forma.h"

namespace tarvo2::test {
namespace {

TEST(OpcjePP, NumberConversions) {
  txt::SetDecimalSeparator(',');
  struct Przypadek {
    const char* tekst;
    float dom, min, wynik;
  };
  for (const Przypadek& p : std::vector<Przypadek>{{"abc", 0.4f, 0.1f, 0.4f},
                                                   {"0", 0.4f, 0.1f, 0.1f},
                                                   {"0.25", 0.4f, 0.1f, 0.25f},
                                                   {"0,25", 0.4f, 0.1f, 0.25f},
                                                   {"", 29.7f, 10.0f, 29.7f},
                                                   {"5", 29.7f, 10.0f, 10.0f}})
    EXPECT_FLOAT_EQ(opcjepp::Liczba(p.tekst, p.dom, p.min), p.wynik) << p.tekst;
  for (const auto& [t, s] : std::vector<std::pair<const char*, float>>{
           {"500", 0.2f}, {"100", 1.0f}, {"50", 2.0f}, {"", 1.0f}, {"x", 1.0f}, {"0", 1.0f},
           {"-50", 1.0f}})
    EXPECT_FLOAT_EQ(opcjepp::SkalaZTekstu(t), s) << t;
  EXPECT_EQ(opcjepp::TekstSkali(0.2f), "500");
  EXPECT_FLOAT_EQ(opcjepp::WspAksoZPozycji(-19), 0.05f);
  EXPECT_FLOAT_EQ(opcjepp::WspAksoZPozycji(20), 2.0f);
  EXPECT_EQ(opcjepp::PozycjaZWspAkso(2.0f), 20);
  // the single 0.05 lies a hair above 0.05: the bar comes back at -18
  EXPECT_EQ(opcjepp::PozycjaZWspAkso(0.05f), -18);
  std::vector<float> kroki;
  float h = 0.35f;
  for (int i = 0; i < 4; ++i) kroki.push_back(h = opcjepp::KrokRozmiaru(h, false));
  EXPECT_EQ(kroki, (std::vector<float>{0.33f, 0.31f, 0.29f, 0.28f}));
  EXPECT_FLOAT_EQ(opcjepp::KrokRozmiaru(1.0f, true), 1.05f);
}

class OpcjePPForma : public ::testing::Test {
 protected:
  void SetUp() override {
    NowyWidok(&ekran);
    txt::SetDecimalSeparator('.');
    DodajSekcje(0.0, 6, 8, {{-5, 102}, {5, 103}}, {});
    f.Drukarka = [] { return plat::FallbackPrinterMetrics(); };
    f.Przerysuj = [this] { ++przerysowania; };
    pytania = std::make_unique<plat::QuestionPortGuard>(port);
  }
  template <class T>
  T* K(const char* n) {
    auto* w = qobject_cast<T*>(f.Kontrolka(n));
    EXPECT_NE(w, nullptr) << n;
    return w;
  }
  plat::RecordingCanvas ekran{800, 600};
  TOpcjeWyswietlaniaPrzekrojow f;
  int przerysowania = 0;
  plat::ScriptedQuestionPort port;
  std::unique_ptr<plat::QuestionPortGuard> pytania;
};

TEST_F(OpcjePPForma, ClosingAppliesTheControls) {
  f.show();
  EXPECT_EQ(f.windowTitle().toStdString(), "Opcje wyświetlania przekrojów.");
  EXPECT_EQ(f.SkalaPoziom->currentText().toStdString(), "100");
  EXPECT_EQ(K<QLineEdit>("E_gRaG")->text().toStdString(), "0.40");
  K<QLineEdit>("E_gRaG")->setText("gruba");  // not a number: 0.4 mm
  K<QLineEdit>("E_gPrj")->setText("0");      // below the limit: 0.1 mm
  f.SkalaPoziom->setEditText("500");
  f.SkalaPion->setEditText("");
  K<QComboBox>("CB_kPP_hw")->setEditText("0.1");
  K<QCheckBox>("CB_LegendaArk")->setChecked(false);
  K<QLineEdit>("E_HArkusz")->setText("5");
  f.RB_Humus_m2->setChecked(true);
  TabelaPP[0].Obliczony = 1;
  K<QPushButton>("B_Zamknij")->click();
  EXPECT_FALSE(f.isVisible());
  EXPECT_FLOAT_EQ(kPP.gRaG, 0.4f);
  EXPECT_FLOAT_EQ(kPP.gPrj, 0.1f);
  EXPECT_FLOAT_EQ(WidokPP.SkalaPoziom, 0.2f);
  EXPECT_FLOAT_EQ(WidokPP.SkalaPion, 1.0f);
  EXPECT_FLOAT_EQ(wlPPWidok.kPP_hw, 0.25f);
  EXPECT_EQ(WidokPP.LegendaArk, 0);
  EXPECT_FLOAT_EQ(WidokPP.HArkusz, 10.0f);
  EXPECT_EQ(wlPP.HumusM2, 1);
  EXPECT_EQ(TabelaPP[0].Obliczony, 0);
  EXPECT_GE(przerysowania, 1);
  // reopening shows what was stored
  f.show();
  EXPECT_EQ(f.SkalaPoziom->currentText().toStdString(), "500");
  EXPECT_EQ(K<QLineEdit>("E_gPrj")->text().toStdString(), "0.10");
  f.reject();
}

TEST_F(OpcjePPForma, TableRowsCountWhatStaysUnderTheSection) {
  f.show();
  for (const char* n : {"CB_rTabRzePROJ", "CB_rTabRzeKONS", "CB_rTabRzeFrez", "CB_rTabRzePODB",
                        "CB_rTabRzeTere", "CB_rTabOdleglo", "CB_rWyniesProj", "CB_rWyniesKons",
                        "CB_rWyniesFrez"})
    K<QCheckBox>(n)->setChecked(true);
  f.ZastosujOpcje();
  EXPECT_EQ(wlPP.IloscWierszyTabeli, 3);
  EXPECT_FLOAT_EQ(wlPP.WysTabeli, 3 * wlPPWidok.kPP_hw);
  for (const char* n : {"CB_rTabRzeKONS", "CB_rTabRzeFrez", "CB_rTabRzePODB", "CB_rTabRzeTere",
                        "CB_rTabOdleglo"})
    K<QCheckBox>(n)->setChecked(false);
  f.ZastosujOpcje();
  EXPECT_EQ(wlPP.IloscWierszyTabeli, 0);
  f.reject();
}

TEST_F(OpcjePPForma, SizeStepsScrollBarAndColours) {
  wlPPWidok.kPP_h = 0.35f;
  f.show();
  for (int i = 0; i < 4; ++i) K<QPushButton>("B_PomniejszOpisy")->click();
  EXPECT_FLOAT_EQ(wlPPWidok.kPP_h, 0.28f);
  EXPECT_EQ(K<QComboBox>("CB_kPP_h")->currentText().toStdString(), "0.28");
  K<QPushButton>("B_RozmiarOpisDomyslny")->click();
  EXPECT_FLOAT_EQ(wlPPWidok.kPP_h, 0.35f);
  EXPECT_FLOAT_EQ(wlPPWidok.kPP_ht, 0.5f);
  // the spacing bar at both ends and back
  f.SB_WspAkso->setValue(-19);
  f.ZastosujOpcje();
  EXPECT_FLOAT_EQ(WidokPP.WspAkso, 0.05f);
  f.reject();
  f.show();
  EXPECT_EQ(f.SB_WspAkso->value(), -18);
  f.SB_WspAkso->setValue(20);
  f.ZastosujOpcje();
  EXPECT_FLOAT_EQ(WidokPP.WspAkso, 2.0f);
  // a fill colour is taken at the next apply; "Kolory domyślne" resets the line colours
  port.AnswerColor(plat::RGB(1, 2, 3));
  K<QPushButton>("S_wWyk")->click();
  EXPECT_NE(kPP.wWyk, plat::RGB(1, 2, 3));
  f.ZastosujOpcje();
  EXPECT_EQ(kPP.wWyk, plat::RGB(1, 2, 3));
  kPP.kTer = plat::RGB(9, 9, 9);
  f.reject();
  f.show();
  K<QPushButton>("ZmienKolorReset")->click();
  EXPECT_EQ(kPP.kTer, plat::RGB(50, 50, 50));
  EXPECT_EQ(kPP.wWyk, plat::RGB(1, 2, 3));
  // unticking the extra graphics disables the fill boxes but keeps their switches
  K<QCheckBox>("CB_WykopNasyp")->setChecked(true);
  K<QCheckBox>("CB_Grafiki")->setChecked(true);
  K<QCheckBox>("CB_Grafiki")->click();
  EXPECT_FALSE(K<QCheckBox>("CB_WykopNasyp")->isEnabled());
  EXPECT_EQ(WidokPP.WykopNasyp, 1);
  EXPECT_EQ(WidokPP.Grafiki, 0);
  EXPECT_TRUE(K<QPushButton>("S_wWyk")->isHidden());
  f.reject();
}

// Every one of the 45 colour swatches shows its colour: as loaded from the settings, and again
// after each is given a colour of its own through the colour dialog (line colours apply at once,
// fills at the next apply). The colour is read back from the swatch as it paints itself.
TEST_F(OpcjePPForma, EverySwatchIsPaintedWithItsColour) {
  kPP.kTlo = plat::RGB(230, 240, 250);
  f.show();
  // all fills shown: the extra graphics and every fill box ticked
  auto* grafiki = K<QCheckBox>("CB_Grafiki");
  if (!grafiki->isChecked()) grafiki->click();
  for (QCheckBox* c : f.findChildren<QCheckBox*>())
    if (c->isEnabled() && !c->isChecked() && c != grafiki) c->click();
  std::vector<QPushButton*> probki;
  for (QPushButton* b : f.findChildren<QPushButton*>())
    if (b->objectName().startsWith("S_")) probki.push_back(b);
  ASSERT_EQ(probki.size(), 45u);
  auto namalowany = [this](QPushButton* b) {
    for (int i = 0; i < f.PC_Opcje->count(); ++i)
      if (f.PC_Opcje->widget(i)->isAncestorOf(b)) f.PC_Opcje->setCurrentIndex(i);
    QApplication::processEvents();
    EXPECT_TRUE(b->isVisible()) << b->objectName().toStdString();
    // painted as the screen paints it: with the page that holds it
    const QImage obraz = b->parentWidget()->grab().toImage();
    const QColor c = obraz.pixelColor(b->mapToParent(QPoint(b->width() / 2, b->height() / 2)));
    return plat::RGB(static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()),
                     static_cast<uint8_t>(c.blue()));
  };
  EXPECT_EQ(namalowany(K<QPushButton>("S_kTlo")), plat::RGB(230, 240, 250));
  for (QPushButton* b : probki) {
    const std::string n = b->objectName().toStdString();
    EXPECT_EQ(namalowany(b), f.KolorPola(n)) << n;
  }
  // a colour of its own for each swatch, chosen in the colour dialog
  std::map<std::string, plat::TColor> wybrane;
  for (size_t i = 0; i < probki.size(); ++i) {
    const auto j = static_cast<uint8_t>(i);
    const plat::TColor k = plat::RGB(static_cast<uint8_t>(5 * j), static_cast<uint8_t>(250 - 5 * j),
                                     static_cast<uint8_t>((37 * j) % 256));
    port.AnswerColor(k);
    probki[i]->click();
    wybrane[probki[i]->objectName().toStdString()] = k;
  }
  for (QPushButton* b : probki) {
    const std::string n = b->objectName().toStdString();
    EXPECT_EQ(f.KolorPola(n), wybrane[n]) << n;
    EXPECT_EQ(namalowany(b), wybrane[n]) << n;
  }
  f.ZastosujOpcje();
  EXPECT_EQ(kPP.kTlo, wybrane["S_kTlo"]);
  EXPECT_EQ(kPP.wWyk, wybrane["S_wWyk"]);
  EXPECT_EQ(WidokPP.kPrj, wybrane["S_kPrj"]);
  f.reject();
}

// The widths of every layer line, the designed asphalt-concrete and kerb and the existing
// concrete and edging among them: each edit shows its width, a typed width is stored on close,
// text that is not a number gives 0.2 mm and 0 gives 0.1 mm; the dialog fits a 1600 x 1000 screen.
TEST_F(OpcjePPForma, LayerWidthEditsStoreTheirWidths) {
  struct Szerokosc {
    const char* edycja;
    float* pole;
  };
  const std::vector<Szerokosc> t = {
      {"E_gPNaw", &kPP.gPNaw}, {"E_gPBet", &kPP.gPBet}, {"E_gPCho", &kPP.gPCho},
      {"E_gPSek", &kPP.gPSek}, {"E_gPKrw", &kPP.gPKrw}, {"E_gPObz", &kPP.gPObz},
      {"E_gPHum", &kPP.gPHum}, {"E_gINaw", &kPP.gINaw}, {"E_gIBet", &kPP.gIBet},
      {"E_gICho", &kPP.gICho}, {"E_gIGru", &kPP.gIGru}, {"E_gIKrw", &kPP.gIKrw},
      {"E_gIObz", &kPP.gIObz}, {"E_gIHum", &kPP.gIHum}, {"E_gINeU", &kPP.gINeU}};
  for (size_t i = 0; i < t.size(); ++i) *t[i].pole = 0.25f + 0.05f * static_cast<float>(i);
  f.show();
  EXPECT_LE(f.frameGeometry().width(), 1600);
  EXPECT_LE(f.frameGeometry().height(), 1000);
  EXPECT_LE(f.sizeHint().width(), 1600);
  EXPECT_LE(f.sizeHint().height(), 1000);
  for (size_t i = 0; i < t.size(); ++i) {
    SCOPED_TRACE(t[i].edycja);
    QLineEdit* e = K<QLineEdit>(t[i].edycja);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->text().toStdString(),
              txt::FormatFloat("#######0.00", 0.25 + 0.05 * static_cast<double>(i)));
    e->setText(QString::number(1.0 + 0.1 * static_cast<double>(i), 'f', 2));
  }
  K<QPushButton>("B_Zamknij")->click();
  for (size_t i = 0; i < t.size(); ++i)
    EXPECT_FLOAT_EQ(*t[i].pole, 1.0f + 0.1f * static_cast<float>(i)) << t[i].edycja;
  f.show();
  for (size_t i = 0; i < t.size(); ++i) {
    K<QLineEdit>(t[i].edycja)->setText(i % 2 ? "0" : "gruba");
  }
  f.ZastosujOpcje();
  for (size_t i = 0; i < t.size(); ++i)
    EXPECT_FLOAT_EQ(*t[i].pole, i % 2 ? 0.1f : 0.2f) << t[i].edycja;
  f.reject();
}

}  // namespace
}  // namespace tarvo2::test
