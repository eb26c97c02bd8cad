// The data page and the two profile table forms driven headless through their controls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <cmath>

#include "common/platform/qt/qt_dialogs.h"
#include "common/text/strings.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/profile/niweleta_obl.h"
#include "tarvo2/profile/niweleta_porty.h"
#include "tarvo2/profile/tabele_niwelet.h"
#include "tarvo2/profile/ui/edycja_niwelet.h"
#include "tarvo2/profile/ui/edycja_strona_danych.h"
#include "tarvo2/profile/undo_redo.h"
#include "tests/support/siatka_klawisze.h"

using namespace tarvo2;

namespace {

// Types a text into a cell as the cell editor commits it.
void Wpisz(plat::StringGrid* g, int r, int c, const char* tekst) {
  g->SetRow(r);
  g->SetCol(c);
  g->item(r, c)->setText(QString::fromUtf8(tekst));
}

void Klawisz(plat::StringGrid* g, int r, Qt::Key k) {
  g->SetRow(r);
  QKeyEvent wcisniecie(QEvent::KeyPress, k, Qt::NoModifier);
  QApplication::sendEvent(g, &wcisniecie);
  QKeyEvent e(QEvent::KeyRelease, k, Qt::NoModifier);
  QApplication::sendEvent(g, &e);
}

std::string Tekst(const QString& s) { return s.toStdString(); }

class FormularzeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetujStanNiwelety();
    UstawDomyslneNiweletyXY();
    KasujCofke();
    PrzywrocDomyslnePorty();
    PrzywrocDomyslnePortyTabel();
    auto& p = Porty();
    p.Komunikat = [this](const std::string& t) { komunikaty.push_back(t); };
    p.PytanieTakNie = [this](const std::string& q) {
      pytania.push_back(q);
      return odpowiedz;
    };
    p.ProjektZmieniony = [this] { projektZmieniony = true; };
    auto& pt = PortyTabelNiw();
    pt.PokazOpis = [this](const std::vector<std::string>& l) { raporty.push_back(l); };
    pt.KomunikatOkna = [this](const std::string& t) { komunikatyOkna.push_back(t); };
    auto przelicz = pt.PrzerysujNiwelete;
    pt.PrzerysujNiwelete = [this, przelicz] {
      ++przerysowania;
      przelicz();
    };
    TEdycjaNiwBaza::PytanieWprowadz = [this](const std::string& q, std::string& t) {
      pytania.push_back(q);
      t = nazwa;
      return true;
    };
  }
  void TearDown() override {
    PrzywrocDomyslnePorty();
    PrzywrocDomyslnePortyTabel();
  }

  std::vector<std::string> komunikaty, komunikatyOkna, pytania;
  std::vector<std::vector<std::string>> raporty;
  bool odpowiedz = true;
  bool projektZmieniony = false;
  int przerysowania = 0;
  std::string nazwa = "Rów A";
};

}  // namespace

