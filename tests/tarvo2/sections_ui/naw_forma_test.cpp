// The catalogue editor driven through its controls: a pavement typed in the grid is added and
// drawn, the basic kerbs are added, both libraries saved and read back.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <filesystem>
#include <unistd.h>

#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/ustawienia_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/sections/ui/naw_forma.h"

namespace tarvo2 {
namespace {

namespace fs = std::filesystem;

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
