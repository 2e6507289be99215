// Loading a play-screen-sized scene: an 8×8 field of copied cell templates, each a cell with
// 20 parts, as the game's field is built.
#include <benchmark/benchmark.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "fake/RecordingLog.h"
#include "headless/HeadlessHost.h"
#include "headless/RecordingRenderer.h"
#include "headless/SvgSpriteCatalog.h"
#include "platform/engine/Engine.h"
#include "platform/ui/UiComponents.h"

namespace {

using namespace corvela;
using nlohmann::json;

// Times the field at three points: loaded as a scene, copied from its template in code, and ticked
// once it stands. The JSON built by CellTemplate and FieldScene is kept in memory by Fixture,
// under the paths the engine reads. Each benchmark makes its own Fixture, so no engine state
// passes from one to another. The two that build a field clear it away with the clock paused, so
// that only the building is measured.
constexpr int kFieldSize = 8;
const char* const kParts[] = {"Lbl",    "circle",     "xSprite",     "right",    "left",
                              "up",     "down",       "ur",          "ul",       "dr",
                              "dl",     "left_small", "right_small", "left_big", "right_big",
                              "Bridge", "half1",      "half2",       "half3",    "p1"};

class MemoryResources final : public engine::TextResources {
  public:
    std::optional<std::string> ReadText(std::string_view path) const override {
        // The map compares std::string keys only, so the view has to be turned into a string for
        // the lookup.
        auto it = files.find(std::string(path));
        return it == files.end() ? std::nullopt : std::optional(it->second);
    }
    bool Exists(std::string_view path) const override { return files.contains(std::string(path)); }

    // Full path to file text, for example templates/cell.json; public so that Fixture can fill it.
    std::map<std::string, std::string> files;
};

json CellTemplate() {
    json children = json::array();
    for (const char* part : kParts) {
        json sprite = {{"type", "Sprite"}, {"sprite", "dot"}, {"width", 20},         {"height", 8},
                       {"pivot", "Left"},  {"depth", 2},      {"color", "#FFFFFFFF"}};
        children.push_back({{"name", part}, {"position", {10, 0}}, {"components", {sprite}}});
    }
    return {{"name", "Cell"},
            {"components",
             {{{"type", "Sprite"}, {"sprite", "dot"}, {"width", 60}, {"height", 60}},
              {{"type", "Collider"}},
              {{"type", "AlphaTween"}, {"from", 0}, {"to", 1}, {"duration", 0.2}, {"delay", 0.2}}}},
            {"children", children}};
}

json FieldScene() {
    json cells = json::array();
    for (int r = 0; r < kFieldSize; ++r) {
        for (int c = 0; c < kFieldSize; ++c) {
            // Names run from Cell00 to Cell77, row first. With a step of 66.8, x goes from -233.8
            // in column 0 to 467.6 - 233.8 = 233.8 in column 7, and y falls from 253.8 in row 0 to
            // -213.8 in row 7.
            cells.push_back({{"name", "Cell" + std::to_string(r) + std::to_string(c)},
                             {"template", "cell"},
                             {"position", {c * 66.8 - 233.8, 253.8 - r * 66.8}}});
        }
    }
    return {{"objects",
             {{{"name", "Camera"}, {"components", {{{"type", "Camera"}}}}},
              {{"name", "GameFieldPanel"}, {"scale", {0.73, 0.73}}, {"children", cells}}}}};
}

struct Fixture {
    Fixture() : engine({resources, sprites, host, log, &renderer}) {
        ui::InstallToolkit(engine);
        // The texts are stored after the engine is built, which is early enough because the
        // benchmarks ask for a scene or template only once the constructor is done.
        resources.files["templates/cell.json"] = CellTemplate().dump();
        resources.files["scenes/field.json"] = FieldScene().dump();
        resources.files["scenes/empty.json"] = R"({"objects": []})";
        sprites.SetSize("dot", {40, 40});
    }

    MemoryResources resources;
    backends::SvgSpriteCatalog sprites{""};
    backends::HeadlessHost host;
    backends::RecordingLog log;
    backends::RecordingRenderer renderer;
    // Declared last because it is handed the members above: they are constructed before it and
    // destroyed after it.
    engine::Engine engine;
};

// Read, build, copy 64 cells, wake, start, and draw the first frame.
void BM_LoadFieldScene(benchmark::State& state) {
    Fixture fixture;
    for (auto _ : state) {
        fixture.engine.LoadScene("field");
        fixture.engine.Tick(1.0 / 60);
        // Swapping in the empty scene happens off the clock, so the next pass builds the field
        // anew and the time holds no teardown.
        state.PauseTiming();
        fixture.engine.LoadScene("empty");
        fixture.engine.Tick(1.0 / 60);
        state.ResumeTiming();
    }
    // 64 cells of one object plus 20 parts each, with the camera and the panel: 64 * 21 + 2 =
    // 1346.
    state.counters["objects"] = 64.0 * (1 + std::size(kParts)) + 2;
}
BENCHMARK(BM_LoadFieldScene)->Unit(benchmark::kMillisecond);

// The field as the play screen builds it: 64 copies of the cell template under the panel.
void BM_CopyFieldFromTemplate(benchmark::State& state) {
    Fixture fixture;
    engine::GameObject* cell = fixture.engine.Template("cell");
    for (auto _ : state) {
        // Only creation and copying are timed here; no frame is ticked until the clock is paused.
        engine::GameObject& panel = fixture.engine.CreateObject("GameFieldPanel");
        for (int i = 0; i < kFieldSize * kFieldSize; ++i) {
            fixture.engine.Instantiate(*cell, &panel);
        }
        state.PauseTiming();
        fixture.engine.Destroy(panel);
        fixture.engine.Tick(1.0 / 60);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CopyFieldFromTemplate)->Unit(benchmark::kMillisecond);

// One frame of the loaded field: updates, tweens and the draw list.
void BM_FieldFrame(benchmark::State& state) {
    Fixture fixture;
    fixture.engine.LoadScene("field");
    // The first frame after loading is left out of the timing, so the loop measures a field that
    // is already in place.
    fixture.engine.Tick(1.0 / 60);
    for (auto _ : state) {
        fixture.engine.Tick(1.0 / 60);
    }
    state.counters["drawn"] = static_cast<double>(fixture.renderer.Last().items.size());
}
BENCHMARK(BM_FieldFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
