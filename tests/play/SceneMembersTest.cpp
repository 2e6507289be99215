#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PlayTestSupport.h"
#include "platform/engine/SceneLoader.h"

namespace corvela::testing {
namespace {

// A scene that names a play component without the members it cannot work without fails to
// load, naming the file, the object and the member, instead of crashing once it runs.
TEST_F(PlayScreenTest, ComponentsWithoutTheirRequiredMembersFailTheFile) {
    struct Case {
        const char* components;
        const char* missing;
    };
    for (const Case& c : {Case{R"({"type": "Game"})", "Game needs its member 'CellPrefab'"},
                          Case{R"({"type": "Cell"})", "Cell needs its member 'Lbl'"},
                          Case{R"({"type": "Half"})", "Half needs its member 'p1'"}}) {
        SCOPED_TRACE(c.components);
        const std::string text = std::string(R"({"objects": [{"name": "Screen", "components": [)") +
                                 c.components + "]}]}";
        const engine::SceneLoader::Result result =
            engine::SceneLoader(backend.Engine()).LoadScene("scenes/broken.json", text);
        EXPECT_TRUE(result.roots.empty());
        EXPECT_EQ(result.error, std::string("scenes/broken.json: object 'Screen': ") + c.missing);
    }
}

}  // namespace
}  // namespace corvela::testing
