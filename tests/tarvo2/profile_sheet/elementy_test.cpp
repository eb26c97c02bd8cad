/*
 * Runs single drawing methods of the profile sheet and checks the texts, positions and lines they
 * produce. Each test first sets the global state those methods read, such as the drawn range, the
 * grade line or the route, then draws with DXF as the sole output and reads the entities back from
 * the file. Two tests also draw on the recording screen canvas, because the zoom threshold and the
 * pen colours are checked there. Expected positions are formed with PikNaX, so they follow the
 * scale in force.
 */
#include <cmath>

#include "arkusz_test_wspolne.h"
#include "common/text/numbers.h"
#include "tarvo2/profile/arkusz_n.h"
#include "tarvo2/profile/niweleta_obl.h"
#include "tarvo2/profile/niweleta_przelicz.h"
#include "tarvo2/profile/rysuj_n.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"

using namespace tarvo2;

namespace {

class ElementyTest : public ArkuszTest {
 protected:
  void SetUp() override {
    ArkuszTest::SetUp();
    InstalujPortyArkuszaN();
    UzupelnijWarstwyN();
  }
  // Draws with DXF output only and returns the entities.
  template <class F>
  std::vector<EncjaDxf> Dxf(F rysuj, const std::string& nazwa = "elementy.dxf") {
    // EXPECT is used because gtest's ASSERT macros return without a value and do not compile in a
    // function that returns a vector. The screen flag is off only while rysuj runs, and both flags
    // are put back before the file is closed, so a later direct call of EkranN reaches the canvas
    // again.
    const std::string plik = PlikTymczasowy(nazwa);
    EXPECT_TRUE(DXFNaglowek(plik));
    StanWidokuN.WyjscieEkran = 0;
    StanWidokuN.WyjscieDXF = 1;
    rysuj();
    StanWidokuN.WyjscieDXF = 0;
    StanWidokuN.WyjscieEkran = 1;
    EXPECT_TRUE(DXFKoniec());
    return CzytajDxf(plik);
  }
  // The pointers refer to elements of e, so e must outlive the result. The order is that of the
  // file, which the tests rely on when they compare whole lists.
  static std::vector<const EncjaDxf*> Teksty(const std::vector<EncjaDxf>& e) {
    std::vector<const EncjaDxf*> w;
    for (const auto& x : e)
      if (x.typ == "TEXT") w.push_back(&x);
    return w;
  }
  // rfind with position 0 matches at the start of the text only, so "L=" does not find "L g[g]=".
  // The first match in file order wins, and nullptr means there is none.
  static const EncjaDxf* Tekst(const std::vector<EncjaDxf>& e, const std::string& poczatek) {
    for (const auto& x : e)
      if (x.typ == "TEXT" && x.Tekst(1).rfind(poczatek, 0) == 0) return &x;
    return nullptr;
  }
};

TEST_F(ElementyTest, KilometreAndHectometreMarks) {
  ZakresRysunku.PikPoczatkowy = -1500;
  ZakresRysunku.PikKoncowy = 2300;
  const auto e = Dxf([] { EkranN.KilometrazTabeli(0); });
  std::vector<std::string> km, hm;
  for (const auto* t : Teksty(e)) {
    // Kilometre and hectometre numbers are told apart by their text height, 0.42 against 0.245.
    if (std::abs(t->Liczba(40) - 0.7 * 0.6) < 1e-9) km.push_back(t->Tekst(1));
    if (std::abs(t->Liczba(40) - 0.7 * 0.35) < 1e-9) hm.push_back(t->Tekst(1));
  }
  EXPECT_EQ(km, (std::vector<std::string>{"-1", "0", "1", "2"}));
  // Index k stands for hectometre k - 15. Hectometre 10 at index 25 is written "0" and 23 is
  // written "3", so positive ones show their last digit, while the first keeps its full "-15".
  ASSERT_EQ(hm.size(), 39u);  // -15 ... 23
  EXPECT_EQ(hm.front(), "-15");
  EXPECT_EQ(hm[14], "-1");
  EXPECT_EQ(hm[15], "0");
  EXPECT_EQ(hm[25], "0");  // station 1000
  EXPECT_EQ(hm.back(), "3");
  // Exact kilometre ends are included.
  ZakresRysunku.PikPoczatkowy = 1000.0;
  ZakresRysunku.PikKoncowy = 2000.0;
  const auto e2 = Dxf([] { EkranN.KilometrazTabeli(0); }, "km2.dxf");
  std::vector<std::string> km2;
  for (const auto* t : Teksty(e2))
    if (std::abs(t->Liczba(40) - 0.7 * 0.6) < 1e-9) km2.push_back(t->Tekst(1));
  EXPECT_EQ(km2, (std::vector<std::string>{"1", "2"}));
}

TEST_F(ElementyTest, ShortStraightGetsNarrowTextsNearItsEnds) {
  WspPoziomy() = 0.1f;  // 1.2 cm = 12 m
  ElementNiwelety el;
  // Vertex, curve start and curve end coincide, so the element has no curve and the whole 12 m up
  // to it is one straight.
  el.Pik = el.PikPLK = el.PikKLK = 12.0;
  el.Spadek = 1.5f;
  const auto e = Dxf([&] { EkranN.ElementNiweletyWTabeli(el, 0, 2, 5, 0.5f, 0.0, 1.3, 0.0); });
  const EncjaDxf* L = Tekst(e, "L=");
  const EncjaDxf* I = Tekst(e, "i=");
  ASSERT_TRUE(L && I);
  EXPECT_EQ(L->Tekst(1), "L=12,00");
  EXPECT_EQ(I->Tekst(1), "i=1,500%");  // one decimal more
  const double xS = PikNaX(12.0), xP = PikNaX(0.0);
  // The length is placed back from the end of the straight and the grade just after its beginning,
  // so the two texts share 1.2 cm.
  EXPECT_NEAR(L->Liczba(10), xS - 0.75, 1e-6);
  EXPECT_NEAR(I->Liczba(10), xP + 0.1, 1e-6);
  // Narrow: relative width 0.8 x (0.75 we) / he.
  EXPECT_NEAR(L->Liczba(41), 0.8 * std::max(0.75 * wlOpisyTab.we, 0.1) / wlOpisyTab.he, 1e-6);
  EXPECT_FALSE(Tekst(e, "R="));  // no curve: no R/T/B texts
}

TEST_F(ElementyTest, VertexTableWithSummitAndWithoutCurve) {
  // Grades of +2 % and -2 % with R = 2000 give tangents of about 40 m, which fit into the 100 m on
  // either side of the vertex.
  WierszeNiwelety = {{"0", "100", "", "0"}, {"100", "102", "Szczyt", "2000"}, {"200", "100", "", "0"}};
  wlNiw.Liczba = 3;
  wlNiw.Zmieniona = true;
  PrzeliczNiwelety();
  ASSERT_TRUE(wlNiw.Poprawna);
  const ElementNiwelety szczyt = ElementyNiwelety[1];
  ASSERT_TRUE(szczyt.Ekstremum);
  const auto e = Dxf([] { EkranN.TabliczkiWierzcholkow(6); });
  const EncjaDxf* max = Tekst(e, "max: Pik=");
  ASSERT_TRUE(max);
  // On a crest the centre lies below the line, so centre level plus R is the top of the curve:
  // about 101.60 here, lower than the vertex at 102.
  EXPECT_NE(max->Tekst(1).find(";  Rze=" + LiczbaN(szczyt.RzednaSrodka + szczyt.R, 12, 2)),
            std::string::npos);
  EXPECT_TRUE(Tekst(e, "Szczyt"));
  // First vertex: two lines "Pik. = " and "Rze = ".
  int pik = 0, rze = 0;
  for (const auto* t : Teksty(e)) {
    // The comparison adds 0 or 1, so both counters count the texts that begin with the given
    // label.
    pik += t->Tekst(1).rfind("Pik. = ", 0) == 0;
    rze += t->Tekst(1).rfind("Rze = ", 0) == 0;
  }
  EXPECT_EQ(pik, 3);
  EXPECT_EQ(rze, 2);  // the curve vertex writes its level on the first line
}

TEST_F(ElementyTest, LevelLinesAndXyGaps) {
  // The lines start one metre above the reference level and run past the highest level: 95 gives
  // 96 as the first, and 101.5 gives 103 as the last.
  WidokN.PoziomPP = 95;
  wlNiw.RzednaMax = 101.5;
  wlNiw.PikKoncowy = 100;
  const auto e = Dxf([] { EkranN.RysujPoziomy(); });
  std::vector<std::string> poziomy;
  for (const auto* t : Teksty(e))
    if (std::abs(t->Liczba(10) - (PikNaX(wlNiw.PikPoczatkowy) - 1)) < 1e-9) poziomy.push_back(t->Tekst(1));
  EXPECT_EQ(poziomy.size(), 8u);  // 96 ... 103
  EXPECT_EQ(poziomy.front(), "96,0");
  EXPECT_EQ(poziomy.back(), "103,0");

  // The reference stays valid through the later resize(1), because the vector holds at least this
  // element and so cannot grow.
  NiweletaXY& n = NiweletyXY[0];
  n.Liczba = 4;
  n.Punkty[0] = {0, 100};
  // The gap breaks both segments that touch it, 0 to 10 and 10 to 20. Only 20 to 30 is left to be
  // drawn.
  n.Punkty[1] = {10, -9999};
  n.Punkty[2] = {20, 101};
  n.Punkty[3] = {30, 102};
  n.PiszSpadki = false;
  n.PiszRzedne = false;
  NiweletyXY.resize(1);
  const auto e2 = Dxf([] { EkranN.RysujNiweletyXY(); }, "xy.dxf");
  ASSERT_EQ(e2.size(), 1u);
  EXPECT_NEAR(e2[0].Liczba(10), PikNaX(20), 1e-9);
  EXPECT_NEAR(e2[0].Liczba(11), PikNaX(30), 1e-9);
}

TEST_F(ElementyTest, ReferenceLevelMarkOfOneEntryHasOnlyTheRightText) {
  kGNiw.PPZmienny = 1;
  ListaZmiennyPP = {{7.0, 50.0f, 101.0f, 0.0f}};
  const auto e = Dxf([] { EkranN.OpisZmiennyPP(); });
  const auto t = Teksty(e);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0]->Tekst(1), "PP zmienny =  101,00");
  EXPECT_EQ(t[0]->Tekst(8), "NN_OpisZmiennyPP");
}

