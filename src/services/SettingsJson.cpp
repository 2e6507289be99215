#include "services/SettingsJson.h"

#include <cstddef>

namespace corvela {

namespace {

using nlohmann::json;

// Follows the parser through the text and says where it stood when a value could not be read.
class FieldLocator final : public json::json_sax_t {
  public:
    bool null() override { return Element(); }
    bool boolean(bool) override { return Element(); }
    bool number_integer(number_integer_t) override { return Element(); }
    bool number_unsigned(number_unsigned_t) override { return Element(); }
    bool number_float(number_float_t, const string_t&) override { return Element(); }
    bool string(string_t&) override { return Element(); }
    bool binary(binary_t&) override { return Element(); }
    bool start_object(std::size_t) override {
        Element();
        frames_.push_back({});
        return true;
    }
    bool key(string_t& name) override {
        frames_.back().key = name;
        return true;
    }
    bool end_object() override {
        frames_.pop_back();
        return true;
    }
    bool start_array(std::size_t) override {
        Element();
        Frame frame;
        frame.array = true;
        frames_.push_back(std::move(frame));
        return true;
    }
    bool end_array() override {
        frames_.pop_back();
        return true;
    }
    bool parse_error(std::size_t position, const std::string& lastToken,
                     const nlohmann::detail::exception&) override {
        errorEnd_ = position;
        errorToken_ = lastToken;
        errorPath_ = Path();
        return false;
    }

    // The field the parser was reading, as "onlineCheck.url" or "achievements[2].id".
    const std::string& ErrorPath() const { return errorPath_; }

    // Puts null where the unreadable value stood; false when it cannot be found.
    bool BlankOut(std::string& text) const {
        if (errorToken_.empty() || errorEnd_ > text.size()) {
            return false;
        }
        const std::size_t start = text.rfind(errorToken_, errorEnd_);
        if (start == std::string::npos || errorPath_.empty()) {
            return false;
        }
        text.replace(start, errorToken_.size(), "null");
        return true;
    }

  private:
    struct Frame {
        bool array = false;
        std::string key;
        std::size_t next = 0;     // index the array's next element gets
        std::size_t current = 0;  // index of the element being read
    };

    bool Element() {
        if (!frames_.empty() && frames_.back().array) {
            frames_.back().current = frames_.back().next++;
        }
        return true;
    }

    std::string Path() const {
        std::string path;
        for (std::size_t i = 0; i < frames_.size(); ++i) {
            const Frame& frame = frames_[i];
            if (frame.array) {
                const bool innermost = i + 1 == frames_.size();
                path += "[" + std::to_string(innermost ? frame.next : frame.current) + "]";
            } else if (!frame.key.empty()) {
                path += (path.empty() ? "" : ".") + frame.key;
            }
        }
        return path;
    }

    std::vector<Frame> frames_;
    std::size_t errorEnd_ = 0;
    std::string errorToken_;
    std::string errorPath_;
};

// Enough for every field of the file to be unreadable at once.
constexpr int kMostUnreadableFields = 100;

}  // namespace

SettingsJson ParseSettingsJson(std::string_view text, std::vector<std::string>& problems) {
    SettingsJson parsed;
    std::string readable(text);
    for (int attempt = 0;; ++attempt) {
        try {
            parsed.root = json::parse(readable, nullptr, true, /*ignore_comments=*/true);
            return parsed;
        } catch (const json::parse_error& error) {
            problems.push_back(std::string("not valid JSON: ") + error.what());
            return parsed;
        } catch (const json::exception& error) {
            // Well-formed, but a value the parser cannot hold: that field alone is lost.
            FieldLocator locator;
            json::sax_parse(readable, &locator, json::input_format_t::json, true,
                            /*ignore_comments=*/true);
            if (attempt == kMostUnreadableFields || !locator.BlankOut(readable)) {
                problems.push_back(std::string("not readable: ") + error.what());
                return parsed;
            }
            problems.push_back("'" + locator.ErrorPath() + "' cannot be read: " + error.what());
            parsed.unreadable.insert(locator.ErrorPath());
        }
    }
}

}  // namespace corvela
