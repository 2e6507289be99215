/*
 * Reads the start tag of an SVG's root element and rewrites its attributes, leaving the rest of
 * the text as it is. ReadSvgRoot records where each attribute and the tag itself end, as offsets
 * into the text; WithRootAttributes splices changes in at those offsets, so it must be given the
 * same text. The remaining functions turn attribute values into numbers and numbers back into
 * text.
 */
#include "svg/SvgRoot.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace corvela::backends {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\n' || c == '\t' || c == '\r';
}

// The position just after "<svg" of the first svg element, not of "<svgfoo".
std::optional<std::size_t> RootNameEnd(std::string_view svg) {
    for (std::size_t at = svg.find("<svg"); at != std::string_view::npos;
         at = svg.find("<svg", at + 1)) {
        const std::size_t next = at + 4;
        // Text that stops right after "<svg" is no match either, as there is no character to tell
        // the name has ended.
        if (next < svg.size() && (IsSpace(svg[next]) || svg[next] == '>' || svg[next] == '/')) {
            return next;
        }
    }
    return std::nullopt;
}

}  // namespace

// Returns the first match when a name occurs twice. The pointer leads into `attributes` and is
// good only until that list changes.
const SvgRoot::Attribute* SvgRoot::Find(std::string_view name) const {
    for (const Attribute& attribute : attributes) {
        if (attribute.name == name) {
            return &attribute;
        }
    }
    return nullptr;
}

std::optional<SvgRoot> ReadSvgRoot(std::string_view svg) {
    const std::optional<std::size_t> start = RootNameEnd(svg);
    if (!start) {
        return std::nullopt;
    }
    SvgRoot root;
    std::size_t i = *start;
    while (true) {
        while (i < svg.size() && IsSpace(svg[i])) {
            ++i;
        }
        if (i >= svg.size()) {
            return std::nullopt;
        }
        // New attributes go in at attributesEnd, ahead of the slash in a self-closing tag. In <svg
        // a="1"/> it is 10, the slash, while tagEnd is 11, the bracket.
        if (svg[i] == '>' || (svg[i] == '/' && i + 1 < svg.size() && svg[i + 1] == '>')) {
            root.attributesEnd = i;
            root.tagEnd = svg[i] == '>' ? i : i + 1;
            return root;
        }
        SvgRoot::Attribute attribute;
        attribute.begin = i;
        while (i < svg.size() && svg[i] != '=' && svg[i] != '>' && !IsSpace(svg[i])) {
            ++i;
        }
        attribute.name = svg.substr(attribute.begin, i - attribute.begin);
        while (i < svg.size() && IsSpace(svg[i])) {
            ++i;
        }
        // An attribute without a value, or a stray character where a name should be, makes the
        // whole root unreadable instead of being skipped.
        if (attribute.name.empty() || i >= svg.size() || svg[i] != '=') {
            return std::nullopt;
        }
        ++i;
        while (i < svg.size() && IsSpace(svg[i])) {
            ++i;
        }
        if (i >= svg.size() || (svg[i] != '"' && svg[i] != '\'')) {
            return std::nullopt;
        }
        // Only the quote that opened the value closes it, so the value may hold the other kind, or
        // a '>' that does not end the tag.
        const std::size_t close = svg.find(svg[i], i + 1);
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        attribute.value = svg.substr(i + 1, close - i - 1);
        attribute.end = close + 1;
        i = close + 1;
        root.attributes.push_back(attribute);
    }
}

std::optional<float> SvgLength(std::string_view value) {
    // strtof rather than from_chars, which the browser build's library lacks for floats; only
    // a plain decimal number is handed to it, so it cannot read spaces, hex or "inf".
    const std::size_t digits = value.find_first_not_of("0123456789.eE+-");
    const std::string number(value.substr(0, digits));
    const std::string_view unit = digits == std::string_view::npos ? "" : value.substr(digits);
    // A leading sign is refused here, so "+5" and "-5" give nothing.
    if (number.empty() || (number[0] != '.' && (number[0] < '0' || number[0] > '9'))) {
        return std::nullopt;
    }
    char* end = nullptr;
    const float length = std::strtof(number.c_str(), &end);
    // strtof must use up the whole number. "12.5px" gives 12.5, but "2em" splits into "2e" and
    // "m", and strtof stops before the "e". Zero, overflow to infinity and units such as "%" are
    // refused too.
    if (end != number.c_str() + number.size() || !(length > 0) || !std::isfinite(length) ||
        (!unit.empty() && unit != "px")) {
        return std::nullopt;
    }
    return length;
}

std::optional<std::array<float, 4>> SvgViewBox(std::string_view value) {
    std::string text(value);
    for (char& c : text) {
        if (c == ',') {
            c = ' ';
        }
    }
    std::istringstream numbers(text);
    std::array<float, 4> box{};
    std::string rest;
    // Exactly four numbers must be there: "0,0,24,24" passes, a fifth item of any kind fails. The
    // signs of width and height are not checked.
    if (!(numbers >> box[0] >> box[1] >> box[2] >> box[3]) || (numbers >> rest)) {
        return std::nullopt;
    }
    return box;
}

// Existing attributes are replaced or removed in place, then new ones are added at the end of the
// tag. Values go between double quotes as given, so they must not contain one.
std::string WithRootAttributes(std::string_view svg, const SvgRoot& root,
                               const std::vector<SvgAttributeChange>& changes) {
    std::string out;
    std::size_t copied = 0;
    for (const SvgRoot::Attribute& attribute : root.attributes) {
        for (const auto& [name, value] : changes) {
            if (attribute.name != name) {
                continue;
            }
            // Copies the untouched text since the last change. Removing a from <svg a="1" b="2">
            // first gives "<svg ", loses the blank, and goes on with the text from just after a's
            // closing quote.
            out.append(svg.substr(copied, attribute.begin - copied));
            if (value) {
                out += name + "=\"" + *value + "\"";
            } else {
                // The blank that led to a removed attribute goes with it.
                while (!out.empty() && IsSpace(out.back())) {
                    out.pop_back();
                }
            }
            copied = attribute.end;
            break;
        }
    }
    out.append(svg.substr(copied, root.attributesEnd - copied));
    for (const auto& [name, value] : changes) {
        // Removing an attribute that is not there changes nothing.
        if (value && root.Find(name) == nullptr) {
            out += " " + name + "=\"" + *value + "\"";
        }
    }
    out.append(svg.substr(root.attributesEnd));
    return out;
}

std::string SvgNumber(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", static_cast<double>(value));
    std::string number(text);
    // The decimal point stops the erasing, so 100 goes from "100.0000" to "100." and then "100",
    // keeping its own zeros. A tiny negative such as -0.00001 comes out as "-0", which is turned
    // into "0".
    number.erase(number.find_last_not_of('0') + 1);
    if (!number.empty() && number.back() == '.') {
        number.pop_back();
    }
    return number == "-0" ? "0" : number;
}

}  // namespace corvela::backends
