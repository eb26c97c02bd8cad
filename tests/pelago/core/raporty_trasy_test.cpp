/*
 * Compares the printed reports of a route's elements with golden texts, then checks the table of a
 * single vertex and the answer for an invalid route. Input goes into ZalomyDane, ObliczTrase
 * computes the elements, and a report writes its lines into the window set by UstawOknoRaportu and
 * returns a status text. ObliczTrase must therefore run before any report. The window belongs to
 * the test and is reached through a global pointer, which has to be cleared before the window goes
 * away.
 */
#include "pelago/core/raporty_trasy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"

namespace pelago {
namespace {

// Golden texts (the report window adds each line with its ending).
const char* const kSkrocony = R"(---------------------------------------------------------------------------
   Elementy trasy (wersja skrócona) 
---------------------------------------------------------------------------



 ELEMENT             OD         DO

     Prosta   0 + 000,00   0 + 220,38   L=220,38m                                         
 Klotoida 1   0 + 220,38   0 + 270,38    L=50,00m      A=100,00m      R=200,00m           
 Łuk kołowy   0 + 270,38   0 + 389,21   L=118,83m      R=200,00m                          
 Klotoida 2   0 + 389,21   0 + 439,21    L=50,00m      A=100,00m      R=200,00m           
     Prosta   0 + 439,21   0 + 647,28   L=208,08m                                         
)";
// The listing with vertices: P1 stands before the first element, W1 after its whole curve and P2
// at the end. The printed X is the field Y and the other way round, so P1 with .X = 700 and .Y =
// 2150 reads X = 2150, Y = 700. The trailing spaces pad element lines to a fixed width and are
// compared too, so an editor that strips them breaks the test.
const char* const kSkroconyW = R"(---------------------------------------------------------------------------
   Elementy trasy (wersja skrócona) 
---------------------------------------------------------------------------



 ELEMENT             OD         DO

                P1  (X = 2150,000;Y = 700,000)
     Prosta   0 + 000,00   0 + 220,38   L=220,38m                                         
 Klotoida 1   0 + 220,38   0 + 270,38    L=50,00m      A=100,00m      R=200,00m           
 Łuk kołowy   0 + 270,38   0 + 389,21   L=118,83m      R=200,00m                          
 Klotoida 2   0 + 389,21   0 + 439,21    L=50,00m      A=100,00m      R=200,00m           
                W1  (X = 2000,000;Y = 1000,000)
     Prosta   0 + 439,21   0 + 647,28   L=208,08m                                         
                P2  (X = 2120,000;Y = 1300,000)
)";
// The figures can be checked by hand. A clothoid has L = A * A / R = 10000 / 200 = 50 m and turns
// L / (2 R) = 0.125 rad = 7.9577 grads. The route turns atan(0.5) + atan(0.4) = 0.8442 rad, of
// which 0.5942 is left for the arc: times 200 that is 118.83 m. Numbers are rounded one by one, so
// 439,21 + 208,08 may differ from the printed 647,28 by a centimetre.
const char* const kPelny = R"(---------------------------------------------------------------------------
   Elementy trasy 
---------------------------------------------------------------------------



 ELEMENT             OD         DO

     Prosta   0 + 000,00   0 + 220,38   L=220,38m                                         
 Klotoida 1   0 + 220,38   0 + 270,38   R=200,00m      A=100,00m                          
                                         L=50,00m      t=7,9577g                          
                                        Xs=24,99m     Ys=200,52m                          
                                         T=50,18m       Z=19,81m                          
                                        Tk=16,69m      Td=33,36m                          
                                          N=2,10m       U=16,56m                          
                                          V=0,26m        H=0,52m                          
 Łuk kołowy   0 + 270,38   0 + 389,21   R=200,00m      L=118,83m                          
 Klotoida 2   0 + 389,21   0 + 439,21   R=200,00m      A=100,00m                          
                                         L=50,00m      t=7,9577g                          
                                        Xs=24,99m     Ys=200,52m                          
                                         T=50,18m       Z=19,81m                          
                                        Tk=16,69m      Td=33,36m                          
                                          N=2,10m       U=16,56m                          
                                          V=0,26m        H=0,52m                          
     Prosta   0 + 439,21   0 + 647,28   L=208,08m                                         
)";
// The element lines are those of kPelny, with the same three vertex lines as in kSkroconyW added.
// A change to an element's layout has to be made in both full texts.
const char* const kPelnyW = R"(---------------------------------------------------------------------------
   Elementy trasy 
