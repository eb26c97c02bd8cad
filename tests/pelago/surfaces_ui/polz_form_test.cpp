// TfPolZ driven through its controls: adding, changing and deleting assignments, the status
// labels, the report and the generation; TfNaPik's result decides a change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/platform/dialogs.h"
#include "common/text/strings.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/niweleta_obl.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/surfaces/porty_nmt.h"
#include "pelago/surfaces/ui/polz_form.h"
#include "../surfaces/pomoc_testow.h"
#include "../surfaces/polowki_atrapa.h"

namespace pelago {
namespace {

class TfPolZTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testy::CzystyModel();
    ZmienneProg.NowyModel();
    ResetujPortyPolowek();
    testy::AtrapaPolowek();
    Polowki.Dodaj(testy::Polowka("A", {{3.5f, -0.02f}}));
    Polowki.Dodaj(testy::Polowka("B", {{5.0f, -0.02f}}));
    OknoGlowne().Komunikat = [this](const std::string& k) { komunikaty_.push_back(k); };
    PortyNMT().PokazRaport = [this](const std::vector<std::string>& r) { raport_ = r; };
  }
  void TearDown() override {
    OknoGlowne().Komunikat = nullptr;
    ResetujPortyPolowek();
    ResetujPortyNMT();
  }
  void Trasa() {
    std::vector<TZalomDane> z(2);
    z[1].X = 100;
    ZalomyDane = z;
    DaneUstawieniaTrasy.IloscZalomow = 2;
    OblTrasa.ObliczTrase();
    NiweletaXYRO n;
    n.Nazwa = "N1";
    n.Punkty = {{0, 100, 0, ""}, {50, 100.5, 0, ""}, {100, 101, 0, ""}};
    n.IloscPunktow = 3;
    ObliczElementyXYRO(n);
    NiweletyXYRO.Dodaj(n);
  }
  std::vector<std::string> komunikaty_, raport_;
  plat::ScriptedQuestionPort pytania_;
  plat::QuestionPortGuard straz_{pytania_};
};

TEST_F(TfPolZTest, AddingChangingAndDeletingEntriesThroughTheControls) {
  TfPolZ f;
  f.show();
  EXPECT_EQ(f.CB_NazwaPolL->count(), 2);
  EXPECT_EQ(f.l_POLOWKI->text().toStdString(), " BRAK, wymagane jest przypisanie min. 1 defincji do jednej ze stron.");
  f.CB_PikL->setEditText("10.5");
  f.CB_NazwaPolL->setEditText("A");
  f.B_DodajPolL->click();
  EXPECT_EQ(f.CB_PikL->currentText().toStdString(), "10,5");
  ASSERT_EQ(PrzypisaniaL.size(), 1u);
  EXPECT_EQ(f.SG_PolL->Cells(2, 1), "A");
  EXPECT_EQ(komunikaty_.back().rfind("Dodano wpis lewej połówki pik = ", 0), 0u);
  EXPECT_EQ(f.l_POLOWKI->text().toStdString(), "Ok.");
  f.CB_NazwaPolL->setEditText("Q");
  f.B_DodajPolL->click();
  EXPECT_EQ(pytania_.Messages().back(), "Nie ma połówki o podanej nazwie");

  // Change through TfNaPik: declined, then accepted.
  f.SG_PolL->SetRow(1);
  f.PokazNaPik = [](TfNaPik&) { return plat::mrNo; };
  f.B_ZmienPolL->click();
  EXPECT_EQ(komunikaty_.back(), "Anulowano dodawanie lewej połówki");
  f.PokazNaPik = [](TfNaPik& d) {
    EXPECT_EQ(d.windowTitle().toStdString().rfind("Zmień przypisanie połówki LEWA : ", 0), 0u);
    d.CB_Pik->setEditText("20.25");
    d.CB_NazwaPol->setEditText("B");
    return plat::mrYes;
  };
  f.B_ZmienPolL->click();
  EXPECT_EQ(PrzypisaniaL[0].Nazwa, "B");
  EXPECT_EQ(PrzypisaniaL[0].PikOd, 20.25f);
  EXPECT_EQ(f.SG_PolL->Cells(2, 1), "B");

  f.SG_PolL->SetRow(5);
  f.B_UsunPolL->click();
  EXPECT_EQ(pytania_.Messages().back(), "Nie wskazano wpisu do usunięcia.");
  f.SG_PolL->SetRow(1);
  pytania_.AnswerYes();
  f.B_UsunPolL->click();
  EXPECT_TRUE(PrzypisaniaL.empty());
  EXPECT_EQ(f.SG_PolL->Cells(2, 1), "");
}

