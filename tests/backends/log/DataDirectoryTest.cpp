/*
 * Checks where user data is to be kept when CORVELA_DATA_DIR, XDG_DATA_HOME and HOME are set,
 * empty, relative or absent. EnvironmentVariable objects set up the process environment,
 * UserDataDirectory() reads it, and the objects restore it as they go out of scope. The paths lie
 * in a ScratchDirectory declared ahead of them, so the variables are put back before that object
 * ends. The environment belongs to the whole process, so these tests must not run beside other
 * threads that read or change it.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

#include "../ScratchDirectory.h"
#include "log/DataDirectory.h"

namespace corvela::backends {
namespace {

using test_support::ScratchDirectory;

// Sets or clears one variable for the life of the object.
class EnvironmentVariable {
  public:
    // The old value is copied into a string first, because setenv or unsetenv may invalidate the
    // pointer that getenv returned. The name is kept as a bare pointer, so it must outlive the
    // object; the tests pass literals.
    EnvironmentVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        Apply(value);
    }
    ~EnvironmentVariable() { Apply(old_); }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

  private:
    // An empty string and no value differ here: the first leaves the variable present but empty,
    // the second removes it.
    void Apply(const std::optional<std::string>& value) {
        if (value) {
            setenv(name_, value->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

    const char* name_;
    std::optional<std::string> old_;
};

struct Case {
    const char* name;
    std::optional<std::string> own;   // CORVELA_DATA_DIR, under the scratch folder
    std::optional<std::string> xdg;   // XDG_DATA_HOME; an absolute one under the scratch folder
    std::optional<std::string> home;  // HOME, under the scratch folder
    std::string expected;             // under the scratch folder
};

TEST(UserDataDirectory, FollowsTheEnvironmentAndMakesTheFolder) {
    const Case cases[] = {
        {"own variable first", "own", "xdg", "home", "own"},
        {"then XDG", std::nullopt, "xdg", "home", "xdg/corvela"},
        {"empty XDG is unset", std::nullopt, "", "home", "home/.local/share/corvela"},
        {"relative XDG is ignored", std::nullopt, "@relative", "home", "home/.local/share/corvela"},
        {"then home", std::nullopt, std::nullopt, "home", "home/.local/share/corvela"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDirectory dir;
        // An empty value passes through as it is, since joining it to the folder would give a
        // non-empty absolute path. A leading @ is dropped and the rest stays relative: "@relative"
        // becomes "relative", while "xdg" becomes the scratch folder's path plus "xdg".
        const auto under = [&](const std::optional<std::string>& v) -> std::optional<std::string> {
            if (!v || v->empty()) {
                return v;
            }
            if ((*v)[0] == '@') {
                return v->substr(1);
            }
            return (dir / *v).string();
        };
        EnvironmentVariable own("CORVELA_DATA_DIR", under(c.own));
        EnvironmentVariable xdg("XDG_DATA_HOME", under(c.xdg));
        EnvironmentVariable home("HOME", under(c.home));

        const auto chosen = UserDataDirectory();
        EXPECT_EQ(chosen, dir / c.expected);
        EXPECT_TRUE(std::filesystem::is_directory(chosen));
    }
}

TEST(UserDataDirectory, ExplainsWhenNoFolderCanBeHad) {
    ScratchDirectory dir;
    { std::ofstream blocker(dir / "blocker"); }
    // A regular file holds this path, so no folder can be made there.
    EnvironmentVariable own("CORVELA_DATA_DIR", (dir / "blocker").string());
    EXPECT_THROW(
        {
            try {
                UserDataDirectory();
            } catch (const std::runtime_error& error) {
                EXPECT_NE(std::string(error.what()).find("blocker"), std::string::npos);
                // Thrown again so that EXPECT_THROW sees it; swallowed here, the statement would
                // count as not throwing.
                throw;
            }
        },
        std::runtime_error);

    // Covers the same variable as `own`. Destruction runs in reverse, so this one puts the blocker
    // path back first and `own` then restores the value from before the test.
    EnvironmentVariable noOwn("CORVELA_DATA_DIR", std::nullopt);
    EnvironmentVariable noXdg("XDG_DATA_HOME", std::nullopt);
    EnvironmentVariable noHome("HOME", std::nullopt);
    EXPECT_THROW(UserDataDirectory(), std::runtime_error);
}

}  // namespace
}  // namespace corvela::backends