TEST_F(FormularzeTest, StronaDanychPrzyjmujeNiweleteITeren) {
  StronaDanych s;
  s.Wejdz();
  EXPECT_EQ(Tekst(s.GB_Niw->title()), "Niweleta");
  // a crest at 100 with R = 2000 between +2 % and -2 %, then +1 %
  const char* niw[4][4] = {{"start", "0", "100", ""},
                           {"", "100", "102", "2000"},
                           {"", "200,0", "100", ""},
                           {"", "300", "101", ""}};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) Wpisz(s.SG_Niw, r + 1, c + 1, niw[r][c]);
  Klawisz(s.SG_Niw, 4, Qt::Key_1);
  EXPECT_EQ(Tekst(s.GB_Niw->title()), " * Niweleta * ");
  Wpisz(s.SG_Ter, 1, 1, "0");
  Wpisz(s.SG_Ter, 1, 2, "99");
  Wpisz(s.SG_Ter, 2, 1, "300");
  Wpisz(s.SG_Ter, 2, 2, "100");
  EXPECT_EQ(Tekst(s.GB_Ter->title()), " * Teren * ");

  s.Akcja(s.Menu_GNiw, QString::fromUtf8("Wprowadź"))->trigger();
  EXPECT_EQ(Tekst(s.GB_Niw->title()), "Niweleta");
  ASSERT_EQ(WierszeNiwelety.size(), 4u);
  EXPECT_EQ(WierszeNiwelety[1].R, "2000");
  EXPECT_TRUE(projektZmieniony);
  EXPECT_EQ(komunikatyOkna.back(), "Wprowadzono dane niwelety głównej.");
  ASSERT_TRUE(s.Opusc());  // the edited terrain is taken on leaving the page
  EXPECT_EQ(Tekst(s.GB_Ter->title()), "Teren");
  EXPECT_EQ(WierszeTerenu.size(), 2u);

  // the profile page redraw recomputes the line
  PortyTabelNiw().PrzerysujNiwelete();
  ASSERT_TRUE(wlNiw.Poprawna) << wlNiw.OpisBledu;
  const double R = 2000.0, yc = 102.0 - R * std::sqrt(1.0 + 0.02 * 0.02);
  WynikRzednej w;
  RzednaNiweletyGlownej(w, 80.0);
  EXPECT_NEAR(w.Rzedna, yc + std::sqrt(R * R - 20.0 * 20.0), 1e-6);
  RzednaNiweletyGlownej(w, 100.0);
  EXPECT_NEAR(w.Rzedna, yc + R, 1e-6);
  // entering the page again shows the computed line; each take is one undo step
  s.Wejdz();
  EXPECT_EQ(s.SG_Niw->Cells(2, 3), "200,00");
  ASSERT_TRUE(NUndoRedo.Cofnij());  // the terrain
  EXPECT_EQ(WierszeNiwelety.size(), 4u);
  EXPECT_TRUE(WierszeTerenu.empty());
  ASSERT_TRUE(NUndoRedo.Cofnij());  // the grade line
  EXPECT_TRUE(WierszeNiwelety.empty());
}

TEST_F(FormularzeTest, StronaDanychBlednaTabelaZostaje) {
  StronaDanych s;
  s.Wejdz();
  Wpisz(s.SG_Ter, 1, 1, "1O");  // a letter O
  Wpisz(s.SG_Ter, 1, 2, "5");
  s.Akcja(s.Menu_GTer, QString::fromUtf8("Wprowadź"))->trigger();
  ASSERT_EQ(raporty.size(), 1u);
  EXPECT_EQ(raporty[0].back(), "Błędny pikietaż 1O !    pozycja 1");
  EXPECT_EQ(s.SG_Ter->Cells(1, 1), "1O");
  EXPECT_EQ(Tekst(s.GB_Ter->title()), " * Teren * ");
  EXPECT_TRUE(WierszeTerenu.empty());
  s.Akcja(s.Menu_GTer, QString::fromUtf8("Sprawdź poprawność wpisów"))->trigger();
  EXPECT_EQ(raporty.size(), 2u);
  Wpisz(s.SG_Ter, 1, 1, "10");
  s.Akcja(s.Menu_GTer, QString::fromUtf8("Sprawdź poprawność wpisów"))->trigger();
  EXPECT_EQ(komunikaty.back(), "Dane terenu poprawne.");
}

TEST_F(FormularzeTest, StronaDanychProfilDodatkowy) {
  StronaDanych s;
  s.Wejdz();
  ASSERT_EQ(s.CB_Inna1->count(), 2);  // the two default XY profiles
  s.CB_Inna1->setCurrentIndex(1);
  emit s.CB_Inna1->activated(1);
  EXPECT_EQ(Tekst(s.GB_Inna1->title()), "D2");
  Wpisz(s.SG_Inna1, 1, 1, "0");
  Wpisz(s.SG_Inna1, 1, 2, "5");
  Wpisz(s.SG_Inna1, 2, 1, "10");
  Wpisz(s.SG_Inna1, 2, 2, "6");
  EXPECT_EQ(Tekst(s.GB_Inna1->title()), " * D2 * ");
  s.Akcja(s.Menu_Inna1, QString::fromUtf8("Wprowadź"))->trigger();
  EXPECT_EQ(NiweletyXY[1].Liczba, 2);
  EXPECT_EQ(Tekst(s.GB_Inna1->title()), "D2");
}