TEST_F(ElementyTest, ValueRowsFollowTheZoomThreshold) {
  EtykietyRzednychN = {{1.0f, 100.0f, 1.0f, false}};
  WidokN.SkalaWidokuN = 250;
  UstawPas(pTabRzePROJ, true);
  const auto e = Dxf([] { EkranN.RysujTabele(); }, "prog.dxf");
  EXPECT_TRUE(Tekst(e, "100,00"));  // DXF fills the rows up to 2 000 000
  ekran.ClearCalls();
  // The call goes straight to the canvas with the same labels and band that the DXF drawing used,
  // so the zoom alone makes the difference.
  EkranN.RysujTabele();
  // On screen at 250 only the frames and titles: no tick at the label's x.
  for (const auto& o : Odcinki(ekran)) EXPECT_FALSE(o[0] == EkranX(1.0) && o[2] == EkranX(1.0) && std::abs(o[3] - o[1]) == std::abs(EkranY(0.0) - EkranY(0.1)));
  // P.P. text with a point as separator.
  txt::DecimalSeparatorGuard g('.');
  WidokN.PoziomPP = 250;
  const auto e2 = Dxf([] { EkranN.RysujTabele(); }, "pp.dxf");
  EXPECT_TRUE(Tekst(e2, "P.P.  =  250.00"));
}

