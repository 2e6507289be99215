#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/HttpClient.h"

namespace corvela::backends {

// Answers from a script of responses by address; an address not in the script
// fails as with no network. Safe from any thread, since the game calls Get on a
// worker thread.
class FakeHttpClient final : public platform::HttpClient {
  public:
    void Answer(std::string_view url, int status, std::string_view body);
    void Fail(std::string_view url, platform::HttpError error);

    platform::HttpResponse Get(std::string_view url) override;

    std::vector<std::string> Requests() const;

  private:
    mutable std::mutex mutex_;
    std::map<std::string, platform::HttpResponse, std::less<>> script_;
    std::vector<std::string> requests_;
};

}  // namespace corvela::backends
