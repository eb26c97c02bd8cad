// The terrain-model dialog driven through its controls: import of a model file, the profile's and
// the sections' terrain from it, the thinning scroll bars, the sampling settings dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>

#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/nmt_stan.h"
#include "tarvo2/core/plan_stan.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/sections/nmt_probkowanie.h"
#include "tarvo2/sections/ui/nmt_forma.h"
#include "tests/tarvo2/sections/model_siatki.h"

namespace tarvo2 {
namespace {

const std::string kMTP = std::string(DROGI_FIXTURES) + "/nmt/teren.mtp";

class FormaNMT : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyProjekt();
    // a route eastwards across the fixture's square (5000..5010 x 6000..6010)
    ZalomyDane.assign(2, {});
    ZalomyDane[0].WspY = 5001.0;
    ZalomyDane[0].WspX = 6004.0;
    ZalomyDane[1].WspY = 5009.0;
    ZalomyDane[1].WspX = 6004.0;
    DaneUstawieniaTrasy.LiczbaZalomow = 2;
    OblTrasa.ObliczTrase();
    ASSERT_TRUE(DaneUstawieniaTrasy.TrasaPoprawna);
    for (double pik : {2.0, 4.0, 6.0}) {
      DanePrzekroju p;
      p.Pikietaz = pik;
      TabelaPP.push_back(p);
    }
    IloscPP = 3;
    // the fixture is a 10 m square: sample within it
    WlasnosciNMT.odcMin = -3.0f;
    WlasnosciNMT.odcMax = 3.0f;
  }
  plat::ScriptedQuestionPort port;
  plat::QuestionPortGuard straz{port};
};

TEST_F(FormaNMT, ImportWypelniaPanelIPaski) {
  TfNMT f;
  f.Otwarcie();
  EXPECT_FALSE(f.GB_Niweleta->isVisibleTo(&f));  // no model yet
  port.AnswerFile(kMTP);
  f.WczytajNMT->click();
  ASSERT_EQ(PunktyNMT.size(), 5u);
  EXPECT_EQ(f.I_iWspNMT->text().toStdString(), "5 punktów");
  EXPECT_EQ(f.L_iTroNMT->text().toStdString(), "4 trójkątów");
  EXPECT_EQ(f.L_SciezkaDoPliku->text().toStdString(), kMTP);
  EXPECT_TRUE(kTrasa.rNMT);
  EXPECT_TRUE(f.CB_WstawPoczKoncGNiw->isChecked());  // the main profile has no vertices
  // the route (5001..5009 east, 6004 north) lies inside the model on both axes
  EXPECT_EQ(f.OpisWspol->text().toStdString(), "Wsp. trasy zawierają się w obszarze współrzędnych NMT");
  // the file's 0.020 and 1.5 through the scroll bars
  EXPECT_EQ(f.SB_hdop->value(), 20);
  EXPECT_EQ(f.SB_lmax->value(), 15);
  EXPECT_FLOAT_EQ(WlasnosciNMT.hdop, 0.02f);
  EXPECT_EQ(f.L_hdop->text().toStdString(), "0,020");
  EXPECT_TRUE(f.GB_Niweleta->isVisibleTo(&f));
  EXPECT_TRUE(f.GB_Przekroje->isVisibleTo(&f));
  // a negative hdop read as 0 moves the bar to its minimum: 0.001
  f.SB_hdop->setValue(10);
  WlasnosciNMT.hdop = 0.0f;
  f.UstawOpcjeZPliku({true, true, 0.0f, 1.5f}, false);
  EXPECT_EQ(f.SB_hdop->value(), 1);
  EXPECT_FLOAT_EQ(WlasnosciNMT.hdop, 0.001f);
  // a damaged file is refused with its message and the model stays
  port.AnswerFile(std::string(DROGI_FIXTURES) + "/nmt/brak.mtp");
  f.WczytajNMT->click();
  EXPECT_EQ(PunktyNMT.size(), 5u);
  ASSERT_FALSE(port.Messages().empty());
  EXPECT_NE(port.Messages().back().find("brak.mtp"), std::string::npos);
}

