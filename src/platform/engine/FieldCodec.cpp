/*
 * Turns JSON values from scene and template files into C++ member values, with one reader per
 * member type. A reader checks the JSON type first, because the json library's get throws on a
 * mismatch, then writes through its out parameter and returns an error text that is empty on
 * success. Callers put the file, object and member in front of that text, so many messages are
 * only sentence endings such as "must be a number". List readers run the single-value reader on
 * each entry and add the entry's index to its error.
 */
#include "platform/engine/FieldCodec.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"

namespace corvela::engine {

namespace {

using nlohmann::json;

// Writes one slot of out per JSON entry and leaves later slots as the caller set them, which is
// how optional trailing numbers get their defaults. out must have room for `most` floats. A bad
// entry part-way leaves earlier slots overwritten, so callers pass a local array and copy it only
// after success.
std::string ReadNumbers(const json& value, float* out, std::size_t least, std::size_t most,
                        std::string_view what) {
    // Bounds of 2 and 2 read as "a list of 2 numbers", bounds of 3 and 4 as "a list of 3 to 4
    // numbers".
    const auto wrong = [&] {
        return std::string(what) + " must be a list of " + std::to_string(least) +
               (least == most ? "" : " to " + std::to_string(most)) + " numbers";
    };
    if (!value.is_array() || value.size() < least || value.size() > most) {
        return wrong();
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) {
            return wrong();
        }
        out[i] = value[i].get<float>();
    }
    return {};
}

// Gives 0 to 15 for a digit in either case ('b' is 1 + 10 = 11) and -1 for any other character.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace

std::string FieldCodec<bool>::Read(const json& value, bool& out, LoadContext&) {
    if (!value.is_boolean()) {
        return "must be true or false";
    }
    out = value.get<bool>();
    return {};
}

std::string FieldCodec<std::int32_t>::Read(const json& value, std::int32_t& out, LoadContext&) {
    // The type test must come first, since get would throw on a text. The range is compared in 64
    // bits, so 3000000000 is refused instead of being narrowed to another number.
    if (!value.is_number_integer() || value.get<std::int64_t>() < INT32_MIN ||
        value.get<std::int64_t>() > INT32_MAX) {
        return "must be a whole number";
    }
    out = value.get<std::int32_t>();
    return {};
}

std::string FieldCodec<float>::Read(const json& value, float& out, LoadContext&) {
    // Whole numbers pass too: 3 is read as 3.0.
    if (!value.is_number()) {
        return "must be a number";
    }
    out = value.get<float>();
    return {};
}

std::string FieldCodec<std::string>::Read(const json& value, std::string& out, LoadContext&) {
    if (!value.is_string()) {
        return "must be a text";
    }
    out = value.get<std::string>();
    return {};
}

std::string FieldCodec<std::vector<std::string>>::Read(const json& value,
                                                       std::vector<std::string>& out,
                                                       LoadContext& context) {
    if (!value.is_array()) {
        return "must be a list of texts";
    }
    // Sized up front so that each entry is read in place. The old contents are gone even if a
    // later entry fails.
    out.assign(value.size(), {});
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (std::string error = FieldCodec<std::string>::Read(value[i], out[i], context);
            !error.empty()) {
            return "entry " + std::to_string(i) + " " + error;
        }
    }
    return {};
}

std::string FieldCodec<Vec2>::Read(const json& value, Vec2& out, LoadContext&) {
    float numbers[2] = {};
    if (std::string error = ReadNumbers(value, numbers, 2, 2, "a size"); !error.empty()) {
        return error;
    }
    out = {numbers[0], numbers[1]};
    return {};
}

// [x, y] leaves z as it was: a scale's z stays 1, a position's 0.
std::string FieldCodec<Vec3>::Read(const json& value, Vec3& out, LoadContext&) {
    // Seeding from out is what keeps z, so the caller must pass an initialised vector: with (1, 1,
    // 1), the list [2, 3] gives (2, 3, 1).
    float numbers[3] = {out.x, out.y, out.z};
    if (std::string error = ReadNumbers(value, numbers, 2, 3, "a vector"); !error.empty()) {
        return error;
    }
    out = {numbers[0], numbers[1], numbers[2]};
    return {};
}

