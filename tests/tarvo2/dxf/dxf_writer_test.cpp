/*
 * Runs whole exports against real files and compares the bytes on disk. An export opens with
 * DXFNaglowek, takes entity calls, and ends either with DXFKoniec, which puts the finished file at
 * the target path, or with DXFPorzuc, which drops it; DXFBlad gives the reason for a failure. The
 * writer keeps its state outside any object: WarstwaDXF and KolorDXF are set before an entity call
 * and apply to the entities that follow. The fixture therefore resets that state and gives each
 * test its own folder, where stray files can be seen. The number tests need no file and check the
 * two text forms of a number.
 */
#include "tarvo2/dxf/dxf_writer.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "common/text/numbers.h"

namespace fs = std::filesystem;

namespace tarvo2 {
namespace {

// The HEADER section every export starts with: the code page of its texts.
const std::string kNaglowek =
    "0\r\nSECTION\r\n2\r\nHEADER\r\n9\r\n$DWGCODEPAGE\r\n3\r\nANSI_1250\r\n0\r\nENDSEC\r\n";

// Binary mode keeps each CR LF as two bytes. A file that cannot be opened reads as an empty
// string, the same as an empty file.
std::string CzytajBajty(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// The stream closes when the function returns, so the bytes are in the file before the caller
// starts an export over it.
void ZapiszBajty(const fs::path& p, const std::string& s) {
  std::ofstream f(p, std::ios::binary);
  f << s;
}

// The lines of a DXF file written with CR LF (the last CR LF ends the last line).
std::vector<std::string> Wiersze(const std::string& bajty) {
  std::vector<std::string> w;
  size_t poz = 0;
  while (poz < bajty.size()) {
    const size_t k = bajty.find("\r\n", poz);
    if (k == std::string::npos) {
      // The marker makes an unterminated tail differ from the same text properly ended: "0\r\nEOF"
      // gives "0" and "EOF<no CR LF>".
      w.push_back(bajty.substr(poz) + "<no CR LF>");
      break;
    }
    w.push_back(bajty.substr(poz, k - poz));
    // Skips both bytes of CR LF. After a final CR LF this equals the size, so the loop ends
    // without adding an empty line.
    poz = k + 2;
  }
  return w;
}

class DxfWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number and test name keep test processes running side by side out of each
    // other's folders.
    katalog_ = fs::temp_directory_path() /
               ("tarvo2_dxf_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run with the same process number may have left, since InnePliki
    // would report it.
    fs::remove_all(katalog_);
    fs::create_directories(katalog_);
    // These globals outlive a test, so a layer or colour set by one would otherwise show up in the
    // next one's file.
    WarstwaDXF = "0";
    KolorDXF = 7;
  }
  void TearDown() override {
    // A test stopped by a failed ASSERT can leave an export open; it is dropped before its folder
    // goes.
    DXFPorzuc();
    std::error_code ec;
    // One test takes away write permission on the folder, and without it the entries inside could
    // not be deleted. The error_code forms keep a failed cleanup from throwing.
    fs::permissions(katalog_, fs::perms::owner_all, ec);
    fs::remove_all(katalog_, ec);
  }
  // Files in the folder other than the given one (a temporary file left behind shows here).
  std::vector<std::string> InnePliki(const fs::path& oprocz) const {
    std::vector<std::string> inne;
    // Looks at the top level only. An empty path matches no entry, so passing fs::path() lists
    // everything in the folder.
    for (const auto& e : fs::directory_iterator(katalog_))
      if (e.path() != oprocz) inne.push_back(e.path().filename().string());
    return inne;
  }
  fs::path katalog_;
};

// ---- whole files -------------------------------------------------------------------------

TEST_F(DxfWriterTest, SmallDrawingMatchesTheExpectedBytes) {
  const fs::path cel = katalog_ / "rysunek.dxf";
  ASSERT_TRUE(DXFNaglowek(cel.string())) << DXFBlad();

  WarstwaDXF = "TEREN";
  KolorDXF = 3;
  DXFLinia(0, 0, 1, 0);

  WarstwaDXF = "NN_oSkrzyżowania";
  KolorDXF = 1;
  DXFTekst("Łąka, żółć ŚĆ", 12.5, -0.2, 90, 0.8, 2.5);
  DXFTekst("", 0, 0, 0, 1, 1);  // an empty text is still an entity

  WarstwaDXF = "TT_OsLuki";
  // The light grey goes through the conversion from RGB to a colour index, so the expected file
  // covers that result too.
  KolorDXF = KolorRGBNaACI(plat::RGB(214, 214, 214));
  DXFLuk(100, 200, 25, 0, 90);
  DXFOkrag(-3, 7.125, 0.5);

  WarstwaDXF = "0";
  KolorDXF = 1;
  {
    // Polyline coordinates follow the program's decimal separator, unlike the other entity
    // numbers, so it must be fixed to match the stored file.
    txt::DecimalSeparatorGuard kropka('.');
    DXFPolilinia3D(12.5, -0.2, 0, 7.125, 1234.5, 100.12346, -3, 0, 0.5);
    ASSERT_TRUE(DXFKoniec()) << DXFBlad();
  }

  const std::string oczekiwane = CzytajBajty(fs::path(DROGI_FIXTURES) / "dxf" / "rysunek.dxf");
  // A missing fixture reads as empty; stopping here points to the fixture and not to the writer.
  ASSERT_FALSE(oczekiwane.empty());
  const std::string zapisane = CzytajBajty(cel);
  EXPECT_EQ(Wiersze(zapisane), Wiersze(oczekiwane));  // readable diff first
  EXPECT_EQ(zapisane, oczekiwane);                    // then every byte
  EXPECT_TRUE(InnePliki(cel).empty());
}

TEST_F(DxfWriterTest, ExportThatDrawsNothingHasEightLines) {
  const fs::path cel = katalog_ / "pusty.dxf";
  ASSERT_TRUE(DXFNaglowek(cel.string()));
  ASSERT_TRUE(DXFKoniec());
  EXPECT_EQ(CzytajBajty(cel), kNaglowek + "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n");
}

TEST_F(DxfWriterTest, LineOnLayerTerenIsEighteenLines) {
  const fs::path cel = katalog_ / "linia.dxf";
  ASSERT_TRUE(DXFNaglowek(cel.string()));
  WarstwaDXF = "TEREN";
  KolorDXF = 3;
  DXFLinia(0, 0, 1, 0);
  ASSERT_TRUE(DXFKoniec());
  const std::vector<std::string> w = Wiersze(CzytajBajty(cel));
  // Ten lines of HEADER section, four that open ENTITIES, eighteen for the LINE, and four for
  // ENDSEC and EOF: 36 in all.
  ASSERT_EQ(w.size(), 10u + 4u + 18u + 4u);
  // The entity starts at index 10 + 4 = 14 and ends before 14 + 18 = 32.
  const std::vector<std::string> linia(w.begin() + 14, w.begin() + 32);
  // The leading space stands where a minus sign would go, and the exponent has four digits.
  const std::string zero = " 0.00000000000000E+0000";
  const std::vector<std::string> oczekiwane = {
      "0",  "LINE", "100", "AcDbEntity",   "8",  "TEREN",                  "62", "3",  "100",
      "AcDbLine", "10", zero, "20",        zero, "11", " 1.00000000000000E+0000", "21", zero};
  EXPECT_EQ(linia, oczekiwane);
}

TEST_F(DxfWriterTest, LayerAndColourKeepTheirValuesAcrossExports) {
  // Set before the first header, so that neither opening nor ending an export may reset them.
  WarstwaDXF = "PP_wWypelaniająca";
  KolorDXF = 42;
  const fs::path a = katalog_ / "a.dxf";
  const fs::path b = katalog_ / "b.dxf";
  ASSERT_TRUE(DXFNaglowek(a.string()));
  ASSERT_TRUE(DXFKoniec());
  ASSERT_TRUE(DXFNaglowek(b.string()));
  DXFOkrag(1, 2, 3);
  ASSERT_TRUE(DXFKoniec());
  const std::vector<std::string> w = Wiersze(CzytajBajty(b));
  ASSERT_GT(w.size(), 21u);
  // Index 14 holds the code "0" and 15 its value. The layer's code 8 is at 18 and the colour's
  // code 62 at 20, each followed by its value.
  EXPECT_EQ(w[15], "CIRCLE");
  EXPECT_EQ(w[19], "PP_wWypelaniaj\xB9" "ca");  // windows-1250 byte of "ą"
  EXPECT_EQ(w[21], "42");
}

// ---- failures never leave a half-written file over a good one ----------------------------

TEST_F(DxfWriterTest, MissingFolderReportsFailureAndWritesNothing) {
  const fs::path cel = katalog_ / "brak" / "x.dxf";
  EXPECT_FALSE(DXFNaglowek(cel.string()));
  EXPECT_NE(DXFBlad().find("Nie można utworzyć pliku"), std::string::npos);
  EXPECT_NE(DXFBlad().find(cel.string()), std::string::npos);
  DXFLinia(0, 0, 1, 1);  // ignored, no crash
  EXPECT_FALSE(DXFKoniec());
  EXPECT_NE(DXFBlad().find("Nie można utworzyć pliku"), std::string::npos);  // reason kept
  EXPECT_FALSE(fs::exists(cel));
  EXPECT_FALSE(fs::exists(katalog_ / "brak"));
}

TEST_F(DxfWriterTest, UnwritableFolderLeavesTheOldFileIntact) {
  const fs::path cel = katalog_ / "stary.dxf";
  ZapiszBajty(cel, "dobry plik");
  // Only the folder loses write permission; the old file's own permissions stay. Creating or
  // renaming an entry needs the folder's.
  fs::permissions(katalog_, fs::perms::owner_read | fs::perms::owner_exec);
  {  // the superuser writes anywhere: then this case cannot be made here
    std::ofstream proba(katalog_ / "proba");
    if (proba.is_open()) {
      proba.close();
      fs::remove(katalog_ / "proba");
      GTEST_SKIP() << "folder permissions are not enforced for this user";
    }
  }
  EXPECT_FALSE(DXFNaglowek(cel.string()));
  DXFLinia(0, 0, 1, 1);
  EXPECT_FALSE(DXFKoniec());
  EXPECT_FALSE(DXFBlad().empty());
  EXPECT_EQ(CzytajBajty(cel), "dobry plik");
}

TEST_F(DxfWriterTest, TargetThatCannotBeReplacedLeavesItAndNoTemporaryFile) {
  const fs::path cel = katalog_ / "folder.dxf";  // a folder of that name cannot be replaced
  // The folder has content, so the check below also shows that nothing inside it was removed.
  fs::create_directories(cel / "w_srodku");
  EXPECT_FALSE(DXFNaglowek(cel.string()));
  EXPECT_NE(DXFBlad().find("to nie jest zwykły plik"), std::string::npos) << DXFBlad();
  DXFLinia(0, 0, 1, 1);
  EXPECT_FALSE(DXFKoniec());
  EXPECT_TRUE(fs::is_directory(cel / "w_srodku"));
  EXPECT_TRUE(InnePliki(cel).empty());
}

TEST_F(DxfWriterTest, FailedWriteLeavesTheOldFileIntact) {
  const fs::path cel = katalog_ / "stary.dxf";
  ZapiszBajty(cel, "dobry plik");
  rlimit stary{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &stary), 0);
  // The default action of this signal would end the whole test process.
  auto staryHandler = ::signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG
  rlimit maly = stary;
  maly.rlim_cur = 4096;  // a full disk after 4 KiB
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &maly), 0);
  ASSERT_TRUE(DXFNaglowek(cel.string()));
  // With layer "0" and colour 7 a line takes 170 bytes, so 2000 of them make 340000 and pass the
  // 4096 limit after about 24.
  for (int i = 0; i < 2000; ++i) DXFLinia(i, i, i + 1, i + 1);
  // The result is kept so that the limit and the signal handler, which hold for the whole process,
  // are put back before the checks below.
  const bool ok = DXFKoniec();
  ::setrlimit(RLIMIT_FSIZE, &stary);
  ::signal(SIGXFSZ, staryHandler);
  EXPECT_FALSE(ok);
  EXPECT_NE(DXFBlad().find("Błąd zapisu pliku"), std::string::npos);
  EXPECT_EQ(CzytajBajty(cel), "dobry plik");
  EXPECT_TRUE(InnePliki(cel).empty());
}

