// Route vertices from DXF files: the polyline's straights and arcs (the arc becomes the tangent
// intersection with its radius), the vertex texts, the refusals, and the grid rows written.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <fstream>
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/route/trasa_dxf.h"
#include "tarvo2/route/trasa_tabela.h"

namespace tarvo2 {
namespace {

std::vector<std::string> Plik(const char* nazwa) {
  std::vector<std::string> l;
  std::ifstream f(std::string(DROGI_FIXTURES) + "/route/" + nazwa, std::ios::binary);
  EXPECT_TRUE(f.good()) << nazwa;
  std::string s;
  while (std::getline(f, s)) {
    if (!s.empty() && s.back() == '\r') s.pop_back();
    l.push_back(s);
  }
  return l;
}

const std::string kWarstwa = "TT__TrasaOpis";

TEST(TrasaDXF, FourPointPolylineGivesFourPlainRows) {
  const auto l = Plik("polilinia_4pkt.dxf");
  EXPECT_EQ(dxftrasa::LiczPolilinie(l, "OS"), 1);
  EXPECT_EQ(dxftrasa::LiczPolilinie(l, "os"), 1);
  EXPECT_EQ(dxftrasa::LiczPolilinie(l, "Os"), 0);
  const dxftrasa::TWynikDXF w = dxftrasa::CzytajPolilinie(l, "OS");
  ASSERT_TRUE(w.Ok) << w.Blad;
  ASSERT_EQ(w.Punkty.size(), 4u);
  EXPECT_DOUBLE_EQ(w.Punkty[2].X, 100);
  EXPECT_DOUBLE_EQ(w.Punkty[2].Y, 200);
  for (const auto& p : w.Punkty) EXPECT_EQ(p.R, 0.0);
  // one plain-case trace line per point, counting 1 to 4 with the list counts 0 to 3
  int n = 0;
  for (const auto& s : w.Slad)
    if (s.find(" ipxdf = ") != std::string::npos) {
      EXPECT_EQ(s.rfind(std::to_string(n + 1) + " ipxdf = " + std::to_string(n) + "   POLY (wa = OS", 0),
                0u)
          << s;
      ++n;
    }
  EXPECT_EQ(n, 4);

  plat::StringTable t(kKolumnyTrasy, kWierszeTrasy);
  txt::DecimalSeparatorGuard g(',');
  dxftrasa::WpiszDoTabeli(t, w.Punkty, false);
  EXPECT_EQ(t.Cells(0, 3), "*");
  EXPECT_EQ(t.Cells(2, 3), "200,00");  // X (northing) is the drawing's y
  EXPECT_EQ(t.Cells(3, 3), "100,00");  // Y (easting) its x
  EXPECT_EQ(t.Cells(4, 3), "0,00");
  EXPECT_EQ(t.Cells(1, 3), "");
  EXPECT_EQ(t.Cells(0, 5), "");
}

TEST(TrasaDXF, ArcBetweenStraightsBecomesTheTangentIntersectionWithItsRadius) {
  const double b = std::tan(22.5 * std::acos(-1.0) / 180.0);
  // radius from the chord (100,0)-(110,10) and the bulge, and the tangents y = 0 and x = 110
  const double c = std::hypot(10.0, 10.0);
  const double R = c * (1 + b * b) / (4 * std::fabs(b));
  EXPECT_NEAR(dxftrasa::PromienLuku(TOdcinek{100, 0, 110, 10}, b), R, 1e-6);
  EXPECT_NEAR(dxftrasa::PromienLuku(TOdcinek{110, 10, 100, 0}, -b), R, 1e-6);
  EXPECT_EQ(dxftrasa::PromienLuku(TOdcinek{0, 0, 10, 0}, 0.0001), 0.0);
  const dxftrasa::TWynikDXF w = dxftrasa::CzytajPolilinie(Plik("polilinia_luk.dxf"), kWarstwa);
  ASSERT_TRUE(w.Ok) << w.Blad;
  ASSERT_EQ(w.Punkty.size(), 3u);
  EXPECT_NEAR(w.Punkty[0].X, 0, 1e-9);
  EXPECT_NEAR(w.Punkty[1].X, 110, 1e-6);
  EXPECT_NEAR(w.Punkty[1].Y, 0, 1e-6);
  EXPECT_NEAR(w.Punkty[1].R, 10, 1e-4);
  EXPECT_NEAR(w.Punkty[1].R, R, 1e-6);
  EXPECT_NEAR(w.Punkty[2].X, 110, 1e-9);
  EXPECT_NEAR(w.Punkty[2].Y, 100, 1e-9);
  EXPECT_EQ(w.Punkty[2].R, 0.0);
}

TEST(TrasaDXF, TinyBulgeLeavesAPlainVertexAndAnArcAtTheStartKeepsItsEnds) {
  dxftrasa::TWynikDXF w = dxftrasa::CzytajPolilinie(Plik("polilinia_maly_luk.dxf"), kWarstwa);
  ASSERT_TRUE(w.Ok);
  ASSERT_EQ(w.Punkty.size(), 4u);
  EXPECT_EQ(w.Punkty[2].R, 0.0);
  EXPECT_DOUBLE_EQ(w.Punkty[2].X, 200);
  w = dxftrasa::CzytajPolilinie(Plik("polilinia_luk_na_poczatku.dxf"), kWarstwa);
  ASSERT_TRUE(w.Ok);
  ASSERT_EQ(w.Punkty.size(), 3u);
  EXPECT_DOUBLE_EQ(w.Punkty[0].X, 100);
  EXPECT_DOUBLE_EQ(w.Punkty[1].X, 110);
  EXPECT_DOUBLE_EQ(w.Punkty[1].Y, 10);
  EXPECT_EQ(w.Punkty[1].R, 0.0);
  EXPECT_DOUBLE_EQ(w.Punkty[2].Y, 100);
}

TEST(TrasaDXF, BadGroupCodeFailsWithoutPoints) {
  const dxftrasa::TWynikDXF w = dxftrasa::CzytajPolilinie(Plik("polilinia_zly_kod.dxf"), kWarstwa);
  EXPECT_FALSE(w.Ok);
  EXPECT_FALSE(w.Blad.empty());
  EXPECT_FALSE(dxftrasa::CzytajPolilinie({"0", "SECTION"}, kWarstwa).Ok);
}

// A drawing cut short before its ENTITIES section ends (after a whole entity) is refused with its
// last line: the vertices after the cut are missing. A section ended by EOF alone is whole.
TEST(TrasaDXF, DrawingCutShortBeforeTheSectionsEndIsRefused) {
  for (const char* nazwa : {"polilinia_4pkt.dxf", "zalomy.dxf"}) {
    auto l = Plik(nazwa);
    const bool opisy = std::string(nazwa) == "zalomy.dxf";
    auto czytaj = [&](const std::vector<std::string>& linie) {
      return opisy ? dxftrasa::CzytajZalomy(linie) : dxftrasa::CzytajPolilinie(linie, "OS");
    };
    ASSERT_TRUE(czytaj(l).Ok) << nazwa;
    // the file up to its section's end
    size_t k = 0;
    while (k < l.size() && l[k] != "ENTITIES") ++k;
    while (k + 1 < l.size() && !(txt::Trim(l[k]) == "0" && l[k + 1] == "ENDSEC")) ++k;
    ASSERT_LT(k + 1, l.size()) << nazwa;
    std::vector<std::string> urwany(l.begin(), l.begin() + static_cast<long>(k));
    for (const bool kod : {false, true}) {
      if (kod) urwany.push_back("  0");
      const dxftrasa::TWynikDXF w = czytaj(urwany);
      EXPECT_FALSE(w.Ok) << nazwa;
      EXPECT_EQ(w.Blad, "Linia " + std::to_string(urwany.size()) +
                            ": plik kończy się przed końcem sekcji ENTITIES (plik niekompletny).")
          << nazwa;
    }
    urwany.back() = "0";
    urwany.push_back("EOF");
    EXPECT_TRUE(czytaj(urwany).Ok) << nazwa;
  }
}

// A coordinate or bulge that is no number, or none the data files hold, refuses the import with
// its line and text (before, it was taken as 0 and put a vertex at the origin); the route stays.
TEST(TrasaDXF, ACoordinateThatIsNoNumberIsRefusedWithItsLine) {
  for (const char* nazwa : {"polilinia_4pkt.dxf", "zalomy.dxf"}) {
    const bool opisy = std::string(nazwa) == "zalomy.dxf";
    auto czytaj = [&](const std::vector<std::string>& linie) {
      return opisy ? dxftrasa::CzytajZalomy(linie) : dxftrasa::CzytajPolilinie(linie, "OS");
    };
    for (const char* kod : {"10", "20"})
      for (const char* zla : {"abc", "NaN", "INF", "1E309", "2e8", "12,5,1"}) {
        auto l = Plik(nazwa);
        size_t k = 0;
        while (k < l.size() && l[k] != "ENTITIES") ++k;
        // the code lines after it, two lines apart
        for (++k; k + 1 < l.size() && txt::Trim(l[k]) != kod;) k += 2;
        ASSERT_LT(k + 1, l.size()) << nazwa;
        l[k + 1] = zla;
        const dxftrasa::TWynikDXF w = czytaj(l);
        EXPECT_FALSE(w.Ok) << nazwa << " " << zla;
        EXPECT_EQ(w.Blad, "Błędna liczba w linii " + std::to_string(k + 2) + ": " + zla) << nazwa;
      }
  }
}

// A vertex the route table and the project file cannot hold refuses the import before it replaces
// the route: a radius in a vertex text beyond 1E8 with its line, and a radius the drawing gives
// only through a bulge (a nearly straight arc 50 km long) with its vertex.
TEST(TrasaDXF, AVertexOrRadiusBeyondWhatTheProjectHoldsIsRefused) {
  for (const char* r : {"1E300", "-1E300", "100000001"}) {
    auto l = Plik("zalomy.dxf");
    size_t k = 0;
    while (k < l.size() && l[k] != "z0012 R=350") ++k;
    ASSERT_LT(k, l.size());
    l[k] = std::string("z0012 R=") + r;
    const dxftrasa::TWynikDXF w = dxftrasa::CzytajZalomy(l);
    EXPECT_FALSE(w.Ok) << r;
    EXPECT_EQ(w.Blad, "Błędna liczba w linii " + std::to_string(k + 1) + ": z0012 R=" + r) << r;
  }
  const auto polilinia = [](const char* wybrzuszenie) {
    return std::vector<std::string>{"0", "SECTION", "2", "ENTITIES", "0", "LWPOLYLINE", "8", "OS",
                                    "10", "7500000", "20", "5800000", "42", wybrzuszenie,
                                    "10", "7550000", "20", "5800000", "0", "ENDSEC", "0", "EOF"};
  };
  // R = c (1 + b^2) / (4 b): 1.136E8 for b = 0.00011, 5.68E7 for b = 0.00022
  dxftrasa::TWynikDXF w = dxftrasa::CzytajPolilinie(polilinia("0.00011"), "OS");
  EXPECT_FALSE(w.Ok);
  EXPECT_EQ(w.Blad.rfind("załom 2: współrzędna lub promień 113636", 0), 0u) << w.Blad;
  EXPECT_NE(w.Blad.find("poza zakresem tabeli trasy (największa wartość 100000000)."), std::string::npos) << w.Blad;
  w = dxftrasa::CzytajPolilinie(polilinia("0.00022"), "OS");
  ASSERT_TRUE(w.Ok) << w.Blad;
  ASSERT_EQ(w.Punkty.size(), 2u);
  EXPECT_NEAR(w.Punkty[1].R, 50000 * (1 + 0.00022 * 0.00022) / (4 * 0.00022), 1e-2);
}

TEST(TrasaDXF, VertexTextsGiveTheirRowsAndRadii) {
  const dxftrasa::TWynikDXF w = dxftrasa::CzytajZalomy(Plik("zalomy.dxf"));
  ASSERT_TRUE(w.Ok) << w.Blad;
  ASSERT_EQ(w.Punkty.size(), 12u);
  EXPECT_DOUBLE_EQ(w.Punkty[0].X, 10.5);
  EXPECT_DOUBLE_EQ(w.Punkty[0].Y, 20.25);
  EXPECT_EQ(w.Punkty[0].R, 0.0);
  EXPECT_DOUBLE_EQ(w.Punkty[11].X, 5012345.6789);
  EXPECT_DOUBLE_EQ(w.Punkty[11].R, 350);
  EXPECT_EQ(w.Punkty[5].X, -99999.0);  // a row no text named
  plat::StringTable t(kKolumnyTrasy, kWierszeTrasy);
  txt::DecimalSeparatorGuard g(',');
  dxftrasa::WpiszDoTabeli(t, w.Punkty, true);
  EXPECT_EQ(t.Cells(3, 12), "5012345,679");
  EXPECT_EQ(t.Cells(4, 12), "350,00");
  EXPECT_EQ(t.Cells(0, 6), "");
  dxftrasa::WpiszDoTabeli(t, w.Punkty, false);
  EXPECT_EQ(t.Cells(3, 12), "5012345,68");
}

TEST(TrasaDXF, AVertexTextAboveTheTableIsRefused) {
  const dxftrasa::TWynikDXF w = dxftrasa::CzytajZalomy(Plik("zalomy_201.dxf"));
  EXPECT_FALSE(w.Ok);
  EXPECT_NE(w.Blad.find("200"), std::string::npos);
}

// Points read from a drawing with two in a row at one place (each coordinate within 0.011 m)
// are refused before they replace the route: the row of the second is named; rows without a
// point between them do not part them; 2 cm apart they are two vertices.
TEST(TrasaDXF, TwoPointsInARowAtOnePlaceAreFound) {
  const double e = 7500000.0, n = 5800000.0;
  const auto p = [](double x, double y) {
    dxftrasa::TPunktDXF z;
    z.X = x;
    z.Y = y;
    return z;
  };
  const dxftrasa::TPunktDXF brak;
  const struct {
    const char* nazwa;
    std::vector<dxftrasa::TPunktDXF> punkty;
    int32_t wiersz;
  } przypadki[] = {
      {"ten sam", {p(e, n), p(e + 300, n), p(e + 300, n), p(e + 300, n + 400)}, 3},
      {"w tolerancji", {p(e, n), p(e + 300, n), p(e + 300.01, n - 0.005)}, 3},
      {"pierwsze dwa", {p(e, n), p(e - 0.004, n + 0.007), p(e + 300, n)}, 2},
      {"przez pusty wiersz", {p(e, n), brak, p(e, n + 0.002), p(e + 300, n)}, 3},
      {"2 cm", {p(e, n), p(e + 0.02, n), p(e + 300, n + 400)}, 0},
      {"puste wiersze", {brak, brak, p(e, n), p(e + 300, n)}, 0},
  };
  for (const auto& c : przypadki)
    EXPECT_EQ(dxftrasa::WierszWPunkciePoprzedniego(c.punkty), c.wiersz) << c.nazwa;
}

}  // namespace
}  // namespace tarvo2
