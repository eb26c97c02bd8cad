// The model's change flag in the running program: every path that changes what the model file
// stores marks the model changed, so that "Nowy" and "Koniec" ask "Zmieniono dane w modelu!
// ZAPISAĆ?"; a path that changes nothing stored (a view, a report, a refused input, a cancelled
// form) marks nothing; save, open and "Nowy" clear the mark.
//
// The witness is the model file itself: the lines the writer gives before and after a path,
// without the header's date, the view and the display settings (colours, layer switches, the
// active surface), which a view change moves and the question does not protect.
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>

#include "common/platform/dialogs.h"
#include "tests/pelago/app_e2e/slowa_wpisu.h"
#include "pelago/app/form1.h"
#include "pelago/app/formularze.h"
#include "pelago/app/generatory_polaczenia.h"
#include "pelago/app/model_okna.h"
#include "pelago/app/polecenia.h"
#include "pelago/app/przekroje_polaczenia.h"
#include "pelago/app/rondo_polaczenia.h"
#include "pelago/app/trasa_polaczenia.h"
#include "pelago/app/warstwy_planu.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/nmt_typy.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/files/model_plik.h"
#include "pelago/files/ui/wczytanie_map.h"
#include "pelago/road/ui/niw_xyro_form.h"
#include "pelago/road/ui/polowki_form.h"
#include "pelago/road/ui/przekroje_form.h"
#include "pelago/road/ui/trasa_form.h"
#include "pelago/surfaces/rondo_kolowe.h"
#include "pelago/surfaces/ui/baza_form.h"
#include "pelago/surfaces/ui/gen_rondo_form.h"
#include "pelago/surfaces/ui/kszta_form.h"
#include "pelago/surfaces/ui/rzedne_form.h"
#include "tests/pelago/app_e2e/program_e2e.h"

namespace fs = std::filesystem;

