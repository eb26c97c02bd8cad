// Blocks placed on the profile: the record built from a placement, the undo steps, the I/O
// failure that changes nothing, the refresh of a definition, the levels of 'T' and 'P' blocks
// and the drawing of the two passes on the sheet.
#include "tarvo2/profile/bloki_n.h"

#include <filesystem>
#include <fstream>

#include "arkusz_test_wspolne.h"
#include "tarvo2/core/ustawienia_stan.h"
#include "tarvo2/profile/undo_redo.h"
#include "tarvo2/profile/niweleta_przelicz.h"
#include "common/text/strings.h"
#include <unistd.h>

namespace tarvo2 {
namespace {

namespace fs = std::filesystem;

// The bundled block file is only read here. It supplies the "Strzałka" and "Tabelka" definitions
// that the tests place by name.
const std::string kPlik = std::string(DROGI_FIXTURES) + "/dxf/bloki.blk";

// Placed blocks, their definition lines, the undo steps and the block file path are all globals,
// so the fixture empties or resets them around each test. Without that, counts such as the three
// blocks of the undo test would depend on which tests ran before.
class BlokiNTest : public ArkuszTest {
 protected:
  void SetUp() override {
    ArkuszTest::SetUp();
    KasujCofke();
    BlokiN.clear();
    DefinicjeBlokowN.clear();
    az.PlikBlokN = kPlik;
    // The ports are set after ArkuszTest::SetUp, because that call puts the default ports back and
    // would drop these two.
    Porty().CofkaBloku = [](const KrokCofki& k, bool c) { blokin::CofkaBloku(k, c); };
    // This handler holds the fixture's address, so it must not outlive the fixture;
    // ArkuszTest::TearDown puts the default ports back.
    Porty().Komunikat = [this](const std::string& t) { komunikaty.push_back(t); };
  }
  void TearDown() override {
    az.PlikBlokN.clear();
    KasujCofke();
    // The member stays empty unless Plik() ran, so only the temporary file is deleted and kPlik is
    // left alone.
    if (!plik.empty()) fs::remove(plik);
    ArkuszTest::TearDown();
  }
  // A block file with one block "Znak" of the given date and commands.
  void Plik(const std::string& data, const std::vector<std::string>& komendy) {
    // The process id keeps test processes running side by side apart. Within one process the name
    // stays the same, so a second call overwrites the first file, as an edited block library
    // would.
    plik = (fs::temp_directory_path() / ("bloki_n_" + std::to_string(::getpid()) + ".blk")).string();
    // Binary mode keeps the CR LF pairs exactly as they are written below.
    std::ofstream f(plik, std::ios::binary);
    f << bloki::kZnacznikBloku << "\r\nx\r\nZnak\r\n" << data << "\r\n12:00\r\n\r\nG\r\n\r\n\r\n\r\n\r\n";
    for (const auto& k : komendy) f << k << "\r\n";
    f << bloki::kKoniecBloku << "\r\n";
    az.PlikBlokN = plik;
  }
  std::vector<std::string> komunikaty;
  std::string plik;
};

TEST_F(BlokiNTest, PlacementBuildsTheRecordFromTheLevelCodeAndMode) {
  struct P {
    double rze, tryb;
    char rodzaj;
    bool przebieg;
  };
  // The level selects the kind: -1000 gives 'T', -2000 gives 'P' and an ordinary level such as
  // 101.5 gives a blank. The mode sets Przebieg: -1 gives false, while 0 and 1 give true.
  for (const P& p : {P{-1000, -1, 'T', false}, P{-2000, 0, 'P', true}, P{101.5, 1, ' ', true}}) {
    const BlokN b = blokin::UtworzBlokN("Strzałka", 120.0, p.rze, 2.0, -1.0, p.tryb);
    EXPECT_EQ(b.Rodzaj, p.rodzaj);
    EXPECT_EQ(b.Przebieg, p.przebieg);
    // The level code stays in Rzedna when the record is built; UstawRzedneBlokowN later puts the
    // real level in its place.
    EXPECT_FLOAT_EQ(static_cast<float>(b.Rzedna), static_cast<float>(p.rze));
    EXPECT_FLOAT_EQ(b.sy, -1.0f);
  }
  // A longer name is cut, not refused: 300 characters become 255.
  EXPECT_EQ(txt::Length(blokin::UtworzBlokN(std::string(300, 'x'), 0, 0, 1, 1, 0).Nazwa), 255u);
}

TEST_F(BlokiNTest, AddChangeDeleteWithUndoAndRedo) {
  ASSERT_EQ(blokin::DodajBlokN("Strzałka", 10, 100, 1, 1, 0), "");
  ASSERT_EQ(blokin::DodajBlokN("Tabelka", 20, 101, 1, 1, -1), "");
  ASSERT_EQ(blokin::DodajBlokN("Strzałka", 30, 102, 1, 1, 0), "");
  ASSERT_EQ(BlokiN.size(), 3u);
  // each definition is copied once
  EXPECT_EQ(bloki::NazwyBlokowTekstu(DefinicjeBlokowN),
            (std::vector<std::string>{"Strzałka", "Tabelka"}));

  // Later blocks move down by one, so the block at 20 takes index 0 and the one at 30 takes index
  // 1.
  ASSERT_TRUE(blokin::UsunBlokN(0));  // block 0 of three
  ASSERT_EQ(BlokiN.size(), 2u);
  EXPECT_EQ(BlokiN[0].Nazwa, "Tabelka");
  EXPECT_DOUBLE_EQ(BlokiN[1].Pik, 30.0);
  ASSERT_TRUE(NUndoRedo.Cofnij());
  ASSERT_EQ(BlokiN.size(), 3u);
  // The undone delete puts the block back at its old index, not at the end. Indices held by other
  // steps depend on that order.
  EXPECT_EQ(BlokiN[0].Nazwa, "Strzałka");
  EXPECT_DOUBLE_EQ(BlokiN[0].Pik, 10.0);

  // The block was added with mode -1 and an ordinary level, so this one call changes station,
  // kind, pass and scales together. The undo below has to bring back the whole record, not just
  // the station.
  ASSERT_TRUE(blokin::ZmienBlokN(1, "Tabelka", 25, -2000, 0.5, 2, 0));
  EXPECT_EQ(BlokiN[1].Rodzaj, 'P');
  EXPECT_TRUE(BlokiN[1].Przebieg);
  ASSERT_TRUE(NUndoRedo.Cofnij());
  EXPECT_DOUBLE_EQ(BlokiN[1].Pik, 20.0);
  EXPECT_EQ(BlokiN[1].Rodzaj, ' ');
  EXPECT_FALSE(BlokiN[1].Przebieg);
  ASSERT_TRUE(NUndoRedo.Przywroc());
  EXPECT_DOUBLE_EQ(BlokiN[1].Pik, 25.0);
  EXPECT_FLOAT_EQ(BlokiN[1].sx, 0.5f);

  // undo of the change, the re-inserted delete and the last addition
  ASSERT_TRUE(NUndoRedo.Cofnij());
  ASSERT_TRUE(NUndoRedo.Cofnij());
  EXPECT_EQ(BlokiN.size(), 2u);
  ASSERT_TRUE(NUndoRedo.Cofnij());
  // From three blocks, the additions at 30 and then at 20 have been taken back, leaving the one at
  // 10. Redo then returns the block at 20 to index 1.
  ASSERT_EQ(BlokiN.size(), 1u);
  ASSERT_TRUE(NUndoRedo.Przywroc());
  ASSERT_EQ(BlokiN.size(), 2u);
  EXPECT_DOUBLE_EQ(BlokiN[1].Pik, 20.0);
  // Two blocks are left, so index 5 is out of range and is answered with false.
  EXPECT_FALSE(blokin::UsunBlokN(5));
}

TEST_F(BlokiNTest, UnreadableFileChangesNothingAndNamesTheFile) {
  az.PlikBlokN = "/nie/ma/bloki.blk";
  const std::string b = blokin::DodajBlokN("Strzałka", 10, 100, 1, 1, 0);
  EXPECT_NE(b.find("/nie/ma/bloki.blk"), std::string::npos);
  EXPECT_TRUE(BlokiN.empty());
  EXPECT_TRUE(DefinicjeBlokowN.empty());
  EXPECT_FALSE(NUndoRedo.Cofnij());  // no step was registered
}

TEST_F(BlokiNTest, NewerFileCopyReplacesTheDefinitionForEveryBlock) {
  Plik("2020-01-01", {"L(0,0),(1,0)"});
  ASSERT_EQ(blokin::DodajBlokN("Znak", 0, 0, 1, 1, 0), "");
  // The extra line in front belongs to no block. It shows that replacing a definition removes that
  // definition's own lines and leaves the others in place.
  DefinicjeBlokowN.insert(DefinicjeBlokowN.begin(), "poprzedni wiersz");
  EXPECT_DOUBLE_EQ(blokin::ZakresBlokuN(0).MaxX, 1.0);
  Plik("2020-01-02", {"L(0,0),(3,0)"});
  ASSERT_EQ(blokin::DodajBlokN("Znak", 5, 0, 1, 1, 0), "");
  EXPECT_EQ(bloki::NazwyBlokowTekstu(DefinicjeBlokowN), std::vector<std::string>{"Znak"});
  EXPECT_EQ(DefinicjeBlokowN[0], "poprzedni wiersz");
  // Block 0 was placed under the older definition, yet its range grows from 1 to 3, because blocks
  // look their definition up by name. Block 1 stands at station 5 and also gives 3, so the range
  // is in the block's own coordinates.
  EXPECT_DOUBLE_EQ(blokin::ZakresBlokuN(0).MaxX, 3.0);
  EXPECT_DOUBLE_EQ(blokin::ZakresBlokuN(1).MaxX, 3.0);
}

TEST_F(BlokiNTest, TerrainAndGradeBlocksTakeTheirLevels) {
  WierszeTerenu = {{"0", "100"}, {"100", "110"}};
  wlTer.Liczba = 2;
  WierszeNiwelety = {{"0", "200", "", "0"}, {"100", "180", "", "0"}};
  wlNiw.Liczba = 2;
  PrzeliczNiwelety();
  BlokiN = {blokin::UtworzBlokN("A", 50, -1000, 1, 1, 0), blokin::UtworzBlokN("A", 25, -2000, 1, 1, 0),
            blokin::UtworzBlokN("A", 25, 7, 1, 1, 0)};
  // Levels are interpolated between the points. Terrain halfway from 100 to 110 gives 105; the
  // grade line a quarter of the way from 200 to 180 gives 195. The third block has a plain level
  // and keeps its 7.
  blokin::UstawRzedneBlokowN();
  EXPECT_FLOAT_EQ(static_cast<float>(BlokiN[0].Rzedna), 105.0f);
  EXPECT_FLOAT_EQ(static_cast<float>(BlokiN[1].Rzedna), 195.0f);
  EXPECT_FLOAT_EQ(static_cast<float>(BlokiN[2].Rzedna), 7.0f);
}

TEST_F(BlokiNTest, PassesDrawTheirOwnBlocksMirroredByANegativeScale) {
  Plik("2020-01-01", {"L(1,0),(2,1)"});
  // Both blocks stand at the same point, so only Przebieg, set by the last argument, decides which
  // pass draws which.
  ASSERT_EQ(blokin::DodajBlokN("Znak", 10, 100, -1, 2, -1), "");  // early pass
  ASSERT_EQ(blokin::DodajBlokN("Znak", 10, 100, 1, 1, 0), "");    // late pass
  ekran.ClearCalls();
  blokin::RysujBlokiN();
  auto linie = ekran.CallsOf(plat::CallKind::LineTo);
  ASSERT_EQ(linie.size(), 1u);
  // Scales apply around the insertion point. With sx = -1 and sy = 2 the line (1,0)-(2,1) runs
  // from x0 - 1 to x0 - 2 and ends 2 above y0. In the late pass both scales are 1, so it ends at
  // x0 + 2.
  const double x0 = PikNaX(10), y0 = RzednaNaY(100);
  EXPECT_EQ(linie[0].points[0].x, EkranX(x0 - 1.0));
  EXPECT_EQ(linie[0].points[1].x, EkranX(x0 - 2.0));
  EXPECT_EQ(linie[0].points[1].y, EkranY(y0 + 2.0));
  ekran.ClearCalls();
  blokin::RysujBlokiN2();
  linie = ekran.CallsOf(plat::CallKind::LineTo);
  ASSERT_EQ(linie.size(), 1u);
  EXPECT_EQ(linie[0].points[1].x, EkranX(x0 + 2.0));
  // a block whose definition is gone draws nothing
  DefinicjeBlokowN.clear();
  ekran.ClearCalls();
  blokin::RysujBlokiN2();
  EXPECT_TRUE(ekran.CallsOf(plat::CallKind::LineTo).empty());
}

TEST_F(BlokiNTest, ListsAndDefinitionLines) {
  ASSERT_EQ(blokin::DodajBlokN("Strzałka", 10, 100, 1, 1, 0), "");
  const auto l = blokin::ListaBlokowN();
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[1], "LISTA BLOKI  Niweleta.");
  EXPECT_EQ(l[3], "Strzałka    Data: 2020-05-01   czas: 10:00:00");
  EXPECT_EQ(blokin::SprawdzWpisBloku(""), "nie wskazano bloku");
  EXPECT_EQ(blokin::SprawdzWpisBloku("Strzałka"), " blok: Strzałka  ls=0  lk=14");
  EXPECT_EQ(blokin::LinieDefinicji()[2], "2.  Strzałka");
  EXPECT_EQ(blokin::UsunDefinicjeBloku("Strzałka"), "Usuwam blok: Strzałka  ls=0  lk=14");
  EXPECT_TRUE(DefinicjeBlokowN.empty());
  // Removing a definition leaves the placed block in the list; it then has nothing to draw.
  EXPECT_EQ(BlokiN.size(), 1u);
}

}  // namespace
}  // namespace tarvo2
