#pragma once

#include <string>
#include <string_view>

namespace corvela::platform {

// What a store found wrong with its file at start, for the player to be told once.
enum class StoreNotice {
    None,
    Repaired,  // damaged; every value that still read was kept
    Restored,  // damaged; what was lost came back from the last good copy
    Lost,      // unreadable; the game starts afresh
};

// The player's settings and progress: integer and text values under text keys.
//
// A key holds one value of one type. Setting a value replaces whatever the key
// held, of either type. Reading a key as the other type gives what a missing key
// gives (the integer fallback, or the empty text); it is never converted.
//
// A write is durable (survives the game being killed) once Flush has returned.
// A store may be durable sooner; the SQLite store is durable at each write.
// The game calls Flush at the end of every frame that wrote and when the
// application goes to the background.
//
// Used from the main thread only.
class Preferences {
  public:
    virtual ~Preferences() = default;

    virtual bool HasKey(std::string_view key) const = 0;

    // A missing key, or one that holds text, reads as `fallback`.
    virtual int GetInt(std::string_view key, int fallback) const = 0;
    int GetInt(std::string_view key) const { return GetInt(key, 0); }

    // A missing key, or one that holds an integer, reads as "".
    virtual std::string GetString(std::string_view key) const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    // Deleting a missing key does nothing.
    virtual void DeleteKey(std::string_view key) = 0;

    virtual void Flush() = 0;

    // The writes between BeginWrites and the matching EndWrites survive a kill together or
    // not at all: for values that must agree, as a saved game's paths and its moves. Groups
    // may nest; the outermost one ends them. While a store refuses writes (a full disk) the
    // group's writes are tried again one by one, as every write is. A store whose writes are
    // durable at once, or only at Flush, has nothing to do.
    virtual void BeginWrites() {}
    virtual void EndWrites() {}

    virtual StoreNotice StartupNotice() const { return StoreNotice::None; }

    // A copy of everything stored now, to restore a damaged store from; the game takes one
    // after each completed level. A store that cannot be damaged has none.
    virtual void KeepGoodCopy() {}

    // Whether writes have been refused (a full disk) since the last one the store took;
    // the values stay in memory and are tried again at each write and Flush.
    virtual bool WritesFailing() const { return false; }
};

// The writes made while it lives go to the store as one group.
class WritesTogether {
  public:
    explicit WritesTogether(Preferences& prefs) : prefs_(prefs) { prefs_.BeginWrites(); }
    ~WritesTogether() { prefs_.EndWrites(); }
    WritesTogether(const WritesTogether&) = delete;
    WritesTogether& operator=(const WritesTogether&) = delete;

  private:
    Preferences& prefs_;
};

}  // namespace corvela::platform