TEST_F(ElementyTest, RouteVertexWithoutArcShowsItsNameAndDeflection) {
  DaneUstawieniaTrasy.PikKoncowy = 500;
  TZalomTrasy z;
  z.PikZalomu = 200;
  // The negative angle gives the "L" label with the magnitude behind it: 0.1 times the factor
  // below is 6.3662.
  z.KatZwrotu = -0.1;
  const auto e = Dxf([&] { EkranN.ElementTrasyWTabeli("W1", z, 0, 0, 1.3, 0); });
  const EncjaDxf* nazwa = Tekst(e, "W1");
  ASSERT_TRUE(nazwa);
  EXPECT_NEAR(nazwa->Liczba(10), PikNaX(200) + 0.3, 1e-6);
  const EncjaDxf* kat = Tekst(e, "L g[g]=");
  ASSERT_TRUE(kat);
  EXPECT_EQ(kat->Tekst(1), "L g[g]=" + txt::FormatFloat("##0.0000", 0.1 * 63.661977228445607385));
  EXPECT_TRUE(Tekst(e, "L=200,00"));  // the straight from the previous vertex
  // Within 5 m of the route's end: the name left of the arc start, no angle.
  DaneUstawieniaTrasy.PikKoncowy = 203;
  const auto e2 = Dxf([&] { EkranN.ElementTrasyWTabeli("W1", z, 0, 0, 1.3, 0); }, "koniec.dxf");
  ASSERT_TRUE(Tekst(e2, "W1"));
  EXPECT_NEAR(Tekst(e2, "W1")->Liczba(10), PikNaX(200) - 0.75, 1e-6);
  EXPECT_FALSE(Tekst(e2, "L g[g]="));
}

