#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace corvela::tools {

// "--name value" options, "--flag" switches and plain arguments, checked against what a
// command accepts so that a typo is an error rather than silently ignored.
class CommandLine {
  public:
    CommandLine(std::vector<std::string> args, const std::set<std::string>& valueOptions,
                const std::set<std::string>& flags);

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    bool Flag(const std::string& name) const { return flags_.count(name) > 0; }
    std::optional<std::string> Value(const std::string& name) const;
    const std::vector<std::string>& Positional() const { return positional_; }

  private:
    std::string error_;
    std::set<std::string> flags_;
    std::map<std::string, std::string> values_;
    std::vector<std::string> positional_;
};

// A whole number from an option's text, or nothing when it is not one.
std::optional<long> ParseWholeNumber(const std::string& text);

}  // namespace corvela::tools
