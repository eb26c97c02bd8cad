// The catalogue editor driven through its controls: a pavement typed in the grid is added and
// drawn, the basic kerbs are added, both libraries saved and read back.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/ustawienia_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/sections/ui/naw_forma.h"
#include "tests/support/siatka_klawisze.h"

namespace tarvo2 {
namespace {

namespace fs = std::filesystem;

// A pavement "Jezdnia" of one layer typed into the form and added, as number nr of type N.
void WpiszNawierzchnie(TfNaw& f, const char* nr) {
  f.CB_typ->setEditText("N");
  f.E_nr->setText(nr);
  f.E_Nazwa->setText("Jezdnia");
  f.SG_Naw->SetCells(1, 1, "NAW");
  f.SG_Naw->SetCells(2, 1, "4");
  f.B_DodajNawierzchnie->click();
}

TEST(FormaNaw, PavementTypedInTheGridIsAddedDrawnSavedAndReadBack) {
  ZmienneProg.NowyProjekt();
  txt::DecimalSeparatorGuard sep(',');
  plat::ScriptedQuestionPort port;
  plat::QuestionPortGuard g(port);
  const fs::path kat = fs::temp_directory_path() / ("naw_forma_" + std::to_string(::getpid()));
  fs::create_directories(kat);
  {
    TfNaw f;
    f.show();
    QApplication::processEvents();
    f.CB_typ->setEditText("N");
    f.E_nr->setText("12");
    f.E_Nazwa->setText("Jezdnia");
    f.SG_Naw->SetCells(1, 1, "nas");
    f.SG_Naw->SetCells(2, 1, "4");
    f.SG_Naw->SetCells(1, 2, "NAW");
    f.SG_Naw->SetCells(2, 2, "6");
    f.B_DodajNawierzchnie->click();
    ASSERT_EQ(KatalogNawierzchni.size(), 1u);
    EXPECT_EQ(KatalogNawierzchni[0].IloscWarstw, 2);
    EXPECT_FLOAT_EQ(KatalogNawierzchni[0].H, 10.0f);
    EXPECT_EQ(f.SG_Naw->Cells(1, 1), "NAS");  // normalised by the check of the redraw
    EXPECT_EQ(f.sBar->text().toStdString(), "Dodano nawierzchnię : Jezdnia");
    ASSERT_EQ(f.L_Naw->count(), 1);
    EXPECT_EQ(f.L_Naw->item(0)->text().toStdString(), "N12  Jezdnia  0,10N");
    EXPECT_EQ(f.B_DodajNawierzchnie->text().toStdString(), "Zmień : N12");
    EXPECT_FALSE(f.Schemat->pixmap().isNull());
    EXPECT_FALSE(f.ST_PlikNieZapisany->isHidden());

    // the kerb page: the basic set, the library saved as a new file
    f.PC_Typ->setCurrentIndex(1);
    f.m_DodajPodatawoweKra->trigger();
    EXPECT_EQ(f.L_Kra->count(), 9);
    port.AnswerFile((kat / "k.kra").string());
    f.m_saveasKra->trigger();
    EXPECT_TRUE(fs::exists(kat / "k.kra"));
    EXPECT_EQ(PlikKraweznikow, (kat / "k.kra").string());
    f.PC_Typ->setCurrentIndex(0);
    port.AnswerFile((kat / "n.naw").string());
    f.m_saveasNaw->trigger();
    EXPECT_TRUE(fs::exists(kat / "n.naw"));
    EXPECT_TRUE(f.ST_PlikNieZapisany->isHidden());
  }
  ZmienneProg.NowyProjekt();
  {
    TfNaw f;
    f.show();
    f.PC_Typ->setCurrentIndex(1);
    port.AnswerFile((kat / "k.kra").string());
    f.m_loadKra->trigger();
    EXPECT_EQ(f.L_Kra->count(), 9);
    f.PC_Typ->setCurrentIndex(0);
    port.AnswerFile((kat / "n.naw").string());
    f.m_loadNaw->trigger();
    ASSERT_EQ(KatalogNawierzchni.size(), 1u);
    EXPECT_EQ(KatalogNawierzchni[0].Opis, "Jezdnia");
    EXPECT_EQ(f.SG_Naw->Cells(1, 2), "NAW");
    EXPECT_EQ(f.E_nr->text().toStdString(), "12");
  }
  EXPECT_EQ(port.Unanswered(), 0);
  fs::remove_all(kat);
  ZmienneProg.NowyProjekt();
}

// Saving either library: the save dialog's extension and filter, the file remembered and shown,
// the overwrite question for a file that is there (No keeps it), and a plain save to the file
// named in the title without any dialog.
TEST(FormaNaw, BothLibrariesSaveAsAndSaveAlike) {
  struct Przypadek {
    const char* nazwa;
    int strona;
    const char* rozszerzenie;
    const char* filtr;
    std::string* plik;
    QAction* TfNaw::*zapiszJako;
    QAction* TfNaw::*zapisz;
  };
  const Przypadek przypadki[] = {
      {"nawierzchnie", 0, "naw", "Pliki nawierzchni |*.naw|Wszystkie|*.*", &PlikNawierzchni,
       &TfNaw::m_saveasNaw, &TfNaw::m_saveNaw},
      {"krawezniki", 1, "kra", "Pliki krawężniki|*.kra|Wszystkie|*.*", &PlikKraweznikow,
       &TfNaw::m_saveasKra, &TfNaw::m_saveKra},
  };
  const fs::path kat = fs::temp_directory_path() / ("naw_zapis_" + std::to_string(::getpid()));
  fs::create_directories(kat);
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    ZmienneProg.NowyProjekt();
    plat::ScriptedQuestionPort port;
    plat::QuestionPortGuard g(port);
    const std::string sciezka = (kat / (std::string("b.") + p.rozszerzenie)).string();
    TfNaw f;
    f.show();
    WpiszNawierzchnie(f, "1");
    f.PC_Typ->setCurrentIndex(1);
    f.m_DodajPodatawoweKra->trigger();
    f.PC_Typ->setCurrentIndex(p.strona);
    port.AnswerFile(sciezka);
    (f.*p.zapiszJako)->trigger();
    ASSERT_EQ(port.Asked().size(), 1u);
    EXPECT_EQ(port.Asked()[0].kind, plat::ScriptedQuestionPort::Kind::SaveFile);
    EXPECT_EQ(port.Asked()[0].request.defaultExt, p.rozszerzenie);
    EXPECT_EQ(port.Asked()[0].request.filter, p.filtr);
    EXPECT_TRUE(fs::exists(sciezka));
    EXPECT_EQ(*p.plik, sciezka);
    EXPECT_EQ(f.windowTitle().toStdString(), sciezka);
    EXPECT_EQ(f.sBar->text().toStdString(), " Zapisano jako   ...  " + sciezka);
    EXPECT_TRUE(f.ST_PlikNieZapisany->isHidden());

    fs::remove(sciezka);
    std::ofstream(sciezka) << "stary";
    port.AnswerFile(sciezka);
    port.AnswerNo();
    (f.*p.zapiszJako)->trigger();
    ASSERT_EQ(port.Asked().size(), 3u);
    EXPECT_EQ(port.Asked()[2].text, "Plik : " + sciezka + " istanieje. NADPISAĆ?");
    EXPECT_EQ(fs::file_size(sciezka), 5u);

    (f.*p.zapisz)->trigger();  // the title names a file that is there: no dialog
    EXPECT_EQ(port.Asked().size(), 3u);
    EXPECT_GT(fs::file_size(sciezka), 5u);
    EXPECT_EQ(port.Unanswered(), 0);
  }
  fs::remove_all(kat);
  ZmienneProg.NowyProjekt();
}

// Every column the grid shows lies wholly inside its visible area, whether or not the edge
// is stepped, at the window's designed size.
TEST(FormaNaw, EveryShownColumnOfTheLayerGridIsInSight) {
  ZmienneProg.NowyProjekt();
  TfNaw f;
  f.resize(1143, 696);
  f.show();
  for (bool schodkowanie : {false, true, false}) {
    SCOPED_TRACE(schodkowanie);
    f.CB_Schodkowanie->setChecked(schodkowanie);
    QApplication::processEvents();
    const QRect widok = f.SG_Naw->viewport()->rect();
    for (int c = 1; c <= (schodkowanie ? 6 : 2); ++c) {
      const QRect k = f.SG_Naw->visualRect(f.SG_Naw->model()->index(1, c));
      EXPECT_TRUE(widok.contains(k)) << "column " << c << " at " << k.left() << ".." << k.right()
                                     << " beyond " << widok.right();
    }
  }
  ZmienneProg.NowyProjekt();
}

// A new pavement typed cell by cell: material and thickness of two layers. The thickness shown
// in the list is the sum of the typed layers in metres.
TEST(FormaNaw, LayersTypedInTheGridGiveThePavementThickness) {
  ZmienneProg.NowyProjekt();
  txt::DecimalSeparatorGuard sep(',');
  plat::ScriptedQuestionPort port;
  plat::QuestionPortGuard g(port);
  ASSERT_GE(Materialy.size(), 2u);
  const std::string m1 = Materialy[0].Nazwa, m2 = Materialy[1].Nazwa;
  TfNaw f;
  f.resize(1143, 696);
  f.show();
  QApplication::processEvents();
  f.CB_typ->setEditText("N");
  f.E_nr->setText("3");
  f.E_Nazwa->setText("Chodnik");
  plat::StringGrid* s = f.SG_Naw;
  s->setFocus();
  drogi_test::KliknijKomorke(s, 1, 1);  // the cell that is current when the window opens
  drogi_test::PiszWSiatce(s, m1);
  drogi_test::KliknijKomorke(s, 2, 1);
  drogi_test::PiszWSiatce(s, "4");
  drogi_test::KliknijKomorke(s, 1, 2);
  drogi_test::PiszWSiatce(s, m2);
  drogi_test::KlawiszWSiatce(s, Qt::Key_Tab);
  drogi_test::PiszWSiatce(s, "15,5");
  f.B_DodajNawierzchnie->setFocus();
  QApplication::processEvents();
  f.B_DodajNawierzchnie->click();
  ASSERT_EQ(KatalogNawierzchni.size(), 1u);
  const DaneNawierzchni& n = KatalogNawierzchni[0];
  ASSERT_EQ(n.IloscWarstw, 2);
  EXPECT_EQ(n.Warstwy[0].Material, m1);
  EXPECT_EQ(n.Warstwy[1].Material, m2);
  EXPECT_FLOAT_EQ(n.H, 4.0f + 15.5f);
  ASSERT_EQ(f.L_Naw->count(), 1);
  EXPECT_EQ(f.L_Naw->item(0)->text().toStdString(), "N3  Chodnik  0,20N");  // 19.5 cm
  EXPECT_EQ(port.Unanswered(), 0);
  ZmienneProg.NowyProjekt();
}

// "Zamknij" (and Esc) with the unsaved marker shown asks whether to save: "Kasuj" stays in the
// window, "Nie" leaves without saving, "Tak" saves and leaves, or stays when the save is
// cancelled. Without the marker the window closes without a question.
// A file chosen by mistake in "Otwórz" of either library (a binary file, an empty one, a text of
// another kind) is refused with its message: the lists keep their pavements and kerbs, and so does
// what the project saves.
TEST(FormaNaw, AFileThatIsNoLibraryIsRefusedAndTheCatalogueKept) {
  ZmienneProg.NowyProjekt();
  txt::DecimalSeparatorGuard sep(',');
  plat::ScriptedQuestionPort port;
  plat::QuestionPortGuard g(port);
  const fs::path kat = fs::temp_directory_path() / ("naw_obce_" + std::to_string(::getpid()));
  fs::create_directories(kat);
  struct Plik {
    const char* nazwa;
    std::string bajty;
  };
  const Plik pliki[] = {{"program.naw", std::string("MZ\x90\0\x03\0\0\0\x04\0", 10)},
                        {"pusty.naw", ""},
                        {"notatki.naw", "Notatki do projektu\r\n"}};
  TfNaw f;
  f.show();
  QApplication::processEvents();
  for (const char* nr : {"1", "2"}) WpiszNawierzchnie(f, nr);
  f.PC_Typ->setCurrentIndex(1);
  f.m_DodajPodatawoweKra->trigger();
  ASSERT_EQ(f.L_Kra->count(), 9);
  f.PokazNiezapisany(false);
  ASSERT_EQ(KatalogNawierzchni.size(), 2u);
  for (const Plik& p : pliki) {
    SCOPED_TRACE(p.nazwa);
    const std::string sciezka = (kat / p.nazwa).string();
    std::ofstream(sciezka, std::ios::binary) << p.bajty;
    for (const int strona : {0, 1}) {
      f.PC_Typ->setCurrentIndex(strona);
      const size_t komunikaty = port.Messages().size();
      port.AnswerFile(sciezka);
      (strona == 0 ? f.m_loadNaw : f.m_loadKra)->trigger();
      ASSERT_EQ(port.Messages().size(), komunikaty + 1);
      EXPECT_EQ(port.Messages().back().rfind("Plik " + std::string(p.nazwa) + ", linia 1: ", 0), 0u)
          << port.Messages().back();
      EXPECT_EQ(f.L_Naw->count(), 2);
      EXPECT_EQ(f.L_Kra->count(), 9);
      EXPECT_EQ(KatalogNawierzchni.size(), 2u);
      EXPECT_EQ(KatalogKraweznikow.size(), 9u);
      EXPECT_NE(f.windowTitle().toStdString(), sciezka);
    }
    // the pavements' list's commands that add from a file: the file's contents, one pavement,
    // all of them
    f.PC_Typ->setCurrentIndex(0);
    for (void (TfNaw::*polecenie)() : {&TfNaw::ZawartoscPliku, &TfNaw::DodajWskazanaNawierzchnie,
                                       &TfNaw::DodajNawierzchnieALL}) {
      const size_t komunikaty = port.Messages().size();
      port.AnswerFile(sciezka);
      (f.*polecenie)();
      ASSERT_EQ(port.Messages().size(), komunikaty + 1);
      EXPECT_EQ(port.Messages().back().rfind("Plik " + std::string(p.nazwa) + ", linia 1: ", 0), 0u);
      EXPECT_EQ(KatalogNawierzchni.size(), 2u);
    }
  }
  EXPECT_EQ(port.Unanswered(), 0);
  fs::remove_all(kat);
  ZmienneProg.NowyProjekt();
}

TEST(FormaNaw, ClosingWithAnUnsavedCatalogueAsksFirst) {
  struct Przypadek {
    const char* nazwa;
    int odpowiedz;     // answer to the question; mrNone: no question expected
    bool plik;         // a file is chosen in the save dialog
    bool zamknieta;    // the window is closed afterwards
    bool zapisany;     // the library file was written
    bool esc = false;  // Esc instead of the button
  };
  const Przypadek przypadki[] = {
      {"Kasuj stays", plat::mrCancel, false, false, false},
      {"Nie leaves unsaved", plat::mrNo, false, true, false},
      {"Tak saves and leaves", plat::mrYes, true, true, true},
      {"Tak, save cancelled, stays", plat::mrYes, false, false, false},
      {"Esc, Kasuj stays", plat::mrCancel, false, false, false, true},
      {"saved catalogue closes at once", plat::mrNone, false, true, false},
  };
  const fs::path kat = fs::temp_directory_path() / ("naw_zamknij_" + std::to_string(::getpid()));
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    ZmienneProg.NowyProjekt();
    fs::remove_all(kat);
    fs::create_directories(kat);
    plat::ScriptedQuestionPort port;
    plat::QuestionPortGuard g(port);
    TfNaw f;
    f.show();
    QApplication::processEvents();
    f.CB_typ->setEditText("N");
    f.E_nr->setText("1");
    f.SG_Naw->SetCells(1, 1, Materialy.at(0).Nazwa);
    f.SG_Naw->SetCells(2, 1, "5");
    f.B_DodajNawierzchnie->click();
    ASSERT_FALSE(f.ST_PlikNieZapisany->isHidden());
    if (p.odpowiedz == plat::mrNone) f.PokazNiezapisany(false);
    else port.AnswerModal(p.odpowiedz);
    if (p.plik) port.AnswerFile((kat / "n.naw").string());
    else if (p.odpowiedz == plat::mrYes) port.AnswerModal(plat::mrCancel);  // the save dialog
    const size_t pytania = port.Asked().size();
    if (p.esc) {
      QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QApplication::sendEvent(&f, &e);
    } else {
      f.Button1->click();
    }
    if (p.odpowiedz == plat::mrNone) {
      EXPECT_EQ(port.Asked().size(), pytania);
    } else {
      ASSERT_GT(port.Asked().size(), pytania);
      EXPECT_EQ(port.Asked()[pytania].text, "Plik nawierzchni niezapisany. Zapisać?");
    }
    EXPECT_EQ(f.isVisible(), !p.zamknieta);
    EXPECT_EQ(fs::exists(kat / "n.naw"), p.zapisany);
    EXPECT_EQ(KatalogNawierzchni.size(), 1u);  // closing never drops the catalogue
    EXPECT_EQ(port.Unanswered(), 0);
    EXPECT_EQ(port.Pending(), 0u);
  }
  fs::remove_all(kat);
  ZmienneProg.NowyProjekt();
}

}  // namespace
}  // namespace tarvo2

