/*
 * Passes whenever the test framework itself compiles, links and runs.
 */
#include <gtest/gtest.h>
TEST(Smoke, Builds) { EXPECT_EQ(1 + 1, 2); }
