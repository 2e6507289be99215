#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "headless/HeadlessBackend.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace corvela::testing {

inline std::filesystem::path TestData() {
    return CORVELA_TEST_DATA_DIR;
}

// Writes what happens to it into a shared journal as "tag:event", so that tests can check the
// order of callbacks across objects.
class Probe : public engine::Component {
  public:
    Probe() = default;
    Probe(std::vector<std::string>& journal, std::string tag)
        : journal_(&journal), tag_(std::move(tag)) {}

    int updates = 0;
    int fixedSteps = 0;

    void Awake() override { Note("awake"); }
    void Start() override { Note("start"); }
    void Update(float) override {
        ++updates;
        Note("update");
    }
    void FixedUpdate() override { ++fixedSteps; }
    void OnApplicationPause(bool inBackground) override {
        Note(inBackground ? "background" : "foreground");
    }

  private:
    void Note(const std::string& event) {
        if (journal_ != nullptr) {
            journal_->push_back(tag_ + ":" + event);
        }
    }

    std::vector<std::string>* journal_ = nullptr;
    std::string tag_;
};

// A headless engine on the test data folder, with the sprites the fixtures use.
class EngineTest : public ::testing::Test {
  protected:
    EngineTest() : backend(TestData()) {
        backend.Sprites().SetSize("dot", {40, 40});
        backend.Sprites().SetSize("dot_white", {48, 48});
        backend.Sprites().SetSize("panel", {400, 300});
    }

    engine::Engine& Engine() { return backend.Engine(); }
    engine::GameObject& Make(const std::string& name, engine::GameObject* parent = nullptr) {
        return Engine().CreateObject(name, parent);
    }

    backends::HeadlessBackend backend;
};

}  // namespace corvela::testing
