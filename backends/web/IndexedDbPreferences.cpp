/*
 * Fills an in-memory cache from the page's store once, at construction, and from then on passes
 * changes to the page's script. ReadContents turns the page's JSON into typed values, and the two
 * callbacks given to the base class route sets and deletions through Send. A write returns before
 * its outcome is known, so failure is asked for separately through WritesFailing.
 */
#include "web/IndexedDbPreferences.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "web/JsBridge.h"

namespace corvela::backends {

namespace {

// These numbers cross to the page's script as the kind argument of corvela_store_write, so both
// sides must agree on them.
enum WriteKind { kDelete = 0, kInteger = 1, kText = 2 };

}  // namespace

std::map<std::string, IndexedDbPreferences::Value, std::less<>> IndexedDbPreferences::ReadContents(
    std::string_view json, std::string& problems) {
    std::map<std::string, Value, std::less<>> values;
    // With exceptions turned off, malformed JSON gives a discarded value, which fails the object
    // test below just as an array would.
    const nlohmann::json contents = nlohmann::json::parse(json, nullptr, false);
    if (!contents.is_object()) {
        problems += "the stored preferences are not an object; ";
        return values;
    }
    for (const auto& [key, entry] : contents.items()) {
        if (!entry.is_object()) {
            problems += key + " is not a stored value; ";
        } else if (const auto number = entry.find("i");
                   number != entry.end() && number->is_number_integer() &&
                   *number >= std::numeric_limits<int>::min() &&
                   *number <= std::numeric_limits<int>::max()) {
            // Only integers that fit an int get here: 3000000000 fails the range test and, with no
            // "s" text beside it, is reported as a problem.
            values.emplace(key, number->get<int>());
        } else if (const auto text = entry.find("s"); text != entry.end() && text->is_string()) {
            values.emplace(key, text->get<std::string>());
        } else {
            problems += key + " holds neither an integer nor a text; ";
        }
    }
    return values;
}

IndexedDbPreferences::IndexedDbPreferences(std::string store, platform::Log& log)
    : CachedPreferences(
          {[this](const std::string& key, const Value& value, bool) { return Send(key, &value); },
           [this](const std::string& key, bool existed) {
               // A key that did not exist needs no deletion, so it counts as done without a call
               // to the page.
               return !existed || Send(key, nullptr);
           }}),
      store_(std::move(store)) {
    if (corvela_store_state() != 1) {
        log.Write("preferences: the browser keeps nothing (" +
                  TakeJsString(corvela_store_problem()) + "); progress lasts this visit only");
        return;
    }
    std::string problems;
    for (auto& [key, value] :
         ReadContents(TakeJsString(corvela_store_contents(store_.c_str())), problems)) {
        values_.Load(key, std::move(value));
    }
    if (!problems.empty()) {
        log.Write("preferences: " + store_ + ": skipped " + problems);
    }
}

void IndexedDbPreferences::Flush() {
    corvela_store_flush();
}

void IndexedDbPreferences::BeginWrites() {
    corvela_store_begin();
}

void IndexedDbPreferences::EndWrites() {
    corvela_store_end();
}

bool IndexedDbPreferences::WritesFailing() const {
    return corvela_store_failing() != 0;
}

// A null value means deletion. The result is true in every case because the write is only handed
// over here; a refusal shows later.
bool IndexedDbPreferences::Send(const std::string& key, const Value* value) {
    if (value == nullptr) {
        corvela_store_write(store_.c_str(), key.c_str(), kDelete, 0, "");
    } else if (const int* number = std::get_if<int>(value)) {
        corvela_store_write(store_.c_str(), key.c_str(), kInteger, *number, "");
    } else {
        corvela_store_write(store_.c_str(), key.c_str(), kText, 0,
                            std::get<std::string>(*value).c_str());
    }
    return true;
}

}  // namespace corvela::backends
