/*
 * Sends GET requests through the page's script and matches each answer to its caller by a request
 * number. Get stores the completion under a new id, the script answers through corvela_http_done,
 * and Complete takes the completion out and posts it. The script knows no object, so the answer
 * finds its client through a file-wide pointer.
 */
#include "web/WebHttpClient.h"

#include <emscripten/emscripten.h>

#include <string>
#include <utility>

namespace corvela::backends {

namespace {

WebHttpClient* current = nullptr;
// Counted per page, not per client, so a late answer to a destroyed client cannot match a request
// of its successor.
int lastRequest = 0;

enum AnswerKind { kArrived = 0, kInvalidUrl = 1, kUnreadable = 3, kTimedOut = 4 };

}  // namespace

extern "C" {
void corvela_http_get(int id, const char* url, int timeoutMs, int bodyLimit);

EMSCRIPTEN_KEEPALIVE void corvela_http_done(int id, int kind, int status, const char* body,
                                            int length, int cut, const char* message) {
    WebHttpClient* client = WebHttpClient::Current();
    if (client == nullptr) {
        return;
    }
    platform::HttpResponse response;
    if (kind == kArrived) {
        response.status = status;
        // The length is given explicitly, so a body may hold zero bytes.
        response.body.assign(body, static_cast<std::size_t>(length));
        response.bodyCut = cut != 0;
    } else {
        // A timeout keeps its own error; the other failure kinds are reported as ConnectFailed.
        response.error =
            kind == kTimedOut ? platform::HttpError::TimedOut : platform::HttpError::ConnectFailed;
        response.errorText = message;
    }
    client->Complete(id, std::move(response));
}
}

WebHttpClient::WebHttpClient(MainThreadPost post, platform::Log& log,
                             std::chrono::milliseconds timeout, std::size_t bodyLimit)
    : post_(std::move(post)), log_(log), timeout_(timeout), bodyLimit_(bodyLimit) {
    current = this;
}

WebHttpClient::~WebHttpClient() {
    // A client created later may have taken over the pointer, which must then stay.
    if (current == this) {
        current = nullptr;
    }
}

WebHttpClient* WebHttpClient::Current() {
    return current;
}

void WebHttpClient::Get(std::string_view url, Completion done) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        platform::HttpResponse response;
        response.error = platform::HttpError::InvalidUrl;
        response.errorText = "not an http:// or https:// address";
        // The refusal goes through post_ like other answers, and no id is used up.
        post_([done = std::move(done), response] { done(response); });
        return;
    }
    const int id = ++lastRequest;
    pending_.emplace(id, std::move(done));
    corvela_http_get(id, std::string(url).c_str(), static_cast<int>(timeout_.count()),
                     static_cast<int>(bodyLimit_));
}

void WebHttpClient::Complete(int id, platform::HttpResponse response) {
    const auto found = pending_.find(id);
    if (found == pending_.end()) {
        return;
    }
    // The entry is removed before posting, so a second answer with the same id finds nothing and
    // the completion is posted once.
    Completion done = std::move(found->second);
    pending_.erase(found);
    if (!response.Arrived()) {
        log_.Write("http: a GET failed: " + response.errorText);
    }
    post_([done = std::move(done), response = std::move(response)] { done(response); });
}

}  // namespace corvela::backends
