/*
 * Turns the settings text into a GameSettings value with a list of problems, and keeps one
 * installed copy for the program. LoadGameSettings reads the file within a size bound,
 * ReadGameSettings parses it and walks the objects with one FieldReader each, and the problems end
 * in the log. A faulty field is noted and keeps its default, so reading goes on with the rest.
 * DeploymentSettings loads on first use and afterwards returns the installed copy, which
 * InstallGameSettings replaces and ResetGameSettings drops.
 */
#include "services/GameSettings.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/TextResources.h"
#include "services/AchievementKeys.h"
#include "services/SettingsJson.h"

namespace corvela {

namespace {

using nlohmann::json;

// Reads the fields of one JSON object into texts, noting every fault by the field's path.
class FieldReader {
  public:
    // Keeps references to the object, the problem list and the unreadable paths, so all three must
    // outlive the reader. Readers of nested objects share one problem list, which therefore
    // follows the order of reading.
    FieldReader(const json& object, std::string path, std::vector<std::string>& problems,
                const std::set<std::string, std::less<>>& unreadable)
        : object_(object), path_(std::move(path)), problems_(problems), unreadable_(unreadable) {}

    void Text(const char* name, std::string& out) {
        const json* found = Present(name);
        if (found == nullptr) {
            return;
        }
        // The type is tested before get, which throws on a value of another type; on a mismatch
        // `out` is left as it was.
        if (!found->is_string()) {
            problems_.push_back("'" + Path(name) + "' must be a text");
        } else {
            out = found->get<std::string>();
        }
    }

    // A number of seconds in (0, limit]; anything else keeps the default.
    void Seconds(const char* name, double& out, double limit) {
        const json* found = Present(name);
        if (found == nullptr) {
            return;
        }
        // The number test comes first because get throws on other types. With a limit of 600, 0
        // and 600.5 are refused and 600 is taken; writing the lower bound as a negated comparison
        // refuses NaN as well.
        if (!found->is_number() || !(found->get<double>() > 0) || found->get<double>() > limit) {
            problems_.push_back("'" + Path(name) +
                                "' must be a number of seconds above 0 and at most " +
                                std::to_string(static_cast<int>(limit)));
        } else {
            out = found->get<double>();
        }
    }

    // The member object `name`, null (with a problem noted) when it is absent or not an object.
    const json* Object(const char* name) {
        // Recorded before the look-up, so a field of the wrong type is not reported a second time
        // as unknown.
        seen_.insert(name);
        const auto found = object_.find(name);
        if (found == object_.end() || !found->is_object()) {
            // An unreadable value has its problem on the list already; a second one about its type
            // would only mislead.
            if (unreadable_.contains(Path(name))) {
                return nullptr;
            }
            problems_.push_back("'" + Path(name) + "' must be an object");
            return nullptr;
        }
        return &*found;
    }

    // Follows the same rules as Object, for a list. The pointer leads into the parsed tree and is
    // good only as long as that tree.
    const json* Array(const char* name) {
        seen_.insert(name);
        const auto found = object_.find(name);
        if (found == object_.end() || !found->is_array()) {
            if (unreadable_.contains(Path(name))) {
                return nullptr;
            }
            problems_.push_back("'" + Path(name) + "' must be a list");
            return nullptr;
        }
        return &*found;
    }

    // The field `name`, or null when it is missing (noted) or could not be parsed (noted
    // already, with the reason).
    const json* Present(const char* name) {
        seen_.insert(name);
        // Asked before the look-up, so a value that could not be parsed is not reported as missing
        // too.
        if (unreadable_.contains(Path(name))) {
            return nullptr;
        }
        const auto found = object_.find(name);
        if (found == object_.end()) {
            problems_.push_back("'" + Path(name) + "' is missing");
            return nullptr;
        }
        return &*found;
    }

    // Gives the name that problems and the unreadable set use: "sound" under "credits" becomes
    // "credits.sound", "id" under "achievements[3]" becomes "achievements[3].id", and a top-level
    // name stays bare.
    std::string Path(const std::string& name) const {
        return path_.empty() ? name : path_ + "." + name;
    }

    // A misspelt field would otherwise fall back to its default without a word.
    void NoteUnknownFields() {
        // Relies on `seen_`, which the reads fill, so it has to be called after the last of them;
        // a field read later would be reported as unknown.
        for (const auto& [name, value] : object_.items()) {
            if (!seen_.contains(name)) {
                problems_.push_back("unknown field '" + Path(name) + "'");
            }
        }
    }

