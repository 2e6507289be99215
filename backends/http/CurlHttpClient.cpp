/*
 * Fetches web addresses with libcurl, on one detached thread for each request. Get packs the
 * request into a job; the worker runs Fetch, which blocks until the transfer ends, and hands the
 * answer to `post`. Client and workers share the Shared block, which holds `post` and the cancel
 * flag that curl polls. When the client is destroyed, running transfers are told to stop, and
 * answers not yet posted are dropped without calling their completion.
 */
#include "CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

namespace corvela::backends {
namespace {

using platform::HttpError;
using platform::HttpResponse;

struct CleanupEasy {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
using EasyHandle = std::unique_ptr<CURL, CleanupEasy>;

struct BodySink {
    // Not owned; must outlive the transfer.
    std::string* body;
    std::size_t limit;
    // Tells a stop at the limit from a real write error.
    bool cut = false;
};

// Returning less than was given makes curl stop reading: the rest is not wanted.
std::size_t KeepBody(char* data, std::size_t size, std::size_t count, void* context) {
    auto* sink = static_cast<BodySink*>(context);
    const std::size_t given = size * count;
    // Cannot wrap below zero, as the body never grows past the limit. With a limit of 10 and 8
    // bytes held, a block of 5 keeps 2 and ends the transfer.
    const std::size_t room = sink->limit - sink->body->size();
    if (given > room) {
        sink->body->append(data, room);
        sink->cut = true;
        return room;
    }
    sink->body->append(data, given);
    return given;
}

HttpError Classify(CURLcode code) {
    switch (code) {
        case CURLE_URL_MALFORMAT:
            return HttpError::InvalidUrl;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return HttpError::HostNotFound;
        case CURLE_COULDNT_CONNECT:
            return HttpError::ConnectFailed;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpError::TimedOut;
        default:
            // Includes cancelled transfers, too many redirects and a redirect to a refused scheme.
            return HttpError::Other;
    }
}

HttpResponse Failure(HttpError error, std::string text) {
    HttpResponse response;
    response.error = error;
    response.errorText = std::move(text);
    return response;
}

bool IsWebAddress(std::string_view url) {
    const auto startsWith = [url](std::string_view scheme) {
        return url.size() > scheme.size() &&
               std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
                   return a == std::tolower(static_cast<unsigned char>(b));
               });
    };
    return startsWith("http://") || startsWith("https://");
}

// Called by curl during a transfer, quiet or not; a non-zero answer ends it.
int StopWhenCancelled(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* cancel = static_cast<const std::atomic<bool>*>(context);
    return cancel != nullptr && cancel->load() ? 1 : 0;
}

void InitialiseCurlOnce() {
    // A second thread waits here until the library is set up, so Fetch also works without any
    // client.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

// What a client and its workers share; the last of them to go frees it.
struct CurlHttpClient::Shared {
    // Guards `post`, and is held while it is called.
    std::mutex mutex;
    MainThreadPost post;  // cleared when the client goes
    // Atomic because curl's callback reads it without the mutex.
    std::atomic<bool> cancelled{false};
};

CurlHttpClient::CurlHttpClient(MainThreadPost post, HttpClientOptions options)
    : shared_(std::make_shared<Shared>()), options_(options) {
    InitialiseCurlOnce();
    shared_->post = std::move(post);
}

CurlHttpClient::~CurlHttpClient() {
    // Set before taking the lock, so that transfers start to stop at once. The workers are not
    // waited for; their share of the block keeps it alive.
    shared_->cancelled = true;
    std::lock_guard lock(shared_->mutex);
    shared_->post = nullptr;
}

void CurlHttpClient::Get(std::string_view url, Completion done) {
    const auto deliver = [](Shared& shared, Completion answer, HttpResponse response) {
        // Holding the lock makes the destructor wait for a post under way. So `post` must queue
        // the task and not run it on the spot: a completion that destroys the client would lock
        // the same mutex again.
        std::lock_guard lock(shared.mutex);
        if (shared.post) {
            shared.post([answer = std::move(answer), response = std::move(response)]() mutable {
                answer(std::move(response));
            });
        }
    };
    // The job owns copies, since `url` and the client may be gone before it runs. `done` is
    // copied, not moved, because it is needed below if no thread starts.
    auto job = [shared = shared_, options = options_, address = std::string(url), done,
                deliver]() mutable {
        deliver(*shared, std::move(done), Fetch(address, options, &shared->cancelled));
    };
    try {
        std::thread(std::move(job)).detach();
    } catch (const std::system_error& error) {
        deliver(
            *shared_, std::move(done),
            Failure(HttpError::Other, std::string("no thread for the request: ") + error.what()));
    }
}

HttpResponse CurlHttpClient::Fetch(std::string_view url, const HttpClientOptions& options,
                                   const std::atomic<bool>* cancel) {
    InitialiseCurlOnce();
    // Checked here so that a refused scheme later can only be a redirect's.
    if (!IsWebAddress(url)) {
        return Failure(HttpError::InvalidUrl, "not an http:// or https:// address");
    }
    EasyHandle easy(curl_easy_init());
    if (!easy) {
        // Without the library, its own words say so.
        return Failure(HttpError::Other, std::string("curl could not make a request: ") +
                                             curl_easy_strerror(CURLE_FAILED_INIT));
    }
    // curl wants a terminated string, which a string_view does not promise.
    const std::string address(url);
    HttpResponse response;
    BodySink sink{&response.body, options.bodyLimit};
    char errorText[CURL_ERROR_SIZE] = "";

    CURL* e = easy.get();
    curl_easy_setopt(e, CURLOPT_URL, address.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(options.connectTimeout.count()));
    // Covers the whole request, connecting included; to curl, zero means no limit.
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(options.totalTimeout.count()));
    // Signals are no way to time out a call on a worker thread.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_USERAGENT, "Corvela");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, KeepBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, StopWhenCancelled);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, cancel);
    // curl calls the progress function only with this at 0; otherwise `cancel` would go unread.
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);

    const CURLcode code = curl_easy_perform(e);
    // A body cut at the limit is still an answer: KeepBody's short count comes back as
    // CURLE_WRITE_ERROR, and the response keeps its status.
    if (code != CURLE_OK && !(code == CURLE_WRITE_ERROR && sink.cut)) {
        return Failure(Classify(code), *errorText != '\0' ? errorText : curl_easy_strerror(code));
    }
    long status = 0;
    curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
    // A 404 arrives here as an ordinary response, since curl is not told to fail on HTTP errors.
    response.status = static_cast<int>(status);
    response.bodyCut = sink.cut;
    return response;
}

}  // namespace corvela::backends