namespace pelago::app {
namespace {

// The model file's lines of stored data: 8 header lines and the date, the view (3 values), the
// display settings of TEREN (31) and PROJ (44), the active surface (1) and the active surface
// and six layer switches at the head of "#wlPro200#r2" left out.
std::vector<std::string> DaneModelu() {
  pliki::PisarzLinii w;
  pliki::ZapiszModel(w);
  const std::vector<std::string> l = w.Linie();
  const std::map<std::string, size_t> pomin = {{"#ParamWyswietlania#", 3}, {"#wlT200#r1", 31},
                                               {"#wlP200#r1", 44},         {"#AktywnyTeren200#", 1},
                                               {"#wlPro200#r2", 7}};
  std::vector<std::string> d;
  for (size_t i = 11; i < l.size(); ++i) {
    d.push_back(l[i]);
    if (auto p = pomin.find(l[i]); p != pomin.end()) i += p->second;
  }
  return d;
}

using testy::SlowaWpisu;

class ZmianaModelu : public testy::ProgramE2E {
 protected:
  void SetUp() override {
    ProgramE2E::SetUp();
    Uruchom();
  }
  void Esc() {
    QKeyEvent k(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(form1_->E_Polecenie, &k);
  }
  // A left click on the drawing area as the mouse gives it (press and release).
  void Klik(int32_t x, int32_t y) {
    form1_->RysT->onMouseDown(plat::MouseButton::Left, plat::ssLeft, x, y);
    form1_->RysT->onMouseUp(plat::MouseButton::Left, {}, x, y);
  }
  void OtworzPrzyklad() {
    const std::string przyklad = (fs::path(DROGI_FIXTURES) / "../../data/PrzykladyNMT/Przyklad.mtp").string();
    ASSERT_TRUE(fs::exists(przyklad));
    wlpro.ZapisacDoPliku = 0;
    port_.AnswerFile(przyklad);
    Wpisz("load");
    ASSERT_EQ(TEREN.IloscPunktow, 143) << Wpisz("");
    ASSERT_FALSE(model::Zmieniony());
  }
  // "Nowy" while the model is marked: the save question, answered "Kasuj", keeps the model.
  void NowyPyta(const std::string& sciezka) {
    const size_t pytan = port_.Asked().size();
    port_.AnswerCancel();
    form1_->Akcja("M_New")->trigger();
    ASSERT_EQ(port_.Asked().size(), pytan + 1) << sciezka;
    EXPECT_EQ(port_.Asked().back().text, kPytanieZapisu) << sciezka;
    EXPECT_TRUE(model::Zmieniony()) << sciezka;
  }
};

// Every word of the main help list, typed with the example model open and every window it opens
// closed as it shows (a cancelled form) and every question left unanswered (refused): the model
// is marked changed exactly when its stored data changed. A word that reset or loaded the model
// leaves it unmarked.
TEST_F(ZmianaModelu, EveryWordMarksTheModelExactlyWhenItsStoredDataChanged) {
  std::vector<std::string> slowa;
  std::set<std::string> byly;
  for (const std::string& l : GlownaPomoc())
    for (const std::string& w : SlowaWpisu(l))
      if (byly.insert(DuzeLitery(w)).second) slowa.push_back(w);
  ASSERT_GT(slowa.size(), 130u);
  QTimer zamykacz;
  QObject::connect(&zamykacz, &QTimer::timeout, [] {
    if (QWidget* w = QApplication::activeModalWidget()) w->close();
  });
  zamykacz.start(5);
  // a surface generated anew marks the model, as every edit of a surface does, also when the
  // new triangles are the old ones (the example's design surface was made by GPTS)
  const std::set<std::string> generacje = {"GENT", "GENP", "GPT", "GPTS"};
  OtworzPrzyklad();
  for (const std::string& w : slowa) {
    const std::vector<std::string> przed = DaneModelu();
    Wpisz(w);
    Esc();
    const bool zmienione = DaneModelu() != przed;
    if (generacje.count(DuzeLitery(w)) && !zmienione)
      EXPECT_TRUE(model::Zmieniony()) << w;
    else
      EXPECT_EQ(model::Zmieniony(), zmienione) << w;
    if (zmienione || model::Zmieniony()) OtworzPrzyklad();
  }
  zamykacz.stop();
}

// The editing paths through forms, the mouse and questions answered "Tak": each marks the
// model, and "Nowy" then asks.
TEST_F(ZmianaModelu, EveryEditingPathMarksTheModelAndNowyAsks) {
  auto komorka = [](plat::StringGrid* g, int kol, int wiersz, const char* tekst) {
    g->SetCol(kol);
    g->SetRow(wiersz);
    g->item(wiersz, kol)->setText(QString::fromUtf8(tekst));
  };
  struct Sciezka {
    const char* nazwa;
    std::function<void()> wykonaj;
    std::function<void()> przygotuj = [] {};  // before the witness is taken
  };
  auto dodajRondo = [] {
    TRondo r;
    r.SrodekX = EkranNaX(400);
    r.SrodekY = EkranNaY(300);
    GenRondo.ObliczRondo(r, r);
    ListaRond.Dodaj(r);
    wlpro.ZapisacDoPliku = 0;
  };
  const std::vector<Sciezka> sciezki = {
      {"a vertex typed into the route table (TRA)",
       [&] {
         TfTrasa* t = OknoTrasy();
         QTimer::singleShot(0, [&, t] {
           komorka(t->SG_Wsp, 4, 2, "333");
           t->B_Zamknij->click();
         });
         Wpisz("TRA");
       }},
      {"a roundabout placed by DRON, a click and \"Wprowadź\"",
       [&] {
         Wpisz("DRON");
         TfGenRondo* f = OknoRonda();
         QTimer::singleShot(0, [f] { f->Wprowadz->click(); });
         Klik(400, 300);
         ASSERT_EQ(ListaRond.Ilosc, 1);
       }},
      {"a roundabout deleted by URON(1) answered \"Tak\"",
       [&] {
         port_.AnswerYes();
         EXPECT_EQ(Wpisz("URON(1)"), "Usunięto rondo nr 1");
       },
       dodajRondo},
      {"a cross-section added in the list (LPP)",
       [&] {
         TfPrzekroje* p = Przekrojowe().fPrzekroje;
         const int32_t ile = Przekroje.Ilosc;
         QTimer::singleShot(0, [p] {
           p->E_Pik->setText("55");
           p->B_DodajPrzekroj->click();
           p->PowrotPrzekroj->click();
         });
         Wpisz("LPP");
         EXPECT_EQ(Przekroje.Ilosc, ile + 1);
       }},
      {"a profile stored by the XYRO editor (DNN, F4, \"Wprowadź\")",
       [&] {
         TENiwNN* e = OknoNiwelety();
         const int32_t ile = NiweletyXYRO.Ilosc;
         QTimer::singleShot(0, [&, e] {
           komorka(e->SG_Niw, 2, 1, "0");
           komorka(e->SG_Niw, 3, 1, "100");
           komorka(e->SG_Niw, 2, 2, "250");
           komorka(e->SG_Niw, 3, 2, "101");
           e->SG_Niw->setFocus();
           QKeyEvent d(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
           QKeyEvent u(QEvent::KeyRelease, Qt::Key_F4, Qt::NoModifier);
           QApplication::sendEvent(e->SG_Niw, &d);
           QApplication::sendEvent(e->SG_Niw, &u);
           e->B_Wprowadz->click();
         });
         Wpisz("DNC(Nowa)");
         EXPECT_EQ(NiweletyXYRO.Ilosc, ile + 1);
       }},
      {"a grid generator from four clicks (WGS)",
       [&] {
         const int32_t ile = GenSiatki.Ilosc;
         Wpisz("WGS");
         for (auto [x, y] : {std::pair{300, 300}, {400, 300}, {400, 380}, {300, 380}}) Klik(x, y);
         EXPECT_EQ(GenSiatki.Ilosc, ile + 1);
       }},
      {"a central shape function placed by DFC, a click and \"Dodaj\"",
       [&] {
         TfKszta* k = Generatory().Kszta;
         const int32_t ile = FunkcjeCentralne.Ilosc;
         Wpisz("DFC");
         QTimer::singleShot(0, [k] {
           k->SG_Lin->SetCells(1, 0, "10");
           k->B_dodaj->click();
         });
         Klik(450, 320);
         EXPECT_EQ(FunkcjeCentralne.Ilosc, ile + 1);
       }},
      {"an existing-ground point typed into the side panel (DPT, I_Wstaw)",
       [&] {
         Wpisz("DPT");
         auto* sg = form1_->P_Edit->findChild<plat::StringGrid*>("SG_Dane");
         ASSERT_NE(sg, nullptr);
         sg->EditorTextChanged(1, 0, "120");
         sg->EditorTextChanged(1, 1, "80,5");
         sg->EditorTextChanged(1, 2, "3");
         const int32_t ile = TEREN.IloscPunktow;
         form1_->P_Edit->findChild<QPushButton*>("I_Wstaw")->click();
         EXPECT_EQ(TEREN.IloscPunktow, ile + 1);
       }},
      {"a DXF map read (LMAPA, \"Wprowadź\")",
       [&] {
         QTimer::singleShot(0, [this] {
           TWczytanieMap* m = FormaMapy();
           m->setWindowTitle(QString::fromStdString((folder_ / "mapa.dxf").string()));
           m->E_Warstwa->setText("ro");
           m->B_Wprowadz->click();
           m->B_Powrot->click();
         });
         const size_t ile = MapaLinie.size();
         Wpisz("lmapa");
         EXPECT_EQ(MapaLinie.size(), ile + 1);
       },
       [this] {
         std::ofstream f(folder_ / "mapa.dxf", std::ios::binary);
         for (const char* w : {"0", "SECTION", "2", "ENTITIES", "0", "LINE", "100", "AcDbEntity", "8", "Rowy", "10",
                               "0.05", "20", "0", "11", "10", "21", "0.05", "0", "ENDSEC", "0", "EOF"})
           f << w << "\r\n";
       }},
      {"the main levels filled by their form's example (\"Rz.gł.\")",
       [&] {
         TfLRzed* r = okna_.fLRzed;
         QTimer::singleShot(0, [r] { r->Button1->click(); });
         form1_->Akcja("TB_ListaRzednychProj")->trigger();
         EXPECT_EQ(RzedneGlowne.Ilosc, 3);
       },
       [] {
         RzedneGlowne.Oproznij();
         wlpro.ZapisacDoPliku = 0;
       }},
      {"a half-section entered in its editor (POL, \"Wprowadź\")",
       [&] {
         TfPol2* p = Przekrojowe().fPol2;
         const int32_t ile = Polowki.Ilosc;
         QTimer::singleShot(0, [p] {
           p->E_Nazwa->setText("Zmiana1");
           for (int r = 0; r < 3; ++r) p->SG_Pol->SetCells(0, r, r == 0 ? "odltg" : r == 1 ? "sptg" : "0,4n");
           p->Wprowadz->click();
           p->B_Zamknij->click();
           if (p->isVisible()) p->reject();
         });
         Wpisz("POL");
         EXPECT_EQ(Polowki.Ilosc, ile + 1);
       }},
      {"the offset base picked by two clicks (\"Baza\", \"Wskaż\")",
       [&] {
         TfBazaDomiarowa* b = okna_.fBazaDomiarowa;
         QTimer::singleShot(0, [b] { b->B_WskazBaza->click(); });
         form1_->Akcja("TB_Baza")->trigger();
         QTimer::singleShot(0, b, [b] { b->reject(); });
         Klik(310, 320);
         Klik(520, 280);
       }},
      {"the existing ground's lines and triangles deleted (USUNTT) answered \"Tak\"",
       [&] {
         port_.AnswerYes();
         Wpisz("USUNTT");
         EXPECT_EQ(TEREN.IloscTrojkatow, 0);
       }},
  };
  for (const Sciezka& s : sciezki) {
    SCOPED_TRACE(s.nazwa);
    OtworzPrzyklad();
    s.przygotuj();
    const std::vector<std::string> przed = DaneModelu();
    s.wykonaj();
    Esc();
    EXPECT_NE(DaneModelu(), przed);
    EXPECT_TRUE(model::Zmieniony());
    NowyPyta(s.nazwa);
  }
}

// Views, reports, refused input and cancelled forms mark nothing; save, open and "Nowy" clear
// the mark; "Koniec" of a marked model asks and "Kasuj" keeps the window.
TEST_F(ZmianaModelu, ViewsAndCancelsMarkNothingAndSaveOpenNewClearTheMark) {
  OtworzPrzyklad();
  TRondo r;
  r.SrodekX = EkranNaX(600);
  r.SrodekY = EkranNaY(300);
  GenRondo.ObliczRondo(r, r);
  ListaRond.Dodaj(r);
  wlpro.ZapisacDoPliku = 0;
  const std::vector<std::string> przed = DaneModelu();
  form1_->Akcja("BPowieksz")->trigger();
  form1_->Akcja("Wszystko1")->trigger();
  form1_->RysT->onMouseWheel({}, 120, 300, 300);
  form1_->RysT->onMouseMove({}, 310, 320);
  Klik(350, 250);  // no operation running
  Wpisz("xyz");
  // DRON and a click, the form closed without "Wprowadź"
  Wpisz("DRON");
  TfGenRondo* f = OknoRonda();
  QTimer::singleShot(0, [f] { f->reject(); });
  Klik(400, 300);
  EXPECT_EQ(ListaRond.Ilosc, 1);
  // the route table opened and closed unchanged
  TfTrasa* t = OknoTrasy();
  QTimer::singleShot(0, [t] { t->B_Zamknij->click(); });
  Wpisz("TRA");
  // a deletion refused
  port_.AnswerNo();
  Wpisz("URON(1)");
  EXPECT_EQ(ListaRond.Ilosc, 1);
  EXPECT_EQ(port_.Pending(), 0u);
  EXPECT_EQ(DaneModelu(), przed);
  EXPECT_FALSE(model::Zmieniony());
  // "Nowy" of an unmarked model asks nothing
  const size_t pytan = port_.Asked().size();
  form1_->Akcja("M_New")->trigger();
  EXPECT_EQ(port_.Asked().size(), pytan);

  // save and open clear the mark
  OtworzPrzyklad();
  model::UstawZmieniony(true);
  const std::string plik = (folder_ / "zapis.mtp").string();
  port_.AnswerFile(plik);
  form1_->Akcja("M_SaveAs")->trigger();
  ASSERT_TRUE(fs::exists(plik));
  EXPECT_FALSE(model::Zmieniony());
  model::UstawZmieniony(true);
  port_.AnswerNo();  // the save question of the open
  port_.AnswerFile(plik);
  form1_->Akcja("M_Open")->trigger();
  EXPECT_FALSE(model::Zmieniony());
  // "Koniec" asks; "Kasuj" keeps the window and the model; "Nowy" answered "Nie" clears
  model::UstawZmieniony(true);
  port_.AnswerCancel();
  form1_->Akcja("Koniec2")->trigger();
  EXPECT_TRUE(form1_->isVisible());
  EXPECT_EQ(port_.Asked().back().text, kPytanieZapisu);
  port_.AnswerNo();
  form1_->Akcja("M_New")->trigger();
  EXPECT_FALSE(model::Zmieniony());
  EXPECT_EQ(TEREN.IloscPunktow, 0);
}

}  // namespace
}  // namespace pelago::app