  private:
    const json& object_;
    std::string path_;
    std::vector<std::string>& problems_;
    const std::set<std::string, std::less<>>& unreadable_;
    std::set<std::string, std::less<>> seen_;
};

bool IsAchievementKey(std::string_view key) {
    return std::find(kAchievementKeys.begin(), kAchievementKeys.end(), key) !=
           kAchievementKeys.end();
}

// Takes over the entries in file order and drops those without a usable key, then reports every
// known key that no entry supplied. A misspelt key thus gives two problems: "Hints11" in place of
// "Hints10" is unknown, and "Hints10" is missing.
void ReadAchievements(const json& list, GameSettings& settings, std::vector<std::string>& problems,
                      const std::set<std::string, std::less<>>& unreadable) {
    std::set<std::string, std::less<>> keys;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string path = "achievements[" + std::to_string(i) + "]";
        if (!list[i].is_object()) {
            if (unreadable.contains(path)) {
                continue;
            }
            problems.push_back("'" + path + "' must be an object");
            continue;
        }
        AchievementSetting achievement;
        FieldReader fields(list[i], path, problems, unreadable);
        fields.Text("key", achievement.key);
        fields.Text("id", achievement.id);
        fields.Text("name", achievement.name);
        fields.NoteUnknownFields();
        // There is nothing to match without a key. A missing or non-text one has been noted by
        // now; an empty text shows up only through the missing keys at the end.
        if (achievement.key.empty()) {
            continue;
        }
        // The order of the tests matters: insert runs only for known keys, so `keys` holds nothing
        // else. It fails for a key seen before, which makes the first of two equal entries win.
        if (!IsAchievementKey(achievement.key)) {
            problems.push_back("'" + path + "': unknown achievement '" + achievement.key + "'");
        } else if (!keys.insert(achievement.key).second) {
            problems.push_back("'" + path + "': achievement '" + achievement.key +
                               "' is listed twice");
        } else {
            // Only the key decides; an entry whose id or name was faulty is kept with that field
            // at its default.
            settings.achievements.push_back(std::move(achievement));
        }
    }
    for (std::string_view key : kAchievementKeys) {
        if (!keys.contains(key)) {
            problems.push_back("achievement '" + std::string(key) + "' is missing");
        }
    }
}

void ReadStandIn(const json& object, RewardedVideoStandIn& standIn,
                 std::vector<std::string>& problems,
                 const std::set<std::string, std::less<>>& unreadable) {
    using Loading = RewardedVideoStandIn::Loading;
    FieldReader fields(object, "rewardedVideoStandIn", problems, unreadable);
    // Stays empty when the field is missing or faulty, which the last branch below uses to avoid a
    // second problem. An unknown word is noted, and the mode keeps its default.
    std::string loading;
    fields.Text("loading", loading);
    if (loading == "normal") {
        standIn.loading = Loading::Normal;
    } else if (loading == "slow") {
        standIn.loading = Loading::Slow;
    } else if (loading == "fail") {
        standIn.loading = Loading::Fails;
    } else if (loading == "never") {
        standIn.loading = Loading::Never;
    } else if (!loading.empty()) {
        problems.push_back(
            "'rewardedVideoStandIn.loading' must be \"normal\", \"slow\", "
            "\"fail\" or \"never\"");
    }
    constexpr double kLimit = 600;
    fields.Seconds("loadSeconds", standIn.loadSeconds, kLimit);
    fields.Seconds("slowLoadSeconds", standIn.slowLoadSeconds, kLimit);
    fields.Seconds("videoSeconds", standIn.videoSeconds, kLimit);
    fields.NoteUnknownFields();
}

// The one installed copy, built on the first call. An empty optional means that nothing has been
// loaded or installed yet, which is different from settings that hold only defaults.
std::optional<GameSettings>& Installed() {
    static std::optional<GameSettings> installed;
    return installed;
}

}  // namespace

std::string GameSettings::AchievementId(std::string_view key) const {
    // Searches in order and gives an empty text for a key that has no entry.
    for (const AchievementSetting& achievement : achievements) {
        if (achievement.key == key) {
            return achievement.id;
        }
    }
    return {};
}

