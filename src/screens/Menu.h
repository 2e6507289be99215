#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "services/Music.h"
#include "services/Sound.h"

namespace corvela::engine {
class ComponentRegistry;
class GameObject;
}  // namespace corvela::engine

namespace corvela::ui {
class Label;
}

namespace corvela {

// The main menu: the way into play, and all that happens once per visit — the stored
// counters' first values, the visit streak, the rating prompt, settings, credits, sharing,
// the game-service lists and the advertising-consent question.
//
// Its statics are the state every other screen shares with it. They are inline so that the
// play screen and the sound players reach them without linking the menu.
class Menu : public engine::Component {
  public:
    // The menu of the running scene; null when there is none.
    static inline Menu* instance = nullptr;
    // The play screen sets it whenever it starts; the rating prompt waits for it.
    static inline bool played = false;
    // The players' objects, which outlive every scene.
    static inline engine::GameObject*& soundGO = Sound::playerObject;
    static inline engine::GameObject*& musicGO = Music::playerObject;
    // Back-key presses since the last reset; a second one within the toast's time quits.
    static inline int exitCounter = 0;

    static constexpr float kExitWindow = 2.0f;  // seconds
    static constexpr float kToastTime = 2.0f;   // seconds

    engine::GameObject* MainPanel = nullptr;
    engine::GameObject* FogPanel = nullptr;
    engine::GameObject* StgPanel = nullptr;
    engine::GameObject* RatePanel = nullptr;
    engine::GameObject* DailyPanel = nullptr;
    engine::GameObject* CreditsPanel = nullptr;
    engine::GameObject* ConsentPanel = nullptr;
    engine::GameObject* AdPanel = nullptr;
    engine::GameObject* HalcyraBtn = nullptr;
    // The short message at the bottom of the screen ("Press again to exit", a share).
    engine::GameObject* Toast = nullptr;
    std::vector<engine::GameObject*> days;
    ui::Label* dailyLbl = nullptr;
    ui::Label* rateText = nullptr;
    ui::Label* never = nullptr;
    ui::Label* later = nullptr;
    ui::Label* rate = nullptr;
    ui::Label* programming = nullptr;
    ui::Label* graphics = nullptr;
    ui::Label* sound = nullptr;
    ui::Label* levelDesign = nullptr;
    ui::Label* version = nullptr;
    ui::Label* toastLbl = nullptr;
    // The consent pop-up's texts.
    ui::Label* consentText = nullptr;
    ui::Label* consentYes = nullptr;
    ui::Label* consentNo = nullptr;
    ui::Label* partnersLbl = nullptr;
    ui::Label* adPolicyLbl = nullptr;
    ui::Label* privacyLbl = nullptr;

    // False once the player pressed Play: the end of the fade then leaves the menu.
    bool back = true;
    // True from a share until the application next comes back to the foreground.
    bool shared = false;

    Menu() = default;
    Menu(const Menu&) = default;
    ~Menu() override;

    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnBackKey() override;

    void OnPlay();
    void OnAlphaFinished();
    void OnTutorial();
    void OnSettings();
    void OnSettingsClose();
    void OnSound();
    void OnMusic();
    void OnLb();
    void OnAch();
    void OnCredits();
    void OnCloseCredits();
    void OnRate();
    void OnRateOk();
    void OnRateLater();
    void OnRateNever();
    void OnOkDaily();
    void OnShare();
    void OnConsentYes();
    void OnConsentNo();
    void OnPartners();
    void OnPolicy();
    void OnPolicyMy();

    // Asks the device's country and, in the European Economic Area, the consent question
    // until it is answered.
    static void GetConsent();
    void ShowConsent();
    void ShareScreenShot();
    // The camera fit of tall screens.
    void SetResolution();

    // Shows `text` at the bottom of the screen for a moment.
    void ShowToast(std::string_view text);
    void WarnIfNotSaving();

    static void Register(engine::ComponentRegistry& registry);

  private:
    void SetFirstValues();
    void SetTexts();
    void CountVisit();
    void OfferRating();
    void BindSoundPlayers();
    void AnswerConsent(bool personalised);
    void OpenWebPage(std::string_view what, const std::string& address);

    int toastSerial_ = 0;  // the toast's latest showing; an older one's timer leaves it
};

}  // namespace corvela
