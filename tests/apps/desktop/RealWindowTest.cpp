// The game's own program in a real window on a virtual X display, with real key presses
// (XTest, through xdotool) after a real idle wait. Skipped, saying why, without Xvfb or
// xdotool (scripts/install-deps.sh installs both).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../../backends/ScratchDirectory.h"

extern char** environ;

namespace corvela::desktop {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

std::optional<std::string> FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path != nullptr ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / name;
        if (!folder.empty() && access(candidate.c_str(), X_OK) == 0) {
            return candidate.string();
        }
    }
    return std::nullopt;
}

// A program started with more variables than ours, its output into a file; stopped and
// reaped when it goes out of scope.
class Child {
  public:
    Child(const std::vector<std::string>& arguments, const std::vector<std::string>& variables,
          const std::filesystem::path& output) {
        std::vector<std::string> environment = variables;
        for (char** variable = environ; *variable != nullptr; ++variable) {
            environment.emplace_back(*variable);
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                         O_WRONLY | O_CREAT | O_APPEND, 0600);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        const std::vector<char*> argv = Pointers(arguments);
        const std::vector<char*> envp = Pointers(environment);
        if (posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) {
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Child() {
        if (pid_ > 0 && !Exited(0ms)) {
            kill(pid_, SIGTERM);
            if (!Exited(2s)) {
                kill(pid_, SIGKILL);
                Exited(2s);
            }
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool Started() const { return pid_ > 0; }
    pid_t Pid() const { return pid_; }
    // Whether it ended within `wait`; its exit status is then in Status().
    bool Exited(std::chrono::milliseconds wait) {
        if (status_) {
            return true;
        }
        const auto until = Clock::now() + wait;
        do {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                status_ = status;
                return true;
            }
            std::this_thread::sleep_for(20ms);
        } while (Clock::now() < until);
        return false;
    }
    std::optional<int> Status() const { return status_; }

  private:
    static std::vector<char*> Pointers(const std::vector<std::string>& texts) {
        std::vector<char*> pointers;
        pointers.reserve(texts.size() + 1);
        for (const std::string& text : texts) {
            pointers.push_back(const_cast<char*>(text.c_str()));
        }
        pointers.push_back(nullptr);
        return pointers;
    }

    pid_t pid_ = -1;
    std::optional<int> status_;
};

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A virtual X display of its own, on a number the server picks free; its screen's pixels
// are kept in a file.
class VirtualDisplay {
  public:
    VirtualDisplay(const std::string& server, const std::filesystem::path& folder)
        : pixels_(folder / "Xvfb_screen0") {
        // Without close-on-exec, so that the server has the end it writes to.
        int numbers[2] = {-1, -1};
        if (pipe(numbers) != 0) {
            return;
        }
        server_.emplace(std::vector<std::string>{server, "-displayfd", std::to_string(numbers[1]),
                                                 "-screen", "0", "600x1000x24", "-nolisten", "tcp",
                                                 "-fbdir", folder.string()},
                        std::vector<std::string>{}, folder / "server.log");
        close(numbers[1]);
        // The server writes the display's number once it takes clients.
        std::string number;
        char c = 0;
        while (read(numbers[0], &c, 1) == 1 && c != '\n') {
            number += c;
        }
        close(numbers[0]);
        if (!number.empty()) {
            name_ = ":" + number;
        }
    }

    bool Ready() const { return server_ && server_->Started() && !name_.empty(); }
    const std::string& Name() const { return name_; }
    std::string Pixels() const { return ReadAll(pixels_); }

  private:
    std::filesystem::path pixels_;
    std::optional<Child> server_;
    std::string name_;
};

class RealWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        server = FindProgram("Xvfb");
        keys = FindProgram("xdotool");
        if (!server || !keys) {
            GTEST_SKIP() << "needs Xvfb and xdotool (Debian packages xvfb and xdotool) to run "
                            "the game in a real window; not run";
        }
        std::filesystem::create_directories(folder.Path() / "screen");
        std::filesystem::create_directories(folder.Path() / "data");
        display.emplace(*server, folder.Path() / "screen");
        ASSERT_TRUE(display->Ready()) << ReadAll(folder.Path() / "screen" / "server.log");
    }

    // xdotool's answer, or none when it fails.
    std::optional<std::string> Keys(const std::vector<std::string>& arguments) {
        std::vector<std::string> all{*keys};
        all.insert(all.end(), arguments.begin(), arguments.end());
        const std::filesystem::path answer = folder.Path() / "xdotool.out";
        std::filesystem::remove(answer);
        Child run(all, {"DISPLAY=" + display->Name()}, answer);
        if (!run.Exited(10s) || !run.Status() || !WIFEXITED(*run.Status()) ||
            WEXITSTATUS(*run.Status()) != 0) {
            return std::nullopt;
        }
        return ReadAll(answer);
    }

    test_support::ScratchDirectory folder;
    std::optional<std::string> server;
    std::optional<std::string> keys;
    std::optional<VirtualDisplay> display;
};

// After the menu sat untouched for seconds, a real Escape shows "Press again to exit" and a
// second Escape within its two seconds quits. The sound library and libcurl are named by
// files that do not exist: the game runs on without sound and network.
TEST_F(RealWindowTest, EscapeTwiceAfterAnIdleWaitQuitsWithoutSoundOrNetwork) {
    const std::filesystem::path log = folder.Path() / "game.log";
    // Under the leak checker: the session bus library that SDL's X11 video opens keeps a
    // buffer to the end, which is not the game's to free.
    const std::filesystem::path leaks = folder.Path() / "leaks.supp";
    std::ofstream(leaks) << "leak:libdbus-1.so\n";
    Child game({CORVELA_PROGRAM, "--scene", "menu", "--screen", "540x960", "--software",
                "--data-dir", (folder.Path() / "data").string()},
               {"DISPLAY=" + display->Name(), "CORVELA_SOUND_LIBRARY=libcorvela-missing.so.0",
                "CORVELA_NETWORK_LIBRARY=libcorvela-missing.so.4", "SDL_AUDIODRIVER=dummy",
                "LSAN_OPTIONS=suppressions=" + leaks.string()},
               log);
    ASSERT_TRUE(game.Started());
    std::string window;
    for (const auto until = Clock::now() + 20s; window.empty() && Clock::now() < until;) {
        ASSERT_FALSE(game.Exited(200ms)) << ReadAll(log);
        std::istringstream found(
            Keys({"search", "--pid", std::to_string(game.Pid())}).value_or(""));
        found >> window;
    }
    ASSERT_FALSE(window.empty()) << "no window appeared\n" << ReadAll(log);

    // The player leaves the menu alone; nothing moves on it meanwhile.
    std::this_thread::sleep_for(3s);
    const std::string idle = display->Pixels();
    std::this_thread::sleep_for(500ms);
    ASSERT_EQ(display->Pixels(), idle) << "the menu was not still while idle";

    ASSERT_TRUE(Keys({"windowfocus", "--sync", window}));
    ASSERT_TRUE(Keys({"key", "Escape"}));
    std::this_thread::sleep_for(500ms);
    EXPECT_FALSE(game.Exited(0ms)) << "one Escape quit the menu";
    EXPECT_NE(display->Pixels(), idle) << "the toast was not drawn";

    ASSERT_TRUE(Keys({"key", "Escape"}));
    ASSERT_TRUE(game.Exited(10s)) << "the second Escape did not quit\n" << ReadAll(log);
    ASSERT_TRUE(game.Status() && WIFEXITED(*game.Status())) << ReadAll(log);
    EXPECT_EQ(WEXITSTATUS(*game.Status()), 0) << ReadAll(log);
    const std::string said = ReadAll(log);
    EXPECT_NE(said.find("the sound library libcorvela-missing.so.0 does not load"),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("running silently"), std::string::npos) << said;
}

}  // namespace
}  // namespace corvela::desktop