// A route with a superelevated curve: the band of the edges carries both cross-fall diagrams,
// the check of the route being what makes them valid.
TEST_F(ElementyTest, RouteWithRampsGivesTheCrossFallDiagrams) {
  // The first argument goes to WspY and the second to WspX. A radius of 0 marks an end vertex and
  // leaves the cross-fall of the curve at 0.
  auto zalom = [](double e, double n, float R) {
    TZalomDane z;
    z.WspY = e;
    z.WspX = n;
    z.R = R;
    z.KopiujNajazd = 1;
    z.SpadekLuk = R > 0 ? 5.0f : 0.0f;
    return z;
  };
  DaneUstawieniaTrasy.aL = DaneUstawieniaTrasy.aP = 3.5f;
  ZalomyDane = {zalom(0, 0, 0), zalom(1000, 0, 300), zalom(2000, -1000, 0)};
  DaneUstawieniaTrasy.LiczbaZalomow = 3;
  // The diagrams compared below are filled by this calculation. The curve needs a tangent of 300 *
  // tan(22.5°), about 124 m, and has 1000 m before it.
  OblTrasa.ObliczTrase();
  ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
  ASSERT_GE(WykresSpadkowL.size(), 2u);
  ASSERT_GE(WykresSpadkowP.size(), 2u);
  wlNiw.Poprawna = true;
  kGNiw.rTabSpadkiGTrasa = 1;
  kGNiw.SkalaSpadkow = 0.1f;
  auto tytuly = [&](const std::vector<EncjaDxf>& e) {
    std::vector<std::string> t;
    // The prefix stops before the letter that differs, so it catches both "KRAWĘDŹ ..." and
    // "KRAWĘDZIE".
    for (const auto* x : Teksty(e))
      if (x->Tekst(1).rfind("KRAWĘD", 0) == 0 || x->Tekst(1).rfind("Spadki", 0) == 0)
        t.push_back(x->Tekst(1));
    return t;
  };
  kGNiw.razemTabSpadkiGTrasa = 0;
  const auto dwa = Dxf([] { EkranN.RysujTabele(); }, "spadki2.dxf");
  EXPECT_EQ(tytuly(dwa), (std::vector<std::string>{"KRAWĘDŹ LEWA", "KRAWĘDŹ PRAWA"}));
  kGNiw.razemTabSpadkiGTrasa = 1;
  const auto razem = Dxf([] { EkranN.RysujTabele(); }, "spadki1.dxf");
  EXPECT_EQ(tytuly(razem), (std::vector<std::string>{"KRAWĘDZIE"}));
  // On screen the left diagram is red and the right one green, one segment per step.
  ekran.ClearCalls();
  EkranN.RysujTabele();
  size_t czerwone = 0, zielone = 0;
  for (const auto& k : ekran.CallsOf(plat::CallKind::LineTo)) {
    if (k.pen.color == 255) ++czerwone;
    if (k.pen.color == 0x008000) ++zielone;
  }
  // A diagram of n points is drawn as n - 1 segments. The equality also fails if anything else on
  // the canvas uses one of these two colours.
  EXPECT_EQ(czerwone, WykresSpadkowL.size() - 1);
  EXPECT_EQ(zielone, WykresSpadkowP.size() - 1);
  // A route whose check fails (a ramp before the route start) gives the message instead.
  DaneUstawieniaTrasy.PikPoczatkowy = 0;
  // The curve now has 60 m before it but needs a tangent of about 73 m, so its ramp cannot fit
  // after the start.
  ZalomyDane = {zalom(0, 0, 0), zalom(60, 0, 300), zalom(2000, -1000, 0)};
  OblTrasa.ObliczTrase();
  ASSERT_EQ(RampyPoprawne, 0);
  const auto zle = Dxf([] { EkranN.RysujTabele(); }, "spadki0.dxf");
  // The joint band is still switched on, so there is one band title, followed by the message.
  ASSERT_EQ(tytuly(zle).size(), 2u);
  EXPECT_EQ(tytuly(zle)[1].rfind("Spadki niepawidłowe", 0), 0u);
}

}  // namespace