SettingsReading ReadGameSettings(std::string_view text) {
    SettingsReading reading;
    // The parser adds its own problems to the same list, ahead of those found by the field
    // readers.
    const SettingsJson parsed = ParseSettingsJson(text, reading.problems);
    if (!parsed.root) {
        return reading;
    }
    // A reference into `parsed`, as are the pointers taken below; `parsed` has to stay in scope
    // until the last field is read.
    const json& root = *parsed.root;
    const auto& unreadable = parsed.unreadable;
    if (!root.is_object()) {
        reading.problems.push_back("the settings must be one JSON object");
        return reading;
    }

    GameSettings& settings = reading.settings;
    auto& problems = reading.problems;
    // The empty path makes the top-level names appear without a prefix.
    FieldReader top(root, "", problems, unreadable);
    if (const json* list = top.Array("achievements")) {
        ReadAchievements(*list, settings, problems, unreadable);
    }
    if (const json* leaderboard = top.Object("leaderboard")) {
        FieldReader fields(*leaderboard, "leaderboard", problems, unreadable);
        fields.Text("id", settings.leaderboardId);
        fields.Text("name", settings.leaderboardName);
        fields.NoteUnknownFields();
    }
    if (const json* check = top.Object("onlineCheck")) {
        FieldReader fields(*check, "onlineCheck", problems, unreadable);
        fields.Text("url", settings.checkPageUrl);
        fields.Text("marker", settings.checkMarker);
        fields.NoteUnknownFields();
    }
    if (const json* credits = top.Object("credits")) {
        FieldReader fields(*credits, "credits", problems, unreadable);
        fields.Text("programming", settings.credits.programming);
        fields.Text("graphics", settings.credits.graphics);
        fields.Text("sound", settings.credits.sound);
        fields.Text("levelDesign", settings.credits.levelDesign);
        fields.NoteUnknownFields();
    }
    top.Text("packageId", settings.packageId);
    top.Text("storePage", settings.storePageUrl);
    top.Text("privacyPolicy", settings.privacyPolicyUrl);
    top.Text("adPartners", settings.adPartnersUrl);
    top.Text("adDataPolicy", settings.adDataPolicyUrl);
    top.Text("rewardedAdUnit", settings.rewardedAdUnitId);
    if (const json* standIn = top.Object("rewardedVideoStandIn")) {
        ReadStandIn(*standIn, settings.rewardedVideoStandIn, problems, unreadable);
    }
    // Has to follow every read through `top`, the nested objects included, since their names count
    // as seen only once they were asked for.
    top.NoteUnknownFields();
    return reading;
}

GameSettings LoadGameSettings(const engine::TextResources& resources, platform::Log& log) {
    const std::string path(kSettingsPath);
    // Some 8 KB; the bound keeps a damaged file's start-up short, as each unreadable value
    // costs one more pass over the text.
    constexpr std::size_t kLongestSettings = 256u << 10;
    // Tells the two causes of an absent text apart for the log. The bound, 256 << 10, is 262,144,
    // some thirty times the usual size.
    bool tooLong = false;
    const std::optional<std::string> text = resources.ReadBounded(path, kLongestSettings, tooLong);
    if (!text) {
        log.Write(path +
                  (tooLong ? ": longer than " + engine::SizeText(kLongestSettings)
                           : std::string(": not found")) +
                  "; the game runs without its deployment settings");
        return {};
    }
    SettingsReading reading = ReadGameSettings(*text);
    // Problems are only logged: whatever could be read is still used.
    for (const std::string& problem : reading.problems) {
        log.Write(path + ": " + problem);
    }
    // A member of a local is not moved by a plain return, so the explicit move spares a copy of
    // all the texts and the list.
    return std::move(reading.settings);
}

const GameSettings& DeploymentSettings(engine::Engine& engine) {
    std::optional<GameSettings>& installed = Installed();
    // A failed load is stored as well, as default settings, so the file is not tried again and its
    // problems are logged once. The returned reference ends with ResetGameSettings.
    if (!installed) {
        installed = LoadGameSettings(engine.Resources(), engine.GetLog());
    }
    return *installed;
}

void InstallGameSettings(GameSettings settings) {
    // Installed before the first DeploymentSettings call, these settings take the place of the
    // file, which is then not read.
    Installed() = std::move(settings);
}

void ResetGameSettings() {
    // The next DeploymentSettings call reads the file again. References handed out earlier are
    // dangling from here on.
    Installed().reset();
}

std::string StorePageAddress(std::string_view storePage, std::string_view packageId) {
    static constexpr std::string_view kPlaceholder = "{id}";
    std::string address(storePage);
    // Only the first placeholder is replaced: "page?id={id}" with the package "a.b" gives
    // "page?id=a.b". An address without one comes back unchanged.
    if (const std::size_t at = address.find(kPlaceholder); at != std::string::npos) {
        address.replace(at, kPlaceholder.size(), packageId);
    }
    return address;
}

}  // namespace corvela
