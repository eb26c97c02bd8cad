// The route table's DXF import through its buttons: the file from the open dialog, the question
// before a route is replaced, the rows written, the refusals that change nothing.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "common/platform/dialogs.h"
#include "common/platform/qt/string_grid.h"
#include "common/text/numbers.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/ustawienia_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/route/ui/trasa_forma.h"

namespace tarvo2 {
namespace {

std::string Plik(const char* n) { return std::string(DROGI_FIXTURES) + "/route/" + n; }

// The route starts with two vertices, held in both ZalomyDane and LiczbaZalomow, so an import here
// has something to replace. Clearing ProjektZmieniony last means a later change of it comes from
// the import itself. The comma separator accounts for cell texts such as "110,000".
class ImportDXF : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyProjekt();
    ZalomyDane.assign(2, TZalomDane{});
    ZalomyDane[1].WspY = 50;
    DaneUstawieniaTrasy.LiczbaZalomow = 2;
    ProjektZmieniony = 0;
  }
  plat::ScriptedQuestionPort port;
  plat::QuestionPortGuard g{port};
  txt::DecimalSeparatorGuard przecinek{','};
};

TEST_F(ImportDXF, PolylineReplacesTheRouteOnlyAfterYes) {
  TfTrasa f;
  std::vector<std::string> komunikaty;
  f.KomunikatPlanu = [&](const std::string& t) { komunikaty.push_back(t); };
  port.AnswerFile(Plik("polilinia_luk.dxf"));
  port.AnswerNo();
  f.B_OdczytPOLYLINE->click();
  EXPECT_EQ(ZalomyDane.size(), 2u);
  EXPECT_FALSE(ProjektZmieniony);
  EXPECT_TRUE(komunikaty.empty());

  port.AnswerFile(Plik("polilinia_luk.dxf"));
  port.AnswerYes();
  f.B_OdczytPOLYLINE->click();
  // After Yes the stored vertices are gone while the read points stand in the grid. The import
  // empties ZalomyDane and writes cells, so the checks below look at SG_Wsp. Cells takes the
  // column first: Cells(3, 2) is column 3 of row 2.
  EXPECT_TRUE(ZalomyDane.empty());
  EXPECT_TRUE(ProjektZmieniony);
  ASSERT_EQ(komunikaty.size(), 1u);
  EXPECT_EQ(komunikaty[0], "Wczytano polilinię ( 3 punktów).");
  EXPECT_EQ(f.SG_Wsp->Cells(0, 2), "*");
  EXPECT_EQ(f.SG_Wsp->Cells(3, 2), "110,000");
  EXPECT_EQ(f.SG_Wsp->Cells(4, 2), "10,00");
}

TEST_F(ImportDXF, WrongLayerOrAFaultyFileChangesNothing) {
  TfTrasa f;
  wldxf.NazImTrasa = "BRAK";
  port.AnswerFile(Plik("polilinia_luk.dxf"));
  f.B_OdczytPOLYLINE->click();
  ASSERT_EQ(port.Messages().size(), 1u);
  EXPECT_EQ(port.Messages()[0], "Nie znaleziono polilinii na warstwie BRAK");
  f.CB_WyborWarstwy->setChecked(true);
  f.PytanieWarstwa = [](const std::string& p, std::string& w) {
    EXPECT_EQ(p, "Podaj nazwę warstwy z polilinią.");
    w = "TT__TrasaOpis";
    return true;
  };
  port.AnswerFile(Plik("polilinia_zly_kod.dxf"));
  f.B_OdczytPOLYLINE->click();
  // The message list grows through the whole test, so the sizes 1, 2 and 3 show one new message
  // for each of the three refusals.
  EXPECT_EQ(port.Messages().size(), 2u);
  port.AnswerFile(Plik("zalomy_201.dxf"));
  f.B_OdczytZALOMY->click();
  EXPECT_EQ(port.Messages().size(), 3u);
  EXPECT_EQ(ZalomyDane.size(), 2u);
  EXPECT_FALSE(ProjektZmieniony);
}

TEST_F(ImportDXF, VertexTextsFillTheirRowsWithTwoDecimalsWhenChosen) {
  ZalomyDane.clear();
  DaneUstawieniaTrasy.LiczbaZalomow = 0;
  TfTrasa f;
  f.miejsc2->setChecked(true);
  port.AnswerFile(Plik("zalomy.dxf"));
  f.B_OdczytZALOMY->click();
  EXPECT_EQ(port.Asked().size(), 1u);  // the file only: an empty route needs no question
  // The vertex text decides the row, not the order of reading: row 12 is filled while row 5 stays
  // blank. With miejsc2 chosen the coordinate is written with two decimals.
  EXPECT_EQ(f.SG_Wsp->Cells(3, 12), "5012345,68");
  EXPECT_EQ(f.SG_Wsp->Cells(2, 1), "20,25");
  EXPECT_EQ(f.SG_Wsp->Cells(0, 5), "");
}

}  // namespace
}  // namespace tarvo2
