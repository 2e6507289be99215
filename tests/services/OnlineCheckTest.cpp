/*
 * Checks how the game decides whether it is online: an HTTP response is reduced to an 80-character
 * text, and that text sets the flag in OnlineState. The first two tests feed hand-made responses
 * and texts straight to those steps. The fixture tests run the whole path, with a real HTTP client
 * asking a small local server while engine frames are pumped until the result is applied.
 * OnlineState is static and outlives a test, so it has to be reset between cases, and the sign-in
 * is expected to follow the check.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "../backends/http/TinyHttpServer.h"
#include "ServiceTestSupport.h"
#include "http/CurlHttpClient.h"
#include "services/OnlineCheck.h"

namespace corvela::testing {
namespace {

using namespace std::chrono_literals;
using test_support::TinyHttpServer;

// Has to stay equal to checkMarker in TestSettings(), because the controller searches the served
// pages for that setting. Its length of 18 characters decides the boundary offsets used further
// down.
constexpr std::string_view kMarker = "schema.org/WebPage";

// A page whose marker starts at `offset`.
std::string PageWithMarkerAt(std::size_t offset) {
    return std::string(offset, '.') + std::string(kMarker) + "\">rest of the page";
}

platform::HttpResponse Answer(int status, std::string body) {
    platform::HttpResponse response;
    response.status = status;
    response.body = std::move(body);
    return response;
}

platform::HttpResponse Failure(platform::HttpError error) {
    platform::HttpResponse response;
    response.error = error;
    response.errorText = "failed";
    return response;
}

// Lets only this machine be asked: a test that would reach any other address fails.
class LoopbackOnly final : public platform::HttpClient {
  public:
    explicit LoopbackOnly(platform::HttpClient& inner) : inner_(inner) {}
    void Get(std::string_view url, Completion done) override {
        if (!url.starts_with("http://127.0.0.1:")) {
            ADD_FAILURE() << "a test asked for " << url;
            // Completing with an error lets the controller carry on as offline, so the test ends
            // without waiting out a deadline.
            done(Failure(platform::HttpError::HostNotFound));
            return;
        }
        inner_.Get(url, std::move(done));
    }

  private:
    platform::HttpClient& inner_;
};

// A success gives exactly 80 characters, filled up with NULs: "abc" gains 77 of them. A failure
// gives an empty text, which keeps an empty 204 page (80 NULs) distinct from a failed request. The
// accepted range stops at 298, so 299 already counts as a failure.
TEST(CheckPageTextTest, KeepsTheFirstEightyCharactersOfASuccessPadded) {
    const struct {
        const char* name;
        platform::HttpResponse response;
        std::string expected;
    } cases[] = {
        {"short page is padded", Answer(200, "abc"), "abc" + std::string(77, '\0')},
        {"long page is cut", Answer(298, std::string(100, 'x')), std::string(80, 'x')},
        {"empty page is all padding", Answer(204, ""), std::string(80, '\0')},
        {"299 is a failure", Answer(299, "abc"), ""},
        {"199 is a failure", Answer(199, "abc"), ""},
        {"404 is a failure", Answer(404, "abc"), ""},
        {"no response", Failure(platform::HttpError::TimedOut), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CheckPageText(c.response), c.expected);
    }
}

TEST(ApplyOnlineCheckTest, EmptyIsOfflineTheMarkerIsOnlineAnythingElseChangesNothing) {
    const struct {
        const char* name;
        std::string text;
        bool before;
        bool after;
    } cases[] = {
        {"empty turns the flag off", "", true, false},
        {"marker turns it on", "<html " + std::string(kMarker), false, true},
        {"a page without it keeps off", "<html>", false, false},
        {"a page without it keeps on", "<html>", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case so that the expectation below proves ApplyOnlineCheck sets it,
        // even when it leaves Internet as it was.
        OnlineState::InternetChecked = false;
        OnlineState::Internet = c.before;
        ApplyOnlineCheck(c.text, kMarker);
        EXPECT_TRUE(OnlineState::InternetChecked);
        EXPECT_EQ(OnlineState::Internet, c.after);
    }
    // This test has no fixture to restore the statics, so it puts back the launch values itself.
    OnlineState::InternetChecked = false;
    OnlineState::Internet = false;
}

// The controller's start against a web server on this machine, with a real HTTP client.
class OnlineCheckTest : public ServicesTest {
  protected:
    // Completions go through the engine's queue. The timeouts are short so that a silent server
    // fails well within RunCheck's ten seconds. Install() has to run again because the base
    // constructor installed the fake client.
    OnlineCheckTest()
        : curl([this](std::function<void()> call) { Engine().Post(std::move(call)); },
               {.connectTimeout = 500ms, .totalTimeout = 800ms}),
          guard(curl) {
        http = &guard;
        Install();
    }

    // Starts the controller on `url` and runs frames until the check has been applied; says
    // whether the sign-in began before that.
    bool RunCheck(const std::string& url) {
        GameSettings settings = TestSettings();
        settings.checkPageUrl = url;
        InstallGameSettings(settings);
        Engine().CreateObject("GameCenterAI").AddComponent<GameCenterAI>();
        bool signedInEarly = false;
        // The request takes real time, so the loop sleeps between frames; the deadline turns a
        // check that is never applied into a failed expectation instead of a hang.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!OnlineState::InternetChecked && std::chrono::steady_clock::now() < deadline) {
            backend.Frame();
            // Sampled after the frame, so a sign-in completed in the very frame that applies the
            // check counts as early too.
            signedInEarly = signedInEarly || games->IsSignedIn();
            std::this_thread::sleep_for(2ms);
        }
        // Two further frames give the sign-in that follows the check time to complete.
        backend.Advance(2 * backends::HeadlessBackend::kFrame);
        return signedInEarly;
    }

    backends::CurlHttpClient curl;
    // Holds a reference to curl, so it is declared after it: built later, destroyed earlier.
    LoopbackOnly guard;
};

// The 18-character marker at offset 62 fills indexes 62 to 79 and survives the cut whole. At
// offset 63 its last character lands on index 80 and is lost, so the marker is not found.
TEST_F(OnlineCheckTest, TheFlagFollowsWhatTheCheckPageAnswers) {
    const struct {
        const char* name;
        int status;
        std::string body;
        bool online;
    } cases[] = {
        {"200 with the marker", 200, PageWithMarkerAt(20), true},
        {"marker ending at the 80th character", 200, PageWithMarkerAt(80 - kMarker.size()), true},
        {"marker crossing the 80th character", 200, PageWithMarkerAt(81 - kMarker.size()), false},
        {"marker beyond 80 characters", 200, PageWithMarkerAt(120), false},
        {"200 without the marker", 200, "<!doctype html><html>", false},
        {"299 with the marker", 299, PageWithMarkerAt(20), false},
        {"404 with the marker", 404, PageWithMarkerAt(20), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetServiceStatics();
        // Each case needs an account that is not signed in yet. The assignment destroys the
        // previous one, so `services` must be pointed at the new one, and Install() repeated
        // because the reset removed the installed services.
        games = std::make_unique<backends::LocalGameServices>(Engine(), gamesStore, TestCatalog());
        services = games.get();
        Install();
        TinyHttpServer server(TinyHttpServer::Reply(c.status, c.body));

        EXPECT_FALSE(RunCheck(server.Url("/")));
        EXPECT_TRUE(OnlineState::InternetChecked);
        EXPECT_EQ(OnlineState::Internet, c.online);
        EXPECT_TRUE(games->IsSignedIn()) << "the sign-in follows the check";
        // Removes this case's controller so that it is not still running when the next case
        // starts.
        for (const auto& root : Engine().GetWorld().Roots()) {
            Engine().Destroy(*root);
        }
        backend.Frame();
    }
}

TEST_F(OnlineCheckTest, AServerThatNeverAnswersLeavesTheGameOffline) {
    TinyHttpServer server("", TinyHttpServer::Behaviour::Silent);
    OnlineState::Internet = true;  // an empty text turns even a set flag off

    EXPECT_FALSE(RunCheck(server.Url("/")));
    EXPECT_TRUE(OnlineState::InternetChecked);
    EXPECT_FALSE(OnlineState::Internet);
    EXPECT_TRUE(games->IsSignedIn());
}

TEST_F(OnlineCheckTest, AClosedPortLeavesTheGameOffline) {
    OnlineState::Internet = true;
    EXPECT_FALSE(RunCheck("http://127.0.0.1:" + std::to_string(test_support::ClosedPort()) + "/"));
    EXPECT_TRUE(OnlineState::InternetChecked);
    EXPECT_FALSE(OnlineState::Internet);
}

TEST_F(OnlineCheckTest, TheCheckRunsOncePerProcess) {
    TinyHttpServer server(TinyHttpServer::Reply(200, PageWithMarkerAt(0)));
    RunCheck(server.Url("/"));
    ASSERT_TRUE(OnlineState::Internet);

    // A later controller (a new engine run in the same process) does not ask again.
    InstallGameSettings([] {
        GameSettings settings = TestSettings();
        // A second request would be reported by LoopbackOnly, and its failure would turn the flag
        // off; the flag staying on shows that the first result was kept.
        settings.checkPageUrl = "http://example.invalid/";
        return settings;
    }());
    Engine().CreateObject("Later").AddComponent<GameCenterAI>();
    backend.Advance(3 * backends::HeadlessBackend::kFrame);
    EXPECT_TRUE(OnlineState::Internet);
}

class NoHttpClientTest : public ServicesTest {};

TEST_F(NoHttpClientTest, WithoutAnHttpClientTheGameIsOfflineFromItsFirstFrame) {
    // With no client there is no answer to wait for: the first frame applies the offline result,
    // and the sign-in is complete after the second.
    http = nullptr;
    Install();
    OnlineState::Internet = true;
    Engine().CreateObject("GameCenterAI").AddComponent<GameCenterAI>();
    backend.Frame();
    EXPECT_TRUE(OnlineState::InternetChecked);
    EXPECT_FALSE(OnlineState::Internet);
    backend.Frame();
    EXPECT_TRUE(games->IsSignedIn());
}

}  // namespace
}  // namespace corvela::testing
