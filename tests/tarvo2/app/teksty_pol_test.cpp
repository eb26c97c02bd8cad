// Every editor that fills a text field of fixed size takes no more than the project keeps: one
// character typed past each field leaves the field's first characters (counted as characters,
// Polish letters whole), the grid shows what is kept and the designer is told where it was cut; a
// profile's name typed into the value dialog is checked as it will be kept.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "common/platform/dialogs.h"
#include "common/platform/qt/string_grid.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/app/panel_obiektu.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/teksty_pliku.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/profile/edytory_niwelet.h"
#include "tarvo2/profile/niweleta_porty.h"
#include "tarvo2/profile/ui/edycja_niwelet.h"
#include "tarvo2/profile/ui/edycja_obiekt.h"
#include "tarvo2/profile/ui/edycja_strona_danych.h"
#include "tarvo2/profile/ui/edytory_niwelet_formy.h"
#include "tarvo2/route/trasa_tabela.h"
#include "tarvo2/route/ui/trasa_forma.h"
#include "tarvo2/sections/ui/naw_forma.h"
#include "tests/support/siatka_klawisze.h"

namespace tarvo2::app {
namespace {

// n characters of Polish text (two bytes for each of its letters with a diacritic).
std::string Tekst(size_t n) {
  std::string t;
  while (txt::Length(t) < n) t += "Żółć ścieżki ";
  return txt::Cut(t, n);
}

void UstawWiersz(QTableWidget* g, const char* podpis, const std::string& wartosc) {
  for (int r = 0; r < g->rowCount(); ++r)
    if (g->item(r, 0) && g->item(r, 0)->text() == QString::fromUtf8(podpis))
      g->setItem(r, 1, new QTableWidgetItem(QString::fromStdString(wartosc)));
}

std::string Wiersz(QTableWidget* g, const char* podpis) {
  for (int r = 0; r < g->rowCount(); ++r)
    if (g->item(r, 0) && g->item(r, 0)->text() == QString::fromUtf8(podpis))
      return g->item(r, 1) ? g->item(r, 1)->text().toStdString() : "";
  return "?";
}

// The grade line of two vertices, at 0 and 100 m.
void NiweletaDwochWierzcholkow() {
  WierszeNiwelety = {{"0,00", "100,00", "", "0"}, {"100,00", "101,00", "", "0"}};
  wlNiw.Liczba = 2;
}

// An additional profile "Rów L" of two vertices.
void DodajProfilXYRO() {
  NiweletaXYRO n;
  n.Nazwa = "Rów L";
  n.Liczba = 2;
  n.Wierzcholki[0] = {0.0, 100.0, 0.0, ""};
  n.Wierzcholki[1] = {100.0, 101.0, 0.0, ""};
  NiweletyXYRO.push_back(n);
}

// A cell typed into as the user does: a click, the keys, the focus moved away.
void PiszWKomorce(plat::StringGrid* g, int kol, int wiersz, const std::string& tekst, QWidget* dalej) {
  drogi_test::KliknijKomorke(g, kol, wiersz);
  drogi_test::PiszWSiatce(g, tekst);
  dalej->setFocus();
  QApplication::processEvents();
}

// What an editor kept of the text typed: in the record, in the field the user sees afterwards
// ("" where the field is emptied for the next entry), and the messages shown.
struct Wynik {
  std::string zapisany, widoczny;
};

class TekstyPol : public ::testing::Test {
 public:
  void SetUp() override {
    ZmienneProg.NowyProjekt();
    PrzywrocDomyslnePorty();
    PrzywrocDomyslnePortyEdytorow();
    Porty().Komunikat = [this](const std::string& t) { komunikaty_.push_back(t); };
    Porty().PytanieTakNie = [](const std::string&) { return true; };
    PolaczeniaTabeliTrasy = {};
    PolaczeniaTabeliTrasy.PrzerysujPlan = [] {};
  }
  void TearDown() override {
    PrzywrocDomyslnePortyEdytorow();
    PrzywrocDomyslnePorty();
    PolaczeniaTabeliTrasy = {};
    ZmienneProg.NowyProjekt();
  }
  // The side panel of the profile: an element of the kind at station 10, level 100, with the
  // description typed.
  void WstawWPanelu(const char* rodzaj, const std::string& opis) {
    PanelObiektuN p;
    p.Komunikat = [this](const std::string& k) { komunikaty_.push_back(k); };
    p.Przerysuj = [] {};
    p.UstawTyp(rodzaj);
    p.UstawPanelObiektu();
    UstawWiersz(p.SG_Dane, "Pik.", "10");
    UstawWiersz(p.SG_Dane, "Rze.", "100");
    UstawWiersz(p.SG_Dane, "Opis", opis);
    p.I_Wstaw->click();
  }
  txt::DecimalSeparatorGuard sep_{','};
  plat::ScriptedQuestionPort port_;
  plat::QuestionPortGuard g_{port_};
  std::vector<std::string> komunikaty_;  // the profile's messages
};

TEST_F(TekstyPol, OneCharacterPastEachFieldIsCutToItAndSaid) {
  struct Przypadek {
    const char* pole;
    size_t n;
    std::function<Wynik(TekstyPol&, const std::string&)> wpisz;
  };
  const std::vector<Przypadek> przypadki = {
      {"object manager: an object's description", kMaksOpisObiektu,
       [](TekstyPol& t, const std::string& s) {
         TEdycjaObiekt d;
         d.Komunikat = [&t](const std::string& k) { t.komunikaty_.push_back(k); };
         d.show();
         UstawWiersz(d.SG_Dane, "Pik.", "10");
         UstawWiersz(d.SG_Dane, "Rze.", "100");
         UstawWiersz(d.SG_Dane, "Odc.", "0");
         UstawWiersz(d.SG_Dane, "Opis", s);
         d.B_Dodaj->click();
         return Wynik{ObiektyN.empty() ? "?" : ObiektyN[0].Opis, Wiersz(d.SG_Dane, "Opis")};
       }},
      {"side panel: a text on the profile", kMaksNazwa,
       [](TekstyPol& t, const std::string& s) {
         WierszeNiwelety = {{"0,00", "100,00", "", "0"}, {"100,00", "101,00", "", "0"}};
         wlNiw.Liczba = 2;  // the kinds past the points are offered along a grade line
         t.WstawWPanelu("Opis", s);
         return Wynik{OpisyN.empty() ? "?" : OpisyN[0].Tekst, ""};  // emptied for the next text
       }},
      {"side panel: a profile vertex's description", 100,
       [](TekstyPol& t, const std::string& s) {
         t.WstawWPanelu("Niweleta punkt", s);
         return Wynik{WierszeNiwelety.empty() ? "?" : WierszeNiwelety[0].Opis, ""};
       }},
      {"data page: the grade line's description column", 100,
       [](TekstyPol&, const std::string& s) {
         NiweletaDwochWierzcholkow();
         StronaDanych d;
         d.resize(1200, 700);
         d.show();
         d.Wejdz();
         PiszWKomorce(d.SG_Niw, 1, 1, s, d.SG_Ter);
         d.Opusc();  // leaving the page takes the changed table
         return Wynik{WierszeNiwelety[0].Opis, d.SG_Niw->Cells(1, 1)};
       }},
      {"profile table: the grade line's description column", 100,
       [](TekstyPol&, const std::string& s) {
         NiweletaDwochWierzcholkow();
         TEdycjaNiwXYROpis f;
         f.resize(900, 600);
         f.show();
         PiszWKomorce(f.SG_Niw, 1, 1, s, f.B_Wprowadz);
         f.B_Wprowadz->click();  // "Wprowadź" takes the changed row
         return Wynik{WierszeNiwelety[0].Opis, f.SG_Niw->Cells(1, 1)};
       }},
      {"additional profile editor: a vertex's description", 100,
       [](TekstyPol&, const std::string& s) {
         DodajProfilXYRO();
         TENiwNN f;
         f.Przygotuj();
         f.show();
         f.SG_Niw->SetRow(1);
         f.SG_Niw->SetCol(1);
         f.SG_Niw->item(1, 1)->setText(QString::fromStdString(s));
         f.B_Przerys->click();
         return Wynik{NiweletaXYROBiezaca.Wierzcholki[0].Opis, f.SG_Niw->Cells(1, 1)};
       }},
      {"route table: a vertex's description", kMaksOpisZalomu,
       [](TekstyPol&, const std::string& s) {
         TfTrasa f;
         f.show();
         auto wpisz = [&f](int kol, int wiersz, const std::string& w) {
           f.SG_Wsp->SetCol(kol);
           f.SG_Wsp->SetRow(wiersz);
           f.SG_Wsp->item(wiersz, kol)->setText(QString::fromStdString(w));
         };
         wpisz(1, 1, s);
         wpisz(2, 1, "5800000");
         wpisz(3, 1, "7500000");
         wpisz(2, 2, "5800300");
         wpisz(3, 2, "7500400");
         f.B_Przerys->click();
         return Wynik{ZalomyDane.empty() ? "?" : ZalomyDane[0].Opis, f.SG_Wsp->Cells(1, 1)};
       }},
      {"pavement catalogue: a layer's material", MaxDlugoscNazwyMaterialu,
       [](TekstyPol&, const std::string& s) {
         TfNaw f;
         f.resize(1143, 696);
         f.show();
         f.CB_typ->setEditText("N");
         f.E_nr->setText("7");
         PiszWKomorce(f.SG_Naw, 1, 1, s, f.E_Nazwa);
         f.B_DodajNawierzchnie->click();
         return Wynik{KatalogNawierzchni.empty() ? "?" : KatalogNawierzchni[0].Warstwy[0].Material,
                      f.SG_Naw->Cells(1, 1)};
       }},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.pole);
    SetUp();
    plat::ScriptedQuestionPort port;  // the message boxes of this editor alone
    plat::QuestionPortGuard straz{port};
    komunikaty_.clear();
    // a material's name is a catalogue key: capitals without Polish letters
    const std::string wpisany = p.n == MaxDlugoscNazwyMaterialu ? "ABCDEFGHIJKLMNOPQRSTUVWXYZ" : Tekst(p.n + 1);
    ASSERT_EQ(txt::Length(wpisany), p.n + 1);
    const Wynik w = p.wpisz(*this, wpisany);
    const std::string kept = txt::Cut(wpisany, p.n);
    EXPECT_EQ(w.zapisany, kept);
    if (!w.widoczny.empty()) {
      EXPECT_EQ(w.widoczny, kept);
    }
    std::vector<std::string> k = komunikaty_;
    for (const std::string& m : port.Messages()) k.push_back(m);
    const std::string uwaga = "zachowano pierwsze " + std::to_string(p.n) + " znaków.";
    EXPECT_TRUE(std::any_of(k.begin(), k.end(), [&](const std::string& m) {
      return m.rfind("Za długi tekst (", 0) == 0 && m.find(uwaga) != std::string::npos;
    })) << (k.empty() ? "(no message)" : k.back());
    TearDown();
  }
}

// A message as the user meets it: a real modal box over the form, closed by Return pressed in it;
// the release of that Return comes afterwards to the control that has the focus again.
// `przyBoksie` runs while the box is up.
std::function<void()> przyBoksie;
void KomunikatModalny(std::vector<std::string>& komunikaty, const std::string& tekst) {
  komunikaty.push_back(tekst);
  if (przyBoksie) przyBoksie();
  const QPointer<QWidget> przed = QApplication::focusWidget();
  QMessageBox box(QMessageBox::Warning, "", QString::fromStdString(tekst), QMessageBox::Ok,
                  QApplication::activeWindow());
  QTimer::singleShot(0, &box, [&box] {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    QWidget* cel = QApplication::focusWidget() ? QApplication::focusWidget() : &box;
    drogi_test::WyslijKlawisz(cel, QEvent::KeyPress, Qt::Key_Return, "\r");
    if (box.isVisible()) box.button(QMessageBox::Ok)->click();
  });
  box.exec();
  // the focus goes back to where it was when the box came
  QTimer::singleShot(0, [przed] {
    if (przed) drogi_test::WyslijKlawisz(przed, QEvent::KeyRelease, Qt::Key_Return, "\r");
  });
}

// The key that stores, pressed and released on a control.
void Klawisz(QWidget* w, int klawisz, const QString& tekst) {
  w->setFocus();
  drogi_test::WyslijKlawisz(w, QEvent::KeyPress, klawisz, tekst);
  drogi_test::WyslijKlawisz(w, QEvent::KeyRelease, klawisz, tekst);
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// An element's rows of a panel (station 10, level 100, the description typed), then Space on the
// button that stores it.
void WierszeISpacja(QTableWidget* g, const std::string& opis, QPushButton* b) {
  UstawWiersz(g, "Pik.", "10");
  UstawWiersz(g, "Rze.", "100");
  UstawWiersz(g, "Opis", opis);
  Klawisz(b, Qt::Key_Space, " ");
}

// The additional profile editor on "Rów L": the text typed into the first vertex's description
// and Return pressed in the grid (else on "Przerys"); the vertices stored and the text kept. A
// second store would set the first vertex's radius back to 0.
std::pair<size_t, std::string> ProfilXYROPoKlawiszu(const std::string& s, bool wSiatce) {
  DodajProfilXYRO();
  TENiwNN f;
  f.Przygotuj();
  f.show();
  QApplication::setActiveWindow(&f);
  f.SG_Niw->setFocus();
  drogi_test::KliknijKomorke(f.SG_Niw, 1, 1);
  drogi_test::PiszWSiatce(f.SG_Niw, s);
  przyBoksie = [] { NiweletaXYROBiezaca.Wierzcholki[0].R = 7.0; };
  if (wSiatce) {
    drogi_test::KlawiszWSiatce(f.SG_Niw, Qt::Key_Return);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
  } else {
    Klawisz(f.B_Przerys, Qt::Key_Return, "\r");
  }
  const auto& n = NiweletaXYROBiezaca;
  EXPECT_EQ(n.Wierzcholki[0].R, 7.0);
  return std::pair{static_cast<size_t>(n.Liczba), n.Wierzcholki[0].Opis};
}

// Each grid and panel that cuts a text too long while it stores, stored by one key: the message
// box that says so takes the focus while the store runs and gives the closing key back; the text
// is stored once (one element, its text cut) and said once.
TEST_F(TekstyPol, OneKeyStoresOnceAndSaysOnce) {
  struct Przypadek {
    const char* gdzie;
    size_t n;
    // types the text, stores it by a key and gives the elements stored and the text kept
    std::function<std::pair<size_t, std::string>(TekstyPol&, const std::string&)> wpisz;
  };
  const std::vector<Przypadek> przypadki = {
      {"additional profile editor: Return in the grid", 100,
       [](TekstyPol&, const std::string& s) { return ProfilXYROPoKlawiszu(s, true); }},
      {"additional profile editor: Return on \"Przerys\"", 100,
       [](TekstyPol&, const std::string& s) { return ProfilXYROPoKlawiszu(s, false); }},
      {"object manager: Space on \"Dodaj\"", kMaksOpisObiektu,
       [](TekstyPol& t, const std::string& s) {
         TEdycjaObiekt d;
         d.Komunikat = [&t](const std::string& k) { KomunikatModalny(t.komunikaty_, k); };
         d.show();
         QApplication::setActiveWindow(&d);
         UstawWiersz(d.SG_Dane, "Odc.", "0");
         WierszeISpacja(d.SG_Dane, s, d.B_Dodaj);
         return std::pair{ObiektyN.size(), ObiektyN.empty() ? "?" : ObiektyN[0].Opis};
       }},
      {"side panel: Space on \"Wstaw\"", kMaksNazwa,
       [](TekstyPol& t, const std::string& s) {
         NiweletaDwochWierzcholkow();
         PanelObiektuN p;
         p.Komunikat = [&t](const std::string& k) { KomunikatModalny(t.komunikaty_, k); };
         p.Przerysuj = [] {};
         p.show();
         QApplication::setActiveWindow(&p);
         p.UstawTyp("Opis");
         p.UstawPanelObiektu();
         WierszeISpacja(p.SG_Dane, s, p.I_Wstaw);
         return std::pair{OpisyN.size(), OpisyN.empty() ? "?" : OpisyN[0].Tekst};
       }},
      {"pavement catalogue: Return on \"Dodaj\"", MaxDlugoscNazwyMaterialu,
       [](TekstyPol&, const std::string& s) {
         TfNaw f;
         f.resize(1143, 696);
         f.show();
         QApplication::setActiveWindow(&f);
         f.CB_typ->setEditText("N");
         f.E_nr->setText("7");
         PiszWKomorce(f.SG_Naw, 1, 1, s, f.E_Nazwa);
         Klawisz(f.B_DodajNawierzchnie, Qt::Key_Return, "\r");
         return std::pair{KatalogNawierzchni.size(), KatalogNawierzchni.empty()
                                                         ? "?"
                                                         : KatalogNawierzchni[0].Warstwy[0].Material};
       }},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.gdzie);
    SetUp();
    struct Pytania : plat::ScriptedQuestionPort {
      std::vector<std::string>* k;
      void ShowMessage(std::string_view t, plat::MessageKind, std::string_view) override {
        KomunikatModalny(*k, std::string(t));
      }
    } port;
    port.k = &komunikaty_;
    plat::QuestionPortGuard straz{port};
    Porty().Komunikat = [this](const std::string& t) { KomunikatModalny(komunikaty_, t); };
    komunikaty_.clear();
    const std::string wpisany =
        p.n == MaxDlugoscNazwyMaterialu ? "ABCDEFGHIJKLMNOPQRSTUVWXYZ" : Tekst(p.n + 1);
    const auto [ile, kept] = p.wpisz(*this, wpisany);
    przyBoksie = nullptr;
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    EXPECT_EQ(kept, txt::Cut(wpisany, p.n));
    EXPECT_EQ(ile, p.n == 100 && std::string(p.gdzie).rfind("additional", 0) == 0 ? 2u : 1u);
    ASSERT_EQ(komunikaty_.size(), 1u) << (komunikaty_.empty() ? "" : komunikaty_.back());
    EXPECT_EQ(komunikaty_[0].rfind("Za długi tekst (", 0), 0u) << komunikaty_[0];
    TearDown();
  }
}

// A name typed into the value dialog of the additional profiles is taken as the project keeps it
// (its first 255 characters), and checked so: a second name whose first 255 characters are the
// same is refused as a name already in use, instead of two profiles of one name.
TEST_F(TekstyPol, ProfileNameFromTheValueDialogIsCheckedAsItIsKept) {
  DodajProfilXYRO();
  std::string odpowiedz = Tekst(kMaksNazwa) + "A";
  PortyEdytorow().PytanieWprowadz = [&odpowiedz](const std::string&, std::string& t) {
    t = odpowiedz;
    return true;
  };
  TENiwNN f;
  f.Przygotuj();
  f.show();
  f.B_ZmienNazweNN->click();
  ASSERT_EQ(NiweletyXYRO.size(), 1u);
  EXPECT_EQ(NiweletyXYRO[0].Nazwa, Tekst(kMaksNazwa));
  odpowiedz = Tekst(kMaksNazwa) + "B";
  f.B_DodajNN->click();
  EXPECT_EQ(NiweletyXYRO.size(), 1u);
  ASSERT_FALSE(komunikaty_.empty());
  EXPECT_EQ(komunikaty_.back(), "Istnieje już niweleta o nazwie : " + Tekst(kMaksNazwa));
}

}  // namespace
}  // namespace tarvo2::app
