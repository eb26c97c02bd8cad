/*
 * Runs the automatic backup against a simulated clock and a scratch folder. Each test moves teraz
 * forward and calls AutoZapis, which is expected to return true just where a backup was written;
 * the messages it sends are collected for checking. The settings in az and the ports are global,
 * so SetUp fills them before StartAutoZapisu and TearDown clears the ports.
 */
#include "tarvo2/project/autozapis.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/text/datetime.h"
#include "tarvo2/core/ustawienia_stan.h"
#include "tarvo2/core/zmienne_prog.h"

namespace tarvo2::projekt {
namespace {

namespace fs = std::filesystem;

// TDateTime counts days, so one minute is 1/1440.
constexpr double kMinuta = 1.0 / 1440.0;

// Binary mode keeps "\r\n" as written, so contents compare byte for byte. A file that can't be
// opened reads as an empty string.
std::string Czytaj(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class AutoZapisTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyProjekt();
    kat = fs::temp_directory_path() / "tarvo2_autozapis";
    fs::remove_all(kat);
    fs::create_directories(kat / "robocze");
    fs::create_directories(kat / "projekty");
    az.Dir = (kat / "robocze").string() + "/";
    az.wlacz = true;
    az.dtime = 10 * kMinuta;
    teraz = txt::EncodeDate(2026, 3, 14) + txt::EncodeTime(8, 0, 0, 0);
    PortyAutoZapisu() = {};
    PortyAutoZapisu().Teraz = [this] { return teraz; };
    PortyAutoZapisu().Komunikat = [this](const std::string& s) { komunikaty.push_back(s); };
    PortyAutoZapisu().SciezkaProjektu = [this] { return projekt; };
    // Comes after the clock port is set, because the first interval is measured from 08:00 on that
    // clock.
    StartAutoZapisu();
  }
  // The port callbacks capture this, so they must go before the fixture is destroyed.
  void TearDown() override { PortyAutoZapisu() = {}; }

  fs::path Kopia(const char* nazwa) { return kat / "robocze" / nazwa; }