// A file that is no model (binary, empty, a text of another kind), chosen by mistake, is refused
// with its message: the model, its path in the panel and its counts stay, with or without the
// route asked for.
TEST_F(FormaNMT, PlikKtoryNieJestModelemOdrzuconyPanelZostaje) {
  TfNMT f;
  f.Otwarcie();
  port.AnswerFile(kMTP);
  f.WczytajNMT->click();
  ASSERT_EQ(PunktyNMT.size(), 5u);
  const auto zalomy = ZalomyDane.size();
  const std::string kat = ::testing::TempDir();
  struct Plik {
    const char* nazwa;
    std::string bajty;
  };
  const Plik pliki[] = {{"program.mtp", std::string("MZ\x90\0\x03\0\0\0\x04\0", 10)},
                        {"pusty.mtp", ""},
                        {"notatki.mtp", "Notatki do projektu\r\n"},
                        {"pusty.nmt", ""},
                        {"notatki.nmt", "Notatki\r\n"}};
  for (const Plik& p : pliki) {
    for (const bool trasa : {false, true}) {
      SCOPED_TRACE(std::string(p.nazwa) + (trasa ? " z trasą" : ""));
      std::ofstream(kat + p.nazwa, std::ios::binary) << p.bajty;
      const size_t komunikaty = port.Messages().size();
      f.CB_zTrasa->setChecked(trasa);
      port.AnswerFile(kat + p.nazwa);
      f.WczytajNMT->click();
      ASSERT_EQ(port.Messages().size(), komunikaty + 1);
      EXPECT_EQ(port.Messages().back().rfind("Plik " + std::string(p.nazwa) + ", linia 1: ", 0), 0u)
          << port.Messages().back();
      EXPECT_EQ(PunktyNMT.size(), 5u);
      EXPECT_EQ(ZalomyDane.size(), zalomy);
      EXPECT_EQ(f.L_SciezkaDoPliku->text().toStdString(), kMTP);
      EXPECT_EQ(f.I_iWspNMT->text().toStdString(), "5 punktów");
    }
  }
  EXPECT_EQ(port.Unanswered(), 0);
}

TEST_F(FormaNMT, TerenNiweletyIPrzekrojowZModelu) {
  TfNMT f;
  int notki = 0;
  bool kontynuuj = true;
  f.Notki = [&](const std::vector<std::string>&) {
    ++notki;
    return kontynuuj;
  };
  int przeliczenia = 0;
  f.PrzeliczNiwelety = [&] { ++przeliczenia; };
  port.AnswerFile(kMTP);
  f.WczytajNMT->click();
  ASSERT_TRUE(WlasnosciNMT.JestNMT);
  WlasnosciNMT.odcMin = -3.0f;  // the reset of the read puts the defaults back
  WlasnosciNMT.odcMax = 3.0f;
  // the profile: no terrain yet, so no warning
  f.WstawTerenDoNiwelety->click();
  EXPECT_EQ(notki, 0);
  EXPECT_EQ(przeliczenia, 1);
  ASSERT_GE(wlTer.Liczba, 2);
  EXPECT_EQ(WierszeTerenu.front().Pik, "0,00");
  EXPECT_EQ(WierszeTerenu.back().Pik, "8,00");
  EXPECT_EQ(wlNiw.Liczba, 2);  // end vertices made
  EXPECT_FALSE(f.CB_WstawPoczKoncGNiw->isChecked());
  EXPECT_NE(port.Messages().back().find("Wprowadzono teren do NIWELETY; Eliminacja - WŁĄCZONA"),
            std::string::npos);
  // with terrain present a declined warning changes nothing
  const auto teren = WierszeTerenu;
  WierszeTerenu.front().Rze = "1,00";
  kontynuuj = false;
  f.WstawTerenDoNiwelety->click();
  EXPECT_EQ(notki, 1);
  EXPECT_EQ(WierszeTerenu.front().Rze, "1,00");
  // the sections
  kontynuuj = true;
  f.B_WstawPP->click();
  EXPECT_EQ(notki, 1);  // no section had terrain
  for (const auto& p : TabelaPP) {
    ASSERT_GE(p.Teren.Ilosc, 3) << p.Pikietaz;
    EXPECT_FLOAT_EQ(p.Teren.Pkt[1].Odc, -3.0f);
    EXPECT_EQ(p.Obliczony, 0);
  }
  EXPECT_EQ(port.Messages().back(), "Wprowadzono teren do przekrojów;");
  // the axis of the section at 2 m: (5003, 6004) lies in the triangle of points 4, 1, 5 (1-based)
  // of the fan; its level by the plane through them
  const auto& s = TabelaPP[0].Teren;
  float zOs = -1;
  for (int32_t k = 1; k <= s.Ilosc; ++k)
    if (s.Pkt[static_cast<size_t>(k)].Odc == 0.0f) zOs = s.Pkt[static_cast<size_t>(k)].Rze;
  // triangle (5000,6010,103), (5000,6000,100), (5005,6005,104): z = 100 + 0.3 (y - 6000) + ...
  // solved independently: z = a x + b y + c through the three points
  const double a = (104.0 - 100.0 - 0.3 * 5.0) / 5.0, b = 0.3;
  EXPECT_NEAR(zOs, 100.0 + a * 3.0 + b * 4.0, 1e-3);
  // a second run warns (terrain present) and, declined, keeps it
  kontynuuj = false;
  TabelaPP[0].Teren.Pkt[1].Rze = 1.0f;
  f.B_WstawPP->click();
  EXPECT_EQ(notki, 2);
  EXPECT_FLOAT_EQ(TabelaPP[0].Teren.Pkt[1].Rze, 1.0f);
  // only a range
  kontynuuj = true;
  f.CB_AllPP->setChecked(false);
  f.CB_PikStart->setEditText("4");
  f.CB_PikKoniec->setEditText("4");
  f.B_WstawPP->click();
  EXPECT_FLOAT_EQ(TabelaPP[0].Teren.Pkt[1].Rze, 1.0f);
}