TEST_F(DxfWriterTest, AbandonedExportLeavesTheOldFileIntact) {
  const fs::path cel = katalog_ / "stary.dxf";
  ZapiszBajty(cel, "dobry plik");
  ASSERT_TRUE(DXFNaglowek(cel.string()));
  DXFLinia(0, 0, 1, 1);
  EXPECT_EQ(CzytajBajty(cel), "dobry plik");  // nothing reaches the target before the end
  DXFPorzuc();
  EXPECT_EQ(CzytajBajty(cel), "dobry plik");
  EXPECT_TRUE(InnePliki(cel).empty());
  // Dropping the export closed it, so there is nothing left to finish.
  EXPECT_FALSE(DXFKoniec());
}

TEST_F(DxfWriterTest, SecondHeaderWithoutEndDropsTheFirstFile) {
  const fs::path a = katalog_ / "a.dxf";
  const fs::path b = katalog_ / "b.dxf";
  ZapiszBajty(a, "dobry plik");
  ASSERT_TRUE(DXFNaglowek(a.string()));
  DXFLinia(0, 0, 1, 1);
  ASSERT_TRUE(DXFNaglowek(b.string()));
  ASSERT_TRUE(DXFKoniec());
  EXPECT_EQ(CzytajBajty(a), "dobry plik");
  EXPECT_EQ(CzytajBajty(b), kNaglowek + "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n");
  std::vector<std::string> pliki;
  for (const auto& e : fs::directory_iterator(katalog_)) pliki.push_back(e.path().filename().string());
  // Directory order is unspecified. The exact list also proves that neither export left a
  // temporary file.
  std::sort(pliki.begin(), pliki.end());
  EXPECT_EQ(pliki, (std::vector<std::string>{"a.dxf", "b.dxf"}));
}

