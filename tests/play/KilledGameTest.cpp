#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "PlayTestSupport.h"
#include "model/PlayRules.h"
#include "play/SavedGameFormat.h"
#include "shell/Progress.h"

// The game killed at a moment of its own choosing and opened again from what the store had
// made durable by then. The stores commit every write, or every group of writes, in a
// transaction of its own and in order, some time after it was made (an IndexedDB
// transaction, a file synced on a slow phone); this store takes that time on the test's
// clock.

namespace corvela::testing {
namespace {

// Preferences whose writes reach the "disk" `lag` seconds after the one before them did.
class LaggingStore final : public platform::Preferences {
  public:
    LaggingStore(backends::MemoryPreferences& live, const double& now, double lag)
        : live_(live), now_(now), lag_(lag), disk_(Contents(live)) {}

    using Preferences::GetInt;
    bool HasKey(std::string_view key) const override { return live_.HasKey(key); }
    int GetInt(std::string_view key, int fallback) const override {
        return live_.GetInt(key, fallback);
    }
    std::string GetString(std::string_view key) const override { return live_.GetString(key); }
    void SetInt(std::string_view key, int value) override {
        live_.SetInt(key, value);
        Record({std::string(key), value});
    }
    void SetString(std::string_view key, std::string_view value) override {
        live_.SetString(key, value);
        Record({std::string(key), std::string(value)});
    }
    void DeleteKey(std::string_view key) override {
        live_.DeleteKey(key);
        Record({std::string(key), std::monostate{}});
    }
    void Flush() override {}
    void BeginWrites() override { ++groups_; }
    void EndWrites() override {
        if (--groups_ == 0 && !group_.empty()) {
            Commit(std::exchange(group_, {}));
        }
    }

    // What the store had made durable when the game was killed at `at`.
    std::map<std::string, std::variant<int, std::string>> DiskAt(double at) const {
        auto disk = disk_;
        for (const Transaction& transaction : transactions_) {
            if (transaction.durableAt > at) {
                break;
            }
            for (const Write& write : transaction.writes) {
                if (std::holds_alternative<std::monostate>(write.value)) {
                    disk.erase(write.key);
                } else if (const int* number = std::get_if<int>(&write.value)) {
                    disk[write.key] = *number;
                } else {
                    disk[write.key] = std::get<std::string>(write.value);
                }
            }
        }
        return disk;
    }

  private:
    struct Write {
        std::string key;
        std::variant<std::monostate, int, std::string> value;
    };
    struct Transaction {
        double durableAt;
        std::vector<Write> writes;
    };

    static std::map<std::string, std::variant<int, std::string>> Contents(
        const backends::MemoryPreferences& store) {
        return store.Entries();
    }

    void Record(Write write) {
        if (groups_ > 0) {
            group_.push_back(std::move(write));
        } else {
            Commit({std::move(write)});
        }
    }

    void Commit(std::vector<Write> writes) {
        const double after = transactions_.empty() ? now_ : transactions_.back().durableAt;
        transactions_.push_back({std::max(after, now_) + lag_, std::move(writes)});
    }

    backends::MemoryPreferences& live_;
    const double& now_;
    double lag_;
    std::map<std::string, std::variant<int, std::string>> disk_;
    std::vector<Transaction> transactions_;
    std::vector<Write> group_;
    int groups_ = 0;
};

// The 3 at 0-0, the 4 at 1-0 and the 2 at 4-4, each beside or around to its endpoint.
const std::vector<Point> kThree = {{0, 0}, {0, 1}, {0, 2}};
const std::vector<Point> kFour = {{1, 0}, {2, 0}, {2, 1}, {1, 1}};
const std::vector<Point> kTwo = {{4, 4}, {3, 4}};

enum class Moment {
    AfterPath,         // the stroke `stroke` of the game below has just been finished
    DuringHint,        // the hint that lays the last path is being drawn
    DuringSolvedBoard  // the level is complete, its board still in view
};

struct KillCase {
    const char* name;
    Moment moment;
    std::size_t stroke;  // for AfterPath: how many steps of the game are done
    double delay;        // seconds from the moment to the kill
};

void PrintTo(const KillCase& c, std::ostream* out) {
    *out << c.name << " +" << c.delay << " s";
}

class KilledGame : public PlayScreenTest, public ::testing::WithParamInterface<KillCase> {
  protected:
    static constexpr double kLag = 0.04;  // of one transaction

    KilledGame() {
        prefs.SetInt("Rated", 1);
        prefs.SetInt("Tutorialed", 1);
        prefs.SetInt("Hints", 5);
        prefs.SetInt("Classic5Done", 2);  // level 3 is the one the saved game belongs to
        store.emplace(prefs, now, kLag);
        Install(*store);
    }

    void Install(platform::Preferences& preferences) {
        platform::PlatformServices services = platform::InstalledServices();
        services.preferences = &preferences;
        platform::InstallServices(services);
    }

