/*
 * Builds against fichier_liste.h and registers one test that passes unconditionally.
 */
#include <gtest/gtest.h>
#include "fichier_liste.h"
TEST(a, b) { EXPECT_TRUE(true); }
