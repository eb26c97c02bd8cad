// The cross-section block dialog's "Wczytaj bloki" driven as a user picks a library: a library
// lists its blocks; a file that holds no block (binary, empty, UTF-16, one line of a MB, a text
// of another kind) is refused with the file and the reason, and the list, the groups, the library
// in use and the project stay as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "common/platform/dialogs.h"
#include "tarvo2/core/ustawienia_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/project/projekt.h"
#include "tarvo2/sections/ui/wstaw_blok_pp.h"
#include "tests/support/pliki_obce.h"

namespace tarvo2 {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Lista(const QListWidget* l) {
  std::vector<std::string> n;
  for (int i = 0; i < l->count(); ++i) n.push_back(l->item(i)->text().toStdString());
  return n;
}

TEST(FormaWstawBlokPP, AFileOfNoBlockIsRefusedAndTheListStays) {
  ZmienneProg.NowyProjekt();
  plat::ScriptedQuestionPort port;
  plat::QuestionPortGuard g(port);
  const fs::path kat = fs::temp_directory_path() / ("wstaw_blok_pp_" + std::to_string(::getpid()));
  fs::create_directories(kat);
  const std::string biblioteka = std::string(DROGI_FIXTURES) + "/dxf/bloki.blk";
  TWstawBlokPP f;
  f.show();
  port.AnswerFile(biblioteka);
  f.B_WczytajBlokiLista->click();
  const std::vector<std::string> bloki = Lista(f.LB_NazwaBloku);
  ASSERT_EQ(bloki.size(), 3u);
  const int grupy = f.CB_Grupa->count();
  ASSERT_EQ(az.PlikBlokPP, biblioteka);
  const std::string projekt = projekt::ZbudujProjekt().Tekst();

  for (const ::testy::PlikObcy& p : ::testy::PlikiObce()) {
    SCOPED_TRACE(p.nazwa);
    const std::string plik = ::testy::ZapiszPlikObcy(kat, p, ".blk");
    port.AnswerFile(plik);
    f.B_WczytajBlokiLista->click();
    ASSERT_FALSE(port.Messages().empty());
    EXPECT_EQ(port.Messages().back().rfind("Plik " + plik + ", linia 1: " +
                                               (p.powod.empty() ? std::string("brak bloku")
                                                                : ::testy::PowodPlikuObcego(p, "bloków")),
                                           0),
              0u)
        << port.Messages().back().substr(0, 300);
    EXPECT_EQ(Lista(f.LB_NazwaBloku), bloki);
    EXPECT_EQ(f.CB_Grupa->count(), grupy);
    EXPECT_EQ(az.PlikBlokPP, biblioteka);
    EXPECT_EQ(projekt::ZbudujProjekt().Tekst(), projekt);
    fs::remove(plik);
  }
  EXPECT_EQ(port.Unanswered(), 0);
  az.PlikBlokPP.clear();
  fs::remove_all(kat);
}

}  // namespace
}  // namespace tarvo2
