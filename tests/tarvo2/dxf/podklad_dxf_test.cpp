// The DXF underlay map: layer listing, preview counts and listing lines, import with repeats,
// bulged segments against an independent circle, polyline closing, filters, and files that are
// missing, truncated or malformed (the underlay stays as it was).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>

#include "common/text/cp1250.h"
#include "common/text/numbers.h"
#include "tarvo2/core/projekt_dodatki_stan.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/dxf/podklad_dxf.h"
#include "tests/support/pliki_obce.h"

namespace tarvo2 {
namespace {

namespace fs = std::filesystem;

const std::string kMapa = std::string(DROGI_FIXTURES) + "/dxf/podklad_mapa.dxf";
constexpr double kPi = 3.14159265358979;

std::string Para(int kod, const std::string& v) {
  std::string k = std::to_string(kod);
  return std::string(3 - std::min<size_t>(3, k.size()), ' ') + k + "\r\n" + v + "\r\n";
}

class Podklad : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyProjekt();
    katalog = fs::temp_directory_path() /
              ("podklad_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(katalog);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(katalog, ec);
  }
  // A file of the given entity text inside an ENTITIES section.
  std::string Plik(const std::string& encje, bool sekcja = true, const std::string& nazwa = "m.dxf") {
    const fs::path p = katalog / nazwa;
    std::ofstream f(p, std::ios::binary);
    if (sekcja) f << Para(0, "SECTION") << Para(2, "ENTITIES");
    f << encje;
    if (sekcja) f << Para(0, "ENDSEC") << Para(0, "EOF");
    return p.string();
  }
  static std::string Linia(const std::string& warstwa, double x1, double y1, double x2, double y2) {
    auto n = [](double v) { return txt::FormatFloat("0.0##", v); };
    return Para(0, "LINE") + Para(100, "AcDbEntity") + Para(8, txt::Utf8ToCp1250(warstwa)) + Para(10, n(x1)) +
           Para(20, n(y1)) + Para(11, n(x2)) + Para(21, n(y2));
  }
  fs::path katalog;
};

TEST_F(Podklad, LayerListingNamesEachLayerOnceInOrderOfUse) {
  const TWynikCzytaniaPodkladu w = CzytajWarstwyDXF(kMapa);
  ASSERT_TRUE(w.Ok) << w.Przyczyna;
  EXPECT_EQ(w.Lista, (std::vector<std::string>{"MAPA_budynki", "MAPA_drogi", "INNE", "MAPA_rowy"}));
}

TEST_F(Podklad, PreviewCountsAndListsOnlyTheMatchingLayersWithoutStoring) {
  const TWynikCzytaniaPodkladu w = CzytajMapeDXF(kMapa, "map", nullptr, true);
  ASSERT_TRUE(w.Ok) << w.Przyczyna;
  EXPECT_EQ(w.Liczniki.Linie, 4);
  EXPECT_EQ(w.Liczniki.Luki, 1);
  EXPECT_EQ(w.Liczniki.LWPolilinie, 2);
  EXPECT_EQ(w.Liczniki.SegmentyLWPolilinii, 4);  // the closed one's closing side too
  EXPECT_EQ(w.Liczniki.Polilinie, 1);
  EXPECT_EQ(w.Liczniki.SegmentyPolilinii, 3);
  EXPECT_TRUE(LiniePodkladu.empty());
  // geodetic listing: X shows the DXF y value
  EXPECT_EQ(w.Lista[0], "LINIA (MAPA_budynki) X1= 0,000 Y1= 0,000 X2= 0,000 Y2= 10,000");
  EXPECT_EQ(w.Lista[4], "ŁUK   (MAPA_drogi) X= 60,000 Y= 50,000 R= 5,000 Ap= 6,109 Ak= 0,175");
  EXPECT_EQ(w.Lista[5], "POLYARC (MAPA_rowy parm = 1,000) X1= 0,000 Y1= 0,000 X2= 0,000 Y2= 2,000");
  EXPECT_EQ(w.Lista[8], "POLY (MAPA_rowy) X1= 30,000 Y1= 30,000 X2= 20,000 Y2= 20,000");
  EXPECT_EQ(w.Lista[9], "1.  POLY (MAPA_rowy) X1= 0,000 Y1= 0,000 X2= 40,000 Y2= 40,000");
  EXPECT_EQ(w.Lista.back(), "3.  POLY (MAPA_rowy) X1= 40,000 Y1= 50,000 X2= 50,000 Y2= 50,000");
  const auto s = PodsumowaniePodgladu(w.Liczniki);
  ASSERT_EQ(s.size(), 7u);
  EXPECT_EQ(s[1], "Odnaleziono obiekty (spełniające kryteria warstwy):");
  EXPECT_EQ(s[2], "Linii  ....................... 4 szt. ");
  EXPECT_EQ(s[4], "PoliLinie .................... 2 szt. (segmentów 4 szt.)");
  EXPECT_EQ(s[5], "PoliLinie (2D i3D)............ 1 szt. (segmentów 3 szt.)");
}

TEST_F(Podklad, ImportStoresLinesArcsAndGreyLayersAndASecondImportAddsNothing) {
  DaneUstawieniaTrasy.PrzesuniecieX = 10.0;
  DaneUstawieniaTrasy.PrzesuniecieY = 20.0;
  ASSERT_TRUE(WczytajPodkladDXF(kMapa, "MAP", false).Ok);
  // 4 lines, the closed LWPOLYLINE's two sides and closing side, the open POLYLINE's two sides
  EXPECT_EQ(LiniePodkladu.size(), 9u);
  EXPECT_EQ(LukiPodkladu.size(), 2u);
  ASSERT_EQ(WarstwyPodkladu.size(), 3u);
  EXPECT_EQ(WarstwyPodkladu[0].Nazwa, "MAPA_budynki");
  EXPECT_EQ(WarstwyPodkladu[2].Nazwa, "MAPA_rowy");
  for (const auto& l : WarstwyPodkladu) {
    EXPECT_EQ(l.Kolor, 0x808080);
    EXPECT_TRUE(l.Widoczna);
  }
  // coordinates less the route offsets
  EXPECT_DOUBLE_EQ(LiniePodkladu[0].x1, -10.0);
  EXPECT_DOUBLE_EQ(LiniePodkladu[0].y1, -20.0);
  EXPECT_DOUBLE_EQ(LiniePodkladu[0].x2, 0.0);
  // the ARC from 350 to 10 degrees keeps its start above its end
  EXPECT_NEAR(LukiPodkladu[0].KatPoczatku, 6.109, 0.001);
  EXPECT_NEAR(LukiPodkladu[0].KatKonca, 0.175, 0.001);
  EXPECT_EQ(LukiPodkladu[0].Warstwa, 1);
  ASSERT_TRUE(WczytajPodkladDXF(kMapa, "MAP", false).Ok);
  EXPECT_EQ(LiniePodkladu.size(), 9u);
  EXPECT_EQ(LukiPodkladu.size(), 2u);
  EXPECT_EQ(WarstwyPodkladu.size(), 3u);
}

// Circle through three points, solved independently.
void Okrag(double x1, double y1, double x2, double y2, double x3, double y3, double& cx, double& cy,
           double& r) {
  const double d = 2 * (x1 * (y2 - y3) + x2 * (y3 - y1) + x3 * (y1 - y2));
  const double a1 = x1 * x1 + y1 * y1, a2 = x2 * x2 + y2 * y2, a3 = x3 * x3 + y3 * y3;
  cx = (a1 * (y2 - y3) + a2 * (y3 - y1) + a3 * (y1 - y2)) / d;
  cy = (a1 * (x3 - x2) + a2 * (x1 - x3) + a3 * (x2 - x1)) / d;
  r = std::hypot(x1 - cx, y1 - cy);
}

TEST_F(Podklad, BulgedSegmentsBecomeTheArcThroughTheChordAndTheBulgePoint) {
  struct Przypadek {
    double b, pocz, kon;
  };
  for (const Przypadek& p : {Przypadek{1.0, kPi, 2 * kPi}, Przypadek{-1.0, 2 * kPi, 3 * kPi}}) {
    TImportPodkladu im({}, {}, {}, 0, 0);
    const TWynikWpisu w = im.DodajLukZWybrzuszenia(0, 0, 2, 0, 0, p.b);
    EXPECT_EQ(w.Ok, 1);
    ASSERT_EQ(im.Luki.size(), 1u);
    // the DXF bulge point: b * c / 2 from the chord's middle, right of P1->P2 for b > 0
    const double c = 2.0;
    const double mx = 1.0, my = -p.b * c / 2;
    double cx, cy, r;
    Okrag(0, 0, mx, my, 2, 0, cx, cy, r);
    const LukPodkladu& l = im.Luki[0];
    EXPECT_NEAR(l.x, cx, 1e-6);
    EXPECT_NEAR(l.y, cy, 1e-6);
    EXPECT_NEAR(l.R, r, 1e-6);
    EXPECT_NEAR(l.KatPoczatku, p.pocz, 1e-6) << p.b;
    EXPECT_NEAR(l.KatKonca, p.kon, 1e-6) << p.b;
    // the bulge point lies on the stored arc, between its angles
    double a = std::atan2(my - l.y, mx - l.x);
    while (a < l.KatPoczatku) a += 2 * kPi;
    EXPECT_LT(a, l.KatKonca);
  }
}

TEST_F(Podklad, TinyBulgeIsAStraightSegmentAndAZeroLengthBulgedSegmentStoresNothing) {
  TImportPodkladu im({}, {}, {}, 0, 0);
  EXPECT_EQ(im.DodajLukZWybrzuszenia(0, 0, 5, 0, 0, 0.00005).Ok, 1);
  EXPECT_EQ(im.Linie.size(), 1u);
  EXPECT_TRUE(im.Luki.empty());
  EXPECT_EQ(im.DodajLukZWybrzuszenia(3, 3, 3, 3, 0, 0.5).Ok, 0);
  EXPECT_EQ(im.Linie.size(), 1u);
  EXPECT_TRUE(im.Luki.empty());
}

TEST_F(Podklad, RepeatsAreFoundWithinTheSinglePrecisionHundredthBothWays) {
  struct Przypadek {
    double x1, y1, x2, y2;
    bool powtorka;
  };
  const Przypadek przypadki[] = {
      {10.005, 0, 0, 0.009, true},    // reversed, all differences below 0.01
      {0.009, -0.009, 10.009, 0.0, true},
      {10.02, 0, 0, 0, false},
      {0.0, 0.0, 10.0, 0.0101, false},
      {0.01, 0.0, 10.0, 0.0, false},  // exactly 0.01: not below the tolerance
  };
  for (const Przypadek& p : przypadki) {
    TImportPodkladu im({}, {}, {}, 0, 0);
    ASSERT_EQ(im.DodajLinieMapy(0, 0, 10, 0, 0).Ok, 1);
    const TWynikWpisu w = im.DodajLinieMapy(p.x1, p.y1, p.x2, p.y2, 0);
    EXPECT_EQ(w.Ok == 0, p.powtorka) << p.x1 << " " << p.y2;
    EXPECT_EQ(w.Komunikat, p.powtorka ? "Powtórka" : "");
  }
  // arcs repeat by centre and radius alone, also with no lines stored
  TImportPodkladu im({}, {}, {}, 0, 0);
  EXPECT_EQ(im.DodajLukMapy(5, 5, 3, 0, 1, 0).Ok, 1);
  EXPECT_EQ(im.DodajLukMapy(5.005, 5, 3.005, 2, 3, 0).Ok, 0);
  EXPECT_EQ(im.DodajLukMapy(5.02, 5, 3, 2, 3, 0).Ok, 1);
}

TEST_F(Podklad, RepeatIndexFindsExactlyTheRepeatsOfAFullComparison) {
  std::mt19937 g(7);
  std::uniform_int_distribution<int> k(0, 40);
  std::uniform_real_distribution<double> drg(-0.015, 0.015);
  TImportPodkladu im({LiniaPodkladu{1.0, 1.0, 2.0, 2.0, 0}}, {}, {}, 0, 0);
  std::vector<LiniaPodkladu> wzor{{1.0, 1.0, 2.0, 2.0, 0}};
  const double t = static_cast<double>(0.01f);
  auto blisko = [&](double a, double b) { return std::fabs(a - b) < t; };
  for (int n = 0; n < 3000; ++n) {
    // points on a coarse lattice with small jitter: many near repeats
    double x1 = k(g) * 0.05 + drg(g), y1 = k(g) * 0.05 + drg(g);
    double x2 = k(g) * 0.05 + drg(g), y2 = k(g) * 0.05 + drg(g);
    if (n % 3 == 0) std::swap(x1, x2), std::swap(y1, y2);
    bool powt = false;
    for (const auto& s : wzor)
      if ((blisko(x1, s.x1) && blisko(y1, s.y1) && blisko(x2, s.x2) && blisko(y2, s.y2)) ||
          (blisko(x1, s.x2) && blisko(y1, s.y2) && blisko(x2, s.x1) && blisko(y2, s.y1)))
        powt = true;
    if (!powt) wzor.push_back({x1, y1, x2, y2, 0});
    ASSERT_EQ(im.DodajLinieMapy(x1, y1, x2, y2, 0).Ok == 0, powt) << n;
  }
  EXPECT_EQ(im.Linie.size(), wzor.size());
}

TEST_F(Podklad, LayerIndexTakesTheLastEqualNameCaseSensitiveAndAppendsNewOnes) {
  std::vector<WarstwaPodkladu> w{{"A", 1, true}, {"b", 2, false}, {"A", 3, true}};
  EXPECT_EQ(IndeksWarstwyPodkladu(w, "A", 0x808080), 2);
  EXPECT_EQ(IndeksWarstwyPodkladu(w, "B", 0x808080), 3);
  ASSERT_EQ(w.size(), 4u);
  EXPECT_EQ(w[3].Kolor, 0x808080);
  EXPECT_TRUE(w[3].Widoczna);
  EXPECT_EQ(IndeksWarstwyPodkladu(w, std::string(300, 'x'), 0), 4);
  EXPECT_EQ(w[4].Nazwa.size(), 255u);
}

TEST_F(Podklad, FilterUpperCasesAsciiOnlyAndMatchesAnywhereInTheName) {
  const std::string plik = Plik(Linia("TAB", 0, 0, 1, 0) + Linia("tabela", 0, 1, 1, 1) +
                                Linia("xAbx", 0, 2, 1, 2) + Linia("ĄB", 0, 3, 1, 3) +
                                Linia("inne", 0, 4, 1, 4));
  EXPECT_EQ(CzytajMapeDXF(plik, "ab", nullptr, false).Liczniki.Linie, 3);
  EXPECT_EQ(CzytajMapeDXF(plik, "ąb", nullptr, false).Liczniki.Linie, 0);
  EXPECT_EQ(CzytajMapeDXF(plik, "ĄB", nullptr, false).Liczniki.Linie, 1);
}

// A file without ENTITIES holds no drawing: the preview and the layer listing show nothing, and
// an import, which would put nothing in place of the underlay, is refused with the underlay kept.
TEST_F(Podklad, FileWithoutEntitiesPreviewsNothingAndIsNotImported) {
  const std::string plik = Plik(Para(0, "SECTION") + Para(2, "HEADER") + Linia("MAPA", 0, 0, 1, 1) +
                                    Para(0, "ENDSEC") + Para(0, "EOF"),
                                false);
  const TWynikCzytaniaPodkladu w = CzytajMapeDXF(plik, "MAPA", nullptr, true);
  EXPECT_TRUE(w.Ok);
  EXPECT_EQ(w.Liczniki.Linie, 0);
  EXPECT_TRUE(w.Lista.empty());
  const TWynikCzytaniaPodkladu l = CzytajWarstwyDXF(plik);
  EXPECT_TRUE(l.Ok);
  EXPECT_TRUE(l.Lista.empty());
  for (bool usun : {false, true}) {
    LiniePodkladu = {{100, 100, 200, 200, 0}};
    const TWynikCzytaniaPodkladu i = WczytajPodkladDXF(plik, "MAPA", usun);
    EXPECT_FALSE(i.Ok);
    EXPECT_EQ(i.Przyczyna, "Plik " + plik + ", linia 1: brak sekcji ENTITIES, plik nie jest plikiem DXF.");
    EXPECT_EQ(LiniePodkladu.size(), 1u);
  }
}

TEST_F(Podklad, BadFilesGiveTheMessageAndLeaveTheUnderlayAsItWas) {
  const std::string dobra = Linia("MAPA", 0, 0, 1, 1);
  struct Przypadek {
    std::string nazwa;
    std::string tresc;
    bool sekcja;
    std::string przyczyna;  // after "Plik <path>, linia "
  };
  std::vector<Przypadek> przypadki = {
      {"ends inside an entity", Para(0, "SECTION") + Para(2, "ENTITIES") + dobra +
                                    Para(0, "LINE") + Para(8, "MAPA") + Para(10, "5"), false,
       "24: plik kończy się wewnątrz obiektu (plik niekompletny)."},
      // cut between entities, on a code line without its value: the rest of the drawing is missing
      {"ends between entities", Para(0, "SECTION") + Para(2, "ENTITIES") + dobra + "  0\r\n", false,
       "19: plik kończy się przed końcem sekcji ENTITIES (plik niekompletny)."},
      {"code line not a number", dobra + "abc\r\nLINE\r\n", true, "19: \"abc\" nie jest prawidłowym kodem grupy."},
      {"value not a number", dobra + Para(0, "LINE") + Para(8, "MAPA") + Para(10, "x1,5"), true,
       "24: \"x1,5\" nie jest prawidłową liczbą."},
  };
  // files that are no drawing: their bytes, or their first line, which is no group code
  for (const ::testy::PlikObcy& p : ::testy::PlikiObce())
    przypadki.push_back({p.nazwa, p.bajty, false,
                         "1: " + (p.powod.empty() ? std::string("\"") : ::testy::PowodPlikuObcego(p, "DXF"))});
  for (const Przypadek& p : przypadki) {
    ZmienneProg.NowyProjekt();
    LiniePodkladu = {{100, 100, 200, 200, 0}};
    WarstwyPodkladu = {{"STARA", 0x00FF00, true}};
    const std::string plik = Plik(p.tresc, p.sekcja, p.nazwa + ".dxf");
    for (bool usun : {false, true}) {
      const TWynikCzytaniaPodkladu w = WczytajPodkladDXF(plik, "MAPA", usun);
      EXPECT_FALSE(w.Ok) << p.nazwa;
      EXPECT_EQ(w.Blad, "Błąd! Sprawdz czy ścieżka do pliku jest poprawna.") << p.nazwa;
      EXPECT_EQ(w.Przyczyna.rfind("Plik " + plik + ", linia " + p.przyczyna, 0), 0u) << w.Przyczyna.substr(0, 300);
      EXPECT_LT(w.Przyczyna.size(), 400u) << p.nazwa;
      ASSERT_EQ(LiniePodkladu.size(), 1u) << p.nazwa;
      EXPECT_DOUBLE_EQ(LiniePodkladu[0].x1, 100.0);
      EXPECT_EQ(WarstwyPodkladu.size(), 1u) << p.nazwa;
    }
    EXPECT_FALSE(CzytajMapeDXF(plik, "MAPA", nullptr, true).Ok) << p.nazwa;
  }
  const TWynikCzytaniaPodkladu brak = CzytajMapeDXF((katalog / "brak.dxf").string(), "MAPA", nullptr, true);
  EXPECT_FALSE(brak.Ok);
  EXPECT_EQ(brak.Blad, "Błąd! Sprawdz czy ścieżka do pliku jest poprawna.");
}

// What the project file cannot hold (a number beyond 1E8, after the route offsets too, or a bulge
// arc of such a radius) refuses the file at its line, in the preview and the import alike, and the
// underlay stays as it was.
TEST_F(Podklad, ValuesTheProjectFileCannotHoldRefuseTheFileAtTheirLine) {
  const auto linia = [](const std::string& x1, const std::string& y1, const std::string& x2, const std::string& y2) {
    return Para(0, "LINE") + Para(8, "MAPA") + Para(10, x1) + Para(20, y1) + Para(11, x2) + Para(21, y2);
  };
  const auto luk = [](const std::string& r) {
    return Para(0, "ARC") + Para(8, "MAPA") + Para(10, "7500100") + Para(20, "5800100") + Para(40, r) +
           Para(50, "0") + Para(51, "90");
  };
  // a nearly straight bulged side 100 km long: its circle's radius is 1.25E8
  const std::string wybrzuszenie = Para(0, "LWPOLYLINE") + Para(8, "MAPA") + Para(10, "7500000") +
                                   Para(20, "5800000") + Para(42, "0,0002") + Para(10, "7600000") + Para(20, "5800000");
  const std::string dobra = linia("7500000", "5800000", "7500010", "5800010");
  struct Przypadek {
    std::string nazwa, encje;
    bool podglad;          // the preview refuses it too (a number of the file itself)
    std::string przyczyna;  // after "Plik <path>, linia "
  };
  const Przypadek przypadki[] = {
      {"1E300", dobra + linia("1E300", "5800000", "7500010", "5800010"), true,
       "22: liczba \"1E300\" poza zakresem (plik uszkodzony)."},
      {"-1E300", dobra + linia("7500000", "-1E300", "7500010", "5800010"), true,
       "24: liczba \"-1E300\" poza zakresem (plik uszkodzony)."},
      {"1E8 + 1", dobra + linia("7500000", "5800000", "100000001", "5800010"), true,
       "26: liczba \"100000001\" poza zakresem (plik uszkodzony)."},
      {"1E309", dobra + linia("7500000", "5800000", "7500010", "1E309"), true,
       "28: \"1E309\" nie jest prawidłową liczbą."},
      {"arc radius 1E300", dobra + luk("1E300"), true, "26: liczba \"1E300\" poza zakresem (plik uszkodzony)."},
      {"bulge arc radius", dobra + wybrzuszenie, false,
       "30: współrzędna lub promień "},
  };
  for (const Przypadek& p : przypadki) {
    ZmienneProg.NowyProjekt();
    LiniePodkladu = {{100, 100, 200, 200, 0}};
    WarstwyPodkladu = {{"STARA", 0x00FF00, true}};
    const std::string plik = Plik(p.encje, true, "zakres.dxf");
    for (bool usun : {false, true}) {
      const TWynikCzytaniaPodkladu w = WczytajPodkladDXF(plik, "MAPA", usun);
      EXPECT_FALSE(w.Ok) << p.nazwa;
      EXPECT_EQ(w.Przyczyna.rfind("Plik " + plik + ", linia " + p.przyczyna, 0), 0u) << p.nazwa << ": " << w.Przyczyna;
      if (!p.podglad) {
        EXPECT_NE(w.Przyczyna.find(" poza zakresem pliku projektu (największa wartość 100000000)."), std::string::npos);
      }
      ASSERT_EQ(LiniePodkladu.size(), 1u) << p.nazwa;
      EXPECT_DOUBLE_EQ(LiniePodkladu[0].x1, 100.0);
      EXPECT_TRUE(LukiPodkladu.empty()) << p.nazwa;
      EXPECT_EQ(WarstwyPodkladu.size(), 1u) << p.nazwa;
    }
    EXPECT_EQ(CzytajMapeDXF(plik, "MAPA", nullptr, true).Ok, !p.podglad) << p.nazwa;
  }
  // the route offsets move a map within 1E8 beyond it: the stored coordinate decides
  ZmienneProg.NowyProjekt();
  DaneUstawieniaTrasy.PrzesuniecieX = -50000000.0;
  const std::string daleko = Plik(dobra + linia("60000000", "5800000", "60000010", "5800010"), true, "daleko.dxf");
  const TWynikCzytaniaPodkladu w = WczytajPodkladDXF(daleko, "MAPA", false);
  EXPECT_FALSE(w.Ok);
  EXPECT_EQ(w.Przyczyna, "Plik " + daleko + ", linia 18: współrzędna lub promień 110000000 poza zakresem pliku "
                         "projektu (największa wartość 100000000).");
  EXPECT_TRUE(LiniePodkladu.empty());
  // at the limit itself, after the offsets, a map is taken
  DaneUstawieniaTrasy.PrzesuniecieX = 0.0;
  const std::string brzeg = Plik(linia("-1E8", "5800000", "100000000", "100000000,0") + luk("1E8"), true, "brzeg.dxf");
  ASSERT_TRUE(WczytajPodkladDXF(brzeg, "MAPA", false).Ok);
  EXPECT_EQ(LiniePodkladu.size(), 1u);
  EXPECT_EQ(LukiPodkladu.size(), 1u);
}

TEST_F(Podklad, RemovingTheCurrentUnderlayReplacesItOnlyAfterACompleteRead) {
  LiniePodkladu = {{100, 100, 200, 200, 0}};
  LukiPodkladu = {{5, 5, 1, 0, 1, 0}};
  WarstwyPodkladu = {{"STARA", 0x00FF00, true}};
  ASSERT_TRUE(WczytajPodkladDXF(kMapa, "MAPA_drogi", true).Ok);
  EXPECT_EQ(LiniePodkladu.size(), 2u);
  EXPECT_EQ(LukiPodkladu.size(), 1u);
  // the layer table stays, the new layer is added
  ASSERT_EQ(WarstwyPodkladu.size(), 2u);
  EXPECT_EQ(LiniePodkladu[0].Warstwa, 1);
}

TEST_F(Podklad, PolylinesCloseExactlyWhenBitOneOfTheirFlagsIsSet) {
  auto lw = [](int flagi) {
    return Para(0, "LWPOLYLINE") + Para(100, "AcDbEntity") + Para(8, "M1") + Para(70, std::to_string(flagi)) +
           Para(10, "0") + Para(20, "0") + Para(10, "10") + Para(20, "0") + Para(10, "10") + Para(20, "10");
  };
  auto poly = [](int flagi) {
    std::string s = Para(0, "POLYLINE") + Para(100, "AcDbEntity") + Para(8, "M1") + Para(66, "1") +
                    Para(10, "0") + Para(20, "0") + Para(70, std::to_string(flagi));
    for (const char* xy : {"0", "10"})
      s += Para(0, "VERTEX") + Para(8, "M1") + Para(10, xy) + Para(20, "0") + Para(70, "32");
    s += Para(0, "VERTEX") + Para(8, "M1") + Para(10, "10") + Para(20, "10") + Para(70, "32");
    return s + Para(0, "SEQEND");
  };
  struct Przypadek {
    std::string encja;
    size_t linie;
  };
  const Przypadek przypadki[] = {{lw(0), 2}, {lw(1), 3}, {lw(128), 2}, {lw(129), 3},
                                 {poly(0), 2}, {poly(1), 3}, {poly(8), 2}, {poly(9), 3}};
  int n = 0;
  for (const Przypadek& p : przypadki) {
    ZmienneProg.NowyProjekt();
    const std::string plik = Plik(p.encja, true, std::to_string(n) + ".dxf");
    ASSERT_TRUE(WczytajPodkladDXF(plik, "M1", false).Ok);
    EXPECT_EQ(LiniePodkladu.size(), p.linie) << n;
    // the preview counts and lists an LWPOLYLINE's sides as the import stores them, the closing
    // one too
    if (n < 4) {
      const TWynikCzytaniaPodkladu w = CzytajMapeDXF(plik, "M1", nullptr, true);
      EXPECT_EQ(static_cast<size_t>(w.Liczniki.SegmentyLWPolilinii), p.linie) << n;
      EXPECT_EQ(w.Lista.size(), p.linie) << n;
      if (p.linie == 3) {
        EXPECT_EQ(w.Lista.back(), "POLY (M1) X1= 10,000 Y1= 10,000 X2= 0,000 Y2= 0,000");
      }
    }
    ++n;
  }
  // a bulge on the last vertex bends the closing side: listed as an arc, stored as one
  ZmienneProg.NowyProjekt();
  const std::string luk = Plik(Para(0, "LWPOLYLINE") + Para(8, "M1") + Para(70, "1") + Para(10, "0") + Para(20, "0") +
                                   Para(10, "10") + Para(20, "0") + Para(42, "1"),
                               true, "luk.dxf");
  const TWynikCzytaniaPodkladu w = CzytajMapeDXF(luk, "M1", nullptr, true);
  EXPECT_EQ(w.Liczniki.SegmentyLWPolilinii, 2);
  EXPECT_EQ(w.Lista, (std::vector<std::string>{"POLY (M1) X1= 0,000 Y1= 0,000 X2= 0,000 Y2= 10,000",
                                               "POLYARC (M1 parm = 1,000) X1= 0,000 Y1= 10,000 X2= 0,000 Y2= 0,000"}));
  ASSERT_TRUE(WczytajPodkladDXF(luk, "M1", false).Ok);
  EXPECT_EQ(LiniePodkladu.size(), 1u);
  ASSERT_EQ(LukiPodkladu.size(), 1u);
  // a half circle over the side from (10, 0) back to (0, 0): centre (5, 0), radius 5
  EXPECT_NEAR(LukiPodkladu[0].x, 5.0, 1e-9);
  EXPECT_NEAR(LukiPodkladu[0].y, 0.0, 1e-9);
  EXPECT_NEAR(LukiPodkladu[0].R, 5.0, 1e-9);
}

}  // namespace
}  // namespace tarvo2
