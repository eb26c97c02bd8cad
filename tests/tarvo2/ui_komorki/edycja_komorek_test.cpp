// Typing into the cells of the editable grids as a user does it: a click moves the highlight,
// the keys go to the cell editor, Enter, Tab and a focus change end the edit. One table of
// cases over the existing-terrain editor, the data page's tables, the pavement catalogue's layer
// grid and the half-section template grid: the typed value lands in the cell the user sees
// selected and no other cell changes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/platform/dialogs.h"
#include "common/platform/qt/string_grid.h"
#include "common/text/numbers.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/profile/niweleta_porty.h"
#include "tarvo2/profile/tabele_niwelet.h"
#include "tarvo2/profile/ui/edycja_strona_danych.h"
#include "tarvo2/profile/undo_redo.h"
#include "tarvo2/sections/lista_pp.h"
#include "tarvo2/sections/porty_przekrojow.h"
#include "tarvo2/sections/teren_pp.h"
#include "tarvo2/sections/ui/naw_forma.h"
#include "tarvo2/sections/ui/ppolowki_forma.h"
#include "tarvo2/sections/ui/przekroje_teren.h"
#include "tests/support/siatka_klawisze.h"

namespace tarvo2 {
namespace {

// One user action on the grid.
struct Krok {
  enum Rodzaj { Klik, Pisz, Klawisz, Fokus } rodzaj;
  int kol = 0, wiersz = 0;  // Klik
  std::string tekst;        // Pisz
  int klawisz = 0;          // Klawisz
};
Krok Klik(int kol, int wiersz) { return {Krok::Klik, kol, wiersz, "", 0}; }
Krok Pisz(const char* t) { return {Krok::Pisz, 0, 0, t, 0}; }
Krok Klawisz(int k) { return {Krok::Klawisz, 0, 0, "", k}; }
Krok Fokus() { return {Krok::Fokus, 0, 0, "", 0}; }

struct Komorka {
  int kol, wiersz;
  std::string tekst;
};

enum class Siatka { Teren, Niweleta, Nawierzchnia, Polowka };

struct Przypadek {
  const char* nazwa;
  Siatka siatka;
  std::vector<Krok> kroki;
  std::vector<Komorka> oczekiwane;  // the cells the user typed into; every other cell unchanged
  // Terrain editor: levels of the section's points after the steps (what Enter committed).
  std::vector<float> rzedne = {};
};

using drogi_test::CelKlawiszy;

void Wykonaj(plat::StringGrid* g, QWidget* inny, const Krok& k) {
  switch (k.rodzaj) {
    case Krok::Klik:
      drogi_test::KliknijKomorke(g, k.kol, k.wiersz);
      break;
    case Krok::Pisz:
      drogi_test::PiszWSiatce(g, k.tekst);
      break;
    case Krok::Klawisz:
      drogi_test::KlawiszWSiatce(g, k.klawisz);
      break;
    case Krok::Fokus:
      inny->setFocus();
      QApplication::processEvents();
      break;
  }
}

class EdycjaKomorek : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyProjekt();
    PrzywrocDomyslnePortyPP();
    PrzywrocDomyslnePorty();
    PrzywrocDomyslnePortyTabel();
    Porty().Komunikat = [](const std::string&) {};
    PortyTabelNiw().PokazOpis = [](const std::vector<std::string>&) {};
    PortyTabelNiw().KomunikatOkna = [](const std::string&) {};
    // The terrain editor: a section with three committed points, layer "0,30H" each.
    ASSERT_TRUE(listapp::DodajPrzekroj(0.0).Ok);
    for (float x : {-5.0f, 0.0f, 5.0f}) {
      terenpp::TWynikTerenu w;
      terenpp::DodajPunkt(0, "0,30H", false, w, 100.0f, x);
      ASSERT_TRUE(w.Ok);
    }
    NrBiezacegoPP = 0;
    // The data page: a grade line of two vertices.
    WierszeNiwelety = {{"0,00", "100,00", "", "0"}, {"100,00", "101,00", "", "0"}};
    wlNiw.Liczba = 2;
  }
  void TearDown() override {
    PrzywrocDomyslnePortyPP();
    PrzywrocDomyslnePorty();
    PrzywrocDomyslnePortyTabel();
    ZmienneProg.NowyProjekt();
  }
  txt::DecimalSeparatorGuard sep_{','};
  plat::ScriptedQuestionPort port_;
  plat::QuestionPortGuard g_{port_};
};

