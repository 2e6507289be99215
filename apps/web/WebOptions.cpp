/*
 * Reads the page's arguments from left to right into WebOptions and stops at the first one it
 * cannot accept, leaving the message in `error`.
 */
#include "WebOptions.h"

#include <charconv>

namespace corvela::web {

WebOptions ParseWebOptions(const std::vector<std::string>& args) {
    WebOptions options;
    for (std::size_t i = 0; i < args.size() && options.error.empty(); ++i) {
        const std::string& name = args[i];
        // An option that needs a value but stands last matches no branch below and is reported as
        // unknown.
        const bool hasValue = i + 1 < args.size();
        if (name == "--scene" && hasValue) {
            options.scene = args[++i];
        } else if (name == "--frames" && hasValue) {
            const std::string& value = args[++i];
            int frames = 0;
            const auto [end, problem] =
                std::from_chars(value.data(), value.data() + value.size(), frames);
            // The whole text must be a number: "60" passes, while "60x" stops at the x, and "0" is
            // too small.
            if (problem != std::errc() || end != value.data() + value.size() || frames < 1) {
                options.error = "frames must be a whole number of at least 1, not " + value;
            } else {
                options.frames = frames;
            }
        } else if (name == "--offline") {
            options.offline = true;
        } else {
            options.error = "unknown option " + name;
        }
    }
    return options;
}

}  // namespace corvela::web
