#pragma once

#include <chrono>
#include <cstddef>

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
// times, only to http:// or https://. Each call has its own connection, so
// calls from several threads at once are safe.
class CurlHttpClient final : public platform::HttpClient {
  public:
    explicit CurlHttpClient(HttpClientOptions options = {});

    platform::HttpResponse Get(std::string_view url) override;

  private:
    HttpClientOptions options_;
};

}  // namespace corvela::backends
