#pragma once

#include <chrono>
#include <cstddef>
#include <map>

#include "platform/HttpClient.h"
#include "platform/Log.h"

namespace corvela::backends {

// GET through the browser's fetch; each answer is posted to the main thread like any other
// client's. A client that goes first drops the answers still to come. One client per page.
class WebHttpClient final : public platform::HttpClient {
  public:
    WebHttpClient(MainThreadPost post, platform::Log& log,
                  std::chrono::milliseconds timeout = std::chrono::seconds(5),
                  std::size_t bodyLimit = 64 * 1024);
    ~WebHttpClient() override;
    WebHttpClient(const WebHttpClient&) = delete;
    WebHttpClient& operator=(const WebHttpClient&) = delete;

    void Get(std::string_view url, Completion done) override;

    // The page's answer to request `id` (kinds as in js/http.js).
    void Complete(int id, platform::HttpResponse response);
    // The client of this page; null when there is none.
    static WebHttpClient* Current();

  private:
    MainThreadPost post_;
    platform::Log& log_;
    std::chrono::milliseconds timeout_;
    std::size_t bodyLimit_;
    std::map<int, Completion> pending_;
};

}  // namespace corvela::backends
