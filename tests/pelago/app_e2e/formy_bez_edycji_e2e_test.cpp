// The forms that store into the model, opened on a model whose values are more precise than the
// forms show and stored with no edit: the saved model is the one opened, byte for byte (its save
// date apart). After another model is opened a form shows that model's values, and a store in it
// writes nothing of the model shown before.
#include <QApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "pelago/app/generatory_polaczenia.h"
#include "pelago/app/pasy_polaczenia.h"
#include "pelago/app/przekroje_polaczenia.h"
#include "pelago/app/rondo_polaczenia.h"
#include "pelago/app/rondow_polaczenia.h"
#include "pelago/app/teren_projekt.h"
#include "pelago/app/trasa_polaczenia.h"
#include "pelago/app/warstwy_planu.h"
#include "pelago/core/generatory_typy.h"
#include "pelago/core/zmienne.h"
#include "pelago/road/ui/niw_xyro_form.h"
#include "pelago/road/ui/polowki_form.h"
#include "pelago/road/ui/trasa_form.h"
#include "pelago/screen/ui/opcje_rysunkowe.h"
#include "pelago/surfaces/gen_pasy.h"
#include "pelago/surfaces/rondo_kolowe.h"
#include "pelago/surfaces/rondo_w.h"
#include "pelago/surfaces/ui/baza_form.h"
#include "pelago/surfaces/ui/gen_ron_w.h"
#include "pelago/surfaces/ui/gen_rondo_form.h"
#include "pelago/surfaces/ui/generatory_form.h"
#include "pelago/surfaces/ui/kszta_form.h"
#include "pelago/surfaces/ui/pas_form.h"
#include "pelago/surfaces/ui/polz_form.h"
#include "pelago/surfaces/ui/rzedne_form.h"
#include "tests/pelago/app_e2e/program_e2e.h"

namespace fs = std::filesystem;

namespace pelago::app {
namespace {

std::string T(const QLineEdit* e) { return e->text().toStdString(); }
std::string T(const QComboBox* c) { return c->currentText().toStdString(); }

// The route's design values of one model: the route-wide settings (more decimals than the form's
// two) and the default design parameters of the table's first row.
struct ParametryModelu {
  float PikPocz, SzerL, SpadP, Spad;
  uint8_t W5;
  TParametryProjWiersz Pdk;
  double Przesuniecie;  // of the shape functions' places and sizes
};

// Two models' values, both apart from every default.
const ParametryModelu kModelA = {1234.5678f, 3.125f, -2.375f, 5.125f, 0,
                                 {0, 0.0f, 60.0f, 0.007f, 0.6f, 3.25f, 0.04f, 1.9f, 0.7f},
                                 0.0};
const ParametryModelu kModelB = {250.1234f, 3.4567f, -1.8765f, 6.0125f, 1,
                                 {0, 0.0f, 80.0f, 0.008f, 0.3f, 2.75f, 0.06f, 2.1f, 0.9f},
                                 3.5432109};

class FormyBezEdycji : public testy::ProgramE2E {
 public:
  // A line typed into the command line (the forms' table below).
  std::string WpiszPolecenie(const std::string& s) { return Wpisz(s); }
  // A menu item or tool button of the main window.
  void Akcja(const std::string& nazwa) { form1_->Akcja(nazwa)->trigger(); }
  const Formularze& Okna() const { return okna_; }

