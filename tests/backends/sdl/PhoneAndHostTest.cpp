/*
 * Checks the desktop's phone and host by what they leave behind: clipboard text, log lines, a file
 * written by a fake browser opener, and an event in SDL's queue. The phone is built on the
 * fixture's host and log, so a host told to keep the browser closed also governs store pages
 * opened through the phone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "../ScratchDirectory.h"
#include "DummyVideo.h"
#include "fake/RecordingLog.h"
#include "sdl/SdlHost.h"
#include "sdl/SdlLibraries.h"
#include "sdl/SdlPhone.h"

namespace corvela::backends {
namespace {

class SdlPhoneTest : public ::testing::Test {
  protected:
    // Declared before the libraries, since SDL reads the driver hint when its video starts.
    DummyVideo video;
    SdlLibraries libraries{SDL_INIT_VIDEO};
    RecordingLog log;
    SdlHost host{log, "en", 540, 960};
};

TEST_F(SdlPhoneTest, SharingPutsTheTextOnTheClipboardAndSaysSo) {
    SdlPhone phone(log, host, "DE", "");
    ASSERT_TRUE(phone.Share({"Subject", "Title", "Play Corvela ★ х"}));
    // SDL hands over a copy that the caller has to release with SDL_free.
    char* clipboard = SDL_GetClipboardText();
    EXPECT_STREQ(clipboard, "Play Corvela ★ х");
    SDL_free(clipboard);
    EXPECT_TRUE(log.Contains("clipboard"));
    EXPECT_TRUE(log.Contains("Play Corvela ★ х"));
}

// The {id} in the address is replaced by the package name; an address without it comes back
// unchanged.
TEST_F(SdlPhoneTest, TheStorePageAddressTakesThePackage) {
    EXPECT_EQ(SdlPhone(log, host, {}, "https://store.example/app?id={id}&hl=en")
                  .StorePageAddress("com.example.game"),
              "https://store.example/app?id=com.example.game&hl=en");
    EXPECT_EQ(SdlPhone(log, host, {}, "https://store.example/apps/com.example.game")
                  .StorePageAddress("com.example.game"),
              "https://store.example/apps/com.example.game");
}

TEST_F(SdlPhoneTest, WithoutAStorePageNothingOpens) {
    SdlPhone phone(log, host, {}, "");
    EXPECT_FALSE(phone.OpenStorePage("com.example.game"));
    EXPECT_TRUE(log.Contains("no store page"));
}

TEST_F(SdlPhoneTest, TheHostOpensWebAddressesOnly) {
    host.OpenUrl("file:///etc/passwd");
    host.OpenUrl("javascript:alert(1)");
    EXPECT_EQ(log.Lines().size(), 2U);
    EXPECT_TRUE(log.Contains("not a web address, not opened: file:///etc/passwd"));
}

// A browser opener on the path that leaves a mark: a run without a window never starts it.
TEST_F(SdlPhoneTest, ARunWithoutAWindowOpensNothingAndLogsTheAddress) {
    test_support::ScratchDirectory dir;
    const auto mark = dir / "opened";
    {
        std::ofstream opener(dir / "xdg-open");
        // The script writes its first argument to the mark, so the file's existence shows that it
        // ran.
        opener << "#!/bin/sh\necho \"$1\" > '" << mark.string() << "'\n";
    }
    std::filesystem::permissions(dir / "xdg-open", std::filesystem::perms::owner_all);
    const char* oldPath = std::getenv("PATH");
    // Copied before setenv, which may make the pointer from getenv invalid.
    const std::string path = oldPath != nullptr ? oldPath : "";
    // The scratch directory goes first, so its xdg-open is found before one installed on the
    // machine.
    ASSERT_EQ(setenv("PATH", (dir.Path().string() + ":" + path).c_str(), 1), 0);

    host.KeepBrowserClosed();
    host.OpenUrl("https://store.example/app");
    EXPECT_TRUE(log.Contains("not opened in a run without a window: https://store.example/app"));
    SdlPhone phone(log, host, {}, "https://store.example/apps/{id}");
    phone.OpenStorePage("com.example.game");
    EXPECT_TRUE(log.Contains("https://store.example/apps/com.example.game"));
    EXPECT_FALSE(std::filesystem::exists(mark));

    // The opener does work: a windowed run starts it.
    SdlHost windowed{log, "en", 540, 960};
    // This new host has not been told to keep the browser closed, so the address goes to the
    // opener.
    windowed.OpenUrl("https://store.example/app");
    setenv("PATH", path.c_str(), 1);
    // The opener runs detached from the game; give it a moment.
    for (int i = 0; i < 500 && !std::filesystem::exists(mark); ++i) {
        // At most 500 turns of 10 ms, about five seconds; the loop ends as soon as the mark
        // appears.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(std::filesystem::exists(mark));
}

TEST_F(SdlPhoneTest, TheHostReportsTheScreenSizeItIsGiven) {
    EXPECT_EQ(host.ScreenWidth(), 540);
    host.SetScreenSize(1080, 2160);
    EXPECT_EQ(host.ScreenWidth(), 1080);
    EXPECT_EQ(host.ScreenHeight(), 2160);
    host.SetScreenSize(0, -5);  // a window shrunk to nothing still has a pixel
    EXPECT_EQ(host.ScreenWidth(), 1);
    EXPECT_EQ(host.ScreenHeight(), 1);
}

TEST_F(SdlPhoneTest, QuittingQueuesTheEventThatClosingTheWindowSends) {
    // Clears what is already queued, so a quit event found below comes from Quit.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    host.Quit();
    SDL_Event event;
    bool quit = false;
    while (SDL_PollEvent(&event) != 0) {
        quit = quit || event.type == SDL_QUIT;
    }
    EXPECT_TRUE(quit);
}

}  // namespace
}  // namespace corvela::backends
