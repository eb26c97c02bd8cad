// The quantity window as a shell: control states from the settings, the computation log and the
// tables landing in its memo through the buttons, the guard with bad sections, and the sinks
// given back when the window hides or dies.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "common/text/datetime.h"
#include "tarvo2/sections/tabele_pp.h"
#include "tarvo2/sections/ui/pobliczenia.h"
#include "tests/tarvo2/sections/pomoc.h"

namespace tarvo2 {
namespace {

// Three sections of flat terrain at 100 under a flat design at 99 (surface method).
void TrzyPrzekroje() {
  // The stations are unevenly spaced, 20 and then 25 apart. Index 1 is station 20, the middle
  // section that the bad-section test spoils and whose error line ends in "20,00".
  for (double pik : {0.0, 20.0, 45.0}) {
    const int32_t nr = test::DodajPrzekroj(pik);
    test::UstawListe(TabelaPP[static_cast<size_t>(nr)].Teren, {{-5, 100}, {5, 100}});
    test::UstawListe(TabelaPP[static_cast<size_t>(nr)].PktPowierzchniowe, {{-4, 99}, {4, 99}});
  }
}

// Splits on line feeds. A closing line feed adds no empty entry, so back() on the result is the
// last line written. An empty text gives an empty vector, on which front() and back() must not be
// called.
std::vector<std::string> Linie(const std::string& t) {
  std::vector<std::string> w;
  std::stringstream ss(t);
  for (std::string l; std::getline(ss, l);) w.push_back(l);
  return w;
}

// Compares whole lines, leading and trailing spaces included, so the plain earthworks heading is
// not satisfied by the longer one ending in MAKRONIWELACJA.
bool Zawiera(const std::vector<std::string>& l, const std::string& s) {
  return std::find(l.begin(), l.end(), s) != l.end();
}

// Each test starts from a fresh section state with the ports replaced by fixed answers, so the
// project title, the file path and the time do not vary between runs. Messages are collected in
// komunikaty instead of being shown. That lambda holds a pointer to the fixture, which is why
// TearDown puts the default ports back before the fixture is destroyed.
class OknoObliczen : public ::testing::Test {
 protected:
  void SetUp() override {
    test::NowyStan();
    txt::SetDecimalSeparator(',');
    wlPP.Polowkowa = 0;
    NazwaProjektu = "Droga testowa";
    PortyPP().TytulOknaGlownego = [] { return std::string("/projekty/droga.tar"); };
    PortyPP().Teraz = [] { return txt::EncodeDate(2024, 5, 6) + txt::EncodeTime(12, 30, 15, 0); };
    PortyPP().Komunikat = [this](const std::string& s) { komunikaty.push_back(s); };
  }
  void TearDown() override { PrzywrocDomyslnePortyPP(); }
  std::vector<std::string> komunikaty;
};

TEST_F(OknoObliczen, FormShowFromSettings) {
  const std::vector<const char*> tabele = {
      "B_RobotyZiemne", "B_TabHumus",   "B_TabGruz",    "B_TabFrezowania",
      "B_TabPodbudowa", "B_TabNakladki", "B_TabNieUlep", "B_TabChoPROJ",
      "B_TabNawProj",   "B_TabSckPROJ", "B_TabBetProj", "B_TabNawWarstwy"};
  // One value drives both settings, so pass 0 checks the uncomputed state with m3 chosen and pass
  // 1 the computed state with m2. The settings are written before show() because the window reads
  // them at that moment. Button1 and Button2 stay enabled in both passes.
  for (uint8_t obliczone : {0, 1}) {
    wlPP.PrzekrojeObliczone = obliczone;
    wlPP.HumusM2 = obliczone;
    TfPObliczenia f;
    f.show();
    EXPECT_EQ(f.windowTitle().toStdString(), "Obliczenia przekroje poprzeczne");
    for (const char* n : tabele) {
      auto* b = f.findChild<QPushButton*>(n);
      ASSERT_NE(b, nullptr) << n;
      EXPECT_EQ(b->isEnabled(), obliczone == 1) << n;
    }
    EXPECT_TRUE(f.Button1->isEnabled());
    EXPECT_TRUE(f.Button2->isEnabled());
    EXPECT_EQ(f.CB_Materialy->isVisible(), obliczone == 1);
    EXPECT_EQ(f.RB_Humus_m2->isChecked(), obliczone == 1);
    EXPECT_EQ(f.RB_Humus_m3->isChecked(), obliczone == 0);
    EXPECT_EQ(f.CB_Materialy->currentText().toStdString(), "Wszystkie");
    EXPECT_EQ(f.L_MatOpis1->text().toStdString(), "Wszystkie materiały.");
    EXPECT_EQ(f.L_MatOpis2->text().toStdString(), "(tylko występujące w przekrojach)");
    // The radio buttons write the switch back.
    (obliczone ? f.RB_Humus_m3 : f.RB_Humus_m2)->click();
    // The click goes to the radio button that was not checked, so the setting has to flip: pass 0
    // clicks m2 and ends with 1, pass 1 clicks m3 and ends with 0.
    EXPECT_EQ(wlPP.HumusM2, obliczone ? 0 : 1);
  }
}

TEST_F(OknoObliczen, MaterialDescriptionAndUnknownMaterial) {
  DaneMaterialu m;
  m.Nazwa = "BETON";
  m.Opis1 = "Beton C20/25";
  m.Opis2 = "warstwa nośna";
  const std::vector<DaneMaterialu> zapis = Materialy;
  Materialy = {m};
  // With the flag at 0 the table button would be disabled, and Qt ignores click() on a disabled
  // button, so the writer below would not be called.
  wlPP.PrzekrojeObliczone = 1;
  TfPObliczenia f;
  int wywolania = 0;
  int32_t material = -2;
  // Replaces the table writer, so the test sees which material index the button hands over without
  // producing a table. The starting value -2 makes sure that the later 0 came from this call.
  f.PiszTabeleMaterialow = [&](int32_t i, bool) {
    ++wywolania;
    material = i;
  };
  f.show();
  // The list holds the "Wszystkie" entry followed by the single material, so combo index 1 stands
  // for material index 0.
  ASSERT_EQ(f.CB_Materialy->count(), 2);
  f.CB_Materialy->setCurrentIndex(1);
  EXPECT_EQ(f.L_MatOpis1->text().toStdString(), "Beton C20/25");
  EXPECT_EQ(f.L_MatOpis2->text().toStdString(), "warstwa nośna");
  f.B_TabNawWarstwy->click();
  EXPECT_EQ(wywolania, 1);
  EXPECT_EQ(material, 0);
  f.CB_Materialy->setEditText("beton");  // exact, case-sensitive name
  EXPECT_EQ(f.L_MatOpis1->text().toStdString(), "");
  f.B_TabNawWarstwy->click();
  // Still 1 from the click before: an unknown name ends in the message and does not reach the
  // writer.
  EXPECT_EQ(wywolania, 1);
  ASSERT_EQ(komunikaty.size(), 1u);
  EXPECT_EQ(komunikaty[0], "Nieprawidłowy (brak) materiał(u).");
  Materialy = zapis;
}

TEST_F(OknoObliczen, LogAndTablesInTheMemo) {
  TrzyPrzekroje();
  TfPObliczenia f;
  f.show();
  ASSERT_EQ(PortyPP().KomunikatyObliczen, &f.Log());
  ASSERT_EQ(PortyPP().Raport, &f.RaportOkna());
  WynikObliczenPP w;
  OblPP.ObliczPrzekroje(0, w);
  ASSERT_EQ(w.Ok, 1);
  auto l = Linie(f.TekstKomunikatow());
  EXPECT_EQ(l.front(), "Obliczenia przekroje poprzeczne. Ilość przekrojów = 3 szt.");
  EXPECT_EQ(l.back(), "Przekroje poprzeczne zdefiniowane prawidłowo.");

  // The button states are taken from the settings when the form is shown. The window is already
  // open, so the handler is called directly to pick up the finished computation.
  f.FormShow();
  ASSERT_TRUE(f.B_RobotyZiemne->isEnabled());
  f.B_RobotyZiemne->click();
  l = Linie(f.TekstKomunikatow());
  EXPECT_TRUE(Zawiera(l, "  TABELA ROBÓT ZIEMNYCH ")) << f.TekstKomunikatow();
  EXPECT_TRUE(Zawiera(l, "Projekt  :Droga testowa"));
  EXPECT_FALSE(Zawiera(l, "Przekroje poprzeczne zdefiniowane prawidłowo."));  // cleared first

  // Frame A in m2 mode through the radio button, then in one-line mode.
  f.RB_Humus_m2->click();
  f.B_TabSckPROJ->click();
  l = Linie(f.TekstKomunikatow());
  EXPECT_TRUE(Zawiera(l, "  TABELA NAWIERZCHNIA ŚCIEK (powierzchniowo)"));
  EXPECT_TRUE(Zawiera(
      l, "    PIKIETAŻ       SZEROKOŚĆ         ODLEGŁOŚĆ            POWIERZCHNIA "));
  EXPECT_FALSE(Zawiera(l, "(Tabela jednowierszowa. Odległości, objętości dotyczą przekroju "
                          "poprzedniego z aktualnym.)"));
  f.CB_TrybJednowierszowy->setChecked(true);
  f.B_TabSckPROJ->click();
  l = Linie(f.TekstKomunikatow());
  EXPECT_TRUE(Zawiera(l, "(Tabela jednowierszowa. Odległości, objętości dotyczą przekroju "
                         "poprzedniego z aktualnym.)"));

  // Guarded milling table (frame B) and the macro-levelling earthworks.
  f.B_TabFrezowania->click();
  l = Linie(f.TekstKomunikatow());
  EXPECT_TRUE(Zawiera(l, "  TABELA FREZOWANIA "));
  EXPECT_TRUE(Zawiera(
      l, "   PIKIETAŻ     POLE POWIERZCHNI  ODLEGŁOŚĆ        OBJĘTOŚĆ           BILANS"));
  f.Button1->click();
  EXPECT_TRUE(Zawiera(Linie(f.TekstKomunikatow()), "  TABELA ROBÓT ZIEMNYCH     MAKRONIWELACJA"));
  EXPECT_TRUE(komunikaty.empty());

  f.hide();
  // Both ports pointed at objects belonging to the window. They must be cleared by the time it is
  // gone, or later output would go through dangling pointers.
  EXPECT_EQ(PortyPP().KomunikatyObliczen, nullptr);
  EXPECT_EQ(PortyPP().Raport, nullptr);
}

TEST_F(OknoObliczen, BadSectionsStopTheGuardedTable) {
  TrzyPrzekroje();
  TfPObliczenia f;
  f.show();
  WynikObliczenPP w;
  OblPP.ObliczPrzekroje(0, w);
  f.FormShow();
  ASSERT_TRUE(f.B_TabGruz->isEnabled());
  // An edit spoils the middle section and clears the computed flag while the window is open.
  TabelaPP[1].Teren.Ilosc = 1;
  // FormShow is not run again, so the buttons keep the enabled state they got earlier and the
  // clicks still reach their handlers although the flag is back at 0.
  wlPP.PrzekrojeObliczone = 0;
  int humus = 0;
  f.PiszTabeleHumusu = [&humus](bool) { ++humus; };
  // One button keeps its own writer and the other has the counting one. Both have to log the
  // faulty section and stop, giving one message per click, no table heading and a humus count of
  // 0.
  for (QPushButton* b : {f.B_TabGruz, f.B_TabHumus}) {
    b->click();
    const auto l = Linie(f.TekstKomunikatow());
    EXPECT_TRUE(Zawiera(l, "Teren musi być opisany min. 2 punktami przekrój :20,00"));
    EXPECT_EQ(l.back(), "Wystąpiły błędy, wykonanie obliczeń nie jest możliwe!");
    EXPECT_FALSE(Zawiera(l, "  TABELA GRUZU "));
  }
  EXPECT_EQ(humus, 0);
  ASSERT_EQ(komunikaty.size(), 2u);
  EXPECT_EQ(komunikaty[0], "Błędna definicja przekrojów poprzecznych!");
  // Mended, the guarded humus entry computes and hands over to its writer.
  TabelaPP[1].Teren.Ilosc = 2;
  // Only the point count had been lowered, the points themselves were left in place, so setting it
  // back to 2 mends the section. The click then recomputes, which turns the flag to 1 again.
  f.B_TabHumus->click();
  EXPECT_EQ(humus, 1);
  EXPECT_EQ(wlPP.PrzekrojeObliczone, 1);
}

TEST_F(OknoObliczen, ProgramReportWindowKeepsTheTables) {
  TrzyPrzekroje();
  TekstWPamieci raport;
  // A report sink set before show() takes precedence: the window leaves it in place, both on
  // showing and on hiding. The tables then go to this report while the computation log still goes
  // to the memo.
  PortyPP().Raport = &raport;
  TfPObliczenia f;
  f.show();
  EXPECT_EQ(PortyPP().Raport, &raport);
  PObliczenia.WykonajPolecenie("TABG1");
  EXPECT_EQ(Linie(f.TekstKomunikatow()).back(), "Przekroje poprzeczne zdefiniowane prawidłowo.");
  EXPECT_TRUE(Zawiera(raport.Linie, "  TABELA GRUZU "));
  EXPECT_EQ(raport.Pokazany, 1);
  f.hide();
  EXPECT_EQ(PortyPP().Raport, &raport);
}

TEST_F(OknoObliczen, ConnectedWindowIsTheDriversModalWindow) {
  TrzyPrzekroje();
  {
    TfPObliczenia f;
    PodlaczOknoObliczen(f);
    WynikObliczenPP w;
    OblPP.ObliczPrzekroje(0, w);  // hidden: the log still lands in the memo
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(Linie(f.TekstKomunikatow()).back(), "Przekroje poprzeczne zdefiniowane prawidłowo.");
    bool widoczne = false;
    // Queued before the blocking call below. The timer fires once the modal window runs its event
    // loop, records that the window is visible and closes it; without that click the computation
    // call would not return.
    QTimer::singleShot(0, &f, [&] {
      widoczne = f.isVisible();
      f.B_Zamknij->click();
    });
    OblPP.ObliczPrzekroje(1, w);
    EXPECT_TRUE(widoczne);
    EXPECT_FALSE(f.isVisible());
    // Unlike a window that was merely shown, a connected one keeps its log port while hidden, so
    // later computations still write to its memo. Its destruction at the end of this block clears
    // the ports.
    EXPECT_EQ(PortyPP().KomunikatyObliczen, &f.Log());  // stays after hiding
    EXPECT_TRUE(f.B_RobotyZiemne->isEnabled());
  }
  EXPECT_EQ(PortyPP().KomunikatyObliczen, nullptr);
  EXPECT_EQ(PortyPP().Raport, nullptr);
  WynikObliczenPP w;
  OblPP.ObliczPrzekroje(1, w);  // the driver's show hook no longer reaches the dead window
}

}  // namespace
}  // namespace tarvo2
