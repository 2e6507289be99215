/*
 * Turns the command line into an Options value, or into a message about the first error met. One
 * pass over the arguments sets flags at once and takes the argument that follows as the value of
 * the other options. Defaults that depend on several options together, such as which difficulties
 * to make and whether there is a report, are settled after the loop, so they do not depend on the
 * order in which the options were given.
 */
#include "Options.h"

#include <algorithm>
#include <charconv>
#include <thread>

#include "SetGenerator.h"

namespace corvela::generator {

namespace {

// from_chars takes no sign or leading space and reports overflow as an error. The check on the end
// refuses a tail, so "12x" gives nothing rather than 12.
std::optional<std::uint64_t> WholeNumber(const std::string& text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::variant<Options, std::string> ParseOptions(const std::vector<std::string>& args) {
    Options options;
    options.seed = kDefaultSeed;
    bool noReport = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            continue;
        }
        if (arg == "--version") {
            options.version = true;
            continue;
        }
        if (arg == "--no-report") {
            noReport = true;
            continue;
        }
        const bool takesValue = arg == "--levels" || arg == "--report" || arg == "--diff" ||
                                arg == "--count" || arg == "--jobs" || arg == "--seed";
        if (!takesValue) {
            return "unknown option " + arg;
        }
        if (i + 1 >= args.size()) {
            return arg + " needs a value";
        }
        const std::string& value = args[++i];
        if (arg == "--levels") {
            options.levels = value;
        } else if (arg == "--report") {
            options.report = value;
        } else if (arg == "--diff") {
            const auto diff = DifficultyFromName(value);
            if (!diff) {
                return "unknown difficulty '" + value + "'";
            }
            options.difficulties.push_back(*diff);
        } else {
            const auto number = WholeNumber(value);
            // 0 is refused for --count and --jobs because those fields use 0 for "not given"; a
            // seed may be 0.
            if (!number || (arg != "--seed" && (*number < 1 || *number > 100000))) {
                return arg + " takes a whole number" + (arg == "--seed" ? "" : " from 1 to 100000");
            }
            if (arg == "--count") {
                options.levelsEach = static_cast<std::size_t>(*number);
            } else if (arg == "--jobs") {
                options.threads = static_cast<unsigned>(*number);
            } else {
                options.seed = *number;
            }
        }
    }
    // Must be read before the list is filled in below, which wipes out the sign that no difficulty
    // was named.
    const bool everything = options.difficulties.empty() && options.levelsEach == 0;
    if (options.difficulties.empty()) {
        options.difficulties.assign(std::begin(kAllDifficulties), std::end(kAllDifficulties));
    }
    // --no-report wins over --report, whichever comes first.
    if (noReport) {
        options.report.reset();
    } else if (!options.report && everything) {
        options.report = "docs/levels.md";
    }
    if (options.threads == 0) {
        // hardware_concurrency may return 0 when the number of cores is unknown.
        options.threads = std::max(1u, std::thread::hardware_concurrency());
    }
    return options;
}

}  // namespace corvela::generator
