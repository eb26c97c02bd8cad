#include "pelago/core/opis_punktu.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "pelago/core/nmt_typy.h"

namespace pelago {
namespace {

std::string Tekst(size_t n, char od = 'a') {
  std::string t;
  for (size_t i = 0; i < n; ++i) t += static_cast<char>(od + static_cast<char>(i % 26));
  return t;
}

// Texts around the room held in place: empty, the usual survey names (15 - 20 bytes), 31 (the
// most in place), 32 and beyond, and 20 Polish characters of 2 and 3 bytes.
std::vector<std::string> Przypadki() {
  std::string pl2, pl3;
  for (int i = 0; i < 10; ++i) pl2 += "ąż";      // 20 characters, 40 bytes
  for (int i = 0; i < 20; ++i) pl3 += "\u20ac";  // 20 characters, 60 bytes
  return {"", "x", Tekst(15), Tekst(16), Tekst(20), Tekst(30), Tekst(31), Tekst(32), Tekst(33),
          Tekst(60), "12_pomiar_1m", "Łódź_ściana", pl2, pl3, "15ąę" + Tekst(12)};
}

TEST(OpisPunktu, HoldsEveryTextAsStdString) {
  for (const std::string& t : Przypadki()) {
    SCOPED_TRACE(t);
    const TOpisPunktu o(t);
    EXPECT_EQ(o.size(), t.size());
    EXPECT_EQ(o.length(), t.size());
    EXPECT_EQ(o.empty(), t.empty());
    EXPECT_EQ(std::string(o.c_str()), t);  // terminated by a zero
    EXPECT_EQ(o.c_str()[t.size()], '\0');
    EXPECT_EQ(o.str(), t);
    EXPECT_EQ(std::string_view(o), t);
    EXPECT_EQ(o.NaStercie(), t.size() > TOpisPunktu::kWMiejscu);
    EXPECT_TRUE(o == t);
    EXPECT_TRUE(o == t.c_str());
    EXPECT_TRUE(o == std::string_view(t));
    EXPECT_EQ(std::string(o.begin(), o.end()), t);
    EXPECT_EQ("<" + o + ">", "<" + t + ">");
    if (t.empty()) EXPECT_THROW(o.substr(1), std::out_of_range);  // as std::string
    else EXPECT_EQ(o.substr(1), t.substr(1));
    EXPECT_EQ(o.substr(0, 20), t.substr(0, 20));
    EXPECT_EQ(o.rfind('_'), t.rfind('_'));
    EXPECT_EQ(o.find(' '), t.find(' '));
  }
}

// Copy, move, assignment and swap between every pair of cases (in place to the heap and back):
// each side holds its own text, the source of a copy unchanged, a moved-from text empty.
TEST(OpisPunktu, CopyMoveAndAssignBetweenShortAndLong) {
  const auto przypadki = Przypadki();
  for (const std::string& a : przypadki)
    for (const std::string& b : przypadki) {
      SCOPED_TRACE(a + " <- " + b);
      TOpisPunktu x(a), y(b);
      x = y;
      EXPECT_EQ(x, b);
      EXPECT_EQ(y, b);
      if (!b.empty()) {
        EXPECT_NE(x.data(), y.data());
      }
      TOpisPunktu z(a);
      z = std::move(y);
      EXPECT_EQ(z, b);
      EXPECT_TRUE(y.empty());  // NOLINT(bugprone-use-after-move): moved-from is empty
      y = a;                   // a moved-from text takes a new one
      EXPECT_EQ(y, a);
      TOpisPunktu c(z);
      EXPECT_EQ(c, b);
      TOpisPunktu m(std::move(c));
      EXPECT_EQ(m, b);
      swap(m, y);
      EXPECT_EQ(m, a);
      EXPECT_EQ(y, b);
      TOpisPunktu s(a);
      s.assign(b, 0, 20);
      EXPECT_EQ(s, b.substr(0, 20));
      s += a;
      EXPECT_EQ(s, b.substr(0, 20) + a);
      s.clear();
      EXPECT_TRUE(s.empty());
      EXPECT_EQ(std::string(s.c_str()), "");
      TOpisPunktu& sam = x;
      x = sam;  // self-assignment keeps the text
      EXPECT_EQ(x, b);
      // ordering as std::string's
      EXPECT_EQ(TOpisPunktu(a) < TOpisPunktu(b), a < b);
      EXPECT_EQ(TOpisPunktu(a) == TOpisPunktu(b), a == b);
    }
}

TEST(OpisPunktu, AppendsPastTheRoomInPlaceAndFromItself) {
  TOpisPunktu o;
  std::string w;
  for (int i = 0; i < 70; ++i) {
    o += static_cast<char>('a' + i % 26);
    w += static_cast<char>('a' + i % 26);
    ASSERT_EQ(o, w);
  }
  TOpisPunktu s("abc");
  s += s.view();
  EXPECT_EQ(s, "abcabc");
  s.assign(s.view().substr(2));
  EXPECT_EQ(s, "cabc");
  EXPECT_THROW(s.assign(std::string("ab"), 3), std::out_of_range);
}

// The record stays 64 bytes, and compares by its description too.
TEST(OpisPunktu, PointRecordHoldsItInSixtyFourBytes) {
  EXPECT_LE(sizeof(TPunktNMT), 64u);
  TPunktNMT a, b;
  a.Opis = "12_pomiar_1m";
  b.Opis = std::string("12_pomiar_1m");
  EXPECT_EQ(a, b);
  b.Opis += "x";
  EXPECT_NE(a, b);
  std::vector<TPunktNMT> l(3, a);
  l.resize(1000, a);  // moved on growth
  for (const auto& p : l) EXPECT_EQ(p.Opis, "12_pomiar_1m");
}

}  // namespace
}  // namespace pelago
