/*
 * Carries sign-in, achievements and scores to the platform's game service and records achievement
 * states in the preferences. Awake copies the identifiers from the settings; Start goes straight
 * to the sign-in when the online check has been made, and otherwise fetches the check page,
 * applies its answer and signs in afterwards. The sign-in's answer starts a pass over the
 * achievement keys that reports those still stored as 1. Steps that reach the service run under
 * Guarded, so a standard exception ends in the log and not in the caller.
 */
#include "services/GameCenterAI.h"

#include <exception>
#include <functional>

#include "platform/PlatformServices.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "services/AchievementKeys.h"
#include "services/GameSettings.h"
#include "services/OnlineCheck.h"
#include "services/OnlineState.h"

namespace corvela {

namespace {

// The service is optional: without one the game records achievements and sends nothing.
platform::GameServices* Service() {
    return platform::InstalledServices().gameServices;
}

void WriteLog(std::string_view line) {
    if (platform::Log* log = platform::InstalledServices().log) {
        log->Write(line);
    }
}

// Runs a step that reaches the platform; a failure is logged and the game goes on.
void Guarded(std::string_view what, const std::function<void()>& step) {
    // Only exceptions derived from std::exception stop here; anything else thrown passes on to the
    // caller.
    try {
        step();
    } catch (const std::exception& error) {
        WriteLog(std::string(what) + ": " + error.what());
    }
}

void MarkConfirmed(const std::string& achName) {
    if (platform::Preferences* prefs = platform::InstalledServices().preferences) {
        prefs->SetInt(achName, 2);
    }
}

// The part both forms share once the achievement is due.
void Reach(std::string_view achName, std::string_view achId) {
    // A report that throws must not keep the achievement from being recorded.
    Guarded("achievement report", [&] {
        platform::GameServices* service = Service();
        // This return leaves only the lambda: offline, signed out or without a service nothing is
        // sent, yet the record after the guard is still written.
        if (!OnlineState::Internet || service == nullptr || !service->IsSignedIn()) {
            return;
        }
        // The callback owns a copy of the name, since `achName` is only a view and its text may be
        // gone when the answer comes.
        service->ReportAchievementProgress(achId, 100, [name = std::string(achName)](bool done) {
            if (done) {
                MarkConfirmed(name);
                WriteLog("Ach unlocked!");
            } else {
                WriteLog("Ach Fail!");
            }
        });
    });
    platform::Prefs().SetInt(achName, 1);
}

}  // namespace

// `alive_` is left out on purpose of the list: the copy gets a flag of its own, so each flag
// expires with its own object and not with the last copy.
GameCenterAI::GameCenterAI(const GameCenterAI& other)
    : Component(other),
      checkPageUrl_(other.checkPageUrl_),
      checkMarker_(other.checkMarker_),
      http_(other.http_) {}

GameCenterAI::~GameCenterAI() {
    if (instance == this) {
        instance = nullptr;
    }
}

void GameCenterAI::Awake() {
    // The service needs no set-up of its own here; the identifiers come from the settings.
    const GameSettings& settings = DeploymentSettings(GetEngine());
    leaderboardId = settings.leaderboardId;
    // The map is static and outlives the component, so entries from an earlier Awake are dropped
    // before the settings are read in.
    achievementIds.clear();
    for (const AchievementSetting& achievement : settings.achievements) {
        achievementIds[achievement.key] = achievement.id;
    }
    checkPageUrl_ = settings.checkPageUrl;
    checkMarker_ = settings.checkMarker;
}

void GameCenterAI::Start() {
    Guarded("game services start", [this] {
        // Set before the sign-in, whose callback reaches the controller through `instance`.
        instance = this;
        if (OnlineState::InternetChecked) {
            SignIn();
            return;
        }
        // The client may be null, in which case GetHtmlFromUri answers at once with an empty text
        // and the sign-in still follows.
        http_ = platform::InstalledServices().http;
        GetHtmlFromUri(checkPageUrl_,
                       [this, alive = std::weak_ptr<bool>(alive_)](const std::string& text) {
                           // An expired flag means that the controller has been destroyed and
                           // `this` must not be touched, so the test comes before any use of a
                           // member.
                           if (alive.expired()) {
                               return;
                           }
                           ApplyOnlineCheck(text, checkMarker_);
                           // Needs a guard of its own: when the answer comes in a later frame, the
                           // guard around Start has long been left.
                           Guarded("game services sign-in", [this] { SignIn(); });
                       });
    });
}

void GameCenterAI::SignIn() {
    if (platform::GameServices* service = Service()) {
        // The late reports run whether or not the sign-in worked.
        service->SignIn([](bool) {
            // The answer may come after this controller is gone, so the callback captures nothing
            // and asks for the current one.
            if (instance != nullptr) {
                instance->ReportLateAchievements();
            }
        });
    }
}

void GameCenterAI::ReportLateAchievements() {
    for (std::string_view key : kAchievementKeys) {
        LateAch(key, AchievementId(key));
    }
}

void GameCenterAI::CheckAchievement(std::string_view achName, std::string_view valueName, int value,
                                    std::string_view achId) {
    Guarded("achievement check", [&] {
        const platform::Preferences& prefs = platform::Prefs();
        // Any record, 1 or 2, ends the check, so an achievement is reached once. The bound is
        // inclusive: with a `value` of 50, a stored 49 returns and a stored 50 goes on.
        if (prefs.HasKey(achName) || prefs.GetInt(valueName) < value) {
            return;
        }
        Reach(achName, achId);
    });
}

void GameCenterAI::CheckAchievement(std::string_view achName, int value, int goalValue,
                                    std::string_view achId) {
    Guarded("achievement check", [&] {
        if (platform::Prefs().HasKey(achName) || value < goalValue) {
            return;
        }
        Reach(achName, achId);
    });
}

void GameCenterAI::LateAch(std::string_view achName, std::string_view achId) {
    Guarded("late achievement report", [&] {
        const platform::Preferences& prefs = platform::Prefs();
        platform::GameServices* service = Service();
        // Only a stored 1 is reported; a 2 has been confirmed already, and a key without a record
        // has not been reached.
        if (service == nullptr || !prefs.HasKey(achName) || prefs.GetInt(achName) != 1) {
            return;
        }
        service->ReportAchievementProgress(achId, 100,
                                           [name = std::string(achName)](bool succeeded) {
                                               if (succeeded) {
                                                   MarkConfirmed(name);
                                                   WriteLog("Ach unlocked!");
                                               }
                                           });
    });
}

void GameCenterAI::onSubmitScore(int result) {
    Guarded("score report", [result] {
        platform::GameServices* service = Service();
        // The upper bound is exclusive: 3999 is sent, 4000 is not.
        if (service != nullptr && service->IsSignedIn() && result < maxScore) {
            service->ReportScore(result, leaderboardId, [](bool) {});
        }
    });
}

void GameCenterAI::onShowLeaderBoard() {
    Guarded("leaderboard", [] {
        if (platform::GameServices* service = Service()) {
            service->ShowLeaderboard(leaderboardId);
        }
    });
}

void GameCenterAI::onShowAchivments() {
    Guarded("achievements", [] {
        if (platform::GameServices* service = Service()) {
            service->ShowAchievements();
        }
    });
}

void GameCenterAI::GetHtmlFromUri(std::string_view resource,
                                  std::function<void(std::string)> done) {
    if (http_ == nullptr) {  // a program that runs offline decides at once
        done({});
        return;
    }
    try {
        http_->Get(resource, [done = std::move(done)](const platform::HttpResponse& response) {
            done(CheckPageText(response));
        });
    } catch (const std::exception& error) {
        WriteLog(std::string("online check: ") + error.what());
        done({});
    }
}

std::string GameCenterAI::AchievementId(std::string_view key) {
    // The map's transparent comparison lets the view be looked up without building a string first.
    const auto found = achievementIds.find(key);
    return found == achievementIds.end() ? std::string() : found->second;
}

void GameCenterAI::Register(engine::ComponentRegistry& registry) {
    registry.Add<GameCenterAI>("GameCenterAI");
}

}  // namespace corvela
