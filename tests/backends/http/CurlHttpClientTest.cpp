#include <gtest/gtest.h>

#include <chrono>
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
    std::size_t limit;
    std::string expectedBody;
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
        CurlHttpClient client({.connectTimeout = 2s, .totalTimeout = 5s, .bodyLimit = c.limit});

        const auto response = client.Get(server.Url("/check"));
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
    TinyHttpServer toFile(TinyHttpServer::Reply(302, "", "Location: file:///etc/hostname\r\n"));
    CurlHttpClient client({.connectTimeout = 2s, .totalTimeout = 5s});

    const auto followed = client.Get(toWeb.Url());
    EXPECT_EQ(followed.error, HttpError::None) << followed.errorText;
    EXPECT_EQ(followed.status, 200);
    EXPECT_EQ(followed.body, "moved here");

    const auto refused = client.Get(toFile.Url());
    EXPECT_EQ(refused.error, HttpError::Other);
    EXPECT_FALSE(refused.errorText.empty());
    EXPECT_EQ(refused.body, "");
}

TEST(CurlHttpClient, ASilentServerTimesOutWithinTheTimeOut) {
    TinyHttpServer server("", TinyHttpServer::Behaviour::Silent);
    CurlHttpClient client({.connectTimeout = 2s, .totalTimeout = 300ms});

    const auto start = std::chrono::steady_clock::now();
    const auto response = client.Get(server.Url());
    const auto waited = std::chrono::steady_clock::now() - start;

    EXPECT_EQ(response.error, HttpError::TimedOut) << response.errorText;
    EXPECT_FALSE(response.Arrived());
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
    CurlHttpClient client({.connectTimeout = 2s, .totalTimeout = 3s});
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto response = client.Get(c.url);
        EXPECT_EQ(response.error, c.expected) << response.errorText;
        EXPECT_FALSE(response.errorText.empty());
        EXPECT_EQ(response.status, 0);
    }
}

TEST(CurlHttpClient, OneClientServesSeveralThreadsAtOnce) {
    TinyHttpServer server(TinyHttpServer::Reply(200, "shared"));
    CurlHttpClient client({.connectTimeout = 2s, .totalTimeout = 5s});
    std::vector<platform::HttpResponse> responses(4);
    std::vector<std::thread> threads;
    for (auto& response : responses) {
        threads.emplace_back(
            [&client, &server, &response] { response = client.Get(server.Url()); });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    for (const auto& response : responses) {
        EXPECT_EQ(response.status, 200) << response.errorText;
        EXPECT_EQ(response.body, "shared");
    }
}

}  // namespace
}  // namespace corvela::backends
