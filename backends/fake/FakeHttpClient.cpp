/*
 * Plays the part of a network from a table of prepared responses, so that code using HTTP can be
 * run without one. Get records the address, picks the response and wraps the callback into a task,
 * which goes to the post function or waits in `kept_` until PostThrough supplies one.
 */
#include "FakeHttpClient.h"

namespace corvela::backends {

using platform::HttpError;
using platform::HttpResponse;

// A later Answer or Fail for the same address replaces the earlier one.
void FakeHttpClient::Answer(std::string_view url, int status, std::string_view body) {
    HttpResponse response;
    response.status = status;
    response.body = body;
    script_.insert_or_assign(std::string(url), std::move(response));
}

void FakeHttpClient::Fail(std::string_view url, HttpError error) {
    HttpResponse response;
    response.error = error;
    response.errorText = "scripted failure";
    script_.insert_or_assign(std::string(url), std::move(response));
}

void FakeHttpClient::PostThrough(MainThreadPost post) {
    post_ = std::move(post);
    for (std::function<void()>& answer : kept_) {
        post_(std::move(answer));
    }
    kept_.clear();
}

void FakeHttpClient::Get(std::string_view url, Completion done) {
    requests_.emplace_back(url);
    HttpResponse response;
    if (const auto found = script_.find(url); found != script_.end()) {
        // The response is copied, so the same address can be asked for again.
        response = found->second;
    } else {
        response.error = HttpError::HostNotFound;
        response.errorText = "no network (address not in the script)";
    }
    // The callback never runs inside Get itself unless the post function calls it at once.
    std::function<void()> answer = [done = std::move(done), response = std::move(response)] {
        done(response);
    };
    if (post_) {
        post_(std::move(answer));
    } else {
        kept_.push_back(std::move(answer));
    }
}

std::vector<std::string> FakeHttpClient::Requests() const {
    return requests_;
}

}  // namespace corvela::backends
