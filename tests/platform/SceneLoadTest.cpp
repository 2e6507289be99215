/*
 * Loads whole scenes and checks what ends up in the world: the objects, the members filled in by
 * name, the copies of templates, the handlers that touches call, and the objects that outlive a
 * load. Most tests go through Load, which asks for a scene and runs the frame that brings it in.
 * The test of deep nesting instead hands text straight to a SceneLoader and reads its result.
 * Pointers taken from one scene are compared after the next load only for objects expected to
 * survive it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "SceneTestComponents.h"
#include "platform/engine/Camera.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/Service.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/Collider.h"
#include "platform/ui/Panel.h"

namespace corvela::testing {
namespace {

using engine::Color;
using engine::GameObject;
using ::testing::ElementsAre;

class SceneLoadTest : public EngineTest {
  protected:
    // The files name component types and handlers by string, so these must be registered before
    // the first Load.
    SceneLoadTest() { RegisterSceneTestTypes(Engine().Registry()); }

    // LoadScene only places the request; the new objects can be found once the frame has ended.
    void Load(const std::string& name) {
        Engine().LoadScene(name);
        backend.Frame();
    }

    // Looks the object up on every call and so follows the scene now loaded. That scene must hold
    // an object "Controller" with a TestController.
    TestController& Controller() {
        GameObject* object = Engine().Find("Controller");
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<TestController>();
    }

    // Find returns a single object and would not reveal a duplicate, so this walks the world and
    // counts the name.
    int CountNamed(const std::string& name) {
        int count = 0;
        Engine().GetWorld().Walk([&](const GameObject& object) {
            count += object.Name() == name ? 1 : 0;
            return true;
        });
        return count;
    }
};

TEST_F(SceneLoadTest, SceneFileGivesObjectsComponentsAndTheControllersMembers) {
    Load("basic");
    EXPECT_EQ(Engine().SceneName(), "basic");
    EXPECT_FLOAT_EQ(Engine().CurrentView().orthographicSize, 1.15f);

    GameObject* play = Engine().Find("Play");
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->Parent(), Engine().Find("MainPanel"));
    EXPECT_FLOAT_EQ(play->LocalPosition().y, -100);
    EXPECT_FALSE(Engine().Find("Day2")->ActiveSelf());

    TestController& controller = Controller();
    // Awake noted whether MainPanel was already set, so this shows that members are filled in
    // before Awake runs.
    EXPECT_TRUE(controller.membersSetAtAwake);
    EXPECT_EQ(controller.MainPanel, Engine().Find("MainPanel"));
    EXPECT_EQ(controller.title, Engine().Find("Title")->GetComponent<ui::Label>());
    EXPECT_EQ(controller.title->GetPivot(), engine::Pivot::Top);
    EXPECT_THAT(controller.days, ElementsAre(Engine().Find("Day1"), Engine().Find("Day2")));
    EXPECT_THAT(controller.Colors,
                ElementsAre(Color{1, 1, 1, 1}, Color{1, 0, 0, 1}, Color{0, 0.5f, 1, 0.5f}));
    EXPECT_FLOAT_EQ(controller.speed, 0.15f);
    EXPECT_EQ(controller.count, 3);
    EXPECT_TRUE(controller.flag);
    EXPECT_EQ(controller.word, "Classic5");
}

TEST_F(SceneLoadTest, TemplatesAreDormantUntilCopied) {
    Load("basic");
    // This member leads to the template itself, which Find does not return, so code needs the
    // member to make copies.
    GameObject* prefab = Controller().CellPrefab;
    ASSERT_NE(prefab, nullptr);
    EXPECT_TRUE(prefab->IsDormant());
    EXPECT_EQ(Engine().Find("Cell"), nullptr);  // the template itself is not in the scene

    // The scene's own copy, placed where the scene says.
    GameObject* placed = Engine().Find("Cell0");
    ASSERT_NE(placed, nullptr);
    // The position and scale given in the scene apply to this copy.
    EXPECT_FLOAT_EQ(placed->LocalPosition().x, 10);
    EXPECT_FLOAT_EQ(placed->LocalScale().x, 0.9f);

    GameObject& cell = Engine().Instantiate(*prefab, Engine().Find("MainPanel"));
    auto* view = cell.GetComponent<CellView>();
    ASSERT_NE(view, nullptr);
    // The view's reference must lead to the circle of this very copy, not to the template's or to
    // the one in Cell0.
    EXPECT_EQ(view->circle, cell.FindChild("circle")->GetComponent<ui::Sprite>());
    EXPECT_EQ(view->Lbl->Text(), "3");
    EXPECT_EQ(view->circle->GetColor(), (Color{1, 1, 1, 128.0f / 255}));
}

TEST_F(SceneLoadTest, MembersMayNameObjectsInsideATemplateCopy) {
    Load("template_inner");
    GameObject* copy = Engine().Find("Cell0");
    ASSERT_NE(copy, nullptr);
    TestController& controller = Controller();
    // The scene's members reach into the copy: "circle" resolves to the child of Cell0 as if the
    // scene file had listed it itself.
    EXPECT_EQ(controller.MainPanel, copy->FindChild("circle"));
    EXPECT_EQ(controller.title, copy->FindChild("Lbl")->GetComponent<ui::Label>());
}

TEST_F(SceneLoadTest, HandlersNamedInTheFileRunOnTheirComponents) {
    Load("basic");
    ASSERT_TRUE(backend.Tap("Play"));
    Engine().Find("MainPanel")->GetComponent<ui::AlphaTween>()->PlayForward();
    // Gives the tween time to finish, since its handler is called at the end and not by
    // PlayForward.
    backend.Advance(0.3);
    EXPECT_THAT(Controller().calls, ElementsAre("OnPlay", "OnAlphaFinished"));
    EXPECT_FLOAT_EQ(Engine().Find("MainPanel")->GetComponent<ui::Panel>()->Alpha(), 1);

    // A copied cell's touches reach that copy's own view, the target the template names.
    GameObject& cell = Engine().Instantiate(*Controller().CellPrefab, nullptr);
    // Moved to a spot of its own, which is the point pressed below, so the second touch can be
    // told from the one on Cell0.
    cell.SetLocalPosition({-150, -300, 0});
    ASSERT_TRUE(backend.PressOn("circle"));  // the first "circle" is the copy in Cell0
    backend.Release();
    EXPECT_THAT(Engine().Find("Cell0")->GetComponent<CellView>()->calls,
                ElementsAre("press", "release"));
    backend.Press({-150, -300});
    backend.Release();
    // Just one pair of entries: the earlier touch on Cell0 did not reach this view.
    EXPECT_THAT(cell.GetComponent<CellView>()->calls, ElementsAre("press", "release"));
}

TEST_F(SceneLoadTest, UnknownOrBrokenSceneIsLoggedAndTheSceneStays) {
    Load("basic");
    GameObject* panel = Engine().Find("MainPanel");

    // Load runs a frame as well, so a failed load has had its chance to harm the scene before the
    // checks.
    Load("nowhere");
    EXPECT_TRUE(backend.Log().Contains(
        "scene 'nowhere' not found (scenes/nowhere.json); staying in scene 'basic'"));
    Load("broken");
    EXPECT_TRUE(backend.Log().Contains(
        "scenes/broken.json: object 'Panel': unknown component type 'NoSuchType'"));
    EXPECT_EQ(Engine().SceneName(), "basic");
    EXPECT_EQ(Engine().Find("MainPanel"), panel);
}

// Objects nested without end, as a generated or damaged file might hold them: the reader
// stops at its depth bound and names the object where it stopped.
TEST_F(SceneLoadTest, ObjectsNestedTooDeepFailTheFile) {
    // Makes a chain in which each object is the only child of the one before. A depth of 2 gives
    // {"objects": [{"name": "o", "children": [{"name": "o", "children": []}]}]}.
    const auto nested = [](int depth) {
        std::string text = R"({"objects": [)";
        for (int i = 0; i < depth; ++i) {
            text += R"({"name": "o", "children": [)";
        }
        for (int i = 0; i < depth; ++i) {
            text += "]}";
        }
        return text + "]}";
    };
    engine::SceneLoader loader(Engine());
    // A depth of 64 is the last one allowed and must load without error.
    EXPECT_EQ(loader.LoadScene("scenes/ok.json", nested(64)).error, "");
    const engine::SceneLoader::Result deep = loader.LoadScene("scenes/deep.json", nested(30'000));
    // A file that fails hands out no roots, so the caller never gets part of a tree.
    EXPECT_TRUE(deep.roots.empty());
    EXPECT_THAT(deep.error, ::testing::StartsWith("scenes/deep.json: object 'o/o/o/"));
    EXPECT_THAT(deep.error, ::testing::EndsWith("': objects are nested more than 64 deep"));
}

// Asks for another scene in the middle of a frame, as a fade's end does.
class SceneSwitcher : public engine::Component {
  public:
    void Update(float) override {
        // Asks just once, however many updates this component gets.
        if (!asked) {
            asked = true;
            GetEngine().LoadScene("menu");
        }
    }
    bool asked = false;
};

TEST_F(SceneLoadTest, LoadingReplacesTheSceneAtTheEndOfTheFrame) {
    std::vector<std::string> journal;
    Make("Switcher").AddComponent<SceneSwitcher>();
    Make("Later").AddComponent<Probe>(journal, "later");
    // One frame is enough: a request made during it is met before Frame returns, as the two
    // lookups below show.
    backend.Frame();
    // The rest of the frame still ran on the old scene.
    EXPECT_THAT(journal, ElementsAre("later:awake", "later:start", "later:update"));
    EXPECT_EQ(Engine().Find("Later"), nullptr);
    EXPECT_NE(Engine().Find("MenuPanel"), nullptr);
}

TEST_F(SceneLoadTest, ServiceKeepsTheFirstObjectAndRemovesDuplicatesOfReloadedScenes) {
    Load("menu");
    GameObject* services = Engine().Find("Services");
    GameObject* sound = Engine().Find("Sound");
    ASSERT_NE(services, nullptr);

    Load("map");
    EXPECT_EQ(Engine().Find("MenuPanel"), nullptr);
    EXPECT_NE(Engine().Find("PackPanel"), nullptr);
    Load("menu");
    // Loading the same scene over itself is the harder case, because its file brings a second
    // "Services" and "Sound" while the first ones are still there.
    Load("menu");

    EXPECT_EQ(CountNamed("Services"), 1);
    EXPECT_EQ(CountNamed("Sound"), 1);
    EXPECT_EQ(CountNamed("MenuPanel"), 1);
    // The count alone would also pass if the newcomer had replaced the old object; the address
    // shows that the first one stayed.
    EXPECT_EQ(Engine().Find("Services"), services);
    EXPECT_EQ(Engine().Find("Sound"), sound);
}

TEST_F(SceneLoadTest, ObjectsKeptByCodeSurviveALoad) {
    GameObject& strings = Make("Strings");
    Engine().KeepAcrossLoads(strings);
    // The counterpart: made the same way but not kept, so it must go with the old scene.
    Make("Temporary");
    Load("menu");
    EXPECT_EQ(Engine().Find("Strings"), &strings);
    EXPECT_EQ(Engine().Find("Temporary"), nullptr);
}

}  // namespace
}  // namespace corvela::testing
