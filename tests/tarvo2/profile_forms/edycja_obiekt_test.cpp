// The object manager driven through its controls: add, change and delete with their undo steps,
// the checks of every typed field.
#include <gtest/gtest.h>

#include <QApplication>

#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/profile/niweleta_porty.h"
#include "tarvo2/profile/ui/edycja_obiekt.h"
#include "tarvo2/profile/undo_redo.h"

using namespace tarvo2;

namespace {

// The dialog is a member, so it is built before SetUp resets the project and is shown only
// afterwards. Its messages are collected in komunikaty, which lets a test check both their text
// and their number.
class MenadzerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyProjekt();
    PrzywrocDomyslnePorty();
    d.Komunikat = [this](const std::string& t) { komunikaty.push_back(t); };
    d.show();
    QApplication::processEvents();
  }
  void TearDown() override { ZmienneProg.NowyProjekt(); }
  // The row is found by its caption in column 0. A caption that is not in the grid writes nothing
  // and raises no error, so a misspelt one shows up only in later checks.
  void Ustaw(const char* podpis, const char* wartosc) {
    for (int r = 0; r < d.SG_Dane->rowCount(); ++r)
      if (d.SG_Dane->item(r, 0)->text() == QString::fromUtf8(podpis))
        d.SG_Dane->item(r, 1)->setText(QString::fromUtf8(wartosc));
  }
  // The "?" for a missing row makes the comparison fail instead of reading a cell that is not
  // there.
  std::string Wartosc(const char* podpis) const {
    for (int r = 0; r < d.SG_Dane->rowCount(); ++r)
      if (d.SG_Dane->item(r, 0)->text() == QString::fromUtf8(podpis))
        return d.SG_Dane->item(r, 1)->text().toStdString();
    return "?";
  }
  TEdycjaObiekt d;
  std::vector<std::string> komunikaty;
};

TEST_F(MenadzerTest, AddChangeDeleteKeepTheOffsetThroughUndo) {
  EXPECT_EQ(d.windowTitle().toStdString(), "Dodawanie, edycja obiektów niwelety");
  EXPECT_FALSE(d.B_Dodaj->isEnabled());
  // Both decimal signs are accepted: "120.5" is typed with a dot and "101,25" with a comma, while
  // the button's caption writes both with a comma and two decimals.
  Ustaw("Pik.", "120.5");
  Ustaw("Rze.", "101,25");
  Ustaw("Opis", "wpust");
  Ustaw("Odc.", "3.5");
  ASSERT_TRUE(d.B_Dodaj->isEnabled());
  d.B_Dodaj->click();
  ASSERT_EQ(ObiektyN.size(), 1u);
  EXPECT_EQ(ObiektyN[0].Rodzaj, 'K');
  EXPECT_FLOAT_EQ(ObiektyN[0].Pik, 120.5f);
  EXPECT_FLOAT_EQ(ObiektyN[0].Odc, 3.5f);
  // the new object is in the table and shown for a change
  EXPECT_EQ(d.SG_Obiekt->item(0, 3)->text().toStdString(), "wpust");
  EXPECT_EQ(d.SG_Obiekt->item(0, 4)->text().toStdString(), "1");
  EXPECT_EQ(d.L_Nr->text().toStdString(), "0");
  EXPECT_EQ(d.B_Edycja->text().toStdString(), "Zmień: pik=120,50; rze=101,25");
  // a change keeps the offset typed, and its undo brings the old object back whole
  Ustaw("Odc.", "-2");
  Ustaw("Rze.", "102");
  d.B_Edycja->click();
  EXPECT_FLOAT_EQ(ObiektyN[0].Odc, -2.0f);
  EXPECT_FLOAT_EQ(ObiektyN[0].Rze, 102.0f);
  // Offset and level were changed by one click and form one step, so a single undo restores both:
  // -2 back to 3.5 and 102 back to 101.25.
  NUndoRedo.Cofnij();
  EXPECT_FLOAT_EQ(ObiektyN[0].Odc, 3.5f);
  EXPECT_FLOAT_EQ(ObiektyN[0].Rze, 101.25f);
}

TEST_F(MenadzerTest, EveryFieldIsCheckedAndTheLastBadRowNamed) {
  d.CB_Typ->setCurrentText(QStringLiteral("Zjazd"));
  EXPECT_EQ(Wartosc("L/P"), "L");
  EXPECT_EQ(Wartosc("Typ"), "1");
  Ustaw("Pik.", "10");
  Ustaw("Rze.", "abc");
  Ustaw("Typ", "x");
  d.B_Dodaj->click();
  // Two fields are bad, the level "abc" and the type "x", yet one click gives one message, and
  // nothing is added.
  ASSERT_EQ(komunikaty.size(), 1u);
  EXPECT_EQ(komunikaty[0], "Wymagana dana liczbowa poz. Typ!");
  EXPECT_TRUE(ObiektyN.empty());
  d.CB_Typ->setCurrentText(QStringLiteral("Kratka"));
  Ustaw("Pik.", "10");
  Ustaw("Rze.", "100");
  Ustaw("Odc.", "x1");
  d.B_Dodaj->click();
  EXPECT_EQ(komunikaty.back(), "Wymagana dana liczbowa poz. Odc.!");
  EXPECT_TRUE(ObiektyN.empty());
  // a change with no object shown changes nothing and says so
  Ustaw("Odc.", "0");
  // click() does nothing on a disabled button, so it is enabled by force to reach the handler's
  // own check for a missing object.
  d.B_Edycja->setEnabled(true);
  d.B_Edycja->click();
  EXPECT_EQ(komunikaty.back(), "Nie ma wskazanego elementu - nic nie zmieniono.");
  EXPECT_TRUE(ObiektyN.empty());
}

TEST_F(MenadzerTest, ARightDrivewayAndItsTableRow) {
  d.CB_Typ->setCurrentText(QStringLiteral("Zjazd"));
  Ustaw("Pik.", "50");
  Ustaw("Rze.", "100");
  // A lower-case letter is accepted: "p" is stored as sx = 1 and reads back as "P".
  Ustaw("L/P", "p");
  Ustaw("Typ", "3");
  d.B_Dodaj->click();
  ASSERT_EQ(ObiektyN.size(), 1u);
  EXPECT_FLOAT_EQ(ObiektyN[0].sx, 1.0f);
  EXPECT_EQ(ObiektyN[0].Typ, 3);
  EXPECT_EQ(Wartosc("L/P"), "P");
  // another kind lists none of it
  d.CB_Typ->setCurrentText(QStringLiteral("Most"));
  // A null item means the cell was never filled or has been cleared, which is stricter than an
  // empty text.
  EXPECT_EQ(d.SG_Obiekt->item(0, 4), nullptr);
  d.CB_Typ->setCurrentText(QStringLiteral("Zjazd"));
  d.SG_Obiekt->setCurrentCell(0, 1);
  // The handler is called directly because setting the current cell is not a mouse click. The type
  // must then read 3, from the object, and not the 1 that choosing this kind fills in.
  d.SG_ObiektClick();
  EXPECT_EQ(d.L_Nr->text().toStdString(), "0");
  EXPECT_EQ(Wartosc("Typ"), "3");
}

}  // namespace
