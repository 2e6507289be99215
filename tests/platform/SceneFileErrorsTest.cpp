/*
 * Opens faulty scene files and checks both the message and what becomes of the running scene.
 * Every row goes through two tests: CheckScene returns the message as a string, whose parts must
 * appear in order, and LoadScene must log it and keep the present objects. The fixture points its
 * own backend at a folder of faulty files and registers the test components, so that an error
 * comes from the fault in the file and not from a type the registry lacks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "SceneTestComponents.h"

namespace corvela::testing {
namespace {

struct BrokenFile {
    // Serves as the name of the test case too, so it must differ from row to row and use only
    // letters, digits and underscores.
    const char* scene;                 // under data/errors/scenes
    std::vector<std::string> message;  // parts the message must hold, in this order
};

class SceneFileErrorsTest : public ::testing::TestWithParam<BrokenFile> {
  protected:
    // The backend is built on the errors folder, which is why this fixture does not use the shared
    // EngineTest one.
    SceneFileErrorsTest() : backend(TestData() / "errors") {
        backend.Sprites().SetSize("dot", {40, 40});
        // Must come before a scene is read. Otherwise the rows about members and handlers would
        // stop earlier, at an unknown component type.
        RegisterSceneTestTypes(backend.Engine().Registry());
    }

    backends::HeadlessBackend backend;
};

TEST_P(SceneFileErrorsTest, FailsWithAMessageNamingTheFileAndTheObject) {
    const std::string error = backend.Engine().CheckScene(GetParam().scene);
    // In order: the file first, then the object, then what is wrong.
    std::size_t at = 0;
    // A scene that passes the check gives an empty error, and the first part is then not found.
    for (const std::string& part : GetParam().message) {
        const std::size_t found = error.find(part, at);
        // Stops at the first missing part, since there is no position from which to look for the
        // next one.
        ASSERT_NE(found, std::string::npos) << "'" << part << "' out of order in: " << error;
        // Continues behind the part just found: "scenes/bad_number.json" has 22 characters, so a
        // match at 0 moves the next search to 22. The text between parts is free to change, but
        // their order is not.
        at = found + part.size();
    }
}

TEST_P(SceneFileErrorsTest, LoadingItLeavesTheCurrentSceneAndLogsTheMessage) {
    engine::GameObject& current = backend.Engine().CreateObject("Current");
    backend.Engine().LoadScene(GetParam().scene);
    // A load is carried out at the end of a frame. Without this frame the lookup below would
    // succeed before the load had been tried.
    backend.Frame();
    // Compares addresses, so a new object of the same name would not pass.
    EXPECT_EQ(backend.Engine().Find("Current"), &current);
    // Only the first part is looked for here; the order of the parts is left to the other test.
    EXPECT_TRUE(backend.Log().Contains(GetParam().message.front()));
}

// Objects are named by their path from the top, as in 'Panel/Title'. When the fault lies inside a
// template, the message holds the object in the scene first, then the template's file, then the
// object within it, so that both ends of the chain can be found.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, SceneFileErrorsTest,
    ::testing::Values(
        BrokenFile{"missing", {"scene 'missing' not found (scenes/missing.json)"}},
        BrokenFile{"not_json", {"scenes/not_json.json: not valid JSON"}},
        BrokenFile{"not_a_scene",
                   {"scenes/not_a_scene.json: a scene file is {\"objects\": [...]}"}},
        BrokenFile{
            "unknown_type",
            {"scenes/unknown_type.json", "object 'Panel'", "unknown component type 'Sprit'"}},
        BrokenFile{"unknown_property",
                   {"scenes/unknown_property.json", "object 'Panel/Title'",
                    "unknown property 'colour' of Label"}},
        BrokenFile{"unknown_handler",
                   {"scenes/unknown_handler.json", "object 'Play'",
                    "Button.onClick: unknown handler 'Test.OnPlai'"}},
        BrokenFile{"wrong_handler_signature",
                   {"scenes/wrong_handler_signature.json", "object 'Cell'",
                    "handler 'Test.OnPlay' does not take what this event passes"}},
        BrokenFile{"unknown_member_object",
                   {"scenes/unknown_member_object.json", "object 'Controller'",
                    "TestController.MainPanel: no object named 'MainPanle' in this file"}},
        BrokenFile{"unknown_member",
                   {"scenes/unknown_member.json", "object 'Controller'",
                    "unknown property 'Colours' of TestController"}},
        BrokenFile{"unknown_sprite",
                   {"scenes/unknown_sprite.json", "object 'Dot'", "unknown sprite 'dott'"}},
        BrokenFile{"unknown_template",
                   {"scenes/unknown_template.json", "object 'Controller'",
                    "no template 'nocell' (templates/nocell.json)"}},
        BrokenFile{"broken_template",
                   {"scenes/broken_template.json", "object 'Field/Cell0'",
                    "templates/broken_cell.json", "object 'Cell/circle'", "unknown sprite 'dott'"}},
        BrokenFile{"template_cycle",
                   {"scenes/template_cycle.json", "object 'Start'", "templates/loop.json",
                    "template 'loop' contains itself"}},
        BrokenFile{"ambiguous_member",
                   {"scenes/ambiguous_member.json", "object 'Controller'",
                    "'Label' names 2 objects in this file"}},
        BrokenFile{"template_inner_ambiguous",
                   {"scenes/template_inner_ambiguous.json", "object 'Controller'",
                    "'Lbl' names 2 objects in this file"}},
        BrokenFile{"member_missing_component",
                   {"scenes/member_missing_component.json", "object 'Controller'",
                    "object 'Title' has no Label"}},
        BrokenFile{"bad_number",
                   {"scenes/bad_number.json", "object 'Dot'", "Sprite.width: must be a number"}},
        BrokenFile{"bad_color",
                   {"scenes/bad_color.json", "object 'Controller'",
                    "TestController.Colors: entry 0: a colour is"}},
        BrokenFile{"bad_pivot",
                   {"scenes/bad_pivot.json", "object 'Lbl'", "Label.pivot: a pivot is"}},
        BrokenFile{"unknown_object_key",
                   {"scenes/unknown_object_key.json", "object 'Panel'", "unknown key 'postion'"}},
        BrokenFile{"nameless_object",
                   {"scenes/nameless_object.json", "an object under 'Panel' has no name"}},
        BrokenFile{"bad_position",
                   {"scenes/bad_position.json", "object 'Panel'",
                    "position: a vector must be a list of 2 to 3 numbers"}}),
    [](const auto& p) { return std::string(p.param.scene); });

}  // namespace
}  // namespace corvela::testing