TEST_F(FormularzeTest, FormaXYROWprowadzaProfilPunktPoPunkcie) {
  TEdycjaNiwXYROpis f;
  f.DodajNiweleteXYRO();  // hidden: only appended
  ASSERT_EQ(IloscNiwXYRO(), 1);
  EXPECT_EQ(NiweletyXYRO[0].Nazwa, "Rów A");
  EXPECT_EQ(NiweletyXYRO[0].Kolor, 255);
  f.show();
  EXPECT_EQ(Tekst(f.L_NazwaNiwXYRO->text()), "Niweleta");
  EXPECT_TRUE(f.GB_Wlasciwosci->isHidden());
  f.Button4->click();
  EXPECT_EQ(f.Indeks(), 0);
  EXPECT_EQ(Tekst(f.L_Numer->text()), "N1");
  EXPECT_FALSE(f.GB_Wlasciwosci->isHidden());
  const char* w[3][3] = {{"0", "100", ""}, {"50.5", "101", "300"}, {"100", "100", ""}};
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) Wpisz(f.SG_Niw, r + 1, c + 2, w[r][c]);
    Klawisz(f.SG_Niw, r + 1, Qt::Key_Delete);  // marks the row as a new point
    EXPECT_EQ(f.SG_Niw->Cells(0, r + 1), "*");
  }
  Klawisz(f.SG_Niw, 3, Qt::Key_Return);
  ASSERT_EQ(NiweletyXYRO[0].Liczba, 3);
  EXPECT_DOUBLE_EQ(NiweletyXYRO[0].Wierzcholki[1].Pik, 50.5);
  EXPECT_DOUBLE_EQ(NiweletyXYRO[0].Wierzcholki[1].R, 300.0);
  EXPECT_EQ(f.SG_Niw->Cells(0, 2), "2");
  EXPECT_EQ(f.SG_Niw->Cells(2, 2), "50,50");
  EXPECT_EQ(CofkaIlosc, 3);

  // a bad number stays in the grid and is reported in the status bar
  Wpisz(f.SG_Niw, 4, 2, "abc");
  Wpisz(f.SG_Niw, 4, 3, "1");
  Klawisz(f.SG_Niw, 4, Qt::Key_Delete);
  Klawisz(f.SG_Niw, 4, Qt::Key_Return);
  EXPECT_EQ(f.Status(), "Błędny pikietaż! pozycja 4");
  EXPECT_EQ(f.SG_Niw->Cells(2, 4), "abc");
  EXPECT_EQ(NiweletyXYRO[0].Liczba, 3);

  // closing with bad data asks; yes drops the edits
  f.B_Powrot->click();
  ASSERT_FALSE(pytania.empty());
  EXPECT_EQ(pytania.back(), "Dane niwelety błędne. Wyjście z pominięciem wprowadzonych zmian?");
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(wlNiw.Zmieniona);
  EXPECT_EQ(NiweletyXYRO[0].Liczba, 3);
}

// Every Polish letter and printable ASCII character typed into a point's description, each by
// the key that types it, and Return in the grid: the profile keeps the text, cut only to its 100
// characters.
TEST_F(FormularzeTest, FormaXYROZachowujeKazdyWpisanyZnakOpisu) {
  TEdycjaNiwXYROpis f;
  f.DodajNiweleteXYRO();
  f.show();
  QApplication::setActiveWindow(&f);
  f.Button4->click();
  ASSERT_EQ(f.Indeks(), 0);
  const char* w[2][2] = {{"0", "100"}, {"100", "101"}};
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 2; ++c) Wpisz(f.SG_Niw, r + 1, c + 2, w[r][c]);
    Klawisz(f.SG_Niw, r + 1, Qt::Key_Delete);
  }
  const std::string wszystkie = drogi_test::WszystkieZnaki();
  f.SG_Niw->setFocus();
  drogi_test::KliknijKomorke(f.SG_Niw, 1, 1);
  drogi_test::PiszWSiatce(f.SG_Niw, wszystkie);
  EXPECT_EQ(f.SG_Niw->Cells(1, 1), wszystkie);
  drogi_test::KlawiszWSiatce(f.SG_Niw, Qt::Key_Return);
  QApplication::processEvents();
  ASSERT_EQ(NiweletyXYRO[0].Liczba, 2);
  EXPECT_EQ(NiweletyXYRO[0].Wierzcholki[0].Opis, txt::Cut(wszystkie, 100));
  EXPECT_EQ(f.SG_Niw->Cells(1, 1), txt::Cut(wszystkie, 100));
}

