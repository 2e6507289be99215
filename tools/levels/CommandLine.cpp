/*
 * Sorts raw arguments into switches, named values and plain arguments in a single pass of the
 * constructor. The pass stops at the first argument it cannot place, so callers check ok() before
 * they rely on the rest.
 */
#include "CommandLine.h"

#include <charconv>

namespace corvela::tools {

CommandLine::CommandLine(std::vector<std::string> args, const std::set<std::string>& valueOptions,
                         const std::set<std::string>& flags) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.rfind("--", 0) != 0 || arg == "--") {
            positional_.push_back(arg);
            continue;
        }
        std::string name = arg.substr(2);
        std::optional<std::string> inlineValue;
        if (const auto eq = name.find('='); eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        // A switch given a value, such as --json=1, does not match here and is reported as
        // unknown, unless the name is also a value option.
        if (flags.count(name) > 0 && !inlineValue) {
            flags_.insert(name);
        } else if (valueOptions.count(name) > 0) {
            if (inlineValue) {
                values_[name] = *inlineValue;
            } else if (i + 1 < args.size()) {
                // Moving i on keeps the value from being read again as an argument. A repeated
                // option keeps its last value.
                values_[name] = args[++i];
            } else {
                error_ = "option --" + name + " needs a value";
                return;
            }
        } else {
            error_ = "unknown option " + arg;
            return;
        }
    }
}

std::optional<std::string> CommandLine::Value(const std::string& name) const {
    const auto it = values_.find(name);
    if (it == values_.end()) {
        return std::nullopt;
    }
    return it->second;
}

std::optional<long> ParseWholeNumber(const std::string& text) {
    long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the x in "12x", so the end check is what rejects it; empty or
    // overflowing text sets ec.
    if (ec != std::errc() || end != text.data() + text.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

}  // namespace corvela::tools
