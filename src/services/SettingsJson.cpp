#include "services/SettingsJson.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <unordered_set>
#include <vector>

namespace corvela {

namespace {

using nlohmann::json;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A number in JSON's own form: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool IsJsonNumber(std::string_view token) {
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < token.size() && IsDigit(token[i])) {
            ++i;
        }
        return i > from;
    };
    if (i < token.size() && token[i] == '-') {
        ++i;
    }
    if (i < token.size() && token[i] == '0') {
        ++i;
    } else if (!digits()) {
        return false;
    }
    if (i < token.size() && token[i] == '.') {
        ++i;
        if (!digits()) {
            return false;
        }
    }
    if (i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
        ++i;
        if (i < token.size() && (token[i] == '+' || token[i] == '-')) {
            ++i;
        }
        if (!digits()) {
            return false;
        }
    }
    return i == token.size();
}

// Whether the parser would read the number as beyond any double, which ends its whole parse.
// Decided without the parser's own conversion, which depends on the locale's decimal point.
bool Overflows(std::string_view number) {
    if (!number.empty() && number.front() == '-') {
        number.remove_prefix(1);
    }
    const std::size_t e = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, e);
    long long exponent = 0;  // saturated: only its order matters
    if (e != std::string_view::npos) {
        std::size_t i = e + 1;
        const bool negative = number[i] == '-';
        i += number[i] == '-' || number[i] == '+' ? 1u : 0u;
        for (; i < number.size(); ++i) {
            exponent = std::min(exponent * 10 + (number[i] - '0'), 1'000'000'000LL);
        }
        exponent = negative ? -exponent : exponent;
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::string_view whole = mantissa.substr(0, point);
    const std::string_view fraction = mantissa.substr(std::min(point + 1, mantissa.size()));
    // The power of ten of the first digit that is not 0.
    long long order = 0;
    if (const std::size_t first = whole.find_first_not_of('0'); first != std::string_view::npos) {
        order = static_cast<long long>(whole.size() - first) - 1 + exponent;
    } else if (const std::size_t in = fraction.find_first_not_of('0');
               in != std::string_view::npos) {
        order = -static_cast<long long>(in) - 1 + exponent;
    } else {
        return false;  // zero
    }
    if (order < 300) {
        return false;
    }
    if (order > 310) {
        return true;
    }
    // Near the edge: the digits with the point moved into the exponent read the same in
    // every locale.
    std::string digits(whole);
    digits.append(fraction);
    digits += "e" + std::to_string(exponent - static_cast<long long>(fraction.size()));
    return std::isinf(std::strtod(digits.c_str(), nullptr));
}

std::string Shortened(std::string_view token) {
    constexpr std::size_t kLongest = 40;
    return token.size() <= kLongest ? std::string(token)
                                    : std::string(token.substr(0, kLongest)) + "...";
}

struct Blanked {
    std::string text;                          // the overflowing numbers read null
    std::unordered_set<std::size_t> ordinals;  // which nulls of the text they are, counted from 0
    std::vector<std::string> numbers;          // as written, in the order of the text
};

// One scan of the text, outside its strings and comments, puts null where a number stands that
// the parser cannot hold, and notes which null of the text each one became.
Blanked BlankOverflowingNumbers(std::string_view text) {
    Blanked blanked;
    blanked.text.reserve(text.size());
    std::size_t nulls = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        std::size_t end = i + 1;
        if (c == '"') {
            while (end < text.size() && text[end] != '"') {
                end += text[end] == '\\' ? 2u : 1u;
            }
            end = std::min(end + 1, text.size());
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            end = std::min(text.find('\n', i), text.size());
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            const std::size_t close = text.find("*/", i + 2);
            end = close == std::string_view::npos ? text.size() : close + 2;
        } else if (c == '-' || IsDigit(c) || (c >= 'a' && c <= 'z')) {
            while (end < text.size() &&
                   (IsDigit(text[end]) || (text[end] >= 'a' && text[end] <= 'z') ||
                    text[end] == '.' || text[end] == '+' || text[end] == '-' || text[end] == 'E')) {
                ++end;
            }
            const std::string_view token = text.substr(i, end - i);
            if (token == "null") {
                ++nulls;
            } else if (IsJsonNumber(token) && Overflows(token)) {
                blanked.ordinals.insert(nulls++);
                blanked.numbers.emplace_back(token);
                blanked.text += "null";
                i = end;
                continue;
            }
        }
        blanked.text.append(text.substr(i, end - i));
        i = end;
    }
    return blanked;
}

// Follows the parser's events and names the field each one belongs to, as "onlineCheck.url"
// or "achievements[2].id".
class FieldPath {
  public:
    // An element starts: a value, an object or a list.
    void Element() {
        if (!frames_.empty() && frames_.back().array) {
            frames_.back().index = frames_.back().next++;
        }
    }
    void Open(bool array) { frames_.push_back({array, {}, 0, 0}); }
    void Close() { frames_.pop_back(); }
    void Key(std::string name) { frames_.back().key = std::move(name); }

    std::string Path() const {
        std::string path;
        for (const Frame& frame : frames_) {
            if (frame.array) {
                path += "[" + std::to_string(frame.index) + "]";
            } else if (!frame.key.empty()) {
                path += (path.empty() ? "" : ".") + frame.key;
            }
        }
        return path;
    }

  private:
    struct Frame {
        bool array;
        std::string key;
        std::size_t next;   // index the list's next element gets
        std::size_t index;  // index of the element being read
    };
    std::vector<Frame> frames_;
};

// Named one line each up to this many; the rest are counted in one line.
constexpr std::size_t kMostNamedFields = 100;

}  // namespace

SettingsJson ParseSettingsJson(std::string_view text, std::vector<std::string>& problems) {
    SettingsJson parsed;
    const Blanked blanked = BlankOverflowingNumbers(text);
    FieldPath field;
    std::size_t nulls = 0;
    std::vector<std::string> lost;  // the fields of the blanked numbers, in the text's order
    const json::parser_callback_t follow = [&](int, json::parse_event_t event, json& value) {
        switch (event) {
            case json::parse_event_t::object_start:
            case json::parse_event_t::array_start:
                field.Element();
                field.Open(event == json::parse_event_t::array_start);
                break;
            case json::parse_event_t::object_end:
            case json::parse_event_t::array_end:
                field.Close();
                break;
            case json::parse_event_t::key:
                field.Key(value.get<std::string>());
                break;
            case json::parse_event_t::value:
                field.Element();
                if (value.is_null() && blanked.ordinals.contains(nulls++)) {
                    lost.push_back(field.Path());
                }
                break;
        }
        return true;
    };
    try {
        parsed.root = json::parse(blanked.text, follow, true, /*ignore_comments=*/true);
    } catch (const json::parse_error& error) {
        problems.push_back(std::string("not valid JSON: ") + error.what());
        return parsed;
    } catch (const json::exception& error) {
        problems.push_back(std::string("not readable: ") + error.what());
        return parsed;
    }
    for (std::size_t i = 0; i < lost.size() && i < kMostNamedFields; ++i) {
        problems.push_back("'" + lost[i] + "' cannot be read: number overflow parsing '" +
                           Shortened(blanked.numbers[i]) + "'");
    }
    if (lost.size() > kMostNamedFields) {
        problems.push_back("not readable: " + std::to_string(lost.size() - kMostNamedFields) +
                           " more numbers beyond any the game can hold, read as missing");
    }
    parsed.unreadable.insert(lost.begin(), lost.end());
    return parsed;
}

}  // namespace corvela
