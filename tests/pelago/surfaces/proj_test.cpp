/*
 * Exercises dPROJ on two lists of entered points, PktWsp by coordinates and PktDom by chainage and
 * offset from a base line, and on the model WspW that receives copies of them. Ref in a list entry
 * is the index of its copy in WspW, or -1 while it has none, and much of the checking is that this
 * link stays right as points are added, moved, copied and deleted. The lists, the model and the
 * ports are global, so each test calls Czysty() first. Tests that need triangles then call
 * Kwadrat(), which enters four points and triangulates them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/text/numbers.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_porty.h"
#include "pelago/surfaces/baza_domiarowa.h"
#include "pelago/surfaces/gen_nmt.h"
#include "pelago/surfaces/proj.h"
#include "pomoc_testow.h"

namespace pelago {
namespace {

using testy::CzystyModel;

// The ports are reset along with the data because some tests install callbacks that capture their
// own locals by reference. A callback left in place would refer to variables that are gone when
// the next test runs.
void Czysty() {
  CzystyModel();
  ResetujPortyBazy();
  ResetujPortyGeneratorowPROJ();
  WskazanyPunktPROJ = TPunktWskazany{};
  // the offset base along the easting from (0, 0)
  wlpro.BazaA = {0.0, 0.0};
  wlpro.BazaB = {100.0, 0.0};
}

// Replaces the whole list, so the position in r decides what a reference such as P(2) means.
void Rzedne(std::initializer_list<double> r) {
  RzedneGlowne.Oproznij();
  for (double v : r) {
    TRzednaGlowna g;
    g.Rzedna = v;
    RzedneGlowne.Dodaj(g);
  }
}

TEST(dPROJ, WpisyRzednych) {
  Czysty();
  Rzedne({10.0, 12.5, 14.0});
  // References count from 1 and the stored index from 0, so P(2) is the second level, 12.5, with
  // index 1. p2=99 gives the same result, which shows that the 99 is not taken as a level. For a
  // reference the level is found in Z, while Wartosc holds -2.22222.
  struct Przypadek {
    const char* tekst;
    float z;
    uint8_t teren;
    int32_t indeks;
    float wartosc;
  };
  // the point starts at level 7 with a typed 7 (entry index -1)
  const Przypadek tabela[] = {
      {"t", 7.0f, 1, -1, 7.0f},          // only the terrain flag
      {"P(2)", 12.5f, 0, 1, -2.22222f},  // a main level by reference
      {"p2=99", 12.5f, 0, 1, -2.22222f},
      {"abc", -1.1111f, 0, -1, -1.1111f},
      {"12,25", 12.25f, 0, -1, 12.25f},
      {"12.25", 12.25f, 0, -1, 12.25f},
  };
  for (const auto& c : tabela) {
    // Emptying the list makes the inserted point number 0 again and gives each row the same
    // starting state.
    PktWsp.Oproznij();
    dPROJ.WstawPunktPROJ("7", "a", 1.0, 2.0);
    dPROJ.WpiszRzednaPROJ(0, c.tekst);
    const TPunktPROJ& p = PktWsp[0];
    EXPECT_FLOAT_EQ(static_cast<float>(p.Z), c.z) << c.tekst;
    EXPECT_EQ(p.Teren, c.teren) << c.tekst;
    EXPECT_EQ(p.Rzedna.Indeks, c.indeks) << c.tekst;
    EXPECT_FLOAT_EQ(p.Rzedna.Wartosc, c.wartosc) << c.tekst;
  }
}

TEST(dPROJ, PunktDomiarowyPowtorzonyIPolozenie) {
  Czysty();
  TWynikWpisu w;
  dPROJ.DodajPunktDOMIAR("100", "opis", 0.0, 0.0, false, w);
  ASSERT_EQ(w.Ok, 1);
  EXPECT_EQ(w.Komunikat, "Dodano punkt o pik. = 0,00 odc. = 0,00 rze. = 100,00");
  // 5 mm from the first point counts as the same place and is refused. The message shows the new
  // chainage rounded to two places, hence 0,01. The 9 mm of the next call is far enough to be
  // accepted.
  dPROJ.DodajPunktDOMIAR("100", "", 0.005, 0.0, false, w);
  EXPECT_EQ(w.Ok, 0);
  EXPECT_EQ(w.Komunikat, "Punkt o pik. = 0,01 odc. = 0,00 już istnieje!");
  dPROJ.DodajPunktDOMIAR("101", "", 0.009, 0.0, false, w);
  EXPECT_EQ(w.Ok, 1);
  // 30 m along the base, 4 m to its right: the base runs along growing easting
  dPROJ.DodajPunktDOMIAR("102", "", 30.0, 4.0, false, w);
  ASSERT_EQ(PktDom.Ilosc, 3);
  EXPECT_NEAR(PktDom[2].X, 30.0, 1e-9);
  EXPECT_NEAR(PktDom[2].Y, -4.0, 1e-9);
  // Entering a point does not copy it into the model, so it has no reference yet.
  EXPECT_EQ(PktDom[2].Ref, -1);
  // a change onto another point is refused, onto its own place accepted
  dPROJ.ZmienPunktDOMIAR(2, "103", "x", 0.004, 0.0, false, w);
  EXPECT_EQ(w.Ok, 0);
  dPROJ.ZmienPunktDOMIAR(2, "103", "x", 30.0, 4.0, false, w);
  EXPECT_EQ(w.Ok, 1);
  EXPECT_EQ(w.Komunikat, "Zmieniono punkt o pik. = 30,00 odc. = 4,00 rze. = 103,00");
  EXPECT_DOUBLE_EQ(PktDom[2].Z, 103.0);
}

// Four design points at the corners of a 10 m square, copied and triangulated into WspW.
void Kwadrat() {
  // The ASSERT macros below need a function returning void, so the helper hands nothing back and
  // leaves its result in the globals.
  TWynikWpisu w;
  const double xy[4][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  for (int i = 0; i < 4; ++i) {
    // Levels are 100 + i, so a test can tell from a level which corner it has: corner 2 at (10,
    // 10) has level 102.
    dPROJ.DodajPunktPROJ(txt::IntToStr(100 + i), "", xy[i][0], xy[i][1], false, false, false, w);
    ASSERT_EQ(w.Ok, 1);
  }
  GenNMT.GenerujAKTYWNY('P', TUstawieniaFormyNMT{});
  ASSERT_EQ(WspW.IloscPunktow, 4);
  ASSERT_EQ(WspW.IloscTrojkatow, 2);
  ASSERT_EQ(WspP.IloscTrojkatow, 2);
}

TEST(dPROJ, PunktWspolrzednychPowtorzonyWTrojkacieIZastapiony) {
  Czysty();
  Kwadrat();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(PktWsp[i].Ref, i);
  // In a model point Ref is not an index but a mark of origin: -11 for a copy from PktWsp, -12 for
  // one from PktDom.
  EXPECT_EQ(WspW.Punkty[0].Ref, -11);
  TWynikWpisu w;
  // The expected text comes from the same formatter, so this test does not depend on its axis
  // order or number of decimals.
  const std::string wsp = Funkcje.WspolrzedneNaTekst(10.005, 0.0);
  dPROJ.DodajPunktPROJ("5", "", 10.005, 0.0, false, false, false, w);
  EXPECT_EQ(w.Ok, 0);
  EXPECT_EQ(w.Komunikat, "Powtarza się wpis 2 " + wsp + " Z = ");
  Rzedne({10.0, 20.0});
  // The second flag lets a repeated point overwrite the entry found, 5 mm away, instead of being
  // refused. P(2) then gives it the level 20.
  dPROJ.DodajPunktPROJ("P(2)", "", 10.005, 0.0, false, true, false, w);
  EXPECT_EQ(w.Ok, 1);
  EXPECT_EQ(w.Komunikat, "Wprowadzono wpis 2 " + wsp + " Z = 2");
  EXPECT_DOUBLE_EQ(PktWsp[1].Z, 20.0);

  // inside a design triangle: refused with its number, or that WspW triangle removed
  dPROJ.DodajPunktPROJ("5", "", 6.0, 3.0, false, false, false, w);
  EXPECT_EQ(w.Ok, 0);
  // The corners of a square lie on one circle, so either diagonal is a valid triangulation and the
  // triangle number cannot be fixed in advance. The point (6, 3) lies on neither diagonal, so it
  // is inside exactly one triangle.
  const int32_t t = w.Komunikat == " Punkt w trojkącie nr 1 pomijam." ? 1 : 2;
  EXPECT_EQ(w.Komunikat, " Punkt w trojkącie nr " + txt::IntToStr(t) + " pomijam.");
  // The first flag removes the triangle that holds the point, leaving one of two, and the point is
  // added to the list. The blank in the description is dropped, and Ref stays -1 until the point
  // is copied.
  dPROJ.DodajPunktPROJ("5", "a b", 6.0, 3.0, true, false, false, w);
  EXPECT_EQ(w.Ok, 1);
  EXPECT_EQ(w.Komunikat, "Dodano punkt PROJ. " + txt::IntToStr(t) + " " +
                             Funkcje.WspolrzedneNaTekst(6.0, 3.0) + " Z = 5,00");
  EXPECT_EQ(WspW.IloscTrojkatow, 1);
  EXPECT_EQ(PktWsp[4].Opis, "ab");
  EXPECT_EQ(PktWsp[4].Ref, -1);
}

TEST(dPROJ, ZmianaPunktuWspolrzednych) {
  Czysty();
  TWynikWpisu w;
  dPROJ.DodajPunktPROJ("1", "", 0.0, 0.0, false, false, false, w);
  dPROJ.DodajPunktPROJ("2", "", 5.0, 0.0, false, false, false, w);
  // Index 1 already lies at (5, 0), so a change that keeps the place must not be refused as a
  // repeat of itself.
  dPROJ.ZmienPunktPROJ(1, "3", "b", 5.0, 0.0, false, w);
  EXPECT_EQ(w.Ok, 1);
  EXPECT_EQ(w.Komunikat,
            "Zmieniono punkt PROJ." + Funkcje.WspolrzedneNaTekst(5.0, 0.0) + " rze = 3,00");
  // Both differences from the first point are 9 mm, which makes 12.7 mm in a straight line, yet
  // the place counts as taken. The tolerance here is thus wider than for the offset points above.
  // The refused change leaves X at 5.
  dPROJ.ZmienPunktPROJ(1, "3", "b", 0.009, -0.009, false, w);
  EXPECT_EQ(w.Ok, 0);
  EXPECT_EQ(w.Komunikat, "Istnieje już punkt we wskazanych współrzędnych nr 1.");
  EXPECT_DOUBLE_EQ(PktWsp[1].X, 5.0);
}

TEST(dPROJ, ZmianaZAktualizacjaPrzesuwaKopieWModelu) {
  Czysty();
  Kwadrat();
  TWynikWpisu w;
  // The flag carries the change over to the copy in the model. Point 2 was at (10, 10) with level
  // 102.
  dPROJ.ZmienPunktPROJ(2, "150", "", 11.0, 12.0, true, w);
  ASSERT_EQ(w.Ok, 1);
  EXPECT_EQ(WspW.Punkty[2].X, 11.0);
  EXPECT_EQ(WspW.Punkty[2].Z, 150.0);
  // Counts the corners checked, so that the test cannot pass by finding no triangle at point 2.
  int rogi = 0;
  for (const TTrojkatNMT& t : WspW.Trojkaty) {
    const int32_t p[3] = {t.Punkt1, t.Punkt2, t.Punkt3};
    const TRogiNMT r = WspW.Rogi(t);
    const double x[3] = {r.X1, r.X2, r.X3}, z[3] = {r.Z1, r.Z2, r.Z3};
    for (int k = 0; k < 3; ++k) {
      if (p[k] != 2) continue;
      ++rogi;
      EXPECT_EQ(x[k], 11.0);
      EXPECT_EQ(z[k], 150.0);
      // the centre follows the moved corner: the mean of the three points
      double sx = 0, sy = 0;
      // A triangle of points 0, 1 and 2 would now have its centre at (7, 4), from 21 / 3 and 12 /
      // 3.
      for (int32_t j : p) {
        sx += WspW.Punkty[static_cast<size_t>(j)].X;
        sy += WspW.Punkty[static_cast<size_t>(j)].Y;
      }
      EXPECT_DOUBLE_EQ(WspW.Rogi(t).XS(), sx / 3);
      EXPECT_DOUBLE_EQ(WspW.Rogi(t).YS(), sy / 3);
    }
  }
  EXPECT_GT(rogi, 0);
  for (const TLiniaNMT& l : WspW.Linie) {
    // Point 2 may be stored as either end of a line, so both ends are looked at.
    if (l.PunktA == 2) {
      EXPECT_EQ(WspW.Konce(l).YA, 12.0);
    }
    if (l.PunktB == 2) {
      EXPECT_EQ(WspW.Konce(l).YB, 12.0);
    }
  }
  // the displayed design surface follows
  EXPECT_EQ(WspP.Punkty[2].X, 11.0);
}

TEST(dPROJ, PrzepisanieDoModelu) {
  Czysty();
  std::vector<std::string> opis;
  PortyZm().DodajOpis = [&](const std::string& t) { opis.push_back(t); };
  TWynikWpisu w;
  // With both lists empty the two copies report differently: this one succeeds with no text, the
  // one for offset points gives its line of zero counts.
  dPROJ.PrzepiszPktWspDoNMT(w);
  EXPECT_EQ(w.Ok, 1);
  EXPECT_TRUE(w.Komunikat.empty());
  dPROJ.PrzepiszPktDomDoNMT(w);
  EXPECT_EQ(w.Komunikat, "Przepisano 0  zmieniono 0 (z 0) punktów domiarowych do NMT.");
  Kwadrat();
  // Drops whatever building the square has reported, so that just the refusals below are counted.
  opis.clear();
  // one point on a model point, one inside a triangle, one outside: only the last is copied
  dPROJ.WstawPunktPROJ("1", "", 0.0, 10.006);
  dPROJ.WstawPunktPROJ("2", "", 5.0, 4.0);
  dPROJ.WstawPunktPROJ("3", "", 20.0, 4.0);
  dPROJ.PrzepiszPktWspDoNMT(w);
  EXPECT_EQ(w.Ok, 0);
  // The entries added here have indices 4 to 6 and are numbered 5 to 7 in texts. X(N) shows the
  // second coordinate and Y(E) the first, so (0, 10.006) reads 10,01 and 0,00.
  const std::string p5 = ". X(N) = 10,01 Y(E) = 0,00 rze = 1,00";
  ASSERT_EQ(opis.size(), 2u);
  EXPECT_EQ(opis[0], "Istnieje już punkt NMT we wskazanych współrzędnych nr 5" + p5);
  EXPECT_EQ(opis[1], "Punkt nr 6. X(N) = 4,00 Y(E) = 5,00 rze = 2,00  wewnątrz trojkata.");
  EXPECT_EQ(w.Komunikat, opis[1]);
  EXPECT_EQ(PktWsp[4].Ref, -1);
  EXPECT_EQ(PktWsp[5].Ref, -1);
  // Refused points take up no model index, so the third entry follows directly after the four
  // corners. Its description PJ7 is made from its number in the list, not its number in the model.
  EXPECT_EQ(PktWsp[6].Ref, 4);
  EXPECT_EQ(WspW.Punkty[4].Opis, "PJ7");
  EXPECT_EQ(WspW.Punkty[4].Ref, -11);
  // every point copied: the closing line
  PktWsp.Dane.resize(4);
  PktWsp.Ilosc = 4;
  dPROJ.DodajPunktDOMIAR("9", "", 50.0, 1.0, false, w);
  dPROJ.PrzepiszPktDomDoNMT(w);
  EXPECT_EQ(w.Ok, 1);
  EXPECT_EQ(w.Komunikat, "Przepisano 1  zmieniono 0 (z 1) punktów domiarowych do NMT.");
  EXPECT_EQ(WspW.Punkty[5].Opis, "DM1");
  EXPECT_EQ(WspW.Punkty[5].Ref, -12);
  dPROJ.PrzepiszPktWspDoNMT(w);
  EXPECT_EQ(w.Komunikat, "Przepisano 0 zmieniono 0(z 4)  punktów projektowych do NMT.");
}

TEST(dPROJ, UsunieciePunktuModeluPrzenumerowujeReferencje) {
  Czysty();
  TWynikWpisu w;
  for (int i = 0; i < 3; ++i) dPROJ.WstawPunktPROJ("1", "", i * 10.0, 0.0);
  dPROJ.DodajPunktDOMIAR("1", "", 50.0, 0.0, false, w);
  dPROJ.PrzepiszPktWspDoNMT(w);
  dPROJ.PrzepiszPktDomDoNMT(w);
  ASSERT_EQ(WspW.IloscPunktow, 4);
  ASSERT_EQ(PktDom[0].Ref, 3);
  // Only the model point goes; its list entry stays and loses its reference. References above 1
  // drop by one in both lists, 2 to 1 and 3 to 2, and the one below is unchanged.
  dPROJ.UsunPunktWspW(1, w);
  EXPECT_EQ(w.Ok, 1);
  EXPECT_EQ(w.Komunikat,
            "Usunięto punkt PROJ. " + Funkcje.WspolrzedneNaTekst(10.0, 0.0) + " rze = 1,00");
  EXPECT_EQ(PktWsp[0].Ref, 0);
  EXPECT_EQ(PktWsp[1].Ref, -1);
  EXPECT_EQ(PktWsp[2].Ref, 1);
  EXPECT_EQ(PktDom[0].Ref, 2);
  // each reference still names its own point
  EXPECT_EQ(WspW.Punkty[1].X, 20.0);
  EXPECT_EQ(WspW.Punkty[2].X, 50.0);
  // the deleted point is copied again as a new one
  dPROJ.PrzepiszPktWspDoNMT(w);
  // The new copy goes to the end of the model and does not get its old index 1 back.
  EXPECT_EQ(PktWsp[1].Ref, 3);
  EXPECT_EQ(WspW.Punkty[3].X, 10.0);
}

TEST(dPROJ, UsuniecieProjektuUsuwaPunktModeluPodWskazaniem) {
  Czysty();
  Kwadrat();
  // a corner off the diagonal lies in one triangle only
  int32_t k = -1;
  for (int32_t i = 0; i < 4 && k < 0; ++i) {
    int ile = 0;
    // Adds one for each triangle that has point i as a corner. A corner on the diagonal gives 2,
    // and deleting it would leave no triangle for the checks below.
    for (const TTrojkatNMT& t : WspW.Trojkaty) ile += t.Punkt1 == i || t.Punkt2 == i || t.Punkt3 == i;
    if (ile == 1) k = i;
  }
  ASSERT_GE(k, 0);
  // Taken before the deletion, since afterwards index k no longer names this point.
  const double x = WspW.Punkty[k].X, y = WspW.Punkty[k].Y;
  TWynikWpisu w;
  WskazanyPunktPROJ.Znaleziony = 1;
  // The pointed place is 4 mm off the corner, so the coordinates are close but not equal.
  WskazanyPunktPROJ.X = x + 0.004;
  WskazanyPunktPROJ.Y = y;
  std::vector<std::string> log;
  PortyZm().KomunikatLog = [&](const std::string& t) { log.push_back(t); };
  dPROJ.UsunPunktPROJ(k, w);
  EXPECT_EQ(w.Ok, 1);
  EXPECT_EQ(w.Komunikat, "Usunięto punkt PROJ. " + Funkcje.WspolrzedneNaTekst(x, y) + " rze = " +
                             txt::IntToStr(100 + k) + ",00");
  EXPECT_EQ(PktWsp.Ilosc, 3);
  EXPECT_EQ(WspW.IloscPunktow, 3);
  EXPECT_EQ(WspW.IloscTrojkatow, 1);
  // the remaining triangle keeps its three lines, the lines of the deleted corner are gone
  EXPECT_EQ(WspW.IloscLinii, 3);
  for (const TLiniaNMT& l : WspW.Linie) {
    // Three points remain, so an end of 3 or more would be an index that was not renumbered. The
    // flags show that the line still borders a triangle.
    EXPECT_LT(l.PunktA, 3);
    EXPECT_LT(l.PunktB, 3);
    EXPECT_TRUE(l.StronaDodatnia || l.StronaUjemna);
  }
  const TTrojkatNMT& t = WspW.Trojkaty[0];
  // Removing lines shifts their indices as well, so the triangle must refer to lines that still
  // exist.
  for (int32_t li : {t.Linia1, t.Linia2, t.Linia3}) {
    ASSERT_GE(li, 0);
    ASSERT_LT(li, WspW.IloscLinii);
  }
  // each design point still refers to its own copy
  for (int32_t i = 0; i < 3; ++i) {
    ASSERT_GE(PktWsp[i].Ref, 0);
    EXPECT_EQ(WspW.Punkty[PktWsp[i].Ref].X, PktWsp[i].X);
    EXPECT_EQ(WspW.Punkty[PktWsp[i].Ref].Y, PktWsp[i].Y);
  }
  // The log texts give the number from 0, unlike the messages to the user. They are searched for
  // rather than compared by position, so other log lines do no harm.
  EXPECT_NE(std::find(log.begin(), log.end(), " usuwam PktWsp nr " + txt::IntToStr(k)), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), " usuwam WspW nr " + txt::IntToStr(k)), log.end());
  // the check of the model after the deletion
  std::string kom;
  // The model to check is made active first. The verdict is the last line of the returned report.
  GenNMT.UstawAktywnyTeren("PROJ");
  EXPECT_EQ(GenNMT.SprawdzenieNMT('P', false, kom).back(), "OK. Model prawidłowy");
}

TEST(dPROJ, UsuniecieWgOpisuIPunktuDomiarowego) {
  Czysty();
  TWynikWpisu w;
  dPROJ.WstawPunktPROJ("1", "genA", 0, 0);
  dPROJ.WstawPunktPROJ("1", "genB", 1, 0);
  dPROJ.WstawPunktPROJ("1", "genA", 2, 0);
  // Descriptions are compared with regard to case, so nothing is removed here. The message is the
  // same either way, which is why the number of points is checked.
  dPROJ.UsunPunktyPROJOpis("GENA", w);
  EXPECT_EQ(PktWsp.Ilosc, 3);
  EXPECT_EQ(w.Komunikat, "Usunięto PktWsp");
  dPROJ.UsunPunktyPROJOpis("genA", w);
  ASSERT_EQ(PktWsp.Ilosc, 1);
  EXPECT_EQ(PktWsp[0].Opis, "genB");
  dPROJ.DodajPunktDOMIAR("7", "", 12.0, -3.0, false, w);
  dPROJ.UsunPunktDOMIAR(0, w);
  EXPECT_EQ(w.Komunikat, "Usunięto punkt DOMIAR. Pik = 12,00 odc = -3,00 rze = 7,00");
  EXPECT_EQ(PktDom.Ilosc, 0);
}

TEST(dPROJ, TrojkatyGeneratorow) {
  Czysty();
  TWynikWpisu w;
  dPROJ.WstawPunktPROJ("1", "", 0, 0);
  float a = 0, b = 0;
  // Stands in for the generators: it records the two values passed on, and its return value is the
  // count shown in the message.
  PortyGeneratorowPROJ().DodajTrojkaty = [&](float x, float y) {
    a = x;
    b = y;
    return 7;
  };
  std::string k;
  dPROJ.DodajTrojkatyGeneratorow(k, 2.0f, 3.0f);
  EXPECT_EQ(k, "Dodano 7 trójkątów.");
  EXPECT_EQ(a, 2.0f);
  EXPECT_EQ(b, 3.0f);
  EXPECT_EQ(wlpro.AktywnyTeren, 2);
  // The entered point has been copied into the model as part of the call.
  EXPECT_EQ(PktWsp[0].Ref, 0);
}

}  // namespace
}  // namespace pelago
