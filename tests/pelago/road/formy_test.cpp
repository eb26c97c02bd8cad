// The road forms driven headless through their controls.
#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>

#include "common/platform/dialogs.h"
#include "pelago/road/polowki.h"
#include "pelago/road/ui/polowki_form.h"
#include "pomoc.h"

namespace pelago {
namespace {

namespace fs = std::filesystem;

class FormyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testy::CzystyModel();
    dir_ = fs::temp_directory_path() / "p28_formy";
    fs::create_directories(dir_);
  }
  void TearDown() override {
    fs::remove_all(dir_);
    testy::CzystyModel();
  }
  fs::path dir_;
  plat::ScriptedQuestionPort port_;
};

void Wpisz(plat::StringGrid* g, int c, std::vector<std::string> t) {
  for (int r = 0; r < static_cast<int>(t.size()); ++r) g->SetCells(c, r, t[r]);
}

TEST_F(FormyTest, HalfSectionEditorEntersSavesAndReopens) {
  plat::QuestionPortGuard guard(port_);
  TfPol2 f;
  std::vector<std::string> raport;
  f.PokazRaport = [&](const std::vector<std::string>& l) { raport = l; };
  f.Teraz = [] { return txt::EncodeDate(2024, 5, 17) + txt::EncodeTime(13, 45, 9, 0); };
  f.show();
  f.E_Nazwa->setText("K");
  Wpisz(f.SG_Pol, 0, {"odltg", "sptg", "0,4n"});
  Wpisz(f.SG_Pol, 1, {"-2", "N2,5", ""});
  f.Wprowadz->click();
  EXPECT_EQ(raport, (std::vector<std::string>{
                        "BRAK NAZWY połówki (min. 2 znaki).",
                        "\"-2\"  Odległość nie może być mniejsza od zera. Kolumna 2.",
                        "\"N2,5\"  Błędny opis numeru niwelety dodatkowej N. Kolumna 2.",
                        "\"\"  Nieprawidłowy (brak) wpis nawierzchni. Kolumna 2."}));
  EXPECT_EQ(Polowki.Ilosc, 0);
  EXPECT_EQ(f.SG_Pol->Cells(0, 0), "odlTG");
  // "Powrót i wprowadz" after a failed check keeps the form open and the edits.
  raport.clear();
  f.B_Zamknij->click();
  EXPECT_TRUE(f.isVisible());
  EXPECT_FALSE(raport.empty());
  EXPECT_EQ(f.SG_Pol->Cells(1, 0), "-2");

  f.E_Nazwa->setText("K1");
  Wpisz(f.SG_Pol, 1, {"", "", ""});
  raport.clear();
  f.Wprowadz->click();
  EXPECT_TRUE(raport.empty());
  ASSERT_EQ(Polowki.Ilosc, 1);
  EXPECT_EQ(Polowki[0].Nazwa, "K1");
  EXPECT_EQ(f.L_Polowki->count(), 1);

  const std::string plik = (dir_ / "k.pol").string();
  port_.AnswerFile(plik);
  f.B_Zapisz->click();  // no file yet: "Zapisz jako .."
  ASSERT_TRUE(fs::exists(plik));
  EXPECT_EQ(f.windowTitle().toStdString(), plik);

  // "Nowy plik" asks first; declined nothing goes.
  port_.AnswerNo();
  f.B_NOWY->click();
  EXPECT_EQ(Polowki.Ilosc, 1);
  port_.AnswerYes();
  f.B_NOWY->click();
  EXPECT_EQ(Polowki.Ilosc, 0);
  EXPECT_EQ(f.windowTitle().toStdString(), "..");

  port_.AnswerFile(plik);
  f.B_Otworz->click();
  ASSERT_EQ(Polowki.Ilosc, 1);
  EXPECT_EQ(Polowki[0].Wiersze[0].Warstwa.Litera, 'N');
  EXPECT_EQ(f.windowTitle().toStdString(), plik);
  f.L_Polowki->setCurrentRow(0);
  f.L_PolowkiClick();
  EXPECT_EQ(f.E_Nazwa->text().toStdString(), "K1");
  EXPECT_EQ(f.SG_Pol->Cells(0, 2), "0,40N");
  EXPECT_EQ(port_.Unanswered(), 0);
}

}  // namespace
}  // namespace pelago
