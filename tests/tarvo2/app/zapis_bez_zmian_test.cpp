// The forms that store into the project, driven through their controls on a project read from its
// file: a store with no edit writes back the file as it was read (values more precise than a
// control shows and fields the form has no control for included), and a form filled in one
// project shows the next project's values and stores nothing of the first into it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "common/platform/dialogs.h"
#include "common/platform/qt/string_grid.h"
#include "common/text/cp1250.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/app/panel_obiektu.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/profile/niweleta_edycja.h"
#include "tarvo2/profile/bloki_n.h"
#include "tarvo2/profile/niweleta_przelicz.h"
#include "tarvo2/profile/ui/edycja_niwelet.h"
#include "tarvo2/profile/ui/edycja_obiekt.h"
#include "tarvo2/profile/ui/edycja_strona_danych.h"
#include "tarvo2/profile/ui/edytory_niwelet_formy.h"
#include "tarvo2/profile/ui/opcje_n_dialog.h"
#include "tarvo2/profile/ui/ustaw_n.h"
#include "tarvo2/route/ui/opcje_forma.h"
#include "tarvo2/route/ui/skarpy_forma.h"
#include "tarvo2/sections/makro_normalna.h"
#include "tarvo2/sections/makro_obl.h"
#include "tarvo2/sections/porty_przekrojow.h"
#include "tarvo2/sections/ui/naw_forma.h"
#include "tarvo2/sections/ui/nmt_forma.h"
#include "tarvo2/sections/ui/opcje_pp_forma.h"
#include "tarvo2/sections/ui/parametry_proj.h"
#include "tarvo2/sections/ui/ppolowki_forma.h"
#include "tarvo2/sections/ui/pproj_forma.h"
#include "tarvo2/sections/ui/przekroje_lista.h"
#include "tarvo2/sections/ui/przekroje_teren.h"
#include "tarvo2/sections/ui/ustaw_pp.h"
#include "tarvo2/project/dokladnosci.h"
#include "tarvo2/project/projekt.h"
#include "tarvo2/route/plan_ekran.h"
#include "tarvo2/route/trasa_tabela.h"
#include "tarvo2/route/ui/parametry_forma.h"
#include "tarvo2/route/ui/trasa_forma.h"
#include "tarvo2/route/ui/zalom_forma.h"
#include "tests/support/siatka_klawisze.h"