// "#RRGGBB", "#RRGGBBAA", or [r, g, b] / [r, g, b, a] from 0 to 1.
std::string FieldCodec<Color>::Read(const json& value, Color& out, LoadContext&) {
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        // Seven characters are '#' and three pairs, nine add an alpha pair. Both lengths leave
        // whole pairs after the '#', so text[i + 1] below stays inside the text.
        if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
            return "a colour is \"#RRGGBB\" or \"#RRGGBBAA\", not \"" + text + "\"";
        }
        // The fourth channel stays 1, fully opaque, when no alpha is given.
        float channels[4] = {1, 1, 1, 1};
        for (std::size_t i = 1, channel = 0; i < text.size(); i += 2, ++channel) {
            const int high = HexDigit(text[i]);
            const int low = HexDigit(text[i + 1]);
            if (high < 0 || low < 0) {
                return "a colour is \"#RRGGBB\" or \"#RRGGBBAA\", not \"" + text + "\"";
            }
            // A pair is 0 to 255, scaled to 0 to 1: "80" is 8 * 16 + 0 = 128, about 0.502.
            channels[channel] = static_cast<float>(high * 16 + low) / 255.0f;
        }
        out = {channels[0], channels[1], channels[2], channels[3]};
        return {};
    }
    float channels[4] = {1, 1, 1, 1};
    if (std::string error = ReadNumbers(value, channels, 3, 4, "a colour"); !error.empty()) {
        return error + " or \"#RRGGBBAA\"";
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return {};
}

std::string FieldCodec<std::vector<Color>>::Read(const json& value, std::vector<Color>& out,
                                                 LoadContext& context) {
    if (!value.is_array()) {
        return "must be a list of colours";
    }
    out.assign(value.size(), {});
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (std::string error = FieldCodec<Color>::Read(value[i], out[i], context);
            !error.empty()) {
            // Colour errors are whole sentences, so a colon joins them; the text list joins "must
            // be a text" with a space.
            return "entry " + std::to_string(i) + ": " + error;
        }
    }
    return {};
}

std::string ReadObjectReference(const json& value, GameObject*& out, LoadContext& context) {
    if (value.is_string()) {
        return context.FindObject(value.get<std::string>(), out);
    }
    // The size test refuses extra keys beside "template". contains must come before the lookup,
    // because indexing a const json needs a key that exists.
    if (value.is_object() && value.size() == 1 && value.contains("template") &&
        value["template"].is_string()) {
        return context.FindTemplate(value["template"].get<std::string>(), out);
    }
    return "must name an object, or a template as {\"template\": name}";
}

std::string FieldCodec<std::vector<GameObject*>>::Read(const json& value,
                                                       std::vector<GameObject*>& out,
                                                       LoadContext& context) {
    if (!value.is_array()) {
        return "must be a list of object names";
    }
    // Entries after a failing one stay null.
    out.assign(value.size(), nullptr);
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (std::string error = ReadObjectReference(value[i], out[i], context); !error.empty()) {
            return "entry " + std::to_string(i) + ": " + error;
        }
    }
    return {};
}

// For an object that was found but lacks the wanted component. An empty typeName means the type
// has no registered name, so the wording becomes general.
std::string MissingComponentMessage(const GameObject& object, std::string_view typeName) {
    return "object '" + object.Name() + "' has no " +
           (typeName.empty() ? std::string("component of the needed type") : std::string(typeName));
}

// The view points into the registry entry's own name and is valid only as long as that entry.
std::string_view RegisteredName(ComponentRegistry& registry, const std::type_info& type) {
    const ComponentType* entry = registry.Find(std::type_index(type));
    return entry ? std::string_view(entry->name) : std::string_view();
}

}  // namespace corvela::engine
