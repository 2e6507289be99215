/*
 * Runs the menu scene from its start until another scene takes over. Start fills the labels,
 * brings the stored counters up to date, may open the rating or consent pop-up and takes hold of
 * the sound and music players. The pop-ups share one fog panel, shown and hidden along with them.
 * Play leaves through a fade, and the flag back tells OnAlphaFinished which fade has ended; the
 * tutorial button loads its scene at once.
 */
#include "screens/Menu.h"

#include "platform/PlatformServices.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Label.h"
#include "play/Game.h"
#include "services/GameCenterAI.h"
#include "services/Localizations.h"
#include "services/Music.h"
#include "services/Rating.h"
#include "services/Sound.h"
#include "shell/Panels.h"
#include "shell/PlayEffect.h"
#include "shell/SceneParts.h"
#include "shell/ScreenFrame.h"

namespace corvela {

namespace {

// What fits on one line of a pop-up at the pop-ups' font size.

}  // namespace

// Clears the shared pointer only while it still names this menu, so that a menu destroyed after a
// newer one has started leaves the newer one registered.
Menu::~Menu() {
    if (instance == this) {
        instance = nullptr;
    }
}

// The order matters. instance is set before GetConsent, which is static and reaches the consent
// panel through it. SetFirstValues comes before CountVisit and OfferRating, which read the
// counters it creates. WarnIfNotSaving comes after the visit's writes.
void Menu::Start() {
    SetResolution();
    FadeIn(MainPanel);
    instance = this;
    // The counter is static and outlives the scene, so a press left from an earlier menu must not
    // count towards quitting.
    exitCounter = 0;
    SetFirstValues();
    SetTexts();
    CountVisit();
    OfferRating();
    BindSoundPlayers();
    SetShown(AdPanel, false);
    SetShown(HalcyraBtn, false);
    GetConsent();
    WarnIfNotSaving();
}

// The store keeps refused writes in memory and tries them again; the player must know that
// quitting now would lose them.
void Menu::WarnIfNotSaving() {
    if (platform::Prefs().WritesFailing()) {
        ShowToast(Localizations::Text("cannotSave"));
    }
}

void Menu::SetResolution() {
    FitScreenCamera(GetEngine());
}

void Menu::SetTexts() {
    SetText(dailyLbl, Localizations::Text("Daily"));
    SetText(rateText, Localizations::Text("rateText"));
    SetText(never, Localizations::Text("never"));
    SetText(later, Localizations::Text("notNow"));
    SetText(rate, Localizations::Text("rate"));
    SetText(programming, Localizations::Text("programming"));
    SetText(graphics, Localizations::Text("graphics"));
    SetText(sound, Localizations::Text("sound"));
    SetText(levelDesign, Localizations::Text("leveldesign"));
    SetText(version, Localizations::Text("name") + " " + Localizations::version);
    SetText(consentText, Localizations::Text("consentQuestion"));
    SetText(consentYes, Localizations::Text("consentYes"));
    SetText(consentNo, Localizations::Text("consentNo"));
    SetText(partnersLbl, Localizations::Text("adPartners"));
    SetText(adPolicyLbl, Localizations::Text("adDataPolicy"));
    SetText(privacyLbl, Localizations::Text("privacyPolicy"));
}

// soundGO and musicGO are references to the players' own static pointers, so assigning them also
// updates Sound::playerObject and Music::playerObject. A null result is stored too; OnSound and
// OnMusic test for it.
void Menu::BindSoundPlayers() {
    soundGO = GetEngine().Find("Sound");
    musicGO = GetEngine().Find("Music");
    platform::Audio* audio = platform::InstalledServices().audio;
    if (soundGO != nullptr) {
        if (audio != nullptr) {
            Sound::Source = &Sound::SourceOf(*audio);
        }
        if (auto* player = soundGO->GetComponent<Sound>()) {
            player->UpdateSoundSprite();
        }
    }
    if (musicGO != nullptr) {
        if (audio != nullptr) {
            Music::Source = &Music::SourceOf(*audio);
        }
        if (auto* player = musicGO->GetComponent<Music>()) {
            player->UpdateSoundSprite();
        }
    }
}

// back must be false before the fade ends: while it is true OnAlphaFinished returns early, and no
// scene would be loaded.
void Menu::OnPlay() {
    PlayEffect(&Sound::PlayButton);
    back = false;
    FadeOutThenLeave(*this);
}

void Menu::OnAlphaFinished() {
    if (back) {
        return;  // the end of the fade-in
    }
    // The presence of the key counts, not its value. Without it the player skips the map and lands
    // in level 1 of Classic5.
    if (platform::Prefs().HasKey("Tutorialed")) {
        GetEngine().LoadScene(std::string(scenes::kMap));
    } else {
        Game::Level = 1;
        Game::Diff = Difficulty::Classic5;
        GetEngine().LoadScene(std::string(scenes::kGame));
    }
}

// Opens the same level as a first Play, but with no fade and no look at Tutorialed, so it can be
// repeated at will.
void Menu::OnTutorial() {
    PlayEffect(&Sound::PlayButton);
    Game::Level = 1;
    Game::Diff = Difficulty::Classic5;
    GetEngine().LoadScene(std::string(scenes::kGame));
}

void Menu::OnSettings() {
    PlayEffect(&Sound::PlayButton);
    SetShown(FogPanel, true);
    Slide(StgPanel, true);
}

void Menu::OnSettingsClose() {
    PlayEffect(&Sound::PlayButton);
    SetShown(FogPanel, false);
    Slide(StgPanel, false);
}

void Menu::OnSound() {
    // The click is requested before the toggle, so it falls under the setting in force when the
    // button was pressed.
    PlayEffect(&Sound::PlayButton);
    if (soundGO != nullptr) {
        if (auto* player = soundGO->GetComponent<Sound>()) {
            player->OnToggleSound();
        }
    }
}

void Menu::OnMusic() {
    PlayEffect(&Sound::PlayButton);
    if (musicGO != nullptr) {
        if (auto* player = musicGO->GetComponent<Music>()) {
            player->OnToggleSound();
        }
    }
}

void Menu::OnLb() {
    PlayEffect(&Sound::PlayButton);
    GameCenterAI::onShowLeaderBoard();
}

void Menu::OnAch() {
    PlayEffect(&Sound::PlayButton);
    GameCenterAI::onShowAchivments();
}

void Menu::OnCredits() {
    platform::Preferences& prefs = platform::Prefs();
    // The key is written on the first opening, before CheckAchievement is given its name and the
    // threshold of 1. Later openings skip both.
    if (!prefs.HasKey("CreditsSeen")) {
        prefs.SetInt("CreditsSeen", 1);
        GameCenterAI::CheckAchievement("CreditsAch", "CreditsSeen", 1,
                                       GameCenterAI::AchievementId("CreditsAch"));
    }
    // Over the fog, which takes the taps around them.
    SetShown(FogPanel, true);
    SetShown(CreditsPanel, true);
}

void Menu::OnCloseCredits() {
    PlayEffect(&Sound::PlayButton);
    SetShown(FogPanel, false);
    SetShown(CreditsPanel, false);
}

void Menu::OnRateOk() {
    Slide(RatePanel, false);
    SetShown(FogPanel, false);
    PlayEffect(&Sound::PlayButton);
    Rating::Rate(GetEngine());
}

// Stores nothing: OfferRating noted the time when the prompt opened, and the pause before the next
// one runs from there.
void Menu::OnRateLater() {
    PlayEffect(&Sound::PlayButton);
    Slide(RatePanel, false);
    SetShown(FogPanel, false);
}

void Menu::OnRateNever() {
    PlayEffect(&Sound::PlayButton);
    Slide(RatePanel, false);
    SetShown(FogPanel, false);
    Rating::Never();
}

void Menu::OnOkDaily() {
    PlayEffect(&Sound::PlayButton);
    Slide(DailyPanel, false);
    SetShown(FogPanel, false);
}

// The first press shows the toast and starts a timer that resets the counter. Presses at 0 s and
// 1.5 s quit; with presses at 0 s and 2.5 s the counter is back at 0 by then, so the second just
// shows the toast again.
void Menu::OnBackKey() {
    ++exitCounter;
    if (exitCounter >= 2) {
        GetEngine().Host().Quit();
        return;
    }
    ShowToast(Localizations::Text("againToExit"));
    Invoke(kExitWindow, [] { exitCounter = 0; });
}

void Menu::ShowToast(std::string_view text) {
    SetText(toastLbl, std::string(text));
    SetShown(Toast, true);
    // Say one toast starts at 0 s with serial 1 and another at 1.5 s with serial 2. The timer at 2
    // s compares 1 with 2 and does nothing; the one at 3.5 s matches and hides the panel, so the
    // second message gets its full time.
    const int serial = ++toastSerial_;
    Invoke(kToastTime, [this, serial] {
        if (serial == toastSerial_) {
            SetShown(Toast, false);
        }
    });
}

// The strings are independent of the C++ names: renaming a field or method here does not rename
// what it is registered as.
void Menu::Register(engine::ComponentRegistry& registry) {
    registry.Add<Menu>("Menu")
        .Member("MainPanel", &Menu::MainPanel)
        .Member("FogPanel", &Menu::FogPanel)
        .Member("StgPanel", &Menu::StgPanel)
        .Member("RatePanel", &Menu::RatePanel)
        .Member("DailyPanel", &Menu::DailyPanel)
        .Member("CreditsPanel", &Menu::CreditsPanel)
        .Member("ConsentPanel", &Menu::ConsentPanel)
        .Member("AdPanel", &Menu::AdPanel)
        .Member("HalcyraBtn", &Menu::HalcyraBtn)
        .Member("Toast", &Menu::Toast)
        .Member("days", &Menu::days)
        .Member("dailyLbl", &Menu::dailyLbl)
        .Member("rateText", &Menu::rateText)
        .Member("never", &Menu::never)
        .Member("later", &Menu::later)
        .Member("rate", &Menu::rate)
        .Member("programming", &Menu::programming)
        .Member("graphics", &Menu::graphics)
        .Member("sound", &Menu::sound)
        .Member("levelDesign", &Menu::levelDesign)
        .Member("version", &Menu::version)
        .Member("toastLbl", &Menu::toastLbl)
        .Member("consentText", &Menu::consentText)
        .Member("consentYes", &Menu::consentYes)
        .Member("consentNo", &Menu::consentNo)
        .Member("partnersLbl", &Menu::partnersLbl)
        .Member("adPolicyLbl", &Menu::adPolicyLbl)
        .Member("privacyLbl", &Menu::privacyLbl);
    // Handler names carry the class name as a prefix, member names do not. The handlers for links,
    // sharing and consent are defined in MenuLinks.cpp and MenuConsent.cpp.
    registry.Handler("Menu.OnPlay", &Menu::OnPlay);
    registry.Handler("Menu.OnAlphaFinished", &Menu::OnAlphaFinished);
    registry.Handler("Menu.OnTutorial", &Menu::OnTutorial);
    registry.Handler("Menu.OnSettings", &Menu::OnSettings);
    registry.Handler("Menu.OnSettingsClose", &Menu::OnSettingsClose);
    registry.Handler("Menu.OnSound", &Menu::OnSound);
    registry.Handler("Menu.OnMusic", &Menu::OnMusic);
    registry.Handler("Menu.OnLb", &Menu::OnLb);
    registry.Handler("Menu.OnAch", &Menu::OnAch);
    registry.Handler("Menu.OnCredits", &Menu::OnCredits);
    registry.Handler("Menu.OnCloseCredits", &Menu::OnCloseCredits);
    registry.Handler("Menu.OnRate", &Menu::OnRate);
    registry.Handler("Menu.OnRateOk", &Menu::OnRateOk);
    registry.Handler("Menu.OnRateLater", &Menu::OnRateLater);
    registry.Handler("Menu.OnRateNever", &Menu::OnRateNever);
    registry.Handler("Menu.OnOkDaily", &Menu::OnOkDaily);
    registry.Handler("Menu.OnShare", &Menu::OnShare);
    registry.Handler("Menu.OnConsentYes", &Menu::OnConsentYes);
    registry.Handler("Menu.OnConsentNo", &Menu::OnConsentNo);
    registry.Handler("Menu.OnPartners", &Menu::OnPartners);
    registry.Handler("Menu.OnPolicy", &Menu::OnPolicy);
    registry.Handler("Menu.OnPolicyMy", &Menu::OnPolicyMy);
}

}  // namespace corvela