TEST_F(FormularzeTest, FormaXYTerenIListaProfili) {
  WierszeTerenu = {{"0,00", "10,00"}, {"20,00", "12,00"}};
  wlTer.Liczba = 2;
  TEdycjaNiweletXY f;
  f.show();
  EXPECT_EQ(f.SG_Niw->Cells(1, 2), "20,00");
  EXPECT_EQ(f.LB_NiwXY->count(), 3);  // "Teren" and the two default profiles
  // change a level and take it with Enter
  Wpisz(f.SG_Niw, 2, 2, "13,5");
  Klawisz(f.SG_Niw, 2, Qt::Key_Delete);
  EXPECT_EQ(f.SG_Niw->Cells(0, 2), "2*");
  Klawisz(f.SG_Niw, 2, Qt::Key_Return);
  EXPECT_EQ(WierszeTerenu[1].Rze, "13,50");
  EXPECT_EQ(f.SG_Niw->Cells(0, 2), "2");
  // the terrain line cannot be deleted from the list
  f.LB_NiwXY->setCurrentRow(0);
  f.M_UsunClick();
  EXPECT_EQ(komunikaty.back(), "Nie można usunąć terenu niwelety głównej!");
  // a new profile is shown at once; a profile without points is deleted without a question
  nazwa = "Rów B";
  f.B_NowaNiwel->click();
  ASSERT_EQ(IloscNiwXY(), 3);
  EXPECT_EQ(f.Indeks(), 2);
  EXPECT_EQ(Tekst(f.L_NazwaNiwXY->text()), "Rów B");
  EXPECT_EQ(NiweletyXY[2].Kolor, 9868950);
  // the thickness typed as 0 is stored as the minimum
  f.E_GrNiw->setText("0");
  f.CB_Rysuj->click();
  EXPECT_FLOAT_EQ(NiweletyXY[2].Grubosc, 0.05f);
  EXPECT_FALSE(NiweletyXY[2].Rysowana);
  const size_t p = pytania.size();
  f.LB_NiwXY->setCurrentRow(3);
  f.M_UsunClick();
  EXPECT_EQ(pytania.size(), p);
  EXPECT_EQ(IloscNiwXY(), 2);
  EXPECT_EQ(f.Indeks(), -1);
}

TEST_F(FormularzeTest, FormaXYROBiorZmianePoZmianieWiersza) {
  WierszeNiwelety = {{"0,00", "100,00", "", "0"}, {"100,00", "101,00", "", "0"}};
  wlNiw.Liczba = 2;
  wlNiw.Zmieniona = true;
  TEdycjaNiwXYROpis f;
  f.show();
  Wpisz(f.SG_Niw, 2, 3, "105");
  Klawisz(f.SG_Niw, 2, Qt::Key_Delete);
  EXPECT_EQ(f.SG_Niw->Cells(0, 2), "2*");
  f.SG_Niw->setCurrentCell(1, 2);  // the user selects a cell of another row
  QApplication::processEvents();
  EXPECT_EQ(WierszeNiwelety[1].Rze, "105,00");
  EXPECT_EQ(f.SG_Niw->Cells(0, 2), "2");
  EXPECT_EQ(f.SG_Niw->Row(), 1);
}

