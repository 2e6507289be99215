#include "FakeHttpClient.h"

namespace corvela::backends {

using platform::HttpError;
using platform::HttpResponse;

void FakeHttpClient::Answer(std::string_view url, int status, std::string_view body) {
    HttpResponse response;
    response.status = status;
    response.body = body;
    std::lock_guard lock(mutex_);
    script_.insert_or_assign(std::string(url), std::move(response));
}

void FakeHttpClient::Fail(std::string_view url, HttpError error) {
    HttpResponse response;
    response.error = error;
    response.errorText = "scripted failure";
    std::lock_guard lock(mutex_);
    script_.insert_or_assign(std::string(url), std::move(response));
}

HttpResponse FakeHttpClient::Get(std::string_view url) {
    std::lock_guard lock(mutex_);
    requests_.emplace_back(url);
    if (const auto found = script_.find(url); found != script_.end()) {
        return found->second;
    }
    HttpResponse offline;
    offline.error = HttpError::HostNotFound;
    offline.errorText = "no network (address not in the script)";
    return offline;
}

std::vector<std::string> FakeHttpClient::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

}  // namespace corvela::backends
