/*
 * Runs the engine's own check over the scene and template files of the assets folder. The fixture
 * registers the game's component types before a test body starts, JsonNames supplies the file
 * names in sorted order, and each name goes to CheckScene or CheckTemplate. A folder without
 * matching files skips its test.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "game/GameComponents.h"
#include "headless/HeadlessBackend.h"

namespace corvela {
namespace {

namespace fs = std::filesystem;

// Names of the .json files of an assets folder, without the extension.
std::vector<std::string> JsonNames(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // With an error_code, a folder that cannot be opened gives an empty range instead of an
    // exception, so the calling test skips.
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".json") {
            names.push_back(entry.path().stem().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

// With the game's component types known, as the program loads them.
class AssetFilesTest : public ::testing::Test {
  protected:
    AssetFilesTest() : backend(CORVELA_ASSETS_DIR) {
        RegisterGameComponents(backend.Engine().Registry());
    }
    backends::HeadlessBackend backend;
};

TEST_F(AssetFilesTest, EverySceneFileLoads) {
    const std::vector<std::string> scenes = JsonNames(fs::path(CORVELA_ASSETS_DIR) / "scenes");
    if (scenes.empty()) {
        GTEST_SKIP() << "assets/scenes holds no scene files yet";
    }
    for (const std::string& scene : scenes) {
        // This expectation does not end the loop, so one bad file does not hide those after it.
        EXPECT_EQ(backend.Engine().CheckScene(scene), "") << scene;
    }
}

TEST_F(AssetFilesTest, EveryTemplateFileLoads) {
    const std::vector<std::string> templates =
        JsonNames(fs::path(CORVELA_ASSETS_DIR) / "templates");
    if (templates.empty()) {
        GTEST_SKIP() << "assets/templates holds no template files yet";
    }
    for (const std::string& name : templates) {
        EXPECT_EQ(backend.Engine().CheckTemplate(name), "") << name;
    }
}

}  // namespace
}  // namespace corvela