    void Wait(double seconds) {
        backend.Advance(seconds);
        now += seconds;
    }

    // What the screen shows now: the paths and the moves, as a saved game holds them.
    std::pair<std::string, std::int32_t> Showing() const {
        return {PathsText(Game::Paths), Game::MoveCount};
    }

    void Stroke(const std::vector<Point>& cells) {
        Drag(cells);
        shown.push_back(Showing());
    }

    void TapAway(const Point& p) {
        Tap(p);
        shown.push_back(Showing());
    }

    // The game goes without its way out; the next start reads what the store kept and
    // opens the level the saved game belongs to.
    void KillAndReopen() {
        const auto disk = store->DiskAt(now);
        for (const auto& [key, value] : prefs.Entries()) {
            prefs.DeleteKey(key);
        }
        for (const auto& [key, value] : disk) {
            if (const int* number = std::get_if<int>(&value)) {
                prefs.SetInt(key, *number);
            } else {
                prefs.SetString(key, std::get<std::string>(value));
            }
        }
        store.emplace(prefs, now, kLag);
        Install(*store);
        Game::Level = prefs.GetInt("Classic5Done") + 1;
        Load();
    }

    double now = 0;
    std::optional<LaggingStore> store;
    // Every (paths, moves) the screen showed once a stroke, tap or hint was over.
    std::vector<std::pair<std::string, std::int32_t>> shown{{"", 0}};
};

TEST_P(KilledGame, RestoresPathsAndMovesOfOneMoment) {
    const KillCase& c = GetParam();
    OpenFile("classic", Difficulty::Classic5, 3);
    ASSERT_EQ(Game::PairCount, 3);
    // The paths of the 3 and the 2, the 2 tapped away, a stroke thrown away, then the 4 and
    // the 2 again: no two moments show the same paths with the same moves.
    const std::vector<std::function<void()>> game = {
        [&] { Stroke(kThree); },           [&] { Stroke(kTwo); },  [&] { TapAway({4, 4}); },
        [&] { Stroke({{1, 0}, {2, 0}}); }, [&] { Stroke(kFour); }, [&] { Stroke(kTwo); },
    };
    if (c.moment == Moment::DuringHint) {
        game[0]();
        game[1]();
        Wait(1);
        FinishSearch();
        Screen().OnHintMode();
        ASSERT_TRUE(Game::uiLocked);
        shown.push_back(Showing());
    } else {
        const std::size_t strokes = c.moment == Moment::AfterPath ? c.stroke : game.size();
        for (std::size_t i = 0; i < strokes; ++i) {
            if (i > 0) {
                Wait(0.5);  // every write of the step before is durable
            }
            game[i]();
        }
        if (c.moment == Moment::DuringSolvedBoard) {
            ASSERT_TRUE(Game::board.Complete());
        }
    }
    Wait(c.delay);
    const std::int32_t movesBefore = Game::MoveCount;
    ASSERT_NO_FATAL_FAILURE(KillAndReopen());

    if (Game::Level == 4 && Game::Paths.empty()) {
        // The completion was durable: the next level opens afresh.
        EXPECT_EQ(prefs.GetInt("Classic5Done"), 3);
        EXPECT_EQ(prefs.GetInt(LevelStarsKey(Difficulty::Classic5, 3)), StarsFor(movesBefore, 3));
        return;
    }
    const auto restored = Showing();
    EXPECT_NE(std::find(shown.begin(), shown.end(), restored), shown.end())
        << "paths " << restored.first << " with " << restored.second << " moves were never shown";
    EXPECT_EQ(Screen().moveCountLabel->Text(), std::to_string(Game::MoveCount));
}

INSTANTIATE_TEST_SUITE_P(
    Moments, KilledGame,
    ::testing::Values(KillCase{"after the 2", Moment::AfterPath, 2, 0.02},
                      KillCase{"after the 2", Moment::AfterPath, 2, 0.1},
                      KillCase{"after the 4", Moment::AfterPath, 5, 0.02},
                      KillCase{"after the 4", Moment::AfterPath, 5, 0.06},
                      KillCase{"after the 4", Moment::AfterPath, 5, 0.1},
                      KillCase{"after the last path", Moment::AfterPath, 6, 0.02},
                      KillCase{"after the last path", Moment::AfterPath, 6, 0.06},
                      KillCase{"after the last path", Moment::AfterPath, 6, 0.1},
                      KillCase{"after the last path", Moment::AfterPath, 6, 0.14},
                      KillCase{"during the last hint", Moment::DuringHint, 0, 0.02},
                      KillCase{"during the last hint", Moment::DuringHint, 0, 0.1},
                      KillCase{"during the last hint", Moment::DuringHint, 0, 0.3},
                      KillCase{"during the solved board", Moment::DuringSolvedBoard, 0, 0.2},
                      KillCase{"long after the last path", Moment::AfterPath, 6, 1.0}));

}  // namespace
}  // namespace corvela::testing