 protected:
  void SetUp() override {
    ProgramE2E::SetUp();
    Uruchom();
  }
  // The file without its save date.
  static std::string BezDaty(const fs::path& p) {
    std::string s = testy::Zawartosc(p);
    const size_t d = s.find("Data zapisu");
    if (d != std::string::npos) s.erase(d, s.find('\n', d) - d);
    return s;
  }
  // The model saved under `nazwa` in the test's folder; its bytes without the date.
  std::string Zapisz(const std::string& nazwa) {
    const fs::path p = folder_ / nazwa;
    port_.AnswerFile(p.string());
    form1_->Akcja("M_SaveAs")->trigger();
    EXPECT_TRUE(fs::exists(p)) << nazwa;
    return BezDaty(p);
  }
  void Otworz(const fs::path& p) {
    port_.AnswerFile(p.string());
    form1_->Akcja("M_Open")->trigger();
    ASSERT_EQ(port_.Pending(), 0u) << p << " " << (port_.Asked().empty() ? "" : port_.Asked().back().text);
  }
  // The example model with the values `m` and, in every other store of the forms here, values
  // more precise than the forms show, saved under `nazwa` and opened from that file.
  fs::path Model(const std::string& nazwa, const ParametryModelu& m) {
    Otworz(model_);
    TDaneUstawieniaTrasy& u = DaneUstawieniaTrasy;
    u.PikPocz = m.PikPocz;
    u.SzerL = m.SzerL;
    u.SpadP = m.SpadP;
    u.Spad = m.Spad;
    u.WarunekW5 = m.W5;
    if (TabPdk.Pusta()) TabPdk.Dodaj(TParametryProjWiersz{});
    TabPdk[0] = m.Pdk;
    TFunkcjaKsztaltuCentralna c;
    c.Typ = 2;
    const double d = m.Przesuniecie;
    c.X = 7512345.6789123 + d;
    c.Y = 5812345.1234567 - d;
    c.r = static_cast<float>(10.12345695 + d);
    c.sp = 0.01234567f;
    c.h = c.r * c.sp;
    c.Rodzaj = 'T';
    FunkcjeCentralne.Dodaj(c);
    TFunkcjaKsztaltuLiniowa l;
    l.X = 7512400.9876543 - d;
    l.Y = 5812300.4567891 + d;
    l.dx = 1.23456789 + d;
    l.dy = -2.3456789 - d;
    l.Zasieg = 15.123456789 + d;
    l.spP = 0.0123456789;
    l.spL = -0.0234567891;
    l.alfa = 0.7123456789;
    FunkcjeLiniowe.Dodaj(l);
    // a grid and a centre node generator and a roundabout, placed and sized with
    // more decimals than their forms show
    const auto punkt = [d](double x, double y, double z) { return TPunktXYZ{x + d, y - d, z}; };
    TGenSiatka g;
    g.Nazwa = "S1";
    g.Narozniki = {punkt(7512000.123456, 5812000.654321, 101.2345), punkt(7512050.987654, 5812001.345678, 101.5),
                   punkt(7512049.555555, 5812040.444444, 102.0), punkt(7512001.111111, 5812039.999999, 101.75)};
    g.IloscN = 4;
    g.IloscM = 3;
    g.Rzedna = {-1, 101.23456f, 101.23456f};
    g.Spadek = 0.0123456 + d / 1000;
    g.KierunekSpadku = 33.33333;
    g.Przes0X = 1.23456;
    g.Przes0Y = 2.34567;
    g.Rozmiar1 = 5.5;
    g.Rozmiar2 = 7.25;
    GenSiatki.Dodaj(g);
    TGenCentrum c2;
    c2.Nazwa = "C1";
    c2.Punkty = {punkt(7512100.123456, 5812100.654321, 100.0), punkt(7512110.1, 5812100.2, 100.5),
                 punkt(7512100.3, 5812110.4, 100.6), punkt(7512120.987654, 5812120.321987, 101.2345),
                 punkt(7512110.1, 5812100.2, 100.5), punkt(7512100.3, 5812110.4, 100.6)};
    c2.Rzedne = {TRzednaWpis{-1, 100.5f, 100.5f}, {-1, 100.6f, 100.6f}, {-1, 101.2345f, 101.2345f}};
    c2.Wartosc2 = 12.345678 + d;
    c2.Para = {static_cast<float>(0.5123456), static_cast<float>(1.2345678)};
    c2.Przelacznik = 1;
    GenCentra.Dodaj(c2);
    TRondo r;
    r.SrodekX = 7512300.123456 + d;
    r.SrodekY = 5812300.654321 - d;
    r.Rw = 8.54321f;
    r.Rz = static_cast<float>(14.123456 + d);
    r.Sp = 0.0234567f;
    r.dp = 1.234567f;
    r.L[1] = 7.654321f;
    // no levels, as the form gives an empty level cell
    for (TRzedneWlotu& z : r.ZWlotu) z = {-99999.0f, -99999.0f, -99999.0f};
    for (TRzednaObwodu& z : r.Rzedne) z = {-99999.0, -99999.0};
    GenRondo.ObliczRondo(r, r);
    ListaRond.Dodaj(r);
    // a profile level and the slope width in the file's last decimal
    if (NiweletyXYRO.Ilosc > 0 && NiweletyXYRO[0].Punkty.size() > 1) NiweletyXYRO[0].Punkty[1].Y = 101.437 + d;
    wlGen.Krok6 = static_cast<float>(1.25 + d);
    // the terrain line's elimination length in the file's third decimal, the form shows two
    wlNMT.EliminacjaL = static_cast<float>(5.123 + d);
    wlNMT.EliminacjaH = static_cast<float>(0.0375 + d / 100);
    // a polygon roundabout made by its form, at survey coordinates with more decimals than shown
    UstawDomyslneRondaW();
    for (TZalomRondaW& z : RondoWEdytowane.Zalomy) {
      z.PlanX += 7512600.123456 + d;
      z.PlanY += 5812600.654321 - d;
    }
    TfGenRonW* w = FormaRondaW();
    QTimer::singleShot(0, [w] { w->Wprowadz->click(); });
    w->NoweRondo(true);
    // a line band with its ends and widths beyond the form's decimals
    TGenLinia b;
    b.Nazwa = "L1";
    b.Punkty[1] = punkt(7512400.123456, 5812400.654321, 100.25);
    b.Punkty[2] = punkt(7512480.987654, 5812430.345678, 101.75);
    b.Rzedne = {TRzednaWpis{-1, 100.25f, 100.25f}, {-1, 101.75f, 101.75f}};
    b.Szerokosci = {3.123456f, 3.654321f, 2.5f, 2.5f, 0.0f};
    b.Spadki = {0.0212345f, -0.0212345f, 0.02f, -0.02f};
    b.PikP = 12.345678 + d;
    GenLinie.Dodaj(GLin.ObliczNarozniki(b));
    // the halves' first distances moved (in the file's two decimals)
    for (DefinicjaPolowki& h : Polowki)
      for (SegmentPolowki& w : h.Wiersze)
        if (w.OdlKon.Rodzaj == ' ' && w.OdlKon.Wartosc > 0.0f) {
          w.OdlKon.Wartosc += static_cast<float>(std::round(d * 100) / 100);
          break;
        }
    // the offset base to the file's eight decimals, a main level
    const double px = DaneUstawieniaTrasy.PrzesX2, py = DaneUstawieniaTrasy.PrzesY2;
    wlpro.BazaA = {7512010.12345678 + d - px, 5812020.87654321 - d - py};
    wlpro.BazaB = {7512090.55555555 + d - px, 5812060.44444444 - d - py};
    RzedneGlowne.Dodaj({"Poziom A", static_cast<float>(101.25 + d)});
    const fs::path p = folder_ / nazwa;
    Zapisz(nazwa);
    Otworz(p);
    return p;
  }
};

// What a form shows: the texts of its fields, boxes, labels and grid cells and its switches.
std::string Teksty(const QWidget* f) {
  std::string t;
  for (const QLineEdit* e : f->findChildren<QLineEdit*>()) t += T(e) + ";";
  for (const QLabel* l : f->findChildren<QLabel*>()) t += l->text().toStdString() + ";";
  for (const QAbstractButton* b : f->findChildren<QAbstractButton*>())
    if (b->isCheckable()) t += b->isChecked() ? "1" : "0";
  for (const plat::StringGrid* g : f->findChildren<plat::StringGrid*>())
    for (int32_t r = 0; r < g->RowCount(); ++r)
      for (int32_t c = 0; c < g->ColCount(); ++c) t += g->Cells(c, r) + ";";
  return t;
}

// A form opened as the user opens it (`otworz`, which returns when the form is closed), shown
// on one of its records (`wybierz`, where the form asks for a pick), and stored with no edit by
// its own button (`zapisz`).
struct Forma {
  const char* nazwa;
  std::function<QWidget*(FormyBezEdycji&)> okno;
  std::function<void(FormyBezEdycji&)> otworz;
  std::function<void(QWidget*)> zapisz;
  std::function<void(QWidget*)> wybierz = [](QWidget*) {};