---------------------------------------------------------------------------



 ELEMENT             OD         DO

                P1  (X = 2150,000;Y = 700,000)
     Prosta   0 + 000,00   0 + 220,38   L=220,38m                                         
 Klotoida 1   0 + 220,38   0 + 270,38   R=200,00m      A=100,00m                          
                                         L=50,00m      t=7,9577g                          
                                        Xs=24,99m     Ys=200,52m                          
                                         T=50,18m       Z=19,81m                          
                                        Tk=16,69m      Td=33,36m                          
                                          N=2,10m       U=16,56m                          
                                          V=0,26m        H=0,52m                          
 Łuk kołowy   0 + 270,38   0 + 389,21   R=200,00m      L=118,83m                          
 Klotoida 2   0 + 389,21   0 + 439,21   R=200,00m      A=100,00m                          
                                         L=50,00m      t=7,9577g                          
                                        Xs=24,99m     Ys=200,52m                          
                                         T=50,18m       Z=19,81m                          
                                        Tk=16,69m      Td=33,36m                          
                                          N=2,10m       U=16,56m                          
                                          V=0,26m        H=0,52m                          
                W1  (X = 2000,000;Y = 1000,000)
     Prosta   0 + 439,21   0 + 647,28   L=208,08m                                         
                P2  (X = 2120,000;Y = 1300,000)
)";

class RaportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyModel();
    // Set before the route is computed and kept for the whole test, so every report lands in okno.
    UstawOknoRaportu(&okno);
    DaneUstawieniaTrasy.WarunekW3 = DaneUstawieniaTrasy.WarunekW4 = 1;
    DaneUstawieniaTrasy.WarunekW5 = DaneUstawieniaTrasy.WarunekW6 = 1;
    DaneUstawieniaTrasy.WarunekW8 = 1;
    TabPdk[0].V = 60.0f;
    // The worked vertex (0, 0) between (-300, 150) and (300, 120), R 200, A 100, entered with a
    // shift.
    DaneUstawieniaTrasy.PrzesX1 = 1000.0;
    DaneUstawieniaTrasy.PrzesY1 = 2000.0;
    ZalomyDane.clear();
    // The coordinates include the shift: -300 + 1000 = 700 and 150 + 2000 = 2150. The golden texts
    // show them in this form, not reduced to the vertex at (0, 0).
    TZalomDane a{.Opis = "P1", .X = 700, .Y = 2150};
    TZalomDane w{.Opis = "W1", .X = 1000, .Y = 2000, .A1 = 100, .A2 = 100, .R = 200};
    TZalomDane b{.Opis = "P2", .X = 1300, .Y = 2120};
    ZalomyDane = {a, w, b};
    // The count is held apart from the vector and has to be set along with it.
    DaneUstawieniaTrasy.IloscZalomow = 3;
    DaneUstawieniaTrasy.PikPocz = 0.0f;
    OblTrasa.ObliczTrase();
  }
  void TearDown() override {
    // okno is a member of the fixture, so the global pointer is cleared before it is destroyed.
    UstawOknoRaportu(nullptr);
    ZmienneProg.NowyModel();
  }
  txt::TRaportWLiniach okno;
};

