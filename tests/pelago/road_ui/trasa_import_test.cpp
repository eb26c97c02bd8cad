// Route vertices from DXF texts and from one lightweight polyline.
#include "pelago/road/trasa_import.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "pelago/core/zmienne_prog.h"
#include "pelago/road/trasa_tabela.h"

namespace pelago {
namespace {

struct Wierzcholek {
  double x, y, b;
};

std::string Para(int kod, const std::string& w) { return std::to_string(kod) + "\n" + w + "\n"; }
std::string L(double v) {
  char b[64];
  std::snprintf(b, sizeof b, "%.10f", v);
  return b;
}

std::string Polilinia(const std::string& warstwa, const std::vector<Wierzcholek>& w) {
  std::string s = Para(0, "LWPOLYLINE") + Para(100, "AcDbEntity") + Para(8, warstwa) +
                  Para(100, "AcDbPolyline") + Para(90, std::to_string(w.size())) + Para(70, "0");
  for (const Wierzcholek& p : w) {
    s += Para(10, L(p.x)) + Para(20, L(p.y));
    if (p.b != 0.0) s += Para(42, L(p.b));
  }
  return s;
}

std::string Tekst(const std::string& t, double x, double y) {
  return Para(0, "TEXT") + Para(100, "AcDbEntity") + Para(8, "0") + Para(100, "AcDbText") +
         Para(10, L(x)) + Para(20, L(y)) + Para(30, "0.0") + Para(40, "2.5") + Para(1, t) +
         Para(100, "AcDbText");
}

std::string Plik(const std::string& encje) {
  return Para(0, "SECTION") + Para(2, "ENTITIES") + encje + Para(0, "ENDSEC") + Para(0, "EOF");
}

class ImportDXF : public ::testing::Test {
 protected:
  void SetUp() override { ZmienneProg.NowyModel(); }
};

TEST_F(ImportDXF, RadiusFromBulge) {
  const double c = 10.0;
  EXPECT_NEAR(PromienZWybrzuszenia({0, 0, c, 0}, 1.0), 5.0, 1e-9);
  EXPECT_NEAR(PromienZWybrzuszenia({0, 0, c, 0}, -1.0), 5.0, 1e-9);
  EXPECT_EQ(PromienZWybrzuszenia({0, 0, c, 0}, 0.00005), 0.0);
  for (double b : {0.1, -0.35, 0.7, 2.0}) {
    const double r = c * (1 + b * b) / (4 * std::fabs(b));
    EXPECT_NEAR(PromienZWybrzuszenia({3, 4, 3 + 6, 4 + 8}, b), r, 1e-7) << b;
  }
}

TEST_F(ImportDXF, StraightArcStraightBecomesTheTangentPolygon) {
  // a left turn of 60 degrees on an arc of radius 50 starting at (100, 0)
  const double R = 50.0, th = M_PI / 3.0;
  const double x2 = 100.0 + R * std::sin(th), y2 = R * (1.0 - std::cos(th));
  const double x3 = x2 + 80.0 * std::cos(th), y3 = y2 + 80.0 * std::sin(th);
  const std::string d = Plik(Polilinia("TT__TrasaOpis", {{0, 0, 0},
                                                         {100, 0, std::tan(th / 4.0)},
                                                         {x2, y2, 0},
                                                         {x3, y3, 0}}));
  EXPECT_EQ(LiczPolilinie(d, "TT__TrasaOpis"), 1);
  EXPECT_EQ(LiczPolilinie(d, "tt__trasaopis"), 0);  // the layer's case matters
  const TWynikImportuDXF w = WczytajPolilinieDXF(d, "TT__TrasaOpis");
  ASSERT_TRUE(w.Ok) << w.Komunikat;
  ASSERT_EQ(w.Punkty.size(), 3u);
  // the tangents meet R tan(th / 2) beyond the arc's start
  EXPECT_NEAR(w.Punkty[1].X, 100.0 + R * std::tan(th / 2.0), 1e-6);
  EXPECT_NEAR(w.Punkty[1].Y, 0.0, 1e-6);
  EXPECT_NEAR(w.Punkty[1].R, R, 1e-6);
  EXPECT_EQ(w.Punkty[1].Opis, " Wsp obliczone z przecięcia");
  EXPECT_NEAR(w.Punkty[2].X, x3, 1e-6);
  EXPECT_EQ(w.Punkty[0].R, 0.0);

  plat::StringTable sg(kKolumnyTrasy, kWierszeTrasy);
  sg.SetCells(2, 9, "stale");
  WpiszPunktyDoTabeli(sg, w.Punkty, true);
  EXPECT_EQ(sg.Cells(0, 2), "*");
  EXPECT_EQ(sg.Cells(2, 2), "0,000");       // X column: the northing
  EXPECT_EQ(sg.Cells(3, 2), "128,868");     // Y column: the easting
  EXPECT_EQ(sg.Cells(4, 2), "50,00");
  EXPECT_EQ(sg.Cells(2, 9), "");
  EXPECT_EQ(w.Log.back().substr(0, 17), " i = 2 Pdxf X= 94");
}

TEST_F(ImportDXF, PolylineEndingWithAnArcAndOneOpeningWithIt) {
  const std::string konczy =
      Plik(Polilinia("T", {{0, 0, 0}, {100, 0, 1.0}, {100, 20, 0}}));
  TWynikImportuDXF w = WczytajPolilinieDXF(konczy, "T");
  ASSERT_TRUE(w.Ok);
  ASSERT_EQ(w.Punkty.size(), 3u);
  EXPECT_EQ(w.Punkty[1].R, 0.0);
  EXPECT_NEAR(w.Punkty[2].R, 10.0, 1e-9);

  // an arc from the first point: both its ends stay plain points, and the log says so
  const std::string otwiera =
      Plik(Polilinia("T", {{0, 0, 1.0}, {0, 20, 0}, {50, 20, 0}}));
  w = WczytajPolilinieDXF(otwiera, "T");
  ASSERT_TRUE(w.Ok);
  ASSERT_EQ(w.Punkty.size(), 3u);
  for (const PunktPdxf& p : w.Punkty) EXPECT_EQ(p.R, 0.0);
  bool zapisano = false;
  for (const std::string& l : w.Log) zapisano |= l.find("Łuk na początku") != std::string::npos;
  EXPECT_TRUE(zapisano);
}

TEST_F(ImportDXF, TinyBulgeCountsAsStraight) {
  const std::string d = Plik(Polilinia("T", {{0, 0, 0}, {10, 0, 0.00005}, {20, 1, 0}}));
  const TWynikImportuDXF w = WczytajPolilinieDXF(d, "T");
  ASSERT_TRUE(w.Ok);
  ASSERT_EQ(w.Punkty.size(), 3u);
  for (const PunktPdxf& p : w.Punkty) EXPECT_EQ(p.R, 0.0);
}

// A coordinate beyond the data files' limit is refused like a text, at once: a damaged drawing's
// 4e52 after an arc once held the import in the shift of the tangents' crossing for ever.
TEST_F(ImportDXF, CoordinatesBeyondTheDataLimitAreRefused) {
  for (double v : {1.5e8, -4.4e52}) {
    const std::string d = Plik(Polilinia("T", {{0, 0, 0}, {100, 0, 0.41421356}, {v, 10, 0}, {10, 100, 0}}));
    const TWynikImportuDXF w = WczytajPolilinieDXF(d, "T");
    EXPECT_FALSE(w.Ok) << v;
    EXPECT_EQ(w.Komunikat.rfind("Błędna liczba w linii ", 0), 0u) << w.Komunikat;
    EXPECT_TRUE(w.Punkty.empty());
  }
  const std::string d = Plik(Polilinia("T", {{0, 0, 0}, {1e8, 0, 0}, {20, 1, 0}}));
  EXPECT_TRUE(WczytajPolilinieDXF(d, "T").Ok);  // the limit itself is a coordinate
}

TEST_F(ImportDXF, TooLongPolylineIsRefused) {
  std::vector<Wierzcholek> v;
  for (int i = 0; i < 201; ++i) v.push_back({i * 10.0, (i % 2) * 3.0, 0});
  const TWynikImportuDXF w = WczytajPolilinieDXF(Plik(Polilinia("T", v)), "T");
  EXPECT_FALSE(w.Ok);
  EXPECT_EQ(w.Komunikat, "Tabela trasy ma tylko 200 wierszy.");
  EXPECT_TRUE(w.Punkty.empty());
}

// A polyline with two vertices in a row at one place (within 0.011 m each way, as a drawing
// often repeats a vertex) is refused whole with the table's message; 2 cm apart it is read.
TEST_F(ImportDXF, PolylineWithTwoVerticesAtOnePlaceIsRefused) {
  const double e = 7500000.0, n = 5800000.0;
  const struct {
    double x, y;
    bool odmowa;
  } przypadki[] = {{e + 300, n, true}, {e + 300.005, n - 0.008, true}, {e + 300.02, n, false}};
  for (const auto& p : przypadki) {
    const std::string d =
        Plik(Polilinia("T", {{e, n, 0}, {e + 300, n, 0}, {p.x, p.y, 0}, {e + 300, n + 400, 0}}));
    const TWynikImportuDXF w = WczytajPolilinieDXF(d, "T");
    if (!p.odmowa) {
      EXPECT_TRUE(w.Ok) << w.Komunikat;
      EXPECT_EQ(w.Punkty.size(), 4u);
    } else {
      EXPECT_FALSE(w.Ok);
      EXPECT_EQ(w.Komunikat, "Dwa kolejne załomy w tym samym punkcie, pozycja 3!");
      EXPECT_TRUE(w.Punkty.empty());
    }
  }
}

TEST_F(ImportDXF, VertexLabels) {
  const std::string d = Plik(Tekst("Z001", 5.0, 12.3456) + Tekst("z003 R=250,5", 7.0, 8.0) +
                             Tekst("Z0", 1.0, 1.0) + Tekst("ABC", 2.0, 2.0) +
                             Tekst("Z2R=40", 3.0, 4.0));
  const TWynikImportuDXF w = WczytajOpisyDXF(d, "t.dxf");
  ASSERT_TRUE(w.Ok) << w.Komunikat;
  ASSERT_EQ(w.Punkty.size(), 3u);
  EXPECT_DOUBLE_EQ(w.Punkty[0].X, 5.0);
  EXPECT_DOUBLE_EQ(w.Punkty[2].R, 250.5);
  // "Z2R=40": characters 2 to 5 are no number, so the label is dropped and row 2 stays empty
  EXPECT_LT(w.Punkty[1].R, 0.0);
  plat::StringTable sg(kKolumnyTrasy, kWierszeTrasy);
  WpiszPunktyDoTabeli(sg, w.Punkty, true);
  EXPECT_EQ(sg.Cells(2, 1), "12,346");
  EXPECT_EQ(sg.Cells(3, 1), "5,000");
  WpiszPunktyDoTabeli(sg, w.Punkty, false);
  EXPECT_EQ(sg.Cells(2, 1), "12,35");
  EXPECT_EQ(sg.Cells(4, 3), "250,50");
  EXPECT_EQ(sg.Cells(0, 2), "");
}

// A drawing cut short before its section's end (after a whole entity, or on a code without its
// value) is refused with the line where it ends: the vertices and labels after the cut are missing,
// and the route table stays as it was. A section closed by EOF alone is whole.
TEST_F(ImportDXF, DrawingCutShortBeforeTheSectionsEndIsRefused) {
  const std::string pol = Polilinia("T", {{0, 0, 0}, {100, 0, 0}, {100, 80, 0}});
  const std::string opisy = Tekst("Z1", 1, 1) + Tekst("Z2", 2, 2);
  const std::string poczatek = Para(0, "SECTION") + Para(2, "ENTITIES");
  const auto linie = [](const std::string& d) { return std::to_string(std::count(d.begin(), d.end(), '\n')); };
  for (const std::string& koniec : {std::string(), std::string("0\n")}) {
    const std::string p = poczatek + pol + koniec;
    const TWynikImportuDXF w = WczytajPolilinieDXF(p, "T");
    EXPECT_FALSE(w.Ok);
    EXPECT_EQ(w.Komunikat, "Linia " + linie(p) + ": plik kończy się przed końcem sekcji ENTITIES (plik niekompletny).");
    EXPECT_TRUE(w.Punkty.empty());
    const std::string o = poczatek + opisy + koniec;
    const TWynikImportuDXF t = WczytajOpisyDXF(o, "t.dxf");
    EXPECT_FALSE(t.Ok);
    EXPECT_EQ(t.Komunikat, "Plik t.dxf, linia " + linie(o) + ": plik kończy się przed końcem sekcji ENTITIES (plik niekompletny).");
    EXPECT_TRUE(t.Punkty.empty());
  }
  EXPECT_TRUE(WczytajPolilinieDXF(poczatek + pol + Para(0, "EOF"), "T").Ok);
  const TWynikImportuDXF t = WczytajOpisyDXF(poczatek + opisy + Para(0, "EOF"), "t.dxf");
  EXPECT_TRUE(t.Ok) << t.Komunikat;
  EXPECT_EQ(t.Punkty.size(), 2u);
}

// A label numbered past the table's rows refuses the import with its line, also one whose number
// has an exponent ("Z5E78", no integer holds it); one below 1 is dropped as any label below 1.
TEST_F(ImportDXF, LabelBeyondTheTableIsRefused) {
  for (const char* opis : {"Z9999", "Z5E78", "z1E10", "Z201", "Z3E2"}) {
    const std::string d = Plik(Tekst("Z1", 1, 1) + Tekst(opis, 2, 2));
    // the line of the label's text: the value after the second "\n1\n"
    size_t p = d.find("\n1\nZ1\n");
    p = d.find("\n1\n", p + 4);
    const size_t linia = static_cast<size_t>(std::count(d.begin(), d.begin() + static_cast<long>(p) + 3, '\n')) + 1;
    const TWynikImportuDXF w = WczytajOpisyDXF(d, "t.dxf");
    EXPECT_FALSE(w.Ok) << opis;
    EXPECT_EQ(w.Komunikat, "Tabela trasy ma tylko 200 wierszy. Opis wierzchołka w linii " + std::to_string(linia) +
                               ": " + opis)
        << opis;
    EXPECT_TRUE(w.Punkty.empty()) << opis;
  }
  for (const char* opis : {"Z-5E78", "Z-1", "Z0,5", "Z200", "Z2E2"}) {
    const TWynikImportuDXF w = WczytajOpisyDXF(Plik(Tekst("Z1", 1, 1) + Tekst(opis, 2, 2)), "t.dxf");
    EXPECT_TRUE(w.Ok) << opis << ": " << w.Komunikat;
    EXPECT_EQ(w.Punkty.size(), std::string(opis) == "Z200" || std::string(opis) == "Z2E2" ? 200u : 1u) << opis;
  }
}

}  // namespace
}  // namespace pelago
