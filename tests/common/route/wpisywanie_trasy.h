#pragma once
// The route table of either program typed at the keyboard: three vertex rows entered cell by
// cell the ways a user ends a cell (Enter, Tab, an arrow, a click on the next cell), and a real
// modal message box raised by Enter while a cell editor is open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <string>
#include <vector>

#include "common/platform/dialogs.h"
#include "common/platform/qt/string_grid.h"
#include "tests/support/siatka_klawisze.h"

namespace drogi_test {

// How the user ends each typed cell.
enum class KoniecKomorki { Enter, Tab, Strzalka, Klik };

inline const char* Nazwa(KoniecKomorki k) {
  switch (k) {
    case KoniecKomorki::Enter: return "Enter";
    case KoniecKomorki::Tab: return "Tab";
    case KoniecKomorki::Strzalka: return "Strzalka";
    case KoniecKomorki::Klik: return "Klik";
  }
  return "";
}

// Rows 1..3 of the table: X, Y and R (empty R: not typed).
struct WierszTrasy {
  const char* x;
  const char* y;
  const char* r;
};
inline const std::vector<WierszTrasy>& TrzyWiersze() {
  static const std::vector<WierszTrasy> w = {
      {"7500000", "5800000", ""}, {"7500000", "5800300", "150"}, {"7500300", "5800300", ""}};
  return w;
}

inline double Liczba(std::string s) {
  for (char& c : s)
    if (c == ',') c = '.';
  return s.empty() ? 0.0 : std::stod(s);
}

// Types the three rows; each cell is reached by a click (the first cell of a row always, the next
// ones too when the ending key does not move there) and ended as asked. The last cell is left by
// a click on an empty row below.
inline void WpiszTrzyWiersze(plat::StringGrid* g, KoniecKomorki koniec) {
  const auto& wiersze = TrzyWiersze();
  for (int w = 1; w <= 3; ++w) {
    const WierszTrasy& d = wiersze[w - 1];
    std::vector<std::pair<int, const char*>> komorki = {{2, d.x}, {3, d.y}};
    if (*d.r) komorki.push_back({4, d.r});
    for (size_t i = 0; i < komorki.size(); ++i) {
      const auto [kol, tekst] = komorki[i];
      const bool przeszedl = i > 0 && (koniec == KoniecKomorki::Tab ||
                                       koniec == KoniecKomorki::Strzalka);
      if (!przeszedl) KliknijKomorke(g, kol, w);
      ASSERT_EQ(g->Col(), kol) << Nazwa(koniec) << " row " << w;
      ASSERT_EQ(g->Row(), w) << Nazwa(koniec);
      PiszWSiatce(g, tekst);
      switch (koniec) {
        case KoniecKomorki::Enter: KlawiszWSiatce(g, Qt::Key_Return); break;
        case KoniecKomorki::Tab: KlawiszWSiatce(g, Qt::Key_Tab); break;
        case KoniecKomorki::Strzalka: KlawiszWSiatce(g, Qt::Key_Right); break;
        case KoniecKomorki::Klik: break;  // the next click ends it
      }
    }
  }
  KliknijKomorke(g, 2, 6);
}

// Every typed value stands in its cell (as stored and shown in the number format), each row
// numbered as its vertex.
inline void SprawdzTrzyWiersze(const plat::StringGrid* g, KoniecKomorki koniec) {
  const auto& wiersze = TrzyWiersze();
  for (int w = 1; w <= 3; ++w) {
    const WierszTrasy& d = wiersze[w - 1];
    EXPECT_EQ(g->Cells(0, w), std::to_string(w)) << Nazwa(koniec);
    EXPECT_DOUBLE_EQ(Liczba(g->Cells(2, w)), Liczba(d.x)) << Nazwa(koniec) << " row " << w;
    EXPECT_DOUBLE_EQ(Liczba(g->Cells(3, w)), Liczba(d.y)) << Nazwa(koniec) << " row " << w;
    EXPECT_DOUBLE_EQ(Liczba(g->Cells(4, w)), Liczba(d.r)) << Nazwa(koniec) << " row " << w;
  }
}

// A message is a real modal box, shown while the key event that raised it is still on the stack;
// it is closed from its own event loop once the events queued meanwhile have run.
class ModalnyKomunikat : public plat::ScriptedQuestionPort {
 public:
  void ShowMessage(std::string_view text, plat::MessageKind kind,
                   std::string_view caption) override {
    plat::ScriptedQuestionPort::ShowMessage(text, kind, caption);
    QMessageBox box(QMessageBox::Warning, "", QString::fromUtf8(text.data(), int(text.size())),
                    QMessageBox::Ok, QApplication::activeWindow());
    QTimer::singleShot(0, &box, [&box] {
      for (int i = 0; i < 5; ++i) QApplication::processEvents();
      box.button(QMessageBox::Ok)->click();
    });
    box.exec();
  }
};

// Either program's route table form F over its vertex list: three rows typed, each cell ended
// as `koniec` says, then "Przerys": every value is stored.
template <class F, class Zalomy>
void TrzyWpisaneWierszeZapisane(const Zalomy& zalomy, KoniecKomorki koniec) {
  plat::ScriptedQuestionPort pytania;
  plat::QuestionPortGuard straz{pytania};
  F f;
  f.show();
  f.SG_Wsp->setFocus();
  WpiszTrzyWiersze(f.SG_Wsp, koniec);
  const size_t przed = pytania.Messages().size();
  f.B_Przerys->click();
  EXPECT_EQ(pytania.Messages().size(), przed);  // "Przerys" finds the table valid
  ASSERT_EQ(zalomy.size(), 3u) << Nazwa(koniec);
  EXPECT_FLOAT_EQ(zalomy[1].R, 150.0f);
  SprawdzTrzyWiersze(f.SG_Wsp, koniec);
}

// The form shown and active, its grid focused, the text typed into cell (kol, wiersz).
template <class F>
void WpiszWOtwartejFormie(F& f, int kol, int wiersz, const std::string& tekst) {
  f.show();
  QApplication::setActiveWindow(&f);
  f.SG_Wsp->setFocus();
  KliknijKomorke(f.SG_Wsp, kol, wiersz);
  PiszWSiatce(f.SG_Wsp, tekst);
}

// Enter on a row with X only: the modal box says what is wrong while the cell editor was open;
// then a click and a Tab. Nothing crashes (the sanitizers watch the closed editor) and the typed
// X is kept; the row completed afterwards is stored.
template <class F, class Zalomy>
void KomunikatPrzyOtwartejKomorce(const Zalomy& zalomy) {
  ModalnyKomunikat pytania;
  plat::QuestionPortGuard straz{pytania};
  F f;
  WpiszWOtwartejFormie(f, 2, 1, "7500000");
  KlawiszWSiatce(f.SG_Wsp, Qt::Key_Return);
  QApplication::processEvents();
  ASSERT_EQ(pytania.Messages().size(), 1u);
  EXPECT_EQ(pytania.Messages()[0], "Błędna wsp. Y, pozycja 1!");
  EXPECT_EQ(f.SG_Wsp->Cells(2, 1), "7500000");
  KliknijKomorke(f.SG_Wsp, 2, 1);
  KlawiszWSiatce(f.SG_Wsp, Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_EQ(f.SG_Wsp->Col(), 3);
  PiszWSiatce(f.SG_Wsp, "5800000");
  KlawiszWSiatce(f.SG_Wsp, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(pytania.Messages().size(), 1u);
  ASSERT_EQ(zalomy.size(), 1u);
  EXPECT_EQ(f.SG_Wsp->Cells(0, 1), "1");
  EXPECT_DOUBLE_EQ(Liczba(f.SG_Wsp->Cells(2, 1)), 7500000.0);
  EXPECT_DOUBLE_EQ(Liczba(f.SG_Wsp->Cells(3, 1)), 5800000.0);
}

// How a typed row is taken into the route: Return in the grid, or the focus moved to another
// control of the form.
enum class Przyjecie { Enter, Wyjscie };

// A route of four vertices in survey coordinates; a 20-character description typed into a
// vertex's row (row 2) or into a new row after the route's end (row 5, its X and Y reached by
// Tab), then taken as `przyjecie` says, with a real modal box for each message. The route holds
// the rows of the grid once: four vertices (five with the new row), the description its first 15
// characters, the grid numbered by vertex; the messages are `komunikaty` (each once). `wstaw`
// inserts vertex i (description, column X, column Y) into the program's vertex list `zalomy`.
template <class F, class Zalomy, class Wstaw>
void DlugiOpisPrzyjetyRaz(Zalomy& zalomy, Wstaw wstaw, const std::vector<std::string>& komunikaty) {
  const double xy[4][2] = {
      {5800000.0, 7500000.0}, {5800300.0, 7500100.0}, {5800500.0, 7500400.0}, {5800900.0, 7500500.0}};
  const std::string dlugi = "ABCDEFGHIJKLMNOPQRST";
  struct Przypadek {
    int wiersz;
    Przyjecie przyjecie;
  };
  for (const Przypadek p : {Przypadek{2, Przyjecie::Enter}, Przypadek{5, Przyjecie::Enter},
                            Przypadek{2, Przyjecie::Wyjscie}, Przypadek{5, Przyjecie::Wyjscie}}) {
    SCOPED_TRACE("row " + std::to_string(p.wiersz) +
                 (p.przyjecie == Przyjecie::Enter ? " Return" : " focus out"));
    zalomy.clear();
    for (int i = 0; i < 4; ++i) wstaw(i, "Z" + std::to_string(i + 1), xy[i][0], xy[i][1]);
    ModalnyKomunikat pytania;
    plat::QuestionPortGuard straz{pytania};
    F f;
    WpiszWOtwartejFormie(f, 1, p.wiersz, dlugi);
    if (p.wiersz == 5) {
      KlawiszWSiatce(f.SG_Wsp, Qt::Key_Tab);
      PiszWSiatce(f.SG_Wsp, "5801200");
      KlawiszWSiatce(f.SG_Wsp, Qt::Key_Tab);
      PiszWSiatce(f.SG_Wsp, "7500900");
    }
    if (p.przyjecie == Przyjecie::Enter)
      KlawiszWSiatce(f.SG_Wsp, Qt::Key_Return);
    else
      f.E_PikPocz->setFocus();
    QApplication::processEvents();
    const size_t n = p.wiersz == 5 ? 5u : 4u;
    ASSERT_EQ(zalomy.size(), n);
    EXPECT_EQ(zalomy[static_cast<size_t>(p.wiersz - 1)].Opis, dlugi.substr(0, 15));
    std::vector<std::string> oczekiwane;
    for (const std::string& k : komunikaty) {
      oczekiwane.push_back(k);
      const std::string w = "wiersz ";
      if (const size_t i = oczekiwane.back().find(w + "?"); i != std::string::npos)
        oczekiwane.back().replace(i + w.size(), 1, std::to_string(p.wiersz));
    }
    EXPECT_EQ(pytania.Messages(), oczekiwane);
    for (int r = 1; r <= static_cast<int>(n); ++r) EXPECT_EQ(f.SG_Wsp->Cells(0, r), std::to_string(r));
    EXPECT_EQ(f.SG_Wsp->Cells(1, p.wiersz), dlugi.substr(0, 15));
    EXPECT_EQ(f.SG_Wsp->Cells(0, static_cast<int>(n) + 1), "");
  }
}

// The texts a designer types into a vertex's description: the tester's own, and every Polish
// letter and printable ASCII character in pieces of a description's length.
inline std::vector<std::string> OpisyZeZnakami(size_t dlugosc) {
  std::vector<std::string> opisy = {"Skrzyż. Łódź", "Most_2/3", "Łódź_1/2", "!@#$%^&*()_+=[."};
  const QString wszystkie = QString::fromStdString(WszystkieZnaki());
  for (qsizetype i = 0; i < wszystkie.size(); i += static_cast<qsizetype>(dlugosc))
    opisy.push_back(wszystkie.mid(i, static_cast<qsizetype>(dlugosc)).toStdString());
  return opisy;
}

// Either program's route table: each description typed at the keyboard into the first vertex's
// OPIS cell and taken by Return is the vertex's description and the cell's text, whole, with no
// message.
template <class F, class Zalomy, class Wstaw>
void OpisyWpisaneCale(Zalomy& zalomy, Wstaw wstaw, size_t dlugosc) {
  zalomy.clear();
  wstaw(0, "A", 5800000.0, 7500000.0);
  wstaw(1, "B", 5800300.0, 7500100.0);
  ModalnyKomunikat pytania;
  plat::QuestionPortGuard straz{pytania};
  F f;
  WpiszWOtwartejFormie(f, 2, 1, "");
  for (const std::string& opis : OpisyZeZnakami(dlugosc)) {
    SCOPED_TRACE(opis);
    KliknijKomorke(f.SG_Wsp, 1, 1);
    PiszWSiatce(f.SG_Wsp, opis);
    KlawiszWSiatce(f.SG_Wsp, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(pytania.Messages(), std::vector<std::string>{});
    ASSERT_EQ(zalomy.size(), 2u);
    EXPECT_EQ(zalomy[0].Opis, opis);
    EXPECT_EQ(f.SG_Wsp->Cells(1, 1), opis);
  }
}

}  // namespace drogi_test
