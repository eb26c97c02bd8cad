/*
 * Drives the terrain form through its popup menu, grid and keys, then checks the stored points,
 * the messages and the hooks. Three sections stand at 0, 20 and 40. Terrain is given only to the
 * first and the form opens on the second, so a copy from the previous section has a source while
 * generation at first lacks one. Commands are looked up by their menu text, work on the grid and
 * TabelaPP, and report through callbacks that the tests replace with recorders. The project, the
 * ports and the current section number are global, so the fixture resets the project and ports
 * around each test.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "common/platform/dialogs.h"
#include "common/platform/qt/string_grid.h"
#include "common/text/numbers.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/sections/lista_pp.h"
#include "tarvo2/sections/porty_przekrojow.h"
#include "tarvo2/sections/teren_pp.h"
#include "tarvo2/sections/ui/przekroje_teren.h"

namespace tarvo2 {
namespace {

using terenpp::TWynikTerenu;

class TerenForma : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyProjekt();
    PrzywrocDomyslnePortyPP();
    terenpp::ResetujGenerowanieTerenu();
    for (double pik : {0.0, 20.0, 40.0}) ASSERT_TRUE(listapp::DodajPrzekroj(pik).Ok);
    // Levels follow from the offsets: -5, 0 and 5 give 99, 100 and 101. Later expectations are
    // worked out from these three points.
    for (float x : {-5.0f, 0.0f, 5.0f}) {
      TWynikTerenu w;
      terenpp::DodajPunkt(0, "0,30H", false, w, 100.0f + x / 5.0f, x);
      ASSERT_TRUE(w.Ok);
    }
    // Section numbers start at 0, so 1 is the section at 20, with one neighbour on either side.
    NrBiezacegoPP = 1;
    f_ = std::make_unique<TfPTeren>();
    f_->PrzerysujPP = [this] { ++przerysowania_; };
    f_->UstawBiezacyPrzekroj = [this](int32_t nr) { pokazane_.push_back(nr); };
    f_->show();
  }
  // The form goes first, while the project and ports it works on still exist. Restoring the ports
  // also drops pointers to test locals, such as the report set in the generation test.
  void TearDown() override {
    f_.reset();
    PrzywrocDomyslnePortyPP();
    ZmienneProg.NowyProjekt();
  }
  // ASSERT_NE keeps a null action from being triggered, but it leaves only this helper: the
  // calling test runs on after a misspelt item.
  void Wybierz(const char* tekst) {
    QAction* a = f_->Pozycja(tekst);
    ASSERT_NE(a, nullptr) << tekst;
    a->trigger();
  }
  // sendEvent delivers the key at once and straight to the given widget, so the result can be
  // checked on the next line and no keyboard focus is needed.
  static void Klawisz(QWidget* w, int k) {
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
  // Points are numbered from 1 and grid columns from 0: Pkt[1] is shown in column 0. Cells takes
  // the column first, then the row; row 1 holds offsets, row 2 levels and row 3 layer texts.
  const ListaPktPrzekroju& T(int32_t nr) { return TabelaPP[static_cast<size_t>(nr)].Teren; }

  // The comma is in force for both the typed values and the expected texts. port_ must be declared
  // before g_, which refers to it and is destroyed first.
  txt::DecimalSeparatorGuard sep_{','};
  plat::ScriptedQuestionPort port_;
  plat::QuestionPortGuard g_{port_};
  std::unique_ptr<TfPTeren> f_;
  int przerysowania_ = 0;
  std::vector<int32_t> pokazane_;
};

TEST_F(TerenForma, PopupItemsAndShortcuts) {
  const std::vector<std::pair<const char*, const char*>> pozycje = {
      {"Wstaw kolumnę", "Ctrl+W"},
      {"Usuń kolumnę", "Ctrl+Q"},
      {"Wstaw schowek (wiersz)", "Ctrl+V"},
      {"Przepisz dane do tekstu", "Ctrl+T"},
      {"Wstaw poprzedni", "Ctrl+P"},
      {"Kopiuj przekrój teren", ""},
      {"Wstaw przekrój teren", "Ctrl+A"},
      {"Przesuń odciete", "Ctrl+O"},
      {"Zmień rzedne (+/-)", "Ctrl+R"},
      {"Zmień wpisy z ... na ... ", "Ctrl+Z"},
      {"Generuj teren", "Ctrl+G"},
      {"Dane z Pomiaru", ""},
      {"Lista Przekrojów", "Ctrl+L"},
      {"Zoom wszystko", "Ctrl+Alt+A"},
      {"Powiększ", "Ctrl+Alt+Z"},
      {"Pomniejsz", "Ctrl+Alt+X"},
      {"Sprawdź poprawność wpisy", "Ctrl+S"},
  };
  // The count is asserted first so that the indexing below stays in range. A separator would count
  // as an action too, so the list must match the menu entry for entry.
  ASSERT_EQ(f_->PM_Teren->actions().size(), static_cast<qsizetype>(pozycje.size()));
  for (size_t i = 0; i < pozycje.size(); ++i) {
    QAction* a = f_->PM_Teren->actions()[static_cast<qsizetype>(i)];
    EXPECT_EQ(a->text().toStdString(), pozycje[i].first);
    EXPECT_EQ(a->shortcut(), QKeySequence(pozycje[i].second)) << pozycje[i].first;
  }
}

TEST_F(TerenForma, PreviousSectionThenShiftAndLevels) {
  // Showing the form may already have called the redraw hook, so the check is against this count
  // and not against zero.
  const int przed = przerysowania_;
  Wybierz("Wstaw poprzedni");
  // The target table was empty, so nothing is lost and no confirmation is asked.
  EXPECT_TRUE(port_.Asked().empty());
  ASSERT_EQ(T(1).Ilosc, 3);
  EXPECT_EQ(f_->SG_Ter->Cells(2, 2), "101,00");
  EXPECT_GT(przerysowania_, przed);

  std::vector<std::string> pytania;
  std::string odpowiedz = "1,5";
  // The callback holds this string by reference: changing it between commands changes the next
  // answer.
  f_->PytanieWartosci = [&](const std::string& q, std::string& t) {
    pytania.push_back(q);
    t = odpowiedz;
    return true;
  };
  Wybierz("Przesuń odciete");
  // -5 moved by the answer 1,5 gives -3,5, both in the stored point and in the grid.
  EXPECT_EQ(T(1).Pkt[1].Odc, -3.5f);
  EXPECT_EQ(f_->SG_Ter->Cells(0, 1), "-3,50");
  odpowiedz = "x";
  Wybierz("Zmień rzedne (+/-)");
  EXPECT_EQ(port_.Messages().back(), "Nieprawidłowa (lub brak) różnicy rzędnych");
  odpowiedz = "-1";
  Wybierz("Zmień rzedne (+/-)");
  // The last point goes from 101 to 100; the unreadable "x" before it changed nothing.
  EXPECT_EQ(T(1).Pkt[3].Rze, 100.0f);
  EXPECT_EQ(pytania, (std::vector<std::string>{"Podaj wartość przesunięcia odciętych terenu.",
                                                "Podaj dh[m] rzędnych terenu.",
                                                "Podaj dh[m] rzędnych terenu."}));
  // a table that fails its check: the message, no question, nothing changed
  f_->SG_Ter->SetCells(1, 1, "");
  Wybierz("Przesuń odciete");
  EXPECT_EQ(port_.Messages().back(), "Błędna odcieta! pozycja 2");
  EXPECT_EQ(pytania.size(), 3u);
  EXPECT_EQ(T(1).Pkt[1].Odc, -3.5f);
  // a second copy asks first
  f_->WypelnijTabele(1);
  // The grid was refilled from the stored points above, which undoes the blanked cell. Now the
  // section has terrain, so the copy needs consent, and "no" keeps the shifted -3,5.
  port_.AnswerNo();
  Wybierz("Wstaw poprzedni");
  EXPECT_EQ(port_.Asked().back().text, "Aktualna zawartość tabeli zostanie usunięta. Kontynuować?");
  EXPECT_EQ(T(1).Pkt[1].Odc, -3.5f);
}

TEST_F(TerenForma, ReplaceLayerTextsThroughTheComboInput) {
  Wybierz("Wstaw poprzedni");
  // Column 1 is the second point; its layer text is what the callback receives as the proposed old
  // value.
  f_->SG_Ter->SetCol(1);
  std::vector<std::string> lista;
  f_->PytanieZamiany = [&](const std::vector<std::string>& p, std::string& a, std::string& n) {
    lista = p;
    EXPECT_EQ(a, "0,30H");
    n = "0,20G";
    return true;
  };
  Wybierz("Zmień wpisy z ... na ... ");
  // Three points share one text, and the list offers it once.
  EXPECT_EQ(lista, (std::vector<std::string>{"0,30H"}));
  EXPECT_EQ(T(1).Pkt[2].Typ.Litera, 'G');
  EXPECT_EQ(f_->SG_Ter->Cells(1, 3), "0,20G");
  f_->PytanieZamiany = [](const std::vector<std::string>&, std::string& a, std::string&) {
    a.clear();
    return true;
  };
  Wybierz("Zmień wpisy z ... na ... ");
  EXPECT_EQ(port_.Messages().back(), "Pole z aktualną daną nie może być puste.");
}

TEST_F(TerenForma, GenerationListingCommandsAndHooks) {
  std::vector<std::string> historia;
  f_->DodajDoHistorii = [&historia](const std::string& l) { historia.push_back(l); };
  Wybierz("Generuj teren");  // section 2 has no terrain
  EXPECT_EQ(port_.Messages().back(), "Następny przekrój musi posiadać minimum dwa punkty !");
  // The same text goes to the message port and to the history hook.
  EXPECT_EQ(historia, std::vector<std::string>{port_.Messages().back()});
  for (float x : {-4.0f, 6.0f}) {
    TWynikTerenu w;
    terenpp::DodajPunkt(2, "0,30H", false, w, 104.0f, x);
  }
  Wybierz("Generuj teren");
  // Section 20 lies halfway between 0 and 40, so values are averages of the neighbours' outer
  // points: offset (-5 + -4) / 2 = -4,5 and level (101 + 104) / 2 = 102,5.
  ASSERT_EQ(T(1).Ilosc, 2);
  EXPECT_EQ(f_->SG_Ter->Cells(0, 1), "-4,50");
  EXPECT_EQ(f_->SG_Ter->Cells(1, 2), "102,50");

  TekstWPamieci raport;
  PortyPP().Raport = &raport;
  Wybierz("Przepisz dane do tekstu");
  EXPECT_EQ(raport.Czcionka, "Courier New");
  EXPECT_EQ(raport.WysokoscCzcionki, 8);
  EXPECT_EQ(raport.Pokazany, 1);
  // The left level is (99 + 104) / 2 = 101,5. The layer row reads 0,00 although both neighbours
  // hold 0,30H.
  EXPECT_EQ(raport.Linie, (std::vector<std::string>{"", "Przekrój 20,00", "----------------",
                                                    "-4,50\t5,50\t", "101,50\t102,50\t",
                                                    "0,00 \t0,00 \t", "----------------"}));

  std::vector<std::string> polecenia;
  f_->WykonajPolecenie = [&polecenia](const std::string& p) { polecenia.push_back(p); };
  Wybierz("Kopiuj przekrój teren");
  Wybierz("Wstaw przekrój teren");
  EXPECT_EQ(polecenia, (std::vector<std::string>{"cPP", "vTT"}));

  std::string zoom;
  f_->ZoomWszystko = [&zoom] { zoom += "A"; };
  f_->Powieksz = [&zoom] { zoom += "Z"; };
  f_->Pomniejsz = [&zoom] { zoom += "X"; };
  Wybierz("Zoom wszystko");
  Wybierz("Powiększ");
  Wybierz("Pomniejsz");
  EXPECT_EQ(zoom, "AZX");

  int pomiar = 0;
  f_->DaneZPomiaru = [&pomiar] { ++pomiar; };
  Wybierz("Dane z Pomiaru");
  EXPECT_EQ(pomiar, 1);

  // the list adds a section in front: the stations and the grid are read again
  f_->ListaPrzekrojow = [] { ASSERT_TRUE(listapp::DodajPrzekroj(-20.0).Ok); };
  Wybierz("Lista Przekrojów");
  EXPECT_EQ(f_->CB_Pik->count(), 4);
  EXPECT_EQ(f_->CB_Pik->currentText().toStdString(), f_->CB_Pik->itemText(NrBiezacegoPP).toStdString());
}

TEST_F(TerenForma, PointMarkKeysAndLeavingTheGrid) {
  std::vector<terenpp::ZnacznikTerenu> znaczniki;
  f_->ZaznaczPunkt = [&znaczniki](const terenpp::ZnacznikTerenu& m) { znaczniki.push_back(m); };
  f_->WypelnijTabele(0);
  f_->SG_Ter->SetCol(2);
  // The signal passes the row first, then the column, the reverse of Cells.
  emit f_->SG_Ter->cellClicked(1, 2);
  ASSERT_EQ(znaczniki.size(), 1u);
  EXPECT_EQ(znaczniki[0].rodzaj, terenpp::ZnacznikTerenu::Rodzaj::Krzyz);
  EXPECT_EQ(znaczniki[0].OpisWar, "Wa. =0,30H");
  // Column 5 lies past the three points, so the mark is taken away.
  f_->SG_Ter->SetCol(5);
  f_->SG_TerClick();
  EXPECT_EQ(znaczniki.back().rodzaj, terenpp::ZnacznikTerenu::Rodzaj::Brak);

  // leaving the grid: a bad table stays unwritten, a good one is committed
  f_->WypelnijTabele(1);
  f_->SG_Ter->SetCells(0, 0, "*");
  f_->SG_Ter->SetCells(0, 1, "1");
  // Column 0 has an offset but no level yet, so the section keeps zero points.
  f_->SG_TerExit();
  EXPECT_EQ(T(1).Ilosc, 0);
  f_->SG_Ter->SetCells(0, 2, "99");
  f_->SG_Ter->SetCells(0, 3, "0,1N");
  f_->SG_TerExit();
  ASSERT_EQ(T(1).Ilosc, 1);
  // Committing also rewrites the title cell: the "*" becomes the point number.
  EXPECT_EQ(f_->SG_Ter->Cells(0, 0), "1");

  // Page Up: next section, Page Down: previous; the last one stays; Esc closes
  Klawisz(f_->BB_Next, Qt::Key_PageUp);
  EXPECT_EQ(NrBiezacegoPP, 2);
  Klawisz(f_->CB_Pik, Qt::Key_PageUp);
  EXPECT_EQ(NrBiezacegoPP, 2);
  Klawisz(f_->E_DslWarstwa, Qt::Key_PageDown);
  EXPECT_EQ(NrBiezacegoPP, 1);
  // The second Page Up cannot go past section 2, yet the hook is still called with 2.
  EXPECT_EQ(pokazane_, (std::vector<int32_t>{2, 2, 1}));
  EXPECT_TRUE(f_->isVisible());
  Klawisz(f_->CB_DomyslHumus, Qt::Key_Escape);
  EXPECT_FALSE(f_->isVisible());
}

TEST_F(TerenForma, GridLayoutFollowsTheFontHeight) {
  f_->resize(800, 300);
  f_->UstawCzcionke(10);
  // The width is read back from the form, since a minimum size can keep it from taking exactly
  // 800.
  const terenpp::UkladSiatki u = terenpp::Uklad(10, f_->width());
  EXPECT_EQ(f_->SG_Ter->DefaultRowHeight(), 18);
  EXPECT_EQ(f_->SG_Ter->ColWidths(7), 57);
  EXPECT_EQ(f_->SG_Ter->height(), u.WysokoscSiatki);
  // Mapped to the form's own coordinates, because x() would be relative to the grid's direct
  // parent.
  EXPECT_EQ(f_->SG_Ter->mapTo(f_.get(), QPoint(0, 0)).x(), 35);
  EXPECT_EQ(f_->SG_Ter->width(), f_->width() - 35 - 10);
  EXPECT_EQ(f_->L_Rze->y(), 2 * 10 + 22);
}

}  // namespace
}  // namespace tarvo2
