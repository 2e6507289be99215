#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>

#include "platform/HttpClient.h"

namespace corvela::backends {

struct HttpClientOptions {
    std::chrono::milliseconds connectTimeout{3000};
    std::chrono::milliseconds totalTimeout{5000};
    // Bytes of the body kept; the rest is not even read. The online check needs
    // the first few dozen.
    std::size_t bodyLimit = std::size_t{64} * 1024;
};

// GET over libcurl, plain HTTP and HTTPS only. Redirects are followed a few
// times, only to http:// or https://.
//
// Each Get runs on a worker thread of its own, which the client never waits for: destroying
// the client (quitting the game) takes no time even while a silent server keeps a transfer
// open. The worker owns what it uses, stops its transfer at curl's next progress call, and
// posts nothing once the client is gone.
class CurlHttpClient final : public platform::HttpClient {
  public:
    explicit CurlHttpClient(MainThreadPost post, HttpClientOptions options = {});
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    void Get(std::string_view url, Completion done) override;

    // The same GET on the calling thread, blocking until the response, the time-out or
    // `*cancel` turning true (then a failure of kind Other).
    static platform::HttpResponse Fetch(std::string_view url, const HttpClientOptions& options,
                                        const std::atomic<bool>* cancel = nullptr);

  private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
    HttpClientOptions options_;
};

}  // namespace corvela::backends
