// Which cross-fall is in force where the rows and the curve ramps both answer.
#include "common/geometry/jezdnia.h"

#include <gtest/gtest.h>

namespace geo {
namespace {

TEST(SpadekZWierszy, ARampInProgressElseTheDefinitionThatBeganNearer) {
  struct P {
    bool wRampieKrzywej;
    float odlKrzywej;
    bool wRampieWierszy;
    float odlWierszy;
    bool wiersze;
  };
  // -100 marks "nothing applies"; a distance is the chainage less the definition's start.
  const P przypadki[] = {
      {true, -1, true, -20, false},   // a curve ramp wins over a user ramp
      {false, -100, true, -20, true},  // a user ramp against nothing
      {false, -100, false, 5, true},   // a row against nothing
      {false, -100, false, 0, true},   // a row exactly at its chainage
      {false, 0, false, -100, false},  // a curve whose exit ramp ends exactly here
      {false, 7, false, -100, false},
      {false, 10, false, 30, false},   // the curve began nearer
      {false, 30, false, 10, true},    // the row began nearer
      {false, 0, false, 0, false},     // ties go to the curve
      {false, -100, false, -100, false},
  };
  for (const P& c : przypadki) {
    SCOPED_TRACE(testing::Message() << c.odlKrzywej << " / " << c.odlWierszy);
    EXPECT_EQ(SpadekZWierszy(c.wRampieKrzywej, c.odlKrzywej, c.wRampieWierszy, c.odlWierszy), c.wiersze);
  }
}

}  // namespace
}  // namespace geo