#include "tarvo2/core/projekt_dodatki_stan.h"
#include "tarvo2/core/tabelka_arkusza_stan.h"
#include "tarvo2/dxf/bloki.h"
#include "tarvo2/sections/ui/ustaw_pp.h"

namespace tarvo2 {
namespace {

TEST(FormaUstawPP, TitleTableLoadedFromABlockFile) {
  ZmienneProg.NowyProjekt();
  ResetujTabelkeArkusza();
  plat::ScriptedQuestionPort port;
  plat::QuestionPortGuard g(port);
  TfUstawPP f;
  f.Drukarka = [] { return plat::PrinterMetrics{}; };
  EXPECT_FALSE(f.BWstawBlok->isEnabled());
  port.AnswerFile(std::string(DROGI_FIXTURES) + "/dxf/bloki.blk");
  f.B_WczytajBlokiLista->click();
  ASSERT_EQ(f.CB_NazwaTab->count(), 3);
  EXPECT_TRUE(f.BWstawBlok->isEnabled());
  f.CB_NazwaTab->setCurrentText("Tabelka");
  f.BWstawBlok->click();
  EXPECT_TRUE(TabelkaArkusz.Wstawiona);
  EXPECT_EQ(TabelkaArkusz.KotwicaPoziom, 'P');
  EXPECT_EQ(TabelkaArkusz.KotwicaPion, 'D');
  EXPECT_EQ(bloki::NazwyBlokowTekstu(DefinicjeBlokowPP),
            std::vector<std::string>{bloki::kNazwaTabelki});
  EXPECT_TRUE(port.Messages().empty());
  ResetujTabelkeArkusza();
  ZmienneProg.NowyProjekt();
}

}  // namespace
}  // namespace tarvo2

