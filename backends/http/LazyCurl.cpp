// libcurl is opened when the game first goes online, not before `main`: with its TLS,
// Kerberos and directory libraries it is some thirty shared objects that starting the program,
// or playing offline, has no use for. These are the functions the client calls; each goes to
// the library's own once it is open. Without the library a transfer fails to start
// (CURLE_FAILED_INIT), which the client reports like any other failed request.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>
#include <dlfcn.h>

#include <cstdarg>
#include <cstdlib>

namespace {

constexpr const char* kCurlLibrary = "libcurl.so.4";

// CORVELA_NETWORK_LIBRARY names another file of the library (a packager's own build, or none
// that exists, to run offline).
const char* CurlLibrary() {
    const char* named = std::getenv("CORVELA_NETWORK_LIBRARY");
    return named != nullptr && *named != '\0' ? named : kCurlLibrary;
}

// clang-format off
#define CORVELA_CURL_FUNCTIONS(X) \
    X(curl_global_init) \
    X(curl_easy_init) \
    X(curl_easy_setopt) \
    X(curl_easy_perform) \
    X(curl_easy_getinfo) \
    X(curl_easy_cleanup) \
    X(curl_easy_strerror)
// clang-format on

// Looked up once, on the first call of any of them.
struct Curl {
    void* library = nullptr;
// NOLINTBEGIN(bugprone-macro-parentheses): the argument names a function and a member, which
// no parentheses may enclose.
#define CORVELA_CURL_POINTER(name) decltype(&::name) name = nullptr;
    CORVELA_CURL_FUNCTIONS(CORVELA_CURL_POINTER)
#undef CORVELA_CURL_POINTER
    // NOLINTEND(bugprone-macro-parentheses)

    Curl() {
        library = dlopen(CurlLibrary(), RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            return;
        }
        bool complete = true;
        // NOLINTBEGIN(bugprone-macro-parentheses): as above.
#define CORVELA_CURL_LOOK_UP(function)                                             \
    function = reinterpret_cast<decltype(&::function)>(dlsym(library, #function)); \
    complete = complete && function != nullptr;
        CORVELA_CURL_FUNCTIONS(CORVELA_CURL_LOOK_UP)
#undef CORVELA_CURL_LOOK_UP
        // NOLINTEND(bugprone-macro-parentheses)
        if (!complete) {
            dlclose(library);
            library = nullptr;
        }
    }
};

const Curl& Library() {
    static const Curl curl;
    return curl;
}

}  // namespace

extern "C" {

CURLcode curl_global_init(long flags) {
    return Library().library != nullptr ? Library().curl_global_init(flags) : CURLE_FAILED_INIT;
}

CURL* curl_easy_init() {
    return Library().library != nullptr ? Library().curl_easy_init() : nullptr;
}

// One value follows the option; its type is told by the option's number, as in curl itself.
CURLcode curl_easy_setopt(CURL* curl, CURLoption option, ...) {
    if (Library().library == nullptr) {
        return CURLE_FAILED_INIT;
    }
    va_list value;
    va_start(value, option);
    CURLcode code = CURLE_OK;
    // Each branch reads another type, which the check does not see through va_arg.
    // NOLINTNEXTLINE(bugprone-branch-clone)
    if (option < CURLOPTTYPE_OBJECTPOINT) {
        code = Library().curl_easy_setopt(curl, option, va_arg(value, long));
    } else if (option < CURLOPTTYPE_FUNCTIONPOINT) {
        code = Library().curl_easy_setopt(curl, option, va_arg(value, void*));
    } else if (option < CURLOPTTYPE_OFF_T) {
        using Function = void (*)();
        code = Library().curl_easy_setopt(curl, option, va_arg(value, Function));
    } else if (option < CURLOPTTYPE_BLOB) {
        code = Library().curl_easy_setopt(curl, option, va_arg(value, curl_off_t));
    } else {
        code = Library().curl_easy_setopt(curl, option, va_arg(value, void*));
    }
    va_end(value);
    return code;
}

CURLcode curl_easy_perform(CURL* curl) {
    return Library().library != nullptr ? Library().curl_easy_perform(curl) : CURLE_FAILED_INIT;
}

// Every piece of information the client asks for is written through one pointer.
CURLcode curl_easy_getinfo(CURL* curl, CURLINFO info, ...) {
    if (Library().library == nullptr) {
        return CURLE_FAILED_INIT;
    }
    va_list value;
    va_start(value, info);
    const CURLcode code = Library().curl_easy_getinfo(curl, info, va_arg(value, void*));
    va_end(value);
    return code;
}

void curl_easy_cleanup(CURL* curl) {
    if (Library().library != nullptr) {
        Library().curl_easy_cleanup(curl);
    }
}

const char* curl_easy_strerror(CURLcode code) {
    return Library().library != nullptr ? Library().curl_easy_strerror(code)
                                        : "the network library does not load";
}

}  // extern "C"