// Sections declared beyond the route's end (after a shorter route was read) keep their terrain,
// and the message counts them; the others are sampled.
TEST_F(FormaNMT, PrzekrojePozaTrasaZachowujaTeren) {
  TfNMT f;
  f.Notki = [](const std::vector<std::string>&) { return true; };
  port.AnswerFile(kMTP);
  f.WczytajNMT->click();
  ASSERT_TRUE(WlasnosciNMT.JestNMT);
  WlasnosciNMT.odcMin = -3.0f;
  WlasnosciNMT.odcMax = 3.0f;
  DanePrzekroju poza;
  poza.Pikietaz = 40.0;
  poza.Teren.Ilosc = 2;
  poza.Teren.Pkt[1] = {-1.0f, 50.0f, {}};
  poza.Teren.Pkt[2] = {1.0f, 51.0f, {}};
  TabelaPP.push_back(poza);
  IloscPP = 4;
  f.B_WstawPP->click();
  for (size_t i = 0; i < 3; ++i) EXPECT_GE(TabelaPP[i].Teren.Ilosc, 3) << i;
  ASSERT_EQ(TabelaPP[3].Teren.Ilosc, 2);
  EXPECT_FLOAT_EQ(TabelaPP[3].Teren.Pkt[2].Rze, 51.0f);
  EXPECT_EQ(port.Messages().back(),
            "Wprowadzono teren do przekrojów; Bez odczytu z NMT (poza trasą lub modelem), teren bez "
            "zmian: 1 szt.");
}

TEST_F(FormaNMT, ListyPunktow) {
  TfNMT f;
  std::vector<std::string> raport;
  f.Raport = [&](const std::vector<std::string>& l, const std::string&, int32_t) { raport = l; };
  port.AnswerFile(kMTP);
  f.WczytajNMT->click();
  WlasnosciNMT.odcMin = -3.0f;
  WlasnosciNMT.odcMax = 3.0f;
  WlasnosciNMT.Eliminacja = false;
  f.B_PokazListaNiwel->click();
  ASSERT_GT(raport.size(), 12u);
  EXPECT_EQ(raport[1], "       LISTA PUNKTÓW TERENU NIWELETY");
  EXPECT_EQ(raport[9], "  NR        PIK.        RZE.   ");
  EXPECT_EQ(raport[11].substr(0, 16), "   1        0,00");
  for (const auto& l : raport) EXPECT_EQ(l.find("LISTA ELIMINACJA"), std::string::npos);
  f.B_PokazListePP->click();
  ASSERT_GT(raport.size(), 12u);
  EXPECT_EQ(raport[1], "       LISTA PUNKTÓW TERENU PRZEKROJE POPRZECZNE");
  EXPECT_EQ(raport[9].substr(0, 25), " PP PIK. = 2,00   4 punkt");
  EXPECT_EQ(raport[10].substr(0, 16), " -3,00    0,00  ");
}

