/*
 * Passes the engine's questions and requests to the page, asking for the language once, at
 * construction.
 */
#include "web/WebHost.h"

#include "web/JsBridge.h"

namespace corvela::backends {

WebHost::WebHost() : language_(TakeJsString(corvela_host_language())) {}

int WebHost::ScreenWidth() const {
    return corvela_canvas_width();
}

int WebHost::ScreenHeight() const {
    return corvela_canvas_height();
}

void WebHost::OpenUrl(std::string_view url) {
    // The test is case-sensitive, and an address with another beginning is ignored without a log
    // line.
    if (url.starts_with("https://") || url.starts_with("http://")) {
        corvela_host_open_url(std::string(url).c_str());
    }
}

void WebHost::Quit() {
    corvela_host_quit();
}

}  // namespace corvela::backends
