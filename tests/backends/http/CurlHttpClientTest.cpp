/*
 * Checks the curl-based HTTP client against small servers on the loopback address. Fetch is tested
 * as a blocking call that returns status, body and error, including limits, redirects, time-outs
 * and cancelling. Get is tested as an asynchronous call whose answer travels through a post
 * function into a queue, which the test drains on its own thread. Silent servers keep transfers
 * open for the tests about time-outs, cancelling and destroying the client.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "TinyHttpServer.h"
#include "http/CurlHttpClient.h"

namespace corvela::backends {
namespace {

using platform::HttpError;
using test_support::TinyHttpServer;
using namespace std::chrono_literals;

// Repeats the alphabet, so a body cut in the wrong place or joined out of order differs from the
// expected text, which a run of one letter would hide.
std::string Body(std::size_t size) {
    std::string body;
    for (std::size_t i = 0; i < size; ++i) {
        body += static_cast<char>('a' + i % 26);
    }
    return body;
}

struct AnswerCase {
    const char* name;
    int status;
    std::string body;
    // The most bytes of body that the client may keep.
    std::size_t limit;
    std::string expectedBody;
    // True when bytes past the limit were dropped: 200000 sent with a limit of 1000 leaves the
    // first 1000 and sets the flag, while exactly 1000 does not.
    bool expectedCut;
};

TEST(CurlHttpClient, ReportsStatusAndBodyOfWhatArrived) {
    const AnswerCase cases[] = {
        {"ok with a body", 200, "<!doctype html>WebPage", 1000, "<!doctype html>WebPage", false},
        {"not found is a response", 404, "missing", 1000, "missing", false},
        {"server error is a response", 500, "", 1000, "", false},
        {"299 is for the game to judge", 299, "odd", 1000, "odd", false},
        {"body at the limit is whole", 200, Body(1000), 1000, Body(1000), false},
        {"body past the limit is cut", 200, Body(200000), 1000, Body(1000), true},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        TinyHttpServer server(TinyHttpServer::Reply(c.status, c.body));
        const HttpClientOptions options(
            {.connectTimeout = 2s, .totalTimeout = 5s, .bodyLimit = c.limit});

        const auto response = CurlHttpClient::Fetch(server.Url("/check"), options);
        // A 404 or 500 is still an answer from the server, so it arrives with no error and the
        // status is left to the caller.
        EXPECT_EQ(response.error, HttpError::None) << response.errorText;
        EXPECT_TRUE(response.Arrived());
        EXPECT_EQ(response.status, c.status);
        EXPECT_EQ(response.body, c.expectedBody);
        EXPECT_EQ(response.bodyCut, c.expectedCut);
    }
}

TEST(CurlHttpClient, FollowsRedirectsOnlyToWebAddresses) {
    TinyHttpServer target(TinyHttpServer::Reply(200, "moved here"));
    TinyHttpServer toWeb(TinyHttpServer::Reply(301, "", "Location: " + target.Url() + "\r\n"));
    // The target is a local file, so following this redirect would let a server make the client
    // read from the disk.
    TinyHttpServer toFile(TinyHttpServer::Reply(302, "", "Location: file:///etc/hostname\r\n"));
    const HttpClientOptions options({.connectTimeout = 2s, .totalTimeout = 5s});

    const auto followed = CurlHttpClient::Fetch(toWeb.Url(), options);
    EXPECT_EQ(followed.error, HttpError::None) << followed.errorText;
    EXPECT_EQ(followed.status, 200);
    EXPECT_EQ(followed.body, "moved here");

    const auto refused = CurlHttpClient::Fetch(toFile.Url(), options);
    // The refusal has to show as an error with a text and an empty body, not as a plain 302
    // answer.
    EXPECT_EQ(refused.error, HttpError::Other);
    EXPECT_FALSE(refused.errorText.empty());
    EXPECT_EQ(refused.body, "");
}

TEST(CurlHttpClient, ASilentServerTimesOutWithinTheTimeOut) {
    TinyHttpServer server("", TinyHttpServer::Behaviour::Silent);
    // The connection itself succeeds at once, so the 300 ms total is the limit that must end this
    // transfer.
    const HttpClientOptions options({.connectTimeout = 2s, .totalTimeout = 300ms});

    const auto start = std::chrono::steady_clock::now();
    const auto response = CurlHttpClient::Fetch(server.Url(), options);
    const auto waited = std::chrono::steady_clock::now() - start;

    EXPECT_EQ(response.error, HttpError::TimedOut) << response.errorText;
    EXPECT_FALSE(response.Arrived());
    // Zero stands for no status, since no status line was received.
    EXPECT_EQ(response.status, 0);
    // Generous for a loaded machine, far below the 2 s the connect time-out allows.
    EXPECT_LT(waited, 1500ms);
}

struct FailureCase {
    const char* name;
    std::string url;
    HttpError expected;
};

TEST(CurlHttpClient, ReportsEachFailureAsSuch) {
    const FailureCase cases[] = {
        {"closed port", "http://127.0.0.1:" + std::to_string(test_support::ClosedPort()) + "/",
         HttpError::ConnectFailed},
        {"another scheme", "file:///etc/hostname", HttpError::InvalidUrl},
        {"no scheme", "127.0.0.1/", HttpError::InvalidUrl},
        {"malformed", "http://[::1/", HttpError::InvalidUrl},
    };
    // All four cases should fail well before these limits; they keep a broken one from hanging the
    // test.
    const HttpClientOptions options({.connectTimeout = 2s, .totalTimeout = 3s});
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto response = CurlHttpClient::Fetch(c.url, options);
        EXPECT_EQ(response.error, c.expected) << response.errorText;
        EXPECT_FALSE(response.errorText.empty());
        // No server answered in any of these cases, so there is no status to report.
        EXPECT_EQ(response.status, 0);
    }
}

// The main thread's queue of posted calls, as the engine keeps it.
struct PostedCalls {
    std::mutex mutex;
    std::vector<std::function<void()>> calls;

    // The returned function keeps a pointer to this queue, so the queue must outlive the client.
    // The tests declare it before the client for that reason. The lock is there because the client
    // may post from another thread.
    platform::HttpClient::MainThreadPost Post() {
        return [this](std::function<void()> call) {
            std::lock_guard lock(mutex);
            calls.push_back(std::move(call));
        };
    }
    // Runs what was posted until `until` holds or two seconds pass.
    bool RunUntil(const std::function<bool()>& until) {
        const auto deadline = std::chrono::steady_clock::now() + 2s;
        while (!until() && std::chrono::steady_clock::now() < deadline) {
            std::vector<std::function<void()>> due;
            {
                std::lock_guard lock(mutex);
                // Takes the whole batch out under the lock and runs it after the lock is gone. A
                // call that posts again would otherwise lock the same mutex twice on one thread.
                due.swap(calls);
            }
            for (auto& call : due) {
                call();
            }
            std::this_thread::sleep_for(1ms);
        }
        // Asks once more, so a condition met by the last batch counts even if the deadline passed
        // meanwhile.
        return until();
    }
    std::size_t Count() {
        std::lock_guard lock(mutex);
        return calls.size();
    }
};

TEST(CurlHttpClient, AGetIsAnsweredThroughThePostNeverInsideTheCall) {
    TinyHttpServer server(TinyHttpServer::Reply(200, "posted"));
    PostedCalls main;
    CurlHttpClient client(main.Post(), {.connectTimeout = 2s, .totalTimeout = 5s});
    std::optional<platform::HttpResponse> answer;
    const auto asker = std::this_thread::get_id();
    std::thread::id answeredOn;
    client.Get(server.Url(), [&](platform::HttpResponse response) {
        answeredOn = std::this_thread::get_id();
        answer = std::move(response);
    });
    // Nothing has drained the queue yet, so an answer here would mean the callback ran inside Get
    // or on another thread.
    EXPECT_FALSE(answer.has_value());
    ASSERT_TRUE(main.RunUntil([&] { return answer.has_value(); }));
    // The callback runs on the thread that drains the queue, which is the one that called Get.
    EXPECT_EQ(answeredOn, asker);
    EXPECT_EQ(answer->status, 200) << answer->errorText;
    EXPECT_EQ(answer->body, "posted");
}

// Quitting while a silent server holds the check open: the client goes at once and nothing
// it asked for is ever answered, though the server would have timed out seconds later.
TEST(CurlHttpClient, AClientGoesAtOnceWhileASilentServerHoldsItsTransfer) {
    TinyHttpServer server("", TinyHttpServer::Behaviour::Silent);
    PostedCalls main;
    bool answered = false;
    auto client = std::make_unique<CurlHttpClient>(
        main.Post(), HttpClientOptions{.connectTimeout = 2s, .totalTimeout = 3s});
    client->Get(server.Url(), [&](const platform::HttpResponse&) { answered = true; });
    std::this_thread::sleep_for(50ms);  // the transfer is under way
    const auto before = std::chrono::steady_clock::now();
    client.reset();
    // The bound is far below the 3 s time-out, so destroying the client cannot have waited for the
    // transfer to end.
    EXPECT_LT(std::chrono::steady_clock::now() - before, 50ms);
    std::this_thread::sleep_for(1500ms);  // past curl's next progress call, before the time-out
    // Not even a queued call may be left behind: the callback refers to locals of the asker, which
    // may be gone by the time the queue runs.
    EXPECT_EQ(main.Count(), 0u);
    EXPECT_FALSE(answered);
}

TEST(CurlHttpClient, ACancelledFetchEndsLongBeforeItsTimeOut) {
    TinyHttpServer server("", TinyHttpServer::Behaviour::Silent);
    std::atomic<bool> cancel{false};
    std::thread canceller([&cancel] {
        // The delay lets Fetch get under way first, so the flag has to be noticed during the
        // transfer and not just at its start.
        std::this_thread::sleep_for(100ms);
        cancel = true;
    });
    const auto before = std::chrono::steady_clock::now();
    const auto response =
        CurlHttpClient::Fetch(server.Url(), {.connectTimeout = 5s, .totalTimeout = 10s}, &cancel);
    const auto took = std::chrono::steady_clock::now() - before;
    // The thread must be joined before it is destroyed, or the program would terminate, and it
    // also uses the local flag.
    canceller.join();
    EXPECT_FALSE(response.Arrived());
    // Cancelled after about 0.1 s, the fetch must return long before either limit of 5 s or 10 s.
    EXPECT_LT(took, 2s);
}

TEST(CurlHttpClient, OneClientServesSeveralThreadsAtOnce) {
    TinyHttpServer server(TinyHttpServer::Reply(200, "shared"));
    const HttpClientOptions options({.connectTimeout = 2s, .totalTimeout = 5s});
    // Sized before the threads start and not resized while they run, so each thread can write to
    // its own element without a lock.
    std::vector<platform::HttpResponse> responses(4);
    std::vector<std::thread> threads;
    threads.reserve(responses.size());
    for (auto& response : responses) {
        threads.emplace_back([&options, &server, &response] {
            response = CurlHttpClient::Fetch(server.Url(), options);
        });
    }
    for (auto& thread : threads) {
        // The responses may be read only after every thread that writes them has finished.
        thread.join();
    }
    for (const auto& response : responses) {
        EXPECT_EQ(response.status, 200) << response.errorText;
        EXPECT_EQ(response.body, "shared");
    }
}

}  // namespace
}  // namespace corvela::backends