  fs::path kat;
  txt::TDateTime teraz = 0;
  std::string projekt;
  std::vector<std::string> komunikaty;
};

TEST_F(AutoZapisTest, OneBackupAfterTheIntervalAtTheFirstRedrawPastIt) {
  teraz += 9 * kMinuta;
  EXPECT_FALSE(AutoZapis());
  EXPECT_FALSE(fs::exists(Kopia("Nowy_backup.tvr")));
  teraz += 2 * kMinuta;
  ProjektZmieniony = 1;
  EXPECT_TRUE(AutoZapis());
  EXPECT_TRUE(fs::exists(Kopia("Nowy_backup.tvr")));
  EXPECT_EQ(ProjektZmieniony, 1);  // the saved state is left alone
  ASSERT_EQ(komunikaty.size(), 2u);
  EXPECT_EQ(komunikaty[0], "AutoZapis  2026-03-14  08:11:00");
  EXPECT_EQ(komunikaty[1], "Zapisano: " + Kopia("Nowy_backup.tvr").string());
  // The next one counts from this backup.
  teraz += 9 * kMinuta;
  // It is now 08:20, 20 minutes after the start but only 9 after the backup at 08:11. The call at
  // 08:22 is 11 minutes after it and writes.
  EXPECT_FALSE(AutoZapis());
  teraz += 2 * kMinuta;
  EXPECT_TRUE(AutoZapis());
}

TEST_F(AutoZapisTest, OffWritesNothingWhateverTimeHasPassed) {
  az.wlacz = false;
  teraz += 3.0;
  EXPECT_FALSE(AutoZapis());
  EXPECT_TRUE(fs::is_empty(kat / "robocze"));
  EXPECT_TRUE(komunikaty.empty());
}

TEST_F(AutoZapisTest, AfterMidnightTheFirstBackupComesOnceTheIntervalHasPassedSinceMidnight) {
  projekt = (kat / "projekty" / "Droga.tvr").string();
  // 00:05 is over 16 hours after the start, yet nothing is due: on a new day the interval runs
  // from midnight, so 00:11 is the first call that writes.
  teraz = txt::EncodeDate(2026, 3, 15) + 5 * kMinuta;
  EXPECT_FALSE(AutoZapis());
  teraz = txt::EncodeDate(2026, 3, 15) + 11 * kMinuta;
  EXPECT_TRUE(AutoZapis());
  EXPECT_TRUE(fs::exists(Kopia("Droga_backup.tvr")));
  // Holds the whole day without the time, which is why the second backup on that day leaves it
  // unchanged.
  EXPECT_DOUBLE_EQ(az.DataOstatniegoZapisu, txt::EncodeDate(2026, 3, 15));
  // Same day again: the interval counts from that backup; the date stays.
  teraz += 5 * kMinuta;
  EXPECT_FALSE(AutoZapis());
  teraz += 6 * kMinuta;
  EXPECT_TRUE(AutoZapis());
  EXPECT_DOUBLE_EQ(az.DataOstatniegoZapisu, txt::EncodeDate(2026, 3, 15));
}

TEST_F(AutoZapisTest, AMissingFolderFailsOnceAnInterval) {
  // A failed attempt also restarts the interval. The error comes at 08:11, the call at 08:16 stays
  // silent, and 08:22 tries and reports again, so repeated calls don't flood the messages.
  az.Dir = (kat / "nie_ma").string() + "/";
  teraz += 11 * kMinuta;
  EXPECT_FALSE(AutoZapis());
  ASSERT_FALSE(komunikaty.empty());
  EXPECT_EQ(komunikaty.back(), kBladAutoZapisu);
  komunikaty.clear();
  teraz += 5 * kMinuta;
  EXPECT_FALSE(AutoZapis());
  EXPECT_TRUE(komunikaty.empty());
  teraz += 6 * kMinuta;
  EXPECT_FALSE(AutoZapis());
  EXPECT_EQ(komunikaty.back(), kBladAutoZapisu);
}

TEST_F(AutoZapisTest, BackupNames) {
  // The folder gets a separator if it lacks one, and both slash kinds end the path part. Only the
  // last extension is dropped, so "a.b.tvr" keeps "a.b". An empty path or ".." yields no usable
  // name and takes "Nowy".
  const std::vector<std::tuple<std::string, std::string, std::string>> t = {
      {"/r/", "/p/Droga.tvr", "/r/Droga_backup.tvr"},
      {"/r", "C:\\proj\\Droga.tvr", "/r/Droga_backup.tvr"},
      {"/r/", "/p/Droga.niw", "/r/Droga_backup.tvr"},
      {"/r/", "..", "/r/Nowy_backup.tvr"},
      {"/r/", "", "/r/Nowy_backup.tvr"},
      {"/r/", "/p/a.b.tvr", "/r/a.b_backup.tvr"},
  };
  for (const auto& [dir, p, wynik] : t) EXPECT_EQ(PlikAutoZapisu(dir, p), wynik) << p;
}

// The backup name in the working folder is a link to the open project file: writing it would
// replace the project through the link. Nothing is written and the pane says so.
TEST_F(AutoZapisTest, TheProjectFileIsNeverTheBackup) {
  projekt = (kat / "projekty" / "Droga.tvr").string();
  { std::ofstream(projekt, std::ios::binary) << "zapisany projekt\r\n"; }
  fs::create_symlink(projekt, Kopia("Droga_backup.tvr"));
  az.Dir = (kat / "projekty" / ".." / "robocze").string();  // spelt another way, no separator
  teraz += 11 * kMinuta;
  EXPECT_FALSE(AutoZapis());
  EXPECT_EQ(Czytaj(projekt), "zapisany projekt\r\n");
  ASSERT_EQ(komunikaty.size(), 2u);
  EXPECT_NE(komunikaty[1].find("pominięty"), std::string::npos) << komunikaty[1];
  // A hard link too.
  fs::remove(Kopia("Droga_backup.tvr"));
  // A hard link has no target path to follow, so comparing resolved paths would not reveal that
  // both names are the same file.
  fs::create_hard_link(projekt, Kopia("Droga_backup.tvr"));
  // Moves past the interval again, so the refusal below comes from the link and not from the
  // clock.
  teraz += 11 * kMinuta;
  EXPECT_FALSE(AutoZapis());
  EXPECT_EQ(Czytaj(projekt), "zapisany projekt\r\n");
  // Without the link the backup is written beside, the project file untouched.
  fs::remove(Kopia("Droga_backup.tvr"));
  teraz += 11 * kMinuta;
  EXPECT_TRUE(AutoZapis());
  EXPECT_EQ(Czytaj(projekt), "zapisany projekt\r\n");
  EXPECT_NE(Czytaj(Kopia("Droga_backup.tvr")), "zapisany projekt\r\n");
}

TEST_F(AutoZapisTest, AFailingWriteKeepsThePreviousBackupAndTheProjectFile) {
  projekt = (kat / "projekty" / "Droga.tvr").string();
  { std::ofstream(projekt, std::ios::binary) << "zapisany projekt\r\n"; }
  teraz += 11 * kMinuta;
  ASSERT_TRUE(AutoZapis());
  const std::string kopia = Czytaj(Kopia("Droga_backup.tvr"));
  // Guards the later comparison: an unreadable backup would read as empty both times and match
  // itself.
  ASSERT_FALSE(kopia.empty());
  // The backup turns read-only: the writer refuses it, the old backup stays.
  fs::permissions(Kopia("Droga_backup.tvr"), fs::perms::owner_read);
  teraz += 11 * kMinuta;
  EXPECT_FALSE(AutoZapis());
  EXPECT_EQ(komunikaty.back(), kBladAutoZapisu);
  // Write permission is given back so that the next SetUp can clear the folder even where
  // read-only files can't be deleted.
  fs::permissions(Kopia("Droga_backup.tvr"), fs::perms::owner_all);
  EXPECT_EQ(Czytaj(Kopia("Droga_backup.tvr")), kopia);
  EXPECT_EQ(Czytaj(projekt), "zapisany projekt\r\n");
  // Only the backup and no stray temporary file in the working folder.
  int pliki = 0;
  for (const auto& e : fs::directory_iterator(kat / "robocze")) pliki += e.is_regular_file();
  EXPECT_EQ(pliki, 1);
}

}  // namespace
}  // namespace tarvo2::projekt