TEST_F(DxfWriterTest, SuccessfulExportReplacesAnExistingFile) {
  const fs::path cel = katalog_ / "stary.dxf";
  // Longer than the 109 bytes of an export that draws nothing, so a tail of old text would show if
  // the file were overwritten without being cut.
  ZapiszBajty(cel, "stara zawartość, dłuższa niż nowy plik ................................"
                   "...............................................................");
  ASSERT_TRUE(DXFNaglowek(cel.string()));
  ASSERT_TRUE(DXFKoniec());
  EXPECT_TRUE(DXFBlad().empty());
  EXPECT_EQ(CzytajBajty(cel), kNaglowek + "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n");
}

TEST_F(DxfWriterTest, EntityWritesWithoutAnOpenFileAreIgnored) {
  DXFLinia(0, 0, 1, 1);
  DXFTekst("a", 0, 0, 0, 1, 1);
  DXFLuk(0, 0, 1, 0, 90);
  DXFOkrag(0, 0, 1);
  DXFPolilinia3D(0, 0, 0, 1, 0, 0, 0, 1, 0);
  EXPECT_FALSE(DXFKoniec());
  EXPECT_FALSE(DXFBlad().empty());
  EXPECT_TRUE(InnePliki(fs::path()).empty());
}

// ---- number forms ------------------------------------------------------------------------