// A column of terrain stations pasted into the data page's terrain grid: the grid takes every
// value up to the 300 points the terrain line holds (growing past its first 149 rows), and
// a longer column is cut there with a message that names what was left out.
TEST_F(FormularzeTest, StronaDanychWklejenieKolumnyTerenuDoPojemnosci) {
  struct P {
    int32_t n;
    int32_t wstawione;
    const char* komunikat;
  };
  const std::vector<P> przypadki = {
      {120, 120, ""},
      {300, 300, ""},
      {350, 300,
       "Tabela mieści najwyżej 300 wierszy danych: wstawiono 300 z 350 danych schowka, pominięto "
       "50 (od 301. danej schowka)."},
  };
  for (const P& p : przypadki) {
    SCOPED_TRACE(p.n);
    ResetujStanNiwelety();
    komunikaty.clear();
    StronaDanych s;
    s.Wejdz();
    ASSERT_EQ(s.SG_Ter->RowCount(), 150);
    // the stations 0, 10, 20 ... and the levels, each pasted as a column of a spreadsheet
    std::string piki, rzedne;
    for (int32_t k = 0; k < p.n; ++k) {
      piki += std::to_string(10 * k) + "\r\n";
      rzedne += std::to_string(100 + k % 7) + ",5\r\n";
    }
    s.SG_Ter->SetRow(1);
    s.SG_Ter->SetCol(1);
    plat::SetClipboardText(piki);
    s.Akcja(s.Menu_GTer, QString::fromUtf8("Wstaw schowek (kolumna)"))->trigger();
    s.SG_Ter->SetRow(1);
    s.SG_Ter->SetCol(2);
    plat::SetClipboardText(rzedne);
    s.Akcja(s.Menu_GTer, QString::fromUtf8("Wstaw schowek (kolumna)"))->trigger();
    if (*p.komunikat) {
      ASSERT_EQ(komunikaty.size(), 2u);  // one for each column
      EXPECT_EQ(komunikaty[0], p.komunikat);
    } else {
      EXPECT_TRUE(komunikaty.empty());
    }
    EXPECT_TRUE(pytania.empty());  // the cells were empty
    // the grid shows the first values in order, numbered, and nothing past them
    ASSERT_GE(s.SG_Ter->RowCount(), p.wstawione + 1);
    for (int32_t r = 1; r <= p.wstawione; ++r) {
      ASSERT_EQ(s.SG_Ter->Cells(1, r), std::to_string(10 * (r - 1))) << r;
      ASSERT_EQ(s.SG_Ter->Cells(0, r), std::to_string(r)) << r;
      ASSERT_EQ(Tekst(s.SG_Ter->item(r, 1)->text()), std::to_string(10 * (r - 1))) << r;
    }
    for (int32_t r = p.wstawione + 1; r < s.SG_Ter->RowCount(); ++r)
      ASSERT_EQ(s.SG_Ter->Cells(1, r), "") << r;
    EXPECT_EQ(Tekst(s.GB_Ter->title()), " * Teren * ");
    // and the whole of it is taken into the terrain line
    s.Akcja(s.Menu_GTer, QString::fromUtf8("Wprowadź"))->trigger();
    ASSERT_EQ(static_cast<int32_t>(WierszeTerenu.size()), p.wstawione);
    EXPECT_DOUBLE_EQ(std::stod(WierszeTerenu.back().Pik), 10.0 * (p.wstawione - 1));
  }
}

// The terrain table form shares the paste: its grid of 69 rows takes a column of 350 stations
// as far as the 300 points of the terrain line, marks the rows as new and says what it left out.
TEST_F(FormularzeTest, FormaTerenWklejenieKolumnyDoPojemnosci) {
  TEdycjaNiweletXY f;
  f.show();
  ASSERT_EQ(f.SG_Niw->RowCount(), 70);
  std::string piki;
  for (int32_t k = 0; k < 350; ++k) piki += std::to_string(5 * k) + "\n";
  plat::SetClipboardText(piki);
  f.SG_Niw->SetRow(1);
  f.SG_Niw->SetCol(1);
  QAction* wklej = nullptr;
  for (QAction* a : f.PM_Siatka->actions())
    if (a->text() == QString::fromUtf8("Wstaw schowek (kolumna)")) wklej = a;
  ASSERT_NE(wklej, nullptr);
  wklej->trigger();
  ASSERT_EQ(komunikaty.size(), 1u);
  EXPECT_EQ(komunikaty[0],
            "Tabela mieści najwyżej 300 wierszy danych: wstawiono 300 z 350 danych schowka, "
            "pominięto 50 (od 301. danej schowka).");
  ASSERT_EQ(f.SG_Niw->RowCount(), 301);
  EXPECT_EQ(f.SG_Niw->Cells(1, 300), "1495");
  EXPECT_EQ(f.SG_Niw->Cells(0, 300), "*");
}