// "Wstaw teren niwelety" on a road of 3.6 km: the terrain line reaches the route's end, thinned
// over its whole length, and the message states the tolerance.
TEST_F(FormaNMT, DlugaTrasaTerenNiweletyDoKonca) {
  ASSERT_TRUE(test::TrasaDluga());
  test::ModelSiatki m;
  m.x0 = std::floor(ZalomyTrasy[0].x) - 100.25;
  m.y0 = std::floor(ZalomyTrasy[0].y) - 100.25;
  m.WzdluzTrasy(30.0);
  m.Zbuduj();
  TfNMT f;
  f.PrzeliczNiwelety = [] {};
  f.Otwarcie();
  f.WstawTerenDoNiwelety->click();
  ASSERT_GT(PunktyOdczytuNMT.size(), 700u);
  ASSERT_GT(HdopLimituNMT, 0.0);
  ASSERT_EQ(wlTer.Liczba, LiczbaNiwNMT);
  EXPECT_LE(wlTer.Liczba, MaxPunktowNiw);
  EXPECT_EQ(WierszeTerenu.back().Pik, txt::FormatFloat("0.00", DaneUstawieniaTrasy.PikKoncowy));
  ASSERT_FALSE(port.Messages().empty());
  EXPECT_EQ(port.Messages().back(),
            "Wprowadzono teren do NIWELETY; Eliminacja - WŁĄCZONA; Punktów : " +
                std::to_string(PunktyOdczytuNMT.size()) + " - " + std::to_string(LiczbaUsunietychNMT) +
                "(ilość usuniętych) = " + std::to_string(LiczbaNiwNMT) +
                "; linia terenu mieści 300 punktów: przerzedzono cały teren z hdop = " +
                txt::FormatFloat("#0.000", HdopLimituNMT) + " m (rzędne różnią się od odczytu z NMT mniej niż hdop)");
}

// "Wstaw teren do zadeklarowanych przekrojów" 50 m to either side over a fine model: every
// section more than it holds is thinned over its whole width, and the message says how.
TEST_F(FormaNMT, PrzekrojePonadLimitPrzerzedzone) {
  const TPunktXY o = OblTrasa.PunktTrasyNaPik(4.0);
  test::ModelSiatki m;
  m.g = 0.5;
  m.x0 = o.x - 10.25;
  m.y0 = o.y - 60.0;
  for (int i = 14; i < 27; ++i)
    for (int j = 8; j < 232; ++j) m.kwadraty.insert({i, j});
  m.Zbuduj();
  WlasnosciNMT.odcMin = -50.0f;
  WlasnosciNMT.odcMax = 50.0f;
  TfNMT f;
  f.Otwarcie();
  f.B_WstawPP->click();
  ASSERT_FALSE(port.Messages().empty());
  const std::string poczatek =
      "Wprowadzono teren do przekrojów; Przekrój mieści 100 punktów; w przekrojach z większą liczbą "
      "punktów (3 szt.) przerzedzono cały teren z hdop = ";
  EXPECT_EQ(port.Messages().back().substr(0, poczatek.size()), poczatek) << port.Messages().back();
  for (const auto& p : TabelaPP) {
    ASSERT_LE(p.Teren.Ilosc, MaxPktPrzekroju) << p.Pikietaz;
    ASSERT_GT(p.Teren.Ilosc, 10) << p.Pikietaz;
    EXPECT_FLOAT_EQ(p.Teren.Pkt[1].Odc, -50.0f) << p.Pikietaz;
    EXPECT_FLOAT_EQ(p.Teren.Pkt[static_cast<size_t>(p.Teren.Ilosc)].Odc, 50.0f) << p.Pikietaz;
  }
}

