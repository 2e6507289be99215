#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/HttpClient.h"

namespace corvela::backends {

// Answers from a script of responses by address; an address not in the script
// fails as with no network. Each answer is posted to the main thread like a real
// client's, through the post it is given (none: answers are kept until it is).
class FakeHttpClient final : public platform::HttpClient {
  public:
    void Answer(std::string_view url, int status, std::string_view body);
    void Fail(std::string_view url, platform::HttpError error);
    // From now on answers go through `post`; those kept so far go at once.
    void PostThrough(MainThreadPost post);

    void Get(std::string_view url, Completion done) override;

    std::vector<std::string> Requests() const;

  private:
    std::map<std::string, platform::HttpResponse, std::less<>> script_;
    std::vector<std::string> requests_;
    MainThreadPost post_;
    std::vector<std::function<void()>> kept_;
};

}  // namespace corvela::backends