namespace tarvo2::app {
namespace {

// The values that tell project A from project B.
struct Wariant {
  float Vp;         // default design speed (row 0)
  float DeltaP;     // row 0's delta p
  float Rampa2;     // the second vertex's exit ramp, more precise than its cell
  double Przesuniecie;  // of the whole route eastwards
};
constexpr Wariant kA{70.0f, 0.007f, 41.237f, 0.0};
constexpr Wariant kB{60.0f, 0.008f, 37.512f, 250.0};

// A town street in survey coordinates with values unlike every form's start-up texts: the
// route-wide defaults, two design-parameter rows, a widening, a "not given" ramp of another mark
// than the forms write (-999), kerbs, a driveway with a radius and a width the object forms have
// no row for, a bridge. Written and read back: the project as its file gives it.
std::vector<std::string> ProjektZPliku(const Wariant& v, int32_t miejsca = 2) {
  ZmienneProg.NowyProjekt();
  wlNiw.Dokladnosc = miejsca;
  FormatRzednych = projekt::FormatDokladnosci(miejsca);
  TUstawieniaTrasy& u = DaneUstawieniaTrasy;
  u.PikPoczatkowy = 1000.0f;
  u.aL = 3.25f;
  u.aP = 3.5f;
  u.SpL = 2.5f;
  u.SpP = -2.5f;
  u.SpDomysl = 4.5f;
  u.PoszerzenieLDomyslne = 0.25f;
  u.PoszerzeniePDomyslne = 0.15f;
  u.OdsunP = 3.25f;
  u.RLp = 7.5f;
  u.RPp = 8.25f;
  u.OdsunK = 2.75f;
  u.RLk = 6.5f;
  u.RPk = 5.75f;
  const double e = 7500000.0 + v.Przesuniecie, n = 5800000.0;
  WstawZalom(0, "P", e + 12.345, n + 10.123, 0, 0, 0, -1.0f, -1000.0f, -1000.0f);
  WstawZalom(1, "W1", e + 420.377, n + 310.129, 250.37f, 90.5f, 95.25f, 5.5f, 0.35f, -1000.0f);
  WstawZalom(2, "W2", e + 900.551, n + 250.817, 300.0f, 100.0f, 100.0f, -1.0f, -1000.0f, 0.45f);
  WstawZalom(3, "K", e + 1400.203, n + 480.611, 0, 0, 0, -1.0f, -1000.0f, -1000.0f);
  ZalomyDane[1].Rampa1 = -999.0f;
  ZalomyDane[1].Rampa2 = v.Rampa2;
  ZalomyDane[2].Rampa1 = 28.5f;
  TabPdk.assign(2, TParametryProjWiersz{});
  TabPdk[0] = {0.0f, v.Vp, v.DeltaP, 0.6f, 3.25f, 0.04f, 2.2f, 0.6f};
  TabPdk[1] = {1412.345f, 62.5f, 0.008f, 0.3f, 2.75f, 0.035f, 2.0f, 0.7f};
  KrawLT = {{1050.5f, 3.5f, 10.0f}, {1400.0f, 4.0f, 12.5f}};
  KrawPT = {{1075.25f, 3.25f, 9.5f}};
  // a driveway (its radius and width have no row in either object form) and a bridge, as
  // {kind, chainage, second chainage, level, second level, radius, dx, dy, sx, sy, description,
  // type, spare, offset}
  const ObiektNiwelety zjazd{'Z', 1123.456f, 0.0f, 101.237f, 6.0f, 4.5f, 0.5f, -0.25f, -1.0f,
                             0.0f, "zjazd do posesji", 2, "", 0.0f};
  const ObiektNiwelety most{'M', 1300.0f, 1320.125f, 102.5f, 102.75f, 1.25f, 0.0f, 0.0f, 0.0f,
                            0.0f, "most", 0, "", 0.0f};
  ObiektyN = {zjazd, most};
  // a line, a text and two blocks drawn on the profile, one of them standing on the terrain, with
  // the reach its drawing had when it was placed
  LinieN = {LiniaNiwelety{0.35f, 1100.25, 100.75, 1180.5, 101.25, plat::clBlue}};
  OpisyN = {OpisNiwelety{0.25f, 12.5f, 0.45f, 0.6f, 1210.75, 101.5, plat::clRed, "rów kryty"}};
  DefinicjeBlokowN = {"SLUP", "", "koniec"};
  const BlokN slup{.Pik = 1150.25, .Rzedna = 101.75, .sx = 1.5f, .sy = 0.75f, .Nazwa = "SLUP",
                   .Przebieg = true, .ZasiegP = 1.25, .ZasiegG = 3.5, .ZasiegL = -1.25,
                   .ZasiegD = -0.5};
  BlokN znak = slup;
  znak.Pik = 1400.5;
  znak.Rodzaj = 'T';
  znak.Rzedna = blokin::kRzednaTeren;
  znak.Przebieg = false;
  BlokiN = {slup, znak};
  // the profile the objects stand on
  EXPECT_TRUE(DodajPunktGNiw("początek", 1000.0, 100.25, 0.0));
  EXPECT_TRUE(DodajPunktGNiw("koniec", 1500.0, 103.75, 0.0));
  EXPECT_TRUE(DodajPunktGTer(1000.0, 99.8));
  EXPECT_TRUE(DodajPunktGTer(1500.0, 103.1));
  // additional profiles: a ditch of arcs and a polyline with a gap, levels to the millimetre
  NiweletaXYRO xyro;
  xyro.Nazwa = "Rów L";
  xyro.Liczba = 3;
  xyro.Kolor = 0x0000FF;
  xyro.Grubosc = 0.35f;
  xyro.Wierzcholki[0] = {1000.0, 99.505, 0.0, "pocz"};
  xyro.Wierzcholki[1] = {1210.125, 100.217, 1500.0, "W"};
  xyro.Wierzcholki[2] = {1500.0, 102.333, 0.0, ""};
  NiweletyXYRO = {xyro};
  NiweletaXY linia;
  linia.Nazwa = "Kanał";
  linia.Liczba = 3;
  linia.Punkty[0] = {1000.0, 98.125};
  linia.Punkty[1] = {1250.505, 99.001};
  linia.Punkty[2] = {1500.0, 100.875};
  NiweletyXY = {linia};
  // slopes: one by its start and end distances, one by a table of points
  DefinicjaSkarpy odl;
  odl.Nazwa = "skarpa nasypu";
  odl.TrybOdleglosci = true;
  odl.PikOd = 1050.125f;
  odl.PikDo = 1320.375f;
  odl.OdlPocz = 5.125f;
  odl.SzerPocz = 2.375f;
  odl.OdlKon = 6.625f;
  odl.SzerKon = 3.125f;
  odl.LskPocz = odl.LskKon = 3.0f;
  odl.WspKresek = 1.0f;
  odl.RozstawKresek = 2.5f;
  odl.WydluzGoraPocz = odl.WydluzGoraKon = true;
  DefinicjaSkarpy tab = odl;
  tab.Nazwa = "skarpa wykopu";
  tab.TrybOdleglosci = false;
  tab.TrybTabeli = true;
  tab.IloscWierszy = 2;
  tab.Tabela[0] = {1100.125f, 4.375f, 1.625f};
  tab.Tabela[1] = {1250.875f, 5.125f, 2.875f};
  SkarpyT = {odl, tab};
  PrzeliczNiwelety();
  OblTrasa.ObliczTrase();
  EXPECT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
  // the file's bytes: its text in the code page of the project files
  const std::string tekst = txt::Utf8ToCp1250(projekt::ZbudujProjekt().Tekst());
  const projekt::WynikOdczytu w = projekt::OdczytajProjektZTekstu(tekst, "ulica.tvr");
  EXPECT_TRUE(w.Ok) << w.Blad;
  ProjektZmieniony = 0;
  return projekt::ZbudujProjekt().Linie();
}

// The first line where the project's text differs from the expected one, for the message.
std::string Roznica(const std::vector<std::string>& a) {
  const std::vector<std::string> b = projekt::ZbudujProjekt().Linie();
  for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const std::string x = i < a.size() ? a[i] : "<end>", y = i < b.size() ? b[i] : "<end>";
    if (x != y) return "line " + std::to_string(i + 1) + ": " + x + " -> " + y;
  }
  return "";
}

// A click on a cell of a table widget, as the mouse gives it.
void KliknijKomorke(QTableWidget* t, int wiersz, int kol) {
  const QPoint p = t->visualItemRect(t->item(wiersz, kol)).center();
  for (auto typ : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent m(typ, QPointF(p), t->viewport()->mapToGlobal(QPointF(p)), Qt::LeftButton,
                  typ == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(t->viewport(), &m);
  }
}

void UstawWiersz(QTableWidget* g, const char* podpis, const std::string& wartosc) {
  for (int r = 0; r < g->rowCount(); ++r)
    if (g->item(r, 0) && g->item(r, 0)->text() == QString::fromUtf8(podpis))
      g->item(r, 1)->setText(QString::fromStdString(wartosc));
}

std::string Wiersz(QTableWidget* g, const char* podpis) {
  for (int r = 0; r < g->rowCount(); ++r)
    if (g->item(r, 0) && g->item(r, 0)->text() == QString::fromUtf8(podpis))
      return g->item(r, 1)->text().toStdString();
  return "?";
}

// A fresh folder under the temporary one, and the example folder of the program.
std::filesystem::path NowyFolder(const std::string& przedrostek) {
  std::random_device rd;
  const std::filesystem::path f =
      std::filesystem::temp_directory_path() / (przedrostek + std::to_string(rd()));
  std::filesystem::create_directories(f);
  return f;
}
const std::filesystem::path kPrzyklady =
    std::filesystem::path(DROGI_FIXTURES) / ".." / ".." / "data" / "Przyklady";

class ZapisBezZmian : public ::testing::Test {
 protected:
  void SetUp() override { PolaczeniaPlanu = {}; }
  void TearDown() override { ZmienneProg.NowyProjekt(); }
  txt::DecimalSeparatorGuard przecinek_{','};
  plat::ScriptedQuestionPort port_;
  plat::QuestionPortGuard straz_{port_};
};

TEST_F(ZapisBezZmian, EveryFormStoredWithNoEditWritesTheFileItWasReadFrom) {
  struct Forma {
    const char* nazwa;
    std::function<void()> zapisz;  // opens the form and stores with no edit
  };
  const std::vector<Forma> formy = {
      {"route table: Wprowadź",
       [] {
         TfTrasa f;
         f.show();
         f.B_Zamknij->click();
       }},
      {"route table: Przerys",
       [] {
         TfTrasa f;
         f.show();
         f.B_Przerys->click();
       }},
      {"route parameters: Zamknij",
       [] {
         TfTrasaParametry f;
         f.show();
         f.Button7->click();
       }},
      {"route parameters: Przerys on the ramps page",
       [] {
         TfTrasaParametry f;
         f.show();
         f.Pages->setCurrentIndex(2);
         f.B_WprowadzRampy->click();
         f.B_Przerys->click();
         f.Button7->click();
       }},
      {"route parameters: a row of \"Oś\" selected and \"Dodaj\"",
       [] {
         TfTrasaParametry f;
         f.show();
         f.Pages->setCurrentIndex(0);
         drogi_test::KliknijKomorke(f.SG_Tab, 1, 1);
         EXPECT_EQ(f.E_Pik->text().toStdString(), "1412,34");
         EXPECT_EQ(f.CB_VProj->currentText().toStdString(), "63");
         f.DodajWpis->click();
         f.Button7->click();
       }},
      {"route parameters: \"Wstaw domyślne\" and \"Dodaj\" at a row's chainage",
       [] {
         TfTrasaParametry f;
         f.show();
         drogi_test::KliknijKomorke(f.SG_Tab, 1, 1);
         f.Domyslne->click();
         // the row's own values typed back (its i as the file keeps it)
         f.CB_VProj->setEditText("62,5");
         f.CB_delta_p->setEditText("0,008");
         f.CB_param_k->setEditText("0,3");
         f.CB_param_b->setEditText("2,75");
         f.CB_Param_i->setEditText("0,04");
         f.CB_Odsun_Hmin->setEditText("0,7");
         f.CB_Odsun_Hmax->setEditText("2,0");
         f.DodajWpis->click();
         f.Button7->click();
       }},
      {"vertex dialog: Wprowadź on every vertex",
       [] {
         TfTZalom f;
         for (int32_t n = 0; n < 4; ++n) {
           f.PokazZalom(n);
           f.B_Przerys->click();
         }
       }},
      {"object manager: the driveway's description changed and changed back, Zmień",
       [] {
         TEdycjaObiekt d;
         d.show();
         d.CB_Typ->setCurrentText("Zjazd");
         KliknijKomorke(d.SG_Obiekt, 0, 1);
         ASSERT_EQ(Wiersz(d.SG_Dane, "Opis"), "zjazd do posesji");
         UstawWiersz(d.SG_Dane, "Opis", "zjazd");
         UstawWiersz(d.SG_Dane, "Opis", "zjazd do posesji");
         ASSERT_TRUE(d.B_Edycja->isEnabled());
         d.B_Edycja->click();
       }},
      {"object manager: the bridge, Zmień",
       [] {
         TEdycjaObiekt d;
         d.show();
         d.CB_Typ->setCurrentText("Most");
         KliknijKomorke(d.SG_Obiekt, 0, 1);
         UstawWiersz(d.SG_Dane, "Opis", "x");
         UstawWiersz(d.SG_Dane, "Opis", "most");
         d.B_Edycja->click();
       }},
      {"side panel: every kind of element, Zmień (a point's rows copied from its picked point)",
       [] {
         PanelObiektuN p;
         p.Przerysuj = [] {};
         p.Komunikat = [](const std::string& k) { ADD_FAILURE() << k; };
         p.show();
         const std::pair<char, int32_t> elementy[] = {{'Z', 0}, {'M', 1}, {'N', 0}, {'N', 1},
                                                      {'T', 1}, {'A', 0}, {'O', 0}, {'X', 0},
                                                      {'X', 1}};
         for (const auto& [litera, nr] : elementy) {
           SCOPED_TRACE(std::string(1, litera) + std::to_string(nr));
           p.PokazObiekt(nr, litera);
           if (litera == 'N' || litera == 'T') p.I_Pisz1->click();
           EXPECT_EQ(p.I_Wstaw->text().toStdString(), "Zmień");
           p.I_Wstaw->click();
           EXPECT_FALSE(p.isVisible());
         }
       }},
      {"terrain model: shown, its sampling settings shown and closed, Zamknij",
       [] {
         TfNMT f;
         f.show();
         TfUstawNMT u;
         u.PokazUstawienia();
         u.show();
         u.B_Zamknij->click();
         f.B_Zamknij->click();
       }},
      {"data page: Wprowadź on every table, each additional profile chosen in turn",
       [] {
         StronaDanych s;
         s.show();
         s.Wejdz();
         s.Akcja(s.Menu_GNiw, QString::fromUtf8("Wprowadź"))->trigger();
         s.Akcja(s.Menu_GTer, QString::fromUtf8("Wprowadź"))->trigger();
         ASSERT_EQ(s.CB_Inna1->count(), 2);
         for (int i = 0; i < s.CB_Inna1->count(); ++i) {
           s.CB_Inna1->setCurrentIndex(i);
           emit s.CB_Inna1->activated(i);
           s.Akcja(s.Menu_Inna1, QString::fromUtf8("Wprowadź"))->trigger();
         }
         EXPECT_TRUE(s.Opusc());
       }},
      {"plan options: Przerys and Zamknij",
       [] {
         TOpcjeT o;
         o.show();
         o.B_Przerys->click();
         o.B_Zamknij->click();
       }},
      {"profile options: Przerys and Powrót",
       [] {
         TOpcjeN o;
         o.show();
         o.B_Przerys->click();
         o.Powrot->click();
       }},
      {"additional profile table XYRO: Wprowadź and Powrót",
       [] {
         TEdycjaNiwXYROpis f;
         f.show();
         f.B_Wprowadz->click();
         f.B_Powrot->click();
       }},
      {"additional profile table XY: Wprowadź and Powrót",
       [] {
         TEdycjaNiweletXY f;
         f.show();
         f.B_Wprowadz->click();
         f.B_Powrot->click();
       }},
      {"additional profile editor XYRO: Przerys and Wprowadź",
       [] {
         TENiwNN f;
         f.show();
         f.B_Przerys->click();
         f.B_Wprowadz->click();
       }},
      {"additional profile editor XY: Przerys and Powrót",
       [] {
         TENiwXY f;
         f.show();
         f.B_Przerys->click();
         f.B_Powrot->click();
       }},
      {"section display options: Przerys",
       [] {
         TOpcjeWyswietlaniaPrzekrojow o;
         o.show();
         o.B_Przerys->click();
         o.close();
       }},
      {"profile sheet: Powrót",
       [] {
         TUstawN u;
         u.show();
         u.Powrot->click();
       }},
      {"section sheet: Powrót",
       [] {
         TfUstawPP u;
         u.show();
         u.Powrot->click();
       }},
      {"slopes: shown and closed",
       [] {
         TfSkarpy s;
         s.show();
         s.close();
       }},
  };
  for (int32_t miejsca : {2, 3})
    for (const Forma& f : formy) {
      SCOPED_TRACE(std::string(f.nazwa) + ", " + std::to_string(miejsca) + " decimals");
      const std::vector<std::string> plik = ProjektZPliku(kA, miejsca);
      f.zapisz();
      EXPECT_EQ(Roznica(plik), "");
      EXPECT_EQ(ProjektZmieniony, 0);
    }
}

// The example project of the program folder (cross-sections with surveyed terrain and templates,
// the grade line, blocks), opened from a copy of its files: the section and profile forms stored
// with no edit write it back as it was read.
TEST_F(ZapisBezZmian, SectionAndProfileFormsStoredWithNoEditWriteTheExampleBack) {
  namespace fs = std::filesystem;
  const fs::path folder = NowyFolder("tarvo2_bez_zmian_");
  for (const auto& f : fs::directory_iterator(kPrzyklady)) fs::copy_file(f.path(), folder / f.path().filename());
  makro::ZainstalujNormalna();
  makro::ZainstalujMakro();
  auto otworz = [&] {
    const projekt::WynikOdczytu w = projekt::OdczytajProjekt((folder / "Droga_gminna.tvr").string());
    EXPECT_TRUE(w.Ok) << w.Blad;
    ProjektZmieniony = 0;
    return projekt::ZbudujProjekt().Linie();
  };
  struct Forma {
    const char* nazwa;
    std::function<void()> zapisz;
  };
  const std::vector<Forma> formy = {
      {"section design: Zamknij",
       [] {
         TfPPolowki polowki;
         TfPProj f(&polowki);
         f.show();
         f.B_Zamknij->click();
       }},
      {"section terrain: Wprowadź",
       [] {
         TfPTeren f;
         f.show();
         f.B_Wprowadz->click();
         f.close();
       }},
      {"repair parameters: Powrót",
       [] {
         TfParametryProj f;
         f.show();
         f.B_Powrot->click();
       }},
      {"section list: Powrót",
       [] {
         TfPrzekrojeLista f;
         f.show();
         f.B_Powrot->click();
       }},
      {"section sheet: Powrót",
       [] {
         TfUstawPP u;
         u.show();
         u.Powrot->click();
       }},
      {"section display options: Przerys",
       [] {
         TOpcjeWyswietlaniaPrzekrojow o;
         o.show();
         o.B_Przerys->click();
         o.close();
       }},
      {"profile options: Przerys and Powrót",
       [] {
         TOpcjeN o;
         o.show();
         o.B_Przerys->click();
         o.Powrot->click();
       }},
      {"profile sheet: Powrót",
       [] {
         TUstawN u;
         u.show();
         u.Powrot->click();
       }},
      {"plan options: Przerys and Zamknij",
       [] {
         TOpcjeT o;
         o.show();
         o.B_Przerys->click();
         o.B_Zamknij->click();
       }},
  };
  for (const Forma& f : formy) {
    SCOPED_TRACE(f.nazwa);
    const std::vector<std::string> plik = otworz();
    f.zapisz();
    EXPECT_EQ(Roznica(plik), "");
    EXPECT_EQ(ProjektZmieniony, 0);
  }
  PrzywrocDomyslnePortyPP();
  std::error_code ec;
  fs::remove_all(folder, ec);
}

// A slope taken from the list into the slope form and added again over itself with no edit keeps
// its values, in a project of three decimals too (more than the form's fields show).
TEST_F(ZapisBezZmian, ASlopeAddedOverItselfWithNoEditKeepsItsValues) {
  for (int32_t miejsca : {2, 3})
    for (int wiersz : {0, 1}) {
      SCOPED_TRACE(std::to_string(miejsca) + " decimals, slope " + std::to_string(wiersz));
      const std::vector<std::string> plik = ProjektZPliku(kA, miejsca);
      TfSkarpy f;
      f.show();
      QListWidgetItem* it = f.LB_ListaSkarp->item(wiersz);
      ASSERT_NE(it, nullptr);
      f.LB_ListaSkarp->setCurrentItem(it);
      const QPoint p = f.LB_ListaSkarp->visualItemRect(it).center();
      for (auto typ : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                       QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        QMouseEvent m(typ, QPointF(p), f.LB_ListaSkarp->viewport()->mapToGlobal(QPointF(p)),
                      Qt::LeftButton,
                      typ == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(f.LB_ListaSkarp->viewport(), &m);
      }
      ASSERT_EQ(f.E_NazwaSkarpy->text(), it->text());
      port_.AnswerYes();  // "... już istnieje. Nadpisać?"
      f.B_DodajSkarpe->click();
      EXPECT_EQ(Roznica(plik), "");
      EXPECT_EQ(ProjektZmieniony, 0);
    }
}

// The driveway's fields that neither object form has a row for stay as they were when its
// description is changed, and the description is taken.
TEST_F(ZapisBezZmian, ADrivewaysDescriptionChangedKeepsItsRadiusAndWidth) {
  for (bool panel : {false, true}) {
    SCOPED_TRACE(panel ? "side panel" : "object manager");
    ProjektZPliku(kA);
    const ObiektNiwelety przed = ObiektyN[0];
    if (panel) {
      PanelObiektuN p;
      p.Przerysuj = [] {};
      p.Komunikat = [](const std::string& k) { ADD_FAILURE() << k; };
      p.show();
      p.PokazObiekt(0, 'Z');
      UstawWiersz(p.SG_Dane, "Opis", "zjazd publiczny");
      p.I_Wstaw->click();
    } else {
      TEdycjaObiekt d;
      d.show();
      d.CB_Typ->setCurrentText("Zjazd");
      KliknijKomorke(d.SG_Obiekt, 0, 1);
      UstawWiersz(d.SG_Dane, "Opis", "zjazd publiczny");
      d.B_Edycja->click();
    }
    const ObiektNiwelety& o = ObiektyN[0];
    EXPECT_EQ(o.Opis, "zjazd publiczny");
    EXPECT_FLOAT_EQ(o.R, 4.5f);
    EXPECT_FLOAT_EQ(o.Rze2, 6.0f);
    EXPECT_FLOAT_EQ(o.Pik2, 0.0f);
    EXPECT_FLOAT_EQ(o.Pik, przed.Pik);
    EXPECT_FLOAT_EQ(o.Rze, przed.Rze);
    EXPECT_FLOAT_EQ(o.sx, -1.0f);
  }
}

// A click on a row of a list widget, as the mouse gives it.
void KliknijWiersz(QListWidget* l, int wiersz) {
  const QPoint p = l->visualItemRect(l->item(wiersz)).center();
  for (auto typ : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent m(typ, QPointF(p), l->viewport()->mapToGlobal(QPointF(p)), Qt::LeftButton,
                  typ == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(l->viewport(), &m);
  }
}

std::string Bajty(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// The example pavement and kerb libraries opened in the catalogue and saved (the catalogue keeps
// its entries in key order), then every pavement and kerb taken from its list and added back with
// no edit, and both libraries saved again: each file is written as it was, the file is not marked
// unsaved in between, and the project stays as it was.
TEST_F(ZapisBezZmian, TheCatalogueStoredWithNoEditWritesItsLibrariesBackTheSame) {
  namespace fs = std::filesystem;
  const fs::path folder = NowyFolder("tarvo2_katalog_");
  const fs::path naw = folder / "n.naw", kra = folder / "k.kra";
  fs::copy_file(kPrzyklady / "Nawierzchnie.naw", naw);
  fs::copy_file(kPrzyklady / "Krawezniki.kra", kra);
  ProjektZPliku(kA);
  std::string bajtyNaw, bajtyKra;
  {
    TfNaw f;
    f.show();
    f.PC_Typ->setCurrentIndex(1);
    port_.AnswerFile(kra.string());
    f.m_loadKra->trigger();
    f.m_saveKra->trigger();  // to the file it was opened from
    f.PC_Typ->setCurrentIndex(0);
    port_.AnswerFile(naw.string());
    f.m_loadNaw->trigger();
    f.m_saveNaw->trigger();  // to the file it was opened from
    bajtyNaw = Bajty(naw);
    bajtyKra = Bajty(kra);
    ASSERT_GT(f.L_Naw->count(), 1);
    ASSERT_GT(f.L_Kra->count(), 1);
    ProjektZmieniony = 0;
    const std::vector<std::string> plik = projekt::ZbudujProjekt().Linie();
    for (int i = 0; i < f.L_Naw->count(); ++i) {
      KliknijWiersz(f.L_Naw, i);
      f.B_DodajNawierzchnie->click();
    }
    EXPECT_TRUE(f.ST_PlikNieZapisany->isHidden());
    f.m_saveNaw->trigger();  // to the file it was opened from
    f.PC_Typ->setCurrentIndex(1);
    for (int i = 0; i < f.L_Kra->count(); ++i) {
      KliknijWiersz(f.L_Kra, i);
      f.B_DodajKraw->click();
    }
    EXPECT_TRUE(f.ST_PlikNieZapisany->isHidden());
    f.m_saveKra->trigger();  // to the file it was opened from
    EXPECT_EQ(Roznica(plik), "");
    EXPECT_EQ(ProjektZmieniony, 0);
    EXPECT_EQ(port_.Pending(), 0u);
  }
  EXPECT_EQ(Bajty(naw), bajtyNaw);
  EXPECT_EQ(Bajty(kra), bajtyKra);
  std::error_code ec;
  fs::remove_all(folder, ec);
}

// A vertex's or a text's description changed in the side panel (a vertex's rows copied from its
// picked point, as the panel asks): the description is taken and every other value stays as it
// was.
TEST_F(ZapisBezZmian, ADescriptionChangedInTheSidePanelKeepsEveryOtherValue) {
  for (int32_t miejsca : {2, 3})
    for (char litera : {'N', 'O'}) {
      SCOPED_TRACE(std::string(1, litera) + ", " + std::to_string(miejsca) + " decimals");
      ProjektZPliku(kA, miejsca);
      const WierszNiwelety punkt = WierszeNiwelety[1];
      const OpisNiwelety opis = OpisyN[0];
      PanelObiektuN p;
      p.Przerysuj = [] {};
      p.Komunikat = [](const std::string& k) { ADD_FAILURE() << k; };
      p.show();
      p.PokazObiekt(litera == 'N' ? 1 : 0, litera);
      if (litera == 'N') p.I_Pisz1->click();
      UstawWiersz(p.SG_Dane, "Opis", "koniec łuku");
      p.I_Wstaw->click();
      EXPECT_EQ(ProjektZmieniony, 1);
      if (litera == 'N') {
        const WierszNiwelety& w = WierszeNiwelety[1];
        EXPECT_EQ(w.Opis, "koniec łuku");
        EXPECT_EQ(std::tie(w.Pik, w.Rze, w.R), std::tie(punkt.Pik, punkt.Rze, punkt.R));
      } else {
        const OpisNiwelety& o = OpisyN[0];
        EXPECT_EQ(o.Tekst, "koniec łuku");
        EXPECT_EQ(std::tie(o.Pik, o.Rze, o.Kat, o.Wysokosc, o.Szerokosc, o.Grubosc, o.Kolor),
                  std::tie(opis.Pik, opis.Rze, opis.Kat, opis.Wysokosc, opis.Szerokosc,
                           opis.Grubosc, opis.Kolor));
      }
    }
}

// One row edited in the side panel: that value is taken and every other value of the element,
// the fields without a row (a block's reach, its stand on the terrain) included, stays as it was.
TEST_F(ZapisBezZmian, OneRowEditedInTheSidePanelChangesOnlyThatValue) {
  struct Przypadek {
    char litera;
    int32_t nr;
    const char* wiersz;
    const char* tekst;
    std::function<void()> sprawdz;
  };
  const std::vector<Przypadek> przypadki = {
      {'A', 0, "Pik2.", "1190,5",
       [] {
         const LiniaNiwelety& l = LinieN[0];
         EXPECT_DOUBLE_EQ(l.Pik2, 1190.5);
         EXPECT_EQ(std::tie(l.Pik1, l.Rze1, l.Rze2, l.Grubosc, l.Kolor),
                   std::make_tuple(1100.25, 100.75, 101.25, 0.35f, plat::clBlue));
       }},
      {'O', 0, "h", "0,8",
       [] {
         const OpisNiwelety& o = OpisyN[0];
         EXPECT_FLOAT_EQ(o.Wysokosc, 0.8f);
         EXPECT_EQ(std::tie(o.Pik, o.Rze, o.Szerokosc, o.Kat, o.Grubosc, o.Tekst),
                   std::make_tuple(1210.75, 101.5, 0.45f, 12.5f, 0.25f, std::string("rów kryty")));
       }},
      {'X', 0, "sx", "2,00",
       [] {
         const BlokN& b = BlokiN[0];
         EXPECT_FLOAT_EQ(b.sx, 2.0f);
         EXPECT_EQ(std::tie(b.Pik, b.Rzedna, b.sy, b.Przebieg, b.Nazwa, b.Rodzaj),
                   std::make_tuple(1150.25, 101.75, 0.75f, true, std::string("SLUP"), ' '));
         EXPECT_EQ(std::tie(b.ZasiegL, b.ZasiegP, b.ZasiegD, b.ZasiegG),
                   std::make_tuple(-1.25, 1.25, -0.5, 3.5));
       }},
      {'X', 1, "Pik.", "1401,00",
       [] {
         const BlokN& b = BlokiN[1];
         EXPECT_DOUBLE_EQ(b.Pik, 1401.0);
         EXPECT_EQ(b.Rodzaj, 'T');  // still standing on the terrain, at its new chainage
         EXPECT_DOUBLE_EQ(b.ZasiegG, 3.5);
       }},
      {'T', 1, "Rze.", "103,30",
       [] {
         EXPECT_EQ(WierszeTerenu[1].Rze, "103,30");
         EXPECT_EQ(WierszeTerenu[1].Pik, "1500,00");
       }},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(std::string(1, c.litera) + std::to_string(c.nr) + " " + c.wiersz);
    ProjektZPliku(kA);
    PanelObiektuN p;
    p.Przerysuj = [] {};
    p.Komunikat = [](const std::string& k) { ADD_FAILURE() << k; };
    p.show();
    p.PokazObiekt(c.nr, c.litera);
    if (c.litera == 'T') p.I_Pisz1->click();
    UstawWiersz(p.SG_Dane, c.wiersz, c.tekst);
    p.I_Wstaw->click();
    EXPECT_EQ(ProjektZmieniony, 1);
    c.sprawdz();
  }
}

// One cell typed on the data page and taken by "Wprowadź": that value is taken, every other cell
// keeps its point's value as the project held it (the ditch's levels to the millimetre in a
// project of two decimals, the grade line's texts as read).
TEST_F(ZapisBezZmian, OneCellTypedOnTheDataPageKeepsEveryOtherValue) {
  ProjektZPliku(kA);
  const std::vector<WierszNiwelety> niw = WierszeNiwelety;
  const NiweletaXYRO row = NiweletyXYRO[0];
  StronaDanych s;
  s.show();
  s.Wejdz();
  auto wpisz = [](plat::StringGrid* g, int kol, int wiersz, const std::string& tekst) {
    drogi_test::KliknijKomorke(g, kol, wiersz);
    drogi_test::PiszWSiatce(g, tekst);
    drogi_test::KlawiszWSiatce(g, Qt::Key_Return);
  };
  wpisz(s.SG_Niw, 1, 1, "start");
  s.Akcja(s.Menu_GNiw, QString::fromUtf8("Wprowadź"))->trigger();
  ASSERT_EQ(WierszeNiwelety.size(), niw.size());
  EXPECT_EQ(WierszeNiwelety[0].Opis, "start");
  for (size_t k = 0; k < niw.size(); ++k) {
    const WierszNiwelety &w = WierszeNiwelety[k], &p = niw[k];
    EXPECT_EQ(std::tie(w.Pik, w.Rze, w.R), std::tie(p.Pik, p.Rze, p.R)) << k;
  }
  EXPECT_EQ(WierszeNiwelety[1].Opis, niw[1].Opis);

  s.CB_Inna1->setCurrentIndex(s.CB_Inna1->findText(QString::fromUtf8("Rów L")));
  emit s.CB_Inna1->activated(s.CB_Inna1->currentIndex());
  ASSERT_EQ(s.SG_Inna1->Cells(2, 2), "1210,13");  // shown at the profile's precision
  wpisz(s.SG_Inna1, 4, 2, "1600");
  s.Akcja(s.Menu_Inna1, QString::fromUtf8("Wprowadź"))->trigger();
  const NiweletaXYRO& teraz = NiweletyXYRO[0];
  ASSERT_EQ(teraz.Liczba, 3);
  EXPECT_DOUBLE_EQ(teraz.Wierzcholki[1].R, 1600.0);
  for (int k = 0; k < 3; ++k) {
    const PunktNiwelety &v = teraz.Wierzcholki[k], &p = row.Wierzcholki[k];
    EXPECT_EQ(std::tie(v.Pik, v.Rze, v.Opis), std::tie(p.Pik, p.Rze, p.Opis)) << k;
  }
}

// A form filled in project A shows project B's values once B is opened (a new project: the
// defaults), and its store writes nothing of A into B; within one project a typed value stays.
TEST_F(ZapisBezZmian, FormsShowTheProjectOpenedAfterThemAndStoreNothingOfTheFirst) {
  TfTrasa t;
  TfTrasaParametry p;
  ProjektZPliku(kA);
  t.show();
  p.show();
  EXPECT_EQ(t.VP_predkosc->currentText().toStdString(), "70");
  EXPECT_EQ(t.delta_p->currentText().toStdString(), "0,007");
  EXPECT_EQ(t.Odsun_Hmax->currentText().toStdString(), "2,2");
  EXPECT_EQ(p.CB_VProj->currentText().toStdString(), "70");
  EXPECT_EQ(p.E_Pik->text().toStdString(), "1000,00");
  // typed and left unstored within A: still there when the forms are shown again
  t.VP_predkosc->setEditText("80");
  p.CB_VProj->setEditText("90");
  t.hide();
  p.hide();
  t.show();
  p.show();
  EXPECT_EQ(t.VP_predkosc->currentText().toStdString(), "80");
  EXPECT_EQ(p.CB_VProj->currentText().toStdString(), "90");
  t.hide();
  p.hide();

  const std::vector<std::string> b = ProjektZPliku(kB);
  t.show();
  p.show();
  EXPECT_EQ(t.VP_predkosc->currentText().toStdString(), "60");
  EXPECT_EQ(t.delta_p->currentText().toStdString(), "0,008");
  EXPECT_EQ(p.CB_VProj->currentText().toStdString(), "60");
  t.B_Zamknij->click();
  p.DodajWpis->click();  // B's default row at B's start: a row of its own, nothing of A
  EXPECT_FLOAT_EQ(TabPdk[0].Vp, 60.0f);
  ASSERT_EQ(TabPdk.size(), 3u);
  EXPECT_FLOAT_EQ(TabPdk[1].Pik, 1000.0f);
  EXPECT_FLOAT_EQ(TabPdk[1].Vp, 60.0f);
  EXPECT_FLOAT_EQ(TabPdk[1].DeltaP, TabPdk[0].DeltaP);
  TabPdk.erase(TabPdk.begin() + 1);
  p.Button7->click();
  EXPECT_EQ(Roznica(b), "");

  ZmienneProg.NowyProjekt();
  t.show();
  p.show();
  EXPECT_EQ(t.VP_predkosc->currentText().toStdString(), "50");
  EXPECT_EQ(t.delta_p->currentText().toStdString(), "0,009");
  EXPECT_EQ(p.CB_VProj->currentText().toStdString(), "50");
  EXPECT_EQ(p.E_Pik->text().toStdString(), "0,00");
}

}  // namespace
}  // namespace tarvo2::app
