/*
 * Picks the data folder from environment variables and creates it together with its parents.
 * ChooseDirectory settles on a path or throws, and UserDataDirectory makes that path exist.
 * Nothing is cached, so each call reads the environment again.
 */
#include "DataDirectory.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace corvela::backends {
namespace {

std::filesystem::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset. The empty path stands for both, and it is not
    // absolute, so the XDG check turns it down too.
    if (value == nullptr || *value == '\0') {
        return {};
    }
    return value;
}

std::filesystem::path ChooseDirectory() {
    if (auto own = FromEnvironment("CORVELA_DATA_DIR"); !own.empty()) {
        return own;
    }
    // The XDG rules say a relative XDG_DATA_HOME is to be ignored.
    if (auto xdg = FromEnvironment("XDG_DATA_HOME"); xdg.is_absolute()) {
        return xdg / "corvela";
    }
    if (auto home = FromEnvironment("HOME"); !home.empty()) {
        return home / ".local" / "share" / "corvela";
    }
    throw std::runtime_error(
        "cannot find a folder for the game's data: set HOME, XDG_DATA_HOME or CORVELA_DATA_DIR");
}

}  // namespace

std::filesystem::path UserDataDirectory() {
    std::filesystem::path directory = ChooseDirectory();
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    // A folder that already exists is no error for create_directories, so later runs pass here.
    if (error || !std::filesystem::is_directory(directory)) {
        throw std::runtime_error("cannot make the data folder " + directory.string() + ": " +
                                 (error ? error.message() : "a file of that name is in the way"));
    }
    return directory;
}

}  // namespace corvela::backends
