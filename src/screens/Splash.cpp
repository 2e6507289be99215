/*
 * Shows a first text and loads the menu after a delay. Start picks the text from the store's
 * start-up notice and the system's language, then queues Load, with a longer wait when there is a
 * notice to read. `instance` follows the component's life, from Awake to the destructor.
 */
#include "screens/Splash.h"

#include "platform/PlatformServices.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Label.h"
#include "services/LocalizationTables.h"
#include "shell/SceneParts.h"
#include "shell/ScreenFrame.h"

namespace corvela {

Splash* Splash::instance = nullptr;

Splash::~Splash() {
    // Another splash may have set `instance` in its own Awake by now, so only the current holder
    // clears it.
    if (instance == this) {
        instance = nullptr;
    }
}

void Splash::Awake() {
    instance = this;
}

namespace {

// The string tables may not be built yet, so the splash carries its own texts.
std::string SplashText(platform::StoreNotice notice, bool russian) {
    // Each damage notice returns its own text; None leaves the switch and ends at the loading text
    // below.
    switch (notice) {
        case platform::StoreNotice::Repaired:
            return russian ? "Сохранения были повреждены\nи восстановлены."
                           : "Your saved progress was damaged\nand has been repaired.";
        case platform::StoreNotice::Restored:
            return russian ? "Сохранения повреждены:\nвосстановлена последняя\nцелая копия."
                           : "Saved progress was damaged:\nthe last good copy\nhas been restored.";
        case platform::StoreNotice::Lost:
            return russian ? "Сохранения не удалось прочитать:\nигра начинается заново."
                           : "Your saved progress could not be read:\nthe game starts afresh.";
        case platform::StoreNotice::None:
            break;
    }
    return russian ? "Загрузка..." : "Loading...";
}

}  // namespace

void Splash::Start() {
    engine::Engine& engine = GetEngine();
    FitScreenCamera(engine);
    const platform::Preferences* prefs = platform::InstalledServices().preferences;
    // Without installed preferences there is no notice to ask for, and the splash behaves as on an
    // ordinary start.
    const platform::StoreNotice notice =
        prefs != nullptr ? prefs->StartupNotice() : platform::StoreNotice::None;
    if (engine::GameObject* object = engine.Find("Label")) {
        SetText(object->GetComponent<ui::Label>(),
                SplashText(notice, UsesRussianTable(engine.Host().SystemLanguage())));
    }
    // Queued whether or not the label was found, so a scene without one still moves on: after 0.5
    // s for None, after 3.5 s for the other notices.
    Invoke(notice == platform::StoreNotice::None ? kLoadDelay : kNoticeDelay, [this] { Load(); });
}

void Splash::Load() {
    GetEngine().LoadScene(std::string(scenes::kMenu));
}

void Splash::Register(engine::ComponentRegistry& registry) {
    registry.Add<Splash>("Splash");
    registry.Handler("Splash.Load", &Splash::Load);
}

}  // namespace corvela