// A definition holds the first 150 characters of a longer name (as the half-section file's reader
// cuts it); that longer name typed into the assignment's box finds it, is assigned as held, and
// the definition goes into the model's list once. A name that differs within the held characters
// is still refused.
TEST_F(TfPolZTest, ANameLongerThanADefinitionHoldsFindsItsDefinition) {
  std::string dluga;
  while (txt::Length(dluga) < 160) dluga += "Zatoka autobusowa przy ulicy Łąkowej ";
  dluga = txt::Cut(dluga, 160);
  const std::string trzymana = txt::Cut(dluga, 150);
  Polowki.Dodaj(testy::Polowka(trzymana, {{3.0f, -0.02f}}));
  TfPolZ f;
  f.show();
  f.CB_PikL->setEditText("0");
  f.CB_NazwaPolL->setEditText(QString::fromStdString(dluga));
  f.B_DodajPolL->click();
  EXPECT_EQ(pytania_.Messages(), std::vector<std::string>{});
  ASSERT_EQ(PrzypisaniaL.size(), 1u);
  EXPECT_EQ(PrzypisaniaL[0].Nazwa, trzymana);
  ASSERT_EQ(Pol_PROJ.Ilosc, 1);
  EXPECT_EQ(Pol_PROJ[0].Nazwa, trzymana);
  std::string inna = dluga;
  inna.replace(0, 1, "X");
  f.CB_PikL->setEditText("50");
  f.CB_NazwaPolL->setEditText(QString::fromStdString(inna));
  f.B_DodajPolL->click();
  EXPECT_EQ(pytania_.Messages(), std::vector<std::string>{"Nie ma połówki o podanej nazwie"});
  EXPECT_EQ(PrzypisaniaL.size(), 1u);
}

TEST_F(TfPolZTest, StatusReportAndGeneration) {
  Trasa();
  TfPolZ f;
  f.show();
  EXPECT_EQ(f.l_TRASA->text().toStdString(), "Ok.");
  // the profile made before the form was first shown is offered and taken as the design profile
  EXPECT_EQ(f.CB_NazwaNiw->count(), 1);
  EXPECT_EQ(f.CB_NazwaNiw->currentText().toStdString(), "N1");
  EXPECT_EQ(wlGen.Tekst, "N1");
  EXPECT_EQ(f.l_NIWELETA->text().toStdString(), "Ok.");
  // a name typed that names no profile is kept and said; with the box emptied and no profile
  // left, nothing is made up
  f.CB_NazwaNiw->setEditText("N2");
  EXPECT_EQ(wlGen.Tekst, "N2");
  EXPECT_EQ(f.l_NIWELETA->text().toStdString(), "BRAK definicji niwelety o nazwie N2 .");
  f.hide();
  f.show();
  EXPECT_EQ(f.CB_NazwaNiw->currentText().toStdString(), "N2");
  f.hide();
  const NiweletaXYRO n1 = NiweletyXYRO[0];
  NiweletyXYRO.Oproznij();
  wlGen.Tekst.clear();
  f.show();
  EXPECT_EQ(f.CB_NazwaNiw->currentText().toStdString(), "");
  EXPECT_EQ(f.l_NIWELETA->text().toStdString(), "BRAK przypisania niwelety do trasy!!!");
  f.hide();
  NiweletyXYRO.Dodaj(n1);
  f.show();
  f.CB_NazwaNiw->setEditText("N1");
  EXPECT_EQ(wlGen.Tekst, "N1");
  EXPECT_EQ(f.l_NIWELETA->text().toStdString(), "Ok.");
  EXPECT_FALSE(f.CB_PikP->count() == 0);
  f.CB_PikP->setEditText("0");
  f.CB_NazwaPolP->setEditText("A");
  f.B_DodajPolP->click();
  f.B_Raport->click();
  ASSERT_GT(raport_.size(), 3u);
  EXPECT_EQ(raport_[2], "Generowanie terenu PROJ z trasy, niwelety i połówek");
  f.E_lSkarpy->setText("8");
  f.Button2->click();
  EXPECT_EQ(wlGen.Krok6, 8.0f);
  EXPECT_GT(WspP.IloscTrojkatow, 0);
  EXPECT_EQ(komunikaty_.back().rfind("Generowanie PROJ z trasy, połówek i niwelety. Wygenerowano ", 0), 0u);
  EXPECT_FALSE(f.B_Usun_Pol_PROJ->isVisible());
  f.p_TERENDblClick();
  EXPECT_TRUE(f.B_Usun_Pol_PROJ->isVisible());
}

}  // namespace
}  // namespace pelago
