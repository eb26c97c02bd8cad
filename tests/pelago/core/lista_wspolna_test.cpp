/*
 * Tests a vector-like list that can share one storage with another list and splits off its own
 * copy on the first change. Wspoldziel sets up the sharing, while plain copying and assignment
 * duplicate the records. Const access keeps the sharing; non-const access, even through data() or
 * begin(), ends it, so the checks read through std::as_const. Wersja is the number used to detect
 * changes: it holds during reads and differs after a change or a transfer of records. The last
 * test applies the sharing to the three lists of a TZbiorNMT.
 */
#include "pelago/core/lista_wspolna.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "pelago/core/nmt_typy.h"

namespace pelago {
namespace {

using Lista = TListaWspolna<std::string>;

// Each call builds new storage, so comparing with Trzy() tests the records and never the sharing.
// The lengths 1, 2 and 3 differ, which lets the size sums below show that every record was read.
Lista Trzy() { return Lista{std::string("a"), std::string("bb"), std::string("ccc")}; }

TEST(ListaWspolna, SharingCopyHoldsOneStorageUntilAChange) {
  const Lista z = Trzy();
  Lista n;
  EXPECT_FALSE(n.Wspolna());
  n.Wspoldziel(z);
  EXPECT_TRUE(n.Wspolna());
  EXPECT_TRUE(z.Wspolna());
  EXPECT_TRUE(n.WspolnaZ(z));
  // std::as_const picks the const data(). The non-const one counts as a change and would give n
  // its own storage, breaking the very state being checked.
  EXPECT_EQ(std::as_const(n).data(), z.data());
  EXPECT_EQ(n, z);
  // reading through const members never gives storage of its own
  const Lista& c = n;
  size_t dl = 0;
  for (const auto& s : c) dl += s.size();
  EXPECT_EQ(dl, 6u);
  EXPECT_EQ(c[1], "bb");
  EXPECT_EQ(c.at(2), "ccc");
  EXPECT_EQ(c.front(), "a");
  EXPECT_EQ(c.back(), "ccc");
  // The conversion to a const vector must bind to the shared storage as it is; the WspolnaZ check
  // after it would fail if the conversion unshared n.
  const std::vector<std::string>& w = c;
  EXPECT_EQ(w.size(), 3u);
  EXPECT_TRUE(n.WspolnaZ(z));
  // an ordinary copy copies the records
  Lista kopia = z;
  EXPECT_FALSE(kopia.WspolnaZ(z));
  EXPECT_EQ(kopia, z);
  Lista przypisana;
  przypisana = z;
  EXPECT_FALSE(przypisana.WspolnaZ(z));
  EXPECT_EQ(przypisana, z);
}

// Every member that can change the records: the changed list gets storage of its own, the other
// holder keeps its records, and references taken into the other holder stay valid; the changed
// list's Wersja differs after the change, shared or not, the other holder's stays.
TEST(ListaWspolna, EveryChangingMemberUnsharesAndLeavesTheOtherHolderAlone) {
  // One changing operation with the records expected after it, starting from the three records of
  // Trzy().
  struct Przypadek {
    const char* nazwa;
    std::function<void(Lista&)> zmiana;
    std::vector<std::string> wynik;
  };
  const std::vector<Przypadek> przypadki = {
      {"operator[]", [](Lista& l) { l[0] = "x"; }, {"x", "bb", "ccc"}},
      {"at", [](Lista& l) { l.at(1) = "x"; }, {"a", "x", "ccc"}},
      {"front", [](Lista& l) { l.front() = "x"; }, {"x", "bb", "ccc"}},
      {"back", [](Lista& l) { l.back() = "x"; }, {"a", "bb", "x"}},
      {"data", [](Lista& l) { l.data()[2] = "x"; }, {"a", "bb", "x"}},
      {"begin", [](Lista& l) { *l.begin() = "x"; }, {"x", "bb", "ccc"}},
      {"end", [](Lista& l) { *(l.end() - 1) = "x"; }, {"a", "bb", "x"}},
      {"rbegin", [](Lista& l) { *l.rbegin() = "x"; }, {"a", "bb", "x"}},
      {"rend", [](Lista& l) { *(l.rend() - 1) = "x"; }, {"x", "bb", "ccc"}},
      {"range for", [](Lista& l) { for (auto& s : l) s += "!"; }, {"a!", "bb!", "ccc!"}},
      {"resize", [](Lista& l) { l.resize(1); }, {"a"}},
      {"resize grow", [](Lista& l) { l.resize(4, "d"); }, {"a", "bb", "ccc", "d"}},
      {"resize 0", [](Lista& l) { l.resize(0); }, {}},
      {"reserve", [](Lista& l) { l.reserve(100); l[0] = "x"; }, {"x", "bb", "ccc"}},
      {"shrink_to_fit", [](Lista& l) { l.shrink_to_fit(); }, {"a", "bb", "ccc"}},
      {"clear", [](Lista& l) { l.clear(); }, {}},
      {"assign", [](Lista& l) { l.assign(2, "q"); }, {"q", "q"}},
      {"assign range",
       [](Lista& l) {
         // The source range lives in a separate vector, so the iterators stay valid while l drops
         // its old records.
         const std::vector<std::string> v{"k"};
         l.assign(v.begin(), v.end());
       },
       {"k"}},
      {"= vector", [](Lista& l) { l = std::vector<std::string>{"v"}; }, {"v"}},
      {"= list", [](Lista& l) { l = Lista{"w"}; }, {"w"}},
      {"push_back", [](Lista& l) { l.push_back("d"); }, {"a", "bb", "ccc", "d"}},
      {"emplace_back", [](Lista& l) { l.emplace_back(2, 'e'); }, {"a", "bb", "ccc", "ee"}},
      {"pop_back", [](Lista& l) { l.pop_back(); }, {"a", "bb"}},
      {"insert", [](Lista& l) { l.insert(l.cbegin() + 1, "i"); }, {"a", "i", "bb", "ccc"}},
      {"insert n", [](Lista& l) { l.insert(l.cbegin(), 2, "i"); }, {"i", "i", "a", "bb", "ccc"}},
      {"emplace", [](Lista& l) { l.emplace(l.cend(), "m"); }, {"a", "bb", "ccc", "m"}},
      {"erase", [](Lista& l) { l.erase(l.cbegin() + 1); }, {"a", "ccc"}},
      {"erase range", [](Lista& l) { l.erase(l.begin(), l.begin() + 2); }, {"ccc"}},
      {"swap vector",
       [](Lista& l) {
         std::vector<std::string> v{"s"};
         l.swap(v);
       },
       {"s"}},
      {"Wlasny", [](Lista& l) { l.Wlasny().push_back("d"); }, {"a", "bb", "ccc", "d"}},
  };
  // Each case runs three times: on an unshared list, then on a pair where z is changed, then on a
  // pair where n is changed.
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    {
      Lista sama = Trzy();
      const uint64_t w = sama.Wersja();
      p.zmiana(sama);
      EXPECT_EQ(sama, p.wynik);
      // This holds even where the records come out equal, as with shrink_to_fit: the number tells
      // that a changing member was called, not that the values differ.
      EXPECT_NE(sama.Wersja(), w);
    }
    // Both directions are needed, because the list that was shared from and the list that joined
    // it must behave alike.
    for (const bool zmieniaDrugi : {false, true}) {
      Lista z = Trzy();
      Lista n;
      n.Wspoldziel(z);
      // Both are taken through const access before the change, so they point into the storage that
      // z and n still have in common.
      const std::string& ref = std::as_const(z)[1];
      const std::string* dane = std::as_const(z).data();
      Lista& zmieniana = zmieniaDrugi ? n : z;
      Lista& druga = zmieniaDrugi ? z : n;
      // The numbers are read after Wspoldziel, since joining another list's storage changes the
      // number of n by itself.
      const uint64_t wZmienianej = zmieniana.Wersja(), wDrugiej = druga.Wersja();
      p.zmiana(zmieniana);
      EXPECT_NE(zmieniana.Wersja(), wZmienianej);
      EXPECT_EQ(druga.Wersja(), wDrugiej);
      EXPECT_EQ(zmieniana, p.wynik);
      EXPECT_EQ(druga, Trzy());
      EXPECT_FALSE(zmieniana.WspolnaZ(druga));
      EXPECT_FALSE(zmieniana.Wspolna());
      // the unchanged holder still has the storage the references point into
      if (!zmieniaDrugi) {
        EXPECT_EQ(std::as_const(n).data(), dane);
      } else {
        // ref was taken through z, so it is read only in this branch, where z is the holder that
        // keeps the storage.
        EXPECT_EQ(std::as_const(z).data(), dane);
        EXPECT_EQ(ref, "bb");
      }
      // the holder left alone may change in place again, without a further copy
      const std::string* przed = std::as_const(druga).data();
      // The guard keeps druga[0] from indexing an empty list if an expectation above has failed,
      // as EXPECT does not stop the test.
      if (!druga.empty()) {
        druga[0] = "y";
        EXPECT_EQ(std::as_const(druga).data(), przed);
      }
    }
  }
}

// Reading leaves Wersja as it is; taking another list's records (a share, a move, a swap)
// changes it; no two lists give the same number.
TEST(ListaWspolna, WersjaStaysWhileTheRecordsDo) {
  Lista a = Trzy();
  const uint64_t w = a.Wersja();
  EXPECT_EQ(a.Wersja(), w);
  const Lista& c = a;
  size_t dl = 0;
  for (const auto& s : c) dl += s.size();
  // The sum is 6 + 3 + 1 + 2 + 1 + 3 = 16: all lengths, the record count, then the lengths of
  // records 0, 1, first and last.
  EXPECT_EQ(dl + c.size() + c[0].size() + c.at(1).size() + c.front().size() + c.back().size(), 16u);
  EXPECT_NE(c.data(), nullptr);
  EXPECT_EQ(a.Wersja(), w);
  // another list with the same records gives another number
  Lista b = Trzy();
  EXPECT_NE(b.Wersja(), w);
  // Collects a number after each step below, eleven in all. Old numbers stay in the vector, so a
  // list that got back an earlier number, its own or another's, shows up as a duplicate.
  std::vector<uint64_t> numery{a.Wersja(), b.Wersja()};
  Lista dzielona;
  dzielona.Wspoldziel(a);
  numery.push_back(dzielona.Wersja());
  EXPECT_EQ(a.Wersja(), w);  // the list shared from is unchanged
  Lista d = Trzy();
  numery.push_back(d.Wersja());
  // The numbers must not travel with the records: b and d both need new ones, as their former
  // numbers are already collected.
  b.swap(d);
  numery.push_back(b.Wersja());
  numery.push_back(d.Wersja());
  Lista e = std::move(b);
  numery.push_back(e.Wersja());
  // The moved-from list has lost its records, so it too must give a new number.
  numery.push_back(b.Wersja());
  Lista f = Trzy();
  numery.push_back(f.Wersja());
  f = std::move(e);
  numery.push_back(f.Wersja());
  numery.push_back(e.Wersja());
  // Sorting puts equal numbers side by side, which is what adjacent_find needs to detect a repeat.
  std::sort(numery.begin(), numery.end());
  EXPECT_EQ(std::adjacent_find(numery.begin(), numery.end()), numery.end());
}

TEST(ListaWspolna, ReferencesIntoTheOtherHolderSurviveTheChangedOnesRelease) {
  Lista n;
  const std::string* dane = nullptr;
  {
    Lista z = Trzy();
    n.Wspoldziel(z);
    dane = std::as_const(z).data();
    // z gives up its share here and is then destroyed at the end of the block; dane must outlive
    // both events because n still holds the storage.
    z.clear();
  }
  // the storage lives on in n, unchanged and no longer shared
  EXPECT_EQ(std::as_const(n).data(), dane);
  EXPECT_EQ(n, Trzy());
  EXPECT_FALSE(n.Wspolna());
  // With a single holder left, non-const access writes in place, so the address stays equal to
  // dane.
  n[0] = "x";
  EXPECT_EQ(std::as_const(n).data(), dane);
}

TEST(ListaWspolna, EmptyListsMoveAndSwapWithoutTakingTheRecordsOfOthers) {
  Lista a, b;
  a.push_back("a");
  EXPECT_TRUE(b.empty());
  EXPECT_FALSE(a.WspolnaZ(b));
  Lista c = std::move(a);
  EXPECT_EQ(c, Lista{"a"});
  EXPECT_TRUE(a.empty());  // NOLINT(bugprone-use-after-move): a moved-from list is empty
  a.push_back("z");
  EXPECT_EQ(c, Lista{"a"});
  Lista s;
  s.Wspoldziel(c);
  // Before the swap s shares with c and a holds "z". The share moves along with the records, so
  // afterwards a is the one sharing with c.
  std::swap(s, a);
  EXPECT_EQ(s, Lista{"z"});
  EXPECT_TRUE(a.WspolnaZ(c));
  a[0] = "q";
  EXPECT_EQ(c, Lista{"a"});
}

TEST(ListaWspolna, ModelSetsShareAllThreeLists) {
  TZbiorNMT z;
  z.DodajPunkt(TPunktNMT{1, 2, 3, 0, -1, "p"});
  z.DodajLinie(TLiniaNMT{});
  z.DodajTrojkat(TTrojkatNMT{});
  TZbiorNMT n;
  n.Punkty.Wspoldziel(z.Punkty);
  n.Linie.Wspoldziel(z.Linie);
  n.Trojkaty.Wspoldziel(z.Trojkaty);
  // The counts are fields beside the lists and are not carried over by Wspoldziel, so they are
  // copied before Spojny is asked.
  n.IloscPunktow = z.IloscPunktow;
  n.IloscLinii = z.IloscLinii;
  n.IloscTrojkatow = z.IloscTrojkatow;
  EXPECT_TRUE(n.Spojny());
  // Adding a point unshares Punkty alone; each of the three lists has its own sharing, so Linie
  // stays common.
  n.DodajPunkt(TPunktNMT{4, 5, 6, 0, -1, ""});
  EXPECT_EQ(z.Punkty.size(), 1u);
  EXPECT_EQ(n.Punkty.size(), 2u);
  EXPECT_TRUE(n.Linie.WspolnaZ(z.Linie));
  z.UsunTrojkaty();
  EXPECT_EQ(n.Trojkaty.size(), 1u);
  EXPECT_FALSE(n.Trojkaty.Wspolna());
}

}  // namespace
}  // namespace pelago
