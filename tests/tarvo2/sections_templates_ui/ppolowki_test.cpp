// The half-section template editor driven headless: define a template through the grid and
// buttons, save it to a "pol" file, load it back, and apply it to a section.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidgetItem>
#include <QCoreApplication>
#include <cstdlib>
#include <filesystem>

#include "common/platform/dialogs.h"
#include "common/platform/qt/string_grid.h"
#include "common/text/numbers.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/sections/obl_pp.h"
#include "tarvo2/sections/plik_polowek.h"
#include "tarvo2/sections/pproj_polowki.h"
#include <vector>
#include "tarvo2/sections/ui/ppolowki_forma.h"
#include "tests/tarvo2/sections/pomoc.h"

namespace tarvo2 {
namespace {

namespace fs = std::filesystem;

class FormaPolowek : public ::testing::Test {
 protected:
  void SetUp() override {
    test::NowyStan(100.0);
    katalog_ = fs::temp_directory_path() / "ppolowki_forma_test";
    fs::remove_all(katalog_);
    fs::create_directories(katalog_);
    plik_ = (katalog_ / "nowy.pol").string();
  }
  void TearDown() override { fs::remove_all(katalog_); }

  static void Wpisz(plat::StringGrid* g, int kol, int wiersz, const char* tekst) {
    g->SetCol(kol);
    g->SetRow(wiersz);
    g->item(wiersz, kol)->setText(QString::fromUtf8(tekst));
  }
  static std::string Tekst(const QString& s) { return s.toUtf8().toStdString(); }