  // The texts the form showed.
  std::string Zapisz(FormyBezEdycji& t) const {
    QWidget* f = okno(t);
    std::string pokazane;
    QTimer::singleShot(0, [&] {
      wybierz(f);
      pokazane = Teksty(f);
      zapisz(f);
      if (f->isVisible()) f->close();
    });
    otworz(t);
    return pokazane;
  }
};

template <class TForma>
std::function<void(QWidget*)> Kliknij(QPushButton* TForma::*przycisk) {
  return [przycisk](QWidget* f) { (static_cast<TForma*>(f)->*przycisk)->click(); };
}

std::function<void(FormyBezEdycji&)> Wpisz(std::function<std::string()> slowo) {
  return [slowo](FormyBezEdycji& t) { t.WpiszPolecenie(slowo()); };
}

std::vector<Forma> Formy() {
  auto numer = [](const char* slowo, const auto& lista) {
    return [slowo, &lista] { return std::string(slowo) + "(" + std::to_string(lista.Ilosc) + ")"; };
  };
  auto stale = [](const char* slowo) { return [slowo] { return std::string(slowo); }; };
  return {
      {"the route table (TRA, \"Zamknij\")", [](FormyBezEdycji&) -> QWidget* { return OknoTrasy(); },
       Wpisz(stale("TRA")), Kliknij(&TfTrasa::B_Zamknij)},
      {"a central shape function (EFC, \"Zmień\")",
       [](FormyBezEdycji&) -> QWidget* { return Generatory().Kszta; }, Wpisz(numer("EFC", FunkcjeCentralne)),
       Kliknij(&TfKszta::B_Zmien)},
      {"a linear shape function (EFL, \"Zmień\")",
       [](FormyBezEdycji&) -> QWidget* { return Generatory().Kszta; }, Wpisz(numer("EFL", FunkcjeLiniowe)),
       Kliknij(&TfKszta::B_Zmien)},
      // the generators and bands are opened by the plan's edit interface on the picked one
      {"a grid generator (\"Wprowadź\")", [](FormyBezEdycji&) -> QWidget* { return Generatory().GSia; },
       [](FormyBezEdycji&) {
         std::string k;
         Generatory().GSia->ZmianaDanych(0, k);
       },
       Kliknij(&TfGSia::B_Wprowadz)},
      {"a centre node generator (\"Wprowadź\")", [](FormyBezEdycji&) -> QWidget* { return Generatory().GCen; },
       [](FormyBezEdycji&) {
         std::string k;
         Generatory().GCen->ZmianaDanych(0, k);
       },
       Kliknij(&TfGCen::B_Wprowadz)},
      {"a line band (\"Wprowadź\")", [](FormyBezEdycji&) -> QWidget* { return Pasowe().fGLin; },
       [](FormyBezEdycji&) {
         std::string k;
         Pasowe().fGLin->ZmianaDanych(GenLinie[0], 0, k);
       },
       Kliknij(&TfGLin::B_Wprowadz)},
      {"a polygon roundabout (EROW, \"Wprowadź\")", [](FormyBezEdycji&) -> QWidget* { return FormaRondaW(); },
       Wpisz(numer("EROW", RondaW)), Kliknij(&TfGenRonW::Wprowadz)},
      {"a roundabout (ERON, \"Wprowadź\")", [](FormyBezEdycji&) -> QWidget* { return OknoRonda(); },
       Wpisz(numer("ERON", ListaRond)), Kliknij(&TfGenRondo::Wprowadz)},
      {"the XYRO profile editor (EDN, \"Wprowadź\")", [](FormyBezEdycji&) -> QWidget* { return OknoNiwelety(); },
       Wpisz(stale("EDN(1)")), Kliknij(&TENiwNN::B_Wprowadz)},
      {"the offset base (\"Baza\", \"Wprowadź\")",
       [](FormyBezEdycji& t) -> QWidget* { return t.Okna().fBazaDomiarowa; },
       [](FormyBezEdycji& t) { t.Akcja("TB_Baza"); }, Kliknij(&TfBazaDomiarowa::B_Wprowadz)},
      {"the main levels (\"Rz.gł.\", \"Wprowadź\")", [](FormyBezEdycji& t) -> QWidget* { return t.Okna().fLRzed; },
       [](FormyBezEdycji& t) { t.Akcja("TB_ListaRzednychProj"); }, Kliknij(&TfLRzed::B_Wprowadz)},
      {"the drawing options (\"Powrót\")", [](FormyBezEdycji&) -> QWidget* { return FormaOpcji(); },
       [](FormyBezEdycji&) { FormaOpcji()->exec(); }, Kliknij(&TOpcjeRysunkowe::Powrot)},
      {"a half-section (POL, a click on it, \"Wprowadź\", \"Zamknij\")",
       [](FormyBezEdycji&) -> QWidget* { return Przekrojowe().fPol2; }, Wpisz(stale("POL")),
       [](QWidget* f) {
         auto* p = static_cast<TfPol2*>(f);
         p->Wprowadz->click();
         p->B_Zamknij->click();
       },
       [](QWidget* f) {
         auto* p = static_cast<TfPol2*>(f);
         if (QListWidgetItem* it = p->L_Polowki->item(0)) {
           p->L_Polowki->setCurrentItem(it);
           emit p->L_Polowki->itemClicked(it);
         }
       }},
      {"the design surface from the route (GT, \"Zamknij\")", [](FormyBezEdycji&) -> QWidget* { return FormaPolZ(); },
       Wpisz(stale("GT")), Kliknij(&TfPolZ::B_Zamknij)},
  };
}

TEST_F(FormyBezEdycji, EveryFormStoredWithoutAnEditLeavesTheSavedModelUnchanged) {
  const fs::path plik = Model("dokladny.mtp", kModelA);
  for (const Forma& f : Formy()) {
    SCOPED_TRACE(f.nazwa);
    Otworz(plik);
    const std::string przed = Zapisz("przed.mtp");
    EXPECT_NE(f.Zapisz(*this), "");  // the form showed
    EXPECT_EQ(Zapisz("po.mtp"), przed);
  }
}

// Each form shows model B as it shows it when B is the first model opened, after it was shown
// (and stored) on model A; storing in B writes nothing of A.
TEST_F(FormyBezEdycji, AfterAnotherModelIsOpenedEveryFormShowsItAndStoresNothingOfTheOther) {
  const fs::path a = Model("a.mtp", kModelA);
  const fs::path b = Model("b.mtp", kModelB);
  for (const Forma& f : Formy()) {
    SCOPED_TRACE(f.nazwa);
    Otworz(b);
    const std::string plikB = Zapisz("b_przed.mtp");
    const std::string pokazaneB = f.Zapisz(*this);
    Otworz(a);
    EXPECT_NE(f.Zapisz(*this), pokazaneB);
    Otworz(b);
    EXPECT_EQ(f.Zapisz(*this), pokazaneB);
    EXPECT_EQ(Zapisz("b_po.mtp"), plikB);
  }
}

// The route table's design parameters: a new model shows the defaults; a value typed in one
// model's form is stored in that model only.
TEST_F(FormyBezEdycji, RouteTableShowsTheModelsDesignParametersAndKeepsATypedOneInItsModel) {
  const fs::path a = Model("a.mtp", kModelA);
  const fs::path b = Model("b.mtp", kModelB);
  TfTrasa* t = OknoTrasy();
  struct Przypadek {
    std::function<void()> otworz;
    const char* v;
    const char* pik;
  };
  const std::vector<Przypadek> przypadki = {
      {[&] { Otworz(a); }, "60", "1234,57"},
      {[&] { Otworz(b); }, "80", "250,12"},
      {[&] { form1_->Akcja("M_New")->trigger(); }, "50", "0,00"},
  };
  for (const Przypadek& p : przypadki) {
    p.otworz();
    std::string v, pik;
    QTimer::singleShot(0, [&] {
      v = T(t->VP_predkosc);
      pik = T(t->E_PikPocz);
      t->B_Zamknij->click();
    });
    WpiszPolecenie("TRA");
    EXPECT_EQ(v, p.v);
    EXPECT_EQ(pik, p.pik);
  }
  // 70 typed into A's form is A's design speed; B keeps its 80
  Otworz(a);
  QTimer::singleShot(0, [t] {
    t->VP_predkosc->setEditText("70");
    t->B_Zamknij->click();
  });
  WpiszPolecenie("TRA");
  EXPECT_EQ(TabPdk[0].V, 70.0f);
  EXPECT_EQ(TabPdk[0].k, kModelA.Pdk.k);
  EXPECT_EQ(DaneUstawieniaTrasy.PikPocz, kModelA.PikPocz);
  port_.AnswerNo();  // A's change is not saved
  Otworz(b);
  const std::string plikB = Zapisz("b_przed.mtp");
  std::string v;
  QTimer::singleShot(0, [&] {
    v = T(t->VP_predkosc);
    t->B_Zamknij->click();
  });
  WpiszPolecenie("TRA");
  EXPECT_EQ(v, "80");
  EXPECT_EQ(TabPdk[0].V, 80.0f);
  EXPECT_EQ(Zapisz("b_po.mtp"), plikB);
}

}  // namespace
}  // namespace pelago::app