TEST_F(RaportTest, GoldenReports) {
  ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
  EXPECT_EQ(OblTrasa.RaportElementyTrasySkrocony(0), "Elementy trasy, wersja skrócona");
  EXPECT_EQ(okno.Pokazano, 1);
  // Each report replaces the window's content, so the text is copied out before the next one runs.
  // All four are compared only after that.
  const std::string skrocony = okno.Tekst();
  OblTrasa.RaportElementyTrasySkrocony(1);
  const std::string skroconyW = okno.Tekst();
  EXPECT_EQ(OblTrasa.RaportElementyTrasy(0), "Elementy trasy.");
  const std::string pelny = okno.Tekst();
  OblTrasa.RaportElementyTrasy(1);
  const std::string pelnyW = okno.Tekst();
  EXPECT_EQ(skrocony, kSkrocony);
  EXPECT_EQ(skroconyW, kSkroconyW);
  EXPECT_EQ(pelny, kPelny);
  EXPECT_EQ(pelnyW, kPelnyW);
  // Element lines are 90 characters wide (counted in characters).
  for (const std::string& l : okno.Linie) {
    // Only the last report is still in the window. The " + " of a chainage picks out the first
    // line of each element; headings, vertex lines and the continuation lines of the full report
    // have none.
    if (l.find(" + ") != std::string::npos) {
      // Length counts characters, as size() would give more for a line with Polish letters.
      EXPECT_EQ(txt::Length(l), 90u) << l;
    }
  }
}

}  // namespace
}  // namespace pelago

namespace pelago {
namespace {

// Uses the same vertex without the shift and without clothoids, so the curve is a plain arc. There
// is no fixture here, so the test sets and clears the window and the model itself.
TEST(RaportTrasy, BareArcTableAndInvalidRoute) {
  ZmienneProg.NowyModel();
  txt::TRaportWLiniach okno;
  UstawOknoRaportu(&okno);
  TZalomDane a, w, b;
  a.X = -300;
  a.Y = 150;
  w.R = 200;
  b.X = 300;
  b.Y = 120;
  ZalomyDane = {a, w, b};
  DaneUstawieniaTrasy.IloscZalomow = 3;
  OblTrasa.ObliczTrase();
  ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
  // Emptied first, so that the two lines counted below are those of the vertex table.
  okno.Wyczysc();
  OblTrasa.RaportParametryZalomu(1);
  ASSERT_EQ(okno.Linie.size(), 2u);
  const TZalomTrasy& z = ZalomyTrasy[1];
  // The offset skips the leading space, and 12 is a count of bytes: the name has 10 characters, of
  // which Ł and ł take two bytes each.
  EXPECT_EQ(okno.Linie[0].substr(1, 12), "Łuk kołowy");
  const std::string l2 = okno.Linie[1];
  // g in radians ends at column 64 and in grads at 79 (0.6435 rad here: slopes -0.5 and -0.4).
  EXPECT_NE(l2.find("g=" + txt::FloatToStrF(z.Gamma, txt::FloatFormat::Fixed, 15, 4) + "rd"),
            std::string::npos);
  // The line is padded with spaces, so they are trimmed before its last character, the unit of the
  // angle in grads, is checked.
  EXPECT_EQ(txt::TrimRight(l2).back(), 'g');
  // Every vertex without a radius: an invalid route still lists, with the failure status.
  ZalomyDane = {a};
  // A single vertex gives no element to list; the status text tells the caller so, and it differs
  // from the title returned for a valid route.
  DaneUstawieniaTrasy.IloscZalomow = 1;
  OblTrasa.ObliczTrase();
  EXPECT_EQ(OblTrasa.RaportElementyTrasy(0), "Brak danych trasy lub definicja nieprawidłowa.");
  EXPECT_EQ(okno.Linie.size(), 8u);  // the header alone
  // The window is local to this test, so the pointer must not outlive it.
  UstawOknoRaportu(nullptr);
  ZmienneProg.NowyModel();
}

}  // namespace
}  // namespace pelago