struct PrzypadekLiczby {
  double v;
  const char* naukowa;
  // Two to four decimals: 12.5 gives "12.50", 7.125 stays "7.125", 2.718281828 rounds to "2.7183",
  // and 0.10001 loses its zeros down to "0.10".
  const char* liczba;  // DXFLiczba with '.' as the separator
};

// GoogleTest finds this by argument type and shows the value in test output; otherwise it would
// print the struct's raw bytes.
void PrintTo(const PrzypadekLiczby& p, std::ostream* os) { *os << p.v; }

class DxfNumberTest : public ::testing::TestWithParam<PrzypadekLiczby> {};

TEST_P(DxfNumberTest, EntityNumberAndPolylineCoordinate) {
  const PrzypadekLiczby& p = GetParam();
  txt::DecimalSeparatorGuard kropka('.');
  EXPECT_EQ(txt::FormatDxfNumber(p.v), p.naukowa);
  EXPECT_EQ(DXFLiczba(p.v), p.liczba);
}

INSTANTIATE_TEST_SUITE_P(
    Values, DxfNumberTest,
    ::testing::Values(PrzypadekLiczby{12.5, " 1.25000000000000E+0001", "12.50"},
                      PrzypadekLiczby{-0.2, "-2.00000000000000E-0001", "-0.20"},
                      PrzypadekLiczby{0.0, " 0.00000000000000E+0000", "0.00"},
                      PrzypadekLiczby{7.125, " 7.12500000000000E+0000", "7.125"},
                      PrzypadekLiczby{-3.0, "-3.00000000000000E+0000", "-3.00"},
                      PrzypadekLiczby{1234.5, " 1.23450000000000E+0003", "1234.50"},
                      PrzypadekLiczby{2.718281828, " 2.71828182800000E+0000", "2.7183"},
                      PrzypadekLiczby{5432109.87654, " 5.43210987654000E+0006", "5432109.8765"},
                      PrzypadekLiczby{0.10001, " 1.00010000000000E-0001", "0.10"}));

