/*
 * Takes an flock on a file beside the store without waiting, and holds it through one descriptor
 * until the object is destroyed. A lock held elsewhere becomes PreferencesStoreInUse, other
 * failures a std::runtime_error.
 */
#include "StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "StoreFile.h"

namespace corvela::backends {

StoreLock::StoreLock(const std::filesystem::path& store) {
    std::error_code ignored;
    std::filesystem::create_directories(store.parent_path(), ignored);
    const std::string lock = store.string() + ".lock";
    // A folder that could not be created shows up here as a failed open. O_CLOEXEC keeps a program
    // started by exec from inheriting the descriptor, and the lock with it.
    fd_ = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        const int error = errno;
        throw std::runtime_error("the preferences store cannot be kept in " +
                                 store.parent_path().string() + ": " + std::strerror(error) +
                                 (error == EROFS || error == EACCES
                                      ? " (the game needs a folder it may write to)"
                                      : ""));
    }
    if (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        // A constructor that throws gets no destructor call, so the descriptor is closed here.
        close(fd_);
        fd_ = -1;
        if (error == EWOULDBLOCK) {
            throw PreferencesStoreInUse("the preferences store " + store.string() +
                                        " is in use by another running copy of the game");
        }
        throw std::runtime_error("cannot lock the preferences store " + store.string() + ": " +
                                 std::strerror(error));
    }
}

StoreLock::~StoreLock() {
    if (fd_ >= 0) {
        close(fd_);
    }
}

}  // namespace corvela::backends
