#include "screens/Splash.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Label.h"
#include "screens/ScreenFrame.h"
#include "services/LocalizationTables.h"

namespace corvela {

Splash* Splash::instance = nullptr;

Splash::~Splash() {
    if (instance == this) {
        instance = nullptr;
    }
}

void Splash::Awake() {
    instance = this;
}

void Splash::Start() {
    engine::Engine& engine = GetEngine();
    if (engine::GameObject* object = engine.Find("Label")) {
        if (auto* label = object->GetComponent<ui::Label>()) {
            // The string tables may not be built yet, so the splash carries its own two texts.
            label->SetText(UsesRussianTable(engine.Host().SystemLanguage()) ? "Загрузка..."
                                                                            : "Loading...");
        }
    }
    Invoke(kLoadDelay, [this] { Load(); });
}

void Splash::Load() {
    GetEngine().LoadScene(std::string(scenes::kMenu));
}

void Splash::Register(engine::ComponentRegistry& registry) {
    registry.Add<Splash>("Splash");
    registry.Handler("Splash.Load", &Splash::Load);
}

}  // namespace corvela
