/*
 * Reads a small data folder through FolderResources and pins down which paths count as files in
 * it, what a bounded read returns, and that anything else is reported as absent instead of
 * throwing.
 */
#include <gtest/gtest.h>

#include "headless/FolderResources.h"

namespace corvela::backends {
namespace {

class FolderResourcesTest : public ::testing::Test {
  protected:
    FolderResources resources{CORVELA_TEST_DATA_DIR};
};

TEST_F(FolderResourcesTest, ReadsFilesByPathInsideTheFolder) {
    EXPECT_TRUE(resources.Exists("Levels/Classic5/1-1"));
    EXPECT_EQ(resources.ReadText("Levels/Classic5/1-1"), "3 0 +3\n0 0 0\n");
}

// The file has 13 bytes, so bounds of 13 and 100 return it whole, while a bound of 4 returns 5
// bytes. The extra byte shows a caller that the file exceeds its bound.
TEST_F(FolderResourcesTest, APrefixReadStopsOneByteAfterItsBound) {
    EXPECT_EQ(resources.ReadTextPrefix("Levels/Classic5/1-1", 100), "3 0 +3\n0 0 0\n");
    EXPECT_EQ(resources.ReadTextPrefix("Levels/Classic5/1-1", 13), "3 0 +3\n0 0 0\n");
    EXPECT_EQ(resources.ReadTextPrefix("Levels/Classic5/1-1", 4), "3 0 +");
    EXPECT_EQ(resources.ReadTextPrefix("Levels/Classic5/1-2", 4), std::nullopt);
}

TEST_F(FolderResourcesTest, WhatIsNotAFileInsideTheFolderIsNotThere) {
    // Besides a missing file, a folder and an empty path, these include paths that do lead to the
    // real file, by way of .. or as an absolute path, and are refused all the same.
    for (const char* path :
         {"Levels/Classic5/1-2", "Levels/Classic5", "",
          "../headless/data/"
          "Levels/Classic5/1-1",
          "Levels/../Levels/Classic5/1-1", CORVELA_TEST_DATA_DIR "/Levels/Classic5/1-1"}) {
        EXPECT_FALSE(resources.Exists(path)) << path;
        EXPECT_EQ(resources.ReadText(path), std::nullopt) << path;
    }
}

}  // namespace
}  // namespace corvela::backends
