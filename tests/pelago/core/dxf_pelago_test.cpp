#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/platform/dialogs.h"
#include "common/platform/recording_canvas.h"
#include "common/text/numbers.h"
#include "pelago/core/dxf_pelago.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/zmienne_prog.h"

namespace pelago {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps CR LF pairs as they are on disk; text mode could translate them and hide a
// wrong line end. A file that cannot be opened gives an empty string.
std::string CzytajBajty(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// The lines of a DXF file (CR LF ends).
std::vector<std::string> Wiersze(const fs::path& p) {
  const std::string b = CzytajBajty(p);
  std::vector<std::string> w;
  size_t a = 0;
  // Text after the last CR LF is not pushed, and `a` then stops short of the size, which the check
  // below reports.
  for (size_t e; (e = b.find("\r\n", a)) != std::string::npos; a = e + 2) w.push_back(b.substr(a, e - a));
  EXPECT_EQ(a, b.size()) << "every line ends with CR LF";
  return w;
}

// The lines of the ENTITIES section, between its head and "0", "ENDSEC".
std::vector<std::string> Encje(const fs::path& p) {
  const auto w = Wiersze(p);
  size_t i = 0;
  while (i + 1 < w.size() && !(w[i] == "2" && w[i + 1] == "ENTITIES")) ++i;
  // Skips the "2", "ENTITIES" pair. If the pair is not found, `i` rests on the last line and the
  // clamp keeps the start of the range from passing its end.
  std::vector<std::string> e(w.begin() + static_cast<long>(std::min(i + 2, w.size())), w.end());
  EXPECT_GE(e.size(), 4u);
  e.resize(e.size() - 4);  // "0", "ENDSEC", "0", "EOF"
  return e;
}

// The end points of the LINE entities in the entity lines.
std::vector<std::array<double, 4>> Linie(const std::vector<std::string>& e) {
  std::vector<std::array<double, 4>> l;
  for (size_t i = 0; i + 1 < e.size(); ++i) {
    if (e[i] != "0" || e[i + 1] != "LINE") continue;
    // Zeroed first, so a coordinate missing from the entity reads as 0.
    std::array<double, 4> a{};
    // Steps by code and value pairs, so `e[j]` is a code here: a value "0", such as layer "0",
    // does not end the entity, but the code "0" of the next one does. Codes 10 and 20 are the
    // start point, 11 and 21 the end point. Blank-padded codes such as "  0" are not matched.
    for (size_t j = i + 2; j + 1 < e.size() && e[j] != "0"; j += 2) {
      const int k = e[j] == "10" ? 0 : e[j] == "20" ? 1 : e[j] == "11" ? 2 : e[j] == "21" ? 3 : -1;
      // `strtod` skips the leading blank that stands in the sign's place of a positive number.
      if (k >= 0) a[static_cast<size_t>(k)] = std::strtod(e[j + 1].c_str(), nullptr);
    }
    l.push_back(a);
  }
  return l;
}

class DxfPelago : public ::testing::Test {
 protected:
  // Emptying the folder matters beyond tidiness: one test lists its contents to find leftovers,
  // and another expects no overwrite question on its first save.
  void SetUp() override {
    ZmienneProg.NowyModel();
    katalog_ = fs::temp_directory_path() / "dxf_pelago";
    fs::remove_all(katalog_);
    fs::create_directories(katalog_);
    plik_ = katalog_ / "a.dxf";
  }
  // Runs after the test body, when canvases local to it are already gone, so the pointers in
  // `Ekran()` must be cleared here. Dropping the writer also covers a test that stopped between
  // the head and the end of a file.
  void TearDown() override {
    DXFPorzuc();
    ZapisDXF = 0;
    DXFEkranu() = {};
    Ekran() = {};
    plat::SetQuestionPort(nullptr);
  }
  // Writes what `f` writes into a fresh file and returns its entity lines.
  template <class F>
  std::vector<std::string> Zapisz(F f) {
    // EXPECT rather than ASSERT, because the ASSERT macros need a function that returns void. The
    // same path is reused by later calls, so the lines are returned as a copy.
    EXPECT_TRUE(DXFNaglowek(plik_.string()));
    f();
    EXPECT_TRUE(DXFKoniec()) << DXFBlad();
    return Encje(plik_);
  }
  fs::path katalog_, plik_;
};

TEST_F(DxfPelago, EntitiesNumbersAndOffsets) {
  WarstwaDXF = "TT_OsProste";
  KolorDXF = 5;
  struct Przypadek {
    const char* nazwa;
    std::function<void()> zapis;
    std::vector<std::string> oczekiwane;
  };
  // Numbers take 23 characters: a sign place, 1 digit, the point, 14 digits, then E, a sign and 4
  // digits, so 1234.5 becomes " 1.23450000000000E+0003". The text arguments after the position are
  // angle (50), width factor (41) and height (40), and its letters come out as one Windows-1250
  // byte apiece. The arc keeps 350 and 10 as given; DXF arcs run counter-clockwise, so that is 20
  // degrees across zero.
  const std::vector<Przypadek> przypadki = {
      {"empty text writes nothing", [] { DXFTekst("", 1, 2, 0, 1, 1); }, {}},
      {"1234.5 in the 23-character form",
       [] { DXFLinia(1234.5, -0.5, 0, 1e-3); },
       {"0", "LINE", "100", "AcDbEntity", "8", "TT_OsProste", "62", "5", "100", "AcDbLine", "10",
        " 1.23450000000000E+0003", "20", "-5.00000000000000E-0001", "11",
        " 0.00000000000000E+0000", "21", " 1.00000000000000E-0003"}},
      {"text without alignment groups",
       [] { DXFTekst("Łódź", 1, 2, 90, 0.8, 2.5); },
       {"0", "TEXT", "100", "AcDbEntity", "8", "TT_OsProste", "62", "5", "100", "AcDbText", "10",
        " 1.00000000000000E+0000", "20", " 2.00000000000000E+0000", "40",
        " 2.50000000000000E+0000", "1", "\xA3\xF3\x64\x9F", "50", " 9.00000000000000E+0001", "41",
        " 8.00000000000000E-0001"}},
      {"arc",
       [] { DXFLuk(0, 0, 10, 350, 10); },
       {"0", "ARC", "100", "AcDbEntity", "8", "TT_OsProste", "62", "5", "100", "AcDbCircle", "10",
        " 0.00000000000000E+0000", "20", " 0.00000000000000E+0000", "40",
        " 1.00000000000000E+0001", "50", " 3.50000000000000E+0002", "51",
        " 1.00000000000000E+0001"}},
  };
  // Whole entity sections are compared, so an extra group or a changed order fails as well as a
  // wrong value.
  for (const auto& p : przypadki) EXPECT_EQ(Zapisz(p.zapis), p.oczekiwane) << p.nazwa;
}

TEST_F(DxfPelago, PolylineNumbersFollowTheSeparatorAndCarryNoColour) {
  struct L {
    double v;
    const char* kropka;
  };
  // Two decimals are the least and four the most: 12.3 is padded to 12.30, 12.34567 is rounded to
  // 12.3457, and 1234567.891 keeps its three.
  for (const L& l : {L{12.3, "12.30"}, L{12.34567, "12.3457"}, L{1234567.891, "1234567.891"},
                     L{-3.0, "-3.00"}, L{0.0, "0.00"}}) {
    txt::DecimalSeparatorGuard g('.');
    EXPECT_EQ(DXFLiczba(l.v), l.kropka);
  }
  // The guard of the loop body has ended by now, so this also shows that it put the separator
  // back.
  EXPECT_EQ(DXFLiczba(12.3), "12,30");  // the program's comma
  WarstwaDXF = "0";
  KolorDXF = 1;
  std::vector<std::string> e;
  {
    // Polyline coordinates use the separator in force, so the point must be set while the entity
    // is written.
    txt::DecimalSeparatorGuard g('.');
    e = Zapisz([] { DXFPolilinia3D(1, 2, 3, 4, 5, 6, 7, 8, 9.125); });
  }
  // Nine code and value pairs, with the codes padded to three places unlike those of LINE or TEXT.
  // The flag value 9 is 1 (closed) plus 8 (3D polyline), so three vertices are enough for a
  // triangle.
  const std::vector<std::string> glowa = {"  0", "POLYLINE", "100", "AcDbEntity", "  8", "0",
                                          "100", "AcDb3dPolyline", " 66", "     1", " 10", "0.0",
                                          " 20", "0.0", " 30", "0.0", " 70", "     9"};
  // Must stop the test when it fails: the next check forms an iterator 18 lines in.
  ASSERT_GE(e.size(), glowa.size());
  EXPECT_EQ(std::vector<std::string>(e.begin(), e.begin() + 18), glowa);
  EXPECT_EQ(std::count(e.begin(), e.end(), "62"), 0);
  EXPECT_EQ(std::count(e.begin(), e.end(), "VERTEX"), 3);
  EXPECT_NE(std::find(e.begin(), e.end(), "9.125"), e.end());
  EXPECT_EQ(std::vector<std::string>(e.end() - 6, e.end()),
            (std::vector<std::string>{"  0", "SEQEND", "100", "AcDbEntity", "  8", "0"}));
}

TEST_F(DxfPelago, ColourIndexes) {
  struct K {
    plat::TColor c;
    int32_t aci;
  };
  // Black and white share index 7. The last value carries 0x12 in its top byte, which must not
  // affect the match; the remaining bytes are pure blue, index 5.
  for (const K& k : {K{plat::RGB(0, 0, 0), 7}, K{plat::RGB(255, 255, 255), 7},
                     K{plat::RGB(128, 128, 128), 8}, K{plat::RGB(192, 192, 192), 9},
                     K{plat::RGB(220, 220, 220), 254}, K{plat::RGB(153, 95, 80), 24},
                     K{plat::RGB(63, 127, 110), 127}, K{static_cast<plat::TColor>(0x12FF0000), 5}})
    EXPECT_EQ(KolorRGBNaACI(k.c), k.aci) << std::hex << k.c;
  // ties: the entry tested first wins (a true tie of two colours, and 5 before its twin 170)
  EXPECT_EQ(KolorRGBNaACI(plat::RGB(0, 20, 55)), 128);  // 58 from 128 and from 148
  EXPECT_EQ(KolorRGBNaACI(plat::RGB(0, 0, 204)), 5);
}

TEST_F(DxfPelago, LayerTablesTakeTheDisplayColours) {
  kT.K[1] = plat::RGB(255, 255, 0);   // tangents
  kT.K[22] = plat::RGB(220, 220, 220);  // underlay
  // The 42 here and the 33 below are markers set before the calls: they survive only if the
  // function leaves those layers alone.
  WarstwyTT.W[5].Kolor = 42;  // Skarpy keeps its own
  UstawKoloryDXF_TT();
  EXPECT_EQ(WarstwyTT.W[1].Kolor, 2);
  EXPECT_EQ(WarstwyTT.W[5].Kolor, 42);
  EXPECT_EQ(WarstwyTT.W[6].Kolor, 253);
  // Display and layer indexes do not run in parallel: `K[22]` feeds layer 20.
  EXPECT_EQ(WarstwyTT.W[20].Kolor, 254);
  wlT.KolorLinii = plat::RGB(255, 0, 0);
  wlP.KolorLinii = plat::RGB(0, 0, 255);
  wlP.Kolor1 = plat::RGB(0, 255, 0);
  WarstwyTERENY.W[9].Kolor = 33;  // BazaDomiarowa keeps its own
  UstawKoloryDXF_TERENY();
  EXPECT_EQ(WarstwyTERENY.W[2].Kolor, 1);
  EXPECT_EQ(WarstwyTERENY.KoloryPROJ[0], 5);
  EXPECT_EQ(WarstwyTERENY.W[0].Kolor, 3);
  EXPECT_EQ(WarstwyTERENY.W[9].Kolor, 33);
  EXPECT_EQ(WarstwyTERENY.W[10].Kolor, 5);
  EXPECT_EQ(WarstwyTERENY.W[11].Kolor, 2);
  EXPECT_EQ(WarstwyTERENY.W[12].Kolor, 1);
  UstawKoloryDXF_PRZEKROJE();
  // Collected into one vector so that the comparison fixes the number of layers too.
  std::vector<int32_t> k;
  for (const auto& w : WarstwyPRZEKROJE.W) k.push_back(w.Kolor);
  EXPECT_EQ(k, (std::vector<int32_t>{250, 253, 254, 7, 253, 251, 7}));
}

TEST_F(DxfPelago, MarkAndGlobalWrappersAddTheModelOffset) {
  DaneUstawieniaTrasy.PrzesX2 = 5000.0;
  DaneUstawieniaTrasy.PrzesY2 = 6000.0;
  const auto e = Zapisz([] {
    DXFZnakGlob(0, 0, 1);
    DXFLiniaGlob(1, 2, 3, 4);
  });
  const auto l = Linie(e);
  ASSERT_EQ(l.size(), 4u);
  // The mark of size 1 is a triangle standing on its point: from (0, 0) to (-0.4, 1), across to
  // (0.4, 1) and back, shifted by (5000, 6000). Exact comparison works because the file holds 15
  // significant digits, which read back as the same double as the short literal.
  EXPECT_EQ(l[0], (std::array<double, 4>{5000, 6000, 4999.6, 6001}));
  EXPECT_EQ(l[1], (std::array<double, 4>{4999.6, 6001, 5000.4, 6001}));
  EXPECT_EQ(l[2], (std::array<double, 4>{5000.4, 6001, 5000, 6000}));
  EXPECT_EQ(l[3], (std::array<double, 4>{5001, 6002, 5003, 6004}));
}

// The clothoid point by quadrature of the Fresnel integrals: x = int cos(t^2 / 2A^2),
// y = int sin(t^2 / 2A^2) (Simpson's rule).
std::array<double, 2> Fresnel(double l, double A) {
  // Simpson's rule needs an even number of intervals; the weights then run 1, 4, 2, ..., 4, 1.
  const int n = 2000;
  const double h = l / n;
  double sx = 0, sy = 0;
  for (int i = 0; i <= n; ++i) {
    const double t = i * h, f = t * t / (2 * A * A);
    const double w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
    sx += w * std::cos(f);
    sy += w * std::sin(f);
  }
  return {sx * h / 3, sy * h / 3};
}

TEST_F(DxfPelago, ClothoidChords) {
  // With a count of 1 no chord is written.
  EXPECT_TRUE(Linie(Zapisz([] { DXFKlotoidaLewa(1, 0, 0, 0, 200, 100); })).empty());
  // n = 2: two chords meeting at the mid-length point
  auto l = Linie(Zapisz([] { DXFKlotoidaLewa(2, 10, 20, 0, 200, 100); }));
  ASSERT_EQ(l.size(), 2u);
  // The last two arguments are R and A, so the length is A^2 / R = 10000 / 200 = 50, and the first
  // of two chords ends at 25.
  const auto m = Fresnel(25.0, 100.0);
  EXPECT_NEAR(l[0][2], 10 + m[0], 1e-9);
  EXPECT_NEAR(l[0][3], 20 + m[1], 1e-9);
  EXPECT_EQ(l[1][0], l[0][2]);
  EXPECT_EQ(l[1][1], l[0][3]);
  // A 100, R 200, n 50, turned by 30 degrees, both hands
  const double d = 30.0 * M_PI / 180.0;
  for (double znak : {1.0, -1.0}) {
    l = Linie(Zapisz([&] {
      if (znak > 0) DXFKlotoidaLewa(50, 100, 200, d, 200, 100);
      else DXFKlotoidaPrawa(50, 100, 200, d, 200, 100);
    }));
    ASSERT_EQ(l.size(), 50u);
    EXPECT_EQ(l[0][0], 100);
    EXPECT_EQ(l[0][1], 200);
    for (size_t i = 0; i < l.size(); ++i) {
      // Chord `i` ends at length `i + 1`, as 50 chords share a length of 50.
      const auto f = Fresnel(50.0 * static_cast<double>(i + 1) / 50, 100.0);
      // The right-hand curve is the left-hand one mirrored in its starting tangent, so v changes
      // sign before the turn by `d`.
      const double u = f[0], v = znak * f[1];
      EXPECT_NEAR(l[i][2], 100 + u * std::cos(d) - v * std::sin(d), 1e-7) << i;
      EXPECT_NEAR(l[i][3], 200 + u * std::sin(d) + v * std::cos(d), 1e-7) << i;
      if (i > 0) {
        // Exact on purpose: neighbouring chords must share the same written point, or the exported
        // curve would show gaps.
        EXPECT_EQ(l[i][0], l[i - 1][2]);
      }
    }
  }
}

TEST_F(DxfPelago, PlanExportWritesThePrimitivesAndFailsCleanly) {
  // Connects the screen primitives to the DXF writer, so that `Linia` and `Tekst` in the callbacks
  // below reach the file.
  PodlaczDXFEkranu();
  plat::RecordingCanvas bitmapa(100, 100), podglad(100, 100);
  Ekran().bitmapa = &bitmapa;
  Ekran().podglad = &podglad;
  DaneUstawieniaTrasy.PrzesX2 = 100.0;
  txt::SetDecimalSeparator(',');
  std::string k;
  auto rysuj = [] {
    WarstwaDXF = "NMT_ISTN_linie";
    Linia(1, 2, 3, 4);
    Tekst("", 0, 0, 1, 1, 0);
  };
  ASSERT_TRUE(EksportPlanuDXF(plik_.string(), rysuj, k));
  EXPECT_EQ(k, "Eksport przekroje do : " + plik_.string());
  const auto e = Encje(plik_);
  ASSERT_EQ(Linie(e).size(), 1u);
  // The X offset of 100 moves 1 and 3 to 101 and 103, while Y stays. The empty text leaves no TEXT
  // entity.
  EXPECT_EQ(Linie(e)[0], (std::array<double, 4>{101, 2, 103, 4}));
  EXPECT_EQ(std::count(e.begin(), e.end(), "TEXT"), 0);
  EXPECT_EQ(ZapisDXF, 0);
  // a folder that cannot take the file: the writer's reason, no file, switch and separator back
  const fs::path zly = katalog_ / "plik" / "b.dxf";
  // "plik" becomes an ordinary file, so a path below it cannot be created. The temporary stream
  // closes at the end of this statement.
  std::ofstream(katalog_ / "plik") << "x";
  bool rysowano = false;
  EXPECT_FALSE(EksportPlanuDXF(zly.string(), [&] { rysowano = true; }, k));
  // The head fails first, so the drawing callback must not run at all.
  EXPECT_FALSE(rysowano);
  EXPECT_FALSE(k.empty());
  EXPECT_EQ(k.find("Eksport"), std::string::npos) << k;
  EXPECT_EQ(ZapisDXF, 0);
  // a failure after the head (a coordinate that is not a number): old file kept
  const std::string stary = CzytajBajty(plik_);
  // NAN enters through the callback, after the output has been started, so this checks that a
  // partial result never replaces the finished file.
  EXPECT_FALSE(EksportPlanuDXF(plik_.string(), [] { Linia(0, 0, NAN, 1); }, k));
  EXPECT_NE(k.find(plik_.string()), std::string::npos) << k;
  EXPECT_EQ(CzytajBajty(plik_), stary);
  EXPECT_EQ(ZapisDXF, 0);
  EXPECT_EQ(txt::DecimalSeparator(), ',');
  // A leftover work file of the failed exports would show up in this listing.
  for (const auto& w : fs::directory_iterator(katalog_))
    EXPECT_TRUE(w.path() == plik_ || w.path().filename() == "plik") << w.path();
}

// The canvas of the plan export's pass keeps nothing of what is drawn on it, and measures texts
// in its own font as the canvas it stands in for does, whose font stays as it was.
TEST_F(DxfPelago, ExportCanvasKeepsNothingAndMeasuresAsTheBitmap) {
  plat::RecordingCanvas wzor(200, 100);
  wzor.font.height = -12;
  wzor.SetPixel(5, 5, plat::clRed);
  // Forgets the pixel call made for the set-up, so the later check for an empty list sees just
  // what came through `c`.
  wzor.ClearCalls();
  PlotnoEksportu c(wzor);
  EXPECT_EQ(c.font.height, -12);
  c.font.height = -30;
  const plat::Point p[3] = {{0, 0}, {10, 0}, {0, 10}};
  c.MoveTo(1, 1);
  c.LineTo(50, 60);
  EXPECT_EQ(c.PenPos(), (plat::Point{50, 60}));
  c.Polygon(p);
  c.Polyline(p);
  c.Rectangle(0, 0, 200, 100);
  c.FillRect({0, 0, 200, 100});
  c.Ellipse(0, 0, 9, 9);
  c.SetPixel(5, 5, plat::clBlue);
  c.TextOut(10, 20, "Rzędna");
  EXPECT_TRUE(wzor.Calls().empty());
  EXPECT_EQ(wzor.GetPixel(5, 5), plat::clRed);
  // Reads come from the canvas behind: still red, although blue was set through `c`.
  EXPECT_EQ(c.GetPixel(5, 5), plat::clRed);
  plat::RecordingCanvas taki(200, 100);
  taki.font.height = -30;
  EXPECT_EQ(c.TextWidth("Rzędna"), taki.TextWidth("Rzędna"));
  EXPECT_EQ(c.TextHeight("Rzędna"), taki.TextHeight("Rzędna"));
  // Writing text moves the pen to the right end of the text, at the same height.
  EXPECT_EQ(c.PenPos(), (plat::Point{10 + taki.TextWidth("Rzędna"), 20}));
  // Shows that the two font heights give different widths; without that, the match with `taki`
  // would prove nothing.
  EXPECT_NE(c.TextWidth("Rzędna"), wzor.TextWidth("Rzędna"));
  EXPECT_EQ(wzor.font.height, -12);
  EXPECT_EQ(c.ClipRect(), wzor.ClipRect());
}

TEST_F(DxfPelago, TrianglesOfTheDesignSurface) {
  plat::ScriptedQuestionPort port;
  plat::QuestionPortGuard g(port);
  std::string k;
  ZapiszTrojkatyDXF(PowierzchniaDXF::PROJ, "/x/", k);
  EXPECT_EQ(k, "Brak wygenerowanych trojkątów.");
  TTrojkatNMT t;
  // The corners are x, y, z triples. With the offsets set below, 1.5 becomes 1001.50 and 4.12345
  // becomes 2004.1235, while the height 100.25 is not shifted.
  WspP.UstawRogi(t, {1.5, 2, 100.25, 3, 2, 101, 2, 4.12345, 99});
  WspP.DodajTrojkat(t);
  // The same triangle is added twice on purpose: duplicates are kept, hence two polylines below.
  WspP.DodajTrojkat(t);
  DaneUstawieniaTrasy.PrzesX2 = 1000;
  DaneUstawieniaTrasy.PrzesY2 = 2000;
  txt::SetDecimalSeparator(',');
  port.AnswerCancel();
  ZapiszTrojkatyDXF(PowierzchniaDXF::PROJ, "/x/", k);
  EXPECT_EQ(k, "Anulowano zapis");
  // One answer is enough, as the file does not exist yet and no overwrite question follows. The
  // last question asked is therefore the save dialog.
  port.AnswerFile(plik_.string());
  ZapiszTrojkatyDXF(PowierzchniaDXF::PROJ, "/x/", k);
  EXPECT_EQ(k, "Zapis  troj do pliku " + plik_.string());
  EXPECT_EQ(port.Asked().back().kind, plat::ScriptedQuestionPort::Kind::SaveFile);
  auto e = Encje(plik_);
  EXPECT_EQ(std::count(e.begin(), e.end(), "POLYLINE"), 2);
  // The values have a point although the comma was set before the export; a later check finds the
  // comma back in force.
  for (const char* v : {"1001.50", "2002.00", "100.25", "2004.1235"})
    EXPECT_NE(std::find(e.begin(), e.end(), v), e.end()) << v;
  EXPECT_EQ(WarstwaDXF, "0");
  EXPECT_EQ(KolorDXF, 1);
  EXPECT_EQ(txt::DecimalSeparator(), ',');
  // an existing file: "no" keeps it, "yes" overwrites it
  std::ofstream(plik_, std::ios::binary) << "stary";
  // Answers are queued in the order of the questions: first the file name, then whether to
  // overwrite.
  port.AnswerFile(plik_.string());
  port.AnswerNo();
  ZapiszTrojkatyDXF(PowierzchniaDXF::PROJ, "/x/", k);
  EXPECT_EQ(k, "Anulowano zapis plik " + plik_.string() + ".");
  EXPECT_EQ(port.Asked().back().text, "Plik " + plik_.string() + " istnieje. NADPISAĆ?");
  EXPECT_EQ(CzytajBajty(plik_), "stary");
  port.AnswerFile(plik_.string());
  port.AnswerYes();
  ZapiszTrojkatyDXF(PowierzchniaDXF::PROJ, "/x/", k);
  EXPECT_EQ(k, "NADPISANO plik " + plik_.string() + ".");
  e = Encje(plik_);
  EXPECT_EQ(std::count(e.begin(), e.end(), "POLYLINE"), 2);
}

TEST_F(DxfPelago, FileNamesOfTheExports) {
  struct N {
    bool automat, dirAuto;
    std::string nazT;
    bool npT;
    std::string tytul;
    char widok;
    std::string oczekiwana;
  };
  // An empty title or ".." leads to Pokaz/Test.dxf under the program folder. With automatic names
  // the view letter picks the ending, so 'P' gives _PP even though `nazT` is "_PLAN". Without them
  // `nazT` is the name, "Test" if empty, and `npT` puts the drawing's name in front: Droga and _x
  // give Droga_x.dxf. `dirAuto` chooses between the drawing's folder and `DirDxf`; both kinds of
  // slash are split.
  const std::vector<N> przypadki = {
      {true, true, "_PLAN", true, "..", 'T', "/prog/Pokaz/Test.dxf"},
      {true, true, "_PLAN", true, "", 'T', "/prog/Pokaz/Test.dxf"},
      {true, true, "_PLAN", true, "C:\\Dane\\Droga.mtp", 'T', "C:\\Dane\\Droga_PLAN.dxf"},
      {true, true, "_PLAN", true, "/d/Droga.mtp", 'P', "/d/Droga_PP.dxf"},
      {true, true, "_PLAN", true, "/d/Droga.mtp", 'N', "/d/Droga_NIW.dxf"},
      {true, false, "_PLAN", true, "/d/Droga.mtp", 'T', "/rys/Droga_PLAN.dxf"},
      {false, true, "", false, "/d/Droga.mtp", 'T', "/d/Test.dxf"},
      {false, true, "plan", false, "/d/Droga.mtp", 'T', "/d/plan.dxf"},
      {false, true, "_x", true, "/d/Droga.mtp", 'T', "/d/Droga_x.dxf"},
  };
  for (const N& n : przypadki) {
    wldxf.NazwyDomyslne = n.automat;
    wldxf.dirAuto = n.dirAuto;
    wldxf.DirDxf = "/rys/";
    wldxf.NazT = n.nazT;
    wldxf.NpT = n.npT;
    EXPECT_EQ(NazwaPlikuDXF(n.widok, n.tytul, "/prog/"), n.oczekiwana) << n.tytul << n.widok;
  }
  wldxf.dirAuto = 1;
  EXPECT_EQ(FolderDXF("/d/Droga.mtp"), "/d/");
  // Relies on `DirDxf` still being "/rys/" from the loop above.
  wldxf.dirAuto = 0;
  EXPECT_EQ(FolderDXF("/d/Droga.mtp"), "/rys/");
}

}  // namespace
}  // namespace pelago