TEST(DxfLiczbaTest, UsesTheProgramDecimalSeparator) {
  {
    // The guard lasts to the end of its block, so the comma is gone before the next block sets a
    // point.
    txt::DecimalSeparatorGuard przecinek(',');
    EXPECT_EQ(DXFLiczba(12.5), "12,50");
    EXPECT_EQ(DXFLiczba(-3), "-3,00");
  }
  {
    txt::DecimalSeparatorGuard kropka('.');
    EXPECT_EQ(DXFLiczba(12.5), "12.50");
  }
}

TEST(DxfLiczbaTest, EntityNumbersIgnoreTheDecimalSeparator) {
  txt::DecimalSeparatorGuard przecinek(',');
  EXPECT_EQ(txt::FormatDxfNumber(-0.2), "-2.00000000000000E-0001");
}

// The code page stands in a HEADER section before the entities, so that other readers show the
// Polish letters of the windows-1250 texts.
TEST_F(DxfWriterTest, CodePageInTheHeaderBeforeTheEntities) {
  const fs::path cel = katalog_ / "polskie.dxf";
  ASSERT_TRUE(DXFNaglowek(cel.string()));
  DXFTekst("Łódź", 0, 0, 0, 1, 1);
  ASSERT_TRUE(DXFKoniec()) << DXFBlad();
  const std::vector<std::string> w = Wiersze(CzytajBajty(cel));
  const auto header = std::find(w.begin(), w.end(), "HEADER");
  const auto strona = std::find(w.begin(), w.end(), "$DWGCODEPAGE");
  const auto encje = std::find(w.begin(), w.end(), "ENTITIES");
  ASSERT_NE(header, w.end());
  ASSERT_NE(strona, w.end());
  ASSERT_LT(strona, encje);
  EXPECT_LT(header, strona);
  EXPECT_EQ(*(strona - 1), "9");
  EXPECT_EQ(*(strona + 1), "3");
  EXPECT_EQ(*(strona + 2), "ANSI_1250");
  EXPECT_EQ(*(strona + 4), "ENDSEC");  // the header closed before the entities begin
  // A hex escape takes in all hex digits after it, so the literal is split to keep "d" out of
  // \xF3.
  EXPECT_NE(std::find(w.begin(), w.end(), "\xA3\xF3" "d\x9F"), w.end());  // "Łódź" in windows-1250
}

// A scale or a coordinate that is not finite stops the export with a message; no "INF" or "NAN"
// reaches a file and an existing file stays.
TEST_F(DxfWriterTest, NonFiniteNumberStopsTheExport) {
  const double zle[] = {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                        std::numeric_limits<double>::quiet_NaN()};
  for (double z : zle) {
    const fs::path cel = katalog_ / "stary.dxf";
    ZapiszBajty(cel, "dobry plik");
    ASSERT_TRUE(DXFNaglowek(cel.string()));
    DXFLinia(0, 0, 1, 1);
    // Entity calls return nothing, so the bad number is reported only by DXFKoniec.
    DXFTekst("skala", 0, 0, 0, z, 2.5);  // width factor
    // A good entity after the bad one must not clear the failure.
    DXFLinia(0, 0, 1, 1);
    EXPECT_FALSE(DXFKoniec());
    EXPECT_NE(DXFBlad().find("nie jest liczbą skończoną"), std::string::npos) << DXFBlad();
    EXPECT_EQ(CzytajBajty(cel), "dobry plik");
    EXPECT_TRUE(InnePliki(cel).empty());
    // A failed export must not block the next one; this one repeats the check with a polyline
    // coordinate.
    ASSERT_TRUE(DXFNaglowek(cel.string()));
    DXFPolilinia3D(0, 0, 0, z, 1, 0, 0, 1, 1);
    EXPECT_FALSE(DXFKoniec());
    EXPECT_EQ(CzytajBajty(cel), "dobry plik");
  }
}

}  // namespace
}  // namespace tarvo2
