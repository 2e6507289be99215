#pragma once

#include <filesystem>

namespace corvela::backends {

// "<store>.lock", held with flock for as long as the game runs: of two copies started at
// the same moment exactly one gets it, where SQLite's own lock can turn both away. Throws
// PreferencesStoreInUse when another process holds it, std::runtime_error naming the folder
// when the lock file cannot be made there (a read-only folder).
class StoreLock {
  public:
    explicit StoreLock(const std::filesystem::path& store);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

  private:
    int fd_ = -1;
};

}  // namespace corvela::backends