TEST_F(FormaNMT, UstawieniaProbkowania) {
  TfUstawNMT d;
  d.PokazUstawienia();
  EXPECT_TRUE(d.RB_Auto->isChecked());
  d.CB_OdcMin->setEditText("5");
  d.CB_OdcMax->setEditText("0,5");
  d.SG_ListaOdc->setItem(0, 0, new QTableWidgetItem("2"));
  d.SG_ListaOdc->setItem(0, 1, new QTableWidgetItem("-3"));
  d.RB_AutoWskaz->setChecked(true);
  d.B_Zamknij->click();
  EXPECT_FLOAT_EQ(WlasnosciNMT.odcMin, -5.0f);
  EXPECT_FLOAT_EQ(WlasnosciNMT.odcMax, 1.0f);
  EXPECT_EQ(WlasnosciNMT.iListaOdc, 2);
  EXPECT_FLOAT_EQ(WlasnosciNMT.ListaOdc[0], -3.0f);
  EXPECT_TRUE(WlasnosciNMT.TrybAUTO && WlasnosciNMT.TrybWSKAZ);
  TfNMT f;
  f.UstawWidok();
  EXPECT_EQ(f.L_NMTUstawienia1->text().toStdString(), "Tryb AUTO odcMin= -5,00;  odcMax= 1,00");
  EXPECT_EQ(f.L_NMTUstawienia2->text().toStdString(), "Tryb WSKAŻ lista 2 punktów.");
}

}  // namespace
}  // namespace tarvo2

// The levelling survey dialog driven through its controls.
#include <QLineEdit>

#include "common/platform/qt/string_grid.h"
#include "tarvo2/sections/ui/pomiar_forma.h"

namespace tarvo2 {
namespace {

TEST_F(FormaNMT, PomiarDoTerenuIZPowrotem) {
  NrBiezacegoPP = 0;
  TfPomiar d;
  int zmiany = 0;
  d.PoZmianieTerenu = [&] { ++zmiany; };
  d.FormShow();
  d.Reper->setText("100,00");
  d.Baza->setText("1500");
  d.SG_Pomiar->SetCells(0, 0, "-2");
  d.SG_Pomiar->SetCells(0, 1, "2000");
  d.SG_Pomiar->SetCells(1, 0, "3");
  d.SG_Pomiar->SetCells(1, 1, "1 000");
  d.B_PomiarDoTeren->click();
  EXPECT_EQ(zmiany, 1);
  ASSERT_EQ(TabelaPP[0].Teren.Ilosc, 2);
  EXPECT_FLOAT_EQ(TabelaPP[0].Teren.Pkt[1].Rze, 99.5f);
  EXPECT_FLOAT_EQ(TabelaPP[0].Teren.Pkt[2].Rze, 100.5f);
  EXPECT_EQ(d.SG_Pomiar->Cells(1, 1), "1000");  // cleaned in place
  d.FormShow();
  d.Centymetry->setChecked(true);
  d.Baza->setText("150");
  d.B_WstawTeren->click();
  EXPECT_EQ(d.SG_Pomiar->Cells(0, 1), "200,0");
  EXPECT_EQ(d.windowTitle().toStdString(),
            "Pomiar, przeliczone dane dla reper = 100,00 ; odczyt = 150 centymetry");
  // a falling offset is refused with its message and the terrain stays
  d.SG_Pomiar->SetCells(1, 0, "-5");
  d.B_PomiarDoTeren->click();
  EXPECT_EQ(port.Messages().back(), "ODCIĘTA malejąca, poz. 2");
  EXPECT_EQ(TabelaPP[0].Teren.Ilosc, 2);
}

}  // namespace
}  // namespace tarvo2

// "Dane z NMT" of the terrain editor on the current section.
#include "tarvo2/sections/ui/przekroje_teren.h"