#include <QTimer>

#include "tarvo2/sections/ui/naw_mat_forma.h"

namespace tarvo2 {
namespace {

TEST(FormaNawMat, MaterialEnteredAndChosenForALayer) {
  ZmienneProg.NowyProjekt();
  txt::DecimalSeparatorGuard sep(',');
  plat::ScriptedQuestionPort port;
  plat::QuestionPortGuard g(port);
  TfNaw f;
  f.show();
  TfNawMat& m = *f.fNawMat;
  m.E_Nazwa->setText("zł1");
  m.CB_typ->setCurrentText(QString::fromStdString(RodzajeMaterialow[0].Nazwa));
  m.B_Wprowadz->click();
  EXPECT_EQ(m.StatusBar1->text().toStdString(),
            "Nazwa może składać się tylko z liter bez polskich znaków i cyfr");
  EXPECT_EQ(m.E_Nazwa->text().toStdString(), "Z1");
  m.E_gr0->setText("7,5");
  m.B_Wprowadz->click();
  const int32_t i = nawmat::ZnajdzMaterial("Z1");
  ASSERT_GE(i, 0);
  EXPECT_FLOAT_EQ(Materialy[static_cast<size_t>(i)].GruboscDomyslna, 7.5f);
  EXPECT_EQ(m.L_Mat->count(), static_cast<int>(Materialy.size()));

  // "Wstaw materiał" in row 1 through the choice dialog
  f.SG_Naw->SetCol(1);
  f.SG_Naw->SetRow(1);
  QTimer::singleShot(0, [&f, i] {
    f.fWstawMat->L_Mat->setCurrentRow(i);
    f.fWstawMat->B_Wstaw->click();
  });
  f.OperacjaSiatki("Wstaw materiał");
  EXPECT_EQ(f.SG_Naw->Cells(1, 1), "Z1");
  EXPECT_EQ(f.SG_Naw->Cells(2, 1), "7,5");
  ZmienneProg.NowyProjekt();
}

}  // namespace
}  // namespace tarvo2
