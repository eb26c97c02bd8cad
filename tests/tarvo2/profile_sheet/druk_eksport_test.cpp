/*
 * Exports the profile to DXF and prints its sheets, then checks the results and the state left
 * behind. Both operations get a redraw callback: they switch the output flags, run the callback so
 * the same drawing code fills the file or the job's page, and switch back. The flags, the current
 * sheet and the decimal separator are globals, so the tests check them after success and after
 * failure. A question port stands in for the overwrite dialog, and a recording job stands in for
 * the printer.
 */
#include <filesystem>
#include <fstream>

#include "arkusz_test_wspolne.h"
#include "common/text/numbers.h"
#include "tarvo2/profile/arkusz_n.h"
#include "tarvo2/profile/niweleta_przelicz.h"
#include "tarvo2/profile/rysuj_n.h"

using namespace tarvo2;

namespace {

// A print job that records its pages on recording canvases.
class ZadanieTestowe : public TZadanieDrukuN {
 public:
  // The first page exists as soon as the job starts, so three sheets take one start and two calls
  // of NowaStrona. It is added even when the start is refused, which keeps back() in Plotno valid.
  bool Rozpocznij(const std::string& t) override {
    ++zadania;
    tytul = t;
    strony.emplace_back(4000, 4000);
    return startuje;
  }
  void NowaStrona() override { strony.emplace_back(4000, 4000); }
  void Zakoncz() override { ++zakonczenia; }
  // The pointer is good only until the next page: growing the vector may move the canvases, so it
  // has to be fetched again after NowaStrona.
  plat::Canvas* Plotno() override { return &strony.back(); }
  bool startuje = true;
  int zadania = 0, zakonczenia = 0;
  std::string tytul;
  std::vector<plat::RecordingCanvas> strony;
};

class DrukEksportTest : public ArkuszTest {
 protected:
  void SetUp() override {
    ArkuszTest::SetUp();
    // This comes after ArkuszTest::SetUp, which resets the ports to their defaults.
    InstalujPortyArkuszaN();
    Porty().PytanieTakNie = [this](const std::string& p) {
      pytania.push_back(p);
      return odpowiedz;
    };
  }
  // A small valid profile: the grade line climbs 2 m to station 100 and falls back, over terrain
  // given by two points. Each Liczba has to match the number of rows put in its table.
  void Profil() {
    WierszeNiwelety = {{"0", "100", "", "0"}, {"100", "102", "", "1000"}, {"200", "100", "", "0"}};
    wlNiw.Liczba = 3;
    WierszeTerenu = {{"0", "99"}, {"200", "99.5"}};
    wlTer.Liczba = 2;
    // The rows are written straight into the tables, so the change is flagged by hand before
    // recalculating.
    wlNiw.Zmieniona = true;
    PrzeliczNiwelety();
  }
  void Przerysuj() { PrzerysujNiweleteNa({&ekran, 800, 600, {}}); }
  std::vector<std::string> pytania;
  bool odpowiedz = true;
};

TEST_F(DrukEksportTest, ExportWithoutDataWritesNothing) {
  const std::string plik = PlikTymczasowy("brak.dxf");
  // A file left by an earlier run would make the check at the end fail although this export wrote
  // nothing.
  std::filesystem::remove(plik);
  const WynikEksportu w = EksportujNiweleteDXF(plik, [this] { Przerysuj(); });
  EXPECT_EQ(w.ok, 0);
  EXPECT_EQ(w.Komunikat, "Brak danych (lub nieprawidłowe dane) niwelety!");
  EXPECT_FALSE(std::filesystem::exists(plik));
}

TEST_F(DrukEksportTest, ExportWritesTheSheetAndRestoresOutputsAndSeparator) {
  Profil();
  const std::string plik = PlikTymczasowy("profil.dxf");
  // With the file gone the export has nothing to ask, which the empty list of questions confirms.
  std::filesystem::remove(plik);
  const WynikEksportu w = EksportujNiweleteDXF(plik, [this] { Przerysuj(); });
  EXPECT_EQ(w.ok, 1) << w.Komunikat;
  EXPECT_TRUE(pytania.empty());
  EXPECT_EQ(StanWidokuN.WyjscieDXF, 0);
  EXPECT_EQ(txt::DecimalSeparator(), ',');
  bool niweleta = false;
  // Group code 8 holds an entity's layer name; one entity on the grade line's layer is enough.
  for (const auto& e : CzytajDxf(plik)) niweleta |= e.Tekst(8) == "NN_NIWELETA";
  EXPECT_TRUE(niweleta);
}

TEST_F(DrukEksportTest, RefusedOverwriteKeepsTheFile) {
  Profil();
  const std::string plik = PlikTymczasowy("stary.dxf");
  { std::ofstream(plik) << "stary"; }
  // The answer is no, so the export must stop before it touches the file.
  odpowiedz = false;
  const WynikEksportu w = EksportujNiweleteDXF(plik, [this] { Przerysuj(); });
  EXPECT_EQ(w.ok, 0);
  EXPECT_EQ(w.Komunikat, "Rezygnacja, nie nadpisano pliku " + plik);
  ASSERT_EQ(pytania.size(), 1u);
  EXPECT_EQ(pytania[0], "Plik " + plik + " istnieje. Zamienić?");
  std::ifstream f(plik);
  std::string s;
  f >> s;
  EXPECT_EQ(s, "stary");
}

TEST_F(DrukEksportTest, ExportFailingAtTheEndLeavesTheOldFileAndRestoresOutputs) {
  Profil();
  const std::string plik = PlikTymczasowy("przerwany.dxf");
  { std::ofstream(plik) << "stary"; }
  // The redraw switches the separator and starts a second export (which abandons the first).
  const WynikEksportu w = EksportujNiweleteDXF(plik, [this] {
    txt::SetDecimalSeparator('.');
    Przerysuj();
    DXFPorzuc();
  });
  // The overwrite was accepted, since the default answer is yes, so this failure comes from the
  // abandoned writer. The old content still has to survive it.
  EXPECT_EQ(w.ok, 0);
  EXPECT_FALSE(w.Komunikat.empty());
  // The failing path must clean up too; a flag left on would send later redraws towards a DXF that
  // is no longer open.
  EXPECT_EQ(StanWidokuN.WyjscieDXF, 0);
  EXPECT_EQ(txt::DecimalSeparator(), ',');
  std::ifstream f(plik);
  std::string s;
  f >> s;
  EXPECT_EQ(s, "stary");
}

TEST_F(DrukEksportTest, PrintAllSheetsInOneJobAndRestoreTheCurrentSheet) {
  Profil();
  WidokN.TrybArkuszaN = true;
  WidokN.LiczbaArkuszyN = 3;
  // The middle of sheets 0 to 2 is chosen so that a job that leaves the current sheet at the first
  // or last one is noticed.
  WidokN.BiezacyArkuszN = 1;
  ZadanieTestowe z;
  EXPECT_TRUE(DrukujWszystkoN(z, "X ArkuszALL", [this] { Przerysuj(); }));
  EXPECT_EQ(z.zadania, 1);
  EXPECT_EQ(z.zakonczenia, 1);
  ASSERT_EQ(z.strony.size(), 3u);
  for (const auto& s : z.strony) EXPECT_FALSE(s.CallsOf(plat::CallKind::LineTo).empty());
  EXPECT_EQ(WidokN.BiezacyArkuszN, 1);
  EXPECT_EQ(StanWidokuN.WyjscieDrukarka, 0);
  // Sheets are shifted by (width - margin): the same station lies further left on later pages.
  EXPECT_NE(z.strony[0].CallsOf(plat::CallKind::LineTo).front().points[0].x,
            z.strony[1].CallsOf(plat::CallKind::LineTo).front().points[0].x);
}

TEST_F(DrukEksportTest, NoSheetsNoJob) {
  WidokN.LiczbaArkuszyN = 0;
  ZadanieTestowe z;
  // The refusal comes before Rozpocznij, so no empty job reaches the printer.
  EXPECT_FALSE(DrukujWszystkoN(z, "t", [] {}));
  EXPECT_EQ(z.zadania, 0);
}

TEST_F(DrukEksportTest, OneSheetJobThatDoesNotStartPrintsNothing) {
  Profil();
  ZadanieTestowe z;
  z.startuje = false;
  EXPECT_FALSE(DrukujArkuszN(z, "t", [this] { Przerysuj(); }));
  // Zakoncz belongs only to a job that started.
  EXPECT_EQ(z.zakonczenia, 0);
  EXPECT_EQ(StanWidokuN.WyjscieDrukarka, 0);
}

TEST_F(DrukEksportTest, TitlesAndNavigation) {
  EXPECT_EQ(TytulArkuszaN(NazwaDoTytuluN("", ".."), 0 + 5), "NOWY PROJEKT Arkusz 5");
  // Without a project name the title uses the file name, stripped of folder and extension; a given
  // project name wins over it.
  EXPECT_EQ(NazwaDoTytuluN("", "/dane/droga.t2p"), "droga");
  EXPECT_EQ(NazwaDoTytuluN("Obwodnica", "/dane/droga.t2p"), "Obwodnica");
  EXPECT_EQ(TytulWszystkichN("Obwodnica"), "Obwodnica ArkuszALL");
  WidokN.LiczbaArkuszyN = 3;
  WidokN.BiezacyArkuszN = 2;
  EXPECT_EQ(ArkuszNastepnyN(), 2);  // the last sheet stays
  EXPECT_EQ(ArkuszPoprzedniN(), 1);
  // Sheet labels count from 1 and indices from 0, so "Arkusz 3" selects index 2.
  EXPECT_EQ(WybierzArkuszN("Arkusz 3"), 2);
}

TEST_F(DrukEksportTest, RedrawWithoutDataWritesTheMessage) {
  Przerysuj();
  const auto t = ekran.CallsOf(plat::CallKind::TextOut);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].text, "BRAK danych o niwelecie i terenie.");
  EXPECT_EQ(t[0].points[0], (plat::Point{15, 10}));
}

}  // namespace