namespace tarvo2 {
namespace {

TEST_F(FormaNMT, DaneZNMTEdytoraTerenu) {
  ASSERT_TRUE(nmtplik::WczytajTerenMTP(kMTP).Ok);
  WlasnosciNMT.odcMin = -3.0f;
  WlasnosciNMT.odcMax = 3.0f;
  NrBiezacegoPP = 1;
  TfPTeren t;
  std::vector<std::string> notka;
  bool dalej = false;
  t.Notki = [&](const std::vector<std::string>& l) {
    notka = l;
    return dalej;
  };
  t.Otwarcie();
  EXPECT_TRUE(t.B_DaneZNMT->isVisibleTo(&t));
  t.B_DaneZNMT->click();  // declined: nothing written
  ASSERT_GT(notka.size(), 4u);
  EXPECT_EQ(notka[1], " Wygenerowano ...");
  EXPECT_EQ(TabelaPP[1].Teren.Ilosc, 0);
  dalej = true;
  t.B_DaneZNMT->click();
  EXPECT_GE(TabelaPP[1].Teren.Ilosc, 3);
  EXPECT_EQ(t.SG_Ter->Cells(0, 1), "-3,00");
  // a section beyond the route's end (8 m) has nothing to sample: its terrain stays, and the
  // user is told
  NrBiezacegoPP = 2;
  TabelaPP[2].Pikietaz = 30.0;
  TabelaPP[2].Teren.Ilosc = 2;
  TabelaPP[2].Teren.Pkt[1] = {-1.0f, 50.0f, {}};
  TabelaPP[2].Teren.Pkt[2] = {1.0f, 51.0f, {}};
  t.Otwarcie();
  t.B_DaneZNMT->click();
  EXPECT_EQ(port.Messages().back(), "Bez odczytu z NMT (poza trasą lub modelem), teren bez zmian.");
  ASSERT_EQ(TabelaPP[2].Teren.Ilosc, 2);
  EXPECT_FLOAT_EQ(TabelaPP[2].Teren.Pkt[1].Rze, 50.0f);
  // without a model the two buttons hide
  ZmienneProg.KasujDaneNMT();
  t.Otwarcie();
  EXPECT_FALSE(t.B_DaneZNMT->isVisibleTo(&t));
}

}  // namespace
}  // namespace tarvo2

namespace tarvo2 {
namespace {

// Every box of "Ustawienia NMT" shows its value whole: the text's width and the margins the box
// draws it with fit in the box, for the widest stored values, at the program's font sizes, and
// for a value typed into the list.
TEST(FormaUstawienNMT, EveryBoxIsWideEnoughForItsValue) {
  ZmienneProg.NowyProjekt();
  WlasnosciNMT.odcMin = -1000.0f;
  WlasnosciNMT.odcMax = 1000.0f;
  WlasnosciNMT.ListaOdc.fill(0.0f);
  const float lista[] = {-1000.0f, -12.5f, 1.2f, 3.25f, 999.99f};
  std::copy(std::begin(lista), std::end(lista), WlasnosciNMT.ListaOdc.begin());
  WlasnosciNMT.iListaOdc = 5;
  auto miesciSie = [](QTableWidget* g, int k) {
    const QTableWidgetItem* i = g->item(0, k);
    const QString t = i ? i->text() : QString();
    const int margines = 2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1);
    return QFontMetrics(g->font()).horizontalAdvance(t) + margines <= g->columnWidth(k);
  };
  for (int h : {13, 20}) {
    SCOPED_TRACE(h);
    TfUstawNMT d;
    d.UstawCzcionke(h);
    d.PokazUstawienia();
    d.show();
    QApplication::processEvents();
    EXPECT_EQ(d.CB_OdcMin->currentText(), "-1000,00");
    EXPECT_EQ(d.CB_OdcMax->currentText(), "1000,00");
    for (QComboBox* c : {d.CB_OdcMin, d.CB_OdcMax}) {
      SCOPED_TRACE(c->objectName().toStdString());
      // the line edit keeps 2 pixels on each side of its text
      EXPECT_LE(QFontMetrics(c->font()).horizontalAdvance(c->currentText()) + 4, c->lineEdit()->width());
    }
    ASSERT_EQ(d.SG_ListaOdc->item(0, 2)->text(), "1,20000004768372");
    for (int k = 0; k < d.SG_ListaOdc->columnCount(); ++k) EXPECT_TRUE(miesciSie(d.SG_ListaOdc, k)) << k;
    // a longer value typed into a cell widens its column
    d.SG_ListaOdc->item(0, 7)->setText("-123,456789012345");
    EXPECT_TRUE(miesciSie(d.SG_ListaOdc, 7));
    d.hide();
  }
}

}  // namespace
}  // namespace tarvo2