TEST_F(EdycjaKomorek, TypedValueLandsInTheSelectedCell) {
  const int Enter = Qt::Key_Return, Tab = Qt::Key_Tab;
  // every Polish letter and printable ASCII character, each by the key that types it
  static const std::string wszystkie = drogi_test::WszystkieZnaki();
  // Terrain editor: column = point, rows 1 offset, 2 level, 3 layer. Data page grade line:
  // row = vertex, columns 1 description, 2 station, 3 level, 4 radius.
  const std::vector<Przypadek> przypadki = {
      {"terrain: edit, click another point, type", Siatka::Teren,
       {Klik(0, 2), Pisz("100,5"), Klik(1, 3), Pisz("0,20G")},
       {{0, 2, "100,50"}, {1, 3, "0,20G"}}},  // leaving the point commits it, formatted
      {"terrain: click, type, Enter", Siatka::Teren,
       {Klik(1, 2), Pisz("99,75"), Klawisz(Enter)},
       {{1, 2, "99,75"}},  // Enter commits the table with the typed value
       {100.0f, 99.75f, 100.0f}},
      {"terrain: Enter, then click and type", Siatka::Teren,
       {Klik(2, 2), Pisz("101"), Klawisz(Enter), Klik(0, 2), Pisz("98")},
       {{2, 2, "101,00"}, {0, 2, "98"}},
       {100.0f, 100.0f, 101.0f}},
      {"terrain: click, type, focus elsewhere", Siatka::Teren,
       {Klik(2, 3), Pisz("0,10N"), Fokus()},
       {{2, 3, "0,10N"}}},
      {"data: click, type, click, type", Siatka::Niweleta,
       {Klik(2, 3), Pisz("200"), Klik(3, 3), Pisz("102")},
       {{2, 3, "200"}, {3, 3, "102"}}},
      {"data: click, type, Enter", Siatka::Niweleta,
       {Klik(3, 2), Pisz("103"), Klawisz(Enter)},
       {{3, 2, "103"}}},
      {"data: Tab at the end of a row", Siatka::Niweleta,
       {Klik(4, 2), Pisz("500"), Klawisz(Tab), Pisz("a")},
       {{4, 2, "500"}, {1, 3, "a"}}},
      {"data: Tab across the row", Siatka::Niweleta,
       {Klik(2, 3), Pisz("200"), Klawisz(Tab), Pisz("99"), Klawisz(Tab), Klawisz(Tab), Pisz("1")},
       {{2, 3, "200"}, {3, 3, "99"}, {1, 4, "1"}}},
      {"data: Esc drops the edit", Siatka::Niweleta,
       {Klik(3, 2), Pisz("77"), Klawisz(Qt::Key_Escape), Klik(2, 3), Pisz("5")},
       {{2, 3, "5"}}},
      {"data: click, type, focus elsewhere", Siatka::Niweleta,
       {Klik(3, 1), Pisz("99"), Fokus()},
       {{3, 1, "99"}}},
      // The pavement grid opens with its first layer cell current: the first click and the
      // first material typed there must not be lost.
      {"pavement: click the current cell, type", Siatka::Nawierzchnia,
       {Klik(1, 1), Pisz("ab"), Klik(2, 1), Pisz("4")},
       {{1, 1, "ab"}, {2, 1, "4"}}},
      {"pavement: click, type, Tab, type, focus elsewhere", Siatka::Nawierzchnia,
       {Klik(1, 2), Pisz("a"), Klawisz(Tab), Pisz("15"), Fokus()},
       {{1, 2, "a"}, {2, 2, "15"}}},
      {"pavement: click the current cell twice, type", Siatka::Nawierzchnia,
       {Klik(1, 1), Klik(1, 1), Pisz("a")},
       {{1, 1, "a"}}},
      {"half template: click the current cell, type", Siatka::Polowka,
       {Klik(0, 0), Pisz("3,5"), Klik(0, 1), Pisz("2")},
       {{0, 0, "3,50"}, {0, 1, "2"}}},  // the click's check writes the distance back formatted
      {"half template: click, type, Enter, click, type", Siatka::Polowka,
       {Klik(1, 0), Pisz("1"), Klawisz(Enter), Klik(1, 2), Pisz("a")},
       {{1, 0, "1"}, {1, 2, "a"}}},
      {"terrain: every character into a layer cell", Siatka::Teren,
       {Klik(1, 3), Pisz(wszystkie.c_str())},
       {{1, 3, wszystkie}}},
      {"data: every character into a description", Siatka::Niweleta,
       {Klik(1, 2), Pisz(wszystkie.c_str())},
       {{1, 2, wszystkie}}},
      {"pavement: every character into a material", Siatka::Nawierzchnia,
       {Klik(1, 2), Pisz(wszystkie.c_str())},
       {{1, 2, wszystkie}}},
      {"half template: every character into a cell", Siatka::Polowka,
       {Klik(1, 2), Pisz(wszystkie.c_str())},
       {{1, 2, wszystkie}}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    SetUp();
    std::unique_ptr<TfPTeren> teren;
    std::unique_ptr<StronaDanych> dane;
    std::unique_ptr<TfNaw> naw;
    std::unique_ptr<TfPPolowki> polowki;
    plat::StringGrid* g = nullptr;
    QWidget* inny = nullptr;
    if (p.siatka == Siatka::Teren) {
      teren = std::make_unique<TfPTeren>();
      teren->PrzerysujPP = [] {};
      teren->UstawBiezacyPrzekroj = [](int32_t) {};
      teren->resize(1200, 600);
      teren->show();
      g = teren->SG_Ter;
      inny = teren->B_Przerys;
    } else if (p.siatka == Siatka::Nawierzchnia) {
      naw = std::make_unique<TfNaw>();
      naw->resize(1143, 696);
      naw->show();
      g = naw->SG_Naw;
      inny = naw->E_Nazwa;
    } else if (p.siatka == Siatka::Polowka) {
      polowki = std::make_unique<TfPPolowki>();
      polowki->resize(1200, 700);
      polowki->show();
      g = polowki->pol;
      inny = polowki->E_NazwaPolowki;
    } else {
      dane = std::make_unique<StronaDanych>();
      dane->resize(1200, 800);
      dane->show();
      dane->Wejdz();
      g = dane->SG_Niw;
      inny = dane->SG_Ter;
    }
    QApplication::processEvents();
    g->setFocus();
    const plat::StringTable przed = g->ToTable();
    for (const Krok& k : p.kroki) Wykonaj(g, inny, k);
    QApplication::processEvents();
    const plat::StringTable po = g->ToTable();
    ASSERT_EQ(po.ColCount(), przed.ColCount());
    for (int32_t c = 0; c < przed.ColCount(); ++c)
      for (int32_t r = p.siatka == Siatka::Polowka ? 0 : 1; r < przed.RowCount(); ++r) {
        if (p.siatka != Siatka::Teren && p.siatka != Siatka::Polowka && c == 0)
          continue;  // the row numbers
        std::string oczekiwany = przed.Cells(c, r);
        for (const Komorka& k : p.oczekiwane)
          if (k.kol == c && k.wiersz == r) oczekiwany = k.tekst;
        EXPECT_EQ(po.Cells(c, r), oczekiwany) << "cell (" << c << ", " << r << ")";
        // what the user sees is what the grid holds (in the editor while one is open)
        QLineEdit* ed = qobject_cast<QLineEdit*>(CelKlawiszy(g));
        const bool edytowana = ed && c == g->Col() && r == g->Row();
        const std::string widoczny =
            edytowana ? ed->text().toStdString() : (g->item(r, c) ? g->item(r, c)->text().toStdString() : "");
        EXPECT_EQ(widoczny, po.Cells(c, r)) << "shown (" << c << ", " << r << ")";
      }
    // The committed terrain keeps its layers and has the levels Enter took.
    if (p.siatka == Siatka::Teren) {
      const ListaPktPrzekroju& t = TabelaPP[0].Teren;
      ASSERT_EQ(t.Ilosc, 3);
      for (int32_t k = 1; k <= t.Ilosc; ++k) {
        EXPECT_EQ(t.Pkt[static_cast<size_t>(k)].Typ.Litera, 'H') << k;
        EXPECT_FLOAT_EQ(t.Pkt[static_cast<size_t>(k)].Typ.Wartosc, 0.30f) << k;
        if (!p.rzedne.empty()) {
          EXPECT_FLOAT_EQ(t.Pkt[static_cast<size_t>(k)].Rze, p.rzedne[static_cast<size_t>(k - 1)]) << k;
        }
      }
    }
  }
}

}  // namespace
}  // namespace tarvo2
