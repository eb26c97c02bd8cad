// The walk of a half-section template block: a refused block names the line where its fault
// shows, so that each reader can point the user there.
#include "common/files/bloki_polowek.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(BlokPolowki, ARefusedBlockNamesTheLineWhereItsFaultShows) {
  struct P {
    const char* opis;
    std::vector<std::string> linie;
    size_t naglowek;    // index of the block's header
    size_t linia;       // index of the faulty line (the number of lines: the end of the file)
    std::string blad;
  };
  const P tab[] = {
      {"cut before its count", {"", "Definicja połówki2", "A"}, 1, 3, "Niepełna definicja połówki - A"},
      {"count no number", {"Definicja połówki", "A", "x", "1"}, 0, 2, "'x' nie jest prawidłową liczbą całkowitą"},
      {"rows into the next header",
       {"Definicja połówki2", "A", "2", "1", "2", "3", "Definicja połówki", "B", "0"}, 0, 6,
       "Uszkodzona definicja połówki - A: liczba wierszy 2 sięga następnego nagłówka w linii 7"},
      {"rows past the end", {"x", "Definicja połówki2", "A", "2", "1", "2", "3", "4"}, 1, 8,
       "Niepełna definicja połówki - A"},
  };
  for (const P& p : tab) {
    SCOPED_TRACE(p.opis);
    files::BlokPolowki b;
    std::string blad;
    EXPECT_FALSE(files::CzytajBlokPolowki(p.linie, p.naglowek, b, blad));
    EXPECT_EQ(blad, p.blad);
    EXPECT_EQ(b.LiniaBledu, p.linia);
  }
  files::BlokPolowki b;
  std::string blad;
  ASSERT_TRUE(files::CzytajBlokPolowki({"Definicja połówki2", "A", "1", "1", "2", "3", ""}, 0, b, blad)) << blad;
  EXPECT_EQ(b.Nazwa, "A");
  EXPECT_EQ(b.Ilosc, 1);
  EXPECT_EQ(b.PierwszyWiersz, 3u);
  EXPECT_EQ(b.Koniec, 6u);
}

}  // namespace
