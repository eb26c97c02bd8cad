/*
 * Runs all linked GoogleTest tests while one OsobnyTmp object stays alive.
 */
#include <gtest/gtest.h>

#include "osobny_tmp.h"

int main(int argc, char** argv)
{
    drogi_test::OsobnyTmp tmp;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