  txt::DecimalSeparatorGuard sep_{','};
  plat::ScriptedQuestionPort pytania_;
  plat::QuestionPortGuard guard_{pytania_};
  fs::path katalog_;
  std::string plik_;
};

// The row labels DŁUGOŚĆ, SPADEK, WARSTWA stand level with their grid rows, also after the
// grid's rows grew (a larger table font) and the form was shown again.
TEST_F(FormaPolowek, RowLabelsLineUpWithTheGridRows) {
  TfPPolowki f;
  for (const int wysokosc : {0, 34}) {
    if (wysokosc > 0) {
      f.hide();
      f.pol->SetDefaultRowHeight(wysokosc);
    }
    f.resize(900, 600);
    f.show();
    QCoreApplication::processEvents();
    ASSERT_EQ(f.EtykietyWierszy.size(), 3u);
    const char* teksty[] = {"DŁUGOŚĆ:", "SPADEK:", "WARSTWA:"};
    for (int r = 0; r < 3; ++r) {
      QLabel* l = f.EtykietyWierszy[static_cast<size_t>(r)];
      EXPECT_EQ(l->text().toStdString(), teksty[r]);
      const QRect w = f.pol->visualRect(f.pol->model()->index(r, 0));
      const int yWiersza = f.pol->viewport()->mapTo(&f, w.center()).y();
      const int yEtykiety = l->mapTo(&f, l->rect().center()).y();
      EXPECT_LE(std::abs(yWiersza - yEtykiety), 1) << teksty[r] << " row height " << w.height();
      EXPECT_EQ(l->height(), f.pol->rowHeight(r)) << teksty[r];
    }
    // the three rows are all in view
    EXPECT_GE(f.pol->viewport()->height(), 3 * f.pol->rowHeight(0));
  }
}

TEST_F(FormaPolowek, DefineSaveLoadAndApply) {
  TfPPolowki f;
  pytania_.AnswerFile(plik_);
  f.B_NowyPlikPolowek->click();
  ASSERT_EQ(wlPP.NazwaPlikuPolowek, plik_);
  EXPECT_EQ(Tekst(f.windowTitle()), plik_);

  Wpisz(f.pol, 0, 0, "3.5");
  Wpisz(f.pol, 0, 1, "-2%");
  Wpisz(f.pol, 0, 2, "0");
  Wpisz(f.pol, 1, 0, "teren");
  Wpisz(f.pol, 1, 1, "1:1.5");
  Wpisz(f.pol, 1, 2, "0");
  f.E_NazwaPolowki->setText("JEZDNIA");
  f.BZapiszPolowke->click();
  EXPECT_EQ(Tekst(f.Zapisano->text()), "(Połówka zapisana)");
  EXPECT_EQ(f.pol->Cells(0, 0), "3,50");
  EXPECT_EQ(f.pol->Cells(1, 0), "T");
  ASSERT_EQ(f.L_Polowki->count(), 1);
  EXPECT_EQ(Tekst(f.L_Polowki->item(0)->text()), "JEZDNIA");

  // New half: Escape on the question keeps the template; "Tak" clears it.
  pytania_.AnswerCancel();
  f.BWyczyscWpisy->click();
  EXPECT_EQ(f.pol->Cells(0, 0), "3,50");
  pytania_.AnswerYes();
  f.BWyczyscWpisy->click();
  EXPECT_EQ(f.pol->Cells(0, 0), "");
  EXPECT_TRUE(f.E_NazwaPolowki->text().isEmpty());

  // Load it back from the list.
  f.L_Polowki->setCurrentRow(0);
  f.L_PolowkiClick();
  EXPECT_EQ(f.pol->Cells(1, 1), "1:1,5");
  EXPECT_EQ(Tekst(f.E_NazwaPolowki->text()), "JEZDNIA");

  // Apply left and right to a section over flat terrain at 99 below a grade line at 100.
  const int32_t nr = test::DodajPrzekroj(20.0);
  test::UstawListe(TabelaPP[0].Teren, {{-20, 99.0f}, {20, 99.0f}});
  EXPECT_TRUE(pproj::WstawLewaPolowke(nr, "JEZDNIA", "0").Zmieniono);
  EXPECT_TRUE(pproj::WstawPrawaPolowke(nr, "JEZDNIA", "0").Zmieniono);
  OblPP.ObliczPrzekroj(nr);
  const double zKr = 100.0 - 0.02 * 3.5;
  const double xSk = 3.5 + (zKr - 99.0) * 1.5;
  const ListaPktPrzekroju& p = TabelaPP[0].Proj;
  ASSERT_EQ(p.Ilosc, 5);
  EXPECT_NEAR(p.Pkt[1].Odc, -xSk, 1e-4);
  EXPECT_NEAR(p.Pkt[5].Odc, xSk, 1e-4);
  EXPECT_NEAR(p.Pkt[2].Rze, zKr, 1e-4);
  // Fill: two trapezoids under the lanes and two slope triangles; no cut.
  const double nasyp = 2.0 * ((1.0 + (zKr - 99.0)) * 0.5 * 3.5 + (zKr - 99.0) * (xSk - 3.5) * 0.5);
  EXPECT_NEAR(TabelaPP[0].PowNasyp, nasyp, 1e-3);
  EXPECT_NEAR(TabelaPP[0].PowWykop, 0.0, 1e-6);
}

TEST_F(FormaPolowek, CheckFailureShownAndColumnsEdited) {
  TfPPolowki f;
  Wpisz(f.pol, 0, 0, "T");
  Wpisz(f.pol, 0, 1, "1:1");
  Wpisz(f.pol, 0, 2, "0");
  Wpisz(f.pol, 1, 0, "2");
  Wpisz(f.pol, 1, 1, "2%");
  Wpisz(f.pol, 1, 2, "0");
  f.BPrzerys->click();
  EXPECT_EQ(f.KomunikatSchematu(),
            "Definiowanie skarpy do terenu dopuszczone jest wyłącznie na końcu połówki!");
  // Save without a file says so and writes nothing.
  f.E_NazwaPolowki->setText("X");
  f.BZapiszPolowke->click();
  f.pol->SetCol(0);
  f.Wstawkolumn1Click();
  EXPECT_EQ(f.pol->Cells(1, 0), "T");
  EXPECT_EQ(f.pol->Cells(0, 0), "");
  f.Usukolumn1Click();
  EXPECT_EQ(f.pol->Cells(0, 0), "T");
  // The failure before it kept "2" from its fixed form.
  f.E_ZmienZ->setText("2");
  f.E_ZmienNA->setText("3");
  f.CB_Dlugosc->setChecked(true);
  f.Zmien->click();
  EXPECT_EQ(f.pol->Cells(1, 0), "3");
  EXPECT_EQ(Tekst(f.Zapisano->text()), "(Połówka niezapisana)");
}

}  // namespace
}  // namespace tarvo2

