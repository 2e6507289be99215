#pragma once

#include "platform/Preferences.h"
#include "platform/PreferencesCache.h"

namespace corvela::backends {

// Preferences held in memory for tests, with the stores' rules for types and
// missing keys. Every write counts as durable at once, as in the SQLite store.
class MemoryPreferences final : public platform::CachedPreferences {
  public:
    void Flush() override { ++flushes_; }

    // How often the code under test asked for durability.
    int FlushCount() const { return flushes_; }

    platform::StoreNotice StartupNotice() const override { return notice_; }
    // As a store that found its file damaged would say.
    void SetStartupNotice(platform::StoreNotice notice) { notice_ = notice; }

    void KeepGoodCopy() override { ++goodCopies_; }
    int GoodCopyCount() const { return goodCopies_; }
    // As a store on a full disk would say; the values are kept all the same.
    void SetWritesFailing(bool failing) { values_.ReportWrites(!failing); }

  private:
    int flushes_ = 0;
    int goodCopies_ = 0;
    platform::StoreNotice notice_ = platform::StoreNotice::None;
};

}  // namespace corvela::backends