namespace tarvo2 {
namespace {

TEST_F(FormaPolowek, DeleteAsksAndRemovesOneEntry) {
  const std::string plik = (katalog_ / "dwa.pol").string();
  std::vector<std::string> linie;
  for (const char* n : {"B", "A", "A"}) {
    auto b = polowki::LinieBloku(polowki::PolowkaPliku{n, {{"1,00", "2%", "0,00"}}});
    linie.insert(linie.end(), b.begin(), b.end());
  }
  ASSERT_TRUE(polowki::ZapiszLinie(plik, linie).Ok);
  TfPPolowki f;
  pytania_.AnswerFile(plik);
  f.B_ZmienPlik->click();
  ASSERT_EQ(f.L_Polowki->count(), 3);
  EXPECT_EQ(Tekst(f.L_Polowki->item(0)->text()), "A");
  f.L_Polowki->clearSelection();
  f.L_Polowki->setCurrentRow(-1);
  f.UsunPolowke->click();
  EXPECT_EQ(pytania_.Messages().back(), "Nie wskazano polowki do usunięcia");
  f.L_Polowki->setCurrentRow(0);
  pytania_.AnswerNo();
  f.UsunPolowke->click();
  EXPECT_EQ(pytania_.Asked().back().text, "Usuwanie polowki A. Kontynuowac?");
  EXPECT_EQ(f.L_Polowki->count(), 3);
  f.L_Polowki->setCurrentRow(0);
  pytania_.AnswerYes();
  f.UsunPolowke->click();
  EXPECT_EQ(f.L_Polowki->count(), 2);
  std::vector<std::string> nazwy;
  polowki::NazwyPolowek(plik, nazwy);
  EXPECT_EQ(nazwy, std::vector<std::string>{"B"});
}

// The template counts as not saved exactly while it differs from what was last loaded, saved or
// emptied; pointing the editor at another half file marks the project, which names that file,
// changed.
TEST_F(FormaPolowek, UnsavedTemplateAndTheProjectsHalfFile) {
  TfPPolowki f;
  pytania_.AnswerFile(plik_);
  f.B_NowyPlikPolowek->click();
  EXPECT_EQ(wlPP.NazwaPlikuPolowek, plik_);
  EXPECT_EQ(ProjektZmieniony, 1);
  ProjektZmieniony = 0;

  struct Krok {
    const char* nazwa;
    std::function<void()> wykonaj;
    bool niezapisana;
  };
  const std::vector<Krok> kroki = {
      {"empty", [] {}, false},
      {"two columns typed",
       [&f] {
         const char* kol[2][3] = {{"3.5", "-2%", "N1"}, {"T", "1:1.5", "0"}};
         for (int k = 0; k < 2; ++k)
           for (int r = 0; r < 3; ++r) Wpisz(f.pol, k, r, kol[k][r]);
       },
       true},
      {"named and saved",
       [&f] {
         f.E_NazwaPolowki->setText(QStringLiteral("pas"));
         f.BZapiszPolowke->click();
       },
       false},
      {"one cell changed", [&f] { Wpisz(f.pol, 0, 0, "3.75"); }, true},
      {"changed back as the check writes it", [&f] { Wpisz(f.pol, 0, 0, "3,50"); }, false},
      {"renamed", [&f] { f.E_NazwaPolowki->setText(QStringLiteral("pas 2")); }, true},
      {"new half",
       [this, &f] {
         pytania_.AnswerYes();
         f.BWyczyscWpisy->click();
       },
       false},
      {"loaded from the list",
       [&f] {
         f.L_Polowki->setCurrentRow(0);
         emit f.L_Polowki->itemClicked(f.L_Polowki->item(0));
       },
       false},
  };
  for (const Krok& k : kroki) {
    SCOPED_TRACE(k.nazwa);
    k.wykonaj();
    EXPECT_EQ(f.Niezapisana(), k.niezapisana);
  }
  EXPECT_EQ(Tekst(f.E_NazwaPolowki->text()), "pas");
  // Enter in the name field presses no button (none is the default)
  f.show();
  QCoreApplication::processEvents();
  f.E_NazwaPolowki->setFocus();
  const size_t komunikaty = pytania_.Messages().size();
  for (QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent k(t, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(f.E_NazwaPolowki, &k);
  }
  EXPECT_EQ(pytania_.Messages().size(), komunikaty);
  EXPECT_TRUE(f.isVisible());
  f.hide();
  // the file saved into does not change the project; pointing at the same file neither
  EXPECT_EQ(ProjektZmieniony, 0);
  pytania_.AnswerFile(plik_);
  f.B_ZmienPlik->click();
  EXPECT_EQ(ProjektZmieniony, 0);
  const std::string inny = (katalog_ / "inny.pol").string();
  ASSERT_TRUE(polowki::NowyPlikPolowek(inny).Ok);
  pytania_.AnswerFile(inny);
  f.B_ZmienPlik->click();
  EXPECT_EQ(wlPP.NazwaPlikuPolowek, inny);
  EXPECT_EQ(ProjektZmieniony, 1);
  // the template stays, to be saved into the file pointed at; being kept in the file it came
  // from, it is nothing the user would lose
  EXPECT_EQ(Tekst(f.E_NazwaPolowki->text()), "pas");
  EXPECT_FALSE(f.Niezapisana());
  EXPECT_EQ(pytania_.Unanswered(), 0);
}

}  // namespace
}  // namespace tarvo2
